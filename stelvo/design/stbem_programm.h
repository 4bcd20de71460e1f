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

inline bool Stbem_Program_One_Of(int p, std::initializer_list<int> list) {
  for (int q : list)
    if (p == q) return true;
  return false;
}
