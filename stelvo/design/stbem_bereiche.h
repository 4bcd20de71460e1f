// The ranges of the values of a member record that the design of a wall
// member uses: one table that the project reader corrects a read record to
// and the member's option sheet binds to its number fields, so that what
// the sheet lets through the reader keeps.
#pragma once

#include "stelvo/design/stbem_data.h"

struct Stbem_Bereich {
  const char* name;  // as the messages name it
  double STBEM_DATA::*feld;
  double lower, upper;  // in the record's units
  bool null_erlaubt;    // 0 marks a value the member's section has not (the side axes of a two-faced section)
};

// The table; *n takes its length.
const Stbem_Bereich* Stbem_Bereiche(int* n);
// Whether a record's value lies within its range (or is the allowed 0).
bool Stbem_Im_Bereich(const Stbem_Bereich& b, double value);

// The range of a number field of the option sheet bound to a value of the
// working copy, in the form the working copy holds it (strains as their
// magnitudes); null when the address is no ranged value of the working copy.
struct Stbem_Feldbereich {
  const char* name;
  double lower, upper;
};
const Stbem_Feldbereich* Stbem_Feldbereich_Von(const double* feld);
