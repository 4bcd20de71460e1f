// Section values (see xmasque_werte.h).
#include "stelvo/zelkextr/xmasque_werte.h"

#include <cmath>
#include <numbers>

#include "stelvo/zelkextr/xmasque_ebene.h"
#include "stelvo/zelkextr/xmasque_integration.h"
#include "stelvo/zelkextr/xmasque_prepare.h"

namespace {

constexpr double PI = std::numbers::pi;

// A prepared law of one segment over all strains: constant 1 (form 0) or the
// strain itself (form 1), under the working plane (e0, k).
Spannungsdehnungslinie Einheitsgesetz(int form, double e0, double k) {
  Spannungsdehnungslinie l{};
  l.segmentzahl = 1;
  Gesetzabschnitt& s = l.segmente[0];
  s.eps_bis = XMASQUE_FLTMAX;
  s.form = form;
  s.dehnfaktor = 1.0;
  if (form == 0) {
    s.sigma0 = 1.0;
  } else {
    s.skala = 1.0;
    s.potenz = 1.0;
  }
  l.arbeitsebene = Dehnungsebene{0.0, e0, k, 0.0};
  return l;
}

bool Gewaehlt(const Querschnittsgruppe* g, int auswahl) {
  if (!g || !g->werkstoff) return false;
  const int typ = Linie_Typ(g->werkstoff);
  if (typ == 1) return auswahl & QS_BETON;
  if (typ == 2) return auswahl & (g->variabel.variabel ? QS_BEWEHRUNG_VARIABEL : QS_BEWEHRUNG_FEST);
  return auswahl & QS_SONSTIGE;
}

// Integrates the group with the law (resultants only) into a cleared record;
// false for an unknown kind.
bool Integriere(const Querschnittsgruppe* g, const Spannungsdehnungslinie& gesetz,
                const Vordehnungsebene* vordehnung, Querschnitt_Schnittgroessen* r) {
  Querschnitt_Tangente t{};
  const double f = g->variabel.faktor;
  switch (g->art) {
    case Punktgruppe:
      Integrate_Punktgruppe(vordehnung, &gesetz, g->glieder, f, &t, INTEGRATION_RESULTANTEN);
      break;
    case Flaeche:
      Integrate_Flaeche(vordehnung, &gesetz, g->glieder, f, &t, INTEGRATION_RESULTANTEN);
      break;
    case Kreis:
      Integrate_Kreis(&gesetz, g->mittelpunkt, g->radius, f, &t, INTEGRATION_RESULTANTEN);
      break;
    case Liniengruppe:
      Integrate_Liniengruppe(&gesetz, g->glieder, f, &t, INTEGRATION_RESULTANTEN);
      break;
    default:
      return false;
  }
  *r = t.R;
  return true;
}

// Principal second moments about the centroid and their angle.
void Hauptachsen(Querschnittswerte& w) {
  const double Iy = w.Iyy - w.A * w.zs * w.zs, Iz = w.Izz - w.A * w.ys * w.ys;
  const double Iyz = w.Iyz - w.A * w.ys * w.zs;
  if (std::fabs(Iyz) <= 1e-10 * (std::fabs(Iy) + std::fabs(Iz))) {
    w.I1 = Iy;
    w.I2 = Iz;
    return;
  }
  double phi = 0.5 * std::atan2(-2.0 * Iyz, Iy - Iz);
  const double r = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
  double P = (Iy + Iz + r) / 2.0, Q = (Iy + Iz - r) / 2.0;
  auto tausche = [&] { std::swap(P, Q); };
  if (phi >= PI / 2.0) phi -= PI, tausche();
  else if (phi <= -PI / 2.0) phi += PI, tausche();
  if (phi > PI / 4.0) phi -= PI / 2.0, tausche();
  else if (phi < -PI / 4.0) phi += PI / 2.0, tausche();
  w.I1 = P;
  w.I2 = Q;
  w.phi = phi;
}

// Brings the section up to date and runs the area pass (stress 1) for every
// selected group with a factor; pass(g, area resultants) does the rest of the
// group. 0 when an integration failed; the other groups are still taken.
template <class Pass>
int Gewaehlte_Gruppen(Querschnitt* qs, int auswahl, Pass pass) {
  Prepare_Querschnitt(qs, 0);
  const Spannungsdehnungslinie konstant = Einheitsgesetz(0, 1.0, 0.0);
  int ok = 1;
  for (int i = 0; i < Ptr_Array_Count(qs->gruppen); ++i) {
    auto* g = static_cast<Querschnittsgruppe*>(qs->gruppen->items[i]);
    if (!Gewaehlt(g, auswahl) || g->variabel.faktor == 0.0) continue;
    Querschnitt_Schnittgroessen r;
    if (!Integriere(g, konstant, nullptr, &r)) {
      ok = 0;
      continue;
    }
    pass(g, r);
  }
  return ok;
}

}  // namespace

int Calc_Querschnittswerte(Querschnitt* qs, int auswahl, int stufe, Querschnittswerte* out) {
  if (out) *out = Querschnittswerte{};
  if (!qs || !out) return 0;
  if (stufe <= 0) stufe = 1000;
  Querschnittswerte w{};
  double ys = 0.0, zs = 0.0;
  const Spannungsdehnungslinie linear = Einheitsgesetz(1, 0.0, 1.0);
  const int ok = Gewaehlte_Gruppen(qs, auswahl, [&](Querschnittsgruppe* g, Querschnitt_Schnittgroessen r) {
    w.A += r.N;
    ys -= r.Mz;
    zs += r.My;
    if (stufe < 2) return;
    Integriere(g, linear, nullptr, &r);  // stress = y
    w.Izz -= r.Mz;
    w.Iyz += r.My;
    {
      Bezugsdrehung dreh(qs, PI / 2.0, true);  // stress = z
      Integriere(g, linear, nullptr, &r);
    }
    w.Iyy -= r.Mz;
    if (stufe < 3 || !Is_Vordehnung_Aktiv(&g->vordehnung)) return;
    // Stress = the group's pre-strain value g, so that T = int g^2 dA.
    const Bezugssystem& bz = qs->bezugssystem;
    Vordehnungsebene gv;
    Transform_Vordehnungsebene(&g->vordehnung, bz.y0, bz.z0, bz.alpha, &gv);
    const double k = std::sqrt(gv.ky * gv.ky + gv.kz * gv.kz);
    double a = k > 0.0 ? std::atan2(gv.kz, gv.ky) : 0.0;
    if (a < 0.0) a += 2.0 * PI;
    const bool drehen = std::fabs(a) > 1e-10;
    if (drehen) Transform_Vordehnungsebene(&gv, 0.0, 0.0, a, &gv);
    const Spannungsdehnungslinie gesetz = Einheitsgesetz(1, gv.eps0, k);
    {
      Bezugsdrehung dreh(qs, drehen ? a : 0.0, true);
      Integriere(g, gesetz, &gv, &r);
    }
    w.It += r.T;
  });
  w.ys = w.A != 0.0 ? ys / w.A : ys;
  w.zs = w.A != 0.0 ? zs / w.A : zs;
  if (stufe >= 2) Hauptachsen(w);
  *out = w;
  return ok;
}

int Calc_Mittlere_Vordehnung(Querschnitt* qs, int auswahl, Dehnungsebene* out) {
  if (out) *out = Dehnungsebene{};
  if (!qs || !out) return 0;
  double W = 0.0, Sn = 0.0, Sy = 0.0, Sz = 0.0;
  const int ok = Gewaehlte_Gruppen(qs, auswahl, [&](Querschnittsgruppe* g, Querschnitt_Schnittgroessen r) {
    W += r.N;
    // The line's plane enters with its strain and curvature only (its gradient
    // taken along the first coordinate).
    const Linien_Vordehnung& v = g->werkstoff->vordehnung;
    Integriere(g, Einheitsgesetz(1, v.eps0, v.kappa), nullptr, &r);
    Sn += r.N;
    Sy += r.My;
    Sz += r.Mz;
  });
  const double w = W > 0.0 ? 1.0 / W : W;
  const double k = std::sqrt((Sy * w) * (Sy * w) + (Sz * w) * (Sz * w));
  double a = k > 0.0 ? std::atan2(Sy * w, -Sz * w) : 0.0;
  if (a < 0.0) a += 2.0 * PI;
  *out = Dehnungsebene{a, Sn * w, k, 0.0};
  return ok;
}
