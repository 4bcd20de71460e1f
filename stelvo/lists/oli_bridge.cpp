// The list writer's calls of services of other folders that need an adapter:
// the debug output of the core services and the number texts of table cells.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/window/numfmt.h"
#include "stelvo/core/output.h"
#include "stelvo/lists/oli_internal.h"

void oli_debug_printf(const char* text) { Debug_Printf("%s", text); }

std::string oli_number(double value, int flags, int width, int decimals) {
  char buffer[400];
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (const char* text = formatNumber(value, flags, width, 0, decimals, buffer)) return text;
  // Too wide for the field: the whole number, wider than the field, rather
  // than a shortened or empty one.
  if (const char* text = formatNumber(value, flags, 0, 0, decimals, buffer)) return text;
  std::snprintf(buffer, sizeof buffer, "%.*f", (flags & 16) ? 0 : decimals, value);
  return buffer;
}
