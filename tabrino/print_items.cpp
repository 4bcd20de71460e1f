/*
 * Keeps the session's one table of print items and list files, and decides which list files a run
 * may remove. A table is built in or parsed from a file into a local copy, which replaces the one
 * in force only when the whole file was good. Selection then marks items in that table, and
 * removal acts on those marks, so the order is read, select, remove. Names are tested by their
 * form before a file is touched, because an item file can name files that belong to other
 * programs.
 */
#include "tabrino/print_items.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kestravo/core/datapath.h"
#include "kestravo/core/texts.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "platform/window/message.h"
#include "tabrino/list_session.h"

namespace tabrino {
namespace {

struct BuiltInItem {
  int32_t id, kind, fileIndex;
  const char* name;
};

// The third number is a position in builtInListFiles: item 10 has 2 and so goes to "_BNW.OLI".
// Item 5 stands last on purpose of position, not id, so sorting the rows would change the item
// order.
constexpr BuiltInItem builtInItems[] = {
    {2, 2, 1, "L*.QTV"},    {3, 3, 1, "K*.QTV"},    {4, 4, 1, "E*.QTV"},    {6, 6, 3, "XF*.QTV"},
    {7, 7, 3, "XD*.QTV"},   {8, 8, 3, "XC*.QTV"},   {9, 9, 3, "XP*.QTV"},   {10, 10, 2, "F*.QTV"},
    {11, 11, 2, "D*.QTV"},  {12, 12, 2, "C*.QTV"},  {13, 13, 2, "P*.QTV"},  {14, 14, 3, "XF*.QTV"},
    {15, 15, 3, "XD*.QTV"}, {16, 16, 3, "XC*.QTV"}, {17, 17, 3, "XP*.QTV"}, {5, 5, 4, "BEMS.QTV"},
};
constexpr const char* builtInListFiles[] = {"MIST.OLI", "_ERG.OLI", "_BNW.OLI", "_BEX.OLI", "_BEM.OLI"};

}  // namespace

PrintItemTable builtInPrintItems() {
  PrintItemTable table;
  for (const char* name : builtInListFiles) table.listFiles.emplace_back(name);
  for (const BuiltInItem& b : builtInItems) {
    PrintItem item;
    item.id = b.id;
    item.kind = b.kind;
    item.fileIndex = b.fileIndex;
    std::snprintf(item.name, sizeof item.name, "%s", b.name);
    table.items.push_back(item);
  }
  return table;
}

namespace {

// A name of the item file: one word of at most printItemNameMax characters
// without a directory part.
bool readName(FILE* file, char* name) {
  // The bound counts the terminating null, and both callers pass arrays of exactly this size;
  // change them together.
  return kestravo::readWord(file, name, printItemNameMax + 1) && !kestravo::hasDirectoryPart(name);
}

bool equalsCaseBlind(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
  // The loop ends at the shorter text, so this is true only when both ended: "AB" against "ABC"
  // compares null with 'C' and fails.
  return *a == *b;
}

bool startsCaseBlind(const char* text, const char* start) {
  for (; *start; ++text, ++start)
    if (!*text || std::toupper(static_cast<unsigned char>(*text)) != std::toupper(static_cast<unsigned char>(*start)))
      return false;
  return true;
}

bool readCount(FILE* file, int& count) {
  // The range test also protects the reserve calls in readTable, where a negative count would turn
  // into a huge size.
  return kestravo::scanInt(file, &count, 10) && count >= 1 && count <= printItemCountMax;
}

bool readTable(FILE* file, PrintItemTable& read) {
  int files = 0, items = 0;
  if (!readCount(file, files) || !readCount(file, items)) return false;
  read.listFiles.reserve(files);
  read.items.reserve(items);
  for (int i = 0; i < files; ++i) {
    char name[printItemNameMax + 1];
    if (!readName(file, name)) return false;
    read.listFiles.emplace_back(name);
  }
  for (int i = 0; i < items; ++i) {
    PrintItem item;
    if (!kestravo::scanInt(file, &item.id, 10) || !kestravo::scanInt(file, &item.kind, 10) ||
        !kestravo::scanInt(file, &item.fileIndex, 10) || !readName(file, item.name))
      return false;
    // With 5 list files the indexes 0 to 4 pass. On any false return the table is left half
    // filled, which is harmless because the caller drops it.
    if (item.fileIndex < 0 || item.fileIndex >= files) return false;
    read.items.push_back(item);
  }
  return true;
}

// The number a text starts with (after white space), as " %d" reads it but
// refusing one outside the int range.
bool readId(const char* text, int& id) {
  if (!text) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it, so an old ERANGE would refuse a good
  // number. Text after the digits is ignored: "12abc" gives 12.
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
  id = int(value);
  return true;
}

}  // namespace

PrintItemTable& printItems() { return listSession().items; }

void resetPrintItems() { printItems() = builtInPrintItems(); }

ItemFileResult readPrintItemFile(const char* path) {
  FILE* file = path ? rt::fopen(path, "r") : nullptr;
  if (!file) return ITEM_FILE_MISSING;
  PrintItemTable read;
  const bool ok = readTable(file, read);
  std::fclose(file);
  if (!ok) return ITEM_FILE_DAMAGED;
  // The move replaces the items with their marks, so a selection made earlier is lost and pointers
  // from findPrintItem no longer hold.
  printItems() = std::move(read);
  return ITEM_FILE_READ;
}

std::string printItemFilePath() {
  const char* program = CurOb_Programpath();
  if (!program) return std::string();
  char path[kestravo::dataNameMax + 2];
  const int n = std::snprintf(path, sizeof path, "%s/PRV%5.5d.DEF", program, CurOb_Application_Number());
  // snprintf returns the full length even when it had to cut the text, so a shortened path is
  // never used. Application 42 gives "PRV00042.DEF".
  return n < 0 || n > kestravo::dataNameMax ? std::string() : std::string(path);
}

ItemFileResult readPrintItems() {
  const std::string path = printItemFilePath();
  const ItemFileResult result = path.empty() ? ITEM_FILE_MISSING : readPrintItemFile(path.c_str());
  if (result == ITEM_FILE_DAMAGED) PrintMessage(("Fehler beim Lesen der Datei\n" + path).c_str());
  return result;
}

bool isForeignListFile(const char* name) {
  // The engine's lists, the print file of the print selection, and the
  // main program's lists (its position list, and its checks' lists, which
  // all begin with "nw_").
  static constexpr const char* foreign[] = {"_ERG.OLI", "BEMS.OLI", "NWLB.OLI", "_QTV.OLI", "_SYS.OLI",
                                            "_ASH.OLI", "_ISH.OLI", "_00.OLI"};
  if (!name) return false;
  for (const char* f : foreign)
    if (equalsCaseBlind(name, f)) return true;
  return startsCaseBlind(name, "NW_");
}

bool isListFileName(const char* name) {
  static constexpr const char extension[] = ".OLI";
  const size_t length = name ? std::strlen(name) : 0, tail = sizeof extension - 1;
  // The length test comes first and also covers a null name, whose length is 0. The shortest name
  // that passes has six characters, such as "_A.OLI".
  if (length <= tail + 1 || name[0] != '_' || !equalsCaseBlind(name + length - tail, extension)) return false;
  // For "_BEX.OLI" this checks B, E and X. A second underscore or another dot refuses the name. In
  // the loop after it, "_XBEMS.OLI" fails at position 2, where the rest reads "BEMS.OLI".
  for (size_t i = 1; i < length - tail; ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  // Another program's name at its end ("_XBEMS.OLI"): another object's file.
  for (size_t at = 0; at < length; ++at)
    if (isForeignListFile(name + at)) return false;
  return true;
}

bool isOwnListFile(int32_t index) {
  const PrintItemTable& table = printItems();
  if (index < 0 || size_t(index) >= table.listFiles.size()) return false;
  // Of the built-in names, index 0 fails for want of the underscore and index 1 as a foreign name;
  // 2 to 4 pass.
  return isListFileName(table.listFiles[size_t(index)].c_str());
}

int selectPrintItemsByIds(int count, char* const* args) {
  // Old marks go first, so the result depends on these arguments alone. The arguments "3", "3",
  // "x" mark one item and return 2.
  selectAllPrintItems(0);
  int marked = 0;
  for (int i = 0; i < count; ++i) {
    PrintItem* item = args ? findPrintItem(args[i]) : nullptr;
    if (!item) continue;
    item->selected = 1;
    ++marked;
  }
  if (marked == 0) selectAllPrintItems(1);
  return marked;
}

void selectAllPrintItems(int32_t value) {
  for (PrintItem& item : printItems().items) item.selected = value;
}

PrintItem* findPrintItem(const char* text) {
  int id = 0;
  if (!readId(text, id)) return nullptr;
  // Reading does not refuse duplicate ids, so a later item with the same id cannot be reached from
  // here.
  for (PrintItem& item : printItems().items)
    if (item.id == id) return &item;
  return nullptr;
}

std::string itemListFilePath(int32_t index) {
  const PrintItemTable& table = printItems();
  // Only the index is checked, not isOwnListFile, so getting a path does not mean that the run may
  // write the file.
  if (index < 0 || size_t(index) >= table.listFiles.size()) return std::string();
  char path[kestravo::dataNameMax + 1];
  return kestravo::Prefixed_Name(path, table.listFiles[index].c_str(), sizeof path) ? std::string(path)
                                                                                     : std::string();
}

int removeItemListFile(int32_t index, bool writesListTexts) {
  const PrintItemTable& table = printItems();
  if (!writesListTexts || index < 0 || size_t(index) >= table.listFiles.size()) return 1;
  if (!isOwnListFile(index)) return 1;
  // One marked item is enough, and the return ends the loop, so a file shared by several items is
  // removed once. With the built-in table, marking item 10 removes the file of index 2, while item
  // 3 leaves index 1 alone because the test above has already returned.
  for (const PrintItem& item : table.items)
    if (item.selected && item.fileIndex == index) return kestravo::Remove_Prefixed_File(table.listFiles[index].c_str());
  return 1;
}

}  // namespace tabrino
