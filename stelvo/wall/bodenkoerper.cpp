// Layer copies and level segments of the soil bodies (see bodenkoerper.h).
#include "stelvo/wall/bodenkoerper.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/core/alloc.h"
#include "stelvo/geometry/geotools.h"

namespace {

// Makes working copies of the soil layers, splits them at a depth, and cuts horizontal segments
// through the backfill and front soil polygons. Copying and splitting both allocate through the
// helper below and hand the array to the caller; the split also releases the array it was given,
// so the caller must go on with the returned pointer. The two segment functions place their level
// on a polygon edge with Level_Meets and leave the point order to Reihenfolge.
WSM_Bodenschicht* Neue_Schichten(int n) {
  void* block = QMUMalloc(QMU_TAG, n * static_cast<int>(sizeof(WSM_Bodenschicht)));
  Check_Alloc_Or_Exit(block);
  return static_cast<WSM_Bodenschicht*>(block);
}

// The point where the level L meets the line through points a and b; the
// first point of that line when they are parallel.
void Level_Meets(double level, double ya, double za, double yb, double zb, double* y, double* z) {
  const double hy[2] = {0.0, 100.0}, hz[2] = {level, level};
  const double ly[2] = {ya, yb}, lz[2] = {za, zb};
  *y = ya;
  *z = level;
  Line_Intersection_Param(y, z, hy, hz, ly, lz);
}

void Reihenfolge(int n, double y2[2], double z2[2]) {
  if (n < 0) {
    std::swap(y2[0], y2[1]);
    std::swap(z2[0], z2[1]);
  }
}

}  // namespace

int Anzahl_Aktive_Bodenschichten(const WSM_Projekt* p) {
  int n = 0;
  for (int i = 0; p->Bodenschichten && i < p->Anzahl_Bodenschichten; ++i)
    if (p->Bodenschichten[i].Dicke > 0.0) ++n;
  return n;
}

int Copy_Aktive_Bodenschichten(WSM_Bodenschicht** out, const WSM_Projekt* p) {
  const int n = Anzahl_Aktive_Bodenschichten(p);
  *out = Neue_Schichten(n);
  int k = 0;
  for (int i = 0; i < p->Anzahl_Bodenschichten; ++i)
    if (p->Bodenschichten[i].Dicke > 0.0) {
      (*out)[k] = p->Bodenschichten[i];
      (*out)[k].Nummer = i;
      ++k;
    }
  return n;
}

WSM_Bodenschicht* Split_Bodenschichten_At(WSM_Bodenschicht* layers, int* count, double z) {
  int k = -1;
  for (int i = 0; i < *count && k < 0; ++i) {
    const WSM_Bodenschicht& s = layers[i];
    // A layer's top is Unterkante - Dicke. The two tolerances keep the split from making a part of
    // almost no thickness.
    if (s.Unterkante > z && s.Unterkante - s.Dicke < z - 0.0001 && std::fabs(s.Unterkante - z) >= 1e-5) k = i;
  }
  const int n = *count + (k >= 0 ? 1 : 0);
  WSM_Bodenschicht* neu = Neue_Schichten(n);
  int j = 0;
  for (int i = 0; i < *count; ++i) {
    neu[j++] = layers[i];
    if (i != k) continue;
    // A layer from 100 to 300 split at 150 gives unten = 150: the upper part ends at 150 with
    // Dicke 200 - 150 = 50.
    const double unten = layers[i].Unterkante - z;  // thickness of the lower part
    neu[j - 1].Unterkante = z;
    neu[j - 1].Dicke -= unten;
    // Copied from the old record, not from the shortened upper part, so the lower part keeps the
    // original Unterkante.
    neu[j] = layers[i];
    neu[j].Dicke = unten;
    ++j;
  }
  QMUFree(QMU_TAG, layers);
  *count = n;
  return neu;
}

void Backfill_Level_Segment(int n, const double* y, const double* z, double y2[2], double z2[2], double depth) {
  const int m = std::abs(n);
  const double l = z[0] - depth;
  const double y6 = y[m - 2], z6 = z[m - 2], y5 = y[m - 1], z5 = z[m - 1];
  // Levels count upwards, depths downwards. A depth of 0 or less is held at the first vertex's
  // level.
  if (l >= z[0]) {
    y2[0] = y[0];
    z2[0] = z[0];
    y2[1] = y6;
    z2[1] = z[0];
  } else if (l > z6) {
    // On the back face down to the heel top at the stem, then on the heel top.
    if (l >= z5)
      Level_Meets(l, y[0], z[0], y5, z5, &y2[0], &z2[0]);
    else
      Level_Meets(l, y5, z5, y6, z6, &y2[0], &z2[0]);
    y2[1] = y6;
    z2[1] = l;
  } else {
    // At or below the heel end's top the segment is the heel's top edge itself, which need not be
    // horizontal.
    y2[0] = y5;
    z2[0] = z5;
    y2[1] = y6;
    z2[1] = z6;
  }
  Reihenfolge(n, y2, z2);
}

void Front_Soil_Level_Segment(int n, const double* y, const double* z, double z_ref, double y2[2], double z2[2],
                              double depth) {
  const double l = z_ref - depth;
  // With three vertices the wall side is the edge between vertices 0 and 2, with four the one
  // between 2 and 3.
  if (std::abs(n) == 3)
    Level_Meets(l, y[0], z[0], y[2], z[2], &y2[0], &z2[0]);
  else
    Level_Meets(l, y[2], z[2], y[3], z[3], &y2[0], &z2[0]);
  y2[1] = y[1];
  z2[1] = l;
  Reihenfolge(n, y2, z2);
}
