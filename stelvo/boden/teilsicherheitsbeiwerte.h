// Operations on the DIN 1054:2010 partial safety factor set: defaults, copy
// and its block in the versioned data files (the project file carries one).
//
// Block layout: the data-version line (only when a stream is given), the
// structure-version line 1.2, per design situation three lines (action rows
// 0-8, resistance rows 0-3, resistance rows 4-15), the two SLS factors and
// the mask. Blocks of structure version 1.0 lack resistance rows 6, 7 and
// 10-15, those of 1.1 rows 10-15; such rows take the 2010 defaults.
#pragma once

#include <cstdio>

#include "stelvo/boden/teilsicherheitsbeiwerte_satz.h"

constexpr double TSB_DATENVERSION = 1.0;
constexpr double TSB_STRUKTURVERSION = 1.2;

// Actions (with the SLS factors) when with_actions is nonzero, resistances
// when with_resistances is nonzero; always the mask and all row switches 1.
void Init_Teilsicherheitsbeiwerte(Teilsicherheitsbeiwerte_Satz* set, int with_actions, int with_resistances,
                                  int mask);
void Copy_Teilsicherheitsbeiwerte(Teilsicherheitsbeiwerte_Satz* destination,
                                  const Teilsicherheitsbeiwerte_Satz* source);
// 0 on success, 1 on failure. With a stream the data file is started on it
// (its version line); with null the data file already open is used. A field
// that cannot be read ends the read: what was read stays, the rest (and the
// mask) keep what the set held.
int Read_Teilsicherheitsbeiwerte(FILE* stream, Teilsicherheitsbeiwerte_Satz* set);
// 0 on success, 1 at the first failed write (nothing more is written then).
int Write_Teilsicherheitsbeiwerte(FILE* stream, const Teilsicherheitsbeiwerte_Satz* set);
int Write_Teilsicherheitsbeiwerte_Werte(const Teilsicherheitsbeiwerte_Satz* set);

// Default of action row r (0-8) or resistance row r (0-15) in situation s.
double Teilsicherheitsbeiwert_Einwirkung_Standard(int row, int situation);
double Teilsicherheitsbeiwert_Widerstand_Standard(int row, int situation);
