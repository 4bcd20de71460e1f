// Limit-line diagrams: the points collected along a beam, the fill,
// cross-line, outline, label and mark passes as records, and the diagram on
// the screen of the test view (beam_fixture.h: a node at (x, y) has the
// view coordinates (x, y) and the pixel (x, 240 - y)).
#include "kestravo/view/limit_line_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "beam_fixture.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/view/diagram_points.h"
#include "kestravo/view/label_placement.h"
#include "kestravo/view/plot_records.h"
#include "support/golden.h"

namespace {

using viewtest::BeamNode;
using viewtest::missing;
using view::DiagramPoint;

int occurrences(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

class DiagramTest : public viewtest::BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    view.flags |= view::viewLimitLines;
    view::pictureLabels().clear();
  }
  void TearDown() override {
    view::plotSection().textHeight = 0;
    view::plotSection().window = {};
    view::pictureLabels().clear();
    BeamTest::TearDown();
  }
  // The records of the passes after a collection.
  std::string plot(view::ScenePrimitive* beam, std::initializer_list<int32_t> passes,
                   geometry::Vector2D direction = {0, 1}) {
    return records([&](FILE* f) {
      EXPECT_TRUE(view::plotLimitLineDiagram(f, &view, &props, beam, direction, -1));
      for (int32_t pass : passes) EXPECT_TRUE(view::plotLimitLineDiagram(f, &view, &props, beam, direction, pass));
    });
  }
  void plainFills() { printer.flags &= ~view::printerExtendedRecords; }

  ui::FrameProps props{"Grenzlinien", 0, 1};
};

void expectPoint(const DiagramPoint& p, float t, float sortKey, float x, float y, float valueB, float bx, float by) {
  EXPECT_FLOAT_EQ(p.t, t);
  EXPECT_FLOAT_EQ(p.sortKey, sortKey);
  EXPECT_FLOAT_EQ(p.base.x, x);
  EXPECT_FLOAT_EQ(p.base.y, y);
  EXPECT_FLOAT_EQ(p.valueB, valueB);
  EXPECT_FLOAT_EQ(p.pointB.x, bx);
  EXPECT_FLOAT_EQ(p.pointB.y, by);
}

// One edge gives its start point, then its end point; values times the
// scale 10 along the direction (0, 1) place the curve points; one curve
// repeats B as A. Pixels: (x, 240 - y).
TEST_F(DiagramTest, OneEdgeGivesTwoPointsStartFirst) {
  limitLines(props, false, 10);
  view::ScenePrimitive* b = beam({{10, 20, 0, 2}, {50, 20, 1, -1}});
  ASSERT_EQ(view::collectDiagramPoints(view.scene, &props, b, {0, 1}), 2);
  const DiagramPoint* p = view::diagramPoints();
  expectPoint(p[0], 0, 0.25f, 10, 20, 2, 10, 40);
  expectPoint(p[1], 1, 0.75f, 50, 20, -1, 50, 10);
  EXPECT_FLOAT_EQ(p[0].valueA, 2);
  EXPECT_FLOAT_EQ(p[0].pointA.y, 40);
  EXPECT_EQ(p[0].basePixel.x, 10);
  EXPECT_EQ(p[0].basePixel.y, 220);
  EXPECT_EQ(p[0].pixelB.y, 200);
  EXPECT_EQ(p[1].pixelA.y, 230);
  EXPECT_EQ(view::diagramStatusOr(), 0);
  EXPECT_FALSE(view::diagramTwoCurves());
}

// Two edges meeting at a node (parameters 0..2 and 2..3, entered last
// first): four points, the end point of the first edge (sort key 2 - 0.5)
// before the start point of the second (2 + 0.25).
TEST_F(DiagramTest, TwoEdgesAtANodeKeepTheFirstEdgesEndBeforeTheSecondsStart) {
  limitLines(props, false, 1);
  view::ScenePrimitive* b = beam({{0, 50, 0, 1}, {40, 50, 2, 2}, {80, 50, 3, 3}});
  ASSERT_EQ(view::collectDiagramPoints(view.scene, &props, b, {0, 1}), 4);
  const DiagramPoint* p = view::diagramPoints();
  expectPoint(p[0], 0, 0.5f, 0, 50, 1, 0, 51);
  expectPoint(p[1], 2, 1.5f, 40, 50, 2, 40, 52);
  expectPoint(p[2], 2, 2.25f, 40, 50, 2, 40, 52);
  expectPoint(p[3], 3, 2.75f, 80, 50, 3, 80, 53);
}

// The signs and sides of the curves, by hand: values B 3 and A 2 (raw) at
// a base (10, 20), scale 10, direction (0, 1), so the offset vector is
// (0, 10).
TEST_F(DiagramTest, CurvesTakeTheirSignsFromTheOtherSideOptionAndMaxMode) {
  struct Case {
    const char* name;
    bool twoParts;
    int32_t flags;
    int32_t directionWord;
    float valueB, pointBy, valueA, pointAy;
  };
  const Case cases[] = {
      {"one curve", false, 0, 0, 3, 50, 3, 50},
      {"one curve on the other side", false, 0, 0x10000, -3, -10, -3, -10},
      {"two curves", true, 0, 0, 3, 50, 2, 40},
      // Max mode: the faces of the member. B, the upper face, lies opposite
      // the direction, A, the lower face, along it (where a single curve
      // lies); the other side mirrors both.
      {"two curves, max mode", true, ui::FRAME_MARKED, 0, -3, -10, 2, 40},
      {"two curves, max mode, other side", true, ui::FRAME_MARKED, 0x10000, 3, 50, -2, 0},
  };
  for (const Case& c : cases) {
    ui::FrameProps frame("Grenzlinien", c.flags, 1);
    limitLines(frame, c.twoParts, 10);
    frame.flags = c.flags;
    frame.directionWord = c.directionWord;
    view::ScenePrimitive* b = beam({{10, 20, 0, 3, 2}, {50, 20, 1, 3, 2}});
    ASSERT_EQ(view::collectDiagramPoints(view.scene, &frame, b, {0, 1}), 2) << c.name;
    const DiagramPoint& p = view::diagramPoints()[0];
    EXPECT_FLOAT_EQ(p.valueB, c.valueB) << c.name;
    EXPECT_FLOAT_EQ(p.pointB.y, c.pointBy) << c.name;
    EXPECT_FLOAT_EQ(p.valueA, c.valueA) << c.name;
    EXPECT_FLOAT_EQ(p.pointA.y, c.pointAy) << c.name;
    EXPECT_EQ(view::diagramTwoCurves(), c.twoParts) << c.name;
  }
}

// A single curve of both faces' steel (the reinforcement ratio, B) stands on
// the face with more steel: upper face C 5 over lower face A 1 puts the
// ratio 3 opposite the direction (y 20 - 30), lower face A 4 over upper 0
// along it (y 20 + 30). Scale 10, direction (0, 1).
TEST_F(DiagramTest, ARatioOfBothFacesStandsOnTheFaceWithMoreSteel) {
  ui::FrameProps frame("Grenzlinien", ui::FRAME_MARKED, 1);
  limitLines(frame, false, 10);
  frame.flags = ui::FRAME_MARKED;
  frame.faceCodes[0] = viewtest::componentC;
  frame.faceCodes[1] = viewtest::componentA;
  view::ScenePrimitive* b =
      beam({{10, 20, 0, 3, 1, geometry::geoOk, geometry::geoOk, 5}, {50, 20, 1, 3, 4, geometry::geoOk, geometry::geoOk, 0}});
  ASSERT_EQ(view::collectDiagramPoints(view.scene, &frame, b, {0, 1}), 2);
  const DiagramPoint* p = view::diagramPoints();
  EXPECT_FLOAT_EQ(p[0].valueB, -3);
  EXPECT_FLOAT_EQ(p[0].pointB.y, -10);
  EXPECT_FLOAT_EQ(p[1].valueB, 3);
  EXPECT_FLOAT_EQ(p[1].pointB.y, 50);
  // Without faces the ratio stands along the direction everywhere.
  frame.faceCodes[0] = frame.faceCodes[1] = -1;
  ASSERT_EQ(view::collectDiagramPoints(view.scene, &frame, b, {0, 1}), 2);
  EXPECT_FLOAT_EQ(view::diagramPoints()[0].pointB.y, 50);
}

// A value without the found bits (1, 8) is missing; in max mode a value
// below -1e-6 is dropped; both draw as 0 with their status bits.
TEST_F(DiagramTest, MissingAndDroppedValuesDrawAsZeroWithTheirStatus) {
  limitLines(props, true, 10);
  props.flags = ui::FRAME_MARKED;
  view::ScenePrimitive* b = beam({{10, 20, 0, -0.5f, 2, geometry::geoOk, missing},
                                  {50, 20, 1, -1e-7f, 3, geometry::geoNoValue, geometry::geoOk}});
  ASSERT_EQ(view::collectDiagramPoints(view.scene, &props, b, {0, 1}), 2);
  const DiagramPoint* p = view::diagramPoints();
  EXPECT_EQ(p[0].status, view::diagramDroppedB | view::diagramMissingA);
  EXPECT_FLOAT_EQ(p[0].valueB, 0);
  EXPECT_FLOAT_EQ(p[0].valueA, 0);
  EXPECT_FLOAT_EQ(p[0].pointA.y, 20);
  // Status 8 counts as found; -1e-7 is not below the tolerance.
  EXPECT_EQ(p[1].status, 0);
  EXPECT_FLOAT_EQ(p[1].valueB, 1e-7f);
  EXPECT_EQ(view::diagramStatusOr(), view::diagramDroppedB | view::diagramMissingA);
}

// The points are the collecting run's: a run made meanwhile has collected
// nothing (count -1) and draws nothing from them; the first run draws its
// beam again once that run has ended.
TEST_F(DiagramTest, PointsBelongToTheRunThatCollectedThem) {
  limitLines(props, false, 10);
  view::ScenePrimitive* b = beam({{10, 20, 0, 2}, {50, 20, 1, -1}});
  ASSERT_EQ(view::collectDiagramPoints(view.scene, &props, b, {0, 1}), 2);
  const std::string drawn = records([&](FILE* f) { view::plotLimitLineDiagram(f, &view, &props, b, {0, 1}, 1); });
  EXPECT_NE(drawn, "");
  {
    kestravo::ViewerStateScope other;
    EXPECT_EQ(view::diagramPointCount(), -1);
    EXPECT_EQ(records([&](FILE* f) { view::plotLimitLineDiagram(f, &view, &props, b, {0, 1}, 1); }), "");
  }
  EXPECT_EQ(view::diagramPointCount(), 2);
  EXPECT_FLOAT_EQ(view::diagramPoints()[1].valueB, -1);
  EXPECT_EQ(records([&](FILE* f) { view::plotLimitLineDiagram(f, &view, &props, b, {0, 1}, 1); }), drawn);
}

TEST_F(DiagramTest, NothingWithoutLimitLinesASubSceneOrACollection) {
  limitLines(props, false, 10);
  view::ScenePrimitive* b = beam({{10, 20, 0, 1}, {50, 20, 1, 1}});
  view::ScenePrimitive* bare = line(vertex(0, 0), vertex(10, 0));
  EXPECT_EQ(view::collectDiagramPoints(view.scene, &props, bare, {0, 1}), -1);
  EXPECT_EQ(view::diagramPointCount(), -1);
  // After a failed collection the drawing passes draw nothing.
  EXPECT_EQ(records([&](FILE* f) { view::plotLimitLineDiagram(f, &view, &props, bare, {0, 1}, 1); }), "");
  EXPECT_FALSE(view::plotLimitLineDiagram(nullptr, &view, &props, bare, {0, 1}, -1));
  view.flags &= ~view::viewLimitLines;
  EXPECT_TRUE(view::plotLimitLineDiagram(nullptr, &view, &props, b, {0, 1}, -1));
  EXPECT_EQ(view::diagramPointCount(), -1);
  EXPECT_EQ(records([&](FILE* f) { view::plotLimitLineDiagram(f, &view, &props, b, {0, 1}, 1); }), "");
}

// Values +2 and -2 on one edge from (0, 50) to (100, 50), scale 5: the
// axis is crossed at s = |2 / (-2 - 2)| = 0.5, c = (50, 50). Triangle
// (base, c, A) of the start in fill 4 (positive), (c, base, A) of the end
// in fill 1 (negative). A spacing of 2 leaves one cross line, at t = 0.
TEST_F(DiagramTest, OppositeValuesSplitIntoTwoColouredTriangles) {
  limitLines(props, false, 5);
  props.crossLineSpacing = 2;
  view::ScenePrimitive* b = beam({{0, 50, 0, 2}, {100, 50, 1, -2}});
  EXPECT_EQ(plot(b, {0}),
            "30\n52\n62 5\n18 3 0 50 50 50 0 60\n62 2\n18 3 50 50 100 50 100 40\n53\n"
            "44 100\n4 1\n1 0 50 0 60\n31\n");
  plainFills();
  EXPECT_EQ(plot(b, {0}),
            "30\n20 59\n18 3 0 50 50 50 0 60\n20 56\n18 3 50 50 100 50 100 40\n"
            "44 100\n4 1\n1 0 50 0 60\n31\n");
}

// Cross lines at origin + k x spacing inside the parameter range 0..1 of a
// beam from x 0 to 100 with the value 1 (scale 5): spacing 0 counts as
// 0.2, so lines at x 0, 20, 40, 60 and 80 (the end point has no next
// point); origin 0.1 with spacing 0.25 gives x 10, 35, 60 and 85.
TEST_F(DiagramTest, CrossLinesEverySpacingFromTheOrigin) {
  limitLines(props, false, 5);
  plainFills();
  view::ScenePrimitive* b = beam({{0, 50, 0, 1}, {100, 50, 1, 1}});
  props.crossLineSpacing = 0;
  std::string r = plot(b, {0});
  EXPECT_EQ(occurrences(r, "\n1 "), 5) << r;
  EXPECT_EQ(zktest::first_out_of_order(r, {"1 0 50 0 55\n", "1 20 50 20 55\n", "1 40 50 40 55\n",
                                           "1 60 50 60 55\n", "1 80 50 80 55\n31\n"}),
            "");
  props.crossLineOrigin = 0.1f;
  props.crossLineSpacing = 0.25f;
  r = plot(b, {0});
  EXPECT_EQ(occurrences(r, "\n1 "), 4) << r;
  EXPECT_EQ(zktest::first_out_of_order(r, {"1 10 50 10 55\n", "1 35 50 35 55\n", "1 60 50 60 55\n",
                                           "1 85 50 85 55\n"}),
            "");
}

// A damaged range of stations (0 to 2^31) would ask for 10^10 cross lines
// of the spacing 0.2. A picture shows no more than a thousand on one beam:
// k runs from -1 to ceil(2^31 / 0.2 + 0.5) = 10737418241, 10737418242 steps,
// so every m = ceil(10737418242 / 1000) = 10737419th line is drawn, spacing
// d = 2147483.8; the lines k = 0 .. 999 lie inside (k = 1000 is past 2^31).
TEST_F(DiagramTest, CrossLinesOverAnAbsurdRangeAreBoundedByWhatAPictureShows) {
  limitLines(props, false, 5);
  plainFills();
  props.crossLineSpacing = 0;
  view::ScenePrimitive* b = beam({{0, 50, 0, 1}, {100, 50, 2147483647.0f, 1}});
  const std::string r = plot(b, {0});
  EXPECT_EQ(occurrences(r, "\n1 "), 1000);
  EXPECT_EQ(r.find("\n1 0 50 0 55\n"), r.find("\n1 ")) << "the first line stays at the origin";
}

// Max mode, one curve: the start value -3 draws as 0 with status 2; the
// grey fill comes once before the pairs, no fill per pair; the mark pass
// writes one BLITZ at the start point, size 30 line units.
TEST_F(DiagramTest, MaxModeDrawsANegativeValueAsZeroWithOneGreyFillAndOneMark) {
  limitLines(props, false, 5);
  props.flags = ui::FRAME_MARKED;
  props.crossLineSpacing = 2;
  view::plotSection().markScale = 0.5f;
  view::ScenePrimitive* b = beam({{0, 50, 0, -3}, {100, 50, 1, 4}});
  const std::string r = plot(b, {0, 3});
  EXPECT_EQ(view::diagramPoints()[0].status, view::diagramDroppedB);
  EXPECT_EQ(r,
            "30\n52\n62 1\n18 3 0 50 100 50 0 50\n18 3 0 50 100 50 100 70\n53\n44 100\n4 1\n1 0 50 0 50\n31\n"
            "30\n35 0 50 15 0 BLITZ\n31\n");
  plainFills();
  const std::string plain = plot(b, {0});
  EXPECT_EQ(occurrences(plain, "20 59\n"), 1);
  EXPECT_EQ(occurrences(plain, "\n20 "), 1);
}

// Without a status bit the mark pass writes nothing, not even its group.
TEST_F(DiagramTest, NoMarksWithoutMissingValues) {
  limitLines(props, false, 5);
  view::ScenePrimitive* b = beam({{0, 50, 0, 3}, {100, 50, 1, 4}});
  EXPECT_EQ(plot(b, {3}), "");
}

// The alignment rule by hand: a negative value turns the angle by 180 and
// counts the index from the end; then -45 below 0.3 x count, -90 up to
// 0.7 x count, else -135; sectors of 45 degrees centred on 0, 45, ...
TEST(DiagramLabelAlignment, CodesBySectorAndPosition) {
  struct Case {
    float value, angle;
    int32_t index, count, code;
  };
  const Case cases[] = {
      {5, 0, 0, 10, 201},     // 315
      {5, 90, 5, 10, 209},    // 0: an extreme in the middle
      {5, 180, 5, 10, 226},   // 90
      {5, 225, 5, 10, 228},   // 135
      {5, 270, 5, 10, 212},   // 180
      {5, 0, 9, 10, 204},     // 225
      {5, 0, 3, 10, 202},     // 270: index 3 is not below 3
      {-5, 0, 0, 10, 225},    // 180 - 135 = 45: the first point counts as the last
      {-5, 0, 9, 10, 228},    // 180 - 45 = 135
      {5, -400, 0, 10, 202},  // -445 = 275
      {5, 67.5f, 0, 10, 225}, // 22.5 is the start of sector 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(view::diagramLabelAlignment(c.value, c.angle, c.index, c.count), c.code)
        << c.value << " " << c.angle << " " << c.index;
}

// Labels of a two-curve beam of four edges (eight points): the extremes
// 6 (B) and -5 (A) both at index 3, so the first point (2 on B, the larger
// magnitude) and the last (3 on A) are labelled, then the extreme of
// smaller magnitude (-5), then the larger (6). A threshold of 3.5 leaves
// only the extremes. The other side shows the values as they are; max mode
// their magnitudes.
TEST_F(DiagramTest, LabelsAtTheEndsAndTheExtremes) {
  limitLines(props, true, 1);
  props.digits = 1;
  const std::vector<BeamNode> nodes = {
      {0, 50, 0, 2, 1}, {25, 50, 1, 1, 0.5f}, {50, 50, 2, 6, -5}, {75, 50, 3, 0, 0}, {100, 50, 4, -1, 3}};
  view::ScenePrimitive* b = beam(nodes);
  std::string r = plot(b, {2});
  EXPECT_EQ(occurrences(r, "\n9 "), 4) << r;
  EXPECT_EQ(zktest::first_out_of_order(r, {"\xAE" "2\xAF", "\xAE" "3\xAF", "\xAE-5\xAF", "\xAE" "6\xAF"}), "") << r;
  // The first label at B of the first point (0, 52). The test view mirrors
  // y, so the direction (0, 1) stands at 180 degrees; index 0 of 8 turns it
  // to 135 degrees, code 228: the label point moves by (-12, -12).
  EXPECT_NE(r.find("1 0 52 -12 40\n"), std::string::npos) << r;
  EXPECT_NE(r.find("9 -12 40 -12 40 228 \xAE" "2\xAF"), std::string::npos) << r;
  props.numberThreshold = -3.5f;
  r = plot(b, {2});
  EXPECT_EQ(occurrences(r, "\n9 "), 2) << r;
  props.numberThreshold = 0;
  props.directionWord = 0x10000;
  r = plot(b, {2});
  EXPECT_EQ(zktest::first_out_of_order(r, {"\xAE" "2\xAF", "\xAE" "3\xAF", "\xAE-5\xAF", "\xAE" "6\xAF"}), "") << r;
  props.directionWord = 0;
  props.flags = ui::FRAME_MARKED;
  r = plot(b, {2});
  EXPECT_EQ(r.find("\xAE-"), std::string::npos) << r;
}

// The labels of one picture keep clear of each other: with a text height
// of 10 the four labels of a beam 4 long (their points at most 8 apart)
// would cover each other, so all but the first move by whole heights or
// widths; the same beam's labels written a second time into the picture
// (two beams ending at one node with the same value) are not written again.
TEST_F(DiagramTest, LabelsOfOnePictureKeepClearOfEachOther) {
  limitLines(props, true, 1);
  props.digits = 1;
  view::plotSection().textHeight = 10;
  view::plotSection().window = {-1000, -1000, 1000, 1000};
  view::ScenePrimitive* b = beam({{0, 50, 0, 2, 1}, {1, 50, 1, 1, 0.5f}, {2, 50, 2, 6, -5}, {3, 50, 3, 0, 0},
                                  {4, 50, 4, -1, 3}});
  std::string r = plot(b, {2});
  std::vector<geometry::Vector2D> at;
  for (size_t k = r.find("\n9 "); k != std::string::npos; k = r.find("\n9 ", k + 1)) {
    float x = 0, y = 0;
    ASSERT_EQ(std::sscanf(r.c_str() + k + 3, "%f %f", &x, &y), 2);
    at.push_back({x, y});
  }
  ASSERT_EQ(at.size(), 4u) << r;
  for (size_t i = 0; i < at.size(); ++i)
    for (size_t k = i + 1; k < at.size(); ++k)
      EXPECT_TRUE(std::fabs(at[i].x - at[k].x) >= 9.9f || std::fabs(at[i].y - at[k].y) >= 9.9f)
          << i << " and " << k << "\n" << r;
  r = plot(b, {2});
  EXPECT_EQ(occurrences(r, "\n9 "), 0) << r;
  // Without a text height (no graphic section head) labels stay at their points.
  view::pictureLabels().clear();
  view::plotSection().textHeight = 0;
  r = plot(b, {2});
  EXPECT_EQ(occurrences(r, "\n9 "), 4) << r;
}

// The records of a small beam, all passes (golden file, checked by hand):
// nodes (0, 100), (50, 100), (100, 100) at t 0, 1, 2; scale 10 along
// (0, 1); B 1, 3, -2; A missing, -1, 2; cross-line spacing 0.5; threshold
// 0.5, one digit. The A curve crosses the axis at 1/3 and B at 0.6 of the
// second edge, so its pair falls into three pieces; the cross lines stand
// at t 0, 0.5, 1 and 1.5; the labels are -2 (the smaller extreme, at the
// last point) and 3, their codes 201 and 228 from the angle 180 of the
// mirrored test view; the missing value marks the start point.
TEST_F(DiagramTest, PlotRecordsOfASmallBeam) {
  limitLines(props, true, 10);
  props.crossLineSpacing = 0.5f;
  props.numberThreshold = 0.5f;
  props.digits = 1;
  view::ScenePrimitive* b = beam({{0, 100, 0, 1, 0, geometry::geoOk, missing}, {50, 100, 1, 3, -1}, {100, 100, 2, -2, 2}});
  EXPECT_GOLDEN_IN("kestravo/view", "limit_line_diagram.txt", plot(b, {0, 1, 2, 3}));
}

// On the screen: a one-curve beam with a sign change (red below, blue
// above the axis) and a two-curve beam (hatched areas), the outlines black,
// the cross lines white, labels on their boxes and the warning icon of a
// missing value.
TEST_F(DiagramTest, OnTheScreen) {
  ui::FrameProps two("Grenzlinien", 0, 1);
  limitLines(props, false, 10);
  limitLines(two, true, 10);
  props.crossLineSpacing = two.crossLineSpacing = 0.25f;
  view::ScenePrimitive* one = beam({{40, 170, 0, 3}, {280, 170, 1, -3}});
  view::ScenePrimitive* pair =
      beam({{40, 80, 0, 2, -1}, {160, 80, 1, 4, -3}, {280, 80, 2, 2, 2, geometry::geoOk, missing}});
  view::setDiagramHatchColour(viewtest::markerColour);
  for (auto [b, frame] : {std::pair{one, &props}, std::pair{pair, &two}}) {
    ASSERT_TRUE(view::drawLimitLineDiagram(&view, frame, b, {0, 1}, -1));
    for (int32_t pass : {0, 1, 3, 2}) EXPECT_TRUE(view::drawLimitLineDiagram(&view, frame, b, {0, 1}, pass));
  }
  save("limit_line_diagram.png");
  // One curve: above the axis (pixel y 70) near the start blue, below it
  // near the end red; the outline at the start black; a cross line at
  // t 0.25 (x 100) white.
  EXPECT_EQ(at(50, 66), rgb(BLUE_CI));
  EXPECT_EQ(at(270, 74), rgb(RED_CI));
  EXPECT_EQ(at(40, 55), rgb(BLACK_CI));
  EXPECT_EQ(at(100, 60), rgb(WHITE_CI));
  // Two curves with A negative: B above the axis red, A below it hatched
  // in the hatch colour, every other pixel (x 110, world y 65).
  EXPECT_EQ(at(110, 150), rgb(RED_CI));
  EXPECT_GT(count(viewtest::markerColour, 40, 150, 280, 200), 500);
  EXPECT_NE(at(110, 175), at(111, 175));
  EXPECT_TRUE(at(110, 175) == rgb(viewtest::markerColour) || at(111, 175) == rgb(viewtest::markerColour));
  // Labels on yellow boxes; the warning icon at the missing value (280, 80)
  // has pure blue in it.
  EXPECT_GT(count(YELLOW_CI), 20);
  EXPECT_GT(count(Nearest_RGB_Color(0, 0, 255), 270, 150, 290, 170), 0);
  view::setDiagramHatchColour(-1);
}

}  // namespace
