// The picture strips of the annex sheets in the NAD folder of DATA.
#pragma once

#include <string>

// Full path of a picture of the NAD folder; "" without DATA.
std::string NAD_Picture(const char* name);

// Buttons.bmp: one row of four faces (inactive, normal, under the mouse,
// pressed) of 20 x 15 pixels per button; the row offsets by picture.
constexpr int kNadButtonWidth = 20, kNadButtonHeight = 15;
enum Nad_Button_Row { NAD_ROW_CANCEL = 0, NAD_ROW_OK = 15, NAD_ROW_SELECTION = 30, NAD_ROW_EDIT = 45, NAD_ROW_CHOOSE = 60 };
