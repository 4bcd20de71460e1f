// The picture lists: the relative beam length and the size factors, the
// options each mode leaves behind, and the pictures of the two-bar frame
// with the results of a load case (deformed system, limit lines with their
// value-range captions), with the failures the writer reports.
#include "tabrino/picture_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../kestravo/feview/feview_test_util.h"
#include "frame_fixture.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/frame_scene.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/part.h"
#include "kestravo/geometry/points.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "support/golden.h"
#include "tabrino/app_hooks.h"
#include "tabrino/print_components.h"

namespace tabrino {
namespace {

using kestravo::viewerState;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
// The option bits the view itself sets and clears while it draws (drawing,
// automatic sizes and 0x1000).
constexpr uint32_t viewGoverned = 0x1340;

// ---- relative beam length and size factors -------------------------------------------

// A group of beams of the given lengths with two corner points that span
// the extent.
struct BeamGroup {
  feview::FEViewPart group{1, "System"};
  BeamGroup(std::initializer_list<float> lengths, float extent) {
    group.add(new geometry::Point3D(geometry::Vector3D{0, 0, 0}));
    group.add(new geometry::Point3D(geometry::Vector3D{extent, 0, 0}));
    int32_t n = 0;
    for (float length : lengths) {
      auto* beam = new feview::ROFA2DBeam(++n, "");
      beam->sectionValues[0] = length;
      group.add(beam);
    }
  }
  ~BeamGroup() { group.deleteMembers(); }
};

TEST(PictureSizes, RelativeBeamLengthOfTheBeamsAgainstTheExtent) {
  struct Case {
    const char* what;
    std::initializer_list<float> lengths;
    float extent, s;
  } cases[] = {
      {"no beams", {}, 10, 1},
      {"beams of length 0 only", {0, 0}, 10, 1},
      // h = 10: 0.6 x 0.1 x 2 + 0.2 x 0.1 x (1 + 3)
      {"two beams", {1, 3}, 10, 0.2f},
      // short beams in a large structure: 0.6 x 0.001 x 1 + 0.2 x 0.001 x 2
      {"beams short against the extent", {1, 1}, 1000, 0.001f},
      // the longest beam beyond the extent sets h = 4: 0.6 x 2.5 / 4 + 0.2 x 5 / 4
      {"beam longer than the extent", {1, 4}, 2, 0.625f},
      // NaN and a negative length are skipped: as {2} alone, h = 4
      {"not a number skipped", {nan, 2, -1}, 4, 0.6f * 0.25f * 2 + 0.2f * 0.25f * 4},
  };
  for (const Case& c : cases) {
    BeamGroup g(c.lengths, c.extent);
    EXPECT_FLOAT_EQ(relativeBeamLength(&g.group), c.s) << c.what;
  }
  EXPECT_FLOAT_EQ(relativeBeamLength(nullptr), 1);
  feview::ROFA2DNode node;
  EXPECT_FLOAT_EQ(relativeBeamLength(&node), 1);  // no group

  // The counts themselves: a NaN first does not set the minimum.
  BeamLengthStats stats;
  feview::ROFA2DBeam beams[3] = {{1, ""}, {2, ""}, {3, ""}};
  const float lengths[3] = {nan, 5, 2};
  for (int i = 0; i < 3; ++i) {
    beams[i].sectionValues[0] = lengths[i];
    EXPECT_TRUE(countObjectsWithValue(&beams[i], &stats));
  }
  EXPECT_TRUE(countObjectsWithValue(&node, &stats));
  EXPECT_EQ(stats.count, 2);
  EXPECT_FLOAT_EQ(stats.minimum, 2);
  EXPECT_FLOAT_EQ(stats.maximum, 5);
  EXPECT_FLOAT_EQ(stats.sum, 7);
}

TEST(PictureSizes, FactorsOfBothModesWithTheirFloors) {
  struct Case {
    float s;
    float deformed[2], limitLines[2];
  } cases[] = {
      {1, {0.3f, 0.5f}, {0.25f, 0.3f}},                // no beams: 1/15 and 1/20 below the floors
      {0.04f, {1, 1}, {1, 0.3f}},                       // f below 1 in both modes
      {1.0f / 15, {1, 1}, {0.75f, 0.3f}},               // deformed f = 1
      {0.1f, {1 / 1.5f, 1 / 1.5f}, {0.5f, 0.3f}},
      {2.0f / 15, {0.5f, 0.5f}, {0.375f, 0.3f}},        // second deformed factor at its floor
      {0.2f, {1 / 3.0f, 0.5f}, {0.25f, 0.3f}},          // limit-line factor at its floor
      {2.0f / 9, {0.3f, 0.5f}, {0.25f, 0.3f}},          // first deformed factor at its floor
      {nan, {1, 1}, {1, 0.3f}},
  };
  for (const Case& c : cases) {
    const PictureSizeFactors d = pictureSizeFactors(pictureDeformedSystem, c.s);
    const PictureSizeFactors l = pictureSizeFactors(pictureLimitLines, c.s);
    EXPECT_FLOAT_EQ(d.first, c.deformed[0]) << c.s;
    EXPECT_FLOAT_EQ(d.second, c.deformed[1]) << c.s;
    EXPECT_FLOAT_EQ(l.first, c.limitLines[0]) << c.s;
    EXPECT_FLOAT_EQ(l.second, c.limitLines[1]) << c.s;
  }
}

// ---- the writer on the two-bar frame ------------------------------------------------

// A limit-line row of its own: the curve of a code, or of two parts, marked
// or not.
struct OwnLimitLineRow {
  ui::CurveRecord curve, parts[2];
  const ui::CurveRecord* partList[2] = {&parts[0], &parts[1]};
  ui::LimitLineLink link;
  ui::ViewSelectionListRow row;
  OwnLimitLineRow(std::initializer_list<int32_t> codes, bool marked, const char* name) {
    if (codes.size() == 1) {
      curve.code = *codes.begin();
    } else {
      int k = 0;
      for (int32_t code : codes) parts[k++].code = code;
      curve.flags |= ui::CURVE_HAS_PARTS;
      curve.parts = partList;
      curve.partCount = 2;
    }
    if (marked) curve.flags |= ui::LIMIT_MARKS;
    link.curve = &curve;
    row = ui::ViewSelectionListRow("X", name, 1, 1, nullptr, &link);
  }
};

// A caption of one number, as the marked curve of one range takes it.
ui::TableFormat* oneNumberFormat() {
  if (ui::TableFormat* f = ui::TableFormat::find("T_HOECHST")) return f;
  FILE* in = zktest::stream_with("#T_HOECHST\n0 0 1\n\x03\x03 H\x94"
                                 "chstwert %.3f\n0 0\n0 0\n0\n-1 0 1 0 0 0 0 1 0x0 0\n \n");
  if (!in) return nullptr;
  ui::TableFormat::addTableFormatFromFILE(in);
  std::fclose(in);
  return ui::TableFormat::find("T_HOECHST");
}

// The frame of the test program, read once: the view and the property
// objects of the run stay bound to it, as the program's stay bound to its
// system.
feview::ROFA2DView* frame() {
  static feview_test::TempDir dir;
  static feview::ROFA2DView* world =
      readSystem(dir.write("SYST.QTV", zktest::fixture("frame", "two_bars_SYST.QTV"))).release();
  return world;
}

class PictureLists : public ::testing::Test {
 protected:
  void SetUp() override {
    static_cast<kestravo::AppHooks&>(viewerState()) = kestravo::AppHooks{};
    for (auto& list : viewerState().componentLists) list = nullptr;
    kestravo::setAppCatalogue(&printCatalogue().catalogue());
    std::snprintf(viewerState().programPath, kestravo::programPathSize, "%s/data/program", ZK_SOURCE_DIR);
    world = frame();
    ASSERT_NE(world, nullptr);
    viewerState().systemWorld = world;
    feview::appHooksInstaller = installAppHooksPL;
    world->activate();
    dir.write("L2.QTV", zktest::fixture("frame", "two_bars_L2.QTV"));
    ASSERT_TRUE(
        scratch.open(dir.path() + "/TLQT.TMP", std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
    const std::string prefix = dir.path() + "/";
    list = std::make_unique<feview::FEViewLayerList>(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200,
                                                     &scratch, viewerState().resultSetHook);
    feview::FEViewLayerType* cases = list->addLayerType(2, "Lastfall", "L*.QTV", false);
    ASSERT_TRUE(cases && cases->count() == 1);
    list->select(cases->layerAt(0));
    ASSERT_EQ(viewerState().currentResultSet, cases->layerAt(0));
    v = viewerState().currentView;
    ASSERT_TRUE(v && v->systemProps && v->printerProps);
    ASSERT_TRUE(viewerState().deformationProps && viewerState().limitLineProps);
    // The view of the run may have shown another test's frame.
    v->setSystem(world, kestravo::buildFaceListHook, 0);
    keptOptions = v->systemProps->options;
    keptOptions2 = v->systemProps->options2;
    keptPrinterFlags = v->printerProps->flags;
    keptViewFlags = v->flags;
    keptLayout = v->printerProps->layout;
    // The whole picture, whatever window an earlier picture left.
    v->printerProps->layout = view::printerClipSystem;
    // A picture before the picture lists, with the start values: its bands
    // fix the band pen of the process at width 7.
    const uint32_t options = v->systemProps->options;
    v->systemProps->options |= kestravo::SYSDISP_BEAM_ELEMENTS;
    zktest::capture([&](FILE* f) { v->plotPicture(f, nullptr); });
    v->systemProps->options = options;
    ASSERT_EQ(kestravo::bandPen().width, 7);
    data.view = v;
    data.deformation = viewerState().deformationProps;
    data.limitLines = viewerState().limitLineProps;
  }
  void TearDown() override {
    if (v) {
      v->systemProps->options = keptOptions;
      v->systemProps->options2 = keptOptions2;
      v->printerProps->flags = keptPrinterFlags;
      v->printerProps->captionFormat = nullptr;
      std::fill(std::begin(v->printerProps->margins), std::end(v->printerProps->margins), 0.8f);
      v->flags = keptViewFlags;
      v->printerProps->layout = keptLayout;
    }
    kestravo::framePlotValues().labelColour = 9;
    kestravo::framePlotValues().lineWidth = 7;
    kestravo::framePlotValues().edgeWidth = 2;
    kestravo::viewerState().printerSizeFactors[0] = kestravo::viewerState().printerSizeFactors[1] = 1;
    list.reset();
    feview::appHooksInstaller = nullptr;
    viewerState().systemWorld = nullptr;
    viewerState().currentResultSet = nullptr;
    kestravo::setAppCatalogue(nullptr);
  }

  // The first row of the deformation list of the set with a component.
  ui::ViewSelectionListRow* deformationRow() {
    ui::ViewSelectionList* l = viewerState().componentLists[kestravo::DISPLAY_DEFORMATION];
    for (int32_t i = 0; l && i < l->count; ++i)
      if (l->row(i) && l->row(i)->code > 0) return l->row(i);
    return nullptr;
  }

  std::string write(bool* result) {
    return zktest::capture([&](FILE* f) { *result = writeObjectListHook(f, world, &data); });
  }

  // The number of pictures in a list text.
  static int pictures(const std::string& text) {
    int n = 0;
    for (size_t at = text.find("#SHOWGRAFIC"); at != std::string::npos; at = text.find("#SHOWGRAFIC", at + 1)) ++n;
    return n;
  }

  feview_test::RecordedErrors errors;
  feview_test::TempDir dir;
  std::filebuf scratch;
  feview::ROFA2DView* world = nullptr;
  std::unique_ptr<feview::FEViewLayerList> list;
  view::ViewProps* v = nullptr;
  uint32_t keptOptions = 0, keptOptions2 = 0, keptPrinterFlags = 0, keptViewFlags = 0, keptLayout = 0;
  PictureListData data;
};

TEST_F(PictureLists, DeformedSystemSetsItsOptionsAndIsPinned) {
  data.mode = pictureDeformedSystem;
  data.row = deformationRow();
  ASSERT_NE(data.row, nullptr);
  v->systemProps->options = 0xFFFFFFFFu;
  v->systemProps->options2 = 0xFFFFFFFFu;
  v->printerProps->flags = view::printerExtendedRecords | view::printerConstructed | 0x4504;
  bool result = false;
  const std::string text = write(&result);
  EXPECT_TRUE(result);
  // Cleared 0x1D238000 and 0x001F000F, then set 0x04200000 and 0x001A0001.
  EXPECT_EQ(v->systemProps->options & ~viewGoverned, 0xE6FC7FFFu & ~viewGoverned);
  EXPECT_EQ(v->systemProps->options2, 0xFFFAFFF1u);
  EXPECT_EQ(v->printerProps->flags, uint32_t(view::printerExtendedRecords | view::printerConstructed));
  EXPECT_EQ(v->flags & view::viewRuler, view::viewRuler);
  EXPECT_EQ(v->printerProps->captionFormat, nullptr);
  for (float m : v->printerProps->margins) EXPECT_FLOAT_EQ(m, 0.8f);
  // Two beams of length 2 in a box of 2 x 2: s = 1.
  EXPECT_FLOAT_EQ(kestravo::viewerState().printerSizeFactors[0], 0.3f);
  EXPECT_FLOAT_EQ(kestravo::viewerState().printerSizeFactors[1], 0.5f);
  EXPECT_EQ(kestravo::framePlotValues().labelColour, 9);
  EXPECT_EQ(kestravo::framePlotValues().lineWidth, 4);
  EXPECT_EQ(kestravo::framePlotValues().edgeWidth, 1);
  // Bound to the picture's row, which a list of the run keeps.
  ASSERT_NE(data.deformation->list, nullptr);
  EXPECT_EQ(data.deformation->list->count, 1);
  EXPECT_EQ(data.deformation->list->row(0), data.row);
  EXPECT_EQ(pictures(text), 1);
  EXPECT_NE(text.find("#ZFLAGS 0x0\n"), std::string::npos);
  EXPECT_GOLDEN_IN("tabrino/pictures", "deformed_system.txt", text);
}

TEST_F(PictureLists, LimitLinePicturesWithTheirValueRangeCaptions) {
  PrintCatalogue& catalogue = printCatalogue();
  // N, Q, M and the soil pressure of the load case (descriptors P1 and P2);
  // a marked moment (one range), a marked curve of two parts N and M (two
  // ranges), and the moment without a format name.
  OwnLimitLineRow markedMoment({205}, true, "markiertes Moment");
  OwnLimitLineRow markedPair({203, 205}, true, "markiertes Paar");
  ui::ViewSelectionListRow* rows[] = {catalogue.row(6, 3), catalogue.row(6, 4), catalogue.row(6, 5),
                                      catalogue.row(6, 6), &markedMoment.row, &markedPair.row,
                                      catalogue.row(6, 5)};
  const char* names[] = {"V_N", "V_Q", "V_M", "V_SB", "T_HOECHST", "V_N", nullptr};
  ASSERT_NE(oneNumberFormat(), nullptr);
  for (auto* r : rows) ASSERT_NE(r, nullptr);
  PictureDescriptor descriptor{rows, 7, names};
  data.descriptor = &descriptor;
  data.mode = pictureLimitLines;
  v->systemProps->options = 0xFFFFFFFFu;
  v->systemProps->options2 = 0xFFFFFFFFu;
  v->printerProps->flags = view::printerExtendedRecords | view::printerConstructed;
  bool result = false;
  const std::string text = write(&result);
  EXPECT_TRUE(result);
  EXPECT_EQ(v->systemProps->options & ~viewGoverned, 0xE2DCFFFFu & ~viewGoverned);
  EXPECT_EQ(v->systemProps->options2, 0xFFE0FFF1u);
  EXPECT_EQ(v->printerProps->flags, uint32_t(view::printerExtendedRecords | view::printerConstructed | 0x4504));
  EXPECT_EQ(v->printerProps->captionFormat, nullptr);  // none again
  for (float m : v->printerProps->margins) EXPECT_FLOAT_EQ(m, 0.3f);
  EXPECT_FLOAT_EQ(kestravo::viewerState().printerSizeFactors[0], 0.25f);
  EXPECT_FLOAT_EQ(kestravo::viewerState().printerSizeFactors[1], 0.3f);
  EXPECT_EQ(kestravo::framePlotValues().labelColour, 10);
  EXPECT_EQ(kestravo::framePlotValues().lineWidth, 2);
  EXPECT_EQ(kestravo::framePlotValues().edgeWidth, 1);
  EXPECT_EQ(data.limitLines->list->row(0), rows[6]);  // bound to the last row
  EXPECT_EQ(pictures(text), 7);
  EXPECT_GOLDEN_IN("tabrino/pictures", "limit_lines.txt", text);
}

// After a picture list the adapters of the shared plot code write with the
// list's values: label colour 10 and edges 1 wide after limit lines.
TEST_F(PictureLists, AdaptersDrawWithTheValuesOfTheLastList) {
  ui::ViewSelectionListRow* rows[] = {printCatalogue().row(6, 3)};
  const char* names[] = {"V_N"};
  PictureDescriptor descriptor{rows, 1, names};
  data.descriptor = &descriptor;
  data.mode = pictureLimitLines;
  bool result = false;
  write(&result);
  ASSERT_TRUE(result);
  ASSERT_NE(v->scene, nullptr);
  view::ScenePrimitive *node = nullptr, *support = nullptr, *beam = nullptr;
  for (int32_t i = 0; i < v->scene->primitiveCount(); ++i) {
    view::ScenePrimitive* p = v->scene->primitive(i);
    if (p->primitiveClass == kestravo::framePrimitiveClass(kestravo::FramePrimitive::Node)) node = p;
    if (p->primitiveClass == kestravo::framePrimitiveClass(kestravo::FramePrimitive::SupportNode)) support = p;
    if (p->primitiveClass == kestravo::framePrimitiveClass(kestravo::FramePrimitive::Beam)) beam = p;
  }
  ASSERT_TRUE(node && support && beam);
  v->systemProps->options = kestravo::SYSDISP_NODE_NUMBERS | kestravo::SYSDISP_SUPPORT_NUMBERS;
  v->currentPass = 6;
  auto plotted = [](auto plot) {
    return zktest::capture([&](FILE* f) {
      view::resetPenState();
      plot(f);
    });
  };
  const std::string nodeLabel = plotted([&](FILE* f) { node->primitiveClass->plotSystem(f, node, nullptr); });
  const std::string supportLabel =
      plotted([&](FILE* f) { support->primitiveClass->plotSystem(f, support, nullptr); });
  const std::string edge = plotted([&](FILE* f) { beam->primitiveClass->plotReference(f, beam, nullptr); });
  v->currentPass = 0;
  EXPECT_NE(nodeLabel.find("\n7 10\n"), std::string::npos) << nodeLabel;
  EXPECT_NE(supportLabel.find("\n7 10\n"), std::string::npos) << supportLabel;
  EXPECT_EQ(nodeLabel.find("7 9\n"), std::string::npos);
  // The edge: "52", width 1 with dash pattern 11, pen 100, "53".
  EXPECT_EQ(zktest::first_out_of_order(edge, {"52\n", "61\n4 1\n62 11\n59\n44 100\n60\n1 ", "53\n"}), "")
      << edge;
}

TEST_F(PictureLists, AllZeroLimitLinesWriteNoPictureAndStayTrue) {
  // A code no beam has a value of: all lines 0.
  OwnLimitLineRow nothing({999}, false, "nichts");
  ui::ViewSelectionListRow* rows[] = {&nothing.row};
  const char* names[] = {"V_N"};
  PictureDescriptor descriptor{rows, 1, names};
  data.descriptor = &descriptor;
  data.mode = pictureLimitLines;
  bool result = false;
  EXPECT_EQ(write(&result), "");
  EXPECT_TRUE(result);
  PictureDescriptor empty{rows, 0, names};
  data.descriptor = &empty;
  EXPECT_EQ(write(&result), "");
  EXPECT_TRUE(result);
}

// A stream that refuses the writes of the first picture (from its head on)
// and takes everything after it.
struct FailingSink {
  int heads = 0;
  std::string written;
};
FILE* failingStream(FailingSink* sink) {
  cookie_io_functions_t io{};
  io.write = [](void* c, const char* buffer, size_t size) -> ssize_t {
    auto* s = static_cast<FailingSink*>(c);
    const std::string text(buffer, size);
    if (text.find("#SHOWGRAFIC") != std::string::npos) ++s->heads;
    if (s->heads == 1) return -1;
    s->written += text;
    return ssize_t(size);
  };
  FILE* f = fopencookie(sink, "w", io);
  if (f) std::setvbuf(f, nullptr, _IONBF, 0);
  return f;
}

TEST_F(PictureLists, AFailedPictureMakesTheResultFalseAndTheRestIsWritten) {
  PrintCatalogue& catalogue = printCatalogue();
  ui::ViewSelectionListRow* rows[] = {catalogue.row(6, 3), catalogue.row(6, 5)};
  const char* names[] = {"V_N", "V_M"};
  PictureDescriptor descriptor{rows, 2, names};
  data.descriptor = &descriptor;
  data.mode = pictureLimitLines;
  FailingSink sink;
  FILE* f = failingStream(&sink);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(writeObjectListHook(f, world, &data));
  std::fclose(f);
  EXPECT_EQ(sink.heads, 2);
  EXPECT_EQ(pictures(sink.written), 1);  // the second picture
  // With a healthy stream both pictures are written.
  bool healthy = false;
  EXPECT_EQ(pictures(write(&healthy)), 2);
  EXPECT_TRUE(healthy);
}

TEST_F(PictureLists, MissingInputsGiveFalseAndNoListFileGivesTrue) {
  bool result = true;
  data.mode = pictureDeformedSystem;  // without a row
  EXPECT_EQ(write(&result), "");
  EXPECT_FALSE(result);
  data.row = deformationRow();
  data.deformation = nullptr;
  EXPECT_EQ(write(&result), "");
  EXPECT_FALSE(result);
  data.mode = pictureLimitLines;  // without a descriptor
  EXPECT_EQ(write(&result), "");
  EXPECT_FALSE(result);
  PictureDescriptor descriptor{nullptr, 0, nullptr};
  data.descriptor = &descriptor;
  data.limitLines = nullptr;
  EXPECT_EQ(write(&result), "");
  EXPECT_FALSE(result);
  data.mode = 0x2;  // no mode of its own
  data.limitLines = viewerState().limitLineProps;
  EXPECT_EQ(write(&result), "");
  EXPECT_FALSE(result);
  EXPECT_FALSE(writeObjectListHook(stdout, world, nullptr));
  PictureListData noView;
  EXPECT_FALSE(writeObjectListHook(stdout, world, &noView));
  feview::ROFA2DNode node;
  data.mode = pictureDeformedSystem;
  data.deformation = viewerState().deformationProps;
  EXPECT_FALSE(writeObjectListHook(stdout, &node, &data));  // no group
  // Without a list file: nothing, true, whatever else is missing.
  EXPECT_TRUE(writeObjectListHook(nullptr, world, nullptr));
  EXPECT_TRUE(writeObjectListHook(nullptr, world, &data));
  EXPECT_TRUE(errors.events().empty());
}

}  // namespace
}  // namespace tabrino
