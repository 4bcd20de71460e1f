// Reports of core's services and the calculations to the user: the status
// line, a message box, a yes/no question and the end for want of memory.
// They reach the installed screens (screen_hooks.h); without screens a
// report is written to standard error and a question is answered no, as a
// user refuses what a batch run cannot show. The program's texts are CP850
// bytes; standard error gets them as UTF-8, as the terminal reads them.
#pragma once

#include <initializer_list>

// printf to standard error, the CP850 text written as UTF-8.
void Write_Error_Output(const char* format, ...) __attribute__((format(printf, 1, 2)));

void Report_Status(const char* text);
void Report_Box(const char* title, const char* const* lines, int count, int symbol = 0);
void Report_Box(const char* title, std::initializer_list<const char*> lines, int symbol = 0);
// Between these, message boxes are gathered (each distinct one once) and
// shown as one box listing them when the outermost collection ends: a
// command that meets the same warning for many loads asks one answer.
// Questions are asked at once.
void Begin_Report_Collection();
void End_Report_Collection();
// 1 for yes.
int Report_Question(const char* const* lines, int count, int symbol, int default_yes);
int Report_Question(std::initializer_list<const char*> lines, int symbol, int default_yes);
// The message box, then the end of the program with the failure code 2.
[[noreturn]] void Exit_Memory_Shortage();
