// The subgrade modulus of the base from the settlement check, on the example
// wall with every soil layer at E_s = 30 MN/m2.
//
// The base is a strip of b = (100 + 10 + 50 + 10 + 180) cm = 3.5 m. With one
// stiffness below the base the centric settlement of the characteristic point
// is s = sigma_0' b f(d_s) / E_s, so k_s = sigma_0' / s = E_s / (b f(d_s)) for
// every combination. f is the depth integral of the Boussinesq stress of the
// strip over b, at the point c_1 = 0.87 b = 3.045 m and c_2 = 0.13 b = 0.455 m
// from its edges:
//   f(d) = 1 / (pi b) * sum over c of [d atan(c / d) + c ln(1 + d^2 / c^2)]
//   d = 7.0: 2.872171 + 5.597076 + 0.454361 + 2.489283 = 11.412891,
//            f = 1.037953, k_s = 30000 / (3.5 * 1.037953) = 8258.0 kN/m3
//   d = 3.5: 2.505969 + 2.564118 + 0.452463 + 1.864226 = 7.386776,
//            f = 0.671795, k_s = 30000 / (3.5 * 0.671795) = 12759.0 kN/m3
// (the check takes the strip as a rectangle 100 b long, which changes f by
// less than 2e-5 of itself).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stelvo/frame/bettungsmodul.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/boden/fundament_daten.h"
#include "stelvo/projekt/wertebereiche.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "support/check_model_fixture.h"
#include "support/recorded_screens.h"

namespace {

// The least modulus a user may type.
const double kUntereGrenze = Wertebereich_Von(WF_BETTUNGSMODUL).lower;

class Bettungsmodul : public ::testing::Test {
 protected:
  // The program's start-up: the check and load-structure modules and the
  // national annex, which the load and check model of the wall needs;
  // recorded screens, on which any message fails the test.
  void SetUp() override {
    zktest::use_check_model_modules();
    FILE* f = std::fopen((std::string(ZK_SOURCE_DIR) + "/examples/WAND1_00.INP").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Projekt_INP(f, &p), 0);
    std::fclose(f);
    Steifigkeit(30000.0);
  }
  // What the check run leaves in the record beside what Free_Projekt
  // releases: the reinforced-concrete entries of the model and the
  // foundation data.
  void TearDown() override {
    Reset_Bemessung_Eintraege(&p);
    Free_Fundament_Daten(&p.Fundament);
    Free_Projekt(&p);
  }
  void Steifigkeit(double e_s) {
    for (int i = 0; i < p.Anzahl_Bodenschichten; ++i) p.Bodenschichten[i].Es = e_s;
  }
  zktest::Recorded_Screens screens_;
  WSM_Projekt p{};
};

TEST_F(Bettungsmodul, GivenLimitDepthWorkedByHand) {
  const int fuehrung = p.Nachweisfuehrung, schalter = p.Nachweis_Schalter;
  ASSERT_NE(fuehrung, 1);
  p.Grenztiefe_vorgeben = 1;
  const struct {
    double tiefe, k_s;
  } faelle[] = {{7.0, 8258.0}, {3.5, 12759.0}};
  for (const auto& f : faelle) {
    p.Grenztiefe = f.tiefe;
    EXPECT_NEAR(Calc_Bettungsmodul_Setzung(&p, kUntereGrenze), f.k_s, 1.0) << f.tiefe;
    // The given modulus, the way of checking and the check selection stay;
    // the settlement check leaves no results behind.
    EXPECT_EQ(p.Bettungsmodul, 7500.0);
    EXPECT_EQ(p.Nachweisfuehrung, fuehrung);
    EXPECT_EQ(p.Nachweis_Schalter, schalter);
    EXPECT_EQ(Get_Nachweis_Eintrag(&p, NW_1976_SETZUNG)->anzahl, 0);
  }
}

// The searched limit depth: the governing combination reaches about 2 b,
// where k_s = 8.26 (worked above for 7.0 m); the uplift from each side's own
// water level (33.27 kN/m, 3.91 more than the former mean level's) lightens
// the base, so the stress meets a fifth of the overburden a little higher,
// about 6.9 m down: k_s = 8.33.
TEST_F(Bettungsmodul, SearchedLimitDepthOfTheExample) {
  p.Grenztiefe_vorgeben = 0;
  EXPECT_NEAR(Calc_Bettungsmodul_Setzung(&p, kUntereGrenze), 8328.0, 5.0);
}

// A soft layer gives a modulus below what a user may type (3000 kN/m3):
// it is held to that least modulus, and a message names the correction as
// the project reader notes one. With the limit depth 7.0 m as worked above,
// k_s = E_s / (3.5 x 1.037953): E_s 2000 gives 550.5, E_s 500 137.6; E_s
// 12000 gives 3303.2, which stays.
TEST_F(Bettungsmodul, ASoftLayersModulusIsHeldToTheLeastOneAUserMayType) {
  EXPECT_EQ(kUntereGrenze, 3000.0);
  p.Grenztiefe_vorgeben = 1;
  p.Grenztiefe = 7.0;
  const struct {
    double e_s;
    const char* korrektur;  // the message's line, none where the modulus stays
  } faelle[] = {{2000.0, "Der Bettungsmodul = 550.5 -> 3000.0 kN/m³"},
                {500.0, "Der Bettungsmodul = 137.6 -> 3000.0 kN/m³"},
                {12000.0, nullptr}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.e_s);
    Steifigkeit(f.e_s);
    const double k = Calc_Bettungsmodul_Setzung(&p, kUntereGrenze);
    if (f.korrektur) {
      EXPECT_EQ(k, 3000.0);
      EXPECT_TRUE(screens_.take_message(f.korrektur));
    } else {
      EXPECT_NEAR(k, 12000.0 / (3.5 * 1.037953), 1.0);
    }
    for (const std::string& m : screens_.messages) ADD_FAILURE() << m;
    screens_.messages.clear();
    EXPECT_EQ(p.Bettungsmodul, 7500.0);
  }
}

// Without a stiffness no settlement and no modulus: the given one stays.
TEST_F(Bettungsmodul, NoModulusKeepsTheGivenOne) {
  Steifigkeit(0.0);
  p.Bettungsmodul = 12000.0;
  EXPECT_DOUBLE_EQ(Calc_Bettungsmodul_Setzung(&p, kUntereGrenze), 12000.0);
}

// Without a soil layer nothing settles: the given modulus stays and no box
// is shown (the frame run that follows refuses ground water at such a wall
// once, with its own box); any message fails the test.
TEST_F(Bettungsmodul, NoSoilLayerKeepsTheGivenOneWithoutABox) {
  for (int i = 0; i < p.Anzahl_Bodenschichten; ++i) p.Bodenschichten[i].Dicke = 0.0;
  p.Bettungsmodul = 12000.0;
  EXPECT_DOUBLE_EQ(Calc_Bettungsmodul_Setzung(&p, kUntereGrenze), 12000.0);
  EXPECT_EQ(Get_Nachweis_Eintrag(&p, NW_1976_SETZUNG)->anzahl, 0);
}

}  // namespace
