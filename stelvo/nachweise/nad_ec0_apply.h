// Puts the building factors of the active annex's EN 1990 block into the
// Eurocode factor tables that the design checks read.
#pragma once

// Copies the partial factors (persistent and transient, accidental,
// earthquake, serviceability) and the combination factors of the active
// annex into the Eurocode tables (the DIN tables stay), then has the
// installed check module re-derive the factors of its checks. The snow
// factors follow the check module's snow flag. Calling it
// twice gives the same tables. Ends with the redraw of the check editor's
// current envelope-rule page, when the editor registered one, and returns
// that redraw's result (0 without one).
int Apply_NAD_EC0_Factors();

// The editor's redraw of its current envelope-rule page: the page's result,
// or 0 when no rule is shown. The editor lies above the factor tables and
// registers it at start-up; null unregisters it.
void Set_EC0_Page_Redraw(int (*redraw)());

