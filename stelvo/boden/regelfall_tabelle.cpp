// Table values of the allowable base pressure for standard cases.
#include "stelvo/boden/regelfall_tabelle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/oli_legend.h"

namespace {

// Two-way tables: 99 in the corner, widths b in the first row, depths t in
// the first column, kN/m2.
const double Tabelle_Nichtbindig[5 * 5] = {
    99,  0.5, 1.0, 1.5, 2.0,  //
    0.5, 200, 300, 400, 500,  //
    1.0, 270, 370, 470, 570,  //
    1.5, 340, 440, 540, 640,  //
    2.0, 400, 500, 600, 700,
};

const double Tabelle_Nichtbindig_Setzung[5 * 7] = {
    99,  0.5, 1.0, 1.5, 2.0, 2.5, 3.0,  //
    0.5, 200, 300, 330, 280, 250, 220,  //
    1.0, 270, 370, 360, 310, 270, 240,  //
    1.5, 340, 440, 390, 340, 290, 260,  //
    2.0, 400, 500, 420, 360, 310, 280,
};

// Cohesive soils: depth t, then the values for "steif", "halbfest", "fest".
const double Tabelle_Schluff[4 * 4] = {
    0.5, 130, 130, 130,  //
    1.0, 180, 180, 180,  //
    1.5, 220, 220, 220,  //
    2.0, 250, 250, 250,
};
const double Tabelle_Gemischtkoernig[4 * 4] = {
    0.5, 150, 220, 330,  //
    1.0, 180, 280, 380,  //
    1.5, 220, 330, 440,  //
    2.0, 250, 370, 500,
};
const double Tabelle_Tonig_Schluffig[4 * 4] = {
    0.5, 120, 170, 280,  //
    1.0, 140, 210, 320,  //
    1.5, 160, 250, 360,  //
    2.0, 180, 280, 400,
};
// The "fest" cell at t = 1.5 is smaller than the one above; kept as given.
const double Tabelle_Ton[4 * 4] = {
    0.5, 90,  140, 200,  //
    1.0, 110, 180, 240,  //
    1.5, 130, 210, 220,  //
    2.0, 150, 230, 300,
};

const int Konsistenz_Spalte[3] = {1, 2, 3};

// Rock, indexed by state + 2 * bedding.
const double Tabelle_Fels[4] = {4000, 1500, 2000, 1000};

// Cohesive tables in the order of the soil-type codes.
const double *const Bindige_Tabellen[4] = {Tabelle_Schluff, Tabelle_Gemischtkoernig, Tabelle_Tonig_Schluffig,
                                           Tabelle_Ton};

// The reference of each table per code mode (0 DIN 1054:1976, 1 :2005, 2 :2010).
enum Tabelle_Nr { NICHTBINDIG = 0, NICHTBINDIG_SETZUNG = 1, BINDIG = 2 };
const char *const Referenzen[6][3] = {
    {"Tabelle 2", "Tabelle A.1", "Tabelle A 6.1"},  // non-cohesive
    {"Tabelle 1", "Tabelle A.2", "Tabelle A 6.2"},  // non-cohesive, settlement limit
    {"Tabelle 3", "Tabelle A.3", "Tabelle A 6.5"},  // pure silt
    {"Tabelle 4", "Tabelle A.4", "Tabelle A 6.6"},  // mixed-grained
    {"Tabelle 5", "Tabelle A.5", "Tabelle A 6.7"},  // clayey silt
    {"Tabelle 6", "Tabelle A.6", "Tabelle A 6.8"},  // fat clay
};

void Set_Referenz(char *referenz, int tabelle) {
  const int norm = std::clamp(Get_Fundament_Zustand()->daten.norm, 0, 2);
  std::snprintf(referenz, REGELFALL_REFERENZ_MAX + 1, "%s", Referenzen[tabelle][norm]);
}

// B the governing (smaller effective) width, A the other side (0 strip, -1
// circle), with the horizontal forces along each.
struct Seiten {
  double A, B, H_A, H_B;
};

Seiten Ordnen(double a, double b, double H_a, double H_b) {
  if (0.00001 < a && a < b) return Seiten{b, a, H_b, H_a};
  return Seiten{a, b, H_a, H_b};
}

// A rectangle with a side ratio below 2, or a circle.
bool Gedrungen(const Seiten &s) {
  return (s.A > 0.00001 && Round_To_Decimals(s.A / s.B - 2.0, 2) < 0) || s.A < -0.00001;
}

bool Praktisch_Null(double x) { return -0.00001 < x && x < 0.00001; }

double Einbindetiefe() { return Get_Fundament_Zustand()->daten.einbindetiefe; }

// The settlement-limited value of a non-cohesive soil with its factor.
double Tabellenwert_Setzung(double *f, char *text, double a, double b) {
  *f = 1.0;
  text[0] = '\0';
  const Seiten s = Ordnen(a, b, 0.0, 0.0);
  const double t = Einbindetiefe();
  const double B = s.B;
  const char *fehler = nullptr;
  if (Round_To_Decimals(B - 0.3, 3) < 0)
    fehler = "Breite bzw. Ersatzbreite zu klein (b' < 0.3)";
  else if (Round_To_Decimals(t - 0.3, 3) < 0)
    fehler = "Einbindetiefe zu klein (t < 0.3)";
  else if (Round_To_Decimals(B - 5.0, 3) > 0)
    fehler = "Breite bzw. Ersatzbreite zu groß (b' > 5)";
  if (fehler) {
    std::snprintf(text, REGELFALL_TEXT_MAX + 1, "%s", fehler);
    return -1.0;
  }
  if (Round_To_Decimals(B - 0.5, 3) < 0 || Round_To_Decimals(t - 0.5, 3) < 0) return 150.0;
  // Above 3 m the value read at 3 m rises linearly to 1.2 times at 5 m.
  if (Round_To_Decimals(B - 3.0, 3) > 0) *f = 1.0 + 0.09999999999999998 * (B - 3.0);
  if (Gedrungen(s)) {
    if (Round_To_Decimals(t - 0.6 * B, 3) >= 0 || Round_To_Decimals(B - 1.0, 3) > 0)
      *f *= 1.2;
    else if (Round_To_Decimals(B - 0.5, 3) > 0)
      *f *= 1.1;
  }
  return Interpolate_Table_2D(Tabelle_Nichtbindig_Setzung, 4, 6, std::min(t, 2.0), std::min(B, 3.0), 0);
}

double Regelfall_Nichtbindig(const Regelfall_Optionen *o, double a, double b, double N, double H_a,
                             double H_b, double b_min, double *f, char *text, char *referenz) {
  const Fundament_Zustand *z = Get_Fundament_Zustand();
  const double H2 = H_a * H_a + H_b * H_b;
  if (H2 > 1e-10 &&
      (Praktisch_Null(N) || Round_To_Decimals(z->daten.einbindetiefe - b_min * 1.4 * std::sqrt(H2) / N, 2) < 0)) {
    // A long normal-force symbol is cut at the end of the text buffer.
    const std::string voll = std::string("Res. Horizontallast im Verhältnis zur Vertikallast zu groß "
                                         "(t < 1.4\316/.\316rb\316/.\316rH\316\\Res\316r/") +
                             z->symbol_n + ")";
    std::snprintf(text, REGELFALL_TEXT_MAX + 1, "%s", voll.c_str());
    Oli_Legend_Add("b", "kleinste Fundamentbreite");
    return -2.0;
  }
  char text_g[REGELFALL_TEXT_KURZ + 1];
  double f_g = 1.0;
  const double sigma_g = Tabellenwert_Nichtbindig(&f_g, text_g, a, b, N, H_a, H_b);
  double sigma = sigma_g;
  *f = f_g;
  std::snprintf(text, REGELFALL_TEXT_MAX + 1, "%s", text_g);
  int tabelle = NICHTBINDIG;
  if (o->setzungsempfindlich) {
    char text_s[REGELFALL_TEXT_MAX + 1];
    double f_s = 1.0;
    const double sigma_s = Tabellenwert_Setzung(&f_s, text_s, a, b);
    // A failure is a product of -1 and so the smaller; a tie keeps the
    // bearing-capacity table.
    if (!(sigma_g * f_g <= sigma_s * f_s)) {
      sigma = sigma_s;
      *f = f_s;
      std::snprintf(text, REGELFALL_TEXT_MAX + 1, "%s", text_s);
      tabelle = NICHTBINDIG_SETZUNG;
    }
  }
  Set_Referenz(referenz, tabelle);
  if (o->hohe_festigkeit) *f *= o->erhoehung;
  return sigma;
}

double Regelfall_Bindig(const Regelfall_Optionen *o, double a, double b, double N, double H_a, double H_b,
                        double *f, char *text, char *referenz, int *schmal) {
  const Fundament_Zustand *z = Get_Fundament_Zustand();
  const double H2 = H_a * H_a + H_b * H_b;
  if (H2 > 1e-10 && (Praktisch_Null(N) || Round_To_Decimals(std::sqrt(H2) / N - 0.25, 3) > 0)) {
    std::snprintf(text, REGELFALL_TEXT_MAX + 1,
                  "Res. Horizontallast im Verhältnis zur Vertikallast zu groß (H\316\\Res\316r/%s > 1/4)",
                  z->symbol_n);
    return -2.0;
  }
  *f = 1.0;
  text[0] = '\0';
  const Seiten s = Ordnen(a, b, H_a, H_b);
  const double B = s.B;
  const double t = z->daten.einbindetiefe;
  if (Gedrungen(s)) *f *= 1.2;
  if (Round_To_Decimals(B - 2.0, 3) > 0) *f *= 1.0 - 0.10000000000000002 * (B - 2.0);
  // A soil type or consistency code outside the tables reads no cell: 0.
  double sigma = 0.0;
  if (o->bodentyp >= 0 && o->bodentyp <= 3) {
    if (o->konsistenz >= 0 && o->konsistenz <= 2)
      sigma = Interpolate_Table_Column(Bindige_Tabellen[o->bodentyp], 4, 4, std::min(t, 2.0), 0,
                                       Konsistenz_Spalte[o->konsistenz], 1);
    Set_Referenz(referenz, BINDIG + o->bodentyp);
  }
  const char *fehler = nullptr;
  if (Round_To_Decimals(B - 0.2, 2) < 0)
    fehler = "Breite bzw. Ersatzbreite zu klein (b' < 0.2 m)";
  else if (Round_To_Decimals(t - 0.5, 2) < 0)
    fehler = "Einbindetiefe zu klein (t < 0.5 m)";
  else if (Round_To_Decimals(B - 5.0, 2) > 0)
    fehler = "Breite bzw. Ersatzbreite ist zu groß (b' > 5.0 m)";
  if (fehler) {
    std::snprintf(text, REGELFALL_TEXT_MAX + 1, "%s", fehler);
    return -1.0;
  }
  // Narrow footings: DIN 1054:1976 gives a fixed value, the later editions
  // keep the table value and have the check say so once.
  if (Round_To_Decimals(B - 0.5, 3) < 0) {
    if (z->daten.norm == 0)
      sigma = 80.0;
    else
      *schmal = 1;
  }
  return sigma;
}

}  // namespace

void Init_Optionen_Regelfall(Regelfall_Optionen *o) {
  o->bodengutachten = -1.0;
  o->bodenart = 0;
  o->setzungsempfindlich = 1;
  o->hohe_festigkeit = 0;
  o->erhoehung = 1.5;
  o->bodentyp = 0;
  o->konsistenz = 0;
  o->lagerung = 1;
  o->zustand = 1;
  o->massgebend = 0;
  o->drucken = nullptr;
  o->zeilenmarke_aus = 1;
}

double Tabellenwert_Nichtbindig(double *f, char *text, double a, double b, double N, double H_a,
                                double H_b) {
  *f = 1.0;
  text[0] = '\0';
  const Seiten s = Ordnen(a, b, H_a, H_b);
  const double B = s.B;
  const Fundament_Zustand *z = Get_Fundament_Zustand();
  const double t = z->daten.einbindetiefe;
  if (Round_To_Decimals(B - 0.3, 2) < 0) {
    std::snprintf(text, REGELFALL_TEXT_KURZ + 1, "Breite bzw. Ersatzbreite zu klein (b' < 0.3)");
    return -1.0;
  }
  if (Round_To_Decimals(t - 0.3, 2) < 0) {
    std::snprintf(text, REGELFALL_TEXT_KURZ + 1, "Einbindetiefe zu klein (t < 0.3)");
    return -1.0;
  }
  if (Round_To_Decimals(B - 0.5, 3) < 0 || Round_To_Decimals(t - 0.5, 3) < 0) return 150.0;
  if (Gedrungen(s) && Round_To_Decimals(t - 0.6 * B, 3) >= 0) *f *= 1.2;
  // Ground water within the width below the base lowers the value; 0.6 with
  // the table at or above the base.
  const double h = std::max(z->daten.wassertiefe - t, 0.0);
  if (B > h) *f *= 0.6 + 0.4 * h / B;
  if (s.H_A * s.H_A + s.H_B * s.H_B > 1e-10) {
    const double H = std::sqrt(s.H_A * s.H_A + s.H_B * s.H_B);
    if (Praktisch_Null(N))
      *f = 0.0;
    else if (Round_To_Decimals(s.A / B - 2.0, 3) > 0 && Praktisch_Null(s.H_B))
      // Force along the long side of a footing more than twice as long as wide.
      *f *= 1.0 - s.H_A / N;
    else
      *f *= (1.0 - H / N) * (1.0 - H / N);
  }
  return Interpolate_Table_2D(Tabelle_Nichtbindig, 4, 4, std::min(t, 2.0), std::min(B, 2.0), 0);
}

double Tabellenwert_Regelfall(const Regelfall_Optionen *o, double a, double b, double N, double H_a,
                              double H_b, double b_min, double *f, char *text, char *referenz,
                              int *schmal) {
  *f = 1.0;
  text[0] = '\0';
  const double H = std::sqrt(H_a * H_a + H_b * H_b);
  const bool ohne_last = Round_To_Decimals(std::fabs(N), 2) == 0;
  const double tan_delta = ohne_last ? 0.0 : H / N;
  if (ohne_last || Round_To_Decimals(tan_delta - 0.2, 2) > 0) {
    // 0xBD is the delta of the list font.
    std::snprintf(text, REGELFALL_TEXT_MAX + 1,
                  "Bedingung der zulässigen Lastneigung nicht eingehalten "
                  "(tan \275\316\\E\316r = H\316\\k\316r/N\316\\k\316r = %.2f > 0.2)",
                  tan_delta);
    return -2.0;
  }
  switch (o->bodenart) {
    case 0:
      return Regelfall_Nichtbindig(o, a, b, N, H_a, H_b, b_min, f, text, referenz);
    case 1:
      return Regelfall_Bindig(o, a, b, N, H_a, H_b, f, text, referenz, schmal);
    case 2: {
      referenz[0] = '\0';
      const int i = o->zustand + 2 * o->lagerung;
      const bool bekannt = o->zustand >= 0 && o->zustand <= 1 && o->lagerung >= 0 && o->lagerung <= 1;
      return bekannt ? Tabelle_Fels[i] : 0.0;
    }
    default:
      return -1.0;
  }
}
