// Readable test messages for pixel points and rectangles.
#pragma once

#include <ostream>

#include "kestravo/geometry/pixel_rect.h"

namespace geometry {

inline void PrintTo(const PixelPoint& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }

inline void PrintTo(const PixelRect& r, std::ostream* os) {
  *os << '(' << r.x0 << ", " << r.y0 << ")-(" << r.x1 << ", " << r.y1 << ')' << (r.empty ? " empty" : "");
}

}  // namespace geometry
