// Characteristic earth-pressure load cases of the external stability: an
// earth-side series (self weight of the soil, water overpressure, one case per
// acting load on the terrain, their superposition) on a vertical section line
// behind the wall, and an air-side series (earth resistance in front of the
// wall). Each case assembles the soil profile handed to the earth-pressure
// library, keeps the library's depth sections and the converted resultants.
//
// Lengths of the project in cm, of the library in m. The outline, terrain
// polygon and air-side line that a set build computes stay in module state;
// the side operations read them, so they run after a set build.
#pragma once

#include <vector>

#include "stelvo/wall/nachweis_eintraege.h"

struct WSM_Projekt;
struct Erddruck_Lastfaelle;
struct Erddruck_Profil;

// Load-case key of the water overpressure (the others are the checks' keys).
constexpr int LF_WASSERUEBERDRUCK = 3;

// Builds the set (left empty by the caller) from the project. The third
// argument is not read. Answers 0. May lengthen the project's last soil layer
// to the heel's underside.
int Calc_Erddruck_Lastfaelle_Standsicherheit(WSM_Projekt* p, Erddruck_Lastfaelle* set, int reserviert);

// Earth-side case k of the set from n keys with factors (a repeated key counts
// with its last factor); writes the terrain height at the section line above
// the crown (cm). Answers 1 without any effect when k is beyond the series.
int Calc_Erddruck_Erdseite_Standsicherheit(WSM_Projekt* p, int k, const int* keys, const double* factors,
                                           int n, Erddruck_Lastfaelle* set, double* h_g);

// Air-side case k (k below the air-side count). situation -1 gives
// characteristic pressures, 0..3 divides them by the earth-resistance factor of
// that design situation; h_g is what the earth side returned, f_red the
// reduction factor of the earth resistance. Answers 0.
int Calc_Erddruck_Luftseite_Standsicherheit(WSM_Projekt* p, int k, const int* keys, const double* factors,
                                            int n, int situation, Erddruck_Lastfaelle* set, double h_g,
                                            double f_red);

// The earth-side profile of vertical slip surfaces without surcharges (terrain
// behind the heel end, layers split at the heel's top), after refreshing the
// geometry and the working settings as a set build does; pr holds no lists.
void Build_Erdseite_Profil_Lotrecht(WSM_Projekt* p, Erddruck_Profil* pr);

// The project's earth-pressure geometry refreshed into the working settings;
// for the air side also their reference height raised by the terrain height
// h_g at the section line and lowered by a heel underside below the toe's.
void Prepare_Erddruck_Arbeit(WSM_Projekt* p);
void Prepare_Erddruck_Luftseite(WSM_Projekt* p, double h_g);
// The resultant of case k's sections stored in the set: earth side with E_h
// negated, the height as z * 100 - Z4 - h_g and the abscissa from the toe's
// front edge (cm); air side with E_h as it is and no abscissa.
void Store_Erdseite_Resultierende(Erddruck_Lastfaelle* set, int k, double h_g);
void Store_Luftseite_Resultierende(Erddruck_Lastfaelle* set, int k, double h_g);

// The outline corners and the terrain of the last set build (cm).
struct Erddruck_Wandgeometrie {
  double wy[8], wz[8];
  int anzahl_gelaende;   // points of the closed earth-side terrain polygon
  std::vector<double> ty, tz;
  int anzahl_luft;       // points of the air-side line
  double ay[6], az[6];
};
const Erddruck_Wandgeometrie& Get_Erddruck_Wandgeometrie();
// Recomputes that geometry from the project, and lengthens the last soil
// layer to the heel's underside when it ends above it.
void Update_Erddruck_Wandgeometrie(WSM_Projekt* p);
