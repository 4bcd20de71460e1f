// The whole-record setter: where each value goes, the shear words above 1,
// the crack-width classes and the validation that follows.
#include "stelvo/design/stbem_setzen.h"

#include <gtest/gtest.h>

#include <cstring>

#include "datensatz.h"
#include "einstellungen.h"
#include "programm.h"

namespace {

int keine_klasse(const STBEM_DATA*, double*) { return -1; }

class StbemSetzen : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Stbem_Host_Class_Hook(keine_klasse);
    Set_Stbem_Code_Family(2);
  }
  void TearDown() override { Set_Stbem_Host_Class_Hook(nullptr); }
  Einstellungen_Sichern sichern;
  Programm programm{"200"};
  // In-range words: 1 design, 3 arrangement, 1 spiral, then the 7.88 and
  // DIN 1045-1 options, the crack-width class and the bond.
  std::int32_t worte[STBEM_SETZEN_WORTE] = {1, 3, 1, 4, 1, 1, 1, 0, 1, 2, 1, 2, 0,
                                            0, 3, 1, 6, 1, 1, 1, 1, 0, 0, 1, 4, 1};
  double werte[STBEM_SETZEN_WERTE] = {4.5, 5.5, 6.5,  7.5, 1.1,  1.2,  1.3, 1.4,  30.0, 1.2,  15.0, 250.0, 12.0, 14.0,
                                      20.0, 25.0, 0.2, 150.0, 2300.0, 160.0, -14.0, 380.0, 99.0, 10.0, 12.0, 14.0, 16.0};
};

}  // namespace

TEST_F(StbemSetzen, ValuesLandInTheirFieldsAndTheRecordIsValidated) {
  Datensatz gesetzt;
  Set_Stbem_Data(gesetzt.r, worte, werte);
  // The same record filled field by field and validated as from the file.
  Datensatz erwartet;
  STBEM_DATA& e = *erwartet.r;
  e.design = 1, e.arrangement = 3, e.spiral = 1, e.d88_concrete = 4, e.d88_long_steel = 1, e.d88_shear_steel = 1;
  e.d88_shear = 1, e.d88_staggered = 0, e.d88_full_shear_cover = 1, e.d88_shear_k = 2, e.d88_precast = 1;
  e.d88_min_reinf_kind = 2, e.d88_crack = 0, e.d88_fatigue = 0, e.d88_env_row = 3, e.d88_bond = 1;
  e.d1_concrete = 6, e.d1_long_steel = 1, e.d1_shear_steel = 1, e.d1_shear = 1, e.d1_min_reinf = 1;
  e.d1_crack = 0, e.d1_fatigue = 0, e.d1_stress = 1, e.d1_bond = 1;
  e.d1_crack_width = 0.15;  // class 4
  e.axis_dist_o = 4.5, e.axis_dist_l = 5.5, e.axis_dist_u = 6.5, e.axis_dist_r = 7.5;
  e.base_reinf_or = 1.1, e.base_reinf_ol = 1.2, e.base_reinf_ur = 1.3, e.base_reinf_ul = 1.4;
  e.spiral_dw = 30.0, e.spiral_dsw = 1.2, e.spiral_sw = 15.0, e.column_sk = 250.0;
  e.d88_ds_1 = 12.0, e.d88_ds_2 = 14.0, e.d88_ds_3 = 20.0, e.d88_ds_4 = 25.0;
  e.d88_crack_width = 0.2, e.d88_fatigue_range = 150.0;
  e.d1_density = 2300.0, e.d1_dsigma_rsk = 160.0, e.d1_sigma_c_limit = -14.0, e.d1_sigma_s_limit = 380.0;
  e.d1_ds_1 = 10.0, e.d1_ds_2 = 12.0, e.d1_ds_3 = 14.0, e.d1_ds_4 = 16.0;
  Validate_Stbem_Data(&e, -1);
  EXPECT_EQ(std::memcmp(gesetzt.r, erwartet.r, sizeof(STBEM_DATA)), 0);
  // Validation ran: the outer crack width follows the crack width, and the
  // concrete values are those of the chosen class, not the template's.
  EXPECT_DOUBLE_EQ(gesetzt->d1_crack_width_outer, 0.15);
  Datensatz vorlage;
  EXPECT_NE(gesetzt->d1_fck, vorlage->d1_fck);
  // The ignored value changes nothing: another one gives the same record.
  werte[22] = -5.0;
  Datensatz nochmal;
  Set_Stbem_Data(nochmal.r, worte, werte);
  EXPECT_EQ(std::memcmp(gesetzt.r, nochmal.r, sizeof(STBEM_DATA)), 0);
}

TEST_F(StbemSetzen, CrackWidthClasses) {
  const struct {
    std::int32_t klasse;
    double wk;
  } faelle[] = {{0, 0.4}, {1, 0.3}, {2, 0.3}, {3, 0.2}, {4, 0.15}, {5, 0.1}, {6, 0.3}, {-1, 0.3}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.klasse);
    worte[24] = f.klasse;
    Datensatz d;
    Set_Stbem_Data(d.r, worte, werte);
    EXPECT_DOUBLE_EQ(d->d1_crack_width, f.wk);
    EXPECT_DOUBLE_EQ(Stbem_Crack_Width_Of_Class(f.klasse), f.wk);
  }
}

TEST_F(StbemSetzen, ShearWordsAboveOne) {
  const struct {
    std::int32_t d88, d1;
    std::int32_t d88_shear, slab_strip, d1_shear, no_min;
  } faelle[] = {{2, 3, 1, 1, 1, 1}, {1, 1, 1, 0, 1, 0}, {0, 0, 0, 0, 0, 0}, {5, 0, 1, 1, 0, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.d88) + "/" + std::to_string(f.d1));
    worte[6] = f.d88, worte[19] = f.d1;
    Datensatz d;
    d->d88_slab_strip = 0, d->d1_no_min_shear_reinf = 0;
    Set_Stbem_Data(d.r, worte, werte);
    EXPECT_EQ(d->d88_shear, f.d88_shear);
    EXPECT_EQ(d->d88_slab_strip, f.slab_strip);
    EXPECT_EQ(d->d1_shear, f.d1_shear);
    EXPECT_EQ(d->d1_no_min_shear_reinf, f.no_min);
  }
}

TEST_F(StbemSetzen, NullRecordIsLeftAlone) { Set_Stbem_Data(nullptr, worte, werte); }
