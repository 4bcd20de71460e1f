// The graphic view's commands over a headless view: zooming and clipping with
// the clip window following, the menus, the display-kind choosers with their
// legends, the object commands, the memory information and the presets.
#include "kestravo/app/view_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "graphic_view.h"
#include "kestravo/app/action_dialogs.h"
#include "kestravo/app/clip_window.h"
#include "kestravo/app/legend_windows.h"
#include "kestravo/app/view_panel.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/core/datapath.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/desktop_archive_place.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/plane_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/tree_views.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/ui/view_menu.h"
#include "kestravo/view/display_settings.h"
#include "platform/runtime/crt.h"
#include "platform/window/message.h"
#include "platform/window/sheet_internal.h"
#include "support/golden.h"

namespace kestravo {
namespace {

// ---- zoom and clip ----

using ViewCommands = apptest::GraphicView;

// Chooses the zoom menu's row in a context menu opened at (x, y); the
// mouse then moves away to (700, 50), as it does to reach the row.
void fromContextMenu(int x, int y, const char* row) {
  msStCu(x, y);
  zw::push_event({zw::EventType::MouseMove, 700, 50});
  zktest::load_script(std::string("menu \"") + row + "\"\n");
  runContextMenu([] { ui::showContextMenu(&zoomMenu); });
}

// The context menu opened at pixel (250, 250), the world point
// 249.5 / 9.99: "größer" centres there and halves the window (50 wide); a
// second time from the same point halves it again: 25, a quarter, still
// around that point. The row's place plays no part.
TEST_F(ViewCommands, ZoomingInTwiceAroundOnePointShowsAQuarter) {
  kestravo::screenLayout.pictureRect = kestravo::PixelRect(0, 0, 859, 634);
  const double point = 249.5 / 9.99;
  fromContextMenu(250, 250, "größer");
  view::ViewWindow w = view.window();
  EXPECT_NEAR(w.x1 - w.x0, 50, 1e-3);
  EXPECT_NEAR((w.x0 + w.x1) / 2, point, 1e-3);
  EXPECT_NEAR((w.y0 + w.y1) / 2, point, 1e-3);
  view.scene->updateProjection();
  // The point now lies at the middle of the pixel rectangle (500, 500).
  fromContextMenu(500, 500, "größer");
  w = view.window();
  EXPECT_NEAR(w.x1 - w.x0, 25, 1e-3);
  EXPECT_NEAR(w.y1 - w.y0, 25, 1e-3);
  EXPECT_NEAR((w.x0 + w.x1) / 2, point, 0.01);
  EXPECT_NEAR((w.y0 + w.y1) / 2, point, 0.01);
  EXPECT_EQ(view.autoFit, 0);
}

// From the menu bar there is no point: "größer" and "kleiner" keep the
// window's centre (50, 50); "zentrieren" waits for the click in the picture
// (at (100, 600): the world point (99.5, 599.5) / 9.99) and a press outside
// the picture leaves the window as it is.
TEST_F(ViewCommands, TheMenuBarZoomsAboutTheCentreAndCentresOnTheNextClick) {
  kestravo::screenLayout.pictureRect = kestravo::PixelRect(0, 0, 859, 634);
  zw::push_event({zw::EventType::MouseMove, 700, 50});
  zoomInCommand();
  EXPECT_EQ(view.window(), (view::ViewWindow{25, 25, 75, 75}));
  zoomOutCommand();
  EXPECT_EQ(view.window(), (view::ViewWindow{0, 0, 100, 100}));
  zktest::load_script("move 300 300\nclick 100 600\n");
  centreCommand();
  const view::ViewWindow w = view.window();
  EXPECT_NEAR(w.x1 - w.x0, 100, 1e-3);
  EXPECT_NEAR((w.x0 + w.x1) / 2, 99.5 / 9.99, 1e-3);
  EXPECT_NEAR((w.y0 + w.y1) / 2, 599.5 / 9.99, 1e-3);
  zw::clear_events();
  kestravo::screenLayout.pictureRect = kestravo::PixelRect(0, 0, 500, 500);
  zktest::load_script("click 600 600\n");
  centreCommand();
  EXPECT_EQ(view.window(), w);
  zw::clear_events();
}

// "kleiner" doubles around the point of the context menu, "zentrieren"
// keeps the size; "manuell" takes the dragged rectangle; "anpassen" fits
// once and "automatisch" fits automatically. The open clip window follows
// each change of the automatic fit and only those.
TEST_F(ViewCommands, ZoomOutCentreRubberFitAndAutoFitRefreshTheClipWindow) {
  kestravo::screenLayout.pictureRect = kestravo::PixelRect(0, 0, 859, 634);
  openClipWindow();
  Show_Move_Win(clipWindowHandle());
  view.autoFit = 1;
  refreshClipWindow();
  ASSERT_EQ(clipWindowShownState(), 1);

  fromContextMenu(600, 400, "kleiner");
  view::ViewWindow w = view.window();
  EXPECT_NEAR(w.x1 - w.x0, 200, 1e-3);
  EXPECT_NEAR((w.x0 + w.x1) / 2, 599.5 / 9.99, 1e-3);
  EXPECT_NEAR((w.y0 + w.y1) / 2, 399.5 / 9.99, 1e-3);
  EXPECT_EQ(clipWindowShownState(), 0);

  unitWindow();
  fromContextMenu(100, 600, "zentrieren");
  w = view.window();
  EXPECT_NEAR(w.x1 - w.x0, 100, 1e-3);
  EXPECT_NEAR((w.x0 + w.x1) / 2, 99.5 / 9.99, 1e-3);
  EXPECT_NEAR((w.y0 + w.y1) / 2, 599.5 / 9.99, 1e-3);
  zw::clear_events();

  unitWindow();
  zktest::load_script("press 100 100\nmove 200 200\nrelease 300 300\n");
  manualClipCommand();
  w = view.window();
  EXPECT_NEAR(w.x0, 99.5 / 9.99, 1e-3);
  EXPECT_NEAR(w.x1, 299.5 / 9.99, 1e-3);
  EXPECT_EQ(view.zoomCount, 1);

  autoFitCommand();
  EXPECT_EQ(view.autoFit, 1);
  EXPECT_EQ(view.zoomCount, 0);
  EXPECT_EQ(clipWindowShownState(), 1);
  const view::ViewWindow fitted = view.window();
  // The nodes' box (10, 10)-(80, 80) lies inside the fitted window.
  EXPECT_LE(fitted.x0, 10);
  EXPECT_GE(fitted.x1, 80);

  view.zoomToWindow(0, 0, 1, 1);
  fitOnceCommand();
  EXPECT_EQ(view.autoFit, 0);
  EXPECT_EQ(view.window(), fitted);
  EXPECT_EQ(clipWindowShownState(), 0);
  closeClipWindow();
}

// Without a view no command takes the click or drags anything.
TEST_F(ViewCommands, WithoutAViewTheZoomCommandsDoNothing) {
  viewerState().currentView = nullptr;
  zw::push_event({zw::EventType::MouseMove, 250, 250});
  for (void (*command)() : {zoomInCommand, zoomOutCommand, centreCommand, fitOnceCommand, autoFitCommand}) command();
  EXPECT_EQ(zw::pending_events(), 1u);
  zktest::load_script("press 100 100\nrelease 300 300\n");
  manualClipCommand();
  EXPECT_NE(zw::peek_step(), nullptr);
  zw::clear_script();
  zw::clear_events();
  EXPECT_EQ(view.window(), (view::ViewWindow{0, 0, 100, 100}));
}

// ---- menus ----

std::vector<std::string> rowTexts(const ui::ViewMenu& menu) {
  std::vector<std::string> texts;
  for (int32_t i = 0; i < menu.count; ++i) texts.push_back((*menu.rows.at(i))->text);
  return texts;
}

TEST(ViewMenus, RowsCallTheirCommandsAndTheSwitchFlagFollows) {
  EXPECT_EQ(rowTexts(zoomMenu),
            (std::vector<std::string>{"größer", "kleiner", "zentrieren", "manuell", "anpassen", "automatisch"}));
  EXPECT_EQ(rowTexts(switchMenu), (std::vector<std::string>{"an", "aus", "umschalten"}));
  const MENUE_FCT zoomCommands[] = {zoomInCommand,     zoomOutCommand, centreCommand,
                                    manualClipCommand, fitOnceCommand, autoFitCommand};
  for (int32_t i = 0; i < zoomMenu.count; ++i) {
    const ui::ViewMenuRow* row = *zoomMenu.rows.at(i);
    EXPECT_EQ(row->callback, zoomCommands[i]) << i;
    EXPECT_EQ(row->id, -1);
    EXPECT_EQ(row->active, 1);
    EXPECT_EQ(row->ownSubMenu, nullptr);
  }
  auto run = [](int row) { (*switchMenu.rows.at(row))->callback(); };
  switchOffCommand();
  run(0);
  EXPECT_EQ(switchState(), 1);
  run(2);
  EXPECT_EQ(switchState(), 0);
  run(2);
  EXPECT_EQ(switchState(), 1);
  run(1);
  EXPECT_EQ(switchState(), 0);
  EXPECT_EQ(toggleSwitchCommand(), 1);
  switchOffCommand();
}

// ---- display kinds ----

// What the pop-up showed when the script reached a "probe" step.
std::vector<std::vector<std::string>> shownLists;
bool probe(const zw::ScriptStep&, const std::string&) {
  std::vector<std::string> entries;
  const zw::Sheet* s = zw::current_sheet();
  if (s && !s->controls.empty())
    for (const auto& item : s->controls[0]->items) entries.push_back(item.text);
  shownLists.push_back(entries);
  return true;
}

std::vector<int> sheetRect;
bool probeRect(const zw::ScriptStep&, const std::string&) {
  const zw::Sheet* s = zw::current_sheet();
  sheetRect = {s->x0, s->y0, s->x1, s->y1};
  return true;
}

class DisplayKinds : public apptest::GraphicView {
 protected:
  void SetUp() override {
    apptest::GraphicView::SetUp();
    zw::register_verb("probe", probe);
    shownLists.clear();
    for (int i = 0; i < 3; ++i) list.addRow(&rows[i], names[i], titles[i], i, 1, nullptr, nullptr);
    deformation.list = &list;
    deformation.group = &group;
    viewerState().deformationProps = &deformation;
    viewerState().componentLists[DISPLAY_DEFORMATION] = &list;
  }
  void TearDown() override {
    closeDeformationLegend();
    viewerState().deformationProps = nullptr;
    for (auto& l : viewerState().componentLists) l = nullptr;
    zw::reset_sheets();
    apptest::GraphicView::TearDown();
  }

  const char* names[3] = {"ux", "uz", "phi"};
  const char* titles[3] = {"Verschiebung x", "Verschiebung z", "Verdrehung"};
  ui::ViewSelectionListRow rows[3];
  ui::ViewSelectionList list{"Deformationen", nullptr, 20, 100, 50};
  ui::DeformationProps deformation{"Verformung", 0, 1};
};

// Closed legend: the same row chosen again opens it. Open: the same row
// changes nothing (the properties keep their stamp), another row refreshes
// it. Cancelled: nothing. The pop-up shows short and long names.
TEST_F(DisplayKinds, TheLegendOpensOrFollowsAChangedRow) {
  list.current = 1;
  zktest::load_script("move 300 200\nprobe\nset #1 1\n");
  chooseDeformationCommand();
  EXPECT_TRUE(isDeformationLegendOpen());
  ASSERT_EQ(shownLists.size(), 1u);
  ASSERT_EQ(shownLists[0].size(), 3u);
  EXPECT_EQ(shownLists[0][0], "ux  \x10 Verschiebung x");

  int32_t stamp = deformation.changeCount;
  zktest::load_script("move 300 200\nset #1 1\n");
  chooseDeformationCommand();
  EXPECT_EQ(deformation.changeCount, stamp);
  EXPECT_EQ(list.current, 1);

  zktest::load_script("move 300 200\nset #1 2\n");
  chooseDeformationCommand();
  EXPECT_EQ(list.current, 2);
  EXPECT_NE(deformation.changeCount, stamp);

  stamp = deformation.changeCount;
  zktest::load_script("move 300 200\nkey Esc\n");
  chooseDeformationCommand();
  EXPECT_EQ(list.current, 2);
  EXPECT_EQ(deformation.changeCount, stamp);

  closeDeformationLegend();
  zktest::load_script("move 300 200\nkey Esc\n");
  chooseDeformationCommand();
  EXPECT_FALSE(isDeformationLegendOpen());
}

// No component list, or no view: no sheet, no legend.
TEST_F(DisplayKinds, WithoutListOrViewNothingIsOffered) {
  viewerState().componentLists[DISPLAY_DEFORMATION] = nullptr;
  zktest::load_script("move 300 200\nset #1 1\n");
  chooseDeformationCommand();
  viewerState().componentLists[DISPLAY_DEFORMATION] = &list;
  viewerState().currentView = nullptr;
  chooseDeformationCommand();
  EXPECT_NE(zw::peek_step(), nullptr);
  zw::clear_script();
  EXPECT_FALSE(isDeformationLegendOpen());
}

// Each chooser offers its kind's list and opens its kind's legend.
TEST_F(DisplayKinds, EachChooserUsesItsOwnListAndLegend) {
  const int16_t colours[2] = {1, 2};
  const ui::PaletteProps palette{2, colours, 0};
  ui::ContourProps contours(&palette);
  ui::VertexGridProps numbers("Zahlen", ui::VGRID_NUMBERS, 0, 1), vectors("Vektoren", 0, 0, 1);
  ui::FrameProps limitLines("Grenzlinien", 0, 1);
  contours.list = numbers.list = vectors.list = limitLines.list = &list;
  viewerState().contourProps = &contours;
  viewerState().numberProps = &numbers;
  viewerState().vectorProps = &vectors;
  viewerState().limitLineProps = &limitLines;
  struct Case {
    DisplayKind kind;
    void (*command)();
    bool (*isOpen)();
    void (*close)();
  };
  const Case cases[] = {
      {DISPLAY_CONTOURS, chooseContourCommand, isContourLegendOpen, closeContourLegend},
      {DISPLAY_NUMBERS, chooseNumberCommand, isNumberLegendOpen, closeNumberLegend},
      {DISPLAY_VECTORS, chooseVectorCommand, isVectorLegendOpen, closeVectorLegend},
      {DISPLAY_LIMIT_LINES, chooseLimitLineCommand, isFrameLegendOpen, closeFrameLegend},
      {DISPLAY_DEFORMATION, chooseDeformationCommand, isDeformationLegendOpen, closeDeformationLegend},
  };
  for (const Case& c : cases) {
    for (auto& l : viewerState().componentLists) l = nullptr;
    viewerState().componentLists[c.kind] = &list;
    list.current = 0;
    zktest::load_script("move 300 200\nset #1 2\n");
    c.command();
    EXPECT_EQ(list.current, 2) << c.kind;
    EXPECT_TRUE(c.isOpen()) << c.kind;
    for (const Case& other : cases) {
      if (other.kind != c.kind) {
        EXPECT_FALSE(other.isOpen()) << c.kind << " opened " << other.kind;
      }
    }
    c.close();
  }
  viewerState().contourProps = nullptr;
  viewerState().numberProps = viewerState().vectorProps = nullptr;
  viewerState().limitLineProps = nullptr;
}

// ---- objects ----

// A group whose information window is counted instead of shown.
struct CountedInfo : feview::FEViewPart {
  using feview::FEViewPart::FEViewPart;
  bool showInfo(int32_t, void*) override {
    ++shown;
    return true;
  }
  int shown = 0;
};

// A double click (select and double bits) on an item with an object shows
// its information and is taken; a single click, a double click on an item
// without an object and the other events go to the library's default (a
// click on the text selects the item).
TEST_F(ViewCommands, TreeDoubleClickShowsTheObjectsInformation) {
  CountedInfo object(7, "Stab 7");
  TreeView tree;
  TreeViewItem withObject, without;
  withObject.data = &object;
  const int objectItem = addTreeViewItem(&tree, 0, &withObject);
  const int plainItem = addTreeViewItem(&tree, 0, &without);
  ASSERT_GT(plainItem, 0);
  constexpr int doubleClick = TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_DOUBLE;
  EXPECT_EQ(objectTreeCheckEvent(&tree, &withObject, doubleClick, nullptr), 0);
  EXPECT_EQ(object.shown, 1);
  EXPECT_EQ(tree.selection, 0);  // taken: the library did not select it
  objectTreeCheckEvent(&tree, &withObject, TREEVIEW_EVENT_SELECT, nullptr);
  EXPECT_EQ(tree.selection, objectItem);
  objectTreeCheckEvent(&tree, &without, doubleClick, nullptr);
  EXPECT_EQ(tree.selection, plainItem);
  objectTreeCheckEvent(&tree, &withObject, TREEVIEW_EVENT_DOUBLE, nullptr);
  EXPECT_EQ(object.shown, 1);
  EXPECT_EQ(tree.selection, plainItem);
}

// The object-selection tree of three counted groups under a root, in the
// sheet area (100, 50)-(500, 450): row r has its middle at 85 + 18 r, the
// check box of depth 1 at x 144, the item's text further right.
class ObjectCommands : public apptest::GraphicView {
 protected:
  static int itemCallback(ui::ViewTree*, geometry::Geometric* g, void* data, int previous,
                          ui::TreeItemRequest* request) {
    auto* self = static_cast<ObjectCommands*>(data);
    if (previous != -1) return previous > 0 && g == &self->root ? 0 : -1;
    request->text = g == &self->root ? "Objekte" : "Stab";
    request->flags = g == &self->root ? ui::TREE_ITEM_BRANCH : ui::TREE_ITEM_LEAF;
    return 1;
  }
  void SetUp() override {
    apptest::GraphicView::SetUp();
    for (CountedInfo* b : {&bar1, &bar2, &bar3}) root.add(b);
    ui::ObjectSelection::initWithNewTree(&selection, "Objekte", nullptr, &root, itemCallback, this);
    Set_Prop_Sheet_Screen_Base(100, 50, 500, 450);
    deformation.list = &list;
    viewerState().deformationProps = &deformation;
  }
  void TearDown() override {
    viewerState().objectSelection = viewerState().tableSelection = nullptr;
    viewerState().deformationProps = nullptr;
    viewerState().tableProps = nullptr;
    ui::ObjectSelection::destroy(&selection);
    root.removeAll();
    zw::reset_sheets();
    Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    apptest::GraphicView::TearDown();
  }
  static std::string checkBox(int row) { return "click 144 " + std::to_string(85 + 18 * row) + "\n"; }
  static std::string doubleClick(int row) { return "dclick 200 " + std::to_string(85 + 18 * row) + "\n"; }

  geometry::GeoGroup root;
  CountedInfo bar1{1, "Stab 1"}, bar2{2, "Stab 2"}, bar3{3, "Stab 3"};
  ui::ObjectSelection selection;
  ui::ViewSelectionList list{"Deformationen", nullptr, 20, 100, 50};
  ui::DeformationProps deformation{"Verformung", 0, 1};
};

// A double click on a bar shows its information and the sheet stays; the
// confirmed check of two bars binds the display properties to the new shown
// group; a cancelled sheet binds nothing.
TEST_F(ObjectCommands, TheObjectSelectionShowsInformationAndRebindsOnAChange) {
  viewerState().objectSelection = &selection;
  zktest::load_script(doubleClick(2) + checkBox(1) + checkBox(3) + "key Enter\n");
  objectSelectionCommand();
  EXPECT_EQ(bar2.shown, 1);
  EXPECT_EQ(bar1.shown + bar3.shown, 0);
  ASSERT_NE(selection.selectedObjects, nullptr);
  ASSERT_EQ(selection.selectedObjects->count(), 2);
  EXPECT_EQ(deformation.group, selection.selectedObjects);

  deformation.group = nullptr;
  zktest::load_script(checkBox(2) + "key Esc\n");
  objectSelectionCommand();
  EXPECT_EQ(deformation.group, nullptr);
  EXPECT_EQ(selection.selectedObjects->count(), 2);

  // Without a view, or without a selection, no sheet is shown.
  zktest::load_script("key Enter\n");
  viewerState().currentView = nullptr;
  objectSelectionCommand();
  viewerState().currentView = &view;
  viewerState().objectSelection = nullptr;
  objectSelectionCommand();
  EXPECT_NE(zw::peek_step(), nullptr);
  zw::clear_script();
}

// The table variant binds the table properties to the selection's root and
// its checked objects, or the root when none is checked.
TEST_F(ObjectCommands, TheTableSelectionUpdatesTheTableProperties) {
  ui::TableProps table{"Tabelle", 1, 0, 0};
  viewerState().tableSelection = &selection;
  viewerState().tableProps = &table;
  zktest::load_script(checkBox(1) + "key Enter\n");
  tableObjectSelectionCommand();
  EXPECT_EQ(table.systemGroup, &root);
  EXPECT_EQ(table.selectedGroup, selection.selectedObjects);
  ASSERT_EQ(selection.selectedObjects->count(), 1);

  zktest::load_script(checkBox(1) + "key Enter\n");
  tableObjectSelectionCommand();
  EXPECT_EQ(table.selectedGroup, selection.selectedObjects ? selection.selectedObjects : &root);
  EXPECT_EQ(table.systemGroup, &root);

  // Without table properties only the selection changes.
  viewerState().tableProps = nullptr;
  zktest::load_script(checkBox(2) + "key Enter\n");
  tableObjectSelectionCommand();
  EXPECT_EQ(selection.selectedObjects->count(), 1);
}

// ---- planes ----

// The plane list: the whole system (marked), the planes of bar 1 and bar 2
// (named by their value source); the plane properties, when installed, bound
// to the object selection and the list.
class PlaneCommands : public ObjectCommands {
 protected:
  void SetUp() override {
    ObjectCommands::SetUp();
    zw::register_verb("probe", probe);
    zw::register_verb("probeRect", probeRect);
    shownLists.clear();
    whole.flags = ui::PLANE_RECORD_WHOLE_SYSTEM;
    ofBar1.flags = ofBar2.flags = ui::PLANE_RECORD_VALUE_SOURCE;
    ofBar1.valueSource = &bar1;
    ofBar2.valueSource = &bar2;
    ui::PlaneDescriptor* records[3] = {&ofBar1, &ofBar2, &whole};
    for (int i = 0; i < 3; ++i) planes.addRow(&rows[i], shortNames[i], longNames[i], i, 1, nullptr, records[i]);
    viewerState().objectSelection = &selection;
    viewerState().componentLists[DISPLAY_PLANES] = &planes;
  }
  void TearDown() override {
    removeViewPanel();
    viewerState().planeProps = nullptr;
    viewerState().componentLists[DISPLAY_PLANES] = nullptr;
    ObjectCommands::TearDown();
  }
  void installProps() {
    props.update(&selection, &planes);
    viewerState().planeProps = &props;
  }

  ui::PlaneDescriptor whole, ofBar1, ofBar2;
  const char* shortNames[3] = {"E1", "E2", "3D"};
  const char* longNames[3] = {"Ebene Stab 1", "Ebene Stab 2", "ganzes System"};
  ui::ViewSelectionListRow rows[3];
  ui::ViewSelectionList planes{"Ebenen", nullptr, 20, 100, 50};
  ui::PlaneProps props{"Ebenen", 0};
};

// Without plane properties the chosen row becomes current and no panel
// opens. With them: the same row with the panel closed refreshes the plane
// and opens the panel; with the panel open the same row changes nothing,
// another row refreshes; cancelled, nothing. The pop-up shows long names.
TEST_F(PlaneCommands, ChoosingAPlaneRefreshesThePlaneAndThePanel) {
  zktest::load_script("move 300 200\nprobe\nset #1 1\n");
  choosePlaneCommand();
  EXPECT_EQ(planes.current, 1);
  EXPECT_FALSE(isViewPanelOpen());
  ASSERT_EQ(shownLists.size(), 1u);
  EXPECT_EQ(shownLists[0], (std::vector<std::string>{"Ebene Stab 1", "Ebene Stab 2", "ganzes System"}));

  installProps();
  int32_t stamp = props.changeCount;
  zktest::load_script("move 300 200\nset #1 1\n");
  choosePlaneCommand();
  EXPECT_TRUE(isViewPanelOpen());
  EXPECT_NE(props.changeCount, stamp);
  EXPECT_EQ(props.descriptor, &ofBar2);

  stamp = props.changeCount;
  zktest::load_script("move 300 200\nset #1 1\n");
  choosePlaneCommand();
  EXPECT_EQ(props.changeCount, stamp);
  zktest::load_script("move 300 200\nset #1 0\n");
  choosePlaneCommand();
  EXPECT_EQ(planes.current, 0);
  EXPECT_NE(props.changeCount, stamp);
  EXPECT_EQ(props.descriptor, &ofBar1);
  stamp = props.changeCount;
  zktest::load_script("move 300 200\nkey Esc\n");
  choosePlaneCommand();
  EXPECT_EQ(props.changeCount, stamp);

  // Without a plane list nothing is offered.
  viewerState().componentLists[DISPLAY_PLANES] = nullptr;
  zktest::load_script("move 300 200\nset #1 2\n");
  choosePlaneCommand();
  EXPECT_NE(zw::peek_step(), nullptr);
  zw::clear_script();
}

// The plane of a group and the first marked plane become current and are
// shown; the current row with the panel open, or a group without a plane,
// changes nothing. Without plane properties the row stays.
TEST_F(PlaneCommands, SelectingThePlaneOfAGroupOrTheMarkedPlane) {
  installProps();
  selectPlaneOfGroup(&bar2);
  EXPECT_EQ(planes.current, 1);
  EXPECT_TRUE(isViewPanelOpen());
  EXPECT_EQ(props.descriptor, &ofBar2);
  const int32_t stamp = props.changeCount;
  selectPlaneOfGroup(&bar2);
  selectPlaneOfGroup(&bar3);
  EXPECT_EQ(props.changeCount, stamp);
  EXPECT_EQ(planes.current, 1);
  selectFirstMarkedPlane();
  EXPECT_EQ(planes.current, 2);
  EXPECT_EQ(props.descriptor, &whole);

  removeViewPanel();
  viewerState().planeProps = nullptr;
  selectPlaneOfGroup(&bar1);
  EXPECT_EQ(planes.current, 2);
  EXPECT_FALSE(isViewPanelOpen());
}

// The plane twin, 280 wide around the screen centre: "in Ebene wechseln"
// makes the group's plane current and the graphic view the next mode;
// "Tabellen" records the tables of the group.
TEST_F(PlaneCommands, ThePlaneDialogSwitchesIntoThePlane) {
  installProps();
  zw::reset_sheets();
  Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  const std::string picture = zktest::screenshot_path("action_dialogs", "plane_dialog.png");
  zktest::load_script("probeRect\nscreenshot " + picture + "\nbutton 4\n");
  planeActionDialog(&bar2, 15);
  EXPECT_EQ(viewerSession().viewerMode, VIEWER_MODE_GRAPHIC);
  EXPECT_EQ(planes.current, 1);
  EXPECT_TRUE(isViewPanelOpen());
  EXPECT_EQ(sheetRect, (std::vector<int>{290, 198, 569, 435}));
  EXPECT_GT(zktest::dark_pixels(picture), 0u);

  zktest::load_script("button 3\n");
  planeActionDialog(&bar1, 15);
  EXPECT_EQ(viewerSession().viewerMode, VIEWER_MODE_TABLES);
  EXPECT_EQ(viewerState().commandGroup, &bar1);
  EXPECT_EQ(planes.current, 1);
  zktest::load_script("button 5\n");
  planeActionDialog(&bar1, 15);
  EXPECT_EQ(bar1.shown, 1);
  EXPECT_TRUE(planeActionDialogPlace().used);
  viewerState().commandGroup = nullptr;
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
}

// ---- information ----

double shownShare(const std::string& text) {
  const size_t at = text.find("ist zu ");
  return at == std::string::npos ? -1 : std::atof(text.c_str() + at + 7);
}

// Right after the start about nothing is used; the amount is the start
// value in KByte with three decimals. A start value of 0 shows 0.0 %.
TEST_F(ViewCommands, MemoryInformation) {
  recordStartMemory();
  EXPECT_GT(viewerSession().startMemory, 0);
  zktest::load_script("answer ok \"Hauptspeicher\"\n");
  memoryInfoCommand();
  const std::string text = zw::message_text();
  char amount[64];
  std::snprintf(amount, sizeof amount, "(%.3f KByte)", viewerSession().startMemory);
  EXPECT_NE(text.find(std::string("Der verfügbare Hauptspeicher\n") + amount + "\nist zu "), std::string::npos) << text;
  EXPECT_NEAR(shownShare(text), 0, 5) << text;

  viewerSession().startMemory = 0;
  viewerState().currentView = nullptr;  // works without a view
  zktest::load_script("answer ok\n");
  memoryInfoCommand();
  EXPECT_NE(zw::message_text().find("(0.000 KByte)\nist zu 0.0% belegt"), std::string::npos) << zw::message_text();
  recordStartMemory();
}

// "Ende": the settings dialog; cancelled, the view goes on; confirmed, the
// program ends with exit code 0.
TEST_F(ViewCommands, EndAsksForTheSettingsAndEndsWithCode0) {
  zktest::load_script("sheet \"Einstellungen\"\nbutton 26\n");
  EXPECT_EQ(endCommand(), 0);
  EXPECT_EQ(zw::peek_step(), nullptr);
  zw::set_failure_handler(nullptr);
  EXPECT_EXIT(
      {
        zktest::load_script("button 13\nbutton 21\nbutton 25\n");
        endCommand();
      },
      ::testing::ExitedWithCode(0), "");
}

// ---- presets ----

std::string le32(uint32_t v) {
  std::string s(4, '\0');
  for (int k = 0; k < 4; ++k) s[k] = char(v >> (8 * k));
  return s;
}
// A settings file of one system display block (options: beam numbers,
// options2).
std::string systemSettings(uint32_t options2) {
  return std::string("QTV\0", 4) + le32(1) + le32(8) + le32(0x8000) + le32(options2);
}

class Presets : public apptest::GraphicView {
 protected:
  void SetUp() override {
    apptest::GraphicView::SetUp();
    std::remove(dir.c_str());
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(programDir().c_str(), 0700), 0);
    setDataPath((dir + "/").c_str());
    ::setenv("QMU_CUROB_PROGRAMPATH", programDir().c_str(), 1);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", "80", 1);
  }
  void TearDown() override {
    setDataPath("");
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    rt::remove_tree(dir);
    apptest::GraphicView::TearDown();
  }
  std::string programDir() const { return dir + "/programm"; }
  static void put(const std::string& path, const std::string& content) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
  }
  uint32_t& options2() { return settings.system.options2; }

  std::string dir = rt::make_temp_file(rt::run_temp_dir(), "presets");
  ui_test::DesktopArchivePlace archive;
};

// The global presets come from the program directory's file of the
// application even when the data directory holds settings; the last
// settings from the data directory's file first; the desktop preset is
// saved into the archive and loaded back from it.
TEST_F(Presets, GlobalLastAndDesktopPresets) {
  put(programDir() + "/QTV00080.INI", systemSettings(4));
  put(dir + "/QTV.INI", systemSettings(1));
  loadGlobalPresetsCommand();
  EXPECT_EQ(options2(), 4u);
  loadLastSettingsCommand();
  EXPECT_EQ(options2(), 1u);
  std::remove((dir + "/QTV.INI").c_str());
  options2() = 0;
  loadLastSettingsCommand();
  EXPECT_EQ(options2(), 4u);  // the next file in the order

  options2() = 0x20001;
  saveDesktopPresetsCommand();
  options2() = 0;
  loadDesktopPresetsCommand();
  EXPECT_EQ(options2(), 0x20001u);
  EXPECT_FALSE(rt::file_exists((dir + "/IQTV.TMP").c_str()));

  // Without a view nothing is loaded.
  viewerState().currentView = nullptr;
  options2() = 9;
  loadGlobalPresetsCommand();
  loadLastSettingsCommand();
  loadDesktopPresetsCommand();
  EXPECT_EQ(options2(), 9u);
}

}  // namespace
}  // namespace kestravo
