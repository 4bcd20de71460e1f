/*
 * Shades a colour by scaling its lightness and rebuilding the channels with the old hue and
 * saturation. The channels are first turned into lightness, saturation and a hue in 0..1, then set
 * again from one of six hue sectors. For a palette index the channels are looked up, shaded the
 * same way and matched to the nearest index.
 */
#include "stelvo/dialogs/shade.h"

#include <algorithm>
#include <cmath>

#include "platform/palette/colour.h"

namespace {
int channel(double v) { return static_cast<int>(std::lround(v * 255.0)); }
}  // namespace

void Shade_RGB(int* r, int* g, int* b, double percent) {
  const double R = *r / 255.0, G = *g / 255.0, B = *b / 255.0;
  const double mx = std::max({R, G, B}), mn = std::min({R, G, B});
  double L = (mx + mn) / 2, S = 0, hue = 0;
  const double d = mx - mn;
  if (L > 0 && d > 0) {
    S = L <= 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
    double h;
    if (R == mx) h = G == mn ? 5 + (mx - B) / d : 1 - (mx - G) / d;
    else if (G == mx) h = B == mn ? 1 + (mx - R) / d : 3 - (mx - B) / d;
    else h = R == mn ? 3 + (mx - G) / d : 5 - (mx - R) / d;
    hue = h / 6;
  }
  L *= 1 + percent / 100;
  const double m2 = L <= 0.5 ? L * (1 + S) : L + S - L * S;
  if (m2 <= 0) {
    *r = *g = *b = 0;
    return;
  }
  // m2 is the largest new channel and m1 the smallest. For example (200, 100, 100) at -50 percent
  // has hue 1, m2 = 0.434 and m1 = 0.154, which gives (111, 39, 39).
  const double m1 = 2 * L - m2;
  const double h6 = hue * 6;
  int sector = static_cast<int>(h6);
  const double f = h6 - sector;
  sector %= 6;  // a hue of exactly 1 is red again
  const double v = (m2 - m1) / m2;
  const double up = m1 + m2 * f * v, down = m2 - m2 * f * v;
  const double rgb[6][3] = {{m2, up, m1}, {down, m2, m1}, {m1, m2, up},
                            {m1, down, m2}, {up, m1, m2}, {m2, m1, down}};
  *r = channel(rgb[sector][0]);
  *g = channel(rgb[sector][1]);
  *b = channel(rgb[sector][2]);
}

int Shade_Colour(int colour, double percent) {
  int r = 0, g = 0, b = 0;
  pxQCR(colour, &r, &g, &b);
  Shade_RGB(&r, &g, &b, percent);
  return Nearest_Color_Index(r, g, b);
}
