// Vectors and numbers: a result with up to eight values per point, shown as
// arrows or as numbers at the nodes or at the points of a raster laid over
// the shown group. The object keeps the component's parts with their names,
// units, value ranges and limit values, the vector scale, the raster, the
// number format and the text size, and builds on request the raster of
// value ranges (min/max and abs-max placements) that the view draws. A
// vector object can show its values as vectors or as numbers; a numbers
// object (VGRID_NUMBERS) shows numbers only.
//
// Saved record (48 bytes, little-endian; settings blocks 8 and 0x10):
// 0 rasterSpacing, 8 rasterOrigin, 16 flags & ~0x8016, 20 placement,
// 24 percentLimit, 28 absoluteLimit, 32 numericScale, 36 textFactor,
// 40 formatWidth, 44 digits.
#pragma once

#include <cstdint>
#include <memory>

#include "kestravo/geometry/grids.h"
#include "kestravo/ui/props_base.h"

namespace geometry {
class GeoGroup;
}

namespace ui {

struct ViewSelectionList;

enum : int32_t {
  VGRID_RASTER_STALE = 0x02,   // the value raster must be rebuilt
  VGRID_GROUP_CHANGED = 0x04,  // meanElementSize must be recomputed
  VGRID_FIXED_RASTER = 0x08,   // spacing and origin as entered
  VGRID_RANGE_STALE = 0x10,    // the range must be recomputed
  VGRID_SHOW_NUMBERS = 0x20,   // a vector object shows numbers
  VGRID_NUMBERS = 0x80,        // numbers object
  VGRID_NUMERIC_SCALE = 0x100, // scale = numericScale ("autom." off)
  VGRID_EXACT_SCALE = 0x200,   // the automatic vector scale is not rounded
  VGRID_KIND_BITS = 0x5800,    // choose the named sets' key type; records of another kind are refused
  VGRID_PAIRS = 0x2000,        // values i and n/2 + i form a pair
  VGRID_UNSAVED_FLAGS = 0x8016,
};

// Where the values stand.
enum : int32_t {
  VGRID_AT_NODES = 0,
  VGRID_AT_RASTER_POINTS = 1,
  VGRID_MIN_MAX_RASTER = 2,
  VGRID_ABS_MAX_RASTER = 3,
};

// The value callbacks: the node of a member, the point of an element at a
// raster point, the values an element enters into a min/max raster.
using NodeValuesFn = geometry::Point* (*)(geometry::Geometric* member);
using GridValuesFn = toolkit::Thing* (*)(geometry::Geometric* element, const geometry::Vector2D* point, void* data);
using MinMaxValuesFn = geometry::BoxGrid2D::FillFunction;

// The fields, copied as they are by the object's copy operations (the
// raster is not copied).
struct VertexGridFields {
  static constexpr int32_t maxParts = 8;
  static constexpr int32_t formatSize = 32;

  char* name = nullptr;  // owned
  const char* partNames[maxParts] = {};
  const char* partUnits[maxParts] = {};
  struct Range {
    float min = 0, max = 0;
  } partRanges[maxParts];
  float partMaxAbs[maxParts] = {};
  float rasterSpacing[2] = {1, 1};
  float rasterOrigin[2] = {0, 0};
  float percentLimit = 0;   // "Grenzwert prozentual"
  float absoluteLimit = 0;  // "Grenzwert absolut"
  float partThresholds[maxParts] = {};
  float numericScale = 1.0f;  // the user's vector scale
  float displayFactor = 1.0f;
  float meanElementSize = 1.0f;  // square root of the mean area of the group's area elements
  geometry::GeoGroup* group = nullptr;  // not owned
  ViewSelectionList* list = nullptr;    // not owned
  const geometry::ComponentIdList* componentSet = nullptr;  // of the system group; not owned
  int32_t componentCode = -1;
  int32_t changeCount = 0;
  int32_t flags = 0;
  int32_t placement = VGRID_AT_NODES;
  uint32_t partCount = 0;
  uint32_t componentLines = 1;  // 1..8
  int32_t formatWidth = 7;
  int32_t digits = 1;  // "Anzahl Stellen"
  char format[formatSize] = "%.3G";
  NodeValuesFn nodeValues = nullptr;
  GridValuesFn gridValues = nullptr;
  MinMaxValuesFn minMaxValues = nullptr;
  int32_t userWords[2] = {0, 0};  // handed to the drawing with the callbacks
  float scale = 1.0f;             // model length per unit of value
  float vectorSizeFactor = 1.0f;
  float textFactor = 0.15f;  // text height as a share of the raster spacing
  float maxTextLength = 0;   // characters of the longest formatted extreme (numbers objects)
};

// Names, stamps and copies as NamedProps says; a copy or a new name makes
// the raster stale.
class VertexGridProps : public NamedProps<VertexGridProps, VertexGridFields> {
 public:
  static constexpr int32_t recordSize = 48;
  static constexpr uint32_t maxComponentLines = 8;

  // flags | VGRID_RASTER_STALE, the default callbacks; stamps.
  VertexGridProps(const char* name, int32_t flags, int32_t placement, uint32_t componentLines);
  VertexGridProps(const VertexGridProps& other);
  VertexGridProps& operator=(const VertexGridProps& other);

  // Null callbacks take the defaults; the raster becomes stale.
  void setValueCallbacks(NodeValuesFn node, GridValuesFn grid, MinMaxValuesFn minMax, int32_t word1, int32_t word2);

  // Bind, recompute range and scale, stamp, raster stale (another group
  // also renews the mean element size). A null argument is reported as a
  // null pointer ("VertexGridProps::update(...)", once for the pair) and
  // stored.
  void update(ViewSelectionList* list);
  void update(geometry::GeoGroup* group);
  void update(geometry::GeoGroup* group, ViewSelectionList* list);
  // flags |= force & 0x8016; bound to both: the range when stale, the
  // scale, stamp, raster stale.
  void refresh(uint32_t force);

  static constexpr int32_t settingsSize() { return recordSize; }
  bool storeSettings(uint8_t* record) const;
  // False for a null record or one of another kind (kind bits); otherwise
  // the values and the saved flags, and when bound range (when stale),
  // scale, stamp, raster stale. A record with a spacing, scale or text
  // factor that is not a finite number above 0, an origin that is not
  // finite, a limit that is not a finite number from 0, a placement outside
  // 0..4, a width outside 1..32, digits outside 0..9 or a flag the store
  // never writes is refused whole (false, nothing changed).
  [[nodiscard]] bool loadSettings(const uint8_t* record);
  void setName(const char* text);

  // scale / |displayFactor| (scale for a factor of 0).
  float vectorScale() const;
  // The value in the object's format, every character "-" when the status
  // is not ok; into buffer (64 bytes, as the window library writes) or a
  // rotating one of the window library.
  const char* formatValue(double value, char* buffer, int32_t status) const;
  // The text height on screen: textFactor x (meanElementSize at the nodes,
  // else the mean raster spacing).
  float screenTextHeight() const;
  // The value raster of the min/max placements, rebuilt when stale; null
  // for other placements.
  geometry::BoxGrid2D* valueRaster();

  void computeRange();
  void computeScale();

  // The sheet "Vektoreigenschaften" or "Zahleneigenschaften"; true after
  // OK, and after cancel the object as it was.
  bool editSheet();

  void markRasterStale() { flags |= VGRID_RASTER_STALE; }
  static int32_t changeSerial;

 private:
  void recompute(bool rangeToo);
  std::unique_ptr<geometry::BoxGrid2D> raster_;
};

// The hull of defaultMemberBox2D of every member of the group at any depth,
// widened on all sides by 1e-6 of its larger side; empty without members.
geometry::Box2D memberBox2D(geometry::GeoGroup* group);

}  // namespace ui
