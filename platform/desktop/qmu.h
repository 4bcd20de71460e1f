// The desktop environment QMU as the programs see it.
//
// The launcher `qmu` (or a test) sets the environment this reads: the desktop
// directories DATA, EXEC, TEMP and DRAM, the user settings ("MENUE.CI", ...),
// and the current object through QMU_CUROB_* variables:
//   QMU_CUROB_BASICNAME, QMU_CUROB_SUFFIXNAME, QMU_CUROB_PROGRAMPATH,
//   QMU_CUROB_PRIVAT_DATAPATH, QMU_CUROB_APPLICATION_NUMBER, QMU_CUROB_OBJECT_ID,
//   QMU_CUROB_FILERNAME, QMU_CUROB_PROGRAMNAME, QMU_CUROB_PROGRAMSTRING,
//   QMU_CUROB_VERSIONSTRING.
// The screen size of the program's window comes from QMU_SCREEN ("860x635");
// 1024 x 768 when unset.
#pragma once

#include <cstdio>

// ---- Environment and current object -------------------------------------

// A desktop variable ("DATA", "EXEC", "TEMP", "DRAM") or user setting
// ("MENUE.CI", ...); null when the desktop gives none (an empty value counts as none).
const char* QMUGetEnv(const char* name);
// A user string into buffer (21 bytes with the 0); 0 when found, -1 when not.
int QMUGetUserString(const char* name, char* buffer);

// Texts are null when the desktop gives none.
const char* CurOb_Basicname();
const char* CurOb_Suffixname();
const char* CurOb_Programpath();
const char* CurOb_Privat_Datapath();
const char* CurOb_Filername();
const char* CurOb_Programname();
const char* CurOb_Programstring();
const char* CurOb_Versionstring();
int CurOb_Application_Number();  // 0 when unset
int CurOb_Object_Id();           // 0 when unset

// Size of the program's screen (QMU_SCREEN, else 1024 x 768).
void QMUGetScreenSize(int* width, int* height);

// ---- Processes ------------------------------------------------------------

// Starts the program `path` with the argument vector argv (argv[0] = path,
// null-terminated), never through a shell. A name "X.EXE" that does not exist
// runs the executable "X" beside it. The started program gets this program's
// environment without its window script: ZK_WINDOW_SCRIPT becomes the value
// of ZK_WINDOW_SCRIPT_<NAME> (NAME the file name of path in capitals, without
// directory and extension: ZK_WINDOW_SCRIPT_KESTRAVO for "KESTRAVO.EXE") and
// is unset without it; ZK_WINDOW and ZK_WINDOW_TRACE pass on. The same holds
// for QMUSpawnvOutput.
//   mode 0: waits; the program's exit code, -1 when it could not be started,
//           QMU_PROGRAM_KILLED when a signal ended it, QMU_PROGRAM_STOPPED when
//           QMUStopWaitedPrograms stopped it. The wait looks at the program
//           at least every QMU_WAIT_POLL_MS and runs the wait hook in between.
//   mode 1: returns 0 at once (-1 when it could not be started).
//   mode 2: returns a positive process handle at once (-1 on failure).
int QMUSpawnv(int mode, const char* path, const char* const* argv);
// Starts the program as mode 0 does, with its standard output and error
// written into the file `output` (created or emptied; a link there is
// refused). The exit code, -1 when it could not be started,
// QMU_PROGRAM_KILLED when a signal ended it.
int QMUSpawnvOutput(const char* path, const char* const* argv, const char* output);
// The answer of a wait whose program was stopped by QMUStopWaitedPrograms.
constexpr int QMU_PROGRAM_STOPPED = -2;
// The answer of a wait whose program a signal ended (a kill, a crash).
constexpr int QMU_PROGRAM_KILLED = -3;
// The desktop's print program's exit code for a report printed without the
// print lists (the list generator failed, made none or could not start, or
// its item file is damaged): its caller must not read the run as a
// complete print.
constexpr int QMU_PRINT_WITHOUT_LISTS = 4;
// The longest pause between two looks at a program waited for (ms).
constexpr int QMU_WAIT_POLL_MS = 20;
// Runs between the looks of every wait of mode 0 and of QMUSpawnvOutput, on
// the waiting thread (the window library answers a signal there and keeps
// the caller's window drawn); null: none.
void QMUSetWaitHook(void (*hook)());
// Whether the programs started from now on end with this one (they get
// SIGTERM when it ends, by a SIGKILL too): for the launcher, whose program
// must never run on without it.
void QMUBindStartedPrograms(bool bound);
// Stops every program a wait of mode 0 or QMUSpawnvOutput is waiting for
// (SIGTERM, after a second SIGKILL) and collects it; each wait then answers
// QMU_PROGRAM_STOPPED. For a run that is being ended while it waits.
void QMUStopWaitedPrograms();
// 1 when the mode-2 process has ended (its exit code in *status), else 0.
int CheckQMUProcess(int handle, int* status);
// Brings the process's window to the front; nothing to do here beyond
// recording the call ("process show HANDLE HOW" through the recorder below).
// Returns 0.
int ShowQMUProcessWindow(int handle, int how);
// Where the desktop records calls (the window library hands its trace in);
// null: not recorded.
void QMUSetCallRecorder(void (*record)(const char* kind, const char* text));
// Nonzero when a running program has set a frame title equal to the first
// `length` bytes of title (all of it when length <= 0).
int FindQMUWindow(const char* title, int length);
// Waits the given time. A sleep hook that returns true (the window
// library's headless mode, which records the sleep in its trace) makes the
// sleep pass without waiting, except while a program started by QMUSpawnv
// still runs (its caller polls it).
void QMUSleep(int milliseconds);
void QMUSetSleepHook(bool (*hook)(int milliseconds));

// Copies source to target; nonzero on success. flag 0: replace an existing
// target; flag 1: refuse (return 0) when the target exists.
int QMUCopyFile(const char* source, const char* target, int flag);
// Removes a file; 0 on success.
int QMURemoveFile(const char* path);

// ---- Directory search ------------------------------------------------------

// The first field points to the found name, without directory; the rest is
// the search state.
struct DOS_FIND_DATA {
  const char* name;
  void* state;
};
// Pattern: a directory and a file-name pattern with '*' and '?' (case-blind).
// 0 when a file (directory) was found, nonzero otherwise. DOSFindClose must be
// called after every search, also when nothing was found.
int DOSFindFirstFile(const char* pattern, DOS_FIND_DATA* data);
int DOSFindFirstDirectory(const char* pattern, DOS_FIND_DATA* data);
int DOSFindNext(DOS_FIND_DATA* data);
void DOSFindClose(DOS_FIND_DATA* data);

// ---- Frame ----------------------------------------------------------------

// Sets the frame title (bytes in the program's code page). The title is also
// published so that FindQMUWindow in other programs finds it while this one runs.
void QMUSetFrameTitle(const char* title);
const char* QMUGetFrameTitle();
// The close callback answers 0x8000 to close and 0 to keep the program.
typedef int (*QMU_CLOSE_FCT)(void);
void QMUSetCloseFct(QMU_CLOSE_FCT fct);
QMU_CLOSE_FCT QMUGetCloseFct();

// ---- Stream functions ------------------------------------------------------

// The program's table of stream functions, so that the library and the
// program share one set of open files. `count` is 18.
struct QMU_STDIO_TABLE {
  int count;
  FILE* (*fopen)(const char*, const char*);
  int (*fclose)(FILE*);
  size_t (*fread)(void*, size_t, size_t, FILE*);
  size_t (*fwrite)(const void*, size_t, size_t, FILE*);
  int (*ferror)(FILE*);
  int (*fscanf)(FILE*, const char*, ...);
  int (*fprintf)(FILE*, const char*, ...);
  int (*fseek)(FILE*, long, int);
  long (*ftell)(FILE*);
  int (*fsetpos)(FILE*, const fpos_t*);
  int (*fgetpos)(FILE*, fpos_t*);
  char* (*fgets)(char*, int, FILE*);
  int (*fgetc)(FILE*);
  int (*fputs)(const char*, FILE*);
  int (*fputc)(int, FILE*);
  int (*ungetc)(int, FILE*);
  int (*sscanf)(const char*, const char*, ...);
  int (*sprintf)(char*, const char*, ...);
};
// Registers the table; QMU_STDIO_FCT then points to it. Before registration
// QMU_STDIO_FCT points to a table of the C library's functions (with file
// names mapped as everywhere).
void QMUSetStdioFctPtr(const QMU_STDIO_TABLE* table);
extern const QMU_STDIO_TABLE* QMU_STDIO_FCT;
