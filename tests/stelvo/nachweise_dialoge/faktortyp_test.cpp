// Factor types of load cases: the text form, preparing a type against the
// current load structure, the standard type from the factors per action
// type with its note, and the editor driven through its menus.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/window/events.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/load_structure_module.h"
#include "stelvo/loadeditor/load_test_support.h"
#include "stelvo/nachweise_dialoge/faktortyp_editor.h"
#include "stelvo/nachweise/lastfall_faktortyp.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise/standard_faktortyp.h"
#include "stelvo/zelkextr/check_module.h"

using namespace loadtest;

namespace {

// Expected values for one factor entry. A list handed to Type_Of may leave factor at 0, since that
// helper works the product out itself; a list handed to Expect_Entries must carry the real
// product.
struct Entry {
  int lastfall;
  double psi, gamma_f, factor;
};

// A null type gives an empty list, just as a type with count 0 does. A test that must tell the two
// apart has to check the pointer first.
std::vector<Entry> Entries(const Lastfall_Faktortyp* type) {
  std::vector<Entry> out;
  for (int i = 0; type && i < type->count; ++i)
    out.push_back({type->entries[i].lastfall, type->entries[i].psi, type->entries[i].gamma_f, type->entries[i].factor});
  return out;
}

// Compares in order, so a type with the right entries in another sequence fails. The ASSERT on the
// size leaves only this helper: it keeps the loop from reading past the shorter list, but the
// calling test goes on.
void Expect_Entries(const Lastfall_Faktortyp* type, const std::vector<Entry>& expected) {
  const std::vector<Entry> got = Entries(type);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(got[i].lastfall, expected[i].lastfall);
    EXPECT_NEAR(got[i].psi, expected[i].psi, 1e-12);
    EXPECT_NEAR(got[i].gamma_f, expected[i].gamma_f, 1e-12);
    EXPECT_NEAR(got[i].factor, expected[i].factor, 1e-12);
  }
}

// Builds a type on the heap with factor = psi * gamma F, for example 0.7 * 1.5 = 1.05, and ignores
// the factor in the list. Tests mostly pass the result straight into a call that takes it over,
// and free only what that call returns.
Lastfall_Faktortyp* Type_Of(int standard, const std::vector<Entry>& entries) {
  Lastfall_Faktortyp* t = New_Faktortyp(static_cast<int>(entries.size()), standard);
  for (size_t i = 0; i < entries.size(); ++i)
    t->entries[i] = {entries[i].lastfall, entries[i].psi, entries[i].gamma_f, entries[i].psi * entries[i].gamma_f};
  return t;
}

class Faktortyp : public LoadTest {
 protected:
  // The tables, checks, action type factors and the three editor settings are global state that
  // outlives a test, so all of them are put back to a known start here. The base fixture comes
  // first.
  void SetUp() override {
    LoadTest::SetUp();
    // The factor types read the load structure through the operations the
    // program installs at its start.
    Install_Load_Structure_Module();
    Clear_Flat_Tables();
    Free_All_Nachweise();
    Free_Nachweis_Types();
    Clear_Action_Type_Factors();
    Set_Faktortyp_Switch(0);
    Set_Faktortyp_View_Mode(0);
    Set_Faktortyp_Edit_Mode(0);
  }
  // Empties what the test left behind while the load structure operations are still installed,
  // then removes them with a null pointer, and only then lets the base fixture close down.
  void TearDown() override {
    Free_All_Nachweise();
    Free_Nachweis_Types();
    Clear_Action_Type_Factors();
    Clear_Flat_Tables();
    Install_Load_Structure_Module(nullptr);
    LoadTest::TearDown();
  }
  // A permanent and a variable action with the load cases 1 (G), 2 and 3 (Q).
  void Three_Cases() {
    // Cases 2 and 3 share the action q, and none of the three lies in a folder. A standard type
    // built on this structure therefore has no entries.
    EinwirkungNode* g = Action(1, 1, 1, 1, "G");
    EinwirkungNode* q = Action(2, 2, 2, 1, "Q");
    Case(1, 1, LASTFALL_ADDITIV, 0, g, nullptr, "Eigengewicht");
    Case(2, 2, LASTFALL_ADDITIV, 0, q, nullptr, "Nutzlast Feld 1");
    Case(3, 3, LASTFALL_ADDITIV, 0, q, nullptr, "Nutzlast Feld 2");
  }
  // Looks the type up by its number before appending one, because the checks can be freed while
  // the types stay. In the note test 331 is asked for in two passes and the second finds the type
  // of the first.
  void Active_Check(int type_number) {
    NachweisTyp* t = Find_Nachweis_Typ(type_number);
    if (!t) {
      t = Append_Nachweis_Typ();
      t->number = type_number;
    }
    NachweisNode* c = Create_NachweisNode();
    c->type = t;
    c->flags = 1;
  }
};

TEST_F(Faktortyp, TextFormIsWrittenAndReadBackWithItsFactors) {
  // The factor goes in as 0 in the list, but the file holds only psi and gamma F anyway; the
  // products expected after reading are worked out again from those two.
  Lastfall_Faktortyp* type = Type_Of(0, {{3, 0.7, 1.5, 0}, {5, 1.0, 1.35, 0}});
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Faktortyp(f, type), 1);
  // The head line is the count and the standard flag, followed by one line per entry with the load
  // case, psi and gamma F at two decimals. A value with more decimals would not survive the round
  // trip.
  EXPECT_EQ(Stream_Bytes(f), " 2 0\n 3 0.70 1.50\n 5 1.00 1.35\n");
  std::rewind(f);
  // After this call the pointer type is dangling; only back may be used.
  Lastfall_Faktortyp* back = Read_Faktortyp(f, type);  // releases the written one
  std::fclose(f);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->standard, 0);
  Expect_Entries(back, {{3, 0.7, 1.5, 1.05}, {5, 1.0, 1.35, 1.35}});

  // Loaded into the editor, the rows of 3 and 5 are marked with the products.
  EinwirkungNode* q = Action(1, 1, 2, 1, "Q");
  // Creates load cases 3, 4 and 5, so they stand at table positions 0, 1 and 2. Case 4 has no
  // entry in the type and must stay unmarked.
  for (int n = 3; n <= 5; ++n) Case(n, n, LASTFALL_ADDITIV, 0, q, nullptr, "LF");
  Lastfall_Faktortyp* held = Prepare_Faktortyp(back);
  Expect_Entries(held, {{3, 0.7, 1.5, 1.05}, {5, 1.0, 1.35, 1.35}});
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  // The count is asserted because the next lines index the table directly.
  ASSERT_EQ(t->n_cases, 3);
  EXPECT_EQ(t->cases[0].selected, 1);
  EXPECT_EQ(t->cases[1].selected, 0);
  EXPECT_NEAR(t->cases[2].faktoren.f, 1.35, 1e-12);
  Free_Faktortyp(held);
}

// A bad head line (missing, incomplete, negative count or count above the limit) gives no type at
// all. After a good head the count shrinks to the entries read completely: a head of 1000 with one
// entry behind it gives count 1.
TEST_F(Faktortyp, ReadingBoundsTheCountAndKeepsCompleteEntries) {
  const struct {
    const char* text;
    bool type;
    int standard;
    std::vector<int> cases;
  } cases[] = {
      {"", false, 0, {}},
      {" 2", false, 0, {}},
      {" -1 0\n", false, 0, {}},
      {" 100001 0\n 1 1 1\n", false, 0, {}},
      {" 0 1\n", true, 1, {}},
      {" 3 0\n 1 0.5 2\n 2 0.7", true, 0, {1}},        // the second entry is cut short
      {" 2 1\n 4 1 1\n 6 2 2\n 8 3 3\n", true, 1, {4, 6}},  // entries beyond the count stay unread
      {" 1000 0\n 7 1 1.5\n", true, 0, {7}},          // a count the file does not hold
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FILE* f = Stream_Of(c.text);
    // The old type is handed over on failing reads too, so the test frees nothing but a returned
    // type.
    Lastfall_Faktortyp* t = Read_Faktortyp(f, Type_Of(0, {{1, 1, 1, 0}}));
    std::fclose(f);
    ASSERT_EQ(t != nullptr, c.type);
    if (!t) continue;
    EXPECT_EQ(t->standard, c.standard);
    ASSERT_EQ(t->count, static_cast<int>(c.cases.size()));
    for (int i = 0; i < t->count; ++i) EXPECT_EQ(t->entries[i].lastfall, c.cases[i]);
    // A type without entries carries a null array, not an empty allocation.
    if (t->count == 0) {
      EXPECT_EQ(t->entries, nullptr);
    }
    Free_Faktortyp(t);
  }
}

TEST_F(Faktortyp, PreparingFollowsTheLoadStructureAndTheSwitch) {
  Three_Cases();
  // A vanished load case (9) loses its entry.
  Lastfall_Faktortyp* held = Prepare_Faktortyp(Type_Of(0, {{9, 0.5, 1.0, 0}, {2, 0.7, 1.5, 0}}));
  Expect_Entries(held, {{2, 0.7, 1.5, 1.05}});
  EXPECT_EQ(Faktortyp_Switch(), 0);
  Free_Faktortyp(held);

  // Without handed-over factors a standard type cannot be had.
  EXPECT_EQ(Prepare_Faktortyp(Type_Of(1, {{2, 1, 1, 0}})), nullptr);
  EXPECT_EQ(Faktortyp_Switch(), 0);
  EXPECT_EQ(Prepare_Faktortyp(nullptr), nullptr);
  EXPECT_EQ(Reset_Faktortyp(nullptr, 1), nullptr);

  // With them: no type and a standard type both give the standard type; an
  // unknown switch gives none.
  Set_Action_Type_Factors(0, nullptr, nullptr);
  for (Lastfall_Faktortyp* in : {static_cast<Lastfall_Faktortyp*>(nullptr), Type_Of(1, {{2, 1, 1, 0}})}) {
    // Set back in both passes, so that the 1 expected below can only come from Prepare_Faktortyp.
    Set_Faktortyp_Switch(0);
    held = Prepare_Faktortyp(in);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->standard, 1);
    EXPECT_EQ(held->count, 0);  // no load case lies in a bridge-specific folder
    EXPECT_EQ(Faktortyp_Switch(), 1);
    Free_Faktortyp(held);
  }
  // The switch still stands at 1 from the loop above; the refusal has to bring it down to 0.
  EXPECT_EQ(Prepare_Faktortyp(Type_Of(2, {{2, 1, 1, 0}})), nullptr);
  EXPECT_EQ(Faktortyp_Switch(), 0);
  // Resetting to 1 builds a standard type out of nothing. Resetting to 0 takes held over and
  // returns null, so held must not be freed afterwards.
  held = Reset_Faktortyp(nullptr, 1);
  EXPECT_EQ(Faktortyp_Switch(), 1);
  EXPECT_EQ(Reset_Faktortyp(held, 0), nullptr);
  EXPECT_EQ(Faktortyp_Switch(), 0);
}

TEST_F(Faktortyp, StandardTypeSharesTheLaneFactors) {
  EinwirkungNode* v = Action(1, 1, 2, 1, "Verkehr");
  // Folders store the code less 101, which is also the index into the factor arrays: 116 becomes
  // 15 and is matched with psi[15] and gamma[15].
  auto typed = [&](int code, const char* name) { return Folder(ORDNER_TYPISIERT, code - 101, nullptr, v, name); };
  LastfallordnerNode* lane1 = typed(116, "Hauptspur 1");
  LastfallordnerNode* lane2 = typed(116, "Hauptspur 2");
  LastfallordnerNode* over = typed(117, "Hauptspurueberlast");
  LastfallordnerNode* rest = typed(118, "Restflaeche");
  LastfallordnerNode* zero = typed(102, "ohne Faktor");
  Case(1, 1, 0, 0, v, lane1, "HS1");
  Case(2, 2, 0, 0, v, lane2, "HS2");
  Case(3, 3, 0, 0, v, over, "HSU");
  Case(4, 4, 0, 0, v, rest, "R1");
  Case(5, 5, 0, 0, v, rest, "R2");
  Case(6, 6, 0, 0, v, zero, "Z");
  Case(7, 7, LASTFALL_ADDITIV, 0, v, nullptr, "frei");
  double psi[40] = {}, gamma[40] = {};
  psi[15] = 0.75, gamma[15] = 1.35;  // 116
  psi[16] = 1.0, gamma[16] = 1.5;    // 117
  psi[17] = 0.4, gamma[17] = 1.5;    // 118
  psi[1] = 0.0, gamma[1] = 1.5;      // 102
  psi[35] = 9.0, gamma[35] = 9.0;    // beyond the 30 slots
  Set_Action_Type_Factors(40, psi, gamma);
  EXPECT_EQ(Action_Type_Gamma_F(116), 1.35);
  EXPECT_EQ(Action_Type_Psi(131), 0.0);

  Lastfall_Faktortyp* std_type = Build_Standard_Faktortyp();
  ASSERT_NE(std_type, nullptr);
  EXPECT_EQ(std_type->standard, 1);
  // 117 divided by the two main lanes, 118 by its two load cases; 102 with
  // psi 0 and the free load case stay out.
  Expect_Entries(std_type, {{1, 0.75, 1.35, 1.0125},
                            {2, 0.75, 1.35, 1.0125},
                            {3, 1.0, 0.75, 0.75},
                            {4, 0.4, 0.75, 0.3},
                            {5, 0.4, 0.75, 0.3}});
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  // Positions 5 and 6 are load cases 6 and 7. Building the type also sets the marks in the flat
  // tables, and these two must not be marked.
  EXPECT_EQ(t->cases[5].selected, 0);
  EXPECT_EQ(t->cases[6].selected, 0);
  Free_Faktortyp(std_type);

  // A shorter hand-over replaces only its first values.
  const double psi2[1] = {0.5}, gamma2[1] = {2.0};
  // Only index 0, code 101, is overwritten; 117 at index 16 keeps the 1.5 of the first hand-over.
  Set_Action_Type_Factors(1, psi2, gamma2);
  EXPECT_EQ(Action_Type_Psi(101), 0.5);
  EXPECT_EQ(Action_Type_Gamma_F(117), 1.5);
}

// The note is measured by how far it moves y, 11 per line: 5 lines end at 65, 2 lines at 32. The
// longer note needs 331 or 342 without its partner 531 or 542; with the partner present it falls
// back to 2 lines.
TEST_F(Faktortyp, StandardNoteLinesFollowTheActiveChecks) {
  Define_Prop_Sheet(0, 0, 500, 300, 0, 0, "Hinweis", 4, 0);
  const int area = Define_Scrollable_View_Area(10, 30, 490, 290, 0, 0);
  const struct {
    std::vector<int> checks;
    int lines;
  } cases[] = {
      {{}, 2}, {{331}, 5}, {{331, 531}, 2}, {{342}, 5}, {{342, 542}, 2}, {{542}, 2},
  };
  for (const auto& c : cases) {
    // Drops the checks of the previous row, which would otherwise still be active and change the
    // number of lines.
    Free_All_Nachweise();
    for (int n : c.checks) Active_Check(n);
    Clear_Scrollable_View_Area(area);
    int y = 10;
    Draw_Standard_Type_Note(area, &y);
    EXPECT_EQ(y, 10 + 11 * c.lines) << c.checks.size();
  }
  // The area was defined on the open sheet, so it is released before the sheet goes.
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}

TEST_F(Faktortyp, ViewModeOneHidesUnmarkedRows) {
  Three_Cases();
  Lastfall_Faktortyp* held = Prepare_Faktortyp(Type_Of(0, {{2, 1.0, 1.5, 0}}));
  Define_Prop_Sheet(0, 0, 450, 440, 0, 0, "Faktoren", 4, 0);
  const int area = Define_Scrollable_View_Area(12, 63, 437, 395, 0, 1);
  // Redraws before counting, because the element list only reflects the settings of the last
  // drawing. Returns the number of rows shown and of number fields open for input; a field without
  // an enable flag is not counted.
  auto boxes = [&] {
    Draw_Faktortyp_Area(area);
    int n = 0, editable = 0;
    for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next) {
      n += e->kind == VIEW_ELEM_CHECKBOX;
      editable += e->kind == VIEW_ELEM_FLOAT && e->enable && *e->enable;
    }
    return std::make_pair(n, editable);
  };
  EXPECT_EQ(boxes(), std::make_pair(3, 2));  // psi and gamma F of the marked row
  Faktortyp_Menu_Callback(FAKTORTYP_SHOW_MARKED);
  EXPECT_EQ(boxes(), std::make_pair(1, 2));
  // In factor editing only the product of a marked row is open, in place of psi and gamma F, so
  // the second number drops from 2 to 1.
  Faktortyp_Menu_Callback(FAKTORTYP_EDIT_FACTORS);
  EXPECT_EQ(boxes(), std::make_pair(1, 1));
  // Three marked rows with one open field apiece give 3 and 3; the edit mode is kept.
  Faktortyp_Menu_Callback(FAKTORTYP_MARK_ALL);  // back to all rows
  EXPECT_EQ(Faktortyp_View_Mode(), 0);
  EXPECT_EQ(boxes(), std::make_pair(3, 3));
  Faktortyp_Menu_Callback(FAKTORTYP_UNMARK_ALL);
  EXPECT_EQ(boxes(), std::make_pair(3, 0));
  Faktortyp_Menu_Callback(99);  // unknown: nothing
  EXPECT_EQ(boxes(), std::make_pair(3, 0));
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  Free_Faktortyp(held);
}

// The editor's sheet is centred on the screen (860 x 635): its area's content
// origin stands at (205 + 12, 97 + 63); rows of a user-defined type start at
// content y 84, 18 apart; number fields at x 232, 292 and 352.
std::string Field(int x, int row) {
  return "click " + std::to_string(217 + x + 10) + " " + std::to_string(160 + 84 + 18 * row - 5) + "\n";
}

// The order of the script matters: a product can only be typed in factor mode, and rows 1 and 2
// only accept input once all load cases are marked. Load case 1 ends with psi 0.5 and gamma F 1,
// case 3 with psi 1 and gamma F 1.35, and case 2 is lost when its mark is removed.
TEST_F(Faktortyp, EditorDrivenThroughItsMenus) {
  Three_Cases();
  const std::string shot = zktest::screenshot_path("nachweise", "faktortyp_user.png");
  zktest::load_script("sheet \"Faktoren der Lastfälle\"\n"
                      "button 12\nmenu \"Faktoren editieren\"\n" +
                      Field(352, 0) + "edit \"0.5\"\n"  // below 1: psi
                      "button 13\nmenu \"alle Lastfälle aktivieren\"\n" +
                      Field(352, 1) + "edit \"1.5\"\n"  // above 1: gamma F
                      "button 12\nmenu \"Beiwerte editieren\"\n" +
                      Field(292, 2) + "edit \"1.35\"\n" +
                      Field(232, 2) + "edit \"0\"\n"    // psi 0 becomes 1
                      "click 257 " + std::to_string(160 + 84 + 18 - 5) + "\n"  // unmarks row 2
                      "button 11\nmenu \"nur aktivierte Lastfälle anzeigen\"\n"
                      "screenshot \"" + shot + "\"\n"
                      "button 1\n");
  Lastfall_Faktortyp* result = Edit_Faktortyp("Faktoren der Lastfälle", Type_Of(0, {{1, 0.7, 1.5, 0}}));
  // No step may be left over; a remaining one means the editor closed before the script was
  // through.
  EXPECT_EQ(zw::peek_step(), nullptr);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->standard, 0);
  Expect_Entries(result, {{1, 0.5, 1.0, 0.5}, {3, 1.0, 1.35, 1.35}});
  // View and edit mode outlive the editor, which is why SetUp resets them.
  EXPECT_EQ(Faktortyp_View_Mode(), 1);
  EXPECT_EQ(Faktortyp_Edit_Mode(), 0);
  EXPECT_GT(zktest::dark_pixels(shot), 500u);
  Free_Faktortyp(result);
}

TEST_F(Faktortyp, EditorOnTheStandardType) {
  EinwirkungNode* v = Action(1, 1, 2, 1, "Verkehr");
  LastfallordnerNode* lane = Folder(ORDNER_TYPISIERT, 15, nullptr, v, "Hauptspur");
  Case(1, 1, 0, 0, v, lane, "HS1");
  Case(2, 2, LASTFALL_ADDITIV, 0, v, nullptr, "frei");
  // Sixteen values are just enough to reach index 15, the main lane code 116.
  double psi[16] = {}, gamma[16] = {};
  psi[15] = 0.75, gamma[15] = 1.35;
  Set_Action_Type_Factors(16, psi, gamma);
  Active_Check(331);
  const std::string shot = zktest::screenshot_path("nachweise", "faktortyp_standard.png");
  // A click on the area changes nothing; "benutzerdefiniert" and back to
  // "standard" after the question; cancel keeps the prepared type.
  zktest::load_script("click 257 " + std::to_string(160 + 150) + "\n"
                      "button 13\nmenu\n"
                      "button 14\nmenu \"benutzerdefiniert\"\n"
                      "button 14\nmenu \"standard\"\nanswer yes \"zurücksetzen?\"\n"
                      "screenshot \"" + shot + "\"\n"
                      "button 2\n");
  // With no type given and factors handed over, the editor starts from the standard type. Only
  // load case 1 lies in a folder with factors, so it is the single entry, 0.75 * 1.35 = 1.0125.
  Lastfall_Faktortyp* result = Edit_Faktortyp("Faktoren", nullptr);
  EXPECT_EQ(zw::peek_step(), nullptr);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->standard, 1);
  Expect_Entries(result, {{1, 0.75, 1.35, 1.0125}});
  EXPECT_EQ(Faktortyp_Switch(), 1);
  // No view menu entry was chosen and SetUp left the mode at 0, so working with the standard type
  // has itself switched to showing marked rows only.
  EXPECT_EQ(Faktortyp_View_Mode(), 1);
  EXPECT_GT(zktest::dark_pixels(shot), 500u);
  Free_Faktortyp(result);
}

// The script holds nothing but the answer to the message, so a sheet waiting for input would find
// no step. The type is still prepared and returned: empty, but not null.
TEST_F(Faktortyp, EditorWithoutLoadCasesOnlyTellsSo) {
  zktest::load_script("answer ok \"keine Lastfälle definiert\"\n");
  Lastfall_Faktortyp* result = Edit_Faktortyp("Faktoren", Type_Of(0, {{4, 1, 1, 0}}));
  EXPECT_EQ(zw::peek_step(), nullptr);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->count, 0);  // load case 4 does not exist
  Free_Faktortyp(result);
}

}  // namespace
