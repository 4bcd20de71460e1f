// The page "Äußere Standsicherheit" of the design options: which checks of
// the external stability run and their options (reference quantity of the
// bearing capacity, base friction, settlement limits, the table method of
// the allowable base pressure).
#pragma once

// Adjusts the check selection of the working copy to the chosen way of
// checking and adds the page's elements to the view area.
void Draw_Seite_Aeussere_Standsicherheit(int area);

// The check bits that the way of checking fixes, applied to the working
// copy; the simplified check of the base pressure always brings the
// eccentricity (gaping-joint) check with it.
void Erzwinge_Nachweis_Schalter();
