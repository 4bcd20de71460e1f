// The engine's explained error file shown in the editor stand-in while the
// waiting sheet polls it; the job handed over; no editor without a program
// or for a project path with control characters.
#include "stelvo/frame_dialoge/fehler_editor.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <string>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/prefix.h"
#include "stelvo/frame/projekt_ordner.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

using zktest::write_file;

class EngineFehler : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_.Prefix();
    zktest::open_headless_screen();
  }
  void TearDown() override { zktest::close_headless_screen(); }
  std::string Fehlerdatei() const { return dir_ + "/WAND1.ERF"; }
  zktest::Projekt_Ordner ordner_;
  const std::string& dir_ = ordner_.dir;
};

}  // namespace

TEST_F(EngineFehler, EditorIsPolledUntilItEnds) {
  const std::string png = zktest::screenshot_path("engine_fehler", "warten.png");
  ::setenv("EXEC", (std::string(ZK_BINARY_DIR) + "/bin").c_str(), 1);
  ::setenv("LOMIRAT_HOLD_MS", "600", 1);
  ::setenv("ZK_WINDOW_IDLE", "60", 1);  // the waiting sheet idles while the editor runs, slowly under sanitizers
  write_file(Fehlerdatei(), "#RD\nStab 7 zu kurz\n");
  zktest::load_script("screenshot \"" + png + "\"\n");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Show_Error_File(), 0);
  const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const char* v : {"LOMIRAT_HOLD_MS", "ZK_WINDOW_IDLE", "EXEC"}) ::unsetenv(v);
  EXPECT_GE(sekunden, 0.5);  // the sheet waited for the editor
  EXPECT_GT(zktest::dark_pixels(png), 100u);
  EXPECT_TRUE(rt::list_dir(rt::run_temp_dir(), "#EDIT*.JOB").empty());
}

TEST_F(EngineFehler, JobIsHandedToTheEditorAndRemovedWhenItEnds) {
  // A stand-in editor that keeps a copy of the job it was given.
  const std::string exec = dir_ + "/exec";
  ::mkdir(exec.c_str(), 0755);
  write_file(exec + "/LOMIRAT", "#!/bin/sh\ncp \"$2\" '" + exec + "/job.txt'\n");
  ASSERT_EQ(::chmod((exec + "/LOMIRAT").c_str(), 0755), 0);
  ::setenv("EXEC", exec.c_str(), 1);
  write_file(Fehlerdatei(), "#RD\nStab 7 zu kurz\n");
  EXPECT_EQ(Show_Error_File(), 0);
  ::unsetenv("EXEC");
  // The job: the error file, placement, one line to skip, read-only.
  EXPECT_EQ(zktest::read_file(exec + "/job.txt"), Fehlerdatei() + "\n22 76 15 140\nSKIPLINES 1\nREADONLY\n");
  EXPECT_TRUE(rt::list_dir(rt::run_temp_dir(), "#EDIT*.JOB").empty());
}

TEST_F(EngineFehler, EditorNotShownWithoutAProgramOrForAPathWithControlCharacters) {
  ::unsetenv("EXEC");
  zktest::load_script("answer ok \"LOMIRAT\"\n");
  EXPECT_LT(Show_Error_File(), 0);
  EXPECT_TRUE(rt::list_dir(rt::run_temp_dir(), "#EDIT*.JOB").empty());
  Set_Project_Prefix((dir_ + "/WAND\n1").c_str());
  zktest::load_script("answer ok \"Steuerzeichen\"\n");
  EXPECT_EQ(Show_Error_File(), 0);
}
