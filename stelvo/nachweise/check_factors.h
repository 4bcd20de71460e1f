// Factors of the load cases in bridge-specific folders (action type codes
// 101 ... 127): combination and partial safety factors chosen by the check
// type, read from the built-in bridge factor block, the fixed rules and the
// active annex's EN 1990 and EN 1992 blocks.
#pragma once

// The built-in bridge factor block. Lists of partial factors are indexed
// 1 ... 12 (place 0 unused), combination-factor rows 0 ... 12.
struct Bridge_Factor_Block {
  int bridge_kind;  // 0 road bridge, 1 footbridge, 2 railway bridge
  int unread_ints[22];
  double unread_doubles[8];
  double gamma_persistent[3][13];
  double gamma_accidental[3][13];
  double psi0[3][13], psi1[3][13], psi2[3][13], psi1_infrequent[3][13];
  double psi_T_uls[3];
  double psi_T_rare[3];
  int unread_one;
  double track_factor[3];  // 1, 2, 3 and more alternative railway load-case types
  double r_sup_pre, r_sup_post, r_inf_pre, r_inf_post;
  int unread_four;
  double settlement_factor;
  double temperature_factor;
  double unread_tail_a;
  int unread_tail_b, unread_tail_c;
  double unread_tail_d;
};

// The block in use (its built-in values until replaced).
const Bridge_Factor_Block* Get_Bridge_Factor_Block();
// The built-in values.
const Bridge_Factor_Block* Default_Bridge_Factor_Block();
// Replaces the whole block by a copy of the given one (null: the built-in values).
void Set_Bridge_Factor_Block(const Bridge_Factor_Block* block);

// Writes (psi dom, psi sub, gamma sup, gamma inf) of a load case whose folder
// has the action type code, for a check of the given type. data: the check's
// 20 data words (words 1 and 4 are read); null stands for 20 zero words. A
// few selections leave the outputs as they were; null outputs are allowed.
void Get_Check_Factors(int check_type, int action_code, const int* data, double* psi_dom, double* psi_sub,
                       double* gamma_sup, double* gamma_inf);

// The common preparation: counts the load cases of the possible-settlement
// folders (type 108) and of the alternative railway load-case types (122).
// Answers the railway count, capped at 3 when the track factor applies.
int Prepare_Bridge_Factors();
