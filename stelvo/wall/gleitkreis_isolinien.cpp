// Contour plot of the safety (see gleitkreis_isolinien.h).
#include "stelvo/wall/gleitkreis_isolinien.h"

#include <algorithm>
#include <cmath>

#include "platform/listfile/oli_layout.h"

// Writes the safety values of a grid of trial centres as one contour block into the list file,
// between two settings of the list flags. The grid is stored row by row, so centre (i, j) has
// index i * a + j. The node list is written in that same order, because the cell records further
// down refer to nodes by this index. Without a list file nothing happens.
void Write_Sicherheit_Isolinien(FILE* liste, int a, double groesse_1, double groesse_2, double y0, double z0,
                                int n, double dy, double dz, double y_best, double z_best, const double* werte) {
  if (!liste) return;
  a = std::max(0, a);
  n = std::max(0, n);
  OLI_setFlags(liste, 76);
  std::fprintf(liste, "#LOADNODES\n %d\n", a * n);
  // The colour range spans the centres that have a value.
  double klein = 0.0, gross = 0.0;
  bool erster = true;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < a; ++j) {
      std::fprintf(liste, " %.3f %.3f\n", y0 + j * dy, z0 + i * dz);
      const double w = werte[i * a + j];
      // The node line is already written here, so a centre without a value keeps its number and
      // later indices stay valid.
      if (std::isnan(w)) continue;
      if (erster || w < klein) klein = w;
      if (erster || w > gross) gross = w;
      erster = false;
    }
  const double y1 = y0 + (a - 1) * dy, z1 = z0 + (n - 1) * dz;
  std::fprintf(liste, "\n#SHOWCON\n 0 0 0\n 0 0 0\n");
  std::fprintf(liste, " %d\n", static_cast<int>(groesse_1 * groesse_2 * 1743.7534875069746));
  std::fprintf(liste, " %.2f %.2f %.2f %.2f\n", y0, y1, z1, z0);
  std::fprintf(liste, " %.2f %.2f\n", klein, gross);
  for (int i = 0; i + 1 < n; ++i)
    for (int j = 0; j + 1 < a; ++j) {
      // The corners run round the cell: with a = 5, i = 1, j = 2 they are 7, 12, 13, 8.
      const int knoten[4] = {i * a + j, (i + 1) * a + j, (i + 1) * a + j + 1, i * a + j + 1};
      // A cell with a centre without a circle stays uncoloured.
      if (std::any_of(knoten, knoten + 4, [&](int k) { return std::isnan(werte[k]); })) continue;
      std::fprintf(liste, " %d", 4);
      for (int k : knoten) std::fprintf(liste, " %d %.5f", k, werte[k]);
      std::fprintf(liste, "\n");
    }
  std::fprintf(liste, " 0\n");
  for (int j = 0; j < a; ++j) std::fprintf(liste, "1 %lf %lf %lf %lf 0\n", y0 + j * dy, z0, y0 + j * dy, z1);
  for (int i = 0; i < n; ++i) std::fprintf(liste, "1 %lf %lf %lf %lf 0\n", y0, z0 + i * dz, y1, z0 + i * dz);
  // Each arm of the cross is a third of the mean grid spacing: 0.5 and 0.5 give 0.167.
  const double h = (dy + dz) / 6.0;
  std::fprintf(liste, "3 %lf %lf %lf %lf 0\n", y_best - h, z_best, y_best + h, z_best);
  std::fprintf(liste, "3 %lf %lf %lf %lf 0\n", y_best, z_best - h, y_best, z_best + h);
  std::fprintf(liste, " 0\n 0\n");
  OLI_setFlags(liste, 896);
}
