// Calculation modes on the current cross section (see xmasque_modus.h).
#include "stelvo/zelkextr/xmasque_modus.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/runtime/angles.h"
#include "stelvo/zelkextr/xmasque_bemessung.h"
#include "stelvo/zelkextr/xmasque_dehnung.h"
#include "stelvo/zelkextr/xmasque_operationen.h"
#include "stelvo/zelkextr/xmasque_prepare.h"
#include "stelvo/zelkextr/xmasque_traglast.h"
#include "stelvo/zelkextr/xmasque_werte.h"

namespace {

// Turns one mode request into a filled result record for the current section.
// Calc_Querschnitt_Modus clears the record, brings the forces to the reference point and hands
// over to one mode. A mode first gets a strain plane, either from two given strains or from a
// solver, and Modus_Schluss then derives the remaining results from it. The lever arm mode leaves
// out that last step and uses the record's fields for values of its own. Forces travel about the
// reference point between the modes but about the origin to the solvers, so the two conversions
// must stay inverse to each other.
constexpr double UNGESETZT = 1e10;
const Iterations_Vorgaben VORGABEN{1e-6, 100};

// Calls besuch(group, y, z) for every point of the section, group by group;
// false for an empty member list, a missing member or group or an unknown kind.
template <class F>
bool Punkte_Besuchen(const Querschnitt* qs, F besuch) {
  const int ng = Count_Querschnittsgruppen(qs);
  for (int gi = 0; gi < ng; ++gi) {
    const Querschnittsgruppe* g = Get_Querschnittsgruppe(qs, gi);
    if (!g) return false;
    switch (g->art) {
      // Only the start node of each edge is visited, so a closed outline yields each corner once
      // instead of twice.
      case Flaeche: {
        const int n = Count_Gruppe_Kanten(g);
        if (n <= 0) return false;
        for (int i = 0; i < n; ++i) {
          const Querschnittskante* e = Get_Gruppe_Kante(g, i);
          if (!e || !e->anf) return false;
          besuch(g, e->anf->y, e->anf->z);
        }
        break;
      }
      case Punktgruppe: {
        const int n = Count_Gruppe_Punkte(g);
        if (n <= 0) return false;
        for (int i = 0; i < n; ++i) {
          const Gruppeneintrag* p = Get_Gruppe_Punkt(g, i);
          if (!p || !p->knoten) return false;
          besuch(g, p->knoten->y, p->knoten->z);
        }
        break;
      }
      // Both ends are visited, because lines need not join up. A node shared by two lines
      // therefore takes two places in the point arrays.
      case Liniengruppe: {
        const int n = Count_Gruppe_Linien(g);
        if (n <= 0) return false;
        for (int i = 0; i < n; ++i) {
          const Gruppeneintrag* l = Get_Gruppe_Linie(g, i);
          if (!l || !l->kante || !l->kante->anf || !l->kante->end) return false;
          besuch(g, l->kante->anf->y, l->kante->anf->z);
          besuch(g, l->kante->end->y, l->kante->end->z);
        }
        break;
      }
      case Kreis: {
        if (!g->mittelpunkt) return false;
        // The 32-gon of the circle's area.
        double d = 2.0 * std::numbers::pi / 32.0;
        // A 32-gon with corner radius r has the area 16 r² sin d, so r = R sqrt(d / sin d) makes
        // it pi R². With d = 0.19635 a radius of 1 becomes about 1.0032.
        double r = g->radius * std::sqrt(d / std::sin(d));
        // A negative radius gives the same corners, run through in the opposite direction.
        if (g->radius < 0.0) {
          r = -r;
          d = -d;
        }
        for (int i = 0; i < 32; ++i)
          besuch(g, g->mittelpunkt->y + r * std::cos(i * d), g->mittelpunkt->z + r * std::sin(i * d));
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

// Resultants about the origin as resultants about the reference point, divided by teiler.
void Zum_Bezugspunkt(const Querschnitt_Schnittgroessen& R, double ys, double zs, double teiler, double* out) {
  const double s = teiler != 0.0 ? 1.0 / teiler : 0.0;
  // N does not change with the reference point, the moments do: N = -100, My = 0 about the origin
  // and zs = 0.2 give My = 0 - 0.2 * -100 = 20.
  out[0] = R.N * s;
  out[1] = (R.My - zs * R.N) * s;
  out[2] = (R.Mz + ys * R.N) * s;
}

// The plane of modes 1 and 5.
bool Ebene_Zwei_Dehnungen(Querschnitt* qs, const Modus_Dehnungen* v, int auswahl, Dehnungsebene* e) {
  if (!qs || !v || (auswahl != MODUS_BETON_BETON && auswahl != MODUS_BETON_STAHL)) return false;
  Prepare_Querschnitt(qs, 0);
  const Zwei_Dehnungen z{v->alpha, v->eps_a, v->eps_b};
  return Calc_Dehnungsebene_Zwei_Dehnungen(qs, &z, auswahl, e) != 0;
}

}  // namespace

int Modus_Bezugspunkt(Querschnitt* qs, Querschnittswerte* out) {
  if (!out) return 0;
  *out = Querschnittswerte{};
  return Calc_Querschnittswerte(qs, QS_BETON, 1, out) != 0;
}

Querschnitt_Schnittgroessen Modus_Zum_Ursprung(const double k[3], double ys, double zs) {
  // Inverse of Zum_Bezugspunkt with divisor 1: N = -100, My = 20 and zs = 0.2 give 20 + 0.2 * -100
  // = 0 about the origin.
  return {k[0], k[1] + zs * k[0], k[2] - ys * k[0], 0.0};
}

// Fields are written step by step, so a return of 0 can leave the record partly filled.
// Calc_Querschnitt_Modus clears it then; a direct caller has to expect it.
int Modus_Schluss(Querschnitt* qs, const Dehnungsebene* ebene, double faktor, const Querschnitt_Schnittgroessen* R,
                  double teiler, Querschnitt_Ergebnis* out) {
  if (!qs || !ebene || !out) return 0;
  const Dehnungsebene& e = *ebene;
  out->eps0 = e.eps0;
  out->winkel = Rad_To_Deg(e.alpha);
  Dehnungsextreme x{};
  if (!Calc_Querschnitt_Dehnungsextreme(qs, &e, &x)) return 0;
  out->eps_s_min = x.stahl_min;
  out->eps_c_min = x.beton_min;
  out->eps_c_max = x.beton_max;
  out->eps_s_max = x.stahl_max;
  Querschnitt_Schnittgroessen eigen{};
  // The factor matters only in this branch; resultants passed in are used as they are.
  if (!R) {
    if (!Calc_Querschnitt_Resultants(qs, &e, faktor, &eigen)) return 0;
    R = &eigen;
  }
  Querschnittswerte w;
  if (!Modus_Bezugspunkt(qs, &w)) return 0;
  // R_N, R_My and R_Mz are written through one pointer, so they must stay adjacent and in this
  // order in the record.
  Zum_Bezugspunkt(*R, w.ys, w.zs, teiler, &out->R_N);
  double nl[3];
  if (!Calc_Nulllinie(qs, &e, nl)) return 0;
  out->nl_winkel = Rad_To_Deg(nl[0]);
  out->nl_y = nl[1];
  out->nl_z = nl[2];
  out->ys = w.ys;
  out->zs = w.zs;
  return Fill_Punktspannungen(qs, &e, out) != 0;
}

int Fill_Punktspannungen(Querschnitt* qs, const Dehnungsebene* ebene, Querschnitt_Ergebnis* out) {
  if (!qs || !ebene || !out) return 0;
  int i = 0;
  return Punkte_Besuchen(qs, [&](const Querschnittsgruppe* g, double y, double z) {
    // Points past the limit are skipped but the walk goes on, so a missing member behind them
    // still makes the result 0.
    if (i >= QS_ERGEBNIS_PUNKTE) return;
    double eps = 0.0, sigma = 0.0;
    Calc_Dehnung_Punkt(qs, ebene, y, z, &eps);
    Calc_Spannung(g->werkstoff, eps, &sigma);
    out->eps[i] = eps;
    out->sigma[i] = sigma;
    ++i;
  });
}

int Find_Extremfasern(Querschnitt* qs, const Dehnungsebene* ebene, Querschnitt_Ergebnis* out) {
  if (!qs || !ebene || !out) return 0;
  double kleinste = UNGESETZT, groesste = -UNGESETZT;
  double p1[2] = {UNGESETZT, UNGESETZT}, p2[2] = {UNGESETZT, UNGESETZT};
  const bool ok = Punkte_Besuchen(qs, [&](const Querschnittsgruppe* g, double y, double z) {
    double eps = 0.0;
    Calc_Dehnung_Punkt(qs, ebene, y, z, &eps);
    const bool flaechig = g->art == Flaeche || g->art == Kreis;
    if (flaechig && eps < kleinste) {
      kleinste = eps;
      p1[0] = y;
      p1[1] = z;
    } else if (!flaechig && eps > groesste) {
      groesste = eps;
      p2[0] = y;
      p2[1] = z;
    }
  });
  if (!ok) return 0;
  // A point on the wrong side of zero strain is replaced by (0, 0): the area point when everything
  // is in tension, the bar point when no bar reaches zero strain. Without bars groesste is still
  // -1e10 and takes the second branch. Borderline cases, such as a smallest strain of exactly 0
  // with bars in tension, return 1 and write nothing.
  if (kleinste > 0.0 && groesste >= 0.0) p1[0] = p1[1] = 0.0;
  else if (groesste < 0.0) p2[0] = p2[1] = 0.0;
  else if (!(kleinste < 0.0 && groesste > 0.0)) return 1;
  // Four strain and work fields serve as carriers for y1, z1, y2, z2; Calc_Modus_Hebelarm reads
  // them in this order and then zeroes them.
  out->arbeit = p1[0];
  out->eps_s_min = p1[1];
  out->eps_c_min = p2[0];
  out->eps_c_max = p2[1];
  return 1;
}

int Solve_Dehnungsebene_Einfach(Querschnitt* qs, const Querschnitt_Schnittgroessen* ziel, Dehnungsebene* out) {
  if (!out) return 0;
  Dehnungsebene_Ergebnis r{};
  if (!Solve_Dehnungsebene(qs, ziel, 1.0, &VORGABEN, &r, 0)) return 0;
  *out = r.ebene;
  return 1;
}

int Calc_Modus_Zwei_Dehnungen(Querschnitt* qs, const Modus_Dehnungen* vorgabe, int auswahl,
                              Querschnitt_Ergebnis* out) {
  Dehnungsebene e{};
  if (!out || !Ebene_Zwei_Dehnungen(qs, vorgabe, auswahl, &e)) return 0;
  return Modus_Schluss(qs, &e, 1.0, nullptr, 1.0, out);
}

int Calc_Modus_Schnittgroessen(Querschnitt* qs, double kraefte[3], Querschnitt_Ergebnis* out) {
  if (!qs || !kraefte || !out) return 0;
  Querschnittswerte w;
  if (!Modus_Bezugspunkt(qs, &w)) return 0;
  const Querschnitt_Schnittgroessen ziel = Modus_Zum_Ursprung(kraefte, w.ys, w.zs);
  Dehnungsebene e{};
  if (!Solve_Dehnungsebene_Einfach(qs, &ziel, &e)) return 0;
  double u = 0.0;
  // Utilisation decides the path: up to 1.0 the solved plane is used, between 1.0 and 1.2 the
  // ultimate plane is tried, from 1.2 on the mode fails.
  if (!Ausnutzung_Von(qs, e, &u) || u >= 1.2) return 0;
  if (u > 1.0) {
    // Slightly beyond the limit strains: the ultimate plane stands in when it nearly carries the forces.
    Bruchzustand_Ergebnis b{};
    // A load factor of 0.997 is accepted, 0.99 is not. The negated comparison also rejects NaN.
    if (!Solve_Traglast_Einfach(qs, &ziel, 1.0, &VORGABEN, &b, 0) || !(b.lambda > 0.995)) return 0;
    e = b.ebene;
  }
  if (!Modus_Schluss(qs, &e, 1.0, nullptr, 1.0, out)) return 0;
  // After a switch to the ultimate plane these can differ slightly from the forces asked for,
  // which the dispatcher has already stored in N, My and Mz.
  kraefte[0] = out->R_N;
  kraefte[1] = out->R_My;
  kraefte[2] = out->R_Mz;
  return 1;
}

int Calc_Modus_Traglast(Querschnitt* qs, double kraefte[3], Querschnitt_Ergebnis* out) {
  if (!qs || !kraefte || !out) return 0;
  Querschnittswerte w;
  if (!Modus_Bezugspunkt(qs, &w)) return 0;
  const Querschnitt_Schnittgroessen ziel = Modus_Zum_Ursprung(kraefte, w.ys, w.zs);
  Bruchzustand_Ergebnis b{};
  if (!Solve_Traglast_Einfach(qs, &ziel, 1.0, &VORGABEN, &b, 0)) return 0;
  out->lambda = b.lambda;
  // Dividing by lambda brings the ultimate resultants back to the size of the given forces, so the
  // two can be compared directly.
  return Modus_Schluss(qs, &b.ebene, 1.0, &b.R, b.lambda, out);
}

int Calc_Modus_Hebelarm(Querschnitt* qs, const Modus_Dehnungen* vorgabe, int auswahl, Querschnitt_Ergebnis* out) {
  Dehnungsebene e{};
  if (!out || !Ebene_Zwei_Dehnungen(qs, vorgabe, auswahl, &e)) return 0;
  // Tension force, its y, z; compression force, its y, z: the six fields from R_N on.
  double zd[6];
  if (!Calc_Zug_Druck_Resultants(qs, &e, 1.0, zd)) return 0;
  double* ziel = &out->R_N;
  // Runs on past R_Mz into lambda, druck_z and winkel, so these six fields must stay adjacent. In
  // this mode winkel thus holds the z of the compression force, not an angle.
  for (int i = 0; i < 6; ++i) ziel[i] = zd[i];
  out->nl_winkel = zd[0] != 0.0 && zd[3] != 0.0 ? std::hypot(zd[4] - zd[1], zd[5] - zd[2]) : 0.0;
  // Without any force there is no lever arm to measure; this counts as success and the neutral
  // axis is not asked for.
  if (zd[0] == 0.0 && zd[3] == 0.0) return 1;
  double nl[3];
  if (!Calc_Nulllinie(qs, &e, nl)) return 0;
  // Find_Extremfasern can succeed without writing, so the marker shows whether the coordinates
  // were set.
  out->arbeit = out->eps_s_min = out->eps_c_min = out->eps_c_max = UNGESETZT;
  const int ok = Find_Extremfasern(qs, &e, out);
  const double y1 = out->arbeit, z1 = out->eps_s_min, y2 = out->eps_c_min, z2 = out->eps_c_max;
  if (ok && y1 != UNGESETZT && z1 != UNGESETZT && y2 != UNGESETZT && z2 != UNGESETZT) {
    const double s = std::sin(nl[0]), c = std::cos(nl[0]);
    // Both depths are distances from the compressed point measured across the neutral axis. For an
    // axis at angle 0 they reduce to z differences: z1 = 0.5, axis at 0.3 and bar at 0.05 give
    // depths of 0.2 and 0.45.
    out->nl_y = (nl[1] - y1) * s - (nl[2] - z1) * c;
    out->nl_z = (y2 - y1) * s - (z2 - z1) * c;
  }
  out->arbeit = out->eps_s_min = out->eps_c_min = out->eps_c_max = 0.0;
  return ok;
}

int Calc_Querschnitt_Modus(int modus, const Modus_Eingabe* eingabe, Querschnitt_Ergebnis* out) {
  if (!out) return 0;
  std::memset(out, 0, sizeof *out);
  const Aktueller_Querschnitt* a = Get_Aktueller_Querschnitt();
  Querschnitt* qs = a->gesetzt ? a->querschnitt : nullptr;
  if (!qs || !eingabe) return 0;
  // Clears the flags left by earlier calls, so that the mode does not build on preparation done
  // for a previous state of the section.
  Invalidate_Querschnitt(qs, QS_BEZUG_ANGEWANDT | QS_GRENZEN_GUELTIG | QS_GESETZE_BEREIT | QS_GRUPPEN_GEPRUEFT);
  const double* v = eingabe->wert;
  double k[3] = {v[0], v[1], v[2]};
  // Without koordinaten_direkt the forces refer to the origin and are moved here. This also runs
  // for modes 1 and 5, which do not use k but fail if the section values cannot be found.
  if (!a->koordinaten_direkt) {
    Querschnittswerte w;
    if (!Modus_Bezugspunkt(qs, &w)) return 0;
    k[1] = v[1] - w.zs * v[0];
    k[2] = v[2] + w.ys * v[0];
  }
  const Modus_Dehnungen d{Deg_To_Rad(v[0]), v[1], v[2]};
  const int auswahl = v[3] == 1.0 ? MODUS_BETON_BETON : MODUS_BETON_STAHL;
  int ok = 0;
  switch (modus) {
    case 1: ok = Calc_Modus_Zwei_Dehnungen(qs, &d, auswahl, out); break;
    case 5: ok = Calc_Modus_Hebelarm(qs, &d, auswahl, out); break;
    case 2:
    case 3:
    case 4: {
      // Stored before the mode runs, because mode 2 overwrites k with the resultants.
      out->N = k[0];
      out->My = k[1];
      out->Mz = k[2];
      Bemessung_Vorgaben b{};
      if (modus == 2) ok = Calc_Modus_Schnittgroessen(qs, k, out);
      else if (modus == 3) ok = Calc_Modus_Traglast(qs, k, out);
      else ok = Bemessung_Aus_Anfrage(qs, v, &b) && Calc_Modus_Bemessung(qs, k, &b, out);
      break;
    }
    default: break;
  }
  if (!ok) std::memset(out, 0, sizeof *out);
  return ok;
}
