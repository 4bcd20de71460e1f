// A temporary file for tests of readers and writers: filled with a text and
// positioned at its start, or read back whole after a writer has used it.
// A temporary directory that goes with all it holds when the test ends,
// however it ends.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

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

// A new directory "/tmp/<prefix>XXXXXX", removed with everything in it when
// the object goes: also when an ASSERT ends the test early. A directory that
// cannot be made throws, so that no test writes beside a path it never got.
// A child the test forks leaves it to the test.
class Scratch_Dir {
 public:
  explicit Scratch_Dir(const std::string& prefix = "zktest_") {
    std::string pattern = "/tmp/" + prefix + "XXXXXX";
    if (!::mkdtemp(pattern.data()))
      throw std::runtime_error("no scratch directory " + pattern + ": " + std::strerror(errno));
    path_ = pattern;
  }
  ~Scratch_Dir() {
    if (::getpid() != owner_) return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) std::fprintf(stderr, "scratch directory %s left behind: %s\n", path_.c_str(), error.message().c_str());
  }
  Scratch_Dir(const Scratch_Dir&) = delete;
  Scratch_Dir& operator=(const Scratch_Dir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  pid_t owner_ = ::getpid();
};

}  // namespace zktest
