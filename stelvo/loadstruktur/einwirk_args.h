// The argument record with which a host opens the load-structure editor, its
// text block "EINWIRK-ARGS" for editors started outside, and the keys of the
// objects shown last.
#pragma once

#include <cstdio>

// Bits of `flags`.
enum {
  EARGS_NO_SCHEMES = 0x1,         // saving and loading schemes inactive
  EARGS_LOCK_EINWIRKUNGEN = 0x2,  // no new action, none deleted
  EARGS_LOCK_LASTFAELLE = 0x4,
  EARGS_LOCK_IMPERFEKTIONEN = 0x8,
  EARGS_NORMS = 0x20,             // `norms` given; else standards 0 ... 5
  EARGS_MODES = 0x40,             // `modes` given; else modes 1 and 2
  EARGS_NEED_EINWIRKUNG = 0x80,   // every load case needs an action
  EARGS_LOCKED_KEYS = 0x200,      // the three locked keys apply
  EARGS_LOCK_ORDNER = 0x400,
  EARGS_ORDNER_TYPES = 0x800,     // `ordner_types` given; else types 0, 1, 2
  EARGS_FULL_SCREEN = 0x1000,
};

// The most entries one list of a block may announce; a block with more (or
// with a negative count) is refused before anything is allocated.
constexpr int EINWIRK_ARGS_MAX_LIST = 64;

// One allocation: the record followed by its three lists (null when empty).
struct Einwirk_Args {
  int flags;
  int selected_einwirkung, selected_lastfall, selected_imperfektion;  // keys, -1: none
  int locked_einwirkung, locked_lastfall, locked_imperfektion;        // keys, -1: none
  int norm_count;
  int* norms;  // first entry: the preferred standard
  int mode_count;
  int* modes;
  int ordner_type_count;
  int* ordner_types;
};

// The record used when a host gives none: no flags, every key -1, no lists.
const Einwirk_Args* Default_Einwirk_Args();

// Writes the block (without keyword line while the load structure's section
// is embedded); null `args` writes the default record. 1 when the stream
// shows no error afterwards, 0 for a null stream or an error.
[[nodiscard]] int Write_EINWIRK_ARGS(FILE* stream, const Einwirk_Args* args);
// A new record from the block, or null for a null stream, a missing block, a
// number that cannot be read or a count outside 0 ... EINWIRK_ARGS_MAX_LIST.
[[nodiscard]] Einwirk_Args* Read_EINWIRK_ARGS(FILE* stream);
void Free_Einwirk_Args(Einwirk_Args* args);  // null allowed

// Keys of the action, load case and imperfection shown last (-1: none); the
// setters answer the previous key.
int Set_Selected_Einwirkung(int key);
int Set_Selected_Lastfall(int key);
int Set_Selected_Imperfektion(int key);
int Get_Selected_Einwirkung();
int Get_Selected_Lastfall();
int Get_Selected_Imperfektion();

// The record of the editor's current session (the default record when none
// is set); the caller keeps it alive while it is set.
void Set_Editor_Args(const Einwirk_Args* args);
const Einwirk_Args* Get_Editor_Args();
// What the editor offers under its current record: the given list where the
// flags say it is given, else the standards 0 ... 5, the load-case modes 1
// and 2, the folder types 0, 1 and 2. Answers the count, *list the entries.
int Offered_Norms(const int** list);
int Offered_Lastfall_Modes(const int** list);
int Offered_Ordner_Types(const int** list);
// The place (0-based) of `value` in an offered list when the list offers it,
// else 0 (the first entry), or -1 for an empty list.
int Offered_Place(const int* list, int count, int value);
