// The picture panel.
#include "stelvo/screens/picture_panel.h"

#include <cstdio>
#include <string>

#include "platform/palette/colour.h"
#include "platform/runtime/paths.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"

namespace {

// Draws a named help picture with its name as caption, joining the name to the directory kept
// here. Set_Help_Directory cuts a path after 260 characters, and null empties it.
char g_help_directory[261] = "";

}  // namespace

void Set_Help_Directory(const char* directory) {
  std::snprintf(g_help_directory, sizeof g_help_directory, "%s", directory ? directory : "");
}
const char* Get_Help_Directory() { return g_help_directory; }

void Draw_Picture_Or_RPC(const char* name, int x, int y) {
  const std::string base = name ? name : "";
  pxFgc(Nearest_RGB_Color(235, 245, 225));
  // Painted before the picture, so that nothing of an earlier one shows around or through it.
  pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
  const std::string bmp = rt::join(g_help_directory, base + ".BMP");
  if (rt::file_exists(bmp.c_str()))
    pxDrawTransparentDIB(bmp.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
  else
    Draw_RPC_File(rt::join(g_help_directory, base + ".RPC").c_str(), x, y);
  pxFgc(Nearest_RGB_Color(170, 170, 170));
  pxText(NPIXEL_X - 71, NPIXEL_Y - 10, base.c_str(), -1);
}
