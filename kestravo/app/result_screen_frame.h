// The frame both result screens run in: one sheet over the work area with
// the compact tool bar on top, the object tree in the right column with the
// list of what the chosen element offers below it, and the shown view (a
// table or a plot) on the left. The frame runs the loop that asks for the
// list, fills it, makes and redraws the view and answers the tool bar and
// the tree; a screen is the content it runs: the element it shows, its view
// and what it adds to the sheet, given through the hooks of ResultScreen.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/app/result_screens.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/ui/selection_list.h"

#include "platform/widgets/treeview.h"

namespace ui {
struct ObjectSelection;
struct ViewMenu;
struct ViewMenuRow;
}  // namespace ui

namespace kestravo {

// Pending work of a screen (ResultScreen::flags).
enum ResultScreenFlags : int32_t {
  SCREEN_LEAVE = 0x1,
  SCREEN_MAKE_VIEW = 0x2,   // make the table or plot of the current row
  SCREEN_FILL_LIST = 0x4,
  SCREEN_REDRAW = 0x8,
  SCREEN_ASK_LIST = 0x10,   // ask which list the shown element offers
  SCREEN_FROM_START = 0x40, // the next view made starts unscrolled
};

// Command ids both screens' menus use.
enum : int32_t {
  SCREEN_MENU_PROPERTIES = 100,
  SCREEN_MENU_SELECTION = 102,
  SCREEN_MENU_OUTPUT = 103,
  SCREEN_MENU_HELP = 104,
  SCREEN_MENU_END = 105,
};

// Writes the shown view into a print file; true when written whole.
using ShownViewWriter = bool (*)(FILE* file, void* view);

// Where the frame puts the tree and the list in the right column.
struct ScreenColumn {
  int left = 0;      // the column's left edge; it ends at the work area's right
  int treeTop = 0;
  int listTop = 0;   // the tree ends 5 pixels above
  int firstTreeId = 0;
};

// A screen's state for the whole run: a later visit finds the position,
// the print choice and the content's own settings of the last.
struct ResultScreen {
  ResultScreen(const char* emptyText, int lines) : emptyListText(emptyText), listLines(lines) {}
  ResultScreen(const ResultScreen&) = delete;
  ResultScreen& operator=(const ResultScreen&) = delete;

  int32_t flags = 0;
  const char* helpKey = nullptr;
  WrappingGroup tempGroup;   // wraps a picked object that is no group
  TreeView* tree = nullptr;
  ui::ViewSelectionList* list = nullptr;  // not owned
  ui::ViewSelectionListRow* currentRow = nullptr;
  ScreenPosition saved;
  int32_t lastPrintChoice = PRINT_TO_PRINTER;
  ToolBarButtons ids;
  int listControl = -1;
  // The list's chosen entry and the texts it shows.
  int listIndex = 0;
  ui::SelectionTexts listTexts;
  // What the list shows when it offers nothing, and its visible rows (they
  // show at once, not as a drop-down list).
  const char* const emptyListText;
  const int listLines;
};

// What a screen shows in the frame: the hooks through which the frame
// reaches the content's element, view and controls.
class ResultScreenContent {
 public:
  explicit ResultScreenContent(ResultScreen& s) : screen(s) {}
  virtual ~ResultScreenContent() = default;
  ResultScreen& screen;

  // The element shown (null: none).
  virtual geometry::GeoGroup* shownGroup() const = 0;
  virtual void clearShownGroup() = 0;
  // The list an element's object offers; null when none.
  virtual ui::ViewSelectionList* listOf(geometry::Geometric* object) const = 0;
  virtual ui::SelectionStatePredicate rowTest() const = 0;
  // The tree's selection callback: it sets the shown element.
  virtual TreeViewSelectFct treeSelect() const = 0;
  // The menu connected to the sheet now.
  virtual ui::ViewMenu* menu() const = 0;

  // Setting up: the column laid out (false ends the screen), the view made
  // from the first id it may use (its id count, negative when it failed),
  // the content's controls added to the defined sheet (the tool bar and the
  // list are there), and undoing what set-up did when it fails.
  virtual bool layOut(ScreenColumn& column) = 0;
  virtual int makeViewControls(int firstId) = 0;
  virtual void addControls() = 0;
  virtual void abandon() {}
  // Ids of the content's own controls before the tree's (the search bar).
  virtual int extraIdCount() const { return 0; }

  // The loop: the selection changed, the shown element changed, the list
  // was filled (texts shown) and redrawn, the view made for the current
  // row, the view redrawn, the sheet displaced.
  virtual void selectionChanged(ui::ObjectSelection* selection) = 0;
  virtual void shownGroupChanged() = 0;
  virtual void listFilled(const ui::ViewSelectionList&) {}
  virtual void listShown() {}
  virtual void makeView(ui::ObjectSelection* selection) = 0;
  virtual void redrawView() = 0;
  virtual void displace(int dx, int dy) = 0;

  // Controls: the content's own before the tree's (true when taken) and
  // after the tool bar's; the view's (true when taken); the mode the mode
  // selector may keep (-1: none).
  virtual bool ownControlFirst(int, int, int) { return false; }
  virtual bool viewControl(int id, int dx, int dy) = 0;
  virtual void ownControlLast(int) {}
  virtual int keptMode() const = 0;
  virtual void beforeEnd() {}
  virtual void editProperties() = 0;
  virtual void printToSelection() = 0;

  // The shown view and its print writer; the position kept on leaving
  // (false: nothing shown).
  virtual void* view() const = 0;
  virtual ShownViewWriter writer() const = 0;
  virtual bool shownPosition(const geometry::GeoGroup*& group, int32_t& id, const int*& scroll) const = 0;

  // Leaving: the view (and the content's controls) taken off the sheet
  // before it goes, deleted after.
  virtual void deactivate() = 0;
  virtual void release() = 0;
};

// Runs the screen on `tree`, with `selection` (may be null) followed for
// changes; with seekStart the element holding `start` is selected at once.
void runResultScreen(ResultScreenContent& content, TreeView* tree, ui::ObjectSelection* selection,
                     geometry::GeoGroup* start, bool seekStart);

// The tree callback that greys (0x20) an element whose object offers
// nothing in the screen (data: the ResultScreenContent); always goes on.
int markScreenTreeElement(TreeViewItem** item, void* screen, int level);

// The position of the shown view kept in screen.saved.
void saveScreenPosition(const ResultScreenContent& content);
// The scroll words a new view starts with: none from the start, else the
// saved position while valid, else where the view was (`current`).
void startScroll(const ResultScreen& screen, const int* current, int* scroll);
// The current row taken from the list's chosen entry (null without one).
void chooseCurrentRow(ResultScreen& screen);

// The "Drucken" dialog's choices for the shown view.
void printShownView(const ResultScreenContent& content, bool toViewer);
void printShownToSelection(const ResultScreenContent& content, geometry::GeoGroup* group);
void showScreenHelp(const ResultScreen& screen);
// Ends the screen towards the graphic view.
void leaveScreen(ResultScreen& screen);

// Selects the tree item and returns its object (null without one).
geometry::Geometric* selectTreeItem(TreeView* view, TreeViewItem* item);

// The menus: "Ausgabe" with "auf Drucker", "auf Viewer" and, given a
// command, "in Druckauswahl"; a row "Ergebnisse" with the application's main
// menu added once (nothing without one); help enabled with a help key.
struct OutputCommands {
  void (*print)();
  void (*view)();
  void (*select)();  // may be null
};
void buildOutputMenu(ui::ViewMenu& menu, ui::ViewMenuRow* rows, const OutputCommands& commands);
// A screen's menu of five rows: "Eigenschaften" (active or not), "Ausgabe"
// with the output menu, the graphic view's "Druckauswahl" or else an extra
// command row after "Hilfe", and the ending row.
struct ScreenMenuRows {
  void (*properties)();
  int propertiesActive;
  ui::ViewMenu* output;
  void (*help)();
  const char* extraText;  // null: "Druckauswahl"
  int32_t extraId;
  void (*extra)();
  const char* endText;
  void (*end)();
};
void buildScreenMenu(ui::ViewMenu& menu, ui::ViewMenuRow (&rows)[5], const ScreenMenuRows& m);
void addResultsRow(ui::ViewMenu& menu, ui::ViewMenuRow& row, ui::ViewMenuRow*& added, int32_t id);
void enableHelp(ui::ViewMenu& menu, const char* helpKey);

}  // namespace kestravo
