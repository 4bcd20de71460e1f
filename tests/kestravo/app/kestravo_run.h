// The program KESTRAVO started through the launcher qmu on a copy of the
// example wall's results, headless with a script: its exit code, its
// output and the window library's trace.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "example_wall.h"

namespace apptest {

inline const std::string bin = std::string(ZK_BINARY_DIR) + "/bin";

inline std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Outcome {
  int code = -1;
  std::string output;  // standard output and error
  std::string trace;
};

class KestravoProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    ASSERT_TRUE(ExampleFiles::get().ok());
    fs::create_directories(folder());
    for (const auto& entry : fs::directory_iterator(fs::path(ExampleFiles::get().base()).parent_path()))
      fs::copy_file(entry.path(), folder() + "/" + entry.path().filename().string());
  }
  // The project's folder.
  virtual std::string folder() const { return dir.path(); }
  std::string base() const { return folder() + "/WAND1"; }

  // qmu with the options, on the object, headless with the script (or
  // without any script), started through the launcher command when given
  // (e.g. "timeout 60").
  Outcome run(const std::string& script, const std::string& options = "", bool scripted = true,
              const std::string& launcher = "") {
    const std::string scriptPath = dir.path() + "/run.script", out = dir.path() + "/out.txt",
                      trace = dir.path() + "/trace.txt";
    std::remove(trace.c_str());
    std::string env = "ZK_WINDOW=headless ZK_WINDOW_TRACE=" + trace + " ZK_WINDOW_IDLE=5 QMU_SCREEN=860x635 ";
    if (scripted) {
      std::ofstream(scriptPath) << script;
      env += "ZK_WINDOW_SCRIPT=" + scriptPath + " ";
    }
    const std::string command = "cd " + dir.path() + " && env -u ZK_WINDOW_SCRIPT -u QMU_CUROB_PROGRAMPATH -u QMU_CUROB_APPLICATION_NUMBER " +
                                "-u QMU_CUROB_BASICNAME -u QMU_CUROB_PROGRAMNAME " + env + launcher + " " +
                                bin + "/qmu --root " ZK_SOURCE_DIR "/data --temp " + dir.path() + " --dram " + dir.path() + " " + options +
                                " KESTRAVO " + base() + " >" + out + " 2>&1";
    const int status = std::system(command.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.output = contentOf(out);
    r.trace = contentOf(trace);
    return r;
  }

  feview_test::TempDir dir;
};

}  // namespace apptest
