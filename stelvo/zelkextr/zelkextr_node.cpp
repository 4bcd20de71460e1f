// The node path of the engine: for check types that look at all states of
// one point at once. Every rule, own combination and group is superposed
// point by point into the node record, the check type's node function
// computes its check values from the whole record, and the records are
// parked in the scratch file "temp.xtr" and read back once per rule,
// combination and group to build the blocks.
#include <algorithm>
#include <string>
#include <vector>

#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/engine_scratch.h"
#include "stelvo/zelkextr/nachweis_walk.h"
#include "stelvo/zelkextr/zelkextr_intern.h"

namespace {

const char NODE_FILE[] = "temp.xtr";

// Where the rows of each object begin in the record.
struct Node_Index {
  std::vector<int> rules, combinations, groups;
};

Node_Index Index_Rows(Nachweis* check, int n) {
  Node_Index index;
  int row = 0;
  for (int r = 0; r < Count_Extremierungen(check); ++r, row += 2 * n) index.rules.push_back(row);
  for (int l = 0; l < Count_Lastkollektive(check); ++l, ++row) index.combinations.push_back(row);
  for (int g = 0; g < Count_LastkollektivGruppen(check); ++g) {
    index.groups.push_back(row);
    row += 2 * n + Count_Gruppe_Lastkollektive(Get_LastkollektivGruppe(check, g));
  }
  return index;
}

void Activate(Nachweis_Node_Row* rows, int count) {
  for (int k = 0; k < count; ++k) rows[k].pair[0] = 1;
}

// The table behind a row's cell, or none.
ExtrInfo* Table_Of(const Nachweis_Node_Row* row) { return row->cell ? row->cell->owner : nullptr; }

// Superposes everything of the check at point p into the record; `any` says
// whether a row received values.
int Superpose_Point(const Engine_Check& c, const Node_Index& index, Nachweis_Node_Record* record, int n, int p,
                    bool* any) {
  Source_Wrap wrap{c.type->get_result, p};
  Nachweis* check = c.check;
  for (int r = 0; r < Count_Extremierungen(check); ++r) {
    Nachweis_Node_Row* rows = &record->rows[index.rules[r]];
    Extreme_Matrix states{rows[0].components, 1, n, 2 * n * n, 0, n * n};
    int produced = 0;
    if (!Superpose_Rule(&wrap, 1, n, Get_Extremierung(check, r), &states, Table_Of(&rows[0]), &produced)) return 0;
    if (produced) Activate(rows, 2 * n);
    *any = *any || produced;
  }
  for (int l = 0; l < Count_Lastkollektive(check); ++l) {
    Nachweis_Node_Row* row = &record->rows[index.combinations[l]];
    Lastkollektiv* combination = Get_Lastkollektiv(check, l);
    Result_Matrix target{row->components, 1, n, n};
    int produced = 0;
    if (!Superpose_Combination(&wrap, 1, n, combination, &target, Table_Of(row), &produced)) return 0;
    if (!produced) continue;
    Activate(row, 1);
    row->word1 = combination->header.id;
    row->word2 = combination->header.value;
    *any = true;
  }
  for (int g = 0; g < Count_LastkollektivGruppen(check); ++g) {
    LastkollektivGruppe* group = Get_LastkollektivGruppe(check, g);
    Nachweis_Node_Row* rows = &record->rows[index.groups[g]];
    const int count = Count_Gruppe_Lastkollektive(group);
    const bool each = Get_Gruppe_Flags(group) & GRUPPE_EACH_LASTKOLLEKTIV;
    Extreme_Matrix states{rows[0].components, 1, n, 2 * n * n, 0, n * n};
    Result_Matrix kept{rows[0].components + 2 * n * n, 1, count * n, count * n};
    int produced = 0;
    if (!Superpose_Group(&wrap, 1, n, group, &states, each ? &kept : nullptr, Table_Of(&rows[0]), &produced))
      return 0;
    if (!produced) continue;
    *any = true;
    if (!each) {
      Activate(rows, 2 * n);
      continue;
    }
    Activate(rows + 2 * n, count);
    for (int m = 0; m < count; ++m) {
      Nachweis_Node_Row* row = &rows[2 * n + m];
      ExtrInfoQuelle source{nullptr, 0, 0, static_cast<Lastkollektiv*>(row->object), nullptr, group, nullptr};
      const ExtrInfoEntry entry{EXTR_QUELLE | EXTR_WITH_TERMS | EXTR_NO_LK_HEADER, 1.0f, 1.0f, &source, -1};
      if (row->cell) Set_ExtrInfo_Entry(&entry, row->cell);
    }
  }
  return 1;
}

// Reads the parked records one by one; each call hands the next record of a
// point within 0 .. n_pnt - 1.
struct Record_Reader {
  FILE* file;
  Nachweis_Node_Record* record;
  int n_pnt;
  bool failed = false;

  bool Rewind() { return std::fseek(file, 0, SEEK_SET) == 0; }
  bool Next() {
    for (;;) {
      const int c = std::fgetc(file);
      if (c == EOF) return false;
      std::ungetc(c, file);
      if (!Read_Nachweis_Node_Record(file, record)) {
        failed = true;
        return false;
      }
      if (record->point >= 0 && record->point < n_pnt) return true;
    }
  }
};

// A row's state vector into the minimum or maximum vector of an extreme
// matrix at point p; the cell names the row's cell.
void Take_State(const Nachweis_Node_Row* row, Extreme_Matrix* target, ExtrInfo* info, int p, int n) {
  double* block = row->state ? Extreme_Matrix_Max_Row(target, p) : Extreme_Matrix_Min_Row(target, p);
  std::copy_n(row->components, n, block + static_cast<long>(row->component) * n);
  if (ExtrInfoCell* cell = info ? Get_ExtrInfo_Comp_Cell(info, p, row->component, row->state) : nullptr) {
    ExtrInfoQuelle source{row->cell, row->component, row->state, nullptr, nullptr, nullptr, nullptr};
    const ExtrInfoEntry entry{EXTR_QUELLE, 1.0f, 1.0f, &source, -1};
    Set_ExtrInfo_Entry(&entry, cell);
  }
}

// A row's check values merged into the value extremes of point p.
void Take_Values(const Nachweis_Node_Row* row, Extreme_Matrix* values, int* flags, ExtrInfo* value_info, int p,
                 int e) {
  ExtrInfoQuelle source{row->cell, row->component, row->state, nullptr, nullptr, nullptr, nullptr};
  const ExtrInfoEntry entry{EXTR_QUELLE, 1.0f, 1.0f, &source, -1};
  Merge_Point_Values(values, p, flags, row->values, e, value_info, &entry);
  flags[p] |= row->pair[1];
}

int Rule_From_Records(const Engine_Check& c, Record_Reader& reader, int first, Extremierung* rule,
                      Nachweis_Extremwerte* extremes, int variant, int n, int e) {
  const NachweisCalcOps* ops = c.ops;
  if (ops && !Engine_Call(ops->Init_Extremierung, c.data, c.check, rule, c.user, variant)) {
    Log_Nachweis_Error("Init_Extremierung: Nachweis %d, Extremierung %d", c.number, rule->header.id);
    return 0;
  }
  Extremierung_Result* block = Create_Extremierung_Result(c.check, variant);
  if (!block || !reader.Rewind()) {
    Free_Extremierung_Result(block);
    return 0;
  }
  while (reader.Next()) {
    const int p = reader.record->point;
    for (int k = 0; k < 2 * n; ++k) {
      const Nachweis_Node_Row* row = &reader.record->rows[first + k];
      if (!row->pair[0]) continue;
      Take_State(row, &block->components, block->info, p, n);
      block->valid = 1;
      if (!row->pair[1]) continue;
      std::copy_n(row->values, e, Extremierung_State_Values(block, p, row->state * n + row->component));
      Take_Values(row, &block->values, block->flags, block->value_info, p, e);
    }
  }
  int result = reader.failed ? 0 : 1;
  Close_Nachweis_Values(c.type, c.data, &block->values, block->flags);
  if (ops && !Engine_Call(ops->Exit_Extremierung, c.data, c.check, rule, block, c.user, variant)) {
    Log_Nachweis_Error("Exit_Extremierung: Nachweis %d, Extremierung %d", c.number, rule->header.id);
    result = 0;
  }
  if (result) Merge_Extremierung_Result(block, extremes);
  Free_Extremierung_Result(block);
  return result;
}

int Combination_From_Records(const Engine_Check& c, Record_Reader& reader, int at, Lastkollektiv* combination,
                             Nachweis_Extremwerte* extremes, int variant, int n, int e) {
  const NachweisCalcOps* ops = c.ops;
  if (ops && !Engine_Call(ops->Init_Lastkollektiv, c.data, c.check, combination, c.user, variant)) {
    Log_Nachweis_Error("Init_Lastkollektiv: Nachweis %d, Lastkollektiv %d", c.number, combination->header.id);
    return 0;
  }
  Lastkollektiv_Result* block = Create_Lastkollektiv_Result(c.check, variant);
  if (!block || !reader.Rewind()) {
    Free_Lastkollektiv_Result(block);
    return 0;
  }
  while (reader.Next()) {
    const int p = reader.record->point;
    const Nachweis_Node_Row* row = &reader.record->rows[at];
    if (!row->pair[0]) continue;
    std::copy_n(row->components, n, Result_Matrix_Row(&block->components, p));
    if (ExtrInfoCell* cell = block->info ? Get_ExtrInfo_Extra_Cell(block->info, p, 0) : nullptr) {
      ExtrInfoQuelle source{row->cell, -1, -1, nullptr, nullptr, nullptr, nullptr};
      const ExtrInfoEntry entry{EXTR_QUELLE, 1.0f, 1.0f, &source, -1};
      Set_ExtrInfo_Entry(&entry, cell);
    }
    block->valid = 1;
    if (!row->pair[1]) continue;
    std::copy_n(row->values, e, Result_Matrix_Row(&block->values, p));
    block->flags[p] |= row->pair[1];
  }
  int result = reader.failed ? 0 : 1;
  if (c.values && c.values->vector_fn)
    for (int i = 0; i < block->values.rows; ++i)
      if (Is_Nachweis_Point_Selected(c.type, c.data, i))
        block->flags[i] |= c.values->vector_fn(c.data, i, block->flags[i], Result_Matrix_Row(&block->values, i));
  if (ops && !Engine_Call(ops->Exit_Lastkollektiv, c.data, c.check, combination, block, c.user, variant)) {
    Log_Nachweis_Error("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", c.number, combination->header.id);
    result = 0;
  }
  if (result) Merge_Lastkollektiv_Result(block, extremes);
  Free_Lastkollektiv_Result(block);
  return result;
}

// The per-combination callbacks of a group, once its block is read back.
int Group_Callbacks(const Engine_Check& c, LastkollektivGruppe* group, LastkollektivGruppe_Result* block) {
  const NachweisCalcOps* ops = c.ops;
  if (!ops || !(block->type_flags & GRUPPE_LK_CALLBACKS) || !(block->type_flags & GRUPPE_EACH_LASTKOLLEKTIV))
    return 1;
  if (!ops->Init_LastkollektivGruppenLastkollektiv && !ops->Exit_LastkollektivGruppenLastkollektiv) return 1;
  Lastkollektiv_Result* single = Create_Lastkollektiv_Result(c.check, -1);
  if (!single) {
    Log_Nachweis_Error("Create_Lastkollektiv_Result: Nachweis %d: lk_result == NULL", c.number);
    return 0;
  }
  const int n = block->components.cols, e = block->values.cols;
  int result = 1;
  for (int m = 0; m < block->n_lk; ++m) {
    Lastkollektiv* combination = Get_Gruppe_Lastkollektiv(group, m);
    if (!Engine_Call(ops->Init_LastkollektivGruppenLastkollektiv, c.data, c.check, group, combination, c.user, -1))
      continue;
    single->valid = 1;
    for (int i = 0; i < single->components.rows; ++i) {
      std::copy_n(Gruppe_Lastkollektiv_Components(block, i, m), n, Result_Matrix_Row(&single->components, i));
      std::copy_n(Gruppe_Lastkollektiv_Values(block, i, m), e, Result_Matrix_Row(&single->values, i));
    }
    if (!Engine_Call(ops->Exit_LastkollektivGruppenLastkollektiv, c.data, c.check, group, combination, single,
                     c.user, -1)) {
      Log_Nachweis_Error("Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, LastkollektivGruppe %d, "
                         "Lastkollektiv %d",
                         c.number, group->header.id, combination ? combination->header.id : 0);
      result = 0;
    }
  }
  Free_Lastkollektiv_Result(single);
  return result;
}

int Group_From_Records(const Engine_Check& c, Record_Reader& reader, int first, LastkollektivGruppe* group,
                       Nachweis_Extremwerte* extremes, int variant, int n, int e) {
  const NachweisCalcOps* ops = c.ops;
  const int number = group->header.id;
  if (ops && !Engine_Call(ops->Init_LastkollektivGruppe, c.data, c.check, group, c.user, variant)) {
    Log_Nachweis_Error("Init_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", c.number, number);
    return 0;
  }
  LastkollektivGruppe_Result* block = Create_LastkollektivGruppe_Result(c.check, group, variant);
  if (!block || !reader.Rewind()) {
    Free_LastkollektivGruppe_Result(block);
    return 0;
  }
  const bool each = block->type_flags & GRUPPE_EACH_LASTKOLLEKTIV;
  const int count = Count_Gruppe_Lastkollektive(group);
  while (reader.Next()) {
    const int p = reader.record->point;
    const Nachweis_Node_Row* rows = &reader.record->rows[first];
    bool active = false;
    for (int k = 0; k < 2 * n + count; ++k) active = active || rows[k].pair[0];
    if (!active) continue;
    block->valid = 1;
    for (int k = 0; k < 2 * n; ++k) Take_State(&rows[k], &block->components, block->info, p, n);
    if (!each) {
      for (int k = 0; k < 2 * n; ++k) {
        const int state = rows[k].state * n + rows[k].component;
        std::copy_n(rows[k].components, n, Gruppe_Lastkollektiv_Components(block, p, state));
        if (!rows[k].pair[0] || !rows[k].pair[1]) continue;
        std::copy_n(rows[k].values, e, Gruppe_Lastkollektiv_Values(block, p, state));
        Take_Values(&rows[k], &block->values, block->flags, block->value_info, p, e);
      }
      continue;
    }
    for (int m = 0; m < count && m < block->n_lk; ++m) {
      const Nachweis_Node_Row* row = &rows[2 * n + m];
      if (!row->pair[0]) continue;
      std::copy_n(row->components, n, Gruppe_Lastkollektiv_Components(block, p, m));
      if (!row->pair[1]) continue;
      std::copy_n(row->values, e, Gruppe_Lastkollektiv_Values(block, p, m));
      Take_Values(row, &block->values, block->flags, block->value_info, p, e);
    }
  }
  int result = reader.failed ? 0 : 1;
  if (result && !Group_Callbacks(c, group, block)) result = 0;
  Close_Nachweis_Values(c.type, c.data, &block->values, block->flags);
  if (ops && !Engine_Call(ops->Exit_LastkollektivGruppe, c.data, c.check, group, block, c.user, variant)) {
    Log_Nachweis_Error("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", c.number, number);
    result = 0;
  }
  if (result) Merge_LastkollektivGruppe_Result(block, extremes);
  Free_LastkollektivGruppe_Result(block);
  return result;
}

}  // namespace

int Fill_Nachweis_Node_Data(Nachweis* check, Nachweis_Extremwerte* extremes, int variant) {
  const Engine_Check c = Engine_Check_Of(check);
  if (!c.data || !c.type || !c.values || !c.values->node_fn) return 0;
  Nachweis_Node_Record record;
  Init_Nachweis_Node_Record(&record);
  // The record holds the default variant's components and check values;
  // the blocks of another variant have other sizes and no check values.
  if (variant != -1 || !Layout_Nachweis_Node_Record(check, &record)) {
    Log_Nachweis_Error("Fill_Nachweis_Node_Data: Nachweis %d", c.number);
    return 0;
  }
  const std::string path = Handover_File_Name(NODE_FILE);
  std::remove(path.c_str());
  FILE* file = std::fopen(path.c_str(), "w+b");
  if (!file) {
    Free_Nachweis_Node_Record(&record);
    return 0;
  }
  const Nachweis_Calc_Sizes sizes = Get_Nachweis_Calc_Sizes(c.type, -1);
  const int n = sizes.n_lf, e = c.values->n_nw > 0 ? c.values->n_nw : 0;
  const Node_Index index = Index_Rows(check, n);
  int result = sizes.source ? 1 : 0;
  for (int p = 0; result && p < sizes.n_pnt; ++p) {
    Clear_Nachweis_Node_Record(&record);
    record.point = p;
    bool any = false;
    if (!Superpose_Point(c, index, &record, n, p, &any)) {
      result = 0;
      break;
    }
    if (!any) continue;
    if (Is_Nachweis_Point_Selected(c.type, c.data, p)) c.values->node_fn(c.data, p, &record);
    if (!Write_Nachweis_Node_Record(file, &record)) result = 0;
  }
  // Written in full before the first read: the reader's seek flushes, this
  // names a failed write.
  if (result && std::fflush(file) != 0) result = 0;
  Record_Reader reader{file, &record, sizes.n_pnt};
  for (int r = 0; result && r < Count_Extremierungen(check); ++r)
    result = Rule_From_Records(c, reader, index.rules[r], Get_Extremierung(check, r), extremes, variant, n, e);
  for (int l = 0; result && l < Count_Lastkollektive(check); ++l)
    result = Combination_From_Records(c, reader, index.combinations[l], Get_Lastkollektiv(check, l), extremes,
                                      variant, n, e);
  for (int g = 0; result && g < Count_LastkollektivGruppen(check); ++g)
    result = Group_From_Records(c, reader, index.groups[g], Get_LastkollektivGruppe(check, g), extremes, variant,
                                n, e);
  std::fclose(file);
  Free_Nachweis_Node_Record(&record);
  return result;
}
