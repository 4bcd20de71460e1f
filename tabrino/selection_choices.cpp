#include "tabrino/selection_choices.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kestravo/core/datapath.h"
#include "kestravo/core/texts.h"
#include "platform/desktop/keyfile.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "tabrino/print_selection.h"
#include "tabrino/selection_text.h"

namespace tabrino {
namespace {

constexpr int32_t itemPathRecord = 1;
constexpr int32_t entryRecord = 0;
constexpr int itemPathMax = renamePathMax;
constexpr int32_t statePrinted = 0x2;
constexpr int32_t stateMarked = 0x4;
constexpr int32_t statePartly = 0x8;
constexpr int32_t invertVariantTest = 0x1000000;
constexpr char recordEnd = '#';

int32_t withoutGroupFlag(int32_t id) { return id & ~GROUP_ITEM_FLAG; }
int32_t withoutEntryFlag(int32_t id) { return id & ~ENTRY_ITEM_FLAG; }

int32_t printMarkOf(int32_t state) {
  if (state & statePartly) return 2;
  return (state & stateMarked) ? 1 : 0;
}

// Skips everything up to and including the next '#'; false when the input
// ends first or nothing stands before it.
bool skipToRecordEnd(FILE* stream) {
  int c = std::fgetc(stream);
  if (c == recordEnd) return false;
  while (c != EOF && c != recordEnd) c = std::fgetc(stream);
  return c == recordEnd;
}

// The '#' after a settings text that was read: at least one byte, and only
// blanks and line ends, stand before it. More is a record that holds more
// than its layout (a damaged '#' would let the next record's end close this
// one, and the records between would be lost).
bool closeRecord(FILE* stream) {
  const auto blank = [](int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  int c = std::fgetc(stream);
  if (!blank(c)) return false;
  while (blank(c)) c = std::fgetc(stream);
  return c == recordEnd;
}

// The state bits a writer sets; any other is a damaged number.
constexpr int32_t stateBits = statePrinted | stateMarked | statePartly;
// Element lines of one record: far more than any output has elements.
constexpr int32_t elementLinesMax = 100000;

// What items are looked up by: entry (none for group items), parent and id.
struct ItemKey {
  const SelectionEntry* entry;
  const SelectionItem* parent;
  int32_t id;
  bool operator==(const ItemKey&) const = default;
};
struct ItemKeyHash {
  size_t operator()(const ItemKey& k) const {
    const std::hash<const void*> h;
    return (h(k.entry) * 31 + h(k.parent)) * 31 + std::hash<int32_t>()(k.id);
  }
};
using ItemIndex = std::unordered_map<ItemKey, SelectionItem*, ItemKeyHash>;

// Gives a target output of an item what a record gave the source output:
// its state (0 when the output is not chosen for the item), its settings and
// the selections of its unread choices, position by position. False when
// memory for the settings runs out.
bool spreadOutput(const ItemOutput& source, ItemOutput& target, const SelectionItem& item) {
  if (target.state != -1) return true;
  target.state = isOutputChosen(*target.output, item) ? source.state : 0;
  if (!target.settings.assign(source.settings)) return false;
  const size_t n = std::min(source.choices.size(), target.choices.size());
  for (size_t k = 0; k < n; ++k)
    if (target.choices[k].selected == -1) target.choices[k].selected = source.choices[k].selected;
  return true;
}

ItemOutput* outputWithId(SelectionItem& item, int32_t id) {
  for (ItemOutput& output : item.outputs)
    if (output.output && output.output->id == id) return &output;
  return nullptr;
}

class ChoiceReader {
 public:
  ChoiceReader(FILE* stream, PrintSelection& selection, bool shortForm, bool programDefault)
      : stream(stream), selection(selection), shortForm(shortForm), programDefault(programDefault) {
    for (const auto& entry : selection.entries) entries.try_emplace(entry->key, entry.get());
    // The first item of each key counts, as a search in item order finds it.
    for (const auto& item : selection.items) {
      if (item->id & GROUP_ITEM_FLAG)
        groups.try_emplace({nullptr, item->parent, withoutGroupFlag(item->id)}, item.get());
      if (!item->entry) continue;
      itemsOfEntry[item->entry].push_back(item.get());
      // Entries numbered above 1000 are not named through their own items.
      if (item->entry->number > 1000 && (item->id & ENTRY_ITEM_FLAG)) continue;
      items.try_emplace({item->entry, item->parent, withoutEntryFlag(item->id)}, item.get());
    }
  }

  bool run() {
    for (;;) {
      int32_t kind;
      // A kind beyond any id is a damaged number, not the end or a record.
      if (!scanNumber(stream, kind, NumberSyntax::anyBase) || !isSelectionId(kind)) return false;
      if (kind < 0) return true;
      if (kind == itemPathRecord ? !readItemPath() : !readEntryRecord(kind)) return false;
    }
  }

 private:
  FILE* stream;
  PrintSelection& selection;
  bool shortForm;
  bool programDefault;
  SelectionItem* parent = nullptr;  // named by the last item path
  std::unordered_map<int32_t, SelectionEntry*> entries;
  ItemIndex groups;  // group items by parent and id without the group flag
  ItemIndex items;   // items by entry, parent and id without the entry flag
  std::unordered_map<const SelectionEntry*, std::vector<SelectionItem*>> itemsOfEntry;

  // The group item the path names, ids from the innermost group outwards;
  // null when a level is not found.
  SelectionItem* resolvePath(const int32_t* ids, int count) const {
    SelectionItem* found = nullptr;
    for (int index = count - 1; index >= 0; --index) {
      const auto hit = groups.find({nullptr, found, ids[index]});
      if (hit == groups.end()) return nullptr;
      found = hit->second;
    }
    return found;
  }

  bool readItemPath() {
    int32_t ids[itemPathMax];
    int count = 0;
    for (;;) {
      int32_t id;
      if (!scanNumber(stream, id, NumberSyntax::decimal)) return false;
      if (id < 0) break;
      if (count == itemPathMax || !isSelectionId(id)) return false;
      ids[count++] = id;
    }
    parent = count ? resolvePath(ids, count) : nullptr;
    return true;
  }

  // The item of the entry with that id under the parent (steps of the
  // search without renames); null when there is none.
  SelectionItem* findItem(int32_t key, int32_t id, const SelectionItem* under, SelectionEntry*& entry) const {
    const auto e = entries.find(key);
    entry = e == entries.end() ? nullptr : e->second;
    if (!entry || (shortForm && id > 0 && entry->number > 1000)) return nullptr;
    const auto found = items.find({entry, under, id});
    return found == items.end() ? nullptr : found->second;
  }

  // The item an older file's record names after a rename; null when no
  // rename applies or its path names no group.
  SelectionItem* findRenamed(int32_t& key, int32_t& id, SelectionEntry*& entry) const {
    for (const SelectionRename& rename : selection.renames) {
      if (rename.oldKey != key || rename.oldId != id) continue;
      const SelectionItem* under = parent;
      if (rename.pathLength > 0) {
        under = resolvePath(rename.path, rename.pathLength);
        if (!under) return nullptr;
      }
      key = rename.newKey;
      id = rename.newId;
      return findItem(key, id, under, entry);
    }
    return nullptr;
  }

  // Whether the list definition knows the entry and, for an entry it has,
  // the output or group of outputs; an older key one of its renames maps
  // counts as known.
  bool definitionNames(int32_t key, int32_t outputId) const {
    const auto e = entries.find(key);
    if (e == entries.end())
      return std::any_of(selection.renames.begin(), selection.renames.end(),
                         [key](const SelectionRename& r) { return r.oldKey == key; });
    const SelectionEntry& entry = *e->second;
    return std::any_of(entry.outputs.begin(), entry.outputs.end(),
                       [outputId](const OutputEntry& o) { return o.id == outputId; }) ||
           std::any_of(entry.groups.begin(), entry.groups.end(),
                       [outputId](const OutputGroup& g) { return g.id == outputId; });
  }

  bool readElementLines(int32_t n, ItemOutput* output) {
    for (int32_t i = 0; i < n; ++i) {
      int32_t id, selected;
      int value;
      if (!scanNumber(stream, id, NumberSyntax::anyBase) || !isSelectionId(id) ||
          !scanNumber(stream, selected, NumberSyntax::anyBase))
        return false;
      if (!kestravo::Read_Int_Line(stream, &value, 1)) return false;
      if (!output) continue;
      for (ElementChoice& choice : output->choices)
        if (choice.selected == -1 && choice.element && choice.element->id == id &&
            (value == 0 || choice.element->value == value))
          choice.selected = selected & 1;
    }
    if (output && n == 0)
      for (ElementChoice& choice : output->choices)
        if (choice.selected == -1) choice.selected = 1;
    return true;
  }

  bool readEntryRecord(int32_t kind) {
    int32_t key, id, outputId, state, n;
    if (!scanNumber(stream, key, NumberSyntax::anyBase) || !scanNumber(stream, id, NumberSyntax::anyBase) ||
        !scanNumber(stream, outputId, NumberSyntax::anyBase) || !scanNumber(stream, state, NumberSyntax::anyBase) ||
        !scanNumber(stream, n, NumberSyntax::anyBase))
      return false;
    if ((state & ~stateBits) != 0 || n < 0 || n > elementLinesMax) return false;
    // A record of an entry, item or output this selection does not have is
    // skipped: a file of another version may name one. A number no id of
    // any version can be is damage, and so is, in the program directory's
    // defaults, an entry or output the definition beside them lacks: they
    // are made for it, and items are the only thing the object adds.
    if (!isSelectionId(key) || !isChoiceItemId(id) || !isSelectionId(outputId)) return false;
    if (programDefault && !definitionNames(key, outputId)) return false;
    SelectionEntry* entry;
    SelectionItem* item = findItem(key, id, parent, entry);
    if (!item && kind == entryRecord && !selection.renames.empty()) item = findRenamed(key, id, entry);
    if (!item) return skipToRecordEnd(stream) && readElementLines(n, nullptr);

    if (item->printMark == -1) item->printMark = printMarkOf(state);
    // The output named directly, or the first of the group of that id when
    // it is chosen for the item.
    ItemOutput* output = outputWithId(*item, outputId);
    const OutputGroup* group = nullptr;
    if (!output) {
      for (const OutputGroup& g : entry->groups)
        if (g.id == outputId) {
          group = &g;
          break;
        }
      if (group && !group->list.empty()) {
        output = outputWithId(*item, group->list[0]->id);
        if (output && !isOutputChosen(*output->output, *item)) output = nullptr;
      }
    }
    bool settingsRead = false;
    if (output && output->state == -1) {
      output->state = (state & statePrinted) ? 1 : 0;
      if (!output->settings.read(stream)) return false;
      settingsRead = true;
    }
    if (!(settingsRead ? closeRecord(stream) : skipToRecordEnd(stream)) || !readElementLines(n, output)) return false;
    // A record without an output is skipped whole: for item id 0 the other
    // items of the entry keep their marks too.
    if (!output) return true;

    std::vector<SelectionItem*> targets;
    if (id == 0)
      for (SelectionItem* other : itemsOfEntry[entry])
        if (other != item) {
          if (other->printMark == -1) other->printMark = item->printMark;
          targets.push_back(other);
        }
    // Every item of the entry (for item id 0) takes the output's state; the
    // rest of a group goes to this item and those items too.
    for (SelectionItem* other : targets)
      for (ItemOutput& o : other->outputs)
        if (o.output == output->output && !spreadOutput(*output, o, *other)) return false;
    if (!group) return true;
    for (size_t g = 1; g < group->list.size(); ++g) {
      const OutputEntry* member = group->list[g];
      if (member->id == output->output->id) continue;
      if (ItemOutput* o = outputWithId(*item, member->id); o && !spreadOutput(*output, *o, *item)) return false;
      for (SelectionItem* other : targets)
        for (ItemOutput& o : other->outputs)
          if (o.output == member && !spreadOutput(*output, o, *other)) return false;
    }
    return true;
  }
};

// ---- Writing ----------------------------------------------------------------------------

bool writeItemPath(FILE* stream, const SelectionItem* parent) {
  if (std::fputs("1", stream) < 0) return false;
  for (const SelectionItem* p = parent; p; p = p->parent)
    if (std::fprintf(stream, " %d", withoutGroupFlag(p->id)) < 0) return false;
  return std::fputs(" -1\n", stream) >= 0;
}

bool writeOutputRecord(FILE* stream, const SelectionItem& item, const ItemOutput& output, bool shortForm) {
  int32_t state = 0;
  if (output.state != 0 && output.output && isOutputChosen(*output.output, item)) state |= statePrinted;
  if (item.printMark == 1) state |= stateMarked;
  if (item.printMark == 2) state |= statePartly;
  const auto unselected = [](const ElementChoice& c) { return c.selected == 0; };
  int32_t n;
  if (shortForm)
    n = std::any_of(output.choices.begin(), output.choices.end(),
                    [&](const ElementChoice& c) { return unselected(c) && c.element && c.element->id == 0; })
            ? 1
            : 0;
  else
    n = std::any_of(output.choices.begin(), output.choices.end(), unselected) ? int32_t(output.choices.size()) : 0;
  if (std::fprintf(stream, "0 %d %d %d 0x%x %d\n", item.entry->key, withoutEntryFlag(item.id),
                   output.output ? output.output->id : -1, uint32_t(state), n) < 0 ||
      !output.settings.write(stream) || std::fputs("\n#\n", stream) < 0)
    return false;
  if (shortForm) return n == 0 || std::fputs("0 0 0\n", stream) >= 0;
  if (n == 0) return true;
  for (const ElementChoice& c : output.choices)
    if (std::fprintf(stream, "%d 0x%x %d\n", c.element ? c.element->id : -1, c.selected != 0 ? 1u : 0u,
                     c.element ? c.element->value : 0) < 0)
      return false;
  return true;
}

// Reads the choice file of one selection: the data directory's unless
// useDefaults, else the program directory's default. A data directory's
// file that cannot be read to its end gives way to the default as a whole:
// half of the user's choices would print a list nobody chose. A default
// that is needed and missing or damaged is noted as the program's (a
// missing one is no read error): without it nothing is chosen, and the
// lists would be written empty.
bool loadChoices(PrintSelection* selection, const char* dataName, const char* defaultName, bool useDefaults,
                 std::vector<DamagedChoiceFile>* damaged) {
  resetSelectionStates(selection);
  std::string damagedData;
  char dataPath[261];
  // Something else under the file's name (a directory, a FIFO) is named as
  // a damaged file, never taken for no choices.
  if (!useDefaults && kestravo::Prefixed_Name(dataPath, dataName, sizeof dataPath) && rt::not_a_file(dataPath))
    damagedData = dataPath;
  if (FILE* stream = useDefaults ? nullptr : kestravo::Open_Prefixed_File(dataName, "r")) {
    const bool read = readSelectionChoices(stream, *selection, false);
    std::fclose(stream);
    if (read) {
      settleSelectionStates(selection);
      return true;
    }
    char path[261];
    damagedData = kestravo::Prefixed_Name(path, dataName, sizeof path) ? path : dataName;
    resetSelectionStates(selection);
  }
  bool read = true;
  if (defaultName && *defaultName) {
    const char* program = CurOb_Programpath();
    const std::string defaultPath = rt::join(program ? program : "", defaultName);
    FILE* stream = openProgramFile(defaultName);
    const bool defaults = stream && readSelectionChoices(stream, *selection, false, true);
    if (stream) std::fclose(stream);
    // A missing default is no read error: the states settle as without it.
    read = damagedData.empty() && (defaults || !stream);
    if (!damagedData.empty() && damaged) damaged->push_back({damagedData, defaults});
    if (!defaults && damaged) damaged->push_back({defaultPath, false, true, stream == nullptr});
  } else if (!damagedData.empty()) {
    read = false;
    if (damaged) damaged->push_back({damagedData, false});
  }
  settleSelectionStates(selection);
  return read;
}

bool saveChoices(const PrintSelection* selection, const char* name) {
  char path[261];
  if (!kestravo::Prefixed_Name(path, name, sizeof path)) return false;
  rt::Save_Beside file(path);
  return file.stream() && writeSelectionList(file.stream(), selection, false) && file.commit();
}

// An exchange file in the run's own temporary directory, removed with this object.
struct ExchangeFile {
  std::string path = rt::make_temp_file(rt::run_temp_dir(), "_PSL", ".TMP");
  ~ExchangeFile() {
    if (!path.empty()) std::remove(path.c_str());
  }
};

}  // namespace

bool isOutputChosen(const OutputEntry& output, const SelectionItem& item) {
  if ((output.mask & item.mask) == 0) return false;
  if (output.variantValues[0] == 0 || item.chosenValue == 0) return true;
  const bool match = std::find(std::begin(output.variantValues), std::end(output.variantValues), item.chosenValue) !=
                     std::end(output.variantValues);
  return (output.mask & invertVariantTest) ? !match : match;
}

bool resetSelectionStates(PrintSelection* selection) {
  if (!selection) return false;
  for (const auto& item : selection->items) {
    item->printMark = -1;
    for (ItemOutput& output : item->outputs) {
      output.state = -1;
      for (ElementChoice& choice : output.choices) choice.selected = -1;
    }
  }
  return true;
}

bool settleSelectionStates(PrintSelection* selection) {
  if (!selection) return false;
  for (const auto& item : selection->items) {
    if (item->printMark == -1) item->printMark = 1;
    for (ItemOutput& output : item->outputs) {
      if (output.state == -1) {
        output.state = 0;
        output.settings.reset();
      }
      for (ElementChoice& choice : output.choices)
        if (choice.selected == -1) choice.selected = 1;
    }
  }
  return true;
}

bool readSelectionChoices(FILE* stream, PrintSelection& selection, bool shortForm, bool programDefault) {
  return stream && ChoiceReader(stream, selection, shortForm, programDefault).run();
}

bool writeSelectionList(FILE* stream, const PrintSelection* selection, bool shortForm) {
  if (!stream || !selection) return false;
  const SelectionItem* parent = nullptr;
  for (const auto& entry : selection->entries)
    for (const auto& item : selection->items) {
      if (item->entry != entry.get()) continue;
      if (entry->number > 1000 && ((item->id & ENTRY_ITEM_FLAG) || (shortForm && item->id > 0))) continue;
      if (item->parent != parent && !writeItemPath(stream, item->parent)) return false;
      parent = item->parent;
      for (const ItemOutput& output : item->outputs)
        if (!writeOutputRecord(stream, *item, output, shortForm)) return false;
    }
  return std::fputs("-1\n", stream) >= 0;
}

bool loadSelectionChoices(bool useDefaults, std::vector<DamagedChoiceFile>* damaged) {
  bool read = true;
  if (PrintSelection* list = listSelection())
    read = loadChoices(list, listChoiceName(), listChoiceDefaultName(), useDefaults, damaged) && read;
  if (PrintSelection* graphic = graphicSelection())
    read = loadChoices(graphic, graphicChoiceName(), graphicChoiceDefaultName(), useDefaults, damaged) && read;
  return read;
}

bool saveSelectionChoices() {
  bool saved = true;
  if (const PrintSelection* list = listSelection()) saved = saveChoices(list, listChoiceName()) && saved;
  if (const PrintSelection* graphic = graphicSelection()) saved = saveChoices(graphic, graphicChoiceName()) && saved;
  return saved;
}

bool archiveSelectionChoices(int keyFile, int keyType, const char* key, PrintSelection* selection, bool shortForm) {
  const ExchangeFile exchange;
  if (exchange.path.empty() || !selection) return false;
  FILE* stream = rt::fopen(exchange.path.c_str(), "wb");
  if (!stream) return false;
  const bool written = writeSelectionList(stream, selection, shortForm);
  if (std::fclose(stream) != 0 || !written) return false;
  return QMUKeyFileArchive(keyFile, keyType, key, exchange.path.c_str()) == 0;
}

bool extractSelectionChoices(int keyFile, int keyType, const char* key, PrintSelection* selection, bool shortForm) {
  const ExchangeFile exchange;
  if (exchange.path.empty() || !selection || QMUKeyFileExtract(keyFile, keyType, key, exchange.path.c_str()) != 0)
    return false;
  FILE* stream = std::fopen(exchange.path.c_str(), "rb");
  if (!stream) return false;
  resetSelectionStates(selection);
  const bool read = readSelectionChoices(stream, *selection, shortForm);
  std::fclose(stream);
  settleSelectionStates(selection);
  return read;
}

}  // namespace tabrino
