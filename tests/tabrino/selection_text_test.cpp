// The fields of the print-selection files.
#include <gtest/gtest.h>

#include <string>

#include "support/scratch_file.h"
#include "tabrino/selection_text.h"

namespace tabrino {
namespace {

// Each row scans one number and then takes the next byte, so it pins both the result and how far
// the scan went: `+7x` gives 7 and leaves the x.
TEST(SelectionText, NumbersAsTheCLibraryScansThemHeldTo32Bits) {
  struct Case {
    const char* text;
    NumberSyntax syntax;
    bool ok;
    int32_t value;
    int next;  // the byte left for the next read
  };
  const auto d = NumberSyntax::decimal;
  const auto i = NumberSyntax::anyBase;
  // With anyBase a leading 0 means octal, so `08` stops after the 0 and leaves the 8. Hex digits
  // may fill all 32 bits, while decimal 2147483648 is refused. A refused number need not be
  // consumed whole: the long row of nines has a 9 left.
  const Case cases[] = {
      {" \r\n 12 ", d, true, 12, ' '},
      {"-7", d, true, -7, EOF},
      {"+7x", d, true, 7, 'x'},
      {"0x1F", i, true, 31, EOF},
      {"0x1F", d, true, 0, 'x'},
      {"017", i, true, 15, EOF},
      {"017", d, true, 17, EOF},
      {"08", i, true, 0, '8'},
      {"2147483647", d, true, 2147483647, EOF},
      {"-2147483648", d, true, -2147483647 - 1, EOF},
      {"2147483648", d, false, 0, EOF},
      {"0xFFFFFFFF", i, true, -1, EOF},  // a bit pattern
      {"0x100000000", i, false, 0, EOF},
      {"99999999999999999999999999999999999999999999999", d, false, 0, '9'},
      {"0xg", i, false, 0, 'g'},
      {"-", d, false, 0, EOF},
      {"\xAE" "12", d, false, 0, 0xAE},
      {"", d, false, 0, EOF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    zktest::Scratch_File f(c.text);
    int32_t value = 0;
    EXPECT_EQ(scanNumber(f.fp, value, c.syntax), c.ok);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    }
    // fgetc returns the byte as an unsigned value, so the guillemet row expects 0xAE and not a
    // negative char.
    EXPECT_EQ(std::fgetc(f.fp), c.next);
  }
}

TEST(SelectionText, CountsOfNoneOrAboveTheBound) {
  struct Case {
    const char* text;
    bool ok;
    int32_t count;
  };
  // The bound 10 is itself allowed. A negative count becomes 0, one above the bound is refused but
  // still stored, and unreadable text leaves the -1 set below.
  for (const auto& [text, ok, count] : {Case{"5", true, 5}, Case{"0", true, 0}, Case{"-3", true, 0},
                                        Case{"10", true, 10}, Case{"11", false, 11}, Case{"x", false, -1}}) {
    SCOPED_TRACE(text);
    zktest::Scratch_File f(text);
    int32_t n = -1;
    EXPECT_EQ(scanCount(f.fp, n, 10), ok);
    EXPECT_EQ(n, count);
  }
}

TEST(SelectionText, TextFieldsAreCutTo200ThenToTheirWidth) {
  struct Case {
    std::string text;
    int width;
    bool ok;
    std::string value;
  };
  const std::string a250(250, 'a');
  // The row of 150 b, 60 blanks and a z shows the order: the cut to 200 bytes drops the z, then
  // the trailing blanks are trimmed, which leaves 150. Trimming first would keep blanks. The width
  // includes the terminating zero, so 100 keeps 99 characters.
  const Case cases[] = {
      {"  \r\n\xAE" "abc\xAF", 100, true, "abc"},
      {"\xAE  lead and trail \t\r\n\xAF", 100, true, "  lead and trail"},
      {"\xAE\xAF", 100, true, ""},
      {"\xAE\x81\x84\x94\xE1\xAF", 100, true, "\x81\x84\x94\xE1"},  // umlauts as bytes
      {"\xAE" + a250 + "\xAF", 261, true, std::string(200, 'a')},
      {"\xAE" + a250 + "\xAF", 100, true, std::string(99, 'a')},
      {"\xAE" + std::string(150, 'b') + std::string(60, ' ') + "z\xAF", 261, true, std::string(150, 'b')},
      {"\xAE" "abcdef\xAF", 5, true, "abcd"},
      {"x\xAE" "abc\xAF", 100, false, ""},
      {"\xAE" "abc", 100, false, ""},
      {"\xAE" + a250, 100, false, ""},
      {"", 100, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Only rows that succeed get a second field: after an unclosed text its closing byte would end
    // the first field and make the read succeed.
    zktest::Scratch_File f(c.ok ? c.text + " \xAE" "next\xAF" : c.text);
    // A failed read must empty the buffer; the old text would show if it did not.
    char buffer[261] = "old";
    EXPECT_EQ(readGuillemetText(f.fp, buffer, c.width), c.ok);
    EXPECT_EQ(std::string(buffer), c.value);
    if (c.ok) {
      // The rest of a long field is skipped: the next field follows.
      EXPECT_TRUE(readGuillemetText(f.fp, buffer, 100));
      EXPECT_STREQ(buffer, "next");
    }
  }
}

TEST(SelectionText, PlainFileNames) {
  for (const char* name : {"L000.PSL", "LOKAL.PSL", "A.B.C", ""}) EXPECT_TRUE(isPlainFileName(name)) << name;
  for (const char* name : {"..", "../L000.PSL", "a..b", "dir/L.PSL", "dir\\L.PSL", "C:L.PSL", "\\L.PSL", "/etc/x"})
    EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST(SelectionText, FloatsFiniteAndInRangeOnly) {
  struct Case {
    const char* text;
    bool ok;
    float value;
    int next;  // the byte left for the next read
  };
  // An exponent needs a digit: `1e+x` fails with the sign already consumed, so only the x is left.
  // 3.4e38 still fits a float, 1e39 does not.
  const Case cases[] = {
      {" \n 1.5 ", true, 1.5f, ' '},
      {"-2", true, -2.0f, EOF},
      {"+.25x", true, 0.25f, 'x'},
      {"3.", true, 3.0f, EOF},
      {"1e3\n", true, 1000.0f, '\n'},
      {"2.5E-1", true, 0.25f, EOF},
      {"3.4e38", true, 3.4e38f, EOF},
      {"1e39", false, 0, EOF},    // beyond a float
      {"-1e999", false, 0, EOF},  // overflowing exponent
      {"nan", false, 0, 'n'},
      {"inf", false, 0, 'i'},
      {"-", false, 0, EOF},
      {".", false, 0, EOF},
      {"1e", false, 0, EOF},
      {"1e+x", false, 0, 'x'},
      {"x1", false, 0, 'x'},
      {"", false, 0, EOF},
  };
  for (const Case& c : cases) {
    zktest::Scratch_File f(c.text);
    float value = 0;
    EXPECT_EQ(scanFloat(f.fp, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(std::fgetc(f.fp), c.next) << c.text;
  }
  // More digits than a number may have.
  zktest::Scratch_File f(std::string(floatTextMax + 1, '1'));
  float value = 0;
  EXPECT_FALSE(scanFloat(f.fp, value));
}

}  // namespace
}  // namespace tabrino
