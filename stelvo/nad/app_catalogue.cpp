/*
 * Collects the programs' definition files below the EXEC directory into one list and finds the
 * running program in it by its application number. Read_Application_Catalogue scans once, then
 * Apply_App_Choice derives the block mask, the current number and the show-all flag from the
 * match. All functions share one App_State, which owns the strings of its entries. Only
 * Read_Application_Catalogue and Get_Current_Application start the scan; the other queries answer
 * from the state as it stands, so one of these two has to run first.
 */
#include "stelvo/nad/app_catalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nad/app_catalogue_internal.h"

namespace {

// Created at first use, so it is ready whichever function is called first.
App_State& app() {
  static App_State s;
  return s;
}

// The copy comes from strdup and must be released with free, as Clear does; null becomes an empty
// text.
char* Copy(const char* text) { return strdup(text ? text : ""); }

// Names of a directory listing, sorted case-blind so that "the first one
// found" is the same on every file system.
std::vector<std::string> Listing(const char* pattern, bool dirs) {
  std::vector<std::string> names;
  DOS_FIND_DATA find;
  for (int r = dirs ? DOSFindFirstDirectory(pattern, &find) : DOSFindFirstFile(pattern, &find); r == 0;
       r = DOSFindNext(&find))
    names.emplace_back(find.name);
  DOSFindClose(&find);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
  return names;
}

// A text between 0xAE and 0xAF behind the keyword line; false without it.
bool Quoted_After(FILE* f, const char* keyword, char* text) {
  // The null pointer says that no number is wanted behind the keyword.
  return Seek_Keyword_Int(keyword, f, nullptr) && Read_Quoted_String(f, text) > 0;
}

// Expects nads to be nonzero: a positive value is the mask itself, a negative one announces up to
// ten words.
void Read_Entry(FILE* f, const std::string& dir, int number, int nads) {
  App_Catalogue_Entry e{};
  e.application_number = number;
  if (nads < 0) {
    e.word_list = 1;
    for (int k = 0; k < 10; ++k) {
      char word[64] = "";
      if (std::fscanf(f, "%63s", word) != 1) break;
      // The words 1 0 1101 set bits 0 and 2, mask 5, and keep "1" and "1101" as switches. A single
      // character other than 1 leaves its part null and its bit clear.
      if (std::strlen(word) > 1 || !std::strcmp(word, "1")) {
        e.part[k] = Copy(word);
        e.block_mask |= 1 << k;
      }
    }
  } else {
    e.block_mask = nads;
  }
  char text[100];
  std::string name = Quoted_After(f, "#NAME", text) ? text : dir;
  // The cast matters for umlauts: toupper is undefined for negative char values.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string service = Quoted_After(f, "#SERVICE", text) ? text : "Bauteil";
  // A group, when present, replaces the service text read before.
  if (Seek_Keyword_Int("#GROUP", f, nullptr) && Read_Quoted_String(f, text) > 0) service = text;
  e.name = Copy(name.c_str());
  e.service = Copy(service.c_str());
  // The entry is copied with its pointers, so from here on the list owns the strings.
  app().entries.push_back(e);
}

void Scan(const char* exec) {
  for (const std::string& dir : Listing((std::string(exec) + "\\*").c_str(), true)) {
    const std::string folder = std::string(exec) + "\\" + dir;
    for (const std::string& file : Listing((folder + "\\APP*.DEF").c_str(), false)) {
      // The limit holds for all directories together and ends the whole scan.
      if (app().entries.size() >= static_cast<size_t>(kAppCatalogueMax)) return;
      int number = 0;
      // Skips the three letters APP and reads at most four digits: APP0123.DEF gives 123.
      if (file.size() < 4 || std::sscanf(file.c_str() + 3, "%4d", &number) != 1 || number <= 0) continue;
      FILE* f = rt::fopen((folder + "\\" + file).c_str(), "r");
      if (!f) continue;
      int nads = 0;
      if (!Seek_Keyword_Int("#NADS", f, &nads)) nads = 0;
      if (nads) Read_Entry(f, dir, number, nads);
      std::fclose(f);
    }
  }
}

}  // namespace

App_State& App_Catalogue_State() { return app(); }

// Without a match, or with an index outside the list, the program counts as unknown: number 0, the
// full mask and show_all set.
void Apply_App_Choice(int matched, int index) {
  App_State& s = app();
  const App_Catalogue_Entry* e = matched ? App_Catalogue_At(index) : nullptr;
  s.matched = e ? 1 : 0;
  s.matched_index = e ? index : 0;
  s.current = e ? e->application_number : 0;
  s.block_mask = e ? e->block_mask : kAppMaskAll;
  s.show_all = e ? 0 : 1;
}

void Read_Application_Catalogue() {
  App_State& s = app();
  if (s.read) return;
  const char* exec = QMUGetEnv("EXEC");
  if (!exec) return;  // the next call tries again
  Scan(exec);
  // Number 0 means no known program, and the search is skipped.
  const int running = CurOb_Application_Number();
  int found = -1;
  for (int i = 0; running && i < App_Catalogue_Count() && found < 0; ++i)
    if (s.entries[i].application_number == running) found = i;
  Apply_App_Choice(found >= 0, found);
  s.read = 1;
}

int Get_Current_Application() {
  Read_Application_Catalogue();
  // The number is still -1 when the catalogue could not be read, and callers then get 0.
  return app().current < 0 ? 0 : app().current;
}

// Anything unknown is shown: no match, a part outside 0 to 9 or a part without a word. With the
// word 1101, positions 0, 1 and 3 are shown, 2 is hidden, and so is 4, which lies behind its end.
int Is_NAD_Part_Shown(int part, int position) {
  const App_State& s = app();
  if (!s.matched || part > 9 || part < 0) return 1;
  const App_Catalogue_Entry* e = App_Catalogue_At(s.matched_index);
  const char* text = e ? e->part[part] : nullptr;
  if (!text) return 1;
  return position >= 0 && position < static_cast<int>(std::strlen(text)) && text[position] != '0';
}

int Get_App_NADS_Flag() {
  const App_State& s = app();
  const App_Catalogue_Entry* e = s.matched ? App_Catalogue_At(s.matched_index) : nullptr;
  return e ? e->word_list : 1;
}

int App_Catalogue_Count() { return static_cast<int>(app().entries.size()); }

// The pointer leads into the vector and holds only until entries are added or cleared.
const App_Catalogue_Entry* App_Catalogue_At(int i) {
  return i >= 0 && i < App_Catalogue_Count() ? &app().entries[i] : nullptr;
}

int App_Block_Mask() { return app().block_mask; }
int Show_All_NAD_Rules() { return app().show_all; }

void App_State::Clear() {
  // The entries have no destructor, so their strings must be freed before the vector is emptied.
  for (App_Catalogue_Entry& e : entries) {
    std::free(e.name);
    std::free(e.service);
    for (char* p : e.part) std::free(p);
  }
  entries.clear();
  read = matched = matched_index = block_mask = show_all = 0;
  current = -1;
}

void Reset_Application_Catalogue() { app().Clear(); }
