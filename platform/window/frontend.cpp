// Choice of the front end: an X11 window or none (headless).
#include <cstdlib>
#include <cstring>

#include "platform/window/internal.h"
#include "platform/window/png.h"

namespace zw {
namespace {
// The front end in use, the one forced by a test, whether the run is
// headless, and the script loaded from the environment.
struct Front_State {
  std::unique_ptr<FrontEnd> fe;
  std::string forced;
  bool headless = true;
  std::string script_loaded;
};
Front_State F;

// Loads the script named by the environment (once for each name).
void load_env_script() {
  const char* path = std::getenv("ZK_WINDOW_SCRIPT");
  if (!path || !*path || F.script_loaded == path) return;
  F.script_loaded = path;
  std::string error;
  if (!load_script_file(path, &error)) script_failure(kExitScriptFailed, error);
  trace("script", path);
}
}  // namespace

FrontEnd* front_end() { return F.fe.get(); }
bool headless() { return F.headless; }
void set_front_end(const std::string& name) { F.forced = name; }

bool open_front_end(int width, int height) {
  load_env_script();
  std::string want = F.forced;
  if (want.empty()) {
    const char* v = std::getenv("ZK_WINDOW");
    if (v) want = v;
  }
  if (want.empty()) {
    const char* display = std::getenv("DISPLAY");
    bool scripted = std::getenv("ZK_WINDOW_SCRIPT") && *std::getenv("ZK_WINDOW_SCRIPT");
    want = display && *display && !scripted ? "x11" : "headless";
  }
  if (F.fe) {
    F.fe->close();
    F.fe.reset();
  }
  if (want == "x11") {
    F.fe = make_x11_front_end();
    if (!F.fe || !F.fe->open(width, height)) {
      F.fe.reset();
      F.headless = true;
      return false;
    }
    F.headless = false;
    apply_size_limits();
    return true;
  }
  F.headless = true;
  return true;
}

void close_front_end() {
  if (F.fe) {
    F.fe->close();
    F.fe.reset();
  }
  F.headless = true;
}

bool save_screenshot(const std::string& path) {
  ensure_screen();
  const Screen& s = screen();
  return write_png(path, s.width, s.height, s.px);
}

}  // namespace zw
