/*
 * Reads and writes quoted texts and number lists on standard streams. Free-standing numbers go
 * through the stream's own extraction, while the line readers first take a whole line into a local
 * buffer and convert it there, so a bad number cannot disturb the next line. The float and int
 * versions of the line readers and of the writers share one template each.
 */
#include "kestravo/geometry/text_records.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace geometry {

namespace {

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The next byte after white space; EOF when the stream gives none.
int nextNonBlank(std::istream& in) {
  in >> std::ws;
  return in.good() ? in.get() : EOF;
}

float roundedToZero(double d) { return std::fabs(d) < 1e-20 ? 0.0f : float(d); }

// Reads one line and converts its numbers with convert(text, end, value),
// which gives false when the text at `text` is no number.
template <class T, class Convert>
bool readNumberLine(std::istream& in, T* values, int32_t count, Convert convert) {
  // Room for 199 characters and the terminating zero; getline sets failbit on a longer line. A
  // last line without a newline sets eofbit and so fails the good() test as well.
  char line[numberLineMax + 1];
  in.getline(line, sizeof line);
  if (!in.good()) {
    for (int32_t i = 0; i < count; ++i) values[i] = 0;
    return false;
  }
  const char* p = line;
  int32_t i = 0;
  for (; i < count; ++i) {
    while (isBlank(static_cast<unsigned char>(*p))) ++p;
    char* end = nullptr;
    if (!convert(p, &end, values[i])) break;
    // The rest of a word after its number is dropped: "12abc 7" gives 12 and 7, while "1 x 3"
    // stops at x and gives 1, 0, 0.
    p = end;
    while (*p && !isBlank(static_cast<unsigned char>(*p))) ++p;
  }
  for (; i < count; ++i) values[i] = 0;
  return true;
}

template <class T>
bool writeNumbers(std::ostream& out, const T* values, int32_t count, int32_t perLine) {
  for (int32_t i = 0; i < count; ++i) {
    out << values[i];
    const bool lineFull = perLine >= 1 && (i + 1) % perLine == 0;
    out << (lineFull || i + 1 == count ? '\n' : ' ');
  }
  return out.good();
}

}  // namespace

bool readQuotedText(std::istream& in, char* buffer, int32_t size) {
  if (!buffer || size <= 0) return false;
  if (nextNonBlank(in) != openQuote) {
    buffer[0] = '\0';
    return false;
  }
  int32_t stored = 0;
  // Only spaces and tabs are skipped here, so that a line end reaches the loop and is refused
  // there.
  int c = in.get();
  while (c == ' ' || c == '\t') c = in.get();
  for (; in.good(); c = in.get()) {
    if (c == '\n' || c == '\r' || c == openQuote) break;
    if (c == closeQuote) {
      while (stored > 0 && isBlank(static_cast<unsigned char>(buffer[stored - 1]))) --stored;
      buffer[stored] = '\0';
      return true;
    }
    if (c == EOF) break;
    // Bytes beyond the room are still read, so the stream ends up behind the closing byte. The
    // trimming works on what was stored: with size 4, "ab cd" becomes "ab".
    if (stored < size - 1) buffer[stored++] = char(c);
  }
  buffer[0] = '\0';
  return false;
}

bool writeQuotedText(std::ostream& out, const char* text) {
  out << char(openQuote);
  if (text) out << text;
  out << char(closeQuote);
  return out.good();
}

bool readFloats(std::istream& in, float* values, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    double d = 0;
    in >> d;
    // A number that ends exactly at the end of the stream sets eofbit, so it is not stored and the
    // result is false.
    if (!in.good()) return false;
    values[i] = roundedToZero(d);
  }
  return true;
}

bool readInts(std::istream& in, int32_t* values, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    int32_t v = 0;
    in >> v;
    if (!in.good()) return false;
    values[i] = v;
  }
  return true;
}

bool readFloatLine(std::istream& in, float* values, int32_t count) {
  return readNumberLine(in, values, count, [](const char* text, char** end, float& value) {
    const double d = std::strtod(text, end);
    if (*end == text) return false;
    value = roundedToZero(d);
    return true;
  });
}

bool readIntLine(std::istream& in, int32_t* values, int32_t count) {
  return readNumberLine(in, values, count, [](const char* text, char** end, int32_t& value) {
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long long v = std::strtoll(text, end, 0);
    if (*end == text || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    value = int32_t(v);
    return true;
  });
}

bool writeFloats(std::ostream& out, const float* values, int32_t count, int32_t perLine) {
  return writeNumbers(out, values, count, perLine);
}

bool writeInts(std::ostream& out, const int32_t* values, int32_t count, int32_t perLine) {
  return writeNumbers(out, values, count, perLine);
}

bool fillEverySecond(int32_t* values, int32_t count, int32_t value) {
  if (!values) return count <= 0;
  for (int32_t i = 0; i < count; i += 2) values[i] = value;
  return true;
}

}  // namespace geometry
