// The values that stand for "without bound" in the calculations and their lists.
#pragma once

// Beyond every length, force or ratio of a wall: no limit, the start of a
// search for a minimum (its negative: for a maximum), the length of a strip
// footing, the eccentricity without a normal force. The list tables print it
// as infinite.
inline constexpr double UNBEGRENZT = 1e100;

// A safety or utilisation whose divisor is zero or next to it, so that the
// ratio has no bound: results, summaries and the register carry 999 for it.
inline constexpr double VERHAELTNIS_UNBEGRENZT = 999.0;
