// The line-graphics screen: result diagrams along a line (a beam group, a
// line position or a cut) as XY plots. Mode 1 of the mode loop shows the
// lines of the line tree ("Linien"); mode 999 the cut just drawn in the
// graphic view. One sheet over the work area: the compact tool bar, on the
// right a small overview of the system with the line highlighted, the line
// tree, the line graphics offered for the line and the choice "Bilder pro
// Seite", on the left the plot view. A plot is made on demand: the chosen
// row's line-graphics properties are bound to the line, its "#SHOWXYPLOT"
// block is written into the scratch file "_QTV.TMP" and read back into the
// plot view. A drawn cut not yet saved can be kept from here ("Schnitt
// speichern") and cannot go into the print selection.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "kestravo/app/result_screens.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/viewport_map.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/selection_list.h"

struct XYPlot;
struct TreeView;
struct TreeViewItem;

namespace ui {
struct ObjectSelection;
struct ViewMenu;
struct ViewMenuRow;
}  // namespace ui

namespace kestravo {

// Pending work of the screen (the table screen's bits, "table" read as
// "plot").
enum LineGraphicsFlags : int32_t {
  LINE_SCREEN_LEAVE = 0x1,
  LINE_SCREEN_MAKE_PLOT = 0x2,
  LINE_SCREEN_FILL_LIST = 0x4,
  LINE_SCREEN_REDRAW = 0x8,
  LINE_SCREEN_ASK_LIST = 0x10,
  LINE_SCREEN_FROM_START = 0x40,
};

// Command ids of the screen's two menus.
enum : int32_t {
  LINE_MENU_PROPERTIES = 100,
  LINE_MENU_SELECTION = 102,
  LINE_MENU_OUTPUT = 103,
  LINE_MENU_HELP = 104,
  LINE_MENU_END = 105,
  LINE_MENU_SAVE_CUT = 106,
  LINE_MENU_RESULTS = 107,
};

// The small overview of the system beside the plot: the map of the system's
// extent onto its pixels, the rotation it was drawn with and its saved
// pixels, kept for the next visit.
struct PlotOverview {
  geometry::ViewportMap map;
  geometry::Transform3D overviewTransform;
  std::unique_ptr<unsigned char[]> savedImage;
  geometry::GeoGroup* savedGroup = nullptr;
  LabelDrawRecord drawingRecord;
  PlotOverview();
};

struct LineGraphicsScreenState {
  int32_t flags = 0;
  const char* helpKey = nullptr;            // null in the cut mode
  geometry::GeoGroup* lineGroup = nullptr;  // the line shown, or the cut just drawn
  WrappingGroup tempGroup;                  // wraps a picked object that is no group
  XYPlot* xyView = nullptr;
  TreeView* tree = nullptr;
  ui::ViewSelectionList* graphicsList = nullptr;  // not owned
  ui::ViewSelectionListRow* currentRow = nullptr;
  ui::ViewMenuRow* resultsMenuRows[2] = {nullptr, nullptr};
  int32_t pageCount = 0;  // how many plots fit the height (1..8); 0 before the first visit
  int32_t pageIndex = 0;  // pictures per page - 1
  int32_t cutNumber = 0;  // the number an unsaved cut would get; else 0
  ScreenPosition saved;
  int32_t lastPrintChoice = PRINT_TO_PRINTER;
  PlotOverview overview;
  ToolBarButtons ids;
  int graphicsListControl = -1;
  int picturesControl = -1;
  int listIndex = 0;
  ui::SelectionTexts listTexts;
  TreeView* cutTree = nullptr;  // the empty tree of the cut mode, made at program start
};
LineGraphicsScreenState& lineGraphicsScreenState();

// Menu 1 (the saved lines) and menu 2 (an unsaved cut).
ui::ViewMenu& lineGraphicsMenu();
ui::ViewMenu& cutLineGraphicsMenu();

// The screen with the line selection and the command group as start
// element; the command group is then the screen's line.
void runLineGraphics();
// The screen of the cut just drawn; the position saved for the lines is put
// back afterwards.
void runCutLineGraphics();
// With both selections the selection mode (tree and help key of
// treeSelection, root and change counter of lineSelection, start element
// group); with a null selection the cut mode (group the cut; nothing
// without one).
void lineGraphicsScreen(ui::ObjectSelection* treeSelection, ui::ObjectSelection* lineSelection,
                        geometry::GeoGroup* group);

// Menu actions.
void printLineGraphics();
void viewLineGraphics();
void printLineGraphicsToSelection();
void editLineGraphicsProperties();
void lineGraphicsHelp();
void leaveLineGraphics();
// "Schnitt speichern" on the shown cut.
void saveShownCut();

// The session line of the screen (the saved position).
[[nodiscard]] bool writeLineGraphicsScreenState(FILE* file);
[[nodiscard]] bool readLineGraphicsScreenState(FILE* file);

// Pictures per page: the entries the height offers ((B + 150 - T) / 150, 1 to
// 8) and the chosen entry, kept at the same distance from the largest entry
// when a count was kept from an earlier visit (oldCount > 0), else the
// largest; never below the first.
void choosePageCount(int top, int bottom, int32_t oldCount, int32_t& pageCount, int32_t& pageIndex);

// Tree callbacks.
void onLineTreeSelect(TreeView* view, TreeViewItem* item);
int markLineTreeElement(TreeViewItem** item, void* data, int level);
int lineTreeMatchesGroup(TreeViewItem* item, void* group);

}  // namespace kestravo
