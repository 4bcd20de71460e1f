// The rotational spring with its derivation, notes and register rows.
#include "stelvo/boden/drehfeder.h"

#include <algorithm>
#include <cmath>

#include "platform/window/numfmt.h"
#include "stelvo/boden/ausnutzung.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/setzung_beiwerte.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"

namespace {
constexpr int SUMMENLISTE = 9;
constexpr const char *KEY_X = "Drehfeder (um die x-Achse)";
constexpr const char *KEY_Y = "Drehfeder (um die y-Achse)";

int Ohne(double *c_x, double *c_y) {
  if (c_x) *c_x = 0.0;
  if (c_y) *c_y = 0.0;
  return 1;
}

void Einleitung(FILE *liste, int ebene) {
  Oli_Heading(liste, ebene, "Drehfeder des Systems Fundament-Baugrund");
  Oli_Indented_Text(liste, "Ermittlung der Drehfederkonstante mit Hilfe des Bettungsmodules.");
  Oli_Indented_Text(liste, "c\316\\v,X\316r = k\316\\s\316r \316/.\316r I\316\\x\316r");
  Oli_Indented_Text(liste, "c\316\\v,Y\316r = k\316\\s\316r \316/.\316r I\316\\y\316r");
  Oli_Advance_Lines(liste, 0.2);
  const int k = Oli_Literature_Add("Rausch, E.: Maschinenfundamente, Betonkalender 1973, Teil 2, Ernst & Sohn");
  Oli_Indented_Text(liste, "Abschätzung des Bettungsmodules nach [%d]", k);
  Oli_Indented_Text(liste, "k\316\\s\316r = E\316\\s\316r / (f\316/.\316r (b\316\\x\316r\316/.\316rb\316\\y\316r)"
                           "\316/0.5\316r)");
  Oli_Indented_Text(liste, "mit Formfaktor f abhängig vom Seitenverhältnis: 1:1 -> f = 0.45, 1:2 -> f 0.42, "
                           "1:4 -> f = 0.35");
  Oli_Advance_Lines(liste, 0.3);
}

// E_s of the one layer, else its mean from the base down to the limit depth.
double Steifemodul(FILE *liste, const Fundament_Daten &d, double sigma_0, bool streifen, double b) {
  const Fundament_Zustand &z = *Get_Fundament_Zustand();
  if (d.anzahl_schichten == 1) return d.schichten[0].e_s;
  double d_s;
  if (Round_To_Decimals(sigma_0, 2) <= 0.0) {
    const double b_min = streifen ? b : std::min(z.b_x, z.b_y);
    d_s = 2.0 * b_min;
    Oli_Text(liste,
             streifen ? "Abschätzung fuer Grenztiefe mit d\316\\s\316r = 2\316/.\316rb = 2\316/.\316r%.2f = %.2fm"
                      : "Abschätzung fuer Grenztiefe mit d\316\\s\316r = 2\316/.\316rb\316\\min\316r = "
                        "2\316/.\316r%.2f = %.2fm",
             b_min, d_s);
  } else {
    d_s = streifen ? Calc_Grenztiefe_Streifen(sigma_0, z.A)
                   : Calc_Grenztiefe_Rechteck(sigma_0, z.b_x, z.b_y, SETZUNG_KENNPUNKT * z.b_x,
                                              SETZUNG_KENNPUNKT * z.b_y);
  }
  const double E_s = Mean_Schicht_Steifemodul(d_s, d.einbindetiefe);
  Oli_Text(liste, "Gewogenes Mittel fuer Zusamendrückungsmodul bis zur Grenztiefe E\316\\m,cal\316r = %.2f "
                  "kN/m\316/2\316r",
           E_s);
  return E_s;
}

void Ablegen(const char *achse, const char *gross, const char *key, double c) {
  Oli_Notes_Add(SUMMENLISTE, "\316bDrehfeder um die %s-Achse", achse);
  Oli_Notes_Add(SUMMENLISTE, "\316b\316bc\316\\v,%s\316r\316b", gross);
  Oli_Notes_Add(SUMMENLISTE, "\316b= %.2f kNm", c);
  char index[8];
  std::snprintf(index, sizeof index, "v,%s", achse);
  Ausnutzung_Add_Tagged(key, "", "c", index, c, 0, "kNm");
}
}  // namespace

double Drehfeder_Formfaktor(double b_x, double b_y) {
  const double q = std::min(b_x, b_y) / std::max(b_x, b_y);
  if (Round_To_Decimals(q - 1.0, 2) >= 0.0) return 0.45;
  if (Round_To_Decimals(q - 0.5, 2) < 0.0) return (q - 0.5) * 0.28 + 0.42;
  return (q - 1.0) * 0.06000000000000005 + 0.45;
}

int Calc_Drehfeder_Fundament(FILE *liste, int ebene, Fundament_Daten *d, double sigma_0, int notizliste,
                             double *c_x, double *c_y) {
  Set_Fundament_Liste(liste);
  Prepare_Fundament_Daten(d, -1, notizliste);
  const Fundament_Zustand &z = *Get_Fundament_Zustand();
  const bool streifen = d->grundriss == GRUNDRISS_STREIFEN;
  if (!streifen && d->grundriss != GRUNDRISS_RECHTECK) return Ohne(c_x, c_y);
  const double b = z.b_y, L = streifen ? 1.0 : z.b_x;
  const double f = streifen ? 0.25 : Drehfeder_Formfaktor(z.b_x, z.b_y);
  const double A = L * b;
  Einleitung(liste, ebene);
  // Layers that did not make it into the table (switched off) give nothing.
  if (d->anzahl_schichten < 1 || z.anzahl_zeilen < 1) return Ohne(c_x, c_y);
  const double E_s = Steifemodul(liste, *d, sigma_0, streifen, b);
  char eins[FORMAT_NUMBER_SIZE];
  formatNumber(1.0, 882, 20, 5, 2, eins);
  Oli_Text(liste, "Annahme für Korrekturfaktor \325 = %s", eins);
  Oli_Text(liste, "Steifeziffer E\316\\s\316r = %s\316/.\316r%.2f = %.2f kN/m\316/2\316r", eins, E_s, E_s);
  Oli_Advance_Lines(liste, 0.3);
  Oli_Text(liste, "Formfaktor f = %.2f", f);
  Oli_Advance_Lines(liste, 0.3);
  const double k_s = E_s / (std::sqrt(A) * f);
  Oli_Text(liste, "Bettungsmodul k\316\\s\316r = %.2f kN/m\316/3\316r", k_s);
  Oli_Advance_Lines(liste, 0.3);
  const double I_x = A * L * L * 0.08333333333333333, I_y = A * b * b * 0.08333333333333333;
  Oli_Text(liste, "Trägheitsmoment I\316\\x\316r / I\316\\y\316r = %.2f / %.2f m\316/4\316r", I_x, I_y);
  Oli_Advance_Lines(liste, 0.3);
  const double cx = I_x * k_s, cy = I_y * k_s;
  Oli_Text(liste, "Drehfeder um die x-Achse \316bc\316\\v,x\316r\316b = %.2f kNm", cx);
  Oli_Text(liste, "Drehfeder um die y-Achse \316bc\316\\v,y\316r\316b = %.2f kNm", cy);
  Oli_Notes_Add(SUMMENLISTE, " ");
  // One blank row before the rows of this estimate, not one per run.
  if (Find_Ausnutzung(Get_Ausnutzung()->position, KEY_X) < 0) Ausnutzung_Add_Blank(0.5);
  Ablegen("x", "X", KEY_X, cx);
  if (!streifen) Ablegen("y", "Y", KEY_Y, cy);
  if (c_x) *c_x = cx;
  if (c_y) *c_y = cy;
  return 0;
}
