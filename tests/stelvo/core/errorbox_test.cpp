// Error boxes through the headless window script, the error list file and its
// table sheet, list text helpers, quoted fields and position files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/runtime/crt.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "stelvo/core/errorbox.h"
#include "stelvo/core/prefix.h"
#include "stelvo/lists/position_list.h"
#include "stelvo/screens/error_list_view.h"
#include "stelvo/screens/picture_panel.h"
#include "support/core_screens.h"

namespace {

// A missing fixture is recorded as a failure, but the test goes on with an empty string.
std::string fixture(const char* name) {
  std::ifstream in(std::string(ZK_FIXTURES) + "/lists3/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Reads a stream that was just written, so it is flushed and rewound first. Afterwards the
// position is at the end again, and the stream stays open for its owner to close.
std::string read_all(FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string out;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  return out;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk for the next
// reader. Earlier content is replaced.
void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Every test works in a directory named after itself, with the project prefix "WAND" inside it.
// Files made from the prefix, such as WAND_ERR.OLI, therefore cannot mix between tests.
class ErrorBoxes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zw::set_front_end("headless");
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  void SetUp() override {
    zw::clear_script();
    zw::set_failure_handler([](int code, const std::string& message) {
      throw std::runtime_error("script failure " + std::to_string(code) + ": " + message);
    });
    dir_ = rt::run_temp_dir() + "/errorbox_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A directory left by an earlier run is accepted. With any other error the assertion ends
    // SetUp and the test body is not run.
    ASSERT_TRUE(::mkdir(dir_.c_str(), 0700) == 0 || errno == EEXIST);
    Set_Project_Prefix((dir_ + "/WAND").c_str());
  }
  void TearDown() override { zw::clear_script(); }
  std::string dir_;
};

TEST_F(ErrorBoxes, BoxesShowTheirTextAndReturnTheirCode) {
  // The script is written in UTF-8, where ü is C3 BC, while the program's texts use the DOS byte
  // 0x81. The step for the last box matches across the two encodings.
  ASSERT_TRUE(zw::load_script_text("answer ok \"Lesefehler !!!\"\n"
                                   "answer ok \"Schreibfehler !!!\"\n"
                                   "answer ok \"Datenfehler !!!\"\n"
                                   "answer ok \"Eingabe pr\xC3\xBC" "fen\"\n"));
  EXPECT_EQ(Show_Read_Error(), 101);
  EXPECT_EQ(Show_Write_Error(), 102);
  EXPECT_EQ(Show_Data_Error(), 103);
  Show_Text_Box("Eingabe pr\x81" "fen");
  EXPECT_EQ(zw::peek_step(), nullptr);  // every box took its answer
  EXPECT_EQ(zw::message_text(), "Eingabe pr\x81" "fen");
  // A box that is not answered by the script is a failure of the run.
  EXPECT_THROW(Show_Read_Error(), std::runtime_error);
}

TEST_F(ErrorBoxes, ErrorListFileAndSheet) {
  FILE* list = Open_Error_List("_ERR.OLI");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Error_List_Line(list, 7, "Erddruck: Wichte der Schicht 2 fehlt"), 7);
  // The percent sign is followed by " n". If the text were itself used as a format, that would be
  // taken as a conversion instead of being printed.
  EXPECT_EQ(Error_List_Line(list, 0, "Gel\x84nde: Neigung 95% nicht m\x94glich"), 0);
  // Without a list the number still comes back, so callers can pass the result on whether or not a
  // list is open.
  EXPECT_EQ(Error_List_Line(nullptr, 3, "nirgends"), 3);
  ASSERT_TRUE(zw::load_script_text("key Enter\n"));
  Show_Error_List(list);
  EXPECT_EQ(zw::peek_step(), nullptr);  // the sheet was shown and closed
  // Showing the list does not close it. The caller can still read the stream and has to close it.
  EXPECT_EQ(read_all(list), fixture("error_list.oli"));
  std::fclose(list);
  EXPECT_EQ(read_file(dir_ + "/WAND_ERR.OLI"), fixture("error_list.oli"));

  const int* g = Error_List_Geometry();
  // The first pair after 512 is the top left corner and the second the bottom right. The next two
  // values are the middle between them: (5 + NPIXEL_X - 12) / 2 is (NPIXEL_X - 7) / 2, and the
  // same holds for y.
  const int expected[13] = {512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(g[i], expected[i]) << i;
  EXPECT_EQ(Init_Error_Table_Colours(), 1);
  Show_Error_List(nullptr);  // nothing to show

  // The directory "fehlt" was never created, so the list file cannot be opened and null comes back
  // without a box.
  Set_Project_Prefix((dir_ + "/fehlt/WAND").c_str());
  EXPECT_EQ(Open_Error_List("_ERR.OLI"), nullptr);
}

TEST_F(ErrorBoxes, ListTextsAndCheckImpossible) {
  FILE* source = std::tmpfile();
  std::fputs(" Grundbruch: Breite 0\n", source);
  FILE* target = std::tmpfile();
  // The source still stands at its end from the writing above. Its text is copied from the
  // beginning nevertheless, so the caller need not rewind.
  EXPECT_EQ(Write_Check_Impossible(target, source), 0);
  EXPECT_EQ(read_all(target), fixture("check_impossible.oli"));
  EXPECT_EQ(Write_Check_Impossible(nullptr, source), 1);
  EXPECT_EQ(Append_List_Text(nullptr, source), 1);
  EXPECT_EQ(Append_List_Text(target, nullptr), 1);

  // Lines longer than a copy piece arrive whole.
  FILE* long_source = std::tmpfile();
  std::string long_line(450, 'x');
  std::fprintf(long_source, "%s\nzwei\n", long_line.c_str());
  FILE* copy = std::tmpfile();
  EXPECT_EQ(Append_List_Text(copy, long_source), 0);
  // The copy ends with a marker line of its own, which is not part of the source.
  EXPECT_EQ(read_all(copy), long_line + "\nzwei\n#END_OF_TEXT\n");
  for (FILE* f : {source, target, long_source, copy}) std::fclose(f);
}

TEST_F(ErrorBoxes, QuotedFields) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Quoted_Field(f, "Wand Achse 3"), 0);
  // Blanks before the opening mark are skipped when reading. This field is written by hand because
  // it must be longer than the reader's limit.
  std::fprintf(f, "  \xAE%s\xAF\n", std::string(150, 'a').c_str());
  std::rewind(f);
  // Room for 100 characters and the terminating zero, the most that Read_Quoted_Field stores.
  char buffer[101];
  EXPECT_EQ(Read_Quoted_Field(f, buffer), 0);
  EXPECT_STREQ(buffer, "Wand Achse 3");
  EXPECT_EQ(Read_Quoted_Field(f, buffer), 1);  // 150 characters: no closing quote after 100
  // The result is 1, yet the first 100 characters are in the buffer and properly terminated.
  EXPECT_EQ(std::string(buffer), std::string(100, 'a'));
  EXPECT_EQ(Read_Quoted_Field(nullptr, buffer), 1);
  EXPECT_EQ(Read_Quoted_Field(f, nullptr), 1);
  EXPECT_EQ(Write_Quoted_Field(nullptr, "x"), 1);
  EXPECT_EQ(Write_Quoted_Field(f, nullptr), 1);
  std::fclose(f);
}

TEST_F(ErrorBoxes, PositionFiles) {
  struct Case {
    const char* content;
    int result;
    const char* number;
    const char* text;
  };
  // Two layouts are read. In one the first line holds the number, optionally followed by a colon
  // and the text. In the other a heading comes first, then number and text on lines of their own,
  // and a missing text line gives 1. Overlong values are cut, not refused: "1234567890" becomes
  // "123456" and "POS12345" becomes "POS123".
  const Case cases[] = {
      {"12a:Wand Achse 3\n", 0, "12a", "Wand Achse 3"},
      {"123456789\n", 0, "123456", ""},
      {"1234567890:Stützwand an der Böschung mit einem sehr langen Namen\n", 0, "123456",
       "Stützwand an der Böschung mit einem sehr langen Na"},
      {"Kopf\nPOS12345\nWand im Hof\n", 0, "POS123", "Wand im Hof"},
      {"Kopf\n7\n", 1, "", ""},
      {"", 1, "", ""},
  };
  const std::string path = dir_ + "/POS.TXT";
  for (const auto& c : cases) {
    write_file(path, c.content);
    EXPECT_EQ(Read_Position_File(path.c_str()), c.result) << c.content;
    // The record is shared between the calls. The cases run in order, so the empty strings
    // expected after a failed read show that "POS123" from the case before was cleared.
    EXPECT_STREQ(Get_Position_Record()->number, c.number) << c.content;
    EXPECT_STREQ(Get_Position_Record()->text, c.text) << c.content;
  }
  EXPECT_EQ(Read_Position_File((dir_ + "/fehlt.TXT").c_str()), 1);

  // The project's position file: the first four characters of the name.
  write_file(dir_ + "/WAND_00.TXT", "7:Winkelst\x81tzmauer\n");
  // The file written above is not found, because the four characters are taken from the whole path
  // and not from its last part.
  EXPECT_EQ(Read_Project_Position_File((dir_ + "/WAND").c_str()), 1);  // "/tmp" + "_00.TXT"
  EXPECT_EQ(Read_Project_Position_File("WANDX"), 1);                    // not in the current directory
}

TEST_F(ErrorBoxes, PositionList) {
  FILE* list = Open_Position_List("12a", "Wand Achse 3", 0);
  ASSERT_NE(list, nullptr);
  // The list has to be closed before the file is read back, so that buffered text reaches the
  // disk.
  std::fclose(list);
  EXPECT_EQ(read_file(dir_ + "/WAND_00.OLI"), fixture("position_list.oli"));
  list = Open_Position_List("12a", "Wand Achse 3", 1);
  ASSERT_NE(list, nullptr);
  std::fclose(list);
  // With 1 as the last argument the file lacks the first nine bytes of the full form. It also
  // replaces the earlier list instead of adding to it.
  EXPECT_EQ(read_file(dir_ + "/WAND_00.OLI"), fixture("position_list.oli").substr(9));
}

TEST_F(ErrorBoxes, PicturePanel) {
  // Without a bitmap in the help directory the panel shows the RPC picture.
  Set_Help_Directory(dir_.c_str());
  Draw_Picture_Or_RPC("#info", 100, 100);
  const auto& px = zw::frame_pixels();
  EXPECT_EQ(px[static_cast<size_t>(50) * NPIXEL_X + 50], 0x00EBF5E1u);  // RGB 235, 245, 225
  EXPECT_STREQ(Get_Help_Directory(), dir_.c_str());
  // The directory is kept between calls, so it is reset here. Null is stored as an empty string,
  // and Get_Help_Directory does not return null for it.
  Set_Help_Directory(nullptr);
  EXPECT_STREQ(Get_Help_Directory(), "");
}

}  // namespace
