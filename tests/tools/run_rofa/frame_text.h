// Small engine inputs for the tests: a frame of nodes and bars with its load
// records, completed by the blocks the engine expects (no groups, no design
// options, no detail points, one check whose combinations are the pictures).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace rofa_test {

struct Frame_Node {
  int id;
  double y, z;
  double sy, sz, sr;  // supports: negative fixed, 0 free, positive spring
};

struct Frame_Bar {
  int id, from, to;
  double elastic;             // MN/m2
  double h0, h1 = -1;         // rectangle thickness at start and end (cm), width 100; h1 < 0: prismatic
  double bedding = 0;         // kN/m3
  bool cutoff = false;
  bool stiff = false;         // a stiff member with the section values below
  double inertia = 0, area = 0;
};

// Load records by sub-block, each a record's text without the trailing " /".
struct Frame_Loads {
  std::vector<std::string> point{}, moment{}, uniform{}, trapez{}, self{};
};

// Member lines of a concrete bar in the long layout: 70 ints (the first the
// switch "design this member", the minimum reinforcement against restraint
// by bending, the others 0: no minimum reinforcement, good bond) and
// 116 reals with the covers (5 cm), the base reinforcement of face o and of
// face u (cm2), the largest reinforcement ratio (per cent; 0: the default)
// and the Eurocode 2 materials C20/25 (alpha_cc 0.85, -2 / -3.5
// per mille, n = 2) and B500 (25 per mille, Es = 200000) at their places.
std::string Member_Lines(int design, double base_o = 0, double base_u = 0, double max_ratio = 0);
// The same lines with further ints and reals set (position, value): another
// family's materials, the options of a check.
std::string Member_Lines_Set(int design, const std::map<int, int>& ints, const std::map<int, double>& reals);

std::string Engine_Input(const std::vector<Frame_Node>& nodes, const std::vector<Frame_Bar>& bars,
                         const Frame_Loads& loads, int pictures, bool tension_cutoff = false);

}  // namespace rofa_test

#include "tools/run_rofa/rofa_error.h"
#include "tools/run_rofa/rofa_frame.h"

namespace rofa_test {

// The picture's results; a failure of the engine is reported with its
// message number and words (and the results are then empty).
rofa::Picture_Result Analyse(const rofa::Input& input, int picture);

}  // namespace rofa_test
