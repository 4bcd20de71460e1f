// Bending design of a rectangular section through the cross-section library.
#include "tools/run_rofa/rofa_design.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "stelvo/zelkextr/xmasque.h"
#include "stelvo/zelkextr/xmasque_modus.h"
#include "stelvo/zelkextr/xmasque_prepare.h"
#include "tools/run_rofa/rofa_din1045_options.h"

namespace rofa {

namespace {

constexpr double VARIABLE_AREA = 1e-4;  // m2: 1 cm2, so the factor found is the area in cm2
constexpr double SMALL_FORCES = 1e-3;   // share of the capacity fcd b h2 below which forces count as tiny
// The lever arm of the minimum reinforcement for ductility as a share of d:
// at first cracking the compression zone is shallow, so the usual 0.9 d.
constexpr double MINIMUM_LEVER_ARM = 0.9;

// A section of the library that frees itself; the current section of the
// library is forgotten with it.
class Library_Section {
 public:
  Library_Section() : qs_(Create_Querschnitt(1, 0)) {}
  ~Library_Section() {
    Clear_Aktueller_Querschnitt();
    Destroy_Querschnitt(qs_);
  }
  Library_Section(const Library_Section&) = delete;
  Library_Section& operator=(const Library_Section&) = delete;

  Querschnitt* get() const { return qs_; }

  Spannungsdehnungslinie* line(unsigned kind, const char* name, const Gesetzwerte& values) {
    Spannungsdehnungslinie* l = Create_Spannungsdehnungslinie(0, kind, name, &values);
    if (l) Add_Spannungsdehnungslinie(qs_, l);
    return l;
  }
  Querschnittsknoten* node(double y, double z) {
    Querschnittsknoten* k = Create_Querschnittsknoten(0, y, z);
    Add_Querschnittsknoten(qs_, k);
    return k;
  }
  void rectangle(Spannungsdehnungslinie* l, double b, double h) {
    Querschnittsgruppe* g = Create_Flaeche(0, l);
    Add_Querschnittsgruppe(qs_, g);
    Querschnittsknoten* k[4] = {node(0, 0), node(b, 0), node(b, h), node(0, h)};
    for (int i = 0; i < 4; ++i) {
      Querschnittskante* e = Create_Querschnittskante(0, k[i], k[(i + 1) % 4], 0.0);
      Add_Querschnittskante(qs_, e);
      Add_Gruppe_Kante(g, e);
    }
  }
  // One bar of the given area at (y, z), scaled by the reinforcement factor.
  void variable_bar(Spannungsdehnungslinie* l, double y, double z, double area) {
    Querschnittsgruppe* g = Create_Punktgruppe(0, l);
    Add_Querschnittsgruppe(qs_, g);
    Add_Gruppe_Punkt(g, node(y, z), area);
    const Gruppen_Variabel variable{1, 1.0};
    Gruppen_Variabel before;
    Swap_Gruppen_Variabel(&before, g, &variable);
  }

 private:
  Querschnitt* qs_;
};

double Fyd(const Design_Materials& m) { return m.fyk / m.gamma_s; }                // N/mm2
// The safety of a section whose steel alone carries the forces: it yields
// far beyond 3 per mille, so the global factor is its least value.
double Tension_Safety(const Design_Materials& m) { return m.safety > 0 ? m.safety : GLOBAL_SAFETY_YIELDING; }
double Fcd(const Design_Materials& m) { return m.alpha * m.fck / m.gamma_c * 1000.0; }  // kN/m2

// Tension inside the layers: the lever rule between them.
bool Lever_Rule(const Design_Section& s, const Design_Materials& m, double n, double moment, Design_Result* out) {
  if (n <= 0) return false;
  const double e = 100.0 * moment / n;  // cm towards face o
  const double z_o = s.h / 2 - s.cover_o, z_u = s.h / 2 - s.cover_u;
  if (e > z_o || e < -z_u || z_o + z_u <= 0) return false;
  const double fyd = Fyd(m) / Tension_Safety(m) / 10.0;  // kN/cm2
  out->as_o = n * (z_u + e) / (z_o + z_u) / fyd;
  out->as_u = n * (z_o - e) / (z_o + z_u) / fyd;
  out->flags = DESIGN_DONE;
  return true;
}

// Makes the rectangle with one layer of `area` (m2, scaled by the
// library's reinforcement factor) at the face the moment stretches (o at
// z = h, u at z = 0) the library's current section, forces about its
// centre; false when a law cannot be made.
bool Make_Section(Library_Section& qs, const Design_Section& s, const Design_Materials& m, bool face_o, double area) {
  const double b = s.b / 100.0, h = s.h / 100.0;
  const Gesetzwerte concrete{Fcd(m), Fcd(m), m.eps_c2, 0.0, m.eps_c2u, 0.0, m.n, 0.0, 0.0, 0.0};
  Gesetzwerte steel;
  Make_Stahl_Werte(m.es, Fyd(m), m.eps_su, 0.0, &steel);
  Spannungsdehnungslinie* c = qs.line(1, "Beton", concrete);
  Spannungsdehnungslinie* st = qs.line(2, "Betonstahl", steel);
  if (!c || !st) return false;
  qs.rectangle(c, b, h);
  qs.variable_bar(st, b / 2, face_o ? h - s.cover_o / 100.0 : s.cover_u / 100.0, area);
  Set_Aktueller_Querschnitt(nullptr, nullptr, nullptr, qs.get(), 1, 1);
  return true;
}

// The ultimate state of the section with `as` cm2 at the stretched face
// under the forces scaled up (its load factor lambda); false when the
// library finds none.
bool Ultimate_With(const Design_Section& s, const Design_Materials& m, double n, double moment, double as,
                   Querschnitt_Ergebnis* out) {
  Library_Section qs;
  if (!Make_Section(qs, s, m, moment >= 0, as * 1e-4)) return false;
  const Modus_Eingabe request{{n, moment, 0.0, 0.0, 0.0, 0.0}};
  return Calc_Querschnitt_Modus(3, &request, out) == 1;
}

// The global factor of DIN 1045 (7.88) depends on the steel strain of the
// ultimate state, which depends on the steel: the steel holds exactly where
// the load factor equals the factor of its own strain. Below 3 per mille
// the safe moment grows slowly with the steel, so a load factor a few per
// mille off moves the steel by per cents. Starting from the library's
// design `as`, the steel is bracketed and narrowed (regula falsi, Illinois)
// until it is known to a millionth; `out` takes the ultimate state of the
// steel found. False where no bracket within `largest` is found (the
// library's answer then stands).
bool Refine_Global_Safety(const Design_Section& s, const Design_Materials& m, double n, double moment, double largest,
                          double* as, Querschnitt_Ergebnis* out) {
  auto excess = [&](double a, Querschnitt_Ergebnis* r) {
    *r = Querschnitt_Ergebnis{};
    if (!Ultimate_With(s, m, n, moment, a, r)) return std::nan("");
    return r->lambda / Global_Safety(r->eps_s_max) - 1.0;
  };
  constexpr double STEP = 1.05, PRECISION = 1e-6;
  constexpr int MAX_STEPS = 60;
  Querschnitt_Ergebnis r_lo{}, r_hi{};
  double lo = *as, hi = *as, f_lo = excess(lo, &r_lo), f_hi = f_lo;
  r_hi = r_lo;
  if (std::isnan(f_lo)) return false;
  for (int k = 0; k < MAX_STEPS && f_hi < 0; ++k) {  // too little: more steel
    lo = hi, f_lo = f_hi, r_lo = r_hi;
    hi = std::min(hi * STEP, largest);
    f_hi = excess(hi, &r_hi);
    if (std::isnan(f_hi) || (f_hi < 0 && hi >= largest)) return false;
  }
  for (int k = 0; k < MAX_STEPS && f_lo >= 0; ++k) {  // enough: less steel
    hi = lo, f_hi = f_lo, r_hi = r_lo;
    lo /= STEP;
    f_lo = excess(lo, &r_lo);
    if (std::isnan(f_lo)) return false;
  }
  if (!(f_lo < 0 && f_hi >= 0)) return false;
  int side = 0;
  for (int k = 0; k < MAX_STEPS && hi - lo > PRECISION * hi; ++k) {
    double a = (lo * f_hi - hi * f_lo) / (f_hi - f_lo);
    if (!(a > lo && a < hi)) a = (lo + hi) / 2;
    Querschnitt_Ergebnis r{};
    const double f = excess(a, &r);
    if (std::isnan(f)) return false;
    if (f >= 0) {
      hi = a, f_hi = f, r_hi = r;
      if (side == 1) f_lo /= 2;
      side = 1;
    } else {
      lo = a, f_lo = f, r_lo = r;
      if (side == -1) f_hi /= 2;
      side = -1;
    }
  }
  *as = hi;
  *out = r_hi;
  return true;
}

// The design through the library; false when its ultimate solve fails.
bool Library_Design(const Design_Section& s, const Design_Materials& m, double n, double moment, double max_ratio,
                    Design_Result* r) {
  Library_Section qs;
  // The layer at the stretched face: o lies at z = h, u at z = 0.
  const bool face_o = moment >= 0;
  if (!Make_Section(qs, s, m, face_o, VARIABLE_AREA)) return false;

  // Request: forces, the required safety (1 for design values on both
  // sides, 0 for the global factor from the steel strain), no lower
  // reinforcement, the upper bound as the library forms it from the sixth
  // value (value x 100 x concrete area).
  const double upper = max_ratio / (100.0 * VARIABLE_AREA);
  const Modus_Eingabe request{{n, moment, 0.0, m.safety > 0 ? m.safety : 0.0, 0.0, upper}};
  Querschnitt_Ergebnis out{};
  if (Calc_Querschnitt_Modus(4, &request, &out) != 1) return false;
  *r = Design_Result{};
  double as = out.omega * VARIABLE_AREA * 1e4;  // cm2
  const double required_first = m.safety > 0 ? m.safety : Global_Safety(out.eps_s_max);
  if (m.safety <= 0 && as > 0 && out.lambda >= 0.999 * required_first) {
    Querschnitt_Ergebnis exact{};
    if (Refine_Global_Safety(s, m, n, moment, max_ratio * s.b * s.h, &as, &exact)) out = exact;
  }
  (face_o ? r->as_o : r->as_u) = as;
  // The load factor reached against the safety required of that state.
  const double required = m.safety > 0 ? m.safety : Global_Safety(out.eps_s_max);
  r->flags = DESIGN_DONE | (out.lambda < 0.999 * required ? DESIGN_LIMIT : 0);
  // A lever arm of internal forces needs a stretched layer and a compression
  // zone; the concrete's extreme strains lie at the faces, the least at the
  // compressed one.
  const double depth = Compression_Depth(m, s.h, out.eps_c_min, out.eps_c_max);
  if (out.eps_s_max > 0 && depth >= 0) r->z = std::max(0.0, s.h - (face_o ? s.cover_o : s.cover_u) - depth);
  return true;
}

// Design for the forces alone.
Design_Result Statics(const Design_Section& s, const Design_Materials& m, double n, double moment, double max_ratio) {
  Design_Result r;
  if (std::fabs(n) < 1e-9 && std::fabs(moment) < 1e-9) {
    r.flags = DESIGN_DONE;
    return r;
  }
  if (Lever_Rule(s, m, n, moment, &r) || Library_Design(s, m, n, moment, max_ratio, &r)) return r;
  // The library's ultimate solve fails for forces tiny against the section.
  // There the steel alone governs and its area grows in proportion to the
  // forces, so they are designed scaled up to a small share of the section's
  // capacity and the area is scaled back.
  const double h = s.h / 100.0, capacity = Fcd(m) * s.b / 100.0 * h * h;  // kNm
  const double size = std::max(std::fabs(moment), std::fabs(n) * h);
  if (size > 0 && size < SMALL_FORCES * capacity) {
    const double k = SMALL_FORCES * capacity / size;
    if (Library_Design(s, m, k * n, k * moment, max_ratio, &r)) {
      r.as_o /= k;
      r.as_u /= k;
      return r;
    }
  }
  r = Design_Result{};
  r.flags = DESIGN_FAILED;
  return r;
}

// True when the forces stretch the face of the uncracked section:
// N / (b h) + or - 6 M / (b h2) above zero. Stresses below a thousandth of
// a kN/m2 are the roundoff of forces that vanish (a free end).
bool Stretched(const Design_Section& s, double n, double moment, bool face_o) {
  constexpr double ROUNDOFF_STRESS = 1e-3;  // kN/m2
  const double h = s.h / 100.0;
  const double stress = n / h + (face_o ? 6.0 : -6.0) * moment / (h * h);  // per metre of width
  return stress > ROUNDOFF_STRESS;
}

}  // namespace

double Compression_Depth(const Design_Materials& m, double h, double eps_near, double eps_far) {
  // Shape of the stress (fcd = 1) at a strain: parabola up to eps_c2, then constant.
  auto stress = [&](double eps) {
    if (eps >= 0) return 0.0;
    if (eps <= m.eps_c2) return 1.0;
    return 1.0 - std::pow(1.0 - eps / m.eps_c2, m.n);
  };
  auto strain = [&](double t) { return eps_near + (eps_far - eps_near) * t / h; };
  // Pieces between the depths where the law changes (eps = eps_c2 and eps =
  // 0), each smooth, integrated by Simpson's rule.
  std::vector<double> cuts{0.0, h};
  if (eps_far != eps_near)
    for (const double eps : {m.eps_c2, 0.0}) {
      const double t = (eps - eps_near) / (eps_far - eps_near) * h;
      if (t > 0 && t < h) cuts.push_back(t);
    }
  std::sort(cuts.begin(), cuts.end());
  constexpr int STEPS = 64;  // even
  double force = 0, moment = 0;
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double a = cuts[k], step = (cuts[k + 1] - a) / STEPS;
    for (int i = 0; i <= STEPS; ++i) {
      const double t = a + i * step, w = (i == 0 || i == STEPS ? 1 : i % 2 ? 4 : 2) * step / 3;
      force += w * stress(strain(t));
      moment += w * stress(strain(t)) * t;
    }
  }
  return force > 1e-12 * h ? moment / force : -1.0;
}

double Global_Safety(double eps_s) {
  constexpr double NO_STRAIN = 2.1;
  if (eps_s >= GLOBAL_SAFETY_STRAIN) return GLOBAL_SAFETY_YIELDING;
  if (eps_s <= 0) return NO_STRAIN;
  return NO_STRAIN - (NO_STRAIN - GLOBAL_SAFETY_YIELDING) * eps_s / GLOBAL_SAFETY_STRAIN;
}

double Bending_Lever_Arm(const Design_Result& r) {
  constexpr double NO_STEEL = 0.005;  // cm2: below what the lists show as 0.00
  return r.as_forces < NO_STEEL ? 0.0 : r.z;
}

double Concrete_Fctm(double fck) {
  return fck <= 50.0 ? 0.30 * std::cbrt(fck * fck) : 2.12 * std::log(1.0 + (fck + 8.0) / 10.0);
}

double Minimum_Reinforcement(const Design_Section& s, const Design_Materials& m, int family, bool face_o) {
  const double d = s.h - (face_o ? s.cover_o : s.cover_u);
  if (d <= 0 || m.fyk <= 0) return 0.0;
  // DIN 1045 (7.88) for compression members: 0.8 % of the concrete area
  // together, half of it at each face (the allowed reduction to the
  // statically required area is not taken).
  constexpr double COMPRESSION_MEMBER_RATIO = 0.008;
  if (family == FAMILY_DIN1045_88) return COMPRESSION_MEMBER_RATIO / 2 * s.b * s.h;
  if (family != 1 && family != 2) return 0.0;
  // The crack moment over the steel's yield force at the lever arm; the
  // annex of Eurocode 2 takes DIN 1045-1's rule in place of 0.26 fctm / fyk
  // b d, which falls short of it below about h = 31 cm.
  const double cracking_moment = Concrete_Fctm(m.fck) * s.b * s.h * s.h / 6.0;  // N/mm2 x cm3
  return cracking_moment / (m.fyk * MINIMUM_LEVER_ARM * d);
}

Design_Result Design_Rectangle(const Design_Section& s, const Design_Materials& m, double n, double moment,
                               const Design_Rules& rules) {
  Design_Result r = Statics(s, m, n, moment, rules.max_ratio);
  if (r.flags & DESIGN_FAILED) return r;
  r.as_forces = r.as_o + r.as_u;
  if (rules.minimum) {
    for (const bool face_o : {true, false}) {
      if (!rules.both_faces && !Stretched(s, n, moment, face_o)) continue;
      double& as = face_o ? r.as_o : r.as_u;
      const double minimum = Minimum_Reinforcement(s, m, rules.family, face_o);
      if (minimum > as) {
        as = minimum;
        r.flags |= DESIGN_MINIMUM;
      }
    }
  }
  if (r.as_o + r.as_u > rules.max_ratio * s.b * s.h) r.flags |= DESIGN_LIMIT;
  return r;
}

}  // namespace rofa
