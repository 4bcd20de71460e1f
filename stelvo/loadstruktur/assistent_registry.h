// The build assistant's registry of load schemes: ten slots, each with the
// host's enable flag, a name, the scheme's input page and its generator, and
// the assistant's selected line.
//
// The scheme list of the dialog shows the available slots (enabled, with a
// page) in slot order. The position of a slot is the number of enabled slots
// among 0 ... slot, less one: an enabled slot's line in the list, and for a
// slot that is not enabled the line of the nearest enabled slot before it
// (-1 when there is none).
#pragma once

constexpr int ASSISTENT_SLOTS = 10;
constexpr int ASSISTENT_NAME_LENGTH = 51;

// The page operation builds the scheme's input page in a view area (first 1)
// or rebuilds it after an event when its rule asks for it (first 0).
using Assistent_Page_Fct = void (*)(int area, int first);
using Assistent_Generator_Fct = void (*)();

struct Assistent_Schema {
  int enabled;
  char name[ASSISTENT_NAME_LENGTH + 1];
  Assistent_Page_Fct page;
  Assistent_Generator_Fct generator;
  const char* const* description;  // lines shown below the list, null-ended; null: none
};

// The slot's entry; null outside 0 ... 9.
Assistent_Schema* Get_Assistent_Schema(int slot);
int Assistent_Slot_Available(int slot);
int Assistent_Slot_Position(int slot);
// The slot shown on a line of the scheme list; -1 when no line has it.
int Assistent_Slot_On_Line(int line);
int Assistent_Available_Count();

// The selected line of the scheme list (0 at start), bound to the list.
int* Assistent_Auswahl();

// For k = 0 up to min(count, 10) - 1: slot k's enable flag becomes flags[k];
// when k is `selected`, the selected line becomes slot k's position.
void Set_Assistent_Schemata(const int* flags, int selected, int count);
// For k = 0 up to min(max, 10) - 1: flags[k] becomes slot k's enable flag and
// *selected the last k whose position is the selected line (0 when none);
// *count becomes 10.
void Get_Assistent_Schemata(int* flags, int* selected, int* count, int max);
