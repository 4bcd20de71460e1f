// Window side of the message facility that the window library serves: status
// line, message box and yes/no question. The hint window is the dialog
// toolkit's (stelvo/dialogs/messages_window.cpp), reached through the hooks.
#include <string>

#include "platform/window/message.h"
#include "stelvo/core/messages_internal.h"
#include "stelvo/core/screen_hooks.h"

namespace {

const char* line_at(const Message_Channel& ch, int i) {
  return ch.lines + static_cast<size_t>(i) * MESSAGE_LINE_SIZE;
}

// A stored line without its line feed and without its caret codes.
std::string box_line(const char* stored) {
  std::string line(stored);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return Skip_Caret_Codes(line.c_str());
}

void fill_box(const Message_Channel& ch) {
  Init_Message();
  for (int i = 0; i < ch.line_count; ++i) Fill_Message(box_line(line_at(ch, i)).c_str());
}

}  // namespace

void Message_Status_Line(const char* text) { PrintMessage(text); }

void Message_Window_Line(const char* text) {
  if (Core_Screens().hint_line) Core_Screens().hint_line(text);
}

void Message_Box_Show(int index) {
  const Message_Channel& ch = Message_Channel_Record(index);
  fill_box(ch);
  if (ch.symbol > 0) Set_Message_Symbol(ch.symbol, 1, 0, 0);
  Draw_Message();
}

int Message_Box_Question(int index, int default_yes) {
  fill_box(Message_Channel_Record(index));
  Set_Message_Symbol(0, 1, 0, 0);
  return Answer_is_Yes(default_yes);
}

int Message_Hint_Window(int index) {
  return Core_Screens().hint_window ? Core_Screens().hint_window(index) : 0;
}
