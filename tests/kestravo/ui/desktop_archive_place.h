// A desktop archive of its own for a test: DRAM points to a fresh
// directory, the program is KESTRAVO, and the archive the sheets open is
// forgotten before and after, so no test sees another's named sets. DRAM and
// the program name are given back as they were: a later test that prints
// must not find a program name it never set.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kestravo/core/desktop_archive.h"
#include "platform/desktop/keyfile.h"
#include "platform/runtime/crt.h"

namespace ui_test {

class DesktopArchivePlace {
 public:
  DesktopArchivePlace() {
    remember("DRAM", dramBefore_);
    remember("QMU_CUROB_PROGRAMNAME", programBefore_);
    std::remove(dram_.c_str());
    EXPECT_EQ(::mkdir(dram_.c_str(), 0700), 0);
    ::setenv("DRAM", dram_.c_str(), 1);
    ::setenv("QMU_CUROB_PROGRAMNAME", "KESTRAVO", 1);
    kestravo::closeDesktopArchiveForTest();
  }
  ~DesktopArchivePlace() {
    kestravo::closeDesktopArchiveForTest();
    std::remove((dram_ + "/KESTRAVO").c_str());
    ::rmdir(dram_.c_str());
    restore("DRAM", dramBefore_);
    restore("QMU_CUROB_PROGRAMNAME", programBefore_);
  }
  DesktopArchivePlace(const DesktopArchivePlace&) = delete;
  DesktopArchivePlace& operator=(const DesktopArchivePlace&) = delete;

 private:
  struct Before {
    bool set = false;
    std::string value;
  };
  static void remember(const char* name, Before& before) {
    const char* value = std::getenv(name);
    before = {value != nullptr, value ? value : ""};
  }
  static void restore(const char* name, const Before& before) {
    if (before.set)
      ::setenv(name, before.value.c_str(), 1);
    else
      ::unsetenv(name);
  }
  Before dramBefore_, programBefore_;
  std::string dram_ = rt::make_temp_file(rt::run_temp_dir(), "dram");
};

// A write of the named sets that moves one byte too few.
inline int shortNamedSetWrite(QMU_KEYDATA* cursor, const void* buffer, int n) {
  return QMUKeyFileWrite(cursor, buffer, n - 1);
}

}  // namespace ui_test
