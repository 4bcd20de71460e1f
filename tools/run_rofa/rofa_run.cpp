// One engine run: input, analysis, lists and the error file.
#include "tools/run_rofa/rofa_run.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "stelvo/core/prefix.h"
#include "tools/common/tool_common.h"
#include "tools/run_rofa/rofa_info_texts.h"
#include "tools/run_rofa/rofa_lists.h"
#include "tools/run_rofa/rofa_superpose.h"
#include "tools/run_rofa/rofa_view_files.h"

namespace rofa {

namespace {

// The second engine file is not used; anything in it is said so in the
// result list.
void Check_Second_File(const std::string& base, std::vector<std::string>& notes) {
  const std::string name = base + "BRESKA.EIN";
  FILE* f = rt::fopen(name.c_str(), "rb");
  if (!f) return;
  const bool empty = std::fgetc(f) == EOF;
  std::fclose(f);
  if (!empty) notes.push_back(rt::base_of(name) + " ist nicht leer: sein Inhalt wird nicht berücksichtigt.");
}

template <class Writer>
void Write_List(const std::string& name, Writer writer) {
  rt::Save_Beside save(name.c_str());
  if (!save.stream() || !writer(save.stream()) || !save.commit()) Fail(MSG_WRITE, {rt::base_of(name)});
}

// What the checks leave uncomputed (kinds the engine does not design,
// stations where the design fails) is said in the design list. The load
// pictures that the bedding cannot balance are said in the lists too and
// answered here, one message each, for the error file.
std::vector<Message> Compute_And_List(const std::string& base, const std::vector<std::string>& notes) {
  Input input;
  Read_Input(base + ".EIN", input);
  const std::vector<Picture_Result> results = Analyse_Pictures(input);
  const std::vector<Check_Result> checks = Superpose_Checks(input, results);
  const Lists lists{input, results, checks, notes};
  // Each list replaces its predecessor only once it is complete.
  Write_List(base + "_ERG.OLI", [&](FILE* f) { return Write_Result_List(f, lists); });
  Write_List(base + "BEMS.OLI", [&](FILE* f) { return Write_Design_List(f, lists); });
  Write_List(base + "NWLB.OLI", [&](FILE* f) { return Write_Detail_List(f, lists); });
  Write_List(base + "NWUE.OLI", [&](FILE* f) { return Write_Verdict_List(f, lists); });
  Write_View_Files(base, input, results, checks);
  Write_Info_Texts(base, Info_Texts(input, results, checks));
  std::vector<Message> unbalanced;
  for (const Picture_Result& r : results)
    if (r.unbalanced.number != 0) unbalanced.push_back(r.unbalanced);
  return unbalanced;
}

// The failure goes into the error file; without it, to standard error.
bool Report(const std::string& base, const Message& failure) {
  const std::string text = Error_File_Text({failure});
  if (Write_Beside(base + ".ERF", text)) return true;
  tool::Say(stderr, "RUN_ROFA: %s.ERF kann nicht geschrieben werden\n%s", base.c_str(), text.c_str());
  return false;
}

}  // namespace

int Run(int argc, char** argv) {
  if (argc != 2 || !argv[1] || !argv[1][0]) {
    tool::Say(stderr, "Aufruf: RUN_ROFA Basisname (liest Basisname.EIN)\n");
    return EXIT_USAGE;
  }
  const std::string base = argv[1];
  // Ended by SIGTERM, SIGINT or SIGHUP (the calculation program or the
  // desktop stopping the run), the engine removes the new files of the
  // lists it is writing before it ends; the old lists stay whole.
  rt::remove_saves_on_termination();
  // The project's files beside the input, the partial factors' override
  // "_BOP.EIN" among them, are found through the project prefix.
  Set_Project_Prefix(base.c_str());
  std::vector<std::string> notes;
  try {
    Check_Second_File(base, notes);
    const std::vector<Message> unbalanced = Compute_And_List(base, notes);
    if (!unbalanced.empty()) {
      if (!Write_Beside(base + ".ERF", Error_File_Text(unbalanced))) Fail(MSG_WRITE, {rt::base_of(base + ".ERF")});
      return EXIT_UNBALANCED;
    }
  } catch (const Failure& failure) {
    Report(base, failure.message());
    return EXIT_FAILED;
  } catch (const std::bad_alloc&) {
    Report(base, Make_Message(MSG_MEMORY, {}));
    return EXIT_FAILED;
  }
  return EXIT_OK;
}

}  // namespace rofa
