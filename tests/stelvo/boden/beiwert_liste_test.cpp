// List sections of the DIN 1054 safety factors: the one-sentence forms, the
// tables with their bold deviating cells (golden files), the largest
// resistance table with its GEO-3 heading on two lines, the 2005 and 1976 sections,
// and one literature number per citation text across sections.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/boden/beiwert_tabelle.h"
#include "stelvo/boden/globale_sicherheiten.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/boden/tsb2005.h"
#include "stelvo/boden/tsb_liste.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/zelkextr/design_situations.h"
#include "support/golden.h"

namespace {

using zktest::capture;
#define EXPECT_GOLDEN(name, actual) EXPECT_GOLDEN_IN("boden", name, actual)

const char* const kDin2010 =
    "DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Ergänzende Regeln zu DIN EN 1997-1, "
    "Dezember 2010";

class Liste : public ::testing::Test {
 protected:
  void SetUp() override {
    Oli_Reset_Writer_State();
    Oli_Literature_Reset();
    Init_Teilsicherheitsbeiwerte(&satz, 1, 1, TSB_MASKE_PROJEKT);
  }
  void TearDown() override {
    Oli_Reset_Writer_State();
    Oli_Literature_Reset();
  }
  Teilsicherheitsbeiwerte_Satz satz{};
};

// The paragraph text of a one-sentence section, as the writer puts it.
bool Enthaelt(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

TEST_F(Liste, DefaultsGiveOneSentenceLongWithoutHeadingShortWithIt) {
  Oli_Literature_Add("eine andere Quelle");  // the citation gets number 2
  const std::string lang = capture([&](FILE* s) { Print_Teilsicherheitsbeiwerte(s, -1, &satz); });
  EXPECT_GOLDEN("tsb_einwirkung_satz_lang.oli", lang);
  EXPECT_TRUE(Enthaelt(lang, "Teilsicherheitsbeiwerte auf der Einwirkungsseite entsprechen [2] Tabelle A 2.1"));
  EXPECT_FALSE(Enthaelt(lang, "BS-P"));

  const std::string kurz = capture([&](FILE* s) { Print_Teilsicherheitsbeiwerte(s, 2, &satz); });
  EXPECT_GOLDEN("tsb_einwirkung_satz_kurz.oli", kurz);
  EXPECT_TRUE(Enthaelt(kurz, "Entsprechend [2] Tabelle A 2.1"));

  const std::string widerstand =
      capture([&](FILE* s) { Print_Teilsicherheitsbeiwerte_Widerstand(s, -1, &satz); });
  EXPECT_TRUE(
      Enthaelt(widerstand, "Teilsicherheitsbeiwerte auf der Widerstandsseite entsprechen [2] Tabellen A 2.2 und A 2.3"));
  EXPECT_EQ(Oli_Literature_Count(), 2);
  EXPECT_STREQ(Oli_Literature_Source(2), kDin2010);
}

TEST_F(Liste, SmallChangesAndPileRowsUnderTheProjectMaskKeepTheSentence) {
  satz.Gamma_Einwirkung[4 * 3 + BS_T] = 1.204;
  satz.Gamma_Widerstand[4 * 7 + BS_P] = 2.0;  // piles are left out under 1567
  const std::string a = capture([&](FILE* s) { Print_Teilsicherheitsbeiwerte(s, -1, &satz); });
  const std::string w = capture([&](FILE* s) { Print_Teilsicherheitsbeiwerte_Widerstand(s, -1, &satz); });
  EXPECT_FALSE(Enthaelt(a, "fettgedruckten"));
  EXPECT_FALSE(Enthaelt(w, "fettgedruckten"));
}

TEST_F(Liste, ActionTableWithOneDeviatingCellInBold) {
  satz.Gamma_Einwirkung[4 * 3 + BS_T] = 1.25;
  satz.Gamma_G_SLS = 1.2345;  // shown in its text, never bold
  const std::string out = capture([&](FILE* s) { Print_Teilsicherheitsbeiwerte(s, -1, &satz); });
  EXPECT_GOLDEN("tsb_einwirkung_tabelle.oli", out);
  EXPECT_TRUE(Enthaelt(out, "Die fettgedruckten Werte entsprechen nicht [1] Tabelle A 2.1"));
}

TEST_F(Liste, LargestResistanceTableHoldsEveryRowAndBreaksTheGeo3Heading) {
  satz.Anzeige_Maske = TSB_EQU | TSB_GEO_2 | TSB_GEO_3 | TSB_SLS;  // piles shown
  satz.Gamma_Widerstand[4 * 14 + BS_E] = 1.3;
  const std::string out = capture([&](FILE* s) { Print_Teilsicherheitsbeiwerte_Widerstand(s, 3, &satz); });
  EXPECT_GOLDEN("tsb_widerstand_tabelle.oli", out);
  EXPECT_TRUE(Enthaelt(out, "Flexible Bewehrungselemente"));
  // All 29 rows: the last pull-out row of GEO-3 is the last table row.
  EXPECT_GT(out.rfind("Flexible Bewehrungselemente"), out.rfind("GEO-3"));
  EXPECT_TRUE(Enthaelt(out, "\316b\316_Verlustes der Gesamtstandsicherheit\316r"));
}

TEST(Beiwert_Zelltext, CutTextsEndInsideTheirCellWithTheStyleClosed) {
  const std::string geo3 =
      "\316b\316_GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstandsicherheit\316r";
  ASSERT_EQ(geo3.size(), 81u);
  const std::string cut = Beiwert_Zelltext(geo3, 71);
  EXPECT_EQ(cut, "\316b\316_GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstan\316r");
  EXPECT_EQ(cut.size(), 70u);
  // An escape pair is never split; plain texts are cut without a style code.
  EXPECT_EQ(Beiwert_Zelltext("abc\316bdef", 6), "abc\316r");
  EXPECT_EQ(Beiwert_Zelltext("abcdefgh", 6), "abcde");
  EXPECT_EQ(Beiwert_Zelltext("abcde", 6), "abcde");
}

TEST_F(Liste, NullListRegistersTheCitationOnly) {
  Print_Teilsicherheitsbeiwerte_2021(nullptr, -1, &satz);  // 2010 defaults deviate from 2021 in BS-E
  EXPECT_EQ(Oli_Literature_Count(), 1);
  EXPECT_EQ(std::string(Oli_Literature_Source(1)).substr(101), "April 2021");
}

TEST_F(Liste, Sections2005And1976) {
  Teilsicherheitsbeiwerte_2005_Satz s5{};
  Init_Teilsicherheitsbeiwerte_2005(&s5, 1, 1, TSB_GZ_1A | TSB_GZ_1B | TSB_GZ_1C | TSB_GZ_2);
  Globale_Sicherheiten_Satz g{};
  Init_Globale_Sicherheiten(&g);
  // Defaults: one line each for 2005, nothing for 1976.
  std::string out = capture([&](FILE* s) {
    Print_Teilsicherheitsbeiwerte_2005(s, 2, &s5);
    Print_Teilsicherheitsbeiwerte_Widerstand_2005(s, 2, &s5);
    EXPECT_EQ(Print_Globale_Sicherheiten(s, 2, &g), 1);
  });
  EXPECT_TRUE(Enthaelt(out, "Entsprechend [1] Tab.2, inklusive der Berichtigungen 1 bis 4."));
  EXPECT_TRUE(Enthaelt(out, "Entsprechend [1] Tab.3."));
  EXPECT_FALSE(Enthaelt(out, "Erforderlich"));

  s5.Gamma_Einwirkung[3 * 4 + 1] = 1.5;   // H in LF 2
  s5.Gamma_Widerstand[3 * 7 + 2] = 1.2;   // tan phi' in LF 3
  g.Eta[3 * 3 + 0] = 1.6;                 // sliding in LF 1
  g.Eta[3 * 0 + 1] = 1.504;               // within the tolerance: not bold
  out = capture([&](FILE* s) {
    Print_Teilsicherheitsbeiwerte_2005(s, 2, &s5);
    Print_Teilsicherheitsbeiwerte_Widerstand_2005(s, 2, &s5);
    EXPECT_EQ(Print_Globale_Sicherheiten(s, 2, &g), 0);
  });
  EXPECT_GOLDEN("tsb_2005_1976.oli", out);
  EXPECT_EQ(Oli_Literature_Count(), 2);
}

TEST_F(Liste, SameCitationKeepsItsNumberAcrossSections) {
  Teilsicherheitsbeiwerte_2005_Satz s5{};
  Init_Teilsicherheitsbeiwerte_2005(&s5, 1, 1, 0);
  Print_Teilsicherheitsbeiwerte(nullptr, -1, &satz);
  Print_Teilsicherheitsbeiwerte_2005(nullptr, 1, &s5);
  Print_Teilsicherheitsbeiwerte_2021(nullptr, -1, &satz);
  const std::string out = capture([&](FILE* s) { Print_Teilsicherheitsbeiwerte_Widerstand(s, -1, &satz); });
  EXPECT_TRUE(Enthaelt(out, "[1] Tabellen A 2.2 und A 2.3"));
  EXPECT_EQ(Oli_Literature_Count(), 3);
  EXPECT_STREQ(Oli_Literature_Source(1), kDin2010);
}

// Long row texts go on in rows of their own, broken at blanks; a styled text
// closes its style on each line and opens its leading style again.
TEST(Beiwert_Umbruch, BreaksAtBlanksAndCarriesTheLeadingStyle) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Beiwert_Umbruch("kurz genug", 10), V{"kurz genug"});
  EXPECT_EQ(Beiwert_Umbruch("eins zwei drei", 9), (V{"eins zwei", "drei"}));
  EXPECT_EQ(Beiwert_Umbruch("eins zwei drei vier", 4), (V{"eins", "zwei", "drei", "vier"}));
  // Escape pairs take no room: "\316\\G" is an index, not two characters.
  EXPECT_EQ(Beiwert_Umbruch("\300\316\\G\316r = 1.000 f\201r", 10), (V{"\300\316\\G\316r = 1.000", "f\201r"}));
  EXPECT_EQ(Beiwert_Umbruch("\316b\316_GZ 1C: Verlust der Gesamtstandsicherheit\316r", 20),
            (V{"\316b\316_GZ 1C: Verlust der\316r", "\316b\316_Gesamtstandsicherheit\316r"}));
  // A word longer than the line stays whole.
  EXPECT_EQ(Beiwert_Umbruch("Gesamtstandsicherheit", 8), V{"Gesamtstandsicherheit"});
}

}  // namespace
