// Earth pressure of one surcharge (strip, block or line load on the ground
// surface, on a ground-surface segment or on a level at a given depth): the
// depth band over which it acts on the wall back, with its shape, clipped to
// the wall and turned into sections per working layer with the surcharge
// and horizontal-load coefficients of each layer.
//
// Works on the module state of the distribution (erddruck_verteilung.h) and
// is not re-entrant.
#pragma once

#include "stelvo/boden/erddruck_records.h"

// Sections of the surcharge i of the profile for one side (1 active, 0
// passive). The caller's array (null or an earlier one) is replaced by the
// result; returns the count (0 and a null array when the load has no effect).
int Calc_Erddruck_Auflast(int side, int i, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben,
                          Erddruck_Abschnitt **abschnitte);

// Flags of the last run: block load (the band is a triangle of a block or of
// a narrow strip) and shape 6 straddling the wall foot.
int Get_Auflast_Blocklast();
int Get_Auflast_Lastbild6();

// Spread length 2 x_ende tan(winkel) + breite of a block load that spreads
// sideways at the angle winkel (degrees; 45 when outside 0 to 90), and its
// intensity q breite / (2 x_ende tan(winkel) + breite).
double Calc_Blocklast_Verteilungslaenge(double x_ende, double breite, double winkel = 45.0);
double Calc_Blocklast_Intensitaet(double q, double x_ende, double breite, double winkel = 45.0);

// Sections of the depth range z1..z2 per working layer it touches: vertical
// stresses p1, p2 and horizontal stresses q1, q2 of the load at both ends,
// the inclination of the loaded surface (bounded by each layer's phi), the
// mode (1 from the wall, 2 at a distance). Sections are written from index n
// on into room the caller provides; returns the new count. Uses the working
// layers' ordinate records and the working settings of the module.
int Calc_Auflast_Abschnitte(int side, int beiwert_art, int lastbild, double z1, double z2, double p1, double p2,
                            double q1, double q2, double beta_grenz, int modus, int anzahl_schichten,
                            const Erddruck_Schicht *schichten, int n, Erddruck_Abschnitt *abschnitte);
