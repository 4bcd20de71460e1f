// The slip-circle search of the example wall, shared by its test and the
// benchmark. The example leaves the search unset: a grid of 3 x 3 centres in
// front of and above the wall (cm, z downward), circles through a point
// 40 cm below the base in front of the stem, slices of at most 50 cm; the
// detailed listing is switched on so the governing circle is drawn and
// tabled.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/core/prefix.h"
#include "stelvo/wall/gleitkreis_vorbereitung.h"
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

// The example wall read from examples/WAND1_00.INP of the source tree
// `quelle`, its search set as above (or, with `eigene_suche`, the search
// the project itself gives, as the external-stability list runs it, only
// listed in detail) and prepared for a run whose files take the project
// prefix `praefix`; null when the file cannot be read.
inline WSM_Projekt* Beispielwand_Laden(const std::string& quelle, const std::string& praefix,
                                       bool eigene_suche = false) {
  auto* p = new WSM_Projekt;
  std::memset(p, 0, sizeof *p);
  FILE* f = std::fopen((quelle + "/examples/WAND1_00.INP").c_str(), "rb");
  const bool gelesen = f && Read_Projekt_INP(f, p) == 0;
  if (f) std::fclose(f);
  if (!gelesen) {
    delete p;
    return nullptr;
  }
  Set_Project_Prefix(praefix.c_str());
  if (eigene_suche)
    p->Ausgabe_Ergebnisse |= 1 << 11;
  else
    Beispielwand_Suche(p);
  Prepare_Gleitkreis_Berechnung(p);
  return p;
}

inline void Beispielwand_Freigeben(WSM_Projekt* p) {
  Free_Gleitkreis_Berechnung(p);
  Free_Projekt(p);
  delete p;
}

}  // namespace gleitkreis_bench
