// The lock of a piece of a project: one holder at a time, taken over when
// the holder lets go or is killed, its file gone with the holder; a lock
// that cannot be taken is never taken for free.
#include "platform/runtime/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>

#include "platform/runtime/paths.h"
#include "support/unprivileged.h"

namespace {

class FileLock : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/file-lock-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  void TearDown() override { rt::remove_tree(dir_); }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  std::string dir_;
};

TEST_F(FileLock, OneHolderAtATime) {
  auto first = std::make_unique<rt::File_Lock>(path("WAND1PRLT.LCK").c_str());
  EXPECT_TRUE(first->held());
  EXPECT_FALSE(first->in_use());
  {
    rt::File_Lock second(path("WAND1PRLT.LCK").c_str());
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.in_use());
    // Another object's lock is another lock.
    rt::File_Lock other(path("WAND2PRLT.LCK").c_str());
    EXPECT_TRUE(other.held());
  }
  first.reset();
  EXPECT_NE(::access(path("WAND1PRLT.LCK").c_str(), F_OK), 0);
  rt::File_Lock third(path("WAND1PRLT.LCK").c_str());
  EXPECT_TRUE(third.held());
}

TEST_F(FileLock, AKilledHolderLetsGo) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rt::File_Lock lock(path("WAND1PRLT.LCK").c_str());
    const char held = lock.held() ? '1' : '0';
    if (::write(ready[1], &held, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, '1');
  {
    rt::File_Lock busy(path("WAND1PRLT.LCK").c_str());
    EXPECT_TRUE(busy.in_use());
  }
  ::kill(child, SIGKILL);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  ::close(ready[0]);
  ::close(ready[1]);
  // The killed holder's file is left; the next run takes it over.
  rt::File_Lock next(path("WAND1PRLT.LCK").c_str());
  EXPECT_TRUE(next.held());
}

// A lock that cannot be taken is never free: neither held nor in use, with
// the cause. A directory or a link under the name stops every user, root
// too; a lock file of another user that this one may not open is checked
// by a child without privileges when the tests run as root.
TEST_F(FileLock, ALockThatCannotBeTakenIsNotFree) {
  ASSERT_EQ(::mkdir(path("WAND1PRLT.LCK").c_str(), 0755), 0);
  ASSERT_EQ(::symlink(path("elsewhere").c_str(), path("WAND2PRLT.LCK").c_str()), 0);
  const struct {
    const char* name;
    int error;
  } cases[] = {{"WAND1PRLT.LCK", EISDIR}, {"WAND2PRLT.LCK", ELOOP}};
  for (const auto& c : cases) {
    rt::File_Lock lock(path(c.name).c_str());
    EXPECT_FALSE(lock.held()) << c.name;
    EXPECT_FALSE(lock.in_use()) << c.name;
    EXPECT_EQ(lock.error(), c.error) << c.name;
  }
  EXPECT_NE(::access(path("elsewhere").c_str(), F_OK), 0);

  if (::geteuid() != 0) return;
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  const int fd = ::open(path("WAND3PRLT.LCK").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const auto other_user = zktest::run_unprivileged([&] {
    rt::File_Lock lock(path("WAND3PRLT.LCK").c_str());
    return !lock.held() && !lock.in_use() && lock.error() == EACCES;
  });
  if (other_user == zktest::Unprivileged_Result::No_Such_User) GTEST_SKIP() << "no unprivileged user to test with";
  EXPECT_EQ(other_user, zktest::Unprivileged_Result::Held);
}

// The lock file is readable for the other users of the project: their runs
// see the lock as held by another run.
TEST_F(FileLock, AnotherUsersRunSeesTheLockInUse) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a second user";
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  const mode_t mask = ::umask(022);
  rt::File_Lock held(path("WAND1PRLT.LCK").c_str());
  ::umask(mask);
  ASSERT_TRUE(held.held());
  const auto other_user = zktest::run_unprivileged([&] {
    rt::File_Lock lock(path("WAND1PRLT.LCK").c_str());
    return !lock.held() && lock.in_use();
  });
  if (other_user == zktest::Unprivileged_Result::No_Such_User) GTEST_SKIP() << "no unprivileged user to test with";
  EXPECT_EQ(other_user, zktest::Unprivileged_Result::Held);
}

}  // namespace
