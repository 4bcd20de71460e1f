#include "platform/window/text_wrap.h"

#include <gtest/gtest.h>

namespace {

// Every byte 6 pixels wide, so the breaks can be worked out by hand.
int six(const char*, int length, const void*) { return 6 * length; }

TEST(TextWrap, BreaksAtBlanksWithinWidth) {
  struct Case {
    const char* line;
    int width;
    std::vector<std::string> pieces;
  } cases[] = {
      {"kurz", 60, {"kurz"}},                                  // 24 px fits
      {"aaa bbb ccc", 42, {"aaa bbb", "ccc"}},                 // 7 bytes = 42 px
      {"aaa bbb ccc", 41, {"aaa", "bbb", "ccc"}},              // "aaa bbb" is 42 px
      {"abcdefghij", 24, {"abcd", "efgh", "ij"}},              // no blank: cut at 4 bytes
      {"aa   bb", 18, {"aa", "bb"}},                           // blanks at the break dropped
      {"", 10, {""}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> out;
    Wrap_Text(c.line, c.width, six, nullptr, out);
    EXPECT_EQ(out, c.pieces) << c.line << " / " << c.width;
  }
}

}  // namespace
