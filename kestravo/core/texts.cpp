/*
 * Reads numbers, words and delimited names from text files byte by byte, and trims or pads texts
 * in memory. The readers share two steps: skip leading bytes up to the first relevant one, then
 * store up to a bound while consuming the input. Because that first byte is already taken from the
 * stream, a wrong opening byte is lost to the next read.
 */
#include "kestravo/core/texts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace kestravo {
namespace {

constexpr int quoteOpen = 0xAE;
constexpr int quoteClose = 0xAF;
constexpr int staticTextMax = 511;

// The end of the input is not white space, so the skipping loops stop there.
bool isWhite(int c) { return c != EOF && std::isspace(c); }
bool isBlankTabLf(int c) { return c == ' ' || c == '\t' || c == '\n'; }

// The first byte that `skip` does not accept (consumed).
template <class Skip>
int firstByteAfter(FILE* stream, Skip skip) {
  int c;
  do c = std::fgetc(stream);
  while (skip(c));
  return c;
}

// Reads the text after its opening byte up to `close` or the end of the
// input, stores at most `room` bytes and terminates them. When `limit` is
// positive at most that many bytes are consumed. Returns the count stored.
int readUntil(FILE* stream, char* buffer, int room, int close, int limit) {
  // The buffer needs room + 1 bytes for the terminator. The limit counts the closing byte too:
  // with room 99 and limit 100, a name of 99 characters still has its closing byte consumed.
  int stored = 0;
  for (int consumed = 0; limit <= 0 || consumed < limit; ++consumed) {
    const int c = std::fgetc(stream);
    if (c == EOF || c == close) break;
    if (stored < room) buffer[stored++] = char(c);
  }
  buffer[stored] = 0;
  return stored;
}

// One "%i" number at p; false when none starts there.
bool readInt(const char*& p, int& value) {
  char* end;
  errno = 0;
  const long v = std::strtol(p, &end, 0);
  if (end == p) return false;
  // Out-of-range numbers are clamped here, whereas scanInt refuses them: 99999999999 becomes
  // INT_MAX.
  value = int(std::clamp<long>(v, INT_MIN, INT_MAX));
  p = end;
  return true;
}

}  // namespace

int Read_Int_Line(FILE* stream, int* values, int n) {
  char line[intLineMax + 1];
  const bool got = stream && std::fgets(line, sizeof line, stream);
  if (n <= 0 || !values) return got ? 1 : 0;
  int i = 0;
  if (got) {
    // What follows a number directly is skipped up to the next white space: "12abc 0x10 7" gives
    // 12, 16 and 7. An item that does not start with a number ends the loop, so "12 x 7" gives 12
    // and then zeros.
    for (const char* p = line; i < n; ++i) {
      while (isWhite((unsigned char)*p)) ++p;
      if (!readInt(p, values[i])) break;
      while (*p && !isWhite((unsigned char)*p)) ++p;
    }
  }
  std::fill(values + i, values + n, 0);
  return got ? 1 : 0;
}

bool scanInt(FILE* stream, int* value, int base) {
  if (!stream || !value) return false;
  int c = firstByteAfter(stream, isWhite);
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::fgetc(stream);
  }
  int radix = base == 0 ? 10 : base;
  bool digits = false;
  // The leading 0 already counts as a digit, so "08" gives 0 and leaves the 8 unread. After 0x at
  // least one hexadecimal digit must follow: "-0x1F" becomes 1 * 16 + 15 = 31, then -31.
  if (base == 0 && c == '0') {
    digits = true;  // "0" alone, or the start of an octal or hexadecimal number
    c = std::fgetc(stream);
    if (c == 'x' || c == 'X') {
      radix = 16;
      digits = false;
      c = std::fgetc(stream);
    } else {
      radix = 8;
    }
  }
  long long v = 0;
  bool overflow = false;
  for (;; c = std::fgetc(stream)) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0 || d >= radix) break;
    digits = true;
    if (!overflow) v = v * radix + d;
    // The bound is one above INT_MAX because -2147483648 is valid. Once it is passed v stops
    // growing, so it cannot overflow, while the remaining digits are still consumed.
    if (v > 0x80000000LL) overflow = true;
  }
  if (c != EOF) std::ungetc(c, stream);
  if (negative) v = -v;
  if (!digits || overflow || v < INT_MIN || v > INT_MAX) return false;
  *value = int(v);
  return true;
}

bool readWord(FILE* stream, char* buffer, int size) {
  if (!stream || !buffer || size < 1) return false;
  buffer[0] = 0;
  int c = firstByteAfter(stream, isWhite);
  int n = 0;
  while (c != EOF && !std::isspace(c)) {
    // Checked before storing, which keeps the last byte of the buffer for the terminator.
    if (n == size - 1) return false;
    buffer[n++] = char(c);
    c = std::fgetc(stream);
  }
  buffer[n] = 0;
  return n > 0;
}

bool hasDirectoryPart(const char* name) {
  return name && (std::strpbrk(name, "/\\:") || std::strstr(name, ".."));
}

int Read_Quoted_String(FILE* stream, char* buffer) {
  if (!buffer) return 0;
  buffer[0] = 0;
  if (!stream || firstByteAfter(stream, isBlankTabLf) != quoteOpen) return 0;
  return readUntil(stream, buffer, quotedNameMax, quoteClose, quotedNameMax + 1);
}

int readQuotedName(FILE* stream, char* buffer, int size) {
  return readDelimitedString(stream, buffer, size, quoteOpen, quoteClose);
}

int readDelimitedString(FILE* stream, char* buffer, int size, int open, int close) {
  if (!stream || !buffer || size < 1) return -1;
  buffer[0] = 0;
  // fgetc gives 0 to 255, so the mask lets a delimiter passed as a negative char match; EOF never
  // does.
  if (firstByteAfter(stream, isWhite) != (open & 0xFF)) return 0;
  return readUntil(stream, buffer, size - 1, close & 0xFF, 0);
}

int writeDelimitedString(FILE* stream, const char* text, int open, int close) {
  if (!stream) return 1;
  return std::fputc(open, stream) == EOF || std::fputs(text ? text : "", stream) == EOF ||
                 std::fputc(close, stream) == EOF
             ? 1
             : 0;
}

int skipLine(FILE* stream) {
  if (!stream) return EOF;
  int c;
  do c = std::fgetc(stream);
  while (c != EOF && c != '\n');
  return c;
}

int Trim_Blanks(char* text, int flags) {
  if (!text) return 0;
  size_t end = std::strlen(text);
  if (flags & 2)
    while (end > 0 && isWhite((unsigned char)text[end - 1])) --end;
  text[end] = 0;
  size_t start = 0;
  if (flags & 1)
    while (start < end && isWhite((unsigned char)text[start])) ++start;
  // The ranges may overlap, hence memmove, and the + 1 takes the terminator along. With flags 3, "
  // ab " has end 4 and start 2, giving "ab" and length 2.
  std::memmove(text, text + start, end - start + 1);
  return int(end - start);
}

char* Trim_Copy(const char* text) {
  static char buffer[staticTextMax + 1];
  const size_t n = text ? strnlen(text, staticTextMax) : 0;
  std::memcpy(buffer, text ? text : "", n);
  size_t end = n;
  while (end > 0 && buffer[end - 1] == ' ') --end;
  buffer[end] = 0;
  // The result may point past the start of the buffer. Only blanks are cut here, not tabs or line
  // feeds.
  return buffer + std::strspn(buffer, " ");
}

char* Pad_Copy(const char* text, int length) {
  static char buffer[staticTextMax + 1];
  // A negative length gives an empty text. Length 5 turns "ab" into "ab" and three blanks; length
  // 4 cuts "abcdef" to "abcd".
  const size_t want = size_t(std::clamp(length, 0, staticTextMax));
  const size_t n = text ? strnlen(text, want) : 0;
  std::memcpy(buffer, text ? text : "", n);
  std::memset(buffer + n, ' ', want - n);
  buffer[want] = 0;
  return buffer;
}

}  // namespace kestravo
