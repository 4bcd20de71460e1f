// Where the program's small dialogs open: each keeps the centre it was left
// at for the rest of the run; -1 until its first opening places it in the
// middle of the screen.
#pragma once

struct Dialog_Ort {
  int x = -1, y = -1;
};

struct Dialog_Orte {
  Dialog_Ort normwechsel;          // the warning of a code change
  Dialog_Ort einwirkungsbeiwerte;  // the partial factors of actions (2005)
  Dialog_Ort widerstandsbeiwerte;  // the partial factors of resistances (2005)
  Dialog_Ort bermen_fehler;        // the messages of the berm check
};

Dialog_Orte& Stelvo_Dialog_Orte();
// Forgets every place, as at the program's start.
void Reset_Stelvo_Dialog_Orte();
