// View areas: the content size each element kind grows, the bounds of the
// choice and list indices, cutting at markers, the short-key settings and
// the scrolling rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/area_sheet.h"
#include "support/headless_screen.h"

namespace {

// Read by the first definition of an area in this program run: a readable
// Jump switch, an unreadable Break switch.
const bool g_settings = [] {
  ::setenv("UseSheetJumpShortKey", "1", 1);
  ::setenv("UseSheetBreakShortKey", "ja", 1);
  // Static initialisation runs this before any test body, so the environment is ready however the
  // tests are ordered. ShortKeySwitchesComeFromTheUserSettings reads the result.
  return true;
}();

// Expected widths are measured with the library's own text measure, so the tables below hold
// whatever the metrics of the font are.
int width_of(const char* text, int font = SHEET_FONT_NORMAL) { return View_Text_Width(text, font); }

// The tests share one headless screen, but each gets its own area. That area is only reserved,
// never placed on a sheet: these rules concern the element list and the content size, not drawing.
class ViewAreaRules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zktest::open_headless_screen(); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override { area_ = Reserve_Scrollable_View_Area(); }
  void TearDown() override { Release_Scrollable_View_Area(area_); }
  // Both start at -1, a size no case expects, so a call that leaves them unset shows up as a
  // mismatch.
  std::pair<int, int> content() {
    int w = -1, h = -1;
    View_Area_Content_Size(area_, &w, &h);
    return {w, h};
  }
  int area_ = -1;
};

// No pixel data is given, as only the size matters here: at x 5 the last column is 5 + 18, since
// 19 columns end 18 further on.
const Pixel_Image kMark = {19, 13, 3, nullptr};
const View_Choice_Item kItems[3] = {{0, "eins"}, {0, "zwei"}, {0, "drei"}};
// These variables are global so that the lambdas in the case table, which capture nothing, can
// bind their addresses, and so that they outlive the elements pointing to them.
int g_index = 0, g_group = 0, g_value = 0;
double g_number = 12.5;
// The text in the buffer sets a field's capacity: 4 characters here, which gives the 8 * 4 - 3 =
// 29 pixels expected of the text field.
char g_buffer[16] = "abcd";
void* g_target = nullptr;

TEST_F(ViewAreaRules, ContentSizeOfEveryKind) {
  const int x_width = width_of("X");
  // Expected sizes are written as position plus extent plus a margin of 10 where the kind has one.
  // The box and the button end exactly at their edge, and the marker takes no room.
  const struct Case {
    const char* what;
    std::function<void(int)> add;
    int width, height;
  } cases[] = {
      {"text right-aligned", [](int a) { Add_Text_to_View_Area(a, 200, 30, "Wand", 4096, 0, 1); }, 210, 40},
      {"line", [](int a) { Add_Line_to_View_Area(a, 70, 10, 0, 0, 0); }, 80, 20},
      {"picture", [](int a) { Add_Picture_to_View_Area(a, "x.bmp", 5, 6, 40, 50, 0); }, 50, 60},
      {"pixmap", [](int a) { Add_Pixmap_to_View_Area(a, 5, 5, &kMark, 0); }, 5 + 18 + 10, 5 + 12 + 10},
      {"text turned 90", [](int a) { Add_Rotated_Text_to_View_Area(a, 30, 40, "Wand", 4096, 0, 90); }, 40, 50},
      {"text turned 270", [](int a) { Add_Rotated_Text_to_View_Area(a, 30, 40, "Wand", 4096, 0, 270); }, 40,
       40 + width_of("Wand") + 10},
      {"text unturned", [](int a) { Add_Rotated_Text_to_View_Area(a, 30, 40, "Wand", 4096, 0, 45); },
       30 + width_of("Wand") + 10, 50},
      {"check box without label", [](int a) { Add_Checkbox_to_View_Area(a, 20, 30, nullptr, 4096, 0, &g_value, nullptr); },
       30, 40},
      {"radio", [](int a) { Add_Radio_to_View_Area(a, 20, 30, "Wand", 4096, 0, 2, &g_group, nullptr); },
       20 + width_of("Wand") + 10, 40},
      // Fields clear the font's bit 0x1000: 4096 becomes the fixed font 0,
      // n characters 8 n - 3 pixels wide.
      {"number field", [](int a) { Add_Float_to_View_Area(a, 20, 30, &g_number, "%6.2f", 4096, 0, nullptr); },
       20 + 45 + 10, 40},
      {"box", [](int a) { Add_Box_to_View_Area(a, 5, 6, 50, 60, 0); }, 50, 60},
      {"hot area: right and top edge", [](int a) { Add_Hot_Area_to_View_Area(a, 10, 20, 100, 300, nullptr, &g_target); },
       110, 30},
      {"marker", [](int a) { Add_Marker_to_View_Area(a, 3); }, 0, 0},
      {"text field", [](int a) { Add_Text_Field_to_View_Area(a, 20, 30, g_buffer, 4096, 0, nullptr); },
       20 + 29 + 10, 40},
      {"choice", [](int a) { Add_Choice_to_View_Area(a, 10, 20, kItems, 4096, 5, 3, &g_index, nullptr); },
       10 + 5 * x_width + 10, 30},
      {"picture list", [](int a) { Add_List_to_View_Area(a, 10, 10, "l.bmp", 20, 15, 4, 0, &g_index, nullptr); },
       61, 41},
      {"button", [](int a) {
         Add_Button_to_View_Area(a, 30, 40, 20, 10, "b.bmp", 0, 0, 0, nullptr, 1, &g_value, nullptr);
       }, 50, 50},
      {"multi-line", [](int a) {
         // Static, because the content size is read after the lambda has returned and the element
         // must not be left with a dead buffer.
         static char text[8] = "x\n";
         Add_Multiline_to_View_Area(a, 0, 0, 200, 100, text, 7, 0, 0, 1, nullptr);
       }, 204, 104},
  };
  for (const Case& c : cases) {
    // Clearing sets the content size back to nothing. Without it a small case would report the
    // extent of a larger one before it.
    Clear_Scrollable_View_Area(area_);
    c.add(area_);
    EXPECT_EQ(content(), std::make_pair(c.width, c.height)) << c.what;
  }
  Clear_Scrollable_View_Area(area_);
  Add_Text_to_View_Area(area_, 200, 30, "Wand", 4096, 0, 1);
  // For right-aligned text the x given is the right edge, so the element stores a left edge moved
  // back by the text width.
  EXPECT_EQ(Get_View_Area(area_)->last->x0, 200 - width_of("Wand"));
}

// With 3 entries the valid indices are 0 to 2. Adding the element corrects the caller's variable
// itself, not just a copy in the element.
TEST_F(ViewAreaRules, IndicesOutsideTheirRangeBecomeZero) {
  const struct {
    int given, expected;
  } cases[] = {{-1, 0}, {3, 0}, {2, 2}, {0, 0}};
  for (const auto& c : cases) {
    g_index = c.given;
    Add_Choice_to_View_Area(area_, 0, 0, kItems, 4096, 5, 3, &g_index, nullptr);
    EXPECT_EQ(g_index, c.expected) << "choice " << c.given;
    // Set again because the choice above may already have turned the bad index into 0, and the
    // list would then be tested with a good one.
    g_index = c.given;
    Add_List_to_View_Area(area_, 0, 0, "l.bmp", 20, 15, 3, 0, &g_index, nullptr);
    EXPECT_EQ(g_index, c.expected) << "list " << c.given;
  }
}

TEST_F(ViewAreaRules, FieldsKeepFontsFormatsAndCapacity) {
  Add_Float_to_View_Area(area_, 0, 0, &g_number, "%8.3f", 0x11000 | 0x20000, 0, nullptr);
  const View_Area_Element* f = Get_View_Area(area_)->last;
  EXPECT_EQ(f->font, 0);      // style bits and 0x1000 cleared
  EXPECT_EQ(f->x1, 1);        // only bold is kept
  EXPECT_EQ(f->param1, 8);    // "%8.3f" of 0.0
  Add_Text_Field_to_View_Area(area_, 0, 0, g_buffer, 4096, 0, nullptr);
  // 9 is more than the 4 characters the buffer held when the field was added, so the limit stays
  // at 4; the 2 further down is taken as it is.
  Set_Last_Text_Field_Length(area_, 9);
  EXPECT_EQ(Get_View_Area(area_)->last->param1, 4);
  EXPECT_EQ(Get_View_Area(area_)->last->y1, 4);  // not beyond the capacity
  Set_Last_Text_Field_Length(area_, 2);
  EXPECT_EQ(Get_View_Area(area_)->last->y1, 2);
  EXPECT_EQ(Get_View_Area(area_)->last->text, g_buffer);  // the caller's buffer
  Add_Rotated_Text_to_View_Area(area_, 0, 0, "a", 4096 | SHEET_STYLE_SHADOW, 0, 180);
  EXPECT_EQ(Get_View_Area(area_)->last->y1, 512);
  EXPECT_EQ(Get_View_Area(area_)->last->x1, 0);
  // Modifiers act only on their own kind.
  Set_Last_Field_Inactive_Text(area_, "aus");
  EXPECT_EQ(Get_View_Area(area_)->last->text2, nullptr);
}

// The list is text, marker 7, line. Cutting at 7 removes the marker as well as what follows it, so
// the text is both first and last.
TEST_F(ViewAreaRules, CuttingAtAMarker) {
  Add_Text_to_View_Area(area_, 10, 10, "a", 4096, 0, 0);
  Add_Marker_to_View_Area(area_, 7);
  Add_Line_to_View_Area(area_, 0, 0, 300, 300, 0);
  Cut_View_Area_at_Marker(area_, 8);  // no such marker
  EXPECT_EQ(Get_View_Area(area_)->last->kind, VIEW_ELEM_LINE);
  Cut_View_Area_at_Marker(area_, 7);
  EXPECT_EQ(Get_View_Area(area_)->last, Get_View_Area(area_)->first);
  EXPECT_EQ(Get_View_Area(area_)->last->next, nullptr);
  EXPECT_EQ(content(), std::make_pair(310, 310));  // not reduced
  Add_Marker_to_View_Area(area_, 1);
  Cut_View_Area_at_Marker(area_, 1);
  // The marker went with the first cut, so this second one finds nothing and must leave the text
  // alone.
  Cut_View_Area_at_Marker(area_, 1);
  EXPECT_EQ(Get_View_Area(area_)->last->kind, VIEW_ELEM_TEXT);
}

TEST_F(ViewAreaRules, ShortKeySwitchesComeFromTheUserSettings) {
  ASSERT_TRUE(g_settings);
  // The area is defined on an open sheet, and is released again before that sheet is undefined.
  Define_Prop_Sheet(0, 0, 300, 200, 0, 0, "Schalter", 4, 0);
  const int area = Define_Scrollable_View_Area(10, 10, 100, 100, 0, 0);
  // "1" switches a key on, while "ja" is not readable as a number and leaves it off. The switches
  // belong to no single area, so a test that changes them has to put them back.
  EXPECT_EQ(View_Area_Short_Keys()->jump_key, 1);
  EXPECT_EQ(View_Area_Short_Keys()->break_key, 0);
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}

// An area of 200 x 100 visible pixels with both sliders over a content of
// 1000 x 1000.
class ViewAreaScrolling : public AreaSheetTest {
 protected:
  void SetUp() override {
    Open("Rollen", 500, 400, 10, 40, 227, 157, 1, 1);
    // A box adds no margin, so the content is exactly 1000 x 1000 and the furthest scroll position
    // is 800, 900.
    Add_Box_to_View_Area(area_, 0, 0, 1000, 1000, 3);
    Activate_Prop_Sheet();
    Update_Scrollable_View_Area(area_);
  }
  std::vector<std::string> steps() {
    std::vector<std::string> out;
    // The prefix is 16 characters long; cutting at 17 also drops the blank and leaves "step x y".
    for (const std::string& l : zw::trace_lines())
      if (l.rfind("view scroll step", 0) == 0) out.push_back(l.substr(17));
    return out;
  }
};

TEST_F(ViewAreaScrolling, ShowingARectangleMovesInTenSteps) {
  int w = 0, h = 0;
  View_Area_Size(area_, &w, &h);
  // The targets below are worked out for this view size, so the test stops here if it differs.
  ASSERT_EQ(w, 200);
  ASSERT_EQ(h, 100);
  // In the second case the right edge 350 less the width 200 gives 150, and 540 less 100 gives
  // 440. In the fourth, 1200 and 1300 are first cut to 1000, which gives 800 and 900.
  const struct Case {
    int x0, y0, x1, y1;
    int from_x, from_y;
    int to_x, to_y;  // worked out by hand from the rules
  } cases[] = {
      {10, 10, 50, 50, 0, 0, 0, 0},            // visible: nothing moves
      {300, 500, 350, 540, 0, 0, 150, 440},    // right and bottom edges come into view
      {0, 0, 10, 10, 150, 440, 0, 0},          // left of and above the view: its corner
      {900, 950, 1200, 1300, 0, 0, 800, 900},  // cut at the content, clamped
      {100, 0, 600, 10, 0, 0, 100, 0},         // wider than the view: its left edge
  };
  for (const Case& c : cases) {
    Set_Scrollable_Area_PS(Get_View_Area(area_)->handle, c.from_x, c.from_y);
    // Cleared after the start position is set, so that the trace holds only what the call below
    // writes.
    zw::clear_trace();
    Scroll_View_Area_To_Show(area_, c.x0, c.y0, c.x1, c.y1);
    int x = -1, y = -1;
    Inquire_View_Area_Scroll(area_, &x, &y);
    EXPECT_EQ(x, c.to_x) << c.x0 << "," << c.y0;
    EXPECT_EQ(y, c.to_y) << c.x0 << "," << c.y0;
    const std::vector<std::string> s = steps();
    if (c.to_x == c.from_x && c.to_y == c.from_y) {
      EXPECT_TRUE(s.empty());
      continue;
    }
    // An assertion rather than an expectation, because the loop below indexes the ten entries.
    ASSERT_EQ(s.size(), 10u);
    // each step pauses 30 ms, which a headless run only records
    int pauses = 0;
    for (const std::string& l : zw::trace_lines()) pauses += l == "sleep 30";
    EXPECT_EQ(pauses, 10);
    for (int k = 1; k <= 10; ++k) {
      // Multiplying before dividing makes step 10 land exactly on the target. From 150 to 0 the
      // first step is 150 - 15 = 135.
      const int sx = c.from_x + k * (c.to_x - c.from_x) / 10, sy = c.from_y + k * (c.to_y - c.from_y) / 10;
      EXPECT_EQ(s[k - 1], std::to_string(k) + " " + std::to_string(sx) + " " + std::to_string(sy));
    }
  }
}

TEST_F(ViewAreaScrolling, RatiosAndStepsStayInsideTheContent) {
  Set_View_Area_Scroll_Ratio(area_, 0.5, 2.0);
  Update_Scrollable_View_Area(area_);
  int x = 0, y = 0;
  Inquire_View_Area_Scroll(area_, &x, &y);
  EXPECT_EQ(x, 400);  // half of 1000 - 200
  EXPECT_EQ(y, 900);  // the ratio is cut at 1
  double rx = 0, ry = 0;
  View_Area_Scroll_Ratio(area_, &rx, &ry);
  EXPECT_DOUBLE_EQ(rx, 0.5);
  EXPECT_DOUBLE_EQ(ry, 1.0);
  int dx = 500, dy = -1000;
  // Both arguments are also results: they come back as the distance really moved. From 400 only
  // 400 of the 500 asked for are left before 800.
  Scroll_View_Area_By(area_, &dx, &dy);
  EXPECT_EQ(dx, 400);   // to the right end at 800
  EXPECT_EQ(dy, -900);  // to the top
  Update_Scrollable_View_Area(area_);
  Inquire_View_Area_Scroll(area_, &x, &y);
  EXPECT_EQ(x, 800);
  EXPECT_EQ(y, 0);
  // Clear keeps the position; a released and defined again area starts at 0.
  Clear_Scrollable_View_Area(area_);
  EXPECT_EQ(Get_View_Area(area_)->scroll_x, 800);
  Release_Scrollable_View_Area(area_);
  // The new number goes back into area_, so the check below looks at the new area and not at the
  // released one.
  area_ = Define_Scrollable_View_Area(10, 40, 227, 157, 1, 1);
  EXPECT_EQ(Get_View_Area(area_)->scroll_x, 0);
}

}  // namespace
