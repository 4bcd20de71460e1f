// Sliding and displacement in the base: the entries and the worker that
// computes every combination; the texts are in gleiten_liste.cpp.
#include "stelvo/boden/gleiten.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/runtime/angles.h"
#include "stelvo/boden/ersatzflaeche.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/gleiten_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/progress.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/geometry/intersect.h"
#include "stelvo/geometry/polyops.h"
#include "stelvo/lists/ioliwrt.h"

namespace {
constexpr double NICHT_BERECHNET = OLI_NOT_DETERMINED;
// Marks a value that has no meaning in a row, as opposed to one not computed. Calc_Gleiten
// recognises rows without horizontal force by exact equality with it, so it must be stored
// unchanged.
constexpr double ENTFAELLT = OLI_MISSING;
// Without a horizontal force nothing slides: the safety has no bound.
constexpr double KEINE_HORIZONTALKRAFT = VERHAELTNIS_UNBEGRENZT;
// A horizontal force below this (kN, compared squared) counts as none.
constexpr double KRAFT_NULL = 1e-5;

// Both entries set this before the derivation and Calc_Gleiten run; Rechne_Gleiten copies it into
// its result, where it selects the texts.
int Modus = 0;  // 0 sliding, 1 displacement

constexpr const char *GLEITEN_NICHT_GEFUEHRT = "Nachweis gegen Gleiten konnte nicht geführt werden.";
constexpr const char *VERSCHIEBUNG_NICHT_GEFUEHRT =
    "Nachweis gegen Verschiebung in der Sohlfläche konnte nicht geführt werden.";

// The texts of a verdict: met, not met, and the note when not met.
struct Urteilstexte {
  const char *ja, *nein, *notiz;
};
// Under global safety and under partial factors: sliding, displacement, and
// sliding in the substitute joint.
const Urteilstexte URTEILSTEXTE[2][3] = {
    {{"Sicherheit gegen Gleiten ausreichend", "Keine ausreichende Sicherheit gegen Gleiten",
      "Keine ausreichende Sicherheit gegen Gleiten vorhanden."},
     {"Sicherheit gegen Verschiebung in der Sohlfläche ausreichend",
      "Keine ausreichende Sicherheit gegen Verschiebung in der Sohlfläche",
      "Keine ausreichende Sicherheit gegen Verschiebung in der Sohlfläche vorhanden."},
     {"Sicherheit gegen Gleiten ausreichend", "Keine ausreichende Sicherheit gegen Gleiten",
      "Keine ausreichende Sicherheit gegen Gleiten in der Ersatzscherfuge."}},
    {{"Gleitwiderstand ausreichend", "Gleitwiderstand überschritten",
      "Der Gleitwiderstand in der Sohlfuge ist überschritten."},
     {"Nachweis gegen Verschiebung in der Sohlfläche erfüllt",
      "Nachweis gegen Verschiebung in der Sohlfläche nicht erfüllt",
      "Der Nachweis gegen Verschiebung in der Sohlfläche ist nicht erfüllt."},
     {"Gleitwiderstand ausreichend", "Gleitwiderstand überschritten",
      "Der Gleitwiderstand in der Ersatzscherfuge ist überschritten."}}};

// What the sliding check computes before it lists.
struct Gleiten_Rechnung {
  Gleiten_Felder F;
  Gleiten_Lauf L{};
  bool ohne_horizontalkraft = true;  // no combination carries a horizontal force
  bool ersatzfuge = false;           // the substitute joint was evaluated
  int massgebend = -1;               // the governing combination, -1 none
};

const Fundament_Zustand& Z() { return *Get_Fundament_Zustand(); }

// The smallest ratio against 1.0; the list shows it under global safety, the
// largest utilisation under partial factors.
Nachweis_Urteil Beurteilen(const Urteilstexte &t, bool global, double r_min, double mu_max) {
  // Rounding decides the limit case: a ratio of 0.996 still passes, 0.994 does not. The verdict
  // rests on r_min under partial factors too, where only the displayed value is mu_max.
  const bool erfuellt = !(Round_To_Decimals(r_min - 1.0, 2) < 0.0);
  const std::string wert =
      global ? Nachweis_Wertzeile("(\301\316\\vorh\316r/\301\316\\erf\316r)\316\\min\316r", r_min, 2, erfuellt)
             : Nachweis_Wertzeile("\306\316\\max\316r", mu_max, 2, erfuellt);
  return Nachweis_Beurteilt(erfuellt, wert, t.ja, t.nein, t.notiz);
}

// Rechne_Gleiten writes these columns by index without growing them, so a column added to
// Gleiten_Felder and filled there has to be entered in this list.
void Felder_Neu(Gleiten_Felder &F, int n) {
  for (std::vector<double> *v :
       {&F.V_k, &F.V, &F.H_y, &F.H_x, &F.M_x, &F.M_y, &F.l, &F.w, &F.A, &F.a, &F.b, &F.H, &F.alpha_s, &F.E_pd,
        &F.E_pdj, &F.R_tk, &F.R_td, &F.R_jk, &F.R_jd, &F.summe_t, &F.summe_j, &F.h_stern, &F.eta, &F.eta_j,
        &F.eta_erf, &F.r, &F.r_j, &F.mu, &F.mu_j})
    v->assign(static_cast<size_t>(n), NICHT_BERECHNET);
}

// Effective base of combination i under the moments M_x', M_y'.
void Ersatzflaeche(Gleiten_Felder &F, int i, double M_x, double M_y) {
  const Fundament_Daten &d = Z().daten;
  const double V_k = F.V_k[i];
  if (d.grundriss == GRUNDRISS_STREIFEN) {
    double a = 0.0, b = 0.0;
    // The piece is 1 m long, so the effective width across the strip is at the same time its
    // effective area.
    Calc_Ersatzflaeche_Rechteck(V_k, 0.0, M_x, Z().b_y, 1.0, &a, &b);
    F.w[i] = F.A[i] = a;
    F.l[i] = 0.0;
  } else if (d.grundriss == GRUNDRISS_KREIS) {
    double e[2];
    Calc_Lastausmitten(e, V_k, M_x, M_y);
    // Only the distance of the load from the centre counts for the circle: eccentricities of 0.3
    // and 0.4 give 0.5. The effective area is the overlap of the circle with an equal one shifted
    // by that distance.
    const double exz = std::sqrt(e[0] * e[0] + e[1] * e[1]);
    double flaeche = 0.0, breite = 0.0, sehne = 0.0;
    Circle_Overlap(Z().r, Z().r, exz, &flaeche, &breite, &sehne);
    F.A[i] = flaeche;
    F.w[i] = breite;
    F.l[i] = sehne;
  } else {
    // Turns the moments into the principal axes, since b_x and b_y of a polygon are measured
    // there. For the rectangle the angle is 0 and M_b = M_x, M_a = M_y remain.
    const double c = std::cos(Z().winkel), s = std::sin(Z().winkel);
    const double M_b = c * M_x + s * M_y, M_a = c * M_y - s * M_x;
    double a = 0.0, b = 0.0;
    F.A[i] = Calc_Ersatzflaeche_Rechteck(V_k, M_b, M_a, Z().b_x, Z().b_y, &a, &b);
    F.a[i] = a;
    F.b[i] = b;
    // l is always the longer side, whichever axis it lies on; a and b keep their directions for
    // the earth pressure of the rectangle.
    F.l[i] = std::max(a, b);
    F.w[i] = std::min(a, b);
  }
}

// Characteristic passive earth pressure of a circle along the direction of
// the eccentricity, or of a polygon from the overlap with its plan shifted
// by the eccentricity of the design resultant.
double Erdwiderstand_Kreis(const Gleiten_Felder &F, int i, double M_x, double M_y) {
  double e[2];
  Calc_Lastausmitten(e, F.V_k[i], M_x, M_y);
  // P_1 is the force along the eccentricity and P_2 the one across it. The chord l faces P_1 and
  // the width w faces P_2, so a force purely along the eccentricity yields E_p * l. The divisor is
  // not 0, because rows without horizontal force have been left before.
  const double psi = std::atan2(e[1], e[0]);
  const double P_1 = std::cos(psi) * F.H_x[i] + std::sin(psi) * F.H_y[i];
  const double P_2 = std::cos(psi) * F.H_y[i] - std::sin(psi) * F.H_x[i];
  return Z().E_p * (std::fabs(P_1) * F.l[i] + std::fabs(P_2) * F.w[i]) / std::sqrt(P_1 * P_1 + P_2 * P_2);
}

double Erdwiderstand_Polygon(const Gleiten_Felder &F, int i, const Sohlfugen_Last &S) {
  const Fundament_Daten &d = Z().daten;
  const int m = d.grundriss;
  double e[2];
  Calc_Lastausmitten(e, S.V, S.M_x, S.M_y);
  // Copies, because the plan in the shared state must stay unshifted for the overlap and for later
  // rows.
  std::vector<double> x(d.x, d.x + m), y(d.y, d.y + m);
  for (int k = 0; k < m; ++k) {
    x[static_cast<size_t>(k)] += e[0];
    y[static_cast<size_t>(k)] += e[1];
  }
  double flaeche = 0.0, breite = 0.0, hoehe = 0.0;
  Polygon_Overlap_Area(m, d.x, d.y, m, x.data(), y.data(), &flaeche, &breite, &hoehe);
  return Z().E_p * (F.H_y[i] * breite + F.H_x[i] * hoehe) / F.H[i];
}

// Forces, effective base and H of the row were stored before and stay. The mark in F.r is what
// makes Calc_Gleiten report such a row as unbounded.
void Ohne_Horizontalkraft(Gleiten_Felder &F, int i, const Kombination_Sicherheiten &K) {
  for (std::vector<double> *v : {&F.alpha_s, &F.E_pd, &F.R_td, &F.R_jd, &F.R_tk, &F.R_jk, &F.summe_j, &F.summe_t,
                                 &F.eta, &F.r, &F.mu})
    (*v)[static_cast<size_t>(i)] = ENTFAELLT;
  F.eta_erf[i] = K.eta[3];
}
}  // namespace

int Get_Gleiten_Modus() { return Modus; }

// By default the passive earth pressure counts in full and the base is smooth; delta_s takes
// effect only with rauheit 2.
Gleiten_Optionen *Init_Gleiten_Optionen(Gleiten_Optionen *o) {
  o->reserve = 0.0;
  o->alpha = 0.0;
  o->rauheit = 0;
  o->delta_s = 20.0;
  o->abminderung = 1.0;
  o->massgebend = 0;
  o->drucken = nullptr;
  o->zeilenmarke_aus = 1;
  return o;
}

Verschiebung_Optionen *Init_Verschiebung_Optionen(Verschiebung_Optionen *o) {
  o->reserve = 0.0;
  o->alpha = 0.0;
  o->rauheit = 0;
  o->delta_s = 20.0;
  o->massgebend = 0;
  o->herleitung = 1;
  o->drucken = nullptr;
  o->zeilenmarke_aus = 1;
  return o;
}

int Nachweis_Gleiten(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *S,
                     const Sohlfugen_Last *S_k, const Kombination_Sicherheiten *K, const double *gamma_e,
                     const double *gamma_h, Gleiten_Optionen *o, int notizliste, double *ergebnisse) {
  Set_Fundament_Liste(liste);
  // The option massgebend serves as the row-start number here: 4 numbers the first row 4, while 0
  // numbers from 1.
  Prepare_Fundament_Daten(d, o->massgebend, notizliste);
  // Set before the derivation and the calculation, so that both work under the current check.
  Modus = 0;
  Oli_Heading(liste, ebene, "Nachweis der Gleitsicherheit");
  Print_Gleiten_Herleitung(liste, ebene, o);
  return Calc_Gleiten(liste, ebene, n, S, S_k, K, gamma_e, gamma_h, o, ergebnisse);
}

int Nachweis_Verschiebung(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *S,
                          const Sohlfugen_Last *S_k, const Kombination_Sicherheiten *K, const double *gamma_h,
                          Verschiebung_Optionen *o, int notizliste, double *ergebnisse) {
  Set_Fundament_Liste(liste);
  Prepare_Fundament_Daten(d, o->massgebend, notizliste);
  // Partial factors of 1 for the earth pressure. At least one element is kept, so that data()
  // points to storage even without combinations.
  const std::vector<double> eins(static_cast<size_t>(n > 0 ? n : 1), 1.0);
  // Displacement is sliding without any mobilised passive earth pressure.
  const Gleiten_Optionen g = {o->reserve, o->alpha,      o->rauheit, o->delta_s,
                              0.0,        o->massgebend, o->drucken, o->zeilenmarke_aus};
  Modus = 1;
  Oli_Heading(liste, ebene, "Nachweis gegen Verschiebung in der Sohlfläche");
  Oli_Indented_Text(liste,
                    "Der Nachweis gilt als erfüllt, wenn beim Nachweis der Gleitsicherheit %s der Erdwiderstand "
                    "unberücksichtigt bleibt.",
                    o->herleitung ? "" : "(s.o.)");
  Oli_Advance_Lines(liste, 0.3);
  if (o->herleitung) Print_Gleiten_Herleitung(liste, ebene, &g);
  return Calc_Gleiten(liste, ebene, n, S, S_k, K, eins.data(), gamma_h, &g, ergebnisse);
}

// Returns 0 with c_u for a base layer without friction, else 1 with its phi. The caller takes 1 as
// the consolidated state; an empty table also gives 1, with both values 0.
int Get_Sohlschicht_Kennwerte(double *phi, double *c_u) {
  const Fundament_Zustand &z = Z();
  *phi = *c_u = 0.0;
  if (z.anzahl_zeilen < 1 || !z.zeilen) return 1;
  const double t = z.daten.einbindetiefe;
  // Goes down to the first layer whose lower edge reaches the base. A base exactly on a boundary
  // belongs to the upper layer: with 2 m of first layer and t = 2 the search stops at once. Below
  // the table the last layer counts.
  int k = 0;
  double unten = z.zeilen[0].dicke;
  while (Round_To_Decimals(unten - t, 3) < 0.0 && k + 1 < z.anzahl_zeilen) unten += z.zeilen[++k].dicke;
  *phi = z.zeilen[k].phi;
  if (Round_To_Decimals(std::fabs(*phi), 3) == 0.0) {
    *c_u = z.zeilen[k].kohaesion;
    return 0;
  }
  return 1;
}

// A phi of 38 gives 35 for a rough base (1) and 25.3 for a smooth one; with 2 the given angle is
// used whatever phi is.
double Sohlreibungswinkel(const Gleiten_Optionen *o, double phi) {
  if (o->rauheit == 1) return std::min(phi, 35.0);
  if (o->rauheit == 2) return o->delta_s;
  return 0.6666666666666666 * phi;
}

double Calc_Sohlreibungswinkel(FILE *liste, const Gleiten_Optionen *o, double phi) {
  // The printed angle comes from the same function Rechne_Gleiten uses, so text and calculation
  // cannot differ.
  const double delta = Sohlreibungswinkel(o, phi);
  if (o->rauheit == 1)
    Oli_Text(liste, "Sohlreibungswinkel (für raue Sohlfläche) \275\316\\s\316r = %.1f%s°", phi,
             Round_To_Decimals(phi - 35.0, 1) > 0.0 ? " > 35 \210 \275\316\\s\316r = 35" : "");
  else if (o->rauheit == 2)
    Oli_Text(liste, "Sohlreibungswinkel \275\316\\s\316r = %.1f°", delta);
  else
    Oli_Text(liste, "Sohlreibungswinkel (für glatte Sohlfläche) \275\316\\s\316r = 2/3\316/.\316r%.1f = %.1f°", phi,
             delta);
  return delta;
}

namespace {

// Every combination of the current check, the governing rows, the governing
// combination and the verdict values; writes nothing (the caller stores the
// governing combination).
Gleiten_Rechnung Rechne_Gleiten(int n, const Sohlfugen_Last *S, const Sohlfugen_Last *S_k,
                                const Kombination_Sicherheiten *K, const double *gamma_e, const double *gamma_h,
                                const Gleiten_Optionen *o) {
  Gleiten_Rechnung R;
  Gleiten_Felder &F = R.F;
  Gleiten_Lauf &L = R.L;
  const Fundament_Daten &d = Z().daten;
  const bool streifen = d.grundriss == GRUNDRISS_STREIFEN;
  const double f = o->abminderung;
  // A factor of 0.004 counts as 0 and switches the computed earth pressure off.
  const bool abgemindert = Round_To_Decimals(f, 2) > 0.0;

  L.modus = Modus;
  // Fills phi and c_u and has to come before delta_s, which is derived from phi.
  L.konsolidiert = Get_Sohlschicht_Kennwerte(&L.phi, &L.c_u) == 1;
  L.delta_s = Sohlreibungswinkel(o, L.phi);
  // Only the strip can have an inclined base; for other plans the angle is ignored.
  L.schraeg = streifen && Round_To_Decimals(std::fabs(o->alpha), 3) != 0.0;
  L.erdwiderstand = abgemindert;
  // -1 stands for no row yet: g1 governs in the base, g2 in the substitute joint, and z is a row
  // without effective width.
  L.g1 = L.g2 = L.z = -1;
  L.r_min = L.r_j_min = UNBEGRENZT;
  L.mu_max = L.mu_j_max = 0.0;
  L.zeilenmarke_aus = o->zeilenmarke_aus;
  L.gamma_e = gamma_e;
  L.gamma_h = gamma_h;
  bool &ohne_horizontalkraft = R.ohne_horizontalkraft;

  Felder_Neu(F, n);
  Progress_Set_Max(1, n);
  const double tan_delta = std::tan(Deg_To_Rad(L.delta_s));
  const double tan_phi = std::tan(Deg_To_Rad(L.phi));
  const double t = d.einbindetiefe;

  for (int i = 0; i < n; ++i) {
    const size_t u = static_cast<size_t>(i);
    // The vertical force and moments that shape the base are taken from S_k, the horizontal forces
    // from S.
    F.V_k[u] = S_k[i].V;
    F.V[u] = S[i].V;
    F.H_x[u] = S[i].H_x;
    F.H_y[u] = S[i].H_y;
    F.M_x[u] = S_k[i].M_x;
    F.M_y[u] = S_k[i].M_y;
    const double e_a = S[i].H_luft;
    // A negative H_luft means that no earth pressure is given; 0 is a given value.
    const bool e_a_gegeben = Round_To_Decimals(e_a, 3) >= 0.0;

    // Whether the moments narrow the base is decided for each combination
    // on its own, so that its numbers do not depend on the others.
    double M_x = 0.0, M_y = 0.0;
    // If neither a given nor a computed earth pressure applies, both moments stay 0 and the base
    // counts with its full width.
    if (e_a_gegeben || abgemindert) {
      // A factor that rounds to 0 switches the computed earth resistance off.
      double R_x = 0.0, R_y = 0.0, dM_x = 0.0, dM_y = 0.0;
      if (abgemindert) Calc_Erdwiderstand_Anteil(f, F.H_x[u], F.H_y[u], &R_x, &R_y, &dM_x, &dM_y);
      M_x = F.M_x[u] + dM_x;
      M_y = F.M_y[u] + dM_y;
      L.erdwiderstand = true;
    }
    if (d.momente_aus) M_x = M_y = 0.0;
    // Done before the test for a horizontal force, so that rows without one still list their
    // effective base.
    Ersatzflaeche(F, i, M_x, M_y);

    const double H2 = F.H_x[u] * F.H_x[u] + F.H_y[u] * F.H_y[u];
    F.H[u] = std::sqrt(H2);
    // The roots are avoided by comparing squares. Leaving here also protects the later divisions
    // by H.
    if (H2 < KRAFT_NULL * KRAFT_NULL) {
      Ohne_Horizontalkraft(F, i, K[i]);
      Progress_Step(1);
      continue;
    }
    // The inclination is taken relative to the direction of the force, because H below is a
    // magnitude. A positive alpha_s adds to the normal force and reduces the driving force, a
    // negative one does the opposite.
    const double alpha_s = streifen ? (F.H_y[u] >= 0.0 ? -o->alpha : o->alpha) : 0.0;
    F.alpha_s[u] = alpha_s;

    // Without friction the resistance is area times c_u, so a zero width leaves none. A
    // consolidated base draws its resistance from V_k instead and is computed on.
    if (!L.konsolidiert && Round_To_Decimals(F.w[u], 2) <= 0.0) {
      F.r[u] = F.r_j[u] = 0.0;
      F.mu[u] = F.mu_j[u] = VERHAELTNIS_UNBEGRENZT;
      R.massgebend = i;
      L.z = i;
      // Raising the maximum to the bound keeps later rows with the same bound from becoming the
      // governing one, as they are compared strictly.
      L.mu_max = L.mu_j_max = VERHAELTNIS_UNBEGRENZT;
      L.r_min = L.r_j_min = 0.0;
      ohne_horizontalkraft = false;
      Progress_Step(1);
      continue;
    }

    const double ge = gamma_e[i], H = F.H[u];
    const double E_p = abgemindert ? Z().E_p : 0.0;
    if (streifen) {
      // A given earth pressure is used as it stands. The computed one is capped at H and then
      // divided: f = 0.5, E_p = 40, H = 50 and a factor of 1.4 give 20 / 1.4 = 14.3.
      F.E_pd[u] = e_a_gegeben ? e_a : std::min(f * E_p, H) / ge;
      F.E_pdj[u] = F.E_pd[u];
      // Here the substitute joint lies deeper than the base, by 0.175 for a width of 2 at 5
      // degrees, and the face over that depth adds E_w. The partial factor is taken out first, so
      // that the cap at H applies to the sum before dividing.
      if (alpha_s > 0.0) {
        double E_w = 0.0, z_w = 0.0;
        if (abgemindert) Calc_Erdwiderstand_Fundament(t, t + F.w[u] * std::tan(Deg_To_Rad(alpha_s)), &E_w, &z_w);
        F.E_pdj[u] = std::min(F.E_pd[u] * ge + f * E_w, H) / ge;
      }
    } else {
      // For the rectangle each force component acts on the side facing it: H = (30, 40) with a = 2
      // and b = 1 gives (40 * 2 + 30 * 1) / 50 = 2.2 times E_p.
      double E_pk = 0.0;
      if (!abgemindert)
        E_pk = 0.0;
      else if (d.grundriss == GRUNDRISS_RECHTECK)
        E_pk = Z().E_p * (std::fabs(F.H_y[u]) * F.a[u] + std::fabs(F.H_x[u]) * F.b[u]) / H;
      else if (d.grundriss == GRUNDRISS_KREIS)
        E_pk = Erdwiderstand_Kreis(F, i, M_x, M_y);
      else
        E_pk = Erdwiderstand_Polygon(F, i, S[i]);
      F.E_pd[u] = F.E_pdj[u] = std::min(f * E_pk, H) / ge;
    }

    const double a_rad = Deg_To_Rad(alpha_s);
    if (L.konsolidiert) {
      // The bracket is the force normal to the inclined base. With H = 50, V_k = 200 and 5 degrees
      // it is 4.36 + 199.24 = 203.6; for a level base it is V_k alone.
      F.R_tk[u] = (std::sin(a_rad) * H + std::cos(a_rad) * F.V_k[u]) * tan_delta;
      F.R_jk[u] = F.V_k[u] * tan_phi;  // the substitute joint runs through the soil
    } else {
      F.R_tk[u] = F.R_jk[u] = F.A[u] * L.c_u;
    }
    F.R_td[u] = F.R_tk[u] / gamma_h[i];
    F.R_jd[u] = F.R_jk[u] / gamma_h[i];
    F.summe_t[u] = F.R_td[u] + F.E_pd[u];
    F.summe_j[u] = F.R_jd[u] + F.E_pdj[u];
    // The force along the inclined base: H = 50 and V_k = 200 at 5 degrees leave 49.81 - 17.43 =
    // 32.4, at -5 degrees they give 67.2.
    F.h_stern[u] = std::cos(a_rad) * H - std::sin(a_rad) * F.V_k[u];

    const double eta_erf = K[i].eta[3];
    F.eta_erf[u] = eta_erf;
    if (Round_To_Decimals(F.h_stern[u], 3) <= 0.0) {
      // Nothing drives the footing along the inclined base.
      F.eta[u] = F.r[u] = VERHAELTNIS_UNBEGRENZT;
      F.mu[u] = 0.0;
    } else {
      F.eta[u] = F.summe_t[u] / F.h_stern[u];
      // A resistance below nothing (a base without compression) is none.
      F.r[u] = std::max(0.0, F.eta[u] / eta_erf);
      // The utilisation is the reciprocal of the ratio: eta = 1.8 against a required 1.5 gives r =
      // 1.2 and mu = 0.83. At 0.001 and below the bound replaces the division.
      F.mu[u] = F.r[u] > 0.001 ? 1.0 / F.r[u] : VERHAELTNIS_UNBEGRENZT;
    }
    // The substitute joint is level, so the whole of H drives it.
    F.eta_j[u] = F.summe_j[u] / H;
    F.r_j[u] = std::max(0.0, F.eta_j[u] / eta_erf);
    F.mu_j[u] = F.r_j[u] > 0.001 ? 1.0 / F.r_j[u] : VERHAELTNIS_UNBEGRENZT;

    L.r_min = std::min(L.r_min, F.r[u]);
    L.r_j_min = std::min(L.r_j_min, F.r_j[u]);
    // Among equal utilisations the first row governs. If no row has one above 0, g1 and massgebend
    // stay -1.
    if (F.mu[u] > L.mu_max) {
      L.mu_max = F.mu[u];
      L.g1 = i;
      R.massgebend = i;
    }
    // The substitute joint has its own governing row; the combination reported to the state
    // follows the base alone.
    if (F.mu_j[u] > L.mu_j_max) {
      L.mu_j_max = F.mu_j[u];
      L.g2 = i;
    }
    ohne_horizontalkraft = false;
    Progress_Step(1);
  }

  // With no horizontal force in any row the starting values are replaced by an unused capacity:
  // utilisation 0, ratio unbounded.
  if (ohne_horizontalkraft) {
    L.mu_max = 0.0;
    L.r_min = VERHAELTNIS_UNBEGRENZT;
  } else if (L.z != -1) {
    // A zero effective width fails the check whatever the other rows give.
    L.mu_max = VERHAELTNIS_UNBEGRENZT;
    L.r_min = 0.0;
  }
  R.ersatzfuge = !ohne_horizontalkraft && L.schraeg;
  // -1 marks the values of a substitute joint that was not evaluated.
  if (!R.ersatzfuge) L.r_j_min = L.mu_j_max = -1.0;
  if (ohne_horizontalkraft) return R;
  // A row without effective width replaces the verdict by a message naming its combination number,
  // and no verdict is given for the substitute joint.
  if (L.z != -1) {
    L.urteil = Nachweis_Nicht_Gefuehrt(Nachweis_Ohne_Ersatzbreite(Kombinationsnummer(L.z)),
                                       L.modus == 1 ? VERSCHIEBUNG_NICHT_GEFUEHRT : GLEITEN_NICHT_GEFUEHRT);
    return R;
  }
  const bool global = d.norm == 0;
  // Norm 0 selects the global safety texts, any other norm those of partial factors. Index 2, the
  // substitute joint, is the same for sliding and displacement.
  const Urteilstexte *texte = URTEILSTEXTE[global ? 0 : 1];
  L.urteil = Beurteilen(texte[L.modus == 1 ? 1 : 0], global, L.r_min, L.mu_max);
  if (R.ersatzfuge) L.urteil_ersatzfuge = Beurteilen(texte[2], global, L.r_j_min, L.mu_j_max);
  return R;
}

}  // namespace

int Calc_Gleiten(FILE *liste, int ebene, int n, const Sohlfugen_Last *S, const Sohlfugen_Last *S_k,
                 const Kombination_Sicherheiten *K, const double *gamma_e, const double *gamma_h,
                 const Gleiten_Optionen *o, double *ergebnisse) {
  // With no combinations the loop never runs, so the list states that there are no horizontal
  // loads.
  if (n < 0) n = 0;
  const Gleiten_Rechnung R = Rechne_Gleiten(n, S, S_k, K, gamma_e, gamma_h, o);
  const Gleiten_Felder &F = R.F;
  const Gleiten_Lauf &L = R.L;
  // Stored here because Rechne_Gleiten leaves the shared governing combination alone; -1 replaces
  // the value of an earlier check where none governs.
  Set_Massgebende_Kombination(R.massgebend);
  if (R.ohne_horizontalkraft) {
    Oli_Text(liste, "Es sind keine Horizontlasten vorhanden \316b%s Der Nachweis entfällt.", "\210");
  } else {
    Gleiten_Tabelle(liste, n, F, L);
    Print_Nachweis_Urteil(liste, L.urteil);
    // The substitute joint is listed only for an inclined strip and only if every row had an
    // effective width where it needs one.
    if (L.z == -1 && L.schraeg) Gleiten_Ersatzfuge(liste, ebene, n, F, L);
  }
  Nachweis_Urteil_Ablegen(L.urteil, Z().notizliste);
  Nachweis_Urteil_Ablegen(L.urteil_ersatzfuge, Z().notizliste);
  Gleiten_Zusammenfassung(L);

  // The array is optional and must hold n values: the ratio of existing to required safety, so
  // below 1 is insufficient.
  if (ergebnisse) {
    for (int i = 0; i < n; ++i) {
      const size_t u = static_cast<size_t>(i);
      if (F.r[u] == ENTFAELLT) {
        // No horizontal force: the checked quantity vanishes.
        ergebnisse[i] = KEINE_HORIZONTALKRAFT;
        continue;
      }
      // With an inclined base the weaker of the two joints counts: 1.3 in the base and 1.1 in the
      // substitute joint give 1.1.
      ergebnisse[i] = L.schraeg ? std::min(F.r[u], F.r_j[u]) : F.r[u];
    }
  }
  return 0;
}
