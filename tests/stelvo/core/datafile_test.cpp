// Versioned text data files: record round trips, version gates, the stored
// forms of texts, long texts and counted texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stelvo/core/datafile.h"
#include "stelvo/core/messages.h"

namespace {

// A scratch stream; contents() reads everything written so far.
struct Scratch {
  // tmpfile opens in binary update mode, so CR/LF pairs and high bytes pass through unchanged, and
  // the file is gone once it is closed.
  FILE* fp = std::tmpfile();
  ~Scratch() { std::fclose(fp); }
  // Flushes before reading and puts the old position back afterwards, so a test can look at the
  // bytes in mid-write and go on. The fseek is also what C requires between reading a stream and
  // writing to it again.
  std::string contents() {
    std::fflush(fp);
    long pos = std::ftell(fp);
    std::rewind(fp);
    std::string s;
    int c;
    while ((c = std::getc(fp)) != EOF) s += static_cast<char>(c);
    std::fseek(fp, pos, SEEK_SET);
    return s;
  }
  // Stores raw bytes and leaves the position at the start, ready for a reader. Nothing is
  // truncated, so a shorter second text would leave the tail of the first behind it.
  void set(const std::string& s) {
    std::rewind(fp);
    std::fwrite(s.data(), 1, s.size(), fp);
    std::fflush(fp);
    std::rewind(fp);
  }
};

TEST(DataFile, WritesTheDocumentedLayout) {
  Scratch f;
  // The stream is handed over here and the field writers below take none, so this call has to come
  // before them.
  ASSERT_EQ(Write_Data_Version(f.fp, 1.2), 0);
  ASSERT_EQ(Write_Struct_Version(1.0), 0);
  char text[] = "B 25";
  double d = 0.3;
  EXPECT_EQ(Write_Field(text, 't'), 0);
  EXPECT_EQ(Write_Field(&d, 'd'), 0);
  // The newline writer returns the character it wrote, not 0 like the field writers.
  EXPECT_EQ(Write_Newline(), '\n');
  // Each field brings a blank on both sides, hence the two between the fields. The blank inside "B
  // 25" is stored as 0x8C, which keeps the text one word. The literal is broken after \x8C because
  // the digits 25 would otherwise be read as part of the hex escape.
  EXPECT_EQ(f.contents(),
            " 1.200000  # Datenversionsnummer\n"
            " 1.000000 # Strukturversionsnummer\n"
            " B\x8C" "25  3.000000e-001 \n");
}

TEST(DataFile, RecordRoundTripWithNestingAndComments) {
  Scratch f;
  EXPECT_EQ(Write_Data_Version(f.fp, 2.0), 0);
  EXPECT_EQ(Write_Struct_Version(1.5), 0);
  char c = 'J';
  // Stored as -1.234567e-004: six decimals hold every digit, so the value read back can be
  // compared with d itself.
  double d = -1234.567e-7;  // seven digits: what " %e " keeps
  int i = -42;
  char word[] = "C30/37";
  char text[] = "Schicht 1 oben";
  EXPECT_EQ(Write_Field(&c, 'c'), 0);
  EXPECT_EQ(Write_Field(&d, 'd'), 0);
  // The comment spans two lines. If its second line were not marked as a comment too, the reader
  // would meet "mit" where it expects the int.
  EXPECT_EQ(Write_Comment("zwischen den Feldern\nmit Zeilenende"), 0);
  EXPECT_EQ(Write_Field(&i, 'i'), 0);
  EXPECT_EQ(Write_Newline(), '\n');
  // The nested record has a higher version than the one around it, 3.0 inside 1.5, so a mix-up of
  // the two levels shows on reading.
  EXPECT_EQ(Write_Struct_Version(3.0), 0);  // a nested record
  EXPECT_EQ(Write_Field(word, 's'), 0);
  End_Struct_Write();
  EXPECT_EQ(Write_Field(text, 't'), 0);
  EXPECT_EQ(Write_Placeholder('d'), 0);
  EXPECT_EQ(Write_Placeholder('s'), 0);
  EXPECT_EQ(Write_Newline(), '\n');

  std::rewind(f.fp);
  ASSERT_EQ(Read_Data_Version(f.fp, 2.0), 0);
  // The argument is the highest version the caller can read, not the one expected: 1.5 passes
  // under 2.0, and the stored 1.5 becomes the current version.
  ASSERT_EQ(Read_Struct_Version(2.0), 0);
  EXPECT_DOUBLE_EQ(Current_Struct_Version(), 1.5);
  char rc = 0;
  double rd = 0;
  int ri = 0;
  char rw[256], rt[256];
  EXPECT_EQ(Read_Field(&rc, 'c', 1.0, 0), 0);
  EXPECT_EQ(Read_Field(&rd, 'd', 1.0, 0), 0);
  // The third argument is the version from which the field exists. A gate equal to the record's
  // version, 1.5 here, counts as present.
  EXPECT_EQ(Read_Field(&ri, 'i', 1.5, 0), 0);
  ASSERT_EQ(Read_Struct_Version(3.0), 0);
  EXPECT_EQ(Read_Field(rw, 's', 1.0, 0), 0);
  // The reader has to leave the nested record itself. Until then the gates are compared with 3.0
  // instead of the outer 1.5.
  Pop_Struct_Version();
  EXPECT_DOUBLE_EQ(Current_Struct_Version(), 1.5);
  EXPECT_EQ(Read_Field(rt, 't', 1.0, 0), 0);
  double placeholder = 0;
  // A placeholder takes up a field's place in the file: the one for 'd' reads back as -1, and the
  // one for 's' has to be skipped so that later fields stay in step.
  EXPECT_EQ(Read_Field(&placeholder, 'd', 1.0, 0), 0);
  EXPECT_EQ(Skip_Field_Current('s'), 0);
  EXPECT_EQ(rc, 'J');
  EXPECT_DOUBLE_EQ(rd, d);
  EXPECT_EQ(ri, -42);
  EXPECT_STREQ(rw, "C30/37");
  EXPECT_STREQ(rt, "Schicht 1 oben");
  EXPECT_EQ(placeholder, -1.0);
  // The end of the file: the next read fails.
  EXPECT_EQ(Read_Field(&ri, 'i', 1.0, 0), 1);
}

TEST(DataFile, FieldOfLaterVersionKeepsDefaultAndConsumesNothing) {
  Scratch f;
  f.set(" 1.000000  # Datenversionsnummer\n 1.000000 # Strukturversionsnummer\n"
        "# a comment line\n 7  2.500000e+00 \n");
  ASSERT_EQ(Read_Data_Version(f.fp, 1.0), 0);
  ASSERT_EQ(Read_Struct_Version(2.0), 0);
  double d = 0;
  int i = 0;
  // The start values of t and c differ from the results expected below, which shows that an absent
  // field is overwritten with its default and not left alone.
  char t[256] = "old";
  char c = 'x';
  EXPECT_EQ(Read_Field(&d, 'd', 2.0, 4.5), 0);
  EXPECT_EQ(Read_Field(&i, 'i', 2.0, 2.5), 0);
  EXPECT_EQ(Read_Field(t, 't', 1.1, 0), 0);
  EXPECT_EQ(Read_Field(&c, 'c', 2.0, 0), 0);
  EXPECT_EQ(Read_Int_Versioned(2.0, -2.5), -3);
  EXPECT_EQ(Skip_Field('i', 2.0), 0);
  // The letter is checked even though the gate of 2.0 makes the field absent in this 1.0 record;
  // an absent field of a known type gives 0.
  EXPECT_EQ(Read_Field(&c, 'x', 2.0, 0), 1);  // unknown letter
  EXPECT_DOUBLE_EQ(d, 4.5);
  EXPECT_EQ(i, 3);  // rounded half away from zero
  EXPECT_STREQ(t, "");
  EXPECT_EQ(c, 0);
  // Nothing was consumed: the stored fields follow.
  EXPECT_EQ(Read_Field(&i, 'i', 1.0, 0), 0);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(Read_Field(&d, 'd', 1.0, 0), 0);
  EXPECT_DOUBLE_EQ(d, 2.5);
}

TEST(DataFile, TextsAndWordsReadBackAsStored) {
  struct Case {
    char type;
    std::string value;
    std::string expected;
  };
  // The values are those that clash with the format: blanks separate fields, # starts a comment,
  // and an empty text would leave no word to read. The 300 bytes come back as 255, which with the
  // terminating zero fill the 256-byte buffer.
  const Case cases[] = {
      {'t', "B 25", "B 25"},
      {'t', "", ""},
      {'t', " ", ""},  // a lone blank reads back empty
      {'t', "  ", "  "},
      {'t', "#3 oben", "#3 oben"},
      {'t', "  #x", "  #x"},
      {'t', "zwei\tZeilen\n", "zwei Zeilen "},
      {'t', std::string(300, 'a'), std::string(255, 'a')},
      {'s', "C30/37", "C30/37"},
      {'s', "", ""},
      {'s', "#tag", "#tag"},
      {'s', "   ", "   "},
      {'s', " #x", " #x"},
  };
  for (const Case& k : cases) {
    Scratch f;
    EXPECT_EQ(Write_Data_Version(f.fp, 1.0), 0);
    EXPECT_EQ(Write_Field(k.value.c_str(), k.type), 0);
    // A number behind the text shows that the reader took exactly one field. A leftover of the
    // long text, or a # taken for a comment, would put something other than 99 here.
    int after = 99;
    EXPECT_EQ(Write_Field(&after, 'i'), 0);
    std::rewind(f.fp);
    ASSERT_EQ(Read_Data_Version(f.fp, 1.0), 0);
    char buf[256];
    int next = 0;
    EXPECT_EQ(Read_Field(buf, k.type, 0.0, 0), 0) << k.type << " [" << k.value << "]";
    EXPECT_EQ(std::string(buf), k.expected) << k.type << " [" << k.value << "]";
    EXPECT_EQ(Read_Field(&next, 'i', 0.0, 0), 0);
    EXPECT_EQ(next, 99) << "the following field shifted after [" << k.value << "]";
  }
}

TEST(DataFile, CharFieldsHoldingBlankOrHashReadBack) {
  Scratch f;
  EXPECT_EQ(Write_Data_Version(f.fp, 1.0), 0);
  // Blank and # are the separator and the comment sign of the format, so they need a stored form
  // of their own; N stands for the plain case.
  for (char c : {' ', '#', 'N'}) EXPECT_EQ(Write_Field(&c, 'c'), 0);
  std::rewind(f.fp);
  EXPECT_EQ(Read_Data_Version(f.fp, 1.0), 0);
  for (char expected : {' ', '#', 'N'}) {
    char c = 0;
    EXPECT_EQ(Read_Field(&c, 'c', 0.0, 0), 0);
    EXPECT_EQ(c, expected);
  }
}

TEST(DataFile, EmptyMarkerAndEncoding) {
  Scratch f;
  EXPECT_EQ(Write_Data_Version(f.fp, 1.0), 0);
  EXPECT_EQ(Write_Field("", 't'), 0);
  // An empty text field is written as a marker word of its own, whereas Encode_Data_Blanks below
  // turns an empty buffer into a single 0x8C.
  EXPECT_NE(f.contents().find(std::string(" ") + "!\xA7$%&/()=?" + " "), std::string::npos);
  // Encoding works in place and makes the empty string one byte longer, so the buffer needs room
  // for that byte and the terminating zero.
  char buf[8] = "";
  EXPECT_EQ(Encode_Data_Blanks(buf), 1);
  EXPECT_STREQ(buf, "\x8C");
  char two[] = "a b";
  EXPECT_EQ(Encode_Data_Blanks(two), 3);
  EXPECT_STREQ(two, "a\x8C" "b");
  EXPECT_EQ(Decode_Data_Blanks(two), 3);
  EXPECT_STREQ(two, "a b");
  // A lone 0x8C decodes to the empty string, not to a blank, yet the result is 1: the count is
  // that of the encoded form. This is why a text of one blank comes back empty.
  char one[] = "\x8C";
  EXPECT_EQ(Decode_Data_Blanks(one), 1);
  EXPECT_STREQ(one, "");
}

TEST(DataFile, VersionResults) {
  struct Case {
    const char* file;
    int expected;
  };
  // Read against a limit of 1.0: 1.5 is newer and gives 2, a line without a number gives 1, and a
  // stored -1 is passed on as -1, distinct from both.
  const Case cases[] = {
      {" -1.000000  # Datenversionsnummer\n", -1},
      {" 1.500000  # Datenversionsnummer\n", 2},
      {" 1.000000  # Datenversionsnummer\n", 0},
      {"kaputt\n", 1},
  };
  for (const Case& k : cases) {
    Scratch f;
    f.set(k.file);
    EXPECT_EQ(Read_Data_Version(f.fp, 1.0), k.expected) << k.file;
  }
}

TEST(DataFile, NewerFileAndRecordGiveTwoWithTheStatusMessage) {
  static int redirect = 1;
  Set_Console_Redirect(&redirect);  // status line -> standard output
  Scratch f;
  f.set(" 1.000000  # Datenversionsnummer\n 4.000000 # Strukturversionsnummer\n");
  ASSERT_EQ(Read_Data_Version(f.fp, 1.0), 0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_Struct_Version(3.0), 2);
  std::string out = testing::internal::GetCapturedStdout();
  // Redirect and message mode outlive the test, so both are put back; otherwise the status
  // messages of later tests would go to standard output.
  Set_Console_Redirect(nullptr);
  Set_Message_Mode(MESSAGE_MODE_STATUS);  // the redirect switched the mode
  EXPECT_NE(out.find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos);
}

TEST(DataFile, NestingDeeperThanEighteenLevelsIsRefused) {
  Scratch f;
  std::string file = " 1.0\n";
  // Nineteen records are stored, one more than may be open, so the last read fails because of the
  // depth and not because the file has ended.
  for (int i = 0; i < 19; ++i) file += " 1.0 # Strukturversionsnummer\n";
  f.set(file);
  EXPECT_EQ(Read_Data_Version(f.fp, 1.0), 0);
  for (int i = 1; i <= 18; ++i) ASSERT_EQ(Read_Struct_Version(1.0), 0) << i;
  EXPECT_EQ(Read_Struct_Version(1.0), 1);
  EXPECT_EQ(Get_Data_File_State()->depth, 18);
  // Two pops more than there are open levels: the depth stops at 0 and does not turn negative.
  for (int i = 0; i < 20; ++i) Pop_Struct_Version();
  EXPECT_EQ(Get_Data_File_State()->depth, 0);
}

TEST(DataFile, IntReadErrorIsTellableFromStoredOne) {
  Scratch f;
  // The second and third entries both make Read_Int return 1, once as the stored value and once
  // because x is no number. Data_Read_Failed tells them apart and speaks for the latest read, so
  // it has to be asked before the next one.
  f.set(" 1.0 1 x");
  EXPECT_EQ(Read_Data_Version(f.fp, 1.0), 0);
  EXPECT_EQ(Read_Int(), 1);
  EXPECT_EQ(Data_Read_Failed(), 0);
  EXPECT_EQ(Read_Int(), 1);
  EXPECT_EQ(Data_Read_Failed(), 1);
  EXPECT_EQ(Read_Int_Versioned(5.0, 4.0), 4);  // absent: default, no error
  EXPECT_EQ(Data_Read_Failed(), 0);
}

TEST(DataFile, OverlongStoredWordIsCutAndPassedOver) {
  Scratch f;
  f.set(" 1.0 " + std::string(300, 'w') + " 17\n");
  EXPECT_EQ(Read_Data_Version(f.fp, 1.0), 0);
  char buf[256];
  int next = 0;
  EXPECT_EQ(Read_Field(buf, 's', 0.0, 0), 0);
  // 255 bytes and the terminating zero fill buf. The other 45 bytes of the word are consumed as
  // well, or the next read would meet a w instead of 17.
  EXPECT_EQ(std::string(buf), std::string(255, 'w'));
  EXPECT_EQ(Read_Field(&next, 'i', 0.0, 0), 0);
  EXPECT_EQ(next, 17);
}

// The files of this format hold three exponent digits; large exponents and the
// placeholder keep theirs, and every form reads back.
TEST(DataFile, WritesDoublesWithThreeExponentDigits) {
  Scratch f;
  ASSERT_EQ(Write_Data_Version(f.fp, 1.0), 0);
  // printf's %e pads exponents to two digits, so 1.35 would come out as e+00 and has to be widened
  // to e+000, while 1.5e300 already has three digits and must not gain another.
  const double values[] = {1.35, -2.5e-7, 0.0, 1.5e300};
  for (double v : values) ASSERT_EQ(Write_Field(&v, 'd'), 0);
  ASSERT_EQ(Write_Placeholder('d'), 0);
  EXPECT_EQ(f.contents(), " 1.000000  # Datenversionsnummer\n"
                          " 1.350000e+000  -2.500000e-007  0.000000e+000  1.500000e+300  -1.000000e+000 ");
  std::rewind(f.fp);
  ASSERT_EQ(Read_Data_Version(f.fp, 1.0), 0);
  for (double v : values) {
    double back = 99;
    ASSERT_EQ(Read_Field(&back, 'd', 1.0, 0), 0);
    EXPECT_DOUBLE_EQ(back, v);
  }
}

TEST(DataFile, ReadsNumbersWithThreeExponentDigits) {
  Scratch f;
  f.set(" 1.000000  # Datenversionsnummer\n 1.350000e+000  -2.5E-003 \n");
  EXPECT_EQ(Read_Data_Version(f.fp, 1.0), 0);
  double a = 0, b = 0;
  EXPECT_EQ(Read_Field(&a, 'd', 1.0, 0), 0);
  EXPECT_EQ(Read_Field(&b, 'd', 1.0, 0), 0);
  EXPECT_DOUBLE_EQ(a, 1.35);
  EXPECT_DOUBLE_EQ(b, -0.0025);
}

TEST(DataFile, TextGateRoundsToTwoDecimals) {
  Scratch f;
  // The version 1.297 rounds to 1.30: the text gate of 1.3 lets the stored word through, while
  // 1.31 is still later and gives the default.
  f.set(" 2.0\n 1.297 # Strukturversionsnummer\n gespeichert\n");
  EXPECT_EQ(Read_Data_Version(f.fp, 2.0), 0);
  ASSERT_EQ(Read_Struct_Version(2.0), 0);
  char t[256];
  EXPECT_EQ(Read_Text_Versioned(t, 1.3, "vorgabe"), 0);
  EXPECT_STREQ(t, "gespeichert");
  EXPECT_EQ(Read_Text_Versioned(t, 1.31, "vorgabe"), 0);
  EXPECT_STREQ(t, "vorgabe");
  EXPECT_EQ(Read_Text_Versioned(t, 1.31, nullptr), 0);
  EXPECT_STREQ(t, "");
  // The exact gate of Read_Field counts the same field as absent.
  int i = 5;
  // The one stored field has been read by now, so the result 0 also shows that an absent field
  // does not touch the stream; a real read would fail at the end of the file.
  EXPECT_EQ(Read_Field(&i, 'i', 1.3, 8.0), 0);
  EXPECT_EQ(i, 8);
}

TEST(DataFile, CountedTextsRoundTripAnyBytes) {
  Scratch f;
  EXPECT_EQ(Write_Data_Version(f.fp, 1.0), 0);
  // The length is stored ahead of the bytes, so the leading blank, the line feed and the # need no
  // encoding.
  char* blob = strdup(" zwei\nZeilen # kein Kommentar");
  char* none = nullptr;
  EXPECT_EQ(Write_Counted_Text(&blob), 0);
  EXPECT_EQ(Write_Counted_Text(&none), 0);
  int after = 5;
  EXPECT_EQ(Write_Field(&after, 'i'), 0);
  std::rewind(f.fp);
  EXPECT_EQ(Read_Data_Version(f.fp, 1.0), 0);
  char* a = strdup("alt");
  char* b = nullptr;
  EXPECT_EQ(Read_Blob_Versioned(&a, 1.0, nullptr), 0);
  EXPECT_EQ(Read_Blob_Versioned(&b, 1.0, "vorgabe"), 0);
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a, blob);
  EXPECT_EQ(b, nullptr);  // length 0
  // The 5 is found only if both texts were consumed to the exact byte, including the one of length
  // 0.
  EXPECT_EQ(Read_Int(), 5);
  // Absent: a copy of the default.
  EXPECT_EQ(Read_Blob_Versioned(&b, 3.0, "vorgabe"), 0);
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(b, "vorgabe");
  std::free(blob);
  std::free(a);
  std::free(b);
}

TEST(DataFile, CutOrOversizedCountedTextIsAnError) {
  // In turn: 20 bytes announced but 8 present, a length too large for a 32-bit int, and a length
  // that is no number.
  for (const char* file : {" 1.0 20 nur kurz", " 1.0 999999999999 x", " 1.0 x"}) {
    Scratch f;
    f.set(file);
    EXPECT_EQ(Read_Data_Version(f.fp, 1.0), 0);
    char* t = strdup("alt");
    EXPECT_EQ(Read_Blob_Versioned(&t, 1.0, nullptr), 1) << file;
    // On failure the old text is not kept: the pointer is null afterwards, so a caller cannot
    // mistake "alt" for what the file held.
    EXPECT_EQ(t, nullptr) << file;
  }
}

TEST(DataFile, LongTextIsSplitIntoPiecesOfAtMost100Bytes) {
  Scratch f;
  std::string text;
  for (int i = 0; i < 250; ++i) text += static_cast<char>('a' + i % 26);
  ASSERT_EQ(Write_Long_Text(f.fp, text.c_str()), 0);
  // The header states the byte count of the whole text. The 250 bytes follow as pieces of 100, 100
  // and 50, each between 0xAE and 0xAF on its own line.
  std::string expected = "TXB250\n";
  for (size_t pos = 0; pos < 250; pos += 100)
    expected += "\xAE" + text.substr(pos, 100) + "\xAF\n";
  EXPECT_EQ(f.contents(), expected);
  std::rewind(f.fp);
  char* back = Read_Long_Text(f.fp);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::string(back), text);
  std::free(back);
}

TEST(DataFile, LongTextKeepsLineFeedsAndQuoteCharacters) {
  Scratch f;
  // Line feeds, the code page's quote characters and CR/LF at a piece border.
  std::string text = "Zeile 1\nZeile \xAE" "2\xAF\n" + std::string(90, 'x') + "\xAF\r\nEnde\xAF";
  ASSERT_EQ(Write_Long_Text(f.fp, text.c_str()), 0);
  // A null text still writes its header, so the texts keep their order: the second read gives null
  // and the third finds "zweiter".
  ASSERT_EQ(Write_Long_Text(f.fp, nullptr), 0);
  ASSERT_EQ(Write_Long_Text(f.fp, "zweiter"), 0);
  std::rewind(f.fp);
  char* back = Read_Long_Text(f.fp);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::string(back), text);
  EXPECT_EQ(Read_Long_Text(f.fp), nullptr);  // "TXB0"
  char* second = Read_Long_Text(f.fp);
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second, "zweiter");
  EXPECT_EQ(Text_Size_With_Nul(second), 8);
  EXPECT_EQ(Text_Size_With_Nul(nullptr), 0);
  EXPECT_EQ(Free_If_Set(back), nullptr);
  EXPECT_EQ(Free_If_Set(second), nullptr);
}

TEST(DataFile, LongTextOfWindowsLineEndsAndDamagedFields) {
  Scratch f;
  // The count of 9 covers abc, the 0x01, def and gh, so XYZ falls away. The 0x01 stands for a line
  // feed inside a piece and comes back as \n.
  f.set("TXB9\r\n\xAE" "abc\x01" "def\xAF\r\n\xAE" "ghXYZ\xAF\r\nQ TXB-4\n");
  char* t = Read_Long_Text(f.fp);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t, "abc\ndefgh");  // bytes beyond the stated length are dropped
  std::free(t);
  EXPECT_EQ(Read_Long_Text(f.fp), nullptr);  // no "T": "Q" is consumed
  EXPECT_EQ(Read_Long_Text(f.fp), nullptr);  // negative length
}

// A chunk ends at 0xAF before a line end or before the next chunk's 0xAE: two
// chunks on one line join, and a 0xAF inside a chunk stays in the text.
TEST(DataFile, LongTextChunksEndOnlyBeforeLineEndOrNextChunk) {
  Scratch f;
  // The counts cover text bytes without the framing 0xAE and 0xAF: abc and def make 6. In the
  // second text a, 0xAF, b, blank, c, 0xAF and blank already make 7, so the d is left out.
  f.set("TXB6\n\xAE" "abc\xAF\xAE" "def\xAF\n"
        "TXB7\n\xAE" "a\xAF" "b c\xAF \xAE" "d\xAF\n");
  char* joined = Read_Long_Text(f.fp);
  ASSERT_NE(joined, nullptr);
  EXPECT_STREQ(joined, "abcdef");
  std::free(joined);
  char* quoted = Read_Long_Text(f.fp);
  ASSERT_NE(quoted, nullptr);
  EXPECT_STREQ(quoted, "a\xAF" "b c\xAF ");  // 0xAF before a blank is text; the 7 bytes end there
  std::free(quoted);
}

TEST(DataFile, ReleaseImportTableFreesRowsAndForgets) {
  Import_Table_State* table = Get_Import_Table();
  // Rows, values and texts come from calloc and strdup because the release hands them back to the
  // heap. The zeroed rows leave the text slots between 0 and 6 null, so the release also meets
  // slots that were not filled.
  table->rows = static_cast<Cut_Result_Row*>(std::calloc(2, sizeof(Cut_Result_Row)));
  table->row_count = 2;
  table->values_per_row = 3;
  for (int r = 0; r < 2; ++r) {
    table->rows[r].values = static_cast<float*>(std::calloc(3, sizeof(float)));
    table->rows[r].text[0] = strdup("a");
    table->rows[r].text[6] = strdup("b");
  }
  Release_Import_Table();
  EXPECT_EQ(table->rows, nullptr);
  EXPECT_EQ(table->row_count, 0);
  Release_Import_Table();  // twice is harmless
}

}  // namespace
