// The two register pages that edit a DIN 1054:2010 or 2021 partial safety
// factor set: factors on actions (with the SLS factors) and factors on
// resistances. Each builder lays the page out in the sheet context's current
// view area at (x, y), binding its number fields straight to the set, and
// returns the height it used below y. The caller builds the page anew after
// every event; a click on the page's restore link takes effect at that build.
#pragma once

#include "stelvo/boden/tsb_satz.h"

int Sheet_Teilsicherheitsbeiwerte_Einwirkung(int area, int x, int y, Teilsicherheitsbeiwerte_Satz* set);
int Sheet_Teilsicherheitsbeiwerte_Einwirkung_2021(int area, int x, int y, Teilsicherheitsbeiwerte_Satz* set);
int Sheet_Teilsicherheitsbeiwerte_Widerstand(int area, int x, int y, Teilsicherheitsbeiwerte_Satz* set);
int Sheet_Teilsicherheitsbeiwerte_Widerstand_2021(int area, int x, int y, Teilsicherheitsbeiwerte_Satz* set);
