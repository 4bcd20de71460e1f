// What the annex sheets share: their pictures in the NAD folder of DATA and
// sheets that reopen where the user last moved them.
#pragma once

#include "stelvo/dialogs/sheet_place.h"
#include "stelvo/nad/nad_catalogue.h"

// Buttons.bmp: one row of four faces (inactive, normal, under the mouse,
// pressed) of 20 x 15 pixels per button; the row offsets by picture.
constexpr int kNadButtonWidth = 20, kNadButtonHeight = 15;
enum Nad_Button_Row { NAD_ROW_CANCEL = 0, NAD_ROW_OK = 15, NAD_ROW_SELECTION = 30, NAD_ROW_EDIT = 45, NAD_ROW_CHOOSE = 60 };

struct Sheet_Frame {
  int x0, y0, x1, y1;
};
// Defines a movable sheet of the size at the place and activates it after
// the caller added its controls (Activate_Centred_Sheet). Close_Centred_Sheet
// remembers where the user moved it and removes it.
Sheet_Frame Open_Centred_Sheet(const Sheet_Place& place, int width, int height, const char* title);
void Activate_Centred_Sheet();
void Close_Centred_Sheet(Sheet_Place* place);
