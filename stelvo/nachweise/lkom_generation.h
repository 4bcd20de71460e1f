// The dialog "Generierung von Lastkollektiven": the check and the
// restrictions under which the combination generator enumerates the load
// combinations of a check, and the standard generation rule that a new
// check gets with the same defaults.
#pragma once

struct NachweisNode;
struct NachweisTyp;
struct Generierungsvorschrift;

// A new generation rule of the check with the dialog's defaults: the
// check type's default rule, limit state and combination type, the
// module's generation defaults, one object row per flat action, load case
// and imperfection, standard factors. Null when memory runs out (nothing
// is left behind). The check's rule count is the caller's.
Generierungsvorschrift* Create_Standard_Generierungsvorschrift(NachweisNode* check);

// The index of a type's default code among the bit codes 1, 2, 4, 8 ...
// (count of them); -1 for any other code, which presets nothing.
int Lkom_Code_Index(int code, int count);
// Whether the check's type allows combinations in the module's mode.
bool Nachweis_Allows_Lkoms(const NachweisNode* check);
// The combination type a new rule starts with: for DIN 1055-100 ultimate
// limit states the global gamma(G) set (from 0), else the type's default
// serviceability combination (-1 for none).
int Lkom_Default_Combination(const NachweisTyp* type, int rule, int limit_state);
