// The overview of the combinations of a check: a window with one row per
// combination and one column per load case (and imperfection for checks
// that compute non-linearly), each cell the factor of that load case.
#pragma once

struct NachweisNode;

// Shows the combinations of the check that owns the editor's current
// combination; nothing without one. Returns when the window is closed.
void Show_Lkom_Overview();
// The window's size for a check, kept on a screen of the given size.
void Lkom_Overview_Size(const NachweisNode* check, int screen_width, int screen_height, int* width, int* height);
// Fills a view area with the table of the check's combinations.
void Draw_Lkom_Overview(int area, const NachweisNode* check);
