// The picture panel: a help picture (bitmap, or drawing file) filling the
// screen below the menu.
#pragma once

// The directory of the help files (set from the desktop's help set-up).
void Set_Help_Directory(const char* directory);
const char* Get_Help_Directory();
// Fills the panel and draws name.BMP from the help directory, or name.RPC at
// (x, y) when there is no such bitmap; then the name in grey at the corner.
void Draw_Picture_Or_RPC(const char* name, int x, int y);
