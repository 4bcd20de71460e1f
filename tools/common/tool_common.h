// What the stand-ins of outside programs share: printing their code-page
// texts for a person, reading their settings from the environment, --help,
// and little-endian numbers of binary heads.
#pragma once

#include <cstdint>
#include <cstdio>

namespace tool {

// Formats like printf and prints the (code page 850) text as UTF-8.
void Say(FILE* to, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A setting from the environment; null when unset or empty.
const char* Env(const char* name);
// The setting as a number, or the fallback.
int Env_Int(const char* name, int fallback);
// True when the first argument asks for the help text (--help, -h).
bool Wants_Help(int argc, char** argv);
// The user's time with the program: waits the milliseconds of the setting
// (or the fallback); nothing for 0 or less.
void Hold(const char* setting, int fallback_ms);
int32_t Le32(const unsigned char* p);

}  // namespace tool
