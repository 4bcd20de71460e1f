#include "kestravo/core/clock.h"

#include <cmath>

#include "platform/runtime/crt.h"

namespace kestravo {
namespace {

long long testOffset = 0;
long long deadline = 0;
// The wall clock's reading when it was held; -1 while it runs.
long long heldAt = -1;

}  // namespace

long long clockMs() { return (heldAt >= 0 ? heldAt : rt::clock_ms()) + testOffset; }

void holdClockForTest(bool held) {
  if (held == (heldAt >= 0)) return;
  if (held) {
    heldAt = rt::clock_ms();
  } else {
    // The clock goes on from where the test left it, never backwards.
    testOffset += heldAt - rt::clock_ms();
    heldAt = -1;
  }
}

void advanceClockForTest(long long ms) { testOffset += ms; }

void Set_Clock_Deadline(double seconds) {
  // A deadline beyond any run (or not a number) never passes.
  const double ms = std::isnan(seconds) ? 1e15 : std::fmin(std::fmax(seconds * 1000.0, -1e15), 1e15);
  deadline = clockMs() + std::llround(ms);
}

int Clock_Deadline_Passed() { return clockMs() >= deadline ? 1 : 0; }

}  // namespace kestravo
