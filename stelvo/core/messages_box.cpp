// The showing side of the message facility: status line, message box,
// yes/no question and hint window, reported through core's screens
// (screen_hooks.h) and so to standard error without them.
#include <string>
#include <vector>

#include "stelvo/core/messages_internal.h"
#include "stelvo/core/report.h"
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

// The channel's lines as the box shows them, and pointers to them.
struct Box_Lines {
  std::vector<std::string> texts;
  std::vector<const char*> pointers;
  explicit Box_Lines(const Message_Channel& ch) {
    for (int i = 0; i < ch.line_count; ++i) texts.push_back(box_line(line_at(ch, i)));
    for (const std::string& t : texts) pointers.push_back(t.c_str());
  }
  int count() const { return static_cast<int>(pointers.size()); }
};

}  // namespace

void Message_Status_Line(const char* text) { Report_Status(text); }

void Message_Window_Line(const char* text) {
  if (Core_Screens().hint_line) Core_Screens().hint_line(text);
}

void Message_Box_Show(int index) {
  const Message_Channel& ch = Message_Channel_Record(index);
  const Box_Lines box(ch);
  Report_Box(nullptr, box.pointers.data(), box.count(), ch.symbol > 0 ? ch.symbol : 0);
}

int Message_Box_Question(int index, int default_yes) {
  const Box_Lines box(Message_Channel_Record(index));
  return Report_Question(box.pointers.data(), box.count(), 0, default_yes);
}

int Message_Hint_Window(int index) {
  return Core_Screens().hint_window ? Core_Screens().hint_window(index) : 0;
}
