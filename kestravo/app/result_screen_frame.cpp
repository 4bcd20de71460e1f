#include "kestravo/app/result_screen_frame.h"

#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/view_commands.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/info_windows.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/tree_views.h"
#include "kestravo/ui/view_menu.h"
#include "platform/widgets/zelkgrft.h"
#include "platform/window/help.h"
#include "platform/window/keyboard.h"
#include "platform/window/movewin.h"
#include "platform/window/zelkwin.h"

namespace kestravo {

namespace {

int treeItemHolds(TreeViewItem* item, void* group) { return item && item->data == group; }

void markAll(ResultScreenContent& c) { applyToTreeViewElements(c.screen.tree, 0, 0, markScreenTreeElement, &c); }

void fillList(ResultScreenContent& c) {
  ResultScreen& s = c.screen;
  ui::ViewSelectionList* list = s.list;
  s.listTexts.reset();
  if (list && list->count > 0) s.listTexts = list->fillStringList(s.listControl, &s.listIndex, 0x2000, s.listLines);
  if (s.listTexts) {
    c.listFilled(*list);
    // The list keeps the room laid out for it below the tree.
    Truncate_Stringlist_of_PS(s.listControl, list->shownCount(), s.listLines);
    Change_Activity_PS(s.listControl, 1);
  } else {
    Truncate_Stringlist_of_PS(s.listControl, 0, 1);
    Fill_Stringlist_of_PS(s.listControl, 0, s.emptyListText);
    Change_Activity_PS(s.listControl, -1);
    s.listIndex = 0;
  }
  c.listShown();
  s.flags = (s.flags | SCREEN_MAKE_VIEW) & ~SCREEN_FILL_LIST;
}

void askList(ResultScreenContent& c) {
  ResultScreen& s = c.screen;
  geometry::GeoGroup* group = c.shownGroup();
  ui::ViewSelectionList* list = c.listOf(group);
  if (list != s.list) {
    s.list = list;
    s.flags |= SCREEN_FILL_LIST;
  } else {
    s.flags |= SCREEN_MAKE_VIEW;
  }
  if (list && list->updateStates(c.rowTest(), group)) s.flags |= SCREEN_FILL_LIST;
  s.flags &= ~SCREEN_ASK_LIST;
}

void print(ResultScreenContent& c, int choice) {
  switch (choice) {
    case PRINT_TO_PRINTER: printShownView(c, false); break;
    case PRINT_TO_VIEWER: printShownView(c, true); break;
    case PRINT_TO_SELECTION: c.printToSelection(); break;
    default: break;
  }
}

// A left press on the sheet: the control that took it.
void handleControl(ResultScreenContent& c, int id, int dx, int dy, int listBefore) {
  ResultScreen& s = c.screen;
  if (c.ownControlFirst(id, dx, dy)) {
  } else if (getTreeViewButton(s.tree, id) >= 0) {
    updateTreeView(s.tree, dx, dy, id);
  } else if (c.viewControl(id, dx, dy)) {
  } else if (ui::layerButtonAction(id) != 0) {
  } else if (id == s.ids.end) {
    c.beforeEnd();
    saveScreenPosition(c);
    endCommand();
  } else if (id == s.ids.help) {
    showScreenHelp(s);
  } else if (id == s.ids.properties) {
    c.editProperties();
  } else if (id == s.ids.print) {
    print(c, printChoiceDialog(s.lastPrintChoice));
  } else if (id == s.ids.loadPrintView) {
    runPrintSelectionRow(0);
  } else if (id == s.ids.printListManager) {
    runPrintSelectionRow(1);
  } else if (id == s.listControl) {
    if (s.listIndex != listBefore) s.flags |= SCREEN_MAKE_VIEW;
  } else if (id == s.ids.modeSelector) {
    if (viewerSession().viewerMode != c.keptMode()) s.flags |= SCREEN_LEAVE;
  } else {
    c.ownControlLast(id);
  }
}

// The screen's keys. The control with the keyboard's place takes its keys:
// Tab and Shift+Tab move the place over the sheet's controls, Enter and the
// space bar press a button, the arrows move a list's choice; a control
// worked so reports as after a click, and the pass goes on to the sheet's
// check (false). F10, Shift+F10 and the Menu key open the screen's menu,
// F1 its help, Esc goes back to the graphic view as the menu's last row
// does. A key with nothing to do here is taken, so that none waits to be
// dropped when a sheet opens later. True when a key was taken.
bool takeScreenKey(ResultScreenContent& c) {
  if (hitkey() < 0) return false;
  const int key = getkey();
  if (Key_to_Prop_Sheet_and_Move_Wins(key) || key == 9 || key == QMU_KEY_SHIFT_TAB || key == 13 || key == ' ')
    return false;
  ResultScreen& s = c.screen;
  if (key == QMU_KEY_F10 || key == QMU_KEY_SHIFT_F10) {
    const PixelRect& r = screenLayout.workRect;
    Open_Next_Menue_by_Key((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    runScreenMenu(c.menu(), c.shownGroup());
  } else if (key == QMU_KEY_F1) {
    if (s.helpKey) showScreenHelp(s);
  } else if (key == 27) {
    leaveScreen(s);  // as the menu's last row
  }
  return true;
}

// The sheet with the tool bar, the list, the content's controls and the
// tree, the start element selected. False when a view could not be set up.
bool defineSheet(ResultScreenContent& c, geometry::GeoGroup* start, bool seekStart, int& dx, int& dy) {
  ResultScreen& s = c.screen;
  ScreenColumn column;
  if (!c.layOut(column)) return false;
  TreeViewInfo treeInfo;
  treeInfo.options = 0x3C20;
  treeInfo.x0 = column.left;
  treeInfo.y0 = column.treeTop;
  treeInfo.x1 = screenLayout.workRect.x1;
  treeInfo.y1 = column.listTop - 5;
  treeInfo.cx = (treeInfo.x0 + treeInfo.x1) / 2;
  treeInfo.cy = (treeInfo.y0 + treeInfo.y1) / 2;
  treeInfo.first_id = column.firstTreeId;
  treeInfo.on_select = c.treeSelect();
  const int nt = getTreeViewInfo(s.tree, &treeInfo);
  if (nt < 0) return false;
  const int nv = c.makeViewControls(column.firstTreeId + nt);
  if (nv < 0) return false;

  HiddenMouse hidden;
  const PixelRect& screen = screenLayout.screenRect;
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(screen.x0, screen.y0, screen.x1, screen.y1, 0, 0, "", c.extraIdCount() + nt + nv + 20, -2);
  buildCompactToolBar(nullptr, &s.ids);
  s.listControl = Add_Stringlist_to_PS(column.left, column.listTop, -1, 0, selectorListWidth() - 2, s.listLines,
                                       50, &s.listIndex);
  Add_SingleStep_to_Stringlist(s.listControl);
  Fill_Stringlist_of_PS(s.listControl, 0, s.emptyListText);
  c.addControls();
  markAll(c);
  activateTreeView(s.tree);
  if (seekStart) {
    if (const int found = searchTreeViewElement(s.tree, 0, 0, treeItemHolds, start)) {
      treeInfo.on_select(s.tree, getTreeViewItem(s.tree, found));
      showTreeViewElement(s.tree, found, 1);
      redrawTreeView(s.tree);
    } else {
      clearTreeViewSelection(s.tree);
      c.clearShownGroup();
    }
  }
  Activate_Prop_Sheet();
  Prop_Sheet_Displacement(&dx, &dy);
  return true;
}

// One step of the loop's pending work; false when there was none.
bool doPendingWork(ResultScreenContent& c, ui::ObjectSelection* selection) {
  ResultScreen& s = c.screen;
  if (s.flags & SCREEN_ASK_LIST) {
    askList(c);
  } else if (s.flags & SCREEN_FILL_LIST) {
    fillList(c);
  } else if (s.flags & SCREEN_MAKE_VIEW) {
    c.makeView(selection);
    // The view shows what it was given at its next redraw.
    s.flags = (s.flags | SCREEN_REDRAW) & ~(SCREEN_MAKE_VIEW | SCREEN_FROM_START);
  } else if (s.flags & SCREEN_REDRAW) {
    c.redrawView();
    s.flags &= ~SCREEN_REDRAW;
  } else {
    return false;
  }
  return true;
}

// The loop from the state the screen was entered with: the selection's
// change count, the result set and the sheet's displacement.
struct LoopStart {
  int32_t changeCount = 0;
  feview::FEViewLayer* resultSet = nullptr;
  int dx = 0, dy = 0;
};

void runLoop(ResultScreenContent& c, ui::ObjectSelection* selection, LoopStart start) {
  ResultScreen& s = c.screen;
  const int mask = screenMessageMask();
  QMU_MESSAGE message;
  InitQMUMessage(&message);
  message.wait = 100;
  int32_t changeCount = start.changeCount;
  feview::FEViewLayer* resultSet = start.resultSet;
  const int dx = start.dx, dy = start.dy;
  geometry::GeoGroup* evaluated = nullptr;
  bool firstEvaluation = true;
  MENUE_t* menuGiven = nullptr;
  for (;;) {
    if (viewerState().flags || (s.flags & SCREEN_LEAVE)) break;
    if (selection && selection->changeCount != changeCount) {
      changeCount = selection->changeCount;
      c.selectionChanged(selection);
    }
    if (viewerState().currentResultSet != resultSet) {
      resultSet = viewerState().currentResultSet;
      s.flags |= SCREEN_ASK_LIST;
      markAll(c);
      redrawTreeView(s.tree);
      continue;
    }
    if (firstEvaluation || c.shownGroup() != evaluated) {
      firstEvaluation = false;
      evaluated = c.shownGroup();
      s.flags |= SCREEN_ASK_LIST;
      c.shownGroupChanged();
      continue;
    }
    if (doPendingWork(c, selection)) continue;
    // The desktop's menu bar follows the menu connected to the sheet.
    if (viewerState().desktopMenuFlag && PROP_SHEET_MENUE != menuGiven) {
      menuGiven = PROP_SHEET_MENUE;
      QMUSetMenu(menuGiven);
    }
    // The sheet is asked on every pass, as in the graphic view: after a left
    // press for the control under it, otherwise so that it follows the
    // releases that the mask leaves out.
    if (waitForScreenMessage(mask, &message, c.menu(), c.shownGroup()) == SCREEN_MESSAGE_HANDLED) continue;
    if (takeScreenKey(c)) continue;
    const int listBefore = s.listIndex;
    const int id = Quick_Check_Prop_Sheet();
    s.tree->dx = dx;
    s.tree->dy = dy;
    c.displace(dx, dy);
    if (id < 0) continue;
    lockWindowSize();
    handleControl(c, id, dx, dy, listBefore);
    applyWindowMinMaxSize();
  }
}

}  // namespace

int markScreenTreeElement(TreeViewItem** item, void* content, int) {
  if (!item || !*item) return 1;
  const ui::ViewSelectionList* list =
      static_cast<ResultScreenContent*>(content)->listOf(static_cast<geometry::Geometric*>((*item)->data));
  const bool none = !list || list->count == 0;
  (*item)->flags = none ? (*item)->flags | TREEVIEW_GREYED : (*item)->flags & ~TREEVIEW_GREYED;
  return 1;
}

void runResultScreen(ResultScreenContent& c, TreeView* tree, ui::ObjectSelection* selection, geometry::GeoGroup* start,
                     bool seekStart) {
  ResultScreen& s = c.screen;
  s.tree = tree;
  const PixelRect& screen = screenLayout.screenRect;
  pxView(screen.x0, screen.y0, screen.x1, screen.y1);
  s.flags = 0;
  s.list = nullptr;
  s.currentRow = nullptr;
  LoopStart loop{selection ? selection->changeCount : 0, viewerState().currentResultSet};
  if (!defineSheet(c, start, seekStart, loop.dx, loop.dy)) return c.abandon();
  MENUE_t* previousMenu = PROP_SHEET_MENUE;
  Connect_Menue_to_Property_Sheet(c.menu());
  if (viewerState().desktopMenuFlag) QMUMenuActivity(1);
  applyWindowMinMaxSize();
  runLoop(c, selection, loop);

  // Leaving.
  releaseScreenTree(tree);
  saveScreenPosition(c);
  c.deactivate();
  s.listTexts.reset();
  // The wrapping group stays: the command group and the property objects
  // may point to it (it goes when a later pick replaces it).
  Connect_Menue_to_Property_Sheet(previousMenu);
  {
    HiddenMouse hidden;
    Undefine_Prop_Sheet();
  }
  c.release();
}

void saveScreenPosition(const ResultScreenContent& c) {
  ResultScreen& s = c.screen;
  const geometry::GeoGroup* group = nullptr;
  int32_t id = 0;
  const int* scroll = nullptr;
  if (c.shownPosition(group, id, scroll)) keepScreenPosition(s.saved, group, id, scroll);
  else keepScreenPosition(s.saved, nullptr, 0, s.saved.position);
}

void startScroll(const ResultScreen& s, const int* current, int* scroll) {
  scroll[0] = scroll[1] = 0;
  if (s.flags & SCREEN_FROM_START) return;
  const int* from = s.saved.valid ? s.saved.position : current;
  scroll[0] = from[0];
  scroll[1] = from[1];
}

void chooseCurrentRow(ResultScreen& s) {
  ui::ViewSelectionList* list = s.list;
  s.currentRow = nullptr;
  if (list && list->count > 0) {
    const int32_t row = list->rowOfShown(s.listIndex);
    list->select(row);
    s.currentRow = row >= 0 && row < list->count ? list->row(row) : nullptr;
  }
}

void printShownView(const ResultScreenContent& c, bool toViewer) {
  if (void* view = c.view()) ui::printThroughScratchFile(c.writer(), view, toViewer, true);
}

void printShownToSelection(const ResultScreenContent& c, geometry::GeoGroup* group) {
  printToSelectionOrFile(group, c.writer(), c.view());
}

void showScreenHelp(const ResultScreen& s) { Helpview(s.helpKey); }

void leaveScreen(ResultScreen& s) {
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  s.flags |= SCREEN_LEAVE;
}

geometry::Geometric* selectTreeItem(TreeView* view, TreeViewItem* item) {
  setTreeViewSelection(view, item->handle);
  return static_cast<geometry::Geometric*>(item->data);
}

void buildOutputMenu(ui::ViewMenu& menu, ui::ViewMenuRow* rows, const OutputCommands& commands) {
  rows[0].init("auf Drucker", "", SCREEN_MENU_OUTPUT, nullptr, commands.print, 1, nullptr);
  rows[1].init("auf Viewer", "", SCREEN_MENU_OUTPUT, nullptr, commands.view, 1, nullptr);
  menu.addRow(&rows[0]);
  menu.addRow(&rows[1]);
  if (!commands.select) return;
  rows[2].init("in Druckauswahl", "", SCREEN_MENU_SELECTION, nullptr, commands.select, 1, nullptr);
  menu.addRow(&rows[2]);
}

void buildScreenMenu(ui::ViewMenu& menu, ui::ViewMenuRow (&rows)[5], const ScreenMenuRows& m) {
  rows[0].init("Eigenschaften", "", SCREEN_MENU_PROPERTIES, nullptr, m.properties, m.propertiesActive, nullptr);
  rows[1].init("Ausgabe", "", -1, m.output, nullptr, 1, nullptr);
  ui::ViewMenuRow& help = rows[m.extraText ? 2 : 3];
  help.init("Hilfe", "", SCREEN_MENU_HELP, nullptr, m.help, 1, nullptr);
  if (m.extraText) rows[3].init(m.extraText, "", m.extraId, nullptr, m.extra, 1, nullptr);
  // The four rows of the print selection are the graphic view's.
  else rows[2].init("Druckauswahl", "", -1, &printSelectionMenu(), nullptr, 1, nullptr);
  rows[4].init(m.endText, "", SCREEN_MENU_END, nullptr, m.end, 1, nullptr);
  for (ui::ViewMenuRow& r : rows) menu.addRow(&r);
}

void addResultsRow(ui::ViewMenu& menu, ui::ViewMenuRow& row, ui::ViewMenuRow*& added, int32_t id) {
  if (added || !viewerState().appMenu) return;
  row.init("Ergebnisse", "", id, viewerState().appMenu, nullptr, 1, nullptr);
  menu.addRow(&row);
  added = &row;
}

void enableHelp(ui::ViewMenu& menu, const char* helpKey) {
  if (helpKey) menu.enableCommand(SCREEN_MENU_HELP, 0);
  else menu.disableCommand(SCREEN_MENU_HELP, 0);
}

}  // namespace kestravo
