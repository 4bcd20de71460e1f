// The checks through the superposition engine of the load and check model.
#include "tools/run_rofa/rofa_superpose.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "stelvo/material/bop.h"
#include "stelvo/zelkextr/engine_results.h"
#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/nachweis_walk.h"
#include "stelvo/zelkextr/zelkextr.h"
#include "tools/run_rofa/rofa_crack_limits.h"
#include "tools/run_rofa/rofa_din1045.h"
#include "tools/run_rofa/rofa_error.h"

namespace rofa {

namespace {

constexpr int STATIONS = STATIONS_PER_BAR + 1;

// Positions of the materials in the member lines' reals (long layout):
// fck, alpha, eps_c2, eps_c2u, n, then fyk, ftk, eps_su, Es; the second
// steel (shear reinforcement) four places after the first.
constexpr size_t D1_CONCRETE = 29, D1_STEEL = 34, EC2_CONCRETE = 58, EC2_STEEL = 63, SECOND_STEEL = 4;
constexpr size_t COVER_O = 0, COVER_U = 2;
constexpr size_t BASE_O = 6, BASE_U = 8;  // base reinforcement of face o and of face u
// Positions in the member lines (long layout): the switch "design this
// member" and the minimum-reinforcement switches among the ints (0 none, -1
// unreinforced, 1 to 3 slabs and walls), the largest reinforcement ratio
// (per cent of the concrete area) among the reals.
constexpr size_t DESIGN_SWITCH = 0, D1_MINIMUM = 21, EC2_MINIMUM = 41, MAX_RATIO = 46;
// The options of the checks beyond bending, per family (DIN 1045-1,
// Eurocode 2): among the ints the shear switch, "no minimum shear
// reinforcement", "avoid shear reinforcement", t0, the short-term load, the
// bond (0 good, 1 poor), the minimum reinforcement against restraint
// (its kind, plus 10 for a restraint induced from outside), the switches
// "limit the crack width from load" and "slowly hardening concrete";
// among the reals the fatigue range, the permissible stresses, w_k, the bar
// diameters of face o and u, k_zt, the strut angle, Ecm, the angle of the
// shear reinforcement, the cover of the compressed reinforcement, k_zt0 and
// the fatigue range of the shear reinforcement.
struct Option_Positions {
  size_t shear, no_min_shear, avoid, t0, short_term, bond, restraint, from_load, slow_hardening;
  size_t range, sigma_c, sigma_s, wk, ds_o, ds_u, kzt, strut, ecm, reinf_angle, cover_d, kzt0, range_v;
};
constexpr Option_Positions D1_OPTIONS{20, 22, 31, 30, 56, 27, 29, 35, 68, 21, 22, 23, 24, 25, 27, 43, 45, 47, 48, 106, 75, 107};
constexpr Option_Positions EC2_OPTIONS{40, 42, 49, 48, 57, 46, 47, 64, 69, 50, 51, 52, 53, 54, 56, 71, 72, 73, 74, 99, 76, 108};
constexpr size_t BASE_STIRRUPS = 77;
// The restraint word: the kind, plus this for a restraint from outside.
constexpr int RESTRAINT_OUTSIDE = 10;
// Eurocode 2 leaves the reduction of the concrete strength to the national
// annex; an entry of 0 means its German value.
constexpr double ALPHA_CC_DEFAULT = 0.85;

// What the engine's callbacks work on during one run.
struct Run {
  const Input* input = nullptr;
  std::vector<std::vector<double>> pictures;  // per picture: n_pnt rows of COMPONENTS
  std::map<int, Check_Result*> checks;        // by check number
  Check_Result* current = nullptr;
  // Per code family, bar and station the reinforcement of face o and u
  // that the checks computed so far require: the bending design's, then
  // the crack check's; the later checks of the family work with it.
  std::map<int, std::vector<std::array<double, 2>>> in_place[4];
  // Per code family, bar and station the shear reinforcement the bending
  // check requires and the cot theta and lever arm it was designed with.
  std::map<int, std::vector<std::array<double, 3>>> stirrups[4];
};

// The points: bars in ascending id order, STATIONS points each, then the
// nodes, one point each, in input order.
struct Points {
  std::vector<int> bars;       // ids, ascending: the point switches
  std::vector<int> point_map;  // per point its switch; none for a node
  int first_node = 0;          // the first node's point
} points;

Run* run = nullptr;

int Bar_Switch(int bar) {
  const auto it = std::lower_bound(points.bars.begin(), points.bars.end(), bar);
  return it != points.bars.end() && *it == bar ? static_cast<int>(it - points.bars.begin()) : -1;
}

int Picture_Results(int number, int, void*, Result_Matrix* out) {
  if (!run || number < 1 || number > static_cast<int>(run->pictures.size())) return 0;
  std::vector<double>& rows = run->pictures[static_cast<size_t>(number - 1)];
  *out = Result_Matrix{rows.data(), static_cast<int>(points.point_map.size()), COMPONENTS, COMPONENTS};
  return 1;
}

const Member_Props* Props_Of(const Input& input, int bar) {
  for (const Member_Props& p : input.props)
    if (p.bar == bar && p.designed) return &p;
  return nullptr;
}

// The check bar of a point, -1 when the check does not list it or the point
// is a node.
int Check_Bar_Of(const Check_Result& check, int point) {
  if (point < 0 || point >= points.first_node) return -1;
  const int bar = points.bars[static_cast<size_t>(point / STATIONS)];
  for (size_t k = 0; k < check.bars.size(); ++k)
    if (check.bars[k] == bar) return static_cast<int>(k);
  return -1;
}

// The reinforcement in place at a station of a bar for the checks after
// the bending design: the larger of the base reinforcement and what the
// family's checks so far require.
std::array<double, 2> In_Place(const Bar_Design& d, int family, int station) {
  std::array<double, 2> as{Base_Reinforcement(*d.props, true), Base_Reinforcement(*d.props, false)};
  if (run && family >= 1 && family <= FAMILY_DIN1045_88) {
    const auto& bars = run->in_place[family];
    if (const auto it = bars.find(d.bar); it != bars.end() && static_cast<size_t>(station) < it->second.size())
      for (int f = 0; f < 2; ++f) as[f] = std::max(as[f], it->second[static_cast<size_t>(station)][f]);
  }
  return as;
}

// The shear reinforcement in place at a station for the fatigue check: the
// base stirrups and what the bending check requires, with its cot theta and
// lever arm (0 where the bending check requires none).
std::array<double, 3> Stirrups_In_Place(const Bar_Design& d, int family, int station) {
  std::array<double, 3> out{d.base_stirrups, 0.0, 0.0};
  if (run && family >= 1 && family <= FAMILY_DIN1045_88) {
    const auto& bars = run->stirrups[family];
    if (const auto it = bars.find(d.bar); it != bars.end() && static_cast<size_t>(station) < it->second.size()) {
      out[0] = std::max(out[0], it->second[static_cast<size_t>(station)][0]);
      out[1] = it->second[static_cast<size_t>(station)][1];
      out[2] = it->second[static_cast<size_t>(station)][2];
    }
  }
  return out;
}

void Keep_Stirrups(int family, int bar, int station, double asw, double cot_theta, double z) {
  if (!run || family < 1 || family > FAMILY_DIN1045_88) return;
  auto& stations = run->stirrups[family][bar];
  if (stations.size() < STATIONS) stations.resize(STATIONS, {0.0, 0.0, 0.0});
  stations[static_cast<size_t>(station)] = {asw, cot_theta, z};
}

void Raise_In_Place(int family, int bar, int station, double as_o, double as_u) {
  if (!run || family < 1 || family > FAMILY_DIN1045_88) return;
  auto& stations = run->in_place[family][bar];
  if (stations.size() < STATIONS) stations.resize(STATIONS, {0.0, 0.0});
  auto& as = stations[static_cast<size_t>(station)];
  as[0] = std::max(as[0], as_o);
  as[1] = std::max(as[1], as_u);
}

// Bending design, then shear with the steel in place at the stretched face.
int Bending_And_Shear(const Bar_Design& d, const Design_Section& s, const Design_Materials& m, const double* forces,
                      double* values) {
  const Design_Result r = Design_Rectangle(s, m, forces[0], forces[2], d.rules);
  values[B_AS_O] = r.as_o;
  values[B_AS_U] = r.as_u;
  int flags = r.flags;
  if (!d.shear.designed || (r.flags & DESIGN_FAILED)) return flags;
  if (d.rules.family == FAMILY_DIN1045_88)
    return flags | Din1045_Shear(d, s, forces[1], Din1045_Shear_Lever_Arm(r), values);
  const Shear_Result v =
      Shear_Check(s, m, d.shear, forces[0], forces[1], forces[2], std::max(r.as_o, Base_Reinforcement(*d.props, true)),
                  std::max(r.as_u, Base_Reinforcement(*d.props, false)), Bending_Lever_Arm(r));
  values[B_ASW] = v.asw;
  values[B_VED] = v.v_ed;
  values[B_VRDC] = v.v_rdc;
  values[B_VRDMAX] = v.v_rdmax;
  values[B_SHEAR_RATIO] = v.v_rdc > 0 ? v.v_ed / v.v_rdc : (v.v_ed > 0 ? HUGE_VAL : 0.0);
  values[B_MAX_RATIO] = v.v_rdmax > 0 ? v.v_ed / v.v_rdmax : (v.v_ed > 0 ? HUGE_VAL : 0.0);
  values[B_COT_THETA] = v.cot_theta;
  values[B_Z] = v.z;
  if (v.flags & SHEAR_REINFORCED) flags |= CHECK_SHEAR_REINFORCED;
  if (v.flags & SHEAR_FAILED) flags |= CHECK_SHEAR_FAILED;
  return flags;
}

// The crack check of both faces: the minimum reinforcement against the
// restraint the options name, the steel that holds the limit of the method (w_k by direct
// calculation, or the tables' bar diameter or spacing), the figures of the
// method with the steel then in place, and the concrete stress. Where the
// crack width from load is not limited only the minimum reinforcement is
// formed, and no w_k, bar diameter or spacing.
//
// A face's steel that holds the limit depends on the other face's steel:
// more steel in the compression zone makes it shallower, which widens the
// effective tension area's depth and so the crack. Each face is therefore
// sized with the other face's final steel (its minimum included), in turn
// until neither grows, and the figures are formed with that same steel.
constexpr int CRACK_SIZING_PASSES = 20;

int Crack_Control(const Bar_Design& d, const Design_Section& s, const double* forces, const std::array<double, 2>& in,
                  bool tables, double* values) {
  const Design_Materials& m = d.persistent;
  const double n = forces[0], moment = forces[2];
  int flags = DESIGN_DONE;
  values[W_DS_O] = values[W_DS_U] = values[W_S_O] = values[W_S_U] = CRACK_NO_LIMIT;
  // Faces stretched in the uncracked section (kN/m2 per metre of width).
  const double h = s.h / 100;
  const bool stretched[2] = {n / h + 6 * moment / (h * h) > 1e-3, n / h - 6 * moment / (h * h) > 1e-3};
  double as[2] = {in[0], in[1]};
  const bool from_load = d.crack_o.from_load;
  bool checked[2] = {false, false}, limited[2] = {false, false};
  double minimum[2] = {0, 0}, holds[2] = {0, 0};
  // Faces whose steel the largest reinforcement of both faces together
  // bounds: no steel holds their limit, or their minimum against restraint
  // does not fit beside the other face's steel.
  bool unholdable[2] = {false, false};
  for (int f = 0; f < 2; ++f) {
    const Crack_Options& o = f == 0 ? d.crack_o : d.crack_u;
    // A central restraint stretches both faces whatever the load does; a
    // bending restraint is taken at the faces the load stretches.
    const bool restrained = o.restraint == RESTRAINT_CENTRAL || (o.restraint == RESTRAINT_BENDING && stretched[f]);
    if (!restrained && (!stretched[f] || !from_load)) continue;
    checked[f] = true;
    limited[f] = stretched[f] && from_load;
    minimum[f] = restrained ? Crack_Minimum_Reinforcement(s, m, o) : 0.0;
    const double room = std::max(as[f], Face_Room(s, d.rules.max_ratio, as[1 - f]));
    unholdable[f] = minimum[f] > room * (1 + 1e-9);
    as[f] = std::max(as[f], std::min(minimum[f], room));
  }
  const bool short_minimum[2] = {unholdable[0], unholdable[1]};
  for (int pass = 0; pass < CRACK_SIZING_PASSES; ++pass) {
    bool grown = false;
    for (int f = 0; f < 2; ++f) {
      if (!limited[f]) continue;
      const Crack_Options& o = f == 0 ? d.crack_o : d.crack_u;
      const double a = tables ? Crack_Limits_Reinforcement(s, m, d.ecm, o, as[1 - f], n, moment, f == 0, d.rules.max_ratio)
                              : Crack_Reinforcement(s, m, d.ecm, o, as[1 - f], n, moment, f == 0, d.rules.max_ratio);
      // The steel only grows: what an earlier pass required stays.
      unholdable[f] = short_minimum[f] || a < 0;
      holds[f] = std::max(holds[f], a);
      if (holds[f] > as[f]) {
        as[f] = holds[f];
        grown = true;
      }
    }
    if (!grown) break;
  }
  // A face whose limit no steel holds, or whose minimum does not fit,
  // shows what the largest steel the rules allow it reaches: both faces
  // together stay within the largest ratio, the other face keeping its
  // steel.
  for (int f = 0; f < 2; ++f) {
    if (!checked[f] || !unholdable[f]) continue;
    holds[f] = std::max(holds[f], Face_Room(s, d.rules.max_ratio, as[1 - f]));
    as[f] = std::max(as[f], holds[f]);
    flags |= CHECK_CRACK_LIMIT | (f == 0 ? CHECK_CRACK_LIMIT_O : CHECK_CRACK_LIMIT_U);
  }
  for (int f = 0; f < 2; ++f) {
    if (!checked[f]) continue;
    const double required = unholdable[f] ? holds[f] : std::max(minimum[f], holds[f]);
    values[f == 0 ? W_MIN_O : W_MIN_U] = minimum[f];
    values[f == 0 ? W_AS_O : W_AS_U] = required;
    if (required > in[f] * (1 + 1e-6) + 1e-6) flags |= CHECK_CRACK_MORE;
  }
  for (int f = 0; f < 2 && from_load; ++f) {
    const Crack_Options& o = f == 0 ? d.crack_o : d.crack_u;
    if (tables) {
      const Crack_Limit_Result r = Crack_Limits(s, m, d.ecm, o, as[0], as[1], n, moment, f == 0);
      if (!r.solved) flags |= CHECK_NOT_SOLVED;
      values[f == 0 ? W_DS_O : W_DS_U] = r.ds_limit;
      values[f == 0 ? W_S_O : W_S_U] = r.s_limit;
      continue;
    }
    const double wk = Crack_Width(s, m, d.ecm, o, as[0], as[1], n, moment, f == 0);
    if (!std::isfinite(wk)) flags |= CHECK_NOT_SOLVED;
    values[f == 0 ? W_WK_O : W_WK_U] = std::isfinite(wk) ? wk : 0.0;
  }
  const Cracked_Stresses st = Cracked_Section(s, m.es, d.ecm, as[0], as[1], n, moment);
  if (!st.solved) return flags | CHECK_NOT_SOLVED;
  values[W_SIGMA_O] = st.sigma_s_o;
  values[W_SIGMA_U] = st.sigma_s_u;
  values[W_SIGMA_C] = std::min(st.sigma_c_o, st.sigma_c_u);
  return flags;
}

// Stresses of the cracked section with the steel in place, for the stress
// and the fatigue check; the fatigue check's shear with the shear
// reinforcement in place (asw and the cot theta and lever arm of its
// design; base stirrups alone take the lever arm of the limited rule).
int Section_Stresses(const Bar_Design& d, const Design_Section& s, const double* forces, const std::array<double, 2>& in,
                     const std::array<double, 3>& stirrups, Check_Role role, double* values) {
  if (role == ROLE_FATIGUE) {
    const Shear_Result v = Shear_Check(s, d.persistent, d.shear, forces[0], forces[1], forces[2], in[0], in[1]);
    values[F_V] = forces[1];
    values[F_VRDC] = v.v_rdc;
    const double z = stirrups[2] > 0 ? stirrups[2] : v.z;
    values[F_SIGMA_SW] = Fatigue_Stirrup_Stress(forces[1], stirrups[0], z, stirrups[1], d.shear.reinf_angle);
  }
  if (d.rules.family == FAMILY_DIN1045_88) {
    // DIN 1045 (7.88): an uncracked section's steel follows the concrete.
    const Din1045_Stresses st = Din1045_Working_Stresses(d, s, in[0], in[1], forces[0], forces[2]);
    if (!st.solved) return DESIGN_DONE | CHECK_NOT_SOLVED;
    values[F_SIGMA_S_O] = st.sigma_s_o;
    values[F_SIGMA_S_U] = st.sigma_s_u;
    values[F_SIGMA_C_O] = st.sigma_c_o;
    values[F_SIGMA_C_U] = st.sigma_c_u;
    return DESIGN_DONE;
  }
  const Cracked_Stresses st = Cracked_Section(s, d.persistent.es, d.ecm, in[0], in[1], forces[0], forces[2]);
  if (!st.solved) return DESIGN_DONE | CHECK_NOT_SOLVED;
  if (role == ROLE_STRESS) {
    values[S_SIGMA_C] = std::min(st.sigma_c_o, st.sigma_c_u);
    values[S_SIGMA_S_O] = st.sigma_s_o;
    values[S_SIGMA_S_U] = st.sigma_s_u;
  } else {
    values[F_SIGMA_S_O] = st.sigma_s_o;
    values[F_SIGMA_S_U] = st.sigma_s_u;
    values[F_SIGMA_C_O] = st.sigma_c_o;
    values[F_SIGMA_C_U] = st.sigma_c_u;
  }
  return DESIGN_DONE;
}

// The check values of one combination at one point, by the check's role.
int Check_Combination(NachweisData*, int point, const double* forces, double* values, Lastkollektiv* combination,
                      ExtrInfoCell*) {
  if (!run || !run->current) return 0;
  const Check_Result& check = *run->current;
  const int k = Check_Bar_Of(check, point);
  if (k < 0 || !check.not_done.empty()) return 0;
  const Bar_Design& d = check.design[static_cast<size_t>(k)];
  if (!d.possible || !d.refused.empty()) return 0;
  const int station = point % STATIONS;
  const Design_Section& s = d.sections[static_cast<size_t>(station)];
  const bool accidental = combination && (combination->header.type & COMBI_TYPE6);
  switch (check.role) {
    case ROLE_BENDING: return Bending_And_Shear(d, s, accidental ? d.accidental : d.persistent, forces, values);
    case ROLE_CRACK:
      return Crack_Control(d, s, forces, In_Place(d, check.family, station), Crack_By_Tables(check, d), values);
    case ROLE_FATIGUE:
    case ROLE_STRESS:
      return Section_Stresses(d, s, forces, In_Place(d, check.family, station),
                              Stirrups_In_Place(d, check.family, station), check.role, values);
    default: return 0;
  }
}

int Begin_Check(NachweisData*, Nachweis* check, void*, int) {
  if (!run) return 0;
  const auto it = run->checks.find(check->header.id);
  run->current = it == run->checks.end() ? nullptr : it->second;
  return run->current != nullptr;
}

// The place of a bar in the input (the groups' states follow it); -1 for
// none.
int Input_Bar_Index(const Input& input, int bar) {
  for (size_t i = 0; i < input.bars.size(); ++i)
    if (input.bars[i].id == bar) return static_cast<int>(i);
  return -1;
}

// A station's states in each group of the check, with the group's flags.
std::vector<Din1045_Group_Station> Station_Of_Groups(Check_Result& check, size_t input_bar, int station) {
  std::vector<Din1045_Group_Station> out;
  const size_t s = static_cast<size_t>(station);
  for (Group_States& g : check.groups)
    if (input_bar < g.bars.size() && s < g.bars[input_bar].size() && input_bar < g.flags.size() &&
        s < g.flags[input_bar].size())
      out.push_back({&g.bars[input_bar][s], &g.flags[input_bar][s]});
  return out;
}

// The check's extremes into its result, per listed bar and station.
int Keep_Extremes(NachweisData*, Nachweis*, Nachweis_Extremwerte* extremes, void*, int) {
  if (!run || !run->current) return 0;
  Check_Result& check = *run->current;
  if (!extremes || !extremes->valid) return 1;  // nothing superposed: no numbers
  if (!check.unbalanced.empty()) return 1;      // combinations without a balanced state: no numbers
  check.superposed = true;
  // A range is formed within a group, as the result sets judge each group:
  // the most combinations of one group (the same count at every point).
  size_t combinations = 0;
  for (const Group_States& g : check.groups)
    if (!g.bars.empty() && !g.bars[0].empty()) combinations = std::max(combinations, g.bars[0][0].size());
  for (size_t k = 0; k < check.bars.size(); ++k) {
    const int first = Bar_Switch(check.bars[k]) * STATIONS;
    const int input_bar = Input_Bar_Index(*run->input, check.bars[k]);
    std::vector<Station_Extremes>& out = check.stations[k];
    out.assign(STATIONS, Station_Extremes{});
    for (int s = 0; s < STATIONS; ++s) {
      const int p = first + s;
      const double* min = Extreme_Matrix_Min_Row(&extremes->components, p);
      const double* max = Extreme_Matrix_Max_Row(&extremes->components, p);
      Station_Extremes& e = out[static_cast<size_t>(s)];
      for (int j = 0; j < POINT_COMPONENTS; ++j)
        for (int c = 0; c < POINT_COMPONENTS; ++c) {
          e.min[j][c] = min[j * COMPONENTS + c];
          e.max[j][c] = max[j * COMPONENTS + c];
        }
      const int count = extremes->values.cols;
      if (count > 0 && count == Value_Count(check.role)) {
        // Per value its extremes over all combinations (row j of the matrix
        // is the combination in which value j is extreme).
        const double* vmax = Extreme_Matrix_Max_Row(&extremes->values, p);
        const double* vmin = Extreme_Matrix_Min_Row(&extremes->values, p);
        for (int j = 0; j < count; ++j) {
          e.vmax[static_cast<size_t>(j)] = vmax[j * count + j];
          e.vmin[static_cast<size_t>(j)] = vmin[j * count + j];
        }
        const int governing = check.role == ROLE_BENDING ? B_SHEAR_RATIO : 0;
        std::copy_n(vmax + governing * count, count, e.governing.begin());
        e.design_flags = extremes->flags[p];
        e.computed = (e.design_flags & DESIGN_DONE) != 0;
        if (check.role == ROLE_BENDING) {
          e.as_o = e.vmax[B_AS_O];
          e.as_u = e.vmax[B_AS_U];
        }
        const Bar_Design& d = check.design[k];
        if (d.possible && check.role != ROLE_BENDING) e.in_place = In_Place(d, check.family, s);
        if (d.possible && check.role == ROLE_FATIGUE) {
          const std::array<double, 3> stirrups = Stirrups_In_Place(d, check.family, s);
          e.stirrups = stirrups[0];
          e.cot_theta = stirrups[1];
          e.one_state = combinations < 2;
          if (check.family == FAMILY_DIN1045_88 && e.computed && d.refused.empty() && input_bar >= 0)
            Din1045_One_Section(d, d.sections[static_cast<size_t>(s)],
                                Station_Of_Groups(check, static_cast<size_t>(input_bar), s), e);
        }
        // The later checks work with the steel to place: the bending
        // design's and what the crack check requires, at a face whose limit
        // no steel holds the largest steel the rules allow it.
        if (check.role == ROLE_BENDING || check.role == ROLE_CRACK)
          Raise_In_Place(check.family, check.bars[k], s, e.vmax[0], e.vmax[1]);
        // Stirrups of a shear check not met (to be avoided, or the struts
        // crushed) are not placed: the fatigue check judges the section
        // without them.
        if (check.role == ROLE_BENDING && (e.design_flags & CHECK_SHEAR_REINFORCED) &&
            !(e.design_flags & CHECK_SHEAR_FAILED))
          Keep_Stirrups(check.family, check.bars[k], s, e.vmax[B_ASW], e.governing[B_COT_THETA], e.governing[B_Z]);
      }
    }
  }
  return 1;
}

// The states of a group: each combination's components and reinforcement
// per point; a group whose superposition failed keeps none.
int Keep_Group(NachweisData*, Nachweis*, LastkollektivGruppe* group, LastkollektivGruppe_Result* result, void*,
               int) {
  if (!run || !run->current) return 0;
  if (!result || !result->valid || result->n_lk < 1 || result->components.cols != COMPONENTS) return 1;
  if (!run->current->unbalanced.empty()) return 1;
  const Input& input = *run->input;
  Group_States g;
  g.number = group->header.id;
  g.name = group->header.name ? group->header.name : "";
  const int count = result->values.cols;
  const bool designed = count > 0 && count == Value_Count(run->current->role);
  const bool bending = designed && run->current->role == ROLE_BENDING;
  auto states = [&](int point) {
    std::vector<Point_State> out(static_cast<size_t>(result->n_lk));
    for (int m = 0; m < result->n_lk; ++m) {
      Point_State& st = out[static_cast<size_t>(m)];
      std::copy_n(Gruppe_Lastkollektiv_Components(result, point, m), COMPONENTS, st.c);
      if (designed) {
        const double* v = Gruppe_Lastkollektiv_Values(result, point, m);
        std::copy_n(v, count, st.v.begin());
        if (bending) {
          st.as_o = v[B_AS_O];
          st.as_u = v[B_AS_U];
        }
      }
    }
    return out;
  };
  for (const Bar& bar : input.bars) {
    const int first = Bar_Switch(bar.id) * STATIONS;
    auto& stations = g.bars.emplace_back();
    auto& flags = g.flags.emplace_back();
    for (int s = 0; s < STATIONS; ++s) {
      stations.push_back(states(first + s));
      flags.push_back(designed ? result->flags[first + s] : 0);
    }
  }
  for (size_t n = 0; n < input.nodes.size(); ++n) g.nodes.push_back(states(points.first_node + static_cast<int>(n)));
  run->current->groups.push_back(std::move(g));
  return 1;
}

NachweisResultSource source{COMPONENTS, Picture_Results, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
NachweisValueOps value_ops[] = {
    {BENDING_VALUES, nullptr, nullptr, Check_Combination, nullptr, nullptr, nullptr},
    {CRACK_VALUES, nullptr, nullptr, Check_Combination, nullptr, nullptr, nullptr},
    {FATIGUE_VALUES, nullptr, nullptr, Check_Combination, nullptr, nullptr, nullptr},
    {STRESS_VALUES, nullptr, nullptr, Check_Combination, nullptr, nullptr, nullptr},
};
NachweisCalcOps steps = [] {
  NachweisCalcOps ops{};
  ops.Init_Nachweis = Begin_Check;
  ops.Exit_LastkollektivGruppe = Keep_Group;
  ops.Exit_Nachweis = Keep_Extremes;
  return ops;
}();
NachweisCalcType role_types[4]{}, plain_type{};  // per role from ROLE_BENDING

void Fill_Type(NachweisCalcType& type, const NachweisValueOps* values) {
  type = NachweisCalcType{static_cast<int>(points.point_map.size()),
                          0,
                          static_cast<int>(points.bars.size()),
                          points.point_map.data(),
                          points.bars.data(),
                          &source,
                          values,
                          &steps,
                          0,
                          nullptr};
}

Design_Materials Materials(const std::vector<double>& reals, size_t concrete, size_t steel, double gamma_c,
                           double gamma_s) {
  Design_Materials m;
  m.fck = reals[concrete];
  if (reals[concrete + 1] > 0 && reals[concrete + 1] <= 1) m.alpha = reals[concrete + 1];
  else m.alpha = ALPHA_CC_DEFAULT;
  m.eps_c2 = reals[concrete + 2];
  m.eps_c2u = reals[concrete + 3];
  m.n = reals[concrete + 4];
  m.fyk = reals[steel];
  m.eps_su = reals[steel + 2];
  m.es = reals[steel + 3];
  m.gamma_c = gamma_c;
  m.gamma_s = gamma_s;
  return m;
}

// Materials that the design can work with: strengths and strains of the
// right signs and a positive exponent.
bool Usable(const Design_Materials& m) {
  return m.fck > 0 && m.eps_c2 < 0 && m.eps_c2u <= m.eps_c2 && m.n > 0 && m.fyk > 0 && m.eps_su > 0 && m.es > 0 &&
         m.gamma_c > 0 && m.gamma_s > 0;
}

int Int_At(const Member_Props& p, size_t at, int otherwise) { return at < p.ints.size() ? p.ints[at] : otherwise; }
// A real of the member lines, or the value given when the lines hold none
// or one outside the range.
double Real_At(const Member_Props& p, size_t at, double otherwise, double lo, double hi) {
  const double v = at < p.reals.size() ? p.reals[at] : otherwise;
  return std::isfinite(v) && v >= lo && v <= hi ? v : otherwise;
}

// Ecm of normal concrete where the member lines give none: 22000 (fcm /
// 10)^0.3 with fcm = fck + 8.
double Ecm_Of(double fck) { return 22000 * std::pow((fck + 8) / 10, 0.3); }

// The options of shear, crack width, stresses and fatigue.
void Read_Check_Options(const Member_Props& p, int family, size_t steel, Bar_Design* d) {
  const Option_Positions& o = family == 2 ? EC2_OPTIONS : D1_OPTIONS;
  const double fck = d->persistent.fck;
  d->ecm = Real_At(p, o.ecm, 0, 1, 1e6);
  if (d->ecm <= 0 && fck > 0) d->ecm = Ecm_Of(fck);
  d->shear.designed = Int_At(p, o.shear, 1) != 0;
  d->shear.minimum = Int_At(p, o.no_min_shear, 0) == 0;
  d->shear.avoid = Int_At(p, o.avoid, 0) != 0;
  d->shear.strut_angle = Real_At(p, o.strut, 0, 0, 89.9);
  d->shear.reinf_angle = Real_At(p, o.reinf_angle, 90, 45, 90);
  d->shear.cover_d = Real_At(p, o.cover_d, 3, 0, 100);
  d->shear.fywk = Real_At(p, steel + SECOND_STEEL, d->persistent.fyk, 1, 5000);
  const double wk = Real_At(p, o.wk, 0.3, 0.01, 10);
  const bool short_term = Int_At(p, o.short_term, 0) != 0;
  // Lines without a value take the option record's defaults (good bond,
  // central restraint induced inside the member); a k_zt outside (0, 1]
  // takes the full tensile strength, the larger minimum reinforcement.
  const double kzt = Real_At(p, o.kzt, 1, 0.01, 1), kzt0 = Real_At(p, o.kzt0, 1, 0.01, 1);
  // A kind of 0 states no minimum reinforcement, as 3 does.
  const int bond = Int_At(p, o.bond, 0), restraint = Int_At(p, o.restraint, RESTRAINT_CENTRAL);
  const int kind = restraint % RESTRAINT_OUTSIDE == 0 ? RESTRAINT_NONE : restraint % RESTRAINT_OUTSIDE;
  const bool outside = restraint / RESTRAINT_OUTSIDE == 1;
  // Lines without the switches (the short layout) limit the crack width
  // from load for ordinary concrete, as the option record's defaults do.
  const int from_load = Int_At(p, o.from_load, 1), slow = Int_At(p, o.slow_hardening, 0);
  char fault[160] = "";
  if (bond != 0 && bond != 1)
    std::snprintf(fault, sizeof fault, "Stab %d: unbekannte Verbundangabe %d (0 gut, 1 schlecht)", d->bar, bond);
  else if (from_load != 0 && from_load != 1)
    std::snprintf(fault, sizeof fault, "Stab %d: unbekannter Schalter der Rissbreite aus Last %d (0 aus, 1 ein)",
                  d->bar, from_load);
  else if (slow != 0 && slow != 1)
    std::snprintf(fault, sizeof fault, "Stab %d: unbekannter Schalter für langsam erhärtenden Beton %d (0 aus, 1 ein)",
                  d->bar, slow);
  else if (restraint < 0 || restraint >= 2 * RESTRAINT_OUTSIDE || kind > RESTRAINT_NONE)
    std::snprintf(fault, sizeof fault, "Stab %d: unbekannte Art der Mindestbewehrung gegen Zwang %d", d->bar,
                  restraint);
  d->crack_fault = fault;
  // The limiting diameters of the code the check names: DIN 1045-1's own
  // table for its family, the annex's formula for Eurocode 2.
  const int basis = family == 1 ? BASIS_DIN_1045_1 : BASIS_EC2_ANNEX;
  d->crack_o = {wk, Real_At(p, o.ds_o, 16, 1, 100), short_term, kzt, kzt0, bond == 1, kind, outside, from_load == 1,
                slow == 1, basis};
  d->crack_u = {wk, Real_At(p, o.ds_u, 16, 1, 100), short_term, kzt, kzt0, bond == 1, kind, outside, from_load == 1,
                slow == 1, basis};
  // Permissible stresses: the concrete's negative (compression), the
  // steel's positive; a value of the wrong sign falls back to the factors
  // 0.6 fck and 0.8 fyk.
  d->sigma_c_limit = Real_At(p, o.sigma_c, -0.6 * fck, -1000, -0.001);
  d->sigma_s_limit = Real_At(p, o.sigma_s, 0.8 * d->persistent.fyk, 0.001, 5000);
  if (d->fachbericht) {
    // The Fachbericht's struts and its stress limits of the rare
    // combination, whatever the exposure; a stricter value of the lines
    // stands.
    d->shear.cot_min = FACHBERICHT_COT_MIN;
    d->shear.cot_max = FACHBERICHT_COT_MAX;
    d->sigma_c_given = d->sigma_c_limit;
    d->sigma_s_given = d->sigma_s_limit;
    d->sigma_c_limit = std::max(d->sigma_c_limit, -FACHBERICHT_SIGMA_C_SHARE * fck);
    d->sigma_s_limit = std::min(d->sigma_s_limit, FACHBERICHT_SIGMA_S_SHARE * d->persistent.fyk);
  }
  d->fatigue_range = Real_At(p, o.range, 0, 0, 5000);
  d->fatigue_range_v = Real_At(p, o.range_v, 0, 0, 5000);
  d->base_stirrups = Real_At(p, BASE_STIRRUPS, 0, 0, 1e4);
  d->t0 = Int_At(p, o.t0, 28) > 0 ? Int_At(p, o.t0, 28) : 28;
}

// The bar's length and its sections at the stations, for a bar that can be
// designed.
void Station_Sections(const Input& input, const Member_Props& p, Bar_Design* d) {
  const Bar* b = input.bar(d->bar);
  if (!d->possible || !b) return;
  d->length = Bar_Length(input, *b);
  for (int s = 0; s < STATIONS; ++s)
    d->sections.push_back(Station_Section(input, *b, p, d->length * s / STATIONS_PER_BAR));
}

Bar_Design Design_Of(const Input& input, int type, int bar) {
  Bar_Design d;
  d.bar = bar;
  const Member_Props* p = Props_Of(input, bar);
  d.props = p;
  const int family = Code_Family(type);
  if (!p || family == 0) return d;
  if (p->ints.size() > DESIGN_SWITCH && p->ints[DESIGN_SWITCH] == 0) {
    d.switched_off = true;
    return d;
  }
  // A ratio outside (0, 100] per cent is no ratio a section can have: the default stands.
  if (p->reals.size() > MAX_RATIO && p->reals[MAX_RATIO] > 0 && p->reals[MAX_RATIO] <= 100)
    d.rules.max_ratio = p->reals[MAX_RATIO] / 100.0;
  if (family == FAMILY_DIN1045_88) {
    Din1045_Design_Of(*p, &d);
    Station_Sections(input, *p, &d);
    return d;
  }
  const size_t concrete = family == 2 ? EC2_CONCRETE : D1_CONCRETE, steel = family == 2 ? EC2_STEEL : D1_STEEL;
  if (p->reals.size() < steel + 4) return d;
  d.rules.family = family;
  const size_t minimum = family == 2 ? EC2_MINIMUM : D1_MINIMUM;
  d.rules.minimum = p->ints.size() > minimum && p->ints[minimum] > 0;
  double factors[BOP_FACTORS];
  Bop_Partial_Factors(type, factors);
  // Pairs of (gamma_c, gamma_s): the first for the persistent and transient
  // situation, the second for the accidental one.
  d.persistent = Materials(p->reals, concrete, steel, factors[2], factors[3]);
  d.accidental = Materials(p->reals, concrete, steel, factors[4], factors[5]);
  d.possible = Usable(d.persistent) && Usable(d.accidental);
  d.fachbericht = Fachbericht_Type(type);
  Read_Check_Options(*p, family, steel, &d);
  Station_Sections(input, *p, &d);
  return d;
}

// Groups of the default generator evaluate every combination on its own, so
// that each is designed with the factors of its own situation.
void Evaluate_Each_Combination(Nachweisgruppe* list) {
  if (!list) return;
  for (int i = 0; i < Count_Nachweise(list); ++i) {
    Nachweis* check = Get_Nachweis(list, i);
    if (!check) continue;
    for (int g = 0; g < Count_LastkollektivGruppen(check); ++g) {
      LastkollektivGruppe* group = Get_LastkollektivGruppe(check, g);
      if (group && group->generator == Get_Default_Generator_Table()) group->generator = Get_Default_Generator_Copy();
    }
  }
}

// The crack check's method from its check data; a method the engine does
// not have leaves the check undone with the reason. A bar whose crack
// options are faulty, or whose limit w_k lies below the tables of their
// method, leaves its check undone.
void Choose_Crack_Method(const Check_Info& info, Check_Result& c) {
  c.crack_method = info.data.empty() ? CRACK_UNSPECIFIED : info.data[0];
  switch (c.crack_method) {
    case CRACK_UNSPECIFIED:
    case CRACK_DIRECT:
    case CRACK_BY_TABLES: break;
    case CRACK_HEFT_400: c.not_done = "das Rissnachweisverfahren nach Heft 400 hat das Stabwerksprogramm nicht"; return;
    case CRACK_NOAKOWSKI: c.not_done = "das Rissnachweisverfahren nach Noakowski hat das Stabwerksprogramm nicht"; return;
    default: c.not_done = "unbekanntes Rissnachweisverfahren " + std::to_string(c.crack_method); return;
  }
  for (Bar_Design& d : c.design) {
    if (!d.possible) continue;
    if (!d.crack_fault.empty()) {
      d.refused = d.crack_fault;
      continue;
    }
    if (!Crack_By_Tables(c, d) || d.crack_o.wk_limit >= CRACK_TABLE_WK_MIN - 1e-9) continue;
    char text[300];
    std::snprintf(text, sizeof text,
                  "Stab %d: w\xCE\\k\xCEr = %.2f mm liegt unter den Tabellen der Grenzdurchmesser und Stababstände "
                  "(ab %.1f mm); nur mit direkter Berechnung",
                  d.bar, d.crack_o.wk_limit, CRACK_TABLE_WK_MIN);
    d.refused = text;
  }
}

// The shear design's lever arm from the design check's data (its third
// int, Lever_Arm); a check without data keeps the limited rule. A choice
// the engine does not know leaves the check undone with the reason.
void Choose_Lever_Arm(const Check_Info& info, Check_Result& c) {
  constexpr size_t LEVER_ARM_AT = 2;
  if (info.data.size() <= LEVER_ARM_AT) return;
  const int lever_arm = info.data[LEVER_ARM_AT];
  if (lever_arm != LEVER_FROM_BENDING && lever_arm != LEVER_LIMITED && lever_arm != LEVER_BENDING_LIMITED) {
    c.not_done = "unbekannte Wahl des inneren Hebelarms der Schubbemessung " + std::to_string(lever_arm) +
                 " (0 aus Biegebemessung, 1 0.9 d begrenzt, 2 aus Biegebemessung begrenzt)";
    return;
  }
  for (Bar_Design& d : c.design) d.shear.lever_arm = lever_arm;
}

int Remember_Check(Nachweis* check, void* word) {
  *static_cast<int*>(word) = check->header.id;
  return 1;
}

}  // namespace

bool Crack_By_Tables(const Check_Result& check, const Bar_Design& design) {
  return check.crack_method == CRACK_BY_TABLES && !design.crack_o.poor_bond;
}

Check_Role Role_Of(int check_type) {
  if (!Code_Family(check_type)) return ROLE_NONE;
  switch (check_type % 10) {
    case 1: return ROLE_BENDING;
    case 2: return ROLE_CRACK;
    case 3: return ROLE_FATIGUE;
    case 4: return ROLE_STRESS;
    default: return ROLE_NONE;
  }
}

int Code_Family(int check_type) {
  if (check_type >= 1 && check_type <= 3) return FAMILY_DIN1045_88;
  if ((check_type >= 31 && check_type <= 34) || Fachbericht_Type(check_type)) return 1;
  if ((check_type >= 41 && check_type <= 44) || (check_type >= 91 && check_type <= 94)) return 2;
  return 0;
}

bool Fachbericht_Type(int check_type) { return check_type >= 61 && check_type <= 64; }

int Value_Count(Check_Role role) {
  switch (role) {
    case ROLE_BENDING: return BENDING_VALUES;
    case ROLE_CRACK: return CRACK_VALUES;
    case ROLE_FATIGUE: return FATIGUE_VALUES;
    case ROLE_STRESS: return STRESS_VALUES;
    default: return 0;
  }
}

int Design_Family(int check_type) {
  switch (check_type) {
    case 31:
    case 61:
      return 1;
    case 41:
    case 91:
      return 2;
    case 1: return FAMILY_DIN1045_88;
    default:
      return 0;
  }
}

void Prepare_Check_Points(const Input& input) {
  points = Points{};
  for (const Bar& b : input.bars) points.bars.push_back(b.id);
  std::sort(points.bars.begin(), points.bars.end());
  for (size_t k = 0; k < points.bars.size(); ++k) points.point_map.insert(points.point_map.end(), STATIONS, static_cast<int>(k));
  points.first_node = static_cast<int>(points.point_map.size());
  points.point_map.insert(points.point_map.end(), input.nodes.size(), -1);
  for (int r = 0; r < 4; ++r) Fill_Type(role_types[r], &value_ops[r]);
  Fill_Type(plain_type, nullptr);
}

const int* Check_Descriptor_Param(int check_type) {
  const Check_Role role = Role_Of(check_type);
  return Nachweis_Calc_Type_Param(role == ROLE_NONE ? &plain_type : &role_types[role - ROLE_BENDING]);
}

Design_Section Station_Section(const Input& input, const Bar& bar, const Member_Props& props, double x) {
  const double r = Bar_Ratio(input, bar, x);
  Design_Section s;
  s.h = bar.thickness_at(r);
  s.b = bar.width_at(r);
  s.cover_o = props.reals.size() > COVER_U ? props.reals[COVER_O] : 0.0;
  s.cover_u = props.reals.size() > COVER_U ? props.reals[COVER_U] : 0.0;
  return s;
}

double Base_Reinforcement(const Member_Props& props, bool face_o) {
  const size_t at = face_o ? BASE_O : BASE_U;
  const double v = props.reals.size() > at ? props.reals[at] : 0.0;
  return std::isfinite(v) && v > 0 ? v : 0.0;
}

std::string Unbalanced_Reason(const std::vector<int>& pictures) {
  std::string text = pictures.size() == 1 ? "Lastbild " : "Lastbilder ";
  for (size_t k = 0; k < pictures.size(); ++k) text += (k ? ", " : "") + std::to_string(pictures[k]);
  return text + " ohne Gleichgewicht bei nur gedrückter Bettung";
}

namespace {

// The checks after the bending design judge the steel that the family's
// earlier bending and crack checks require (In_Place). Where such a check
// takes no forces from its pictures without a balanced state, that steel is
// not known: a crack, stress or fatigue check on what is left would judge
// too little steel, so it is not carried out either and names the check it
// misses and its pictures.
void Leave_Out_Checks_On_Steel_Not_Designed(std::vector<Check_Result>& checks) {
  for (size_t k = 0; k < checks.size(); ++k) {
    Check_Result& c = checks[k];
    if (c.family == 0 || !c.unbalanced.empty() ||
        (c.role != ROLE_CRACK && c.role != ROLE_STRESS && c.role != ROLE_FATIGUE))
      continue;
    for (size_t j = 0; j < k; ++j) {
      const Check_Result& before = checks[j];
      if (before.family != c.family || before.unbalanced.empty() ||
          (before.role != ROLE_BENDING && before.role != ROLE_CRACK))
        continue;
      c.unbalanced = before.unbalanced;
      if (c.not_done.empty())
        c.not_done = "die vorhandene Bewehrung aus Nachweis " + std::to_string(before.number) +
                     " ist nicht bemessen: " + Unbalanced_Reason(before.unbalanced);
      break;
    }
  }
}

}  // namespace

Pulling_Springs Find_Pulling_Springs(const Input& input, const std::vector<Picture_Result>& results,
                                     const Check_Info& info) {
  constexpr double ROUNDOFF_PRESSURE = 1e-3;  // kN/m2: the roundoff of a pressure that vanishes
  Pulling_Springs out;
  for (const Check_Group& group : info.groups)
    for (const int picture : group.pictures) {
      if (picture < 1 || static_cast<size_t>(picture) > results.size()) continue;
      bool pulls = false;
      for (const Bar_Result& b : results[static_cast<size_t>(picture - 1)].bars) {
        // Cut-off springs press wherever their part's middle does; at a
        // station on the edge of the contact they may show a little tension.
        const Bar* bar = input.bar(b.bar);
        if (!bar || (input.iteration.tension_cutoff && bar->cutoff)) continue;
        for (const Station& st : b.stations) {
          if (!st.contact || st.bedding >= -ROUNDOFF_PRESSURE) continue;
          pulls = true;
          out.least = std::min(out.least, st.bedding);
          if (std::find(out.bars.begin(), out.bars.end(), b.bar) == out.bars.end()) out.bars.push_back(b.bar);
        }
      }
      if (pulls && std::find(out.pictures.begin(), out.pictures.end(), picture) == out.pictures.end())
        out.pictures.push_back(picture);
    }
  std::sort(out.pictures.begin(), out.pictures.end());
  std::sort(out.bars.begin(), out.bars.end());
  return out;
}

std::vector<Check_Result> Superpose_Checks(const Input& input, const std::vector<Picture_Result>& results) {
  std::vector<Check_Result> out(input.check_info.size());
  Run r;
  r.input = &input;
  for (const Picture_Result& picture : results) {
    std::vector<double> rows(points.point_map.size() * COMPONENTS, 0.0);
    for (const Bar_Result& b : picture.bars) {
      const int sw = Bar_Switch(b.bar);
      const Bar* bar = input.bar(b.bar);
      if (sw < 0 || !bar) continue;
      for (size_t s = 0; s < b.stations.size() && s < STATIONS; ++s) {
        const Station& st = b.stations[s];
        const Bar_Displacement d = Station_Displacement(input, *bar, st);
        double* row = &rows[(static_cast<size_t>(sw) * STATIONS + s) * COMPONENTS];
        row[C_N] = st.n;
        row[C_V] = st.v;
        row[C_M] = st.m;
        row[C_ALONG] = d.along;
        row[C_ACROSS] = d.across;
        row[C_ROT] = st.rot;
        row[C_SOIL] = st.contact ? st.bedding : 0.0;
      }
    }
    for (size_t n = 0; n < input.nodes.size(); ++n) {
      const Node_Values v = Node_Result(input, picture, input.nodes[n].id);
      double* row = &rows[(static_cast<size_t>(points.first_node) + n) * COMPONENTS];
      row[C_FY] = v.fy;
      row[C_FZ] = v.fz;
      row[C_MOMENT] = v.m;
      row[C_UY] = v.uy;
      row[C_UZ] = v.uz;
      row[C_TURN] = v.rot;
    }
    r.pictures.push_back(std::move(rows));
  }
  for (size_t k = 0; k < out.size(); ++k) {
    const Check_Info& info = input.check_info[k];
    Check_Result& c = out[k];
    c.number = info.number;
    c.type = info.type;
    c.design_check = Design_Family(info.type) != 0;
    c.role = Role_Of(info.type);
    c.family = Code_Family(info.type);
    for (int bar : info.bars)
      if (const Bar* b = input.bar(bar); b && b->kind == BAR_CONCRETE) c.bars.push_back(bar);
    c.stations.resize(c.bars.size());
    for (int bar : c.bars) c.design.push_back(Design_Of(input, info.type, bar));
    if (c.role == ROLE_CRACK && c.family == FAMILY_DIN1045_88) c.not_done = DIN1045_CRACK_NOT_DONE;
    else if (c.role == ROLE_CRACK) Choose_Crack_Method(info, c);
    if (c.role == ROLE_BENDING) Choose_Lever_Arm(info, c);
    c.pulling = Find_Pulling_Springs(input, results, info);
    for (const Check_Group& group : info.groups)
      for (const int picture : group.pictures)
        if (picture >= 1 && static_cast<size_t>(picture) <= results.size() &&
            results[static_cast<size_t>(picture - 1)].unbalanced.number != 0 &&
            std::find(c.unbalanced.begin(), c.unbalanced.end(), picture) == c.unbalanced.end())
          c.unbalanced.push_back(picture);
    std::sort(c.unbalanced.begin(), c.unbalanced.end());
    if (!c.unbalanced.empty() && c.not_done.empty()) c.not_done = Unbalanced_Reason(c.unbalanced);
    r.checks[c.number] = &c;
  }
  Leave_Out_Checks_On_Steel_Not_Designed(out);
  if (!input.checks || out.empty()) return out;
  Evaluate_Each_Combination(input.checks);
  run = &r;
  int last = 0;
  const int ok = Calc_Nachweis_Result(input.checks, nullptr, -1, Remember_Check, &last);
  run = nullptr;
  if (!ok) Fail(MSG_SUPERPOSITION, {Word(last)});
  return out;
}

}  // namespace rofa
