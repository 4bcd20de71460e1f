// The utilisation register in its sheet's view area: rows, colours and bars.
#include "stelvo/boden_dialoge/ausnutzung_blatt.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "stelvo/boden/ausnutzung.h"
#include "stelvo/dialogs/view_area.h"
#include "support/core_screens.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

// Draws utilisation rows into a scrollable view area on a headless sheet and checks the returned
// heights and the elements left in the area's list. The rows live in module state outside the
// fixture, so they are freed both before and after the test, and a row added by one step is still
// there for the next draw. The screen must be open before the sheet, and the sheet before the
// area; teardown runs in reverse.
class RegisterSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    Free_Ausnutzung();
    Set_Ausnutzung_Position("");
    zktest::open_headless_screen();
    Define_Prop_Sheet(0, 0, 560, 300, 0, 0, "Ausnutzung", 10, 0);
    area_ = Define_Scrollable_View_Area(10, 40, 550, 290, 0, 0);
    ASSERT_GE(area_, 0);
  }
  void TearDown() override {
    Release_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    zktest::close_headless_screen();
    Free_Ausnutzung();
    Set_Ausnutzung_Position("");
  }
  // Walks the area's element list in order and keeps only text elements. The pointers refer to the
  // area's own elements, so the test calls this again after each clear and redraw.
  std::vector<const View_Area_Element *> Texts() {
    std::vector<const View_Area_Element *> t;
    for (const View_Area_Element *e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == VIEW_ELEM_TEXT) t.push_back(e);
    return t;
  }
  int area_ = -1;
};

TEST_F(RegisterSheet, RowsColoursAndBars) {
  const int bars = 1;
  EXPECT_EQ(18, Draw_Ausnutzung(area_, 5, 5, &bars));
  ASSERT_EQ(1u, Texts().size());
  EXPECT_STREQ("Es liegen noch keine Ergebnisse vor", Texts()[0]->text);
  Clear_Scrollable_View_Area(area_);

  Ausnutzung_Add_Title("Äußere Standsicherheit", 1);
  // 0.625 is 62.5 percent and is expected as " 63%": the half goes up, and the number is padded to
  // three places.
  Ausnutzung_Add("Gleiten", nullptr, "\306", "max", 0.625);
  Ausnutzung_Add("Grundbruch", nullptr, "\306", "max", 1.004);  // rounds to 1.00: still green
  Ausnutzung_Add("Kippen", nullptr, "\306", "max", 1.25);
  Ausnutzung_Add_Blank(0.5);
  Ausnutzung_Add_Range("Setzung", nullptr, "s", "vorh", 2.3, 4.0, 1, "cm");
  Ausnutzung_Add_Range("Verdrehung", nullptr, "s", "vorh", 5.3, 4.0, 1, "cm");
  Ausnutzung_Add_Tagged("Tiefe", nullptr, "t", "", 1.5, 2, "m");
  Set_Ausnutzung_Spalten(0, 230, 310);
  // Seven rows of 18, title included, plus 9 for the blank of half a row: 135.
  EXPECT_EQ(18 * 7 + 9, Draw_Ausnutzung(area_, 5, 5, &bars));
  Update_Scrollable_View_Area(area_);
  Activate_Prop_Sheet();
  ASSERT_TRUE(zw::save_screenshot(zktest::out_dir() + "/ausnutzung_blatt.png"));

  const int gruen = Nearest_RGB_Color(0, 89, 0), rot = Nearest_RGB_Color(255, 0, 0);
  std::vector<std::pair<std::string, int>> got;
  for (const View_Area_Element *e : Texts()) got.emplace_back(e->text, e->colour);
  // The comparison covers order and count as well as colour. Kippen, the one ratio above 100%,
  // brings an additional white text after its percentage.
  const std::vector<std::pair<std::string, int>> expected = {
      {"Äußere Standsicherheit", BLACK_CI},
      {"Gleiten", gruen}, {" 63%", gruen},
      {"Grundbruch", gruen}, {"100%", gruen},
      {"Kippen", rot}, {"125%", rot}, {"xxxxxxxxxxxx", WHITE_CI},
      {"Setzung", gruen}, {"= 2.3 < 4.0 cm", gruen},
      {"Verdrehung", rot}, {"= 5.3 > 4.0 cm", rot},
      {"Tiefe", gruen}, {"= 1.50 m", gruen},
  };
  EXPECT_EQ(expected, got);

  // A position with rows heads its block; without the bar switch the bars are grey.
  Clear_Scrollable_View_Area(area_);
  Set_Ausnutzung_Position("Wand 2");
  Ausnutzung_Add("Gleiten", nullptr, "\306", "max", 0.5);
  const int aus = 0;
  // Heading 18 plus one row 18; the rows added earlier under the other position don't count.
  EXPECT_EQ(36, Draw_Ausnutzung_Position("Wand 2", area_, 5, 5, &aus));
  EXPECT_STREQ("Wand 2", Texts()[0]->text);
  const int grau = Nearest_RGB_Color(150, 150, 150);
  int graue_boxen = 0;
  for (const View_Area_Element *e = Get_View_Area(area_)->first; e; e = e->next)
    graue_boxen += e->kind == VIEW_ELEM_BOX && e->colour == grau;
  EXPECT_EQ(1, graue_boxen);
  EXPECT_EQ(0, Draw_Ausnutzung_Position("leer", area_, 5, 5, &aus));
}

}  // namespace
