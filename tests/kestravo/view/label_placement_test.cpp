// The placement of a picture's value labels: a free box stays, a covering
// or touching one moves to the free place nearest its point (by half
// heights, whole heights or widths, each with a gap of a quarter height),
// never out of the picture; the same text at the same point is drawn once;
// nothing free within reach keeps the box where it was.
#include "kestravo/view/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace view {
namespace {

const LabelBox everywhere{-1e6f, -1e6f, 1e6f, 1e6f};

void expectBox(const std::optional<LabelBox>& b, float x0, float y0, float x1, float y1, const char* what) {
  ASSERT_TRUE(b.has_value()) << what;
  EXPECT_FLOAT_EQ(b->x0, x0) << what;
  EXPECT_FLOAT_EQ(b->y0, y0) << what;
  EXPECT_FLOAT_EQ(b->x1, x1) << what;
  EXPECT_FLOAT_EQ(b->y1, y1) << what;
}

TEST(LabelPlacement, CoveringLabelsMoveToTheNearestFreePlace) {
  LabelPlacer placer;
  const LabelBox box{100, 50, 150, 60};  // 50 wide, 10 high: a gap of 2.5
  // Five labels at one point (100, 55), the middle of their left edges
  // (the end values of two beams and their extremes): the first stays; the
  // second goes a width and gap left, its right edge 2.5 from the point;
  // the third and fourth a height and gap up and down (7.5 away, up first);
  // the fifth left and up, hypot(2.5, 7.5) = 7.9 away, nearer than two
  // heights up (20).
  struct Case {
    const char* text;
    float x0, y0;
  } cases[] = {{"-13.483", 100, 50}, {"-20.242", 47.5f, 50}, {"-10.588", 100, 37.5f}, {"-16.228", 100, 62.5f},
               {"-1.000", 47.5f, 37.5f}};
  for (const Case& c : cases)
    expectBox(placer.place(box, c.text, 100, 55, everywhere), c.x0, c.y0, c.x0 + 50, c.y0 + 10, c.text);
  // A label touching the one below the point (its own point (100, 75) on
  // its left edge) moves a width and gap left (2.5 away) rather than a half
  // height and gap down (5 away); one a gap away stays.
  expectBox(placer.place({100, 72.5f, 150, 82.5f}, "2.5", 100, 75, everywhere), 47.5f, 72.5f, 97.5f, 82.5f,
            "touching below");
  expectBox(placer.place({100, 97.5f, 150, 107.5f}, "3.5", 100, 100, everywhere), 100, 97.5f, 150, 107.5f,
            "a gap below");
  EXPECT_EQ(placer.count(), 7u);
  placer.clear();
  expectBox(placer.place(box, "-20.242", 100, 55, everywhere), 100, 50, 150, 60, "after clear");
}

TEST(LabelPlacement, TheSameValueAtTheSamePointIsDrawnOnce) {
  LabelPlacer placer;
  const LabelBox box{0, 0, 40, 10};
  ASSERT_TRUE(placer.place(box, "-10.588", 20, 5, everywhere));
  // The other beam's end value at the shared node (within half a height).
  EXPECT_FALSE(placer.place(box.shifted(4, 0), "-10.588", 24, 9, everywhere));
  // The same value elsewhere, or another value at that node, is drawn.
  expectBox(placer.place(box.shifted(100, 0), "-10.588", 120, 5, everywhere), 100, 0, 140, 10, "same value elsewhere");
  expectBox(placer.place(box, "-10.589", 20, 5, everywhere), 0, -12.5f, 40, -2.5f, "another value at the node");
  EXPECT_EQ(placer.count(), 3u);
}

// The farthest search reaches maxSteps whole steps aside (a width and gap)
// or 2 maxSteps half heights and gaps either way; a wall wider than that
// leaves no free place.
TEST(LabelPlacement, NoFreePlaceWithinReachKeepsTheBox) {
  LabelPlacer placer;
  const float reach = float(2 * LabelPlacer::maxSteps + 2) * (1 + LabelPlacer::gapPerHeight);
  ASSERT_TRUE(placer.place({-50 * reach, -10 * reach, 50 * reach, 10 * reach}, "wall", 0, 0, everywhere));
  expectBox(placer.place({0, 0, 50, 10}, "1.0", 300, 300, everywhere), 0, 0, 50, 10, "kept");
}

// A point cut away by the picture's clip has no label, nor has a label
// that finds no place inside the picture (it would stand over the rulers).
TEST(LabelPlacement, NoLabelOutsideThePicture) {
  LabelPlacer placer;
  const LabelBox picture{0, 0, 100, 100};
  EXPECT_FALSE(placer.place({40, -10, 80, 0}, "1.5", 50, -5, picture));
  EXPECT_FALSE(placer.place({0, 0, 40, 10}, "2.5", 5, 5, {0, 0, 30, 10}));
  // A box reaching over the top edge moves inside: a half height and gap
  // down, its top 1.5 from the point.
  expectBox(placer.place({40, -5, 80, 5}, "3.5", 50, 1, picture), 40, 2.5f, 80, 12.5f, "moved inside");
  EXPECT_EQ(placer.count(), 1u);
}

// The stem's largest moment at its foot: the stem along x = 0 from (0, 0)
// up to (0, 100), its diagram the triangle (0, 0), (0, 100), (-60, 0), the
// label's point (-60, 0) at the foot (0, 0). The toe's axis runs at y = -10
// from x = -100 to -5, not through the foot. Left below the point the box's
// centre (-80, -5) is 5 from the toe, 80 from the stem: the label moves to
// a place whose centre is no nearer the toe than the stem. Without its
// member the label keeps its box.
TEST(LabelPlacement, ALabelStandsBesideItsOwnMember) {
  LabelPlacer placer;
  const int stem = 0, toe = 0;
  placer.reserveArea(0, 0, 0, 100, -60, 0, &stem);
  placer.reserveMember(&stem, 0, 0, 0, 100);
  placer.reserveMember(&toe, -100, -10, -5, -10);
  const std::optional<LabelBox> b = placer.place({-100, -10, -60, 0}, "-83.528", -60, 0, everywhere, -60, 0, &stem);
  ASSERT_TRUE(b);
  const float cx = 0.5f * (b->x0 + b->x1), cy = 0.5f * (b->y0 + b->y1);
  const float toStem = std::hypot(cx, cy - std::clamp(cy, 0.0f, 100.0f));
  const float toToe = std::hypot(cx - std::clamp(cx, -100.0f, -5.0f), cy + 10);
  EXPECT_LE(toStem, toToe) << b->x0 << " " << b->y0;
  expectBox(placer.place({-100, -10, -60, 0}, "-83.529", -60, 0, everywhere, -60, 0), -100, -10, -60, 0,
            "no member");
}

// A moved label's leader does not cross another member's diagram: the
// label 40 x 10 of the point (0, 0) of a member along x = 0, in a picture
// that ends at x = 0, covers the triangle (6, -30), (6, 30), (16, 0) of
// another member's diagram. Right of its slanting edge, x0 = 15 and a
// height and gap up (y1 = -7.5, where the edge is at x = 13.5), the leader
// from (0, 0) to (15, -7.5) runs through it; above it, y1 = -32.5 (five
// half heights and gaps up), the leader runs along x = 0. A label of no
// member takes the right.
TEST(LabelPlacement, ALeaderCrossesNoOtherDiagram) {
  const LabelBox picture{0, -100, 200, 100};
  LabelPlacer placer;
  const int own = 0, other = 0;
  placer.reserveMember(&own, 0, 0, 0, 100);
  placer.reserveArea(6, -30, 6, 30, 16, 0, &other);
  expectBox(placer.place({0, -5, 40, 5}, "1.0", 0, 0, picture, 0, 0, &own), 0, -42.5f, 40, -32.5f, "above");
  placer.clear();
  placer.reserveArea(6, -30, 6, 30, 16, 0, &other);
  expectBox(placer.place({0, -5, 40, 5}, "1.0", 0, 0, picture), 15, -17.5f, 55, -7.5f, "right");
}

// The heel's value beside the node of an L-shaped wall, y down: the stem
// from (0, 0) up to (0, -100) with its band on the earth side (x 0 ... 20),
// the heel from (0, 0) to (120, 0) with its band above it (y -20 ... 0); the
// heel's point (5, -20), its foot (5, 0), lies in the stem's band. Labels
// placed before fill the earth side above the heel band (x 20 ... wall's
// end, up to y = -150; beyond the heel's end down to the heel's level) and
// everything below the heel. The nearest free
// place is on the air side, its leader across the stem's axis: it is never
// taken. With the wall of labels ending at x = 100 the label moves along
// its heel past it: three widths and gaps (3 x 42.5) to x0 = 132.5, the
// first place that keeps a gap of 2.5 to x = 100. With the wall reaching
// beyond the search (x = 400) the label stays at its point.
TEST(LabelPlacement, ALabelNeverStandsAcrossAnotherMember) {
  const struct {
    float wallEnd;
    LabelBox expected;
  } cases[] = {{100, {132.5f, -30, 172.5f, -20}}, {400, {5, -30, 45, -20}}};
  const int stem = 0, heel = 0;
  for (const auto& c : cases) {
    LabelPlacer placer;
    placer.reserveMember(&stem, 0, 0, 0, -100);
    placer.reserveArea(0, 0, 0, -100, 20, -100, &stem);
    placer.reserveArea(0, 0, 20, -100, 20, 0, &stem);
    placer.reserveMember(&heel, 0, 0, 120, 0);
    placer.reserveArea(0, 0, 120, 0, 120, -20, &heel);
    placer.reserveArea(0, 0, 120, -20, 0, -20, &heel);
    placer.reserve({20, -150, c.wallEnd, -20});
    if (c.wallEnd > 120) placer.reserve({120, -20, c.wallEnd, 0});
    placer.reserve({-400, 0, 400, 150});
    const std::optional<LabelBox> b = placer.place({5, -30, 45, -20}, "0.124", 5, -20, everywhere, 0, -20, &heel);
    expectBox(b, c.expected.x0, c.expected.y0, c.expected.x1, c.expected.y1, std::to_string(c.wallEnd).c_str());
  }
}

// A label keeps the gap labels keep (2.5 for a height of 10) from another
// member's line too: the stem's value at (0, -10), its foot (0, 0) on the
// heel's axis y = 0, set with its lower edge on that axis, moves a half
// height and gap up, out of its diagram (y1 = -7.5), its point still on its
// edge; a label of the heel there may stand on its own axis.
TEST(LabelPlacement, ALabelKeepsAGapFromAnotherMembersLine) {
  LabelPlacer placer;
  const int stem = 0, heel = 0;
  placer.reserveMember(&stem, 0, 0, 0, -100);
  placer.reserveMember(&heel, -100, 0, 100, 0);
  expectBox(placer.place({0, -10, 40, 0}, "-60.494", 0, -10, everywhere, 0, -10, &stem), 0, -17.5f, 40, -7.5f,
            "stem");
  placer.clear();
  placer.reserveMember(&heel, -100, 0, 100, 0);
  expectBox(placer.place({0, -10, 40, 0}, "-60.494", 0, -10, everywhere, 0, -10, &heel), 0, -10, 40, 0, "heel");
}

// A label keeps the same gap (2.5 for a height of 10) from another
// member's band as from another label: the stem's steel band fills x 0 ...
// 20, y -100 ... 0 (y down); the heel runs along y = 0 from x = 0 to 120,
// its point at the left end of its label's lower edge, y = -5. A label one
// unit right of the band moves a grid step (7.5) right, a leader of 7.5
// (up it stays beside the band; down, clear of the band's corner only from
// y0 = 2.5 on, the leader is 12.5 at least). A label 2.5 from the band stays.
TEST(LabelPlacement, ALabelKeepsAGapFromAnotherMembersBand) {
  const struct {
    float x0;
    LabelBox expected;
  } cases[] = {{21, {28.5f, -15, 68.5f, -5}}, {22.5f, {22.5f, -15, 62.5f, -5}}};
  const int stem = 0, heel = 0;
  for (const auto& c : cases) {
    LabelPlacer placer;
    placer.reserveMember(&stem, 0, 0, 0, -100);
    placer.reserveArea(0, 0, 0, -100, 20, -100, &stem);
    placer.reserveArea(0, 0, 20, -100, 20, 0, &stem);
    placer.reserveMember(&heel, 0, 0, 120, 0);
    const std::optional<LabelBox> b =
        placer.place({c.x0, -15, c.x0 + 40, -5}, "0.122", c.x0, -5, everywhere, 0, -5, &heel);
    expectBox(b, c.expected.x0, c.expected.y0, c.expected.x1, c.expected.y1, std::to_string(c.x0).c_str());
  }
}

// A point hemmed in by a sliver of another member's diagram: the joint's
// link runs up x = 0 (y down) with its point (20, -1), its foot (0, -1);
// the heel's axis runs 2 below the point (y = 1, x 10 ... 100), its
// diagram a sliver above it, the triangle (10, -3), (30, -3), (30, -1.5),
// which every leader from the point up or up to the right crosses within
// the picture x 15 ... 100. Down a leader would cross the heel. The label
// 40 x 10 set below the point covers the heel's axis; it moves up two grid
// steps (7.5), its lower edge 2.5 above the sliver, as its leader crosses
// the sliver only within a gap (2.5) of the point.
TEST(LabelPlacement, ALabelLeavesAnotherMembersLinePastASliverOfItsDiagram) {
  LabelPlacer placer;
  const int link = 0, heel = 0;
  placer.reserveMember(&link, 0, 0, 0, -50);
  placer.reserveMember(&heel, 10, 1, 100, 1);
  placer.reserveArea(10, -3, 30, -3, 30, -1.5f, &heel);
  expectBox(placer.place({20, -1, 60, 9}, "-60.494", 20, -1, {15, -30, 100, 20}, 20, 0, &link), 20, -16, 60, -6,
            "up");
}

// The free place nearest the point comes first, whichever way it lies. A
// box 40 x 10 left of its point (0, 0) (a gap of 2.5, grid steps of 7.5,
// heights of 12.5, widths of 42.5) under a label {-45, -20, 5, 13}: a free
// box keeps x0 >= 7.5, x1 <= -47.5, y0 >= 15.5 or y1 <= -22.5. Right: grid
// step 7 gives x0 = 12.5 (leader 12.5), before two heights down (leader 25).
// With {5, -20, 60, 13} and {-45, 13, 5, 40} placed as well, up or right
// alone is far; diagonally, x0 = 12.5 and y0 = 22.5, the leader is
// hypot(12.5, 22.5) = 25.7, before three heights up (27.5).
TEST(LabelPlacement, TheNearestFreePlaceComesFirst) {
  struct Case {
    const char* what;
    std::vector<LabelBox> taken;
    LabelBox expected;
  } cases[] = {{"right", {{-45, -20, 5, 13}}, {12.5f, 0, 52.5f, 10}},
               {"diagonal", {{-45, -20, 5, 13}, {5, -20, 60, 13}, {-45, 13, 5, 40}}, {12.5f, 22.5f, 52.5f, 32.5f}}};
  for (const Case& c : cases) {
    LabelPlacer placer;
    for (const LabelBox& t : c.taken) placer.reserve(t);
    expectBox(placer.place({-40, 0, 0, 10}, "1.0", 0, 0, everywhere), c.expected.x0, c.expected.y0, c.expected.x1,
              c.expected.y1, c.what);
  }
}

// The node of an L-shaped wall, y down as on the screen: the stem from (0, 0)
// up to (0, -100), the toe from (-60, 0) and the heel to (120, 0). Each
// diagram is a triangle from its member's axis to its largest value at the
// node; the labels of those values come in the order the members are
// drawn, 40 x 10 each, first at their corner beside the point. Each label,
// wherever it goes, covers no other member's diagram or axis, and stands
// nearer its own point than any point of another member's diagram or axis.
// The test's own geometry: points sampled on a fine grid, not the placer's
// tests.
TEST(LabelPlacement, LabelsRoundANodeStandBesideTheirOwnMembers) {
  struct Member {
    const char* name;
    float axis[4];
    float diagram[6];  // the foot, the axis's far end, the value's point
    LabelBox first;    // the label's box at its corner beside the point
  };
  const Member members[] = {
      {"stem", {0, 0, 0, -100}, {0, 0, 0, -100, -50, 0}, {-90, 0, -50, 10}},
      {"heel", {0, 0, 120, 0}, {0, 0, 120, 0, 0, -30}, {0, -40, 40, -30}},
      {"toe", {-60, 0, 0, 0}, {0, 0, -60, 0, 0, 20}, {-40, 20, 0, 30}},
  };
  LabelPlacer placer;
  for (const Member& m : members) {
    placer.reserveArea(m.diagram[0], m.diagram[1], m.diagram[2], m.diagram[3], m.diagram[4], m.diagram[5], &m);
    placer.reserveMember(&m, m.axis[0], m.axis[1], m.axis[2], m.axis[3]);
  }
  const LabelBox picture{-200, -150, 200, 150};
  // Points of a triangle's inside and of a segment, sampled finely.
  const auto inTriangle = [](const float* t, float x, float y) {
    const auto side = [&](int i, int j) {
      return (t[2 * j] - t[2 * i]) * (y - t[2 * i + 1]) - (t[2 * j + 1] - t[2 * i + 1]) * (x - t[2 * i]);
    };
    const float a = side(0, 1), b = side(1, 2), c = side(2, 0);
    return (a > 0 && b > 0 && c > 0) || (a < 0 && b < 0 && c < 0);
  };
  const auto strictlyIn = [](const LabelBox& b, float x, float y) {
    return x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1;
  };
  const auto distance = [](const LabelBox& b, float x, float y) {
    return std::hypot(x - std::clamp(x, b.x0, b.x1), y - std::clamp(y, b.y0, b.y1));
  };
  std::vector<std::pair<const Member*, LabelBox>> placed;
  for (const Member& m : members) {
    const float px = m.diagram[4], py = m.diagram[5];
    const std::optional<LabelBox> b = placer.place(m.first, m.name, px, py, picture, px, py, &m);
    ASSERT_TRUE(b) << m.name;
    placed.push_back({&m, *b});
  }
  for (const auto& [m, b] : placed) {
    const float own = distance(b, m->diagram[4], m->diagram[5]);
    for (const Member& o : members) {
      if (&o == m) continue;
      for (int i = 0; i <= 400; ++i) {
        const float s = float(i) / 400;
        const float ax = o.axis[0] + s * (o.axis[2] - o.axis[0]), ay = o.axis[1] + s * (o.axis[3] - o.axis[1]);
        EXPECT_FALSE(strictlyIn(b, ax, ay)) << m->name << " covers the axis of " << o.name;
        EXPECT_LT(own, distance(b, ax, ay) + 1e-3f) << m->name << " nearer the axis of " << o.name;
        for (int j = 0; j <= 400; j += 8) {
          const float u = float(j) / 400;
          const float* t = o.diagram;
          // A point of the triangle: along the edge from the foot, then
          // towards the value's point.
          const float ex = t[0] + s * (t[2] - t[0]), ey = t[1] + s * (t[3] - t[1]);
          const float dx = ex + u * (t[4] - ex), dy = ey + u * (t[5] - ey);
          if (!inTriangle(t, dx, dy)) continue;
          EXPECT_FALSE(strictlyIn(b, dx, dy)) << m->name << " covers the diagram of " << o.name;
          EXPECT_LT(own, distance(b, dx, dy) + 1e-3f) << m->name << " nearer the diagram of " << o.name;
        }
      }
    }
    for (const auto& [n, c] : placed) {
      if (n == m) continue;
      EXPECT_FALSE(b.overlaps(c)) << m->name << " on " << n->name;
    }
  }
}

// A label moves only inside the picture: with the picture ending at the
// label's top, the first free place is one height down, not up.
TEST(LabelPlacement, MovedLabelsStayInsideThePicture) {
  LabelPlacer placer;
  const LabelBox box{0, 0, 40, 10}, picture{-100, 0, 100, 100};
  ASSERT_TRUE(placer.place(box, "1.5", 20, 5, picture));
  expectBox(placer.place(box, "2.5", 20, 5, picture), 0, 12.5f, 40, 22.5f, "down");
  // A picture no larger than the box: nowhere to go, the box stays.
  expectBox(placer.place(box, "3.5", 20, 5, box), 0, 0, 40, 10, "stays");
}

// A member number's box is kept clear like a label's, but is no label: a
// value with the number's text is still drawn.
TEST(LabelPlacement, ReservedBoxesAreKeptClear) {
  LabelPlacer placer;
  placer.reserve({0, 0, 10, 10});
  expectBox(placer.place({0, 0, 30, 10}, "2", 5, 5, everywhere), 0, -12.5f, 30, -2.5f, "clear of the number");
}

// Boxes of the alignment codes the diagrams use, by hand: a text 40 wide
// with ascent 8 and descent 2 at (100, 50), y down; in a graphic section a
// four-character text 10 high (26 wide, ascent 8, descent 2), below the
// point on a page whose y grows upwards, or downwards.
// A label does not cover the diagram it labels. The moment diagram of a
// member along x = 0 from (0, 0) to (0, 100) grows to 50 at its end: the
// triangle (0, 0), (0, 100), (50, 100), x <= y / 2. A label 40 x 10 set left
// of its extreme (50, 100) covers it; out along the axis's normal (+x) it
// is clear at x0 = 55 (5 from the point), but a height and gap down, below
// the diagram's end (y0 = 102.5), it is 2.5 from it. Labels beside the
// diagram, or touching it only at their anchor corner, stay.
TEST(LabelPlacement, ALabelKeepsOutOfTheDiagram) {
  LabelPlacer placer;
  placer.reserveArea(0, 0, 0, 100, 50, 100);
  expectBox(placer.place({10, 90, 50, 100}, "50.0", 50, 100, everywhere, 50, 0), 10, 102.5f, 50, 112.5f, "moved out");
  placer.clear();
  placer.reserveArea(0, 0, 0, 100, 50, 100);
  expectBox(placer.place({52, 80, 92, 90}, "49.0", 50, 100, everywhere, 50, 0), 52, 80, 92, 90, "beside");
  expectBox(placer.place({50, 100, 90, 110}, "50.0", 50, 100, everywhere, 50, 0), 50, 100, 90, 110,
            "touching at its anchor");
  // No way out given: a half height and gap down clears it, the point
  // (0, 100) inside the box.
  expectBox(placer.place({-20, 92, 20, 102}, "1.0", 0, 100, everywhere), -20, 99.5f, 20, 109.5f, "down");
  // After clear the diagram is gone too.
  placer.clear();
  expectBox(placer.place({10, 90, 50, 100}, "50.0", 50, 100, everywhere, 50, 0), 10, 90, 50, 100, "cleared");
}

TEST(LabelPlacement, TextBoxesOfTheAlignmentCodes) {
  struct Case {
    int32_t align;
    LabelBox box;
  } cases[] = {{209, {100, 45, 140, 55}}, {228, {60, 50, 100, 60}}, {202, {80, 40, 120, 50}}};
  for (const Case& c : cases) {
    const LabelBox b = alignedTextBox(100, 50, 40, 8, 2, c.align);
    expectBox(b, c.box.x0, c.box.y0, c.box.x1, c.box.y1, std::to_string(c.align).c_str());
  }
  const LabelBox up = plotTextBox(100, 50, "-1.5", 10, 228, false);
  expectBox(up, 74, 40, 100, 50, "y up");
  const LabelBox down = plotTextBox(100, 50, "-1.5", 10, 228, true);
  expectBox(down, 74, 50, 100, 60, "y down");
  const int extent[4] = {0, 40, -8, 2};
  const LabelBox screen = screenTextBox(100, 50, extent, 228);
  expectBox(screen, 59, 49, 100, 60, "screen, one pixel further left and up");
}

}  // namespace
}  // namespace view
