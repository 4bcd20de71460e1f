// Safety of one slip circle (see gleitkreis_auswertung.h).
#include "stelvo/wall/gleitkreis_auswertung.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "stelvo/boden/bemessungswinkel.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/boden/schichtmittelwert.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/sorting.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/geometry/intersect.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/wall/gleitkreis_aufbau.h"
#include "stelvo/wall/lamellen.h"
#include "stelvo/wall/lamellen_auflast.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double MARKE = GLEITKREIS_NICHT_BERECHNET;
constexpr int DURCHGAENGE = 101;
// The lowest layer has no lower boundary: a thickness beyond any anchor's end.
constexpr double UNTERSTE_SCHICHT_DICKE = 999.0;

Gleitkreis_Zustand& Z() { return Gleitkreis_Zustand_Global(); }
double Rad(double deg) { return deg * PI / 180.0; }
double Deg(double rad) { return rad * 180.0 / PI; }
bool Gesetzt(double v) { return !Rounds_To_Zero(v - MARKE, 2); }

// Terms of the circle that do not change from pass to pass.
struct Kreis_Terme {
  double g_sin_alpha = 0;  // sum G sin(alpha)
  double m_w_oberfl = 0;
  double m_n_a = 0, m_a_d = 0, m_a0_d = 0;
  double m_w_ue = 0;
};

// The terms of one pass.
struct Durchgang {
  double m_ep = 0, t_g = 0, t_a = 0, t_a_d = 0, t_pf = 0;
  Auflast_Summen q{};
  double summe_t = 0, e = 0, r = 0;
};

double Terrain_At(double y) {
  double zt, zs;
  Gelaende_Und_Gleitflaeche_An(y, &zt, &zs);
  return zt;
}

double Free_Water_At(double y) {
  const Gleitkreis_Zustand& z = Z();
  return y <= z.Hoechster_Punkt_y ? z.Wasserstand_Links : z.Wasserstand_Rechts;
}

// Moment of the free water standing on the slices (pore-water mode only).
double Surface_Water() {
  Gleitkreis_Zustand& z = Z();
  if (!z.Mit_Porenwasserdruck) return 0.0;
  double m = 0.0;
  for (int i = 0; i < z.Anzahl_Lamellen; ++i) {
    const Lamelle& l = z.Lamellen[i];
    const double hl = std::max(0.0, Terrain_At(l.y[0]) - Free_Water_At(l.y[0]));
    const double hr = std::max(0.0, Terrain_At(l.y[1]) - Free_Water_At(l.y[1]));
    if (!(hl > 0.005 && hr > 0.005)) continue;
    const double ztl = l.z[0], ztr = l.z[1];
    const double beta = std::atan2(ztr - ztl, l.b);
    const double len = std::fabs(beta) < 1e-5 ? l.b : (ztr - ztl) / std::sin(beta);
    // Resultant of the trapezoidal load, measured from the left edge.
    const double s = len * (hr / 2 + (hl - hr) / 6) / (hr + (hl - hr) / 2);
    double py[2] = {l.y[0] + s * std::cos(beta), z.Mittelpunkt_y};
    double pz[2] = {ztl + s * std::sin(beta), z.Mittelpunkt_z};
    Rotate_Points_To_Frame(py, pz, 2, 0.0, 0.0, beta, 1.0);
    m += (py[1] - py[0]) * 5.0 * (hl + hr) * len;
    z.Mit_Oberflaechenwasser = 1;
  }
  return m;
}

// Limit angle of an anchor crossing at (y_s, z_s) that ends at depth z_ende.
double Anchor_Limit_Angle(double y_s, double z_s, double z_ende) {
  Gleitkreis_Zustand& z = Z();
  const int n = z.Anzahl_Schichten;
  if (n == 1) return z.Schichten[0].grenzwinkel;
  Fill_Niveaus(y_s);
  std::vector<double> dicke(n), wert(n);
  for (int j = 0; j < n; ++j) {
    dicke[j] = j + 1 < n ? z.Niveaus[j + 1] - z.Niveaus[j] : UNTERSTE_SCHICHT_DICKE;
    wert[j] = z.Schichten[j].grenzwinkel;
  }
  const double mittel = Calc_Schichtmittelwert(z_ende, z_s, n, dicke.data(), wert.data());
  double am_punkt = -1.0;
  for (int j = 0; j < n; ++j) {
    const double d = Round_To_Decimals(z_s - z.Niveaus[j + 1], 2);
    if (d == 0 && j + 1 < n) {
      am_punkt = std::min(wert[j], wert[j + 1]);
      break;
    }
    if (d < 0) {
      am_punkt = wert[j];
      break;
    }
  }
  if (am_punkt < 0) am_punkt = wert[n - 1];
  return std::min(mittel, am_punkt);
}

// The one crossing of the segment with the circle; false when it meets the
// circle twice or not at all.
bool Crosses_Once(double y1, double z1, double y2, double z2, double* y_s, double* z_s) {
  const Gleitkreis_Zustand& z = Z();
  const double sy[2] = {y1, y2}, sz[2] = {z1, z2};
  double oy[2], oz[2];
  if (Segment_Circle_Intersections(z.Mittelpunkt_y, z.Mittelpunkt_z, z.Radius, sy, sz, 1, oy, oz) != 1)
    return false;
  *y_s = oy[0];
  *z_s = oz[0];
  return true;
}

// Where each anchor crosses the circle and the force it brings in.
void Anchor_Forces(int art) {
  Gleitkreis_Zustand& z = Z();
  for (int i = 0; i < z.Anzahl_Anker; ++i) {
    const BOESCH_ANKER& a = z.Anker[i];
    Gleitkreis_Anker_Werte& w = z.Anker_Werte[i];
    std::fill_n(&w.y_s, sizeof w / sizeof(double), MARKE);
    double ys, zs;
    if (!Crosses_Once(a.y_kopf, a.z_kopf, a.y_ende, a.z_ende, &ys, &zs)) continue;
    if (Point_Circle_Test(z.Mittelpunkt_y, z.Mittelpunkt_z, z.Radius, a.y_ende, a.z_ende) != 0) continue;
    w.y_s = ys;
    w.z_s = zs;
    w.theta = Deg(std::asin(std::clamp((w.y_s - z.Mittelpunkt_y) / z.Radius, -1.0, 1.0)));
    w.theta_a = w.theta + a.psi;
    w.theta_a_max = Anchor_Limit_Angle(w.y_s, w.z_s, a.z_ende);
    // Only the grout length beyond the circle holds.
    const double d = std::hypot(a.y_ende - w.y_s, a.z_ende - w.z_s);
    const double f = Round_To_Decimals(a.l0, 2) > 0 && a.l0 > d ? d / a.l0 : 1.0;
    if (art == 1) {
      if (Round_To_Decimals(w.theta_a - w.theta_a_max, 1) <= 0)
        w.f_a_d = f * std::min(a.f_artk / z.Gamma_M, a.f_a / z.Gamma_A);
      else
        w.f_a0_d = f * a.f_a0k;
    } else {
      w.f_a_eff = f * a.f_a / a.abstand;
    }
  }
}

// Moments of the acting anchors about the centre (resisting positive).
void Anchor_Moments(int art, Kreis_Terme* k) {
  Gleitkreis_Zustand& z = Z();
  for (int i = 0; i < z.Anzahl_Anker; ++i) {
    const BOESCH_ANKER& a = z.Anker[i];
    Gleitkreis_Anker_Werte& w = z.Anker_Werte[i];
    if (!Gesetzt(w.y_s)) continue;
    if (art == 1) {
      const double c = z.Radius * std::cos(Rad(w.theta_a));
      if (Gesetzt(w.f_a_d)) k->m_a_d += w.m_a_d = w.f_a_d * c;
      if (Gesetzt(w.f_a0_d)) k->m_a0_d += w.m_a0_d = w.f_a0_d * c;
      continue;
    }
    // In the anchor's frame the force runs along the first axis: its lever
    // is the distance across it, the second coordinate.
    double py[3] = {z.Mittelpunkt_y, a.y_kopf, a.y_ende};
    double pz[3] = {z.Mittelpunkt_z, a.z_kopf, a.z_ende};
    Rotate_Points_To_Frame(py, pz, 3, 0.0, 0.0, Rad(a.psi), 1.0);
    w.hebel = pz[1] - pz[0];
    double m = w.hebel * w.f_a_eff;
    if (m > 0) m /= z.Gamma_A;
    k->m_n_a += w.m_n_a = m;
  }
}

// Driving moment of the water standing higher behind the circle than in front.
double Excess_Water() {
  const Gleitkreis_Zustand& z = Z();
  if (z.Mit_Porenwasserdruck || z.Anzahl_Wasserlinie < 1) return 0.0;
  double oy[12], oz[12];
  const int n = Polyline_Circle_Intersections(z.Anzahl_Wasserlinie, z.Wasserlinie_y, z.Wasserlinie_z,
                                              0, z.Mittelpunkt_y, z.Mittelpunkt_z, z.Radius, oy, oz);
  if (n < 2) return 0.0;
  int order[12];
  Index_Sort_Ascending(oy, order, n);
  const double y1 = oy[order[0]], z1 = oz[order[0]], zn = oz[order[n - 1]];
  const double zw = std::min(z.Wasserstand_Links, z1);
  const double h = zw - zn;
  if (Round_To_Decimals(h, 3) <= 0) return 0.0;
  const double e = zw - h / 3 - z.Mittelpunkt_z;
  if (z.Tiefster_Punkt_y < y1) return 5.0 * h * h * e;
  const double zu = z.Tiefster_Punkt_z;
  return h * (5.0 * h * e + 10.0 * (zu - zw) * (zu - (zu - zw) / 2 - z.Mittelpunkt_z));
}

void Free_Wedge_Sections() {
  Gleitkreis_Zustand& z = Z();
  for (int i = 0; i < z.Anzahl_Erdwiderstand_Abschnitte; ++i)
    Free_Erddruck_Abschnitt(&z.Erdwiderstand_Abschnitte[i]);
  z.Anzahl_Erdwiderstand_Abschnitte = 0;
}

// Moment of the passive earth resistance of the exit wedge, its friction
// mobilised with the current safety.
double Wedge_Moment(double eta) {
  Gleitkreis_Zustand& z = Z();
  if (!z.Erdwiderstand_Austritt || !(z.Erdwiderstand_Hoehe > 0)) return 0.0;
  Erddruck_Profil p{};
  Copy_Erddruck_Profil(&p, &z.Erdwiderstand_Profil);
  for (int j = 0; j < p.anzahl_schichten; ++j) {
    Erddruck_Schicht& s = p.schichten[j];
    s.dicke = z.Erdwiderstand_Schichten[j].dicke;
    s.phi = Bemessungs_Reibungswinkel(s.phi, eta);
    // The square as a product: pow(t, 2) of the library may differ from it
    // in the last bit, which would make the value depend on the build.
    const double t = std::tan(Rad(45.0 + s.phi / 2));
    s.k_vorgabe = t * t;
  }
  p.z_wasser = z.Erdwiderstand_Grundwasser;
  Erddruck_Vorgaben v;
  Init_Erddruck_Vorgaben(&v, nullptr);
  v.z_kopf = 0.0;
  v.z_fuss = z.Erdwiderstand_Hoehe;
  Free_Wedge_Sections();
  const int n = Calc_Erddruck_Verteilung(0, &p, &v, &z.Erdwiderstand_Abschnitte);
  z.Anzahl_Erdwiderstand_Abschnitte = n;
  double m = 0.0;
  for (int i = 0; i < n; ++i) {
    const Erddruck_Abschnitt& a = z.Erdwiderstand_Abschnitte[i];
    if (!(a.z_unten > a.z_oben)) continue;
    m += (a.z_resultierende + z.Erdwiderstand_Gelaende_z - z.Mittelpunkt_z) * 0.5 *
         (a.e_h_oben + a.e_h_unten) * (a.z_unten - a.z_oben);
  }
  Free_Erddruck_Profil(&p);
  return m;
}

// Bishop's terms of the soil on every slice; their resisting sum. The
// slices' terms are written once the passes are done (Soil_Terms_Of_Slices).
double Soil_Terms(double eta) {
  Gleitkreis_Zustand& z = Z();
  Gleitkreis_Zustand::Winkel& w = z.Lamellen_Winkel;
  const int n = z.Anzahl_Lamellen;
  // The slices' terms do not depend on each other: two at a time in the
  // lanes of one register (each lane the same operations as one slice
  // alone), only the sum taken slice by slice in order.
  double s[LAMELLEN_MAX];
  const __m128d e = _mm_set1_pd(eta), eins = _mm_set1_pd(1.0);
  int i = 0;
  for (; i + 1 < n; i += 2) {
    const __m128d k = _mm_div_pd(
        eins, _mm_add_pd(_mm_loadu_pd(&w.cos_alpha[i]), _mm_div_pd(_mm_loadu_pd(&w.sin_tan_phi[i]), e)));
    _mm_storeu_pd(&w.k[i], k);
    const __m128d g = _mm_mul_pd(_mm_loadu_pd(&w.g_tan_phi[i]), k);
    const __m128d c = _mm_mul_pd(_mm_loadu_pd(&w.c_b[i]), k);
    const __m128d u = _mm_mul_pd(_mm_loadu_pd(&w.u_b_tan_phi[i]), k);
    _mm_storeu_pd(&s[i], _mm_sub_pd(_mm_add_pd(g, c), u));
  }
  for (; i < n; ++i) {
    w.k[i] = 1.0 / (w.cos_alpha[i] + w.sin_tan_phi[i] / eta);
    s[i] = w.g_tan_phi[i] * w.k[i] + w.c_b[i] * w.k[i] - w.u_b_tan_phi[i] * w.k[i];
  }
  double t = 0.0;
  for (i = 0; i < n; ++i) t += s[i];
  return t;
}

// Each slice's terms of the last pass.
void Soil_Terms_Of_Slices() {
  Gleitkreis_Zustand& z = Z();
  const Gleitkreis_Zustand::Winkel& w = z.Lamellen_Winkel;
  for (int i = 0; i < z.Anzahl_Lamellen; ++i) {
    Lamelle& l = z.Lamellen[i];
    l.g_tan_phi_k = w.g_tan_phi[i] * w.k[i];
    l.c_b_k = w.c_b[i] * w.k[i];
    l.u_b_tan_phi_k = w.u_b_tan_phi[i] * w.k[i];
  }
}

// Bishop's terms hold only at a safety where every slice that carries a
// weight or a surcharge has a positive m_alpha = cos(alpha) + sin(alpha)
// tan(phi_d) / eta: below it the base force of a slice rising towards the
// exit turns into a pull, or grows without bound.
bool Bishop_Loesbar(double eta) {
  const Gleitkreis_Zustand& z = Z();
  const Gleitkreis_Zustand::Winkel& w = z.Lamellen_Winkel;
  for (int i = 0; i < z.Anzahl_Lamellen; ++i) {
    const Lamelle& l = z.Lamellen[i];
    if (!(l.g > 0.0 || l.q > 0.0)) continue;
    if (Rounds_Not_Above_Zero(w.cos_alpha[i] + w.sin_tan_phi[i] / eta, 5)) return false;
  }
  return true;
}

// The smallest safety at which every loaded slice still has a positive
// m_alpha (the largest -tan(alpha) tan(phi_d) of the slices), 0 when every
// safety will do.
double Bishop_Grenze() {
  const Gleitkreis_Zustand& z = Z();
  const Gleitkreis_Zustand::Winkel& w = z.Lamellen_Winkel;
  double grenze = 0.0;
  for (int i = 0; i < z.Anzahl_Lamellen; ++i) {
    const Lamelle& l = z.Lamellen[i];
    if (!(l.g > 0.0 || l.q > 0.0) || !(w.cos_alpha[i] > 0.0)) continue;
    grenze = std::max(grenze, -w.sin_tan_phi[i] / w.cos_alpha[i]);
  }
  return grenze;
}

// Safeguard of the iteration eta = F(eta) of Bishop's method, where F is
// the value a pass finds with eta in its terms. Its root lies above the
// safety where the slices stop holding (`unten` at first), below every
// eta with F(eta) < eta and above every one with F(eta) > eta. A pass's
// value is taken as the next eta while it stays inside that bracket, where
// the slices hold, and its step shrinks; otherwise the bracket is halved.
// Near that limit a slice rising towards the exit takes ever more base
// force, so a plain iteration swings there or steps below it.
struct Klammer {
  double unten;
  bool unten_gefunden = false;  // F(unten) > unten was found
  double oben = HUGE_VAL;
  double schritt = HUGE_VAL;

  double Naechster(double eta, double f) {
    if (f > eta) {
      unten = std::max(unten, eta);
      unten_gefunden = true;
    } else {
      oben = std::min(oben, eta);
    }
    const double s = std::fabs(f - eta);
    const bool schrumpft = s < schritt;
    schritt = s;
    if (oben == HUGE_VAL) return f;
    if (f > unten && f < oben && schrumpft && Bishop_Loesbar(f)) return f;
    return 0.5 * (unten + oben);
  }
  // The bracket is down to a thousandth.
  bool Geschlossen() const { return oben != HUGE_VAL && Rounds_Not_Above_Zero(oben - unten - 0.001, 4); }
};

// Tangential forces of the acting anchors: kind 0 into t_a, kind 1 into t_a_d.
void Anchor_Tangential(int art, double eta, Durchgang* d) {
  Gleitkreis_Zustand& z = Z();
  for (int i = 0; i < z.Anzahl_Anker; ++i) {
    const BOESCH_ANKER& a = z.Anker[i];
    Gleitkreis_Anker_Werte& w = z.Anker_Werte[i];
    if (!Gesetzt(w.y_s)) continue;
    const int s = Schicht_An_Punkt(w.y_s, w.z_s);
    w.phi = s >= 0 ? Bemessungs_Reibungswinkel(z.Schichten[s].phi, z.Gamma_Phi) : 0.0;
    const double tan_phi = std::tan(Rad(w.phi));
    if (art == 0) {
      w.delta_a = Deg(std::asin(std::clamp(w.hebel / z.Radius, -1.0, 1.0)));
      w.t_a = std::cos(Rad(w.delta_a)) * tan_phi * (w.f_a_eff / z.Gamma_A) / eta;
      d->t_a += w.t_a;
      continue;
    }
    const double mu = Round_To_Decimals(eta, 2) <= 0 ? 9999999.0 : 1.0 / eta;
    const double th = Rad(w.theta);
    const double k = std::sin(Rad(a.psi)) * tan_phi / (std::cos(th) + std::sin(th) * tan_phi * mu);
    if (Gesetzt(w.f_a_d)) d->t_a_d += w.t_a_d = mu * w.f_a_d * k;
    if (Gesetzt(w.f_a0_d)) d->t_a_d += w.t_a0_d = w.f_a0_d * k;
  }
}

// The angle between pile and normal brought into [0, 90] degrees.
double Pile_Angle_Range(double d) {
  double vorher;
  if (d < 0) do {
      vorher = d;
      d += 90.0;
    } while (vorher < -90.0);
  if (d > 90) do {
      vorher = d;
      d -= 90.0;
    } while (vorher > 180.0);
  return d;
}

// Resistance of one pile crossing the circle once: the smaller of its
// bending failure and the earth resistance below the crossing.
double Pile_Resistance(int i) {
  Gleitkreis_Zustand& z = Z();
  const BOESCH_PFAHL& p = z.Pfaehle[i];
  Gleitkreis_Pfahl_Werte& w = z.Pfahl_Werte[i];
  std::fill_n(&w.y_s, sizeof w / sizeof(double), MARKE);
  double ys, zs;
  if (!Crosses_Once(p.y_kopf, p.z_kopf, p.y_fuss, p.z_fuss, &ys, &zs)) return 0.0;
  w.y_s = ys;
  w.z_s = zs;
  w.delta_pf = Pile_Angle_Range(Deg(Angle_Between_Lines(p.y_kopf, p.z_kopf, p.y_fuss, p.z_fuss,
                                                        z.Mittelpunkt_y, z.Mittelpunkt_z, w.y_s, w.z_s)));
  Erddruck_Abschnitt* a = nullptr;
  const int n = Calc_Erddruck_Verteilung(0, &z.Pfahl_Profile[i], &z.Pfahl_Vorgaben[i], &a);
  const double t = z.Pfahl_Vorgaben[i].z_fuss + w.z_s - p.z_fuss;
  double e_fuss = 0.0;
  w.e_p_z = 0.0;
  for (int k = 0; k < n; ++k) {
    const Erddruck_Abschnitt& s = a[k];
    if (s.z_oben <= t && t <= s.z_unten) {
      double e;
      if (s.z_unten > s.z_oben)
        e = s.e_h_oben + (s.e_h_unten - s.e_h_oben) * (t - s.z_oben) / (s.z_unten - s.z_oben);
      else if (s.e_h_oben != s.e_h_unten)
        e = t >= 0 ? UNBEGRENZT : -UNBEGRENZT;
      else
        e = s.e_h_oben;
      w.e_p_z = Div_Cos_Winkeldifferenz(e, 0, p.neigung, 0.0);
    }
    const double len = std::min(s.z_unten - s.z_oben, s.z_unten - t);
    if (len > 0) e_fuss += Div_Cos_Winkeldifferenz(0.5 * (s.e_h_oben + s.e_h_unten) * len, 0, p.neigung, 0.0);
  }
  for (int k = 0; k < n; ++k) Free_Erddruck_Abschnitt(&a[k]);
  Free_And_Null(&a);
  w.e_p_fuss = e_fuss * p.b_eff;
  const double c = std::cos(Rad(w.delta_pf));
  w.t_ep = c * w.e_p_fuss / p.abstand;
  w.t_bruch = std::sqrt(std::max(0.0, 2.0 * w.e_p_z * p.b_eff * p.m_zul)) * c / p.abstand;
  return std::min(w.t_bruch, w.t_ep);
}

void Pass(const WSM_Gleitkreis_Lauf* lauf, const Gleitkreis_Kombination* komb, double eta,
          Durchgang* d) {
  Gleitkreis_Zustand& z = Z();
  const int art = lauf->ergebnisart;
  d->m_ep = Wedge_Moment(eta);
  d->t_g = Soil_Terms(eta);
  Anchor_Tangential(art, eta, d);
  for (int i = 0; i < z.Anzahl_Pfaehle; ++i) d->t_pf += Pile_Resistance(i);
  d->q = Calc_Lamellen_Auflast(komb, eta);
  d->summe_t = d->t_g + d->q.t_q + d->t_pf + (art == 1 ? d->t_a_d : 0.0);
}

void Set_Slot(double* const* slots, int i, double v) {
  if (slots && slots[i]) *slots[i] = v;
}

// The slices' terms and the result slots of the last pass.
void Ergebnisse(double* const* slots, const Kreis_Terme& k, const Durchgang& d) {
  const Gleitkreis_Zustand& z = Z();
  Soil_Terms_Of_Slices();
  Set_Slot(slots, GK_SUMME_T, d.summe_t);
  Set_Slot(slots, GK_M_EP, d.m_ep);
  Set_Slot(slots, GK_M_W_EP, z.Erdwiderstand_Wassermoment);
  Set_Slot(slots, GK_M_W_OBERFL, k.m_w_oberfl);
  Set_Slot(slots, GK_TREIBEND, k.g_sin_alpha + d.q.qa_sin_alpha);
  Set_Slot(slots, GK_M_N_A, k.m_n_a);
  Set_Slot(slots, GK_M_A_D, k.m_a_d);
  Set_Slot(slots, GK_M_A0_D, k.m_a0_d);
  Set_Slot(slots, GK_M_W_UE, k.m_w_ue);
  Set_Slot(slots, GK_M_H, d.q.m_h);
  Set_Slot(slots, GK_M_M, d.q.m_m);
  Set_Slot(slots, GK_E, d.e);
  Set_Slot(slots, GK_R, d.r);
}

}  // namespace

double Calc_Gleitkreis(const WSM_Gleitkreis_Lauf* lauf, int index, double y, double zm, double r,
                       const Gleitkreis_Kombination* kombination, double* const* slots) {
  Gleitkreis_Zustand& z = Z();
  for (int i : {GK_SUMME_T, GK_M_EP, GK_M_W_EP, GK_M_W_OBERFL, GK_TREIBEND, GK_M_N_A, GK_M_W_UE, GK_M_H,
                GK_M_M})
    Set_Slot(slots, i, MARKE);
  const Gleitkreis_Kombination& komb = lauf->kombinationen[index];
  z.Mittelpunkt_y = y;
  z.Mittelpunkt_z = zm;
  z.Radius = r;
  z.Gamma_Phi = komb.gamma_phi;
  z.Gamma_c = komb.gamma_c;
  z.Gamma_A = komb.gamma_a;
  z.Gamma_M = komb.gamma_m;
  if (z.Erste_Auswertung || !z.Aufgebaut) Build_Gleitkreis_Zustand(lauf, &komb);

  double wert = GLEITKREIS_NICHT_SINNVOLL;
  const int ergebnis = Calc_Lamellen(lauf->lamellen_min, lauf->gleiche_breiten, lauf->bezugspunkt_modus,
                                     lauf->keil_y, lauf->lamellen_breite_max, lauf->koerper_breite_min,
                                     lauf->koerper_tiefe_min);
  if (ergebnis == LAMELLEN_OK) {
    const int art = lauf->ergebnisart;
    Kreis_Terme k;
    Gleitkreis_Zustand::Winkel& w = z.Lamellen_Winkel;
    for (int i = 0; i < z.Anzahl_Lamellen; ++i) {
      Lamelle& l = z.Lamellen[i];
      l.g_sin_alpha = l.g * w.sin_alpha[i];
      k.g_sin_alpha += l.g_sin_alpha;
      // Multiplied in the order the terms of a pass were written in.
      w.sin_tan_phi[i] = w.sin_alpha[i] * w.tan_phi[i];
      w.g_tan_phi[i] = (l.g + l.w_oberfl) * w.tan_phi[i];
      w.c_b[i] = l.c_d * l.b;
      w.u_b_tan_phi[i] = l.u * l.b * w.tan_phi[i];
    }
    k.m_w_oberfl = Surface_Water();
    Anchor_Forces(art);
    Anchor_Moments(art, &k);
    k.m_w_ue = Excess_Water();

    // A start the slices cannot carry (a steep base at the exit) is raised
    // to twice the safety where they can.
    double eta_prev = lauf->eta_start;
    if (!Bishop_Loesbar(eta_prev)) eta_prev = 2.0 * std::max(Bishop_Grenze(), eta_prev);
    int iteration = lauf->iteration;
    Klammer klammer{Bishop_Grenze()};
    Durchgang d;
    for (int pass = 1; pass <= DURCHGAENGE; ++pass) {
      d = Durchgang{};
      Pass(lauf, kombination ? kombination : &komb, eta_prev, &d);
      const double treibend = k.g_sin_alpha + d.q.qa_sin_alpha;
      const double nenner = r * treibend - k.m_w_oberfl - d.q.m_m - z.Erdwiderstand_Wassermoment -
                            d.q.m_h + k.m_w_ue - k.m_n_a;
      double eta;
      if (Rounds_Not_Above_Zero(nenner, 5)) {
        eta = GLEITKREIS_NICHT_SINNVOLL;
        iteration = 0;
      } else {
        eta = (r * (d.t_g + d.q.t_q + d.t_a + d.t_pf) + d.m_ep) / nenner;
      }
      // The water on the wedge face acts as the surface water does: it
      // lessens the driving moment, as in eta's denominator and the list's
      // formula of E.
      d.e = r * treibend + k.m_w_ue - k.m_w_oberfl - z.Erdwiderstand_Wassermoment - d.q.m_h - k.m_a0_d -
            d.q.m_m;
      d.r = r * d.summe_t + d.m_ep + k.m_a_d;
      const double mu = Rounds_Not_Above_Zero(d.r - 0.005, 3) ? 999.99 : d.e / d.r;
      double verhaeltnis;
      if (Rounds_Not_Above_Zero(mu, 5)) {
        verhaeltnis = GLEITKREIS_NICHT_SINNVOLL;
        iteration = 0;
      } else {
        verhaeltnis = 1.0 / mu;
      }
      wert = art == 1 ? verhaeltnis : eta;
      if (pass == DURCHGAENGE) {
        wert = std::max(eta_prev, wert);
        break;
      }
      if (Rounds_Not_Above_Zero(std::fabs(eta_prev - wert) - 0.01, 3) || !iteration) break;
      const double naechster = klammer.Naechster(eta_prev, wert);
      if (klammer.Geschlossen()) {
        // Bishop's root lies inside the closed bracket; without one the
        // driving forces exceed what the slices can hold at any safety
        // where they still hold, and the circle fails with its last value.
        if (klammer.unten_gefunden) wert = 0.5 * (klammer.unten + klammer.oben);
        break;
      }
      eta_prev = naechster;
    }
    Ergebnisse(slots, k, d);
  }
  if (z.Letzte_Auswertung) Free_Gleitkreis_Zustand();
  z.Erste_Auswertung = 0;
  return wert;
}
