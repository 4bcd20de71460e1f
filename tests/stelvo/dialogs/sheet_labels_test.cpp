// Sheet labels: the width every label operation returns, where its elements
// go, the page settings that Sheet_Select_Area takes over, level layout and
// colours, and register tabs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/palette/colour.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/register_tab.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/area_sheet.h"
#include "support/headless_screen.h"

namespace {

// Expected widths are measured with the same text function, so a case states only the pixels a
// label adds to its text.
int w(const char* text, int font = 4096) { return View_Text_Width(text, font); }
// Rounds halves up for positive widths: 37 gives 19, where integer division would give 18.
int half(int v) { return static_cast<int>(std::lround(v / 2.0)); }

// The screen is opened once for the suite, while every test gets its own area. The sheet context
// outlives a test (the width test ends with area -1 selected), so SetUp resets it and then selects
// the new area, which the labels draw into.
class SheetLabels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zktest::open_headless_screen(); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    area_ = Reserve_Scrollable_View_Area();
    Reset_Sheet_Context();
    Sheet_Select_Area(area_);
  }
  void TearDown() override { Release_Scrollable_View_Area(area_); }
  // New elements are appended, so this is the one the latest call added last; for a label with a
  // unit that is the unit, for an enabled hot label the hot area.
  const View_Area_Element* last() { return Get_View_Area(area_)->last; }
  int area_ = -1;
};

// Literals with colour or bold markup are split after \xCE because a hex escape swallows all hex
// digits that follow: C3 or B would otherwise become part of the escape. The markup itself adds no
// width, so "h", "ab" and "r" are measured alone.
TEST_F(SheetLabels, WidthRulesOfEveryLabel) {
  const int on = 1;
  const int bold = 4096 | SHEET_STYLE_BOLD;
  // The calls are stored as functions so that each runs only after its font is set. The expected
  // widths are computed while the table is built and name their font themselves, so they don't
  // depend on the context. A plain text adds 3 pixels and a bold one 5; an empty plain label
  // returns 0, an empty bold one still 2.
  const struct Case {
    const char* what;
    int font;  // the context's font for the call
    std::function<int()> call;
    int expected;
  } cases[] = {
      {"empty", 4096, [&] { return Sheet_Label(0, 20, "", &on); }, 0},
      {"empty, bold", bold, [&] { return Sheet_Label(0, 20, "", &on); }, 2},
      {"plain", 4096, [&] { return Sheet_Label(0, 20, "Wand", &on); }, w("Wand") + 3},
      {"bold", bold, [&] { return Sheet_Label(0, 20, "Wand", &on); }, w("Wand") + 5},
      {"colour markup", 4096, [&] { return Sheet_Label(0, 20, "h\xCE" "C3 ab\xCE" "nr", &on); },
       w("h") + w("ab") + w("r") + 3},
      {"bold markup", 4096, [&] { return Sheet_Label(0, 20, "x\xCE" "Bfett\xCE" "b", &on); }, w("x") + w("fett") + 3},
      {"printf", 4096, [&] { return Sheet_Printf_Label(0, 20, "%d cm", 25); }, w("25 cm") + 3},
      {"shadow", 4096, [&] { return Sheet_Shadow_Label(0, 20, "Wand", &on); }, w("Wand") + 5},
      {"shadow, empty", 4096, [&] { return Sheet_Shadow_Label(0, 20, "", &on); }, 2},
      {"printf shadow", 4096, [&] { return Sheet_Printf_Shadow_Label(0, 20, "%s", "Sohle"); }, w("Sohle") + 5},
      {"small", 4096, [&] { return Sheet_Small_Label(0, 20, "Wand", &on); }, w("Wand", 4098) + 3},
      {"small bold", 4096, [&] { return Sheet_Small_Bold_Label(0, 20, "Wand", &on); }, w("Wand", 4098) + 5},
      {"small bold, empty", 4096, [&] { return Sheet_Small_Bold_Label(0, 20, "", &on); }, 2},
      {"aligned", 4096, [&] { return Sheet_Aligned_Label(100, 20, "Wand", 0, 1, &on); }, w("Wand") + 3},
      {"unit", 4096, [&] { return Sheet_Label_Unit(0, 20, "H\x94he", "m", &on); },
       w("H\x94he") + 3 + w("m", 4098) + 4},
      {"unit empty", 4096, [&] { return Sheet_Label_Unit(0, 20, "H\x94he", "", &on); }, w("H\x94he") + 3 + 1},
      {"no unit", 4096, [&] { return Sheet_Label_Unit(0, 20, "H\x94he", nullptr, &on); }, w("H\x94he") + 3},
      {"unit, bold", bold, [&] { return Sheet_Label_With_Unit(0, 20, "H\x94he", "m", &on); },
       w("H\x94he") + 3 + 2 + 2 + w("m", 4098) + 4},
      {"bold with unit", 4096, [&] { return Sheet_Bold_Label_With_Unit(0, 20, "H\x94he", "m", &on); },
       w("H\x94he") + 3 + 2 + 2 + w("m", 4098) + 4},
      {"aligned unit", 4096, [&] { return Sheet_Aligned_Label_Unit(0, 20, "q", "kN/m", 1, 0, &on); },
       w("q") + 3 + w("kN/m", 4098) + 4},
      {"aligned unit, styled", bold, [&] { return Sheet_Aligned_Label_Unit(0, 20, "q", "kN/m", 1, 0, &on); },
       w("q") + 5 + w("kN/m", 4098) + 6},
      {"aligned unit, empty text and unit", bold,
       [&] { return Sheet_Aligned_Label_Unit_Raw(0, 20, "", "", 1, 0, &on); }, 2 + 3},
      {"aligned unit, empty unit", 4096, [&] { return Sheet_Aligned_Label_Unit(0, 20, "q", "", 1, 0, &on); },
       w("q") + 3 + 1},
      {"exponent", 4096, [&] { return Sheet_Label_Unit_Exponent(0, 20, "E", "kN/m", "2", &on); },
       w("E") + 3 + w("kN/m", 4098) + 4 + w("2", 4098) + 3 - 1},
      {"exponent without unit", 4096, [&] { return Sheet_Label_Unit_Exponent(0, 20, "A", "", "2", &on); },
       w("A") + 3 + 1 + w("2", 4098) + 3},
      {"exponent, bold", bold, [&] { return Sheet_Label_Unit_Exponent(0, 20, "E", "m", "3", &on); },
       w("E") + 5 + 2 + w("m", 4098) + 4 + 2 + w("3", 4098) + 3 - 1},
  };
  for (const Case& c : cases) {
    Sheet_Set_Font(c.font);
    EXPECT_EQ(c.call(), c.expected) << c.what;
    EXPECT_EQ(Sheet_Get_Font(), c.font) << c.what;  // restored where changed
  }
  // With area -1 selected the labels return 0, also for "Wand", which has a width in the table
  // above.
  Sheet_Select_Area(-1);
  EXPECT_EQ(Sheet_Label(0, 20, "Wand", &on), 0);
  EXPECT_EQ(Sheet_Label_With_Unit(0, 20, "Wand", "m", &on), 0);
  EXPECT_EQ(Sheet_Centred_Label(20, "Wand", &on), 0);
}

TEST_F(SheetLabels, PlacesFontsAndColours) {
  const int on = 1, off = 0;
  Sheet_Set_Text_Colour(5);
  // Unit: the text in 4096, the unit in the small font one pixel lower behind it.
  Sheet_Label_Unit(10, 30, "H\x94he", "m", &on);
  EXPECT_EQ(last()->font, 4098);
  // The text label takes w + 3 pixels and the unit starts one pixel further on. That gap and the
  // unit's own 3 pixels make up the 4 in the unit widths of the table above.
  EXPECT_EQ(last()->x0, 10 + w("H\x94he") + 3 + 1);
  EXPECT_EQ(last()->y0, 31);
  EXPECT_EQ(last()->colour, 5);
  // Right-aligned over the total width, base line 9 lower for vertical 0.
  const int total = Sheet_Aligned_Label_Unit(200, 30, "q", "kN/m", 0, 1, &off);
  const View_Area_Element* unit = last();
  // The pair as a whole ends at x = 200, so it starts at 200 - total; from there the unit has the
  // same offset as in the left-aligned label.
  EXPECT_EQ(unit->x0, 200 - total + w("q") + 3 + 1);
  EXPECT_EQ(unit->y0, 30 + 9 + 1);
  // The disabled label takes the grey, not the colour 5 set in the context.
  EXPECT_EQ(unit->colour, Nearest_RGB_Color(198, 195, 198));
  const int centred = Sheet_Aligned_Label(100, 30, "Wand", 4, 4, &on);
  EXPECT_EQ(last()->x0, 100 - half(centred));
  // Vertical alignment 4 lowers the base line by 5, against 9 for alignment 0.
  EXPECT_EQ(last()->y0, 35);
  // The exponent in the unit font, 5 pixels up, right after the unit.
  const int before = Sheet_Label_Unit(0, 60, "E", "kN/m", &on);
  Sheet_Label_Unit_Exponent(0, 60, "E", "kN/m", "2", &on);
  EXPECT_EQ(last()->x0, before - 1);
  EXPECT_EQ(last()->y0, 55);
  // Hot labels: a hot area over the text while enabled, with the hand cursor.
  void* hit = nullptr;
  int data = 0;
  const int hw = Sheet_Hot_Label(10, 80, "Berme", &data, &hit, &on);
  EXPECT_EQ(last()->kind, VIEW_ELEM_HOT_AREA);
  // The hot area is as wide as the width the label returns and reaches from 10 pixels above the
  // base line at 80 down to it.
  EXPECT_EQ(last()->x0, 10);
  EXPECT_EQ(last()->y0, 70);
  EXPECT_EQ(last()->x1, 10 + hw);
  EXPECT_EQ(last()->y1, 80);
  EXPECT_EQ(last()->param1, HOT_AREA_CURSOR);
  Sheet_Link_Label(10, 100, "Berme", &data, &hit, &off);
  EXPECT_EQ(last()->kind, VIEW_ELEM_TEXT);
  // Underlined twice: two lines 5 and 6 pixels below the base line.
  Sheet_Printf_Underlined(area_, 10, 120, 4096 | SHEET_STYLE_BOLD, 7, 2, "%s", "Titel");
  const View_Area_Element* line = last();
  EXPECT_EQ(line->kind, VIEW_ELEM_LINE);
  EXPECT_EQ(line->y0, 126);
  // The line ends at w + 3 although the text is bold, without the 2 pixels a bold label adds to
  // its returned width.
  EXPECT_EQ(line->x1, 10 + w("Titel") + 3);
  EXPECT_EQ(line->colour, 7);
}

TEST_F(SheetLabels, PageSettingsOfTheSelectedArea) {
  int dx = 0, dy = 0;
  Area_Settings_Table* table = Get_Area_Settings();
  table->count = 2;
  // In order: escape id, area, page rectangle and the two displacement pointers. Both entries name
  // the same area, so id and origin show which one was taken.
  table->entries[0] = {2000, area_, 10, 20, 310, 220, &dx, &dy};
  table->entries[1] = {2001, area_, 50, 60, 450, 260, &dx, &dy};
  // A font other than 4096, so that the check below proves that selecting an area sets the font
  // back.
  Sheet_Set_Font(0x11002);
  Sheet_Select_Area(area_);
  // The pointer refers to the live context: the checks after the second selection read the new
  // values through it.
  const Sheet_Context* c = Get_Sheet_Context();
  EXPECT_EQ(c->page_escape_id, 2001);  // the later entry wins
  EXPECT_EQ(c->page_origin_x, 50);
  EXPECT_EQ(c->page_origin_y, 60);
  EXPECT_EQ(c->displacement_x, &dx);
  EXPECT_EQ(c->font_flags, 4096);
  EXPECT_EQ(c->text_colour, Nearest_Color_Index(0, 0, 0));
  EXPECT_EQ(c->fill_colour, Nearest_Color_Index(255, 255, 255));
  // Centred on the page of the area, in the area's coordinates.
  const int on = 1;
  const int lw = Sheet_Centred_Label(30, "Mitte", &on);
  // The page centre is 250; less the origin 50 it is 200 in the area. A label 41 pixels wide would
  // start at 200 - 21 = 179.
  EXPECT_EQ(last()->x0, (50 + 450) / 2 - 50 - half(lw));
  // An area without an entry: origin -1000 and the previous escape id.
  table->entries[0].area = table->entries[1].area = area_ + 1;
  Sheet_Select_Area(area_);
  EXPECT_EQ(c->page_origin_x, -1000);
  EXPECT_EQ(c->page_origin_y, -1000);
  EXPECT_EQ(c->page_escape_id, 2001);
  // Without a page the label centres on the area's own width.
  int width = 0;
  View_Area_Size(area_, &width, nullptr);
  Sheet_Centred_Label(30, "Mitte", &on);
  EXPECT_EQ(last()->x0, width / 2 - half(lw));
  // The address of dx went into the context with the entry above, and dx ends with this test.
  Reset_Sheet_Context();
}

TEST(LevelLayout, PositionsAndColours) {
  // Offset, step and colours are shared state that outlives a test, hence the reset here and at
  // the end.
  Reset_Level_Layout();
  EXPECT_EQ(Level_Position(2), 50);
  Set_Level_Offset(3);
  // Level n now lies at 3 + n * 12.5, so level 3 comes to 40.5.
  Set_Level_Step(12.5);
  EXPECT_EQ(Level_Position(3), 40);  // 40.5 truncated
  // Slot 1 from offset + step (15.5), slot 2 from offset + 2 step (28).
  EXPECT_EQ(Level_Colour(15.4), Nearest_Color_Index(0, 0, 0));
  EXPECT_EQ(Level_Colour(15.5), Nearest_Color_Index(132, 97, 66));
  EXPECT_EQ(Level_Colour(27.9), Nearest_Color_Index(132, 97, 66));
  EXPECT_EQ(Level_Colour(28), Nearest_Color_Index(64, 128, 192));
  // Markers have colours of their own: 20 lies between the bounds 15.5 and 28, 100 beyond both.
  EXPECT_EQ(Marker_Colour(20), Nearest_Color_Index(100, 72, 49));
  EXPECT_EQ(Marker_Colour(100), Nearest_Color_Index(0, 0, 150));
  Set_Level_Colour(7, 77);  // a slot above 2 is slot 2
  EXPECT_EQ(Level_Colour(28), 77);
  Set_Marker_Colour(0, 66);
  EXPECT_EQ(Marker_Colour(0), 66);
  // Brings back the default of slot 2, which the 77 above had replaced.
  Init_Level_Colours();
  EXPECT_EQ(Level_Colour(28), Nearest_Color_Index(64, 128, 192));
  Reset_Level_Layout();
}

// Register tabs in an area at screen (10, 40) of a sheet.
class RegisterTabs : public AreaSheetTest {
 protected:
  void SetUp() override { Open("Reiter", 500, 300, 10, 40, 490, 290, 0, 0); }
};

TEST_F(RegisterTabs, OnlyTheClickableOneStoresItsMarker) {
  // The markers serve by their address: a click stores the pointer in hit, and the test compares
  // it.
  int marker_a = 0, marker_b = 0, frame = Nearest_RGB_Color(0, 0, 128);
  void* hit = nullptr;
  Draw_Register_Tab(area_, 20, 30, 120, -1, -1, "Bermen eingeben", 4096 | SHEET_STYLE_BOLD, frame, 1, &marker_a, &hit);
  const View_Area_Element* e = Get_View_Area(area_)->first;
  ASSERT_EQ(e->kind, VIEW_ELEM_HOT_AREA);
  EXPECT_EQ(e->x0, 20);
  EXPECT_EQ(e->y0, 17);
  EXPECT_EQ(e->x1, 140);
  EXPECT_EQ(e->y1, 36);
  EXPECT_EQ(e->param1, HOT_AREA_CURSOR);
  EXPECT_EQ(e->next->kind, VIEW_ELEM_BOX);
  EXPECT_EQ(e->next->colour, Nearest_RGB_Color(212, 210, 204));  // default fill
  EXPECT_EQ(e->next->next->colour, frame);                        // outer frame
  const View_Area_Element* caption = Get_View_Area(area_)->last;
  // The caption is centred by its plain width, without the bold extra, and then moved one pixel
  // left: a text of 97 pixels gives (120 - 100) / 2 - 1 = 9, so x = 29.
  EXPECT_EQ(caption->x0, 20 + (120 - (w("Bermen eingeben") + 3)) / 2 - 1);
  EXPECT_EQ(caption->colour, frame);
  EXPECT_EQ(caption->x1, 1);  // bold
  // The last element of the first tab; once the second tab is drawn, its next is that tab's first
  // element.
  const View_Area_Element* plain_first = caption;
  Draw_Register_Tab(area_, 200, 30, 120, -1, 9, "Bodenschichten", 4096, frame, 0, &marker_b, &hit);
  const View_Area_Element* box = plain_first->next;
  EXPECT_EQ(box->kind, VIEW_ELEM_BOX);  // no hot area
  EXPECT_EQ(box->colour, 9);           // a given fill is used as it is
  // A tab that isn't clickable ignores the frame colour passed in and takes fixed greys for frame
  // and caption.
  EXPECT_EQ(box->next->colour, Nearest_Color_Index(188, 186, 180));
  EXPECT_EQ(Get_View_Area(area_)->last->colour, Nearest_RGB_Color(170, 170, 170));
  Draw_Register_Tab(area_, 20, 80, 120, -1, -1, "leer", 4096, frame, 2, nullptr, &hit);
  EXPECT_EQ(Get_View_Area(area_)->last->colour, Nearest_RGB_Color(170, 170, 170));
  Activate_Prop_Sheet();
  Update_Scrollable_View_Area(area_);
  const std::string shot = zktest::screenshot_path("register_tab", "tabs.png");
  // Clicks are in screen coordinates: (260, 65) is (250, 25) in the area, inside the second tab at
  // x 200 to 320. The click at (80, 65) below is (70, 25), inside the first tab's hot area.
  EXPECT_EQ(Click("screenshot \"" + shot + "\"\n" + click(260, 65)), 0);  // the plain tab takes no click
  EXPECT_EQ(hit, nullptr);
  EXPECT_EQ(Click(click(80, 65)), 1);
  EXPECT_EQ(hit, &marker_a);
}

}  // namespace
