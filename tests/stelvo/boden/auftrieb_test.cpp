// Uplift, worked by hand: N_a = (t - t_w) A 10 when the footing stands
// partly in the ground water, A h 10 when fully; q = V / N_a / eta_erf.
#include "stelvo/boden/auftrieb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"
#include "support/golden.h"
#include "tests/stelvo/boden/nachweis_fixture.h"

namespace {

// Each test sets the footing's water depth and hands pairs of load and required safety to Lauf,
// which runs the uplift check over them and returns one ratio per pair. The tests then compare
// these ratios, the index of the governing combination, the notes and the printed list with values
// worked by hand. The base set-up has to run before the depth and thickness are set here, and
// loops over several cases call Reset before each one.
class Auftrieb : public zktest::Nachweis_Fixture {
 protected:
  void SetUp() override {
    Nachweis_Fixture::SetUp();
    d.einbindetiefe = 2.0;
    d.dicke = 1.5;
    Init_Auftrieb_Optionen(&o);
  }
  // Combinations of (V, eta_erf).
  std::vector<double> Lauf(FILE *liste, const std::vector<std::pair<double, double>> &faelle) {
    std::vector<Sohlfugen_Last> S;
    std::vector<Kombination_Sicherheiten> K;
    for (const auto &f : faelle) {
      S.push_back({f.first, 0, 0, 0, 0, -1});
      // The required safety goes into the fifth factor; the other four stay at 1.
      K.push_back({{1, 1, 1, 1, f.second}});
    }
    // Prefilled with -7, so a ratio the check fails to write shows up in the comparison.
    std::vector<double> erg(faelle.size(), -7.0);
    EXPECT_EQ(0, Nachweis_Auftrieb(liste, 2, &d, static_cast<int>(faelle.size()), S.data(), K.data(), &o, 1,
                                   erg.data()));
    return erg;
  }
  Auftrieb_Optionen o{};
};

TEST_F(Auftrieb, WaterBelowOrAtTheBaseWritesNothing) {
  // With t = 2.0 the first depth puts the water exactly at the base, where t - t_w = 0 already
  // counts as no uplift; the ratio is then 999.
  for (double w : {2.0, 3.0, 99.0}) {
    Reset();
    d.wassertiefe = w;
    std::vector<double> erg;
    const std::string out = zktest::capture([&](FILE *s) { erg = Lauf(s, {{10.0, 1.1}, {20.0, 1.1}}); });
    EXPECT_EQ(std::vector<double>(2, 999.0), erg) << w;
    EXPECT_TRUE(out.empty()) << w;
    EXPECT_TRUE(Notizen(1).empty());
  }
}

TEST_F(Auftrieb, PartlyAndFullySubmerged) {
  struct Fall {
    int grundriss;
    double wasser, N_a;
    const char *lage;
  };
  // In the last row both formulas give 90 kN, since t - t_w equals h, so only the wording shows
  // that equality counts as fully submerged.
  const Fall faelle[] = {
      {GRUNDRISS_STREIFEN, 1.0, 1.0 * 2.0 * 10.0, "teilweise"},    // t - t_w = 1 < h = 1.5
      {GRUNDRISS_STREIFEN, 0.0, 2.0 * 1.5 * 10.0, "vollständig"},  // t - t_w = 2 >= h
      {GRUNDRISS_RECHTECK, 1.0, 1.0 * 6.0 * 10.0, "teilweise"},    // A = 2 x 3
      {GRUNDRISS_RECHTECK, 0.5, 6.0 * 1.5 * 10.0, "vollständig"},  // t - t_w = 1.5 = h
  };
  for (const Fall &f : faelle) {
    Reset();
    if (f.grundriss == GRUNDRISS_RECHTECK) Rechteck(3.0, 2.0);
    d.wassertiefe = f.wasser;
    std::vector<double> erg;
    const std::string out =
        zktest::capture([&](FILE *s) { erg = Lauf(s, {{1.5 * f.N_a, 1.1}, {0.9 * f.N_a, 1.0}}); });
    // First row: N_a = 20, so V = 30 gives 30 / 20 / 1.1 = 1.36 and V = 18 gives 0.9. The second
    // is below 1, so it governs and files the note.
    EXPECT_NEAR(1.5 / 1.1, erg[0], 1e-12) << f.N_a;
    EXPECT_NEAR(0.9, erg[1], 1e-12);
    EXPECT_EQ(1, Get_Massgebende_Kombination());
    EXPECT_NE(std::string::npos, out.find(std::string("Der Gründungskörper liegt ") + f.lage)) << f.N_a;
    char text[64];
    std::snprintf(text, sizeof text, " = %.2f kN", f.N_a);
    EXPECT_NE(std::string::npos, out.find(text)) << text;
    EXPECT_EQ(f.grundriss == GRUNDRISS_RECHTECK, out.find("A = 6.00 m") != std::string::npos);
    EXPECT_EQ((std::vector<std::string>{"Keine ausreichende Sicherheit gegen Auftrieb vorhanden."}), Notizen(1));
  }
}

TEST_F(Auftrieb, LaterOfEqualSmallestRatiosGoverns) {
  // No list is passed, so the ratios and the governing index must come out without one.
  d.wassertiefe = 0.0;  // N_a = 30
  // q = 45/30/1.0 = 1.5, 60/30/1.0 = 2.0, 67.5/30/1.5 = 1.5.
  const std::vector<double> erg = Lauf(nullptr, {{45.0, 1.0}, {60.0, 1.0}, {67.5, 1.5}});
  EXPECT_NEAR(1.5, erg[0], 1e-12);
  EXPECT_NEAR(2.0, erg[1], 1e-12);
  EXPECT_NEAR(1.5, erg[2], 1e-12);
  // Combinations 0 and 2 tie at 1.5; the index is 2 only if an equal ratio replaces the earlier
  // one.
  EXPECT_EQ(2, Get_Massgebende_Kombination());
  EXPECT_TRUE(Notizen(1).empty());
}

TEST_F(Auftrieb, StripList) {
  d.wassertiefe = 1.0;
  // The legend is printed to the same stream after the check, so the golden file holds both.
  EXPECT_GOLDEN_IN("boden", "auftrieb_streifen.oli", zktest::capture([&](FILE *s) {
                     Lauf(s, {{45.0, 1.1}, {25.0, 1.1}});
                     Oli_Legend_Print(s);
                   }));
}

}  // namespace
