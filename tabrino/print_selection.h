// The print selection of a run: the selection definition and the list and
// graphic selections, loaded from the program directory and the data
// directory.
//
// The program directory (the desktop's program path) holds the selection
// definition "OBJS<nnnn>.PSL" and the list and graphic definitions; the data
// directory (the data-path prefix) holds the local definition file and the
// item files of the current object. <nnnn> is the desktop's application
// number, at least four digits. The files the current variant names replace
// the default names.
//
// The three records are the session's: they live until the next load or
// releasePrintSelections, or to the end of the session.
#pragma once

#include <string>
#include <vector>

#include <cstdio>

#include "tabrino/selection_records.h"

namespace tabrino {

SelectionDefinition* selectionDefinition();
PrintSelection* listSelection();     // kind 0
PrintSelection* graphicSelection();  // kind 1
void releasePrintSelections();
// Releases the list or the graphic selection that is this record; nothing
// for any other.
void releaseSelection(const PrintSelection* selection);

// Loads the definition, the list selection and the graphic selection,
// stopping at the first step that fails; the records of the steps before
// stay. True when the definition and the list selection exist. Without a
// program path nothing happens.
[[nodiscard]] bool loadPrintSelectionDefs();

// What a load found missing or damaged, named by path: the first program
// file (definition, list or graphic selection) that is missing or cannot be
// read whole, and each of the object's item files ("L000.PSL", "X000.PSL")
// that exists but cannot be read whole. The load itself goes as above.
struct SelectionLoadFaults {
  std::string programFile;
  bool programFileMissing = false;
  std::vector<std::string> damagedItemFiles;
};
[[nodiscard]] bool loadPrintSelectionDefs(SelectionLoadFaults& faults);
// The same with the selection definition file of that (plain) name in the
// program directory; null: "OBJS<nnnn>.PSL".
[[nodiscard]] bool readObjectSelectionFile(const char* name);

// The opened file of that name in the program directory; null without a
// program path, or when it does not exist or cannot be opened.
FILE* openProgramFile(const char* name);

// Makes the variant with that key current, its name the definition's name
// and the key its variant key. The variant's name, or null when none has
// that key.
const char* selectDefinitionByKey(SelectionDefinition& definition, int32_t key);

// File names of the current variant, else the defaults. Those of the program
// directory ("L000<nnnn>.PSL", ...) are formed in one shared buffer that the
// next call overwrites, empty when the desktop gives no program path.
const char* listDefinitionName();
const char* graphicDefinitionName();
const char* listChoiceDefaultName();
const char* graphicChoiceDefaultName();
// Data directory: choice files "S000.PSL" and "Y000.PSL", item files
// "L000.PSL" and "X000.PSL".
const char* listChoiceName();
const char* graphicChoiceName();
const char* listDefaultName();
const char* graphicDefaultName();

// The items of the data directory's item file appended to the selection,
// when the file can be opened; false when it opened but could not be read
// to its end (the items before the damage stay).
bool readListDefinitionFile(PrintSelection& selection);
bool readGraphicDefinitionFile(PrintSelection& selection);

// For the variant keys 1 and 1001 (list entry 2) and 2 and 1002 (list entry
// 3): every list item of that entry with a sequence above 0 is copied into
// the graphic selection under each of the graphic entries 10, 11, 12 and 13
// that exists, in this order. Other keys copy nothing.
void mergeSelectionLists(const PrintSelection& list, PrintSelection& graphic);

}  // namespace tabrino
