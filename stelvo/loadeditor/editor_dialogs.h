// The editor's two small dialogs: the display standard ("Darstellungsoptionen")
// and the names of the ten alternative groups.
#pragma once

// Offers the standards of the current editor record by name; on OK `norm`
// becomes the chosen one, the action labels are rewritten and a shown action
// page is shown again. 1 on OK, 0 on cancel (nothing changed).
int Edit_Darstellungsoptionen();

// A table of the letters A ... J and the group names; on OK every name is
// stored trimmed and shortened until its slot ("A: " and the name) fits 250
// pixels of the sheet font, and a shown load-case page is shown again. 1 on
// OK, 0 on cancel (names unchanged).
int Edit_Alternativgruppen_Namen();

// Stores a group name trimmed behind its prefix and shortened from the end
// until the slot's text is at most 250 pixels wide in the sheet font; 0 for
// an index outside 0 ... 9.
int Store_Alternativgruppe_Name(int index, const char* text);
