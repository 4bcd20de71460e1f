// The member design to DIN 1045 (7.88) under working loads: bending with
// longitudinal force on the parabola-rectangle law of beta_R with the global
// safety factor from the steel strain (2.1 at 0, 1.75 from 3 per mille on),
// the minimum reinforcement of compression members; shear of slabs by the
// shear ranges (tau0 against k1 tau011 or k2 tau012 and against tau02,
// stirrups for the full or
// the reduced shear cover); the range of the steel stress under
// non-static loads. The crack check by the limiting diameters and spacings
// is not carried out: the engine says so in its verdict.
//
// Units as in the rest of the design: kN, kNm and cm per bar width, N/mm2,
// per mille, cm2.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/run_rofa/rofa_superpose.h"
#include "tools/run_rofa/rofa_verdicts.h"

namespace rofa {

// Modular ratio Es / Eb of the stresses under working loads in the cracked
// state.
constexpr double DIN1045_MODULAR_RATIO = 10.0;

// Why the crack check of DIN 1045 (7.88) is not carried out.
extern const char* const DIN1045_CRACK_NOT_DONE;

// The slab factor of shear range 1 for a slab h cm thick: k1 = 0.2 / d +
// 0.33 or k2 = 0.12 / d + 0.33 (d in m), each within 0.5 and 1.0.
double Din1045_Slab_Factor(double h, bool k2);
// The end of shear range 1 of a slab h cm thick (N/mm2): k1 tau011, or k2
// tau012 where the options ask for k2.
double Din1045_Range_1(const Din1045_Shear_Options& options, double h);

// The bar's design from the DIN 1045 (7.88) fields of its member lines
// (grades, minimum reinforcement, shear and fatigue options); a field a
// wall cannot have leaves the bar refused with the reason. The largest
// ratio and the bar are set by the caller.
void Din1045_Design_Of(const Member_Props& props, Bar_Design* design);

// The lever arm of the bending design that the shear takes: the design's
// where it needs steel for the forces and carries them; 0 (the shear then
// takes 0.85 d) where the forces need no steel (the lever arm of a
// compressed section without it is no truss's) or the largest steel falls
// short of them (the lever arm of a state that does not carry the forces).
double Din1045_Shear_Lever_Arm(const Design_Result& bending);

// The shear of one combination at a station (v the shear force, z_bending
// the lever arm of the bending design, 0 for none): fills the bending
// check's shear values (V_Ed, the force of the end of range 1 and of tau02, their
// ratios, a_sw, cot theta 1, z) and returns the CHECK_SHEAR_* flags.
int Din1045_Shear(const Bar_Design& design, const Design_Section& section, double v, double z_bending,
                  double* values);

// The basic shear stress tau0 of a station's governing combination and its
// limits (N/mm2), from the check values.
struct Din1045_Tau {
  double tau0 = 0, range_1 = 0, tau02 = 0;
};
Din1045_Tau Din1045_Shear_Stresses(const Bar_Design& design, const Design_Section& section,
                                   const Check_Values& values);

// Whether the forces crack the section: an edge stress of the uncracked
// section above the tensile strength beta_bZ.
bool Din1045_Cracks(const Bar_Design& design, const Design_Section& section, double n, double m);

// The stresses of one combination under working loads for the range check
// of the steel stress (N/mm2, tension positive): a section whose edges stay
// below the tensile strength beta_bZ is uncracked, the steel taking n times
// the concrete's stress at its level (n = 10); else, or where another state
// of the range cracked it (`cracked`), the cracked section with the steel
// of both faces (unsolved where a stretched face has none). A face without
// steel has no steel stress (0).
struct Din1045_Stresses {
  bool solved = false, cracked = false;
  double sigma_s_o = 0, sigma_s_u = 0;  // steel of each face
  double sigma_c_o = 0, sigma_c_u = 0;  // concrete at each edge
};
Din1045_Stresses Din1045_Working_Stresses(const Bar_Design& design, const Design_Section& section, double as_o,
                                          double as_u, double n, double m, bool cracked = false);

// One section for every state of a station's range: where one state cracks
// it, all its states take the cracked section (a section once cracked
// stays so), their stresses, the groups' flags and the station's extremes
// of the stresses with them; the station is marked cracked. `groups` holds
// the station's states of each group and that group's flags there.
struct Din1045_Group_Station {
  std::vector<Point_State>* states = nullptr;
  int* flags = nullptr;
};
void Din1045_One_Section(const Bar_Design& design, const Design_Section& section,
                         const std::vector<Din1045_Group_Station>& groups, Station_Extremes& extremes);

// Where the range of a station exceeds the permissible one: the steel per
// face (cm2 per bar width) that holds it for the station's extreme states
// of N, V and M (all on the cracked section where the station is cracked or
// one of them cracks it), the face's steel in place grown where its range
// is over; 0 for a face that needs none; negative where no steel up to the
// largest reinforcement holds it.
struct Din1045_Range_Steel {
  double as_o = 0, as_u = 0;
};
Din1045_Range_Steel Din1045_Steel_For_Range(const Bar_Design& design, const Design_Section& section,
                                            const Station_Extremes& extremes);

// The verdict of a station of the range check of the steel stress: not
// carried out where the options switch it off, not met where a stretched
// face has no steel or the range exceeds the permissible one.
Verdict_State Din1045_Fatigue_State(const Bar_Design& design, const Station_Extremes& extremes);

// The verdicts of a check of the family: bending and shear, the range of
// the steel stress, or the crack check's reason for not being carried out.
void Din1045_Verdicts(const Check_Result& check, std::vector<Verdict>& out);

// The design list's lines of a bar: materials, rules, shear and fatigue.
void Din1045_Write_Materials(FILE* list, const Bar_Design& design);
void Din1045_Write_Rules(FILE* list, const Bar_Design& design);
void Din1045_Write_Shear(FILE* list, const Check_Result& check, size_t k, double length);
void Din1045_Write_Fatigue(FILE* list, const Check_Result& check, size_t k, double length);

}  // namespace rofa
