// The display settings of table outputs: the 56-byte saved record of the
// table properties, in four kinds with a default set each (A for code 1, B
// for code 2, C and D chosen by no code).
//
// A default set is the saved record of table properties built with an empty
// name, the set's kind flags (A 1, B 8 a line table, C 16, D 64) and
// location and group choice 0. The four sets are built together on the first
// create, read, assign, reset or make of any table kind; until then they hold
// the record of an empty range and zeros.
//
// Text form: "0" for the defaults, else "1 0x<flags> 0x<mode> 0x<selector>"
// followed by the four values when flags hold 0x2 and mode is not 0, the
// range as x0 x1 y0 y1 when flags hold 0x4, and the pair when mode is 0.
#pragma once

#include <cstdint>

#include "tabrino/settings_kinds.h"

namespace tabrino {

enum class TableSet { A, B, C, D };

// Byte offsets of the fields of the table record.
enum : int32_t {
  TABLE_RECORD_RANGE = 0,         // x0, y0, x1, y1
  TABLE_RECORD_RANGE_EMPTY = 16,  // one byte, then three bytes of padding
  TABLE_RECORD_VALUES = 20,       // four values
  TABLE_RECORD_FLAGS = 36,
  TABLE_RECORD_MODE = 40,
  TABLE_RECORD_SELECTOR = 44,  // code << 4 | group choice
  TABLE_RECORD_PAIR = 48,      // two values
};

const RecordSettingsKind& tableSettingsKind(TableSet set);

// Builds the four default sets unless they are built.
void initTableSettingsDefaults();

}  // namespace tabrino
