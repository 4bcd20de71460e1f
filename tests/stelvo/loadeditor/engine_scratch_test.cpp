// The engine's error list and its block-marked scratch file NWDP.TMP.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/runtime/crt.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "stelvo/zelkextr/engine_scratch.h"
#include "support/core_screens.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

// The file's bytes, or "<none>" when there is no such file.
std::string Read_All(const std::string& path) {
  return std::filesystem::exists(path) ? zktest::read_file(path) : "<none>";
}

std::string Stream_Text(FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string text;
  int ch;
  while ((ch = std::fgetc(f)) != EOF) text += static_cast<char>(ch);
  return text;
}

const std::string NWDP_PATH = rt::run_temp_dir() + "/NWDP.TMP";
const char HEADER[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

// A run's list starts disabled.
TEST(ErrorList, AWritesNothingBeforeTheFirstReset) {
  Reset_Engine_Scratch_State();
  EXPECT_EQ(Is_Nachweis_Error_List_Enabled(), 0);
  Log_Nachweis_Error("Nachweis %d", 1);
  EXPECT_EQ(Read_All(Nachweis_Error_List_Path()), "<none>");
  EXPECT_EQ(Close_Nachweis_Error_List(), 0);
}

TEST(ErrorList, HeaderLinesEndMarkerAndNothingAfterTheClose) {
  Reset_Nachweis_Error_List();
  EXPECT_EQ(Is_Nachweis_Error_List_Enabled(), 1);
  const std::string path = Nachweis_Error_List_Path();
  EXPECT_EQ(path, rt::run_temp_dir() + "/ZELKNWER.TMP");
  EXPECT_EQ(Read_All(path), "<none>");  // the file comes with the first line
  Log_Nachweis_Error("Exit_Extremierung: Nachweis %d, Extremierung %d", 2, 5);
  Log_Nachweis_Error("%s", "zweite Zeile");
  EXPECT_EQ(Read_All(path), std::string(HEADER) + " Exit_Extremierung: Nachweis 2, Extremierung 5\n zweite Zeile\n");

  EXPECT_EQ(Close_Nachweis_Error_List(), 1);
  const std::string closed =
      std::string(HEADER) + " Exit_Extremierung: Nachweis 2, Extremierung 5\n zweite Zeile\n#END_OF_TEXT\n";
  EXPECT_EQ(Read_All(path), closed);

  // Closed: a later message is dropped, not written; a second close keeps
  // the end marker single and still says the list has lines.
  Log_Nachweis_Error("verspaetet");
  EXPECT_EQ(Close_Nachweis_Error_List(), 1);
  EXPECT_EQ(Read_All(path), closed);

  // The reset removes the file; without lines there is nothing to show.
  Reset_Nachweis_Error_List();
  EXPECT_EQ(Read_All(path), "<none>");
  EXPECT_EQ(Close_Nachweis_Error_List(), 0);
}

TEST(ErrorList, WriteFailureShowsItsMessageOnce) {
  Set_Nachweis_Error_List_Name("fehlt/LISTE.TMP");  // no such folder
  Reset_Nachweis_Error_List();
  PrintMessage("");
  Log_Nachweis_Error("eins");
  EXPECT_EQ(zw::status_line(), std::string("Fehler beim Schreiben der Fehlermeldung !!!\n") + std::strerror(ENOENT));
  PrintMessage("");
  Log_Nachweis_Error("zwei");
  EXPECT_EQ(zw::status_line(), "");
  EXPECT_EQ(Is_Nachweis_Error_List_Enabled(), 1);  // broken, yet not disabled
  EXPECT_EQ(Close_Nachweis_Error_List(), 0);

  // The next reset uses the name set and writes again.
  Set_Nachweis_Error_List_Name(nullptr);
  Reset_Nachweis_Error_List();
  Log_Nachweis_Error("drei");
  EXPECT_EQ(Read_All(Nachweis_Error_List_Path()), std::string(HEADER) + " drei\n");
  Reset_Nachweis_Error_List();
}

TEST(BlockMarker, Kinds) {
  struct Case {
    int a, b, c, kind;
    const char* text;
  } cases[] = {
      {7, 1, 2, 5, "#?000007-01-0002"}, {7, 1, 2, 0, "000007"},          {12, 3, 4, 1, "#{000012-03-0004"},
      {12, 3, 4, 2, "#}000012-03-0004"}, {0, 0, 0, -1, "#?000000-00-0000"}, {123456, 99, 9999, 1, "#{123456-99-9999"},
  };
  for (const Case& c : cases) EXPECT_STREQ(Format_Block_Marker(c.a, c.b, c.c, c.kind), c.text) << c.text;
}

TEST(NwdpFile, BlocksMarkersAndExtraction) {
  EXPECT_EQ(Get_NWDP_File(), nullptr);
  EXPECT_EQ(Close_NWDP_File(), 0);
  EXPECT_EQ(Begin_NWDP_Block(1, 2, 3), 0);
  EXPECT_EQ(End_NWDP_Block(), 0);

  FILE* f = Open_NWDP_File(nullptr);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Open_NWDP_File("r"), f);  // an open file is reused
  EXPECT_EQ(Get_NWDP_File(), f);

  EXPECT_EQ(Begin_NWDP_Block(1, 2, 3), 1);
  EXPECT_EQ(Begin_NWDP_Block(1, 2, 3), 1);  // same key: no second marker
  std::fputs("a\n", f);
  EXPECT_EQ(Begin_NWDP_Block(4, 5, 6), 1);  // another key ends the first
  std::fputs("b\n", f);
  EXPECT_EQ(End_NWDP_Block(), 1);
  EXPECT_EQ(End_Block(1), 1);  // nothing open
  EXPECT_EQ(End_Block(0), 0);
  EXPECT_EQ(Begin_NWDP_Block(1, -1, 3), 0);  // a negative b opens nothing
  EXPECT_EQ(Begin_NWDP_Block(1, 2, 3), 1);
  std::fputs("c\n", f);
  std::fflush(f);
  EXPECT_EQ(Read_All(NWDP_PATH),
            "#{000001-02-0003\na\n#}000001-02-0003\n#{000004-05-0006\nb\n#}000004-05-0006\n"
            "#{000001-02-0003\nc\n");

  FILE* target = std::tmpfile();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(Extract_NWDP_Block(target, 1, 2, 3), 1);
  EXPECT_EQ(Stream_Text(target), "a\nc\n");
  std::fclose(target);
  target = std::tmpfile();
  EXPECT_EQ(Extract_NWDP_Block(target, 4, 5, 6), 1);
  EXPECT_EQ(Stream_Text(target), "b\n");
  std::fclose(target);
  EXPECT_EQ(Extract_NWDP_Block(nullptr, 4, 5, 6), 0);

  // The block is still open: writing goes on at the end after extraction.
  std::fputs("d\n", f);
  std::fflush(f);
  EXPECT_EQ(Read_All(NWDP_PATH).substr(std::strlen("#{000001-02-0003\na\n#}000001-02-0003\n#{000004-05-0006\nb\n"
                                                   "#}000004-05-0006\n#{000001-02-0003\n")),
            "c\nd\n");

  // Closing ends the open block, then removes the file.
  EXPECT_EQ(Close_NWDP_File(), 0);
  EXPECT_EQ(Get_NWDP_File(), nullptr);
  EXPECT_EQ(Read_All(NWDP_PATH), "<none>");
  EXPECT_EQ(End_Block(1), 1);  // the block was ended by the close
}

TEST(NwdpFile, ExtractsEveryMatchingBlockOfAnyStream) {
  FILE* source = std::tmpfile();
  FILE* target = std::tmpfile();
  ASSERT_TRUE(source && target);
  std::fputs("vorher\n", source);
  EXPECT_EQ(Begin_Block(source, 12, 3, 4), 1);
  std::fputs("eins\n", source);
  EXPECT_EQ(Begin_Block(source, 12, 3, 5), 1);
  std::fputs("fremd\n", source);
  EXPECT_EQ(Begin_Block(source, 12, 3, 4), 1);
  std::fputs("zwei\ndrei\n", source);
  EXPECT_EQ(End_Block(1), 1);
  std::fputs("nachher\n", source);
  EXPECT_EQ(Stream_Text(source),
            "vorher\n#{000012-03-0004\neins\n#}000012-03-0004\n#{000012-03-0005\nfremd\n#}000012-03-0005\n"
            "#{000012-03-0004\nzwei\ndrei\n#}000012-03-0004\nnachher\n");
  EXPECT_EQ(Extract_Block(source, target, 12, 3, 4), 1);
  EXPECT_EQ(Stream_Text(target), "eins\nzwei\ndrei\n");
  std::fclose(source);
  std::fclose(target);
}

TEST(NwdpFile, AppendCopiesLinesWithPrefixAndRemoveEndsItsBlock) {
  FILE* text = std::tmpfile();
  ASSERT_NE(text, nullptr);
  std::fputs("x\ny\n", text);
  EXPECT_EQ(Append_To_NWDP_File(text, "> "), 0);  // NWDP.TMP not open
  FILE* f = Open_NWDP_File("w+");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Append_To_NWDP_File(nullptr, "> "), 0);
  EXPECT_EQ(Append_To_NWDP_File(text, "> "), 1);
  EXPECT_EQ(Append_To_NWDP_File(text, nullptr), 1);
  // Lines are taken in pieces of up to 199 characters.
  FILE* long_text = std::tmpfile();
  std::fputs((std::string(250, 'z') + "\n").c_str(), long_text);
  EXPECT_EQ(Append_To_NWDP_File(long_text, "+"), 1);
  std::fclose(long_text);
  std::fclose(text);
  std::fflush(f);
  EXPECT_EQ(Read_All(NWDP_PATH), "> x\n> y\nx\ny\n+" + std::string(199, 'z') + "+" + std::string(51, 'z') + "\n");

  EXPECT_EQ(Begin_NWDP_Block(9, 9, 9), 1);
  EXPECT_EQ(Remove_NWDP_File(), 0);
  EXPECT_EQ(Read_All(NWDP_PATH), "<none>");
  EXPECT_EQ(End_Block(1), 1);  // the removed file's block is gone, nothing is written
  EXPECT_NE(Remove_NWDP_File(), 0);  // nothing left to remove
}

}  // namespace
