// Group members for the value-range tests of the display properties: each
// has one value and measure 1, so that a group of them has that distribution.
#pragma once

#include "kestravo/geometry/geometric.h"
#include "kestravo/geometry/points.h"

namespace ui_test {

class ValueSample : public geometry::Point3D {
 public:
  explicit ValueSample(float v) : value_(v) {}
  geometry::IntegralResult integral(int32_t, int32_t) const override { return {geometry::geoOk, value_, 1}; }
  geometry::Interval valueRange(int32_t* status, int32_t, int32_t) const override {
    *status = geometry::geoOk;
    return {value_, value_};
  }

 private:
  float value_;
};

}  // namespace ui_test
