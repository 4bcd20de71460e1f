// Tables of the load combinations of a check in a list file: a matrix (one
// row per combination, one column per load case) or, for many load cases, a
// list (one block per combination); and the row-wise table of the
// combinations of the editor's current check.
#pragma once

#include <cstdio>

struct NachweisNode;
struct Generierungsvorschrift;

// The combinations of the check, headed as those of the generation rule when
// one is given (the rule's combinations are then those of the check passed);
// 1.
int Print_Check_Lkoms_Table(const NachweisNode* check, const Generierungsvorschrift* rule, FILE* file);

// The combinations of the check owning the editor's current combination;
// nothing without one.
void Print_Generated_Lkoms_Table(FILE* file);

// The factor of a load case (an imperfection by its negated number) in a
// combination: that of its first line; found is cleared when none names it.
struct LastkollektivNode;
double Lkom_Factor_Of(const LastkollektivNode* combination, int lastfall, bool* found);
