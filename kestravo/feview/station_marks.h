// The code of the wall's design summary (result family 2) under which a
// station carries the set of marks of its failing or omitted checks:
// digits, "78" for checks 7 and 8, 0 where every check holds.
#pragma once

#include <cstdint>

namespace feview {

constexpr int32_t stationMarksCode = 346;

}  // namespace feview
