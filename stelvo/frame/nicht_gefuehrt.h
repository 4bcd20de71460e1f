// The list line of a check whose combinations the combination generator
// refused as more than its limit, so that a list names what it left out.
#pragma once

#include <cstdio>

// "<check name>: nicht geführt, da mehr als <limit> Lastkollektive
// entstehen" for grund 1 (the limit), "..., da die Generierung der
// Lastkollektive abgebrochen wurde" for grund 2 (ended by the user); "nur
// teilweise geführt" when the check kept combinations (those of its other
// design situations).
void Print_Nicht_Gefuehrt(FILE* list, int check_type, int kept, int grund);

// "<check name>: nicht geführt, da <n> Lastbild(er) bei nur gedrückter
// Bettung kein Gleichgewicht hat (haben)": the frame analysis found the
// check's load pictures without a balanced state.
void Print_Ohne_Gleichgewicht(FILE* list, int check_type, int bilder);
