#include "stelvo/dialogs/screen_text.h"

#include <cstring>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"

void Draw_Text_Font_Colour(int x, int y, const char* text, int font, int colour) {
  if (!text) return;
  int previous = 0;
  pxQFgc(&previous);
  Pop_RFont(font);
  pxFgc(colour);
  pxText(x, y, text, static_cast<int>(std::strlen(text)));
  Push_RFont();
  pxFgc(previous);
}

void Draw_Text_State_Colour(int x, int y, const char* text, int font, int state) {
  // Desktop colour codes of the window library: -6 disabled text, -9 enabled
  // (normal) text, -5 info text for a highlighted state. (-1 is the window
  // background there, which would hide a normal text.)
  Draw_Text_Font_Colour(x, y, text, font, state == -1 ? -6 : state == 0 ? -9 : -5);
}

void Fill_Cell_Bar(int x, int y, double n, int colour) {
  pxFgc(colour);
  pxRect(x - 1, y + 3, x + static_cast<int>(8 * n), y - 10);
}

void Draw_Bar_Frame(int x, int y, double n) {
  int previous = 0;
  pxQFgc(&previous);
  Fill_Cell_Bar(x, y, n, GetQMUColor(-1));
  pxFgc(previous);
}
