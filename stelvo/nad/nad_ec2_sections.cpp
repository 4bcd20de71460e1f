/*
 * Chooses which of the 33 sections of the concrete parameters are shown and keeps the answer in
 * one array. Select_EC2_Sections rebuilds that array from the masks of the current application or
 * from a table by application number, and EC2_Section_Shown only reads it. A selection must
 * therefore run first, and again after the application changes; until then each switch is 0.
 */
#include "stelvo/nad/nad_ec2_sections.h"

#include <initializer_list>

#include "stelvo/nad/app_catalogue.h"

namespace {

int g_switch[kEC2SectionCount];

struct Application_Sections {
  int application;
  std::initializer_list<int> shown;
};

// Sections by application number for applications without section masks.
const Application_Sections kByApplication[] = {
    {32, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}},
    {33, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}},
    {84, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}},
    {50, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31}},
    {54, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31}},
    {56, {0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30}},
    {58, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}},
    {94, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30}},
    {103, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30}},
    {104, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30}},
    {105, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30}},
    {114, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
    {115, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}},
    {121, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30}},
    {220, {0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30}},
    {242, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30}},
};

constexpr int kEC2CatalogueIndex = 2;

}  // namespace

void Select_EC2_Sections() {
  for (int& s : g_switch) s = 0;
  const int application = Get_Current_Application();  // reads the catalogue
  if (Get_App_NADS_Flag()) {
    // A program whose word list leaves the EC2 part out ("0") has no EC2
    // string; it shows none of its sections, only the building frame.
    const bool used = application == 0 || ((App_Block_Mask() >> kEC2CatalogueIndex) & 1);
    // With used false the body never runs, so the switches keep the zeros set at the start and the
    // next line turns on the building part.
    for (int k = 0; used && k < kEC2SectionCount; ++k) g_switch[k] = Is_NAD_Part_Shown(kEC2CatalogueIndex, k);
    if (!g_switch[kEC2Building] && !g_switch[kEC2Bridges]) g_switch[kEC2Building] = 1;
    return;
  }
  // Base set for an application number without a table row: 7, for example, ends with sections 0,
  // 2 and 30. A matching row only adds to it.
  g_switch[kEC2PartialFactors] = g_switch[kEC2AlphaCc] = g_switch[kEC2Building] = 1;
  g_switch[kEC2Bridges] = 0;
  for (const Application_Sections& a : kByApplication) {
    if (a.application != application) continue;
    for (int k : a.shown) g_switch[k] = 1;
    // The bridge programs show EN 1992-2 in place of the building part.
    if (application == 114 || application == 115) {
      // Needed because the base set has already switched the building part on; leaving 30 out of
      // the rows of 114 and 115 would not hide it.
      g_switch[kEC2Building] = 0;
      g_switch[kEC2Bridges] = 1;
    }
  }
  if (Show_All_NAD_Rules() == 1)
    for (int& s : g_switch) s = 1;
}

int EC2_Section_Shown(int section) {
  return section >= 0 && section < kEC2SectionCount ? g_switch[section] : 0;
}
