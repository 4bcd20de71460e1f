// The factor definition view of the generation dialog: the factor mode,
// the design situation or the factor basis, and the table of the working
// factor rows, laid out in a scrollable view area.
#pragma once

// Clears the area and lays out the view for the current parameters and
// factor rows; a changed radio button takes effect at the next drawing.
void Draw_Lkom_Factor_View(int area);
