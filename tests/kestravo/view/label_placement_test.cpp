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

TEST(LabelPlacement, NoFreePlaceWithinReachKeepsTheBox) {
  LabelPlacer placer;
  const float reach = float(LabelPlacer::maxSteps + 1) * (1 + LabelPlacer::gapPerHeight);
  ASSERT_TRUE(placer.place({-50 * reach, -10 * reach, 50 * reach, 10 * reach}, "wall", 0, 0, everywhere));
  expectBox(placer.place({0, 0, 50, 10}, "1.0", 300, 300, everywhere), 0, 0, 50, 10, "kept");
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
