/*
 * Shows result diagrams for one line in a sheet run by the shared result-screen frame, for a line
 * picked in the tree or a cut just drawn. lineGraphicsScreen fills the run's state and hands a
 * LineGraphicsContent to runResultScreen, which drives the screen through that class's overrides.
 * onLineTreeSelect only stores the new line in state.lineGroup; highlightLine, takeLineGroup and
 * makePlot read it from there. The content object holds just a reference to the state, so the
 * plot, overview and page choice live in LineGraphicsScreenState, and printing can work through a
 * temporary content object.
 */
#include "kestravo/app/line_graphics_screen.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "kestravo/app/cut_save_dialog.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/tool_bar_geometry.h"
#include "kestravo/app/user_file.h"
#include "kestravo/app/view_commands.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/feview/position.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/points.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/ui/info_windows.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/spinners.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/tree_views.h"
#include "kestravo/ui/view_menu.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "platform/widgets/zelkgrft.h"
#include "platform/window/help.h"
#include "platform/window/zelkwin.h"

namespace kestravo {

namespace {

constexpr int firstControlId = 21;
constexpr const char* noGraphics = "keine Grafiken";
// Passed both when the plot's controls are made and when the view is redrawn, so the two calls
// agree.
constexpr int plotOptions = 0xC00;
// Visible rows of the graphics list (its rows show at once, not as a
// drop-down list): the tree ends above them.
constexpr int graphicsListLines = 5;
// pageTexts holds one digit and its terminator per count, so a maximum above 9 needs wider entries
// as well as more of them.
constexpr int maxPageCount = 8;
constexpr char pageTexts[maxPageCount][2] = {"1", "2", "3", "4", "5", "6", "7", "8"};

// ---- menus ----

void printCommand() { printLineGraphics(); }
void viewCommand() { viewLineGraphics(); }
void selectionCommand() { printLineGraphicsToSelection(); }

// The menus of one run and the storage for their rows. The output menus are built before the
// screen menus, which take their addresses as submenus. The results rows stay empty here and are
// filled by lineGraphicsScreen on entry.
struct Menus {
  ui::ViewMenu lines, linesOutput, cut, cutOutput;
  ui::ViewMenuRow linesOutputRows[3], linesRows[5], cutOutputRows[2], cutRows[5], results[2];
  Menus() {
    buildOutputMenu(linesOutput, linesOutputRows, {printCommand, viewCommand, selectionCommand});
    // Two rows and a null third command: an unsaved cut cannot go into the print selection, so its
    // menu does not offer it.
    buildOutputMenu(cutOutput, cutOutputRows, {printCommand, viewCommand, nullptr});
    // Line graphics have no property sheet: the rows stay disabled.
    buildScreenMenu(lines, linesRows,
                    {editLineGraphicsProperties, 0, &linesOutput, lineGraphicsHelp, nullptr, 0, nullptr,
                     "Ende Liniengrafik", leaveLineGraphics});
    buildScreenMenu(cut, cutRows,
                    {editLineGraphicsProperties, 0, &cutOutput, lineGraphicsHelp, "Schnitt speichern",
                     LINE_MENU_SAVE_CUT, saveShownCut, "Ende Liniengrafik", leaveLineGraphics});
  }
};

// What the screen keeps for one run.
struct LineGraphicsPart : RunPart {
  LineGraphicsScreenState state;
  Menus menus;
};

Menus& menus() { return runPart<LineGraphicsPart>().menus; }

// ---- helpers ----

feview::FEViewLineCut* asCut(geometry::GeoGroup* group) {
  // The kind is tested before the downcast; null and groups of another kind both give null, so
  // callers need one test only.
  return group && group->isKindOf(feview::FEViewLineCut::desc) ? static_cast<feview::FEViewLineCut*>(group)
                                                                : nullptr;
}

// The line is a drawn cut not yet among the saved ones.
bool showsUnsavedCut() {
  // Asks for the cut number anew instead of reading state.cutNumber. A positive result is the
  // number the cut would get if it were saved now.
  feview::FEViewLineCut* cut = asCut(lineGraphicsScreenState().lineGroup);
  return cut && nextCutNumber(cut) > 0;
}

// Row test for the graphics list: 1 when at least one component of the row has values for the
// group, else -1. An object that is no group is passed on as null.
int32_t lineRowHasValues(const ui::ViewSelectionListRow* row, geometry::Geometric* group) {
  geometry::GeoGroup* g = group ? group->asGroup() : nullptr;
  return ui::rowComponentsWithValues(g, row) > 0 ? 1 : -1;
}

void showEmptyPlot() { assignXYPlot(lineGraphicsScreenState().xyView, newEmptyXYPlot()); }

// The caption and the list of the pictures per page. Filling the graphics
// list lets it grow for a moment over the room below it, so they are drawn
// again afterwards.
void drawPicturesChoice() {
  // The caption drawn earlier at this anchor is dropped first, so a redraw replaces it instead of
  // adding a second text.
  const LineGraphicsScreenState& state = lineGraphicsScreenState();
  const int x = state.picturesTextX, y = state.picturesTextY;
  Forget_Funny_Texts_of_PS(x, y - 1, x + 1, y + 1);
  Draw_Funny_Text_to_PS(x, y, "Bilder pro Seite", 0, 2);
  Show_Chosen_Entry_of_Stringlist_PS(state.picturesControl);
}

// The screen's menu: menu 2 while an unsaved cut is shown.
ui::ViewMenu* currentMenu() { return lineGraphicsScreenState().cutNumber > 0 ? &menus().cut : &menus().lines; }

// Must run whenever the line changes or a cut is saved. cutNumber is set before currentMenu() is
// called, since that function picks the menu by it; a line that is no cut, or a number below 0,
// gives 0 and so menu 1.
void takeLineGroup() {
  LineGraphicsScreenState& state = lineGraphicsScreenState();
  state.cutNumber = 0;
  if (feview::FEViewLineCut* cut = asCut(state.lineGroup)) state.cutNumber = std::max(nextCutNumber(cut), 0);
  Connect_Menue_to_Property_Sheet(currentMenu());
}

// ---- the overview ----

// The members the overview's box is taken from: neither containers nor
// points.
bool isPlotOverviewMember(geometry::Geometric* member, void*) {
  return member && !member->asContainer() && !member->isKindOf(geometry::Point::desc);
}

// Exact comparison without a tolerance: the smallest turn of the view makes the overview be drawn
// again.
bool sameTransform(const geometry::Transform3D& a, const geometry::Transform3D& b) {
  return std::equal(std::begin(a.r), std::end(a.r), std::begin(b.r)) &&
         std::equal(std::begin(a.t), std::end(a.t), std::begin(b.t));
}

// The rotation the overview is drawn with: the view's system rotation.
bool viewRotation(geometry::Transform3D& out) {
  // Returns false and leaves the output untouched when there is no view, its flag 0x100 is set or
  // it has no system properties; drawOverview then uses the identity.
  view::ViewProps* view = viewerState().currentView;
  if (!view || (view->flags & 0x100) || !view->systemProps) return false;
  out = view->systemProps->rotation.toTransform();
  return true;
}

// Draws the system into the given frame and keeps the pixels. While the system is the same and the
// view's rotation, if it has one, equals the one last drawn with, the kept pixels are put back
// instead. The line is not part of the picture; highlightLine adds it on top.
void drawOverview(int x0, int y0, int x1, int y1) {
  PlotOverview& o = lineGraphicsScreenState().overview;
  geometry::GeoGroup* system = viewerState().systemWorld;
  geometry::Transform3D rotation;
  const bool rotated = viewRotation(rotation);
  if (system && system == o.savedGroup && o.savedImage && (!rotated || sameTransform(rotation, o.overviewTransform))) {
    pxStRc(o.savedImage.get());
    return;
  }
  // The map is inset by 9 pixels on each side to leave a margin inside the frame: a frame from x
  // 500 to 692 maps the system onto 509 to 683.
  o.map.setPixelRect({int16_t(x0 + 9), int16_t(y0 + 9)}, {int16_t(x1 - 9), int16_t(y1 - 9)});
  Draw_Funny_Area_to_PS(1, x0, y0, x1, y1, 0);
  int vx0, vy0, vx1, vy1;
  // The clipping viewport is shared by all drawing, so the old one is read here and put back at
  // the end.
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
  pxFgc(viewerState().pictureBackground);
  pxRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
  if (view::ViewProps* view = viewerState().currentView; view && view->scene)
    o.map.setFlags(view->scene->viewport.flags);
  if (system && viewerState().objectLabelHook) {
    geometry::Box3D box = system->boxOfSelected(isPlotOverviewMember, nullptr, nullptr, true);
    // The marks are drawn with the transform the box was turned by.
    o.overviewTransform = rotated ? rotation : geometry::Transform3D::identity;
    // The box is turned before its x and y become the window; its depth plays no part. The
    // transform and the window must both be set before the hook runs, because the drawing record
    // points at them.
    box.transform(o.overviewTransform);
    o.map.setWindow({box.x0, box.y0}, {box.x1, box.y1});
    o.drawingRecord.mode = 0;
    viewerState().objectLabelHook(system, &o.drawingRecord);
  }
  // The old image and its group are dropped together before the new save. If the size is not
  // positive or memory is out, both stay empty and the next call draws the system again.
  o.savedImage.reset();
  o.savedGroup = nullptr;
  // Undoes the inset of 9 to get the whole frame back, for instance 509 - 9 = 500, so the border
  // line is saved too.
  const int sx0 = o.map.pixelA.x - 9, sy0 = o.map.pixelA.y - 9, sx1 = o.map.pixelB.x + 9, sy1 = o.map.pixelB.y + 9;
  const long size = pxQSvR(sx0, sy0, sx1, sy1);
  if (size > 0) {
    o.savedImage.reset(new (std::nothrow) unsigned char[size_t(size)]);
    if (o.savedImage) {
      pxSvRc(sx0, sy0, sx1, sy1, o.savedImage.get());
      o.savedGroup = system;
    }
  }
  pxView(vx0, vy0, vx1, vy1);
}

// The line highlighted with its marks on the overview.
void highlightLine() {
  // Putting back the saved pixels wipes the mark of the line shown before; without a line the call
  // ends there and the plain system remains.
  LineGraphicsScreenState& state = lineGraphicsScreenState();
  PlotOverview& o = state.overview;
  if (o.savedImage) pxStRc(o.savedImage.get());
  if (!state.lineGroup || !viewerState().objectLabelHook) return;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // Clips to the inside of the frame: 8 is one less than the inset of 9, so marks may use the
  // margin but never overwrite the border.
  pxView(o.map.pixelA.x - 8, o.map.pixelA.y - 8, o.map.pixelB.x + 8, o.map.pixelB.y + 8);
  // Mode 1 draws the highlighted line, mode 0 in drawOverview the whole system; both go through
  // the same record and so land on the same pixels.
  o.drawingRecord.mode = 1;
  viewerState().objectLabelHook(state.lineGroup, &o.drawingRecord);
  pxView(vx0, vy0, vx1, vy1);
}

// The untyped view is the XYPlot that view() returns; the frame hands it back to this writer.
bool printShownPlot(FILE* file, void* view) { return printXYPlot(file, static_cast<XYPlot*>(view)) == 1; }

// ---- the content in the frame ----

class LineGraphicsContent final : public ResultScreenContent {
 public:
  LineGraphicsContent() : LineGraphicsContent(lineGraphicsScreenState()) {}
  explicit LineGraphicsContent(LineGraphicsScreenState& s) : ResultScreenContent(s), state(s) {}

  geometry::GeoGroup* shownGroup() const override { return state.lineGroup; }
  void clearShownGroup() override { state.lineGroup = nullptr; }
  ui::ViewSelectionList* listOf(geometry::Geometric* object) const override {
    geometry::GeoGroup* group = object ? object->asGroup() : nullptr;
    return group ? appSelectionList(group, 3, 0) : nullptr;
  }
  ui::SelectionStatePredicate rowTest() const override { return lineRowHasValues; }
  TreeViewSelectFct treeSelect() const override { return onLineTreeSelect; }
  // Menu 2 while an unsaved cut is shown.
  ui::ViewMenu* menu() const override { return currentMenu(); }

  // The tree below the overview, the graphics list and the pictures per
  // page below the tree.
  bool layOut(ScreenColumn& column) override {
    // The column is measured from the bottom up. With a work area ending at 700 and rows 16 pixels
    // high, the list starts at 700 - 28 - 5 * 16 - 3 = 589.
    const PixelRect& work = screenLayout.workRect;
    column.left = overviewLeft();
    column.treeTop = overviewBottom() + 8;
    column.listTop = work.y1 - 28 - graphicsListLines * Inquire_Stringlist_Row_Height() - 3;
    column.firstTreeId = firstControlId;
    return true;
  }

  // Makes an empty plot and its controls and returns what getXYPlotInfo gives. A negative value
  // means failure, and the plot is then freed and state.xyView null.
  int makeViewControls(int firstId) override {
    XYPlot*& view = state.xyView;
    if (!(view = newEmptyXYPlot())) return -1;
    const PixelRect& work = screenLayout.workRect;
    // pageCount is passed twice, by value as the old count and by reference as the result, so the
    // old count survives the overwrite.
    choosePageCount(work.y0, work.y1, state.pageCount, state.pageCount, state.pageIndex);
    XYPlotInfo plotInfo;
    plotInfo.options = plotOptions;
    plotInfo.x0 = work.x0;
    plotInfo.y0 = work.y0;
    plotInfo.x1 = overviewLeft() - 8;
    plotInfo.y1 = work.y1;
    plotInfo.first_id = firstId;
    plotInfo.entries = state.pageCount;
    plotInfo.pictures = state.pageIndex + 1;
    XYPlotOut plotOut;
    const int nv = getXYPlotInfo(view, &plotInfo, &plotOut);
    if (nv < 0) {
      deleteXYPlot(view);
      view = nullptr;
      return nv;
    }
    // The entries offered are those that fit.
    state.pagesFitting = std::clamp(plotOut.max_pictures, 1, int(state.pageCount));
    // The height estimate can exceed what the plot view takes: with 5 estimated, 3 fitting and
    // index 4, the index drops to 2, the last entry offered.
    if (state.pageIndex >= state.pagesFitting) state.pageIndex = state.pagesFitting - 1;
    return nv;
  }

  void addControls() override {
    const PixelRect& work = screenLayout.workRect;
    const int W = selectorExtraWidth();
    state.picturesTextX = work.x1 - W - 184;
    state.picturesTextY = work.y1 - 11;
    Draw_Funny_Text_to_PS(state.picturesTextX, state.picturesTextY, "Bilder pro Seite", 0, 2);
    // The list is given the address of state.pageIndex, so the state must outlive the sheet. Only
    // pagesFitting entries are filled in below, though the list is made for pageCount.
    state.picturesControl =
        Add_Stringlist_to_PS(work.x1 - W - 80, work.y1 - 23, 1, 0, 1, 1, state.pageCount, &state.pageIndex);
    Add_SingleStep_to_Stringlist(state.picturesControl);
    for (int i = 0; i < state.pagesFitting; ++i) Fill_Stringlist_of_PS(state.picturesControl, 0, pageTexts[i]);
    drawOverview(overviewLeft(), work.y0, work.x1, overviewBottom());
    activateXYPlot(state.xyView);
  }

  // Binds the current properties to the shown line, or to the selection's root when no line is
  // shown, and asks for the graphics list to be made anew. Without properties nothing is asked
  // for.
  void selectionChanged(ui::ObjectSelection* selection) override {
    ui::XYPlotProps* props = viewerState().xyPlotProps;
    if (!props) return;
    props->update(state.lineGroup ? state.lineGroup : selection->root);
    props->refresh(0);
    state.flags |= SCREEN_ASK_LIST;
  }

  void shownGroupChanged() override {
    highlightLine();
    takeLineGroup();
  }

  void listShown() override { drawPicturesChoice(); }
  void makeView(ui::ObjectSelection* selection) override { makePlot(selection); }
  void redrawView() override { redrawXYPlot(state.xyView, plotOptions, state.pageIndex + 1); }

  void displace(int dx, int dy) override {
    state.xyView->dx = dx;
    state.xyView->dy = dy;
  }

  // A negative button number means the id is none of the plot's controls; false then reports the
  // event as not handled.
  bool viewControl(int id, int dx, int dy) override {
    if (getXYPlotButton(state.xyView, id) < 0) return false;
    updateXYPlot(state.xyView, dx, dy, id);
    return true;
  }

  void ownControlLast(int id) override {
    if (id == state.picturesControl) state.flags |= SCREEN_REDRAW;
  }

  // Only the selection mode names a mode to keep; the cut mode gives -1.
  int keptMode() const override { return state.selectionMode ? VIEWER_MODE_LINE_GRAPHICS : -1; }
  void editProperties() override { editLineGraphicsProperties(); }

  void printToSelection() override {
    if (showsUnsavedCut())
      PrintMessage("Grafiken frei definierter Schnitte können\nnicht in der Druckauswahl abgelegt werden.\n"
                   "Nach Speichern des Schnittes ist dieser\nim Objektbaum der Linien vorhanden.\n"
                   "Dessen Grafiken können gespeichert werden.");
    else
      printLineGraphicsToSelection();
  }

  void* view() const override { return state.xyView; }
  ShownViewWriter writer() const override { return printShownPlot; }

  // The outputs are written only when every part is there. scroll points into the plot itself, so
  // it must be used before the plot is replaced or released.
  bool shownPosition(const geometry::GeoGroup*& group, int32_t& id, const int*& scroll) const override {
    const auto* props = viewerState().xyPlotProps;
    const ui::LineGraphicsLink* link = ui::linkRecord<ui::LineGraphicsLink>(state.currentRow);
    if (!props || !props->group || !link || !state.xyView) return false;
    group = props->group;
    id = link->id;
    scroll = state.xyView->scroll;
    return true;
  }

  void deactivate() override { deactivateXYPlot(state.xyView); }

  // The state outlives the screen, so the pointer is cleared and no later call sees a freed plot.
  void release() override {
    deleteXYPlot(state.xyView);
    state.xyView = nullptr;
  }

 private:
  LineGraphicsScreenState& state;

  // The overview stands on top of the right column.
  static int overviewLeft() { return screenLayout.workRect.x1 - selectorExtraWidth() - 192; }
  // The overview's height is two thirds of the column's width in whole pixels: an extra width of
  // 16 gives 2 * 200 / 3 = 133.
  static int overviewBottom() { return screenLayout.workRect.y0 + (2 * (selectorExtraWidth() + 184)) / 3; }

  // Chooses the row, binds its properties to the line and only then writes the plot, because the
  // writer works from the row and line set here. Without both line and row the view is emptied,
  // and that only if it holds a real plot.
  void makePlot(ui::ObjectSelection* selection) {
    chooseCurrentRow(state);
    const ui::LineGraphicsLink* link = ui::linkRecord<ui::LineGraphicsLink>(state.currentRow);
    if (link && link->owner && *link->owner) {
      ui::XYPlotProps* props = *link->owner;
      viewerState().xyPlotProps = props;
      geometry::GeoGroup* bound = state.lineGroup ? state.lineGroup : selection ? selection->root : nullptr;
      if (bound) props->update(bound);
      props->refresh(0);
    }
    if (!state.lineGroup && !link) {
      if (state.xyView->real) showEmptyPlot();
    } else {
      XYPlot* plot = readPlot();
      // The scroll position must be carried over before assignXYPlot replaces the content it is
      // read from.
      if (plot) startScroll(state, state.xyView->scroll, plot->scroll);
      if (!plot || !assignXYPlot(state.xyView, plot)) showEmptyPlot();
    }
    // The saved position serves one plot only; later plots must not jump back to it.
    state.saved.valid = 0;
  }

  // The plot of the current row through the scratch file; null when it
  // could not be written whole or read.
  XYPlot* readPlot() {
    // Opened for writing and reading, as the same stream does both; C requires the rewind between
    // the two. The file is closed and removed on success and failure alike.
    FILE* file = openScratchFile("_QTV.TMP", "w+");
    if (!file) return nullptr;
    const bool written = ui::writeXYPlotFile(file, state.lineGroup, state.currentRow);
    std::rewind(file);
    XYPlot* plot = written ? readXYPlotFromFILE(file) : nullptr;
    std::fclose(file);
    removeScratchFile("_QTV.TMP");
    return plot;
  }
};

}  // namespace

LineGraphicsScreenState::LineGraphicsScreenState()
    : ResultScreen(noGraphics, graphicsListLines), cutTree(newTreeView()) {}

void CutTreeDeleter::operator()(TreeView* tree) const { deleteTreeView(tree); }

// The drawing record keeps the addresses of this object's own transform and map, so an overview
// must stay where it was constructed; a moved one would still point at the old object.
PlotOverview::PlotOverview() {
  map.init(geometry::ViewportMap::mirrorY);
  drawingRecord.projection = {&overviewTransform, &map};
  drawingRecord.spare = 32;
}

LineGraphicsScreenState& lineGraphicsScreenState() { return runPart<LineGraphicsPart>().state; }
ui::ViewMenu& lineGraphicsMenu() { return menus().lines; }
ui::ViewMenu& cutLineGraphicsMenu() { return menus().cut; }

// From top 30 to bottom 700 the count is (700 + 150 - 30) / 150 = 5, and a first visit chooses
// index 4. If 5 were offered before with index 3 and now 3 fit, the index becomes 3 - 5 + 3 = 1,
// again one below the largest.
void choosePageCount(int top, int bottom, int32_t oldCount, int32_t& pageCount, int32_t& pageIndex) {
  const int32_t count = std::clamp((bottom + 150 - top) / 150, 1, maxPageCount);
  pageIndex = oldCount > 0 ? count - oldCount + pageIndex : count - 1;
  pageIndex = std::clamp(pageIndex, 0, count - 1);
  pageCount = count;
}

// ---- entry ----

void lineGraphicsScreen(ui::ObjectSelection* treeSelection, ui::ObjectSelection* lineSelection,
                        geometry::GeoGroup* group) {
  // Entry for both modes. A missing tree, or a missing group in cut mode, returns before the line,
  // viewer mode and menus are touched.
  LineGraphicsScreenState& state = lineGraphicsScreenState();
  state.selectionMode = treeSelection && lineSelection;
  TreeView* tree = nullptr;
  if (state.selectionMode) {
    if (!treeSelection->tree || !treeSelection->tree->view) return;
    tree = treeSelection->tree->view;
    clearTreeViewSelection(tree);
    state.helpKey = static_cast<const char*>(treeSelection->tree->data);
  } else {
    if (!group || !state.cutTree) return;
    tree = state.cutTree.get();
    state.helpKey = nullptr;
  }
  state.lineGroup = group;
  viewerSession().viewerMode = VIEWER_MODE_LINE_GRAPHICS;
  // Both menus are prepared whichever line is shown first, because takeLineGroup may switch
  // between them while the screen runs.
  Menus& m = menus();
  addResultsRow(m.lines, m.results[0], state.resultsMenuRows[0], LINE_MENU_RESULTS);
  addResultsRow(m.cut, m.results[1], state.resultsMenuRows[1], LINE_MENU_RESULTS);
  enableHelp(m.lines, state.helpKey);
  enableHelp(m.cut, state.helpKey);
  LineGraphicsContent content(state);
  runResultScreen(content, tree, state.selectionMode ? lineSelection : nullptr, group, state.selectionMode);
}

// One selection serves as tree source and line selection. The line shown last is written back as
// the command group, so the choice made in the tree carries on after the screen.
void runLineGraphics() {
  lineGraphicsScreen(viewerState().lineSelection, viewerState().lineSelection, viewerState().commandGroup);
  viewerState().commandGroup = lineGraphicsScreenState().lineGroup;
}

void runCutLineGraphics() {
  // A copy is taken because makePlot invalidates the saved position while the cut is shown.
  const ScreenPosition kept = lineGraphicsScreenState().saved;
  lineGraphicsScreen(nullptr, nullptr, viewerState().cutJustDrawn);
  lineGraphicsScreenState().saved = kept;
}

// ---- menu actions ----

void printLineGraphics() { printShownView(LineGraphicsContent(), false); }
void viewLineGraphics() { printShownView(LineGraphicsContent(), true); }
void printLineGraphicsToSelection() {
  printShownToSelection(LineGraphicsContent(), lineGraphicsScreenState().lineGroup);
}

void editLineGraphicsProperties() {
  // The line-graphics properties have no sheet: nothing follows.
  if (ui::XYPlotProps* props = viewerState().xyPlotProps) props->editSheet();
}

void lineGraphicsHelp() { showScreenHelp(lineGraphicsScreenState()); }
void leaveLineGraphics() { leaveScreen(lineGraphicsScreenState()); }

void saveShownCut() {
  LineGraphicsScreenState& state = lineGraphicsScreenState();
  if (!saveCutDialog(state.lineGroup, state.cutNumber)) return;
  // The cut may now be among the saved ones: the number and the menu follow.
  takeLineGroup();
}

// ---- session ----

bool writeLineGraphicsScreenState(FILE* file) { return writeScreenPosition(file, lineGraphicsScreenState().saved); }
bool readLineGraphicsScreenState(FILE* file) { return readScreenPosition(file, lineGraphicsScreenState().saved); }

// ---- tree callback ----

void onLineTreeSelect(TreeView* view, TreeViewItem* item) {
  // A null item keeps the current line. Otherwise the line is cleared before the kind is tested,
  // so a node that is no position never leaves the former line in place.
  if (!item) return;
  geometry::Geometric* object = selectTreeItem(view, item);
  LineGraphicsScreenState& state = lineGraphicsScreenState();
  state.lineGroup = nullptr;
  if (!object || !object->isKindOf(feview::FEViewPosition::desc)) return;  // no plot
  // The rest of the screen expects a group; a single element is therefore wrapped in the state's
  // temporary group.
  if (geometry::GeoGroup* g = object->asGroup()) state.lineGroup = g;
  else state.lineGroup = state.tempGroup.wrap(object);
}

}  // namespace kestravo
