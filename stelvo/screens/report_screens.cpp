// Core's reports in the window library's status line and message box.
#include "stelvo/screens/report_screens.h"

#include "platform/window/message.h"

namespace {

// Shows core's texts as a status line, message box or question. Both box functions call Fill_Box
// first, which starts a new message and adds the lines, null ones as empty; title and symbol
// follow.
void Fill_Box(const char* const* lines, int count) {
  Init_Message();
  for (int i = 0; i < count; ++i) Fill_Message(lines[i] ? lines[i] : "");
}

}  // namespace

void Screen_Status_Line(const char* text) { PrintMessage(text); }

void Screen_Message_Box(const char* title, const char* const* lines, int count, int symbol) {
  Fill_Box(lines, count);
  if (title) Set_Message_Title(title);
  // A symbol of 0 or less is left out here, while Screen_Question passes on any.
  if (symbol > 0) Set_Message_Symbol(symbol, 1, 0, 0);
  Draw_Message();
}

int Screen_Question(const char* const* lines, int count, int symbol, int default_yes) {
  Fill_Box(lines, count);
  Set_Message_Symbol(symbol, 1, 0, 0);
  return Answer_is_Yes(default_yes);
}
