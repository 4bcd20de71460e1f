// Settings the programs hand to the library act: the automatic edit mode of
// number fields, the calculator's screen base, the menus' click time, and the
// desktop's process window call reaches the trace.
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/qmu.h"
#include "platform/window/menu.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/tools.h"
#include "platform/window/zelkwin.h"
#include "window_fixture.h"

namespace {

class ArgumentsTest : public SheetScreenTest {
 protected:
  ArgumentsTest() : SheetScreenTest(15) {}
  static bool traced(const std::string& line) {
    for (const auto& l : zw::trace_lines())
      if (l == line) return true;
    return false;
  }
  static std::string click_in(int handle) {
    zw::Control* c = zw::find_control(handle);
    return "click " + std::to_string(c->x0 + 6) + " " + std::to_string(c->y0 + 6) + "\n";
  }
};

TEST_F(ArgumentsTest, AutoEditModeReplacesNumbersButNotTexts) {
  for (bool automatic : {false, true}) {
    double value = 1.5;
    char text[10] = "Wand";
    Define_Prop_Sheet(20, 20, 400, 200, 0, 0, "Modus", 10, 0);
    int number = Add_Float_to_PS(40, 40, 1, 11, 7, "%4.1f", &value);
    int name = Add_Text_to_PS(40, 80, 1, 12, 8, text);
    if (automatic) Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    script(click_in(number) + "type \"7\"\nkey Enter\n" + click_in(name) + "type \"1\"\nkey Enter\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    // the first key replaces the number only in the automatic mode
    EXPECT_DOUBLE_EQ(value, automatic ? 7 : 1.57) << automatic;
    EXPECT_STREQ(text, "Wand1") << automatic;  // text fields always append
    Undefine_Prop_Sheet();
  }
}

TEST_F(ArgumentsTest, CalculatorKeepsToItsScreenBase) {
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
  zw::register_verb("where", [&](const zw::ScriptStep&, const std::string&) {
    zw::Sheet* s = zw::current_sheet();
    x0 = s->x0, y0 = s->y0, x1 = s->x1, y1 = s->y1;
    return true;
  });
  Set_Calculator_Position(0, 0);
  Set_Calc_Sheet_Screen_Base(300, 200, 639, 479);
  double value = 1;
  script("where\nbutton 2\n");
  EXPECT_EQ(Run_Calculator(&value), 0);
  EXPECT_EQ(x0, 300);
  EXPECT_EQ(y0, 200);
  EXPECT_LE(x1, 639);
  EXPECT_LE(y1, 479);
  Set_Calc_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

void count_choice() { ++*static_cast<int*>(MENUE_EXEC_DATA); }

TEST_F(ArgumentsTest, MenuReleaseAfterTheClickTimeChoosesTheEntry) {
  int chosen = 0;
  MEN_TEXT_t entries[2] = {{"Erste", 1, nullptr, nullptr, &chosen, count_choice},
                           {"Zweite", 1, nullptr, nullptr, &chosen, count_choice}};
  MENUE_t menu = {2, 8, 0, 1, 0, entries};
  M_XPOS = 100;
  M_YPOS = 100;
  // Pressed to open, dragged to the second entry and released there: a
  // release within the click time keeps the menu open, a later one chooses.
  Set_Menue_Click_Time(0.2);
  script("release 110 130\nwait 300\nrelease 110 130\n");
  EXPECT_EQ(Menue_Manager(&menu), 1);
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(traced("menu chosen Zweite"));
  Set_Menue_Click_Time(0.3);
}

TEST_F(ArgumentsTest, ProcessWindowCallIsTraced) {
  EXPECT_EQ(ShowQMUProcessWindow(7, 4), 0);
  EXPECT_TRUE(traced("process show 7 4"));
}

}  // namespace
