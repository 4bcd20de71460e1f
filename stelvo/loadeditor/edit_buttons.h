// Sheet buttons that open the load and the check editors: a picture button
// with a tree-view picture of loads or checks at its centre and a tooltip.
#pragma once

// The colour indices of the two pictures, made on the first call (later
// calls answer the same table): seven for the load picture, eight for the
// check picture.
constexpr int EINWIRKUNG_COLOURS = 7;
constexpr int NACHWEIS_COLOURS = 8;
const int* Make_Einwirkung_Colours();
const int* Make_Nachweis_Colours();

// Adds the button at (x, y) of width x height pixels with the sheet's
// activity and id to the current sheet, which must be on the screen: the
// picture is drawn there and snapped as the button's face. The handle.
int Add_Einwirkungen_Button(int x, int y, int width, int height, int activity, int id);
int Add_Nachweise_Button(int x, int y, int width, int height, int activity, int id);
