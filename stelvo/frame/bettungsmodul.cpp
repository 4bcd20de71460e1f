#include "stelvo/frame/bettungsmodul.h"

#include <cstdio>

#include "stelvo/core/report.h"
#include "stelvo/frame/rahmen_lauf.h"
#include "stelvo/wall/bodenkoerper.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_lauf.h"

namespace {

// For its lifetime the project is checked by DIN 1054:1976 with the
// settlement check switched on; the way of checking and the switch are
// given back when it ends, however the run ends.
class Setzungslauf {
 public:
  explicit Setzungslauf(WSM_Projekt* p)
      : p_(p), fuehrung_(p->Nachweisfuehrung), setzung_(p->Nachweis_Schalter & 1) {
    p_->Nachweisfuehrung = 1;
    p_->Nachweis_Schalter |= 1;
  }
  ~Setzungslauf() {
    p_->Nachweis_Schalter = (p_->Nachweis_Schalter & ~1) | setzung_;
    p_->Nachweisfuehrung = fuehrung_;
  }
  Setzungslauf(const Setzungslauf&) = delete;
  Setzungslauf& operator=(const Setzungslauf&) = delete;

 private:
  WSM_Projekt* p_;
  int fuehrung_, setzung_;
};

// The smallest positive modulus of the settlement check's combinations, 0
// when it found none.
double kleinster_modul(WSM_Projekt* p) {
  double kleinster = 0.0;
  const Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, NW_1976_SETZUNG);
  for (int i = 0; e->setzung_zusatz && i < e->anzahl; ++i) {
    const double k = e->setzung_zusatz[i];
    if (k > 0.0 && (kleinster == 0.0 || k < kleinster)) kleinster = k;
  }
  return kleinster;
}

}  // namespace

double Calc_Bettungsmodul_Setzung(WSM_Projekt* p, double untere_grenze) {
  // Without a soil layer nothing settles: the given modulus stays, and the
  // frame run that follows says once what the wall lacks.
  if (Anzahl_Aktive_Bodenschichten(p) == 0) return p->Bettungsmodul;
  {
    const Setzungslauf lauf(p);
    Init_Fundament_Daten(p, 0);
    Run_Frame_Analysis(p, 0, 0);
    Run_Standsicherheit_Nachweis(nullptr, NW_1976_SETZUNG, p);
  }
  const double kleinster = kleinster_modul(p);
  Free_Alle_Nachweis_Ergebnisse(p);
  if (kleinster <= 0.0) return p->Bettungsmodul;
  if (kleinster >= untere_grenze) return kleinster;
  // A soft layer (small E_s) gives a modulus that a user could not type;
  // the frame is held to the same least modulus.
  char zeile[96];
  std::snprintf(zeile, sizeof zeile, "Der Bettungsmodul = %.1f -> %.1f kN/m³", kleinster, untere_grenze);
  Report_Box(nullptr, {"Aus der Setzung ergibt sich ein kleinerer Bettungsmodul,", "als die Eingabe zulässt:", zeile});
  return untere_grenze;
}
