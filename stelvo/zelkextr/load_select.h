// Selection lists of actions and load cases (the entries a sheet shows,
// stelvo/loadeditor/load_list_sheet.h): one entry
// per object with its number and/or name, filtered by imperfection, and the
// conversion between objects and list positions.
#pragma once

#include <string>
#include <vector>

#include "stelvo/zelkextr/load_model.h"

constexpr int SELECT_NUMBER = 1;
constexpr int SELECT_NAME = 2;
constexpr int SELECT_NO_IMPERFECTIONS = 0x10000;  // leaves out imperfection actions / imperfections
constexpr int SELECT_ONLY_IMPERFECTIONS = 0x20000;
constexpr int SELECT_ENTRY_WIDTH = 29;  // characters of an entry

struct Select_Entry {
  std::string text;
  bool red;  // an action without load cases or a missing entry
};

// The entries of the actions (of the action's load cases) under the flags,
// and the position of the current object in the model's list, left-out
// objects counted (0 when it is not there).
int Build_Einwirkung_Entries(const Einwirkungsgruppe* list, const Einwirkung* current, int flags,
                             std::vector<Select_Entry>* entries);
int Build_Lastfall_Entries(const Einwirkung* action, const Lastfall* current, int flags,
                           std::vector<Select_Entry>* entries);

// Between objects and positions in a list filled with the same flags; -1
// (none) when the object is not shown or the position holds no object.
int Einwirkung_List_Position(const Einwirkungsgruppe* list, const Einwirkung* action, int flags);
Einwirkung* Einwirkung_At_List_Position(int position, const Einwirkungsgruppe* list, int flags);
int Lastfall_List_Position(const Einwirkung* action, const Lastfall* load_case, int flags);
Lastfall* Lastfall_At_List_Position(int position, const Einwirkung* action, int flags);

// 1 when the words behind p and q are both nonzero; else asks whether to go
// on with an inadmissible load case: -1 yes, 0 no.
int Ask_Unzulaessiger_Lastfall(const int* p, const int* q);
