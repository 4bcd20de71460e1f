// Points with a scalar and a vector value and a status to report, counting
// how often they were asked: the corners and ends of the value tests.
#pragma once

#include "kestravo/geometry/points.h"

namespace geometry_test {

class ValuedPoint : public geometry::Point3D {
 public:
  float val = 0;
  geometry::Vector3D vec;
  int32_t answer = geometry::geoOk;
  mutable int asked = 0;

  ValuedPoint(const geometry::Vector3D& p, float v, int32_t status = geometry::geoOk)
      : Point3D(p), val(v), vec(v, -v, 0), answer(status) {}
  float valueAt(int32_t* status, int32_t, int32_t) const override {
    ++asked;
    *status = answer;
    return answer == geometry::geoOk ? val : 0.0f;
  }
  geometry::Vector3D vectorValueAt(int32_t* status, int32_t, int32_t) const override {
    ++asked;
    *status = answer;
    return answer == geometry::geoOk ? vec : geometry::Vector3D::zero;
  }
  float value(int32_t* status, int32_t component, int32_t variant) const override {
    return valueAt(status, component, variant);
  }
  geometry::Interval valueRange(int32_t* status, int32_t component, int32_t variant) const override {
    const float x = valueAt(status, component, variant);
    return *status == geometry::geoOk ? geometry::Interval(x, x) : geometry::Interval();
  }
};

}  // namespace geometry_test
