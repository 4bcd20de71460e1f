// The computational steps both bearing-capacity checks share: work arrays,
// effective dimensions, failure-body depth, shape, depth, base-inclination
// and the 2006 bearing-capacity and load-inclination factors.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/runtime/angles.h"
#include "stelvo/boden/ersatzflaeche.h"
#include "stelvo/boden/grundbruch_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/geometry/intersect.h"

namespace {
constexpr double PI_VIERTEL = 0.7853981633974483;
constexpr double PI = 3.141592653589793;
// The formulas of the basic factors at 0.001 degrees, used when phi rounds to 0.
constexpr double N_C0_NULL = 5.141823357807939;
// Lies just above 1, so when it is passed on as N_d, a division by N_d - 1 has about 0.00009 below
// the line and not 0.
constexpr double N_D0_NULL = 1.0000897417471588;
constexpr double N_B0_NULL = 1.5662889645725642e-09;
// cos^2 of 90 degrees in double precision: the load along b' alone.
constexpr double COS2_NEUNZIG = 3.749399456654644e-33;

bool Null(double v) { return -0.00001 < v && v < 0.00001; }
const Fundament_Zustand &Z() { return *Get_Fundament_Zustand(); }

template <typename T>
T *Feld(T *alt, int n) {
  return static_cast<T *>(Alloc_Block(alt, (n > 0 ? n : 1) * static_cast<int>(sizeof(T)), 0));
}

double Schichtsumme() {
  double s = 0.0;
  for (int i = 0; i < Z().anzahl_zeilen; ++i) s += Z().zeilen[i].dicke;
  return s;
}

// Depth of the failure body for the angle phi (radians).
double Bruchkoerpertiefe(double phi, double b, bool geneigt, double k) {
  double theta;
  if (!geneigt) {
    // Without a horizontal load theta is 45° + phi/2. For phi = 30° and b = 1 m that is 60°, and
    // d_s = 0.866 * e^(1.047 * 0.577) = 1.59 m.
    theta = PI_VIERTEL + phi / 2.0;
  } else {
    // A horizontal load flattens the angle: phi = 30° and H/V = 0.2 (k = 2.5) give A = 1.667, D =
    // 2.444, beta = 72.8° and theta = 42.8° instead of 60°.
    const double theta_1 = PI_VIERTEL - phi / 2.0;
    const double tan2 = std::tan(theta_1) * std::tan(theta_1);
    const double A = (1.0 - tan2) * k;
    const double D = A * A - tan2;
    // For a steep load D turns negative, and fabs keeps the root real. phi = 30° with H/V = 0.6
    // gives D = -0.025 and theta of about -8°; the negative depth that follows is cut to 0 at the
    // end.
    const double beta = D > 0.0 ? std::atan(A + std::sqrt(D)) : std::atan(A - std::sqrt(std::fabs(D)));
    theta = beta - theta_1;
  }
  const double d_s = b * std::sin(theta) * std::exp(theta * std::tan(phi));
  return d_s < 0.0 ? 0.0 : d_s;
}
}  // namespace

namespace {
// Every number array of the work record, for allocating and freeing them alike.
std::array<double **, 40> Zahlenfelder(Grundbruch_Felder *f) {
  // A new number array of the record has to be entered here and the size 40 raised with it; an
  // array left out is neither allocated nor freed, and a missing entry would leave a null pointer
  // for the loops to dereference.
  return {&f->V,       &f->H_1,     &f->H_2,     &f->M_1,     &f->M_2,    &f->N_bem, &f->a,      &f->b,
          &f->A,       &f->H_a,     &f->H_b,     &f->alpha_w, &f->gamma_1, &f->phi_1, &f->c_1,    &f->d_s,
          &f->gamma_2, &f->phi_2,   &f->c_2,     &f->N_c,     &f->N_d,    &f->N_b,   &f->nu_c,   &f->nu_d,
          &f->nu_b,    &f->i_c,     &f->i_d,     &f->i_b,     &f->d,      &f->xi,    &f->R_k,    &f->gamma_R,
          &f->R_d,     &f->mu,      &f->eta_p,   &f->eta_r,   &f->eta_c,  &f->V_b,   &f->V_zul,  &f->quotient};
}
}  // namespace

void Grundbruch_Felder_Anlegen(Grundbruch_Felder *f, int n) {
  f->n = n > 0 ? n : 0;
  for (double **feld : Zahlenfelder(f)) {
    *feld = Feld(*feld, n);
    for (int i = 0; i < f->n; ++i) (*feld)[i] = GRUNDBRUCH_NICHT_ERMITTELT;
  }
  f->richtung = Feld(f->richtung, n);
  f->methode = Feld(f->methode, n * GRUNDBRUCH_METHODE_LAENGE);
  // A combination left out (no effective width) shows its reference as not
  // determined, as its numbers.
  for (int i = 0; i < f->n; ++i) {
    f->richtung[i] = '?';
    std::strcpy(f->methode + i * GRUNDBRUCH_METHODE_LAENGE, "n.e.");
  }
}

void Grundbruch_Felder_Freigeben(Grundbruch_Felder *f) {
  for (double **feld : Zahlenfelder(f)) Free_And_Null(feld);
  Free_And_Null(&f->richtung);
  Free_And_Null(&f->methode);
  f->n = 0;
}

bool Grundbruch_Mit_Ersatzbreite(Grundbruch_Felder *f, int i, const Sohlfugen_Last &bemessung,
                                 const Sohlfugen_Last &charakteristisch, const Grundbruch_Optionen &o) {
  // Runs before the tests, so a combination that is turned down still has its loads filled in, and
  // Grundbruch_Ohne_Ersatzbreite can read V and N_bem.
  Grundbruch_Ersatzabmessungen(f, i, charakteristisch, o);
  f->N_bem[i] = bemessung.V;
  return !Sohle_Ohne_Druck(bemessung.V) && !Sohle_Ohne_Druck(charakteristisch.V) &&
         Round_To_Decimals(f->b[i], 2) > 0.0;
}

std::string Grundbruch_Ohne_Ersatzbreite(const Grundbruch_Felder &f, int i) {
  return Nachweis_Ohne_Sohldruck(Kombinationsnummer(i), std::min(f.N_bem[i], f.V[i]));
}

double Grundbruch_Wirksame_Sohlneigung(double alpha, double H) {
  // The sign of H turns alpha: alpha = -5 with H = 10 gives 5, alpha = 5 with H = 10 gives 0, and
  // alpha = 5 with H = -10 gives 5. H = 0 counts as positive.
  const double alpha_s = H >= 0.0 ? alpha : -alpha;
  return alpha_s <= 0.0 ? -alpha_s : 0.0;
}

void Grundbruch_Ersatzabmessungen(Grundbruch_Felder *f, int i, const Sohlfugen_Last &l,
                                  const Grundbruch_Optionen &o) {
  double R_x, R_y, dM_x, dM_y;
  Calc_Erdwiderstand_Anteil(o.abminderung, l.H_x, l.H_y, &R_x, &R_y, &dM_x, &dM_y);
  const double V = f->V[i] = l.V;
  const double H_1 = f->H_1[i] = l.H_x + R_x;
  const double H_2 = f->H_2[i] = l.H_y + R_y;
  double M_1 = l.M_x + dM_x, M_2 = l.M_y + dM_y;
  // Comes after the passive relief was added, so the relief's moments drop out as well.
  if (Z().daten.momente_aus) M_1 = M_2 = 0.0;
  f->M_1[i] = M_1;
  f->M_2[i] = M_2;
  f->alpha_w[i] = 0.0;
  const int grundriss = Z().daten.grundriss;
  if (grundriss == GRUNDRISS_STREIFEN) {
    double rest;
    Calc_Ersatzflaeche_Rechteck(V, 0.0, M_1, Z().b_y, 1.0, &f->b[i], &rest);
    f->A[i] = f->b[i];
    // a' = 0 marks the strip: the shape factors become 1, and the load inclination takes m = 2
    // with H_b' alone.
    f->a[i] = 0.0;
    f->H_a[i] = 0.0;
    f->H_b[i] = H_2;
    f->alpha_w[i] = Grundbruch_Wirksame_Sohlneigung(o.sohlneigung, H_2);
  } else if (grundriss == GRUNDRISS_KREIS) {
    double e[2];
    Calc_Lastausmitten(e, V, M_1, M_2);
    Circle_Overlap(Z().r, Z().r, std::sqrt(e[0] * e[0] + e[1] * e[1]), &f->A[i], &f->b[i], &f->a[i]);
    // atan2: a centric load gives the direction 0 instead of atan(0/0).
    const double omega_0 = std::atan2(e[1], e[0]);
    // Turns the horizontal load by the direction of the eccentricity. At omega_0 = 0 this gives
    // H_a' = H_2 and H_b' = H_1; the length of the resultant does not change.
    f->H_a[i] = H_2 * std::cos(omega_0) - H_1 * std::sin(omega_0);
    f->H_b[i] = H_2 * std::sin(omega_0) + H_1 * std::cos(omega_0);
  } else {
    const double c = std::cos(Z().winkel), s = std::sin(Z().winkel);
    const double H_1s = H_1 * c + H_2 * s, H_2s = H_2 * c - H_1 * s;
    const double M_1s = M_1 * c + M_2 * s, M_2s = M_2 * c - M_1 * s;
    double s_x, s_y;
    f->A[i] = Calc_Ersatzflaeche_Rechteck(V, M_1s, M_2s, Z().b_x, Z().b_y, &s_x, &s_y);
    // a' becomes the longer side, and the load components change places with the sides so that
    // H_b' stays along b'. Sides of 2 and 3 give a' = 3, b' = 2 and H_a' = H_2s.
    if (s_x > s_y) {
      f->a[i] = s_x;
      f->b[i] = s_y;
      f->H_a[i] = H_1s;
      f->H_b[i] = H_2s;
    } else {
      f->a[i] = s_y;
      f->b[i] = s_x;
      f->H_a[i] = H_2s;
      f->H_b[i] = H_1s;
    }
  }
}

double Calc_Grundbruchtiefe(double *phi_m, double b, double H, double V) {
  const double t = Z().daten.einbindetiefe;
  double S = Schichtsumme();
  const double phi_0 = Deg_To_Rad(Mean_Schicht_Reibungswinkel(2.0 * b, t));
  const bool geneigt = !Null(H);
  const double k = geneigt ? 0.5 / std::fabs(H / V) : 0.0;
  double phi_min = UNBEGRENZT, d_min = 0.0;
  double phi_alt = phi_0, phi_neu = phi_0;
  for (int p = 0;; ++p) {
    // Damped fixed point: the angle of a pass is the mean of the last two.
    const double phi = (phi_alt + phi_neu) / 2.0;
    const double d_s = Bruchkoerpertiefe(phi, b, geneigt, k);
    // The mean angle needs layers down to the end of the failure body, so the table grows to one
    // metre below it. With t = 1, d_s = 4 and S = 4 it is extended by 2, and S becomes 6.
    if (t + d_s > S) {
      Extend_Fundament_Schichttabelle(t + d_s - S + 1.0);
      S = t + d_s + 1.0;
    }
    phi_neu = Deg_To_Rad(Mean_Schicht_Reibungswinkel(d_s, t));
    if (phi_neu < phi_min) {
      phi_min = phi_neu;
      d_min = d_s;
    }
    // The case of two zero angles is tested first, since 0/0 gives NaN and the 1 % comparison
    // would then fail. The depth returned belongs to phi, the reported angle to the mean over that
    // depth.
    if ((phi_neu == 0.0 && phi == 0.0) || std::fabs((phi_neu - phi) / phi_neu) <= 0.01) {
      *phi_m = Rad_To_Deg(phi_neu);
      return d_s;
    }
    // Without convergence the smallest angle met in the passes is reported, together with the
    // depth it was averaged over.
    if (p == 200) {
      *phi_m = Rad_To_Deg(phi_min);
      return d_min;
    }
    // Stronger damping for passes that swing: the next pass then starts from 3/4 of the present
    // angle and 1/4 of the new one.
    if (p > 100) phi_neu = (phi_neu + phi) / 2.0;
    phi_alt = phi;
  }
}

void Calc_Formbeiwerte(double *nu_c, double *nu_d, double *nu_b, double a, double b, double phi, double N_d) {
  const double sin_phi = std::sin(Deg_To_Rad(phi));
  if (Null(a)) {
    *nu_c = *nu_d = *nu_b = 1.0;
    return;
  }
  // For b'/a' = 0.5, phi = 30° and N_d = 18.4 this gives nu_d = 1.25, nu_b = 0.85 and nu_c =
  // 22/17.4 = 1.26. A negative a' is treated as b'/a' = 1.
  if (a > 0.00001) {
    *nu_d = 1.0 + (b / a) * sin_phi;
    *nu_b = 1.0 - 0.3 * b / a;
    *nu_c = Null(phi) ? 1.0 + 0.2 * b / a : (*nu_d * N_d - 1.0) / (N_d - 1.0);
  } else {
    *nu_d = 1.0 + sin_phi;
    *nu_b = 0.7;
    *nu_c = Null(phi) ? 1.2 : (*nu_d * N_d - 1.0) / (N_d - 1.0);
  }
}

double Grundbruch_Tiefenbeiwert(int ein, double t, double b, double gamma_1, double gamma_2, double phi_1,
                                double phi_2, double c_1, double c_2) {
  if (!ein || Round_To_Decimals(t - b, 2) <= 0.0) return 1.0;
  // One weaker value above the base is enough to lose the depth factor; differences that vanish at
  // one decimal do not count.
  if (Round_To_Decimals(gamma_1 - gamma_2, 1) < 0.0 || Round_To_Decimals(phi_1 - phi_2, 1) < 0.0 ||
      Round_To_Decimals(c_1 - c_2, 1) < 0.0)
    return 1.0;
  // t = 3 and b' = 1.5 give 1.2; the limit of 2.5 is reached at t = 15 b'.
  const double x = 0.1 * t / b;
  return x < 1.5 ? 1.0 + x : 2.5;
}

double Grundbruch_Sohlneigungsbeiwert(double alpha_w, double phi) {
  return std::exp(-0.045 * alpha_w * std::tan(Deg_To_Rad(phi)));
}

void Grundbruch_Grundwerte(double phi, double *N_c0, double *N_d0, double *N_b0) {
  // N_c0 divides by tan phi, so angles that round to 0 take the fixed values.
  // Grundbruch_Lastneigung_2006 separates its cases with the same rounding.
  if (Round_To_Decimals(phi, 2) <= 0.0) {
    *N_c0 = N_C0_NULL;
    *N_d0 = N_D0_NULL;
    *N_b0 = N_B0_NULL;
    return;
  }
  const double tan_phi = std::tan(Deg_To_Rad(phi));
  const double tan_45 = std::tan(Deg_To_Rad(45.0 + phi / 2.0));
  *N_d0 = tan_45 * tan_45 * std::exp(PI * tan_phi);
  *N_b0 = (*N_d0 - 1.0) * tan_phi;
  *N_c0 = (*N_d0 - 1.0) / tan_phi;
}

int Grundbruch_Lastneigung_2006(double a, double b, double H_a, double H_b, double V, double phi, double c,
                                double N_d0, double *i_c, double *i_d, double *i_b) {
  *i_c = *i_d = *i_b = 0.0;
  double m, T, A_i;
  if (Null(a)) {
    m = 2.0;
    T = std::fabs(H_b);
    A_i = b;
  } else {
    const double a_e = a >= 0.00001 ? a : b;
    // Preset for a load along b' alone; it stands when H_a rounds to 0, which avoids the division
    // by H_a.
    double sin2 = 1.0, cos2 = COS2_NEUNZIG;
    if (Round_To_Decimals(std::fabs(H_a), 4) != 0.0) {
      const double omega = std::atan(std::fabs(H_b) / std::fabs(H_a));
      sin2 = std::sin(omega) * std::sin(omega);
      cos2 = std::cos(omega) * std::cos(omega);
    }
    // A square gives 1.5 for both; a'/b' = 2 gives m_a = 1.33 and m_b = 1.67. The load direction
    // weights the two.
    const double m_a = (2.0 + a_e / b) / (1.0 + a_e / b);
    const double m_b = (2.0 + b / a_e) / (1.0 + b / a_e);
    m = m_a * cos2 + m_b * sin2;
    T = std::sqrt(H_a * H_a + H_b * H_b);
    A_i = a_e * b;
  }
  if (Round_To_Decimals(phi, 2) > 0.0) {
    // A strip (m = 2) with T = 20, V = 100 and N_d0 = 18.4 has q = 0.8, i_b = 0.512, i_d = 0.64
    // and i_c = 0.62.
    const double q = 1.0 - std::fabs(T / V);
    // Has to come before the powers: a negative base with a fractional exponent gives NaN.
    if (q < 0.0) return 1;  // steeper than the friction allows
    *i_b = std::pow(q, m + 1.0);
    *i_d = std::pow(q, m);
    *i_c = (*i_d * N_d0 - 1.0) / (N_d0 - 1.0);
    return 0;
  }
  if (Round_To_Decimals(c, 2) <= 0.0) return 0;
  // Keeps the root below real. i_c falls from 1 without shear to 0.5 when T reaches A' c; i_b
  // stays 0 here.
  if (T > A_i * c) return 1;  // more shear than the cohesion carries
  *i_d = 1.0;
  *i_c = 0.5 * (1.0 + std::sqrt(1.0 - T / (A_i * c)));
  return 0;
}
