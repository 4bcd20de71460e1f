/*
 * Names the plot files of each print item and writes the two job files for the outside programs.
 * Both job files go through JobFile, which fills a temporary file and renames it at commit. The
 * naming state and the open plot-job file live in the current ListSession, so most functions here
 * need one. At the end of a run finishPlotJobs commits the plot jobs first and then writes the
 * viewer job.
 */
#include "tabrino/plot_files.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "kestravo/core/datapath.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "tabrino/list_session.h"

namespace tabrino {
namespace {

bool hasControlCharacter(const std::string& line) {
  for (unsigned char c : line)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace

bool JobFile::open(const char* name) {
  const char* temp = QMUGetEnv("TEMP");
  if (!temp) return false;
  target_ = rt::map_path(std::string(temp) + "\\" + name);
  // Made in the target's own directory, so that the later rename stays within one file system;
  // mkstemp writes the real name into pattern.
  std::string pattern = target_ + ".XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return false;
  stream_ = ::fdopen(fd, "w");
  if (!stream_) {
    ::close(fd);
    ::unlink(pattern.c_str());
    return false;
  }
  beside_ = pattern;
  return true;
}

bool JobFile::commit() {
  if (!stream_) return false;
  bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_);
  // fclose stands before ok so that the stream is closed even after a failed flush; the rename
  // waits until both have succeeded.
  ok = std::fclose(stream_) == 0 && ok;
  stream_ = nullptr;
  ok = ok && std::rename(beside_.c_str(), target_.c_str()) == 0;
  if (!ok) ::unlink(beside_.c_str());
  beside_.clear();
  return ok;
}

void JobFile::abandon() {
  if (!stream_) return;
  std::fclose(stream_);
  stream_ = nullptr;
  ::unlink(beside_.c_str());
  beside_.clear();
}

char plotLetter(int32_t position) {
  if (position < 0 || position > 26) return '_';
  return static_cast<char>('Z' - position);
}

const char* nextPlotFileName(int32_t itemPosition) {
  PlotFileRun& naming = listSession().plotFiles;
  if (itemPosition != naming.lastItem) {
    naming.lastItem = itemPosition;
    naming.letter = plotLetter(itemPosition);
    naming.counter = 0;
  }
  char name[32];
  // The third call in a row for item 2 gives X002.SPF; from 1000 on the number simply grows to
  // four digits.
  std::snprintf(name, sizeof name, "%c%3.3d.SPF", naming.letter, static_cast<int>(naming.counter));
  ++naming.counter;
  return kestravo::Prefixed_Name_Static(name);
}

void resetPlotFileNames() {
  PlotFileRun& naming = listSession().plotFiles;
  naming.lastItem = PlotFileRun::noItem;
  naming.letter = '_';
  naming.counter = 0;
}

FILE* openPlotJobFile() {
  JobFile& jobs = listSession().plotFiles.jobs;
  // open() would overwrite a stream still in use without closing it, hence the test.
  if (!jobs.stream()) jobs.open("VORNALIX.JOB");
  return jobs.stream();
}

bool plotJobFileOpen() { return listSession().plotFiles.jobs.stream() != nullptr; }

bool closePlotJobFile() { return listSession().plotFiles.jobs.commit(); }

void abandonPlotJobFile() { listSession().plotFiles.jobs.abandon(); }

bool writeViewerJob() {
  const char* program = CurOb_Programpath();
  if (!QMUGetEnv("TEMP") || !program) return false;
  const std::string maker = std::string(program) + "\\VORNALIX.EXE";
  const std::string lines[3] = {maker, maker, kestravo::Get_Project_Prefix()};
  // A line break inside a path would shift the lines after it; checked before any file is made.
  for (const std::string& line : lines)
    if (hasControlCharacter(line)) return false;
  JobFile job;
  if (!job.open("SOTRAVIN.JOB")) return false;
  for (const std::string& line : lines) {
    if (std::fprintf(job.stream(), "%s\n", line.c_str()) < 0) {
      job.abandon();
      return false;
    }
  }
  return job.commit();
}

bool finishPlotJobs() {
  if (!plotJobFileOpen()) return true;
  // A job file that did not reach its name gets no viewer job, which would
  // run the plot maker on an older one.
  return closePlotJobFile() && writeViewerJob();
}

}  // namespace tabrino
