// A whole graphic section of the two-bar frame written through the view and
// the record writers, with a section head and end of the test's own, then
// shown by the list viewer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/part.h"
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
  scene->addPrimitive(nullptr, v[0], v[1], v[1], nullptr, 0, nullptr, nullptr);
  scene->addPrimitive(nullptr, v[1], v[2], v[2], nullptr, 0, nullptr, nullptr);
  for (view::SceneVertex* vertex : v) scene->addPrimitive(vertex->object, vertex, vertex, vertex, nullptr, 0, nullptr, nullptr);
  return scene;
}

// The head of the test's section: caption "Zweistabrahmen", scale -3 with
// the reciprocal 0.02, window x -1 ... 3, y -3 ... 1.
void writeHead(FILE* f) {
  std::fputs("\n#SETFLAGS\n0\n\n#SHOWGRAFIC\n 1 0 0\n Zweistabrahmen\n 0 0 0\n-3\n-1 3 -3 1\n0.02\n8 1\n15 0.9\n", f);
}
void writeEnd(FILE* f) { std::fputs("-1\n\n#SETFLAGS\n0\n\n", f); }

// Nodes 1 (0, 0, -2), 2 (0, 0, 0) and 3 (2, 0, 0) in the front view are
// the plot points (0, -2), (0, 0) and (2, 0). The two bars with pen (100,
// 2, 255) and the labels of nodes 1 and 2 (symbol of size 20 x 0.05 = 1,
// the number moved by 0.4 and aligned 225 | 0x10000) make the records of
// two_bar_section.oli.
TEST(GraphicSection, TwoBarFrameIsWrittenAndShown) {
  zktest::open_headless_screen();
  const int16_t colours[2] = {1, 2};
  ui::PaletteProps palette{2, colours, 0};
  ui::LightSource light;
  light.init({0, -1, 0}, 0.6f, 0.4f);
  ui::SystemProps system{"System", "Systembeschreibung", colours, &light, &palette, 1, 0x04A40403, 3, 0,
                         0x1E0000, 0, nullptr};
  view::PrinterProps printer{view::printerExtendedRecords};
  feview::FEViewPart frame{1, "System"};
  frame.add(new feview::ROFA2DNode(1, {0, 0, -2}, nullptr));
  frame.add(new feview::ROFA2DNode(2, {0, 0, 0}, nullptr));
  frame.add(new feview::ROFA2DNode(3, {2, 0, 0}, nullptr));
  {
    view::ViewProps view(&system, &printer, 0x20008, 0);
    view.setSystem(&frame, frameScene, 0);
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
  frame.deleteMembers();
  zktest::close_headless_screen();
}

}  // namespace
