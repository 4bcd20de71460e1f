// Output and timing helpers of the tool layer: the conditional formatted
// write of every drawing writer, the debug print, a search-and-replace in a
// text file, and up to 100 stopwatches. (The stack of periodic callbacks
// for property sheets is stelvo/screens/sheet_callbacks.h.)
#pragma once

#include <cstdio>

constexpr int TIMING_STOPWATCHES = 100;

struct Output_State {
  int debug_on;                 // Debug_Printf writes only while set (set at start)
  int timing_on;                // Start_/Stop_Timing work only while set
  int timing_started;           // the start times were cleared at the first start
  long long start_ms[TIMING_STOPWATCHES];
  long long stop_ms[TIMING_STOPWATCHES];
  FILE* debug_trace;  // the debug trace file, null when none is open
};

// Writes when the stream is not null and returns the C library's result; 0
// for a null stream. Drawing writers call it unconditionally, so a drawing
// can be computed without a file.
int Fprintf_If_Open(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Only null or not null matters.
void Set_Debug_Output(const void* on);
// While the debug switch is set: formats to standard output and flushes;
// the number of characters written, else 0.
int Debug_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The program's debug trace: a stream the program opens only when asked for
// a trace at start, else null. Long calculations mark their progress in it.
FILE* Debug_Trace_File();
void Set_Debug_Trace_File(FILE* stream);
// Replaces every occurrence of pattern in the file by replacement (the search
// goes on behind an inserted replacement) and returns how many there were.
// The new contents are written beside the file and replace it only when every
// write succeeded (keeping its permission bits, see save_beside.h); 0 (file
// untouched) when it cannot be read or written.
int Replace_In_File(const char* path, const char* pattern, const char* replacement);

// Nonzero switches the measurement on (">> Rechenzeitmessung aktiviert"),
// zero off (">> Rechenzeitmessung deaktiviert" when it was on); printed
// through Debug_Printf. Times are wall-clock milliseconds.
void Set_Timing(int flag);
void Start_Timing(int stopwatch);
void Stop_Timing(int stopwatch, const char* label);

// Constant helpers of the tool layer (no caller in the program).
int Tool_Yes();  // 1
int Tool_No();   // 0

const Output_State* Get_Output_State();
