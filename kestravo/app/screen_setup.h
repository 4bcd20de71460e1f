// The visualiser's screen: the palette and the window library's look, set once
// at start from the desktop's settings (setupScreen), and the layout of tool
// bar, picture, status line, sheets and floating windows, recomputed after
// every change of the window size (layoutScreen). The print-list generator
// runs the reduced variants setupScreenPL and layoutScreenPL.
//
// The desktop's settings arrive as environment variables: the colours
// "MENUE.CI", "BUTTON.CI", "SHADOW.CI", "SUNNY.CI" (three decimal numbers,
// red, green and blue, each 0 to 255; anything else keeps the default), and the numbers
// "MENUE.SPACE", "MENUE.FONT", "MENUE.CLKT", "MOUSE.DCDT", "MOUSE.CKEY",
// "SCREENSAVE.FUNC", "SCREENSAVE.DELAY" (counted only when exactly one
// number is read).
//
// Every setting handed to the library is also written to the window library's
// trace as "setup CALL ARGS", in the order in which it is made.
#pragma once

#include <cstdint>

#include "kestravo/geometry/pixel_markers.h"
#include "kestravo/geometry/pixel_rect.h"

namespace kestravo {

using geometry::PixelPoint;
using geometry::PixelRect;

// The pixel layout of the screen. Before the first layoutScreen it holds the
// layout of a 640 x 480 screen.
struct ScreenLayout {
  PixelRect screenRect;
  PixelRect workRect;      // table and line-graphics screens
  PixelRect pictureRect;   // picture, ruler viewport, scroll area
  PixelRect sheetBase;     // property sheets, calculator, dialogs
  PixelRect floatingBase;  // floating windows
  int layerChars = 22;     // width of the layer-name field in characters
  PixelRect layerNameRect;
  PixelRect statusRect;
  PixelPoint spinnerPos;
  PixelPoint rotationControlPos;
  PixelPoint modeSelectorPos;
  int moveWinStyle = 0;
  int moveWinTitleHeight = 0;  // 15 once the floating-window style was 1
};
extern ScreenLayout screenLayout;

// Palette indices of the program's own colours and its colour tables (the
// marker colour, desktop colour -21, goes into the run's viewer state,
// where the screen primitives read it).
extern int lightColour, orangeColour, cyanColour;
// The palette colour reserved for the hatched areas of the limit-line
// diagrams (the screen set-up defines it).
extern int hatchColour;
extern int& rulerAccentColour;  // third colour of the ruler: geometry::accentColour
extern int16_t systemColourTable[20];
extern int16_t diagramColourTable[5];

// The colours and flags from which the display properties build their
// palettes: the grey palette of the system display and the contour palette.
struct PaletteColours {
  int count = 0;
  int16_t indices[11] = {};
  int flags = 0;
};
extern PaletteColours greyPalette;
extern PaletteColours colourPalette;

// The view that the ruler follows, when one exists. The view module installs
// it; null: no view.
struct RulerView {
  void (*pixelToModel)(int px, int py, float* x, float* y);
  void (*modelToPixel)(float x, float y, int* px, int* py);
  void (*fitToRulerViewport)();
};
void setRulerView(const RulerView* view);

void setupScreen();
void layoutScreen();
void setupScreenPL();
void layoutScreenPL();

// The user may resize the window down to 686 x 420.
void applyWindowMinMaxSize();
// The window keeps its present size.
void lockWindowSize();

// Top left corner of tool-bar button n.
PixelPoint toolButtonPosition(int n);
// Width of the tool bar's mode selector (81 pixels).
int modeSelectorWidth();
// Adds the mode selector to the tool-bar sheet being built, at
// modeSelectorPos: three 48 x 32 symbols (a black picture with coloured masks
// laid over it) bound to the session's viewerMode (0 graphic view, 1 line
// graphics, 2 tables). The symbol list's handle.
int addModeSelector(int id);

// Ruler transforms: through the view when there is one, else by the picture
// rectangle (x from its left edge, y up from its bottom edge).
float rulerPixelToModelX(int px);
float rulerPixelToModelY(int py);
int rulerModelToPixelX(float x);
int rulerModelToPixelY(float y);

// The screen-care function: the library's moving balls.
void screenSaverHook();

}  // namespace kestravo
