// Stress-strain laws: the preparation of a line's ten law values into a table
// of at most ten segments, each one closed formula over a strain interval, and
// the evaluation of stress and tangent modulus for a strain.
#pragma once

#include "stelvo/zelkextr/xmasque.h"

// The segment that stands for "no stress": all 0, dehnfaktor 1, form -1.
Gesetzabschnitt Leerer_Gesetzabschnitt();

// Prepares the line's pre-strain plane and segment table with the options
// (null: all options zero); 0 without line.
int Prepare_Spannungsdehnungslinie(Spannungsdehnungslinie* l, const Gesetzoptionen* optionen);
// The preparation itself; returns 1.
int Build_Gesetzabschnitte(Spannungsdehnungslinie* l, const Gesetzoptionen* optionen);

// Stress and tangent modulus of one segment for a strain (either output may be null).
void Calc_Abschnitt_Spannung(const Gesetzabschnitt* s, double eps, double* sigma, double* tangente);
// Stress and tangent of a prepared law: the first segment whose bound is not
// below the strain; 0 beyond the last bound and in empty segments.
void Calc_Gesetz_Spannung(const Spannungsdehnungslinie* l, double eps, double* sigma, double* tangente);
