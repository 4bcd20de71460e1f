// The design parameters of a check list applied to a factor query.
#pragma once

struct FactorRequest;
struct Nachweisgruppe;

// For a query of the ultimate limit state (limit_state 1): the table variant
// (the bits of `variant` above bit 2 kept) follows the list's second
// parameter, 2 giving variant 2, 3 variant 4 and any other value variant 1,
// and bit 0 of `flags` (the snow tables) the list's snow flag. A list without
// a parameter record, or no list, gives the check module's snow flag and its
// second "Para:" value instead. 1 when the query was set, 0 when it is of
// another limit state or null (then left as it was).
int Apply_Nachweis_Parameter_To_Request(FactorRequest* request, const Nachweisgruppe* list);
