// The page of the global safety factors (stelvo/boden/globale_sicherheiten.h).
#pragma once

struct Globale_Sicherheiten_Satz;

// The page "Globale Sicherheiten" in the sheet context's current view area
// at (x, y), its fields bound to the set (the area argument is not used);
// returns the height used, always 323.
int Sheet_Globale_Sicherheiten(int area, int x, int y, Globale_Sicherheiten_Satz* set);
