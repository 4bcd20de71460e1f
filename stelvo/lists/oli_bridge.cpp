// The list writer's calls of services of other folders that need an adapter:
// the debug output of the core services and the number texts of table cells.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "stelvo/core/output.h"
#include "stelvo/lists/oli_internal.h"

void oli_debug_printf(const char* text) { Debug_Printf("%s", text); }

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
