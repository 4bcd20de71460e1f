// Plain operations on the pressure ordinates of earth-pressure sections.
#pragma once

struct Erddruck_Abschnitt;

// Multiplies the eight pressure ordinates of each of the n sections
// (horizontal, vertical, water and vertical water, top and bottom) by the
// factor; nothing for n < 1. Unlike the library's scaling it knows nothing of
// a factor applied before, so two scalings multiply.
void Scale_Erddruck_Ordinaten(double faktor, int n, Erddruck_Abschnitt* sections);

// Resultants of the horizontal and vertical pressure diagrams of n sections:
// E_h with the depth z_h of its centroid, and E_v (the areas of the diagrams
// over the depth, m and kN/m2 give kN/m). *reserviert is set to 0.
void Erddruck_Diagramm_Resultierende(double* e_h, double* e_v, double* reserviert, double* z_h, int n,
                                     const Erddruck_Abschnitt* sections);
