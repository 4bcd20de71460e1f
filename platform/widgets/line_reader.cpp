/*
 * Reads text a bounded line at a time, cuts a line into tokens at blanks and converts single
 * tokens to numbers. The converters accept a token only when it is used up to its end, and leave
 * the caller's value untouched on failure.
 */
#include "platform/widgets/line_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace grft {

LineStatus read_line(FILE* f, std::string& line, bool& terminated) {
  line.clear();
  terminated = false;
  int ch;
  bool any = false;
  while ((ch = std::fgetc(f)) != EOF) {
    any = true;
    if (ch == '\n') {
      terminated = true;
      return LineStatus::Ok;
    }
    // Checked before appending, so a line of exactly kMaxLine bytes still passes. On TooLong the
    // byte just read is lost and the rest of the line stays in the stream.
    if (line.size() >= kMaxLine) return LineStatus::TooLong;
    line += static_cast<char>(ch);
  }
  return any ? LineStatus::Ok : LineStatus::Eof;
}

std::vector<std::string> split_numbers(const std::string& line) {
  std::vector<std::string> out;
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t b = i;
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > b) out.push_back(line.substr(b, i - b));
  }
  return out;
}

bool parse_int(const std::string& t, long long& v) {
  if (t.empty()) return false;
  char* end = nullptr;
  errno = 0;
  bool neg = t[0] == '-';
  size_t start = (neg || t[0] == '+') ? 1 : 0;
  bool hexa = t.size() > start + 2 && t[start] == '0' && (t[start + 1] == 'x' || t[start + 1] == 'X');
  long long r;
  if (hexa) {
    unsigned long long u = std::strtoull(t.c_str() + start + 2, &end, 16);
    if (end == t.c_str() + start + 2) return false;
    r = static_cast<long long>(u);
    if (neg) r = -r;
  } else {
    r = std::strtoll(t.c_str(), &end, 10);
  }
  if (errno || !end || *end || end == t.c_str()) return false;
  v = r;
  return true;
}

bool parse_real(const std::string& t, double& v) {
  if (t.empty()) return false;
  char* end = nullptr;
  double r = std::strtod(t.c_str(), &end);
  // Overflow comes back from strtod as infinity, so isfinite rejects it along with "inf" and "nan"
  // without looking at errno.
  if (!end || *end || end == t.c_str() || !std::isfinite(r)) return false;
  v = r;
  return true;
}

}  // namespace grft
