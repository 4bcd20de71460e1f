// Superposition of earth-pressure distributions: gathering several section
// lists into one array, scaling them, and summing them over the union of
// their depths with the governing coefficients and citations, optionally
// with the minimum earth pressure.
#pragma once

#include "stelvo/boden/erddruck_records.h"

// Appends copies of the m records of quelle (texts duplicated) to the
// caller's array of n records; returns n + m. Nothing is allocated when
// n + m <= 0; a negative m appends nothing.
int Append_Erddruck_Abschnitte(int n, Erddruck_Abschnitt **abschnitte, int m, const Erddruck_Abschnitt *quelle);
// The same, the appended records scaled by f unless f is 1 (3 decimals).
int Append_Erddruck_Abschnitte_Faktor(int n, Erddruck_Abschnitt **abschnitte, int m, const Erddruck_Abschnitt *quelle,
                                      double f);
// Multiplies the stresses, c_cal and every ordinate pair from e_c to e_wv by
// f; h, coefficients and narrow-area values stay.
void Multiply_Erddruck_Abschnitte(int n, Erddruck_Abschnitt *abschnitte, double f);
void Clear_Mindesterddruck(int n, Erddruck_Abschnitt *abschnitte);

// Superposes the n records of the caller's array and replaces the array by
// the result; returns its count (0 for n < 1, nothing touched). With mindest
// non-zero the minimum earth pressure of the profile is applied. When count2
// is not null, list2 receives the parts where the minimum earth pressure
// governs (empty without mindest); the caller owns both arrays.
int Sum_Erddruck_Verteilungen(int mindest, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben, int n,
                              Erddruck_Abschnitt **abschnitte, int *count2, Erddruck_Abschnitt **list2);
