// Plot files and plot-job files of the print-list generator.
//
// Result graphics are handed to the outside plot maker VORNALIX: each graphic
// is a plot file of the object, "<prefix><letter><nnn>.SPF", described by one
// job record in "<TEMP>\VORNALIX.JOB"; a viewer job "<TEMP>\SOTRAVIN.JOB"
// then tells the outside print viewer to run the plot maker on them.
//
// Both job files keep their fixed names in TEMP, where the outside programs
// look for them. Each is written as a new file created exclusively beside its
// name and renamed over the name when it is closed, so a link planted under
// the name in a shared TEMP is replaced, never followed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace tabrino {

// A file written under a fixed name in TEMP: the contents go into a new file
// made exclusively beside the name, which replaces whatever stands under the
// name (a link included) by a rename when it is committed.
class JobFile {
 public:
  JobFile() = default;
  JobFile(const JobFile&) = delete;
  JobFile& operator=(const JobFile&) = delete;
  ~JobFile() { abandon(); }

  // Opens the new file beside "<TEMP>\<name>"; false without TEMP or when
  // the file cannot be made.
  bool open(const char* name);
  FILE* stream() const { return stream_; }
  // Closes the new file and renames it over the name; on any failure the
  // new file is removed and the name keeps what it held.
  bool commit();
  // Closes and removes the new file.
  void abandon();

 private:
  std::string target_, beside_;
  FILE* stream_ = nullptr;
};

// What a run keeps of its plot files: the naming of the current print item
// and the plot-job file being written.
struct PlotFileRun {
  static constexpr int32_t noItem = -1000;
  int32_t lastItem = noItem;
  char letter = '_';
  int32_t counter = 0;
  JobFile jobs;
};

// The letter of the plot files of the print item at `position`: 'Z' minus
// the position for 0 to 26 (26 gives '@'), '_' from 27 on (and below 0).
char plotLetter(int32_t position);

// The full name "<prefix><letter><nnn>.SPF" of the next plot file of the
// print item at `itemPosition` (the driver's current item); the counter
// restarts at 0 whenever the item differs from the one of the last name.
// Each call advances the counter. Null when the name would be longer than
// 260 characters. The text lives in a static buffer that the next call of a
// prefixed-name operation overwrites.
const char* nextPlotFileName(int32_t itemPosition);
// The naming state back to its start of run (no last item, letter '_').
void resetPlotFileNames();

// The plot-job file: opened on the first call (null when TEMP is not set or
// the file cannot be created; a later call tries again), the same stream on
// later calls.
FILE* openPlotJobFile();
// Whether a plot-job file was opened and not yet closed.
bool plotJobFileOpen();
// Closes the plot-job file and puts it under its name; false when none was
// open or writing, closing or renaming failed (the new file is then removed).
bool closePlotJobFile();
// Drops an open plot-job file without putting it under its name.
void abandonPlotJobFile();

// Writes "<TEMP>\SOTRAVIN.JOB" with three lines: "<program path>\VORNALIX.EXE"
// twice and the data-path prefix. Nothing is written (false) without TEMP or
// a program path from the desktop, when a line would hold a control
// character, or when a write fails.
[[nodiscard]] bool writeViewerJob();

// The end of a run: when a plot-job file was opened, closes it and writes the
// viewer job (only when the job file reached its name). True when no job
// file was open or both succeeded.
bool finishPlotJobs();

}  // namespace tabrino
