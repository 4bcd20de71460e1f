// Material sets of the material library: the concrete and steel records of
// one design with the design code and the partial factors; every property of
// a record is derived from its class index. Units as in stbmat.h.
#pragma once

#include <cstdio>

#include "stelvo/nad/nad_ec2.h"

struct Material_Concrete_Record {
  int cls;  // concrete class of the library
  int lightweight;
  double fck;
  double caller_a;
  double eps_a;  // eps_c2 (eps_c1 after the switch to structural values)
  double eps_b;  // eps_c2u (eps_c1u)
  double n;
  double E;  // Ecm
  double density;
  double fctm;
  double fcm;
  double caller_b[5];  // [3] creep coefficient, [4] shrinkage strain (per mille, negative)
  int caller_i[3];
  double caller_c[6];
  char name[24];
  double fcd;  // beta_R under DIN 1045 (1988)
  double eta1;
  double fctk;  // 0.7 fctm
  double cleared[2];
  double alpha;  // alpha_cc
  int nonlinear_curve;  // set by the structural values of the nonlinear curve
};

struct Material_Steel_Record {
  int cls;
  double fyk;
  double fy;  // the yield value from which fyd is formed
  double ftk;
  double cleared;
  double eps_uk;  // per mille
  double eps_s;   // strain limit of the design, per mille
  double Es;
  double caller;
  char name[24];
  double fyd;
  double ftd;
};

struct Material_Set {
  int code;           // 0 DIN 1045 (1988), 1 the newer codes
  int restrict_flag;  // normal-weight concrete only; EC2 table variant 0
  int austrian;
  int ec2;
  int ec2_bridge;
  int steel_option;  // 0: factor 1.3 for nonlinear analysis, else 1.1; 2 glass fibre
  int caller_i[2];
  double gamma_c;
  double gamma_s;
  int diagram;  // 1 nonlinear curve, 2 or 3 bilinear, other parabola-rectangle
  double modular_ratio;
  int concrete_count;
  int steel_count;
  Material_Concrete_Record* concretes;
  Material_Steel_Record* steels;
  NAD_EC2* code_block;
  int nonlinear;
  double xi;  // x/d limiting the steel strain; 0: the yield strain
};

int Material_Code_Variant(const Material_Set* set);

void Material_Set_Init(Material_Set* set);
int Material_Set_Alloc(Material_Set* set, int concrete_count, int steel_count);
void Material_Set_Free(Material_Set* set);
void Material_Set_Reset(Material_Set* set);
void Material_Set_Copy(const Material_Set* source, Material_Set* target);
void Steel_Record_Copy(const Material_Steel_Record* source, Material_Steel_Record* target);
int Material_Set_Normalise(Material_Set* set);
int Material_Set_Derive(Material_Set* set, int refresh);
void Material_Set_Put(Material_Set* set, int kind, int index, double a, double b, double c, double d,
                      double e, double f, double g);
int Material_Set_Structural_Values(Material_Set* set, double gamma_c, double gamma_s, int mode);
int Material_Set_Restore(Material_Set* set);
// Writes the table of the first concrete record and of the steel records
// (the record steel_index first, the other one when second_steel is set and
// its class differs or is free) into a list, with a legend of the symbols
// when legend is set, inside the given margins.
void Material_Set_Print(FILE* list, const Material_Set* set, int steel_index, int second_steel, int nonlinear,
                        int legend, double margin_cm, int margin_chars);
// "  --- " for a negative n, "%6.2f" below 100, " Block" from 100 (static text).
const char* Format_Exponent(double n);
