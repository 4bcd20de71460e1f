// The list writer's calls of services that are still to come from other
// folders, kept in one place: the debug output of the core services and the
// number formatting of the window library.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "stelvo/lists/oli_internal.h"

void oli_debug_printf(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::vprintf(format, ap);
  va_end(ap);
  std::fflush(stdout);
}

std::string oli_number(double value, int flags, int width, int decimals) {
  if (flags & 16) decimals = 0;
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string s = buffer;
  // No sign for a value that shows as zero.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  if (width > static_cast<int>(s.size())) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
  return s;
}
