// What the scaled displays (deformed shape, limit lines, vectors and
// numbers, planes) share: the size of the shown group their automatic
// scales are measured against, the legend's line count and the factors a
// saved record may bring.
#pragma once

#include <cstdint>

namespace geometry {
class Geometric;
}

namespace ui {

// Length of the diagonal of the object's bounding box: 1 without an object,
// 0 for an empty box.
float groupDiagonal(const geometry::Geometric* group);

// Lines a legend reserves: 0 becomes 1, more than most becomes most.
uint32_t clampComponentLines(uint32_t lines, uint32_t most);

// A stored factor when it is a finite number above 0, else the fallback (a
// file may bring anything).
float positiveOr(float stored, float fallback);

// A stored limit when it is a finite number not below 0, else the fallback.
float nonNegativeOr(float stored, float fallback);

// Whether a stored factor is a finite number above 0, a stored limit one
// not below 0.
bool isPositive(float stored);
bool isNonNegative(float stored);

}  // namespace ui
