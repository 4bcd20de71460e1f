// A small check for the superposition engine: two load cases of two
// variable actions with results {N, M} at three points, one rule of both
// (action A numbers 1, B 2), an own combination and a group of two
// generated combinations evaluated one by one. The check values are
// v = N + M (one per point) with flag 2 above 5; point 2's switch is off.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "extrinfo_model.h"
#include "stelvo/zelkextr/engine_scratch.h"
#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/nachweis_walk.h"
#include "stelvo/zelkextr/zelkextr.h"
#include "support/golden.h"

namespace engine_test {

using Vec = std::vector<double>;

// Load-case results by number: point 0, 1, 2 as {N, M}.
inline std::map<int, Vec>& Results() {
  static std::map<int, Vec> results{{1, {1, 2, 2, -1, 1, 3}}, {2, {-1, 1, 3, 0.5, 1, -2}}};
  return results;
}

inline int All_Points(int number, int, void*, Result_Matrix* out) {
  auto it = Results().find(number);
  if (it == Results().end()) return 0;
  *out = Result_Matrix{it->second.data(), 3, 2, 2};
  return 1;
}

inline int One_Point(int number, int, int point, void*, Result_Matrix* out) {
  auto it = Results().find(number);
  if (it == Results().end() || point < 0 || point > 2) return 0;
  *out = Result_Matrix{it->second.data() + 2 * point, 1, 2, 2};
  return 1;
}

inline int Value_Bits(double v) { return 1 | (v > 5 ? 2 : 0); }

inline int State_Value(NachweisData*, int, int, int, const double* state, double* values, Extremierung*,
                       ExtrInfoCell*) {
  values[0] = state[0] + state[1];
  return Value_Bits(values[0]);
}

inline int Combination_Value(NachweisData*, int, const double* components, double* values, Lastkollektiv*,
                             ExtrInfoCell*) {
  values[0] = components[0] + components[1];
  return Value_Bits(values[0]);
}

// A wide spread of the check value at a point sets flag 8.
inline int Spread(NachweisData*, int, int, int, double* minimum, double* maximum) {
  return maximum[0] - minimum[0] > 4 ? 8 : 0;
}

// The node function: the check value of every active row.
inline int Node_Values(NachweisData* data, int point, Nachweis_Node_Record* record) {
  auto value = [](NachweisData*, int, Nachweis_Node_Row* row, int, void*) {
    row->values[0] = row->components[0] + row->components[1];
    return Value_Bits(row->values[0]);
  };
  return Apply_Node_Rows(data, point, record, value, nullptr, 0, nullptr);
}

// The output: column 0 the smallest, column 1 the largest check value, with
// the provenance of the largest.
struct Output_Log {
  std::vector<int> points;
};
inline Output_Log& Calls() {
  static Output_Log log;
  return log;
}
inline int Into_Output(int first, NachweisData*, int point, const double* vector, double* output, ExtrInfoCell* cell,
                       ExtrInfo* info) {
  Calls().points.push_back(point);
  if (!first) {
    output[0] = output[1] = vector[0];
    if (info) Copy_Nachweis_Provenance(cell, info, point, 1);
  } else {
    if (vector[0] < output[0]) output[0] = vector[0];
    if (vector[0] > output[1]) {
      output[1] = vector[0];
      if (info) Copy_Nachweis_Provenance(cell, info, point, 1);
    }
  }
  return 16;
}

// What Exit_Nachweis saw: the check's extremes per point.
struct Seen {
  int called = 0;
  bool block = false;
  Vec components;  // per point 8 doubles: minimum vectors, then maximum vectors
  Vec values;      // per point: minimum, maximum
  std::vector<int> flags;
  // With provenance, per point: the formulas of the minimum and maximum of
  // N, of M, then of the check value.
  std::vector<std::string> formulas;
};
inline int Keep_Extremes(NachweisData*, Nachweis*, Nachweis_Extremwerte* extremes, void* user, int) {
  Seen& seen = *static_cast<Seen*>(user);
  ++seen.called;
  seen.block = extremes != nullptr;
  // The components of this model's sizes only (a variant without result
  // source has none).
  if (!extremes || extremes->components.cols != 2) return 1;
  for (int p = 0; p < extremes->components.rows; ++p) {
    const double* min = Extreme_Matrix_Min_Row(&extremes->components, p);
    const double* max = Extreme_Matrix_Max_Row(&extremes->components, p);
    seen.components.insert(seen.components.end(), min, min + 4);
    seen.components.insert(seen.components.end(), max, max + 4);
    if (extremes->values.cols > 0) {
      seen.values.push_back(*Extreme_Matrix_Min_Row(&extremes->values, p));
      seen.values.push_back(*Extreme_Matrix_Max_Row(&extremes->values, p));
    }
    seen.flags.push_back(extremes->flags[p]);
    if (!extremes->info || !extremes->value_info) continue;
    for (int j = 0; j < 2; ++j)
      for (int s = 0; s < 2; ++s) seen.formulas.push_back(Formula(Get_ExtrInfo_Comp_Cell(extremes->info, p, j, s)));
    for (int s = 0; s < 2; ++s) seen.formulas.push_back(Formula(Get_ExtrInfo_Comp_Cell(extremes->value_info, p, 0, s)));
  }
  return 1;
}

// The group's type flags: bit 0, its combinations are evaluated one by one.
inline int& Group_Flags() {
  static int flags = 1;
  return flags;
}

struct Engine_Model {
  NachweisResultSource source{2, All_Points, nullptr, nullptr, One_Point, nullptr, nullptr, nullptr};
  NachweisValueOps values{1, nullptr, State_Value, Combination_Value, Into_Output, nullptr, Spread};
  Seen seen;
  NachweisCalcOps ops{};
  int point_map[3] = {0, 1, 2};
  int point_numbers[3] = {101, 102, 103};
  NachweisCalcType type{3, 0, 3, point_map, point_numbers, &source, &values, &ops, 0, nullptr};

  Einwirkung* a = Create_Einwirkung(1, 2, 1, 1, 0, "A", 0, nullptr);
  Einwirkung* b = Create_Einwirkung(1, 2, 1, 2, 1, "B", 0, nullptr);
  Lastfall* l1 = New_Lastfall(a, 1, 1, 0, "L1", 0, nullptr, nullptr);
  Lastfall* l2 = New_Lastfall(b, 1, 2, 1, "L2", 0, nullptr, nullptr);
  Nachweisgruppe* list = Create_Nachweisgruppe();
  Nachweis* check = nullptr;
  Extremierung* rule = nullptr;
  Lastkollektiv* own = nullptr;
  LastkollektivGruppe* group = nullptr;
  const LkGeneratorType* own_type = nullptr;
  LkGeneratorType one_by_one{};

  static const NachweisCalcType*& Current() {
    static const NachweisCalcType* current = nullptr;
    return current;
  }
  static const int* Lookup(int) { return Nachweis_Calc_Type_Param(Current()); }

  Engine_Model() {
    ops.Exit_Nachweis = Keep_Extremes;
    ops.user = &seen;
    Current() = &type;
    NachweisData* data = Create_Nachweis_Data(401, 0, 0, Lookup);
    data->extra_ints[0] = data->extra_ints[1] = 1;  // point 2 stays off
    check = New_Nachweis(list, 0, 1, 0, "N", 401, data);
    rule = New_Extremierung(check, KIND_LASTFALL, 10, 0, "R");
    Add_Extremierung_Line(rule, KIND_LASTFALL, l1, 1.35, 1.0, 0.7, 1.0);
    Add_Extremierung_Line(rule, KIND_LASTFALL, l2, 1.5, 0.0, 0.6, 1.0);
    own = New_Lastkollektiv(check, KIND_LASTFALL, 20, 0, "K");
    Add_Lastkollektiv_Line(own, KIND_LASTFALL, l1, 1.35, 1.0);
    Add_Lastkollektiv_Line(own, KIND_LASTFALL, l2, 1.5, 1.0);
    group = New_LastkollektivGruppe(check, 0, 30, 1, "G", LKGEN_DEFAULT, nullptr);
    Lastkollektiv* k31 = Create_Lastkollektiv(KIND_LASTFALL, 31, 1, "K31");
    Add_Lastkollektiv_Line(k31, KIND_LASTFALL, l1, 1.0, 1.0);
    Lastkollektiv* k32 = Create_Lastkollektiv(KIND_LASTFALL, 32, 2, "K32");
    Add_Lastkollektiv_Line(k32, KIND_LASTFALL, l1, 1.0, 1.0);
    Add_Lastkollektiv_Line(k32, KIND_LASTFALL, l2, 1.0, 1.0);
    Add_Generated_Lastkollektiv(group, k31);
    Add_Generated_Lastkollektiv(group, k32);
    own_type = group->generator;
    one_by_one = *own_type;
    one_by_one.Flags = [](const LastkollektivGruppe*, const LkGeneratorType*) { return Group_Flags(); };
    Group_Flags() = 1;
    group->generator = &one_by_one;
  }
  ~Engine_Model() {
    if (group) group->generator = own_type;
    Free_Nachweis_Data(check->data);
    check->data = nullptr;
    Free_Nachweisgruppe(list);
    Free_Einwirkung(a);
    Free_Einwirkung(b);
  }
};

// The lines of the error list since the last reset, without the header and
// the leading blank.
inline std::vector<std::string> Logged() {
  std::vector<std::string> lines;
  const std::string text = zktest::read_file(Nachweis_Error_List_Path());
  size_t at = text.find("-1 -1\n");
  at = at == std::string::npos ? text.size() : at + 6;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return lines;
}

}  // namespace engine_test
