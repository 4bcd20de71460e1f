// The print-list manager: the property sheet "Verwaltung der Druckliste
// "ausgewählte Grafiken"" in which the user maintains the print selection.
// The list of pictures, tables, line graphics and headings stands on the
// left, the details of the selected element on the right (element_panel.h);
// buttons add headings, delete elements, show or print one element, one
// heading's section or the whole list; the move bar moves the selected
// element; the list's rows fold headings and mark elements printed or not.
// The list is a copy in memory (print_list_nodes.h): "Ende mit Übernahme"
// writes it back, "abbrechen" and the close box drop every change.
#pragma once

namespace kestravo {

struct PrintListNode;

// Button and event codes of the sheet.
enum PrintListManagerCode : int {
  MANAGER_ADD_HEADING = 1,
  MANAGER_DELETE = 2,
  MANAGER_SHOW_ALL = 3,
  MANAGER_PRINT_ALL = 4,
  MANAGER_HELP = 5,
  MANAGER_SHOW_ELEMENT = 6,
  MANAGER_PRINT_ELEMENT = 7,
  MANAGER_LIST_AREA = 10,
  MANAGER_DETAILS_AREA = 11,
  MANAGER_MOVE_BAR = 12,
  MANAGER_KEY = 20,
  MANAGER_ACCEPT = 30,
  MANAGER_CANCEL = 31,
};

// The list icons of "druliman.bmp": 1 to 4 the list kinds, 5 "wird
// gedruckt", 6 "wird nicht gedruckt".
enum PrintListIcon : int { ICON_PRINTED = 5, ICON_NOT_PRINTED = 6 };
extern const char* const printListManagerBitmap;  // "druliman.bmp"

// Menu entry and tool-bar button "Druckauswahl bearbeiten": requests the
// manager from the main loop (VIEWER_FLAG_PRINT_LIST_MANAGER) and ends the
// running sheet, so that the display is handed over first.
void requestPrintListManager();

// What the main loop runs for that request: the display into "LYST.TMP" and
// "VPST.TMP" (each file only when it opens; the main loop restores from
// them), then the manager; a list written back sets printSelectionChanged().
// The manager's result.
int runPrintListManager();

// Runs the sheet; 1 when the list was written back ("Ende mit Übernahme"),
// 0 for "abbrechen" or the close box. The screen mode is the same on return
// as on entry.
int printListManager();

// Rebuilds the list area: the pending requests of its rows first (select,
// flip "printed", fold); with scroll set it scrolls so that the selected row
// is visible.
void drawPrintList(int area, int scroll);
// The drawing callback of the icon elements (data: the icon code).
void drawPrintListIcon(int x0, int y0, int x1, int y1, void* data);

// The manager's commands on the list in memory.
// A new heading "Überschrift" at the end, selected; null when no node can
// be made.
PrintListNode* addManagerHeading();
// Deletes the selected node (a heading with folded elements after the
// question whether they go too).
void deleteSelectedNode();
// Moves the selected node by the move bar's code 1 to 6.
void moveSelectedNode(int code);
// Writes the whole list (only null) or the node (a heading: its section)
// into "_QTL.TMP" and hands it to the list viewer (toPrinter 0) or the list
// printer (1); an empty file is removed and nothing is shown.
void showOrPrintPrintList(PrintListNode* only, int toPrinter);

// The sheet's centre, kept for the run (for tests).
struct ManagerPlace {
  bool set = false;
  int centreX = 0, centreY = 0;
};
ManagerPlace& printListManagerPlace();

}  // namespace kestravo
