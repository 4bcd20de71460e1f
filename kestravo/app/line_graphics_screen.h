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

#include "kestravo/app/result_screen_frame.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/viewport_map.h"
#include "kestravo/state/viewer_state.h"

struct XYPlot;

namespace kestravo {

// Command ids of the screen's two menus besides the shared ones.
enum : int32_t {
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

// Frees the cut mode's tree.
struct CutTreeDeleter {
  void operator()(TreeView* tree) const;
};

// The screen's state in the result-screen frame: the line, its plot, the
// overview and the pictures per page, kept for the whole run.
struct LineGraphicsScreenState : ResultScreen {
  LineGraphicsScreenState();
  geometry::GeoGroup* lineGroup = nullptr;  // the line shown, or the cut just drawn
  XYPlot* xyView = nullptr;
  ui::ViewMenuRow* resultsMenuRows[2] = {nullptr, nullptr};
  int32_t pageCount = 0;  // how many plots fit the height (1..8); 0 before the first visit
  int32_t pageIndex = 0;  // pictures per page - 1
  int pagesFitting = 1;   // the entries offered: as many plots as the view fits
  int32_t cutNumber = 0;  // the number an unsaved cut would get; else 0
  PlotOverview overview;
  int picturesControl = -1;
  int picturesTextX = 0, picturesTextY = 0;  // the caption of the pictures per page
  bool selectionMode = false;                // false: the cut mode
  // The empty tree of the cut mode, made with the state (null when memory
  // was out).
  std::unique_ptr<TreeView, CutTreeDeleter> cutTree;
};
// The current run's state (the run's viewer session owns it).
LineGraphicsScreenState& lineGraphicsScreenState();

// Menu 1 (the saved lines) and menu 2 (an unsaved cut): the run's own,
// built at its first use, since the run adds the rows "Ergebnisse" and
// enables help by the tree it shows.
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

// The tree's selection callback: a position element becomes the line.
void onLineTreeSelect(TreeView* view, TreeViewItem* item);

}  // namespace kestravo
