// Module-wide settings of the member design options: the code family in
// force, which optional inputs the pages offer, the tabs of the option sheet,
// its title and the geometry of its pages. They live for the whole program
// run; validation, the sheet and the printouts read them.
#pragma once

#include <cstdint>

// Tab bits of the option sheet.
constexpr unsigned STBEM_TAB_ALLGEMEIN = 0x1;
constexpr unsigned STBEM_TAB_DIN1045 = 0x2;
constexpr unsigned STBEM_TAB_DIN1045_1 = 0x4;
constexpr unsigned STBEM_TAB_EC2 = 0x10;
// Every tab; used while the data of both members is carried to a new code.
constexpr unsigned STBEM_TABS_UEBERTRAGEN = 23;

constexpr int STBEM_TITEL_MAX = 79;

struct Stbem_Einstellungen {
  int code_family;         // 0 unset, 1 DIN 1045 (7.88), above 1 DIN 1045-1 / DIN-Fb 102 / EC 2
  int creep_shrinkage;     // the pages offer "Kriechen und Schwinden"
  int exposure_classes;    // the pages offer the exposure classes
  std::uint16_t stirrup_input;  // the general page offers the base stirrups
  unsigned tab_mask;
  char title[STBEM_TITEL_MAX + 1];
  int page_x, page_y;      // top left of every page's content, view-area pixels
  int page_width;          // width of the header bars
  int half_width;
  int picture_column;
};

const Stbem_Einstellungen& Stbem_Settings();

void Set_Stbem_Code_Family(int family);
void Set_Stbem_Creep_Shrinkage(int on);
void Set_Stbem_Exposure_Classes(int on);
void Set_Stbem_Stirrup_Input(std::uint16_t on);
void Set_Stbem_Tab_Mask(unsigned mask);
// 0 when the title was taken; a text longer than 79 characters leaves the
// title as it was and its length is returned.
int Set_Stbem_Sheet_Title(const char* title);
// The half width and the picture column follow every call; the page width
// itself only grows (widths of 450 and less leave it).
void Set_Stbem_Page_Width(int width);
void Set_Stbem_Page_Origin(int x, int y);

// The settings that follow from the project's concrete code (0 DIN 1045
// (7.88), 1 DIN 1045-1, 2 DIN-Fb 102, others the Eurocode 2 family): family 1
// for code 0, else 2; tabs 3 for code 0, 5 for code 1, 17 otherwise (DIN-Fb
// 102 included: its members are shown on the Eurocode 2 tab). Reading,
// writing and listing a project call it, so that what is validated never
// depends on which command ran first.
void Set_Stbem_Settings_For_Code(int concrete_code);
// What the program sets once at its start: no creep-and-shrinkage and no
// exposure-class inputs.
void Set_Stbem_Program_Start();
