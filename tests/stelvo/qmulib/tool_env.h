// A desktop for tests that start the tool stand-ins: a private TEMP and
// window registry, and an EXEC directory whose name holds blanks, quotes and
// a command substitution, with links to the stand-ins of the build.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/runtime/crt.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"

namespace fs = std::filesystem;

class Tool_Env {
 public:
  // A name that a shell would split, unquote and run a command from.
  static constexpr const char* HOSTILE = "a b 'q' \"d\" $(touch PWNED) `touch PWNED`";

  Tool_Env() {
    // The run's hand-over directory is made once per process; make it under
    // the TEMP of the process, not under one of these desktops.
    (void)rt::run_temp_dir();
    char tmpl[] = "/tmp/core3-tools-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    fs::create_directories(root_ / "temp");
    exec_ = root_ / (std::string("exec ") + HOSTILE);
    fs::create_directories(exec_);
    const fs::path bin = fs::path(ZK_BINARY_DIR) / "bin";
    for (const char* tool : {"Brimosta", "Kelvatro", "Lumigraf", "OPALUMEN", "7za", "tramizel"}) {
      if (fs::exists(bin / tool)) fs::create_symlink(bin / tool, exec_ / tool);
    }
    Set("TEMP", (root_ / "temp").string());
    Set("QMU_WINDOW_DIR", (root_ / "windows").string());
    Set("EXEC", exec_.string());
    for (const char* v : {"BRIMOSTA_COMPONENT", "BRIMOSTA_ARCHIVE", "BRIMOSTA_NAME", "KELVATRO_CUTS",
                          "KELVATRO_SETS", "KELVATRO_CANCEL"})
      Set(v, std::nullopt);
    Set("BRIMOSTA_HOLD_MS", "150");
    Set("KELVATRO_HOLD_MS", "150");
    Set("LUMIGRAF_HOLD_MS", "150");
  }
  ~Tool_Env() {
    for (auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  void Set(const std::string& name, std::optional<std::string> value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
  bool Tools_Built() const { return fs::exists(exec_ / "Kelvatro") && fs::exists(exec_ / "Brimosta"); }
  // True when no command substitution of the hostile names ran anywhere.
  bool Nothing_Injected() const {
    return !fs::exists("PWNED") && !fs::exists(root_ / "PWNED") && !fs::exists(exec_ / "PWNED") &&
           !fs::exists(root_ / "temp" / "PWNED");
  }
  const fs::path& root() const { return root_; }
  const fs::path& exec() const { return exec_; }

  static void Open_Screen() {
    ::setenv("QMU_SCREEN", "860x635", 1);
    zw::set_front_end("headless");
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }

 private:
  fs::path root_, exec_;
  std::map<std::string, std::optional<std::string>> saved_;
};

#define REQUIRE_TOOLS(env) \
  ASSERT_TRUE((env).Tools_Built()) << "build the stand-ins under tools/ (targets Brimosta, Kelvatro, ...) first"
