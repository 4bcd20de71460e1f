// The check module's own model: checks with their envelope rules, load
// combinations and generation rules in doubly linked lists, the module's
// state and settings, counts and lookups over the checks.
//
// Every list has a head, a tail and a count in its owner; the release
// operations unlink a record, free what it owns and keep the owner's count
// right. Names are blank-filled to their fixed length and terminated.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <cstdio>

struct NachweisTyp;  // nachweis_typen.h

struct Extremierungsfaktor {
  int object;  // action or load case (by the rule's basis); negative: an imperfection
  double t_dom, t_sub, t_sup, t_inf;
};

struct Lastkollektivfaktor {
  int lastfall;  // negative: an imperfection
  int kind;      // carried through
  double psi, gamma, factor;
};

struct Generierungszeile {
  int kind, number, value, group;
};

struct Rule_Factor_Row {
  int number, defined;
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

struct NachweisNode;

struct Extremierungsvorschrift {
  char name[31];
  int number;
  int line_count;
  int kind;       // 1 standard, 2 user-defined
  int auto_kind;  // 1, 2, 4, 8 for automatic rules, else 0
  int rule;       // combination rule 1, 2, 4, 8, 16, 32
  int default_rule;
  int basis;      // 0 actions, else load cases
  int spare1;
  int limit_state[2];
  int service[2];
  int spare2, spare3;
  NachweisNode* owner;
  Extremierungsfaktor* lines;
  int tree_item;
  Extremierungsvorschrift *prev, *next;
};

struct LastkollektivNode {
  char name[31];
  int number;
  int line_count;
  int rule;
  int default_rule;
  int spare1, spare2;
  int limit_state[2];
  int service[2];
  int spare3, spare4;
  NachweisNode* owner;
  Lastkollektivfaktor* lines;
  int tree_item;
  LastkollektivNode *prev, *next;
};

struct Generierungsvorschrift {
  char name[31];
  int number;
  int generated;   // negative: the run stopped at the generation limit
  int line_count;
  int work[3];     // counts of the stored factor rows
  int kind;        // factor mode, 1 standard
  int sw;          // design situation or factor basis
  int rule_index;  // 0 ... 5
  int settings[4];
  int extra;
  int settings2[2];
  Generierungszeile* lines;
  Rule_Factor_Row* rows[3];
  NachweisNode* owner;
  int tree_item;
  Generierungsvorschrift *prev, *next;
};

constexpr int NACHWEIS_DATA_WORDS = 20;
constexpr int NACHWEIS_OBJECT_LISTS = 3;
constexpr uint32_t NACHWEIS_AKTIV = 0x1;

struct NachweisNode {
  char name[51];
  char* comment;
  int number;
  uint32_t flags;  // bit 0 active; the others are carried
  int selection[NACHWEIS_OBJECT_LISTS];       // 0 all, 1 none, 2 the explicit list
  int* explicit_list[NACHWEIS_OBJECT_LISTS];  // count, then the numbers; null when empty
  int data[NACHWEIS_DATA_WORDS];
  int n_extr, n_lkom, n_gen;
  int tree_flags;
  NachweisTyp* type;
  // The type number and data count as read: a check whose type the
  // definition file lacks keeps them and is written back unchanged.
  int type_number;
  int n_data;
  Extremierungsvorschrift *extr_head, *extr_tail;
  LastkollektivNode *lkom_head, *lkom_tail;
  Generierungsvorschrift *gen_head, *gen_tail;
  int tree_item;
  NachweisNode *prev, *next;
};

// ---- creation and release -----------------------------------------------
// Each creation shows "Speicherallokierungsfehler" and answers null when
// memory runs out; the child creations leave the check's counts alone.
NachweisNode* Create_NachweisNode();
Extremierungsvorschrift* Append_Extremierungsvorschrift(NachweisNode* check);
Extremierungsvorschrift* Prepend_Extremierungsvorschrift(NachweisNode* check);
LastkollektivNode* Create_LastkollektivNode(NachweisNode* check);
Generierungsvorschrift* Create_Generierungsvorschrift(NachweisNode* check);

void Free_Extr(Extremierungsvorschrift* rule);
void Free_LastkollektivNode(LastkollektivNode* comb);
void Free_Generierungsvorschrift(Generierungsvorschrift* rule);
// Unlinks a check from the module's list and frees it with all it owns.
void Free_NachweisNode(NachweisNode* check);
void Free_All_Nachweise();

// ---- the lists ----------------------------------------------------------
NachweisNode* First_Nachweis();
NachweisNode* Last_Nachweis();

void Sort_Nachweise();
void Sort_Extremierungsvorschriften(Extremierungsvorschrift** head, Extremierungsvorschrift** tail);
void Sort_LastkollektivNodes(LastkollektivNode** head, LastkollektivNode** tail);
void Sort_Generierungsvorschriften(Generierungsvorschrift** head, Generierungsvorschrift** tail);

int Count_Nachweise_Module();
int Count_Active_Nachweise();
int Count_Active_Nachweise_Of_Type(int type_number);
// The active checks of all the given types together.
int Count_Active_Nachweise_Of_Types(std::initializer_list<int> type_numbers);
int Index_Of_Nachweis(const NachweisNode* check);
int Max_Generierungsvorschrift_Number(const NachweisNode* check);
void Count_Nachweise_By_Calc_Mode(int* linear, int* nonlinear);
int Uses_Auto_Extremierungen(const NachweisNode* check);

// Renumbers the entries of the explicit object lists in mode 2 whose kind
// matches (all lists for a negative kind): mode 0 turns old into -new, any
// other mode makes every entry positive again.
void Renumber_Object_References(int old_number, int new_number, int mode, int object_kind);

// The editor's current records (null when none).
struct Nachweis_Current {
  NachweisNode* check;
  Extremierungsvorschrift* extr;
  LastkollektivNode* lkom;
  Generierungsvorschrift* gen;
};
Nachweis_Current* Nachweis_Current_Records();
