// FEViewValueTable: one table of result values, row after row (one row per
// node in the frame world), with optional row ids. Its storage is reused
// whenever a new size fits, so result sets of the same kind allocate
// nothing. The sizes are bounded: at most valueTableMax values and rows.
//
// Text form (getValues / writeText): per row, with any of the flags, a line
// of leading integers (value count with flag 4, row number r + 1 with flag 1,
// row id with flag 2), then a line of the row's values without the extra
// columns. Without flags and extra columns the values are one free block.
// Binary form: the values without the extra columns as 4-byte floats, then
// with flag 2 one int32 id per row; it carries no sizes.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <streambuf>

namespace feview {

constexpr int32_t valueTableMax = 1 << 24;

class FEViewValueTable {
 public:
  enum : int32_t { rowNumberFlag = 1, rowIdFlag = 2, rowCountFlag = 4 };

  int32_t rows = 0;
  int32_t cols = 0;      // row width, extra columns included
  int32_t capacity = 0;  // floats allocated
  int32_t extra = 0;     // trailing columns not read from files, set to 0
  int32_t flags = 0;
  float* values = nullptr;  // owned
  int32_t* ids = nullptr;   // owned, only with rowIdFlag

  FEViewValueTable() = default;
  FEViewValueTable(const FEViewValueTable&) = delete;
  FEViewValueTable& operator=(const FEViewValueTable&) = delete;
  ~FEViewValueTable() { release(); }

  // rows x (valueCols + extra) values, kept storage when it fits. False, with
  // an empty table, when an allocation fails or a size is negative or beyond
  // valueTableMax.
  bool setSize(int32_t rows, int32_t valueCols, int32_t extra, int32_t flags);

  // Takes the size, values and ids of other into storage of its own; false,
  // with an empty table, when that cannot be allocated.
  bool assign(const FEViewValueTable& other);

  // Writes the text form; nothing for an empty table. Whether the stream is
  // good (the writer of the file tests the stream at its end).
  bool writeText(std::ostream& out) const;
  // Reads a binary form written with the same rows, columns and flags.
  void readBinary(std::streambuf& in, int32_t rows, int32_t valueCols, int32_t extra, int32_t flags);
  void writeBinary(std::streambuf& out) const;

  // Status 1 and the value inside the table (extra columns included), else
  // status 8 and 0; status may be null.
  float value(int32_t row, int32_t col, int32_t* status) const;
  int32_t rowId(int32_t row, int32_t* status) const;
  // The row's first value, null outside the table; *width = cols.
  float* row(int32_t row, int32_t* width) const;

  // In each treated row (all, or those of the first maskCount rows whose
  // mask entry is not 0) column to[j] takes the former value of column
  // from[j], 0 for a from[j] outside the row; other columns keep theirs.
  void permuteColumns(const int32_t* from, const int32_t* to, int32_t n, const int32_t* rowMask,
                      int32_t maskCount);

  // Frees values and ids.
  void release();
  // Frees the storage and sets every field to 0.
  void clear();

 private:
  void empty();
};

// Reads a text form into the table: the block form when extra, optionalCols
// and flags are 0, else row by row, where without flag 4 optionalCols of the
// valueCols values come from the rest of the row's line (0 when missing).
// A failed read, a bad value count or a wrong row number is reported on the
// standard output with the failing row index (-1 in the block form) and
// marks the stream bad; rows read before stay. A table that cannot be sized
// marks the stream bad and reads nothing.
void getValues(FEViewValueTable& table, std::istream& in, int32_t rows, int32_t valueCols, int32_t extra,
               int32_t flags, int32_t optionalCols);

}  // namespace feview
