// Flags of the national annexes on the screen, from the picture
// NAD\EuroFlags.bmp of the DATA directory: one cell of 26 x 19 pixels per
// annex number; nothing is drawn without DATA.
#pragma once

void Draw_Active_NAD_Flag(int x, int y);
void Draw_Catalogue_Flag(int x, int y, void* number);  // user data: int*
void Draw_NAD_Flag(int x0, int y0, int x1, int y1, int mode, int n);
