// Group members at given places with given values, for the display
// properties whose scales are measured against the group's size: each
// answers a scalar value per component code and one displacement vector.
#pragma once

#include <utility>
#include <vector>

#include "kestravo/geometry/points.h"

namespace ui_test {

class PlacedSample : public geometry::Point3D {
 public:
  PlacedSample(const geometry::Vector3D& at, std::vector<std::pair<int32_t, float>> values,
               const geometry::Vector3D& vector = {0, 0, 0})
      : Point3D(at), values_(std::move(values)), vector_(vector) {}
  float valueAt(int32_t* status, int32_t component, int32_t) const override {
    for (const auto& [code, value] : values_)
      if (code == component) {
        *status = geometry::geoOk;
        return value;
      }
    *status = geometry::geoNoValue;
    return 0;
  }
  geometry::Vector3D vectorValueAt(int32_t* status, int32_t, int32_t) const override {
    *status = geometry::geoOk;
    return vector_;
  }

 private:
  std::vector<std::pair<int32_t, float>> values_;
  geometry::Vector3D vector_;
};

}  // namespace ui_test
