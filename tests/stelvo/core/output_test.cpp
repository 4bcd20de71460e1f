// Output and timing helpers: conditional writes, debug print, stopwatches,
// and the search-and-replace in a file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/runtime/paths.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/output.h"
#include "support/unprivileged.h"

namespace {

// Lets the output functions write to real targets (a temporary stream, captured stdout, files in a
// fresh directory) and compares what arrived there. Debug output and timing are switches that
// outlive a call, so the steps of the stopwatch test depend on their order. The replace tests
// share a fixture that makes a directory for each test and removes it afterwards. Files are read
// and written in binary, so line ends compare exactly as stored.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Output, FprintfIfOpenWritesOnlyToAStream) {
  EXPECT_EQ(Fprintf_If_Open(nullptr, " 6 %lf\n", 1.5), 0);
  FILE* fp = std::tmpfile();
  // The result is the number of characters written: " 23 7" and the newline make 6.
  EXPECT_EQ(Fprintf_If_Open(fp, " %d %d\n", 23, 7), 6);
  // A stream open for update needs a repositioning between writing and reading.
  std::rewind(fp);
  char buf[16] = {};
  ASSERT_NE(std::fgets(buf, sizeof buf, fp), nullptr);
  EXPECT_STREQ(buf, " 23 7\n");
  std::fclose(fp);
}

TEST(Output, DebugPrintAndStopwatches) {
  Set_Debug_Output(nullptr);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Debug_Printf("still %d\n", 1), 0);
  Set_Timing(1);  // the announcement is a debug print: not shown
  // Static, so the address handed over stays valid after the test returns.
  static int on = 1;
  Set_Debug_Output(&on);
  EXPECT_EQ(Debug_Printf("x=%d\n", 12), 5);
  Start_Timing(3);
  Stop_Timing(3, "Gleitkreis");
  Start_Timing(7);
  // Without a label the parentheses are left out as well.
  Stop_Timing(7, nullptr);
  Start_Timing(100);  // ignored
  Stop_Timing(100, "nie");
  Stop_Timing(-1, "nie");
  Set_Timing(0);
  Set_Timing(0);  // was off: nothing printed
  Start_Timing(3);
  Stop_Timing(3, "aus");
  std::string out = testing::internal::GetCapturedStdout();
  // Neither "nie" nor "aus" may appear: 100 and -1 are no valid stopwatch numbers, and the last
  // pair ran with timing off. The deactivation line shows that timing was on although its
  // announcement was suppressed.
  EXPECT_EQ(out,
            "x=12\n"
            ">> Rechenzeit  3:       0.00 sec (Gleitkreis)\n"
            ">> Rechenzeit  7:       0.00 sec\n"
            "\n>> Rechenzeitmessung deaktiviert\n");
  // Debug output is still on from above, so this time the activation is announced too.
  testing::internal::CaptureStdout();
  Set_Timing(1);
  Set_Timing(0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\n>> Rechenzeitmessung aktiviert\n\n>> Rechenzeitmessung deaktiviert\n");
}


class ReplaceTest : public ::testing::Test {
 protected:
  std::string dir;
  void SetUp() override {
    // mkdtemp overwrites the X characters, so this has to be a writable array.
    char tmpl[] = "/tmp/core2-replace-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override { rt::remove_tree(dir); }
  std::string write(const std::string& name, const std::string& text) {
    std::string path = dir + "/" + name;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the caller uses the path.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(ReplaceTest, ReplacesEveryOccurrenceOnceAndKeepsTheRest) {
  // The pattern starts 300 characters into its line, so a rewrite working through a short line
  // buffer would be caught here.
  std::string longline = std::string(300, 'x') + "%%PROJ%%" + std::string(10, 'y');
  std::string path = write("liste.oli", "a %%PROJ%%\\b %%PROJ%%\n" + longline + "\nende ohne Zeilenende");
  // A replacement holding the pattern: each original occurrence counts once.
  EXPECT_EQ(Replace_In_File(path.c_str(), "%%PROJ%%", "[%%PROJ%%]"), 3);
  EXPECT_EQ(Slurp(path), "a [%%PROJ%%]\\b [%%PROJ%%]\n" + std::string(300, 'x') + "[%%PROJ%%]" +
                             std::string(10, 'y') + "\nende ohne Zeilenende");
  EXPECT_EQ(rt::list_dir(dir, "*").size(), 1u) << "nothing left beside the file";
  EXPECT_EQ(Replace_In_File(path.c_str(), "fehlt", "x"), 0);
  // An empty pattern counts as not found, like the missing text above and the missing file below.
  EXPECT_EQ(Replace_In_File(path.c_str(), "", "x"), 0);
  EXPECT_EQ(Replace_In_File((dir + "/keine.oli").c_str(), "a", "b"), 0);
  EXPECT_EQ(rt::list_dir(dir, "*").size(), 1u);
}

TEST_F(ReplaceTest, UnwritableDirectoryLeavesTheFileAlone) {
  std::string path = write("liste.oli", "alt alt\n");
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  // Mode 0555 forbids creating a file beside the original, but still lets another user list and
  // enter the directory. Root ignores these bits, so the call runs unprivileged.
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);  // readable, not writable (for root: by nobody)
  auto result = zktest::run_unprivileged([&] {
    return Replace_In_File(path.c_str(), "alt", "neu") == 0 && Slurp(path) == "alt alt\n" &&
           rt::list_dir(dir, "*").size() == 1;
  });
  // This must come before the skip, which leaves the test at once; TearDown could not empty a
  // read-only directory.
  chmod(dir.c_str(), 0700);
  if (result == zktest::Unprivileged_Result::No_Such_User) GTEST_SKIP() << "no unprivileged user to test with";
  EXPECT_EQ(result, zktest::Unprivileged_Result::Held);
  EXPECT_EQ(Slurp(path), "alt alt\n");
}

// The replaced file keeps its permission bits, and leftovers of interrupted
// rewrites of it are removed (those of other files stay).
TEST_F(ReplaceTest, KeepsPermissionBitsAndClearsItsLeftovers) {
  std::string path = write("liste.oli", "alt\n");
  std::string leftover = write("liste.oli.K3Q9ZA.new", "halb");
  std::string foreign = write("andere.oli.K3Q9ZA.new", "halb");
  // Each pass undoes the one before: alt to neu, neu to alt, alt to neu. Three passes read up to
  // index 3, and the file ends as "neu".
  const char* words[] = {"alt", "neu", "alt", "neu"};
  int step = 0;
  for (mode_t mode : {0644, 0640, 0600}) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    ASSERT_EQ(Replace_In_File(path.c_str(), words[step], words[step + 1]), 1);
    ++step;
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type bits, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
  EXPECT_EQ(Slurp(path), "neu\n");
  EXPECT_EQ(access(foreign.c_str(), F_OK), 0) << "another file's leftover stays";
  EXPECT_NE(access(leftover.c_str(), F_OK), 0);
}

}  // namespace
