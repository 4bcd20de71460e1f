/*
 * Turns the text form of a print selection into linked objects, reading each stream strictly front
 * to back and giving up at the first field that does not parse or is out of range. The definition
 * comes first: its classes and variants, then blocks of elements appended to it. A selection is
 * then built against that definition with entries, outputs, output groups and renames, and last
 * the tree of items is added. Later records name earlier ones by key and are stored as plain
 * pointers, so classes must exist before elements and outputs, and entries before items. The
 * vectors holding classes and outputs must not be resized once something points into them.
 */
#include "tabrino/selection_reader.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kestravo/core/datapath.h"
#include "kestravo/core/texts.h"
#include "tabrino/selection_text.h"

namespace tabrino {
namespace {

constexpr int32_t sequenceToCount = -999;  // a sequence (or id) the reader numbers itself
// Stands in for a mask given as 0 in the file, for outputs and items alike, so that 0 there means
// the low 16 bits all set and not "no bits".
constexpr int32_t fullMask = 0xffff;
constexpr size_t elementSpare = 50;
constexpr size_t entrySpare = 10;

// Fills the targets in the order listed, which is therefore the field order of the file. On a
// failure the targets before the bad one have already been overwritten, so callers must drop the
// whole record.
bool scanInts(FILE* stream, std::initializer_list<std::pair<int32_t*, NumberSyntax>> fields) {
  for (const auto& [value, syntax] : fields)
    if (!scanNumber(stream, *value, syntax)) return false;
  return true;
}

constexpr NumberSyntax anyBase = NumberSyntax::anyBase;
constexpr NumberSyntax decimal = NumberSyntax::decimal;

// The width is deduced from the array, so the limit passed on always matches the field even if its
// size changes in the header.
template <size_t width>
bool readText(FILE* stream, char (&field)[width]) {
  return readGuillemetText(stream, field, int(width));
}

// The field is already filled when the name is rejected, so a false result must discard the record
// that holds it.
template <size_t width>
bool readFileName(FILE* stream, char (&field)[width]) {
  return readText(stream, field) && isPlainFileName(field);
}

// The first class wins when a key occurs twice. The result points into definition.classes and
// dangles if that vector is resized later.
const ElementClass* classWithKey(const SelectionDefinition& definition, int32_t key) {
  for (const auto& elementClass : definition.classes)
    if (elementClass.key == key) return &elementClass;
  return nullptr;
}

// Key 0 stands for no class; any other key must name a class of the
// definition, as an output's code must name a kind of output: a damaged key
// would drop the element from every output's choices, or the output from
// its class, without a word. The class (null for none) in *found.
bool readsAsClass(const SelectionDefinition& definition, int32_t key, const ElementClass*& found) {
  found = classWithKey(definition, key);
  return found || key == noClassKey;
}

// An element block: the count, then per element its numbers and its name.
bool readElementBlock(FILE* stream, const SelectionDefinition& definition,
                      std::vector<std::unique_ptr<SelectionElement>>& elements) {
  int32_t count;
  if (!scanCount(stream, count, elementCountMax)) return false;
  elements.reserve(size_t(count));
  for (int32_t i = 0; i < count; ++i) {
    auto element = std::make_unique<SelectionElement>();
    int32_t classKey;
    if (!scanInts(stream, {{&element->value, anyBase},
                           {&element->id, anyBase},
                           {&element->mark, decimal},
                           {&classKey, decimal},
                           {&element->number, decimal}}) ||
        !isSelectionId(element->id) || !readText(stream, element->name))
      return false;
    if (!readsAsClass(definition, classKey, element->elementClass)) return false;
    // A negative mark means "not given": the class's default applies, or 1 without a class. This
    // has to follow the class lookup above, because elementClass is only set there.
    if (element->mark < 0) element->mark = element->elementClass ? element->elementClass->defaultMark : 1;
    elements.push_back(std::move(element));
  }
  return true;
}

// Elements change owner here and the source vector is left holding null pointers. Callers append
// only a block that was read completely, so a bad block leaves the definition's elements as they
// were.
void appendElements(SelectionDefinition& definition, std::vector<std::unique_ptr<SelectionElement>>& read) {
  definition.elements.reserve(definition.elements.size() + read.size() + elementSpare);
  for (auto& element : read) definition.elements.push_back(std::move(element));
}

// The chain is the field order of the record, in which texts and file names alternate irregularly.
// Swapping two of them would still compile but put one field's text into another.
bool readVariant(FILE* stream, SelectionVariant& variant) {
  return scanInts(stream, {{&variant.number, anyBase}, {&variant.key, anyBase}}) && readText(stream, variant.name) &&
         readFileName(stream, variant.listDefinitionFile) && readFileName(stream, variant.listChoiceDefaultFile) &&
         readFileName(stream, variant.graphicDefinitionFile) &&
         readFileName(stream, variant.graphicChoiceDefaultFile) && readText(stream, variant.listText) &&
         readFileName(stream, variant.listItemFile) && readFileName(stream, variant.listChoiceFile) &&
         readText(stream, variant.graphicText) && readFileName(stream, variant.graphicItemFile) &&
         readFileName(stream, variant.graphicChoiceFile);
}

// The counts of outputs and groups an entry head announces.
struct EntryCounts {
  // Kept outside the entry because the heads of all entries precede the first body, so the counts
  // must be remembered until the bodies are reached.
  int32_t outputs = 0, groups = 0;
};

// Both counts are bounded here, before readEntryBody uses them as vector sizes.
bool readEntryHead(FILE* stream, SelectionEntry& entry, EntryCounts& counts) {
  return scanInts(stream, {{&entry.number, anyBase},
                           {&entry.key, anyBase},
                           {&entry.defaultMark, decimal},
                           {&counts.outputs, decimal},
                           {&counts.groups, decimal}}) &&
         isSelectionId(entry.key) && boundCount(counts.outputs, outputCountMax) && boundCount(counts.groups, groupCountMax) &&
         readText(stream, entry.name) && readText(stream, entry.text);
}

bool readOutput(FILE* stream, const SelectionDefinition& definition, OutputEntry& output) {
  int32_t classKey;
  if (!scanInts(stream, {{&output.code, anyBase}, {&output.id, anyBase}, {&output.mark, decimal}, {&classKey, decimal}}) ||
      !isOutputCode(output.code) || !isSelectionId(output.id) || !readText(stream, output.name) ||
      !readText(stream, output.shortText))
    return false;
  // One line carries the mask followed by the variant values, hence the extra slot at the front.
  int values[1 + variantValueCount];
  if (!kestravo::Read_Int_Line(stream, values, 1 + variantValueCount)) return false;
  output.mask = values[0] ? values[0] : fullMask;
  std::copy(values + 1, values + 1 + variantValueCount, output.variantValues);
  return readsAsClass(definition, classKey, output.elementClass);
}

// A group of outputs: members that name no output of the entry with the
// group's code are dropped; a group left empty gets code and id -1.
bool readOutputGroup(FILE* stream, const SelectionEntry& entry, OutputGroup& group) {
  // The number of ids in the file, not of outputs kept; every id is consumed even when it matches
  // nothing, so that the stream stays in step with the next group.
  int32_t members;
  if (!scanInts(stream, {{&group.code, anyBase}, {&group.id, anyBase}}) || !isOutputCode(group.code) ||
      !isSelectionId(group.id) ||
      !scanCount(stream, members, groupMemberMax))
    return false;
  group.list.reserve(size_t(members));
  for (int32_t i = 0; i < members; ++i) {
    int32_t id;
    if (!scanNumber(stream, id, anyBase)) return false;
    // Code and id must both match. If output 5 has the group's code and output 9 another one, the
    // members 5 9 5 give a list with output 5 twice, as repeats are not filtered.
    const auto match = std::find_if(entry.outputs.begin(), entry.outputs.end(),
                                    [&](const OutputEntry& o) { return o.code == group.code && o.id == id; });
    // Stores the address of an element of entry.outputs, so that vector must already have its
    // final size.
    if (match != entry.outputs.end()) group.list.push_back(&*match);
  }
  if (group.list.empty()) group.code = group.id = -1;
  return true;
}

// Outputs are read completely before the groups, since each group looks its members up among them
// and keeps pointers to them.
bool readEntryBody(FILE* stream, const SelectionDefinition& definition, SelectionEntry& entry,
                   const EntryCounts& counts) {
  entry.outputs.resize(size_t(counts.outputs));
  for (auto& output : entry.outputs)
    if (!readOutput(stream, definition, output)) return false;
  entry.groups.resize(size_t(counts.groups));
  for (auto& group : entry.groups)
    if (!readOutputGroup(stream, entry, group)) return false;
  return true;
}

bool readRename(FILE* stream, SelectionRename& rename) {
  // Read only to move past it; the record's running number is not kept.
  int32_t running;
  if (!scanInts(stream, {{&running, decimal},
                         {&rename.oldKey, anyBase},
                         {&rename.oldId, anyBase},
                         {&rename.newKey, anyBase},
                         {&rename.newId, anyBase},
                         {&rename.pathLength, decimal}}) ||
      !boundCount(rename.pathLength, renamePathMax) || !isSelectionId(rename.oldKey) ||
      !isChoiceItemId(rename.oldId) || !isSelectionId(rename.newKey) || !isChoiceItemId(rename.newId))
    return false;
  // The path length was bounded above because it decides how many values are written into
  // rename.path.
  return kestravo::Read_Int_Line(stream, rename.path, rename.pathLength) != 0;
}

// Reads item blocks into a selection. Entries are found by key, and the
// highest sequence per entry key of the items so far is kept, so that a
// block's cost grows with its length only.
class ItemReader {
 public:
  // Starts from the entries and items the selection already has, so a block read by a later call
  // continues the numbering of earlier ones. The entries must not be removed while the reader is
  // in use.
  ItemReader(FILE* stream, PrintSelection& selection) : stream(stream), selection(selection) {
    for (const auto& entry : selection.entries) entries.try_emplace(entry->key, entry.get());
    for (const auto& item : selection.items) noteSequence(*item);
  }

  // Reads the two counts, then all groups, each followed directly by its own nested block, and
  // only then the leaves of this level. With 1 leaf and 2 groups the order is group, its block,
  // group, its block, leaf. The depth limit bounds the recursion on damaged input. After a failure
  // the items read so far stay in the selection.
  bool readBlock(SelectionItem* parent, int depth) {
    if (depth > itemNestingMax) return false;
    int32_t leaves, groups;
    if (!scanCount(stream, leaves, itemCountMax)) return false;
    if (!kestravo::Read_Int_Line(stream, &groups, 1)) return false;
    if (!boundCount(groups, itemCountMax)) return false;
    if (!reserveSelectionKeys(selection, size_t(leaves) + size_t(groups))) return false;
    for (int32_t i = 0; i < groups; ++i) {
      SelectionItem* group = readItem(parent, true);
      if (!group || !readBlock(group, depth + 1)) return false;
    }
    for (int32_t i = 0; i < leaves; ++i)
      if (!readItem(parent, false)) return false;
    return true;
  }

 private:
  FILE* stream;
  PrintSelection& selection;
  std::unordered_map<int32_t, SelectionEntry*> entries;  // the first entry of each key
  std::unordered_map<int32_t, int32_t> highestSequence;  // per entry key, from 0

  void noteSequence(const SelectionItem& item) {
    if (!item.entry) return;
    // A key seen for the first time starts at 0, so negative sequences never lower the value and
    // the first number handed out is 1.
    int32_t& highest = highestSequence[item.entry->key];
    highest = std::max(highest, item.sequence);
  }

  // One item line, numbers, name, mask and chosen value, appended to the
  // selection. Null when it cannot be read or the selection is full.
  SelectionItem* readItem(SelectionItem* parent, bool group) {
    // Checked for every item, because the count limit in readBlock covers one block only while
    // this one covers the whole selection.
    if (selection.items.size() >= size_t(selectionItemMax)) return nullptr;
    auto item = newSelectionItem();
    int32_t entryKey;
    if (!scanInts(stream, {{&item->number, anyBase},
                           {&item->id, anyBase},
                           {&item->levelValue, decimal},
                           {&entryKey, decimal},
                           {&item->sequence, decimal}}) ||
        !isSelectionId(item->number) || !isSelectionId(item->id) || !isSelectionId(entryKey) ||
        !isSelectionId(item->sequence) || !readText(stream, item->name))
      return nullptr;
    int values[2];
    if (!kestravo::Read_Int_Line(stream, values, 2)) return nullptr;
    item->mask = values[0] ? values[0] : fullMask;
    item->chosenValue = values[1];
    const auto found = entries.find(entryKey);
    // An unknown entry key is not an error: the item is kept without an entry, and is then neither
    // counted nor used for numbering.
    item->entry = found == entries.end() ? nullptr : found->second;
    item->parent = parent;
    if (group) {
      item->levelValue = std::max(item->levelValue, 0);
      // The flag is added after this test and copy, since an id with the flag already set might no
      // longer equal the placeholder.
      if (item->id == sequenceToCount) item->id = item->sequence;
      item->id |= GROUP_ITEM_FLAG;
    } else {
      if (item->levelValue < 0) item->levelValue = 1;
      // One more than the highest sequence of the items so far of the same
      // entry key; a leaf without an entry gets 1.
      if (item->sequence == sequenceToCount)
        item->sequence = (item->entry ? highestSequence[item->entry->key] : 0) + 1;
      // Must follow the numbering of the sequence, which the id may copy. With 4 as the highest
      // sequence so far, a leaf with both fields at -999 gets sequence 5 and id 5.
      if (item->id == sequenceToCount) item->id = item->sequence;
    }
    if (item->entry) ++item->entry->itemCount;
    // Comes after the sequence is settled; noted earlier, the placeholder would be recorded and
    // the next leaf would get the same number again.
    noteSequence(*item);
    selection.items.push_back(std::move(item));
    // The item is owned through a pointer of its own, so this address stays valid as a parent
    // while the vector grows.
    return selection.items.back().get();
  }
};

}  // namespace

// Any failure returns null and frees what was built. Elements are not part of this; they come
// through readDefinitionEntries and readLocalSelectionFile.
std::unique_ptr<SelectionDefinition> readObjectSelectionDef(FILE* stream) {
  auto definition = std::make_unique<SelectionDefinition>();
  int32_t count;
  if (!readText(stream, definition->name) || !readText(stream, definition->text) ||
      !scanCount(stream, count, classCountMax))
    return nullptr;
  // Sized once, before any element or output can point at a class.
  definition->classes.resize(size_t(count));
  for (auto& c : definition->classes)
    if (!scanInts(stream, {{&c.number, anyBase}, {&c.key, anyBase}, {&c.defaultMark, decimal}}) ||
        !readText(stream, c.name) || !readText(stream, c.text))
      return nullptr;
  if (!scanCount(stream, count, variantCountMax)) return nullptr;
  definition->variants.resize(size_t(count));
  for (auto& variant : definition->variants)
    if (!readVariant(stream, variant)) return nullptr;
  if (!readFileName(stream, definition->localFileName)) return nullptr;
  return definition;
}

// The classes must already be in the definition, as every class key in the block is looked up
// there. On false the definition is unchanged.
bool readDefinitionEntries(FILE* stream, SelectionDefinition& definition) {
  std::vector<std::unique_ptr<SelectionElement>> read;
  if (!readElementBlock(stream, definition, read)) return false;
  appendElements(definition, read);
  return true;
}

// The local file is optional: when it is absent or cannot be read to the end of its block, the
// definition silently stays as it was.
void readLocalSelectionFile(SelectionDefinition& definition) {
  // An empty name would name the data-path prefix itself.
  if (!definition.localFileName[0]) return;
  FILE* stream = kestravo::Open_Prefixed_File(definition.localFileName, "r");
  if (!stream) return;
  int32_t key, value;
  std::vector<std::unique_ptr<SelectionElement>> read;
  if (scanNumber(stream, key, decimal) && scanNumber(stream, value, decimal) &&
      readElementBlock(stream, definition, read)) {
    // Elements, variant key and local value are taken over together, only after the whole block
    // was read, so a damaged file never leaves a mixture.
    appendElements(definition, read);
    definition.variantKey = key;
    definition.localValue = value;
  }
  std::fclose(stream);
}

std::unique_ptr<PrintSelection> readSelectionList(FILE* stream, std::shared_ptr<SelectionDefinition> definition,
                                                  int32_t kind) {
  if (!definition) return nullptr;
  auto selection = std::make_unique<PrintSelection>();
  selection->kind = kind;
  int32_t count;
  if (!readText(stream, selection->name) || !readText(stream, selection->text) ||
      !scanCount(stream, count, entryCountMax))
    return nullptr;
  selection->entries.reserve(size_t(count) + entrySpare);
  // Holds the counts by entry position. For two entries with 2 and 3 outputs the file has head,
  // head, then the body with 2 outputs, then the one with 3.
  std::vector<EntryCounts> counts(static_cast<size_t>(count));
  for (auto& entryCounts : counts) {
    auto entry = newSelectionGroup();
    if (!readEntryHead(stream, *entry, entryCounts)) return nullptr;
    appendSelectionItem(*selection, *entry);
    selection->entries.push_back(std::move(entry));
  }
  // Pairs each body with its head by index, which works because the loop above pushed exactly one
  // entry per count, in file order.
  for (size_t i = 0; i < counts.size(); ++i)
    if (!readEntryBody(stream, *definition, *selection->entries[i], counts[i])) return nullptr;
  if (!scanCount(stream, count, renameCountMax)) return nullptr;
  selection->renames.resize(size_t(count));
  for (auto& rename : selection->renames)
    if (!readRename(stream, rename)) return nullptr;
  // Moved last, since the bodies above still read through it. Sharing ownership keeps the classes
  // alive that the outputs point to.
  selection->definition = std::move(definition);
  return selection;
}

// Depth is counted from the parent chain, so the nesting limit holds for the whole tree and not
// just for this block: a null parent gives 0, a top-level group 1, a group inside it 2.
bool readSelectionObjects(FILE* stream, PrintSelection& selection, SelectionItem* parent) {
  int depth = 0;
  for (const SelectionItem* p = parent; p; p = p->parent) ++depth;
  return ItemReader(stream, selection).readBlock(parent, depth);
}

}  // namespace tabrino
