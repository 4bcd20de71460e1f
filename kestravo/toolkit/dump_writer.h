// Indented diagnostic dumps of object trees: each object is a block whose
// header line ends with " {", its members one level deeper, and a closing
// "}" at the object's own indentation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>

namespace toolkit {

class DumpWriter {
 public:
  explicit DumpWriter(std::ostream& stream) : stream_(stream) {}

  // New line, indentation, "<name> at <address> (<size> Bytes)[ : <text>] {";
  // a null name is written as "*UNKNOWN*".
  std::ostream& beginBlock(const char* text, const char* name, const void* address, size_t size);
  std::ostream& endBlock();
  std::ostream& newLine();
  void indent() { ++level_; }
  void outdent() {
    if (level_ > 0) --level_;
  }

  uint32_t level() const { return level_; }
  int32_t verbosity = 2;  // users dump only while it is not 0

 private:
  std::ostream& stream_;
  uint32_t level_ = 0;
};

// The dump writer on the standard output stream.
extern DumpWriter dumpWriter;

// The same on a plain file handle (the standard error file at start).
FILE* dumpFile();
FILE* setDumpFile(FILE* file);  // returns the previous one
void dumpIndent();
int dumpOutdent();  // lowers the level while positive; the resulting level
void dumpNewLine();
int dumpVerbosity();
void setDumpVerbosity(int verbosity);

}  // namespace toolkit
