// The print-program stand-in: started with a base path it prints the lists
// of that project that exist and ends with 0; without one it fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/desktop/qmu.h"

namespace fs = std::filesystem;

TEST(Vaskorin, PrintsTheListsOfTheBasePath) {
  char tmpl[] = "/tmp/vaskorin-XXXXXX";
  fs::path root = ::mkdtemp(tmpl);
  const std::string program = std::string(ZK_BINARY_DIR) + "/bin/Vaskorin";
  const std::string base = (root / "WAND1").string(), log = (root / "log.txt").string();
  std::ofstream(base + "_sys.oli") << "x";
  std::ofstream(base + "_ISH.OLI") << "x";
  ::setenv("VASKORIN_LOG", log.c_str(), 1);
  const char* argv[] = {program.c_str(), base.c_str(), nullptr};
  EXPECT_EQ(QMUSpawnv(0, program.c_str(), argv), 0);
  const char* none[] = {program.c_str(), nullptr};
  EXPECT_EQ(QMUSpawnv(0, program.c_str(), none), 2);
  const std::string bad_log = (root / "no" / "log.txt").string();
  ::setenv("VASKORIN_LOG", bad_log.c_str(), 1);
  EXPECT_EQ(QMUSpawnv(0, program.c_str(), argv), 2);
  ::unsetenv("VASKORIN_LOG");
  std::ifstream in(log, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), base + "\n" + base + "_sys.oli\n" + base + "_ISH.OLI\n");
  fs::remove_all(root);
}
