// A beam of the test view (picture_fixture.h) for the diagram and symbol
// tests: a carrier primitive whose sub-scene holds one FEViewLineEdge
// primitive between each pair of neighbouring nodes. A node is a point at
// view (x, y) (pixel (x, 240 - y)) with the parameter t along the beam and
// values of two components: 7 (the limit lines' first part, curve B) and
// 8 (the second, curve A), each with its own query status.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "kestravo/feview/edge.h"
#include "kestravo/geometry/geometric.h"
#include "kestravo/geometry/points.h"
#include "kestravo/ui/frame_props.h"
#include "picture_fixture.h"

namespace viewtest {

constexpr int32_t componentB = 7;
constexpr int32_t componentA = 8;
constexpr int32_t componentC = 9;
// A query status without the found bits: the value counts as missing.
constexpr int32_t missing = geometry::geoUndefined;

struct BeamNode {
  float x, y, t;
  float b = 0, a = 0;
  int32_t statusB = geometry::geoOk, statusA = geometry::geoOk;
  float c = 0;  // component 9, always found
};

class NodePoint : public geometry::Point3D {
 public:
  explicit NodePoint(const BeamNode& n) : Point3D(Vector3D(n.x, n.y, 0)), node_(n) {}
  float valueAt(int32_t* status, int32_t component, int32_t) const override {
    if (component == componentB) {
      *status = node_.statusB;
      return node_.b;
    }
    if (component == componentA) {
      *status = node_.statusA;
      return node_.a;
    }
    if (component == componentC) {
      *status = geometry::geoOk;
      return node_.c;
    }
    *status = geometry::geoNoValue;
    return 0;
  }

 private:
  BeamNode node_;
};

class BeamTest : public PictureTest {
 protected:
  // The beam through the nodes; the edges enter the sub-scene last first,
  // so that the collection has to sort them.
  ScenePrimitive* beam(const std::vector<BeamNode>& nodes) {
    auto* sub = new view::SubScene(view.scene, 0, 1e-6f);
    std::vector<SceneVertex*> vertices;
    for (const BeamNode& n : nodes) {
      points_.emplace_back(n);
      SceneVertex* v = sub->addVertex(&points_.back(), {n.x, n.y, 0}, {n.x, n.y}, nullptr);
      v->view = {n.x, n.y, 0};
      v->pixelX = int16_t(n.x);
      v->pixelY = int16_t(screenHeight - n.y);
      vertices.push_back(v);
    }
    for (size_t i = nodes.size() - 1; i-- > 0;) {
      edges_.push_back(std::make_unique<feview::FEViewLineEdge>(int32_t(i + 1), &points_[i], &points_[i + 1],
                                                                nodes[i].t, nodes[i + 1].t));
      sub->addPrimitive(edges_.back().get(), vertices[i], vertices[i + 1], vertices[i + 1], nullptr, 0, nullptr,
                        nullptr);
    }
    SceneVertex* carrier = vertex(nodes[0].x, nodes[0].y);
    return view.scene->addPrimitive(nullptr, carrier, carrier, carrier, nullptr, view::primitiveOwnsSubScene, sub,
                                    nullptr);
  }

  // Limit lines of component 7, and of component 8 as a second part.
  static void limitLines(ui::FrameProps& props, bool twoParts, float scale) {
    props.partCount = twoParts ? 2 : 1;
    props.partCodes[0] = componentB;
    props.partCodes[1] = twoParts ? componentA : -1;
    props.scale = scale;
  }

 private:
  std::deque<NodePoint> points_;
  std::vector<std::unique_ptr<feview::FEViewLineEdge>> edges_;
};

}  // namespace viewtest
