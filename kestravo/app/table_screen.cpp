/*
 * Fills the result-screen frame with a searchable table. tableScreen prepares the tree, the search
 * bar and the run's TableScreenState, then hands a TableContent to runResultScreen. That class
 * holds only a reference to the state, so menu actions and the tree marking callback can build a
 * short-lived one of their own and still work on the same screen. The tree callback records the
 * chosen group and object in the state; makeView turns them and the current list row into bound
 * table properties and a new table. Searches, font changes and property edits do not rebuild
 * anything themselves but leave a flag in the state.
 */
#include "kestravo/app/table_screen.h"

#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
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

// The search bar's ids start here and the tree's follow it: with 12 search ids the tree starts at
// 33. ownControlFirst subtracts the same constant to get the bar's button codes, so both uses must
// stay in step.
constexpr int firstControlId = 21;
// Visible rows of the table list; the tree ends above them.
constexpr int tableListLines = 5;
constexpr const char* noTable = "keine Tabelle";

// ---- menu ----

void printTableCommand() { printTable(); }
void viewTableCommand() { viewTable(); }
void printTableToSelectionCommand() { printTableToSelection(); }

// The bar is given the address of output, so the object must stay where it was built; a copy would
// still refer to the first one's output menu.
struct Menus {
  ui::ViewMenu bar, output;
  ui::ViewMenuRow outputRows[3], barRows[5], results;
  Menus() {
    buildOutputMenu(output, outputRows, {printTableCommand, viewTableCommand, printTableToSelectionCommand});
    buildScreenMenu(bar, barRows,
                    {editTableProperties, 1, &output, tableScreenHelp, nullptr, 0, nullptr, "Ende Tabellen",
                     leaveTableScreen});
  }
};

// What the screen keeps for one run.
struct TableScreenPart : RunPart {
  TableScreenState state;
  Menus menus;
};

Menus& menus() { return runPart<TableScreenPart>().menus; }

// ---- helpers ----

geometry::GeoGroup* checkedOrRoot(ui::ObjectSelection* s) {
  return s->selectedObjects && s->selectedObjects->count() > 0 ? s->selectedObjects : s->root;
}

// The groups the current table properties are bound to: the element's
// group with the picked object (its wrapping group for an object that is
// no group), else the selection's checked group or root.
void updateTableProps(ui::TableProps* props, ui::ObjectSelection* selection) {
  // With a tree group, the picked group is the second argument. For the system world pickedObject
  // is null, so the user's checked group takes that place, or the root when nothing is checked.
  // Without a tree group the root itself is bound first.
  if (!props) return;
  const TableScreenState& state = tableScreenState();
  if (state.treeGroup) {
    geometry::GeoGroup* picked = nullptr;
    if (state.pickedObject) picked = state.pickedObject->asGroup() ? state.pickedObject->asGroup() : state.treeGroup;
    props->update(state.treeGroup, picked ? picked : checkedOrRoot(selection));
  } else {
    props->update(selection->root, checkedOrRoot(selection));
  }
}

int32_t rowHasValues(const ui::ViewSelectionListRow* row, geometry::Geometric* group) {
  return ui::tableRowHasValues(row, group);
}

// The table view shows an empty table.
void showEmptyTable() { assignOLITable(tableScreenState().tableView, newEmptyOLITable()); }

// The font is not kept in the state but asked from the search bar each time, so making the view
// and redrawing it follow the bar's current setting.
int tableOptions() {
  return 0xE00 | (getSearchButtonsFont(tableScreenState().searchButtons.get()) == 1 ? OLI_TABLE_LARGE_FONT : 0);
}

void search(bool forward) {
  TableScreenState& state = tableScreenState();
  // Only the direction bit changes and the other search flags survive: 5 becomes 7 for a forward
  // search, and 7 becomes 5 for a backward one.
  if (forward) state.searchFlags |= 2;
  else state.searchFlags &= ~2;
  if (selectOLITableString(state.searchField.get(), state.tableView, state.searchFlags))
    state.flags |= SCREEN_REDRAW;  // the row found, scrolled into view
  else
    SearchButtonsNotFoundMessage(state.searchButtons.get());
  redrawSearchButtons(state.searchButtons.get());
}

bool printShownTable(FILE* file, void* view) { return printOLITable(file, static_cast<OLITable*>(view)) == 1; }

// ---- the content in the frame ----

class TableContent final : public ResultScreenContent {
 public:
  TableContent() : TableContent(tableScreenState()) {}
  explicit TableContent(TableScreenState& s) : ResultScreenContent(s), state(s) {}

  geometry::GeoGroup* shownGroup() const override { return state.treeGroup; }
  void clearShownGroup() override { state.treeGroup = nullptr; }
  // An object that is no group is asked as a group holding it alone.
  ui::ViewSelectionList* listOf(geometry::Geometric* object) const override {
    if (!object) return nullptr;
    if (geometry::GeoGroup* g = object->asGroup()) return appSelectionList(g, 0, 0);
    // The probe is only a local holder: the list has to be asked for while the object is in it,
    // and the object is taken out again before the probe goes out of scope.
    geometry::GeoGroup probe;
    probe.add(object);
    ui::ViewSelectionList* list = appSelectionList(&probe, 0, 0);
    probe.removeAll();
    return list;
  }
  ui::SelectionStatePredicate rowTest() const override { return rowHasValues; }
  TreeViewSelectFct treeSelect() const override { return onTableTreeSelect; }
  ui::ViewMenu* menu() const override { return &tableScreenMenu(); }

  // The search bar on top of the table, the tree below it in the right
  // column, the table list below the tree.
  bool layOut(ScreenColumn& column) override {
    const PixelRect& work = screenLayout.workRect;
    SearchButtonsInfo searchInfo;
    searchInfo.options = 36;
    searchInfo.x = work.x0;
    searchInfo.y = work.y0;
    searchInfo.help_key = state.helpKey;
    searchInfo.first_id = firstControlId;
    SearchButtonsOut searchOut;
    // The height and the id count come from the bar itself, so it is measured before anything is
    // placed. With a work area from y 100 to 900, a bar 40 high and list rows of 16, the tree
    // starts at 140 and the list at 900 - 5 * 16 - 4 = 816.
    if (!getSearchButtonsInfo(state.searchButtons.get(), &searchInfo, &searchOut)) return false;
    state.searchHeight = searchOut.height;
    state.searchIds = searchOut.ids;
    column.left = treeLeft();
    column.treeTop = work.y0 + state.searchHeight;
    column.listTop = work.y1 - tableListLines * Inquire_Stringlist_Row_Height() - 4;
    column.firstTreeId = firstControlId + state.searchIds;
    return true;
  }

  int makeViewControls(int firstId) override {
    // A reference to the state's pointer, so that clearing it after a failure also clears the
    // state and no deleted table stays reachable there.
    OLITable*& view = state.tableView;
    if (!(view = newEmptyOLITable())) return -1;
    const PixelRect& work = screenLayout.workRect;
    OLITableInfo viewInfo;
    viewInfo.options = tableOptions();
    viewInfo.x0 = work.x0;
    viewInfo.y0 = work.y0 + state.searchHeight + 8;
    viewInfo.x1 = treeLeft() - 8;
    viewInfo.y1 = work.y1;
    viewInfo.first_id = firstId;
    // The count is returned as it is; a negative one tells the caller that the view could not be
    // set up, and the view is already freed by then.
    const int nv = getOLITableInfo(view, &viewInfo);
    if (nv < 0) {
      deleteOLITable(view);
      view = nullptr;
    }
    return nv;
  }

  void addControls() override {
    const PixelRect& work = screenLayout.workRect;
    activateSearchButtons(state.searchButtons.get());
    Draw_Funny_Line_to_PS(1, work.x0, work.y0 - 1, work.x1, work.y0 - 1);
    Draw_Funny_Line_to_PS(1, work.x0, work.y0 + state.searchHeight, work.x1, work.y0 + state.searchHeight);
    activateOLITable(state.tableView);
  }

  // A set-up that fails ends the screen before anything is drawn.
  void abandon() override { restoreTreeViewElementState(state.tree, 8); }
  int extraIdCount() const override { return state.searchIds; }

  // Rebinds the properties to the newly checked group. Without a current row there is nothing to
  // rebind, and the list is not asked again either.
  void selectionChanged(ui::ObjectSelection* selection) override {
    ui::TableProps* props = viewerState().tableProps;
    if (!props || !state.currentRow) return;
    updateTableProps(props, selection);
    props->refresh();
    state.flags |= SCREEN_ASK_LIST;
  }

  // While a saved position is still waiting to be used, the flag is held back; makeView clears
  // saved.valid once a table has taken that position.
  void shownGroupChanged() override {
    if (!state.saved.valid) state.flags |= SCREEN_FROM_START;
  }

  // A current row without values for the shown objects (the result set
  // changed under it) gives way to the first row that has some, so that a
  // table shows at once.
  void listFilled(const ui::ViewSelectionList& list) override {
    // State 1 marks a row with values. If the shown rows have the states 0, 0, 1 and the index is
    // 0, it moves to 2. If no row has state 1, the index stays, and an index without a row is left
    // alone.
    const ui::ViewSelectionListRow* at = list.row(list.rowOfShown(state.listIndex));
    if (!at || at->state == 1) return;
    for (int32_t k = 0; k < list.shownCount(); ++k)
      if (const ui::ViewSelectionListRow* r = list.row(list.rowOfShown(k)); r && r->state == 1) {
        state.listIndex = k;
        return;
      }
  }

  void makeView(ui::ObjectSelection* selection) override {
    // The row is chosen first because the link record, and through it the properties, are read
    // from it.
    chooseCurrentRow(state);
    const ui::TableLink* link = ui::linkRecord<ui::TableLink>(state.currentRow);
    if (!link || !link->owner || !*link->owner) {
      // A row without usable properties shows the empty table, which is only put in when a real
      // one is still there.
      if (state.tableView->real) showEmptyTable();
      return;
    }
    ui::TableProps* props = *link->owner;
    viewerState().tableProps = props;
    updateTableProps(props, selection);
    props->refresh();
    OLITable* table = ui::makeResultOLITable(props, state.currentRow, 0);
    if (!table) return showEmptyTable();
    // The start scroll is set while the view still has the old table's scroll, so this must come
    // before the assignment. Only then is the saved position given up; when no table could be
    // made, it stays valid for the next try.
    startScroll(state, state.tableView->scroll, table->scroll);
    state.saved.valid = 0;
    if (!assignOLITable(state.tableView, table)) showEmptyTable();
  }

  void redrawView() override { redrawOLITable(state.tableView, tableOptions()); }

  // The table and the search bar each keep their own displacement, so both must be given the same
  // values.
  void displace(int dx, int dy) override {
    state.tableView->dx = state.searchButtons->dx = dx;
    state.tableView->dy = state.searchButtons->dy = dy;
  }

  bool ownControlFirst(int id, int dx, int dy) override {
    SearchButtons* bar = state.searchButtons.get();
    // A result below the first id means the control is not one of the bar's, and false leaves it
    // to others. From there on the answer is true even for a button without an action here.
    if (getSearchButtonsButton(bar, id) < firstControlId) return false;
    // Brings the bar's answer down to the SEARCH_ codes, which count from 0: 21 becomes 0 and 23
    // becomes 2.
    const int b = updateSearchButtons(bar, dx, dy, id) - firstControlId;
    switch (b) {
      case SEARCH_LEAVE: leaveTableScreen(); break;
      case SEARCH_HELP: tableScreenHelp(); break;
      case SEARCH_BACKWARD: search(false); break;
      case SEARCH_FORWARD: search(true); break;
      case SEARCH_OPTION_ON:
      case SEARCH_OPTION_OFF:
        setSearchButtonsFont(bar, b == SEARCH_OPTION_ON ? 1 : 0);
        state.flags |= SCREEN_REDRAW;
        break;
      default: break;
    }
    return true;
  }

  bool viewControl(int id, int dx, int dy) override {
    if (getOLITableButton(state.tableView, id) < 0) return false;
    updateOLITable(state.tableView, dx, dy, id);
    return true;
  }

  int keptMode() const override { return VIEWER_MODE_TABLES; }
  void beforeEnd() override { viewerState().commandGroup = state.treeGroup; }
  void editProperties() override { editTableProperties(); }
  void printToSelection() override { printTableToSelection(); }
  void* view() const override { return state.tableView; }
  ShownViewWriter writer() const override { return printShownTable; }

  // The id word is the second word of the link record: the row's code.
  bool shownPosition(const geometry::GeoGroup*& group, int32_t& id, const int*& scroll) const override {
    // The group is the one the properties are bound to, which need not be the screen's tree group.
    // The scroll is handed out as a pointer to the view's own values, so it must be used before
    // release deletes the view.
    const auto* props = viewerState().tableProps;
    const ui::TableLink* link = ui::linkRecord<ui::TableLink>(state.currentRow);
    if (!props || !props->boundGroup || !link || !state.tableView) return false;
    group = props->boundGroup;
    id = link->code;
    scroll = state.tableView->scroll;
    return true;
  }

  void deactivate() override {
    deactivateOLITable(state.tableView);
    deactivateSearchButtons(state.searchButtons.get());
  }

  // Only the table goes; the search bar and its field stay in the state for the next visit. The
  // tree gets back the element bits that tableScreen saved.
  void release() override {
    deleteOLITable(state.tableView);
    state.tableView = nullptr;
    restoreTreeViewElementState(state.tree, 8);
  }

 private:
  // Right edge of the work area less the selector's extra width and 192: with an edge at 1000 and
  // no extra width the tree starts at 808, and the table ends 8 before it, at 800.
  static int treeLeft() { return screenLayout.workRect.x1 - selectorExtraWidth() - 192; }
  TableScreenState& state;
};

}  // namespace

TableScreenState::TableScreenState() : ResultScreen(noTable, tableListLines) {}

void SearchBarDeleter::operator()(SearchButtons* bar) const { deleteSearchButtons(bar); }
void SearchBarDeleter::operator()(EditList* field) const { deleteEditList(field); }

TableScreenState& tableScreenState() { return runPart<TableScreenPart>().state; }

ui::ViewMenu& tableScreenMenu() { return menus().bar; }

// ---- entry ----

void tableScreen(ui::ObjectSelection* treeSelection, ui::ObjectSelection* tableSelection, geometry::GeoGroup* group) {
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  if (!treeSelection || !tableSelection || !treeSelection->tree || !treeSelection->tree->view) return;
  TreeView* tree = treeSelection->tree->view;
  clearTreeViewSelection(tree);
  // Bit 8 is saved before it is cleared, as otherwise the cleared state would be restored at the
  // end. Both ways out, release and abandon, restore it.
  saveTreeViewElementState(tree, 8);
  clearTreeViewItemState(tree, -1, 0, 8);
  TableScreenState& state = tableScreenState();
  state.treeGroup = group;
  state.pickedObject = nullptr;
  // Made at the first visit only, field first because the bar is given a pointer to it. Font 1 is
  // thus just the starting choice, and a later visit keeps what the user set.
  if (!state.searchButtons) {
    state.searchField.reset(newEditList(15, 10));
    state.searchButtons.reset(newSearchButtons(state.searchField.get(), 15, 10));
    setSearchButtonsFont(state.searchButtons.get(), 1);
  }
  state.helpKey = static_cast<const char*>(treeSelection->tree->data);
  ui::ViewMenu& menu = tableScreenMenu();
  enableHelp(menu, state.helpKey);
  addResultsRow(menu, menus().results, state.resultsMenuRow, TABLE_MENU_RESULTS);
  TableContent content(state);
  runResultScreen(content, tree, tableSelection, group, group != nullptr);
}

void runTableScreen() {
  tableScreen(viewerState().objectSelection, viewerState().tableSelection, viewerState().commandGroup);
  viewerState().commandGroup = tableScreenState().treeGroup;
}

// ---- menu actions ----

void printTable() { printShownView(TableContent(), false); }
void viewTable() { printShownView(TableContent(), true); }
void printTableToSelection() { printShownToSelection(TableContent(), tableScreenState().treeGroup); }

// Nothing happens without properties or when the sheet returns false. Otherwise the properties are
// refreshed at once, while the table itself is left to the flag.
void editTableProperties() {
  ui::TableProps* props = viewerState().tableProps;
  if (!props || !props->showSheet()) return;
  props->refresh();
  tableScreenState().flags |= SCREEN_MAKE_VIEW;
}

void tableScreenHelp() { showScreenHelp(tableScreenState()); }
void leaveTableScreen() { leaveScreen(tableScreenState()); }

// ---- session ----

bool writeTableScreenState(FILE* file) { return writeScreenPosition(file, tableScreenState().saved); }
bool readTableScreenState(FILE* file) { return readScreenPosition(file, tableScreenState().saved); }

// ---- tree callback ----

void onTableTreeSelect(TreeView* view, TreeViewItem* item) {
  if (!item) return;
  geometry::Geometric* object = selectTreeItem(view, item);
  TableScreenState& state = tableScreenState();
  // Cleared first, so that an item without an object leaves neither a group nor a picked object
  // from the previous choice.
  state.treeGroup = nullptr;
  state.pickedObject = object;
  if (!object) return;
  if (geometry::GeoGroup* g = object->asGroup()) {
    state.treeGroup = g;
    // The world stays the tree group but is not kept as the picked object, which lets
    // updateTableProps fall back to the checked group.
    if (object->isKindOf(feview::FEViewWorld::desc)) state.pickedObject = nullptr;
  } else {
    // The wrapping group belongs to the state, so treeGroup stays usable after this callback
    // returns.
    state.treeGroup = state.tempGroup.wrap(object);
  }
}

// The callback's data pointer is ignored; a content made on the spot reaches the current run's
// state.
int markTableTreeElement(TreeViewItem** item, void*, int level) {
  TableContent content;
  return markScreenTreeElement(item, &content, level);
}

}  // namespace kestravo
