// The partial safety factors of DIN 1054:2005 carried by the project: the
// deviation checks against the standard tables (75 values, 39 for actions
// and effects, rows of LF 1, LF 2, LF 3, followed by 36 for resistances).
#pragma once

constexpr int BEIWERTE_2005 = 75;
constexpr int EINWIRKUNGSBEIWERTE_2005 = 39;

// Column 0..2: 1 when the value equals its standard value within 0.00001
// (rows 11 and 12 compare their first value with 1.0 whatever the column),
// else 0. Column -1: the number of deviating values among rows 0..10 and the
// first values of rows 11 and 12.
int Check_Einwirkungsbeiwerte_2005(const double* actions, int row, int column);
// The same for the resistances (all 36 values count); `all` points to the 75.
int Check_Widerstandsbeiwerte_2005(const double* all, int row, int column);
