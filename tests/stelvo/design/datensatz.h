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

#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_validierung.h"

// The settings under which the working-copy tests run: the newer code
// family with creep and exposure inputs, every tab, the host's own class.
inline void Newer_Family_Settings() {
  Set_Stbem_Host_Class_Hook(nullptr);
  Set_Stbem_Code_Family(2);
  Set_Stbem_Creep_Shrinkage(1);
  Set_Stbem_Exposure_Classes(1);
  Set_Stbem_Tab_Mask(STBEM_TABS_UEBERTRAGEN);
}
