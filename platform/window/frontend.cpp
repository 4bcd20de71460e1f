// Choice of the front end: an X11 window or none (headless).
#include <cstdlib>
#include <cstring>

#include "platform/window/internal.h"
#include "platform/window/png.h"

namespace zw {
namespace {
std::unique_ptr<FrontEnd> g_fe;
std::string g_forced;
bool g_headless = true;
std::string g_script_loaded;

// Loads the script named by the environment (once for each name).
void load_env_script() {
  const char* path = std::getenv("ZK_WINDOW_SCRIPT");
  if (!path || !*path || g_script_loaded == path) return;
  g_script_loaded = path;
  std::string error;
  if (!load_script_file(path, &error)) script_failure(kExitScriptFailed, error);
  trace("script", path);
}
}  // namespace

FrontEnd* front_end() { return g_fe.get(); }
bool headless() { return g_headless; }
void set_front_end(const std::string& name) { g_forced = name; }

bool open_front_end(int width, int height) {
  load_env_script();
  std::string want = g_forced;
  if (want.empty()) {
    const char* v = std::getenv("ZK_WINDOW");
    if (v) want = v;
  }
  if (want.empty()) {
    const char* display = std::getenv("DISPLAY");
    bool scripted = std::getenv("ZK_WINDOW_SCRIPT") && *std::getenv("ZK_WINDOW_SCRIPT");
    want = display && *display && !scripted ? "x11" : "headless";
  }
  if (g_fe) {
    g_fe->close();
    g_fe.reset();
  }
  if (want == "x11") {
    g_fe = make_x11_front_end();
    if (!g_fe || !g_fe->open(width, height)) {
      g_fe.reset();
      g_headless = true;
      return false;
    }
    g_headless = false;
    apply_size_limits();
    return true;
  }
  g_headless = true;
  return true;
}

void close_front_end() {
  if (g_fe) {
    g_fe->close();
    g_fe.reset();
  }
  g_headless = true;
}

bool save_screenshot(const std::string& path) {
  ensure_screen();
  const Screen& s = screen();
  return write_png(path, s.width, s.height, s.px);
}

}  // namespace zw
