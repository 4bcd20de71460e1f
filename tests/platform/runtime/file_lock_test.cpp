// The lock of a piece of a project: one holder at a time, taken over when
// the holder lets go or is killed, its file gone with the holder; a link
// planted under its name is never followed.
#include "platform/runtime/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/runtime/paths.h"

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

TEST_F(FileLock, APlantedLinkIsNotFollowed) {
  ASSERT_EQ(::symlink(path("elsewhere").c_str(), path("WAND1PRLT.LCK").c_str()), 0);
  rt::File_Lock lock(path("WAND1PRLT.LCK").c_str());
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(lock.in_use());
  EXPECT_NE(::access(path("elsewhere").c_str(), F_OK), 0);
}

}  // namespace
