// The engine's own lists in the system's list format, included by the
// internal-stability list (their headings start at level 2):
//   "_ERG.OLI"  the system and the results per load picture, and per check
//               what its extremes would be built from;
//   "BEMS.OLI"  per check and designed bar the materials and cover read;
//   "NWLB.OLI"  per detail point what its scope selects and what of it the
//               engine gives.
// What the engine does not compute is said so in the list, never given a
// number.
#pragma once

#include <cstdio>
#include <vector>

#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"

namespace rofa {

// Each writes its whole list into the open stream; false on a write error.
bool Write_Result_List(FILE* list, const Input& input, const std::vector<Picture_Result>& results);
bool Write_Design_List(FILE* list, const Input& input);
bool Write_Detail_List(FILE* list, const Input& input, const std::vector<Picture_Result>& results);

}  // namespace rofa
