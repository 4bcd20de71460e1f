// Line-record tables of check data.
#include "stelvo/zelkextr/zeilen_tabelle.h"

#include "stelvo/core/alloc.h"

namespace {

// Far above any check's rules and combinations; keeps sizes inside an int.
constexpr int kMaxZeilen = 1 << 20;

// Word 1 is the first-pair index, so its -1 marks an entry without pairs.
constexpr int kNewEntry[kZeileWords] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0};

// Grows *array from *capacity to n groups of `width` ints, each new group
// filled from `fill`.
int grow(int** array, int* capacity, int n, int width, const int* fill) {
  if (n <= *capacity) return 1;
  if (n > kMaxZeilen) return 0;
  // At the limit the larger table needs 1048576 * 12 * 4 = 50331648 bytes, which still fits an
  // int.
  int* grown = static_cast<int*>(QMURealloc(QMU_TAG, *array, n * width * static_cast<int>(sizeof(int))));
  // Pointer and capacity are replaced only after success, so a failed growth leaves the table as
  // it was.
  if (!grown) return 0;
  // Filling starts at the old capacity, so entries already written keep their words.
  for (int k = *capacity; k < n; ++k)
    for (int w = 0; w < width; ++w) grown[k * width + w] = fill[w];
  *array = grown;
  *capacity = n;
  return 1;
}

}  // namespace

NachweisZeilenTabelle* Create_Zeilen_Tabelle() {
  return static_cast<NachweisZeilenTabelle*>(QMUCalloc(QMU_TAG, 1, sizeof(NachweisZeilenTabelle)));
}

void Free_Zeilen_Tabelle(NachweisZeilenTabelle* table) {
  if (!table) return;
  QMUFree(QMU_TAG, table->entries);
  QMUFree(QMU_TAG, table->pairs);
  QMUFree(QMU_TAG, table);
}

int Reserve_Zeilen(NachweisZeilenTabelle* table, int n) {
  return table ? grow(&table->entries, &table->capacity, n, kZeileWords, kNewEntry) : 0;
}

int Reserve_Zeilen_Paare(NachweisZeilenTabelle* table, int n) {
  static constexpr int kNewPair[2] = {-1, 1};
  return table ? grow(&table->pairs, &table->pair_capacity, n, 2, kNewPair) : 0;
}

int* Get_Zeile_For_Write(NachweisZeilenTabelle* table, int i) {
  if (!table || i < 0) return nullptr;
  if (i >= table->capacity && !Reserve_Zeilen(table, i + 10)) return nullptr;
  // Assigned, not raised to a maximum: writing entry 2 after entry 5 leaves 3 used entries, so
  // entries are to be written in ascending order.
  table->used = i + 1;
  // The pointer holds only until the next growth, which may move the array.
  return table->entries + i * kZeileWords;
}

int* Get_Zeile_Paare_For_Write(NachweisZeilenTabelle* table, int i, int n) {
  int* entry = Get_Zeile_For_Write(table, i);
  if (!entry) return nullptr;
  if (entry[1] < 0) {
    // The 20 is the spare room requested below, so needed + 20 stays within kMaxZeilen.
    if (n < 0 || n > kMaxZeilen - table->used_pairs - 20) return nullptr;
    const int needed = table->used_pairs + n;
    if (needed > table->pair_capacity && !Reserve_Zeilen_Paare(table, needed + 20)) return nullptr;
    // An index is stored instead of a pointer, so it survives a move of the pair array.
    entry[1] = table->used_pairs;
    table->used_pairs = needed;
  }
  // Reached with n = 0 on a full or empty list: the index then equals the capacity and there is no
  // pair to point to.
  if (entry[1] >= table->pair_capacity) return nullptr;
  return table->pairs + 2 * entry[1];
}

const int* Get_Zeile(const NachweisZeilenTabelle* table, int i) {
  if (!table || i < 0 || i >= table->used) return kNewEntry;
  return table->entries + i * kZeileWords;
}

const int* Get_Zeile_Paare(const NachweisZeilenTabelle* table, int i) {
  const int* entry = Get_Zeile(table, i);
  if (!table || entry[1] < 0 || entry[1] >= table->used_pairs) return nullptr;
  return table->pairs + 2 * entry[1];
}
