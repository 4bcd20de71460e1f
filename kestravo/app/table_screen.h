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
#include <memory>

#include "kestravo/app/result_screen_frame.h"
#include "kestravo/state/viewer_state.h"

struct OLITable;
struct SearchButtons;
struct EditList;

namespace kestravo {

// Command id of the screen's row "Ergebnisse".
enum : int32_t { TABLE_MENU_RESULTS = 106 };

// Frees the search bar and its field (the bar does not own the field).
struct SearchBarDeleter {
  void operator()(SearchButtons* bar) const;
  void operator()(EditList* field) const;
};

// The screen's state in the result-screen frame: the element's group and
// picked object, the table view and the search bar (kept for the whole run,
// so that a later visit finds the search bar of the last; made at the first
// visit, freed with the run).
struct TableScreenState : ResultScreen {
  TableScreenState();
  geometry::GeoGroup* treeGroup = nullptr;      // the group the tables are made for
  geometry::Geometric* pickedObject = nullptr;  // the picked object itself; null for the system world
  OLITable* tableView = nullptr;                // made per visit, freed on leaving
  std::unique_ptr<EditList, SearchBarDeleter> searchField;
  std::unique_ptr<SearchButtons, SearchBarDeleter> searchButtons;  // goes before its field
  int32_t searchFlags = 0;                      // bit 2: the search direction
  ui::ViewMenuRow* resultsMenuRow = nullptr;
  int searchIds = 0;                            // the ids of the search bar
  int searchHeight = 0;
};
// The current run's state (the run's viewer session owns it).
TableScreenState& tableScreenState();

// The screen's menu ("Eigenschaften", "Ausgabe", "Druckauswahl", "Hilfe",
// "Ende Tabellen", and "Ergebnisse" once the application has a main menu):
// the run's own, built at its first use, since the run adds the row
// "Ergebnisse" and enables help by the tree it shows.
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

// The tree's selection callback: the element's group (its wrapping group
// for an object that is no group) and the picked object.
void onTableTreeSelect(TreeView* view, TreeViewItem* item);
// Greys (0x20) an element without group or without tables; always goes on.
int markTableTreeElement(TreeViewItem** item, void* data, int level);

}  // namespace kestravo
