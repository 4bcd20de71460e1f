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

// The same circle as the one listed last (to three decimals).
bool Wie_Zuletzt(const Gleitkreis_Zustand& z) {
  return Round_To_Decimals(z.Mittelpunkt_y - z.Letzter_Kreis_y, 3) == 0 &&
         Round_To_Decimals(z.Mittelpunkt_z - z.Letzter_Kreis_z, 3) == 0 &&
         Round_To_Decimals(z.Radius - z.Letzter_Kreis_r, 3) == 0;
}

// Centre, radius and, for a sensible circle, its ends and lowest point
// beside the picture, then the picture and the slice tables.
void Write_Kreis(FILE* liste, const WSM_Gleitkreis_Lauf* lauf, const Gleitkreis_Zustand& z, double wert) {
  OLI_reserveSpaceCM(liste, lauf->plot_breite * 2.0 / 3.0);
  const bool sinnvoll = wert < GLEITKREIS_NICHT_SINNVOLL;
  const int platz = sinnvoll ? Oli_Store_Position(liste) : -1;
  const double m0 = Oli_Left_Margin();
  Oli_Set_Left_Margin(liste, m0 + lauf->plot_breite);
  // A title with two values and half a line after them.
  auto block = [liste](const char* titel, const char* f1, double a, const char* f2, double b) {
    Oli_Text(liste, "%s", titel);
    Oli_Text(liste, f1, a);
    if (f2) Oli_Text(liste, f2, b);
    Oli_Advance_Lines(liste, 0.5);
  };
  block("Mittelpunkt", "y╬\\m╬r = %.2f m", z.Mittelpunkt_y, "z╬\\m╬r = %.2f m", z.Mittelpunkt_z);
  block("Radius", "r = %.2f m", z.Radius, nullptr, 0.0);
  if (!sinnvoll) {
    Oli_Set_Left_Margin(liste, m0);
    Oli_Text(liste, "Gleitkreis nicht sinnvoll");
    return;
  }
  block("Anfang/Ende", "y╬\\a╬r = %.2f m", z.Austritt_y, "y╬\\e╬r = %.2f m", z.Eintritt_y);
  block("Unterster Punkt", "y╬\\u╬r = %.2f m", z.Tiefster_Punkt_y, "z╬\\u╬r = %.2f m", z.Tiefster_Punkt_z);
  Oli_Set_Left_Margin(liste, m0);
  Oli_Restore_Position(liste, platz);
  Oli_Free_Position(platz);
  // A picture that cannot be drawn is left out; its tables follow.
  (void)Write_Lamellen_Tabellen(liste, lauf->ergebnisart, z.Anzahl_Baukoerper, lauf->plot_breite);
}

}  // namespace

void Write_Gleitkreis_Liste(FILE* liste, const WSM_Gleitkreis_Lauf* lauf, int index,
                            const Gleitkreis_Kombination* kombination, int ebene, double wert) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  const bool verweis =
      z.Letzter_Kreis_r > 1.0 && index >= 1 && index - 1 < lauf->anzahl_kombinationen && Wie_Zuletzt(z);
  // The heading stays with the picture below it (up to twice as high as
  // wide): the room of both is kept together before the heading, so that a
  // page break comes above it.
  if (!verweis)
    OLI_reserveSpaceCM(liste, UEBERSCHRIFT_CM + std::max(lauf->plot_breite * 2.0 / 3.0,
                                                         Gleitkreis_Bild_Hoehe(lauf->plot_breite)));
  Oli_Heading(liste, ebene, "%s", kombination ? kombination->name : "");
  if (verweis)
    Oli_Text(liste, "siehe %s", lauf->kombinationen[index - 1].name);
  else
    Write_Kreis(liste, lauf, z, wert);
  z.Letzter_Kreis_y = z.Mittelpunkt_y;
  z.Letzter_Kreis_z = z.Mittelpunkt_z;
  z.Letzter_Kreis_r = z.Radius;
}
