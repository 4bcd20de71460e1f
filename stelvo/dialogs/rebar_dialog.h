// The reinforcement-area dialog of the material tools.
#pragma once

// The dialog "Bew.fläche Stabstahl": numbers of bars per diameter (kept
// between calls, as is the dialog's place); the total area in m² when
// confirmed, -1 when cancelled.
double Bar_Area_Dialog();
