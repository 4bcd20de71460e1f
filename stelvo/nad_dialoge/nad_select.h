// The selection sheet "Nationale Anwendungsdokumente" and the warning that a
// project's annex is missing, which the annex catalogue opens through its
// screen hooks (stelvo/nad/nad_screens.h).
#pragma once

#include <string>

// Registers the two sheets as the catalogue's screen hooks.
void Register_NAD_Screens();

// The selection sheet; result of Load_NAD.
int Select_NAD();
// (Re)fills the list of the selection sheet in the given view area.
void Fill_NAD_Selection_List(int area);
// The warning that the project's annex is missing; 1 when the user asks for
// the selection.
int Show_NAD_Missing_Warning(const char* requested, const char* active);
// The name as the selection list shows it: cut, with "...", while it is wider
// than 180 pixels in the list's bold font.
std::string Shortened_NAD_Name(const char* name);
