// The area elements of a finite-element mesh: triangles and quadrilaterals
// whose corners are vertex objects of the same part (shared, never owned),
// with an object description and an attribute word that the engine writes
// and the program only keeps. A quadrilateral owns its centre point, the
// point at (0.5, 0.5) on itself; every construction makes a new one, so a
// copy, an assigned element and a re-read one each get a fresh one. Area
// elements in space add the surface parameters (u, v) of each corner.
//
// Values are the base classes' interpolation of the corners' values.
//
// Records: the object description, the corners (object references), the
// attribute in decimal and a newline (binary: the number, the corners, a
// 4-byte attribute); area elements then add one line "u v" per corner (binary
// two floats per corner). The plane elements use the same records: only the
// class name or number tells them from the spatial ones.
#pragma once

#include <cstdint>
#include <new>

#include "kestravo/feview/descriptions.h"
#include "kestravo/geometry/points.h"
#include "kestravo/geometry/triangles.h"

namespace feview {

// An element over a triangle or quadrilateral class.
template <class Shape>
class ElementOf : public DescribedOf<FEViewObjectDesc, Shape> {
  using Described = DescribedOf<FEViewObjectDesc, Shape>;

 public:
  uint32_t attribute = 0;

  ElementOf() = default;
  explicit ElementOf(std::istream& in) : Described(in) { in >> attribute; }
  explicit ElementOf(std::streambuf& in) : Described(in) { toolkit::binReadUInt(in, attribute); }
  void storeRecordText(std::ostream& out) const {
    Described::storeRecordText(out);
    out << attribute << '\n';
  }
  void storeRecordBinary(std::streambuf& out) const {
    Described::storeRecordBinary(out);
    toolkit::binWriteUInt(out, attribute);
  }
};

// A quadrilateral element with the centre point it owns.
template <class Shape>
class QuadElementOf : public ElementOf<Shape> {
 public:
  QuadElementOf() : centre_(makeCentrePoint(this)) {}
  QuadElementOf(const QuadElementOf& other) : ElementOf<Shape>(other), centre_(makeCentrePoint(this)) {}
  // Takes the other's attribute only (number, parent and corners stay) and a
  // new centre point on this element in place of the one it had, so each
  // element keeps owning a centre of its own.
  QuadElementOf& operator=(const QuadElementOf& other) {
    if (this == &other) return *this;
    this->attribute = other.attribute;
    const geometry::PointOnArea* old = centre_;
    centre_ = makeCentrePoint(this);
    releaseCentrePoint(old);
    return *this;
  }
  explicit QuadElementOf(std::istream& in) : ElementOf<Shape>(in), centre_(makeCentrePoint(this)) {}
  explicit QuadElementOf(std::streambuf& in) : ElementOf<Shape>(in), centre_(makeCentrePoint(this)) {}
  ~QuadElementOf() override { releaseCentrePoint(centre_); }

  const geometry::PointOnArea* centre() const { return centre_; }

  // A new point at (0.5, 0.5) on the quadrilateral; the shared default point
  // on an area when none can be made.
  static const geometry::PointOnArea* makeCentrePoint(const geometry::Area* quadrilateral) {
    static constexpr float middle[2] = {0.5f, 0.5f};
    if (auto* centre = new (std::nothrow) geometry::PointOnArea(quadrilateral, middle)) return centre;
    return &geometry::defaultPointOnArea;
  }

 private:
  static void releaseCentrePoint(const geometry::PointOnArea* centre) {
    if (centre != &geometry::defaultPointOnArea) delete centre;
  }

  const geometry::PointOnArea* centre_;
};

// An element whose corners carry surface parameters.
template <class Element, int N>
class AreaElementOf : public Element {
 public:
  float cornerUV[N][2] = {};

  AreaElementOf() = default;
  explicit AreaElementOf(std::istream& in) : Element(in) {
    for (auto& uv : cornerUV) in >> uv[0] >> uv[1];
  }
  explicit AreaElementOf(std::streambuf& in) : Element(in) {
    for (auto& uv : cornerUV) toolkit::binReadFloats(in, uv, 2);
  }
  void storeRecordText(std::ostream& out) const {
    Element::storeRecordText(out);
    for (const auto& uv : cornerUV) out << double(uv[0]) << ' ' << double(uv[1]) << '\n';
  }
  void storeRecordBinary(std::streambuf& out) const {
    Element::storeRecordBinary(out);
    for (const auto& uv : cornerUV) toolkit::binWriteFloats(out, uv, 2);
  }

  // The surface parameters of the element point (u, v): linear over the
  // triangle's corners, bilinear over the quadrilateral's.
  void surfaceParameters(const float* uv, float out[2]) const;
};

class FEViewTri3D : public ElementOf<geometry::Triangle3D> {
  GEOMETRY_CLASS(FEViewTri3D, ElementOf<geometry::Triangle3D>)
 public:
  using ElementOf::ElementOf;
  FEViewTri3D() = default;
};

class FEViewQuad3D : public QuadElementOf<geometry::Quadrilateral3D> {
  GEOMETRY_CLASS(FEViewQuad3D, QuadElementOf<geometry::Quadrilateral3D>)
 public:
  using QuadElementOf::QuadElementOf;
  FEViewQuad3D() = default;
  FEViewQuad3D(const FEViewQuad3D&) = default;
};

class FEViewAreaTri3D : public AreaElementOf<FEViewTri3D, 3> {
  GEOMETRY_CLASS(FEViewAreaTri3D, AreaElementOf)
 public:
  using AreaElementOf::AreaElementOf;
  FEViewAreaTri3D() = default;
};

class FEViewAreaQuad3D : public AreaElementOf<FEViewQuad3D, 4> {
  GEOMETRY_CLASS(FEViewAreaQuad3D, AreaElementOf)
 public:
  using AreaElementOf::AreaElementOf;
  FEViewAreaQuad3D() = default;
  FEViewAreaQuad3D(const FEViewAreaQuad3D&) = default;
};

class FEViewTri2D : public ElementOf<geometry::Triangle2D> {
  GEOMETRY_CLASS(FEViewTri2D, ElementOf<geometry::Triangle2D>)
 public:
  using ElementOf::ElementOf;
  FEViewTri2D() = default;
};

class FEViewQuad2D : public QuadElementOf<geometry::Quadrilateral2D> {
  GEOMETRY_CLASS(FEViewQuad2D, QuadElementOf<geometry::Quadrilateral2D>)
 public:
  using QuadElementOf::QuadElementOf;
  FEViewQuad2D() = default;
  FEViewQuad2D(const FEViewQuad2D&) = default;
};

template <>
void AreaElementOf<FEViewTri3D, 3>::surfaceParameters(const float* uv, float out[2]) const;
template <>
void AreaElementOf<FEViewQuad3D, 4>::surfaceParameters(const float* uv, float out[2]) const;

}  // namespace feview
