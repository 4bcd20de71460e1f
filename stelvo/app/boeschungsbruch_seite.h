// The page "Böschungsbruch" of the design options: the slip-circle search
// settings of the working copy, in cm in the sheet's wall frame (origin at
// the rear upper corner of the stem, z downward).
#pragma once

#include "stelvo/wall/gr_dat01.h"

// The eight outline corners in the sheet's wall frame: corner 0 the front
// lower end of the toe, corner 7 the rear lower end of the heel.
void Calc_Blatt_Wandumriss(const WSM_Geometrie& g, double y[8], double z[8]);

// Takes the outline of the project being edited (at every opening).
void Set_Boeschungsbruch_Umriss(const WSM_Geometrie& g);

// Draws the page into the view area; first clamps the allowable tilt.
void Draw_Seite_Boeschungsbruch(int area);
