// The wall's answer when the member design options ask the host program for
// a member's concrete class: the wall keeps its concrete classes in the
// design options themselves, so it names none.
#pragma once

struct STBEM_DATA;

// -1 (no class) with the density 0.0.
int Get_Host_Betonklasse(const STBEM_DATA* record, double* density);
