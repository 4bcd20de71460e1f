#include "tabrino/print_selection.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "kestravo/core/datapath.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "tabrino/list_session.h"
#include "tabrino/selection_reader.h"
#include "tabrino/selection_text.h"

namespace tabrino {
namespace {

// A program-directory name with the application number, in the buffer the
// name accessors share.
const char* programDefaultName(const char* format) {
  char (&buffer)[sizeof ListSession::programFileName] = listSession().programFileName;
  buffer[0] = 0;
  if (CurOb_Programpath()) std::snprintf(buffer, sizeof buffer, format, CurOb_Application_Number());
  return buffer;
}

const SelectionVariant* currentVariant() {
  const std::shared_ptr<SelectionDefinition>& definition = listSession().definition;
  return definition ? definition->currentVariant : nullptr;
}

// A file name of the current variant, else the default of the program
// directory with the application number.
const char* programFileName(char (SelectionVariant::*field)[programFileWidth], const char* format) {
  const SelectionVariant* variant = currentVariant();
  return variant ? variant->*field : programDefaultName(format);
}

// A file name of the current variant, else the default of the data directory.
const char* dataFileName(char (SelectionVariant::*field)[dataFileWidth], const char* fallback) {
  const SelectionVariant* variant = currentVariant();
  return variant ? variant->*field : fallback;
}

struct FileCloser {
  void operator()(FILE* stream) const { std::fclose(stream); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The items read before a damaged block stay, as they do for the
// definition's own block (the selection is made all the same).
void readDataItemFile(const char* name, PrintSelection& selection) {
  if (File stream{kestravo::Open_Prefixed_File(name, "r")}) (void)readSelectionObjectsOnly(stream.get(), selection);
}

// Steps 6 and 7 of the loading: a definition file's head makes the
// selection, whose record stays even when its own item block fails. The
// graphic selection takes the merged list items and the data directory's
// items before the definition's own.
bool loadSelection(const char* name, int32_t kind, std::unique_ptr<PrintSelection>& record) {
  File stream{openProgramFile(name)};
  if (!stream) return false;
  ListSession& session = listSession();
  record = readSelectionList(stream.get(), session.definition, kind);
  if (!record) return false;
  if (kind == 0) {
    readListDefinitionFile(*record);
  } else {
    if (session.listSelection) mergeSelectionLists(*session.listSelection, *record);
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
  ListSession& session = listSession();
  std::shared_ptr<SelectionDefinition>& definition = session.definition;
  definition = readObjectSelectionDef(stream.get());
  if (!definition) return false;
  readLocalSelectionFile(*definition);
  if (!readDefinitionEntries(stream.get(), *definition) || !selectDefinitionByKey(*definition, definition->variantKey))
    return false;
  stream.reset();
  if (!loadSelection(listDefinitionName(), 0, session.listSelection)) return session.listSelection != nullptr;
  loadSelection(graphicDefinitionName(), 1, session.graphicSelection);
  return true;
}

}  // namespace

FILE* openProgramFile(const char* name) {
  const char* directory = CurOb_Programpath();
  if (!directory || !name) return nullptr;
  const std::string path = std::string(directory) + "\\" + name;
  return rt::file_exists(path.c_str()) ? rt::fopen(path.c_str(), "r") : nullptr;
}

SelectionDefinition* selectionDefinition() { return listSession().definition.get(); }
PrintSelection* listSelection() { return listSession().listSelection.get(); }
PrintSelection* graphicSelection() { return listSession().graphicSelection.get(); }

void releasePrintSelections() {
  ListSession& session = listSession();
  session.graphicSelection.reset();
  session.listSelection.reset();
  session.definition.reset();
}

void releaseSelection(const PrintSelection* selection) {
  if (!selection) return;
  ListSession& session = listSession();
  if (selection == session.listSelection.get()) session.listSelection.reset();
  if (selection == session.graphicSelection.get()) session.graphicSelection.reset();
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

const char* listDefinitionName() { return programFileName(&SelectionVariant::listDefinitionFile, "L000%4.4d.PSL"); }
const char* graphicDefinitionName() {
  return programFileName(&SelectionVariant::graphicDefinitionFile, "X000%4.4d.PSL");
}
const char* listChoiceDefaultName() {
  return programFileName(&SelectionVariant::listChoiceDefaultFile, "S000%4.4d.PSL");
}
const char* graphicChoiceDefaultName() {
  return programFileName(&SelectionVariant::graphicChoiceDefaultFile, "Y000%4.4d.PSL");
}
const char* listChoiceName() { return dataFileName(&SelectionVariant::listChoiceFile, "S000.PSL"); }
const char* graphicChoiceName() { return dataFileName(&SelectionVariant::graphicChoiceFile, "Y000.PSL"); }
const char* listDefaultName() { return dataFileName(&SelectionVariant::listItemFile, "L000.PSL"); }
const char* graphicDefaultName() { return dataFileName(&SelectionVariant::graphicItemFile, "X000.PSL"); }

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
