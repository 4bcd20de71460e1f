// The whole load-structure model as lines of text, for comparing a generated
// model with an expected one field by field. Names appear in brackets byte
// for byte with their padding; folders are referred to by their position in
// the folder list (1, 2, ...; 0 for none), actions by their key.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/loadstruktur/load_structure.h"

namespace loadtest {

inline int Folder_Position(const LastfallordnerNode* folder) {
  int n = 1;
  for (const LastfallordnerNode* o = Get_Load_Structure()->ordner.head; o; o = o->next, ++n)
    if (o == folder) return n;
  return 0;
}

inline std::string Bracketed(const char* name) { return std::string("[") + name + "]"; }

inline std::string Model_Dump() {
  const Load_Structure* s = Get_Load_Structure();
  std::string out;
  char line[256];
  for (const EinwirkungNode* e = s->einwirkungen.head; e; e = e->next) {
    std::snprintf(line, sizeof line, "E %d/%d t%d.%d f%d i%d ", e->key, e->number, e->type, e->subtype,
                  e->tree_flags, e->tree_item);
    out += line + Bracketed(e->name) + "\n";
  }
  for (const LastfallordnerNode* o = s->ordner.head; o; o = o->next) {
    std::snprintf(line, sizeof line, "O t%d.%d f%d p%d e%d i%d ", o->type, o->subtype, o->tree_flags,
                  Folder_Position(o->parent), o->einwirkung ? o->einwirkung->key : 0, o->tree_item);
    out += line + Bracketed(o->name) + "\n";
  }
  for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next) {
    std::snprintf(line, sizeof line, "L %d/%d m%d g%d o%d e%d i%d ", l->key, l->number, l->mode, l->group,
                  Folder_Position(l->ordner), l->einwirkung ? l->einwirkung->key : 0, l->tree_item);
    out += line + Bracketed(l->name) + "\n";
  }
  for (const ImperfektionNode* m = s->imperfektionen.head; m; m = m->next) {
    std::snprintf(line, sizeof line, "I %d/%d t%d n%d o%d ef%d a%g k%g f%d i%d ", m->key, m->number, m->type,
                  m->factor_count, m->option, m->eigenform, m->ausmitte, m->kriechzahl, m->factors != nullptr,
                  m->tree_item);
    out += line + Bracketed(m->name) + "\n";
  }
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) out += Bracketed(s->alternativgruppen[g]) + "\n";
  std::snprintf(line, sizeof line, "norm %d\n", s->norm);
  return out + line;
}

// Expected lines: names padded here with blanks to their field's width.
inline std::string Padded(const std::string& name, size_t width) {
  std::string p = name.substr(0, width);
  p.resize(width, ' ');
  return "[" + p + "]";
}
inline std::string Ex_E(int key, int type, int subtype, const std::string& name) {
  return "E " + std::to_string(key) + "/" + std::to_string(key) + " t" + std::to_string(type) + "." +
         std::to_string(subtype) + " f2 i0 " + Padded(name, 24) + "\n";
}
inline std::string Ex_O(int type, int subtype, int parent, int action, const std::string& name) {
  return "O t" + std::to_string(type) + "." + std::to_string(subtype) + " f2 p" + std::to_string(parent) + " e" +
         std::to_string(action) + " i0 " + Padded(name, 31) + "\n";
}
inline std::string Ex_L(int key, int mode, int group, int folder, int action, const std::string& name) {
  return "L " + std::to_string(key) + "/" + std::to_string(key) + " m" + std::to_string(mode) + " g" +
         std::to_string(group) + " o" + std::to_string(folder) + " e" + std::to_string(action) + " i0 " +
         Padded(name, 24) + "\n";
}
inline std::string Ex_I(int key, int number) {
  return "I " + std::to_string(key) + "/" + std::to_string(number) + " t1 n0 o1 ef1 a0 k2.5 f0 i0 " +
         Padded("Imperfektion (" + std::to_string(number) + ")", 24) + "\n";
}
// The ten group entries: the given names behind "A: ", "B: ", ... padded to
// 41; the rest with their prefix only.
inline std::string Ex_Groups(const std::vector<std::string>& names) {
  std::string out;
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) {
    std::string entry = std::string(1, static_cast<char>('A' + g)) + ": ";
    if (g < static_cast<int>(names.size())) entry += Padded(names[g], 41).substr(1, 41);
    out += "[" + entry + "]\n";
  }
  return out;
}

}  // namespace loadtest
