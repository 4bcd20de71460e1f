// Message channels: console texts, collect mode, status line and message box
// through the headless window stand-in.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/messages_internal.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

class MessagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zw::set_front_end("headless");
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  void SetUp() override {
    Enable_Messages();
    Set_Console_Redirect(nullptr);
    Set_Message_Mode(MESSAGE_MODE_STATUS);
    for (int i = 0; i < MESSAGE_CHANNELS; ++i) Close_Message_Channel(i);
    zw::clear_script();
    zw::set_failure_handler([](int code, const std::string& message) {
      throw std::runtime_error("script failure " + std::to_string(code) + ": " + message);
    });
  }
  void TearDown() override {
    for (int i = 0; i < MESSAGE_CHANNELS; ++i) Close_Message_Channel(i);
    Set_Message_Mode(MESSAGE_MODE_STATUS);
  }
  static std::string line(int channel, int i) {
    const char* l = Channel_Line(channel, i);
    return l ? l : "<none>";
  }
};

TEST_F(MessagesTest, ConsoleTextsOfTheThreePrefixes) {
  const struct {
    int (*send)(int, const char*, ...);
    const char* want;
  } cases[] = {
      {Send_Fehler, "FEHLER: Datei WAND.INP fehlt!\n"},
      {Send_Warnung, "WARNUNG: Datei WAND.INP fehlt!\n"},
      {Send_Hinweis, "HINWEIS: Datei WAND.INP fehlt.\n"},
  };
  for (const auto& c : cases) {
    CaptureStdout();
    c.send(MESSAGE_MODE_CONSOLE, "Datei %s fehlt", "WAND.INP");
    EXPECT_EQ(GetCapturedStdout(), c.want);
    EXPECT_EQ(Get_Message_State()->mode, MESSAGE_MODE_STATUS);  // restored
  }
  // The current-mode forms, and a percent sign in an argument that is not
  // formatted a second time.
  Set_Message_Mode(MESSAGE_MODE_CONSOLE);
  CaptureStdout();
  Send_Warnung_Current("%s", "100% voll");
  Send_Hinweis(-1, "^2ohne Stil");
  Send_Message("^b^p^xText");
  Send_Message("%s", "");  // empty text after formatting is sent
  EXPECT_EQ(GetCapturedStdout(), "WARNUNG: 100% voll!\nHINWEIS: ^2ohne Stil.\nText\n\n");
}

TEST_F(MessagesTest, StatusLineAndRedirect) {
  Send_Fehler(MESSAGE_MODE_STATUS, "Wert %d zu gross", 7);
  EXPECT_EQ(zw::status_line(), "FEHLER: Wert 7 zu gross!");
  Send_Message_Mode(MESSAGE_MODE_DROP, "verworfen");
  EXPECT_EQ(zw::status_line(), "FEHLER: Wert 7 zu gross!");
  Set_Message_Mode(17);  // an unknown mode shows in the status line
  Send_Message("unbekannt");
  EXPECT_EQ(zw::status_line(), "unbekannt");

  int redirect = 0;
  Set_Console_Redirect(&redirect);
  Set_Message_Mode(MESSAGE_MODE_STATUS);
  CaptureStdout();
  Send_Message("^bauf die Konsole");
  EXPECT_EQ(GetCapturedStdout(), "auf die Konsole\n");
  EXPECT_EQ(Get_Message_State()->mode, MESSAGE_MODE_CONSOLE);  // the switch stays
}

TEST_F(MessagesTest, DisabledMessagesDoNothing) {
  const int ch = Open_Message_Channel();
  Collect_Message("eins");
  Disable_Messages();
  Set_Message_Mode(MESSAGE_MODE_CONSOLE);
  CaptureStdout();
  Send_Message("nichts");
  Send_Fehler(MESSAGE_MODE_CONSOLE, "nichts");
  Collect_Message("zwei");
  Show_Message_Channel(ch, MESSAGE_MODE_CONSOLE);
  EXPECT_EQ(GetCapturedStdout(), "");
  EXPECT_EQ(Channel_Line_Count(ch), 1);
  EXPECT_EQ(Show_Channel_Hint(), 1);
  EXPECT_EQ(Show_Channel_Question("Frage"), 0);
  EXPECT_EQ(Ask_Channel_Yes_No(), 0);
  Enable_Messages();
}

TEST_F(MessagesTest, CollectModeDropsRepetitionsAndGrows) {
  const int ch = Open_Message_Channel();
  ASSERT_EQ(ch, 0);
  EXPECT_EQ(Get_Message_Channel(ch)->symbol, -1);
  Reset_Alloc_Count();
  const struct {
    const char* text;
    int count_after;
  } steps[] = {
      {"Sporn", 1},     {"Spo", 1},      // a shorter text that a line begins with
      {"Sporn", 1},                      // an equal line
      {"Sporn zu lang", 2},              // a longer text is new
      {"ab", 3},        {"ab", 4},       // two letters are never repetitions
      {"", 4},                           // an empty format is not sent
  };
  for (const auto& s : steps) {
    Collect_Message(s.text[0] ? "%s" : "", s.text);
    EXPECT_EQ(Current_Channel_Lines(), s.count_after) << s.text;
  }
  EXPECT_EQ(line(ch, 1), "Sporn zu lang\n");
  EXPECT_EQ(Get_Message_Channel(ch)->capacity, 10);
  for (int i = 0; i < 7; ++i) Collect_Message("Zeile %d", i);
  EXPECT_EQ(Current_Channel_Lines(), 11);
  EXPECT_EQ(Get_Message_Channel(ch)->capacity, 20);
  EXPECT_EQ(line(ch, 0), "Sporn\n");
  EXPECT_EQ(line(ch, 10), "Zeile 6\n");
  EXPECT_EQ(Get_Alloc_Count(), 1);  // the lines block; message buffers are released
  EXPECT_EQ(Get_Message_State()->mode, MESSAGE_MODE_STATUS);

  // The prefixed senders in collect mode store the caret codes with the text.
  Send_Warnung(MESSAGE_MODE_COLLECT, "Hoehe %.2f", 1.5);
  EXPECT_EQ(line(ch, 11), "^bWARNUNG: Hoehe 1.50!\n");

  // A long text is cut to the line slot.
  Collect_Message("%s", std::string(700, 'x').c_str());
  EXPECT_EQ(line(ch, 12), std::string(498, 'x') + "\n");

  EXPECT_EQ(Close_Message_Channel(ch), 0);
  EXPECT_EQ(Get_Alloc_Count(), 0);
  Collect_Message("in einen freien Kanal");
  EXPECT_EQ(Channel_Line_Count(ch), 0);
  EXPECT_EQ(Channel_Line(ch, 0), nullptr);
}

TEST_F(MessagesTest, ChannelTable) {
  for (int i = 0; i < MESSAGE_CHANNELS; ++i) EXPECT_EQ(Open_Message_Channel(), i);
  EXPECT_EQ(Open_Message_Channel(), -1);
  EXPECT_EQ(Close_Message_Channel(3), 0);
  EXPECT_EQ(Close_Message_Channel(3), 1);
  EXPECT_EQ(Close_Message_Channel(10), 2);
  EXPECT_EQ(Open_Message_Channel(), 3);  // the lowest free one
  EXPECT_EQ(Get_Message_State()->current_channel, 3);

  EXPECT_EQ(Select_Message_Channel(-1), 2);
  EXPECT_EQ(Select_Message_Channel(5), 0);
  EXPECT_EQ(Get_Message_State()->current_channel, 5);
  Close_Message_Channel(7);
  EXPECT_EQ(Select_Message_Channel(7), 1);
  EXPECT_EQ(Set_Channel_Title(7, "x"), 1);
  EXPECT_EQ(Set_Channel_Title(12, "x"), 2);
  EXPECT_EQ(Set_Channel_Title(5, std::string(300, 't').c_str()), 0);
  EXPECT_EQ(std::string(Get_Message_Channel(5)->title), std::string(199, 't'));
  EXPECT_EQ(Set_Channel_Symbol(5, 3), 0);
  EXPECT_EQ(Get_Message_Channel(5)->symbol, 3);
  EXPECT_EQ(Channel_Line_Count(11), 0);
  Close_Message_Channel(5);
  EXPECT_EQ(Get_Message_Channel(5)->title[0], '\0');
}

TEST_F(MessagesTest, ChannelOnTheConsoleLeavesAnEmptyLineAfterEach) {
  const int ch = Open_Message_Channel();
  Send_Fehler(MESSAGE_MODE_COLLECT, "Zeile %s", "eins");
  Collect_Message("100%% sicher");
  CaptureStdout();
  Show_Current_Channel(MESSAGE_MODE_CONSOLE);
  EXPECT_EQ(GetCapturedStdout(), "FEHLER: Zeile eins!\n\n100% sicher\n\n");
  EXPECT_EQ(Get_Message_State()->mode, MESSAGE_MODE_CONSOLE);  // stays after showing
  EXPECT_EQ(Ask_Channel_Yes_No(), 0);  // no question in console mode
  Close_Message_Channel(ch);
}

TEST_F(MessagesTest, ChannelInTheMessageBox) {
  const int ch = Open_Message_Channel();
  Set_Channel_Symbol(ch, 4);
  Send_Hinweis(MESSAGE_MODE_COLLECT, "Erddruck ohne Berme");
  Collect_Message("^2zweite Zeile");
  ASSERT_TRUE(zw::load_script_text("answer ok \"Erddruck ohne Berme.\"\n"));
  Show_Message_Channel(ch, MESSAGE_MODE_STATUS);
  EXPECT_EQ(zw::message_text(), "HINWEIS: Erddruck ohne Berme.\nzweite Zeile");
  EXPECT_EQ(zw::peek_step(), nullptr);  // the box took the answer

  ASSERT_TRUE(zw::load_script_text("answer yes \"zweite Zeile\"\nanswer no\n"));
  Set_Message_Mode(MESSAGE_MODE_STATUS);
  EXPECT_EQ(Ask_Channel_Yes_No(), 1);
  EXPECT_EQ(Ask_Channel_Default_No(), 0);
  EXPECT_EQ(zw::peek_step(), nullptr);
  Close_Message_Channel(ch);
  EXPECT_EQ(Ask_Channel_Yes_No(), 0);  // free channel: no question
}

}  // namespace

// ---- the hint window's drawing, into a view area of its own ---------------

#include "stelvo/dialogs/messages_window.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"

namespace {

struct Drawn {
  std::string text;
  int x, y, style, colour;
};

std::vector<Drawn> texts_of(int area) {
  std::vector<Drawn> out;
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_TEXT) out.push_back({e->text, e->x0, e->y0, e->x1, e->colour});
  return out;
}

class HintDrawingTest : public MessagesTest {
 protected:
  void SetUp() override {
    MessagesTest::SetUp();
    area_ = Reserve_Scrollable_View_Area();
    ASSERT_GE(area_, 0);
    Sheet_Select_Area(area_);
  }
  void TearDown() override {
    Release_Scrollable_View_Area(area_);
    MessagesTest::TearDown();
  }
  int area_ = -1;
};

TEST_F(HintDrawingTest, CaretCodesSetFontAndLineStep) {
  Set_Message_Mode(MESSAGE_MODE_WINDOW);
  EXPECT_EQ(Get_Message_State()->cursor_y, 20);
  Send_Message("^b^2Text\n");
  Send_Message("normal");
  const auto drawn = texts_of(area_);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].text, "Text");
  EXPECT_EQ(drawn[0].style, 1);  // bold
  EXPECT_EQ(drawn[0].x, 15);
  EXPECT_EQ(drawn[0].y, 20);
  EXPECT_EQ(drawn[1].y, 28);     // "^2" halved the step
  EXPECT_EQ(drawn[1].style, 0);
  EXPECT_EQ(Get_Message_State()->cursor_y, 44);
  Set_Message_Mode(MESSAGE_MODE_WINDOW);  // entering mode 4 resets the cursor
  EXPECT_EQ(Get_Message_State()->cursor_y, 20);
}

TEST_F(HintDrawingTest, MarkupSegmentsColourAndShadow) {
  const int black = Sheet_Get_Text_Colour();
  const int end = Draw_Markup_Line(15, 20, "A\xCE" "C12 rot\xCE" "rB\xCE" "Bfett\xCE" "b C\xCE" "Xweg\xCE" "x");
  const auto drawn = texts_of(area_);
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].text, "A");
  EXPECT_EQ(drawn[1].text, "rot");
  EXPECT_EQ(drawn[1].colour, 12);
  EXPECT_EQ(drawn[2].text, "B");
  EXPECT_EQ(drawn[2].colour, black);  // the colour is restored after the segment
  EXPECT_EQ(drawn[3].text, "fett");
  EXPECT_EQ(drawn[3].style, 2);       // shadow
  EXPECT_EQ(drawn[4].text, " C");     // the 'X' segment is not drawn
  EXPECT_GT(drawn[1].x, drawn[0].x);
  EXPECT_GT(drawn[2].x, drawn[1].x);
  EXPECT_GT(end, drawn[4].x);
  // A closing mark without two characters behind it ends the line.
  Draw_Markup_Line(15, 40, "x\xCE" "C3 blau\xCE" "c");
  EXPECT_EQ(texts_of(area_).back().text, "blau");
}

TEST_F(HintDrawingTest, HintPageDrawsLinesAndTheCheckBox) {
  const int ch = Open_Message_Channel();
  Collect_Message("^bHinweis zu %s", "Wand");
  Collect_Message("zweite Zeile");
  // As the hint window's page callback draws it, with the check box request.
  Message_State& state = Message_State_Record();
  state.hint_channel = ch;
  state.checkbox_request = 1;
  state.hint_content_width = 400;
  Draw_Channel_Hint(area_);
  state.checkbox_request = 0;
  const auto drawn = texts_of(area_);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].text, "Hinweis zu Wand");
  EXPECT_EQ(drawn[1].y, 36);
  const View_Area_Element* box = Get_View_Area(area_)->last;
  ASSERT_EQ(box->kind, VIEW_ELEM_CHECKBOX);
  EXPECT_STREQ(box->text, "Diesen Hinweis nicht nochmal anzeigen");
  EXPECT_EQ(box->x0, (400 - 245 + 1) / 2 + 20);  // half away from zero, text 20 to the right
  EXPECT_EQ(box->y0, 52 + 25);
  EXPECT_EQ(box->value, &Get_Message_State()->answer);
  EXPECT_EQ(View_Area_Background(area_), Get_Sheet_Context()->fill_colour);
  // A window narrower than the check box text keeps the box at the left edge.
  Clear_Scrollable_View_Area(area_);
  state.question_text = "Frage";
  state.hint_content_width = 120;
  Draw_Channel_Hint(area_);
  state.question_text = nullptr;
  EXPECT_STREQ(Get_View_Area(area_)->last->text, "Frage");
  EXPECT_EQ(Get_View_Area(area_)->last->x0, 20);
  // The default hint colour paints the background when one is set.
  Clear_Scrollable_View_Area(area_);
  Set_Message_Colour(9);
  Draw_Channel_Hint(area_);
  EXPECT_EQ(View_Area_Background(area_), 9);
  Set_Message_Colour(-1);
  Close_Message_Channel(ch);
}

}  // namespace

// ---- the hint window through the headless window stand-in -----------------

namespace {

TEST_F(MessagesTest, HintWindowCheckBoxAndQuestion) {
  const int ch = Open_Message_Channel();
  Set_Channel_Title(ch, "Hinweis zu Wand");
  Collect_Message("Erste Zeile des Hinweises zur Wand und ihrem Sporn");
  Collect_Message("^bZweite");
  Sheet_Select_Area(-1);
  const int width = Sheet_Label_Width("Erste Zeile des Hinweises zur Wand und ihrem Sporn\n", SHEET_FONT_NORMAL) + 40;
  // Placement of the centred dialog (kind 1: header 33, button row 27,
  // margins 8): the check box lies 25 below the last line.
  const int total_w = width + 16, total_h = 16 * 2 + 70 + 33 + 16 + 27;
  const int x0 = NPIXEL_X / 2 - total_w / 2, y0 = NPIXEL_Y / 2 - total_h / 2;
  const int box_x = x0 + 8 + (width - 245 + 1) / 2 + 20;
  const int box_y = y0 + 33 + 8 + 20 + 2 * 16 + 25;
  ASSERT_GT(width, 245);
  const std::string click = "click " + std::to_string(box_x - 15) + " " + std::to_string(box_y - 4) + "\n";

  ASSERT_TRUE(zw::load_script_text(click + "button 100\n"));
  EXPECT_EQ(Show_Channel_Hint(), 0);  // ticked: do not show again
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(Get_Message_State()->hint_content_width, width);
  EXPECT_EQ(Get_Message_State()->mode, MESSAGE_MODE_WINDOW);  // stays after showing

  ASSERT_TRUE(zw::load_script_text("button 100\n"));
  EXPECT_EQ(Show_Channel_Hint(), 1);  // closed without ticking

  ASSERT_TRUE(zw::load_script_text(click + "button 100\n"));
  EXPECT_EQ(Show_Channel_Question("Immer so verfahren"), 1);
  EXPECT_EQ(Get_Message_State()->question_text, nullptr);
  Close_Message_Channel(ch);
}

TEST_F(MessagesTest, WideHintWindowScrollsHorizontally) {
  const int ch = Open_Message_Channel();
  std::string wide(200, 'W');
  Collect_Message("%s", wide.c_str());
  ASSERT_GT(Sheet_Label_Width(wide.c_str(), SHEET_FONT_NORMAL), 900);
  ASSERT_TRUE(zw::load_script_text("button 100\n"));
  Show_Current_Channel(MESSAGE_MODE_WINDOW);
  EXPECT_EQ(Get_Message_State()->hint_content_width, 800);
  EXPECT_EQ(zw::peek_step(), nullptr);
  Close_Message_Channel(ch);
}

}  // namespace
