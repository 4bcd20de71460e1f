// The member design options as the frame-analysis engine reads them: one
// count line and fixed lines of integers and reals, read by position, so the
// order, the counts and the number formats below are part of the engine's
// input format.
#pragma once

#include <cstdio>

#include "stelvo/design/stbem_data.h"

// Validates the record with section_kind, settles its flange widths from the
// frame's widths at the member's start and end (cm) and appends the member
// lines: "   34 49" and 34 integers and 49 reals while the module's code family
// is below 2, else "   70 116" and 70 integers and 116 reals. `reversed`
// non-zero writes the flange widths for a member that runs against the
// record's direction (the record keeps its own). Write errors are not
// checked here; the result of the last formatted write is returned.
[[nodiscard]] int Write_Stbem_Beambem_Props(FILE* file, STBEM_DATA* record, int section_kind, double start_width,
                              double end_width, int reversed);

// An earlier writer of one bar's member lines, which nothing calls: validates
// the record, stores a and b - a as its flange width and change and writes the
// long layout ("   70 116"), for a member run backwards (flag set) with b and
// the negative change.
[[nodiscard]] int Write_Stbem_Props_Legacy(FILE* file, STBEM_DATA* record, double a, double b, int flag);
