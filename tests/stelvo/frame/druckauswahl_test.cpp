// The project's print selection: the item file with a leaf per result set
// offered but not chosen, and the choice file that repeats the template's
// default outputs for those items with the item not chosen, ahead of the
// template's own choices. Expected texts written by hand from the file
// formats of the print selection.
#include "stelvo/frame/druckauswahl.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stelvo/core/prefix.h"
#include "support/golden.h"

namespace {

const std::vector<Druckauswahl_Posten> kPosten = {
    {DRUCKAUSWAHL_LASTBILDER, 3, "Kombination 3 = Kombination 1"},
    {DRUCKAUSWAHL_EXTREMWERTE, 41, "Extremwerte: Riss «alt»\n2"},
};

TEST(Druckauswahl, ItemFileAddsALeafPerPosten) {
  struct Fall {
    const char* vorlage;
    const char* erwartet;
  } faelle[] = {
      // The empty item block of the template.
      {"0 0\n", "2 0\n"
                "3 3 1 2 3 \xAEKombination 3 = Kombination 1\xAF 0 0\n"
                "41 41 1 7 41 \xAE" "Extremwerte: Riss  alt  2\xAF 0 0\n"},
      // A template with a group (and its child) and a leaf of its own: the
      // leaves go after them, the group count stays.
      {"1 1\n9 -999 1 2 5 \xAEGruppe\xAF 0 0\n1 0\n7 0 1 2 0 \xAEKind\xAF 0 0\n5 0 1 5 0 \xAE" "Blatt\xAF 0 0",
       "3 1\n9 -999 1 2 5 \xAEGruppe\xAF 0 0\n1 0\n7 0 1 2 0 \xAEKind\xAF 0 0\n5 0 1 5 0 \xAE" "Blatt\xAF 0 0\n"
       "3 3 1 2 3 \xAEKombination 3 = Kombination 1\xAF 0 0\n"
       "41 41 1 7 41 \xAE" "Extremwerte: Riss  alt  2\xAF 0 0\n"},
      // No counts: nothing can be added.
      {"\xAEkein Block\xAF\n", ""},
      {"", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(zktest::visible(f.vorlage));
    EXPECT_EQ(zktest::visible(Druckauswahl_Positionen(f.vorlage, kPosten)), zktest::visible(f.erwartet));
  }
  EXPECT_EQ(Druckauswahl_Positionen("0 0\n", {}), "0 0\n");
}

TEST(Druckauswahl, ChoicesRepeatTheTopLevelDefaultsForEachPostenNotChosen) {
  // Two default outputs of the load pictures (one printed, one not), one of
  // the extremes with an element line, one of the design, and a choice
  // inside a group that is not repeated.
  const std::string vorlage =
      "0 2 0 2403 0x6 0\n1 0x0 0x3 0x0\n#\n"
      "0 2 0 2001 0x4 0\n0\n#\n"
      "0 7 0 7252 0x6 1\n1 0x0 0x3 0x0\n#\n2 0x0 1002\n"
      "0 5 0 5215 0x6 0\n0\n#\n"
      "1 9 -1\n0 2 0 2212 0x6 0\n0\n#\n"
      "-1\n";
  const std::string erwartet =
      "0 2 3 2403 0x2 0\n1 0x0 0x3 0x0\n#\n"
      "0 2 3 2001 0x0 0\n0\n#\n"
      "0 7 41 7252 0x2 1\n1 0x0 0x3 0x0\n#\n2 0x0 1002\n" +
      vorlage;
  EXPECT_EQ(zktest::visible(Druckauswahl_Wahlen(vorlage, kPosten)), zktest::visible(erwartet));
  // Nothing offered: the template alone.
  EXPECT_EQ(Druckauswahl_Wahlen(vorlage, {}), vorlage);
}

// The installed template with one change: what does not read as a choice
// file to its end record is damaged and gives no file (the run stops with
// "Planvorlagen ... fehlen oder sind fehlerhaft" instead of handing TABRINO
// a damaged project file).
TEST(Druckauswahl, ADamagedChoiceTemplateGivesNoFile) {
  const std::string installiert = zktest::read_file(std::string(ZK_SOURCE_DIR) + "/data/program/AAAAS080.PSL");
  ASSERT_EQ(Druckauswahl_Wahlen(installiert, {}), installiert);
  const auto geaendert = [&](const std::string& alt, const std::string& neu) {
    std::string t = installiert;
    const size_t an = t.find(alt);
    EXPECT_NE(an, std::string::npos) << alt;
    return an == std::string::npos ? t : t.replace(an, alt.size(), neu);
  };
  const struct {
    const char* was;
    std::string vorlage;
  } faelle[] = {
      {"empty", ""},
      {"a letter in an output id", geaendert("0 2 0 2403 0x6 0", "0 2 0 24O3 0x6 0")},
      {"a record head cut short", geaendert("0 2 0 2403 0x6 0", "0 2 0 2403 0x6")},
      {"a record of an unknown kind", geaendert("0 2 0 2403 0x6 0", "5 2 0 2403 0x6 0")},
      {"state bits no writer sets", geaendert("0 2 0 2403 0x6 0", "0 2 0 2403 0x7 0")},
      {"an element count without its lines", geaendert("0 2 0 2403 0x6 0", "0 2 0 2403 0x6 3")},
      {"a settings text that is no number", geaendert("1 0x0 0x3 0x0", "1 0x0 0x3 ?x0")},
      // A table's settings as TABRINO reads them: the mode (values at the
      // nodes, on a grid, as a min/max grid or per part: 0 to 3), the group
      // choice (whole system or selected parts: 0 or 1) and the values the
      // flags and the mode call for.
      {"a table mode 0xD", geaendert("1 0x0 0x3 0x0", "1 0x0 0xD 0x0")},
      {"a table mode 7", geaendert("1 0x0 0x3 0x0", "1 0x0 0x7 0x0")},
      {"a table mode 9", geaendert("1 0x0 0x3 0x0", "1 0x0 9 0x0")},
      {"a negative table mode", geaendert("1 0x0 0x3 0x0", "1 0x0 -1 0x0")},
      {"a group choice 2", geaendert("1 0x0 0x3 0x0", "1 0x0 0x3 0x2")},
      {"mode 0 without its pair", geaendert("1 0x0 0x3 0x0", "1 0x0 0x0 0x0")},
      {"the defaults with more after them", geaendert("1 0x0 0x3 0x0", "0 0x0 0x3 0x0")},
      {"the flags alone", geaendert("1 0x0 0x3 0x0", "1 0x0")},
      {"spacing values cut short", geaendert("1 0x0 0x3 0x0", "1 0x2 0x3 0x0\n1 2 3")},
      {"a range value too many", geaendert("1 0x0 0x3 0x0", "1 0x4 0x3 0x0\n1 2 3 4 5")},
      {"a value in hexadecimal", geaendert("1 0x0 0x3 0x0", "1 0x0 0x0 0x0\n0x1 2")},
      {"a value beyond a float", geaendert("1 0x0 0x3 0x0", "1 0x0 0x0 0x0\n1e40 2")},
      {"flags beyond 32 bits", geaendert("1 0x0 0x3 0x0", "1 0x100000000 0x3 0x0")},
      {"the '#' line lost", geaendert("0\n#\n-1", "0\n$\n-1")},
      {"the end record lost", installiert.substr(0, installiert.size() - 3)},
      {"text after the end record", installiert + "0 2 0 2403 0x6 0\n"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Druckauswahl_Wahlen(f.vorlage, kPosten), "") << f.was;
}

// A table's long settings texts that TABRINO reads (values with a point or
// an exponent, over more lines) are kept and repeated for the posten as
// they stand.
TEST(Druckauswahl, TableSettingsTabrinoReadsAreKept) {
  const char* const texte[] = {
      "1 0x6 0x0 0x0\n5 5 5 5\n7 8",           // mode 0: the range, then the pair
      "1 0xa 0x2 0x1071\n1.5 0.25 -2 10",      // the spacing values of mode 2, group choice 1
      "1 0x2 0 0x1070\n0.5 1e3",               // flag 2 at mode 0: no spacing, the pair
      "1 0x4 0x1 0x0\n0 2 0 3",                // the range at mode 1
      "1 0x6 0x3 0x1\n1 2 3 4\n-1 1 -2 2",     // spacing and range per part
  };
  for (const char* t : texte) {
    const std::string vorlage = std::string("0 2 0 2403 0x6 0\n") + t + "\n#\n-1\n";
    const std::string erwartet = std::string("0 2 3 2403 0x2 0\n") + t + "\n#\n" + vorlage;
    EXPECT_EQ(Druckauswahl_Wahlen(vorlage, kPosten), erwartet) << t;
  }
}

// What stops the project's print selection names the file at fault: the
// template that is damaged, or the project's own file that cannot be
// written (a folder in its place), never both templates when they are
// intact; the old file of the project then stays as it was.
TEST(Druckauswahl, TheFileAtFaultIsNamed) {
  namespace fs = std::filesystem;
  char muster[] = "/tmp/druckauswahl-XXXXXX";
  ASSERT_NE(::mkdtemp(muster), nullptr);
  const fs::path wurzel = muster, programm = wurzel / "programm";
  fs::create_directories(programm);
  const fs::path installiert = fs::path(ZK_SOURCE_DIR) / "data" / "program";
  const std::string prefix = (wurzel / "WAND1").string();
  const char* vorher = std::getenv("QMU_CUROB_PROGRAMPATH");
  const std::string behalten = vorher ? vorher : "";
  ::setenv("QMU_CUROB_PROGRAMPATH", programm.c_str(), 1);
  const struct {
    const char* was;
    const char* beschaedigt;  // the template written damaged, or null
    const char* modus;        // the damage: this table mode for the first "0x3", or null for an empty file
    const char* ordner;       // the project's file a folder, or null
    const char* genannt;
  } faelle[] = {
      {"intact", nullptr, nullptr, nullptr, ""},
      {"the choice template damaged", "AAAAS080.PSL", nullptr, nullptr,
       "Die Planvorlage \"AAAAS080.PSL\" fehlt oder ist fehlerhaft."},
      {"the choice template with a table mode TABRINO refuses", "AAAAS080.PSL", "0xD", nullptr,
       "Die Planvorlage \"AAAAS080.PSL\" fehlt oder ist fehlerhaft."},
      {"the item template damaged", "AAAAL080.PSL", nullptr, nullptr,
       "Die Planvorlage \"AAAAL080.PSL\" fehlt oder ist fehlerhaft."},
      {"a folder for the choice file", nullptr, nullptr, "WAND1S000.PSL",
       "Die Druckauswahl \"WAND1S000.PSL\" des Projekts kann nicht geschrieben werden."},
      {"a folder for the item file", nullptr, nullptr, "WAND1L000.PSL",
       "Die Druckauswahl \"WAND1L000.PSL\" des Projekts kann nicht geschrieben werden."},
  };
  for (const auto& f : faelle) {
    for (const char* name : {"AAAAL080.PSL", "AAAAS080.PSL"}) {
      fs::remove(programm / name);
      fs::copy_file(installiert / name, programm / name);
    }
    fs::remove_all(wurzel / "WAND1L000.PSL");
    fs::remove_all(wurzel / "WAND1S000.PSL");
    if (f.beschaedigt) {
      std::string text;
      if (f.modus) {
        text = zktest::read_file((programm / f.beschaedigt).string());
        const size_t an = text.find("0x3");
        ASSERT_NE(an, std::string::npos);
        text.replace(an, 3, f.modus);
      }
      std::ofstream(programm / f.beschaedigt, std::ios::trunc) << text;
    }
    if (f.ordner) fs::create_directory(wurzel / f.ordner);
    Set_Project_Prefix(prefix.c_str());
    EXPECT_EQ(Write_Projekt_Druckauswahl(kPosten), f.genannt) << f.was;
    if (!f.ordner && !*f.genannt) {
      EXPECT_TRUE(fs::is_regular_file(wurzel / "WAND1S000.PSL")) << f.was;
    }
  }
  if (vorher) ::setenv("QMU_CUROB_PROGRAMPATH", behalten.c_str(), 1);
  else ::unsetenv("QMU_CUROB_PROGRAMPATH");
  Reset_Project_Prefix();
  fs::remove_all(wurzel);
}

}  // namespace
