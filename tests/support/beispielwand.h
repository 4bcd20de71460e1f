// The example wall for the tests of the external stability: read from
// examples/WAND1_00.INP under a geotechnical code with its external earth
// pressures and characteristic loads, and each check type of the code given
// two combinations through the add operations (line by line, as the visitor
// of the load and check model hands them over): the permanent loads alone,
// then with every load on the terrain and on the stem.
#pragma once

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/boden/fundament_daten.h"
#include "stelvo/core/prefix.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_vorbereitung.h"
#include "stelvo/wall/schnittgroessen.h"

namespace beispielwand {

// One line of a combination: load-case kind, key and the two factors.
struct Zeile {
  int art, schluessel;
  double f1, f2;
};

// The check types of a code in the list writer's order.
inline const std::vector<int> REIHENFOLGE[3] = {
    {403, 402, 401, 404, 405, 406},
    {430, 433, 432, 431, 434, 435, 436},
    {450, 471, 470, 460, 451, 452, 472, 473},
};

// Partial factors of the permanent loads by check type (unfavourable): the
// global-safety code takes 1.0 throughout; the others 1.35 for sliding and
// bearing capacity, 1.1 for overturning, 1.0 for the serviceability checks.
inline double Gamma_G(int norm, int typ) {
  if (norm == 0) return 1.0;
  if (typ == 430 || typ == 450) return 1.1;
  if (Ist_Gleiten(typ) || Ist_Grundbruch(typ)) return typ == 460 ? 1.0 : 1.35;
  return 1.0;
}

// Two combinations per check: the permanent loads alone, then with every
// load on the terrain and on the stem (1.5 under partial factors).
inline std::vector<std::vector<Zeile>> Kombinationen(const WSM_Projekt* p, int typ) {
  const double g = Gamma_G(p->Grundbaunorm, typ);
  const double q = p->Grundbaunorm == 0 || g == 1.0 ? 1.0 : 1.5;
  std::vector<Zeile> staendig = {{LFA_EIGENGEWICHT_WAND, LF_EIGENGEWICHT_WAND, 1.0, g},
                                 {LFA_EIGENGEWICHT_BODEN, LF_EIGENGEWICHT_BODEN, 1.0, g}};
  if (Hat_Wasserueberdruck(p)) staendig.push_back({LFA_WASSERDRUCK, LF_WASSERUEBERDRUCK, 1.0, g});
  std::vector<Zeile> alle = staendig;
  for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i) alle.push_back({LFA_LINIENLAST, LF_LINIENLAST_BASIS + i, 1.0, q});
  for (int i = 0; i < p->Anzahl_Linienlasten; ++i) alle.push_back({LFA_FLAECHENLAST, LF_FLAECHENLAST_BASIS + i, 1.0, q});
  return {staendig, alle};
}

inline const void* Last(const WSM_Projekt* p, const Zeile& z) {
  if (z.art == LFA_LINIENLAST) return &p->Flaechenlasten[z.schluessel - LF_LINIENLAST_BASIS];
  if (z.art == LFA_FLAECHENLAST) return &p->Linienlasten[z.schluessel - LF_FLAECHENLAST_BASIS];
  return nullptr;
}

// Replaces the wall's area loads by one with its defaults and the name.
inline WSM_Flaechenlast& Eine_Flaechenlast(WSM_Projekt* p, const char* name) {
  p->Anzahl_Flaechenlasten = 1;
  Resize_Flaechenlasten(1, &p->Flaechenlasten);
  WSM_Flaechenlast& l = p->Flaechenlasten[0];
  Init_Flaechenlast(&l);
  std::snprintf(l.Name, LAST_NAME, "%s", name);
  return l;
}

// Reads the wall into p (cleared first) with the project prefix dir/WAND1,
// lets `aendern` change the record as read, sets up the code's foundation
// data, earth pressures and loads, and gives every check type of the code
// its two combinations. False when the example cannot be read.
inline bool Laden(WSM_Projekt* p, int norm, const std::string& dir,
                  const std::function<void(WSM_Projekt*)>& aendern = {}) {
  std::memset(p, 0, sizeof *p);
  FILE* f = std::fopen((std::string(ZK_SOURCE_DIR) + "/examples/WAND1_00.INP").c_str(), "rb");
  if (!f) return false;
  const bool gelesen = Read_Projekt_INP(f, p) == 0;
  std::fclose(f);
  if (!gelesen) return false;
  Set_Project_Prefix((dir + "/WAND1").c_str());
  p->Grundbaunorm = norm;
  if (aendern) aendern(p);
  Init_Fundament_Daten(p, norm);
  Calc_Erddruck_Lastfaelle_Standsicherheit(p, &p->Erddruck_Lastfaelle_Aussen, 0);
  Calc_Charakteristische_Schnittgroessen(p, 0);
  for (int typ : REIHENFOLGE[norm]) {
    const auto kombinationen = Kombinationen(p, typ);
    Create_Nachweis_Ergebnis(p, typ, static_cast<int>(kombinationen.size()));
    for (size_t k = 0; k < kombinationen.size(); ++k) {
      int position = 0;
      for (const Zeile& z : kombinationen[k])
        Add_Lastfall_Nachweis_Lastkollektiv(typ, p, 0, static_cast<int>(k), position++, static_cast<int>(k), z.art,
                                            z.f1, z.f2, Last(p, z), z.schluessel, nullptr);
    }
  }
  return true;
}

// Releases what Laden and the checks of every code hold, the project's
// arrays included.
inline void Freigeben(WSM_Projekt* p) {
  for (const auto& typen : REIHENFOLGE)
    for (int typ : typen) Free_Nachweis_Ergebnis(p, typ);
  Free_Fundament_Daten(&p->Fundament);
  Free_Projekt(p);
}

}  // namespace beispielwand
