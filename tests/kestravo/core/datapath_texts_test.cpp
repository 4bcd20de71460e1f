/*
 * Checks the project prefix and the file names formed from it, the readers and writers of number
 * lines and delimited names, the trimming and padding helpers, and the stream table installed for
 * desktop programs. The prefix stays set between calls, so a test that forms names sets its own
 * first, and name pointers handed out look into a static buffer that later calls overwrite. The
 * text tests feed literal input through a scratch file and check both the result and how far the
 * stream was consumed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kestravo/core/datapath.h"
#include "kestravo/core/desktop_io.h"
#include "kestravo/core/texts.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "support/scratch_file.h"

namespace kestravo {
namespace {

TEST(DataPath, PrefixIsCutAt260AndNamesFitOrAreRefused) {
  const std::string p250(250, 'p');
  EXPECT_STREQ(Set_Project_Prefix(nullptr), "");
  // The returned text is the stored prefix after the cut, not the argument: 270 characters go in,
  // 260 come back.
  EXPECT_STREQ(Set_Project_Prefix((std::string(270, 'x')).c_str()), std::string(260, 'x').c_str());
  EXPECT_STREQ(setDataPath("C:\\PROJ\\WAND1"), "C:\\PROJ\\WAND1");
  // The directory ends before the last backslash or slash, which is dropped. With only a drive
  // letter the colon stays, so C:WAND1 gives C: and not C.
  EXPECT_STREQ(dataDirectory(), "C:\\PROJ");
  setDataPath("C:WAND1");
  EXPECT_STREQ(dataDirectory(), "C:");
  setDataPath("/tmp/wand/WAND1");
  EXPECT_STREQ(dataDirectory(), "/tmp/wand");
  EXPECT_STREQ(Get_Project_Prefix(), "/tmp/wand/WAND1");

  setDataPath(p250.c_str());
  char buffer[261];
  // 250 + 10 = 260 characters fit, 250 + 11 do not: the buffer holds the cut text.
  EXPECT_EQ(Prefixed_Name(buffer, "SYST12.QTV", 261), buffer);
  EXPECT_EQ(std::string(buffer), p250 + "SYST12.QTV");
  // The null answer is the only sign of the cut, since the buffer still holds a terminated text
  // that looks like a name. A caller has to test the result before using the buffer.
  EXPECT_EQ(Prefixed_Name(buffer, "SYST123.QTV", 261), nullptr);
  EXPECT_EQ(std::string(buffer), p250 + "SYST123.QT");
  EXPECT_TRUE(buildDataFileName(buffer, "SYST12.QTV", 261));
  EXPECT_FALSE(buildDataFileName(buffer, "SYST123.QTV", 261));
  // A small buffer cuts and refuses; size 1 holds only the terminator.
  char small[5] = "abcd";
  EXPECT_EQ(Prefixed_Name(small, "X", 5), nullptr);
  EXPECT_STREQ(small, "pppp");
  EXPECT_EQ(Prefixed_Name(small, nullptr, 1), nullptr);
  EXPECT_STREQ(small, "");
  // Without a buffer, or with a size of 0, there is no room even for the terminator, so the answer
  // is null as for a name that was cut.
  EXPECT_EQ(Prefixed_Name(nullptr, "X", 10), nullptr);
  EXPECT_EQ(Prefixed_Name(small, "X", 0), nullptr);

  // The static buffer is one for the three operations.
  const char* name = dataFileName("SYST12.QTV");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::string(name), p250 + "SYST12.QTV");
  EXPECT_EQ(dataFileName("SYST123.QTV"), nullptr);
  // Asking for existence and removing form their names in the buffer that name points to, so the
  // earlier answer turns into the prefix with B and then with C. A caller that needs a name across
  // such a call has to copy it.
  EXPECT_EQ(Prefixed_File_Exists("B"), 0);
  EXPECT_EQ(std::string(name), p250 + "B");
  EXPECT_NE(Remove_Prefixed_File("C"), 0);
  EXPECT_EQ(std::string(name), p250 + "C");
  EXPECT_EQ(openDataFile("SYST123.QTV", "w"), nullptr);
  // A name too long to be formed counts as removed, just as a file that is already gone does in
  // the next test.
  EXPECT_TRUE(removeDataFile("SYST123.QTV"));
}

TEST(DataPath, FilesOfThePrefixOpenExistAndGo) {
  const std::string dir = rt::run_temp_dir() + "/datapath/";
  ASSERT_EQ(_mkdir(dir.c_str()), 0);
  // The prefix is directory plus project name, and file names are appended with no separator:
  // USER.QTI becomes WAND1USER.QTI inside datapath.
  setDataPath((dir + "WAND1").c_str());
  const char* kept = dataFileName("USER.QTI");
  FILE* f = openDataFile("USER.QTI", "w");
  ASSERT_NE(f, nullptr);
  EXPECT_STREQ(kept, (dir + "WAND1USER.QTI").c_str());  // the open left it alone
  std::fclose(f);
  EXPECT_EQ(Prefixed_File_Exists("USER.QTI"), 1);
  // The two removers answer differently: Remove_Prefixed_File gives 0 for success and nonzero for
  // failure, while removeDataFile gives true, also when the file no longer exists.
  EXPECT_EQ(Remove_Prefixed_File("USER.QTI"), 0);
  EXPECT_EQ(Prefixed_File_Exists("USER.QTI"), 0);
  EXPECT_TRUE(removeDataFile("USER.QTI"));
  EXPECT_EQ(openDataFile("USER.QTI", "r"), nullptr);
  EXPECT_EQ(openDataFile("USER.QTI", nullptr), nullptr);
}

// The base follows from how a number is written: 0x1F is 31 and 010 is octal 8. The first word
// that is no number ends the reading, so "7 wort 9" gives 7, 0, 0 and the 9 is lost. The result
// only tells whether a line was there, not how many numbers it held.
TEST(Texts, ReadIntLineTakesPercentISyntaxAndZeroesTheRest) {
  const struct {
    const char* line;
    int n;
    std::vector<int> want;
    int result;
  } cases[] = {
      {"12 0x1F 010 -7\n", 4, {12, 31, 8, -7}, 1},
      {"  5\t6\n", 4, {5, 6, 0, 0}, 1},
      {"7 wort 9\n", 3, {7, 0, 0}, 1},
      {"\n", 2, {0, 0}, 1},
      {"", 3, {0, 0, 0}, 0},  // end of file
      {"1 2 3 4 5\n", 2, {1, 2}, 1},
      {"3 4", 2, {3, 4}, 1},  // last line without its line end
  };
  for (const auto& c : cases) {
    zktest::Scratch_File file(c.line);
    // Filling with 99 shows that entries without a number are really set to 0 and not just left as
    // they were.
    std::vector<int> values(size_t(c.n), 99);
    EXPECT_EQ(Read_Int_Line(file.fp, values.data(), c.n), c.result) << c.line;
    EXPECT_EQ(values, c.want) << c.line;
  }
  int values[3] = {99, 99, 99};
  EXPECT_EQ(Read_Int_Line(nullptr, values, 3), 0);
  EXPECT_EQ(values[0], 0);

  // A line of 251 characters: the first 199 are one line, the rest the next.
  std::string longLine = "1" + std::string(198, ' ') + "2" + std::string(51, ' ') + "3\n4\n";
  zktest::Scratch_File file(longLine);
  int two[2];
  EXPECT_EQ(Read_Int_Line(file.fp, two, 2), 1);
  EXPECT_EQ(two[0], 1);
  EXPECT_EQ(two[1], 0);  // '2' is the 200th character
  // The second read starts at the '2' and runs to the line end, so it finds both 2 and 3 and
  // leaves the line "4" for the calls below.
  EXPECT_EQ(Read_Int_Line(file.fp, two, 2), 1);
  EXPECT_EQ(two[0], 2);
  EXPECT_EQ(two[1], 3);
  // n of 0 reads the line and leaves the array alone.
  values[0] = 42;
  EXPECT_EQ(Read_Int_Line(file.fp, values, 0), 1);
  EXPECT_EQ(values[0], 42);
  EXPECT_EQ(Read_Int_Line(file.fp, values, 0), 0);
}

TEST(Texts, QuotedAndDelimitedNames) {
  // Byte 0xAE opens a name and 0xAF closes it. The literals are split after an escape because a
  // hex escape takes in all hex digits that follow, so the 'a' of a name would become part of the
  // number.
  const struct {
    std::string input;
    int result;
    std::string name;
    std::string next;  // what the stream holds afterwards
  } quoted[] = {
      {" \t\n\xAE" "Kies\xAF rest", 4, "Kies", " rest"},
      {"x\xAE" "a\xAF", 0, "", "\xAE" "a\xAF"},  // no opening byte: 'x' consumed
      {"\r\xAE" "a\xAF", 0, "", "\xAE" "a\xAF"},  // carriage return is no blank here
      {"\xAE" "offen", 5, "offen", ""},          // end of file ends the name
      {"\xAE" + std::string(99, 'n') + "\xAF!", 99, std::string(99, 'n'), "!"},
      // Not closed within 100 bytes: 99 kept, the 100th consumed, the rest stays.
      {"\xAE" + std::string(100, 'n') + "z\xAF", 99, std::string(99, 'n'), "z\xAF"},
  };
  for (const auto& c : quoted) {
    zktest::Scratch_File file(c.input);
    // Read_Quoted_String is given no size, so the caller must provide 100 bytes: 99 characters and
    // the terminator.
    char buffer[100];
    std::memset(buffer, 'q', sizeof buffer);
    EXPECT_EQ(Read_Quoted_String(file.fp, buffer), c.result) << c.input;
    EXPECT_EQ(std::string(buffer), c.name) << c.input;
    std::string rest;
    // Draining the stream shows exactly which bytes the call consumed, which decides where a
    // following read would start.
    for (int ch; (ch = std::fgetc(file.fp)) != EOF;) rest += char(ch);
    EXPECT_EQ(rest, c.next) << c.input;
  }

  // With the buffer's size: a longer name is cut and skipped up to its end.
  zktest::Scratch_File file(" \r\n\xAE" "Gruendung\xAF \xAE" "x\xAF");
  char small[5];
  // "Gruendung" is cut to 4 characters, but its remaining bytes up to 0xAF are skipped, so the
  // next call finds "x". Unlike in Read_Quoted_String, a carriage return before the name is passed
  // over.
  EXPECT_EQ(readQuotedName(file.fp, small, sizeof small), 4);
  EXPECT_STREQ(small, "Grue");
  EXPECT_EQ(readQuotedName(file.fp, small, sizeof small), 1);
  EXPECT_STREQ(small, "x");
  EXPECT_EQ(readQuotedName(file.fp, small, sizeof small), 0);  // end of file
  // Unusable arguments give -1, which keeps them apart from 0 for no name found.
  EXPECT_EQ(readQuotedName(nullptr, small, 5), -1);
  EXPECT_EQ(readQuotedName(file.fp, small, 0), -1);

  zktest::Scratch_File delimited("  [abcdef] [gh]\nnext");
  char buffer[4];
  EXPECT_EQ(readDelimitedString(delimited.fp, buffer, 4, '[', ']'), 3);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(readDelimitedString(delimited.fp, buffer, 4, '[', ']'), 2);
  EXPECT_EQ(skipLine(delimited.fp), '\n');
  // After the line end the stream stands at "next", which has no opening bracket: the result is 0
  // and the buffer is emptied instead of keeping "gh".
  EXPECT_EQ(readDelimitedString(delimited.fp, buffer, 4, '[', ']'), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(skipLine(delimited.fp), EOF);
  EXPECT_EQ(skipLine(nullptr), EOF);

  zktest::Scratch_File out;
  EXPECT_EQ(writeDelimitedString(out.fp, "Kies", 0xAE, 0xAF), 0);
  EXPECT_EQ(writeDelimitedString(out.fp, nullptr, 0xAE, 0xAF), 0);
  EXPECT_EQ(out.contents(), "\xAE" "Kies\xAF\xAE\xAF");
  EXPECT_EQ(writeDelimitedString(nullptr, "x", '<', '>'), 1);
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  // Writes to /dev/full fail for lack of space. Without buffering the failure shows inside the
  // call; otherwise it would come up only at the flush in fclose.
  std::setvbuf(full, nullptr, _IONBF, 0);
  EXPECT_EQ(writeDelimitedString(full, "x", '<', '>'), 1);
  std::fclose(full);
}

TEST(Texts, TrimsAndPads) {
  // Flag 1 trims the front, 2 the end, 3 both and 0 neither. Form feed and vertical tab count as
  // blanks too.
  const struct {
    const char* text;
    int flags;
    const char* want;
  } trims[] = {
      {"  a b \t\n", 3, "a b"}, {"  a ", 1, "a "},   {"  a ", 2, "  a"}, {" \t\n ", 3, ""},
      {"", 3, ""},              {"a", 0, "a"},        {"\f a\v", 3, "a"},
  };
  for (const auto& c : trims) {
    // Trimming works in place, so the literal is first copied into a writable array.
    char text[32];
    std::strcpy(text, c.text);
    EXPECT_EQ(trimString(text, c.flags), int(std::strlen(c.want))) << c.text;
    EXPECT_STREQ(text, c.want) << c.text;
  }
  EXPECT_EQ(Trim_Blanks(nullptr, 3), 0);

  EXPECT_STREQ(Trim_Copy("  Kies und Sand  "), "Kies und Sand");
  EXPECT_STREQ(Trim_Copy("\t x\t"), "\t x\t");  // only the blank counts
  EXPECT_STREQ(Trim_Copy("    "), "");
  const std::string longText = std::string(600, 'a');
  EXPECT_EQ(std::strlen(Trim_Copy(longText.c_str())), 511u);

  // The result has exactly the asked width, by filling or by cutting. A null text counts as empty,
  // a negative width as 0, and a width of 800 is held at 511.
  EXPECT_STREQ(Pad_Copy("Ansicht", 10), "Ansicht   ");
  EXPECT_STREQ(Pad_Copy("Ueberschrift", 5), "Ueber");
  EXPECT_STREQ(Pad_Copy(nullptr, 3), "   ");
  EXPECT_STREQ(Pad_Copy("x", -4), "");
  EXPECT_EQ(std::strlen(Pad_Copy("x", 800)), 511u);
  // One static buffer: the next call overwrites the last answer.
  char* first = Pad_Copy("eins", 4);
  Pad_Copy("zwei", 4);
  EXPECT_STREQ(first, "zwei");
}

}  // namespace
}  // namespace kestravo

namespace kestravo {
namespace {

TEST(DesktopIo, TheProgramsStreamTableReachesTheDesktopWithMappedNames) {
  installDesktopStdio();
  ASSERT_NE(QMU_STDIO_FCT, nullptr);
  EXPECT_EQ(QMU_STDIO_FCT->count, 18);
  EXPECT_EQ(QMU_STDIO_FCT->fclose, &std::fclose);
  EXPECT_EQ(QMU_STDIO_FCT->sprintf, &std::sprintf);
  // Names as the programs form them, with backslashes, open the mapped file.
  const std::string dir = rt::run_temp_dir() + "/stdio";
  ASSERT_EQ(_mkdir(dir.c_str()), 0);
  // The table's fclose and sprintf are the C library's own, but its fopen maps names first.
  // Unmapped, the backslash would be an ordinary character of a file name and the check below
  // would find no TABLE.TXT in the directory.
  FILE* f = QMU_STDIO_FCT->fopen((dir + "\\TABLE.TXT").c_str(), "w");
  ASSERT_NE(f, nullptr);
  EXPECT_GE(QMU_STDIO_FCT->fputs("x", f), 0);
  EXPECT_EQ(QMU_STDIO_FCT->fclose(f), 0);
  EXPECT_TRUE(rt::file_exists((dir + "/TABLE.TXT").c_str()));
}

}  // namespace
}  // namespace kestravo
