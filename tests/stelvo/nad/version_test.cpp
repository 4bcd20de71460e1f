// Version text of a program directory below EXEC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "stelvo/nad/version.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramVersion, FirstLinePatchMarksAndMissingFiles) {
  // The process number keeps test runs at the same time out of each other's directory.
  fs::path exec = fs::temp_directory_path() / ("nad_exec_" + std::to_string(::getpid()));
  fs::create_directories(exec / "7Q-STELV");
  fs::create_directories(exec / "ONE");
  fs::create_directories(exec / "TWO");
  { std::ofstream(exec / "7Q-STELV" / "VERSION") << "Version 2.10\nx <11\n"; }
  { std::ofstream(exec / "ONE" / "VERSION") << "Version 1.0"; }  // no line end: nothing cut
  { std::ofstream(exec / "TWO" / "VERSION") << "V 3.00\r\n<01 <02\n<9"; }  // last '<' with one character
  const char* old = std::getenv("EXEC");
  // Copied because the pointer from getenv may no longer be valid once setenv changes the
  // variable.
  std::string saved = old ? old : "";
  ::setenv("EXEC", exec.c_str(), 1);
  const char* v = Read_Program_Version("7Q-STELV");
  ASSERT_NE(v, nullptr);
  // The two characters after '<' replace the last two of the first line: 2.10 with <11 gives 2.11.
  EXPECT_STREQ(v, "Version 2.11");
  EXPECT_STREQ(Read_Program_Version("ONE"), "Version 1.0");
  // The last complete mark counts: <02 beats <01, and <9 is too short. The carriage return is
  // dropped too.
  EXPECT_STREQ(Read_Program_Version("TWO"), "V 3.02");
  EXPECT_EQ(Read_Program_Version("NONE"), nullptr);
  ::unsetenv("EXEC");
  // The directory still exists, but without EXEC it cannot be located.
  EXPECT_EQ(Read_Program_Version("7Q-STELV"), nullptr);
  if (old) ::setenv("EXEC", saved.c_str(), 1);
  fs::remove_all(exec);
}

}  // namespace
