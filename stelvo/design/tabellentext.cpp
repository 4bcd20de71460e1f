// Text helpers of the member tables (see tabellentext.h).
#include "stelvo/design/tabellentext.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "stelvo/core/alloc.h"

char* Center_Text(const char* text, int width) {
  if (!text) text = "";
  width = std::max(width, 0);
  char* out = static_cast<char*>(QMUMalloc(QMU_TAG, width + 1));
  if (!out) return nullptr;
  // Limiting n to width keeps the left margin from going negative. Five characters in a width of 8
  // leave 3 blanks: 1 on the left, 2 on the right.
  const int n = static_cast<int>(std::min<std::size_t>(std::strlen(text), static_cast<std::size_t>(width)));
  const int links = (width - n) / 2;
  std::memset(out, ' ', static_cast<std::size_t>(width));
  std::memcpy(out + links, text, static_cast<std::size_t>(n));
  out[width] = '\0';
  return out;
}

char* Strip_Blanks(const char* text) {
  if (!text) return nullptr;
  const std::size_t n = std::strlen(text);
  // The length plus terminator must fit the int that QMUMalloc is given.
  if (n >= static_cast<std::size_t>(INT_MAX)) return nullptr;
  char* out = static_cast<char*>(QMUMalloc(QMU_TAG, static_cast<int>(n) + 1));
  if (!out) return nullptr;
  char* z = out;
  // Only the blank itself is dropped; tabs stay. The buffer has room for a text without blanks.
  for (const char* c = text; *c; ++c)
    if (*c != ' ') *z++ = *c;
  *z = '\0';
  return out;
}
