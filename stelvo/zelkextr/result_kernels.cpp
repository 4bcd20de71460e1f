// The superposition kernels. Every rule works on one row at a time and
// reports each vector it writes to a note, through which the provenance
// variants keep their cells in step; the plain kernels pass a note that
// does nothing.
#include "stelvo/zelkextr/result_kernels.h"

#include <cstring>

namespace {

// The sense is also handed to Get_ExtrInfo_Comp_Cell, so these values must agree with the sense
// numbering of the provenance table.
constexpr int kMin = 0;
constexpr int kMax = 1;
// The slots index the entries array of the provenance variants: the entry for c stands at 0, the
// one for d at 1, so a caller must supply two entries.
constexpr int kFactorC = 0;
constexpr int kFactorD = 1;

// Exact comparison: a factor that differs from 1 only by rounding takes the general path in
// Choose.
bool Plain(double c, double d) { return c == 1.0 && d == 1.0; }

// target := x * source (a block copy for x = 1), target += x * source.
void Scale(double* target, const double* source, int n, double x) {
  // memcpy requires that source and target do not overlap, so a kernel must not be run with a
  // target vector lying over its own source row.
  if (x == 1.0) {
    std::memcpy(target, source, sizeof(double) * n);
    return;
  }
  for (int i = 0; i < n; ++i) target[i] = x * source[i];
}
// Reads the target before writing it, so a state must have been initialised before anything is
// added.
void AddScaled(double* target, const double* source, int n, double x) {
  for (int i = 0; i < n; ++i) target[i] += x * source[i];
}

// The row index is widened before the multiplication, so that the offset is formed in long and not
// in int. Neither row nor column is checked here; the loops rely on the caller's ranges.
const double* SourceRow(const Result_Matrix* m, int r, int column) {
  return m->data + static_cast<long>(r) * m->stride + column;
}
double* TargetRow(Result_Matrix* m, int r, int column) { return m->data + static_cast<long>(r) * m->stride + column; }

// The part of vector (first + j) of the minimum or maximum block of row r
// that starts at element `first`: its element j is the diagonal.
double* Vector(const Extreme_Matrix* m, int r, int sense, int first, int j) {
  // With cols = 6, first = 2 and j = 1 the vector starts at 3 * 6 = 18 and the pointer at 20; its
  // element 1 is 21 = 3 * 6 + 3, the diagonal. A kernel for n components therefore touches an n x
  // n part of each block and leaves the other elements of those vectors as they were.
  return m->data + static_cast<long>(r) * m->stride + (sense == kMax ? m->max_offset : m->min_offset) +
         static_cast<long>(first + j) * m->cols + first;
}

// Tests the descriptors but not their data pointers: a source that has rows needs valid data on
// both sides.
bool Skip(const void* source, const void* target, int n) { return !source || !target || n <= 0; }

// ---- one row into extremes; note(j, target sense, factor slot, factor, add) ----

enum class Mode { kInit, kAdd, kMerge };

// (1) init, (3) add and (2) merge; the plain forms are the factored ones
// with c = d = 1. For component value v the factor giving the larger
// product goes with the maximum, the other with the minimum.
template <class Note>
void RowRule(const double* s, int n, const Extreme_Matrix* t, int tr, int tc, double c, double d, Mode mode,
             Note note) {
  // Each component j gets the whole row, not just its own value, so that the values acting
  // together with the extreme stay with it. Init with s = (3, -4), c = 1, d = 0: for j = 0 the
  // maximum vector becomes (3, -4) and the minimum one zero; for j = 1 the minimum vector becomes
  // (3, -4) and the maximum one zero.
  for (int j = 0; j < n; ++j) {
    const double v = s[j];
    double* mn = Vector(t, tr, kMin, tc, j);
    double* mx = Vector(t, tr, kMax, tc, j);
    // On a tie c goes with the maximum and d with the minimum. This matters for v = 0 with c =
    // 1.35 and d = 1: the diagonals are equal, but the other components enter the two vectors with
    // different factors.
    const bool d_upper = d * v > c * v;
    const int high = d_upper ? kFactorD : kFactorC;
    const int low = d_upper ? kFactorC : kFactorD;
    const double fh = d_upper ? d : c;
    const double fl = d_upper ? c : d;
    if (mode == Mode::kAdd) {
      // For finite values the general path would give the same sums, but it would also note a
      // contribution with factor 0 on the other side. With c = 1.5 and v = -2 the minimum diagonal
      // changes by -3 and the maximum vector stays; a product of 0 counts for the maximum.
      if (d == 0.0) {  // a single factor: the row goes to one side only
        if (c * v < 0)
          AddScaled(mn, s, n, c), note(j, kMin, kFactorC, c, true);
        else
          AddScaled(mx, s, n, c), note(j, kMax, kFactorC, c, true);
        continue;
      }
      // With two nonzero factors both sides receive the row. For c = 1.35 and d = 1, v = 2 adds
      // 2.0 to the minimum and 2.7 to the maximum; v = -2 adds -2.7 and -2.0.
      AddScaled(mn, s, n, fl), note(j, kMin, low, fl, true);
      AddScaled(mx, s, n, fh), note(j, kMax, high, fh, true);
      continue;
    }
    // Strict comparisons: among equal extremes the first one stays.
    const bool merge = mode == Mode::kMerge;
    // The diagonal decides, then the whole vector is replaced. An init does not read the target,
    // so the buffer may hold anything before it. The note runs only when the vector is written,
    // which keeps the provenance cell with the state that won.
    if (!merge || fh * v > mx[j]) Scale(mx, s, n, fh), note(j, kMax, high, fh, false);
    if (!merge || fl * v < mn[j]) Scale(mn, s, n, fl), note(j, kMin, low, fl, false);
  }
}

// ---- one row of extremes into extremes; note(j, target sense, source sense, factor, add) ----

struct Candidate {
  // Points into the source matrix at the first component used, so vector[j] is the diagonal for
  // the component being chosen; nothing is copied.
  const double* vector;
  int sense;  // the source state's sense
  double factor;
};

// (4): the maximum candidate for component j, and the minimum one.
void Choose(const Extreme_Matrix* s, int sr, int sc, int j, double c, double d, Candidate* upper, Candidate* lower) {
  const double* smin = Vector(s, sr, kMin, sc, j);
  const double* smax = Vector(s, sr, kMax, sc, j);
  // Relies on the source's minimum diagonal not exceeding its maximum; the general comparison
  // would then pick the same two states.
  if (Plain(c, d)) {
    *upper = {smax, kMax, 1.0};
    *lower = {smin, kMin, 1.0};
    return;
  }
  // Orders of preference among equal values: factor c first for the
  // maximum, factor d first for the minimum.
  const Candidate up[4] = {{smax, kMax, c}, {smin, kMin, c}, {smax, kMax, d}, {smin, kMin, d}};
  // Both source states compete for both extremes, since the signs decide which wins. With smax =
  // -2, smin = -6, c = 1.5 and d = 1 the maximum is d * smax = -2 and the minimum c * smin = -9.
  // With c = d = -1, smax = 5 and smin = -3 the states change sides: the maximum is 3 from smin,
  // the minimum -5 from smax.
  const Candidate low[4] = {{smin, kMin, d}, {smax, kMax, d}, {smin, kMin, c}, {smax, kMax, c}};
  *upper = up[0];
  *lower = low[0];
  // Strict comparisons keep the earlier candidate on equal products. The order in the arrays thus
  // decides which vector is stored, because states with the same diagonal may differ in their
  // other components.
  for (int k = 1; k < 4; ++k) {
    if (up[k].factor * up[k].vector[j] > upper->factor * upper->vector[j]) *upper = up[k];
    if (low[k].factor * low[k].vector[j] < lower->factor * lower->vector[j]) *lower = low[k];
  }
}

// (4), (5) and (6).
template <class Note>
void Extremes(const Extreme_Matrix* s, int sr, int sc, int n, const Extreme_Matrix* t, int tr, int tc, double c,
              double d, Mode mode, Note note) {
  // Components are chosen independently, so vectors of one target row may come from different
  // source states. Source and target must not share memory: low.vector is still read after the
  // maximum vector has been written.
  for (int j = 0; j < n; ++j) {
    Candidate up, low;
    Choose(s, sr, sc, j, c, d, &up, &low);
    double* mn = Vector(t, tr, kMin, tc, j);
    double* mx = Vector(t, tr, kMax, tc, j);
    // There is no special case for d = 0 as in RowRule; a zero factor is simply a candidate. With
    // smax = 5, smin = 2, c = 1.5 and d = 0 the maximum grows by 7.5 and the minimum by 0, and
    // both are noted, the latter with factor 0.
    if (mode == Mode::kAdd) {
      AddScaled(mx, up.vector, n, up.factor), note(j, kMax, up.sense, up.factor, true);
      AddScaled(mn, low.vector, n, low.factor), note(j, kMin, low.sense, low.factor, true);
      continue;
    }
    const bool merge = mode == Mode::kMerge;
    // As in RowRule, a merge replaces a vector only when strictly more extreme, while an init
    // writes without looking at the target.
    if (!merge || up.factor * up.vector[j] > mx[j])
      Scale(mx, up.vector, n, up.factor), note(j, kMax, up.sense, up.factor, false);
    if (!merge || low.factor * low.vector[j] < mn[j])
      Scale(mn, low.vector, n, low.factor), note(j, kMin, low.sense, low.factor, false);
  }
}

// ---- loops over the source rows ----------------------------------------------------

template <class MakeNote>
void EachRow(const Result_Matrix* s, int column, int n, const Extreme_Matrix* t, int row, int tc, double c, double d,
             Mode mode, MakeNote make_note) {
  // Source row r goes to target row `row + r`. The target's row count is not checked, so the
  // caller must leave room for s->rows rows from `row` on.
  if (Skip(s, t, n)) return;
  for (int r = 0; r < s->rows; ++r)
    RowRule(SourceRow(s, r, column), n, t, row + r, tc, c, d, mode, make_note(r, row + r));
}

// The counterpart of EachRow for sources that are extreme states themselves; sc is the first
// component in the source, tc the first in the target, and the two may differ.
template <class MakeNote>
void EachExtremeRow(const Extreme_Matrix* s, int sc, int n, const Extreme_Matrix* t, int row, int tc, double c,
                    double d, Mode mode, MakeNote make_note) {
  if (Skip(s, t, n)) return;
  for (int r = 0; r < s->rows; ++r) Extremes(s, r, sc, n, t, row + r, tc, c, d, mode, make_note(r, row + r));
}

// Flagged loops (7): each row with a nonzero source flag is initialised
// (also a merge into a target row whose flag is 0) or merged, both plain;
// then its target flag takes the source flag (merges OR it in).
template <class Step>
void Flagged(int rows, int row, const int* sflags, int* tflags, bool merge, Step step) {
  for (int r = 0; r < rows; ++r) {
    // Without source flags each row counts as flagged with 1.
    const int flag = sflags ? sflags[r] : 1;
    // A row with flag 0 leaves both the target values and the target flag untouched, in an init
    // too, so an old target flag survives there.
    if (!flag) continue;
    const int tr = row + r;
    // The target flag must be read here, before the next line updates it. Without target flags a
    // merge assumes that the target row already holds a state.
    step(r, tr, merge && !(tflags && tflags[tr] == 0));
    // Source flag 2 on target flag 4 gives 6 in a merge and 2 in an init. After a merge into a row
    // with flag 0 the result is 2, so the next merge into that row compares instead of
    // initialising.
    if (tflags) tflags[tr] = merge ? (tflags[tr] | flag) : flag;
  }
}

// Flagged decides per row whether the rule runs as init or merge; source flags are indexed by
// source row, target flags by target row.
template <class MakeNote>
void FlaggedRows(const Result_Matrix* s, int column, int n, const Extreme_Matrix* t, int row, int tc,
                 const int* sflags, int* tflags, bool merge, MakeNote make_note) {
  if (Skip(s, t, n)) return;
  Flagged(s->rows, row, sflags, tflags, merge, [&](int r, int tr, bool into_state) {
    RowRule(SourceRow(s, r, column), n, t, tr, tc, 1.0, 1.0, into_state ? Mode::kMerge : Mode::kInit,
            make_note(r, tr));
  });
}

// With factors 1 and 1 Choose takes its short path: maximum states meet maximum states and minimum
// states minimum ones.
template <class MakeNote>
void FlaggedExtremes(const Extreme_Matrix* s, int sc, int n, const Extreme_Matrix* t, int row, int tc,
                     const int* sflags, int* tflags, bool merge, MakeNote make_note) {
  if (Skip(s, t, n)) return;
  Flagged(s->rows, row, sflags, tflags, merge, [&](int r, int tr, bool into_state) {
    Extremes(s, r, sc, n, t, tr, tc, 1.0, 1.0, into_state ? Mode::kMerge : Mode::kInit, make_note(r, tr));
  });
}

// ---- notes -----------------------------------------------------------------------------

auto NoNotes() {
  // Shows the shape a note maker must have: called once per row with source and target row, it
  // returns the note that is called per written vector.
  return [](int, int) { return [](int, int, int, double, bool) {}; };
}

// Rows with template entries: the entry of the factor slot used.
auto EntryNotes(const ExtrInfoEntry* entries, ExtrInfo* info, int tc) {
  // The source row is not needed, since the same entries serve all rows. Captures are by value
  // because the inner lambda is returned and outlives the call that holds tr.
  return [=](int, int tr) {
    return [=](int j, int sense, int slot, double, bool add) {
      // Without entries or a table the numbers are still computed; just the provenance is dropped.
      if (!entries || !info) return;
      // Cells are numbered by the target's components, hence the offset tc, which matches the
      // vector that RowRule wrote.
      ExtrInfoCell* cell = Get_ExtrInfo_Comp_Cell(info, tr, tc + j, sense);
      // The entry is passed on as it stands and the factor is ignored here; the slot alone tells
      // which of the two was used.
      if (add)
        Add_ExtrInfo_Entry(&entries[slot], cell);
      else
        Set_ExtrInfo_Entry(&entries[slot], cell);
    };
  };
}

// Rows with source cells: the source row's extra cell 0 with the factor used.
auto RowCellNotes(ExtrInfo* source_info, ExtrInfo* info, int tc) {
  return [=](int r, int tr) {
    return [=](int j, int sense, int, double factor, bool add) {
      if (!source_info || !info) return;
      // One source cell serves each component j, because a plain row is a single state; extra cell
      // 0 is where the rows-to-rows provenance kernels record it.
      const ExtrInfoCell* from = Get_ExtrInfo_Extra_Cell(source_info, r, 0);
      ExtrInfoCell* cell = Get_ExtrInfo_Comp_Cell(info, tr, tc + j, sense);
      if (add)
        Add_ExtrInfo_Cell(from, cell, factor);
      else
        Set_ExtrInfo_Cell(from, cell, factor);
    };
  };
}

// Extremes: the chosen source state's cell with the factor used.
auto StateCellNotes(ExtrInfo* source_info, ExtrInfo* info, int sc, int tc) {
  return [=](int r, int tr) {
    return [=](int j, int sense, int source_sense, double factor, bool add) {
      if (!source_info || !info) return;
      // The source sense may differ from the target sense: with a negative factor a maximum can
      // stem from a minimum state, and its cell must then come from that state.
      const ExtrInfoCell* from = Get_ExtrInfo_Comp_Cell(source_info, r, sc + j, source_sense);
      ExtrInfoCell* cell = Get_ExtrInfo_Comp_Cell(info, tr, tc + j, sense);
      if (add)
        Add_ExtrInfo_Cell(from, cell, factor);
      else
        Set_ExtrInfo_Cell(from, cell, factor);
    };
  };
}

// The note runs once per row, not per component, since a plain row has a single provenance cell.
template <class Note>
void Rows(const Result_Matrix* s, int column, int n, Result_Matrix* t, int row, int tc, double x, bool add,
          Note note) {
  if (Skip(s, t, n)) return;
  for (int r = 0; r < s->rows; ++r) {
    double* target = TargetRow(t, row + r, tc);
    if (add)
      AddScaled(target, SourceRow(s, r, column), n, x);
    else
      Scale(target, SourceRow(s, r, column), n, x);
    note(row + r);
  }
}

}  // namespace

// ---- addressing ------------------------------------------------------------------

double* Result_Matrix_Row(const Result_Matrix* m, int r) {
  // Unlike the internal row helpers, the public accessors check descriptor, data and range, and
  // answer null for a row outside the matrix.
  if (!m || !m->data || r < 0 || r >= m->rows) return nullptr;
  return m->data + static_cast<long>(r) * m->stride;
}

// Gives the start of the row's minimum block; vector j follows at j * cols and its extreme value
// at j * cols + j.
double* Extreme_Matrix_Min_Row(const Extreme_Matrix* m, int r) {
  if (!m || !m->data || r < 0 || r >= m->rows) return nullptr;
  return m->data + static_cast<long>(r) * m->stride + m->min_offset;
}

// With n = 6, a stride of 72 and the maximum block at 36, row 1 starts at 72 + 36 = 108.
double* Extreme_Matrix_Max_Row(const Extreme_Matrix* m, int r) {
  if (!m || !m->data || r < 0 || r >= m->rows) return nullptr;
  return m->data + static_cast<long>(r) * m->stride + m->max_offset;
}

// ---- rows to rows ------------------------------------------------------------------

void Copy_Rows_Scaled(const Result_Matrix* s, int column, int n, Result_Matrix* t, int row, int tc, double x) {
  Rows(s, column, n, t, row, tc, x, false, [](int) {});
}

// The target rows must already hold values, for instance from Copy_Rows_Scaled for the first
// contribution.
void Add_Rows_Scaled(const Result_Matrix* s, int column, int n, Result_Matrix* t, int row, int tc, double x) {
  Rows(s, column, n, t, row, tc, x, true, [](int) {});
}

void Copy_Rows_Scaled_Prov(const Result_Matrix* s, int column, int n, Result_Matrix* t, int row, int tc, double x,
                           const ExtrInfoEntry* entry, ExtrInfo* info) {
  Rows(s, column, n, t, row, tc, x, false, [=](int tr) {
    // Sets the cell and so discards what it held, in step with the copied values; the first
    // contribution belongs here, later ones in Add_Rows_Scaled_Prov.
    if (entry && info) Set_ExtrInfo_Entry(entry, Get_ExtrInfo_Extra_Cell(info, tr, 0));
  });
}

void Add_Rows_Scaled_Prov(const Result_Matrix* s, int column, int n, Result_Matrix* t, int row, int tc, double x,
                          const ExtrInfoEntry* entry, ExtrInfo* info) {
  Rows(s, column, n, t, row, tc, x, true, [=](int tr) {
    // Extends the cell beside the added values, so the row's earlier contributions stay recorded.
    if (entry && info) Add_ExtrInfo_Entry(entry, Get_ExtrInfo_Extra_Cell(info, tr, 0));
  });
}

// ---- rows to extremes ------------------------------------------------------------------

void Init_Extremes_From_Rows(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row, int tc, double c,
                             double d) {
  EachRow(s, column, n, t, row, tc, c, d, Mode::kInit, NoNotes());
}

// Superposes a contribution on an initialised state. With diagonals 4 and 10, v = 2, c = 1.5 and d
// = 0 the maximum becomes 13 and the minimum stays 4.
void Add_Rows_To_Extremes(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row, int tc, double c,
                          double d) {
  EachRow(s, column, n, t, row, tc, c, d, Mode::kAdd, NoNotes());
}

// Treats the rows as an alternative to the state instead of a contribution. Among equal extremes
// the state merged first stays, so the order of calls can change the accompanying values.
void Merge_Rows_Into_Extremes(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row, int tc,
                              double c, double d) {
  EachRow(s, column, n, t, row, tc, c, d, Mode::kMerge, NoNotes());
}

void Init_Extremes_From_Rows_Prov(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row, int tc,
                                  double c, double d, const ExtrInfoEntry* entries, ExtrInfo* info) {
  EachRow(s, column, n, t, row, tc, c, d, Mode::kInit, EntryNotes(entries, info, tc));
}

void Add_Rows_To_Extremes_Prov(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row, int tc,
                               double c, double d, const ExtrInfoEntry* entries, ExtrInfo* info) {
  EachRow(s, column, n, t, row, tc, c, d, Mode::kAdd, EntryNotes(entries, info, tc));
}

void Merge_Rows_Into_Extremes_Prov(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row, int tc,
                                   double c, double d, const ExtrInfoEntry* entries, ExtrInfo* info) {
  EachRow(s, column, n, t, row, tc, c, d, Mode::kMerge, EntryNotes(entries, info, tc));
}

// Takes the provenance from the source rows' own cells, so each row can bring a different history,
// where the entry variants give the same entries to each row.
void Init_Extremes_From_Rows_Cells(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row, int tc,
                                   double c, double d, ExtrInfo* source_info, ExtrInfo* info) {
  EachRow(s, column, n, t, row, tc, c, d, Mode::kInit, RowCellNotes(source_info, info, tc));
}

void Merge_Rows_Into_Extremes_Cells(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row, int tc,
                                    double c, double d, ExtrInfo* source_info, ExtrInfo* info) {
  EachRow(s, column, n, t, row, tc, c, d, Mode::kMerge, RowCellNotes(source_info, info, tc));
}

// ---- extremes to extremes ------------------------------------------------------------------

void Init_Extremes_From_Extremes(const Extreme_Matrix* s, int sc, int n, Extreme_Matrix* t, int row, int tc,
                                 double c, double d) {
  EachExtremeRow(s, sc, n, t, row, tc, c, d, Mode::kInit, NoNotes());
}

void Add_Extremes_To_Extremes(const Extreme_Matrix* s, int sc, int n, Extreme_Matrix* t, int row, int tc, double c,
                              double d) {
  EachExtremeRow(s, sc, n, t, row, tc, c, d, Mode::kAdd, NoNotes());
}

void Merge_Extremes_Into_Extremes(const Extreme_Matrix* s, int sc, int n, Extreme_Matrix* t, int row, int tc,
                                  double c, double d) {
  EachExtremeRow(s, sc, n, t, row, tc, c, d, Mode::kMerge, NoNotes());
}

void Init_Extremes_From_Extremes_Prov(const Extreme_Matrix* s, int sc, int n, Extreme_Matrix* t, int row, int tc,
                                      double c, double d, ExtrInfo* source_info, ExtrInfo* info) {
  EachExtremeRow(s, sc, n, t, row, tc, c, d, Mode::kInit, StateCellNotes(source_info, info, sc, tc));
}

// The chosen state's cell is added with the same factor as its vector, so values and provenance
// describe the same superposition.
void Add_Extremes_To_Extremes_Prov(const Extreme_Matrix* s, int sc, int n, Extreme_Matrix* t, int row, int tc,
                                   double c, double d, ExtrInfo* source_info, ExtrInfo* info) {
  EachExtremeRow(s, sc, n, t, row, tc, c, d, Mode::kAdd, StateCellNotes(source_info, info, sc, tc));
}

void Merge_Extremes_Into_Extremes_Prov(const Extreme_Matrix* s, int sc, int n, Extreme_Matrix* t, int row, int tc,
                                       double c, double d, ExtrInfo* source_info, ExtrInfo* info) {
  EachExtremeRow(s, sc, n, t, row, tc, c, d, Mode::kMerge, StateCellNotes(source_info, info, sc, tc));
}

// ---- flagged ------------------------------------------------------------------------------

void Init_Extremes_From_Rows_Flagged(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row, int tc,
                                     const int* sflags, int* tflags) {
  FlaggedRows(s, column, n, t, row, tc, sflags, tflags, false, NoNotes());
}

// Can start on a target without states if its flags are 0: the first flagged row initialises its
// target row and later ones are compared with it.
void Merge_Rows_Into_Extremes_Flagged(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row, int tc,
                                      const int* sflags, int* tflags) {
  FlaggedRows(s, column, n, t, row, tc, sflags, tflags, true, NoNotes());
}

void Init_Extremes_From_Extremes_Flagged(const Extreme_Matrix* s, int sc, int n, Extreme_Matrix* t, int row, int tc,
                                         const int* sflags, int* tflags) {
  FlaggedExtremes(s, sc, n, t, row, tc, sflags, tflags, false, NoNotes());
}

void Merge_Extremes_Into_Extremes_Flagged(const Extreme_Matrix* s, int sc, int n, Extreme_Matrix* t, int row,
                                          int tc, const int* sflags, int* tflags) {
  FlaggedExtremes(s, sc, n, t, row, tc, sflags, tflags, true, NoNotes());
}

void Init_Extremes_From_Extremes_Flagged_Prov(const Extreme_Matrix* s, int sc, int n, Extreme_Matrix* t, int row,
                                              int tc, const int* sflags, int* tflags, ExtrInfo* source_info,
                                              ExtrInfo* info) {
  FlaggedExtremes(s, sc, n, t, row, tc, sflags, tflags, false, StateCellNotes(source_info, info, sc, tc));
}

// A target row with flag 0 has its cells set rather than compared, because the note follows the
// vectors that the init writes.
void Merge_Extremes_Into_Extremes_Flagged_Prov(const Extreme_Matrix* s, int sc, int n, Extreme_Matrix* t, int row,
                                               int tc, const int* sflags, int* tflags, ExtrInfo* source_info,
                                               ExtrInfo* info) {
  FlaggedExtremes(s, sc, n, t, row, tc, sflags, tflags, true, StateCellNotes(source_info, info, sc, tc));
}

void Init_Extremes_From_Rows_Flagged_Cells(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row,
                                           int tc, const int* sflags, int* tflags, ExtrInfo* source_info,
                                           ExtrInfo* info) {
  FlaggedRows(s, column, n, t, row, tc, sflags, tflags, false, RowCellNotes(source_info, info, tc));
}

// Rows left out by their flag call no note, so their provenance cells stay unchanged along with
// their values.
void Merge_Rows_Into_Extremes_Flagged_Cells(const Result_Matrix* s, int column, int n, Extreme_Matrix* t, int row,
                                            int tc, const int* sflags, int* tflags, ExtrInfo* source_info,
                                            ExtrInfo* info) {
  FlaggedRows(s, column, n, t, row, tc, sflags, tflags, true, RowCellNotes(source_info, info, tc));
}
