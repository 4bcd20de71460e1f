#include "platform/runtime/codepage.h"

#include <gtest/gtest.h>

using rt::CodePage;

TEST(CodePage, AllBytesRoundTripThroughUtf8) {
  for (CodePage cp : {CodePage::Cp437, CodePage::Cp850, CodePage::Cp1252}) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(rt::from_utf8(cp, rt::to_utf8(cp, all)), all) << static_cast<int>(cp);
  }
}

TEST(CodePage, GermanLettersAndSymbols) {
  // The literal is compiled to CP850: the bytes must read back as the UTF-8 text.
  EXPECT_EQ(rt::to_utf8(CodePage::Cp850, "Äußere Größe"), "\xC3\x84u\xC3\x9F" "ere Gr\xC3\xB6\xC3\x9F" "e");
  EXPECT_EQ(std::string("Ä"), "\x8E");
  EXPECT_EQ(rt::to_unicode(CodePage::Cp850, 0xFD), U'\u00B2');   // superscript two
  EXPECT_EQ(rt::to_unicode(CodePage::Cp437, 0xE6), U'\u00B5');   // micro
  EXPECT_EQ(rt::to_unicode(CodePage::Cp1252, 0xF6), U'\u00F6');  // o umlaut
  EXPECT_EQ(rt::from_unicode(CodePage::Cp850, U'\u20AC', '#'), '#');  // no euro in 850
}

TEST(CodePage, MalformedUtf8BecomesFallback) {
  EXPECT_EQ(rt::from_utf8(CodePage::Cp850, "a\xC3(b\xE2\x82", '?'), "a?(b??");
}

// Names of the file system (UTF-8) as the code page shows them: the German
// letters as their bytes (literals here are CP850: "ü" is 0x81), what the
// page lacks and bytes that are no UTF-8 marked, and said so; either
// separator shown as '/'.
TEST(CodePage, FileSystemNamesAreShownInTheCodePageOrMarked) {
  const struct {
    const char* name;  // UTF-8
    CodePage cp;
    std::string shown;
    bool whole;
  } cases[] = {
      {"St\xC3\xBCtzmauer", CodePage::Cp850, "Stützmauer", true},
      {"MAUER_S\xC3\xBC" "d", CodePage::Cp437, "MAUER_Süd", true},
      {"WAND1", CodePage::Cp850, "WAND1", true},
      {"Wand \xE2\x82\xAC", CodePage::Cp850, "Wand ?", false},  // no euro in 850
      {"S\x81" "d", CodePage::Cp850, "S?d", false},             // a CP850 byte is no UTF-8
      // A path formed with backslashes shows the file system's separator.
      {"/home/S\xC3\xBC" "d/program\\NAD\\Deutschland.NAD", CodePage::Cp850, "/home/Süd/program/NAD/Deutschland.NAD",
       true},
  };
  for (const auto& c : cases) {
    bool whole = !c.whole;
    EXPECT_EQ(rt::shown_name(c.cp, c.name, &whole), c.shown) << c.name;
    EXPECT_EQ(whole, c.whole) << c.name;
  }
}
