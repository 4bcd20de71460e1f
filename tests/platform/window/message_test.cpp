// Message boxes, the status line and the headless script.
#include <fstream>
#include <vector>

#include "window_fixture.h"

using MessageTest = WindowTest;

namespace {
void ask_close_question() {
  Init_Message();
  Set_Message_Title("Beenden");
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  Set_Message_Symbol(2, 1, 5, 5);
}
}  // namespace

TEST_F(MessageTest, ScriptAnswersBoxesInOrderAndChecksTheirText) {
  std::string error;
  ASSERT_TRUE(zw::load_script_text("# two questions and a note\n"
                                   "answer yes \"Bearbeitung abbrechen\"\n"
                                   "answer no\n"
                                   "answer ok \"Lesefehler\"\n"
                                   "answer ok\n",
                                   &error))
      << error;
  ask_close_question();
  EXPECT_NE(Answer_is_Yes(1), 0);
  ask_close_question();
  EXPECT_EQ(Answer_is_Yes(1), 0);
  Init_Message();
  Fill_Message("Lesefehler !!!\nDatei fehlt");
  EXPECT_EQ(zw::message_text(), "Lesefehler !!!\nDatei fehlt");
  Draw_Message();
  // "ok" to a question takes the default button.
  ask_close_question();
  zw::add_script_text("answer ok\n");
  Draw_Message();
  EXPECT_EQ(Answer_is_Yes(0), 0);
  auto lines = zw::trace_lines();
  int answers = 0;
  for (auto& l : lines) answers += l.rfind("answer ", 0) == 0;
  EXPECT_EQ(answers, 5);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "message Answer_is_Yes: [Beenden] Aktuelle Bearbeitung abbrechen?"),
            lines.end());
}

TEST_F(MessageTest, UmlautsInTheScriptAreCodePageBytes) {
  // Script files are UTF-8.
  ASSERT_TRUE(zw::load_script_text(reinterpret_cast<const char*>(u8"answer ok \"Größe ungültig\"\n")));
  Init_Message();
  Fill_Message("Die Größe ungültig");  // compiled into CP850 bytes
  EXPECT_NO_THROW(Draw_Message());
  EXPECT_EQ(zw::trace_lines().back(), "answer ok");
  EXPECT_NE(zw::trace_lines()[zw::trace_lines().size() - 2].find(reinterpret_cast<const char*>(u8"Größe")),
            std::string::npos)
      << "the trace is UTF-8";
}

TEST_F(MessageTest, WrongTextOrWrongKindOfAnswerFails) {
  ASSERT_TRUE(zw::load_script_text("answer yes \"etwas anderes\"\n"));
  ask_close_question();
  try {
    Answer_is_Yes(1);
    FAIL() << "no failure";
  } catch (const ScriptFailed& f) {
    EXPECT_EQ(f.code, zw::kExitScriptFailed);
    EXPECT_NE(std::string(f.what()).find("etwas anderes"), std::string::npos);
  }
  ASSERT_TRUE(zw::load_script_text("answer yes\n"));
  Init_Message();
  Fill_Message("Nur ein Hinweis");
  try {
    Draw_Message();
    FAIL() << "no failure";
  } catch (const ScriptFailed& f) {
    EXPECT_EQ(f.code, zw::kExitScriptFailed);
  }
}

TEST_F(MessageTest, EventsAnswerTheBoxToo) {
  // Keys: Enter takes the default, Esc says no, 'j' says yes.
  zw::push_key(13);
  ask_close_question();
  EXPECT_EQ(Answer_is_Yes(0), 0);
  zw::push_key(27);
  EXPECT_EQ(Answer_is_Yes(1), 0);
  zw::push_key('j');
  EXPECT_EQ(Answer_is_Yes(0), 1);
  // A click in the script on the "Nein" button: find it by the box's layout,
  // which is centred; the buttons are the last row.
  ASSERT_TRUE(zw::load_script_text("screenshot \"" + std::string(ZK_BINARY_DIR) + "/win1_box.png\"\nanswer no\n"));
  EXPECT_EQ(Answer_is_Yes(1), 0);
  int w = 0, h = 0;
  std::vector<unsigned> png;
  ASSERT_TRUE(zw::read_png(std::string(ZK_BINARY_DIR) + "/win1_box.png", w, h, png));
  EXPECT_EQ(w, NPIXEL_X);
  int dark = 0;
  for (unsigned p : png) dark += p == 0;
  EXPECT_GT(dark, 20) << "the box's text is in the screenshot";
  EXPECT_EQ(pixels(), std::vector<unsigned>(pixels().size(), 0xFFFFFF)) << "the screen is put back";
}

TEST_F(MessageTest, ShowAndQuitMessageWithoutWaiting) {
  Init_Message();
  Fill_Message("Bitte warten");
  Set_Message_Symbol(5, 1, 15, 15);
  Show_Message();
  EXPECT_GT(inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 100);
  Quit_Message();
  EXPECT_EQ(inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
}

TEST_F(MessageTest, QuitMessageRestoresOnlyTheBoxSoLaterDrawingStays) {
  Init_Message();
  Fill_Message("Bitte warten");
  Show_Message();
  zw::MessageBoxView v = zw::message_box_view();
  ASSERT_LT(v.y1, NPIXEL_Y - 2);
  pxFgc(0);
  pxRect(0, NPIXEL_Y - 2, 1, NPIXEL_Y - 1);  // the program draws below the box meanwhile
  Quit_Message();
  EXPECT_EQ(inked(0, NPIXEL_Y - 2, 1, NPIXEL_Y - 1), 4);
  EXPECT_EQ(inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 3), 0);
}

TEST_F(MessageTest, LongLinesWrapAndTallTextsScrollAboveTheButtons) {
  // 200 x 120 pixels: a sentence far wider than the screen, then 30 lines.
  const std::string sentence = "Die Bewehrung der Wand reicht nicht aus, bitte den Stahlquerschnitt erhoehen";
  Init_Message();
  Fill_Message(sentence.c_str());
  Show_Message();
  zw::MessageBoxView v = zw::message_box_view();
  EXPECT_GE(v.x0, 0);
  EXPECT_LT(v.x1, NPIXEL_X);
  ASSERT_GT(v.lines.size(), 2u);
  std::string joined;
  Pop_RFont(0x1000);
  for (auto& l : v.lines) {
    EXPECT_LE(pxTextWidth(l.c_str(), -1), v.x1 - v.x0 + 1 - 28) << l;
    joined += (joined.empty() ? "" : " ") + l;
  }
  Push_RFont();
  EXPECT_EQ(joined, sentence) << "no word lost, cut only at blanks";
  Quit_Message();

  Init_Message();
  Set_Message_Title("Liste");
  for (int k = 1; k <= 30; ++k) Fill_Message(("Zeile " + std::to_string(k)).c_str());
  ASSERT_TRUE(zw::load_script_text("wheel -2\nkey PgDn\nscreenshot " +
                                   zktest::screenshot_path("window-screens", "message_scrolls.png") + "\nkey Enter\n"));
  Draw_Message();
  v = zw::message_box_view();
  EXPECT_GE(v.y0, 0);
  EXPECT_LT(v.y1, NPIXEL_Y);
  EXPECT_LT(v.visible, 30);
  EXPECT_GT(v.visible, 0);
  EXPECT_LT(v.text_bottom, v.buttons_top) << "the button row lies below the text";
  EXPECT_EQ(v.top, std::min(6 + v.visible, 30 - v.visible)) << "wheel and page key scrolled the text";
  EXPECT_EQ(inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0) << "the screen is put back";
}

TEST_F(MessageTest, StatusLineNeverWaits) {
  ASSERT_TRUE(zw::load_script_text("status \"Datei gespeichert\"\n"));
  PrintMessage("Datei gespeichert\nweiter");
  EXPECT_EQ(zw::status_line(), "Datei gespeichert\nweiter");
  EXPECT_EQ(zw::trace_lines().back(), "status Datei gespeichert | weiter");
  // The status step is checked when a wait reaches it.
  zw::add_script_text("key 27\n");
  EXPECT_EQ(getkey(), 27);
}

// A new screen mode clears the screen, the status line with it: no text of
// the mode before is reported, and its strip is not put back over the new
// screen when the next text comes.
TEST_F(MessageTest, ANewScreenModeStartsWithoutAStatusLine) {
  PrintMessage("Kein Objekt gefunden");
  ASSERT_EQ(zw::status_line(), "Kein Objekt gefunden");
  zktest::close_headless_screen();
  zktest::open_headless_screen("300x200");
  EXPECT_EQ(zw::status_line(), "");
  pxFgc(15);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  PrintMessage("neu");
  PrintMessage("");
  EXPECT_EQ(inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0) << "the white of the new screen is put back";
}

// A sheet over the status strip's rows closes while a text shows: the strip
// shows that text on what the sheet gave back, and when the text goes the
// white page comes back, nothing of the sheet. A text shown before the sheet
// opened stays out of what the sheet keeps, so closing it brings back no
// old text either.
TEST_F(MessageTest, TheStatusStripStaysInStepWithASheetClosedUnderIt) {
  const int strip_y0 = NPIXEL_Y - 18;
  auto strip_rows = [strip_y0] {
    return std::vector<unsigned>(pixels().begin() + static_cast<long>(strip_y0) * NPIXEL_X, pixels().end());
  };
  for (const bool text_before : {false, true}) {
    SCOPED_TRACE(text_before ? "a text before the sheet" : "no text before the sheet");
    if (text_before) PrintMessage("alt");
    Define_Prop_Sheet(10, 60, 190, NPIXEL_Y - 6, 0, 0, "Blatt", 1, 0);
    Activate_Prop_Sheet();
    PrintMessage("Ein neuer, langer Hinweis");
    const std::vector<unsigned> shown = strip_rows();
    Undefine_Prop_Sheet();
    EXPECT_EQ(inked(0, 0, NPIXEL_X - 1, strip_y0 - 1), 0);
    EXPECT_EQ(strip_rows(), shown) << "the strip shows the new text";
    PrintMessage("");
    EXPECT_EQ(inked(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
  }
}

TEST_F(MessageTest, MalformedScriptsAreRefusedWithTheirLine) {
  std::string error;
  EXPECT_FALSE(zw::load_script_text("click 10\n", &error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
  EXPECT_FALSE(zw::load_script_text("# ok\nanswer maybe\n", &error));
  EXPECT_NE(error.find("line 2"), std::string::npos);
  EXPECT_FALSE(zw::load_script_text("type \"open\n", &error));
  EXPECT_TRUE(zw::load_script_text("key Esc\nkey 'x'\nkey F1\ntype \"a\\\"b\"\nbutton 7\n", &error)) << error;
  // A verb nobody knows is refused at once, not when a wait reaches it.
  EXPECT_FALSE(zw::load_script_text("key Esc\nmenu \"Datei\"\nclik 10 10\n", &error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_NE(error.find("unknown verb 'clik'"), std::string::npos) << error;
  // A script file from the environment: its first screen ends the program
  // with code 98 and the line.
  std::string script = std::string(ZK_BINARY_DIR) + "/win_bad_verb.txt";
  std::ofstream(script) << "# typo\nanser ok\n";
  zw::set_failure_handler(nullptr);
  EXPECT_EXIT(
      {
        setenv("ZK_WINDOW_SCRIPT", script.c_str(), 1);
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
      },
      ::testing::ExitedWithCode(zw::kExitScriptFailed), "script line 2: unknown verb 'anser'");
}

TEST_F(MessageTest, UnscriptedWaitEndsTheProgramWithItsCode) {
  zw::set_failure_handler(nullptr);
  EXPECT_EXIT(
      {
        zw::set_sheet_name_provider([] { return std::string("Lastangaben"); });
        EXPECT_TRUE(zw::load_script_text("answer ok\n"));
        QMU_MESSAGE m;
        InitQMUMessage(&m);
        GetQMUMessage(0x2, &m);
      },
      ::testing::ExitedWithCode(zw::kExitUnscriptedWait),
      "unscripted wait in GetQMUMessage on sheet Lastangaben: the next script step \\(line 1: answer ok\\)");
  EXPECT_EXIT(
      {
        Init_Message();
        Fill_Message("Frage");
        Answer_is_Yes(1);
      },
      ::testing::ExitedWithCode(zw::kExitUnscriptedWait), "unscripted wait in Answer_is_Yes .*no script");
  // A loop that waits with its timer does not hang when the script has ended.
  EXPECT_EXIT(
      {
        setenv("ZK_WINDOW_IDLE", "0.2", 1);
        EXPECT_TRUE(zw::load_script_text("click 1 1\n"));
        QMU_MESSAGE m;
        InitQMUMessage(&m);
        m.wait = 20;
        for (;;) GetQMUMessage(QMU_EV_LEFT_DOWN | QMU_EV_TIMER, &m);
      },
      ::testing::ExitedWithCode(zw::kExitUnscriptedWait), "unscripted wait in GetQMUMessage .*script has ended");
}

TEST_F(MessageTest, ScriptFileFromTheEnvironmentAndTraceFile) {
  std::string dir = ZK_BINARY_DIR;
  std::string script = dir + "/win1_script.txt", trace = dir + "/win1_trace.txt";
  {
    std::ofstream(script) << "answer yes \"Weiter?\"\n";
  }
  std::remove(trace.c_str());
  zw::set_failure_handler(nullptr);
  EXPECT_EXIT(
      {
        setenv("ZK_WINDOW_SCRIPT", script.c_str(), 1);
        setenv("ZK_WINDOW_TRACE", trace.c_str(), 1);
        // A fresh process reads the settings at its first screen.
        zw::set_trace_file(trace);
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        Init_Message();
        Fill_Message("Weiter?");
        std::exit(Answer_is_Yes(0) ? 5 : 6);
      },
      ::testing::ExitedWithCode(5), "");
  std::ifstream in(trace);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("message Answer_is_Yes: Weiter?\n"), std::string::npos) << all;
  EXPECT_NE(all.find("answer yes\n"), std::string::npos) << all;
}
