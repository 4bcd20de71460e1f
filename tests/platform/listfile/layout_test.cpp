// Layout directives in list streams, their reader, and printed text lengths.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/listfile/oli_layout.h"

namespace {

std::string contents(FILE* f) {
  // Besides going to the start, the rewind is what allows reading after writing on the same
  // stream. The stream is left at its end, so a later reader has to rewind again.
  std::rewind(f);
  std::string s;
  // An int keeps the byte 0xFF apart from EOF.
  int ch;
  while ((ch = std::fgetc(f)) != EOF) s += static_cast<char>(ch);
  return s;
}

TEST(LayoutDirectives, LandInCallOrderBetweenTheWritersTextAndReadBack) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  OLI_setLayout(f, 4115);
  // These lines also begin with '#', but they belong to the list format: the reader must pass over
  // them and still count 16 directives.
  std::fputs("\n#SHOWPARA\n0x0\n7\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n", f);
  OLI_setFlags(f, 640);
  OLI_setYPositionCM(f, 1, -0.8);
  OLI_setMarginsCM(f, 1, 1.4, 0);
  OLI_pushMargins(f);
  OLI_popMargins(f, 0x100000);
  OLI_setMarginsChar(f, 1, 4, 2);
  OLI_resetMaxMargin(f);
  OLI_reserveSpaceCM(f, (7 + 3) * 0.286);
  OLI_storeYPosition(f, 1);
  OLI_restoreYPosition(f, 1);
  // A directive takes one line, so the line break is stored as a blank, while double blanks stay.
  // The literal is split before 'b' because that letter is a hex digit and would join the escape.
  OLI_setBookmark(f, 16, "1 \xCE" "bErddruck\xCE" "r  mit  Blanks\nund Zeile");
  // An empty text and a null one both write just the number, without a trailing blank.
  OLI_setBookmark(f, 17, "");
  OLI_setBookmark(f, 0, nullptr);
  OLI_setConvertionFlags(f, 1);
  // This form takes no stream and still adds a directive with the value 0, the sixteenth below.
  EXPECT_EQ(OLI_setConvertionFlags(0), 1);  // the stream of the last call

  std::string text = contents(f);
  // The second line break is the first character of the writer's own text, which shows that
  // nothing was reordered.
  EXPECT_EQ(text.substr(0, 15), "#ZLAYOUT 4115\n\n");
  // Flags go out in hex, 640 as 0x280. Searching for three lines at once also proves that they are
  // adjacent.
  EXPECT_NE(text.find("#ZFLAGS 0x280\n#ZYPOS 1 -0.8\n#ZMARGINS 1 1.4 0\n"), std::string::npos);
  EXPECT_NE(text.find("#ZRESERVE 2.86\n"), std::string::npos);
  EXPECT_NE(text.find("#ZBOOKMARK 17\n#ZBOOKMARK 0\n"), std::string::npos);

  std::rewind(f);
  auto d = OLI_readDirectives(f);
  // Must stop the test on a wrong count, since the checks below index up to d[15].
  ASSERT_EQ(d.size(), 16u);
  const OliDirective kinds[] = {OliDirective::Layout,      OliDirective::Flags,        OliDirective::YPosition,
                                OliDirective::MarginsCM,   OliDirective::PushMargins,  OliDirective::PopMargins,
                                OliDirective::MarginsChar, OliDirective::ResetMaxMargin, OliDirective::Reserve,
                                OliDirective::StoreY,      OliDirective::RestoreY,     OliDirective::Bookmark,
                                OliDirective::Bookmark,    OliDirective::Bookmark,     OliDirective::Convertion,
                                OliDirective::Convertion};
  for (size_t i = 0; i < d.size(); ++i) EXPECT_EQ(d[i].kind, kinds[i]) << i;
  EXPECT_EQ(d[0].i0, 4115);
  EXPECT_EQ(d[1].i0, 640);
  EXPECT_EQ(d[2].i0, 1);
  EXPECT_DOUBLE_EQ(d[2].d0, -0.8);
  EXPECT_DOUBLE_EQ(d[3].d0, 1.4);
  EXPECT_DOUBLE_EQ(d[3].d1, 0);
  EXPECT_EQ(d[5].i0, 0x100000);
  // The first argument of the call goes to i0, so the two character margins 4 and 2 arrive in i1
  // and i2.
  EXPECT_EQ(d[6].i1, 4);
  EXPECT_EQ(d[6].i2, 2);
  EXPECT_DOUBLE_EQ(d[8].d0, 2.86);
  EXPECT_EQ(d[10].i0, 1);
  EXPECT_EQ(d[11].i0, 16);
  EXPECT_EQ(d[11].text, "1 \xCE" "bErddruck\xCE" "r  mit  Blanks und Zeile");
  EXPECT_EQ(d[12].text, "");
  EXPECT_EQ(d[14].i0, 1);
  EXPECT_EQ(d[15].i0, 0);
  std::fclose(f);
}

TEST(LayoutDirectives, NullStreamAndForeignLines) {
  // With a null stream the call returns 0 and does not fall back to an earlier stream.
  EXPECT_EQ(OLI_setFlags(nullptr, 1), 0);
  EXPECT_EQ(OLI_setBookmark(nullptr, 16, "x"), 0);
  OliLayoutDirective d;
  // Directives of the list format and malformed lines of ours are not read.
  for (const char* line : {"#SETFLAGS", "#SHOWTABLE", "#NEWPAGE", "#CONTENTS", " #ZFLAGS 0x1", "#ZFLAGS",
                           "#ZFLAGS 0x1 2", "#ZYPOS 1", "#ZYPOS x 1", "#ZUNKNOWN 1", "#ZSTOREY 1.5"}) {
    // The lines fail for different reasons: a leading blank, a missing or surplus value, text
    // where a number belongs, or a fraction where an integer is needed.
    EXPECT_FALSE(OLI_readDirective(line, d)) << line;
    // A refused line resets the kind, so d does not keep an earlier result.
    EXPECT_EQ(d.kind, OliDirective::None);
  }
  EXPECT_FALSE(OLI_isLayoutDirective("#SETFLAGS"));
  EXPECT_TRUE(OLI_isLayoutDirective("#ZFLAGS 0x1"));
  // A line end in either style is accepted, and this directive may stand without a number, unlike
  // "#ZFLAGS".
  EXPECT_TRUE(OLI_readDirective("#ZPOPMARGINS\r\n", d));
  EXPECT_EQ(d.kind, OliDirective::PopMargins);
}

TEST(LayoutDirectives, StateFollowsMarginsSlotsAndPositions) {
  FILE* f = std::tmpfile();
  OLI_setMarginsCM(f, 1, 2, 1);
  OLI_pushMargins(f);
  OLI_setMarginsCM(f, 1, 1.4, 0);
  OLI_storeYPosition(f, 3);
  OLI_setYPositionCM(f, 1, 2.5);
  OLI_restoreYPosition(f, 3);
  OLI_popMargins(f, 0x100000);
  OLI_restoreYPosition(f, 4);  // never stored: stays
  OLI_popMargins(f, 0);        // stack empty: stays
  std::rewind(f);
  // Holds the margins, their stack and the stored positions between directives. The vertical
  // position stays with the caller, who passes it in and takes the new one back.
  OliLayoutState s;
  double y = 5;
  std::vector<double> ys;
  std::vector<double> lefts;
  for (auto& d : OLI_readDirectives(f)) {
    y = s.apply(d, y);
    ys.push_back(y);
    lefts.push_back(s.left_cm);
  }
  // The fifth directive moves relative to the current position, 5 + 2.5 = 7.5, and the sixth
  // returns to the 5 kept in slot 3.
  EXPECT_EQ(ys, (std::vector<double>{5, 5, 5, 5, 7.5, 5, 5, 5, 5}));
  // The left margin 2 is pushed, replaced by 1.4, and comes back with the seventh directive, the
  // pop.
  EXPECT_EQ(lefts, (std::vector<double>{2, 2, 1.4, 1.4, 1.4, 1.4, 2, 2, 2}));
  std::fclose(f);
}

// An escape is the byte 0xCE and the one after it; neither counts. "M\xCE\\2,d\xCEr" has 8 bytes,
// loses two pairs and leaves "M2,d" with 4. An inline object drops out up to its closing brace, or
// up to the end of the text when the brace is missing.
TEST(TextLength, EscapesAndInlineObjectsDoNotCount) {
  struct Case {
    const char* text;
    int length;
    const char* plain;
  } cases[] = {
      {"", 0, ""},
      {"abc", 3, "abc"},
      {"M\xCE\\2,d\xCE" "r", 4, "M2,d"},
      {" \xCE" "bDer Nachweis\xCE" "r", 13, " Der Nachweis"},
      {"cm\xCE/2\xCEr", 3, "cm2"},
      {"\xCE", 0, ""},                                            // escape byte at the end
      {"a\xCE{\xCEL 0 -1 -1 1.000000 1.000000 }b", 2, "ab"},     // inline object
      {"a\xCE{\xCER0xf00", 1, "a"},                              // object without its brace
      {"x\xCE(\xCEu-3.75\xCE)", 6, "x-3.75"},
      {"\xFD\xEC", 2, "\xFD\xEC"},                               // symbol bytes count
  };
  for (auto& c : cases) {
    EXPECT_EQ(MT_String_Length(c.text), c.length) << c.text;
    // The removal works in place, so it needs a writable copy.
    std::string copy(c.text);
    Remove_OLI_Escapes(copy.data());
    // Compared as a C string, because the copy keeps its old size after the text in it has become
    // shorter.
    EXPECT_STREQ(copy.c_str(), c.plain);
  }
  EXPECT_EQ(MT_String_Length(nullptr), 0);
  EXPECT_EQ(Remove_OLI_Escapes(nullptr), nullptr);
}

}  // namespace
