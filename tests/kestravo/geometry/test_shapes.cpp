/*
 * Implements the storage of the test shapes and the helpers that write objects and catch raised
 * errors. The reading constructors mirror the store methods field by field: the Geometric part
 * first, then the three integers, the box, the range and the integral result. Object ids and
 * errors go through toolkit hooks, which the helpers set for a limited time and then reset.
 */
#include "test_shapes.h"

namespace geometry_test {

GEOMETRY_REGISTER_CLASS(Plain, 9100);
GEOMETRY_REGISTER_CLASS(Shape, 9101);
GEOMETRY_REGISTER_CLASS(OtherShape, 9102);

Shape::Shape(std::istream& in) : Geometric(in) {
  in >> dim >> topo >> num;
  geometry::Box3D::readText(box, in);
  in >> low >> high >> integ.status >> integ.integral >> integ.measure;
}

Shape::Shape(std::streambuf& in) : Geometric(in) {
  toolkit::binReadInt(in, dim);
  toolkit::binReadInt(in, topo);
  toolkit::binReadInt(in, num);
  geometry::Box3D::readBinary(box, in);
  toolkit::binReadFloat(in, low);
  toolkit::binReadFloat(in, high);
  toolkit::binReadInt(in, integ.status);
  toolkit::binReadFloat(in, integ.integral);
  toolkit::binReadFloat(in, integ.measure);
}

void Shape::storeRecordText(std::ostream& out) const {
  Geometric::storeRecordText(out);
  out << dim << ' ' << topo << ' ' << num << '\n';
  geometry::Box3D::writeText(box, out);
  out << low << ' ' << high << '\n' << integ.status << ' ' << integ.integral << ' ' << integ.measure << '\n';
}

void Shape::storeRecordBinary(std::streambuf& out) const {
  Geometric::storeRecordBinary(out);
  toolkit::binWriteInt(out, dim);
  toolkit::binWriteInt(out, topo);
  toolkit::binWriteInt(out, num);
  geometry::Box3D::writeBinary(box, out);
  toolkit::binWriteFloat(out, low);
  toolkit::binWriteFloat(out, high);
  toolkit::binWriteInt(out, integ.status);
  toolkit::binWriteFloat(out, integ.integral);
  toolkit::binWriteFloat(out, integ.measure);
}

geometry::Interval Shape::valueRange(int32_t* status, int32_t component, int32_t) const {
  // The status pointer is written on both paths and so must not be null.
  if (component >= noValue) {
    *status = geometry::geoNoValue;
    return geometry::Interval{};
  }
  *status = geometry::geoOk;
  return geometry::Interval(low, high);
}

geometry::Box3D box(float x0, float y0, float z0, float x1, float y1, float z1) {
  return geometry::Box3D(geometry::Vector3D(x0, y0, z0), geometry::Vector3D(x1, y1, z1));
}

std::string writtenWithIds(const toolkit::Thing* object, bool binary) {
  toolkit::ObjIDWriter writer;
  toolkit::currentObjIDWriter = &writer;
  std::ostringstream text;
  std::stringbuf bytes;
  if (binary) toolkit::writeObjectBinary(bytes, object);
  else toolkit::writeObject(text, object);
  // writer is a local object, so the hook must be cleared before returning or it would dangle.
  toolkit::currentObjIDWriter = nullptr;
  return binary ? bytes.str() : text.str();
}

namespace {
std::vector<unsigned> recorded;
void record(const toolkit::ErrorEvent& event) { recorded.push_back(event.code); }
}  // namespace

// The codes live in one vector shared by all recorders, since the handler is a plain function: a
// new recorder clears what an earlier one collected, even one still alive.
RecordedErrors::RecordedErrors() : previous_(toolkit::setErrorHandler(record)) { recorded.clear(); }
RecordedErrors::~RecordedErrors() { toolkit::setErrorHandler(previous_); }
const std::vector<unsigned>& RecordedErrors::codes() const { return recorded; }

}  // namespace geometry_test
