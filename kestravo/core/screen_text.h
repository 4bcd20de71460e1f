// Small drawing helpers of the visualiser's screens: text widths, the framed
// text field of status panels, the reset of a sheet button, the print-file
// message and a text file shown as a table.
#pragma once

namespace kestravo {

// Colour value that means "do not draw" for Draw_Framed_Text_Field.
constexpr int noColour = -10000;

// Width in pixels of the text in the current font; 0 for null.
int Text_Pixel_Width(const char* text);

// Draws into the rectangle (x1, y1)-(x2, y2), keeping the current colour and
// viewport: with a frame style above 0 a frame of that style
// (Draw_Funny_Area_to_PS), the inner rectangle 1 pixel (styles 1, 2) or 2
// pixels (3 and above) inside it; the background unless it is noColour; the
// text with pxBTxt in the text mode unless the text is null or its colour is
// noColour, in the font when it is 0 or above, from 3 pixels right of the
// frame to 1 pixel before it (without a frame over the whole rectangle).
// Flushes at the end.
void Draw_Framed_Text_Field(int x1, int y1, int x2, int y2, const char* text, int textMode, int frameStyle,
                            int font, int textColour, int background);
inline void drawStatusText(int x0, int y0, int x1, int y1, const char* text, int textMode, int frameStyle,
                           int font, int foreground, int background) {
  Draw_Framed_Text_Field(x0, y0, x1, y1, text, textMode, frameStyle, font, foreground, background);
}

// Resets the button's frame and action state, snaps its coloured layout when
// `snap` is set and sets its tip when one is given.
void Reset_Button_State(int button, int snap, const char* tip);

// The message box about a print file that could not be made; the detail,
// when given, as a line of its own (what was damaged).
void reportPrintFileError(const char* detail = nullptr);

// Shows the "#SHOWTABLE" block of a text file in the table window, titled;
// false (nothing shown) when the file does not open or holds no sound block.
bool showTextFileAsTable(const char* path, const char* title);

}  // namespace kestravo
