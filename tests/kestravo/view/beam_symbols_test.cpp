// Beam and support symbols: the rows of records along straight and deformed
// beams (spacing, hinge bounds, dash phase), the support records of a node,
// the screen shapes by pixel, and a picture of them all. Beams of the test
// view (beam_fixture.h) lie at view (x, y), pixel (x, 240 - y); the line
// unit u is the plot section's mark scale.
#include "kestravo/view/beam_symbols.h"

#include <gtest/gtest.h>

#include <string>

#include "beam_fixture.h"
#include "kestravo/view/support_symbols.h"
#include "support/golden.h"

namespace {

class SymbolTest : public viewtest::BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    view::setDashPhase(0);
  }
  view::ScenePrimitive* straight(float x0, float y0, float x1, float y1) {
    return beam({{x0, y0, 0}, {x1, y1, 1}});
  }
};

// Bedding on a beam of 100 u (u = 1 and u = 0.5): the row starts at
// (100 mod 49) / 200 = 0.01 and steps by 0.49: fractions 0.01, 0.5, 0.99,
// size 49 u, turned to the chord; a negative value writes fixed supports.
TEST_F(SymbolTest, BeddingEvery49UnitsCentredOnTheBeam) {
  view::ScenePrimitive* b = straight(0, 0, 100, 0);
  EXPECT_EQ(records([&](FILE* f) { EXPECT_TRUE(view::plotBeamBedding(f, &view, b, 5)); }),
            "35 1 0 49 0 P-Feder\n35 50 0 49 0 P-Feder\n35 99 0 49 0 P-Feder\n");
  view::plotSection().markScale = 0.5f;
  view::ScenePrimitive* up = straight(10, 0, 10, 50);
  EXPECT_EQ(records([&](FILE* f) { EXPECT_TRUE(view::plotBeamBedding(f, &view, up, -2)); }),
            "35 10 0.5 24.5 90 P-Fest\n35 10 25 24.5 90 P-Fest\n35 10 49.5 24.5 90 P-Fest\n");
  EXPECT_EQ(records([&](FILE* f) { EXPECT_TRUE(view::plotBeamBedding(f, &view, up, 0)); }), "");
}

// Rows of 70 u x factor. A line of exactly 140 u: 140 mod 70 = 0, so the
// row starts one step in (0.5) and the end (1.0) is not below 1: a single
// record in the middle. A line of length 0 gets none. On 100 u the row
// starts at 30 / 200 = 0.15: 15 and 85; an angle below 999.9 is written as
// given.
TEST_F(SymbolTest, BeddingRowOfAWholeNumberOfSteps) {
  EXPECT_EQ(records([&](FILE* f) { view::plotBeddingAlongLine(f, 0, 0, 140, 0, 1, 1, 999.9f); }),
            "35 70 0 70 0 P-Feder\n");
  EXPECT_EQ(records([&](FILE* f) { view::plotBeddingAlongLine(f, 5, 5, 5, 5, 1, 1, 0); }), "");
  EXPECT_EQ(records([&](FILE* f) { view::plotBeddingAlongLine(f, 0, 0, 100, 0, 1, 1, 30); }),
            "35 15 0 70 30 P-Feder\n35 85 0 70 30 P-Feder\n");
}

// Hinges on a beam of 1000 u: fraction 0 at 18 u from the start, 1 at 18 u
// before the end, 0.5 in the middle; highlighted ones are plastic hinges.
// A beam of length 0 gets one record at its start.
TEST_F(SymbolTest, HingesKeep18UnitsFromTheEnds) {
  view::ScenePrimitive* b = straight(0, 10, 1000, 10);
  const float fractions[3] = {0, 0.5f, 1};
  EXPECT_EQ(records([&](FILE* f) { EXPECT_TRUE(view::plotBeamHinges(f, &view, b, 3, fractions, 0)); }),
            "35 18 10 32 0 HINGE\n35 500 10 32 0 HINGE\n35 982 10 32 0 HINGE\n");
  EXPECT_EQ(records([&](FILE* f) { EXPECT_TRUE(view::plotBeamHinges(f, &view, b, 1, fractions + 1, 1)); }),
            "35 500 10 32 0 FG\n");
  EXPECT_EQ(records([&](FILE* f) { view::plotHingesAlongLine(f, 7, 8, 7, 8, 3, fractions, 0); }),
            "35 7 8 32 0 HINGE\n");
}

// The deformed system draws a beam of more than two edge points along its
// polyline: (0, 0), (800, 0), (800, 600), 1400 u long. Fraction 0.25 lies
// at 350 on the first segment; 0.9 at 1260, beyond 1000, on the last
// segment, whose range is open: (800, 460); 1 at 1400 - 18 = 1382:
// (800, 582). The dashed zone is not drawn while the system is deformed.
TEST_F(SymbolTest, DeformedBeamAlongItsPolylineWithHingesBeyond1000) {
  view.flags |= view::viewDeformed;
  view::ScenePrimitive* b = beam({{0, 0, 0}, {800, 0, 1}, {800, 600, 2}});
  const float fractions[3] = {0.25f, 0.9f, 1};
  EXPECT_EQ(records([&](FILE* f) { EXPECT_TRUE(view::plotBeamHinges(f, &view, b, 3, fractions, 0)); }),
            "35 350 0 32 0 HINGE\n35 800 460 32 0 HINGE\n35 800 582 32 0 HINGE\n");
  EXPECT_EQ(records([&](FILE* f) { EXPECT_TRUE(view::plotDashedZone(f, &view, b)); }), "");
  // Scissors every 90 u along the 1400 u: (1400 mod 90) / 2 = 25, so the
  // first at 25 u, the last at 25 + 15 x 90 = 1375 u.
  const std::string scissors = records([&](FILE* f) { view::plotCompressionFailureMarks(f, &view, b); });
  EXPECT_EQ(scissors.rfind("35 25 0 30 0 SCHERE\n", 0), 0u) << scissors;
  EXPECT_NE(scissors.find("35 800 575 30 0 SCHERE\n"), std::string::npos) << scissors;
  // Without the deformation the same beam is the chord (0, 0)-(800, 600).
  view.flags &= ~view::viewDeformed;
  EXPECT_EQ(records([&](FILE* f) { view::plotBeamHinges(f, &view, b, 1, fractions, 0); }), "35 200 150 32 0 HINGE\n");
}

// Two dashed zones of 45 u and 20 u: each line moved 20 u along its left
// normal, dashes 15 u, the phase 0, then 45 mod 30 = 15, then
// (20 + 15) mod 30 = 5.
TEST_F(SymbolTest, DashedZonesCarryTheirPhase) {
  view::ScenePrimitive* first = straight(0, 0, 45, 0);
  view::ScenePrimitive* second = straight(10, 50, 10, 30);
  EXPECT_EQ(records([&](FILE* f) {
              EXPECT_TRUE(view::plotDashedZone(f, &view, first));
              EXPECT_TRUE(view::plotDashedZone(f, &view, second));
            }),
            "30\n4 1\n37 1 15 0\n1 0 20 45 20\n31\n"
            "30\n4 1\n37 1 15 15\n1 30 50 30 30\n31\n");
  EXPECT_FLOAT_EQ(view::dashPhase(), 5);
  view::ScenePrimitive* point = straight(5, 5, 5, 5);
  EXPECT_EQ(records([&](FILE* f) { view::plotDashedZone(f, &view, point); }), "");
}

// Scissors every 90 u on a beam of 200 u: (200 mod 90) / 400 = 0.05, step
// 0.45: at 10, 100 and 190, size 30 u.
TEST_F(SymbolTest, ScissorsEvery90Units) {
  view::ScenePrimitive* b = straight(0, 0, 200, 0);
  EXPECT_EQ(records([&](FILE* f) { EXPECT_TRUE(view::plotCompressionFailureMarks(f, &view, b)); }),
            "35 10 0 30 0 SCHERE\n35 100 0 30 0 SCHERE\n35 190 0 30 0 SCHERE\n");
}

// A node with x fixed, y a spring and the rotation free: "P-Fest" at the
// angle, "P-Feder" at the angle + 90, nothing for the rotation; size 70 u x
// factor. The rotation values write "M-Fest" and "M-Feder".
TEST(SupportRecords, FixedSpringAndFreeValues) {
  view::plotSection() = view::PlotSection{};
  const auto support = [](float y, float rotation, float x, float factor, float angle) {
    return zktest::capture([&](FILE* f) { view::plotSupportSprings(f, 10, 20, y, rotation, x, factor, angle); });
  };
  EXPECT_EQ(support(5, 0, -1, 1, 0), "35 10 20 70 0 P-Fest\n35 10 20 70 90 P-Feder\n");
  EXPECT_EQ(support(-1, -1, 2, 0.5f, 30), "35 10 20 35 30 P-Feder\n35 10 20 35 120 P-Fest\n35 10 20 35 30 M-Fest\n");
  EXPECT_EQ(support(0, 3, 0, 1, 0), "35 10 20 70 0 M-Feder\n");
  EXPECT_EQ(support(0, 0, 0, 1, 0), "");
}

TEST_F(SymbolTest, NothingForABeamWithoutEdges) {
  view::ScenePrimitive* bare = line(vertex(0, 0), vertex(10, 0));
  const float f[1] = {0.5f};
  EXPECT_EQ(records([&](FILE* file) {
              EXPECT_TRUE(view::plotBeamBedding(file, &view, bare, 1));
              EXPECT_TRUE(view::plotBeamHinges(file, &view, bare, 1, f, 0));
              EXPECT_TRUE(view::plotDashedZone(file, &view, bare));
              EXPECT_TRUE(view::plotCompressionFailureMarks(file, &view, bare));
            }),
            "");
  EXPECT_TRUE(view::drawBeamBedding(&view, bare, 1, BLACK_CI, WHITE_CI));
  EXPECT_TRUE(view::drawDashedZone(&view, bare, BLACK_CI));
  EXPECT_TRUE(view::drawCompressionFailureMarks(&view, bare));
}

// A beam of 60 edges (more than the 50 points kept in place) along its
// polyline: the hinges stand where they would on the chord.
TEST_F(SymbolTest, ManyEdgePointsAreCopied) {
  view.flags |= view::viewDeformed;
  std::vector<viewtest::BeamNode> nodes;
  for (int i = 0; i <= 60; ++i) nodes.push_back({float(10 * i), 0, float(i)});
  view::ScenePrimitive* b = beam(nodes);
  const float f[1] = {0.5f};
  EXPECT_EQ(records([&](FILE* file) { EXPECT_TRUE(view::plotBeamHinges(file, &view, b, 1, f, 0)); }),
            "35 300 0 32 0 HINGE\n");
}

// The records of every symbol of a beam of two edges, straight and
// deformed, and of two support nodes (golden file, checked by hand): u = 2;
// the beam (0, 0), (60, 0), (60, 80): chord 100 long, polyline 140.
TEST_F(SymbolTest, RecordsOfABeamAndItsSupports) {
  view::plotSection().markScale = 2;
  view::ScenePrimitive* b = beam({{0, 0, 0}, {60, 0, 1}, {60, 80, 2}});
  const float hinges[2] = {0, 0.75f};
  const auto all = [&](FILE* f) {
    view::plotBeamBedding(f, &view, b, 1);
    view::plotDashedZone(f, &view, b);
    view::plotBeamHinges(f, &view, b, 2, hinges, 0);
    view::plotBeamHinges(f, &view, b, 1, hinges + 1, 1);
    view::plotCompressionFailureMarks(f, &view, b);
  };
  std::string out = "== straight\n" + records(all);
  view.flags |= view::viewDeformed;
  out += "== deformed\n" + records(all);
  out += "== supports\n" + records([](FILE* f) {
           view::plotSupportSprings(f, 0, 0, -1, -1, -1, 1, 0);
           view::plotSupportSprings(f, 60, 80, 1000, 0, 0, 1, 0);
         });
  EXPECT_GOLDEN_IN("kestravo/view", "beam_symbols.txt", out);
}

// ---- screen ----

// Spring of size 20 at (100, 100) with direction (1, 0): its axis runs down
// from the node, (0, 0.2) at y 104, the ground line at y 120 from x 93 to
// 107, the first hatch stroke from (93, 120) to (98, 125).
TEST_F(SymbolTest, SpringShapeByPixel) {
  view::drawSpringSymbol(100, 100, 20, 1, 0, RED_CI);
  EXPECT_EQ(at(100, 102), rgb(RED_CI));
  EXPECT_EQ(at(100, 120), rgb(RED_CI));
  EXPECT_EQ(at(105, 120), rgb(RED_CI));
  EXPECT_EQ(at(96, 123), rgb(RED_CI));
  EXPECT_EQ(at(100, 127), rgb(viewtest::background));
  // Direction (0, 1): the axis runs to the left.
  view::drawSpringSymbol(200, 100, 20, 0, 1, BLUE_CI);
  EXPECT_EQ(at(198, 100), rgb(BLUE_CI));
  EXPECT_EQ(at(180, 100), rgb(BLUE_CI));
}

// Fixed support of size 20 at (100, 100): the triangle (100, 100),
// (106, 114), (94, 114) filled and outlined, the ground line at y 118 drawn
// four times one pixel apart (rows 118 and 119, columns 94 to 107).
TEST_F(SymbolTest, FixedSupportShapeByPixel) {
  view::drawFixedSupportSymbol(100, 100, 20, 1, 0, BLACK_CI, YELLOW_CI);
  EXPECT_EQ(at(100, 110), rgb(YELLOW_CI));
  EXPECT_EQ(at(100, 100), rgb(BLACK_CI));
  EXPECT_EQ(at(100, 114), rgb(BLACK_CI));
  EXPECT_EQ(at(100, 118), rgb(BLACK_CI));
  EXPECT_EQ(at(100, 119), rgb(BLACK_CI));
  EXPECT_EQ(at(107, 119), rgb(BLACK_CI));
  EXPECT_EQ(at(100, 116), rgb(viewtest::background));
}

// The support symbol of a node at (160, 120) with every value fixed: two
// fixed supports (down and to the left), the rotational spring up-left and
// the clamp bitmap from (138, 92) to (161, 99): its first row 70 00 36 sets
// columns 1 to 3, 18, 19, 21 and 22.
TEST_F(SymbolTest, SupportSymbolWithTheClampBitmap) {
  view::drawSupportSymbol(160, 120, -1, -1, -1, BLACK_CI, WHITE_CI);
  EXPECT_EQ(at(138, 92), rgb(viewtest::background));
  EXPECT_EQ(at(139, 92), rgb(WHITE_CI));
  EXPECT_EQ(at(141, 92), rgb(WHITE_CI));
  EXPECT_EQ(at(142, 92), rgb(viewtest::background));
  EXPECT_EQ(at(156, 92), rgb(WHITE_CI));
  EXPECT_EQ(at(158, 92), rgb(viewtest::background));
  // Fixed support in y: the triangle points left from the node, filled in
  // the outline colour (white), outlined in black.
  EXPECT_EQ(at(150, 120), rgb(WHITE_CI));
  EXPECT_EQ(at(160, 130), rgb(WHITE_CI));
  // The rotational spring's first piece from the node up-left: (157, 117).
  EXPECT_EQ(at(157, 117), rgb(BLACK_CI));
  // Turned by 180 degrees, the fixed x support hangs above the node.
  view::drawSupportSymbolRotated(250, 120, 0, 0, -1, BLACK_CI, RED_CI, 1, 180);
  EXPECT_EQ(at(250, 110), rgb(RED_CI));
  EXPECT_EQ(at(250, 130), rgb(viewtest::background));
}

// A bedding row turned by 90 degrees lays its springs along the line: the
// row on y 220 from x 20 to 120 stays within the springs' width of the
// line, where the unturned row reaches 17 pixels below it.
TEST_F(SymbolTest, TurnedBeddingRow) {
  view::drawBeddingAlongLineRotated(20, 220, 120, 220, 1, 90, BLACK_CI, WHITE_CI);
  EXPECT_GT(count(BLACK_CI, 15, 216, 125, 224), 30);
  EXPECT_EQ(count(BLACK_CI, 15, 226, 125, 239), 0);
  view::drawBeddingAlongLine(20, 100, 120, 100, 1, BLACK_CI, WHITE_CI);
  EXPECT_GT(count(BLACK_CI, 15, 110, 125, 118), 0);
}

// A spring support draws its halo first: at (100, 100) in direction (1, 0)
// the axis pixel (101, 102) is the outline colour, (100, 102) the symbol
// colour.
TEST_F(SymbolTest, SpringSupportHasAHalo) {
  view::drawSupportSymbol(100, 100, 0, 0, 5, BLACK_CI, YELLOW_CI);
  EXPECT_EQ(at(100, 102), rgb(BLACK_CI));
  EXPECT_EQ(at(101, 102), rgb(YELLOW_CI));
  EXPECT_EQ(at(99, 102), rgb(YELLOW_CI));
}

// The symbols of beams on the screen, saved as a picture: bedding springs
// and supports, a dashed zone, hinges, plastic hinges, the marks of a
// failed member, a deformed beam with springs along its polyline, and the
// support symbols of four nodes.
TEST_F(SymbolTest, OnTheScreen) {
  view::ScenePrimitive* springs = straight(30, 200, 150, 200);
  view::ScenePrimitive* fixed = straight(170, 200, 290, 200);
  view::ScenePrimitive* zone = straight(30, 150, 150, 150);
  view::ScenePrimitive* hinged = straight(170, 150, 290, 150);
  view::ScenePrimitive* failed = straight(30, 110, 150, 110);
  view::ScenePrimitive* bent = beam({{170, 110, 0}, {230, 80, 1}, {290, 110, 2}});
  EXPECT_TRUE(view::drawBeamBedding(&view, springs, 1, BLACK_CI, WHITE_CI));
  EXPECT_TRUE(view::drawBeamBedding(&view, fixed, -1, BLACK_CI, WHITE_CI));
  EXPECT_TRUE(view::drawDashedZone(&view, zone, RED_CI));
  const float hinges[2] = {0.25f, 0.75f};
  EXPECT_TRUE(view::drawBeamHinges(&view, hinged, 1, hinges, 0));
  EXPECT_TRUE(view::drawBeamHinges(&view, hinged, 1, hinges + 1, 1));
  EXPECT_TRUE(view::drawCompressionFailureMarks(&view, failed));
  view.flags |= view::viewDeformed;
  EXPECT_TRUE(view::drawBeamBedding(&view, bent, 1, BLUE_CI, WHITE_CI));
  EXPECT_TRUE(view::drawDashedZone(&view, bent, RED_CI));
  view::drawSupportSymbol(50, 200, -1, -1, -1, BLACK_CI, WHITE_CI);
  view::drawSupportSymbol(110, 200, 1, 0, 1, BLACK_CI, WHITE_CI);
  view::drawSupportSymbol(170, 200, 0, 1, 0, BLACK_CI, WHITE_CI);
  view::drawSupportSymbol(260, 200, -1, 0, 0, BLACK_CI, WHITE_CI);
  save("beam_symbols.png");
  // Springs under the bedded beam (axis at pixel y 40), the dashed zone 4
  // pixels below the beam at pixel y 90, nothing red on the deformed beam.
  EXPECT_GT(count(BLACK_CI, 30, 41, 150, 60), 40);
  EXPECT_GT(count(RED_CI, 30, 94, 150, 94), 20);
  EXPECT_EQ(count(RED_CI, 170, 125, 290, 170), 0);
  EXPECT_GT(count(BLUE_CI, 170, 125, 290, 175), 30);
}

}  // namespace
