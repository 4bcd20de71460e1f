// The view panel "ANSICHT/EBENEN" driven headless: opened at its stored
// place, iconised and reopened; the header style's shift; the small picture
// drawn through the object-label hook and put back from its saved pixels;
// a picked plane; the status text of the plane rows; no window without
// plane properties or list.
#include "kestravo/app/view_panel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../view/view_settings.h"
#include "kestravo/app/floating_positions.h"
#include "kestravo/app/picture_hooks.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/status_panel.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/points.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/plane_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/picture_refresh.h"
#include "kestravo/view/view_rotation_sheet.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/movewin.h"
#include "platform/window/sheet.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

using geometry::Vector2D;
using geometry::Vector3D;

// What the application's object-label hook was asked to draw: the group,
// the draw mode and the window and pixel rectangle of the panel's map.
struct HookCall {
  geometry::GeoGroup* group;
  int mode;
  Vector2D windowA, windowB;
  geometry::PixelPoint pixelA;
};
std::vector<HookCall> hookCalls;

// Draws the group's line segments through the record's transform and map:
// black, the shown group (mode 3) in red.
void labelHook(geometry::GeoGroup* group, LabelDrawRecord* record) {
  const geometry::ViewportMap& map = *record->projection.viewport;
  hookCalls.push_back({group, record->mode, map.windowA, map.windowB, map.pixelA});
  struct Walk {
    LabelDrawRecord* record;
  } walk{record};
  group->traverse(
      [](geometry::Geometric* m, void* data) -> int32_t {
        auto* r = static_cast<Walk*>(data)->record;
        if (!m->isKindOf(geometry::LineSegment::desc)) return geometry::GeoGroup::traverseEnter;
        const auto* s = static_cast<geometry::LineSegment*>(m);
        const Vector3D a = r->projection.transform->applyTo(s->start->position());
        const Vector3D b = r->projection.transform->applyTo(s->end->position());
        const geometry::PixelPoint pa = r->projection.viewport->worldToPixel({a.x, a.y});
        const geometry::PixelPoint pb = r->projection.viewport->worldToPixel({b.x, b.y});
        pxFgc(r->mode == 3 ? RED_CI : BLACK_CI);
        pxTkLn(pa.x, pa.y, pb.x, pb.y, 2);
        return geometry::GeoGroup::traverseEnter;
      },
      &walk);
}

// The wall as the system: stem (0, 0)-(0, 3), base (-1, 0)-(2, 0), and a
// point far off that the picture's box leaves out. The object selection
// shows the stem. Three plane rows: the whole system, the stem's plane and
// a plane named after an object.
//
// The floating-window area is (100, 40)-(700, 500); the panel is stored open
// at (200, 100): with the library's title (h = 15) the frame is
// (200, 100)-(413, 295), the contents' top Y = 100, the picture
// (212, 155)-(367, 281), the list at (211, 128).
class ViewPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("800x600");
    zw::reset_move_wins();
    saved = screenLayout;
    screenLayout.pictureRect = PixelRect(132, 38, 780, 580);
    screenLayout.floatingBase = PixelRect(100, 40, 700, 500);
    screenLayout.moveWinTitleHeight = 15;
    Set_Move_Win_Screen_Base(100, 40, 700, 500);
    readRecord("0 8 200 100 1\n0 -1 -1 -1 0\n");
    hookCalls.clear();
    forgetPanelPicture();

    world.add(stem);
    world.add(base);
    world.add(farPoint);
    stemOnly.add(stem);
    selection.root = &world;
    selection.selectedObjects = &stemOnly;
    selection.changeCount = 5;

    wholeSystem.flags = ui::PLANE_RECORD_WHOLE_SYSTEM;
    named.valueSource = &knot;
    list.addRow(&rows[0], "3D", "Gesamtsystem", 0, 1, nullptr, &wholeSystem);
    list.addRow(&rows[1], "W", "Wand", 1, 1, nullptr, &stemPlane);
    list.addRow(&rows[2], "S", "Sohle", 2, 1, nullptr, &named);
    props.update(&selection, &list);

    view.setScene(new view::ViewScene(0, 0));
    view.scene->viewport.setWindow({-2, -1}, {1, 2});
    view.scene->viewport.setPixelRect({150, 50}, {750, 550});

    viewerState().systemWorld = &world;
    viewerState().objectSelection = &selection;
    viewerState().objectLabelHook = labelHook;
    viewerState().planeProps = &props;
    viewerState().currentView = &view;
    installPictureHooks();
  }
  void TearDown() override {
    removeViewPanel();
    viewerState().systemWorld = nullptr;
    viewerState().objectSelection = nullptr;
    viewerState().objectLabelHook = nullptr;
    viewerState().planeProps = nullptr;
    viewerState().currentView = nullptr;
    view::pictureHooks = {};
    screenLayout = saved;
    resetMoveWinPositions();
    zw::reset_move_wins();
    zktest::close_headless_screen();
  }
  static void readRecord(std::string record) {
    resetMoveWinPositions();
    FILE* f = ::fmemopen(record.data(), record.size(), "r");
    EXPECT_TRUE(readMoveWinPositions(f));
    std::fclose(f);
  }
  // Runs the script in the graphic view's way: presses go to the floating
  // windows first.
  static void runScript(const std::string& script) {
    zktest::load_script(script);
    while (zw::peek_step()) {
      QMU_MESSAGE m{};
      m.wait = 1;
      if (GetQMUMessage(QMU_EV_LEFT_DOWN | QMU_EV_TIMER, &m) & QMU_EV_LEFT_DOWN) Check_Move_Wins();
    }
  }
  // The activity of a control of the panel (its sheet made current).
  static int activity(int control) {
    Pop_Move_Win_Prop_Sheet(viewPanelHandle());
    const int a = zw::control_activity(control);
    Push_Move_Win_Prop_Sheet(viewPanelHandle());
    return a;
  }
  // The pixels of the small picture's rectangle (212, 155)-(367, 281).
  static std::vector<unsigned> picturePixels() {
    const std::vector<unsigned>& all = zw::frame_pixels();
    std::vector<unsigned> out;
    for (int y = 155; y <= 281; ++y)
      for (int x = 212; x <= 367; ++x) out.push_back(all[size_t(y) * 800 + size_t(x)]);
    return out;
  }
  static std::pair<int, int> position() {
    int x = 0, y = 0;
    Inquire_Move_Win_Position(viewPanelHandle(), &x, &y);
    return {x, y};
  }

  ScreenLayout saved;
  geometry::Point3D foot{Vector3D{0, 0, 0}}, top{Vector3D{0, 3, 0}}, heel{Vector3D{-1, 0, 0}}, toe{Vector3D{2, 0, 0}};
  // The world owns its members.
  geometry::LineSegment* stem = new geometry::LineSegment(&foot, &top);
  geometry::LineSegment* base = new geometry::LineSegment(&heel, &toe);
  geometry::Point3D* farPoint = new geometry::Point3D(Vector3D{100, 100, 0});
  feview::FEViewWorld world{0, "Wand"};
  geometry::GeoGroup stemOnly;
  ui::ObjectSelection selection;
  // An object with a name, which a plane record names.
  struct NamedPoint : geometry::Point3D {
    const char* name() const override { return "Knoten 7"; }
  } knot;
  ui::PlaneDescriptor wholeSystem, stemPlane, named;
  ui::ViewSelectionListRow rows[3];
  ui::ViewSelectionList list{"Ebenen", "QTV:EBENEN", 5, 0, 0};
  ui::PlaneProps props{"Ebenen", ui::PLANE_WHOLE_SYSTEM};
  zktest::ViewSettings settings{0};
  view::ViewProps view{&settings.system, &settings.printer, 0x20000, 0};
};

TEST_F(ViewPanel, OpensAtItsPlaceIsIconisedAndReopensThere) {
  openViewPanel(&props);
  ASSERT_TRUE(isViewPanelOpen());
  const int h = viewPanelHandle();
  ASSERT_GT(h, 0);
  EXPECT_TRUE(zw::move_win_visible(h));
  EXPECT_EQ(position(), std::make_pair(200, 100));
  EXPECT_EQ(activity(viewPanelListControl()), 1);
  // The plane properties have the whole-system flag: the view button works.
  EXPECT_EQ(activity(viewPanelViewButton()), 1);
  EXPECT_EQ(activity(viewPanelSelectButton()), 1);
  zw::clear_layout_overlaps();
  runScript("screenshot " + zktest::screenshot_path("view_panel", "opened.png") + "\n");
  EXPECT_TRUE(zw::layout_overlaps().empty());

  runScript("movewin " + std::to_string(h) + " close\n");
  EXPECT_TRUE(Move_Win_Is_Icon(h));
  EXPECT_TRUE(isViewPanelOpen());  // the window exists as an icon
  runScript("movewin " + std::to_string(h) + " open\n");
  EXPECT_TRUE(zw::move_win_visible(h));
  EXPECT_EQ(position(), std::make_pair(200, 100));

  // Removed as an icon, the next run's window is defined but not shown; a
  // window removed while shown comes back shown at its place.
  endSessionPositions();
  Iconify_Move_Win(h);
  removeViewPanel();
  EXPECT_FALSE(isViewPanelOpen());
  openViewPanel(&props);
  ASSERT_TRUE(isViewPanelOpen());
  EXPECT_FALSE(zw::move_win_visible(viewPanelHandle()));
  Show_Move_Win(viewPanelHandle());
  EXPECT_EQ(position(), std::make_pair(150, 90));  // the default place of slot 1 (right of the ruler), as it was iconised
  removeViewPanel();
  openViewPanel(&props);
  EXPECT_TRUE(zw::move_win_visible(viewPanelHandle()));
  EXPECT_EQ(position(), std::make_pair(150, 90));

  // The shell's hide flag: defined, not shown.
  viewerState().hideFlag = 1;
  openViewPanel(&props);
  EXPECT_FALSE(zw::move_win_visible(viewPanelHandle()));
  viewerState().hideFlag = 0;
}

// With the library's title every content position lies 15 pixels higher and
// the panel's frame below the bar is 181 instead of 196 high. Stored at
// y 480, the window is pushed up until its lower edge meets the area's 500:
// 15 + 181 high from y 305, 15 + 196 high from y 290. The small picture's
// map starts 5 pixels inside the picture at Y + 60.
TEST_F(ViewPanel, TheHeaderStyleMovesTheContentsAndShortensTheFrame) {
  struct Case {
    int header, y, pictureTop;
  };
  for (const Case c : {Case{15, 305, 305 + 60}, Case{0, 290, 290 + 15 + 60}}) {
    SCOPED_TRACE(c.header);
    screenLayout.moveWinTitleHeight = c.header;
    readRecord("0 8 200 480 1\n0 -1 -1 -1 0\n");
    hookCalls.clear();
    forgetPanelPicture();
    openViewPanel(&props);
    EXPECT_EQ(position(), std::make_pair(200, c.y));
    ASSERT_FALSE(hookCalls.empty());
    EXPECT_EQ(hookCalls[0].pixelA.x, 200 + 12 + 5);
    EXPECT_EQ(hookCalls[0].pixelA.y, c.pictureTop);
    if (c.header == 0)
      runScript("screenshot " + zktest::screenshot_path("view_panel", "own_title.png") + "\n");
    removeViewPanel();
  }
}

// Building draws the system as both groups (count -1); each refresh draws
// anew only when groups, count or the scene's transform changed, else puts
// the saved pixels back, while the main picture's frame and the axis cross
// are drawn every time.
TEST_F(ViewPanel, TheSmallPictureIsPutBackWhileNothingChanged) {
  openViewPanel(&props);
  ASSERT_EQ(hookCalls.size(), 2u);
  EXPECT_EQ(hookCalls[0].group, &world);
  EXPECT_EQ(hookCalls[0].mode, 0);
  EXPECT_EQ(hookCalls[1].group, &world);
  EXPECT_EQ(hookCalls[1].mode, 3);
  // The box of the segments, without the far point.
  EXPECT_FLOAT_EQ(hookCalls[0].windowA.x, -1);
  EXPECT_FLOAT_EQ(hookCalls[0].windowA.y, 0);
  EXPECT_FLOAT_EQ(hookCalls[0].windowB.x, 2);
  EXPECT_FLOAT_EQ(hookCalls[0].windowB.y, 3);

  // The shown group and the selection's count are new: drawn again.
  hookCalls.clear();
  refreshViewPanel(&props);
  ASSERT_EQ(hookCalls.size(), 2u);
  EXPECT_EQ(hookCalls[1].group, &stemOnly);
  const std::vector<unsigned> drawn = picturePixels();

  // Nothing changed: the pixels come back, the frame and the axes are drawn
  // over them again (the picture's inside wiped first shows it).
  hookCalls.clear();
  pxView(0, 0, 799, 599);
  pxFgc(WHITE_CI);
  pxRect(213, 156, 366, 280);
  refreshViewPanel(&props);
  EXPECT_TRUE(hookCalls.empty());
  EXPECT_EQ(picturePixels(), drawn);
  runScript("screenshot " + zktest::screenshot_path("view_panel", "refreshed.png") + "\n");

  // A new count, a new transform of the scene: drawn again.
  selection.changeCount = 6;
  refreshViewPanel(&props);
  EXPECT_EQ(hookCalls.size(), 2u);
  hookCalls.clear();
  geometry::Transform3D turned = geometry::Transform3D::identity;
  turned.t[0] = 1;
  view.scene->transform.model = turned;
  refreshViewPanel(&props);
  ASSERT_EQ(hookCalls.size(), 2u);
  EXPECT_FLOAT_EQ(hookCalls[0].windowA.x, 0);  // the box moved by the new transform
  hookCalls.clear();
  refreshViewPanel(&props);
  EXPECT_TRUE(hookCalls.empty());

  // Without the hook the picture is the empty framed field.
  viewerState().objectLabelHook = nullptr;
  selection.changeCount = 7;
  refreshViewPanel(&props);
  EXPECT_TRUE(hookCalls.empty());
}

// The saved pixels belong to the run that drew them: a later run showing
// the same groups (at the same addresses) with the same count draws its
// picture anew, and the first run still puts its own back.
TEST_F(ViewPanel, ASavedPictureIsNotPutBackInAnotherRun) {
  drawPanelSystem(212, 155, 367, 281, &world, &stemOnly, 5);
  ASSERT_EQ(hookCalls.size(), 2u);
  hookCalls.clear();
  {
    ViewerSession next;
    viewerState().objectLabelHook = labelHook;
    drawPanelSystem(212, 155, 367, 281, &world, &stemOnly, 5);
    EXPECT_EQ(hookCalls.size(), 2u);
  }
  hookCalls.clear();
  drawPanelSystem(212, 155, 367, 281, &world, &stemOnly, 5);
  EXPECT_TRUE(hookCalls.empty());
}

// A pick in the list: the row becomes current, the plane properties take
// the plane and select the objects in it again (a new selection count), the
// view fits automatically; the view button follows the whole-system flag.
TEST_F(ViewPanel, PickingAPlaneRefreshesThePropertiesAndFitsTheView) {
  openViewPanel(&props);
  const int h = viewPanelHandle();
  view.autoFit = 0;
  const int32_t countBefore = selection.changeCount;
  props.flags &= ~ui::PLANE_WHOLE_SYSTEM;
  runScript("movewin " + std::to_string(h) + " set " + std::to_string(viewPanelListId) + " 1\n");
  EXPECT_EQ(list.current, 1);
  EXPECT_EQ(props.descriptor, &stemPlane);
  EXPECT_NE(selection.changeCount, countBefore);
  EXPECT_EQ(view.autoFit, 1);
  EXPECT_EQ(activity(viewPanelViewButton()), -1);
  runScript("screenshot " + zktest::screenshot_path("view_panel", "picked.png") + "\n");

  // Unknown and negative controls are ignored.
  EXPECT_EQ(viewPanelEvent(-4), 0);
  EXPECT_EQ(viewPanelEvent(77), 0);
}

// The view button opens the sheet "Ansicht"; its OK refreshes the panel
// through the view's picture hooks.
TEST_F(ViewPanel, TheViewButtonRunsTheRotationSheet) {
  openViewPanel(&props);
  std::string seen;
  zw::register_verb("title", [&seen](const zw::ScriptStep&, const std::string&) {
    seen = zw::sheet_title();
    return true;
  });
  hookCalls.clear();
  selection.changeCount = 9;  // so that the refresh draws the picture
  // The view button (36 x 22) at (376, 174).
  runScript("click 394 185\ntitle\nbutton 2\n");
  EXPECT_EQ(seen, "Ansicht");
  EXPECT_EQ(hookCalls.size(), 2u);
}

// The selection button: the object tree's sheet (placed in the sheet area
// (100, 50)-(500, 450): row r's middle at 85 + 18 r, the leaves' check boxes
// at x 144). A confirmed change binds the properties to the new shown
// group, which refreshes the panel: the picture is drawn with it. Cancel
// changes nothing.
TEST_F(ViewPanel, TheSelectionButtonEditsTheObjectSelection) {
  struct Leaves {
    geometry::GeoGroup root, bar1, bar2;
  } l;
  l.root.add(&l.bar1);
  l.root.add(&l.bar2);
  auto leaves = [](ui::ViewTree*, geometry::Geometric* group, void* data, int previous,
                   ui::TreeItemRequest* request) -> int {
    auto* k = static_cast<Leaves*>(data);
    if (previous != -1) return previous > 0 ? 0 : -1;
    request->text = group == &k->root ? "Objekte" : group == &k->bar1 ? "Stab 1" : "Stab 2";
    request->flags = group == &k->root ? ui::TREE_ITEM_BRANCH : ui::TREE_ITEM_LEAF;
    return 1;
  };
  ui::ObjectSelection tree;
  ui::ObjectSelection::initWithNewTree(&tree, "Objekte", nullptr, &l.root, leaves, &l);
  viewerState().objectSelection = &tree;
  props.update(&tree, &list);
  Set_Prop_Sheet_Screen_Base(100, 50, 500, 450);
  openViewPanel(&props);
  hookCalls.clear();
  // The selection button (36 x 22) at (376, 219).
  runScript("click 394 230\nclick 144 103\nkey Enter\n");
  ASSERT_EQ(tree.selectedObjects->count(), 1);
  ASSERT_EQ(hookCalls.size(), 2u);
  EXPECT_EQ(hookCalls[1].group, tree.selectedObjects);
  hookCalls.clear();
  runScript("click 394 230\nclick 144 121\nkey Esc\n");
  EXPECT_EQ(tree.selectedObjects->count(), 1);
  EXPECT_TRUE(hookCalls.empty());
  removeViewPanel();
  ui::ObjectSelection::destroy(&tree);
  viewerState().objectSelection = nullptr;
  editObjectSelectionCommand();  // without object selection: nothing
}

// The axis cross of the plan view (no rotation) stands as the main picture:
// y up (the green axis above the centre) under a scene whose viewport
// mirrors y and without view or scene, down under a scene that does not.
TEST_F(ViewPanel, TheAxisCrossStandsAsThePicture) {
  auto greenAboveCentre = [] {
    pxView(0, 0, 799, 599);
    pxFgc(BLACK_CI);
    pxRect(0, 0, 200, 200);
    drawPanelAxes(0, 0, 200, 200, geometry::Quaternion());
    int r, g, b;
    pxQCR(GREEN_CI, &r, &g, &b);
    const unsigned green = unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b);
    const std::vector<unsigned>& all = zw::frame_pixels();
    int above = 0, below = 0;
    for (int y = 1; y < 200; ++y)
      for (int x = 95; x <= 105; ++x)
        if (all[size_t(y) * 800 + size_t(x)] == green) (y < 100 ? above : below)++;
    return above > 10 && below == 0;
  };
  EXPECT_TRUE(greenAboveCentre());
  view.scene->viewport.setFlags(0);
  EXPECT_FALSE(greenAboveCentre());
  viewerState().currentView = nullptr;
  EXPECT_TRUE(greenAboveCentre());
}

TEST_F(ViewPanel, StatusTextOfThePlaneRows) {
  struct Case {
    int current;
    const char* text;
  };
  for (const Case c : {Case{0, "3D-System"}, Case{1, "Ebene: Wand"}, Case{2, "Knoten 7: Sohle"}, Case{7, ""}}) {
    list.current = c.current;
    EXPECT_EQ(planeStatusText(&list), c.text) << c.current;
  }
  EXPECT_EQ(planeStatusText(nullptr), "");
  std::string longName(300, 'a');
  rows[1].longName = longName.c_str();
  list.current = 1;
  EXPECT_EQ(planeStatusText(&list), "Ebene: " + std::string(200, 'a'));

  // Without a current row the status panel's plane field is cleared: the
  // panel's refresh leaves what clearing it by hand would leave. The
  // status panel's second field: (514, 56)-(714, 69).
  screenLayout.workRect = PixelRect(0, 0, 799, 599);
  buildStatusPanel();
  list.current = 2;
  openViewPanel(&props);
  refreshViewPanel(&props);
  const std::vector<unsigned> withText = zw::frame_pixels();
  showInfoField(2, nullptr);
  EXPECT_NE(zw::frame_pixels(), withText);
  list.current = 7;
  refreshViewPanel(&props);
  const std::vector<unsigned> cleared = zw::frame_pixels();
  showInfoField(2, nullptr);
  EXPECT_EQ(zw::frame_pixels(), cleared);
  closeStatusPanel();
}

// No plane properties or no list: no window, the open flag clear; a
// refresh without list closes an open window.
TEST_F(ViewPanel, NoPropertiesOrListNoWindow) {
  openViewPanel(nullptr);
  EXPECT_FALSE(isViewPanelOpen());
  EXPECT_EQ(viewPanelHandle(), -1);
  ui::PlaneProps bare("leer", 0);
  openViewPanel(&bare);
  EXPECT_FALSE(isViewPanelOpen());
  refreshViewPanel(&props);  // not open: nothing
  EXPECT_FALSE(isViewPanelOpen());
  openViewPanel(&props);
  ASSERT_TRUE(isViewPanelOpen());
  refreshViewPanel(&bare);
  EXPECT_FALSE(isViewPanelOpen());
  EXPECT_EQ(viewPanelHandle(), -1);
  // The plane command: the plane properties have no sheet; nothing opens.
  editPlanePropsCommand();
  EXPECT_FALSE(isViewPanelOpen());
}

}  // namespace
}  // namespace kestravo
