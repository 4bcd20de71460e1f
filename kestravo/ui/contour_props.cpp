/*
 * Turns a scalar component's values over a group into contour band limits and hands them to the
 * window library. Binding and refreshing both go through recompute: computeRange reads the
 * extremes and a 50-bin distribution, computeLevels derives the limits and number format from
 * them, and a new stamp marks the change. The flags decide whether limits are automatic, laid
 * around the reference value or entered by hand. applyPalette only reads the result, so the levels
 * must be computed before it.
 */
#include "kestravo/ui/contour_props.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/core/strings.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/selection_list.h"
#include "platform/window/draw.h"
#include "platform/numfmt/numfmt.h"

namespace ui {

int32_t ContourProps::changeSerial = 0;

namespace {
constexpr const char* updateText = "ContourProps::update(...)";
constexpr int32_t lastBin = ContourProps::distributionBins - 1;
}  // namespace

ContourProps::ContourProps(const char* pname, const PaletteProps* ppalette, int32_t mode, int32_t pflags,
                           int32_t width)
    : name(kestravo::copyString(pname)),
      palette(ppalette),
      contourMode(mode),
      flags(pflags | CONTOUR_FILL_LEVELS),
      formatWidth(width) {
  if (!ppalette) toolkit::raiseNullPointer("ContourProps::ContourProps(...)");
  limitCount = countLimits();
  stamp();
}

ContourProps::ContourProps(const PaletteProps* ppalette)
    : ContourProps("", ppalette, 0, CONTOUR_RANGE_STALE | CONTOUR_CUT_PEAKS, 7) {}

// name is still null here, so copyFields can overwrite it without a free; the assignment operator
// has to free the old string first.
ContourProps::ContourProps(const ContourProps& other) {
  copyFields(other);
  stamp();
}

ContourProps& ContourProps::operator=(const ContourProps& other) {
  if (this != &other) {
    kestravo::freeCopiedString(name);
    copyFields(other);
  }
  stamp();
  return *this;
}

ContourProps::~ContourProps() { kestravo::freeCopiedString(name); }

// Copies the name string but shares palette, group, list and unit text by pointer. changeCount is
// left alone because the callers stamp. A new field must be added here, or copies and the sheet's
// cancel lose it.
void ContourProps::copyFields(const ContourProps& o) {
  name = kestravo::copyString(o.name);
  unitText = o.unitText;
  palette = o.palette;
  minValue = o.minValue;
  maxValue = o.maxValue;
  trimLow = o.trimLow;
  trimHigh = o.trimHigh;
  measure = o.measure;
  mean = o.mean;
  referenceValue = o.referenceValue;
  firstLimit = o.firstLimit;
  step = o.step;
  std::copy(o.limits, o.limits + maxLimits, limits);
  limitCount = o.limitCount;
  contourMode = o.contourMode;
  flags = o.flags;
  referenceAlign = o.referenceAlign;
  formatWidth = o.formatWidth;
  formatDigits = o.formatDigits;
  std::memcpy(format, o.format, sizeof format);
  group = o.group;
  list = o.list;
}

void ContourProps::stamp() { changeCount = ++changeSerial; }

uint32_t ContourProps::countLimits() const {
  if (!palette || palette->colourCount < 1) return (flags & CONTOUR_COUNT_PLUS_ONE) ? 1 : 0;
  // Six colours with shading 1 give 2 x 5 = 10 limits, or 11 with the extra one; seven colours
  // with shading 3 give 24, cut to 20.
  const int32_t bands = (palette->shading + 1) * (palette->colourCount - 1) + ((flags & CONTOUR_COUNT_PLUS_ONE) ? 1 : 0);
  return uint32_t(std::clamp(bands, 0, maxLimits));
}

// ---- Binding --------------------------------------------------------------------------

void ContourProps::recompute(bool rangeToo) {
  if (rangeToo) computeRange();
  computeLevels();
  stamp();
}

void ContourProps::update(ViewSelectionList* plist) {
  if (!plist) toolkit::raiseNullPointer(updateText);
  list = plist;
  recompute(true);
}

void ContourProps::update(geometry::GeoGroup* pgroup) {
  if (!pgroup) toolkit::raiseNullPointer(updateText);
  group = pgroup;
  recompute(true);
}

void ContourProps::update(geometry::GeoGroup* pgroup, ViewSelectionList* plist) {
  if (!pgroup || !plist) toolkit::raiseNullPointer(updateText);
  group = pgroup;
  list = plist;
  recompute(true);
}

void ContourProps::refresh(uint32_t force) {
  if (!group || !list) return;
  recompute(((force | uint32_t(flags)) & CONTOUR_RANGE_STALE) != 0);
}

void ContourProps::setName(const char* text) {
  kestravo::freeCopiedString(name);
  name = kestravo::copyString(text);
  stamp();
}

// ---- Saved record ---------------------------------------------------------------------

bool ContourProps::storeSettings(uint8_t* record) const {
  if (!record) return false;
  record::putFloat(record, 0, referenceValue);
  record::putFloat(record, 4, step);
  // All 20 entries are written, even those past limitCount, so the offsets behind them (8 + 4 x 20
  // = 88) do not depend on the palette.
  for (int32_t i = 0; i < maxLimits; ++i) record::putFloat(record, 8 + 4 * i, limits[i]);
  record::putInt32(record, 88, flags & CONTOUR_SAVED_FLAGS);
  record::putInt32(record, 92, referenceAlign);
  return true;
}

bool ContourProps::loadSettings(const uint8_t* record) {
  if (!record) return false;
  // The whole record or nothing: a value the store never writes refuses it.
  float values[2 + maxLimits];
  for (int32_t i = 0; i < 2 + maxLimits; ++i) values[i] = record::getFloat(record, 4 * i);
  for (const float v : values)
    if (!std::isfinite(v)) return false;
  const int32_t storedFlags = record::getInt32(record, 88), align = record::getInt32(record, 92);
  if (!(values[1] > 0) || (storedFlags & ~CONTOUR_SAVED_FLAGS) != 0 || align < CONTOUR_ALIGN_LOW ||
      align > CONTOUR_ALIGN_HIGH)
    return false;
  referenceValue = values[0];
  step = values[1];
  std::copy(values + 2, values + 2 + maxLimits, limits);
  // The stale bit lies outside the saved mask, so it stays this object's own and decides below
  // whether the range is read again.
  flags = (flags & ~CONTOUR_SAVED_FLAGS) | storedFlags | CONTOUR_FILL_LEVELS;
  referenceAlign = align;
  // The count is not in the record but follows from this object's palette, so one record can yield
  // different numbers of limits.
  limitCount = countLimits();
  if (group && list) recompute((flags & CONTOUR_RANGE_STALE) != 0);
  return true;
}

// ---- Range and limits -------------------------------------------------------------------

void ContourProps::computeRange() {
  // Cleared first, so that without a component row no numbers of the previous component remain.
  // That early return also skips clearing CONTOUR_RANGE_STALE, so a pending recomputation stays
  // pending.
  minValue = maxValue = trimLow = trimHigh = measure = mean = 0;
  unitText = nullptr;
  const ViewSelectionListRow* row = currentComponentRow(list);
  if (!row) return;
  unitText = row->followingText(0);
  if (group) {
    int32_t status = 0;
    const geometry::Interval range = group->valueRange(&status, row->code, 0);
    minValue = trimLow = range.min;
    maxValue = trimHigh = range.max;

    // The peaks: the share p of the measure at either end is left out of
    // the trimmed range, found on 50 bins of the distribution.
    const long double share = limitCount > 0 ? 0.25L / limitCount : 0.05L;
    float bins[distributionBins];
    const geometry::IntegralResult sums =
        group->valueDistribution(row->code, 0, minValue, maxValue, bins, distributionBins);
    measure = sums.measure;
    mean = sums.measure > 0 ? float((long double)sums.integral / sums.measure) : 0.0f;
    // The starting values make a search that never reaches the share fail the test low < high
    // below, which leaves the trimmed range equal to the full one.
    int32_t low = lastBin;
    long double sum = 0;
    for (int32_t k = 0; k <= lastBin; ++k) {
      sum += bins[k];
      if (sum >= share) {
        low = k;
        break;
      }
    }
    int32_t high = -1;
    sum = 0;
    for (int32_t k = lastBin; k >= 1; --k) {
      sum += bins[k];
      if (sum >= share) {
        high = k;
        break;
      }
    }
    if (high >= 0 && low < high) {
      const long double lo = minValue, hi = maxValue;
      // Bin 0 maps to minValue and bin 49 to maxValue, linearly between. For a range of 0 to 98
      // with low 5 and high 44, the trimmed ends are 10 and 88.
      trimLow = float((hi * low + lo * (lastBin - low)) / lastBin);
      trimHigh = float((hi * high + lo * (lastBin - high)) / lastBin);
    }
  }
  flags &= ~CONTOUR_RANGE_STALE;
}

namespace {

// How far the reference value lies above the first of n limits.
long double alignOffset(int32_t align, uint32_t n, long double step) {
  // The signed cast keeps n = 0 from wrapping. Five limits 10 apart span 40, so the offset is 0,
  // 20 or 40 by alignment.
  const long double span = (long double)(int64_t(n) - 1) * step;
  return align == CONTOUR_ALIGN_MIDDLE ? span / 2 : align == CONTOUR_ALIGN_HIGH ? span : 0;
}

}  // namespace

void ContourProps::computeLevels() {
  const uint32_t n = std::min<uint32_t>(limitCount, maxLimits);
  if (flags & CONTOUR_EXPLICIT) {
    std::sort(limits, limits + n);
  } else {
    long double first = firstLimit, st = step;
    if (flags & CONTOUR_BY_REFERENCE) {
      // Reference 100, step 10 and five limits aligned to the middle give 100 - 20 = 80, hence
      // limits 80 to 120.
      first = (long double)referenceValue - alignOffset(referenceAlign, n, st);
    } else if (std::fabs(minValue) >= 1e-6f || std::fabs(maxValue) >= 1e-6f) {
      const bool cut = flags & CONTOUR_CUT_PEAKS;
      const long double lo = cut ? trimLow : minValue, hi = cut ? trimHigh : maxValue;
      if (n >= 2) {
        // Each limit sits in the middle of one of n equal parts: 0 to 100 with five limits gives
        // 10, 30, 50, 70, 90.
        st = (hi - lo) / n;
        first = lo + st / 2;
      } else {
        st = 0;
        first = lo;
      }
      if ((flags & CONTOUR_ROUND) && st > 0) {
        // A round step, and the limits centred on the middle of the range
        // on a multiple of it.
        first = lo;
        st = calcNumberStep(double(lo), double(lo + n * st), int(n) - 1);
        if (st > 0) {
          first = st * std::trunc(lo / st);
          // d is the way from first to the centred start, rounded to whole steps. For 10 to 90,
          // four limits and a step of 20, first is 0 and d is (100 - 60) / 2 = 20, one step, so
          // the limits are 20, 40, 60, 80.
          long double d = ((lo + hi) - (long double)(n - 1) * st) / 2 - first;
          d += d < 0 ? -st / 2 : st / 2;
          first += st * std::trunc(d / st);
        }
      }
      // Written back so that a switch to CONTOUR_BY_REFERENCE starts from the limits just
      // computed.
      referenceValue = float(first + alignOffset(referenceAlign, n, st));
    } else {
      // A component without spread: limits around zero, one apart.
      st = 1;
      first = -((long double)n - 1) / 2;
      referenceValue = float(first);
    }
    firstLimit = float(first);
    step = float(st);
    if ((flags & CONTOUR_FILL_LEVELS) && n > 0)
      for (uint32_t i = 0; i < n; ++i) limits[i] = float(first + (long double)i * st);
  }
  // Limits set by reference or by hand can lie outside the value range, so the format is chosen
  // for both together.
  const double lo = n > 0 ? std::min(limits[0], minValue) : minValue;
  const double hi = n > 0 ? std::max(limits[n - 1], maxValue) : maxValue;
  numberFormat(lo, hi, 0, formatWidth, formatDigits, formatDigits, format);
}

void ContourProps::applyPalette() const {
  // Evenly spaced limits are fully described by start and step; entered ones need the whole array.
  const float pair[2] = {firstLimit, step};
  const bool explicitLimits = flags & CONTOUR_EXPLICIT;
  const int32_t shading = palette ? palette->shading : 0;
  pxSCnt(contourMode, int(limitCount), explicitLimits ? limits : pair, palette ? palette->colourCount : 0,
         palette ? palette->colours : nullptr, explicitLimits ? shading : shading | 0x100);
}

}  // namespace ui
