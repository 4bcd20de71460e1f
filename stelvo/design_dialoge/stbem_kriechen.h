// The creep and shrinkage inputs of the Eurocode 2 and DIN 1045-1 pages:
// cement strength class, relative humidity, notional member size and age at
// loading, shared by both blocks and kept for the program run; the values
// come from the material library's formulas.
#pragma once

struct Stbem_Kriechwerte {
  int zement;          // 0 "32.5 N" ... 5 "52.5 R"
  double rh;           // per cent, kept within 40 ... 100
  double h0;           // cm
  double t0k;          // days
};
Stbem_Kriechwerte& Stbem_Creep_Inputs();

// Draws the creep inputs from *y on (then *y + 92) and returns the creep
// coefficient for t = 25550 days and h0 in mm.
double Draw_Creep_Inputs(int area, int width, int x, int* y, double fcm, int code);
// Draws the shared inputs without the age at loading unless the creep inputs
// are shown already (then *y + 71), and returns the shrinkage strain.
double Draw_Shrinkage_Inputs(int area, int width, int x, int* y, double fcm, double fck, int code, int inputs_shown);

// The complete block with its own switches and results; returns the y 21
// below its last row.
struct Stbem_Kriechblock {
  double phi, m_verhaeltnis, eps_cs;
  int phi_berechnen, eps_berechnen;
  int kind;  // material code kind (design code of the formulas)
  double fck, dichte;
};
Stbem_Kriechblock& Stbem_Creep_Block();
int Draw_Creep_Shrinkage_Block(int area, int width, int x, int* y);
