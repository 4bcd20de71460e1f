// The one clock of the visualiser and the print-list generator: wall-clock
// milliseconds of the runtime (never process time, which stands still while
// a program waits for the user). Every deadline of the two programs (the
// clock deadline below, spinners, hover waits, repeated buttons, the icon
// bar) reads it. Tests move it on through advanceClockForTest instead of
// sleeping.
#pragma once

namespace kestravo {

long long clockMs();
// Moves the clock on by ms milliseconds (tests only).
void advanceClockForTest(long long ms);
// Stops (true) or restarts (false) the wall clock under the test's moves, so
// that a timed test counts only the milliseconds it gives, however slowly
// the machine runs it (tests only).
void holdClockForTest(bool held);

// Deadline of the module: now + seconds; shared by the busy animations.
void Set_Clock_Deadline(double seconds);
// 1 when the clock has reached the deadline, else 0.
int Clock_Deadline_Passed();

}  // namespace kestravo
