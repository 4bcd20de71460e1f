// Hidden-surface ordering: the comparators on constructed pairs, the
// painter refinement on small scenes whose correct order is worked out by
// hand (an overlap the depth order gets wrong, a cycle of three faces), the
// BSP order with a line on the common edge of two faces, and the sorts'
// flags, sub-scenes and busy display.
#include "kestravo/view/scene_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kestravo/core/busy_display.h"
#include "platform/window/events.h"

namespace {

using geometry::Vector3D;
using view::ScenePrimitive;
using view::ScenePrimitiveClass;
using view::SceneVertex;
using view::SubScene;
using view::ViewScene;

ScenePrimitiveClass keyed(float key) {
  ScenePrimitiveClass c;
  c.depthKey = key;
  return c;
}
const ScenePrimitiveClass face = keyed(0);
const ScenePrimitiveClass edge = keyed(1);

// A triangle of the given corners (model = view with the identity
// transform) in a part.
ScenePrimitive* triangle(SubScene& part, Vector3D a, Vector3D b, Vector3D c, uint32_t tag,
                         const ScenePrimitiveClass* cls = &face) {
  auto v = [&](Vector3D p) { return part.addVertex(nullptr, p, {p.x, p.y}, nullptr); };
  return part.addPrimitive(nullptr, v(a), v(b), v(c), cls, tag, nullptr, nullptr);
}

std::vector<uint32_t> order(const SubScene& part) {
  std::vector<uint32_t> tags;
  for (int32_t i = 0; i < part.primitiveCount(); ++i) tags.push_back(part.primitive(i)->flags & 0xff);
  return tags;
}

std::unique_ptr<ViewScene> newScene() {
  auto s = std::make_unique<ViewScene>(0, 1e-6f);
  s->setAspectMode(0);
  s->setWindow({-10, -10}, {10, 10});
  s->setPixelRect({0, 0}, {1000, 1000});
  return s;
}

// A primitive standing alone for the comparators.
struct Loose {
  SceneVertex third;
  ScenePrimitiveClass cls;
  ScenePrimitive p;
  Loose(float key, float depthMin, float depthMax, float y, float x, bool withThird = true) {
    cls.depthKey = key;
    third.view = {x, y, 0};
    p.primitiveClass = &cls;
    p.depthMin = depthMin;
    p.depthMax = depthMax;
    p.c = withThird ? &third : nullptr;
  }
  // The primitive points into its own record.
  Loose(const Loose& o) : third(o.third), cls(o.cls), p(o.p) {
    p.primitiveClass = &cls;
    if (o.p.c) p.c = &third;
  }
  Loose& operator=(const Loose&) = delete;
};

int defaultOrder(toolkit::Word a, toolkit::Word b) { return view::compareDefault(a, b); }

TEST(SceneOrder, ComparatorsOnConstructedPairs) {
  struct Case {
    const char* what;
    int (*compare)(toolkit::Word, toolkit::Word);
    Loose a, b;
    int expected;
  };
  view::setPainterDepthFactor(0.5f);
  const Case cases[] = {
      {"simple: key before depth", view::compareDepthSimple, {0, 5, 5, 0, 0}, {1, 0, 0, 0, 0}, -1},
      {"simple: depthMin", view::compareDepthSimple, {1, 1, 9, 0, 0}, {1, 2, 2, 0, 0}, -1},
      {"simple: third vertex y", view::compareDepthSimple, {1, 1, 1, 2, 0}, {1, 1, 1, 1, 9}, 1},
      {"simple: then x", view::compareDepthSimple, {1, 1, 1, 2, 3}, {1, 1, 1, 2, 2}, 1},
      {"simple: all equal", view::compareDepthSimple, {1, 1, 1, 2, 3}, {1, 1, 1, 2, 3}, 0},
      {"simple: third vertex missing", view::compareDepthSimple, {1, 1, 1, 2, 3}, {1, 1, 1, 0, 0, false}, 0},
      // (1 - 0.5) + 0.5 x (0 - 2) = -0.5: the key outweighs the depth.
      {"painter: biased depth", view::comparePainter, {0, 1, 1, 0, 0}, {2, 0.5f, 0.5f, 0, 0}, -1},
      {"painter: biased depth reversed", view::comparePainter, {2, 0.5f, 0.5f, 0, 0}, {0, 1, 1, 0, 0}, 1},
      // (1 - 0) + 0.5 x (0 - 2) = 0: the larger key first.
      {"painter: tie, larger key first", view::comparePainter, {0, 1, 1, 0, 0}, {2, 0, 0, 0, 0}, 1},
      {"painter: tie, equal keys by y", view::comparePainter, {1, 1, 1, -1, 0}, {1, 1, 1, 0, 0}, -1},
      {"default: depthMin", defaultOrder, {9, 1, 1, 0, 0}, {0, 2, 2, 0, 0}, -1},
      {"default: then key", defaultOrder, {1, 1, 5, 0, 0}, {0, 1, 1, 0, 0}, 1},
      {"default: then depthMax", defaultOrder, {1, 1, 5, 0, 0}, {1, 1, 6, 0, 0}, -1},
      {"default: then third y", defaultOrder, {1, 1, 5, 3, 0}, {1, 1, 5, 2, 0}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.compare(const_cast<ScenePrimitive*>(&c.a.p), const_cast<ScenePrimitive*>(&c.b.p)), c.expected)
        << c.what;
  }
  Loose a(0, 1, 2, 0, 0), b(5, 1, 2, 9, 9), d(0, 1, 3, 0, 0);
  EXPECT_TRUE(view::sameDepthRange(&a.p, &b.p));
  EXPECT_FALSE(view::sameDepthRange(&a.p, &d.p));
}

TEST(SceneOrder, CompareByBspNodeOrdersByNodeThenByTheNodesRule) {
  view::setPainterDepthFactor(0.5f);
  view::ScenePlane plane;
  view::SceneBspNode withPlane{3, &plane}, withoutPlane{3, nullptr}, later{4, &plane};
  // Within a node with a plane keys ascend (simple); without a plane the
  // larger key comes first at equal biased depth (painter).
  Loose lowKey(0, 1, 1, 0, 0), highKey(2, 0, 0, 0, 0);
  lowKey.p.bspNode = highKey.p.bspNode = &withPlane;
  EXPECT_EQ(view::compareByBspNode(&lowKey.p, &highKey.p), -1);
  lowKey.p.bspNode = highKey.p.bspNode = &withoutPlane;
  EXPECT_EQ(view::compareByBspNode(&lowKey.p, &highKey.p), 1);
  // Different nodes: by sequence number, a primitive without node first.
  lowKey.p.bspNode = &later;
  highKey.p.bspNode = &withPlane;
  EXPECT_EQ(view::compareByBspNode(&lowKey.p, &highKey.p), 1);
  highKey.p.bspNode = nullptr;
  EXPECT_EQ(view::compareByBspNode(&lowKey.p, &highKey.p), 1);
  EXPECT_EQ(view::compareByBspNode(&highKey.p, &lowKey.p), -1);
}

// A triangle rising from z = 0 at x = 0 to z = 10 at x = 10 over a small
// flat one at z = 5 around x = 8, where the slope is at z = 8: the slope
// is in front although its depthMin is smaller. The flat one lies wholly
// behind the slope's plane (normal (-1, 0, 1) / sqrt 2 through the origin:
// (5 - x) / sqrt 2 < 0 for x = 7 ... 9), so it must be drawn first.
void slopeOverFlat(SubScene& part) {
  triangle(part, {0, 0, 0}, {10, 0, 10}, {0, 10, 0}, 1);
  triangle(part, {7, 1, 5}, {9, 1, 5}, {7, 3, 5}, 2);
}

TEST(SceneOrder, PainterRefinementMovesAFaceHiddenBehindAShallowerOne) {
  auto scene = newScene();
  slopeOverFlat(*scene);
  scene->updateProjection();
  view::painterSort(scene.get(), false, 1e-6f);
  EXPECT_EQ(order(*scene), (std::vector<uint32_t>{1, 2}));  // depthMin 0 before 5
  view::painterSort(scene.get(), true, 1e-6f);
  EXPECT_EQ(order(*scene), (std::vector<uint32_t>{2, 1}));
}

// Three bars crossing each other in a cycle: bar 1 along x (z 2 -> 6),
// bar 2 from (8, -2) to (3, 8) (z 7 -> 0), bar 3 from (7, 8) to (2, -2)
// (z 7 -> 1). At (7, 0) bar 2 (z 5.6) covers bar 1 (4.8), at (3, 0) bar 1
// (3.2) covers bar 3 (2.2), at (5, 4) bar 3 (4.6) covers bar 2 (2.8).
// Depth order by depthMin: bar 2 (0), bar 3 (1), bar 1 (2). The refinement
// finds bar 1 wholly behind bar 2's plane (bar 1 first), bar 1 wholly in
// front of bar 3's plane (bar 3 first) and bar 2 of smaller mean depth
// than bar 3 (14/3 < 5: bar 2 first): back at bar 2, the cycle.
void bar(SubScene& part, float sx, float sy, float ex, float ey, float z0, float z1, uint32_t tag) {
  const float len = std::hypot(ex - sx, ey - sy);
  const float px = (ey - sy) / len * 0.5f, py = -(ex - sx) / len * 0.5f;
  triangle(part, {sx + px, sy + py, z0}, {sx - px, sy - py, z0}, {ex, ey, z1}, tag);
}

TEST(SceneOrder, CyclicOverlapLeavesThePositionUnchanged) {
  auto scene = newScene();
  bar(*scene, 0, 0, 10, 0, 2, 6, 1);
  bar(*scene, 8, -2, 3, 8, 7, 0, 2);
  bar(*scene, 7, 8, 2, -2, 7, 1, 3);
  scene->updateProjection();
  view::painterSort(scene.get(), true, 1e-6f);
  EXPECT_EQ(order(*scene), (std::vector<uint32_t>{2, 3, 1}));

  // Without bar 3 the cycle is gone and bar 1 moves before bar 2.
  auto pair = newScene();
  bar(*pair, 0, 0, 10, 0, 2, 6, 1);
  bar(*pair, 8, -2, 3, 8, 7, 0, 2);
  pair->updateProjection();
  view::painterSort(pair.get(), true, 1e-6f);
  EXPECT_EQ(order(*pair), (std::vector<uint32_t>{1, 2}));
}

TEST(SceneOrder, CoplanarFacesOfEqualDepthAndKeyGoByTheirThirdVertex) {
  for (bool bsp : {false, true}) {
    auto scene = newScene();
    triangle(*scene, {0, 0, 0}, {1, 0, 0}, {0, 5, 0}, 1);
    triangle(*scene, {2, 0, 0}, {3, 0, 0}, {2, 3, 0}, 2);
    triangle(*scene, {4, 0, 0}, {5, 0, 0}, {6, 3, 0}, 3);
    scene->updateProjection();
    bsp ? scene->bspSort() : scene->depthSort();
    EXPECT_EQ(order(*scene), (std::vector<uint32_t>{2, 3, 1})) << (bsp ? "bsp" : "depth");
  }
}

// Face 1 lies in z = 0 on x <= 0, face 2 rises from the common edge x = 0
// (the y axis from 0 to 2) towards (1, 1, 1); the line lies on that edge.
// Seen from above or from below, the line must be drawn after both faces.
// The faces do not overlap on screen, so either order of them is right.
TEST(SceneOrder, ALineOnTheCommonEdgeOfTwoFacesIsDrawnAfterBoth) {
  const Vector3D a{0, 0, 0}, b{0, 2, 0}, c{-2, 1, 0}, d{1, 1, 1};
  const std::vector<std::vector<int>> insertions = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}};
  for (bool fromBelow : {false, true}) {
    for (const auto& sequence : insertions) {
      auto scene = newScene();
      SceneVertex* va = scene->addVertex(nullptr, a, {a.x, a.y}, nullptr);
      SceneVertex* vb = scene->addVertex(nullptr, b, {b.x, b.y}, nullptr);
      SceneVertex* vc = scene->addVertex(nullptr, c, {c.x, c.y}, nullptr);
      SceneVertex* vd = scene->addVertex(nullptr, d, {d.x, d.y}, nullptr);
      for (int k : sequence) {
        if (k == 0) scene->addPrimitive(nullptr, va, vb, vc, &face, 1, nullptr, nullptr);
        if (k == 1) scene->addPrimitive(nullptr, va, vb, vd, &face, 2, nullptr, nullptr);
        if (k == 2) scene->addPrimitive(nullptr, va, vb, vb, &edge, 9, nullptr, nullptr);
      }
      if (fromBelow) {  // half a turn about x: y and z change sign
        geometry::Transform3D turn;
        turn.r[4] = turn.r[8] = -1;
        scene->transform.setModelTransform(turn);
      }
      scene->updateProjection();
      scene->bspSort();
      const std::vector<uint32_t> got = order(*scene);
      EXPECT_EQ(got.back(), 9u) << "from below " << fromBelow << ", insertion " << sequence[0] << sequence[1]
                                << sequence[2];
      EXPECT_EQ(got.size(), 3u);
    }
  }
}

TEST(SceneOrder, ASceneWithoutFacesSharesOneRootWithoutPlane) {
  auto scene = newScene();
  auto v = [&](Vector3D p) { return scene->addVertex(nullptr, p, {p.x, p.y}, nullptr); };
  SceneVertex* p0 = v({0, 0, 3});
  SceneVertex* p1 = v({1, 0, 1});
  SceneVertex* p2 = v({2, 0, 2});
  scene->addPrimitive(nullptr, p0, p1, p1, &face, 1, nullptr, nullptr);  // line, depthMin 1
  scene->addPrimitive(nullptr, p2, p2, p2, &face, 2, nullptr, nullptr);  // point, depthMin 2
  scene->addPrimitive(nullptr, p1, p2, p2, &face, 3, nullptr, nullptr);  // line, depthMin 1, y ties, x 2
  scene->updateProjection();
  scene->bspSort();
  ASSERT_NE(scene->bsp->root, nullptr);
  EXPECT_EQ(scene->bsp->root->plane, nullptr);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(scene->primitive(i)->bspNode, scene->bsp->root);
  EXPECT_EQ(scene->bsp->planes.count(), 0);
  // Painter order inside the root: depthMin, then (equal keys) the third
  // vertex: line 1 ends at x 1, line 3 at x 2.
  EXPECT_EQ(order(*scene), (std::vector<uint32_t>{1, 3, 2}));
}

TEST(SceneOrder, SortsRunOnlyWhenStaleAndStaleEachOther) {
  auto scene = newScene();
  slopeOverFlat(*scene);
  scene->updateProjection();
  EXPECT_EQ(scene->changeFlags, 0x70u);
  scene->changeFlags = 0x40;
  scene->depthSort();  // not stale: nothing moves
  EXPECT_EQ(order(*scene), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(scene->changeFlags, 0x40u);
  scene->bspSort();
  EXPECT_EQ(scene->changeFlags, 0x30u);
  scene->bspSort();
  EXPECT_EQ(scene->changeFlags, 0x30u);
  scene->depthSort();
  EXPECT_EQ(scene->changeFlags, 0x50u);
}

TEST(SceneOrder, DepthSortRefinesOnlySubScenesThatAskForIt) {
  for (uint32_t flags : {0u, uint32_t(view::scenePainterSortPart)}) {
    auto scene = newScene();
    auto* sub = new SubScene(scene.get(), flags, 1e-6f);
    slopeOverFlat(*sub);
    // Reverse the sub-scene's order first so that every sort must act.
    sub->primitives.move(1, 0);
    SceneVertex* carrier = scene->addVertex(nullptr, {0, 0, 0}, {0, 0}, nullptr);
    scene->addPrimitive(nullptr, carrier, carrier, carrier, &face, 0, sub, nullptr);
    scene->primitive(0)->flags |= view::primitiveOwnsSubScene;
    scene->updateProjection();
    scene->depthSort();
    EXPECT_EQ(order(*sub), flags ? (std::vector<uint32_t>{2, 1}) : (std::vector<uint32_t>{1, 2})) << flags;
  }
}

TEST(SceneOrder, RefineWithASinglePrimitiveLeavesItsSubSceneAlone) {
  for (bool refine : {false, true}) {
    auto scene = newScene();
    auto* sub = new SubScene(scene.get(), 0, 1e-6f);
    triangle(*sub, {0, 0, 5}, {1, 0, 5}, {0, 1, 5}, 1);
    triangle(*sub, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, 2);
    SceneVertex* carrier = scene->addVertex(nullptr, {0, 0, 0}, {0, 0}, nullptr);
    scene->addPrimitive(nullptr, carrier, carrier, carrier, &face, view::primitiveOwnsSubScene, sub, nullptr);
    scene->updateProjection();
    view::painterSort(scene.get(), refine, 1e-6f);
    EXPECT_EQ(order(*sub), refine ? (std::vector<uint32_t>{1, 2}) : (std::vector<uint32_t>{2, 1})) << refine;
  }
}

// The busy display as a test sees it.
struct BusyRecord {
  std::vector<std::string> events;
  bool on = false;
  int ticksWhileOn = 0;
} busyRecord;

TEST(SceneOrder, RefiningALargePartRunsUnderTheBusyDisplay) {
  const kestravo::BusyDisplay previous = kestravo::setBusyDisplay(
      {[](const char* text, int interval) {
         busyRecord.events.push_back(std::string(text) + " " + std::to_string(interval));
         busyRecord.on = true;
       },
       [] {
         busyRecord.events.push_back("end");
         busyRecord.on = false;
       }});
  const QMU_VOID_FCT previousTick = IsBusyFct;
  IsBusyFct = [] { busyRecord.ticksWhileOn += busyRecord.on; };
  for (int n : {view::refineBusyLimit, view::refineBusyLimit + 1}) {
    busyRecord = {};
    auto scene = newScene();
    for (int i = 0; i < n; ++i) {
      const float x = float(i % 40) * 0.5f - 10, y = float(i / 40) * 0.5f - 10, z = float(i % 7);
      triangle(*scene, {x, y, z}, {x + 0.4f, y, z}, {x, y + 0.4f, z}, 1);
    }
    scene->updateProjection();
    view::painterSort(scene.get(), true, 1e-6f);
    if (n > view::refineBusyLimit) {
      EXPECT_EQ(busyRecord.events, (std::vector<std::string>{"Die Flächen werden sortiert 20", "end"}));
      EXPECT_EQ(busyRecord.ticksWhileOn, n - 1);  // one tick per position
    } else {
      EXPECT_TRUE(busyRecord.events.empty());
    }
  }
  IsBusyFct = previousTick;
  kestravo::setBusyDisplay(previous);
}

}  // namespace
