// The picture-information stand-in reads the bitmap head.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/desktop/qmu.h"

namespace fs = std::filesystem;

// Runs the built program on a bitmap and compares the file it writes byte for byte, then expects
// exit code 1 for a .res input. The last expected line is the size in centimetres, pixels / 96 *
// 2.54: 75 gives 1.9844, 70 gives 1.8521. The second run gets the same output path, so the text is
// read before it. A failed ASSERT_EQ returns early and leaves the temporary directory behind.
TEST(Tramizel, WritesNameSizeAndResolution) {
  char tmpl[] = "/tmp/core3-tramizel-XXXXXX";
  fs::path root = ::mkdtemp(tmpl);
  const std::string program = std::string(ZK_BINARY_DIR) + "/bin/tramizel";
  const std::string picture = std::string(ZK_SOURCE_DIR) + "/data/program/UComment.bmp";
  const std::string out = (root / "info.tmp").string();
  const char* argv[] = {program.c_str(), picture.c_str(), out.c_str(), nullptr};
  ASSERT_EQ(QMUSpawnv(0, program.c_str(), argv), 0);
  std::ifstream in(out, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "OLI_GRAPHIC_Picture_Info\n\xAEUComment.bmp\xAF\n75 70\n96\n1.9844 1.8521\n");
  const std::string other = std::string(ZK_FIXTURES) + "/core3/single.res";
  const char* bad[] = {program.c_str(), other.c_str(), out.c_str(), nullptr};
  EXPECT_EQ(QMUSpawnv(0, program.c_str(), bad), 1);
  fs::remove_all(root);
}
