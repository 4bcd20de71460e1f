// Saving beside a file and renaming over it: the replaced file keeps its
// owner, group and bits where the saver may give them, a saver outside the
// group drops the group's bits, and a symbolic link under the name is
// replaced, never written through; a save killed or failing on a full disk
// leaves the old file whole, and what a killed save left goes at the next
// start of a run.
#include "platform/runtime/save_beside.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/paths.h"
#include "support/unprivileged.h"

namespace {

class SaveBeside : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/save-beside-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);  // the unprivileged saver writes here too
  }
  void TearDown() override { rt::remove_tree(dir_); }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool save(const std::string& p, const std::string& text) {
    rt::Save_Beside out(p.c_str());
    return out.stream() && std::fputs(text.c_str(), out.stream()) >= 0 && out.commit();
  }
  static struct stat info(const std::string& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
  }

  std::string dir_;
};

// A link under the name, whatever it points at (a file, a chain of links, a
// name that does not exist yet), is replaced by the new file; no file behind
// it is written or made.
TEST_F(SaveBeside, ALinkUnderTheNameIsReplacedNotWrittenThrough) {
  std::ofstream(path("fremd.txt")) << "fremd";
  ASSERT_EQ(::symlink(path("fremd.txt").c_str(), path("WAND1.RQT").c_str()), 0);
  ASSERT_EQ(::symlink(path("fremd.txt").c_str(), path("abs.inp").c_str()), 0);
  ASSERT_EQ(::symlink("abs.inp", path("WAND1_00.INP").c_str()), 0);  // a chain with a relative link
  ASSERT_EQ(::symlink("neu.inp", path("WAND1.EIN").c_str()), 0);     // its target does not exist yet
  for (const char* name : {"WAND1.RQT", "WAND1_00.INP", "WAND1.EIN"}) {
    ASSERT_TRUE(save(path(name), name)) << name;
    EXPECT_FALSE(S_ISLNK(info(path(name)).st_mode)) << name;
    EXPECT_EQ(read(path(name)), name);
  }
  EXPECT_EQ(read(path("fremd.txt")), "fremd");
  EXPECT_TRUE(S_ISLNK(info(path("abs.inp")).st_mode));
  EXPECT_NE(::access(path("neu.inp").c_str(), F_OK), 0);
  EXPECT_EQ(rt::list_dir(dir_, "*.new").size(), 0u);
}

// A save killed between its writes and its rename: the old file is whole,
// the half-written new file stays beside it until a run on the object
// starts. That start removes only abandoned new files of the object's own
// names: not one a live save is writing, not another object's, not a link,
// not a name without the random part.
TEST_F(SaveBeside, AKilledSaveLeavesTheOldFileAndItsLeftoverGoesAtTheNextStart) {
  std::ofstream(path("WAND1_DRL.OLI")) << "alte Liste";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rt::Save_Beside out(path("WAND1_DRL.OLI").c_str());
    const bool written =
        out.stream() && std::fputs("neue, halbe Li", out.stream()) >= 0 && std::fflush(out.stream()) == 0;
    if (written) ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(read(path("WAND1_DRL.OLI")), "alte Liste");
  const std::vector<std::string> left = rt::list_dir(dir_, "WAND1_DRL.OLI.*.new");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(read(path(left[0])), "neue, halbe Li");

  rt::Save_Beside live(path("WAND1.EIN").c_str());
  ASSERT_NE(live.stream(), nullptr);
  const char* const kept[] = {"WAND2_DRL.OLI.ABC123.new", "WAND1_DRL.OLI.new", "WAND1.OLI.abc123.new",
                              "WAND1X.LINK12.new"};
  for (const char* name : kept) std::ofstream(path(name)) << "x";
  ASSERT_EQ(::unlink(path("WAND1X.LINK12.new").c_str()), 0);
  ASSERT_EQ(::symlink(path("WAND2_DRL.OLI.ABC123.new").c_str(), path("WAND1X.LINK12.new").c_str()), 0);

  EXPECT_EQ(rt::remove_interrupted_saves(path("WAND1").c_str()), 1);
  EXPECT_TRUE(rt::list_dir(dir_, "WAND1_DRL.OLI.*.new").empty());
  EXPECT_EQ(::access(live.beside().c_str(), F_OK), 0);
  for (const char* name : kept) EXPECT_EQ(::access(path(name).c_str(), F_OK), 0) << name;
  ASSERT_GE(std::fputs("Eingabe", live.stream()), 0);
  EXPECT_TRUE(live.commit());
  EXPECT_EQ(read(path("WAND1.EIN")), "Eingabe");
}

// A program that ends by exit() in the middle of a save (a signal answered
// with the end of the run) leaves the old file and nothing beside it; a
// child that ends so leaves the saves of its parent alone.
TEST_F(SaveBeside, AnExitDuringASaveLeavesNothingBeside) {
  std::ofstream(path("WAND1_DRL.OLI")) << "alte Liste";
  rt::Save_Beside parents(path("WAND1.EIN").c_str());
  ASSERT_NE(parents.stream(), nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto* out = new rt::Save_Beside(path("WAND1_DRL.OLI").c_str());  // never destroyed, as in exit()
    const bool written = out->stream() && std::fputs("neue, halbe Li", out->stream()) >= 0;
    std::exit(written ? 3 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(read(path("WAND1_DRL.OLI")), "alte Liste");
  EXPECT_TRUE(rt::list_dir(dir_, "WAND1_DRL.OLI.*.new").empty());
  EXPECT_EQ(::access(parents.beside().c_str(), F_OK), 0);
  ASSERT_GE(std::fputs("Eingabe", parents.stream()), 0);
  EXPECT_TRUE(parents.commit());
  EXPECT_EQ(read(path("WAND1.EIN")), "Eingabe");
}

// SIGTERM the moment a save's new file exists, with the program set to
// remove its saves at a signal: the program ends by the signal and its new
// file is gone, though the save had not gone on to write it. (The hook
// gives the signal's thread time to act before the save goes on.)
TEST_F(SaveBeside, ASigtermRightAfterTheNewFileIsMadeLeavesNothingBeside) {
  std::ofstream(path("WAND1_Bericht.pdf")) << "alter Bericht";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rt::remove_saves_on_termination();
    rt::set_save_made_hook_for_test([] {
      ::kill(::getpid(), SIGTERM);
      ::usleep(300000);
    });
    rt::Save_Beside out(path("WAND1_Bericht.pdf").c_str());
    ::sleep(10);  // the signal ends the program here at the latest
    ::_exit(out.stream() ? 3 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_EQ(read(path("WAND1_Bericht.pdf")), "alter Bericht");
  EXPECT_TRUE(rt::list_dir(dir_, "WAND1_Bericht.pdf.*.new").empty());
}

// A program that goes on saving while the signal is taken: a save it starts
// after the signal's thread removed the new files must not outlive it. (The
// hook holds the signal's thread between the removal and the end.)
TEST_F(SaveBeside, ASaveStartedWhileTheSignalIsTakenLeavesNothingBeside) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rt::remove_saves_on_termination();
    rt::set_signal_taken_hook_for_test([] { ::usleep(300000); });
    rt::Save_Beside first(path("WAND1.EIN").c_str());
    ::kill(::getpid(), SIGTERM);
    ::usleep(100000);  // the signal's thread has removed the first new file
    rt::Save_Beside second(path("WAND1_ERG.OLI").c_str());
    ::sleep(10);  // the signal ends the program here at the latest
    ::_exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_EQ(rt::list_dir(dir_, "*.new"), std::vector<std::string>{});
}

// A write that fails (the disk full, here a file-size limit): the commit
// says so, the old file is whole and nothing is left beside it.
TEST_F(SaveBeside, AFailedWriteKeepsTheOldFile) {
  const std::string old(300, 'a');
  std::ofstream(path("WAND1_QTV.OLI")) << old;
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved_ok = save(path("WAND1_QTV.OLI"), std::string(200, 'b'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(read(path("WAND1_QTV.OLI")), old);
  EXPECT_TRUE(rt::list_dir(dir_, "*.new").empty());
}

TEST_F(SaveBeside, OwnerGroupAndBitsAreKeptWhereTheSaverMay) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand files to other users";
  const passwd* pw = ::getpwnam("nobody");
  if (!pw || pw->pw_uid == 0) GTEST_SKIP() << "no unprivileged user to test with";
  const uid_t nobody = pw->pw_uid;
  const gid_t nobody_group = pw->pw_gid, shared = 4343, other = 4444;

  // A privileged saver keeps owner, group and bits.
  std::ofstream(path("geteilt.inp")) << "alt";
  ASSERT_EQ(::chown(path("geteilt.inp").c_str(), 4242, shared), 0);
  ASSERT_EQ(::chmod(path("geteilt.inp").c_str(), 0660), 0);
  ASSERT_TRUE(save(path("geteilt.inp"), "neu"));
  struct stat st = info(path("geteilt.inp"));
  EXPECT_EQ(st.st_uid, 4242u);
  EXPECT_EQ(st.st_gid, shared);
  EXPECT_EQ(st.st_mode & 07777, 0660u);

  // An unprivileged member of the group keeps the group and the bits; the
  // file becomes the saver's.
  std::ofstream(path("fremd.inp")) << "alt";
  ASSERT_EQ(::chown(path("fremd.inp").c_str(), 0, other), 0);
  ASSERT_EQ(::chmod(path("fremd.inp").c_str(), 0664), 0);
  ASSERT_EQ(::chmod(path("geteilt.inp").c_str(), 0666), 0);  // writable for the saver below
  const auto saved = zktest::run_in_child(
      [&] { return save(path("geteilt.inp"), "vom Mitglied") && save(path("fremd.inp"), "von aussen"); },
      [&] {
        const gid_t groups[] = {shared};
        return ::setgroups(1, groups) == 0 && ::setgid(nobody_group) == 0 && ::setuid(nobody) == 0;
      });
  ASSERT_EQ(saved, zktest::Unprivileged_Result::Held);
  st = info(path("geteilt.inp"));
  EXPECT_EQ(st.st_uid, nobody);
  EXPECT_EQ(st.st_gid, shared);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
  // Outside the group: the group's bits go rather than pass to the saver's group.
  st = info(path("fremd.inp"));
  EXPECT_EQ(st.st_gid, nobody_group);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(read(path("fremd.inp")), "von aussen");
}

}  // namespace
