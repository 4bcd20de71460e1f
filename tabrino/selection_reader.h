// Readers of the print-selection files.
//
// The selection definition file names the element classes, the variants
// (sets of file names) and the local definition file, and ends with an
// element block; the local definition file of the data directory holds the
// chosen variant's key, a further number and an element block. A list or
// graphic definition file holds entries with their outputs, groups of
// outputs and renames, followed by an item block; the item files of the
// data directory hold one item block.
//
// Every count is held to a bound of its own before anything is allocated,
// the keys and ids of entries, outputs, groups, renames and elements and
// the numbers and sequence of items to isSelectionId, the codes of outputs and
// groups to isOutputCode, the class keys of outputs and elements to the
// definition's classes (or noClassKey), item blocks nest at most itemNestingMax deep, and file
// names must be plain names. A reader that fails returns null or false and frees what it made,
// except that items already read stay in their selection.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "tabrino/selection_records.h"

namespace tabrino {

// Bounds of the counts, far above what installation files hold.
constexpr int32_t classCountMax = 1000;
constexpr int32_t variantCountMax = 1000;
constexpr int32_t elementCountMax = 100000;
constexpr int32_t entryCountMax = 10000;
constexpr int32_t outputCountMax = 1000;
constexpr int32_t groupCountMax = 1000;
constexpr int32_t groupMemberMax = 1000;
constexpr int32_t renameCountMax = 10000;
constexpr int32_t itemCountMax = 100000;       // leaf items, and group items, of one block
constexpr int itemNestingMax = 32;        // item blocks inside group items

// The head of a selection definition file up to its local file name; null
// when a field cannot be read or a file name is not plain.
[[nodiscard]] std::unique_ptr<SelectionDefinition> readObjectSelectionDef(FILE* stream);

// The element block of the selection definition file, appended to the
// elements; false (nothing appended) when it cannot be read.
[[nodiscard]] bool readDefinitionEntries(FILE* stream, SelectionDefinition& definition);

// The local definition file of the data directory, when it is there: its
// elements are appended, and its two numbers stored as the variant key and
// the local value, only when both numbers and the element block were read.
// A missing or unreadable local file changes nothing.
void readLocalSelectionFile(SelectionDefinition& definition);

// The head of a list (kind 0) or graphic (kind 1) definition file up to its
// item block; null when it cannot be read.
[[nodiscard]] std::unique_ptr<PrintSelection> readSelectionList(FILE* stream, std::shared_ptr<SelectionDefinition> definition,
                                                  int32_t kind);

// One item block, its items appended under the parent (null: at top level);
// false when it cannot be read, the items read so far staying in place.
[[nodiscard]] bool readSelectionObjects(FILE* stream, PrintSelection& selection, SelectionItem* parent);
[[nodiscard]] inline bool readSelectionObjectsOnly(FILE* stream, PrintSelection& selection) {
  return readSelectionObjects(stream, selection, nullptr);
}

}  // namespace tabrino
