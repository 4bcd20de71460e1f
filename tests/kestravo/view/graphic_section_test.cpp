// A whole graphic section of the two-bar frame written through the view and
// the record writers, with a section head and end of the test's own, then
// shown by the list viewer.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/frame_world.h"
#include "kestravo/toolkit/obj_id.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"
#include "platform/widgets/oli_view.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

using geometry::Vector3D;

// The two-bar frame as the engine wrote it: nodes 1 and 2 and support node
// 3, then the bars 1 (from node 1 to 2) and 2 (from 2 to 3).
std::unique_ptr<geometry::Geometric> readFrame() {
  feview::FEViewLayer layer((std::string(ZK_FIXTURES) + "/frame/two_bars_SYST.QTV").c_str(), nullptr, 0, nullptr);
  std::ifstream in;
  if (!layer.openResultStream(in, 1)) return nullptr;
  toolkit::ObjIDReader ids;
  toolkit::currentObjIDReader = &ids;
  std::unique_ptr<geometry::Geometric> world(geometry::readQuotedClassObject(in));
  toolkit::currentObjIDReader = nullptr;
  return world;
}

// The frame's scene: a vertex per node, a line per bar, a point per node.
view::ViewScene* frameScene(geometry::GeoGroup* group, int32_t) {
  auto* scene = new view::ViewScene(0, 1e-6f);
  scene->setAspectMode(0);
  view::SceneVertex* v[3];
  for (int32_t i = 0; i < 3; ++i) {
    auto* node = static_cast<geometry::Point*>(group->at(i));
    const Vector3D p = node->position();
    v[i] = scene->addVertex(node, p, {p.x, p.y}, nullptr);
  }
  for (int32_t i = 3; i < 5; ++i) {
    auto* bar = static_cast<feview::ROFA2DBeam*>(group->at(i));
    view::SceneVertex* ends[2] = {nullptr, nullptr};
    for (view::SceneVertex* vertex : v) {
      if (vertex->object == bar->startNode) ends[0] = vertex;
      if (vertex->object == bar->endNode) ends[1] = vertex;
    }
    scene->addPrimitive(bar, ends[0], ends[1], ends[1], nullptr, 0, nullptr, nullptr);
  }
  for (view::SceneVertex* vertex : v)
    scene->addPrimitive(vertex->object, vertex, vertex, vertex, nullptr, 0, nullptr, nullptr);
  return scene;
}

// The head of the test's section: caption "Zweistabrahmen", scale -3 with
// the reciprocal 0.02, window x -1 ... 3, y -3 ... 1.
void writeHead(FILE* f) {
  std::fputs("\n#SETFLAGS\n0\n\n#SHOWGRAFIC\n 1 0 0\n Zweistabrahmen\n 0 0 0\n-3\n-1 3 -3 1\n0.02\n8 1\n15 0.9\n", f);
}
void writeEnd(FILE* f) { std::fputs("-1\n\n#SETFLAGS\n0\n\n", f); }

// Nodes 1 (0, 0, -2), 2 (0, 0, 0) and 3 (2, 0, 0) of the engine's system
// file are the plot points (0, -2), (0, 0) and (2, 0) in the front view
// ((x, y, z) to (x, z)). The two bars with pen (100, 2, 255) and the labels of nodes 1 and 2 (symbol of size 20 x 0.05 = 1,
// the number moved by 0.4 and aligned 225 | 0x10000) make the records of
// two_bar_section.oli.
TEST(GraphicSection, TwoBarFrameIsWrittenAndShown) {
  std::unique_ptr<geometry::Geometric> frame = readFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->isKindOf(feview::ROFA2DView::desc));
  ASSERT_EQ(frame->asGroup()->count(), 5);
  zktest::open_headless_screen();
  const int16_t colours[2] = {1, 2};
  ui::PaletteProps palette{2, colours, 0};
  ui::LightSource light;
  light.init({0, -1, 0}, 0.6f, 0.4f);
  ui::SystemProps system{"System", "Systembeschreibung", colours, &light, &palette, 1, 0x04A40403, 3, 0,
                         0x1E0000, 0, nullptr};
  view::PrinterProps printer{view::printerExtendedRecords};
  {
    view::ViewProps view(&system, &printer, 0x20008, 0);
    view.setSystem(frame->asGroup(), frameScene, 0);
    view.fitOnce();
    view::ViewScene& scene = *view.scene;

    view::PlotSection& section = view::plotSection();
    section = view::PlotSection{};
    section.window = {-1, -3, 3, 1};
    section.windowTest = true;
    section.symbolScale = 0.05f;
    section.modelToView = scene.transform.model;
    const std::string out = zktest::capture([&](FILE* f) {
      writeHead(f);
      view::resetPenState();
      view::plotEdge(f, scene.primitive(0), 100, 2, 255);
      view::plotEdge(f, scene.primitive(1), 100, 2, 255);
      view::plotNodeLabel(f, scene.primitive(2), 100, 0, 9, 0x10003);
      view::plotNodeLabel(f, scene.primitive(3), 100, 0, 9, 0x10003);
      writeEnd(f);
    });
    EXPECT_GOLDEN_IN("kestravo/view", "two_bar_section.oli", out);
    section = view::PlotSection{};

    const std::string list = zktest::out_dir() + "/two_bar_section.oli";
    FILE* file = std::fopen(list.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(out.data(), 1, out.size(), file);
    std::fclose(file);
    const std::string png = zktest::screenshot_path("view-screens", "two_bar_section.png");
    zktest::load_script("screenshot \"" + png + "\"\nkey Esc\n");
    EXPECT_EQ(Quick_OLI_View("", list.c_str()), 0);
    EXPECT_GT(zktest::dark_pixels(png), 200u);
  }
  zktest::close_headless_screen();
}

}  // namespace
