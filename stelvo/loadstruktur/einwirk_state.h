// The editor's settings as one record: display standard, offered
// imperfection types, the build assistant's schemes, remark switches, the
// optional controls of the action page, help key, load-case limit and host
// program name; taken from and put back into the module state, and stored as
// the text block "EINWIRK-STATE" for an editor started outside.
#pragma once

#include <cstdio>

constexpr const char* EINWIRK_STATE_KEYWORD = "EINWIRK-STATE";
constexpr int EINWIRK_STATE_SCHEMES = 20;  // scheme flags a record holds
constexpr int EINWIRK_STATE_TEXT = 50;     // text fields, at most 49 characters used

struct Einwirk_State {
  int norm;
  int imperfektion_types;
  int scheme_count;     // flags in use (10 when taken from the module state)
  int selected_scheme;  // slot of the assistant's selected line
  int scheme_flags[EINWIRK_STATE_SCHEMES];
  int comment_switches[4];  // actions, folders, load cases, imperfections
  int show_vibration;
  int show_kled;
  char help_key[EINWIRK_STATE_TEXT];
  int lastfall_limit;
  char program_name[EINWIRK_STATE_TEXT];
};

// Fills the record from the module state; 0 for a null record, else 1.
int Get_XEINW_GLOBAL(Einwirk_State* state);
// Copies the record into the module state (help key cut to 49 characters,
// program name to 43); 0 for a null record, else 1.
int Set_XEINW_GLOBAL(const Einwirk_State* state);

// Writes the block; 1 when the stream shows no error afterwards, 0 for a null
// stream or record. At most 20 flags are written (a larger or negative count
// is written as 20 or 0). The texts are written as the load section writes
// names (no quote marks or control bytes inside).
[[nodiscard]] int Write_EINWIRK_STATE(FILE* stream, const Einwirk_State* state);
// Reads the block into the record: 1 when every number was read, else 0 with
// what was read so far in the record (a missing block leaves it unchanged).
// Flags beyond the 20th are read and dropped; a missing text field leaves the
// record's text and does not count; texts are cut to 49 characters.
[[nodiscard]] int Read_EINWIRK_STATE(FILE* stream, Einwirk_State* state);
