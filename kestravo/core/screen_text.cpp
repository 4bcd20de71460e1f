/*
 * Draws framed status fields and hands button resets, messages and text tables to the window
 * library. A field is built up in a fixed order, frame, background, then text, so that the later
 * layers lie on top. Colour and viewport are saved before the first drawing call and put back
 * before the flush, so the caller finds them unchanged.
 */
#include "kestravo/core/screen_text.h"

#include <cstdio>

#include <string>

#include "platform/runtime/paths.h"
#include "platform/window/list_fit.h"
#include "platform/widgets/zelkgrft.h"
#include "platform/window/zelkwin.h"

namespace kestravo {
namespace {

// Keeps the foreground colour and the viewport for the lifetime of a drawing.
class KeptDrawingState {
 public:
  KeptDrawingState() {
    pxQFgc(&colour_);
    pxQVwp(&view_[0], &view_[1], &view_[2], &view_[3]);
  }
  ~KeptDrawingState() {
    pxFgc(colour_);
    pxView(view_[0], view_[1], view_[2], view_[3]);
  }
  KeptDrawingState(const KeptDrawingState&) = delete;
  KeptDrawingState& operator=(const KeptDrawingState&) = delete;

 private:
  int colour_ = 0;
  int view_[4] = {};
};

}  // namespace

int Text_Pixel_Width(const char* text) {
  if (!text) return 0;
  int extent[4] = {};
  pxQTxX(text, extent);
  return extent[1] - extent[0];
}

void Draw_Framed_Text_Field(int x1, int y1, int x2, int y2, const char* text, int textMode, int frameStyle,
                            int font, int textColour, int background) {
  {
    // The inner block ends this object's life ahead of pxFlsh, so the state is put back first.
    KeptDrawingState kept;
    pxView(x1, y1, x2, y2);
    const int inset = frameStyle <= 0 ? 0 : frameStyle <= 2 ? 1 : 2;
    if (frameStyle > 0) Draw_Funny_Area_to_PS(frameStyle, x1, y1, x2, y2, 0);
    // Style 3 over x 0 to 99 has inset 2, so the background fills x 2 to 97.
    const int ix1 = x1 + inset, iy1 = y1 + inset, ix2 = x2 - inset, iy2 = y2 - inset;
    if (background != noColour) {
      pxFgc(background);
      pxRect(ix1, iy1, ix2, iy2);
    }
    if (text && textColour != noColour) {
      if (font >= 0) Pop_RFont(font);
      pxFgc(textColour);
      const bool framed = frameStyle > 0;
      // A text too long for the field ends in "..", as the lists show it.
      const int left = framed ? ix1 + 3 : ix1, right = framed ? ix2 - 1 : ix2;
      // Both edges count, hence the + 1: style 1 over x 0 to 99 puts the text at 4 to 97, a width
      // of 94 pixels.
      const std::string shown = Fitted_Text(text, font >= 0 ? font : 0x1000, right - left + 1);
      pxBTxt(left, iy1, right, iy2, shown.c_str(), -1, textMode);
      // Must stay under the same condition as Pop_RFont above, so that the two calls remain
      // paired.
      if (font >= 0) Push_RFont();
    }
  }
  pxFlsh();
}

void Reset_Button_State(int button, int snap, const char* tip) {
  Reset_Button_Frame(button);
  Change_Action_State_PS(button, 0);
  if (snap) Snap_Colored_Layout_of_Single_Button(button);
  if (tip) Set_Comment_to_Button_PS(button, tip);
}

void reportPrintFileError(const char* detail) {
  Init_Message();
  Fill_Message("Es ist ein Fehler beim Erstellen");
  Fill_Message("der Druckdatei aufgetreten.");
  if (detail && *detail) Fill_Message(detail);
  Draw_Message();
}

bool showTextFileAsTable(const char* path, const char* title) {
  FILE* file = path ? rt::fopen(path, "r") : nullptr;
  if (!file) return false;
  OLITable* table = readOLITableFromFILE(file);
  // The file is closed before the result is checked, so neither outcome leaves it open.
  std::fclose(file);
  if (!table) return false;
  OLITablePropSheet(title ? title : "", 0, table, nullptr);
  deleteOLITable(table);
  return true;
}

}  // namespace kestravo
