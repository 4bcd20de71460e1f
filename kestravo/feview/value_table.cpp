/*
 * Keeps result values in one row-major block and moves them between memory, text and binary
 * streams. assign and both readers go through setSize first, which checks the bounds, reuses or
 * replaces the storage and leaves an empty table on failure. Text is read row by row through
 * readRow, or as one block when nothing stands beside the values, and leadingInts gives reader and
 * writer the same order of leading integers. The readers return nothing: a failed sizing marks the
 * text stream bad or clears toolkit::binStreamOk.
 */
#include "kestravo/feview/value_table.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "kestravo/geometry/text_records.h"
#include "kestravo/toolkit/binfield.h"

namespace feview {

// ---- storage ----

void FEViewValueTable::release() {
  // Leaves rows and capacity as they are; clear and empty zero them afterwards, because setSize
  // goes by capacity when it decides whether storage can be reused.
  delete[] values;
  delete[] ids;
  values = nullptr;
  ids = nullptr;
}

void FEViewValueTable::clear() {
  release();
  rows = cols = capacity = extra = flags = 0;
}

// The state of a failed sizing: no storage, no rows.
void FEViewValueTable::empty() {
  release();
  rows = cols = capacity = extra = 0;
}

bool FEViewValueTable::setSize(int32_t newRows, int32_t valueCols, int32_t newExtra, int32_t newFlags) {
  flags = newFlags;
  // Computed in 64 bits, as 70000 rows of 70000 values would overflow 32. The row limit is tested
  // separately because a width of 0 makes need 0 for any number of rows.
  const int64_t width = int64_t(valueCols) + newExtra;
  const int64_t need = int64_t(newRows) * width;
  if (newRows < 0 || valueCols < 0 || newExtra < 0 || newRows > valueTableMax || need > valueTableMax) {
    empty();
    return false;
  }
  if (newFlags & rowIdFlag) {
    // The length of ids is not stored, so rows stands for it: after shrinking from 10 rows to 4, a
    // request for 8 allocates again.
    if (!ids || rows < newRows) {
      delete[] ids;
      ids = new (std::nothrow) int32_t[size_t(std::max(newRows, 1))];
      if (!ids) {
        empty();
        return false;
      }
    }
  } else {
    delete[] ids;
    ids = nullptr;
  }
  // Old numbers stay in reused storage, and new storage is not cleared either, so the caller has
  // to fill it. A need of 0 ends here too and may leave values null.
  if (capacity >= need) {
    rows = newRows;
    cols = int32_t(width);
    extra = newExtra;
    return true;
  }
  capacity = cols = rows = 0;
  extra = newExtra;
  delete[] values;
  values = nullptr;
  if (need > 0) {
    values = new (std::nothrow) float[size_t(need)];
    if (!values) {
      empty();
      return false;
    }
    rows = newRows;
    cols = int32_t(width);
    capacity = int32_t(need);
  }
  return true;
}

bool FEViewValueTable::assign(const FEViewValueTable& other) {
  if (&other == this) return true;
  // setSize adds the extra columns itself: a width of 6 with 2 extra is passed as 4 and 2.
  if (!setSize(other.rows, other.cols - other.extra, other.extra, other.flags)) return false;
  if (values) std::copy(other.values, other.values + int64_t(rows) * cols, values);
  if (ids) std::copy(other.ids, other.ids + rows, ids);
  return true;
}

// ---- text form ----

namespace {

// The leading integers of a row in the order the text form has them; their
// count.
int32_t leadingInts(int32_t flags, int32_t valueCount, int32_t rowNumber, int32_t id, int32_t* out) {
  // Flags 7 give count, row number and id in this order and return 3; with flags 2 alone the id
  // stands at index 0.
  int32_t k = 0;
  if (flags & FEViewValueTable::rowCountFlag) out[k++] = valueCount;
  if (flags & FEViewValueTable::rowNumberFlag) out[k++] = rowNumber;
  if (flags & FEViewValueTable::rowIdFlag) out[k++] = id;
  return k;
}

// Reads row r of the row form; false at a failed read, a bad value count or
// a wrong row number.
bool readRow(FEViewValueTable& table, std::istream& in, int32_t r, int32_t valueCols, int32_t optionalCols) {
  const int32_t flags = table.flags;
  int32_t lead[3] = {0, 0, 0};
  const int32_t k = leadingInts(flags, 0, 0, 0, lead);
  if (!geometry::readInts(in, lead, k)) return false;
  int32_t next = 0;
  // With valueCols 6 and optionalCols 2, a row without a count needs 4 values and may add 2. A
  // count of 5 requires 5 and takes 1 more from the rest of the line; a count of 3 takes none.
  int32_t n = valueCols - optionalCols;
  int32_t optional = optionalCols;
  if (flags & FEViewValueTable::rowCountFlag) {
    n = lead[next++];
    if (n < 0 || n > valueCols) return false;
    // A row with its own count takes the values beyond its count's share of
    // the optional columns from its line, never beyond its width.
    optional = std::clamp(n + optionalCols - valueCols, 0, valueCols - n);
  }
  if ((flags & FEViewValueTable::rowNumberFlag) && lead[next++] != r + 1) return false;
  if (flags & FEViewValueTable::rowIdFlag) table.ids[r] = lead[next];
  float* row = table.values + int64_t(r) * table.cols;
  if (!geometry::readFloats(in, row, n)) return false;
  if (optional > 0 && !geometry::readFloatLine(in, row + n, optional)) return false;
  // Clears the unread value columns and the extra ones, since reused storage may hold old numbers.
  std::fill(row + n + optional, row + table.cols, 0.0f);
  return true;
}

}  // namespace

void getValues(FEViewValueTable& table, std::istream& in, int32_t rows, int32_t valueCols, int32_t extra,
               int32_t flags, int32_t optionalCols) {
  if (extra < 0) extra = 0;
  if (!table.setSize(rows, valueCols, extra, flags)) {
    in.setstate(std::ios::badbit);
    return;
  }
  optionalCols = std::clamp(optionalCols, 0, std::max(valueCols, 0));
  int32_t failed = -2;  // no failure
  if (extra == 0 && optionalCols == 0 && flags == 0) {
    if (rows > 0 && !geometry::readFloats(in, table.values, rows * valueCols)) failed = -1;
  } else {
    for (int32_t r = 0; r < rows; ++r)
      if (!readRow(table, in, r, valueCols, optionalCols)) {
        failed = r;
        break;
      }
  }
  if (failed == -2) return;
  std::printf("Fehler beim Lesen: getValues(..., %d, %d, %d, 0x%x): Knoten %d\n", rows, valueCols, extra,
              unsigned(flags), failed);
  std::fflush(stdout);
  in.setstate(std::ios::badbit);
}

bool FEViewValueTable::writeText(std::ostream& out) const {
  if (rows <= 0) return out.good();
  const int32_t valueCount = cols - extra;
  for (int32_t r = 0; r < rows; ++r) {
    int32_t lead[3];
    const int32_t k = leadingInts(flags, valueCount, r + 1, ids ? ids[r] : 0, lead);
    geometry::writeInts(out, lead, k, 0);
    if (valueCount > 0) geometry::writeFloats(out, values + int64_t(r) * cols, valueCount, 0);
  }
  return out.good();
}

// ---- binary form ----

void FEViewValueTable::readBinary(std::streambuf& in, int32_t newRows, int32_t valueCols, int32_t newExtra,
                                  int32_t newFlags) {
  if (newExtra < 0) newExtra = 0;
  if (!setSize(newRows, valueCols, newExtra, newFlags)) {
    toolkit::binStreamOk = false;
    return;
  }
  if (rows <= 0) return;
  if (extra == 0) {
    toolkit::binReadFloats(in, values, rows * valueCols);
  } else {
    // The extra columns are not in the stream, so each row is read apart: 4 floats and then two
    // zeros for a width of 6 with 2 extra.
    for (int32_t r = 0; r < rows; ++r) {
      float* row = values + int64_t(r) * cols;
      toolkit::binReadFloats(in, row, valueCols);
      std::fill(row + valueCols, row + cols, 0.0f);
    }
  }
  if (flags & rowIdFlag) toolkit::binReadInts(in, ids, rows);
}

void FEViewValueTable::writeBinary(std::streambuf& out) const {
  if (rows <= 0 || cols <= 0) return;
  const int32_t valueCount = cols - extra;
  if (extra == 0) {
    toolkit::binWriteFloats(out, values, rows * cols);
  } else {
    for (int32_t r = 0; r < rows; ++r) toolkit::binWriteFloats(out, values + int64_t(r) * cols, valueCount);
  }
  if (ids) toolkit::binWriteInts(out, ids, rows);
}

// ---- access ----

float FEViewValueTable::value(int32_t r, int32_t col, int32_t* status) const {
  const bool inside = r >= 0 && r < rows && col >= 0 && col < cols;
  if (status) *status = inside ? 1 : 8;
  return inside ? values[int64_t(r) * cols + col] : 0.0f;
}

int32_t FEViewValueTable::rowId(int32_t r, int32_t* status) const {
  const bool inside = ids && r >= 0 && r < rows;
  if (status) *status = inside ? 1 : 8;
  return inside ? ids[r] : 0;
}

float* FEViewValueTable::row(int32_t r, int32_t* width) const {
  if (width) *width = cols;
  return r >= 0 && r < rows ? values + int64_t(r) * cols : nullptr;
}

void FEViewValueTable::permuteColumns(const int32_t* from, const int32_t* to, int32_t n, const int32_t* rowMask,
                                      int32_t maskCount) {
  if (cols <= 0 || !from || !to || n <= 0) return;
  const int32_t treated = rowMask ? std::min(rows, std::max(maskCount, 0)) : rows;
  float* scratch = new (std::nothrow) float[size_t(cols)];
  if (!scratch) return;
  for (int32_t r = 0; r < treated; ++r) {
    if (rowMask && rowMask[r] == 0) continue;
    float* row = values + int64_t(r) * cols;
    // Reading from a copy lets columns be swapped: with from 0, 1 and to 1, 0 a row 5, 7 becomes
    // 7, 5, where working in place would give 5, 5. If a target occurs twice, the later entry
    // wins.
    std::copy(row, row + cols, scratch);
    for (int32_t j = 0; j < n; ++j)
      if (to[j] >= 0 && to[j] < cols) row[to[j]] = from[j] >= 0 && from[j] < cols ? scratch[from[j]] : 0.0f;
  }
  delete[] scratch;
}

}  // namespace feview
