// The comparison of a safety factor with its tabulated value that the
// default tests and the listings of every DIN 1054 edition share.
#pragma once

#include <cmath>

#include "stelvo/core/rounding.h"

// A factor counts as its default when the difference rounded to two
// decimals vanishes (1.104 against 1.10 does; 1.11 does not).
inline bool Beiwert_Weicht_Ab(double value, double table_value) {
  return Round_To_Decimals(std::fabs(value - table_value), 2) != 0.0;
}
