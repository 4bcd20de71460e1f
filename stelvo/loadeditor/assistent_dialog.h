// The build assistant "Assistent zur Laststrukturierung": page 1 picks one of
// the available load schemes, page 2 takes the scheme's inputs, "fertig"
// runs the scheme's generator and rebuilds the editor's tree. Cancelling on
// either page leaves the model as it was. Nothing is shown while no scheme
// is available.
#pragma once

void Run_Laststruktur_Assistent();

// The remembered centre of the dialog (x < 0: the screen centre next time).
void Assistent_Position(int* x, int* y);
