// Values on a raster over a triangle face: which raster points get the
// application's value hook, with which weights and where, on the screen of
// the test view (picture_fixture.h: a vertex at (x, y) has the planar
// scalars u = x, v = y, the model position (x, y, 0) and the pixel
// (x, 240 - y)) and in the plot; and the node form of the placement 0.
#include "kestravo/view/grid_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/vertices.h"
#include "kestravo/geometry/points.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "picture_fixture.h"

namespace {

using view::ScenePrimitive;
using view::SceneVertex;

struct Call {
  float x, y, w0, w1;
  geometry::Geometric *a, *b, *c;
  bool operator==(const Call&) const = default;
};
std::vector<Call> calls;

void screenHook(ui::VertexGridProps*, geometry::Geometric* a, geometry::Geometric* b, geometry::Geometric* c,
                const geometry::PixelPoint& p, const float w[2]) {
  calls.push_back({float(p.x), float(p.y), w[0], w[1], a, b, c});
}
void plotHook(FILE*, ui::VertexGridProps*, geometry::Geometric* a, geometry::Geometric* b, geometry::Geometric* c,
              float x, float y, const float w[2]) {
  calls.push_back({x, y, w[0], w[1], a, b, c});
}

class GridValues : public viewtest::PictureTest {
 protected:
  void SetUp() override {
    viewtest::PictureTest::SetUp();
    calls.clear();
    numbers.rasterSpacing[0] = numbers.rasterSpacing[1] = 10;
    numbers.rasterOrigin[0] = 2;
    numbers.rasterOrigin[1] = 4;
    kestravo::viewerState().valueLabelHook = screenHook;
    kestravo::viewerState().valueLabelPlotHook = plotHook;
  }
  void TearDown() override {
    kestravo::ViewerState& state = kestravo::viewerState();
    state.valueLabelHook = nullptr;
    state.valueLabelPlotHook = nullptr;
    state.numberProps = state.vectorProps = nullptr;
    viewtest::PictureTest::TearDown();
  }
  SceneVertex* corner(float x, float y, geometry::Point* object) {
    SceneVertex* v = vertex(x, y);
    v->object = object;
    return v;
  }
  // The face (20, 20), (60, 20), (20, 60).
  ScenePrimitive* face() {
    return view.scene->addPrimitive(nullptr, corner(20, 20, &p1), corner(60, 20, &p2), corner(20, 60, &p3), nullptr, 0,
                                    nullptr, nullptr);
  }

  ui::VertexGridProps numbers{"Zahlen", ui::VGRID_NUMBERS, ui::VGRID_AT_RASTER_POINTS, 1};
  geometry::Point3D p1, p2, p3;
};

// The raster 2 + 10 i, 4 + 10 j over the box (20 ... 60)²: u = 22, 32, 42,
// 52 and v = 24, 34, 44, 54; inside the face where u + v < 80. The weights
// of the second and third corner are (u - 20) / 40 and (v - 20) / 40; the
// model point (u, v, 0) lands on the pixel (u, 240 - v), and in the plot
// through the section's transform (a move by 100 in x) at (u + 100, v).
TEST_F(GridValues, RasterPointsInsideTheFace) {
  const ScenePrimitive* f = face();
  const float inside[10][2] = {{22, 24}, {32, 24}, {42, 24}, {52, 24}, {22, 34},
                               {32, 34}, {42, 34}, {22, 44}, {32, 44}, {22, 54}};
  std::vector<Call> screen, plot;
  for (const auto& p : inside) {
    const float w0 = (p[0] - 20) / 40, w1 = (p[1] - 20) / 40;
    screen.push_back({p[0], 240 - p[1], w0, w1, &p1, &p2, &p3});
    plot.push_back({p[0] + 100, p[1], w0, w1, &p1, &p2, &p3});
  }
  view::drawValuesOnGrid(&numbers, f);
  ASSERT_EQ(calls.size(), screen.size());
  for (size_t k = 0; k < calls.size(); ++k) {
    EXPECT_EQ(calls[k].x, screen[k].x) << k;
    EXPECT_EQ(calls[k].y, screen[k].y) << k;
    EXPECT_NEAR(calls[k].w0, screen[k].w0, 1e-6) << k;
    EXPECT_NEAR(calls[k].w1, screen[k].w1, 1e-6) << k;
    EXPECT_EQ(std::vector<geometry::Geometric*>({calls[k].a, calls[k].b, calls[k].c}),
              std::vector<geometry::Geometric*>({&p1, &p2, &p3}));
  }
  calls.clear();
  view::plotSection().modelToView.t[0] = 100;
  view::plotValuesOnGrid(nullptr, &numbers, f);
  ASSERT_EQ(calls.size(), plot.size());
  for (size_t k = 0; k < calls.size(); ++k) {
    EXPECT_NEAR(calls[k].x, plot[k].x, 1e-4) << k;
    EXPECT_NEAR(calls[k].y, plot[k].y, 1e-4) << k;
    EXPECT_NEAR(calls[k].w0, plot[k].w0, 1e-6) << k;
    EXPECT_NEAR(calls[k].w1, plot[k].w1, 1e-6) << k;
  }
}

// Nothing without a positive spacing in both directions, without the hook,
// for a face wholly beside the picture (or the plot window under its test).
TEST_F(GridValues, Gates) {
  const ScenePrimitive* f = face();
  const ScenePrimitive* beside = view.scene->addPrimitive(nullptr, corner(1, 20, &p1), corner(10, 20, &p2),
                                                          corner(1, 60, &p3), nullptr, 0, nullptr, nullptr);
  for (float spacing : {0.0f, -10.0f}) {
    numbers.rasterSpacing[1] = spacing;
    view::drawValuesOnGrid(&numbers, f);
    view::plotValuesOnGrid(nullptr, &numbers, f);
  }
  numbers.rasterSpacing[1] = 10;
  view::drawValuesOnGrid(&numbers, beside);
  view::drawValuesOnGrid(nullptr, f);
  view::plotSection().windowTest = true;
  view::plotSection().window = {100, 0, 200, 200};
  view::plotValuesOnGrid(nullptr, &numbers, f);
  kestravo::viewerState().valueLabelHook = nullptr;
  view::drawValuesOnGrid(&numbers, f);
  EXPECT_TRUE(calls.empty());
}

// Placement 0: a corner gets the hook at its own pixel (its view
// coordinates in the plot) with the weights (0, 0) and its object first,
// when the counted pass has run its counter down and its object is a
// structural node or a vertex node; a point primitive names its vertex once.
TEST_F(GridValues, NodesAtTheirLastFace) {
  numbers.placement = ui::VGRID_AT_NODES;
  feview::ROFA2DNode node(1, {}, nullptr);
  feview::FEViewAreaVertex3D vertexNode;
  geometry::Point3D plain;
  SceneVertex* a = corner(20, 20, &node);
  SceneVertex* b = corner(60, 20, &vertexNode);
  SceneVertex* c = corner(20, 60, &plain);
  const ScenePrimitive* f = view.scene->addPrimitive(nullptr, a, b, c, nullptr, 0, nullptr, nullptr);
  b->remaining = 1;
  view::drawValuesOnGrid(&numbers, f);
  EXPECT_EQ(calls, std::vector<Call>({{20, 220, 0, 0, &node, &vertexNode, &plain}}));
  calls.clear();
  b->remaining = 0;
  view::plotValuesOnGrid(nullptr, &numbers, f);
  EXPECT_EQ(calls, std::vector<Call>(
                       {{20, 20, 0, 0, &node, &vertexNode, &plain}, {60, 20, 0, 0, &vertexNode, &plain, &node}}));
  calls.clear();
  SceneVertex* single = corner(30, 30, &node);
  const ScenePrimitive* point = view.scene->addPrimitive(nullptr, single, single, single, nullptr, 0, nullptr, nullptr);
  view::drawValuesOnGrid(&numbers, point);
  EXPECT_EQ(calls, std::vector<Call>({{30, 210, 0, 0, &node, &node, &node}}));
}

// The callbacks: the vector properties, and the number properties unless
// their flags hold a kind bit.
TEST_F(GridValues, EntryPoints) {
  ScenePrimitive* f = face();
  kestravo::ViewerState& state = kestravo::viewerState();
  view::drawValuesOnGridOfProps(f, nullptr);
  view::drawValuesOnNumberGrid(f, nullptr);
  EXPECT_TRUE(calls.empty());
  state.vectorProps = &numbers;
  view::drawValuesOnGridOfProps(f, nullptr);
  view::plotValuesOnGridOfProps(nullptr, f, nullptr);
  EXPECT_EQ(calls.size(), 20u);
  calls.clear();
  state.vectorProps = nullptr;
  state.numberProps = &numbers;
  for (int32_t kind : {0x800, 0x1000, 0x4000}) {
    numbers.flags = ui::VGRID_NUMBERS | kind;
    view::drawValuesOnNumberGrid(f, nullptr);
    view::plotValuesOnNumberGrid(nullptr, f, nullptr);
  }
  EXPECT_TRUE(calls.empty());
  numbers.flags = ui::VGRID_NUMBERS | ui::VGRID_PAIRS;
  view::drawValuesOnNumberGrid(f, nullptr);
  view::plotValuesOnNumberGrid(nullptr, f, nullptr);
  EXPECT_EQ(calls.size(), 20u);
}

}  // namespace
