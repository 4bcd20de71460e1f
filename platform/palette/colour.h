// Colours: a palette of 256 entries. The framebuffer holds RGB, so a later
// pxSCR does not recolour what was drawn (as on a true-colour display).
//
// Entries 0 ... 199 belong to the programs (pxSCR); Nearest_* hands out the
// free ones among 16 ... 199 for new colours. Entries 200 ... 239 are the
// desktop colours behind GetQMUColor(-n) (index 199 + n): every drawing call
// also takes a negative colour -n as that desktop colour, and a colour word
// with bit 0x10000000 as the palette index in its low byte.
#pragma once

// The colour roles; the programs assign indices to them. Defaults follow the
// start palette (0 black, 15 white, ...).
extern int BLACK_CI, WHITE_CI, LGREY_CI, MGREY_CI, DGREY_CI, RED_CI, GREEN_CI,
    BLUE_CI, YELLOW_CI, BUTTON_CI, MENUE_CI, MENUE_SUN_CI, MENUE_SHAD_CI,
    MENUE_LIN_CI, EDIT_BG_CI, INFO_FG_CI, INFO_BG_CI;
// Number of palette entries (256).
extern int N_COLORS;

void pxSCR(int index, int r, int g, int b);
// The RGB the entry shows (0 ... 255 each); a resolved colour code is taken
// as pxFgc takes it.
void pxQCR(int index, int* r, int* g, int* b);

// The exact entry defined with that RGB, else a newly defined free entry,
// else the nearest entry. Both names do the same.
int Nearest_RGB_Color(int r, int g, int b);
int Nearest_Color_Index(int r, int g, int b);

// A desktop colour by its negative code: -1 window background, -2 light
// frame, -3 dark frame, -4 button face, -5 info text, -6 disabled text,
// -7 info background, -8 edit background, -9 enabled text, -10 selection
// background, -11 selection text, -15 shadow, -21 marker; the others up to -40
// are greys (codes beyond -40 count as -1). Returns the palette index. The
// user settings "MENUE.CI" (background), "BUTTON.CI", "SUNNY.CI" (light frame),
// "SHADOW.CI" (dark frame) and "DARK.CI" (shadow), each "r g b", replace the
// defaults. A non-negative code is returned unchanged.
int GetQMUColor(int code);
int GetVUZColor(int code);

// Named colour words of the library's controls (field colours); kept for the
// controls that read them.
void Set_RPC_Color(int which, int c1, int c2, int c3, int c4, int c5, int c6);

namespace zw {
// The RGB (0x00RRGGBB) a colour code draws: index, negative desktop code or
// 0x10000000 word.
unsigned colour_rgb(int code);
// Palette index of a colour code (the same resolution).
int colour_index(int code);
// The one colour of title bars (sheets, message boxes, floating windows and
// the list viewer); their titles are white.
int title_bar_colour();
// Reloads the default palette and the desktop colours (Init_Grafik_Mode
// calls it; tests too).
void reset_palette();
}  // namespace zw
