// Derivation report of earth-pressure distributions: the columns per kind of
// distribution and flag words, row merging, coefficient layouts, citations,
// legend placement, unit texts and the closing lines (golden list files),
// and the result record with its legend.
#include "stelvo/boden/erddruck_herleitung.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "stelvo/boden/erddruck_ergebnis.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "support/golden.h"
#include "tests/stelvo/boden/erddruck_herleitung_fixture.h"
#include "tests/stelvo/boden/verteilung.h"

namespace {

using bodentest::Bodengewicht;
using bodentest::Herleitung;
using bodentest::kGleichung;
using bodentest::kQuelle;
using bodentest::Schicht;
using bodentest::Verteilung;
using bodentest::Zitat;
using zktest::capture;
// Binds the golden directory, so the tests below name just the list file.
#define EXPECT_GOLDEN(name, actual) EXPECT_GOLDEN_IN("boden", name, actual)

// The rows of the first table: the lines below its symbol and unit lines.
std::vector<std::string> Tabellenzeilen(const std::string &out) {
  std::vector<std::string> zeilen;
  size_t p = out.find("#SHOWTABLE\n");
  // Output without a table yields no rows. Tests that index into the result therefore assert its
  // size first.
  if (p == std::string::npos) return zeilen;
  // 11 is the length of "#SHOWTABLE\n"; p then stands on the first line of the table head.
  p += 11;
  // Steps over five head lines; each pass moves p just behind the next newline. If the head gained
  // a line, the row counts and indexes in the tests would shift with it.
  for (int skip = 0; skip < 5 && p != std::string::npos; ++skip) p = out.find('\n', p) + 1;
  while (p < out.size()) {
    const size_t e = out.find('\n', p);
    const std::string zeile = out.substr(p, e - p);
    // rfind with start position 0 can match at the beginning of the line and nowhere else, so this
    // is a prefix test. A row that merely contained the marker would not end the table.
    if (zeile.rfind("#END_OF_TEXT", 0) == 0) break;
    zeilen.push_back(zeile);
    p = e + 1;
  }
  return zeilen;
}

// Searches the whole report: head, rows, legend and closing lines. A negative check therefore
// rules the text out everywhere, while a positive one does not tell where it stands.
bool Enthaelt(const std::string &out, const std::string &text) { return out.find(text) != std::string::npos; }

// Rows expected from the three sections: 0 m, 2 m (shared, because both ordinates are 12), 4 m
// with 24, 4 m with 20, and 5 m.
TEST_F(Herleitung, SoilWeightMergesContinuousRowsKeepsBothAtAJumpAndCitesOncePerSymbol) {
  Verteilung v;
  Bodengewicht(v);
  Oli_Literature_Add("eine andere Quelle");  // the cited sources get numbers 2 and 3
  const std::string out = Bericht('a', v, HERLEITUNG_BODENGEWICHT, 0x40000000);
  EXPECT_GOLDEN("herleitung_bodengewicht.oli", out);
  // n + 1 rows for the two continuing sections, both rows at the jump.
  const auto zeilen = Tabellenzeilen(out);
  // ASSERT, not EXPECT, since the next checks index into the vector and would read past its end if
  // rows were missing.
  ASSERT_EQ(zeilen.size(), 5u);
  EXPECT_TRUE(Enthaelt(zeilen[2], "24.00"));
  EXPECT_TRUE(Enthaelt(zeilen[3], "20.00"));
  // The first section with a complete citation decides the legend text.
  EXPECT_TRUE(Enthaelt(out, "Erddruckbeiwert entspr. [2] Gl. (A.1)"));
  // The second section cites A.2 for the same coefficient; its text is dropped because the first
  // section already supplied one.
  EXPECT_FALSE(Enthaelt(out, "Gl. (A.2)"));
  EXPECT_TRUE(Enthaelt(out, "Erddruckbeiwert infolge Koh\x84sion entspr. [3] Gl. (C.1)"));
  // One foreign source plus two cited ones. The source shared by all three sections is entered
  // once, not once per section.
  EXPECT_EQ(Oli_Literature_Count(), 3);
  // 0.5 * 2 * 12 + 2 * 18 + 22.5; moments 16 + 36 * 28/9 + 22.5 * (4 + 7/13.5)
  EXPECT_TRUE(Enthaelt(out, "Horizontaler Anteil der Erddruckkraft\xCE" "tE\xCE\\h\xCEr\xCEt= 70.50 kN/m\n"));
  // The total combines both parts: the vertical one is 4.37 + 13.11 + 0 = 17.48, and sqrt(70.5^2 +
  // 17.48^2) = 72.63.
  EXPECT_TRUE(Enthaelt(out, "Erddruckkraft\xCE" "tE\xCEt= 72.63 kN/m\n"));
  EXPECT_TRUE(Enthaelt(out, "Angriffspunkt der Erddruckkraft\xCE" "tz\xCE\\E\xCEr\xCEt= 3.26 m\n"));
}

// The middle section is only 0.0004 m thick, so its end ordinate 10.1 gets no row. Its neighbours
// then meet with 10 against 12, which counts as a jump and keeps both rows.
TEST_F(Herleitung, ThinSectionGivesNoRowAndNothingIsWrittenWithoutSections) {
  Verteilung v;
  v.Neu(0, 1, 0, 10);
  v.Neu(1, 1.0004, 10, 10.1);
  v.Neu(1.0004, 2, 12, 20);
  const auto zeilen = Tabellenzeilen(Bericht('a', v, HERLEITUNG_ORDINATEN));
  ASSERT_EQ(zeilen.size(), 4u);  // 0, 1 | 1.0004 (jump 10 -> 12), 2
  EXPECT_TRUE(Bericht('a', v, HERLEITUNG_ORDINATEN).size() > 0);
  // The pointer still refers to three sections; the count of 0 alone must suppress the output,
  // head and closing lines included.
  const std::string leer = capture([&](FILE *f) {
    Print_Erddruck_Herleitung(f, 'a', &profil, &vorgaben, 0, v.a.data(), 0, 0, nullptr, 0, 0, 0);
  });
  EXPECT_EQ(leer, "");
}

// The force is 0.5 * 2 * 10 = 10.00 in every case. Spacing and factor change the unit texts, but
// the printed value is not multiplied by them.
TEST_F(Herleitung, UnitTextsFollowClearSpacingAndFactor) {
  Verteilung v;
  v.Neu(0, 2, 0, 10);
  struct Fall {
    double lichter_abstand, faktor;
    const char *ordinate, *kraft;
  } faelle[] = {
      {-1.0, -1.0, "kN/m\xFD", "= 10.00 kN/m\n"},
      {0.5, -1.0, "kN/m ", "= 10.00 kN\n"},
      {-1.0, 1.5, "kN/m ", "= 10.00 kN\n"},
      {0.004, -1.0, "kN/m\xFD", "= 10.00 kN/m\n"},  // rounds to 0
  };
  // Both settings are assigned in each pass, so no case inherits a value from the one before.
  for (const Fall &f : faelle) {
    vorgaben.lichter_abstand = f.lichter_abstand;
    vorgaben.faktor = f.faktor;
    const std::string out = Bericht('a', v, HERLEITUNG_ORDINATEN);
    // The blank after "kN/m" in the expected text matters: without it the string would also match
    // the unit that carries a further character. The newline after "kN" in the force text does the
    // same job against "kN/m".
    EXPECT_TRUE(Enthaelt(out, std::string("\xCEr") + f.ordinate)) << f.lichter_abstand << " " << f.faktor;
    EXPECT_TRUE(Enthaelt(out, f.kraft)) << f.lichter_abstand << " " << f.faktor;
  }
}

// The soil-weight group: one limit column holding k_cal when no k_cal exceeds
// k_grenz; the at-rest column only when some does and all equal k_0; all
// three when some also differ from k_0.
TEST_F(Herleitung, SoilWeightCoefficientLayouts) {
  // The numbers describe the second section. Symbols in da must appear in the report, those in weg
  // must not.
  struct Fall {
    double k_cal_2, k_grenz_2, k_0_2;
    std::vector<std::string> da, weg;
  } faelle[] = {
      {0.3, 0.3, 0.5, {"K\xCE\\" "agh\xCEr"}, {"K\xCE\\" "0gh\xCEr", "K\xCE\\gh,cal\xCEr"}},
      {0.5, 0.3, 0.5, {"K\xCE\\" "0gh\xCEr"}, {"K\xCE\\" "agh\xCEr", "K\xCE\\gh,cal\xCEr"}},
      {0.4, 0.3, 0.5, {"K\xCE\\" "agh\xCEr", "K\xCE\\" "0gh\xCEr", "K\xCE\\gh,cal\xCEr"}, {}},
  };
  for (const Fall &f : faelle) {
    Verteilung v;
    Erddruck_Abschnitt *s = &v.Neu(0, 1, 0, 5);
    s->k_cal = s->k_0 = 0.5;  // the first section at rest
    s->k_grenz = 0.3;
    // For 0.3 and 0.4 the first section drops to its limit value 0.3, so the second one alone
    // decides the layout. For 0.5 both sections stay at k_cal = k_0 = 0.5, which is what the
    // layout with the at-rest column alone needs.
    if (f.k_cal_2 < 0.45) s->k_cal = s->k_grenz;
    // Slot 0 holds the formula of the limit coefficient and slot 1 that of the at-rest one; Zitat
    // puts the matching sources five slots higher.
    Zitat(*s, 0, kGleichung, kQuelle);
    Zitat(*s, 1, "Gl. (B.1)", kQuelle);
    s = &v.Neu(1, 2, 5, 10);
    s->k_cal = f.k_cal_2;
    s->k_grenz = f.k_grenz_2;
    s->k_0 = f.k_0_2;
    const std::string out = Bericht('a', v, HERLEITUNG_BODENGEWICHT);
    for (const std::string &t : f.da) EXPECT_TRUE(Enthaelt(out, "\xCEr" + t)) << f.k_cal_2 << " " << t;
    // The unwanted symbols are searched without the leading control bytes, which makes this check
    // stricter: they may not turn up in the legend either.
    for (const std::string &t : f.weg) EXPECT_FALSE(Enthaelt(out, t)) << f.k_cal_2 << " " << t;
  }
  // All three columns, with the at-rest citation and the ",cal" legend.
  Verteilung v;
  // One section is enough for three columns: 0.4 exceeds the limit 0.3 and also differs from k_0 =
  // 0.5.
  Erddruck_Abschnitt *s = &v.Neu(0, 2, 0, 8);
  s->k_cal = 0.4;
  s->k_grenz = 0.3;
  s->k_0 = 0.5;
  Zitat(*s, 0, kGleichung, kQuelle);
  Zitat(*s, 1, "Gl. (B.1)", kQuelle);
  EXPECT_GOLDEN("herleitung_beiwerte_drei.oli", Bericht('a', v, HERLEITUNG_BODENGEWICHT, 0x40000000));
}

// The vertical ordinate fits the angle: 50 * tan(20) = 18.2, negative for the passive side. The
// section stores delta as +20; the minus sign comes from the report when the kind is 'p'.
TEST_F(Herleitung, PassiveDeltaIsPrintedNegativeAndAtRestAngleNeedsAShare) {
  Verteilung v;
  Erddruck_Abschnitt &s = v.Neu(0, 2, 0, 50);
  s.delta = 20;
  s.delta_0 = 10;
  s.e_v_unten = -18.2;
  profil.aktivanteil = 1.0;
  std::string out = Bericht('p', v, HERLEITUNG_ORDINATEN, 0, 0x2 | 0x8);
  EXPECT_TRUE(Enthaelt(out, "\xBD\xCE\\p\xCEr"));
  EXPECT_TRUE(Enthaelt(out, "-20.00"));
  EXPECT_FALSE(Enthaelt(out, "\xBD\xCE\\0\xCEr"));  // no at-rest share
  // An active share below 1 leaves a share for earth pressure at rest, and the column for delta_0
  // appears.
  profil.aktivanteil = 0.5;
  out = Bericht('a', v, HERLEITUNG_ORDINATEN, 0, 0x2 | 0x8);
  EXPECT_TRUE(Enthaelt(out, "\xBD\xCE\\" "a\xCEr"));
  // The leading blank excludes "-20.00", so this proves the positive sign of the active case.
  EXPECT_TRUE(Enthaelt(out, " 20.00"));
  EXPECT_TRUE(Enthaelt(out, "\xBD\xCE\\0\xCEr"));
  // Without e_v neither angle is printed.
  out = Bericht('a', v, HERLEITUNG_ORDINATEN, 0x800000, 0x2 | 0x8);
  // Both angle symbols begin with this byte, so one search covers them. The angle bits 0x2 and 0x8
  // are still set here, yet the bit in the first flag word wins.
  EXPECT_FALSE(Enthaelt(out, "\xBD"));
  // The angle variant switches the delta and theta columns on.
  out = capture([&](FILE *f) {
    // Both flag words are 0, so the columns can only come from the last two arguments.
    Print_Erddruck_Herleitung_Winkel(f, 'a', &profil, &vorgaben, v.n(), v.a.data(), 0, 0, nullptr,
                                     HERLEITUNG_ORDINATEN, 0, 0, 1, 1);
  });
  EXPECT_TRUE(Enthaelt(out, "\xBD\xCE\\" "a\xCEr"));
  EXPECT_TRUE(Enthaelt(out, "\xA9\xCE\\" "a\xCEr"));
}

TEST_F(Herleitung, MinimumPressureRowsAreMarkedAndExplained) {
  Verteilung v;
  Bodengewicht(v);
  // Index 2 is the sand section below the jump; the two sections above it stay unmarked.
  v.a[2].mindesterddruck = 1;
  v.a[2].k_min = 0.2;
  const std::string out = Bericht('a', v, HERLEITUNG_BODENGEWICHT, 0x80000000u);
  EXPECT_GOLDEN("herleitung_mindest.oli", out);
  EXPECT_TRUE(Enthaelt(out, "Mindesterddruck ma\xE1gebend"));
  EXPECT_TRUE(Enthaelt(out, "Abschn. 6.2.5"));
  // The marker's explanation belongs to this one table. An entry left behind would still be
  // counted when the next report starts.
  EXPECT_EQ(Oli_Abbreviation_Count(), 0);  // freed after the table
}

TEST_F(Herleitung, WaterPressurePrintsDepthWaterColumnAndWaterForce) {
  Verteilung v;
  // The earth-pressure ordinates are both 0, so the 20.00 kN/m checked below can only stem from
  // the water ordinates.
  Erddruck_Abschnitt &s = v.Neu(1, 3, 0, 0);
  s.e_w_oben = 0;
  s.e_w_unten = 20;
  const std::string out = Bericht('a', v, HERLEITUNG_WASSER, 0, 0, 1.0);
  EXPECT_GOLDEN("herleitung_wasser.oli", out);
  // 0.5 * 2 * 20 at 2/3 of the height below 1 m, printed against z_bezug 1 m
  EXPECT_TRUE(Enthaelt(out, "Horizontale Wasserdruckkraft\xCE" "tE\xCE\\h\xCEr\xCEt= 20.00 kN/m\n"));
  EXPECT_TRUE(Enthaelt(out, "Angriffspunkt der Wasserdruckkraft\xCE" "tz\xCE\\E\xCEr\xCEt= 1.33 m\n"));
}

TEST_F(Herleitung, PrefixedSymbolsAndLegendAfterTheTable) {
  Verteilung v;
  v.Neu(0, 2, 5, 5);
  std::string out = Bericht('a', v, HERLEITUNG_ORDINATEN_PRAEFIX, 0x40000000, 0x1);
  EXPECT_GOLDEN("herleitung_praefix_legende_danach.oli", out);
  // Compares offsets in the output: the table has to start before the legend text does. Bit 0x1 of
  // the second flag word asks for this order.
  EXPECT_LT(out.find("#SHOWTABLE"), out.find("horiz. und vertikale Erddruckordinate"));
  // Without closing lines the report ends after the legend.
  out = Bericht('a', v, HERLEITUNG_ORDINATEN_PRAEFIX, 0x40000000 | 0x20000000, 0x1);
  // The searched word occurs in the force lines; the legend speaks of "Erddruckordinate" and does
  // not match it.
  EXPECT_FALSE(Enthaelt(out, "Erddruckkraft"));
  // The literal is split because "e" is a hex digit and would otherwise be read as part of the
  // escape \xA3.
  EXPECT_TRUE(Enthaelt(out, "\xA3" "e\xCE\\" "ares\xCEr"));
}

// The horizontal ordinate 3.3 is k_q_cal * sigma = 0.33 * 10. In both coefficient groups the
// calculated value equals the limit, so the active symbols are expected although the at-rest
// values differ.
TEST_F(Herleitung, SurchargeWithHorizontalLoad) {
  Verteilung v;
  Erddruck_Abschnitt *s = &v.Neu(0, 2, 3.3, 3.3);
  s->sigma_oben = s->sigma_unten = s->sigma_b_oben = s->sigma_b_unten = 10;
  s->h_oben = s->h_unten = 2;
  s->k_q_cal = s->k_q_grenz = 0.33;
  s->k_q_0 = 0.5;
  s->k_hl_cal = s->k_hl_grenz = 0.7;
  s->k_hl_0 = 0.8;
  // Slots 0 and 2 take the formulas of the two coefficient groups; their sources land in slots 5
  // and 7.
  Zitat(*s, 0, "Gl. (Q.1)", kQuelle);
  Zitat(*s, 2, "Gl. (H.1)", kQuelle);
  const std::string out = Bericht('a', v, HERLEITUNG_AUFLAST, 0x40000000);
  EXPECT_GOLDEN("herleitung_auflast.oli", out);
  EXPECT_TRUE(Enthaelt(out, "\xCErp(z)"));
  EXPECT_TRUE(Enthaelt(out, "\xCErh(z)"));
  EXPECT_TRUE(Enthaelt(out, "K\xCE\\" "aph\xCEr"));
  EXPECT_TRUE(Enthaelt(out, "K\xCE\\" "aHh\xCEr"));
}

// All cases print the same section, so any difference in columns comes from the kind and not from
// the data.
TEST_F(Herleitung, KindsChooseTheirColumns) {
  Verteilung v;
  Erddruck_Abschnitt &s = v.Neu(0, 2, 1, 2);
  s.l_g_oben = 1.5;
  s.l_c_unten = 2.5;
  struct Fall {
    int typ;
    std::vector<std::string> da, weg;
  } faelle[] = {
      {HERLEITUNG_ORDINATEN, {"e\xCE\\" "ah\xCEr", "e\xCE\\" "ares\xCEr"}, {"\xB2(", "l\xCE\\g"}},
      {8, {"e\xCE\\" "ah\xCEr"}, {"\xB2("}},
      {HERLEITUNG_ERSATZBREITEN, {"l\xCE\\g\xCEr", "l\xCE\\" "c\xCEr", "\xB2("}, {"l\xCE\\p"}},
      {HERLEITUNG_AUFLAST_BREITEN, {"l\xCE\\g\xCEr", "p(z)"}, {"l\xCE\\" "c\xCEr", "h(z)"}},
      {HERLEITUNG_WASSER, {"e\xCE\\" "aw\xCEr"}, {"e\xCE\\" "ah"}},
  };
  for (const Fall &f : faelle) {
    const std::string out = Bericht('a', v, f.typ);
    for (const std::string &t : f.da) EXPECT_TRUE(Enthaelt(out, t)) << f.typ << " " << t;
    // Some of these texts stop before the closing control bytes on purpose: "ah" without them also
    // rules out every longer index that begins the same way.
    for (const std::string &t : f.weg) EXPECT_FALSE(Enthaelt(out, t)) << f.typ << " " << t;
  }
}

// One golden list per remaining kind: at rest (with the at-rest angle under
// an active share below 1), plain ordinates, equivalent widths, surcharge
// with widths, and kind 8.
TEST_F(Herleitung, GoldenListPerKind) {
  Verteilung v;
  Bodengewicht(v);
  // Changes the fixture's sections in place. The at-rest angle and the widths get values here
  // because Bodengewicht does not set them.
  for (auto &s : v.a) {
    s.delta_0 = 12.5;
    s.l_g_oben = 1.25;
    s.l_g_unten = 1.5;
    s.l_c_oben = 0.75;
    s.l_c_unten = 1.0;
  }
  profil.aktivanteil = 0.5;
  const struct {
    int typ;
    const char *datei;
  } faelle[] = {
      {HERLEITUNG_RUHEDRUCK, "herleitung_typ1.oli"},
      {HERLEITUNG_ORDINATEN, "herleitung_typ4.oli"},
      {HERLEITUNG_ERSATZBREITEN, "herleitung_typ5.oli"},
      {HERLEITUNG_AUFLAST_BREITEN, "herleitung_typ6.oli"},
      {8, "herleitung_typ8.oli"},
  };
  for (const auto &f : faelle) {
    // SetUp runs once per test, not once per pass. Clearing the legend state here keeps each
    // golden list independent of the kinds printed before it.
    Oli_Legend_Reset_State();
    EXPECT_GOLDEN(f.datei, Bericht('0', v, f.typ, 0x40000000));
  }
}

// Every column switched on: more than twenty, each with its descriptor.
TEST_F(Herleitung, AllFlagsOnPrintEveryColumn) {
  Verteilung v;
  Erddruck_Abschnitt *s = &v.Neu(0, 2, 1, 2);
  // The two stress pairs differ by 1 (0 and 36 against 1 and 37), so mixed-up columns would show
  // in the golden list.
  s->sigma_oben = 0;
  s->sigma_unten = 36;
  s->sigma_b_oben = 1;
  s->sigma_b_unten = 37;
  s->h_oben = 1;
  s->c_cal = 4;
  s->k_c = 1.1;
  s->k_min = 0.1;
  // In each of the three groups 0.4 exceeds the limit 0.3 and differs from the at-rest 0.5, which
  // calls for the full set of columns.
  s->k_cal = 0.4, s->k_grenz = 0.3, s->k_0 = 0.5;
  s->k_q_cal = 0.4, s->k_q_grenz = 0.3, s->k_q_0 = 0.5;
  s->k_hl_cal = 0.4, s->k_hl_grenz = 0.3, s->k_hl_0 = 0.5;
  s->e_w_unten = 3;
  profil.aktivanteil = 0.5;
  // Extra values come in pairs, top then bottom of a section; one section needs two.
  double extra_werte[2] = {7.25, 8.5};
  Oli_Column extra[2];
  // Zeroing the descriptors also terminates their character fields, so any text not set below
  // reads as empty.
  std::memset(extra, 0, sizeof extra);
  std::strcpy(extra[0].symbol, "x");
  std::strcpy(extra[0].kind, "cm");
  extra[0].width = 6;
  extra[0].decimals = 1;
  extra[0].values = extra_werte;
  extra[0].factor = 1.0;
  std::strcpy(extra[1].kind, "TXT");  // a text column is not copied
  // 0x55555555 sets every second bit from bit 0 up to bit 30, and so includes the 0x40000000 used
  // for the other golden lists.
  const std::string out = Bericht('a', v, HERLEITUNG_AUFLAST, 0x55555555u, 0x2 | 0x8 | 0x20, 0, 2, extra);
  EXPECT_GOLDEN("herleitung_alle_spalten.oli", out);
  const auto zeilen = Tabellenzeilen(out);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_TRUE(Enthaelt(zeilen[0], "   1 "));
  // With one decimal the second extra value appears as 8.5 in the bottom row.
  EXPECT_TRUE(Enthaelt(zeilen[1], "8.5"));
}

// The pressure continues at 1 m with 10 on both sides and would merge on its own. The extra column
// holds 2 above and 3 below that depth, so both rows must stay or one value would be lost.
TEST_F(Herleitung, DifferingExtraValuesKeepBothRows) {
  Verteilung v;
  v.Neu(0, 1, 0, 10);
  v.Neu(1, 2, 10, 20);
  double werte[4] = {1, 2, 3, 4};
  Oli_Column extra;
  std::memset(&extra, 0, sizeof extra);
  std::strcpy(extra.kind, "m");
  extra.width = 5;
  extra.decimals = 2;
  extra.values = werte;
  extra.factor = 1.0;
  EXPECT_EQ(Tabellenzeilen(Bericht('a', v, HERLEITUNG_ORDINATEN, 0, 0, 0, 1, &extra)).size(), 4u);
  // The descriptor points to this array, so the change takes effect without rebuilding it. Now 2
  // meets 2 and the rows at 1 m merge: 0, 1 and 2 m.
  werte[2] = 2;
  EXPECT_EQ(Tabellenzeilen(Bericht('a', v, HERLEITUNG_ORDINATEN, 0, 0, 0, 1, &extra)).size(), 3u);
}

TEST_F(Herleitung, DepthsAndPointOfActionShareTheReferenceDepth) {
  Verteilung v;
  v.Neu(2, 5, 0, 30);
  const std::string out = Bericht('a', v, HERLEITUNG_ORDINATEN, 0, 0, 2.0);
  const auto zeilen = Tabellenzeilen(out);
  ASSERT_EQ(zeilen.size(), 2u);
  // Printed depths are the section's 2 m and 5 m less the reference of 2 m. The blanks around the
  // number keep it from matching inside a longer one.
  EXPECT_TRUE(Enthaelt(zeilen[0], " 0.00 "));
  EXPECT_TRUE(Enthaelt(zeilen[1], " 3.00 "));
  EXPECT_TRUE(Enthaelt(out, "z\xCE\\E\xCEr\xCEt= 2.00 m\n"));  // 2/3 of 3 m below the reference
}

// ---- result records ----------------------------------------------------------

TEST(ErddruckErgebnis, InitCopyFreeWithCitationTexts) {
  // The record is left uninitialized, so all values checked below must come from Init.
  Erddruck_Ergebnis a;
  Init_Erddruck_Ergebnis(&a, 2, 0);
  EXPECT_EQ(a.sichtbar, 1);
  EXPECT_EQ(a.ordinate, 0);
  EXPECT_EQ(a.muster_aussen, -1);
  EXPECT_EQ(a.farbe_neg_innen, -1);
  EXPECT_EQ(a.leerwert, -1e100);
  EXPECT_EQ(a.faktor_links, 1.0);
  EXPECT_EQ(a.dezimalen_rechts, 1);
  EXPECT_EQ(a.anzahl_links, 2);
  EXPECT_EQ(a.anzahl_rechts, 0);
  // A count of 0 leaves the array null instead of allocating an empty one.
  EXPECT_EQ(a.abschnitte_rechts, nullptr);
  EXPECT_EQ(a.abschnitte_links[1].k_min, -1.0);
  // The text must come from Dup_String, because the record owns it and Free_Erddruck_Ergebnis
  // releases it.
  a.abschnitte_links[1].quellen[3] = Dup_String("Gl. (7)");
  a.abschnitte_links[1].e_h_unten = 12.5;
  std::strcpy(a.symbol_links, "e");
  std::strcpy(a.index_links, "ph");
  a.vorzeichen = 2;

  Erddruck_Ergebnis b;
  // The target starts with three sections on the right, which the copy has to discard to match the
  // source's 2 and 0.
  Init_Erddruck_Ergebnis(&b, 0, 3);
  Copy_Erddruck_Ergebnis(&b, &a);
  EXPECT_EQ(b.anzahl_links, 2);
  EXPECT_EQ(b.anzahl_rechts, 0);
  EXPECT_EQ(b.abschnitte_rechts, nullptr);
  EXPECT_EQ(b.vorzeichen, 2);
  EXPECT_STREQ(b.index_links, "ph");
  EXPECT_EQ(b.abschnitte_links[1].e_h_unten, 12.5);
  ASSERT_NE(b.abschnitte_links[1].quellen[3], nullptr);
  EXPECT_NE(b.abschnitte_links[1].quellen[3], a.abschnitte_links[1].quellen[3]);  // duplicated
  EXPECT_STREQ(b.abschnitte_links[1].quellen[3], "Gl. (7)");

  // The source goes first: b's text is read again afterwards and must not depend on memory that a
  // owned.
  Free_Erddruck_Ergebnis(&a);
  EXPECT_EQ(a.anzahl_links, 0);
  EXPECT_EQ(a.abschnitte_links, nullptr);
  EXPECT_STREQ(b.abschnitte_links[1].quellen[3], "Gl. (7)");
  Free_Erddruck_Ergebnis(&b);
  // A released record may be initialized again. Freeing it with the negative count must also work,
  // as no array exists.
  Init_Erddruck_Ergebnis(&a, -3, 0);
  EXPECT_EQ(a.anzahl_links, -3);  // stored as given, no array
  EXPECT_EQ(a.abschnitte_links, nullptr);
  Free_Erddruck_Ergebnis(&a);
}

TEST(ErddruckErgebnis, LegendOfSeveralRecords) {
  // This test does not use the fixture, so it clears the shared writer and legend state itself,
  // and the legend state again at the end.
  Oli_Reset_Writer_State();
  Oli_Legend_Reset_State();
  Erddruck_Ergebnis r[3];
  for (auto &e : r) Init_Erddruck_Ergebnis(&e, 0, 0);
  std::strcpy(r[0].symbol_rechts, "e");
  // The doubled percent sign comes out as a single one in the list, as in a printf format.
  std::strcpy(r[0].index_rechts, "agh,60%%");
  std::strcpy(r[0].text_rechts, "horiz. Erddruck (Anteil aktiver Erddruck)");
  std::strcpy(r[1].symbol_rechts, "e");
  std::strcpy(r[1].index_rechts, "0gh");
  std::strcpy(r[1].text_rechts, "unsichtbar");
  r[1].sichtbar = 0;
  std::strcpy(r[2].symbol_rechts, "\xA3" "e");
  std::strcpy(r[2].index_rechts, "vh");
  std::strcpy(r[2].text_rechts, "horiz. Erddruckerh\x94hung infolge Verdichtung");
  std::strcpy(r[2].symbol_links, "e");
  std::strcpy(r[2].index_links, "ph");
  // The second argument picks the side: 1 prints the right-hand symbols, 0 the left-hand ones.
  const std::string out = capture([&](FILE *f) { Print_Erddruck_Legende(f, 1, 3, r); });
  EXPECT_GOLDEN("erddruck_legende.oli", out);
  // Records 0 and 2 are counted; record 1 is invisible and adds no entry.
  EXPECT_EQ(Oli_Legend_Count(), 2);
  EXPECT_TRUE(Enthaelt(out, "e\xCE\\" "agh,60%\xCEr"));
  EXPECT_FALSE(Enthaelt(out, "unsichtbar"));
  EXPECT_FALSE(Enthaelt(out, "ph"));
  const std::string links = capture([&](FILE *f) { Print_Erddruck_Legende(f, 0, 3, r); });
  EXPECT_EQ(Oli_Legend_Count(), 2);  // the first record's empty left side is an entry of its own
  EXPECT_TRUE(Enthaelt(links, "e\xCE\\ph\xCEr"));
  for (auto &e : r) Free_Erddruck_Ergebnis(&e);
  Oli_Legend_Reset_State();
}

}  // namespace
