// The window lists of the generation and the factor definition view, driven
// headless: drags between the windows, the group slider, the synchronisation
// of the mode windows, and the view in both factor modes (with PNGs).
#include "stelvo/nachweise/gen_windows.h"
#include "stelvo/nachweise_dialoge/gen_windows_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "generator_fixture.h"
#include "platform/window/events.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/area_sheet.h"
#include "stelvo/nachweise_dialoge/gen_factor_view.h"

using namespace gentest;

namespace {

constexpr int TOP = 40, WIDTH = 170, HEIGHT = 200;
constexpr int LEFT[3] = {20, 200, 380};

// The objects of a window list, in order.
std::vector<const void*> Objects(const Lkom_Window_Entry* list) {
  std::vector<const void*> out;
  for (int i = 0; list && i < Lkom_Window_Capacity() && list[i].kind != LKOM_ENTRY_EMPTY; ++i)
    out.push_back(list[i].object);
  return out;
}

class GenWindows : public GeneratorTest {
 protected:
  static void SetUpTestSuite() {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);  // the big digits
    GeneratorTest::SetUpTestSuite();
  }
  void SetUp() override {
    GeneratorTest::SetUp();
    // Load cases 1, 2, 3 and imperfection 1.
    Fill({{1, 2, 0}}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 1);
    Init_Lkom_Window_Lists();
    const int codes[2][3] = {{LKOM_WINDOW_POOL, LKOM_WINDOW_GROUP_LEFT, LKOM_WINDOW_GROUP_RIGHT},
                             {LKOM_WINDOW_BOTH, LKOM_WINDOW_UNFAVOURABLE, LKOM_WINDOW_FAVOURABLE}};
    for (const auto& page : codes)
      for (int i = 0; i < 3; ++i) Set_Lkom_Window_Place(page[i], LEFT[i], TOP);
    Set_Lkom_Window_Size(WIDTH, HEIGHT);
    Scroll_Lkom_Groups(1, 0);
  }
  // Presses on entry i of the window at column c, moves and releases at
  // (x, y), as the dialog hands a press in the window to the drag.
  static void Drag(int code, int c, int i, int x, int y, bool hit = true) {
    const int press_x = LEFT[c] + 30, press_y = TOP + 16 * i + 13;
    zktest::load_script("press " + std::to_string(press_x) + " " + std::to_string(press_y) + "\nmove " +
                        std::to_string(x - 5) + " " + std::to_string(y) + "\nmove " + std::to_string(x) + " " +
                        std::to_string(y) + "\nrelease " + std::to_string(x) + " " + std::to_string(y) + "\n");
    GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
    Drag_Lkom_Window_Entry(code);
    if (hit) {
      EXPECT_EQ(zw::peek_step(), nullptr);
      return;
    }
    EXPECT_NE(zw::peek_step(), nullptr);  // nothing was dragged: the rest of the script is left
    zw::clear_script();
    zw::clear_events();
  }
  static void Draw_Page(int first_code) {
    for (int c = 0; c < 3; ++c)
      Draw_Lkom_Window(first_code + c, LEFT[c], TOP, LEFT[c], TOP, LEFT[c] + WIDTH - 1, TOP + HEIGHT - 1);
  }
  FlatLastfall* Case(int i) { return &Flat_Load_Tables_For_Update()->cases[i]; }
  FlatImperfektion* Imperfection() { return &Flat_Load_Tables_For_Update()->imperfections[0]; }
};

}  // namespace

// Into a group: kinds sorted (load cases before imperfections, each by table
// position), the gap in the independent window closed.
TEST_F(GenWindows, DragIntoGroups) {
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Draw_Page(LKOM_WINDOW_GROUP_LEFT - 1);
  Drag(LKOM_WINDOW_POOL, 0, 3, 260, 120);  // the imperfection into group 1
  Drag(LKOM_WINDOW_POOL, 0, 2, 250, 150);  // load case 3 into group 1
  Drag(LKOM_WINDOW_POOL, 0, 0, 450, 100);  // load case 1 into group 2
  EXPECT_EQ(Objects(Lkom_Group_List(1)), (std::vector<const void*>{Case(2), Imperfection()}));
  EXPECT_EQ(Objects(Lkom_Group_List(2)), (std::vector<const void*>{Case(0)}));
  EXPECT_EQ(Objects(Lkom_Window_List(LKOM_WINDOW_POOL)), (std::vector<const void*>{Case(1)}));
  EXPECT_EQ(Lkom_Group_Of(Case(2)), 1);
  EXPECT_EQ(Lkom_Group_Of(Case(1)), 0);
  const std::string png = zktest::screenshot_path("gen_windows", "groupings.png");
  ASSERT_TRUE(zw::save_screenshot(png));
  EXPECT_GT(zktest::dark_pixels(png), 100u);

  // Dropped outside every window, on its own window or beside the press:
  // nothing moves.
  Drag(LKOM_WINDOW_GROUP_LEFT, 1, 0, 5, 5);
  Drag(LKOM_WINDOW_GROUP_LEFT, 1, 0, LEFT[1] + 50, TOP + 150);
  Drag(LKOM_WINDOW_GROUP_LEFT, 1, 0, LEFT[1] + WIDTH - 1, TOP + 50);  // on the right edge, not inside
  EXPECT_EQ(Objects(Lkom_Group_List(1)), (std::vector<const void*>{Case(2), Imperfection()}));
  // A press below the last entry finds nothing.
  Drag(LKOM_WINDOW_GROUP_RIGHT, 2, 3, LEFT[0] + 50, TOP + 50, false);
  EXPECT_EQ(Objects(Lkom_Group_List(2)), (std::vector<const void*>{Case(0)}));
}

TEST_F(GenWindows, SliderSelectsPairs) {
  const struct {
    int position, pair;
  } cases[] = {{0, 0}, {349, 0}, {350, 1}, {3850, 7}, {4000, 7}, {-400, 0}};
  for (const auto& c : cases) {
    Scroll_Lkom_Groups(1, c.position);
    EXPECT_EQ(Lkom_Group_Pair(), c.pair) << c.position;
  }
  // Groups 8 and 9 stand in the two windows.
  Scroll_Lkom_Groups(1, 3850);
  Append_Lkom_Window_Entry(Lkom_Group_List(9), LKOM_ENTRY_CASE, Case(0));
  EXPECT_EQ(Lkom_Window_List(LKOM_WINDOW_GROUP_RIGHT), Lkom_Group_List(9));
  EXPECT_EQ(Lkom_Window_List(LKOM_WINDOW_GROUP_LEFT), Lkom_Group_List(8));
}

// A group of modes 3 and 1 stands as one entry in the window of the group's
// mode; after synchronising its members have that mode. A group dragged on
// the modes page takes its new window's mode at the next synchronisation.
TEST_F(GenWindows, SyncMixedGroup) {
  Append_Lkom_Window_Entry(Lkom_Group_List(2), LKOM_ENTRY_CASE, Case(0));
  Append_Lkom_Window_Entry(Lkom_Group_List(2), LKOM_ENTRY_CASE, Case(1));
  Lkom_Window_Entry* pool = Lkom_Window_List(LKOM_WINDOW_POOL);
  Clear_Lkom_Window_List(pool);
  Append_Lkom_Window_Entry(pool, LKOM_ENTRY_CASE, Case(2));
  Append_Lkom_Window_Entry(pool, LKOM_ENTRY_IMPERFECTION, Imperfection());
  Clear_Lkom_Window_List(Lkom_Window_List(LKOM_WINDOW_BOTH));
  Append_Lkom_Window_Entry(Lkom_Window_List(LKOM_WINDOW_BOTH), LKOM_ENTRY_CASE, Case(2));
  Append_Lkom_Window_Entry(Lkom_Window_List(LKOM_WINDOW_BOTH), LKOM_ENTRY_IMPERFECTION, Imperfection());
  Case(0)->generator[LKOM_MODE] = 3;
  Case(1)->generator[LKOM_MODE] = 1;
  Lkom_Group_Record(2)->mode = 1;
  Sync_Lkom_Window_Lists();
  EXPECT_EQ(Objects(Lkom_Window_List(LKOM_WINDOW_FAVOURABLE)), (std::vector<const void*>{Lkom_Group_Record(2)}));
  EXPECT_EQ(Objects(Lkom_Window_List(LKOM_WINDOW_BOTH)), (std::vector<const void*>{Case(2), Imperfection()}));
  EXPECT_EQ(Case(0)->generator[LKOM_MODE], 1);
  EXPECT_EQ(Case(1)->generator[LKOM_MODE], 1);

  Drag(LKOM_WINDOW_FAVOURABLE, 2, 0, LEFT[1] + 60, TOP + 60);  // the group to "always unfavourable"
  Drag(LKOM_WINDOW_BOTH, 0, 1, LEFT[1] + 60, TOP + 60);        // the imperfection too
  EXPECT_EQ(Objects(Lkom_Window_List(LKOM_WINDOW_UNFAVOURABLE)),
            (std::vector<const void*>{Lkom_Group_Record(2), Imperfection()}));
  Draw_Page(LKOM_WINDOW_BOTH);
  const std::string png = zktest::screenshot_path("gen_windows", "modes.png");
  ASSERT_TRUE(zw::save_screenshot(png));
  Sync_Lkom_Window_Lists();
  EXPECT_EQ(Case(0)->generator[LKOM_MODE], 2);
  EXPECT_EQ(Case(1)->generator[LKOM_MODE], 2);
  EXPECT_EQ(Imperfection()->generator[LKOM_MODE], 2);
  EXPECT_EQ(Case(2)->generator[LKOM_MODE], 3);
}

TEST_F(GenWindows, EmptyStructure) {
  Fill({}, {});
  Init_Lkom_Window_Lists();
  EXPECT_EQ(Lkom_Window_Capacity(), 0);
  EXPECT_EQ(Lkom_Window_List(LKOM_WINDOW_POOL), nullptr);
  Drag(LKOM_WINDOW_POOL, 0, 0, LEFT[1] + 50, TOP + 50, false);
  Sync_Lkom_Window_Lists();
  EXPECT_EQ(Lkom_Group_Of(nullptr), 0);
}

// In a scrolled view area the drawing callback remembers the offset, and a
// press finds the entry where it is shown.
TEST_F(GenWindows, ScrolledWindowArea) {
  Set_Lkom_Window_Size(WIDTH, 40);
  Define_Prop_Sheet(0, 0, 600, 300, 0, 0, "Lastfallgruppierungen", 10, 0);
  const int area = Define_Scrollable_View_Area(LEFT[0], TOP, LEFT[0] + WIDTH - 1, TOP + 39, 0, 1);
  Add_Custom_to_View_Area(area, 0, 0, WIDTH - 20, 16 * 4 + 20, reinterpret_cast<void*>(intptr_t{LKOM_WINDOW_POOL}),
                          Draw_Lkom_Window_Area);
  Update_Scrollable_View_Area(area);
  Set_View_Area_Scroll_Ratio(area, 0, 1);
  Update_Scrollable_View_Area(area);
  Redraw_View_Area(area);
  const int sy = Get_View_Area(area)->scroll_y;
  ASSERT_GT(sy, 16);
  // The imperfection (entry 3) is shown at TOP - sy + 16 * 3 + 13.
  zktest::load_script("press " + std::to_string(LEFT[0] + 30) + " " + std::to_string(TOP - sy + 16 * 3 + 13) +
                      "\nmove 260 60\nrelease 260 60\n");
  GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
  Drag_Lkom_Window_Entry(LKOM_WINDOW_POOL);
  EXPECT_EQ(Objects(Lkom_Group_List(1)), (std::vector<const void*>{Imperfection()}));
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}

// A new flattening of the load structure leaves the lists pointing at freed
// entries: they count as empty until built again, also for a generator run.
TEST_F(GenWindows, NewFlatteningEmptiesTheLists) {
  Append_Lkom_Window_Entry(Lkom_Group_List(1), LKOM_ENTRY_CASE, Case(0));
  Fill({{1, 2, 0}}, {{1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(Lkom_Group_List(1), nullptr);
  EXPECT_EQ(Lkom_Window_Capacity(), 0);
  User_Factors({{1, 1, 2, 1}});
  Lkom_Generator_Params()->rule = 3;
  Do_Generate_Lkoms();
  EXPECT_EQ(N_Generated_Lkoms_Exist(), 4);
}
