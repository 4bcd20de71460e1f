// The busy display as the modules below the shell reach it: the views' long
// sorts and the quick prints of the information windows show it while they
// run. The shell's status panel owns the display and installs it here.
#pragma once

namespace kestravo {

struct BusyDisplay {
  void (*begin)(const char* text, int tickInterval) = nullptr;
  void (*end)() = nullptr;
};

// Installs the display (a record of null functions removes it) and gives
// the one installed before.
BusyDisplay setBusyDisplay(const BusyDisplay& display);

// The installed display's begin and end; nothing without one.
void showBusyDisplay(const char* text, int tickInterval);
void hideBusyDisplay();

}  // namespace kestravo
