// The soil-layer dialog "Beschreibung der Bodenparameter".
#pragma once

#include "stelvo/wall/gr_dat01.h"

// Edits the layers on copies: each row keeps either its bottom level or its
// thickness as typed and derives the other from the row above. OK keeps the
// rows thicker than 0.1 cm, lets the last layer reach down to 9999 and sets
// Eingabe_Geaendert; cancel changes nothing.
void Edit_Bodenschichten(int* count, WSM_Bodenschicht** array);
