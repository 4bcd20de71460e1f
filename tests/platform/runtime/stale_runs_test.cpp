// Run directories of killed runs: a run killed with SIGKILL leaves its
// directory, the next run removes it; directories of living runs, of
// other namespaces, without a mark, not private or reached through a link
// stay.
#include "platform/runtime/stale_runs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"

namespace {

// Set in the runs this test starts of its own binary.
constexpr char kChildMode[] = "STALE_RUNS_CHILD";

// A run of this binary that Run_Child starts does its work before any test:
// it makes its run directory with a work file in it and is killed or ends.
[[maybe_unused]] const bool child_run = [] {
  const char* how = std::getenv(kChildMode);
  if (!how) return false;
  std::ofstream(rt::run_temp_dir() + "/WORK.TMP") << "half done";
  if (std::string(how) == "kill") ::kill(::getpid(), SIGKILL);
  std::exit(0);
}();

// A process id that has ended.
pid_t Ended_Pid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

std::string Namespace() {
  char link[64] = {};
  return ::readlink("/proc/self/ns/pid", link, sizeof link - 1) > 0 ? link : "-";
}

// Runs this test binary as a run of its own under TEMP = base: "kill" makes
// its run directory and kills itself with SIGKILL, "end" makes it and ends
// normally. The child's exit status as waitpid gives it.
int Run_Child(const std::string& base, const char* how) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("TEMP", base.c_str(), 1);
    ::setenv(kChildMode, how, 1);
    ::execl("/proc/self/exe", "stale_runs_child", nullptr);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

class StaleRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/stale-runs-XXXXXX";
    base_ = ::mkdtemp(tmpl);
  }
  void TearDown() override { rt::remove_tree(base_); }
  // A run directory under base with the mark text (none: no mark).
  std::string Dir(const std::string& name, const char* mark, mode_t mode = 0700) {
    const std::string d = base_ + "/" + name;
    ::mkdir(d.c_str(), 0700);
    std::ofstream(d + "/KEEP.TMP") << "x";
    if (mark) std::ofstream(d + "/.owner") << mark;
    ::chmod(d.c_str(), mode);
    return d;
  }
  std::string base_;
};

TEST_F(StaleRuns, AKilledRunsDirectoryIsRemovedByTheNextRun) {
  const int killed = Run_Child(base_, "kill");
  ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL);
  const std::vector<std::string> left = rt::list_dir(base_, "qmurun-*", true);
  ASSERT_EQ(left.size(), 1u);  // the kill left its directory with its work file
  EXPECT_TRUE(rt::file_exists((base_ + "/" + left[0] + "/WORK.TMP").c_str()));

  const int ended = Run_Child(base_, "end");
  ASSERT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 0);
  EXPECT_TRUE(rt::list_dir(base_, "qmurun-*", true).empty());  // the killed run's and its own
}

TEST_F(StaleRuns, OnlyDirectoriesOfEndedRunsOfThisUserAndNamespaceAreRemoved) {
  const std::string ns = Namespace();
  const std::string dead = "pid " + std::to_string(Ended_Pid()) + " " + ns + "\n";
  const std::string living = "pid " + std::to_string(::getppid()) + " " + ns + "\n";
  const std::string own = "pid " + std::to_string(::getpid()) + " " + ns + "\n";
  const std::string foreign = "pid " + std::to_string(Ended_Pid()) + " pid:[1]\n";
  Dir("qmurun-dead01", dead.c_str());
  Dir("qmurun-dead02", dead.c_str());
  struct Kept {
    const char* name;
    std::string mark;
    bool with_mark;
    mode_t mode;
  } kept[] = {
      {"qmurun-alive1", living, true, 0700},    // its run still goes on
      {"qmurun-mine01", own, true, 0700},       // this process's
      {"qmurun-nomark", "", false, 0700},       // a run between making and marking it
      {"qmurun-other1", foreign, true, 0700},   // a process of another pid namespace
      {"qmurun-open01", dead, true, 0755},      // not private: not made by a run
      {"qmurun-bad001", "pid x\n", true, 0700}, // a mark that says nothing
      {"other-dead001", dead, true, 0700},      // not a run directory
  };
  for (const Kept& k : kept) Dir(k.name, k.with_mark ? k.mark.c_str() : nullptr, k.mode);
  // A planted link to a stale-looking directory elsewhere: neither the
  // link's target nor its contents are touched.
  const std::string target = Dir("target", dead.c_str());
  ASSERT_EQ(::symlink(target.c_str(), (base_ + "/qmurun-link01").c_str()), 0);

  EXPECT_EQ(rt::remove_stale_run_dirs(base_), 2);
  for (const Kept& k : kept) {
    SCOPED_TRACE(k.name);
    EXPECT_TRUE(rt::file_exists((base_ + "/" + k.name + "/KEEP.TMP").c_str()));
  }
  EXPECT_TRUE(rt::file_exists((target + "/KEEP.TMP").c_str()));
  EXPECT_FALSE(rt::dir_exists((base_ + "/qmurun-dead01").c_str()));
  EXPECT_FALSE(rt::dir_exists((base_ + "/qmurun-dead02").c_str()));
  for (const Kept& k : kept) ::chmod((base_ + "/" + k.name).c_str(), 0700);
}

// The mark a run writes is the one the removal reads: this process's own
// directory stays while it lives.
TEST_F(StaleRuns, AMarkedDirectoryOfALivingRunStays) {
  const std::string d = base_ + "/qmurun-live01";
  ASSERT_EQ(::mkdir(d.c_str(), 0700), 0);
  ASSERT_TRUE(rt::mark_run_dir(d));
  EXPECT_FALSE(rt::mark_run_dir(d));  // never overwrites a mark
  EXPECT_EQ(rt::remove_stale_run_dirs(base_), 0);
  EXPECT_TRUE(rt::dir_exists(d.c_str()));
}

}  // namespace
