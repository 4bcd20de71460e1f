// Table writer: one "#SHOWTABLE" block from an array of column descriptors,
// with chosen rows, widened columns, header and unit lines, marked extremes,
// sums, abbreviations and notes.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_fortsetzung.h"
#include "stelvo/lists/oli_internal.h"
#include "stelvo/lists/oli_writer_state.h"

namespace {

// The table writer's part of the writer's state.
Oli_Table_Settings& Z() { return Oli_Writer_State_Global().table; }

// Indexed by diameter_index, so index 3 prints 12. format_cell checks for 0 to 9; a longer table
// needs that check changed too.
const double diameters[10] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32};
// Takes two numbers; the callers format it into buffers of 80 bytes.
const char* const RULE_FORMAT = " \xCE{\xCEL 0 -1 -1 %f %f }";

// Both sides pass the same rounding, so a marker is still recognised after small calculation
// errors.
bool same2(double v, double m) { return Round_To_Decimals(v, 2) == Round_To_Decimals(m, 2); }
bool same3(double v, double m) { return Round_To_Decimals(v, 3) == Round_To_Decimals(m, 3); }

// The markers that take no part in extremes and widths.
bool is_excluded_marker(double v) {
  // The infinity markers 1e100 and -1e100 are not in this list: they do take part in extremes and
  // can win them.
  return same2(v, 2e100) || same2(v, -2e100) || same2(v, 3e100) || same2(v, -3e100);
}

// Null means an ordinary number, which the caller then formats itself.
const char* marker_text(double v) {
  if (same2(v, -1e100)) return "-\xEC  ";
  if (same2(v, 1e100)) return " \xEC  ";
  if (same2(v, 2e100)) return "n.e. ";
  if (same2(v, 3e100)) return "auto";
  if (same2(v, -2e100)) return "---";
  if (same2(v, -3e100)) return "    ";
  return nullptr;
}

// A stride of 0 or less means tightly packed values: row 3 of packed doubles lies 24 bytes from
// the start. With a stride the values can be one member in an array of structures.
const unsigned char* row_address(const void* values, int stride, int row, int packed_size) {
  auto* base = static_cast<const unsigned char*>(values);
  return base + static_cast<long>(row) * (stride > 0 ? stride : packed_size);
}

double value_of(const void* values, int stride, int row) {
  if (!values) return 0;
  double v;
  // Copied bytewise, since a stride may place the value at an address not aligned for a double.
  std::memcpy(&v, row_address(values, stride, row, sizeof(double)), sizeof v);
  return v;
}

// Negative counts give an empty string, so callers can pass a width difference without checking
// it.
std::string blanks(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

// Length as printed: style escapes take bytes but no room. Padding must use this and not size().
int printed(const std::string& s) { return MT_String_Length(s.c_str()); }

// A text wider than the column stays whole and pushes the rest of the line to the right.
std::string right_align(const std::string& s, int width) { return blanks(width - printed(s)) + s; }

// Every kind other than TXT..., GEW..., CHAR and ZZ is numeric, and its kind string is at the same
// time the unit printed in the header.
bool is_value_kind(const char* k) {
  if (!std::strncmp(k, "TXT", 3) || !std::strncmp(k, "GEW", 3)) return false;
  return std::strcmp(k, "CHAR") && std::strcmp(k, "ZZ");
}

std::string unit_text(const char* k) {
  if (is_value_kind(k)) return k;
  if ((!std::strncmp(k, "TXT", 3) || !std::strncmp(k, "GEW", 3)) && std::strlen(k) > 3)
    return std::strlen(k) > 4 ? std::string(k + 4) : std::string();
  return {};
}

// Appends the abbreviation of a row's key, padded to the longest one.
void append_abbreviation(std::string& cell, int key, int longest) {
  const char* abbr = oli_use_abbreviation(key);
  std::string a = abbr ? abbr : "";
  cell += "\xCE/" + a + "\xCEr";
  // An unknown key still takes the full width, which keeps the following columns in place.
  cell += blanks(longest - MT_String_Length(a.c_str()));
}

// Underline wins over bold. The leading blank is the column separator and stays outside the style,
// so all three forms print equally wide.
std::string emphasise(const std::string& field, bool underline, bool bold) {
  if (underline) return " \xCEu" + field + "\xCEr";
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape before it.
  if (bold) return " \xCE" "b" + field + "\xCEr";
  return " " + field;
}

// Builds one cell: a separating blank, then the contents in width w, then the abbreviation if the
// row has a key. The meaning of `decimals` depends on the kind: block size for TXT, first number
// for ZZ, decimal places for numeric cells.
std::string format_cell(const char* kind, const void* values, int stride, int row, int w, int given,
                        int decimals, double factor, bool underline, bool bold, const int* key,
                        bool abbreviations) {
  if (w < 0) w = 0;
  // Key 0 means that this row has no abbreviation.
  bool has_key = abbreviations && key && *key != 0;
  int longest = has_key ? oli_longest_abbreviation() : 0;
  std::string cell;

  if (!std::strncmp(kind, "TXT", 3)) {
    // The bytes each text takes in the caller's array. With a given width of 10 and decimals 40
    // the texts lie 40 bytes apart, and up to 39 bytes are kept for now.
    int block = std::max(given, decimals);
    if (block < 1) block = 1;
    std::string text;
    if (values) {
      auto* p = reinterpret_cast<const char*>(row_address(values, stride, row, block));
      // A text may fill its block completely, so the search for the end mark stops at the block's
      // end.
      text.assign(p, strnlen(p, static_cast<size_t>(block)));
    }
    if (text.size() >= 1000) text = "?????";
    int keep = decimals > given ? decimals - 1 : w - 1;
    if (keep < 0) keep = 0;
    if (static_cast<int>(text.size()) > keep) {
      // Cut at `keep` bytes, never inside an escape.
      size_t i = 0;
      while (i < text.size()) {
        size_t step = (text[i] == OLI_ESC && i + 1 < text.size()) ? 2 : 1;
        if (i + step > static_cast<size_t>(keep)) break;
        i += step;
      }
      text.resize(i);
    }
    cell = "  " + text;
    // A text from a larger block is cut back to the printed width; style
    // escapes take no room and are never split.
    if (decimals > given && printed(cell) > w + 1) {
      size_t i = 0;
      int shown = 0;
      while (i < cell.size()) {
        bool escape = cell[i] == OLI_ESC && i + 1 < cell.size();
        // Stops only before a visible character, so escapes that follow the last one shown, such
        // as the end of a style, are still copied.
        if (!escape && shown == w + 1) break;
        if (!escape) ++shown;
        i += escape ? 2 : 1;
      }
      cell.resize(i);
    }
    // Padded to the printed width: escapes take no room, so a text of more
    // bytes than the column holds characters still fills exactly its column.
    cell += blanks(w + 1 - printed(cell));
    if (has_key) append_abbreviation(cell, *key, longest);
    return cell;
  }
  if (!std::strcmp(kind, "CHAR")) {
    std::string field = blanks(w);
    if (values && w > 0) {
      char c = static_cast<char>(*row_address(values, stride, row, 1));
      // The character stands in the middle, at index 2 in a width of 5. A zero byte leaves the
      // cell blank.
      if (c) field[static_cast<size_t>(w / 2)] = c;
    }
    cell = " " + field;
    if (has_key) append_abbreviation(cell, *key, longest);
    return cell;
  }
  if (!std::strncmp(kind, "GEW", 3)) {
    Oli_Reinforcement r{};
    if (values) std::memcpy(&r, row_address(values, stride, row, sizeof r), sizeof r);
    std::string text;
    char buffer[200];
    // The diameter index is checked only when the count is positive; with count 0 the cell is
    // blank whatever the index holds.
    if (r.count < 0 || (r.count > 0 && (r.diameter_index < 0 || r.diameter_index > 9))) {
      text = "---  ";
    } else if (r.count > 0) {
      // A bundle of 2 or more is named behind the diameter. Both forms carry their own style, so
      // the underline and bold arguments have no effect on this kind.
      if (r.bundle >= 2)
        std::snprintf(buffer, sizeof buffer, " \xCE" "b%s%d %s %.0f %der Bnd.\xCEr", "\xCEu", r.count, "\x8C",
                      diameters[r.diameter_index], r.bundle);
      else
        std::snprintf(buffer, sizeof buffer, " \xCE" "b%s%d %s %.0f\xCEr", "\xCEu", r.count, "\x8C",
                      diameters[r.diameter_index]);
      text = buffer;
    }
    cell = right_align(text, w + 1);
    if (has_key) append_abbreviation(cell, *key, longest);
    return cell;
  }

  // "ZZ" and numeric cells.
  std::string field;
  bool marker = false;
  if (!std::strcmp(kind, "ZZ")) {
    // Numbering starts at `decimals`, or at 1 if that is smaller. It counts the caller's rows, so
    // hidden rows leave gaps in the printed numbers.
    int number = row + (decimals >= 1 ? decimals : 1);
    field = oli_number(number, 16, w, 0);
  } else {
    double v = value_of(values, stride, row);
    // The marker test uses the stored value, before the factor could turn a marker into something
    // else.
    if (const char* m = marker_text(v)) {
      marker = true;
      field = right_align(m, w);
    } else if (std::strstr(kind, "cm\xCE/2") && v > -1e-8 && v < 1e-8) {
      field = blanks(w);
      // In columns with this unit a value within 1e-8 of 0 prints as a dash in the middle instead
      // of a number.
      if (w > 0) field[static_cast<size_t>(w / 2)] = '-';
    } else {
      field = oli_number(v * factor, decimals == 0 ? 16 : 0, w, decimals);
    }
  }
  // Here w already includes the room for the abbreviation, so as many leading characters are
  // removed as are appended below: width 13 with longest 3 leaves 10 for the number.
  if (has_key) field.erase(0, std::min(field.size(), static_cast<size_t>(longest)));
  // A marker can be bold but is never underlined.
  cell = marker ? emphasise(field, false, bold) : emphasise(field, underline, bold);
  if (has_key) append_abbreviation(cell, *key, longest);
  return cell;
}

// Rows of a mark code among the candidate rows (first row on equal values).
void mark_rows(int code, const std::vector<int>& rows, const std::vector<double>& v, std::vector<char>& out) {
  // Both `rows` and `out` work with row numbers of the table, not with positions in the candidate
  // list.
  if (code == 0 || rows.empty()) return;
  auto pick = [&](bool absolute, bool largest) {
    int best = rows[0];
    auto key = [&](int r) { return absolute ? std::fabs(v[r]) : v[r]; };
    for (int r : rows)
      if (largest ? key(r) > key(best) : key(r) < key(best)) best = r;
    out[static_cast<size_t>(best)] = 1;
  };
  // For the values -5, 2 and 3, code 2 marks -5, code -2 marks 2, code 3 marks both of these, code
  // -1 marks -5, and any other nonzero code marks 3.
  switch (code) {
    case 2: pick(true, true); break;
    case 3: pick(true, false); pick(true, true); break;
    case -1: pick(false, false); break;
    case -2: pick(true, false); break;
    default: pick(false, true); break;
  }
}

// A header or unit text placed in its column (width w plus one separator).
std::string place(const std::string& text, int w, int decimals, bool by_first_char) {
  std::string content = text;
  int left;
  // In header symbols a leading '-' sets the text to the left and prints as a blank, a leading '+'
  // sets it to the right and is dropped. Unit lines pass false, so a sign there remains text.
  if (by_first_char && !text.empty() && text[0] == '-') {
    content = " " + text.substr(1);
    left = 0;
  } else if (by_first_char && !text.empty() && text[0] == '+') {
    content = text.substr(1);
    left = w - printed(content);
  } else {
    int len = printed(content);
    left = static_cast<int>(std::lround((w - len) / 2.0));
    // Moves the text over the digits before the decimals. With width 10, 2 decimals and a text of
    // 1 character the centre gives 5, and the text goes to 7.
    if (decimals > 0) left = std::max(left, w - decimals - len);
  }
  if (left < 0) left = 0;
  // A text that is too long is not cut; the padding just becomes empty.
  return blanks(left) + "\xCEr" + content + blanks(w - left - printed(content)) + " ";
}

// One table in the making: the caller's arguments, the values of the numeric
// columns, and what the steps below work out from them.
struct Table {
  FILE* stream;
  int columns, rows;
  size_t R;
  int flags;
  std::vector<Oli_Column> col;
  // Set for columns of a value kind that have values. Only these have an entry in `val`, so test
  // it before reading there.
  std::vector<char> numeric;
  // Values as stored, before the factor; comparisons use these, printing applies the factor.
  std::vector<std::vector<double>> val;

  // Filled by choose_rows and read by the measuring, selecting and writing steps, so that one has
  // to run first.
  std::vector<char> shown;
  std::vector<int> number_width;
  // mark_a underlines, mark_b prints bold; sel_cell does one or the other depending on
  // sel_underline.
  std::vector<std::vector<char>> mark_a, mark_b, sel_cell;
  std::vector<char> has_total;
  std::vector<double> total;
  std::vector<int> w;
  std::vector<std::string> units;
  bool sel_underline = false;

  // Copies the descriptors, but the arrays they point to stay the caller's and must live until the
  // table is written.
  Table(FILE* s, int c, int r, const Oli_Column* descriptors, int f)
      : stream(s), columns(c), rows(r), R(static_cast<size_t>(r)), flags(f), col(descriptors, descriptors + c),
        numeric(static_cast<size_t>(c)), val(static_cast<size_t>(c)) {
    for (int k = 0; k < columns; ++k) {
      numeric[k] = is_value_kind(col[k].kind) && col[k].values;
      if (numeric[k]) {
        val[k].resize(R);
        for (int row = 0; row < rows; ++row) val[k][row] = value_of(col[k].values, col[k].stride, row);
      }
    }
  }
  // True if at least one of several combined bits is set.
  bool has(int bit) const { return (flags & bit) != 0; }

  void choose_rows(const int* shown_rows);
  void show_features();
  void measure_columns();
  void set_widths();
  // "=" is no text of its own: the column belongs to the header text on its left.
  bool header_text(int c) const { return col[c].header[0] && std::strcmp(col[c].header, "="); }
  std::string header_line_1() const;
  void select_cells(int selector);
  std::vector<int> output_order() const;
  void write_head(const int* title_counts, const char* const* title_lines, bool header_1,
                  const std::string& line_1) const;
  void write_rows(const int* rule_rows) const;
  void write_totals() const;
};

// Shown rows: with the extreme-rows flags only the extreme rows (and, with
// the feature flag, the features of the values); then the caller's choice.
void Table::choose_rows(const int* shown_rows) {
  shown.assign(R, 1);
  // Either flag starts from no rows, and the feature flag also includes the extreme rows.
  if (has(OLI_TABLE_FEATURE_ROWS | OLI_TABLE_EXTREME_ROWS)) {
    std::fill(shown.begin(), shown.end(), 0);
    for (int c = 0; c < columns; ++c) {
      if (!numeric[c]) continue;
      int lo = -1, hi = -1;
      for (int r = 0; r < rows; ++r) {
        double v = val[c][r];
        if (is_excluded_marker(v)) continue;
        // The strict comparison keeps the first of several equal extremes.
        if (lo < 0 || v < val[c][lo]) lo = r;
        if (hi < 0 || v > val[c][hi]) hi = r;
      }
      if (lo >= 0) shown[lo] = shown[hi] = 1;
    }
  }
  if (has(OLI_TABLE_FEATURE_ROWS)) show_features();
  // The caller's choice comes last and can only hide rows; it does not bring back one left out
  // above.
  if (shown_rows)
    for (int r = 0; r < rows; ++r)
      if (!shown_rows[r]) shown[r] = 0;
}

// The first and the last row, turning points, zero crossings and jumps.
void Table::show_features() {
  // Relies on at least one row, which OliTabelle checks before the table is built.
  shown[0] = shown[R - 1] = 1;
  int step = Z().active_step_column;
  // Without a valid numeric step column the search for jumps is left out; -1 stands for none.
  bool step_ok = step >= 0 && step < columns && numeric[step];
  for (int c = 0; c < columns; ++c) {
    if (!numeric[c]) continue;
    int d = col[c].decimals;
    const auto& v = val[c];
    for (int r = 1; r + 1 < rows; ++r) {
      // Differences are rounded to the printed decimals, so changes that nobody can see in the
      // table do not count as features.
      double d1 = Round_To_Decimals(v[r] - v[r - 1], d), d2 = Round_To_Decimals(v[r + 1] - v[r], d);
      // 1, 3, 2 makes the middle row a turning point. In 1, 3, 3, 2 the flat part has difference 0
      // and neither row counts.
      if (d1 != 0 && d2 != 0 && ((d1 < 0) != (d2 < 0))) shown[r] = 1;
      double a = Round_To_Decimals(v[r], d), b = Round_To_Decimals(v[r - 1], d);
      // A sign change shows the rows on both sides of it. A value that rounds to 0 has no sign
      // here.
      if (a != 0 && b != 0 && ((a < 0) != (b < 0))) shown[r] = shown[r - 1] = 1;
      if (step_ok) {
        int sd = col[step].decimals;
        // Two neighbouring rows with the same step value but different values in this column are a
        // jump, and both sides are shown.
        if (Round_To_Decimals(val[step][r], sd) == Round_To_Decimals(val[step][r - 1], sd) && a != b)
          shown[r] = shown[r - 1] = 1;
      }
    }
  }
}

// Per numeric column: number width, marks and totals.
void Table::measure_columns() {
  number_width.assign(static_cast<size_t>(columns), 0);
  mark_a.assign(static_cast<size_t>(columns), std::vector<char>(R, 0));
  mark_b.assign(static_cast<size_t>(columns), std::vector<char>(R, 0));
  has_total.assign(static_cast<size_t>(columns), 0);
  total.assign(static_cast<size_t>(columns), 0.0);
  for (int c = 0; c < columns; ++c) {
    if (!numeric[c]) continue;
    // Only shown rows compete, so a mark cannot end up on a row that is not printed.
    std::vector<int> candidates;
    for (int r = 0; r < rows; ++r)
      if (shown[r] && !is_excluded_marker(val[c][r])) candidates.push_back(r);
    if (!candidates.empty()) {
      // The infinity markers print as signs, so they do not widen the column.
      int widest = -1;
      // Takes the value of largest amount as the widest, measured without its sign.
      for (int r : candidates)
        if (!marker_text(val[c][r]) && (widest < 0 || std::fabs(val[c][r]) > std::fabs(val[c][widest]))) widest = r;
      if (has(OLI_TABLE_FIT_VALUES) && widest >= 0) {
        std::string s = oli_number(val[c][widest] * col[c].factor, col[c].decimals == 0 ? 16 : 0, col[c].width,
                                   col[c].decimals);
        // The extra character keeps the number clear of the column to its left.
        number_width[c] = printed(s) + 1;
      }
      mark_rows(col[c].mark_a, candidates, val[c], mark_a[c]);
      mark_rows(col[c].mark_b, candidates, val[c], mark_b[c]);
    }
    if (col[c].sum) {
      has_total[c] = 1;
      // The sum runs over all rows, hidden ones included, so it can differ from the sum of the
      // printed lines.
      for (int r = 0; r < rows; ++r) {
        // The factor is applied here, so write_totals must not apply it again.
        double p = val[c][r] * col[c].factor;
        // One such value makes the whole total "n.e.", whatever was added before it.
        if (same3(p, 2e100)) {
          total[c] = 2e100;
          break;
        }
        // These markers are passed over as if the row had no value.
        if (same3(p, -2e100) || same3(p, 3e100) || same3(p, -3e100)) continue;
        total[c] += p;
      }
    }
  }
}

// Widths.
void Table::set_widths() {
  // Uses number_width and therefore has to run after measure_columns.
  w.assign(static_cast<size_t>(columns), 0);
  units.assign(static_cast<size_t>(columns), std::string());
  int longest_abbreviation = oli_longest_abbreviation();
  for (int c = 0; c < columns; ++c) {
    units[c] = unit_text(col[c].kind);
    int width = col[c].width;
    // With given widths the header and unit texts do not widen a column, but fitted numbers and
    // abbreviations still do.
    if (!has(OLI_TABLE_GIVEN_WIDTHS)) {
      // Columns after the first get one more blank in front of their symbol.
      width = std::max(width, Oli_Display_Width(col[c].symbol) + (c > 0 ? 1 : 0));
      width = std::max(width, Oli_Display_Width(units[c].c_str()) + 1);
    }
    width = std::max(width, number_width[c]);
    if (col[c].keys) width += longest_abbreviation;
    w[c] = width;
  }
}

// Header line 1. A column without a header text takes its width in blanks
// once a header text has been written; before the first one it contributes
// nothing (the layout the list files of this format have).
std::string Table::header_line_1() const {
  std::string line_1;
  bool text_written = false;
  for (int c = 0; c < columns;) {
    if (header_text(c)) {
      // A header spans its column and the "=" columns after it, with their separators: widths 8
      // and 10 give 8 + 1 + 10 = 19.
      int span = w[c], next = c + 1;
      while (next < columns && !std::strcmp(col[next].header, "=")) span += 1 + w[next++];
      std::string text = col[c].header;
      int len = printed(text);
      int left = std::max(0, static_cast<int>(std::lround((span - len) / 2.0)));
      line_1 += blanks(left) + "\xCEr" + text + blanks(span - left - len) + " ";
      text_written = true;
      c = next;
    } else {
      if (text_written) line_1 += blanks(w[c] + 1);
      ++c;
    }
  }
  return line_1;
}

// Selector cells.
void Table::select_cells(int selector) {
  // With 5 columns, 3 selects the maximum of the third column, -2 the minimum of the second, and 7
  // the maximum of the table, underlined instead of bold. The result depends on `shown`, so the
  // rows must be chosen first.
  sel_cell.assign(static_cast<size_t>(columns), std::vector<char>(R, 0));
  if (selector == 0) return;
  bool want_max = false, want_min = false;
  int only = -1;
  // The special numbers are tested before the column range, since 999 would otherwise count as
  // larger than the number of columns.
  if (selector == 9999 || selector == 999999) want_max = want_min = true;
  else if (selector == 999) want_max = true;
  else if (selector > columns) want_max = sel_underline = true;
  else if (selector == -999) want_min = true;
  else if (selector < -columns) want_min = sel_underline = true;
  else if (selector > 0) { want_max = true; only = selector - 1; }
  else { want_min = true; only = -selector - 1; }
  int max_c = -1, max_r = -1, min_c = -1, min_r = -1;
  for (int c = 0; c < columns; ++c) {
    if (!numeric[c] || (only >= 0 && c != only)) continue;
    for (int r = 0; r < rows; ++r) {
      // Values are compared across columns without their factors. Equal values leave the mark on
      // the first one found, going column by column.
      if (!shown[r] || is_excluded_marker(val[c][r])) continue;
      if (max_c < 0 || val[c][r] > val[max_c][max_r]) max_c = c, max_r = r;
      if (min_c < 0 || val[c][r] < val[min_c][min_r]) min_c = c, min_r = r;
    }
  }
  if (want_max && max_c >= 0) sel_cell[max_c][max_r] = 1;
  if (want_min && min_c >= 0) sel_cell[min_c][min_r] = 1;
}

// The title block, the column line, the tab positions and the header and
// unit lines.
void Table::write_head(const int* title_counts, const char* const* title_lines, bool header_1,
                       const std::string& line_1) const {
  int title_total = 0;
  // The title lines of the three groups lie one after the other in a single array; their counts
  // say how many belong to each.
  if (title_counts && title_lines)
    title_total = std::max(0, title_counts[0]) + std::max(0, title_counts[1]) + std::max(0, title_counts[2]);
  if (title_total > 0) {
    oli_out(stream, "#SHOWTABLE\n %d %d %d\n", title_counts[0], title_counts[1], title_counts[2]);
    for (int i = 0; i < title_total; ++i) oli_out(stream, " %s\n", title_lines[i] ? title_lines[i] : "");
  } else {
    oli_out(stream, "#SHOWTABLE\n 0 0 0\n");
  }
  // Announces the unit line, the number of header lines and the number of tab positions. What is
  // written below must match these counts.
  oli_out(stream, has(OLI_TABLE_NO_UNITS) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d", header_1 ? 2 : 1, columns - 1);
  if (has(OLI_TABLE_COLUMN_LINE_TAIL)) oli_out(stream, " 0 0 0 0 0 0 0 2");
  oli_out(stream, "\n");
  if (columns > 1) {
    // Each column takes its width plus one separator: widths 8, 10 and 6 give the tab positions 9
    // and 20.
    int at = 0;
    for (int c = 1; c < columns; ++c) {
      at += w[c - 1] + 1;
      oli_out(stream, " %f", static_cast<double>(at));
    }
    oli_out(stream, "\n");
  }
  // Header line 2 and the unit line.
  std::string line_2, unit_line;
  for (int c = 0; c < columns; ++c) {
    // Only numeric columns shift their header towards the decimals; in the other kinds the field
    // holds something else.
    int d = numeric[c] ? col[c].decimals : 0;
    line_2 += place(col[c].symbol, w[c], d, true);
    unit_line += place(units[c], w[c], d, false);
  }
  if (header_1) oli_out(stream, " %s\n", line_1.c_str());
  oli_out(stream, " %s\n", line_2.c_str());
  if (!has(OLI_TABLE_NO_UNITS)) oli_out(stream, " %s\n", unit_line.c_str());
}

// The rows in output order: shown, reversed on request, without the rows
// whose values all round to 0 when asked.
std::vector<int> Table::output_order() const {
  std::vector<int> order;
  for (int i = 0; i < rows; ++i) {
    int r = has(OLI_TABLE_REVERSED) ? rows - 1 - i : i;
    if (!shown[r]) continue;
    if (has(OLI_TABLE_SKIP_ZERO_ROWS)) {
      bool all_zero = true;
      for (int c = 0; c < columns; ++c)
        if (numeric[c] && Round_To_Decimals(val[c][r] * col[c].factor, col[c].decimals) != 0) all_zero = false;
      if (all_zero) continue;
    }
    order.push_back(r);
  }
  return order;
}

// Prints the rows in the order of output_order. Marks and values are looked up by table row r,
// while pos is the place in the printed table.
void Table::write_rows(const int* rule_rows) const {
  const std::vector<int> order = output_order();
  char rule[80];
  for (size_t pos = 0; pos < order.size(); ++pos) {
    int r = order[pos];
    std::string line;
    for (int c = 0; c < columns; ++c) {
      const Oli_Column& k = col[c];
      // The selector's cell adds to the column marks; if underline and bold meet in one cell,
      // underline wins in emphasise.
      bool underline = mark_a[c][r] || (sel_cell[c][r] && sel_underline);
      bool bold = mark_b[c][r] || (k.bold_rows && k.bold_rows[r]) || (sel_cell[c][r] && !sel_underline);
      line += format_cell(k.kind, k.values, k.stride, r, w[c], k.width, k.decimals, k.factor, underline, bold,
                          k.keys ? &k.keys[r] : nullptr, true);
    }
    // The cells pass the second formatting pass of the list texts.
    oli_puts(stream, oli_unescape(line));
    // Gaps are indexed by the printed position, unlike the rules below, which go by the caller's
    // row number. Reversing or hiding rows therefore moves a gap to other data but not a rule.
    if (Z().active_row_gaps && Z().active_row_gaps[pos]) {
      std::snprintf(rule, sizeof rule, RULE_FORMAT, 0.5, 0.5);
      oli_out(stream, "\n%s", rule);
    }
    // No rule follows the last printed row.
    if (rule_rows && rule_rows[r] && pos + 1 < order.size()) {
      std::snprintf(rule, sizeof rule, RULE_FORMAT, 1.0, 1.0);
      oli_out(stream, "%s", rule);
    }
    oli_out(stream, "\n");
  }
}

// The sum row, when a column asks for its total.
void Table::write_totals() const {
  // Without a summed column there is no sum row at all.
  if (std::none_of(has_total.begin(), has_total.end(), [](char t) { return t != 0; })) return;
  bool first_blank = true;
  for (int c = 0; c < columns; ++c) {
    std::string field;
    if (!has_total[c]) {
      field = blanks(w[c]);
      if (first_blank) {
        // The sum sign goes into the first column without a total: at the right edge under row
        // numbers, otherwise at the second character. A column too narrow for it stays blank.
        size_t at = !std::strcmp(col[c].kind, "ZZ") ? static_cast<size_t>(w[c] - 1) : 1;
        if (at < field.size()) field[at] = '\xB2';
        first_blank = false;
      }
    } else if (same3(total[c], 2e100)) {
      field = right_align("n.e. ", w[c]);
    } else {
      field = oli_number(total[c], col[c].decimals == 0 ? 16 : 0, w[c], col[c].decimals);
    }
    oli_out(stream, " %s", field.c_str());
  }
  char rule[80];
  std::snprintf(rule, sizeof rule, RULE_FORMAT, 0.0, 0.0);
  oli_out(stream, "%s\n", rule);
}

// The registered abbreviations used so far, and the caller's notes, under
// the table.
void write_abbreviations_and_notes(FILE* stream, int note_count, const char* const* note_lines) {
  int count = Oli_Abbreviation_Count();
  if (count > 0) {
    double left = Oli_Left_Margin();
    // Room is reserved for every registered abbreviation, although only the used ones are printed
    // below.
    OLI_reserveSpaceCM(stream, count * OLI_SMALL_LINE_CM);
    OLI_setYPositionCM(stream, 1, -0.114);
    for (int i = 0; i < count; ++i) {
      const char* explanation = nullptr;
      int uses = 0;
      const char* abbr = Oli_Abbreviation_Text(i, nullptr, &explanation, &uses);
      // Relies on the cells being written already, because only then is it known which
      // abbreviations the table used.
      if (uses > 0) Oli_Indented_Text(stream, "\xCE/%s\xCEr %s", abbr, explanation);
    }
    OLI_setYPositionCM(stream, 1, 0.228);
    // The margin is read before the lines and set again here, so the list goes on with the one it
    // had.
    Oli_Set_Left_Margin(stream, left);
  }
  if (note_count > 0 && note_lines) {
    OLI_reserveSpaceCM(stream, note_count * OLI_SMALL_LINE_CM);
    OLI_setYPositionCM(stream, 1, -0.19);
    for (int i = 0; i < note_count; ++i)
      Oli_Indented_Text(stream, "%s", oli_unescape(note_lines[i] ? note_lines[i] : "").c_str());
    OLI_setYPositionCM(stream, 1, 0.19);
  }
}

}  // namespace

char* Oli_Format_Table_Cell(const char* kind, const void* values, int stride, int row, int width,
                            int given_width, int decimals, double factor, int underline, int bold,
                            char* buffer, int size, const int* key) {
  if (!buffer || size < 1) return buffer;
  // A null kind becomes the empty string, which is formatted as a number.
  std::string cell = format_cell(kind ? kind : "", values, stride, row, width, given_width, decimals, factor,
                                 underline != 0, bold != 0, key, true);
  // A cell longer than the buffer is cut and still ends with a zero byte.
  std::snprintf(buffer, static_cast<size_t>(size), "%s", cell.c_str());
  return buffer;
}

// Checks the arguments, works out the whole table in memory and then writes it. The order is
// fixed: rows first, since marks, widths and selection depend on them; widths before the header
// lines; the abbreviations last, since they depend on the printed cells.
void OliTabelle(FILE* stream, int columns, int rows, const Oli_Column* descriptors, const int* shown_rows,
                const int* rule_rows, int selector, int flags, const int* title_counts,
                const char* const* title_lines, int note_count, const char* const* note_lines) {
  if (!stream || columns < 1 || rows < 1 || !descriptors) {
    // Even a refused table puts the page flags back to standard if the caller asked for them.
    if (flags & OLI_TABLE_PAGE_FLAGS) OLI_setFlags(stream, OLI_FLAGS_STANDARD);
    return;
  }
  if (columns > Oli_Allocated_Columns()) {
    // Refused: the list goes on without this table.
    Send_Message_Mode(MESSAGE_MODE_STATUS,
                      "Fehler in Funktion 'OliTabelle': zu wenig Spalten alloziert! -> Tabelle nicht ausgegeben");
    return;
  }
  Table t(stream, columns, rows, descriptors, flags);

  // The request for standard flags wins over the long table flags. The limit is compared with all
  // rows, not only the shown ones.
  if (t.has(OLI_TABLE_STANDARD_FLAGS_FIRST)) OLI_setFlags(stream, OLI_FLAGS_STANDARD);
  else if (t.has(OLI_TABLE_PAGE_FLAGS) || rows >= Z().break_rows) OLI_setFlags(stream, OLI_FLAGS_LONG_TABLE);

  t.choose_rows(shown_rows);
  t.measure_columns();
  t.set_widths();
  bool header_1 = false;
  for (int c = 0; c < columns; ++c) header_1 = header_1 || t.header_text(c);
  const std::string line_1 = header_1 ? t.header_line_1() : std::string();
  t.select_cells(selector);

  if (!t.has(OLI_TABLE_NO_MOVES)) OLI_setYPositionCM(stream, 1, 0.1);
  t.write_head(title_counts, title_lines, header_1, line_1);
  t.write_rows(rule_rows);
  t.write_totals();
  // Ends the table block; abbreviations and notes are separate texts below it.
  oli_out(stream, "#END_OF_TEXT\n");
  if (!t.has(OLI_TABLE_NO_MOVES)) OLI_setYPositionCM(stream, 1, -0.4);
  write_abbreviations_and_notes(stream, note_count, note_lines);
  if (t.has(OLI_TABLE_PAGE_FLAGS)) OLI_setFlags(stream, OLI_FLAGS_STANDARD);
}

// ---- options wrapper and module settings ------------------------------------------------

void Oli_Table_Options_Init(Oli_Table_Options* options, int rows) {
  // Allocates the row choice with every row shown, so a caller only clears the rows to hide. An
  // array already in the structure is not released, so call Oli_Table_Options_Free before using it
  // again.
  if (!options) return;
  options->flags = 0;
  options->shown_rows = nullptr;
  if (rows > 0) {
    options->shown_rows = new int[static_cast<size_t>(rows)];
    std::fill(options->shown_rows, options->shown_rows + rows, 1);
  }
  options->rule_rows = nullptr;
  options->row_gaps = nullptr;
  options->step_column = -1;
}

void Oli_Table_Options_Free(Oli_Table_Options* options) {
  if (!options) return;
  // Only the array made by the init function is owned here; rule_rows and row_gaps remain the
  // caller's. Setting null makes a second call harmless.
  delete[] options->shown_rows;
  options->shown_rows = nullptr;
}

// Rows come before columns here, the other way round than in OliTabelle; both are int, so the
// compiler does not notice a swap.
void Oli_Table_With_Options(FILE* stream, int rows, int columns, const Oli_Column* descriptors,
                            const Oli_Table_Options* options) {
  if (!options) {
    OliTabelle(stream, columns, rows, descriptors, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    return;
  }
  // Gaps and step column travel through the writer's state, because OliTabelle has no parameters
  // for them. They are cleared afterwards, so a later table does not pick up these settings or a
  // pointer to an array that is gone.
  Z().active_row_gaps = options->row_gaps;
  Z().active_step_column = options->step_column;
  OliTabelle(stream, columns, rows, descriptors, options->shown_rows, options->rule_rows, 0, options->flags,
             nullptr, nullptr, 0, nullptr);
  Z().active_row_gaps = nullptr;
  Z().active_step_column = -1;
}

void Oli_Set_Table_Break_Rows(int rows) { Z().break_rows = rows; }

void Oli_Table_Continued(FILE* stream, const std::string& title) {
  if (!stream) return;
  // The title must stay one line in the file, so it ends at its first line break.
  oli_out(stream, "#CONTINUED\n %s\n", title.substr(0, title.find_first_of("\r\n")).c_str());
}

void Oli_Set_Symbol_Prefix(const char* text) {
  // Cut to the size of the field; null clears the prefix.
  std::snprintf(Z().symbol_prefix, sizeof Z().symbol_prefix, "%s", text ? text : "");
}
const char* Oli_Symbol_Prefix() { return Z().symbol_prefix; }

// ---- transposed table ------------------------------------------------------------------------

char* Oli_Format_Cell(const char* kind, const void* values, int row, int width, int given_width, int decimals,
                      double factor, int underline, char* buffer, int size) {
  if (!buffer || size < 1) return buffer;
  std::string cell = format_cell(kind ? kind : "", values, 0, row, width, given_width, decimals, factor,
                                 underline != 0, false, nullptr, false);
  std::snprintf(buffer, static_cast<size_t>(size), "%s", cell.c_str());
  return buffer;
}

// Writes n quantities as lines with m values each. The first loop finds common widths for names,
// units and values, since each printed column runs through all descriptors.
void Oli_Table_Transposed(FILE* stream, int n, int m, const Oli_Row_Descriptor* rows) {
  if (!stream || n < 1 || m < 1 || !rows) return;
  int name_width = 0, unit_width = 0, cell_width = 0;
  for (int i = 0; i < n; ++i) {
    name_width = std::max(name_width, MT_String_Length(rows[i].name));
    unit_width = std::max(unit_width, printed(unit_text(rows[i].kind)));
    cell_width = std::max(cell_width, rows[i].width);
  }
  OLI_setYPositionCM(stream, 1, 0.1);
  oli_out(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", m + 1);
  oli_out(stream, " %f", static_cast<double>(name_width + 1));
  // With name width 6, unit width 4 and cell width 8 the unit starts at 7 and the values at 13,
  // 22, 31. The padding of name and unit below adds up to the same 13.
  for (int k = 0; k < m; ++k)
    oli_out(stream, " %f", static_cast<double>(name_width + unit_width + 3 + k * (cell_width + 1)));
  oli_out(stream, "\n");
  char rule[80];
  std::snprintf(rule, sizeof rule, RULE_FORMAT, 1.0, 1.0);
  for (int i = 0; i < n; ++i) {
    const Oli_Row_Descriptor& d = rows[i];
    bool gew = !std::strncmp(d.kind, "GEW", 3);
    // In a reinforcement row the style is opened again after the name, so that the unit is
    // underlined as well.
    std::string line = gew ? "\xCEu\xCE" "b" + std::string(d.name) + "\xCEr\xCEu" : "\xCE" "b" + std::string(d.name) + "\xCEr";
    line += blanks(name_width + 1 - MT_String_Length(d.name));
    std::string unit = unit_text(d.kind);
    line += unit + "\xCEr" + blanks(unit_width + 2 - printed(unit));
    // Cells take the common width, while the row's own width still serves as the given width that
    // text cells compare with their block size.
    for (int k = 0; k < m; ++k)
      line += format_cell(d.kind, d.values, 0, k, cell_width, d.width, d.decimals, d.factor, gew, false, nullptr,
                          false);
    oli_puts(stream, " " + oli_unescape(line));
    if (i + 1 < n) oli_out(stream, "%s", rule);
    oli_out(stream, "\n");
  }
  oli_out(stream, "#END_OF_TEXT\n");
  OLI_setYPositionCM(stream, 1, -0.4);
}
