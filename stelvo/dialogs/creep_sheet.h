// The stand-alone sheet "Kriechzahl und Schwindmaß" (mode 0; 1 "Endkriechzahl"
// with shrinkage off, 2 "Endschwindmaß" with creep off). Every value but
// mode, fcm and fck is read and, on OK, written back: both flags and results;
// with a flag set also cement class, RH, A, u and h0 (h0 -1 when it came
// from u and A; A, u or h0 below -0.1 mean "not given"); with creep also t0
// and the effective creep coefficient. 1 on OK, 0 when cancelled.
#pragma once

int Creep_Shrinkage_Sheet(int mode, double* creep, double* shrinkage, int* creep_flag, int* shrink_flag,
                          int* cement, double* rh, double* area, double* perimeter, double* h0,
                          double* t0, double* effective, double fcm, double fck);
