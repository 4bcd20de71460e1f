// Keeping the view current: the change check of ViewProps::refresh step by
// step, and the three binders, with the property objects of the viewer
// state recorded through the legend and panel hooks.
#include "kestravo/view/picture_refresh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/part.h"
#include "kestravo/feview/position.h"
#include "kestravo/feview/world.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/plane_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"
#include "support/headless_screen.h"
#include "view_settings.h"

namespace {

using kestravo::viewerState;
using ui::ViewSelectionList;
using ui::ViewSelectionListRow;
using view::ViewProps;

int scenesMade = 0;
view::ViewScene* nodeScene(geometry::GeoGroup* group, int32_t) {
  ++scenesMade;
  auto* scene = new view::ViewScene(0, 1e-6f);
  scene->setAspectMode(0);
  for (int32_t i = 0; i < group->count(); ++i) {
    auto* point = dynamic_cast<geometry::Point*>(group->at(i));
    if (!point) continue;
    const geometry::Vector3D p = point->position();
    view::SceneVertex* v = scene->addVertex(point, p, {p.x, p.y}, nullptr);
    scene->addPrimitive(point, v, v, v, nullptr, 0, nullptr, nullptr);
  }
  return scene;
}

// The calls of the hooks in order: the kind and the object's bindings at
// the moment of the call.
struct Call {
  std::string what;
  const void* props;
  const void* list;
  const void* group;
  friend bool operator==(const Call&, const Call&) = default;
};
std::vector<Call> calls;

void contourLegend(ui::ContourProps* p) { calls.push_back({"contours", p, p->list, p->group}); }
void deformationLegend(ui::DeformationProps* p) { calls.push_back({"deformation", p, p->list, p->group}); }
void vectorLegend(ui::VertexGridProps* p) { calls.push_back({"vectors", p, p->list, p->group}); }
void numberLegend(ui::VertexGridProps* p) { calls.push_back({"numbers", p, p->list, p->group}); }
void frameLegend(ui::FrameProps* p) { calls.push_back({"limit lines", p, p->list, nullptr}); }
void viewPanel(ui::PlaneProps* p) { calls.push_back({"panel", p, p->list, p->selection}); }

std::vector<std::string> kinds() {
  std::vector<std::string> out;
  for (const Call& c : calls) out.push_back(c.what);
  return out;
}

// A list of the none row and one row of the code (with a link record).
struct TwoRows {
  explicit TwoRows(int32_t code, void* link = nullptr) : chosen("K", "Komponente", code, 1, nullptr, link) {
    list.appendRow(&ui::noneSelectionRow);
    list.appendRow(&chosen);
  }
  ViewSelectionListRow chosen;
  ViewSelectionList list{"Liste", nullptr, 5, 0, 0};
};

class PictureRefresh : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("640x560");
    Set_Lineal_Viewport(20, 0, 0, 620, 540);
    settings.light.init({0, -1, 0}, 0.6f, 0.4f);
    group.add(new feview::ROFA2DNode(1, {0, 0, 0}, nullptr));
    group.add(new feview::ROFA2DNode(2, {2, 0, 0}, nullptr));
    other.add(new feview::ROFA2DNode(3, {0, 0, 4}, nullptr));
    scenesMade = 0;
    calls.clear();
    view::pictureHooks = {contourLegend, deformationLegend, vectorLegend, numberLegend, frameLegend, viewPanel,
                          nullptr, nullptr};
    viewerState() = kestravo::ViewerState{};
    viewerState().systemWorld = nullptr;
    view.setSystem(&group, nodeScene, 0);
    view.systemStamp = settings.system.changeCount;
    view.redraw = 0;
  }
  void TearDown() override {
    viewerState() = kestravo::ViewerState{};
    view::pictureHooks = {};
    group.deleteMembers();
    other.deleteMembers();
    zktest::close_headless_screen();
  }
  // Every object with its list, bound to nothing yet.
  void allObjects() {
    viewerState().contourProps = &contours;
    viewerState().deformationProps = &deformation;
    viewerState().limitLineProps = &limitLines;
    viewerState().vectorProps = &vectors;
    viewerState().numberProps = &numbers;
    viewerState().tableProps = &tables;
    viewerState().xyPlotProps = &plots;
    viewerState().planeProps = &planes;
    viewerState().componentLists[kestravo::DISPLAY_CONTOURS] = &contourRows.list;
    viewerState().componentLists[kestravo::DISPLAY_DEFORMATION] = &deformationRows.list;
    viewerState().componentLists[kestravo::DISPLAY_LIMIT_LINES] = &limitRows.list;
    viewerState().componentLists[kestravo::DISPLAY_VECTORS] = &vectorRows.list;
    viewerState().componentLists[kestravo::DISPLAY_NUMBERS] = &numberRows.list;
    viewerState().componentLists[kestravo::DISPLAY_TABLES] = &tableRows.list;
    viewerState().componentLists[kestravo::DISPLAY_LINE_GRAPHICS] = &plotRows.list;
    viewerState().componentLists[kestravo::DISPLAY_PLANES] = &planeRows.list;
  }
  // The current row of a list chosen (1) or cleared (0) and the object
  // stamped, as a legend pick does.
  template <class Props>
  static void choose(Props& props, ViewSelectionList& list, int32_t row) {
    props.update(&list);
    list.select(row);
    props.stamp();
  }

  zktest::ViewSettings settings{0};
  ViewProps view{&settings.system, &settings.printer, 0x20008, 0};
  feview::FEViewPart group{1, "System"};
  feview::FEViewPart other{2, "Auswahl"};
  const int16_t colours[2] = {1, 2};
  ui::ContourProps contours{"", &settings.palette, 0, 0x0C, 7};
  ui::DeformationProps deformation{"", 0, 1};
  ui::FrameProps limitLines{"", 0, 1};
  ui::VertexGridProps vectors{"", 0, 0, 1};
  ui::VertexGridProps numbers{"", 0x40B0, 4, 3};
  ui::TableProps tables{"", 1, 0, 0};
  ui::XYPlotProps plots{"", 0, 0};
  ui::PlaneProps planes{"", 0};
  TwoRows contourRows{205}, deformationRows{65736}, limitRows{300}, vectorRows{601}, numberRows{205},
      tableRows{205}, plotRows{205}, planeRows{1};
};

// ---- refresh ----

TEST_F(PictureRefresh, WithoutObjectsOnlyTheSystemStampCounts) {
  view.refresh();
  EXPECT_EQ(view.redraw, 0);
  EXPECT_EQ(scenesMade, 1);
  settings.system.stamp();
  view.refresh();
  EXPECT_EQ(view.redraw, 1);
  EXPECT_EQ(view.systemStamp, settings.system.changeCount);
  EXPECT_TRUE(calls.empty());
}

TEST_F(PictureRefresh, ANewResultSetClearsBothSourcesInViewAndScene) {
  viewerState().contourProps = &contours;
  viewerState().deformationProps = &deformation;
  choose(contours, contourRows.list, 1);
  choose(deformation, deformationRows.list, 1);
  view.refresh();
  ASSERT_NE(view.contourSource, nullptr);
  ASSERT_NE(view.deformationSource, nullptr);
  EXPECT_EQ(view.contourSource->component, 205);
  EXPECT_EQ(view.deformationSource->component, 65736);
  EXPECT_EQ(view.scene->contourSource, view.contourSource);
  EXPECT_EQ(view.scene->deformationSource, view.deformationSource);
  EXPECT_EQ(view.flags & (view::viewContours | view::viewDeformed), view::viewContours | view::viewDeformed);
  EXPECT_TRUE(view.scene->transform.flags & view::SceneTransform::useDisplacement);

  feview::FEViewLayer results;
  viewerState().currentResultSet = &results;
  view.redraw = 0;
  view.flags &= ~view::viewShadingStale;
  view.refresh();
  EXPECT_EQ(view.lastResultSet, &results);
  EXPECT_EQ(view.contourSource, nullptr);
  EXPECT_EQ(view.deformationSource, nullptr);
  EXPECT_EQ(view.scene->contourSource, nullptr);
  EXPECT_EQ(view.scene->deformationSource, nullptr);
  EXPECT_EQ(view.flags & (view::viewContours | view::viewDeformed), 0u);
  EXPECT_TRUE(view.flags & view::viewShadingStale);
  EXPECT_EQ(view.redraw, 1);
  // the transformation was handed over again, without the displacements
  EXPECT_FALSE(view.scene->transform.flags & view::SceneTransform::useDisplacement);
  // the same set again changes nothing
  view.redraw = 0;
  view.refresh();
  EXPECT_EQ(view.redraw, 0);
  viewerState().currentResultSet = nullptr;
}

// A new selection: a new scene of the checked objects (the root without
// them), both sources dropped, every user cut emptied, and the display
// objects bound to the shown group, each followed by its legend.
TEST_F(PictureRefresh, ANewSelectionRebuildsTheSceneAndBindsTheShownGroup) {
  viewerState().contourProps = &contours;
  viewerState().deformationProps = &deformation;
  choose(contours, contourRows.list, 1);
  choose(deformation, deformationRows.list, 1);
  view.refresh();
  ASSERT_NE(view.contourSource, nullptr);
  ASSERT_NE(view.deformationSource, nullptr);
  // the objects are gone: nothing chooses the components again
  viewerState().contourProps = nullptr;
  viewerState().deformationProps = nullptr;

  feview::FEViewWorld cuts(1, "Schnitte");
  auto* cut = new feview::FEViewLineCut(1, "S1", {0, 0, 0}, {1, 0, 0}, nullptr);
  cut->add(new feview::ROFA2DNode(9, {0, 0, 0}, nullptr));
  cuts.add(cut);
  viewerState().userWorld = &cuts;
  ui::ObjectSelection selection;
  selection.root = &group;
  selection.changeCount = 7;
  viewerState().objectSelection = &selection;
  view.redraw = 0;
  view.refresh();
  EXPECT_EQ(view.selectionStamp, 7);
  EXPECT_EQ(view.viewGroup, &group);
  EXPECT_EQ(scenesMade, 2);
  EXPECT_EQ(view.contourSource, nullptr);
  EXPECT_EQ(view.deformationSource, nullptr);
  EXPECT_EQ(view.scene->contourSource, nullptr);
  EXPECT_EQ(view.scene->deformationSource, nullptr);
  EXPECT_EQ(view.flags & (view::viewContours | view::viewDeformed), 0u);
  EXPECT_FALSE(view.scene->transform.flags & view::SceneTransform::useDisplacement);
  EXPECT_EQ(cut->count(), 0);
  EXPECT_EQ(view.redraw, 1);
  EXPECT_TRUE(calls.empty());

  // the checked objects win over the root; every object is bound to them
  // and its legend refreshed in the binder's order; the contour list still
  // chooses its row, so the new scene shows it again
  allObjects();
  contours.update(&contourRows.list);
  contourRows.list.select(1);
  selection.selectedObjects = &other;
  view.refresh();
  EXPECT_EQ(scenesMade, 2);  // the same count: nothing new
  selection.changeCount = 8;
  view.refresh();
  EXPECT_EQ(view.viewGroup, &other);
  EXPECT_EQ(scenesMade, 3);
  EXPECT_EQ(kinds(), (std::vector<std::string>{"contours", "deformation", "vectors", "numbers", "limit lines",
                                               "panel"}));
  EXPECT_EQ(calls[0], (Call{"contours", &contours, &contourRows.list, &other}));
  EXPECT_EQ(calls[3], (Call{"numbers", &numbers, nullptr, &other}));
  EXPECT_EQ(calls[5], (Call{"panel", &planes, nullptr, &selection}));
  ASSERT_NE(view.contourSource, nullptr);
  EXPECT_EQ(view.scene->contourSource, view.contourSource);
  // a selection without groups only takes the count
  ui::ObjectSelection empty;
  empty.changeCount = 9;
  viewerState().objectSelection = &empty;
  view.refresh();
  EXPECT_EQ(view.selectionStamp, 9);
  EXPECT_EQ(view.viewGroup, &other);
  EXPECT_EQ(scenesMade, 3);
}

TEST_F(PictureRefresh, AContourRowChosenAndCleared) {
  viewerState().contourProps = &contours;
  // without a list the stamp is taken and nothing else happens
  contours.stamp();
  view.refresh();
  EXPECT_EQ(view.contourStamp, contours.changeCount);
  EXPECT_EQ(view.redraw, 0);

  view.flags |= view::viewShadingStale;
  choose(contours, contourRows.list, 1);
  view.refresh();
  ASSERT_NE(view.contourSource, nullptr);
  EXPECT_EQ(view.contourSource->component, 205);
  EXPECT_EQ(view.scene->contourSource, view.contourSource);
  EXPECT_TRUE(view.flags & view::viewContours);
  EXPECT_FALSE(view.flags & view::viewShadingStale);
  EXPECT_EQ(view.redraw, 1);
  EXPECT_EQ(view.contourStamp, contours.changeCount);

  view.redraw = 0;
  choose(contours, contourRows.list, 0);
  view.refresh();
  EXPECT_EQ(view.contourSource, nullptr);
  EXPECT_EQ(view.scene->contourSource, nullptr);
  EXPECT_FALSE(view.flags & view::viewContours);
  EXPECT_TRUE(view.flags & view::viewShadingStale);
  EXPECT_EQ(view.redraw, 1);
  // cleared again: no source to drop, no redraw
  view.redraw = 0;
  contours.stamp();
  view.refresh();
  EXPECT_EQ(view.redraw, 0);
}

TEST_F(PictureRefresh, LimitLinesOnAndOff) {
  viewerState().limitLineProps = &limitLines;
  choose(limitLines, limitRows.list, 1);
  view.refresh();
  EXPECT_TRUE(view.flags & view::viewLimitLines);
  EXPECT_EQ(view.frameStamp, limitLines.changeCount);
  EXPECT_EQ(view.redraw, 1);
  view.redraw = 0;
  view.refresh();
  EXPECT_EQ(view.redraw, 0);
  choose(limitLines, limitRows.list, 0);
  view.refresh();
  EXPECT_FALSE(view.flags & view::viewLimitLines);
  EXPECT_EQ(view.redraw, 1);
}

TEST_F(PictureRefresh, ADeformationRowChosenAndClearedWithTheTransformation) {
  viewerState().deformationProps = &deformation;
  view.flags &= ~view::viewShadingStale;
  choose(deformation, deformationRows.list, 1);
  view.refresh();
  ASSERT_NE(view.deformationSource, nullptr);
  EXPECT_EQ(view.deformationSource->component, 65736);
  EXPECT_EQ(view.scene->deformationSource, view.deformationSource);
  EXPECT_TRUE(view.flags & view::viewDeformed);
  EXPECT_TRUE(view.flags & view::viewShadingStale);
  EXPECT_EQ(view.redraw, 1);
  EXPECT_TRUE(view.scene->transform.flags & view::SceneTransform::useDisplacement);

  view.redraw = 0;
  choose(deformation, deformationRows.list, 0);
  view.refresh();
  EXPECT_EQ(view.deformationSource, nullptr);
  EXPECT_EQ(view.scene->deformationSource, nullptr);
  EXPECT_FALSE(view.flags & view::viewDeformed);
  EXPECT_EQ(view.redraw, 1);
  EXPECT_FALSE(view.scene->transform.flags & view::SceneTransform::useDisplacement);
}

// A number row whose link record names other number properties through
// its owner slot: those take over the viewer state's slot, are bound to
// the shown group and the list, and their legend is refreshed.
TEST_F(PictureRefresh, TheNumberPropertiesAreReplacedThroughALinkRow) {
  ui::VertexGridProps extremes{"", 0x40B0, 4, 3};
  ui::VertexGridProps* slot = &extremes;
  ui::NumbersLink link;
  link.owner = &slot;
  link.code = 205;
  TwoRows rows{205, &link};
  viewerState().numberProps = &numbers;
  viewerState().systemWorld = nullptr;
  ui::ObjectSelection selection;
  selection.root = &group;
  selection.changeCount = view.selectionStamp;  // no new selection
  viewerState().objectSelection = &selection;
  choose(numbers, rows.list, 1);
  view.refresh();
  EXPECT_EQ(viewerState().numberProps, &extremes);
  EXPECT_EQ(extremes.list, &rows.list);
  EXPECT_EQ(extremes.group, &group);
  EXPECT_EQ(view.numberStamp, extremes.changeCount);
  EXPECT_EQ(view.redraw, 1);
  EXPECT_EQ(calls, (std::vector<Call>{{"numbers", &extremes, &rows.list, &group}}));

  // now the row names the object in place: only its own changes count
  view.redraw = 0;
  view.refresh();
  EXPECT_EQ(view.redraw, 0);
  extremes.stamp();
  view.refresh();
  EXPECT_EQ(view.redraw, 1);
  EXPECT_EQ(view.numberStamp, extremes.changeCount);
  // an empty slot replaces nothing
  slot = nullptr;
  view.refresh();
  EXPECT_EQ(viewerState().numberProps, &extremes);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PictureRefresh, TheOrientationIndicatorFollowsTheSystemDisplayFlag) {
  settings.system.options |= 0x40000000;
  view.refresh();
  EXPECT_TRUE(view.flags & view::viewAxisTriad);
  settings.system.options &= ~0x40000000u;
  view.refresh();
  EXPECT_FALSE(view.flags & view::viewAxisTriad);
}

// ---- binders ----

TEST_F(PictureRefresh, BindingToTheResultSetUpdatesAndRefreshesInOrder) {
  allObjects();
  view::bindPropsToResultSet();
  EXPECT_EQ(kinds(), (std::vector<std::string>{"contours", "deformation", "limit lines", "vectors", "numbers",
                                               "panel"}));
  // each legend sees its own object bound, the next ones not yet
  EXPECT_EQ(calls[0], (Call{"contours", &contours, &contourRows.list, nullptr}));
  EXPECT_EQ(calls[3], (Call{"vectors", &vectors, &vectorRows.list, nullptr}));
  EXPECT_EQ(calls[4], (Call{"numbers", &numbers, &numberRows.list, nullptr}));
  EXPECT_EQ(tables.componentList, &tableRows.list);
  EXPECT_EQ(plots.components, &plotRows.list);
  EXPECT_EQ(planes.list, &planeRows.list);
  EXPECT_EQ(deformation.list, &deformationRows.list);
  EXPECT_EQ(limitLines.list, &limitRows.list);
}

TEST_F(PictureRefresh, BindingSkipsMissingObjectsAndLists) {
  // no objects: nothing at all
  view::bindPropsToResultSet();
  view::bindPropsToShownGroup();
  view::bindPropsToGroupAndLists();
  EXPECT_TRUE(calls.empty());
  // objects without lists: no update, the legends are still refreshed
  viewerState().contourProps = &contours;
  viewerState().numberProps = &numbers;
  viewerState().tableProps = &tables;
  view::bindPropsToResultSet();
  EXPECT_EQ(kinds(), (std::vector<std::string>{"contours", "numbers"}));
  EXPECT_EQ(contours.list, nullptr);
  EXPECT_EQ(tables.componentList, nullptr);
  // without a shown group the group binder only binds the planes
  calls.clear();
  viewerState().planeProps = &planes;
  ui::ObjectSelection selection;
  viewerState().objectSelection = &selection;
  view::bindPropsToShownGroup();
  EXPECT_EQ(calls, (std::vector<Call>{{"panel", &planes, nullptr, &selection}}));
  // and without the hooks nothing is called
  calls.clear();
  view::pictureHooks = {};
  allObjects();
  view::bindPropsToResultSet();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(contours.list, &contourRows.list);
}

TEST_F(PictureRefresh, BindingToTheShownGroupAndListsTogether) {
  allObjects();
  ui::ObjectSelection selection;
  selection.root = &group;
  viewerState().objectSelection = &selection;
  ui::ObjectSelection tableSelection, lineSelection;
  tableSelection.root = &other;
  lineSelection.root = &other;
  viewerState().tableSelection = &tableSelection;
  viewerState().lineSelection = &lineSelection;
  view::bindPropsToGroupAndLists();
  EXPECT_EQ(kinds(), (std::vector<std::string>{"contours", "deformation", "limit lines", "vectors", "numbers",
                                               "panel"}));
  EXPECT_EQ(calls[0], (Call{"contours", &contours, &contourRows.list, &group}));
  EXPECT_EQ(calls[5], (Call{"panel", &planes, &planeRows.list, &selection}));
  EXPECT_EQ(tables.componentList, &tableRows.list);
  EXPECT_EQ(tables.systemGroup, &other);
  EXPECT_EQ(plots.group, &other);
  EXPECT_EQ(plots.components, &plotRows.list);
  // without the screens' groups the tables and plots take their lists only
  viewerState().tableSelection = viewerState().lineSelection = nullptr;
  ui::XYPlotProps fresh{"", 0, 0};
  viewerState().xyPlotProps = &fresh;
  view::bindPropsToGroupAndLists();
  EXPECT_EQ(fresh.group, nullptr);
  EXPECT_EQ(fresh.components, &plotRows.list);
}

TEST_F(PictureRefresh, SetRowCode) {
  ViewSelectionListRow row("K", "Komponente", 5, 1, nullptr, nullptr);
  view::setRowCode(&row, 7);
  EXPECT_EQ(row.code, 7);
  view::setRowCode(nullptr, 7);
}

}  // namespace
