// The ranges of the project's real values (stelvo/projekt/wertebereiche.h)
// for the input dialogs' number fields.
#pragma once

#include "stelvo/projekt/wertebereiche.h"

struct View_Value_Range;

// The range of a field in the units its dialog shows, for the toolkit's
// number fields (Set_Last_Field_Range).
const View_Value_Range* Dialog_Bereich(Wert_Feld feld);
// Binds the range to the last number field of a view area.
void Bereich_Letztes_Feld(int area, Wert_Feld feld);
