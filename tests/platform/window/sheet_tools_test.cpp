// Menus, floating windows, help, ruler, rubber band, clipboard, calculator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/window/help.h"
#include "platform/window/keyboard.h"
#include "platform/window/lineal.h"
#include "platform/window/message.h"
#include "platform/window/menu.h"
#include "platform/window/movewin.h"
#include "platform/window/sheet.h"
#include "platform/window/internal.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/tools.h"
#include "platform/window/zelkwin.h"
#include "window_fixture.h"

namespace {

class ToolsTest : public SheetScreenTest {
 protected:
  ToolsTest() : SheetScreenTest(15) {}
  void SetUp() override {
    zw::reset_move_wins();
    zw::reset_help();
    SheetScreenTest::SetUp();
  }
  void TearDown() override {
    zw::reset_move_wins();
    SheetScreenTest::TearDown();
  }
  static bool traced(const std::string& line) {
    for (const auto& l : zw::trace_lines())
      if (l.find(line) != std::string::npos) return true;
    return false;
  }
};

// ---- Menus ------------------------------------------------------------------------

int g_ran = 0;
void* g_data = nullptr;
void on_entry() {
  ++g_ran;
  g_data = MENUE_EXEC_DATA;
}

struct Menus {
  int level_a = 1, level_b = 2;
  MEN_TEXT_t sub_entries[2] = {{"aufsteigend", 1, nullptr, nullptr, &level_a, on_entry},
                               {"absteigend", 0, nullptr, nullptr, &level_b, on_entry}};
  MENUE_t sub = {2, 11, 1, 0, 0, sub_entries};
  MEN_TEXT_t entries[3] = {{"Spalte sortieren", 1, &sub, nullptr, nullptr, nullptr},
                           {"Spalte belegen", 1, nullptr, nullptr, &level_b, on_entry},
                           {"Sonderzeichen", 0, nullptr, nullptr, nullptr, on_entry}};
  MENUE_t menu = {3, 16, 0, 1, 0, entries};
};

TEST_F(ToolsTest, PopupMenuRunsTheChosenEntryWithItsExecData) {
  Menus m;
  g_ran = 0;
  M_XPOS = 100;
  M_YPOS = 100;
  std::vector<unsigned> before = zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  std::string png = out_dir() + "/menu_popup.png";
  script("move 110 105\nscreenshot \"" + png + "\"\nmenu \"Spalte sortieren\" \"aufsteigend\"\n");
  EXPECT_EQ(Menue_Manager(&m.menu), 1);
  int w, h;
  std::vector<unsigned> shot;
  ASSERT_TRUE(zw::read_png(png, w, h, shot));
  EXPECT_NE(shot, before);
  EXPECT_EQ(g_ran, 1);
  EXPECT_EQ(g_data, &m.level_a);
  EXPECT_EQ(MENUE_EXEC_DATA, nullptr);  // only while the callback runs
  EXPECT_EQ(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), before);
  // clicks: the second row, then outside (cancel)
  script("click 110 112\n");
  zw::clear_script();
  script("click 110 130\n");
  EXPECT_EQ(Menue_Manager(&m.menu), 1);
  EXPECT_EQ(g_data, &m.level_b);
  script("click 5 5\n");
  EXPECT_EQ(Menue_Manager(&m.menu), 0);
  script("menu\n");
  EXPECT_EQ(Menue_Manager(&m.menu), 0);
  EXPECT_EQ(g_ran, 2);
  // disabled entries and unknown texts fail the script
  for (const char* bad : {"menu \"Sonderzeichen\"\n", "menu \"Spalte sortieren\" \"absteigend\"\n",
                          "menu \"Spalte sortieren\"\n", "menu \"gibt es nicht\"\n"}) {
    script(bad);
    EXPECT_THROW(Menue_Manager(&m.menu), ScriptFailed) << bad;
  }
}

// With a submenu open, a press on another entry of the menu it came from
// closes the submenu and works that entry (here a plain entry, which runs).
// A press outside every menu still cancels.
TEST_F(ToolsTest, APressOnTheOuterMenuWhileASubmenuIsOpenWorksThatEntry) {
  Menus m;
  g_ran = 0;
  g_data = nullptr;
  M_XPOS = 100;
  M_YPOS = 100;
  script("click 110 105\nclick 110 130\n");
  EXPECT_EQ(Menue_Manager(&m.menu), 1);
  EXPECT_EQ(g_ran, 1);
  EXPECT_EQ(g_data, &m.level_b);
  M_XPOS = 100;
  M_YPOS = 100;
  script("click 110 105\nclick 5 5\n");
  EXPECT_EQ(Menue_Manager(&m.menu), 0);
  EXPECT_EQ(g_ran, 1);
  EXPECT_EQ(zw::peek_step(), nullptr);
}

// A submenu that does not fit to the right of its menu opens to its left:
// the second row of the outer menu (under the submenu's height) looks the
// same with the submenu open as before it opened.
TEST_F(ToolsTest, ASubmenuWithoutRoomOnTheRightLeavesItsMenuReadable) {
  Menus m;
  M_XPOS = NPIXEL_X - 150;
  M_YPOS = 100;
  const std::vector<unsigned> before = zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  const std::string a = out_dir() + "/menu_alone.png", b = out_dir() + "/menu_submenu.png";
  script("screenshot \"" + a + "\"\nclick " + std::to_string(NPIXEL_X - 140) + " 105\nscreenshot \"" + b +
         "\"\nclick 5 5\n");
  EXPECT_EQ(Menue_Manager(&m.menu), 0);
  int w, h;
  std::vector<unsigned> alone, open;
  ASSERT_TRUE(zw::read_png(a, w, h, alone));
  ASSERT_TRUE(zw::read_png(b, w, h, open));
  // The outer menu: where the first picture differs from the screen before.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (alone[size_t(y) * w + x] != before[size_t(y) * w + x])
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  ASSERT_GT(x1, x0);
  const int row = (y1 - y0 + 1 - 6) / 3;  // three rows inside a frame of 3
  int changed = 0;
  for (int y = y0 + 3 + row; y < y0 + 3 + 2 * row; ++y)
    for (int x = x0 + 5; x <= x1 - 5; ++x) changed += alone[size_t(y) * w + x] != open[size_t(y) * w + x];
  EXPECT_EQ(changed, 0) << "the submenu covers the outer menu's second row";
}

// A right press on a sheet opens the menu connected to the sheet window at
// the mouse; an escape area under the press takes it instead, and outside
// the sheet or without a connected menu nothing opens.
TEST_F(ToolsTest, RightClickOpensTheConnectedMenu) {
  Menus m;
  g_ran = 0;
  g_data = nullptr;
  Define_Prop_Sheet(100, 100, 400, 300, 0, 0, "Lokal", 4, 0);
  Add_Escape_Area_to_PS(300, 200, 380, 280, 1, 20);
  Add_Single_Button_to_PS(120, 260, 1, 30, " Ende ", nullptr, 0);
  Activate_Prop_Sheet();
  Connect_Menue_to_Property_Sheet(&m.menu);
  script("rclick 150 150\nmenu \"Spalte belegen\"\n"
         "rclick 320 220\n"
         "rclick 20 20\nbutton 30\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 20);  // the menu ran in between
  EXPECT_EQ(g_ran, 1);
  EXPECT_EQ(g_data, &m.level_b);
  EXPECT_TRUE(traced("menu"));
  EXPECT_EQ(Edit_Prop_Sheet(), 30);  // the press outside opened nothing
  EXPECT_EQ(g_ran, 1);
  // Disconnected: a right press on the sheet is only a click.
  Connect_Menue_to_Property_Sheet(nullptr);
  script("rclick 150 150\nbutton 30\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 30);
  EXPECT_EQ(g_ran, 1);
  EXPECT_EQ(zw::peek_step(), nullptr);
  Undefine_Prop_Sheet();
}

// Spaces and font set for the menus take effect: a press at the same place
// picks the row the new row height puts there, and a narrow right space puts
// a point beside the longest text outside the menu.
TEST_F(ToolsTest, MenuSpacesAndFontShapeTheRows) {
  int first = 1, second = 2;
  MEN_TEXT_t entries[2] = {{"Erste Zeile", 1, nullptr, nullptr, &first, on_entry},
                           {"Eine längere Zeile", 1, nullptr, nullptr, &second, on_entry}};
  MENUE_t menu = {2, 18, 0, 0, 0, entries};
  auto font_height = [](int font) {
    Pop_RFont(font);
    const int h = RFONT_HEIGHT;
    Push_RFont();
    return h;
  };
  auto text_width = [&](int font) {
    Pop_RFont(font);
    const int w = pxTextWidth(entries[1].text, -1);
    Push_RFont();
    return w;
  };
  const int sheet = font_height(0x1000), large = font_height(0x1005);
  ASSERT_GT(large, sheet + 6);
  // The menu opens at (100, 100); rows start below the 3-pixel frame.
  struct Case {
    const char* what;
    int spaces[4], font, x, y;
    void* chosen;  // null: the press fell outside and cancelled
  };
  const int gap = 18 - sheet;  // the built-in rows of 18 pixels
  const Case cases[] = {
      {"built-in rows of 18", {7, 18, 9, gap}, 0, 110, 103 + 18 + 1, &second},
      {"a wide row gap keeps the press in row 1", {7, 18, 9, 30}, 0, 110, 103 + sheet + 30 - 2, &first},
      {"... and row 2 begins after it", {7, 18, 9, 30}, 0, 110, 103 + sheet + 30 + 1, &second},
      {"a larger font makes taller rows", {7, 18, 9, gap}, 0x1005, 110, 103 + 18 + 1, &first},
      {"the right space widens the menu", {7, 18, 9, gap}, 0, 100 + 3 + 7 + text_width(0x1000) + 20, 110, &first},
      {"without it the point lies outside", {7, 0, 0, gap}, 0, 100 + 3 + 7 + text_width(0x1000) + 20, 110, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set_Menue_Spaces(c.spaces[0], c.spaces[1], c.spaces[2], c.spaces[3]);
    Set_Menue_Font(c.font);
    g_data = nullptr;
    M_XPOS = 100;
    M_YPOS = 100;
    script("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
    EXPECT_EQ(Menue_Manager(&menu), c.chosen ? 1 : 0);
    EXPECT_EQ(g_data, c.chosen);
    zw::clear_script();
  }
  Set_Menue_Spaces(7, 18, 9, gap);
  Set_Menue_Font(0);
}

TEST_F(ToolsTest, DesktopMenuBarReportsTheMenuBitAndExecMenuRunsTheEntry) {
  Menus m;
  g_ran = 0;
  QMUSetMenu(&m.menu);
  EXPECT_EQ(QMUExecMenu(), 0);  // nothing chosen yet
  script("menu \"Spalte belegen\"\n");
  QMU_MESSAGE msg;
  InitQMUMessage(&msg);
  EXPECT_EQ(GetQMUMessage(QMU_EV_LEFT_DOWN | QMU_EV_MENU, &msg), QMU_EV_MENU);
  EXPECT_EQ(g_ran, 0);
  EXPECT_EQ(QMUExecMenu(), 1);
  EXPECT_EQ(g_ran, 1);
  EXPECT_EQ(g_data, &m.level_b);
  EXPECT_TRUE(traced("bar Spalte belegen"));
  QMUMenuActivity(0);
  script("menu \"Spalte belegen\"\n");
  EXPECT_THROW(GetQMUMessage(QMU_EV_MENU, &msg), ScriptFailed);
  QMUSetMenu(nullptr);
}

// ---- Floating windows -----------------------------------------------------------------

int g_events = 0;
int g_last_event = 0;
int g_toggle = 0;
int g_built = 0;
int on_win_event(int id) {
  ++g_events;
  g_last_event = id;
  return 0;
}
void build_win(int handle) {
  ++g_built;
  Set_Move_Win_Start_Position(handle, 300, 100, 420, 190);
  Set_Move_Win_to_Prop_Sheet(5, on_win_event);
  Set_Move_Win_Header_String("AUSSCHNITT");
  Add_Single_Button_to_PS(310, 120, 1, 31, "Zoom", nullptr, 0);
  Add_Logical_Button_to_PS(310, 160, 1, 32, &g_toggle, 0, 0, nullptr, nullptr);
}

TEST_F(ToolsTest, FloatingWindowOpensTakesClicksAndCloses) {
  static const unsigned char icon[60] = {0xFF, 0xFF, 0xF0};
  g_built = g_events = g_toggle = 0;
  std::vector<unsigned> empty = zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  int h = Define_Move_Win(0, icon, icon);
  Set_Move_Win_Panel_Control(h, 1, 200, build_win, nullptr);
  EXPECT_EQ(Move_Win_Is_Icon(h), 1);
  // a press on the icon opens the window
  M_LEFT = 1;
  M_XPOS = 5;
  M_YPOS = 205;
  EXPECT_EQ(Check_Move_Wins(), 1);
  M_LEFT = 0;
  EXPECT_EQ(g_built, 1);
  EXPECT_EQ(Move_Win_Is_Icon(h), 0);
  EXPECT_EQ(zw::sheet_depth(), 0);  // the window is not a modal sheet
  int x, y;
  Inquire_Move_Win_Position(h, &x, &y);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 100);
  ASSERT_TRUE(zw::save_screenshot(out_dir() + "/movewin_open.png"));
  // a press on its button runs the handler; a press elsewhere is not taken
  M_LEFT = 1;
  M_XPOS = 320;
  M_YPOS = 128;
  EXPECT_EQ(Check_Move_Wins(), 1);
  EXPECT_EQ(g_last_event, 31);
  M_XPOS = 100;
  EXPECT_EQ(Check_Move_Wins(), 0);
  M_LEFT = 0;
  // scripted, in the program's own wait
  script("movewin " + std::to_string(h) + " button 32\nmovewin " + std::to_string(h) + " close\nclick 1 1\n");
  QMU_MESSAGE msg;
  InitQMUMessage(&msg);
  GetQMUMessage(QMU_EV_LEFT_DOWN, &msg);
  EXPECT_EQ(g_toggle, 1);
  EXPECT_EQ(g_last_event, 32);
  EXPECT_EQ(Move_Win_Is_Icon(h), 1);
  Undefined_Move_Win(h);
  EXPECT_EQ(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), empty);
}

// Keyboard alone: the icons of closed floating windows stand in the Tab
// cycle after the screen's own controls; the place on an icon shows as a
// dotted frame, and Enter opens its window with the place on the window's
// first control.
TEST_F(ToolsTest, TabReachesTheIconsOfClosedWindowsAndEnterOpensOne) {
  static const unsigned char icon[60] = {0xFF, 0xFF, 0xF0};
  g_built = 0;
  g_last_event = 0;
  Define_Prop_Sheet(0, 0, 200, 100, 1, 0, "", 4, 0);
  const int ok = Add_Single_Button_to_PS(20, 20, 1, 7, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  const int h = Define_Move_Win(0, icon, icon);
  Set_Move_Win_Panel_Control(h, 1, 200, build_win, nullptr);
  auto icon_pixels = [] { return zw::grab(1, 200, 22, 221); };
  auto placed = [] { return zw::current_sheet()->key_focus.control; };
  const std::vector<unsigned> plain = icon_pixels();
  EXPECT_EQ(Key_to_Prop_Sheet_and_Move_Wins(9), 1);
  ASSERT_NE(placed(), nullptr);
  EXPECT_EQ(placed()->handle, ok);
  EXPECT_EQ(Key_to_Prop_Sheet_and_Move_Wins(9), 1);  // on to the icon
  EXPECT_EQ(placed(), nullptr);
  EXPECT_NE(icon_pixels(), plain) << "the icon shows the place";
  EXPECT_EQ(Key_to_Prop_Sheet_and_Move_Wins('x'), 0) << "a key other than Enter, the space bar and Tab is not the icon's";
  EXPECT_EQ(Key_to_Prop_Sheet_and_Move_Wins(9), 1);  // round to the sheet
  EXPECT_EQ(icon_pixels(), plain) << "the frame is gone";
  ASSERT_NE(placed(), nullptr);
  EXPECT_EQ(placed()->handle, ok);
  EXPECT_EQ(Key_to_Prop_Sheet_and_Move_Wins(QMU_KEY_SHIFT_TAB), 1);  // back to the icon
  EXPECT_EQ(Key_to_Prop_Sheet_and_Move_Wins(13), 1);
  EXPECT_EQ(g_built, 1);
  EXPECT_EQ(Move_Win_Is_Icon(h), 0);
  // The place stands on the window's first control: Enter presses "Zoom".
  EXPECT_EQ(Key_to_Prop_Sheet_and_Move_Wins(13), 1);
  EXPECT_EQ(g_last_event, 31);
  Undefined_Move_Win(h);
  Undefine_Prop_Sheet();
}

// A floating window over the status strip's rows, a text shown before it
// opened and a new one while it shows: when the window goes the strip shows
// the new text, and when that goes the white page is back, nothing of the
// window or of the older text.
void build_low_win(int handle) {
  Set_Move_Win_Start_Position(handle, 10, NPIXEL_Y - 100, 300, NPIXEL_Y - 6);
  Set_Move_Win_to_Prop_Sheet(5, on_win_event);
  Set_Move_Win_Header_String("UNTEN");
}

TEST_F(ToolsTest, AFloatingWindowOverTheStatusStripBringsBackNoOldText) {
  const std::vector<unsigned> empty = zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  PrintMessage("alt");
  const int h = Define_Move_Win(0, nullptr, nullptr);
  Set_Move_Win_Panel_Control(h, 1, 200, build_low_win, nullptr);
  Show_Move_Win(h);
  PrintMessage("Ein neuer, langer Hinweis");
  const auto strip_rows = [] { return zw::grab(0, NPIXEL_Y - 18, NPIXEL_X - 1, NPIXEL_Y - 1); };
  const std::vector<unsigned> shown = strip_rows();
  Undefined_Move_Win(h);
  EXPECT_EQ(strip_rows(), shown) << "the strip shows the new text";
  PrintMessage("");
  EXPECT_EQ(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), empty);
}

// A floating window built while keys wait for the screen below (a legend
// drawn anew after a zoom by key) leaves them waiting; a dialog drops them.
TEST_F(ToolsTest, AFloatingWindowLeavesWaitingKeysToTheScreen) {
  zw::push_key('+');
  const int h = Define_Move_Win(0, nullptr, nullptr);
  Set_Move_Win_Panel_Control(h, 1, 200, build_win, nullptr);
  Show_Move_Win(h);
  EXPECT_EQ(zw::pending_events(), 1u);
  Define_Prop_Sheet(100, 100, 300, 200, 1, 0, "Dialog", 4, 1);
  EXPECT_EQ(zw::pending_events(), 0u);
  Undefine_Prop_Sheet();
  Undefined_Move_Win(h);
}

TEST_F(ToolsTest, HiddenFloatingWindowsAreRepaired) {
  g_built = 0;
  int h = Define_Move_Win(0, nullptr, nullptr);
  Set_Move_Win_Panel_Control(h, 1, 200, build_win, nullptr);
  Show_Move_Win(h);
  std::vector<unsigned> shown = zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Hide_Move_Wins_by_Rectangle(0, 0, 350, 150);
  EXPECT_FALSE(zw::move_win_visible(h));
  EXPECT_NE(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), shown);
  Repair_Destroyed_Move_Wins();
  EXPECT_TRUE(zw::move_win_visible(h));
  EXPECT_EQ(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), shown);
}

// ---- Help ---------------------------------------------------------------------------

TEST_F(ToolsTest, HelpviewShowsATopicFromAHelpFile) {
  std::string dir = out_dir() + "/helptest";
  std::string cmd_dir = dir;
  std::filesystem::create_directories(dir);
  {
    std::ofstream f(dir + "/TEST01.hlp");
    f << "# comment before the first topic\n@TOPIC Allgemeines\nAllgemeines zum Programm\nZeile eins\n\n"
         "@TOPIC QTV:CutEdit\nSchnitte bearbeiten\nText\n";
  }
  {
    std::ofstream f(dir + "/EXTRA.HLP");
    f << "@TOPIC _BEAM_1_BEMEOPS\nBalken\nNachweis\n";
  }
  Init_Helpview(dir.c_str(), "TEST01.HLP");  // found ignoring case
  Append_Helpfile((dir + "\\EXTRA.HLP").c_str());
  zw::HelpTopic t;
  ASSERT_TRUE(zw::find_help_topic("Allgemeines", t));
  EXPECT_EQ(t.title, "Allgemeines zum Programm");
  EXPECT_EQ(t.lines, (std::vector<std::string>{"Zeile eins"}));
  EXPECT_TRUE(zw::find_help_topic("qtv:cutedit", t));
  EXPECT_TRUE(zw::find_help_topic("_BEAM_1_BEMEOPS", t));
  EXPECT_FALSE(zw::find_help_topic("Fehlt", t));
  std::vector<unsigned> before = zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  std::string png = out_dir() + "/help_topic.png";
  std::remove(png.c_str());
  script("screenshot \"" + png + "\"\n");
  Helpview("QTV:CutEdit");
  EXPECT_TRUE(traced("help QTV:CutEdit"));
  EXPECT_EQ(zw::last_help_key(), "QTV:CutEdit");
  EXPECT_EQ(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), before);
  int w, h;
  std::vector<unsigned> px;
  ASSERT_TRUE(zw::read_png(png, w, h, px));
  EXPECT_NE(px, before);
  Helpview(nullptr);
  EXPECT_TRUE(traced("help (index)"));
  // The index lists the three topics; a click on the second row shows that
  // topic over the index, which stays until its button closes it. Its
  // window is 90 + 3 x 16 = 138 high and centred, the list 30 below its top
  // with rows of 16 after 2 pixels.
  zw::clear_trace();
  const int indexWidth = std::min(NPIXEL_X - 20, 560), x0 = (NPIXEL_X - indexWidth) / 2,
            y0 = (NPIXEL_Y - 138) / 2;
  script("click " + std::to_string(x0 + 40) + " " + std::to_string(y0 + 30 + 2 + 16 + 8) + "\nbutton 1\n");
  Helpview(nullptr);
  EXPECT_TRUE(traced("help QTV:CutEdit"));
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(zw::last_help_key(), "");
  // the help button of a sheet opens its topic
  Define_Prop_Sheet(10, 10, 300, 200, 0, 0, "Mit Hilfe", 3, 0);
  Add_Help_to_PS(20, 150, 1, 0, 0, "Allgemeines");
  Add_Single_Button_to_PS(200, 150, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  zw::clear_trace();
  script("click 30 160\nbutton 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_TRUE(traced("help Allgemeines"));
}

TEST_F(ToolsTest, ProgramHelpFilesHoldTheTopicsThePrograms) {
  const std::string data = std::string(ZK_SOURCE_DIR) + "/data/user/";
  for (const char* file : {"TERVO01.HLP", "KESTRAVO.HLP"}) {
    zw::reset_help();
    Init_Helpview(data.c_str(), file);
    EXPECT_FALSE(zw::help_topics().empty()) << file;
  }
  zw::reset_help();
  Init_Helpview(data.c_str(), "TERVO01.HLP");
  zw::HelpTopic t;
  // STELVO appends its help file once more under another case: every topic
  // is listed once, and each key a help button of its sheets names has text.
  Append_Helpfile((data + "TERVO01.hlp").c_str());
  std::set<std::string> keys;
  for (const zw::HelpTopic& topic : zw::help_topics()) EXPECT_TRUE(keys.insert(topic.key).second) << topic.key;
  for (const char* key : {"Allgemeines", "USER_COMMENT", "Sicherheitsbeiwerte_1054", "DIN_Einstellungen", "Lasten",
                          "Bermen_und_Boeschungen", "Bodenparameter", "Detailnachweispunkte", "SPECIALPOINTS",
                          "FINISH_BTN_000", "Druckeinstellungen", "Normwechsel", "CALC_MATERIAL", "kus_fb",
                          "NAD_SELECTION_SHEET", "LKOM_GENERATION", "XNCHW_GLOBAL", "XNCHW_NEWNCHW",
                          "XNCHW_OBJSELECT"}) {
    ASSERT_TRUE(zw::find_help_topic(key, t)) << key;
    EXPECT_FALSE(t.lines.empty()) << key;
  }
  zw::reset_help();
  Init_Helpview(data.c_str(), "KESTRAVO.HLP");
  for (const char* key : {"QTV:CutEdit", "QTV:PrinterSheet", "QTV:LINE_TODO"})
    EXPECT_TRUE(zw::find_help_topic(key, t)) << key;
}

// ---- Ruler, rubber band, cross cursor, clipboard, calculator ---------------------------------

int to_px_x(float m) { return 116 + static_cast<int>(m * 10); }
int to_px_y(float m) { return 116 + static_cast<int>(m * 10); }
float to_m_x(int p) { return (p - 116) / 10.0f; }
float to_m_y(int p) { return (p - 116) / 10.0f; }

TEST_F(ToolsTest, RulerLabelsRoundModelValuesThroughTheTransforms) {
  Set_Lineal_Viewport(16, 100, 100, 500, 400);
  int x0, y0, x1, y1;
  Get_Lineal_Viewport(&x0, &y0, &x1, &y1);
  EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}), (std::vector<int>{116, 116, 500, 400}));
  Set_Lineal_Color(15, 0, 12);
  Set_Lineal_Type(10);
  Set_Lineal_Transform(to_px_x, to_px_y, to_m_x, to_m_y);
  Draw_Lineal();
  std::vector<double> xs, ys;
  zw::lineal_labels(&xs, &ys);
  ASSERT_FALSE(xs.empty());
  EXPECT_EQ(xs.front(), 0.0);
  EXPECT_LE(xs.back(), 38.4);
  double step = xs[1] - xs[0];
  EXPECT_TRUE(step == 5 || step == 10 || step == 2) << step;
  ASSERT_FALSE(ys.empty());
  // the cursor marks go away again (exclusive or)
  std::vector<unsigned> drawn = zw::grab(100, 100, 500, 400);
  M_XPOS = 200;
  M_YPOS = 250;
  EXPECT_EQ(Lineal_Cursor(1), 0);
  EXPECT_NE(zw::grab(100, 100, 500, 400), drawn);
  EXPECT_EQ(Lineal_Cursor(0), 1);
  EXPECT_EQ(zw::grab(100, 100, 500, 400), drawn);
}

// The marks follow the mouse (no mark stays where the mouse was) and never
// draw across a floating window that lies over the ruler's band.
TEST_F(ToolsTest, RulerMarksFollowTheMouseAndLeaveFloatingWindowsAlone) {
  Set_Lineal_Viewport(16, 100, 100, 500, 400);
  Set_Lineal_Color(15, 0, 12);
  Set_Lineal_Transform(to_px_x, to_px_y, to_m_x, to_m_y);
  Draw_Lineal();
  int h = Define_Move_Win(0, nullptr, nullptr);
  Set_Move_Win_Panel_Control(h, 1, 200, build_win, nullptr);
  Show_Move_Win(h);  // over the top band from x 300 to 420
  const std::vector<unsigned> window = zw::grab(300, 100, 420, 190);
  const std::vector<unsigned> left_band = zw::grab(100, 116, 115, 400), top_band = zw::grab(116, 100, 299, 115);
  M_XPOS = 350;
  M_YPOS = 250;
  Lineal_Cursor(1);
  EXPECT_EQ(zw::grab(300, 100, 420, 190), window) << "a mark drawn across the floating window";
  EXPECT_NE(zw::grab(100, 116, 115, 400), left_band) << "the height's mark";
  M_XPOS = 200;
  M_YPOS = 300;
  Lineal_Cursor(1);
  // The left band above the new mark's row, rows 116 to 299, 16 wide.
  const std::vector<unsigned> upper(left_band.begin(), left_band.begin() + 16 * (299 - 116 + 1));
  EXPECT_EQ(zw::grab(100, 116, 115, 299), upper) << "the old height's mark stayed";
  EXPECT_NE(zw::grab(116, 100, 299, 115), top_band) << "the new mark along the top";
  Lineal_Cursor(0);
  EXPECT_EQ(zw::grab(100, 116, 115, 400), left_band);
  EXPECT_EQ(zw::grab(116, 100, 299, 115), top_band);
  EXPECT_EQ(zw::grab(300, 100, 420, 190), window);
  Undefined_Move_Win(h);
}

TEST_F(ToolsTest, RubberRectangleFollowsTheDragAndLeavesNoTrace) {
  std::vector<unsigned> before = zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  script("move 150 120\nmove 180 160\nrelease 200 170\n");
  int x1 = 0, y1 = 0;
  EXPECT_EQ(Rubber_Rectangle(100, 100, &x1, &y1), 1);
  EXPECT_EQ(x1, 200);
  EXPECT_EQ(y1, 170);
  EXPECT_EQ(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), before);
  script("move 150 120\nkey Esc\n");
  EXPECT_EQ(Rubber_Band(100, 100, &x1, &y1), 0);
  EXPECT_EQ(x1, 100);
  SetCrossCursorRectangle(50, 50, 300, 300);
  SetCrossCursorColor(0);
  M_XPOS = 120;
  M_YPOS = 130;
  SetCrossCursorActivity(1);
  EXPECT_NE(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), before);
  SetCrossCursorActivity(0);
  EXPECT_EQ(zw::grab(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), before);
}

TEST_F(ToolsTest, ClipboardKeepsTheTextAndBoundsTheCopy) {
  QMUSetClipboardText("Zeile 1\nZeile 2");
  char buf[8];
  EXPECT_EQ(QMUGetClipboardText(buf, sizeof buf), 7);
  EXPECT_STREQ(buf, "Zeile 1");
  char big[5001];
  EXPECT_EQ(QMUGetClipboardText(big, sizeof big), 15);
  EXPECT_EQ(QMUGetClipboardText(nullptr, 10), 0);
}

TEST_F(ToolsTest, CalculatorEvaluatesAndHandsBackTheResult) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {{"1+2*3", true, 7},   {"(1+2)*3", true, 9}, {"2^3^2", true, 512}, {"-4/2", true, -2},
               {"1,5*2", true, 3},   {"1e3/4", true, 250}, {"1+", false, 0},    {"(2", false, 0},
               {"1/0", false, 0},    {"abc", false, 0}};
  for (const auto& c : cases) {
    double v = -1;
    EXPECT_EQ(zw::calc_eval(c.text, &v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
  double value = 2;
  script("sheet \"Rechner\"\nset 1 \"12*3\"\nbutton 3\nscreenshot \"" + out_dir() +
         "/calculator.png\"\nbutton 5\n");
  EXPECT_EQ(Run_Calculator(&value), 1);
  EXPECT_DOUBLE_EQ(value, 36);
  script("button 2\n");
  EXPECT_EQ(Run_Calculator(&value), 0);
  EXPECT_DOUBLE_EQ(value, 36);
}

}  // namespace
