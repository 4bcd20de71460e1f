// The records of the print selection: what the print-list generator can
// print (entries with their outputs, items for result sets and groups of
// them) and for which objects of the structural system (the elements of the
// selection definition).
//
// One selection definition and two selections (the list selection, kind 0,
// and the graphic selection, kind 1) exist per run. Each record owns what it
// holds; pointers between records point into records that the same
// definition or selection owns and that never move once read. A selection
// shares its definition, so the elements its outputs choose from live as
// long as the selection.
//
// Texts are zero-terminated character arrays; a text of width n holds at
// most n - 1 characters.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tabrino/settings_kinds.h"

namespace ui {
struct ViewTree;
}

namespace tabrino {

// A check tree that a record keeps for an interactive front end (see
// selection_trees.h). Making it again frees the previous one; a copy of the
// record holds no tree, a moved record takes it along.
class RecordTree {
 public:
  RecordTree() = default;
  RecordTree(const RecordTree&) {}
  RecordTree& operator=(const RecordTree& other) {
    if (this != &other) reset();
    return *this;
  }
  RecordTree(RecordTree&& other) noexcept : tree_(other.tree_) { other.tree_ = nullptr; }
  RecordTree& operator=(RecordTree&& other) noexcept;
  ~RecordTree() { reset(); }

  ui::ViewTree* get() const { return tree_; }
  // A new empty tree with that title (kept as a pointer: the record's own
  // text), after the previous one is freed.
  ui::ViewTree* make(const char* title);
  // Frees the tree with its items.
  void reset();

 private:
  ui::ViewTree* tree_ = nullptr;
};

constexpr int32_t GROUP_ITEM_FLAG = 0x40000000;  // an item that groups result sets
constexpr int32_t ENTRY_ITEM_FLAG = 0x20000000;  // an entry's own item

// Ids of entries, outputs, output groups, elements and items (and the
// numbers that stand beside them) as the selection files give them: the
// definitions number entries and outputs with a few digits, elements are
// objects of the system and items result sets, whose numbers stay far below
// this bound, and -1 and -999 stand for none and "count on". A number beyond
// it in either direction is no id any version of these files writes but a
// damaged one.
constexpr int32_t selectionIdMax = 99999999;
constexpr bool isSelectionId(int32_t id) { return id >= -selectionIdMax && id <= selectionIdMax; }
// The same for an item id of a choice file, which carries a group item's flag.
constexpr bool isChoiceItemId(int32_t id) { return isSelectionId(id >= 0 ? id & ~GROUP_ITEM_FLAG : id); }
// The kinds of output an output (and a group of outputs) names by its code:
// the result tables (1 to 4), the information table (5), the pictures of the
// whole system (10), the line graphics (11) and the contour pictures (30).
// Any other code is a damaged definition, which would lose its outputs.
constexpr bool isOutputCode(int32_t code) {
  return (code >= 1 && code <= 5) || code == 10 || code == 11 || code == 30;
}

// The class key of an element or output that belongs to no class; every
// other key must name a class of the selection definition.
constexpr int32_t noClassKey = 0;

constexpr int nameWidth = 100;
constexpr int shortTextWidth = 30;
constexpr int programFileWidth = 14;  // file names of the program directory
constexpr int dataFileWidth = 10;     // file names of the data directory
constexpr int localFileWidth = 261;
constexpr int variantValueCount = 9;
constexpr int renamePathMax = 10;
// Items of one selection in all, far above what installation files hold.
constexpr int32_t selectionItemMax = 200000;

// A kind of element (beams, beam groups, ...) that outputs can be restricted to.
struct ElementClass {
  char name[nameWidth] = {};
  char text[nameWidth] = {};
  int32_t number = 0;
  int32_t key = 0;          // what elements and outputs refer to
  int32_t defaultMark = 0;  // mark of elements that give a negative one
  RecordTree tree;          // the elements of the class
};

// One object of the structural system that an output can be chosen for.
struct SelectionElement {
  const ElementClass* elementClass = nullptr;  // null: class key 0, no class
  char name[nameWidth] = {};
  int32_t value = 0;   // compared with the value of choice lines
  int32_t number = 0;  // shown before the name
  int32_t id = 0;      // the object number; 0 stands for all other objects
  int32_t mark = 0;    // initial check state
};

// A complete set of file names; the current variant names the files read.
struct SelectionVariant {
  char name[nameWidth] = {};
  char listDefinitionFile[programFileWidth] = {};
  char listChoiceDefaultFile[programFileWidth] = {};
  char graphicDefinitionFile[programFileWidth] = {};
  char graphicChoiceDefaultFile[programFileWidth] = {};
  char listText[nameWidth] = {};  // kept, not used
  char listItemFile[dataFileWidth] = {};
  char listChoiceFile[dataFileWidth] = {};
  char graphicText[nameWidth] = {};  // kept, not used
  char graphicItemFile[dataFileWidth] = {};
  char graphicChoiceFile[dataFileWidth] = {};
  int32_t number = 0;  // kept, not used
  int32_t key = 0;     // matched against the definition's variant key
};

struct SelectionDefinition {
  char name[nameWidth] = {};  // the chosen variant's name once one is chosen
  char text[nameWidth] = {};
  std::vector<ElementClass> classes;
  // The elements of the local definition file first, then those of the
  // selection definition file.
  std::vector<std::unique_ptr<SelectionElement>> elements;
  int32_t variantKey = 0;  // 0 without a local definition file
  int32_t localValue = 0;  // kept, not used
  std::vector<SelectionVariant> variants;
  const SelectionVariant* currentVariant = nullptr;
  char localFileName[localFileWidth] = {};
};

// One output an entry offers: a table, a list text or a contour graphic.
struct OutputEntry {
  char name[nameWidth] = {};
  char shortText[shortTextWidth] = {};
  int32_t code = 0;  // 1 and 2 tables, 30 contour graphic, up to 29 list texts
  int32_t id = 0;    // the output's number within its entry
  int32_t mark = 0;
  // ANDed with an item's mask; bit 0x1000000 inverts the variant-value test,
  // bit 0x10000 prints the output once for the whole group.
  int32_t mask = 0xffff;
  int32_t variantValues[variantValueCount] = {};  // the first 0: no test
  const ElementClass* elementClass = nullptr;
};

// Outputs of one entry that a choice line names together by one id; code
// and id are -1 when no output is left in it.
struct OutputGroup {
  int32_t code = 0;
  int32_t id = 0;
  std::vector<const OutputEntry*> list;
};

// Maps an entry line of an older choice file to its new place.
struct SelectionRename {
  int32_t oldKey = 0, oldId = 0, newKey = 0, newId = 0;
  int32_t pathLength = 0;                // 0 .. renamePathMax
  int32_t path[renamePathMax] = {};      // item ids, innermost group first
};

// One print item the selection serves; its key is the print item's id.
struct SelectionEntry {
  char name[nameWidth] = {};
  char text[nameWidth] = {};  // the name of the entry's own item
  int32_t number = 0;         // above 1000: the entry has an item of its own
  int32_t key = 0;
  int32_t defaultMark = 0;
  int32_t itemCount = 0;  // items read from item blocks that refer to this entry
  std::vector<OutputEntry> outputs;
  std::vector<OutputGroup> groups;
  RecordTree outputTree;  // the outputs of the entry
};

struct ElementChoice {
  const SelectionElement* element = nullptr;
  int32_t selected = -1;  // -1 unread, 0, 1
};

// The state of one output of one item.
struct ItemOutput {
  const OutputEntry* output = nullptr;
  std::vector<ElementChoice> choices;
  int32_t state = -1;  // -1 unread, 0 not printed, 1 printed
  OutputSettings settings;  // its kind follows the output's code
};

// One result set, or a group of result sets, that can be printed.
struct SelectionItem {
  SelectionEntry* entry = nullptr;  // null: the entry key matches no entry
  SelectionItem* parent = nullptr;  // the enclosing group item
  char name[nameWidth] = {};
  int32_t number = 0;
  int32_t sequence = 0;  // running number within the entry; -1 for an entry's own item
  int32_t id = 0;        // GROUP_ITEM_FLAG or ENTRY_ITEM_FLAG mark the kind
  int32_t levelValue = 0;
  std::vector<ItemOutput> outputs;  // one per output of the entry once bound
  int32_t printMark = -1;           // -1 unread, 0 no, 1 yes, 2 partly chosen
  int32_t mask = 0xffff;
  int32_t chosenValue = 0;  // compared with the outputs' variant values; 0 none
};

struct PrintSelection {
  char name[nameWidth] = {};
  char text[nameWidth] = {};
  std::vector<std::unique_ptr<SelectionEntry>> entries;
  std::shared_ptr<SelectionDefinition> definition;
  // Reading order: a group item before its children.
  std::vector<std::unique_ptr<SelectionItem>> items;
  int32_t kind = 0;  // 0 list selection, 1 graphic selection
  std::vector<SelectionRename> renames;
  RecordTree tree;  // the items of the selection
};

// A new item: no entry, no parent, no outputs, unread (printMark -1), mask
// 0xffff, every other field zero or empty.
std::unique_ptr<SelectionItem> newSelectionItem();
// A new entry record with every field zero or empty.
std::unique_ptr<SelectionEntry> newSelectionGroup();
// Room for n more items in the selection, with 50 to spare when it must
// grow; false (nothing reserved) when the selection would then hold more
// than selectionItemMax items.
bool reserveSelectionKeys(PrintSelection& selection, size_t n);

// The first entry with that key; null for none and for a null selection.
SelectionEntry* findSelectionEntry(const PrintSelection* selection, int32_t key);

// An entry numbered above 1000 gets an item of its own, appended to the
// selection: named by the entry's text, sequence -1, id = key with
// ENTRY_ITEM_FLAG, level value = the entry's default mark.
void appendSelectionItem(PrintSelection& selection, SelectionEntry& entry);

// Appends a copy of the item that belongs to another entry: at top level,
// without outputs, unread, with mask 0xffff and no chosen value.
void appendSelectionItemAfter(PrintSelection& selection, const SelectionItem& item, SelectionEntry& entry);

}  // namespace tabrino
