// The rotational spring with its derivation, notes and register rows.
#include "stelvo/boden/drehfeder.h"

#include <algorithm>
#include <cmath>

#include "platform/numfmt/numfmt.h"
#include "stelvo/boden/ausnutzung.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/setzung_beiwerte.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"

namespace {
// Estimates the rotational springs of a footing as subgrade modulus times moment of inertia and
// documents them. Calc_Drehfeder_Fundament first prepares the shared footing state, which
// Rechne_Drehfeder then reads; the figures are computed in one go without output, then listed, and
// at last handed to the summary notes and the register. Strips are computed per metre of length,
// rectangles with both sides; other plan shapes return 1 with zero springs.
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

// What the spring estimate computes before it lists.
struct Drehfeder_Rechnung {
  bool gemittelt = false;     // E_s is the mean over several layers
  bool tiefe_geschaetzt = false;  // the limit depth is twice the smaller side
  double b_min = 0.0, d_s = 0.0;
  double E_s = 0.0, f = 0.0, k_s = 0.0, I_x = 0.0, I_y = 0.0, c_x = 0.0, c_y = 0.0;
};

// E_s of the one layer, else its mean from the base down to the limit depth;
// the subgrade modulus and the springs of the plan b x L. Writes nothing.
Drehfeder_Rechnung Rechne_Drehfeder(const Fundament_Daten &d, double sigma_0, bool streifen) {
  const Fundament_Zustand &z = *Get_Fundament_Zustand();
  Drehfeder_Rechnung r;
  const double b = z.b_y, L = streifen ? 1.0 : z.b_x;
  // With one layer its own modulus counts and no limit depth is needed; d_s and b_min stay 0.
  if (d.anzahl_schichten == 1) {
    r.E_s = d.schichten[0].e_s;
  } else {
    r.gemittelt = true;
    // A pressure that rounds to 0.00 gives no limit depth to compute, so twice the smaller side
    // stands in: a 1.5 x 2.5 m footing gets d_s = 3.0 m.
    if (Round_To_Decimals(sigma_0, 2) <= 0.0) {
      r.tiefe_geschaetzt = true;
      r.b_min = streifen ? b : std::min(z.b_x, z.b_y);
      r.d_s = 2.0 * r.b_min;
    } else {
      r.d_s = streifen ? Calc_Grenztiefe_Streifen(sigma_0, z.A)
                       : Calc_Grenztiefe_Rechteck(sigma_0, z.b_x, z.b_y, SETZUNG_KENNPUNKT * z.b_x,
                                                  SETZUNG_KENNPUNKT * z.b_y);
    }
    r.E_s = Mean_Schicht_Steifemodul(r.d_s, d.einbindetiefe);
  }
  r.f = streifen ? 0.25 : Drehfeder_Formfaktor(z.b_x, z.b_y);
  const double A = L * b;
  // A 2 x 2 m footing on E_s = 10000 has f = 0.45 and k_s = 10000 / (2 * 0.45) = 11111.11; with I
  // = 4 * 4 / 12 = 1.33 both springs are about 14815 kNm.
  r.k_s = r.E_s / (std::sqrt(A) * r.f);
  r.I_x = A * L * L * 0.08333333333333333;
  r.I_y = A * b * b * 0.08333333333333333;
  r.c_x = r.I_x * r.k_s;
  r.c_y = r.I_y * r.k_s;
  return r;
}

// The limit depth and the mean E_s when several layers count.
void Steifemodul(FILE *liste, const Drehfeder_Rechnung &r, bool streifen) {
  if (!r.gemittelt) return;
  if (r.tiefe_geschaetzt)
    Oli_Text(liste,
             streifen ? "Abschätzung für Grenztiefe mit d\316\\s\316r = 2\316/.\316rb = 2\316/.\316r%.2f = %.2fm"
                      : "Abschätzung für Grenztiefe mit d\316\\s\316r = 2\316/.\316rb\316\\min\316r = "
                        "2\316/.\316r%.2f = %.2fm",
             r.b_min, r.d_s);
  Oli_Text(liste, "Gewogenes Mittel für Zusammendrückungsmodul bis zur Grenztiefe E\316\\m,cal\316r = %.2f "
                  "kN/m\316/2\316r",
           r.E_s);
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
  // Smaller over larger side, so the order of the arguments does not matter; the larger must not
  // be zero.
  const double q = std::min(b_x, b_y) / std::max(b_x, b_y);
  // The difference is rounded to 2 decimals, so a ratio of 0.996 still counts as square.
  if (Round_To_Decimals(q - 1.0, 2) >= 0.0) return 0.45;
  // Straight lines through the listed values: q = 0.25 gives -0.25 * 0.28 + 0.42 = 0.35, q = 0.75
  // gives -0.25 * 0.06 + 0.45 = 0.435, and both lines meet at 0.42 for q = 0.5.
  if (Round_To_Decimals(q - 0.5, 2) < 0.0) return (q - 0.5) * 0.28 + 0.42;
  return (q - 1.0) * 0.06000000000000005 + 0.45;
}

int Calc_Drehfeder_Fundament(FILE *liste, int ebene, Fundament_Daten *d, double sigma_0, int notizliste,
                             double *c_x, double *c_y) {
  Set_Fundament_Liste(liste);
  // Sides, area and row count are read from the shared state afterwards, so it has to be filled
  // for this footing first.
  Prepare_Fundament_Daten(d, -1, notizliste);
  const Fundament_Zustand &z = *Get_Fundament_Zustand();
  const bool streifen = d->grundriss == GRUNDRISS_STREIFEN;
  if (!streifen && d->grundriss != GRUNDRISS_RECHTECK) return Ohne(c_x, c_y);
  // From here the heading is in the list, even if the layer check below ends the run with 1.
  Einleitung(liste, ebene);
  // Layers that did not make it into the table (switched off) give nothing.
  if (d->anzahl_schichten < 1 || z.anzahl_zeilen < 1) return Ohne(c_x, c_y);
  const Drehfeder_Rechnung r = Rechne_Drehfeder(*d, sigma_0, streifen);
  Steifemodul(liste, r, streifen);
  const double E_s = r.E_s, f = r.f, k_s = r.k_s, I_x = r.I_x, I_y = r.I_y, cx = r.c_x, cy = r.c_y;
  char eins[FORMAT_NUMBER_SIZE];
  formatNumber(1.0, 882, 20, 5, 2, eins);
  Oli_Text(liste, "Annahme für Korrekturfaktor \325 = %s", eins);
  // The factor is fixed at 1, so E_s is printed as its own product; another factor would have to
  // enter Rechne_Drehfeder as well.
  Oli_Text(liste, "Steifeziffer E\316\\s\316r = %s\316/.\316r%.2f = %.2f kN/m\316/2\316r", eins, E_s, E_s);
  Oli_Advance_Lines(liste, 0.3);
  Oli_Text(liste, "Formfaktor f = %.2f", f);
  Oli_Advance_Lines(liste, 0.3);
  Oli_Text(liste, "Bettungsmodul k\316\\s\316r = %.2f kN/m\316/3\316r", k_s);
  Oli_Advance_Lines(liste, 0.3);
  Oli_Text(liste, "Trägheitsmoment I\316\\x\316r / I\316\\y\316r = %.2f / %.2f m\316/4\316r", I_x, I_y);
  Oli_Advance_Lines(liste, 0.3);
  Oli_Text(liste, "Drehfeder um die x-Achse \316bc\316\\v,x\316r\316b = %.2f kNm", cx);
  Oli_Text(liste, "Drehfeder um die y-Achse \316bc\316\\v,y\316r\316b = %.2f kNm", cy);
  Oli_Notes_Add(SUMMENLISTE, " ");
  // One blank row before the rows of this estimate, not one per run.
  if (Find_Ausnutzung(Get_Ausnutzung()->position, KEY_X) < 0) Ausnutzung_Add_Blank(0.5);
  // Comes after the lookup above, which would otherwise find the row of this same run and leave
  // out the blank one.
  Ablegen("x", "X", KEY_X, cx);
  // A strip gets no notes or register row for y, yet its c_y is listed above and returned below.
  if (!streifen) Ablegen("y", "Y", KEY_Y, cy);
  if (c_x) *c_x = cx;
  if (c_y) *c_y = cy;
  return 0;
}
