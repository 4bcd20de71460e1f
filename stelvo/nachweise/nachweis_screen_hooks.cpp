// The table of the check module's screens installed above the calculations.
#include "stelvo/nachweise/nachweis_screen_hooks.h"

namespace {

Nachweis_Screen_Hooks hooks = {};

}  // namespace

void Set_Nachweis_Screen_Hooks(const Nachweis_Screen_Hooks& table) { hooks = table; }
const Nachweis_Screen_Hooks& Nachweis_Screens() { return hooks; }
