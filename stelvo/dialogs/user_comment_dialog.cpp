// The user-comment dialog and wrapped texts in view areas.
#include "stelvo/dialogs/user_comment_dialog.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/help.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/multiline.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/lists/user_comment.h"

namespace {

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

void Add_Wrapped_Text_to_View_Area(int area, int x, int width, int* y, const char* text, int font, int colour,
                                   int step) {
  if (!y || !text) return;
  Pop_RFont(font & 0xFFFF);
  std::vector<std::string> lines = Wrap_Text_Lines(text, width);
  Push_RFont();
  for (std::string& line : lines) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty()) Add_Text_to_View_Area(area, x, *y, line.c_str(), font, colour, 0);
    *y += step;
  }
}
