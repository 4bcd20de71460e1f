// Shared inside the annex module.
#pragma once

#include <string>

// Chooses "Deutschland" (catalogue read, trace, load) when no name is active.
void Ensure_Active_NAD_Name();
// Sets the active name (trace line "SET") without loading.
void Set_Active_NAD_Name(const char* name);
const std::string& Active_NAD_Name_Ref();
// Back to the state at program start: no name chosen, the record not loaded.
void Forget_Active_NAD();
