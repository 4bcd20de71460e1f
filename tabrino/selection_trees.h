// The print selection as check trees for an interactive front end: the items
// of a selection, the outputs of an entry and the elements of a class, the
// take-over of a change for all alike items after a question, the spread of
// display settings and the read-only preview of what the print lists will
// contain. The print-list generator itself runs without a user and calls none
// of this.
//
// Tree elements carry a label, a state word (their flags; bit 0x8000: owned
// by the tree), a mark (value1: the records' defaultMark, mark or
// levelValue), a value (value2: item, output or element ids; key OR
// 0x10000000 for class and entry nodes) and a data pointer: the
// SelectionItem of item and entry nodes, the OutputEntry of output leaves,
// the SelectionElement of element leaves. State bits used: 0x1 checked, 0x4
// partly chosen (print mark 2), 0x8 an output not chosen for the item, 0x10
// a preview output node.
//
// Trees are kept in the records (RecordTree): the selection tree in the
// PrintSelection, one output tree per SelectionEntry, one element tree per
// ElementClass.
#pragma once

#include <cstdint>

#include "tabrino/selection_records.h"

namespace tabrino {

// State words given at creation.
enum : int32_t {
  TREE_ROOT = 0x8003,
  TREE_NODE = 0x8002,  // class, entry, group and preview item nodes
  TREE_LEAF = 0x8010,
  TREE_PLAIN = 0x8000,
};
constexpr int32_t TREE_KEY_NODE = 0x10000000;  // value of class and entry nodes: key OR this

// One element tree per element class: the class text at the root (mark
// defaultMark, value key), each element of the class below it. False for a
// tree that could not be made.
bool buildSelectionTreeLevel(SelectionDefinition& definition);
// The selection tree and every entry's output tree; false for a tree that
// could not be made.
bool buildSelectionTree(PrintSelection& selection);

// The selection tree's item elements take their items' print marks (0
// neither bit, 2 bit 0x4, else bit 0x1) ...
void markTreeFromItems(ui::ViewTree* tree);
// ... and give them back: 2 for bit 0x4, else 1 for bit 0x1, else 0.
void markTreeFromLists(ui::ViewTree* tree);

// The item's ItemOutput for the output; null for none or a null output.
ItemOutput* findEntryByKey(SelectionItem& item, const OutputEntry* output);

// Shows the item's outputs in its entry's output tree: outputs not chosen for
// the item get bit 0x8 and lose bit 0x1; the others lose bit 0x8 and have
// bit 0x1 when their state is 1.
void applyChoiceToItem(ui::ViewTree* tree, SelectionItem& item);
// Shows the selected flags of the element choices of one ItemOutput in the
// element tree (bit 0x1): the one for the output, or without an output the
// item's first one whose output has the class of the first selected tree
// element. False when there is no such ItemOutput.
bool applyEntryChoice(ui::ViewTree* tree, SelectionItem& item, const OutputEntry* output);

// Whether every alike item (see below) has, for every output chosen for it,
// the state that bit 0x1 of the output element gives; false at the first
// difference.
bool selectionEntryOfElement(const PrintSelection& selection, ui::ViewTree* tree, const SelectionItem& item);
// Whether, for every alike item, the selected flags of the element choices
// of its ItemOutput for the output equal bit 0x1 of the element tree.
bool applyChoiceRecursive(const PrintSelection& selection, ui::ViewTree* tree, const SelectionItem& item,
                          const OutputEntry* output);

// Alike items: for an item whose id is 0 or carries GROUP_ITEM_FLAG or
// ENTRY_ITEM_FLAG and whose entry is numbered above 1000, the other items of
// its entry (for a group item only the items below it); no others.
//
// Stores the output tree into the item (state = bit 0x1 of the output
// element, 0 for an output not chosen for the item). When an alike item
// differs, asks first whether all alike items take the tree too. True when
// they did.
bool askApplySelection(PrintSelection& selection, ui::ViewTree* tree, SelectionItem& item);
// Stores bit 0x1 of the element tree into the selected flags of the item's
// element choices: for the output, or without an output for every output of
// the item with the class of the tree's first selected element. With `ask`
// and an alike item that differs, asks first whether all alike items take
// it too; without an output, when only the item's own outputs of the class
// differ, asks whether all of them take it. True when the tree went beyond
// the one ItemOutput (into the alike items or all outputs of the item).
bool askApplyObjectSelection(PrintSelection& selection, ui::ViewTree* tree, SelectionItem& item,
                             const OutputEntry* output, bool ask);
inline bool applyObjectSelection(PrintSelection& selection, ui::ViewTree* tree, SelectionItem& item,
                                 const OutputEntry* output) {
  return askApplyObjectSelection(selection, tree, item, output, true);
}

// How far spreadOutputSettings copies.
enum : int32_t {
  SPREAD_ENTRY_OUTPUT = 1,  // the same output of every item of the entry
  SPREAD_ITEM = 2,          // the outputs of the same kind of this item
  SPREAD_ALL = 3,           // every output of the same kind of every item
};
// Copies the settings of `source` (an ItemOutput of the item) to others with
// the kind's assign operation. SPREAD_ALL and SPREAD_ITEM as named; for an
// entry's own item of an entry numbered above 1000, SPREAD_ENTRY_OUTPUT to
// the same output of every item of that entry and any other type to every
// output of the same kind of every item of that entry; for other items
// nothing else. False when an assign fails.
bool spreadOutputSettings(PrintSelection& selection, SelectionItem& item, const ItemOutput& source,
                          int32_t type);

// Clears bit 0x8 of every element.
void resetPreviewTree(ui::ViewTree* tree);
// Builds the preview tree of what the print lists will contain, shows it
// read-only as the sheet "DRUCKLISTENVORSCHAU" and frees it. False when the
// tree could not be made.
bool buildPrintPreviewTree(const PrintSelection& selection);
// The preview tree alone (for a caller that shows it otherwise); the caller
// frees it with ui::ViewTree::clear and delete. Null when it cannot be made.
ui::ViewTree* makePrintPreviewTree(const PrintSelection& selection);

}  // namespace tabrino
