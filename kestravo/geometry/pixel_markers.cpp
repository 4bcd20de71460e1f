#include "kestravo/geometry/pixel_markers.h"

#include <cmath>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/draw.h"

namespace geometry {

int accentColour = 1;

namespace {

constexpr double linkSpacing = 40;  // pixels between link symbols
constexpr double ringMargin = 8;    // pixels between a ring and a line end

// Ring symbol, 12 rows; planes white, light grey, mid grey, dark grey (no
// pixel) and black. Bits from the left: column 0 is 0x8000.
constexpr unsigned short ringBits[5 * 12] = {
    0x0000, 0x0000, 0x0000, 0x0000, 0x0E00, 0x0E00, 0x0E00, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // white
    0x0000, 0x0000, 0x1F00, 0x3180, 0x2080, 0x2080, 0x2080, 0x3180, 0x1F00, 0x0000, 0x0000, 0x0000,  // light
    0x0000, 0x1F00, 0x2080, 0x4040, 0x4040, 0x4040, 0x4040, 0x4040, 0x2080, 0x1F00, 0x0000, 0x0000,  // mid
    0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,  // dark
    0x1F00, 0x2080, 0x4040, 0x8E20, 0x9120, 0x9120, 0x9120, 0x8E20, 0x4040, 0x2080, 0x1F00, 0x0000,  // black
};
// Link symbol, 11 rows; planes blue, accent and black.
constexpr unsigned short linkBits[3 * 11] = {
    0x0000, 0x1C00, 0x2200, 0x2200, 0x1F00, 0x0100, 0x3F00, 0x4400, 0x4400, 0x3800, 0x0000,  // blue
    0x3E00, 0x6300, 0x5D3F, 0x5DE1, 0x608F, 0x7E3C, 0xC08F, 0xBBE1, 0xBA3F, 0xC600, 0x7C00,  // accent
    0x0000, 0x0000, 0x0000, 0x001E, 0x0070, 0x00C0, 0x0070, 0x001E, 0x0000, 0x0000, 0x0000,  // black
};

int ringColours[5], ringHighlightColours[5], linkColours[3];
const COLOR_MASK ringMask{5, 12, 5, 5, ringColours, ringBits};
const COLOR_MASK ringHighlightMask{5, 12, 5, 5, ringHighlightColours, ringBits};
const COLOR_MASK linkMask{3, 11, 8, 5, linkColours, linkBits};

// Fills the colour tables on the first call and keeps them.
void prepareColours() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  const int ring[5] = {WHITE_CI, LGREY_CI, MGREY_CI, DGREY_CI, BLACK_CI};
  const int highlighted[5] = {RED_CI, YELLOW_CI, MGREY_CI, DGREY_CI, BLACK_CI};
  const int link[3] = {BLUE_CI, accentColour, BLACK_CI};
  for (int i = 0; i < 5; ++i) {
    ringColours[i] = ring[i];
    ringHighlightColours[i] = highlighted[i];
  }
  for (int i = 0; i < 3; ++i) linkColours[i] = link[i];
}

void drawRing(int32_t x, int32_t y, int32_t highlight) {
  Draw_Color_Mask(x, y, highlight == 1 ? &ringHighlightMask : &ringMask);
}

// A polyline measured along its arc length.
class ArcLength {
 public:
  ArcLength(const int32_t x[], const int32_t y[], int32_t count) : x_(x), y_(y) {
    double s = 0;
    for (int32_t j = 1; j < count; ++j) {
      const double len = std::hypot(double(x[j]) - x[j - 1], double(y[j]) - y[j - 1]);
      if (len > 0) segments_.push_back({j, s, len});
      s += len;
    }
    length_ = s;
  }
  double length() const { return length_; }

  // The point at arc length s, truncated to pixels. Before the start and
  // beyond the end it lies on the extension of the first or last segment.
  // Needs a length above 0.
  void draw(double s, void (*symbol)(int32_t, int32_t, int32_t), int32_t highlight) const {
    size_t k = 0;
    while (k + 1 < segments_.size() && s >= segments_[k].start + segments_[k].length) ++k;
    const Segment& seg = segments_[k];
    const int32_t j = seg.end;
    const double along = s - seg.start;
    symbol(int32_t(std::trunc(x_[j - 1] + along * (double(x_[j]) - x_[j - 1]) / seg.length)),
           int32_t(std::trunc(y_[j - 1] + along * (double(y_[j]) - y_[j - 1]) / seg.length)), highlight);
  }

 private:
  struct Segment {
    int32_t end;  // the segment runs from point end - 1 to point end
    double start, length;
  };
  const int32_t* x_;
  const int32_t* y_;
  std::vector<Segment> segments_;  // those of a length above 0
  double length_ = 0;
};

void link(int32_t x, int32_t y, int32_t) { Draw_Color_Mask(x, y, &linkMask); }

}  // namespace

void drawLinkMarker(int32_t x, int32_t y) {
  prepareColours();
  Draw_Color_Mask(x, y, &linkMask);
}

void drawRingMarker(int32_t x, int32_t y, int32_t highlight) {
  prepareColours();
  drawRing(x, y, highlight);
}

void drawMarkerLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const int32_t x[2] = {x0, x1}, y[2] = {y0, y1};
  drawMarkerPolyline(x, y, 2);
}

void drawMarkerPolyline(const int32_t x[], const int32_t y[], int32_t count) {
  prepareColours();
  if (count < 2) return;
  const ArcLength arc(x, y, count);
  const double length = arc.length();
  if (!(length > 0)) return;
  // Equal margins at both ends: half the remainder, or one spacing when the
  // length is a multiple of it. Positions are counted, not summed, so that
  // rounding cannot add a symbol at the end.
  double first = std::fmod(length, linkSpacing) / 2;
  if (first == 0) first = linkSpacing;
  for (int k = 0; first + k * linkSpacing < length; ++k) arc.draw(first + k * linkSpacing, link, 0);
}

void drawMarkersAlongLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t count, const float fractions[],
                          int32_t highlight) {
  const int32_t x[2] = {x0, x1}, y[2] = {y0, y1};
  drawMarkersAlongPolyline(x, y, 2, count, fractions, highlight);
}

void drawMarkersAlongPolyline(const int32_t x[], const int32_t y[], int32_t count, int32_t n,
                              const float fractions[], int32_t highlight) {
  prepareColours();
  if (n < 1 || count < 2) return;
  const ArcLength arc(x, y, count);
  const double length = arc.length();
  if (!(length > 0)) {
    drawRing(x[0], y[0], highlight);
    return;
  }
  for (int32_t k = 0; k < n; ++k) {
    double d = length * fractions[k];
    if (!(d >= ringMargin)) d = ringMargin;
    else if (d > length - ringMargin) d = length - ringMargin;
    arc.draw(d, drawRing, highlight);
  }
}

void drawOffsetLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour, int32_t offset) {
  prepareColours();
  const double dx = double(x1) - x0, dy = double(y1) - y0, length = std::hypot(dx, dy);
  if (!(length > 0)) return;
  const int32_t ox = int32_t(std::trunc(-offset * dy / length)), oy = int32_t(std::trunc(offset * dx / length));
  pxFgc(colour);
  pxSLn(4);
  pxLine(x0 + ox, y0 + oy, x1 + ox, y1 + oy);
  pxSLn(0);
}

}  // namespace geometry
