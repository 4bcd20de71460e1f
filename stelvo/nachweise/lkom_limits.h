// The combination generator's four count limits and its five generation
// defaults: small stores that the module's settings record carries.
#pragma once

// b is the generation limit; the third limit is at most b, the
// immediate-creation limit at most the third; a positive rule limit below
// the immediate-creation limit is raised to it.
void Set_Lkom_Limits(int rule, int generation, int third, int immediate);
// Any output may be null.
void Get_Lkom_Limits(int* rule, int* generation, int* third, int* immediate);

// also without imperfections, different imperfections simultaneously,
// imperfections with both signs, leading load case unfavourable, generate
// main combinations.
void Set_Lkom_Generation_Defaults(int without, int different, int both_signs, int leading_unfavourable,
                                  int main_combinations);
void Get_Lkom_Generation_Defaults(int* without, int* different, int* both_signs, int* leading_unfavourable,
                                  int* main_combinations);
// Back to the limits and defaults of program start (for tests).
void Reset_Lkom_Limits();
