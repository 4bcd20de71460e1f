// The shear options of a member designed to DIN 1045 (7.88), which the
// bar's design carries beside those of the newer codes.
#pragma once

namespace rofa {

// The code family of DIN 1045 (7.88) among those the engine designs (1
// DIN 1045-1 and DIN-Fachbericht 102, 2 Eurocode 2).
constexpr int FAMILY_DIN1045_88 = 3;

// Shear cover of the stirrups in shear range 2: reduced, or full (in all
// shear ranges, or in range 2 only: for slabs the same, since range 1
// needs no stirrups).
enum Din1045_Cover { COVER_REDUCED = 0, COVER_FULL_ALL = 1, COVER_FULL_RANGE_2 = 2 };

struct Din1045_Shear_Options {
  // N/mm2, limits of the basic shear stress of the grade for slabs: of
  // range 1 (tau011, and tau012 for bars that are not staggered) and of
  // range 2 (tau02).
  double tau011 = 0, tau012 = 0, tau02 = 0;
  int cover = COVER_REDUCED;
  // Range 1 ends at k2 tau012 (the option "k2" with bars that are not
  // staggered) in place of k1 tau011.
  bool k2 = false;
  bool precast = false;          // precast member with in-situ topping
  double sigma_sw = 0;           // N/mm2, permissible stress of the stirrups (beta_S / 1.75)
  // N/mm2, the concrete's tensile strength beta_bZ = 0.3 beta_WN^(2/3):
  // below it at both edges the section stays uncracked.
  double beta_bz = 0;
};

}  // namespace rofa
