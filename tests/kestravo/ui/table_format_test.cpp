#include "kestravo/ui/table_format.h"
#include "kestravo/state/viewer_state.h"
#include "tests/kestravo/ui/table_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace ui {
namespace {

const std::string fixtures = std::string(ZK_FIXTURES) + "/kestravo/ui/";

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A scratch file with the text, rewound.
struct TextFile {
  explicit TextFile(const std::string& text) : file(std::tmpfile()) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
  }
  ~TextFile() { std::fclose(file); }
  std::string contents() {
    std::fflush(file);
    std::rewind(file);
    std::string s;
    for (int ch; (ch = std::getc(file)) != EOF;) s += static_cast<char>(ch);
    return s;
  }
  FILE* file;
};

// Loads every format of the text; the standard output of the loading.
std::string loadText(const std::string& text) {
  TextFile f(text);
  testing::internal::CaptureStdout();
  while (TableFormat::addTableFormatFromFILE(f.file)) {
  }
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

std::string refusal(const std::string& what) {
  return "Fehler bei TableFormat::addTableFormatFromFILE: \"" + what + "\"\n";
}

// A body without cells: one row format " %d".
const std::string emptyBody = "0 0 0\n0 0\n0 0\n0\n0 0 1 0 0 0 0 1\n %d\n";

TEST(TableFormatFile, WritesTheBlockOfTheFixture) {
  testing::internal::CaptureStdout();
  ASSERT_TRUE(loadOnlyTableFormats((fixtures + "RFTABLES.DEF").c_str()));
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  TableFormat* f = TableFormat::find("FULL");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(TableFormat::find("FULL further"), nullptr);
  EXPECT_EQ(f->optionFlags, 0x1000);
  EXPECT_EQ(f->tableOption, 15);
  EXPECT_STREQ(f->closingCells[0][0].extraParts.at(0), "dritter Teil");

  EXPECT_TRUE(f->formatCell(1, 0, 7, "Stab"));
  EXPECT_TRUE(f->formatClosingCell(0, 0, 12.5));
  TextFile out("");
  EXPECT_TRUE(f->writeHeader(out.file, nullptr));
  EXPECT_TRUE(f->printLine(0, out.file, 1, 2.5));
  EXPECT_TRUE(f->printLine(1, out.file, 2, "frei"));
  EXPECT_FALSE(f->printLine(2, out.file, 3, "zu weit"));
  EXPECT_TRUE(f->writeEnd(out.file));
  EXPECT_EQ(out.contents(), readAll(fixtures + "showtable_full.txt"));

  // Without positions and with layoutNumbers[0] = 0: no position line, no end mark.
  TableFormat* plain = TableFormat::find("PLAIN");
  ASSERT_NE(plain, nullptr);
  TextFile out2("");
  EXPECT_TRUE(plain->writeHeader(out2.file, nullptr));
  EXPECT_TRUE(TableFormat::printLineChecked(plain, 0, out2.file, "x"));
  EXPECT_TRUE(plain->writeEnd(out2.file));
  EXPECT_EQ(out2.contents(), "\n#SHOWTABLE\n 0 0 0\n 0 0\n 0 0 0 1 0 0 0 0 0 0 0\n x\n");
  EXPECT_FALSE(TableFormat::printLineChecked(nullptr, 0, out2.file, "x"));

  // A continued block leaves out its mark.
  TextFile out3("");
  EXPECT_TRUE(plain->writeHeader(out3.file, out2.file));
  EXPECT_EQ(out3.contents(), " 0 0 0\n 0 0\n 0 0 0 1 0 0 0 0 0 0 0\n");
}

TEST(TableFormatFile, NamesAsTheProgramFormsThem) {
  EXPECT_FALSE(loadTableFormatFile((fixtures + "NOSUCH.DEF").c_str()));
  // Backslashes and the case of the name do not matter: the second loading
  // reads the file and finds its first format a duplicate, which ends it.
  testing::internal::CaptureStdout();
  EXPECT_TRUE(loadTableFormatFile((fixtures + "RFTABLES.DEF").c_str()));
  std::fflush(stdout);
  testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  EXPECT_FALSE(loadTableFormatFile((fixtures + "\\rftables.def").c_str()));
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), refusal("#FULL"));
}

TEST(TableFormatFile, EachRunReadsItsOwnLibrary) {
  const std::string path = fixtures + "RFTABLES.DEF";
  testing::internal::CaptureStdout();
  ASSERT_TRUE(loadTableFormatFile(path.c_str()));
  std::fflush(stdout);
  const std::string firstMessages = testing::internal::GetCapturedStdout();
  TableFormat* first = TableFormat::find("FULL");
  ASSERT_NE(first, nullptr);
  const int count = tableFormatLibrary().count();
  {
    kestravo::ViewerStateScope nextRun;
    EXPECT_EQ(tableFormatLibrary().count(), 0);
    EXPECT_EQ(TableFormat::find("FULL"), nullptr);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(loadTableFormatFile(path.c_str()));
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), firstMessages) << "no format of the first run is a duplicate";
    EXPECT_EQ(tableFormatLibrary().count(), count);
    EXPECT_NE(TableFormat::find("FULL"), nullptr);
    EXPECT_NE(TableFormat::find("FULL"), first);
  }
  EXPECT_EQ(TableFormat::find("FULL"), first) << "the first run keeps its formats";
  EXPECT_EQ(tableFormatLibrary().count(), count);
}

TEST(TableFormatFile, LoaderCases) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<const char*> loaded, absent;
    std::string message;
  };
  const Case cases[] = {
      {"empty lines between formats", "\n#E1\n" + emptyBody + "\n\n#E2\n" + emptyBody + "\n", {"E1", "E2"}, {}, ""},
      {"CRLF empty line between formats", "#C1\r\n" + emptyBody + "\r\n#C2\n" + emptyBody, {"C1", "C2"}, {}, ""},
      {"blank line ends the loading", "#B1\n" + emptyBody + "   \n#B2\n" + emptyBody, {"B1"}, {"B2"},
       refusal("   ")},
      {"duplicate name", "#D1\n" + emptyBody + "#D1\n" + emptyBody + "#D2\n" + emptyBody, {"D1"}, {"D2"},
       refusal("#D1")},
      {"name line with further words", "#W1 zwei drei\n" + emptyBody, {"W1"}, {"W1 zwei drei"}, ""},
      {"body cut short", "#S1\n0 0 0\n0 0\n", {}, {"S1"}, refusal("#S1")},
      {"last line without line end", "#L1\n0 0 0\n0 0\n0 0\n0\n0 0 1 0 0 0 0\n %d", {}, {"L1"}, refusal("#L1")},
      {"end at a name line", "#Z1\n" + emptyBody, {"Z1"}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(loadText(c.text), c.message);
    for (const char* n : c.loaded) EXPECT_NE(TableFormat::find(n), nullptr) << n;
    for (const char* n : c.absent) EXPECT_EQ(TableFormat::find(n), nullptr) << n;
  }
  // The first D1 stays.
  EXPECT_STREQ(TableFormat::find("D1")->formatLine(0), " %d");
  // A file is read whole exactly when no format of it was refused: the
  // formats after a refused one are missing.
  const std::string path = testing::TempDir() + "/loader_case.DEF";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kestravo::ViewerStateScope run;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    testing::internal::CaptureStdout();
    EXPECT_EQ(loadTableFormatFile(path.c_str()), c.message.empty());
    std::fflush(stdout);
    testing::internal::GetCapturedStdout();
  }
  std::remove(path.c_str());
}

TEST(TableFormatFile, BodyDetails) {
  EXPECT_EQ(loadText("#R1\n"
                     "1 -3 0\n"  // negative count: empty section, no slots given
                     "Ab\\\n"
                     " cd\\\n"
                     "ef\n"
                     "-1 0\n0 0\n"
                     "0\n"
                     "0 0 1 0 0 0 0\n"  // bare layout line: exactly one row format
                     "zeile %d\n"
                     "#R2\n0 0 0\n0 0\n0 0\n0\n0 0 1 0 0 0 0 0 7 8\n"  // no row formats
                     "#TAB12\n" +
                     emptyBody),
            "");
  TableFormat* r1 = TableFormat::find("R1");
  ASSERT_NE(r1, nullptr);
  EXPECT_STREQ(r1->headCells[0][0].text, "Ab\n cd\nef");
  EXPECT_EQ(r1->headCells[1].size(), 0u);
  EXPECT_EQ(r1->lineCount(0), 0);  // does not begin with a blank
  EXPECT_EQ(r1->rowFormats.size(), 1u);
  EXPECT_STREQ(r1->formatLine(0), "zeile %d");
  EXPECT_STREQ(r1->formatLine(1), "");
  EXPECT_STREQ(r1->formatLine(-1), "");
  for (int32_t slot : r1->cellRefs) EXPECT_EQ(slot, 0);
  // Switched on by a text with a blank, it counts its three lines.
  EXPECT_TRUE(r1->setCell(0, 0, " Ab\n cd\nef"));
  EXPECT_EQ(r1->lineCount(0), 3);

  TableFormat* r2 = TableFormat::find("R2");
  ASSERT_NE(r2, nullptr);
  EXPECT_TRUE(r2->rowFormats.empty());
  EXPECT_EQ(r2->optionFlags, 7);
  EXPECT_EQ(r2->tableOption, 8);
  EXPECT_EQ(TableFormat::findNumbered("TAB", 12), TableFormat::find("TAB12"));
  EXPECT_NE(TableFormat::findNumbered("TAB", 12), nullptr);
  EXPECT_EQ(TableFormat::findNumbered("TAB", 13), nullptr);
}

TEST(TableFormatFile, HostileFilesAreRefused) {
  const std::string longName(300, 'N');
  const std::string longCell = " " + std::string(2500, 'x');
  struct Case {
    const char* name;
    std::string text;
    const char* format;  // null: refused
    std::string message;
  };
  const Case cases[] = {
      {"huge heading count", "#H1\n1001 0 0\n", nullptr, refusal("#H1")},
      {"huge count in the billions", "#H2\n0 99999999999 0\n", nullptr, refusal("#H2")},
      {"huge column count", "#H3\n0 0 0\n0 1001\n", nullptr, refusal("#H3")},
      {"huge position count", "#H4\n0 0 0\n0 0\n0 0\n2000000000\n", nullptr, refusal("#H4")},
      {"huge row-format count", "#H5\n0 0 0\n0 0\n0 0\n0\n0 0 1 0 0 0 0 1001\n", nullptr, refusal("#H5")},
      {"negative counts are empty", "#H6\n-5 -1 -2147483648\n-3 -3\n-1 -1\n-7\n0 0 1 0 0 0 0 -4\n", "H6", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(loadText(c.text), c.message);
    if (c.format) {
      EXPECT_NE(TableFormat::find(c.format), nullptr);
    }
  }
  EXPECT_EQ(TableFormat::find("H1"), nullptr);

  // Over-long lines are cut at their buffers.
  EXPECT_EQ(loadText("#" + longName + " x\n" + emptyBody + "#LONGCELL\n1 0 0\n" + longCell + "\\\nweiter\n0 0\n0 0\n0\n0 0 1 0 0 0 0 0\n"),
            "");
  EXPECT_NE(TableFormat::find(std::string(98, 'N').c_str()), nullptr);
  TableFormat* cut = TableFormat::find("LONGCELL");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(std::string(cut->headCells[0][0].text), longCell.substr(0, 999));
}

TEST(TableFormatFile, FormatsFromTheFileMustFitTheArguments) {
  ASSERT_EQ(loadText("#F1\n2 0 0\n"
                     " a\x03\x03 %n%d\n"
                     " b\x03\x03 %*d\n"
                     "0 0\n0 0\n0\n0 0 1 0 0 0 0 4\n"
                     " %s\n"
                     " %d%n\n"
                     " %*d\n"
                     " %1$d\n"),
            "");
  TableFormat* f = TableFormat::find("F1");
  ASSERT_NE(f, nullptr);
  // Refused cell formats leave the cells as they are.
  EXPECT_TRUE(f->formatCell(0, 0, 5));
  EXPECT_STREQ(f->sectionLine(0, 0), " a");
  EXPECT_TRUE(f->formatCell(0, 1, 3, 4));
  EXPECT_STREQ(f->sectionLine(0, 1), " b");
  // Refused row formats write nothing.
  TextFile out("");
  EXPECT_FALSE(f->printLine(0, out.file, 1.5));  // a text conversion where a number is passed
  EXPECT_FALSE(f->printLine(1, out.file, 1));
  EXPECT_FALSE(f->printLine(2, out.file, 3, 4));
  EXPECT_FALSE(f->printLine(3, out.file, 1));
  EXPECT_TRUE(f->printLine(0, out.file, "gut"));
  EXPECT_EQ(out.contents(), " gut\n");
}

TEST(TableFormatText, ArgumentCheck) {
  struct Case {
    const char* format;
    const char* kinds;
    bool fits;
  };
  const Case cases[] = {
      {"", "", true},           {"%d", "i", true},       {"%5.2f %s", "fs", true},  {"%%%c", "i", true},
      {"%ld %Lf %lf", "iff", true}, {"%-+ #0'8.3e", "f", true}, {"%99d", "i", true},   {"%00099d", "i", true},
      {"%d", "", false},        {"%d", "ii", false},     {"%s", "i", false},        {"%d", "s", false},
      {"%f", "i", false},       {"%n", "", false},       {"%d%n", "i", false},      {"%hn", "", false},
      {"%*d", "ii", false},     {"%.*f", "if", false},   {"%1$d", "i", false},      {"%100d", "i", false},
      {"%.100f", "f", false},   {"%p", "s", false},      {"%ls", "s", false},       {"%lc", "i", false},
      {"abc%", "", false},      {"%y", "i", false},      {"% %", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tableFormatFitsArguments(c.format, c.kinds), c.fits) << c.format << " / " << c.kinds;
}

TEST(TableFormatText, PrintsEachConversionWithItsArgument) {
  const TableFormatArg args[] = {tableFormatArg(2.5f), tableFormatArg(7), tableFormatArg("ab"), tableFormatArg(255L),
                                 tableFormatArg(static_cast<const char*>(nullptr)), tableFormatArg(65)};
  EXPECT_EQ(printTableFormat("%5.1f|%-4d|%s|%%|%lx|%s|%c", args, 6), "  2.5|7   |ab|%|ff||A");
}

// The result files' infinity (1e100, which a float read from them holds as
// inf) prints as the lists write it, never as a figure: a blank or "-",
// the infinity sign, two blanks, right-aligned in the field.
TEST(TableFormatText, AnInfiniteValuePrintsTheInfinitySign) {
  const TableFormatArg args[] = {tableFormatArg(double(float(1e100))), tableFormatArg(-1e100), tableFormatArg(1e100),
                                 tableFormatArg(0.978)};
  EXPECT_EQ(printTableFormat("%8.3f|%7.2f|%f|%6.2f", args, 4), "     \xEC  |   -\xEC  | \xEC  |  0.98");
}

// A figure wider than its field keeps the columns after it in place: the
// fatigue table's U_v of a crushing wall, 65527.2 in "%6.3f", loses its
// decimals (" 65527"), -1234.5678 in "%7.3f" keeps one ("-1234.6"), a
// figure too wide even without decimals takes an exponent (2.5e12 in
// "%10.3f": "2.50e+12"); one that fits stays as it was, and one that fits
// in no way is written whole.
TEST(TableFormatText, AFigureWiderThanItsFieldKeepsTheField) {
  const TableFormatArg args[] = {tableFormatArg(65527.2), tableFormatArg(-1234.5678), tableFormatArg(2.5e12),
                                 tableFormatArg(999.999), tableFormatArg(-2.5e12)};
  EXPECT_EQ(printTableFormat("%6.3f|%7.3f|%10.3f|%7.3f|%3.0f", args, 5), " 65527|-1234.6|  2.50e+12|999.999|-2500000000000");
}

TEST(TableFormatCells, SetFormatClearAndSections) {
  TableFormat f;
  EXPECT_EQ(f.layoutNumbers[2], 1);
  f.resizeSection(0, 3);
  f.resizeSection(3, 5);  // no such section
  f.resizeSection(2, -4);
  EXPECT_EQ(f.headCells[0].size(), 3u);
  EXPECT_TRUE(f.parseCell(0, 0, "Xalt\x03\x03 %d Stk."));
  EXPECT_TRUE(f.parseCell(0, 1, "\x03\x03%d"));
  EXPECT_FALSE(f.parseCell(0, 3, " x"));
  EXPECT_EQ(f.lineCount(0), 0);

  // A format without a leading blank leaves the cell inactive.
  EXPECT_TRUE(f.formatCell(0, 1, 42));
  EXPECT_STREQ(f.headCells[0][1].text, "42");
  EXPECT_EQ(f.lineCount(0), 0);
  // One with a blank switches it on; the text outgrows the first part.
  EXPECT_TRUE(f.formatCell(0, 0, 12345));
  EXPECT_STREQ(f.sectionLine(0, 0), " 12345 Stk.");
  EXPECT_TRUE(f.headCells[0][0].ownsText);
  // A short text goes back in place.
  EXPECT_TRUE(f.setCell(0, 0, " ab"));
  EXPECT_FALSE(f.headCells[0][0].ownsText);
  EXPECT_EQ(f.headCells[0][0].text, f.headCells[0][0].line);
  // Cells without a format part stay as they are.
  EXPECT_TRUE(f.setCell(0, 2, " zwei\n Zeilen"));
  EXPECT_TRUE(f.formatCell(0, 2, 1));
  EXPECT_EQ(f.lineCount(0), 3);
  EXPECT_STREQ(f.sectionLine(0, 1), " zwei\n Zeilen");
  EXPECT_STREQ(f.sectionLine(0, 2), " ");
  EXPECT_STREQ(f.sectionLine(5, 0), " ");

  TextFile out("");
  EXPECT_TRUE(f.writeCounts(out.file));
  EXPECT_EQ(out.contents(), " 3 0 0\n ab\n zwei\n Zeilen\n");

  EXPECT_TRUE(f.clearCell(0, 0));
  EXPECT_EQ(f.lineCount(0), 2);
  EXPECT_TRUE(f.setCell(0, 2, nullptr));
  EXPECT_EQ(f.lineCount(0), 0);
  for (bool r : {f.clearCell(0, 3), f.setCell(3, 0, " x"), f.formatCell(0, -1, 1), f.setClosingCell(0, 0, " x"),
                 f.formatClosingCell(2, 0, 1.0), f.setColumnCell(1, 0, " x"), f.formatRowFormat(0, 1)})
    EXPECT_FALSE(r);

  // Output longer than 999 characters is cut.
  f.resizeSection(1, 1);
  EXPECT_TRUE(f.parseCell(1, 0, "\x03\x03 %s%s"));
  const std::string half(600, 'y');
  EXPECT_TRUE(f.formatCell(1, 0, half.c_str(), half.c_str()));
  EXPECT_EQ(std::string(f.sectionLine(1, 0)).size(), 999u);

  f.resizeSection(0, 1);
  EXPECT_EQ(f.headCells[0].size(), 1u);
  f.clear();
  EXPECT_TRUE(f.headCells[0].empty());
  EXPECT_EQ(f.layoutNumbers[2], 1);
}

TEST(TableFormatCells, CellReferences) {
  TableFormat f;
  f.resizeSection(0, 1);
  f.resizeSection(2, 3);
  const int32_t refs[4] = {23, 0, -1, 5};
  std::copy(refs, refs + 4, f.cellRefs);
  struct Case {
    int32_t slot, section, cell;
    bool result;
    int32_t wantSection, wantCell;
  };
  const Case cases[] = {
      {0, 0, 0, true, 2, 2},    // 23: cell 2 of section 2
      {1, 0, 0, true, 0, 0},    // 0: the caller's cell
      {1, 1, 0, false, 1, 0},   // the caller's cell does not exist
      {2, 0, 0, false, 0, 0},   // negative
      {3, 0, 0, false, 4, 0},   // 5: section 4
      {4, 0, 0, false, 0, 0},   // no such slot
      {-1, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t section = c.section, cell = c.cell;
    EXPECT_EQ(TableFormat::cellRef(&f, c.slot, section, cell), c.result) << c.slot;
    EXPECT_EQ(section, c.wantSection) << c.slot;
    EXPECT_EQ(cell, c.wantCell) << c.slot;
  }
  int32_t s = 0, c = 0;
  EXPECT_FALSE(TableFormat::cellRef(nullptr, 0, s, c));
  f.cellRefs[0] = 33;  // cell 3 of section 2 does not exist
  EXPECT_FALSE(TableFormat::cellRef(&f, 0, s, c));
}

TEST(TableFormatFile, LibraryInTheDebugDump) {
  testing::internal::CaptureStdout();
  TableFormat::dumpLibrary();
  std::cout.flush();
  const std::string dump = testing::internal::GetCapturedStdout();
  EXPECT_NE(dump.find("Thing at "), std::string::npos) << dump;
  EXPECT_NE(dump.find(" : TheTableFormatLibMap {"), std::string::npos) << dump;
}

}  // namespace
}  // namespace ui
