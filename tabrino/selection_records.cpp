#include "tabrino/selection_records.h"

#include <cstring>

namespace tabrino {
namespace {
constexpr size_t itemSpare = 50;
}  // namespace

std::unique_ptr<SelectionItem> newSelectionItem() { return std::make_unique<SelectionItem>(); }

std::unique_ptr<SelectionEntry> newSelectionGroup() { return std::make_unique<SelectionEntry>(); }

bool reserveSelectionKeys(PrintSelection& selection, size_t n) {
  const size_t need = selection.items.size() + n;
  if (n > size_t(selectionItemMax) || need > size_t(selectionItemMax)) return false;
  if (need > selection.items.capacity()) selection.items.reserve(need + itemSpare);
  return true;
}

SelectionEntry* findSelectionEntry(const PrintSelection* selection, int32_t key) {
  if (!selection) return nullptr;
  for (const auto& entry : selection->entries)
    if (entry->key == key) return entry.get();
  return nullptr;
}

void appendSelectionItem(PrintSelection& selection, SelectionEntry& entry) {
  if (entry.number <= 1000) return;
  auto item = newSelectionItem();
  item->entry = &entry;
  std::memcpy(item->name, entry.text, sizeof item->name);
  item->number = entry.number;
  item->sequence = -1;
  item->id = entry.key | ENTRY_ITEM_FLAG;
  item->levelValue = entry.defaultMark;
  selection.items.push_back(std::move(item));
}

void appendSelectionItemAfter(PrintSelection& selection, const SelectionItem& item, SelectionEntry& entry) {
  auto copy = newSelectionItem();
  std::memcpy(copy->name, item.name, sizeof copy->name);
  copy->number = item.number;
  copy->sequence = item.sequence;
  copy->id = item.id;
  copy->levelValue = item.levelValue;
  copy->entry = &entry;
  selection.items.push_back(std::move(copy));
}

}  // namespace tabrino
