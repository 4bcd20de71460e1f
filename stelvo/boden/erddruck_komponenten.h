// Breakdown of a profile's earth pressure into ten named components for
// display (soil weight, cohesion, at-rest and active shares, weighted sum,
// redistribution, compaction and the resulting distribution), kept in a
// store of result records that lives until the next breakdown.
#pragma once

#include "stelvo/boden/erddruck_ergebnis.h"

enum { ERDDRUCK_KOMPONENTEN = 10 };

// side 0 passive (left-hand lists), other values active (right-hand lists);
// verdichtung and umlagerung may be null. Returns the count of component 10
// and hands its list (the store's own, valid until the next call) through
// out when the count is positive.
int Calc_Erddruck_Komponenten(int side, int massgebend, const Erddruck_Profil *profil,
                              const Erddruck_Vorgaben *vorgaben, const Erddruck_Verdichtung *verdichtung,
                              const Erddruck_Umlagerung *umlagerung, const Erddruck_Abschnitt **out);
// For k from 0 to 9: the count of component k + 1's right-hand (rechts
// non-zero) or left-hand list, the list itself through liste when the count
// is positive; 0 for any other k.
int Get_Komponente_Anzahl(int rechts, int k, const Erddruck_Abschnitt **liste);
// The record of component k + 1; null for k outside 0 to 9 or a record
// without sections on either side.
const Erddruck_Ergebnis *Get_Komponente(int k);
// The component kind of the last breakdown: 1 active with an active share,
// 2 active at rest only, 3 passive (0 before the first).
int Get_Komponenten_Art();
// Releases the store (program end; tests).
void Free_Erddruck_Komponenten();
