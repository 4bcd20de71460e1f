// The berm dialog "Beschreibung der Bermen" and the sheet of berm errors.
#pragma once

#include <string>
#include <vector>

#include "stelvo/app/boeschungen.h"
#include "stelvo/wall/gr_dat01.h"

// Edits the berms (at most 10) and the end of the ground surface (d12 angle,
// d13 length, d14 unit weight) on copies; OK stores them and sets
// Eingabe_Geaendert, cancel changes nothing. With phi > 0 (the friction
// angle of the top soil layer) OK refuses slopes steeper than phi: the error
// sheet names them and the dialog stays open.
void Edit_Bermen(int* count, WSM_Berme** array, double* d12, double* d13, double* d14, double phi = -1.0);
// The lines of that sheet: each berm too steep by its number and angle
// against phi, then the end of the ground surface.
std::vector<std::string> Berm_Error_Lines(int bits, const std::vector<Boeschung>& bermen, double beta_g, double phi);
// The sheet "FEHLERMELDUNGEN" listing the slope-angle errors set in `bits`
// (beta_g: the angle at the end of the ground surface, phi: the friction
// angle), until OK; each berm too steep is named by its number and angle.
void Show_Berm_Errors(int bits, const std::vector<Boeschung>& bermen, double beta_g, double phi);
