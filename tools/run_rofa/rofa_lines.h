// The engine input as numbered lines, read record by record.
//
// A record is one line of blank-separated fields; a name stands between
// apostrophes and may hold blanks; most records end with "/". Every reading
// step names the block it is in, so that a fault is reported with the block
// and the offending line.
#pragma once

#include <string>
#include <vector>

namespace rofa {

struct Record {
  std::vector<std::string> fields;  // a quoted name is one field, without its apostrophes
  bool slash = false;               // the record ends with "/"
  int line = 0;                     // 1-based
};

class Lines {
 public:
  explicit Lines(const std::string& text);

  // The block that later faults are reported for.
  void set_block(std::string block) { block_ = std::move(block); }
  const std::string& block() const { return block_; }

  // True when only empty lines are left.
  bool at_end();
  // The next non-empty line, trimmed, without consuming it ("" at the end).
  std::string peek();
  int peek_line();
  // Consumes the next non-empty line, which must be the keyword (a missing
  // or unknown keyword fails with its message).
  void keyword(const std::string& word);
  // True when the next non-empty line is one of the engine's keywords.
  bool at_keyword();
  // The next non-empty line as a record; fails at the end of the input or
  // at a keyword (the record is missing) and when the record has fewer than
  // `min_fields` fields or lacks its "/" where `slash` asks for it.
  Record record(size_t min_fields, bool slash);
  // The next non-empty line split as a record, not consumed (no checks).
  Record peek_record();
  // A count record "n /" or "n" bounded by `max`.
  int count(int max, bool slash);
  // The next non-empty line, trimmed, whatever it holds (fails at the end).
  std::string raw(int* line = nullptr);
  // `n` numbers spread over records without "/" (member lines); a record
  // that holds more than are still wanted fails.
  std::vector<std::string> values(size_t n);

  // Field conversions; a field that is not a number fails for the record.
  int integer(const Record& r, size_t k) const;
  double real(const Record& r, size_t k) const;

  // Fails with the record message for the record's line.
  [[noreturn]] void bad(const Record& r) const;
  [[noreturn]] void bad_line(int line) const;
  const std::string& text(int line) const { return lines_[line - 1]; }

 private:
  void skip_empty();
  Record split(int number) const;
  std::vector<std::string> lines_;
  size_t next_ = 0;
  std::string block_;
};

// The engine's block keywords, in the order of the input.
const std::vector<std::string>& Keywords();

}  // namespace rofa
