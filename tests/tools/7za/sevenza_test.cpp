// The archiver stand-in: members are extracted by their file name only, so
// that no member reaches outside the target directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/desktop/qmu.h"

namespace fs = std::filesystem;

namespace {

// Copies the whole file as bytes. A file that can't be opened gives an empty string, so comparing
// with a non-empty text also fails when the member was not extracted.
std::string Read_All(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds a null-terminated argv with the program path first. The pointers refer to the strings in
// args, which live until the calling expression ends, so argv must not be kept beyond the call.
int Run_7za(std::initializer_list<std::string> args) {
  static const std::string program = std::string(ZK_BINARY_DIR) + "/bin/7za";
  std::vector<const char*> argv = {program.c_str()};
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  return QMUSpawnv(0, program.c_str(), argv.data());
}

}  // namespace

TEST(SevenZa, MembersAreExtractedByTheirNameOnly) {
  // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
  // literal.
  char tmpl[] = "/tmp/core3-7za-XXXXXX";
  fs::path root = ::mkdtemp(tmpl);
  // Two levels below root: a member that climbs one directory up would land in root/ziel, still
  // inside the temporary tree, where the test looks for it.
  fs::path target = root / "ziel" / "innen";
  fs::create_directories(target);
  const std::string archive = std::string(ZK_FIXTURES) + "/core3/boese.tar";
  // The pattern is in lower case while the expected files end in .EX2, so matching has to ignore
  // case.
  EXPECT_EQ(Run_7za({"e", archive, "*.ex2", "-o" + target.string(), "-y"}), 0);
  EXPECT_EQ(Read_All(target / "ausbruch.EX2"), "ausbruch\n");
  EXPECT_EQ(Read_All(target / "absolut.EX2"), "absolut\n");
  EXPECT_EQ(Read_All(target / "AAAA.EX2"), "richtig\n");
  EXPECT_FALSE(fs::exists(root / "ziel" / "ausbruch.EX2"));
  EXPECT_FALSE(fs::exists(target / "link.EX2"));  // links are not extracted
  // The exit codes tell the failures apart: 1 when no member matches, 2 when the archive does not
  // exist, 7 for the x command line.
  EXPECT_EQ(Run_7za({"e", archive, "NICHTS.*", "-o" + target.string()}), 1);
  EXPECT_EQ(Run_7za({"e", (root / "fehlt.tar").string(), "*", "-o" + target.string()}), 2);
  EXPECT_EQ(Run_7za({"x", archive}), 7);
  EXPECT_EQ(Run_7za({"e", std::string(ZK_FIXTURES) + "/core3/single.res", "*", "-o" + target.string()}), 2);
  fs::remove_all(root);
}
