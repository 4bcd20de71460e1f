// Base pressure check with the soil-report value or the DIN 1054 tables.
#include "stelvo/boden/sohldruck_tabelle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "stelvo/boden/ersatzflaeche.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/sohldruck_tabelle_intern.h"
#include "stelvo/core/progress.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"

namespace {
constexpr double PI = 3.141592653589793;
// Cells start with this value, so whatever a combination does not compute is printed as not
// determined.
constexpr double NICHT_ERMITTELT = OLI_NOT_DETERMINED;  // "n.e." in the list tables
constexpr double NICHT_VERWENDET = OLI_MISSING;         // "---"
constexpr int HINWEISLISTE = 0;
constexpr const char *SCHLUSS = "Die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben.";

// Fetches the shared footing state at each call, so the functions below see what
// Prepare_Fundament_Daten has set.
const Fundament_Zustand& Z() { return *Get_Fundament_Zustand(); }

using Ergebnis = Sohldruck_Ergebnis;

// The table columns keep at least one element even for n = 0, so their data can be addressed. The
// results have exactly n entries, because Nachweis_Sohldruck_Tabelle copies all of them into the
// caller's array.
void Spalten_Anlegen(int n, Ergebnis *r) {
  r->n = n;
  for (std::vector<double> *spalte : {&r->N, &r->M_x, &r->M_y, &r->V, &r->a, &r->b, &r->H_a, &r->H_b, &r->sigma_E,
                                      &r->sigma_R, &r->sigma_Tab, &r->f, &r->mu, &r->eta})
    spalte->assign(n > 0 ? n : 1, NICHT_ERMITTELT);
  r->ergebnisse.assign(n, NICHT_ERMITTELT);
}

// The effective sides of combination i from its working resultants; returns
// the effective area (per metre for the strip).
double Ersatzflaeche(int i, double H_x, double H_y, Ergebnis *r) {
  const Fundament_Zustand &z = Z();
  const double N = r->N[i];
  switch (z.daten.grundriss) {
    case GRUNDRISS_KREIS: {
      double radius = 0.0;
      Calc_Ersatzflaeche_Kreis(N, r->M_x[i], r->M_y[i], z.r, &radius);
      // The circle has no side a and stores -1, the strip stores 0; b holds the radius here, not a
      // width. The horizontal force counts by its resultant, so 3 and 4 give H_b = 5.
      r->a[i] = -1.0;
      r->b[i] = radius;
      r->H_a[i] = 0.0;
      r->H_b[i] = std::sqrt(H_x * H_x + H_y * H_y);
      return PI * radius * radius;
    }
    case GRUNDRISS_STREIFEN: {
      double laenge = 0.0;
      // One metre of the strip is computed as a rectangle without a moment along its length. The
      // effective length is dropped, and M_y and H_x have no influence.
      Calc_Ersatzflaeche_Rechteck(N, r->M_x[i], 0.0, 1.0, z.b_y, &laenge, &r->b[i]);
      r->a[i] = 0.0;
      r->H_a[i] = 0.0;
      r->H_b[i] = H_y;
      return r->b[i];
    }
    default: {
      // Rectangle, and the polygon by its equivalent rectangle on the
      // principal axes.
      const double c = std::cos(z.winkel), s = std::sin(z.winkel);
      // Turns forces and moments into the principal axes, where the sides b_x and b_y are
      // measured. At an angle of 90° H_1 becomes H_y and H_2 becomes -H_x.
      const double H_1 = c * H_x + s * H_y, H_2 = c * H_y - s * H_x;
      const double M_1 = c * r->M_x[i] + s * r->M_y[i], M_2 = c * r->M_y[i] - s * r->M_x[i];
      double a_x = 0.0, b_y = 0.0;
      Calc_Ersatzflaeche_Rechteck(N, M_1, M_2, z.b_x, z.b_y, &a_x, &b_y);
      // Makes a the longer side and b the shorter, each with the force along it. With a_x = 1.5
      // and b_y = 2.0 the result is a = 2.0 with H_2 and b = 1.5 with H_1.
      if (a_x > b_y) {
        r->a[i] = a_x, r->H_a[i] = H_1, r->b[i] = b_y, r->H_b[i] = H_2;
      } else {
        r->a[i] = b_y, r->H_a[i] = H_2, r->b[i] = a_x, r->H_b[i] = H_1;
      }
      return a_x * b_y;
    }
  }
}

// Runs over the combinations (the option record's value or the tables):
// the columns, the results, the governing combination and the extremes.
void Kombinationen(int n, const Sohlfugen_Last *S, const Sohlfugen_Last *S_k, const Regelfall_Optionen &o,
                   double b_min, Ergebnis *r) {
  const int modus = Sohldruck_Modus();
  // A negative report value means that none is given and the tables apply.
  const bool gutachten = o.bodengutachten >= 0.0;
  Spalten_Anlegen(n, r);
  char referenz[REGELFALL_REFERENZ_MAX + 1] = "";
  int schmal = 0;
  double mu_max = 0.0, eta_min = UNBEGRENZT;
  bool alle_anwendbar = true;
  Progress_Set_Max(1, n);
  for (int i = 0; i < n; ++i) {
    Progress_Step(1);
    // In mode 2 the effective area comes from S_k if it is passed, otherwise from S. The vertical
    // force of the pressure is taken from S in either case, so V and N may differ.
    const Sohlfugen_Last &w = modus == 2 && S_k ? S_k[i] : S[i];
    r->V[i] = S[i].V;
    r->N[i] = w.V;
    r->M_x[i] = w.M_x;
    r->M_y[i] = w.M_y;
    const double A = Ersatzflaeche(i, w.H_x, w.H_y, r);
    double ergebnis;
    // No compression in the base is no contact: the check fails as without effective width.
    if (Sohle_Ohne_Druck(std::min(r->V[i], r->N[i])) || Round_To_Decimals(r->b[i], 2) <= 0.0) {
      // The pressure cells stay undetermined, as there is no area to divide by. A width of 0.004 m
      // already rounds to zero and lands here. If several combinations fail this way, null_breite
      // keeps the last.
      ergebnis = 0.0;
      r->mu[i] = VERHAELTNIS_UNBEGRENZT;
      r->eta[i] = 0.0;
      r->null_breite = i;
    } else {
      // The branch above has excluded a vanishing width, and a is never shorter than b in the
      // rectangle, so A is not zero.
      r->sigma_E[i] = r->V[i] / A;
      if (gutachten) {
        r->sigma_Tab[i] = NICHT_VERWENDET;
        // In mode 2 the report value is raised by 1.4, for example from 200 to 280; the other
        // modes take it as given.
        r->sigma_R[i] = modus == 2 ? 1.4 * o.bodengutachten : o.bodengutachten;
      } else {
        char text[REGELFALL_TEXT_MAX + 1] = "";
        const double sigma = Tabellenwert_Regelfall(&o, r->a[i], r->b[i], r->N[i], r->H_a[i], r->H_b[i], b_min,
                                                    &r->f[i], text, referenz, &schmal);
        r->sigma_Tab[i] = sigma;
        if (Round_To_Decimals(sigma, 2) < 0.0) {
          // Outside the simplified method: its cells stay "n.e." and the
          // combination counts as failed.
          r->sigma_Tab[i] = r->sigma_R[i] = NICHT_ERMITTELT;
          // Keeps the reason text together with the index of the combination, so every excluded
          // combination can be explained.
          r->ausserhalb.push_back({i, text});
          alle_anwendbar = false;
          eta_min = 0.0;
          r->ergebnisse[i] = 0.0;
          if (VERHAELTNIS_UNBEGRENZT > mu_max) {
            mu_max = VERHAELTNIS_UNBEGRENZT;
            r->massgebend = i;
          }
          // Skips the common end of the loop, which would otherwise evaluate the undetermined mu
          // of this combination.
          continue;
        }
        // Multiplies by 1.4 and rounds to steps of 10: 330 gives 0.014 · 330 = 4.62, then 4.6,
        // then 460.
        if (modus == 2) r->sigma_Tab[i] = Round_To_Decimals(0.014 * sigma, 1) * 100.0;
        r->sigma_R[i] = r->sigma_Tab[i] * r->f[i];
      }
      ergebnis = r->sigma_R[i] / r->sigma_E[i];
      r->eta[i] = ergebnis;
      // The reciprocal is formed only above 0.001, which avoids a division by zero. A resistance
      // of 280 against a pressure of 350 gives eta = 0.8 and mu = 1.25.
      r->mu[i] = ergebnis > 0.001 ? 1.0 / ergebnis : VERHAELTNIS_UNBEGRENZT;
    }
    r->ergebnisse[i] = ergebnis;
    eta_min = std::min(eta_min, ergebnis);
    // The strict comparison keeps the first of several equal combinations as the governing one.
    if (r->mu[i] > mu_max) {
      mu_max = r->mu[i];
      r->massgebend = i;
    }
    // A combination without effective width governs even if an earlier one has already reached the
    // same mu, which the strict comparison above would not allow.
    if (r->null_breite == i) r->massgebend = i;
  }
  r->referenz = referenz;
  r->schmal = schmal != 0;
  r->mu_max = mu_max;
  r->eta_min = eta_min;
  // The order ranks the outcomes: a single combination outside the method outweighs one without
  // effective width, and a verdict remains only if neither occurred.
  if (!alle_anwendbar)
    r->ausgang = Ergebnis::AUSSERHALB;
  else if (n == 0)
    r->ausgang = Ergebnis::OHNE_KOMBINATION;
  else if (r->null_breite >= 0)
    r->ausgang = Ergebnis::NULL_BREITE;
  else
    r->ausgang = Ergebnis::URTEIL;
}

// The verdict of a run inside the method over every combination.
void Urteil(Ergebnis *r) {
  const bool global = Sohldruck_Modus() == 0;
  // Every mode is decided by eta_min; only the printed value differs. Rounding the difference lets
  // 0.996 pass as 1.00, while 0.99 fails.
  const bool eingehalten = Round_To_Decimals(r->eta_min - 1.0, 2) >= 0.0;
  const std::string wert = global ? Nachweis_Wertzeile("\301\316\\min\316r", r->eta_min, 2, eingehalten)
                                  : Nachweis_Wertzeile("\306\316\\max\316r", r->mu_max, 2, eingehalten);
  const std::string was = global ? "Die zulässige Bodenpressung wird" : "Der aufnehmbare Sohldruck wird";
  const std::string ja = was + " eingehalten.", nein = was + " überschritten.";
  r->urteil = Nachweis_Beurteilt(eingehalten, wert, ja.c_str(), nein.c_str(), nein.c_str());
}

// Ground water at or above the base needs an embedment of at least 0.8 m
// and at least the footing width; the reason when that fails, else null.
const char *Grundwasserregel(double b_min, bool *ueber_sohle) {
  const double t = Z().daten.einbindetiefe;
  *ueber_sohle = !(Round_To_Decimals(Z().daten.wassertiefe - t, 2) > 0.0);
  // Water below the base ends the rule here without looking at the embedment.
  if (!*ueber_sohle) return nullptr;
  // The fixed minimum is tested before the width, so an embedment too small for both reports the
  // 0.8 m. With 1.0 m embedment and a width of 1.5 m the second reason applies.
  if (Round_To_Decimals(t - 0.8, 2) < 0.0) return "\316b  und die Einbindetiefe ist geringer als 0.8 m.";
  if (Round_To_Decimals(t - b_min, 2) < 0.0)
    return "\316b  und die Einbindetiefe ist geringer als die Fundamentbreite.";
  return nullptr;
}

// The simplified method does not apply or its preconditions fail: not met,
// no verdict line, the note.
void Nicht_Erbracht(Ergebnis *r, const char *notiz) {
  r->urteil.erfuellt = false;
  r->urteil.notiz = notiz;
}

// Stores the hint as two entries. The second is padded with blanks to the given width and marked
// by a leading plus sign.
void Hinweis_Ablegen(const Sohldruck_Hinweis &h) {
  char gefuellt[160];
  std::snprintf(gefuellt, sizeof gefuellt, "%-*s", h.breite, h.zweite);
  Oli_Notes_Add(HINWEISLISTE, "%s", h.erste);
  Oli_Notes_Add(HINWEISLISTE, "+%s", gefuellt);
}
}  // namespace

const Sohldruck_Hinweis SOHLDRUCK_HINWEIS_VORAUSSETZUNG = {
    "Der Nachweise gegen Kippen und/oder der Nachweis der zulässigen Ausmitte wurden nicht geführt.",
    "Dies ist aber Voraussetzung für eine Regelfallbemessung!", 95};
const Sohldruck_Hinweis SOHLDRUCK_HINWEIS_SCHMAL = {
    "Die Regelfallbemessung gilt bei bindigen Böden für Ersatzbreiten ab b' > 0.5 m. Diese Bedingung",
    "wird hier nicht eingehalten! Für die Berechnung werden die Werte für b' = 0.5 m verwendet.", 96};

// Every norm number of 2 or more shares mode 2, zero and negative numbers share mode 0.
int Sohldruck_Modus() {
  const int norm = Z().daten.norm;
  return norm <= 0 ? 0 : norm == 1 ? 1 : 2;
}

// Computes and returns the result without storing notes or the governing combination;
// Sohldruck_Ablegen does that. The preconditions come first, then the combinations, then the
// verdict for the outcome they leave.
Sohldruck_Ergebnis Rechne_Sohldruck_Tabelle(int n, const Sohlfugen_Last *S, const Sohlfugen_Last *S_k,
                                            const Regelfall_Optionen &o, double voraussetzung) {
  Ergebnis r;
  if (n < 0) n = 0;
  // A negative value means the preceding checks were not carried out: that only sets a hint and
  // the check goes on. A value of 0.8 stops it, 1.0 lets it pass.
  const double P = Round_To_Decimals(voraussetzung, 2);
  r.hinweis_voraussetzung = P < 0.0;
  const double b_min = std::min(Z().b_x, Z().b_y);
  // The ground water rule concerns only the tables for soil type 0; a report value bypasses it.
  if (o.bodengutachten < 0.0 && o.bodenart == 0) r.grundwasser = Grundwasserregel(b_min, &r.wasser_ueber_sohle);
  // Overturning or eccentricity not met stops the check before the soil.
  const bool nicht_erbracht = P >= 0.0 && Round_To_Decimals(voraussetzung - 1.0, 2) < 0.0;
  if (nicht_erbracht || r.grundwasser) {
    r.ausgang = nicht_erbracht ? Ergebnis::VORAUSSETZUNG_FEHLT : Ergebnis::GRUNDWASSER;
    // The columns are not created on this path, but the results still get n zeros so that the copy
    // to the caller works.
    r.ergebnisse.assign(n, 0.0);
    Nicht_Erbracht(&r, SCHLUSS);
    return r;  // mu_max 999, eta_min 0
  }
  Kombinationen(n, S, S_k, o, b_min, &r);
  switch (r.ausgang) {
    case Ergebnis::AUSSERHALB:
      r.mu_max = VERHAELTNIS_UNBEGRENZT;
      r.eta_min = 0.0;
      Nicht_Erbracht(&r, SCHLUSS);
      break;
    case Ergebnis::NULL_BREITE:
      r.mu_max = VERHAELTNIS_UNBEGRENZT;
      r.eta_min = 0.0;
      // Names the smaller of the two vertical forces, the same one that was tested for missing
      // compression.
      r.urteil = Nachweis_Nicht_Gefuehrt(
          Nachweis_Ohne_Sohldruck(Kombinationsnummer(r.null_breite), std::min(r.V[r.null_breite], r.N[r.null_breite])),
          "Der Nachweis des aufnehmbaren Sohldrucks konnte nicht geführt werden.");
      break;
    case Ergebnis::URTEIL:
      Urteil(&r);
      break;
    default:
      // Nothing to check: no verdict, nothing exceeded.
      r.eta_min = VERHAELTNIS_UNBEGRENZT;
      break;
  }
  return r;
}

// Passes a finished result to the note lists, the governing combination and the summary. The hint
// on narrow widths is held back when a combination fell outside the method or the check stopped
// early.
void Sohldruck_Ablegen(const Sohldruck_Ergebnis &r, int notizliste) {
  if (r.hinweis_voraussetzung) Hinweis_Ablegen(SOHLDRUCK_HINWEIS_VORAUSSETZUNG);
  if (r.Kombiniert()) Set_Massgebende_Kombination(r.massgebend);
  Nachweis_Urteil_Ablegen(r.urteil, notizliste);
  if ((r.ausgang == Sohldruck_Ergebnis::URTEIL || r.ausgang == Sohldruck_Ergebnis::NULL_BREITE) && r.schmal)
    Hinweis_Ablegen(SOHLDRUCK_HINWEIS_SCHMAL);
  Sohldruck_Zusammenfassung(r.mu_max, r.eta_min);
}

// Mode 0 reports the smallest safety, the other modes the largest utilisation, matching the value
// shown in the verdict.
void Sohldruck_Zusammenfassung(double mu_max, double eta_min) {
  if (Sohldruck_Modus() == 0)
    Nachweis_Summe("zulässige Bodenpressung", "zul. Bodenpressung", "\301", "min", eta_min);
  else
    Nachweis_Summe("Aufnehmbarer Sohldruck", "zul. Sohldruck", "\306", "max", mu_max);
}

// Runs the whole check for one list. The return value is 0 whatever the verdict; the outcome
// reaches the caller through ergebnisse, which may be null and otherwise needs room for n values.
int Nachweis_Sohldruck_Tabelle(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *S,
                               const Sohlfugen_Last *S_k, Regelfall_Optionen *o, double voraussetzung,
                               int notizliste, double *ergebnisse) {
  if (n < 0) n = 0;
  Set_Fundament_Liste(liste);
  // Has to stay ahead of the explanation and the calculation, as both mode and dimensions are read
  // from the shared state.
  Prepare_Fundament_Daten(d, o->massgebend, notizliste);
  Sohldruck_Erklaerung(liste, ebene, *o);
  const Sohldruck_Ergebnis r = Rechne_Sohldruck_Tabelle(n, S, S_k, *o, voraussetzung);
  if (ergebnisse) std::copy(r.ergebnisse.begin(), r.ergebnisse.end(), ergebnisse);
  Print_Sohldruck_Tabelle(liste, r, *o);
  Sohldruck_Ablegen(r, Z().notizliste);
  return 0;
}
