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

#include <array>

#include "tools/run_rofa/rofa_design.h"
#include "tools/run_rofa/rofa_din1045_options.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"
#include "tools/run_rofa/rofa_section_checks.h"

namespace rofa {

constexpr int POINT_COMPONENTS = 3;  // N, V, M: the section forces of the lists

// The components superposed at each point. At a bar station: the section
// forces N, V, M (kN, kNm), the displacement along and across the bar (m),
// the rotation (rad) and the soil pressure on a bedded bar (kN/m2). At a
// node: the support forces y, z and the support moment, the displacements
// y, z and the rotation, and 0.
enum Component { C_N, C_V, C_M, C_ALONG, C_ACROSS, C_ROT, C_SOIL, COMPONENTS };
enum Node_Component { C_FY, C_FZ, C_MOMENT, C_UY, C_UZ, C_TURN };

// What a check of the reinforced-concrete families computes per
// combination at a station (the check values, by role):
// - bending and shear: the bending design's reinforcement of face o and u,
//   the shear reinforcement, V_Ed / V_Rd,c, |V_Ed|, V_Rd,c, V_Rd,max,
//   V_Ed / V_Rd,max, the strut's cot theta and the lever arm z of the
//   shear design (cm) (the shear values 0 where shear is not designed);
// - crack width: the reinforcement the crack check requires at face o and
//   u (the larger of the minimum for crack control and the steel that holds
//   the limit of its method; where no steel holds it, the largest the rules
//   allow the face beside the other's steel), w_k of face o and u with the steel then in
//   place (0 by the tables), the steel stress of face o and u, the minimum
//   for crack control of face o and u, the largest bar diameter and the
//   largest bar spacing the tables allow at face o and u (CRACK_NO_LIMIT
//   where nothing limits them), the least concrete stress;
// - fatigue: the steel stress of face o and u, the concrete stress at face
//   o and u, the shear force, V_Rd,c and the shear reinforcement's stress
//   (0 without shear reinforcement);
// - stresses: the least concrete stress, the steel stress of face o and u.
enum Check_Role { ROLE_NONE, ROLE_BENDING, ROLE_CRACK, ROLE_FATIGUE, ROLE_STRESS };
enum Bending_Value {
  B_AS_O, B_AS_U, B_ASW, B_SHEAR_RATIO, B_VED, B_VRDC, B_VRDMAX, B_MAX_RATIO, B_COT_THETA, B_Z, BENDING_VALUES
};
enum Crack_Value {
  W_AS_O, W_AS_U, W_WK_O, W_WK_U, W_SIGMA_O, W_SIGMA_U, W_MIN_O, W_MIN_U,
  W_DS_O, W_DS_U, W_S_O, W_S_U, W_SIGMA_C, CRACK_VALUES
};
enum Fatigue_Value { F_SIGMA_S_O, F_SIGMA_S_U, F_SIGMA_C_O, F_SIGMA_C_U, F_V, F_VRDC, F_SIGMA_SW, FATIGUE_VALUES };
enum Stress_Value { S_SIGMA_C, S_SIGMA_S_O, S_SIGMA_S_U, STRESS_VALUES };
constexpr int MAX_CHECK_VALUES = 13;

// The crack check's method, the first int of its check data: the code's
// limits of bar diameter or spacing, the methods after Heft 400 and after
// Noakowski (which the engine does not have), or w_k by direct
// calculation. Without check data the direct calculation stands. The
// tables hold for ribbed bars only: a bar of poor bond is checked by direct
// calculation instead (Crack_By_Tables).
enum Crack_Method { CRACK_UNSPECIFIED = 0, CRACK_BY_TABLES = 1, CRACK_HEFT_400 = 2, CRACK_NOAKOWSKI = 3, CRACK_DIRECT = 4 };
using Check_Values = std::array<double, MAX_CHECK_VALUES>;

// Flags of a check's values beyond the bending design's DESIGN_* bits.
constexpr int CHECK_SHEAR_REINFORCED = 16;  // shear reinforcement needed
constexpr int CHECK_SHEAR_FAILED = 32;      // V_Ed above V_Rd,max, or shear reinforcement to be avoided
constexpr int CHECK_CRACK_MORE = 64;        // the crack width needs more steel than is in place
constexpr int CHECK_CRACK_LIMIT = 128;      // no reinforcement up to the largest holds w_k
constexpr int CHECK_NOT_SOLVED = 256;       // no cracked state found (a stretched face without steel)
// The faces whose crack limit no reinforcement up to the largest holds
// (with CHECK_CRACK_LIMIT): their crack values are those of the largest
// reinforcement the rules allow them beside the other face's steel.
constexpr int CHECK_CRACK_LIMIT_O = 512, CHECK_CRACK_LIMIT_U = 1024;

// The role of a check type, and its code family: 1 DIN 1045-1 and
// DIN-Fachbericht 102, 2 Eurocode 2, 3 DIN 1045 (7.88), 0 none.
Check_Role Role_Of(int check_type);
int Code_Family(int check_type);
// Whether a check type is one of DIN-Fachbericht 102 (61 to 64): designed
// as DIN 1045-1 (family 1) but with the Fachbericht's own rules where they
// differ (the struts' bounds, the stress limits).
bool Fachbericht_Type(int check_type);
// The count of check values of a role.
int Value_Count(Check_Role role);

// One state of a group at a point: the components of one of its
// combinations and its check values (the bending design's reinforcement,
// cm2, also as as_o and as_u).
struct Point_State {
  double c[COMPONENTS] = {};
  double as_o = 0, as_u = 0;
  Check_Values v{};
};

// The states of one generated group of a check (its combinations, each
// evaluated on its own).
struct Group_States {
  int number = 0;
  std::string name;
  std::vector<std::vector<std::vector<Point_State>>> bars;  // per bar of the input, per station, per state
  // Per bar, per station: the DESIGN_* and CHECK_* flags ORed over the
  // group's own states (0 where the check computes no values), so that a
  // group's verdict does not take another group's failure.
  std::vector<std::vector<int>> flags;
  std::vector<std::vector<Point_State>> nodes;              // per node of the input, per state
};

// Extremes at one station: per component (N, V, M) the state in which it is
// smallest and the one in which it is largest (whole vectors), and the
// largest reinforcement required by any combination.
struct Station_Extremes {
  double min[POINT_COMPONENTS][POINT_COMPONENTS] = {};
  double max[POINT_COMPONENTS][POINT_COMPONENTS] = {};
  double as_o = 0, as_u = 0;
  int design_flags = 0;  // DESIGN_* and CHECK_* ORed over the combinations
  bool computed = false;  // check values exist
  // Per check value its smallest and its largest over the combinations,
  // and the values of the combination with the largest first shear or
  // crack value of the role (bending: V_Ed / V_Rd,c).
  Check_Values vmin{}, vmax{}, governing{};
  // The reinforcement of face o and u in place before a check after the
  // bending design (the base reinforcement and what the family's earlier
  // checks require).
  std::array<double, 2> in_place{};
  // The shear reinforcement in place before a fatigue check (cm2/m: the
  // base stirrups and what the bending check requires) and the cot theta
  // of its design.
  double stirrups = 0, cot_theta = 0;
  // No group of the check has two combinations (a fatigue check without a
  // variable load): no state to compare, so no range to judge.
  bool one_state = false;
  // DIN 1045 (7.88) range check: a state cracks the section, so every
  // state of the station is taken on the cracked section.
  bool cracked = false;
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
  double length = 0;                    // m, the bar's length (its stations' places)
  // The checks beyond bending.
  double ecm = 0;                       // N/mm2
  Shear_Options shear;
  Din1045_Shear_Options d88;            // the shear of DIN 1045 (7.88)
  Crack_Options crack_o, crack_u;       // per face: w_k, bar diameter, duration
  double sigma_c_limit = 0, sigma_s_limit = 0;  // permissible stresses (concrete negative)
  // DIN-Fachbericht 102's rules (Fachbericht_Type): then the permissible
  // stresses are those the member lines give, kept within the code's
  // limits of the rare combination, and these the values the lines give.
  bool fachbericht = false;
  double sigma_c_given = 0, sigma_s_given = 0;
  double fatigue_range = 0;             // Delta sigma_Rsk of the steel, N/mm2
  double fatigue_range_v = 0;           // Delta sigma_Rsk of the shear reinforcement, N/mm2
  double base_stirrups = 0;             // cm2/m
  double t0 = 28;                       // days, age at first fatigue loading
  // Why this bar's check cannot be computed though its materials can (the
  // crack check's limit outside the tables of its method, or its faulty
  // options); empty otherwise.
  std::string refused;
  // A fault of the member lines' crack options (bond, restraint), for the
  // crack checks; empty otherwise.
  std::string crack_fault;
};

// DIN-Fachbericht 102 limits the stresses under the rare combination in
// every case: the concrete's compression to 0.60 fck, the steel's to 0.80
// fyk.
constexpr double FACHBERICHT_SIGMA_C_SHARE = 0.60, FACHBERICHT_SIGMA_S_SHARE = 0.80;

// The partial factor of the steel in the fatigue check.
constexpr double GAMMA_S_FAT = 1.15;

// Where the bedding springs pull (the soil pressure below zero on a bar
// whose springs the tension cut-off does not switch off) in a check's
// combinations: the load pictures of those combinations, the bedded bars
// where they pull and the least soil pressure (kN/m2).
struct Pulling_Springs {
  std::vector<int> pictures, bars;
  double least = 0;
};
Pulling_Springs Find_Pulling_Springs(const Input& input, const std::vector<Picture_Result>& results,
                                     const Check_Info& info);

struct Check_Result {
  int number = 0, type = 0;
  bool superposed = false;            // extremes exist
  bool design_check = false;          // a bending design of a code the engine knows
  Check_Role role = ROLE_NONE;        // what the engine computes for the type
  int family = 0;                     // its code family (Code_Family)
  int crack_method = CRACK_UNSPECIFIED;  // a crack check's method
  std::string not_done;               // why the engine does not compute the check, empty when it does
  std::vector<int> bars;              // the check's bars in input order
  std::vector<Bar_Design> design;     // per bar of `bars` (design checks)
  std::vector<std::vector<Station_Extremes>> stations;  // per bar of `bars`, per station
  std::vector<Group_States> groups;   // the groups whose superposition succeeded, in check order
  Pulling_Springs pulling;            // springs that pull in the check's combinations
  // The load pictures of its combinations that the bedding cannot balance,
  // or, for a crack, stress or fatigue check, those of an earlier bending or
  // crack check of its family whose steel it would judge: then the check
  // takes no forces at all (not_done says why).
  std::vector<int> unbalanced;
};

// "Lastbild 3" or "Lastbilder 3, 4" without a balanced state, the reason a
// check with them is not carried out.
std::string Unbalanced_Reason(const std::vector<int>& pictures);

// Whether a bar of a crack check is checked by the tables of bar diameter
// and spacing: the check's method asks for them and the bar has good bond.
bool Crack_By_Tables(const Check_Result& check, const Bar_Design& design);

// Lays out the points for the bars of the input; call before the check
// section is read. The layout and the descriptors are the module's, so one
// input is computed at a time (the engine reads one).
void Prepare_Check_Points(const Input& input);
// The parameter record of the calculation descriptor for a check type, for
// the check reader.
const int* Check_Descriptor_Param(int check_type);

// The code family whose design the engine performs for a check type: 1
// DIN 1045-1 and DIN-Fachbericht 102, 2 Eurocode 2, 3 DIN 1045 (7.88), 0
// none.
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
