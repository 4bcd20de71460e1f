/*
 * Keeps one static set of section switches per Eurocode and answers whether a section is shown. A
 * Select function refills its own set from the program's masks or, without them, by fixed rules
 * such as the application number. The Section_Shown functions just look up what the last selection
 * left, so a selection must run first; until then the static switches are all 0.
 */
#include "stelvo/nad/nad_block_sections.h"

#include <initializer_list>

#include "stelvo/nad/app_catalogue.h"

namespace {

// The switches of the sections each block's page and print show.
struct Shown_Sections {
  int ec3[kEC3SectionCount];
  int ec5[kEC5SectionCount];
  int ec6[kEC6SectionCount];
  int ec9[kEC9SectionCount];
};
Shown_Sections S;

template <int N>
void Set_All(int (&switches)[N], int value) {
  for (int& s : switches) s = value;
}

template <int N>
void Set(int (&switches)[N], std::initializer_list<int> positions) {
  for (int k : positions) switches[k] = 1;
}

// Fills the switches from the mask string of catalogue index `part` when the
// running program has section masks; false when it has none.
template <int N>
bool From_Masks(int (&switches)[N], int part) {
  Get_Current_Application();  // matches the catalogue first
  // On false the switches stay as the caller preset them, so the Select functions set their
  // defaults before calling.
  if (!Get_App_NADS_Flag()) return false;
  for (int k = 0; k < N; ++k) switches[k] = Is_NAD_Part_Shown(part, k);
  return true;
}

template <int N>
int Shown(const int (&switches)[N], int section) {
  return section >= 0 && section < N ? switches[section] : 0;
}

}  // namespace

void Select_EC3_Sections() {
  Set_All(S.ec3, 0);
  if (From_Masks(S.ec3, 3)) return;
  switch (Get_Current_Application()) {
    case 150: Set(S.ec3, {0, 1, 2, 3}); break;
    case 151: Set(S.ec3, {0, 1, 4, 5}); break;
    case 152:
    case 153: Set(S.ec3, {0, 1, 2}); break;
    case 154: Set(S.ec3, {0, 1, 2, 6}); break;
    case 34:
    case 242: Set(S.ec3, {0, 4}); break;
    default: break;
  }
  // Reached only without masks. Showing all rules then overrides the choice by number: {0, 4} for
  // 242 becomes all ten sections.
  if (Show_All_NAD_Rules() == 1) Set_All(S.ec3, 1);
}

void Select_EC5_Sections() {
  Set_All(S.ec5, 1);
  if (From_Masks(S.ec5, 5) || Show_All_NAD_Rules() == 1) return;
  // Starts from all nine sections shown: 73 to 76 keep just the clause table, 220 keeps seven and
  // 242 eight.
  switch (Get_Current_Application()) {
    case 73:
    case 74:
    case 75:
    case 76:
      Set_All(S.ec5, 0);
      S.ec5[kEC5ClauseTable] = 1;
      break;
    case 220:
      S.ec5[kEC5ClauseTable] = S.ec5[kEC5Torsion] = 0;
      break;
    case 242: S.ec5[kEC5ClauseTable] = 0; break;
    default: break;
  }
}

void Select_EC6_Sections() {
  Set_All(S.ec6, 0);
  if (From_Masks(S.ec6, 6)) return;
  const int application = Get_Current_Application();
  S.ec6[kEC6PartialFactors] = 1;
  S.ec6[kEC6MoreSituations] = application == 100 || application == 94 || Show_All_NAD_Rules() == 1;
}

void Select_EC9_Sections() {
  Set_All(S.ec9, 0);
  if (From_Masks(S.ec9, 9)) return;
  Set_All(S.ec9, 1);
}

int EC3_Section_Shown(int section) { return Shown(S.ec3, section); }
int EC5_Section_Shown(int section) { return Shown(S.ec5, section); }
int EC6_Section_Shown(int section) { return Shown(S.ec6, section); }
int EC9_Section_Shown(int section) { return Shown(S.ec9, section); }
