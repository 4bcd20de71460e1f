// Node conventions shared by the generators of the build assistant's load
// schemes.
//
// A generator brackets its work with Begin_Schema_Run and End_Schema_Run and
// makes every node through the Make_Schema_* functions, which fill keys,
// numbers, padded names and defaults the same way for every scheme:
// - keys of actions and load cases continue from the largest key in use in
//   their lists (1, 2, ... in an empty model; load cases without an action
//   keep their keys unique), numbers equal keys;
// - imperfection keys continue from the list's last key, their numbers and
//   names count 1, 2, ... within the run;
// - alternative groups count 1, 2, ... within the run, at most 10 (later
//   groups share group 10).
// When a creator answers null (it has shown its message) the run is marked
// failed and every later Make_Schema_* call makes nothing and answers null, so
// a generator stops at its first failed node and what was made stays
// consistent: no load case without its action or folder.
#pragma once

#include <string>

#include "stelvo/loadstruktur/load_structure.h"

// Starts a run: last keys of actions and load cases set to the largest key in
// their lists (0 when empty), imperfection and group counters to 0, no failure.
void Begin_Schema_Run();

// An action named `name` (blank-padded or cut to 24) with the next key as key
// and number, type and subtype, open in the tree.
EinwirkungNode* Make_Schema_Einwirkung(const char* name, int type, int subtype);
// A folder named `name` (31 characters), open, of the action, under `parent`
// (null: directly under the action).
LastfallordnerNode* Make_Schema_Ordner(const char* name, int type, int subtype, LastfallordnerNode* parent,
                                       EinwirkungNode* einwirkung);
// A load case named `name` (24 characters) with the next key as key and
// number, in `ordner` (null: directly under the action).
LastfallNode* Make_Schema_Lastfall(const char* name, EinwirkungNode* einwirkung, LastfallordnerNode* ordner,
                                   int mode = LASTFALL_ADDITIV, int group = 1);
// The next imperfection "Imperfektion (n)": manual, option 1, eigenmode 1, no
// eccentricity, creep coefficient 2.5, no factors.
ImperfektionNode* Make_Schema_Imperfektion();
// An action with `count` load cases `lastfall` (k = 1 ...) directly under it,
// when the count yields any (Schema_Item_Count); with `alternative` set its
// load cases form the next alternative group, named `group_name`.
void Make_Schema_Einwirkung_Mit_Lastfaellen(double count, const char* action, int type, int subtype,
                                            const char* lastfall, int alternative, const char* group_name);
// Takes the next alternative group (1 ... 10) and names it: "A: " ... with
// `name` blank-padded to 41 characters. Returns the group number; 0 once the
// run has failed.
int Next_Schema_Group(const char* name);

// The number of items a count of the input record yields: the smallest
// integer not below it when it is greater than 0, else 0.
int Schema_Item_Count(double count);
// A lane or runway count: as Schema_Item_Count, at most 9 (the tables' size).
constexpr int SCHEMA_LANES = 9;
int Schema_Lane_Count(double count);
// A name text formatted with the scheme's integers.
std::string Schema_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Ends a run: folders numbered, `norm` set to the scheme's display standard.
void End_Schema_Run(int norm);
