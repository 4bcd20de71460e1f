// The window library's side of core's reports (stelvo/core/report.h): the
// status line, the message box and the yes/no question.
#pragma once

void Screen_Status_Line(const char* text);
void Screen_Message_Box(const char* title, const char* const* lines, int count, int symbol);
int Screen_Question(const char* const* lines, int count, int symbol, int default_yes);
