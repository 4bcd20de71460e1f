// Settings the programs hand to the library act: the automatic edit mode of
// number fields, the calculator's screen base, the menus' click time, and the
// desktop's process window call reaches the trace.
#include <gtest/gtest.h>

#include <algorithm>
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
  static unsigned at(int x, int y) { return zw::frame_pixels()[static_cast<size_t>(y) * NPIXEL_X + x]; }
  // The extent of what is drawn inside the control's frame over its face
  // colour (letters with their smoothed edges).
  struct Ink {
    int x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1;
  };
  static Ink ink_of(int handle, unsigned face) {
    zw::Control* c = zw::find_control(handle);
    Ink k;
    for (int y = c->y0 + 2; y <= c->y1 - 3; ++y)
      for (int x = c->x0 + 2; x <= c->x1 - 3; ++x)
        if (at(x, y) != face) k.x0 = std::min(k.x0, x), k.x1 = std::max(k.x1, x), k.y0 = std::min(k.y0, y),
                             k.y1 = std::max(k.y1, y);
    return k;
  }
  // A click right of the field's text: the caret goes to its end.
  static std::string click_in(int handle) {
    zw::Control* c = zw::find_control(handle);
    return "click " + std::to_string(c->x1 - 4) + " " + std::to_string(c->y0 + 6) + "\n";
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

TEST_F(ArgumentsTest, TextStyleSetsFontAlignmentAndColoursOfTheCaption) {
  const int red = Nearest_RGB_Color(200, 0, 0), yellow = Nearest_RGB_Color(255, 255, 160);
  const unsigned red_rgb = 0xC80000, yellow_rgb = 0xFFFFA0;
  Define_Prop_Sheet(10, 10, 600, 300, 0, 0, "Stil", 10, 0);
  // a padded caption leaves room on both sides
  const int left = Add_Single_Button_to_PS(30, 50, 1, 1, "Weiter                ", nullptr, 0);
  const int centre = Add_Single_Button_to_PS(30, 100, 1, 2, "Weiter                ", nullptr, 0);
  const int right = Add_Single_Button_to_PS(30, 150, 1, 3, "Weiter                ", nullptr, 0);
  const int large = Add_Single_Button_to_PS(30, 200, 1, 4, "Weiter                ", nullptr, 0);
  Set_TextStyle_of_Button_PS(left, 0, 0, red, yellow);
  Set_TextStyle_of_Button_PS(centre, 0, 1, red, yellow);
  Set_TextStyle_of_Button_PS(right, 0, 2, red, yellow);
  Set_TextStyle_of_Button_PS(large, 0x1004, 1, red, yellow);
  Activate_Prop_Sheet();
  for (int h : {left, centre, right, large}) {
    zw::Control* c = zw::find_control(h);
    EXPECT_EQ(at(c->x0 + 3, c->y0 + 3), yellow_rgb) << "the face takes the background colour";
    int red_pixels = 0;
    for (int y = c->y0; y <= c->y1; ++y)
      for (int x = c->x0; x <= c->x1; ++x) red_pixels += at(x, y) == red_rgb;
    EXPECT_GT(red_pixels, 4) << "the caption is drawn in the text colour";
  }
  ASSERT_TRUE(zw::save_screenshot(out_dir() + "/button_text_style.png"));
  zw::Control* c = zw::find_control(left);
  Ink l = ink_of(left, yellow_rgb), m = ink_of(centre, yellow_rgb), r = ink_of(right, yellow_rgb),
      big = ink_of(large, yellow_rgb);
  ASSERT_GE(l.x1, 0);
  EXPECT_LE(l.x0 - c->x0, 9) << "left: the caption starts at the left edge";
  EXPECT_GT(c->x1 - l.x1, 40);
  EXPECT_NEAR(m.x0 - c->x0, c->x1 - m.x1, 2) << "centred: equal margins";
  EXPECT_LE(c->x1 - r.x1, 8) << "right: the caption ends at the right edge";
  EXPECT_GT(r.x0 - c->x0, 40);
  EXPECT_GT(big.y1 - big.y0, m.y1 - m.y0) << "the larger font draws taller letters";
  EXPECT_GT(big.x1 - big.x0, m.x1 - m.x0);
  Undefine_Prop_Sheet();
}

TEST_F(ArgumentsTest, RadioLayoutChoosesTheMark) {
  int group = 1;
  Define_Prop_Sheet(10, 10, 300, 200, 0, 0, "Marken", 10, 0);
  const int round_on = Add_Alternativ_Button_to_PS(40, 50, 1, 1, RADIO_BUTTON_LAYOUT, &group, 1);
  const int round_off = Add_Alternativ_Button_to_PS(40, 80, 1, 2, RADIO_BUTTON_LAYOUT, &group, 2);
  const int square_on = Add_Alternativ_Button_to_PS(140, 50, 1, 3, 0, &group, 1);
  const int square_off = Add_Alternativ_Button_to_PS(140, 80, 1, 4, 0, &group, 2);
  Activate_Prop_Sheet();
  const unsigned face = zw::colour_rgb(-1), black = 0x000000;
  const struct Case {
    int handle;
    bool corner_is_face;  // a round mark leaves the box's corners to the sheet
    bool low_left_black;  // a chosen square is filled far into its corners
    bool centre_black;
  } cases[] = {{round_on, true, false, true},
               {round_off, true, false, false},
               {square_on, false, true, true},
               {square_off, false, false, false}};
  for (const Case& k : cases) {
    zw::Control* c = zw::find_control(k.handle);
    EXPECT_EQ(at(c->x0, c->y0) == face, k.corner_is_face) << k.handle;
    EXPECT_EQ(at(c->x0 + 4, c->y1 - 4) == black, k.low_left_black) << k.handle;
    EXPECT_EQ(at((c->x0 + c->x1) / 2, (c->y0 + c->y1) / 2) == black, k.centre_black) << k.handle;
  }
  Undefine_Prop_Sheet();
}

TEST_F(ArgumentsTest, SlidersTakeTheirPlaceStepAndThumbFromTheirArguments) {
  Define_Prop_Sheet(10, 10, 400, 300, 0, 0, "Schieber", 10, 0);
  int a = Add_Scrollable_Area_to_PS(20, 40, 220, 200, 1, 0, 10, 10, nullptr, nullptr, 1);
  int v = Add_VSlider_to_Scrollable_Area(a, 5, 10, -1, 0);
  int h = Add_HSlider_to_Scrollable_Area(a, 4, 10, 12, 3);
  Resize_Origin_of_Scrollable_Area_PS(a, 100000, 100000);
  Add_Single_Button_to_PS(300, 260, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  struct Box {
    int x0, y0, x1, y1;
  };
  auto box = [](int handle) {
    zw::Control* c = zw::find_control(handle);
    return Box{c->x0, c->y0, c->x1, c->y1};
  };
  auto same = [](Box b, Box want) {
    return b.x0 == want.x0 && b.y0 == want.y0 && b.x1 == want.x1 && b.y1 == want.y1;
  };
  // The thumb's length: the rows (columns) between the arrows that are not
  // the trough's face colour.
  auto thumb = [](int handle) {
    zw::Control* c = zw::find_control(handle);
    const unsigned face = zw::colour_rgb(-1);
    int first = -1, last = -1;
    int n = c->vertical ? c->y1 - c->y0 + 1 : c->x1 - c->x0 + 1;
    for (int i = c->thickness; i < n - c->thickness; ++i) {
      unsigned p = c->vertical ? at((c->x0 + c->x1) / 2, c->y0 + i) : at(c->x0 + i, (c->y0 + c->y1) / 2);
      if (p != face) {
        if (first < 0) first = i;
        last = i;
      }
    }
    return first < 0 ? 0 : last - first + 1;
  };
  // the area keeps its corners; the sliders lie beside it
  EXPECT_TRUE(same(box(a), {20, 40, 220, 200}));
  EXPECT_TRUE(same(box(v), {221, 40, 237, 200}));  // default width 17, no gap
  EXPECT_TRUE(same(box(h), {20, 204, 220, 215}));  // width 12, 3 pixels below
  EXPECT_EQ(thumb(v), 10);
  EXPECT_EQ(thumb(h), 10);
  // an arrow moves by the slider's step
  script("click 229 198\nclick 25 210\nclick 25 210\nbutton 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  int x = -1, y = -1;
  Inquire_Scrollable_Area_PS(a, &x, &y);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(x, 0) << "the left arrow stops at the start";
  // Reshaping moves the sliders along and sets their steps and thumbs.
  Reshape_Scrollable_Area_PS(a, 30, 50, 180, 150, 7, 30, 0, 24);
  EXPECT_TRUE(same(box(a), {30, 50, 180, 150}));
  EXPECT_TRUE(same(box(v), {181, 50, 197, 150}));
  EXPECT_TRUE(same(box(h), {30, 154, 180, 165}));
  EXPECT_EQ(thumb(v), 30);
  EXPECT_EQ(thumb(h), 24);
  ASSERT_TRUE(zw::save_screenshot(out_dir() + "/sliders_reshaped.png"));
  script("click 189 148\nclick 176 160\nbutton 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  Inquire_Scrollable_Area_PS(a, &x, &y);
  EXPECT_EQ(y, 12) << "5 + the new step 7";
  EXPECT_EQ(x, 4) << "a size of 0 keeps the horizontal step";
  Undefine_Prop_Sheet();
}

}  // namespace
