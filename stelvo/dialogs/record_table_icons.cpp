// Pixel patterns and palettes of the record-table icons. Each pattern is one
// text row per pixel row; a letter names the palette entry of the pixel, '.'
// leaves it clear.
#include "stelvo/dialogs/record_table_icons.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/widgets/treeview.h"

namespace {

struct Icon_Art {
  int width, height;
  // A letter's position is the index of its plane and of its colour in rgb: in "kwuprR" the p is
  // number 3 and takes rgb[3]. Case counts, as r and R there are two colours. At most 7 letters
  // fit the arrays.
  const char* letters;  // palette letters in plane order
  int rgb[7][3];
  // The first "height" entries are read, and each needs at least "width" characters.
  const char* rows[16];
};

// clang-format off
const Icon_Art ART[RECORD_ICON_COUNT] = {
  {13, 16, "kwygb", {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}},
   {"....kkkkk....",
    "...k.....k...",
    "kkkkkkkkkkkkk",
    "kwwwwwwwwwwwk",
    "kkkkkkkkkkkkk",
    ".kyygyygyybk.",
    ".kyygyygyybk.",
    ".kyygyygyybk.",
    ".kyygyygyybk.",
    ".kyygyygyybk.",
    ".kyygyygyybk.",
    ".kyygyygyybk.",
    ".kyygyygyybk.",
    ".kyygyygyybk.",
    ".kbbbbbbbbbk.",
    "..kkkkkkkkk.."}},
  {17, 16, "kwuprR", {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}},
   {"kkkkkkkkkk.......",
    "kwwwwwwwwk.......",
    "kwrrrrrrwk.......",
    "kwwwwwwwwk.......",
    "kwrrrrkkkkkkkkkkk",
    "kwwwwwkwwwwwwwwwk",
    "kwrrrrkwuuuuuuuwk",
    "kwwwwwkwwwwRwwwwk",
    "kwrrrrkwuuuRuuuwk",
    "kwwwwwkwwRRRRRwwk",
    "kkkkkkkwuuuRuuuwk",
    "......kwwwwRwwwwk",
    "......kwuuuuuuuwk",
    "......kwwwwwwwwwk",
    "......kwpppppppwk",
    "......kkkkkkkkkkk"}},
  {17, 16, "abcde", {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}},
   {"eeeeeeeeee.......",
    "ebbbbbbbbe.......",
    "ebaaaaaabe.......",
    "ebbbbbbbbe.......",
    "ebaaaaeeeeeeeeeee",
    "ebbbbbebbbbbbbbbe",
    "ebaaaaebdddddddbe",
    "ebbbbbebbbbcbbbbe",
    "ebaaaaebdddcdddbe",
    "ebbbbbebbcccccbbe",
    "eeeeeeebdddcdddbe",
    "......ebbbbcbbbbe",
    "......ebdddddddbe",
    "......ebbbbbbbbbe",
    "......ebaaaaaaabe",
    "......eeeeeeeeeee"}},
  {35, 16, "kwr", {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}},
   {"...................................",
    "...................................",
    ".........kkkkkkkkkkkkkkkkkkkkkkkkkk",
    ".........kwwwwwwwwwwwwwwwwwwwwwwwwk",
    "...rr....kwwwwwwwwwwwwwwwwwwwwwwwwk",
    "...rr....kwwwwwwwwwwwwwwwwwwwwwwwwk",
    "...rr....kwwwwwwwwwwwwwwwwwwwwwwwwk",
    "rrrrrrrr.kwwkkkkwwkkkkwwkkkkwwkkwwk",
    "rrrrrrrr.kwwkkkkwwkkkkwwkkkkwwkkwwk",
    "...rr....kwwwwwwwwwwwwwwwwwwwwwwwwk",
    "...rr....kwwwwwwwwwwwwwwwwwwwwwwwwk",
    "...rr....kwwwwwwwwwwwwwwwwwwwwwwwwk",
    ".........kwwwwwwwwwwwwwwwwwwwwwwwwk",
    ".........kkkkkkkkkkkkkkkkkkkkkkkkkk",
    "...................................",
    "..................................."}},
  {27, 16, "kwutgbc", {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 128, 128}, {128, 128, 128}, {200, 200, 170},
                       {0, 160, 192}},
   {"wwwwwwwwwwwwwwwwwwwwwwwwwwk",
    "wbbbbbbbbbbbbbbbbbbbbbbbbgk",
    "wbbbbbbbbbbbbbbbbbbbbbbbbgk",
    "wbbuuuuuuuuuuuubbbbbbbbbbgk",
    "wbbttttttttttttbbbbbbbbbbgk",
    "wbbbbbbbbbbbbbbbbbbbbbbbbgk",
    "wbbuuuuuuuuubbbbbbcccccccgk",
    "wbbtttttttttbbbbbbbcccccbgk",
    "wbbbbbbbbbbbbbbbbbbbcccbbgk",
    "wbbuuuuuubbbbbbbbbbbbcbbbgk",
    "wbbttttttbbbbbbbbbbbbbbbbgk",
    "wbbbbbbbbbbbbbbbbbbbbbbbbgk",
    "wbbuuubbbbbbbbbbbbbbbbbbbgk",
    "wbbtttbbbbbbbbbbbbbbbbbbbgk",
    "wgggggggggggggggggggggggggk",
    "wkkkkkkkkkkkkkkkkkkkkkkkkkk"}},
  {17, 15, "kwabc", {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}},
   {"..kkkkk..........",
    ".kccccck.........",
    "kkkkkkkkkkkkkkkk.",
    "kccccccccccccccak",
    "kcwwwwwwwwwwwwcak",
    "kcwkkkkkkkkkkwcak",
    "kcwwwwwwwwwwwwcak",
    "kcwkkkkkkkkwwwcak",
    "kcwwwwwwwwwwwwcak",
    "kcbbbbbbbbbbbbbak",
    "kbbbbbbbbbbbbbbak",
    "kbbbbbbbbbbbbbbak",
    "kaaaaaaaaaaaaaaak",
    ".kkkkkkkkkkkkkkkk",
    "................."}},
};
// clang-format on

struct Built_Icon {
  std::vector<unsigned char> bits[7];
  TreeViewBitmap planes[7];
  // Points at the planes of this same object, as picture does at plane_list and colours; a copied
  // Built_Icon would still refer to the one it came from.
  const TreeViewBitmap* plane_list[7];
  int32_t colours[7];
  TreeViewPicture picture;
};
// The icons, built at the first use.
struct Icons {
  Built_Icon icons[RECORD_ICON_COUNT];
  bool built = false;
};
Icons I;

void build(const Icon_Art& art, Built_Icon& icon) {
  const int n = static_cast<int>(std::strlen(art.letters));
  // Rows are padded to whole bytes: 17 pixels need 3 bytes, 13 need 2.
  const int bytes = (art.width + 7) / 8;
  for (int p = 0; p < n; ++p) {
    icon.bits[p].assign(static_cast<size_t>(bytes) * art.height, 0);
    // The leftmost pixel is the highest bit. The row "....kkkkk...." sets x 4 to 8 in the k plane,
    // giving the bytes 0x0F and 0x80. A '.' matches no letter and so stays clear in every plane.
    for (int y = 0; y < art.height; ++y)
      for (int x = 0; x < art.width; ++x)
        if (art.rows[y][x] == art.letters[p]) icon.bits[p][y * bytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    icon.planes[p].width = art.width;
    icon.planes[p].height = art.height;
    icon.planes[p].bytes_per_row = bytes;
    // Borrowed from the vector, which must not be resized or reassigned while the picture is in
    // use.
    icon.planes[p].rows = icon.bits[p].data();
    icon.plane_list[p] = &icon.planes[p];
  }
  icon.picture.layer_count = n;
  // Only the address is stored here; Init_Record_Table_Icons fills in the colours afterwards, and
  // can renew them without touching the planes.
  icon.picture.layer_colours = icon.colours;
  icon.picture.layers = icon.plane_list;
}

}  // namespace

void Init_Record_Table_Icons() {
  for (int i = 0; i < RECORD_ICON_COUNT; ++i) {
    // Building again would reassign the bit vectors behind pictures already handed out, so later
    // calls only renew the colours.
    if (!I.built) build(ART[i], I.icons[i]);
    const int n = static_cast<int>(std::strlen(ART[i].letters));
    // Palettes follow the colour table of the graphics mode now open.
    for (int p = 0; p < n; ++p) I.icons[i].colours[p] = Nearest_RGB_Color(ART[i].rgb[p][0], ART[i].rgb[p][1], ART[i].rgb[p][2]);
  }
  // Set after the loop, since the flag covers all icons together; set inside, it would leave those
  // after the first unbuilt.
  I.built = true;
}

const TreeViewPicture* Record_Table_Icon(int icon) {
  if (!I.built) Init_Record_Table_Icons();
  // An index outside the enumeration gives null. The pointer stays the same for the whole run, so
  // a picture already in use takes on renewed colours too.
  return icon >= 0 && icon < RECORD_ICON_COUNT ? &I.icons[icon].picture : nullptr;
}
