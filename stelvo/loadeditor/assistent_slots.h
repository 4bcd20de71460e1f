// The schemes of the build assistant's slots 0 ... 7: the editor's pages and
// generators, given to the registry's slots when the assistant opens.
#pragma once

#include "stelvo/loadstruktur/assistent_registry.h"

// A slot's name, page, generator and description as the schemes provide them.
struct Assistent_Slot_Row {
  const char* name;
  Assistent_Page_Fct page;  // null: the scheme is not available
  Assistent_Generator_Fct generator;
  const char* const* description;  // null-ended lines; null: none
};
// The rows of slots 0 ... 7, in slot order.
constexpr int ASSISTENT_FILLED_SLOTS = 8;
extern const Assistent_Slot_Row ASSISTENT_SLOT_ROWS[ASSISTENT_FILLED_SLOTS];

// Gives the slots 0 ... 7 their name, page, generator and description, each
// slot once.
void Fill_Assistent_Slots();
