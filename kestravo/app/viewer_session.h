// One run of the visualiser's application layer: the result catalogue in
// use, the property objects made with the view, whether the table
// definitions were read, the numeric cut's values, where the dialogs were
// left and what the frame's pictures are plotted with. The program's run
// function owns it (KESTRAVO's mainViewer, the print-list generator's run),
// and so does every test, so that no run sees what an earlier one left. Made, it installs a fresh viewer-state
// record of its own and becomes the session the application layer works in:
// menu commands and the hooks of the viewer state have fixed signatures and
// reach it through viewerSession(). Destroyed, it frees what it owns, takes
// its objects out of its record, drops the table definitions read and gives
// the session and the record it replaced back.
#pragma once

#include <cstdio>
#include <memory>

#include "kestravo/app/dialog_place.h"
#include "kestravo/app/frame_scene.h"
#include "kestravo/state/viewer_state.h"

namespace feview {
class FEViewLayerList;
class FEViewWorld;
}  // namespace feview

namespace geometry {
class Geometric;
}  // namespace geometry

namespace ui {
class ContourProps;
class SystemProps;
struct LightSource;
struct PropertySlots;
}  // namespace ui

namespace view {
class ViewProps;
class PrinterProps;
}  // namespace view

namespace kestravo {

class ResultCatalogue;

class ViewerSession {
 public:
  ViewerSession();
  ~ViewerSession();
  ViewerSession(const ViewerSession&) = delete;
  ViewerSession& operator=(const ViewerSession&) = delete;

 private:
  // The system world the visualiser's start-up read (the user's cuts
  // attached to it): declared first, so that it goes last, after the record
  // and every run part that points into it. The print-list generator keeps
  // its world in its own session and hands none in.
  std::unique_ptr<feview::FEViewWorld> systemWorld_;
  // The session's viewer-state record: made first, so that it outlives
  // everything the session owns and points to it.
  ViewerStateScope stateScope_;

 public:
  // The catalogue in use: the one handed in (the print-list generator's),
  // else the session's own, built at the first request.
  ResultCatalogue& catalogue();
  void handCatalogue(ResultCatalogue* catalogue) { handed_ = catalogue; }

  // The property objects of the view and the light it shows with (each
  // declared before what points to it, so it goes after); the catalogue's
  // slots hold the others.
  std::unique_ptr<ui::LightSource> viewLight;
  std::unique_ptr<ui::ContourProps> contour;
  std::unique_ptr<ui::SystemProps> system;
  std::unique_ptr<view::PrinterProps> printer;
  std::unique_ptr<view::ViewProps> view;
  // The catalogue slots whose objects the session made: they go with it,
  // whichever catalogue holds the slots.
  void ownSlotObjects(ui::PropertySlots& slots) { filledSlots_ = &slots; }
  bool tableDefinitionsTried = false;
  // Tests: allocations of property objects left before one fails (< 0: none).
  int allocationsBeforeFailure = -1;

  // "Schnitt numerisch": the values confirmed last.
  float numericCutStart[2] = {0, 0};
  float numericCutEnd[2] = {0, 0};
  // Where the dialogs were left: the cut points, "Schnitt speichern", the
  // settings at the end and the cut list's editor.
  DialogPlace cutDialog;
  DialogPlace cutSaveDialog;
  DialogPlace exitDialog;
  DialogPlace cutListEditor;
  // What the frame's plot adapters draw with.
  FramePlotValues framePlot;
  // Where the action dialogs of a beam and of a plane were left.
  ActionDialogPlace lineActionDialog;
  ActionDialogPlace planeActionDialog;

  // The screen the mode loop runs next (ViewerModeValue; the mode
  // selector's symbol list is bound to it).
  int viewerMode = VIEWER_MODE_GRAPHIC;
  // Where the print-list generator's messages go (its log "<prefix>.EQT";
  // standard output in the visualiser); null writes nothing.
  FILE* messageFile = nullptr;
  // The highest severity either error handler has taken in this run.
  int worstReportedLevel = 0;
  // The status panel's sheet is defined.
  int statusPanelDefined = 0;
  // The free memory at the start, in thousands of bytes.
  double startMemory = 0;
  // The switch menu's state.
  int switchFlag = 0;
  // Where the running context menu was opened (open: one is running).
  struct ContextOrigin {
    bool open = false;
    int x = 0, y = 0;
  } contextOrigin;
  // The row chosen last from a pick list of objects.
  int lastPickedIndex = 0;
  // The user file was there at the start but could not be read: the next
  // rewrite first keeps it as the backup (and clears the mark once it did).
  bool userFileUnreadable = false;
  // A result set came in: the picture is drawn anew when asked next.
  int pendingRedraw = 0;
  // The group the status panel shows in its first two fields.
  const geometry::Geometric* statusGroup = nullptr;

  // The result-layer list the start-up made, which the print selection
  // resolves its layer paths against. Taking one (null too), and the
  // session's end, first let go of the one held: the result-set menu and the
  // print selection forget it, and nothing of it goes into the layer cache
  // any more. It goes first when the session goes, while its selection
  // callback still finds the session and everything the session holds.
  void takeLayerList(std::unique_ptr<feview::FEViewLayerList> list);
  // Takes the world read at the start and makes it the record's system
  // world; it goes when the session goes.
  void takeSystemWorld(std::unique_ptr<feview::FEViewWorld> world);
  feview::FEViewLayerList* layerList() const { return layerList_.get(); }

 private:
  void releaseSlotObjects();

  ResultCatalogue* handed_ = nullptr;
  ui::PropertySlots* filledSlots_ = nullptr;
  std::unique_ptr<ResultCatalogue> own_;
  std::unique_ptr<feview::FEViewLayerList> layerList_;
  ViewerSession* previous_ = nullptr;
};

// The session made last and not yet destroyed; a run without one is a
// programming error and ends the program with a message.
ViewerSession& viewerSession();
// Whether a session lives: for the error handlers, which may be called
// outside any run.
bool hasViewerSession();

}  // namespace kestravo
