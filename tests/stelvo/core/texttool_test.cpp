// Text, line and keyword helpers: keyword search, line and number readers,
// quoted fields, trimming and padding, recoding, words and the ring.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "stelvo/core/texttool.h"

namespace {

// A stream over a copy of the text (closed by the fixture).
class Stream {
 public:
  explicit Stream(const std::string& text) : f_(std::tmpfile()) {
    std::fwrite(text.data(), 1, text.size(), f_);
    std::rewind(f_);
  }
  ~Stream() { std::fclose(f_); }
  operator FILE*() const { return f_; }
  std::string rest() const {
    std::string s;
    int c;
    while ((c = std::fgetc(f_)) != EOF) s += static_cast<char>(c);
    return s;
  }

 private:
  FILE* f_;
};

TEST(Keywords, SeekKeywordIntRewindsAndMatchesPrefixes) {
  Stream s("ANFANG\nWAND 12\nWANDHOEHE  7\nSPORN\n");
  int v = -1;
  EXPECT_EQ(Seek_Keyword_Int("SPORN", s, &v), 1);
  EXPECT_EQ(v, -1);  // no number behind the keyword
  EXPECT_EQ(Seek_Keyword_Int("WANDH", s, &v), 1);  // a longer word starting with it
  EXPECT_EQ(v, -1);                                // "OEHE" is no number
  EXPECT_EQ(Seek_Keyword_Int("WANDHOEHE", s, &v), 1);  // found again after a rewind
  EXPECT_EQ(v, 7);
  EXPECT_EQ(Seek_Keyword_Int("WAND", s, &v), 1);
  EXPECT_EQ(v, 12);
  EXPECT_EQ(Seek_Keyword_Int("FEHLT", s, nullptr), 0);
  EXPECT_EQ(Seek_Keyword_Int("WAND", nullptr, &v), 0);
}

TEST(Keywords, SeekKeywordLineStandsAtTheNextLine) {
  Stream s("#KOPF\n#QMX_PARAMETER lang\nXYZ\n#QMX\nnach\n");
  EXPECT_EQ(Seek_Keyword_Line(s, "#QMX", 1), 1);  // a longer line starting with it
  EXPECT_EQ(Read_Line_Limited(s, nullptr, 0), -1);
  char line[40];
  EXPECT_EQ(Read_Line_Limited(s, line, sizeof line), 4);
  EXPECT_STREQ(line, "XYZ");
  EXPECT_EQ(Seek_Keyword_Line(s, "#QMX", 0), 1);  // the short line XYZ does not hide it
  EXPECT_EQ(Read_Line_Limited(s, line, sizeof line), 5);
  EXPECT_STREQ(line, "nach");
  EXPECT_EQ(Seek_Keyword_Line(s, "#QMX", 0), 0);
  EXPECT_EQ(Seek_Keyword_Line(s, "", 1), 0);
  EXPECT_EQ(Seek_Keyword_Line(nullptr, "#QMX", 1), 0);
  // A line exactly one shorter than the keyword does not swallow the next line.
  Stream t("ABC\nABCD\n");
  EXPECT_EQ(Seek_Keyword_Line(t, "ABCD", 1), 1);
}

TEST(Lines, LineReaders) {
  Stream s("kurz\n0123456789\n\nletzte");
  char buf[6];
  EXPECT_STREQ(Read_Line_No_Newline(buf, sizeof buf, s), "kurz");
  EXPECT_EQ(Read_Line_Limited(s, buf, sizeof buf), 6);  // cut at 5, rest of the line skipped
  EXPECT_STREQ(buf, "01234");
  EXPECT_EQ(Read_Line_Limited(s, buf, sizeof buf), 1);  // empty line
  EXPECT_EQ(Skip_Line(s), EOF);                          // last line without line feed
  EXPECT_EQ(Read_Line_No_Newline(buf, sizeof buf, s), nullptr);
  EXPECT_EQ(Read_Line_Limited(s, buf, sizeof buf), 1);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(Read_Line_Limited(nullptr, buf, sizeof buf), 1);
  EXPECT_EQ(Read_Line_No_Newline(nullptr, 5, s), nullptr);
  Stream t("eins zwei\ndrei\n");
  EXPECT_EQ(Skip_Line(t), '\n');
  EXPECT_EQ(t.rest(), "drei\n");
}

TEST(Numbers, LineAndStreamReaders) {
  const struct {
    const char* text;
    double want[3];
    int result;
  } cases[] = {
      {"1.5 x 3\n", {1.5, 0, 0}, 1},  // a token that is no number ends the line
      {" 1e2\t-2 7 8\n", {100, -2, 7}, 1},
      {"4\n", {4, 0, 0}, 1},
      {"", {0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    Stream s(c.text);
    double v[3] = {9, 9, 9};
    EXPECT_EQ(Read_Double_Line(s, v, 3), c.result) << c.text;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(v[i], c.want[i]) << c.text << " #" << i;
  }
  Stream s("0x10 010 -3\n5\n");
  int iv[4] = {9, 9, 9, 9};
  EXPECT_EQ(Read_Int_Line(s, iv, 4), 1);
  EXPECT_EQ(iv[0], 16);
  EXPECT_EQ(iv[1], 8);
  EXPECT_EQ(iv[2], -3);
  EXPECT_EQ(iv[3], 0);
  EXPECT_EQ(Read_Int_Line(s, iv, 1), 1);  // the next line
  EXPECT_EQ(iv[0], 5);

  Stream d("1.5\n2.5 \n 3.5 x");
  double dv[5] = {9, 9, 9, 9, 9};
  EXPECT_EQ(Read_Doubles(d, dv, 5), 3);  // across line ends
  EXPECT_EQ(dv[2], 3.5);
  EXPECT_EQ(dv[3], 0.0);
  EXPECT_EQ(dv[4], 0.0);
  Stream i("7 0x1F\n\n-2");
  int ints[3];
  EXPECT_EQ(Read_Ints(i, ints, 3), 3);
  EXPECT_EQ(ints[1], 31);
  EXPECT_EQ(ints[2], -2);
  EXPECT_EQ(Read_Ints(nullptr, ints, 3), 0);
  EXPECT_EQ(Read_Doubles(d, dv, 0), 0);
}

TEST(QuotedFields, ReadAndWrite) {
  Stream s(" \t\n«Wand 1»«»  «ohne Ende");
  char chunk[256];
  EXPECT_EQ(Read_Quoted_Chunk(s, chunk), 6);
  EXPECT_STREQ(chunk, "Wand 1");
  EXPECT_EQ(Read_Quoted_Chunk(s, chunk), 0);
  EXPECT_EQ(Read_Quoted_Chunk(s, chunk), 9);  // ends at the end of the file
  EXPECT_STREQ(chunk, "ohne Ende");

  Stream letter("x«a»");
  EXPECT_EQ(Read_Quoted_Chunk(letter, chunk), -1);
  EXPECT_EQ(letter.rest(), "«a»");  // the letter was consumed

  const std::string long_field = std::string(120, 'a') + "»rest";
  Stream l("«" + long_field);
  char text[100];
  EXPECT_EQ(Read_Quoted_String(l, text), 99);
  EXPECT_EQ(std::string(text), std::string(99, 'a'));
  EXPECT_EQ(l.rest(), std::string(21, 'a') + "»rest");  // position inside the field

  Stream exact("«" + std::string(99, 'b') + "»next");
  EXPECT_EQ(Read_Quoted_String(exact, text), 99);
  EXPECT_EQ(exact.rest(), "next");

  Stream c("«" + std::string(300, 'c') + "»");
  EXPECT_EQ(Read_Quoted_Chunk(c, chunk), 255);
  EXPECT_EQ(std::string(chunk).size(), 255u);
  EXPECT_EQ(c.rest(), std::string(45, 'c') + "»");  // a longer field is cut
  Stream full("«" + std::string(255, 'd') + "»\n«e»");
  EXPECT_EQ(Read_Quoted_Chunk(full, chunk), 255);  // its closing quote belongs to it
  EXPECT_EQ(Read_Quoted_Chunk(full, chunk), 1);
  EXPECT_STREQ(chunk, "e");

  Stream none("  7");
  EXPECT_EQ(Read_Quoted_String(none, text), 0);
  EXPECT_STREQ(text, "");

  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Quoted_String(f, "Bö"), 0);
  EXPECT_EQ(Write_Quoted_String(f, nullptr), 0);
  EXPECT_EQ(Write_Delimited(f, "x", '[', ']'), 0);
  EXPECT_EQ(Write_Quoted_String(nullptr, "a"), 1);
  EXPECT_EQ(Write_Delimited(nullptr, "a", '(', ')'), 1);
  std::rewind(f);
  char all[32] = {};
  std::fread(all, 1, sizeof all - 1, f);
  EXPECT_STREQ(all, "\xAE" "B\x94" "\xAF\xAE\xAF[x]");  // CP850 bytes
  std::fclose(f);
}

TEST(QuotedFields, ReadDelimited) {
  Stream s("  [eins] \n(zwei)  [ein sehr langer Text]");
  char buf[8];
  EXPECT_EQ(Read_Delimited(s, buf, sizeof buf, '[', ']'), 4);
  EXPECT_STREQ(buf, "eins");
  EXPECT_EQ(Read_Delimited(s, buf, sizeof buf, '[', ']'), 0);  // "(" consumed
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(s.rest(), "zwei)  [ein sehr langer Text]");
  Stream t("[ein sehr langer Text] [b]");
  EXPECT_EQ(Read_Delimited(t, buf, sizeof buf, '[', ']'), 7);
  EXPECT_STREQ(buf, "ein seh");
  EXPECT_EQ(Read_Delimited(t, buf, sizeof buf, '[', ']'), 1);  // the long field was read to its end
  EXPECT_EQ(Read_Delimited(nullptr, buf, sizeof buf, '[', ']'), -1);
  EXPECT_EQ(Read_Delimited(t, buf, 0, '[', ']'), -1);
}

TEST(TextsInMemory, TrimAndPadCopiesShareTheirStaticBuffers) {
  const struct {
    const char* in;
    const char* trimmed;
  } trims[] = {{"   ", ""}, {"  a b  ", "a b"}, {"\ta ", "\ta"}, {"", ""}, {"x", "x"}};
  for (const auto& c : trims) EXPECT_STREQ(Trim_Copy(c.in), c.trimmed) << '"' << c.in << '"';
  char* first = Trim_Copy(" eins ");
  char* second = Trim_Copy(" zwei ");
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "zwei");
  EXPECT_EQ(std::string(Trim_Copy(std::string(600, 'x').c_str())).size(), 511u);

  EXPECT_STREQ(Pad_Copy("ab", 5), "ab   ");
  EXPECT_STREQ(Pad_Copy("abcdef", 3), "abc");
  EXPECT_STREQ(Pad_Copy(nullptr, 2), "  ");
  EXPECT_EQ(std::string(Pad_Copy("a", 2000)).size(), 511u);
  EXPECT_EQ(Pad_Copy("a", 1), Pad_Copy("b", 1));
}

TEST(TextsInMemory, TrimFunctions) {
  const struct {
    const char* in;
    int flags;
    const char* out;
  } cases[] = {{" \t a b \n", 1, "a b \n"}, {" \t a b \n", 2, " \t a b"}, {" \t a b \n", 3, "a b"},
               {" \n\t ", 3, ""},           {"ab", 3, "ab"}};
  for (const auto& c : cases) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s", c.in);
    EXPECT_EQ(Trim_Blanks(buf, c.flags), static_cast<int>(std::strlen(c.out)));
    EXPECT_STREQ(buf, c.out) << c.flags;
  }
  char buf[8];
  EXPECT_EQ(Copy_Trim_Pad("  Wandfuss ", buf, sizeof buf, 3), 5);  // cut to 7, then trimmed
  EXPECT_STREQ(buf, "Wandf");
  EXPECT_EQ(Copy_Trim_Pad(" ab ", buf, sizeof buf, 1 | 2 | 4), 7);
  EXPECT_STREQ(buf, "ab     ");
  EXPECT_EQ(Copy_Trim_Pad(nullptr, buf, sizeof buf, 4), 7);
  EXPECT_EQ(Copy_Trim_Pad("a", nullptr, 8, 3), 0);
  EXPECT_EQ(Copy_Trim_Pad("a", buf, 0, 3), 0);

  EXPECT_EQ(Length_Without_Trailing_Blanks("ab \t  "), 4);
  char r[] = "ab   ";
  EXPECT_EQ(Trim_Right_Blanks(r), 3);
  EXPECT_STREQ(r, "ab");
  char lf[] = "ab \n \n";
  EXPECT_EQ(Trim_Trailing_Blanks_Lf(lf), 1);
  EXPECT_STREQ(lf, "ab");
  char blank[] = " \n ";
  EXPECT_EQ(Trim_Trailing_Blanks_Lf(blank), -1);
  char pad[10] = "abc";
  EXPECT_STREQ(Pad_Blanks(pad, 6), "abc   ");
  EXPECT_STREQ(Pad_Blanks(pad, 2), "ab");
}

TEST(TextsInMemory, BlankCodesRoundTrip) {
  char text[] = "Zeile 1\r\nZeile 2 ";
  EXPECT_EQ(Encode_Blank_Codes(text), 17);
  EXPECT_STREQ(text, "Zeile\xFE" "1\xFC\xFDZeile\xFE" "2\xFE");
  EXPECT_EQ(Decode_Blank_Codes(text), 17);
  EXPECT_STREQ(text, "Zeile 1\r\nZeile 2 ");
  char q[] = "a b c";
  EXPECT_EQ(Blanks_To_Question(q), 5);
  EXPECT_STREQ(q, "a?b?c");
  Question_To_Blanks(q);
  EXPECT_STREQ(q, "a b c");
}

TEST(TextsInMemory, WhiteSpaceWordsAndSearch) {
  char text[] = "  a \t\n b  c ";
  EXPECT_EQ(Count_Words(text), 3);
  char* copy = Collapse_White_Space_Copy(text);
  EXPECT_STREQ(copy, " a b c ");
  std::free(copy);
  EXPECT_EQ(Collapse_White_Space(text), text);
  EXPECT_STREQ(text, " a b c ");
  EXPECT_EQ(Collapse_White_Space(nullptr), nullptr);

  int count = -1;
  char** words = nullptr;
  EXPECT_EQ(Split_Words(" Wand  Sporn\tFuss\n", &count, &words), 1);
  ASSERT_EQ(count, 3);
  EXPECT_STREQ(words[0], "Wand");
  EXPECT_STREQ(words[2], "Fuss");
  for (int i = 0; i < count; ++i) std::free(words[i]);
  std::free(words);
  EXPECT_EQ(Split_Words(" \t ", &count, &words), 0);

  char path[] = "a.b.c";
  int n = -1;
  char* replaced = Replace_Char(path, ".", "\\\\", &n);
  EXPECT_EQ(n, 2);
  EXPECT_STREQ(replaced, "a\\\\b\\\\c");
  std::free(replaced);
  EXPECT_EQ(Replace_Char(path, "x", "y", &n), path);
  EXPECT_EQ(n, 0);

  const struct {
    int start;
    const char* text;
    const char* pattern;
    int want;
  } finds[] = {{0, "abcabc", "bc", 1}, {2, "abcabc", "bc", 4}, {5, "abcabc", "bc", -1},
               {6, "abcabc", "", 6},   {7, "abcabc", "a", 0},  {0, "abc", "x", -1}};
  for (const auto& f : finds) EXPECT_EQ(Find_From(f.start, f.text, f.pattern), f.want) << f.start << f.pattern;
}

TEST(Ring, SlotsComeRoundAfterEightUses) {
  EXPECT_STREQ(Ring_Mid("abcdef", 2, 10), "cdef");
  EXPECT_EQ(Ring_Mid("abcdef", 6, 1), nullptr);
  EXPECT_STREQ(Ring_Left("abcdef", 2), "ab");
  EXPECT_STREQ(Ring_Left("ab", 5), "ab");
  EXPECT_STREQ(Ring_Right("abcdef", 2), "ef");
  EXPECT_STREQ(Ring_Right("abcdef", 0), "");

  char* first = Ring_Left("eins", 4);
  char* kept[7];
  for (int i = 0; i < 7; ++i) kept[i] = Ring_Left("zweizwei", 8);
  EXPECT_STREQ(first, "eins");  // still valid after seven more uses
  char* ninth = Ring_Left("neu", 3);
  EXPECT_EQ(ninth, first);      // the ninth use reuses the first slot
  EXPECT_STREQ(first, "neu");
  EXPECT_STREQ(kept[6], "zweizwei");

  // A reused buffer is not released; a freshly grown one is.
  Free_Ring_Text(ninth);
  char* again = Ring_Left("x", 1);  // slot after ninth: reused (holds "zweizwei")
  Free_Ring_Text(again);
  EXPECT_STREQ(again, "x");
  for (int i = 0; i < 7; ++i) Ring_Left("y", 1);
  char* grown = Ring_Left(std::string(40, 'g').c_str(), 40);  // ninth's slot: grown
  Free_Ring_Text(grown);  // released; the slot allocates anew next time
  for (int i = 0; i < 7; ++i) Ring_Left("z", 1);
  EXPECT_STREQ(Ring_Left("frisch", 6), "frisch");
  // A ring text taken again from its own slot keeps its content.
  char* self = Ring_Left("selbst", 6);
  for (int i = 0; i < 7; ++i) Ring_Left("q", 1);
  EXPECT_STREQ(Ring_Right(self, 3), "bst");
  // Of the same length as its slot's text, the result gets a new buffer;
  // the source, that very text, is copied before the old one goes.
  char* whole = Ring_Left("ganz", 4);
  for (int i = 0; i < 7; ++i) Ring_Left("q", 1);
  EXPECT_STREQ(Ring_Left(whole, 4), "ganz");
}

}  // namespace
