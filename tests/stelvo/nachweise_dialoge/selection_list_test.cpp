// The selection list: its columns of 14 rows and the imperfection heading,
// a click on the symbol of a permanent load case, a rubber band over two
// columns and the local menu on load cases and imperfections.
#include "stelvo/nachweise_dialoge/selection_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/screens/screen_helpers.h"
#include "support/headless_screen.h"

namespace {

constexpr int SX = 100, SY = 100;  // the sheet's top left corner
constexpr int AX = SX + SELECTION_AREA_X0, AY = SY + SELECTION_AREA_Y0;
constexpr int AX1 = SX + SELECTION_AREA_X1, AY1 = SY + SELECTION_AREA_Y1;

class SelectionList : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    // Load cases 1 and 2 of a permanent action, 3 ... 30 of a variable one;
    // two imperfections.
    Init_Flat_Einwirkungen(2);
    Add_Flat_Einwirkung(1, "G", 1, 0, 0, 0, 0);
    Add_Flat_Einwirkung(2, "Q", 2, 0, 0, 0, 0);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(30);
    for (int n = 1; n <= 30; ++n) Add_Flat_Lastfall(n, "L", n <= 2 ? 0 : 1, 0);
    Init_Flat_Imperfektionen(2);
    Add_Flat_Imperfektion(1, "S");
    Add_Flat_Imperfektion(2, "V");
    Finish_Flat_Load_Tables();
    Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
    for (int i = 0; i < t->n_cases; ++i) t->cases[i].selected = 0, t->cases[i].unfavourable = 1;
    for (int i = 0; i < t->n_imperfections; ++i) t->imperfections[i].selected = 0;

    Selection_List_State& s = *Selection_List();
    s = Selection_List_State{};
    s.shows_cases = 1;
    s.sheet_x = SX, s.sheet_y = SY;
    Define_Prop_Sheet(SX, SY, SX + 591, SY + 343, 0, 0, "Auswahl", 8, 0);
    area_ = Add_Scrollable_Area_to_PS(AX, AY, AX1, AY1, 1, 5, 10, 10, Selection_List_Area_Callback, nullptr, 1);
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    Undefine_Prop_Sheet();
    Init_Flat_Einwirkungen(0);
    Init_Flat_Lastfaelle(0);
    Init_Flat_Imperfektionen(0);
    zktest::close_headless_screen();
  }
  // Text start of column c and base line of row r (from 0).
  int T(int c) const { return AX + 30 + c * Selection_List()->column_width; }
  static int H(int r) { return AY + 21 + 16 * r; }
  // A press and release (after moves) handed to the list.
  void Drag(int x0, int y0, int x1, int y1) {
    const std::string from = std::to_string(x0) + " " + std::to_string(y0);
    const std::string to = std::to_string(x1) + " " + std::to_string(y1);
    zktest::load_script("press " + from + "\nmove " + to + "\nrelease " + to + "\n");
    GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
    Track_Selection_Click(AX, AY, AX1, AY1);
    EXPECT_EQ(zw::peek_step(), nullptr);
  }
  void Click(int x, int y) { Drag(x, y, x, y); }
  static std::vector<int> Selected_Cases() {
    std::vector<int> out;
    const Flat_Load_Tables* t = Get_Flat_Load_Tables();
    for (int i = 0; i < t->n_cases; ++i)
      if (t->cases[i].selected) out.push_back(t->cases[i].number);
    return out;
  }
  static int Imperfection(int i) { return Get_Flat_Load_Tables()->imperfections[i].selected; }
  int area_ = 0;
};

TEST_F(SelectionList, ColumnsOfFourteenAndTheImperfectionHeading) {
  Selection_List()->symbol_mode = 2;
  Set_Selection_Column_Width();
  // Load cases 1-14, 15-28, 29-30; the third column's third row stays empty,
  // the fourth holds the heading, the fifth the first imperfection.
  Click(T(1) + 4, H(0) - 4);
  Click(T(2) + 4, H(1) - 4);
  EXPECT_EQ(Selected_Cases(), (std::vector<int>{15, 30}));
  Click(T(2) + 4, H(2) - 4);
  Click(T(2) + 4, H(3) - 4);
  EXPECT_EQ(Selected_Cases(), (std::vector<int>{15, 30}));
  EXPECT_EQ(Imperfection(0) + Imperfection(1), 0);
  Click(T(2) + 4, H(4) - 4);
  Click(T(2) + 4, H(5) - 4);
  EXPECT_EQ(Imperfection(0), 1);
  EXPECT_EQ(Imperfection(1), 1);
  // The layout check is told where the drawing puts the parts, in content
  // coordinates, and the description toggles nothing.
  std::vector<PS_AREA_PIECE> pieces;
  Describe_Selection_List_Area(nullptr, pieces);
  auto has = [&](int kind, int x0, int y0, const std::string& text) {
    for (const PS_AREA_PIECE& p : pieces)
      if (p.kind == kind && p.x0 == x0 && p.y0 == y0 && (text.empty() || p.text == text)) return true;
    return false;
  };
  EXPECT_TRUE(has(PS_PIECE_TEXT, T(2) - AX, H(1) - AY, Get_Flat_Load_Tables()->cases[29].label));  // case 30
  EXPECT_TRUE(has(PS_PIECE_CONTROL, T(1) - AX - 16, H(0) - AY - 8, "mark"));     // load case 15
  EXPECT_TRUE(has(PS_PIECE_PANEL, T(1) - AX - 19, H(0) - AY - 11, "entry"));
  EXPECT_TRUE(has(PS_PIECE_TEXT, T(2) - AX - 20, H(3) - AY, "Imperfektionen:"));
  EXPECT_EQ(Selected_Cases(), (std::vector<int>{15, 30}));
  const std::string png = zktest::screenshot_path("nachweise", "selection_list.png");
  Refresh_Scrollable_Area_PS(area_);
  ASSERT_TRUE(zw::save_screenshot(png));
  EXPECT_GT(zktest::dark_pixels(png), 300u);
}

TEST_F(SelectionList, SymbolClickSwitchesOnlyTheUnfavourableFlag) {
  Selection_List()->symbol_mode = 1;
  Set_Selection_Column_Width();
  FlatLastfall& g = Flat_Load_Tables_For_Update()->cases[0];
  const int end = T(0) + Text_Pixel_Width_Font(g.label, 4096);
  Click(end + 10, H(0) - 4);  // the symbol
  EXPECT_EQ(g.unfavourable, 0);
  EXPECT_EQ(g.selected, 0);
  Click(T(0) + 2, H(0) - 4);  // the text
  EXPECT_EQ(g.unfavourable, 0);
  EXPECT_EQ(g.selected, 1);
  // A variable action's load case has no symbol; nor has any under the
  // combination types 3 and 4.
  FlatLastfall& q = Flat_Load_Tables_For_Update()->cases[2];
  Click(T(0) + Text_Pixel_Width_Font(q.label, 4096) + 10, H(2) - 4);
  EXPECT_EQ(q.unfavourable, 1);
  Selection_List()->combination_type = 3;
  Click(end + 10, H(0) - 4);
  EXPECT_EQ(g.unfavourable, 0);
  EXPECT_EQ(g.selected, 1);
}

TEST_F(SelectionList, RubberBandOverTwoColumns) {
  Set_Selection_Column_Width();
  // From left of row 13 of the first column (base line less 8) up to row 2
  // of the second: rows 2 to 13 of both columns.
  Drag(T(0) - 15, H(12) - 8, T(1) + 5, H(1));
  std::vector<int> expected;
  for (int n = 2; n <= 13; ++n) expected.push_back(n);
  for (int n = 16; n <= 27; ++n) expected.push_back(n);
  EXPECT_EQ(Selected_Cases(), expected);
}

TEST_F(SelectionList, MenuOnLoadCasesAlsoInvertsImperfections) {
  Flat_Load_Tables_For_Update()->cases[4].selected = 1;
  Flat_Load_Tables_For_Update()->imperfections[1].selected = 1;
  Invert_Entries();
  EXPECT_EQ(Selected_Cases().size(), 29u);
  EXPECT_EQ(Imperfection(0), 1);
  EXPECT_EQ(Imperfection(1), 0);
  Deselect_All_Entries();
  EXPECT_TRUE(Selected_Cases().empty());
  EXPECT_EQ(Imperfection(0), 0);
  // On actions only the actions change.
  Selection_List()->shows_cases = 0;
  Select_All_Entries();
  EXPECT_TRUE(Selected_Cases().empty());
  EXPECT_EQ(Get_Flat_Load_Tables()->actions[0].selected + Get_Flat_Load_Tables()->actions[1].selected, 2);
  EXPECT_EQ(Selection_List()->column_width, Get_Flat_Load_Tables()->action_width + 30);
}

TEST_F(SelectionList, VariableOnlyActionsInOneColumn) {
  Selection_List()->shows_cases = 0;
  Selection_List()->variable_only = 1;
  Set_Selection_Column_Width();
  Click(T(0) + 2, H(0) - 4);  // the first row is Q: G is left out
  EXPECT_EQ(Get_Flat_Load_Tables()->actions[0].selected, 0);
  EXPECT_EQ(Get_Flat_Load_Tables()->actions[1].selected, 1);
}

TEST_F(SelectionList, NotAllowedNamesTheCheck) {
  zktest::load_script("answer ok\n");
  Show_Not_Allowed("  Biegung   ");
  EXPECT_EQ(zw::message_text(), "Rot dargestellte Listenelemente\nsind im aktuellen Nachweis\nBiegung\nnicht erlaubt!");
}

}  // namespace
