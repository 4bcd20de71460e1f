// The table of screen hooks installed above the calculations.
#include "stelvo/core/screen_hooks.h"

namespace {

Core_Screen_Hooks hooks = {};

}  // namespace

void Set_Core_Screen_Hooks(const Core_Screen_Hooks& table) { hooks = table; }
const Core_Screen_Hooks& Core_Screens() { return hooks; }
