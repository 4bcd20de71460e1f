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

// The full path of a program file, for the log.
std::string programFilePath(const char* name) {
  const char* directory = CurOb_Programpath();
  return rt::join(directory ? directory : "", name ? name : "");
}

// Notes the first program file that is missing or cannot be read whole.
void noteProgramFile(SelectionLoadFaults* faults, const char* name, bool missing) {
  if (!faults || !faults->programFile.empty()) return;
  faults->programFile = programFilePath(name);
  faults->programFileMissing = missing;
}

// A file that opened but could not be read to its end is dropped as a
// whole, as a damaged choice file is: half of the object's items would
// print a list nobody chose. False for it, and for anything but a file
// under its name.
bool readDataItemFile(const char* name, PrintSelection& selection) {
  File stream{kestravo::Open_Prefixed_File(name, "r")};
  if (!stream) {
    // Something else under its name (a directory, a FIFO) is damage, not
    // no file.
    char path[kestravo::dataNameMax + 1];
    return !(kestravo::Prefixed_Name(path, name, sizeof path) && rt::not_a_file(path));
  }
  const size_t before = selection.items.size();
  if (readSelectionObjectsOnly(stream.get(), selection)) return true;
  // Items are only ever appended: those after `before` are the file's.
  selection.items.resize(before);
  return false;
}

void noteDataItemFile(SelectionLoadFaults* faults, const char* name) {
  if (!faults) return;
  char path[kestravo::dataNameMax + 1];
  faults->damagedItemFiles.push_back(kestravo::Prefixed_Name(path, name, sizeof path) ? path : name);
}

// Steps 6 and 7 of the loading: a definition file's head makes the
// selection, whose record stays even when its own item block fails. The
// graphic selection takes the merged list items and the data directory's
// items before the definition's own. A file that is missing or damaged is
// noted in the faults.
bool loadSelection(const char* name, int32_t kind, std::unique_ptr<PrintSelection>& record,
                   SelectionLoadFaults* faults) {
  // The name is the shared buffer's, which the item file's name overwrites.
  const std::string file = name ? name : "";
  if (file.empty()) return false;  // the variant has none
  File stream{openProgramFile(file.c_str())};
  if (!stream) {
    noteProgramFile(faults, file.c_str(), true);
    return false;
  }
  ListSession& session = listSession();
  record = readSelectionList(stream.get(), session.definition, kind);
  if (!record) {
    noteProgramFile(faults, file.c_str(), false);
    return false;
  }
  if (kind != 0 && session.listSelection) mergeSelectionLists(*session.listSelection, *record);
  const bool items = kind == 0 ? readListDefinitionFile(*record) : readGraphicDefinitionFile(*record);
  if (!items) noteDataItemFile(faults, kind == 0 ? listDefaultName() : graphicDefaultName());
  const bool read = readSelectionObjectsOnly(stream.get(), *record);
  if (!read) noteProgramFile(faults, file.c_str(), false);
  return read;
}

bool loadFrom(const char* objectFileName, SelectionLoadFaults* faults) {
  if (!CurOb_Programpath()) return false;
  const std::string objects = objectFileName ? objectFileName : programDefaultName("OBJS%4.4d.PSL");
  File stream{openProgramFile(objects.c_str())};
  if (!stream) {
    noteProgramFile(faults, objects.c_str(), true);
    return false;
  }
  // The selections of an earlier load were bound to the definition replaced here.
  releasePrintSelections();
  ListSession& session = listSession();
  std::shared_ptr<SelectionDefinition>& definition = session.definition;
  definition = readObjectSelectionDef(stream.get());
  if (!definition) {
    noteProgramFile(faults, objects.c_str(), false);
    return false;
  }
  readLocalSelectionFile(*definition);
  if (!readDefinitionEntries(stream.get(), *definition) || !selectDefinitionByKey(*definition, definition->variantKey)) {
    noteProgramFile(faults, objects.c_str(), false);
    return false;
  }
  stream.reset();
  if (!loadSelection(listDefinitionName(), 0, session.listSelection, faults)) return session.listSelection != nullptr;
  loadSelection(graphicDefinitionName(), 1, session.graphicSelection, faults);
  return true;
}

}  // namespace

FILE* openProgramFile(const char* name) {
  const char* directory = CurOb_Programpath();
  if (!directory || !name) return nullptr;
  const std::string path = rt::join(directory, name);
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

bool loadPrintSelectionDefs() { return loadFrom(nullptr, nullptr); }
bool loadPrintSelectionDefs(SelectionLoadFaults& faults) { return loadFrom(nullptr, &faults); }

bool readObjectSelectionFile(const char* name) {
  if (name && !isPlainFileName(name)) return false;
  return loadFrom(name, nullptr);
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

bool readListDefinitionFile(PrintSelection& selection) { return readDataItemFile(listDefaultName(), selection); }
bool readGraphicDefinitionFile(PrintSelection& selection) {
  return readDataItemFile(graphicDefaultName(), selection);
}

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
