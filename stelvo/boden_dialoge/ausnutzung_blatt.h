// The register of the utilisations (stelvo/boden/ausnutzung.h) on a dialog
// sheet.
#pragma once

// The sheet view: columns of the label, the percentage (30 pixels right of
// the second) and the bar; rows drawn from (x, y) down into the view area;
// returns the height used in pixels. A null position draws all rows.
void Set_Ausnutzung_Spalten(int x1, int x2, int x3);
int Draw_Ausnutzung_Position(const char *position, int area, int x, int y, const int *bars);
int Draw_Ausnutzung(int area, int x, int y, const int *bars);
