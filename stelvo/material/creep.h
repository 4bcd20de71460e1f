// Creep coefficient and shrinkage strain of concrete (Eurocode 2 annex
// formulas; shrinkage also in the DIN 1045-1 form). h0 in mm, times in days,
// RH in percent, strengths in MN/m²; the shrinkage strain in per mille,
// negative for shortening.
#pragma once

// Design code of the following calls: 4 and 21 select the Eurocode 2
// variant, every other value the DIN 1045-1 variant. Returns the code.
int Set_Creep_Shrinkage_Code(int code);
int Get_Creep_Shrinkage_Code();

// Cement strength classes "32.5 N" ... "52.5 R" (index 0 ... 5).
constexpr int kCementClasses = 6;
const char* Cement_Class_Name(int index);

double Creep_Coefficient(double rh, int cement, double h0, double t0, double t, double fcm);
double Shrinkage_Strain(double rh, int cement, double h0, double ts, double t, double fcm, double fck);
double Concrete_Beta_Cc_Code(int cement, double t);
