/*
 * Measures the shown group and screens stored numbers before the displays use them. The two
 * fallback helpers rest on the two predicates, so NaN and infinity are replaced just like a value
 * out of range.
 */
#include "kestravo/ui/display_scale.h"

#include <algorithm>
#include <cmath>

#include "kestravo/geometry/geometric.h"

namespace ui {

float groupDiagonal(const geometry::Geometric* group) {
  if (!group) return 1.0f;
  const geometry::Box3D box = group->boundingBox();
  if (box.empty) return 0.0f;
  return geometry::Vector3D(box.x1 - box.x0, box.y1 - box.y0, box.z1 - box.z0).length();
}

uint32_t clampComponentLines(uint32_t lines, uint32_t most) { return std::clamp<uint32_t>(lines, 1, most); }

float positiveOr(float stored, float fallback) { return isPositive(stored) ? stored : fallback; }

float nonNegativeOr(float stored, float fallback) { return isNonNegative(stored) ? stored : fallback; }

// Infinity would pass the comparison alone, hence the isfinite test.
bool isPositive(float stored) { return std::isfinite(stored) && stored > 0; }

bool isNonNegative(float stored) { return std::isfinite(stored) && stored >= 0; }

}  // namespace ui
