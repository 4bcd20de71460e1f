// A DRAM directory of the test's own around every test of the load schemes,
// with files written and read as bytes.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "load_test_support.h"
#include "platform/runtime/paths.h"
#include "support/golden.h"

namespace loadtest {

class SchemeTest : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    char pattern[] = "/tmp/einwdefXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ::setenv("DRAM", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::chmod(dir_.c_str(), 0700);
    rt::remove_tree(dir_);
    ::unsetenv("DRAM");
    LoadTest::TearDown();
  }
  std::string Path() const { return dir_ + "/Einwirk.def"; }
  void Write(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
  std::string Bytes() const { return zktest::read_file(Path()); }
  size_t Files() const { return rt::list_dir(dir_, "*").size(); }

  std::string dir_;
};

// An entry "#n 7 «name»" with a body of one line.
inline std::string Entry(int n, const std::string& name) {
  return "#" + std::to_string(n) + " 7 «" + name + "»\n body " + std::to_string(n) + "\n";
}

}  // namespace loadtest
