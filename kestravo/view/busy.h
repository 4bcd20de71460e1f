// The busy display as the views reach it: long sorts show it while they
// run. The shell's status panel owns the display and installs it here; the
// views sit below the shell and call it only through this record.
#pragma once

namespace view {

struct BusyDisplay {
  void (*begin)(const char* text, int tickInterval) = nullptr;
  void (*end)() = nullptr;
};

// Installs the display (a record of null functions removes it) and gives
// the one installed before.
BusyDisplay setBusyDisplay(const BusyDisplay& display);

// The installed display's begin and end; nothing without one.
void beginBusy(const char* text, int tickInterval);
void endBusy();

}  // namespace view
