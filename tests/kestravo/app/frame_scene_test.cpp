// The scene of the example frame and its drawing: the primitives per beam,
// band, support and node with their depth keys, the pass order, the cases
// of the passes, the picture drawn headless and plotted as a graphic
// section.
#include "kestravo/app/frame_scene.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "example_wall.h"
#include "kestravo/app/frame_labels.h"
#include "kestravo/app/object_results.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_info.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/beam_primitives.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/value_tables.h"
#include "kestravo/view/view_props.h"
#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "platform/window/lineal.h"

namespace kestravo {
namespace {

using view::ScenePrimitive;

template <class Write>
std::string records(Write write) {
  char* text = nullptr;
  size_t size = 0;
  FILE* file = open_memstream(&text, &size);
  write(file);
  std::fclose(file);
  std::string out(text, size);
  std::free(text);
  return out;
}

int countSegments(feview::ROFA2DBeam* beam) {
  int n = 0;
  for (int32_t i = 0; i < beam->count(); ++i) n += beam->at(i)->isKindOf(geometry::LineSegment::desc);
  return n;
}

using ExampleScene = apptest::ExampleWall;

TEST_F(ExampleScene, HoldsAPrimitivePerBeamBandSupportAndNode) {
  std::unique_ptr<view::ViewScene> scene(buildFaceListHook(world, 0));
  std::map<const view::ScenePrimitiveClass*, int> counts;
  int bands = 0;
  scene->forEachPrimitive(
      [](ScenePrimitive* p, void* data) {
        ++(*static_cast<std::map<const view::ScenePrimitiveClass*, int>*>(data))[p->primitiveClass];
        return true;
      },
      &counts, false);
  for (int32_t i = 0; i < scene->primitiveCount(); ++i) {
    ScenePrimitive* p = scene->primitive(i);
    if (p->primitiveClass != framePrimitiveClass(FramePrimitive::Beam)) continue;
    ASSERT_NE(p->subScene, nullptr);
    EXPECT_EQ(p->flags & view::primitiveOwnsSubScene, view::primitiveOwnsSubScene);
    for (int32_t k = 0; k < p->subScene->primitiveCount(); ++k) {
      EXPECT_EQ(p->subScene->primitive(k)->primitiveClass, framePrimitiveClass(FramePrimitive::BeamBand));
      EXPECT_EQ(static_cast<geometry::Geometric*>(p->subScene->primitive(k)->object)->parent(), p->object);
      ++bands;
    }
  }
  const auto beams = apptest::membersOf<feview::ROFA2DBeam>(world);
  const auto supports = apptest::membersOf<feview::ROFA2DConstraintNode>(world);
  const auto nodes = apptest::membersOf<feview::ROFA2DNode>(world);
  int segments = 0, labelled = 0;
  for (feview::ROFA2DBeam* b : beams) {
    ASSERT_TRUE(b->startNode && b->endNode);
    segments += countSegments(b);
    labelled += b->labelPoint() != nullptr;
  }
  ASSERT_GT(beams.size(), 1u);
  ASSERT_GT(supports.size(), 0u);
  EXPECT_EQ(counts[framePrimitiveClass(FramePrimitive::Beam)], int(beams.size()));
  EXPECT_EQ(counts[framePrimitiveClass(FramePrimitive::BeamSymbol)], labelled);
  EXPECT_EQ(counts[framePrimitiveClass(FramePrimitive::SupportNode)], int(supports.size()));
  EXPECT_EQ(counts[framePrimitiveClass(FramePrimitive::Node)], int(nodes.size() - supports.size()));
  EXPECT_EQ(bands, segments);
  struct Key {
    FramePrimitive which;
    float depth;
  } keys[] = {{FramePrimitive::Beam, 1},
              {FramePrimitive::BeamSymbol, 5},
              {FramePrimitive::SupportNode, 4},
              {FramePrimitive::Node, 3},
              {FramePrimitive::BeamBand, 1}};
  for (const Key& k : keys) EXPECT_EQ(framePrimitiveClass(k.which)->depthKey, k.depth) << int(k.which);
}

TEST(FrameScene, ABeamWithoutEndNodesGetsNoPrimitives) {
  feview::FEViewPart system(1, "System");
  auto* beam = new feview::ROFA2DBeam(7, "");
  system.add(beam);
  std::unique_ptr<view::ViewScene> scene(buildFaceListHook(&system, 0));
  EXPECT_EQ(scene->primitiveCount(), 0);
  system.deleteMembers();
}

// The view flags, display flags and beam mode a pass order depends on.
TEST(FrameScene, PassOrder) {
  const int16_t colours[2] = {1, 2};
  ui::PaletteProps palette{2, colours, 0};
  ui::LightSource light;
  ui::SystemProps system{"System", "", colours, &light, &palette, 1, 0, 3, 0, 0, 0, nullptr};
  view::PrinterProps printer{view::printerExtendedRecords};
  view::ViewProps v{&system, &printer, 0, 0};
  ui::FrameProps frame("", 0, 1);
  struct Case {
    uint32_t options, options2, viewFlags;
    bool frameProps;
    std::vector<int> passes;
  } cases[] = {
      {SYSDISP_BEAM_ELEMENTS, 0, 0, false, {1, 3, 5, 6, 4}},
      {SYSDISP_BEAM_ELEMENTS, 1, 0, false, {3, 5, 6, 4}},  // beams as lines
      {SYSDISP_BEAM_ELEMENTS, 0, view::viewLimitLines, true, {2, 3, 5, 6, 4}},
      {SYSDISP_BEAM_ELEMENTS, 0, view::viewLimitLines, false, {1, 3, 5, 6, 4}},  // no limit-line properties
      {SYSDISP_BEAM_ELEMENTS, 0, 0, true, {1, 3, 5, 6, 4}},                      // limit lines not shown
      {0, 1, 0, false, {3, 5, 6, 4}},
      {0, 0, view::viewLimitLines, true, {2, 3, 5, 6, 4}},
  };
  for (const Case& c : cases) {
    system.options = c.options;
    system.options2 = c.options2;
    v.flags = c.viewFlags;
    viewerState().limitLineProps = c.frameProps ? &frame : nullptr;
    std::vector<int> passes;
    for (int32_t p = systemDrawModeHook(&v, 0); p && passes.size() < 10; p = systemDrawModeHook(&v, p))
      passes.push_back(p);
    EXPECT_EQ(passes, c.passes) << c.options << " " << c.options2 << " " << c.viewFlags;
  }
  EXPECT_EQ(systemDrawModeHook(&v, 7), 0);
  viewerState().limitLineProps = nullptr;
}

// The example wall's picture with the system display of the switch.
class FramePicture : public apptest::ExampleWall {
 protected:
  void SetUp() override {
    apptest::ExampleWall::SetUp();
    Set_Lineal_Viewport(20, 0, 0, 780, 580);
    list->select(layerOfCategory(2));
    v = viewerState().currentView;
    ASSERT_NE(v, nullptr);
    v->setSystem(world, buildFaceListHook, 0);
    v->updateTransform();
    ASSERT_NE(v->scene, nullptr);
  }
  void TearDown() override {
    if (v) {
      v->currentPass = 0;
      v->systemProps->options = 0x4a40403u;
      v->systemProps->options2 = 0x1e0000u;
    }
    apptest::ExampleWall::TearDown();
  }
  // The plot records of one primitive of the class in the pass.
  std::string plotOne(FramePrimitive which, int32_t pass, int index = 0) {
    v->currentPass = pass;
    for (int32_t i = 0; i < v->scene->primitiveCount(); ++i) {
      ScenePrimitive* p = v->scene->primitive(i);
      if (p->primitiveClass == framePrimitiveClass(which) && index-- == 0)
        return records([&](FILE* f) { p->primitiveClass->plotSystem(f, p, nullptr); });
    }
    return "none";
  }
  view::ViewProps* v = nullptr;
};

TEST_F(FramePicture, LabelsOnlyInPassSixSupportsWithoutFlagsDrawNothing) {
  ui::SystemProps* s = v->systemProps;
  s->options = SYSDISP_NODE_NUMBERS | SYSDISP_SUPPORT_NUMBERS | SYSDISP_BEAM_NUMBERS;
  for (int32_t pass : {1, 3, 5, 4}) {
    EXPECT_EQ(plotOne(FramePrimitive::Node, pass), "") << pass;
    EXPECT_EQ(plotOne(FramePrimitive::SupportNode, pass), "") << pass;
    EXPECT_EQ(plotOne(FramePrimitive::BeamSymbol, pass), "") << pass;
  }
  EXPECT_NE(plotOne(FramePrimitive::Node, 6), "");
  EXPECT_NE(plotOne(FramePrimitive::SupportNode, 6), "");
  EXPECT_NE(plotOne(FramePrimitive::BeamSymbol, 6), "");
  // A support node with none of the flags 0x1d000000: nothing in the
  // system pass, its number-pass callback stays.
  s->options = 0;
  EXPECT_EQ(plotOne(FramePrimitive::SupportNode, 6), "");
  EXPECT_NE(framePrimitiveClass(FramePrimitive::SupportNode)->plotNumbers, nullptr);
  // Support symbols alone: the support records.
  s->options = SYSDISP_SUPPORT_SYMBOLS;
  EXPECT_NE(plotOne(FramePrimitive::SupportNode, 6).find("35 "), std::string::npos);
}

// The support symbol is written twice: first in colour 0 at twice the line
// width, then in colour 100 at the line width (7 in the visualiser, 2 after
// a limit-line picture list of the print-list generator).
TEST_F(FramePicture, SupportSymbolsTwiceWideThenNarrow) {
  v->systemProps->options = SYSDISP_SUPPORT_SYMBOLS;
  const int32_t kept = framePlotValues().lineWidth;
  for (const auto& [width, wide, narrow] :
       {std::tuple{7, "44 0\n4 14\n", "44 100\n4 7\n"}, std::tuple{2, "44 0\n4 4\n", "44 100\n4 2\n"}}) {
    SCOPED_TRACE(width);
    framePlotValues().lineWidth = width;
    view::resetPenState();
    const std::string records = plotOne(FramePrimitive::SupportNode, 6);
    // wide pen, symbol records, narrow pen, the same symbol records.
    ASSERT_EQ(records.rfind(wide, 0), 0u) << records;
    const size_t symbols = std::string(wide).size(), second = records.find(narrow);
    ASSERT_NE(second, std::string::npos) << records;
    const std::string stroke = records.substr(symbols, second - symbols);
    EXPECT_EQ(stroke.rfind("35 ", 0), 0u) << stroke;
    EXPECT_EQ(records.substr(second + std::string(narrow).size(), stroke.size()), stroke);
  }
  framePlotValues().lineWidth = kept;
}

TEST_F(FramePicture, HingesOfABeamOfLengthZeroStandAtItsEnds) {
  ScenePrimitive* beamPrimitive = nullptr;
  for (int32_t i = 0; i < v->scene->primitiveCount() && !beamPrimitive; ++i)
    if (v->scene->primitive(i)->primitiveClass == framePrimitiveClass(FramePrimitive::Beam))
      beamPrimitive = v->scene->primitive(i);
  ASSERT_NE(beamPrimitive, nullptr);
  auto* beam = static_cast<feview::ROFA2DBeam*>(beamPrimitive->object);
  const feview::ROFA2DBeam kept = *beam;
  v->systemProps->options2 = SYSOPT_HINGES;
  v->currentPass = 6;
  beam->markFlags = 7;
  beam->sectionValues[0] = 0;
  beam->sectionValues[2] = beam->sectionValues[3] = beam->sectionValues[5] = 0.5f;
  const std::string zero =
      records([&](FILE* f) { beamPrimitive->primitiveClass->plotSystem(f, beamPrimitive, nullptr); });
  // The same marks at 0 (twice) and 1 of a beam of length 1 with a = b = 0
  // and c = 0.
  beam->sectionValues[0] = 1;
  beam->sectionValues[2] = beam->sectionValues[3] = beam->sectionValues[5] = 0;
  const std::string ends =
      records([&](FILE* f) { beamPrimitive->primitiveClass->plotSystem(f, beamPrimitive, nullptr); });
  beam->markFlags = kept.markFlags;
  std::copy(kept.sectionValues, kept.sectionValues + feview::beamSectionValueCount, beam->sectionValues);
  EXPECT_NE(zero, "");
  EXPECT_EQ(zero, ends);
  // Without the hinge option nothing is drawn.
  v->systemProps->options2 = 0;
  EXPECT_EQ(records([&](FILE* f) { beamPrimitive->primitiveClass->plotSystem(f, beamPrimitive, nullptr); }), "");
}

TEST_F(FramePicture, DrawnHeadlessAndPlottedAsAGraphicSection) {
  viewerState().pictureBackground = WHITE_CI;
  v->drawPicture();
  ASSERT_TRUE(zw::save_screenshot(zktest::screenshot_path("frame_application", "example_wall.png")));
  const std::vector<unsigned> frame = zw::frame_pixels();
  int black = 0, background = 0;
  for (int y = 20; y <= 580; ++y)
    for (int x = 20; x <= 780; ++x) {
      const unsigned c = frame[size_t(y) * NPIXEL_X + x];
      black += c == zw::colour_rgb(BLACK_CI) || c == zw::colour_rgb(DGREY_CI);
      background += c == zw::colour_rgb(WHITE_CI);
    }
  EXPECT_GT(black, 500);       // the frame's bands and symbols
  EXPECT_GT(background, 100000);  // most of the picture is free

  // The section with its head and end.
  const std::string section = records([&](FILE* f) { EXPECT_TRUE(v->plotPicture(f, v->printerProps)); });
  EXPECT_GOLDEN_IN("kestravo/app", "example_wall_section.txt", section);
}

// The moment bands of the example's first load picture at a scale of
// 0.01 m per kNm/m take room only where they reach beyond the wall. From
// the engine's list: M runs from -43.73 (the stiff link under the stem, at
// node 1) to +11.07 (base slab, bar 5 near node 1); the picture's range is
// that of the concrete bars, -33.95 (the stem's foot, bar 2) to +9.01 (the
// heel's root, bar 6), the rigid links' values being drawn but not counted. The
// bands stand on the stretched face, where the design puts the steel: the
// stem's and the link's sideways (at most 0.437 m from x = 1.35, inside the
// slab's 0 .. 3.5), the slab's negative moments below it (its steel is
// "unten"), its positive ones above, inside the wall's box. View y is the
// engine's z, which points down: the slab's axis at -0.3, its ends at
// -0.25, the stem's top at -3.6. So the picture is the wall's box (0, -3.6)
// -(3.5, -0.25) reaching further down only, by the slab's negative band
// (more than 0.05 m beyond its lower edge), and nowhere else beyond it (a
// margin of the largest value on all four sides would add 0.437 left, right
// and at the top).
TEST_F(FramePicture, LimitLineBandsTakeRoomOnlyWhereTheyReachBeyondTheWall) {
  ui::FrameProps* limits = viewerState().limitLineProps;
  ui::ViewSelectionList* rows = viewerState().componentLists[DISPLAY_LIMIT_LINES];
  ASSERT_NE(limits, nullptr);
  ASSERT_NE(rows, nullptr);
  int32_t moment = -1;
  for (int32_t i = 0; i < rows->count; ++i)
    if (rows->row(i)->shortName && std::string(rows->row(i)->shortName) == "M") moment = i;
  ASSERT_GE(moment, 0);
  rows->current = moment;
  limits->flags |= ui::FRAME_NUMERIC;
  limits->numericFactor = 0.01f;
  limits->update(world, rows);
  ASSERT_EQ(limits->partCount, 1u);
  EXPECT_NEAR(limits->partRanges[0].min, -33.952, 0.005);
  EXPECT_NEAR(limits->partRanges[0].max, 9.013, 0.005);
  ASSERT_FLOAT_EQ(limits->scale, 0.01f);

  geometry::Vector3D min, max;
  v->labelledExtents(2, &min, &max);  // no labels
  EXPECT_NEAR(min.x, 0, 1e-4);
  EXPECT_NEAR(max.x, 3.5, 1e-4);
  EXPECT_NEAR(min.y, -3.6, 1e-4);
  EXPECT_NEAR(max.y, -0.25, 1e-4) << "without limit lines the wall's box";
  v->flags |= view::viewLimitLines;
  v->labelledExtents(2, &min, &max);
  v->flags &= ~uint32_t(view::viewLimitLines);
  limits->flags &= ~ui::FRAME_NUMERIC;
  EXPECT_NEAR(min.x, 0, 1e-4);
  EXPECT_NEAR(max.x, 3.5, 1e-4);
  EXPECT_NEAR(min.y, -3.6, 1e-4);
  EXPECT_GT(max.y, -0.25 + 0.05);
  EXPECT_LT(max.y, -0.3 + 0.4373 + 1e-4);
}

// The example's joint: the stem (70 cm at its foot, node 2 at z = -0.6)
// stands on the base slab (60 cm at nodes 5 and 6, x = 1.0 and 1.7, its
// axis at z = -0.3) through three rigid links that meet at node 1 (1.35,
// -0.3): 1-2 up into the stem, 5-1 and 1-6 along the slab. Each link takes
// the depth of the concrete bar it continues, so the filled bands cover the
// joint's whole box x 1.0 .. 1.7, z -0.6 .. 0 (view y is the engine's z).
TEST_F(FramePicture, RigidLinksFillTheJointWithTheDepthOfTheBarsTheyContinue) {
  const LinkDepths depths = rigidLinkDepths(world);
  std::map<int32_t, std::pair<float, float>> byNumber;
  for (const auto& [link, depth] : depths) byNumber[link->number()] = {depth.start, depth.end};
  const std::map<int32_t, std::pair<float, float>> expected{{1, {0.7f, 0.7f}}, {4, {0.6f, 0.6f}}, {5, {0.6f, 0.6f}}};
  ASSERT_EQ(byNumber.size(), expected.size());
  for (const auto& [number, depth] : expected) {
    EXPECT_NEAR(byNumber[number].first, depth.first, 1e-5) << number;
    EXPECT_NEAR(byNumber[number].second, depth.second, 1e-5) << number;
  }

  // The filled quadrilaterals of the plotted picture with the beam elements
  // shown (grey fills, no contours).
  v->systemProps->options = SYSDISP_BEAM_ELEMENTS;
  v->systemProps->options2 = 0;
  const std::string section = records([&](FILE* f) { EXPECT_TRUE(v->plotPicture(f, v->printerProps)); });
  std::vector<std::array<float, 8>> quads;
  std::istringstream lines(section);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    int code = 0, corners = 0;
    std::array<float, 8> q{};
    if (in >> code >> corners && code == 18 && corners == 4) {
      for (float& c : q) in >> c;
      if (in) quads.push_back(q);
    }
  }
  ASSERT_FALSE(quads.empty()) << section;
  auto covered = [&](float x, float y) {
    for (const auto& q : quads) {
      int positive = 0, negative = 0;
      for (int k = 0; k < 4; ++k) {
        const float ax = q[2 * k], ay = q[2 * k + 1], bx = q[(2 * k + 2) % 8], by = q[(2 * k + 3) % 8];
        const float cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        positive += cross >= -1e-6f;
        negative += cross <= 1e-6f;
      }
      if (positive == 4 || negative == 4) return true;
    }
    return false;
  };
  for (float x = 1.02f; x < 1.7f; x += 0.04f)
    for (float y = -0.58f; y < 0; y += 0.04f) EXPECT_TRUE(covered(x, y)) << x << " " << y;
  EXPECT_FALSE(covered(1.35f, 0.05f)) << "below the slab";
}

// ---- plot adapters and their program-wide values ------------------------------------

class FrameAdapters : public FramePicture {
 protected:
  void SetUp() override {
    FramePicture::SetUp();
    v->systemProps->options = SYSDISP_NODE_NUMBERS | SYSDISP_SUPPORT_NUMBERS | SYSDISP_BEAM_ELEMENTS;
    v->systemProps->options2 = 0;
  }
  void TearDown() override {
    framePlotValues().labelColour = 9;
    framePlotValues().lineWidth = 7;
    framePlotValues().edgeWidth = 2;
    FramePicture::TearDown();
  }
  ScenePrimitive* first(FramePrimitive which) {
    for (int32_t i = 0; i < v->scene->primitiveCount(); ++i)
      if (v->scene->primitive(i)->primitiveClass == framePrimitiveClass(which)) return v->scene->primitive(i);
    return nullptr;
  }
  ScenePrimitive* firstBand() {
    ScenePrimitive* beam = first(FramePrimitive::Beam);
    return beam && beam->subScene && beam->subScene->primitiveCount() ? beam->subScene->primitive(0) : nullptr;
  }
  // The records of the adapters of node, support and edge; the pen state is
  // forgotten before each, as a graphic section head does.
  std::string adapters() {
    ScenePrimitive* node = first(FramePrimitive::Node);
    ScenePrimitive* support = first(FramePrimitive::SupportNode);
    ScenePrimitive* beam = first(FramePrimitive::Beam);
    if (!node || !support || !beam) return "missing";
    v->currentPass = 6;
    return records([&](FILE* f) {
      view::resetPenState();
      node->primitiveClass->plotSystem(f, node, nullptr);
      view::resetPenState();
      support->primitiveClass->plotSystem(f, support, nullptr);
      view::resetPenState();
      beam->primitiveClass->plotReference(f, beam, nullptr);
    });
  }
  // The same records written with the given numbers by the primitives.
  std::string expected(int32_t labelColour, int32_t edgeWidth) {
    ScenePrimitive* node = first(FramePrimitive::Node);
    ScenePrimitive* support = first(FramePrimitive::SupportNode);
    ScenePrimitive* beam = first(FramePrimitive::Beam);
    const bool colour = view::plotColourOutput();
    return records([&](FILE* f) {
      view::resetPenState();
      view::plotNodeLabel(f, node, 100, 0, labelColour, 2 | 0x10000);
      view::resetPenState();
      view::plotNodeLabel(f, support, 100, 0, labelColour, 2 | 0x10000);
      view::plotValuesAtPrimitive(f, support, nullptr);
      view::resetPenState();
      if (colour) std::fputs("52\n", f);
      view::plotEdge(f, beam, 100, edgeWidth, colour ? 11 : 255);
      if (colour) std::fputs("53\n", f);
    });
  }
};

TEST_F(FrameAdapters, StartValuesWriteTheVisualisersNumbersAndChangedValuesTheirOwn) {
  ASSERT_EQ(framePlotValues().labelColour, 9);
  ASSERT_EQ(framePlotValues().lineWidth, 7);
  ASSERT_EQ(framePlotValues().edgeWidth, 2);
  for (uint32_t printerFlags : {v->printerProps->flags, v->printerProps->flags ^ view::printerExtendedRecords}) {
    v->printerProps->flags = printerFlags;
    const std::string start = adapters();
    EXPECT_EQ(start, expected(9, 2));
    EXPECT_NE(start.find("7 9\n"), std::string::npos);  // the label's text colour
    // The values of the limit-line pictures: labels in colour 10, edges 1 wide.
    framePlotValues().labelColour = 10;
    framePlotValues().lineWidth = 2;
    framePlotValues().edgeWidth = 1;
    const std::string limitLines = adapters();
    EXPECT_EQ(limitLines, expected(10, 1));
    EXPECT_EQ(limitLines.find("7 9\n"), std::string::npos);
    EXPECT_NE(limitLines.find("7 10\n"), std::string::npos);
    framePlotValues().labelColour = 9;
    framePlotValues().lineWidth = 7;
    framePlotValues().edgeWidth = 2;
  }
}

// The band pen is fixed by the first band of the run; each case runs in a
// fresh process of its own, where no band has been drawn yet.
TEST_F(FrameAdapters, TheFirstBandOfTheRunFixesTheBandPen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto bandLine = [&](int32_t width) {
    ScenePrimitive* band = firstBand();
    return records([&](FILE* f) {
      view::resetPenState();
      view::plotBeamWidthBand(f, band, 100, width, -1, 0, 0, 0);
    });
  };
  auto plotBand = [&] {
    ScenePrimitive* band = firstBand();
    v->currentPass = 5;
    return records([&](FILE* f) {
      view::resetPenState();
      band->primitiveClass->plotSystem(f, band, nullptr);
    });
  };
  struct Case {
    int32_t firstWidth, laterWidth, penWidth;
  } cases[] = {{7, 2, 7}, {4, 2, 4}, {2, 7, 2}};
  for (const Case& c : cases)
    EXPECT_EXIT(
        {
          const bool unset = bandPen().colour == -1 && bandPen().width == -1;
          framePlotValues().lineWidth = c.firstWidth;
          const std::string first = plotBand();
          framePlotValues().lineWidth = c.laterWidth;
          const std::string later = plotBand();
          const bool ok = unset && bandPen().colour == 100 && bandPen().width == c.penWidth &&
                          first == bandLine(c.penWidth) && later == first && first.find("4 " +
                          std::to_string(c.penWidth) + "\n") != std::string::npos;
          std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << c.firstWidth << " " << c.laterWidth;
}

// The beam-symbol primitive on the screen: the type symbol with the
// system display's bit 0, the labels with the beam label flags, only in
// pass 6.
TEST_F(FramePicture, TypeSymbolAndBeamLabelsOnlyInPassSix) {
  v->drawPicture();
  ScenePrimitive* symbol = nullptr;
  for (int32_t i = 0; i < v->scene->primitiveCount() && !symbol; ++i)
    if (v->scene->primitive(i)->primitiveClass == framePrimitiveClass(FramePrimitive::BeamSymbol))
      symbol = v->scene->primitive(i);
  ASSERT_NE(symbol, nullptr);
  auto changed = [&](uint32_t options, int32_t pass) {
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const std::vector<unsigned> before = zw::frame_pixels();
    v->systemProps->options = options;
    v->currentPass = pass;
    symbol->primitiveClass->drawSystem(symbol, nullptr);
    const std::vector<unsigned> after = zw::frame_pixels();
    int n = 0;
    for (size_t i = 0; i < before.size(); ++i) n += before[i] != after[i];
    return n;
  };
  EXPECT_GT(changed(1, 6), 20);
  EXPECT_EQ(changed(1, 5), 0);
  EXPECT_EQ(changed(0, 6), 0);
  EXPECT_GT(changed(SYSDISP_BEAM_NUMBERS, 6), 5);
  EXPECT_EQ(changed(SYSDISP_BEAM_NUMBERS, 4), 0);
}

// ---- picks ---------------------------------------------------------------------------

class FramePicks : public FramePicture {
 protected:
  void SetUp() override {
    FramePicture::SetUp();
    v->drawPicture();  // the vertices get their pixels
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    viewerState().commandGroup = nullptr;
  }
  void TearDown() override {
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    viewerState().commandGroup = nullptr;
    FramePicture::TearDown();
  }
  // The first primitive of the class, and its (first band's) middle pixel.
  ScenePrimitive* first(FramePrimitive which) {
    for (int32_t i = 0; i < v->scene->primitiveCount(); ++i)
      if (v->scene->primitive(i)->primitiveClass == framePrimitiveClass(which)) return v->scene->primitive(i);
    return nullptr;
  }
  static geometry::PixelPoint middle(const ScenePrimitive* p) {
    return {int16_t((p->a->pixelX + p->b->pixelX) / 2), int16_t((p->a->pixelY + p->b->pixelY) / 2)};
  }
};

TEST_F(FramePicks, ABeamBandOffersItsBeamAndLeadsToTheLineActionDialog) {
  ScenePrimitive* beam = first(FramePrimitive::Beam);
  ASSERT_NE(beam, nullptr);
  ASSERT_GT(beam->subScene->primitiveCount(), 0);
  const geometry::PixelPoint at = middle(beam->subScene->primitive(0));
  // The beam and the chains above it are offered (the beam first); the
  // dialog's answer "Tabellen" makes the beam the command group.
  zktest::load_script("set #1 0\nbutton 3\n");
  viewerState().pickHook(at.x, at.y);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(viewerSession().viewerMode, VIEWER_MODE_TABLES);
  EXPECT_EQ(viewerState().commandGroup, static_cast<geometry::Geometric*>(beam->object));

  // "Objektergebnisse": the point comes from the hover pick.
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  zktest::load_script("click " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nset #1 0\nbutton 4\n");
  objectResultsCommand();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(viewerSession().viewerMode, VIEWER_MODE_LINE_GRAPHICS);
}

TEST_F(FramePicks, EmptySpaceShowsTheMessageANodeItsInformation) {
  viewerState().pickHook(760, 40);
  EXPECT_EQ(zw::status_line(), "Kein Objekt gefunden !!!");
  EXPECT_EQ(viewerSession().viewerMode, VIEWER_MODE_GRAPHIC);

  // Nodes are hit with their display flags; the information window opens
  // at (26, 26) and ends through its menu.
  v->systemProps->options = SYSDISP_NODE_ANY;
  ScenePrimitive* node = first(FramePrimitive::Node);
  ASSERT_NE(node, nullptr);
  ui::installFrameInfoTables();  // as the start-up does
  zktest::load_script("rclick 120 80\nmenu \"Ende Informationen\"\n");
  viewerState().pickHook(node->a->pixelX, node->a->pixelY);
  EXPECT_EQ(zw::peek_step(), nullptr);  // the window was there to be ended
  feview::frameInfoTable = nullptr;
  EXPECT_EQ(viewerSession().viewerMode, VIEWER_MODE_GRAPHIC);
}

TEST(ObjectResults, CandidatesAreNodesBeamsAndChainsUpTheParentChainAtMostTen) {
  // A beam edge in a beam, in a chain, in a free group, in nine chains more.
  std::vector<std::unique_ptr<feview::FEViewPart>> chain;
  chain.push_back(std::make_unique<feview::ROFA2DBeam>(1, ""));
  chain.push_back(std::make_unique<feview::ROFA2DBeamGroup>(2, ""));
  chain.push_back(std::make_unique<feview::ROFA2DBeamFreeGroup>(3, ""));
  for (int i = 0; i < 9; ++i) chain.push_back(std::make_unique<feview::ROFA2DBeamGroup>(10 + i, ""));
  for (size_t i = 0; i + 1 < chain.size(); ++i) chain[i]->setParent(chain[i + 1].get());
  feview::ROFA2DBeamEdge edge;
  edge.setParent(chain[0].get());
  geometry::Geometric* found[maxPickCandidates + 2] = {};
  EXPECT_EQ(collectFrameObjects(0, 0, &edge, found, maxPickCandidates), maxPickCandidates);
  EXPECT_EQ(found[0], chain[0].get());  // the beam, not the edge
  EXPECT_EQ(found[1], chain[1].get());  // its chain; the free group is passed over
  EXPECT_EQ(found[2], chain[3].get());
  EXPECT_EQ(collectFrameObjects(0, 0, &edge, found, 2), 2);
  EXPECT_EQ(collectFrameObjects(0, 0, nullptr, found, 10), 0);
  for (auto& part : chain) part->setParent(nullptr);
}

// ---- beam marks ------------------------------------------------------------------------

TEST_F(FramePicture, BeamMarksHighlightedWithTheirStartAndEndLetters) {
  viewerState().pictureBackground = WHITE_CI;
  v->drawPicture();  // the scene's viewport in place
  LabelDrawRecord record;
  record.projection = {&v->scene->transform.model, &v->scene->viewport};
  auto count = [](int colour) {
    int n = 0;
    for (unsigned c : zw::frame_pixels()) n += c == zw::colour_rgb(colour);
    return n;
  };
  // The letters are drawn smoothed: pixels clearly green.
  auto greenish = [] {
    int n = 0;
    for (unsigned c : zw::frame_pixels()) {
      const unsigned r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
      n += g > 2 * r + 40 && g > 2 * b + 40;
    }
    return n;
  };
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  record.mode = 0;
  viewerState().objectLabelHook(world, &record);
  EXPECT_EQ(greenish(), 0);
  EXPECT_EQ(count(YELLOW_CI), 0);
  EXPECT_GT(count(GetQMUColor(-9)), 100);
  record.mode = 1;
  viewerState().objectLabelHook(world, &record);
  ASSERT_TRUE(zw::save_screenshot(zktest::screenshot_path("frame_application", "beam_marks.png")));
  EXPECT_GT(count(YELLOW_CI), 100);
  EXPECT_GT(greenish(), 10);  // "A" and "E" of every beam
  // Black marks (mode 3) have no letters.
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  record.mode = 3;
  viewerState().objectLabelHook(world, &record);
  EXPECT_EQ(greenish(), 0);
  EXPECT_GT(count(BLACK_CI), 100);
}

}  // namespace
}  // namespace kestravo
