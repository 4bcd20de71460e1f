// Numbered lines of the engine input and their records.
#include "tools/run_rofa/rofa_lines.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "tools/run_rofa/rofa_error.h"

namespace rofa {

namespace {

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// The whole trimmed line has to match, so "NODES 5" is no keyword, and the blank inside "GROUPS /"
// and "ITERA /" counts.
bool Is_Keyword(const std::string& trimmed) {
  for (const std::string& k : Keywords())
    if (trimmed == k) return true;
  return false;
}

// A line that stands where a keyword belongs and looks like one: it starts
// with a letter or '#' (records start with a number, a sign or an
// apostrophe).
bool Looks_Like_Keyword(const std::string& trimmed) {
  if (trimmed.empty()) return false;
  const unsigned char c = static_cast<unsigned char>(trimmed[0]);
  return c == '#' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

// The DETAILPOINTS words start with a digit, so only the comparison with this list tells them from
// records; Looks_Like_Keyword does not match them.
const std::vector<std::string>& Keywords() {
  static const std::vector<std::string> words = {
      "PROG-ID",       "GLOBALS",        "NODES",         "BEAMS",         "LOADPICTURES",  "GROUPS /",
      "IMPERFEKTIONEN", "ITERA /",       "BEAMBEM_PROPS", "NACHWEISPUNKTE", "1DETAILPOINTS", "2DETAILPOINTS",
      "3DETAILPOINTS", "4DETAILPOINTS",  "EINWIRK",       "LOADCASES",     "#NACHWEISE"};
  return words;
}

// Empty lines are stored too, so that index + 1 stays the line number used in messages. A final
// newline opens no further line: "a\nb\n" gives two entries, an empty text none.
Lines::Lines(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    start = end + 1;
  }
}

// Moves the shared cursor, so even the peeking methods step over blank lines; no record is lost by
// that.
void Lines::skip_empty() {
  while (next_ < lines_.size() && Trim(lines_[next_]).empty()) ++next_;
}

bool Lines::at_end() {
  skip_empty();
  return next_ >= lines_.size();
}

std::string Lines::peek() {
  skip_empty();
  return next_ < lines_.size() ? Trim(lines_[next_]) : std::string();
}

// At the end of the input this is one past the last line, so at_end() has to be ruled out before
// the number is used as an index into lines_.
int Lines::peek_line() {
  skip_empty();
  return static_cast<int>(next_) + 1;
}

bool Lines::at_keyword() { return !at_end() && Is_Keyword(peek()); }

void Lines::keyword(const std::string& word) {
  // Set before the checks, so that a fault here and those of the records that follow name this
  // block.
  block_ = word;
  if (at_end()) Fail(MSG_BLOCK, {word});
  const std::string line = peek();
  const int number = peek_line();
  if (line == word) {
    ++next_;
    return;
  }
  // A misspelt word is reported as unknown; a known keyword out of its place, or a record, means
  // that the expected block is missing.
  if (Looks_Like_Keyword(line) && !Is_Keyword(line))
    Fail(MSG_UNKNOWN_KEYWORD, {Word(number), line}, number, lines_[number - 1]);
  Fail(MSG_BLOCK, {word}, number, lines_[number - 1]);
}

Record Lines::record(size_t min_fields, bool slash) {
  if (at_end()) Fail(MSG_BLOCK, {block_});
  const int number = peek_line();
  const std::string& raw = lines_[number - 1];
  // Tested before the looks-like test, which would report a known keyword such as "BEAMS" as
  // unknown.
  if (at_keyword()) Fail(MSG_BLOCK, {block_}, number, raw);
  if (Looks_Like_Keyword(peek())) Fail(MSG_UNKNOWN_KEYWORD, {Word(number), peek()}, number, raw);
  ++next_;
  const Record r = split(number);
  if (r.fields.size() < min_fields || (slash && !r.slash)) bad(r);
  return r;
}

Record Lines::split(int number) const {
  const std::string& raw = lines_[number - 1];
  Record r;
  // Set before the fields are split, because an unclosed apostrophe reports the fault by this
  // number.
  r.line = number;
  size_t i = 0;
  while (i < raw.size()) {
    const char c = raw[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '\'') {
      // A closing apostrophe ends the field even without a blank after it: 'a'b gives the fields a
      // and b.
      const size_t close = raw.find('\'', i + 1);
      if (close == std::string::npos) bad(r);
      r.fields.push_back(raw.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      size_t e = i;
      while (e < raw.size() && raw[e] != ' ' && raw[e] != '\t') ++e;
      r.fields.push_back(raw.substr(i, e - i));
      i = e;
    }
  }
  // The slash counts only as a field of its own: "5 /" gives one field and the flag, while "5/"
  // stays a single field that integer() rejects.
  if (!r.fields.empty() && r.fields.back() == "/") {
    r.slash = true;
    r.fields.pop_back();
  }
  return r;
}

Record Lines::peek_record() {
  if (at_end()) return Record{};
  return split(peek_line());
}

int Lines::count(int max, bool slash) {
  const Record r = record(1, slash);
  const int n = integer(r, 0);
  if (n < 0 || n > max) bad(r);
  return n;
}

std::string Lines::raw(int* line) {
  if (at_end()) Fail(MSG_BLOCK, {block_});
  if (line) *line = peek_line();
  std::string text = peek();
  ++next_;
  return text;
}

std::vector<std::string> Lines::values(size_t n) {
  std::vector<std::string> out;
  // With n = 20, records of 8, 8 and 4 fields fit; a third record of 5 fails, as 16 + 5 exceeds
  // 20. For n = 0 nothing is consumed.
  while (out.size() < n) {
    const Record r = record(1, false);
    if (r.slash || out.size() + r.fields.size() > n) bad(r);
    out.insert(out.end(), r.fields.begin(), r.fields.end());
  }
  return out;
}

int Lines::integer(const Record& r, size_t k) const {
  if (k >= r.fields.size()) bad(r);
  const std::string& f = r.fields[k];
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it, so a leftover value would reject a good
  // number.
  errno = 0;
  const long v = std::strtol(f.c_str(), &end, 10);
  // The whole field is the number: a NUL byte inside it does not end it.
  if (f.empty() || end != f.c_str() + f.size() || errno != 0 || v < -2147483647L || v > 2147483647L) bad(r);
  return static_cast<int>(v);
}

double Lines::real(const Record& r, size_t k) const {
  if (k >= r.fields.size()) bad(r);
  const std::string& f = r.fields[k];
  char* end = nullptr;
  // strtod also accepts "inf" and "nan" and returns infinity on overflow; the isfinite test turns
  // these away.
  const double v = std::strtod(f.c_str(), &end);
  if (f.empty() || end != f.c_str() + f.size() || !std::isfinite(v)) bad(r);
  return v;
}

void Lines::bad(const Record& r) const { bad_line(r.line); }

void Lines::bad_line(int line) const {
  std::string text = lines_[line - 1];
  for (char& c : text)
    if (c == '\0') c = '?';  // the error file stays a text
  Fail(MSG_RECORD, {Word(line), block_}, line, text);
}

}  // namespace rofa
