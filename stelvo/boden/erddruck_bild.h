// Drawing of one earth-pressure distribution into the open graphic block of
// the earth-pressure diagram: filled ordinate areas on one side of the axis
// with their outlines, value labels in a column beside them, "M" marks where
// the minimum earth pressure governs, lightning bolts where the ordinate is
// missing, and for the plain earth-pressure kinds the labels of block
// extremes and kinks and optional circled signs.
#pragma once

#include "stelvo/boden/erddruck_diagramm.h"
#include "stelvo/boden/erddruck_ergebnis.h"
#include "stelvo/boden/erddruck_records.h"

// Top and bottom ordinate of a section for the record's `ordinate` kind:
// 2 e_v, 4 e_w, 6 e_c, 7 e_h - e_c, every other value e_h. A difference with
// a missing term is the missing value.
void Erddruck_Bild_Ordinaten(const Erddruck_Abschnitt *a, int ordinate, double leerwert, double *oben,
                             double *unten);

// record: the four colour overrides; factor and decimals of the side;
// muster_aussen .. mit_e_v the record's fields; side 0 left of the axis, 1
// right; extent the largest drawn ordinate; label room and text size already
// in ordinate and depth units; u and d ordinate and depth units per cm.
void Draw_Erddruck_Bild(const Erddruck_Ergebnis *record, int n, const Erddruck_Abschnitt *sections, double factor,
                        int decimals, int muster_aussen, int muster_innen, int vorzeichen, double leerwert,
                        int ordinate, int mit_e_v, int side, double axis, double extent, double label_room,
                        double text_size, double u, double d, const Erddruck_Diagramm *settings);

// The lightning bolt of a missing ordinate at (x, y), turned by +90 degrees
// for a non-zero turn and -90 degrees otherwise.
void Draw_Blitz_Symbol(int turn, double x, double y, double x_unit, double y_unit);
