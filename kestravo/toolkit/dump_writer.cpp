/*
 * Writes indented dump text through two independent channels, a DumpWriter on a C++ stream and a C
 * file that is standard error until set; each keeps its own nesting level and starts a line with
 * two spaces per level.
 */
#include "kestravo/toolkit/dump_writer.h"

#include <iostream>

namespace toolkit {

DumpWriter dumpWriter(std::cout);

std::ostream& DumpWriter::newLine() {
  stream_ << std::endl;
  for (uint32_t i = 0; i < level_; ++i) stream_ << "  ";
  return stream_;
}

std::ostream& DumpWriter::beginBlock(const char* text, const char* name, const void* address, size_t size) {
  newLine() << (name ? name : "*UNKNOWN*") << " at " << address << " (" << size << " Bytes)";
  if (text) stream_ << " : " << text;
  return stream_ << " {";
}

std::ostream& DumpWriter::endBlock() { return newLine() << "}"; }

namespace {
FILE* file = nullptr;  // null: the standard error file
int fileLevel = 0;
int fileVerbosity = 2;
}  // namespace

FILE* dumpFile() { return file ? file : stderr; }

FILE* setDumpFile(FILE* f) {
  // Taken through dumpFile, so the default comes back as stderr, not null. The previous file is
  // not closed.
  FILE* previous = dumpFile();
  file = f;
  return previous;
}

void dumpIndent() { ++fileLevel; }

int dumpOutdent() {
  if (fileLevel > 0) --fileLevel;
  return fileLevel;
}

void dumpNewLine() {
  std::fputc('\n', dumpFile());
  for (int i = 0; i < fileLevel; ++i) std::fputs("  ", dumpFile());
}

int dumpVerbosity() { return fileVerbosity; }
void setDumpVerbosity(int verbosity) { fileVerbosity = verbosity; }

}  // namespace toolkit
