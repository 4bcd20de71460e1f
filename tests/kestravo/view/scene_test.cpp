// The view scene: primitive kinds and use counts, change flags, projection
// with its bounds and value sources, passes, depth shading, hit tests,
// picking and coordinate conversions. Expected values are worked out by
// hand in the comments.
#include "kestravo/view/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kestravo/geometry/valued_points.h"

namespace {

using geometry::PixelPoint;
using geometry::Vector2D;
using geometry::Vector3D;
using geometry_test::ValuedPoint;
using view::PixelQuery;
using view::ScenePrimitive;
using view::ScenePrimitiveClass;
using view::SceneVertex;
using view::SubScene;
using view::ViewScene;

::testing::AssertionResult sameVector(const Vector3D& a, const Vector3D& b) {
  if (a.x == b.x && a.y == b.y && a.z == b.z) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// A scene with the pixel rectangle 0..1000 on the window 0..100, y not
// mirrored, as the face-list hook sets it up: the rectangle spans 999 steps,
// so a pixel is trunc(9.99 x + 0.5).
std::unique_ptr<ViewScene> newScene() {
  auto s = std::make_unique<ViewScene>(0, 1e-6f);
  s->setAspectMode(0);
  s->setWindow({0, 0}, {100, 100});
  s->setPixelRect({0, 0}, {1000, 1000});
  return s;
}

SceneVertex* vertexAt(SubScene& part, Vector3D p, geometry::Point* object = nullptr) {
  return part.addVertex(object, p, {p.x, p.y}, nullptr);
}

// A class whose hit test is the primitive's own pixel test.
int ownHitTest(ScenePrimitive* p, void*, const PixelQuery& q, float weights[3]) {
  return p->hitTest(q, weights, q.tolerance) ? 2 : 1;
}
const ScenePrimitiveClass hittable = [] {
  ScenePrimitiveClass c;
  c.hitTest = ownHitTest;
  return c;
}();

TEST(ViewScene, PrimitiveKindComesFromWhichVerticesAreEqualAndCountedPrimitivesCountTheirCorners) {
  struct Case {
    int a, b, c, kind;
    int counts[3];  // use counts of vertices 0, 1, 2 after the counted primitive
  };
  const Case cases[] = {
      {0, 0, 0, view::primitivePoint, {3, 0, 0}},     // a point counts three times on its vertex
      {0, 1, 1, view::primitiveLine, {1, 2, 0}},      // a line twice on B
      {0, 0, 1, view::primitivePoint, {2, 1, 0}},     // A = B decides first: still a point
      {0, 1, 2, view::primitiveTriangle, {1, 1, 1}},
      {0, 1, 0, view::primitiveTriangle, {2, 1, 0}},  // only A = B and B = C are looked at
  };
  for (const Case& k : cases) {
    ViewScene scene(0, 1e-6f);
    SceneVertex* v[3] = {vertexAt(scene, {0, 0, 0}), vertexAt(scene, {1, 0, 0}), vertexAt(scene, {0, 1, 0})};
    ScenePrimitive* p = scene.addPrimitive(nullptr, v[k.a], v[k.b], v[k.c], nullptr, view::primitiveCounted, nullptr,
                                           nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, k.kind) << k.a << k.b << k.c;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(v[i]->useCount, k.counts[i]) << k.a << k.b << k.c << " vertex " << i;
    // An uncounted primitive leaves the counts alone.
    scene.addPrimitive(nullptr, v[0], v[1], v[2], nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(v[0]->useCount, k.counts[0]);
  }
}

TEST(ViewScene, VerticesAreNumberedAndWidenTheModelAndPlanarBoundsOfTheRoot) {
  ViewScene scene(0, 1e-6f);
  EXPECT_EQ(scene.changeFlags, 0x73u);
  EXPECT_EQ(scene.sceneFlags, 0x8000u);
  SubScene sub(&scene, 0x1000, 1e-6f);
  EXPECT_EQ(sub.sceneFlags, 0x9000u);
  scene.addVertex(nullptr, {1, 2, 3}, {7, 8}, nullptr);
  const view::VertexStyle style{0.5f};
  SceneVertex* v2 = sub.addVertex(nullptr, {-4, 5, 0}, {9, -1}, &style);
  SceneVertex* v3 = scene.addVertex(nullptr, {0, 0, 9}, {0, 0}, nullptr);
  EXPECT_EQ(v2->index, 1);  // first of its own list
  EXPECT_EQ(v3->index, 2);
  EXPECT_FLOAT_EQ(v2->depthOffset, 0.5f);
  EXPECT_EQ(scene.vertexCount, 3);
  EXPECT_TRUE(sameVector(scene.minBounds.model, Vector3D(-4, 0, 0)));
  EXPECT_TRUE(sameVector(scene.maxBounds.model, Vector3D(1, 5, 9)));
  EXPECT_FLOAT_EQ(scene.minBounds.u, 0);
  EXPECT_FLOAT_EQ(scene.maxBounds.u, 9);
  EXPECT_FLOAT_EQ(scene.minBounds.v, -1);
  EXPECT_FLOAT_EQ(scene.maxBounds.v, 8);
}

TEST(ViewScene, SettersMarkOnlyTheChangesTheyCause) {
  view::SceneValueSource source;
  geometry::Transform3D shift;
  shift.t[0] = 1;
  struct Case {
    std::string what;
    uint32_t expected;
    void (*act)(ViewScene&, view::SceneValueSource*, const geometry::Transform3D&);
  };
  const std::vector<Case> cases = {
      {"contour source", 0x04, [](ViewScene& s, auto* src, auto&) { s.setContourSource(src); }},
      {"null contour source", 0x00, [](ViewScene& s, auto*, auto&) { s.setContourSource(nullptr); }},
      {"deformation source", 0x7b, [](ViewScene& s, auto* src, auto&) { s.setDeformationSource(src); }},
      {"null deformation source", 0x73, [](ViewScene& s, auto*, auto&) { s.setDeformationSource(nullptr); }},
      {"invalidate 1", 0x01, [](ViewScene& s, auto*, auto&) { s.invalidate(0x01); }},
      {"invalidate 8", 0x7b, [](ViewScene& s, auto*, auto&) { s.invalidate(0x08); }},
      {"same window", 0x00, [](ViewScene& s, auto*, auto&) { s.setWindow({0, 0}, {100, 100}); }},
      {"other window", 0x02, [](ViewScene& s, auto*, auto&) { s.setWindow({0, 0}, {50, 100}); }},
      {"pixel rectangle", 0x02, [](ViewScene& s, auto*, auto&) { s.setPixelRect({0, 0}, {1000, 1000}); }},
      {"aspect", 0x02, [](ViewScene& s, auto*, auto&) { s.setAspectMode(0); }},
      {"same transform flags", 0x00, [](ViewScene& s, auto*, auto&) { s.transform.setFlags(2); }},
      {"other transform flags", 0x73, [](ViewScene& s, auto*, auto&) { s.transform.setFlags(6); }},
      {"model transform", 0x73, [](ViewScene& s, auto*, auto& t) { s.transform.setModelTransform(t); }},
      {"displacement transform unused", 0x00,
       [](ViewScene& s, auto*, auto& t) { s.transform.setDisplacementTransform(t); }},
      {"value direction unused", 0x00, [](ViewScene& s, auto*, auto&) { s.transform.setValueDirection({0, 0, 1}); }},
  };
  for (const Case& c : cases) {
    auto scene = newScene();
    scene->changeFlags = 0;
    c.act(*scene, &source, shift);
    EXPECT_EQ(scene->changeFlags, c.expected) << c.what;
  }
  // Transforms that the flags do not use mark nothing; once used they do.
  auto scene = newScene();
  scene->transform.flags = 0x0e;
  scene->changeFlags = 0;
  scene->transform.setDisplacementTransform(shift);
  EXPECT_EQ(scene->changeFlags, 0x73u);
  scene->changeFlags = 0;
  scene->transform.setValueDirection({0, 0, 1});
  EXPECT_EQ(scene->changeFlags, 0x73u);
  scene->changeFlags = 0;
  scene->transform.flags = 0x0c;
  scene->transform.setModelTransform(shift);
  EXPECT_EQ(scene->changeFlags, 0u);
}

TEST(ViewScene, ProjectionCombinesModelDisplacementAndValueAndClearsTheChangeBits) {
  auto scene = newScene();
  ValuedPoint point({2, 3, 4}, 5);  // value 5, displacement (5, -5, 0)
  SceneVertex* v = scene->addVertex(&point, point.at, {20, 30}, nullptr);
  scene->addPrimitive(nullptr, v, v, v, nullptr, 0, nullptr, nullptr);
  view::SceneValueSource source;
  scene->setContourSource(&source);
  scene->setDeformationSource(&source);
  geometry::Transform3D twice;  // scale 2 and up by 1
  twice.r[0] = twice.r[4] = twice.r[8] = 2;
  twice.t[2] = 1;
  scene->transform.flags = 0x0e;
  scene->transform.setModelTransform(twice);
  scene->transform.setDisplacementTransform(geometry::Transform3D::identity);
  scene->transform.setValueDirection({0, 0, 0.1f});
  ASSERT_TRUE(scene->updateProjection());
  // Model (4, 6, 9) + displacement (5, -5, 0) + 5 x (0, 0, 0.1).
  EXPECT_NEAR(v->view.x, 9, 1e-5);
  EXPECT_NEAR(v->view.y, 1, 1e-5);
  EXPECT_NEAR(v->view.z, 9.5, 1e-5);
  EXPECT_EQ(v->pixelX, 90);
  EXPECT_EQ(v->pixelY, 10);
  EXPECT_FLOAT_EQ(scene->primitive(0)->depthMin, 9.5f);
  EXPECT_FLOAT_EQ(scene->primitive(0)->depthMax, 9.5f);
  EXPECT_EQ(scene->changeFlags, 0x70u);

  // The planar position replaces the model position; mirroring turns z.
  scene->transform.setFlags(0x1012);
  scene->transform.setModelTransform(geometry::Transform3D::identity);
  scene->updateProjection();
  EXPECT_TRUE(sameVector(v->view, Vector3D(20, 30, -0.0f)));
  scene->transform.setFlags(0x1002);
  scene->transform.setModelTransform(geometry::Transform3D::identity);
  scene->updateProjection();
  EXPECT_TRUE(sameVector(v->view, Vector3D(2, 3, -4)));
}

TEST(ViewScene, ARemapOnlyUpdateKeepsTheViewPositionsAndMapsThePixelsAnew) {
  auto scene = newScene();
  SceneVertex* v = vertexAt(*scene, {2, 3, 0});
  scene->updateProjection();
  EXPECT_EQ(v->pixelX, 20);
  // The transform changes behind the setters' back: only the re-map bit.
  scene->transform.model.t[0] = 50;
  scene->viewport.setWindow({0, 0}, {200, 200});
  scene->changeFlags = 0x10;
  scene->updateProjection();
  EXPECT_TRUE(sameVector(v->view, Vector3D(2, 3, 0)));
  EXPECT_EQ(v->pixelX, 10);  // 5 pixels per unit now
  EXPECT_EQ(v->pixelY, 15);
  EXPECT_EQ(scene->changeFlags, 0x10u);  // the request stays
  // Nothing marked: nothing done.
  scene->changeFlags = 0;
  scene->viewport.setWindow({0, 0}, {100, 100});
  scene->updateProjection();
  EXPECT_EQ(v->pixelX, 10);
}

TEST(ViewScene, ValueSourcesSetTheVerticesAndTheBoundsWithTheirStatus) {
  auto scene = newScene();
  ValuedPoint missing({0, 0, 0}, 7, 2);  // status 2: not found
  ValuedPoint found({1, 0, 0}, -3);
  ValuedPoint high({2, 0, 0}, 4);
  for (ValuedPoint* p : {&missing, &found, &high}) vertexAt(*scene, p->at, p);
  view::SceneValueSource source;
  scene->setContourSource(&source);
  scene->setDeformationSource(&source);
  scene->updateProjection();
  // The first vertex finds nothing: its bounds start empty and the found
  // values widen them.
  EXPECT_FLOAT_EQ(scene->minBounds.value, -3);
  EXPECT_FLOAT_EQ(scene->maxBounds.value, 4);
  EXPECT_EQ(scene->minBounds.status, 3);  // 2 | 1
  EXPECT_EQ(scene->maxBounds.status, 3);
  EXPECT_TRUE(sameVector(scene->minBounds.displacement, Vector3D(-3, -4, 0)));
  EXPECT_TRUE(sameVector(scene->maxBounds.displacement, Vector3D(4, 3, 0)));
  EXPECT_TRUE(sameVector(scene->vertex(1)->displacement, Vector3D(-3, 3, 0)));

  // Null sources: a null contour source marks nothing, the values stay.
  scene->setContourSource(nullptr);
  scene->updateProjection();
  EXPECT_FLOAT_EQ(scene->vertex(2)->value, 4);
  // A null deformation source marks 0x73 without 0x08: displacements stay.
  scene->setDeformationSource(nullptr);
  EXPECT_EQ(scene->changeFlags & 0x0f, 0x03u);
  scene->updateProjection();
  EXPECT_TRUE(sameVector(scene->vertex(1)->displacement, Vector3D(-3, 3, 0)));
  // The next marked change reads them anew: zero without a source, values
  // 0 and bounds [0, 0], the status still the OR of the vertices'.
  scene->invalidate(0x0c);
  scene->updateProjection();
  EXPECT_TRUE(sameVector(scene->vertex(1)->displacement, Vector3D::zero));
  EXPECT_FLOAT_EQ(scene->vertex(2)->value, 0);
  EXPECT_FLOAT_EQ(scene->minBounds.value, 0);
  EXPECT_FLOAT_EQ(scene->maxBounds.value, 0);
  EXPECT_EQ(scene->minBounds.status, 3);
}

TEST(ViewScene, DepthShadingInBothModes) {
  const view::SceneLight light{0, 0, -1, 0.5f, 0.2f};
  {
    // Depth mode: z 0, 2, 4 -> scale 0.5 / 4 over the ambient base.
    auto scene = newScene();
    for (float z : {0.f, 2.f, 4.f}) vertexAt(*scene, {0, 0, z});
    scene->updateProjection();
    scene->applyDepthShading(light, true);
    EXPECT_FLOAT_EQ(scene->vertex(0)->value, 0.2f);
    EXPECT_FLOAT_EQ(scene->vertex(1)->value, 0.45f);
    EXPECT_FLOAT_EQ(scene->vertex(2)->value, 0.7f);
  }
  {
    // No depth range: (ambient + diffuse) x 0.75 everywhere.
    auto scene = newScene();
    vertexAt(*scene, {0, 0, 1});
    vertexAt(*scene, {3, 0, 1});
    scene->updateProjection();
    scene->applyDepthShading(light, true);
    EXPECT_FLOAT_EQ(scene->vertex(1)->value, 0.525f);
  }
  // Facet light: face ABC faces the light (normal (0, 0, 1), e = 1) and
  // gets 0.2 + 0.5; face BDC has the normal (-1, -1, 1) / sqrt 3, e =
  // 1 / sqrt 3, 0.2 + 0.5 / sqrt 3. B and C average both faces.
  for (float diffuse : {0.5f, 0.0f}) {
    auto scene = newScene();
    SceneVertex* a = vertexAt(*scene, {0, 0, 0});
    SceneVertex* b = vertexAt(*scene, {1, 0, 0});
    SceneVertex* c = vertexAt(*scene, {0, 1, 0});
    SceneVertex* d = vertexAt(*scene, {1, 1, 1});
    SceneVertex* lone = vertexAt(*scene, {5, 5, 5});
    scene->addPrimitive(nullptr, a, b, c, nullptr, view::primitiveCounted, nullptr, nullptr);
    scene->addPrimitive(nullptr, b, d, c, nullptr, view::primitiveCounted, nullptr, nullptr);
    scene->addPrimitive(nullptr, lone, lone, lone, nullptr, 0, nullptr, nullptr);  // not counted
    lone->value = 9;
    scene->updateProjection();
    scene->applyDepthShading({0, 0, -1, diffuse, 0.2f}, false);
    if (diffuse == 0) {
      for (SceneVertex* v : {a, b, c, d}) EXPECT_FLOAT_EQ(v->value, 0.2f);
    } else {
      const float second = 0.2f + 0.5f / std::sqrt(3.0f);
      EXPECT_FLOAT_EQ(a->value, 0.7f);
      EXPECT_FLOAT_EQ(b->value, (0.7f + second) / 2);
      EXPECT_FLOAT_EQ(c->value, (0.7f + second) / 2);
      EXPECT_FLOAT_EQ(d->value, second);
    }
    EXPECT_FLOAT_EQ(lone->value, 0);
  }
}

TEST(ViewScene, PixelHitTestOfTrianglesLinesAndPoints) {
  ViewScene scene(0, 1e-6f);
  auto at = [&](int16_t x, int16_t y) {
    SceneVertex* v = vertexAt(scene, {0, 0, 0});
    v->pixelX = x;
    v->pixelY = y;
    return v;
  };
  SceneVertex* o = at(0, 0);
  SceneVertex* x10 = at(10, 0);
  SceneVertex* y10 = at(0, 10);
  SceneVertex* mid = at(5, 5);
  ScenePrimitive* tri = scene.addPrimitive(nullptr, o, x10, y10, nullptr, 0, nullptr, nullptr);
  ScenePrimitive* lineAB = scene.addPrimitive(nullptr, o, x10, x10, nullptr, 0, nullptr, nullptr);
  ScenePrimitive* lineAC = scene.addPrimitive(nullptr, o, o, y10, nullptr, 0, nullptr, nullptr);
  ScenePrimitive* point = scene.addPrimitive(nullptr, mid, mid, mid, nullptr, 0, nullptr, nullptr);
  struct Case {
    const char* what;
    ScenePrimitive* p;
    int16_t x, y, tolerance;
    bool hit;
    float w0, w1, w2;
  };
  const Case cases[] = {
      // l = 20, m = 60, o = 20 of the relative corners: weights (60, 20, 20) / 100.
      {"inside", tri, 2, 2, 0, true, 0.6f, 0.2f, 0.2f},
      {"corner", tri, 10, 0, 0, true, 0, 1, 0},
      {"beyond the hypotenuse", tri, 8, 8, 5, false, 0, 0, 0},  // m = -60 against l = 80
      {"left of every corner", tri, -1, 5, 5, false, 0, 0, 0},
      // Distance ((4 - 10)(0 - 1) + (0 - 4)(0 - 1)) / 10 = 1, along 4.
      {"near line A-B", lineAB, 4, 1, 2, true, 0.6f, 0.4f, 0},
      {"line A-B past its end within the tolerance", lineAB, 12, 0, 2, true, -0.2f, 1.2f, 0},
      {"line A-B too far off, A too", lineAB, 4, 3, 2, false, 0, 0, 0},
      {"line A-B beyond its end", lineAB, 13, 0, 2, false, 0, 0, 0},
      // Distance -1 on the line A-C, half way along it.
      {"near line A-C", lineAC, 1, 5, 1, true, 0.5f, 0, 0.5f},
      {"point within the tolerance", point, 6, 6, 2, true, 1, 0, 0},
      {"point outside it", point, 6, 6, 1, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    float w[3] = {9, 9, 9};
    EXPECT_EQ(c.p->hitTest({c.x, c.y, c.tolerance}, w, c.tolerance), c.hit) << c.what;
    if (c.hit) {
      EXPECT_NEAR(w[0], c.w0, 1e-6) << c.what;
      EXPECT_NEAR(w[1], c.w1, 1e-6) << c.what;
      EXPECT_NEAR(w[2], c.w2, 1e-6) << c.what;
    }
  }
  // A line of length 0 is a point: distance from a, along 0.
  const view::SegmentDistance d = view::pixelSegmentDistance({3, 4}, {3, 4}, {0, 0});
  EXPECT_FLOAT_EQ(d.distance, 5);
  EXPECT_FLOAT_EQ(d.along, 0);
}

TEST(ViewScene, PickAsksLastFirstStopsWhenToldAndCanBeAborted) {
  auto scene = newScene();
  view::ScenePick pick;
  EXPECT_EQ(scene->pick({5, 5}, &pick, 2, nullptr, nullptr), 0);
  EXPECT_EQ(pick.primitive, nullptr);

  auto triangle = [&](float x0, const ScenePrimitiveClass* cls, SubScene& part) {
    return part.addPrimitive(nullptr, vertexAt(part, {x0, 0, 0}), vertexAt(part, {x0 + 10, 0, 0}),
                             vertexAt(part, {x0, 10, 0}), cls, 0, nullptr, nullptr);
  };
  ScenePrimitive* first = triangle(0, &hittable, *scene);
  ScenePrimitive* second = triangle(0, &hittable, *scene);
  triangle(50, nullptr, *scene);  // no hit test: passed over
  scene->updateProjection();
  ASSERT_EQ(scene->pick({20, 20}, &pick, 0, nullptr, nullptr), 2);
  EXPECT_EQ(pick.primitive, second);
  EXPECT_NE(pick.primitive, first);

  int asked = 0;
  auto abortFirst = [](void* data) { return ++*static_cast<int*>(data) >= 1; };
  EXPECT_EQ(scene->pick({20, 20}, &pick, 0, abortFirst, &asked), 4096);
  EXPECT_EQ(asked, 1);

  // A class that answers 0 ends the walk without a hit.
  ScenePrimitiveClass stopper;
  stopper.hitTest = [](ScenePrimitive*, void*, const PixelQuery&, float*) { return 0; };
  triangle(0, &stopper, *scene);
  scene->updateProjection();
  EXPECT_EQ(scene->pick({20, 20}, &pick, 0, nullptr, nullptr), 0);
}

TEST(ViewScene, PickNestedAsksTheSubSceneLastFirst) {
  auto scene = newScene();
  ScenePrimitiveClass nested;
  nested.hitTest = SubScene::pickNested;
  auto* sub = new SubScene(scene.get(), 0x1000, 1e-6f);
  SceneVertex* a = vertexAt(*sub, {0, 0, 0});
  SceneVertex* b = vertexAt(*sub, {10, 0, 0});
  SceneVertex* c = vertexAt(*sub, {0, 10, 0});
  sub->addPrimitive(nullptr, a, b, c, &hittable, 0, nullptr, nullptr);
  ScenePrimitive* line = sub->addPrimitive(nullptr, a, b, b, &hittable, 0, nullptr, nullptr);
  SceneVertex* carrier = vertexAt(*scene, {50, 50, 0});
  ScenePrimitive* owner =
      scene->addPrimitive(nullptr, carrier, carrier, carrier, &nested, view::primitiveOwnsSubScene, sub, nullptr);
  scene->updateProjection();
  // The line, added last, answers first: along 40 of 100 pixels.
  view::ScenePick pick;
  ASSERT_EQ(scene->pick({40, 0}, &pick, 1, nullptr, nullptr), 2);
  EXPECT_EQ(pick.primitive, owner);
  EXPECT_FLOAT_EQ(pick.weights[0], 0.6f);
  EXPECT_FLOAT_EQ(pick.weights[1], 0.4f);
  (void)line;
  // Inside the triangle only.
  ASSERT_EQ(scene->pick({20, 20}, &pick, 0, nullptr, nullptr), 2);
  EXPECT_FLOAT_EQ(pick.weights[0], 0.6f);
  // Nowhere near: no hit; no sub-scene: no hit.
  EXPECT_EQ(scene->pick({900, 900}, &pick, 0, nullptr, nullptr), 0);
  float w[3];
  ScenePrimitive bare;
  EXPECT_EQ(SubScene::pickNested(&bare, nullptr, {0, 0, 0}, w), 1);
}

TEST(ViewScene, ModelAndPixelCoordinatesConvertBothWays) {
  auto scene = newScene();
  // A quarter turn about z, then 50 along x: (12, 34, 0) -> (-34 + 50, 12).
  geometry::Transform3D turn;
  const float r[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  std::copy(r, r + 9, turn.r);
  turn.t[0] = 50;
  scene->transform.setModelTransform(turn);
  EXPECT_TRUE(sameVector(scene->toViewCoordinates({12, 34, 5}), Vector3D(16, 12, 5)));
  const PixelPoint px = scene->modelToPixel({12, 34, 0});
  EXPECT_EQ(px, PixelPoint(160, 120));
  // Back within the pixel: the 1000 pixels' rectangle spans 999 steps, so
  // one pixel is 100 / 999 units.
  const Vector3D back = scene->pixelToModel(px);
  EXPECT_NEAR(back.x, 12, 100.0 / 999);
  EXPECT_NEAR(back.y, 34, 100.0 / 999);
  EXPECT_NEAR(back.z, 0, 1e-5);
  EXPECT_EQ(scene->modelToPixel(back), px);
}

TEST(ViewScene, ViewBoundsTakeSubScenesAndLocatePoint2DSearchesLastFirst) {
  auto scene = newScene();
  EXPECT_TRUE(scene->viewBounds().empty);
  SceneVertex* a = scene->addVertex(nullptr, {0, 0, 0}, {0, 0}, nullptr);
  SceneVertex* b = scene->addVertex(nullptr, {1, 2, 3}, {4, 0}, nullptr);
  SceneVertex* c = scene->addVertex(nullptr, {0, 0, 0}, {0, 4}, nullptr);
  auto* sub = new SubScene(scene.get(), 0, 1e-6f);
  SceneVertex* s = sub->addVertex(nullptr, {-5, 1, 10}, {1, 1}, nullptr);
  ScenePrimitive* big = scene->addPrimitive(nullptr, a, b, c, nullptr, view::primitiveOwnsSubScene, sub, nullptr);
  ScenePrimitive* small = scene->addPrimitive(nullptr, a, s, c, nullptr, 0, nullptr, nullptr);
  scene->addPrimitive(nullptr, a, b, b, nullptr, 0, nullptr, nullptr);  // a line is never found
  geometry::Box3D box = scene->viewBounds();
  EXPECT_FALSE(box.empty);
  EXPECT_TRUE(sameVector(Vector3D(box.x0, box.y0, box.z0), Vector3D(-5, 0, 0)));
  EXPECT_TRUE(sameVector(Vector3D(box.x1, box.y1, box.z1), Vector3D(1, 2, 10)));

  // (0.4, 0.6) lies in both triangles: the later one answers, with the
  // weights of (0, 0), (1, 1) and (0, 4): 0.4 x (1, 1) + 0.05 x (0, 4).
  view::SceneLocation where;
  ASSERT_TRUE(scene->locatePoint2D({0.4f, 0.6f}, &where));
  EXPECT_EQ(where.primitive, small);
  EXPECT_NEAR(where.weights[0], 0.55, 1e-6);
  EXPECT_NEAR(where.weights[1], 0.4, 1e-6);
  EXPECT_NEAR(where.weights[2], 0.05, 1e-6);
  // (3, 0.5) only in the big one: 0.75 x (4, 0) + 0.125 x (0, 4).
  ASSERT_TRUE(scene->locatePoint2D({3, 0.5f}, &where));
  EXPECT_EQ(where.primitive, big);
  EXPECT_NEAR(where.weights[1], 0.75, 1e-6);
  EXPECT_NEAR(where.weights[2], 0.125, 1e-6);
  EXPECT_FALSE(scene->locatePoint2D({5, 5}, &where));
  EXPECT_EQ(where.primitive, nullptr);
}

// The order of the calls of a pass.
std::vector<std::string>* journal = nullptr;

void noteSystem(ScenePrimitive* p, void*) { journal->push_back("s" + std::to_string(p->flags & 0xff)); }
void noteVectors(ScenePrimitive* p, void*) {
  journal->push_back("v" + std::to_string(p->flags & 0xff) + ":" + std::to_string(p->a->remaining) +
                     std::to_string(p->b->remaining) + std::to_string(p->c->remaining));
}
void notePlot(FILE*, ScenePrimitive* p, void*) { journal->push_back("p" + std::to_string(p->flags & 0xff)); }

TEST(ViewScene, PassesVisitSubScenesInTheirOrderAndRunTheCountersDown) {
  std::vector<std::string> calls;
  journal = &calls;
  ScenePrimitiveClass cls;
  cls.drawSystem = noteSystem;
  cls.drawVectors = noteVectors;
  cls.plotNumbers = notePlot;
  auto scene = newScene();
  SceneVertex* a = vertexAt(*scene, {0, 0, 0});
  SceneVertex* b = vertexAt(*scene, {1, 0, 0});
  SceneVertex* c = vertexAt(*scene, {0, 1, 0});
  auto* after = new SubScene(scene.get(), view::sceneVisitAfter, 1e-6f);
  after->addPrimitive(nullptr, a, a, a, &cls, 3, nullptr, nullptr);
  scene->addPrimitive(nullptr, a, b, c, &cls, 1 | view::primitiveCounted, nullptr, nullptr);
  scene->addPrimitive(nullptr, b, c, c, &cls, 2 | view::primitiveCounted | view::primitiveOwnsSubScene, after,
                      nullptr);
  scene->drawSystemPass();
  EXPECT_EQ(calls, (std::vector<std::string>{"s1", "s2", "s3"}));
  calls.clear();
  // Use counts 1, 2, 3 (the line counts C twice); the second primitive
  // runs B and C to zero: each is met the last time.
  scene->drawVectorPass();
  EXPECT_EQ(calls, (std::vector<std::string>{"v1:012", "v2:000"}));
  calls.clear();
  // A part that asks for it visits its primitives after their sub-scenes.
  scene->sceneFlags |= view::sceneVisitAfter;
  scene->drawSystemPass();
  EXPECT_EQ(calls, (std::vector<std::string>{"s1", "s3", "s2"}));
  calls.clear();
  scene->plotBeginHook = [](FILE*) { journal->push_back("30"); };
  scene->plotEndHook = [](FILE*) { journal->push_back("31"); };
  scene->plotNumberPass(stdout);
  EXPECT_EQ(calls, (std::vector<std::string>{"30", "p1", "p2", "31"}));
  journal = nullptr;
}

}  // namespace
