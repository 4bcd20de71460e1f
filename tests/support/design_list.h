// The design list "BEMS.OLI" of the frame-analysis engine as tests read it:
// a bar's rows of a check and the table of the steel to place per bar.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zktest {

// The list without the lines that name what a table continues on its next
// pages ("#CONTINUED" and its text): they repeat the headings the readers
// below go by.
inline std::string withoutContinuations(const std::string& list) {
  std::string out;
  std::istringstream in(list);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("#CONTINUED", 0) == 0) {
      std::getline(in, line);
      continue;
    }
    out += line + "\n";
  }
  return out;
}

// The tables of a bar's part of the check under `heading` in the design
// list, each as its rows stand: the stem's (bar 2) unless another bar is
// named.
inline std::vector<std::vector<std::string>> designListTables(const std::string& whole, const std::string& heading,
                                                              int bar = 2) {
  std::vector<std::vector<std::string>> tables;
  const std::string list = withoutContinuations(whole);
  const size_t begin = list.find(heading);
  if (begin == std::string::npos) return tables;
  // The part ends at the next check's heading, "Nachweis" and its number,
  // or at the steel to place that follows the last check.
  size_t end = begin + heading.size();
  while ((end = list.find("Nachweis ", end + 1)) != std::string::npos &&
         !std::isdigit(static_cast<unsigned char>(list[end + 9])))
    ;
  end = std::min(end, list.find("Zu verlegende Bewehrung", begin));
  std::istringstream in(list.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
  const std::string title = "Stab " + std::to_string(bar) + " (L =";
  std::string line;
  int tableLine = -1;  // a table's legend, layout, column places and two head lines precede its rows
  bool ours = false;
  while (std::getline(in, line)) {
    if (line.find("(L =") != std::string::npos) ours = line.find(title) != std::string::npos;
    if (!ours) continue;
    if (line.rfind("#SHOWTABLE", 0) == 0) {
      tableLine = 0;
      tables.emplace_back();
    } else if (line.rfind("#END_OF_TEXT", 0) == 0) {
      tableLine = -1;
    } else if (tableLine >= 0 && ++tableLine > 5) {
      tables.back().push_back(line);
    }
  }
  return tables;
}

// The rows of the tables of a bar's part of the check under `heading`
// (the stem's unless another bar is named), one table after the other.
inline std::vector<std::string> designListLines(const std::string& list, const std::string& heading, int bar = 2) {
  std::vector<std::string> rows;
  for (const std::vector<std::string>& table : designListTables(list, heading, bar))
    rows.insert(rows.end(), table.begin(), table.end());
  return rows;
}

// A row of the steel to place: x, then per face the bending design's, the
// crack check's and the steel to place, and the note (trimmed; empty where
// every check holds).
struct PlacedRow {
  std::vector<double> v;
  std::string note;
};

// The rows of the steel to place per bar number, in the list's order.
inline std::map<int, std::vector<PlacedRow>> steelToPlace(const std::string& whole) {
  std::map<int, std::vector<PlacedRow>> out;
  const std::string list = withoutContinuations(whole);
  const size_t begin = list.find("Zu verlegende Bewehrung");
  if (begin == std::string::npos) return out;
  std::istringstream in(list.substr(begin));
  std::string line;
  int bar = 0, tableLine = -1;  // a table's legend, layout, column places and two head lines precede its rows
  while (std::getline(in, line)) {
    if (const size_t at = line.find("Stab "); at != std::string::npos && line.find("(L =") != std::string::npos)
      bar = std::stoi(line.substr(at + 5));
    if (line.rfind("#SHOWTABLE", 0) == 0) tableLine = 0;
    else if (line.rfind("#END_OF_TEXT", 0) == 0) tableLine = -1;
    else if (tableLine >= 0 && ++tableLine > 5) {
      std::istringstream l(line);
      PlacedRow r;
      for (double x; l >> x;) r.v.push_back(x);
      l.clear();
      std::getline(l, r.note);
      const size_t first = r.note.find_first_not_of(' '), last = r.note.find_last_not_of(' ');
      r.note = first == std::string::npos ? std::string() : r.note.substr(first, last - first + 1);
      out[bar].push_back(r);
    }
  }
  return out;
}

// The marks the tables of the steel to place print for a station's note in
// the list: the note "NW 1,3" names the marks of the checks that fail or
// are not carried out there, and the tables print them as one number, a
// digit per mark in ascending order (13); 0 for no note; NaN for any other
// note (a station without steel to place) or marks out of order.
inline double steelMark(const std::string& note) {
  if (note.empty()) return 0;
  if (note.rfind("NW ", 0) != 0) return NAN;
  double number = 0;
  int last = 0;
  for (size_t at = 3; at < note.size(); at += 2) {
    const int mark = note[at] - '0';
    if (mark <= last || mark > 9 || (at + 1 < note.size() && note[at + 1] != ',')) return NAN;
    number = number * 10 + mark;
    last = mark;
  }
  return number;
}

// The marks of a station's note, one by one ("NW 1,3": 1 and 3; blanks
// around the note do not count).
inline std::vector<int> steelMarks(const std::string& note) {
  std::vector<int> marks;
  const size_t first = note.find_first_not_of(' '), last = note.find_last_not_of(' ');
  const double number = first == std::string::npos ? 0 : steelMark(note.substr(first, last - first + 1));
  if (std::isnan(number)) return marks;
  for (long n = static_cast<long>(number); n > 0; n /= 10) marks.insert(marks.begin(), static_cast<int>(n % 10));
  return marks;
}

// Whether a station's note names the mark.
inline bool hasMark(const std::string& note, int mark) {
  const std::vector<int> marks = steelMarks(note);
  return std::find(marks.begin(), marks.end(), mark) != marks.end();
}

}  // namespace zktest
