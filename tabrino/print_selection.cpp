#include "tabrino/print_selection.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "kestravo/print/datapath.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "tabrino/selection_reader.h"
#include "tabrino/selection_text.h"

namespace tabrino {
namespace {

std::shared_ptr<SelectionDefinition> definitionRecord;
std::unique_ptr<PrintSelection> listRecord;
std::unique_ptr<PrintSelection> graphicRecord;

// A program-directory name with the application number, in the buffer the
// name accessors share.
const char* programDefaultName(const char* format) {
  static char buffer[32];
  buffer[0] = 0;
  if (CurOb_Programpath()) std::snprintf(buffer, sizeof buffer, format, CurOb_Application_Number());
  return buffer;
}

const SelectionVariant* currentVariant() {
  return definitionRecord ? definitionRecord->currentVariant : nullptr;
}

// The opened file of that name in the program directory; null when it does
// not exist or cannot be opened.
FILE* openProgramFile(const char* name) {
  const char* directory = CurOb_Programpath();
  if (!directory || !name) return nullptr;
  const std::string path = std::string(directory) + "\\" + name;
  return rt::file_exists(path.c_str()) ? rt::fopen(path.c_str(), "r") : nullptr;
}

struct FileCloser {
  void operator()(FILE* stream) const { std::fclose(stream); }
};
using File = std::unique_ptr<FILE, FileCloser>;

void readDataItemFile(const char* name, PrintSelection& selection) {
  if (File stream{kestravo::Open_Prefixed_File(name, "r")}) readSelectionObjectsOnly(stream.get(), selection);
}

// Steps 6 and 7 of the loading: a definition file's head makes the
// selection, whose record stays even when its own item block fails. The
// graphic selection takes the merged list items and the data directory's
// items before the definition's own.
bool loadSelection(const char* name, int32_t kind, std::unique_ptr<PrintSelection>& record) {
  File stream{openProgramFile(name)};
  if (!stream) return false;
  record.reset();
  record = readSelectionList(stream.get(), definitionRecord, kind);
  if (!record) return false;
  if (kind == 0) {
    readListDefinitionFile(*record);
  } else {
    if (listRecord) mergeSelectionLists(*listRecord, *record);
    readGraphicDefinitionFile(*record);
  }
  return readSelectionObjectsOnly(stream.get(), *record);
}

bool loadFrom(const char* objectFileName) {
  if (!CurOb_Programpath()) return false;
  File stream{openProgramFile(objectFileName ? objectFileName : programDefaultName("OBJS%4.4d.PSL"))};
  if (!stream) return false;
  // The selections of an earlier load were bound to the definition replaced here.
  releasePrintSelections();
  definitionRecord = readObjectSelectionDef(stream.get());
  if (!definitionRecord) return false;
  readLocalSelectionFile(*definitionRecord);
  if (!readDefinitionEntries(stream.get(), *definitionRecord) ||
      !selectDefinitionByKey(*definitionRecord, definitionRecord->variantKey))
    return false;
  stream.reset();
  if (!loadSelection(listDefinitionName(), 0, listRecord)) return listRecord != nullptr;
  loadSelection(graphicDefinitionName(), 1, graphicRecord);
  return true;
}

}  // namespace

SelectionDefinition* selectionDefinition() { return definitionRecord.get(); }
PrintSelection* listSelection() { return listRecord.get(); }
PrintSelection* graphicSelection() { return graphicRecord.get(); }

void releasePrintSelections() {
  graphicRecord.reset();
  listRecord.reset();
  definitionRecord.reset();
}

bool loadPrintSelectionDefs() { return loadFrom(nullptr); }

bool readObjectSelectionFile(const char* name) {
  if (name && !isPlainFileName(name)) return false;
  return loadFrom(name);
}

const char* selectDefinitionByKey(SelectionDefinition& definition, int32_t key) {
  for (const auto& variant : definition.variants) {
    if (variant.key != key) continue;
    std::memcpy(definition.name, variant.name, sizeof definition.name);
    definition.currentVariant = &variant;
    definition.variantKey = key;
    return variant.name;
  }
  return nullptr;
}

const char* listDefinitionName() {
  const auto* v = currentVariant();
  return v ? v->listDefinitionFile : programDefaultName("L000%4.4d.PSL");
}
const char* graphicDefinitionName() {
  const auto* v = currentVariant();
  return v ? v->graphicDefinitionFile : programDefaultName("X000%4.4d.PSL");
}
const char* listChoiceDefaultName() {
  const auto* v = currentVariant();
  return v ? v->listChoiceDefaultFile : programDefaultName("S000%4.4d.PSL");
}
const char* graphicChoiceDefaultName() {
  const auto* v = currentVariant();
  return v ? v->graphicChoiceDefaultFile : programDefaultName("Y000%4.4d.PSL");
}
const char* listChoiceName() {
  const auto* v = currentVariant();
  return v ? v->listChoiceFile : "S000.PSL";
}
const char* graphicChoiceName() {
  const auto* v = currentVariant();
  return v ? v->graphicChoiceFile : "Y000.PSL";
}
const char* listDefaultName() {
  const auto* v = currentVariant();
  return v ? v->listItemFile : "L000.PSL";
}
const char* graphicDefaultName() {
  const auto* v = currentVariant();
  return v ? v->graphicItemFile : "X000.PSL";
}

void readListDefinitionFile(PrintSelection& selection) { readDataItemFile(listDefaultName(), selection); }
void readGraphicDefinitionFile(PrintSelection& selection) { readDataItemFile(graphicDefaultName(), selection); }

void mergeSelectionLists(const PrintSelection& list, PrintSelection& graphic) {
  const int32_t variantKey = graphic.definition ? graphic.definition->variantKey : 0;
  int32_t sourceKey;
  if (variantKey == 1 || variantKey == 1001) sourceKey = 2;
  else if (variantKey == 2 || variantKey == 1002) sourceKey = 3;
  else return;
  std::array<SelectionEntry*, 4> targets;
  for (size_t i = 0; i < targets.size(); ++i) targets[i] = findSelectionEntry(&graphic, int32_t(10 + i));
  for (const auto& item : list.items) {
    if (!item->entry || item->entry->key != sourceKey || item->sequence <= 0) continue;
    for (SelectionEntry* target : targets)
      if (target) appendSelectionItemAfter(graphic, *item, *target);
  }
}

}  // namespace tabrino
