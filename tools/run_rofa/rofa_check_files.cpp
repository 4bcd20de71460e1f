// The check sets from the groups' states that the superposition kept: the
// extremes and the governing values are taken over each group's
// combinations as the engine superposed them, nothing is solved again.
// Units as in the load pictures: displacements mm, rotations mrad, forces
// kN, moments kNm, soil pressure kN/m2; reinforcement cm2 per bar width, the
// reinforcement ratio in per cent of the concrete area.
//
// What the readers leave to the writer:
//   a vertex line holds the results of its station: in the extremes the
//   minima of longitudinal displacement, deflection, rotation, N, Q, M,
//   soil pressure and the beam characteristic number, then their maxima,
//   then, for the bending design, the sixteen design values (below); in the
//   check values those eight results of the combination that governs the
//   reinforcement at the station, then the sixteen design values;
//   a station without a design of its own (a stiff bar, a bar the check
//   does not design, a failed design) shows in the check values the
//   combination that governs the group's largest reinforcement (the first
//   when none is designed), and so does the node table;
//   the sixteen design values, in the order of their codes: reinforcement
//   of face o and face u (the larger of the bending design's and the base
//   reinforcement), the reinforcement ratio, the reinforcement beyond the
//   base reinforcement of each face, the base reinforcement of each face,
//   the bending design's reinforcement of each face (the largest any
//   combination of the group requires), then compression reinforcement,
//   which the engine does not compute (0, its bit clear), and the shear
//   design under its own bit: the largest shear reinforcement of the
//   group's combinations (cm2/m2; 0 where the shear check is not met), and
//   of the combination with the largest V_Ed / V_Rd,c its V_Ed, V_Rd,c and
//   V_Rd,max (kN), and the range of the station (1 without shear
//   reinforcement, 2 with it, 3 not met);
//   the crack check's values, in the order of their codes, in both sets:
//   the reinforcement of face o and u (the larger of the steel in place
//   before the check and what the check requires), the ratio, what the
//   check adds to the steel in place at each face, the steel in place at
//   each face (the base reinforcement and what the family's earlier checks
//   require), the minimum reinforcement for crack control of each face, the
//   largest bar diameter the code's limits allow at face o and u, w_k of
//   face o and u, the largest bar spacing the limits allow at face o and u,
//   and the verdict (1 met, 3 not met); w_k the largest, the diameters and
//   spacings the least over the group's combinations; where no
//   reinforcement up to the largest holds the limit the reinforcement is
//   the largest the rules allow that face, the steel to place, and the
//   figures are those it reaches; w_k only under the
//   direct calculation (bit WIDTHS), the diameter and spacing of a face
//   only where the limits were applied to it stretched (bits LIMITS_O and
//   LIMITS_U), else 0 with their bit clear; the verdict under a bit of its
//   own (VERDICT), so that a station with a stretched face without steel
//   shows the check not met and no value; the verdicts of the crack, stress
//   and fatigue checks judge the group's own combinations, not the check's;
//   the stress check's values: the steel in place as reinforcement and as
//   base, 0 added, then in the check values the largest steel stress of face
//   o and u and the least concrete stress, in the extremes the least steel
//   stress of face o and u, the least concrete stress, the largest steel
//   stress of face o and u and the largest concrete stress; in both sets
//   then 0 up to the sixteenth value, the verdict (1 met, 3 not met) under
//   the bit VERDICT, alone where a stretched face has no steel;
//   the fatigue check's extremes (category 15): the steel in place as for
//   stresses, the stress range of the steel of face o and u, the concrete's
//   fatigue utilisation, the least steel stress of face o and u, the least
//   concrete stress, the largest steel stress of face o and u, and the
//   verdict (1 met, 3 not met) under the bit VERDICT, which stays clear (the
//   verdict 0) where a part of the check is not carried out (no stress
//   range of the steel or of the shear reinforcement in place is given);
//   after the verdict, as a seventeenth value that readers of the older
//   sixteen take as optional, the shear's fatigue utilisation U_v under the
//   bit SHEAR_FATIGUE, clear (and the value 0) where it is not computed,
//   the files' infinity 1e100 where V_Rd,c without stirrups is not
//   positive (with stirrups and no range limit it is not computed);
//   the range check of DIN 1045 (7.88) (check kind 3, its extremes of
//   category 15 as well): the steel in place as for stresses and the stress
//   range of the steel of face o and u, nine values;
//   a fatigue or range check's group of one combination forms no range: its
//   stations have no values (bits clear), the check is not carried out;
//   a station of these checks without computed values (a bar the check does
//   not design, a stretched face without steel) has its bits clear (but
//   for the verdict of a face without steel) and its values 0; its check
//   values show the combination of the group's largest
//   crack width or steel stress (the first when none is computed);
//   the design summary: per face the base reinforcement, the reinforcement
//   to place (the largest of the base reinforcement, the bending design of
//   all designed checks, its minimum included, and what the crack checks
//   require, their minimum against restraint included), the ratio, the
//   largest shear reinforcement (under the shear bit, which stays clear
//   where the shear check is not met, so that no table reads its stirrups
//   as none needed) and, as the last float under a bit of its own
//   (SUMMARY_MARK), the marks of the checks that fail there or are not
//   carried out, the ones the design list names beside the steel, one
//   digit each in ascending order (Steel_Mark: 0 none, 1 bending, 2 crack
//   limit, 3 struts crushing, 4 shear, 5 both faces together beyond the
//   largest reinforcement, 6 a crack check not carried out there, 7
//   stresses, 8 fatigue, 9 a fatigue or stress check or a part not carried
//   out), so that a table of the steel shows a failing
//   station as such; a station where a check fails keeps its steel (the
//   largest the rules allow where no steel holds), as the design list shows
//   it beside the verdict; only a station without an ultimate state has no
//   values;
//   values no bit enables are always computed; a value whose bit is clear
//   is written as 0;
//   a set's description is the group's number and «check name: group
//   name»; the summary's is 1 and «Bemessung»; the layer types are titled
//   after the first check of their code.
#include "tools/run_rofa/rofa_check_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "tools/run_rofa/rofa_crack_limits.h"
#include "tools/run_rofa/rofa_verdicts.h"

namespace rofa {

namespace {

constexpr int CATEGORY_SUMMARY = 5, CATEGORY_EXTREMES = 7, CATEGORY_VALUES = 11;
constexpr unsigned BENDING = 1;   // availability bit of the bending design's values
constexpr unsigned SHEAR = 2;     // availability bit of the shear design's values
constexpr unsigned CRACK = 4;     // of the crack check's values
constexpr unsigned FATIGUE = 8;   // of the fatigue check's values
constexpr unsigned STRESS = 0x20; // of the stress check's values
constexpr unsigned LIMITS_O = 0x80, LIMITS_U = 0x100;  // the crack limits' bar diameter and spacing of a face
constexpr unsigned WIDTHS = 0x200;  // the crack widths calculated directly
constexpr unsigned VERDICT = 0x400; // the verdict of a crack, stress or fatigue check
constexpr unsigned SHEAR_FATIGUE = 0x800;  // the shear's fatigue utilisation U_v
// The design summary's mark of the station's failing check; its bits are
// the summary's own, so it shares a value with LIMITS_U of the crack sets.
constexpr unsigned SUMMARY_MARK = 0x100;
constexpr int RESULTS = 8;        // per station: u, w, rotation, N, Q, M, soil pressure, characteristic number
constexpr int DESIGN_VALUES = 16;
constexpr int VALUES_FLOATS = RESULTS + DESIGN_VALUES;  // of the designed check kind
constexpr int EXTREMES_DESIGN_AT = 2 * RESULTS;         // where the extremes' design values begin
constexpr int SUMMARY_FLOATS = 7;
constexpr int DESIGNED_KIND = 31;  // the check kind whose lists show the bending design
constexpr int CRACK_KIND = 32, FATIGUE_KIND = 33, STRESS_KIND = 34;
constexpr int RANGE_KIND = 3;  // the range check of DIN 1045 (7.88)
constexpr int CATEGORY_FATIGUE_EXTREMES = 15;  // extremes with the fatigue check's values
// The crack and stress checks' values in both sets, the verdict last; the
// fatigue's verdict at the same place, U_v after it.
constexpr int CRACK_ROW = 16, STRESS_VALUES_ROW = 16, STRESS_EXTREMES_ROW = 16, FATIGUE_ROW = 17;
// The range check of DIN 1045 (7.88) (check kind 3): the steel in place and
// the stress ranges of face o and u, no more.
constexpr int RANGE_ROW = 9;
constexpr size_t VERDICT_AT = 15;
constexpr double MET = 1, NOT_MET = 3;
constexpr double MM = 1000;        // m to mm, rad to mrad

// The sub-kind of the result-set codes: 1 for the older design codes, 5
// for the families 31 to 34, 41 to 44 and 61 to 64, 0 for every other type.
int Sub_Kind(int type) {
  if (type >= 1 && type <= 3) return 1;
  if ((type >= 31 && type <= 34) || (type >= 41 && type <= 44) || (type >= 61 && type <= 64)) return 5;
  return 0;
}

// The check kind the readers see: the families 41 to 44 and 61 to 64 read
// as 31 to 34.
int Check_Kind(int type) {
  if (type >= 41 && type <= 44) return type - 10;
  if (type >= 61 && type <= 64) return type - 30;
  return type;
}

// The floats of a vertex line in the extremes of a sub-kind and check kind.
int Extreme_Floats(int sub, int kind, int category) {
  if (sub == 0) return 16;
  switch (kind) {
    case 1: return 31;
    case 2: return 25;
    case 3: return category == CATEGORY_FATIGUE_EXTREMES ? EXTREMES_DESIGN_AT + RANGE_ROW : 16;
    case 31: return 32;
    case 32: return EXTREMES_DESIGN_AT + CRACK_ROW;
    case 33: return category == CATEGORY_FATIGUE_EXTREMES ? EXTREMES_DESIGN_AT + FATIGUE_ROW : 16;
    case 34: return EXTREMES_DESIGN_AT + STRESS_EXTREMES_ROW;
    default: return 16;
  }
}

bool Design_Computed(int flags) { return (flags & DESIGN_DONE) && !(flags & (DESIGN_LIMIT | DESIGN_FAILED)); }

using Design_Row = std::array<double, DESIGN_VALUES>;

// The design values of a station from the bending design's reinforcement.
Design_Row Design_Values(const Member_Props& props, const Design_Section& section, double asb_o, double asb_u) {
  const double base_o = Base_Reinforcement(props, true), base_u = Base_Reinforcement(props, false);
  const double as_o = std::max(asb_o, base_o), as_u = std::max(asb_u, base_u);
  const double area = section.b * section.h;
  Design_Row v{};
  v[0] = as_o;
  v[1] = as_u;
  v[2] = area > 0 ? 100 * (as_o + as_u) / area : 0.0;
  v[3] = std::max(0.0, asb_o - base_o);
  v[4] = std::max(0.0, asb_u - base_u);
  v[5] = base_o;
  v[6] = base_u;
  v[7] = asb_o;
  v[8] = asb_u;
  return v;
}

// What the sets of one input share: the bars by id with their input index.
struct Frame_View {
  const Input& input;
  std::vector<const Bar*> order = Beam_Order(input);
  std::map<int, size_t> index;  // bar id -> input index
  explicit Frame_View(const Input& in) : input(in) {
    for (size_t i = 0; i < in.bars.size(); ++i) index[in.bars[i].id] = i;
  }
  double x(const Bar& bar, int station) const { return Bar_Length(input, bar) * station / STATIONS_PER_BAR; }
  // The beam characteristic number for an axial force (tension positive).
  double characteristic(const Bar& bar, int station, double n) const {
    const double ei = Bending_Stiffness(input, bar, x(bar, station));
    return n < 0 && ei > 0 ? Bar_Length(input, bar) * std::sqrt(-n / ei) : 0.0;
  }
  std::array<double, RESULTS> results(const Bar& bar, int station, const Point_State& st) const {
    return {st.c[C_ALONG] * MM, st.c[C_ACROSS] * MM, st.c[C_ROT] * MM, st.c[C_N],
            st.c[C_V],          st.c[C_M],          st.c[C_SOIL],      characteristic(bar, station, st.c[C_N])};
  }
};

// The bending design of one check's group at a station, where computed,
// and its shear design.
struct Station_Design {
  const Bar_Design* bar = nullptr;
  bool computed = false;
  double asb_o = 0, asb_u = 0;
  bool shear = false;
  double asw = 0, v_ed = 0, v_rdc = 0, v_rdmax = 0, range = 0;
};

// The shear values of the design row.
void Add_Shear(const Station_Design& d, Design_Row& v) {
  v[11] = d.asw;
  v[12] = d.v_ed;
  v[13] = d.v_rdc;
  v[14] = d.v_rdmax;
  v[15] = d.range;
}

const Bar_Design* Design_Of_Bar(const Check_Result& c, int bar) {
  for (const Bar_Design& d : c.design)
    if (d.bar == bar && d.possible && d.props) return &d;
  return nullptr;
}

Station_Design Design_At(const Check_Result& c, const Group_States& g, size_t bar_index, int bar, int station) {
  Station_Design out;
  out.bar = Design_Of_Bar(c, bar);
  const int flags = g.flags[bar_index][static_cast<size_t>(station)];
  out.computed = c.role == ROLE_BENDING && out.bar && Design_Computed(flags) &&
                 out.bar->sections.size() == STATIONS_PER_BAR + 1;
  double ratio = -1;
  for (const Point_State& st : g.bars[bar_index][static_cast<size_t>(station)]) {
    out.asb_o = std::max(out.asb_o, st.as_o);
    out.asb_u = std::max(out.asb_u, st.as_u);
    out.asw = std::max(out.asw, st.v[B_ASW]);
    if (st.v[B_SHEAR_RATIO] > ratio) {
      ratio = st.v[B_SHEAR_RATIO];
      out.v_ed = st.v[B_VED];
      out.v_rdc = st.v[B_VRDC];
      out.v_rdmax = st.v[B_VRDMAX];
    }
  }
  out.shear = out.computed && out.bar->shear.designed;
  out.range = (flags & CHECK_SHEAR_FAILED) ? 3 : (flags & CHECK_SHEAR_REINFORCED) ? 2 : 1;
  // A shear check that is not met (shear reinforcement to be avoided, or
  // the struts crushed) designs no stirrups: its reinforcement is no result.
  if (flags & CHECK_SHEAR_FAILED) out.asw = 0.0;
  return out;
}

// The check's own record of a station of a bar it lists (its steel in
// place; its flags cover all the check's combinations, the engine's lists
// judge by them); null for another bar.
const Station_Extremes* Check_Station(const Check_Result& c, int bar, int station) {
  for (size_t k = 0; k < c.bars.size() && k < c.stations.size(); ++k)
    if (c.bars[k] == bar && static_cast<size_t>(station) < c.stations[k].size())
      return &c.stations[k][static_cast<size_t>(station)];
  return nullptr;
}

// The values of a crack, stress or fatigue check at a station of a group,
// in the order of the set's codes (empty where not computed), and the state
// whose results the check values show: the largest crack width, else the
// largest steel stress (the first of equals).
struct Check_Row {
  std::vector<double> values;
  unsigned bits = 0;         // the bits of the values beyond the check's own
  bool verdict_only = false;  // a verdict without values (bit VERDICT alone)
  size_t governing = 0;
};

// The row padded with 0 up to the verdict, which ends it.
void Add_Verdict(std::vector<double>& v, bool met) {
  v.resize(VERDICT_AT, 0.0);
  v.push_back(met ? MET : NOT_MET);
}

// The availability bits of a row shown in a set of the layout.
unsigned Row_Mask(const Check_Row& row, const Set_Layout& layout) {
  return row.verdict_only ? VERDICT : layout.bits | row.bits;
}

double Governing_Key(Check_Role role, const Point_State& st) {
  switch (role) {
    case ROLE_CRACK: return std::max(st.v[W_WK_O], st.v[W_WK_U]);
    case ROLE_STRESS: return std::max(st.v[S_SIGMA_S_O], st.v[S_SIGMA_S_U]);
    default: return std::max(st.v[F_SIGMA_S_O], st.v[F_SIGMA_S_U]);
  }
}

Check_Row Other_Check_Row(const Check_Result& c, const Group_States& g, size_t bar_index, int bar, int station,
                          bool extremes) {
  Check_Row out;
  const std::vector<Point_State>& states = g.bars[bar_index][static_cast<size_t>(station)];
  for (size_t m = 1; m < states.size(); ++m)
    if (Governing_Key(c.role, states[m]) > Governing_Key(c.role, states[out.governing])) out.governing = m;
  const Bar_Design* d = Design_Of_Bar(c, bar);
  const Station_Extremes* e = Check_Station(c, bar, station);
  // The set shows one group: its verdict goes by the flags of the group's
  // own combinations, not by the check's over all its groups.
  const int flags = g.flags[bar_index][static_cast<size_t>(station)];
  if (!d || !e || !e->computed || !(flags & DESIGN_DONE) || states.empty() ||
      d->sections.size() != STATIONS_PER_BAR + 1)
    return out;
  // A stretched face without steel has no cracked state: the crack and the
  // stress check are not met there, and no value is computed. A crack check
  // that forms only the minimum reinforcement against restraint does not
  // need the cracked state.
  const bool minimum_only = c.role == ROLE_CRACK && !d->crack_o.from_load;
  if ((flags & CHECK_NOT_SOLVED) && !minimum_only) {
    if (c.role == ROLE_CRACK || c.role == ROLE_STRESS) {
      Add_Verdict(out.values, false);
      out.verdict_only = true;
    }
    return out;
  }
  // The group's own extremes of the values, in the check's record form.
  Station_Extremes r;
  r.vmin.fill(HUGE_VAL);
  r.vmax.fill(-HUGE_VAL);
  for (const Point_State& st : states)
    for (size_t j = 0; j < r.vmin.size(); ++j) {
      r.vmin[j] = std::min(r.vmin[j], st.v[j]);
      r.vmax[j] = std::max(r.vmax[j], st.v[j]);
    }
  const std::array<double, 2> in = e->in_place;
  const Design_Section& section = d->sections[static_cast<size_t>(station)];
  const double area = section.b * section.h;
  double as_o = in[0], as_u = in[1];
  if (c.role == ROLE_CRACK) as_o = std::max(as_o, r.vmax[W_AS_O]), as_u = std::max(as_u, r.vmax[W_AS_U]);
  out.values = {as_o, as_u, area > 0 ? 100 * (as_o + as_u) / area : 0.0, as_o - in[0], as_u - in[1], in[0], in[1]};
  std::vector<double>& v = out.values;
  switch (c.role) {
    case ROLE_CRACK: {
      // A face the limits were applied to has a diameter below the no-limit
      // mark in some combination; the direct calculation leaves both there.
      const bool limited_o = r.vmin[W_DS_O] < CRACK_NO_LIMIT, limited_u = r.vmin[W_DS_U] < CRACK_NO_LIMIT;
      // Bars of poor bond take the direct calculation under the tables too.
      const bool direct = !minimum_only && !Crack_By_Tables(c, *d);
      out.bits = (limited_o ? LIMITS_O : 0u) | (limited_u ? LIMITS_U : 0u) | (direct ? WIDTHS : 0u);
      v.insert(v.end(), {r.vmax[W_MIN_O], r.vmax[W_MIN_U], limited_o ? r.vmin[W_DS_O] : 0.0,
                         limited_u ? r.vmin[W_DS_U] : 0.0, direct ? r.vmax[W_WK_O] : 0.0, direct ? r.vmax[W_WK_U] : 0.0,
                         limited_o ? r.vmin[W_S_O] : 0.0, limited_u ? r.vmin[W_S_U] : 0.0});
      // The station verdict of the engine's lists, over the group's own
      // combinations.
      // Where no reinforcement holds the limit the station shows the
      // largest the rules allow, the steel to place beside the verdict.
      Add_Verdict(v, Crack_Met(c, *d, flags, r.vmax));
      break;
    }
    case ROLE_STRESS: {
      if (extremes)
        v.insert(v.end(), {r.vmin[S_SIGMA_S_O], r.vmin[S_SIGMA_S_U], r.vmin[S_SIGMA_C], r.vmax[S_SIGMA_S_O],
                           r.vmax[S_SIGMA_S_U], r.vmax[S_SIGMA_C]});
      else
        v.insert(v.end(), {r.vmax[S_SIGMA_S_O], r.vmax[S_SIGMA_S_U], r.vmin[S_SIGMA_C]});
      Add_Verdict(v, Stress_Met(*d, r));
      break;
    }
    case ROLE_FATIGUE: {
      // A group of one combination forms no range: the check is not carried
      // out there, and no figure of it (a range of 0, a utilisation of the
      // one state, a verdict) may read as its result.
      if (states.size() < 2) {
        v.clear();
        break;
      }
      // DIN 1045 (7.88) checks the steel's stress ranges alone; its set has
      // no room for a verdict (the design summary marks a failing station).
      if (c.family == FAMILY_DIN1045_88) {
        v.insert(v.end(), {Fatigue_Steel_Range(r, true), Fatigue_Steel_Range(r, false)});
        break;
      }
      const double range_o = Fatigue_Steel_Range(r, true), range_u = Fatigue_Steel_Range(r, false);
      const double uc = Fatigue_Concrete(*d, r);
      // The group's own extremes carry the stirrups in place of the check's.
      r.stirrups = e->stirrups;
      r.cot_theta = e->cot_theta;
      const Verdict_State state = Fatigue_State(*d, r);
      const double uv = Fatigue_Shear(*d, r);
      v.insert(v.end(), {range_o, range_u, uc, r.vmin[F_SIGMA_S_O], r.vmin[F_SIGMA_S_U],
                         std::min(r.vmin[F_SIGMA_C_O], r.vmin[F_SIGMA_C_U]), r.vmax[F_SIGMA_S_O], r.vmax[F_SIGMA_S_U],
                         state == VERDICT_MET ? MET : state == VERDICT_NOT_MET ? NOT_MET : 0.0,
                         std::isnan(uv) ? 0.0 : uv});
      // A verdict or a U_v not carried out is no value: its bit stays clear.
      if (state != VERDICT_NOT_DONE) out.bits |= VERDICT;
      if (!std::isnan(uv)) out.bits |= SHEAR_FATIGUE;
      break;
    }
    default: v.clear(); break;
  }
  return out;
}

// The state that requires the most reinforcement (the first of equals).
size_t Governing(const std::vector<Point_State>& states) {
  size_t best = 0;
  for (size_t m = 1; m < states.size(); ++m)
    if (states[m].as_o + states[m].as_u > states[best].as_o + states[best].as_u) best = m;
  return best;
}

// The state that governs the group's largest reinforcement at a designed
// station; 0 when no station is designed.
size_t Group_Governing(const Frame_View& view, const Check_Result& c, const Group_States& g) {
  size_t best = 0;
  double most = -1;
  for (const Bar* bar : view.order) {
    const size_t i = view.index.at(bar->id);
    for (int s = 0; s <= STATIONS_PER_BAR; ++s) {
      if (!Design_At(c, g, i, bar->id, s).computed) continue;
      const auto& states = g.bars[i][static_cast<size_t>(s)];
      const size_t m = Governing(states);
      if (states[m].as_o + states[m].as_u > most) most = states[m].as_o + states[m].as_u, best = m;
    }
  }
  return best;
}

std::string Vertex(int number, unsigned mask, const std::vector<double>& values) {
  return std::to_string(number) + " " + std::to_string(mask) + " " + View_Line(values);
}

std::vector<double> Node_Row(const Point_State& st) {
  return {st.c[C_UY] * MM, st.c[C_UZ] * MM, st.c[C_TURN] * MM, st.c[C_FY], st.c[C_FZ], st.c[C_MOMENT]};
}

std::string Extremes_Set(const Frame_View& view, const Check_Result& c, const Group_States& g,
                         const Set_Layout& layout, const std::string& name) {
  std::string out = View_Section_Head(g.number, name);
  int vertex = 1;
  for (const Bar* bar : view.order) {
    const size_t i = view.index.at(bar->id);
    for (int s = 0; s < STATIONS_PER_BAR; ++s)
      for (int k = s; k <= s + 1; ++k) {
        std::vector<double> v(static_cast<size_t>(layout.floats), 0.0);
        std::array<double, RESULTS> lo, hi;
        lo.fill(HUGE_VAL);
        hi.fill(-HUGE_VAL);
        for (const Point_State& st : g.bars[i][static_cast<size_t>(k)]) {
          const auto r = view.results(*bar, k, st);
          for (int j = 0; j < RESULTS; ++j) lo[j] = std::min(lo[j], r[j]), hi[j] = std::max(hi[j], r[j]);
        }
        for (int j = 0; j < RESULTS; ++j) v[j] = lo[j], v[RESULTS + j] = hi[j];
        unsigned mask = 0;
        if (layout.bits && c.role != ROLE_BENDING) {
          const Check_Row row = Other_Check_Row(c, g, i, bar->id, k, true);
          if (!row.values.empty() && EXTREMES_DESIGN_AT + row.values.size() <= v.size()) {
            std::copy(row.values.begin(), row.values.end(), v.begin() + EXTREMES_DESIGN_AT);
            mask = Row_Mask(row, layout);
          }
          out += Vertex(vertex++, mask, v);
          continue;
        }
        const Station_Design d = Design_At(c, g, i, bar->id, k);
        if (layout.bits && d.computed) {
          Design_Row row = Design_Values(*d.bar->props, d.bar->sections[static_cast<size_t>(k)], d.asb_o, d.asb_u);
          if (d.shear) Add_Shear(d, row);
          std::copy(row.begin(), row.end(), v.begin() + EXTREMES_DESIGN_AT);
          mask = layout.bits | (d.shear ? SHEAR : 0u);
        }
        out += Vertex(vertex++, mask, v);
      }
  }
  for (const auto& states : g.nodes) {
    std::vector<double> lo(6, HUGE_VAL), hi(6, -HUGE_VAL);
    for (const Point_State& st : states) {
      const std::vector<double> r = Node_Row(st);
      for (size_t j = 0; j < r.size(); ++j) lo[j] = std::min(lo[j], r[j]), hi[j] = std::max(hi[j], r[j]);
    }
    lo.insert(lo.end(), hi.begin(), hi.end());
    out += View_Line(lo);
  }
  return out;
}

std::string Values_Set(const Frame_View& view, const Check_Result& c, const Group_States& g,
                       const Set_Layout& layout, const std::string& name) {
  std::string out = View_Section_Head(g.number, name);
  const size_t fallback = Group_Governing(view, c, g);
  int vertex = 1;
  for (const Bar* bar : view.order) {
    const size_t i = view.index.at(bar->id);
    for (int s = 0; s < STATIONS_PER_BAR; ++s)
      for (int k = s; k <= s + 1; ++k) {
        const auto& states = g.bars[i][static_cast<size_t>(k)];
        if (c.role != ROLE_BENDING) {
          const Check_Row row = Other_Check_Row(c, g, i, bar->id, k, false);
          const auto r = view.results(*bar, k, states[row.governing]);
          std::vector<double> v(r.begin(), r.end());
          v.resize(static_cast<size_t>(layout.floats), 0.0);
          const bool shown = !row.values.empty() && RESULTS + row.values.size() <= v.size();
          if (shown) std::copy(row.values.begin(), row.values.end(), v.begin() + RESULTS);
          out += Vertex(vertex++, shown ? Row_Mask(row, layout) : 0u, v);
          continue;
        }
        const Station_Design d = Design_At(c, g, i, bar->id, k);
        const auto r = view.results(*bar, k, states[d.computed ? Governing(states) : fallback]);
        std::vector<double> v(r.begin(), r.end());
        v.resize(static_cast<size_t>(layout.floats), 0.0);
        unsigned mask = 0;
        if (d.computed) {
          Design_Row row = Design_Values(*d.bar->props, d.bar->sections[static_cast<size_t>(k)], d.asb_o, d.asb_u);
          if (d.shear) Add_Shear(d, row);
          std::copy(row.begin(), row.end(), v.begin() + RESULTS);
          mask = layout.bits | (d.shear ? SHEAR : 0u);
        }
        out += Vertex(vertex++, mask, v);
      }
  }
  for (const auto& states : g.nodes) out += View_Line(Node_Row(states[fallback]));
  return out;
}

// The governing design of all designed checks, where known: per face the
// steel to place, the bending design's or what a crack check requires,
// whichever is larger.
std::string Summary_Set(const Frame_View& view, const std::vector<Check_Result>& checks) {
  std::string out = View_Section_Head(1, "Bemessung");
  int vertex = 1;
  for (const Bar* bar : view.order) {
    for (int s = 0; s < STATIONS_PER_BAR; ++s)
      for (int k = s; k <= s + 1; ++k) {
        const Station_Steel steel = Steel_To_Place(checks, bar->id, static_cast<size_t>(k));
        std::vector<double> v(SUMMARY_FLOATS, 0.0);
        unsigned mask = 0;
        if (steel.known) {
          const Design_Row row = Design_Values(*steel.design->props, steel.design->sections[static_cast<size_t>(k)],
                                               std::max(steel.bending[0], steel.crack[0]),
                                               std::max(steel.bending[1], steel.crack[1]));
          v = {row[5], row[6], row[0], row[1], row[2], steel.shear ? steel.asw : 0.0,
               static_cast<double>(Steel_Mark(steel))};
          const bool placed = steel.shear && !(steel.failed & STEEL_SHEAR);
          mask = Design_Summary_Layout().bits | (placed ? SHEAR : 0u) | SUMMARY_MARK;
        }
        out += Vertex(vertex++, mask, v);
      }
  }
  return out;
}

std::string File_Name(const char* prefix, int code) { return prefix + std::to_string(code) + ".QTV"; }

}  // namespace

Check_Layout Check_Set_Layout(int check_type) {
  const int sub = Sub_Kind(check_type), kind = Check_Kind(check_type);
  const int base = check_type * 10000 + sub * 100;
  // The design's values stand where the lists of check kind 31 read them.
  const bool designed = Design_Family(check_type) != 0 && sub == 5 && kind == DESIGNED_KIND;
  // The other checks of the families the engine computes, where the
  // readers' sets of their kind have room for their values; a fatigue
  // check's values stand in the extremes of category 15 only.
  const Check_Role role = sub == 5 || sub == 1 ? Role_Of(check_type) : ROLE_NONE;
  Check_Layout l;
  if (role == ROLE_CRACK && kind == CRACK_KIND) {
    l.extremes = {base + CATEGORY_EXTREMES, Extreme_Floats(sub, kind, CATEGORY_EXTREMES), CRACK | VERDICT};
    l.values = {base + CATEGORY_VALUES, RESULTS + CRACK_ROW, CRACK | VERDICT};
  } else if (role == ROLE_STRESS && kind == STRESS_KIND) {
    l.extremes = {base + CATEGORY_EXTREMES, Extreme_Floats(sub, kind, CATEGORY_EXTREMES), STRESS | VERDICT};
    l.values = {base + CATEGORY_VALUES, RESULTS + STRESS_VALUES_ROW, STRESS | VERDICT};
  } else if (role == ROLE_FATIGUE && (kind == FATIGUE_KIND || kind == RANGE_KIND)) {
    // The verdict's bit comes with the row, where the verdict is formed.
    l.extremes = {base + CATEGORY_FATIGUE_EXTREMES, Extreme_Floats(sub, kind, CATEGORY_FATIGUE_EXTREMES), FATIGUE};
  } else {
    l.extremes = {base + CATEGORY_EXTREMES, Extreme_Floats(sub, kind, CATEGORY_EXTREMES), designed ? BENDING : 0u};
    if (designed) l.values = {base + CATEGORY_VALUES, VALUES_FLOATS, BENDING};
  }
  return l;
}

Set_Layout Design_Summary_Layout() { return {CATEGORY_SUMMARY, SUMMARY_FLOATS, BENDING}; }

std::vector<Result_Layer> Check_Layers(const Input& input, const std::vector<Check_Result>& checks) {
  const Frame_View view(input);
  std::map<int, Result_Layer> layers;
  auto add = [&](int code, const char* prefix, const std::string& title, const std::string& text) {
    Result_Layer& l = layers[code];
    if (l.file.name.empty()) l = {code, title, {File_Name(prefix, code), ""}};
    l.file.text += text;
  };
  bool designed = false;
  for (size_t k = 0; k < checks.size() && k < input.check_info.size(); ++k) {
    const Check_Result& c = checks[k];
    const std::string& check_name = input.check_info[k].name;
    const Check_Layout layout = Check_Set_Layout(c.type);
    for (const Group_States& g : c.groups) {
      const std::string name = Group_Title(check_name, g.name);
      add(layout.extremes.code, "XD", "Extremwerte: " + check_name, Extremes_Set(view, c, g, layout.extremes, name));
      if (layout.values.code)
        add(layout.values.code, "D", "Nachweiswerte: " + check_name, Values_Set(view, c, g, layout.values, name));
      designed = designed || Design_Family(c.type) != 0;
    }
  }
  if (designed) layers[CATEGORY_SUMMARY] = {CATEGORY_SUMMARY, "Bemessung", {"BEMS.QTV", Summary_Set(view, checks)}};
  std::vector<Result_Layer> out;
  for (auto& [code, l] : layers) out.push_back(std::move(l));
  return out;
}

}  // namespace rofa
