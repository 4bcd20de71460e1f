// The design-options sheet "BEMESSUNGSOPTIONEN": codes, materials, earth
// pressure, the checks of the external and internal stability and the
// slip-circle search of one project, edited on a working copy that only OK
// writes back.
#pragma once

#include "stelvo/projekt/bemessungsoptionen_werte.h"
#include "stelvo/wall/gr_dat01.h"

// The one working copy of the run; Reset_ empties it (for tests).
Bemessungsoptionen_Arbeitskopie& Bemessungsoptionen_Arbeitskopie_Global();
void Reset_Bemessungsoptionen_Arbeitskopie();

// Runs the sheet. OK writes the working copy into the project, sets
// Eingabe_Geaendert and rebuilds the material record; a change of the
// concrete code with loads in the project first asks (Ask_Normwechsel) and
// converts their load types. Cancel always discards, also after a refused
// change. Returns 0.
int Edit_Bemessungsoptionen(WSM_Projekt* p);
// Forgets what the sheet kept over the run (page, places, the values shown
// at the last load), as at the program's start.
void Reset_Bemessungsoptionen_Lauf();

// Fills the working copy from the project.
void Load_Bemessungsoptionen(const WSM_Projekt* p);
// Writes the working copy into the project in stored units; a value whose
// shown form is unchanged keeps its stored value exactly.
void Store_Bemessungsoptionen(WSM_Projekt* p);

// The allowable tilt into 0 ... 90 degrees, with a message when it was out.
void Clamp_Schiefstellung_zul();
