// Legend, literature registry and list, note lists, inline objects and the
// combination factor table: exact bytes against golden files (layout
// directives included, they pin the order of the layout calls).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window/message.h"
#include "stelvo/core/messages.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"
#include "support/golden.h"

namespace {

using zktest::capture;
using zktest::visible;
#define EXPECT_GOLDEN(name, actual) EXPECT_GOLDEN_IN("lists3", name, actual)

class ListsThree : public ::testing::Test {
 protected:
  void SetUp() override {
    Oli_Reset_Writer_State();
    Oli_Legend_Reset_State();
    Oli_Notes_Reset_State();
    Set_Message_Mode(MESSAGE_MODE_STATUS);
  }
  void TearDown() override {
    Oli_Reset_Writer_State();
    Oli_Legend_Reset_State();
    Oli_Notes_Reset_State();
  }
};

// ---- the writer's whole state ------------------------------------------------------

// One reset sets every part of the writer's state back to its start values
// (the values a list starts from: format level 338, text and tab font 7,
// outputs on, nothing registered).
TEST_F(ListsThree, WriterResetCoversEveryPartOfItsState) {
  Oli_Set_Format_Level(5);
  Oli_Set_Text_Font(3);
  Oli_Set_Tab_Font(4);
  Oli_Register_Abbreviation(1, "Abk", "Abk\x81rzung");
  Oli_Set_Symbol_Prefix("x");
  EXPECT_GT(Oli_Legend_Add("l", "L\xE4nge"), 0);
  EXPECT_GT(Oli_Legend_Add_Source("s", "Setzung nach [%d] %%s", "DIN 4019"), 0);
  Oli_Set_Legend_Output(0);
  Oli_Set_Literature_Output(0);
  Oli_Reset_Writer_State();
  EXPECT_EQ(Oli_Format_Level(), 338);
  EXPECT_EQ(Oli_Text_Font(), 7);
  EXPECT_EQ(Oli_Tab_Font(), 7);
  EXPECT_EQ(Oli_Abbreviation_Count(), 0);
  EXPECT_STREQ(Oli_Symbol_Prefix(), "");
  EXPECT_EQ(Oli_Legend_Count(), 0);
  EXPECT_EQ(Oli_Literature_Count(), 0);
  EXPECT_EQ(Oli_Legend_Output(), 1);
  EXPECT_EQ(Oli_Literature_Output(), 1);
}

// ---- legend ---------------------------------------------------------------------

TEST_F(ListsThree, LegendKeepsFirstEntryOfASymbol) {
  EXPECT_GT(Oli_Legend_Add("l", "L\xE4nge bei Fl\x84" "chenlasten"), 0);
  EXPECT_EQ(Oli_Legend_Add("l", "L\xE4nge bei Fl\x84" "chenlasten"), 0);
  EXPECT_EQ(Oli_Legend_Add("l", "andere Bedeutung"), 0);
  EXPECT_EQ(Oli_Legend_Count(), 1);
  // Symbols that differ only in markup are two entries.
  EXPECT_GT(Oli_Legend_Add("y\xCE\\s\xCEr", "y-Koordinate der Resultierenden"), 0);
  EXPECT_GT(Oli_Legend_Add("y", "Ordinate"), 0);
  EXPECT_EQ(Oli_Legend_Count(), 3);
  // Composed line and its length.
  EXPECT_STREQ(Oli_Legend_Line(2), "y\xCEr - Ordinate\xCEr");
  EXPECT_EQ(Oli_Legend_Add("M", "Moment %d. Ordnung", 2), 25);
  EXPECT_STREQ(Oli_Legend_Line(3), "M\xCEr - Moment 2. Ordnung\xCEr");
  EXPECT_STREQ(Oli_Legend_Meaning(3), "Moment %d. Ordnung");

  EXPECT_EQ(Oli_Legend_Save_Count(), 4);
  Oli_Legend_Add("a", "x");
  Oli_Legend_Add("b", "y");
  EXPECT_EQ(Oli_Legend_Restore_Count(), 4);
  EXPECT_EQ(Oli_Legend_Count(), 4);
  EXPECT_EQ(Oli_Legend_Drop(1), 3);
  EXPECT_EQ(Oli_Legend_Drop(10), 0);
  EXPECT_EQ(Oli_Legend_Symbol(0), nullptr);
}

TEST_F(ListsThree, LegendVariantsFormatSymbolAndSource) {
  EXPECT_GT(Oli_Legend_Add_Format("e%d", "Exzentrizit\x84t im Schnitt %d", 3), 0);
  EXPECT_STREQ(Oli_Legend_Line(0), "e3\xCEr - Exzentrizit\x84t im Schnitt 3\xCEr");
  EXPECT_GT(Oli_Legend_Add_Format("%s", "Beiwert", "K%a"), 0);  // value text with a percent sign
  EXPECT_STREQ(Oli_Legend_Symbol(1), "K%a");
  EXPECT_STREQ(Oli_Legend_Line(1), "K%a\xCEr - Beiwert\xCEr");

  const char* din = "DIN 4019: Baugrund - Setzungsberechnungen, Januar 2014";
  EXPECT_GT(Oli_Legend_Add_Source("s", "Setzung nach [%d] %%s", din), 0);
  EXPECT_EQ(Oli_Literature_Count(), 1);
  EXPECT_STREQ(Oli_Legend_Meaning(2), "Setzung nach [1] %s");
  EXPECT_EQ(std::string(Oli_Legend_Line(2)), std::string("s\xCEr - Setzung nach [1] ") + din + "\xCEr");

  EXPECT_GT(Oli_Legend_Add_Variant("K%d", "Beiwert entspr. [%d]", 7, "EC 7"), 0);
  EXPECT_STREQ(Oli_Legend_Line(3), "K7\xCEr - Beiwert entspr. [2]\xCEr");
  EXPECT_EQ(Oli_Literature_Add(din), 1);
}

TEST_F(ListsThree, LegendTableIsBounded) {
  char symbol[8];
  for (int i = 0; i < OLI_LEGEND_ENTRIES; ++i) {
    std::snprintf(symbol, sizeof symbol, "s%d", i);
    ASSERT_GT(Oli_Legend_Add(symbol, "Bedeutung"), 0);
  }
  EXPECT_EQ(Oli_Legend_Add("voll", "Bedeutung"), 0);
  EXPECT_EQ(Oli_Legend_Count(), OLI_LEGEND_ENTRIES);
  EXPECT_NE(zw::status_line().find("Legende voll"), std::string::npos) << zw::status_line();

  // A symbol beyond 25 characters is stored cut and found again by its cut form;
  // a meaning beyond 200 characters and a line beyond 235 are cut.
  Oli_Legend_Reset();
  std::string long_symbol(40, 'S');
  std::string long_meaning(300, 'm');
  EXPECT_EQ(Oli_Legend_Add(long_symbol.c_str(), long_meaning.c_str()), 25 + 5 + 200 + 2);
  EXPECT_EQ(std::strlen(Oli_Legend_Symbol(0)), 25u);
  EXPECT_EQ(std::strlen(Oli_Legend_Meaning(0)), 200u);
  EXPECT_EQ(Oli_Legend_Add((long_symbol + "x").c_str(), "anders"), 0);
  EXPECT_EQ(Oli_Legend_Add("L", "%s", long_meaning.c_str()), 235);
  EXPECT_EQ(std::strlen(Oli_Legend_Line(1)), 235u);
}

TEST_F(ListsThree, LegendRunningLines) {
  // Entries of 60, 70 and 30 bytes: c = 64, 138, then 172 > 160.
  Oli_Legend_Add("A", std::string(52, 'a').c_str());
  Oli_Legend_Add("B", std::string(62, 'b').c_str());
  Oli_Legend_Add("C", std::string(22, 'c').c_str());
  ASSERT_EQ(std::strlen(Oli_Legend_Line(0)), 60u);
  ASSERT_EQ(std::strlen(Oli_Legend_Line(1)), 70u);
  ASSERT_EQ(std::strlen(Oli_Legend_Line(2)), 30u);
  std::string out = capture([](FILE* s) { Oli_Legend_Print(s); });
  EXPECT_GOLDEN("legend_lines.oli", out);
  // The lines themselves: five blanks between entries, two at the end.
  std::string first = std::string(Oli_Legend_Line(0)) + "     " + Oli_Legend_Line(1) + "  \n";
  std::string second = std::string(Oli_Legend_Line(2)) + "  \n";
  EXPECT_NE(out.find(first), std::string::npos);
  EXPECT_NE(out.find(second), std::string::npos);
  EXPECT_LT(out.find(first), out.find(second));
  // Printing leaves the legend as it was.
  EXPECT_EQ(Oli_Legend_Count(), 3);
}

TEST_F(ListsThree, LegendLineLimitFollowsTheLeftMargin) {
  // L = 1.7 cm: d = 15.3 x 160 / 17 = 144; 60 + 4 + 70 + 4 = 138 fits, and
  // 20 more bytes (a 16-byte entry + 4) exceed it.
  Oli_Set_Left_Margin(nullptr, 1.7);
  Oli_Legend_Add("A", std::string(52, 'a').c_str());
  Oli_Legend_Add("B", std::string(62, 'b').c_str());
  Oli_Legend_Add("C", std::string(8, 'c').c_str());  // 16 bytes
  std::string out = capture([](FILE* s) { Oli_Legend_Print(s); });
  EXPECT_NE(out.find(std::string(Oli_Legend_Line(1)) + "  \n"), std::string::npos);
  EXPECT_NE(out.find(std::string(Oli_Legend_Line(2)) + "  \n"), std::string::npos);
  // With L = 1.6 the limit is 145: the third entry (138 + 20 = 158) still
  // does not fit, one byte shorter (157 > 145) neither; at L = 0 it joins.
  Oli_Set_Left_Margin(nullptr, 0.0);
  out = capture([](FILE* s) { Oli_Legend_Print(s); });
  EXPECT_NE(out.find(std::string(Oli_Legend_Line(1)) + "     " + Oli_Legend_Line(2) + "  \n"), std::string::npos);
}

TEST_F(ListsThree, LegendLongEntryStaysOnFirstLineAndLinesAreCut) {
  std::string meaning(200, 'x');
  Oli_Legend_Add("Z", meaning.c_str());  // 208 bytes > 160
  Oli_Legend_Add("k", "kurz");
  std::string out = capture([](FILE* s) { Oli_Legend_Print(s); });
  // First layout line: the long entry cut to 159 characters; no empty line before it.
  std::string cut = std::string(Oli_Legend_Line(0)).substr(0, 159);
  size_t at = out.find(cut);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(out[at + 159], '\n');
  EXPECT_NE(out.find("k\xCEr - kurz\xCEr  \n"), std::string::npos);
}

TEST_F(ListsThree, LegendLayoutLinesAreBounded) {
  // 60 entries longer than the line limit: one layout line each, 50 printed.
  char symbol[8];
  std::string meaning(170, 'm');
  for (int i = 0; i < 60; ++i) {
    std::snprintf(symbol, sizeof symbol, "s%d", i);
    Oli_Legend_Add(symbol, meaning.c_str());
  }
  std::string out = capture([](FILE* s) { Oli_Legend_Print(s); });
  size_t lines = 0;
  for (size_t at = out.find("#END_OF_TEXT"); at != std::string::npos; at = out.find("#END_OF_TEXT", at + 1)) ++lines;
  EXPECT_EQ(lines, 50u);
  EXPECT_NE(out.find("s49\xCEr - "), std::string::npos);
  EXPECT_EQ(out.find("s50\xCEr - "), std::string::npos);
  EXPECT_NE(zw::status_line().find("mehr als 50 Zeilen"), std::string::npos) << zw::status_line();
}

TEST_F(ListsThree, LegendEmptyOrSwitchedOff) {
  EXPECT_EQ(capture([](FILE* s) {
              Oli_Legend_Print(s);
              Oli_Legend_Print_Para(s);
            }),
            "");
  Oli_Legend_Add("M", "Moment");
  Oli_Set_Legend_Output(0);
  EXPECT_EQ(capture([](FILE* s) { Oli_Legend_Print(s); }), "#ZYPOS 1 0.19\n");
  EXPECT_EQ(capture([](FILE* s) { Oli_Legend_Print_Para(s); }), "#ZYPOS 1 0.19\n");
  Oli_Legend_Print(nullptr);  // nothing to write into
}

TEST_F(ListsThree, LegendTabbedBlock) {
  Oli_Legend_Add("M", "Moment");
  Oli_Legend_Add("y\xCE\\s\xCEr", "y-Koordinate der Resultierenden");
  Oli_Legend_Add("\xE1\xCE\\G\xCEr", "Teilsicherheitsbeiwert 50%%");
  std::string out = capture([](FILE* s) { Oli_Legend_Print_Para(s); });
  EXPECT_GOLDEN("legend_para.oli", out);
  EXPECT_EQ(Oli_Tab_Font(), 3);
}

// ---- literature ------------------------------------------------------------------

// A user's layer name full of conversions reaches the legend the ways its
// callers take: as the argument of a "%s", as a literal text, through the
// symbol format, or doubled by Oli_User_Text. Nothing is read as a
// conversion, and the printed lines are the stored ones, without a second
// "%%" pass.
TEST_F(ListsThree, LegendTakesUserTextsLiterally) {
  const char* name = "Ton %s%s%s%s 50%% %n";
  EXPECT_GT(Oli_Legend_Add("S\xCE\\1\xCEr", "Schicht %s", name), 0);
  EXPECT_GT(Oli_Legend_Add_Text("S\xCE\\2\xCEr", "Schicht %s%s%s%s"), 0);
  EXPECT_GT(Oli_Legend_Add_Format("%s", "Schichtname", name), 0);
  EXPECT_GT(Oli_Legend_Add("S3", Oli_User_Text("Kies 100%").c_str()), 0);
  EXPECT_STREQ(Oli_Legend_Line(0), "S\xCE\\1\xCEr\xCEr - Schicht Ton %s%s%s%s 50%% %n\xCEr");
  EXPECT_STREQ(Oli_Legend_Line(1), "S\xCE\\2\xCEr\xCEr - Schicht %s%s%s%s\xCEr");
  EXPECT_STREQ(Oli_Legend_Symbol(2), name);
  EXPECT_STREQ(Oli_Legend_Line(2), "Ton %s%s%s%s 50%% %n\xCEr - Schichtname\xCEr");
  EXPECT_STREQ(Oli_Legend_Line(3), "S3\xCEr - Kies 100%\xCEr");

  std::string lines = capture([](FILE* s) { Oli_Legend_Print(s); });
  for (int i = 0; i < Oli_Legend_Count(); ++i)
    EXPECT_NE(lines.find(Oli_Legend_Line(i)), std::string::npos) << visible(lines);

  std::string para = capture([](FILE* s) { Oli_Legend_Print_Para(s); });
  EXPECT_NE(para.find("\xCEtSchicht %s%s%s%s\n"), std::string::npos) << visible(para);
  EXPECT_NE(para.find(std::string(" ") + name + "\xCEtSchichtname\n"), std::string::npos) << visible(para);
  EXPECT_NE(para.find("\xCEtKies 100%\n"), std::string::npos) << visible(para);
}

TEST_F(ListsThree, LiteratureNumbersAndCutTexts) {
  const char* din = "DIN 4019: Baugrund - Setzungsberechnungen, Januar 2014";
  EXPECT_EQ(Oli_Literature_Add(din), 1);
  EXPECT_EQ(Oli_Literature_Add("EC 7"), 2);
  EXPECT_EQ(Oli_Literature_Add(din), 1);
  // A text longer than 200 characters keeps one number.
  std::string long_text(250, 'q');
  EXPECT_EQ(Oli_Literature_Add(long_text.c_str()), 3);
  EXPECT_EQ(Oli_Literature_Add(long_text.c_str()), 3);
  EXPECT_EQ(std::strlen(Oli_Literature_Source(3)), 200u);
  // ... and so does its first 200 characters alone.
  EXPECT_EQ(Oli_Literature_Add(long_text.substr(0, 200).c_str()), 3);
  char name[16];
  for (int i = 4; i <= OLI_LITERATURE_SOURCES; ++i) {
    std::snprintf(name, sizeof name, "Quelle %d", i);
    EXPECT_EQ(Oli_Literature_Add(name), i);
  }
  EXPECT_EQ(Oli_Literature_Add("eine zuviel"), 0);
  EXPECT_EQ(Oli_Literature_Count(), OLI_LITERATURE_SOURCES);
  EXPECT_NE(zw::status_line().find("Literaturliste voll"), std::string::npos);
  EXPECT_EQ(Oli_Literature_Add("EC 7"), 2);
  Oli_Literature_Reset();
  EXPECT_EQ(Oli_Literature_Add("EC 7"), 1);
}

TEST_F(ListsThree, LiteratureBlock) {
  Oli_Literature_Add("DIN 4019: Baugrund - Setzungsberechnungen, Januar 2014");
  Oli_Literature_Add("DIN EN 1997-1: Entwurf, Berechnung und Bemessung in der Geotechnik");
  Oli_Literature_Add("Grundbau-Taschenbuch, Teil 1");
  std::string out = capture([](FILE* s) { Oli_Literature_Print(s); });
  EXPECT_GOLDEN("literature.oli", out);
  EXPECT_EQ(Oli_Literature_Count(), 3);  // printing keeps the registry
  Oli_Set_Literature_Output(0);
  EXPECT_EQ(capture([](FILE* s) { Oli_Literature_Print(s); }), "");
  Oli_Set_Literature_Output(1);
  Oli_Literature_Reset();
  EXPECT_EQ(capture([](FILE* s) { Oli_Literature_Print(s); }), "");
}

// A source too long for a line of the page goes on in lines of at most 84
// characters, broken at blanks and indented under the source; the block
// counts the lines.
TEST_F(ListsThree, LongLiteratureSourceBreaksAtBlanks) {
  const std::string lang =
      "DIN 4017: Baugrund, Berechnung des Grundbruchwiderstandes von Fl\x84" "chengr\x81ndungen, M\x84rz 2006";
  Oli_Literature_Add("DIN 1054: Baugrund");
  Oli_Literature_Add(lang.c_str());
  const std::string out = capture([](FILE* s) { Oli_Literature_Print(s); });
  const std::string erwartet = "#SHOWTABLE\n 0 0 3\n"
                               "  [1] DIN 1054: Baugrund\n"
                               "  [2] DIN 4017: Baugrund, Berechnung des Grundbruchwiderstandes von\n"
                               "      Fl\x84" "chengr\x81ndungen, M\x84rz 2006\n"
                               "0 0 -1 -1\n";
  EXPECT_NE(out.find(erwartet), std::string::npos) << out;
  Oli_Literature_Reset();
}

// ---- symbol pictures -------------------------------------------------------------

TEST_F(ListsThree, SymbolPictures) {
  std::string out = capture([](FILE* s) {
    Oli_Symbol_Picture(s, 2.5, 2.5, "SetzungsPos.ocm");
    Oli_Symbol_Picture_Lined(s, 2.0, 1.5, "Lager.ocm");
  });
  EXPECT_GOLDEN("symbol_pictures.oli", out);
}

// ---- note lists ------------------------------------------------------------------

void fill_notes(int n) {
  Oli_Notes_Open(n);
  Oli_Notes_Add(n, "Gleiten: %s", "nicht erf\x81llt");
  Oli_Notes_Add(n, "+%s", "Ausnutzung 1.12 > 1.0");
  Oli_Notes_Add(n, "%s", "");
  Oli_Notes_Add(n, "Grundbruch %d%%%% ausgenutzt", 95);
  Oli_Notes_Add(n, "   ");
}

TEST_F(ListsThree, NoteTypesExactLines) {
  std::string out = capture([](FILE* s) {
    for (int type = -1; type <= 5; ++type) {
      fill_notes(3);
      Oli_Notes_Print(3, type, s);
    }
  });
  EXPECT_GOLDEN("notes_types.oli", out);
}

TEST_F(ListsThree, NoteListStateAndBounds) {
  EXPECT_EQ(Oli_Notes_Is_Open(1), 0);  // no tables yet
  Oli_Notes_Add(1, "vor dem Anlegen");
  EXPECT_EQ(Oli_Notes_Count(1), 0);
  fill_notes(1);
  EXPECT_EQ(Oli_Notes_Is_Open(1), 1);
  EXPECT_EQ(Oli_Notes_Count(1), 5);
  EXPECT_STREQ(Oli_Notes_Line(1, 0), "Gleiten: nicht erf\x81llt");
  EXPECT_STREQ(Oli_Notes_Line(1, 3), "Grundbruch 95%% ausgenutzt");
  EXPECT_STREQ(Oli_Notes_Line(1, 5), "?????");
  EXPECT_STREQ(Oli_Notes_Line(11, 0), "?????");
  EXPECT_EQ(Oli_Notes_Width(1), 26);
  Oli_Notes_Print(1, 0, nullptr);  // closes without writing
  EXPECT_EQ(Oli_Notes_Is_Open(1), 0);
  Oli_Notes_Add(1, "nach dem Drucken");
  EXPECT_EQ(Oli_Notes_Count(1), 5);
  EXPECT_STREQ(Oli_Notes_Line(1, 0), "?????");
  EXPECT_EQ(Oli_Notes_Count(-1), 0);
  EXPECT_EQ(Oli_Notes_Count(11), 0);
  Oli_Notes_Open(11);  // ignored
  EXPECT_EQ(Oli_Notes_Is_Open(11), 0);

  Oli_Notes_Open(2);
  for (int i = 0; i < 101; ++i) Oli_Notes_Add(2, "Zeile %d", i);
  EXPECT_EQ(Oli_Notes_Count(2), 100);
  EXPECT_NE(zw::status_line().find("Anmerkungsliste 2 voll"), std::string::npos);
  std::string out = capture([](FILE* s) { Oli_Notes_Print(2, 2, s); });
  EXPECT_NE(out.find(" 99 Zeile 99\n"), std::string::npos);
  EXPECT_EQ(out.find("Zeile 100"), std::string::npos);

  // A long line is cut to the slot.
  Oli_Notes_Open(5);
  Oli_Notes_Add(5, "%s", std::string(400, 'w').c_str());
  EXPECT_EQ(std::strlen(Oli_Notes_Line(5, 0)), 299u);

  // Empty lists: block lines only with type 0, nothing with type 4.
  Oli_Notes_Open(6);
  EXPECT_EQ(capture([](FILE* s) { Oli_Notes_Print(6, 0, s); }),
            "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n#END_OF_TEXT\n");
  Oli_Notes_Open(6);
  EXPECT_EQ(capture([](FILE* s) { Oli_Notes_Print(6, 4, s); }), "");
}

// A list cut at its 100 lines closes with a line that says so and how many
// notes it leaves out, whichever way it is printed; the message comes once.
TEST_F(ListsThree, ACutListSaysHowManyNotesItLeavesOut) {
  struct Fall {
    int zeilen;
    std::function<void(FILE*)> drucken;
    const char* schluss;
  };
  const Fall faelle[] = {
      {105, [](FILE* s) { Oli_Notes_Print(2, 0, s); },
       " (Liste gek\x81rzt: 5 weitere Anmerkungen nicht aufgef\x81hrt)\n#END_OF_TEXT\n"},
      {101, [](FILE* s) { Oli_Notes_Print(2, 2, s); },
       " (Liste gek\x81rzt: 1 weitere Anmerkung nicht aufgef\x81hrt)\n#END_OF_TEXT\n"},
      {100, [](FILE* s) { Oli_Notes_Print(2, 0, s); }, " Zeile 99\n#END_OF_TEXT\n"},
      {102, [](FILE* s) { Oli_Notes_Print_At(s, 2, 5.0); }, "(Liste gek\x81rzt: 2 weitere Anmerkungen"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeilen);
    PrintMessage("");
    Oli_Notes_Open(2);
    for (int i = 0; i < f.zeilen; ++i) Oli_Notes_Add(2, "Zeile %d", i);
    const std::string out = capture(f.drucken);
    EXPECT_NE(out.find(f.schluss), std::string::npos) << out;
    EXPECT_EQ(out.find("Zeile 100"), std::string::npos);
    EXPECT_EQ(zw::status_line().find("Anmerkungsliste 2 voll") != std::string::npos, f.zeilen > 100);
  }
  // Two columns: the closing line follows the table.
  Oli_Notes_Open_Two_Columns(3, 0.0, 4.0);
  for (int i = 0; i < 103; ++i) Oli_Notes_Add(3, "Spalte %d", i);
  const std::string spalten = capture([](FILE* s) { Oli_Notes_Print(3, 0, s); });
  EXPECT_NE(spalten.find(" (Liste gek\x81rzt: 3 weitere Anmerkungen nicht aufgef\x81hrt)\n"), std::string::npos)
      << spalten;
  // A list opened again starts uncut.
  Oli_Notes_Open(2);
  Oli_Notes_Add(2, "neu");
  EXPECT_EQ(capture([](FILE* s) { Oli_Notes_Print(2, 0, s); }).find("gek\x81rzt"), std::string::npos);
}

TEST_F(ListsThree, NoteColumns) {
  std::string out = capture([](FILE* s) {
    Oli_Notes_Open_Two_Columns(7, 0.0, 4.0);
    Oli_Notes_Add(7, "%s", "Gleiten");
    Oli_Notes_Add(7, "%s", "erf\x81llt");
    Oli_Notes_Add(7, " ");
    Oli_Notes_Add(7, "%s", "Kippen");
    Oli_Notes_Add(7, "%s", "nicht erf\x81llt");
    EXPECT_EQ(Oli_Notes_Width(7), 17);  // 13 + 4 at the second row
    Oli_Notes_Print(7, 1, s);           // the type is ignored
    EXPECT_EQ(Oli_Notes_Style(7), 1);
    Oli_Notes_Open_Three_Columns(8, 2.0, 3.0, 5.0);
    Oli_Notes_Add(8, "a");
    Oli_Notes_Add(8, "b");
    Oli_Notes_Add(8, "c");
    EXPECT_EQ(Oli_Notes_Width(8), 6);
    Oli_Notes_Print(8, 0, s);
  });
  EXPECT_GOLDEN("notes_columns.oli", out);
}

TEST_F(ListsThree, NotesFramed) {
  std::string out = capture([](FILE* s) {
    Oli_Notes_Open(9);
    Oli_Notes_Add(9, "Zusammenfassung");
    Oli_Notes_Add(9, "%s", "");
    Oli_Notes_Add(9, "Alle Nachweise erf\x81llt");
    Oli_Notes_Print_At(s, 9, -1.0);
    Oli_Notes_Open(9);
    Oli_Notes_Add(9, "klein");
    Oli_Notes_Print_At_Small(s, 9, 5.0);
  });
  EXPECT_GOLDEN("notes_framed.oli", out);
}

TEST_F(ListsThree, NotesFramedWithoutFreeSlot) {
  FILE* sink = std::tmpfile();
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Oli_Store_Position(sink), i);
  testing::internal::CaptureStdout();
  std::string out = capture([](FILE* s) {
    Oli_Notes_Open(0);
    Oli_Notes_Add(0, "x");
    Oli_Notes_Print_At(s, 0, 3.0);
  });
  std::string debug = testing::internal::GetCapturedStdout();
  EXPECT_NE(debug.find("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n"), std::string::npos);
  EXPECT_NE(out.find("#SHOWGRAFIC"), std::string::npos);  // the frame is drawn anyway
  EXPECT_EQ(out.find("#ZSTOREY"), std::string::npos);
  EXPECT_EQ(out.find("#ZRESTOREY"), std::string::npos);
  EXPECT_NE(out.find(" x\n"), std::string::npos);
  Oli_Free_All_Positions();
  std::fclose(sink);
}

// The message texts are stored with their percent signs doubled (they are
// final texts, not formats), so the frame, measured on the stored lines, is
// one character wider for the line with "0%".
TEST_F(ListsThree, MessageChannelAsFramedNoteList) {
  const int channel = Open_Message_Channel();
  ASSERT_GE(channel, 0);
  ASSERT_EQ(Select_Message_Channel(channel), 0);
  Set_Message_Mode(MESSAGE_MODE_COLLECT);
  Send_Message("Wichte der Schicht 2 fehlt");
  Send_Message("Reibungswinkel 0%% angenommen");
  Set_Message_Mode(MESSAGE_MODE_STATUS);
  std::string out = capture([](FILE* s) { Channel_To_Oli_Notes(s); });
  Close_Message_Channel(channel);
  EXPECT_GOLDEN("notes_channel.oli", out);
  EXPECT_EQ(Oli_Notes_Count(4), 2);
  EXPECT_EQ(Oli_Notes_Is_Open(4), 0);
}

// A message naming a user's layer reaches the note list as it was sent.
TEST_F(ListsThree, MessageChannelKeepsUserTexts) {
  const int channel = Open_Message_Channel();
  ASSERT_GE(channel, 0);
  ASSERT_EQ(Select_Message_Channel(channel), 0);
  Set_Message_Mode(MESSAGE_MODE_COLLECT);
  Send_Message("Wichte der Schicht %s fehlt", "Ton %s%s 50%%");
  Set_Message_Mode(MESSAGE_MODE_STATUS);
  std::string out = capture([](FILE* s) { Channel_To_Oli_Notes(s); });
  Close_Message_Channel(channel);
  EXPECT_NE(out.find("Wichte der Schicht Ton %s%s 50%% fehlt"), std::string::npos) << visible(out);
}

// ---- inline objects ----------------------------------------------------------------

TEST_F(ListsThree, InlineObjects) {
  std::string out = capture([](FILE* s) {
    Oli_Inline_Line_At(s, 0.5, 2.0, -0.5, 1.5);
    Oli_Inline_Line(s, 0.25);
    Oli_Inline_Double_Line(s, 1.3);
    Oli_Inline_Band(s, 0, 70, 1.0, 2.0, 1.5, 0.2);
    Oli_Inline_Band(s, 1, 70, 1.0, 2.0, 0.1, 0.3);
    Oli_Inline_Band_Default(s, 1, 12);
    Oli_Inline_Band_Default(s, 0, 65);
  });
  EXPECT_EQ(out,
            " \xCE{\xCEL 0 0.500000 2.000000 0.000000 1.000000 } "
            " \xCE{\xCEL 0 -1 -1 0.250000 0.250000 }"
            " \xCE{\xCEL 0 -1 -1 0.900000 0.900000 } "
            " \xCE{\xCEL 0 -1 -1 1.100000 1.100000 } "
            " \xCE{\xCER 0 1.000000 2.000000 0.200000 1.000000 } "
            " \xCE{\xCER 3840 1.000000 2.000000 0.100000 0.300000 } "
            " \xCE{\xCER 3852 -1 -1 -1 -1} "
            " \xCE{\xCER 0 -1 -1 -1 -1} ");
  Oli_Inline_Line(nullptr, 0.5);
}

}  // namespace
