// The placement of a picture's value labels: a free box stays, a covering
// or touching one moves by whole heights (up, down), then widths, each with
// a gap of a quarter height, nearest first, never out of the picture; the same text at the same point is drawn once;
// nothing free within reach keeps the box where it was.
#include "kestravo/view/label_placement.h"

#include <gtest/gtest.h>

#include <string>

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
  // Four labels at one corner (the end values of two beams and their
  // extremes): the first stays, then one height and gap up, one down, one
  // width and gap to the right; the fifth goes one width and gap left.
  struct Case {
    const char* text;
    float x0, y0;
  } cases[] = {{"-13.483", 100, 50}, {"-20.242", 100, 37.5f}, {"-10.588", 100, 62.5f}, {"-16.228", 152.5f, 50},
               {"-1.000", 47.5f, 50}};
  for (const Case& c : cases)
    expectBox(placer.place(box, c.text, 100, 55, everywhere), c.x0, c.y0, c.x0 + 50, c.y0 + 10, c.text);
  // A label that would touch another moves; one a gap away stays.
  expectBox(placer.place({100, 72.5f, 150, 82.5f}, "2.5", 100, 75, everywhere), 100, 85, 150, 95, "touching below");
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
  // A box reaching over the top edge moves inside: one step down.
  expectBox(placer.place({40, -5, 80, 5}, "3.5", 50, 1, picture), 40, 7.5f, 80, 17.5f, "moved inside");
  EXPECT_EQ(placer.count(), 1u);
}

// The stem's largest moment at its foot: the stem along x = 0 from (0, 0)
// up to (0, 100), its diagram the triangle (0, 0), (0, 100), (-60, 0), the
// label's point (-60, 0) at the foot (0, 0). The toe's axis runs at y = -10
// from x = -100 to -5, not through the foot. Left of the stem every place
// within reach is nearer the toe (the box below the point: centre (-80, -5),
// 5 from the toe, 80 from the stem); pushed out, up, down and one width
// left or right it stays so. Two widths and gaps right, (-15, -10) to
// (25, 0), its centre (5, -5) is 7.07 from the stem and 11.18 from the toe.
// Without its member the label keeps its box.
TEST(LabelPlacement, ALabelStandsBesideItsOwnMember) {
  LabelPlacer placer;
  const int stem = 0, toe = 0;
  placer.reserveArea(0, 0, 0, 100, -60, 0, &stem);
  placer.reserveMember(&stem, 0, 0, 0, 100);
  placer.reserveMember(&toe, -100, -10, -5, -10);
  expectBox(placer.place({-100, -10, -60, 0}, "-83.528", -60, 0, everywhere, -60, 0, &stem), -15, -10, 25, 0,
            "beside the stem");
  expectBox(placer.place({-100, -10, -60, 0}, "-83.529", -60, 0, everywhere, -60, 0), -100, -10, -60, 0,
            "no member");
}

// A moved label's leader does not cross another member's diagram: the
// label of the point (0, 0) of a member along x = 0 covers the triangle
// (6, -30), (6, 30), (16, 0) of another member's diagram, and so does a
// step up or down; one width and gap to the right is free, but its leader
// from (0, 0) to (42.5, 0) runs through that diagram, so the label goes one
// width and gap to the left. A label of no member takes the right.
TEST(LabelPlacement, ALeaderCrossesNoOtherDiagram) {
  LabelPlacer placer;
  const int own = 0, other = 0;
  placer.reserveMember(&own, 0, 0, 0, 100);
  placer.reserveArea(6, -30, 6, 30, 16, 0, &other);
  expectBox(placer.place({0, -5, 40, 5}, "1.0", 0, 0, everywhere, 0, 0, &own), -42.5f, -5, -2.5f, 5, "left");
  placer.clear();
  placer.reserveArea(6, -30, 6, 30, 16, 0, &other);
  expectBox(placer.place({0, -5, 40, 5}, "1.0", 0, 0, everywhere), 42.5f, -5, 82.5f, 5, "right");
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
// of its extreme (50, 100) covers it and moves out along the axis's normal
// (+x) by half heights and gaps (7.5): at 37.5 its left edge, a tenth of its
// height in, is 48.5 and still beside points x = 49 at y = 98; at 45 it is
// clear. Labels beside the diagram, or touching it only at their anchor
// corner, stay; without a way out a label moves up, down or sideways.
TEST(LabelPlacement, ALabelKeepsOutOfTheDiagram) {
  LabelPlacer placer;
  placer.reserveArea(0, 0, 0, 100, 50, 100);
  expectBox(placer.place({10, 90, 50, 100}, "50.0", 50, 100, everywhere, 50, 0), 55, 90, 95, 100, "pushed out");
  placer.clear();
  placer.reserveArea(0, 0, 0, 100, 50, 100);
  expectBox(placer.place({52, 80, 92, 90}, "49.0", 50, 100, everywhere, 50, 0), 52, 80, 92, 90, "beside");
  expectBox(placer.place({50, 100, 90, 110}, "50.0", 50, 100, everywhere, 50, 0), 50, 100, 90, 110,
            "touching at its anchor");
  // No way out given: one height and gap down clears it.
  expectBox(placer.place({-20, 92, 20, 102}, "1.0", 0, 100, everywhere), -20, 104.5f, 20, 114.5f, "down");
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
