// What surrounds the result tables and the object information on screen: the
// menus of the table and information windows, quick printing of the shown
// table or information through the list printer, the information window of
// an object and the tree of the objects' information, and the information
// texts of the result sets, which the frame-analysis engine keeps in the key
// file "QTLB" beside the project.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/ui/view_menu.h"
#include "platform/widgets/views.h"

namespace geometry {
class Geometric;
}
namespace feview {
class FEViewLayer;
}

namespace ui {

class TableProps;
struct ViewSelectionList;
struct ViewTree;

// Bits of the window flags, which the run keeps for its table or
// information window.
enum : uint32_t {
  WINDOW_END_REQUESTED = 0x1,  // "Ende Tabelle", "Ende Informationen", or the properties changed
  WINDOW_PROPS_CHANGED = 0x2,  // the table properties sheet closed with OK
};
uint32_t windowFlags();

// The table window's menu ("Eigenschaften", "Ausdruck", "Ende Tabelle") and
// the information window's ("Ausdruck", "Ende Informationen").
extern ViewMenu tableWindowMenu;
extern ViewMenu infoWindowMenu;
// The hooks of the information window (handed to every information request)
// and of a table window: the menu made current when it opens, the end test.
extern const OLITableSheetHooks infoWindowHooks;
extern const OLITableSheetHooks tableWindowHooks;

// Clear the window flags and connect the menu to the sheet window.
void selectTableMenu();
void selectInfoMenu();
// "Ende Tabelle" / "Ende Informationen".
void requestWindowEnd();
int windowEndRequested();
// "Eigenschaften": the sheet of the current table properties; on OK the
// flags get both bits.
void editTableWindowProps();

// The table screen's current properties and table, while a table is shown
// in this run.
void setCurrentTable(TableProps* props, OLITable* table);
OLITable* currentTable();

// "Ausdruck" of the table and of the information window: the table, or the
// current object's information table, written into the scratch file
// "_QTV.TMP" under the busy display and printed by the list printer; the
// file is removed once it was handed on. A file that cannot be made or
// written shows the print-file message and stays; information that is empty
// prints nothing and leaves the file. True when printed.
bool printTableQuick();
// Writes into the scratch file "_QTV.TMP" under the busy display ("Die
// Druckdatei wird erstellt.") and hands what was written to the list printer
// (a PDF beside the project) or the list viewer, then removes the file. A
// file that cannot be made or written shows the print-file message, and so
// does a write that answers false when reportFailedWrite is set; a file not
// handed on stays until the next print overwrites it. True when printed or
// shown.
bool printThroughScratchFile(bool (*write)(FILE* file, void* data), void* data, bool toViewer,
                             bool reportFailedWrite);
bool printObjectInfoQuick();

// The object's information window (with the information menu), the object
// being the current one for the request; what its showInfo answered (false
// for null).
bool showObjectInfo(geometry::Geometric* object);
// The same for the group the graphic view shows (false without one).
bool showShownGroupInfo();
// Offers the list (pop-up at the mouse with short and long names; link rows
// offer their sub-lists) and shows the information of the object that the
// chosen row links, the list being one whose rows link objects. False when
// nothing was chosen or the row links no object.
bool showChosenRowInfo(ViewSelectionList* list);

// The information text of a result set from "QTLB" (key type: its layer
// type's number + 100, key: its number as "%10d"), shown as a table titled
// with the set's title; "Fehler beim Lesen der Informationen:\n%s\n%s" when
// the file or the entry is missing. A layer without layer type or texts
// shows nothing. The key file is opened only when it exists.
void showResultSetInfo(feview::FEViewLayer* layer);
void showCurrentResultSetInfo();

// Menu command: the tree in the slot of the menu's exec data (ViewTree**)
// in a read-only sheet whose items open their objects' information.
void showInfoTree();
// A double click on an item: its object's information window, or a message
// with the item's path when it has no object.
int infoTreeItemAction(TreeView* view, TreeViewItem* item, int event, void* data);

}  // namespace ui
