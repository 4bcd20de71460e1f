// The engine's error file explained from ERRORS.TXT: parameter words, free
// text, unknown numbers, the "#RD" marker, a missing ERRORS.TXT, hostile
// lines.
#include "stelvo/frame/engine_fehler.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "stelvo/core/prefix.h"
#include "stelvo/core/screen_hooks.h"
#include "projekt_ordner.h"
#include "support/golden.h"

namespace {

using zktest::write_file;

// The lines of the message boxes shown.
std::vector<std::string> g_boxen;
void Box_Merken(const char*, const char* const* zeilen, int anzahl, int) {
  for (int i = 0; i < anzahl; ++i) g_boxen.push_back(zeilen[i]);
}

// Explanations in an order where a prefix match would take "#12" for "#1".
const char* const kErklaerungen =
    "Erklärungen der Meldungen\n"
    "#12\n"
    "Stab @1 hat Länge @2 und @3.\n"
    "zweite Zeile @x Ende@\n"
    "#7\n"
    "Zwei Worte: @1/@2\n"
    "#1 Meldung eins\n"
    "Nummer eins: @1\n"
    "#\n";

class EngineFehler : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir((dir_ + "/prog").c_str(), 0755);
    ordner_.Programmpfad(dir_ + "/prog");
    ordner_.Prefix();
    write_file(dir_ + "/prog/ERRORS.TXT", kErklaerungen);
  }
  std::string Fehlerdatei() const { return dir_ + "/WAND1.ERF"; }
  std::string Erklaert(const std::string& erf) {
    write_file(Fehlerdatei(), erf);
    Show_Engine_Errors();
    EXPECT_FALSE(rt::file_exists((dir_ + "/WAND1.ER#").c_str()));
    return zktest::read_file(Fehlerdatei());
  }
  zktest::Projekt_Ordner ordner_;
  const std::string& dir_ = ordner_.dir;
};

}  // namespace

TEST_F(EngineFehler, ExplainsMessagesAndCopiesFreeText) {
  const std::string erf =
      "Kopfzeile\n"
      "#NO 12 Stab7 3.5\n"
      "#TX\n"
      "Freier Text\n"
      "  zweite Zeile\n"
      "#NO 7 A B\n"
      "#NO 99 x y\n"
      "#NO\n"
      "#NO 1 P\n"
      "Schluss ohne Kennung\n";
  const std::string erwartet =
      "#RD\n"
      "Stab Stab7 hat Länge 3.5 und .\n"  // the third word is not given
      "zweite Zeile  Ende\n"                 // "@x" dropped, "@" before the line end too
      "Freier Text\n"
      "  zweite Zeile\n"
      "Zwei Worte: A/B\n"
      "#NO 99 x y   (nicht näher beschrieben)\n"
      "#NO   (nicht näher beschrieben)\n"
      "Nummer eins: P\n";
  const std::string erste = Erklaert(erf);
  EXPECT_EQ(zktest::visible(erste), zktest::visible(erwartet));
  // Explained once: a second call leaves it as it is.
  Show_Engine_Errors();
  EXPECT_EQ(zktest::read_file(Fehlerdatei()), erste);
}

TEST_F(EngineFehler, FileWithoutMessagesKeepsOnlyTheMarker) {
  EXPECT_EQ(Erklaert("irgendwas\n#XY 3\n\n"), "#RD\n");
  EXPECT_EQ(Erklaert("#TX\n"), "#RD\n");
}

TEST_F(EngineFehler, MissingExplanationsAreReportedAndTheFileStays) {
  ::unlink((dir_ + "/prog/ERRORS.TXT").c_str());
  const Core_Screen_Hooks vorher = Core_Screens();
  Core_Screen_Hooks merken = {};
  merken.message_box = Box_Merken;
  Set_Core_Screen_Hooks(merken);
  g_boxen.clear();
  EXPECT_EQ(Erklaert("#NO 12 a\n"), "#NO 12 a\n");
  Set_Core_Screen_Hooks(vorher);
  const std::vector<std::string> erwartet = {"Installationsfehler!", "ERRORS.TXT kann nicht", "geöffnet werden!"};
  EXPECT_EQ(g_boxen, erwartet);
}

TEST_F(EngineFehler, HostileLinesAreCutToTheirPieces) {
  // A word longer than a piece is cut at the piece's end; the rest of the
  // line is no new line; many words are more than the nine read.
  std::string lang(300, 'W');
  std::string viele;
  for (int i = 0; i < 60; ++i) viele += " w" + std::to_string(i);
  const std::string erf = "#NO 12 " + lang + "\n#NO 7" + viele + "\n#TX\n" + std::string(5000, 'T') + "\n";
  const std::string text = Erklaert(erf);
  EXPECT_NE(text.find("Stab " + std::string(191, 'W') + " hat Länge  und .\n"), std::string::npos);
  EXPECT_NE(text.find("Zwei Worte: w0/w1\n"), std::string::npos);
  EXPECT_NE(text.find(std::string(5000, 'T') + "\n"), std::string::npos);
  EXPECT_EQ(text.find("#NO"), std::string::npos);
}
