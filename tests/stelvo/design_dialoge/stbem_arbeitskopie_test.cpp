// The working copy of the member design options: the conversions between
// record and working form, the program properties, the geometry per section
// kind, the selective store and the data-set reader and writer.
#include "stelvo/design/stbem_arbeitskopie.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <string>
#include <unistd.h>

#include "tests/stelvo/design/datensatz.h"
#include "tests/stelvo/design/programm.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_block.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/dialogs/psc_file.h"

namespace {

// Fixture that gives the global working copy the short name a. The copy is cleared before each
// test because some loads leave parts of it untouched, for example the geometry in program 32, and
// old values would then show through.
class StbemArbeitskopie : public ::testing::Test {
 protected:
  void SetUp() override {
    Newer_Family_Settings();
    std::memset(&Stbem_Working_Copy, 0, sizeof Stbem_Working_Copy);
  }
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
};

}  // namespace

// Each row: a record value, its working form after loading, and the record
// value after a complete store of the unchanged working copy.
TEST_F(StbemArbeitskopie, ConversionsLoadAndStoreBack) {
  Programm p("200");
  // One conversion in three steps: setze edits a template record, geladen checks the working copy
  // after the load, and gespeichert checks the record after the store. The lambdas capture
  // nothing, so they convert to plain function pointers.
  struct Fall {
    const char* name;
    void (*setze)(STBEM_DATA*);
    bool (*geladen)(const Stbem_Arbeitskopie&);
    bool (*gespeichert)(const STBEM_DATA*);
  };
  // The record and the working copy number many choices differently, so a load followed by a store
  // has to return the record value. Crack method 4, for instance, is 1 in the working copy and
  // must come back as 4, while 2 and 3 pass through unchanged.
  const Fall faelle[] = {
      {"d88 crack method 3 -> 2", [](STBEM_DATA* r) { r->d88_crack_method = 3; },
       [](const Stbem_Arbeitskopie& a) { return a.w.d88_crack_method == 2; },
       [](const STBEM_DATA* r) { return r->d88_crack_method == 3; }},
      {"crack method 1 -> 0, 4 -> 1", [](STBEM_DATA* r) { r->d1_crack_method = 1, r->ec2_crack_method = 4; },
       [](const Stbem_Arbeitskopie& a) { return a.w.d1_crack_method == 0 && a.w.ec2_crack_method == 1; },
       [](const STBEM_DATA* r) { return r->d1_crack_method == 1 && r->ec2_crack_method == 4; }},
      {"crack method 2, 3 unchanged", [](STBEM_DATA* r) { r->d1_crack_method = 2, r->ec2_crack_method = 3; },
       [](const Stbem_Arbeitskopie& a) { return a.w.d1_crack_method == 2 && a.w.ec2_crack_method == 3; },
       [](const STBEM_DATA* r) { return r->d1_crack_method == 2 && r->ec2_crack_method == 3; }},
      {"full shear cover 0", [](STBEM_DATA* r) { r->d88_full_shear_cover = 0; },
       [](const Stbem_Arbeitskopie& a) { return a.d88_schubdeckung == 0 && a.d88_schubdeckung_wahl == 2; },
       [](const STBEM_DATA* r) { return r->d88_full_shear_cover == 0; }},
      {"full shear cover 1: alle Schubbereiche", [](STBEM_DATA* r) { r->d88_full_shear_cover = 1; },
       [](const Stbem_Arbeitskopie& a) { return a.d88_schubdeckung == 1 && a.d88_schubdeckung_wahl == 2; },
       [](const STBEM_DATA* r) { return r->d88_full_shear_cover == 1; }},
      {"full shear cover 2: Schubbereich 2", [](STBEM_DATA* r) { r->d88_full_shear_cover = 2; },
       [](const Stbem_Arbeitskopie& a) { return a.d88_schubdeckung == 1 && a.d88_schubdeckung_wahl == 1; },
       [](const STBEM_DATA* r) { return r->d88_full_shear_cover == 2; }},
      {"restraint 3 off, 1 and 2 on",
       [](STBEM_DATA* r) { r->d88_restraint_kind = 3, r->d1_restraint_kind = 1, r->ec2_restraint_kind = 2; },
       [](const Stbem_Arbeitskopie& a) {
         // Record value 3 means no restraint. The load splits it into a switch (0) and a kind,
         // which falls back to 2; kinds 1 and 2 stay as they are and turn the switch on.
         return a.d88_zwang == 0 && a.w.d88_restraint_kind == 2 && a.d1.zwang == 1 && a.w.d1_restraint_kind == 1 &&
                a.ec2.zwang == 1 && a.w.ec2_restraint_kind == 2;
       },
       [](const STBEM_DATA* r) {
         // The 3 has to be rebuilt from the switch, since the kind field holds 2 by now.
         return r->d88_restraint_kind == 3 && r->d1_restraint_kind == 1 && r->ec2_restraint_kind == 2;
       }},
      {"flange share in per cent", [](STBEM_DATA* r) { r->d1_flange_share = 0.35; },
       [](const Stbem_Arbeitskopie& a) { return std::abs(a.w.d1_flange_share - 35.0) < 1e-9; },
       [](const STBEM_DATA* r) { return std::abs(r->d1_flange_share - 0.35) < 1e-12; }},
      {"t0, minutes, zones as numbers",
       [](STBEM_DATA* r) { r->d1_t0 = 7, r->ec2_fire_minutes = 120, r->d1_zones = 12; },
       [](const Stbem_Arbeitskopie& a) { return a.d1.t0 == 7.0 && a.ec2.brand_minuten == 120.0 && a.d1.zonen == 12.0; },
       [](const STBEM_DATA* r) { return r->d1_t0 == 7 && r->ec2_fire_minutes == 120 && r->d1_zones == 12; }},
      {"aggregate, fire steel, conductivity, method plus 1",
       [](STBEM_DATA* r) { r->d1_aggregate = 0, r->d1_fire_steel = 1, r->ec2_conductivity = 0, r->ec2_fire_method = 2; },
       [](const Stbem_Arbeitskopie& a) {
         // These four count from 0 in the record and from 1 in the working copy, so 0, 1, 0, 2
         // become 1, 2, 1, 3 and the store takes the 1 off again.
         return a.w.d1_aggregate == 1 && a.w.d1_fire_steel == 2 && a.w.ec2_conductivity == 1 &&
                a.w.ec2_fire_method == 3;
       },
       [](const STBEM_DATA* r) {
         return r->d1_aggregate == 0 && r->d1_fire_steel == 1 && r->ec2_conductivity == 0 && r->ec2_fire_method == 2;
       }},
      {"OHNE min V is the negation", [](STBEM_DATA* r) { r->d1_min_shear = 1, r->ec2_min_shear = 0; },
       [](const Stbem_Arbeitskopie& a) { return a.d1.ohne_min_v == 0 && a.ec2.ohne_min_v == 1; },
       [](const STBEM_DATA* r) { return r->d1_min_shear == 1 && r->ec2_min_shear == 0; }},
      {"fire sides as boxes while the profile is determined",
       [](STBEM_DATA* r) { r->d1_fire_no_profile = 0, r->d1_fire_sides = 1 + 4; },
       [](const Stbem_Arbeitskopie& a) {
         // The sides are a bit mask in the record: 1 is left, 2 right and 4 top, so 5 ticks left
         // and top. With the profile switched off the store ignores the boxes and writes 15, all
         // four sides, as the next row shows.
         return a.d1.profil_ermitteln == 1 && a.d1.brand_links && !a.d1.brand_rechts && a.d1.brand_oben &&
                !a.d1.brand_unten;
       },
       [](const STBEM_DATA* r) { return r->d1_fire_no_profile == 0 && r->d1_fire_sides == 5; }},
      {"fire sides 15 without the profile",
       [](STBEM_DATA* r) { r->ec2_fire_no_profile = 1, r->ec2_fire_sides = 2; },
       [](const Stbem_Arbeitskopie& a) { return a.ec2.profil_ermitteln == 0 && a.ec2.brand_rechts == 1; },
       [](const STBEM_DATA* r) { return r->ec2_fire_no_profile == 1 && r->ec2_fire_sides == 15; }},
      {"exposure XC4 XF2 WA", [](STBEM_DATA* r) { r->d1_exp_xc = 4, r->d1_exp_xf = 2, r->d1_exp_w = 1; },
       [](const Stbem_Arbeitskopie& a) {
         // Exposure classes count from 1 in the record and are list positions from 0 here: 4, 2, 1
         // become 3, 1, 0. An xc of 0 turns the whole exposure input off instead.
         return a.d1.exposition == 1 && a.w.d1_exp_xc == 3 && a.w.d1_exp_xf == 1 && a.w.d1_exp_w == 0;
       },
       [](const STBEM_DATA* r) { return r->d1_exp_xc == 4 && r->d1_exp_xf == 2 && r->d1_exp_w == 1; }},
      {"exposure xf and w 0 as the last list entries",
       [](STBEM_DATA* r) { r->ec2_exp_xc = 1, r->ec2_exp_xf = 0, r->ec2_exp_w = 0; },
       [](const Stbem_Arbeitskopie& a) { return a.w.ec2_exp_xc == 0 && a.w.ec2_exp_xf == 10 && a.w.ec2_exp_w == 4; },
       [](const STBEM_DATA* r) { return r->ec2_exp_xc == 1 && r->ec2_exp_xf == 0 && r->ec2_exp_w == 0; }},
      // Stored into a fresh record: xf and w stay as the template has them.
      {"exposure off writes xc only", [](STBEM_DATA* r) { r->d1_exp_xc = 0, r->d1_exp_xf = 3, r->d1_exp_w = 2; },
       [](const Stbem_Arbeitskopie& a) { return a.d1.exposition == 0; },
       [](const STBEM_DATA* r) { return r->d1_exp_xc == 0 && r->d1_exp_xf == 1 && r->d1_exp_w == 1; }},
      {"strut angle 0 is minimiert", [](STBEM_DATA* r) { r->d1_strut_angle = 0.0, r->d1_strut_simplified = 1; },
       [](const Stbem_Arbeitskopie& a) { return a.d1.minimiert == 1 && a.w.d1_strut_simplified == 1; },
       [](const STBEM_DATA* r) { return r->d1_strut_angle == 0.0 && r->d1_strut_simplified == 1; }},
      {"strut angle 40 clears simplified",
       [](STBEM_DATA* r) { r->ec2_strut_angle = 40.0, r->ec2_strut_simplified = 1; },
       [](const Stbem_Arbeitskopie& a) { return a.ec2.minimiert == 0 && a.w.ec2_strut_angle == 40.0; },
       [](const STBEM_DATA* r) { return r->ec2_strut_angle == 40.0 && r->ec2_strut_simplified == 0; }},
      {"edge zone and stirrup spacing",
       [](STBEM_DATA* r) { r->d1_fire_az_given = 2.5, r->d1_base_stirrup_spacing = 15.0, r->ec2_fire_az_given = 0.005; },
       [](const Stbem_Arbeitskopie& a) { return a.d1.randzone == 1 && a.d1.buegel_modus == 1 && a.ec2.randzone == 0; },
       [](const STBEM_DATA* r) {
         // A value above a small threshold turns its switch on and is kept. The 0.005 counts as
         // not given, so the switch stays off and exactly 0.0 is stored.
         return r->d1_fire_az_given == 2.5 && r->d1_base_stirrup_spacing == 15.0 && r->ec2_fire_az_given == 0.0;
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Datensatz d;
    f.setze(d.r);
    Load_Stbem_Working_Copy(d.r, 3);
    EXPECT_TRUE(f.geladen(a));
    // The store goes into a second, fresh record. Stored into d, a value the store forgot to write
    // would still be there from setze and the check would pass.
    Datensatz z;
    Store_Stbem_Working_Copy(z.r, 3);
    EXPECT_TRUE(f.gespeichert(z.r));
  }
}

TEST_F(StbemArbeitskopie, EditedWorkingValuesStoreConverted) {
  Programm p("200");
  Datensatz d;
  Load_Stbem_Working_Copy(d.r, 3);
  // The edits below set switches against the values they govern, to show that the switch decides
  // what is stored.
  a.d1.t0 = 27.95;          // integer part of 28.05
  a.d88_zwang = 0;          // off is 3
  // The three list positions map to different record values: the first xc entry is 1, while the
  // last entries of xf and w are both 0.
  a.d1.exposition = 1, a.w.d1_exp_xc = 0, a.w.d1_exp_xf = 10, a.w.d1_exp_w = 4;
  // The angle of 35 must lose against the switch: minimised is stored as angle 0.0.
  a.d1.minimiert = 1, a.w.d1_strut_angle = 35.0;
  // In the same way, mode 0 discards the spacing of 12 and stores 0.0.
  a.d1.buegel_modus = 0, a.w.d1_base_stirrup_spacing = 12.0;
  Store_Stbem_Working_Copy(d.r, 3);
  // Cutting off 27.95 directly would give 27; the store adds a little first so that a number just
  // below a whole one still reaches it.
  EXPECT_EQ(d->d1_t0, 28);
  EXPECT_EQ(d->d88_restraint_kind, 3);
  EXPECT_EQ(d->d1_exp_xc, 1);
  EXPECT_EQ(d->d1_exp_xf, 0);
  EXPECT_EQ(d->d1_exp_w, 0);
  EXPECT_EQ(d->d1_strut_angle, 0.0);
  EXPECT_EQ(d->d1_base_stirrup_spacing, 0.0);
  EXPECT_EQ(d->d1_crack_class, -1);
}

// Free concrete and steel: the strains shown positive, the values stored
// only for the free entries.
TEST_F(StbemArbeitskopie, FreeMaterialValues) {
  Programm p("200");
  // Positions of the free entries in the lists of code 1. The rest of the test sets values that
  // count only for these entries, so it stops if either index is negative.
  const int frei = Concrete_Free_Index(1), frei_stahl = Long_Steel_Free_Index(1, 0);
  ASSERT_GE(frei, 0);
  ASSERT_GE(frei_stahl, 0);
  Datensatz d;
  // The record holds compressive strains as negative numbers, so -2.2 has to appear as 2.2 in the
  // working copy.
  d->d1_concrete = frei, d->d1_eps_c2 = -2.2, d->d1_eps_c2u = -3.1, d->d1_fck = 33.0;
  d->d1_long_steel = frei_stahl, d->d1_fyk = 460.0;
  Load_Stbem_Working_Copy(d.r, 3);
  EXPECT_DOUBLE_EQ(a.w.d1_eps_c2, 2.2);
  EXPECT_DOUBLE_EQ(a.w.d1_eps_c2u, 3.1);
  // The edited strain is entered as positive and must get its sign back on the store, 2.4 to -2.4;
  // the strengths are stored without any conversion.
  a.w.d1_eps_c2 = 2.4, a.w.d1_fck = 35.0, a.w.d1_fyk = 470.0;
  Store_Stbem_Working_Copy(d.r, 3);
  EXPECT_DOUBLE_EQ(d->d1_eps_c2, -2.4);
  EXPECT_DOUBLE_EQ(d->d1_fck, 35.0);
  EXPECT_DOUBLE_EQ(d->d1_fyk, 470.0);
  // A class from the list ignores edited values: the library's stay.
  Datensatz k;
  k->d1_concrete = 8;
  Load_Stbem_Working_Copy(k.r, 3);
  const double fck = k->d1_fck;
  // The added 7 makes the working value differ from the record's, so a store that copied it for a
  // list class would be noticed.
  a.w.d1_fck = fck + 7.0;
  Store_Stbem_Working_Copy(k.r, 3);
  EXPECT_DOUBLE_EQ(k->d1_fck, fck);
}

// Per program: what the load forces and what the store writes.
TEST_F(StbemArbeitskopie, ProgramProperties) {
  // The first three members choose the case and the flag set before the store. The next two are
  // the angle and alpha expected in the record afterwards, both from edited values of 60 and 0.9.
  // The last three are what the load must leave in the working copy.
  struct Fall {
    const char* programm;
    int sk;
    int no_min_shear_reinf;
    double reinf_angle_nach_speichern;
    double alpha_nach_speichern;
    int min_reinf_geladen;  // from a record value of 3
    int fatigue_geladen;    // from 1
    int avoid_geladen;      // from 1
  };
  // An angle of 60 survives the store in program 80 and, if no_min_shear_reinf is set, in 220; the
  // other rows get 90. Programs 58 and 94 store alpha as 0.85. Program 84 loads minimum
  // reinforcement and fatigue as 0, and 58, 94, 104 and 114 reduce the 3 to 1.
  const Fall faelle[] = {
      {"200", 3, 0, 90.0, 0.9, 3, 1, 0},  {"80", 3, 0, 60.0, 0.9, 3, 1, 1},  {"58", 3, 0, 90.0, 0.85, 1, 1, 0},
      {"94", 3, 1, 90.0, 0.85, 1, 1, 0},  {"84", 3, 0, 90.0, 0.9, 0, 0, 0},  {"104", 3, 0, 90.0, 0.9, 1, 1, 0},
      {"114", 3, 0, 90.0, 0.9, 1, 1, 0}, {"220", 3, 0, 90.0, 0.9, 3, 1, 1}, {"220", 3, 1, 60.0, 0.9, 3, 1, 1},
      {"242", 3, 0, 90.0, 0.9, 3, 1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.programm);
    Programm p(f.programm);
    Datensatz d;
    d->d1_min_reinf = 3, d->d1_fatigue = 1, d->d1_avoid_shear_reinf = 1, d->d1_reinf_angle = 60.0;
    d->d1_alpha = 0.9;
    Load_Stbem_Working_Copy(d.r, f.sk);
    EXPECT_EQ(a.w.d1_min_reinf, f.min_reinf_geladen);
    EXPECT_EQ(a.w.d1_fatigue, f.fatigue_geladen);
    EXPECT_EQ(a.w.d1_avoid_shear_reinf, f.avoid_geladen);
    // Set again after the load, so that the checks below show what the store does, whatever the
    // load made of the record's values.
    a.w.d1_reinf_angle = 60.0;
    a.w.d1_alpha = 0.9;
    a.w.d1_no_min_shear_reinf = f.no_min_shear_reinf;
    Store_Stbem_Working_Copy(d.r, f.sk);
    EXPECT_DOUBLE_EQ(d->d1_reinf_angle, f.reinf_angle_nach_speichern);
    EXPECT_DOUBLE_EQ(d->d1_alpha, f.alpha_nach_speichern);
  }
}

TEST_F(StbemArbeitskopie, RestraintNotAllowedForProgram242UnderDin1045) {
  Programm p("242");
  // The same program with code family 1 is the case in which restraint is refused, in the load as
  // well as in the store.
  Set_Stbem_Code_Family(1);
  Datensatz d;
  d->d88_restraint_kind = 1, d->d1_restraint_kind = 2;
  Load_Stbem_Working_Copy(d.r, 3);
  EXPECT_EQ(a.d88_zwang, 0);
  // Both switches are turned on after the load had cleared the first. The store has to refuse them
  // by itself and write 3, the value for off.
  a.d88_zwang = a.d1.zwang = 1;
  Store_Stbem_Working_Copy(d.r, 3);
  EXPECT_EQ(d->d88_restraint_kind, 3);
  EXPECT_EQ(d->d1_restraint_kind, 3);
}

TEST_F(StbemArbeitskopie, JointKeptOnlyWhereTheProgramHasIt) {
  struct Fall {
    const char* programm;
    int sk;
    int joint;
  };
  // Program and kind decide together: 104 keeps the joint for kind 1 but not for kind 3, and 114
  // drops it even for kind 1.
  const Fall faelle[] = {{"32", 3, 1}, {"220", 2, 1}, {"104", 1, 1}, {"114", 1, 0}, {"104", 3, 0}, {"200", 3, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " kind " + std::to_string(f.sk));
    Programm p(f.programm);
    Datensatz d;
    Load_Stbem_Working_Copy(d.r, f.sk);
    // Set after the load, so a 0 in the record can only come from the store.
    a.w.d1_joint = a.w.ec2_joint = 1;
    Store_Stbem_Working_Copy(d.r, f.sk);
    EXPECT_EQ(d->ec2_joint, f.joint);
  }
}

// Round kinds: alpha_k kept, precast and the outer bar diameters cleared.
TEST_F(StbemArbeitskopie, RoundAndOtherKinds) {
  Programm p("200");
  // Kinds 4 and 5 are the round ones; kind 3 is the counter-check in which the same inputs must
  // survive.
  for (int sk : {3, 4, 5}) {
    SCOPED_TRACE(sk);
    const bool rund = sk != 3;
    Datensatz d;
    d->d1_alpha_k = 0.7, d->d88_precast = 1, d->d1_ds_2 = 20.0, d->d88_ds_4 = 12.0;
    Load_Stbem_Working_Copy(d.r, sk);
    // The load resets alpha_k to 1.0 for kind 3, so 0.7 remains for the round kinds alone.
    EXPECT_DOUBLE_EQ(a.w.d1_alpha_k, rund ? 0.7 : 1.0);
    EXPECT_EQ(a.w.d88_precast, rund ? 0 : 1);
    // Stores into the record that was loaded. The diameters 20 and 12 are still in it, so for
    // round kinds the store must actively write zeros.
    Store_Stbem_Working_Copy(d.r, sk);
    EXPECT_DOUBLE_EQ(d->d1_ds_2, rund ? 0.0 : 20.0);
    EXPECT_DOUBLE_EQ(d->d88_ds_4, rund ? 0.0 : 12.0);
  }
}

TEST_F(StbemArbeitskopie, GeometryPerKind) {
  // Fills the geometry with non-zero values, different within each group, so that a field that is
  // cleared, kept or mixed up with its neighbour can be told apart.
  auto voll = [](STBEM_DATA* r) {
    r->axis_dist_o = 4, r->axis_dist_u = 5, r->axis_dist_l = 6, r->axis_dist_r = 7;
    r->base_reinf_or = 1, r->base_reinf_ol = 2, r->base_reinf_ur = 3, r->base_reinf_ul = 4;
    r->arrangement = 2, r->spiral = 1, r->spiral_dw = 30, r->column_sk = 3.5, r->base_stirrups = 2.5;
    r->beff = 80, r->beff_delta = 20;
  };
  {  // circle: one axis distance and one base reinforcement
    Programm p("200");
    Datensatz d;
    voll(d.r);
    Load_Stbem_Working_Copy(d.r, STBEM_KREIS);
    // The load already reduces the copy to one distance and one reinforcement value and sets the
    // arrangement from 2 to 1, while the spiral keeps its value.
    EXPECT_EQ(a.w.axis_dist_u, 0.0);
    EXPECT_EQ(a.w.base_reinf_ur, 0.0);
    EXPECT_EQ(a.w.arrangement, 1);
    EXPECT_EQ(a.w.spiral_dw, 30.0);
    Store_Stbem_Working_Copy(d.r, STBEM_KREIS);
    EXPECT_EQ(d->axis_dist_o, 4.0);
    // The filled values are positive, so a sum of 0 shows in one check that all three were
    // cleared.
    EXPECT_EQ(d->axis_dist_l + d->axis_dist_u + d->axis_dist_r, 0.0);
    EXPECT_EQ(d->base_reinf_ol + d->base_reinf_ur + d->base_reinf_ul, 0.0);
    EXPECT_EQ(d->column_sk, 3.5);
  }
  {  // four-corner program with a haunch
    Programm p("105");
    Datensatz d;
    voll(d.r);
    Load_Stbem_Working_Copy(d.r, STBEM_PLATTENBALKEN);
    EXPECT_EQ(a.w.beff, 80.0);
    // The record keeps the change of width and the working copy the width at the end: 80 + 20 =
    // 100. A change other than 0 also turns the haunch switch on.
    EXPECT_EQ(a.beff_ende, 100.0);
    EXPECT_EQ(a.gevoutet, 1);
    EXPECT_EQ(a.w.axis_dist_r, 7.0);
    // The store turns the width back into a change: 110 - 80 = 30.
    a.beff_ende = 110;
    Store_Stbem_Working_Copy(d.r, STBEM_PLATTENBALKEN);
    EXPECT_EQ(d->beff_delta, 30.0);
    EXPECT_EQ(d->base_reinf_ul, 4.0);
    // With the switch off the change is stored as 0, although beff_ende still holds 110.
    a.gevoutet = 0;
    Store_Stbem_Working_Copy(d.r, STBEM_PLATTENBALKEN);
    EXPECT_EQ(d->beff_delta, 0.0);
  }
  {  // rectangle of another program: the side corners cleared, no spiral
    Programm p("200");
    Datensatz d;
    voll(d.r);
    Load_Stbem_Working_Copy(d.r, STBEM_RECHTECK);
    // The record has spiral 1, so the 0 comes from the load for this kind.
    EXPECT_EQ(a.w.spiral, 0);
    EXPECT_EQ(a.w.max_reinf_ratio, d->max_reinf_ratio);
    Store_Stbem_Working_Copy(d.r, STBEM_RECHTECK);
    EXPECT_EQ(d->axis_dist_l + d->axis_dist_r + d->base_reinf_ol + d->base_reinf_ul, 0.0);
    EXPECT_EQ(d->axis_dist_u, 5.0);
    EXPECT_EQ(d->base_stirrups, 2.5);
  }
  {  // program 32: the load keeps the sheet's geometry, the store writes it
    Programm p("32");
    Datensatz d;
    voll(d.r);
    // Set before the load and different from the record's 4, to show that this program's load
    // passes over the distance; the store then writes the 9.5 into the record.
    a.w.axis_dist_o = 9.5;
    Load_Stbem_Working_Copy(d.r, STBEM_RECHTECK);
    EXPECT_EQ(a.w.axis_dist_o, 9.5);
    Store_Stbem_Working_Copy(d.r, STBEM_RECHTECK);
    EXPECT_EQ(d->axis_dist_o, 9.5);
  }
  {  // program 84: neither
    Programm p("84");
    Datensatz d;
    voll(d.r);
    // The same set-up as for program 32, but here the record must still hold its 4.0 after the
    // store.
    a.w.axis_dist_o = 9.5;
    Load_Stbem_Working_Copy(d.r, STBEM_RECHTECK);
    Store_Stbem_Working_Copy(d.r, STBEM_RECHTECK);
    EXPECT_EQ(d->axis_dist_o, 4.0);
  }
}

// A selective store writes the groups of the mask and nothing else.
TEST_F(StbemArbeitskopie, SelectiveStorePerBit) {
  Programm p("200");
  // One group of the mask: its bit, a change to one field of the group and a check whether that
  // change reached the record. The changed value has to differ from the template's, or the group
  // would look written when it was not.
  struct Fall {
    std::int32_t bit;
    void (*aendere)(Stbem_Arbeitskopie&);
    bool (*geschrieben)(const STBEM_DATA*);
  };
  const Fall faelle[] = {
      {STBEM_SEL_GENERAL, [](Stbem_Arbeitskopie& a) { a.w.max_reinf_ratio = 3.5; },
       [](const STBEM_DATA* r) { return r->max_reinf_ratio == 3.5; }},
      {STBEM_SEL_AXIS, [](Stbem_Arbeitskopie& a) { a.w.axis_dist_o = 7.5; },
       [](const STBEM_DATA* r) { return r->axis_dist_o == 7.5; }},
      {STBEM_SEL_BASE, [](Stbem_Arbeitskopie& a) { a.w.base_reinf_or = 4.5; },
       [](const STBEM_DATA* r) { return r->base_reinf_or == 4.5; }},
      {STBEM_SEL_D88_SHEAR, [](Stbem_Arbeitskopie& a) { a.w.d88_staggered = 0; },
       [](const STBEM_DATA* r) { return r->d88_staggered == 0; }},
      {STBEM_SEL_D88_FATIGUE, [](Stbem_Arbeitskopie& a) { a.w.d88_fatigue_range = 150; },
       [](const STBEM_DATA* r) { return r->d88_fatigue_range == 150.0; }},
      {STBEM_SEL_D1_SHEAR, [](Stbem_Arbeitskopie& a) { a.w.d1_joint_surface = 1; },
       [](const STBEM_DATA* r) { return r->d1_joint_surface == 1; }},
      {STBEM_SEL_D1_CRACK, [](Stbem_Arbeitskopie& a) { a.w.d1_crack_width = 0.2; },
       [](const STBEM_DATA* r) { return r->d1_crack_width == 0.2; }},
      {STBEM_SEL_D1_FIRE, [](Stbem_Arbeitskopie& a) { a.w.d1_l_col_fi = 5.0; },
       [](const STBEM_DATA* r) { return r->d1_l_col_fi == 5.0; }},
      {STBEM_SEL_EC2_DEFLECTION, [](Stbem_Arbeitskopie& a) { a.w.ec2_ld_limit = 20; },
       [](const STBEM_DATA* r) { return r->ec2_ld_limit == 20.0; }},
      {STBEM_SEL_EC2_FATIGUE, [](Stbem_Arbeitskopie& a) { a.w.ec2_dsigma_rsk = 150; },
       [](const STBEM_DATA* r) { return r->ec2_dsigma_rsk == 150.0; }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.bit);
    // A new record for each bit, since the store before has already written one group into the old
    // one.
    Datensatz d;
    Load_Stbem_Working_Copy(d.r, 3);
    // Changes all groups, not just the one selected, so a group that slips past the mask is
    // noticed.
    for (const Fall& g : faelle) g.aendere(a);
    // The store takes its selection from the record it writes to, so the mask has to be in place
    // before the call. It is set after the load and leaves that untouched.
    d->select_mask = STBEM_SEL_SELECTIVE | f.bit;
    Store_Stbem_Working_Copy(d.r, 3);
    EXPECT_EQ(d->select_mask, STBEM_SEL_SELECTIVE | f.bit);  // the store leaves the mask
    // Every group is checked against every bit: written if it is the selected one, otherwise
    // unchanged.
    for (const Fall& g : faelle) EXPECT_EQ(g.geschrieben(d.r), g.bit == f.bit) << "bit " << g.bit;
  }
}

// Limits and factors agree after a load and a store whichever the user
// edits; a strength of zero leaves both as they were.
TEST_F(StbemArbeitskopie, StressRule) {
  Programm p("200");
  // A free concrete is needed so that the strength of 30 set here counts instead of a list class's
  // own.
  const int frei = Concrete_Free_Index(1);
  Datensatz d;
  // Kind 1 makes the factor lead. The limit of -99 in the record is wrong on purpose and must be
  // replaced by the one computed from strength and factor.
  d->d1_concrete = frei, d->d1_fck = 30.0, d->d1_stress_limit_kind = 1, d->d1_fak_sigma_c = 0.6;
  d->d1_sigma_c_limit = -99.0;
  Load_Stbem_Working_Copy(d.r, 3);
  EXPECT_DOUBLE_EQ(a.w.d1_sigma_c_limit, -18.0);  // -30 x 0.6
  // Kind 2 makes the limit lead: the store computes the factor as 15 / 30 = 0.5 and replaces the
  // 0.6.
  a.w.d1_stress_limit_kind = 2, a.w.d1_sigma_c_limit = -15.0;
  Store_Stbem_Working_Copy(d.r, 3);
  EXPECT_DOUBLE_EQ(d->d1_sigma_c_limit, -15.0);
  EXPECT_DOUBLE_EQ(d->d1_fak_sigma_c, 0.5);
  // A free concrete with fck 0: the limit is taken, the factor stays.
  a.w.d1_fck = 0.0, a.w.d1_sigma_c_limit = -11.0, a.w.d1_fak_sigma_c = 0.45;
  Store_Stbem_Working_Copy(d.r, 3);
  EXPECT_DOUBLE_EQ(d->d1_sigma_c_limit, -11.0);
  // Deriving the factor here would mean dividing 11 by a strength of 0.
  EXPECT_DOUBLE_EQ(d->d1_fak_sigma_c, 0.45);
}

// The shear steel "wie Längsbew." takes the longitudinal steel's values as
// the second set.
TEST_F(StbemArbeitskopie, ShearSteelAsLongitudinal) {
  Programm p("200");
  // The position of the entry that copies the longitudinal steel, and a free longitudinal steel so
  // that its strength can be chosen.
  const int wie = Shear_Steel_As_Long_Index(1, 0), frei = Long_Steel_Free_Index(1, 0);
  ASSERT_GE(wie, 0);
  Datensatz d;
  // Two different strengths, so that the copy is visible: the second set must change from 500 to
  // 480.
  d->d1_long_steel = frei, d->d1_fyk = 480.0, d->d1_fyk_2 = 500.0;
  Load_Stbem_Working_Copy(d.r, 3);
  a.w.d1_shear_steel = wie;
  Store_Stbem_Working_Copy(d.r, 3);
  EXPECT_EQ(d->d1_shear_steel, wie);
  EXPECT_DOUBLE_EQ(d->d1_fyk_2, 480.0);
  // Loading brings an index past "wie Längsbew." back to 2.
  d->d1_shear_steel = wie + 1;
  Load_Stbem_Working_Copy(d.r, 3);
  EXPECT_EQ(a.w.d1_shear_steel, 2);
}

TEST_F(StbemArbeitskopie, CalculationRequestsFollowTheStore) {
  Programm p("200");
  Datensatz d;
  Load_Stbem_Working_Copy(d.r, 3);
  // A load leaves no calculation request switched on; requests come from the user's input after
  // it.
  EXPECT_EQ(a.d1.kriechen_berechnen + a.ec2.schwinden_berechnen, 0);
  a.d1.kriechen_berechnen = 1, a.ec2.schwinden_berechnen = 1;
  Store_Stbem_Working_Copy(d.r, 3);
  // Entry 0 takes the requests of d1 and entry 1 those of ec2. The 0 for shrinkage in entry 0
  // shows that the two families are not mixed.
  EXPECT_EQ(Stbem_Calculation_Requests[0].kriechen, 1);
  EXPECT_EQ(Stbem_Calculation_Requests[0].schwinden, 0);
  EXPECT_EQ(Stbem_Calculation_Requests[1].schwinden, 1);
}

// Data sets through the program's data-set file: written from the working
// copy, read back into it; a block that cannot be read changes nothing.
TEST_F(StbemArbeitskopie, DatasetsThroughThePscFile) {
  Programm p("200");
  // A writable array, because mkdtemp replaces the X characters in place with the name it has
  // chosen.
  char verzeichnis[] = "/tmp/stbem_psc_XXXXXX";
  ASSERT_NE(mkdtemp(verzeichnis), nullptr);
  const std::string pfad = std::string(verzeichnis) + "/TEST.PSC";
  // The section kind is handed by address to the writer and the reader as their only argument; the
  // data itself passes through the global working copy.
  std::int32_t sk = 3;
  Datensatz d;
  // Two plain values and one that is converted, so the way through the file is tested together
  // with the conversion.
  d->d1_crack_width = 0.2, d->axis_dist_o = 6.5, d->d88_full_shear_cover = 2;
  Load_Stbem_Working_Copy(d.r, sk);
  ASSERT_EQ(Rewrite_PSC_File(pfad.c_str(), {}, "STBEM_DATA", "Satz 1", Write_Stbem_Dataset, &sk), 0);
  // Emptied so that the values checked below can only come from the file.
  std::memset(&a, 0, sizeof a);
  const auto eintraege = Read_PSC_Entries(pfad.c_str(), "STBEM_DATA");
  ASSERT_EQ(eintraege.size(), 1u);
  ASSERT_EQ(Read_PSC_Dataset(pfad.c_str(), eintraege, 0, Read_Stbem_Dataset, &sk), 1);
  EXPECT_DOUBLE_EQ(a.w.d1_crack_width, 0.2);
  EXPECT_DOUBLE_EQ(a.w.axis_dist_o, 6.5);
  // The record value 2 arrives as choice 1, so reading a data set also runs the conversions of a
  // load.
  EXPECT_EQ(a.d88_schubdeckung_wahl, 1);

  // A broken block: the working copy stays as it was.
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::fputs("    0   58\n1 1 0\n", f);
  // A stream needs repositioning between writing and reading, and the reader has to start at the
  // first line.
  std::rewind(f);
  // A value that is not 0, so that a reader which clears the copy before it fails would be caught.
  a.w.axis_dist_o = 1.25;
  Stbem_Arbeitskopie vorher;
  // Copied byte by byte because the check below uses memcmp, which also compares padding bytes
  // that an assignment need not carry over.
  std::memcpy(&vorher, &a, sizeof a);
  Read_Stbem_Dataset(f, &sk);
  std::fclose(f);
  EXPECT_EQ(std::memcmp(&vorher, &a, sizeof a), 0);
  // The file goes first, since rmdir removes only an empty directory.
  std::remove(pfad.c_str());
  rmdir(verzeichnis);
}
