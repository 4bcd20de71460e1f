// The graphic-record writers and their pen state. Every expected text is
// written by hand from the record layouts into the golden files of
// tests/fixtures/kestravo/view (the steps that make them are in the
// comments beside each test).
#include "kestravo/view/plot_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/part.h"
#include "kestravo/view/scene.h"
#include "platform/window/events.h"
#include "support/golden.h"

namespace {

using geometry::Vector3D;
using view::plotSection;
using view::ScenePrimitive;
using view::SceneVertex;
using view::ViewScene;

int busyCalls = 0;
void countBusy() { ++busyCalls; }

class PlotRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    view::resetPenState();
    plotSection() = view::PlotSection{};
    plotSection().window = {0, 0, 10, 10};
    busyCalls = 0;
    IsBusyFct = countBusy;
  }
  void TearDown() override {
    IsBusyFct = nullptr;
    plotSection() = view::PlotSection{};
  }

  // A vertex at a model position whose view coordinates are those given.
  SceneVertex* vertex(Vector3D model, Vector3D viewAt) {
    SceneVertex* v = scene.addVertex(nullptr, model, {model.x, model.y}, nullptr);
    v->view = viewAt;
    return v;
  }
  SceneVertex* vertex(Vector3D at) { return vertex(at, at); }
  ScenePrimitive* edge(Vector3D a, Vector3D b) {
    return scene.addPrimitive(nullptr, vertex(a), vertex(b), nullptr, nullptr, 0, nullptr, nullptr);
  }
  ScenePrimitive* node(Vector3D at, toolkit::Thing* object) {
    SceneVertex* v = vertex(at);
    return scene.addPrimitive(object, v, v, v, nullptr, 0, nullptr, nullptr);
  }

  ViewScene scene{0, 1e-6f};
};

// Lines with the pen cache (tests/fixtures/kestravo/view/plot_lines.txt):
// two lines in one pen write 44 and 4 once, a reset writes them again; the
// extended style 11 with width 7 writes 61, 4 with 2 x 7 / 3 = 4, 62, 59,
// the pen, 60 and the line, and a following plain line of width 7 writes no
// width; widths 3 and 4 give 3 and 8 / 3 = 2 inside the block; a record 62
// forgets the fill, so the next 20 11 is written again.
TEST_F(PlotRecords, LinesWriteOnlyChangedStateAndTheExtendedStyleBlock) {
  const std::string out = zktest::capture([](FILE* f) {
    view::plotLine(f, 0, 0, 1, 1, 100, 2, -1);
    view::plotLine(f, 1, 1, 2, 2, 100, 2, -1);
    view::resetPenState();
    view::plotLine(f, 2, 2, 3, 3, 100, 2, -1);
    view::resetPenState();
    view::plotLine(f, 0, 0, 1, 0, 100, 7, 11);
    view::plotLine(f, 1, 0, 2, 0, 100, 7, -1);
    view::plotLine(f, 2, 0, 3, 0, 100, 7, 11);
    view::plotLine(f, 0, 0, 0, 1, 100, 3, 11);
    view::plotLine(f, 0, 1, 0, 2, 100, 4, 11);
    view::plotFill(f, 11);
    view::plotFill(f, 11);
    view::plotExtendedFill(f, 5);
    view::plotFill(f, 11);
    view::plotLine(f, 0, 1, 0, 2, 100, 4, 255);
    view::plotFill(f, 11);
  });
  EXPECT_GOLDEN_IN("kestravo/view", "plot_lines.txt", out);
  EXPECT_EQ(view::penState().fill, 11);
  EXPECT_EQ(view::penState().width, 4);
}

// Edges against the window (0, 0)-(10, 10) with pen (100, 2, 255)
// (edges_window.txt): with the test on, the edge wholly left and the one
// wholly above are skipped, the edge crossing the window and the one on its
// border are written unchanged; with the test off all four are written.
// The busy hook is called once for every edge written.
TEST_F(PlotRecords, EdgesBeyondOneWindowEdgeAreSkippedOnlyWithTheWindowTest) {
  ScenePrimitive* edges[] = {edge({-2, 1, 0}, {-1, 5, 0}), edge({-1, 1, 0}, {11, 2, 0}), edge({0, 0, 0}, {0, 10, 0}),
                             edge({2, 11, 0}, {3, 12, 0})};
  int busyWithTest = 0;
  busyCalls = 0;  // adding primitives ticks too
  const std::string out = zktest::capture([&](FILE* f) {
    plotSection().windowTest = true;
    for (ScenePrimitive* e : edges) view::plotEdge(f, e, 100, 2, 255);
    busyWithTest = busyCalls;
    plotSection().windowTest = false;
    view::resetPenState();
    for (ScenePrimitive* e : edges) view::plotEdge(f, e, 100, 2, 255);
  });
  EXPECT_GOLDEN_IN("kestravo/view", "edges_window.txt", out);
  EXPECT_EQ(busyWithTest, 2);
  EXPECT_EQ(busyCalls, 6);
}

// An edge is written from its ends' model positions through the section's
// transform, not from the vertices' (possibly deformed) view coordinates:
// -90 degrees about x take (x, y, z) to (x, z, -y), so the ends (1, 0, 2)
// and (3, 0, 2) come to y = 2, and the translation (0, 5, 0) moves them to
// y = 7.
TEST_F(PlotRecords, EdgesUseTheModelPositionsThroughTheSectionTransform) {
  SceneVertex* a = vertex({1, 0, 2}, {50, 50, 0});
  SceneVertex* b = vertex({3, 0, 2}, {60, 60, 0});
  ScenePrimitive* e = scene.addPrimitive(nullptr, a, b, nullptr, nullptr, 0, nullptr, nullptr);
  geometry::Transform3D turn = geometry::Transform3D::fromAxisAngle({1, 0, 0}, -1.5707963267948966f);
  plotSection().modelToView = turn.plusTranslation({0, 5, 0});
  const std::string out = zktest::capture([&](FILE* f) { view::plotEdge(f, e, 100, 1, -1); });
  EXPECT_EQ(out, "44 100\n4 1\n1 1 7 3 7\n");
}

// Node labels (node_labels.txt), window (0, 0)-(10, 10) tested, symbol
// scale 1.5: the node on the corner (10, 10) gets its number with the four
// state records and alignment 210; the node at x = 10.001 gets nothing and
// no busy call; bit 0 alone writes the symbol of size 20 x 1.5 = 30 and no
// text; bits 0 and 1 with bit 16 move the text by 0.4 x 30 = 12 and align it
// 225 | 0x10000 = 65761 (state unchanged: no state records); flags 0 write
// nothing. With the test off the outside node is written, and a new pen
// writes only its record 44.
TEST_F(PlotRecords, NodeLabelsForEveryFlagCombinationAndTheBorderOfTheWindow) {
  feview::FEViewPart seven(7, "a"), eight(8, "b");
  ScenePrimitive* onCorner = node({10, 10, 0}, &seven);
  ScenePrimitive* outside = node({10.001f, 5, 0}, &eight);
  plotSection().symbolScale = 1.5f;
  int busyWithTest = 0;
  busyCalls = 0;  // adding primitives ticks too
  const std::string out = zktest::capture([&](FILE* f) {
    plotSection().windowTest = true;
    view::plotNodeLabel(f, onCorner, 100, 0, 9, 2);
    view::plotNodeLabel(f, outside, 100, 0, 9, 2);
    view::plotNodeLabel(f, onCorner, 100, 0, 9, 1);
    view::plotNodeLabel(f, onCorner, 100, 0, 9, 0x10003);
    view::plotNodeLabel(f, onCorner, 100, 0, 9, 0);
    busyWithTest = busyCalls;
    plotSection().windowTest = false;
    view::plotNodeLabel(f, outside, 100, 0, 9, 2);
    view::plotNodeLabel(f, outside, 80, 0, 9, 2);
  });
  EXPECT_GOLDEN_IN("kestravo/view", "node_labels.txt", out);
  EXPECT_EQ(busyWithTest, 4);
}

// The parts of an object label: a part numbered 12 titled "Feld a" inside
// beam 5. Each row gives the flags in and out, the owner kind and the text
// worked out from the three rules.
TEST(ObjectLabel, OwnerNumberOwnNumberAndTitle) {
  feview::ROFA2DBeam beam(5, "Stiel");
  feview::FEViewPart part(12, "Feld a"), loose(13, nullptr), blank(14, "   ");
  part.setParent(&beam);
  const std::string longTitle(150, 'x');
  feview::FEViewPart longPart(15, longTitle.c_str());
  longPart.setParent(&beam);
  struct Case {
    const geometry::Geometric* object;
    const toolkit::ClassDesc* ownerKind;
    uint32_t flags, flagsAfter;
    bool any;
    std::string text;
  };
  const Case cases[] = {
      {&part, &feview::ROFA2DBeam::desc, 7, 7, true, "5/12: Feld a"},
      {&part, nullptr, 5, 5, true, "5: Feld a"},
      {&part, &feview::ROFA2DBeamGroup::desc, 3, 2, true, "12"},  // owner of another kind
      {&loose, nullptr, 1, 0, false, ""},                         // no owner
      {&loose, nullptr, 6, 2, true, "13"},                        // no title
      {&blank, nullptr, 4, 0, false, ""},                         // a title of blanks
      {&part, nullptr, 0, 0, false, ""},
      // 1 + 1 + 2 + 2 + 150 characters are cut to 127 and the NUL
      {&longPart, nullptr, 7, 7, true, "5/15: " + std::string(121, 'x')},
  };
  for (const Case& c : cases) {
    char buffer[view::objectLabelSize + 8];
    std::memset(buffer, '#', sizeof buffer);
    uint32_t flags = c.flags;
    EXPECT_EQ(view::formatObjectLabel(c.object, c.ownerKind, &flags, buffer), c.any) << c.text;
    EXPECT_EQ(flags, c.flagsAfter) << c.text;
    EXPECT_EQ(std::string(buffer), c.text);
    EXPECT_EQ(buffer[view::objectLabelSize], '#');  // nothing beyond the 128 bytes
  }
}

// Node texts (node_text.txt) at (-100, -100), far outside the tested
// window: no window test. The full label with the state records; bits 0
// and 1 with an owner of another kind give "12"; a title of blanks writes
// nothing; fill 3 and alignment 212 write 20 3 and 212.
TEST_F(PlotRecords, NodeTextsComposeTheirLabelAndSkipEmptyOnes) {
  feview::ROFA2DBeam beam(5, "Stiel");
  feview::FEViewPart part(12, "Feld a"), blank(14, "   ");
  part.setParent(&beam);
  ScenePrimitive* labelled = node({-100, -100, 0}, &part);
  ScenePrimitive* blanks = node({-100, -100, 0}, &blank);
  plotSection().windowTest = true;
  const std::string out = zktest::capture([&](FILE* f) {
    view::plotNodeText(f, labelled, &feview::ROFA2DBeam::desc, 100, 0, 9, 7, 210);
    view::plotNodeText(f, labelled, &feview::ROFA2DBeamGroup::desc, 100, 0, 9, 3, 210);
    view::plotNodeText(f, blanks, nullptr, 100, 0, 9, 4, 210);
    view::plotNodeText(f, labelled, nullptr, 100, 3, 9, 2, 212);
  });
  EXPECT_GOLDEN_IN("kestravo/view", "node_text.txt", out);
}

TEST_F(PlotRecords, HatchedLineIsOneGroupThatLeavesThePenStateAlone) {
  const std::string out = zktest::capture([](FILE* f) { view::plotHatchedLine(f, 1, 2, 3, 4.5f); });
  EXPECT_EQ(out, "30\n44 100\n4 1\n36 2 2 6 0\n1 1 2 3 4.5\n31\n");
  EXPECT_EQ(view::penState().colour, -1);
  EXPECT_EQ(view::penState().width, -1);
}

// Value labels at (1, 2) with mark scale 0.5, so the leader is 12 x 0.5 = 6
// long (value_labels.txt): right (0x41), left (0x44), up (0x88), down
// (0xA0), right before left (0x45), no direction bits (0x01: a leader of
// length 0), right and up (0xC9). A number that does not fit its field
// writes nothing. The groups leave the pen state alone.
TEST_F(PlotRecords, ValueLabelsMoveAlongTheirLeaderDirection) {
  plotSection().markScale = 0.5f;
  const std::string out = zktest::capture([](FILE* f) {
    for (int flags : {0x41, 0x44, 0x88, 0xA0, 0x45, 0x01, 0xC9}) view::plotValueLabel(f, 1, 2, 12.5f, 0x20, 6, 2, 0, flags);
    view::plotValueLabel(f, 1, 2, 123456.0f, 0, 3, 0, 0, 0x41);
  });
  EXPECT_GOLDEN_IN("kestravo/view", "value_labels.txt", out);
  EXPECT_EQ(view::penState().colour, -1);
  EXPECT_EQ(view::penState().fill, -1);
  EXPECT_EQ(view::penState().textAttribute, -1);
}

// The offered writers (offered.txt), symbol scale 2, window test off: the
// pen pair once, a new colour alone; a thick edge (80, 6, no style); the
// triangle (0, 0), (4, 0), (0, 3) with flags 0x250: edges 1-2 and 3-1, with
// hidden edges shown also 2-3 (bit 9), with colour output the two edges in
// 52 ... 53 with style 11; a boxed text and a number beyond 32 bits; the
// springs (size 60 x 2 x 0.5 = 60: y fixed at 30 degrees, x a spring at
// -60); a symbol of size 10 x 2.
TEST_F(PlotRecords, OfferedWriters) {
  ScenePrimitive* thick = edge({0, 0, 0}, {1, 1, 0});
  ScenePrimitive* face =
      scene.addPrimitive(nullptr, vertex({0, 0, 0}), vertex({4, 0, 0}), vertex({0, 3, 0}), nullptr, 0x250, nullptr, nullptr);
  plotSection().symbolScale = 2;
  const std::string out = zktest::capture([&](FILE* f) {
    view::plotPenState(f, 100, 2);
    view::plotPenState(f, 100, 2);
    view::plotPenState(f, 80, 2);
    view::plotEdgeThick(f, thick);
    view::plotTriangleEdges(f, face, false, false);
    view::plotTriangleEdges(f, face, true, false);
    view::plotTriangleEdges(f, face, false, true);
    view::plotBoxedText(f, 2, 3, "Text", 9, 0, 100, 210);
    view::plotBoxedNumber(f, 2, 3, 123456789012L, 9, 0, 100, 212);
    view::plotSpringSymbols(f, 1, 2, 5, -1, 0.5f, 30);
    view::plotSpringSymbols(f, 1, 2, 0, 0, 0.5f, 30);
    view::plotSymbol(f, 1, 2, "N0", 10, 45);
  });
  EXPECT_GOLDEN_IN("kestravo/view", "offered.txt", out);
}

}  // namespace
