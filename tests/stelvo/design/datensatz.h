// A member design-option record from the template, freed at the end of the
// scope.
#pragma once

#include "stelvo/design/stbem_data.h"

struct Datensatz {
  STBEM_DATA* r = Create_Stbem_Data();
  Datensatz() = default;
  Datensatz(const Datensatz&) = delete;
  Datensatz& operator=(const Datensatz&) = delete;
  ~Datensatz() { Free_Stbem_Data(r); }
  STBEM_DATA* operator->() { return r; }
};
