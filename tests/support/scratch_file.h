// A temporary file for tests of readers and writers: filled with a text and
// positioned at its start, or read back whole after a writer has used it.
#pragma once

#include <cstdio>
#include <string>

namespace zktest {

struct Scratch_File {
  FILE* fp = std::tmpfile();
  explicit Scratch_File(const std::string& text = "") {
    std::fwrite(text.data(), 1, text.size(), fp);
    std::rewind(fp);
  }
  ~Scratch_File() { std::fclose(fp); }
  Scratch_File(const Scratch_File&) = delete;
  Scratch_File& operator=(const Scratch_File&) = delete;
  std::string contents() {
    std::fflush(fp);
    std::rewind(fp);
    std::string s;
    int c;
    while ((c = std::getc(fp)) != EOF) s += static_cast<char>(c);
    return s;
  }
};

}  // namespace zktest
