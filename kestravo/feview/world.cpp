/*
 * Gives a part its desktop names, its value tables and the ownership of loose objects. Names come
 * from the desktop object current at construction, or from the original in a copy, and
 * construction ends by resetting the tables. Callers then size the array with setTableCount and
 * work on tables by index. Access by index goes through table(i), which gives null outside the
 * count, so a bad index leads to a fallback answer.
 */
#include "kestravo/feview/world.h"

#include <new>

#include "kestravo/core/strings.h"
#include "kestravo/toolkit/error.h"
#include "platform/desktop/qmu.h"

namespace feview {

GEOMETRY_REGISTER_CLASS(FEViewWorld, 564);

namespace {

const MemberReader anyMembers{&readMemberObjects, nullptr};

}  // namespace

FEViewWorld::FEViewWorld() { takeDesktopNames(); }

// Takes the names from other, not from the desktop, and makes its own copies because each world
// frees its strings.
FEViewWorld::FEViewWorld(const FEViewWorld& other)
    : FEViewPart(other),
      baseName_(kestravo::copyString(other.baseName_)),
      suffixName_(kestravo::copyString(other.suffixName_)) {
  resetTables();
}

FEViewWorld::FEViewWorld(int32_t number, const char* name) : FEViewPart(number, name) { takeDesktopNames(); }

FEViewWorld::FEViewWorld(std::istream& in, const MemberReader* reader)
    : FEViewPart(in, reader ? reader : &anyMembers) {
  takeDesktopNames();
}

FEViewWorld::FEViewWorld(std::streambuf& in, const BinaryMemberReader* reader) : FEViewPart(in, reader) {
  takeDesktopNames();
}

FEViewWorld::~FEViewWorld() {
  // The members go first: they may point at the unheld objects.
  deleteMembers();
  unheld_.clear();
  kestravo::freeCopiedString(baseName_);
  kestravo::freeCopiedString(suffixName_);
}

void FEViewWorld::keepUnheld(const std::vector<toolkit::Thing*>& objects) {
  for (toolkit::Thing* object : objects)
    if (object && object != this) unheld_.emplace_back(object);
}

// The names of the desktop object current now, and one empty table.
void FEViewWorld::takeDesktopNames() {
  // The project's name is shown (status strip, titles), never opened.
  baseName_ = kestravo::copyString(toolkit::shownName(CurOb_Basicname()).c_str());
  suffixName_ = kestravo::copyString(CurOb_Suffixname());
  resetTables();
}

void FEViewWorld::setTableCount(int32_t n) {
  tables_.reset();
  // The count stays 0 until the allocation has succeeded, so table(i) cannot index a missing
  // array.
  tableCount_ = 0;
  if (n <= 0 || n > valueTableMax) return;
  tables_.reset(new (std::nothrow) FEViewValueTable[size_t(n)]);
  if (tables_) tableCount_ = n;
}

bool FEViewWorld::copyTablesFrom(const FEViewWorld& other) {
  // Needed before setTableCount, which would free the source tables when both worlds are the same.
  if (&other == this) return true;
  setTableCount(other.tableCount_);
  bool copied = tableCount_ == other.tableCount_;
  // Stops at the first table that fails to copy; the reset below then drops the partial result.
  for (int32_t i = 0; copied && i < tableCount_; ++i) copied = tables_[i].assign(other.tables_[i]);
  if (!copied) resetTables();
  return copied;
}

void FEViewWorld::readTable(int32_t i, std::istream& in, int32_t rows, int32_t valueCols, int32_t extra,
                            int32_t flags, int32_t optionalCols) {
  if (FEViewValueTable* t = table(i)) getValues(*t, in, rows, valueCols, extra, flags, optionalCols);
  else in.setstate(std::ios::badbit);
}

void FEViewWorld::readTableBinary(int32_t i, std::streambuf& in, int32_t rows, int32_t valueCols, int32_t extra,
                                  int32_t flags) {
  // A streambuf has no error state of its own, so failure goes to the shared flag.
  if (FEViewValueTable* t = table(i)) t->readBinary(in, rows, valueCols, extra, flags);
  else toolkit::binStreamOk = false;
}

void FEViewWorld::writeTablesText(std::ostream& out) const {
  // The number of tables is not written, so a reader has to set it by other means first.
  for (int32_t i = 0; i < tableCount_; ++i) tables_[i].writeText(out);
}

void FEViewWorld::writeTablesBinary(std::streambuf& out) const {
  for (int32_t i = 0; i < tableCount_; ++i) tables_[i].writeBinary(out);
}

float FEViewWorld::tableValue(int32_t i, int32_t row, int32_t col, int32_t* status) const {
  if (const FEViewValueTable* t = table(i)) return t->value(row, col, status);
  if (status) *status = geometry::geoNoValue;
  return 0.0f;
}

int32_t FEViewWorld::tableRowId(int32_t i, int32_t row, int32_t* status) const {
  if (const FEViewValueTable* t = table(i)) return t->rowId(row, status);
  if (status) *status = geometry::geoNoValue;
  return 0;
}

float* FEViewWorld::tableRow(int32_t i, int32_t row, int32_t* width) const {
  if (const FEViewValueTable* t = table(i)) return t->row(row, width);
  if (width) *width = 0;
  return nullptr;
}

int32_t FEViewWorld::tableRowCount(int32_t i) const {
  const FEViewValueTable* t = table(i);
  return t ? t->rows : 0;
}

void FEViewWorld::permuteTableColumns(int32_t i, const int32_t* from, const int32_t* to, int32_t n,
                                      const int32_t* rowMask, int32_t maskCount) {
  // An invalid index is ignored without any report, unlike in the read methods.
  if (FEViewValueTable* t = table(i)) t->permuteColumns(from, to, n, rowMask, maskCount);
}

}  // namespace feview
