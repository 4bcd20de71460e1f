// The deformed shape: which displacement component (the current row of its
// selection list), over which group, and by which factor displacements are
// enlarged. The factor is entered by the user or chosen so that the largest
// displacement is drawn as a tenth of the group's size. The view scales and
// turns displacements with it, the deformation legend and the picture
// captions show the factor and the extremes, and the sheet "Deformationen"
// edits the options.
//
// Saved record (12 bytes, little-endian; settings block kind 4):
// 0 sliderFactor, 4 flags & 0xE4, 8 numericFactor.
#pragma once

#include <cstdint>

#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/vector.h"
#include "kestravo/ui/props_base.h"

namespace geometry {
class GeoGroup;
}

namespace ui {

struct ViewSelectionList;

enum : int32_t {
  DEFORM_NUMERIC = 0x04,          // scale = numericFactor ("automatisch" off)
  DEFORM_RANGE_STALE = 0x08,      // the range must be recomputed
  DEFORM_EXACT_SCALE = 0x20,      // the automatic scale is not rounded
  DEFORM_ABSOLUTE_SIZE = 0x40,    // the automatic scale aims at targetSize (when > 0)
  DEFORM_DRAW_UNDEFORMED = 0x80,  // the undeformed system is drawn as well
  DEFORM_SAVED_FLAGS = 0xE4,
};

// The fields, copied as they are by the object's copy operations.
struct DeformationFields {
  char* name = nullptr;  // owned
  // Names of the component's three parts ("" for a part it lacks) and its
  // unit: the row's strings; null without component.
  const char* xName = nullptr;
  const char* yName = nullptr;
  const char* zName = nullptr;
  const char* unitText = nullptr;
  float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;  // displacement extremes per axis
  // The rotation named beside them (the link record's rotation code, the
  // row's fifth and sixth strings): name, unit and extremes; null names
  // when there is none.
  const char* rotationName = nullptr;
  const char* rotationUnit = nullptr;
  float minRotation = 0, maxRotation = 0;
  float numericFactor = 1.0f;  // the user's scale, in display units
  // The component's display factor (the link record's); a negative one
  // reverses the direction.
  float displayFactor = 1.0f;
  geometry::GeoGroup* group = nullptr;  // not owned
  ViewSelectionList* list = nullptr;    // not owned
  int32_t changeCount = 0;
  int32_t flags = 0;  // 0x01 and 0x02 are the creator's, kept as given
  uint32_t componentLines = 1;  // lines the legend reserves, 1..3
  int32_t reserved[2] = {0, 0};  // kept as created
  geometry::Vector2D offset2D{0, 0};
  geometry::Vector3D offset3D{0, 0, 0};
  geometry::Quaternion displacementRotation;  // applied before scaling
  geometry::Quaternion defaultRotation;
  float targetSize = 0;
  float scale = 1.0f;  // factor applied to displacements
  float sizeFactor = 1.0f;
  float sliderFactor = 1.0f;  // fine factor of the sheet's slider
};

// Binding, stamps, names and copies as BoundProps says; the stale bit is
// DEFORM_RANGE_STALE.
class DeformationProps : public BoundProps<DeformationProps, DeformationFields> {
 public:
  static constexpr int32_t recordSize = 12;
  static constexpr uint32_t maxComponentLines = 3;
  static constexpr const char* updateText = "DeformationProps::update(...)";
  static constexpr int32_t staleBit = DEFORM_RANGE_STALE;

  // Stamps.
  DeformationProps(const char* name, int32_t flags, uint32_t componentLines);

  static constexpr int32_t settingsSize() { return recordSize; }
  // False for a null record.
  bool storeSettings(uint8_t* record) const;
  // Takes the saved bits (the others stay) and the factors and marks the
  // range stale. When bound: range, scale, stamp. A record with a factor
  // that is not a finite number above 0 or a bit outside the saved ones is
  // refused whole (false, nothing changed); so is a null record.
  [[nodiscard]] bool loadSettings(const uint8_t* record);

  // The factor as the user sees it: scale / |displayFactor| (scale for a
  // factor of 0).
  float effectiveScale() const;
  // The extremes in the display direction: swapped and negated for a
  // negative display factor.
  geometry::Vector3D minDisplacement() const;
  geometry::Vector3D maxDisplacement() const;

  // The extremes, the texts and the display factor of the current
  // component; clears DEFORM_RANGE_STALE.
  void computeRange();
  // The numeric or the automatic scale; stamps when the automatic one
  // changed. Never 0.
  void computeScale();

  // The sheet "Deformationen"; true after OK.
  bool editSheet();

  static int32_t changeSerial;
};

}  // namespace ui
