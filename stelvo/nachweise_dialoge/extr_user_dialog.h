// The dialog "Generierung benutzerdefinierter Extremierungsvorschriften":
// the factor lines of a user-defined envelope rule of a check from the
// combination rule, the basis (actions or load cases), the limit state, the
// combination type or the gamma(G) set, and the ticked objects.
#pragma once

struct NachweisNode;
struct Extremierungsvorschrift;

// Runs the dialog; the rule changes only on "erzeugen". Answers 0.
int Edit_User_Extremierung(NachweisNode* check, Extremierungsvorschrift* rule);
