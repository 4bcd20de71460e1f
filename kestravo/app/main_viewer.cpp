#include "kestravo/app/main_viewer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "kestravo/app/app_hooks.h"
#include "kestravo/app/exit_dialog.h"
#include "kestravo/app/floating_positions.h"
#include "kestravo/app/graphic_view_loop.h"
#include "kestravo/app/line_graphics_screen.h"
#include "kestravo/app/picture_hooks.h"
#include "kestravo/app/result_categories.h"
#include "kestravo/app/result_screens.h"
#include "kestravo/app/result_worlds.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/session_file.h"
#include "kestravo/app/status_panel.h"
#include "kestravo/app/table_screen.h"
#include "kestravo/app/view_busy.h"
#include "kestravo/app/view_commands.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/app/viewer_messages.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/frame_world.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/viewer_errors.h"
#include "kestravo/feview/world.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/desktop_io.h"
#include "kestravo/print/print_file.h"
#include "kestravo/print/print_handover.h"
#include "kestravo/print/print_list.h"
#include "kestravo/print/print_list_manager.h"
#include "kestravo/print/print_regeneration.h"
#include "kestravo/core/scratch.h"
#include "kestravo/core/signals.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/toolkit/memory.h"
#include "kestravo/ui/frame_info.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/node_info.h"
#include "kestravo/ui/part_paths.h"
#include "kestravo/ui/view_menu.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/view/limit_line_diagram.h"
#include "kestravo/view/view_props.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/save_beside.h"
#include "platform/window/message.h"
#include "platform/window/zelkwin.h"

namespace kestravo {
namespace {

// The end work could not write the status report: the run fails.
bool statusReportLost = false;

constexpr const char* headerWord = "KESTRAVO";
constexpr uint32_t resultVersion = 200;

// Closes the result-layer list's scratch stream and forgets it.
void closeLayerCache() {
  kestravo::closeLayerCache(viewerState().layerCacheStream);
  viewerState().layerCacheStream = nullptr;
}

// The desktop's menu bar between screens: one empty row.
ui::ViewMenu& desktopMenu() {
  static ui::ViewMenu menu;
  static ui::ViewMenuRow row;
  if (menu.count == 0) {
    row.init("", nullptr, -1, nullptr, nullptr, 1, nullptr);
    menu.addRow(&row);
  }
  return menu;
}

// The window size last reported is the screen's (the window library has
// resized the screen before it reported the size): laid out anew.
void applySavedSize() { layoutScreen(); }


// Without the application's category file the view has the built-in
// categories (or those read before the damage), which lack the engine's
// result catalogues: the user is warned in a box naming the file, and the
// print file, which would lose the pictures of those catalogues, is not
// made anew in this run (a regeneration asked for says why).
void reportCategoryFile(CategoryFileResult result) {
  if (result == CategoryFileResult::read) return;
  const std::string path = categoryFilePath(viewerState().programPath, CurOb_Application_Number());
  const std::string shown = toolkit::shownName(path.c_str());
  viewerState().printFileHeld = categoryFileHeldText(result, shown);
  toolkit::raiseError(result == CategoryFileResult::notOpened ? VIEWER_ERR_OPEN : VIEWER_ERR_READ, 1, shown.c_str());
}

// The modules below the shell reach its windows and hooks through these.
void installShellServices() {
  feview::appHooksInstaller = installAppHooks;
  installPictureHooks();
  installViewBusyDisplay();
  installPrintShellHooks();
  ui::installFrameInfoTables();
  ui::installNodeInfoTables();
  view::setDiagramHatchColour(hatchColour);
}

}  // namespace

int mainViewer(int argc, char** argv) {
  ViewerSession session;
  statusReportLost = false;
  int code = startViewer(argc, argv);
  if (code < 0) code = runModeLoop();
  // The end work reads the session's record: it runs before the session
  // goes, once the start has installed it.
  if (viewerState().exitArmed) onExit();
  // A run whose report is not there cannot tell the desktop what it made.
  return code == 0 && statusReportLost ? EXIT_FAILURE_SEVERE : code;
}

int startViewer(int argc, char** argv) {
  if (argc < 2 || !argv[1]) {
    std::fputs("KESTRAVO: the object's path prefix is missing\n", stderr);
    return EXIT_NO_ARGUMENT;
  }
  // A longer prefix would leave some of the object's names too long to
  // open: the run would miss them instead of saying so.
  if (!isUsablePrefix(argv[1])) {
    std::fprintf(stderr, "KESTRAVO: the object's path prefix is longer than %d characters (as an absolute path)\n",
                 dataPrefixMax);
    return EXIT_NO_ARGUMENT;
  }
  installDesktopStdio();
  if (const std::string refused = kestravo::takeProgramPath(); !refused.empty()) {
    std::fprintf(stderr, "KESTRAVO: %s\n", refused.c_str());
    return EXIT_NO_PROGRAM_DIRECTORY;
  }
  setDataPath(argv[1]);
  restoreMainWindowPosition();
  if (Init_Grafik_Mode() != 0) {
    std::fputs("KESTRAVO: the graphics mode cannot be started\n", stderr);
    return EXIT_FAILURE_SEVERE;
  }
  switch (holdPrintSelection()) {
    case SelectionLock::held:
      break;
    case SelectionLock::inUse:
      std::fputs("KESTRAVO: the object is in use by another run\n", stderr);
      Init_Message();
      Fill_Message("FEHLER !!!");
      Fill_Message("");
      Fill_Message("Das Projekt wird bereits von einem anderen");
      Fill_Message("Programmlauf bearbeitet.");
      Draw_Message();
      return EXIT_FAILURE_SEVERE;
    case SelectionLock::failed:
      std::fprintf(stderr, "KESTRAVO: the lock of the object's print selection cannot be taken: %s\n",
                   std::strerror(printSelectionLockError()));
      Init_Message();
      Fill_Message("FEHLER !!!");
      Fill_Message("");
      Fill_Message("Die Sperrdatei der Druckauswahl (PRLT.LCK)");
      Fill_Message("kann nicht geöffnet werden.");
      Draw_Message();
      return EXIT_FAILURE_SEVERE;
  }
  // What an interrupted run left beside the object's files goes first.
  rt::remove_interrupted_saves(argv[1]);
  ui::setPrintToSelection(1);
  // The frame title is a text of the code page; the name is the file system's.
  QMUSetFrameTitle(rt::shown_name(rt::CodePage::Cp437, CurOb_Basicname() ? CurOb_Basicname() : "").c_str());
  setupScreen();
  installShellServices();
  toolkit::addMemoryReleaser(noMemoryReleaser);
  std::atexit(onExit);
  viewerState().exitArmed = 1;
  toolkit::setErrorHandler(showViewerMessage);
  QMUSetSizeFct(onResize);
  QMUSetCloseFct(onCloseWindow);
  recordStartMemory();
  installSignalHandlers(onExit, SignalAnswer::operated);
  lockWindowSize();
  buildStatusPanel();

  viewerState().layerCacheStream = kestravo::openLayerCache();
  std::streambuf* scratch = viewerState().layerCacheStream ? viewerState().layerCacheStream->rdbuf() : nullptr;
  viewerSession().takeSystemWorld(std::unique_ptr<feview::FEViewWorld>(readSystemWorld(scratch)));
  if (!viewerState().systemWorld) return EXIT_FAILURE_SEVERE;
  viewerState().systemWorld->activate();
  viewerState().userWorld = attachUserWorld(viewerState().systemWorld, readUserWorld(scratch));

  viewerSession().takeLayerList(std::make_unique<feview::FEViewLayerList>(
      1, nullptr, "KESTRAVO", dataPath(), headerWord, resultVersion, resultVersion, scratch,
      viewerState().resultSetHook));
  feview::FEViewLayerList* layerList = viewerSession().layerList();
  reportCategoryFile(addResultCategories(*layerList, viewerState().programPath, CurOb_Application_Number()));
  layerList->select(layerList->firstValidLayer());
  restoreSession(layerList);
  viewerState().currentResultSet = ui::buildLayerMenu(layerList->current(), viewerState().resultSetMenu);

  closeStatusPanel();
  const bool relayout = viewerState().flags & VIEWER_FLAG_RELAYOUT;
  viewerState().flags = 0;
  if (!relayout) viewerState().savedWidth = NPIXEL_X, viewerState().savedHeight = NPIXEL_Y;
  // Without a settings file the view starts with its own settings. One that
  // is refused is told in a box: the screen drawn next would cover the
  // status line.
  if (viewerState().currentView)
    (void)view::loadViewSettings(viewerState().currentView, 0xffff, 0xffffff, showViewerWarning);
  if (viewerState().desktopMenuFlag) {
    QMUSetMenu(&desktopMenu());
    QMUMenuActivity(1);
  }
  if (relayout) applySavedSize();
  return -1;
}

int runModeLoop() {
  // No display of an earlier run is restored.
  removeSelectionTemps();
  for (;;) {
    if (!viewerState().currentResultSet) {
      Hide_Really_All_Move_Wins();
      // The regeneration hands the display over as between screens; no
      // screen follows to take it back, so its files go here.
      updatePrintFileIfChanged();
      removeSelectionTemps();
      return EXIT_NORMAL;
    }
    viewerState().flags = 0;
    lockWindowSize();
    switch (viewerSession().viewerMode) {
      case VIEWER_MODE_TABLES:
        runTableScreen();
        break;
      case VIEWER_MODE_CUT_LINE_GRAPHICS:
        runCutLineGraphics();
        // A flagged return keeps the cut, so that the screen can be resumed;
        // otherwise it goes, and whatever still shows it lets go first.
        if (viewerState().flags == 0 && viewerState().cutJustDrawn) {
          redirectGroupReferences(viewerState().cutJustDrawn, nullptr);
          delete viewerState().cutJustDrawn;
          viewerState().cutJustDrawn = nullptr;
        }
        break;
      case VIEWER_MODE_LINE_GRAPHICS:
        runLineGraphics();
        break;
      default:
        graphicViewLoop();
        break;
    }
    if (viewerState().desktopMenuFlag) {
      if (!(viewerState().flags & VIEWER_FLAG_RELAYOUT)) QMUSetMenu(&desktopMenu());
      QMUMenuActivity(1);
    }
    if (viewerState().flags == 0) continue;
    Hide_Really_All_Move_Wins();
    runScreenRequests();
  }
}

void runScreenRequests() {
  const int flags = viewerState().flags;
  if (flags & VIEWER_FLAG_RELAYOUT) applySavedSize();
  if (flags & VIEWER_FLAG_PRINT_LIST_MANAGER) runPrintListManager();
  if (flags & VIEWER_FLAG_UPDATE_PRINT_FILE) updatePrintFile();
  viewerState().flags = 0;
  // The display handed over (by the regeneration, or a print view loaded)
  // comes back; without the files it stays as it is.
  restoreSelectionFromTemps();
  removeSelectionTemps();
  Init_Prop_Sheets();
}

void onExit() {
  // Without a record the run that owned it has ended and done its end work.
  if (!hasViewerState() || viewerState().exitDone) return;
  Exit_Grafik_Mode();
  closeLayerCache();
  // The print selection's lock file goes with the run that held it.
  releasePrintSelection();
  if (!writeStatusReport(PrintFileState())) {
    std::fputs("KESTRAVO: the status report cannot be written\n", stderr);
    statusReportLost = true;
  }
  viewerState().exitDone = 1;
}

void endProgram(int code) {
  onExit();
  std::exit(code == 0 && statusReportLost ? EXIT_FAILURE_SEVERE : code);
}

int onResize(int width, int height) {
  if (viewerSession().viewerMode == VIEWER_MODE_GRAPHIC) {
    saveAllMoveWinStates();
    Hide_Really_All_Move_Wins();
  }
  viewerState().savedWidth = width;
  viewerState().savedHeight = height;
  viewerState().flags |= VIEWER_FLAG_RELAYOUT;
  Set_Prop_Sheet_ReturnFlag();
  return 0;
}

int onCloseWindow() {
  if (!settingsExitDialog(EXIT_SETTINGS_KEEP | EXIT_SESSION_KEEP)) return 0;
  closeLayerCache();
  return 0x8000;
}

bool writeStatusReport(int printFileState) {
  if (printFileState <= 0) return true;
  // Written beside the old report: the desktop never reads half of one.
  char path[dataNameMax + 1];
  if (!buildDataFileName(path, ".RQT", sizeof path)) return false;
  rt::Save_Beside report(path);
  return report.stream() &&
         std::fprintf(report.stream(), "HIST Ausgewählte Grafiken/Tabellen %s.\nSAVE 7\n",
                      printFileState == 1 ? "hinzugefügt" : "neu erzeugt") > 0 &&
         report.commit();
}

}  // namespace kestravo
