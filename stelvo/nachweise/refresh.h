// Refresh of every check after the load structure, the factor tables or the
// annex may have changed: standard envelope rules get fresh factor lines (or
// the automatic rules of the design situations), generation rules run again
// and store their counts, explicit object lists are cleaned.
#pragma once

struct NachweisNode;
struct Generierungsvorschrift;

// 0 without flat load cases (nothing done); else 1 when a standard rule got
// other lines or a check has a generation rule, 0 otherwise. Checks whose
// type is unknown are left as they are.
int Refresh_Nachweis_Factors();
// The entry the load and check model calls.
int Refresh_Nachweis_Factors_Hook();
// Replaces the check's standard envelope rules by the automatic rules of
// the design situations that the trailer's automatic word asks for and the
// load structure holds; user-defined rules follow them, all renumbered.
void Create_Auto_Extremierungen(NachweisNode* check);
// Runs the generator with every may-lead mark of the flat actions saved
// and restored; the number of marks restored.
int Generate_Lkoms_Keeping_Leading_Flags();
// Loads the rule into the generator, applies its factor rows, generates
// (may-lead marks kept) and stores the result back into the rule; the
// generator's candidates are discarded.
void Regenerate_Generierungsvorschrift(NachweisNode* check, Generierungsvorschrift* rule);
