// The visualiser's view areas on a headless sheet: the table of twenty, the
// content size of each element kind, drawing and hit tests in list order,
// the scroll position kept over a clear, the tooltip of a hot area and the
// in-place edits of the fields.
#include "kestravo/print/view_area.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/png.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

unsigned pixel(int x, int y) { return zw::frame_pixels()[size_t(y) * NPIXEL_X + x]; }

class ViewAreas : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    Define_Prop_Sheet(100, 100, 700, 500, 0, 0, "Ansicht", 10, 0);
    // (120, 130)-(420, 330), a vertical slider: 283 wide, 200 high.
    area_ = Define_Scrollable_View_Area(120, 130, 420, 330, 0, 1);
    ASSERT_EQ(area_, 0);
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    for (int i = 0; i < viewAreaCount; ++i) Release_Scrollable_View_Area(i);
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  std::pair<int, int> content() const {
    const Scrollable_View_Area* a = Get_View_Area(area_);
    return {a->contentWidth, a->contentHeight};
  }
  // Hands one click at the content point (x, y) to the area: the press is
  // already there, the release comes from the script.
  int clickAt(int x, int y, const std::string& script = "") {
    int sx = 0, sy = 0;
    Inquire_View_Area_Scroll(area_, &sx, &sy);
    M_XPOS = 120 + x - sx, M_YPOS = 130 + y - sy, M_LEFT = 1;
    zktest::load_script("release " + std::to_string(M_XPOS) + " " + std::to_string(M_YPOS) + "\n" + script);
    return Handle_View_Area_Event(area_);
  }
  int area_ = -1;
};

// Twenty areas fit the table; the twenty-first is refused with the console
// line, and a released slot is taken again. Every operation ignores an
// index outside 0..19 or a free slot.
TEST_F(ViewAreas, TheTableHoldsTwentyAreas) {
  for (int i = 1; i < viewAreaCount; ++i) EXPECT_EQ(Define_Scrollable_View_Area(10, 10, 50, 50, 0, 0), i);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Define_Scrollable_View_Area(10, 10, 50, 50, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
  Release_Scrollable_View_Area(7);
  EXPECT_EQ(Get_View_Area(7), nullptr);
  EXPECT_EQ(Define_Scrollable_View_Area(10, 10, 50, 50, 1, 1), 7);
  int w = 0, h = 0;
  View_Area_Size(7, &w, &h);
  EXPECT_EQ(w, 40 - viewAreaSliderWidth);
  EXPECT_EQ(h, 40 - viewAreaSliderWidth);
  for (int bad : {-1, 20}) {
    Add_Box_to_View_Area(bad, 0, 0, 5, 5, 0);
    EXPECT_EQ(Handle_View_Area_Event(bad), 0);
    EXPECT_EQ(Get_View_Area(bad), nullptr);
  }
}

TEST_F(ViewAreas, ContentSizeOfEachKind) {
  static double number = 1.5;
  static char buffer[] = "abcdef";
  static int flag = 0;
  static void* target = nullptr;
  static const ViewPixmap image = {19, 13, 3, nullptr};
  const int textWidth = View_Text_Width("Wand", 0x1000);
  const int zero = View_Text_Width("0", 0);
  const struct Case {
    const char* what;
    std::function<void()> add;
    int width, height;
  } cases[] = {
            // Right-aligned: x is the right end, and the width still grows to x +
      // the text's width + 10.
      {"text, right-aligned", [&] { Add_Text_to_View_Area(area_, 200, 30, "Wand", 0x1000, 0, 1); },
       200 + textWidth + 10, 40},
      {"text", [&] { Add_Text_to_View_Area(area_, 20, 30, "Wand", 0x41000, 0, 0); }, 20 + textWidth + 10, 40},
      {"box, no margin", [&] { Add_Box_to_View_Area(area_, 5, 6, 50, 60, 0); }, 50, 60},
      {"line", [&] { Add_Line_to_View_Area(area_, 70, 10, 0, 0, 0); }, 80, 20},
      {"pixmap", [&] { Add_Pixmap_to_View_Area(area_, 5, 5, &image, 0); }, 5 + 18 + 10, 5 + 12 + 10},
      {"check box", [&] { Add_Checkbox_to_View_Area(area_, 20, 30, "Wand", 0x1000, 0, &flag, nullptr); },
       20 + textWidth + 10, 40},
      {"number field", [&] { Add_Float_to_View_Area(area_, 20, 30, &number, "%6.2f", 0x1000, 0, nullptr); },
       20 + View_Text_Width("000000", 0) + 10, 40},
      {"text field", [&] { Add_Text_Field_to_View_Area(area_, 20, 30, buffer, 0x1000, 0, nullptr); },
       20 + View_Text_Width(buffer, 0) + 10, 40},
      {"hot area adds nothing", [&] { Add_Hot_Area_to_View_Area(area_, 10, 20, 100, 300, nullptr, &target); }, 0,
       0},
  };
  ASSERT_GT(zero, 0);
  for (const Case& c : cases) {
    Clear_Scrollable_View_Area(area_);
    c.add();
    EXPECT_EQ(content(), std::make_pair(c.width, c.height)) << c.what;
  }
  // Styles: shadow wins over light shadow, light shadow over bold.
  Clear_Scrollable_View_Area(area_);
  Add_Text_to_View_Area(area_, 0, 10, "a", 0x70000 | 0x1000, 0, 0);
  EXPECT_EQ(Get_View_Area(area_)->last->style, 2);
  EXPECT_EQ(Get_View_Area(area_)->last->font, 0x1000);
  Add_Text_to_View_Area(area_, 0, 10, "a", 0x50000 | 0x1000, 0, 0);
  EXPECT_EQ(Get_View_Area(area_)->last->style, 3);
}

// A box added after a text covers it; of two hot areas over one point the
// first in the list takes the click. A click on no element returns 0.
TEST_F(ViewAreas, ElementsAreDrawnAndHitInListOrder) {
  const int red = Nearest_RGB_Color(255, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
  int first = 1, second = 2;
  void* chosen = nullptr;
  Add_Box_to_View_Area(area_, 10, 10, 60, 60, red);
  Add_Box_to_View_Area(area_, 30, 30, 80, 80, blue);
  Add_Hot_Area_to_View_Area(area_, 0, 0, 100, 100, &first, &chosen);
  Add_Hot_Area_to_View_Area(area_, 40, 40, 100, 100, &second, &chosen);
  Update_Scrollable_View_Area(area_);
  Redraw_View_Area(area_);
  EXPECT_EQ(pixel(120 + 20, 130 + 20), 0xFF0000u);
  EXPECT_EQ(pixel(120 + 45, 130 + 45), 0x0000FFu);  // the later box lies over the earlier one
  EXPECT_EQ(clickAt(50, 50), 1);
  EXPECT_EQ(chosen, &first);
  chosen = nullptr;
  EXPECT_EQ(clickAt(150, 150), 0);
  EXPECT_EQ(chosen, nullptr);
  EXPECT_EQ(M_LEFT, 0);
}

// A check box toggles while enabled (from 20 pixels left of x) and not while
// its enable flag is 0.
TEST_F(ViewAreas, CheckBoxToggles) {
  int value = 0, enable = 1;
  Add_Checkbox_to_View_Area(area_, 40, 30, "Lineal", 0x1003, 0, &value, &enable);
  Update_Scrollable_View_Area(area_);
  EXPECT_EQ(clickAt(22, 25), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(clickAt(45, 25), 1);
  EXPECT_EQ(value, 0);
  enable = 0;
  EXPECT_EQ(clickAt(22, 25), 0);
  EXPECT_EQ(value, 0);
}

// Content of 500 pixels in a 200-pixel area: the ratio 0.5 scrolls to 150;
// a clear and the same elements again keep the position; a ratio above 1
// goes to the end, a negative one keeps the position.
TEST_F(ViewAreas, TheScrollPositionIsKeptOverAClear) {
  auto fill = [&] {
    Add_Box_to_View_Area(area_, 0, 0, 100, 500, 0);
    Update_Scrollable_View_Area(area_);
  };
  fill();
  Set_View_Area_Scroll_Ratio(area_, -1, 0.5);
  Update_Scrollable_View_Area(area_);
  int sx = -1, sy = -1;
  Inquire_View_Area_Scroll(area_, &sx, &sy);
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 150);
  Clear_Scrollable_View_Area(area_);
  EXPECT_EQ(content(), std::make_pair(0, 0));
  fill();
  Inquire_View_Area_Scroll(area_, &sx, &sy);
  EXPECT_EQ(sy, 150);
  Set_View_Area_Scroll_Ratio(area_, -1, 7.0);
  Update_Scrollable_View_Area(area_);
  Inquire_View_Area_Scroll(area_, &sx, &sy);
  EXPECT_EQ(sy, 300);
  Set_View_Area_Scroll_Ratio(area_, 0.5, -1);  // no horizontal slider: kept
  Update_Scrollable_View_Area(area_);
  Inquire_View_Area_Scroll(area_, &sx, &sy);
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 300);
}

// Resting on a hot area with a tooltip shows a white box with a black frame
// 20 pixels below the mouse; leaving the area ends the wait with 0 and
// restores the screen.
TEST_F(ViewAreas, HotAreaShowsItsTooltip) {
  void* target = nullptr;
  Add_Hot_Area_to_View_Area(area_, 10, 10, 60, 40, &target, &target);
  Set_Last_Hot_Area_Tooltip(area_, "wird gedruckt\nzweite Zeile", 0x1000, 0, 0);
  Update_Scrollable_View_Area(area_);
  Redraw_View_Area(area_);
  const std::string shot = zktest::screenshot_path("view_area", "tooltip.png");
  const unsigned before = pixel(160, 175);
  M_XPOS = 150, M_YPOS = 150, M_LEFT = 0;
  zktest::load_script("screenshot " + shot + "\nmove 600 450\n");
  EXPECT_EQ(Handle_View_Area_Event(area_), 0);
  EXPECT_EQ(target, nullptr);
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  ASSERT_TRUE(zw::read_png(shot, w, h, rgb));
  EXPECT_EQ(rgb[size_t(170) * w + 150], 0x000000u);  // the top frame line
  EXPECT_EQ(rgb[size_t(175) * w + 152], 0xFFFFFFu);  // inside the box
  EXPECT_EQ(pixel(160, 175), before);                // put back
}

// A text field of length 6 shown in 3 characters: a longer answer is cut to
// the field, a shorter one filled with blanks; the bytes after the buffer
// stay. The edit moves on to the next enabled field (a disabled one
// between is passed over).
TEST_F(ViewAreas, FieldsAreEditedInPlaceWithinTheirBuffer) {
  struct {
    char text[7];
    char guard[4];
  } field = {"abcdef", "XYZ"};
  double first = 1, skipped = 2, next = 3;
  int off = 0;
  Add_Text_Field_to_View_Area(area_, 20, 30, field.text, 0x1000, 0, nullptr);
  Set_Last_Text_Field_Length(area_, 3);
  EXPECT_EQ(Get_View_Area(area_)->last->visible, 3);
  Add_Float_to_View_Area(area_, 20, 60, &first, "%6.2f", 0x1000, 0, nullptr);
  Add_Float_to_View_Area(area_, 20, 90, &skipped, "%6.2f", 0x1000, 0, &off);
  Add_Float_to_View_Area(area_, 20, 120, &next, "%6.2f", 0x1000, 0, nullptr);
  Update_Scrollable_View_Area(area_);
  EXPECT_EQ(clickAt(22, 25, "edit \"lang genug\"\n"), 1);
  EXPECT_STREQ(field.text, "lang g");
  EXPECT_STREQ(field.guard, "XYZ");
  EXPECT_EQ(clickAt(22, 25, "edit \"k\"\n"), 1);
  EXPECT_STREQ(field.text, "k     ");
  EXPECT_EQ(clickAt(22, 55, "edit 4,5 next\nedit 7\n"), 1);
  EXPECT_DOUBLE_EQ(first, 4.5);
  EXPECT_DOUBLE_EQ(skipped, 2);
  EXPECT_DOUBLE_EQ(next, 7);
  EXPECT_EQ(clickAt(22, 85), 0);  // disabled
}

// Tab ends an edit and opens the next enabled field, Shift+Tab the previous
// one; a disabled field between is passed over both ways, and Shift+Tab in
// the first field ends the chain.
TEST_F(ViewAreas, TabAndShiftTabMoveThroughTheFieldsBothWays) {
  double first = 1, skipped = 2, last = 3;
  int off = 0;
  Add_Float_to_View_Area(area_, 20, 30, &first, "%6.2f", 0x1000, 0, nullptr);
  Add_Float_to_View_Area(area_, 20, 60, &skipped, "%6.2f", 0x1000, 0, &off);
  Add_Float_to_View_Area(area_, 20, 90, &last, "%6.2f", 0x1000, 0, nullptr);
  Update_Scrollable_View_Area(area_);
  const struct {
    int y;
    const char* keys;
    double first, last;
  } cases[] = {
      {85, "type 8\nkey 271\ntype 6\nkey 13\n", 6, 8},                     // back from the last
      {25, "type 4\nkey 9\ntype 7\nkey 271\ntype 5\nkey 13\n", 5, 7},  // forth and back
      {25, "type 9\nkey 271\n", 9, 7},                                      // nothing before the first
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clickAt(22, c.y, c.keys), 1) << c.keys;
    EXPECT_DOUBLE_EQ(first, c.first) << c.keys;
    EXPECT_DOUBLE_EQ(skipped, 2) << c.keys;
    EXPECT_DOUBLE_EQ(last, c.last) << c.keys;
    EXPECT_EQ(zw::peek_step(), nullptr) << c.keys;
  }
}

}  // namespace
}  // namespace kestravo
