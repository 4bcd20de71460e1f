// The list writer's calls of services of other folders that need an adapter:
// the debug output of the core services and the number texts of table cells.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/numfmt/numfmt.h"
#include "stelvo/core/output.h"
#include "stelvo/lists/oli_internal.h"

void oli_debug_printf(const char* text) { Debug_Printf("%s", text); }

std::string oli_number(double value, int flags, int width, int decimals) {
  char buffer[400];  // a double with at most 15 decimals fits
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  // Formatted without a field and padded here: a number wider than its field
  // is written whole rather than shortened (also one too long for
  // formatNumber's bound), and no field width reaches the fixed buffer.
  std::string s;
  const char* text = formatNumber(value, flags & ~0x20, 0, 0, decimals, buffer);
  if (text && std::strcmp(text, FORMAT_NUMBER_OVERFLOW) != 0) {
    s = text;
  } else {
    std::snprintf(buffer, sizeof buffer, "%.*f", (flags & 16) ? 0 : decimals, value);
    s = buffer;
  }
  if (width > static_cast<int>(s.size())) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
  return s;
}
