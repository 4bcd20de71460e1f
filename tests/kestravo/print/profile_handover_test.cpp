// The profile-manager hand-over: looking names up in a profile file written
// here, and the manager played by a small shell script in an EXEC directory
// whose name holds blanks and shell characters.
#include "kestravo/print/profile_handover.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/golden.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

std::vector<uint8_t> profileBytes(const char* name, uint8_t flag, int32_t first) {
  std::vector<uint8_t> r(profileRecordSize, 0);
  std::memset(r.data(), ' ', 15);
  std::memcpy(r.data(), name, std::min<size_t>(std::strlen(name), 15));
  for (int k = 0; k < 27; ++k) {
    const uint32_t v = uint32_t(first + k);
    for (int b = 0; b < 4; ++b) r[size_t(16 + 4 * k + b)] = uint8_t(v >> (8 * b));
  }
  r[159] = flag;
  return r;
}

class ProfileHandover : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    char pattern[] = "/tmp/zk_profile_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    exec_ = dir_ + "/exec dir; $(touch x) 'q'";
    temp_ = dir_ + "/temp";
    ASSERT_EQ(::mkdir(exec_.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(temp_.c_str(), 0755), 0);
    ::setenv("EXEC", exec_.c_str(), 1);
    ::setenv("TEMP", temp_.c_str(), 1);
    ::setenv("DATA", dir_.c_str(), 1);
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
  }
  void TearDown() override {
    for (const char* v : {"EXEC", "TEMP", "DATA", "QMU_CUROB_PROGRAMPATH"}) ::unsetenv(v);
    zktest::close_headless_screen();
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  // The manager: records its arguments, then runs the given shell lines.
  void manager(const std::string& lines) {
    const std::string path = exec_ + "/PROFILE";
    std::ofstream(path) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << dir_ << "/args\"\n" << lines << "\n";
    ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
  }
  void writeProfiles(const std::vector<std::vector<uint8_t>>& records, size_t extra = 0) {
    std::ofstream out(dir_ + "/PROFIL", std::ios::binary);
    for (const auto& r : records) out.write(reinterpret_cast<const char*>(r.data()), std::streamsize(r.size()));
    const std::vector<uint8_t> partial = profileBytes("TEIL", 9, 0);
    out.write(reinterpret_cast<const char*>(partial.data()), std::streamsize(extra));
  }
  bool exists(const std::string& path) const { return ::access(path.c_str(), F_OK) == 0; }
  std::string dir_, exec_, temp_;
};

TEST_F(ProfileHandover, FindProfileComparesAtMostFifteenCharactersFromTheStart) {
  writeProfiles({profileBytes("BauAmt", 1, 100), profileBytes("BAU", 2, 200), profileBytes("ABCDEFGHIJKLMNO", 3, 300)},
                100);
  const struct {
    const char* name;
    int flag;  // 0: no match
    int first;
    const char* padded;
  } cases[] = {
      {"  bau  ", 1, 100, "BAU            "},  // the first record that begins with it
      {"BAUAMT", 1, 100, "BAUAMT         "},
      {"ABCDEFGHIJKLMNOPQRST", 3, 300, "ABCDEFGHIJKLMNO"},
      {"BAUX", 0, 0, nullptr},
      {"TEIL", 0, 0, nullptr},  // only in the incomplete last record
      {"   ", 0, 0, nullptr},
      {"", 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    const ProfileRecord* r = findProfile(c.name);
    if (!c.flag) {
      EXPECT_EQ(r, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->flag, c.flag) << c.name;
    EXPECT_EQ(r->values[0], c.first) << c.name;
    EXPECT_EQ(r->values[26], c.first + 26) << c.name;
    EXPECT_STREQ(r->name, c.padded) << c.name;
  }
  EXPECT_EQ(findProfile(nullptr), nullptr);
  ::unsetenv("DATA");
  EXPECT_EQ(findProfile("BAU"), nullptr);
}

TEST_F(ProfileHandover, RequestingAProfileWaitsForTheManagersAnswer) {
  // The answer's first word; the file is removed.
  manager("[ \"$1\" = TRANSFER ] && echo 'BAUAMT und mehr' > \"$TEMP/PROFIL\"");
  const char* answer = requestProfile(1);
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "BAUAMT");
  EXPECT_FALSE(exists(temp_ + "/PROFIL"));
  EXPECT_EQ(zktest::read_file(dir_ + "/args"), "TRANSFER|");  // one argument after the path
  EXPECT_EQ(profileWaitFlag().load(), 0);
  EXPECT_FALSE(exists(exec_ + "/x"));  // nothing of the directory's name ran

  // No answer.
  manager("true");
  EXPECT_EQ(requestProfile(1), nullptr);
  // A word of 63 bytes is an answer, one of 64 is none.
  const std::string word(63, 'P');
  manager("echo " + word + " > \"$TEMP/PROFIL\"");
  const char* longest = requestProfile(1);
  ASSERT_NE(longest, nullptr);
  EXPECT_EQ(std::string(longest), word);
  manager("echo " + word + "Q > \"$TEMP/PROFIL\"");
  EXPECT_EQ(requestProfile(1), nullptr);
  // An answer file that is a link is not read.
  std::ofstream(dir_ + "/elsewhere") << "FREMD\n";
  manager("ln -s \"" + dir_ + "/elsewhere\" \"$TEMP/PROFIL\"");
  EXPECT_EQ(requestProfile(1), nullptr);
  EXPECT_EQ(zktest::read_file(dir_ + "/elsewhere"), "FREMD\n");
  // Without EXEC the worker still ends the wait.
  ::unsetenv("EXEC");
  EXPECT_EQ(requestProfile(1), nullptr);
  EXPECT_EQ(profileWaitFlag().load(), 0);
}

TEST_F(ProfileHandover, StartingTheManagerDoesNotWait) {
  manager("touch \"$0.ran\"");
  EXPECT_EQ(requestProfile(0), nullptr);
  for (int i = 0; i < 200 && !exists(dir_ + "/args"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (int i = 0; i < 200 && !exists(exec_ + "/PROFILE.ran"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(zktest::read_file(dir_ + "/args"), "|");  // the path alone
  EXPECT_TRUE(exists(exec_ + "/PROFILE.ran"));
  ::unsetenv("EXEC");
  EXPECT_EQ(requestProfile(0), nullptr);
}

}  // namespace
}  // namespace kestravo
