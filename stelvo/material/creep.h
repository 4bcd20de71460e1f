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

// The stand-alone sheet "Kriechzahl und Schwindmaß" (mode 0; 1 "Endkriechzahl"
// with shrinkage off, 2 "Endschwindmaß" with creep off). Every value but
// mode, fcm and fck is read and, on OK, written back: both flags and results;
// with a flag set also cement class, RH, A, u and h0 (h0 -1 when it came
// from u and A; A, u or h0 below -0.1 mean "not given"); with creep also t0
// and the effective creep coefficient. 1 on OK, 0 when cancelled.
int Creep_Shrinkage_Sheet(int mode, double* creep, double* shrinkage, int* creep_flag, int* shrink_flag,
                          int* cement, double* rh, double* area, double* perimeter, double* h0,
                          double* t0, double* effective, double fcm, double fck);
