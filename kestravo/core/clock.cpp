#include "kestravo/core/clock.h"

#include <cmath>

#include "platform/runtime/crt.h"

namespace kestravo {
namespace {

long long testOffset = 0;
long long deadline = 0;

}  // namespace

long long clockMs() { return rt::clock_ms() + testOffset; }

void advanceClockForTest(long long ms) { testOffset += ms; }

void Set_Clock_Deadline(double seconds) {
  // A deadline beyond any run (or not a number) never passes.
  const double ms = std::isnan(seconds) ? 1e15 : std::fmin(std::fmax(seconds * 1000.0, -1e15), 1e15);
  deadline = clockMs() + std::llround(ms);
}

int Clock_Deadline_Passed() { return clockMs() >= deadline ? 1 : 0; }

}  // namespace kestravo
