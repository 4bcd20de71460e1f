// The desktop's dialog for named settings sets: the names stored under one
// key type of a key file (the desktop archive) are listed; the user picks or
// types a name and chooses to save the current settings under it or to load
// the set of that name. The caller then does the saving or loading.
#pragma once

constexpr int COPY_ACTION_NAME_SIZE = 64;  // bytes of the caller's name buffer

// Shows the dialog over the key file `archive` for records of `key_type`;
// `program` names the program in the title (null: none). `name` is the
// caller's buffer of COPY_ACTION_NAME_SIZE bytes holding a text (may be
// empty), which the field starts with; the chosen name (at most 63 bytes and
// a NUL) is written back into it for the answers 1 and 2.
// Answers 1 save, 2 load (only a stored name loads; an empty name saves
// nothing), 0 cancelled. A negative archive handle or a null buffer answer 0
// without a dialog.
int Edit_CopyAction_of_PS(int archive, int key_type, char* name, const char* program);
