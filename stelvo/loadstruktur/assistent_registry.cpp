// The build assistant's registry of load schemes (see assistent_registry.h).
#include "stelvo/loadstruktur/assistent_registry.h"

#include <algorithm>

namespace {

// The assistants' slots and the one chosen.
struct Register {
  Assistent_Schema slots[ASSISTENT_SLOTS] = {};
  int auswahl = 0;
};
Register R;

}  // namespace

Assistent_Schema* Get_Assistent_Schema(int slot) {
  return slot >= 0 && slot < ASSISTENT_SLOTS ? &R.slots[slot] : nullptr;
}

int Assistent_Slot_Available(int slot) {
  const Assistent_Schema* s = Get_Assistent_Schema(slot);
  return s && s->enabled && s->page ? 1 : 0;
}

// With flags 1, 0, 1 the slots 0, 1, 2 get positions 0, 0, 1; a negative slot skips the loop and
// yields -1.
int Assistent_Slot_Position(int slot) {
  int position = -1;
  for (int k = 0; k <= std::min(slot, ASSISTENT_SLOTS - 1); ++k)
    if (R.slots[k].enabled) ++position;
  return position;
}

int Assistent_Slot_On_Line(int line) {
  if (line < 0) return -1;
  for (int k = 0; k < ASSISTENT_SLOTS; ++k)
    if (Assistent_Slot_Available(k) && line-- == 0) return k;
  return -1;
}

int Assistent_Available_Count() {
  int n = 0;
  for (int k = 0; k < ASSISTENT_SLOTS; ++k) n += Assistent_Slot_Available(k);
  return n;
}

int* Assistent_Auswahl() { return &R.auswahl; }

void Set_Assistent_Schemata(const int* flags, int selected, int count) {
  if (!flags) return;
  // Slots from count upward keep their flags, and a selected value the loop doesn't reach leaves
  // the selected line unchanged.
  for (int k = 0; k < std::min(count, ASSISTENT_SLOTS); ++k) {
    R.slots[k].enabled = flags[k];
    // The position depends only on flags 0 to k, which are already stored here, so later passes
    // cannot shift it.
    if (k == selected) R.auswahl = Assistent_Slot_Position(k);
  }
}

void Get_Assistent_Schemata(int* flags, int* selected, int* count, int max) {
  *selected = 0;
  for (int k = 0; k < std::min(max, ASSISTENT_SLOTS); ++k) {
    flags[k] = R.slots[k].enabled;
    if (Assistent_Slot_Position(k) == R.auswahl) *selected = k;
  }
  *count = ASSISTENT_SLOTS;
}
