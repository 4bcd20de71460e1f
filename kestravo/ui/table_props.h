// The display properties of result tables: which group is tabulated (the
// whole system or the selected parts), where the values are taken (at the
// nodes, at the points of a regular grid, as a min/max grid or per part),
// the clip rectangle and the grid, the values of line tables (boundary,
// extreme and intermediate values, optimisation tolerances, interpolation
// spacing), the print limits and the callbacks through which the table
// writers obtain values. Unlike the other display properties a TableProps
// keeps no change stamp: updates and loads do not count.
//
// The saved form is a 56-byte record (little-endian, written field by field
// with its three padding bytes zero, so equal settings give equal bytes);
// named sets of it live in the desktop archive under key types 1002 to 1005.
#pragma once

#include <cstdint>
#include <string>

#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/grids.h"
#include "kestravo/ui/tree_views.h"

namespace geometry {
class Geometric;
class GeoGroup;
}  // namespace geometry

namespace ui {

struct ViewSelectionList;

// Kind and option bits of TableProps::flags.
enum : uint32_t {
  TABLE_STALE = 0x1,           // set by the kinds in use, cleared by every update; not stored
  TABLE_FIXED_SPACING = 0x2,   // grid spacing given, not automatic
  TABLE_FIXED_CLIP = 0x4,      // clip given, not automatic
  TABLE_LINE = 0x8,            // line table (kind 9)
  TABLE_FURTHER_KIND = 0x10,   // a further kind (archive 1004)
  TABLE_PER_PART = 0x40,       // area table that also offers "der Bauteile" (kind 65)
  TABLE_UNSTORED_BITS = 0x1 | 0x20 | 0x80 | 0x1000,
  TABLE_KEPT_ON_LOAD = 0x10A1,  // bits a loaded record leaves as they are
};

// Where the values are taken.
enum : int32_t { TABLE_AT_NODES = 0, TABLE_AT_GRID = 1, TABLE_MINMAX_GRID = 2, TABLE_PER_PARTS = 3 };
// Which group is tabulated.
enum : int32_t { TABLE_WHOLE_SYSTEM = 0, TABLE_SELECTED_PARTS = 1 };

// Bits of TableProps::printSelection.
enum : uint32_t {
  TABLE_PRINT_BOUNDARY = 0x1,      // "Randwerte"
  TABLE_PRINT_EXTREMES = 0x2,      // "Extremalwerte"
  TABLE_PRINT_INTERMEDIATE = 0x4,  // "Zwischenwerte"
  TABLE_PRINT_MODE_SHIFT = 8,      // bits 8 to 11: 0 every point, 1 optimised, 2 interpolation grid
  TABLE_PRINT_MODE_MASK = 0xF00,
  TABLE_NO_RESULT_SET_NAME = 0x10000,
  TABLE_NO_OBJECT_NAME = 0x20000,
  TABLE_NO_LINE_HEADING = 0x40000,
};

// The node of a member (values are then taken at the node), or null.
using TableNodeValues = geometry::Point* (*)(geometry::Geometric* member);
// A new point of an element at a grid position, or null (the point grid's
// create function).
using TableGridValues = geometry::PointGrid2D::CreateFunction;
// Enters an element's values into the cells of a min/max grid.
using TableMinMaxValues = geometry::BoxGrid2D::FillFunction;
// Members considered for the clip, and their boxes, with the object's userData
// (a number or the address of the caller's record).
using TableMemberFilter = bool (*)(geometry::Geometric* member, intptr_t data);
using TableMemberBox = geometry::Box3D (*)(geometry::Geometric* member, intptr_t data);
// Asked for each line member by the line-table writer: traverse flags.
using TableLineFilter = int32_t (*)(geometry::Geometric* member, intptr_t data);

constexpr int32_t tableSettingsSize = 56;

// Archive key types of named sets.
enum : int32_t { TABLE_KEY_AREA = 1002, TABLE_KEY_LINE = 1003, TABLE_KEY_FURTHER = 1004, TABLE_KEY_PER_PART = 1005 };

class TableProps {
 public:
  // kind goes to the flags; a line table (0x8) also fixes its spacing and
  // starts with the line-table values. A location above 3 or a group
  // choice above 1 gives 0. The default value callbacks are set.
  TableProps(const char* name, uint32_t kind, int32_t location, int32_t groupChoice);
  // Copies own their name and, when the source has made one, their own
  // tree of the component list.
  TableProps(const TableProps&) = default;
  TableProps& operator=(const TableProps&) = default;

  // A null value callback takes the default one; the other four are kept
  // as given.
  void setValueCallbacks(TableNodeValues node, TableGridValues grid, TableMinMaxValues minMax,
                         TableMemberFilter filter, TableMemberBox box, TableLineFilter line, intptr_t data);

  // The three updates: a null argument is reported ("TableProps::update(...)")
  // and the update goes on. A new component list drops the tree of it; the
  // groups bind boundGroup by the group choice (the selected group defaults
  // to the system group). Each clears TABLE_STALE and recomputes.
  void update(ViewSelectionList* list);
  void update(geometry::GeoGroup* system, geometry::GeoGroup* selected);
  void update(geometry::GeoGroup* system, ViewSelectionList* list, geometry::GeoGroup* selected);
  // Table properties have nothing to redraw.
  void refresh() {}

  // The automatic clip and grid spacing from the bound group's members.
  void recompute();
  // boundGroup by the group choice: the selected group for choice 1 when
  // there is one, else the system group.
  void markBound();
  // With a group and a component list bound: clears TABLE_STALE and
  // recomputes (true); otherwise nothing (false).
  bool recomputeIfBound();

  // The box a member gives the clip: the memberBox callback's when one is
  // set, else the member's bounding box.
  geometry::Box3D memberClipBox(geometry::Geometric* member) const;
  // Member walks of the clip computation. acceptMember (data: the
  // TableProps) answers memberFilter, accepting every member without one;
  // addMemberBox (data: a ClipHull) adds the x/y part of an accepted
  // member's clip box to the hull. Both take every member of a walk.
  struct ClipHull {
    const TableProps* props;
    geometry::Box2D hull;
  };
  static bool acceptMember(geometry::Geometric* member, void* data);
  static bool addMemberBox(geometry::Geometric* member, void* data);

  static constexpr int32_t settingsSize() { return tableSettingsSize; }
  bool storeSettings(uint8_t* record) const;
  // Takes every field back (TABLE_KEPT_ON_LOAD bits stay) and rebinds the
  // group; with a group and a list bound it clears TABLE_STALE and recomputes.
  // A record with a number that is not finite, a location, group choice or
  // print mode outside their ranges, or a flag, print bit or byte the store
  // never writes is refused (false, nothing changed).
  [[nodiscard]] bool loadSettings(const uint8_t* record);

  // The line-table sheet (TABLE_LINE) or the area-table sheet; true when
  // it was closed with OK. Cancel restores the settings and the name of the
  // opening.
  bool showSheet();

  // The archive key type of this kind of table.
  int32_t archiveKeyType() const;
  // Writes the record as the named entry of the key file (storeNamedSet:
  // an entry of that name is kept until the new one is written); on success
  // the name becomes the object's, on failure the message "Fehler\nbeim
  // Schreiben\nder Tabelleneigenschaften\n" is shown.
  [[nodiscard]] bool saveToArchive(int handle, int32_t keyType, const char* entryName);

  // The tree derived from the component list (selection flags 0x3000),
  // made on first request and dropped when another list is bound; null
  // without list.
  ViewTree* componentSubList();

  // A null text gives the empty name.
  void setName(const char* text);
  const char* name() const { return name_.c_str(); }

  // Fields (see the record for the stored ones).
  geometry::Box2D clip{0, 0, 1, 1};
  float spacingX = 1.0f;
  float spacingY = 1.0f;
  float originX = 0.0f;
  float originY = 0.0f;
  uint32_t flags = 0;
  int32_t location = TABLE_AT_NODES;
  int32_t groupChoice = TABLE_WHOLE_SYSTEM;
  uint32_t printSelection = 0;
  float limitPercent = 0.0f;
  float limitAbsolute = 0.0f;
  geometry::GeoGroup* boundGroup = nullptr;
  geometry::GeoGroup* systemGroup = nullptr;
  geometry::GeoGroup* selectedGroup = nullptr;
  ViewSelectionList* componentList = nullptr;
  TableNodeValues nodeValues = nullptr;
  TableGridValues gridValues = nullptr;
  TableMinMaxValues minMaxValues = nullptr;
  TableMemberFilter memberFilter = nullptr;
  TableMemberBox memberBox = nullptr;
  TableLineFilter lineFilter = nullptr;
  intptr_t userData = 0;

 private:
  std::string name_;
  ListTree tree_;
};

}  // namespace ui
