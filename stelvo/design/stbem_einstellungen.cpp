// Module-wide settings of the member design options (see stbem_einstellungen.h).
#include "stelvo/design/stbem_einstellungen.h"

#include <cstring>

namespace {

// In the order of the struct members. Until a code is set the family is 0, so every test for a
// family above 1 fails; creep and shrinkage start on until Set_Stbem_Program_Start turns them off.
Stbem_Einstellungen settings = {0, 1, 0, 0, STBEM_TABS_UEBERTRAGEN, "Stabbezogene Bemessungsoptionen",
                                12, 20, 450, 225, 220};

}  // namespace

const Stbem_Einstellungen& Stbem_Settings() { return settings; }

void Set_Stbem_Code_Family(int family) { settings.code_family = family; }
void Set_Stbem_Creep_Shrinkage(int on) { settings.creep_shrinkage = on; }
void Set_Stbem_Exposure_Classes(int on) { settings.exposure_classes = on; }
void Set_Stbem_Stirrup_Input(std::uint16_t on) { settings.stirrup_input = on; }
void Set_Stbem_Tab_Mask(unsigned mask) { settings.tab_mask = mask; }

int Set_Stbem_Sheet_Title(const char* title) {
  if (!title) return 0;
  const std::size_t n = std::strlen(title);
  // 79 characters and the terminator fill the 80 bytes exactly. A longer title is refused, not
  // cut.
  if (n > STBEM_TITEL_MAX) return static_cast<int>(n);
  std::memcpy(settings.title, title, n + 1);
  return 0;
}

void Set_Stbem_Page_Width(int width) {
  // After 600, a call with 400 gives half width 200 and picture column 195 while the page width
  // stays 600.
  settings.half_width = width / 2;
  settings.picture_column = width / 2 - 5;
  if (width > 450) settings.page_width = width;
}

void Set_Stbem_Page_Origin(int x, int y) {
  settings.page_x = x;
  settings.page_y = y;
}

void Set_Stbem_Settings_For_Code(int concrete_code) {
  Set_Stbem_Code_Family(concrete_code == 0 ? 1 : 2);
  // Eurocode 2 is the fallback: every code other than 0 and 1 keeps 0x1 | 0x10 = 17.
  unsigned tabs = STBEM_TAB_ALLGEMEIN | STBEM_TAB_EC2;
  if (concrete_code == 0) tabs = STBEM_TAB_ALLGEMEIN | STBEM_TAB_DIN1045;
  if (concrete_code == 1) tabs = STBEM_TAB_ALLGEMEIN | STBEM_TAB_DIN1045_1;
  Set_Stbem_Tab_Mask(tabs);
}

void Set_Stbem_Program_Start() {
  Set_Stbem_Creep_Shrinkage(0);
  Set_Stbem_Exposure_Classes(0);
}
