// Surcharges on the slices (see lamellen_auflast.h).
#include "stelvo/wall/lamellen_auflast.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "stelvo/geometry/intersect.h"
#include "stelvo/core/rounding.h"
#include "stelvo/wall/gleitkreis_zustand.h"
#include "stelvo/wall/lamellen.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// The terms of one load on one slice.
struct Term {
  double q, q_a, q_r, q_sin, t, d, r;
};

struct Bishop {
  double t, d, r;  // tangential force, driving and resisting moment of a force
};

Bishop Terms(const Gleitkreis_Zustand& z, const Lamelle& l, double force, double eta) {
  const double tan_phi = std::tan(l.phi_d * PI / 180.0);
  const double k = 1.0 / (std::sin(l.alpha) * tan_phi / eta + std::cos(l.alpha));
  Bishop b;
  b.t = force * tan_phi * k;
  b.d = z.Radius * force * std::sin(l.alpha);
  b.r = z.Radius * b.t;
  return b;
}

void Record(Term& t, const Lamelle& l, double force, const Bishop& b) {
  t.q_a = t.q_r = force;
  t.q_sin = force * std::sin(l.alpha);
  t.t = b.t;
  t.d = b.d;
  t.r = b.r;
}

}  // namespace

Auflast_Summen Calc_Lamellen_Auflast(const Gleitkreis_Kombination* k, double eta) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  Auflast_Summen s{};
  const int n_lin = k ? std::max(0, k->anzahl_linienlasten) : 0;
  const int n_fl = k ? std::max(0, k->anzahl_flaechenlasten) : 0;
  const int n_sl = z.Anzahl_Lamellen;
  if (n_lin + n_fl == 0 || n_sl < 1) return s;
  Calc_Reibung_Kreis();
  z.Mit_Auflast = 1;
  std::strncpy(z.Auflast_Name, k->name, sizeof z.Auflast_Name - 1);
  z.Auflast_Name[sizeof z.Auflast_Name - 1] = 0;
  std::vector<Term> terms(static_cast<size_t>(n_lin + n_fl) * n_sl, Term{});
  auto at = [&](int load, int slice) -> Term& { return terms[static_cast<size_t>(load) * n_sl + slice]; };

  for (int i = 0; i < n_lin; ++i) {
    const Gleitkreis_Linienlast& p = k->linienlasten[i];
    if (Point_Circle_Test(z.Mittelpunkt_y, z.Mittelpunkt_z, z.Radius, p.y, p.z) == 0) continue;
    const int variable = p.art == 0;
    // Where the base is flatter than the mean friction angle the vertical
    // force of a variable load only helps: it is left out there. Its
    // horizontal force and its moment count wherever they drive.
    const bool senkrecht = !(variable && p.y - z.Mittelpunkt_y < z.Grenzabstand);
    for (int j = 0; senkrecht && j < n_sl; ++j) {
      const Lamelle& l = z.Lamellen[j];
      if (!(l.y[0] <= p.y && p.y < l.y[1])) continue;
      const Bishop b = Terms(z, l, p.v, eta);
      Term& t = at(i, j);
      t.q = p.v;
      if (!variable || b.d > b.r) Record(t, l, p.v, b);
      break;
    }
    const double m = (z.Mittelpunkt_z - p.z) * p.h;
    if (std::fabs(m) > 0.01) {
      z.Mit_Horizontallast = 1;
      s.m_h -= variable && m < 0 ? 0.0 : m;
    }
    // A moment load holds the body where it is positive: a variable one
    // counts only where it drives.
    if (std::fabs(p.m) > 0.01) {
      z.Mit_Momentenlast = 1;
      s.m_m += variable && p.m > 0 ? 0.0 : p.m;
    }
  }

  for (int i = 0; i < n_fl; ++i) {
    const Gleitkreis_Flaechenlast& p = k->flaechenlasten[i];
    const double ly[2] = {p.y1, p.y2}, lz[2] = {p.z1, p.z2};
    double oy[2], oz[2];
    if (Line_Circle_Intersections(z.Mittelpunkt_y, z.Mittelpunkt_z, z.Radius, ly, lz, oy, oz) < 2)
      continue;
    double von = std::max(std::min(p.y1, p.y2), std::min(oy[0], oy[1]));
    const double bis = std::min(std::max(p.y1, p.y2), std::max(oy[0], oy[1]));
    const int variable = p.art == 0;
    if (variable) {
      const double yg = z.Mittelpunkt_y + z.Radius * std::sin(z.Reibungswinkel_Kreis * PI / 180.0);
      double gy, gz;
      if (Line_Intersection_Slope(p.y1, p.z1, p.y2, p.z2, yg, 0.0, yg, 1.0, &gy, &gz) == 0)
        von = std::max(von, gy);
    }
    if (!(bis > von)) continue;
    for (int j = 0; j < n_sl; ++j) {
      const Lamelle& l = z.Lamellen[j];
      const double len = std::min(l.y[1], bis) - std::max(l.y[0], von);
      if (!(len > 0)) continue;
      const double q = p.q * len;
      const Bishop b = Terms(z, l, q, eta);
      Term& t = at(n_lin + i, j);
      t.q = q;
      if (b.d > b.r || !variable || p.einzeln == 0) Record(t, l, q, b);
    }
  }

  // A surcharge above the preconsolidation load of a cohesive slice adds no
  // resistance there.
  for (int j = 0; j < n_sl; ++j) {
    const Lamelle& l = z.Lamellen[j];
    if (l.c_d == 0) continue;
    double sum = 0.0;
    for (int i = 0; i < n_lin + n_fl; ++i) sum += at(i, j).q;
    if (!(Round_To_Decimals(sum - l.q_konsol, 3) > 0)) continue;
    for (int i = 0; i < n_lin + n_fl; ++i) at(i, j).q_r = at(i, j).t = at(i, j).r = 0.0;
  }

  // A variable area load that is favourable over the whole circle is dropped.
  for (int i = 0; i < n_fl; ++i) {
    const Gleitkreis_Flaechenlast& p = k->flaechenlasten[i];
    if (p.art != 0 || p.einzeln != 0) continue;
    double d = 0.0, r = 0.0;
    for (int j = 0; j < n_sl; ++j) {
      d += at(n_lin + i, j).d;
      r += at(n_lin + i, j).r;
    }
    if (!(d < r)) continue;
    for (int j = 0; j < n_sl; ++j) {
      Term& t = at(n_lin + i, j);
      t = Term{t.q, 0, 0, 0, 0, 0, 0};
    }
  }

  for (int j = 0; j < n_sl; ++j) {
    Lamelle& l = z.Lamellen[j];
    l.q = l.q_a = l.q_r = l.qa_sin_alpha = l.t_q = 0.0;
    for (int i = 0; i < n_lin + n_fl; ++i) {
      const Term& t = at(i, j);
      l.q += t.q;
      l.q_a += t.q_a;
      l.q_r += t.q_r;
      l.qa_sin_alpha += t.q_sin;
      l.t_q += t.t;
    }
    s.t_q += l.t_q;
    s.qa_sin_alpha += l.qa_sin_alpha;
  }
  return s;
}
