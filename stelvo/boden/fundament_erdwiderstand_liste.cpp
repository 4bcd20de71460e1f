// The derivation of the passive earth pressure in front of the footing that
// the take-over computed: how its coefficient was found, the diagram of its
// distribution beside the derivation table, and its resultant.
#include <cmath>
#include <cstdio>

#include "platform/listfile/oli_layout.h"
#include "stelvo/boden/erddruck_diagramm.h"
#include "stelvo/boden/erddruck_ergebnis.h"
#include "stelvo/boden/erddruck_herleitung.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/boden/erddruck_wandreibung.h"
#include "stelvo/boden/fundament_texte.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"

namespace {

// Prints how the passive earth pressure in front of the footing was derived, from values already
// held in the foundation state. Print_Erdwiderstand_Fundament prepares that state, writes the
// heading and picks Vor_2021 or Ab_2021 by the year of the earth-pressure standard. Both name the
// assumptions, call Diagramm_Und_Herleitung for picture and derivation, and close with the
// resultant and its depth.
constexpr const char *DIN_4085 = "DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011";

// Equal at three decimals, so a typed 0.333 or 0.667 is recognised as one or two thirds.
bool Gleich(double a, double b) { return Round_To_Decimals(std::fabs(a - b), 3) == 0.0; }

// delta_p as a share of phi, as the sentence names it.
void Wandreibungsanteil(double r, char *text, size_t groesse) {
  // Known fractions come first; any other ratio is written with two decimals, 0.5 as 0.50.
  if (Round_To_Decimals(r, 3) == 0.0) std::snprintf(text, groesse, "0");
  else if (Gleich(r, 1.0 / 3.0)) std::snprintf(text, groesse, "1/3\316/.\316r\332");
  else if (Gleich(r, 2.0 / 3.0)) std::snprintf(text, groesse, "2/3\316/.\316r\332");
  else if (Gleich(r, 1.0)) std::snprintf(text, groesse, "\332");  // phi
  else std::snprintf(text, groesse, "%.2f\316/.\316r\332", r);
}

// The diagram of the distribution on the left, its derivation indented
// beside it.
void Diagramm_Und_Herleitung(FILE *liste, const Fundament_Zustand &Z, int art) {
  Erddruck_Diagramm s;
  Init_Erddruck_Diagramm(&s);
  s.nebeneinander = 1;
  s.bildhoehe = 3.0;
  s.bildbreite = 5.0;
  s.z_bild_oben = Z.vorgaben.z_kopf;
  s.z_bild_unten = Z.vorgaben.z_fuss;
  Erddruck_Ergebnis e;
  Init_Erddruck_Ergebnis(&e, 0, 0);
  std::snprintf(e.symbol_rechts, sizeof e.symbol_rechts, "e");
  // Puts the pressure kind in front of the index: 'p' gives phg, '0' gives 0hg.
  std::snprintf(e.index_rechts, sizeof e.index_rechts, "%chg", art);
  e.anzahl_rechts = Z.anzahl_abschnitte;
  e.abschnitte_rechts = Z.abschnitte;  // borrowed from the state, not released here
  // Comes before the position is stored, so that the space for the picture, 3.0 high, is settled
  // before picture and text share one starting point.
  OLI_reserveSpaceCM(liste, 4.0);
  const int slot = Oli_Store_Position(liste);
  Plot_Erddruck_Diagramm(liste, s, &Z.profil, 1, &e);
  // Goes back to the height where the picture began, so the derivation runs beside it and not
  // below.
  Oli_Restore_Position(liste, slot);
  const double rand = Oli_Left_Margin();
  // Clears the picture's width of 5.0 and leaves a gap of 1.5. The old margin is set again at the
  // end, or all later text would stay indented.
  Oli_Set_Left_Margin(liste, rand + 6.5);
  Print_Erddruck_Herleitung(liste, art, &Z.profil, &Z.vorgaben, Z.anzahl_abschnitte, Z.abschnitte, 0.0, 0, nullptr,
                            art == '0' ? HERLEITUNG_RUHEDRUCK : HERLEITUNG_BODENGEWICHT, 0, 0);
  Oli_Set_Left_Margin(liste, rand);
}

// Uses the kind 'p' for diagram and resultant with every method, at-rest pressure included, and
// states that cohesion is neglected without asking the cohesion switch.
void Vor_2021(FILE *liste, const Fundament_Zustand &Z) {
  const Fundament_Daten &d = Z.daten;
  char anteil[40];
  Wandreibungsanteil(d.wandreibung_verhaeltnis, anteil, sizeof anteil);
  Oli_Text(liste, "Der Wandreibungswinkel wird, sofern nicht vorgegeben, mit \275\316\\p\316r = %s angenommen.", anteil);
  // A method outside 0 to 2 gets no sentence, but diagram and resultant still follow.
  switch (d.erdwiderstand_verfahren) {
    case 1:
      Oli_Text(liste, "Der Erdwiderstandsbeiwert K\316\\pgh\316r wird, sofern nicht vorgegeben, für ebene Gleitflächen "
                      "ermittelt.");
      break;
    case 2:
      Oli_Text(liste, "Der Erdwiderstandsbeiwert K\316\\pgh\316r wird, sofern nicht vorgegeben,");
      // Adding the standard to the literature list yields the number printed in the brackets.
      Oli_Text(liste, "   bei \332 \362 %.0f\370 für gekrümmte Gleitflächen nach [%d], Angang C, ", d.grenzwinkel,
               Oli_Literature_Add(DIN_4085));
      Oli_Text(liste, "   bei \332 < %.0f\370 für ebene Gleitflächen ermittelt.", d.grenzwinkel);
      break;
    case 0:
      Oli_Text(liste, "Der Erdwiderstandsbeiwert wird, sofern nicht vorgegeben, für Erdruhedruck ermittelt "
                      "K\316\\pgh\316r = K\316\\pgh,0\316r.");
      break;
    default:
      break;
  }
  Oli_Text(liste, "Eventuell vorhandene Kohäsion wird vernachlässigt.");
  Oli_Advance_Lines(liste, 0.5);
  Diagramm_Und_Herleitung(liste, Z, 'p');
  Oli_Text(liste, "Der resultierende maximale Erdwiderstand ergibt sich zu E\316\\phg\316r = %.2f kN/m,  bei z\316\\s\316r = "
                  "%.2f m.",
           Z.E_p, Z.z_s);
}

void Ab_2021(FILE *liste, const Fundament_Zustand &Z) {
  const Fundament_Daten &d = Z.daten;
  const int verfahren = d.erdwiderstand_verfahren;
  switch (verfahren) {
    case 1: Oli_Text(liste, "Der Erdwiderstand wird für ebene Gleitflächen ermittelt."); break;
    case 2: Oli_Text(liste, "Der Erdwiderstand wird für gekrümmte Gleitflächen ermittelt."); break;
    case 0: Oli_Text(liste, "Als Erdwiderstand wird der Erdruhedruck angesetzt."); break;
    default: break;
  }
  // At-rest pressure involves no wall friction, so friction and cohesion are described only for
  // the methods with slip surfaces.
  if (verfahren != 0) {
    Print_Wandreibungswinkel(liste, 1, d.wandreibung_klasse, verfahren == 2, d.wandreibung_verhaeltnis, nullptr,
                             nullptr);
    if (d.kohaesion_ein && d.kohaesion_anteil > 0)
      Oli_Text(liste, "Die Kohäsion wird mit %d%%%% berücksichtigt.", d.kohaesion_anteil);
  }
  // One letter steers the diagram's index, the kind of derivation and the symbol of the resultant,
  // which keeps the three consistent.
  const char art = verfahren == 0 ? '0' : 'p';
  Diagramm_Und_Herleitung(liste, Z, art);
  Oli_Text(liste, "Der resultierende maximale Erdwiderstand ergibt sich zu E\316\\%chg\316r = %.2f kN/m,  bei "
                  "z\316\\s\316r = %.2f m.",
           art, Z.E_p, Z.z_s);
}

}  // namespace

int Print_Erdwiderstand_Fundament(FILE *liste, int ebene, Fundament_Daten *d, int notizliste) {
  // Has to run before the state is read below; E_p, z_s and the pressure sections are taken from
  // there and not computed here.
  Prepare_Fundament_Daten(d, 0, notizliste);
  const Fundament_Zustand &Z = *Get_Fundament_Zustand();
  Oli_Heading(liste, ebene, "%s", Z.daten.norm != 0 ? "Charakteristischer Erdwiderstand" : "Erdwiderstand");
  Oli_Advance_Lines(liste, 0.2);
  // 2020 still takes the first branch, 2021 the second.
  if (Get_Erddruck_Normjahr() < 2021) Vor_2021(liste, Z);
  else Ab_2021(liste, Z);
  Oli_Advance_Lines(liste, 1.0);
  return 0;
}
