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

// The bracket a busy display opens around long work: while it is open,
// drawing is kept to a rectangle of the screen and the window library calls
// the display's tick function, which acts on every period-th call (due()).
// Closing removes the tick function and gives the viewport back.
class BusyBracket {
 public:
  // False (and nothing changes) when the bracket is already open.
  bool open(int period, int x0, int y0, int x1, int y1, void (*tick)());
  // False when it is not open.
  bool close();
  // One busy call counted; true on every period-th.
  bool due();
  bool isOpen() const { return open_; }

 private:
  bool open_ = false;
  int period_ = 1, countdown_ = 1;
  int view_[4] = {};
};

}  // namespace kestravo
