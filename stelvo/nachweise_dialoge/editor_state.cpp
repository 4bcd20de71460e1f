// The check editor's state and drawing helpers (see editor_state.h).
#include "stelvo/nachweise_dialoge/editor_state.h"

#include "platform/window/zelkwin.h"

namespace {

// Where the pages lie right of the sheet's corner: the tree takes the left
// part of the sheet, so the page positions start behind it.
constexpr int PAGE_SHIFT = 80;

Nachweis_Editor editor;

}  // namespace

Nachweis_Editor* Nachweis_Editor_State() { return &editor; }

void Reset_Nachweis_Editor_State() {
  const int mode = editor.table_mode;  // the dialog keeps its table mode
  editor = {};
  editor.table_mode = mode;
  editor.check_area = -1;
  for (int& n : editor.numbers) n = -1;
  editor.open_page = -1;
}

int Page_X(int x) { return editor.ox + PAGE_SHIFT + x; }
int Page_Y(int y) { return editor.oy + y; }

void Page_Text(int x, int y, const char* text, int colour, bool bold) {
  Draw_Funny_Text_to_PS(Page_X(x), Page_Y(y), text, 4096, colour);
  if (bold) Draw_Funny_Text_to_PS(Page_X(x) + 1, Page_Y(y), text, 4096, colour);
}

void Page_Line(int x0, int y0, int x1, int y1) { Draw_Funny_Line_to_PS(0, Page_X(x0), Page_Y(y0), Page_X(x1), Page_Y(y1)); }

void Clear_Page_Area() {
  Forget_Funny_Texts_of_PS(Page_X(261), Page_Y(60), Page_X(611), Page_Y(426));
  pxFgc(GetVUZColor(-1));
  // Up to the sheet's edge, so that no longer text of a page stays behind.
  pxRect(Page_X(263), Page_Y(73), Page_X(609), Page_Y(424));
  Frame_Page_Area();
  pxFlsh();
}

void Frame_Page_Area() { Draw_Funny_Area_to_PS(1, Page_X(261), Page_Y(71), Page_X(601), Page_Y(426), 0); }
