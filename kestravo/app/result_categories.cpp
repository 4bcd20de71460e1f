/*
 * Fills a layer list with the result categories of one application, either from its definition
 * file or from tables built in here. addResultCategories builds the file's path, reads the file
 * entry by entry into the list, and falls back on the built-in set only when no file could be
 * opened. Entries go into the list as they are read, so a read error leaves the earlier ones
 * there. The caller's CategoryReadRules set the largest count and switch on the stricter checks of
 * names and patterns.
 */
#include "kestravo/app/result_categories.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "kestravo/feview/layer_list.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/texts.h"
#include "platform/runtime/paths.h"
#include "platform/window/message.h"

namespace kestravo {
namespace {

// A number word in "%i" syntax that fits an int.
bool readNumber(FILE* file, int& value) {
  char word[categoryWordMax + 1];
  if (!readWord(file, word, sizeof word)) return false;
  char* end = nullptr;
  // strtol sets errno only on failure, so an old ERANGE would otherwise refuse a good number. Base
  // 0 takes the base from the prefix: "010" gives 8 and "0x10" gives 16, while "12a" fails because
  // end stops at the "a".
  errno = 0;
  const long number = std::strtol(word, &end, 0);
  if (*end || errno == ERANGE || number < INT_MIN || number > INT_MAX) return false;
  value = int(number);
  return true;
}

// A name between 0xAE and 0xAF that must close within categoryWordMax
// characters; a missing opening byte gives the empty name (that byte is
// consumed, as readQuotedName does).
bool readClosedName(FILE* file, char* name) {
  name[0] = 0;
  int c;
  // c stays an int so that EOF differs from the byte 0xFF and isspace gets only values it accepts.
  do c = std::fgetc(file);
  while (c != EOF && std::isspace(c));
  if (c != 0xAE) return true;
  // The last pass, n == categoryWordMax, can only accept the closing byte, so name needs
  // categoryWordMax + 1 bytes. After a false return name may lack its terminator and must not be
  // used.
  for (int n = 0; n <= categoryWordMax; ++n) {
    c = std::fgetc(file);
    if (c == 0xAF) {
      name[n] = 0;
      return true;
    }
    if (c == EOF || n == categoryWordMax) return false;
    name[n] = char(c);
  }
  return false;
}

// A pattern of result files: file-name characters and wildcards, ending in
// ".QTV" (case-blind, as the files are matched).
bool isResultPattern(const char* pattern) {
  const size_t length = std::strlen(pattern);
  // The length test refuses a bare ".QTV" and keeps the suffix pointer inside the string.
  if (length <= 4 || strcasecmp(pattern + length - 4, ".QTV") != 0) return false;
  for (const char* c = pattern; *c; ++c)
    if (!std::isalnum(static_cast<unsigned char>(*c)) && !std::strchr("_-.*?", *c)) return false;
  return true;
}

// Reads the entries; false at the first read error.
bool readEntries(FILE* file, feview::FEViewLayerList& list, const CategoryReadRules& rules) {
  int count = 0;
  // A count of zero is an error too, not an empty list.
  if (!readNumber(file, count) || count <= 0 || count > rules.countMax) return false;
  for (int i = 0; i < count; ++i) {
    int type = 0;
    char pattern[categoryWordMax + 1];
    if (!readNumber(file, type) || !readWord(file, pattern, sizeof pattern) || hasDirectoryPart(pattern))
      return false;
    if (rules.resultPatterns && !isResultPattern(pattern)) return false;
    // Only a positive type is followed by a name; for zero or a negative type the next word read
    // is already the next entry's type.
    if (type > 0) {
      char name[categoryWordMax + 1] = "";
      if (!rules.closedNames) (void)readQuotedName(file, name, sizeof name);  // the name is optional
      else if (!readClosedName(file, name)) return false;
      list.addLayerType(type, name, pattern, false);
    } else {
      // Each catalogue that cannot be read has been reported by the list,
      // naming it; the categories go on.
      const feview::CatalogueCount found = list.addLayersByPattern(pattern);
      // A pattern that was searched but gave no readable catalogue ends the reading under the
      // strict rules.
      if (rules.resultPatterns && found.searched && found.read == 0) return false;
    }
  }
  return true;
}

struct BuiltIn {
  int type;  // 0: catalogue files
  const char* name;
  const char* pattern;
};

void addAll(feview::FEViewLayerList& list, std::initializer_list<BuiltIn> categories) {
  for (const BuiltIn& c : categories)
    if (c.type > 0) list.addLayerType(c.type, c.name, c.pattern, false);
    else (void)list.addLayersByPattern(c.pattern);  // refusals reported by the list
}

}  // namespace

CategoryFileResult readCategoryFile(feview::FEViewLayerList& list, const char* path, const CategoryReadRules& rules) {
  FILE* file = path ? rt::fopen(path, "r") : nullptr;
  if (!file) return CategoryFileResult::notOpened;
  const bool read = readEntries(file, list, rules);
  std::fclose(file);
  return read ? CategoryFileResult::read : CategoryFileResult::readError;
}

std::string categoryFilePath(const char* programPath, int applicationNumber) {
  char path[dataNameMax + 2];
  // The number is padded to five digits: 17 gives "QTV00017.DEF". snprintf returns the full length
  // even when it cuts the text, so a path that is too long comes back empty instead of shortened.
  const int n = std::snprintf(path, sizeof path, "%s/QTV%5.5d.DEF", programPath ? programPath : "", applicationNumber);
  return n < 0 || n > dataNameMax ? std::string() : std::string(path);
}

void addBuiltInCategories(feview::FEViewLayerList& list, int applicationNumber) {
  list.addLayerType(1, "System", "SYST.QTV", false);
  // A type number has no fixed title across applications: 3 is "Eigenform" for 10, "dynam.
  // Antwort" for 17 and "Lastkollektiv" by default.
  switch (applicationNumber) {
    case 10:
    case 11:
    case 142:
      addAll(list, {{2, "Lastfall", "L*.QTV"},
                    {3, "Eigenform", "K*.QTV"},
                    {7, "Dynamiküberlagerung", "D*.QTV"},
                    {0, nullptr, "A*.QTV"},
                    {5, "Zusammenfassung", "BEMS.QTV"}});
      break;
    case 17:
    case 18:
    case 19:
      addAll(list, {{2, "Eigenform", "L*.QTV"}, {3, "dynam. Antwort", "K*.QTV"}});
      break;
    case 120:
    case 220:
      addAll(list, {{2, "Lastfall", "L*.QTV"},
                    {3, "Knickform", "K*.QTV"},
                    {0, nullptr, "A*.QTV"},
                    {5, "Zusammenfassung", "BEMS.QTV"}});
      break;
    default:
      addAll(list, {{2, "Lastfall", "L*.QTV"},
                    {3, "Lastkollektiv", "K*.QTV"},
                    {4, "Einflussfläche", "E*.QTV"},
                    {10, "Nachw. Flächen", "F*.QTV"},
                    {11, "Nachw. Stäbe", "D*.QTV"},
                    {12, "Nachw. Linien", "C*.QTV"},
                    {13, "Nachw. Punkte", "P*.QTV"},
                    {6, "Extr. Flächen", "XF*.QTV"},
                    {7, "Extr. Stäbe", "XD*.QTV"},
                    {8, "Extr. Linien", "XC*.QTV"},
                    {9, "Extr. Punkte", "XP*.QTV"},
                    {5, "Bemessung", "BEMS.QTV"}});
      break;
  }
}

CategoryFileResult addResultCategories(feview::FEViewLayerList& list, const char* programPath, int applicationNumber,
                                       const CategoryReadRules& rules) {
  const std::string path = programPath ? categoryFilePath(programPath, applicationNumber) : std::string();
  const CategoryFileResult result =
      path.empty() ? CategoryFileResult::notOpened : readCategoryFile(list, path.c_str(), rules);
  // After a read error the built-in set stays out, so it is not mixed with entries already taken
  // from the file.
  if (result == CategoryFileResult::notOpened) addBuiltInCategories(list, applicationNumber);
  if (result == CategoryFileResult::readError) PrintMessage(("Fehler beim Lesen der Datei\n" + path).c_str());
  return result;
}

std::string categoryFileHeldText(CategoryFileResult result, const std::string& path) {
  if (result == CategoryFileResult::read) return std::string();
  return "Die Programmdatei \"" + path +
         (result == CategoryFileResult::notOpened ? "\" fehlt" : "\" ist fehlerhaft") +
         "; die Druckdatei bleibt unverändert.";
}

}  // namespace kestravo
