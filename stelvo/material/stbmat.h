// The material library: concrete and reinforcing-steel classes of DIN 1045
// (7.88), DIN 1045-1, the Austrian classes and Eurocode 2, with their
// strengths, moduli, strain limits and parabola exponents per design code.
// Strengths and moduli in MN/m², strains in per mille (negative for
// compression), densities in kg/m³.
//
// Code variants: 0 DIN 1045 (1988), 1 DIN 1045-1, 3 Austrian classes and
// tabulated values, 4 Eurocode 2; a negative variant counts as 4.
// Concrete classes: 0 ... 4 B15 ... B55, 5 ... 19 C12/15 ... C100/115,
// 20 ... 29 the Austrian classes, 30 and above a free definition.
// Steel classes: 0 ... 12 as in the steel table, 13 and above free.
#pragma once

#include "stelvo/nad/nad_ec2.h"

struct Material_Set;

constexpr int kLibraryConcreteClasses = 30;
constexpr int kLibraryFreeConcrete = 30;
constexpr int kLibrarySteelClasses = 13;
constexpr int kFckSearchLength = 24;

// Names as the lists print them (with a leading blank).
const char* Concrete_Class_Name(int cls);             // " frei" from 30
const char* Lightweight_Class_Name(int cls);          // classes 5 ... 15, else null
const char* Steel_Class_Name(int cls);                // " frei" from 13
// Bar diameters 6 ... 32 and 0 as pick-list texts: right-aligned in two
// characters ("%2d") or plain.
constexpr int kLibraryBarDiameters = 13;
const char* Bar_Diameter_Text(int index, int right_aligned);

double Concrete_Fck(int newer_codes, int cls);
double Concrete_Fcm(int variant, double fck, double density);
double Concrete_E_Modulus(int variant, int cls, double fck, double density, double* eci);
double Concrete_Eci(int variant, int cls, double fck, double density);
double Concrete_Ecm_Eci_Ratio(int variant, double fcm);
double Concrete_Fctm(int variant, int cls, double fck, double density, double value);
double Concrete_Fctm_Bond(int variant, int cls, double fck, double density, double value);
double Concrete_N(int variant, int cls, double fck);
double Concrete_Eps_C1(int variant, int cls, double fck, double density, double* eps_c1u);
double Concrete_Eps_C2(int variant, int cls, double fck, double density, double* eps_c2u);
double Concrete_Eps_C3(int variant, int cls, double fck, double density, double* eps_cu3);
double Concrete_K_Factor(int variant, double fcm, double ecm, double eps_c1);
double Concrete_Tau_D(int cls, double fck);
int Find_Fck_Class(double fck);
int Old_Grade_Index(double beta_wn);
double Concrete_Unit_Weight(int plain, int density_flag, double density);
double Material_Xd_Limit(const Material_Set* set, double x);
void Material_Partial_Factors(int code, double fck, int kind, double* gamma_c, double* gamma_s,
                              const NAD_EC2* block);
double Material_Kind_Factor(int kind, double fck, double x);
double Select_Constant_By_Flags(int a, int b);
double Steel_Fyk(int cls);
double Steel_Ftk(int cls, double fyk, double* eps_uk);
double Steel_Es(int cls);

// DIN 1045 (1988) grades in the library (index 0 ... 4).
double Library_Beta_WN(int grade);
double Library_Beta_R(int grade);
double Library_E_88(int grade);
