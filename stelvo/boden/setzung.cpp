// The settlement check: base pressure and its relief by the excavation, the
// limit depth, the layer loops of the plan, the summary with its verdict, the
// results and moduli, and the summary notes and register rows.
#include "stelvo/boden/setzung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "platform/runtime/angles.h"
#include "stelvo/boden/ausnutzung.h"
#include "stelvo/boden/ausnutzung_intern.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/nachweis_urteil.h"
#include "stelvo/boden/setzung_beiwerte.h"
#include "stelvo/boden/setzung_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/progress.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/sorting.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"

namespace {
constexpr int SUMMENLISTE = 9;
constexpr const char *KEY_SETZUNG = "Setzung";
constexpr const char *KEY_NEIGUNG_X = "Schiefstellung (um x-Achse)";
constexpr const char *KEY_NEIGUNG_Y = "Schiefstellung (um y-Achse)";
constexpr const char *KEIN_BETTUNGSMODUL = "Der Bettungsmodul konnte nicht aus der Setzung ermittelt werden.";
constexpr const char *DS = "d\316\\s\316r";
constexpr const char *KEINE_VORGABE = "keine Vorgabe (unbegrenzt)";
constexpr const char *NICHT_ERMITTELT = "n.e.";  // as the tables show a value not determined
constexpr const char *DS_TEXT = "Grenztiefe bzw. Dicke der zusammendrückbaren Schicht unter der Fundamentsohle";

// Reads the shared foundation state at each use, so the results follow whatever
// Prepare_Fundament_Daten last set up; Nachweis_Setzung calls that before anything here runs.
const Fundament_Zustand &Z() { return *Get_Fundament_Zustand(); }
// The three plan tests do not cover every plan: a polygon fails them all, and the final else
// branches then treat it through its equivalent rectangle.
bool Streifen() { return Z().daten.grundriss == GRUNDRISS_STREIFEN; }
bool Kreis() { return Z().daten.grundriss == GRUNDRISS_KREIS; }
bool Rechteck() { return Z().daten.grundriss == GRUNDRISS_RECHTECK; }

void Kopf(FILE *liste, int ebene, const Setzung_Optionen &o) {
  Oli_Heading(liste, ebene, "Setzungen");
  if (Z().daten.norm > 2) {
    // The source is registered first because the number returned goes into the bracket of the
    // sentence that follows.
    const int k = Oli_Literature_Add("DIN 4019: Baugrund - Setzungsberechnungen, Januar 2014");
    Oli_Indented_Text(liste, "Ermittlung der Setzung unter Anwendung geschlossener Formeln entsprechend [%d]", k);
  } else {
    const int k1 = Oli_Literature_Add(
        "DIN 4019 Teil 1: Baugrund, Setzungsberechnungen bei lotrechter, mittiger Belastung, April 1979");
    const int k2 = Oli_Literature_Add("DIN 4019 Teil 2: Baugrund, Setzungsberechnungen bei schräg und "
                                      "außermittig wirkender Belastung, Februar 1981");
    Oli_Indented_Text(liste,
                      "Ermittlung der Setzung unter Anwendung geschlossener Formeln entsprechend [%d] und [%d]", k1,
                      k2);
  }
  Oli_Advance_Lines(liste, 0.3);
  if (o.drucken && liste) o.drucken(liste);
  // The same rounded test decides in Belastung whether the depth is taken or calculated, and the
  // two must stay alike or the list would describe another depth than the one used. A value of
  // 0.004 rounds to 0.00 and counts as not given.
  if (Round_To_Decimals(o.grenztiefe, 2) > 0.0) {
    Oli_Text(liste, "Grenztiefe (Benutzervorgabe)  d\316\\s\316r = %.2f m", o.grenztiefe);
    Oli_Legend_Add(DS, DS_TEXT);
  }
  if (Setzung_Ohne_Grenze(o.zul_setzung))
    Oli_Text(liste, "Zulässige maximale Setzung  zul s\316\\max\316r: %s", KEINE_VORGABE);
  else
    Oli_Text(liste, "Zulässige maximale Setzung  zul s\316\\max\316r = %.1f cm", 100.0 * o.zul_setzung);
  // Limits are held in radians and shown in degrees with as many decimals as the size needs: 0.002
  // rad is 0.1146 degrees, one decimal (0.1) is off by more than 5 %, two decimals (0.11) are not,
  // so it prints 0.11.
  const auto neigung = [&](const char* text, double grenze) {
    const double grad = Rad_To_Deg(grenze);
    if (Setzung_Ohne_Grenze(grenze))
      Oli_Text(liste, "%s: %s", text, KEINE_VORGABE);
    else
      Oli_Text(liste, "%s = %.*f °", text, Setzung_Neigung_Stellen(1, &grad), grad);
  };
  char text[120];
  // A strip tilts in one direction only and uses the x limit for it; the y limit is not read.
  if (Streifen()) {
    std::snprintf(text, sizeof text, "Zulässige Schiefstellung    zul %s", SETZUNG_ALPHA);
    neigung(text, o.zul_neigung_x);
  } else {
    std::snprintf(text, sizeof text, "Zulässige Schiefstellung um die x-Achse  zul %s\316\\x\316r", SETZUNG_ALPHA);
    neigung(text, o.zul_neigung_x);
    std::snprintf(text, sizeof text, "Zulässige Schiefstellung um die y-Achse  zul %s\316\\y\316r", SETZUNG_ALPHA);
    neigung(text, o.zul_neigung_y);
  }
}

// The pressure texts with the excavation relief sigma_a.
void Spannungstexte(FILE *liste, int ebene, const Setzung_Optionen &o, double sigma_a) {
  const char *s = SETZUNG_SIGMA;
  Oli_Heading(liste, ebene + 1, "Ermittlung von setzungserzeugender Sohlspannung und Grenztiefe");
  Oli_Indented_Text(liste,
                    "Mittlere setzungserzeugende Sohlspannung  %s\316\\0\316r' = %s\316\\0\316r - %s\316\\a\316r, "
                    "wenn 2\316/.\316r%s\316\\a\316r > %s\316\\0\316r dann %s\316\\0'\316r = %s\316\\0\316r ",
                    s, s, s, s, s, s, s);
  Oli_Legend_Add_Format("%s\316\\0\316r", "mittlere Sohlnormalspannung", s);
  // The criterion is explained only where the depth is really calculated; with a depth set by the
  // user, Kopf has already listed it.
  if (Round_To_Decimals(o.grenztiefe, 2) <= 0.0) {
    Oli_Indented_Text(liste,
                      "Die Grenztiefe d\316\\s\316r ergibt sich aus d\316\\s\316r = z, wenn %s\316\\B\316r(z) = "
                      "0.2\316/.\316r%s\316\\ü\316r(z) unter dem kennzeichnenden Punkt.",
                      s, s);
    Oli_Legend_Add_Format("%s\316\\B\316r", "Bodenspannungen aus Bauwerkslasten", s);
    Oli_Legend_Add_Format("%s\316\\ü\316r", "Überlagerungsspannungen aus Eigenlast des Bodens", s);
    Oli_Legend_Add(DS, DS_TEXT);
    Oli_Legend_Add("z", "Tiefe ab Fundamentunterkante");
  }
  Oli_Advance_Lines(liste, 0.3);
  Oli_Text(liste, "Aushubentlastung infolge Gründungstiefe  %s\316\\a\316r = %.2f kN/m\316/2\316r", s, sigma_a);
}

// Loads, pressures and limit depth of combination j.
void Belastung(Setzung_Felder &f, int j, const Sohlfugen_Last &l, const Setzung_Optionen &o, double sigma_a) {
  // Fills row j in a fixed order: moments, mean base stress, relieved stress and last the limit
  // depth, which is calculated from the relieved stress.
  f.V[j] = l.V;
  f.M_x[j] = l.M_x;
  f.M_y[j] = l.M_y;
  double R_x = 0.0, R_y = 0.0, dM_x = 0.0, dM_y = 0.0;
  Calc_Erdwiderstand_Anteil(o.erdwiderstand, l.H_x, l.H_y, &R_x, &R_y, &dM_x, &dM_y);
  f.M_x[j] += dM_x;
  f.M_y[j] += dM_y;
  // Comes after the earth-resistance parts are added, so switching the moments off removes those
  // parts as well.
  if (Z().daten.momente_aus) f.M_x[j] = f.M_y[j] = 0.0;
  // Tension gives a stress of 0, while V keeps its sign so that Rechne_Setzung can still recognise
  // a base without compression.
  const double sigma_0 = std::max(f.V[j], 0.0) / Z().A;
  // The full stress is kept for the table beside the relieved one formed next. With sigma_a = 20,
  // a stress of 50 becomes 30 and 40 becomes 20, but 35 stays 35 because 35 - 40 is negative.
  f.sigma_0[j] = sigma_0;
  // No relief when twice the relief exceeds the base stress.
  f.sigma_0s[j] = Round_To_Decimals(sigma_0 - 2.0 * sigma_a, 2) >= 0.0 ? sigma_0 - sigma_a : sigma_0;
  if (Round_To_Decimals(o.grenztiefe, 2) > 0.0)
    f.d_s[j] = o.grenztiefe;
  else if (Streifen())
    f.d_s[j] = Calc_Grenztiefe_Streifen(f.sigma_0s[j], Z().A);
  else if (Kreis())
    f.d_s[j] = Calc_Grenztiefe_Kreis(f.sigma_0s[j], Z().r);
  else  // rectangle, and a polygon's equivalent rectangle
    f.d_s[j] = Calc_Grenztiefe_Rechteck(f.sigma_0s[j], Z().b_x, Z().b_y, SETZUNG_KENNPUNKT * Z().b_x,
                                        SETZUNG_KENNPUNKT * Z().b_y);
}

void Lasttabelle(FILE *liste, const Setzung_Felder &f, const int *marken) {
  const Fundament_Zustand &z = Z();
  const char *index = z.daten.norm != 0 ? "\316\\,k\316r" : "";
  Oli_Legend_Add(z.symbol_n, "Normalkraft in Sohlfuge");
  Oli_Legend_Add(z.symbol_m, "Momentenbelastung im Schwerpunkt der Sohlfuge");
  Oli_Column *c = nullptr;
  // Seven slots are what the two-axis plans need: number, force, two moments, two stresses and
  // depth. The strip has one moment and fills six, so k and not 7 is passed on as the column
  // count.
  Oli_Alloc_Columns(7, &c);
  Setzung_Spalte_LK(&c[0], f);
  char kopf[3][60];
  int k = 1;
  if (Streifen()) {
    std::snprintf(kopf[0], sizeof kopf[0], "%s%s", z.symbol_n, index);
    std::snprintf(kopf[1], sizeof kopf[1], "%s%s", z.symbol_m, index);
    Setzung_Spalte(&c[k++], kopf[0], "kN/m", 8, 2, f.V.data(), 1.0, 0, marken);
    Setzung_Spalte(&c[k++], kopf[1], "kNm/m", 8, 2, f.M_x.data(), 1.0, 0, marken);
  } else {
    std::snprintf(kopf[0], sizeof kopf[0], "%s%s", z.symbol_n, index);
    std::snprintf(kopf[1], sizeof kopf[1], "%s%s", z.symbol_mx, index);
    std::snprintf(kopf[2], sizeof kopf[2], "%s%s", z.symbol_my, index);
    Setzung_Spalte(&c[k++], kopf[0], "kN", 8, 2, f.V.data(), 1.0, 0, marken);
    Setzung_Spalte(&c[k++], kopf[1], "kNm", 8, 2, f.M_x.data(), 1.0, 0, marken);
    Setzung_Spalte(&c[k++], kopf[2], "kNm", 8, 2, f.M_y.data(), 1.0, 0, marken);
  }
  Setzung_Spalte(&c[k++], "\314\316\\0\316r", "kN/m\316/2", 8, 2, f.sigma_0.data(), 1.0, 0, marken);
  Setzung_Spalte(&c[k++], "\314\316\\0\316r'", "kN/m\316/2", 8, 2, f.sigma_0s.data(), 1.0, 0, marken);
  Setzung_Spalte(&c[k++], DS, "m", 6, 2, f.d_s.data(), 1.0, 0, marken);
  OliTabelle(liste, k, f.n, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&c);
}

// The coefficient section: the strip and the rectangle cite their sources
// and formulas; the polygon and the circle write the heading only.
void Beiwerttexte(FILE *liste, int ebene) {
  Oli_Heading(liste, ebene + 1, "Ermittlung von Setzungsbeiwerten und Setzungsanteilen je Bodenschicht");
  if (!Streifen() && !Rechteck()) return;
  const int k = Oli_Literature_Add(
      "Kany, M.: Berechnung von Flächengründungen, Verlag von Wilhelm Ernst & Sohn, 2.Aufl. 1974");
  Oli_Indented_Text(liste, "Beiwert f für Setzung unter dem kennzeichnenden Punkt nach [%d], Bnd. 2, Tab. 4", k);
  const int k2 =
      Oli_Literature_Add("Sherif, G.; König, G.: Platten und Balken auf nachgiebigem Baugrund, Springer, 1975");
  Oli_Indented_Text(liste,
                    Rechteck() ? "Beiwerte f\316\\x\316r/f\316\\y\316r für Schiefstellung eines starren "
                                 "Fundamentes nach [%d], Abb. 19"
                               : "Beiwert f\316\\r\316r für Schiefstellung eines starren Fundamentes nach [%d], "
                                 "Abb. 19",
                    k2);
  Oli_Indented_Text(liste,
                    "Setzungsanteile aus mittiger Last  s\316\\m,i\316r = %s\316\\0\316r'\316/.\316rb\316\\y\316r"
                    "\316/.\316r(f\316\\i\316r - f\316\\i-1\316r)/E\316\\m,i\316r",
                    SETZUNG_SIGMA);
  // The crossed order is intended: the shares s_x, formed with half of b_x, come from the moment
  // symbol_my, and the shares s_y from symbol_mx.
  if (Rechteck()) {
    const char *mx = Z().symbol_mx, *my = Z().symbol_my;
    Oli_Indented_Text(liste,
                      "Setzungsanteile aus %s  s\316\\x,i\316r = b\316\\x\316r/2 \316/.\316r %s/(E\316\\m,i\316r"
                      "\316/.\316rb\316\\y\316r\316/.\316rb\316\\x\316r\316/2\316r)\316/.\316r(f\316\\x,i\316r"
                      " - f\316\\x,i-1\316r)",
                      my, my);
    Oli_Indented_Text(liste,
                      "Setzungsanteile aus %s  s\316\\y,i\316r = b\316\\y\316r/2 \316/.\316r %s/(E\316\\m,i\316r"
                      "\316/.\316rb\316\\x\316r\316/.\316rb\316\\y\316r\316/2\316r)\316/.\316r(f\316\\y,i\316r"
                      " - f\316\\y,i-1\316r)",
                      mx, mx);
    Oli_Advance_Lines(liste, 0.3);
    return;
  }
  Oli_Indented_Text(liste,
                    "Setzungsanteile aus %s  s\316\\r,i\316r = b/2 \316/.\316r %s/(E\316\\m,i\316r\316/.\316r"
                    "b\316/2\316r)\316/.\316r(f\316\\r,i\316r - f\316\\r,i-1\316r)",
                    Z().symbol_m, Z().symbol_m);
}

// The derivation of combination j beside its layer table.
void Kombination(FILE *liste, const Setzung_Felder &f, int j) {
  // The position is stored before the short text block and restored after the margin has moved 3.5
  // to the right, which puts the layer table beside the text instead of below it.
  const int slot = Oli_Store_Position(liste);
  // Asks for room for the layer rows plus three lines, so that the text and the table beside it
  // stay together.
  Oli_Keep_Lines(liste, Z().anzahl_zeilen + 3);
  Oli_Text(liste, "\316_LK %d:", f.nummer[j]);
  if (Streifen()) {
    Oli_Text(liste, "%s\316\\0\316r' = %.2f kN/m\316/2", SETZUNG_SIGMA, f.sigma_0s[j]);
    Oli_Text(liste, "%s  = %.2f kNm/m", Z().symbol_m, f.M_x[j]);
  } else {
    Oli_Text(liste, "%s\316\\0\316r'  = %.2f kN/m\316/2", SETZUNG_SIGMA, f.sigma_0s[j]);
    Oli_Text(liste, "%s = %.2f kNm", Z().symbol_mx, f.M_x[j]);
    Oli_Text(liste, "%s = %.2f kNm", Z().symbol_my, f.M_y[j]);
  }
  const double rand = Oli_Left_Margin();
  Oli_Set_Left_Margin(liste, rand + 3.5);
  Oli_Restore_Position(liste, slot);
  // The circle has no layer table.
  if (Streifen())
    Setzung_Schichttabelle_Streifen(liste, f, j);
  else if (!Kreis())
    Setzung_Schichttabelle_Rechteck(liste, f, j);
  Oli_Advance_Lines(liste, 0.5);
  // Without putting the margin back, the next combination would start 3.5 further to the right.
  Oli_Set_Left_Margin(liste, rand);
}

// The layer loop of combination j; false when the settlement cannot be
// determined.
bool Schichtlauf(Setzung_Felder &f, int j) {
  // Cleared first because the circle returns without calculating, and its row must still hold
  // defined values.
  f.s_max[j] = f.alpha_x[j] = f.alpha_y[j] = 0.0;
  const Fundament_Zustand &z = Z();
  // For a strip the loads are per metre, so the area A of one metre of length equals the width and
  // is passed as such.
  if (Streifen()) return Setzung_Streifen(f, j, z.A);
  if (Rechteck()) return Calc_Setzung_Rechteck(f, j, f.M_x[j], f.M_y[j], z.b_x, z.b_y);
  if (Kreis()) return true;  // the circle forms no settlement: its values stay 0
  // The polygon's moments turned into the principal axes of its equivalent
  // rectangle.
  const double c = std::cos(z.winkel), s = std::sin(z.winkel);
  // The turned moments are passed as arguments only; M_x and M_y keep the values the load table
  // lists. At an angle of 90 degrees the cosine is 0 and the sine 1, so the first moment becomes
  // M_y and the second -M_x.
  return Calc_Setzung_Rechteck(f, j, f.M_x[j] * c + f.M_y[j] * s, f.M_y[j] * c - f.M_x[j] * s, z.b_x, z.b_y);
}

// |value / limit|; a limit of 0 is exceeded by any value but 0.
// Existing over allowed; without a limit nothing is used up.
double Verhaeltnis(double wert, double grenze) {
  // A limit of zero, below zero or NaN means no limit and gives 0, which also keeps the division
  // below from a zero denominator. Otherwise the sign is dropped: a tilt of -0.002 against 0.004
  // gives 0.5.
  if (Setzung_Ohne_Grenze(grenze)) return 0.0;
  return std::fabs(wert / grenze);
}

// The verdict lines of the summary; nothing when every limit is kept but
// some combination has no settlement (its warning stands alone).
void Urteil(Setzung_Rechnung &r) {
  const Setzung_Summe &s = r.summe;
  if (r.gescheitert) r.warnung = "\316b\210 Die Setzung konnte nicht für alle LK ermittelt werden.";
  // Taken from the summary flags, so the summary must be set before. The circle has both flags
  // cleared there and therefore gets both lines of exceeded limits, even when no combination
  // failed.
  r.ueberschritten = !s.setzung_ok || !s.neigung_ok;
  if (!r.ueberschritten) {
    if (!r.gescheitert) r.urteil.push_back("\316b\210 zulässige Setzung und Schiefstellung eingehalten");
    return;
  }
  if (!s.setzung_ok) r.urteil.push_back("\316b\210 zulässige Setzung wird überschritten");
  if (!s.neigung_ok) r.urteil.push_back("\316b\210 zulässige Schiefstellung wird überschritten");
}

// Governing combination, results and moduli.
void Ergebnisse(Setzung_Rechnung &r, const Setzung_Optionen &o) {
  const Setzung_Felder &f = r.f;
  // Stays -1 when no combination fails and no ratio rises above 0, for instance when no limit is
  // set and both measures count.
  int g = -1;
  double eta_max = 0.0;
  r.ergebnisse.assign(static_cast<size_t>(f.n), 0.0);
  r.bettungsmoduln.assign(static_cast<size_t>(f.n), 0.0);
  // One measure alone, for a choice of loads: its ratio, or its value where it has no limit.
  const auto mass = [](double wert, double grenze) {
    // Without a limit the ratio would be 0 for all rows and none could govern, so the plain
    // magnitude ranks them instead.
    return Setzung_Ohne_Grenze(grenze) ? std::fabs(wert) : Verhaeltnis(wert, grenze);
  };
  for (int j = 0; j < f.n; ++j) {
    // The largest ratio of settlement and tilts governs; a choice of one measure in massstab then
    // replaces this value.
    double eta = std::max(Verhaeltnis(f.s_max[j], o.zul_setzung), Verhaeltnis(f.alpha_x[j], o.zul_neigung_x));
    if (!Streifen()) eta = std::max(eta, Verhaeltnis(f.alpha_y[j], o.zul_neigung_y));
    if (o.massstab == SETZUNG_NUR_SETZUNG) eta = mass(f.s_max[j], o.zul_setzung);
    if (o.massstab == SETZUNG_NUR_NEIGUNG)
      eta = std::max(mass(f.alpha_x[j], o.zul_neigung_x), Streifen() ? 0.0 : mass(f.alpha_y[j], o.zul_neigung_y));
    if (f.gescheitert[j]) {
      // A combination without settlement governs before any other.
      if (g < 0 || !f.gescheitert[g]) g = j;
      // Raised so that a later combination with an ordinary ratio does not take over; among failed
      // combinations the first one stays.
      eta_max = UNBEGRENZT;
    } else if (eta > eta_max) {
      eta_max = eta;
      g = j;
    }
    // The circle has no settlement and counts as exceeded, as its verdict says.
    const double klein = o.massstab == SETZUNG_BEIDE ? 0.001 : 0.0;
    // The result is the reciprocal of the ratio: 0.8 gives 1.25, and a value below 1 means a limit
    // is exceeded. A result of 0 stands for a settlement not determined. With both measures a
    // ratio up to 0.001 counts as no use at all; for a single measure the threshold is 0, because
    // a plain settlement of 0.0005 m without a limit must still give its 2000 to be ranked.
    r.ergebnisse[j] = f.gescheitert[j] || Kreis() ? 0.0 : eta > klein ? 1.0 / eta : VERHAELTNIS_UNBEGRENZT;
    // Only the strip and the rectangle give a modulus.
    const double s = Streifen() ? f.s[2][j] : Rechteck() ? f.s[4][j] : 0.0;
    // Modulus as relieved base stress over settlement: 150 kN/m2 over 0.03 m gives 5000 kN/m3. A
    // settlement of exactly 0 is caught before the division.
    const double k = f.gescheitert[j] || s == 0.0 ? 0.0 : f.sigma_0s[j] / s;
    // A negative quotient, from heave or an overflow to infinity, is not a usable modulus and is
    // stored as 0.
    const bool gut = std::isfinite(k) && k > 0.0;
    r.bettungsmoduln[j] = gut ? k : 0.0;
    // One combination without a modulus is enough to set the flag; Setzung_Ablegen turns it into a
    // note only when the caller asked for moduli.
    r.ohne_modul = r.ohne_modul || !gut;
  }
  r.massgebend = g;
}

// The summary's value and the register's row of a value not determined.
void Nicht_Ermittelt_Ablegen(const char *key, const char *symbol, const char *index) {
  Oli_Notes_Add(SUMMENLISTE, "\316b= %s", NICHT_ERMITTELT);
  Ausnutzung_Add_Text(key, "", symbol, index, NICHT_ERMITTELT);
}

// Files the heading and the symbol first, then either the value or the mark for a value not
// determined, so the summary gets three entries in both cases.
void Neigung_Ablegen(const char *achse, const char *key, double A, double grenze, bool ermittelt) {
  char symbol[40], index[10];
  std::snprintf(symbol, sizeof symbol, "%s\316\\max,%s\316r", SETZUNG_ALPHA, achse);
  std::snprintf(index, sizeof index, "max,%s", achse);
  Oli_Notes_Add(SUMMENLISTE, "\316bSchiefstellung");
  Oli_Notes_Add(SUMMENLISTE, "\316b%s\316b", symbol);
  if (!ermittelt) return Nicht_Ermittelt_Ablegen(key, SETZUNG_ALPHA, index);
  const double grad[2] = {Rad_To_Deg(A), Rad_To_Deg(grenze)};
  // Value and limit share one number of decimals, large enough for the smaller of the two to
  // remain readable.
  const int stellen = Setzung_Neigung_Stellen(2, grad);
  Oli_Notes_Add(SUMMENLISTE, "\316b= %.*f°", stellen, grad[0]);
  Ausnutzung_Add_Range(key, "", SETZUNG_ALPHA, index, grad[0],
                       Setzung_Ohne_Grenze(grenze) ? AUSNUTZUNG_NO_MAXIMUM : grad[1], stellen, "°");
}

void Register(const Setzung_Summe &s, const Setzung_Optionen &o) {
  // The order of the entries matters, as the summary lines are built up note by note: blank,
  // heading, symbol, value, then the tilts.
  Oli_Notes_Add(SUMMENLISTE, " ");
  // One blank row before the rows of this check, not one per run.
  if (Find_Ausnutzung(Get_Ausnutzung()->position, KEY_SETZUNG) < 0) Ausnutzung_Add_Blank(0.5);
  Oli_Notes_Add(SUMMENLISTE, "\316bSetzung");
  Oli_Notes_Add(SUMMENLISTE, "\316bs\316\\max\316r\316b");
  // Without every combination's settlement the largest values are unknown.
  if (s.vollstaendig) {
    Oli_Notes_Add(SUMMENLISTE, "\316b= %.1f cm", 100.0 * s.S);
    Ausnutzung_Add_Range(KEY_SETZUNG, "", "s", "max", 100.0 * s.S,
                         Setzung_Ohne_Grenze(o.zul_setzung) ? AUSNUTZUNG_NO_MAXIMUM : 100.0 * o.zul_setzung, 1, "cm");
  } else {
    Nicht_Ermittelt_Ablegen(KEY_SETZUNG, "s", "max");
  }
  Neigung_Ablegen("x", KEY_NEIGUNG_X, s.A_x, o.zul_neigung_x, s.vollstaendig);
  // The strip has no second tilt, so no row for the y axis is filed.
  if (!Streifen()) Neigung_Ablegen("y", KEY_NEIGUNG_Y, s.A_y, o.zul_neigung_y, s.vollstaendig);
}

// The check cannot be made: the heading and the reason, every result and
// modulus 0, no governing combination.
void Nicht_Moeglich(FILE *liste, int ebene, const char *grund, int n, int notizliste, double *ergebnisse,
                    double *bettungsmoduln) {
  Oli_Heading(liste, ebene, "Setzungen");
  Oli_Warning_Text(liste, grund, 0);
  Oli_Notes_Add(notizliste, "%s", SETZUNG_NICHT_ERMITTELT);
  for (int j = 0; j < n; ++j) {
    // Either output array may be null when the caller does not want it.
    if (ergebnisse) ergebnisse[j] = 0.0;
    if (bettungsmoduln) bettungsmoduln[j] = 0.0;
  }
  // Resets the governing combination, so that none left by an earlier check is taken for this one.
  Set_Massgebende_Kombination(-1);
}

// x as the list shows it with n decimals.
double Gezeigt(double x, int n) {
  // Formatting and reading back gives exactly the digits the reader sees, so 2.46 with one decimal
  // is compared as 2.5.
  char t[64];
  std::snprintf(t, sizeof t, "%.*f", n, x);
  return std::strtod(t, nullptr);
}

}  // namespace

// Sizes and clears every row field for the given count, so a record can be used again without
// values from the run before.
void Setzung_Felder::Anlegen(int anzahl) {
  n = anzahl;
  for (std::vector<double> *v : {&V, &M_x, &M_y, &sigma_0, &sigma_0s, &d_s, &s_max, &alpha_x, &alpha_y})
    v->assign(static_cast<size_t>(anzahl), 0.0);
  for (std::vector<double> &v : s) v.assign(static_cast<size_t>(anzahl), 0.0);
  gescheitert.assign(static_cast<size_t>(anzahl), 0);
  nummer.assign(static_cast<size_t>(anzahl), 0);
  // Left empty rather than sized: an empty vector tells Setzung_Spalte_LK that the rows are
  // numbered consecutively.
  nummern.clear();
  schichten.assign(static_cast<size_t>(anzahl), Setzung_Schichtwerte{});
}

Setzung_Summe Rechne_Setzung_Summe(const Setzung_Felder &f, const Setzung_Optionen &o, bool streifen) {
  Setzung_Summe s;
  // The largest settlement is taken with its sign, unlike the tilts, which count by magnitude.
  // Without rows there is no index to look up, hence the 0.
  s.S = f.n > 0 ? f.s_max[static_cast<size_t>(Index_Of_Extreme(f.n, f.s_max.data(), 1))] : 0.0;
  s.A_x = Setzung_Groesster_Betrag(f.n, f.alpha_x.data());
  // The settlement (m) is kept to the millimetre the list shows; a tilt is
  // compared unrounded, as three decimals of a radian are a twentieth of a
  // degree and would pass a tilt well over its limit.
  const auto eingehalten = [](double wert, double grenze, int stellen) {
    // The difference is rounded, not the two values. With a limit of 0.05 m a settlement of 0.0504
    // m is over by 0.0004, which rounds to 0.000 and is kept; 0.0506 m is over by a rounded 0.001
    // and fails.
    return Setzung_Ohne_Grenze(grenze) || Round_To_Decimals(wert - grenze, stellen) <= 0.0;
  };
  constexpr int UNGERUNDET = 12;
  // One failed combination makes the maxima incomplete, because its row holds zeros in place of
  // real values.
  s.vollstaendig = std::none_of(f.gescheitert.begin(), f.gescheitert.end(), [](int g) { return g != 0; });
  s.setzung_ok = eingehalten(s.S, o.zul_setzung, 3);
  s.neigung_x_ok = eingehalten(s.A_x, o.zul_neigung_x, UNGERUNDET);
  if (!streifen) {
    s.A_y = Setzung_Groesster_Betrag(f.n, f.alpha_y.data());
    s.neigung_y_ok = eingehalten(s.A_y, o.zul_neigung_y, UNGERUNDET);
  }
  s.neigung_ok = s.neigung_x_ok && s.neigung_y_ok;
  return s;
}

// Calculates the whole check without writing to the list; Print_Setzung and Setzung_Ablegen work
// from the returned record. The foundation state must be prepared beforehand, and lasten must hold
// n entries.
Setzung_Rechnung Rechne_Setzung(int n, const Sohlfugen_Last *lasten, const Setzung_Optionen &o) {
  Setzung_Rechnung r;
  if (n < 0) n = 0;
  // The relief is the overburden stress at embedment depth; it is the same for all combinations
  // and therefore found once.
  r.sigma_a = Calc_Setzung_Ueberlagerung(Z().daten.einbindetiefe);
  Setzung_Felder &f = r.f;
  f.Anlegen(n);
  for (int j = 0; j < n; ++j) {
    // Numbers given by the caller take precedence; they are also collected in nummern, which makes
    // the tables print them instead of counting rows.
    f.nummer[j] = o.nummern ? o.nummern[j] : Kombinationsnummer(j);
    if (o.nummern) f.nummern.push_back(o.nummern[j]);
    Belastung(f, j, lasten[j], o, r.sigma_a);
  }
  Progress_Set_Max(1, n);
  for (int j = 0; j < n; ++j) {
    // A base without compression has no contact and so no settlement.
    if (Sohle_Ohne_Druck(f.V[j])) r.ohne_druck = j;
    // A combination without compression skips the layer loop altogether. Since ohne_druck is
    // overwritten, the warning in the list names the last such combination.
    if (r.ohne_druck == j || !Schichtlauf(f, j)) {
      f.gescheitert[j] = 1;
      // The layer loop may have left partial sums before it gave up; clearing them keeps those
      // from entering the maxima and the moduli.
      for (std::vector<double> &s : f.s) s[j] = 0.0;
      f.s_max[j] = f.alpha_x[j] = f.alpha_y[j] = 0.0;
      r.gescheitert = true;
    }
    Progress_Step(1);
  }
  if (Kreis()) {
    // The circle has no summary; its settlement and tilts count as exceeded.
    r.summe.setzung_ok = r.summe.neigung_ok = false;
    r.summe.vollstaendig = false;
  } else {
    // Formed after the loop, because it needs the settlements, tilts and failure marks of all
    // rows.
    r.summe = Rechne_Setzung_Summe(f, o, Streifen());
  }
  // Comes after the loop as well, since failed rows decide which combination governs.
  Ergebnisse(r, o);
  Urteil(r);
  return r;
}

void Print_Setzung(FILE *liste, int ebene, const Setzung_Rechnung &r, const Setzung_Optionen &o, const int *m) {
  Kopf(liste, ebene, o);
  Spannungstexte(liste, ebene, o, r.sigma_a);
  Lasttabelle(liste, r.f, m);
  Beiwerttexte(liste, ebene);
  // With marks given, only the marked combination has its derivation in the list; the others get a
  // null file. Without marks each one is printed.
  for (int j = 0; j < r.f.n; ++j) Kombination(m && !m[j] ? nullptr : liste, r.f, j);
  OLI_reserveSpaceCM(liste, 5.0);
  Oli_Heading(liste, ebene + 1, "Resultierende Setzungen und Schiefstellung je LK");
  // The circle has a heading but no summary table, as its values are not calculated.
  if (Streifen())
    Setzung_Zusammenfassung_Streifen(liste, r.f, m, o, r.summe);
  else if (!Kreis())
    Setzung_Zusammenfassung_Rechteck(liste, r.f, m, o, r.summe);
  Oli_Advance_Lines(liste, 0.3);
  if (r.ohne_druck >= 0)
    Oli_Warning_Text(liste, Nachweis_Ohne_Sohldruck(r.f.nummer[r.ohne_druck], r.f.V[r.ohne_druck]).c_str(), 0);
  if (!r.warnung.empty()) Oli_Warning_Text(liste, r.warnung.c_str(), 0);
  // Empty when some combination failed and no limit is exceeded; then the warning above stands
  // alone.
  for (const std::string &zeile : r.urteil) Oli_Text(liste, "%s", zeile.c_str());
}

// Files notes, governing combination and register rows. Kept apart from the printing, so the
// stored results do not depend on what the list shows.
void Setzung_Ablegen(const Setzung_Rechnung &r, const Setzung_Optionen &o, int notizliste, bool bettungsmoduln) {
  if (r.gescheitert) Oli_Notes_Add(notizliste, "%s", SETZUNG_NICHT_ERMITTELT);
  if (r.ueberschritten)
    Oli_Notes_Add(notizliste, "Die zulässige Setzung und/oder die zulässige Schiefstellung werden überschritten.");
  Set_Massgebende_Kombination(r.massgebend);
  if (bettungsmoduln && r.ohne_modul) Oli_Notes_Add(notizliste, "%s", KEIN_BETTUNGSMODUL);
  Register(r.summe, o);
}

Setzung_Optionen *Init_Setzung_Optionen(Setzung_Optionen *o) {
  // A value that does not round above zero means the limit depth is calculated for each
  // combination.
  o->grenztiefe = -1.0;
  o->zul_setzung = 5.0;
  o->zul_neigung_x = o->zul_neigung_y = 0.5;
  o->erdwiderstand = 0.0;
  o->zeilenstart = 0;
  o->drucken = nullptr;
  // No row is marked, so the derivations of all combinations are listed.
  o->markiert = -1;
  o->massstab = SETZUNG_BEIDE;
  // Without own numbers the rows are numbered by Kombinationsnummer.
  o->nummern = nullptr;
  return o;
}

void Setzung_Spalte_LK(Oli_Column *c, const Setzung_Felder &f) {
  std::strcpy(c->symbol, "LK");
  c->width = std::max(3, Count_Digits(f.n));
  // Without own numbers the list counts the rows itself, and the decimals field carries the start
  // number.
  if (f.nummern.empty()) {
    std::strcpy(c->kind, "ZZ");
    c->decimals = Z().zeilenstart;  // the column numbers its rows from here
    return;
  }
  // Rows that share a number show it as a whole number.
  c->kind[0] = '\0';
  // The width follows the largest number, not the row count: twelve rows with numbers up to 1040
  // need four digits. The vector is not empty here, as the branch above has returned.
  c->width = std::max(3, Count_Digits(static_cast<int>(*std::max_element(f.nummern.begin(), f.nummern.end()))));
  c->decimals = 0;
  // The column points into f, so f must outlive the output of the table.
  c->values = const_cast<double *>(f.nummern.data());
  c->factor = 1.0;
}

void Setzung_Spalte(Oli_Column *c, const char *symbol, const char *einheit, int breite, int stellen,
                    const double *werte, double faktor, int extrem, const int *marken) {
  // Symbol and unit are copied and cut to the size of their fields, so the caller may build them
  // in a local buffer; values and marks are only pointed to.
  std::snprintf(c->symbol, sizeof c->symbol, "%s", symbol);
  std::snprintf(c->kind, sizeof c->kind, "%s", einheit);
  c->width = breite;
  c->decimals = stellen;
  c->values = const_cast<double *>(werte);
  c->factor = faktor;
  c->mark_a = extrem;
  c->bold_rows = const_cast<int *>(marken);
}

std::vector<double> Setzung_Anzeige(const Setzung_Felder &f, const std::vector<double> &werte) {
  // Works on a copy, so the zeros of failed rows stay in the record for the calculation and the
  // placeholder appears in tables only.
  std::vector<double> w = werte;
  for (int j = 0; j < f.n; ++j)
    if (f.gescheitert[j]) w[static_cast<size_t>(j)] = OLI_NOT_DETERMINED;
  return w;
}

// Written as a negation so that NaN counts as no limit, like zero and negative values.
bool Setzung_Ohne_Grenze(double grenze) { return !(grenze > 0.0); }

int Setzung_Neigung_Stellen(int n, const double *grad) {
  // The count only grows from value to value, so the result suits the most demanding one. It stops
  // at 4 even if the error is still above 5 %.
  int stellen = 1;
  for (int i = 0; i < n; ++i) {
    const double a = std::fabs(grad[i]);
    // The placeholder and zero have no digits to preserve; NaN is skipped too.
    if (a == OLI_NOT_DETERMINED || !(a > 0.0)) continue;
    while (stellen < 4 && std::fabs(Round_To_Decimals(a, stellen) - a) > 0.05 * a) ++stellen;
  }
  return stellen;
}

// Builds the comparison text of a table cell or line. The unit follows each number or stands once
// at the end, and an exceeded value is printed bold.
std::string Setzung_Vergleich(bool ok, double wert, double grenze, double faktor, int stellen, const char *einheit,
                              bool einheit_je_zahl) {
  char t[160];
  if (Setzung_Ohne_Grenze(grenze)) {
    std::snprintf(t, sizeof t, "%.*f%s (ohne Grenzwert)\316r", stellen, faktor * wert, einheit);
  } else {
    // The sign compares the figures as shown; a value over its limit gets
    // ">" and as many decimals as set its figure above the limit's (a tilt
    // judged over its limit exceeds it by at least 0.5e-12 rad, 2.9e-11
    // degrees, and shows apart at 11 decimals), one below it as many as set
    // it below; a value kept that lies over its limit within the rounding
    // of the check shows "=".
    const double w = faktor * wert, g = faktor * grenze;
    while (!ok && stellen < 12 && Gezeigt(w, stellen) <= Gezeigt(g, stellen)) ++stellen;
    while (ok && w < g && stellen < 12 && Gezeigt(w, stellen) >= Gezeigt(g, stellen)) ++stellen;
    // Example with a limit of 5.0 cm and one decimal: a kept 4.96 would show as 5.0, so a second
    // decimal is added and it reads 4.96 < 5.00. A kept 5.04 lies above the limit, the loop leaves
    // it alone, and it reads 5.0 = 5.0.
    const double gw = Gezeigt(w, stellen), gg = Gezeigt(g, stellen);
    const char zeichen = ok ? (gw < gg ? '<' : gw > gg ? '>' : '=') : '>';
    std::snprintf(t, sizeof t, "%s%.*f%s %c %.*f%s\316r%s", ok ? "" : "\316b", stellen, w,
                  einheit_je_zahl ? einheit : "", zeichen, stellen, g, einheit_je_zahl ? einheit : "",
                  einheit_je_zahl ? "" : einheit);
  }
  return t;
}

double Setzung_Groesster_Betrag(int n, const double *werte) {
  if (n < 1) return 0.0;
  // Only the smallest or the largest value can have the greatest magnitude: from -0.003 and 0.002
  // the result is 0.003.
  const double klein = werte[Index_Of_Extreme(n, werte, 0)], gross = werte[Index_Of_Extreme(n, werte, 1)];
  return std::fabs(std::fabs(klein) <= std::fabs(gross) ? gross : klein);
}

// Runs the check in the order prepare, calculate, print, file. Returns 1 when there are no soil
// layers and 0 otherwise, also when limits are exceeded; the verdict is in the notes and results.
int Nachweis_Setzung(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *lasten,
                     Setzung_Optionen *o, int notizliste, double *ergebnisse, double *bettungsmoduln) {
  Set_Fundament_Liste(liste);
  // Must come before the first use of Z(), which reads what is set up here.
  Prepare_Fundament_Daten(d, o->zeilenstart, notizliste);
  if (n < 0) n = 0;
  if (Z().anzahl_zeilen <= 0) {
    Nicht_Moeglich(liste, ebene, "\316bFür den Nachweis sind keine Bodenschichten vorhanden!", n, notizliste,
                   ergebnisse, bettungsmoduln);
    return 1;
  }
  std::vector<int> marken;
  // An index outside the rows, such as the default -1, leaves the vector empty; m is then null and
  // nothing is marked.
  if (o->markiert >= 0 && o->markiert < n) {
    marken.assign(static_cast<size_t>(n), 0);
    marken[static_cast<size_t>(o->markiert)] = 1;
  }
  const int *m = marken.empty() ? nullptr : marken.data();
  const Setzung_Rechnung r = Rechne_Setzung(n, lasten, *o);
  Print_Setzung(liste, ebene, r, *o, m);
  // Copied after the calculation, so the caller's arrays need room for n values where they are
  // given.
  for (int j = 0; j < n; ++j) {
    if (ergebnisse) ergebnisse[j] = r.ergebnisse[static_cast<size_t>(j)];
    if (bettungsmoduln) bettungsmoduln[j] = r.bettungsmoduln[static_cast<size_t>(j)];
  }
  Setzung_Ablegen(r, *o, notizliste, bettungsmoduln != nullptr);
  return 0;
}
