// Check types, read once from the check-definition file in the private data
// path: the types with their individual properties and object lists, and
// the chapters "#COLORS" and "#STRUCTURE" that give the type chooser a tree.
#pragma once

#include <cstdio>

constexpr int NACHWEIS_PROPERTIES = 20;  // 19 counted, the 20th a spare place

struct Nachweis_Property {
  int field;        // 1-based data word in the load and check model's order
  int kind;         // 1 check box (L), 2 alternative (A), 3 text line (T), 0 none
  int group;        // kind 2: its group of alternatives
  int value;        // kind 2: its value; kind 3: the text style
  int def;          // kinds 1 and 2: a new check's value
  int depends_on;   // field number that must be set; 0 always active
  int depends_value;
  int indent;
  int extra_space;
  char label[64];
};

struct NachweisTyp {
  char name[51];
  char line2[71];
  char help_key[30];
  int number;
  int material;
  int envelope_mask, combination_mask;
  int n_props;
  int limit_state_class, default_limit_state;
  int service_class, default_service;
  int rule_class, default_rule;
  int calc_mode;
  int colour[3];
  int n_lists;
  int object_kind[3];
  int default_selection[3];
  char list_name[3][40];
  int options_height, options_width;
  double char_factor;
  Nachweis_Property props[NACHWEIS_PROPERTIES];
  NachweisTyp *prev, *next;
};

struct Nachweis_Structure_Node {
  int type_number;  // 0 for a folder
  int expanded;
  int style;        // 4096 normal, 69632 emphasised
  int text_colour, symbol_colour, background, selected_background;
  char name[52];
  Nachweis_Structure_Node *next, *child, *parent;
};

// Reads the definition file and then the values file; 1 when the file was
// read, 0 when it cannot be opened, holds no type or a type in it breaks off
// (a message box names the file; no type of it is kept). The types end at the file's end or
// at its first chapter; the chapters give only the type chooser's tree.
[[nodiscard]] int Read_Nachweis_Def();
// After a failed read the file is neither read nor named again (the readers
// of one operation each ask for it) until this, which an operation that
// needs the definitions calls first, or Free_Nachweis_Types.
void Ask_Nachweis_Def_Afresh();
// 1 when "#STRUCTURE" ended properly (the structure switch).
[[nodiscard]] int Read_Nachweis_Structure(FILE* file);
// One node behind its leading character (kind 1 "*", 2 "+"); null after a
// format error.
[[nodiscard]] Nachweis_Structure_Node* Read_Nachweis_Structure_Node(FILE* file, int kind);
// Frees the checks and the types and clears the loaded switch.
void Free_Nachweis_Types();

// A new type record appended to the type list; null when memory runs out.
NachweisTyp* Append_Nachweis_Typ();
NachweisTyp* First_Nachweis_Typ();
NachweisTyp* Find_Nachweis_Typ(int number);
int Count_Nachweis_Typen_Read();  // types read completely
int Nachweis_Typen_Loaded();
const Nachweis_Structure_Node* Nachweis_Structure_Root();
int Nachweis_Structure_Read();    // the structure switch
// The colour table of "#COLORS" (33 entries).
const int* Nachweis_Structure_Colours();
