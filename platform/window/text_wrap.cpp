/*
 * Cuts a line greedily: each round takes the longest start that fits, moves the break back to a
 * blank if it can, and continues with the remainder.
 */
#include "platform/window/text_wrap.h"

void Wrap_Text(const std::string& line, int width, Text_Measure measure, const void* context,
               std::vector<std::string>& out) {
  std::string rest = line;
  while (measure(rest.c_str(), static_cast<int>(rest.size()), context) > width && rest.size() > 1) {
    size_t n = 1;
    while (n < rest.size() && measure(rest.c_str(), static_cast<int>(n + 1), context) <= width) ++n;
    size_t cut = rest.rfind(' ', n);
    // With no blank, or only a leading one, the word itself is cut.
    if (cut == std::string::npos || cut == 0) cut = n;
    // A run of blanks at the break belongs to neither piece.
    const size_t last = rest.find_last_not_of(' ', cut - 1);
    out.push_back(rest.substr(0, last == std::string::npos ? cut : last + 1));
    size_t next = rest.find_first_not_of(' ', cut);
    rest = next == std::string::npos ? "" : rest.substr(next);
  }
  out.push_back(rest);
}
