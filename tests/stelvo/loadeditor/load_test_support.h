// Shared set-up of the load-structure tests: a clean module state, nodes made
// with their fields in one call, and section files read from fixtures or
// from text.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/nachweise/flat_tables.h"
#include "support/headless_screen.h"

namespace loadtest {

// Empties the model and puts every setting back to its start value.
inline void Reset_Load_Structure() {
  Free_Load_Structure();
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) Set_Alternativgruppe_Name(g, "");
  Set_Einwirkung_Norm(0, 3);
  Set_Editor_Help_Key("XEINW_GLOBAL");
  Set_Comment_Switches(0, 0, 0, 0);
  Set_Lastfall_Limit(-1, "");
  Set_Lastfall_Mark_Callback(nullptr);
  Set_Load_Structure_Allocator(nullptr);
  Get_Load_Structure()->section_embedded = 0;
  Get_Load_Structure()->section_version = 0;
}

// Frees the check module's flat tables.
inline void Clear_Flat_Tables() {
  Init_Flat_Einwirkungen(0);
  Init_Flat_Lastfallordner(0);
  Init_Flat_Lastfaelle(0);
  Init_Flat_Imperfektionen(0);
  Flat_Load_Tables_For_Update()->faktor_produkt_modus = 0;
}

// A headless screen (for message boxes and label widths) and a clean model
// around every test.
class LoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Reset_Load_Structure();
  }
  void TearDown() override {
    Reset_Load_Structure();
    zktest::close_headless_screen();
  }
};

// An allocator for the model that gives `allocations_left` blocks and then
// runs out of memory.
inline int allocations_left = 0;
inline void* Limited_Memory(int count, int size) {
  if (allocations_left-- <= 0) return nullptr;
  return std::calloc(static_cast<size_t>(count), static_cast<size_t>(size));
}

inline char* Heap_Text(const char* text) {
  char* p = static_cast<char*>(std::malloc(std::strlen(text) + 1));
  std::strcpy(p, text);
  return p;
}

inline EinwirkungNode* Action(int key, int number, int type, int subtype, const char* name) {
  EinwirkungNode* e = Create_EinwirkungNode();
  e->key = key;
  e->number = number;
  e->type = type;
  e->subtype = subtype;
  std::memcpy(e->name, Pad_Copy(name, EINWIRKUNG_NAME_LENGTH), EINWIRKUNG_NAME_LENGTH + 1);
  return e;
}

inline LastfallordnerNode* Folder(int type, int subtype, LastfallordnerNode* parent, EinwirkungNode* action,
                                  const char* name) {
  LastfallordnerNode* o = Create_LastfallordnerNode();
  o->type = type;
  o->subtype = subtype;
  o->parent = parent;
  o->einwirkung = action;
  std::memcpy(o->name, Pad_Copy(name, ORDNER_NAME_LENGTH), ORDNER_NAME_LENGTH + 1);
  return o;
}

inline LastfallNode* Case(int key, int number, int mode, int group, EinwirkungNode* action,
                          LastfallordnerNode* folder, const char* name) {
  LastfallNode* l = Create_LastfallNode();
  l->key = key;
  l->number = number;
  l->mode = mode;
  l->group = group;
  l->einwirkung = action;
  l->ordner = folder;
  std::memcpy(l->name, Pad_Copy(name, EINWIRKUNG_NAME_LENGTH), EINWIRKUNG_NAME_LENGTH + 1);
  return l;
}

inline std::string Fixture_Path(const std::string& name) { return std::string(ZK_FIXTURES) + "/loadeditor/" + name; }

inline std::string Read_Fixture(const std::string& name) {
  std::ifstream in(Fixture_Path(name), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A scratch stream holding the bytes, rewound.
inline FILE* Stream_Of(const std::string& bytes) {
  FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

inline std::string Stream_Bytes(FILE* f) {
  std::string bytes;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<char>(c));
  return bytes;
}

template <class T>
T* Nth(T* head, int n) {
  while (head && n-- > 0) head = head->next;
  return head;
}

inline std::string Trimmed(const char* name) { return Trim_Copy(name); }

}  // namespace loadtest
