// The combination generator's current parameters and the working words it
// keeps in the entries of the flat load tables. Loading a generation rule
// or the generation dialog fills the parameters; the generator, the factor
// rows and the rule storage read them.
#pragma once

struct NachweisNode;

struct Lkom_Generator_Parameters {
  int check_index;              // position of the check; beyond the list: the first check
  int rule;                     // 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800, 3 characteristic
  int limit_state;              // 0 ultimate, 1 serviceability
  int combination;              // 0 rare, 1 frequent, 2 quasi-permanent
  int without_imperfections;    // candidates without an included imperfection allowed
  int different_imperfections;  // more than one included imperfection allowed
  int both_signs;               // every included imperfection with +1 and -1
  int leading_unfavourable;     // rules 0 and 1: a load case of the leading action unfavourable
  int main_combinations;        // rule 2: the main-combination pass
};
Lkom_Generator_Parameters* Lkom_Generator_Params();

// The check at the parameters' check index (the first check when the index
// lies beyond the list); null without checks.
NachweisNode* Lkom_Parameter_Check();

// Working words of FlatLastfall::generator and FlatImperfektion::generator.
enum {
  LKOM_MODE = 0,   // 1 favourable only, 2 unfavourable only, 3 both
  LKOM_STATE = 1,  // load case: 0 absent, 1 favourable, 2 unfavourable, <0 suppressed;
                   // imperfection: 1 not included, 2 included
  LKOM_GROUP = 2,  // 0 or 1 ... 9
  LKOM_SIGN = 3,   // imperfections: +1 or -1
};

// Set when the current check's type computes non-linearly (calculation mode
// 2): only then are imperfections enumerated.
int Lkom_Imperfection_Switch();
void Set_Lkom_Imperfection_Switch(int on);
