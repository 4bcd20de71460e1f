// The end of every print-list run: the complete result-layer list of the
// object with the result categories of the running application, and the
// print file "_QTV.OLI" made again from the print selection with it, so that
// the print file that the calculation program includes matches the current
// results.
//
// Result categories come from the program directory's category file
// "QTV<nnnnn>.DEF" or are built in (kestravo/app/result_categories.h: one
// reader for both programs). The print-list generator reads it with the
// stricter bounds of its own: at most categoryCountMax entries, a name not
// closed within 99 characters, a pattern that is no result-file pattern and
// a catalogue pattern that finds no catalogue are read errors.
//
// The pass keeps its layer cache in this run's own temporary directory
// (kestravo/core/scratch.h), never as "TLQT.TMP" beside the project. A
// category file that is missing or damaged leaves the print file as it was
// and fails the pass: the categories are the application's installation.
#pragma once

#include "kestravo/app/result_categories.h"

namespace feview {
class FEViewLayerList;
}

namespace tabrino {

constexpr int categoryCountMax = 999;  // entries of one category file

// Adds the categories of the application to the list: from the category
// file, or the built-in ones when the desktop gives no program directory or
// the file does not open. 1 when added; 0 when the file is malformed (the
// message "Fehler beim Lesen der Datei\n<path>" shown, the categories read
// before the fault kept, no built-in ones added).
// How the category file went is left in *read when given.
int setupResultCategories(feview::FEViewLayerList& list, kestravo::CategoryFileResult* read = nullptr);

// The print-file pass. Runs only while bit 0 of the print-to-selection flag
// is set: creates the result-layer list of the data directory (bound to the
// print selection as its layer list), adds the categories, selects the first
// valid layer and regenerates the print file, its tables written as the
// visualiser writes them (without the print items' row filter). False only
// when the regeneration failed (a damaged element or a writer failure); no
// print selection, or nothing in it to print, is success.
bool setupLayerList();
// The list the last pass made (the session owns it); null before the first
// pass.
feview::FEViewLayerList* printPassLayerList();
// Frees the list of the last pass, after taking it out of the result-set
// menu, the current result set and the print selection; nothing without one.
void dropPrintPassList();

}  // namespace tabrino
