/*
 * Keeps the limit lines' settings and derives from them what the drawing and the legend need.
 * computeRange collects the value ranges of the current component over the group; computeScale
 * then sets the largest value against the group's size, so the range must be current first. One
 * flags word holds both the saved user settings and the derived bits, which is why loading and
 * recomputing touch only their own bits. stamp records a change.
 */
#include "kestravo/ui/frame_props.h"

#include <algorithm>
#include <cmath>

#include "kestravo/feview/frame_beams.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/ui/curve_names.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/display_scale.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/selection_list.h"
#include "platform/numfmt/numfmt.h"

namespace ui {

int32_t FrameProps::changeSerial = 0;

FrameProps::FrameProps(const char* pname, int32_t pflags, uint32_t lines) : BoundProps(pname) {
  flags = pflags;
  componentLines = clampComponentLines(lines, maxComponentLines);
  stamp();
}

void FrameProps::setScaling(bool numbers, float percent, float absolute, uint32_t pdigits) {
  flags = numbers ? flags & ~FRAME_NO_NUMBERS : flags | FRAME_NO_NUMBERS;
  // A NaN fails this comparison too and leaves the limit as it was.
  if (percent >= 0) percentLimit = percent;
  if (absolute >= 0) absoluteLimit = absolute;
  if (pdigits != 0) digits = pdigits;
  stamp();
}

// ---- Saved record ---------------------------------------------------------------------

bool FrameProps::storeSettings(uint8_t* record) const {
  if (!record) return false;
  record::putFloat(record, 0, percentLimit);
  record::putFloat(record, 4, absoluteLimit);
  record::putInt32(record, 8, flags & FRAME_SAVED_FLAGS);
  record::putUInt32(record, 12, digits);
  record::putFloat(record, 16, numericFactor);
  record::putFloat(record, 20, sliderFactor);
  return true;
}

bool FrameProps::loadSettings(const uint8_t* record) {
  if (!record) return false;
  // The whole record or nothing: a value the store never writes refuses it.
  const float percent = record::getFloat(record, 0), absolute = record::getFloat(record, 4);
  const float numeric = record::getFloat(record, 16), slider = record::getFloat(record, 20);
  const int32_t storedFlags = record::getInt32(record, 8);
  const uint32_t storedDigits = record::getUInt32(record, 12);
  // Tested on local copies before the first assignment, so a refusal leaves the object untouched.
  // A record with flag 0x200 is refused because that bit is derived, not saved; 5 digits pass, 6
  // don't.
  if (!isNonNegative(percent) || !isNonNegative(absolute) || !isPositive(numeric) || !isPositive(slider) ||
      (storedFlags & ~FRAME_SAVED_FLAGS) != 0 || storedDigits > maxDigits)
    return false;
  percentLimit = percent;
  absoluteLimit = absolute;
  // Bits outside the saved set survive: flags 0x201 with stored 0x04 become 0x200 | 0x04 | 0x10 =
  // 0x214. The stale bit keeps the recomputation pending when the object isn't bound yet.
  flags = (flags & ~FRAME_SAVED_FLAGS) | storedFlags | FRAME_RANGE_STALE;
  digits = storedDigits;
  numericFactor = numeric;
  sliderFactor = slider;
  if (group && list) recompute(true);
  return true;
}

// ---- Range and scale ------------------------------------------------------------------

void FrameProps::computeRange() {
  // Everything derived is reset first. Without a group or a link record the object ends up with no
  // parts and an empty range, and still counts as up to date.
  partCount = 0;
  for (int32_t i = 0; i < maxParts; ++i) {
    partRanges[i] = {};
    partNames[i] = nullptr;
    partCodes[i] = -1;
  }
  faceCodes[0] = faceCodes[1] = -1;
  overallMin = overallMax = 0;
  unitText = nullptr;
  numberThreshold = 0;
  directionWord = 0;
  flags &= ~(FRAME_MARKED | FRAME_SEVERAL_PARTS);

  const ViewSelectionListRow* row = currentComponentRow(list);
  const LimitLineLink* link = linkRecord<LimitLineLink>(row);
  // The ranges over what the picture draws: a frame's rigid links are left
  // out of it (feview::leftOutOfGroup), so they are of its head too.
  if (group && link) {
    if (const CurveRecord* curve = link->curve) {
      int32_t status = 0;
      if (!(curve->flags & CURVE_HAS_PARTS)) {
        partCount = 1;
        partCodes[0] = curve->code;
        faceCodes[0] = curve->faceCodes[0];
        faceCodes[1] = curve->faceCodes[1];
        const geometry::Interval range = feview::shownValueRange(*group, &status, curve->code, 0);
        partRanges[0] = {range.min, range.max};
        // A single curve's range is taken as it is, so it need not contain 0.
        overallMin = range.min;
        overallMax = range.max;
      } else {
        // The catalogue's curves have at most two parts; the count cannot
        // reach past the parts the record holds.
        partCount = uint32_t(std::clamp<int64_t>(curve->partCount, 0, std::min<int64_t>(maxParts, curve->parts.size())));
        for (uint32_t i = 0; i < partCount; ++i) {
          const CurveRecord* part = curve->parts[i];
          // A null part still counts in partCount, with code -1 and the range 0 to 0.
          if (!part) continue;
          partCodes[i] = part->code;
          const geometry::Interval range = feview::shownValueRange(*group, &status, part->code, 0);
          partRanges[i] = {range.min, range.max};
          // The overall range starts at 0 and only grows: parts of 2..5 and 3..4 give 0..5.
          overallMin = std::min(overallMin, range.min);
          overallMax = std::max(overallMax, range.max);
        }
      }
      // With a range of -200..150 and limits of 90 percent and 0, m is 200 and the threshold about
      // 180. The floor of 1e-5 keeps it above 0, so zero values get no number. It is taken before
      // the curve's bounds widen the range, so they don't raise it.
      const float m = std::max(std::fabs(overallMin), std::fabs(overallMax));
      numberThreshold = std::max({std::fabs(percentLimit * 0.01f) * m, std::fabs(absoluteLimit), 1e-5f});
      if (curve->flags & LIMIT_WIDENS_RANGE) {
        overallMin = std::min(overallMin, curve->lowerBound);
        overallMax = std::max(overallMax, curve->upperBound);
      }
      // Marking takes precedence: a marked curve with two parts doesn't get FRAME_SEVERAL_PARTS.
      if (curve->flags & LIMIT_MARKS) flags |= FRAME_MARKED;
      else if (partCount > 1) flags |= FRAME_SEVERAL_PARTS;
    }
    // A row without texts of its own names the curve as its line graphics
    // do.
    const char* texts = row->followingTexts ? row->followingTexts : curveFollowingTexts(link->curve);
    // String 0 is the unit and the part names follow from 1, hence the offset in the loop.
    unitText = packedText(texts, 0);
    for (uint32_t i = 0; i < partCount; ++i) partNames[i] = packedText(texts, int32_t(i) + 1);
    directionWord = link->direction;
  }
  flags &= ~FRAME_RANGE_STALE;
}

// By default the largest value is drawn as 5 percent of the group's diagonal: with d = 20, m = 200
// and both factors 1, s is 0.05 * 20 / 200 = 0.005 before rounding. If the range is all zero, the
// previous scale stays.
void FrameProps::computeScale() {
  const float d = groupDiagonal(group);
  if (flags & FRAME_NUMERIC) {
    scale = numericFactor;
  } else if (double m = std::max(std::fabs(overallMin), std::fabs(overallMax)); m > 0) {
    // Keeps a range that is tiny against the group from producing an enormous scale.
    m = std::max(m, 1e-7 * d);
    double s = (flags & FRAME_ABSOLUTE_SIZE) && targetSize > 0 ? double(targetSize) * sizeFactor * sliderFactor
                                                                  : double(sliderFactor) * sizeFactor * 0.05 * d;
    s /= m;
    if (!(flags & FRAME_EXACT_SCALE)) s = calcNumberStep(0, s, 1);
    // Compared as float, since scale is stored as one; a comparison in double could report a
    // change on every call.
    if (float(s) != scale) {
      scale = float(s);
      stamp();
    }
  }
  // An empty bounding box makes d zero and with it possibly the scale.
  if (scale == 0) scale = 1.0f;
  if (!(flags & FRAME_FIXED_SPACING)) {
    // The spacing is 1.5 percent of the diagonal, 0.3 for d = 20.
    const float spacing = group ? 0.015f * d : 0.2f;
    if (spacing != crossLineSpacing) {
      crossLineSpacing = spacing;
      stamp();
    }
  }
}

}  // namespace ui
