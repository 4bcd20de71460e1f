// The user comment: its dialog, its output in the list (with its logo, or
// wrapped alone) and the wrapping of texts at a pixel width, for lists and
// for view areas.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/widgets/oli_layout.h"
#include "platform/window/colour.h"
#include "platform/window/font.h"
#include "platform/window/help.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/desktop_tools.h"
#include "stelvo/dialogs/multiline.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/lists/ioliwrt.h"

namespace {

int wrap_width = 600;

int Prefix_Width(const char* text, int length) {
  int extent[4] = {0, 0, 0, 0};
  pxQTxX(text, length, extent);
  return extent[1] - extent[0];
}

std::vector<std::string> Wrap_Lines(const char* text, int width) {
  std::vector<std::string> lines;
  for (const char* p = text; *p;) {
    int n = Wrap_Text_Line(p, width);
    lines.emplace_back(p, static_cast<size_t>(n));
    p += n;
  }
  return lines;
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

// Where the user left the comment dialog (screen centre at first use) and
// its colours (looked up at each opening: the colour table starts afresh
// with every graphics mode).
struct Comment_Dialog_State {
  int centre_x, centre_y;
  int background, field;
  bool ready;
};
Comment_Dialog_State comment_dialog = {0, 0, 0, 0, false};

constexpr int COMMENT_MIN_CAPACITY = 5000;
constexpr int COMMENT_BUTTON_CANCEL = 1;
constexpr int COMMENT_BUTTON_HELP = 2;
constexpr int COMMENT_BUTTON_CONFIRM = 3;

}  // namespace

char* User_Comment_Dialog(char* comment, const char* title) {
  if (!comment_dialog.ready) {
    comment_dialog.centre_x = NPIXEL_X / 2;
    comment_dialog.centre_y = NPIXEL_Y / 2;
    comment_dialog.ready = true;
  }
  comment_dialog.background = Nearest_RGB_Color(255, 251, 240);
  comment_dialog.field = Nearest_RGB_Color(255, 255, 255);
  int width = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
  width = std::min(width, NPIXEL_Y - 50);
  int x0 = comment_dialog.centre_x - width / 2, y0 = comment_dialog.centre_y - 200;
  int x1 = x0 + width - 1, y1 = comment_dialog.centre_y + 199;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  comment_dialog.centre_x = x0 + width / 2;
  comment_dialog.centre_y = y0 + 200;

  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title, 10, 1);
  const int escape = Add_Escape_Area_to_PS(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  Set_Windows_Break_Button(2);
  const int area = Define_Scrollable_View_Area(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 0, 0);
  Activate_Prop_Sheet();
  int w = 0, h = 0;
  View_Area_Size(area, &w, &h);
  Clear_Scrollable_View_Area(area);

  // The edit buffer: 5000 characters, or four times the comment when that
  // is more. An empty comment is edited as none (one line feed); a comment
  // gets a final line feed when it lacks one, since the caret never passes
  // the last character and typing could not go on after it otherwise.
  const int length = comment ? static_cast<int>(std::strlen(comment)) : 0;
  const int capacity = std::max(COMMENT_MIN_CAPACITY, 4 * length);
  char* buffer = New_Multiline_Buffer(length > 0 ? comment : nullptr, capacity);
  if (buffer && length > 0 && buffer[length - 1] != '\n' && length < capacity) buffer[length] = '\n';

  int button = 0;
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int bg = comment_dialog.background;
  Add_Picture_to_View_Area(area, "UComment.bmp", 14, 5, 14 + 75, 5 + 70, bg);
  const int note_font = 4099 | SHEET_STYLE_LIGHT_SHADOW;
  Add_Text_to_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", note_font, black, 0);
  Add_Text_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", note_font, black, 0);
  Add_Text_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", note_font, black, 0);
  Add_Button_to_View_Area(area, w - 120, 15, 36, 36, "Glory3.bmp", 0, bg, 0, "abbrechen", COMMENT_BUTTON_CANCEL,
                          &button, nullptr);
  Add_Button_to_View_Area(area, w - 80, 15, 36, 36, "Glory3.bmp", 36, bg, 0, "Hilfe", COMMENT_BUTTON_HELP, &button,
                          nullptr);
  Add_Button_to_View_Area(area, w - 40, 15, 36, 36, "Glory3.bmp", 72, bg, 0, "bestätigen", COMMENT_BUTTON_CONFIRM,
                          &button, nullptr);
  if (buffer) Add_Multiline_to_View_Area(area, 5, 60, w - 5, h - 5, buffer, capacity, black, comment_dialog.field, 1,
                                         nullptr);
  Update_Scrollable_View_Area(area);

  for (;;) {
    if (Edit_Prop_Sheet() == 2) break;
    button = 0;
    if (!Handle_View_Area_Event(area)) continue;
    if (button == COMMENT_BUTTON_HELP) {
      Helpview("USER_COMMENT");
      continue;
    }
    if (button == COMMENT_BUTTON_CONFIRM && buffer) {
      char* edited = Dup_String(buffer);
      Free_And_Null(&comment);
      comment = edited;
      break;
    }
    if (button == COMMENT_BUTTON_CANCEL || button == COMMENT_BUTTON_CONFIRM) break;
  }

  // The next dialog opens where the user left this one.
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  comment_dialog.centre_x += dx;
  comment_dialog.centre_y += dy;
  Release_Scrollable_View_Area(area);
  Free_And_Null(&buffer);
  Undefine_Prop_Sheet();
  return comment;
}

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

void Set_Wrap_Line_Width(int pixels) { wrap_width = pixels; }
int Get_Wrap_Line_Width() { return wrap_width; }

void Oli_Wrapped_Text(FILE* stream, const char* text) {
  if (!stream || !text) return;
  for (std::string line : Wrap_Lines(text, wrap_width)) {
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

void Add_Wrapped_Text_to_View_Area(int area, int x, int width, int* y, const char* text, int font, int colour,
                                   int step) {
  if (!y || !text) return;
  Pop_RFont(font & 0xFFFF);
  std::vector<std::string> lines = Wrap_Lines(text, width);
  Push_RFont();
  for (std::string& line : lines) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty()) Add_Text_to_View_Area(area, x, *y, line.c_str(), font, colour, 0);
    *y += step;
  }
}
