// Redistribution of an earth-pressure distribution into a figure over its
// depth range that carries the same forces (times a factor), and list
// arithmetic on distributions: difference, vertical sum and the ordinate at
// a depth.
#pragma once

#include "stelvo/boden/erddruck_records.h"

// side 0 passive, other values active; figur the number of the figure. The
// result replaces the array *out (null allowed); returns its count. An empty
// list, a list without depth range and the passive figure 3 give count 0 and
// a null *out.
int Calc_Erddruck_Umlagerung(int side, int figur, int n, const Erddruck_Abschnitt *abschnitte,
                             Erddruck_Abschnitt **out);
int Calc_Erddruck_Umlagerung_Faktor(int side, int figur, int n, const Erddruck_Abschnitt *abschnitte, double f,
                                    Erddruck_Abschnitt **out);
// One section per segment of the polygon (tiefen, ordinaten) of `punkte`
// points, ordinates scaled so that the figure carries f times E_h and E_v of
// the n sections.
int Build_Umlagerung_Abschnitte(int punkte, const double *ordinaten, const double *tiefen, double f, int n,
                                const Erddruck_Abschnitt *abschnitte, Erddruck_Abschnitt **out);

// e_h of a minus e_h of b, and e_v of a plus e_v of b, over the union of their
// depths, split where the result changes sign; new lists owned by the caller
// (null with count 0 when both lists are empty).
void Calc_Erddruck_Differenz(int n_a, const Erddruck_Abschnitt *a, int n_b, const Erddruck_Abschnitt *b, int *anzahl,
                             Erddruck_Abschnitt **liste);
void Calc_Erddruck_Summe_Vertikal(int n_a, const Erddruck_Abschnitt *a, int n_b, const Erddruck_Abschnitt *b,
                                  int *anzahl, Erddruck_Abschnitt **liste);

// e_h at depth z as seen from the section above and from the section below.
void Get_Erddruck_Ordinate(int n, const Erddruck_Abschnitt *abschnitte, double z, double *e_darueber,
                           double *e_darunter);
