// The progress window of the checks (stelvo/zelkextr/nachweis_progress.h)
// as the progress hooks of the check calculations.
#pragma once

// Installs the window: a run opens it with its own titles, a label column
// of 150 pixels and the Esc hint, steps its bars and writes the lines under
// them, and closes it at its end. An Esc during a step asks whether to stop;
// yes ends the program through the status files, as the window does.
void Register_Nachweis_Fortschritt_Fenster();
