#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "platform/desktop/launcher.h"
#include "platform/desktop/qmu.h"
#include "platform/desktop/registry.h"
#include "platform/runtime/paths.h"
#include "probe.h"
#include "support/scratch_file.h"

namespace {

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/desktop-test-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    out_ = dir_ + "/probe.out";
    ::setenv("QMU_PROBE_OUT", out_.c_str(), 1);
    ::setenv("QMU_WINDOW_DIR", (dir_ + "/windows").c_str(), 1);
    // The launcher's per-user directories go below the test directory.
    for (int k = 0; k < 2; ++k) {
      const char* before = std::getenv(kUserBases[k]);
      userBases_[k] = before ? std::optional<std::string>(before) : std::nullopt;
      ::setenv(kUserBases[k], (dir_ + "/" + kUserBases[k]).c_str(), 1);
    }
  }
  void TearDown() override {
    for (const char* v : {"QMU_PROBE_OUT", "QMU_PROBE_EXIT", "QMU_PROBE_ENV", "QMU_PROBE_TITLE",
                          "QMU_PROBE_RELEASE", "QMU_PROBE_REPORT", "QMU_PROBE_REPORT_AGE", "QMU_WINDOW_DIR"})
      ::unsetenv(v);
    for (int k = 0; k < 2; ++k)
      userBases_[k] ? ::setenv(kUserBases[k], userBases_[k]->c_str(), 1) : ::unsetenv(kUserBases[k]);
    rt::remove_tree(dir_);
  }
  static constexpr const char* kUserBases[2] = {"XDG_DATA_HOME", "XDG_CACHE_HOME"};
  std::optional<std::string> userBases_[2];
  // A link to the test executable under a chosen name inside the test directory.
  std::string link(const std::string& name) {
    std::string p = dir_ + "/" + name;
    ::mkdir(rt::dir_of(p).c_str(), 0700);
    EXPECT_EQ(::symlink(probe::self().c_str(), p.c_str()), 0) << p;
    return p;
  }
  // Polls (bounded) until the probe's window is there (or gone).
  static bool wait_for_window(bool present) {
    for (int i = 0; i < 2000; ++i) {
      if ((FindQMUWindow("QMU - Bauteilauswahl", 20) != 0) == present) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  void touch(const std::string& name) { std::ofstream(dir_ + "/" + name) << "x"; }

  std::string dir_, out_;
};

TEST_F(DesktopTest, SpawnPassesArgumentsWithoutAnyShell) {
  std::string prog = link("dir with 'quotes' and $(touch pwned)/my prog");
  const char* argv[] = {prog.c_str(), "two words", "\"quoted\"", "$(touch pwned2)", "`touch pwned3`",
                        "; rm -rf x", "a\\b", nullptr};
  ASSERT_EQ(QMUSpawnv(0, prog.c_str(), argv), 0);
  std::string expected = "[" + prog + "]\n[two words]\n[\"quoted\"]\n[$(touch pwned2)]\n"
                         "[`touch pwned3`]\n[; rm -rf x]\n[a\\b]\n";
  EXPECT_EQ(probe::slurp(out_), expected);
  for (const char* f : {"pwned", "pwned2", "pwned3"}) EXPECT_FALSE(rt::file_exists(f));
}

TEST_F(DesktopTest, WaitModeReturnsExitCodes) {
  std::string prog = link("prog");
  const char* argv[] = {prog.c_str(), nullptr};
  ::setenv("QMU_PROBE_EXIT", "5", 1);
  EXPECT_EQ(QMUSpawnv(0, prog.c_str(), argv), 5);
  ::setenv("QMU_PROBE_EXIT", "0", 1);
  EXPECT_EQ(QMUSpawnv(0, prog.c_str(), argv), 0);
  std::string missing = dir_ + "/nothing";
  EXPECT_EQ(QMUSpawnv(0, missing.c_str(), argv), -1);
  EXPECT_EQ(QMUSpawnv(2, missing.c_str(), argv), -1);
  // A program a signal ends is told from one that never started.
  const char* killed[] = {"/bin/sh", "-c", "kill -9 $$", nullptr};
  EXPECT_EQ(QMUSpawnv(0, "/bin/sh", killed), QMU_PROGRAM_KILLED);
}

// Whether the process runs (a zombie nobody collects does not).
bool runs(pid_t pid) {
  const std::string stat = probe::slurp("/proc/" + std::to_string(pid) + "/stat");
  const size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

// The launcher's program never runs on without it: a SIGTERM (or SIGINT,
// SIGHUP) to the launcher stops the program first and ends the launcher
// with 128 + the signal; a SIGKILL, which the launcher cannot answer,
// reaches the program as SIGTERM.
TEST_F(DesktopTest, TheLaunchersProgramEndsWithTheLauncher) {
  const std::string prog = dir_ + "/long", pid_file = dir_ + "/long.pid";
  std::ofstream(prog) << "#!/bin/sh\necho $$ > " << pid_file << "\nexec sleep 60\n";
  ASSERT_EQ(::chmod(prog.c_str(), 0700), 0);
  for (const int signal : {SIGTERM, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(signal);
    std::remove(pid_file.c_str());
    const pid_t launcher = ::fork();
    ASSERT_GE(launcher, 0);
    if (launcher == 0) ::_exit(qmu::launcher_main({"--root", "/r", prog, dir_ + "/WAND1"}, dir_ + "/qmu"));
    pid_t program = 0;
    for (int i = 0; i < 2500 && program <= 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      program = std::atoi(probe::slurp(pid_file).c_str());
    }
    ASSERT_GT(program, 0) << "the program never started";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(::kill(launcher, signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(launcher, &status, 0), launcher);
    if (signal == SIGKILL) {
      EXPECT_TRUE(WIFSIGNALED(status));
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    }
    bool gone = false;
    for (int i = 0; i < 1500 && !gone; ++i) {
      gone = !runs(program);
      if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(gone) << "the program " << program << " runs on";
    if (!gone) ::kill(program, SIGKILL);
  }
}

// A wait looks at the program while it runs and runs the wait hook in
// between (the window library answers signals there): a signal that comes
// during a long run is answered at once, and when it ends the run, the
// program is stopped and collected and the wait says so. A program that
// ignores SIGTERM is killed after the grace second.
volatile std::sig_atomic_t g_ended = 0;

TEST_F(DesktopTest, ASignalDuringAWaitIsAnsweredAtOnceAndStopsTheProgram) {
  struct sigaction on_usr1 {};
  on_usr1.sa_handler = [](int) { g_ended = 1; };
  ASSERT_EQ(::sigaction(SIGUSR1, &on_usr1, nullptr), 0);
  QMUSetWaitHook([] {
    if (g_ended) QMUStopWaitedPrograms();
  });
  const struct {
    const char* what;
    const char* prologue;  // shell lines before the program sleeps
    double at_most;        // seconds from the signal to the wait's answer
  } cases[] = {{"ends on SIGTERM", "", 0.8}, {"ignores SIGTERM", "trap '' TERM\n", 2.0}};
  for (const auto& c : cases) {
    const std::string prog = dir_ + "/long", pid_file = dir_ + "/long.pid";
    std::ofstream(prog) << "#!/bin/sh\n" << c.prologue << "echo $$ > " << pid_file << "\nexec sleep 60\n";
    ASSERT_EQ(::chmod(prog.c_str(), 0700), 0);
    std::remove(pid_file.c_str());
    g_ended = 0;
    std::chrono::steady_clock::time_point sent;
    std::thread signaller([&] {
      for (int i = 0; i < 500 && probe::slurp(pid_file).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      sent = std::chrono::steady_clock::now();
      ::kill(::getpid(), SIGUSR1);
    });
    const char* argv[] = {prog.c_str(), nullptr};
    const int code = QMUSpawnv(0, prog.c_str(), argv);
    const auto answered = std::chrono::steady_clock::now();
    signaller.join();
    const double seconds = std::chrono::duration<double>(answered - sent).count();
    EXPECT_EQ(code, QMU_PROGRAM_STOPPED) << c.what;
    EXPECT_LT(seconds, c.at_most) << c.what;
    const pid_t pid = std::atoi(probe::slurp(pid_file).c_str());
    ASSERT_GT(pid, 0) << c.what;
    // Collected: not even a zombie is left to accept signal 0.
    EXPECT_EQ(::kill(pid, 0), -1) << c.what;
    EXPECT_EQ(errno, ESRCH) << c.what;
  }
  QMUSetWaitHook(nullptr);
  std::signal(SIGUSR1, SIG_DFL);
}

// While the caller waits for the program it started, the wait hook runs
// again and again (the window library keeps the caller's window drawn with
// it); the exit code is the program's either way.
int childWaitCalls = 0;
TEST_F(DesktopTest, TheWaitForAStartedProgramServesTheCallersWindow) {
  const char* argv[] = {"/bin/sh", "-c", "sleep 0.3; exit 4", nullptr};
  childWaitCalls = 0;
  QMUSetWaitHook([] { ++childWaitCalls; });
  EXPECT_EQ(QMUSpawnv(0, "/bin/sh", argv), 4);
  EXPECT_GE(childWaitCalls, 5);
  QMUSetWaitHook(nullptr);
  childWaitCalls = 0;
  EXPECT_EQ(QMUSpawnv(0, "/bin/sh", argv), 4);
  EXPECT_EQ(childWaitCalls, 0);
}

TEST_F(DesktopTest, ExeNameRunsTheProgramBesideIt) {
  std::string prog = link("tool");
  std::string windows_name = dir_ + "\\TOOL.EXE";
  const char* argv[] = {windows_name.c_str(), "x", nullptr};
  ::setenv("QMU_PROBE_EXIT", "7", 1);
  EXPECT_EQ(QMUSpawnv(0, windows_name.c_str(), argv), 7);
  EXPECT_THAT(probe::slurp(out_), ::testing::HasSubstr("[x]"));
}

// The title registry: a private directory (0700, this user's), entries
// written beside and renamed without following planted links, and no use
// of a directory that others may change, that belongs to someone else or
// that is a link.
TEST_F(DesktopTest, WindowRegistryIsPrivateAndFollowsNoLinks) {
  const std::string win = dir_ + "/windows", victim = dir_ + "/victim";
  const std::string own = win + "/" + std::to_string(::getpid());
  ASSERT_TRUE(qmu::publish_title("QMU - Eins"));
  struct stat st {};
  ASSERT_EQ(::lstat(win.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  std::ofstream(victim) << "keep";
  auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Links planted in place of the entry and of its new version.
  ::unlink(own.c_str());
  ASSERT_EQ(::symlink(victim.c_str(), own.c_str()), 0);
  ASSERT_EQ(::symlink(victim.c_str(), (own + ".new").c_str()), 0);
  EXPECT_TRUE(qmu::publish_title("QMU - Zwei"));
  EXPECT_EQ(read(victim), "keep");
  ASSERT_EQ(::lstat(own.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(read(own), "QMU - Zwei");
  // A link entry of a running process is not read through.
  ASSERT_EQ(::symlink(victim.c_str(), (win + "/1").c_str()), 0);
  for (const auto& w : qmu::running_windows()) EXPECT_NE(w.title, "keep");
  EXPECT_TRUE(FindQMUWindow("QMU - Zwei", 0));

  // A directory others may write to, one of another user, one that is a link.
  ASSERT_EQ(::chmod(win.c_str(), 0777), 0);
  EXPECT_FALSE(qmu::publish_title("QMU - Drei"));
  EXPECT_TRUE(qmu::running_windows().empty());
  ASSERT_EQ(::chmod(win.c_str(), 0700), 0);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(win.c_str(), 4242, static_cast<gid_t>(-1)), 0);
    EXPECT_FALSE(qmu::publish_title("QMU - Drei"));
    ASSERT_EQ(::chown(win.c_str(), 0, static_cast<gid_t>(-1)), 0);
  }
  const std::string link = dir_ + "/link";
  ASSERT_EQ(::symlink(win.c_str(), link.c_str()), 0);
  ::setenv("QMU_WINDOW_DIR", link.c_str(), 1);
  EXPECT_FALSE(qmu::publish_title("QMU - Drei"));
  EXPECT_TRUE(qmu::running_windows().empty());
  EXPECT_EQ(read(own), "QMU - Zwei");
}

TEST_F(DesktopTest, NoWaitModesAndWindowTitles) {
  std::string prog = link("viewer");
  std::string release = dir_ + "/release";
  const char* argv[] = {prog.c_str(), nullptr};
  ::setenv("QMU_PROBE_TITLE", "QMU - Bauteilauswahl", 1);
  ::setenv("QMU_PROBE_RELEASE", release.c_str(), 1);
  ::setenv("QMU_PROBE_EXIT", "3", 1);

  int handle = QMUSpawnv(2, prog.c_str(), argv);
  ASSERT_GT(handle, 0);
  // The probe publishes its title right after start; poll, bounded.
  EXPECT_TRUE(wait_for_window(true));
  EXPECT_TRUE(FindQMUWindow("QMU - BauteilauswahlXYZ", 20));  // only the first 20 bytes count
  EXPECT_FALSE(FindQMUWindow("QMU - Planbearbeitung", 21));
  int status = -99;
  EXPECT_EQ(CheckQMUProcess(handle, &status), 0);
  std::ofstream(release) << "go";
  int ended = 0;
  for (int i = 0; i < 2000 && !ended; ++i) {
    ended = CheckQMUProcess(handle, &status);
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(status, 3);
  EXPECT_FALSE(FindQMUWindow("QMU - Bauteilauswahl", 20));  // ended programs drop out

  // Mode 1 returns at once; callers then watch the program's window.
  std::remove(release.c_str());
  EXPECT_EQ(QMUSpawnv(1, prog.c_str(), argv), 0);
  EXPECT_TRUE(wait_for_window(true));
  std::ofstream(release) << "go";
  EXPECT_TRUE(wait_for_window(false));
}

TEST_F(DesktopTest, DirectorySearchIsCaseBlindAndSorted) {
  for (const char* f : {"WAND1SYST.QTV", "wand1l000.psl", "WAND1KVRA.TMP", "b.tmp", "APP0080.DEF", "other.txt"})
    touch(f);
  ::mkdir((dir_ + "/NADS").c_str(), 0700);
  struct Case {
    std::string pattern;
    std::vector<std::string> names;
  } cases[] = {
      {dir_ + "\\*.tmp", {"WAND1KVRA.TMP", "b.tmp"}},
      {dir_ + "\\WAND1*.qtv", {"WAND1SYST.QTV"}},
      {dir_ + "\\app*.def", {"APP0080.DEF"}},
      {dir_ + "\\*.PSL", {"wand1l000.psl"}},
      {dir_ + "\\*.none", {}},
      {dir_ + "\\missing\\*.*", {}},
  };
  for (const auto& c : cases) {
    DOS_FIND_DATA d;
    std::vector<std::string> got;
    for (int r = DOSFindFirstFile(c.pattern.c_str(), &d); r == 0; r = DOSFindNext(&d)) got.push_back(d.name);
    DOSFindClose(&d);
    EXPECT_EQ(got, c.names) << c.pattern;
  }
  DOS_FIND_DATA d;
  ASSERT_EQ(DOSFindFirstDirectory((dir_ + "\\nad*").c_str(), &d), 0);
  EXPECT_STREQ(d.name, "NADS");
  EXPECT_NE(DOSFindNext(&d), 0);
  DOSFindClose(&d);
}

TEST_F(DesktopTest, CopyAndRemove) {
  std::ofstream(dir_ + "/src.txt") << "content";
  std::string src = dir_ + "\\SRC.TXT", dst = dir_ + "\\dst.txt";
  EXPECT_NE(QMUCopyFile(src.c_str(), dst.c_str(), 0), 0);
  EXPECT_EQ(probe::slurp(dir_ + "/dst.txt"), "content");
  EXPECT_EQ(QMUCopyFile(src.c_str(), dst.c_str(), 1), 0);  // target exists: refused
  EXPECT_EQ(QMUCopyFile((dir_ + "/none").c_str(), dst.c_str(), 0), 0);
  EXPECT_EQ(probe::slurp(dir_ + "/dst.txt"), "content");  // a failed copy leaves the target
  EXPECT_EQ(QMURemoveFile(dst.c_str()), 0);
  EXPECT_NE(QMURemoveFile(dst.c_str()), 0);
}

TEST_F(DesktopTest, LauncherSetsTheDesktopAndReturnsTheProgramsCode) {
  std::string prog = link("stelvo");
  std::string object = dir_ + "/WAND1";
  // The report the program leaves is shown; one left by an earlier run is
  // not this run's (checked below).
  std::ofstream(object + ".RQT") << "STAT 3\nHIST alt\n";
  ::setenv("QMU_PROBE_REPORT", "STAT 1\nHIST Drucklisten erzeugt.\nSAVE 4\n", 1);
  ::setenv("QMU_PROBE_ENV",
           "DATA EXEC TEMP DRAM QMU_CUROB_PROGRAMPATH QMU_CUROB_PRIVAT_DATAPATH "
           "QMU_CUROB_APPLICATION_NUMBER QMU_CUROB_BASICNAME QMU_SCREEN MENUE.CI",
           1);
  ::setenv("QMU_PROBE_EXIT", "1", 1);
  ::setenv("MENUE.CI", "1 2 3", 1);
  for (const char* v : {"DATA", "EXEC", "TEMP", "DRAM", "QMU_CUROB_PROGRAMPATH", "QMU_CUROB_PRIVAT_DATAPATH",
                        "QMU_CUROB_APPLICATION_NUMBER", "QMU_CUROB_BASICNAME", "QMU_SCREEN", "QMU_ROOT"})
    ::unsetenv(v);
  ::setenv("DRAM", "/elsewhere/dram", 1);  // set in the environment: kept

  testing::internal::CaptureStdout();
  int code = qmu::launcher_main({"--root", "/r", "--temp=/t", prog, object, "extra"}, dir_ + "/qmu");
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 1);
  EXPECT_THAT(printed, ::testing::HasSubstr("HIST Drucklisten erzeugt."));
  EXPECT_EQ(probe::slurp(out_), "[" + prog + "]\n[" + object + "]\n[extra]\n"
                                "DATA=/r/program\nEXEC=" + dir_ + "\nTEMP=/t\nDRAM=/elsewhere/dram\n"
                                "QMU_CUROB_PROGRAMPATH=/r/program\nQMU_CUROB_PRIVAT_DATAPATH=/r/user\n"
                                "QMU_CUROB_APPLICATION_NUMBER=80\nQMU_CUROB_BASICNAME=WAND1\n"
                                "QMU_SCREEN=860x635\nMENUE.CI=1 2 3\n");
  ::unsetenv("MENUE.CI");

  // A run that leaves no report shows none, not the earlier run's.
  ::unsetenv("QMU_PROBE_REPORT");
  testing::internal::CaptureStdout();
  EXPECT_EQ(qmu::launcher_main({"--root", "/r", prog, object}, dir_ + "/qmu"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(std::filesystem::exists(object + ".RQT"));
}

// A report dated before the run, and one an earlier run left that cannot be
// removed (a folder only read, for a user other than root), is not shown as
// the run's; the launcher says why on standard error.
TEST_F(DesktopTest, LauncherShowsOnlyTheReportOfThisRun) {
  const std::string prog = link("tabrino");
  ::setenv("QMU_PROBE_REPORT", "STAT 1\nHIST Drucklisten erzeugt.\nSAVE 4\n", 1);
  ::setenv("QMU_PROBE_REPORT_AGE", "3600", 1);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(qmu::launcher_main({"--root", "/r", prog, dir_ + "/WAND1"}, dir_ + "/qmu"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), ::testing::HasSubstr("was not written by this run"));
  ::unsetenv("QMU_PROBE_REPORT_AGE");
  testing::internal::CaptureStdout();
  EXPECT_EQ(qmu::launcher_main({"--root", "/r", prog, dir_ + "/WAND1"}, dir_ + "/qmu"), 0);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), ::testing::HasSubstr("HIST Drucklisten erzeugt."));

  if (::geteuid() == 0) return;  // root removes from any folder
  const std::string locked = dir_ + "/locked";
  ASSERT_EQ(::mkdir(locked.c_str(), 0700), 0);
  std::ofstream(locked + "/WAND1.RQT") << "STAT 1\nHIST alt\n";
  ASSERT_EQ(::chmod(locked.c_str(), 0500), 0);
  ::unsetenv("QMU_PROBE_REPORT");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(qmu::launcher_main({"--root", "/r", prog, locked + "/WAND1"}, dir_ + "/qmu"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), ::testing::HasSubstr("cannot be removed"));
  ::chmod(locked.c_str(), 0700);
}

// Without option or variable, DRAM and TEMP are the user's own places
// outside the tree and are made: under XDG_DATA_HOME and XDG_CACHE_HOME
// when those are absolute, else under HOME's .local/share and .cache. The
// program directory stays under ROOT.
TEST_F(DesktopTest, LauncherPutsTheUsersDirectoriesOutsideTheTree) {
  const std::string prog = link("KESTRAVO");
  ::setenv("QMU_PROBE_ENV", "DRAM TEMP QMU_CUROB_PROGRAMPATH", 1);
  const char* home = std::getenv("HOME");
  const std::optional<std::string> keptHome = home ? std::optional<std::string>(home) : std::nullopt;
  struct Case {
    const char* what;
    std::string dataHome, cacheHome;  // empty: unset
    std::string dram, temp;
  } cases[] = {
      {"XDG set", dir_ + "/data", dir_ + "/cache", dir_ + "/data/stelvo-suite/dram",
       dir_ + "/cache/stelvo-suite/temp"},
      {"XDG relative", "rel", "rel", dir_ + "/home/.local/share/stelvo-suite/dram",
       dir_ + "/home/.cache/stelvo-suite/temp"},
      {"XDG unset", "", "", dir_ + "/home/.local/share/stelvo-suite/dram", dir_ + "/home/.cache/stelvo-suite/temp"},
  };
  for (const Case& c : cases) {
    for (const char* v : {"DRAM", "TEMP", "QMU_CUROB_PROGRAMPATH", "QMU_ROOT"}) ::unsetenv(v);
    ::setenv("HOME", (dir_ + "/home").c_str(), 1);
    c.dataHome.empty() ? ::unsetenv("XDG_DATA_HOME") : ::setenv("XDG_DATA_HOME", c.dataHome.c_str(), 1);
    c.cacheHome.empty() ? ::unsetenv("XDG_CACHE_HOME") : ::setenv("XDG_CACHE_HOME", c.cacheHome.c_str(), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(qmu::launcher_main({"--root", "/r", prog, dir_ + "/WAND1"}, dir_ + "/qmu"), 0) << c.what;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(probe::slurp(out_), "[" + prog + "]\n[" + dir_ + "/WAND1]\nDRAM=" + c.dram + "\nTEMP=" + c.temp +
                                      "\nQMU_CUROB_PROGRAMPATH=/r/program\n")
        << c.what;
    EXPECT_TRUE(std::filesystem::is_directory(c.dram)) << c.what;
    EXPECT_TRUE(std::filesystem::is_directory(c.temp)) << c.what;
  }
  keptHome ? ::setenv("HOME", keptHome->c_str(), 1) : ::unsetenv("HOME");
  for (const char* v : {"DRAM", "TEMP", "QMU_CUROB_PROGRAMPATH"}) ::unsetenv(v);
}

// Without HOME and the XDG variables both directories lie in the user's
// folder of the system's temporary directory, which others may write to:
// it is taken when made now or found as this user's own folder nobody else
// may write; a link planted under its name (to a folder open to all) or a
// folder open to others is refused with its name and what to set, before
// the program starts, and nothing is made through it. Given directories do
// not need it.
TEST_F(DesktopTest, LauncherTakesTheTemporaryFallbackOnlyWhenItIsTheUsersOwn) {
  const std::string prog = link("KESTRAVO");
  ::setenv("QMU_PROBE_ENV", "DRAM TEMP", 1);
  std::map<std::string, std::optional<std::string>> kept;
  for (const char* v : {"HOME", "TMPDIR"}) {
    const char* now = std::getenv(v);
    kept[v] = now ? std::optional<std::string>(now) : std::nullopt;
  }
  for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) ::unsetenv(v);
  const std::string tmp = dir_ + "/tmp", open = dir_ + "/open";
  ASSERT_EQ(::mkdir(tmp.c_str(), 01777), 0);
  ASSERT_EQ(::mkdir(open.c_str(), 0700), 0);
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  ::setenv("TMPDIR", tmp.c_str(), 1);
  const std::string folder = tmp + "/stelvo-suite-" + std::to_string(::getuid());
  // Another user's folder can be made only by a privileged test.
  const bool privileged = ::geteuid() == 0;
  auto launch = [&](std::vector<std::string> options) {
    for (const char* v : {"DRAM", "TEMP"}) ::unsetenv(v);
    std::remove(out_.c_str());
    options.insert(options.end(), {"--root", "/r", prog, dir_ + "/WAND1"});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = qmu::launcher_main(options, dir_ + "/qmu");
    testing::internal::GetCapturedStdout();
    return std::pair{code, testing::internal::GetCapturedStderr()};
  };
  const struct {
    const char* what;
    std::function<void()> plant;
  } refused[] = {
      {"a link to a folder open to all", [&] { ASSERT_EQ(::symlink(open.c_str(), folder.c_str()), 0); }},
      {"the user's folder open to all", [&] {
         ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
         ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
       }},
      {"the user's folder open to its group", [&] {
         ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
         ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
       }},
      {"another user's folder", [&] {
         ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
         if (privileged) {
           ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
         } else {
           ASSERT_EQ(::chmod(folder.c_str(), 0707), 0);  // stands in: open to others
         }
       }},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    c.plant();
    const auto [code, err] = launch({});
    EXPECT_EQ(code, qmu::kLauncherNoStart);
    for (const std::string& named : {folder, std::string("HOME"), std::string("XDG_CACHE_HOME"),
                                     std::string("XDG_DATA_HOME"), std::string("--temp")})
      EXPECT_THAT(err, ::testing::HasSubstr(named));
    EXPECT_FALSE(std::filesystem::exists(out_)) << "the program was not started";
    EXPECT_TRUE(std::filesystem::is_empty(open));
    // Directories given do not fall back on it.
    const auto [given, givenErr] = launch({"--temp", dir_ + "/t", "--dram", dir_ + "/d"});
    EXPECT_EQ(given, 0) << givenErr;
    EXPECT_EQ(probe::slurp(out_), "[" + prog + "]\n[" + dir_ + "/WAND1]\nDRAM=" + dir_ + "/d\nTEMP=" + dir_ + "/t\n");
    std::filesystem::remove_all(folder);
  }
  // Made now, then found again as it was made: the user's own, mode 0700.
  for (const char* run : {"made", "found"}) {
    SCOPED_TRACE(run);
    const auto [code, err] = launch({});
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(probe::slurp(out_), "[" + prog + "]\n[" + dir_ + "/WAND1]\nDRAM=" + folder +
                                      "/stelvo-suite/dram\nTEMP=" + folder + "/stelvo-suite/temp\n");
    struct stat st {};
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/stelvo-suite/temp"));
  }
  // A temporary directory that is not there is said to be missing, not
  // another user's.
  ::setenv("TMPDIR", (dir_ + "/missing").c_str(), 1);
  const auto [missing, missingErr] = launch({});
  EXPECT_EQ(missing, qmu::kLauncherNoStart);
  EXPECT_THAT(missingErr, ::testing::HasSubstr("cannot be made"));
  EXPECT_THAT(missingErr, ::testing::Not(::testing::HasSubstr("not the user's own")));
  for (const auto& [v, value] : kept) value ? ::setenv(v.c_str(), value->c_str(), 1) : ::unsetenv(v.c_str());
  for (const char* v : {"DRAM", "TEMP"}) ::unsetenv(v);
}

// The program is found under its name in any capitals (a folder of that
// name, as the program directory's data folders are, is no program), and
// one found nowhere is named; the project's file given for its base path
// opens that project, never one named after the file.
TEST_F(DesktopTest, LauncherFindsTheProgramAndTheProjectsBasePath) {
  const std::string bin = dir_ + "/bin";
  const std::string prog = link("bin/stelvo");
  ASSERT_EQ(::mkdir((bin + "/STELVO").c_str(), 0700), 0);
  ::setenv("QMU_PROBE_ENV", "QMU_CUROB_BASICNAME", 1);
  std::ofstream(dir_ + "/WAND1_00.INP") << "x";
  const struct {
    const char* program;
    std::string object;
  } cases[] = {{"STELVO", dir_ + "/WAND1"}, {"stelvo", dir_ + "/WAND1_00.INP"}, {"Stelvo", dir_ + "/WAND1_00.INP"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    std::remove(out_.c_str());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(qmu::launcher_main({"--root", "/r", "--exec", bin, c.program, c.object}, dir_ + "/qmu"), 0);
    testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(probe::slurp(out_), "[" + prog + "]\n[" + dir_ + "/WAND1]\nQMU_CUROB_BASICNAME=WAND1\n") << err;
    if (c.object != dir_ + "/WAND1") EXPECT_THAT(err, ::testing::HasSubstr("base path " + dir_ + "/WAND1 is taken"));
  }
  // A name ending like a project file that is no file stays the base path.
  std::remove(out_.c_str());
  testing::internal::CaptureStdout();
  EXPECT_EQ(qmu::launcher_main({"--root", "/r", prog, dir_ + "/NEU_00.INP"}, dir_ + "/qmu"), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_THAT(probe::slurp(out_), ::testing::HasSubstr("[" + dir_ + "/NEU_00.INP]"));

  std::remove(out_.c_str());
  testing::internal::CaptureStderr();
  EXPECT_EQ(qmu::launcher_main({"--root", "/r", "--exec", bin, "NIRGENDS", dir_ + "/WAND1"}, dir_ + "/qmu"),
            qmu::kLauncherNoStart);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), ::testing::HasSubstr("no program NIRGENDS"));
  EXPECT_FALSE(std::filesystem::exists(out_)) << "started";
}

// The wall program, its visualiser and its print-list generator are
// application 80, any other program 0; the launcher's window script is the
// started program's.
TEST_F(DesktopTest, LauncherGivesApplication80AndItsScriptToTheProgram) {
  struct Case {
    const char* program;
    const char* number;
  } cases[] = {{"stelvo", "80"}, {"KESTRAVO", "80"}, {"tabrino", "80"}, {"RUN_ROFA", "0"}};
  ::setenv("QMU_PROBE_ENV", "QMU_CUROB_APPLICATION_NUMBER ZK_WINDOW_SCRIPT", 1);
  ::setenv("ZK_WINDOW_SCRIPT", "/s/run.script", 1);
  for (const Case& c : cases) {
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    const std::string prog = link(c.program);
    testing::internal::CaptureStdout();
    EXPECT_EQ(qmu::launcher_main({"--root", "/r", prog, dir_ + "/WAND1"}, dir_ + "/qmu"), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_THAT(probe::slurp(out_), ::testing::EndsWith(std::string("QMU_CUROB_APPLICATION_NUMBER=") + c.number +
                                                        "\nZK_WINDOW_SCRIPT=/s/run.script\n"))
        << c.program;
    ::unsetenv(qmu::script_variable(prog).c_str());
  }
  for (const char* v : {"ZK_WINDOW_SCRIPT", "QMU_CUROB_APPLICATION_NUMBER"}) ::unsetenv(v);
}

TEST_F(DesktopTest, LauncherRefusesBadCommandLines) {
  EXPECT_EQ(qmu::launcher_main({"onlyprogram"}, "qmu"), qmu::kLauncherUsage);
  EXPECT_EQ(qmu::launcher_main({"--bogus", "x", "p", "o"}, "qmu"), qmu::kLauncherUsage);
  EXPECT_EQ(qmu::launcher_main({"--temp"}, "qmu"), qmu::kLauncherUsage);
  EXPECT_EQ(qmu::launcher_main({link("tabrino"), dir_ + "/WA\\ND1"}, "qmu"), qmu::kLauncherUsage);
  EXPECT_FALSE(std::filesystem::exists(out_)) << "started";
  EXPECT_EQ(qmu::launcher_main({dir_ + "/nothing", dir_ + "/obj"}, "qmu"), qmu::kLauncherNoStart);
  EXPECT_THAT(qmu::launcher_help(), ::testing::HasSubstr("OBJECT-PATH.RQT"));
}

// A program that started and was then ended by a signal is not one that
// could not be started: the launcher ends with a code of its own.
TEST_F(DesktopTest, LauncherTellsAProgramEndedByASignalFromOneNotStarted) {
  const std::string program = dir_ + "/abgebrochen";
  std::ofstream(program) << "#!/bin/sh\nkill -9 $$\n";
  ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
  ::testing::internal::CaptureStderr();
  const int code = qmu::launcher_main({program, dir_ + "/obj"}, "qmu");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 125) << err;  // neither 127 (not started) nor the program's own code
  EXPECT_THAT(err, ::testing::HasSubstr("was ended by a signal"));
  EXPECT_THAT(qmu::launcher_help(), ::testing::HasSubstr("125 when it was ended by a signal"));
}

TEST(DesktopEnv, CurrentObjectAndScreen) {
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", "80", 1);
  ::setenv("QMU_CUROB_PROGRAMPATH", "", 1);
  EXPECT_EQ(CurOb_Application_Number(), 80);
  EXPECT_EQ(CurOb_Programpath(), nullptr);  // empty counts as none
  int w, h;
  ::setenv("QMU_SCREEN", "860x635", 1);
  QMUGetScreenSize(&w, &h);
  EXPECT_EQ(w * 1000 + h, 860635);
  ::setenv("QMU_SCREEN", "99999x1", 1);
  QMUGetScreenSize(&w, &h);
  EXPECT_EQ(w * 1000 + h, 1024768);
  char buf[21];
  ::setenv("UseSheetOkShortKey", "13", 1);
  EXPECT_EQ(QMUGetUserString("UseSheetOkShortKey", buf), 0);
  EXPECT_STREQ(buf, "13");
  EXPECT_EQ(QMUGetUserString("NoSuchSetting", buf), -1);
}

TEST(DesktopStdio, TableDefaultsToMappedCLibraryAndTakesTheProgramsTable) {
  ASSERT_NE(QMU_STDIO_FCT, nullptr);
  EXPECT_EQ(QMU_STDIO_FCT->count, 18);
  QMU_STDIO_TABLE mine = *QMU_STDIO_FCT;
  mine.fputc = [](int, FILE*) { return 42; };
  QMUSetStdioFctPtr(&mine);
  EXPECT_EQ(QMU_STDIO_FCT->fputc('a', stdout), 42);
  QMUSetStdioFctPtr(nullptr);
  EXPECT_NE(QMU_STDIO_FCT, &mine);
}

}  // namespace

namespace {

TEST(DesktopSpawnOutput, OutputGoesIntoTheFileAndALinkIsRefused) {
  const zktest::Scratch_Dir scratch("spawn-out-");
  const std::string& dir = scratch.path();
  std::string out = dir + "/log.txt";
  const char* argv[] = {"/bin/echo", "two words", "$(x)", nullptr};
  EXPECT_EQ(QMUSpawnvOutput("/bin/echo", argv, out.c_str()), 0);
  EXPECT_EQ(probe::slurp(out), "two words $(x)\n");
  std::string link = dir + "/link.txt";
  ASSERT_EQ(::symlink(out.c_str(), link.c_str()), 0);
  EXPECT_EQ(QMUSpawnvOutput("/bin/echo", argv, link.c_str()), -1);
  EXPECT_EQ(probe::slurp(out), "two words $(x)\n");
  EXPECT_EQ(QMUSpawnvOutput("/bin/echo", argv, nullptr), -1);
}

}  // namespace
