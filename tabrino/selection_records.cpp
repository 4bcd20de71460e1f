/*
 * Finds entries by key and appends top-level items to a selection; an appended item keeps the
 * address of its entry, so the entry record must outlive it.
 */
#include "tabrino/selection_records.h"

#include <cstring>

namespace tabrino {

SelectionEntry* findSelectionEntry(const PrintSelection* selection, int32_t key) {
  if (!selection) return nullptr;
  for (const auto& entry : selection->entries)
    if (entry->key == key) return entry.get();
  return nullptr;
}

void appendSelectionItem(PrintSelection& selection, SelectionEntry& entry) {
  if (entry.number <= 1000) return;
  auto item = std::make_unique<SelectionItem>();
  item->entry = &entry;
  // Both arrays are nameWidth bytes wide, so the terminator comes along.
  std::memcpy(item->name, entry.text, sizeof item->name);
  item->number = entry.number;
  item->sequence = -1;
  // The flag keeps this id apart from a plain id with the same digits: key 12 gives 0x2000000C.
  item->id = entry.key | ENTRY_ITEM_FLAG;
  item->levelValue = entry.defaultMark;
  selection.items.push_back(std::move(item));
}

void appendSelectionItemAfter(PrintSelection& selection, const SelectionItem& item, SelectionEntry& entry) {
  auto copy = std::make_unique<SelectionItem>();
  std::memcpy(copy->name, item.name, sizeof copy->name);
  copy->number = item.number;
  copy->sequence = item.sequence;
  copy->id = item.id;
  copy->levelValue = item.levelValue;
  copy->entry = &entry;
  selection.items.push_back(std::move(copy));
}

}  // namespace tabrino
