#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kestravo/core/datapath.h"
#include "kestravo/print/print_file.h"
#include "kestravo/state/viewer_state.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

const std::string contentsHead = "\n#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen\n\n";

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class PrintFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zk_printfile_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    Set_Project_Prefix((dir_ + "/WAND1").c_str());
    PrintFileState() = 0;
    unsetenv("QMU_CUROB_PROGRAMNAME");
  }
  void TearDown() override {
    unsetenv("QMU_CUROB_PROGRAMNAME");
    std::string cmd = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    PrintFileState() = 0;
  }
  std::string file(const char* name = "_QTV.OLI") { return readAll(dir_ + "/WAND1" + name); }
  void append(FILE* f, const char* text) {
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    EXPECT_TRUE(closePrintFile(f));
  }
  std::string dir_;
};

TEST_F(PrintFile, HeadOfCreatedFilesWithAndWithoutProgramName) {
  append(openPrintFileRaw(false, true, nullptr), "A");
  EXPECT_EQ(file(), contentsHead + "A");
  EXPECT_EQ(contentsHead.size(), 43u);

  setenv("QMU_CUROB_PROGRAMNAME", "KESTRAVO", 1);
  append(openPrintFileRaw(false, true, nullptr), "B");
  EXPECT_EQ(file(), contentsHead + "\n#INCLUDE\n%EXEC%\\KESTRAVO\\HEADER.OLI\nB");
  // The regeneration's head: the include line alone; appending adds no head.
  append(openPrintFileRaw(false, false, nullptr), "C");
  append(openPrintFileRaw(true, true, nullptr), "D");
  EXPECT_EQ(file(), "\n#INCLUDE\n%EXEC%\\KESTRAVO\\HEADER.OLI\nCD");
  // Appending to a missing file makes it without a head.
  append(openPrintFileRaw(true, true, "_QTL.TMP"), "E");
  EXPECT_EQ(file("_QTL.TMP"), "E");
}

TEST_F(PrintFile, StateSequences) {
  // Each sequence of opens under the default name (a: append, w: overwrite)
  // and the state after it; explicit names never count.
  const struct {
    const char* opens;
    int state;
  } cases[] = {
      {"", 0}, {"a", 1}, {"w", 2}, {"ww", 2}, {"wa", 2}, {"aw", 2}, {"aa", 1}, {"A", 0}, {"W", 0}, {"aW", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opens);
    PrintFileState() = 0;
    for (const char* p = c.opens; *p; ++p) {
      const bool explicitName = *p == 'A' || *p == 'W';
      FILE* f = openPrintFileRaw(*p == 'a' || *p == 'A', true, explicitName ? "_QTL.TMP" : nullptr);
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(closePrintFile(f));
    }
    EXPECT_EQ(PrintFileState(), c.state);
  }
  EXPECT_TRUE(printFileExists(nullptr));
  EXPECT_EQ(removePrintFile(nullptr), 0);
  EXPECT_FALSE(printFileExists(nullptr));
  EXPECT_NE(removePrintFile(nullptr), 0);
}

TEST_F(PrintFile, HeadThatCannotBeWrittenGivesNullAndNoFile) {
  // A file-size limit of 10 bytes: the 43-byte head cannot be written.
  struct rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto previous = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  FILE* f = openPrintFileRaw(false, true, nullptr);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(f, nullptr);
  if (f) closePrintFile(f);
  EXPECT_FALSE(printFileExists(nullptr));
  EXPECT_EQ(PrintFileState(), 0);
}

// The print file is written beside the old one: while it is written, after
// it was dropped and after a write that failed (the disk full, here a
// file-size limit) the old file is whole and the state unchanged; nothing is
// left beside it. A stream of no print file is refused.
TEST_F(PrintFile, TheOldFileStaysUntilTheNewOneIsComplete) {
  append(openPrintFileRaw(false, true, nullptr), "alt");
  const std::string old = file();
  PrintFileState() = 0;
  for (const bool append : {false, true}) {
    SCOPED_TRACE(append);
    FILE* f = openPrintFileRaw(append, true, nullptr);
    ASSERT_NE(f, nullptr);
    std::fputs("halb", f);
    std::fflush(f);
    EXPECT_EQ(file(), old);
    discardPrintFile(f);
    EXPECT_EQ(file(), old);
  }
  // 43 bytes of head and "alt": appending copies them, then fails.
  struct rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previous = signal(SIGXFSZ, SIG_IGN);
  FILE* f = openPrintFileRaw(true, true, nullptr);
  ASSERT_NE(f, nullptr);
  struct rlimit small = saved;
  small.rlim_cur = 60;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::fputs(std::string(100, 'x').c_str(), f);
  const bool closed = closePrintFile(f);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_FALSE(closed);
  EXPECT_EQ(file(), old);
  EXPECT_EQ(PrintFileState(), 0);
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string(), "WAND1_QTV.OLI");
  FILE* other = std::tmpfile();
  EXPECT_FALSE(closePrintFile(other));
  std::fclose(other);
}

class PrintFileDialog : public PrintFile {
 protected:
  void SetUp() override {
    PrintFile::SetUp();
    zktest::open_headless_screen("860x635");
    saved_ = viewerState().pictureRect;
    viewerState().pictureRect = {100, 40, 759, 594};
  }
  void TearDown() override {
    viewerState().pictureRect = saved_;
    zktest::close_headless_screen();
    PrintFile::TearDown();
  }
  PictureRect saved_;
};

TEST_F(PrintFileDialog, AnswersOnAnExistingFile) {
  setenv("QMU_CUROB_PROGRAMNAME", "KESTRAVO", 1);
  const std::string head = contentsHead + "\n#INCLUDE\n%EXEC%\\KESTRAVO\\HEADER.OLI\n";
  const std::string shot = zktest::screenshot_path("kestravo_print", "print_file_create.png");
  const std::string ask = zktest::screenshot_path("kestravo_print", "print_file_existing.png");
  const std::string warn = zktest::screenshot_path("kestravo_print", "print_file_overwrite.png");
  // No file: "bestätigen" makes it with the full head.
  zktest::load_script("sheet Druckdatei\nscreenshot " + shot + "\nbutton 3\n");
  append(openPrintFile(), "1");
  EXPECT_EQ(file(), head + "1");
  EXPECT_EQ(PrintFileState(), 2);
  // The pointer waits on "hinzufügen"; appending adds no head.
  PrintFileState() = 0;
  zktest::load_script("screenshot " + ask + "\nbutton 2\n");
  append(openPrintFile(), "2");
  EXPECT_EQ(file(), head + "12");
  EXPECT_EQ(PrintFileState(), 1);
  // "überschreiben" asks again; the second answer counts.
  zktest::load_script("button 3\nscreenshot " + warn + "\nbutton 1\n");
  EXPECT_EQ(openPrintFile(), nullptr);
  EXPECT_EQ(file(), head + "12");
  zktest::load_script("button 3\nbutton 3\n");
  append(openPrintFile(), "3");
  EXPECT_EQ(file(), head + "3");
  EXPECT_EQ(PrintFileState(), 2);
  zktest::load_script("button 1\n");
  EXPECT_EQ(openPrintFile(), nullptr);
  EXPECT_EQ(file(), head + "3");
}

TEST_F(PrintFileDialog, FailedOpenIsShown) {
  // The data directory is gone: the file cannot be made.
  Set_Project_Prefix((dir_ + "/missing/WAND1").c_str());
  zktest::load_script("button 3\nanswer ok \"beim Erstellen der Druckdatei.\"\n");
  EXPECT_EQ(openPrintFile(), nullptr);
  EXPECT_EQ(PrintFileState(), 0);
}

TEST_F(PrintFileDialog, WaitMessage) {
  const std::string shot = zktest::screenshot_path("kestravo_print", "wait_message.png");
  showWaitMessage(nullptr);
  EXPECT_EQ(zw::message_text(), " \n         Bitte warten\n ");
  ASSERT_TRUE(zw::save_screenshot(shot));
  hideWaitMessage();
  showWaitMessage("Die Druckliste wird geschrieben");
  EXPECT_EQ(zw::message_text(), " \n         Die Druckliste wird geschrieben\n ");
  hideWaitMessage();
}

}  // namespace
}  // namespace kestravo
