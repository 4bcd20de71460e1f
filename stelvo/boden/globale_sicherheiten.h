// Operations on the DIN 1054:1976 global safeties: defaults, copy, the block
// of the versioned data file, the default test and the list of deviating
// values.
#pragma once

#include <cstdio>

#include "stelvo/boden/globale_sicherheiten_satz.h"

constexpr double GLOBAL_STRUKTURVERSION = 1.0;

double Global_Default(int row, int load_case);

// All 27 safeties take the defaults; returns the set.
Globale_Sicherheiten_Satz* Init_Globale_Sicherheiten(Globale_Sicherheiten_Satz* set);
void Copy_Globale_Sicherheiten(Globale_Sicherheiten_Satz* destination, const Globale_Sicherheiten_Satz* source);

// The block in the data file already open; 0 on success, 1 on failure (the
// values read before the failure keep their new values).
[[nodiscard]] int Read_Globale_Sicherheiten(Globale_Sicherheiten_Satz* set);
[[nodiscard]] int Write_Globale_Sicherheiten(const Globale_Sicherheiten_Satz* set);

int Is_Default_Globale_Sicherheiten(const Globale_Sicherheiten_Satz* set);

// Writes nothing and returns 1 when every safety counts as its default;
// otherwise the heading, the sentence and the table of all safeties with the
// deviating ones bold, and 0.
int Print_Globale_Sicherheiten(FILE* list, int level, const Globale_Sicherheiten_Satz* set);
