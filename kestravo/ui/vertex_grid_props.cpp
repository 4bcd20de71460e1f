/*
 * Derives what is needed to draw a group's result values as arrows or numbers: part ranges, limit
 * values, vector scale, raster spacing, number format and mean element size. Binding a group or
 * list runs computeRange and then computeScale, after which the object is stamped. Bits in flags
 * carry pending work from one call to the next, and the value raster is built later, when
 * valueRaster is asked for it. Settings travel as a fixed binary record that is checked completely
 * before a field changes.
 */
#include "kestravo/ui/vertex_grid_props.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kestravo/feview/world.h"
#include "kestravo/geometry/area.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/display_scale.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/table_values.h"
#include "platform/numfmt/numfmt.h"
#include "platform/window/events.h"

namespace ui {

int32_t VertexGridProps::changeSerial = 0;

namespace {
constexpr const char* updateText = "VertexGridProps::update(...)";
// Records may carry placement 4, one above the last named placement, so this bound is not
// VGRID_ABS_MAX_RASTER.
constexpr int32_t lastPlacement = 4;
}  // namespace

VertexGridProps::VertexGridProps(const char* pname, int32_t pflags, int32_t pplacement, uint32_t lines)
    : NamedProps(pname) {
  flags = pflags | VGRID_RASTER_STALE;
  placement = pplacement;
  componentLines = clampComponentLines(lines, maxComponentLines);
  setValueCallbacks(nullptr, nullptr, nullptr, 0, 0);
  stamp();
}

// The copy shares the borrowed group and list pointers but starts with an empty raster_; without
// the stale bit valueRaster would return null.
VertexGridProps::VertexGridProps(const VertexGridProps& other) : NamedProps(other) { markRasterStale(); }

VertexGridProps& VertexGridProps::operator=(const VertexGridProps& other) {
  NamedProps::operator=(other);
  raster_.reset();
  markRasterStale();
  return *this;
}

void VertexGridProps::setValueCallbacks(NodeValuesFn node, GridValuesFn grid, MinMaxValuesFn minMax, int32_t word1,
                                        int32_t word2) {
  nodeValues = node ? node : defaultNodeValues;
  gridValues = grid ? grid : defaultGridValues;
  minMaxValues = minMax ? minMax : defaultMinMaxValues;
  userWords[0] = word1;
  userWords[1] = word2;
  markRasterStale();
}

// ---- Binding --------------------------------------------------------------------------

void VertexGridProps::recompute(bool rangeToo) {
  // The range goes first because computeScale reads partCount, partRanges, partMaxAbs and
  // displayFactor.
  if (rangeToo) computeRange();
  computeScale();
  stamp();
  markRasterStale();
}

void VertexGridProps::update(ViewSelectionList* plist) {
  if (!plist) toolkit::raiseNullPointer(updateText);
  list = plist;
  recompute(true);
}

void VertexGridProps::update(geometry::GeoGroup* pgroup) {
  if (!pgroup) toolkit::raiseNullPointer(updateText);
  // Compared before group is overwritten. The bit stays set until computeScale runs with a group
  // bound.
  if (pgroup != group) flags |= VGRID_GROUP_CHANGED;
  group = pgroup;
  recompute(true);
}

void VertexGridProps::update(geometry::GeoGroup* pgroup, ViewSelectionList* plist) {
  if (!pgroup || !plist) toolkit::raiseNullPointer(updateText);
  if (pgroup != group) flags |= VGRID_GROUP_CHANGED;
  group = pgroup;
  list = plist;
  recompute(true);
}

void VertexGridProps::refresh(uint32_t force) {
  // The requested bits are kept even when the object is not bound, so the work stays pending.
  flags |= int32_t(force) & VGRID_UNSAVED_FLAGS;
  if (!group || !list) return;
  recompute((flags & VGRID_RANGE_STALE) != 0);
}

void VertexGridProps::setName(const char* text) {
  NamedProps::setName(text);
  markRasterStale();
}

// ---- Saved record ---------------------------------------------------------------------

bool VertexGridProps::storeSettings(uint8_t* record) const {
  if (!record) return false;
  record::putFloat(record, 0, rasterSpacing[0]);
  record::putFloat(record, 4, rasterSpacing[1]);
  record::putFloat(record, 8, rasterOrigin[0]);
  record::putFloat(record, 12, rasterOrigin[1]);
  record::putInt32(record, 16, flags & ~VGRID_UNSAVED_FLAGS);
  record::putInt32(record, 20, placement);
  record::putFloat(record, 24, percentLimit);
  record::putFloat(record, 28, absoluteLimit);
  record::putFloat(record, 32, numericScale);
  record::putFloat(record, 36, textFactor);
  record::putInt32(record, 40, formatWidth);
  record::putInt32(record, 44, digits);
  return true;
}

bool VertexGridProps::loadSettings(const uint8_t* record) {
  if (!record) return false;
  const int32_t stored = record::getInt32(record, 16);
  // The kind must match bit for bit: stored 0x0800 against own 0x1000 leaves 0x1800 after the XOR,
  // and the record is refused.
  if ((stored ^ flags) & VGRID_KIND_BITS) return false;
  // The whole record or nothing: a value the store never writes (a flag it
  // leaves out or above the 16 the flags use among them) refuses it.
  float spacing[2], origin[2];
  for (int k = 0; k < 2; ++k) {
    spacing[k] = record::getFloat(record, 4 * k);
    origin[k] = record::getFloat(record, 8 + 4 * k);
    if (!isPositive(spacing[k]) || !std::isfinite(origin[k])) return false;
  }
  const int32_t storedPlacement = record::getInt32(record, 20);
  const float percent = record::getFloat(record, 24), absolute = record::getFloat(record, 28);
  const float numeric = record::getFloat(record, 32), text = record::getFloat(record, 36);
  const int32_t width = record::getInt32(record, 40), storedDigits = record::getInt32(record, 44);
  if ((stored & (VGRID_UNSAVED_FLAGS | ~0xFFFF)) != 0 || storedPlacement < VGRID_AT_NODES ||
      storedPlacement > lastPlacement || !isNonNegative(percent) || !isNonNegative(absolute) ||
      !isPositive(numeric) || !isPositive(text) || width < 1 || width > formatSize || storedDigits < 0 ||
      storedDigits > 9)
    return false;
  std::copy(spacing, spacing + 2, rasterSpacing);
  std::copy(origin, origin + 2, rasterOrigin);
  // The object's own pending bits survive the load, so an outstanding range or element size is
  // still recomputed.
  flags = stored | (flags & VGRID_UNSAVED_FLAGS);
  placement = storedPlacement;
  percentLimit = percent;
  absoluteLimit = absolute;
  numericScale = numeric;
  textFactor = text;
  formatWidth = width;
  digits = storedDigits;
  if (group && list) recompute((flags & VGRID_RANGE_STALE) != 0);
  return true;
}

// ---- Values ---------------------------------------------------------------------------

float VertexGridProps::vectorScale() const { return displayFactor != 0 ? scale / std::fabs(displayFactor) : scale; }

const char* VertexGridProps::formatValue(double value, char* buffer, int32_t status) const {
  // The text lies in writable memory, the caller's buffer or the library's, so the const can be
  // cast away to overwrite it. Its length is kept: "12.5" becomes "----".
  const char* text = formatNumberFormat(format, value, buffer);
  if (text && geometry::combineGeoStatus(status) != geometry::geoOk)
    for (char* c = const_cast<char*>(text); *c; ++c) *c = '-';
  return text;
}

float VertexGridProps::screenTextHeight() const {
  // Spacings of 2 and 4 with a textFactor of 0.15 give 3 * 0.15 = 0.45.
  return textFactor * (placement == VGRID_AT_NODES ? meanElementSize : (rasterSpacing[0] + rasterSpacing[1]) / 2);
}

namespace {

bool widenByMember(geometry::Geometric* member, void* data) {
  static_cast<geometry::Box2D*>(data)->hullWith(defaultMemberBox2D(member));
  return true;
}

// Gathers the AreaSection members for the mean element size; members of other kinds add neither to
// the count nor to the sum.
struct AreaSum {
  int32_t count = 0;
  double sum = 0;
};

bool addArea(geometry::Geometric* member, void* data) {
  if (member->isKindOf(geometry::AreaSection::desc)) {
    auto* sums = static_cast<AreaSum*>(data);
    ++sums->count;
    sums->sum += static_cast<geometry::AreaSection*>(member)->area();
  }
  return true;
}

bool visitRasterMember(geometry::Geometric* member, void* data) {
  static_cast<geometry::BoxGrid2D*>(data)->visitMember(member);
  if (IsBusyFct) IsBusyFct();
  return true;
}

float boxDiagonal(const geometry::Box2D& box) {
  return box.empty ? 0.0f : geometry::Vector2D(box.x1 - box.x0, box.y1 - box.y0).length();
}

}  // namespace

geometry::Box2D memberBox2D(geometry::GeoGroup* group) {
  geometry::Box2D box;
  if (!group) return box;
  group->visitMembers(widenByMember, &box, true, false);
  if (!box.empty) {
    // A box of 10 by 4 grows by 0.00001 on each side; a single point has sides of 0 and stays a
    // point.
    const float grow = 1e-6f * std::max(box.x1 - box.x0, box.y1 - box.y0);
    box = geometry::Box2D(box.x0 - grow, box.y0 - grow, box.x1 + grow, box.y1 + grow);
  }
  return box;
}

geometry::BoxGrid2D* VertexGridProps::valueRaster() {
  if (!(flags & VGRID_RASTER_STALE)) return raster_.get();
  raster_.reset();
  if ((placement == VGRID_MIN_MAX_RASTER || placement == VGRID_ABS_MAX_RASTER) && group && componentSet &&
      minMaxValues) {
    raster_ = std::make_unique<geometry::BoxGrid2D>();
    raster_->setup(memberBox2D(group), geometry::Vector2D(rasterOrigin[0], rasterOrigin[1]),
                   geometry::Vector2D(rasterSpacing[0], rasterSpacing[1]), componentSet, minMaxValues, nullptr,
                   defaultMemberBox2D);
    group->visitMembers(visitRasterMember, raster_.get(), true, false);
  }
  // Cleared even when nothing was built, so a null result is returned directly until the raster is
  // marked stale again.
  flags &= ~VGRID_RASTER_STALE;
  return raster_.get();
}

// ---- Range and scale ------------------------------------------------------------------

void VertexGridProps::computeRange() {
  // Old results are wiped first, so a missing group, link or component set leaves no parts instead
  // of those of the previous component.
  for (int32_t i = 0; i < maxParts; ++i) {
    partNames[i] = partUnits[i] = nullptr;
    partRanges[i] = {};
    partMaxAbs[i] = partThresholds[i] = 0;
  }
  partCount = 0;
  componentSet = nullptr;
  componentCode = -1;
  flags &= ~VGRID_PAIRS;

  const ViewSelectionListRow* row = currentComponentRow(list);
  const NumbersLink* link = linkRecord<NumbersLink>(row);
  const geometry::Geometric* system = kestravo::viewerState().systemWorld;
  if (group && link) {
    flags |= int32_t(link->flags);
    // A link scale of 0 leaves the previous displayFactor in force.
    if (link->scale != 0) displayFactor = link->scale;
    componentCode = link->code;
    componentSet = system ? system->componentList(uint32_t(componentCode)) : nullptr;
  }
  if (componentSet) {
    // The part arrays hold 8 entries: a set of 11 codes is cut to 8, a negative count becomes 0.
    partCount = uint32_t(std::clamp(componentSet->count, 0, maxParts));
    for (uint32_t i = 0; i < partCount; ++i) {
      // The texts following the row alternate name and unit, so part 2 takes texts 4 and 5.
      partNames[i] = row->followingText(int32_t(2 * i));
      partUnits[i] = row->followingText(int32_t(2 * i + 1));
      int32_t status = 0;
      const geometry::Interval range = group->valueRange(&status, componentSet->codes[i], 0);
      partRanges[i] = {range.min, range.max};
      partMaxAbs[i] = std::max(std::fabs(range.min), std::fabs(range.max));
    }
    const uint32_t h = partCount / 2;
    if ((flags & VGRID_PAIRS) && h > 0)
      for (uint32_t i = 0; i < h; ++i) {
        // The first half supplies the minimum, the second half the maximum. With 4 parts, 0 pairs
        // with 2 and 1 with 3; if part 0 has minimum -5 and part 2 maximum 8, both get -5 to 8.
        // With an odd count the last part keeps its own range.
        const Range pair{partRanges[i].min, partRanges[h + i].max};
        partRanges[i] = partRanges[h + i] = pair;
        partMaxAbs[i] = partMaxAbs[h + i] = std::max(partMaxAbs[i], partMaxAbs[h + i]);
      }
  }
  flags &= ~VGRID_RANGE_STALE;
}

void VertexGridProps::computeScale() {
  const float oldSpacing[2] = {rasterSpacing[0], rasterSpacing[1]};
  const float oldOrigin[2] = {rasterOrigin[0], rasterOrigin[1]};
  const geometry::Box2D box = memberBox2D(group);
  const double diagonal = boxDiagonal(box);

  // The vector scale: the largest value drawn as 7 % of the group's size.
  if (flags & VGRID_NUMERIC_SCALE) {
    scale = numericScale;
  } else {
    double m = 0;
    for (uint32_t i = 0; i < partCount; ++i) m = std::max(m, double(partMaxAbs[i]));
    double v = 1;
    if (m > 0) {
      const double factor = std::fabs(displayFactor);
      // Tiny values would blow up the scale, so m has a floor that limits v to 700000 * factor *
      // vectorSizeFactor before rounding.
      if (factor != 0 && factor * m < 1e-7 * diagonal) m = 1e-7 * diagonal / factor;
      // A diagonal of 100 and a largest value of 50 give 0.07 * 100 / 50 = 0.14 for a size factor
      // of 1.
      v = 0.07 * vectorSizeFactor * diagonal / m;
      if (!(flags & VGRID_EXACT_SCALE)) v = calcNumberStep(0, v, 1);
    }
    // Compared as float because scale is one; the double 0.14 differs from its float form and
    // would count as a change on every call.
    if (float(v) != scale) {
      stamp();
      markRasterStale();
    }
    scale = float(v);
  }
  if (scale == 0) scale = 1.0f;

  // The raster.
  if (!(flags & VGRID_FIXED_RASTER) && group) {
    // For a diagonal of 100, s is 5. Arrows use 0.35 * 5 = 1.75 around the middle of the box;
    // numbers objects start from the origin 0, 0, with 1.3 * 5 = 6.5 under flag 0x4000 and a
    // rounded step otherwise.
    double s = 0.05 * diagonal;
    if (!(flags & VGRID_NUMBERS)) {
      s = (flags & VGRID_SHOW_NUMBERS) ? calcNumberStep(0, s, 1) : 0.35 * s;
      rasterOrigin[0] = box.empty ? 0.0f : (box.x0 + box.x1) / 2;
      rasterOrigin[1] = box.empty ? 0.0f : (box.y0 + box.y1) / 2;
    } else {
      s = (flags & 0x4000) ? 1.3 * s : calcNumberStep(0, s, 1);
      rasterOrigin[0] = rasterOrigin[1] = 0;
    }
    if (s < 0) s = 1;
    rasterSpacing[0] = rasterSpacing[1] = float(s);
  }
  // A group without extent can yield spacing 0; this also covers a fixed raster.
  for (float& spacing : rasterSpacing)
    if (spacing == 0) spacing = 1;

  // The number format and the limit values.
  if (partCount == 0) {
    std::strcpy(format, "%.3G");
  } else {
    float lo = partRanges[0].min, hi = partRanges[0].max;
    for (uint32_t i = 1; i < partCount; ++i) {
      lo = std::min(lo, partRanges[i].min);
      hi = std::max(hi, partRanges[i].max);
    }
    if (!(flags & VGRID_NUMBERS)) {
      numberFormat(lo, hi, 0x152, formatWidth, digits, digits, format);
    } else {
      // The format is found in two passes. A first one with widened extremes and spare width shows
      // how long lo and hi become without leading blanks, at least 3 characters; the second is
      // fitted to that length.
      numberFormat(1.1 * lo, 1.1 * hi, 2, digits + 5, digits, digits, format);
      size_t longest = 3;
      for (float extreme : {lo, hi}) {
        char text[64];
        const char* shown = formatNumberFormat(format, extreme, text);
        longest = std::max(longest, std::strlen(shown + std::strspn(shown, " ")));
      }
      maxTextLength = float(longest);
      numberFormat(lo, hi, 2, int(longest), digits, digits, format);
    }
    // The larger of the two limits applies to all parts: extremes -200 and 150 with 5 percent give
    // 10, and an absolute limit of 12 raises that to 12.
    const float t = std::max(std::max(std::fabs(lo), std::fabs(hi)) * percentLimit * 0.01f, absoluteLimit);
    for (uint32_t i = 0; i < partCount; ++i) partThresholds[i] = t;
  }

  // The mean element size, once per group.
  if ((flags & VGRID_GROUP_CHANGED) && group) {
    AreaSum sums;
    group->visitMembers(addArea, &sums, true, false);
    // Areas of 3 and 5 average 4, which gives a size of 2. A group without area falls back to 1.
    meanElementSize = sums.count > 0 && sums.sum > 0 ? float(std::sqrt(sums.sum / sums.count)) : 1.0f;
    flags &= ~VGRID_GROUP_CHANGED;
  }

  // Compared with the values on entry, so a recalculation that leaves spacing and origin alone
  // does not by itself force a raster rebuild.
  if (oldSpacing[0] != rasterSpacing[0] || oldSpacing[1] != rasterSpacing[1] || oldOrigin[0] != rasterOrigin[0] ||
      oldOrigin[1] != rasterOrigin[1])
    markRasterStale();
}

}  // namespace ui
