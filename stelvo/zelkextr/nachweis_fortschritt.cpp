// The installed progress hooks of the check calculations (see nachweis_fortschritt.h).
#include "stelvo/zelkextr/nachweis_fortschritt.h"

namespace {
Nachweis_Fortschritt_Hooks hooks = {};
}  // namespace

void Set_Nachweis_Fortschritt_Hooks(const Nachweis_Fortschritt_Hooks& h) { hooks = h; }
const Nachweis_Fortschritt_Hooks& Nachweis_Fortschritt() { return hooks; }
