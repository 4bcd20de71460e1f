// The page "Äußere Standsicherheit" of the design options: which checks of
// the external stability run and their options (reference quantity of the
// bearing capacity, base friction, settlement limits, the table method of
// the allowable base pressure).
#pragma once

struct WSM_Projekt;

// Adjusts the check selection of the working copy to the chosen way of
// checking and adds the page's elements to the view area.
// The project gives the soil under the base (for the proposed base friction).
void Draw_Seite_Aeussere_Standsicherheit(int area, const WSM_Projekt* p);

// The base friction angle (degrees) that the sliding check computes for a
// smooth (art 0: 2/3 phi) or rough base (art 1: phi, at most 35 degrees)
// from the friction angle phi of the layer under the base: of the layers
// below the excavation d17, the first whose bottom reaches the underside of
// the base (d1 + d2 + d3 below the head), else the last; 0 without a layer
// below the excavation.
double Vorgeschlagener_Sohlreibungswinkel(const WSM_Projekt* p, int art);

// The check bits that the way of checking fixes, applied to the working
// copy; the simplified check of the base pressure always brings the
// eccentricity (gaping-joint) check with it.
void Erzwinge_Nachweis_Schalter();
