// One engine run: input, analysis, lists and the error file.
#include "tools/run_rofa/rofa_run.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "stelvo/core/prefix.h"
#include "tools/common/tool_common.h"
#include "tools/run_rofa/rofa_lists.h"
#include "tools/run_rofa/rofa_superpose.h"
#include "tools/run_rofa/rofa_view_files.h"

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

// Warnings for what the checks leave uncomputed: one naming every check
// whose kind the engine does not design, one per check at the first station
// where the design fails.
void Check_Warnings(const std::vector<Check_Result>& checks, const Input& input, std::vector<Message>& messages) {
  std::string skipped;
  for (const Check_Result& c : checks) {
    bool lacking = !c.design_check;
    for (const Bar_Design& d : c.design) lacking = lacking || !d.possible;
    if (lacking) skipped += (skipped.empty() ? "" : ",") + Word(c.number);
    for (size_t k = 0; k < c.stations.size(); ++k) {
      const auto bad = std::find_if(c.stations[k].begin(), c.stations[k].end(), [](const Station_Extremes& e) {
        return (e.design_flags & (DESIGN_LIMIT | DESIGN_FAILED)) != 0;
      });
      if (bad == c.stations[k].end()) continue;
      const Bar* bar = input.bar(c.bars[k]);
      const double x = Bar_Length(input, *bar) * static_cast<double>(bad - c.stations[k].begin()) / STATIONS_PER_BAR;
      messages.push_back(Make_Message(MSG_DESIGN_IMPOSSIBLE, {Word(c.bars[k]), Word(x), Word(c.number)}));
      break;
    }
  }
  if (!skipped.empty()) messages.push_back(Make_Message(MSG_NOT_COMPUTED, {"Bemessung_der_Nachweise_" + skipped}));
}

void Compute_And_List(const std::string& base, std::vector<Message>& messages) {
  Input input;
  Read_Input(base + ".EIN", input);
  const std::vector<Picture_Result> results = Analyse_Pictures(input);
  const std::vector<Check_Result> checks = Superpose_Checks(input, results);
  Check_Warnings(checks, input, messages);
  const Lists lists{input, results, checks};
  // Each list replaces its predecessor only once it is complete.
  Write_List(base + "_ERG.OLI", [&](FILE* f) { return Write_Result_List(f, lists); });
  Write_List(base + "BEMS.OLI", [&](FILE* f) { return Write_Design_List(f, lists); });
  Write_List(base + "NWLB.OLI", [&](FILE* f) { return Write_Detail_List(f, lists); });
  Write_View_Files(base, input, results);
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

int Run(int argc, char** argv) {
  if (argc != 2 || !argv[1] || !argv[1][0]) {
    tool::Say(stderr, "Aufruf: RUN_ROFA Basisname (liest Basisname.EIN)\n");
    return EXIT_USAGE;
  }
  const std::string base = argv[1];
  // The project's files beside the input, the partial factors' override
  // "_BOP.EIN" among them, are found through the project prefix.
  Set_Project_Prefix(base.c_str());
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
