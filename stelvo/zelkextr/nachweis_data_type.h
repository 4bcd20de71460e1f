// The maker's check-data type: every check gets ten doubles, ten ints and a
// line-record table, and keeps them in the check section's text form.
#pragma once

#include <cstdio>

#include "stelvo/zelkextr/check_model_type.h"
#include "stelvo/zelkextr/nachweis_data.h"

// Data for a check of the given type with its empty line-record table as
// `ext`; null (nothing left behind) when an allocation fails.
NachweisData* Create_Maker_Nachweis_Data(int check_type);
// Frees the line-record table and the data; null is ignored.
void Free_Maker_Nachweis_Data(NachweisData* data);

// Reads the text form of Write_Maker_Nachweis_Data into the data: of each
// block's values it keeps as many as the data has room for (the first 12
// ints of an entry, the first 2 of a pair). The line-record blocks are read
// only while the line-record switch is set. Reading ends early at a value
// that cannot be converted or at a count out of bounds; what was read stays.
// 1 when everything was read, else 0.
[[nodiscard]] int Read_Maker_Nachweis_Data(FILE* stream, NachweisData* data);

// The line-record switch (1 at start); returns the previous value.
int Set_Nachweis_Zeilen_Switch(int on);

// The type record of check data (id 0): New makes the maker's data for the
// owning check's type; Read makes it, reads the text form into it and stores
// it in the check; Write is Write_Maker_Nachweis_Data.
const Check_Model_Type* Get_Nachweis_Data_Type_Table();
