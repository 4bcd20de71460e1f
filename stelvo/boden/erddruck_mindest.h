// Derived active distributions around the minimum earth pressure: the
// minimum earth pressure itself, the governing pressure per layer, the
// distribution with the minimum pressure applied, and the increase of the
// earth pressure by compaction. Each fills the caller's array (reallocated,
// null allowed) and returns its count.
//
// Module state: the kept list of the parts where the minimum pressure
// governs, and the kind of the last main distribution with its
// ohne_zugabschnitt switch, which the compaction pressure repeats.
#pragma once

#include "stelvo/boden/erddruck_records.h"

int Calc_Mindesterddruck_Verteilung(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben,
                                    Erddruck_Abschnitt **abschnitte);
int Calc_Erddruck_Massgebend(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, int mit_mindest,
                             int ohne_zugabschnitt, Erddruck_Abschnitt **abschnitte);
int Calc_Erddruck_Mindest(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, int mit_mindest,
                          int ohne_zugabschnitt, Erddruck_Abschnitt **abschnitte);
// The kept list (owned by the module, valid until the next main
// distribution) and its count.
int Get_Mindesterddruck_Anteile(const Erddruck_Abschnitt **liste);

// Compaction pressure e, its depth t and the at-rest bound grenz of an
// extension record for the active share m; each pointer may be null.
void Get_Verdichtung_Werte(double m, const Erddruck_Verdichtung *verdichtung, double *e, double *t, double *grenz);
// Increase of the earth pressure by compaction for the active share m:
// compaction pressure e_1 of the active share down to depth z, e_2 of the
// at-rest share, slip-surface method art of the limit depth.
int Calc_Verdichtungserddruck(const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, double m, double e_1,
                              double z, double e_2, int art, Erddruck_Abschnitt **abschnitte);

// Releases the kept list (program end; tests).
void Free_Mindesterddruck_Anteile();
