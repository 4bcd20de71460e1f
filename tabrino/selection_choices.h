// The choice files of the print selection: which items (result sets and
// groups of them) are printed, which outputs per item with which display
// settings, and for which elements.
//
// A choice file is a sequence of records, each starting with one number:
//   - negative: the end of the file;
//   - 1: an item path, up to 10 group ids (without the group flag) from the
//     innermost group outwards, ended by a negative number; the following
//     records name items under that group ("1 -1": the top level);
//   - any other: an entry record "0 <entry key> <item id> <output id>
//     <state> <n>", the settings text of the output's kind, everything up to
//     a '#' (at least one byte before it), and n element lines "<element id>
//     <selected> <value>" (value 0: any value).
// Item id 0 stands for every item of the entry; an output id may name a
// group of outputs. State bits: 0x2 output printed, 0x4 the item's print
// mark is 1, 0x8 it is 2.
//
// Reading sets only what is still unread (-1); what no record sets is then
// settled: print marks 1, outputs not printed with default settings,
// elements selected. The list selection's choices are "S000.PSL" in the data
// directory, else the program directory's default "S000<nnnn>.PSL"; the
// graphic selection's "Y000.PSL" and "Y000<nnnn>.PSL" (or the names the
// current variant gives).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tabrino/selection_records.h"

namespace tabrino {

// Whether the output is chosen for the item: their masks share a bit and,
// when both the output's first variant value and the item's chosen value are
// set, the chosen value is one of the output's variant values (with bit
// 0x1000000 of the output's mask: is none of them).
bool isOutputChosen(const OutputEntry& output, const SelectionItem& item);

// Print marks, output states and element selections to -1 (unread); false
// for a null selection.
bool resetSelectionStates(PrintSelection* selection);
// What is still unread: print marks 1, output states 0 with the kind's
// default settings, element selections 1; false for a null selection.
bool settleSelectionStates(PrintSelection* selection);

// Reads one choice file into the selection; true when its end record was
// reached. An unreadable number, an item path of more than 10 ids, a missing
// '#', a bad settings text or element line ends the read with false; so do
// the marks of damage the layout shows: more than blanks between a settings
// text read and its '#', state bits no writer sets, an element count below
// 0 or above 100000, a record kind, entry key, item id, output id or
// element id beyond any id (isSelectionId). What was set stays. Records of unknown entries, items
// and outputs are skipped, except that the program directory's defaults
// (programDefault) must name entries and outputs of the definition.
// In the short form, records of items above id 0 of entries numbered above
// 1000 are skipped (unless a rename moves them).
[[nodiscard]] bool readSelectionChoices(FILE* stream, PrintSelection& selection, bool shortForm,
                                        bool programDefault = false);

// Writes the selection's choices; false for a null stream or selection or
// a failed write. The long form lists every element choice of an output
// when one of them is not selected; the short form only whether the element
// standing for all other objects (id 0) is not selected.
[[nodiscard]] bool writeSelectionList(FILE* stream, const PrintSelection* selection, bool shortForm);

// A choice file that could not be read to its end, or a default missing.
struct DamagedChoiceFile {
  std::string path;      // as the programs form it
  bool replaced;         // the data directory's: the default was read instead
  bool program = false;  // the program directory's default, needed and missing or damaged
  bool missing = false;  // that default is not there at all
};
// For the list selection, then the graphic selection (each when it exists):
// resets the states, reads the data directory's choice file (unless
// useDefaults) or else the program directory's default, and settles the
// states. A data directory's file that cannot be read to its end is
// dropped as a whole and the default read in its place. True when every
// file read reached its end; a selection without a choice file counts as
// read. Each file that did not is added to `damaged` when given, and so is
// a default that was needed and is missing.
[[nodiscard]] bool loadSelectionChoices(bool useDefaults, std::vector<DamagedChoiceFile>* damaged = nullptr);

// Writes the list and the graphic selection that exist into the data
// directory's choice files (long form). Each new file replaces the old one
// only once it is written and closed whole.
[[nodiscard]] bool saveSelectionChoices();

// Stores the selection's choice file as the record (keyType, key) of the
// open key file, through an exchange file in the run's own temporary
// directory that is removed afterwards; true when the record was stored.
bool archiveSelectionChoices(int keyFile, int keyType, const char* key, PrintSelection* selection, bool shortForm);
// Takes the record (keyType, key) out of the key file and reads it into the
// selection: states reset, read, settled. False when the record cannot be
// taken out (the states stay untouched) or its file is not read to its end.
bool extractSelectionChoices(int keyFile, int keyType, const char* key, PrintSelection* selection, bool shortForm);

}  // namespace tabrino
