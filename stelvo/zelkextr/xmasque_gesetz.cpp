// Preparation and evaluation of stress-strain laws (see xmasque_gesetz.h).
#include "stelvo/zelkextr/xmasque_gesetz.h"

#include <algorithm>
#include <cmath>

// Turns the values of a stress-strain law into a table of segments and evaluates stress and
// tangent from it. Build_Gesetzabschnitte picks one of three builders, which append segments to an
// Aufbau in ascending strain; it then derives the kinks between neighbours, merges segments that
// join smoothly and copies the result into the line. Evaluation finds the segment of a strain and
// computes sigma0 + skala * phi(u) with u = (eps - eps_bezug) * dehnfaktor, where form selects
// phi. It reads the table alone, so changed law values take effect only after another preparation.
Gesetzabschnitt Leerer_Gesetzabschnitt() {
  Gesetzabschnitt s{};
  s.dehnfaktor = 1.0;
  s.form = -1;
  return s;
}

namespace {

// The segment table under construction; every new segment starts empty.
struct Aufbau {
  Gesetzabschnitt seg[GESETZ_MAX_ABSCHNITTE];
  int n = 0;
  // Append in ascending eps_bis, because the lookup takes the first bound that reaches the strain.
  // The longest sequence, in Gesetz_Fkt56, makes ten calls and fills the table exactly. The
  // returned reference survives later calls since seg is a fixed array.
  Gesetzabschnitt& Neu(double bis, double bezug) {
    Gesetzabschnitt& s = seg[n++];
    s = Leerer_Gesetzabschnitt();
    s.eps_bis = bis;
    s.eps_bezug = bezug;
    return s;
  }
};

// A constant value; a value of 0 leaves the segment empty.
void Konstant(Gesetzabschnitt& s, double wert) {
  // Form -1 also keeps a zero segment out of Verschmelzen, which joins forms 0 and 1 only.
  if (wert == 0.0) return;
  s.form = 0;
  s.sigma0 = wert;
}

void Linear(Gesetzabschnitt& s, double sigma0, double skala, double dehnfaktor = 1.0) {
  s.form = 1;
  s.sigma0 = sigma0;
  s.skala = skala;
  s.dehnfaktor = dehnfaktor;
  s.potenz = 1.0;
}

void Kurve(Gesetzabschnitt& s, int form, double sigma0, double skala, double dehnfaktor, double potenz) {
  s.form = form;
  s.sigma0 = sigma0;
  s.skala = skala;
  s.dehnfaktor = dehnfaktor;
  s.potenz = potenz;
}

// An outer segment beyond a limit strain: constant, or rising with the
// regularisation slope so that the law keeps stiffness there.
struct Regularisierung {
  bool an;
  double r;
  // The stress equals wert at eps_bezug, so callers pass the limit strain as reference and the
  // slope r starts from there. With an set, even wert 0 gives a real linear segment.
  void Aussen(Gesetzabschnitt& s, double wert) const {
    if (an) Linear(s, wert, r);
    else Konstant(s, wert);
  }
};

int Steigende_Form(int fkt, double n) {
  // For fkt 1 to 4 the exponent does not choose the form: form 4 reads it as potenz, form 5
  // ignores it. Otherwise forms 1 and 2 replace form 3 without pow; for n = 2, 1 - (1 - u)^2
  // equals (2 - u) * u.
  if (fkt == 2 || fkt == 4) return 5;
  if (fkt == 1 || fkt == 3) return 4;
  if (n == 2.0) return 2;
  if (n == 1.0) return 1;
  return 3;
}

// Slope of a segment as the merge reads it (only forms 0 and 1 matter).
double Steigung(const Gesetzabschnitt& s) { return s.form == 1 ? s.skala * s.dehnfaktor : 0.0; }

// Rigid-plastic law: -betaD up to 0, betaZ above.
void Gesetz_Starr_Plastisch(Aufbau& a, const Gesetzwerte& w) {
  Gesetzabschnitt& druck = a.Neu(0.0, 0.0);
  if (w.betaD > 0.0) Konstant(druck, -w.betaD);
  // The jump at 0 spans both strengths. Strain 0 itself still belongs to this segment, as bounds
  // are inclusive.
  druck.sprung = w.betaD + w.betaZ;
  Gesetzabschnitt& zug = a.Neu(XMASQUE_FLTMAX, 0.0);
  if (w.betaZ > 0.0) Konstant(zug, w.betaZ);
}

// Laws of fkt 5 and 6: linear up to a proportional limit, a form-6 transition
// with matching tangent to the peak, a plateau; fkt 6 falls to 0 at epsu.
void Gesetz_Fkt56(Aufbau& a, const Gesetzwerte& w, int fkt, const Regularisierung& reg) {
  const double E = w.steigung;
  const double e1 = E > 0.0 ? w.betaZ / E : 0.0;
  const double sP = w.betaD <= w.betaZ ? w.betaZ : w.betaD;
  double k = 2.01;
  double e2 = e1;
  if (w.betaD > w.betaZ && w.epsD > e1) {
    e2 = w.epsD;
    // This k lets the curve leave the elastic line with slope E, since its slope at e1 is (betaD -
    // betaZ) * k / (e2 - e1). With E = 200000, betaZ = 400, betaD = 500 and epsD = 0.022, e1 is
    // 0.002, k is 40 and the slope 100 * 40 / 0.02 = 200000. The floor 2.01 keeps the divisor k -
    // 2 and the root positive.
    k = std::max((w.epsD - e1) * E / (w.betaD - w.betaZ), 2.01);
  }
  // A negative exponent lowers the compression side.
  double p = sP, s1 = w.betaZ, Ed = E;
  if (w.exponent < 0.0) {
    if (sP + w.exponent <= 0.0) {
      p = s1 = Ed = 0.0;
    } else {
      s1 = std::max(w.betaZ + w.exponent, 0.0);
      p = sP + w.exponent;
      // The lowered line still ends at strain -e1, so its slope shrinks with s1.
      Ed = s1 / e1;
    }
  }
  const double u = w.epsu;
  const bool fallend = fkt == 6;
  const double wurzel = std::sqrt((k - 2.0) * k);
  if (u < XMASQUE_FLTMAX) reg.Aussen(a.Neu(-u, -u), fallend ? 0.0 : -p);
  if (w.epsZ < u) {
    Gesetzabschnitt& s = a.Neu(-w.epsZ, -u);
    // Gives 0 at -u and -p at -epsZ, where the plateau takes over.
    if (fallend) Linear(s, 0.0, p / (w.epsZ - u));
    else Konstant(s, -p);
  }
  if (e2 < w.epsZ) Konstant(a.Neu(-e2, 0.0), -p);
  // At -e1, u is wurzel / (k - 1) and phi is (k - 2) / (k - 1); the factors on p - s1 cancel and
  // the stress is -s1, the end value of the elastic line.
  if (e2 > e1)
    Kurve(a.Neu(-e1, -e2), 6, -p, (p - s1) * (k - 1.0) / (k - 2.0), wurzel / ((e2 - e1) * (k - 1.0)), k);
  if (e1 > 0.0) {
    // Split at 0 because a negative exponent gives compression its own slope; with equal slopes
    // Verschmelzen joins the two again.
    Linear(a.Neu(0.0, 0.0), 0.0, Ed);
    Linear(a.Neu(e1, 0.0), 0.0, E);
  }
  if (e2 > e1)
    Kurve(a.Neu(e2, e2), 6, sP, (w.betaZ - sP) * (k - 1.0) / (k - 2.0), wurzel / ((k - 1.0) * (e1 - e2)), k);
  if (e2 < w.epsZ) Konstant(a.Neu(w.epsZ, 0.0), sP);
  if (w.epsZ < u) {
    Gesetzabschnitt& s = a.Neu(u, u);
    if (fallend) Linear(s, 0.0, sP / (w.epsZ - u));
    else Konstant(s, sP);
  }
  if (u < XMASQUE_FLTMAX) reg.Aussen(a.Neu(XMASQUE_FLTMAX, u), fallend ? 0.0 : sP);
}

// All other laws: compression plateau or descent, rising branches on both
// sides of 0, then the tension side.
void Gesetz_Allgemein(Aufbau& a, const Gesetzwerte& w, int fkt, bool zweiseitig, double eL, double eT,
                      const Regularisierung& reg) {
  const double st = w.steigung;
  const double n = w.exponent;
  const int steigend = Steigende_Form(fkt, n);
  // The outer value is the line of slope st through (epsD, -betaD), taken at eL; for fkt 4 the
  // descent has reached 0 by then. An unlimited epsu needs no outer segment.
  if (eL > -XMASQUE_FLTMAX) reg.Aussen(a.Neu(eL, eL), fkt == 4 ? 0.0 : (eL - w.epsD) * st - w.betaD);
  if (eL < w.epsD) {
    Gesetzabschnitt& s = a.Neu(w.epsD, w.epsD);
    if ((fkt == 3 || fkt == 4) && n == 0.0) {
      // empty
    } else if (fkt == 4) {
      Linear(s, -w.betaD, w.betaD / (eL - w.epsD));
    } else if (fkt == 3) {
      // F >= 1 throughout, so this gives -betaD with the rising branch's formula.
      s.eps_bezug = 0.0;
      Kurve(s, 4, 0.0, -w.betaD, 1.0 / w.epsD, n);
    } else if (st == 0.0) {
      Konstant(s, -w.betaD);
    } else {
      Linear(s, -w.betaD, st);
    }
  }
  if (w.epsD < 0.0) {
    Gesetzabschnitt& s = a.Neu(0.0, 0.0);
    // u = eps / epsD runs from 1 at the peak strain to 0 at the origin. In form 2 with betaD = 30
    // and epsD = -0.002, the strain -0.001 gives u = 0.5, phi = 0.75 and a stress of -22.5.
    if (n != 0.0) Kurve(s, steigend, 0.0, -w.betaD, 1.0 / w.epsD, n);
  }
  if (w.epsZ > 0.0) {
    Gesetzabschnitt& s = a.Neu(w.epsZ, 0.0);
    if (!zweiseitig) {
      if (w.betaZ != 0.0) {
        Linear(s, 0.0, w.betaZ, 1.0 / w.epsZ);
        s.sprung = -w.betaZ;  // the tension of a concrete-like line drops to 0 there
      }
    } else if (n != 0.0) {
      Kurve(s, steigend, 0.0, w.betaZ, 1.0 / w.epsZ, n);
    }
  }
  // A compression-limited law restarts from 0 beyond epsZ; its eT is XMASQUE_FLTMAX, so the next
  // segment is its last.
  const double s0 = zweiseitig ? w.betaZ : 0.0;
  if (w.epsZ < eT) {
    Gesetzabschnitt& s = a.Neu(std::min(eT, XMASQUE_FLTMAX), w.epsZ);
    if (st == 0.0) Konstant(s, s0);
    else Linear(s, s0, st);
  }
  if (eT < XMASQUE_FLTMAX) reg.Aussen(a.Neu(XMASQUE_FLTMAX, eT), (eT - w.epsZ) * st + s0);
}

// Neighbouring constant or linear segments that join without jump or kink
// within the tolerance become one (the later record is kept).
int Verschmelzen(Aufbau& a, const Gesetzwerte& w) {
  if (a.n == 0) return 0;
  // R turns a slope difference into a stress, so one tolerance serves jumps and kinks. With both
  // strengths 0, t is 0 and the strict comparison merges nothing.
  const double R = std::fabs(w.epsZ) + std::fabs(w.epsD);
  const double t = (std::fabs(w.betaD) + std::fabs(w.betaZ)) * 1e-10;
  int behalten = 1;
  for (int i = 1; i < a.n; ++i) {
    const Gesetzabschnitt& A = a.seg[behalten - 1];
    const Gesetzabschnitt& B = a.seg[i];
    bool gleich = A.form == B.form && (A.form == 0 || A.form == 1) &&
                  std::fabs(A.knick) * R + std::fabs(A.sprung) < t &&
                  (A.form == 0 || std::fabs(Steigung(B) - Steigung(A)) * R < t);
    // The lookup knows upper bounds only, so B in A's place also answers for A's strains. behalten
    // never passes i, so no unread record is overwritten.
    a.seg[gleich ? behalten - 1 : behalten++] = B;
  }
  return behalten;
}

}  // namespace

int Build_Gesetzabschnitte(Spannungsdehnungslinie* l, const Gesetzoptionen* optionen) {
  if (!l) return 0;
  const Gesetzoptionen keine{};
  const Gesetzoptionen& o = optionen ? *optionen : keine;
  const Gesetzwerte& w = l->werte;

  if (o.flags & GESETZ_OHNE_VORDEHNUNG) {
    l->vordehnung = Linien_Vordehnung{};
  } else {
    l->vordehnung.alpha = w.alphaV;
    l->vordehnung.eps0 = w.epsV;
    l->vordehnung.kappa = w.kappaV;
  }

  const bool zweiseitig = !Linie_Druckbegrenzt(l);
  const double eL = -std::fabs(w.epsu);
  const double eT = zweiseitig ? std::fabs(w.epsu) : XMASQUE_FLTMAX;

  Regularisierung reg{false, 0.0};
  const unsigned klassenbit = zweiseitig ? GESETZ_OHNE_REG_ZWEI : GESETZ_OHNE_REG_DRUCK;
  if ((o.flags & GESETZ_REGULARISIERT) && o.wert > 0.0 && !(o.flags & klassenbit)) {
    double s = std::fabs(w.epsZ) + std::fabs(w.epsD);
    // The slope is a fraction o.wert of a mean stiffness: strengths of 500 each, strains of 0.0025
    // each and wert 0.01 give 1000 * 0.01 / 0.005 = 2000.
    if (s > 0.0) reg = Regularisierung{true, (std::fabs(w.betaZ) + std::fabs(w.betaD)) * o.wert / s};
  }

  Aufbau a;
  const int fkt = Linie_Fkt(l);
  // This branch skips kinks and merging; its two segments carry only the recorded jump.
  if (w.exponent >= 10000.0) {
    Gesetz_Starr_Plastisch(a, w);
  } else {
    if (fkt == 5 || fkt == 6) Gesetz_Fkt56(a, w, fkt, reg);
    else Gesetz_Allgemein(a, w, fkt, zweiseitig, eL, eT, reg);
    // Must run before Verschmelzen, which tests knick. Curves and empty segments enter with slope
    // 0.
    for (int i = 0; i + 1 < a.n; ++i) a.seg[i].knick = Steigung(a.seg[i + 1]) - Steigung(a.seg[i]);
    a.n = Verschmelzen(a, w);
  }

  l->segmentzahl = a.n;
  // Filling the remaining slots removes segments left by an earlier, longer table.
  for (int i = 0; i < GESETZ_MAX_ABSCHNITTE; ++i) l->segmente[i] = i < a.n ? a.seg[i] : Leerer_Gesetzabschnitt();
  return 1;
}

int Prepare_Spannungsdehnungslinie(Spannungsdehnungslinie* l, const Gesetzoptionen* optionen) {
  return Build_Gesetzabschnitte(l, optionen);
}

void Calc_Abschnitt_Spannung(const Gesetzabschnitt* s, double eps, double* sigma, double* tangente) {
  double sg = 0.0, et = 0.0;
  if (s && s->form >= 0) {
    const double u = (eps - s->eps_bezug) * s->dehnfaktor;
    const double n = s->potenz;
    double phi = 0.0, dphi = 0.0;
    switch (s->form) {
      case 0:
        break;
      case 1:
        phi = u;
        dphi = 1.0;
        break;
      case 2:  // no cap: falls again beyond its peak at u = 1
        phi = (2.0 - u) * u;
        dphi = 2.0 * (1.0 - u);
        break;
      case 4:
        if (u < 1.0) {
          const double d = 1.0 + (n - 2.0) * u;
          phi = u * (n - u) / d;
          dphi = (n - (2.0 + (n - 2.0) * u) * u) / (d * d);
        } else {
          phi = 1.0;
        }
        break;
      case 5:
        if (u < 1.0) {
          const double d = u * u * u + 2.0;
          phi = 3.0 * u / d;
          dphi = 6.0 * (1.0 - u * u * u) / (d * d);
        } else {
          phi = 1.0;
        }
        break;
      case 6:
        // u = 1 must stay out of this branch: w would be 0 and the tangent would divide by it.
        if (u < 1.0) {
          const double w = std::sqrt(1.0 - u * u);
          phi = 1.0 - w;
          dphi = u / w;
        } else {
          phi = 1.0;
        }
        break;
      default:  // 3 and every form above 6
        // Beyond u = 1 the base 1 - u is negative, and pow with a fractional exponent would return
        // NaN.
        if (u < 1.0) {
          phi = 1.0 - std::pow(1.0 - u, n);
          dphi = n * std::pow(1.0 - u, n - 1.0);
        } else {
          phi = 1.0;
        }
        break;
    }
    sg = s->sigma0 + s->skala * phi;
    // Chain rule: du/deps is dehnfaktor. A null or empty segment never gets here and reports 0 for
    // both.
    et = s->skala * s->dehnfaktor * dphi;
  }
  if (sigma) *sigma = sg;
  if (tangente) *tangente = et;
}

void Calc_Gesetz_Spannung(const Spannungsdehnungslinie* l, double eps, double* sigma, double* tangente) {
  const Gesetzabschnitt* s = nullptr;
  if (l) {
    int n = std::min(l->segmentzahl, GESETZ_MAX_ABSCHNITTE);
    // A strain exactly on a bound belongs to the lower segment. NaN matches no bound and yields 0.
    for (int i = 0; i < n && !s; ++i)
      if (l->segmente[i].eps_bis >= eps) s = &l->segmente[i];
  }
  Calc_Abschnitt_Spannung(s, eps, sigma, tangente);
}
