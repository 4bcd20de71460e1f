// Operations on the DIN 1054:2005 partial safety factor set: defaults, copy,
// the block of the versioned data file, default tests and list sections.
#pragma once

#include <cstdio>

#include "stelvo/boden/tsb2005_satz.h"

constexpr double TSB2005_STRUKTURVERSION = 1.3;

double Tsb2005_Default_Einwirkung(int row, int load_case);
double Tsb2005_Default_Widerstand(int row, int load_case);
constexpr double TSB2005_GZ2_DEFAULT = 1.00;

void Init_Teilsicherheitsbeiwerte_2005(Teilsicherheitsbeiwerte_2005_Satz* set, int with_actions,
                                       int with_resistances, int mask);
void Copy_Teilsicherheitsbeiwerte_2005(Teilsicherheitsbeiwerte_2005_Satz* destination,
                                       const Teilsicherheitsbeiwerte_2005_Satz* source);

// The block in the data file already open; 0 on success, 1 on failure (the
// fields read before it keep their new values, the others keep theirs).
// Rows that an older block lacks take their defaults; the mask is not stored.
[[nodiscard]] int Read_Teilsicherheitsbeiwerte_2005(Teilsicherheitsbeiwerte_2005_Satz* set);
[[nodiscard]] int Write_Teilsicherheitsbeiwerte_2005(const Teilsicherheitsbeiwerte_2005_Satz* set);

// 1 when every factor counts as its default; the mask is not looked at.
int Is_Default_Einwirkungen_2005(const Teilsicherheitsbeiwerte_2005_Satz* set);
int Is_Default_Widerstaende_2005(const Teilsicherheitsbeiwerte_2005_Satz* set);

// List sections with a heading of the given level.
void Print_Teilsicherheitsbeiwerte_2005(FILE* list, int level, const Teilsicherheitsbeiwerte_2005_Satz* set);
void Print_Teilsicherheitsbeiwerte_Widerstand_2005(FILE* list, int level,
                                                   const Teilsicherheitsbeiwerte_2005_Satz* set);
