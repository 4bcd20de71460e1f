// The dialog "Programmgestützte Erzeugung von Lastkollektiv-Tabellen": one
// combination of a check composed from the factor tables, with the rule,
// the leading action, limit state, combination type or gamma(G) set or main
// or secondary combination, and the ticked load cases.
#pragma once

struct NachweisTyp;
struct LastkollektivNode;

// 30 when cancelled (the combination unchanged); 32 after "erzeugen", when
// the combination holds its new words and lines.
int Edit_Lkom_Table(const NachweisTyp* type, LastkollektivNode* combination);
