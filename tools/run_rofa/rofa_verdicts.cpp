// The verdicts of the checks from their station extremes.
#include "tools/run_rofa/rofa_verdicts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "tools/run_rofa/rofa_crack_limits.h"
#include "tools/run_rofa/rofa_din1045.h"

namespace rofa {

const char* const FATIGUE_ONE_STATE =
    "nur eine Kombination (keine veränderliche Last nimmt teil): kein zweiter Zustand zum Vergleich, keine "
    "Schwingbreite";

bool Any_One_State(const std::vector<Station_Extremes>& stations) {
  return std::any_of(stations.begin(), stations.end(),
                     [](const Station_Extremes& e) { return e.computed && e.one_state; });
}

namespace {

std::string Format(const char* format, double a, double b = 0, double c = 0) {
  char text[200];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// "Stab 4" or "Stäben 3, 4".
std::string Numbers_Text(const char* one, const char* more, const std::vector<int>& numbers) {
  std::string text = numbers.size() == 1 ? one : more;
  for (size_t k = 0; k < numbers.size(); ++k) text += (k ? ", " : "") + std::to_string(numbers[k]);
  return text;
}

// Why a check computed nothing: the first reason that applies.
std::string Reason_None(const Check_Result& c) {
  if (!c.not_done.empty()) return c.not_done;
  if (c.family == 0) return "keine Nachweisart des Stahlbetons";
  if (c.bars.empty()) return "der Nachweis nennt keine Betonstäbe";
  bool props = false, on = false;
  for (const Bar_Design& d : c.design) {
    props = props || d.props;
    on = on || (d.props && !d.switched_off);
  }
  if (!props) return "keine Bemessungsvorgaben";
  if (!on) return "die Bemessung der Bauteile ist ausgeschaltet";
  if (!c.superposed) return "keine Kombinationen";
  return "die Baustoffangaben der Bemessungsvorgaben sind unvollständig";
}

// Walks the computed stations of a check.
template <class Visit>
bool Each_Station(const Check_Result& c, Visit visit) {
  bool any = false;
  for (size_t k = 0; k < c.bars.size() && k < c.design.size() && k < c.stations.size(); ++k) {
    const Bar_Design& d = c.design[k];
    if (!d.possible) continue;
    for (const Station_Extremes& e : c.stations[k])
      if (e.computed) {
        any = true;
        visit(d, e);
      }
  }
  return any;
}

void Bending(const Check_Result& c, std::vector<Verdict>& out) {
  Verdict bending{"Biegebemessung", VERDICT_NOT_DONE, ""}, shear{"Querkraft", VERDICT_NOT_DONE, ""};
  double top = 0, bottom = 0, ratio = 0, ratio_max = 0, asw = 0, v_ed = 0, v_rdc = 0;
  int flags = 0;
  bool shear_on = false;
  const bool any = Each_Station(c, [&](const Bar_Design& d, const Station_Extremes& e) {
    flags |= e.design_flags;
    top = std::max(top, e.as_o);
    bottom = std::max(bottom, e.as_u);
    if (!d.shear.designed) return;
    shear_on = true;
    if (e.governing[B_SHEAR_RATIO] > ratio) {
      ratio = e.governing[B_SHEAR_RATIO];
      v_ed = e.governing[B_VED];
      v_rdc = e.governing[B_VRDC];
    }
    ratio_max = std::max(ratio_max, e.vmax[B_MAX_RATIO]);
    asw = std::max(asw, e.vmax[B_ASW]);
  });
  if (!any) {
    bending.text = shear.text = Reason_None(c);
    out.push_back(bending);
    out.push_back(shear);
    return;
  }
  const bool failed = flags & (DESIGN_LIMIT | DESIGN_FAILED);
  bending.state = failed ? VERDICT_NOT_MET : VERDICT_MET;
  bending.text = Format("erf. As oben %.2f cm\xFD/m, unten %.2f cm\xFD/m", top, bottom);  // squared
  if (flags & DESIGN_LIMIT) bending.text += "; die größte Bewehrung reicht nicht";
  if (flags & DESIGN_FAILED) bending.text += "; kein Bruchzustand gefunden";
  out.push_back(bending);
  if (!shear_on) {
    shear.text = "die Schubbemessung ist in den Bemessungsvorgaben ausgeschaltet";
  } else if (flags & CHECK_SHEAR_FAILED) {
    shear.state = VERDICT_NOT_MET;
    shear.text = ratio_max > 1 ? "V\xCE\\Ed\xCEr / V\xCE\\Rd,max\xCEr = " + Figure_Text(ratio_max) + " > 1"
                               : Format("ohne Schubbewehrung V\xCE\\Ed\xCEr = %.1f kN/m > V\xCE\\Rd,c\xCEr = %.1f kN/m; "
                                        "die nötige Schubbewehrung (max a\xCE\\sw\xCEr = %.2f cm\xFD/m\xFD) soll "
                                        "vermieden werden",
                                        v_ed, v_rdc, asw);  // squared
    // V_Rd,max 0: the limit of the lever arm leaves the section none.
    if (std::isinf(ratio_max)) shear.text += " (kein innerer Hebelarm z > 0: V\xCE\\Rd,max\xCEr = 0)";
  } else if (flags & CHECK_SHEAR_REINFORCED) {
    shear.state = VERDICT_MET;
    shear.text = Format("mit Schubbewehrung: max a\xCE\\sw\xCEr" " = %.2f cm\xFD/m\xFD, V\xCE\\Ed\xCEr" " / V\xCE\\Rd,max\xCEr" " = ", asw) +
                 Figure_Text(ratio_max);  // squared
  } else {
    shear.state = VERDICT_MET;
    shear.text = Format("ohne Schubbewehrung: V\xCE\\Ed\xCEr" " = %.1f kN/m \xF3 V\xCE\\Rd,c\xCEr" " = %.1f kN/m", v_ed, v_rdc);
  }
  out.push_back(shear);
}

// The largest excess of the crack check's steel over the steel in place
// before it (the bending design's and the base reinforcement) among the
// stations where the check needs more, and where it is.
struct Excess {
  double amount = 0, required = 0, in_place = 0, x = 0;
  int bar = 0;
  bool face_o = true;
};
Excess Largest_Excess(const Check_Result& c) {
  Excess out;
  for (size_t k = 0; k < c.bars.size() && k < c.design.size() && k < c.stations.size(); ++k) {
    const Bar_Design& d = c.design[k];
    if (!d.possible) continue;
    for (size_t s = 0; s < c.stations[k].size(); ++s) {
      const Station_Extremes& e = c.stations[k][s];
      if (!e.computed || !(e.design_flags & CHECK_CRACK_MORE)) continue;
      for (int f = 0; f < 2; ++f) {
        const double required = e.vmax[f == 0 ? W_AS_O : W_AS_U], excess = required - e.in_place[f];
        if (excess <= out.amount) continue;
        out = {excess, required, e.in_place[f], d.length * static_cast<double>(s) / STATIONS_PER_BAR, d.bar, f == 0};
      }
    }
  }
  return out;
}

std::string Excess_Text(const Excess& x) {
  char text[200];
  std::snprintf(text, sizeof text,
                "; mehr Bewehrung als aus Biegung nötig: bis %.2f cm\xFD/m mehr (Stab %d, x = %.3f m, %s: %.2f statt "
                "%.2f cm\xFD/m)",
                x.amount, x.bar, x.x, x.face_o ? "oben" : "unten", x.required, x.in_place);  // squared
  return text;
}

// The face that fails its crack limit worst with the largest steel the
// rules allow, and where it is: by direct calculation the widest crack, by
// the tables the least permissible bar diameter against the face's bars.
struct Unheld {
  bool found = false, tables = false, face_o = true;
  double wk = 0, limit = 0, ds_limit = 0, ds = 0, s_limit = 0, x = 0;
  int bar = 0;
  // The face's minimum against restraint beyond the largest steel it has
  // room for beside the other face's: then that is the cause.
  bool minimum_short = false;
  double minimum = 0, room = 0;
};
Unheld Worst_Unheld(const Check_Result& c) {
  Unheld out;
  double worst = -HUGE_VAL;
  for (size_t k = 0; k < c.bars.size() && k < c.design.size() && k < c.stations.size(); ++k) {
    const Bar_Design& d = c.design[k];
    if (!d.possible || !d.crack_o.from_load) continue;
    const bool tables = Crack_By_Tables(c, d);
    for (size_t s = 0; s < c.stations[k].size(); ++s) {
      const Station_Extremes& e = c.stations[k][s];
      if (!e.computed) continue;
      for (int f = 0; f < 2; ++f) {
        if (!(e.design_flags & (f == 0 ? CHECK_CRACK_LIMIT_O : CHECK_CRACK_LIMIT_U))) continue;
        const Crack_Options& o = f == 0 ? d.crack_o : d.crack_u;
        const double ds_limit = e.vmin[f == 0 ? W_DS_O : W_DS_U];
        const double minimum = e.vmax[f == 0 ? W_MIN_O : W_MIN_U], room = e.vmax[f == 0 ? W_AS_O : W_AS_U];
        const bool minimum_short = minimum > room * (1 + 1e-9);
        // A minimum without room first; tables: how far the bars exceed the
        // diameter allowed; direct: the width.
        const double badness = minimum_short ? HUGE_VAL
                               : tables      ? (ds_limit > 0 ? o.ds / ds_limit : HUGE_VAL)
                                             : e.vmax[f == 0 ? W_WK_O : W_WK_U];
        if (badness <= worst) continue;
        worst = badness;
        out = {true, tables, f == 0, e.vmax[f == 0 ? W_WK_O : W_WK_U], o.wk_limit, ds_limit, o.ds,
               e.vmin[f == 0 ? W_S_O : W_S_U], d.length * static_cast<double>(s) / STATIONS_PER_BAR, d.bar,
               minimum_short, minimum, room};
      }
    }
  }
  return out;
}

std::string Unheld_Text(const Unheld& u) {
  char text[300];
  if (u.minimum_short)
    std::snprintf(text, sizeof text,
                  "die Mindestbewehrung gegen Zwang hat neben der Bewehrung der anderen Seite keinen Platz: "
                  "A\xCE\\s,min\xCEr = %.2f cm\xFD/m > %.2f cm\xFD/m (Stab %d, x = %.3f m, %s)",
                  u.minimum, u.room, u.bar, u.x, u.face_o ? "oben" : "unten");  // squared
  else if (u.tables)
    std::snprintf(text, sizeof text,
                  "die größte Bewehrung hält Grenzdurchmesser und Stababstand nicht ein: \x8C\xCE\\lim\xCEr = %.2f mm < "
                  "\x8C = %.0f mm, s\xCE\\lim\xCEr = %.2f mm (Stab %d, x = %.3f m, %s)",
                  u.ds_limit, u.ds, u.s_limit, u.bar, u.x, u.face_o ? "oben" : "unten");  // diameter
  else
    std::snprintf(text, sizeof text, "max w\xCE\\k\xCEr = %.3f mm > %.2f mm mit der größten Bewehrung (Stab %d, x = %.3f m, %s)",
                  u.wk, u.limit, u.bar, u.x, u.face_o ? "oben" : "unten");
  return text;
}

// The crack width by its method, and the concrete stress under the crack
// check's quasi-permanent combination against 0.45 fck, above which creep
// is no longer linear. Bars whose crack width from load is not limited
// give only their minimum reinforcement against restraint.
void Crack(const Check_Result& c, std::vector<Verdict>& out) {
  Verdict v{"Rissbreite", VERDICT_NOT_DONE, ""}, creep{"Betonspannung quasi-ständig", VERDICT_NOT_DONE, ""};
  double wk = 0, limit = 0, sigma_s = 0, ds = HUGE_VAL, sc = 0, sc_limit = 0, uc = -1, as_min = 0;
  // A bar with only the minimum against restraint where it does not fit
  // within the largest reinforcement.
  bool minimum_unfit = false;
  // The flags of every bar (the concrete stress) and of the bars limited
  // from load (the crack width).
  int flags = 0, load_flags = 0;
  // Bars by the tables, bars by direct calculation, among these bars of
  // poor bond under the tables' method, bars without a minimum
  // reinforcement against restraint, bars limited from load, and bars with
  // only the minimum reinforcement (of which some ask for one); stations
  // whose crack width exceeds its limit.
  bool tables = false, direct = false, poor_bond = false, no_restraint = false, load = false, minimum_only = false,
       restraint_asked = false, wide = false;
  std::string refused;
  for (const Bar_Design& d : c.design)
    if (d.possible && !d.refused.empty()) refused += (refused.empty() ? "" : "; ") + d.refused;
  const bool any = Each_Station(c, [&](const Bar_Design& d, const Station_Extremes& e) {
    flags |= e.design_flags;
    no_restraint = no_restraint || d.crack_o.restraint == RESTRAINT_NONE;
    const double allowed = -0.45 * d.persistent.fck;
    if (e.vmin[W_SIGMA_C] / allowed > uc) uc = e.vmin[W_SIGMA_C] / allowed, sc = e.vmin[W_SIGMA_C], sc_limit = allowed;
    if (!d.crack_o.from_load) {
      minimum_only = true;
      restraint_asked = restraint_asked || d.crack_o.restraint != RESTRAINT_NONE;
      as_min = std::max({as_min, e.vmax[W_MIN_O], e.vmax[W_MIN_U]});
      minimum_unfit = minimum_unfit || (e.design_flags & CHECK_CRACK_LIMIT);
      return;
    }
    load = true;
    load_flags |= e.design_flags;
    wide = wide || !Crack_Met(c, d, e.design_flags, e.vmax);
    (Crack_By_Tables(c, d) ? tables : direct) = true;
    poor_bond = poor_bond || (c.crack_method == CRACK_BY_TABLES && d.crack_o.poor_bond);
    wk = std::max({wk, e.vmax[W_WK_O], e.vmax[W_WK_U]});
    limit = d.crack_o.wk_limit;
    if (e.vmax[W_SIGMA_O] > 0 && e.vmin[W_DS_O] < CRACK_NO_LIMIT) sigma_s = std::max(sigma_s, e.vmax[W_SIGMA_O]);
    if (e.vmax[W_SIGMA_U] > 0 && e.vmin[W_DS_U] < CRACK_NO_LIMIT) sigma_s = std::max(sigma_s, e.vmax[W_SIGMA_U]);
    ds = std::min({ds, e.vmin[W_DS_O], e.vmin[W_DS_U]});
  });
  const Excess more = Largest_Excess(c);
  if (!any || !refused.empty()) {
    v.text = refused.empty() ? Reason_None(c) : refused;
    creep.text = any ? "nicht für alle Stäbe berechnet" : v.text;
  } else if (!load && !restraint_asked) {
    v.text = "keine Begrenzung der Rissbreite aus Last und keine Mindestbewehrung gegen Zwang verlangt";
  } else if (!load && minimum_unfit) {
    v.state = VERDICT_NOT_MET;
    v.text = Format("die Mindestbewehrung gegen Zwang (max A\xCE\\s,min\xCEr = %.2f cm\xFD/m) überschreitet die größte "
                    "Bewehrung",
                    as_min);  // squared
  } else if (!load) {
    v.state = VERDICT_MET;
    v.text = Format("keine Begrenzung der Rissbreite aus Last: nur Mindestbewehrung gegen Zwang, max "
                    "A\xCE\\s,min\xCEr = %.2f cm\xFD/m",
                    as_min);  // squared
    if (more.amount > 0) v.text += Excess_Text(more);
  } else if (load_flags & (CHECK_CRACK_LIMIT | CHECK_NOT_SOLVED)) {
    v.state = VERDICT_NOT_MET;
    const Unheld worst = Worst_Unheld(c);
    v.text = !(load_flags & CHECK_CRACK_LIMIT) ? "gedehnter Rand ohne Bewehrung: kein gerissener Zustand"
             : worst.found && (worst.minimum_short || worst.tables || worst.wk > 0) ? Unheld_Text(worst)
             : !direct ? "die größte Bewehrung hält Grenzdurchmesser und Stababstand nicht ein"
                       : "die größte Bewehrung hält w\xCE\\k\xCEr nicht ein";
  } else if (wide) {
    v.state = VERDICT_NOT_MET;
    v.text = Format("max w\xCE\\k\xCEr = %.3f mm > %.2f mm", wk, limit);
  } else {
    v.state = VERDICT_MET;
    std::string by_tables;
    if (sigma_s > 0)
      by_tables = Format("Grenzdurchmesser oder Stababstand für w\xCE\\k\xCEr = %.2f mm eingehalten, max \xCC\xCE\\s\xCEr = "
                         "%.1f N/mm\xFD, min \x8C\xCE\\lim\xCEr = %.1f mm",
                         limit, sigma_s, ds);  // sigma, squared, diameter
    else
      by_tables = Format("ohne Risse aus Last: \xCC\xCE\\c\xCEr \xF3 f\xCE\\ctm\xCEr an jedem Rand (w\xCE\\k\xCEr = %.2f mm)",
                         limit);
    if (tables) v.text = by_tables;
    if (direct) v.text += (tables ? "; " : "") + Format("max w\xCE\\k\xCEr = %.3f mm \xF3 %.2f mm", wk, limit);
    if (more.amount > 0) v.text += Excess_Text(more);
  }
  if (any && refused.empty() && poor_bond)
    v.text += "; schlechter Verbund: w\xCE\\k\xCEr direkt berechnet";
  if (any && refused.empty() && load && no_restraint)
    v.text += "; keine Mindestbewehrung gegen Zwang verlangt";
  if (any && refused.empty() && load && minimum_only)
    v.text += "; Stäbe ohne Begrenzung der Rissbreite aus Last: nur Mindestbewehrung gegen Zwang";
  if (any && refused.empty()) {
    if (flags & CHECK_NOT_SOLVED) {
      creep.state = VERDICT_NOT_MET;
      creep.text = "gedehnter Rand ohne Bewehrung: kein gerissener Zustand";
    } else {
      creep.state = uc <= 1 ? VERDICT_MET : VERDICT_NOT_MET;
      creep.text = Format("min \xCC\xCE\\c\xCEr = %.2f N/mm\xFD, 0.45 f\xCE\\ck\xCEr = %.2f N/mm\xFD", sc, sc_limit);
      if (uc > 1) creep.text += "; nichtlineares Kriechen ist zu berücksichtigen";
    }
  }
  out.push_back(v);
  out.push_back(creep);
}

void Stress(const Check_Result& c, std::vector<Verdict>& out) {
  Verdict concrete{"Betonspannungen", VERDICT_NOT_DONE, ""}, steel{"Stahlspannungen", VERDICT_NOT_DONE, ""};
  double sc = 0, ss = 0, sc_limit = 0, ss_limit = 0, uc = 0, us = 0;
  int flags = 0;
  const bool any = Each_Station(c, [&](const Bar_Design& d, const Station_Extremes& e) {
    flags |= e.design_flags;
    const double s = std::max(e.vmax[S_SIGMA_S_O], e.vmax[S_SIGMA_S_U]);
    if (e.vmin[S_SIGMA_C] / d.sigma_c_limit >= uc) uc = e.vmin[S_SIGMA_C] / d.sigma_c_limit, sc = e.vmin[S_SIGMA_C], sc_limit = d.sigma_c_limit;
    if (s / d.sigma_s_limit >= us) us = s / d.sigma_s_limit, ss = s, ss_limit = d.sigma_s_limit;
  });
  if (!any || (flags & CHECK_NOT_SOLVED)) {
    concrete.text = steel.text = any ? "gedehnter Rand ohne Bewehrung: kein gerissener Zustand" : Reason_None(c);
    if (any) concrete.state = steel.state = VERDICT_NOT_MET;
  } else {
    concrete.state = uc <= 1 ? VERDICT_MET : VERDICT_NOT_MET;
    concrete.text = Format("min \xCC\xCE\\c\xCEr" " = %.2f N/mm\xFD, zul \xCC\xCE\\c\xCEr" " = %.2f N/mm\xFD", sc, sc_limit);  // sigma, squared
    steel.state = us <= 1 ? VERDICT_MET : VERDICT_NOT_MET;
    steel.text = Format("max \xCC\xCE\\s\xCEr" " = %.1f N/mm\xFD, zul \xCC\xCE\\s\xCEr" " = %.1f N/mm\xFD", ss, ss_limit);
  }
  out.push_back(concrete);
  out.push_back(steel);
}

void Fatigue(const Check_Result& c, std::vector<Verdict>& out) {
  Verdict steel{"Ermüdung Betonstahl", VERDICT_NOT_DONE, ""}, concrete{"Ermüdung Beton", VERDICT_NOT_DONE, ""},
      shear{"Ermüdung Querkraft", VERDICT_NOT_DONE, ""};
  double range = 0, limit = HUGE_VAL, uc = 0, uv = 0;
  bool limited = false, stirrups = false, unlimited_stirrups = false, one_state = false;
  int flags = 0;
  const bool any = Each_Station(c, [&](const Bar_Design& d, const Station_Extremes& e) {
    one_state = one_state || e.one_state;
    flags |= e.design_flags;
    range = std::max({range, Fatigue_Steel_Range(e, true), Fatigue_Steel_Range(e, false)});
    if (d.fatigue_range > 0) limited = true, limit = std::min(limit, d.fatigue_range / GAMMA_S_FAT);
    uc = std::max(uc, Fatigue_Concrete(d, e));
    if (e.stirrups > 0) stirrups = true, unlimited_stirrups = unlimited_stirrups || d.fatigue_range_v <= 0;
    if (const double u = Fatigue_Shear(d, e); !std::isnan(u)) uv = std::max(uv, u);
  });
  if (any && one_state) {
    steel.text = concrete.text = shear.text = FATIGUE_ONE_STATE;
  } else if (any) {
    // The shear needs no cracked state: its verdict stands on its own.
    if (unlimited_stirrups) {
      shear.text = "die Bemessungsvorgaben geben keine Schwingbreite der Schubbewehrung";
    } else {
      shear.state = uv <= 1 ? VERDICT_MET : VERDICT_NOT_MET;
      const std::string figure = Figure_Text(uv);
      shear.text = stirrups ? "größte Ausnutzung " + figure +
                                  " (mit Schubbewehrung ihre Schwingbreite, ohne V\xCE\\Ed\xCEr gegen V\xCE\\Rd,c\xCEr)"
                            : "ohne Schubbewehrung, V\xCE\\Ed\xCEr gegen V\xCE\\Rd,c\xCEr: größte Ausnutzung " + figure;
    }
  } else {
    shear.text = Reason_None(c);
  }
  if (any && one_state) {
    // Said above: nothing to compare.
  } else if (!any || (flags & CHECK_NOT_SOLVED)) {
    steel.text = concrete.text = any ? "gedehnter Rand ohne Bewehrung: kein gerissener Zustand" : Reason_None(c);
    if (any) steel.state = concrete.state = VERDICT_NOT_MET;
  } else {
    if (limited) {
      steel.state = range <= limit ? VERDICT_MET : VERDICT_NOT_MET;
      steel.text = Format("max \xA3\xCC\xCE\\s\xCEr" " = %.1f N/mm\xFD, \xA3\xCC\xCE\\Rsk\xCEr" " / \xC0\xCE\\s,fat\xCEr" " = %.1f N/mm\xFD", range,
                          limit);  // Delta sigma, gamma
    } else {
      steel.text = "die Bemessungsvorgaben geben keine Schwingbreite";
    }
    concrete.state = uc <= 1 ? VERDICT_MET : VERDICT_NOT_MET;
    concrete.text = Format("Ausnutzung %.2f", uc);
  }
  out.push_back(steel);
  out.push_back(concrete);
  out.push_back(shear);
}

}  // namespace

bool Crack_Met(const Check_Result& c, const Bar_Design& d, int flags, const Check_Values& vmax) {
  // A minimum against restraint beyond the largest reinforcement fails
  // whether or not the crack width from load is limited.
  if (flags & CHECK_CRACK_LIMIT) return false;
  if (!d.crack_o.from_load) return true;
  if (flags & CHECK_NOT_SOLVED) return false;
  if (Crack_By_Tables(c, d)) return true;
  constexpr double ROUNDOFF = 1 + 1e-9;
  return vmax[W_WK_O] <= d.crack_o.wk_limit * ROUNDOFF && vmax[W_WK_U] <= d.crack_u.wk_limit * ROUNDOFF;
}

double Fatigue_Steel_Range(const Station_Extremes& e, bool face_o) {
  const size_t at = face_o ? F_SIGMA_S_O : F_SIGMA_S_U;
  return e.vmax[at] - e.vmin[at];
}

double Fatigue_Shear(const Bar_Design& d, const Station_Extremes& e) {
  if (e.stirrups > 0) {
    if (d.fatigue_range_v <= 0) return std::nan("");
    // The stirrups' stress follows |V|: where V changes its sign the range
    // reaches down to no stress.
    const bool alternating = e.vmin[F_V] < 0 && e.vmax[F_V] > 0;
    const double range = e.vmax[F_SIGMA_SW] - (alternating ? 0.0 : e.vmin[F_SIGMA_SW]);
    return range / (d.fatigue_range_v / GAMMA_S_FAT);
  }
  return Fatigue_Shear_Utilisation(e.vmin[F_VRDC], e.vmin[F_V], e.vmax[F_V], d.persistent.fck);
}

Verdict_State Fatigue_State(const Bar_Design& d, const Station_Extremes& e) {
  if (e.one_state) return VERDICT_NOT_DONE;
  const bool steel_done = d.fatigue_range > 0;
  const double range = std::max(Fatigue_Steel_Range(e, true), Fatigue_Steel_Range(e, false));
  const double uv = Fatigue_Shear(d, e);
  if ((steel_done && range > d.fatigue_range / GAMMA_S_FAT) || Fatigue_Concrete(d, e) > 1 || uv > 1)
    return VERDICT_NOT_MET;
  return steel_done && !std::isnan(uv) ? VERDICT_MET : VERDICT_NOT_DONE;
}

double Fatigue_Concrete(const Bar_Design& d, const Station_Extremes& e) {
  const double fcd_fat = Fatigue_Concrete_Strength(d.persistent, d.t0);
  const double fck = d.persistent.fck;
  return std::max(Fatigue_Concrete_Utilisation(fcd_fat, fck, e.vmin[F_SIGMA_C_O], e.vmax[F_SIGMA_C_O]),
                  Fatigue_Concrete_Utilisation(fcd_fat, fck, e.vmin[F_SIGMA_C_U], e.vmax[F_SIGMA_C_U]));
}

std::vector<Verdict> Check_Verdicts(const Check_Result& c) {
  std::vector<Verdict> out;
  // DIN 1045 (7.88) has verdicts of its own.
  if (c.family == FAMILY_DIN1045_88) Din1045_Verdicts(c, out);
  else switch (c.role) {
    case ROLE_BENDING: Bending(c, out); break;
    case ROLE_CRACK: Crack(c, out); break;
    case ROLE_STRESS: Stress(c, out); break;
    case ROLE_FATIGUE: Fatigue(c, out); break;
    default: out.push_back({"Nachweis", VERDICT_NOT_DONE, Reason_None(c)}); break;
  }
  // Springs that pull carry the soil's tension into the section forces of
  // every bar of the frame: each verdict formed from them says so.
  if (!c.pulling.pictures.empty()) {
    const std::string pulling = "; gerechnet mit ziehenden Bettungsfedern (Bodenpressung bis " +
                                Format("%.1f kN/m\xFD", c.pulling.least) + ") in " +
                                Numbers_Text("Lastbild ", "Lastbildern ", c.pulling.pictures) + " an " +
                                Numbers_Text("Stab ", "Stäben ", c.pulling.bars);  // squared
    for (Verdict& v : out)
      if (v.state != VERDICT_NOT_DONE) v.text += pulling;
  }
  return out;
}

bool Stress_Met(const Bar_Design& d, const Station_Extremes& e) {
  // The permissible concrete stress is negative (compression).
  return e.vmin[S_SIGMA_C] >= d.sigma_c_limit && e.vmax[S_SIGMA_S_O] <= d.sigma_s_limit &&
         e.vmax[S_SIGMA_S_U] <= d.sigma_s_limit;
}

namespace {

// What a crack, stress or fatigue check of the bar says of the station:
// the STEEL_* of its failure or of what it leaves undone; a crack check's
// steel goes into `out`.
int Check_Failures(const Check_Result& c, size_t k, size_t station, Station_Steel& out) {
  const Bar_Design& d = c.design[k];
  const bool done = c.not_done.empty() && d.refused.empty() && d.possible && d.props &&
                    station < c.stations[k].size() && c.stations[k][station].computed;
  if (!done) return c.role == ROLE_CRACK ? STEEL_CRACK_UNCHECKED : STEEL_PART_UNCHECKED;
  const Station_Extremes& e = c.stations[k][station];
  const bool unsolved = (e.design_flags & CHECK_NOT_SOLVED) != 0;
  switch (c.role) {
    case ROLE_CRACK:
      // Where no steel holds the limit the check shows the largest the
      // rules allow: that steel stands beside the failing verdict.
      out.crack[0] = std::max(out.crack[0], e.vmax[W_AS_O]);
      out.crack[1] = std::max(out.crack[1], e.vmax[W_AS_U]);
      return (e.design_flags & CHECK_CRACK_LIMIT) ? STEEL_CRACK : 0;
    case ROLE_STRESS: return unsolved || !Stress_Met(d, e) ? STEEL_STRESS : 0;
    case ROLE_FATIGUE: {
      if (c.family == FAMILY_DIN1045_88) {
        // The stirrups' fatigue is no part of the engine's DIN 1045 (7.88).
        const int stirrups = e.stirrups > 0 && d.fatigue_range > 0 ? STEEL_PART_UNCHECKED : 0;
        switch (Din1045_Fatigue_State(d, e)) {
          case VERDICT_NOT_MET: return STEEL_FATIGUE | stirrups;
          case VERDICT_NOT_DONE: return STEEL_PART_UNCHECKED;
          default: return stirrups;
        }
      }
      // A part not carried out (no range of the steel, or of the stirrups
      // in place; none at all with one combination) is named beside a part
      // that fails.
      const bool part_undone = e.one_state || d.fatigue_range <= 0 || std::isnan(Fatigue_Shear(d, e));
      const bool failed = !e.one_state && (unsolved || Fatigue_State(d, e) == VERDICT_NOT_MET);
      return (failed ? STEEL_FATIGUE : 0) | (part_undone ? STEEL_PART_UNCHECKED : 0);
    }
    default: return 0;
  }
}

}  // namespace

Station_Steel Steel_To_Place(const std::vector<Check_Result>& checks, int bar, size_t station) {
  Station_Steel out;
  bool unknown = false;
  for (const Check_Result& c : checks) {
    const bool designed = Design_Family(c.type) != 0;
    if (!designed && c.role != ROLE_CRACK && c.role != ROLE_STRESS && c.role != ROLE_FATIGUE) continue;
    for (size_t k = 0; k < c.bars.size() && k < c.design.size() && k < c.stations.size(); ++k) {
      const Bar_Design& d = c.design[k];
      if (c.bars[k] != bar) continue;
      if (!designed) {
        out.failed |= Check_Failures(c, k, station, out);
        continue;
      }
      if (station >= c.stations[k].size() || !d.possible || !d.props) continue;
      const Station_Extremes& e = c.stations[k][station];
      if (!e.computed) {
        unknown = true;
        continue;
      }
      out.design = &d;
      // Without an ultimate state no steel can be named.
      if (e.design_flags & DESIGN_FAILED) {
        unknown = true;
        continue;
      }
      if (e.design_flags & DESIGN_LIMIT) out.failed |= STEEL_BENDING;
      out.bending[0] = std::max(out.bending[0], e.as_o);
      out.bending[1] = std::max(out.bending[1], e.as_u);
      if (!d.shear.designed) continue;
      out.shear = true;
      // The shear of the joint to a precast member's in-situ topping is
      // not checked under DIN 1045 (7.88).
      if (d.rules.family == FAMILY_DIN1045_88 && d.d88.precast) out.failed |= STEEL_PART_UNCHECKED;
      // Stirrups of a shear check not met (to be avoided, or the struts
      // crushed) are no steel to place, as in the check's own sets.
      if (e.design_flags & CHECK_SHEAR_FAILED) out.failed |= STEEL_SHEAR | (e.vmax[B_MAX_RATIO] > 1 ? STEEL_STRUTS : 0);
      else out.asw = std::max(out.asw, e.vmax[B_ASW]);
    }
  }
  out.known = out.design && !unknown;
  if (!out.design) return out;
  for (int f = 0; f < 2; ++f)
    out.place[f] = std::max({Base_Reinforcement(*out.design->props, f == 0), out.bending[f], out.crack[f]});
  if (station < out.design->sections.size()) {
    const Design_Section& s = out.design->sections[station];
    out.largest = out.design->rules.max_ratio * s.b * s.h;
    // The checks' own steel may reach the largest exactly.
    constexpr double ROUNDOFF = 1 + 1e-9;
    if (out.place[0] + out.place[1] > out.largest * ROUNDOFF) out.failed |= STEEL_LARGEST;
  }
  return out;
}

const std::vector<Steel_Mark_Text>& Steel_Mark_Texts() {
  // In the order of the marks; a mark keeps its number for good (older
  // summaries carry 1 to 6).
  static const std::vector<Steel_Mark_Text> marks = {
      {STEEL_BENDING, 1, "Biegung nicht bemessbar"},
      {STEEL_CRACK, 2, "Riss nicht einzuhalten"},
      {STEEL_STRUTS, 3, "VEd > VRd,max"},
      {STEEL_SHEAR, 4, "Querkraft nicht erfüllt"},
      {STEEL_LARGEST, 5, "As > größte Bewehrung (beide Seiten zusammen)"},
      {STEEL_CRACK_UNCHECKED, 6, "Riss nicht geführt"},
      {STEEL_STRESS, 7, "Spannungen nicht erfüllt"},
      {STEEL_FATIGUE, 8, "Ermüdung nicht erfüllt"},
      {STEEL_PART_UNCHECKED, 9, "Ermüdung, Spannungen oder Fuge nicht geführt"}};
  return marks;
}

namespace {

// The marks a station's failures carry: the struts crushing stands for the
// shear's failure.
bool Carries(int failed, const Steel_Mark_Text& m) {
  return (failed & m.bit) && !(m.bit == STEEL_SHEAR && (failed & STEEL_STRUTS));
}

}  // namespace

int Steel_Mark(const Station_Steel& steel) {
  int number = 0;
  for (const Steel_Mark_Text& m : Steel_Mark_Texts())
    if (Carries(steel.failed, m)) number = number * 10 + m.mark;
  return number;
}

std::string Steel_Note(const Station_Steel& steel) {
  if (!steel.known) return steel.design ? "nicht bemessbar" : "nicht bemessen";
  std::string note;
  for (const Steel_Mark_Text& m : Steel_Mark_Texts())
    if (Carries(steel.failed, m)) note += (note.empty() ? "NW " : ",") + std::to_string(m.mark);
  return note;
}

std::string Steel_Marks_Legend(const std::vector<Station_Steel>& stations) {
  std::string legend;
  for (const Steel_Mark_Text& m : Steel_Mark_Texts())
    if (std::any_of(stations.begin(), stations.end(),
                    [&](const Station_Steel& s) { return s.known && Carries(s.failed, m); }))
      legend += (legend.empty() ? "NW: " : ", ") + std::to_string(m.mark) + " " + m.text;
  return legend;
}

std::string Figure_Text(double value) { return std::isinf(value) ? std::string("\xEC") : Format("%.2f", value); }

const char* Verdict_Word(Verdict_State state) {
  switch (state) {
    case VERDICT_MET: return "erfüllt";
    case VERDICT_NOT_MET: return "nicht erfüllt";
    default: return "nicht geführt";
  }
}

}  // namespace rofa
