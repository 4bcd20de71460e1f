// The user comment's output in the list (with its logo, or wrapped alone)
// and the wrapping of texts at a pixel width, for lists and for view areas.
#include "stelvo/lists/user_comment.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/listfile/oli_layout.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"

namespace {

int wrap_width = 600;

int Prefix_Width(const char* text, int length) {
  int extent[4] = {0, 0, 0, 0};
  pxQTxX(text, length, extent);
  return extent[1] - extent[0];
}

bool Is_Blank_Comment(const char* comment) {
  return !comment || !*comment || std::strcmp(comment, " ") == 0 || std::strcmp(comment, "\n") == 0;
}

void Write_Wrapped(FILE* stream, const char* text, int width) {
  // The comment is set in font 4096, in the list and on the screen where
  // its lines are measured; both fonts are put back afterwards.
  int saved = wrap_width;
  int saved_font = Oli_Get_Font();
  wrap_width = width;
  Oli_Set_Font(4096);
  Pop_RFont(4096);
  Oli_Reset_Para();
  Oli_Wrapped_Text(stream, text);
  Oli_Force_Para();
  Oli_End_Text(stream);
  Push_RFont();
  Oli_Set_Font(saved_font);
  wrap_width = saved;
}

}  // namespace

int Wrap_Text_Line(const char* text, int width) {
  if (!text || !*text) return 0;
  const size_t end = std::strcspn(text, "\n");
  for (size_t k = 1; k <= end; ++k) {
    if (Prefix_Width(text, static_cast<int>(k)) <= width) continue;
    const size_t pos = k - 1;  // the character that made the prefix too wide
    size_t blank = pos;
    while (blank > 0 && text[blank - 1] != ' ') --blank;
    if (blank > 0) return static_cast<int>(blank);
    return static_cast<int>(pos > 0 ? pos : 1);
  }
  // The whole line fits; the line feed that ends it is used up with it.
  return static_cast<int>(text[end] == '\n' ? end + 1 : end);
}

std::vector<std::string> Wrap_Text_Lines(const char* text, int width) {
  std::vector<std::string> lines;
  for (const char* p = text; *p;) {
    int n = Wrap_Text_Line(p, width);
    lines.emplace_back(p, static_cast<size_t>(n));
    p += n;
  }
  return lines;
}

void Set_Wrap_Line_Width(int pixels) { wrap_width = pixels; }
int Get_Wrap_Line_Width() { return wrap_width; }

void Oli_Wrapped_Text(FILE* stream, const char* text) {
  if (!stream || !text) return;
  for (std::string line : Wrap_Text_Lines(text, wrap_width)) {
    if (line.empty() || line.back() != '\n') line.push_back('\n');
    if (line == "\n")
      Oli_Printf(stream, " \n");
    else
      Oli_Printf(stream, "%s", line.c_str());
  }
}

void Oli_User_Comment(FILE* stream, const char* comment) {
  if (!stream || Is_Blank_Comment(comment)) return;
  OLI_setFlags(stream, 0x1000000);
  OLI_setFlags(stream, 0x8000000);
  OLI_setFlags(stream, 512);
  OLI_storeYPosition(stream, 1);
  std::fputs("#SHOWGRAFIC\n", stream);
  std::fputs("0 0 0\n", stream);
  std::fputs("0 0 0\n", stream);
  std::fputs("-1\n", stream);
  std::fputs("0.0 1.2 1.2 0.0\n", stream);
  std::fprintf(stream, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
  std::fputs("-1\n", stream);
  OLI_pushMargins(stream);
  OLI_setMarginsCM(stream, 1, 1.4, 0);
  OLI_restoreYPosition(stream, 1);
  Write_Wrapped(stream, comment, 600);
  OLI_popMargins(stream, 0x100000);
  OLI_setYPositionCM(stream, 4, 0);
  OLI_setFlags(stream, 0x2000000);
}

void Oli_Wrapped_Comment(FILE* stream, const char* comment) {
  if (!stream || Is_Blank_Comment(comment)) return;
  OLI_setFlags(stream, 0x1000000);
  OLI_setFlags(stream, 0x8000000);
  OLI_setFlags(stream, 512);
  Write_Wrapped(stream, comment, 675);
  OLI_setFlags(stream, 0x2000000);
}
