// The visualiser's one state record: the worlds it shows, the current result
// set, the catalogue lists and display properties in force, the selections of
// the screens, the hooks of the application layer and the requests that make
// a screen return to the mode loop. Every module of the shell reads and
// writes its fields directly; this library sits low in the layering, so that
// the FE view model may read the worlds and the result set too. The classes
// it points to are only declared here, each in its namespace: the menus,
// selection lists, object selections and display-property classes of the
// user interface in ui.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace geometry {
class Geometric;
class GeoGroup;
struct PixelPoint;
struct Transform3D;
struct ViewportMap;
}  // namespace geometry

namespace feview {
class FEViewWorld;
class FEViewLayer;
class FEViewLineCut;
}  // namespace feview

namespace ui {
struct ViewMenu;
struct ViewSelectionList;
struct ObjectSelection;
class ContourProps;
class DeformationProps;
class VertexGridProps;
class XYPlotProps;
class TableProps;
class FrameProps;
class PlaneProps;
}  // namespace ui

namespace view {
class ViewProps;
}  // namespace view

namespace tabrino {
struct ItemOutput;
struct PrintItemDescription;
}  // namespace tabrino

namespace kestravo {

// The screen the mode loop runs next (kept in the session's viewerMode);
// any other value runs the graphic view.
enum ViewerModeValue : int {
  VIEWER_MODE_GRAPHIC = 0,
  VIEWER_MODE_LINE_GRAPHICS = 1,
  VIEWER_MODE_TABLES = 2,
  VIEWER_MODE_CUT_LINE_GRAPHICS = 999,
};

// Requests in ViewerState::flags; any set bit makes the running screen return.
enum ViewerFlag : int {
  VIEWER_FLAG_RELAYOUT = 1,           // the window size changed
  VIEWER_FLAG_PRINT_LIST_MANAGER = 2, // run the print-list manager between screens
  VIEWER_FLAG_RESTORE_SELECTION = 4,  // restore session and view from the temporary files
  VIEWER_FLAG_UPDATE_PRINT_FILE = 8,  // regenerate the print file between screens
};

// Exit codes of the visualiser.
enum ExitCode : int {
  EXIT_NORMAL = 0,
  EXIT_NO_ARGUMENT = 1,
  EXIT_NO_PROGRAM_DIRECTORY = 2,
  EXIT_FAILURE_SEVERE = 3,  // no graphics mode, and every error of severity 3
};

// The display kinds, in the order of ViewerState::componentLists.
enum DisplayKind : int {
  DISPLAY_CONTOURS = 0,
  DISPLAY_DEFORMATION,
  DISPLAY_NUMBERS,
  DISPLAY_VECTORS,
  DISPLAY_TABLES,
  DISPLAY_LINE_GRAPHICS,
  DISPLAY_LIMIT_LINES,
  DISPLAY_PLANES,
  DISPLAY_KIND_COUNT
};

// A model-to-view transformation with the viewport mapping that turns view
// coordinates into pixels; the drawing records of the views carry one.
struct ProjectionPair {
  const geometry::Transform3D* transform = nullptr;
  const geometry::ViewportMap* viewport = nullptr;
};

// The drawing record the object-label hook draws with: its projection, the
// draw mode (bit 0 highlighted, bit 1 black) and a spare word.
struct LabelDrawRecord {
  ProjectionPair projection;
  int mode = 0;
  int spare = -1;
};

// The application layer's hooks (null until the system world installs them).
using ContextMenuHook = void (*)();
using PendingRedrawHook = int (*)();
using PickHook = void (*)(int x, int y);
using ResultSetHook = feview::FEViewLayer* (*)(feview::FEViewLayer* oldLayer, feview::FEViewLayer* newLayer);
using SelectionListHook = ui::ViewSelectionList* (*)(geometry::GeoGroup* group, int kind, int flag);
using ObjectLabelHook = void (*)(geometry::GeoGroup* group, LabelDrawRecord* record);
// Value labels inside one scene primitive: the number properties, the
// primitive's three objects, its pixel (on the screen) or its view
// coordinates x, y (in a print file) and its two weights (u, v).
using ValueLabelHook = void (*)(ui::VertexGridProps* numbers, geometry::Geometric* a, geometry::Geometric* b,
                                geometry::Geometric* c, const geometry::PixelPoint& pixel, const float weights[2]);
using ValueLabelPlotHook = void (*)(FILE* file, ui::VertexGridProps* numbers, geometry::Geometric* a,
                                    geometry::Geometric* b, geometry::Geometric* c, float x, float y,
                                    const float weights[2]);
using ObjectTreeHook = void (*)(geometry::GeoGroup* group);
// The application's block of the session file: read from and written to the
// stream (the writer answers whether every write succeeded).
using SessionReadHook = bool (*)(FILE* stream);
using SessionWriteHook = bool (*)(FILE* stream);
// The member of the container that a session part path names by class
// number and object number; null when there is none.
using FindPartHook = geometry::Geometric* (*)(geometry::GeoGroup* container, int classNumber, int objectNumber);
// One level of a group's part path: stores its class number and object
// number (either pointer may be null) and returns the enclosing group, null
// at the top.
using PartPathHook = geometry::GeoGroup* (*)(geometry::GeoGroup* group, int* classNumber, int* objectNumber);
// The print-list generator's description of an item output of the print
// selection, and the category of a result-set code.
using DescribePrintItemHook = tabrino::PrintItemDescription* (*)(feview::FEViewWorld* systemWorld,
                                                                 tabrino::ItemOutput* itemOutput);
using QueryComponentHook = int32_t (*)(int32_t resultSetCode);

// The picture area of the graphic view, inclusive pixel bounds.
struct PictureRect {
  int16_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

// The colour sets the screen primitives read: three sets of twenty colour
// indices, entries counted from 0.
constexpr int colourSetCount = 3;
constexpr int colourSetSize = 20;

constexpr int tablePropSlotCount = 5;
constexpr int programPathSize = 261;

// The record through which the shell reaches the application layer: the
// hooks it calls and the menus and property holders it reads. Every field
// is null (0) until the system world installs its application layer; a null
// hook means the function is absent. KESTRAVO's frame layer fills it with
// installAppHooks, the print-list generator with its own installer, which
// sets its subset and the two fields only it uses. ViewerState carries the
// record, so the shell reads viewerState().pickHook and so on.
struct AppHooks {
  int desktopMenuFlag = 0;  // 1: the application uses the desktop's menu bar

  // Graphic view.
  ui::ViewMenu* appMenu = nullptr;         // the menu bar; the context menu without its hook
  ContextMenuHook contextMenuHook = nullptr;
  PendingRedrawHook pendingRedrawHook = nullptr;
  PickHook pickHook = nullptr;
  ui::ViewMenu* resultSetMenu = nullptr;   // the result sets are built into it

  // The owner slots of the application's table properties, stored with the
  // display settings.
  ui::TableProps** tablePropSlots[tablePropSlotCount] = {};
  int tablePropCount = 0;

  // Result sets and catalogue lists.
  ResultSetHook resultSetHook = nullptr;
  SelectionListHook selectionListHook = nullptr;

  // Drawing and trees.
  ObjectLabelHook objectLabelHook = nullptr;
  ValueLabelHook valueLabelHook = nullptr;
  ValueLabelPlotHook valueLabelPlotHook = nullptr;
  ObjectTreeHook objectTreeHook = nullptr;

  // The session file's application block and part paths.
  SessionReadHook sessionReadHook = nullptr;
  SessionWriteHook sessionWriteHook = nullptr;
  FindPartHook findPartHook = nullptr;
  PartPathHook partPathHook = nullptr;

  // The print-list generator's own two.
  DescribePrintItemHook describePrintItemHook = nullptr;
  QueryComponentHook queryComponentHook = nullptr;
};

struct ViewerState : AppHooks {
  int flags = 0;                    // ViewerFlag bits

  feview::FEViewWorld* systemWorld = nullptr;
  feview::FEViewWorld* userWorld = nullptr;      // the user's cuts "Schnitte"
  feview::FEViewLayer* currentResultSet = nullptr;  // null ends the program

  // The catalogue list in force per display kind (DisplayKind order).
  ui::ViewSelectionList* componentLists[DISPLAY_KIND_COUNT] = {};

  ui::ContourProps* contourProps = nullptr;
  ui::DeformationProps* deformationProps = nullptr;
  ui::VertexGridProps* numberProps = nullptr;
  ui::VertexGridProps* vectorProps = nullptr;
  ui::XYPlotProps* xyPlotProps = nullptr;
  ui::TableProps* tableProps = nullptr;
  ui::FrameProps* limitLineProps = nullptr;
  ui::PlaneProps* planeProps = nullptr;

  ui::ObjectSelection* objectSelection = nullptr;  // what the graphic view shows
  ui::ObjectSelection* tableSelection = nullptr;   // the table screen's tree
  ui::ObjectSelection* lineSelection = nullptr;    // the line-graphics screen's tree

  feview::FEViewLineCut* cutJustDrawn = nullptr;  // the temporary cut of mode 999

  char programPath[programPathSize] = {};  // program directory, no trailing separator
  int savedWidth = 0, savedHeight = 0;     // the size last reported by the window
  ui::ViewMenu* desktopMenu = nullptr;     // set as the desktop's menu bar between screens
  std::fstream* layerCacheStream = nullptr;  // the scratch stream TLQT.TMP
  int exitArmed = 0;  // the start installed the end handler
  int exitDone = 0;
  geometry::GeoGroup* commandGroup = nullptr;  // the group the shell's menu commands act on
  int hideFlag = 0;  // floating windows opened meanwhile are defined, not shown
  int printToSelection = 0;  // see ui::setPrintToSelection

  // The graphic view and what its screen primitives draw with: the picture
  // rectangle, the colour sets and the marker colour the screen set-up
  // prepares.
  view::ViewProps* currentView = nullptr;
  PictureRect pictureRect;
  int16_t colourSets[colourSetCount][colourSetSize] = {};
  int markerColour = 0;
  // The picture's background and cross-cursor colour indices.
  int pictureBackground = 15;
  int crossCursorColour = 0;
  // The two size factors of printed pictures, 1 at start: a graphic
  // section's label unit is the plot unit times the first, its symbol scale
  // is multiplied by the second. The visualiser keeps them; the print-list
  // generator sets them for its pictures.
  float printerSizeFactors[2] = {1.0f, 1.0f};
  // Why the print file may not be made anew in this run ("" when it may):
  // shown in the status line in place of a regeneration.
  std::string printFileHeld;
};

// What a library of the visualiser keeps for the length of one run (the
// screens' places, caches, lists made for the run), beside the shared record:
// a library derives its own part and reaches it through runPart<T>(), so
// that the part comes and goes with the scope that owns the record and no
// run sees what an earlier one left. Parts are made empty at the first
// request of a run.
class RunPart {
 public:
  virtual ~RunPart() = default;
};

// Owns one viewer-state record for as long as it lives: made, it installs a
// fresh record as the one viewerState() reaches; destroyed, it frees its run
// parts and gives back the record it replaced. A program run's session holds one, and so does every
// test that reaches the record without a session. A scope destroyed while a
// later one lives (a process's objects going at exit in any order) only
// leaves the chain.
class ViewerStateScope {
 public:
  ViewerStateScope();
  ~ViewerStateScope();
  ViewerStateScope(const ViewerStateScope&) = delete;
  ViewerStateScope& operator=(const ViewerStateScope&) = delete;

  // The scope's own record, whichever scope is installed.
  ViewerState& state() { return state_; }

  // The run part of type T this scope owns, made at the first request.
  template <class T>
  T& part() {
    const std::size_t slot = runPartSlot<T>();
    if (slot < slots_.size() && slots_[slot]) return static_cast<T&>(*slots_[slot]);
    return static_cast<T&>(adopt(slot, std::make_unique<T>()));
  }

 private:
  // One slot number per part type, given out at its first request; a part
  // is found by it without a search (drawing code asks for its part per
  // comparison).
  static std::size_t nextRunPartSlot();
  template <class T>
  static std::size_t runPartSlot() {
    static const std::size_t slot = nextRunPartSlot();
    return slot;
  }

  RunPart& adopt(std::size_t slot, std::unique_ptr<RunPart> part);
  void unlink();

  ViewerState state_;
  ViewerStateScope* previous_;
  // The parts by slot, and their slots in the order they were made; they go
  // in reverse order, before the record.
  std::vector<std::unique_ptr<RunPart>> slots_;
  std::vector<std::size_t> made_;
};

// The record of the scope made last and not yet destroyed; a use without one
// is a programming error and ends the program with a message.
ViewerState& viewerState();
// Whether a scope is installed: for the end handlers that may run after the
// run that owned the record has gone.
bool hasViewerState();

// The scope made last (the same rule as viewerState()).
ViewerStateScope& viewerStateScope();

// The current run's part of type T (see RunPart).
template <class T>
T& runPart() {
  return viewerStateScope().part<T>();
}

}  // namespace kestravo
