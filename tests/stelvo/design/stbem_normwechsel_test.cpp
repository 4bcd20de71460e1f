// Carrying member design options between the DIN 1045-1 and Eurocode 2
// halves: settings follow, materials stay, the column length scales.
#include "stelvo/design/stbem_normwechsel.h"

#include <gtest/gtest.h>

#include <cstring>

#include "datensatz.h"
#include "programm.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_validierung.h"

namespace {

// Checks how design settings are carried between the DIN 1045-1 half (code 1) and the Eurocode 2
// half (code 4) of a record. Map_Stbem_Code_Family works on the shared Stbem_Working_Copy, so a
// record must be loaded before the call and stored after it for the result to reach its fields.
// Uebertrage wraps these three steps, while the last two tests call the mapping directly and look
// at the working copy itself.
class StbemNormwechsel : public ::testing::Test {
 protected:
  void SetUp() override {
    Newer_Family_Settings();
  }
  // The host's sequence: load, carry, store.
  std::int32_t Uebertrage(STBEM_DATA* r, int alt, int neu) {
    Load_Stbem_Working_Copy(r, 3);
    const std::int32_t ergebnis = Map_Stbem_Code_Family(alt, neu, 3);
    Store_Stbem_Working_Copy(r, 3);
    return ergebnis;
  }
};

}  // namespace

TEST_F(StbemNormwechsel, ColumnLengthInFireDoublesOrHalves) {
  Programm p("200");
  Datensatz d;
  // The target starts at 9.0, so the expected 4.2 = 2 × 2.1 can only come from the mapping.
  d->ec2_l0_fi = 2.1, d->d1_l_col_fi = 9.0;
  EXPECT_EQ(Uebertrage(d.r, 4, 1), 1);
  EXPECT_DOUBLE_EQ(d->d1_l_col_fi, 4.2);
  Datensatz e;
  e->d1_l_col_fi = 4.2, e->ec2_l0_fi = 9.0;
  EXPECT_EQ(Uebertrage(e.r, 1, 4), 1);
  EXPECT_DOUBLE_EQ(e->ec2_l0_fi, 2.1);
}

TEST_F(StbemNormwechsel, SettingsFollowMaterialsStay) {
  Programm p("200");
  for (auto [alt, neu] : {std::pair{1, 4}, std::pair{4, 1}}) {
    SCOPED_TRACE(alt);
    Datensatz d;
    // Source and target materials differ on purpose; with equal ones, a wrongly copied class would
    // go unnoticed.
    d->d1_concrete = 10, d->ec2_concrete = 9;  // two different classes of the list
    d->d1_long_steel = 1, d->ec2_long_steel = 2;
    // Code 4 as the old code makes the EC2 half the source. The conditionals below can be assigned
    // to because both branches are lvalues of the same type.
    const bool von_ec2 = alt == 4;
    // The source half's settings.
    (von_ec2 ? d->ec2_crack_width : d->d1_crack_width) = 0.15;
    (von_ec2 ? d->ec2_exp_xc : d->d1_exp_xc) = 4;  // XC4
    (von_ec2 ? d->ec2_exp_xf : d->d1_exp_xf) = 2;  // XF2
    (von_ec2 ? d->ec2_exp_w : d->d1_exp_w) = 1;    // WA
    (von_ec2 ? d->ec2_bond : d->d1_bond) = 1;
    Uebertrage(d.r, alt, neu);
    EXPECT_EQ(d->d1_concrete, 10);
    EXPECT_EQ(d->ec2_concrete, 9);
    EXPECT_EQ(d->d1_long_steel, 1);
    EXPECT_EQ(d->ec2_long_steel, 2);
    const STBEM_DATA* r = d.r;
    EXPECT_DOUBLE_EQ(von_ec2 ? r->d1_crack_width : r->ec2_crack_width, 0.15);
    EXPECT_EQ(von_ec2 ? r->d1_exp_xc : r->ec2_exp_xc, 4);
    EXPECT_EQ(von_ec2 ? r->d1_exp_xf : r->ec2_exp_xf, 2);
    EXPECT_EQ(von_ec2 ? r->d1_exp_w : r->ec2_exp_w, 1);
    EXPECT_EQ(von_ec2 ? r->d1_bond : r->ec2_bond, 1);
  }
}

TEST_F(StbemNormwechsel, MinimumReinforcementBecomesOneOrZero) {
  Programm p("80");
  // The target is preset to 2, which is neither expected result, so both the 1 from 3 and the 0
  // from 0 must have been written.
  for (auto [vorher, nachher] : {std::pair{3, 1}, std::pair{0, 0}}) {
    Datensatz d;
    d->ec2_min_reinf = vorher, d->d1_min_reinf = 2;
    Uebertrage(d.r, 4, 1);
    EXPECT_EQ(d->d1_min_reinf, nachher);
  }
}

// No code, equal codes and the DIN-Fb code: the working copy stays.
TEST_F(StbemNormwechsel, CodesThatCarryNothing) {
  Programm p("200");
  struct Fall {
    int alt, neu;
    std::int32_t ergebnis;
  };
  // The result is 0 only if one of the codes is 0. A result of 1 does not prove that anything was
  // carried, as 4 to 4 and 4 to 2 show.
  for (const Fall& f : {Fall{0, 1, 0}, Fall{1, 0, 0}, Fall{4, 4, 1}, Fall{1, 1, 1}, Fall{4, 2, 1}}) {
    SCOPED_TRACE(f.alt * 10 + f.neu);
    Datensatz d;
    d->ec2_crack_width = 0.15, d->d1_crack_width = 0.35;
    Load_Stbem_Working_Copy(d.r, 3);
    Stbem_Arbeitskopie vorher;
    // Copying raw bytes keeps any padding identical too, which the memcmp below relies on.
    std::memcpy(&vorher, &Stbem_Working_Copy, sizeof vorher);
    EXPECT_EQ(Map_Stbem_Code_Family(f.alt, f.neu, 3), f.ergebnis);
    EXPECT_EQ(std::memcmp(&vorher, &Stbem_Working_Copy, sizeof vorher), 0);
  }
}

// The calculation flags of the target come from the source's requests.
TEST_F(StbemNormwechsel, CalculationRequestsOfTheSource) {
  Programm p("200");
  Datensatz d;
  Load_Stbem_Working_Copy(d.r, 3);
  // The requests are set after loading, straight in the working copy. Source and target get
  // opposite values, so the expected 1 must come from the EC2 half.
  Stbem_Working_Copy.ec2.kriechen_berechnen = 1;
  Stbem_Working_Copy.d1.kriechen_berechnen = 0;
  Map_Stbem_Code_Family(4, 1, 3);
  EXPECT_EQ(Stbem_Working_Copy.d1.kriechen_berechnen, 1);
  EXPECT_EQ(Stbem_Working_Copy.d1.schwinden_berechnen, 0);
}
