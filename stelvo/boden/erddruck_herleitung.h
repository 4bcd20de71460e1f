// Derivation report of one earth-pressure distribution: a table with one row
// per section boundary (depths, stresses, coefficients with their cited
// equations and numbered sources, angles, ordinates), then the resultant
// forces and their point of action.
#pragma once

#include <cstdio>

#include "stelvo/boden/erddruck_records.h"
#include "stelvo/lists/ioliwrt.h"

// Kinds of distribution (typ) that choose the default columns.
enum {
  HERLEITUNG_BODENGEWICHT = 0,
  HERLEITUNG_RUHEDRUCK = 1,
  HERLEITUNG_AUFLAST = 2,
  HERLEITUNG_WASSER = 3,
  HERLEITUNG_ORDINATEN = 4,
  HERLEITUNG_ERSATZBREITEN = 5,
  HERLEITUNG_AUFLAST_BREITEN = 6,
  HERLEITUNG_ORDINATEN_PRAEFIX = 7,
};

// Adds a legend entry whose symbol and meaning are final texts: "%%" stays
// for the list writer's second pass, every other '%' is doubled so that it
// prints as it stands.
void Add_Erddruck_Legende(const char *symbol, const char *bedeutung);

// art: '0' at rest, 'a'/'A' active, 'p'/'P' passive, other: no kind letter.
// vorgaben may be null. z_bezug is subtracted from every printed depth.
// extra_spalten: n_extra descriptors whose values hold two doubles per
// section (top, bottom). schalter, schalter_2: column switches (bit pairs
// on/off per group, legend bits). Writes nothing when n < 1.
void Print_Erddruck_Herleitung(FILE *list, int art, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben,
                               int n, const Erddruck_Abschnitt *abschnitte, double z_bezug, int n_extra,
                               const Oli_Column *extra_spalten, int typ, unsigned schalter, unsigned schalter_2);
// The same with the wall-friction column (mit_delta) and the slip-plane
// angle column (mit_theta) switched on.
void Print_Erddruck_Herleitung_Winkel(FILE *list, int art, const Erddruck_Profil *profil,
                                      const Erddruck_Vorgaben *vorgaben, int n, const Erddruck_Abschnitt *abschnitte,
                                      double z_bezug, int n_extra, const Oli_Column *extra_spalten, int typ,
                                      unsigned schalter, unsigned schalter_2, int mit_delta, int mit_theta);
