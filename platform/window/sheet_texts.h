// What a test can read of the texts drawn on the current property sheet.
#pragma once

#include <string>
#include <vector>

namespace zw {
// The texts drawn on the current sheet (Draw_Funny_Text_to_PS and its
// aligned form) that it keeps, in drawing order: base point, text, font word
// and colour as given.
struct SheetTextInfo {
  int x, y;
  std::string text;
  int font, colour;
};
std::vector<SheetTextInfo> sheet_texts();
}  // namespace zw
