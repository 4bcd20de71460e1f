// A 5.5 m wall with a slim stem whose crack limit cannot be held near its
// foot (its engine input as STELVO writes it), its design set "Bemessung"
// read by the visualiser: the table "Bewehrung" of the stem's beam chain
// and the limit lines "As" of the picture keep the steel of every station
// of the design list "BEMS.OLI", the failing ones at the foot included;
// the crack check's table judges the stations as that list does. Walls
// whose stems fail their stress and fatigue checks: the tables of those
// checks show the design list's figures station by station.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "example_wall.h"
#include "kestravo/app/frame_scene.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/result_table.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/view/diagram_points.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "platform/widgets/oli_table.h"
#include "platform/window/headless.h"
#include "platform/window/lineal.h"
#include "support/design_list.h"
#include "support/example_checks.h"
#include "support/shear_rows.h"
#include "support/stress_fatigue_rows.h"

namespace kestravo {
namespace {

// A wall whose stem fails some of its checks near its foot, its result
// sets read by the visualiser: the rows of the stem in the tables of its
// beam chain.
class StemTables : public apptest::ExampleWall {
 protected:
  // The beam chain whose table holds the stem's rows.
  feview::ROFA2DBeamGroup* stemChain() {
    for (feview::ROFA2DBeamGroup* g : apptest::membersOf<feview::ROFA2DBeamGroup>(world))
      if (g->number() == 1) return g;
    return nullptr;
  }

  // The rows of a bar (below its heading "Stab <bar>") of a chain's table
  // of the format of the current result set, made as the table screen
  // makes it, printing the points of the print selection: the last
  // `numbers` numbers of each row (a filler of a missing value is NaN),
  // and the table's Maximum line; `lines`, where given, takes every line
  // of the table, `heads` its column heads.
  std::vector<std::vector<double>> chainTable(feview::ROFA2DBeamGroup* chain, int bar, const char* format,
                                              size_t numbers, uint32_t printSelection, std::vector<double>& maximum,
                                              std::vector<std::string>* lines = nullptr,
                                              std::vector<std::string>* heads = nullptr) {
    std::vector<std::vector<double>> rows;
    ui::ViewSelectionList* tables = chain ? appSelectionList(chain, 0, 0) : nullptr;
    EXPECT_NE(tables, nullptr);
    if (!tables) return rows;
    ui::ViewSelectionListRow* row = nullptr;
    for (int32_t i = 0; i < tables->count; ++i)
      if (const ui::TableLink* link = ui::linkRecord<ui::TableLink>(tables->row(i));
          link && link->formatName && std::string(link->formatName) == format)
        row = tables->row(i);
    EXPECT_NE(row, nullptr) << "the result set offers the table " << format;
    if (!row) return rows;
    ui::TableProps* props = *ui::linkRecord<ui::TableLink>(row)->owner;
    const uint32_t kept = props->printSelection;
    props->printSelection = printSelection;
    props->update(chain, chain);
    OLITable* table = ui::makeResultOLITable(props, row, 0);
    props->printSelection = kept;
    EXPECT_NE(table, nullptr);
    if (!table) return rows;
    const std::string heading = ": Stab " + std::to_string(bar) + "\xCEr";
    bool ours = false;
    if (lines) *lines = table->body;
    if (heads) *heads = table->headers;
    for (const std::string& line : table->body) {
      if (line.find("Stabzug") != std::string::npos) ours = line.find(heading) != std::string::npos;
      std::istringstream in(line);
      std::vector<double> v;
      std::string cell;
      const bool extreme = in >> cell && cell == "Maximum";
      if (!extreme) in.seekg(0);
      for (double x; in >> cell && zktest::cellValue(cell, x);) v.push_back(x);
      if (extreme) maximum = v;
      else if (ours && (v.size() == numbers || v.size() == numbers + 1))
        rows.emplace_back(v.end() - static_cast<std::ptrdiff_t>(numbers), v.end());
    }
    deleteOLITable(table);
    return rows;
  }

  // The stem's rows of its chain's table.
  std::vector<std::vector<double>> stemTable(const char* format, size_t numbers, uint32_t printSelection,
                                             std::vector<double>& maximum, std::vector<std::string>* lines = nullptr) {
    return chainTable(stemChain(), 2, format, numbers, printSelection, maximum, lines);
  }

  // A bar's rows of the tables of every beam chain.
  std::vector<std::vector<double>> barTable(int bar, const char* format, size_t numbers, uint32_t printSelection) {
    std::vector<std::vector<double>> rows;
    std::vector<double> maximum;
    for (feview::ROFA2DBeamGroup* g : apptest::membersOf<feview::ROFA2DBeamGroup>(world)) {
      const std::vector<std::vector<double>> chain = chainTable(g, bar, format, numbers, printSelection, maximum);
      rows.insert(rows.end(), chain.begin(), chain.end());
    }
    return rows;
  }

  // Selects the result set whose layer type has the number (the check
  // type, the sub-kind and the category: 420511 the values of check 42).
  void selectSet(int32_t number) {
    feview::FEViewLayer* set = nullptr;
    for (feview::FEViewLayer* layer : layers)
      if (!set && layer->isValid() && layer->parent() && layer->parent()->number() == number) set = layer;
    ASSERT_NE(set, nullptr) << number;
    list->select(set);
    ASSERT_EQ(list->current(), set);
  }
};

class SlimWallDesign : public StemTables {
 protected:
  const char* engineInput() const override { return "schlanke_wand.EIN"; }
  void SetUp() override {
    StemTables::SetUp();
    Set_Lineal_Viewport(20, 0, 0, 780, 580);  // the picture's room, before the view is made
    feview::FEViewLayer* design = layerOfCategory(5);
    ASSERT_NE(design, nullptr);
    list->select(design);
    ASSERT_EQ(list->current(), design);
    listed = zktest::steelToPlace(zktest::read_file(files().base() + "BEMS.OLI"));
    ASSERT_EQ(listed.count(2), 1u);
    stem = listed[2];
    ASSERT_EQ(stem.size(), 21u);
    for (const zktest::PlacedRow& r : stem) {
      ASSERT_EQ(r.v.size(), 7u) << r.note;
      failing += !r.note.empty();
    }
    ASSERT_GT(failing, 0);
    ASSERT_TRUE(zktest::hasMark(stem.front().note, footMark())) << "the stem's foot fails: " << stem.front().note;
  }
  // The mark of the check that fails at the stem's foot.
  virtual int footMark() const { return 2; }

  // The design list's row of the station at x along the stem (m); null
  // when it has none there.
  const zktest::PlacedRow* listedAt(double x) const {
    for (const zktest::PlacedRow& r : stem)
      if (std::fabs(r.v[0] - x) < 0.0005) return &r;
    return nullptr;
  }

  std::map<int, std::vector<zktest::PlacedRow>> listed;
  std::vector<zktest::PlacedRow> stem;
  int failing = 0;
};

// Half the last digit of the design list (two decimals) and of the table
// (three).
constexpr double halfDigit = 0.005 + 0.0005;

// Every point of a line table.
constexpr uint32_t everyPoint = ui::TABLE_PRINT_BOUNDARY | ui::TABLE_PRINT_EXTREMES | ui::TABLE_PRINT_INTERMEDIATE;

// The table printing every point lists each of the design list's stations
// once, in its order, with its steel of both faces and the mark of the
// check the list names as failing there (2 where the crack limit cannot be
// held, 0 where every check holds); the foot carries the
// bending design's 17.09 cm2/m at face u (pinned by STELVO's tests of this
// wall) and at face o what is left of the largest reinforcement of both
// faces, 1 % of 100 x 30 cm: 30.00 - 17.09 = 12.91 cm2/m, short of the
// crack check's minimum of 16.735 cm2/m by hand. The
// table's Maximum line is the largest station's. The optimised choice the
// screen starts with prints fewer rows, each with its station's steel and
// the foot among them, and the same Maximum line; the stations between its
// rows lie on straight lines between them.
TEST_F(SlimWallDesign, TheDesignTableKeepsTheSteelOfEveryStation) {
  double most[2] = {0, 0};
  for (const zktest::PlacedRow& r : stem) most[0] = std::max(most[0], r.v[3]), most[1] = std::max(most[1], r.v[6]);
  EXPECT_NEAR(stem[0].v[3], 30.00 - 17.09, halfDigit);
  EXPECT_NEAR(stem[0].v[6], 17.09, halfDigit);

  std::vector<double> maximum;
  // Stelle, As oben, As unten, mu s, asw, NW.
  const std::vector<std::vector<double>> every = stemTable("B_ASALLNW", 6, everyPoint, maximum);
  ASSERT_EQ(every.size(), stem.size());
  for (size_t k = 0; k < every.size(); ++k) {
    SCOPED_TRACE("station " + std::to_string(stem[k].v[0]) + " " + stem[k].note);
    EXPECT_NEAR(every[k][0] - every[0][0], stem[k].v[0], 0.0005);
    EXPECT_NEAR(every[k][1], stem[k].v[3], halfDigit) << "As oben";
    EXPECT_NEAR(every[k][2], stem[k].v[6], halfDigit) << "As unten";
    // The failing check's mark beside the steel, the one the list names.
    EXPECT_EQ(every[k][5], zktest::steelMark(stem[k].note)) << "NW";
  }
  ASSERT_GE(maximum.size(), 2u);
  EXPECT_NEAR(maximum[0], most[0], halfDigit);
  EXPECT_NEAR(maximum[1], most[1], halfDigit);

  const std::vector<std::vector<double>> optimised =
      stemTable("B_ASALLNW", 6, everyPoint | 1u << ui::TABLE_PRINT_MODE_SHIFT, maximum);
  ASSERT_GE(optimised.size(), 2u);
  // A station whose marks name a failing or omitted check is never thinned
  // away: the choice leaves out only unmarked stations.
  size_t marked = 0;
  for (const zktest::PlacedRow& s : stem) marked += zktest::steelMark(s.note) != 0;
  EXPECT_GE(optimised.size(), marked);
  if (marked < stem.size()) EXPECT_LT(optimised.size(), stem.size());
  for (const zktest::PlacedRow& s : stem)
    if (zktest::steelMark(s.note) != 0)
      EXPECT_TRUE(std::any_of(optimised.begin(), optimised.end(),
                              [&](const std::vector<double>& r) { return std::fabs(r[0] - every[0][0] - s.v[0]) < 0.0005; }))
          << "marked station " << s.v[0] << " " << s.note;
  EXPECT_NEAR(optimised.front()[0], every.front()[0], 0.0005) << "the foot";
  EXPECT_NEAR(optimised.back()[0], every.back()[0], 0.0005) << "the crest";
  for (const std::vector<double>& r : optimised) {
    const zktest::PlacedRow* at = listedAt(r[0] - every[0][0]);
    ASSERT_NE(at, nullptr) << r[0];
    EXPECT_NEAR(r[1], at->v[3], halfDigit) << r[0];
    EXPECT_NEAR(r[2], at->v[6], halfDigit) << r[0];
  }
  for (const zktest::PlacedRow& s : stem) {
    const double x = s.v[0] + every[0][0];
    const auto next =
        std::find_if(optimised.begin(), optimised.end(), [x](const auto& r) { return r[0] >= x - 0.0005; });
    ASSERT_NE(next, optimised.end()) << s.v[0];
    const auto before = next == optimised.begin() ? next : next - 1;
    const double f = next == before ? 0 : (x - (*before)[0]) / ((*next)[0] - (*before)[0]);
    EXPECT_NEAR((*before)[1] + f * ((*next)[1] - (*before)[1]), s.v[3], 2 * halfDigit) << s.v[0];
    EXPECT_NEAR((*before)[2] + f * ((*next)[2] - (*before)[2]), s.v[6], 2 * halfDigit) << s.v[0];
  }
  ASSERT_GE(maximum.size(), 2u);
  EXPECT_NEAR(maximum[0], most[0], halfDigit);
  EXPECT_NEAR(maximum[1], most[1], halfDigit);
}

// The picture's limit lines "As" (two curves, the steel of face o and of
// face u) stand on the design set's values at every station of the stem:
// the diagram points the bands are drawn through run from the foot to the
// crest, none without its value, each station's the design list's steel.
// The picture is kept as a PNG.
TEST_F(SlimWallDesign, TheLimitLinesAsHaveNoGapOverTheFailingStations) {
  ui::FrameProps* limits = viewerState().limitLineProps;
  ui::ViewSelectionList* rows = viewerState().componentLists[DISPLAY_LIMIT_LINES];
  ASSERT_NE(limits, nullptr);
  ASSERT_NE(rows, nullptr);
  int32_t as = -1;
  for (int32_t i = 0; i < rows->count; ++i)
    if (rows->row(i)->shortName && std::string(rows->row(i)->shortName) == "As") as = i;
  ASSERT_GE(as, 0);
  rows->current = as;
  view::ViewProps* v = viewerState().currentView;
  ASSERT_NE(v, nullptr);
  v->setSystem(world, buildFaceListHook, 0);
  v->flags |= view::viewLimitLines;
  limits->update(world, rows);
  ASSERT_EQ(limits->partCount, 2u) << "the curves of face o and face u";
  v->updateTransform();
  ASSERT_NE(v->scene, nullptr);
  viewerState().pictureBackground = WHITE_CI;
  v->drawPicture();
  EXPECT_TRUE(zw::save_screenshot(zktest::screenshot_path("frame_application", "slim_wall_as.png")));

  // The stem's points: view y is the engine's z, pointing down, so the
  // foot has the largest.
  std::vector<view::DiagramPoint> points;
  for (int32_t i = 0; i < v->scene->primitiveCount(); ++i) {
    view::ScenePrimitive* p = v->scene->primitive(i);
    const auto* beam = p->primitiveClass == framePrimitiveClass(FramePrimitive::Beam) && p->object &&
                               p->object->isKindOf(feview::ROFA2DBeam::desc)
                           ? static_cast<feview::ROFA2DBeam*>(p->object)
                           : nullptr;
    if (!beam || beam->number() != 2) continue;
    const int32_t n = view::collectDiagramPoints(v->scene, limits, p, {1, 0});
    points.insert(points.end(), view::diagramPoints(), view::diagramPoints() + std::max(n, 0));
  }
  v->flags &= ~uint32_t(view::viewLimitLines);
  ASSERT_FALSE(points.empty());
  float foot = points[0].base.y, crest = points[0].base.y;
  for (const view::DiagramPoint& p : points) {
    foot = std::max(foot, p.base.y), crest = std::min(crest, p.base.y);
    EXPECT_EQ(p.status, 0) << "no value at " << p.base.y;
  }
  EXPECT_NEAR(foot - crest, stem.back().v[0], 0.001) << "from the foot to the crest";
  for (const zktest::PlacedRow& s : stem) {
    int found = 0;
    for (const view::DiagramPoint& p : points)
      if (std::fabs(foot - p.base.y - s.v[0]) < 0.001) {
        ++found;
        EXPECT_NEAR(std::fabs(p.valueB), s.v[3], halfDigit) << "As oben at " << s.v[0] << " " << s.note;
        EXPECT_NEAR(std::fabs(p.valueA), s.v[6], halfDigit) << "As unten at " << s.v[0] << " " << s.note;
      }
    EXPECT_GT(found, 0) << "a point at " << s.v[0] << " " << s.note;
  }
}

// The design set's table marks the failing check; the crack check's values
// set judges the check itself: its table "Grenzdurchmesser" judges each station of the stem as the
// design list does, in the check and beside the steel to place: 3 where
// the limit cannot be held, 1 where it holds.
TEST_F(SlimWallDesign, TheCrackTableJudgesEveryStationAsTheDesignList) {
  // The values set of check 42 (category 11).
  selectSet(420511);
  std::vector<double> maximum;
  // Stelle, As oben, As unten, ds,zul o, ds,zul u, s,zul o, s,zul u, AB.
  const std::vector<std::vector<double>> rows = stemTable("B_Riss1NWRES", 8, everyPoint, maximum);
  const std::vector<std::string> judged =
      zktest::designListLines(zktest::read_file(files().base() + "BEMS.OLI"), "Nachweis 42 ");
  ASSERT_EQ(judged.size(), stem.size());
  ASSERT_EQ(rows.size(), stem.size());
  int failed = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE("station " + std::to_string(stem[k].v[0]));
    const bool notHeld = judged[k].find("nicht einzuhalten") != std::string::npos;
    EXPECT_NEAR(rows[k][0] - rows[0][0], stem[k].v[0], 0.0005);
    EXPECT_EQ(zktest::hasMark(stem[k].note, 2), notHeld);
    EXPECT_EQ(rows[k].back(), notHeld ? 3.0 : 1.0);
    failed += notHeld;
  }
  EXPECT_EQ(failed, failing);
}

// Walls whose stems fail their stress and fatigue checks at some stations
// and hold them at others: the visualiser's tables of the stress check's
// values and extremes sets and of the fatigue check's extremes set show,
// at every station of the stem and at its place, the steel to place of the
// design list, its stresses, ranges and utilisations (an infinite one as
// the infinity sign, as the list prints it) and its verdict.
class StressAndFatigueWall : public StemTables, public ::testing::WithParamInterface<zktest::StressFatigueWall> {
 protected:
  const char* engineInput() const override { return GetParam().input; }
};

TEST_P(StressAndFatigueWall, TheCheckTablesShowTheDesignListsFiguresAtEveryStation) {
  const std::string design = zktest::read_file(files().base() + "BEMS.OLI");
  std::vector<double> maximum;
  // The values set of check 44 (category 11).
  selectSet(440511);
  const zktest::RowCounts stress =
      zktest::expectStressRowsAsListed(design, stemTable("B_Spannung1NWRES", 7, everyPoint, maximum), true);
  // Its extremes set (category 7), with the least and largest stresses.
  selectSet(440507);
  const zktest::RowCounts extremes =
      zktest::expectStressExtremeRowsAsListed(design, stemTable("B_Spannung1NWXRES", 9, everyPoint, maximum), true);
  EXPECT_EQ(extremes.failed, stress.failed);
  // The fatigue check's extremes (category 15).
  selectSet(430515);
  const zktest::RowCounts fatigue =
      zktest::expectFatigueRowsAsListed(design, stemTable("B_Ermuedung1NWRES", 13, everyPoint, maximum), true);
  zktest::expectCounts(GetParam(), stress, fatigue);
}

INSTANTIATE_TEST_SUITE_P(Walls, StressAndFatigueWall, ::testing::ValuesIn(zktest::stressFatigueWalls));

// Walls whose stems' struts crush near the foot (V_Ed > V_Rd,max), once
// with stirrups allowed, once with stirrups to be avoided, and a wall whose
// heel cannot hold its crack limit near the stem: the design set's table
// "Bewehrung" shows, at every station of the stem and of the base slab
// (toe and heel) and at its place, the design list's steel, the
// mark of the check that fails there and the stirrups placed, none where
// the shear check fails; the design check's table "Schubnachweis" shows
// the list's V_Ed, V_Rd,c and V_Rd,max, the shear range and the stirrups.
class StrutWall : public StemTables, public ::testing::WithParamInterface<zktest::StrutWall> {
 protected:
  const char* engineInput() const override { return GetParam().input; }
};

TEST_P(StrutWall, TheTablesShowTheDesignListsSteelMarksAndShearAtEveryStation) {
  const std::string design = zktest::read_file(files().base() + "BEMS.OLI");
  feview::FEViewLayer* summary = layerOfCategory(5);
  ASSERT_NE(summary, nullptr);
  list->select(summary);
  zktest::MarkCounts counts;
  for (int bar : zktest::designedBars)
    zktest::expectSteelRowsAsListed(design, bar, barTable(bar, "B_ASALLNW", 6, everyPoint), GetParam().avoid, true,
                                    counts);
  zktest::expectMarkCounts(GetParam(), counts);
  // The values set of the design check 41 (category 11): its table heads
  // each column with the quantity its values are, in the order of the
  // set's shear components (V_Ed, V_Rd,c, V_Rd,max, the range, asw).
  selectSet(410511);
  std::vector<double> maximum;
  std::vector<std::string> heads;
  chainTable(stemChain(), 2, "B_Bemessung1NASQ", 6, everyPoint, maximum, nullptr, &heads);
  ASSERT_FALSE(heads.empty());
  std::istringstream head(heads[0]);
  std::vector<std::string> words;
  for (std::string w; head >> w;) words.push_back(w);
  EXPECT_EQ(words, (std::vector<std::string>{"Nr", "Stelle", "VEd", "VRd,ct", "VRd,max", "SB", "as\x81"}));
  for (int bar : zktest::designedBars)
    zktest::expectShearRowsAsListed(design, bar, barTable(bar, "B_Bemessung1NASQ", 6, everyPoint), GetParam().avoid,
                                    true);
}

INSTANTIATE_TEST_SUITE_P(Walls, StrutWall, ::testing::ValuesIn(zktest::markedWalls));

// The example wall whose stem carries 7.45 cm2/m of base reinforcement at
// face o beside a largest reinforcement of both faces of 0.2 %: from the
// foot (7.45 + 7.16 = 14.61 > 0.2 % x 100 x 70 cm = 14.00 cm2/m) to 1.8 m
// up (7.45 + 6.03 = 13.48 > 0.2 % x 100 x 58 cm = 11.60) the bending
// steel of face u beside it exceeds the largest, above it (no bending
// steel, 7.45 <= 11.40) the station holds.
class StemBeyondTheLargest : public SlimWallDesign {
 protected:
  const char* engineInput() const override { return "beispiel.EIN, Grundbewehrung oben 7.45, max 0.2 %"; }
  std::string engineText() const override {
    return zktest::example_with_stem_steel(zktest::fixture("frame", "beispiel.EIN"), 7.45, 0.2);
  }
  int footMark() const override { return 5; }
};

// The table "Bewehrung" marks each station of the stem as the design list
// does, 5 from the foot to 1.8 m, 0 above, and its legend names mark 5.
TEST_F(StemBeyondTheLargest, TheDesignTableMarksTheStationsBeyondTheLargest) {
  std::vector<double> maximum;
  std::vector<std::string> lines;
  // Stelle, As oben, As unten, mu s, asw, NW.
  const std::vector<std::vector<double>> every = stemTable("B_ASALLNW", 6, everyPoint, maximum, &lines);
  ASSERT_EQ(every.size(), stem.size());
  for (size_t k = 0; k < every.size(); ++k) {
    EXPECT_EQ(zktest::steelMark(stem[k].note), stem[k].v[0] < 1.8 + 0.0005 ? 5.0 : 0.0) << stem[k].v[0];
    EXPECT_EQ(every[k][5], zktest::steelMark(stem[k].note)) << "NW at " << stem[k].v[0];
    EXPECT_NEAR(every[k][1], 7.45, halfDigit) << "the base reinforcement of face o";
  }
  EXPECT_NEAR(every[0][1] + every[0][2], 14.61, 2 * halfDigit);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "     5 As > gr\x94\xE1te Bewehrung (beide Seiten zusammen), 6 Riss nicht gef\x81hrt, 7 Spannungen "
                      "nicht erf\x81llt,"),
            lines.end());
}

}  // namespace
}  // namespace kestravo
