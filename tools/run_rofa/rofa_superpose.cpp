// The checks through the superposition engine of the load and check model.
#include "tools/run_rofa/rofa_superpose.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "stelvo/material/bop.h"
#include "stelvo/zelkextr/engine_results.h"
#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/nachweis_walk.h"
#include "stelvo/zelkextr/zelkextr.h"
#include "tools/run_rofa/rofa_error.h"

namespace rofa {

namespace {

constexpr int STATIONS = STATIONS_PER_BAR + 1;
constexpr int CHECK_VALUES = 2;  // required reinforcement of face o and face u

// Positions of the materials in the member lines' reals (long layout):
// fck, alpha, eps_c2, eps_c2u, n, then fyk, ftk, eps_su, Es.
constexpr size_t D1_CONCRETE = 29, D1_STEEL = 34, EC2_CONCRETE = 58, EC2_STEEL = 63;
constexpr size_t COVER_O = 0, COVER_U = 2;
constexpr size_t BASE_O = 6, BASE_U = 8;  // base reinforcement of face o and of face u
// Positions in the member lines (long layout): the switch "design this
// member" and the minimum-reinforcement switches among the ints (0 none, -1
// unreinforced, 1 to 3 slabs and walls), the largest reinforcement ratio
// (per cent of the concrete area) among the reals.
constexpr size_t DESIGN_SWITCH = 0, D1_MINIMUM = 21, EC2_MINIMUM = 41, MAX_RATIO = 46;
// Eurocode 2 leaves the reduction of the concrete strength to the national
// annex; an entry of 0 means its German value.
constexpr double ALPHA_CC_DEFAULT = 0.85;

// What the engine's callbacks work on during one run.
struct Run {
  const Input* input = nullptr;
  std::vector<std::vector<double>> pictures;  // per picture: n_pnt rows of COMPONENTS
  std::map<int, Check_Result*> checks;        // by check number
  Check_Result* current = nullptr;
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

// The design of one combination at one point: the check values and flags.
int Design_Combination(NachweisData*, int point, const double* forces, double* values, Lastkollektiv* combination,
                       ExtrInfoCell*) {
  if (!run || !run->current) return 0;
  const Check_Result& check = *run->current;
  const int k = Check_Bar_Of(check, point);
  if (k < 0 || !check.design[static_cast<size_t>(k)].possible) return 0;
  const Bar_Design& d = check.design[static_cast<size_t>(k)];
  const bool accidental = combination && (combination->header.type & COMBI_TYPE6);
  const Design_Result r = Design_Rectangle(d.sections[static_cast<size_t>(point % STATIONS)],
                                           accidental ? d.accidental : d.persistent, forces[0], forces[2], d.rules);
  values[0] = r.as_o;
  values[1] = r.as_u;
  return r.flags;
}

int Begin_Check(NachweisData*, Nachweis* check, void*, int) {
  if (!run) return 0;
  const auto it = run->checks.find(check->header.id);
  run->current = it == run->checks.end() ? nullptr : it->second;
  return run->current != nullptr;
}

// The check's extremes into its result, per listed bar and station.
int Keep_Extremes(NachweisData*, Nachweis*, Nachweis_Extremwerte* extremes, void*, int) {
  if (!run || !run->current) return 0;
  Check_Result& check = *run->current;
  if (!extremes || !extremes->valid) return 1;  // nothing superposed: no numbers
  check.superposed = true;
  for (size_t k = 0; k < check.bars.size(); ++k) {
    const int first = Bar_Switch(check.bars[k]) * STATIONS;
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
      if (extremes->values.cols == CHECK_VALUES) {
        // The largest reinforcement of each face over all combinations.
        const double* vmax = Extreme_Matrix_Max_Row(&extremes->values, p);
        e.as_o = vmax[0 * CHECK_VALUES + 0];
        e.as_u = vmax[1 * CHECK_VALUES + 1];
        e.design_flags = extremes->flags[p];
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
  const Input& input = *run->input;
  Group_States g;
  g.number = group->header.id;
  g.name = group->header.name ? group->header.name : "";
  const bool designed = result->values.cols == CHECK_VALUES;
  auto states = [&](int point) {
    std::vector<Point_State> out(static_cast<size_t>(result->n_lk));
    for (int m = 0; m < result->n_lk; ++m) {
      Point_State& st = out[static_cast<size_t>(m)];
      std::copy_n(Gruppe_Lastkollektiv_Components(result, point, m), COMPONENTS, st.c);
      if (designed) {
        const double* v = Gruppe_Lastkollektiv_Values(result, point, m);
        st.as_o = v[0];
        st.as_u = v[1];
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
NachweisValueOps design_values{CHECK_VALUES, nullptr, nullptr, Design_Combination, nullptr, nullptr, nullptr};
NachweisCalcOps steps = [] {
  NachweisCalcOps ops{};
  ops.Init_Nachweis = Begin_Check;
  ops.Exit_LastkollektivGruppe = Keep_Group;
  ops.Exit_Nachweis = Keep_Extremes;
  return ops;
}();
NachweisCalcType design_type{}, plain_type{};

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

Bar_Design Design_Of(const Input& input, int type, int bar) {
  Bar_Design d;
  d.bar = bar;
  const Member_Props* p = Props_Of(input, bar);
  d.props = p;
  const int family = Design_Family(type);
  if (!p || family == 0) return d;
  if (p->ints.size() > DESIGN_SWITCH && p->ints[DESIGN_SWITCH] == 0) {
    d.switched_off = true;
    return d;
  }
  const size_t concrete = family == 2 ? EC2_CONCRETE : D1_CONCRETE, steel = family == 2 ? EC2_STEEL : D1_STEEL;
  if (p->reals.size() < steel + 4) return d;
  d.rules.family = family;
  const size_t minimum = family == 2 ? EC2_MINIMUM : D1_MINIMUM;
  d.rules.minimum = p->ints.size() > minimum && p->ints[minimum] > 0;
  // A ratio outside (0, 100] per cent is no ratio a section can have: the default stands.
  if (p->reals.size() > MAX_RATIO && p->reals[MAX_RATIO] > 0 && p->reals[MAX_RATIO] <= 100)
    d.rules.max_ratio = p->reals[MAX_RATIO] / 100.0;
  double factors[BOP_FACTORS];
  Bop_Partial_Factors(type, factors);
  // Pairs of (gamma_c, gamma_s): the first for the persistent and transient
  // situation, the second for the accidental one.
  d.persistent = Materials(p->reals, concrete, steel, factors[2], factors[3]);
  d.accidental = Materials(p->reals, concrete, steel, factors[4], factors[5]);
  d.possible = Usable(d.persistent) && Usable(d.accidental);
  if (const Bar* b = input.bar(bar); d.possible && b) {
    const double length = Bar_Length(input, *b);
    for (int s = 0; s < STATIONS; ++s) d.sections.push_back(Station_Section(input, *b, *p, length * s / STATIONS_PER_BAR));
  }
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

int Remember_Check(Nachweis* check, void* word) {
  *static_cast<int*>(word) = check->header.id;
  return 1;
}

}  // namespace

int Design_Family(int check_type) {
  switch (check_type) {
    case 31:
    case 61:
      return 1;
    case 41:
    case 91:
      return 2;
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
  Fill_Type(design_type, &design_values);
  Fill_Type(plain_type, nullptr);
}

const int* Check_Descriptor_Param(int check_type) {
  return Nachweis_Calc_Type_Param(Design_Family(check_type) ? &design_type : &plain_type);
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
    for (int bar : info.bars)
      if (const Bar* b = input.bar(bar); b && b->kind == BAR_CONCRETE) c.bars.push_back(bar);
    c.stations.resize(c.bars.size());
    for (int bar : c.bars) c.design.push_back(Design_Of(input, info.type, bar));
    r.checks[c.number] = &c;
  }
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
