// The stem's stress and fatigue checks of the design list "BEMS.OLI" against
// the rows of the tables of their result sets, as the print lists and the
// visualiser print them: station by station the steel the check used (the
// steel to place of the list), the stresses or ranges per face, the
// utilisations and the verdict.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/design_list.h"

namespace zktest {

// The value of a cell of a list's or a table's row: a number, NaN for the
// filler of a value not given ("------"), the lists' infinity sign (0xEC,
// signed) as an infinite value; false for a word, "inf" and "nan" among
// them, which no list prints.
inline bool cellValue(const std::string& cell, double& v) {
  if (cell.find_first_of("iInN") != std::string::npos) return false;
  if (!cell.empty() && cell.find_first_not_of('-') == std::string::npos) {
    v = NAN;
    return true;
  }
  if (cell == "\xEC" || cell == "-\xEC") {
    v = cell[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return true;
  }
  char* end = nullptr;
  v = std::strtod(cell.c_str(), &end);
  return !cell.empty() && !*end;
}

// The values a design list row begins with (its words end them).
inline std::vector<double> leadingNumbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  double x;
  for (std::string cell; in >> cell && cellValue(cell, x);) v.push_back(x);
  return v;
}

// A figure of a table against the design list's: within half the list's
// last digit, an infinite one infinite in both.
inline void expectFigure(double printed, double listed, double half, const char* what) {
  if (std::isinf(listed) || std::isinf(printed)) {
    EXPECT_EQ(printed, listed) << what;
  } else {
    EXPECT_NEAR(printed, listed, half) << what;
  }
}

// The verdicts of a table's rows, and its infinite utilisations.
struct RowCounts {
  int met = 0, failed = 0, infinite = 0;
};

// Half the last digit of the design list's figures with one and two
// decimals, and of the tables' three.
constexpr double ONE_DECIMAL = 0.05 + 0.0005, TWO_DECIMALS = 0.005 + 0.0005, TABLE_STEEL = 0.005 + 0.0005;

// A table row's station places against the list's: the table counts along
// its beam chain, which may begin below the stem, so both from the first
// station; skipped where `places` is false (a table of another system).
// Within `half`: half the last digit, or, where the chain's first station
// is not the bar's start, the three places' roundings together.
inline void expectPlace(const std::vector<std::vector<double>>& rows, size_t k, double listed, bool places,
                        double half = 0.0005) {
  if (places) {
    EXPECT_NEAR(rows[k][0] - rows[0][0], listed, half);
  }
}

// The rows of a table of the stem against the design list's rows of the
// check under `heading` (`listedValues` values each, x first, then the
// verdict's words) and its steel to place, the table's steel in columns 1
// and 2 and its verdict (AB: 3 not met, 1 met) last; `figures` compares
// the other columns of a station. The rows' verdicts and infinite
// utilisations counted.
template <typename Figures>
RowCounts expectRowsAsListed(const std::string& list, const char* heading, size_t listedValues,
                             const std::vector<std::vector<double>>& rows, size_t columns, bool places,
                             Figures figures) {
  RowCounts counts;
  const std::vector<std::string> listed = designListLines(list, heading);
  const std::vector<PlacedRow> placed = steelToPlace(list).at(2);
  EXPECT_EQ(listed.size(), placed.size());
  EXPECT_EQ(rows.size(), listed.size());
  for (size_t k = 0; k < rows.size() && k < listed.size() && k < placed.size(); ++k) {
    const std::vector<double> l = leadingNumbers(listed[k]);
    const std::vector<double>& r = rows[k];
    SCOPED_TRACE("station " + listed[k]);
    if (l.size() != listedValues || r.size() != columns || placed[k].v.size() != 7) {
      ADD_FAILURE() << l.size() << " values listed, " << r.size() << " printed, " << placed[k].v.size() << " placed";
      continue;
    }
    expectPlace(rows, k, l[0], places);
    EXPECT_NEAR(r[1], placed[k].v[3], TABLE_STEEL) << "As oben, the steel to place";
    EXPECT_NEAR(r[2], placed[k].v[6], TABLE_STEEL) << "As unten, the steel to place";
    figures(r, l);
    const bool notMet = listed[k].find("nicht erf") != std::string::npos;
    EXPECT_EQ(r.back(), notMet ? 3.0 : 1.0) << "AB";
    ++(notMet ? counts.failed : counts.met);
    counts.infinite += std::isinf(r[r.size() - 2]);
  }
  return counts;
}

// The rows of a stress table: Stelle, As oben, As unten, sigma s oben,
// sigma s unten, sigma c, AB; against the list's check "Nachweis 44" (x,
// min sigma c, max sigma s o, max sigma s u, verdict) and its steel to
// place.
inline RowCounts expectStressRowsAsListed(const std::string& list, const std::vector<std::vector<double>>& rows,
                                          bool places) {
  return expectRowsAsListed(list, "Nachweis 44 ", 4, rows, 7, places,
                            [](const std::vector<double>& r, const std::vector<double>& l) {
                              expectFigure(r[3], l[2], ONE_DECIMAL, "sigma s oben");
                              expectFigure(r[4], l[3], ONE_DECIMAL, "sigma s unten");
                              expectFigure(r[5], l[1], TWO_DECIMALS, "sigma c");
                            });
}

// The rows of a table of the stress check's extremes: Stelle, As oben, As
// unten, min and max sigma s oben, the same of face u, min sigma c, AB;
// against the same list.
inline RowCounts expectStressExtremeRowsAsListed(const std::string& list,
                                                 const std::vector<std::vector<double>>& rows, bool places) {
  return expectRowsAsListed(list, "Nachweis 44 ", 4, rows, 9, places,
                            [](const std::vector<double>& r, const std::vector<double>& l) {
                              EXPECT_LE(r[3], r[4]) << "sigma s oben";
                              EXPECT_LE(r[5], r[6]) << "sigma s unten";
                              expectFigure(r[4], l[2], ONE_DECIMAL, "max sigma s oben");
                              expectFigure(r[6], l[3], ONE_DECIMAL, "max sigma s unten");
                              expectFigure(r[7], l[1], TWO_DECIMALS, "min sigma c");
                            });
}

// The rows of a fatigue table: Stelle, As oben, As unten, min and max
// sigma s oben and its range, the same of face u, min sigma c, Uc, Uv, AB;
// against the list's check "Nachweis 43" (x, the ranges of face o and u,
// Uc, Uv, verdict) and its steel to place.
inline RowCounts expectFatigueRowsAsListed(const std::string& list, const std::vector<std::vector<double>>& rows,
                                           bool places) {
  return expectRowsAsListed(list, "Nachweis 43 ", 5, rows, 13, places,
                            [](const std::vector<double>& r, const std::vector<double>& l) {
                              EXPECT_NEAR(r[5], r[4] - r[3], 0.0015) << "the range of face o between its stresses";
                              EXPECT_NEAR(r[8], r[7] - r[6], 0.0015) << "the range of face u between its stresses";
                              expectFigure(r[5], l[1], ONE_DECIMAL, "range of sigma s oben");
                              expectFigure(r[8], l[2], ONE_DECIMAL, "range of sigma s unten");
                              expectFigure(r[10], l[3], TWO_DECIMALS, "Uc");
                              expectFigure(r[11], l[4], TWO_DECIMALS, "Uv");
                            });
}

// The walls whose stems fail their stress and fatigue checks at some
// stations (their engine inputs as STELVO writes them, pinned by its
// tests): a slim stem whose largest steel does not carry the bending near
// its foot, where both checks fail and above which both hold; the same
// stem under alternating shear, which fails its fatigue everywhere, its
// shear's fatigue utilisation infinite where the right side of the check
// is not positive, and holds its stresses only near its crest.
struct StressFatigueWall {
  const char* input;
  bool fatigueHeldSomewhere;
  bool infiniteSomewhere;
};
inline void PrintTo(const StressFatigueWall& wall, std::ostream* out) { *out << wall.input; }
inline const StressFatigueWall stressFatigueWalls[] = {
    {"spannung_ermuedung_wand.EIN", true, false},
    {"querkraftwechsel_wand.EIN", false, true},
};

// The verdicts and infinite utilisations a wall's tables must show.
inline void expectCounts(const StressFatigueWall& wall, const RowCounts& stress, const RowCounts& fatigue) {
  EXPECT_GT(stress.met, 0);
  EXPECT_GT(stress.failed, 0);
  EXPECT_GT(fatigue.failed, 0);
  EXPECT_EQ(fatigue.met > 0, wall.fatigueHeldSomewhere);
  EXPECT_EQ(fatigue.infinite > 0, wall.infiniteSomewhere);
}

}  // namespace zktest
