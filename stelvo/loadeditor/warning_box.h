// The editor's message boxes titled "Warnung" with the warning symbol.
#pragma once

#include <initializer_list>

// Collects the box and its lines; the caller shows it (Draw_Message, or
// Answer_is_Yes for a question).
void Fill_Warning(std::initializer_list<const char*> lines);
// Shows the box and waits for OK (a report of stelvo/core/report.h: on
// standard error without screens).
void Show_Warning(std::initializer_list<const char*> lines);
