// Pictures: Windows BMP files (1, 4, 8 and 24 bits a pixel, uncompressed,
// bottom-up or top-down) drawn whole, as a cut-out of a strip, 1:1 or scaled,
// with one colour transparent. File names are the programs' (backslashes,
// any case; relative names are found in the program directory
// CurOb_Programpath, then EXEC, then the current directory). A picture that
// cannot be read draws a framed placeholder with a cross, and the trace notes
// the missing name.
#pragma once

#include <string>
#include <vector>

// The whole picture scaled into the rectangle.
void pxDrawDIB(const char* file, int x0, int y0, int x1, int y1);
// The whole picture into the rectangle; mode 201 copies 1:1 from the top left
// corner (clipped to the rectangle), 210 scales into it (unknown modes copy).
// Pixels of colour (r, g, b) stay transparent (r < 0: none), and so do, in a
// picture with a palette (1, 4 or 8 bits a pixel), the pixels of palette
// entry `index` (< 0: none; true-colour pictures have no entries).
void pxDrawTransparentDIB(const char* file, int x0, int y0, int x1, int y1, int mode, int index, int r, int g, int b);
// The cut-out (sx0, sy0)-(sx1, sy1) of the picture (inclusive, picture pixels
// from the top left) into the rectangle (dx0, dy0)-(dx1, dy1), modes and
// transparency as above.
void pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int dx0, int dy0, int dx1,
                                 int dy1, int mode, int index, int r, int g, int b);
// A picture of the library's own: names starting with '#' are built in
// ("#sanduhr.RPC" hourglass, "#info.RPC", "#question.RPC", "#warning.RPC",
// "#error.RPC", 32 x 32 pixels); other names are picture files (BMP content).
// Drawn with its top left corner at (x, y). The colours (frame, background,
// fill; < 0 the library's) apply to the built-in pictures. 0 when drawn, -1
// when a placeholder was drawn.
int Draw_RPC_File(const char* name, int x, int y, int frame = -1, int background = -1, int fill = -1);

namespace zw {
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned> rgb;  // 0x00RRGGBB, rows from the top
  std::vector<unsigned char> index;  // palette entries (pictures with a palette), else empty
  unsigned at(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};
// Reads a BMP file; false (and a reason in *error) when it is not a readable
// BMP of the supported kinds. Sizes are bounded (at most 8192 x 8192).
[[nodiscard]] bool read_bmp(const std::string& path, Picture& out, std::string* error = nullptr);
bool decode_bmp(const unsigned char* data, size_t size, Picture& out, std::string* error = nullptr);
// Writes a 24-bit BMP (for the pictures of the installation and for tests);
// written beside and renamed over the target.
[[nodiscard]] bool write_bmp(const std::string& path, const Picture& picture);
// Where a picture name is found (mapped path), "" when nowhere.
std::string find_picture(const char* name);
// Forgets cached pictures (files changed).
void clear_picture_cache();
}  // namespace zw
