// The print-list generator's program: start-up, the run of the print-list
// driver and the end with its status report. The desktop starts it without
// user interaction for the current object:
//
//   TABRINO PREFIX [-P|-p] [-V|-v] [ITEM-ID ...]
//
// PREFIX is the path prefix of the object (every file of the object is the
// prefix followed by a fixed name); the options and ids belong to the driver.
//
// Exit codes (ListGenExit): 0 every list file written; 1 no usable argument
// (none, or one longer than 240 characters as an absolute path, named on
// standard error) and also a driver that failed; 2 no program directory
// from the desktop (or one longer than 260 characters); 3 the object in use
// by another run (of TABRINO or the visualiser: the print selection's lock
// "PRLT.LCK" held, or not to be had), no graphics mode,
// a missing, unusable or wrongly versioned system file, and an abort (the
// window's close question answered yes, a signal, or a message box that
// would wait for an answer nobody gives); any other severity of a reported
// error ends the run with that severity.
//
// Files of the object: the log "<prefix>.EQT" (created empty on every run
// that gets past the graphics mode; one "#TX" record per reported error and
// per failure of the run) and the status report "<prefix>.RQT", written
// once at the end:
//   "STAT 1\nHIST Drucklisten erzeugt.\nSAVE 4\n"              nothing reported
//   "STAT 2\nHIST Drucklisten bedingt erzeugt.\nSAVE 4\n"      warnings only
//   "STAT 3\nHIST Drucklistenerzeugung abgebrochen.\nSAVE 4\n" worse, a
//                                        failed driver, or an abort
// Runs that end with 1, 2 or 3 before the graphics mode is up leave neither.
// A run in use by another leaves every file of the object as it was.
#pragma once

namespace tabrino {

enum ListGenExit : int {
  LISTGEN_DONE = 0,
  LISTGEN_NO_ARGUMENT = 1,
  LISTGEN_DRIVER_FAILED = 1,
  LISTGEN_NO_PROGRAM_PATH = 2,
  LISTGEN_NO_GRAPHICS = 3,
  LISTGEN_ABORTED = 3,
  LISTGEN_IN_USE = 3,
};

// The program: start-up, then the driver's run; the exit code.
int mainListGen(int argc, char** argv);

// The status report and the end of the log, once per session (at the end of
// the run, at exit for a run ended inside it, and the aborts). Ends the
// graphics mode first.
void writeExitReport();
// The report's text for the worst reported level, whether the run failed
// or was aborted, and whether a run that ended well made no list at all
// (nothing to print reads as nothing made, not as lists made).
const char* exitReportText(int worstLevel, bool failed, bool nothingMade = false);

// The window-close callback: asks whether the making of the print lists is
// to be stopped; 0x8000 (close) for yes, 0 (stay) for no.
int onCloseWindowPL();
// The run's screen: the reduced set-up of the visualiser's screen and the
// program's contour palette, which contour settings are built with.
void setUpListScreen();

// Ends the run as aborted: a record in the log, the report with STAT 3 and
// exit code 3. The window's close action and the signal dialog's abort.
[[noreturn]] void abortListGen();
}  // namespace tabrino
