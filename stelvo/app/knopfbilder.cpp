// Pictures of the main button bar, drawn once from a few strokes.
#include "stelvo/app/knopfbilder.h"

#include <array>
#include <cstdlib>

#include "platform/window/sheet.h"
#include "stelvo/core/einbit_bild.h"

namespace {

constexpr int W = 40, H = 30;

struct Picture : Einbit_Bild<W, H> {
  PS_RASTER raster{W, H, ROW, nullptr, -1};
  const PS_RASTER* done() {
    raster.bits = bits.data();
    return &raster;
  }
};

// The wall in section: stem on a base slab, the soil behind it.
const PS_RASTER* wall() {
  static Picture p;
  p.frame(14, 4, 19, 21), p.frame(8, 21, 31, 25);
  for (int x = 21; x < 34; x += 3) p.line(x, 9, x + 3, 6);
  p.line(20, 6, 34, 6);
  return p.done();
}
// Loads: arrows down onto a line.
const PS_RASTER* loads() {
  static Picture p;
  p.fill(6, 22, 33, 24);
  for (int x = 9; x <= 30; x += 7) {
    p.line(x, 5, x, 19);
    p.line(x - 3, 16, x, 19), p.line(x + 3, 16, x, 19);
  }
  return p.done();
}
// Options: a sheet with check boxes.
const PS_RASTER* options() {
  static Picture p;
  p.frame(8, 3, 31, 26);
  for (int y = 7; y <= 19; y += 6) {
    p.frame(11, y, 15, y + 4), p.line(18, y + 2, 28, y + 2);
  }
  p.line(12, 9, 13, 10), p.line(13, 10, 15, 7);
  return p.done();
}
// Calculations and lists: a calculator.
const PS_RASTER* calculate() {
  static Picture p;
  p.frame(11, 3, 28, 26), p.frame(13, 5, 26, 10);
  for (int y = 13; y <= 22; y += 4)
    for (int x = 14; x <= 24; x += 5) p.fill(x, y, x + 2, y + 1);
  return p.done();
}
// Printing: a printer with a sheet coming out.
const PS_RASTER* print() {
  static Picture p;
  p.frame(7, 11, 32, 21), p.frame(12, 3, 27, 11), p.frame(12, 18, 27, 27);
  p.line(14, 22, 25, 22), p.line(14, 24, 25, 24);
  return p.done();
}
// Help: a question mark.
const PS_RASTER* help() {
  static Picture p;
  p.line(14, 7, 17, 4), p.line(17, 4, 23, 4), p.line(23, 4, 26, 7), p.line(26, 7, 26, 11);
  p.line(26, 11, 20, 15), p.line(20, 15, 20, 19);
  p.line(15, 7, 18, 5), p.line(25, 8, 25, 11), p.line(21, 15, 21, 19);
  p.fill(19, 23, 22, 25);
  return p.done();
}
// End: a door with an arrow leaving it.
const PS_RASTER* finish() {
  static Picture p;
  p.frame(8, 3, 20, 26);
  p.line(16, 14, 33, 14), p.line(16, 15, 33, 15);
  p.line(28, 9, 33, 14), p.line(28, 20, 33, 15);
  return p.done();
}

}  // namespace

const PS_RASTER* Main_Bar_Picture(int id) {
  switch (id) {
    case 2:
    case 3: return wall();
    case 5: return loads();
    case 6:
    case 7: return options();
    case 10:
    case 15:
    case 16:
    case 18:
    case 1: return calculate();
    case 11: return print();
    case 12: return help();
    case 99: return finish();
    default: return nullptr;
  }
}
