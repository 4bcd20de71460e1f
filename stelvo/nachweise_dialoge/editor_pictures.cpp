// The check editor's pictures (see editor_pictures.h).
#include "stelvo/nachweise_dialoge/editor_pictures.h"

#include "platform/widgets/treeview.h"
#include "platform/window/bitmap.h"
#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/tree_pictures.h"

// Names the editor's picture files, draws them with silver left transparent, and supplies one tree
// picture per item kind in its own colours. The four tree pictures are created on first use and
// shared by later calls.
const char* const NCHW_BAR_PICTURE = "nchwbuts.bmp";
const char* const NCHW_LKOM_PICTURE = "nchwlkom.bmp";
const char* const NCHW_RULE_PICTURE = "nchwrule.bmp";
const char* const NCHW_INFO_PICTURE = "infospot.bmp";

namespace {

constexpr Tree_Picture_Rgb K{0, 0, 0}, W{255, 255, 255}, T{-1, 0, 0};
constexpr Tree_Picture_Rgb SILVER{192, 192, 192}, GREY{128, 128, 128}, RED{255, 0, 0};

// Colour sets 1 to 4: checks, envelope rules, combinations, generation rules.
Indexed_Picture& Tree_Picture(int kind) {
  // Used as an index without a test, so kind must be 0 to 3.
  static Indexed_Picture pictures[4] = {
      {"nchwbaum0.bmp", {K, GREY, {128, 224, 128}, T, W}},
      {"nchwbaum1.bmp", {K, SILVER, GREY, {0, 0, 192}, T, W}},
      {"nchwbaum2.bmp", {K, SILVER, GREY, RED, T, W}},
      {"nchwbaum3.bmp", {K, {128, 128, 0}, GREY, RED, T, {255, 255, 0}, W}},
  };
  return pictures[kind];
}

}  // namespace

void Draw_Nachweis_Picture(const char* file, int x, int y, int width, int height) {
  // The far corner is inclusive: a width of 44 from x = 557 ends at 600.
  pxDrawTransparentDIB(file, x, y, x + width - 1, y + height - 1, 201, -1, 192, 192, 192);
}

void Set_Nachweis_Tree_Pictures(TreeView* view) {
  // Static, so the table handed to the view stays valid after the return.
  static const TreeViewPicture* table[4];
  for (int k = 0; k < 4; ++k) table[k] = Tree_Picture(k).Get();
  setTreeViewPictures(view, table, 4);
}

void Forget_Nachweis_Tree_Palettes() {
  for (int k = 0; k < 4; ++k) Tree_Picture(k).Forget();
}
