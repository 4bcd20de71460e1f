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

// The mark the tables of the steel to place print for a station's note in
// the list, as their legend names them: 0 none, 1 "Biegung nicht
// bemessbar", 2 "Riss nicht einzuhalten", 3 "VEd > VRd,max", 4 "Querkraft
// nicht erfüllt" (whatever code page its last word is in), 5 "As > größte
// Bewehrung", 6 "Riss nicht geführt"; NaN for any other note (a station without steel to place).
inline double steelMark(const std::string& note) {
  if (note.empty()) return 0;
  if (note == "Biegung nicht bemessbar") return 1;
  if (note == "Riss nicht einzuhalten") return 2;
  if (note == "VEd > VRd,max") return 3;
  if (note.rfind("Querkraft nicht erf", 0) == 0) return 4;
  if (note.rfind("As > gr", 0) == 0) return 5;
  if (note.rfind("Riss nicht gef", 0) == 0) return 6;
  return NAN;
}

}  // namespace zktest
