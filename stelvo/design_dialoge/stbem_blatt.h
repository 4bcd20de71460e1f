// The design-option sheet of one member: tabs per code family over the
// working copy, stored parameter data sets, a selective confirmation and a
// jump to the material-property sheet; and the clamping callbacks the pages
// attach to number fields.
#pragma once

#include <cstdint>

#include "stelvo/design/stbem_data.h"

// A page: draws the tab into the view area from the working copy.
using Stbem_Page_Fct = int (*)(int area, int section_kind);

// Half the sheet's width: its pages hold the fire section's hints and the
// radio labels of its right column beside the notes.
constexpr int STBEM_SHEET_HALF_WIDTH = 340;

// 0 cancelled (the record byte for byte as it was), 1 confirmed fully or
// selectively, 2 confirmed with the material-sheet button.
int Edit_Stbem_Data(STBEM_DATA* record, int section_kind);

// The sheet state that lives for the program run: the current tab (1-based),
// the scroll offsets saved at the last closing and the sheet centre.
struct Stbem_Blatt_Zustand {
  int tab;
  int scroll_x, scroll_y;
  int cx, cy;  // -1 until the first opening
};
Stbem_Blatt_Zustand& Stbem_Sheet_State();

// Binds the range of the working copy's value (stelvo/design/stbem_bereiche.h,
// the ranges the project reader keeps) to the area's last number field: a
// typed value beyond it is refused with the bound message. A value without a
// range leaves the field as it is.
void Stbem_Bereich_Letztes_Feld(int area, const double* wert);

// Clamps of number fields (change callbacks of the view areas).
void Clamp_Non_Negative(int value, double* number);
void Clamp_To_Unit(int value, double* number);
void Clamp_Tenth_To_One(int value, double* number);
void Clamp_Tenth_To_One_Alias(int value, double* number);
void Clamp_Non_Positive(int value, double* number);
