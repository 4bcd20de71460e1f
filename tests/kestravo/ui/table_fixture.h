// Small models for the result-table tests: nodes with values per component,
// an area member that fills grids, lines of edges, a system world answering
// component lists, and the table formats of tests/fixtures/kestravo/ui/tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kestravo/feview/edge.h"
#include "kestravo/feview/position.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/grids.h"
#include "kestravo/geometry/points.h"
#include "kestravo/ui/table_format.h"
#include "support/golden.h"

namespace ui_test {

// Component codes of the fixtures: 100 + k is value k of a node; code 2 is
// the node's number (as the line tables read it).
constexpr int32_t firstCode = 100;

// A node: a position, a number and values with their statuses (1 by
// default); a component it has no value for answers status 8.
class TableNode : public geometry::Point3D {
 public:
  TableNode(int32_t n, float x, float y, std::vector<float> v, std::vector<int32_t> s = {})
      : Point3D(geometry::Vector3D(x, y, 0)), number_(n), values_(std::move(v)), statuses_(std::move(s)) {}
  int32_t number() const override { return number_; }
  float valueAt(int32_t* status, int32_t code, int32_t) const override {
    if (code == 2) {
      *status = geometry::geoOk;
      return float(number_);
    }
    const size_t k = size_t(code - firstCode);
    if (code < firstCode || k >= values_.size()) {
      *status = geometry::geoNoValue;
      return 0;
    }
    *status = k < statuses_.size() ? statuses_[k] : geometry::geoOk;
    return *status == geometry::geoOk ? values_[k] : 0.0f;
  }
  float value(int32_t* status, int32_t code, int32_t variant) const override {
    return valueAt(status, code, variant);
  }
  geometry::Interval valueRange(int32_t* status, int32_t code, int32_t variant) const override {
    const float v = valueAt(status, code, variant);
    return *status == geometry::geoOk ? geometry::Interval(v, v) : geometry::Interval();
  }

 private:
  int32_t number_;
  std::vector<float> values_;
  std::vector<int32_t> statuses_;
};

// The member itself as a node.
inline geometry::Point* nodeItself(geometry::Geometric* m) {
  return m && m->isKindOf(geometry::Point::desc) ? static_cast<geometry::Point*>(m) : nullptr;
}

// A plate over a box whose value at (x, y) is x + 10 y, for one component;
// the grid callbacks below make its points and fill its cells.
class Plate : public geometry::Point3D {
 public:
  explicit Plate(geometry::Box3D b) : box(b) {}
  int32_t topologicalDimension() const override { return 2; }
  geometry::Box3D boundingBox() const override { return box; }
  geometry::Interval valueRange(int32_t* status, int32_t code, int32_t) const override {
    *status = code == firstCode ? geometry::geoOk : geometry::geoNoValue;
    return *status == geometry::geoOk ? geometry::Interval(box.x0 + 10 * box.y0, box.x1 + 10 * box.y1)
                                      : geometry::Interval();
  }
  geometry::Box3D box;
};

// A new node at the grid point with the plate's value; the point (2, 1)
// has none.
inline toolkit::Thing* plateGridValues(geometry::Geometric*, const geometry::Vector2D* p, void*) {
  const bool missing = p->x == 2 && p->y == 1;
  return new TableNode(0, p->x, p->y, {p->x + 10 * p->y}, {missing ? geometry::geoNoValue : geometry::geoOk});
}

// Each covered cell gets [i + 10 j, i + 10 j + 0.5].
inline bool plateMinMaxValues(geometry::Geometric*, geometry::BoxGrid2D* grid, const geometry::CellRange* r, void*) {
  for (int32_t j = r->jFrom; j <= r->jTo; ++j)
    for (int32_t i = r->iFrom; i <= r->iTo; ++i) {
      const float lo = float(i + 10 * j), hi = lo + 0.5f;
      grid->addValueRange(i, j, &lo, &hi);
    }
  return true;
}

// A system world whose component list for every code is the fixture's.
class ListWorld : public feview::FEViewWorld {
 public:
  mutable std::vector<int32_t> codes;
  mutable geometry::ComponentIdList list{nullptr, 0};
  const geometry::ComponentIdList* componentList(uint32_t) const override {
    list = {codes.data(), int32_t(codes.size())};
    return codes.empty() ? nullptr : &list;
  }
};

inline geometry::ComponentIdList componentsOf(std::vector<int32_t>& codes) {
  return {codes.data(), int32_t(codes.size())};
}

// The formats of the tests (and the program's, for "XY_CUT_DESC"), loaded
// once into the library.
inline void loadTestFormats() {
  ::testing::internal::CaptureStdout();
  if (!ui::TableFormat::find("XY_CUT_DESC")) {
    EXPECT_TRUE(ui::loadTableFormatFile(ZK_SOURCE_DIR "/data/program/RFTABLES.DEF"));
  }
  if (!ui::TableFormat::find("TW_NODE0")) {
    EXPECT_TRUE(ui::loadTableFormatFile(ZK_FIXTURES "/kestravo/ui/tables/formats.def"));
  }
  ::testing::internal::GetCapturedStdout();
}

inline ui::TableFormat* testFormat(const char* name) {
  loadTestFormats();
  ui::TableFormat* f = ui::TableFormat::find(name);
  EXPECT_NE(f, nullptr) << name;
  return f;
}

}  // namespace ui_test
