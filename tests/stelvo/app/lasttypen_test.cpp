// Load types per concrete code, the load places and the situation rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stelvo/app/lasttypen.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/wall/gr_dat01.h"

namespace {

// Each code has its own list of names, and their column width differs: code 0 pads to 12
// characters, codes 1 to 3 to 10. The comparison is exact, so a lost trailing blank fails. Codes 4
// and -1 have no list and must give empty names and a count of 0.
TEST(Lasttypen, NamesOfEveryCodeAndIndex) {
  struct Case {
    int code;
    const char* names[5];  // null past the list's end
  };
  const Case cases[] = {
      {0, {"ständig     ", "veränd.     ", "Sonderl.    ", "Verdicht    ", nullptr}},
      {1, {"ständig   ", "veränd.   ", "Sonderl.  ", "Verdicht  ", nullptr}},
      {3, {"ständig   ", "veränd.   ", "Sonderl.  ", "Verdicht  ", nullptr}},
      {2, {"ständig   ", "UDL       ", "TS        ", "Außerg.   ", "Verdicht  "}},
      {4, {nullptr, nullptr, nullptr, nullptr, nullptr}},
      {-1, {nullptr, nullptr, nullptr, nullptr, nullptr}},
  };
  for (const Case& c : cases) {
    // The indices run one past both ends of the longest list, 0 to 4 for code 2.
    for (int i = -1; i <= 5; ++i) {
      char buffer[LASTTYP_TEXT];
      // The fill leaves no terminator and no empty string, so an expected "" passes only if the
      // call writes it.
      std::memset(buffer, 'x', sizeof buffer);
      Set_Lasttyp_Name(buffer, i, c.code);
      // The range test comes first because i = -1 and i = 5 lie outside names.
      const char* want = i >= 0 && i < 5 ? c.names[i] : nullptr;
      EXPECT_STREQ(buffer, want ? want : "") << "code " << c.code << " index " << i;
    }
    // The code's list is now the current one.
    int n = -1;
    // This call takes no code; its result depends on the Set_Lasttyp_Name calls just above.
    // Starting n at -1 shows a count that was not written, even where 0 is expected.
    Current_Lasttyp_Liste(&n);
    int expected = 0;
    while (expected < 5 && c.names[expected]) ++expected;
    EXPECT_EQ(n, expected) << c.code;
  }
}

// Two fixed places come first, so berm k stands at index k + 1: with 20 berms, berm 20 is entry 21
// of 22. The berm number fills two columns, hence the double blank in "Berme  1".
TEST(Lasttypen, PlacesGrowWithTheBerms) {
  const auto none = Build_Ort_Liste(0);
  ASSERT_EQ(none.size(), 2u);
  EXPECT_EQ(none[0], "v. Sporn ");
  EXPECT_EQ(none[1], "Wandkopf");
  const auto many = Build_Ort_Liste(20);
  ASSERT_EQ(many.size(), 22u);
  EXPECT_EQ(many[2], "Berme  1");
  EXPECT_EQ(many[21], "Berme 20");
}

// Situations 1..4 as flags; every case starts with all four set.
TEST(Lasttypen, SituationRulesOverCodesAndTypes) {
  struct Case {
    int line, code, geo, type;
    // Flags and enables are independent. Area type 2 under code 0 leaves situation 3 set with
    // every enable 0, while type 1 with geo 1 keeps flag 4 set although its enable is 0.
    int flags[4], enables[4];
  };
  const Case cases[] = {
      // area loads
      {0, 0, 1, 2, {0, 0, 1, 0}, {0, 0, 0, 0}},
      {0, 1, 2, 2, {0, 0, 1, 0}, {0, 0, 0, 0}},
      {0, 3, 2, 2, {0, 0, 1, 1}, {0, 0, 1, 1}},
      {0, 2, 2, 2, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {0, 0, 1, 3, {1, 1, 0, 0}, {1, 1, 0, 0}},
      {0, 3, 2, 3, {1, 1, 0, 0}, {1, 1, 0, 0}},
      {0, 2, 2, 3, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {0, 2, 2, 4, {1, 1, 0, 0}, {1, 1, 0, 0}},
      {0, 1, 2, 0, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {0, 1, 1, 1, {1, 1, 1, 1}, {1, 1, 1, 0}},  // situation 4 only under DIN EN 1997-1
      // line loads
      {1, 0, 2, 2, {0, 0, 1, 0}, {0, 0, 0, 0}},
      {1, 2, 2, 2, {0, 0, 1, 0}, {0, 0, 0, 0}},
      {1, 1, 2, 3, {0, 1, 0, 0}, {0, 0, 0, 0}},
      {1, 2, 2, 3, {0, 1, 0, 0}, {0, 0, 0, 0}},
      {1, 3, 2, 3, {1, 1, 1, 1}, {1, 1, 1, 1}},
      {1, 3, 2, 2, {0, 0, 1, 1}, {0, 0, 1, 1}},
      {1, 3, 0, 2, {0, 0, 1, 1}, {0, 0, 1, 0}},
      {1, 0, 2, 1, {1, 1, 1, 1}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    // With all flags set, a 0 in the table proves that a rule cleared it. The 7 is no valid
    // enable, so each of the four must be written.
    int flags[4] = {1, 1, 1, 1}, enables[4] = {7, 7, 7, 7};
    Apply_Lastfall_Regeln(c.line, c.code, c.geo, c.type, flags, enables);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(flags[i], c.flags[i]) << "line " << c.line << " code " << c.code << " type " << c.type << " s" << i + 1;
      EXPECT_EQ(enables[i], c.enables[i]) << "line " << c.line << " code " << c.code << " geo " << c.geo << " type "
                                          << c.type << " s" << i + 1;
    }
  }
}

// A stored type name that contradicts its load's code gives way to the
// code's name, which the checks compute with, and the note names the load;
// names that agree (also in another code's column width) stay as stored.
TEST(Lasttypen, ATypeNameThatContradictsItsCodeIsCorrected) {
  WSM_Projekt p;
  Init_Projekt(&p);
  p.Stahlbetonnorm = 1;
  Resize_Flaechenlasten(2, &p.Flaechenlasten);
  p.Anzahl_Flaechenlasten = 2;
  Resize_Linienlasten(1, &p.Linienlasten);
  p.Anzahl_Linienlasten = 1;
  Init_Flaechenlast(&p.Flaechenlasten[0]), Init_Flaechenlast(&p.Flaechenlasten[1]);
  Init_Linienlast(&p.Linienlasten[0]);
  std::strcpy(p.Flaechenlasten[0].Name, "Verkehr");
  p.Flaechenlasten[0].Lasttyp = 1;
  std::strcpy(p.Flaechenlasten[0].Lasttyp_Name, "ständig   ");
  std::strcpy(p.Flaechenlasten[1].Name, "Auffüllung");
  p.Flaechenlasten[1].Lasttyp = 0;
  // This is type 0 in code 0's 12-character width, while the project uses code 1 with 10. Only the
  // padding differs, so the name must survive unchanged.
  std::strcpy(p.Flaechenlasten[1].Lasttyp_Name, "ständig     ");
  std::strcpy(p.Linienlasten[0].Name, "Geländer");
  p.Linienlasten[0].Lasttyp = 0;
  std::strcpy(p.Linienlasten[0].Lasttyp_Name, "veränd.   ");
  const std::string note = Lasttyp_Namen_Abgleichen(&p);
  EXPECT_STREQ(p.Flaechenlasten[0].Lasttyp_Name, "veränd.   ");
  EXPECT_STREQ(p.Flaechenlasten[1].Lasttyp_Name, "ständig     ");
  EXPECT_STREQ(p.Linienlasten[0].Lasttyp_Name, "ständig   ");
  // The note quotes the type names without their column padding.
  EXPECT_NE(note.find("\"Verkehr\": Lasttyp \"ständig\" -> \"veränd.\""), std::string::npos) << note;
  EXPECT_NE(note.find("\"Geländer\""), std::string::npos) << note;
  EXPECT_EQ(note.find("Auffüllung"), std::string::npos) << note;
  // The first call corrected the names in place, so a second finds nothing to report.
  EXPECT_EQ(Lasttyp_Namen_Abgleichen(&p), "");
  Free_Projekt(&p);
}

}  // namespace
