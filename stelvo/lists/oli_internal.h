// Shared pieces of the list writer's modules (not for other folders).
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// Formatted output through the desktop's stream table; 0, or -1 on a null
// stream or a failed write.
int oli_out(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int oli_puts(FILE* stream, const std::string& text);
std::string oli_vformat(const char* format, va_list ap);
// The second formatting pass: "%%" -> "%", everything else as it stands.
std::string oli_unescape(const std::string& text);
// An indented text block (as Oli_Indented_Text) of a text written as it
// stands, without the second formatting pass.
void oli_indented_literal(FILE* stream, const std::string& text);
// Writes a formatted text into the paragraph (below 1000 characters).
int oli_write_formatted(FILE* stream, const std::string& text);
// Debug output of the writer's own errors (standard output, flushed).
void oli_debug_printf(const char* text);
// A number right-aligned in `width` characters with exactly `decimals`
// decimals (flag 16: none); wider when it does not fit.
std::string oli_number(double value, int flags, int width, int decimals);
// Abbreviation registry for the table writer.
const char* oli_use_abbreviation(int key);
int oli_longest_abbreviation();
