// The annex flags (see nad_flags.h).
#include "stelvo/nad_dialoge/nad_flags.h"

#include <algorithm>
#include <string>

#include "platform/window/bitmap.h"
#include "stelvo/nad/nad_catalogue.h"

namespace {

// One flag cell: 26 x 19 pixels, the cell of number n at 19 n (the last cell,
// 19, for any larger number).
void Draw_Flag_Cell(int n, int x0, int y0, int x1, int y1, int mode) {
  const std::string picture = NAD_Picture("EuroFlags.bmp");
  if (picture.empty()) return;
  const int top = 19 * std::clamp(n, 0, 19);
  pxDrawPartialTransparentDIB(picture.c_str(), 0, top, 25, top + 18, x0, y0, x1, y1, mode, -1, 255, 251, 240);
}

}  // namespace

void Draw_Active_NAD_Flag(int x, int y) { Draw_Flag_Cell(Get_Active_NAD_Number(), x, y, x + 24, y + 18, 201); }

void Draw_Catalogue_Flag(int x, int y, void* number) {
  if (number) Draw_Flag_Cell(*static_cast<int*>(number), x, y, x + 24, y + 18, 201);
}

void Draw_NAD_Flag(int x0, int y0, int x1, int y1, int mode, int n) { Draw_Flag_Cell(n, x0, y0, x1, y1, mode); }
