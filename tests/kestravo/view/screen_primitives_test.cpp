// The screen primitives of the system drawn headless into the picture of the
// test view (picture_fixture.h): markers, edges and highlights with their
// clip tests, node labels and texts against the window library's own label
// calls at the positions worked out from the geometry, and the hit
// callbacks with their masks, tolerances and the print generator's switch.
#include "kestravo/view/screen_primitives.h"

#include <gtest/gtest.h>

#include "kestravo/feview/frame_nodes.h"
#include "picture_fixture.h"

namespace {

using geometry::Vector3D;
using view::ScenePrimitive;
using viewtest::background;
using viewtest::markerColour;

class ScreenPrimitives : public viewtest::PictureTest {
 protected:
  void TearDown() override {
    view::setPrintGeneratorMode(false);
    viewtest::PictureTest::TearDown();
  }
};

// A node at the model point (x, y) has its marker centred on the pixel
// (x, 240 - y) moved by the offset; the picture is (20, 20)-(299, 219).
TEST_F(ScreenPrimitives, NodeMarkerOnTheBorderIsDrawnAndOnePixelOutsideIsNot) {
  struct Case {
    float x, y;
    int a, b;
    bool drawn;
  } cases[] = {
      {20, 220, 0, 0, true},    // pixel (20, 20): the upper-left corner
      {299, 21, 0, 0, true},    // pixel (299, 219): the lower-right corner
      {19, 120, 0, 0, false},   // one pixel left of the picture
      {150, 20, 0, 0, false},   // pixel y 220: one below
      {300, 120, 0, 0, false},  // one right
      {150, 221, 0, 0, false},  // pixel y 19: one above
      {15, 120, 5, 0, true},    // moved onto the left border by the offset
      {150, 25, 0, -6, true},   // pixel y 215 moved to 209
  };
  for (const Case& c : cases) {
    clear();
    const ScenePrimitive* node = point(vertex(c.x, c.y), nullptr);
    view::drawNodeMarker(node, c.a, c.b);
    const int px = int(c.x) + c.a, py = viewtest::screenHeight - int(c.y) + c.b;
    if (!c.drawn) {
      EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y) << c.x << ' ' << c.y;
      continue;
    }
    // 7 x 7 in the marker colour around a 5 x 5 core in MGREY_CI, nothing
    // beyond.
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) {
        const int ring = std::max(std::abs(dx), std::abs(dy));
        const int want = ring <= 2 ? MGREY_CI : ring == 3 ? markerColour : background;
        ASSERT_EQ(at(px + dx, py + dy), rgb(want)) << c.x << ' ' << c.y << " at " << dx << ' ' << dy;
      }
    EXPECT_EQ(count(markerColour) + count(MGREY_CI), 49);
  }
  save("node_marker.png");
}

// An edge from inside the picture to beyond its right edge is drawn whole
// (the library clips at the screen only); one with both ends left of the
// picture, or both above it, is not drawn at all, though the screen shows
// those pixels.
TEST_F(ScreenPrimitives, EdgesAreSkippedOnlyWhollyBesideThePicture) {
  const ScenePrimitive* crossing = line(vertex(100, 120), vertex(310, 120));  // pixels (100, 120)-(310, 120)
  view::drawEdgeHighlight(crossing, 0, 0);
  EXPECT_EQ(count(BLACK_CI, 0, 120, 319, 120), 211);
  EXPECT_EQ(at(305, 120), rgb(BLACK_CI));  // beyond the picture, still on screen
  EXPECT_EQ(count(BLACK_CI), 211);

  clear();
  view::drawEdgeHighlight(line(vertex(2, 50), vertex(19, 200)), 0, 0);  // x 2 and 19: left
  view::drawEdgeHighlight(line(vertex(30, 230), vertex(290, 225)), 0, 0);  // pixel y 10 and 15: above
  view::drawEdgeThick(line(vertex(5, 50), vertex(12, 60)), BLUE_CI, 3);
  EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y);

  // The offset moves the ends before the test: pixels (15, 100)-(18, 140)
  // moved by (10, 0) lie inside.
  view::drawEdgeHighlight(line(vertex(15, 140), vertex(18, 100)), 10, 0);
  EXPECT_EQ(at(25, 100), rgb(BLACK_CI));
  EXPECT_EQ(at(28, 140), rgb(BLACK_CI));
  EXPECT_EQ(at(15, 100), rgb(background));

  // The thick line: the offset-free mapped ends, in the colour and width.
  clear();
  view::drawEdgeThick(line(vertex(50, 100), vertex(250, 100)), BLUE_CI, 5);
  const std::vector<unsigned> got = frame();
  clear();
  pxFgc(BLUE_CI);
  pxTkLn(50, 140, 250, 140, 5);
  EXPECT_TRUE(got == frame());
  save("edges.png");
}

// Face flags choose the highlighted edges by pairs: 0x110 the edge 1-2,
// 0x220 2-3, 0x440 3-1; none of 0xff0 draws nothing; a face wholly below
// the picture is skipped.
TEST_F(ScreenPrimitives, TriangleHighlightFollowsTheFlagPairs) {
  auto face = [&](uint32_t flags, float dy = 0) {
    return view.scene->addPrimitive(nullptr, vertex(60, 200 + dy), vertex(200, 200 + dy), vertex(60, 60 + dy),
                                    nullptr, flags, nullptr, nullptr);
  };
  // Corners in pixels: (60, 40), (200, 40), (60, 180).
  view::drawTriangleHighlight(face(0x100), 0, 0);
  EXPECT_EQ(count(BLACK_CI), 141);  // the edge 1-2 along y = 40
  EXPECT_EQ(count(BLACK_CI, 0, 40, 319, 40), 141);
  clear();
  view::drawTriangleHighlight(face(0x400), 0, 0);  // 3-1 along x = 60
  EXPECT_EQ(count(BLACK_CI, 60, 0, 60, 239), 141);
  EXPECT_EQ(count(BLACK_CI), 141);
  clear();
  view::drawTriangleHighlight(face(0x00f), 0, 0);
  view::drawTriangleHighlight(face(0x770, -190), 0, 0);  // pixel rows 230, 230 and 370: below
  EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y);
  view::drawTriangleHighlight(face(0x660), 0, 0);  // 2-3 and 3-1
  EXPECT_EQ(count(BLACK_CI, 0, 40, 319, 40), 2);    // only the corners
  EXPECT_EQ(count(BLACK_CI, 60, 0, 60, 239), 141);

  // The offered edge drawings in entry 19 of the first colour set.
  clear();
  ScenePrimitive* f = face(0x010);
  view::drawTriangleEdges(f);
  EXPECT_EQ(count(viewtest::edgeColour, 0, 40, 319, 40), 141);
  EXPECT_EQ(count(viewtest::edgeColour), 141);
  clear();
  f->flags = 0x200;  // a hidden edge: only with the system display flag 0x10
  view::drawTriangleEdges(f);
  EXPECT_EQ(count(viewtest::edgeColour), 0);
  system.options = 0x10;
  view::drawTriangleEdges(f);
  EXPECT_GT(count(viewtest::edgeColour), 140);
  EXPECT_EQ(at(60, 180), rgb(viewtest::edgeColour));
}

// Labels at the vertex's stored pixel (120, 100): the symbol alone (flags 1),
// the number at the node aligned 210 (flags 2), the number beside the
// symbol at (122, 98) aligned 225 (flags 3), option bits carried over;
// nothing outside the picture.
TEST_F(ScreenPrimitives, NodeLabelsForEachFlagCombination) {
  feview::ROFA2DNode node(17, {120, 140, 0}, nullptr);
  const ScenePrimitive* p = point(vertex(120, 140), &node);
  struct Case {
    uint32_t flags;
    bool symbol;
    int x, y, align;  // align 0: no number
  } cases[] = {
      {1, true, 0, 0, 0},
      {2, false, 120, 100, 210},
      {3, true, 122, 98, 225},
      {0x10002, false, 120, 100, 0x10000 | 210},
      {0x30003, true, 122, 98, 0x30000 | 225},
  };
  for (const Case& c : cases) {
    clear();
    view::drawNodeLabel(p, BLACK_CI, YELLOW_CI, 2, c.flags);
    const std::vector<unsigned> got = frame();
    clear();
    if (c.symbol) Draw_Node_Symbol(120, 100);
    if (c.align) {
      Set_RFont(2);
      Draw_Aligned_Integer(c.x, c.y, 17, BLACK_CI, YELLOW_CI, c.align);
    }
    EXPECT_TRUE(got == frame()) << "flags " << c.flags;
    EXPECT_LT(count(background), NPIXEL_X * NPIXEL_Y) << "flags " << c.flags;
    if (c.flags == 3) save("node_label_3.png");
  }
  clear();
  const ScenePrimitive* outside = point(vertex(10, 140), &node);
  view::drawNodeLabel(outside, BLACK_CI, YELLOW_CI, 2, 3);
  EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y);
}

// drawNodeText: an empty label draws nothing; the node's number "17" is
// drawn at the stored pixel, even outside the picture, with the upper bits
// of the label flags in the alignment.
TEST_F(ScreenPrimitives, NodeTextDrawsTheComposedLabel) {
  feview::ROFA2DNode node(17, {120, 140, 0}, nullptr);
  view::drawNodeText(point(vertex(120, 140), &node), nullptr, BLACK_CI, WHITE_CI, 2, 4, 210);  // no title
  EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y);

  view::drawNodeText(point(vertex(10, 140), &node), nullptr, BLACK_CI, WHITE_CI, 2, 0x20006, 212);
  const std::vector<unsigned> got = frame();
  clear();
  Set_RFont(2);
  Draw_Aligned_Text(10, 100, "17", BLACK_CI, WHITE_CI, 0x20000 | 212);
  EXPECT_TRUE(got == frame());
  EXPECT_LT(count(background), NPIXEL_X * NPIXEL_Y);
  save("node_text.png");
}

// Each hit callback answers 1 while no bit of its mask is set; with one bit
// set it asks the primitive: the line (100, 100)-(200, 100) is hit 2 pixels
// beside it with the pick's tolerance 3, and the callback of mask 0x400
// uses tolerance 0 whatever the pick says. The print generator's switch
// makes all of them answer 1.
TEST_F(ScreenPrimitives, HitCallbacksFollowMasksAndTolerance) {
  ScenePrimitive* p = line(vertex(100, 140), vertex(200, 140));  // pixels y 100
  const view::PixelQuery beside{150, 102, 3};
  const view::PixelQuery on{150, 100, 3};
  const view::PixelQuery distant{150, 110, 3};
  using Hit = int (*)(ScenePrimitive*, void*, const view::PixelQuery&, float[3]);
  struct Case {
    Hit hit;
    uint32_t mask;
    bool pickTolerance;
  } cases[] = {
      {view::hitSystemEdge, 0x40000, true},        {view::hitBeamElement, 0x18000000, true},
      {view::hitSupportNode, 0x1d000000, true},    {view::hitFilledFace, 0x400, false},
      {view::hitFlagged0xa00000, 0xa00000, true}, {view::hitFlagged0x800, 0x800, true},
  };
  for (const Case& c : cases) {
    float w[3] = {-1, -1, -1};
    system.options = ~c.mask;
    EXPECT_EQ(c.hit(p, nullptr, on, w), 1) << std::hex << c.mask;
    EXPECT_EQ(w[0], -1);  // not asked
    for (uint32_t bit = 1; bit; bit <<= 1) {
      if (!(c.mask & bit)) continue;
      system.options = bit;
      EXPECT_EQ(c.hit(p, nullptr, on, w), 2) << std::hex << c.mask;
      EXPECT_NEAR(w[0], 0.5f, 0.02f);
      EXPECT_EQ(c.hit(p, nullptr, beside, w), c.pickTolerance ? 2 : 1) << std::hex << c.mask;
      EXPECT_EQ(c.hit(p, nullptr, distant, w), 1) << std::hex << c.mask;
    }
    view::setPrintGeneratorMode(true);
    EXPECT_EQ(c.hit(p, nullptr, on, w), 1) << std::hex << c.mask;
    view::setPrintGeneratorMode(false);
  }
}

TEST_F(ScreenPrimitives, PrintGeneratorDrawsNoHighlights) {
  view::setPrintGeneratorMode(true);
  EXPECT_TRUE(view::printGeneratorMode());
  view::drawEdgeHighlight(line(vertex(100, 140), vertex(200, 140)), 0, 0);
  view::drawTriangleHighlight(view.scene->addPrimitive(nullptr, vertex(60, 200), vertex(200, 200), vertex(60, 60),
                                                       nullptr, 0x770, nullptr, nullptr),
                              0, 0);
  EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y);
  // The other primitives still draw.
  view::drawEdgeThick(line(vertex(100, 140), vertex(200, 140)), BLUE_CI, 1);
  EXPECT_EQ(count(BLUE_CI), 101);
}

}  // namespace
