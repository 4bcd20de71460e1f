// Operations on the DIN 1054:2010 and 2021 partial safety factor sets:
// defaults, copy, the block of the versioned data file and the default tests.
// Every operation exists once per edition; the 2021 twins differ only in
// their default table.
#pragma once

#include <cstdio>

#include "stelvo/boden/tsb_satz.h"

// Structure version of the block and the data version of its file.
constexpr double TSB_DATENVERSION = 1.0;
constexpr double TSB_STRUKTURVERSION = 1.2;
// The range of every partial (and global) safety factor: what the factor
// pages let through and the project reader keeps.
constexpr double TSB_BEIWERT_MIN = 0.01;
constexpr double TSB_BEIWERT_MAX = 10.0;

// The default value of an action or resistance row in a design situation.
double Tsb_Default_Einwirkung(int edition_2021, int row, int situation);
double Tsb_Default_Widerstand(int edition_2021, int row, int situation);

// with_actions: the 36 action factors and the two SLS factors take the
// defaults; with_resistances: the 64 resistance factors; always the mask and
// every row switch (1).
void Init_Teilsicherheitsbeiwerte(Teilsicherheitsbeiwerte_Satz* set, int with_actions, int with_resistances,
                                  int mask);
void Init_Teilsicherheitsbeiwerte_2021(Teilsicherheitsbeiwerte_Satz* set, int with_actions,
                                       int with_resistances, int mask);

void Copy_Teilsicherheitsbeiwerte(Teilsicherheitsbeiwerte_Satz* destination,
                                  const Teilsicherheitsbeiwerte_Satz* source);
void Copy_Teilsicherheitsbeiwerte_2021(Teilsicherheitsbeiwerte_Satz* destination,
                                       const Teilsicherheitsbeiwerte_Satz* source);

// Reads the block; with a stream the data-version line first, with null from
// the data file already open. 0 on success, 1 on failure (the fields read
// before the failure keep their new values, the rest and the mask stay).
// Rows that an older block lacks take the reading edition's defaults; the
// row switches are never read.
[[nodiscard]] int Read_Teilsicherheitsbeiwerte(FILE* stream, Teilsicherheitsbeiwerte_Satz* set);
[[nodiscard]] int Read_Teilsicherheitsbeiwerte_2021(FILE* stream, Teilsicherheitsbeiwerte_Satz* set);
[[nodiscard]] int Read_Teilsicherheitsbeiwerte_Record(Teilsicherheitsbeiwerte_Satz* set);
[[nodiscard]] int Read_Teilsicherheitsbeiwerte_2021_Record(Teilsicherheitsbeiwerte_Satz* set);

// Writes the block; with a stream the data-version line first. 0 on
// success, 1 at the first failed write (nothing more is written then).
[[nodiscard]] int Write_Teilsicherheitsbeiwerte(FILE* stream, const Teilsicherheitsbeiwerte_Satz* set);
[[nodiscard]] int Write_Teilsicherheitsbeiwerte_2021(FILE* stream, const Teilsicherheitsbeiwerte_Satz* set);
[[nodiscard]] int Write_Teilsicherheitsbeiwerte_Record(const Teilsicherheitsbeiwerte_Satz* set);
[[nodiscard]] int Write_Teilsicherheitsbeiwerte_2021_Record(const Teilsicherheitsbeiwerte_Satz* set);
// The value lines alone (both editions).
[[nodiscard]] int Write_Teilsicherheitsbeiwerte_Werte(const Teilsicherheitsbeiwerte_Satz* set);

// 1 when every factor of the parts the mask switches on counts as the
// edition's default (equal after rounding the difference to two decimals).
int Is_Default_Einwirkungen(const Teilsicherheitsbeiwerte_Satz* set);
int Is_Default_Einwirkungen_2021(const Teilsicherheitsbeiwerte_Satz* set);
int Is_Default_Widerstaende(const Teilsicherheitsbeiwerte_Satz* set);
int Is_Default_Widerstaende_2021(const Teilsicherheitsbeiwerte_Satz* set);
