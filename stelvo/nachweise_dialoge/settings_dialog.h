// The dialog "Allgemeine Nachweiseinstellungen": the module-wide settings
// that the factor logic and the generator use for every check, in sections
// that the module flags choose and the user opens and closes.
#pragma once

// Edits the settings; OK writes them and derives the factors anew.
void Edit_Nachweis_Settings();
// Whether a section (0 Eurocode, 1 altitude, 2 timber, 3 DIN 18800,
// 4 DIN 1045-1, 5 DIN 1052:2008, 6 DIN 1055-100) is open.
int Nachweis_Settings_Section_Open(int section);
void Set_Nachweis_Settings_Section_Open(int section, int open);
