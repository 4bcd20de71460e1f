// The register dialog driven by the headless script: its page area with and
// without tabs, page selection with disabled, hidden and refused pages, the
// kinds with a single "Weiter" button, the scroll position kept between two
// openings, the page operations and nested dialogs up to the limit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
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
  std::vector<int> drawn;       // page of each drawing
  std::vector<int> tables;      // record table handed to each callback
  int checks = 0;
  int refuse_checks = 0;        // checks still to refuse
  int refuse_changes = 0;       // page changes still to refuse
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::vector<Scrollable_View_Area> areas;  // the page area at each drawing
  std::function<int(int key)> on_key;
};
Probe g;

template <int Page>
void draw(int area, int table) {
  g.drawn.push_back(Page);
  g.tables.push_back(table);
  g.areas.push_back(*Get_View_Area(area));
  Sheet_Label(10, 20, Page == 0 ? "erste Seite" : "weitere Seite", nullptr);
}
int check(int table) {
  ++g.checks;
  g.tables.push_back(table);
  return g.refuse_checks-- > 0 ? 1 : 0;
}
// Refuses changes to page 3 while refusals are left.
int change(int, int to) { return to == 3 && g.refuse_changes-- > 0 ? 1 : 0; }
void frame(int x0, int y0, int x1, int y1) { g.x0 = x0, g.y0 = y0, g.x1 = x1, g.y1 = y1; }
int key(int k) { return g.on_key ? g.on_key(k) : 0; }

class RegisterDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zktest::open_headless_screen(); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    g = Probe{};
    Init_Register_Dialog_Desc(&d_);
    d_.width = 420;
    d_.height = 200;
    d_.frame_callback = frame;
    d_.page_change_callback = change;
    d_.key_callback = key;
    Init_Register_Page_Descs(4, pages_);
    const char* captions[4] = {"Einwirkung", "Widerstand", "Verborgen", "Bemessung"};
    void (*draws[4])(int, int) = {draw<0>, draw<1>, draw<2>, draw<3>};
    for (int i = 0; i < 4; ++i) {
      std::strcpy(pages_[i].caption, captions[i]);
      pages_[i].draw_callback = draws[i];
    }
  }
  int Run(int count, const std::string& script) {
    zktest::load_script(script);
    const int r = Run_Register_Dialog(&d_, count, pages_);
    EXPECT_EQ(zw::peek_step(), nullptr) << script;
    EXPECT_EQ(Register_Dialog_Depth(), 0);
    return r;
  }
  Register_Dialog_Desc d_;
  Register_Page_Desc pages_[4];
};

TEST_F(RegisterDialog, OnePageHasNoTabStripAndNoMarginSeveralPagesHave) {
  pages_[0].check_callback = check;
  ASSERT_EQ(Run(1, "button 200\n"), 1);
  ASSERT_EQ(g.areas.size(), 1u);
  // Header 33 and margins 8; the button row 27 below.
  EXPECT_EQ(g.areas[0].x0, g.x0 + 8);
  EXPECT_EQ(g.areas[0].y0, g.y0 + 33 + 8);
  EXPECT_EQ(g.areas[0].x1, g.x1 - 8);
  EXPECT_EQ(g.areas[0].y1, g.y1 - 8 - 27);
  EXPECT_EQ(g.x1 - g.x0 + 1, 420 + 16);
  EXPECT_EQ(g.y1 - g.y0 + 1, 200 + 33 + 16 + 27);
  EXPECT_EQ(g.checks, 1);
  ASSERT_EQ(g.tables.size(), 2u);
  EXPECT_GE(g.tables[0], 0);  // every page with a drawing has a record table
  EXPECT_EQ(g.tables[1], g.tables[0]);

  g = Probe{};
  ASSERT_EQ(Run(2, "button 100\n"), 0);
  // A tab strip of 30 and a margin of 10 on each side of the page.
  EXPECT_EQ(g.areas[0].x0, g.x0 + 8 + 10);
  EXPECT_EQ(g.areas[0].y0, g.y0 + 33 + 8 + 30 + 10);
  EXPECT_EQ(g.areas[0].y1, g.y1 - 10 - 8 - 27);
  EXPECT_EQ(g.y1 - g.y0 + 1, 200 + 40 + 10 + 33 + 16 + 27);
}

TEST_F(RegisterDialog, DisabledHiddenAndRefusedPagesKeepThePageShown) {
  pages_[1].state = 0;   // disabled
  pages_[2].state = -2;  // hidden
  pages_[3].check_callback = check;
  g.refuse_changes = 1;
  g.refuse_checks = 1;
  const std::string shot = zktest::screenshot_path("register_dialog", "three_pages.png");
  // The sheet does not let the user press a disabled tab; should its key
  // come all the same, page 0 stays.
  d_.preset_key = 1001;
  ASSERT_EQ(Run(4, "screenshot " + shot + "\n"
                   "button 1003\n"    // refused by the page-change callback
                   "button 1003\n"    // now page 3
                   "button 200\n"     // the check refuses: page 3 stays open
                   "button 200\n"),
            1);
  EXPECT_EQ(g.drawn, (std::vector<int>{0, 0, 0, 3, 3}));
  EXPECT_EQ(g.checks, 2);
  EXPECT_EQ(d_.page, 3);
  EXPECT_GT(zktest::dark_pixels(shot), 0u);

  // Opened again it starts on the page shown last; the preset key confirms
  // without the user.
  g = Probe{};
  d_.preset_key = 200;
  ASSERT_EQ(Run(4, ""), 1);
  EXPECT_EQ(g.drawn, (std::vector<int>{3}));
  EXPECT_EQ(d_.preset_key, -1);
}

TEST_F(RegisterDialog, WeiterButtonOfKindsOneAndThree) {
  pages_[0].check_callback = check;
  const struct {
    int kind, key, result, checks;
  } cases[] = {{1, 100, 0, 0}, {3, 200, 1, 1}};
  for (const auto& c : cases) {
    g = Probe{};
    d_.kind = c.kind;
    EXPECT_EQ(Run(1, "button " + std::to_string(c.key) + "\n"), c.result) << c.kind;
    EXPECT_EQ(g.checks, c.checks) << c.kind;
  }
}

TEST_F(RegisterDialog, ReopensAtTheScrollPositionItWasLeftAt) {
  pages_[0].vslider = 1;
  pages_[0].draw_callback = [](int, int) {
    for (int y = 20; y < 1000; y += 20) Sheet_Printf_Label(10, y, "Zeile %d", y / 20);
  };
  int area = -1;
  g.on_key = [&](int k) {
    if (k != 7) return 0;
    area = Get_Area_Settings()->entries[Get_Area_Settings()->count - 1].area;
    int dx = 0, dy = 120;
    Scroll_View_Area_By(area, &dx, &dy);
    Update_Scrollable_View_Area(area);
    return 1;
  };
  d_.preset_key = 7;
  ASSERT_EQ(Run(1, "button 100\n"), 0);
  EXPECT_EQ(pages_[0].scroll_y, 120);

  int sx = -1, sy = -1;
  g.on_key = [&](int k) {
    if (k != 7) return 0;
    area = Get_Area_Settings()->entries[Get_Area_Settings()->count - 1].area;
    Inquire_View_Area_Scroll(area, &sx, &sy);
    return 1;
  };
  d_.preset_key = 7;
  ASSERT_EQ(Run(1, "button 100\n"), 0);
  EXPECT_EQ(sx, 0);
  EXPECT_EQ(sy, 120);
}

double g_load = 0;  // shown times 1000
int g_ticks = 0;

TEST_F(RegisterDialog, PageOperationsAndTheCommitOfAllPages) {
  g_load = 0.5;
  g_ticks = 2;
  pages_[1].draw_callback = nullptr;  // a page without area
  pages_[2].draw_callback = [](int, int) {
    const int on = 1;
    Sheet_Float_Field(10, 30, &g_load, 1000.0, 8, 1, &on);
    *Register_Int_Field(&g_ticks) = 5.0;  // as if the user typed 5
    g.drawn.push_back(2);
  };
  pages_[3].check_callback = check;
  g.refuse_checks = 1;
  std::vector<int> log;
  g.on_key = [&](int k) {
    if (k == 7) {
      Select_Register_Page(2);
      log.push_back(Selected_Register_Page());
      Set_Register_Page_State(3, 0);
      log.push_back(Register_Page_State(3));
      log.push_back(Register_Page_State(9));
      d_.preset_key = 8;
    } else if (k == 8) {
      log.push_back(g_load == 500.0);
      log.push_back(Commit_All_Register_Pages());  // the check refuses
      log.push_back(g_load == 0.5);
      log.push_back(g_ticks);
      log.push_back(Int_Field_Count());  // the ints stay registered
      int x = 0, y = 0;
      Register_Dialog_Origin(&x, &y);
      log.push_back(x == g.x0 && y == g.y0);
      Request_Register_Cancel();
    }
    return 1;
  };
  d_.preset_key = 7;
  ASSERT_EQ(Run(4, ""), 0);
  EXPECT_EQ(log, (std::vector<int>{2, 0, -2, 1, 1, 1, 5, 1, 1}));
  EXPECT_EQ(g.drawn, (std::vector<int>{0, 2}));
  EXPECT_EQ(g_load, 0.5);
  EXPECT_EQ(g_ticks, 5);
  EXPECT_EQ(Int_Field_Count(), 0);
  EXPECT_EQ(Display_Factor_Count(), 0);
  EXPECT_EQ(d_.page, 2);
}

int g_depth_seen[7];
Register_Dialog_Desc g_nested[7];
Register_Page_Desc g_nested_page[7];
int g_nested_results[7];

// Each level opens the next one from its key callback and then confirms.
int open_next(int k) {
  if (k != 7) return 0;
  const int depth = Register_Dialog_Depth();
  g_depth_seen[depth - 1] = depth;
  Init_Register_Dialog_Desc(&g_nested[depth]);
  std::snprintf(g_nested[depth].title, sizeof g_nested[depth].title, "Ebene %d", depth + 1);
  g_nested[depth].preset_key = 7;
  g_nested[depth].key_callback = open_next;
  Init_Register_Page_Descs(1, &g_nested_page[depth]);
  g_nested_page[depth].draw_callback = [](int, int) {};
  g_nested_results[depth] = Run_Register_Dialog(&g_nested[depth], 1, &g_nested_page[depth]);
  Request_Register_Confirm();
  return 1;
}

TEST_F(RegisterDialog, NestedUpToFiveASixthIsRefused) {
  std::memset(g_nested_results, -1, sizeof g_nested_results);
  d_.key_callback = open_next;
  d_.preset_key = 7;
  testing::internal::CaptureStdout();
  zktest::load_script("");
  ASSERT_EQ(Run_Register_Dialog(&d_, 1, pages_), 1);
  const std::string out = testing::internal::GetCapturedStdout();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g_depth_seen[i], i + 1);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(g_nested_results[i], 1) << i;
  EXPECT_EQ(g_nested_results[5], 0);  // the sixth
  EXPECT_EQ(out, "Dialog \"Ebene 6\" nicht geöffnet: schon 5 Dialoge offen\n");
  EXPECT_EQ(Register_Dialog_Depth(), 0);
}

}  // namespace
