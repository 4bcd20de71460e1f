// The hint window of the message facility with its markup drawing, shown
// for core's messages through the screen hooks.
#include "stelvo/dialogs/messages_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/palette/colour.h"
#include "platform/window/events.h"
#include "stelvo/core/messages_internal.h"
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"

namespace {

constexpr unsigned char SEGMENT_MARK = 0xCE;
constexpr const char* HINT_CHECKBOX_TEXT = "Diesen Hinweis nicht nochmal anzeigen";

// The hint window's dialog and page descriptions, reused by every hint
// window, and the enable word of its check box.
struct Hint_Window {
  Register_Dialog_Desc desc;
  Register_Page_Desc page;
  int checkbox_active = 1;
};
Hint_Window H;

// Lines are slots of fixed size in one block, so line i starts at i * MESSAGE_LINE_SIZE; the cast
// keeps the product out of int range limits.
const char* line_at(const Message_Channel& ch, int i) {
  return ch.lines + static_cast<size_t>(i) * MESSAGE_LINE_SIZE;
}

int hint_colour() {
  // A negative value means that no colour is set; 0 is a usable colour index.
  const int colour = Message_State_Record().default_hint_colour;
  return colour >= 0 ? colour : Nearest_RGB_Color(255, 245, 220);
}

void draw_hint_page(int area, int) { Draw_Channel_Hint(area); }

}  // namespace

void Draw_Message_Window_Line(const char* text) {
  Message_State& st = Message_State_Record();
  std::string line(text);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  int flags = SHEET_FONT_NORMAL;
  int step = 16;
  size_t i = 0;
  // Codes count at the start of the line and can be combined: "^b^2Text" draws "Text" bold and
  // advances by 8. Unknown codes are swallowed, and a lone caret at the end is drawn as text.
  while (i + 1 < line.size() && line[i] == '^') {
    switch (line[i + 1]) {
      case 'b': flags |= SHEET_STYLE_BOLD; break;
      // Toggles the bit, so giving the code twice cancels it.
      case 'p': flags ^= 0x1000; break;
      case '2': step = 8; break;
      default: break;
    }
    i += 2;
  }
  Sheet_Set_Font(flags);
  Draw_Markup_Line(st.cursor_x, st.cursor_y, line.c_str() + i);
  // Empty lines advance the shared cursor as well, so they show as blank lines.
  st.cursor_y += step;
}

// Cuts the line at its marks and draws piece after piece, adding each width to x. With M for the
// mark, "ab MBcdMB ef" gives "ab " plain, "cd" with shadow and " ef" plain; the letter after the
// closing mark is skipped. A segment with a letter other than B or C is dropped.
int Draw_Markup_Line(int x, int y, const char* text) {
  static const int active = 1;
  std::string rest = text ? text : "";
  for (;;) {
    const size_t open = rest.find(static_cast<char>(SEGMENT_MARK));
    if (open == std::string::npos) {
      x += Sheet_Label(x, y, rest.c_str(), &active);
      return x;
    }
    if (open > 0) x += Sheet_Label(x, y, rest.substr(0, open).c_str(), &active);
    const size_t close = rest.find(static_cast<char>(SEGMENT_MARK), open + 1);
    // Without a closing mark the segment reaches to the end of the line.
    const size_t segment_end = close == std::string::npos ? rest.size() : close;
    const char letter = open + 1 < rest.size() ? rest[open + 1] : '\0';
    // The test covers a mark with no letter before the next mark, where the length would wrap
    // below zero.
    const std::string segment =
        open + 2 <= segment_end ? rest.substr(open + 2, segment_end - open - 2) : std::string();
    if (letter == 'C' || letter == 'c') {
      const int saved = Sheet_Get_Text_Colour();
      char* end = nullptr;
      // In a colour segment "4 Text" the number selects the colour and the words after the first
      // blank are drawn. Without a number the current colour stays.
      const long colour = std::strtol(segment.c_str(), &end, 10);
      if (end != segment.c_str()) Sheet_Set_Text_Colour(static_cast<int>(colour));
      const size_t blank = segment.find(' ');
      if (blank != std::string::npos && blank + 1 < segment.size())
        x += Sheet_Label(x, y, segment.substr(blank + 1).c_str(), &active);
      Sheet_Set_Text_Colour(saved);
    } else if ((letter == 'B' || letter == 'b') && !segment.empty()) {
      x += Sheet_Shadow_Label(x, y, segment.c_str(), &active);
    }
    // The rest follows the closing mark and its letter, when at least two
    // characters follow the mark.
    if (close == std::string::npos || close + 2 >= rest.size()) return x;
    rest = rest.substr(close + 2);
  }
}

int Run_Message_Hint_Window(int index) {
  Message_State& st = Message_State_Record();
  const Message_Channel& ch = Message_Channel_Record(index);
  st.cursor_x = 15;
  st.cursor_y = 20;
  Init_Register_Dialog_Desc(&H.desc);
  // The page description is set up when the flag asks for it and is otherwise kept between
  // windows, unlike the dialog description, which starts afresh each time.
  if (st.page_setup_pending) {
    Init_Register_Page_Descs(1, &H.page);
    st.page_setup_pending = 0;
  }
  // Has to be set before the dialog runs, because the drawing callback gets just the area and
  // finds its channel here.
  st.hint_channel = index;
  H.desc.kind = 1;
  std::snprintf(H.desc.title, sizeof H.desc.title, "%.99s", ch.title);
  const bool checkbox = st.checkbox_request || st.question_text;
  // Ten lines give 210, or 230 with the check box. Lines marked "^2" need half of their 16 pixels,
  // so the sum then leaves spare room.
  H.desc.height = 16 * ch.line_count + (checkbox ? 70 : 50);
  int widest = 0;
  for (int i = 0; i < ch.line_count; ++i)
    widest = std::max(widest, Sheet_Label_Width(line_at(ch, i), SHEET_FONT_NORMAL));
  int width = widest + 40;
  if (width > 800) {
    width = 800;
    H.page.hslider = 1;  // stays set for later hint windows
  }
  // Kept for the drawing callback, which centres the check box by it.
  st.hint_content_width = width;
  H.desc.width = width;
  H.page.vslider = 1;
  H.page.draw_callback = draw_hint_page;
  // The click that opened the window must be over before the dialog runs.
  while (M_LEFT) Get_Mouse_Event();
  Run_Register_Dialog(&H.desc, 1, &H.page);
  return 0;
}

void Draw_Channel_Hint(int area) {
  Message_State& st = Message_State_Record();
  Sheet_Select_Area(area);
  const int background = hint_colour();
  Sheet_Set_Fill_Colour(background);
  Set_View_Area_Background(area, background);
  const int black = Nearest_Color_Index(0, 0, 0);
  Sheet_Set_Text_Colour(black);
  // Each redraw starts again at the top, since drawing the lines moves the shared cursor down.
  st.cursor_x = 15;
  st.cursor_y = 20;
  if (st.hint_channel >= 0 && st.hint_channel < MESSAGE_CHANNELS) {
    const Message_Channel& ch = Message_Channel_Record(st.hint_channel);
    for (int i = 0; i < ch.line_count; ++i) Draw_Message_Window_Line(line_at(ch, i));
  }
  if (st.checkbox_request || st.question_text) {
    const int y = st.cursor_y + 25;
    // Centred under the lines; a window narrower than the check box text
    // keeps the box at the left edge, where it can still be seen and clicked.
    const int x = std::max(0, static_cast<int>(std::lround((st.hint_content_width - 245) / 2.0)));
    // A question text takes the place of the standard wording and is drawn in black instead of
    // grey; the answer goes to the same field in both cases.
    const char* text = st.question_text;
    if (text) {
      Sheet_Set_Text_Colour(black);
    } else {
      text = HINT_CHECKBOX_TEXT;
      Sheet_Set_Text_Colour(Nearest_RGB_Color(130, 130, 130));
    }
    Sheet_Checkbox(x, y, text, &st.answer, &H.checkbox_active);
    Sheet_Set_Text_Colour(black);
  }
}
