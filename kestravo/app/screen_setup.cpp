/*
 * Sets up colours, window library and screen geometry for two programs, the viewer through
 * setupScreen and the print-list generator through setupScreenPL. Each first fills the palette,
 * because the later library calls and colour tables take indices from it, and then derives the
 * rectangles in screenLayout from NPIXEL_X and NPIXEL_Y. The layout is handed on to the library
 * and to an installed ruler view, whose conversions the ruler reaches through callbacks. Most
 * library calls are preceded by a trace line with their arguments.
 */
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "kestravo/app/mode_symbols.h"
#include "kestravo/state/viewer_state.h"
#include "platform/desktop/qmu.h"
#include "platform/window/zelkwin.h"

namespace kestravo {

// Starting values for a window of 640 by 480 pixels; layoutScreen or layoutScreenPL replaces the
// rectangles and positions with those of the real size.
ScreenLayout screenLayout = {
    {0, 0, 639, 479}, {0, 0, 639, 479}, {0, 0, 639, 479}, {0, 0, 639, 479}, {0, 0, 639, 479}, 22,
    {419, 3, 619, 46}, {3, 472, 636, 476}, {},           {},           {},           0,
    0,
};

// Palette indices, not colour values; setupPalette assigns them again and cyanColour differs
// between the two programs.
int lightColour = 9, orangeColour = 11, cyanColour = 14;
int hatchColour = 7;  // medium grey until the screen set-up reserves one

// An alias, not a copy: setting the ruler's accent also changes geometry::accentColour.
int& rulerAccentColour = geometry::accentColour;
// Both tables hold copies of palette indices made by setupPalette, so an index changed afterwards
// does not reach them.
int16_t systemColourTable[20] = {};
int16_t diagramColourTable[5] = {};
PaletteColours greyPalette;
PaletteColours colourPalette;

namespace {

// The view the ruler follows in this run (none until the view module
// installs one).
struct RulerViewPart : RunPart {
  // Not owned: whoever installs a view must keep it alive until setRulerView replaces it.
  const RulerView* view = nullptr;
};
// Returns the pointer by reference so that setRulerView can assign through it.
const RulerView*& rulerView() { return runPart<RulerViewPart>().view; }

// The first palette index after the sixteen named colours.
constexpr int hatchColourIndex = 16;

// The window's size limits while the user may resize it.
constexpr int minWindowWidth = 686, minWindowHeight = 420;
// Fixed sizes of the design: the tool-bar part left of the layer field
// (a button strip of 422 pixels and the mode selector), button spacing.
constexpr int fixedToolBarWidth = 503;
// Part of fixedToolBarWidth: 422 + 81 = 503, so a change here must be made there too.
constexpr int modeSelectorPixels = 81;
constexpr int toolButtonSpacing = 51;
constexpr int maxLayerChars = 30;

// Writes a setting to the library's trace: "setup CALL A B C".
void note(const char* call, std::initializer_list<double> args = {}) {
  // For example, index 3 with 148, 116, 79 is traced as "pxSCR 3 148 116 79".
  std::string text = call;
  for (double a : args) {
    char number[32];
    std::snprintf(number, sizeof number, " %g", a);
    text += number;
  }
  zw::trace("setup", text);
}

void defineColour(int index, int r, int g, int b) {
  note("pxSCR", {double(index), double(r), double(g), double(b)});
  pxSCR(index, r, g, b);
}

// A desktop colour variable: exactly three numbers of 0 to 255, else the default.
void defineColourFrom(int index, const char* variable, int r, int g, int b) {
  const char* value = QMUGetEnv(variable);
  int rgb[3];
  char rest;
  const auto inRange = [](int v) { return v >= 0 && v <= 255; };
  // The trailing %c catches anything after the third number: "148 116 79 x" converts four items
  // and is refused. The count is tested before the range, so rgb is read only when all three
  // numbers were stored.
  if (value && std::sscanf(value, "%d%d%d %c", &rgb[0], &rgb[1], &rgb[2], &rest) == 3 &&
      std::all_of(rgb, rgb + 3, inRange)) {
    r = rgb[0], g = rgb[1], b = rgb[2];
  }
  defineColour(index, r, g, b);
}

// A desktop number variable: exactly one number, else the default.
int numberFrom(const char* variable, int fallback) {
  const char* value = QMUGetEnv(variable);
  int n;
  char rest;
  // As with the colours, text after the number makes the count 2 and gives the fallback, as does a
  // variable that is not set.
  return value && std::sscanf(value, "%d %c", &n, &rest) == 1 ? n : fallback;
}

PixelRect rect(int x0, int y0, int x1, int y1) {
  // Coordinates are narrowed to 16 bits here, so they must fit that range.
  PixelRect r{int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1), 0};
  r.normalize();
  return r;
}

void setPalette(PaletteColours& palette, std::initializer_list<int> indices, int flags) {
  // Starting from an empty palette resets the count, so a second set-up replaces the colours and
  // does not append to them. The array must hold the longest list passed, eleven indices.
  palette = PaletteColours{};
  for (int index : indices) palette.indices[palette.count++] = int16_t(index);
  palette.flags = flags;
}

// Steps 1 to 10 of both set-ups: the palette, the colour tables and palettes,
// mouse, fonts, sheets and menus.
void setupPalette(bool listGenerator) {
  MENUE_CI = 3;
  defineColourFrom(MENUE_CI, "MENUE.CI", 148, 116, 79);
  BLACK_CI = 0, WHITE_CI = 1;
  if (listGenerator) {
    // Defined ahead of the other greys because the screen is cleared with it at once; the later
    // definition is therefore skipped for the list generator.
    DGREY_CI = 6;
    defineColour(DGREY_CI, 50, 50, 42);
    note("pxCls");
    pxBgc(DGREY_CI);
    pxCls();
    defineColour(BLACK_CI, 0, 0, 0);
    defineColour(WHITE_CI, 255, 255, 255);
  } else {
    note("pxRect", {0, 0, double(NPIXEL_X - 1), double(NPIXEL_Y - 1)});
    pxFgc(GetQMUColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    defineColour(WHITE_CI, 255, 255, 255);
    defineColour(BLACK_CI, 0, 0, 0);
  }
  pxFgc(WHITE_CI);
  // The print-list generator swaps the indices of the button colour and cyan.
  BUTTON_CI = listGenerator ? 14 : 2;
  // Together with the line above this keeps indices 2 and 14 both in use, one for the button and
  // one for cyan, so neither definition overwrites the other.
  cyanColour = listGenerator ? 2 : 14;
  MENUE_SHAD_CI = 4, MENUE_SUN_CI = 5;
  defineColourFrom(BUTTON_CI, "BUTTON.CI", 177, 139, 95);
  defineColourFrom(MENUE_SHAD_CI, "SHADOW.CI", 97, 76, 52);
  defineColourFrom(MENUE_SUN_CI, "SUNNY.CI", 229, 175, 113);

  DGREY_CI = 6, MGREY_CI = 7, LGREY_CI = 8, lightColour = 9;
  defineColour(lightColour, 200, 200, 170);
  defineColour(LGREY_CI, 150, 150, 127);
  defineColour(MGREY_CI, 100, 100, 85);
  if (!listGenerator) defineColour(DGREY_CI, 50, 50, 42);
  MENUE_LIN_CI = DGREY_CI;
  const int markerColour = GetQMUColor(-21);
  // Kept in the viewer state as well, since this index comes from the desktop and is not one of
  // the fixed sixteen.
  viewerState().markerColour = markerColour;
  EDIT_BG_CI = lightColour;
  // Preliminary for the viewer: setupScreen replaces both with desktop colours at its end, while
  // the list generator keeps these.
  INFO_FG_CI = BLACK_CI;
  INFO_BG_CI = BUTTON_CI;

  RED_CI = 10, orangeColour = 11, YELLOW_CI = 12, GREEN_CI = 13, BLUE_CI = 15;
  defineColour(RED_CI, 239, 0, 0);
  defineColour(orangeColour, 239, 150, 0);
  defineColour(YELLOW_CI, 239, 239, 0);
  defineColour(GREEN_CI, 127, 239, 0);
  defineColour(cyanColour, 0, 191, 191);
  defineColour(BLUE_CI, 0, 64, 223);

  const int16_t black = int16_t(BLACK_CI), white = int16_t(WHITE_CI), yellow = int16_t(YELLOW_CI),
                red = int16_t(RED_CI);
  // Built only after all indices above are assigned, because the entries are copied by value and
  // their positions in the table are fixed.
  const int16_t system[20] = {int16_t(LGREY_CI), black, black, yellow, black, int16_t(BUTTON_CI),
                              int16_t(MENUE_SHAD_CI), int16_t(GREEN_CI), black, yellow, red,
                              int16_t(cyanColour), black, white, black, int16_t(MENUE_SUN_CI), black, yellow, red,
                              int16_t(BLUE_CI)};
  std::copy(std::begin(system), std::end(system), systemColourTable);
  if (!listGenerator) {
    // Index 16 exists only with at least 17 colours; with 16 the hatch falls back to light grey.
    // The next line defines a colour only for the reserved index, so the shared light grey is not
    // overwritten.
    hatchColour = N_COLORS > hatchColourIndex ? hatchColourIndex : LGREY_CI;
    if (hatchColour == hatchColourIndex) defineColour(hatchColour, 176, 186, 214);
  }
  const int16_t diagram[5] = {red, int16_t(BLUE_CI), yellow, int16_t(markerColour), black};
  std::copy(std::begin(diagram), std::end(diagram), diagramColourTable);
  setPalette(greyPalette, {BLACK_CI, DGREY_CI, MGREY_CI, LGREY_CI, lightColour}, 3);
  // Index 99 needs at least 100 colours. The five extra ones lie between neighbours of the basic
  // six, such as 239, 75, 0 halfway between red 239, 0, 0 and orange 239, 150, 0, which gives
  // eleven steps; otherwise the six basic colours serve alone.
  if (N_COLORS > 99) {
    defineColour(99, 239, 75, 0);
    defineColour(98, 239, 195, 0);
    defineColour(97, 183, 239, 0);
    defineColour(96, 63, 215, 95);
    defineColour(95, 0, 127, 207);
    setPalette(colourPalette,
               {RED_CI, 99, orangeColour, 98, YELLOW_CI, 97, GREEN_CI, 96, cyanColour, 95, BLUE_CI}, 0);
  } else {
    setPalette(colourPalette, {RED_CI, orangeColour, YELLOW_CI, GREEN_CI, cyanColour, BLUE_CI}, 1);
  }

  note("Init_Mouse_Position", {double(NPIXEL_X / 2), double(NPIXEL_Y / 2)});
  Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
  note("Init_Mouse_Move_Restriction", {0, 0, double(NPIXEL_X - 1), double(NPIXEL_Y - 1)});
  // The limits are inclusive, hence the minus one; layoutScreen sets them again from the screen
  // rectangle.
  Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  note("Init_RFont");
  Init_RFont();
  note("Init_Prop_Sheets");
  Init_Prop_Sheets();

  const int menu = MENUE_CI, shadow = MENUE_SHAD_CI, sunny = MENUE_SUN_CI, line = MENUE_LIN_CI;
  note("Set_Menue_Colours", {double(menu), double(shadow), double(sunny), double(line), double(WHITE_CI),
                             double(BUTTON_CI)});
  Set_Menue_Colours(menu, shadow, sunny, line, WHITE_CI, BUTTON_CI);
  note("Set_Menue_Shadow", {7, 7, double(line), 28});
  Set_Menue_Shadow(7, 7, line, 28);
  const int spaces = numberFrom("MENUE.SPACE", 9);
  note("Set_Menue_Spaces", {7, 5, 9, double(spaces)});
  Set_Menue_Spaces(7, 5, 9, spaces);
  const int font = numberFrom("MENUE.FONT", 0);
  note("Set_Menue_Font", {double(font)});
  Set_Menue_Font(font);
  // The variable counts tenths: the default 3 becomes 0.3.
  const double clickTime = numberFrom("MENUE.CLKT", 3) * 0.1;
  note("Set_Menue_Click_Time", {clickTime});
  Set_Menue_Click_Time(clickTime);

  note("Set_Prop_Sheet_Colours",
       {double(menu), double(sunny), double(line), double(BUTTON_CI), double(BLACK_CI), double(shadow),
        double(WHITE_CI), double(EDIT_BG_CI), double(BLACK_CI), double(sunny), double(shadow), double(WHITE_CI),
        double(BLACK_CI), double(WHITE_CI)});
  Set_Prop_Sheet_Colours(menu, sunny, line, BUTTON_CI, BLACK_CI, shadow, WHITE_CI, EDIT_BG_CI, BLACK_CI, sunny,
                         shadow, WHITE_CI, BLACK_CI, WHITE_CI);
  note("Set_Prop_Sheet_Shadow", {7, 7, double(line), 28});
  Set_Prop_Sheet_Shadow(7, 7, line, 28);
  note("Set_Busy_Button_Colours",
       {double(menu), double(sunny), double(line), double(BUTTON_CI), double(shadow), double(line),
        double(YELLOW_CI)});
  Set_Busy_Button_Colours(menu, sunny, line, BUTTON_CI, shadow, line, YELLOW_CI);

  // Given in tenths like the menu click time.
  const double doubleClick = numberFrom("MOUSE.DCDT", 3) * 0.1;
  const int clickKey = numberFrom("MOUSE.CKEY", 0);
  note("Config_Mouse_Event", {doubleClick, double(clickKey)});
  Config_Mouse_Event(doubleClick, clickKey);
}

void layoutRectangles() {
  ScreenLayout& l = screenLayout;
  // The references bind to the layout's own members, so each rectangle builds on the one just
  // stored: work area from screen, picture from work area, floating base from picture. At 640 by
  // 480 the work area is 2, 46 to 637, 459, the picture 35, 48 to 619, 441 and the floating base
  // 3, 50 to 601, 423.
  const PixelRect& s = l.screenRect = rect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  const PixelRect& w = l.workRect = rect(s.x0 + 2, s.y0 + 46, s.x1 - 2, s.y1 - 20);
  const PixelRect& p = l.pictureRect = rect(w.x0 + 33, w.y0 + 2, w.x1 - 18, w.y1 - 18);
  l.sheetBase = rect(s.x0 + 6, s.y0 + 6, s.x1 - 16, s.y1 - 16);
  l.floatingBase = rect(p.x0 - 32, p.y0 + 2, p.x1 - 18, p.y1 - 18);
  l.spinnerPos = {int16_t(s.x1 - 15), int16_t(s.y1 - 15)};
}

// Needs the rectangles of layoutRectangles, as it reads the screen, work and picture areas.
void layoutToolBar() {
  ScreenLayout& l = screenLayout;
  const PixelRect& s = l.screenRect;
  // The characters of 8 pixels that fit beside the fixed part, rounded down: at the minimum width
  // of 686, (685 - 15 - 34 - 1 - 503) / 8 = 132 / 8 gives 16. From a width of 794 on the cap of 30
  // applies.
  l.layerChars = std::min((s.x1 - 15 - 34 - (s.x0 + 1) - fixedToolBarWidth) / 8, maxLayerChars);
  l.layerNameRect = rect(s.x1 - 8 * l.layerChars - 30, s.y0 + 3, s.x1 - 19, l.workRect.y0 - 1);
  l.statusRect = rect(s.x0 + 2, s.y1 - 15, l.pictureRect.x1 + 2, s.y1 - 2);
  // Placed against the left edge of the layer field, so layerNameRect must be set first.
  l.modeSelectorPos = {int16_t(l.layerNameRect.x0 - modeSelectorPixels), int16_t(l.layerNameRect.y0 + 2)};
  l.rotationControlPos = {int16_t((l.pictureRect.x0 + s.x0 - 31) / 2), l.pictureRect.y0};
}

void handSheetBase() {
  const PixelRect& b = screenLayout.sheetBase;
  note("Set_Prop_Sheet_Screen_Base", {double(b.x0), double(b.y0), double(b.x1), double(b.y1)});
  Set_Prop_Sheet_Screen_Base(b.x0, b.y0, b.x1, b.y1);
}

// The installed view's model point of a pixel, and pixel of a model point.
std::pair<float, float> viewModelOf(int px, int py) {
  // There is no null test here or in viewPixelOf; the four ruler callbacks check for a view before
  // calling.
  float x = 0, y = 0;
  rulerView()->pixelToModel(px, py, &x, &y);
  return {x, y};
}

std::pair<int, int> viewPixelOf(float x, float y) {
  int px = 0, py = 0;
  rulerView()->modelToPixel(x, y, &px, &py);
  return {px, py};
}

void handRulerViewport() {
  const PixelRect& p = screenLayout.pictureRect;
  // The drawing primitives clip against the picture area: an element wholly
  // beyond one of its edges is left out.
  viewerState().pictureRect = {p.x0, p.y0, p.x1, p.y1};
  note("Set_Lineal_Viewport", {16, double(p.x0), double(p.y0), double(p.x1), double(p.y1)});
  Set_Lineal_Viewport(16, p.x0, p.y0, p.x1, p.y1);
  // Comes after the library has the new viewport, to which the view then fits itself; without a
  // view this step is left out.
  if (const RulerView* view = rulerView()) view->fitToRulerViewport();
}

}  // namespace

// Only stores the pointer and does not fit the view to the viewport. Null takes the view away, and
// the ruler callbacks then use their plain pixel offsets.
void setRulerView(const RulerView* view) { rulerView() = view; }

// Derives everything from the current NPIXEL_X and NPIXEL_Y, so a call after they change lays the
// screen out for the new size. The rectangles must be computed before any of them is handed to the
// library.
void layoutScreen() {
  layoutRectangles();
  layoutToolBar();
  const ScreenLayout& l = screenLayout;
  handSheetBase();
  const PixelRect &s = l.screenRect, &f = l.floatingBase, &b = l.sheetBase;
  note("Init_Mouse_Move_Restriction", {double(s.x0), double(s.y0), double(s.x1), double(s.y1)});
  Init_Mouse_Move_Restriction(s.x0, s.y0, s.x1, s.y1);
  note("Set_Move_Win_Screen_Base", {double(f.x0), double(f.y0), double(f.x1), double(f.y1)});
  Set_Move_Win_Screen_Base(f.x0, f.y0, f.x1, f.y1);
  note("Set_Calculator_Position", {double(b.x0 + 20), double(b.y0 + 20)});
  Set_Calculator_Position(b.x0 + 20, b.y0 + 20);
  note("Set_Calc_Sheet_Screen_Base", {double(b.x0), double(b.y0), double(b.x1), double(b.y1)});
  Set_Calc_Sheet_Screen_Base(b.x0, b.y0, b.x1, b.y1);
  screenLayout.moveWinStyle = Get_Move_Win_Style();
  // Other styles leave the title height as it stands.
  if (screenLayout.moveWinStyle == 1) screenLayout.moveWinTitleHeight = 15;
  handRulerViewport();
}

void layoutScreenPL() {
  // Saved before layoutToolBar overwrites it. Only the count is put back; the layer rectangle and
  // mode selector position keep the values computed for the new width.
  const int keptChars = screenLayout.layerChars;
  layoutRectangles();
  layoutToolBar();
  // The print-list generator has no layer field: its width stays as it was.
  screenLayout.layerChars = keptChars;
  handSheetBase();
  handRulerViewport();
}

void setupScreen() {
  // Must come first: the calls below pass on the colour indices it assigns.
  setupPalette(false);
  rulerAccentColour = WHITE_CI;
  note("Set_Rubber_Band_Color", {3});
  Set_Rubber_Band_Color(3);
  note("Init_Move_Wins");
  Init_Move_Wins();
  note("Set_Move_Win_Colours", {double(MENUE_CI), double(MENUE_SUN_CI), double(MENUE_LIN_CI)});
  Set_Move_Win_Colours(MENUE_CI, MENUE_SUN_CI, MENUE_LIN_CI);
  note("Set_Lineal_Color", {double(WHITE_CI), double(BLACK_CI), double(rulerAccentColour)});
  Set_Lineal_Color(WHITE_CI, BLACK_CI, rulerAccentColour);
  note("Set_Lineal_Type", {10});
  Set_Lineal_Type(10);
  note("Set_Lineal_Transform");
  // These callbacks can be handed over before any view is installed, because each has a fallback
  // for that case.
  Set_Lineal_Transform(rulerModelToPixelX, rulerModelToPixelY, rulerPixelToModelX, rulerPixelToModelY);
  const int careFunction = numberFrom("SCREENSAVE.FUNC", 1);
  const int careDelay = numberFrom("SCREENSAVE.DELAY", 120);
  // The trace shows 1 or 0 in place of the function. With SCREENSAVE.FUNC at 0 the library gets a
  // null function and delay 0, though the activating call below still runs.
  note("Define_Screen_Care_Function", {double(careFunction != 0), double(careFunction != 0 ? careDelay : 0)});
  Define_Screen_Care_Function(careFunction != 0 ? screenSaverHook : nullptr, careFunction != 0 ? careDelay : 0);
  note("Activate_Screen_Care_Function", {1});
  Activate_Screen_Care_Function(1);
  const int line = MENUE_LIN_CI;
  note("Set_Calculator_Colours", {double(MENUE_CI), double(line), double(MENUE_SUN_CI), double(line),
                                  double(WHITE_CI), double(BUTTON_CI), double(MENUE_SHAD_CI), double(line)});
  Set_Calculator_Colours(MENUE_CI, line, MENUE_SUN_CI, line, WHITE_CI, BUTTON_CI, MENUE_SHAD_CI, line);
  note("Set_Calculator_Shadow", {7, 7, double(MENUE_SHAD_CI), 28});
  Set_Calculator_Shadow(7, 7, MENUE_SHAD_CI, 28);
  if (const char* path = CurOb_Privat_Datapath()) {
    note("Init_Helpview");
    Init_Helpview(path, "KESTRAVO.HLP");
  }
  // Has to follow setupPalette, which gives both indices other values.
  INFO_FG_CI = GetQMUColor(-5);
  INFO_BG_CI = GetQMUColor(-4);
  layoutScreen();
}

void setupScreenPL() {
  setupPalette(true);
  // Only the presence of the variable counts, not its value. The four indices, here cyan, light
  // grey, red and yellow, get new colours after setupPalette has defined them, so the tables and
  // palettes that refer to them change with no further step.
  if (QMUGetEnv("DATA")) {
    defineColour(2, 97, 129, 153);
    defineColour(8, 133, 161, 186);
    defineColour(10, 255, 0, 0);
    defineColour(12, 255, 255, 0);
  }
  layoutScreenPL();
}

void applyWindowMinMaxSize() {
  note("QMUSetMinMaxSize", {minWindowWidth, minWindowHeight, -1, -1});
  QMUSetMinMaxSize(minWindowWidth, minWindowHeight, -1, -1);
}

// Equal minimum and maximum pin the window to its current size until applyWindowMinMaxSize gives
// the range back.
void lockWindowSize() {
  note("QMUSetMinMaxSize", {double(NPIXEL_X), double(NPIXEL_Y), double(NPIXEL_X), double(NPIXEL_Y)});
  QMUSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
}

PixelPoint toolButtonPosition(int n) {
  const PixelRect& s = screenLayout.screenRect;
  // Counts from 0: button 0 starts one pixel inside the left edge, button 1 at 52 and button 2 at
  // 103 when the screen starts at 0.
  return {int16_t(s.x0 + toolButtonSpacing * n + 1), int16_t(s.y0 + 3)};
}

int modeSelectorWidth() { return modeSelectorPixels; }

int addModeSelector(int id) {
  // Read from the layout, so layoutScreen must have run for the present window size. The list is
  // given the address of the session's viewerMode, not a copy of its value.
  const PixelPoint at = screenLayout.modeSelectorPos;
  // Cells of 54 x 34 pixels, the three in one visible row of the tool bar.
  const int list = Add_Symbollist_to_PS(at.x, at.y, 1, id, 54, 34, 3, 34, 1, &viewerSession().viewerMode);
  const auto symbols = modeSymbols(CurOb_Application_Number() >= 20);
  std::vector<unsigned char> bases;
  // The library call takes the base pictures as one block, so they are joined in mode order; each
  // must have exactly the size that the symbol constants state, or the following ones would shift.
  for (const ModeSymbol& symbol : symbols) bases.insert(bases.end(), symbol.base.begin(), symbol.base.end());
  // One symbol a screen mode: a fourth would choose a mode that does not exist.
  Fill_Symbollist_of_PS(list, int(symbols.size()), 1, modeSymbolWidth, modeSymbolHeight, modeSymbolRowBytes,
                        BLACK_CI, bases.data());
  // Masks go on by the same index k as the bases, which ties each coloured layer to its own
  // symbol.
  for (size_t k = 0; k < symbols.size(); ++k)
    for (const ColouredMask& mask : symbols[k].layers)
      Add_Colored_Mask_to_Symbollist_of_PS(list, int(k), mask.colour, mask.bits.data());
  return list;
}

float rulerPixelToModelX(int px) {
  // Passing 0 as the other coordinate relies on a view whose model x does not depend on the pixel
  // row; the y callbacks rely on the same for columns.
  return rulerView() ? viewModelOf(px, 0).first : float(px + screenLayout.pictureRect.x0);
}

float rulerPixelToModelY(int py) {
  // Without a view y counts upwards from the picture's lower edge: with that edge at 441, pixel
  // 100 gives 341, and rulerModelToPixelY turns 341 back into 100.
  return rulerView() ? viewModelOf(0, py).second : float(screenLayout.pictureRect.y1 - py);
}

int rulerModelToPixelX(float x) {
  // The fallback undoes that of rulerPixelToModelX; the cast drops any fraction.
  return rulerView() ? viewPixelOf(x, 0).first : int(x - screenLayout.pictureRect.x0);
}

int rulerModelToPixelY(float y) {
  return rulerView() ? viewPixelOf(0, y).second : int(screenLayout.pictureRect.y1 - y);
}

// Handed to the library by setupScreen as the function to run after the set delay.
void screenSaverHook() { Play_Balls(); }

}  // namespace kestravo
