// The sheet "AUSGABEOPTIONEN": what the list writers put into the system plot
// and the lists of the external and internal stability.
#pragma once

// words: the seven output-option words of the project record in their order
// (Ausgabe_Allgemein, _Flaechenlasten, _Linienlasten, _Schichtnummern,
// _Hoehenkoten, _Ergebnisse, Momentenbezugspunkt); slip_options: the
// slip-circle option word (bit 0: slip circles are computed). OK stores the
// boxes and sets Eingabe_Geaendert; cancel leaves every word as it was.
// Always 0.
int Edit_Ausgabeoptionen(int* words, int slip_options);
