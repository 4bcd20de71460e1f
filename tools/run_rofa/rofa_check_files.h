// The result sets of the checks for the visualiser, each a sectioned file
// of the catalogue's nested list with one layer type per result-set code
// (check kind x 10000 + sub-kind x 100 + category):
//   "XD<code>.QTV"  category 7, the extremes of every superposed check
//                   (category 15 for a fatigue check, whose extremes carry
//                   its values);
//   "D<code>.QTV"   category 11, the check values of the bending, crack
//                   and stress checks whose bars the engine designs;
//   "BEMS.QTV"      category 5, the governing design over all designed
//                   checks: per face the steel to place, the largest of
//                   the bending design and the crack control, and the
//                   mark of the check that fails there.
// A check gives one set per generated group whose superposition succeeded;
// checks of one type share the code and so the file.
#pragma once

#include <vector>

#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"
#include "tools/run_rofa/rofa_superpose.h"
#include "tools/run_rofa/rofa_view_text.h"

namespace rofa {

// A set's result-set code, the floats of each vertex line and the
// availability bits written at a station whose design is computed.
struct Set_Layout {
  int code = 0;
  int floats = 0;
  unsigned bits = 0;
};

// The sets a check type gives: its extremes and, for the types the engine
// computes whose check kind has room for their values, its check values
// (code 0 otherwise).
struct Check_Layout {
  Set_Layout extremes, values;
};
Check_Layout Check_Set_Layout(int check_type);

// The design summary's set.
Set_Layout Design_Summary_Layout();

// The layers of the checks, in ascending code.
std::vector<Result_Layer> Check_Layers(const Input& input, const std::vector<Check_Result>& checks);

}  // namespace rofa
