// The verdict record of the slope-failure check: the smallest ratio against
// 1.0 at two decimals, its line as a safety or a utilisation, the governing
// row and the note of a failure, each worked out from the rule by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/lists/oli_notes.h"
#include "stelvo/wall/boesch_daten.h"
#include "stelvo/wall/gleitkreis_urteil.h"

namespace {

constexpr double KEIN = 1e100;
// The verdict lines' fixed parts: the arrow after a bold switch.
const std::string PFEIL = "  \316b\210 ";
const std::string SICHER = "(\301\316\\vorh\316r/\301\316\\erf\316r)\316\\min\316r = ";
const std::string AUSNUTZUNG = "\306\316\\max\316r = ";

TEST(Gleitkreis_Urteil, VerdictOfTheSmallestRatio) {
  struct Fall {
    int ergebnisart;
    std::vector<double> verhaeltnis;
    double kleinstes;
    bool erfuellt;
    int massgebend;
    std::string zeile, notiz;
  } faelle[] = {
      // Safety: 0.95 fails, bold, with the note; its row governs.
      {0, {0.95, 1.15, KEIN}, 0.95, false, 0,
       SICHER + "\316b0.95 < 1.0" + PFEIL + "Keine ausreichende Sicherheit gegen Böschungsbruch",
       "Keine ausreichende Sicherheit gegen Böschungsbruch vorhanden."},
      // Safety: the smaller of two passing rows governs.
      {0, {2.0, 1.5}, 1.5, true, 1, SICHER + "1.50 > 1.0" + PFEIL + "Sicherheit gegen Böschungsbruch ausreichend",
       ""},
      // No circle in any row: infinity, passing, no governing row.
      {0, {KEIN, KEIN}, KEIN, true, -1,
       SICHER + " \354  > 1.0" + PFEIL + "Sicherheit gegen Böschungsbruch ausreichend", ""},
      // Utilisation: 1/1.0 = 1.000 passes with "=".
      {1, {1.0, 1.0}, 1.0, true, 0,
       AUSNUTZUNG + "1.000 = 1.0" + PFEIL + "Maximale Ausnutzung der Böschungsstabilität eingehalten", ""},
      // Utilisation: ratio 0.996 is 1.00 at two decimals and passes; 1/0.996 = 1.004.
      {1, {1.5, 0.996}, 0.996, true, 1,
       AUSNUTZUNG + "1.004 = 1.0" + PFEIL + "Maximale Ausnutzung der Böschungsstabilität eingehalten", ""},
      // Utilisation: ratio 0.99 fails; 1/0.99 = 1.0101.
      {1, {0.99}, 0.99, false, 0,
       AUSNUTZUNG + "\316b1.010 > 1.0" + PFEIL + "Maximale Ausnutzung der Böschungsstabilität überschritten",
       "Keine ausreichende Böschungsstabilität vorhanden."},
  };
  WSM_Gleitkreis_Lauf lauf;
  Init_Gleitkreis_Lauf(&lauf);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    lauf.ergebnisart = f.ergebnisart;
    const Gleitkreis_Urteil u =
        Beurteile_Gleitkreise(&lauf, static_cast<int>(f.verhaeltnis.size()), f.verhaeltnis.data());
    EXPECT_TRUE(u.gefuehrt);
    EXPECT_EQ(u.erfuellt, f.erfuellt);
    EXPECT_EQ(u.massgebend, f.massgebend);
    EXPECT_EQ(u.kleinstes, f.kleinstes);
    EXPECT_EQ(u.zeile, f.zeile);
    EXPECT_EQ(u.notiz, f.notiz);
  }
  Free_Gleitkreis_Lauf_Listen(&lauf);
}

// Filing puts only the note of a failed or impossible check into the list.
TEST(Gleitkreis_Urteil, FilingTakesTheNoteOnly) {
  constexpr int NOTIZEN = 4;
  Oli_Notes_Open(NOTIZEN);
  WSM_Gleitkreis_Lauf lauf;
  Init_Gleitkreis_Lauf(&lauf);
  const double gut[] = {1.2};
  Nachweis_Urteil_Ablegen(Beurteile_Gleitkreise(&lauf, 1, gut), NOTIZEN);
  EXPECT_EQ(Oli_Notes_Count(NOTIZEN), 0);
  const Gleitkreis_Urteil ohne = Gleitkreis_Ohne_Nachweis("kein Kreis", "nicht geführt.");
  EXPECT_FALSE(ohne.gefuehrt);
  EXPECT_FALSE(ohne.erfuellt);
  EXPECT_EQ(ohne.massgebend, -1);
  Nachweis_Urteil_Ablegen(ohne, NOTIZEN);
  ASSERT_EQ(Oli_Notes_Count(NOTIZEN), 1);
  EXPECT_STREQ(Oli_Notes_Line(NOTIZEN, 0), "nicht geführt.");
  Free_Gleitkreis_Lauf_Listen(&lauf);
}

}  // namespace
