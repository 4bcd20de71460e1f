// A fresh project directory for the tests of the engine link: the project
// prefix <dir>/<name>, the desktop's program path, and the directory removed
// with everything in it at the end.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/core/prefix.h"
#include "tests/support/scratch_file.h"

namespace zktest {

inline void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct Projekt_Ordner {
  const Scratch_Dir ordner{"zk_rahmen"};
  const std::string& dir = ordner.path();
  Projekt_Ordner() { Programmpfad(std::string(ZK_SOURCE_DIR) + "/data/program"); }
  ~Projekt_Ordner() { ::unsetenv("QMU_CUROB_PROGRAMPATH"); }
  Projekt_Ordner(const Projekt_Ordner&) = delete;
  Projekt_Ordner& operator=(const Projekt_Ordner&) = delete;
  // The prefix below the directory ("WAND1", "Mein Projekt/WAND1").
  std::string Prefix(const std::string& name = "WAND1") const {
    const std::string p = dir + "/" + name;
    Set_Project_Prefix(p.c_str());
    return p;
  }
  void Programmpfad(const std::string& pfad) const { ::setenv("QMU_CUROB_PROGRAMPATH", pfad.c_str(), 1); }
};

}  // namespace zktest
