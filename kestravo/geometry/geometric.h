// Geometric, the abstract root of every drawable object of the visualiser and
// of every object of the FE view model: dimensions and bounding box, the
// object tree, names and numbers, the information window, result values and
// their ranges, and the streaming of result values. Every query that reports
// a GeoStatus never fails otherwise: it answers zero values, empty intervals
// or empty boxes with status 2, 4 or 8.
#pragma once

#include <cstdint>
#include <cstdio>
#include <istream>
#include <ostream>
#include <streambuf>

#include "kestravo/geometry/class_file.h"
#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/interval_list.h"
#include "kestravo/geometry/vector.h"
#include "kestravo/toolkit/ref_desc.h"
#include "kestravo/toolkit/thing.h"

struct OLITableSheetHooks;

namespace geometry {

class GeoGroup;
// The record of the FE view model that the result readers pass on unread.
struct ResultReadContext;

// The status of a value query.
enum GeoStatus : int32_t {
  geoOk = 1,          // the value exists and was computed
  geoError = 2,       // bad argument or no memory
  geoUndefined = 4,   // the class does not answer this query
  geoNoValue = 8,     // the object has no value for this component
};

// Folds OR-ed statuses: error before ok before not defined before no value;
// 0 gives 8 and bits of no status alone give 2.
int32_t combineGeoStatus(int32_t bits);

struct IntegralResult {
  int32_t status;
  float integral;
  float measure;  // length, area or count integrated over
};

// A list of component codes: the argument of valueRanges and the answer of
// componentList.
struct ComponentIdList {
  int32_t* codes;
  int32_t count;
};

// The context of showInfo: mode 2 takes the window's place and a word handed
// on; mode 1 writes the table into the open file.
struct InfoWindowPlace {
  int32_t x, y, extra;
  const OLITableSheetHooks* hooks = nullptr;  // of the program's window menu
};
struct InfoTableTarget {
  FILE* file;
  int32_t extra;
};

class Geometric : public toolkit::Thing {
  TOOLKIT_CLASS(Geometric, toolkit::Thing)
 public:
  Geometric() = default;
  Geometric(const Geometric&) = default;
  // The stream initialisers: Geometric has no fields of its own.
  explicit Geometric(std::istream&) {}
  explicit Geometric(std::streambuf&) {}
  void storeRecordText(std::ostream&) const {}
  void storeRecordBinary(std::streambuf&) const {}

  virtual int32_t dimension() const { return 3; }
  virtual int32_t topologicalDimension() const = 0;
  virtual Box3D boundingBox() const { return Box3D{}; }
  virtual GeoGroup* asGroup() { return nullptr; }
  virtual Geometric* asContainer() { return nullptr; }
  virtual Geometric* parent() const { return nullptr; }
  virtual Geometric* owner() const { return nullptr; }
  virtual void setParent(Geometric*) {}
  virtual void detach() { setParent(nullptr); }
  virtual const char* name() const { return nullptr; }
  virtual const char* title() const { return nullptr; }
  // name() (title()) copied into the buffer, cut to length - 1 characters;
  // null for a length of 0 or less (buffer untouched) and, with the buffer
  // emptied, for no name.
  virtual const char* displayName(char* buffer, int32_t length) const;
  virtual const char* displayTitle(char* buffer, int32_t length) const;
  virtual int32_t number() const { return -1; }
  virtual int32_t refNumber() const { return number(); }
  // Mode 2 (context InfoWindowPlace): the information window of the table
  // that mode 1 writes (context InfoTableTarget); false for other modes.
  virtual bool showInfo(int32_t mode, void* context);
  virtual int32_t linkedCount() const { return 0; }
  virtual Geometric* linked(int32_t) const { return nullptr; }
  virtual Vector3D mapPoint(const Vector3D& p) const { return p; }
  virtual Vector3D unmapPoint(const Vector3D& p) const { return p; }
  virtual Vector3D mapVector(const Vector3D& v) const { return mapPoint(v) - mapPoint(Vector3D::zero); }
  virtual Vector3D unmapVector(const Vector3D& v) const { return unmapPoint(v) - unmapPoint(Vector3D::zero); }
  virtual float value(int32_t* status, int32_t component, int32_t variant) const;
  virtual Vector3D vectorValue(int32_t* status, int32_t component, int32_t variant) const;
  virtual Interval valueRange(int32_t* status, int32_t component, int32_t variant) const;
  // One valueRange per code; the first status other than 1 gives every
  // interval empty with that status, an empty list gives status 2.
  virtual IntervalList valueRanges(int32_t* status, const ComponentIdList* list, int32_t variant) const;
  virtual Box3D vectorRange(int32_t* status, int32_t component, int32_t variant) const;
  virtual int32_t valueStatus(int32_t, int32_t) const { return geoUndefined; }
  virtual int32_t vectorStatus(int32_t, int32_t) const { return geoUndefined; }
  virtual float defaultValue() const { return 0.0f; }
  virtual IntegralResult integral(int32_t, int32_t) const { return {geoUndefined, 0, 0}; }
  virtual const ComponentIdList* componentList(uint32_t code) const;
  virtual void writeResultsText(std::ostream&) const {}
  virtual void readResultsText(std::istream&, const ResultReadContext*) {}
  virtual void writeResultsBinary(std::streambuf&) const {}
  virtual void readResultsBinary(std::streambuf&, const ResultReadContext*) {}
  virtual bool verify(int32_t) const { return true; }
};

// The mapping slots of g, or the point itself for a null g.
Vector3D mapPointThrough(const Geometric* g, const Vector3D& p);
Vector3D unmapPointThrough(const Geometric* g, const Vector3D& p);
Vector3D mapVectorThrough(const Geometric* g, const Vector3D& v);
Vector3D unmapVectorThrough(const Geometric* g, const Vector3D& v);

// a->number() - b->number() (held to the 32-bit range); a null object sorts
// before any other.
int32_t compareByNumber(const Geometric* a, const Geometric* b);

// A reference by class and number: "<class name> <refNumber>\n" (a class
// without a name marks the stream bad), or the class number as a 4-byte
// unsigned integer and refNumber as a 4-byte integer.
void writeNumberRefText(std::ostream& out, const Geometric& g);
void writeNumberRefBinary(std::streambuf& out, const Geometric& g);

// An object whose class name stands between the bytes 0xAE and 0xAF, built
// from the text that follows; null with the stream bad when there is no
// name, the class is unknown, or the object is no Geometric (reported as a
// KINDOF error and deleted).
[[nodiscard]] Geometric* readQuotedClassObject(std::istream& in);

// The larger of least and the dimension of the reference's target.
int32_t targetDimension(const toolkit::RefHandle& reference, int32_t least);
int32_t maxTargetDimension(const toolkit::RefHandle& a, const toolkit::RefHandle& b);

}  // namespace geometry
