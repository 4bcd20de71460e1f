// The text section "EINWIRK-2003" of the current load model: written as
// version 7, read in versions 3 to 7. Reading matches objects by their
// running index, so that objects that survive keep their identity, type
// operations, user data and load items; groups are always built anew.
#pragma once

#include <cstdio>

#include "stelvo/zelkextr/load_model.h"

constexpr const char* EINWIRK_KEYWORD = "EINWIRK-2003";
constexpr int EINWIRK_VERSION = 7;
constexpr int EINWIRK_OLDEST_VERSION = 3;
// Largest count of objects, and of pairs of an imperfection, taken from a file.
constexpr int EINWIRK_MAX_COUNT = 100000;

// Writes the section of Current_Einwirkungsgruppe (none counts as a list
// without actions) and completes the model: objects without an index get the
// next one, actions without kind or sub-kind get one, imperfection value sets
// get their two constants. 1 when the stream reports no error afterwards.
[[nodiscard]] int Write_EINWIRK_2003(FILE* stream);
[[nodiscard]] int Write_EINWIRK_2003_To(FILE* stream);  // 0 for a missing stream

// Reads the section into Current_Einwirkungsgruppe (made empty when there is
// none); 1 on success, 0 on failure. A stream without the keyword line or
// with a version outside 3..7 leaves the model untouched. A later failure
// deletes the objects of the old model not yet named and tidies the model.
[[nodiscard]] int Read_EINWIRK_2003(FILE* stream);
[[nodiscard]] int Read_EINWIRK_2003_From(FILE* stream);  // 0 for a missing stream

// Writes "«name»" with '<' and '>' in place of « and » and a blank in place of
// control bytes, so that a name can neither end its field early nor start a
// line; a missing or empty name as a single blank. 1 when written; a failed
// write also stays in the stream's error flag, which the file's writer
// checks before the file counts as saved.
int Write_Section_Name(FILE* stream, const char* name);

// Creation while reading: the host's hook of Load_Check_Host when set, else
// the constructor with ops code 0 and no user data.
Einwirkung* New_Einwirkung_Hooked(int type, int kind, int sub_kind, int number, int index, const char* name);
Lastfallgruppe* New_Lastfallgruppe_Hooked(int type, int type_code, int number, int index, const char* name,
                                          Einwirkung* owner, Lastfallgruppe* parent);
Lastfall* New_Lastfall_Hooked(int type, int number, int index, const char* name, Einwirkung* owner,
                              Lastfallgruppe* group);
// The host's item_owner_changed answer, none without the hook.
void* Notify_Item_Owner_Changed(Lastfall_Item* item);

// Imperfection value sets: n + 5 ints (n, two codes, the constants 5 and 2,
// the ints of the n pairs) and n + 2 doubles (two values, the doubles of the
// pairs); a fresh set is i = (0, 1, 1, 5, 2), d = (0.1, 2.5).
int Init_Imperfektion_Values(QMUParam_Values* set);
int Init_Imperfektion_Values_N(QMUParam_Values* set, int n);  // negative n counts as 0; pairs 0
void Free_Imperfektion_Values(QMUParam_Values* set);
int Set_Imperfektion_Values(Lastfall* load_case, const QMUParam_Values* set);

// Search record of the three search callbacks (walk callbacks answering 0 at
// the first match, else 1).
struct Load_Search {
  int key;
  int found;          // 1 after a match
  int position;       // the action's position in the list
  int case_position;  // the load case's position in its action
  int reserved;       // -1
  void* object;       // the match
  Einwirkung* owner;  // the matching load case's action
  int reserved2;
};
Load_Search Make_Load_Search(int key);
int Search_Einwirkung_By_Index(void* action, int* position, void* search);
int Search_Imperfektion_Einwirkung(void* action, int* position, void* search);
int Search_Lastfall_By_Index(void* load_case, int* position, void* search);
