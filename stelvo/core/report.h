// Reports of core's services and the calculations to the user: the status
// line, a message box, a yes/no question and the end for want of memory.
// They reach the installed screens (screen_hooks.h); without screens a
// report is written to standard error and a question is answered no, as a
// user refuses what a batch run cannot show.
#pragma once

#include <initializer_list>

void Report_Status(const char* text);
void Report_Box(const char* title, const char* const* lines, int count, int symbol = 0);
void Report_Box(const char* title, std::initializer_list<const char*> lines, int symbol = 0);
// 1 for yes.
int Report_Question(const char* const* lines, int count, int symbol, int default_yes);
int Report_Question(std::initializer_list<const char*> lines, int symbol, int default_yes);
// The message box, then the end of the program with the failure code 2.
[[noreturn]] void Exit_Memory_Shortage();
