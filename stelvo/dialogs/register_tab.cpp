// Register tabs in view areas.
#include "stelvo/dialogs/register_tab.h"

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "stelvo/dialogs/view_area.h"

// The state picks the colours first; the fill, outlines and caption are then added in that order,
// all placed relative to x and y.
void Draw_Register_Tab(int area, int x, int y, int width, int clickable_fill, int plain_fill, const char* text,
                       int font, int frame_colour, int state, void* data, void** target) {
  const int x0 = x, y0 = y - 13, x1 = x + width, y1 = y + 6;
  const bool clickable = state == 1;
  int fill = 0, frame = 0, caption = 0;
  if (clickable) {
    Add_Hot_Area_to_View_Area(area, x0, y0, x1, y1, data, target);
    // Applies to the hot area added last, so it must directly follow that call.
    Set_Last_Hot_Area_Cursor(area, HOT_AREA_CURSOR);
    // Colour 0 counts as a given fill; only negative values select the default.
    fill = clickable_fill >= 0 ? clickable_fill : Nearest_RGB_Color(212, 210, 204);
    frame = caption = frame_colour;
  } else {
    fill = plain_fill >= 0 ? plain_fill : Nearest_RGB_Color(230, 228, 222);
    frame = Nearest_Color_Index(188, 186, 180);
    caption = Nearest_RGB_Color(170, 170, 170);
  }
  Add_Box_to_View_Area(area, x0, y0, x1, y1, fill);
  const int white = Nearest_RGB_Color(255, 255, 255);
  // Outer outline in the state's colour, then a white one a pixel inside it.
  const int frames[2][5] = {{x0, y0, x1, y1, frame}, {x0 + 1, y0 + 1, x1 - 1, y1 - 1, white}};
  for (const auto& f : frames) {
    Add_Line_to_View_Area(area, f[0], f[1], f[2], f[1], f[4]);
    Add_Line_to_View_Area(area, f[2], f[1], f[2], f[3], f[4]);
    Add_Line_to_View_Area(area, f[2], f[3], f[0], f[3], f[4]);
    Add_Line_to_View_Area(area, f[0], f[3], f[0], f[1], f[4]);
  }
  // Measured without the bold bit, though drawn with it. Width 100 and text width 47 give (100 -
  // 50) / 2 - 1 = 24; an overlong caption starts left of x.
  const int text_width = View_Text_Width(text, font & ~SHEET_STYLE_BOLD);
  Add_Text_to_View_Area(area, x + (width - (text_width + 3)) / 2 - 1, y, text, font, caption, 0);
}
