// Window side of the message facility (status line, message box, hint window).
#include <cstdio>

#include "stelvo/core/messages_internal.h"

void Message_Status_Line(const char* text) { std::printf("%s\n", text); }
void Message_Window_Line(const char*) {}
void Message_Box_Show(int) {}
int Message_Box_Question(int, int) { return 0; }
int Message_Hint_Window(int) { return 0; }
