// Creation and release of the engine's result blocks.
#include "stelvo/zelkextr/engine_results.h"

#include <cstdlib>

#include "stelvo/zelkextr/engine_blocks.h"
#include "stelvo/zelkextr/engine_scratch.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// The shared storage of a block: doubles (at least one), zeroed flags and,
// while the switch is on, the two provenance tables.
struct Storage {
  double* data = nullptr;
  int* flags = nullptr;
  ExtrInfo* info = nullptr;
  ExtrInfo* value_info = nullptr;

  // Takes the double count as a total for the block, not per row. Zero counts are raised to 1,
  // because calloc may return null for 0 bytes and that would pass for a failure. A table counts
  // as missing only while the switch is on, and value_info only where value_table asks for it; on
  // failure the parts already obtained are given back.
  bool Allocate(long n_doubles, int rows, int comps, int extras, int value_comps, bool value_table) {
    data = static_cast<double*>(std::calloc(n_doubles > 0 ? n_doubles : 1, sizeof(double)));
    flags = static_cast<int*>(std::calloc(rows > 0 ? rows : 1, sizeof(int)));
    if (Nachweis_Provenance_Switch) {
      info = Create_ExtrInfo(rows, comps, extras);
      if (value_table) value_info = Create_ExtrInfo(rows, value_comps, 0);
    }
    if (data && flags && (!Nachweis_Provenance_Switch || (info && (!value_table || value_info)))) return true;
    Release();
    return false;
  }
  // Back to the empty state after freeing, so a caller can tell from a null data pointer that
  // nothing is held. Storage has no destructor: whoever holds it must call this or hand the
  // pointers on to a block.
  void Release() {
    std::free(data);
    std::free(flags);
    Free_ExtrInfo(info);
    Free_ExtrInfo(value_info);
    *this = Storage{};
  }
};

// Leaves *sizes unset when there is no descriptor, so callers must return before reading it.
bool SizesOf(const Nachweis* check, int variant, Nachweis_Calc_Sizes* sizes) {
  const NachweisCalcType* type = Nachweis_Calc_Type_Of(check);
  if (!type) return false;
  *sizes = Get_Nachweis_Calc_Sizes(type, variant);
  return true;
}

// The part of a row that starts at offset holds two n x n squares, the second n * n doubles behind
// the first. With n = 6 that is 72 doubles, the second square starting at 36.
Extreme_Matrix Extremes(double* data, int rows, int n, int stride, int offset) {
  return Extreme_Matrix{data + offset, rows, n, stride, 0, n * n};
}

// The block record, taking over the storage's flags and tables; null (the
// storage released) when memory fails.
template <class Block>
Block* Allocate_Block(Storage& storage) {
  // calloc leaves the valid word at 0 and the matrices empty. The doubles are not entered here;
  // the caller spreads storage.data over the matrices.
  Block* block = static_cast<Block*>(std::calloc(1, sizeof(Block)));
  if (!block) {
    storage.Release();
    return nullptr;
  }
  block->flags = storage.flags;
  block->info = storage.info;
  // Lastkollektiv_Result has no value_info member, so this assignment is compiled just for the
  // block types that have one.
  if constexpr (requires { block->value_info; }) block->value_info = storage.value_info;
  return block;
}

// Frees the doubles (which start at `data`), the flags, the tables and the block.
template <class Block>
void Free_Block(Block* block, double* data) {
  if (!block) return;
  std::free(data);
  std::free(block->flags);
  Free_ExtrInfo(block->info);
  if constexpr (requires { block->value_info; }) Free_ExtrInfo(block->value_info);
  std::free(block);
}

}  // namespace

const NachweisCalcType* Nachweis_Calc_Type_Of(const Nachweis* check) {
  return Get_Nachweis_Calc_Type(Get_Nachweis_Data(check));
}

Lastkollektiv_Result* Create_Lastkollektiv_Result(Nachweis* check, int variant) {
  Nachweis_Calc_Sizes s;
  if (!SizesOf(check, variant, &s)) return nullptr;
  // Components and check values of a point lie side by side: with n_lf = 6 and n_nw = 2 the stride
  // is 8 and the values start at 6.
  const int stride = s.n_lf + s.n_nw;
  Storage storage;
  if (!storage.Allocate(static_cast<long>(s.n_pnt) * stride, s.n_pnt, 0, 1, 0, false)) return nullptr;
  Lastkollektiv_Result* result = Allocate_Block<Lastkollektiv_Result>(storage);
  if (!result) return nullptr;
  result->components = Result_Matrix{storage.data, s.n_pnt, s.n_lf, stride};
  result->values = Result_Matrix{storage.data + s.n_lf, s.n_pnt, s.n_nw, stride};
  return result;
}

void Free_Lastkollektiv_Result(Lastkollektiv_Result* result) {
  // The matrix passed here must be the one at offset 0 of the row, since its data pointer is the
  // address calloc returned; the other matrices point into the middle of the array.
  Free_Block(result, result ? result->components.data : nullptr);
}

Extremierung_Result* Create_Extremierung_Result(Nachweis* check, int variant) {
  Nachweis_Calc_Sizes s;
  if (!SizesOf(check, variant, &s)) return nullptr;
  const int n = s.n_lf, e = s.n_nw;
  // With n = 6 and e = 2: 72 doubles of component extremes, 24 for the 12 states with 2 values
  // each, 8 of value extremes, 104 in all. The offsets below, 72 and 96, repeat these terms and
  // must change with them.
  const int stride = 2 * n * n + 2 * n * e + 2 * e * e;
  Storage storage;
  if (!storage.Allocate(static_cast<long>(s.n_pnt) * stride, s.n_pnt, n, 0, e, true)) return nullptr;
  Extremierung_Result* result = Allocate_Block<Extremierung_Result>(storage);
  if (!result) return nullptr;
  result->components = Extremes(storage.data, s.n_pnt, n, stride, 0);
  result->state_values = Result_Matrix{storage.data + 2 * n * n, s.n_pnt, e, stride};
  result->values = Extremes(storage.data, s.n_pnt, e, stride, 2 * n * n + 2 * n * e);
  return result;
}

void Free_Extremierung_Result(Extremierung_Result* result) {
  Free_Block(result, result ? result->components.data : nullptr);
}

LastkollektivGruppe_Result* Create_LastkollektivGruppe_Result(Nachweis* check, LastkollektivGruppe* group,
                                                              int variant) {
  Nachweis_Calc_Sizes s;
  if (!group || !SizesOf(check, variant, &s)) return nullptr;
  const int n = s.n_lf, e = s.n_nw;
  const int type_flags = Get_Gruppe_Flags(group);
  // Without the bit the group is laid out for its 2 n extreme states, whatever the number of its
  // combinations.
  const int n_lk = type_flags & GRUPPE_EACH_LASTKOLLEKTIV ? Count_Gruppe_Lastkollektive(group) : 2 * n;
  // The stride in floating point: a large group must be refused, not wrap.
  const double stride = static_cast<double>(n_lk) * (n + e) + 2.0 * n * n + 2.0 * e * e;
  const int check_number = check->header.id, group_number = group->header.id;
  Storage storage;
  // 8 bytes per double and 4 for the point's flag: the 160 doubles of the example make 1284 bytes
  // per point. The test comes before the casts to long and int, which need a stride in range.
  if ((8.0 * stride + 4.0) * s.n_pnt > ENGINE_BLOCK_LIMIT) {
    Log_Nachweis_Error("Create_LastkollektivGruppe_Result: Nachweis %d, LastkollektivGruppe %d: "
                       "QMUMalloc: n_pnt = %d, n = %.0f",
                       check_number, group_number, s.n_pnt, stride * s.n_pnt);
  } else if (!storage.Allocate(static_cast<long>(stride) * s.n_pnt, s.n_pnt, n, 0, e, true)) {
    Log_Nachweis_Error("Create_LastkollektivGruppe_Result: Nachweis %d, LastkollektivGruppe %d: "
                       "QMUMalloc: n_pnt = %d, n = %d",
                       check_number, group_number, s.n_pnt, static_cast<int>(stride) * s.n_pnt);
  }
  // A refused size and a failed Allocate both leave storage.data null, so either one also reaches
  // the second message below. If the block record itself fails, that second message stands alone.
  LastkollektivGruppe_Result* result = storage.data ? Allocate_Block<LastkollektivGruppe_Result>(storage) : nullptr;
  if (!result) {
    Log_Nachweis_Error("Create_LastkollektivGruppe_Result: n_lk = %d, n_lf = %d, n_nw = %d", n_lk, n, e);
    return nullptr;
  }
  const int row = static_cast<int>(stride);
  double* data = storage.data;
  result->type_flags = type_flags;
  result->n_lk = n_lk;
  // Row order is combinations, component extremes, combination values, value extremes. For the
  // example of 160 doubles the parts start at 0, 60, 132 and 152; the combinations must stay
  // first, because the release frees through their pointer.
  result->combinations = Result_Matrix{data, s.n_pnt, n_lk * n, row};
  result->components = Extremes(data, s.n_pnt, n, row, n_lk * n);
  result->combination_values = Result_Matrix{data + n_lk * n + 2 * n * n, s.n_pnt, n_lk * e, row};
  result->values = Extremes(data, s.n_pnt, e, row, n_lk * n + 2 * n * n + n_lk * e);
  return result;
}

void Free_LastkollektivGruppe_Result(LastkollektivGruppe_Result* result) {
  Free_Block(result, result ? result->combinations.data : nullptr);
}

Nachweis_Extremwerte* Create_Nachweis_Extremwerte(Nachweis* check, int variant) {
  Nachweis_Calc_Sizes s;
  if (!SizesOf(check, variant, &s)) return nullptr;
  const int n = s.n_lf, e = s.n_nw;
  // No single states are kept here, so with n = 6 and e = 2 a row has 72 + 8 = 80 doubles and the
  // value extremes start at 72.
  const int stride = 2 * n * n + 2 * e * e;
  Storage storage;
  if (!storage.Allocate(static_cast<long>(s.n_pnt) * stride, s.n_pnt, n, 0, e, true)) return nullptr;
  Nachweis_Extremwerte* result = Allocate_Block<Nachweis_Extremwerte>(storage);
  if (!result) return nullptr;
  result->components = Extremes(storage.data, s.n_pnt, n, stride, 0);
  result->values = Extremes(storage.data, s.n_pnt, e, stride, 2 * n * n);
  return result;
}

void Free_Nachweis_Extremwerte(Nachweis_Extremwerte* result) {
  Free_Block(result, result ? result->components.data : nullptr);
}

double* Extremierung_State_Values(const Extremierung_Result* result, int point, int state) {
  // Point and state are not checked against the matrix. With n = 6 and e = 2, state 3 of point 1
  // lies 104 + 6 = 110 doubles behind the start of state_values.
  return result->state_values.data + static_cast<long>(point) * result->state_values.stride +
         static_cast<long>(state) * result->state_values.cols;
}

double* Gruppe_Lastkollektiv_Components(const LastkollektivGruppe_Result* result, int point, int m) {
  // The step per combination is the column count of the extremes, n, since the combinations matrix
  // counts n_lk * n columns. With n = 6, combination 3 starts 18 doubles into the point's row.
  return result->combinations.data + static_cast<long>(point) * result->combinations.stride +
         static_cast<long>(m) * result->components.cols;
}

double* Gruppe_Lastkollektiv_Values(const LastkollektivGruppe_Result* result, int point, int m) {
  return result->combination_values.data + static_cast<long>(point) * result->combination_values.stride +
         static_cast<long>(m) * result->values.cols;
}
