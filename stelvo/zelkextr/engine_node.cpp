// Layout, clearing and binary form of the node record.
#include "stelvo/zelkextr/engine_node.h"

#include <cstdlib>
#include <cstring>

#include "stelvo/zelkextr/engine_blocks.h"
#include "stelvo/zelkextr/engine_results.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// Leaves the record in the state without tables, so it can be called again. The `cell` pointers of
// existing rows lead into these tables and must not be used afterwards; the layout writes the rows
// anew.
void Free_Tables(Nachweis_Node_Record* record) {
  for (int i = 0; i < record->n_tables; ++i) Free_ExtrInfo(record->tables[i]);
  std::free(record->tables);
  record->tables = nullptr;
  record->n_tables = 0;
}

// Hands out rows, doubles and int pairs in layout order.
struct Row_Maker {
  // The cursors only move forward and check no bounds: the calls in Layout_Nachweis_Node_Record
  // must add up exactly to the rows, doubles and ints it has counted beforehand.
  Nachweis_Node_Record* record;
  int n, e;
  double* next_double;
  int* next_pair;

  double* Doubles(int count) {
    double* start = next_double;
    next_double += count;
    return start;
  }
  Nachweis_Node_Row* Row(int component, int state, void* object, ExtrInfoCell* cell) {
    Nachweis_Node_Row* row = &record->rows[record->n_rows++];
    *row = Nachweis_Node_Row{component, state, -1, -1, next_pair, nullptr, nullptr, object, cell};
    next_pair += 2;
    return row;
  }
  // 2n state rows of a rule or group: component j minimum, then maximum.
  Nachweis_Node_Row* States(void* object, ExtrInfo* table) {
    Nachweis_Node_Row* first = &record->rows[record->n_rows];
    double* vectors = Doubles(2 * n * n);
    for (int j = 0; j < n; ++j)
      for (int s = 0; s < 2; ++s) {
        // Rows alternate minimum and maximum, but the vectors hold all minima before all maxima.
        // With n = 3, component 1 maximum is the row at offset 3, while its vector starts at (1 *
        // 3 + 1) * 3 = 12.
        Nachweis_Node_Row* row = Row(j, s, object, table ? Get_ExtrInfo_Comp_Cell(table, 0, j, s) : nullptr);
        row->components = vectors + (s * n + j) * n;
      }
    return first;
  }
  // The check values of the 2n state rows, in row order.
  void State_Values(Nachweis_Node_Row* first) {
    // The values need a pass of their own because in a group the vectors of the generated
    // combinations lie between the state vectors and these values.
    double* values = Doubles(2 * n * e);
    for (int k = 0; k < 2 * n; ++k) first[k].values = values + k * e;
  }
};

}  // namespace

void Init_Nachweis_Node_Record(Nachweis_Node_Record* record) {
  // All zero is the empty record. A new record needs this before its first layout, which reads the
  // capacities and passes the pointers to realloc.
  if (record) std::memset(record, 0, sizeof *record);
}

void Free_Nachweis_Node_Record(Nachweis_Node_Record* record) {
  if (!record) return;
  Free_Tables(record);
  std::free(record->rows);
  std::free(record->area);
  // Clears the pointers and capacities too, so the record can be laid out or freed again.
  Init_Nachweis_Node_Record(record);
}

int Layout_Nachweis_Node_Record(Nachweis* check, Nachweis_Node_Record* record) {
  if (!check || !record) return 0;
  const NachweisCalcType* type = Nachweis_Calc_Type_Of(check);
  const Nachweis_Calc_Sizes sizes = Get_Nachweis_Calc_Sizes(type, -1);
  // Without value operations e is 0: the rows then have result vectors but no check values.
  const int n = sizes.n_lf, e = type && type->value_ops && type->value_ops->n_nw > 0 ? type->value_ops->n_nw : 0;
  const int R = Count_Extremierungen(check), L = Count_Lastkollektive(check), G = Count_LastkollektivGruppen(check);
  long C = 0;
  for (int g = 0; g < G; ++g) C += Count_Gruppe_Lastkollektive(Get_LastkollektivGruppe(check, g));
  // One row per combination and 2n per rule or group. With n = 3, R = 2, G = 1, L = 4 and C = 5
  // that is 4 + 18 + 5 = 27 rows; with e = 2 they need 27 * 5 = 135 doubles and 54 ints.
  const long h = L + 2L * n * (R + G) + C;
  const long doubles = h * (n + e), ints = 2 * h;
  const long bytes = doubles * static_cast<long>(sizeof(double)) + ints * static_cast<long>(sizeof(int));
  // The buffers only grow, so a record can be reused for one check after another without new
  // allocations. If growing fails the whole record is emptied, so no mix of old and new layout
  // remains.
  if (h > record->row_capacity) {
    void* rows = std::realloc(record->rows, (h > 0 ? h : 1) * sizeof(Nachweis_Node_Row));
    if (!rows) {
      Free_Nachweis_Node_Record(record);
      return 0;
    }
    record->rows = static_cast<Nachweis_Node_Row*>(rows);
    record->row_capacity = static_cast<int>(h);
  }
  if (bytes > record->area_capacity || !record->area) {
    void* area = std::realloc(record->area, bytes > 0 ? bytes : 1);
    if (!area) {
      Free_Nachweis_Node_Record(record);
      return 0;
    }
    record->area = area;
    record->area_capacity = bytes > 0 ? bytes : 1;
  }
  // The entire capacity is zeroed, not just the part in use, so nothing of an earlier, larger
  // layout is left. It also clears every pair[0], and Apply_Node_Rows passes over such rows.
  std::memset(record->area, 0, record->area_capacity);
  record->point = 0;
  record->n_rows = 0;
  record->n_doubles = static_cast<int>(doubles);
  record->n_ints = static_cast<int>(ints);

  // Provenance: rules and groups, own and generated combinations, a spare.
  Free_Tables(record);
  if (Nachweis_Provenance_Switch) {
    const long n_tables = R + G + L + C + 1;
    record->tables = static_cast<ExtrInfo**>(std::calloc(n_tables, sizeof(ExtrInfo*)));
    if (!record->tables) {
      Free_Nachweis_Node_Record(record);
      return 0;
    }
    record->n_tables = static_cast<int>(n_tables);
    for (long t = 0; t < n_tables; ++t) {
      // For R = 2, G = 1, L = 4, C = 5 there are 13 tables: 0 to 2 for rules and groups, 3 to 11
      // for combinations, 12 the spare. Those for states have cells per component, those for
      // combinations a single extra cell.
      const bool states = t < R + G || t == n_tables - 1;
      record->tables[t] = states ? Create_ExtrInfo(1, n, 0) : Create_ExtrInfo(1, 0, 1);
      if (!record->tables[t]) {
        Free_Nachweis_Node_Record(record);
        return 0;
      }
    }
  }
  auto table = [&](long t) { return record->tables ? record->tables[t] : nullptr; };
  auto extra = [&](long t) { return record->tables ? Get_ExtrInfo_Extra_Cell(record->tables[t], 0, 0) : nullptr; };

  // The doubles lie at the start of the area and the int pairs behind them, which keeps both
  // aligned within one allocation.
  Row_Maker make{record, n, e, static_cast<double*>(record->area),
                 reinterpret_cast<int*>(static_cast<double*>(record->area) + doubles)};
  for (int r = 0; r < R; ++r) {
    Nachweis_Node_Row* first = make.States(Get_Extremierung(check, r), table(r));
    make.State_Values(first);
  }
  for (int l = 0; l < L; ++l) {
    Nachweis_Node_Row* row = make.Row(-1, -1, Get_Lastkollektiv(check, l), extra(R + G + l));
    row->components = make.Doubles(n);
    row->values = make.Doubles(e);
  }
  long generated = 0;
  for (int g = 0; g < G; ++g) {
    LastkollektivGruppe* group = Get_LastkollektivGruppe(check, g);
    const int count = Count_Gruppe_Lastkollektive(group);
    Nachweis_Node_Row* first = make.States(group ? group->envelope : nullptr, table(R + g));
    // Remembers where the group's combination rows will start, since their values are assigned
    // only in the second loop below.
    Nachweis_Node_Row* combinations = &record->rows[record->n_rows];
    for (int m = 0; m < count; ++m) {
      Nachweis_Node_Row* row =
          make.Row(-1, -1, Get_Gruppe_Lastkollektiv(group, m), extra(R + G + L + generated + m));
      row->components = make.Doubles(n);
    }
    // Within a group all result vectors come first, those of the states and then those of the
    // combinations, followed by the check values in the same order. Changing this order changes
    // the binary form as well.
    make.State_Values(first);
    for (int m = 0; m < count; ++m) combinations[m].values = make.Doubles(e);
    generated += count;
  }
  return 1;
}

void Clear_Nachweis_Node_Record(Nachweis_Node_Record* record) {
  if (!record || !record->area) return;
  // Clears only the part in use and keeps the layout: rows, pointers and tables stay valid, so the
  // record can serve the next point without a new layout.
  std::memset(record->area, 0, record->n_doubles * sizeof(double) + record->n_ints * sizeof(int));
  for (int t = 0; t < record->n_tables; ++t) Reset_ExtrInfo(record->tables[t]);
}

namespace {
size_t Area_Bytes(const Nachweis_Node_Record* record) {
  // 4 bytes per int and 8 per double, the same extent that the layout counts. Spare capacity is
  // not included and so never reaches the file.
  const size_t bytes = 4 * (static_cast<size_t>(record->n_ints) + 2 * static_cast<size_t>(record->n_doubles));
  return bytes < 4 ? 0 : bytes;
}
}  // namespace

int Write_Nachweis_Node_Record(FILE* stream, const Nachweis_Node_Record* record) {
  if (!stream || !record) return 0;
  // The order is the point number, the area, then the tables. No sizes are written, so the stream
  // can be read only into a record with the same layout.
  const int32_t point = record->point;
  if (std::fwrite(&point, 4, 1, stream) != 1) return 0;
  const size_t bytes = Area_Bytes(record);
  if (bytes && std::fwrite(record->area, 1, bytes, stream) != bytes) return 0;
  for (int t = 0; t < record->n_tables; ++t)
    if (!Write_ExtrInfo(stream, record->tables[t])) return 0;
  return 1;
}

int Read_Nachweis_Node_Record(FILE* stream, Nachweis_Node_Record* record) {
  if (!stream || !record) return 0;
  int32_t point;
  if (std::fread(&point, 4, 1, stream) != 1) return 0;
  // Values are overwritten as they arrive, so after a failure the record may hold a mix of old and
  // new contents.
  record->point = point;
  const size_t bytes = Area_Bytes(record);
  if (bytes && (!record->area || std::fread(record->area, 1, bytes, stream) != bytes)) return 0;
  // The number of tables comes from the record, not from the stream; the provenance switch must
  // have been in the same state at layout time when writing and when reading.
  for (int t = 0; t < record->n_tables; ++t)
    if (!Read_ExtrInfo(stream, record->tables[t])) return 0;
  return 1;
}

int Apply_Node_Rows(NachweisData* data, int point, Nachweis_Node_Record* record, Node_Row_Fn function,
                    Node_Row_Test test, int value, void* user) {
  if (!record) return 0;
  for (int i = 0; i < record->n_rows; ++i) {
    Nachweis_Node_Row* row = &record->rows[i];
    // pair[0] decides whether a row takes part and pair[1] receives the result. Rows that are
    // passed over keep their old pair[1].
    if (!row->pair || !row->pair[0]) continue;
    if (test && !test(data, point, row, user)) continue;
    row->pair[1] = function ? function(data, point, row, value, user) : value;
  }
  return 1;
}

namespace {
int Row_Flags(const Nachweis_Node_Row* row) {
  if (!row || !row->object) return 0;
  // The component tells what the untyped object is: -1 marks a combination, 0 or more a state row,
  // whose object is a rule or a group's envelope. Rows must be built that way or the cast is
  // wrong.
  return row->component < 0 ? static_cast<const Lastkollektiv*>(row->object)->header.type
                            : static_cast<const Extremierung*>(row->object)->header.type;
}
}  // namespace

int Is_Node_Row_Category_6(const Nachweis_Node_Row* row) { return (Row_Flags(row) & COMBI_TYPE6) != 0; }
int Is_Node_Row_Category_7(const Nachweis_Node_Row* row) { return (Row_Flags(row) & COMBI_TYPE7) != 0; }
