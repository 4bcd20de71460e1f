// Puts the building factors of the active annex's EN 1990 block into the
// Eurocode factor tables that the design checks read.
#pragma once

// Copies the partial factors (persistent and transient, accidental,
// earthquake, serviceability) and the combination factors of the active
// annex into the Eurocode tables (the DIN tables stay), then has the
// installed check module re-derive the factors of its checks. The snow
// factors follow the check module's snow flag. Calling it
// twice gives the same tables.
void Apply_NAD_EC0_Factors();

