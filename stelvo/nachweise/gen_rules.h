// Generation rules: the transfer between a stored rule and the combination
// generator (parameters, may-lead marks, modes and groups of the load cases
// and imperfections, the factor rows), and the text lines of a rule's
// factor rows inside the check section.
#pragma once

#include <cstdio>

struct NachweisNode;
struct Generierungsvorschrift;

// Rebuilds the window lists, sets the default marks and modes, and with a
// rule takes its object rows, placement and parameters.
void Load_Generierungsvorschrift(const Generierungsvorschrift* rule);
// Writes the current parameters, object rows and factor rows into the rule,
// or into a new rule of the check; null when the rule cannot be made or its
// object rows cannot be allocated.
Generierungsvorschrift* Store_Generierungsvorschrift(NachweisNode* check, Generierungsvorschrift* rule);
// Copies the working factor rows into the rule (only with user factors).
void Store_Rule_Factor_Rows(Generierungsvorschrift* rule);

// The head "%d %d %d %d %d" (load-case rows, action rows, factor mode,
// situation or basis, imperfection rows), then the action, load-case and
// imperfection rows " %d %d %f %f %f %f".
void Write_Rule_Factor_Rows(FILE* file, const Generierungsvorschrift* rule);
// Reads what the writer wrote; the result of the last scan (fewer than
// five head numbers: that scan's result, the rule keeps standard factors).
[[nodiscard]] int Read_Rule_Factor_Rows(FILE* file, Generierungsvorschrift* rule);
