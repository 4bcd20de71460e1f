// The checks of the engine input, computed by the system's superposition
// engine: for every check the extremes of the section forces over the load
// pictures of its combinations and, for a bending-design check, the
// reinforcement each combination requires, designed with the member lines'
// materials and covers and the partial factors of the check's code (those
// of the accidental situation for an accidental combination).
//
// The result points of every check are the stations of all bars, bars in
// ascending id order, then the nodes in input order; the bars a check lists
// switch their points on. Only the concrete bars a check lists are designed.
#pragma once

#include <string>
#include <vector>

#include "tools/run_rofa/rofa_design.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"

namespace rofa {

constexpr int POINT_COMPONENTS = 3;  // N, V, M: the section forces of the lists

// The components superposed at each point. At a bar station: the section
// forces N, V, M (kN, kNm), the displacement along and across the bar (m),
// the rotation (rad) and the soil pressure on a bedded bar (kN/m2). At a
// node: the support forces y, z and the support moment, the displacements
// y, z and the rotation, and 0.
enum Component { C_N, C_V, C_M, C_ALONG, C_ACROSS, C_ROT, C_SOIL, COMPONENTS };
enum Node_Component { C_FY, C_FZ, C_MOMENT, C_UY, C_UZ, C_TURN };

// One state of a group at a point: the components of one of its
// combinations and the reinforcement that combination requires (cm2).
struct Point_State {
  double c[COMPONENTS] = {};
  double as_o = 0, as_u = 0;
};

// The states of one generated group of a check (its combinations, each
// evaluated on its own).
struct Group_States {
  int number = 0;
  std::string name;
  std::vector<std::vector<std::vector<Point_State>>> bars;  // per bar of the input, per station, per state
  std::vector<std::vector<int>> flags;                      // per bar, per station: DESIGN_* ORed over the states
  std::vector<std::vector<Point_State>> nodes;              // per node of the input, per state
};

// Extremes at one station: per component (N, V, M) the state in which it is
// smallest and the one in which it is largest (whole vectors), and the
// largest reinforcement required by any combination.
struct Station_Extremes {
  double min[POINT_COMPONENTS][POINT_COMPONENTS] = {};
  double max[POINT_COMPONENTS][POINT_COMPONENTS] = {};
  double as_o = 0, as_u = 0;
  int design_flags = 0;  // DESIGN_* ORed over the combinations
};

// What a design check's bar is designed with.
struct Bar_Design {
  int bar = 0;
  const Member_Props* props = nullptr;  // its member lines, when designed
  bool switched_off = false;            // the member lines say the bar is not designed
  bool possible = false;                // member lines with usable materials
  Design_Materials persistent, accidental;
  Design_Rules rules;                   // minimum and largest reinforcement
  std::vector<Design_Section> sections;  // per result station, when possible
};

struct Check_Result {
  int number = 0, type = 0;
  bool superposed = false;            // extremes exist
  bool design_check = false;          // a bending design of a code the engine knows
  std::vector<int> bars;              // the check's bars in input order
  std::vector<Bar_Design> design;     // per bar of `bars` (design checks)
  std::vector<std::vector<Station_Extremes>> stations;  // per bar of `bars`, per station
  std::vector<Group_States> groups;   // the groups whose superposition succeeded, in check order
};

// Lays out the points for the bars of the input; call before the check
// section is read. The layout and the descriptors are the module's, so one
// input is computed at a time (the engine reads one).
void Prepare_Check_Points(const Input& input);
// The parameter record of the calculation descriptor for a check type, for
// the check reader.
const int* Check_Descriptor_Param(int check_type);

// The code family whose design the engine performs for a check type: 1
// DIN 1045-1 and DIN-Fachbericht 102, 2 Eurocode 2, 0 none.
int Design_Family(int check_type);

// Every check of the input; throws Failure when the engine fails on one.
// `results` are the load pictures in number order.
std::vector<Check_Result> Superpose_Checks(const Input& input, const std::vector<Picture_Result>& results);

// The section of a concrete bar at a station, with the member lines'
// covers (face o: "oben", face u: "unten").
Design_Section Station_Section(const Input& input, const Bar& bar, const Member_Props& props, double x);

// The base reinforcement the member lines give a face (cm2); 0 where they
// give none or a value no section can have.
double Base_Reinforcement(const Member_Props& props, bool face_o);

}  // namespace rofa
