// The node path of the engine: for check types that look at all states of
// one point at once. Every rule, own combination and group is superposed
// point by point into the node record, the check type's node function
// computes its check values from the whole record, and the records are
// parked in the scratch file "temp.xtr" and read back once per rule,
// combination and group by the steps of the block path, which take their
// blocks from the records in place of superposing.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/paths.h"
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

namespace node_records {

bool Rewind(Node_Source* node) { return std::fseek(node->file, 0, SEEK_SET) == 0; }

// The next record of a point within 0 .. n_pnt - 1; false at the end or on
// a read error (then `failed`).
bool Next(Node_Source* node) {
  for (;;) {
    const int c = std::fgetc(node->file);
    if (c == EOF) return false;
    std::ungetc(c, node->file);
    if (!Read_Nachweis_Node_Record(node->file, node->record)) {
      node->failed = true;
      return false;
    }
    if (node->record->point >= 0 && node->record->point < node->n_pnt) return true;
  }
}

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

// A row's check values into the block's place for them, its value into
// the slot of `bits`.
void Take_Values(const Nachweis_Node_Row* row, double* values, int e, int* bit) {
  if (!row->pair[1]) return;
  std::copy_n(row->values, e, values);
  *bit = row->pair[1];
}

}  // namespace node_records

}  // namespace

int Rule_From_Node(Node_Source* node, Extremierung_Result* block, int* produced, std::vector<int>& bits) {
  using namespace node_records;
  const int n = block->components.cols, e = block->values.cols;
  bits.assign(static_cast<size_t>(block->components.rows) * 2 * n, 0);
  if (!Rewind(node)) return 0;
  while (Next(node)) {
    const int p = node->record->point;
    for (int k = 0; k < 2 * n; ++k) {
      const Nachweis_Node_Row* row = &node->record->rows[node->first + k];
      if (!row->pair[0]) continue;
      Take_State(row, &block->components, block->info, p, n);
      *produced = 1;
      const int state = row->state * n + row->component;
      Take_Values(row, Extremierung_State_Values(block, p, state), e, &bits[static_cast<size_t>(p) * 2 * n + state]);
    }
  }
  return node->failed ? 0 : 1;
}

int Combination_From_Node(Node_Source* node, Lastkollektiv_Result* block, int* produced, std::vector<int>& bits) {
  using namespace node_records;
  const int n = block->components.cols, e = block->values.cols;
  bits.assign(static_cast<size_t>(block->components.rows), 0);
  if (!Rewind(node)) return 0;
  while (Next(node)) {
    const int p = node->record->point;
    const Nachweis_Node_Row* row = &node->record->rows[node->first];
    if (!row->pair[0]) continue;
    std::copy_n(row->components, n, Result_Matrix_Row(&block->components, p));
    if (ExtrInfoCell* cell = block->info ? Get_ExtrInfo_Extra_Cell(block->info, p, 0) : nullptr) {
      ExtrInfoQuelle source{row->cell, -1, -1, nullptr, nullptr, nullptr, nullptr};
      const ExtrInfoEntry entry{EXTR_QUELLE, 1.0f, 1.0f, &source, -1};
      Set_ExtrInfo_Entry(&entry, cell);
    }
    *produced = 1;
    Take_Values(row, Result_Matrix_Row(&block->values, p), e, &bits[p]);
  }
  return node->failed ? 0 : 1;
}

int Group_From_Node(Node_Source* node, LastkollektivGruppe_Result* block, int count, int* produced,
                    std::vector<int>& bits) {
  using namespace node_records;
  const int n = block->components.cols, e = block->values.cols, n_lk = block->n_lk;
  const bool each = block->type_flags & GRUPPE_EACH_LASTKOLLEKTIV;
  bits.assign(static_cast<size_t>(block->components.rows) * (n_lk > 0 ? n_lk : 0), 0);
  if (!Rewind(node)) return 0;
  while (Next(node)) {
    const int p = node->record->point;
    const Nachweis_Node_Row* rows = &node->record->rows[node->first];
    bool active = false;
    for (int k = 0; k < 2 * n + count; ++k) active = active || rows[k].pair[0];
    if (!active) continue;
    *produced = 1;
    // The states are superposed in either case; the rows carrying values are
    // the states when the group is enveloped as a whole, else its combinations.
    for (int k = 0; k < 2 * n; ++k) Take_State(&rows[k], &block->components, block->info, p, n);
    int* slots = &bits[static_cast<size_t>(p) * n_lk];
    if (!each) {
      for (int k = 0; k < 2 * n; ++k) {
        const int state = rows[k].state * n + rows[k].component;
        std::copy_n(rows[k].components, n, Gruppe_Lastkollektiv_Components(block, p, state));
        if (rows[k].pair[0]) Take_Values(&rows[k], Gruppe_Lastkollektiv_Values(block, p, state), e, &slots[state]);
      }
      continue;
    }
    for (int m = 0; m < count && m < n_lk; ++m) {
      const Nachweis_Node_Row* row = &rows[2 * n + m];
      if (!row->pair[0]) continue;
      std::copy_n(row->components, n, Gruppe_Lastkollektiv_Components(block, p, m));
      Take_Values(row, Gruppe_Lastkollektiv_Values(block, p, m), e, &slots[m]);
    }
  }
  return node->failed ? 0 : 1;
}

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
  FILE* file = rt::fopen(path.c_str(), "w+b");
  if (!file) {
    Free_Nachweis_Node_Record(&record);
    return 0;
  }
  const Nachweis_Calc_Sizes sizes = Get_Nachweis_Calc_Sizes(c.type, -1);
  const int n = sizes.n_lf;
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
  // Each rule, own combination and group runs the steps of the block path,
  // with its values read back from the parked records.
  auto from = [&](int first) { return Node_Source{file, &record, sizes.n_pnt, first, false}; };
  for (int r = 0; result && r < Count_Extremierungen(check); ++r) {
    Node_Source node = from(index.rules[r]);
    if (Extremierung* rule = Get_Extremierung(check, r)) result = Rule_Step(c, rule, extremes, variant, &node);
  }
  for (int l = 0; result && l < Count_Lastkollektive(check); ++l) {
    Node_Source node = from(index.combinations[l]);
    if (Lastkollektiv* combination = Get_Lastkollektiv(check, l))
      result = Combination_Step(c, combination, extremes, variant, &node);
  }
  for (int g = 0; result && g < Count_LastkollektivGruppen(check); ++g) {
    Node_Source node = from(index.groups[g]);
    if (LastkollektivGruppe* group = Get_LastkollektivGruppe(check, g))
      result = Group_Step(c, group, extremes, variant, &node);
  }
  std::fclose(file);
  Free_Nachweis_Node_Record(&record);
  return result;
}
