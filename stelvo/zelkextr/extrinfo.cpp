// Provenance tables: cells, the entry pool with its free list, and the
// operations that add, copy and empty chains.
#include "stelvo/zelkextr/extrinfo.h"

#include <climits>

#include "stelvo/core/alloc.h"
#include "stelvo/zelkextr/nachweis_model.h"

namespace {

// References between cells may form a cycle; expansion stops at this depth
// instead of recursing without end.
constexpr int kMaxExpansionDepth = 64;

// The owner stays set in an empty cell, because the functions that get just a cell find the pool
// through it.
ExtrInfoCell EmptyCell(ExtrInfo* owner) { return ExtrInfoCell{0, -1, -1, owner}; }

bool InPool(const ExtrInfo* table, int32_t index) { return index >= 0 && index < table->n_entries; }

// Grows the pool by 2 x rows + 100 entries, all of which become the free
// list (only called when no entry is free).
bool GrowPool(ExtrInfo* table) {
  // A table of 10 rows grows by 120 entries at a time, to 120, then 240.
  const int64_t added = 2 * static_cast<int64_t>(table->n_rows) + 100;
  const int64_t total = table->n_entries + added;
  // The byte size is handed to QMURealloc as an int, so growth stops before it would exceed that
  // range. The table's fields change only after the memory was obtained.
  if (total * static_cast<int64_t>(sizeof(ExtrInfoEntry)) > INT_MAX) return false;
  void* grown = QMURealloc(QMU_TAG, table->entries, static_cast<int>(total * sizeof(ExtrInfoEntry)));
  if (!grown) return false;
  table->entries = static_cast<ExtrInfoEntry*>(grown);
  const int32_t first = table->n_entries;
  // Each new entry points at its successor; the last one would point behind the pool and is set to
  // -1 afterwards.
  for (int32_t i = first; i < total; ++i) table->entries[i] = ExtrInfoEntry{0, 0.0f, 0.0f, nullptr, i + 1};
  table->entries[total - 1].next = -1;
  table->n_entries = static_cast<int32_t>(total);
  *table->free_cell = ExtrInfoCell{static_cast<int32_t>(added), first, static_cast<int32_t>(total - 1), table};
  return true;
}

// Links a chain (first ... last, count entries of the table's pool) behind
// the cell's chain.
void LinkBehind(ExtrInfo* table, ExtrInfoCell* cell, int32_t first, int32_t last, int32_t count) {
  // The chain must already be linked within itself and lie in this table's pool, since just the
  // joint between the two chains is written.
  if (count <= 0) return;
  if (cell->count == 0)
    cell->first = first;
  else
    table->entries[cell->last].next = first;
  cell->last = last;
  cell->count += count;
  // A high-water mark: emptying a cell does not lower it, Reset_ExtrInfo sets it to 0.
  if (cell->count > table->max_chain) table->max_chain = cell->count;
}

// Appends one entry without expansion.
int AppendPlain(const ExtrInfoEntry& entry, ExtrInfoCell* cell, ExtrInfo* table) {
  ExtrInfoCell* free_list = table->free_cell;
  if (!free_list) return 0;
  // Growing may move the pool, so no pointer to an entry may be held across this call; positions
  // are kept as indices.
  if (free_list->count <= 0 && !GrowPool(table)) return 0;
  const int32_t index = free_list->first;
  if (!InPool(table, index)) return 0;
  // Checked before an entry leaves the free list, so that a failure here does not lose one.
  if (cell->count > 0 && !InPool(table, cell->last)) return 0;
  // The last free entry is being taken. First and last go to -1 with the count, and the next
  // append then grows the pool.
  if (free_list->count == 1 || free_list->first == free_list->last) {
    free_list->first = free_list->last = -1;
    free_list->count = 0;
  } else {
    free_list->first = table->entries[index].next;
    --free_list->count;
  }
  // Overwrites the entry's next, which is why the free list had to move on to it beforehand.
  table->entries[index] = ExtrInfoEntry{entry.kind, entry.factor, entry.factor2, entry.object, -1};
  LinkBehind(table, cell, index, index, 1);
  return 1;
}

int AppendDepth(const ExtrInfoEntry& entry, ExtrInfoCell* cell, ExtrInfo* table, int depth);

// Appends the source chain to the cell, every factor multiplied by x;
// reference entries inside are expanded with the multiplier x x their factor.
int AppendChain(const ExtrInfoCell* source, double x, ExtrInfoCell* cell, ExtrInfo* table, int depth) {
  // An empty or missing source adds nothing and counts as success, whereas a filled one without an
  // owner fails, as its indices have no pool.
  if (!source || source->count <= 0) return 1;
  const ExtrInfo* pool = source->owner;
  if (!pool) return 0;
  // The count is taken before appending: the source may be the cell itself.
  const int32_t count = source->count;
  int32_t index = source->first;
  for (int32_t i = 0; i < count; ++i) {
    if (!InPool(pool, index)) return 0;
    // A copy: appending may move the pool.
    ExtrInfoEntry entry = pool->entries[index];
    // Factors multiply along nested references: with x = 1.5 a reference of factor 2 becomes 3,
    // and a term of factor 0.5 in the cell it points at arrives as 1.5. factor2 is not scaled.
    entry.factor = static_cast<float>(entry.factor * x);
    if (!AppendDepth(entry, cell, table, depth + 1)) return 0;
    // Read from the pool again, since the append may have moved it. If the source is the target
    // cell, the old last entry now leads to the new copies, and the count taken above ends the
    // loop there.
    index = pool->entries[index].next;
  }
  return 1;
}

int AppendTerms(const Lastkollektiv* combination, double x, ExtrInfoCell* cell, ExtrInfo* table) {
  const int n = Count_Lastkollektiv_Lines(combination);
  for (int i = 0; i < n; ++i) {
    const Lastkollektivzeile* line = Get_Lastkollektiv_Line(combination, i);
    if (!line) return 0;
    uint32_t kind;
    if (line->kind == 1)
      kind = EXTR_TERM_EINWIRKUNG;
    else if (line->kind == 2)
      kind = EXTR_TERM_LASTFALL;
    else
      continue;
    const ExtrInfoEntry term{kind, static_cast<float>(x * line->faktor), static_cast<float>(line->faktor2),
                             line->target, -1};
    if (!AppendPlain(term, cell, table)) return 0;
  }
  return 1;
}

// The headers of a combination inside a rule or group take the component
// and sense of the preceding header; standing alone they take 1 and 1.
int AppendHeaders(Nachweis* check, Extremierung* rule, Lastkollektiv* combination, LastkollektivGruppe* group,
                  int component, int maxmin, uint32_t options, ExtrInfoCell* cell, ExtrInfo* table) {
  const float comp = static_cast<float>(component);
  const float sense = static_cast<float>(maxmin);
  // Order matters to the chain: check, rule, group, combination, each header being left out when
  // its pointer is null.
  if (check && !AppendPlain(ExtrInfoEntry{EXTR_NACHWEIS, 1.0f, 1.0f, check, -1}, cell, table)) return 0;
  if (rule && !AppendPlain(ExtrInfoEntry{EXTR_EXTREMIERUNG, comp, sense, rule, -1}, cell, table)) return 0;
  // EXTR_NO_LK_HEADER also suppresses the group's header when a combination is given; a group
  // without a combination keeps its header.
  const bool lk_headers = combination && !(options & EXTR_NO_LK_HEADER);
  if (group && (!combination || lk_headers) &&
      !AppendPlain(ExtrInfoEntry{EXTR_GRUPPE, comp, sense, group, -1}, cell, table))
    return 0;
  if (lk_headers) {
    // A combination in a group with component 4 and sense 1 gets the header values 4 and 1; a
    // check in front does not count as preceding.
    const bool preceded = rule || group;
    const ExtrInfoEntry header{EXTR_LASTKOLLEKTIV, preceded ? comp : 1.0f, preceded ? sense : 1.0f, combination,
                               -1};
    if (!AppendPlain(header, cell, table)) return 0;
  }
  return 1;
}

int AppendDepth(const ExtrInfoEntry& entry, ExtrInfoCell* cell, ExtrInfo* table, int depth) {
  // Grows by one with each chain entered, starting from 0 for the caller's entry. Entries appended
  // before the limit was hit stay in the cell.
  if (depth > kMaxExpansionDepth) return 0;
  // A reference is replaced by a copy of the chain it points at, taken now; later changes to that
  // cell do not reach this one.
  if (entry.kind & EXTR_VERWEIS) return AppendChain(static_cast<const ExtrInfoCell*>(entry.object), entry.factor,
                                                    cell, table, depth);
  if (entry.kind & EXTR_QUELLE) {
    const ExtrInfoQuelle* q = static_cast<const ExtrInfoQuelle*>(entry.object);
    if (!q) return 0;
    if (!AppendHeaders(q->nachweis, q->extremierung, q->kollektiv, q->gruppe, q->component, q->maxmin, entry.kind,
                       cell, table))
      return 0;
    if ((entry.kind & EXTR_WITH_TERMS) && q->kollektiv && !AppendTerms(q->kollektiv, 1.0, cell, table)) return 0;
    // entry.factor applies to this chain alone; the headers and terms above went in without it. A
    // null cell adds nothing and is no failure.
    return AppendChain(q->cell, entry.factor, cell, table, depth);
  }
  return AppendPlain(entry, cell, table);
}

// Detaches the cell's chain (the cell becomes empty) and returns it.
ExtrInfoCell Detach(ExtrInfoCell* cell) {
  // The entries keep their links and belong to no list until the caller links them again or passes
  // them to Release; otherwise they stay out of use until the table is reset.
  const ExtrInfoCell chain = *cell;
  cell->count = 0;
  cell->first = cell->last = -1;
  return chain;
}

// Puts a detached chain in front of the free list.
void Release(ExtrInfo* table, const ExtrInfoCell& chain) {
  // Works without walking the chain, so chain.last and chain.count must be right. Releasing 3
  // entries that start at 2 onto a free list of 5 that starts at 7 gives 8 entries starting at 2,
  // with the chain's last entry pointing at 7.
  if (chain.count <= 0 || !table->free_cell) return;
  ExtrInfoCell* free_list = table->free_cell;
  if (free_list->count <= 0) {
    free_list->count = chain.count;
    free_list->first = chain.first;
    free_list->last = chain.last;
  } else {
    table->entries[chain.last].next = free_list->first;
    free_list->first = chain.first;
    free_list->count += chain.count;
  }
}

}  // namespace

// ---- tables ------------------------------------------------------------------

int Init_ExtrInfo(int rows, int components, int extras, ExtrInfo* table) {
  if (!table) return 0;
  // Negative counts are taken as 0. The pointers are nulled before the first failure exit, so
  // Exit_ExtrInfo can also be called on a table whose setup failed.
  table->n_rows = rows < 0 ? 0 : rows;
  table->n_comp = components < 0 ? 0 : components;
  table->n_extra = extras < 0 ? 0 : extras;
  table->max_chain = 0;
  table->n_entries = 0;
  table->entries = nullptr;
  table->cells = nullptr;
  table->free_cell = nullptr;
  const int64_t per_row = table->n_extra + 2 * static_cast<int64_t>(table->n_comp);
  // One cell more than the rows need; it heads the free list. 10 rows with 6 components and 1
  // extra have 13 cells per row and 131 in all, with free_cell at index 130.
  const int64_t n_cells = table->n_rows * per_row + 1;
  if (per_row > INT_MAX || n_cells * static_cast<int64_t>(sizeof(ExtrInfoCell)) > INT_MAX) return 0;
  table->n_cells_row = static_cast<int32_t>(per_row);
  table->cells = static_cast<ExtrInfoCell*>(QMUMalloc(QMU_TAG, static_cast<int>(n_cells * sizeof(ExtrInfoCell))));
  if (!table->cells) return 0;
  // Every cell stores the table's address, so the record must not be moved or copied elsewhere
  // once it is set up.
  for (int64_t i = 0; i < n_cells; ++i) table->cells[i] = EmptyCell(table);
  table->free_cell = &table->cells[n_cells - 1];
  return 1;
}

ExtrInfo* Create_ExtrInfo(int rows, int components, int extras) {
  ExtrInfo* table = static_cast<ExtrInfo*>(QMUMalloc(QMU_TAG, sizeof(ExtrInfo)));
  if (!table) return nullptr;
  if (!Init_ExtrInfo(rows, components, extras, table)) {
    // Freeing the record is enough here, as Init_ExtrInfo holds no cells on either of its failure
    // exits.
    QMUFree(QMU_TAG, table);
    return nullptr;
  }
  return table;
}

// Releases the contents but not the record itself, for tables set up in place with Init_ExtrInfo.
// The nulled cells and free_cell make later lookups and appends give null or 0.
void Exit_ExtrInfo(ExtrInfo* table) {
  if (!table) return;
  QMUFree(QMU_TAG, table->entries);
  QMUFree(QMU_TAG, table->cells);
  table->entries = nullptr;
  table->cells = nullptr;
  table->n_entries = 0;
  table->free_cell = nullptr;
}

void Free_ExtrInfo(ExtrInfo* table) {
  if (!table) return;
  Exit_ExtrInfo(table);
  QMUFree(QMU_TAG, table);
}

int Reset_ExtrInfo(ExtrInfo* table) {
  if (!table || !table->cells || !table->free_cell) return 0;
  table->max_chain = 0;
  // free_cell is the last cell of the array and so ends the loop.
  for (ExtrInfoCell* c = table->cells; c != table->free_cell; ++c) *c = EmptyCell(table);
  *table->free_cell = EmptyCell(table);
  // The pool keeps its memory. Linking its entries anew from 0 to the end replaces releasing the
  // chains cell by cell.
  if (table->n_entries > 0 && table->entries) {
    for (int32_t i = 0; i < table->n_entries; ++i) table->entries[i].next = i + 1;
    table->entries[table->n_entries - 1].next = -1;
    *table->free_cell = ExtrInfoCell{table->n_entries, 0, table->n_entries - 1, table};
  }
  return 1;
}

ExtrInfoCell* Get_ExtrInfo_Comp_Cell(ExtrInfo* table, int row, int component, int sense) {
  if (!table || !table->cells || row < 0 || row >= table->n_rows || component < 0 || component >= table->n_comp)
    return nullptr;
  // A row has the n_comp cells of the other sense first, then those for sense 1; any value but 1
  // selects the first half. With 6 components and 13 cells per row, component 2 of row 3 with
  // sense 1 is cell 39 + 8 = 47.
  const int j = sense == 1 ? table->n_comp + component : component;
  return &table->cells[static_cast<int64_t>(row) * table->n_cells_row + j];
}

ExtrInfoCell* Get_ExtrInfo_Extra_Cell(ExtrInfo* table, int row, int extra) {
  if (!table || !table->cells || row < 0 || row >= table->n_rows || extra < 0 || extra >= table->n_extra)
    return nullptr;
  // Extras follow the 2 n_comp component cells: in the same table, extra 0 of row 3 is cell 39 +
  // 12 = 51.
  return &table->cells[static_cast<int64_t>(row) * table->n_cells_row + 2 * table->n_comp + extra];
}

ExtrInfoCell* Lookup_ExtrInfo_Comp_Cell(ExtrInfo* table, int row, int component, int sense) {
  return Get_ExtrInfo_Comp_Cell(table, row, component, sense);
}

ExtrInfoCell* Lookup_ExtrInfo_Extra_Cell(ExtrInfo* table, int row, int extra) {
  return Get_ExtrInfo_Extra_Cell(table, row, extra);
}

// ---- chains ------------------------------------------------------------------

int Append_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell, ExtrInfo* table) {
  // The table must be the cell's owner, because the cell's indices are read against that pool
  // elsewhere.
  if (!entry || !cell || !table) return 0;
  return AppendDepth(*entry, cell, table, 0);
}

int Add_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell) {
  return cell ? Append_ExtrInfo_Entry(entry, cell, cell->owner) : 0;
}

int Clear_ExtrInfo_Cell(ExtrInfoCell* cell) {
  if (!cell || !cell->owner) return 0;
  Release(cell->owner, Detach(cell));
  return 1;
}

int Set_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell) {
  // The old chain is given up before the new entry is tried, so a null or failing entry does not
  // bring it back.
  if (!Clear_ExtrInfo_Cell(cell)) return 0;
  return Add_ExtrInfo_Entry(entry, cell);
}

int Insert_ExtrInfo_Entry(const ExtrInfoEntry* entry, ExtrInfoCell* cell) {
  if (!entry || !cell || !cell->owner) return 0;
  ExtrInfo* table = cell->owner;
  // The old chain is set aside so that everything the entry expands to comes before it in its own
  // order. It is linked back on failure too, behind whatever was appended by then.
  const ExtrInfoCell aside = Detach(cell);
  const int result = AppendDepth(*entry, cell, table, 0);
  LinkBehind(table, cell, aside.first, aside.last, aside.count);
  return result;
}

int Add_ExtrInfo_Cell(const ExtrInfoCell* source, ExtrInfoCell* target, double x) {
  if (!source || !target || !target->owner) return 0;
  // Source and target may be the same cell: a chain of 3 entries then has 6, the second half
  // scaled by x.
  return AppendChain(source, x, target, target->owner, 0);
}

int Set_ExtrInfo_Cell(const ExtrInfoCell* source, ExtrInfoCell* target, double x) {
  if (!source || !target || !target->owner) return 0;
  if (source != target) {
    Clear_ExtrInfo_Cell(target);
    return Add_ExtrInfo_Cell(source, target, x);
  }
  // Scaling a cell in place: copy the detached chain, then free it.
  ExtrInfo* table = target->owner;
  // Not released until the copy is done: entries on the free list could be taken for the copies
  // and overwritten while still being read.
  const ExtrInfoCell old = Detach(target);
  const int result = AppendChain(&old, x, target, table, 0);
  Release(table, old);
  return result;
}

int Add_ExtrInfo_Lines(const Lastkollektiv* combination, ExtrInfoCell* cell, double x) {
  if (!combination || !cell || !cell->owner) return 0;
  return AppendTerms(combination, x, cell, cell->owner);
}

// Adds the headers and, if EXTR_WITH_TERMS is set and there is a combination, its terms with
// multiplier 1. The two unnamed floats have no effect.
int Add_ExtrInfo_Contributions(Nachweis* check, Extremierung* rule, Lastkollektiv* combination,
                               LastkollektivGruppe* group, int component, int maxmin, uint32_t options, float,
                               float, ExtrInfoCell* cell) {
  if (!cell || !cell->owner) return 0;
  ExtrInfo* table = cell->owner;
  if (!AppendHeaders(check, rule, combination, group, component, maxmin, options, cell, table)) return 0;
  // A group without a combination has no terms to add.
  if (group && !combination) return 1;
  if ((options & EXTR_WITH_TERMS) && combination) return AppendTerms(combination, 1.0, cell, table);
  return 1;
}
