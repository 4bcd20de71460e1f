// Small colour-indexed pictures of the editor, read from the program
// directory: every pixel names an entry of the picture's colour table, and
// the table's RGB values are mapped once to window-library colour indices
// (-1 marks the transparent entry). The picture is handed to the tree view as
// one layer per painted entry.
#pragma once

#include <array>
#include <vector>

#include "platform/widgets/treeview.h"

struct Tree_Picture_Rgb {
  int r, g, b;  // r < 0: transparent
};

class Indexed_Picture {
 public:
  static constexpr int kMaxColours = 12;
  Indexed_Picture(const char* file, std::vector<Tree_Picture_Rgb> table);
  // The picture with its colour table filled (the file read and the colours
  // mapped on first use). A file that cannot be read gives a picture
  // without layers (nothing drawn).
  const TreeViewPicture* Get();
  // The table's colour indices (filled on first use by Get).
  const int32_t* Colours() const { return colours_.data(); }
  int Colour_Count() const { return static_cast<int>(table_.size()); }
  int Fill_Count() const { return fills_; }
  // The colour indices belong to a palette that is gone (a new screen):
  // the next Get fills the table again.
  void Forget() { fills_ = 0; }

 private:
  const char* file_;
  std::vector<Tree_Picture_Rgb> table_;
  int fills_ = 0;
  std::array<int32_t, kMaxColours> colours_{};
  std::array<int32_t, kMaxColours> layer_colours_{};
  std::array<std::array<unsigned char, 14 * 3>, kMaxColours> rows_{};
  std::array<TreeViewBitmap, kMaxColours> bitmaps_{};
  std::array<const TreeViewBitmap*, kMaxColours> layers_{};
  TreeViewPicture picture_;
};
