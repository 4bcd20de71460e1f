// The slope-failure check: searches slip circles over a grid of centres and
// a range of radii for every load combination, finds the governing circle of
// each combination and lists the results.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/core/unbounded.h"
#include "stelvo/wall/gleitkreis_auswertung.h"
#include "stelvo/wall/gleitkreis_lauf.h"
#include "stelvo/wall/gleitkreis_urteil.h"

// One row of the results: the governing circle of a combination, or a given
// circle under one combination, with the contributions of its evaluation.
// The centre coordinates of a row that found no circle.
constexpr double GLEITKREIS_OHNE_MITTELPUNKT = 999.0;

struct Gleitkreis_Zeile {
  double beitrag[GK_SLOTS] = {};
  double eta = GLEITKREIS_NICHT_SINNVOLL, y = GLEITKREIS_OHNE_MITTELPUNKT, z = GLEITKREIS_OHNE_MITTELPUNKT, r = -1.0,
         eta_erf = 1.0;
  double verhaeltnis = GLEITKREIS_NICHT_SINNVOLL;  // eta / eta_erf
};

// One centre of the grid: its radius range and its best circle over all
// combinations (value as a ratio to eta_erf, its reciprocal, the radius and
// the combination's name).
struct Gleitkreis_Zentrum {
  double y = 0.0, z = 0.0, r_min = 0.0, r_max = 0.0;
  double wert = GLEITKREIS_NICHT_SINNVOLL, kehrwert = 0.0, radius = -1.0;
  std::string name;
};

// The centres row by row, with the bounds and steps of a rectangle.
struct Gleitkreis_Raster {
  std::vector<double> y, z;
  double y_min = 0, z_min = 0, y_max = 0, z_max = 0, dy = 0, dz = 0;
};

// What the search computes before it lists.
struct Gleitkreis_Suche {
  Gleitkreis_Raster raster;
  std::vector<Gleitkreis_Zentrum> zentren;
  std::vector<Gleitkreis_Zeile> kombinationen;  // the governing circle of each
  double bester = GLEITKREIS_NICHT_SINNVOLL;   // smallest value of any circle; 9e99 or more: none sensible
  int k_best = -1;                              // its centre
  int ergebnis = 0;  // -1: the best centre lies on the outer ring of a rectangle
  // The governing combination's centre lies on an outermost point of a
  // rectangle: a circle beyond it may be worse, and the list says so.
  bool am_rand = false;
  bool abgebrochen = false;  // stopped through the progress hooks: nothing else holds
  // The verdict over the combinations' governing circles (massgebend: the
  // governing combination), or why no check was made when no circle is sensible.
  Gleitkreis_Urteil urteil;
};

// The search over the grid and the evaluation of every combination's
// governing circle; writes nothing. Its progress goes to the hooks of
// nachweis_fortschritt.h, which may stop it (then the state is released).
// With a sensible circle the working state stays built for the listing of
// the governing circles (Free_Gleitkreis_Zustand releases it); without one
// it is released.
Gleitkreis_Suche Rechne_Gleitkreise(const WSM_Gleitkreis_Lauf* lauf);

// What the check of given circles computes before it lists: n x m rows
// (circle k, combination c at k * m + c), the governing combination of each
// circle (-1 when none is sensible), the smallest ratio and the verdict over
// all rows (massgebend: the row). The working state stays built, as above.
struct Gleitkreis_Vorgaben_Rechnung {
  std::vector<Gleitkreis_Zeile> zeilen;
  std::vector<int> massgebend;
  double kleinstes = GLEITKREIS_NICHT_SINNVOLL;
  bool abgebrochen = false;  // as in Gleitkreis_Suche
  Gleitkreis_Urteil urteil;
};
Gleitkreis_Vorgaben_Rechnung Rechne_Vorgegebene_Gleitkreise(const WSM_Gleitkreis_Lauf* lauf, int n,
                                                            const double* y, const double* z, const double* r);

constexpr int GLEITKREIS_ABGEBROCHEN = -2;

// Runs the search, lists its record and files the verdict's note. 0; -1 when the grid is a rectangle and
// the best centre does not lie strictly inside its outer ring of points;
// GLEITKREIS_ABGEBROCHEN, with nothing listed, when the progress hooks
// stopped the search.
int Calc_Gleitkreise(FILE* liste, int notizliste, int ebene, WSM_Gleitkreis_Lauf* lauf);
// The same check for n given circles (centre y, z and radius r each): 0, or
// GLEITKREIS_ABGEBROCHEN as above.
int Calc_Vorgegebene_Gleitkreise(FILE* liste, int notizliste, int ebene, WSM_Gleitkreis_Lauf* lauf, int n,
                                 const double* y, const double* z, const double* r);
