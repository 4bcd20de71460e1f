// Shared helpers of the register's modules (filing, file, list, sheet).
#pragma once

#include <cstring>

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/core/unbounded.h"

// A row without a maximum or a minimum: beyond every value on the far side.
constexpr double AUSNUTZUNG_NO_MAXIMUM = -UNBEGRENZT;
constexpr double AUSNUTZUNG_NO_MINIMUM = UNBEGRENZT;

// Copies at most length characters and terminates; null copies "".
void Ausnutzung_Copy_Text(char *destination, const char *source, int length);
// The new-row values.
void Init_Ausnutzung_Entry(Ausnutzung_Entry *row);
// Frees the register and takes over rows (from Alloc_Block) as its content.
void Replace_Ausnutzung(Ausnutzung_Entry *rows, int count);
// 1 when the row belongs to the position; a null position takes every row.
inline bool Ausnutzung_In_Position(const Ausnutzung_Entry &row, const char *position) {
  return !position || std::strcmp(row.position, position) == 0;
}
// The row's decimals as a format may take them (a file may hold any).
inline int Ausnutzung_Decimals(const Ausnutzung_Entry &row) {
  return row.decimals < 0 ? 0 : row.decimals > 9 ? 9 : row.decimals;
}
