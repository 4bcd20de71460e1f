// Thickness-weighted mean of one soil parameter over a depth interval of a
// layered profile (layers given by their thicknesses from depth 0 down).
#pragma once

// The mean over [z, z + t] when t > 0; the value of the layer that holds
// depth z when t <= 0 (a boundary depth belongs to the upper layer, a depth
// below the last layer to the last layer); 0 for n < 1. A part of the
// interval below the last layer adds nothing and still counts in t; an
// interval wholly above the first layer gives the first layer's value.
double Calc_Schichtmittelwert(double t, double z, int n, const double *dicke, const double *wert);
