// The result categories of the result-layer list: read from the program
// directory's category file "QTV<nnnnn>.DEF" of the application number, or
// built in when there is none.
//
// Category file: the count n, then n entries "type pattern", each followed
// for a type above 0 by the category's name between the bytes 0xAE and 0xAF
// (a type of 0 or below names catalogue files). Numbers in "%i" syntax
// (decimal, 0x hexadecimal, leading-0 octal). A word has at most 99 bytes; a
// longer word, a pattern with a directory part ('/', '\\', ':' or ".."), a
// count that cannot be read or is not above 0, and an entry that does not
// give both items are read errors: the file is closed and the categories
// read so far stay. Patterns are matched case-blind against the data path's
// files.
#pragma once

#include <climits>
#include <string>

namespace feview {
class FEViewLayerList;
}

namespace kestravo {

constexpr int categoryWordMax = 99;

enum class CategoryFileResult { notOpened, read, readError };

// Bounds a reader may add to the above: the largest count, whether a
// name must close within 99 characters (otherwise a longer name is cut at
// 99 and the rest of it up to 0xAF skipped), and whether every pattern must
// read as a result-file pattern (letters, digits, '_', '-', '.', '*' and
// '?', ending in ".QTV") with each catalogue pattern (type 0 or below)
// finding a catalogue to read. Each is a read error: a pattern damaged into
// one that finds nothing would drop the results of its catalogue silently.
struct CategoryReadRules {
  int countMax = INT_MAX;
  bool closedNames = false;
  bool resultPatterns = false;
};

// Adds the categories of the file; notOpened when it does not open (the
// list is left alone). It shows nothing: its caller reports a read error.
[[nodiscard]] CategoryFileResult readCategoryFile(feview::FEViewLayerList& list, const char* path,
                                    const CategoryReadRules& rules = {});
// The path of the category file of the program directory and application
// number; "" when it would be longer than 260 characters.
std::string categoryFilePath(const char* programPath, int applicationNumber);
// The built-in categories of the application number.
void addBuiltInCategories(feview::FEViewLayerList& list, int applicationNumber);
// The file when it opens, else the built-in categories (notOpened: the
// built-in ones were added, also when there is no program path or the name
// does not fit). A read error shows "Fehler beim Lesen der Datei\n<file>" in
// the status line.
[[nodiscard]] CategoryFileResult addResultCategories(feview::FEViewLayerList& list, const char* programPath,
                                                     int applicationNumber, const CategoryReadRules& rules = {});
// What a run that lacks the category file at path (missing or damaged)
// says of the print file, which it leaves as it was; "" for a file read.
std::string categoryFileHeldText(CategoryFileResult result, const std::string& path);

}  // namespace kestravo
