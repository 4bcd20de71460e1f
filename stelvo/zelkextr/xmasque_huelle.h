// Convex hull of the strain limits. For the section turned into its current
// direction every fibre has a lowest admissible strain (its compressive limit
// less its own pre-strain) and, for steel-like lines, a highest one. Drawn
// over the fibre's coordinate x, a strain line eps(x) = e0 + k*x is admissible
// when it stays on or above the lower limits and on or below the upper ones;
// the hull keeps the upper hull of the lower limits, the lower hull of the
// upper limits and the common tangent of both (the diagonal). The limit
// planes of the failure states run from uniform compression (d = 0) over the
// diagonal (d = 16) to uniform tension (d = 33).
#pragma once

#include "stelvo/zelkextr/xmasque.h"
#include "stelvo/zelkextr/xmasque_dehnung.h"

struct Hullpunkt {
  double x, y;  // fibre coordinate and limit strain
  Querschnittsknoten* knoten;  // null for the pivot point and a point without node
  Querschnittsgruppe* gruppe;
};

// The hull record: one block, the lists and slopes behind the head.
struct Huelle {
  double winkel;  // angle of the reference system it was built for
  Hullpunkt* druckliste;
  Hullpunkt* zugliste;
  double* druckneigung;  // edge slopes, one more than points
  double* zugneigung;
  double kappa_anfang, kappa_diagonale, kappa_ende;
  int kapazitaet;
  int druckzahl, zugzahl;
  int druckgipfel, diag_druck, diag_zug, zuggipfel;  // -1 until computed
};

// State of one build.
struct Huellen_Aufbau {
  Huelle* h;
  double xmin, xmax;  // range of the compression-limited fibres
  Querschnittsgruppe* gruppe;
  int modus;  // 1 compression-limited, 2 two-sided
  double unten, oben;
  Dehnungsebene_Kartesisch vordehnung;
  int druck_anfang, zug_anfang;  // where the current group's points began
};

int Convex_Hull(Querschnitt* qs);
int Calc_Convex_Hull(Querschnitt* qs);
// 1 at once while the hull is valid and was built for the current angle.
int Update_Convex_Hull(Querschnitt* qs);
// The limit plane of a failure state; 0 without an argument or when no valid hull can be built.
int Calc_Bruchzustand_Dehnungsebene_Hull(Querschnitt* qs, const Bruchzustand* b, Dehnungsebene* out);

// Adds the node's limit points once per group; 0 when the list is full.
int Hull_Add_Knoten(Querschnittsknoten* k, Huellen_Aufbau* a);
// Adds limit points without node and without duplicate test: 0 full, 2 only
// the compression list grew, 6 both grew.
int Hull_Add_Point(Huellen_Aufbau* a, double x, double z);
// Start and end node of every edge of the current line group; 1 when all succeeded.
int Hull_Add_Liniengruppe(Huellen_Aufbau* a);
// qsort order: by x, then by y, ascending.
int Hull_Compare(const void* a, const void* b);
