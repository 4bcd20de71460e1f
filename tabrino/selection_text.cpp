/*
 * Reads numbers, counts and bracketed texts from a stream one character at a time and checks file
 * names. A number ends at the first character that is no digit of its base, and that character
 * goes back to the stream for the next read. A failed read does not rewind the stream to the start
 * of the field.
 */
#include "tabrino/selection_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

namespace tabrino {
namespace {

constexpr int textOpen = 0xAE;
constexpr int textClose = 0xAF;
// Digits beyond this many make any number too large.
constexpr int digitMax = 40;

bool isWhite(int c) { return c != EOF && std::isspace(c); }

int digitValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

bool scanNumber(FILE* stream, int32_t& value, NumberSyntax syntax) {
  int c;
  do c = std::fgetc(stream);
  while (isWhite(c));
  const bool negative = c == '-';
  if (c == '-' || c == '+') c = std::fgetc(stream);
  int base = 10;
  bool digits = false;
  if (syntax == NumberSyntax::anyBase && c == '0') {
    c = std::fgetc(stream);
    if (c == 'x' || c == 'X') {
      base = 16;
      c = std::fgetc(stream);
    } else {
      base = 8;
      // A lone 0, or one before a non-octal character, is thus already a valid number, while 0x
      // without a digit after it fails.
      digits = true;  // the 0 itself
    }
  }
  uint64_t magnitude = 0;
  int count = 0;
  for (; digitValue(c) < base; c = std::fgetc(stream)) {
    if (++count > digitMax) return false;
    // Capping at 2^40 keeps the next multiplication within 64 bits and still leaves the value
    // above both limits tested below.
    magnitude = std::min<uint64_t>(magnitude * base + digitValue(c), uint64_t(1) << 40);
    digits = true;
  }
  if (c != EOF) std::ungetc(c, stream);
  if (!digits) return false;
  if (base == 10) {
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int32_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int32_t>::max());
    if (magnitude > limit) return false;
  } else if (magnitude > std::numeric_limits<uint32_t>::max()) {
    return false;
  }
  // Unsigned negation also covers -2147483648, and a pattern such as 0xFFFFFFFF becomes -1.
  const uint32_t bits = negative ? uint32_t(0) - uint32_t(magnitude) : uint32_t(magnitude);
  value = int32_t(bits);
  return true;
}

bool boundCount(int32_t& count, int32_t bound) {
  if (count <= 0) count = 0;
  return count <= bound;
}

bool scanCount(FILE* stream, int32_t& count, int32_t bound) {
  return scanNumber(stream, count, NumberSyntax::decimal) && boundCount(count, bound);
}

bool readGuillemetText(FILE* stream, char* buffer, int width) {
  buffer[0] = 0;
  int c;
  do c = std::fgetc(stream);
  while (isWhite(c));
  if (c != textOpen) return false;
  char kept[guillemetTextMax];
  int n = 0;
  while ((c = std::fgetc(stream)) != textClose) {
    if (c == EOF) return false;
    // Characters past the limit are still read, so the stream ends up behind 0xAF.
    if (n < guillemetTextMax) kept[n++] = char(c);
  }
  while (n > 0 && isWhite((unsigned char)kept[n - 1])) --n;
  n = std::min(n, width - 1);
  std::memcpy(buffer, kept, size_t(n));
  buffer[n] = 0;
  return true;
}

bool isPlainFileName(const char* name) {
  return !std::strpbrk(name, "/\\:") && !std::strstr(name, "..");
}

}  // namespace tabrino
