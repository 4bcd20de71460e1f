// Line tables on a line of four edges between two numbered nodes: which
// points the options select (boundary, extreme and optimised intermediate
// values, every intermediate value with equal rows once), the marks of the
// extremes, the extreme lines without position, the tolerance of a zero
// deviation, the line headings and the cut-description cell.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/feview/edge.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/station_marks.h"
#include "kestravo/feview/frame_world.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/position.h"
#include "kestravo/ui/line_table.h"
#include "kestravo/ui/result_table.h"
#include "support/golden.h"
#include "table_fixture.h"

namespace ui {
namespace {

using ui_test::TableNode;

constexpr const char* goldenDir = "kestravo/ui/tables";

// Node 1 at position 0, unnumbered points at 1, 2, 3, node 2 at 4; value A =
// 10 - 2 s, value B = s^3 (or 3 s when linear).
class LineTable : public ::testing::Test {
 protected:
  void SetUp() override { ui_test::loadTestFormats(); }
  void build(geometry::GeoGroup* line, bool linear) {
    for (int k = 0; k <= 4; ++k) {
      const float s = float(k);
      const int number = k == 0 ? 1 : k == 4 ? 2 : 0;
      points.push_back(std::make_unique<TableNode>(number, s, 0.f,
                                                   std::vector<float>{10 - 2 * s, linear ? 3 * s : s * s * s}));
    }
    for (int k = 0; k < 4; ++k)
      line->add(new feview::FEViewLineEdge(k + 1, points[size_t(k)].get(), points[size_t(k) + 1].get(), float(k),
                                           float(k + 1)));
  }
  std::string write(geometry::GeoGroup* line, const char* formatName, uint32_t selection, float percentage = 0,
                    uint32_t extraOptions = 0) {
    TableFormat* f = ui_test::testFormat(formatName);
    LineTableOptions o;
    o.printSelection = selection;
    o.optionFlags = uint32_t(f->optionFlags) | extraOptions;
    o.percentageDeviation = percentage;
    return zktest::capture([&](FILE* file) {
      EXPECT_TRUE(writeLineTable(file, f, ui_test::componentsOf(codes), 2, line, ui_test::nodeItself, &o, nullptr, 0,
                                 nullptr));
    });
  }
  // The positions of the printed rows.
  static std::vector<std::string> rowPositions(const std::string& out) {
    std::vector<std::string> rows;
    size_t at = 0;
    while ((at = out.find('\n', at)) != std::string::npos) {
      ++at;
      const std::string line = out.substr(at, out.find('\n', at) - at);
      if (line.size() == 32 && line[0] == ' ' && line.find("Min") == std::string::npos &&
          line.find("Max") == std::string::npos)
        rows.push_back(line.substr(6, 8));
    }
    return rows;
  }
  std::vector<std::unique_ptr<TableNode>> points;
  std::vector<int32_t> codes{100, 101};
};

// Boundary, extreme and optimised intermediate values (0x107): on linear
// values only the numbered points and the first and last point of each run.
TEST_F(LineTable, OptimisedOnLinearRuns) {
  feview::FEViewPosition line(7, "Stab 7");
  build(&line, true);
  const std::string out = write(&line, "TW_LINE0", 0x107);
  EXPECT_GOLDEN_IN(goldenDir, "line_linear.oli", out);
  EXPECT_EQ(rowPositions(out), (std::vector<std::string>{"   0.000", "   1.000", "   4.000"}));
}

// On B = s^3 the tolerance decides: range 64, 20 % keeps the point at 3
// (deviation 16 of the chord from 1 to 4), 50 % none, 0 % every point.
TEST_F(LineTable, OptimisedIntermediateValuesByTolerance) {
  feview::FEViewPosition line(7, "Stab 7");
  build(&line, false);
  struct Case {
    float percentage;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {20, {"   0.000", "   1.000", "   3.000", "   4.000"}},
      {50, {"   0.000", "   1.000", "   4.000"}},
      {0, {"   0.000", "   1.000", "   2.000", "   3.000", "   4.000"}},
  };
  for (const Case& c : cases) EXPECT_EQ(rowPositions(write(&line, "TW_LINE0", 0x107, c.percentage)), c.rows) << c.percentage;
}

// Every intermediate value (mode 0): the shared end of two edges is printed
// once.
TEST_F(LineTable, AllIntermediateValuesEqualRowsOnce) {
  feview::FEViewPosition line(7, "Stab 7");
  build(&line, false);
  const std::string out = write(&line, "TW_LINE0", TABLE_PRINT_INTERMEDIATE);
  EXPECT_EQ(rowPositions(out), (std::vector<std::string>{"   0.000", "   1.000", "   2.000", "   3.000", "   4.000"}));
  // Without options every collected point goes out, equal rows once.
  const std::string all = zktest::capture([&](FILE* file) {
    EXPECT_TRUE(writeLineTable(file, ui_test::testFormat("TW_LINE0"), ui_test::componentsOf(codes), 2, &line,
                               ui_test::nodeItself, nullptr, nullptr, 0, nullptr));
  });
  EXPECT_EQ(rowPositions(all), rowPositions(out));
}

// Extreme values only, marked; the format without position in the extreme
// lines still prints the position in every row.
TEST_F(LineTable, MarkedExtremesAndExtremeLinesWithoutPosition) {
  feview::FEViewPosition line(7, "Stab 7");
  build(&line, false);
  const std::string out = write(&line, "TW_LINENP0", TABLE_PRINT_EXTREMES, 0, FORMAT_MARK_EXTREMES);
  EXPECT_GOLDEN_IN(goldenDir, "line_extremes.oli", out);
}

// The deviation between the chord and a point: 0.0005 stays under the
// tolerance of at least 0.001 that a zero absolute deviation keeps; 0.002
// does not.
TEST_F(LineTable, ZeroDeviationKeepsAToleranceOf0001) {
  struct Case {
    float middle;
    bool selected;
  };
  for (const Case c : {Case{0.5005f, false}, Case{0.502f, true}, Case{0.4985f, true}}) {
    LinePoint p[3];
    const float values[3] = {0, c.middle, 1};
    for (int i = 0; i < 3; ++i) {
      p[i].position = float(i);
      p[i].values[0] = values[i];
      p[i].statuses[0] = geometry::geoOk;
    }
    const float range = 1, floor = 0.0001f;
    LineTableOptions o;
    optimiseLineSegment(p, 0, 2, &range, &floor, 1, o);
    EXPECT_EQ((p[1].flags & LINE_POINT_INTERMEDIATE) != 0, c.selected) << c.middle;
  }
}

// The reinforcement table's NW column holds each station's set of marks
// ("78": checks 7 and 8 fail there), no quantity: a station whose marks
// name a failing or omitted check is printed whatever the thinning, and
// the marks neither make a station an extreme nor an intermediate row.
// Stations at 0 to 5 (nodes at the ends), As o = 10 - s (linear, so the
// optimised rows keep none of it), marks 0, 78, 8, 8, 0, 0; the tolerance
// 100 % of each column's range: thinned, the rows at the ends and the
// three marked stations, never the unmarked one at 4; the extremes alone
// (no intermediate rows) keep the marked stations too.
TEST_F(LineTable, StationsWhoseMarksNameAFailingCheckAreNeverThinnedAway) {
  feview::FEViewPosition line(2, "Stab 2");
  const float marks[] = {0, 78, 8, 8, 0, 0};
  for (int k = 0; k <= 5; ++k) {
    const float s = float(k);
    std::vector<float> values(size_t(feview::stationMarksCode - ui_test::firstCode + 1), 0.f);
    values[0] = 10 - s;  // As oben
    values[1] = 2;       // As unten
    values.back() = marks[k];
    points.push_back(std::make_unique<TableNode>(k == 0 ? 1 : k == 5 ? 2 : 0, s, 0.f, values));
  }
  for (int k = 0; k < 5; ++k)
    line.add(new feview::FEViewLineEdge(k + 1, points[size_t(k)].get(), points[size_t(k) + 1].get(), float(k),
                                        float(k + 1)));
  codes = {100, 101, 102, 103, feview::stationMarksCode};
  struct Case {
    uint32_t selection;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0x107, {"   0.000", "   1.000", "   2.000", "   3.000", "   5.000"}},
      {TABLE_PRINT_BOUNDARY | TABLE_PRINT_EXTREMES, {"   0.000", "   1.000", "   2.000", "   3.000", "   5.000"}},
  };
  for (const Case& c : cases) {
    TableFormat* f = ui_test::testFormat("B_ASALLNW0");
    LineTableOptions o;
    o.printSelection = c.selection;
    o.optionFlags = uint32_t(f->optionFlags) | FORMAT_NO_LINE_HEADING;
    o.percentageDeviation = 100;
    const std::string out = zktest::capture([&](FILE* file) {
      EXPECT_TRUE(writeLineTable(file, f, ui_test::componentsOf(codes), 5, &line, ui_test::nodeItself, &o, nullptr,
                                 0, nullptr));
    });
    // A row: its number (at the nodes), its position and the five values.
    std::vector<std::string> rows;
    std::istringstream in(out);
    for (std::string row; std::getline(in, row);) {
      std::istringstream cells(row);
      std::vector<double> v;
      for (double x; cells >> x;) v.push_back(x);
      if (!cells.eof() || (v.size() != 6 && v.size() != 7)) continue;
      char text[16];
      std::snprintf(text, sizeof text, "%8.3f", v[v.size() - 6]);
      rows.push_back(text);
    }
    EXPECT_EQ(rows, c.rows) << c.selection << "\n" << out;
  }
}

// The program's envelope of N and V along a beam (minima, then maxima):
// each point's minima in the row of its place, its maxima in the row under
// it; the extreme lines from both, with the position left blank (-3.000
// occurs at 0, -44.229 at 1, 30.520 at 1: no one position). Values by hand:
// N -3, 0.5, 0, 0.192, -1, -0.5; V 10, 22.637, -44.229, 30.52, 5, 6.
TEST_F(LineTable, EnvelopePrintsMinimaAndMaximaRows) {
  feview::FEViewPosition line(3, "Stab 3");
  const std::vector<std::vector<float>> values = {{-3, 10, 0.5f, 22.637f}, {0, -44.229f, 0.192f, 30.52f},
                                                  {-1, 5, -0.5f, 6}};
  for (int k = 0; k < 3; ++k)
    points.push_back(std::make_unique<TableNode>(k == 0 ? 1 : k == 2 ? 2 : 0, float(k), 0.f, values[size_t(k)]));
  for (int k = 0; k < 2; ++k)
    line.add(new feview::FEViewLineEdge(k + 1, points[size_t(k)].get(), points[size_t(k) + 1].get(), float(k),
                                        float(k + 1)));
  codes = {100, 101, 102, 103};
  TableFormat* f = ui_test::testFormat("B_XQI0");
  LineTableOptions o;
  o.printSelection = TABLE_PRINT_INTERMEDIATE;
  o.optionFlags = uint32_t(f->optionFlags) | FORMAT_NO_LINE_HEADING;
  const std::string out = zktest::capture([&](FILE* file) {
    EXPECT_TRUE(writeLineTable(file, f, ui_test::componentsOf(codes), 2, &line, ui_test::nodeItself, &o, nullptr, 0,
                               nullptr));
  });
  EXPECT_NE(out.find("\n      Nr     Stelle              N          Q\n"
                     "                [m]         [kN/m]     [kN/m]\n"
                     "       1      0.000 min     -3.000     10.000\n"
                     "                    max      0.500     22.637\n"
                     "              1.000 min      0.000    -44.229\n"
                     "                    max      0.192     30.520\n"
                     "       2      2.000 min     -1.000      5.000\n"
                     "                    max     -0.500      6.000\n"
                     " Minimum                    -3.000    -44.229\n"
                     " Maximum                     0.500     30.520\n"),
            std::string::npos)
      << out;
}

// A cut with a reference part: the description from "XY_CUT_DESC" in the
// object cell and the heading "Schnitt 3: Mein Schnitt".
TEST_F(LineTable, CutDescriptionAndHeading) {
  feview::FEViewPosition wall(5, "Wand");
  feview::FEViewLineCut cut(3, "Mein Schnitt", {0, 0, 0}, {4, 0, 0}, &wall);
  build(&cut, true);
  const std::string out = write(&cut, "TW_LINE0", 0x1);
  EXPECT_GOLDEN_IN(goldenDir, "line_cut.oli", out);
  EXPECT_NE(out.find(" \xCE{\xCER0xf00} \xCE" "bSchnitt 3: \xCErMein Schnitt\n"), std::string::npos) << out;
  // The heading switched off by the option.
  EXPECT_EQ(write(&cut, "TW_LINE0", 0x1, 0, FORMAT_NO_LINE_HEADING).find("0xf00"), std::string::npos);
}

// The fatigue table of a fatigue check's extremes (check 43, category 15)
// on a bar of two stations, read from the engine's lines: the first fails
// by the shear's fatigue alone (Uc 0.335, U_v 1.250, verdict 3); the second
// comes from a set written before U_v was carried (its line ends after the
// verdict), so its U_v shows "----", never 0.000. The verdict is a whole
// number, as its legend names it. The columns: As o, As u,
// min, max and range of face o's and face u's steel stress, min sigma c,
// Uc, U_v, AB.
TEST_F(LineTable, TheFatigueTableShowsTheShearUtilisationBesideItsVerdict) {
  ui_test::loadTestFormats();
  // The extremes' 16 results (0), then the check's: the steel in place and
  // its ratio, nothing added, the base steel, the stress ranges of face o
  // and u, Uc, the least stresses of face o, u and the concrete, the
  // largest of face o and u, the verdict.
  const std::string fatigue = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 5 7.5 0.2 0 0 5 7.5 10 60 0.335 -5 20 -8 5 80 3";
  const geometry::ResultReadContext set{nullptr, 430515};
  feview::ROFA2DBeamVertex* vertices[2];
  const char* lines[] = {"1 3080 %s 1.25\n", "2 1032 %s\n"};  // 8 | 0x400 | 0x800; 8 | 0x400
  for (int k = 0; k < 2; ++k) {
    auto* v = vertices[k] = new feview::ROFA2DBeamVertex;
    v->FEViewObjectDesc::number = k + 1;
    v->resultFamily = feview::vertexFamily2;
    v->at = geometry::Vector3D(float(k), 0, 0);
    v->t = float(k);
    char line[256];
    std::snprintf(line, sizeof line, lines[k], fatigue.c_str());
    std::istringstream in(line);
    v->readResultsText(in, &set);
    ASSERT_FALSE(in.fail()) << line;
  }
  feview::ROFA2DBeamGroup chain(1, "Wand");
  auto* bar = new feview::ROFA2DBeam;
  bar->add(new feview::ROFA2DBeamEdge(1, vertices[0], vertices[1], geometry::Quaternion::identity));
  chain.add(bar);
  const geometry::ComponentIdList* components = feview::frameComponentList(0x8111);
  ASSERT_NE(components, nullptr);
  const std::string out = zktest::capture([&](FILE* file) {
    EXPECT_TRUE(writeLineTable(file, ui_test::testFormat("B_Ermuedung1NWRES0"), *components, components->count,
                               &chain, ui_test::nodeItself, nullptr, nullptr, 0, nullptr));
  });
  EXPECT_NE(out.find("    min \xCC c     Uc     Uv     AB\n"), std::string::npos) << out;  // sigma
  EXPECT_NE(out.find("      0.000      5.000      7.500     -5.000      5.000     10.000     20.000     80.000"
                     "     60.000     -8.000  0.335  1.250      3\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("      1.000      5.000      7.500     -5.000      5.000     10.000     20.000     80.000"
                     "     60.000     -8.000  0.335   ----      3\n"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace ui
