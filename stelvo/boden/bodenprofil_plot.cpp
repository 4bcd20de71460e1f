// The soil profile in front of the footing as a graphic block of the list:
// the layers as coloured, hatched bands with their levels and names, the
// footing with its axis and levels, and the ground water. Two layouts: one
// scaled to the plot height, one with fixed positions.
#include <algorithm>
#include <cstdio>

#include "stelvo/boden/boden_farbe.h"
#include "stelvo/boden/fundament_texte.h"
#include "stelvo/core/output.h"
#include "stelvo/lists/ioliplot.h"

namespace {

constexpr double MARKE = 0.6;  // size of the level marks

// Where the parts of the picture go, in the block's units.
struct Bild_Lage {
  double x0, x1;                    // window
  double band_links, band_rechts;   // the layer bands
  double erste_linie_rechts;        // the line at the top of the first layer
  double linie_rechts;              // the lines at the tops of the others
  double name_x, name_dz;           // layer names
  double kote_x;                    // level marks of the layers
  double fuss_links, fuss_rechts;   // the footing
  double fuss_kote_oben_x, fuss_kote_unten_x;
  double wasser_x, wasser_links, wasser_rechts;
};

void Zeichnen(FILE *liste, const Bild_Lage &b, int n, const Fundament_Schicht *s, double w, double sohle, double h_f,
              double a, double d) {
  FILE *g = Oli_Graf_State()->stream;
  Fprintf_If_Open(g, " 7 %d\n", 4);
  Fprintf_If_Open(g, " 8 %d\n", 6);
  Oli_Graf_Plain_Text(b.x0, -0.75 * d, "Bodenprofil");
  Fprintf_If_Open(g, " 6 %lf\n", 0.02);
  double oben = 0.0;
  for (int i = 0; i < n; ++i) {
    double unten = oben + s[i].dicke;
    if (i == n - 1) unten = std::max(unten, a);
    Oli_Graf_Set_Fill_Colour(Get_Boden_Farbe(s[i].phi, s[i].kohaesion, 0.0));
    Oli_Graf_Fill_Pattern(Get_Boden_Schraffur(s[i].phi, s[i].kohaesion, 0.0));
    Oli_Graf_Filled_Box(b.band_links, oben, b.band_rechts, std::min(unten, a));
    char kote[32];
    std::snprintf(kote, sizeof kote, "%s%.2f", oben == 0.0 ? "\361" : "", oben);  // plus-minus at the terrain
    Oli_Graf_Level_Mark(b.kote_x, oben, kote, 0, MARKE);
    Oli_Graf_Line(b.x0, oben, i == 0 ? b.erste_linie_rechts : b.linie_rechts, oben);
    Fprintf_If_Open(g, " 13 %lf\n", 0.2);
    Oli_Graf_Angled_Text(b.name_x, oben + b.name_dz, s[i].name);
    oben = unten;
    if (unten > a) break;
  }
  // The footing with its axis.
  const double fuss_oben = sohle - h_f;
  Oli_Graf_Fill_Pattern(11);
  Oli_Graf_Set_Fill_RGB(30, 255, 30);
  Oli_Graf_Filled_Box(b.fuss_links, fuss_oben, b.fuss_rechts, sohle);
  Oli_Graf_Rectangle(b.fuss_links, fuss_oben, b.fuss_rechts, sohle);
  const double achse = 0.5 * (b.fuss_links + b.fuss_rechts);
  Fprintf_If_Open(g, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
  Oli_Graf_Line(achse, fuss_oben - 0.3 * d, achse, sohle + 0.3 * d);
  Fprintf_If_Open(g, " 38 %d %s %d\n", 0, " ", 0);
  char kote[32];
  std::snprintf(kote, sizeof kote, "%.2f", fuss_oben);
  Oli_Graf_Level_Mark(b.fuss_kote_oben_x, fuss_oben, kote, 0, MARKE);
  std::snprintf(kote, sizeof kote, "%.2f", sohle);
  Oli_Graf_Level_Mark(b.fuss_kote_unten_x, sohle, kote, 0, MARKE);
  Oli_Graf_Line(b.band_rechts, sohle, b.x1, sohle);
  if (a > w) {
    Oli_Graf_Set_Line_RGB(0, 0, 150);
    std::snprintf(kote, sizeof kote, "%.2f", w);
    Oli_Graf_Water_Level_Mark(b.wasser_x, w, kote, MARKE);
    Fprintf_If_Open(g, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Oli_Graf_Line(b.wasser_links, w, b.wasser_rechts, w);
    Fprintf_If_Open(g, " 38 %d %s %d\n", 0, " ", 0);
    if (sohle > w) {
      std::snprintf(kote, sizeof kote, "%.2f", sohle);
      Oli_Graf_Level_Mark(b.fuss_kote_unten_x, sohle, kote, 0, MARKE);
    }
  }
  Fprintf_If_Open(liste, " -1\n");
}

}  // namespace

void Plot_Bodenprofil(FILE *liste, int n, const Fundament_Schicht *schichten, double wassertiefe,
                      double sohltiefe, double hoehe, double tiefe, double bildhoehe) {
  const double c = bildhoehe / (tiefe + 1.5), d = 1.0 / c;
  const Bild_Lage b{-3.0 * d, 2.0 * d, 0.0, 0.5 * d, 2.0 * d, 0.5 * d, 0.7 * d - 3.0 * d, 0.28 * d, -0.25 * d,
                    2.0 * d - 0.75 * d, 2.0 * d - 0.1 * d, 2.0 * d - 0.75 * d, 2.0 * d - 0.75 * d, -1.0 * d,
                    -3.0 * d, 2.0 * d};
  // Depths grow downwards: the block runs from the plot depth up to above the terrain.
  Oli_Graf_Open(liste, b.x0, tiefe, b.x1, -1.5 * d, c, 0.0, nullptr);
  Zeichnen(liste, b, n, schichten, wassertiefe, sohltiefe, hoehe, tiefe, d);
}

void Plot_Bodenprofil_Fest(FILE *liste, int n, const Fundament_Schicht *schichten, double wassertiefe,
                           double sohltiefe, double hoehe, double tiefe, double bildhoehe) {
  const double c = bildhoehe / (tiefe + 1.5), d = 1.0 / c;
  const Bild_Lage b{-2.5 * d, 2.5 * d, 0.0, 0.5, 3.0 * d, 0.5, -2.45 * d, 0.28 * d, -2.25 * d,
                    1.75, 3.0, 2.0, 0.75, -1.0, -1.25, 3.0};
  Oli_Graf_Open(liste, b.x0, tiefe, b.x1, -1.5 * d, c, 0.0, nullptr);
  Zeichnen(liste, b, n, schichten, wassertiefe, sohltiefe, hoehe, tiefe, d);
}
