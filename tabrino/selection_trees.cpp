/*
 * Shows the print selection as check trees and carries their ticks back into the records. The
 * builders hang trees on the element classes, the entries and the selection and keep a record's
 * address in the data of its node. Later functions cast that address back, so each must be given
 * the right tree: of elements, of outputs or of items. Ticks are stored into one item or, after a
 * yes/no question, into the items alike to it. Trees do not own the records they point to, so
 * these must stay in place while a tree lives.
 */
#include "tabrino/selection_trees.h"

#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kestravo/core/strings.h"
#include "kestravo/ui/tree_views.h"
#include "platform/widgets/views.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "tabrino/selection_choices.h"

namespace tabrino {

using ui::TreeItem;
using ui::ViewTree;

// ---- the records' trees ------------------------------------------------------------

RecordTree& RecordTree::operator=(RecordTree&& other) noexcept {
  // Moving a record onto itself would otherwise free its tree.
  if (this != &other) {
    reset();
    tree_ = other.tree_;
    other.tree_ = nullptr;
  }
  return *this;
}

ViewTree* RecordTree::make(const char* title) {
  // The old tree goes first, so after a failed make the record holds none and get() returns null.
  reset();
  auto* tree = new ViewTree;
  ViewTree::init(tree, title, nullptr);
  if (!tree->view) {
    delete tree;
    return nullptr;
  }
  return tree_ = tree;
}

void RecordTree::reset() {
  if (!tree_) return;
  ViewTree::clear(tree_);
  delete tree_;
  tree_ = nullptr;
}

namespace {

// Bits of a tree element's flags. CHECKED and PARTLY carry the ticks, NOT_CHOSEN marks outputs
// that do not apply to the item in hand, and OUTPUT_NODE marks the output rows of the preview.
constexpr int32_t CHECKED = 0x1, PARTLY = 0x4, NOT_CHOSEN = 0x8, OUTPUT_NODE = 0x10;

// A new element owned by the tree; null when the view refused it.
TreeItem* addNode(ViewTree* tree, TreeItem* parent, const std::string& label, int32_t mark, int32_t state,
                  int32_t value, const void* data) {
  auto* item = new TreeItem;
  // The record pointer loses its const only to fit the tree's untyped data field. On refusal the
  // copied text is freed before the element that holds it.
  if (!ViewTree::addItem(item, tree, parent, label.c_str(), mark, state, value, const_cast<void*>(data))) {
    kestravo::freeCopiedString(item->text);
    delete item;
    return nullptr;
  }
  return item;
}

std::string numbered(int32_t number, const char* name) {
  // Number 3 with name "A" gives "3: A"; 0 and negative numbers, such as the sequence -1 of an
  // entry's own item, leave the bare name.
  if (number <= 0) return name;
  return std::to_string(number) + ": " + name;
}

// Every element below the parent (null: all), in walk order.
std::vector<TreeItem*> elementsOf(ViewTree* tree, TreeItem* parent = nullptr) {
  // The elements are collected before the caller acts on them, so flags can be changed in a plain
  // loop. The list is a snapshot and does not follow later additions or removals.
  std::vector<TreeItem*> out;
  ViewTree::forEach(
      tree, 0, parent,
      [](TreeItem* item, void* data, int) {
        static_cast<std::vector<TreeItem*>*>(data)->push_back(item);
        return true;
      },
      &out);
  return out;
}

int childCount(ViewTree* tree, const TreeItem* item) { return noOfTreeViewElementChildren(tree->view, item->handle); }

// The element whose data is the record; null for none.
TreeItem* elementWithData(ViewTree* tree, const void* data) {
  // Roots and class nodes are built with null data, so a search for null would otherwise return
  // one of them.
  if (!data) return nullptr;
  for (TreeItem* e : elementsOf(tree))
    if (e->data == data) return e;
  return nullptr;
}

bool isBelow(const SelectionItem* item, const SelectionItem* group) {
  for (const SelectionItem* p = item->parent; p; p = p->parent)
    if (p == group) return true;
  return false;
}

bool takesOverForAll(const SelectionItem& item) {
  // Id 0 stands for the entry as a whole, which is why itemLine and askApplySelection then name
  // the entry's text instead of an item.
  const bool kind = item.id == 0 || (item.id & (GROUP_ITEM_FLAG | ENTRY_ITEM_FLAG));
  return kind && item.entry && item.entry->number > 1000;
}

std::vector<SelectionItem*> alikeItems(const PrintSelection& selection, const SelectionItem& item) {
  std::vector<SelectionItem*> out;
  // A plain result set has no alike items. The comparisons over them then find no difference, and
  // no question about other items comes up.
  if (!takesOverForAll(item)) return out;
  const bool group = item.id & GROUP_ITEM_FLAG;
  for (const auto& other : selection.items) {
    if (other.get() == &item || other->entry != item.entry) continue;
    // For a group only items nested in it at some depth count; for an entry's own item or id 0
    // every other item of the entry does.
    if (group && !isBelow(other.get(), &item)) continue;
    out.push_back(other.get());
  }
  return out;
}

// Bit 0x1 of the output's element in the output tree; -1 when it has none.
int outputBit(ViewTree* tree, const OutputEntry* output) {
  const TreeItem* e = elementWithData(tree, output);
  return e ? (e->flags & CHECKED ? 1 : 0) : -1;
}

// The state the output tree gives an output of the item; -1: not in the tree.
int treeState(ViewTree* tree, const ItemOutput& io, const SelectionItem& item) {
  const int bit = outputBit(tree, io.output);
  if (bit < 0) return -1;
  // An output that does not apply to this item is stored as 0 even when its element is ticked, so
  // one tree can be stored into items with different masks and variant values.
  return isOutputChosen(*io.output, item) ? bit : 0;
}

void storeOutputTree(ViewTree* tree, SelectionItem& item) {
  for (ItemOutput& io : item.outputs) {
    // Outputs without an element in the tree give -1 and keep the state they had.
    const int state = io.output ? treeState(tree, io, item) : -1;
    if (state >= 0) io.state = state;
  }
}

// Bit 0x1 of each element leaf, by element.
std::unordered_map<const SelectionElement*, int32_t> elementBits(ViewTree* tree) {
  std::unordered_map<const SelectionElement*, int32_t> bits;
  for (TreeItem* e : elementsOf(tree))
    if (e->flags & ui::TREE_ITEM_LEAF && e->data)
      bits[static_cast<const SelectionElement*>(e->data)] = e->flags & CHECKED ? 1 : 0;
  return bits;
}

bool choicesEqualTree(const ItemOutput& io, const std::unordered_map<const SelectionElement*, int32_t>& bits) {
  for (const ElementChoice& c : io.choices) {
    const auto it = bits.find(c.element);
    // An unread choice (-1) counts as selected: it equals a ticked element and differs from an
    // unticked one. Elements absent from the tree are no difference.
    if (it != bits.end() && (c.selected != 0 ? 1 : 0) != it->second) return false;
  }
  return true;
}

void storeElementTree(ItemOutput& io, const std::unordered_map<const SelectionElement*, int32_t>& bits) {
  for (ElementChoice& c : io.choices) {
    const auto it = bits.find(c.element);
    if (it != bits.end()) c.selected = it->second;
  }
}

// The class of the tree's first selected element: the element's class, or
// for a class root the class with its key. Null when nothing is selected.
const ElementClass* selectedClass(const PrintSelection& selection, ViewTree* tree) {
  const TreeItem* e = ViewTree::firstSelected(tree);
  if (!e) return nullptr;
  if (e->data) return static_cast<const SelectionElement*>(e->data)->elementClass;
  // A class root has null data but was built with the class key as its value, so the class is
  // looked up by that key.
  if (!selection.definition) return nullptr;
  for (const ElementClass& c : selection.definition->classes)
    if (c.key == e->value2) return &c;
  return nullptr;
}

// The item's outermost ancestor's name in brackets after its own.
std::string itemLine(const SelectionItem& item) {
  if (item.id == 0) return item.entry ? item.entry->text : "";
  // For an item in group B, itself in group A, the line reads "item (A)"; group B is not named.
  const SelectionItem* top = item.parent;
  while (top && top->parent) top = top->parent;
  if (!top) return item.name;
  return std::string(item.name) + " (" + top->name + ")";
}

bool ask(const std::vector<std::string>& lines) {
  Init_Message();
  for (const std::string& line : lines) Fill_Message(line.c_str());
  return Answer_is_Yes(1) != 0;
}

}  // namespace

// ---- building ------------------------------------------------------------------------

bool buildSelectionTreeLevel(SelectionDefinition& definition) {
  bool ok = true;
  for (ElementClass& cls : definition.classes) {
    ViewTree* tree = cls.tree.make(cls.text);
    TreeItem* root = tree ? addNode(tree, nullptr, cls.text, cls.defaultMark, TREE_ROOT, cls.key, nullptr) : nullptr;
    if (!root) {
      // A class whose tree fails is skipped and the others are still built, so after false some
      // classes may have trees and others none.
      ok = false;
      continue;
    }
    // Elements without a class match no class and appear in no tree. The add stands before "&& ok"
    // so that one refused element does not keep the remaining ones from being added.
    for (const auto& element : definition.elements)
      if (element->elementClass == &cls)
        ok = addNode(tree, root, numbered(element->number, element->name), element->mark, TREE_LEAF, element->id,
                     element.get()) && ok;
  }
  return ok;
}

bool buildSelectionTree(PrintSelection& selection) {
  bool ok = true;
  const SelectionDefinition* definition = selection.definition.get();
  for (const auto& entry : selection.entries) {
    ViewTree* tree = entry->outputTree.make(entry->text);
    TreeItem* root = tree ? addNode(tree, nullptr, entry->text, entry->defaultMark, TREE_ROOT, entry->key, nullptr)
                          : nullptr;
    if (!root) {
      ok = false;
      continue;
    }
    // Nodes for all classes are made before the outputs, so they stand in the order of the
    // definition and not of first use. Those that receive no output are removed again below.
    std::unordered_map<const ElementClass*, TreeItem*> classNodes;
    if (definition)
      for (const ElementClass& cls : definition->classes)
        classNodes[&cls] = addNode(tree, root, cls.text, cls.defaultMark, TREE_NODE, cls.key | TREE_KEY_NODE, nullptr);
    for (const OutputEntry& output : entry->outputs) {
      const auto it = classNodes.find(output.elementClass);
      // An output without a class, or whose class node could not be made, hangs directly under the
      // root.
      TreeItem* parent = it != classNodes.end() && it->second ? it->second : root;
      ok = addNode(tree, parent, output.name, output.mark, TREE_LEAF, output.id, &output) && ok;
    }
    for (const auto& [cls, node] : classNodes)
      if (node && childCount(tree, node) == 0) ViewTree::removeItem(tree, node);
  }

  ViewTree* tree = selection.tree.make(selection.name);
  TreeItem* root = tree ? addNode(tree, nullptr, selection.name, 0, TREE_ROOT, -1, nullptr) : nullptr;
  if (!root) return false;
  std::unordered_map<const SelectionItem*, TreeItem*> itemNodes;
  std::unordered_map<const SelectionEntry*, TreeItem*> entryNodes;
  auto entryNode = [&](const SelectionEntry* entry, const SelectionItem* own) -> TreeItem* {
    // The entry's node is made on first demand. If a result set of the entry comes before the
    // entry's own item, the node starts with null data and gets the own item's address once that
    // item is reached, so both orders give one node per entry.
    TreeItem*& node = entryNodes[entry];
    if (!node)
      node = addNode(tree, root, entry->text, entry->defaultMark, TREE_PLAIN, entry->key | TREE_KEY_NODE, own);
    else if (own && !node->data)
      node->data = const_cast<SelectionItem*>(own);
    return node;
  };
  for (const auto& item : selection.items) {
    const SelectionEntry* entry = item->entry;
    const bool bigEntry = entry && entry->number > 1000;
    // The entry's own item gets no leaf; the entry's node stands for it, and ticking that node is
    // what sets the item's printMark.
    if (bigEntry && (item->id & ENTRY_ITEM_FLAG)) {
      itemNodes[item.get()] = entryNode(entry, item.get());
      continue;
    }
    TreeItem* parent = root;
    // Relies on the reading order of the items, a group before its children. A parent not yet seen
    // would come out null here, and the item would land under its entry's node or the root.
    if (item->parent && itemNodes[item->parent]) {
      parent = itemNodes[item->parent];
    } else if (bigEntry) {
      parent = entryNode(entry, nullptr);
    }
    const int32_t state = item->id & GROUP_ITEM_FLAG ? TREE_NODE : TREE_LEAF;
    TreeItem* node = addNode(tree, parent ? parent : root, numbered(item->sequence, item->name), item->levelValue,
                             state, item->id, item.get());
    ok = node && ok;
    itemNodes[item.get()] = node;
  }
  // An entry with nothing but its own item is thus not shown. Entry nodes all hang directly under
  // the root, so the order of removal does not matter.
  for (const auto& [entry, node] : entryNodes)
    if (node && childCount(tree, node) == 0) ViewTree::removeItem(tree, node);
  return ok;
}

// ---- marks ----------------------------------------------------------------------------

void markTreeFromItems(ViewTree* tree) {
  for (TreeItem* e : elementsOf(tree)) {
    if (!e->data) continue;
    const int32_t mark = static_cast<const SelectionItem*>(e->data)->printMark;
    // Marks 1 and -1 (unread) both show as checked. PARTLY and CHECKED are both in the mask, so a
    // former tick cannot remain beside the new state.
    ui::setTreeItemFlags(e, mark == 0 ? 0 : mark == 2 ? PARTLY : CHECKED, CHECKED | PARTLY);
  }
}

void markTreeFromLists(ViewTree* tree) {
  for (TreeItem* e : elementsOf(tree)) {
    if (!e->data) continue;
    auto* item = static_cast<SelectionItem*>(e->data);
    // PARTLY wins over CHECKED. An unread item that markTreeFromItems showed as checked comes back
    // as 1, so -1 does not survive the round trip.
    item->printMark = e->flags & PARTLY ? 2 : e->flags & CHECKED ? 1 : 0;
  }
}

// ---- outputs and elements of one item -----------------------------------------------

ItemOutput* findEntryByKey(SelectionItem& item, const OutputEntry* output) {
  if (!output) return nullptr;
  // The match is by the address of the output record, not by its id or code. It works across alike
  // items because they share the entry that owns the outputs.
  for (ItemOutput& io : item.outputs)
    if (io.output == output) return &io;
  return nullptr;
}

void applyChoiceToItem(ViewTree* tree, SelectionItem& item) {
  for (TreeItem* e : elementsOf(tree)) {
    if (!e->data) continue;
    const auto* output = static_cast<const OutputEntry*>(e->data);
    if (!isOutputChosen(*output, item)) {
      // The tick is cleared together with setting the mark, so a tick left from the item shown
      // before does not stay on an output that does not apply here.
      ui::setTreeItemFlags(e, NOT_CHOSEN, NOT_CHOSEN | CHECKED);
      continue;
    }
    const ItemOutput* io = findEntryByKey(item, output);
    // Only state 1 gives a tick; an unread output (-1) is shown unticked.
    ui::setTreeItemFlags(e, io && io->state == 1 ? CHECKED : 0, NOT_CHOSEN | CHECKED);
  }
}

namespace {

// The item's ItemOutput for the output, or without one the first whose
// output has the class of the tree's first selected element.
ItemOutput* outputOfTree(const PrintSelection* selection, ViewTree* tree, SelectionItem& item,
                         const OutputEntry* output) {
  if (output) return findEntryByKey(item, output);
  const TreeItem* e = ViewTree::firstSelected(tree);
  if (!e) return nullptr;
  const ElementClass* cls = nullptr;
  if (e->data) {
    cls = static_cast<const SelectionElement*>(e->data)->elementClass;
  } else if (selection) {
    cls = selectedClass(*selection, tree);
  }
  if (!cls) return nullptr;
  for (ItemOutput& io : item.outputs)
    if (io.output && io.output->elementClass == cls) return &io;
  return nullptr;
}

}  // namespace

bool applyEntryChoice(ViewTree* tree, SelectionItem& item, const OutputEntry* output) {
  // No selection is passed, so without an output a selected element must supply the class. A
  // selected class root gives no class, and the function returns false with the tree unchanged.
  const ItemOutput* io = outputOfTree(nullptr, tree, item, output);
  if (!io) return false;
  std::unordered_map<const SelectionElement*, int32_t> selected;
  for (const ElementChoice& c : io->choices) selected[c.element] = c.selected != 0;
  for (TreeItem* e : elementsOf(tree)) {
    const auto it = e->data ? selected.find(static_cast<const SelectionElement*>(e->data)) : selected.end();
    // Elements the output has no choice for keep their flags, and unread choices (-1) are ticked.
    if (it != selected.end()) ui::setTreeItemFlags(e, it->second ? CHECKED : 0, CHECKED);
  }
  return true;
}

// ---- taking over for all alike items -----------------------------------------------

bool selectionEntryOfElement(const PrintSelection& selection, ViewTree* tree, const SelectionItem& item) {
  for (const SelectionItem* other : alikeItems(selection, item))
    for (const ItemOutput& io : other->outputs) {
      // Outputs that do not apply to the other item are left out, since storing the tree would
      // give them 0 whatever the tick says.
      if (!io.output || !isOutputChosen(*io.output, *other)) continue;
      const int bit = outputBit(tree, io.output);
      // An unread state (-1) differs from both bits, so a single unread output among the alike
      // items is enough to return false and bring up the question.
      if (bit >= 0 && io.state != bit) return false;
    }
  return true;
}

bool applyChoiceRecursive(const PrintSelection& selection, ViewTree* tree, const SelectionItem& item,
                          const OutputEntry* output) {
  // Only compares and changes nothing. The result is also true when there are no alike items or
  // none of them has the output.
  const auto bits = elementBits(tree);
  for (SelectionItem* other : alikeItems(selection, item)) {
    const ItemOutput* io = findEntryByKey(*other, output);
    if (io && !choicesEqualTree(*io, bits)) return false;
  }
  return true;
}

bool askApplySelection(PrintSelection& selection, ViewTree* tree, SelectionItem& item) {
  bool all = false;
  // The question comes up only if some alike item would change.
  if (!selectionEntryOfElement(selection, tree, item)) {
    std::string what;
    if (item.id != 0) {
      const TreeItem* e = ViewTree::firstSelected(tree);
      what = e && e->text ? e->text : "?????";
    } else {
      what = item.entry ? item.entry->text : "";
    }
    all = ask({"Soll die Auswahl der", selection.text, "für alle", what, "übernommen werden ?"});
    if (all)
      for (SelectionItem* other : alikeItems(selection, item)) storeOutputTree(tree, *other);
  }
  // The item itself takes the ticks whatever the answer was; the return value only tells whether
  // the alike items took them too.
  storeOutputTree(tree, item);
  return all;
}

bool askApplyObjectSelection(PrintSelection& selection, ViewTree* tree, SelectionItem& item,
                             const OutputEntry* output, bool askFirst) {
  const auto bits = elementBits(tree);
  const std::vector<SelectionItem*> alike = alikeItems(selection, item);
  // With an output given, only that output is handled: the item always takes the ticks, the alike
  // items only after a yes. With askFirst false nothing is asked, the alike items stay as they are
  // and the result is false.
  if (output) {
    bool all = false;
    if (askFirst && !applyChoiceRecursive(selection, tree, item, output)) {
      all = ask({"Soll die Objektauswahl zu", output->name, "für alle", itemLine(item), "übernommen werden ?"});
      if (all)
        for (SelectionItem* other : alike)
          if (ItemOutput* io = findEntryByKey(*other, output)) storeElementTree(*io, bits);
    }
    if (ItemOutput* io = findEntryByKey(item, output)) storeElementTree(*io, bits);
    return all;
  }

  // Without an output, the ticks go to all outputs of the selected class. If no class is found, no
  // output matches, nothing differs and the function returns false.
  const ElementClass* cls = selectedClass(selection, tree);
  auto outputsOfClass = [cls](SelectionItem& it) {
    std::vector<ItemOutput*> out;
    for (ItemOutput& io : it.outputs)
      if (cls && io.output && io.output->elementClass == cls) out.push_back(&io);
    return out;
  };
  auto differs = [&](SelectionItem& it) {
    for (ItemOutput* io : outputsOfClass(it))
      if (!choicesEqualTree(*io, bits)) return true;
    return false;
  };
  const char* classText = cls ? cls->text : "????";
  bool alikeDiffer = false;
  for (SelectionItem* other : alike) alikeDiffer = alikeDiffer || differs(*other);
  // One question covers the alike items, and the item itself is stored even after a no. If the
  // tree holds 1, 0 and an alike item 1, 1 for the same elements, this branch is taken.
  if (askFirst && alikeDiffer) {
    const bool all = ask({"Soll die Objektauswahl der", classText, "für alle Tabellen, Grafiken etc.",
                          "der Ergebnisse", itemLine(item), "übernommen werden ?"});
    if (all)
      for (SelectionItem* other : alike)
        for (ItemOutput* io : outputsOfClass(*other)) storeElementTree(*io, bits);
    for (ItemOutput* io : outputsOfClass(item)) storeElementTree(*io, bits);
    return all;
  }
  // Reached when no alike item differs or askFirst is false. Here a no leaves the item itself
  // unchanged too, and true means that the item took the ticks, not that others did.
  if (!differs(item)) return false;
  if (askFirst && !ask({"Soll die Objektauswahl der", classText, "für alle Tabellen, Grafiken etc.",
                        "des Ergebnisses", item.name, "übernommen werden ?"}))
    return false;
  for (ItemOutput* io : outputsOfClass(item)) storeElementTree(*io, bits);
  return true;
}

// ---- settings --------------------------------------------------------------------------

bool spreadOutputSettings(PrintSelection& selection, SelectionItem& item, const ItemOutput& source,
                          int32_t type) {
  // Kinds are compared by address, so two settings match only when they refer to the same kind
  // object.
  const SettingsKind* kind = &source.settings.kind();
  bool ok = true;
  auto assign = [&](ItemOutput& target) {
    // The source may be among the targets and is skipped. A failed assignment makes the result
    // false, but the remaining targets are still tried.
    if (&target != &source) ok = target.settings.assign(source.settings) && ok;
  };
  auto sameKind = [kind](const ItemOutput& io) { return &io.settings.kind() == kind; };
  if (type == SPREAD_ALL) {
    for (const auto& it : selection.items)
      for (ItemOutput& io : it->outputs)
        if (sameKind(io)) assign(io);
  } else if (type == SPREAD_ITEM) {
    for (ItemOutput& io : item.outputs)
      if (sameKind(io)) assign(io);
  } else if ((item.id & ENTRY_ITEM_FLAG) && item.entry && item.entry->number > 1000) {
    for (const auto& it : selection.items) {
      if (it->entry != item.entry) continue;
      for (ItemOutput& io : it->outputs)
        if (type == SPREAD_ENTRY_OUTPUT ? io.output == source.output : sameKind(io)) assign(io);
    }
  }
  return ok;
}

// ---- preview -----------------------------------------------------------------------------

void resetPreviewTree(ViewTree* tree) {
  for (TreeItem* e : elementsOf(tree)) ui::setTreeItemFlags(e, 0, NOT_CHOSEN);
}

ViewTree* makePrintPreviewTree(const PrintSelection& selection) {
  auto* tree = new ViewTree;
  ViewTree::init(tree, nullptr, nullptr);
  TreeItem* root = tree->view ? addNode(tree, nullptr, selection.name, 0, TREE_NODE, -1, nullptr) : nullptr;
  if (!root) {
    ViewTree::clear(tree);
    delete tree;
    return nullptr;
  }
  std::unordered_map<const SelectionItem*, TreeItem*> itemNodes;
  // Keeps the order of creation, which the unordered map does not, for the backward pass that
  // removes empty nodes.
  std::vector<TreeItem*> itemOrder;
  for (const auto& owned : selection.items) {
    const SelectionItem& item = *owned;
    // Unread (-1) and partly chosen (2) items are shown as well as those marked 1.
    if (item.printMark == 0) continue;
    TreeItem* parent = root;
    const SelectionItem* ownItem = nullptr;
    if (item.entry && item.entry->number > 1000 && !(item.id & ENTRY_ITEM_FLAG))
      for (const auto& other : selection.items)
        if (other->entry == item.entry && (other->id & ENTRY_ITEM_FLAG)) ownItem = other.get();
    // If the group was left out for its mark 0, its child moves to the node of the entry's own
    // item or, without one, to the root. Either node must have been made earlier in this loop.
    if (item.parent && itemNodes.count(item.parent)) {
      parent = itemNodes[item.parent];
    } else if (ownItem && itemNodes.count(ownItem)) {
      parent = itemNodes[ownItem];
    }
    std::string label = item.name;
    // Sequence 3 of entry "E" with item name "N" gives "E 3: N"; without an entry it is "3: N",
    // and with sequence 0 or -1 just "N".
    if (item.entry && item.sequence > 0) {
      label = std::string(item.entry->name) + " " + std::to_string(item.sequence) + ": " + item.name;
    } else if (!item.entry) {
      label = numbered(item.sequence, item.name);
    }
    TreeItem* node = addNode(tree, parent, label, item.levelValue, TREE_NODE, item.id, &item);
    if (!node) continue;
    itemNodes[&item] = node;
    itemOrder.push_back(node);
    if (item.id & GROUP_ITEM_FLAG) continue;

    for (const ItemOutput& io : item.outputs) {
      // An unread state (-1) counts as printed here, unlike in applyChoiceToItem, where it gets no
      // tick.
      if (io.state == 0 || !io.output || !isOutputChosen(*io.output, item)) continue;
      // Stays true for an output without choices, which then also gets "alle " before its class
      // text and no element rows.
      bool all = true;
      for (const ElementChoice& c : io.choices) all = all && c.selected != 0;
      const ElementClass* cls = io.output->elementClass;
      const std::string outputLabel =
          cls ? std::string(all ? "alle " : "") + cls->text + ": " + io.output->name : io.output->name;
      TreeItem* outputNode = addNode(tree, node, outputLabel, io.output->mark, TREE_PLAIN, io.output->id, io.output);
      if (!outputNode) continue;
      if (!all) {
        for (const ElementChoice& c : io.choices)
          if (c.selected != 0 && c.element)
            addNode(tree, outputNode, numbered(c.element->number, c.element->name), c.element->mark, TREE_LEAF,
                    c.element->id, c.element);
        // With no element selected, the output would print nothing and its row goes. The continue
        // also keeps the removed node from being flagged below.
        if (childCount(tree, outputNode) == 0) {
          ViewTree::removeItem(tree, outputNode);
          continue;
        }
      }
      ui::setTreeItemFlags(outputNode, OUTPUT_NODE, OUTPUT_NODE);
    }
  }
  // Inner items first, so that a group emptied by them goes too.
  for (auto it = itemOrder.rbegin(); it != itemOrder.rend(); ++it)
    if (childCount(tree, *it) == 0) ViewTree::removeItem(tree, *it);
  // The root is not among the nodes removed above, so a selection with nothing to print still
  // yields a tree with its root.
  resetPreviewTree(tree);
  return tree;
}

bool buildPrintPreviewTree(const PrintSelection& selection) {
  ViewTree* tree = makePrintPreviewTree(selection);
  if (!tree) return false;
  TreeViewSheetRecord record;
  record.flags = 7456;
  record.x0 = 20;
  record.y0 = 20;
  // The right edge comes to NPIXEL_X - 11: with NPIXEL_X 1024, x1 is 1013 and cx is 506 after
  // integer division.
  record.x1 = 20 + NPIXEL_X - 31;
  record.y1 = 20 + NPIXEL_Y - 31;
  record.cx = (NPIXEL_X - 11) / 2;
  record.cy = (NPIXEL_Y - 11) / 2;
  TreeViewPropSheet("DRUCKLISTENVORSCHAU", nullptr, tree->view, &record);
  // The tree belongs to this function and is freed once the sheet call returns, items first and
  // then the tree itself.
  ViewTree::clear(tree);
  delete tree;
  return true;
}

}  // namespace tabrino
