// One engine run: input, analysis, lists and the error file.
#include "tools/run_rofa/rofa_run.h"

#include <cstdio>
#include <new>

#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "tools/common/tool_common.h"
#include "tools/run_rofa/rofa_lists.h"

namespace rofa {

namespace {

// The second engine file is not used; anything in it is said so.
void Check_Second_File(const std::string& base, std::vector<Message>& messages) {
  const std::string name = base + "BRESKA.EIN";
  FILE* f = rt::fopen(name.c_str(), "rb");
  if (!f) return;
  const bool empty = std::fgetc(f) == EOF;
  std::fclose(f);
  if (!empty) messages.push_back(Make_Message(MSG_BRESKA_IGNORED, {rt::base_of(name)}));
}

template <class Writer>
void Write_List(const std::string& name, Writer writer) {
  rt::Save_Beside save(name.c_str());
  if (!save.stream() || !writer(save.stream()) || !save.commit()) Fail(MSG_WRITE, {rt::base_of(name)});
}

bool Has_Combinations(const Input& input) {
  for (const Check_Info& c : input.check_info)
    for (const Check_Group& g : c.groups)
      if (!g.pictures.empty()) return true;
  return false;
}

void Compute_And_List(const std::string& base, std::vector<Message>& messages) {
  Input input;
  Read_Input(base + ".EIN", input);
  const std::vector<Picture_Result> results = Analyse_All(input);
  if (Has_Combinations(input))
    messages.push_back(Make_Message(MSG_NOT_COMPUTED, {"Überlagerung_und_Bemessung_der_Nachweise"}));
  // Every list is complete before the first replaces its predecessor.
  Write_List(base + "_ERG.OLI", [&](FILE* f) { return Write_Result_List(f, input, results); });
  Write_List(base + "BEMS.OLI", [&](FILE* f) { return Write_Design_List(f, input); });
  Write_List(base + "NWLB.OLI", [&](FILE* f) { return Write_Detail_List(f, input, results); });
}

// The messages go into the error file; without it, to standard error.
bool Report(const std::string& base, const std::vector<Message>& messages) {
  if (messages.empty()) return true;
  const std::string text = Error_File_Text(messages);
  if (Write_Beside(base + ".ERF", text)) return true;
  tool::Say(stderr, "RUN_ROFA: %s.ERF kann nicht geschrieben werden\n%s", base.c_str(), text.c_str());
  return false;
}

}  // namespace

std::vector<Picture_Result> Analyse_All(const Input& input) {
  std::vector<Picture_Result> results;
  for (int c = 1; c <= input.pictures; ++c) results.push_back(Analyse_Picture(input, c));
  return results;
}

int Run(int argc, char** argv) {
  if (argc != 2 || !argv[1] || !argv[1][0]) {
    tool::Say(stderr, "Aufruf: RUN_ROFA Basisname (liest Basisname.EIN)\n");
    return EXIT_USAGE;
  }
  const std::string base = argv[1];
  std::vector<Message> messages;
  try {
    Check_Second_File(base, messages);
    Compute_And_List(base, messages);
  } catch (const Failure& failure) {
    messages.push_back(failure.message());
    Report(base, messages);
    return EXIT_FAILED;
  } catch (const std::bad_alloc&) {
    messages.push_back(Make_Message(MSG_MEMORY, {}));
    Report(base, messages);
    return EXIT_FAILED;
  }
  return Report(base, messages) ? EXIT_OK : EXIT_FAILED;
}

}  // namespace rofa
