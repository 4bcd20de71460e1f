// Two services of the member design options that no command of the wall
// calls: the table of the material safety factors for the list, and the
// option data sets opened outside the sheet.
#pragma once

#include <cstdio>

// The partial factors of concrete and reinforcement for the design
// situations 0 "ständig+veränderlich", 1 "Ermüdung", 2 "Erdbeben",
// 3 "außergewöhnlich" as a table of the list format. The result of the last
// write (negative when it failed).
int Print_Stbem_Material_Factors(FILE* list, const double concrete[4], const double steel[4]);

// The data-set dialog of the option record with the sheet's reader and
// writer; 1 when a data set was loaded into the working copy.
int Edit_Stbem_Datasets(int section_kind);
