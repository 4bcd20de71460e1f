// Plot-file names and the two job files in TEMP.
#include "tabrino/plot_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kestravo/core/datapath.h"
#include "support/golden.h"

namespace {

namespace fs = std::filesystem;

// The names come from shared state: the last position asked for and a running count. The rows
// therefore depend on their order, and the reset keeps names given out earlier in the process from
// shifting the first count.
TEST(PlotFileNames, SuccessiveNamesNewItemsAndLetterRange) {
  kestravo::Set_Project_Prefix("/data/W1");
  tabrino::resetPlotFileNames();
  struct Case {
    int32_t position;
    const char* name;
  } cases[] = {
      {0, "/data/W1Z000.SPF"}, {0, "/data/W1Z001.SPF"}, {0, "/data/W1Z002.SPF"},  // one item
      {1, "/data/W1Y000.SPF"},                                                     // a new item
      {0, "/data/W1Z000.SPF"},                                                     // back: counts anew
      {25, "/data/W1A000.SPF"}, {26, "/data/W1@000.SPF"},                          // end of the range
      {27, "/data/W1_000.SPF"}, {30, "/data/W1_000.SPF"}, {30, "/data/W1_001.SPF"},
  };
  for (const Case& c : cases) {
    const char* name = tabrino::nextPlotFileName(c.position);
    ASSERT_NE(name, nullptr) << c.position;
    EXPECT_STREQ(name, c.name) << c.position;
  }
  EXPECT_EQ(tabrino::plotLetter(-1), '_');

  // 252 characters of prefix leave room for "Z000.SPF" (260 in all), 253 do not.
  kestravo::Set_Project_Prefix(std::string(252, 'p').c_str());
  EXPECT_NE(tabrino::nextPlotFileName(0), nullptr);
  kestravo::Set_Project_Prefix(std::string(253, 'p').c_str());
  EXPECT_EQ(tabrino::nextPlotFileName(0), nullptr);
  // The prefix is process-wide; left in place, the 253 characters would make later names fail too.
  kestravo::Set_Project_Prefix(nullptr);
}

// Each test works in a fresh directory of its own, with TEMP and the program path pointing into
// it, so that job files of different tests cannot meet.
class PlotJobFiles : public ::testing::Test {
 protected:
  // Both lie under one parent, which TearDown removes as a whole through temp.parent_path().
  fs::path temp, program;
  void SetUp() override {
    // This has to be a writable array: mkdtemp replaces the six X in place, and the paths below
    // are built from the result.
    char pattern[] = "/tmp/tabrino_plotjobs_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    temp = fs::path(pattern) / "temp";
    program = fs::path(pattern) / "program";
    fs::create_directories(temp);
    fs::create_directories(program);
    ::setenv("TEMP", temp.c_str(), 1);
    ::setenv("QMU_CUROB_PROGRAMPATH", program.c_str(), 1);
    kestravo::Set_Project_Prefix("/data/W1");
  }
  void TearDown() override {
    // A test may end with its job file still open. It is dropped before the directory goes, so
    // that the next test does not get the old handle back.
    tabrino::abandonPlotJobFile();
    ::unsetenv("TEMP");
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    kestravo::Set_Project_Prefix(nullptr);
    fs::remove_all(temp.parent_path());
  }
  // Counts whatever lies in TEMP under whatever name, so a leftover working file shows up as well.
  size_t entries() const { return std::distance(fs::directory_iterator(temp), fs::directory_iterator{}); }
};

TEST_F(PlotJobFiles, JobFileThenViewerJobWithItsThreeLines) {
  EXPECT_TRUE(tabrino::finishPlotJobs());  // nothing opened: nothing written
  EXPECT_EQ(entries(), 0u);

  FILE* job = tabrino::openPlotJobFile();
  ASSERT_NE(job, nullptr);
  // A second open returns the same handle, so several records can go into one job file.
  EXPECT_EQ(tabrino::openPlotJobFile(), job);
  std::fputs("#JOB\n", job);
  EXPECT_FALSE(fs::exists(temp / "VORNALIX.JOB"));  // not under its name before it is closed
  EXPECT_TRUE(tabrino::finishPlotJobs());
  EXPECT_FALSE(tabrino::plotJobFileOpen());
  EXPECT_EQ(zktest::read_file(temp / "VORNALIX.JOB"), "#JOB\n");
  // The backslash is written as it stands, also after a path with forward slashes. The viewer job
  // holds this line twice and then the project prefix.
  const std::string maker = program.string() + "\\VORNALIX.EXE\n";
  EXPECT_EQ(zktest::read_file(temp / "SOTRAVIN.JOB"), maker + maker + "/data/W1\n");
  EXPECT_EQ(entries(), 2u);  // no file left beside them
}

TEST_F(PlotJobFiles, WithoutTempNoJobFileAndNoViewerJob) {
  ::unsetenv("TEMP");
  EXPECT_EQ(tabrino::openPlotJobFile(), nullptr);
  EXPECT_FALSE(tabrino::writeViewerJob());
  // With no job file open there is nothing to finish, which counts as success even without TEMP.
  EXPECT_TRUE(tabrino::finishPlotJobs());
  // A later call tries again.
  ::setenv("TEMP", temp.c_str(), 1);
  EXPECT_NE(tabrino::openPlotJobFile(), nullptr);
  ::unsetenv("QMU_CUROB_PROGRAMPATH");
  // The result covers both files: the job file is already closed and in place when the viewer job
  // fails, as the next two checks show.
  EXPECT_FALSE(tabrino::finishPlotJobs());  // no program path: no viewer job
  EXPECT_TRUE(fs::exists(temp / "VORNALIX.JOB"));
  EXPECT_FALSE(fs::exists(temp / "SOTRAVIN.JOB"));
}

TEST_F(PlotJobFiles, LinksUnderTheNamesAreReplacedNotFollowed) {
  // The target lies outside TEMP, and its unchanged text proves that neither write went through a
  // link.
  const fs::path victim = temp.parent_path() / "victim";
  std::ofstream(victim) << "keep\n";
  fs::create_symlink(victim, temp / "VORNALIX.JOB");
  fs::create_symlink(victim, temp / "SOTRAVIN.JOB");
  std::fputs("#JOB\n", tabrino::openPlotJobFile());
  EXPECT_TRUE(tabrino::finishPlotJobs());
  EXPECT_EQ(zktest::read_file(victim), "keep\n");
  EXPECT_FALSE(fs::is_symlink(temp / "VORNALIX.JOB"));
  EXPECT_FALSE(fs::is_symlink(temp / "SOTRAVIN.JOB"));
  EXPECT_EQ(zktest::read_file(temp / "VORNALIX.JOB"), "#JOB\n");
}

// The viewer job is read line by line, so a line break inside the prefix would turn its three
// lines into four. A refusal must also leave an existing file as it was.
TEST_F(PlotJobFiles, ViewerJobWithAControlCharacterIsNotWritten) {
  std::ofstream(temp / "SOTRAVIN.JOB") << "old\n";
  kestravo::Set_Project_Prefix("/data/W1\nDEL");
  EXPECT_FALSE(tabrino::writeViewerJob());
  // The prefix is made valid again so that the second refusal can come only from the carriage
  // return in the program path.
  kestravo::Set_Project_Prefix("/data/W1");
  ::setenv("QMU_CUROB_PROGRAMPATH", (program.string() + "\r").c_str(), 1);
  EXPECT_FALSE(tabrino::writeViewerJob());
  EXPECT_EQ(zktest::read_file(temp / "SOTRAVIN.JOB"), "old\n");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(PlotJobFiles, AbandonedJobFileLeavesNothing) {
  ASSERT_NE(tabrino::openPlotJobFile(), nullptr);
  tabrino::abandonPlotJobFile();
  // After abandoning, no file is open, so closing reports false and puts nothing under the final
  // name.
  EXPECT_FALSE(tabrino::closePlotJobFile());
  EXPECT_EQ(entries(), 0u);
}

}  // namespace
