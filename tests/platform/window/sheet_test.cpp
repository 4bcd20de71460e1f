// Property sheets driven by scripts: every control kind writes its caller's
// variable before its id is reported; sheet-wide codes, nesting, polling.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window/help.h"
#include "platform/window/message.h"
#include "platform/window/png.h"
#include "platform/window/sheet.h"
#include "platform/window/internal.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/sheet_parts.h"
#include "platform/window/zelkwin.h"
#include "window_fixture.h"

namespace {

class SheetTest : public SheetScreenTest {
 protected:
  SheetTest() : SheetScreenTest(GetQMUColor(-1)) {}
  using SheetScreenTest::script;
  // Scripts are UTF-8 texts (as script files are); literals of this file are
  // code-page bytes, so texts with umlauts are written as u8 literals.
  void script(const std::u8string& text) { script(std::string(text.begin(), text.end())); }
  // Edits until one of the ends comes; returns every id seen.
  static std::vector<int> edit_until(std::initializer_list<int> ends) {
    std::vector<int> seen;
    for (int guard = 0; guard < 50; ++guard) {
      int id = Edit_Prop_Sheet();
      seen.push_back(id);
      for (int e : ends)
        if (id == e) return seen;
    }
    return seen;
  }
  static std::string up_arrow(int h) {
    zw::Control* c = zw::find_control(h);
    return "click " + std::to_string(c->x1 - 3) + " " + std::to_string(c->y0 + 3) + "\n";
  }
  static std::string down_arrow(int h) {
    zw::Control* c = zw::find_control(h);
    return "click " + std::to_string(c->x1 - 3) + " " + std::to_string(c->y1 - 3) + "\n";
  }
};

// A dialog with every kind of control, bound to one record.
struct Record {
  double height = 1.5;
  double count = 3;
  char name[19] = "Wand";
  int toggle = 0;
  int mode = 1;
  int pick = 0;
  int symbol = 0;
};

struct FullDialog {
  int float_h = 0, count_h = 0, text_h = 0, toggle_h = 0, radio1 = 0, radio2 = 0, list = 0, symbols = 0, reg = 0,
      table = 0, escape = 0, area = 0;
  static void draw_area(int, int sx, int sy, int x0, int y0, int x1, int y1, void*) {
    pxFgc(15);
    pxRect(x0, y0, x1, y1);
    pxFgc(Nearest_RGB_Color(200, 40, 40));
    for (int k = 0; k < 8; ++k) pxLine(x0 - sx + k * 30, y0 - sy, x0 - sx + k * 30 + 60, y1 - sy + 120);
  }
  void build(Record& r) {
    Define_Prop_Sheet(20, 10, 619, 469, 1, 1, "Alle Elemente", 40, 1);
    Draw_Funny_Text_to_PS(40, 58, "Höhe [m]", 0x1000, 2);
    float_h = Add_Float_to_PS(150, 44, 1, 11, 7, "%7.2f", &r.height);
    Draw_Funny_Text_to_PS(40, 88, "Anzahl", 0x1000, 2);
    count_h = Add_Float_to_PS(150, 74, 1, 12, 3, "%3.0f", &r.count);
    Add_SingleStep_to_Float(count_h, 0, 1, 5);
    Draw_Funny_Text_to_PS(40, 118, "Bezeichnung", 0x1000, 2);
    text_h = Add_Text_to_PS(150, 104, 1, 13, 18, r.name);
    toggle_h = Add_Logical_Button_to_PS(40, 140, 1, 14, &r.toggle, 0, 0, nullptr, nullptr);
    Add_Aligned_Connected_Text_to_Button_of_PS(toggle_h, "mit Sporn", 0x1000, 2);
    radio1 = Add_Alternativ_Button_to_PS(40, 166, 1, 15, RADIO_BUTTON_LAYOUT, &r.mode, 1);
    Add_Funny_Text_to_Button_of_PS(radio1, "aktiv", 0x1000, 2);
    radio2 = Add_Alternativ_Button_to_PS(140, 166, 1, 16, RADIO_BUTTON_LAYOUT, &r.mode, 2);
    Add_Funny_Text_to_Button_of_PS(radio2, "passiv", 0x1000, 2);
    Draw_Funny_Text_to_PS(360, 58, "Beton", 0x1000, 2);
    list = Add_Stringlist_to_PS(420, 44, 1, 17, 12, 4, 10, &r.pick);
    for (const char* t : {"C20/25", "C25/30", "C30/37"}) Fill_Stringlist_of_PS(list, BLACK_CI, t);
    Fill_Stringlist_of_PS(list, BLACK_CI, STRING_LIST_SEPARATOR);
    Fill_Stringlist_of_PS(list, RED_CI, "C35/45");
    static const unsigned char bits[2 * 16 * 2] = {
        0xFF, 0xFF, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01,
        0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0xFF, 0xFF,
        0x01, 0x80, 0x03, 0xC0, 0x07, 0xE0, 0x0F, 0xF0, 0x1F, 0xF8, 0x3F, 0xFC, 0x7F, 0xFE, 0xFF, 0xFF,
        0xFF, 0xFF, 0x7F, 0xFE, 0x3F, 0xFC, 0x1F, 0xF8, 0x0F, 0xF0, 0x07, 0xE0, 0x03, 0xC0, 0x01, 0x80};
    symbols = Add_Symbollist_to_PS(420, 130, 1, 18, 24, 22, 4, 22, 1, &r.symbol);
    Fill_Symbollist_of_PS(symbols, 2, 0, 16, 16, 2, BLUE_CI, bits);
    reg = Add_Register_to_PS(40, 200, 600, 330, 220);
    Add_Member_to_Register(reg, 40, 140, 1, 1001);
    Add_Member_to_Register(reg, 141, 240, 1, 1002);
    Add_Member_to_Register(reg, 241, 340, -1, 1003);
    Set_Selected_Register_Member(2);
    table = Add_Tabel_to_PS(19, 5, 1);
    Add_Count_Column_to_Tabel(table, 50, 232, 3);
    Add_Doub_Column_to_Tabel(table, 84, 232, 7, "%7.3f");
    Add_Text_Column_to_Tabel(table, 150, 232, 12);
    Fill_Doub_Column_of_Tabel(table, 1, 0, 1.25);
    Fill_Text_Column_of_Tabel(table, 2, 0, "erste");
    area = Add_Scrollable_Area_to_PS(400, 232, 590, 320, 1, 0, 10, 10, draw_area, nullptr, 1);
    Resize_Origin_of_Scrollable_Area_PS(area, 400, 300);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    escape = Add_Escape_Area_to_PS(40, 345, 300, 400, 1, 20);
    Draw_Funny_Area_to_PS(1, 40, 345, 300, 400, 0);
    Draw_Funny_Text_to_PS(50, 376, "Klickfläche", 0x1000, 2);
    Add_Single_Button_to_PS(40, 430, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(300, 430, 1, 0, 0, "Allgemeines");
    Add_Single_Button_to_PS(400, 430, 1, 3, "Weiter      ", nullptr, 0);
    Add_Single_Button_to_PS(560, 430, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(2);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
  }
};

TEST_F(SheetTest, EveryControlKindWritesItsVariableBeforeTheIdIsReported) {
  struct Case {
    const char* steps;
    int id;  // the id the set reports
    std::function<bool(const Record&, FullDialog&)> check;
  };
  const std::vector<Case> cases = {
      {"set 11 \"2,75\"", 11, [](const Record& r, FullDialog&) { return r.height == 2.75; }},
      {reinterpret_cast<const char*>(u8"set \"Höhe [m]\" 4.5"), 11, [](const Record& r, FullDialog&) { return r.height == 4.5; }},
      {"set 13 \"Winkelst\xC3\xBCtzmauer\"", 13,
       [](const Record& r, FullDialog&) { return std::string(r.name) == "Winkelstützmauer"; }},
      {"set \"mit Sporn\" 1", 14, [](const Record& r, FullDialog&) { return r.toggle == 1; }},
      {"button 14", 14, [](const Record& r, FullDialog&) { return r.toggle == 1; }},
      {"set \"passiv\" 1", 16, [](const Record& r, FullDialog&) { return r.mode == 2; }},
      {"set 17 \"C35/45\"", 17, [](const Record& r, FullDialog&) { return r.pick == 4; }},
      {"set 17 1", 17, [](const Record& r, FullDialog&) { return r.pick == 1; }},
      {"set 18 1", 18, [](const Record& r, FullDialog&) { return r.symbol == 1; }},
      {"button 1002", 1002,
       [](const Record&, FullDialog& d) { return Inquire_Selected_Register_Member(d.reg) == 2; }},
      {"set #9 1", 1001,
       [](const Record&, FullDialog& d) { return Inquire_Selected_Register_Member(d.reg) == 1; }},
      {"cell 19 1 1 \"3,5\"", 19,
       [](const Record&, FullDialog& d) {
         return Inquire_Tabel_Length(d.table) == 2 && Get_Doub_Column_of_Tabel(d.table, 1, 1) == 3.5 &&
                std::string(Get_Text_Column_of_Tabel(d.table, 1, 1)) == "  3.500";
       }},
      {"delrow 19 0", 19, [](const Record&, FullDialog& d) { return Inquire_Tabel_Length(d.table) == 0; }},
      {"button 20", 20, [](const Record&, FullDialog&) { return true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    zw::reset_sheets();
    Record r;
    FullDialog d;
    d.build(r);
    script(std::string("sheet \"Alle Elemente\"\n") + c.steps + "\nbutton 1\n");
    std::vector<int> seen = edit_until({1, 2});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], c.id);
    EXPECT_EQ(seen[1], 1);
    EXPECT_TRUE(c.check(r, d));
    Undefine_Prop_Sheet();
  }
}

TEST_F(SheetTest, ClicksAndKeysEditFieldsLikeAUser) {
  Record r;
  FullDialog d;
  d.build(r);
  // number field: click, type (automatic mode replaces the text), Enter
  script(std::string("click 160 54\ntype \"12,5\"\nkey Enter\n")
         // step arrow (upper half) of the count field: 3 -> 4
         + up_arrow(d.count_h) +
         // a text that is no number keeps the old value and reports nothing
         "click 160 54\ntype \"abc\"\nkey Enter\n"
         "click 570 440\n");
  std::vector<int> seen = edit_until({1, 2});
  EXPECT_EQ(seen, (std::vector<int>{11, 12, 1}));
  EXPECT_DOUBLE_EQ(r.height, 12.5);
  EXPECT_DOUBLE_EQ(r.count, 4);
}

// The keyboard alone: Tab walks the controls that take keys in the order
// they were added (height, count, name, toggle, two radio buttons, list,
// register, the table's editable cells (its row's two and the new row's
// first), the scrollable area's slider, then the buttons; the symbol list
// and the areas are left out), a field edits as soon as Tab reaches it and
// reports when Tab leaves it, Space toggles and chooses, Down moves the
// list's choice, the slider scrolls its area (End to the last of the
// 300 - 88 = 212 rows of pixels below the top, Page Up back by the view
// less one step of 5, Up by the step: 212 - 83 - 5 = 124), Shift+Tab goes
// back, and Enter presses the button that has the place (here the cancel
// button, not the sheet's OK).
TEST_F(SheetTest, TabWalksTheControlsAndKeysWorkWhereItStands) {
  Record r;
  FullDialog d;
  d.build(r);
  // The register's strip is a stop too: the space bar turns to the next
  // enabled tab round the strip (past the disabled third), Right to the
  // next, each reported as a click on its tab.
  // The symbol list is a stop as well: Right chooses the next symbol, a
  // second Right at the last one stays there.
  script("key Tab\ntype \"7\"\nkey Tab\nkey Tab\nkey Tab\nkey Space\nkey Tab\nkey Tab\nkey Space\nkey Tab\n"
         "key Down\nkey Tab\nkey Right\nkey Right\nkey Tab\nkey Space\nkey Right\nkey Tab\nkey Tab\nkey Tab\nkey Tab\n"
         "key End\nkey PgUp\nkey Up\nkey Tab\nkey Tab\nkey shift+tab\nkey Enter\n");
  const std::vector<int> seen = edit_until({1, 2});
  EXPECT_EQ(seen, (std::vector<int>{11, 12, 13, 14, 16, 17, 18, 1001, 1002, 2}));
  EXPECT_EQ(r.symbol, 1);
  int sx = -1, sy = -1;
  Inquire_Scrollable_Area_PS(d.area, &sx, &sy);
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 124);
  EXPECT_EQ(Inquire_Selected_Register_Member(d.reg), 2);
  EXPECT_DOUBLE_EQ(r.height, 7);
  EXPECT_EQ(r.toggle, 1);
  EXPECT_EQ(r.mode, 2);
  EXPECT_EQ(r.pick, 1);
}

TEST_F(SheetTest, StepArrowsStopAtTheirLimits) {
  Record r;
  r.count = 5;
  FullDialog d;
  d.build(r);
  script(up_arrow(d.count_h) + down_arrow(d.count_h) + "button 1\n");
  std::vector<int> seen = edit_until({1});
  EXPECT_EQ(seen, (std::vector<int>{12, 12, 1}));
  EXPECT_DOUBLE_EQ(r.count, 4);  // up stayed at 5, down went to 4
}

TEST_F(SheetTest, CancelLeavesTheCallersRecordWhenTheDialogEditsACopy) {
  Record kept;
  Record copy = kept;
  FullDialog d;
  d.build(copy);
  script("set 11 9\nset 13 \"neu\"\nclose\n");
  std::vector<int> seen = edit_until({1, 2});
  EXPECT_EQ(seen.back(), 2);  // the close box gives the break code
  if (seen.back() == 1) kept = copy;
  EXPECT_DOUBLE_EQ(kept.height, 1.5);
  EXPECT_STREQ(kept.name, "Wand");
  EXPECT_DOUBLE_EQ(copy.height, 9);
}

TEST_F(SheetTest, ScriptErrorsNameTheSheetAndTheControl) {
  Record r;
  FullDialog d;
  d.build(r);
  const char* bad[] = {"sheet \"Andere\"\n", "set 99 1\n", "set 11 \"x\"\n", "button 1003\n", "set 17 3\n"};
  for (const char* b : bad) {
    SCOPED_TRACE(b);
    script(b);
    try {
      Edit_Prop_Sheet();
      FAIL() << "no failure";
    } catch (const ScriptFailed& f) {
      EXPECT_EQ(f.code, zw::kExitScriptFailed);
    }
  }
  // a wait that the script does not serve ends with 97
  script("");
  try {
    Edit_Prop_Sheet();
    FAIL();
  } catch (const ScriptFailed& f) {
    EXPECT_EQ(f.code, zw::kExitUnscriptedWait);
    EXPECT_NE(std::string(f.what()).find("Alle Elemente"), std::string::npos);
  }
}

TEST_F(SheetTest, ControlsAddedWithIdZeroReportTheirHandle) {
  Define_Prop_Sheet(10, 10, 300, 200, 0, 0, "Handles", 5, 0);
  int a = Add_Single_Button_to_PS(20, 40, 1, 0, "A", nullptr, 0);
  int b = Add_Single_Button_to_PS(60, 40, 1, 0, "B", nullptr, 0);
  int c = Add_Single_Button_to_PS(100, 40, 1, 100006, "C", nullptr, 0);
  Activate_Prop_Sheet();
  EXPECT_GE(a, PS_HANDLE_BASE);
  EXPECT_NE(a, b);
  EXPECT_GT(PS_HANDLE_BASE, 100006);
  script("button \"B\"\nbutton " + std::to_string(a) + "\nbutton 100006\n");
  EXPECT_EQ(Edit_Prop_Sheet(), b);
  EXPECT_EQ(Edit_Prop_Sheet(), a);
  EXPECT_EQ(Edit_Prop_Sheet(), 100006);
  EXPECT_NE(c, 100006);
}

TEST_F(SheetTest, InactiveAndHiddenControlsDoNotReport) {
  Define_Prop_Sheet(10, 10, 300, 200, 0, 0, "Aktivität", 5, 0);
  double v = 1;
  int f = Add_Float_to_PS(20, 40, -1, 5, 6, "%6.2f", &v);
  int b = Add_Single_Button_to_PS(20, 80, 1, 6, "Knopf", nullptr, 0);
  Add_Single_Button_to_PS(200, 150, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  Change_Activity_PS(b, 0);
  EXPECT_EQ(ActivState_of_Button_PS(6), 0);
  // clicks on a greyed field and a hidden button do nothing
  script("click 30 50\nclick 30 90\nbutton 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  script("set 5 3\n");
  EXPECT_THROW(Edit_Prop_Sheet(), ScriptFailed);
  Change_Activity_PS(f, 1);
  script("set 5 3\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
  EXPECT_DOUBLE_EQ(v, 3);
}

TEST_F(SheetTest, SheetWideCodes) {
  Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Codes", 5, 0);
  Add_Single_Button_to_PS(120, 250, 1, 1, "OK", nullptr, 0);
  Set_Windows_Break_Button(7);
  Set_Windows_OK_Button(11);
  Set_ClickOutsideEvent_to_PS(99);
  Set_MoveButton_ReturnCode(12);
  int dx = -5, dy = -5;
  Prop_Sheet_Displacement(&dx, &dy);
  EXPECT_EQ(dx, 0);
  Activate_Prop_Sheet();
  script("close\nkey Esc\nkey Enter\nclick 10 10\npress 200 110\nrelease 230 150\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_EQ(Edit_Prop_Sheet(), 11);
  EXPECT_EQ(Edit_Prop_Sheet(), 99);
  EXPECT_EQ(Edit_Prop_Sheet(), 12);
  EXPECT_EQ(dx, 30);
  EXPECT_EQ(dy, 40);
  // the button moved with the sheet
  script("click 160 300\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  Set_KeyboardBreakEvent_to_PS(9);
  script("key \"a\"\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  Set_Prop_Sheet_ReturnFlag();
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
}

// Without codes of its own a sheet takes Esc as its cancel face and Enter as
// its OK face; codes the program set, and a keyboard event, come first.
TEST_F(SheetTest, EscAndEnterPressTheCancelAndOkFaces) {
  Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Faces", 5, 0);
  Add_Single_Button_to_PS(120, 250, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(200, 250, 1, 4, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(340, 250, 1, 5, nullptr, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  script("key Esc\nkey Enter\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
  Set_Windows_OK_Button(8);
  script("key Enter\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 8);
  Set_KeyboardBreakEvent_to_PS(9);
  script("key Esc\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  Undefine_Prop_Sheet();
}

TEST_F(SheetTest, NestedSheetsRestoreTheScreenBelow) {
  Define_Prop_Sheet(50, 50, 500, 400, 1, 0, "Außen", 5, 0);
  Add_Single_Button_to_PS(60, 360, 1, 1, "Öffnen", nullptr, 0);
  Activate_Prop_Sheet();
  std::vector<unsigned> before = zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Define_Prop_Sheet(100, 100, 450, 300, 1, 0, "Innen", 5, 0);
  Add_Single_Button_to_PS(120, 250, 1, 2, "Zu", nullptr, 0);
  Activate_Prop_Sheet();
  EXPECT_NE(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), before);
  EXPECT_EQ(zw::sheet_title(), "Innen");
  script(u8"sheet \"Innen\"\nbutton 2\nsheet \"Außen\"\nbutton 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  Undefine_Prop_Sheet();
  EXPECT_EQ(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), before);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  Undefine_Prop_Sheet();
  EXPECT_EQ(zw::sheet_depth(), 0);
}

TEST_F(SheetTest, QuickCheckDoesNotWait) {
  Define_Prop_Sheet(0, 0, 300, 60, 0, 0, "", 5, 0);
  Add_Single_Button_to_PS(10, 10, 1, 4, "Drucken", nullptr, 0);
  Activate_Prop_Sheet();
  EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
  // the program's own wait takes a click; the sheet then names the control
  script("click 20 20\nclick 250 50\n");
  QMU_MESSAGE m;
  InitQMUMessage(&m);
  EXPECT_NE(GetQMUMessage(QMU_EV_LEFT_DOWN, &m) & QMU_EV_LEFT_DOWN, 0);
  EXPECT_EQ(Quick_Check_Prop_Sheet(), 4);
  EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
  EXPECT_NE(GetQMUMessage(QMU_EV_LEFT_DOWN, &m) & QMU_EV_LEFT_DOWN, 0);
  EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);  // nothing there
  // a scripted press reaches a polling loop too
  script("button 4\n");
  EXPECT_NE(GetQMUMessage(QMU_EV_LEFT_DOWN | QMU_EV_LEFT_UP, &m), 0);
  EXPECT_EQ(Quick_Check_Prop_Sheet(), 4);
  EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
}

TEST_F(SheetTest, QuickEditReturnsThePickOrMinusOne) {
  Define_Prop_Sheet(100, 100, 300, 470, 0, 0, "Auswahl", 5, 0);
  int pick = 0;
  int list = Add_Stringlist_to_PS(110, 130, 1, 0, 12, 5, 10, &pick);
  for (const char* t : {"eins", "zwei", "drei"}) Fill_Stringlist_of_PS(list, BLACK_CI, t);
  Activate_Prop_Sheet();
  script("click 120 170\n");  // third row
  EXPECT_EQ(Quick_Edit_Prop_Sheet(list), 2);
  EXPECT_EQ(pick, 2);
  script("key Esc\n");
  EXPECT_LT(Quick_Edit_Prop_Sheet(list), 0);
  Truncate_Stringlist_of_PS(list, 0, 20);
  script("set #1 0\n");
  EXPECT_THROW(Quick_Edit_Prop_Sheet(list), ScriptFailed);
}

// The keyboard works a pick list: Down and Up move the marked row within
// the list (a separator is stepped over, the ends hold), Enter chooses the
// marked row; 5 rows of 2 shown, the view follows the mark.
TEST_F(SheetTest, QuickEditTakesTheArrowKeysAndEnter) {
  Define_Prop_Sheet(100, 100, 300, 470, 0, 0, "Auswahl", 5, 0);
  int pick = 0;
  int list = Add_Stringlist_to_PS(110, 130, 1, 0, 12, 2, 10, &pick);
  for (const char* t : {"eins", "zwei", STRING_LIST_SEPARATOR, "vier", "fuenf"}) Fill_Stringlist_of_PS(list, BLACK_CI, t);
  Activate_Prop_Sheet();
  struct Case {
    int start;
    const char* keys;
    int chosen;
  } cases[] = {
      {0, "key Down\nkey Enter\n", 1},
      {1, "key Down\nkey Enter\n", 3},  // over the separator
      {0, "key Up\nkey Enter\n", 0},    // the first row holds
      {3, "key Down\nkey Down\nkey Down\nkey Enter\n", 4},
      {4, "key Up\nkey Up\nkey Enter\n", 1},
  };
  for (const Case& c : cases) {
    pick = c.start;
    script(c.keys);
    EXPECT_EQ(Quick_Edit_Prop_Sheet(list), c.chosen) << c.keys;
    EXPECT_EQ(pick, c.chosen) << c.keys;
  }
  const zw::Control* l = zw::find_control(list);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->top, 1) << "row 1 is in view after coming up from row 4";
}

// A list with single steps: its arrows choose the entry before or after the
// chosen one (over a separator; the ends hold), show it and report it, so
// that a one-row list never shows an entry other than the chosen one. A
// plain list's arrows only scroll.
TEST_F(SheetTest, SingleStepArrowsChooseTheNeighbouringEntry) {
  Define_Prop_Sheet(100, 100, 300, 300, 0, 0, "Schritte", 5, 0);
  int pick = 0, plain_pick = 0;
  const int list = Add_Stringlist_to_PS(110, 130, 1, 17, 12, 1, 10, &pick);
  Add_SingleStep_to_Stringlist(list);
  const int plain = Add_Stringlist_to_PS(110, 200, 1, 18, 12, 1, 10, &plain_pick);
  for (int l : {list, plain})
    for (const char* t : {"A_s", STRING_LIST_SEPARATOR, "mu_s", "x"}) Fill_Stringlist_of_PS(l, BLACK_CI, t);
  Add_Single_Button_to_PS(110, 260, 1, 9, " Ende ", nullptr, 0);
  Activate_Prop_Sheet();
  const zw::Control* c = zw::find_control(list);
  const zw::Control* p = zw::find_control(plain);
  ASSERT_TRUE(c && p);
  auto arrow = [](const zw::Control* k, bool down) {
    return "click " + std::to_string(k->x1 - 4) + " " + std::to_string(down ? k->y1 - 2 : k->y0 + 2) + "\n";
  };
  struct Step {
    bool down;
    int chosen;
  } steps[] = {{true, 2}, {true, 3}, {false, 2}, {false, 0}};
  for (const Step& st : steps) {
    script(arrow(c, st.down));
    EXPECT_EQ(Edit_Prop_Sheet(), 17);
    EXPECT_EQ(pick, st.chosen);
    EXPECT_EQ(c->top, st.chosen) << "the chosen entry is the one shown";
  }
  // At the first entry the up arrow holds and reports nothing.
  script(arrow(c, false) + "button 9\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_EQ(pick, 0);
  // The plain list scrolls and keeps its choice.
  script(arrow(p, true) + "button 9\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_EQ(plain_pick, 0);
  EXPECT_EQ(p->top, 1);
  Undefine_Prop_Sheet();
}

// A text field holds its text as it is, with no blanks after it: a click
// left of the text puts the caret before it, so typing goes in front. A key
// that would make the text longer than the field holds is refused, and the
// status strip says so until the edit ends.
TEST_F(SheetTest, ATextFieldTakesTheCaretFromTheClickAndRefusesWhatDoesNotFit) {
  Define_Prop_Sheet(100, 100, 300, 300, 0, 0, "Name", 5, 0);
  char name[6] = "ab";
  Add_Text_to_PS(110, 130, 1, 21, 5, name);
  Activate_Prop_Sheet();
  script("click 112 140\ntype \"XYZW\"\nkey Enter\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 21);
  EXPECT_STREQ(name, "XYZab");
  size_t refusals = 0;
  for (const auto& l : zw::trace_lines()) refusals += l.find("5 Zeichen.") != std::string::npos;
  EXPECT_EQ(refusals, 1u) << "the one key that did not fit";
  EXPECT_EQ(zw::status_line(), "") << "the note goes with the edit";
  Undefine_Prop_Sheet();
}

// Leftmost dark pixel of a row of the screen between x0 and x1, -1 none.
int first_ink(int y0, int y1, int x0, int x1) {
  for (int x = x0; x <= x1; ++x)
    for (unsigned p : zw::grab(x, y0, x, y1))
      if (((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) / 3 < 100) return x;
  return -1;
}

TEST_F(SheetTest, ColumnMarksLineUpTheEntriesOfAStringList) {
  Define_Prop_Sheet(100, 100, 400, 300, 0, 0, "Spalten", 5, 0);
  int pick = -1;
  int list = Add_Stringlist_to_PS(110, 130, 1, 0, 20, 3, 10, &pick);
  // Short names padded to four columns, the mark in column 5, the long name
  // from column 7 on; an entry without mark starts at the left.
  for (const char* t : {"a    \x10 X", "abcd \x10 X", "X"}) Fill_Stringlist_of_PS(list, BLACK_CI, t);
  Activate_Prop_Sheet();
  const int cw = zw::char_width();
  auto ink = [&](int row, int from) { return first_ink(132 + 16 * row, 132 + 16 * row + 15, from, 390); };
  const int plain = ink(2, 112);
  ASSERT_GT(plain, 0);
  EXPECT_EQ(ink(0, 115 + 6 * cw), plain + 7 * cw);
  EXPECT_EQ(ink(1, 115 + 6 * cw), plain + 7 * cw);
  EXPECT_TRUE(zw::layout_overlaps().empty());
}

TEST_F(SheetTest, TableRowsAddedAndDeletedByTheUser) {
  Define_Prop_Sheet(10, 10, 400, 300, 0, 0, "Tabelle", 5, 0);
  int t = Add_Tabel_to_PS(0, 4, 1);
  Add_Count_Column_to_Tabel(t, 20, 40, 3);
  Add_Doub_Column_to_Tabel(t, 54, 40, 7, "%7.2f");
  Add_Text_Column_to_Tabel(t, 120, 40, 10);
  Set_Tabel_Column_ReturnCode(t, 2, 77);
  Add_Single_Button_to_PS(20, 250, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  // a click on the empty first row adds a row and edits its first cell
  script("click 60 45\ntype \"2.5\"\nkey Tab\ntype \"Name\"\nkey Enter\nclick 30 260\n");
  std::vector<int> seen = edit_until({1});
  EXPECT_EQ(seen, (std::vector<int>{t, t, 77, 1}));
  ASSERT_EQ(Inquire_Tabel_Length(t), 1);
  EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(t, 1, 0), 2.5);
  EXPECT_STREQ(Get_Text_Column_of_Tabel(t, 2, 0), "Name");
  EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(t, 2, 0), 0);  // a text read as number
  EXPECT_STREQ(Get_Text_Column_of_Tabel(t, 2, 5), "");
  // Delete on the cell clicked, closed again, removes its row
  script("click 60 45\nkey Esc\nkey Delete\nbutton 1\n");
  seen = edit_until({1});
  EXPECT_EQ(Inquire_Tabel_Length(t), 0);
}

// Columns set inactive refuse an edit, the others take it; a count beyond
// the table's columns sets only the columns it has.
TEST_F(SheetTest, TableColumnsSetInactiveRefuseEdits) {
  Define_Prop_Sheet(10, 10, 400, 300, 0, 0, "Spalten", 5, 0);
  int t = Add_Tabel_to_PS(0, 4, 1);
  Add_Doub_Column_to_Tabel(t, 20, 40, 6, "%6.2f");
  Add_Doub_Column_to_Tabel(t, 80, 40, 6, "%6.2f");
  Add_Doub_Column_to_Tabel(t, 140, 40, 6, "%6.2f");
  Add_Single_Button_to_PS(20, 250, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  const int activity[4] = {1, -1, 1, -1}, colour[4] = {-1, RED_CI, -1, -1};
  Set_Tabel_Columns_Activity(t, 4, activity, colour);
  script("cell 0 0 0 1.5\ncell 0 0 2 2.5\nbutton 1\n");
  edit_until({1});
  EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(t, 0, 0), 1.5);
  EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(t, 2, 0), 2.5);
  script("cell 0 0 1 3.5\n");
  EXPECT_THROW(edit_until({1}), ScriptFailed);
  EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(t, 1, 0), 0);
}

TEST_F(SheetTest, ScrollableAreaCallsTheDrawingCallbackWithClampedPositions) {
  struct Seen {
    int calls = 0, sx = -1, sy = -1, x0 = 0, y1 = 0;
  } seen;
  Define_Prop_Sheet(10, 10, 400, 300, 0, 0, "Fläche", 5, 0);
  int a = Add_Scrollable_Area_to_PS(20, 40, 220, 200, 1, 0, 10, 10,
                                    [](int, int sx, int sy, int x0, int, int, int y1, void* u) {
                                      Seen* s = static_cast<Seen*>(u);
                                      ++s->calls;
                                      s->sx = sx;
                                      s->sy = sy;
                                      s->x0 = x0;
                                      s->y1 = y1;
                                    },
                                    &seen, 1);
  Add_VSlider_to_Scrollable_Area(a, 5, 10, -1, 0);
  Resize_Origin_of_Scrollable_Area_PS(a, 100, 500);
  Activate_Prop_Sheet();
  EXPECT_GT(seen.calls, 0);
  Set_Scrollable_Area_PS(a, 50, 9999);
  int x, y;
  Inquire_Scrollable_Area_PS(a, &x, &y);
  EXPECT_EQ(x, 0);          // content narrower than the area
  EXPECT_EQ(y, 500 - 160);  // content height less the visible y1 - y0
  EXPECT_EQ(seen.sy, y);
  EXPECT_EQ(seen.x0, 20);
  // the slider's lower arrow steps down; its upper arrow up
  Set_Scrollable_Area_PS(a, 0, 0);
  script("click 230 195\nscroll #1 0 30\nbutton 1\n");
  Add_Single_Button_to_PS(300, 250, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  Inquire_Scrollable_Area_PS(a, &x, &y);
  EXPECT_EQ(y, 30);
}

TEST_F(SheetTest, EscapeAreasReportMovesWhenAsked) {
  Define_Prop_Sheet(10, 10, 400, 300, 0, 0, "Bereich", 5, 0);
  int e = Add_Escape_Area_to_PS(20, 40, 200, 200, 0, 2001);
  Activate_Prop_Sheet();
  script("move 50 50\nclick 60 60\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 2001);  // the move is not reported yet: the click is
  EXPECT_EQ(M_XPOS, 60);
  Set_Escape_Area_to_MouseMoveEvent(e, 1);
  script("move 70 80\nrclick 90 90\nwheel -2\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 2001);
  EXPECT_EQ(M_YPOS, 80);
  EXPECT_EQ(Edit_Prop_Sheet(), 2001);  // a click moves the mouse there first
  EXPECT_EQ(M_RIGHT, 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 2001);
  EXPECT_EQ(M_RIGHT, 1);
  EXPECT_EQ(M_XPOS, 90);
  EXPECT_EQ(Edit_Prop_Sheet(), 2001);
  EXPECT_EQ(M_SCROLL, -2);
}

// Each tab of a register shows its own tooltip; moving from one tab to the
// next replaces it.
TEST_F(SheetTest, RegisterTabsHaveTheirOwnTooltips) {
  Define_Prop_Sheet(10, 10, 400, 300, 0, 0, "Reiter", 5, 0);
  const int reg = Add_Register_to_PS(20, 40, 380, 250, 64);
  Add_Member_to_Register(reg, 20, 100, 1, 11);
  Add_Member_to_Register(reg, 101, 180, 1, 12);
  Add_Member_to_Register(reg, 181, 260, 1, 13);
  Set_Comment_to_Button_PS(11, "sichern");
  Set_Comment_to_Button_PS(12, "laden");
  Add_Single_Button_to_PS(20, 260, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  zw::clear_trace();
  script("move 50 55\nmove 60 56\nmove 150 55\nmove 200 55\nclick 30 270\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  std::vector<std::string> tips;
  for (const auto& l : zw::trace_lines())
    if (l.rfind("tooltip ", 0) == 0) tips.push_back(l);
  // Once per tab entered; the third tab has none.
  EXPECT_EQ(tips, (std::vector<std::string>{"tooltip sichern", "tooltip laden"}));
}

// The chosen tab has the page's face and its caption drawn in bold; the
// tabs behind it are a shade darker, whatever tab is chosen.
TEST_F(SheetTest, TheChosenTabStandsOutFromTheOthers) {
  Define_Prop_Sheet(10, 10, 400, 300, 0, 0, "Reiter", 5, 0);
  const int reg = Add_Register_to_PS(20, 40, 380, 250, 64);
  Add_Member_to_Register(reg, 20, 100, 1, 11);
  Add_Member_to_Register(reg, 101, 180, 1, 12);
  Draw_Funny_Text_to_PS(30, 60, "Eins", 0x1000, 2);
  Add_Single_Button_to_PS(20, 260, 1, 1, "OK", nullptr, 0);
  Set_Selected_Register_Member(reg, 1);
  Activate_Prop_Sheet();
  const auto& px = zw::frame_pixels();
  auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * NPIXEL_X + x]; };
  const unsigned page = at(200, 150), chosen = at(95, 50), behind = at(175, 50);
  EXPECT_EQ(chosen, page);
  EXPECT_NE(behind, page);
  // The caption's ink reaches a column further right than its plain drawing.
  auto ink_right = [&](int x0, int x1) {
    int r = -1;
    for (int y = 45; y < 64; ++y)
      for (int x = x0; x <= x1; ++x)
        if (at(x, y) != chosen && at(x, y) != behind) r = std::max(r, x);
    return r;
  };
  EXPECT_EQ(ink_right(25, 99), 30 + pxTextWidth("Eins", -1));
  script("click 140 55\nclick 30 270\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 12);
  EXPECT_EQ(at(95, 52), behind);
  EXPECT_EQ(at(175, 52), page);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
}

int g_fired = 0;
void fire() { ++g_fired; }

// A press that the program's own wait took and hands to the sheet hides
// the tooltip before the program acts on it: what the program then draws
// where the tip stood (a picture and its ruler redrawn for a new zoom) is
// not covered later by the pixels the tip had saved.
TEST_F(SheetTest, APressTheProgramTookHidesTheTooltipBeforeTheProgramDraws) {
  Define_Prop_Sheet(10, 10, 400, 300, 0, 0, "Knöpfe", 5, 0);
  const int b = Add_Single_Button_to_PS(20, 40, 1, 3, "Zoom", nullptr, 0);
  Set_Comment_to_Button_PS(b, "Ausschnitt aufziehen");
  Activate_Prop_Sheet();
  script("move 30 50\nclick 30 50\nmove 300 250\n");
  GetQMUMessage(QMU_EV_MOVE, nullptr);
  EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);  // the sheet follows the movement: the tip shows
  const zw::Sheet* s = zw::current_sheet();
  ASSERT_NE(s, nullptr);
  const int x0 = s->tx0, y0 = s->ty0, x1 = s->tx1, y1 = s->ty1;
  ASSERT_GE(x1, x0);
  GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
  EXPECT_EQ(Quick_Check_Prop_Sheet(), 3);
  // The program draws over the whole place of the tip.
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(4);
  pxRect(x0, y0, x1, y1);
  const std::vector<unsigned> drawn = zw::grab(x0, y0, x1, y1);
  GetQMUMessage(QMU_EV_MOVE, nullptr);
  Quick_Check_Prop_Sheet();
  EXPECT_EQ(zw::grab(x0, y0, x1, y1), drawn);
}

TEST_F(SheetTest, TooltipsShowOverTheirControlAndFireFunctionsRunWhenPressed) {
  Define_Prop_Sheet(10, 10, 400, 300, 0, 0, "Knöpfe", 5, 0);
  int b = Add_Single_Button_to_PS(20, 40, 1, 3, "Drehen", nullptr, 0);
  Set_Comment_to_Button_PS(b, "zum Drucker\nsenden");
  Add_FireFunction_to_Single_Button_PS(b, fire);
  Add_Single_Button_to_PS(20, 250, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  std::vector<unsigned> plain = zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  g_fired = 0;
  script("move 30 50\nclick 30 260\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  bool shown = false;
  for (const auto& l : zw::trace_lines()) shown = shown || l.find("tooltip zum Drucker") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_EQ(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), plain);  // gone with the click
  script("press 30 50\nrelease 30 50\nbutton 3\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  EXPECT_EQ(g_fired, 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  EXPECT_EQ(g_fired, 2);
}

TEST_F(SheetTest, CheckFramesMovesTheRectangleIntoTheBase) {
  Set_Prop_Sheet_Screen_Base(5, 5, 600, 400);
  struct Case {
    int in[4], out[4], changed;
  } cases[] = {
      {{10, 10, 100, 100}, {10, 10, 100, 100}, 0},
      {{-50, 10, 50, 100}, {5, 10, 105, 100}, 1},
      {{550, 350, 650, 450}, {500, 300, 600, 400}, 1},
      {{0, 0, 900, 100}, {5, 5, 600, 105}, 1},
  };
  for (auto& c : cases) {
    int x0 = c.in[0], y0 = c.in[1], x1 = c.in[2], y1 = c.in[3];
    EXPECT_EQ(Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1), c.changed);
    EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}), (std::vector<int>{c.out[0], c.out[1], c.out[2], c.out[3]}));
  }
  int b[4];
  Set_Prop_Sheet_Screen_Base(600, 400, 5, 6);  // corners in any order
  Inquire_Prop_Sheet_Screen_Base(&b[0], &b[1], &b[2], &b[3]);
  EXPECT_EQ((std::vector<int>(b, b + 4)), (std::vector<int>{5, 6, 600, 400}));
  Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

TEST_F(SheetTest, ANewScreenModeGivesSheetsTheWholeNewScreen) {
  Set_Prop_Sheet_Screen_Base(5, 5, 600, 400);  // set by a program on the 640 x 480 screen
  zktest::close_headless_screen();
  zktest::open_headless_screen("400x300");
  int b[4];
  Inquire_Prop_Sheet_Screen_Base(&b[0], &b[1], &b[2], &b[3]);
  EXPECT_EQ((std::vector<int>(b, b + 4)), (std::vector<int>{0, 0, 399, 299}));
  // A sheet centred on the new screen is not pushed into the old base.
  int x0 = 0, y0 = 0, x1 = 399, y1 = 299;
  EXPECT_EQ(Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1), 0);
}

TEST_F(SheetTest, ShortEditsTakeScriptedAnswers) {
  double v = 1.25;
  char text[21] = "alt";
  script("edit \"7,5\" next\nedit \"neu\"\nkey Esc\n");
  EXPECT_EQ(Short_Edit_Float(100, 100, "%6.2f", &v), 1);
  EXPECT_DOUBLE_EQ(v, 7.5);
  EXPECT_EQ(Short_Edit_Text(100, 100, text, 20, 0), 0);
  EXPECT_STREQ(text, "neu");
  EXPECT_EQ(Short_Edit_Text(100, 100, text, 20, 0), 0);  // Esc keeps the text
  EXPECT_STREQ(text, "neu");
  script("type \"abcdefghijklmnopqrstuvwxyz\"\nkey Enter\n");
  EXPECT_EQ(Short_Edit_Text(100, 100, text, 20, 0), 0);
  EXPECT_STREQ(text, "abcdefghijklmnopqrst");  // bounded by the buffer
}

// The short edit's caret moves as a field's does: Left, Right, Home and End,
// with Backspace and Delete at the caret; the first of them ends the
// selection of the opened text without removing it.
TEST_F(SheetTest, ShortEditsMoveTheCaretByKey) {
  const struct Case {
    const char* keys;
    const char* want;
  } cases[] = {
      {"key Left\nkey Left\ntype \"X\"", "WaXnd"},
      {"key Home\ntype \"X\"\nkey Right\nkey Delete", "XWnd"},
      {"key Home\nkey End\nkey Left\nkey Backspace\ntype \"!\"", "Wa!d"},
      {"key Right\ntype \"s\"", "Wands"},
  };
  for (const Case& c : cases) {
    char text[21] = "Wand";
    script(std::string(c.keys) + "\nkey Enter\n");
    EXPECT_EQ(Short_Edit_Text(100, 100, text, 20, 0), 0) << c.keys;
    EXPECT_STREQ(text, c.want) << c.keys;
  }
  double v = 12.5;
  script("key Home\ntype \"1\"\nkey Enter\n");
  Short_Edit_Float(100, 100, "%6.2f", &v);
  EXPECT_DOUBLE_EQ(v, 112.5);
}

// A table takes the keyboard: Tab reaches its first editable cell (framed),
// Enter opens a menu cell's pop-up on the cell's entry, Down and Enter
// choose the next; Tab goes on to the number cell, typing opens it with
// the typed text, Enter takes it; Down reaches the empty row after the
// last, whose pop-up adds a row; Tab past the new row's number cell and
// the empty row after it goes on to the buttons. A pop-up opened by a click starts on the cell's entry too,
// so that Enter takes it.
TEST_F(SheetTest, TablesTakeTheKeyboard) {
  static const char* const kinds[] = {"Wand     ", "Fundament"};
  Define_Prop_Sheet(20, 20, 500, 300, 0, 0, "Tabelle", 10, 0);
  const int table = Add_Tabel_to_PS(19, 4, 1);
  Add_Text_Column_to_Tabel(table, 40, 60, 9);
  Add_Doub_Column_to_Tabel(table, 140, 60, 8, "%8.3f");
  Set_Tabel_Column_Menu(table, 0, kinds, 2);
  Fill_Text_Column_of_Tabel(table, 0, 0, kinds[0]);
  Fill_Doub_Column_of_Tabel(table, 1, 0, 1.5);
  Add_Single_Button_to_PS(40, 250, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(400, 250, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  const std::string framed = zktest::screenshot_path("window", "tabelle_tastatur.png");
  script("key Tab\nscreenshot \"" + framed + "\"\nkey Enter\nkey Down\nkey Enter\nkey Tab\ntype \"2,5\"\nkey Enter\n"
         "key Down\nkey Enter\nkey Enter\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Enter\n");
  std::vector<int> seen = edit_until({1, 2});
  EXPECT_EQ(seen.back(), 1) << "the place went on to OK past the cancel button";
  ASSERT_EQ(Inquire_Tabel_Length(table), 2);
  EXPECT_STREQ(Get_Text_Column_of_Tabel(table, 0, 0), kinds[1]);
  EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(table, 1, 0), 2.5);
  EXPECT_STREQ(Get_Text_Column_of_Tabel(table, 0, 1), kinds[0]);
  // The dotted frame inside the first cell (40 .. 40 + 9 x char + 6) on
  // its top edge: dots two pixels apart on the edit colour.
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  ASSERT_TRUE(zw::read_png(framed, w, h, rgb));
  zw::Control* t = zw::find_control(table);
  const unsigned* top = &rgb[static_cast<size_t>(t->y0 + 2) * static_cast<size_t>(w)];
  EXPECT_NE(top[44], top[45]);
  EXPECT_EQ(top[44], top[46]);
  // A click on the menu cell and Enter: the cell's entry is taken.
  script("click 60 " + std::to_string(t->y0 + 8) + "\nkey Down\nkey Enter\nbutton 1\n");
  seen = edit_until({1, 2});
  EXPECT_EQ(seen.back(), 1);
  EXPECT_STREQ(Get_Text_Column_of_Tabel(table, 0, 0), kinds[0]);
  Undefine_Prop_Sheet();
}

// An open cell edits as a field does: Left, Right, Home and End move the
// caret, Backspace and Delete remove at it, Delete on the selected text
// clears it. Delete on the cell that the keyboard stands on, not open
// (Esc closed it), removes its row.
TEST_F(SheetTest, TableCellsMoveTheCaretByKey) {
  const struct Case {
    int x;  // the cell clicked: the text or the number column
    const char* keys;
    const char* text;
    double number;
  } cases[] = {
      {60, "key Left\nkey Left\ntype \"X\"", "WaXnd", 1.5},
      {60, "key Home\ntype \"X\"\nkey Right\nkey Delete", "XWnd", 1.5},
      {60, "key Home\nkey End\nkey Left\nkey Backspace\ntype \"!\"", "Wa!d", 1.5},
      {60, "key Delete\ntype \"Neu\"", "Neu", 1.5},
      {150, "key Home\ntype \"2\"", "Wand", 21.5},
  };
  auto sheet = [] {
    Define_Prop_Sheet(20, 20, 500, 300, 0, 0, "Tabelle", 10, 0);
    const int table = Add_Tabel_to_PS(19, 4, 1);
    Add_Text_Column_to_Tabel(table, 40, 60, 9);
    Add_Doub_Column_to_Tabel(table, 140, 60, 8, "%8.3f");
    Fill_Text_Column_of_Tabel(table, 0, 0, "Wand");
    Fill_Doub_Column_of_Tabel(table, 1, 0, 1.5);
    Add_Single_Button_to_PS(400, 250, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    return table;
  };
  for (const Case& c : cases) {
    const int table = sheet();
    const std::string row = std::to_string(zw::find_control(table)->y0 + 8);
    script("click " + std::to_string(c.x) + " " + row + "\n" + c.keys + "\nkey Enter\nbutton 1\n");
    edit_until({1});
    ASSERT_EQ(Inquire_Tabel_Length(table), 1) << c.keys;
    EXPECT_STREQ(Get_Text_Column_of_Tabel(table, 0, 0), c.text) << c.keys;
    EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(table, 1, 0), c.number) << c.keys;
    Undefine_Prop_Sheet();
  }
  const int table = sheet();
  script("click 60 " + std::to_string(zw::find_control(table)->y0 + 8) + "\nkey Esc\nkey Delete\nbutton 1\n");
  edit_until({1});
  EXPECT_EQ(Inquire_Tabel_Length(table), 0);
  Undefine_Prop_Sheet();
}

// Enter on the register's strip leaves the page shown and is the sheet's
// OK; the space bar turns the page.
TEST_F(SheetTest, EnterOnTheTabsIsTheSheetsOk) {
  Record r;
  FullDialog d;
  d.build(r);
  script("key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Enter\n");
  EXPECT_EQ(edit_until({1, 2}), (std::vector<int>{11, 12, 13, 1}));
  EXPECT_EQ(Inquire_Selected_Register_Member(d.reg), 2);
}

TEST_F(SheetTest, ScreenshotOfADialogWithEveryControlKind) {
  Record r;
  r.toggle = 1;
  r.pick = 1;
  FullDialog d;
  d.build(r);
  Fill_Text_Column_of_Tabel(d.table, 2, 1, "zweite");
  Fill_Doub_Column_of_Tabel(d.table, 1, 1, -0.5);
  Change_Activity_PS(d.radio2, -1);
  Set_Scrollable_Area_PS(d.area, 0, 40);
  std::string png = out_dir() + "/sheet_all_controls.png";
  ASSERT_TRUE(zw::save_screenshot(png));
  int w, h;
  std::vector<unsigned> px;
  ASSERT_TRUE(zw::read_png(png, w, h, px));
  EXPECT_EQ(w, NPIXEL_X);
  // the field's face is the edit background, its text dark
  EXPECT_EQ(px[static_cast<size_t>(60) * w + 152], zw::colour_rgb(GetQMUColor(-8)));
  Undefine_Prop_Sheet();
}

}  // namespace

namespace {
class RegisterLookTest : public SheetScreenTest {
 protected:
  RegisterLookTest() : SheetScreenTest(GetQMUColor(-1)) {}
};

TEST_F(RegisterLookTest, CaptionsShowOnTheirTabsAndADisabledTabIsGreyed) {
  Define_Prop_Sheet(20, 20, 500, 300, 0, 0, "Reiter", 10, 0);
  // the program writes the captions on the tab row before adding the register
  Draw_Funny_Text_to_PS(68, 80, "Offen", 0x1000, 2);
  Draw_Funny_Text_to_PS(168, 80, "Zu", 0x1000, 2);
  Draw_Funny_Text_to_PS(268, 80, "Auch", 0x1000, 2);
  int reg = Add_Register_to_PS(60, 60, 480, 280, 90);
  Add_Member_to_Register(reg, 60, 159, 1, 1001);
  Add_Member_to_Register(reg, 160, 259, -1, 1002);
  Add_Member_to_Register(reg, 260, 359, 1, 1003);
  Set_Selected_Register_Member(reg, 3);
  Activate_Prop_Sheet();
  ASSERT_TRUE(zw::save_screenshot(out_dir() + "/register_disabled_tab.png"));
  const auto& px = zw::frame_pixels();
  auto count = [&](int x0, int x1, unsigned rgb) {
    int n = 0;
    for (int y = 62; y < 90; ++y)
      for (int x = x0 + 1; x < x1; ++x) n += px[static_cast<size_t>(y) * NPIXEL_X + x] == rgb;
    return n;
  };
  const unsigned text = zw::colour_rgb(-9), disabled = zw::colour_rgb(-6), light = zw::colour_rgb(-2);
  ASSERT_NE(text, disabled);
  EXPECT_GT(count(60, 159, text), 5) << "an enabled tab's caption is in the text colour";
  EXPECT_GT(count(260, 359, text), 5) << "so is the selected tab's";
  EXPECT_EQ(count(160, 259, text), 0) << "a disabled tab shows no text-coloured caption";
  EXPECT_GT(count(160, 259, disabled), 5) << "its caption is in the disabled colour";
  // its edges are drawn in the disabled colour, the others' light edge stays
  EXPECT_EQ(px[static_cast<size_t>(85) * NPIXEL_X + 160], disabled);
  EXPECT_EQ(px[static_cast<size_t>(85) * NPIXEL_X + 60], light);
  // a click on the disabled tab does not select it
  script("click 200 80\nclick 100 80\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1001);
  EXPECT_EQ(Inquire_Selected_Register_Member(reg), 1);
  Undefine_Prop_Sheet();
}
}  // namespace

namespace {
class TextFieldTest : public SheetScreenTest {
 protected:
  TextFieldTest() : SheetScreenTest(GetQMUColor(-1)) {}
};

TEST_F(TextFieldTest, ClicksPlaceTheCaretAndCtrlASelectsAll) {
  // The text starts 4 pixels into the field; a boundary's column is the
  // width of the letters before it.
  auto after = [](const char* prefix) {
    Pop_RFont(0x1000);
    int w = pxTextWidth(prefix, -1);
    Push_RFont();
    return w;
  };
  const struct Case {
    std::string keys;  // after the click
    int click_dx;      // from the field's left edge
    const char* want;
  } cases[] = {
      {"type \"X\"", 4 + after("Wa") + 1, "WaXnd"},         // between a and n
      {"type \"X\"", 1, "XWand"},                           // left of the first letter
      {"type \"X\"", 150, "WandX"},                         // right of the text
      {"key 1\ntype \"Neu\"", 4 + after("W"), "Neu"},       // Ctrl+A: the text is replaced
      {"key 1\nkey Backspace", 4 + after("W"), ""},         // ... or removed
      {"key Home\nkey Right\nkey Delete", 150, "Wnd"},      // keys move the caret
      {"key Left\nkey Backspace\nkey End\ntype \"!\"", 150, "Wad!"},
  };
  for (const Case& c : cases) {
    char text[20] = "Wand";
    Define_Prop_Sheet(20, 20, 400, 200, 0, 0, "Text", 5, 0);
    int field = Add_Text_to_PS(40, 60, 1, 12, 18, text);
    Add_Single_Button_to_PS(300, 150, 1, 1, "OK", nullptr, 0);
    Activate_Prop_Sheet();
    zw::Control* f = zw::find_control(field);
    script("click " + std::to_string(f->x0 + c.click_dx) + " " + std::to_string(f->y0 + 8) + "\n" + c.keys +
           "\nkey Enter\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 12) << c.keys;
    EXPECT_STREQ(text, c.want) << c.keys;
    Undefine_Prop_Sheet();
  }
}
}  // namespace
