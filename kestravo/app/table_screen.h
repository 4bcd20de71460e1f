// The table screen, mode 2 of the mode loop: one sheet over the work area
// with the compact tool bar on top, a search bar below it, the object tree on
// the right with the list of the tables offered for the chosen element below
// it, and the table itself on the left. Tables are made on demand: the chosen
// row's table properties are bound to the element's group, the table is
// written into the scratch file "TAB.TMP" and read back into the table view.
// The user searches the table and prints it to the printer or the viewer.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/app/result_screens.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/ui/selection_list.h"

struct OLITable;
struct TreeView;
struct TreeViewItem;
struct SearchButtons;
struct EditList;

namespace ui {
struct ObjectSelection;
struct ViewMenu;
struct ViewMenuRow;
}  // namespace ui

namespace kestravo {

// Pending work of the screen (TableScreenState::flags).
enum TableScreenFlags : int32_t {
  TABLE_SCREEN_LEAVE = 0x1,
  TABLE_SCREEN_MAKE_TABLE = 0x2,
  TABLE_SCREEN_FILL_LIST = 0x4,
  TABLE_SCREEN_REDRAW = 0x8,
  TABLE_SCREEN_ASK_LIST = 0x10,
  TABLE_SCREEN_FROM_START = 0x40,
};

// Command ids of the screen's menu.
enum : int32_t {
  TABLE_MENU_PROPERTIES = 100,
  TABLE_MENU_SELECTION = 102,
  TABLE_MENU_OUTPUT = 103,
  TABLE_MENU_HELP = 104,
  TABLE_MENU_END = 105,
  TABLE_MENU_RESULTS = 106,
};

// The screen's state: one record for the whole run, so that a later visit
// finds the search bar, the saved position and the print choice of the last.
struct TableScreenState {
  int32_t flags = 0;
  const char* helpKey = nullptr;
  geometry::GeoGroup* treeGroup = nullptr;      // the group the tables are made for
  geometry::Geometric* pickedObject = nullptr;  // the picked object itself; null for the system world
  WrappingGroup tempGroup;                      // wraps a picked object that is no group
  OLITable* tableView = nullptr;
  TreeView* tree = nullptr;
  ui::ViewSelectionList* tableList = nullptr;   // not owned
  SearchButtons* searchButtons = nullptr;
  EditList* searchField = nullptr;
  int32_t searchFlags = 0;                      // bit 2: the search direction
  ui::ViewSelectionListRow* currentRow = nullptr;
  ui::ViewMenuRow* resultsMenuRow = nullptr;
  ScreenPosition saved;
  int32_t lastPrintChoice = PRINT_TO_PRINTER;
  ToolBarButtons ids;
  int tableListControl = -1;
  // The table list's chosen entry and the texts it shows.
  int listIndex = 0;
  ui::SelectionTexts listTexts;
};
TableScreenState& tableScreenState();

// The screen's menu ("Eigenschaften", "Ausgabe", "Druckauswahl", "Hilfe",
// "Ende Tabellen", and "Ergebnisse" once the application has a main menu).
ui::ViewMenu& tableScreenMenu();

// The screen with the graphic view's object selection and the command group
// as start element; the command group is then the screen's group.
void runTableScreen();
// The screen: the tree and help key of treeSelection, the root, checked
// group and change counter of tableSelection, the element of `group`
// selected at start. Returns when the screen ends; nothing happens without a
// selection, tree or tree view.
void tableScreen(ui::ObjectSelection* treeSelection, ui::ObjectSelection* tableSelection, geometry::GeoGroup* group);

// Menu actions.
void editTableProperties();
void printTable();
void viewTable();
void printTableToSelection();
void tableScreenHelp();
void leaveTableScreen();

// The session line of the screen: the saved position (ScreenPosition).
[[nodiscard]] bool writeTableScreenState(FILE* file);
[[nodiscard]] bool readTableScreenState(FILE* file);

// Tree callbacks.
void onTableTreeSelect(TreeView* view, TreeViewItem* item);
// Greys (0x20) an element without group or without tables; always goes on.
int markTableTreeElement(TreeViewItem** item, void* data, int level);
int tableTreeMatchesGroup(TreeViewItem* item, void* group);

}  // namespace kestravo
