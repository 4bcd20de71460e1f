// List prints of the envelope rules of the timber checks: the kmod groups of
// a rule, the partial deflection checks and the creep deflection, with the
// factors that the combination lines hand to the calculation.
#pragma once

#include <cstdio>

struct Extremierungsvorschrift;

// The table body of a persistent rule: one block per kmod value, each with
// the lines of its group and of every group of a lower kmod; then the end
// of the table (module kmod, or the EC5 kmod of the active annex).
void Print_Kmod_Groups(FILE* file, const Extremierungsvorschrift* rule);
void Print_Kmod_Groups_EC5(FILE* file, const Extremierungsvorschrift* rule);

// Type 122: part A without permanent loads, part B with the creep factor kdef.
void Print_Deflection_Parts(FILE* file, const Extremierungsvorschrift* rule, int check_number);
// Type 123: gamma times (1 + kdef).
void Print_Creep_Deflection(FILE* file, const Extremierungsvorschrift* rule, int check_number);
// Type 222: the parts A, B and C switched on by data[0..2] (the check's data
// words 2 to 4), kdef of the EC5 block for the module's service class.
void Print_Deflection_Parts_EC5(FILE* file, const Extremierungsvorschrift* rule, int check_number, const int* data);
