// The second form of the register dialog, driven by the headless script: its
// fixed measures, the keys 1 and 2, the page commit on 2, its status text and
// the centre it keeps for the next opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"
#include "support/headless_screen.h"

namespace {

struct Probe {
  std::vector<Scrollable_View_Area> areas;
  std::vector<int> drawn;
  int checks = 0, refuse = 0;
  int status_calls = 0;
  double value = 2.0;  // kN/m2, edited in MN/m2
  double seen = 0;     // the value the field showed
};
Probe g;

template <int Page>
void draw(int area, int) {
  g.drawn.push_back(Page);
  g.areas.push_back(*Get_View_Area(area));
  static int active = 1;
  Sheet_Label(10, 20, Page == 0 ? "Erste" : "Zweite", nullptr);
  Sheet_Float_Field(60, 20, &g.value, 0.001, 6, 4, &active);
  g.seen = g.value;
}
int check(int) {
  ++g.checks;
  return g.refuse-- > 0 ? 1 : 0;
}
void status(char* text) {
  ++g.status_calls;
  std::strcpy(text, "Zustand");
}

class RegisterVariant : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zktest::open_headless_screen(); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    g = Probe{};
    Init_Register_Page_Descs(3, pages_);
    const char* captions[3] = {"Beton", "Stahl", "Sonstiges"};
    void (*draws[3])(int, int) = {draw<0>, draw<1>, draw<2>};
    for (int i = 0; i < 3; ++i) {
      std::strcpy(pages_[i].caption, captions[i]);
      pages_[i].draw_callback = draws[i];
    }
    pages_[0].check_callback = check;
  }
  int Run(int count, const std::string& script, int width = 300, int height = 160) {
    zktest::load_script(script);
    const int r = Run_Register_Dialog_Variant(height, width, "Baustoffe", count, pages_, status, "Hilfe_Baustoffe");
    EXPECT_EQ(zw::peek_step(), nullptr) << script;
    EXPECT_EQ(Register_Dialog_Depth(), 0);
    return r;
  }
  Register_Page_Desc pages_[3];
};

TEST_F(RegisterVariant, OnePageSitsSevenPixelsInsideAndKeyTwoCommitsAndConfirms) {
  g.refuse = 1;
  ASSERT_EQ(Run(1, "button 2\nbutton 2\n"), 1);
  EXPECT_EQ(g.checks, 2) << "the first commit was refused and kept the dialog open";
  EXPECT_DOUBLE_EQ(g.seen, 0.002) << "the field shows the value in its display unit";
  EXPECT_DOUBLE_EQ(g.value, 2.0) << "the commit puts the stored value back";
  EXPECT_GE(g.status_calls, 2);
  ASSERT_GE(g.areas.size(), 1u);
  const Scrollable_View_Area& a = g.areas[0];
  // 300 x 160 page, margins 7: a sheet of 314 x (33 + 160 + 14 + 27) centred
  // on the screen (860 x 635).
  const int x0 = 430 - 314 / 2, y0 = 317 - 234 / 2;
  EXPECT_EQ(a.x0, x0 + 7);
  EXPECT_EQ(a.y0, y0 + 33 + 7);
  EXPECT_EQ(a.x1, x0 + 314 - 1 - 7);
  EXPECT_EQ(a.y1, y0 + 234 - 1 - 7 - 27);
}

TEST_F(RegisterVariant, KeyOneCancelsWithoutCommitAndTabsSwitchPages) {
  pages_[2].state = 0;  // disabled
  const std::string shot = zktest::screenshot_path("register_dialog", "variant_pages.png");
  ASSERT_EQ(Run(3, "button 1001\nscreenshot " + shot + "\nbutton 1\n"), 0);
  EXPECT_EQ(g.checks, 0);
  EXPECT_EQ(g.drawn.front(), 0);
  EXPECT_EQ(g.drawn.back(), 1);
  EXPECT_DOUBLE_EQ(g.value, 2.0) << "the dialog's end undoes the display factor";
  const Scrollable_View_Area& a = g.areas[0];
  // Several pages: the register 10 inside the frame, the page 10 inside the
  // register, under a tab strip of 30.
  const int x0 = 430 - 340 / 2, y0 = 317 - (33 + 10 + 30 + 10 + 160 + 10 + 10 + 27) / 2;
  EXPECT_EQ(a.x0, x0 + 10 + 10);
  EXPECT_EQ(a.y0, y0 + 33 + 10 + 30 + 10);
  EXPECT_GT(zktest::dark_pixels(shot), 0u);
}

TEST_F(RegisterVariant, ADialogCutToTheScreenAndReopenedKeepsItsPlace) {
  // A page wider than the screen is cut to it (860 - 14 - 30).
  ASSERT_EQ(Run(1, "button 1\n", 2000), 0);
  const Scrollable_View_Area wide = g.areas.back();
  EXPECT_EQ(wide.x1 - wide.x0 + 1, 860 - 14 - 30);
  // Even-sized dialogs opened again and again stand where they stood.
  std::vector<int> lefts, tops;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(Run(1, "button 1\n"), 0);
    lefts.push_back(g.areas.back().x0);
    tops.push_back(g.areas.back().y0);
  }
  EXPECT_EQ(lefts, std::vector<int>(3, 430 - 314 / 2 + 7));
  EXPECT_EQ(tops, std::vector<int>(3, 317 - 234 / 2 + 33 + 7));
}

}  // namespace
