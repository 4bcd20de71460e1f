// Showing list tables, XY plots, tree views, search bars and information
// texts on the screen of the window library: as views inside a caller's sheet
// (get*Info lays a view out and answers how many control ids it takes,
// activate/redraw draw it, update* handles a click of the caller's loop), or
// in sheets of their own that run until the user closes them.
//
// Views inside a caller's sheet: the caller stores the sheet displacement in
// the view's dx, dy (or passes it to update*), finds the control id of a
// click and calls update* with it; update* takes the click position from the
// mouse variables (M_XPOS, M_YPOS). Control ids of a view: first id + k,
//   table: 0 the rows, 1 the vertical scroll bar, 2 the horizontal scroll bar
//   plot:  0 the diagrams, 1 the scroll bar
//   tree:  0 the rows, 1 the scroll bar
//   search bar: the seven controls of searchbar.h
//
// Own sheets (OLITablePropSheet, XYPlotPropSheet, TreeViewPropSheet) run on
// the event queue: a title bar with a close box, the view, and OK (and, for
// check trees, "Abbruch") buttons; Enter is OK, Esc and the close box cancel;
// the arrow and page keys and the wheel scroll. The screen below is restored
// when the sheet ends.
#pragma once

#include "platform/widgets/oli_table.h"
#include "platform/widgets/searchbar.h"
#include "platform/widgets/treeview.h"
#include "platform/widgets/xyplot.h"

// ---- List tables ----------------------------------------------------------------

// Table view options: 0x100 the larger fixed-pitch font (10-pixel cells in
// place of 8); other bits are kept.
enum { OLI_TABLE_LARGE_FONT = 0x100 };

struct OLITableInfo {
  int options = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int first_id = 0;
};
// Lays the view out; the number of control ids it takes (3), -1 for a null
// argument or a rectangle too small to show a row.
int getOLITableInfo(OLITable* view, const OLITableInfo* info);
void activateOLITable(OLITable* view);
void deactivateOLITable(OLITable* view);
void redrawOLITable(OLITable* view, int options);
int getOLITableButton(const OLITable* view);
int getOLITableButton(const OLITable* view, int id);  // id when it is the view's, else -1
// Handles a click on control id at the mouse position; 1 when the view changed.
int updateOLITable(OLITable* view, int dx, int dy, int id);

// The table in a sheet of its own. Placement record of 13 ints: flags, the
// corners x0, y0, x1, y1, the centre x, y, then words the library keeps; null
// centres a sheet of four fifths of the screen. 1 when closed with OK, 0 when
// cancelled, -1 for a null table or no screen.
int OLITablePropSheet(const char* title, int unused, OLITable* table, const int* placement);
// The same sized to the table (at most the screen), its top left corner at
// (x, y) moved onto the screen.
int OLITablePropSheetEx(const char* title, int unused, OLITable* table, int x, int y);
// The hooks of a table sheet that a program's menu steers: `opened` runs once
// the sheet is drawn (it may connect a menu to the sheet window, which a
// right press on the sheet then opens), `end_requested` is asked after each
// menu choice (non-zero ends the sheet as cancelled) and `closed` runs as
// the sheet ends. Each may be null.
struct OLITableSheetHooks {
  void (*opened)() = nullptr;
  int (*end_requested)() = nullptr;
  void (*closed)() = nullptr;
};
// OLITablePropSheetEx with hooks (null: none).
int OLITablePropSheetHooked(const char* title, OLITable* table, int x, int y, const OLITableSheetHooks* hooks);

// ---- XY plots -------------------------------------------------------------------

struct XYPlotInfo {
  int options = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int first_id = 0;
  int entries = 1;   // diagrams a page could hold (the caller's choice list)
  int pictures = 1;  // diagrams shown at once
};
struct XYPlotOut {
  int ids = 0;           // control ids the view takes (2)
  int max_pictures = 1;  // diagrams that fit the height, at most entries
};
enum { XYPLOT_MIN_DIAGRAM_HEIGHT = 90 };
int getXYPlotInfo(XYPlot* view, const XYPlotInfo* info, XYPlotOut* out);
void activateXYPlot(XYPlot* view);
void deactivateXYPlot(XYPlot* view);
void redrawXYPlot(XYPlot* view, int options, int pictures);
int getXYPlotButton(const XYPlot* view);
int getXYPlotButton(const XYPlot* view, int id);
int updateXYPlot(XYPlot* view, int dx, int dy, int id);
// The plot in a sheet of its own over the rectangle (null title: none).
int XYPlotPropSheet(const char* title, XYPlot* plot, int x0, int y0, int x1, int y1);

// ---- Tree views -----------------------------------------------------------------

// Lays the tree out (TreeView::info takes the record); ids it takes (2), -1
// for a null argument. Option 0x1000 shows no check boxes (a tree to pick
// from, as the table and line-graphics screens use it with 0x3C20).
int getTreeViewInfo(TreeView* view, const TreeViewInfo* info);
void activateTreeView(TreeView* view);
// A tree of an editor's own sheet: laid out over the rectangle without check
// boxes, its events (first_id and first_id + 1) going to on_event, its
// background the colour index (< 0: kept), and activated. Nothing for a
// null view.
void placeTreeViewInSheet(TreeView* view, int x0, int y0, int x1, int y1, int first_id, TreeViewEventFct on_event,
                          int background);
void deactivateTreeView(TreeView* view);
// 1 active, 0 shown greyed without taking clicks.
void setTreeViewActivity(TreeView* view, int on);
void redrawTreeView(TreeView* view);
// The same, redrawing only when the view is active (flags kept for callers).
void redrawTreeViewEx(TreeView* view, int flags);
int getTreeViewButton(const TreeView* view);
int getTreeViewButton(const TreeView* view, int id);
// Handles a click on control id at the mouse position (a double click when
// the last event was one): the event function or the default handling, the
// selection callback for a click on a text. 1 when the tree changed.
int updateTreeView(TreeView* view, int dx, int dy, int id);
// Six colours: background, text, selection background, selection text, lines,
// greyed text.
void getTreeViewColours(const TreeView* view, int* colours);
void setTreeViewColours(TreeView* view, const int* colours);
// Draws a layered picture centred on (x, y); layers without a colour of their
// own (-1) take `colour` (not drawn when it is negative).
void Draw_TreeViewImage(const TreeViewPicture* picture, int x, int y, int colour);
// The colour record that stands for "clear" in image definitions.
extern const int TREEVIEW_CLEAR_RGB[3];

// Record of a tree sheet.
enum {
  TREEVIEW_SHEET_READ_ONLY = 0x1000,  // no check boxes; only OK
  TREEVIEW_SHEET_EVENT_FCT = 0x4000   // event_fct handles the tree's events
};
struct TreeViewSheetRecord {
  int flags = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // corners; all 0: centred, four fifths of the screen
  int cx = 0, cy = 0;
  const int32_t* images = nullptr;     // image tables (see setTreeViewImages)
  int image_count = 0, image_words = 0;
  const int32_t* palette = nullptr;
  const int32_t* groups = nullptr;
  int group_count = 0;
  TreeViewEventFct event_fct = nullptr;
  void* event_data = nullptr;
};
// Shows the tree in a sheet of its own; non-zero when confirmed. Cancelling
// puts the check bits back as they were. `help`, when it is a non-empty text,
// is the help key of a "Hilfe" button (Helpview).
int TreeViewPropSheetEx(const char* title, const void* help, TreeView* view, TreeViewSheetRecord* record,
                        int mode);
int TreeViewPropSheet(const char* title, const void* help, TreeView* view, TreeViewSheetRecord* record);

// ---- Search bars and information texts -------------------------------------------

void activateSearchButtons(SearchButtons* bar);
void deactivateSearchButtons(SearchButtons* bar);
void redrawSearchButtons(SearchButtons* bar);
// Handles control id: the edit field takes keys until Enter, Esc or Tab (then
// the bar reports its field); other controls report themselves. Returns the
// control's id (first id + k), -1 when the id is not the bar's.
int updateSearchButtons(SearchButtons* bar, int dx, int dy, int id);

void activateInfoText(InfoText* box, int x0, int y0, int x1, int y1);
void deactivateInfoText(InfoText* box);
void redrawInfoText(InfoText* box);
