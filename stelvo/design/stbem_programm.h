// The running program as the member design options branch on it.
#pragma once

#include <initializer_list>

#include "platform/desktop/qmu.h"

// The desktop's number with the DIN-Fb programs 114 and 115 as 104 and 105
// and, unless told otherwise, 35 as 33.
inline int Stbem_Program(bool map_35 = true) {
  const int p = CurOb_Application_Number();
  return p == 114 ? 104 : p == 115 ? 105 : (map_35 && p == 35) ? 33 : p;
}

// The symbol of the reinforcement ratio in dialogs and lists: rho (0xCB) for
// the programs 56, 58 and 94, mu (0xC6) for the others.
inline const char* Stbem_Ratio_Symbol(int p) { return p == 56 || p == 58 || p == 94 ? "\xCB" : "\xC6"; }

inline bool Stbem_Program_One_Of(int p, std::initializer_list<int> list) {
  for (int q : list)
    if (p == q) return true;
  return false;
}

// What the program number, the code family and the section kind decide for
// the newer families' options.
struct Stbem_Profil {
  int p0, p;        // the desktop's number; 114/115 as 104/105 and 35 as 33
  int familie, sk;
  bool bruecke;     // the DIN-Fb programs 114 and 115
  int stoffart;     // material kind of the lists
  bool b500;        // the "= B500" note of steel index 2
  bool risslimit;   // crack-limit and restraint options (not 242 in the older family)
  bool plattenschub;  // slab shear: lattice steels, slab-strip, avoidance and joint options
  bool fugen;       // joints of flanged and slab members
};

// din_fb_fugen: whether the DIN-Fb program 114 has the joints of 104 (the
// page offers them; a loaded record keeps them only for 104 itself).
inline Stbem_Profil Stbem_Profile(int p0, int familie, int sk, bool din_fb_fugen) {
  Stbem_Profil r{};
  r.p0 = p0;
  r.p = p0 == 114 ? 104 : p0 == 115 ? 105 : p0 == 35 ? 33 : p0;
  r.familie = familie;
  r.sk = sk;
  r.bruecke = p0 == 114 || p0 == 115;
  r.stoffart = r.bruecke ? 4 : (r.p == 32 || r.p == 56) ? 2 : r.p == 94 ? 7 : 1;
  r.b500 = r.bruecke || r.p == 94;
  const bool neu = familie > 1;
  r.risslimit = !(p0 == 242 && !neu);
  r.plattenschub = neu && (r.p == 32 || (p0 == 220 && sk == 3));
  const int traeger = din_fb_fugen ? r.p : p0;
  r.fugen = neu && (r.p == 32 || (p0 == 220 && sk == 3) || ((traeger == 104 || r.p == 220) && (sk == 1 || sk == 2)));
  return r;
}
