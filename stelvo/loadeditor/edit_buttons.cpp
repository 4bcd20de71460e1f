// The load-editor and check-editor buttons and their pictures.
#include "stelvo/loadeditor/edit_buttons.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/palette/colour.h"
#include "platform/widgets/views.h"
#include "platform/window/sheet.h"
#include "stelvo/core/einbit_bild.h"
#include "stelvo/dialogs/snapped_button.h"

namespace {

constexpr int W = 32, H = 24;

// One layer of a picture, drawn from a few strokes.
struct Layer : Einbit_Bild<W, H> {
  TreeViewBitmap bitmap{W, H, ROW, nullptr};
};

// A picture of N layers, layer i in colour i of the table, painted in the
// given order (later layers cover earlier ones); `draw` draws the layers
// once, at the construction.
template <int N>
struct Picture {
  std::array<Layer, N> layers;
  std::array<const TreeViewBitmap*, N> bitmaps{};
  std::array<int, N> colours{};
  TreeViewPicture picture;
  template <typename Draw>
  Picture(const int* table, const std::array<int, N>& order, Draw draw) {
    draw(layers.data());
    for (int i = 0; i < N; ++i) {
      layers[i].bitmap.rows = layers[i].bits.data();
      bitmaps[i] = &layers[order[i]].bitmap;
      colours[i] = table[order[i]];
    }
    picture.layer_count = N;
    picture.layer_colours = colours.data();
    picture.layers = bitmaps.data();
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
};

// The colour indices of the RGB values, looked up once.
template <int N>
std::array<int, N> Make_Colours(const int (*rgb)[3]) {
  std::array<int, N> table{};
  for (int i = 0; i < N; ++i) table[i] = Nearest_Color_Index(rgb[i][0], rgb[i][1], rgb[i][2]);
  return table;
}

// Loads: a folder holding load-case sheets, a blue load arrow above it.
// Layers by colour: outline, sheet, folder shadow, folder, folder light,
// arrow, paper.
const TreeViewPicture* Einwirkung_Picture() {
  static const Picture<EINWIRKUNG_COLOURS> p(Make_Einwirkung_Colours(), {1, 6, 2, 3, 4, 0, 5}, [](Layer* l) {
    l[6].fill(9, 2, 27, 14);                           // paper
    l[1].fill(7, 4, 25, 16);                           // the sheet behind it
    l[0].frame(9, 2, 27, 14), l[0].frame(2, 8, 29, 22), l[0].line(2, 8, 6, 5), l[0].line(6, 5, 12, 5);
    l[2].fill(3, 19, 28, 21);                          // folder shadow
    l[3].fill(3, 9, 28, 18);                           // folder
    l[4].fill(3, 6, 11, 8), l[4].line(3, 9, 28, 9);    // tab and upper edge
    l[5].line(18, 3, 18, 12), l[5].line(15, 9, 18, 12), l[5].line(21, 9, 18, 12);  // load arrow
    l[5].line(13, 13, 23, 13);
  });
  return &p.picture;
}

// Checks: a sheet with ticked and crossed lines. Layers by colour: outline,
// tick, text lines, sheet, shadow, paper, cross, second tick.
const TreeViewPicture* Nachweis_Picture() {
  static const Picture<NACHWEIS_COLOURS> p(Make_Nachweis_Colours(), {4, 3, 5, 0, 2, 1, 6, 7}, [](Layer* l) {
    l[4].fill(8, 3, 27, 22);                           // shadow
    l[3].fill(6, 1, 25, 20);                           // sheet
    l[5].fill(7, 2, 24, 19);                           // paper
    l[0].frame(6, 1, 25, 20);
    l[2].line(14, 6, 22, 6), l[2].line(14, 11, 22, 11), l[2].line(14, 16, 22, 16);  // lines of text
    l[1].line(8, 6, 9, 7), l[1].line(9, 7, 12, 4);     // tick
    l[6].line(8, 9, 11, 12), l[6].line(11, 9, 8, 12);  // cross
    l[7].line(8, 16, 9, 17), l[7].line(9, 17, 12, 14);  // tick
  });
  return &p.picture;
}

// The picture button: the picture is drawn where the button goes and becomes
// its face.
int Add_Picture_Button(int x, int y, int width, int height, int activity, int id, const char* comment,
                       const TreeViewPicture* picture) {
  Draw_TreeViewImage(picture, x + width / 2, y + height / 2, -1);
  return Add_Snapped_Button(x, y, width, height, activity, id, comment);
}

}  // namespace

const int* Make_Einwirkung_Colours() {
  static const int rgb[EINWIRKUNG_COLOURS][3] = {{0, 0, 0},       {192, 192, 192}, {128, 128, 64}, {192, 160, 64},
                                                 {224, 192, 64},  {0, 0, 255},     {255, 255, 255}};
  static const std::array<int, EINWIRKUNG_COLOURS> table = Make_Colours<EINWIRKUNG_COLOURS>(rgb);
  return table.data();
}

const int* Make_Nachweis_Colours() {
  static const int rgb[NACHWEIS_COLOURS][3] = {{0, 0, 0},       {32, 128, 0},    {128, 128, 128}, {224, 224, 224},
                                               {176, 176, 176}, {255, 251, 240}, {255, 0, 0},     {0, 255, 0}};
  static const std::array<int, NACHWEIS_COLOURS> table = Make_Colours<NACHWEIS_COLOURS>(rgb);
  return table.data();
}

int Add_Einwirkungen_Button(int x, int y, int width, int height, int activity, int id) {
  return Add_Picture_Button(x, y, width, height, activity, id, "Einwirkungen und\nLastfälle bearbeiten",
                            Einwirkung_Picture());
}

int Add_Nachweise_Button(int x, int y, int width, int height, int activity, int id) {
  return Add_Picture_Button(x, y, width, height, activity, id, "Nachweise und Last-\nkombinationen bearbeiten",
                            Nachweis_Picture());
}
