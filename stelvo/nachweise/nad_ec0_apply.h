// Puts the building factors of the active annex's EN 1990 block into the
// Eurocode factor tables that the design checks read.
#pragma once

// Copies the partial factors (persistent and transient, accidental,
// earthquake, serviceability) and the combination factors of the active
// annex into the Eurocode tables (the DIN tables stay), then has the
// installed check module re-derive the factors of its checks. Calling it
// twice gives the same tables.
void Apply_NAD_EC0_Factors();

// The check module's snow flag (1: the structure stands more than 1000 m
// above sea level), asked at every application; without a function the
// flag counts as 0, the module's default.
typedef int (*NAD_Snow_Flag_Function)();
void Set_NAD_Snow_Flag_Function(NAD_Snow_Flag_Function function);
