/*
 * Helpers shared by the command-line tools: Say converts formatted text for output, and Env_Int
 * and Hold read their settings through Env, so an empty variable gives their fallback too.
 */
#include "tools/common/tool_common.h"

#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/runtime/codepage.h"

namespace tool {

void Say(FILE* to, const char* format, ...) {
  char text[4096];
  va_list args;
  va_start(args, format);
  // Text beyond 4095 bytes is cut off here, not written past the buffer.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::fputs(rt::to_utf8(rt::CodePage::Cp850, text).c_str(), to);
}

const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

int Env_Int(const char* name, int fallback) {
  const char* v = Env(name);
  return v ? std::atoi(v) : fallback;
}

bool Wants_Help(int argc, char** argv) {
  return argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

void Hold(const char* setting, int fallback_ms) {
  int ms = Env_Int(setting, fallback_ms);
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int32_t Le32(const unsigned char* p) {
  // The top byte is shifted unsigned to keep it out of the sign bit of int; four 0xFF bytes give
  // -1.
  return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace tool
