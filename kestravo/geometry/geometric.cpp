/*
 * Gives the abstract root its default answers and adds helpers for null-tolerant mapping,
 * ordering, references and reading. The value queries report geoUndefined with a zero or empty
 * result until a class overrides them; valueRanges is built on valueRange, and componentList
 * passes the question on to the owner. The information window reaches the class through a second
 * call of showInfo, which writes a table into a temporary file that is then read back and shown.
 */
#include "kestravo/geometry/geometric.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include "kestravo/geometry/text_records.h"
#include "kestravo/core/scratch.h"
#include "platform/widgets/oli_table.h"
#include "platform/widgets/views.h"

namespace geometry {

GEOMETRY_REGISTER_ABSTRACT_CLASS(Geometric, 110);

// The bits are tested in order of rank, so a mixed set gives its strongest member: 9 (geoOk and
// geoNoValue) gives 1, 12 gives 4 and 3 gives 2.
int32_t combineGeoStatus(int32_t bits) {
  if (bits & geoError) return geoError;
  if (bits & geoOk) return geoOk;
  if (bits & geoUndefined) return geoUndefined;
  if (bits & geoNoValue) return geoNoValue;
  return bits == 0 ? geoNoValue : geoError;
}

namespace {

const char* copyName(const char* name, char* buffer, int32_t length) {
  if (length <= 0 || !buffer) return nullptr;
  if (!name) {
    buffer[0] = '\0';
    return nullptr;
  }
  std::strncpy(buffer, name, size_t(length));
  // strncpy writes no terminator when the name has length or more characters, so the last byte is
  // set here; with length 4, "Nodes" becomes "Nod".
  buffer[length - 1] = '\0';
  return buffer;
}

}  // namespace

const char* Geometric::displayName(char* buffer, int32_t length) const { return copyName(name(), buffer, length); }

const char* Geometric::displayTitle(char* buffer, int32_t length) const { return copyName(title(), buffer, length); }

bool Geometric::showInfo(int32_t mode, void* context) {
  if (mode != 2 || !context) return false;
  const auto& place = *static_cast<const InfoWindowPlace*>(context);
  FILE* file = kestravo::openTempFile("w+");
  if (!file) return false;
  InfoTableTarget target{file, place.extra};
  // The call is virtual: a class writes its table in mode 1, while this version answers false
  // there and no window opens. The final true says only that the temporary file could be opened.
  if (showInfo(1, &target)) {
    // A stream opened for update has to be repositioned between writing and reading, and the table
    // has to be read from its start.
    std::rewind(file);
    if (OLITable* table = readOLITableFromFILE(file)) {
      OLITablePropSheetHooked("Informationen", table, place.x, place.y, place.hooks);
      deleteOLITable(table);
    }
  }
  kestravo::closeTempFile(file);
  return true;
}

float Geometric::value(int32_t* status, int32_t, int32_t) const {
  *status = geoUndefined;
  return 0.0f;
}

Vector3D Geometric::vectorValue(int32_t* status, int32_t, int32_t) const {
  *status = geoUndefined;
  return Vector3D::zero;
}

Interval Geometric::valueRange(int32_t* status, int32_t, int32_t) const {
  *status = geoUndefined;
  return Interval{};
}

Box3D Geometric::vectorRange(int32_t* status, int32_t, int32_t) const {
  *status = geoUndefined;
  return Box3D{};
}

IntervalList Geometric::valueRanges(int32_t* status, const ComponentIdList* list, int32_t variant) const {
  const int32_t n = list ? list->count : 0;
  if (n <= 0) {
    *status = geoError;
    return IntervalList(0, 0);
  }
  // Up to this many components the bounds need no allocation.
  constexpr int32_t localComponents = 20;
  float localMins[localComponents], localMaxs[localComponents];
  std::unique_ptr<float[]> heapMins, heapMaxs;
  float* mins = localMins;
  float* maxs = localMaxs;
  if (n > localComponents) {
    // nothrow turns a lack of memory into geoError instead of an exception.
    heapMins.reset(new (std::nothrow) float[size_t(n)]);
    heapMaxs.reset(new (std::nothrow) float[size_t(n)]);
    if (!heapMins || !heapMaxs) {
      *status = geoError;
      return IntervalList(n, n);
    }
    mins = heapMins.get();
    maxs = heapMaxs.get();
  }
  for (int32_t i = 0; i < n; ++i) {
    const Interval r = valueRange(status, list->codes[i], variant);
    if (*status != geoOk) return IntervalList(n, n);
    mins[i] = r.min;
    maxs[i] = r.max;
  }
  return IntervalList(n, mins, maxs, n);
}

// Each owner that has no answer of its own repeats this step, so the search climbs until a class
// answers or an object has no owner, which gives null. The owners must not form a ring.
const ComponentIdList* Geometric::componentList(uint32_t code) const {
  const Geometric* o = owner();
  return o ? o->componentList(code) : nullptr;
}

Vector3D mapPointThrough(const Geometric* g, const Vector3D& p) { return g ? g->mapPoint(p) : p; }
Vector3D unmapPointThrough(const Geometric* g, const Vector3D& p) { return g ? g->unmapPoint(p) : p; }
Vector3D mapVectorThrough(const Geometric* g, const Vector3D& v) { return g ? g->mapVector(v) : v; }
Vector3D unmapVectorThrough(const Geometric* g, const Vector3D& v) { return g ? g->unmapVector(v) : v; }

int32_t compareByNumber(const Geometric* a, const Geometric* b) {
  if (!a || !b) {
    // The sign of the address difference, so that null comes first.
    if (a == b) return 0;
    return std::less<const Geometric*>()(a, b) ? -1 : 1;
  }
  // The difference, held to 32 bits so that far-apart numbers keep their order.
  const int64_t d = int64_t(a->number()) - int64_t(b->number());
  // For the numbers 2147483647 and -1 the difference is 2147483648, and 2147483647 is returned.
  return d > INT32_MAX ? INT32_MAX : d < INT32_MIN ? INT32_MIN : int32_t(d);
}

void writeNumberRefText(std::ostream& out, const Geometric& g) {
  const char* name = g.classDesc().name;
  if (!name) {
    out.setstate(std::ios::badbit);
    return;
  }
  out << name << ' ' << g.refNumber() << '\n';
}

void writeNumberRefBinary(std::streambuf& out, const Geometric& g) {
  toolkit::binWriteULong(out, uint32_t(g.classDesc().number));
  toolkit::binWriteLong(out, g.refNumber());
}

Geometric* readQuotedClassObject(std::istream& in) {
  char name[100];
  if (!readQuotedText(in, name, sizeof name)) {
    in.setstate(std::ios::badbit);
    return nullptr;
  }
  toolkit::Thing* object = toolkit::readObjectOfClass(name, in);
  // Until the cast succeeds the new object belongs to this function; a successful result belongs
  // to the caller.
  if (object) {
    if (toolkit::Thing* g = toolkit::checkedCast(*object, Geometric::desc)) return static_cast<Geometric*>(g);
    delete object;
  }
  in.setstate(std::ios::badbit);
  return nullptr;
}

int32_t targetDimension(const toolkit::RefHandle& reference, int32_t least) {
  if (!reference) return least;
  Geometric* target = targetOf<Geometric>(reference);
  const int32_t d = target ? target->dimension() : least;
  // The dimension is copied first, so the target is not used after the unpin.
  reference.get()->unpin();
  return d > least ? d : least;
}

int32_t maxTargetDimension(const toolkit::RefHandle& a, const toolkit::RefHandle& b) {
  // The result for a becomes the least for b: dimensions 2 and 3 give 3, and two null references
  // give 0.
  return targetDimension(b, targetDimension(a, 0));
}

}  // namespace geometry
