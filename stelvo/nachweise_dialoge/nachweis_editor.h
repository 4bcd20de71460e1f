// The check editor's main dialog "Verwaltung der Nachweise": the tree of the
// module's checks on the left, the page of the selected object on the right
// and a bar of buttons above both.
#pragma once

struct Nachweis_Editor_Args;

// Runs the dialog on the module's records. args (or null for the default
// record) gives the flags, the objects to select and receives the current
// numbers on "Ende Nachweise". 1 when ended with "Ende Nachweise", else 0.
int Edit_Nachweise(Nachweis_Editor_Args* args);
int Edit_Nachweise_Default();

// The events of the object pages (codes 13 to 46) and the comment button.
void Handle_Nachweis_Page_Event(int code);
void Edit_Nachweis_Comment();
