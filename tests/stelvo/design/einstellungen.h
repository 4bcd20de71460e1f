// The module settings of the member design options and the legend switch
// as they were, put back at the end of the scope.
#pragma once

#include "stelvo/design/stbem_druck.h"
#include "stelvo/design/stbem_einstellungen.h"

class Einstellungen_Sichern {
 public:
  Einstellungen_Sichern() : alt_(Stbem_Settings()), legende_(Stbem_Print_Legend()) {}
  ~Einstellungen_Sichern() {
    Set_Stbem_Code_Family(alt_.code_family);
    Set_Stbem_Creep_Shrinkage(alt_.creep_shrinkage);
    Set_Stbem_Exposure_Classes(alt_.exposure_classes);
    Set_Stbem_Stirrup_Input(alt_.stirrup_input);
    Set_Stbem_Tab_Mask(alt_.tab_mask);
    Set_Stbem_Print_Legend(legende_);
  }
  Einstellungen_Sichern(const Einstellungen_Sichern&) = delete;
  Einstellungen_Sichern& operator=(const Einstellungen_Sichern&) = delete;

 private:
  Stbem_Einstellungen alt_;
  int legende_;
};
