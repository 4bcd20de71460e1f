// The page "Normen/Material" of the design options: concrete and
// geotechnical codes, the partial factors, materials, unit weight, subgrade
// modulus and the switches of the earth-pressure calculation.
#pragma once

#include "stelvo/boden/tsb_satz.h"

// Draws the page into the view area; a click on one of its buttons stores
// the button's identity into *pressed.
void Draw_Seite_Normen_Material(int area, void** pressed);

// Runs what the pressed button of this page opens, on the sheet's local
// copies of the 75 DIN 1054:2005 factors and of the DIN 1054:2010 partial
// safety factors. 0 when the button is not one of this page's.
int Handle_Normen_Material_Knopf(void* pressed, double* beiwerte_2005, Teilsicherheitsbeiwerte_Satz* tsb);
