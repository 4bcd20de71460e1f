// A current view on a headless screen for the tests of the drawing
// primitives: a 320 x 240 screen, a scene whose viewport maps the world
// window (0, 0)-(320, 240) onto the same pixels with y mirrored (a model
// point (x, y) with the identity transform lands on the pixel (x, 240 - y)),
// the shell's picture rectangle (20, 20)-(299, 219) and its colour sets.
// Screens are saved as PNG in <build>/view_primitives/.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"
#include "platform/window/headless.h"
#include "support/headless_screen.h"

namespace viewtest {

using geometry::Vector3D;
using view::ScenePrimitive;
using view::SceneVertex;

constexpr int screenHeight = 240;
constexpr int background = 10;  // a colour index no primitive uses
constexpr int markerColour = 13;
constexpr int tickColour = 12;   // entry 3 of the first colour set
constexpr int edgeColour = 11;   // entry 19 of the first colour set

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("320x240");
    zw::reset_palette();
    clear();
    light.init({0, -1, 0}, 0.6f, 0.4f);
    view.scene = new view::ViewScene(0, 1e-6f);
    view.scene->setWindow({0, 0}, {320, 240});
    // 320 world units over 321 pixel steps: one pixel a unit, the centre
    // (160, 120) on the pixel centre (160.5, 120.5).
    view.scene->setPixelRect({0, 0}, {321, 241});
    kestravo::ViewerState& state = kestravo::viewerState();
    state.currentView = &view;
    state.pictureRect = {20, 20, 299, 219};
    state.markerColour = markerColour;
    state.colourSets[0][3] = tickColour;
    state.colourSets[0][19] = edgeColour;
    view::resetPenState();
    view::plotSection() = view::PlotSection{};
  }
  void TearDown() override {
    kestravo::viewerState().currentView = nullptr;
    kestravo::viewerState().contourProps = nullptr;
    view::plotSection() = view::PlotSection{};
    zktest::close_headless_screen();
  }

  static void clear() {
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(background);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  static unsigned at(int x, int y) { return zw::frame_pixels()[size_t(y) * NPIXEL_X + x]; }
  static unsigned rgb(int colour) { return zw::colour_rgb(colour); }
  static std::vector<unsigned> frame() { return zw::frame_pixels(); }
  static void save(const std::string& name) {
    ASSERT_TRUE(zw::save_screenshot(zktest::screenshot_path("view_primitives", name)));
  }
  // Pixels of the colour inside the rectangle.
  static int count(int colour, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = NPIXEL_X - 1;
    if (y1 < 0) y1 = NPIXEL_Y - 1;
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += at(x, y) == rgb(colour);
    return n;
  }

  // A vertex at a model point of the plane z = 0 with its view coordinates
  // and pixel as the projection gives them.
  SceneVertex* vertex(float x, float y, float value = 0, int16_t status = 0) {
    SceneVertex* v = view.scene->addVertex(nullptr, {x, y, 0}, {x, y}, nullptr);
    v->view = {x, y, 0};
    v->pixelX = int16_t(x);
    v->pixelY = int16_t(screenHeight - y);
    v->value = value;
    v->status = status;
    return v;
  }
  ScenePrimitive* line(SceneVertex* a, SceneVertex* b, toolkit::Thing* object = nullptr, uint32_t flags = 0) {
    return view.scene->addPrimitive(object, a, b, b, nullptr, flags, nullptr, nullptr);
  }
  ScenePrimitive* point(SceneVertex* a, toolkit::Thing* object) {
    return view.scene->addPrimitive(object, a, a, a, nullptr, 0, nullptr, nullptr);
  }

  // What a writer puts into a graphic section.
  template <class Write>
  static std::string records(Write write) {
    char* text = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&text, &size);
    write(file);
    std::fclose(file);
    std::string out(text, size);
    std::free(text);
    return out;
  }

  const int16_t colours[2] = {1, 2};
  ui::PaletteProps palette{2, colours, 0};
  ui::LightSource light;
  ui::SystemProps system{"System", "Systembeschreibung", colours, &light, &palette, 1, 0, 0, 0, 0, 0, nullptr};
  view::PrinterProps printer{view::printerExtendedRecords};
  view::ViewProps view{&system, &printer, 0, 0};
};

// The picture with contour properties in slot 3: values below 2 red, from
// 2 on blue.
class ContourPictureTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    contours.contourMode = 3;
    const float limit = 2;
    const short colours[2] = {short(RED_CI), short(BLUE_CI)};
    pxSCnt(3, 1, &limit, 2, colours, 0);
  }

  ui::ContourProps contours{&palette};
};

}  // namespace viewtest
