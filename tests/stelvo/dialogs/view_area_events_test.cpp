// View-area events through the headless script: clicks on every kind that
// takes one, field edits and the edit chain, the choice and picture-list
// pop-ups, the short keys, the hover faces and tooltips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/bitmap.h"
#include "platform/palette/colour.h"
#include "platform/window/events.h"
#include "platform/fonts/font.h"
#include "platform/window/headless.h"
#include "platform/window/keyboard.h"
#include "platform/window/png.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_area_focus.h"
#include "support/headless_screen.h"
#include "stelvo/dialogs/area_sheet.h"

namespace {

unsigned pixel(int x, int y) { return zw::frame_pixels()[static_cast<size_t>(y) * NPIXEL_X + x] & 0xFFFFFF; }

unsigned png_pixel(const std::string& path, int x, int y) {
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  EXPECT_TRUE(zw::read_png(path, w, h, rgb)) << path;
  return rgb.empty() ? 0xDEADBEEF : rgb[static_cast<size_t>(y) * w + x] & 0xFFFFFF;
}

std::string button_strip() {
  zw::Picture p;
  p.width = 120, p.height = 20;
  const unsigned faces[4] = {0x909090, 0x80C0FF, 0xFFFF00, 0x000080};
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 120; ++x) p.rgb.push_back(faces[x / 30]);
  // One file a test: the tests may run side by side in separate processes.
  const std::string path = zktest::screenshot_path(
      "view_area_events", std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".bmp");
  EXPECT_TRUE(zw::write_bmp(path, p));
  zw::clear_picture_cache();
  return path;
}

int g_changes = 0;
double* g_changed_number = nullptr;
int g_changed_value = -1;
void on_change(int value, double* number) {
  ++g_changes;
  g_changed_value = value;
  g_changed_number = number;
}

View_Choice_Item g_long_items[60];

// Area origin (10, 40) on the screen: an element at content (x, y) stands at
// screen (x + 10, y + 40).
class ViewAreaEvents : public AreaSheetTest {
 protected:
  void SetUp() override {
    Open("Ereignisse", 600, 500, 10, 40, 590, 490, 0, 0);
    const int a = area_, blue = Nearest_RGB_Color(0, 0, 255);
    Add_Checkbox_to_View_Area(a, 40, 30, nullptr, 4096, blue, &check_, nullptr);
    Add_Checkbox_to_View_Area(a, 80, 30, nullptr, 4096, blue, &check_off_, &off_);
    Add_Radio_to_View_Area(a, 120, 30, nullptr, 4096, blue, 2, &group_, nullptr);
    Set_Last_Change_Callback(a, on_change);
    Add_Choice_Item_to_View_Area(a, 200, 30, "links", 4096, blue, 0, Nearest_RGB_Color(255, 255, 0), 1, &item_);
    Add_Button_to_View_Area(a, 300, 20, 30, 20, faces_.c_str(), 0, Nearest_RGB_Color(255, 255, 255), 18,
                            "Knopf", 5, &target_, nullptr);
    Add_Button_to_View_Area(a, 360, 20, 30, 20, faces_.c_str(), 0, Nearest_RGB_Color(255, 255, 255), 0, nullptr, 6,
                            &target_, &off_);
    Add_Hot_Area_to_View_Area(a, 400, 100, 440, 140, &hot_data_, &hot_);
    Add_Float_to_View_Area(a, 40, 100, &number_, "%6.2f", 4096, blue, nullptr);
    Set_Last_Change_Callback(a, on_change);
    Add_Float_to_View_Area(a, 150, 100, &number_off_, "%6.2f", 4096, blue, &off_);
    Add_Choice_to_View_Area(a, 40, 200, items_, 4096, 6, 5, &choice_, nullptr);
    Set_Last_Change_Callback(a, on_change);
    for (int i = 0; i < 60; ++i) g_long_items[i] = {blue, "Eintrag"};
    Add_Choice_to_View_Area(a, 40, 260, g_long_items, 4096, 6, 60, &long_choice_, nullptr);
    Activate_Prop_Sheet();
    Update_Scrollable_View_Area(area_);
    g_changes = 0;
  }
  std::string faces_ = button_strip();
  int check_ = 0, check_off_ = 0, off_ = 0, group_ = 1, item_ = 0, target_ = 0, hot_data_ = 0;
  int choice_ = 0, long_choice_ = 0;
  void* hot_ = nullptr;
  double number_ = 12.5, number_off_ = 1.0;
  View_Choice_Item items_[5] = {{0, "Sand"}, {0, "Kies"}, {0, "Ton"}, {0, "Schluff"}, {0, "Fels"}};
};

TEST_F(ViewAreaEvents, ClicksChangeTheBoundVariables) {
  EXPECT_EQ(Click(click(35, 65)), 1);  // check box without label: x 30 .. 41
  EXPECT_EQ(check_, 1);
  EXPECT_EQ(Click(click(41, 72)), 1);  // its corner
  EXPECT_EQ(check_, 0);
  EXPECT_EQ(Click(click(75, 65)), 0);  // disabled
  EXPECT_EQ(check_off_, 0);
  EXPECT_EQ(Click(click(115, 65)), 1);
  EXPECT_EQ(group_, 2);
  EXPECT_EQ(g_changes, 1);
  EXPECT_EQ(g_changed_value, 2);
  EXPECT_EQ(Click(click(420, 150)), 1);  // hot area
  EXPECT_EQ(hot_, &hot_data_);
  EXPECT_EQ(Click(click(380, 70)), 0);  // disabled button
  EXPECT_EQ(target_, 0);
  EXPECT_EQ(Click(click(170, 135)), 0);  // disabled number field
  // A choice item takes its value; the next click anywhere deselects it and
  // still counts as an action; then nothing happens.
  EXPECT_EQ(Click(click(215, 66)), 1);
  EXPECT_EQ(item_, 1);
  EXPECT_EQ(Click(click(300, 400)), 1);
  EXPECT_EQ(item_, 0);
  EXPECT_EQ(Click(click(300, 400)), 0);
}

TEST_F(ViewAreaEvents, ButtonShowsItsFacesAndStoresItsId) {
  const std::string pressed = zktest::screenshot_path("view_area_events", "pressed.png");
  EXPECT_EQ(Click("press 320 70\nscreenshot \"" + pressed + "\"\nrelease 320 70\n"), 1);
  EXPECT_EQ(target_, 5);
  EXPECT_EQ(png_pixel(pressed, 325, 75), 0x000080u);  // pressed face while held
  EXPECT_EQ(pixel(325, 75), 0x80C0FFu);               // the normal face again
  // Resting on it: the face under the mouse and the tooltip below the mouse.
  const std::string hover = zktest::screenshot_path("view_area_events", "hover.png");
  zktest::load_script("move 320 70\nscreenshot \"" + hover + "\"\nmove 5 5\n");
  GetQMUMessage(QMU_EV_MOVE, nullptr);
  EXPECT_EQ(Handle_View_Area_Event(area_), 0);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(png_pixel(hover, 325, 75), 0xFFFF00u);
  EXPECT_EQ(png_pixel(hover, 320, 90), 0x000000u);  // tooltip frame at (mouse x, mouse y + 20)
  EXPECT_EQ(png_pixel(hover, 321, 91), 0xFFFFFFu);
  EXPECT_EQ(pixel(321, 91), Get_View_Area(area_)->background == Nearest_RGB_Color(255, 251, 240) ? 0xFFFBF0u : 0u);
  EXPECT_EQ(pixel(325, 75), 0x80C0FFu);
  EXPECT_EQ(currentMouseCursor(), 0);
}

TEST_F(ViewAreaEvents, NumberFieldEditsAndTellsItsCallback) {
  EXPECT_EQ(Click(click(60, 135) + "edit 7,5\n"), 1);
  EXPECT_DOUBLE_EQ(number_, 7.5);
  EXPECT_EQ(g_changed_number, &number_);
  EXPECT_EQ(M_XPOS, 50);  // the mouse stands at the field's start
  EXPECT_EQ(M_YPOS, 140 - 8);
}

// Tab and Shift+Tab walk the enabled controls in reading order, row by row
// as they are drawn whatever the order they were added in (the number field
// at x 40 before the hot area at x 400 in the row at y 100), round at both
// ends, and a frame around the focused one shows it; the space bar works it
// as a click does, and a click takes the focus along.
TEST_F(ViewAreaEvents, TabWalksTheEnabledControlsAndSpaceWorksThem) {
  EXPECT_EQ(View_Area_Focus_Key(area_, VIEW_KEY_TAB), -1);  // off until the program switches it on
  Set_View_Area_Tab_Focus(area_, 1);
  EXPECT_EQ(View_Area_Focused(area_), nullptr);
  EXPECT_EQ(View_Area_Focus_Key(area_, 'x'), -1);
  // The disabled check box, button and number field are passed over; text
  // items, choice items and hot areas that take no click are no controls.
  const std::vector<int> order = {VIEW_ELEM_CHECKBOX, VIEW_ELEM_RADIO,  VIEW_ELEM_BUTTON, VIEW_ELEM_FLOAT,
                                  VIEW_ELEM_HOT_AREA, VIEW_ELEM_CHOICE, VIEW_ELEM_CHOICE, VIEW_ELEM_CHECKBOX};
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(View_Area_Focus_Key(area_, VIEW_KEY_TAB), 0);
    ASSERT_NE(View_Area_Focused(area_), nullptr);
    EXPECT_EQ(View_Area_Focused(area_)->kind, order[i]) << i;
  }
  EXPECT_EQ(View_Area_Focus_Key(area_, QMU_KEY_SHIFT_TAB), 0);  // back round to the long choice
  EXPECT_EQ(View_Area_Focused(area_)->value, &long_choice_);
  EXPECT_EQ(View_Area_Focus_Key(area_, VIEW_KEY_TAB), 0);

  // The space bar on the check box, the radio button, the button, the
  // number field (it opens its edit) and the hot area.
  EXPECT_EQ(View_Area_Focus_Key(area_, VIEW_KEY_SPACE), 1);
  EXPECT_EQ(check_, 1);
  EXPECT_EQ(View_Area_Focused(area_)->value, &check_);  // the focus stays
  View_Area_Focus_Key(area_, VIEW_KEY_TAB);
  EXPECT_EQ(View_Area_Focus_Key(area_, VIEW_KEY_SPACE), 1);
  EXPECT_EQ(group_, 2);
  View_Area_Focus_Key(area_, VIEW_KEY_TAB);
  EXPECT_EQ(View_Area_Focus_Key(area_, VIEW_KEY_SPACE), 1);
  EXPECT_EQ(target_, 5);
  View_Area_Focus_Key(area_, VIEW_KEY_TAB);
  zktest::load_script("edit 3,25\n");
  EXPECT_EQ(View_Area_Focus_Key(area_, VIEW_KEY_SPACE), 1);
  EXPECT_DOUBLE_EQ(number_, 3.25);
  EXPECT_EQ(zw::peek_step(), nullptr);
  View_Area_Focus_Key(area_, VIEW_KEY_TAB);
  EXPECT_EQ(View_Area_Focus_Key(area_, VIEW_KEY_SPACE), 1);
  EXPECT_EQ(hot_, &hot_data_);
  // The hot area (screen 410, 140 to 450, 180) is framed 2 and 3 pixels
  // outside, dotted: every other pixel of the frame's columns differs from
  // the background.
  int framed = 0;
  for (int y = 138; y <= 182; ++y) framed += pixel(408, y) != pixel(404, y);
  EXPECT_GE(framed, 20);

  // A click takes the focus to the control clicked; a control enabled
  // afterwards is in the walk.
  EXPECT_EQ(Click(click(35, 65)), 1);
  EXPECT_EQ(View_Area_Focused(area_)->value, &check_);
  off_ = 1;
  View_Area_Focus_Key(area_, VIEW_KEY_TAB);
  EXPECT_EQ(View_Area_Focused(area_)->value, &check_off_);
  // Laid out anew (a page drawn again), the focus finds its control.
  Clear_Scrollable_View_Area(area_);
  Add_Checkbox_to_View_Area(area_, 40, 30, nullptr, 4096, BLACK_CI, &check_, nullptr);
  Add_Checkbox_to_View_Area(area_, 80, 30, nullptr, 4096, BLACK_CI, &check_off_, &off_);
  Update_Scrollable_View_Area(area_);
  EXPECT_EQ(View_Area_Focused(area_)->value, &check_off_);
  Clear_View_Area_Focus(area_);
  EXPECT_EQ(View_Area_Focused(area_), nullptr);
}

// A typed value beyond the field's range is refused with the bound message
// (after the change callback, which may clamp first); one inside is taken.
TEST_F(ViewAreaEvents, NumberFieldRefusesValuesBeyondItsRange) {
  static const View_Value_Range range = {0.0, 100.0, "Der Wert"};
  double bounded = 12.5;
  Add_Float_to_View_Area(area_, 40, 150, &bounded, "%6.2f", 4096, BLACK_CI, nullptr);
  Set_Last_Field_Range(area_, &range);
  Update_Scrollable_View_Area(area_);
  auto told = [](const std::string& text) {
    for (const std::string& line : zw::trace_lines())
      if (line.rfind("status", 0) == 0 && line.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_EQ(Click(click(60, 185) + "edit 150\n"), 1);
  EXPECT_EQ(bounded, 12.5);
  EXPECT_TRUE(told("Der Wert darf den Wert 100.00 nicht"));
  EXPECT_EQ(Click(click(60, 185) + "edit -1e308\n"), 1);
  EXPECT_EQ(bounded, 12.5);
  EXPECT_TRUE(told("Der Wert darf den Wert 0.00 nicht unterschreiten"));
  EXPECT_EQ(Click(click(60, 185) + "edit 100,004\n"), 1);  // equal at the field's two decimals
  EXPECT_EQ(bounded, 100.004);
}

TEST_F(ViewAreaEvents, ChoicePopupKeysAndClicks) {
  // The pop-up of 5 rows opens below the field at screen (50, 240): left 43,
  // top 245, rows of 13 pixels.
  const struct Case {
    int start;
    std::string steps;
    int expected;
  } cases[] = {
      // Enter takes the pick and ends there: the next field, the long
      // choice, does not open (its pop-up would find no step).
      {0, "key Down\nkey Down\nkey Enter\n", 2},
      {0, "key Up\nkey Enter\n", 0},    // Up on the first item stays
      {4, "key Down\nkey Enter\n", 4},  // Down on the last item stays
      {1, "key Esc\n", 1},                  // another key: no change
      {0, click(60, 245 + 2 + 3 * 13 + 5), 3},  // a click on the fourth row
      {2, click(400, 450), 2},              // a click outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    choice_ = c.start;
    EXPECT_EQ(Click(click(60, 235) + c.steps), 1) << c.steps;
    EXPECT_EQ(choice_, c.expected) << c.steps;
  }
  EXPECT_EQ(g_changed_value, 2);
}

TEST_F(ViewAreaEvents, LongChoicePopupScrolls) {
  // 60 items at screen y 300: 22 rows below the field (635 - 300 - 48) / 13,
  // top 305, bottom 597; the scroll-bar column from right - 14; thumb
  // (292 - 32) * 22 / 60 = 95 pixels from top + 16.
  const int p = View_Text_Width("XXXXXX", 4096), right = 43 + p + (p & 1) + 32;
  const std::string open = click(60, 295);
  const std::string first_row = click(60, 305 + 2 + 5);
  const struct Case {
    std::string steps;
    int expected;
  } cases[] = {
      {"wheel -1\n" + first_row, 1},                          // the wheel scrolls down by one
      {click(right - 8, 590) + "screenshot \"" + zktest::screenshot_path("view_area_events", "long_choice.png") +
           "\"\n" + first_row, 1},                                 // the down arrow by one
      {click(right - 8, 500) + first_row, 38},                // below the thumb: the last page
      {click(right - 8, 500) + click(right - 8, 330) + first_row, 0},  // above it again: the top
  };
  for (const Case& c : cases) {
    long_choice_ = 0;
    EXPECT_EQ(Click(open + "move 60 400\n" + c.steps), 1) << c.steps;
    EXPECT_EQ(long_choice_, c.expected) << c.steps;
  }
}

TEST_F(ViewAreaEvents, ShortKeysWithAndWithoutTargets) {
  View_Short_Keys* keys = View_Area_Short_Keys();
  const View_Short_Keys saved = *keys;
  keys->break_key = keys->ok_key = keys->help_key = 1;
  int esc = 0, help = 0;
  Set_View_Area_Break_Key(area_, 7, &esc);
  Set_View_Area_Help_Key(area_, 9, &help);
  M_LEFT = 0, M_XPOS = 5, M_YPOS = 5;  // outside the area: no hover wait
  zw::push_key(27);
  EXPECT_EQ(Handle_View_Area_Event(area_), 1);
  EXPECT_EQ(esc, 7);
  EXPECT_EQ(hitkey(), -1);  // taken
  zw::push_key(13);         // Enter without a target stays pending
  EXPECT_EQ(Handle_View_Area_Event(area_), 0);
  EXPECT_EQ(hitkey(), 13);
  getkey();
  zw::push_key(315);
  EXPECT_EQ(Handle_View_Area_Event(area_), 1);
  EXPECT_EQ(help, 9);
  keys->break_key = 0;  // switched off: Esc is not the area's
  zw::push_key(27);
  esc = 0;
  EXPECT_EQ(Handle_View_Area_Event(area_), 0);
  EXPECT_EQ(esc, 0);
  getkey();
  *keys = saved;
}

TEST_F(ViewAreaEvents, TooltipStaysNineteenPixelsInsideTheScreen) {
  M_XPOS = 850, M_YPOS = 630;
  Show_Tooltip("Zeile\nzwei");
  Pop_RFont(4096);
  int e1[4] = {}, e2[4] = {};
  pxQTxX("Zeile", -1, e1);
  pxQTxX("zwei", -1, e2);
  const int widest = std::max(e1[1] - e1[0], e2[1] - e2[0]), h = RFONT_HEIGHT;
  Push_RFont();
  const int right = NPIXEL_X - 9, bottom = NPIXEL_Y - 9;
  const int left = right - widest - 10, top = bottom - (2 * h + 5);
  EXPECT_EQ(pixel(right, bottom), 0u);
  EXPECT_EQ(pixel(left, top), 0u);
  EXPECT_EQ(pixel(left + 1, top + 1), 0xFFFFFFu);
  EXPECT_NE(pixel(right + 1, bottom + 1), 0xFFFFFFu);
  const unsigned before = pixel(left - 1, top + 1);
  Hide_Tooltip();
  EXPECT_NE(pixel(left + 1, top + 1), 0xFFFFFFu);  // the screen below is back
  EXPECT_EQ(pixel(left - 1, top + 1), before);
}

// A small area with a vertical slider: 200 x 100 visible over a long list of
// fields; the edit chain scrolls each next field into view.
class FieldChain : public AreaSheetTest {
 protected:
  void SetUp() override {
    Open("Kette", 400, 300, 10, 40, 227, 157, 1, 1);
    Add_Float_to_View_Area(area_, 20, 30, &first_, "%6.2f", 4096, 0, nullptr);
    Add_Float_to_View_Area(area_, 20, 60, &skipped_, "%6.2f", 4096, 0, &off_);
    Add_Text_Field_to_View_Area(area_, 20, 400, text_, 4096, 0, nullptr);
    Set_Last_Text_Field_Length(area_, 3);
    Add_Float_to_View_Area(area_, 20, 500, &last_, "%6.2f", 4096, 0, nullptr);
    Add_Box_to_View_Area(area_, 0, 0, 600, 600, Nearest_RGB_Color(255, 251, 240));
    Activate_Prop_Sheet();
    Update_Scrollable_View_Area(area_);
  }
  int off_ = 0;
  double first_ = 1, skipped_ = 2, last_ = 3;
  char text_[8] = "alt12";
};

TEST_F(FieldChain, NextEnabledFieldIsScrolledIntoViewAndEdited) {
  // First field at screen (30, 70); the disabled second is skipped; the text
  // field at content y 400 comes into view with scroll y = 40 + 400 - 140 + 5
  // (the bottom edge 157 less the horizontal slider).
  EXPECT_EQ(Click(click(40, 65) + "edit 3 next\nedit \"neu123\"\n"), 1);
  EXPECT_DOUBLE_EQ(first_, 3);
  EXPECT_DOUBLE_EQ(skipped_, 2);
  EXPECT_STREQ(text_, "neu12");  // cut to the capacity of 5
  EXPECT_DOUBLE_EQ(last_, 3);    // the chain ended with the text field
  int x = -1, y = -1;
  Inquire_View_Area_Scroll(area_, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 305);
  // A field whose top is cut off by the scroll position takes no click.
  Set_Scrollable_Area_PS(Get_View_Area(area_)->handle, 0, 25);  // 30 - 25 < 12
  EXPECT_EQ(Click(click(40, 40)), 0);
  EXPECT_DOUBLE_EQ(first_, 3);
}

// The picture-list pop-up placed inside the view area: the row a click hits
// tells where the pop-up stands (cells 20 x 15, rows of 19 pixels).
TEST(ListPopup, PlacementInsideTheArea) {
  zktest::open_headless_screen();
  const struct Case {
    const char* what;
    int count, area_top, area_bottom, y;
    int click_y;  // worked out from the placement rule
    int expected;
  } cases[] = {
      {"below", 4, 0, 600, 100, 120 + 2 + 2 * 19 + 5, 2},
      {"above", 4, 0, 560, 500, 418 + 2 + 1 * 19 + 5, 1},
      {"above, cut to the room", 10, 300, 560, 450, 330 + 2 + 1 * 19 + 5, 1},
      {"below, cut to the room", 20, 300, 560, 330, 350 + 2 + 3 * 19 + 5, 3},
      {"grown to the screen", 60, 300, 400, 330, 350 + 2 + 13 * 19 + 5, 13},
      {"grown, not beyond 14 rows", 60, 300, 400, 330, 350 + 2 + 14 * 19 + 5, 0},
  };
  for (const Case& c : cases) {
    int index = 0;
    View_Area_Element e = {};
    e.kind = VIEW_ELEM_LIST;
    e.x1 = 20, e.y1 = 15, e.param2 = c.count;
    e.value = &index;
    e.text = const_cast<char*>("strip.bmp");
    zktest::load_script("click 100 " + std::to_string(c.click_y) + "\n");
    EXPECT_EQ(Run_List_Popup(c.area_top, c.area_bottom, 90, c.y, &e), 0) << c.what;
    EXPECT_EQ(index, c.expected) << c.what;
    EXPECT_EQ(zw::peek_step(), nullptr);
  }
  // Enter takes the marked cell.
  int index = 1;
  View_Area_Element e = {};
  e.kind = VIEW_ELEM_LIST;
  e.x1 = 20, e.y1 = 15, e.param2 = 4;
  e.value = &index;
  e.text = const_cast<char*>("strip.bmp");
  zktest::load_script("key Down\nkey Enter\n");
  EXPECT_EQ(Run_List_Popup(0, 600, 90, 100, &e), 1);
  EXPECT_EQ(index, 2);
  zktest::close_headless_screen();
}

}  // namespace

namespace {

int g_hook_calls = 0;
int* g_hook_flag = nullptr;
void raise_flag() {
  if (++g_hook_calls >= 2 && g_hook_flag) *g_hook_flag = 1;
}

// The ways out of the hover wait while the mouse rests inside the area on
// no element (a wait without one of them would find the script at its end).
TEST_F(ViewAreaEvents, HoverWaitEndsOnItsExits) {
  M_LEFT = 0, M_XPOS = 300, M_YPOS = 400;
  Set_View_Area_Key_Exit(area_, 1);
  zw::push_key('a');
  EXPECT_EQ(Handle_View_Area_Event(area_), 0);
  EXPECT_EQ(getkey(), 'a');  // left for the caller
  Set_View_Area_Key_Exit(area_, 0);

  Set_View_Area_Right_Click_Exit(area_, 1);
  zktest::load_script("rclick 300 400\n");
  EXPECT_EQ(Handle_View_Area_Event(area_), 0);
  EXPECT_EQ(M_RIGHT, 1);
  GetQMUMessage(QMU_EV_RIGHT_UP, nullptr);
  Set_View_Area_Right_Click_Exit(area_, 0);

  // Outside the hover rectangle the wait ends at once.
  Set_View_Area_Hover_Rect(area_, 0, 0, 100, 100);
  EXPECT_EQ(Handle_View_Area_Event(area_), 0);
  Set_View_Area_Hover_Rect(area_, 0, 0, 500, 500);

  // A stop flag that something sets while the wait runs: the wait wakes up
  // to look at it.
  int stop = 0;
  Set_View_Area_Stop_Flag(area_, &stop);
  g_hook_flag = &stop;
  g_hook_calls = 0;
  Define_Call_Allways_Function(raise_flag);
  Activate_Call_Allways_Function(1);
  EXPECT_EQ(Handle_View_Area_Event(area_), 0);
  Activate_Call_Allways_Function(0);
  Define_Call_Allways_Function(nullptr);
  EXPECT_EQ(stop, 1);
  EXPECT_GE(g_hook_calls, 2);
}

TEST(ViewAreaLifecycle, ReservedPlacedReshapedAndAllReleased) {
  zktest::open_headless_screen();
  Define_Prop_Sheet(0, 0, 500, 400, 0, 0, "Lebenslauf", 10, 0);
  const int reserved = Reserve_Scrollable_View_Area();
  EXPECT_EQ(Get_View_Area(reserved)->handle, VIEW_AREA_RESERVED);
  EXPECT_EQ(Get_View_Area(reserved)->activity, 0);
  Place_Reserved_View_Area(reserved, 10, 40, 227, 240, 0, 1);
  const Scrollable_View_Area* a = Get_View_Area(reserved);
  EXPECT_NE(a->handle, VIEW_AREA_RESERVED);
  EXPECT_EQ(a->activity, 1);
  EXPECT_EQ(a->x1, 210);  // the slider's 17 pixels
  EXPECT_NE(a->vslider, 0);
  EXPECT_EQ(a->hslider, 0);
  const int handle = a->handle;
  Place_Reserved_View_Area(reserved, 0, 0, 50, 50, 0, 0);  // placed already: nothing
  EXPECT_EQ(a->handle, handle);
  Reshape_Scrollable_View_Area(reserved, 20, 50, 300, 200);
  EXPECT_EQ(a->x0, 20);
  EXPECT_EQ(a->y1, 200);
  Set_View_Area_Frame(reserved, 0);
  EXPECT_EQ(a->frame, 0);
  const int other = Define_Scrollable_View_Area(300, 40, 490, 390, 0, 0);
  Add_Text_to_View_Area(other, 10, 10, "weg", 4096, 0, 0);
  Release_All_View_Areas();
  EXPECT_EQ(View_Area_Background(reserved), -1);
  EXPECT_EQ(View_Area_Background(other), -1);
  EXPECT_EQ(Get_View_Area(other)->first, nullptr);
  Undefine_Prop_Sheet();
  zktest::close_headless_screen();
}

}  // namespace
