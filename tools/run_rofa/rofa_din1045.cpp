// The member design to DIN 1045 (7.88).
#include "tools/run_rofa/rofa_din1045.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "stelvo/lists/ioliwrt.h"
#include "stelvo/material/grades88.h"
#include "tools/run_rofa/rofa_section_checks.h"
#include "tools/run_rofa/rofa_table.h"

namespace rofa {

const char* const DIN1045_CRACK_NOT_DONE =
    "die Grenzdurchmesser und Stababstände der DIN 1045 (7.88), 17.6 (Tabellen 14 und 15), und die "
    "Mindestbewehrung gegen Zwang danach hat das Stabwerksprogramm nicht; die Verfahren nach Schießl und "
    "Noakowski ebenso nicht";

namespace {

// Positions of the DIN 1045 (7.88) fields in the member lines (the same in
// both layouts): among the ints the grades, the shear switch, staggered
// reinforcement, the shear cover, the slab factor, precast with in-situ
// topping, the minimum-reinforcement kind and the fatigue switch; among the
// reals the fatigue range.
constexpr size_t D88_CONCRETE = 3, D88_LONG_STEEL = 4, D88_SHEAR_STEEL = 5, D88_SHEAR = 6, D88_STAGGERED = 7,
                 D88_COVER = 8, D88_SHEAR_K = 9, D88_PRECAST = 10, D88_MINIMUM_KIND = 11, D88_FATIGUE = 14;
constexpr size_t D88_FATIGUE_RANGE = 19;
constexpr int COMPRESSION_MEMBER = 2;  // the minimum-reinforcement kind "Druckglied" (1 "Biegeglied": none)

// The parabola-rectangle law of DIN 1045 (7.88): beta_R reached at 2 per
// mille, the edge strain up to 3.5 per mille.
constexpr double EPS_PARABOLA = -2.0, EPS_EDGE = -3.5, PARABOLA_EXPONENT = 2.0;
// The slab factors k = a / d + 0.33 (d in m), within 0.5 and 1.0.
constexpr double K1_A = 0.2, K2_A = 0.12, K_B = 0.33, K_MIN = 0.5, K_MAX = 1.0;
// The lever arm of the shear where the bending design has none, as a
// share of the effective depth.
constexpr double SHEAR_LEVER_ARM = 0.85;
// The reduced shear cover: tau = tau0^2 / tau02, at least 0.4 tau0.
constexpr double REDUCED_COVER_MIN = 0.4;
constexpr double ROUNDOFF = 1 + 1e-9;
// The concrete's tensile strength beta_bZ = 0.3 beta_WN^(2/3) (N/mm2).
constexpr double TENSILE_FACTOR = 0.3;

int Int_Field(const Member_Props& p, size_t at) { return at < p.ints.size() ? p.ints[at] : -1; }

// The reason a field's value cannot stand, or "".
std::string Field_Fault(int bar, const Member_Props& p) {
  struct Field {
    size_t at;
    int lo, hi;
    const char* what;
  };
  static const Field fields[] = {
      {D88_CONCRETE, 0, kConcreteGrades88 - 1, "Betongüte (0 B 15 bis 4 B 55)"},
      {D88_LONG_STEEL, 0, kSteelGrades88 - 1, "Längsbewehrung (0 BSt 220/340, 1 BSt 420, 2 BSt 500)"},
      {D88_SHEAR_STEEL, 0, kSteelGrades88 - 1, "Schubbewehrung (0 BSt 220/340, 1 BSt 420, 2 BSt 500)"},
      {D88_SHEAR, 0, 1, "Schalter der Schubbemessung (0 aus, 1 ein)"},
      {D88_STAGGERED, 0, 1, "Schalter der gestaffelten Bewehrung (0 aus, 1 ein)"},
      {D88_COVER, 0, 2, "Schubdeckung (0 vermindert, 1 voll in allen Schubbereichen, 2 voll im Schubbereich 2)"},
      {D88_SHEAR_K, 1, 2, "Wahl des Beiwerts k (1 k1, 2 k2)"},
      {D88_PRECAST, 0, 1, "Schalter für Fertigteile (0 aus, 1 ein)"},
      {D88_MINIMUM_KIND, 1, 2, "Art der Mindestbewehrung (1 Biegeglied, 2 Druckglied)"},
      {D88_FATIGUE, 0, 1, "Schalter des Schwingbreitennachweises (0 aus, 1 ein)"},
  };
  char text[240];
  for (const Field& f : fields) {
    const int v = Int_Field(p, f.at);
    if (v >= f.lo && v <= f.hi) continue;
    std::snprintf(text, sizeof text, "Stab %d: unbekannte Angabe %d der DIN 1045 (7.88) für %s", bar, v, f.what);
    return text;
  }
  if (Int_Field(p, D88_FATIGUE) == 1) {
    const double range = D88_FATIGUE_RANGE < p.reals.size() ? p.reals[D88_FATIGUE_RANGE] : 0.0;
    constexpr double LARGEST_RANGE = 1000;  // N/mm2: above any steel's strength
    if (!(range > 0 && range <= LARGEST_RANGE)) {
      std::snprintf(text, sizeof text,
                    "Stab %d: Schwingbreite %.1f N/mm\xFD der DIN 1045 (7.88) außerhalb 0 bis %.0f N/mm\xFD", bar,
                    range, LARGEST_RANGE);  // squared
      return text;
    }
  }
  return "";
}

std::string Format(const char* format, double a, double b, double c = 0, double d = 0) {
  char text[600];
  std::snprintf(text, sizeof text, format, a, b, c, d);
  return text;
}

// Visits the computed stations of a check with their bar's design,
// section and place along the bar (m).
template <class Visit>
bool Each_Computed(const Check_Result& c, Visit visit) {
  bool any = false;
  for (size_t k = 0; k < c.bars.size() && k < c.design.size() && k < c.stations.size(); ++k) {
    const Bar_Design& d = c.design[k];
    if (!d.possible || !d.refused.empty()) continue;
    for (size_t s = 0; s < c.stations[k].size() && s < d.sections.size(); ++s)
      if (c.stations[k][s].computed) {
        any = true;
        visit(d, d.sections[s], c.stations[k][s], Station_X(d.length, s));
      }
  }
  return any;
}

// The refusals of the check's bars, joined.
std::string Refusals(const Check_Result& c) {
  std::string out;
  for (const Bar_Design& d : c.design)
    if (!d.refused.empty()) out += (out.empty() ? "" : "; ") + d.refused;
  return out;
}

std::string Not_Computed(const Check_Result& c) {
  if (!c.not_done.empty()) return c.not_done;
  if (const std::string r = Refusals(c); !r.empty()) return r;
  if (c.bars.empty()) return "der Nachweis nennt keine Betonstäbe";
  return c.superposed ? "die Bemessung der Bauteile ist ausgeschaltet oder ohne Bemessungsvorgaben"
                      : "keine Kombinationen";
}

void Bending_Verdicts(const Check_Result& c, std::vector<Verdict>& out) {
  Verdict bending{"Biegebemessung", VERDICT_NOT_DONE, ""}, shear{"Querkraft", VERDICT_NOT_DONE, ""};
  double top = 0, bottom = 0, asw = 0;
  Din1045_Tau worst, range_2;  // the largest tau0 against its range-1 limit, and against tau02
  double worst_ratio = -1, worst_02 = -1;
  int flags = 0;
  bool shear_on = false, full = false, precast = false, worst_k2 = false;
  const bool any =
      Each_Computed(c, [&](const Bar_Design& d, const Design_Section& s, const Station_Extremes& e, double) {
        flags |= e.design_flags;
        top = std::max(top, e.as_o);
        bottom = std::max(bottom, e.as_u);
        if (!d.shear.designed || (e.design_flags & DESIGN_FAILED)) return;
        shear_on = true;
        full = full || d.d88.cover != COVER_REDUCED;
        precast = precast || d.d88.precast;
        // The governing combination has the largest tau0: both limits stand
        // for forces in proportion to b z.
        const Din1045_Tau t = Din1045_Shear_Stresses(d, s, e.governing);
        if (t.range_1 > 0 && t.tau0 / t.range_1 > worst_ratio)
          worst_ratio = t.tau0 / t.range_1, worst = t, worst_k2 = d.d88.k2;
        if (t.tau02 > 0 && t.tau0 / t.tau02 > worst_02) worst_02 = t.tau0 / t.tau02, range_2 = t;
        asw = std::max(asw, e.vmax[B_ASW]);
      });
  if (!any) {
    bending.text = shear.text = Not_Computed(c);
    out.push_back(bending);
    out.push_back(shear);
    return;
  }
  bending.state = (flags & (DESIGN_LIMIT | DESIGN_FAILED)) ? VERDICT_NOT_MET : VERDICT_MET;
  bending.text = Format("erf. As oben %.2f cm\xFD/m, unten %.2f cm\xFD/m; globaler Sicherheitsbeiwert %.2f bis %.2f "
                        "nach der Stahldehnung",
                        top, bottom, GLOBAL_SAFETY_YIELDING, Global_Safety(0));  // squared
  if (flags & DESIGN_LIMIT) bending.text += "; die größte Bewehrung reicht nicht";
  if (flags & DESIGN_FAILED) bending.text += "; kein Bruchzustand gefunden";
  if (const std::string r = Refusals(c); !r.empty()) bending.text += "; nicht bemessen: " + r;
  out.push_back(bending);
  if (!shear_on) {
    shear.text = "die Schubbemessung ist in den Bemessungsvorgaben ausgeschaltet";
  } else if (flags & CHECK_SHEAR_FAILED) {
    shear.state = VERDICT_NOT_MET;
    shear.text = Format("max tau0 = %.3f N/mm\xFD > tau02 = %.2f N/mm\xFD: Schubbereich 3 ist "
                        "in Platten unzulässig",
                        range_2.tau0, range_2.tau02);  // squared
  } else if (flags & CHECK_SHEAR_REINFORCED) {
    shear.state = VERDICT_MET;
    shear.text = Format("Schubbereich 2: max tau0 = %.3f N/mm\xFD \xF3 tau02 = %.2f N/mm\xFD, "
                        "max a\xCE\\sw\xCEr = %.2f cm\xFD/m\xFD",
                        range_2.tau0, range_2.tau02, asw);  // less or equal, squared
    shear.text += full ? " (volle Schubdeckung)" : " (verminderte Schubdeckung)";
  } else {
    shear.state = VERDICT_MET;
    shear.text = Format(worst_k2 ? "Schubbereich 1: max tau0 = %.3f N/mm\xFD \xF3 k2 tau012 = %.3f N/mm\xFD, "
                                   "ohne Schubbewehrung"
                                 : "Schubbereich 1: max tau0 = %.3f N/mm\xFD \xF3 k1 tau011 = %.3f N/mm\xFD, "
                                   "ohne Schubbewehrung",
                        worst.tau0, worst.range_1);  // less or equal, squared
  }
  out.push_back(shear);
  // The joint is a part of the shear check of its own: not carried out.
  if (shear_on && precast)
    out.push_back({"Fuge zur Ortbetonergänzung", VERDICT_NOT_DONE,
                   "den Schubnachweis der Fuge eines Fertigteils zur Ortbetonergänzung hat das Stabwerksprogramm "
                   "nicht"});
}

void Fatigue_Verdicts(const Check_Result& c, std::vector<Verdict>& out) {
  Verdict steel{"Schwingbreite Betonstahl", VERDICT_NOT_DONE, ""};
  // The verdict is the stations' own (each against its bar's limit, as the
  // marks judge them); the text names the station nearest its limit or
  // furthest over it.
  double range = 0, limit = HUGE_VAL, worst = -1, worst_x = 0;
  int worst_bar = 0;
  bool worst_cracked = false;
  bool limited = false, unsolved = false, failed = false, stirrups = false, none_holds = false, one_state = false;
  double need_o = 0, need_u = 0;  // the largest steel per face that holds a failing range
  const bool any =
      Each_Computed(c, [&](const Bar_Design& d, const Design_Section& s, const Station_Extremes& e, double x) {
        one_state = one_state || e.one_state;
        if (d.fatigue_range <= 0) return;
        limited = true;
        stirrups = stirrups || e.stirrups > 0;
        const double here = std::max(Fatigue_Steel_Range(e, true), Fatigue_Steel_Range(e, false));
        if (here / d.fatigue_range > worst) {
          worst = here / d.fatigue_range, range = here, limit = d.fatigue_range;
          worst_bar = d.bar, worst_x = x, worst_cracked = e.cracked;
        }
        if (Din1045_Fatigue_State(d, e) != VERDICT_NOT_MET) return;
        failed = true;
        unsolved = unsolved || (e.design_flags & CHECK_NOT_SOLVED);
        const Din1045_Range_Steel r = Din1045_Steel_For_Range(d, s, e);
        need_o = std::max(need_o, r.as_o), need_u = std::max(need_u, r.as_u);
        none_holds = none_holds || r.as_o < 0 || r.as_u < 0;
      });
  if (!any) {
    steel.text = Not_Computed(c);
  } else if (one_state) {
    steel.text = FATIGUE_ONE_STATE;
  } else if (unsolved) {
    steel.state = VERDICT_NOT_MET;
    steel.text = "gedehnter Rand ohne Bewehrung: kein gerissener Zustand";
  } else if (!limited) {
    steel.text = "der Schwingbreitennachweis ist in den Bemessungsvorgaben ausgeschaltet";
  } else {
    steel.state = failed ? VERDICT_NOT_MET : VERDICT_MET;
    char text[240];
    std::snprintf(text, sizeof text,
                  "max \xA3\xCC\xCE\\s\xCEr = %.1f N/mm\xFD %s zul. Schwingbreite %.1f N/mm\xFD (n = %.0f, Stab %d, "
                  "x = %.3f m, %s)",
                  range, steel.state == VERDICT_MET ? "\xF3" : ">", limit, DIN1045_MODULAR_RATIO, worst_bar, worst_x,
                  worst_cracked ? "gerissen" : "ungerissen");  // Delta sigma, squared
    steel.text = text;
  }
  if (steel.state == VERDICT_NOT_MET) {
    if (need_o > 0 || need_u > 0)
      steel.text += Format("; erf. As für die Schwingbreite bis oben %.2f cm\xFD/m, unten %.2f cm\xFD/m", need_o,
                           need_u);  // squared
    if (none_holds) steel.text += "; an einigen Stellen hält sie keine Bewehrung bis zur größten";
  }
  out.push_back(steel);
  // Stirrups placed under the range check: their own range is not checked.
  if (stirrups)
    out.push_back({"Schwingbreite Schubbewehrung", VERDICT_NOT_DONE,
                   "die Schwingbreite der Bügel nach DIN 1045 (7.88) weist das Stabwerksprogramm nicht nach"});
}

}  // namespace

double Din1045_Slab_Factor(double h, bool k2) {
  if (h <= 0) return K_MIN;
  return std::clamp((k2 ? K2_A : K1_A) / (h / 100.0) + K_B, K_MIN, K_MAX);
}

double Din1045_Range_1(const Din1045_Shear_Options& o, double h) {
  return o.k2 ? Din1045_Slab_Factor(h, true) * o.tau012 : Din1045_Slab_Factor(h, false) * o.tau011;
}

void Din1045_Design_Of(const Member_Props& p, Bar_Design* d) {
  d->rules.family = FAMILY_DIN1045_88;
  d->refused = Field_Fault(d->bar, p);
  if (!d->refused.empty()) return;
  const Concrete_Grade_88& concrete = Concrete_Grade_88_Row(p.ints[D88_CONCRETE]);
  const Steel_Grade_88& steel = Steel_Grade_88_Row(p.ints[D88_LONG_STEEL]);
  const Steel_Grade_88& stirrups = Steel_Grade_88_Row(p.ints[D88_SHEAR_STEEL]);
  // The grades hold kN/m2; the design works in N/mm2 and per mille.
  constexpr double KN_M2 = 1000.0, PER_MILLE = 1000.0;
  Design_Materials m;
  m.fck = concrete.beta_R / KN_M2;
  m.alpha = 1.0;  // beta_R is the strength of the law itself
  m.eps_c2 = EPS_PARABOLA;
  m.eps_c2u = EPS_EDGE;
  m.n = PARABOLA_EXPONENT;
  m.fyk = steel.beta_S / KN_M2;
  m.eps_su = steel.eps_limit * PER_MILLE;
  m.es = steel.E_s / KN_M2;
  m.gamma_c = m.gamma_s = 1.0;
  m.safety = 0.0;  // the global factor from the steel strain
  d->persistent = d->accidental = m;
  d->possible = true;
  d->rules.minimum = p.ints[D88_MINIMUM_KIND] == COMPRESSION_MEMBER;
  d->rules.both_faces = true;
  d->ecm = m.es / DIN1045_MODULAR_RATIO;
  d->shear.designed = p.ints[D88_SHEAR] == 1;
  d->shear.fywk = stirrups.beta_S / KN_M2;
  d->d88.tau011 = concrete.tau011_a / KN_M2;
  d->d88.tau012 = concrete.tau011_b / KN_M2;
  d->d88.tau02 = concrete.tau02 / KN_M2;
  d->d88.cover = p.ints[D88_COVER];
  d->d88.k2 = p.ints[D88_SHEAR_K] == 2 && p.ints[D88_STAGGERED] == 0;
  d->d88.precast = p.ints[D88_PRECAST] == 1;
  d->d88.sigma_sw = d->shear.fywk / GLOBAL_SAFETY_YIELDING;
  d->d88.beta_bz = TENSILE_FACTOR * std::cbrt(std::pow(concrete.beta_WN / KN_M2, 2));
  d->fatigue_range = p.ints[D88_FATIGUE] == 1 ? p.reals[D88_FATIGUE_RANGE] : 0.0;
}

namespace {
// The shear stress tau0 = V / (b z) in N/mm2 of a force (kN) on an area
// (m2); without an area any force is an infinite stress, never none.
double Shear_Stress(double v_ed, double area) {
  if (area > 0) return v_ed / area / 1000;
  return v_ed > 0 ? HUGE_VAL : 0.0;
}
}  // namespace

double Din1045_Shear_Lever_Arm(const Design_Result& bending) {
  if (bending.flags & (DESIGN_LIMIT | DESIGN_FAILED)) return 0.0;
  return Bending_Lever_Arm(bending);
}

int Din1045_Shear(const Bar_Design& d, const Design_Section& s, double v, double z_bending, double* values) {
  const double depth = s.h - std::max(s.cover_o, s.cover_u);
  const double z = z_bending > 0 ? z_bending : SHEAR_LEVER_ARM * depth;  // cm
  const double area = s.b * z / 1e4;                                     // m2
  // Forces the limits stand for (kN): tau in N/mm2 is 1000 kN/m2.
  const double v_1 = Din1045_Range_1(d.d88, s.h) * 1000 * area, v_02 = d.d88.tau02 * 1000 * area;
  const double v_ed = std::fabs(v);
  values[B_VED] = v_ed;
  values[B_VRDC] = v_1;
  values[B_VRDMAX] = v_02;
  values[B_SHEAR_RATIO] = v_1 > 0 ? v_ed / v_1 : (v_ed > 0 ? HUGE_VAL : 0.0);
  values[B_MAX_RATIO] = v_02 > 0 ? v_ed / v_02 : (v_ed > 0 ? HUGE_VAL : 0.0);
  values[B_COT_THETA] = 1.0;  // the truss of 45 degrees
  values[B_Z] = z;
  if (v_ed <= v_1 * ROUNDOFF) return 0;
  // Stirrups for the shear stress of the cover: the full tau0, or the
  // reduced tau0^2 / tau02, at least 0.4 tau0.
  const double tau0 = Shear_Stress(v_ed, area);  // N/mm2
  const double tau = d.d88.cover != COVER_REDUCED ? tau0 : std::max(tau0 * tau0 / d.d88.tau02, REDUCED_COVER_MIN * tau0);
  // a_sw per metre of length for the bar's width (cm2/m): tau b / sigma.
  values[B_ASW] = d.d88.sigma_sw > 0 ? tau * s.b * 100.0 / d.d88.sigma_sw : HUGE_VAL;
  return CHECK_SHEAR_REINFORCED | (v_ed > v_02 * ROUNDOFF ? CHECK_SHEAR_FAILED : 0);
}

Din1045_Tau Din1045_Shear_Stresses(const Bar_Design& d, const Design_Section& s, const Check_Values& v) {
  Din1045_Tau t;
  t.range_1 = Din1045_Range_1(d.d88, s.h);
  t.tau02 = d.d88.tau02;
  const double area = s.b * v[B_Z] / 1e4;
  t.tau0 = Shear_Stress(v[B_VED], area);
  return t;
}

namespace {
// The uncracked section's edge stresses (N/mm2, tension positive) of face o
// and u: a moment stretching face o is positive.
std::array<double, 2> Edge_Stresses(const Design_Section& s, double n, double m) {
  const double b = s.b / 100, h = s.h / 100;  // m
  const double axial = n / (b * h) / 1000, bending = 6 * m / (b * h * h) / 1000;
  return {axial + bending, axial - bending};
}
}  // namespace

bool Din1045_Cracks(const Bar_Design& d, const Design_Section& s, double n, double m) {
  if (s.b <= 0 || s.h <= 0) return false;
  const std::array<double, 2> edge = Edge_Stresses(s, n, m);
  return std::max(edge[0], edge[1]) > d.d88.beta_bz;
}

Din1045_Stresses Din1045_Working_Stresses(const Bar_Design& d, const Design_Section& s, double as_o, double as_u,
                                          double n, double m, bool cracked) {
  Din1045_Stresses out;
  if (s.b <= 0 || s.h <= 0) return out;
  const double ratio = d.ecm > 0 ? d.persistent.es / d.ecm : DIN1045_MODULAR_RATIO;
  if (!cracked && !Din1045_Cracks(d, s, n, m)) {
    const auto [edge_o, edge_u] = Edge_Stresses(s, n, m);
    // The concrete's stress at the level of each face's steel.
    const auto at = [&](double depth) { return edge_o + (edge_u - edge_o) * depth / s.h; };
    out.solved = true;
    out.sigma_c_o = edge_o;
    out.sigma_c_u = edge_u;
    out.sigma_s_o = as_o > 0 ? ratio * at(s.cover_o) : 0.0;
    out.sigma_s_u = as_u > 0 ? ratio * at(s.h - s.cover_u) : 0.0;
    return out;
  }
  const Cracked_Stresses st = Cracked_Section(s, d.persistent.es, d.ecm, as_o, as_u, n, m);
  out.cracked = true;
  out.solved = st.solved;
  out.sigma_s_o = as_o > 0 ? st.sigma_s_o : 0.0;
  out.sigma_s_u = as_u > 0 ? st.sigma_s_u : 0.0;
  out.sigma_c_o = st.sigma_c_o;
  out.sigma_c_u = st.sigma_c_u;
  return out;
}

void Din1045_One_Section(const Bar_Design& d, const Design_Section& s, const std::vector<Din1045_Group_Station>& groups,
                         Station_Extremes& e) {
  bool cracked = false;
  for (const Din1045_Group_Station& g : groups)
    for (const Point_State& st : *g.states) cracked = cracked || Din1045_Cracks(d, s, st.c[C_N], st.c[C_M]);
  if (!cracked) return;
  e.cracked = true;
  constexpr size_t STRESSES[] = {F_SIGMA_S_O, F_SIGMA_S_U, F_SIGMA_C_O, F_SIGMA_C_U};
  for (const size_t j : STRESSES) e.vmin[j] = HUGE_VAL, e.vmax[j] = -HUGE_VAL;
  bool any = false;
  for (const Din1045_Group_Station& g : groups)
    for (Point_State& st : *g.states) {
      const Din1045_Stresses r =
          Din1045_Working_Stresses(d, s, e.in_place[0], e.in_place[1], st.c[C_N], st.c[C_M], true);
      if (!r.solved) {
        *g.flags |= CHECK_NOT_SOLVED;
        e.design_flags |= CHECK_NOT_SOLVED;
      }
      const double values[] = {r.sigma_s_o, r.sigma_s_u, r.sigma_c_o, r.sigma_c_u};
      for (size_t i = 0; i < std::size(STRESSES); ++i) {
        const size_t j = STRESSES[i];
        st.v[j] = r.solved ? values[i] : 0.0;
        e.vmin[j] = std::min(e.vmin[j], st.v[j]);
        e.vmax[j] = std::max(e.vmax[j], st.v[j]);
      }
      any = true;
    }
  if (!any)
    for (const size_t j : STRESSES) e.vmin[j] = e.vmax[j] = 0;
}

Din1045_Range_Steel Din1045_Steel_For_Range(const Bar_Design& d, const Design_Section& s, const Station_Extremes& e) {
  // The steel stress ranges of both faces over the station's extreme
  // states with a face's steel grown by `added` where `grow` says.
  // One section for all states: cracked where one of them cracks it.
  bool cracked = e.cracked;
  for (int j = 0; j < POINT_COMPONENTS; ++j)
    for (const double* state : {e.min[j], e.max[j]}) cracked = cracked || Din1045_Cracks(d, s, state[0], state[2]);
  const auto ranges = [&](double added, const bool grow[2], double out[2]) {
    double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (int j = 0; j < POINT_COMPONENTS; ++j)
      for (const double* state : {e.min[j], e.max[j]}) {
        const Din1045_Stresses st =
            Din1045_Working_Stresses(d, s, e.in_place[0] + (grow[0] ? added : 0), e.in_place[1] + (grow[1] ? added : 0),
                                     state[0], state[2], cracked);
        if (!st.solved) {
          out[0] = out[1] = HUGE_VAL;
          return;
        }
        const double sigma[2] = {st.sigma_s_o, st.sigma_s_u};
        for (int f = 0; f < 2; ++f) lo[f] = std::min(lo[f], sigma[f]), hi[f] = std::max(hi[f], sigma[f]);
      }
    for (int f = 0; f < 2; ++f) out[f] = hi[f] - lo[f];
  };
  const double limit = d.fatigue_range * ROUNDOFF;
  const bool all[2] = {true, true};
  double r[2];
  ranges(0, all, r);
  // A face without steel whose state cannot be solved grows too.
  const bool grow[2] = {r[0] > limit, r[1] > limit};
  Din1045_Range_Steel out;
  if (!grow[0] && !grow[1]) return out;
  const double room = d.rules.max_ratio * s.b * s.h - e.in_place[0] - e.in_place[1];
  if (room > 0) ranges(room, grow, r);
  if (room <= 0 || std::max(r[0], r[1]) > limit) {
    out.as_o = grow[0] ? -1 : 0;
    out.as_u = grow[1] ? -1 : 0;
    return out;
  }
  // The least added steel that holds the range, to 0.005 cm2.
  double lo = 0, hi = room;
  while (hi - lo > 0.005) {
    const double mid = (lo + hi) / 2;
    ranges(mid, grow, r);
    (std::max(r[0], r[1]) > limit ? lo : hi) = mid;
  }
  out.as_o = grow[0] ? e.in_place[0] + hi : 0;
  out.as_u = grow[1] ? e.in_place[1] + hi : 0;
  return out;
}

Verdict_State Din1045_Fatigue_State(const Bar_Design& d, const Station_Extremes& e) {
  // One combination has no second state to form a range with.
  if (d.fatigue_range <= 0 || e.one_state) return VERDICT_NOT_DONE;
  if (e.design_flags & CHECK_NOT_SOLVED) return VERDICT_NOT_MET;
  const double range = std::max(Fatigue_Steel_Range(e, true), Fatigue_Steel_Range(e, false));
  return range <= d.fatigue_range * ROUNDOFF ? VERDICT_MET : VERDICT_NOT_MET;
}

void Din1045_Verdicts(const Check_Result& c, std::vector<Verdict>& out) {
  if (c.role == ROLE_BENDING) Bending_Verdicts(c, out);
  else if (c.role == ROLE_FATIGUE) Fatigue_Verdicts(c, out);
  else out.push_back({c.role == ROLE_CRACK ? "Rissbreite" : "Nachweis", VERDICT_NOT_DONE, Not_Computed(c)});
}

void Din1045_Write_Materials(FILE* list, const Bar_Design& d) {
  const Design_Materials& m = d.persistent;
  Oli_Text(list,
           "Beton: betaR = %.1f N/mm\xFD, Parabel-Rechteck mit %.2f / %.2f Promille; Betonstahl: betaS = "
           "%.1f N/mm\xFD, Es = %.0f N/mm\xFD, Grenzdehnung %.1f Promille",
           m.fck, m.eps_c2, m.eps_c2u, m.fyk, m.es, m.eps_su);  // squared
  Oli_Text(list,
           "Gebrauchslasten mit globalem Sicherheitsbeiwert %.2f bei einer Stahldehnung ab %.1f Promille, linear "
           "steigend bis %.2f bei 0 Promille.",
           GLOBAL_SAFETY_YIELDING, GLOBAL_SAFETY_STRAIN, Global_Safety(0));
  const Member_Props& p = *d.props;
  if (p.reals.size() > 2)
    Oli_Text(list, "Achsabstände der Bewehrung: oben %.1f cm, unten %.1f cm", p.reals[0], p.reals[2]);
}

void Din1045_Write_Rules(FILE* list, const Bar_Design& d) {
  if (d.rules.minimum)
    Oli_Text(list, "Mindestbewehrung für Druckglieder: 0.8 %% des Betonquerschnitts, je Seite die Hälfte.");
  else
    Oli_Text(list, "Biegeglied: ohne Mindestbewehrung aus der Biegebemessung.");
  Oli_Text(list, "Größte Bewehrung beider Seiten: %.2f %% der Betonfläche", 100.0 * d.rules.max_ratio);
}

void Din1045_Write_Shear(FILE* list, const Check_Result& c, size_t k, double length) {
  const Bar_Design& d = c.design[k];
  if (!d.shear.designed) {
    Oli_Text(list, "Schubbemessung: in den Bemessungsvorgaben ausgeschaltet, nicht geführt.");
    return;
  }
  Oli_Text(list,
           "Schubbemessung für Platten: tau0 = Q / (b z) mit z aus der Biegebemessung, wo sie Bewehrung braucht und "
           "gelingt, sonst z = 0.85 d; Schubbereich 1 bis %s = %.2f N/mm\xFD) ohne Schubbewehrung.",
           d.d88.k2 ? "k2 tau012 (tau012" : "k1 tau011 (tau011", d.d88.k2 ? d.d88.tau012 : d.d88.tau011);  // squared
  Oli_Text(list, "Schubbereich 2 bis tau02 = %.2f N/mm\xFD mit Bügeln für %s; zul. \xCC\xCE\\s\xCEr = %.1f N/mm\xFD.",
           d.d88.tau02,
           d.d88.cover != COVER_REDUCED ? "tau = tau0 (volle Schubdeckung)"
                                        : "tau = tau0\xFD / tau02, mindestens 0.4 tau0 (verminderte Schubdeckung)",
           d.d88.sigma_sw);  // squared, sigma
  Table t;
  t.number("x", "m", 7, 3);
  t.number("tau0", "N/mm\xFD", 9, 3);
  t.number("Grenze 1", "N/mm\xFD", 9, 3);
  t.number("tau02", "N/mm\xFD", 9, 2);
  t.number("z", "cm", 7, 1);
  t.number("asw", "cm\xFD/m\xFD", 9, 2);  // squared
  t.text("Nachweis", 24);
  for (size_t s = 0; s < c.stations[k].size() && s < d.sections.size(); ++s) {
    const Station_Extremes& e = c.stations[k][s];
    const double x = Station_X(length, s);
    if (!e.computed || (e.design_flags & DESIGN_FAILED)) {
      t.row({x, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK}, {"nicht berechnet"});
      continue;
    }
    const Din1045_Tau tau = Din1045_Shear_Stresses(d, d.sections[s], e.governing);
    const char* verdict = (e.design_flags & CHECK_SHEAR_FAILED) ? "tau0 > tau02: nicht erfüllt"
                          : (e.design_flags & CHECK_SHEAR_REINFORCED) ? "Schubbereich 2"
                                                                       : "Schubbereich 1";
    t.row({x, tau.tau0, tau.range_1, tau.tau02, e.governing[B_Z], e.vmax[B_ASW]}, {verdict});
  }
  t.write(list);
}

void Din1045_Write_Fatigue(FILE* list, const Check_Result& c, size_t k, double length) {
  const Bar_Design& d = c.design[k];
  Oli_Long_Text(
      list, Format("Schwingbreite des Betonstahls unter Gebrauchslasten (n = %.0f) gegen die zulässige "
                   "Schwingbreite %.1f N/mm\xFD: ungerissen, wo an der Stelle jeder Zustand beide Randspannungen unter "
                   "beta\xCE\\bZ\xCEr = 0.3 beta\xCE\\WN\xCEr^(2/3) = %.2f N/mm\xFD hält (der Stahl mit "
                   "n-facher Betonspannung in seiner Höhe), sonst jeder Zustand der Stelle gerissen mit der "
                   "Bewehrung in der Lage As (Biegebemessung, bei Druckgliedern mit Mindestbewehrung, und "
                   "Grundbewehrung).",
                   DIN1045_MODULAR_RATIO, d.fatigue_range, d.d88.beta_bz));  // squared
  if (Any_One_State(c.stations[k])) Oli_Text(list, "Nicht geführt: %s.", FATIGUE_ONE_STATE);
  Table t;
  t.number("x", "m", 7, 3);
  t.number("As o", "cm\xFD/m", 9, 2);  // squared
  t.number("As u", "cm\xFD/m", 9, 2);
  t.number("\xA3\xCC" "s o", "N/mm\xFD", 9, 1);  // Delta sigma, squared
  t.number("\xA3\xCC" "s u", "N/mm\xFD", 9, 1);
  t.number("erf. As o", "cm\xFD/m", 10, 2);
  t.number("erf. As u", "cm\xFD/m", 10, 2);
  t.text("Nachweis", 24);
  for (size_t s = 0; s < c.stations[k].size(); ++s) {
    const Station_Extremes& e = c.stations[k][s];
    const double x = Station_X(length, s);
    if (!e.computed) {
      t.row({x, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK}, {"nicht berechnet"});
      continue;
    }
    if (e.one_state) {
      t.row({x, e.in_place[0], e.in_place[1], OLI_BLANK, OLI_BLANK, OLI_BLANK, OLI_BLANK}, {"nicht geführt"});
      continue;
    }
    const Verdict_State state = Din1045_Fatigue_State(d, e);
    const bool unsolved = (e.design_flags & CHECK_NOT_SOLVED) != 0;
    // A face without steel has no steel stress; steel that the list prints
    // as 0.00 cm2/m counts as none, as the print lists take it, so that no
    // range stands beside a steel of 0.00.
    constexpr double printed_steel = 0.005;
    const double ro = unsolved || !(e.in_place[0] >= printed_steel) ? OLI_BLANK : Fatigue_Steel_Range(e, true);
    const double ru = unsolved || !(e.in_place[1] >= printed_steel) ? OLI_BLANK : Fatigue_Steel_Range(e, false);
    // Where the range fails: the steel that holds it, beside the station.
    Din1045_Range_Steel need;
    if (state == VERDICT_NOT_MET && s < d.sections.size()) need = Din1045_Steel_For_Range(d, d.sections[s], e);
    const auto figure = [](double as) { return as > 0 ? as : OLI_BLANK; };
    const bool none_holds = need.as_o < 0 || need.as_u < 0;
    t.row({x, e.in_place[0], e.in_place[1], ro, ru, figure(need.as_o), figure(need.as_u)},
          {none_holds ? "keine Bewehrung reicht" : Verdict_Word(state)});
  }
  t.write(list);
}

}  // namespace rofa
