// Raster fonts by number, drawn from FreeType glyphs (DejaVu Sans and Sans
// Mono) for the bytes of the program's code page, with the library's symbol
// positions (0xBA alpha, 0xC0 gamma, 0xDA phi, 0xEC infinity, 0xF2 >=,
// 0xF3 <=, 0xFD superscript two, ...).
//
// Font numbers: 0 fixed cells of 8 pixels (a run of n characters is 8n - 3
// pixels wide), 1 fixed 10-pixel cells, 2 small labels, 3 larger labels;
// 0x1000 (4096) the normal sheet font, 0x1001 larger, 0x1002 (4098) small,
// 0x1003 (4099) medium bold-looking headings, 0x1004 large, 0x1005 very large,
// 0x1006 (4102) title. Style bits: 0x10000 bold, 0x20000 shadow (one pixel
// down right in the shadow colour), 0x40000 light shadow.
#pragma once

// Metrics of the selected font: height of a line, mean character width,
// spacing added between characters.
extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACE;

// Loads the fonts (FreeType); 0 on success. The other calls load on demand.
int Init_RFont();
// Selects a font and keeps the previous one on a stack (paired with Push_RFont).
void Pop_RFont(int font);
// Returns to the font before the paired Pop_RFont.
void Push_RFont();
// Selects without touching the stack.
void Set_RFont(int font);
void pxSFnt(int font);
int Current_RFont();
// The font whose height is nearest to height, with its height and character
// width; negative when height is below every font.
int Nearest_RFont(int height, int* out_height, int* out_width);

// Extent of a raster text in the current font: x[0], x[1] the left and right
// end (width = x[1] - x[0]), x[2], x[3] the top and bottom relative to the
// base line. length < 0: whole text.
void pxQTxX(const char* text, int length, int* extent);
// The same for the whole zero-ended text.
void pxQTxX(const char* text, int* extent);
// Width in pixels (same measure).
int pxTextWidth(const char* text, int length);
// Width in pixels of the whole text (null: 0) in the font number; the
// current font stays selected.
int Text_Width_In_RFont(const char* text, int font);

namespace zw {
// The code page of the texts (CP850 by default; CP437 for the visualiser and
// the print-list generator). The setting ZK_CODEPAGE=437 selects it too.
enum class TextCodePage { Cp850, Cp437 };
void set_code_page(TextCodePage cp);
TextCodePage code_page();
// Unicode code point the fonts draw for a byte.
char32_t glyph_code_point(unsigned char byte);
// Colours of the shadow styles.
void set_shadow_colours(int shadow, int light_shadow);
}  // namespace zw
