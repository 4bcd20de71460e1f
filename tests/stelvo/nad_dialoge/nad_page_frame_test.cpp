// The shared elements of the annex pages in a view area, headless: the
// section heading whose box opens the section, the clause table head, rows
// and a symbol, with a picture of a small page.
#include "stelvo/nad_dialoge/nad_page_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/view_area.h"
#include "support/core_screens.h"
#include "support/headless_screen.h"

namespace {

// Corner of the view area on the sheet. Element coordinates count from this corner, while scripted
// mouse positions count from the sheet, so the test adds X0 and Y0 to a place in the area before
// it clicks.
constexpr int X0 = 20, Y0 = 40;

// The headless screen is opened once for the suite; the sheet and its area are made anew for each
// test. TearDown releases the area before the sheet that holds it.
class PageFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zktest::open_headless_screen(); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    Define_Prop_Sheet(0, 0, 440, 300, 0, 0, "Parameter", 10, 0);
    area_ = Define_Scrollable_View_Area(X0, Y0, X0 + 400, Y0 + 240, 0, 1);
  }
  void TearDown() override {
    Release_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
  }
  // A copy of one element with its text as a std::string, so that texts compare by content and a
  // null text reads as "".
  struct Element {
    int kind, x0, y0, x1, y1, colour;
    std::string text;
  };
  std::vector<Element> Elements() const {
    std::vector<Element> all;
    // Corners x1 and y1 are kept for boxes and lines and set to 0 for the other kinds, whose
    // extents the test does not fix.
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      all.push_back({e->kind, e->x0, e->y0, e->kind == VIEW_ELEM_BOX || e->kind == VIEW_ELEM_LINE ? e->x1 : 0,
                     e->kind == VIEW_ELEM_BOX || e->kind == VIEW_ELEM_LINE ? e->y1 : 0, e->colour,
                     e->text ? e->text : ""});
    return all;
  }
  int area_ = -1;
};

}  // namespace

TEST_F(PageFrame, HeadingHeadRowsAndSymbolAtTheirPlaces) {
  // The section box keeps the address of this switch, so it has to outlive the clicks handled
  // below.
  int open = 0;
  Add_NAD_Section_Heading(area_, 20, "EN 1992-1-1", &open);
  // The bands of the head stand at y 45 and its headings one row lower at 63; the returned 81 is
  // where the next row goes.
  int y = Add_NAD_Clause_Table_Head(area_, 45, 18);
  EXPECT_EQ(y, 81);  // the band row, the heading row
  // The null text leaves the parameter column empty; the symbol is then placed there by hand at x
  // 67.
  y = Add_NAD_Table_Row(area_, y, 18, "2.4.2.4", nullptr, "Teilsicherheitsbeiwerte");
  Add_NAD_Symbol(area_, 67, 81, "\xC0", "c");  // gamma
  EXPECT_EQ(y, 99);
  EXPECT_EQ(Add_NAD_Table_Row(area_, y, 0, nullptr, "Wert", nullptr), 99);  // no height: no bands
  const NAD_Page_Colours& c = Get_NAD_Page_Colours();
  EXPECT_EQ(c.row, Nearest_RGB_Color(234, 255, 251));
  EXPECT_EQ(c.heading, Nearest_RGB_Color(205, 254, 244));
  EXPECT_EQ(c.grey, Nearest_RGB_Color(130, 130, 130));
  const std::vector<Element> e = Elements();
  // Two elements for the heading, six for the table head, four for the row, two for the symbol and
  // one for the row without height.
  ASSERT_EQ(e.size(), 15u);
  struct Expect {
    int kind, x0, y0, x1, y1, colour;
    const char* text;
  };
  // Bands run from 13 above a row's y to 4 below it: the row at 81 has bands from 68 to 85. The
  // index of the symbol stands 8 right of the letter and 2 lower.
  const Expect expected[] = {
      {VIEW_ELEM_BOX, 4, 7, 382, 26, c.heading, ""},
      {VIEW_ELEM_CHECKBOX, 26, 20, 0, 0, c.black, "EN 1992-1-1"},
      {VIEW_ELEM_BOX, 4, 32, 56, 49, c.row, ""},
      {VIEW_ELEM_BOX, 200, 32, 382, 49, c.row, ""},
      {VIEW_ELEM_TEXT, 10, 63, 0, 0, c.black, "Kapitel"},
      {VIEW_ELEM_TEXT, 67, 63, 0, 0, c.black, "Parameter"},
      {VIEW_ELEM_TEXT, 206, 63, 0, 0, c.black, "Erl\x84uterung"},
      {VIEW_ELEM_LINE, 4, 67, 382, 67, c.black, ""},
      {VIEW_ELEM_BOX, 4, 68, 56, 85, c.row, ""},
      {VIEW_ELEM_BOX, 200, 68, 382, 85, c.row, ""},
      {VIEW_ELEM_TEXT, 10, 81, 0, 0, c.black, "2.4.2.4"},
      {VIEW_ELEM_TEXT, 206, 81, 0, 0, c.black, "Teilsicherheitsbeiwerte"},
      {VIEW_ELEM_TEXT, 67, 81, 0, 0, c.black, "\xC0"},
      {VIEW_ELEM_TEXT, 75, 83, 0, 0, c.black, "c"},
      {VIEW_ELEM_TEXT, 67, 99, 0, 0, c.black, "Wert"},
  };
  size_t i = 0;
  // Both lists hold 15 entries, so skipping even one element leaves the last expectations without
  // a partner and ASSERT_LT fails; a wrong order is caught as well.
  for (const Expect& x : expected) {
    // The check box and the texts carry their own extents; compare places.
    while (i < e.size() && e[i].kind != x.kind) ++i;
    ASSERT_LT(i, e.size()) << x.text;
    EXPECT_EQ(e[i].x0, x.x0) << i << " " << x.text;
    EXPECT_EQ(e[i].y0, x.y0) << i << " " << x.text;
    if (x.kind == VIEW_ELEM_BOX || x.kind == VIEW_ELEM_LINE) {
      EXPECT_EQ(e[i].x1, x.x1) << i;
      EXPECT_EQ(e[i].y1, x.y1) << i;
    }
    EXPECT_EQ(e[i].colour, x.colour) << i << " " << x.text;
    EXPECT_EQ(e[i].text, x.text) << i;
    ++i;
  }
  // The section box is bound to the open switch and always enabled.
  const View_Area_Element* el = Get_View_Area(area_)->first;
  for (; el && el->kind != VIEW_ELEM_CHECKBOX; el = el->next) {
  }
  ASSERT_NE(el, nullptr);
  EXPECT_EQ(el->value, &open);
  ASSERT_NE(el->enable, nullptr);
  EXPECT_EQ(*el->enable, 1);

  // A click on the box opens the section.
  Update_Scrollable_View_Area(area_);
  // The box is anchored at (26, 20) in the area; the click goes 4 right and 4 above that, to (50,
  // 56) on the sheet.
  const std::string at = std::to_string(X0 + 30) + " " + std::to_string(Y0 + 16) + "\n";
  zktest::load_script("press " + at + "release " + at);
  // The scripted press has to be fetched before the area's handler can act on it.
  GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
  Handle_View_Area_Event(area_);
  EXPECT_EQ(open, 1);
  Redraw_View_Area(area_);
  const std::string png = zktest::screenshot_path("nad_page_frame", "page_frame.png");
  ASSERT_TRUE(zw::save_screenshot(png));
  // A lower bound that tells a drawn page from a blank picture, not an exact count.
  EXPECT_GT(zktest::dark_pixels(png), 100u);
}
