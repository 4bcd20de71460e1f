#include "kestravo/ui/deformation_props.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/display_scale.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/selection_list.h"

namespace ui {

namespace {

// The leading digit of v > 0 at its power of ten (0.0495 -> 0.04); 0 for
// a v that has none (0, negative or not finite), which leaves the scale at 1.
double leadingPart(double v) {
  if (!(v > 0) || !std::isfinite(v)) return 0;
  const double p = std::pow(10.0, std::floor(std::log10(v)));
  return std::floor(v / p * (1.0 + 1e-9)) * p;
}

}  // namespace

int32_t DeformationProps::changeSerial = 0;

DeformationProps::DeformationProps(const char* pname, int32_t pflags, uint32_t lines) : BoundProps(pname) {
  flags = pflags;
  componentLines = clampComponentLines(lines, maxComponentLines);
  displacementRotation = defaultRotation;
  stamp();
}

// ---- Saved record ---------------------------------------------------------------------

bool DeformationProps::storeSettings(uint8_t* record) const {
  if (!record) return false;
  record::putFloat(record, 0, sliderFactor);
  record::putInt32(record, 4, flags & DEFORM_SAVED_FLAGS);
  record::putFloat(record, 8, numericFactor);
  return true;
}

bool DeformationProps::loadSettings(const uint8_t* record) {
  if (!record) return false;
  // The whole record or nothing: a value the store never writes refuses it.
  const float slider = record::getFloat(record, 0), numeric = record::getFloat(record, 8);
  const int32_t storedFlags = record::getInt32(record, 4);
  if (!isPositive(slider) || !isPositive(numeric) || (storedFlags & ~DEFORM_SAVED_FLAGS) != 0) return false;
  sliderFactor = slider;
  flags = (flags & ~DEFORM_SAVED_FLAGS) | storedFlags | DEFORM_RANGE_STALE;
  numericFactor = numeric;
  if (group && list) recompute(true);
  return true;
}

// ---- Range and scale ------------------------------------------------------------------

float DeformationProps::effectiveScale() const { return displayFactor != 0 ? scale / std::fabs(displayFactor) : scale; }

geometry::Vector3D DeformationProps::minDisplacement() const {
  return displayFactor >= 0 ? geometry::Vector3D(minX, minY, minZ) : geometry::Vector3D(-maxX, -maxY, -maxZ);
}

geometry::Vector3D DeformationProps::maxDisplacement() const {
  return displayFactor >= 0 ? geometry::Vector3D(maxX, maxY, maxZ) : geometry::Vector3D(-minX, -minY, -minZ);
}

void DeformationProps::computeRange() {
  minX = maxX = minY = maxY = minZ = maxZ = 0;
  minRotation = maxRotation = 0;
  xName = yName = zName = unitText = rotationName = rotationUnit = nullptr;
  displayFactor = 1.0f;
  if (const ViewSelectionListRow* row = currentComponentRow(list)) {
    unitText = row->followingText(0);
    const char** names[3] = {&xName, &yName, &zName};
    // A part the component lacks is named "-" (the texts cannot hold an
    // empty one between two others) and stays out of the caption.
    for (int32_t k = 0; k < 3; ++k) {
      const char* text = row->followingText(k + 1);
      *names[k] = text && std::strcmp(text, "-") != 0 ? text : "";
    }
    if (group) {
      int32_t status = 0;
      const geometry::Box3D box = group->vectorRange(&status, row->code, 0);
      if (!box.empty) {
        minX = box.x0, maxX = box.x1;
        minY = box.y0, maxY = box.y1;
        minZ = box.z0, maxZ = box.z1;
      }
    }
    const DeformationLink* link = linkRecord<DeformationLink>(row);
    if (link && link->scale != 0) displayFactor = link->scale;
    if (link && link->rotationCode != COMP_NONE && row->followingText(4) && row->followingText(5)) {
      rotationName = row->followingText(4);
      rotationUnit = row->followingText(5);
      if (group) {
        int32_t status = 0;
        const geometry::Interval range = group->valueRange(&status, link->rotationCode, 0);
        minRotation = range.min;
        maxRotation = range.max;
      }
    }
  }
  flags &= ~DEFORM_RANGE_STALE;
}

void DeformationProps::computeScale() {
  if (flags & DEFORM_NUMERIC) {
    scale = numericFactor;
  } else {
    const float old = scale;
    double m = 0;
    for (float v : {minX, maxX, minY, maxY, minZ, maxZ}) m = std::max(m, double(std::fabs(v)));
    double result = 1;
    if (m > 0) {
      const double d = groupDiagonal(group);
      const double factor = std::fabs(displayFactor);
      if (factor != 0 && factor * m < 1e-7 * d) m = 1e-7 * d / factor;
      double s = (flags & DEFORM_ABSOLUTE_SIZE) && targetSize > 0
                     ? double(targetSize) * sizeFactor * sliderFactor
                     : double(sliderFactor) * sizeFactor * 0.1 * d;
      s /= m;
      if (flags & DEFORM_EXACT_SCALE) {
        result = s;
      } else {
        // Two leading parts, each not above what is left: the shown shape
        // keeps the size aimed at. A step rounded up (calcNumberStep) would
        // overshoot, and the size of what it overshot added on top gave up
        // to three times the scale just above a round number.
        const double t = leadingPart(s), rest = s - t;
        result = rest > 1e-6 * s ? t + leadingPart(rest) : t;
      }
    }
    scale = float(result);
    if (scale != old) stamp();
  }
  if (scale == 0) scale = 1.0f;
}

}  // namespace ui
