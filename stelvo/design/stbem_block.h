// The text block of one member design-option record in the project file
// (and in the option data sets): a header line with the block index and the
// format version, then 47 lines of values. The writer always writes version
// 58; the reader takes every version from 0 to 58 and brings older content
// up to date.
#pragma once

#include <cstdio>

#include "stelvo/design/stbem_data.h"

constexpr int STBEM_FORMAT_VERSION = 58;

// The result of the last formatted write (negative when it failed).
[[nodiscard]] int Write_Stbem_Data(STBEM_DATA* record, int index, FILE* file);
// Writes nothing for a null record; else as Write_Stbem_Data.
[[nodiscard]] int Save_Stbem_Data(STBEM_DATA* record, int index, FILE* file);
// A new record, or null when the header is short, the version is above 58,
// a value group is incomplete or the record cannot be allocated. The block
// index read is stored through index when that is not null.
[[nodiscard]] STBEM_DATA* Read_Stbem_Data(int* index, FILE* file);

// Records before version 57 with a flange width of 0 raise one question per
// run: keep 100 cm for all of them? `offen` until it was asked, `ja` holds
// the answer for every later record. Reset_ asks again (for tests).
struct Plattenbreite_Frage {
  bool offen = true;
  bool ja = false;
};
Plattenbreite_Frage& Plattenbreite_Frage_Global();
void Reset_Plattenbreite_Frage();
