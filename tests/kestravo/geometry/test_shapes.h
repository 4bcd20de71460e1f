// Small geometric test classes with given dimensions, boxes, numbers and
// values, and a handler that records raised errors instead of ending.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/geometry/geometric.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/toolkit/obj_id.h"

namespace geometry_test {

// Overrides only what an abstract Geometric leaves open.
class Plain : public geometry::Geometric {
  GEOMETRY_CLASS(Plain, geometry::Geometric)
 public:
  Plain() = default;
  explicit Plain(std::istream& in) : Geometric(in) {}
  explicit Plain(std::streambuf& in) : Geometric(in) {}
  int32_t topologicalDimension() const override { return 0; }
};

// A leaf with the given answers. Components at or above noValue have no
// value (status 8); the others have the range [low, high] with status 1.
class Shape : public geometry::Geometric {
  GEOMETRY_CLASS(Shape, geometry::Geometric)
 public:
  static constexpr int32_t noValue = 99;

  int32_t dim = 3, topo = 0, num = -1;
  geometry::Box3D box;
  float low = 0, high = 0;
  geometry::IntegralResult integ{geometry::geoUndefined, 0, 0};
  const char* label = nullptr;  // not stored
  bool verifies = true;          // not stored
  mutable int resultsWritten = 0;

  Shape() = default;
  Shape(int32_t d, int32_t t, const geometry::Box3D& b, int32_t n = -1) : dim(d), topo(t), num(n), box(b) {}
  explicit Shape(std::istream& in);
  explicit Shape(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return dim; }
  int32_t topologicalDimension() const override { return topo; }
  geometry::Box3D boundingBox() const override { return box; }
  int32_t number() const override { return num; }
  const char* name() const override { return label; }
  geometry::Interval valueRange(int32_t* status, int32_t component, int32_t) const override;
  int32_t valueStatus(int32_t component, int32_t) const override {
    return component >= noValue ? geometry::geoNoValue : geometry::geoOk;
  }
  geometry::IntegralResult integral(int32_t, int32_t) const override { return integ; }
  void writeResultsText(std::ostream& out) const override {
    ++resultsWritten;
    out << num << '\n';
  }
  bool verify(int32_t) const override { return verifies; }
};

// A Shape of a class of its own (for exact-class lookups).
class OtherShape : public Shape {
  GEOMETRY_CLASS(OtherShape, Shape)
 public:
  using Shape::Shape;
};

// A box from two corners.
geometry::Box3D box(float x0, float y0, float z0, float x1, float y1, float z1);

// The object's text form (binary form) written through an object-id writer.
std::string writtenWithIds(const toolkit::Thing* object, bool binary);
// An object of class T read from such a form through an object-id reader;
// null when it is none (binStreamOk tells a binary failure).
template <class T>
T* readWithIds(const std::string& form, bool binary) {
  toolkit::ObjIDReader reader;
  toolkit::currentObjIDReader = &reader;
  std::istringstream text(form);
  std::stringbuf bytes(form);
  T* object = binary ? geometry::readTypedBinary<T>(bytes) : geometry::readTypedText<T>(text);
  toolkit::currentObjIDReader = nullptr;
  return object;
}

// Records raised error codes while alive instead of ending the program.
class RecordedErrors {
 public:
  RecordedErrors();
  ~RecordedErrors();
  RecordedErrors(const RecordedErrors&) = delete;
  RecordedErrors& operator=(const RecordedErrors&) = delete;
  const std::vector<unsigned>& codes() const;

 private:
  toolkit::ErrorHandler previous_;
};

}  // namespace geometry_test
