// Lightening and darkening of colours through the HLS model: the lightness
// is scaled by 1 + percent / 100, hue and saturation stay.
#pragma once

// r, g, b in 0..255, changed in place.
void Shade_RGB(int* r, int* g, int* b, double percent);
// The nearest palette index of the shaded colour.
int Shade_Colour(int colour, double percent);
