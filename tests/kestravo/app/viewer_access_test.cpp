// The accessors of the viewer state: the shown, table and line groups, the
// desktop archive and the print-file error box.
#include "kestravo/app/viewer_access.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/viewport_map.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/view_settings.h"
#include "platform/desktop/keyfile.h"
#include "platform/runtime/crt.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

// Checks how the accessors get their answers from the global viewer state. The group tests put
// pointers to their own local objects into viewerState() and compare what comes back, while the
// selection test follows a group through the tree hook to the current view. State, archive and
// environment outlive a single test, so the teardown resets them and the next test starts afresh.
class ViewerAccess : public ::testing::Test {
 protected:
  void TearDown() override {
    viewerState() = ViewerState();
    closeDesktopArchiveForTest();
    ::unsetenv("DRAM");
    ::unsetenv("QMU_CUROB_PROGRAMNAME");
  }
};

TEST_F(ViewerAccess, GroupsComeFromTheSelectionsElseTheSystemWorld) {
  feview::FEViewWorld system(0, "System");
  viewerState().systemWorld = &system;
  // Without object selection and trees.
  EXPECT_EQ(shownGroup(), &system);
  EXPECT_EQ(tableGroup(), nullptr);
  EXPECT_EQ(plotGroup(), nullptr);

  geometry::GeoGroup root, checked;
  // One object serves as both object and table selection, so each later change to it shows in
  // shownGroup() and tableGroup() at once.
  ui::ObjectSelection objects{nullptr, &root, nullptr, 0, 0};
  ui::ObjectSelection lines{nullptr, &root, &checked, 0, 0};
  viewerState().objectSelection = viewerState().tableSelection = &objects;
  viewerState().lineSelection = &lines;
  EXPECT_EQ(shownGroup(), &root) << "no checked group yet: the root";
  EXPECT_EQ(tableGroup(), &root);
  EXPECT_EQ(plotGroup(), &checked);
  objects.selectedObjects = &checked;
  EXPECT_EQ(shownGroup(), &checked);
  // With neither root nor checked group the two accessors part: shownGroup() falls back to the
  // system world, tableGroup() has no fallback and gives null.
  objects.root = nullptr;
  objects.selectedObjects = nullptr;
  EXPECT_EQ(shownGroup(), &system);
  EXPECT_EQ(tableGroup(), nullptr);

  EXPECT_EQ(appSelectionList(&root, 0, 0), nullptr) << "no hook";
}

TEST_F(ViewerAccess, ProjectionTransformsThenMapsXAndY) {
  const geometry::Transform3D shift = geometry::Transform3D::identity.plusTranslation({1, 2, 5});
  geometry::ViewportMap map;
  map.init(0);
  // Two world units span 200 pixels, so one unit is 100 pixels: (1.5, 0.5) lands near (150, 50),
  // with one pixel left for rounding.
  map.setWindow({0, 0}, {2, 2});
  map.setPixelRect({0, 0}, {200, 200});
  // (0.5, -1.5, 7) moves to (1.5, 0.5, 12); x and y go through the map, z
  // plays no part.
  const geometry::PixelPoint p = projectToScreen({&shift, &map}, {0.5f, -1.5f, 7});
  EXPECT_EQ(p, map.worldToPixel({1.5f, 0.5f}));
  EXPECT_NEAR(p.x, 150, 1);
  EXPECT_NEAR(p.y, 50, 1);
}

TEST_F(ViewerAccess, DesktopArchiveOpensOnceDramIsKnown) {
  const std::string dram = rt::make_temp_file(rt::run_temp_dir(), "dram");
  // The temporary file only supplies a unique name; it must go before mkdir can create a directory
  // under that name.
  std::remove(dram.c_str());
  ASSERT_EQ(::mkdir(dram.c_str(), 0700), 0);
  ::setenv("QMU_CUROB_PROGRAMNAME", "KESTRAVO", 1);
  ::unsetenv("DRAM");
  EXPECT_LT(openDesktopArchive(), 0);
  // A failed opening must not be remembered as final, or the call after DRAM is set could not
  // succeed.
  EXPECT_LT(openDesktopArchive(), 0) << "asked again, still none";
  ::setenv("DRAM", dram.c_str(), 1);
  const int archive = openDesktopArchive();
  ASSERT_GE(archive, 0);
  EXPECT_EQ(openDesktopArchive(), archive) << "kept";
  EXPECT_TRUE(QMUKeyFileExist((dram + "/KESTRAVO").c_str()));
}

TEST_F(ViewerAccess, PrintFileErrorShowsItsTwoLines) {
  zktest::open_headless_screen("860x635");
  const std::string png = zktest::screenshot_path("kestravo_app", "print_file_error.png");
  // The picture comes before the answer because the box is gone once it is answered.
  zktest::load_script("screenshot " + png + "\nanswer ok \"der Druckdatei aufgetreten.\"\n");
  zw::clear_trace();
  reportPrintFileError();
  int answers = 0;
  // rfind with position 0 matches only at the start of the line, so each trace line adds 1 or 0.
  for (const std::string& line : zw::trace_lines()) answers += line.rfind("answer ", 0) == 0;
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(zw::message_text(), "Es ist ein Fehler beim Erstellen\nder Druckdatei aufgetreten.");
  EXPECT_GT(zktest::dark_pixels(png), 50u);
  zktest::close_headless_screen();
}

}  // namespace
}  // namespace kestravo

namespace kestravo {
namespace {

// The object-tree hook of the tests: the selection's tree rebuilt for the
// group, as the application's hook does.
ui::ObjectSelection treeSelection;
geometry::GeoGroup* treeGroup = nullptr;
void rebuildTree(geometry::GeoGroup* group) {
  treeGroup = group;
  treeSelection.root = group;
  // The view's selectionStamp is compared with this count after the last selection.
  ++treeSelection.changeCount;
}

view::ViewScene* emptyScene(geometry::GeoGroup*, int32_t) { return new view::ViewScene(0, 1e-6f); }

TEST_F(ViewerAccess, SelectingAnObjectGroupRebuildsTheTreesAndRefreshesTheView) {
  zktest::open_headless_screen();
  feview::FEViewWorld system(0, "System"), beams(2, "Riegel");
  zktest::ViewSettings settings{0};
  view::ViewProps view(&settings.system, &settings.printer, 0x20008, 0);
  view.setSystem(&system, emptyScene, 0);
  treeSelection = ui::ObjectSelection{};
  treeGroup = nullptr;
  viewerState().objectSelection = &treeSelection;
  // without the hook nothing happens
  selectObjectGroup(&beams);
  EXPECT_EQ(treeGroup, nullptr);
  // with it the trees are rebuilt; the view follows only when it exists
  viewerState().objectTreeHook = rebuildTree;
  selectObjectGroup(&beams);
  EXPECT_EQ(treeGroup, &beams);
  // currentView is still null here, so the rebuilt tree leaves this view's group alone.
  EXPECT_EQ(view.viewGroup, &system);
  viewerState().currentView = &view;
  selectObjectGroup(&system);
  EXPECT_EQ(view.viewGroup, &system);
  selectObjectGroup(&beams);
  EXPECT_EQ(view.viewGroup, &beams);
  EXPECT_EQ(view.selectionStamp, treeSelection.changeCount);
  // Drops the pointers to the local view and the hook while the view still exists; the teardown
  // runs only after the locals are destroyed.
  viewerState() = ViewerState();
  zktest::close_headless_screen();
}

}  // namespace
}  // namespace kestravo
