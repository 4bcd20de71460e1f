#include "tabrino/list_generator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "kestravo/app/display_lists.h"
#include "kestravo/app/result_worlds.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/session_file.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/app/viewer_messages.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/desktop_io.h"
#include "kestravo/core/signals.h"
#include "kestravo/feview/frame_world.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/world.h"
#include "kestravo/print/print_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/toolkit/memory.h"
#include "kestravo/ui/frame_info.h"
#include "kestravo/ui/node_info.h"
#include "kestravo/ui/xy_plot.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/save_beside.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "platform/window/zelkwin.h"
#include "tabrino/app_hooks.h"
#include "tabrino/busy_bracket.h"
#include "tabrino/contour_settings.h"
#include "tabrino/list_session.h"
#include "tabrino/print_catalogue.h"
#include "tabrino/print_list_driver.h"

namespace tabrino {
namespace {

using kestravo::viewerState;

constexpr const char* headerWord = "KESTRAVO";
constexpr uint32_t resultVersion = 200;


// What the print-list run needs of the visualiser's modules: its own
// application layer and catalogue, its busy bracket, the session text of the
// print-file pass, the frame's information tables.
void installServices() {
  feview::appHooksInstaller = installAppHooksPL;
  kestravo::setAppCatalogue(&printCatalogue().catalogue());
  kestravo::setBusyDisplay({beginBusyPL, endBusyPL});
  kestravo::installPrintShellHooks();
  ui::installFrameInfoTables();
  ui::installNodeInfoTables();
}

// The signal dialog's abort: the report, before the signal handling ends
// the program with its exit code (3). A run that has ended has reported.
void reportSignalAbort() {
  if (!hasListSession()) return;
  kestravo::writePrintRecord("Die Erstellung der Drucklisten wurde abgebrochen.");
  listSession().end.failed = true;
  writeExitReport();
}

// A run ended by exit() inside it reports at exit and lets go of the print
// selection, whose lock file would otherwise stay beside the project; one
// that returned has done both before its session ended.
void reportAtExit() {
  if (!hasListSession()) return;
  if (listSession().end.reportDue) writeExitReport();
  kestravo::releasePrintSelection();
}

// A message box nobody would answer: its text goes to the log and the run
// ends as aborted, instead of waiting at the box.
void endAtUnansweredBox(const char* text) {
  std::string line = text ? text : "";
  for (char& c : line)
    if (c == '\n') c = ' ';
  kestravo::writePrintRecord(line.c_str());
  listSession().end.failed = true;
  std::exit(LISTGEN_ABORTED);
}

}  // namespace

const char* exitReportText(int worstLevel, bool failed, bool nothingMade) {
  if (!failed && worstLevel <= 1 && nothingMade) return "STAT 2\nHIST Keine Drucklisten erzeugt.\nSAVE 4\n";
  if (!failed && worstLevel <= 0) return "STAT 1\nHIST Drucklisten erzeugt.\nSAVE 4\n";
  if (!failed && worstLevel == 1) return "STAT 2\nHIST Drucklisten bedingt erzeugt.\nSAVE 4\n";
  return "STAT 3\nHIST Drucklistenerzeugung abgebrochen.\nSAVE 4\n";
}

void writeExitReport() {
  RunEnd& run = listSession().end;
  if (run.reportWritten) return;
  run.reportWritten = true;
  Exit_Grafik_Mode();
  // Written beside the old report: the desktop never reads half of one.
  char path[kestravo::dataNameMax + 1];
  bool written = false;
  if (kestravo::Prefixed_Name(path, ".RQT", sizeof path)) {
    rt::Save_Beside report(path);
    written = report.stream() &&
              std::fputs(exitReportText(kestravo::viewerSession().worstReportedLevel, run.failed, run.nothingMade), report.stream()) >= 0 &&
              report.commit();
  }
  if (!written) std::fputs("TABRINO: the status report cannot be written\n", stderr);
  run.reportLost = !written;
  FILE*& log = kestravo::viewerSession().messageFile;
  if (std::unique_ptr<rt::Save_Beside> logSave = std::move(listSession().logSave)) {
    if (log == logSave->stream()) log = nullptr;
    if (!logSave->commit()) std::fputs("TABRINO: the log cannot be written\n", stderr);
  }
  if (log && log != stdout) std::fclose(log);
  log = nullptr;
}

int onCloseWindowPL() {
  // Somebody closed the window: the question is shown to them.
  const Unattended_Box_Fct unattended = Get_Unattended_Box_Fct();
  Set_Unattended_Box_Fct(nullptr);
  Init_Message();
  Fill_Message("      Soll die Erstellung");
  Fill_Message("        der Drucklisten  ");
  Fill_Message("      abgebrochen werden?");
  Set_Message_Symbol(2, 1, 5, 5);
  const bool yes = Answer_is_Yes(1) != 0;
  Set_Unattended_Box_Fct(unattended);
  return yes ? 0x8000 : 0;
}

void setUpListScreen() {
  kestravo::setupScreenPL();
  setContourSettingsPalette(&kestravo::contourPalette());
}

void abortListGen() {
  reportSignalAbort();
  std::exit(LISTGEN_ABORTED);
}

namespace {

// The run in the session; the exit code.
int runListGen(int argc, char** argv, ListSession& session) {
  if (argc < 2 || !argv[1]) {
    std::fputs("TABRINO: the object's path prefix is missing\n", stderr);
    return LISTGEN_NO_ARGUMENT;
  }
  // A longer prefix would leave some of the object's names too long to
  // open: the run would miss them (or write beside another name) instead of
  // saying so.
  if (!kestravo::isUsablePrefix(argv[1])) {
    std::fprintf(stderr, "TABRINO: the object's path prefix is longer than %d characters (as an absolute path)\n",
                 kestravo::dataPrefixMax);
    return LISTGEN_NO_ARGUMENT;
  }
  kestravo::installDesktopStdio();
  if (const std::string refused = kestravo::takeProgramPath(); !refused.empty()) {
    std::fprintf(stderr, "TABRINO: %s\n", refused.c_str());
    return LISTGEN_NO_PROGRAM_PATH;
  }
  kestravo::Set_Project_Prefix(argv[1]);
  // One run on the object's print selection at a time, the visualiser's
  // included (its lock file "PRLT.LCK"): a second run would write its log,
  // its status report and the print file over the first one's. It ends at
  // once and touches none of the object's files.
  switch (kestravo::holdPrintSelection()) {
    case kestravo::SelectionLock::held:
      break;
    case kestravo::SelectionLock::inUse:
      std::fputs("TABRINO: the object is in use by another run\n", stderr);
      return LISTGEN_IN_USE;
    case kestravo::SelectionLock::failed:
      std::fprintf(stderr, "TABRINO: the lock of the object's print selection cannot be taken: %s\n",
                   std::strerror(kestravo::printSelectionLockError()));
      return LISTGEN_IN_USE;
  }
  // What an interrupted run left beside the object's files goes first.
  rt::remove_interrupted_saves(argv[1]);
  if (Init_Grafik_Mode() != 0) {
    std::fputs("TABRINO: the graphics mode cannot be started\n", stderr);
    return LISTGEN_NO_GRAPHICS;
  }
  ui::setPrintToSelection(1);
  // The frame title is a text of the code page; the name is the file system's.
  QMUSetFrameTitle(rt::shown_name(rt::CodePage::Cp437, CurOb_Basicname() ? CurOb_Basicname() : "").c_str());
  setUpListScreen();
  installServices();
  toolkit::addMemoryReleaser(kestravo::noMemoryReleaser);
  // The log is written beside its old version (a FIFO or another file's
  // hard link under its name is never opened). Made before the report's
  // exit handler is registered, so that a run ended by exit() reports and
  // puts its log in place before the unfinished saves are removed.
  char logPath[kestravo::dataNameMax + 1];
  if (kestravo::Prefixed_Name(logPath, ".EQT", sizeof logPath)) {
    session.logSave = std::make_unique<rt::Save_Beside>(logPath);
    kestravo::viewerSession().messageFile = session.logSave->stream();
  }
  session.end.reportDue = true;
  std::atexit(reportAtExit);
  toolkit::setErrorHandler(kestravo::writePrintMessage);
  Set_Unattended_Box_Fct(endAtUnansweredBox);
  QMUSetCloseFct(onCloseWindowPL);
  zw::set_close_action(abortListGen);
  // Nobody operates the run: a signal ends it with its failure report.
  kestravo::installSignalHandlers(reportSignalAbort, kestravo::SignalAnswer::unattended);

  session.systemWorld.reset(kestravo::readSystemWorld(nullptr, true));
  viewerState().systemWorld = session.systemWorld.get();
  if (!viewerState().systemWorld) return LISTGEN_ABORTED;
  viewerState().systemWorld->activate();
  viewerState().userWorld = kestravo::attachUserWorld(viewerState().systemWorld, kestravo::readUserWorld(nullptr));

  session.layerList = std::make_unique<feview::FEViewLayerList>(1, nullptr, headerWord, kestravo::Get_Project_Prefix(),
                                                                headerWord, resultVersion, resultVersion, nullptr,
                                                                viewerState().resultSetHook);
  const int code = runPrintLists(argc, argv, session.layerList.get());
  if (code != LISTGEN_DONE) {
    kestravo::writePrintRecord("Die Drucklisten konnten nicht vollständig erzeugt werden.");
    session.end.failed = true;
  }
  return code;
}

}  // namespace

int mainListGen(int argc, char** argv) {
  ListSession session;
  const int code = runListGen(argc, argv, session);
  if (session.end.reportDue) writeExitReport();
  // The report is in place: the next run may start.
  kestravo::releasePrintSelection();
  // A run whose report is not there cannot tell the desktop it succeeded.
  return code == LISTGEN_DONE && session.end.reportLost ? LISTGEN_DRIVER_FAILED : code;
}

}  // namespace tabrino
