// Binary image of a provenance table: the cells (free list last) and the
// entry pool, little-endian. A cell takes 20 bytes (three int32 and the
// owner's address as 64 bits), an entry 24 bytes (kind, two float32, the
// object's address as 64 bits, next). Addresses are kept whole, so an image
// read back within the run that wrote it names the same objects.
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/zelkextr/extrinfo.h"

namespace {

// These are sizes in the file, not sizeof: fields are packed one by one, so struct padding and
// pointer width do not affect the image.
constexpr int kCellBytes = 20;
constexpr int kEntryBytes = 24;

// Shifts fix the byte order whatever the machine uses: 0x1234 becomes the bytes 34 12 00 00.
void Put32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put64(unsigned char* p, uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint32_t Get32(const unsigned char* p) {
  uint32_t v = 0;
  // Starts at the highest byte, so that byte 0 ends up lowest and Put32 is undone.
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
uint64_t Get64(const unsigned char* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
uint32_t FloatBits(float f) {
  uint32_t v;
  // Copying the bits avoids both a numeric conversion and an aliasing violation, so a factor comes
  // back exactly as written.
  std::memcpy(&v, &f, 4);
  return v;
}
float BitsFloat(uint32_t v) {
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

bool WriteInt(FILE* stream, int32_t value) {
  unsigned char b[4];
  Put32(b, static_cast<uint32_t>(value));
  return std::fwrite(b, 1, 4, stream) == 4;
}

bool ReadInt(FILE* stream, int32_t* value) {
  unsigned char b[4];
  if (std::fread(b, 1, 4, stream) != 4) return false;
  *value = static_cast<int32_t>(Get32(b));
  return true;
}

// Relies on the free list being the last cell. With 2 rows of 3 cells, free_cell stands at offset
// 6 and the count is 7.
int32_t CellCount(const ExtrInfo* table) {
  return static_cast<int32_t>(table->free_cell - table->cells) + 1;
}

// A chain end read from a file must name an entry of the image (or -1).
bool ValidIndex(int32_t index, int32_t m) { return index >= -1 && index < m; }

// Cells and entries are first read into local vectors and checked; the table changes only after
// the last of these checks. It must have been reset before the call.
bool ReadImage(FILE* stream, ExtrInfo* table) {
  int32_t n = 0;
  // The count must match the table before it sizes a buffer, so a damaged number cannot cause a
  // huge allocation here.
  if (!ReadInt(stream, &n) || n != CellCount(table)) return false;
  std::vector<unsigned char> bytes(static_cast<size_t>(n) * kCellBytes);
  if (std::fread(bytes.data(), 1, bytes.size(), stream) != bytes.size()) return false;
  std::vector<ExtrInfoCell> cells(n);
  for (int32_t i = 0; i < n; ++i) {
    const unsigned char* p = &bytes[static_cast<size_t>(i) * kCellBytes];
    // The owner is the table read into, whatever address the writer had.
    cells[i] = ExtrInfoCell{static_cast<int32_t>(Get32(p)), static_cast<int32_t>(Get32(p + 4)),
                            static_cast<int32_t>(Get32(p + 8)), table};
  }
  int32_t m = 0;
  // The pool size in bytes must fit an int, because that is how it is passed to QMURealloc below.
  if (!ReadInt(stream, &m) || m < 0 || static_cast<int64_t>(m) * sizeof(ExtrInfoEntry) > INT_MAX) return false;
  // first and last must be -1 exactly when count is 0. With m = 0 this means that each cell has to
  // be empty.
  for (const ExtrInfoCell& c : cells)
    if (c.count < 0 || c.count > m || !ValidIndex(c.first, m) || !ValidIndex(c.last, m) ||
        (c.count == 0) != (c.first < 0) || (c.count == 0) != (c.last < 0))
      return false;
  std::vector<ExtrInfoEntry> entries(m);
  bytes.assign(static_cast<size_t>(m) * kEntryBytes, 0);
  if (std::fread(bytes.data(), 1, bytes.size(), stream) != bytes.size()) return false;
  for (int32_t i = 0; i < m; ++i) {
    const unsigned char* p = &bytes[static_cast<size_t>(i) * kEntryBytes];
    entries[i] = ExtrInfoEntry{Get32(p), BitsFloat(Get32(p + 4)), BitsFloat(Get32(p + 8)),
                               reinterpret_cast<void*>(static_cast<uintptr_t>(Get64(p + 12))),
                               static_cast<int32_t>(Get32(p + 20))};
    if (!ValidIndex(entries[i].next, m)) return false;
  }
  // The pool grows when the image needs more room but never shrinks; a larger one keeps its
  // capacity.
  if (m > table->n_entries) {
    void* grown = QMURealloc(QMU_TAG, table->entries, static_cast<int>(m * sizeof(ExtrInfoEntry)));
    if (!grown) return false;
    table->entries = static_cast<ExtrInfoEntry*>(grown);
    table->n_entries = m;
  }
  std::copy(entries.begin(), entries.end(), table->entries);
  std::copy(cells.begin(), cells.end(), table->cells);
  table->max_chain = 0;
  // Stops before free_cell, since the number of free entries is not a chain length.
  for (const ExtrInfoCell* c = table->cells; c != table->free_cell; ++c)
    if (c->count > table->max_chain) table->max_chain = c->count;
  // Entries of a larger pool beyond the image are free too.
  if (table->n_entries > m) {
    // With a pool of 100 and an image of 60, entries 60 to 99 are linked in order, 99 gets -1, and
    // the free list grows by 40.
    for (int32_t i = m; i < table->n_entries; ++i) table->entries[i].next = i + 1;
    table->entries[table->n_entries - 1].next = -1;
    ExtrInfoCell* free_list = table->free_cell;
    // last still names the final free entry of the image here, so the new stretch must be attached
    // before last is replaced.
    if (free_list->count > 0)
      table->entries[free_list->last].next = m;
    else
      free_list->first = m;
    free_list->last = table->n_entries - 1;
    free_list->count += table->n_entries - m;
  }
  return true;
}

}  // namespace

int Write_ExtrInfo(FILE* stream, const ExtrInfo* table) {
  if (!stream || !table || !table->cells || !table->free_cell) return 0;
  const int32_t n = CellCount(table);
  if (!WriteInt(stream, n)) return 0;
  // Sized for an entry, the larger of the two records, and used for cells as well.
  unsigned char b[kEntryBytes];
  for (int32_t i = 0; i < n; ++i) {
    const ExtrInfoCell& c = table->cells[i];
    Put32(b, static_cast<uint32_t>(c.count));
    Put32(b + 4, static_cast<uint32_t>(c.first));
    Put32(b + 8, static_cast<uint32_t>(c.last));
    Put64(b + 12, reinterpret_cast<uintptr_t>(c.owner));
    if (std::fwrite(b, 1, kCellBytes, stream) != static_cast<size_t>(kCellBytes)) return 0;
  }
  // The whole pool is written, free entries included, so the indices in cells and links need no
  // translation.
  const int32_t m = table->entries ? table->n_entries : 0;
  if (!WriteInt(stream, m)) return 0;
  for (int32_t i = 0; i < m; ++i) {
    const ExtrInfoEntry& e = table->entries[i];
    Put32(b, e.kind);
    Put32(b + 4, FloatBits(e.factor));
    Put32(b + 8, FloatBits(e.factor2));
    Put64(b + 12, reinterpret_cast<uintptr_t>(e.object));
    Put32(b + 20, static_cast<uint32_t>(e.next));
    if (std::fwrite(b, 1, kEntryBytes, stream) != static_cast<size_t>(kEntryBytes)) return 0;
  }
  return 1;
}

int Read_ExtrInfo(FILE* stream, ExtrInfo* table) {
  // A failed reset ends the call before anything is taken from the stream.
  if (!Reset_ExtrInfo(table)) return 0;
  if (stream && ReadImage(stream, table)) return 1;
  Reset_ExtrInfo(table);
  return 0;
}
