// Texts and cell bars drawn straight on the screen (not into a view area).
#pragma once

// Draws text at (x, y) in the font and colour; the previous font and drawing
// colour stay in force afterwards.
void Draw_Text_Font_Colour(int x, int y, const char* text, int font, int colour);
// The same with the colour of a state: -1 greyed, 0 normal, any other state
// highlighted.
void Draw_Text_State_Colour(int x, int y, const char* text, int font, int state);
// Fills the background of n character cells of 8 pixels on a text line whose
// base line is y, from (x - 1, y + 3) to (x + 8 n, y - 10), in colour; the
// drawing colour stays set to it.
void Fill_Cell_Bar(int x, int y, double n, int colour);
// The same in the desktop's background colour; the drawing colour is restored.
void Draw_Bar_Frame(int x, int y, double n);
