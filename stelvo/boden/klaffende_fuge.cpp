// Eccentricity and gaping joint under permanent and under total load.
#include "stelvo/boden/klaffende_fuge.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/progress.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/geometry/section.h"
#include "stelvo/geometry/stresses.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"

namespace {
// The limits are compared with == further down (g == EIN_NEUNTEL selects the elliptic measure, g
// == EIN_DRITTEL the second-kern texts), so a caller has to pass these same values; a rounded
// 0.111 would fall into the linear, first-kern branch.
constexpr double EIN_DRITTEL = 1.0 / 3.0;
constexpr double EIN_SECHSTEL = 1.0 / 6.0;
constexpr double EIN_NEUNTEL = 1.0 / 9.0;
constexpr int KREIS_ECKEN = 64;
constexpr int SUMMENLISTE = 9;
constexpr const char *PFEIL = "\210";
constexpr const char *FETT = "\316b";
// Used directly as a format string: both print functions fill its single %s with PFEIL, so a
// change to the placeholder has to be made at both calls.
constexpr const char *KEINE_AUSMITTE = "Keine ausmittige Beanspruchung vorhanden %s Der Nachweis entfällt.";
constexpr const char *KEY_G = "Klaffende Fuge unter ständiger Last";
constexpr const char *KEY_Q = "Klaffende Fuge unter Gesamtlast";
constexpr const char *OHNE_DRUCK_G = "Nachweis der klaffenden Fuge unter ständiger Last konnte nicht geführt werden.";
constexpr const char *OHNE_DRUCK_Q = "Nachweis der klaffenden Fuge unter Gesamtlast konnte nicht geführt werden.";

// The tolerance is absolute and knows no units: the same 0.00001 is applied to forces, to moments
// and to the dimensionless measure d_max.
bool Null(double v) { return -0.00001 < v && v < 0.00001; }

// Reads the foundation state through the pointer. The entry functions therefore call
// Prepare_Fundament_Daten before they take anything from it, and the computing functions rely on
// that having happened.
const Fundament_Zustand &Z() { return *Get_Fundament_Zustand(); }
bool Global() { return Z().daten.norm == 0; }
bool Streifen() { return Z().daten.grundriss == GRUNDRISS_STREIFEN; }
// Characteristic values under partial safety factors.
const char *Suffix() { return Global() ? "" : "\316\\,k\316r"; }

// The indices cross over: M_y shifts the resultant along x and M_x along y. With V = 200, M_y = 30
// and M_x = 0, e_x is 0.15 and e_y is 0. Signs are kept, so the measures built from them take
// absolute values or squares.
void Ausmitten(double V, double M_x, double M_y, double *e_x, double *e_y) {
  // Avoids dividing by a vanishing force. A single remaining moment is enough to set both
  // eccentricities to UNBEGRENZT.
  if (Null(V)) {
    *e_x = *e_y = (Null(M_x) && Null(M_y)) ? 0.0 : UNBEGRENZT;
  } else {
    *e_x = M_y / V;
    *e_y = M_x / V;
  }
}

// Returns either a literal or the caller's buffer, so the buffer has to outlive the use of the
// result. A limit that agrees with a fraction after rounding to three decimals prints as that
// fraction; 0.25 matches none and prints as "0.25".
const char *Grenztext(double g, char *buffer, int size) {
  if (Round_To_Decimals(std::fabs(g - EIN_DRITTEL), 3) == 0.0) return "1/3";
  if (Round_To_Decimals(std::fabs(g - EIN_SECHSTEL), 3) == 0.0) return "1/6";
  if (Round_To_Decimals(std::fabs(g - EIN_NEUNTEL), 3) == 0.0) return "1/9";
  std::snprintf(buffer, size, "%.2f", g);
  return buffer;
}

void Ueberschrift(FILE *liste, int ebene, const char *was) {
  if (Global())
    Oli_Heading(liste, ebene, "Ausmitte unter %s", was);
  else
    Oli_Heading(liste, ebene, "Begrenzung der klaffenden Fuge unter %s", was);
}

// The format must hold exactly one %s, which receives PFEIL; text beyond the 160-byte buffer would
// be cut off.
std::string Mit_Pfeil(const char *format) {
  char zeile[160];
  std::snprintf(zeile, sizeof zeile, format, PFEIL);
  return zeile;
}

// Where the resultant lies, with the note when the verdict is not met: the
// first kern (no gaping joint under permanent load) or the second (the joint
// gapes at most to the centroid).
void Kern_Schluss(bool zweiter_kern, bool erfuellt, std::vector<std::string> &schluss, std::string &notiz) {
  // Kern and verdict give four cases. notiz is assigned only in the two failed ones, so after a
  // met check it still holds what the caller passed in.
  if (!zweiter_kern && erfuellt) {
    schluss = {Mit_Pfeil("\316b%s die Resultierende befindet sich in der 1. Kernfläche"),
               "\316b  d.h. es entsteht keine klaffende Fuge infolge ständiger Last."};
  } else if (!zweiter_kern) {
    schluss = {Mit_Pfeil("\316b%s die Resultierende befindet sich ausserhalb der 1. Kernfläche"),
               "\316b  d.h. es entsteht eine klaffende Fuge infolge ständiger Last."};
    notiz = "Es entsteht eine klaffende Fuge infolge ständiger Last.";
  } else if (erfuellt) {
    schluss = {Mit_Pfeil("\316b%s Die maßgebende Resultierende befindet sich in der 2. Kernfläche,"),
               "\316b  d.h. keine klaffende Fuge über den Schwerpunkt hinaus."};
  } else {
    schluss = {Mit_Pfeil("\316b%s Die maßgebende Resultierende befindet sich ausserhalb der 2. Kernfläche,"),
               "\316b  d.h. es entsteht eine klaffende Fuge über den Schwerpunkt hinaus."};
    notiz = "Es entsteht eine klaffende Fuge über den Schwerpunkt hinaus infolge Gesamtlast.";
  }
}

// Each line goes through "%s" so that its text is not itself read as a format. An empty vector
// prints nothing, which is what happens when the base carries no compression.
void Schluss_Drucken(FILE *liste, const std::vector<std::string> &schluss) {
  for (const std::string &zeile : schluss) Oli_Text(liste, "%s", zeile.c_str());
}

// Summary lines in note list 9 and the register row; eta under global
// safety, mu under partial factors.
void Zusammenfassung(const char *key, const char *label, const char *einheit, double eta, double mu,
                     const char *gleich) {
  // Only one of the two ratios is used: eta (admissible over existing) under global safety, mu
  // (existing over admissible) otherwise. gleich is the format for eta and plays no part in the
  // other branch.
  if (Global()) {
    Oli_Notes_Add(SUMMENLISTE, "\316b%s", key);
    char symbol[32];
    std::snprintf(symbol, sizeof symbol, "%s\316\\%s\316r", "\301", einheit);
    Oli_Notes_Add(SUMMENLISTE, "\316b%s", symbol);
    Oli_Notes_Add(SUMMENLISTE, gleich, eta);
    Ausnutzung_Add(key, label, "\301", einheit, eta);
  } else {
    Nachweis_Summe(key, label, "\306", einheit, mu);
  }
}

// A table of the normal stresses of a polygonal plan: a number column and one
// of sigma_0 values.
void Spannungstabelle(FILE *liste, const char *nummer, int start, int n, const double *sigma) {
  Oli_Column *spalten = nullptr;
  Oli_Alloc_Columns(2, &spalten);
  std::strcpy(spalten[0].kind, "ZZ");
  std::snprintf(spalten[0].symbol, sizeof spalten[0].symbol, "%s", nummer);
  spalten[0].width = 3;
  // In this number column, decimals carries the number of the first row: 1 for corners,
  // zeilenstart for load combinations.
  spalten[0].decimals = start;
  std::snprintf(spalten[1].symbol, sizeof spalten[1].symbol, "%s\316\\0\316r", "\314");
  std::strcpy(spalten[1].kind, "kN/m\316/2");
  spalten[1].width = 8;
  spalten[1].decimals = 2;
  // The column only points at the caller's array; the const_cast is needed because the field is
  // not const. sigma must stay allocated until OliTabelle has returned, and the caller releases
  // it.
  spalten[1].values = const_cast<double *>(sigma);
  spalten[1].factor = 1.0;
  OliTabelle(liste, 2, n, spalten, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&spalten);
}

// The plan of a circle as its 64-gon, or the polygon's working copy.
int Polygon_Des_Grundrisses(double *&x, double *&y) {
  // The caller owns both arrays and has to free them. Call this only for a circle or a polygon,
  // since outside the circle branch grundriss is taken as the number of corners and sizes the
  // copies.
  const Fundament_Daten &d = Z().daten;
  if (d.grundriss == GRUNDRISS_KREIS) {
    x = static_cast<double *>(Alloc_Block(nullptr, KREIS_ECKEN * static_cast<int>(sizeof(double)), 0));
    y = static_cast<double *>(Alloc_Block(nullptr, KREIS_ECKEN * static_cast<int>(sizeof(double)), 0));
    Circle_To_Polygon(Z().r, 0.0, 0.0, KREIS_ECKEN, x, y);
    return KREIS_ECKEN;
  }
  x = static_cast<double *>(Alloc_Block(nullptr, d.grundriss * static_cast<int>(sizeof(double)), 0));
  y = static_cast<double *>(Alloc_Block(nullptr, d.grundriss * static_cast<int>(sizeof(double)), 0));
  std::memcpy(x, d.x, d.grundriss * sizeof(double));
  std::memcpy(y, d.y, d.grundriss * sizeof(double));
  return d.grundriss;
}

// Permanent load on a circle or polygon: the normal stresses at the corners,
// listed; no verdict, result 0.
double Ecken_Staendig(FILE *liste, const Sohlfugen_Last &last) {
  double *x = nullptr, *y = nullptr;
  const int n = Polygon_Des_Grundrisses(x, y);
  double *sigma = static_cast<double *>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(double)), 0));
  // V enters with its sign reversed and the moments unchanged. Nachweis_Klaffende_Fuge_Polygon
  // builds its record the same way, so the two stress tables share one sign convention.
  const Force_Moment_Record f = {0.0, 0.0, -last.V, last.M_x, last.M_y, 0.0};
  Section_Stresses_At_Vertices(f, n, x, y, sigma);
  // Limits very large negative stresses to -UNBEGRENZT before they reach the table.
  for (int i = 0; i < n; ++i)
    if (sigma[i] < -UNBEGRENZT) sigma[i] = -UNBEGRENZT;
  Spannungstabelle(liste, "Punkt", 1, n, sigma);
  Free_And_Null(&sigma);
  Free_And_Null(&x);
  Free_And_Null(&y);
  return 0.0;
}

void Legende(FILE *liste, const char *normalkraft) {
  // Oli_Legend_Add takes no list argument, so without this test a silent run would still add
  // entries to the legend.
  if (!liste) return;
  Oli_Legend_Add(Z().symbol_n, normalkraft);
  Oli_Legend_Add(Z().symbol_m, "Momentenbelastung im Schwerpunkt der Sohlfuge");
}
}  // namespace

void Init_Ausmitte_Staendig_Optionen(Ausmitte_Staendig_Optionen *o) { o->drucken = nullptr; }

void Init_Klaffende_Fuge_Optionen(Klaffende_Fuge_Optionen *o) {
  o->abminderung = 0.0;
  o->massgebend = 0;
  o->drucken = nullptr;
  // With 1 no row is marked; a caller who wants the governing row highlighted has to set 0 after
  // the initialisation.
  o->zeilenmarke_aus = 1;
}

double Nachweis_Klaffende_Fuge_Staendig(FILE *liste, int ebene, Fundament_Daten *d, Sohlfugen_Last last,
                                        Ausmitte_Staendig_Optionen *o, int notizliste) {
  Set_Fundament_Liste(liste);
  // Has to come before the first read through Z(), because the plan type, the dimensions and the
  // list used below come from the prepared state.
  Prepare_Fundament_Daten(d, 0, notizliste);
  const int grundriss = Z().daten.grundriss;
  // Values above GRUNDRISS_RECHTECK are corner counts of polygons. These plans and the circle have
  // no b_x and b_y ratio to check, so they get a stress table instead of a kern verdict.
  const bool ecken = grundriss == GRUNDRISS_KREIS || grundriss > GRUNDRISS_RECHTECK;
  if (grundriss > GRUNDRISS_RECHTECK)
    Oli_Heading(liste, ebene, "Sohlnormalspannung in den Ecken aus ständiger Last");
  else
    Ueberschrift(liste, ebene, "ständiger Last");
  if (o && o->drucken) o->drucken(liste);
  if (ecken) return Ecken_Staendig(liste, last);
  // With b_x = 1.0 the x term of the measure is e_x itself, so the sum equals the e/b printed for
  // a strip only while M_y is 0.
  if (grundriss == GRUNDRISS_STREIFEN) return Calc_Klaffende_Fuge_Staendig(1.0, Z().A, last.V, last.M_x, last.M_y);
  return Calc_Klaffende_Fuge_Staendig(Z().b_x, Z().b_y, last.V, last.M_x, last.M_y);
}

Ausmitte_Staendig_Ergebnis Rechne_Klaffende_Fuge_Staendig(double b_x, double b_y, double V, double M_x,
                                                          double M_y) {
  Ausmitte_Staendig_Ergebnis r;
  r.V = V;
  r.M_x = M_x;
  r.M_y = M_y;
  // Tested before the moments: a base without compression fails even when both moments are zero,
  // whereas the next test would let it leave with the favourable defaults.
  if (Sohle_Ohne_Druck(V)) {
    // No compression, no contact: the whole joint gapes, moments or not.
    r.ohne_druck = true;
    r.eta = 0.0;
    r.mu = VERHAELTNIS_UNBEGRENZT;
    r.urteil = Nachweis_Nicht_Gefuehrt(Nachweis_Ohne_Sohldruck(Kombinationsnummer(0), V), OHNE_DRUCK_G);
    return r;
  }
  // Leaves eta at its default VERHAELTNIS_UNBEGRENZT and ausmittig false. Past this point at least
  // one moment is not zero, so F is positive and the division by it below is defined.
  if (Null(M_x) && Null(M_y)) return r;
  r.ausmittig = true;
  Ausmitten(V, M_x, M_y, &r.e_x, &r.e_y);
  // For V = 500, M_x = 100, M_y = 50, b_x = 2 and b_y = 2.5, e_x = 0.1 and e_y = 0.2, so F = 0.05
  // + 0.08 = 0.13, eta is about 1.28 and mu is 0.78.
  r.F = std::fabs(r.e_x / b_x) + std::fabs(r.e_y / b_y);
  r.eta = EIN_SECHSTEL / r.F;
  r.mu = 6.0 * r.F;
  // The excess is rounded to two decimals. F = 0.171 exceeds 1/6 by 0.004, which rounds to 0 and
  // passes; F = 0.18 exceeds it by 0.013 and fails.
  r.urteil.erfuellt = Round_To_Decimals(r.F - EIN_SECHSTEL, 2) <= 0.0;
  // A measure accepted only through the rounding would give a ratio just under 1 (about 0.97 for F
  // = 0.171); it is raised so that eta agrees with the verdict.
  if (r.urteil.erfuellt && r.eta < 1.0) r.eta = 1.0;
  char zeile[160];
  const char *fett = r.urteil.erfuellt ? "" : FETT;
  // Compares with the same two decimals as the verdict, so that the printed relation does not
  // contradict it. Change both together.
  const char sign = Oli_Compare_Sign(r.F, EIN_SECHSTEL, 2);
  if (Streifen())
    std::snprintf(zeile, sizeof zeile, "e/b = %s%.2f %c 1/6", fett, r.F, sign);
  else
    std::snprintf(zeile, sizeof zeile, "e\316\\x\316r/b\316\\x\316r + e\316\\y\316r/b\316\\y\316r = %s%.2f %c 1/6",
                  fett, r.F, sign);
  r.urteil.zeile = zeile;
  Kern_Schluss(false, r.urteil.erfuellt, r.schluss, r.urteil.notiz);
  return r;
}

void Print_Klaffende_Fuge_Staendig(FILE *liste, const Ausmitte_Staendig_Ergebnis &r) {
  // ausmittig is also false when the base carries no compression, so the second condition is
  // needed to let that failure be printed.
  if (!r.ausmittig && !r.ohne_druck) {
    Oli_Text(liste, KEINE_AUSMITTE, PFEIL);
    return;
  }
  // Without compression the resultant has no eccentricity in the base.
  const char *k = Suffix();
  // The strip's width is passed as b_y, which is why its single moment is M_x and its single
  // eccentricity e_y.
  if (Streifen()) {
    Oli_Text(liste, "Schnittgrößen im Schwerpunkt der Fundamentsohle: %s%s = %.2f kN/m", Z().symbol_n, k, r.V);
    Oli_Text(liste, "                                                 %s%s = %.2f kNm/m", Z().symbol_m, k, r.M_x);
    Legende(liste, "Normalkraft in der Sohlfuge");
    // In this case the eccentricities were not computed and still hold 0; printing them would
    // suggest a centred load.
    if (!r.ohne_druck) Oli_Text(liste, "Exzentrizität der Resultierenden: e = %.2f m", r.e_y);
  } else {
    Oli_Text(liste, "Schnittgrößen im Schwerpunkt der Fundamentsohle: %s%s   = %.2f kN", Z().symbol_n, k, r.V);
    Oli_Text(liste, "                                                 %s%s = %.2f kNm", Z().symbol_mx, k, r.M_x);
    Oli_Text(liste, "                                                 %s%s = %.2f kNm", Z().symbol_my, k, r.M_y);
    Legende(liste, "Normalkraft in Sohlfuge");
    if (!r.ohne_druck) {
      Oli_Text(liste, "Exzentrizität der Resultierenden: e\316\\x\316r = %.2f m", r.e_x);
      Oli_Text(liste, "                                  e\316\\y\316r = %.2f m", r.e_y);
    }
  }
  Oli_Advance_Lines(liste, 0.3);
  Print_Nachweis_Urteil(liste, r.urteil);
  Oli_Advance_Lines(liste, 0.3);
  Schluss_Drucken(liste, r.schluss);
}

// Also runs when no moment acts; the summary then receives the defaults, eta =
// VERHAELTNIS_UNBEGRENZT and mu = 0. The note list is read from the current state, so file the
// result before another foundation is prepared.
void Klaffende_Fuge_Staendig_Ablegen(const Ausmitte_Staendig_Ergebnis &r) {
  Nachweis_Urteil_Ablegen(r.urteil, Z().notizliste);
  Zusammenfassung(KEY_G, "Klaffende Fuge G", "vorh", r.eta, r.mu, "\316b= %.2f");
}

double Calc_Klaffende_Fuge_Staendig(double b_x, double b_y, double V, double M_x, double M_y) {
  const Ausmitte_Staendig_Ergebnis r = Rechne_Klaffende_Fuge_Staendig(b_x, b_y, V, M_x, M_y);
  Print_Klaffende_Fuge_Staendig(Z().liste, r);
  Klaffende_Fuge_Staendig_Ablegen(r);
  // Returns eta under either safety concept, even where mu is the value filed.
  return r.eta;
}

double Nachweis_Klaffende_Fuge_Gesamtlast(FILE *liste, int ebene, Fundament_Daten *d, int n,
                                          const Sohlfugen_Last *lasten, Klaffende_Fuge_Optionen *o,
                                          int notizliste, double *ergebnisse) {
  Set_Fundament_Liste(liste);
  // o is dereferenced without a test, so unlike in the permanent-load check the options are
  // mandatory here.
  Prepare_Fundament_Daten(d, o->massgebend, notizliste);
  Ueberschrift(liste, ebene, "Gesamtlast");
  if (o->drucken) o->drucken(liste);
  const int grundriss = Z().daten.grundriss;
  if (grundriss == GRUNDRISS_STREIFEN)
    return Calc_Klaffende_Fuge_Gesamtlast(n, lasten, o, 1.0, Z().A, &o->zeilenmarke_aus, EIN_DRITTEL, ergebnisse);
  // The limit 1/9 belongs to the sum of squares. With eccentricity along one axis, (e/b)^2 <= 1/9
  // means e/b <= 1/3, the same bound the strip gets from its linear measure.
  if (grundriss == GRUNDRISS_RECHTECK)
    return Calc_Klaffende_Fuge_Gesamtlast(n, lasten, o, Z().b_x, Z().b_y, &o->zeilenmarke_aus, EIN_NEUNTEL,
                                          ergebnisse);
  double *x = nullptr, *y = nullptr;
  const int ecken = Polygon_Des_Grundrisses(x, y);
  const double r = Nachweis_Klaffende_Fuge_Polygon(ecken, x, y, n, lasten, ergebnisse);
  Free_And_Null(&x);
  Free_And_Null(&y);
  return r;
}

Klaffende_Fuge_Ergebnis Rechne_Klaffende_Fuge_Gesamtlast(int n, const Sohlfugen_Last *lasten,
                                                         const Klaffende_Fuge_Optionen *o, double b_x, double b_y,
                                                         double g) {
  Klaffende_Fuge_Ergebnis r;
  if (n < 0) n = 0;
  r.n = n;
  // Decides the formula for every combination and later the column heading. The permanent-load
  // list passes 1/6 and so gets the linear sum for a rectangle too.
  const bool elliptisch = r.elliptisch = !Streifen() && g == EIN_NEUNTEL;
  r.grenze = g;
  for (std::vector<double> *feld : {&r.V, &r.M_x, &r.M_y, &r.e_x, &r.e_y, &r.d, &r.ergebnis})
    feld->assign(static_cast<size_t>(n > 0 ? n : 1), 0.0);
  Progress_Set_Max(1, n);
  for (int i = 0; i < n; ++i) {
    const size_t u = static_cast<size_t>(i);
    Progress_Step(1);
    r.V[u] = lasten[i].V;
    r.M_x[u] = lasten[i].M_x;
    r.M_y[u] = lasten[i].M_y;
    double R_x, R_y, dM_x, dM_y;
    // Without options the mobilised share is 0. The moment parts returned here are added before
    // the eccentricities are formed, so the table shows the moments that were actually checked.
    Calc_Erdwiderstand_Anteil(o ? o->abminderung : 0.0, lasten[i].H_x, lasten[i].H_y, &R_x, &R_y, &dM_x, &dM_y);
    r.M_x[u] += dM_x;
    r.M_y[u] += dM_y;
    // Placed after the addition so that switching the moments off also removes the
    // earth-resistance part.
    if (Z().daten.momente_aus) r.M_x[u] = r.M_y[u] = 0.0;
    if (Sohle_Ohne_Druck(r.V[u])) {
      // No compression, no contact: the whole joint gapes; its resultant
      // has no eccentricity to measure, and the combination is not met.
      r.e_x[u] = r.e_y[u] = r.d[u] = OLI_NOT_DETERMINED;
      r.ergebnis[u] = 0.0;
      // Keeps the first such combination; the continue below skips the maximum search, so the
      // OLI_NOT_DETERMINED marker cannot become d_max.
      if (r.ohne_druck < 0) r.ohne_druck = i;
      continue;
    }
    Ausmitten(r.V[u], r.M_x[u], r.M_y[u], &r.e_x[u], &r.e_y[u]);
    const double qx = r.e_x[u] / b_x, qy = r.e_y[u] / b_y;
    // For qx = 0.2 and qy = 0.25 the elliptic measure is 0.04 + 0.0625 = 0.1025, giving a ratio of
    // about 1.08 against 1/9. At d = 0.1113 the excess rounds to 0 and the result is lifted to
    // 1.0; at d = 0.1125 it rounds to 0.001 and the result stays at about 0.988.
    const double d = r.d[u] = elliptisch ? qx * qx + qy * qy : std::fabs(qx) + std::fabs(qy);
    // Unrounded, so that the worst combination is the one with the largest
    // measure; one the verdict passes (its excess rounds away at three
    // decimals) is not below 1.
    if (d == 0.0)
      r.ergebnis[u] = UNBEGRENZT;
    else if (Round_To_Decimals(d - g, 3) > 0.0)
      r.ergebnis[u] = g / d;  // failed in the verdict: never reported as met
    else
      r.ergebnis[u] = std::max(1.0, g / d);
    // The strict comparison keeps the first of several equal measures. Because d_max starts at
    // -UNBEGRENZT, even a measure of 0 sets massgebend.
    if (d > r.d_max) {
      r.d_max = d;
      r.massgebend = i;
    }
  }
  if (r.ohne_druck >= 0) {
    // One combination without contact fails the check whatever the others give.
    const size_t u = static_cast<size_t>(r.ohne_druck);
    // Replaces the combination with the largest measure. This happens after the loop, so the
    // remaining rows of the table are still filled in.
    r.massgebend = r.ohne_druck;
    r.eta = 0.0;
    r.mu = VERHAELTNIS_UNBEGRENZT;
    // The limit tells the two uses apart: 1/6 comes from the permanent-load list and selects its
    // wording. ausmittig stays false on this path.
    r.urteil = Nachweis_Nicht_Gefuehrt(Nachweis_Ohne_Sohldruck(Kombinationsnummer(r.ohne_druck), r.V[u]),
                                       g == EIN_SECHSTEL ? OHNE_DRUCK_G : OHNE_DRUCK_Q);
    return r;
  }
  // The tolerance acts on the measure, not on the eccentricity. For the elliptic measure 0.00001
  // corresponds to e/b of about 0.003 along one axis.
  r.ausmittig = !Null(r.d_max);
  if (!r.ausmittig) return r;
  r.eta = g / r.d_max;
  r.mu = r.d_max / g;
  // Rounds to three decimals, as the per-combination results and the comparison sign do; the three
  // have to change together, or a row could disagree with the verdict.
  r.urteil.erfuellt = Round_To_Decimals(r.d_max - g, 3) <= 0.0;
  if (r.urteil.erfuellt && r.eta < 1.0) r.eta = 1.0;

  char zeile[200], grenze[16];
  const char *fett = r.urteil.erfuellt ? "" : FETT;
  const char sign = Oli_Compare_Sign(r.d_max, g, 3);
  const char *gt = Grenztext(g, grenze, sizeof grenze);
  if (Streifen())
    std::snprintf(zeile, sizeof zeile, "(e/b)\316\\max\316r = %s%.3f %c %s", fett, r.d_max, sign, gt);
  else if (elliptisch)
    std::snprintf(zeile, sizeof zeile,
                  "((e\316\\x\316r/b\316\\x\316r)\316/2\316r + (e\316\\y\316r/b\316\\y\316r)\316/2\316r)\316\\max\316r = "
                  "%s%.3f %c %s",
                  fett, r.d_max, sign, gt);
  else
    std::snprintf(zeile, sizeof zeile,
                  "(e\316\\x\316r/b\316\\x\316r + e\316\\y\316r/b\316\\y\316r)\316\\max\316r = %s%.3f %c %s", fett,
                  r.d_max, sign, gt);
  r.urteil.zeile = zeile;
  // Any limit other than 1/3 for a strip or 1/9 for a rectangle is reported with the first-kern
  // texts.
  const bool zweiter_kern = Streifen() ? g == EIN_DRITTEL : g == EIN_NEUNTEL;
  Kern_Schluss(zweiter_kern, r.urteil.erfuellt, r.schluss, r.urteil.notiz);
  return r;
}

void Print_Klaffende_Fuge_Gesamtlast(FILE *liste, const Klaffende_Fuge_Ergebnis &r, const int *zeilenmarke_aus) {
  if (!r.ausmittig && r.ohne_druck < 0) {
    Oli_Text(liste, KEINE_AUSMITTE, PFEIL);
  } else {
    const int n = r.n;
    const int massgebend = r.massgebend;
    const bool elliptisch = r.elliptisch;
    int *marken = nullptr;
    // Marking needs a pointer, the value 0 and a governing row. Otherwise marken stays null and is
    // handed to the columns as such.
    if (zeilenmarke_aus && *zeilenmarke_aus == 0 && massgebend >= 0) {
      marken = static_cast<int *>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(int)), 1));
      marken[massgebend] = 1;
    }
    const char *k = Suffix();
    // Must equal the number column plus the spalte calls below: 1 + 4 for a strip, 1 + 6 for a
    // rectangle. A further call without a higher count would write past the allocated columns.
    const int spalten_anzahl = Streifen() ? 5 : 7;
    Oli_Column *s = nullptr;
    Oli_Alloc_Columns(spalten_anzahl, &s);
    int digits = 1;
    // Counts the digits of n for the width of the number column: 50 combinations give 2 and the
    // minimum of 3 applies, 1234 give 4.
    for (int m = n; m >= 10; m /= 10) ++digits;
    std::strcpy(s[0].kind, "ZZ");
    std::strcpy(s[0].symbol, "LK");
    s[0].width = digits > 3 ? digits : 3;
    s[0].decimals = Z().zeilenstart;
    int c = 1;
    // Fills column c and moves on, so the order of the calls is the order of the columns. The
    // values are only pointed to, not copied.
    auto spalte = [&](const char *symbol, const char *einheit, int breite, int stellen, const double *werte) {
      std::snprintf(s[c].symbol, sizeof s[c].symbol, "%s", symbol);
      std::snprintf(s[c].kind, sizeof s[c].kind, "%s", einheit);
      s[c].width = breite;
      s[c].decimals = stellen;
      s[c].values = const_cast<double *>(werte);
      s[c].factor = 1.0;
      s[c].bold_rows = marken;
      ++c;
    };
    char sym_n[64], sym_x[64], sym_y[64];
    std::snprintf(sym_n, sizeof sym_n, "%s%s", Z().symbol_n, k);
    if (Streifen()) {
      std::snprintf(sym_x, sizeof sym_x, "%s%s", Z().symbol_m, k);
      spalte(sym_n, "kN/m", 8, 2, r.V.data());
      spalte(sym_x, "kNm/m", 8, 2, r.M_x.data());
      spalte("e", "m", 6, 2, r.e_y.data());
      spalte("e/b", "-", 8, 3, r.d.data());
    } else {
      std::snprintf(sym_x, sizeof sym_x, "%s%s", Z().symbol_mx, k);
      std::snprintf(sym_y, sizeof sym_y, "%s%s", Z().symbol_my, k);
      spalte(sym_n, "kN/m", 8, 2, r.V.data());
      spalte(sym_x, "kNm/m", 8, 2, r.M_x.data());
      spalte(sym_y, "kNm/m", 8, 2, r.M_y.data());
      spalte("e\316\\x\316r", "m", 6, 2, r.e_x.data());
      spalte("e\316\\y\316r", "m", 6, 2, r.e_y.data());
      spalte(elliptisch ? "(e\316\\x\316r/b\316\\x\316r)\316/2\316r + (e\316\\y\316r/b\316\\y\316r)\316/2\316r"
                        : "e\316\\x\316r/b\316\\x\316r + e\316\\y\316r/b\316\\y\316r",
             "-", 20, 3, r.d.data());
    }
    OliTabelle(liste, spalten_anzahl, n, s, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    // The columns refer to marken, so both are released only once the table has been written.
    Free_And_Null(&s);
    Free_And_Null(&marken);
    Legende(liste, "Normalkraft in Sohlfuge");

    Print_Nachweis_Urteil(liste, r.urteil);
    Oli_Advance_Lines(liste, 0.3);
    Schluss_Drucken(liste, r.schluss);
  }
}

void Klaffende_Fuge_Gesamtlast_Ablegen(const Klaffende_Fuge_Ergebnis &r) {
  // massgebend is the zero-based index into the load array, not a printed number.
  Set_Massgebende_Kombination(r.massgebend);
  Nachweis_Urteil_Ablegen(r.urteil, Z().notizliste);
  // "min" and "max" name the same combination: the largest measure gives the smallest eta and the
  // largest mu.
  Zusammenfassung(KEY_Q, "Klaffende Fuge Q", Global() ? "min" : "max", r.eta, r.mu, "\316b=%.2f");
}

double Calc_Klaffende_Fuge_Gesamtlast(int n, const Sohlfugen_Last *lasten, const Klaffende_Fuge_Optionen *o,
                                      double b_x, double b_y, const int *zeilenmarke_aus, double g,
                                      double *ergebnisse) {
  const Klaffende_Fuge_Ergebnis r = Rechne_Klaffende_Fuge_Gesamtlast(n, lasten, o, b_x, b_y, g);
  // The array is optional; when given, it needs room for n results. It is filled before printing
  // and filing.
  if (ergebnisse)
    for (int i = 0; i < n; ++i) ergebnisse[i] = r.ergebnis[static_cast<size_t>(i)];
  Print_Klaffende_Fuge_Gesamtlast(Z().liste, r, zeilenmarke_aus);
  Klaffende_Fuge_Gesamtlast_Ablegen(r);
  return r.eta;
}

double Nachweis_Klaffende_Fuge_Polygon(int ecken, const double *x, const double *y, int n,
                                       const Sohlfugen_Last *lasten, double *ergebnisse) {
  double cx = 0.0, cy = 0.0;
  Polygon_Centroid(ecken, x, y, &cx, &cy);
  // Room for at least one value, so that an empty set of combinations does not ask for a block of
  // size 0.
  double *sigma = static_cast<double *>(Alloc_Block(nullptr, (n > 0 ? n : 1) * static_cast<int>(sizeof(double)), 0));
  for (int i = 0; i < n; ++i) {
    const Force_Moment_Record f = {0.0, 0.0, -lasten[i].V, lasten[i].M_x, lasten[i].M_y, 0.0};
    sigma[i] = Section_Stress_At_Point(f, ecken, x, y, cx, cy);
    // The stress table carries no verdict, but the caller's results are still set so that no old
    // values remain in them.
    if (ergebnisse) ergebnisse[i] = 0.0;
  }
  Spannungstabelle(Z().liste, "LK", Z().zeilenstart, n, sigma);
  Free_And_Null(&sigma);
  return 0.0;
}

double Nachweis_Klaffende_Fuge_Staendig_Liste(FILE *liste, int ebene, Fundament_Daten *d, int n,
                                              const Sohlfugen_Last *lasten, Nachweis_Druckfunktion *drucken,
                                              int notizliste) {
  Set_Fundament_Liste(liste);
  Prepare_Fundament_Daten(d, 0, notizliste);
  const int grundriss = Z().daten.grundriss;
  // drucken points to a function pointer; both a null drucken and a null function behind it end up
  // as "nothing to call".
  const Nachweis_Druckfunktion f = drucken ? *drucken : nullptr;
  if (grundriss == GRUNDRISS_KREIS) {
    if (f) f(liste);
    return VERHAELTNIS_UNBEGRENZT;
  }
  if (grundriss > GRUNDRISS_RECHTECK) {
    Oli_Heading(liste, ebene, "Sohlnormalspannung in den Ecken aus ständiger Last");
    if (f) f(liste);
    return VERHAELTNIS_UNBEGRENZT;
  }
  Ueberschrift(liste, ebene, "ständiger Last");
  if (f) f(liste);
  const bool streifen = grundriss == GRUNDRISS_STREIFEN;
  // The null arguments mean no earth-resistance share, no marked row and no results per
  // combination. Passing 1/6 selects the linear measure and the first-kern texts, with the
  // three-decimal rounding of the shared worker.
  return Calc_Klaffende_Fuge_Gesamtlast(n, lasten, nullptr, streifen ? 1.0 : Z().b_x, streifen ? Z().A : Z().b_y,
                                        nullptr, EIN_SECHSTEL, nullptr);
}
