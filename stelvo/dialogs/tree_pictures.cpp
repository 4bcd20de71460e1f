// Colour-indexed pictures of the editor (see tree_pictures.h).
#include "stelvo/dialogs/tree_pictures.h"

#include <string>

#include "platform/palette/colour.h"
#include "platform/window/bitmap.h"

namespace {
// Twenty one-bit pixels need 20 bits, rounded up to 3 bytes a row. Height times row bytes must
// match the 14 * 3 bytes that rows_ reserves for each layer in the header.
constexpr int kWidth = 20, kHeight = 14, kRowBytes = 3;
}

Indexed_Picture::Indexed_Picture(const char* file, std::vector<Tree_Picture_Rgb> table)
    : file_(file), table_(std::move(table)) {
  if (table_.size() > kMaxColours) table_.resize(kMaxColours);
}

const TreeViewPicture* Indexed_Picture::Get() {
  if (fills_) return &picture_;
  // Set before the file is read, so a failed read is not repeated at each call; Forget clears it
  // again.
  fills_ = 1;
  for (size_t k = 0; k < table_.size(); ++k) {
    const Tree_Picture_Rgb& c = table_[k];
    colours_[k] = c.r < 0 ? -1 : Nearest_Color_Index(c.r, c.g, c.b);
  }
  zw::Picture bmp;
  const std::string path = zw::find_picture(file_);
  if (path.empty() || !zw::read_bmp(path, bmp) || bmp.index.empty()) return &picture_;
  // One layer per painted entry; pixels outside the table stay clear.
  int count = 0;
  for (size_t k = 0; k < table_.size(); ++k) {
    if (colours_[k] < 0) continue;
    // Layers are packed without gaps: if entry 0 is transparent, entry 1 becomes layer 0.
    auto& rows = rows_[count];
    rows.fill(0);
    for (int y = 0; y < kHeight && y < bmp.height; ++y)
      for (int x = 0; x < kWidth && x < bmp.width; ++x)
        if (bmp.index[static_cast<size_t>(y) * bmp.width + x] == k)
          rows[y * kRowBytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    bitmaps_[count].rows = rows.data();
    layers_[count] = &bitmaps_[count];
    layer_colours_[count] = colours_[k];
    ++count;
  }
  picture_.layer_count = count;
  picture_.layer_colours = layer_colours_.data();
  picture_.layers = layers_.data();
  return &picture_;
}
