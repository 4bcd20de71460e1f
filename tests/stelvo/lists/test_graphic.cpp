// Graphic-block head and end, picture record, picture-information file, the
// transposed table and texts as one table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_graphic.h"
#include "stelvo/lists/oli_text_table.h"
#include "support/golden.h"

namespace {

using zktest::capture;

namespace fs = std::filesystem;

// A directory that lives as long as the object: the destructor removes it with all its contents.
// The process id in the name keeps test programs that run at the same time apart, and the tag
// separates two directories within one test. Files in it must be closed and no longer needed when
// the object goes out of scope.
struct TempDir {
  fs::path path;
  explicit TempDir(const char* tag) {
    path = fs::temp_directory_path() / (std::string("lists_") + tag + "_" + std::to_string(::getpid()));
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

TEST(GraphicHead, DefaultsOptionWordSecondWindowAndValue) {
  EXPECT_EQ(capture([](FILE* s) { EXPECT_EQ(Oli_Write_Graf_Head(s, nullptr), 0); }),
            "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
  Oli_Graf_Head h = Oli_Graf_Head_Defaults();
  // 0x10001 is 65537 in decimal, the form in which it appears next to the mode in "-999 65537 3".
  // With the defaults that line is a plain 1.
  h.flags = 0x10001;
  h.mode = 3;
  h.second_window[0] = 1;
  h.second_window[1] = 2;
  h.second_window[2] = 3;
  h.second_window[3] = 4.5;
  // The caption function writes its own lines in place of the first "0 0 0" and reports success
  // with 1. The lambda captures nothing, so it can serve as a plain function pointer.
  h.first_caption = [](FILE* s, void*) { return std::fputs(" 1 0 0\n Bild 1\n", s) >= 0 ? 1 : 0; };
  EXPECT_EQ(capture([&](FILE* s) { Oli_Write_Graf_Head(s, &h); }),
            "\n\n#SHOWGRAFIC\n 1 0 0\n Bild 1\n0 0 0\n-999 65537 3\n1 2 3 4.5\n0 10 0 5\n50\n");
  // A caption function that returns 0 makes the whole head fail with -1. The captured text is not
  // compared here, only the result.
  h.first_caption = [](FILE*, void*) { return 0; };
  capture([&](FILE* s) { EXPECT_EQ(Oli_Write_Graf_Head(s, &h), -1); });
  EXPECT_EQ(Oli_Write_Graf_Head(nullptr, nullptr), -1);
  EXPECT_EQ(capture([](FILE* s) { Oli_Write_Graf_End(s); }), "0\n\n");
}

TEST(PictureRecord, ReferenceAndEmbeddedFile) {
  // The literal is split after \xAE because the C of the path is a hex digit and would be drawn
  // into the escape. The same holds wherever a literal is split after such a byte.
  EXPECT_EQ(capture([](FILE* s) { EXPECT_EQ(Oli_Write_Picture(s, 1.5, 2, "C:\\bilder\\a.bmp", nullptr), 0); }),
            "75 0 1.5 2 \xAE" "C:\\bilder\\a.bmp\xAF\n");
  TempDir dir("picture");
  fs::path file = dir.path / "logo.bmp";
  {
    // The block closes the file, so all 70 bytes are written out before the picture writer opens
    // it.
    std::ofstream out(file, std::ios::binary);
    // The values run up to 69 * 3 = 207. From i = 43 (129, hex 81) they no longer fit a signed
    // char, which would show up if a byte were widened with its sign.
    for (int i = 0; i < 70; ++i) out.put(static_cast<char>(i * 3));
  }
  Oli_Picture p = Oli_Picture_Defaults();
  // 0x1031 is the 4145 in the expected first line. With these flags the file's bytes follow as
  // hex, and only the ending .bmp is left of its name.
  p.flags = 0x1031;
  std::string out = capture([&](FILE* s) { EXPECT_EQ(Oli_Write_Picture(s, 1, 2, file.c_str(), &p), 0); });
  std::string expected = "75 4145 1 2 300 1 1 \xAE.bmp\xAF\n{\n";
  char hex[4];
  for (int i = 0; i < 70; ++i) {
    std::snprintf(hex, sizeof hex, "%.2x", (i * 3) & 0xFF);
    expected += hex;
    // A line holds 64 bytes, so 70 bytes make one full line and a rest of 6, which needs its own
    // line end.
    if (i == 63 || i == 69) expected += "\n";
  }
  expected += "}\n";
  EXPECT_EQ(out, expected);
  // Embedding has to read the file, so a missing one gives -1. The reference at the top succeeded
  // for a path that this test never creates.
  EXPECT_EQ(Oli_Write_Picture(stdout, 0, 0, (dir.path / "missing.bmp").c_str(), &p), -1);
  EXPECT_EQ(Oli_Write_Picture(stdout, 0, 0, nullptr, nullptr), -1);
}

TEST(PictureInfo, WriteReadAndBounds) {
  Oli_Picture_Info info = Oli_Picture_Info_Defaults();
  std::snprintf(info.name, sizeof info.name, "Bild");
  info.a = 640;
  info.b = 480;
  info.c = 96;
  info.x = 1.5;
  info.y = 2.25;
  // Success is 1 here and 0 for the head and the picture record above.
  std::string text = capture([&](FILE* s) { EXPECT_EQ(Oli_Write_Picture_Info(s, &info), 1); });
  EXPECT_EQ(text, "OLI_GRAPHIC_Picture_Info\n\xAE" "Bild\xAF\n640 480\n96\n1.5000 2.2500\n");

  auto read = [](const std::string& content, Oli_Picture_Info& out) {
    FILE* s = std::tmpfile();
    std::fwrite(content.data(), 1, content.size(), s);
    // The stream stands at its end after writing, and C requires repositioning before reading from
    // a stream just written to.
    std::rewind(s);
    int r = Oli_Read_Picture_Info(s, &out);
    std::fclose(s);
    return r;
  };
  Oli_Picture_Info back;
  EXPECT_EQ(read(text, back), 1);
  EXPECT_STREQ(back.name, "Bild");
  EXPECT_EQ(back.c, 96);
  EXPECT_DOUBLE_EQ(back.y, 2.25);
  // A name of 21 characters is refused as a whole and not cut short.
  EXPECT_EQ(read("OLI_GRAPHIC_Picture_Info \xAE" "123456789012345678901\xAF 1 2 3 4 5", back), 0);
  EXPECT_STREQ(back.name, "???");  // defaults on failure
  EXPECT_EQ(read("OLI_GRAPHIC_Picture_Info \xAE\xAF 1 2 3 4 5", back), 0);
  EXPECT_EQ(read("OTHER \xAE" "a\xAF 1 2 3 4 5", back), 0);
  EXPECT_EQ(read("OLI_GRAPHIC_Picture_Info \xAE" "a\xAF 1 2", back), 0);
  EXPECT_EQ(Oli_Read_Picture_Info(nullptr, &back), 0);
}

TEST(PictureInfo, QueryRunsTheToolFromExec) {
  TempDir exec("exec");
  TempDir temp("temp");
  fs::path tool = exec.path / "tramizel";
  {
    std::ofstream out(tool);
    // The script writes to its second argument, so the query has to pass the output file there.
    // Octal 256 and 257 are the bytes AE and AF around the name; an octal escape takes at most
    // three digits, so the b of "bild" stays a letter.
    out << "#!/bin/sh\nprintf 'OLI_GRAPHIC_Picture_Info\\n\\256bild\\257\\n640 480\\n96\\n1.5 2\\n' > \"$2\"\n";
  }
  fs::permissions(tool, fs::perms::owner_all);
  const char* old_exec = std::getenv("EXEC");
  const char* old_temp = std::getenv("TEMP");
  // The texts are copied before setenv, which may make the pointers from getenv invalid.
  // Afterwards the pointers only tell whether a variable was set at all, so an empty one is not
  // confused with a missing one.
  std::string saved_exec = old_exec ? old_exec : "", saved_temp = old_temp ? old_temp : "";
  ::setenv("TEMP", temp.path.c_str(), 1);
  ::unsetenv("EXEC");
  Oli_Picture_Info info;
  EXPECT_EQ(Oli_Query_Picture_Info("a.bmp", &info), 0);
  ::setenv("EXEC", exec.path.c_str(), 1);
  EXPECT_EQ(Oli_Query_Picture_Info("a.bmp", &info), 1);
  EXPECT_STREQ(info.name, "bild");
  EXPECT_EQ(info.a, 640);
  EXPECT_DOUBLE_EQ(info.x, 1.5);
  EXPECT_TRUE(fs::is_empty(temp.path));  // the temporary file is removed
  EXPECT_EQ(Oli_Query_Picture_Info(nullptr, &info), 0);
  // These lines must be reached even when a check fails, which is why the test uses EXPECT and not
  // ASSERT throughout.
  if (old_exec) ::setenv("EXEC", saved_exec.c_str(), 1); else ::unsetenv("EXEC");
  if (old_temp) ::setenv("TEMP", saved_temp.c_str(), 1); else ::unsetenv("TEMP");
}

TEST(TransposedTable, NamesUnitsCellsAndRules) {
  // This is a plain TEST without a fixture, so it clears the shared writer state itself.
  Oli_Reset_Writer_State();
  double moment[2] = {1.5, -2};
  Oli_Reinforcement bars[2] = {{3, 3, 1}, {0, 0, 0}};
  // Both rows hand over a bare pointer, and the unit GEW marks the second as reinforcement: {3, 3,
  // 1} is written as "3 \x8C 12" and the all-zero entry as a blank cell.
  Oli_Row_Descriptor rows[2] = {{"Moment", "kNm", 6, 1, moment, 1.0}, {"Bewehrung", "GEW", 12, 0, bars, 1.0}};
  std::string out = capture([&](FILE* s) { Oli_Table_Transposed(s, 2, 2, rows); });
  EXPECT_EQ(out,
            "#ZYPOS 1 0.1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 10.000000 15.000000 28.000000\n"
            " \xCE" "bMoment\xCEr    kNm\xCEr            1.5         -2.0 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
            " \xCEu\xCE" "bBewehrung\xCEr\xCEu \xCEr            \xCE" "b\xCEu" "3 \x8C 12\xCEr             \n"
            "#END_OF_TEXT\n#ZYPOS 1 -0.4\n");
  // With a count of zero not even the table's frame is written.
  EXPECT_EQ(capture([&](FILE* s) { Oli_Table_Transposed(s, 2, 0, rows); }), "");
}

TEST(TextTable, TextFileAndTextAsOneTable) {
  // 450 characters break into 199, 199 and 52, so the rule for long lines applies twice in one
  // line.
  std::string line(450, 'x');
  FILE* in = std::tmpfile();
  std::fputs(("kurz\n" + line + "\nende").c_str(), in);
  std::rewind(in);
  std::string out = capture([&](FILE* s) { EXPECT_EQ(Oli_Copy_Text_As_Table(in, s), 1); });
  std::fclose(in);
  // The long line goes on after a blank every 199 characters; the last line
  // without a line end gets one.
  EXPECT_EQ(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n kurz\n " + std::string(199, 'x') + " " + std::string(199, 'x') +
                     " " + std::string(52, 'x') + "\n ende\n#END_OF_TEXT\n");
  // A text in memory: a table line for each line, an empty one as a blank.
  EXPECT_EQ(capture([](FILE* s) { EXPECT_EQ(Oli_Write_Text_As_Table("a\n\nb", s), 1); }),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n a\n \n b\n#END_OF_TEXT\n");
  EXPECT_EQ(capture([](FILE* s) { EXPECT_EQ(Oli_Write_Text_As_Table(nullptr, s), 0); }), "");
  EXPECT_EQ(Oli_Copy_Text_As_Table(nullptr, stdout), 0);
}

}  // namespace
