// Fill colour and hatch of a soil layer in plots, from its shear strength:
// a cohesive layer by its cohesion, a non-cohesive one by its friction
// angle. With the alternation on, two layers of the same hatch class drawn
// one after the other get different hatches.
#pragma once

// phi in degrees, c in kN/m2; k shifts a layer into the cohesive tables
// (callers pass 0). Packed red | green << 8 | blue << 16.
int Get_Boden_Farbe(double phi, double c, double k);
// The pale variant, as the index of the nearest palette colour.
int Get_Boden_Farbe_Hell(double phi, double c, double k);
// The fill-pattern number of the list's graphic records.
int Get_Boden_Schraffur(double phi, double c, double k);
// Program-wide; compares with the class of the previous call of any plot.
void Set_Boden_Schraffur_Wechsel(int ein);
