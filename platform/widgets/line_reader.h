// Bounded line reading for the block readers of this folder (internal).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace grft {

constexpr size_t kMaxLine = 1 << 20;

enum class LineStatus { Ok, Eof, TooLong };

// Reads one line without its "\n" (a "\r" before it stays). `terminated` tells
// whether the line ended with "\n" (false for a last line at the end of file).
// TooLong when the line exceeds kMaxLine bytes.
[[nodiscard]] LineStatus read_line(FILE* f, std::string& line, bool& terminated);

// Splits a number line at blanks and tabs (a "\r" at the end is ignored).
std::vector<std::string> split_numbers(const std::string& line);
// Integer in decimal, or hexadecimal with "0x"; false when malformed.
bool parse_int(const std::string& token, long long& value);
bool parse_real(const std::string& token, double& value);

}  // namespace grft
