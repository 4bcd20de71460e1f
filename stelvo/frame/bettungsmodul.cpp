#include "stelvo/frame/bettungsmodul.h"

#include "stelvo/frame/rahmen_lauf.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_lauf.h"

double Calc_Bettungsmodul_Setzung(WSM_Projekt* p) {
  const int fuehrung = p->Nachweisfuehrung;
  const int setzung = p->Nachweis_Schalter & 1;
  p->Nachweisfuehrung = 1;
  Init_Fundament_Daten(p, 0);
  p->Nachweis_Schalter |= 1;
  Run_Frame_Analysis(p, 0, 0);
  Run_Standsicherheit_Nachweis(nullptr, NW_1976_SETZUNG, p);
  p->Nachweis_Schalter = (p->Nachweis_Schalter & ~1) | setzung;
  p->Nachweisfuehrung = fuehrung;
  double kleinster = 0.0;
  const Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, NW_1976_SETZUNG);
  for (int i = 0; e->setzung_zusatz && i < e->anzahl; ++i) {
    const double k = e->setzung_zusatz[i];
    if (k > 0.0 && (kleinster == 0.0 || k < kleinster)) kleinster = k;
  }
  Free_Alle_Nachweis_Ergebnisse(p);
  return (kleinster > 0.0 ? kleinster : p->Bettungsmodul) * 0.001;
}
