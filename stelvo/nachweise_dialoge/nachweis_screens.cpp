// The progress display of a generation run, drawn at the generation dialog's
// place, its busy cursor and key poll, and the definitions' help file.
#include "stelvo/nachweise_dialoge/nachweis_screens.h"

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/help.h"
#include "platform/window/screen.h"
#include "stelvo/nachweise/nachweis_screen_hooks.h"
#include "stelvo/screens/screen_progress.h"

namespace {

constexpr int TEXT_FONT = 4098;

// The small progress bar of the run, -1 while none is open.
int bar_slot = -1;

int Open_Bar(int left, int line) {
  bar_slot = left > 0 ? Progress_Bar_Open(left, line, 477, 0) : Progress_Bar_Open(NPIXEL_X / 2 - 100, NPIXEL_Y / 2 - 4, 200, 1);
  return bar_slot >= 0 ? 1 : 0;
}

void Move_Bar(double fraction) {
  if (bar_slot >= 0) Progress_Bar_Update(bar_slot, fraction);
}

void Close_Bar() {
  if (bar_slot >= 0) Progress_Bar_Close(bar_slot);
  bar_slot = -1;
}

// The text stands four pixels above the dialog's line, at its left edge
// (centred on the screen without a dialog).
void Text_Place(int left, int line, int* x, int* y) {
  *x = left > 0 ? left : NPIXEL_X / 2 - 100;
  *y = (left > 0 ? line : NPIXEL_Y / 2 - 4) - 4;
}

void Erase_Text(int left, int line) {
  int x, y;
  Text_Place(left, line, &x, &y);
  pxFgc(GetVUZColor(-1));
  pxRect(x, y - 12, x + 476, y + 3);
}

void Show_Text(int left, int line, const char* text) {
  int x, y;
  Text_Place(left, line, &x, &y);
  Erase_Text(left, line);
  Pop_RFont(TEXT_FONT);
  pxFgc(BLACK_CI);
  pxText(x, y, text, -1);
  Push_RFont();
  pxFlsh();
}

void Busy(int on) { setMouseCursor(on ? 6 : 0); }

int Next_Key() { return hitkey() >= 0 ? getkey() : -1; }

}  // namespace

void Register_Nachweis_Screens() {
  Nachweis_Screen_Hooks hooks = {};
  hooks.progress_open = Open_Bar;
  hooks.progress_bar = Move_Bar;
  hooks.progress_close = Close_Bar;
  hooks.progress_text = Show_Text;
  hooks.progress_text_erase = Erase_Text;
  hooks.busy = Busy;
  hooks.key = Next_Key;
  hooks.help_file = Append_Helpfile;
  Set_Nachweis_Screen_Hooks(hooks);
}
