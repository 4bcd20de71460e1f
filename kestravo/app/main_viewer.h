// The visualiser's program: start-up, mode loop and end. The desktop starts
// it with the path prefix of the current object (a project's base path) as
// its one argument; it reads the system and the user's cuts of that object,
// builds the result-layer list with its categories and runs one screen after
// the other until no result set is selected any more.
//
// Exit codes (ExitCode): 0 normal end (mode loop ended, or "Ende"); 1 no
// usable argument (none, or one longer than 240 characters as an absolute
// path, named on standard error); 2 no program directory from the desktop
// (or one longer than 260 characters); 3 every failure end: no graphics
// mode, no or unreadable results, errors of severity 3, out of memory, a
// signal (SIGTERM and SIGHUP at once, the others through the signal dialog's abort).
#pragma once

namespace kestravo {

// The whole program: the start-up, then the mode loop.
int mainViewer(int argc, char** argv);
// The start-up: the exit code of a start that ends here, or -1 when the
// mode loop is to run.
int startViewer(int argc, char** argv);

// Exit handler (atexit and the signal dialog's abort): runs once, while the
// run's session lives (the program's end runs it before the session goes).
void onExit();
// "Ende": the end work, then the exit with the code, or with
// EXIT_FAILURE_SEVERE when the status report could not be written.
[[noreturn]] void endProgram(int code);
// The desktop's window-size callback: records the floating windows in the
// graphic view, keeps the size, raises the relayout request; 0.
int onResize(int width, int height);
// The desktop's window-close callback: the settings exit dialog on
// "unverändert lassen"; confirmed, the layer cache goes and the window closes
// (0x8000); cancelled, the window stays (0).
int onCloseWindow();

// The screens one after the other until no result set is selected (0);
// then the print file is regenerated when the print selection changed.
int runModeLoop();
// What a screen that returned with requests leaves to the mode loop: the
// layout for the new window size (request 1), the regeneration of the print
// file (8); then the display is restored from the hand-over files, which go,
// and the property sheets start afresh. Request 4 needs nothing of its own:
// it only made the screen return for the restore.
void runScreenRequests();

// The status report "<prefix>.RQT" of a run that wrote the print file
// (state 1 appended, 2 created): "HIST Ausgewählte Grafiken/Tabellen
// hinzugefügt." or "... neu erzeugt." and "SAVE 7". State 0 writes none.
// False when the report could not be written.
[[nodiscard]] bool writeStatusReport(int printFileState);

}  // namespace kestravo
