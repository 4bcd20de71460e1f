// The slip-circle search of the example wall, shared by its test and the
// benchmark. The example leaves the search unset: a grid of 3 x 3 centres in
// front of and above the wall (cm, z downward), circles through a point
// 40 cm below the base in front of the stem, slices of at most 50 cm; the
// detailed listing is switched on so the governing circle is drawn and
// tabled.
#pragma once

#include "stelvo/wall/gr_dat01.h"

namespace gleitkreis_bench {

inline void Beispielwand_Suche(WSM_Projekt* p) {
  WSM_Gleitkreis_Vorgaben& v = p->Gleitkreis;
  v.y_von = -300, v.y_bis = 100, v.z_von = -600, v.z_bis = -100;
  v.Raster_y = v.Raster_z = 3;
  v.Radiusvariation = 1;
  v.Z1_Quelle = 0;
  v.Z1_y = -100, v.Z1_z = 400;
  v.Lamellenbreite_max = 50;
  p->Ausgabe_Ergebnisse |= 1 << 11;
}

}  // namespace gleitkreis_bench
