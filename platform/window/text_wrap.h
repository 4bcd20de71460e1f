// Breaking a line of text into pieces no wider than a given number of
// pixels, at blanks where it can, for whatever font the caller measures in.
#pragma once

#include <string>
#include <vector>

// Width in pixels of the first `length` bytes of `text`.
using Text_Measure = int (*)(const char* text, int length, const void* context);

// Appends the pieces of `line` to `out`: each at most `width` pixels wide
// unless a single character is wider; blanks at a break are dropped.
void Wrap_Text(const std::string& line, int width, Text_Measure measure, const void* context,
               std::vector<std::string>& out);
