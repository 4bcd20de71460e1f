// The print items: the kinds of result list a run can write, each naming the
// result files it lists and the list file that receives its lists.
//
// The table comes from the item file "<program directory>\PRV<nnnnn>.DEF"
// (the application number in five digits) or is built in. Item file, read
// word by word as "%d"/"%s":
//   list-file count and item count (each 1 .. printItemCountMax),
//   one name per list file,
//   per item: id, kind, list-file index (0 .. list-file count - 1), name.
// A name has at most 19 characters (printItemNameMax) and no directory part
// ('/', '\\', ':' or ".."): list files are made and removed beside the
// data-path prefix, and item names are patterns of the data directory. A
// count, index or name outside these bounds, a number outside the int range
// and a file that ends early are read errors: "Fehler beim Lesen der
// Datei\n<path>" goes to the status line and the table in force stays. The
// run removes and writes only list files of its own kind (isOwnListFile):
// names of this object ("_" and letters or digits before ".OLI") that no
// other program of the suite writes. The built-in table names one of the
// engine's ("_ERG.OLI"), and an item file may name any file of the object,
// or one that would be another object's beside it ("2_sys.oli" after
// "WAND1" is the file of "WAND12"); such a list file is left as it is.
//
// Item positions (the order of the table) choose the letter of the item's
// plot files. An item's id is the key of its entry in the print selections;
// id 0 means the name is a catalogue pattern.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabrino {

constexpr int printItemNameMax = 19;    // characters of a list-file or item name
constexpr int printItemCountMax = 999;  // list files, and items, of one item file

struct PrintItem {
  int32_t id = 0;
  int32_t kind = 0;       // type number of the item's result-layer type
  int32_t fileIndex = 0;  // index into the list-file table
  int32_t selected = 0;   // 1: produced in this run (never read from a file)
  char name[printItemNameMax + 1] = "";  // file pattern in the data directory
};

struct PrintItemTable {
  std::vector<std::string> listFiles;  // names, in index order
  std::vector<PrintItem> items;        // in position order
};

// The table in force (the session's); the built-in one until an item file
// is read.
PrintItemTable& printItems();
// The built-in table: 16 items over 5 list files, none selected.
PrintItemTable builtInPrintItems();
// The built-in table (16 items over 5 list files, none selected) in force.
void resetPrintItems();

// What reading the item file gave.
enum ItemFileResult : int {
  ITEM_FILE_DAMAGED = 0,  // a read error: the table is kept
  ITEM_FILE_READ = 1,     // the file's table is in force
  ITEM_FILE_MISSING = 2,  // no program directory, a name that does not fit
                          // 260 characters, or a file that does not open:
                          // the table is kept
};
// Reads the program directory's item file of the application number; a
// read error shows "Fehler beim Lesen der Datei\n<file>" in the status line.
[[nodiscard]] ItemFileResult readPrintItems();
// The same for the named file (null: missing), showing nothing.
[[nodiscard]] ItemFileResult readPrintItemFile(const char* path);
// The name of the item file readPrintItems reads; "" when it cannot be
// formed.
std::string printItemFilePath();

// Whether the list-file name is one that another program of the suite
// writes beside the object (the engine's lists, the print file, the main
// program's lists).
bool isForeignListFile(const char* name);
// Whether a list-file name is of the run's own kind: "_", then letters or
// digits, then ".OLI" (case-blind), and no other program's name ends it. An
// object's name ends before its first "_", and the suite's other names
// after an object's name hold one more "_" or end in another program's
// name: the list is never another object's file.
bool isListFileName(const char* name);
// Whether the list file of the index may be removed and written: a name of
// the run's own kind.
bool isOwnListFile(int32_t index);

// Selection by the command-line ids args[0 .. count-1]: clears every item,
// then for each argument that starts with a number marks the first item of
// that id; ids no item has and arguments without a number are skipped.
// When nothing was marked, every item is. The count of marks (an id given
// twice counts twice); 0 when all were marked for want of one.
int selectPrintItemsByIds(int count, char* const* args);
// Sets the selected field of every item.
void selectAllPrintItems(int32_t value);
// The first item with the id read from the text (" %d"); null when the text
// holds no number or no item has that id.
PrintItem* findPrintItem(const char* text);
// The list file of the index as a data file, "<prefix><name>"; "" for an
// index outside the table or a name longer than 260 characters.
std::string itemListFilePath(int32_t index);
// Removes the list file of the index when a selected item writes into it,
// the run writes list texts (writesListTexts false: option "-P") and it is
// an own list file (isOwnListFile). 0 when removed; nonzero when nothing was
// removed.
int removeItemListFile(int32_t index, bool writesListTexts);

}  // namespace tabrino
