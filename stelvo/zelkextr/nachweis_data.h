// The check data of one design check: a block of doubles, ints and extra
// ints that the check type's data type fills, with the maker's text form.
#pragma once

#include <cstdio>

// The parameter record of a check type; its third word is the number of
// extra ints a check of that type carries.
typedef const int* (*Nachweis_Param_Lookup)(int check_type);

struct NachweisData {
  int type;          // the check type
  int n_doubles;     // never below 0
  double* doubles;   // start of the one owned block
  int n_ints;        // never below 0
  int* ints;         // behind the doubles in the block
  int* extra_ints;   // behind the ints; as many as the parameter record's third word
  const int* param;  // the check type's parameter record, or none
  void* ext;         // the data type's own extension (the maker's: a line-record table), or none
};

// A record with all values 0; negative counts count as 0. With a lookup the
// parameter record is looked up and its third word (when 0 or more) gives
// the extra ints. Null when the block cannot be allocated.
NachweisData* Create_Nachweis_Data(int type, int n_doubles, int n_ints, Nachweis_Param_Lookup lookup);
// Frees the block and the record, not `param` nor `ext`; null is ignored.
void Free_Nachweis_Data(NachweisData* data);

// The check data of a design check: its record, the record's parameter
// record and its check type; none (type 0) for a missing check or record.
struct Nachweis;
NachweisData* Get_Nachweis_Data(const Nachweis* check);
const int* Get_Nachweis_Data_Param(const Nachweis* check);
int Get_Nachweis_Data_Type_Of(const Nachweis* check);

// The maker's parameter lookup: no check type has a parameter record.
const int* Get_Maker_Nachweis_Param(int check_type);

// Writes the ints, the doubles and the line-record table in `ext` (rows of
// twelve ints, then pairs), each block headed by its count; a missing record
// is written as an empty one. 1 when every write succeeded.
[[nodiscard]] int Write_Maker_Nachweis_Data(FILE* stream, const NachweisData* data);
