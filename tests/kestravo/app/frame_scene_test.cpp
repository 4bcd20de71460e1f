// The scene of the example frame and its drawing: the primitives per beam,
// band, support and node with their depth keys, the pass order, the cases
// of the passes, the picture drawn headless and plotted as a graphic
// section.
#include "kestravo/app/frame_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "example_wall.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "platform/window/colour.h"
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
    viewerState.limitLineProps = c.frameProps ? &frame : nullptr;
    std::vector<int> passes;
    for (int32_t p = systemDrawModeHook(&v, 0); p && passes.size() < 10; p = systemDrawModeHook(&v, p))
      passes.push_back(p);
    EXPECT_EQ(passes, c.passes) << c.options << " " << c.options2 << " " << c.viewFlags;
  }
  EXPECT_EQ(systemDrawModeHook(&v, 7), 0);
  viewerState.limitLineProps = nullptr;
}

// The example wall's picture with the system display of the switch.
class FramePicture : public apptest::ExampleWall {
 protected:
  void SetUp() override {
    apptest::ExampleWall::SetUp();
    Set_Lineal_Viewport(20, 0, 0, 780, 580);
    list->select(layerOfCategory(2));
    v = viewerState.currentView;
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
  const std::string zero = records([&](FILE* f) { beamPrimitive->primitiveClass->plotSystem(f, beamPrimitive, nullptr); });
  // The same marks at 0 (twice) and 1 of a beam of length 1 with a = b = 0
  // and c = 0.
  beam->sectionValues[0] = 1;
  beam->sectionValues[2] = beam->sectionValues[3] = beam->sectionValues[5] = 0;
  const std::string ends = records([&](FILE* f) { beamPrimitive->primitiveClass->plotSystem(f, beamPrimitive, nullptr); });
  beam->markFlags = kept.markFlags;
  std::copy(kept.sectionValues, kept.sectionValues + feview::beamSectionValueCount, beam->sectionValues);
  EXPECT_NE(zero, "");
  EXPECT_EQ(zero, ends);
  // Without the hinge option nothing is drawn.
  v->systemProps->options2 = 0;
  EXPECT_EQ(records([&](FILE* f) { beamPrimitive->primitiveClass->plotSystem(f, beamPrimitive, nullptr); }), "");
}

TEST_F(FramePicture, DrawnHeadlessAndPlottedAsAGraphicSection) {
  viewerState.pictureBackground = WHITE_CI;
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

}  // namespace
}  // namespace kestravo
