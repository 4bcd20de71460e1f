// Walking a check list part by part with a record of caller operations: the
// check, its extreme-value rules, its own combinations and its groups with
// each generated combination. The frame-analysis link collects the generated
// combinations of every check this way.
#pragma once

#include "stelvo/zelkextr/nachweis_model.h"

// Seven operations and a user word passed unchanged as the last argument of
// each. An operation answers nonzero to go on, 0 to stop the walk. A slot
// left empty counts as an operation that answers 1.
struct NachweisVisitor {
  int (*nachweis_begin)(Nachweisgruppe* list, Nachweis* check, void* user);
  int (*extremierung)(Nachweisgruppe* list, Nachweis* check, Extremierung* rule, void* user);
  int (*lastkollektiv)(Nachweisgruppe* list, Nachweis* check, Lastkollektiv* combination, void* user);
  int (*gruppe_begin)(Nachweisgruppe* list, Nachweis* check, LastkollektivGruppe* group, void* user);
  int (*gruppe_lastkollektiv)(Nachweisgruppe* list, Nachweis* check, LastkollektivGruppe* group,
                              Lastkollektiv* combination, void* user);
  int (*gruppe_end)(Nachweisgruppe* list, Nachweis* check, LastkollektivGruppe* group, void* user);
  int (*nachweis_end)(Nachweisgruppe* list, Nachweis* check, void* user);
  void* user_data;
};

// Selects a check when it answers nonzero.
typedef int (*Nachweis_Filter)(const Nachweis* check, void* filter_word);

// Walks the checks in list order (missing entries skipped; with a filter only
// those it selects). 0 for a missing list or as soon as one check's walk
// answers 0; 1 otherwise, at once for an empty list.
int Visit_Nachweise(Nachweisgruppe* list, const NachweisVisitor* visitor, Nachweis_Filter filter,
                    void* filter_word);
// The walk of one check: begin, rules, own combinations, groups (begin,
// generated combinations, end), end. An operation answering 0 stops the walk
// at once, without the end calls of the open group or check, and the walk
// answers 0. 0 for a missing check or visitor.
int Visit_Nachweis(Nachweisgruppe* list, Nachweis* check, const NachweisVisitor* visitor);

// Frees the check data of every check of the list (through the check's data
// type when it has one) and clears its pointer.
void Free_All_Nachweis_Data(Nachweisgruppe* list);
