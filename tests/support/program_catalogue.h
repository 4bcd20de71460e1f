// A program directory (EXEC) with application definition files, and the
// running program's number, for tests of what the annex pages and prints
// show per application.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/nad/app_catalogue.h"

namespace zktest {

class ProgramCatalogue {
 public:
  ProgramCatalogue() {
    char pattern[] = "/tmp/app_catalogue_XXXXXX";
    exec_ = ::mkdtemp(pattern);
    ::mkdir((exec_ + "/PROG").c_str(), 0700);
    ::setenv("EXEC", exec_.c_str(), 1);
  }
  ~ProgramCatalogue() {
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    ::unsetenv("EXEC");
    Reset_Application_Catalogue();
    rt::remove_tree(exec_);
  }
  // APP<number>.DEF with the text.
  void put(int number, const std::string& text) {
    char name[32];
    std::snprintf(name, sizeof name, "/PROG/APP%04d.DEF", number);
    std::ofstream(exec_ + name) << text;
  }
  // A program with section masks: ten words, one per Eurocode part 0..9.
  void put_words(int number, const std::string& words) { put(number, "#NADS -1\n" + words + "\n"); }
  // The running program; the catalogue is read again at the next accessor.
  static void running(int number) {
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", std::to_string(number).c_str(), 1);
    Reset_Application_Catalogue();
  }

 private:
  std::string exec_;
};

}  // namespace zktest
