// Pictures of the main button bar, drawn once from a few strokes.
#include "stelvo/app/knopfbilder.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/window/sheet.h"
#include "stelvo/core/einbit_bild.h"

namespace {

constexpr int W = 40, H = 30;

// A picture drawn once, at its construction, by `draw`.
struct Picture : Einbit_Bild<W, H> {
  PS_RASTER raster{W, H, ROW, nullptr, -1};
  template <typename Draw>
  explicit Picture(Draw draw) {
    draw(*this);
    raster.bits = bits.data();
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
};

// The L-shaped wall in section: stem on a base slab, drawn from its toe.
void wall_outline(Picture& p, int x, int y) {
  p.frame(x + 6, y, x + 10, y + 15), p.frame(x, y + 15, x + 22, y + 19);
}
// A ring of radius r round (cx, cy).
void ring(Picture& p, int cx, int cy, int r) {
  constexpr double STEP = 0.05;
  for (double a = 0.0; a < 6.3; a += STEP) {
    p.dot(cx + static_cast<int>(std::lround(r * std::cos(a))), cy + static_cast<int>(std::lround(r * std::sin(a))));
  }
}

// Soil layers: three bands, each with its own hatching.
const PS_RASTER* soil_layers() {
  static const Picture p([](Picture& p) {
    p.frame(6, 4, 33, 26), p.line(6, 11, 33, 11), p.line(6, 18, 33, 18);
    for (int x = 8; x <= 31; x += 3) p.dot(x, 7), p.dot(x + 1, 9);
    for (int x = 6; x <= 27; x += 3) p.line(x + 1, 17, x + 5, 13);
    for (int x = 9; x <= 30; x += 5) p.line(x - 1, 22, x + 1, 22), p.line(x, 21, x, 23);
  });
  return &p.raster;
}
// Berms: the terrain rising in steps behind the wall, hatched below.
const PS_RASTER* berms() {
  static const Picture p([](Picture& p) {
    const int step[][2] = {{4, 24}, {12, 24}, {18, 17}, {24, 17}, {30, 10}, {36, 10}};
    for (int i = 0; i + 1 < 6; ++i) p.line(step[i][0], step[i][1], step[i + 1][0], step[i + 1][1]);
    for (int x = 5; x <= 35; x += 3) {
      const int top = x < 12 ? 24 : x < 18 ? 24 - (x - 12) * 7 / 6 : x < 24 ? 17 : x < 30 ? 17 - (x - 24) * 7 / 6 : 10;
      p.line(x, top + 2, x - 2, top + 4);
    }
    p.line(4, 27, 36, 27);
  });
  return &p.raster;
}
// Loads: arrows down onto a line.
const PS_RASTER* loads() {
  static const Picture p([](Picture& p) {
    p.fill(6, 22, 33, 24);
    for (int x = 9; x <= 30; x += 7) {
      p.line(x, 5, x, 19);
      p.line(x - 3, 16, x, 19), p.line(x + 3, 16, x, 19);
    }
  });
  return &p.raster;
}
// Design options: a sheet with check boxes.
const PS_RASTER* design_options() {
  static const Picture p([](Picture& p) {
    p.frame(8, 3, 31, 26);
    for (int y = 7; y <= 19; y += 6) {
      p.frame(11, y, 15, y + 4), p.line(18, y + 2, 28, y + 2);
    }
    p.line(12, 9, 13, 10), p.line(13, 10, 15, 7);
  });
  return &p.raster;
}
// System preview: a magnifying glass over the wall.
const PS_RASTER* system_preview() {
  static const Picture p([](Picture& p) {
    wall_outline(p, 7, 5);
    ring(p, 18, 14, 10);
    p.line(25, 21, 32, 27), p.line(26, 21, 33, 27), p.line(25, 22, 32, 28);
  });
  return &p.raster;
}
// External stability: the wall on its ground, sliding and turning about its toe.
const PS_RASTER* external_stability() {
  static const Picture p([](Picture& p) {
    wall_outline(p, 10, 3);
    p.line(3, 23, 37, 23);
    for (int x = 5; x <= 35; x += 4) p.line(x, 24, x - 2, 26);
    p.line(14, 28, 30, 28), p.line(14, 28, 17, 26), p.line(14, 28, 17, 29);  // sliding
    p.line(4, 6, 4, 14), p.line(4, 6, 8, 3), p.line(4, 14, 2, 11), p.line(4, 14, 6, 11);  // turning
  });
  return &p.raster;
}
// Internal stability: the wall with its reinforcement along the faces.
const PS_RASTER* internal_stability() {
  static const Picture p([](Picture& p) {
    p.frame(15, 2, 22, 21), p.frame(7, 21, 32, 27);
    for (int y = 4; y <= 22; y += 2) p.dot(20, y);
    for (int x = 9; x <= 30; x += 2) p.dot(x, 23);
    for (int x = 9; x <= 30; x += 2) p.dot(x, 26);
  });
  return &p.raster;
}
// Result visualisation: a screen showing a curve.
const PS_RASTER* visualisation() {
  static const Picture p([](Picture& p) {
    p.frame(5, 3, 34, 22), p.frame(7, 5, 32, 20);
    p.line(17, 23, 15, 26), p.line(22, 23, 24, 26), p.line(12, 27, 27, 27);
    p.line(9, 18, 14, 10), p.line(14, 10, 19, 15), p.line(19, 15, 24, 8), p.line(24, 8, 30, 17);
  });
  return &p.raster;
}
// Detail points: the wall with a marked point on its stem.
const PS_RASTER* detail_points() {
  static const Picture p([](Picture& p) {
    wall_outline(p, 5, 5);
    ring(p, 13, 11, 4);
    p.line(13, 5, 13, 17), p.line(7, 11, 19, 11);
    p.line(17, 8, 28, 4), p.line(28, 4, 35, 4);
  });
  return &p.raster;
}
// Output options: a list page with a folded corner and its lines.
const PS_RASTER* output_options() {
  static const Picture p([](Picture& p) {
    p.line(9, 3, 25, 3), p.line(25, 3, 31, 9), p.line(31, 9, 31, 27), p.line(31, 27, 9, 27), p.line(9, 27, 9, 3);
    p.line(25, 3, 25, 9), p.line(25, 9, 31, 9);
    p.fill(12, 6, 20, 7);
    for (int y = 12; y <= 24; y += 3) p.line(12, y, y % 2 ? 24 : 28, y);
  });
  return &p.raster;
}
// Printing: a printer with a sheet coming out.
const PS_RASTER* print() {
  static const Picture p([](Picture& p) {
    p.frame(7, 11, 32, 21), p.frame(12, 3, 27, 11), p.frame(12, 18, 27, 27);
    p.line(14, 22, 25, 22), p.line(14, 24, 25, 24);
  });
  return &p.raster;
}
// Help: a question mark.
const PS_RASTER* help() {
  static const Picture p([](Picture& p) {
    p.line(14, 7, 17, 4), p.line(17, 4, 23, 4), p.line(23, 4, 26, 7), p.line(26, 7, 26, 11);
    p.line(26, 11, 20, 15), p.line(20, 15, 20, 19);
    p.line(15, 7, 18, 5), p.line(25, 8, 25, 11), p.line(21, 15, 21, 19);
    p.fill(19, 23, 22, 25);
  });
  return &p.raster;
}
// End: a door with an arrow leaving it.
const PS_RASTER* finish() {
  static const Picture p([](Picture& p) {
    p.frame(8, 3, 20, 26);
    p.line(16, 14, 33, 14), p.line(16, 15, 33, 15);
    p.line(28, 9, 33, 14), p.line(28, 20, 33, 15);
  });
  return &p.raster;
}

}  // namespace

const PS_RASTER* Main_Bar_Picture(int id) {
  switch (id) {
    case 2: return soil_layers();
    case 3: return berms();
    case 5: return loads();
    case 6: return design_options();
    case 7: return system_preview();
    case 10: return external_stability();
    case 15: return internal_stability();
    case 16: return visualisation();
    case 18: return detail_points();
    case 1: return output_options();
    case 11: return print();
    case 12: return help();
    case 99: return finish();
    default: return nullptr;
  }
}
