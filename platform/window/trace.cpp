// The trace of the calls that matter, for tests and batch runs.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/fonts/code_page.h"
#include "platform/fonts/font.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/paths.h"
#include "platform/window/internal.h"

namespace zw {
namespace {
std::deque<std::string> g_lines;
std::string g_file;
bool g_file_read = false;
constexpr size_t kKeep = 10000;

const std::string& trace_file() {
  if (!g_file_read) {
    g_file_read = true;
    if (const char* v = std::getenv("ZK_WINDOW_TRACE")) g_file = v;
  }
  return g_file;
}

rt::CodePage text_cp() { return runtime_code_page(); }
}  // namespace

std::string to_utf8_text(const std::string& bytes) { return rt::to_utf8(text_cp(), bytes); }
std::string from_utf8_text(const std::string& utf8) { return rt::from_utf8(text_cp(), utf8); }

void trace(const std::string& kind, const std::string& text) {
  std::string line = kind;
  if (!text.empty()) {
    line += ' ';
    // One line a call: line feeds become " | ".
    for (char c : to_utf8_text(text)) {
      if (c == '\n')
        line += " | ";
      else if (c != '\r')
        line += c;
    }
  }
  g_lines.push_back(line);
  if (g_lines.size() > kKeep) g_lines.pop_front();
  const std::string& file = trace_file();
  if (file.empty()) return;
  if (FILE* f = rt::fopen(file.c_str(), "a")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

namespace {
// The desktop's calls go into this trace too.
const bool g_desktop_recorder = [] {
  QMUSetCallRecorder([](const char* kind, const char* text) { trace(kind, text ? text : ""); });
  // Headless runs spend no wall time in the programs' pauses (animations).
  QMUSetSleepHook([](int ms) {
    if (!headless()) return false;
    trace("sleep", std::to_string(ms));
    return true;
  });
  return true;
}();
}  // namespace

void set_trace_file(const std::string& path) {
  g_file_read = true;
  g_file = path;
}

std::vector<std::string> trace_lines() { return {g_lines.begin(), g_lines.end()}; }
void clear_trace() { g_lines.clear(); }

}  // namespace zw
