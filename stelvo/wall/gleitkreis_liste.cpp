// Listing of one slip circle (see gleitkreis_liste.h).
#include "stelvo/wall/gleitkreis_liste.h"

#include <algorithm>

#include "platform/listfile/oli_layout.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/gleitkreis_auswertung.h"
#include "stelvo/wall/gleitkreis_bild.h"
#include "stelvo/wall/gleitkreis_lamellen.h"
#include "stelvo/wall/gleitkreis_zustand.h"

namespace {

// The room of a heading in the list: the space above it and two lines.
constexpr double UEBERSCHRIFT_CM = 0.254 + 2.0 * OLI_LINE_CM;
// The room of the circle's values above its picture: three lines of the
// print's text (0.45 cm each), the half line after them and the space the
// print leaves around a picture.
constexpr double WERTE_CM = 2.0;

// The same circle as the one listed last (to three decimals).
bool Wie_Zuletzt(const Gleitkreis_Zustand& z) {
  return Round_To_Decimals(z.Mittelpunkt_y - z.Letzter_Kreis_y, 3) == 0 &&
         Round_To_Decimals(z.Mittelpunkt_z - z.Letzter_Kreis_z, 3) == 0 &&
         Round_To_Decimals(z.Radius - z.Letzter_Kreis_r, 3) == 0;
}

// The width of the circle's picture: the run's, at most the room of the
// page right of the margin; all of that room for a width of 0.
double Bild_Breite(const WSM_Gleitkreis_Lauf* lauf) {
  const double raum = Oli_Page_Width() - Oli_Left_Margin();
  return lauf->plot_breite > 0.0 ? std::min(lauf->plot_breite, raum) : raum;
}

// Centre and radius and, for a sensible circle, its ends and its lowest
// point, a line each, then the picture below them across the page's width and the
// slice tables.
void Write_Kreis(FILE* liste, const WSM_Gleitkreis_Lauf* lauf, const Gleitkreis_Zustand& z, double wert) {
  Oli_Text(liste, "Mittelpunkt  y╬\\m╬r = %.2f m,  z╬\\m╬r = %.2f m;   Radius  r = %.2f m", z.Mittelpunkt_y,
           z.Mittelpunkt_z, z.Radius);
  if (wert >= GLEITKREIS_NICHT_SINNVOLL) {
    Oli_Text(liste, "Gleitkreis nicht sinnvoll");
    return;
  }
  Oli_Text(liste, "Anfang/Ende  y╬\\a╬r = %.2f m,  y╬\\e╬r = %.2f m", z.Austritt_y, z.Eintritt_y);
  Oli_Text(liste, "Unterster Punkt  y╬\\u╬r = %.2f m,  z╬\\u╬r = %.2f m", z.Tiefster_Punkt_y, z.Tiefster_Punkt_z);
  Oli_Advance_Lines(liste, 0.5);
  // A picture that cannot be drawn is left out; its tables follow.
  (void)Write_Lamellen_Tabellen(liste, lauf->ergebnisart, z.Anzahl_Baukoerper, Bild_Breite(lauf));
}

}  // namespace

void Write_Gleitkreis_Liste(FILE* liste, const WSM_Gleitkreis_Lauf* lauf, int index,
                            const Gleitkreis_Kombination* kombination, int ebene, double wert) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  const bool verweis =
      z.Letzter_Kreis_r > 1.0 && index >= 1 && index - 1 < lauf->anzahl_kombinationen && Wie_Zuletzt(z);
  // The heading stays with the circle's values and the picture below them:
  // the room of all is kept together before the heading, so that a page
  // break comes above it.
  if (!verweis) OLI_reserveSpaceCM(liste, UEBERSCHRIFT_CM + WERTE_CM + Gleitkreis_Bild_Hoehe(Bild_Breite(lauf)));
  Oli_Heading(liste, ebene, "%s", kombination ? kombination->name : "");
  if (verweis)
    Oli_Text(liste, "siehe %s", lauf->kombinationen[index - 1].name);
  else
    Write_Kreis(liste, lauf, z, wert);
  z.Letzter_Kreis_y = z.Mittelpunkt_y;
  z.Letzter_Kreis_z = z.Mittelpunkt_z;
  z.Letzter_Kreis_r = z.Radius;
}
