// FEViewWorld: a named top-level part (the system world read from the system
// file, the user's world of cuts, the shell's named selections). It answers
// the current desktop object's base and suffix names, taken when it is made,
// and holds the value tables the result readers fill. Every world starts
// with one empty table; a clone starts without members and with one empty
// table. Its records are the part's: names and tables are never stored.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kestravo/feview/part.h"
#include "kestravo/feview/value_table.h"

namespace feview {

class FEViewWorld : public FEViewPart {
  GEOMETRY_CLASS(FEViewWorld, FEViewPart)
 public:
  FEViewWorld();
  FEViewWorld(const FEViewWorld& other);
  FEViewWorld(int32_t number, const char* name);
  // The part with its members: through reader, or without one a count and
  // that many quoted-class objects (readMemberObjects).
  explicit FEViewWorld(std::istream& in, const MemberReader* reader = nullptr);
  // The part; members only through a reader.
  explicit FEViewWorld(std::streambuf& in, const BinaryMemberReader* reader = nullptr);
  ~FEViewWorld() override;

  const char* name() const override { return baseName_; }
  const char* title() const override { return suffixName_; }
  const char* displayName(char* buffer, int32_t length) const override {
    return Geometric::displayName(buffer, length);
  }
  // Called on the system world once it is read; the frame world installs
  // its application layer here.
  virtual void activate() {}

  // Frees all tables and makes one empty one.
  void resetTables() { setTableCount(1); }
  // Frees all tables and makes max(n, 0) empty ones (none beyond
  // valueTableMax or when they cannot be allocated).
  void setTableCount(int32_t n);
  int32_t tableCount() const { return tableCount_; }
  // As many tables as other has, each a copy of other's; false with one
  // empty table when they cannot be allocated.
  bool copyTablesFrom(const FEViewWorld& other);

  // getValues on table i; an invalid index marks the stream bad.
  void readTable(int32_t i, std::istream& in, int32_t rows, int32_t valueCols, int32_t extra, int32_t flags,
                 int32_t optionalCols);
  // The binary reader on table i; an invalid index clears binStreamOk.
  void readTableBinary(int32_t i, std::streambuf& in, int32_t rows, int32_t valueCols, int32_t extra,
                       int32_t flags);
  void writeTablesText(std::ostream& out) const;
  void writeTablesBinary(std::streambuf& out) const;

  // The table accessors; an invalid index answers as a cell outside a table
  // (status 8 and 0, null with width 0, 0 rows).
  float tableValue(int32_t i, int32_t row, int32_t col, int32_t* status) const;
  int32_t tableRowId(int32_t i, int32_t row, int32_t* status) const;
  float* tableRow(int32_t i, int32_t row, int32_t* width) const;
  int32_t tableRowCount(int32_t i) const;
  void permuteTableColumns(int32_t i, const int32_t* from, const int32_t* to, int32_t n, const int32_t* rowMask,
                           int32_t maskCount);

  // Objects read through references that no part holds (members of a plain
  // group, say): the world frees them with itself.
  void keepUnheld(const std::vector<toolkit::Thing*>& objects);

 private:
  void takeDesktopNames();
  FEViewValueTable* table(int32_t i) const { return i >= 0 && i < tableCount_ ? &tables_[i] : nullptr; }

  char* baseName_ = nullptr;
  char* suffixName_ = nullptr;
  int32_t tableCount_ = 0;
  std::unique_ptr<FEViewValueTable[]> tables_;
  std::vector<std::unique_ptr<toolkit::Thing>> unheld_;
};

}  // namespace feview
