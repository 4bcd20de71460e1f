// A plane through the system: the current row of the component list names
// a plane (by the plane record in its link word), and the object
// selection's tree is narrowed to the objects that lie in it. The object
// keeps the plane's orientation, origin and tolerance and the plane-local
// extent of the objects found in it; the view draws from these. It has no
// saved settings and no sheet of its own.
#pragma once

#include <cstdint>

#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/vector.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/props_base.h"

namespace geometry {
class Geometric;
}

namespace ui {

struct ObjectSelection;
class PlaneProps;

enum : int32_t {
  PLANE_WHOLE_SYSTEM = 0x01,     // the row names no plane; the whole system is shown
  PLANE_GIVEN_THICKNESS = 0x08,  // the thickness comes from the plane record
  PLANE_STALE = 0x10,            // the plane must be taken from the row again
  PLANE_CUT_STALE = 0x20,        // the objects in the plane must be selected again
  PLANE_VALUE_SOURCE = 0x1000,   // the plane record names a value source
};

// Flags of a plane record.
enum : uint32_t {
  PLANE_RECORD_WHOLE_SYSTEM = 0x01,
  PLANE_RECORD_ORIGIN_ZERO = 0x02,
  PLANE_RECORD_ORIGIN_GIVEN = 0x04,
  PLANE_RECORD_VALUE_SOURCE = 0x1000,
};

// Whether an object lies in the plane (and widens its extent).
using PlaneFilter = bool (*)(geometry::Geometric* object, PlaneProps* props);

// The record of a plane row.
struct PlaneDescriptor : LinkRecord {
  static constexpr LinkKind recordKind = LinkKind::Plane;
  PlaneDescriptor() : LinkRecord(recordKind) {}

  const geometry::Quaternion* orientation = nullptr;  // null: identity
  const geometry::Vector3D* origin = nullptr;         // null: zero
  float thickness = 0;                                // used when >= 1e-6
  uint32_t flags = 0;
  PlaneFilter filter = nullptr;  // null: planeCutFilter
  geometry::Geometric* valueSource = nullptr;
};

// The fields, copied as they are by the object's copy operations.
struct PlaneFields {
  char* name = nullptr;  // owned
  ObjectSelection* selection = nullptr;  // not owned
  ViewSelectionList* list = nullptr;     // not owned
  geometry::Vector3D origin{0, 0, 0};    // plane origin (global)
  geometry::Quaternion orientation;      // turns global into plane-local coordinates
  geometry::Box3D extent;                // plane-local box of the objects in the plane
  geometry::Geometric* valueSource = nullptr;  // the filter applies below it
  float tolerance = 0;                   // largest plane-local |z| of an object in the plane
  float thickness = 0;                   // given or computed tolerance
  const PlaneDescriptor* descriptor = nullptr;  // of the current row; not owned
  int32_t changeCount = 0;
  int32_t flags = 0;
};

// Names, stamps and copies as NamedProps says.
class PlaneProps : public NamedProps<PlaneProps, PlaneFields> {
 public:
  // flags without PLANE_VALUE_SOURCE; stamps.
  PlaneProps(const char* name, int32_t flags);

  // Bind, select the objects in the plane when the selection changed, take
  // the plane from the row, the tolerance, stamp. A null argument is
  // reported as a null pointer ("PlaneProps::update(...)", once for the
  // pair) and stored.
  void update(ViewSelectionList* list);
  void update(ObjectSelection* selection);
  void update(ObjectSelection* selection, ViewSelectionList* list);
  // Bound to both: the objects when 0x20 is in force or flags, the plane
  // when 0x10 (or 0x20) asks for it, the tolerance, stamp. Unbound:
  // nothing.
  void refresh(uint32_t force);
  void detachSelection();
  void detachList();
  // The plane has no sheet: nothing is shown; false.
  bool editSheet() { return false; }

  // Marks the tree's items in or out of the plane and rebuilds the
  // selection; clears PLANE_STALE and PLANE_CUT_STALE.
  void selectPlaneObjects();
  // Orientation, origin and given thickness from the current row's record.
  void takePlaneFromRow();
  // Without a given thickness: 0.001 of the diagonal of the selected (or
  // root) group, 0.1 without either; stamps when it changed.
  void computeTolerance();

  static int32_t changeSerial;
};

// The default plane filter: a point passes when its plane-local |z| is at
// most the tolerance, a line segment when both ends do (the extent grows by
// what passes); any other object passes.
bool planeCutFilter(geometry::Geometric* object, PlaneProps* props);

}  // namespace ui
