// List tables: reading, writing back and searching "#SHOWTABLE" blocks.
#include "platform/widgets/oli_table.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>

#include "platform/widgets/line_reader.h"
#include "platform/listfile/oli_layout.h"
#include "platform/widgets/view_placement.h"

namespace {

// Reads a "#SHOWTABLE" block into an OLITable, writes it back, hands it to a view and searches its
// rows. The reader keeps each line of the block as raw text and stores the parsed counts and tab
// positions beside it. Writing uses the raw lines, so a change to a parsed number alone does not
// reach the output. Display and search go through strip_for_display, which works on copies and
// leaves the stored lines as they are. A process-wide colour table supplies the starting colours
// of each new table.
constexpr long long kMaxTitleLines = 100000;
constexpr long long kMaxBodyLines = 10000000;
constexpr long long kMaxTabs = 1000;

// Desktop colour codes as defaults: edit background (body), window background
// (titles and header), enabled text, dark frame (lines), button face, dark
// frame and light frame (marked row), enabled text (titles).
int g_colours[OLI_TABLE_COLOURS] = {-8, -1, -9, -3, -4, -3, -2, -9};

// last_terminated describes the last line that was read successfully; a failed read leaves it
// alone. End of stream and a refused line look the same to callers: both give false.
struct Reader {
  FILE* f;
  bool last_terminated = true;
  bool next(std::string& line) {
    bool term = false;
    if (grft::read_line(f, line, term) != grft::LineStatus::Ok) return false;
    last_terminated = term;
    return true;
  }
};

// Blanks, tabs and a carriage return may follow the mark, but other text may not: "#END_OF_TEXT x"
// is an ordinary body line.
bool is_end_line(const std::string& line) {
  return line.compare(0, 12, "#END_OF_TEXT") == 0 &&
         line.find_first_not_of(" \t\r", 12) == std::string::npos;
}

bool blank_line(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

bool write_line(FILE* f, const std::string& line, bool terminate = true) {
  if (!line.empty() && std::fwrite(line.data(), 1, line.size(), f) != line.size()) return false;
  return !terminate || std::fputc('\n', f) != EOF;
}

// Only one leading blank goes, so "   12" is shown as "  12" and deeper indentation survives. The
// escapes are removed in place, hence the writable copy with its closing zero; the result ends at
// the first zero byte.
std::string strip_for_display(const std::string& line) {
  std::string s = line;
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  while (!s.empty() && (s.back() == '\r')) s.pop_back();
  std::vector<char> buf(s.begin(), s.end());
  buf.push_back(0);
  Remove_OLI_Escapes(buf.data());
  return std::string(buf.data());
}

}  // namespace

OLITable::OLITable() { std::copy(g_colours, g_colours + OLI_TABLE_COLOURS, colours); }

OLITable* newEmptyOLITable() { return new (std::nothrow) OLITable(); }

OLITable* readOLITableFromFILE(FILE* f) {
  if (!f) return nullptr;
  OLITable* t = newEmptyOLITable();
  if (!t) return nullptr;
  Reader r{f};
  std::string line;
  // Every refusal after this point goes through here, so a half-filled table is freed and never
  // reaches the caller.
  auto fail = [&]() -> OLITable* {
    delete t;
    return nullptr;
  };
  // Up to the directive.
  for (;;) {
    if (!r.next(line)) return fail();
    std::string trimmed = line;
    while (!trimmed.empty() && trimmed.back() == '\r') trimmed.pop_back();
    if (trimmed.compare(0, 10, "#SHOWTABLE") == 0 &&
        trimmed.find_first_not_of(" \t", 10) == std::string::npos) {
      t->directive = line;
      break;
    }
    // Only truly empty lines directly before the block are counted. A line of blanks or a layout
    // directive sets the count back to 0, so two empty lines, a directive and one more empty line
    // leave 1.
    if (line.empty()) {
      ++t->leading_empty;  // written back before the block
      continue;
    }
    if (blank_line(line) || OLI_isLayoutDirective(line.c_str())) {
      t->leading_empty = 0;  // passed over; not part of the block
      continue;
    }
    return fail();
  }
  // Title counts.
  if (!r.next(line)) return fail();
  t->counts_line = line;
  {
    // Numbers after the third are not parsed, but they stay in counts_line and are written back.
    auto tok = grft::split_numbers(line);
    if (tok.size() < 3) return fail();
    long long total = 0;
    for (int i = 0; i < 3; ++i) {
      long long v;
      if (!grft::parse_int(tok[i], v) || v < 0 || v > kMaxTitleLines) return fail();
      t->title_counts[i] = static_cast<int>(v);
      total += v;
    }
    // The sum is bounded too: 60000 + 60000 + 0 passes the limit for each count, yet is refused
    // here.
    if (total > kMaxTitleLines) return fail();
    for (long long i = 0; i < total; ++i) {
      if (!r.next(line)) return fail();
      t->titles.push_back(line);
    }
  }
  // Column line, possibly over two lines.
  for (int part = 0; part < 2 && t->column_numbers.size() < 4; ++part) {
    // A second line is read only while fewer than four numbers are known. "2 1" followed by "-1 -1
    // 3" gives H = 2, U = 1, B = -1, X = -1 and T = 3. Two lines that still give fewer than four
    // are refused below.
    if (!r.next(line)) return fail();
    auto tok = grft::split_numbers(line);
    if (tok.empty()) return fail();
    for (auto& s : tok) {
      long long v;
      if (!grft::parse_int(s, v)) return fail();
      t->column_numbers.push_back(v);
    }
    t->column_lines.push_back(line);
  }
  if (t->column_numbers.size() < 4) return fail();
  long long H = t->column_numbers[0], U = t->column_numbers[1];
  long long B = t->column_numbers[2];
  // The fifth number is optional; without it there are no tab positions and no line is read for
  // them.
  long long T = t->column_numbers.size() > 4 ? t->column_numbers[4] : 0;
  if (H < 0 || H > kMaxTitleLines || U < 0 || U > kMaxTitleLines || T < 0 || T > kMaxTabs ||
      B > kMaxBodyLines)
    return fail();
  t->header_count = static_cast<int>(H);
  t->unit_count = static_cast<int>(U);
  t->body_mode = B;
  if (T > 0) {
    if (!r.next(line)) return fail();
    t->tabs_line = line;
    auto tok = grft::split_numbers(line);
    // Surplus positions are tolerated: just the first T are parsed, while tabs_line keeps them
    // all.
    if (static_cast<long long>(tok.size()) < T) return fail();
    for (long long i = 0; i < T; ++i) {
      double v;
      if (!grft::parse_real(tok[i], v)) return fail();
      t->tabs.push_back(v);
    }
  }
  // An end line among the header and unit lines means that the counts promise more than the block
  // holds, so the block is refused rather than read into what follows it.
  for (long long i = 0; i < H + U; ++i) {
    if (!r.next(line) || is_end_line(line)) return fail();
    (i < H ? t->headers : t->units).push_back(line);
  }
  // With a fixed count, B = 0 is a valid table without body lines, and the stream is left directly
  // after the last counted line. An end line inside the count is refused.
  if (B >= 0) {
    for (long long i = 0; i < B; ++i) {
      if (!r.next(line) || is_end_line(line)) return fail();
      t->body.push_back(line);
    }
    t->has_end = false;
  } else {
    for (;;) {
      if (!r.next(line)) return fail();  // the end line is missing
      if (is_end_line(line)) {
        t->end_line = line;
        t->has_end = true;
        break;
      }
      // Tested before the line is added, so a body of exactly kMaxBodyLines is still accepted when
      // the end line comes next.
      if (static_cast<long long>(t->body.size()) >= kMaxBodyLines) return fail();
      t->body.push_back(line);
    }
  }
  // Refers to the last line of the block, whichever part it belongs to, because nothing is read
  // after it.
  t->last_unterminated = !r.last_terminated;
  t->real = true;
  return t;
}

// Collects pointers to the stored lines in block order, then writes them in one loop. A failed
// write returns 0 at once and leaves what was already written in the stream.
int printOLITable(FILE* f, const OLITable* t) {
  if (!f || !t) return 0;
  if (!t->real) {
    static const char empty[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n";
    return std::fputs(empty, f) != EOF && !std::ferror(f);
  }
  std::vector<const std::string*> lines;
  lines.push_back(&t->directive);
  lines.push_back(&t->counts_line);
  for (auto& s : t->titles) lines.push_back(&s);
  for (auto& s : t->column_lines) lines.push_back(&s);
  // tabs is filled exactly when T > 0, so this test tells whether a tab line was read.
  if (!t->tabs.empty()) lines.push_back(&t->tabs_line);
  for (auto& s : t->headers) lines.push_back(&s);
  for (auto& s : t->units) lines.push_back(&s);
  for (auto& s : t->body) lines.push_back(&s);
  if (t->has_end) lines.push_back(&t->end_line);
  for (int i = 0; i < t->leading_empty; ++i)
    if (std::fputc('\n', f) == EOF) return 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    bool last = i + 1 == lines.size();
    // Only the very last line may go without its line end, and only if it was read that way.
    if (!write_line(f, *lines[i], !(last && t->last_unterminated))) return 0;
  }
  return std::ferror(f) ? 0 : 1;
}

void deleteOLITable(OLITable* t) { delete t; }

// Takes ownership of the table on every path, even when the view is null, so the caller must not
// use or delete it afterwards. The two arguments must be different records.
int assignOLITable(OLITable* view, OLITable* table) {
  if (!view) {
    delete table;
    return 0;
  }
  // A full copy, taken before the view is overwritten, since the placement and colours are put
  // back from it below.
  OLITable keep = *view;
  if (table) {
    *view = std::move(*table);
    delete table;
  } else {
    *view = OLITable();
  }
  // Placement, options and colours stay the view's.
  grft::Keep_View_Placement(*view, keep);
  std::copy(keep.colours, keep.colours + OLI_TABLE_COLOURS, view->colours);
  // The mark is a row number in the old body and would point at an unrelated row of the new one.
  view->mark_row = -1;
  if (view->scroll[0] < 0) view->scroll[0] = 0;
  if (view->scroll[1] < 0) view->scroll[1] = 0;
  return table && view->real ? 1 : 0;
}

int OLITableBodyRowsShown(const OLITable* v) {
  if (!v || v->y1 <= v->y0) return 1;
  int rows = (v->y1 - v->y0 - 4) / OLI_TABLE_ROW_HEIGHT;
  rows -= static_cast<int>(v->titles.size() + v->headers.size() + v->units.size());
  if (!v->titles.empty()) --rows;  // gap under the titles
  return std::max(rows - 1, 1);    // the horizontal scroll bar
}

std::vector<std::string> OLITableShownLines(const OLITable* t) {
  std::vector<std::string> out;
  if (!t) return out;
  for (auto* v : {&t->titles, &t->headers, &t->units, &t->body})
    for (auto& s : *v) out.push_back(strip_for_display(s));
  return out;
}

// The row `from` itself is tested in both directions, so a repeated search has to start one row
// further on. With 10 rows, from = 50 starts at row 9 going backwards and finds nothing going
// forwards.
int OLITableFindRow(const OLITable* t, const char* text, int from, bool backwards) {
  if (!t || !text || !*text || t->body.empty()) return -1;
  std::string needle(text);
  // Folds byte by byte; the cast is needed because tolower is undefined for negative char values.
  auto lower = [](std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  needle = lower(needle);
  int n = static_cast<int>(t->body.size());
  if (backwards) {
    for (int i = std::min(from, n - 1); i >= 0; --i)
      if (lower(strip_for_display(t->body[i])).find(needle) != std::string::npos) return i;
  } else {
    for (int i = std::max(from, 0); i < n; ++i)
      if (lower(strip_for_display(t->body[i])).find(needle) != std::string::npos) return i;
  }
  return -1;
}

int getOLITableColours(int* colours) {
  if (!colours) return 0;
  std::copy(g_colours, g_colours + OLI_TABLE_COLOURS, colours);
  return 1;
}

// The constructor copies these values, so a table takes the colours that are set at the moment it
// is made.
int setOLITableColours(const int* colours) {
  if (!colours) return 0;
  std::copy(colours, colours + OLI_TABLE_COLOURS, g_colours);
  return 1;
}
