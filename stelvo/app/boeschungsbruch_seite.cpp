// The slip-circle page: a master switch, the stress model, the rectangle and
// grid of the circle centres and the radius variation between Z1 and Z2.
#include "stelvo/app/boeschungsbruch_seite.h"

#include "platform/window/zelkwin.h"
#include "stelvo/app/bemessungsoptionen.h"
#include "stelvo/app/klemmen.h"
#include "stelvo/app/dialog_bereiche.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/wall/wall_outline.h"

namespace {

// Draws the slip-circle settings into a view area, with the fields and switches tied by pointer to
// the global working copy of the design options. Set_Boeschungsbruch_Umriss has to store the wall
// outline first, because the default rectangle of centres and the Z1 coordinates are read from it.
// Each drawing then derives the enable words from the working copy, fills in missing search values
// if the search is on, and adds the controls from top to bottom.
constexpr int FONT = 0x1000, FONT_BOLD = 0x11000;
// The wall outline the defaults are taken from, and the enable words the
// page's rules set at each drawing.
struct Seite {
  double ecke_y[8], ecke_z[8];
  int master, z1, z2;
};
// Static because the view area is given the addresses of master, z1 and z2, which must stay valid
// after the drawing function returns.
Seite S;

void feld(int area, int x, int y, double* value, const char* format, int colour, int* enable, bool limit,
          Wert_Feld bereich) {
  // The field has to be added first: the callback and the value range below both attach to the
  // last field of the area.
  Add_Float_to_View_Area(area, x, y, value, format, FONT, colour, enable);
  if (limit) Set_Last_Change_Callback(area, Limit_Positiv_Sonst_10);
  Bereich_Letztes_Feld(area, bereich);
}

// A search switched on needs a grid of centres, a slice width, a radius step
// and a way of varying the radius: values never given (0) get defaults, the
// rectangle spans the wall from the toe to the heel and from the head's level
// up by the wall's height.
void suchvorgaben_ergaenzen(Bemessungsoptionen_Arbeitskopie& a) {
  // Negative values are replaced as well as zeros; a positive entry is kept.
  for (double* v : {&a.Lamellenbreite_max, &a.Raster_y, &a.Raster_z, &a.dr_min})
    if (*v <= 0.0) *v = 10.0;
  // An unknown variation falls back to the fixed point Z1 at the front end of the toe, a choice
  // that needs no typed coordinates.
  if (a.Radiusvariation < 1 || a.Radiusvariation > 3) a.Radiusvariation = 1, a.Z1_Quelle = 1;
  // A span of zero in either direction resets both, so the rectangle is taken from the outline as
  // a whole.
  if (a.y_von == a.y_bis || a.z_von == a.z_bis) {
    a.y_von = S.ecke_y[0], a.y_bis = S.ecke_y[7];
    // z points downward, so negative values lie above the head. With the toe's lower corner at z =
    // 400 the centres run from -400 to 0.
    a.z_von = -S.ecke_z[0], a.z_bis = 0.0;
  }
}

}  // namespace

void Calc_Blatt_Wandumriss(const WSM_Geometrie& g, double y[8], double z[8]) {
  double wy[8], wz[8];
  Calc_Wall_Outline(0.0, wy, wz, g);
  // Corner 4 becomes the origin and the sign of z is turned. With wz[4] = 400, a corner at wz = 0
  // gets z = 400.
  for (int i = 0; i < 8; ++i) y[i] = wy[i] - wy[4], z[i] = -(wz[i] - wz[4]);
}

void Set_Boeschungsbruch_Umriss(const WSM_Geometrie& g) { Calc_Blatt_Wandumriss(g, S.ecke_y, S.ecke_z); }

void Draw_Seite_Boeschungsbruch(int area) {
  Bemessungsoptionen_Arbeitskopie& a = Bemessungsoptionen_Arbeitskopie_Global();
  Clamp_Schiefstellung_zul();
  // Copied before any control is added, since the colours and the other enable words depend on it.
  S.master = a.Gleitkreis_Optionen[0];
  if (S.master) suchvorgaben_ergaenzen(a);
  const int dunkel = Nearest_RGB_Color(10, 0, 120), grau = Nearest_RGB_Color(190, 190, 190);
  const int farbe = S.master ? dunkel : grau;
  // The master switch has no enable word, so it stays usable while the search is off and the rest
  // is grey.
  Add_Checkbox_to_View_Area(area, 30, 20, "Böschungsbruchberechnung durchführen", FONT_BOLD, dunkel,
                            &a.Gleitkreis_Optionen[0], nullptr);
  Add_Radio_to_View_Area(area, 50, 46, "Mit totalen Spannungen (Porenwasserdruck)", FONT, farbe, 1,
                         &a.Gleitkreis_Optionen[1], &S.master);
  Add_Radio_to_View_Area(area, 50, 64, "Mit effektiven Spannungen (horiz. Wasserdruck)", FONT, farbe, 0,
                         &a.Gleitkreis_Optionen[1], &S.master);
  Add_Text_to_View_Area(area, 30, 92, "Maximale Lamellenbreite:", FONT, farbe, 0);
  feld(area, 230, 92, &a.Lamellenbreite_max, "%3.0lf", farbe, &S.master, true, WF_LAMELLENBREITE);
  Add_Text_to_View_Area(area, 290, 92, "cm", FONT, farbe, 0);

  Sheet_Printf_Underlined(area, 30, 124, FONT, farbe, 1, "%s", "Rechteckbereich der Gleitkreismittelpunkte");
  struct Bereich {
    const char* von;
    const char* bis;
    double* a;
    double* b;
  } bereiche[] = {{"von y =", "bis y =", &a.y_von, &a.y_bis}, {"von z =", "bis z =", &a.z_von, &a.z_bis}};
  for (int i = 0; i < 2; ++i) {
    const int y = 148 + 22 * i;
    Add_Text_to_View_Area(area, 30, y, bereiche[i].von, FONT, farbe, 0);
    feld(area, 100, y, bereiche[i].a, "%5.0lf", farbe, &S.master, false, WF_GLEITKREIS_KOORDINATE);
    Add_Text_to_View_Area(area, 190, y, bereiche[i].bis, FONT, farbe, 0);
    feld(area, 250, y, bereiche[i].b, "%5.0lf", farbe, &S.master, false, WF_GLEITKREIS_KOORDINATE);
    Add_Text_to_View_Area(area, 335, y, "cm", FONT, farbe, 0);
  }
  Add_Text_to_View_Area(area, 30, 198, "Anzahl Rasterpunkte in y-Richtung:", FONT, farbe, 0);
  feld(area, 290, 198, &a.Raster_y, "%3.0lf", farbe, &S.master, true, WF_RASTERPUNKTE);
  Add_Text_to_View_Area(area, 30, 220, "Anzahl Rasterpunkte in z-Richtung:", FONT, farbe, 0);
  feld(area, 290, 220, &a.Raster_z, "%3.0lf", farbe, &S.master, true, WF_RASTERPUNKTE);

  Sheet_Printf_Underlined(area, 30, 252, FONT, farbe, 1, "%s", "Variation des Radius");
  const char* const variation[] = {"Zwangspunkt Z1 vorgeben (keine Variation)", "Zwischen den zwei Punkten Z1 und Z2",
                                   "Maximal bis zum Punkt Z2"};
  for (int i = 0; i < 3; ++i)
    Add_Radio_to_View_Area(area, 50, 276 + 18 * i, variation[i], FONT, farbe, i + 1, &a.Radiusvariation, &S.master);

  // Z1 can be typed only if the variation uses it and its source is free entry; Z2 only if the
  // radius varies. Variation 2 with source 0 opens both, variation 3 only Z2.
  S.z1 = S.master && a.Radiusvariation != 3 && a.Z1_Quelle == 0;
  S.z2 = S.master && a.Radiusvariation != 1;
  Add_Text_to_View_Area(area, 90, 340, "y[cm]       z[cm]          Punkt", FONT, farbe, 0);
  Add_Text_to_View_Area(area, 30, 362, "Z1 =", FONT, S.z1 ? dunkel : grau, 0);
  const char* const quelle[] = {"Z1 = vorderes Spornende", "Z1 = hinteres Spornende", "Z1 frei eingeben"};
  // The stored values differ from the order on screen: free entry is listed last but stored as 0.
  const int quelle_wert[] = {1, 2, 0};
  for (int i = 0; i < 3; ++i)
    Add_Radio_to_View_Area(area, 280, 362 + 18 * i, quelle[i], FONT, farbe, quelle_wert[i], &a.Z1_Quelle, &S.master);
  // For a source at a wall corner the coordinates are rewritten at each drawing, so they follow
  // the current outline. This must come before the two Z1 fields are added, which then show the
  // corner's values in grey.
  if (a.Z1_Quelle == 1 || a.Z1_Quelle == 2) {
    const int ecke = a.Z1_Quelle == 1 ? 0 : 7;
    a.Z1_y = S.ecke_y[ecke], a.Z1_z = S.ecke_z[ecke];
  }
  feld(area, 80, 362, &a.Z1_y, "%5.0lf", S.z1 ? dunkel : grau, &S.z1, false, WF_GLEITKREIS_KOORDINATE);
  feld(area, 160, 362, &a.Z1_z, "%5.0lf", S.z1 ? dunkel : grau, &S.z1, false, WF_GLEITKREIS_KOORDINATE);
  Add_Text_to_View_Area(area, 30, 424, "Z2 =", FONT, farbe, 0);
  feld(area, 80, 424, &a.Z2_y, "%5.0lf", S.z2 ? dunkel : grau, &S.z2, false, WF_GLEITKREIS_KOORDINATE);
  feld(area, 160, 424, &a.Z2_z, "%5.0lf", S.z2 ? dunkel : grau, &S.z2, false, WF_GLEITKREIS_KOORDINATE);
  Add_Text_to_View_Area(area, 30, 454, "Min. Variation des Radius dr =", FONT, farbe, 0);
  feld(area, 260, 454, &a.dr_min, "%3.0lf", farbe, &S.master, true, WF_DR_MIN);
  Add_Text_to_View_Area(area, 320, 454, "cm", FONT, farbe, 0);
}
