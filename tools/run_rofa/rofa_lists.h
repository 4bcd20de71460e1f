// The engine's own lists in the system's list format, included by the
// internal-stability list (their headings start at level 2):
//   "_ERG.OLI"  the system, the results per load picture and the extremes
//               of the section forces per check;
//   "BEMS.OLI"  the design per check and bar with the materials, covers and
//               partial factors used;
//   "NWLB.OLI"  per detail point what its scope selects;
//   "NWUE.OLI"  the overview: per reinforced-concrete check its verdicts
//               (met, not met, not carried out and why), which the
//               internal-stability list puts first.
// What the engine does not compute is said so in the list, never given a
// number.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"
#include "tools/run_rofa/rofa_superpose.h"

namespace rofa {

// What the lists are written from.
struct Lists {
  const Input& input;
  const std::vector<Picture_Result>& results;  // load pictures in number order
  const std::vector<Check_Result>& checks;     // in the input's check order
  const std::vector<std::string>& notes;       // what the run left aside, for the result list
};

// The load pictures of a check's combinations ("Lastbild 3", "Lastbilder 1, 2"), the
// accidental ones marked.
std::string Combination_Text(const Check_Info& info);

// Each writes its whole list into the open stream; false on a write error.
[[nodiscard]] bool Write_Result_List(FILE* list, const Lists& lists);
[[nodiscard]] bool Write_Design_List(FILE* list, const Lists& lists);
[[nodiscard]] bool Write_Detail_List(FILE* list, const Lists& lists);
[[nodiscard]] bool Write_Verdict_List(FILE* list, const Lists& lists);

}  // namespace rofa
