// The picture of a listed slip circle: the circle, its sliding body cut into
// numbered slices over the soil layers, the ground-water line, the
// structures, anchors and piles, as one graphic block of the list.
#pragma once

#include <cstdio>

// The tallest picture in cm: with its heading and the circle's values above
// it, a picture stands on one page.
constexpr double GLEITKREIS_BILD_HOEHE_MAX = 16.0;

// The denominator of the first standard scale at which an extent of
// y_ausdehnung x z_ausdehnung metres fits a picture `breite` cm wide and
// `hoehe` cm high; 0 when not even 1:5000 fits.
int Gleitkreis_Bild_Massstab(double breite, double hoehe, double y_ausdehnung, double z_ausdehnung);

// The height in cm of the picture that Write_Gleitkreis_Bild would draw of
// the working state; 0 when it draws none. A picture `breite` cm wide is at
// most twice as high, and never higher than GLEITKREIS_BILD_HOEHE_MAX.
double Gleitkreis_Bild_Hoehe(double breite);

// Draws the circle of the working state with its slices into the list and
// moves the list position up by half a centimetre after it. 1 when no scale
// fits (the scale message is sent, nothing is drawn) or there are no slices;
// 0 when drawn or without list file.
[[nodiscard]] int Write_Gleitkreis_Bild(FILE* liste, double breite);
