// Walls whose stems' struts crush near the foot or whose heel cannot hold
// its crack limit, and the design list "BEMS.OLI" of such a wall against
// the tables of the steel to place and
// of the shear check, as the print lists and the visualiser print them,
// station by station and bar by bar: the stem and the base slab.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/design_list.h"
#include "support/stress_fatigue_rows.h"

namespace zktest {

// The bars the engine designs in a wall's frame: the stem (2), the toe (3)
// and the heel (6).
inline constexpr int designedBars[] = {2, 3, 6};

// The places of a bar that does not begin its chain: the row's, the bar's
// first row's and the list's, each rounded to its last digit.
constexpr double PLACES_ROUNDED = 3 * 0.0005 + 1e-9;

// A row of a bar's shear table in the design list: x, V_Ed, V_Rd,c,
// V_Rd,max, z and asw (NaN where no stirrups are needed), and the verdict.
struct ShearRow {
  std::vector<double> v;
  std::string verdict;
};

// The shear table of a bar (the last table of its part of the design
// check); a row whose values are blank (not computed) is left out, so the
// rows are those of the computed stations.
inline std::vector<ShearRow> shearRows(const std::string& list, int bar) {
  std::vector<ShearRow> rows;
  const std::vector<std::vector<std::string>> tables = designListTables(list, "Nachweis 41 ", bar);
  if (tables.empty()) return rows;
  for (const std::string& line : tables.back()) {
    std::istringstream in(line);
    ShearRow r;
    double x;
    std::string cell;
    while (in >> cell && cellValue(cell, x)) r.v.push_back(x);
    if (r.v.size() == 5) r.v.push_back(NAN);
    std::string rest;
    std::getline(in, rest);
    r.verdict = cell + rest;
    r.verdict.erase(r.verdict.find_last_not_of(' ') + 1);
    rows.push_back(r);
  }
  return rows;
}

// A wall whose stem's struts crush near its foot (V_Ed > V_Rd,max), its
// engine input as STELVO writes it (pinned by its tests), whose other
// checks hold everywhere; stirrups allowed or to be avoided. Expected over
// all its designed bars: the stations whose
// struts crush, those whose shear is not met without stirrups, those
// that place stirrups and those whose crack limit cannot be held.
struct StrutWall {
  const char* input;
  bool avoid;
  int crushing, notMetWithoutStirrups, withStirrups;
  int crackNotHeld = 0;
};
inline void PrintTo(const StrutWall& wall, std::ostream* out) { *out << wall.input; }
inline const StrutWall strutWalls[] = {
    {"druckstreben_wand.EIN", false, 2, 0, 1},
    {"druckstreben_ohne_buegel_wand.EIN", true, 2, 1, 0},
};

// The walls whose tables of the steel to place carry marks: those above,
// and a wall whose heel cannot hold its crack limit at its three stations
// nearest the stem (pinned by STELVO's tests), where it places stirrups
// too, as at three more stations of the heel and the toe nearest the stem.
inline const StrutWall markedWalls[] = {
    strutWalls[0],
    strutWalls[1],
    {"rissige_ferse_wand.EIN", false, 0, 0, 6, 3},
};

// The marks of a table of the steel to place counted over a wall.
struct MarkCounts {
  int crushing = 0, notMet = 0, withStirrups = 0, crackNotHeld = 0;
};

// The rows of a bar's table of the steel to place (Stelle, As oben, As
// unten, mu s, asw, NW) against the design list: station by station the
// steel to place, the mark of the note the list names there and the
// stirrups to place, those of the bar's shear table where its check is met
// with stirrups, none where it is met without them or not met. The mark
// follows from the crack check's verdict and the shear table's own
// figures, as the rules of the checks say, one digit per failing check:
// 2 where the crack check notes that its limit cannot be held, beside it 3
// where V_Ed exceeds V_Rd,max, else, above V_Rd,c, 4 where stirrups are to
// be avoided (23, 24 where both fail), 8 where the fatigue check's row
// fails, 9 where it is not carried out; 0 where no other check fails. Where the shear fails the stirrups
// are no value. `places`
// compares the stations' places from the bar's first one.
inline void expectSteelRowsAsListed(const std::string& list, int bar, const std::vector<std::vector<double>>& rows,
                                    bool avoid, bool places, MarkCounts& counts) {
  SCOPED_TRACE("bar " + std::to_string(bar));
  const std::vector<PlacedRow> placed = steelToPlace(list)[bar];
  const std::vector<ShearRow> shear = shearRows(list, bar);
  // The crack check's rows of the bar, none where it is not made.
  const std::vector<std::string> crack = designListLines(list, "Nachweis 42 ", bar);
  // The fatigue check's rows of the bar, none where it is not made.
  const std::vector<std::string> fatigue = designListLines(list, "Nachweis 43 ", bar);
  ASSERT_EQ(placed.size(), 21u);
  ASSERT_EQ(shear.size(), placed.size());
  ASSERT_EQ(rows.size(), placed.size());
  ASSERT_TRUE(crack.empty() || crack.size() == placed.size()) << crack.size();
  ASSERT_TRUE(fatigue.empty() || fatigue.size() == placed.size()) << fatigue.size();
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::vector<double>& r = rows[k];
    const PlacedRow& p = placed[k];
    const ShearRow& s = shear[k];
    SCOPED_TRACE("station " + std::to_string(k) + " " + p.note + " / " + s.verdict);
    ASSERT_EQ(r.size(), 6u);
    ASSERT_EQ(p.v.size(), 7u);
    ASSERT_EQ(s.v.size(), 6u);
    expectPlace(rows, k, p.v[0], places, PLACES_ROUNDED);
    EXPECT_NEAR(s.v[0], p.v[0], 0.0005) << "the shear table's station";
    EXPECT_NEAR(r[1], p.v[3], TABLE_STEEL) << "As oben";
    EXPECT_NEAR(r[2], p.v[6], TABLE_STEEL) << "As unten";
    const double vEd = s.v[1], vRdc = s.v[2], vRdmax = s.v[3], asw = s.v[5];
    const bool crushing = vEd > vRdmax, needed = vEd > vRdc, notMet = !crushing && needed && avoid;
    const bool cracking = !crack.empty() && crack[k].find("nicht einzuhalten") != std::string::npos;
    const bool tiring = !fatigue.empty() && fatigue[k].find("nicht erf") != std::string::npos;
    const bool untried = !fatigue.empty() && fatigue[k].find("nicht geführt") != std::string::npos;
    // Every failing check's digit, in ascending order.
    const std::pair<bool, int> checks[] = {{cracking, 2}, {crushing, 3}, {notMet, 4}, {tiring, 8}, {untried, 9}};
    double mark = 0;
    for (const auto& [fails, digit] : checks)
      if (fails) mark = mark * 10 + digit;
    EXPECT_EQ(steelMark(p.note), mark) << "the list's note";
    if (crushing) {
      EXPECT_EQ(s.verdict.rfind("VEd/VRd,max = ", 0), 0u);
    } else if (notMet) {
      EXPECT_EQ(s.verdict, "ohne asw nicht erfüllt");
    } else if (!needed) {
      EXPECT_EQ(s.verdict, "ohne Schubbewehrung");
    }
    EXPECT_EQ(r[5], mark) << "NW";
    if (!crushing && !notMet && needed) {
      EXPECT_EQ(s.verdict, "mit Schubbewehrung");
      ASSERT_FALSE(std::isnan(asw));
      EXPECT_GT(asw, 0);
      EXPECT_NEAR(r[4], asw, TWO_DECIMALS) << "asw, as the shear check places it";
    } else if (crushing || notMet) {
      // No stirrups placed, and none that reads as none needed: no value.
      EXPECT_TRUE(std::isnan(r[4])) << "asw " << r[4];
    } else {
      EXPECT_EQ(r[4], 0.0) << "asw: no stirrups needed";
    }
    counts.crushing += crushing;
    counts.notMet += notMet;
    counts.withStirrups += r[4] > 0;
    counts.crackNotHeld += cracking;
  }
}

// The rows of a bar's table of the shear check (Stelle, VEd, VRd,ct,
// VRd,max, SB, asw) against the design list's shear table: station by
// station the governing combination's V_Ed, V_Rd,c and V_Rd,max, the range
// (3 not met: the struts crush, or stirrups needed and to be avoided; 2
// with stirrups; 1 without) and the stirrups, none where the check is not
// met.
inline void expectShearRowsAsListed(const std::string& list, int bar, const std::vector<std::vector<double>>& rows,
                                    bool avoid, bool places) {
  SCOPED_TRACE("bar " + std::to_string(bar));
  const std::vector<ShearRow> shear = shearRows(list, bar);
  ASSERT_EQ(shear.size(), 21u);
  ASSERT_EQ(rows.size(), shear.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::vector<double>& r = rows[k];
    const ShearRow& s = shear[k];
    SCOPED_TRACE("station " + std::to_string(k) + " " + s.verdict);
    ASSERT_EQ(r.size(), 6u);
    ASSERT_EQ(s.v.size(), 6u);
    expectPlace(rows, k, s.v[0], places, PLACES_ROUNDED);
    EXPECT_NEAR(r[1], s.v[1], ONE_DECIMAL) << "VEd";
    EXPECT_NEAR(r[2], s.v[2], ONE_DECIMAL) << "VRd,c";
    EXPECT_NEAR(r[3], s.v[3], ONE_DECIMAL) << "VRd,max";
    const bool needed = s.v[1] > s.v[2], failed = s.v[1] > s.v[3] || (needed && avoid);
    EXPECT_EQ(r[4], failed ? 3.0 : needed ? 2.0 : 1.0) << "SB";
    if (needed && !failed) {
      EXPECT_NEAR(r[5], s.v[5], TWO_DECIMALS) << "asw";
    } else {
      EXPECT_EQ(r[5], 0.0) << "asw: no stirrups placed";
    }
  }
}

// A wall's counts against those it must show.
inline void expectMarkCounts(const StrutWall& wall, const MarkCounts& counts) {
  EXPECT_EQ(counts.crushing, wall.crushing);
  EXPECT_EQ(counts.notMet, wall.notMetWithoutStirrups);
  EXPECT_EQ(counts.withStirrups, wall.withStirrups);
  EXPECT_EQ(counts.crackNotHeld, wall.crackNotHeld);
}

}  // namespace zktest
