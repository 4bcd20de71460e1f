// A program started through QMUSpawnv by a scripted program runs the script
// named for it (ZK_WINDOW_SCRIPT_<NAME>), never its parent's, and without one
// stops at its first wait with exit code 97. The started program is this
// test executable under the name CHILDPROG, running only the test
// ChildAsksItsQuestion, which shows a question and ends with 5 for yes and
// 6 for no.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/window/zelkwin.h"

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(StartedProgram, ChildAsksItsQuestion) {
  if (!std::getenv("ZK_TEST_STARTED_CHILD")) return;  // only as the started program
  zw::set_front_end("");
  zw::set_failure_handler(nullptr);
  if (Init_Grafik_Mode() != 0) std::_Exit(90);
  Init_Message();
  Fill_Message("Weiter?");
  std::exit(Answer_is_Yes(0) ? 5 : 6);
}

TEST(StartedProgram, RunsTheScriptNamedForItAndNoneOtherwise) {
  const std::string dir = rt::run_temp_dir() + "/started_program";
  ::mkdir(dir.c_str(), 0700);
  const std::string program = dir + "/CHILDPROG";
  char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(n, 0);
  self[n] = 0;
  std::remove(program.c_str());
  ASSERT_EQ(::symlink(self, program.c_str()), 0);
  std::ofstream(dir + "/parent.script") << "answer no \"Weiter?\"\n";
  std::ofstream(dir + "/child.script") << "answer yes \"Weiter?\"\n";
  const std::string trace = dir + "/trace.txt";
  std::remove(trace.c_str());

  // The parent is scripted itself; the child is started by its DOS name.
  ::setenv("ZK_WINDOW", "headless", 1);
  ::setenv("ZK_WINDOW_SCRIPT", (dir + "/parent.script").c_str(), 1);
  ::setenv("ZK_WINDOW_TRACE", trace.c_str(), 1);
  ::setenv("ZK_TEST_STARTED_CHILD", "1", 1);
  const std::string dosName = dir + "\\childprog.exe";
  const char* argv[] = {dosName.c_str(), "--gtest_filter=StartedProgram.ChildAsksItsQuestion", nullptr};

  ::setenv("ZK_WINDOW_SCRIPT_CHILDPROG", (dir + "/child.script").c_str(), 1);
  EXPECT_EQ(QMUSpawnv(0, dosName.c_str(), argv), 5) << "the child answered from its own script";
  EXPECT_NE(readAll(trace).find("answer yes"), std::string::npos) << "the trace file passed on";

  ::unsetenv("ZK_WINDOW_SCRIPT_CHILDPROG");
  EXPECT_EQ(QMUSpawnv(0, dosName.c_str(), argv), zw::kExitUnscriptedWait) << "no script: the first wait ends it";
  EXPECT_NE(readAll(trace).find("no script is given"), std::string::npos);

  for (const char* v : {"ZK_WINDOW", "ZK_WINDOW_SCRIPT", "ZK_WINDOW_TRACE", "ZK_TEST_STARTED_CHILD"}) ::unsetenv(v);
  rt::remove_tree(dir);
}

}  // namespace
