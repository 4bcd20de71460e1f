// Tool starts with the stand-ins under tools/, code-page conversions, the
// file-name check and the user comment in the list.
#include "stelvo/core/desktop_tools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/window/headless.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/user_comment_dialog.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/qmulib/tool_env.h"
#include "stelvo/screens/tool_windows.h"
#include "support/core_screens.h"

namespace {

// A file that cannot be opened gives an empty string and no failure, so a comparison of two files
// proves something only when one of them is known to have content.
std::string Read_All(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Fixture(const char* name) { return std::string(ZK_FIXTURES) + "/core3/" + name; }

// The screen is opened once for the suite, while each test starts with an empty window script.
// Tests that need neither the window nor the tool environment use plain TEST instead of this
// fixture.
class DesktopTools : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Tool_Env::Open_Screen(); }
  void SetUp() override {
    zw::clear_script();
    // The handler throws, so a script failure leaves the code under test at once and is reported
    // against the running test instead of letting it go on with an unanswered box.
    zw::set_failure_handler([](int code, const std::string& message) {
      throw std::runtime_error("script failure " + std::to_string(code) + ": " + message);
    });
  }
};

}  // namespace

TEST(DesktopTexts, FileNameCheck) {
  // The expected value is 1 for an acceptable name. An empty name passes, and the dots are refused
  // as whole names: "." and ".." give 0, but "..." gives 1.
  struct {
    const char* name;
    int valid;
  } cases[] = {{"", 1},          {"Wand 1.txt", 1}, {"a|b", 0}, {".", 0},   {"..", 0},   {"...", 1},
               {"a\\b", 0},      {"a/b", 0},        {"c:", 0},  {"x*", 0},  {"x?", 0},   {"\"x\"", 0},
               {"<a>", 0},       {"Maß.dat", 1}};
  for (const auto& c : cases) EXPECT_EQ(Check_File_Name(c.name, 0), c.valid) << c.name;
  // A null name gets the same result as an empty one.
  EXPECT_EQ(Check_File_Name(nullptr, 0), 1);
}

TEST_F(DesktopTools, FileNameCheckShowsTheReason) {
  // With 1 as the second argument a refusal also opens a box. The two steps are taken in call
  // order, so ".." must bring the text about the dots and "a:b" the one about the characters.
  EXPECT_TRUE(zw::load_script_text("answer ok \"weder '.' noch '..'\"\nanswer ok \"Unzulässige Zeichen\"\n"));
  EXPECT_EQ(Check_File_Name("..", 1), 0);
  EXPECT_EQ(Check_File_Name("a:b", 1), 0);
  EXPECT_EQ(zw::peek_step(), nullptr);
}

TEST(DesktopTexts, UmlautConversions) {
  // The same letter has a different byte in the two code pages: ü is 0x81 in the DOS page and 0xFC
  // in the Windows page. The next two checks run the seven German letters in both directions, and
  // the "!" shows that other characters pass unchanged.
  EXPECT_STREQ(Umlauts_To_Windows("Gr\x81n"), "Gr\xFCn");
  EXPECT_STREQ(Umlauts_To_Dos("\xC4\xD6\xDC\xE4\xF6\xFC\xDF!"), "\x8E\x99\x9A\x84\x94\x81\xE1!");
  EXPECT_STREQ(Umlauts_To_Windows("\x8E\x99\x9A\x84\x94\x81\xE1"), "\xC4\xD6\xDC\xE4\xF6\xFC\xDF");
  EXPECT_STREQ(Umlauts_To_Html("Maß"), "Ma&szlig;");
  EXPECT_STREQ(Umlauts_To_Html("\x8E\x81"), "&Auml;&uuml;");
  EXPECT_STREQ(Replace_Apostrophes("it's 'x'"), "it\xB4s \xB4x\xB4");
  // Bounded copies: 511 characters, entities only while the output has room.
  std::string long_text(600, 'a');
  EXPECT_EQ(std::string(Umlauts_To_Dos(long_text.c_str())).size(), 511u);
  EXPECT_EQ(std::string(Replace_Apostrophes(long_text.c_str())).size(), 511u);
  // Each 0xE1, the DOS sharp s, grows to the seven characters of "&szlig;", so 200 of them would
  // need 1400. At most 73 fit, as 73 * 7 = 511. The remainder of 0 below shows that the cut falls
  // between two entities and not inside one.
  std::string umlauts(200, '\xE1');
  std::string html = Umlauts_To_Html(umlauts.c_str());
  EXPECT_LE(html.size(), 511u);
  EXPECT_EQ(html.size() % 7, 0u);
  EXPECT_STREQ(Umlauts_To_Dos(nullptr), "");
}

TEST(ComponentSelection, ReadsTheResultFileWithBoundedFields) {
  // Puts the text into a temporary file and hands it to the parser from the start. The rewind is
  // needed both for the position and because a stream must be repositioned between writing and
  // reading. The result is the parser's own: 1 for a complete file, 0 for a broken one.
  auto read = [](const std::string& text, Component_Selection* r) {
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    int ok = Read_Component_Selection(f, r);
    std::fclose(f);
    return ok;
  };
  Component_Selection r;
  // The layout is two numbers, six fields between 0xAE and 0xAF, a count, and then the archive.
  // Blanks, tabs and line ends may separate the fields. The literals are split where a letter such
  // as "d" follows an escape, because it would otherwise be read as another hex digit.
  std::string full = "3 12\n\xAEStütze\xAF \xAEzwei\xAF\t\xAE" "drei\xAF\n\xAE/p/WAND 1\xAF \xAE" "f\xAF \xAEs\xAF 1 \xAE/a/b.tar\xAF";
  ASSERT_EQ(read(full, &r), 1);
  EXPECT_EQ(r.first, 3);
  EXPECT_EQ(r.second, 12);
  EXPECT_STREQ(r.name, "Stütze");
  EXPECT_STREQ(r.base_path, "/p/WAND 1");
  EXPECT_EQ(r.count, 1);
  EXPECT_STREQ(r.archive, "/a/b.tar");
  // An overlong name is cut to its field and the next field still read.
  std::string long_name = "1 2 \xAE" + std::string(100, 'n') + "\xAF \xAE" "b\xAF \xAE" "c\xAF \xAE" "d\xAF \xAE" "e\xAF \xAE" "f\xAF 0";
  ASSERT_EQ(read(long_name, &r), 1);
  // 100 letters go in and 39 are kept. The rest up to the closing mark must still be consumed, or
  // the second field would not come out as "b".
  EXPECT_EQ(std::string(r.name), std::string(39, 'n'));
  EXPECT_STREQ(r.text2, "b");
  // The record still held "/a/b.tar" from the read before. A count of 0 must therefore leave the
  // archive empty and not keep the old value.
  EXPECT_STREQ(r.archive, "");
  // Broken files.
  EXPECT_EQ(read("1 2 \xAE" "a\xAF \xAE" "b\xAF", &r), 0);
  // A count of 1 promises an archive field, and without it the file is broken. The same six fields
  // with a count of 0 were accepted above.
  EXPECT_EQ(read("1 2 \xAE" "a\xAF \xAE" "b\xAF \xAE" "c\xAF \xAE" "d\xAF \xAE" "e\xAF \xAE" "f\xAF 1", &r), 0);
  // The text ends inside a field, before its closing mark.
  EXPECT_EQ(read("1 2 \xAE" "a", &r), 0);
  EXPECT_EQ(read("x", &r), 0);
}

TEST_F(DesktopTools, SelectComponentStartsTheToolWithoutAShell) {
  Tool_Env env;
  REQUIRE_TOOLS(env);
  // The path has a blank and the HOSTILE text in a directory name. It must come back character for
  // character, which a start through a command line that splits or expands its words would not
  // achieve.
  std::string base = (env.root() / (std::string("proj ") + Tool_Env::HOSTILE) / "WAND1").string();
  env.Set("BRIMOSTA_COMPONENT", base);
  env.Set("BRIMOSTA_ARCHIVE", std::string("/x/") + Tool_Env::HOSTILE + ".tar");
  Component_Selection* r = Select_Component(3);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->first, 3);
  // The name expected here is the last part of the base path.
  EXPECT_STREQ(r->name, "WAND1");
  EXPECT_EQ(std::string(r->base_path), base);
  EXPECT_EQ(r->count, 1);
  EXPECT_EQ(std::string(r->archive), std::string("/x/") + Tool_Env::HOSTILE + ".tar");
  // The returned pointer is the very record that Last_Component_Selection hands out, not a second
  // copy.
  EXPECT_EQ(Last_Component_Selection(), r);
  EXPECT_FALSE(fs::exists(fs::path(Tool_Handover_Dir()) / "Brimosta.tmp"));  // read and removed
  EXPECT_TRUE(env.Nothing_Injected());
  EXPECT_EQ(currentMouseCursor(), 0);
  // The user closes the tool without a choice: no result.
  env.Set("BRIMOSTA_COMPONENT", std::nullopt);
  EXPECT_EQ(Select_Component(3), nullptr);
  // Without the EXEC variable the result is null as well. No script step is loaded, so a message
  // box at this point would end the test with an exception.
  env.Set("EXEC", std::nullopt);
  EXPECT_EQ(Select_Component(3), nullptr);
}

TEST_F(DesktopTools, ToolsAlreadyOpenAreNotStartedTwice) {
  Tool_Env env;
  REQUIRE_TOOLS(env);
  env.Set("LUMIGRAF_HOLD_MS", "1000");
  std::string program = (env.exec() / "Lumigraf").string();
  const char* argv[] = {program.c_str(), "none.plt", nullptr};
  ASSERT_EQ(QMUSpawnv(1, program.c_str(), argv), 0);
  // The window appears some time after the spawn has returned, so it is polled for up to 100 * 20
  // ms, about two seconds. The assertion after the loop tells a found window from a run-out wait.
  for (int i = 0; i < 100 && !FindQMUWindow("QMU - Planbearbeitung", 0); ++i) QMUSleep(20);
  ASSERT_NE(FindQMUWindow("QMU - Planbearbeitung", 0), 0);
  EXPECT_TRUE(zw::load_script_text("answer ok \"Das QMU-Werkzeug zur Planbearbeitung\"\n"));
  EXPECT_EQ(Open_Drawing_Editor_File("plan.plt"), 0);
  EXPECT_EQ(zw::peek_step(), nullptr);
}

TEST_F(DesktopTools, DrawingEditorRunsUntilItsWindowCloses) {
  Tool_Env env;
  REQUIRE_TOOLS(env);
  fs::path plot = env.root() / (std::string("plan ") + Tool_Env::HOSTILE + ".plt");
  // The stream is a temporary and closes at the end of this statement, so the plot is complete on
  // disk before the editor starts.
  std::ofstream(plot) << "zelk-Lumigraf (1.0)A\nTitel\n21.0 29.7\n0\n";
  int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  // Samples one pixel 120 to the left of the screen centre, where the wait box would cover it.
  // Pixels are stored row by row, hence row * NPIXEL_X + column.
  unsigned before = zw::frame_pixels()[cy * NPIXEL_X + cx - 120];
  EXPECT_EQ(Open_Drawing_Editor(plot.c_str(), "zweites"), 1);
  // The call blocks until the editor has finished, so its window can no longer be found on return.
  EXPECT_FALSE(FindQMUWindow("QMU - Planbearbeitung", 0));
  EXPECT_EQ(zw::frame_pixels()[cy * NPIXEL_X + cx - 120], before);  // the wait box is gone
  EXPECT_TRUE(env.Nothing_Injected());
  env.Set("EXEC", std::nullopt);
  EXPECT_EQ(Open_Drawing_Editor(plot.c_str(), nullptr), 0);
}

// Three results are told apart: a positive process handle for a new start, 0 when the viewer is
// already running, and -1 after a box when it cannot be started.
TEST_F(DesktopTools, PictureViewerStartsOnceAndReportsMissingPrograms) {
  Tool_Env env;
  REQUIRE_TOOLS(env);
  env.Set("OPALUMEN_HOLD_MS", "500");
  int handle = Open_Picture_Viewer(Fixture("unknown_type.qmx").c_str());
  ASSERT_GT(handle, 0);
  EXPECT_EQ(Open_Picture_Viewer("x.bmp"), 0);  // still running: raised, not started again
  // The first viewer must have ended before the program is removed. While it runs,
  // Open_Picture_Viewer returns 0 and would not get as far as noticing the missing program.
  int status;
  while (CheckQMUProcess(handle, &status) != 1) QMUSleep(20);
  EXPECT_EQ(status, 1);  // the stand-in refuses a file that is no picture
  fs::remove(env.exec() / "OPALUMEN");
  EXPECT_TRUE(zw::load_script_text("answer ok \"- OPALUMEN -\"\n"));
  EXPECT_EQ(Open_Picture_Viewer("x.bmp"), -1);
  EXPECT_EQ(zw::message_title(), "Installationsproblem");
  // A missing EXEC variable has its own text and title, different from those for a missing
  // program.
  env.Set("EXEC", std::nullopt);
  EXPECT_TRUE(zw::load_script_text("answer ok \"Das EXEC-Verzeichnis\"\n"));
  EXPECT_EQ(Open_Picture_Viewer("x.bmp"), -1);
  EXPECT_EQ(zw::message_title(), "Installationsfehler");
}

TEST_F(DesktopTools, UnpackArchiveRunsTheArchiverWithAnArgumentVector) {
  Tool_Env env;
  REQUIRE_TOOLS(env);
  fs::path archive = env.root() / (std::string("erg ") + Tool_Env::HOSTILE + ".tar");
  fs::copy_file(Fixture("ergebnis.tar"), archive);
  fs::path target = env.root() / (std::string("ziel ") + Tool_Env::HOSTILE);
  fs::create_directories(target);
  ASSERT_EQ(Unpack_Archive(archive.c_str(), "aaaa.ex2", target.c_str()), 0);
  // The pattern was given in lower case, yet it matches, and the unpacked file keeps its
  // upper-case name.
  EXPECT_EQ(Read_All(target / "AAAA.EX2"), Read_All(Fixture("stuetze.EX2")));
  EXPECT_FALSE(fs::exists(target / "liesmich.txt"));
  // The archiver's output is kept in the handover directory and names the file that was unpacked.
  EXPECT_NE(Read_All(fs::path(Tool_Handover_Dir()) / "7zprot.txt").find("AAAA.EX2"), std::string::npos);
  EXPECT_TRUE(env.Nothing_Injected());

  fs::path broken = env.root() / "kaputt.tar";
  std::ofstream(broken) << "kein Archiv";
  // Codes 1 and 2 stand for a missing archive and a missing target directory. Code 5 covers a run
  // that unpacked nothing, whether no entry matched or the file is no archive.
  struct {
    const char* archive;
    const char* pattern;
    const char* target;
    int code;
  } cases[] = {
      {"/nicht/da.tar", "*", target.c_str(), 1},
      {archive.c_str(), "*", "/nicht/da", 2},
      {archive.c_str(), "FEHLT.EX2", target.c_str(), 5},  // nothing matched
      {broken.c_str(), "*", target.c_str(), 5},
  };
  for (const auto& c : cases) EXPECT_EQ(Unpack_Archive(c.archive, c.pattern, c.target), c.code) << c.archive;
  env.Set("TEMP", std::nullopt);
  EXPECT_EQ(Unpack_Archive(archive.c_str(), "*", target.c_str()), 4);
  env.Set("EXEC", std::nullopt);
  // TEMP is still unset here and would give 4 by itself. The result 3 shows that EXEC is checked
  // first.
  EXPECT_EQ(Unpack_Archive(archive.c_str(), "*", target.c_str()), 3);
}

TEST_F(DesktopTools, PictureSheetWaitsForItsButtonAndPutsTheScreenBack) {
  ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
  // Lines traced by earlier tests must go, since the last check searches the whole trace for a
  // missing picture.
  zw::clear_trace();
  std::vector<unsigned> before = zw::frame_pixels();
  EXPECT_TRUE(zw::load_script_text("button 1\n"));
  Show_Picture_Sheet("Anmerkung", "UComment.bmp", 75, 70);
  EXPECT_EQ(zw::peek_step(), nullptr);
  // The whole frame is compared, so anything the sheet leaves behind on the screen fails the test.
  EXPECT_EQ(zw::frame_pixels(), before);
  for (const std::string& line : zw::trace_lines()) EXPECT_EQ(line.find("picture-missing"), std::string::npos) << line;
}

TEST_F(DesktopTools, FramedTextFieldKeepsColourAndViewport) {
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  // A colour unlike the field's own fill and text colours, so that the query further down notices
  // if the drawing does not put it back.
  pxFgc(Nearest_RGB_Color(1, 2, 3));
  const int fill = Nearest_RGB_Color(250, 240, 10);
  Draw_Framed_Text_Field(100, 100, 220, 120, "Wand", 192 + 1 + 16, 0, 4096, Nearest_RGB_Color(0, 0, 0), fill);
  // Frame pixels hold red, green and blue from the high byte down, so this is 0xFAF00A.
  const unsigned yellow = 250u << 16 | 240u << 8 | 10u;
  EXPECT_EQ(zw::frame_pixels()[100 * NPIXEL_X + 219], yellow);
  int dark = 0;
  // Counts black pixels in the left 60 columns, where the text starts. A threshold is used in
  // place of exact glyph shapes.
  for (int x = 100; x < 160; ++x)
    for (int y = 100; y <= 120; ++y) dark += zw::frame_pixels()[y * NPIXEL_X + x] == 0u;
  EXPECT_GT(dark, 5);  // the text
  int colour, x0, y0, x1, y1;
  pxQFgc(&colour);
  EXPECT_EQ(colour, Nearest_RGB_Color(1, 2, 3));
  pxQVwp(&x0, &y0, &x1, &y1);
  EXPECT_EQ(x1, NPIXEL_X - 1);
  EXPECT_EQ(y1, NPIXEL_Y - 1);
  // Without fill and text colour (-10000) the field draws nothing.
  std::vector<unsigned> before = zw::frame_pixels();
  Draw_Framed_Text_Field(300, 300, 400, 320, "x", 193, 0, -1, -10000, -10000);
  EXPECT_EQ(zw::frame_pixels(), before);
}

TEST_F(DesktopTools, WrappedTextInAViewArea) {
  Define_Prop_Sheet(100, 100, 400, 300, 0, 0, "Text", 4, 0);
  int area = Define_Scrollable_View_Area(110, 130, 390, 290, 0, 0);
  ASSERT_GE(area, 0);
  // The position is passed by address: it goes in as the first line's y and comes back as the y
  // below the last line.
  int y = 10;
  Add_Wrapped_Text_to_View_Area(area, 5, 60, &y, "eins zwei drei vier\n\nEnde", 4096, 0, 12);
  std::vector<std::pair<std::string, int>> texts;
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_TEXT) texts.emplace_back(e->text, e->y0);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts.back().first, "Ende");
  // With three pieces, for instance, y ends at 10 + 12 * 4 = 58: one step for each piece and one
  // for the empty line, which makes no element.
  EXPECT_EQ(y, 10 + 12 * static_cast<int>(texts.size() + 1));  // the empty line counts a step
  std::string joined;
  for (auto& t : texts) joined += t.first;
  // The pieces are joined without a separator and still give the original words, so the blank at a
  // break stays with one of its two pieces.
  EXPECT_EQ(joined, "eins zwei drei vier" "Ende");
  // The area is released before the sheet it was defined on.
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}
