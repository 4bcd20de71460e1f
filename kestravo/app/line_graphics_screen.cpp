#include "kestravo/app/line_graphics_screen.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "kestravo/app/cut_save_dialog.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/screen_setup.h"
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
constexpr int plotOptions = 0xC00;
// Visible rows of the graphics list (its rows show at once, not as a
// drop-down list): the tree ends above them.
constexpr int graphicsListLines = 5;
constexpr int maxPageCount = 8;
constexpr const char* const pageTexts[maxPageCount] = {"1", "2", "3", "4", "5", "6", "7", "8"};

LineGraphicsScreenState state;
// Where the caption of the pictures per page stands in this visit.
int picturesTextX = 0, picturesTextY = 0;

// The caption and the list of the pictures per page. Filling the graphics
// list lets it grow for a moment over the room below it, so they are drawn
// again afterwards.
void drawPicturesChoice() {
  Forget_Funny_Texts_of_PS(picturesTextX, picturesTextY - 1, picturesTextX + 1, picturesTextY + 1);
  Draw_Funny_Text_to_PS(picturesTextX, picturesTextY, "Bilder pro Seite", 0, 2);
  Show_Chosen_Entry_of_Stringlist_PS(state.picturesControl);
}

// ---- menus ----

void printCommand() { printLineGraphics(); }
void viewCommand() { viewLineGraphics(); }
void selectionCommand() { printLineGraphicsToSelection(); }

struct Menus {
  ui::ViewMenu lines, linesOutput, cut, cutOutput;
  ui::ViewMenuRow linesOutputRows[3], linesRows[5], cutOutputRows[2], cutRows[5], results[2];
  Menus() {
    linesOutputRows[0].init("auf Drucker", "", LINE_MENU_OUTPUT, nullptr, printCommand, 1, nullptr);
    linesOutputRows[1].init("auf Viewer", "", LINE_MENU_OUTPUT, nullptr, viewCommand, 1, nullptr);
    linesOutputRows[2].init("in Druckauswahl", "", LINE_MENU_SELECTION, nullptr, selectionCommand, 1, nullptr);
    for (auto& r : linesOutputRows) linesOutput.addRow(&r);
    cutOutputRows[0].init("auf Drucker", "", LINE_MENU_OUTPUT, nullptr, printCommand, 1, nullptr);
    cutOutputRows[1].init("auf Viewer", "", LINE_MENU_OUTPUT, nullptr, viewCommand, 1, nullptr);
    for (auto& r : cutOutputRows) cutOutput.addRow(&r);

    // Line graphics have no property sheet: the rows stay disabled.
    linesRows[0].init("Eigenschaften", "", LINE_MENU_PROPERTIES, nullptr, editLineGraphicsProperties, 0, nullptr);
    linesRows[1].init("Ausgabe", "", -1, &linesOutput, nullptr, 1, nullptr);
    // The four rows of the print selection are the graphic view's.
    linesRows[2].init("Druckauswahl", "", -1, &printSelectionMenu(), nullptr, 1, nullptr);
    linesRows[3].init("Hilfe", "", LINE_MENU_HELP, nullptr, lineGraphicsHelp, 1, nullptr);
    linesRows[4].init("Ende Liniengrafik", "", LINE_MENU_END, nullptr, leaveLineGraphics, 1, nullptr);
    for (auto& r : linesRows) lines.addRow(&r);

    cutRows[0].init("Eigenschaften", "", LINE_MENU_PROPERTIES, nullptr, editLineGraphicsProperties, 0, nullptr);
    cutRows[1].init("Ausgabe", "", -1, &cutOutput, nullptr, 1, nullptr);
    cutRows[2].init("Hilfe", "", LINE_MENU_HELP, nullptr, lineGraphicsHelp, 1, nullptr);
    cutRows[3].init("Schnitt speichern", "", LINE_MENU_SAVE_CUT, nullptr, saveShownCut, 1, nullptr);
    cutRows[4].init("Ende Liniengrafik", "", LINE_MENU_END, nullptr, leaveLineGraphics, 1, nullptr);
    for (auto& r : cutRows) cut.addRow(&r);
  }
};

Menus& menus() {
  static Menus m;
  return m;
}

// Built before the program starts, as the other menus, with the cut mode's
// empty tree.
[[maybe_unused]] const bool builtMenus = [] {
  menus();
  state.cutTree = newTreeView();
  return true;
}();

// ---- helpers ----

feview::FEViewLineCut* asCut(geometry::GeoGroup* group) {
  return group && group->isKindOf(feview::FEViewLineCut::desc) ? static_cast<feview::FEViewLineCut*>(group)
                                                                : nullptr;
}

// The line is a drawn cut not yet among the saved ones.
bool showsUnsavedCut() {
  feview::FEViewLineCut* cut = asCut(state.lineGroup);
  return cut && nextCutNumber(cut) > 0;
}

int32_t lineRowHasValues(const ui::ViewSelectionListRow* row, geometry::Geometric* group) {
  geometry::GeoGroup* g = group ? group->asGroup() : nullptr;
  return ui::rowComponentsWithValues(g, row) > 0 ? 1 : -1;
}

void markAll() { applyToTreeViewElements(state.tree, 0, 0, markLineTreeElement, nullptr); }

void showEmptyPlot() { assignXYPlot(state.xyView, newEmptyXYPlot()); }

// The screen's menu: menu 2 while an unsaved cut is shown.
ui::ViewMenu* currentMenu() { return state.cutNumber > 0 ? &menus().cut : &menus().lines; }

void takeLineGroup() {
  state.cutNumber = 0;
  if (feview::FEViewLineCut* cut = asCut(state.lineGroup)) state.cutNumber = std::max(nextCutNumber(cut), 0);
  Connect_Menue_to_Property_Sheet(currentMenu());
}

void savePosition() {
  const auto* props = viewerState.xyPlotProps;
  const ui::LineGraphicsLink* link = ui::linkRecord<ui::LineGraphicsLink>(state.currentRow);
  const bool shown = props && props->group && link && state.xyView;
  keepScreenPosition(state.saved, shown ? props->group : nullptr, shown ? link->id : 0,
                     shown ? state.xyView->scroll : state.saved.position);
}

// ---- the overview ----

// The members the overview's box is taken from: neither containers nor
// points.
bool isPlotOverviewMember(geometry::Geometric* member, void*) {
  return member && !member->asContainer() && !member->isKindOf(geometry::Point::desc);
}

bool sameTransform(const geometry::Transform3D& a, const geometry::Transform3D& b) {
  return std::equal(std::begin(a.r), std::end(a.r), std::begin(b.r)) &&
         std::equal(std::begin(a.t), std::end(a.t), std::begin(b.t));
}

// The rotation the overview is drawn with: the view's system rotation.
bool viewRotation(geometry::Transform3D& out) {
  view::ViewProps* view = viewerState.currentView;
  if (!view || (view->flags & 0x100) || !view->systemProps) return false;
  out = view->systemProps->rotation.toTransform();
  return true;
}

void drawOverview(int x0, int y0, int x1, int y1) {
  PlotOverview& o = state.overview;
  geometry::GeoGroup* system = viewerState.systemWorld;
  geometry::Transform3D rotation;
  const bool rotated = viewRotation(rotation);
  if (system && system == o.savedGroup && o.savedImage && (!rotated || sameTransform(rotation, o.overviewTransform))) {
    pxStRc(o.savedImage.get());
    return;
  }
  o.map.setPixelRect({int16_t(x0 + 9), int16_t(y0 + 9)}, {int16_t(x1 - 9), int16_t(y1 - 9)});
  Draw_Funny_Area_to_PS(1, x0, y0, x1, y1, 0);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
  pxFgc(viewerState.pictureBackground);
  pxRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
  if (view::ViewProps* view = viewerState.currentView; view && view->scene) o.map.setFlags(view->scene->viewport.flags);
  if (system && viewerState.objectLabelHook) {
    geometry::Box3D box = system->boxOfSelected(isPlotOverviewMember, nullptr, nullptr, true);
    // The marks are drawn with the transform the box was turned by.
    o.overviewTransform = rotated ? rotation : geometry::Transform3D::identity;
    box.transform(o.overviewTransform);
    o.map.setWindow({box.x0, box.y0}, {box.x1, box.y1});
    o.drawingRecord.mode = 0;
    viewerState.objectLabelHook(system, &o.drawingRecord);
  }
  o.savedImage.reset();
  o.savedGroup = nullptr;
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
  PlotOverview& o = state.overview;
  if (o.savedImage) pxStRc(o.savedImage.get());
  if (!state.lineGroup || !viewerState.objectLabelHook) return;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(o.map.pixelA.x - 8, o.map.pixelA.y - 8, o.map.pixelB.x + 8, o.map.pixelB.y + 8);
  o.drawingRecord.mode = 1;
  viewerState.objectLabelHook(state.lineGroup, &o.drawingRecord);
  pxView(vx0, vy0, vx1, vy1);
}

// ---- the plot ----

void fillGraphicsList() {
  ui::ViewSelectionList* list = state.graphicsList;
  state.listTexts.reset();
  if (list && list->count > 0)
    state.listTexts = list->fillStringList(state.graphicsListControl, &state.listIndex, 0x2000);
  if (state.listTexts) {
    // The list keeps the room laid out for it between the tree and the
    // pictures per page.
    Truncate_Stringlist_of_PS(state.graphicsListControl, list->shownCount(), graphicsListLines);
    Change_Activity_PS(state.graphicsListControl, 1);
  } else {
    Truncate_Stringlist_of_PS(state.graphicsListControl, 0, 1);
    Fill_Stringlist_of_PS(state.graphicsListControl, 0, noGraphics);
    Change_Activity_PS(state.graphicsListControl, -1);
    state.listIndex = 0;
  }
  drawPicturesChoice();
  state.flags = (state.flags | LINE_SCREEN_MAKE_PLOT) & ~LINE_SCREEN_FILL_LIST;
}

void makePlot(ui::ObjectSelection* selection) {
  ui::ViewSelectionList* list = state.graphicsList;
  state.currentRow = nullptr;
  if (list && list->count > 0) {
    const int32_t row = list->rowOfShown(state.listIndex);
    list->select(row);
    state.currentRow = row >= 0 && row < list->count ? list->row(row) : nullptr;
  }
  const ui::LineGraphicsLink* link = ui::linkRecord<ui::LineGraphicsLink>(state.currentRow);
  if (link && link->owner && *link->owner) {
    ui::XYPlotProps* props = *link->owner;
    viewerState.xyPlotProps = props;
    geometry::GeoGroup* bound = state.lineGroup ? state.lineGroup : selection ? selection->root : nullptr;
    if (bound) props->update(bound);
    props->refresh(0);
  }
  if (!state.lineGroup && !link) {
    if (state.xyView->real) showEmptyPlot();
  } else {
    XYPlot* plot = nullptr;
    if (FILE* file = openScratchFile("_QTV.TMP", "w+")) {
      // A plot file that could not be written whole shows the empty plot.
      const bool written = ui::writeXYPlotFile(file, state.lineGroup, state.currentRow);
      std::rewind(file);
      plot = written ? readXYPlotFromFILE(file) : nullptr;
      std::fclose(file);
      removeScratchFile("_QTV.TMP");
    }
    if (plot) {
      plot->scroll[0] = plot->scroll[1] = 0;
      if (!(state.flags & LINE_SCREEN_FROM_START)) {
        const int* from = state.saved.valid ? state.saved.position : state.xyView->scroll;
        plot->scroll[0] = from[0];
        plot->scroll[1] = from[1];
      }
    }
    if (!plot || !assignXYPlot(state.xyView, plot)) showEmptyPlot();
  }
  // The view shows what it was given at its next redraw.
  state.flags = (state.flags | LINE_SCREEN_REDRAW) & ~(LINE_SCREEN_MAKE_PLOT | LINE_SCREEN_FROM_START);
  state.saved.valid = 0;
}

// A left press on the sheet: the control that took it.
void handleControl(int id, int dx, int dy, int listBefore, int keepMode) {
  if (getTreeViewButton(state.tree, id) >= 0) {
    updateTreeView(state.tree, dx, dy, id);
  } else if (getXYPlotButton(state.xyView, id) >= 0) {
    updateXYPlot(state.xyView, dx, dy, id);
  } else if (ui::layerButtonAction(id) != 0) {
  } else if (id == state.ids.end) {
    savePosition();
    endCommand();
  } else if (id == state.ids.help) {
    lineGraphicsHelp();
  } else if (id == state.ids.properties) {
    editLineGraphicsProperties();
  } else if (id == state.ids.print) {
    switch (printChoiceDialog(state.lastPrintChoice)) {
      case PRINT_TO_PRINTER: printLineGraphics(); break;
      case PRINT_TO_VIEWER: viewLineGraphics(); break;
      case PRINT_TO_SELECTION:
        if (showsUnsavedCut())
          PrintMessage("Grafiken frei definierter Schnitte können\nnicht in der Druckauswahl abgelegt werden.\n"
                       "Nach Speichern des Schnittes ist dieser\nim Objektbaum der Linien vorhanden.\n"
                       "Dessen Grafiken können gespeichert werden.");
        else
          printLineGraphicsToSelection();
        break;
      default: break;
    }
  } else if (id == state.ids.loadPrintView) {
    runPrintSelectionRow(0);
  } else if (id == state.ids.printListManager) {
    runPrintSelectionRow(1);
  } else if (id == state.graphicsListControl) {
    if (state.listIndex != listBefore) state.flags |= LINE_SCREEN_MAKE_PLOT;
  } else if (id == state.ids.modeSelector) {
    if (ViewerMode != keepMode) state.flags |= LINE_SCREEN_LEAVE;
  } else if (id == state.picturesControl) {
    state.flags |= LINE_SCREEN_REDRAW;
  }
}

bool printShownPlot(FILE* file, void* view) { return printXYPlot(file, static_cast<XYPlot*>(view)) == 1; }

}  // namespace

PlotOverview::PlotOverview() {
  map.init(geometry::ViewportMap::mirrorY);
  drawingRecord.projection = {&overviewTransform, &map};
  drawingRecord.spare = 32;
}

LineGraphicsScreenState& lineGraphicsScreenState() { return state; }
ui::ViewMenu& lineGraphicsMenu() { return menus().lines; }
ui::ViewMenu& cutLineGraphicsMenu() { return menus().cut; }

void choosePageCount(int top, int bottom, int32_t oldCount, int32_t& pageCount, int32_t& pageIndex) {
  const int32_t count = std::clamp((bottom + 150 - top) / 150, 1, maxPageCount);
  pageIndex = oldCount > 0 ? count - oldCount + pageIndex : count - 1;
  pageIndex = std::clamp(pageIndex, 0, count - 1);
  pageCount = count;
}

// ---- entry, loop and leaving ----

void lineGraphicsScreen(ui::ObjectSelection* treeSelection, ui::ObjectSelection* lineSelection,
                        geometry::GeoGroup* group) {
  const bool selectionMode = treeSelection && lineSelection;
  TreeView* tree = nullptr;
  int keepMode = -1;
  int32_t changeCount = 0;
  if (selectionMode) {
    if (!treeSelection->tree || !treeSelection->tree->view) return;
    tree = treeSelection->tree->view;
    clearTreeViewSelection(tree);
    state.helpKey = static_cast<const char*>(treeSelection->tree->data);
    state.lineGroup = group;
    changeCount = lineSelection->changeCount;
    keepMode = VIEWER_MODE_LINE_GRAPHICS;
  } else {
    if (!group || !state.cutTree) return;
    tree = state.cutTree;
    state.helpKey = nullptr;
    state.lineGroup = group;
  }
  state.tree = tree;
  ViewerMode = VIEWER_MODE_LINE_GRAPHICS;
  const PixelRect& screen = screenLayout.screenRect;
  pxView(screen.x0, screen.y0, screen.x1, screen.y1);
  state.flags = 0;
  state.graphicsList = nullptr;
  state.currentRow = nullptr;
  feview::FEViewLayer* resultSet = viewerState.currentResultSet;

  Menus& m = menus();
  if (!state.resultsMenuRows[0] && viewerState.appMenu) {
    for (int k = 0; k < 2; ++k) {
      state.resultsMenuRows[k] = &m.results[k];
      m.results[k].init("Ergebnisse", "", LINE_MENU_RESULTS, viewerState.appMenu, nullptr, 1, nullptr);
    }
    m.lines.addRow(state.resultsMenuRows[0]);
    m.cut.addRow(state.resultsMenuRows[1]);
  }
  for (ui::ViewMenu* menu : {&m.lines, &m.cut}) {
    if (state.helpKey) menu->enableCommand(LINE_MENU_HELP, 0);
    else menu->disableCommand(LINE_MENU_HELP, 0);
  }

  // Layout.
  const PixelRect& work = screenLayout.workRect;
  const int L = work.x0, T = work.y0, R = work.x1, B = work.y1;
  const int W = selectorExtraWidth();
  const int columnLeft = R - W - 192;
  const int Y = T + (2 * (W + 184)) / 3;

  TreeViewInfo treeInfo;
  treeInfo.options = 0x3C20;
  treeInfo.x0 = columnLeft;
  treeInfo.y0 = Y + 8;
  treeInfo.x1 = R;
  const int listTop = B - 28 - graphicsListLines * Inquire_Stringlist_Row_Height() - 3;
  treeInfo.y1 = listTop - 5;
  treeInfo.cx = (treeInfo.x0 + treeInfo.x1) / 2;
  treeInfo.cy = (treeInfo.y0 + treeInfo.y1) / 2;
  treeInfo.first_id = firstControlId;
  treeInfo.on_select = onLineTreeSelect;
  const int nt = getTreeViewInfo(tree, &treeInfo);
  if (nt < 0) return;

  state.xyView = newEmptyXYPlot();
  if (!state.xyView) return;
  choosePageCount(T, B, state.pageCount, state.pageCount, state.pageIndex);
  XYPlotInfo plotInfo;
  plotInfo.options = plotOptions;
  plotInfo.x0 = L;
  plotInfo.y0 = T;
  plotInfo.x1 = R - W - 200;
  plotInfo.y1 = B;
  plotInfo.first_id = firstControlId + nt;
  plotInfo.entries = state.pageCount;
  plotInfo.pictures = state.pageIndex + 1;
  XYPlotOut plotOut;
  const int nv = getXYPlotInfo(state.xyView, &plotInfo, &plotOut);
  if (nv < 0) {
    deleteXYPlot(state.xyView);
    state.xyView = nullptr;
    return;
  }
  const int k = std::clamp(plotOut.max_pictures, 1, int(state.pageCount));
  if (state.pageIndex >= k) state.pageIndex = k - 1;

  const int mask = screenMessageMask();
  int dx = 0, dy = 0;
  {
    HiddenMouse hidden;
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(screen.x0, screen.y0, screen.x1, screen.y1, 0, 0, "", nt + nv + 20, -2);
    buildCompactToolBar(nullptr, &state.ids);
    state.graphicsListControl =
        Add_Stringlist_to_PS(columnLeft, listTop, -1, 0, selectorListWidth() - 2, graphicsListLines, 50, &state.listIndex);
    Add_SingleStep_to_Stringlist(state.graphicsListControl);
    Fill_Stringlist_of_PS(state.graphicsListControl, 0, noGraphics);
    picturesTextX = R - W - 184;
    picturesTextY = B - 11;
    Draw_Funny_Text_to_PS(picturesTextX, picturesTextY, "Bilder pro Seite", 0, 2);
    state.picturesControl = Add_Stringlist_to_PS(R - W - 80, B - 23, 1, 0, 1, 1, state.pageCount, &state.pageIndex);
    Add_SingleStep_to_Stringlist(state.picturesControl);
    for (int i = 0; i < k; ++i) Fill_Stringlist_of_PS(state.picturesControl, 0, pageTexts[i]);

    drawOverview(columnLeft, T, R, Y);

    activateXYPlot(state.xyView);
    markAll();
    activateTreeView(tree);
    if (selectionMode) {
      if (const int found = searchTreeViewElement(tree, 0, 0, lineTreeMatchesGroup, group)) {
        onLineTreeSelect(tree, getTreeViewItem(tree, found));
        showTreeViewElement(tree, found, 1);
        redrawTreeView(tree);
      } else {
        clearTreeViewSelection(tree);
        state.lineGroup = nullptr;
      }
    }
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
  }
  MENUE_t* previousMenu = PROP_SHEET_MENUE;
  Connect_Menue_to_Property_Sheet(&m.lines);
  if (viewerState.desktopMenuFlag) QMUMenuActivity(1);
  applyWindowMinMaxSize();
  QMU_MESSAGE message;
  InitQMUMessage(&message);
  message.wait = 100;

  geometry::GeoGroup* evaluated = nullptr;
  bool firstEvaluation = true;
  MENUE_t* menuGiven = nullptr;
  for (;;) {
    if (viewerState.flags || (state.flags & LINE_SCREEN_LEAVE)) break;
    if (selectionMode) {
      if (lineSelection->changeCount != changeCount && viewerState.xyPlotProps) {
        viewerState.xyPlotProps->update(state.lineGroup ? state.lineGroup : lineSelection->root);
        viewerState.xyPlotProps->refresh(0);
        state.flags |= LINE_SCREEN_ASK_LIST;
      }
      changeCount = lineSelection->changeCount;
    }
    if (viewerState.currentResultSet != resultSet) {
      resultSet = viewerState.currentResultSet;
      state.flags |= LINE_SCREEN_ASK_LIST;
      markAll();
      redrawTreeView(tree);
      continue;
    }
    if (firstEvaluation || state.lineGroup != evaluated) {
      firstEvaluation = false;
      evaluated = state.lineGroup;
      state.flags |= LINE_SCREEN_ASK_LIST;
      highlightLine();
      takeLineGroup();
      continue;
    }
    if (state.flags & LINE_SCREEN_ASK_LIST) {
      ui::ViewSelectionList* list = state.lineGroup ? appSelectionList(state.lineGroup, 3, 0) : nullptr;
      if (list != state.graphicsList) {
        state.graphicsList = list;
        state.flags |= LINE_SCREEN_FILL_LIST;
      } else {
        state.flags |= LINE_SCREEN_MAKE_PLOT;
      }
      if (list && list->updateStates(lineRowHasValues, state.lineGroup)) state.flags |= LINE_SCREEN_FILL_LIST;
      state.flags &= ~LINE_SCREEN_ASK_LIST;
      continue;
    }
    if (state.flags & LINE_SCREEN_FILL_LIST) {
      fillGraphicsList();
      continue;
    }
    if (state.flags & LINE_SCREEN_MAKE_PLOT) {
      makePlot(selectionMode ? lineSelection : nullptr);
      continue;
    }
    if (state.flags & LINE_SCREEN_REDRAW) {
      redrawXYPlot(state.xyView, plotOptions, state.pageIndex + 1);
      state.flags &= ~LINE_SCREEN_REDRAW;
      continue;
    }
    if (viewerState.desktopMenuFlag && PROP_SHEET_MENUE != menuGiven) {
      menuGiven = PROP_SHEET_MENUE;
      QMUSetMenu(menuGiven);
    }
    ui::ViewMenu* menu = currentMenu();
    if (waitForScreenMessage(mask, &message, menu, state.lineGroup) == SCREEN_MESSAGE_HANDLED) continue;
    const int listBefore = state.listIndex;
    const int id = Quick_Check_Prop_Sheet();
    state.xyView->dx = dx;
    state.xyView->dy = dy;
    tree->dx = dx;
    tree->dy = dy;
    if (id < 0) continue;
    lockWindowSize();
    handleControl(id, dx, dy, listBefore, keepMode);
    applyWindowMinMaxSize();
  }

  // Leaving.
  releaseScreenTree(tree);
  savePosition();
  deactivateXYPlot(state.xyView);
  state.listTexts.reset();
  // The wrapping group stays: the command group and the line-graphics
  // properties may point to it (it goes when a later pick replaces it).
  Connect_Menue_to_Property_Sheet(previousMenu);
  {
    HiddenMouse hidden;
    Undefine_Prop_Sheet();
  }
  deleteXYPlot(state.xyView);
  state.xyView = nullptr;
}

void runLineGraphics() {
  lineGraphicsScreen(viewerState.lineSelection, viewerState.lineSelection, viewerState.commandGroup);
  viewerState.commandGroup = state.lineGroup;
}

void runCutLineGraphics() {
  const ScreenPosition kept = state.saved;
  lineGraphicsScreen(nullptr, nullptr, viewerState.cutJustDrawn);
  state.saved = kept;
}

// ---- menu actions ----

void printLineGraphics() {
  if (state.xyView) ui::printThroughScratchFile(printShownPlot, state.xyView, false, true);
}

void viewLineGraphics() {
  if (state.xyView) ui::printThroughScratchFile(printShownPlot, state.xyView, true, true);
}

void printLineGraphicsToSelection() { printToSelectionOrFile(state.lineGroup, printShownPlot, state.xyView); }

void editLineGraphicsProperties() {
  // The line-graphics properties have no sheet: nothing follows.
  if (ui::XYPlotProps* props = viewerState.xyPlotProps) props->editSheet();
}

void lineGraphicsHelp() { Helpview(state.helpKey); }

void leaveLineGraphics() {
  ViewerMode = VIEWER_MODE_GRAPHIC;
  state.flags |= LINE_SCREEN_LEAVE;
}

void saveShownCut() {
  if (!saveCutDialog(state.lineGroup, state.cutNumber)) return;
  // The cut may now be among the saved ones: the number and the menu follow.
  takeLineGroup();
}

// ---- session ----

bool writeLineGraphicsScreenState(FILE* file) { return writeScreenPosition(file, state.saved); }
bool readLineGraphicsScreenState(FILE* file) { return readScreenPosition(file, state.saved); }

// ---- tree callbacks ----

void onLineTreeSelect(TreeView* view, TreeViewItem* item) {
  if (!item) return;
  setTreeViewSelection(view, item->handle);
  auto* object = static_cast<geometry::Geometric*>(item->data);
  state.lineGroup = nullptr;
  if (!object) return;
  if (!object->isKindOf(feview::FEViewPosition::desc)) return;  // no plot
  if (geometry::GeoGroup* g = object->asGroup()) state.lineGroup = g;
  else state.lineGroup = state.tempGroup.wrap(object);
}

int markLineTreeElement(TreeViewItem** item, void*, int) {
  if (!item || !*item) return 1;
  auto* object = static_cast<geometry::Geometric*>((*item)->data);
  geometry::GeoGroup* group = object ? object->asGroup() : nullptr;
  const ui::ViewSelectionList* list = group ? appSelectionList(group, 3, 0) : nullptr;
  const bool none = !list || list->count == 0;
  (*item)->flags = none ? (*item)->flags | TREEVIEW_GREYED : (*item)->flags & ~TREEVIEW_GREYED;
  return 1;
}

int lineTreeMatchesGroup(TreeViewItem* item, void* group) { return item && item->data == group; }

}  // namespace kestravo
