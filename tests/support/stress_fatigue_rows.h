// The stem's stress and fatigue checks of the design list "BEMS.OLI" against
// the rows of the tables of their result sets, as the print lists and the
// visualiser print them: station by station the steel the check used (the
// steel to place of the list), the stresses or ranges per face, the
// utilisations and the verdict.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/design_list.h"

namespace zktest {

// The numbers a design list row begins with (its words end them).
inline std::vector<double> leadingNumbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  for (double x; in >> x;) v.push_back(x);
  return v;
}

// Half the last digit of the design list's figures with one and two
// decimals, and of the tables' three.
constexpr double ONE_DECIMAL = 0.05 + 0.0005, TWO_DECIMALS = 0.005 + 0.0005, TABLE_STEEL = 0.005 + 0.0005;

// A table row's station places against the list's: the table counts along
// its beam chain, which may begin below the stem, so both from the first
// station; skipped where `places` is false (a table of another system).
inline void expectPlace(const std::vector<std::vector<double>>& rows, size_t k, double listed, bool places) {
  if (places) {
    EXPECT_NEAR(rows[k][0] - rows[0][0], listed, 0.0005);
  }
}

// The rows of a stress table: Stelle, As oben, As unten, sigma s oben,
// sigma s unten, sigma c, AB; against the list's check "Nachweis 44" (x,
// min sigma c, max sigma s o, max sigma s u, verdict) and its steel to
// place. Some stations must fail and some hold.
inline void expectStressRowsAsListed(const std::string& list, const std::vector<std::vector<double>>& rows,
                                     bool places) {
  const std::vector<std::string> listed = designListLines(list, "Nachweis 44 ");
  const std::vector<PlacedRow> placed = steelToPlace(list).at(2);
  ASSERT_EQ(listed.size(), placed.size());
  ASSERT_EQ(rows.size(), listed.size());
  int failed = 0, met = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::vector<double> l = leadingNumbers(listed[k]);
    SCOPED_TRACE("station " + listed[k]);
    ASSERT_EQ(l.size(), 4u);
    ASSERT_EQ(rows[k].size(), 7u);
    ASSERT_EQ(placed[k].v.size(), 7u);
    expectPlace(rows, k, l[0], places);
    EXPECT_NEAR(rows[k][1], placed[k].v[3], TABLE_STEEL) << "As oben, the steel to place";
    EXPECT_NEAR(rows[k][2], placed[k].v[6], TABLE_STEEL) << "As unten, the steel to place";
    EXPECT_NEAR(rows[k][3], l[2], ONE_DECIMAL) << "sigma s oben";
    EXPECT_NEAR(rows[k][4], l[3], ONE_DECIMAL) << "sigma s unten";
    EXPECT_NEAR(rows[k][5], l[1], TWO_DECIMALS) << "sigma c";
    const bool notMet = listed[k].find("nicht erf") != std::string::npos;
    EXPECT_EQ(rows[k][6], notMet ? 3.0 : 1.0) << "AB";
    ++(notMet ? failed : met);
  }
  EXPECT_GT(failed, 0);
  EXPECT_GT(met, 0);
}

// The rows of a fatigue table: Stelle, As oben, As unten, min and max
// sigma s oben and its range, the same of face u, min sigma c, Uc, Uv, AB;
// against the list's check "Nachweis 43" (x, the ranges of face o and u,
// Uc, Uv, verdict) and its steel to place. Some stations must fail and
// some hold.
inline void expectFatigueRowsAsListed(const std::string& list, const std::vector<std::vector<double>>& rows,
                                      bool places) {
  const std::vector<std::string> listed = designListLines(list, "Nachweis 43 ");
  const std::vector<PlacedRow> placed = steelToPlace(list).at(2);
  ASSERT_EQ(listed.size(), placed.size());
  ASSERT_EQ(rows.size(), listed.size());
  int failed = 0, met = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::vector<double> l = leadingNumbers(listed[k]);
    const std::vector<double>& r = rows[k];
    SCOPED_TRACE("station " + listed[k]);
    ASSERT_EQ(l.size(), 5u);
    ASSERT_EQ(r.size(), 13u);
    ASSERT_EQ(placed[k].v.size(), 7u);
    expectPlace(rows, k, l[0], places);
    EXPECT_NEAR(r[1], placed[k].v[3], TABLE_STEEL) << "As oben, the steel to place";
    EXPECT_NEAR(r[2], placed[k].v[6], TABLE_STEEL) << "As unten, the steel to place";
    EXPECT_NEAR(r[5], r[4] - r[3], 0.0015) << "the range of face o between its stresses";
    EXPECT_NEAR(r[8], r[7] - r[6], 0.0015) << "the range of face u between its stresses";
    EXPECT_NEAR(r[5], l[1], ONE_DECIMAL) << "range of sigma s oben";
    EXPECT_NEAR(r[8], l[2], ONE_DECIMAL) << "range of sigma s unten";
    EXPECT_NEAR(r[10], l[3], TWO_DECIMALS) << "Uc";
    EXPECT_NEAR(r[11], l[4], TWO_DECIMALS) << "Uv";
    const bool notMet = listed[k].find("nicht erf") != std::string::npos;
    EXPECT_EQ(r[12], notMet ? 3.0 : 1.0) << "AB";
    ++(notMet ? failed : met);
  }
  EXPECT_GT(failed, 0);
  EXPECT_GT(met, 0);
}

}  // namespace zktest
