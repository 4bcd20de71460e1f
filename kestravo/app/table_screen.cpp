#include "kestravo/app/table_screen.h"

#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/tool_bar_geometry.h"
#include "kestravo/app/view_commands.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/thing.h"
#include "kestravo/ui/info_windows.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/result_table.h"
#include "kestravo/ui/spinners.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/tree_views.h"
#include "kestravo/ui/view_menu.h"
#include "kestravo/ui/xy_plot.h"
#include "platform/widgets/zelkgrft.h"
#include "platform/window/help.h"
#include "platform/window/zelkwin.h"

namespace kestravo {

namespace {

constexpr int firstControlId = 21;
// Visible rows of the table list; the tree ends above them.
constexpr int tableListLines = 5;
constexpr const char* noTable = "keine Tabelle";

TableScreenState state;

// ---- menu ----

void printTableCommand() { printTable(); }
void viewTableCommand() { viewTable(); }
void printTableToSelectionCommand() { printTableToSelection(); }

struct Menus {
  ui::ViewMenu bar, output;
  ui::ViewMenuRow outputRows[3], barRows[5], results;
  Menus() {
    outputRows[0].init("auf Drucker", "", TABLE_MENU_OUTPUT, nullptr, printTableCommand, 1, nullptr);
    outputRows[1].init("auf Viewer", "", TABLE_MENU_OUTPUT, nullptr, viewTableCommand, 1, nullptr);
    outputRows[2].init("in Druckauswahl", "", TABLE_MENU_SELECTION, nullptr, printTableToSelectionCommand, 1,
                       nullptr);
    for (auto& r : outputRows) output.addRow(&r);
    barRows[0].init("Eigenschaften", "", TABLE_MENU_PROPERTIES, nullptr, editTableProperties, 1, nullptr);
    barRows[1].init("Ausgabe", "", -1, &output, nullptr, 1, nullptr);
    // The four rows of the print selection are the graphic view's.
    barRows[2].init("Druckauswahl", "", -1, &printSelectionMenu(), nullptr, 1, nullptr);
    barRows[3].init("Hilfe", "", TABLE_MENU_HELP, nullptr, tableScreenHelp, 1, nullptr);
    barRows[4].init("Ende Tabellen", "", TABLE_MENU_END, nullptr, leaveTableScreen, 1, nullptr);
    for (auto& r : barRows) bar.addRow(&r);
  }
};

Menus& menus() {
  static Menus m;
  return m;
}

// Built before the program starts, as the other menus.
[[maybe_unused]] const ui::ViewMenu* const builtMenu = &tableScreenMenu();

// ---- helpers ----

geometry::GeoGroup* checkedOrRoot(ui::ObjectSelection* s) {
  return s->selectedObjects && s->selectedObjects->count() > 0 ? s->selectedObjects : s->root;
}

// The groups the current table properties are bound to: the element's
// group with the picked object (its wrapping group for an object that is
// no group), else the selection's checked group or root.
void updateTableProps(ui::TableProps* props, ui::ObjectSelection* selection) {
  if (!props) return;
  if (state.treeGroup) {
    geometry::GeoGroup* picked = nullptr;
    if (state.pickedObject) picked = state.pickedObject->asGroup() ? state.pickedObject->asGroup() : state.treeGroup;
    props->update(state.treeGroup, picked ? picked : checkedOrRoot(selection));
  } else {
    props->update(selection->root, checkedOrRoot(selection));
  }
}

// The list of the tables of an element's object; an object that is no group
// is asked as a group holding it alone.
ui::ViewSelectionList* tablesOf(geometry::Geometric* object) {
  if (!object) return nullptr;
  if (geometry::GeoGroup* g = object->asGroup()) return appSelectionList(g, 0, 0);
  geometry::GeoGroup probe;
  probe.add(object);
  ui::ViewSelectionList* list = appSelectionList(&probe, 0, 0);
  probe.removeAll();
  return list;
}

int32_t rowHasValues(const ui::ViewSelectionListRow* row, geometry::Geometric* group) {
  return ui::tableRowHasValues(row, group);
}

void markAll() {
  applyToTreeViewElements(state.tree, 0, 0, markTableTreeElement, nullptr);
}

// The table view shows an empty table.
void showEmptyTable() { assignOLITable(state.tableView, newEmptyOLITable()); }

void savePosition() {
  const auto* props = viewerState.tableProps;
  const ui::TableLink* link = ui::linkRecord<ui::TableLink>(state.currentRow);
  const bool shown = props && props->boundGroup && link && state.tableView;
  // The id word is the second word of the link record: the row's code.
  keepScreenPosition(state.saved, shown ? props->boundGroup : nullptr, shown ? link->code : 0,
                     shown ? state.tableView->scroll : state.saved.position);
}

void search(bool forward) {
  if (forward) state.searchFlags |= 2;
  else state.searchFlags &= ~2;
  if (selectOLITableString(state.searchField, state.tableView, state.searchFlags))
    state.flags |= TABLE_SCREEN_REDRAW;  // the row found, scrolled into view
  else
    SearchButtonsNotFoundMessage(state.searchButtons);
  redrawSearchButtons(state.searchButtons);
}

// The table of the current list row (loop step 7).
void makeTable(ui::ObjectSelection* selection) {
  ui::ViewSelectionList* list = state.tableList;
  state.currentRow = nullptr;
  if (list && list->count > 0) {
    const int32_t row = list->rowOfShown(state.listIndex);
    list->select(row);
    state.currentRow = row >= 0 && row < list->count ? list->row(row) : nullptr;
  }
  const ui::TableLink* link = ui::linkRecord<ui::TableLink>(state.currentRow);
  if (link && link->owner && *link->owner) {
    ui::TableProps* props = *link->owner;
    viewerState.tableProps = props;
    updateTableProps(props, selection);
    props->refresh();
    if (OLITable* table = ui::makeResultOLITable(props, state.currentRow, 0)) {
      table->scroll[0] = table->scroll[1] = 0;
      if (!(state.flags & TABLE_SCREEN_FROM_START)) {
        const int32_t* from = state.saved.valid ? state.saved.position : state.tableView->scroll;
        table->scroll[0] = from[0];
        table->scroll[1] = from[1];
      }
      state.saved.valid = 0;
      if (!assignOLITable(state.tableView, table)) showEmptyTable();
    } else {
      showEmptyTable();
    }
  } else if (state.tableView->real) {
    showEmptyTable();
  }
  // The view shows what it was given at its next redraw.
  state.flags = (state.flags | TABLE_SCREEN_REDRAW) & ~(TABLE_SCREEN_MAKE_TABLE | TABLE_SCREEN_FROM_START);
}

// The table list (loop step 6).
void fillTableList() {
  ui::ViewSelectionList* list = state.tableList;
  state.listTexts.reset();
  if (list && list->count > 0) state.listTexts = list->fillStringList(state.tableListControl, &state.listIndex, 0x2000);
  if (state.listTexts) {
    // A current row without values for the shown objects (the result set
    // changed under it) gives way to the first row that has some, so that
    // a table shows at once.
    const ui::ViewSelectionListRow* at = list->row(list->rowOfShown(state.listIndex));
    if (at && at->state != 1)
      for (int32_t k = 0; k < list->shownCount(); ++k)
        if (const ui::ViewSelectionListRow* r = list->row(list->rowOfShown(k)); r && r->state == 1) {
          state.listIndex = k;
          break;
        }
    // The list keeps the room laid out for it below the tree.
    Truncate_Stringlist_of_PS(state.tableListControl, list->shownCount(), tableListLines);
    Change_Activity_PS(state.tableListControl, 1);
  } else {
    Truncate_Stringlist_of_PS(state.tableListControl, 0, 1);
    Fill_Stringlist_of_PS(state.tableListControl, 0, noTable);
    Change_Activity_PS(state.tableListControl, -1);
    state.listIndex = 0;
  }
  state.flags = (state.flags | TABLE_SCREEN_MAKE_TABLE) & ~TABLE_SCREEN_FILL_LIST;
}

// A left press on the sheet: the control that took it.
void handleControl(int id, int dx, int dy, int listBefore) {
  SearchButtons* bar = state.searchButtons;
  if (getSearchButtonsButton(bar, id) >= firstControlId) {
    const int b = updateSearchButtons(bar, dx, dy, id) - firstControlId;
    switch (b) {
      case SEARCH_LEAVE:
        ViewerMode = VIEWER_MODE_GRAPHIC;
        state.flags |= TABLE_SCREEN_LEAVE;
        break;
      case SEARCH_HELP: tableScreenHelp(); break;
      case SEARCH_BACKWARD: search(false); break;
      case SEARCH_FORWARD: search(true); break;
      case SEARCH_OPTION_ON:
      case SEARCH_OPTION_OFF:
        setSearchButtonsFont(bar, b == SEARCH_OPTION_ON ? 1 : 0);
        state.flags |= TABLE_SCREEN_REDRAW;
        break;
      default: break;
    }
  } else if (getTreeViewButton(state.tree, id) >= 0) {
    updateTreeView(state.tree, dx, dy, id);
  } else if (getOLITableButton(state.tableView, id) >= 0) {
    updateOLITable(state.tableView, dx, dy, id);
  } else if (ui::layerButtonAction(id) > 0) {
  } else if (id == state.ids.end) {
    viewerState.commandGroup = state.treeGroup;
    savePosition();
    endCommand();
  } else if (id == state.ids.help) {
    tableScreenHelp();
  } else if (id == state.ids.properties) {
    editTableProperties();
  } else if (id == state.ids.print) {
    switch (printChoiceDialog(state.lastPrintChoice)) {
      case PRINT_TO_PRINTER: printTable(); break;
      case PRINT_TO_VIEWER: viewTable(); break;
      case PRINT_TO_SELECTION: printTableToSelection(); break;
      default: break;
    }
  } else if (id == state.ids.loadPrintView) {
    runPrintSelectionRow(0);
  } else if (id == state.ids.printListManager) {
    runPrintSelectionRow(1);
  } else if (id == state.tableListControl) {
    if (state.listIndex != listBefore) state.flags |= TABLE_SCREEN_MAKE_TABLE;
  } else if (id == state.ids.modeSelector) {
    if (ViewerMode != VIEWER_MODE_TABLES) state.flags |= TABLE_SCREEN_LEAVE;
  }
}

bool printShownTable(FILE* file, void* view) { return printOLITable(file, static_cast<OLITable*>(view)) == 1; }

}  // namespace

TableScreenState& tableScreenState() { return state; }

ui::ViewMenu& tableScreenMenu() { return menus().bar; }

// ---- entry, loop and leaving ----

void tableScreen(ui::ObjectSelection* treeSelection, ui::ObjectSelection* tableSelection, geometry::GeoGroup* group) {
  ViewerMode = VIEWER_MODE_TABLES;
  const PixelRect& screen = screenLayout.screenRect;
  pxView(screen.x0, screen.y0, screen.x1, screen.y1);
  if (!treeSelection || !tableSelection || !treeSelection->tree || !treeSelection->tree->view) return;
  TreeView* tree = treeSelection->tree->view;
  state.tree = tree;
  clearTreeViewSelection(tree);
  saveTreeViewElementState(tree, 8);
  clearTreeViewItemState(tree, -1, 0, 8);

  int32_t changeCount = tableSelection->changeCount;
  state.flags = 0;
  state.treeGroup = group;
  state.pickedObject = nullptr;
  state.tableList = nullptr;
  state.currentRow = nullptr;
  feview::FEViewLayer* resultSet = viewerState.currentResultSet;

  if (!state.searchButtons) {
    state.searchField = newEditList(15, 10);
    state.searchButtons = newSearchButtons(state.searchField, 15, 10);
    setSearchButtonsFont(state.searchButtons, 1);
  }

  // Layout.
  const PixelRect& work = screenLayout.workRect;
  const int L = work.x0, T = work.y0, R = work.x1, B = work.y1;
  const int W = selectorExtraWidth();
  state.helpKey = static_cast<const char*>(treeSelection->tree->data);
  SearchButtonsInfo searchInfo;
  searchInfo.options = 36;
  searchInfo.x = L;
  searchInfo.y = T;
  searchInfo.help_key = state.helpKey;
  searchInfo.first_id = firstControlId;
  SearchButtonsOut searchOut;
  // A set-up that fails ends the screen before anything is drawn.
  auto abandon = [tree] { restoreTreeViewElementState(tree, 8); };
  if (!getSearchButtonsInfo(state.searchButtons, &searchInfo, &searchOut)) return abandon();
  const int h = searchOut.height, ns = searchOut.ids;
  ui::ViewMenu& menu = tableScreenMenu();
  if (state.helpKey) menu.enableCommand(TABLE_MENU_HELP, 0);
  else menu.disableCommand(TABLE_MENU_HELP, 0);

  const int treeLeft = R - W - 192;
  // The table list shows its rows at once (not as a drop-down list): the tree
  // ends above them.
  const int listTop = B - tableListLines * Inquire_Stringlist_Row_Height() - 4;
  TreeViewInfo treeInfo;
  treeInfo.options = 0x3C20;
  treeInfo.x0 = treeLeft;
  treeInfo.y0 = T + h;
  treeInfo.x1 = R;
  treeInfo.y1 = listTop - 5;
  treeInfo.cx = (treeInfo.x0 + treeInfo.x1) / 2;
  treeInfo.cy = (treeInfo.y0 + treeInfo.y1) / 2;
  treeInfo.first_id = firstControlId + ns;
  treeInfo.on_select = onTableTreeSelect;
  const int nt = getTreeViewInfo(tree, &treeInfo);
  if (nt < 0) return abandon();

  state.tableView = newEmptyOLITable();
  if (!state.tableView) return abandon();
  OLITableInfo viewInfo;
  viewInfo.options = 0xE00 | (getSearchButtonsFont(state.searchButtons) == 1 ? OLI_TABLE_LARGE_FONT : 0);
  viewInfo.x0 = L;
  viewInfo.y0 = T + h + 8;
  viewInfo.x1 = treeLeft - 8;
  viewInfo.y1 = B;
  viewInfo.first_id = firstControlId + ns + nt;
  const int nv = getOLITableInfo(state.tableView, &viewInfo);
  if (nv < 0) {
    deleteOLITable(state.tableView);
    state.tableView = nullptr;
    return abandon();
  }

  if (!state.resultsMenuRow && viewerState.appMenu) {
    state.resultsMenuRow = &menus().results;
    state.resultsMenuRow->init("Ergebnisse", "", TABLE_MENU_RESULTS, viewerState.appMenu, nullptr, 1, nullptr);
    menu.addRow(state.resultsMenuRow);
  }
  const int mask = screenMessageMask();

  // The sheet.
  int dx = 0, dy = 0;
  {
    HiddenMouse hidden;
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(screen.x0, screen.y0, screen.x1, screen.y1, 0, 0, "", ns + nt + nv + 20, -2);
    buildCompactToolBar(nullptr, &state.ids);
    state.tableListControl = Add_Stringlist_to_PS(treeLeft, listTop, -1, 0, selectorListWidth() - 2,
                                                  tableListLines, 50, &state.listIndex);
    Add_SingleStep_to_Stringlist(state.tableListControl);
    Fill_Stringlist_of_PS(state.tableListControl, 0, noTable);
    activateSearchButtons(state.searchButtons);
    Draw_Funny_Line_to_PS(1, L, T - 1, R, T - 1);
    Draw_Funny_Line_to_PS(1, L, T + h, R, T + h);
    activateOLITable(state.tableView);
    markAll();
    activateTreeView(tree);
    if (group) {
      if (const int found = searchTreeViewElement(tree, 0, 0, tableTreeMatchesGroup, group)) {
        onTableTreeSelect(tree, getTreeViewItem(tree, found));
        showTreeViewElement(tree, found, 1);
        redrawTreeView(tree);
      } else {
        clearTreeViewSelection(tree);
        state.treeGroup = nullptr;
      }
    }
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
  }
  MENUE_t* previousMenu = PROP_SHEET_MENUE;
  Connect_Menue_to_Property_Sheet(&menu);
  if (viewerState.desktopMenuFlag) {
    QMUSetMenu(&menu);
    QMUMenuActivity(1);
  }
  applyWindowMinMaxSize();
  QMU_MESSAGE message;
  InitQMUMessage(&message);
  message.wait = 100;

  geometry::GeoGroup* evaluated = nullptr;
  bool firstEvaluation = true;
  for (;;) {
    if (viewerState.flags || (state.flags & TABLE_SCREEN_LEAVE)) break;
    if (tableSelection->changeCount != changeCount) {
      changeCount = tableSelection->changeCount;
      if (viewerState.tableProps && state.currentRow) {
        updateTableProps(viewerState.tableProps, tableSelection);
        viewerState.tableProps->refresh();
        state.flags |= TABLE_SCREEN_ASK_LIST;
      }
    }
    if (viewerState.currentResultSet != resultSet) {
      resultSet = viewerState.currentResultSet;
      state.flags |= TABLE_SCREEN_ASK_LIST;
      markAll();
      redrawTreeView(tree);
      continue;
    }
    if (firstEvaluation || state.treeGroup != evaluated) {
      firstEvaluation = false;
      evaluated = state.treeGroup;
      state.flags |= TABLE_SCREEN_ASK_LIST | (state.saved.valid ? 0 : TABLE_SCREEN_FROM_START);
      continue;
    }
    if (state.flags & TABLE_SCREEN_ASK_LIST) {
      ui::ViewSelectionList* list = appSelectionList(state.treeGroup, 0, 0);
      if (list != state.tableList) {
        state.tableList = list;
        state.flags |= TABLE_SCREEN_FILL_LIST;
      } else {
        state.flags |= TABLE_SCREEN_MAKE_TABLE;
      }
      if (list && list->updateStates(rowHasValues, state.treeGroup)) state.flags |= TABLE_SCREEN_FILL_LIST;
      state.flags &= ~TABLE_SCREEN_ASK_LIST;
      continue;
    }
    if (state.flags & TABLE_SCREEN_FILL_LIST) {
      fillTableList();
      continue;
    }
    if (state.flags & TABLE_SCREEN_MAKE_TABLE) {
      makeTable(tableSelection);
      continue;
    }
    if (state.flags & TABLE_SCREEN_REDRAW) {
      redrawOLITable(state.tableView,
                     0xE00 | (getSearchButtonsFont(state.searchButtons) == 1 ? OLI_TABLE_LARGE_FONT : 0));
      state.flags &= ~TABLE_SCREEN_REDRAW;
      continue;
    }
    // The sheet is asked on every pass, as in the graphic view: after a left
    // press for the control under it, otherwise so that it follows the
    // releases that the mask leaves out.
    if (waitForScreenMessage(mask, &message, &menu, state.treeGroup) == SCREEN_MESSAGE_HANDLED) continue;
    const int listBefore = state.listIndex;
    const int id = Quick_Check_Prop_Sheet();
    tree->dx = state.tableView->dx = state.searchButtons->dx = dx;
    tree->dy = state.tableView->dy = state.searchButtons->dy = dy;
    if (id < 0) continue;
    lockWindowSize();
    handleControl(id, dx, dy, listBefore);
    applyWindowMinMaxSize();
  }

  // Leaving.
  releaseScreenTree(tree);
  savePosition();
  deactivateOLITable(state.tableView);
  deactivateSearchButtons(state.searchButtons);
  state.listTexts.reset();
  // The wrapping group stays: the command group and the table properties
  // may point to it (it goes when a later pick replaces it).
  Connect_Menue_to_Property_Sheet(previousMenu);
  {
    HiddenMouse hidden;
    Undefine_Prop_Sheet();
  }
  deleteOLITable(state.tableView);
  state.tableView = nullptr;
  restoreTreeViewElementState(tree, 8);
}

void runTableScreen() {
  tableScreen(viewerState.objectSelection, viewerState.tableSelection, viewerState.commandGroup);
  viewerState.commandGroup = state.treeGroup;
}

// ---- menu actions ----

void printTable() {
  if (state.tableView) ui::printThroughScratchFile(printShownTable, state.tableView, false, true);
}

void viewTable() {
  if (state.tableView) ui::printThroughScratchFile(printShownTable, state.tableView, true, true);
}

void printTableToSelection() { printToSelectionOrFile(state.treeGroup, printShownTable, state.tableView); }

void editTableProperties() {
  ui::TableProps* props = viewerState.tableProps;
  if (!props || !props->showSheet()) return;
  props->refresh();
  state.flags |= TABLE_SCREEN_MAKE_TABLE;
}

void tableScreenHelp() { Helpview(state.helpKey); }

void leaveTableScreen() {
  ViewerMode = VIEWER_MODE_GRAPHIC;
  state.flags |= TABLE_SCREEN_LEAVE;
}

// ---- session ----

bool writeTableScreenState(FILE* file) { return writeScreenPosition(file, state.saved); }
bool readTableScreenState(FILE* file) { return readScreenPosition(file, state.saved); }

// ---- tree callbacks ----

void onTableTreeSelect(TreeView* view, TreeViewItem* item) {
  if (!item) return;
  setTreeViewSelection(view, item->handle);
  auto* object = static_cast<geometry::Geometric*>(item->data);
  state.treeGroup = nullptr;
  state.pickedObject = nullptr;
  if (!object) return;
  state.pickedObject = object;
  if (geometry::GeoGroup* g = object->asGroup()) {
    state.treeGroup = g;
    if (object->isKindOf(feview::FEViewWorld::desc)) state.pickedObject = nullptr;
  } else {
    state.treeGroup = state.tempGroup.wrap(object);
  }
}

int markTableTreeElement(TreeViewItem** item, void*, int) {
  if (!item || !*item) return 1;
  const ui::ViewSelectionList* list = tablesOf(static_cast<geometry::Geometric*>((*item)->data));
  const bool none = !list || list->count == 0;
  (*item)->flags = none ? (*item)->flags | TREEVIEW_GREYED : (*item)->flags & ~TREEVIEW_GREYED;
  return 1;
}

int tableTreeMatchesGroup(TreeViewItem* item, void* group) { return item && item->data == group; }

}  // namespace kestravo
