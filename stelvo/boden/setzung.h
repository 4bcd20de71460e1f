// Settlement and tilt of the footing to DIN 4019 ("Setzung"), with closed
// formulas under the characteristic point: the serviceability check of the
// check types 406, 436 and 472. The strip gives the settlements of both
// edges, the rectangle those of its four corners and tilts about both axes
// (a polygon as its equivalent rectangle in the principal axes); a circle
// gets its limit depth but no settlement and counts as exceeded (result 0).
//
// Results per combination: allowed over existing (at least 1.0 when settlement
// and tilt are met, VERHAELTNIS_UNBEGRENZT without settlement, 0.0 when the
// settlement cannot be determined). Subgrade moduli per combination in kN/m3: sigma_0' over the
// settlement of the characteristic point, 0 meaning "not determined" (the
// reader takes the smallest positive value and keeps the project's own
// modulus when there is none).
#pragma once

#include <cstdio>

#include "stelvo/boden/fundament_daten.h"
#include "stelvo/boden/klaffende_fuge.h"

struct Setzung_Optionen {
  double grenztiefe;     // m below the base; 0 at 2 decimals or less: searched
  double zul_setzung;    // m
  double zul_neigung_x;  // rad, about the x axis
  double zul_neigung_y;  // rad, about the y axis
  double erdwiderstand;  // share of the passive earth pressure in front that is mobilised
  int zeilenstart;       // first number of the combination column
  Nachweis_Druckfunktion drucken;  // writes an introduction when set
  int markiert;          // the only combination whose derivation is listed; -1 all
  // The results per combination judge: SETZUNG_BEIDE settlement and tilt;
  // SETZUNG_NUR_SETZUNG or SETZUNG_NUR_NEIGUNG one of them alone (its value
  // where it has no limit), for a choice of the worst loads of each.
  int massstab;
  // The number each row lists under, where rows share one (a combination
  // with its settlement's and its tilt's loads); null: numbered from
  // zeilenstart.
  const int *nummern;
};
enum { SETZUNG_BEIDE = 0, SETZUNG_NUR_SETZUNG = 1, SETZUNG_NUR_NEIGUNG = 2 };

Setzung_Optionen *Init_Setzung_Optionen(Setzung_Optionen *o);

// 0 after a run; 1 when the layer table is empty (the check then says so,
// and every result and modulus it is given becomes 0). Moduli come from the
// strip and the rectangle only; the others get 0.
int Nachweis_Setzung(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *lasten,
                     Setzung_Optionen *o, int notizliste, double *ergebnisse, double *bettungsmoduln);
