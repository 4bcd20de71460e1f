// The plain text form of the check model: a check list with its checks,
// rules (nested to any depth), own combinations and groups. Value sets with
// a nonzero value travel; all-zero sets are left out (a read set starts at
// zero).
#pragma once

#include <cstdio>

#include "stelvo/zelkextr/nachweis_model.h"

// The text form of one combination; 0 on a failed print, a missing line, a
// line without target or a line kind other than 1 or 2.
[[nodiscard]] int Write_Lastkollektiv_Text(FILE* stream, const Lastkollektiv* combination);

// 1 on success, 0 at the first failed print or operation.
[[nodiscard]] int Write_Nachweisgruppe_Text(FILE* stream, const Nachweisgruppe* list);
// Reads a list; rule and combination lines find their targets in the load
// model (a line whose target is missing is skipped). None on any failure,
// with nothing left behind.
[[nodiscard]] Nachweisgruppe* Read_Nachweisgruppe_Text(FILE* stream, const Einwirkungsgruppe* model);
// Appends the read checks to the list (all or none); with no list, as
// Read_Nachweisgruppe_Text. The list, or none on failure.
[[nodiscard]] Nachweisgruppe* Read_Nachweisgruppe_Text_Into(FILE* stream, const Einwirkungsgruppe* model, Nachweisgruppe* list);

// The same with the given resolvers installed for the call (none: the
// current ones).
[[nodiscard]] int Write_Nachweisgruppe_Text_With_Types(FILE* stream, const Nachweisgruppe* list,
                                         const Check_Model_Resolvers* resolvers);
[[nodiscard]] Nachweisgruppe* Read_Nachweisgruppe_Text_With_Types(FILE* stream, const Einwirkungsgruppe* model,
                                                    const Check_Model_Resolvers* resolvers);
