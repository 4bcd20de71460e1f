// The example wall's engine input with three further checks, crack width
// (42), fatigue (43) and stresses (44), of copies of its two combinations:
// pictures 3 to 8 repeat the loads of pictures 1 and 2, and each check
// combines its own two of them, the crack check's taken `crack_factor`
// times, the stress check's `stress_factor` times, the fatigue check's
// `fatigue_factor` times. For tests that read what the engine and the
// print lists make of these checks.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zktest {

inline std::string example_with_more_checks(std::string text, double crack_factor = 1, double stress_factor = 1,
                                            double fatigue_factor = 1) {
  // Each load record of pictures 1 and 2 again for pictures 3 to 8.
  const size_t from = text.find("\nLOADPICTURES\n"), to = text.find("\nGROUPS");
  std::istringstream in(text.substr(from + 14, to - from - 14));
  std::string pictures = "\nLOADPICTURES\n", line;
  while (std::getline(in, line)) {
    std::istringstream head(line);
    int count = 0;
    std::string slash;
    if (!(head >> count >> slash) || slash != "/") {
      pictures += line + "\n";
      continue;
    }
    const std::string name = line.substr(line.find('/'));
    std::string records;
    for (int r = 0; r < count && std::getline(in, line); ++r) {
      records += line + "\n";
      const size_t digits = line.find_first_of("0123456789");
      const size_t after = line.find_first_not_of("0123456789", digits);
      const int picture = std::stoi(line.substr(digits));
      for (int copy = 1; copy <= 3; ++copy) records += " " + std::to_string(picture + 2 * copy) + line.substr(after) + "\n";
    }
    pictures += " " + std::to_string(4 * count) + " " + name + "\n" + records;
  }
  text = text.substr(0, from) + pictures + text.substr(to);
  std::string cases = "\nLOADCASES\n 8 /\n";
  for (int c = 1; c <= 8; ++c) cases += " " + std::to_string(c) + " 0 1 2 'Kombination " + std::to_string(c) + "' 0 /\n";
  const size_t lc = text.find("\nLOADCASES\n"), end = text.find("\n#NACHWEISE");
  text = text.substr(0, lc) + cases + text.substr(end);
  std::string checks;
  const char* names[] = {"Rissbreite", "Ermuedung", "Spannungen"};
  char factor[32];
  for (int k = 0; k < 3; ++k) {
    std::snprintf(factor, sizeof factor, "%f", k == 0 ? crack_factor : k == 2 ? stress_factor : fatigue_factor);
    const std::string type = std::to_string(42 + k), a = std::to_string(3 + 2 * k), b = std::to_string(4 + 2 * k);
    checks += " " + type + " " + type + " 0 0 3 '" + names[k] + "' 1 /\n /\n 0 0 0 0 0 0 0 0 0 0 /\n1 0 0 'standard' /\n2 /\n"
              "    " + a + " 0 1 'Kombination' /\n        " + a + " " + factor + " " + factor + " /\n"
              "    " + b + " 0 1 'Kombination' /\n        " + b + " " + factor + " " + factor + " /\n"
              "    2 2 /\n    3 2 /\n    6 2 /\n";
  }
  const size_t last = text.rfind(" 0 /");
  return text.substr(0, last) + checks + text.substr(last);
}

// The example under DIN 1045 (7.88): its checks of kinds 41 to 43 become
// the design, crack and fatigue checks 1 to 3 of that code, and the member
// lines take the layout the option module writes under it: the count line
// "34 49" and only the groups of that code, the ints of lines 1 to 8 and
// the reals of lines 18 to 27 (of the example's text lines: keep 2, leave
// 3, keep 8, leave 12).
inline std::string example_under_din1045(std::string text) {
  const std::string count = "   70 116\n";
  for (size_t at = text.find(count); at != std::string::npos; at = text.find(count, at + 1)) {
    text.replace(at, count.size(), "   34 49\n");
    size_t line = at + 9;
    for (const int keep : {2, -3, 8, -12})
      for (int k = 0; k < (keep > 0 ? keep : -keep); ++k) {
        const size_t end = text.find('\n', line) + 1;
        if (keep > 0) line = end;
        else text.erase(line, end - line);
      }
  }
  for (const char* type : {"1", "2", "3"}) {
    const std::string newer = std::string(" 4") + type + " 4" + type + " 0 0 3";
    if (const size_t at = text.find(newer); at != std::string::npos)
      text.replace(at, newer.size(), std::string(" ") + type + " " + type + " 0 0 3");
  }
  return text;
}

// The fatigue check (of type `type`) of example_with_more_checks split into
// two groups of one combination each (pictures 5 and 6, the example's own
// two load pictures again), so that no group forms a range; the text as it
// was when the check is not found.
inline std::string example_with_one_combination_fatigue(std::string text, int type) {
  const std::string kind = " " + std::to_string(type) + " " + std::to_string(type) + " 0 0 3 'Ermuedung' ";
  const std::string head = kind + "1 /", first = "    5 0 1 'Kombination' /\n";
  const size_t at = text.find(head), group = text.find("2 /\n" + first, at);
  if (at == std::string::npos || group == std::string::npos) return text;
  const size_t second = text.find("    6 0 1 'Kombination' /", group);
  if (second == std::string::npos) return text;
  // The later places first, so that the earlier ones stay where they are.
  text.insert(second, "2 0 0 'zwei' /\n1 /\n");
  text.replace(group, 4, "1 /\n");
  text.replace(at, head.size(), kind + "2 /");
  return text;
}

// The example with the stem's member lines (bar 2's) changed: the base
// reinforcement of face o (cm2/m, the member lines' real 6) and the largest
// reinforcement of both faces together (per cent of the section, real 46).
inline std::string example_with_stem_steel(std::string text, double base_o, double max_ratio) {
  const size_t bar = text.find("\n2 2 3 ", text.find("\nBEAMBEM_PROPS"));
  const size_t lines = text.find("   70 116\n", bar);
  if (bar == std::string::npos || lines == std::string::npos) return text;
  // Where each of the 70 ints and the reals up to the largest ratio stands.
  std::vector<std::pair<size_t, size_t>> at;
  for (size_t from = text.find_first_not_of(" \n", lines + 10); at.size() < 70 + 47 && from != std::string::npos;
       from = text.find_first_not_of(" \n", from)) {
    const size_t end = text.find_first_of(" \n", from);
    at.emplace_back(from, end - from);
    from = end;
  }
  if (at.size() < 70 + 47) return text;
  char value[32];
  // The later place first, so that the earlier one stays where it is.
  for (const auto& [k, v] : {std::pair<size_t, double>{70 + 46, max_ratio}, {70 + 6, base_o}}) {
    std::snprintf(value, sizeof value, "%f", v);
    text.replace(at[k].first, at[k].second, value);
  }
  return text;
}

}  // namespace zktest
