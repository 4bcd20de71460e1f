// The two sheets that edit a working copy of the project's 75 partial safety
// factors of DIN 1054:2005; their deviation checks are the wall's.
#pragma once

#include "stelvo/wall/beiwerte_2005_pruefung.h"

// The pages of the two sheets on the working copy of the 75 values.
void Draw_Einwirkungsbeiwerte_2005(int area, double* all);
void Draw_Widerstandsbeiwerte_2005(int area, double* all);

// The sheets "TEILSICHERHEITSBEIWERTE FÜR EINWIRKUNGEN UND BEANSPRUCHUNGEN"
// and "... FÜR WIDERSTÄNDE": OK keeps the edits in the working copy, cancel
// (and Esc) puts back the values the sheet found.
void Edit_Einwirkungsbeiwerte_2005(double* all);
void Edit_Widerstandsbeiwerte_2005(double* all);
