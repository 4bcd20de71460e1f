/*
 * Holds the settings of a result table and derives the automatic part of them, the clip rectangle
 * and the grid spacing, from the members of the bound group. The updates set groups and component
 * list first and then call recompute, which passes the members through the optional filter and box
 * callbacks and leaves alone what the flags mark as fixed. storeSettings and loadSettings carry
 * the settings through a byte record whose offsets must agree in both; a load checks the whole
 * record before it assigns a field. Whoever changes groupChoice or a group pointer directly must
 * call markBound before recompute, because recompute reads boundGroup.
 */
#include "kestravo/ui/table_props.h"

#include <cmath>
#include <cstring>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/table_values.h"
#include "kestravo/ui/tree_views.h"
#include "platform/numfmt/numfmt.h"
#include "platform/window/message.h"

namespace ui {

namespace {

geometry::Box2D xyPart(const geometry::Box3D& b) {
  return b.empty ? geometry::Box2D{} : geometry::Box2D{b.x0, b.y0, b.x1, b.y1};
}

bool accepted(const TableProps& p, geometry::Geometric* member) {
  return !p.memberFilter || p.memberFilter(member, p.userData);
}

}  // namespace

TableProps::TableProps(const char* text, uint32_t kind, int32_t where, int32_t choice)
    : flags(kind),
      location(where >= 0 && where <= TABLE_PER_PARTS ? where : TABLE_AT_NODES),
      groupChoice(choice >= 0 && choice <= TABLE_SELECTED_PARTS ? choice : TABLE_WHOLE_SYSTEM),
      nodeValues(defaultNodeValues),
      gridValues(defaultGridValues),
      minMaxValues(defaultMinMaxValues),
      name_(text ? text : "") {
  // Line tables reuse grid fields: originY holds the deviation for optimisation in percent and
  // spacingY the absolute one, so 10 and 0 are tolerances here. The print selection becomes 0x107:
  // boundary, extreme and intermediate values with mode 1, optimised.
  if (kind & TABLE_LINE) {
    flags |= TABLE_FIXED_SPACING;
    spacingY = 0.0f;
    originY = 10.0f;
    printSelection = TABLE_PRINT_BOUNDARY | TABLE_PRINT_EXTREMES | TABLE_PRINT_INTERMEDIATE |
                     (1u << TABLE_PRINT_MODE_SHIFT);
  }
}

void TableProps::setName(const char* text) { name_ = text ? text : ""; }

geometry::Box3D TableProps::memberClipBox(geometry::Geometric* member) const {
  return memberBox ? memberBox(member, userData) : member->boundingBox();
}

bool TableProps::acceptMember(geometry::Geometric* member, void* data) {
  return accepted(*static_cast<const TableProps*>(data), member);
}

bool TableProps::addMemberBox(geometry::Geometric* member, void* data) {
  auto& walk = *static_cast<ClipHull*>(data);
  if (accepted(*walk.props, member)) walk.hull.hullWith(xyPart(walk.props->memberClipBox(member)));
  return true;
}

void TableProps::setValueCallbacks(TableNodeValues node, TableGridValues grid, TableMinMaxValues minMax,
                                   TableMemberFilter filter, TableMemberBox box, TableLineFilter line,
                                   intptr_t data) {
  // Nothing is recomputed here, so a new filter or box callback reaches the clip only with the
  // next recompute.
  nodeValues = node ? node : defaultNodeValues;
  gridValues = grid ? grid : defaultGridValues;
  minMaxValues = minMax ? minMax : defaultMinMaxValues;
  memberFilter = filter;
  memberBox = box;
  lineFilter = line;
  userData = data;
}

ViewTree* TableProps::componentSubList() { return tree_.of(componentList, 0x3000); }

void TableProps::markBound() {
  boundGroup = groupChoice == TABLE_SELECTED_PARTS && selectedGroup ? selectedGroup : systemGroup;
}

bool TableProps::recomputeIfBound() {
  if (!boundGroup || !componentList) return false;
  flags &= ~TABLE_STALE;
  recompute();
  return true;
}

void TableProps::update(ViewSelectionList* list) {
  if (!list) toolkit::raiseNullPointer("TableProps::update(...)");
  // Compared by address: the same list keeps its derived tree, while another one must not go on
  // with the tree of the old.
  if (list != componentList) tree_.drop();
  componentList = list;
  flags &= ~TABLE_STALE;
  recompute();
}

void TableProps::update(geometry::GeoGroup* system, geometry::GeoGroup* selected) {
  if (!system) toolkit::raiseNullPointer("TableProps::update(...)");
  systemGroup = system;
  // Without a selection both pointers are equal, which the area sheet reads as nothing to choose.
  selectedGroup = selected ? selected : system;
  markBound();
  flags &= ~TABLE_STALE;
  recompute();
}

void TableProps::update(geometry::GeoGroup* system, ViewSelectionList* list, geometry::GeoGroup* selected) {
  if (!system || !list) toolkit::raiseNullPointer("TableProps::update(...)");
  if (list != componentList) tree_.drop();
  componentList = list;
  systemGroup = system;
  selectedGroup = selected ? selected : system;
  markBound();
  flags &= ~TABLE_STALE;
  recompute();
}

void TableProps::recompute() {
  // With spacing and clip both given the members are not walked at all; only the zero checks at
  // the end still apply.
  const bool bothFixed = (flags & TABLE_FIXED_SPACING) && (flags & TABLE_FIXED_CLIP);
  geometry::GeoGroup* group = bothFixed ? nullptr : boundGroup;
  if (group) {
    geometry::Box2D hull;
    if (memberBox) {
      ClipHull walk{this, {}};
      group->visitMembers(addMemberBox, &walk, true, false);
      hull = walk.hull;
    } else {
      hull = xyPart(group->boxOfSelected(memberFilter ? acceptMember : nullptr, nullptr, this, true));
    }
    if (!(flags & TABLE_FIXED_SPACING)) {
      // The step aims at a twentieth of the hull's diagonal: 30 x 40 has the diagonal 50, so 2.5
      // goes into calcNumberStep. An empty hull puts in 0, and a result not above 0, NaN included,
      // becomes 1.
      const double w = hull.empty ? 0.0 : double(hull.x1) - hull.x0, h = hull.empty ? 0.0 : double(hull.y1) - hull.y0;
      double step = calcNumberStep(0, 0, 0.05 * std::sqrt(w * w + h * h), 1);
      if (!(step > 0)) step = 1;
      spacingX = spacingY = float(step);
    }
    if (!(flags & TABLE_FIXED_CLIP)) {
      if (hull.empty) {
        clip = geometry::Box2D{0, 0, 1, 1};
      } else {
        // The margin is a ten-thousandth of the longer side: a hull from 0,0 to 30,40 gives m =
        // 0.004 and a clip from -0.004,-0.004 to 30.004,40.004.
        const float m = 0.0001f * std::max(hull.x1 - hull.x0, hull.y1 - hull.y0);
        clip = geometry::Box2D{hull.x0 - m, hull.y0 - m, hull.x1 + m, hull.y1 + m};
        clip.normalize();
      }
    }
  }
  if (spacingX == 0) spacingX = 1.0f;
  // In a line table spacingY is the absolute deviation, where 0 is a valid value and has to stay.
  if (!(flags & TABLE_LINE) && spacingY == 0) spacingY = 1.0f;
}

bool TableProps::storeSettings(uint8_t* record) const {
  if (!record) return false;
  using namespace ui::record;
  // Clears bytes 17 to 19 too, which no put below reaches and which loadSettings requires to be 0.
  std::memset(record, 0, tableSettingsSize);
  putFloat(record, 0, clip.x0);
  putFloat(record, 4, clip.y0);
  putFloat(record, 8, clip.x1);
  putFloat(record, 12, clip.y1);
  record[16] = clip.empty ? 1 : 0;
  putFloat(record, 20, spacingX);
  putFloat(record, 24, spacingY);
  putFloat(record, 28, originX);
  putFloat(record, 32, originY);
  putUInt32(record, 36, flags & ~uint32_t(TABLE_UNSTORED_BITS));
  putInt32(record, 40, location);
  // The low four bits take the group choice, the rest the print selection: 0x107 with the selected
  // parts gives 0x1071.
  putUInt32(record, 44, (printSelection << 4) | uint32_t(groupChoice));
  putFloat(record, 48, limitPercent);
  putFloat(record, 52, limitAbsolute);
  return true;
}

bool TableProps::loadSettings(const uint8_t* record) {
  if (!record) return false;
  using namespace ui::record;
  float values[10];
  for (int i = 0; i < 4; ++i) values[i] = getFloat(record, 4 * i);
  for (int i = 0; i < 4; ++i) values[4 + i] = getFloat(record, 20 + 4 * i);
  values[8] = getFloat(record, 48);
  values[9] = getFloat(record, 52);
  // Places of the frame in metres, spacings and the limits of the print in
  // the results' units: what the sheet's fields show (99999.99 at most) is
  // what a table can have; a value beyond it is a damaged record.
  constexpr float valueMax = 1.0e5f;
  for (float v : values)
    if (!std::isfinite(v) || std::fabs(v) > valueMax) return false;
  const int32_t where = getInt32(record, 40);
  const uint32_t storedFlags = getUInt32(record, 36), selection = getUInt32(record, 44);
  const int32_t choice = int32_t(selection & 0xF);
  // What the store never writes: a clip mark other than 0 and 1 or bytes
  // after it, a flag it leaves out or above the 16 the flags use among
  // them, a print bit no sheet sets or a print mode beyond its three.
  constexpr uint32_t printBits = TABLE_PRINT_BOUNDARY | TABLE_PRINT_EXTREMES | TABLE_PRINT_INTERMEDIATE |
                                 TABLE_PRINT_MODE_MASK | TABLE_NO_RESULT_SET_NAME | TABLE_NO_OBJECT_NAME |
                                 TABLE_NO_LINE_HEADING;
  const uint32_t printed = selection >> 4;
  if (where < TABLE_AT_NODES || where > TABLE_PER_PARTS || choice > TABLE_SELECTED_PARTS || record[16] > 1 ||
      record[17] != 0 || record[18] != 0 || record[19] != 0 ||
      (storedFlags & (uint32_t(TABLE_UNSTORED_BITS) | ~0xFFFFu)) != 0 || (printed & ~printBits) != 0 ||
      ((printed & TABLE_PRINT_MODE_MASK) >> TABLE_PRINT_MODE_SHIFT) > 2)
    return false;

  clip = geometry::Box2D{values[0], values[1], values[2], values[3], record[16] != 0};
  spacingX = values[4];
  spacingY = values[5];
  originX = values[6];
  originY = values[7];
  // Flags 0x1001 with a stored 0xA become 0x100B: the kept bits come from the object, the others
  // from the record.
  flags = (storedFlags & ~uint32_t(TABLE_KEPT_ON_LOAD)) | (flags & TABLE_KEPT_ON_LOAD);
  location = where;
  printSelection = selection >> 4;
  groupChoice = choice;
  limitPercent = values[8];
  limitAbsolute = values[9];
  // The loaded group choice may bind another group; recompute then replaces an automatic clip or
  // spacing of the record, and fixed ones stay.
  markBound();
  recomputeIfBound();
  return true;
}

int32_t TableProps::archiveKeyType() const {
  // The first matching bit decides: kind 9 contains TABLE_LINE and gives 1003, kind 65 (0x41)
  // gives 1005.
  if (flags & TABLE_LINE) return TABLE_KEY_LINE;
  if (flags & TABLE_FURTHER_KIND) return TABLE_KEY_FURTHER;
  if (flags & TABLE_PER_PART) return TABLE_KEY_PER_PART;
  return TABLE_KEY_AREA;
}

bool TableProps::saveToArchive(int handle, int32_t keyType, const char* entryName) {
  uint8_t record[tableSettingsSize];
  storeSettings(record);
  if (!storeNamedSet(handle, keyType, entryName, record, tableSettingsSize)) {
    PrintMessage("Fehler\nbeim Schreiben\nder Tabelleneigenschaften\n");
    return false;
  }
  setName(entryName);
  return true;
}

}  // namespace ui
