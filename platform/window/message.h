// Message boxes and the status line.
//
// A message is collected line by line (Init_Message, Fill_Message, optional
// title and symbol) and then shown: Draw_Message waits for OK, Answer_is_Yes
// asks yes or no, Show_Message shows it without waiting until Quit_Message.
// Lines are code-page texts; a line may hold '\n', which starts a new line.
#pragma once

#include <string>
#include <vector>

void Init_Message();
void Set_Message_Title(const char* title);
void Fill_Message(const char* line);
// Symbols: 0 none, 1 information, 2 question, 3 warning, 4 error, 5 wait
// (hourglass); the other arguments (size, frame) are kept.
void Set_Message_Symbol(int symbol, int frame, int a, int b);
// Shows the box and waits for OK (Enter, Esc or the button).
void Draw_Message();
// Shows the box as a question; nonzero for yes. default_yes chooses the button
// that Enter takes (1 yes, 0 no); Esc is no.
int Answer_is_Yes(int default_yes);
// A program nobody operates: while a function is set, a box that would wait
// for an answer (Draw_Message, Answer_is_Yes) is not shown; the function
// gets the box's text (title and lines, joined by '\n') instead, and should
// it return, the box answers as Esc would (OK, no). Null shows boxes again.
typedef void (*Unattended_Box_Fct)(const char* text);
void Set_Unattended_Box_Fct(Unattended_Box_Fct fct);
Unattended_Box_Fct Get_Unattended_Box_Fct();
// Shows the box without waiting; Quit_Message puts the screen back.
void Show_Message();
void Quit_Message();
// One line in the status line; never waits. The text goes to the trace and,
// with a window, to standard error, and is shown in a strip over the bottom
// 18 rows of the screen (desktop face colour, a dark line on top, the text
// left-aligned). The strip stays, each text replacing the last, until an
// empty text removes it and puts back what it covered when it appeared.
void PrintMessage(const char* text);

namespace zw {
// Lines of the message being collected or shown last, joined by '\n'.
std::string message_text();
std::string message_title();
// The status line's current text.
std::string status_line();
// Draws (or with an empty status text removes) the status strip.
void show_status_strip();
// What the last box showed: its frame, the bottom of its text area, the top
// of its buttons (-1 without), the wrapped lines and the first one in view.
struct MessageBoxView {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  int text_bottom = -1, buttons_top = -1;
  std::vector<std::string> lines;
  int top = 0, visible = 0;
};
MessageBoxView message_box_view();
}  // namespace zw
