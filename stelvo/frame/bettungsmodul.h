// The subgrade modulus of the base from the settlement check.
#pragma once

struct WSM_Projekt;

// The subgrade modulus of the base in kN/m3, the project's unit, from the
// settlement check of DIN 1054:1976 (the smallest over its combinations);
// the project's given modulus when the check finds none. Runs the foundation data and the model
// (no engine run) with the settlement check switched on, then gives the way
// of checking and the switch back; releases every check result and leaves
// the foundation data of that code in the project. A modulus below
// untere_grenze (the least one a user may type, kN/m3) is raised to it, and
// a message names the correction as the project reader notes one.
double Calc_Bettungsmodul_Setzung(WSM_Projekt* p, double untere_grenze);
