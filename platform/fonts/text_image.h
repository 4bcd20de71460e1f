// Text rendered into a coverage image by the raster fonts (font.cpp): what
// the screen puts on its pixels (platform/window) and what a list writer
// measures, without a screen.
#pragma once

#include <string>
#include <vector>

struct FT_FaceRec_;  // FreeType's face (FT_Face points to it)

namespace zw {

struct TextImage {
  int width = 0, height = 0;  // image size
  int ascent = 0;             // rows above the base line (base line = row ascent)
  int advance = 0;            // measured width of the text
  int origin_x = 0;           // image column of the text's left end
  std::vector<unsigned char> coverage;
};

struct FontChoice {
  int face = 0;          // 0 sans, 1 sans bold, 2 mono, 3 mono bold
  double px = 13;        // pixel height (em)
  double x_scale = 1.0;  // width factor
  int cell = 0;          // fixed advance (mono raster fonts), 0 proportional
  int space = 0;         // blank columns at the end of a cell
  double spacing = 0;    // extra pixels between characters
};

// The choice of the current raster font (with its style bits).
FontChoice raster_font();
int raster_style();
// Renders code-page bytes; false when FreeType or the font files are missing
// (the image then is empty, the advance estimated).
bool render_text(const FontChoice& font, const char* text, int length, TextImage& out);
// Line metrics of a font: ascent and descent in pixels.
void font_metrics(const FontChoice& font, int& ascent, int& descent);

// The face and size of a raster font number (font.h), and the font file
// behind a face number (null without fonts): what a printout needs to draw
// the same text as vector glyphs. A printout loads the file into a face of
// its own: the screen sets the sizes of its faces as it draws.
FontChoice font_choice(int number);
const char* font_file(int face);

// Colour of the shadow styles (-1: the library default).
int shadow_colour(bool light);

}  // namespace zw
