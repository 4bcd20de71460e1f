// Shared inside the annex module.
#pragma once

#include <string>

// Chooses "Deutschland" (catalogue read, trace, load) when no name is active.
void Ensure_Active_NAD_Name();
// Sets the active name (trace line "SET") without loading.
void Set_Active_NAD_Name(const char* name);
const std::string& Active_NAD_Name_Ref();
// The warning that the project's annex is missing; 1 when the user asks for
// the selection.
int Show_NAD_Missing_Warning(const char* requested, const char* active);
// Back to the state at program start: no name chosen, the record not loaded.
void Forget_Active_NAD();
// The name as the selection list shows it: cut, with "...", while it is wider
// than 180 pixels in the list's bold font.
std::string Shortened_NAD_Name(const char* name);
