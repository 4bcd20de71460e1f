/*
 * Finds the factor by which given resultants can be multiplied until the section reaches a target
 * utilisation, and the strain plane that belongs to given resultants. Solve_Traglast tries a
 * direct solve, then a search over failure states, then a bracketing of the load level that feeds
 * better start planes back into the direct solve. Solve_Dehnungsebene falls back on it when its
 * first attempt fails and starts again from the scaled ultimate plane. Two settings outside the
 * arguments, the solver's target utilisation and the pre-strain scale, are changed during single
 * calls and set back right after them.
 */
#include "stelvo/zelkextr/xmasque_traglast.h"

#include <cmath>
#include <initializer_list>

#include "stelvo/zelkextr/xmasque_operationen.h"

namespace {

// The start plane of a round at level l from the brackets found so far.
bool Startebene_Aus_Klammern(double l, const Laststufe& lo, const Laststufe& hi, Dehnungsebene* out) {
  if (lo.gesetzt() && hi.gesetzt()) {
    // Linear weight between the brackets: levels 1 and 3 with l = 1.5 give w = 0.25. The curvature
    // is mixed by its two components, since averaging the angles would turn directions of 170 and
    // -170 degrees into 0.
    const double w = (l - lo.stufe) / (hi.stufe - lo.stufe);
    const Dehnungsebene &a = lo.loesung.ebene, &b = hi.loesung.ebene;
    const double ky = w * b.kappa * std::cos(b.alpha) + (1 - w) * a.kappa * std::cos(a.alpha);
    const double kz = w * b.kappa * std::sin(b.alpha) + (1 - w) * a.kappa * std::sin(a.alpha);
    out->eps0 = w * b.eps0 + (1 - w) * a.eps0;
    out->t = w * b.t + (1 - w) * a.t;
    out->kappa = std::hypot(ky, kz);
    out->alpha = out->kappa > 0.0 ? std::atan2(kz, ky) : 0.0;
    return true;
  }
  // With one bracket only, its plane is scaled in proportion to the level: from 0.5 to l = 1 the
  // factor is 2. A level of 0 is excluded because it is the divisor.
  if (lo.stufe > 0.0) {
    *out = Skaliere_Ebene(lo.loesung.ebene, l / lo.stufe);
    return true;
  }
  if (hi.stufe > 0.0) {
    *out = Skaliere_Ebene(hi.loesung.ebene, l / hi.stufe);
    return true;
  }
  return false;
}

}  // namespace

// Moves three quarters of the way back to the lower bracket: l = 2 above a bracket at 1 gives
// 1.25. Without a bracket l is quartered, so 2 becomes 0.5.
double Laststufe_Nach_Fehlschlag(double l, const Laststufe& unten) {
  return 0.25 * l + (unten.gesetzt() ? 0.75 * unten.stufe : 0.0);
}

bool Naechste_Laststufe(double& l, const Laststufe& lo, const Laststufe& hi, double U) {
  if (!hi.gesetzt()) {
    // A lower bracket without utilisation cannot be extrapolated: double.
    if (!lo.gesetzt() || lo.ausnutzung <= 0.0) {
      l *= 2.0;
    } else {
      // Assumes utilisation proportional to load: level 1 at 0.4 with U = 1 gives 2.5. If that
      // does not exceed l, a step of 1.25 still moves it upwards.
      const double n = lo.stufe * U / lo.ausnutzung;
      l = n > l ? n : 1.25 * l;
    }
    return true;
  }
  if (!lo.gesetzt()) {
    // The same downwards: level 2 at 1.6 with U = 1 gives 1.25; if that is not below l, l shrinks
    // by a quarter.
    const double n = hi.stufe * U / hi.ausnutzung;
    l = n < l ? n : 0.75 * l;
    return true;
  }
  // Stops when the brackets are within 1% of the lower level, or the lower utilisation is within
  // 1% of U. Upper and lower levels in the wrong order also end the search here.
  if (hi.stufe - lo.stufe < 0.01 * lo.stufe || U - lo.ausnutzung < 0.01 * U) return false;
  // Levels 1 and 2 with utilisations 0.8 and 1.3 and U = 1 give w = 0.4 and l = 1.4. The divisor
  // is positive because the caller puts values up to U below and greater ones above.
  const double w = (U - lo.ausnutzung) / (hi.ausnutzung - lo.ausnutzung);
  l = w * hi.stufe + (1 - w) * lo.stufe;
  return true;
}

int Solve_Traglast(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, double bewehrungsfaktor,
                   const Iterations_Vorgaben* vorgaben, Bruchzustand_Ergebnis* ergebnis, int flags,
                   double ziel_ausnutzung) {
  if (!qs || !ziel || !ergebnis) return 0;
  ergebnis->lambda = -1.0;
  const double U = ziel_ausnutzung;
  Ziel_Vorbereitung v{};
  // The solvers work on the prepared target v.ziel, so each factor they find must be multiplied by
  // v.faktor before it is returned.
  Prepare_Bruch_Ziel(qs, ziel, bewehrungsfaktor, &v);
  const Querschnitt_Schnittgroessen& Ts = v.ziel;

  // First method: the direct ultimate solve.
  const int ok1 = Solve_Bruchzustand_Richtung(qs, &Ts, vorgaben, bewehrungsfaktor, &v.groessen, v.ys, v.zs,
                                              ergebnis, flags, U);
  int E = ergebnis->auswertungen;
  const double l1 = ergebnis->lambda;
  if (ok1 && l1 >= 0.0) {
    ergebnis->lambda = l1 * v.faktor;
    return 1;
  }
  // l is the first load level of the third method and rho the residual a failed attempt must beat
  // to suggest a better one. A failed direct solve with factor 1.6 and residual 0.04 gives l = 0.8
  // and rho = 0.04.
  double l = 1.0, rho = 0.1;
  if (!ok1 && l1 > 0.0) {
    rho = ergebnis->residuum;
    if (rho >= 0.1) rho = 0.1;
    else l = l1 / 2.0;
  }

  // Second method: the failure-state search.
  if (!(flags & (TRAGLAST_NUR_DIREKT | TRAGLAST_OHNE_PARAMETER))) {
    Loeser_Zustand& z = Solver_Zustand();
    // The target is passed through the shared solver state, so the former value is kept and put
    // back straight after the call.
    const double U_vorher = z.ziel_ausnutzung;
    z.ziel_ausnutzung = U;
    Bruchparameter_Ergebnis P{};
    const int ok2 = Solve_Bruchzustand_Parameter(qs, &Ts, vorgaben, bewehrungsfaktor, &v.groessen, v.ys, v.zs, &P,
                                                 flags & ~EBENE_START_GEGEBEN);
    z.ziel_ausnutzung = U_vorher;
    E += P.auswertungen;
    if (!ok2 && P.lambda > 0.0 && P.residuum < rho) l = P.lambda / 2.0;
    if (ok2 && P.lambda >= 0.0) {
      Dehnungsebene e{};
      double u = 0.0;
      if (Calc_Bruchzustand_Dehnungsebene(qs, &P.zustand, &e) && Ausnutzung_Von(qs, e, &u) &&
          std::fabs(u - 1.0) <= 0.001) {
        ergebnis->ebene = e;
        ergebnis->R = P.R;
        ergebnis->residuum = P.residuum;
        ergebnis->auswertungen = E;
        ergebnis->lambda = P.lambda * v.faktor;
        ergebnis->ausnutzung = u;
        ergebnis->status = 0;
        return 1;
      }
    }
  }
  if (flags & TRAGLAST_NUR_DIREKT) {
    ergebnis->auswertungen = E;
    ergebnis->lambda *= v.faktor;
    return ok1;
  }

  // Third method: bracket the target utilisation over the load level.
  Laststufe lo, hi;
  // start: some plane solve has succeeded. nah: some utilisation came within 3 U of the target, so
  // up to 4 for U = 1; it stays set, and each later successful round tries the direct solve again.
  bool start = false, nah = false;
  for (int runde = 0; runde < 100; ++runde) {
    const Querschnitt_Schnittgroessen Z{l * Ts.N, l * Ts.My, l * Ts.Mz, l * Ts.T};
    Dehnungsebene_Ergebnis D{};
    const bool mit_start = start && Startebene_Aus_Klammern(l, lo, hi, &D.ebene);
    const int ok = Find_Dehnungsebene(qs, &Z, vorgaben, bewehrungsfaktor, &D, mit_start ? EBENE_START_GEGEBEN : 0);
    E += D.auswertungen;
    // No plane at this level: the brackets stay as they are and the next round tries a lower
    // level. Such rounds count towards the 100 as well.
    if (!ok) {
      l = Laststufe_Nach_Fehlschlag(l, lo);
      continue;
    }
    start = true;
    double u = 0.0;
    if (Ausnutzung_Von(qs, D.ebene, &u)) {
      if (std::fabs(U - u) <= 3.0 * U) nah = true;
      // A utilisation equal to U counts as lower, so the lower bracket never exceeds the target
      // and can serve as the final result.
      Laststufe& k = u <= U ? lo : hi;
      k.stufe = l;
      k.ausnutzung = u;
      k.loesung = D;
    }
    if (nah) {
      ergebnis->ebene = D.ebene;
      if (Solve_Bruchzustand_Richtung(qs, &Ts, vorgaben, bewehrungsfaktor, &v.groessen, v.ys, v.zs, ergebnis,
                                      flags | EBENE_START_GEGEBEN, U) &&
          ergebnis->lambda >= 0.0) {
        ergebnis->auswertungen += E;
        ergebnis->lambda *= v.faktor;
        return 1;
      }
    }
    if (!Naechste_Laststufe(l, lo, hi, U)) break;
  }
  ergebnis->auswertungen = E;
  if (!lo.gesetzt()) {
    ergebnis->lambda *= v.faktor;
    return 0;
  }
  // The direct solve never succeeded, so the lower bracket is the answer. Its factor is the
  // projection of the actual resultants onto the target: N = 100, My = 50 against R of 120 and 60
  // gives 15000 / 12500 = 1.2.
  ergebnis->ebene = lo.loesung.ebene;
  ergebnis->R = Querschnitt_Schnittgroessen{};
  Calc_Querschnitt_Resultants(qs, &ergebnis->ebene, bewehrungsfaktor, &ergebnis->R);
  const double tt = Ts.N * Ts.N + Ts.My * Ts.My + Ts.Mz * Ts.Mz + Ts.T * Ts.T;
  const Querschnitt_Schnittgroessen& R = ergebnis->R;
  const double rt = R.N * Ts.N + R.My * Ts.My + R.Mz * Ts.Mz + R.T * Ts.T;
  ergebnis->lambda = (tt > 0.0 ? rt / tt : 0.0) * v.faktor;
  ergebnis->residuum = lo.loesung.residuum;
  ergebnis->ausnutzung = lo.ausnutzung;
  ergebnis->status = 0;
  return 1;
}

int Solve_Traglast_Einfach(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, double bewehrungsfaktor,
                           const Iterations_Vorgaben* vorgaben, Bruchzustand_Ergebnis* ergebnis, int flags) {
  return Solve_Traglast(qs, ziel, bewehrungsfaktor, vorgaben, ergebnis, flags, 1.0);
}

// Tries the plane directly first. If that fails and repetition is allowed, the ultimate load is
// found and its plane, scaled down, becomes the start of up to four new attempts. The status is
// set to 1 before the other arguments are checked.
int Solve_Dehnungsebene(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, double bewehrungsfaktor,
                        const Iterations_Vorgaben* vorgaben, Dehnungsebene_Ergebnis* ergebnis, int flags) {
  if (!ergebnis) return 0;
  ergebnis->status = 1;
  if (!qs || !ziel) return 0;
  if (Find_Dehnungsebene(qs, ziel, vorgaben, bewehrungsfaktor, ergebnis, flags)) return 1;
  if (flags & DEHNUNG_OHNE_WIEDERHOLUNG) return 0;
  Bruchzustand_Ergebnis L{};
  const int ok = Solve_Traglast(qs, ziel, bewehrungsfaktor, vorgaben, &L, 0, 1.0);
  int summe = ergebnis->auswertungen + L.auswertungen;
  // A load factor of 0 gives no start plane: the failed first attempt stands.
  if (!ok || L.lambda == 0.0) {
    ergebnis->auswertungen = summe;
    return 0;
  }
  int erfolg = 0;
  for (double f : {8.0, 4.0, 2.0, 1.0}) {
    // For a load factor of 2 the scales are 1/16, 1/8, 1/4 and 1/2. The last one brings the
    // ultimate plane back in proportion to the requested load; the earlier ones start closer to
    // the zero plane.
    const double g = 1.0 / (L.lambda * f);
    ergebnis->status = 1;
    ergebnis->ebene = Skaliere_Ebene(L.ebene, g);
    // The materials' pre-strains are scaled alike for this solve only.
    Set_Vordehnungs_Skalierung(g);
    erfolg = Find_Dehnungsebene(qs, ziel, vorgaben, bewehrungsfaktor, ergebnis, EBENE_START_GEGEBEN);
    // Reset before the outcome is looked at, so that neither a success nor a further round leaves
    // the loop body with the scale still in effect.
    Set_Vordehnungs_Skalierung(1.0);
    summe += ergebnis->auswertungen;
    if (erfolg) break;
  }
  // Reports the evaluations of all attempts together, including the ultimate load search.
  ergebnis->auswertungen = summe;
  return erfolg;
}
