// Output and timing helpers (see output.h).
#include "stelvo/core/output.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"

namespace {

// Holds the switches, stopwatch times and trace stream that the printing and timing functions
// share; debug output starts switched on and timing switched off. Timing messages go through
// Debug_Printf, so they appear only while both switches are set. The file replacement stands apart
// from this state and works through a second file that takes the original's place at the end.
Output_State state = {1, 0, 0, {0}, {0}, nullptr};

// Replaces in one line; the search goes on behind each inserted replacement.
int Replace_Line(std::string& line, const std::string& pattern, const std::string& replacement) {
  // The pattern must not be empty, or find would succeed forever; Replace_In_File checks this.
  // Stepping over the replacement lets "a" become "aa" without matching its own result again.
  int count = 0;
  size_t pos = 0;
  while ((pos = line.find(pattern, pos)) != std::string::npos) {
    line.replace(pos, pattern.size(), replacement);
    pos += replacement.size();
    ++count;
  }
  return count;
}

}  // namespace

int Fprintf_If_Open(FILE* stream, const char* format, ...) {
  // Only a missing stream or format gives 0; a negative result of vfprintf is passed on, unlike in
  // Debug_Printf.
  if (!stream || !format) return 0;
  va_list args;
  va_start(args, format);
  int r = std::vfprintf(stream, format, args);
  va_end(args);
  return r;
}

void Set_Debug_Output(const void* on) { state.debug_on = on ? 1 : 0; }

int Debug_Printf(const char* format, ...) {
  if (!state.debug_on || !format) return 0;
  va_list args;
  va_start(args, format);
  int r = std::vprintf(format, args);
  va_end(args);
  std::fflush(stdout);
  return r < 0 ? 0 : r;
}

FILE* Debug_Trace_File() { return state.debug_trace; }
// Only the pointer is stored; a stream set before is not closed here.
void Set_Debug_Trace_File(FILE* stream) { state.debug_trace = stream; }

int Replace_In_File(const char* path, const char* pattern, const char* replacement) {
  if (!path || !pattern || !*pattern) return 0;
  FILE* in = rt::fopen(path, "rb");
  if (!in) return 0;
  // The new file beside the original, renamed over it when complete.
  rt::Save_Beside save(path);
  FILE* out = save.stream();
  if (!out) {
    std::fclose(in);
    return 0;
  }
  const std::string pat(pattern), rep(replacement ? replacement : "");
  int count = 0;
  bool ok = true;
  std::string line;
  int c;
  // Whole lines, so that an occurrence is found wherever it stands in a line.
  while (ok) {
    line.clear();
    while ((c = std::getc(in)) != EOF) {
      line += static_cast<char>(c);
      if (c == '\n') break;
    }
    // An empty line means end of input, since even a blank line holds its line feed. A last line
    // without one is still processed.
    if (line.empty()) break;
    count += Replace_Line(line, pat, rep);
    ok = std::fwrite(line.data(), 1, line.size(), out) == line.size();
  }
  // getc returns EOF on a read error too. Without this check a file read only in part could
  // replace the original.
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  // The order matters: commit runs only after complete writing and at least one replacement.
  if (!ok || count == 0 || !save.commit()) return 0;
  return count;
}

void Set_Timing(int flag) {
  if (flag) {
    Debug_Printf("\n>> Rechenzeitmessung aktiviert\n");
    state.timing_on = 1;
    return;
  }
  if (state.timing_on) Debug_Printf("\n>> Rechenzeitmessung deaktiviert\n");
  state.timing_on = 0;
}

void Start_Timing(int stopwatch) {
  if (!state.timing_on || stopwatch < 0 || stopwatch >= TIMING_STOPWATCHES) return;
  if (!state.timing_started) {
    state.timing_started = 1;
    for (long long& t : state.start_ms) t = 0;
  }
  state.start_ms[stopwatch] = rt::clock_ms();
}

void Stop_Timing(int stopwatch, const char* label) {
  if (!state.timing_on || stopwatch < 0 || stopwatch >= TIMING_STOPWATCHES) return;
  // Needs a Start_Timing before it, as the difference is taken from the stored start time. That
  // time is kept, so repeated stops give running totals: started at 5000 ms, stops at 7500 and
  // 9000 print 2.50 and 4.00.
  state.stop_ms[stopwatch] = rt::clock_ms();
  double seconds = static_cast<double>(state.stop_ms[stopwatch] - state.start_ms[stopwatch]) * 0.001;
  if (label) Debug_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", stopwatch, seconds, label);
  else Debug_Printf(">> Rechenzeit %2d: %10.2f sec\n", stopwatch, seconds);
}

int Tool_Yes() { return 1; }

int Tool_No() { return 0; }

const Output_State* Get_Output_State() { return &state; }
