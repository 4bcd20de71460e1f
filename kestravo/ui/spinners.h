// Busy spinners: small squares in the status panel and the tool bars in which
// a dot circles while the program works. Seven slots (0 to 6) a run; a spinner is
// placed when its sheet is laid out, started when busy work begins, stepped
// from the busy callback and stopped when its sheet closes. Numbers outside
// 0 to 6 are ignored by every operation.
#pragma once

namespace ui {

constexpr int spinnerCount = 7;

enum SpinnerState : int { SPINNER_PLACED = 0, SPINNER_RUNNING = 1, SPINNER_STOPPED = 2 };

struct Spinner {
  int x = 0, y = 0;       // centre in screen pixels
  int state = SPINNER_PLACED;
  int phase = 0;          // position of the moving dot, 0 to 11
  int tag = 0;            // the value given to startSpinner
  int hidden = 0;         // non-zero: place, step and stop do nothing
  int halfSize = 2;       // half the side of the square
  long long nextTick = 0; // clock value (ms) at which the dot moves next
  float radius = 0.001f;  // scale of the dot circle (1 = 6 pixels)
};

// The slot n (0 to 6) as it stands.
const Spinner& spinner(int n);

// Takes the desktop's frame and face colours (-2, -3, -4, -6) as they are
// now; the sixth value becomes the moving dot's colour, the seventh the
// centre dot's; the first five are not used.
void initSpinnerColours(int c1, int c2, int c3, int c4, int c5, int movingDot, int centreDot);
// The step interval for spinners started afterwards (0.2 s at start).
void setSpinnerInterval(double seconds);
void setSpinnerHidden(int n, int flag);
// Centre at (left + size/2, top + size/2); draws the square's frame.
void placeSpinner(int n, int left, int top, int size);
// Shows the spinner running (clears hidden) with its dot at phase 0.
void startSpinner(int n, int tag, int size);
// Moves the dot of a running spinner one place on once the interval has
// passed since the last move; costs one clock reading otherwise.
void stepSpinner(int n);
// Shows the spinner stopped.
void stopSpinner(int n);

}  // namespace ui
