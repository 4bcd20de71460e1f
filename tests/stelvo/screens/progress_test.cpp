// Progress window, small bars, wait box, timer and hourglass, and the screen
// helpers, on the headless screen.
#include "stelvo/core/progress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/report.h"
#include "stelvo/dialogs/core_screens.h"
#include "stelvo/screens/screen_helpers.h"
#include "stelvo/screens/screen_progress.h"

namespace {

// Exercises progress windows, small bars, the wait box, timers and drawing helpers on a headless
// screen whose pixels can be read back. The screen is set up once for the suite, while switches,
// script and event queue are reset before each test. Pixel and Rgb turn positions and colours into
// comparable numbers, the frame being stored row by row. Several tests copy the whole frame first
// and compare it at the end, which shows that a window or helper restored what it covered. The
// last two run code that ends the process in a child of its own.
unsigned Pixel(int x, int y) { return zw::frame_pixels()[static_cast<size_t>(y) * NPIXEL_X + x]; }
// Packs red into the highest of three bytes: (0, 88, 176) gives 0x0058B0.
unsigned Rgb(int r, int g, int b) { return static_cast<unsigned>(r << 16 | g << 8 | b); }

// Fixture for state that outlives a single test: the graphics mode belongs to the suite, the
// switches and queues to each test.
class Progress : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The pictures of the animations come from the program directory.
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    ::setenv("QMU_SCREEN", "860x635", 1);
    // Front end and screen size are chosen before the graphics mode starts; the pixel positions
    // used in the tests fit 860x635.
    zw::set_front_end("headless");
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    // The progress window is drawn by the dialog toolkit.
    Register_Core_Screens();
  }
  static void TearDownTestSuite() {
    Exit_Grafik_Mode();
    ::unsetenv("QMU_SCREEN");
  }
  // Tests below switch messages and the progress window off, so both are switched on again here,
  // and no script or event is left from an earlier test.
  void SetUp() override {
    Enable_Messages();
    Enable_Progress_Window();
    zw::clear_script();
    zw::clear_events();
    // Throwing hands a script failure to GoogleTest, which reports it as a failure of the running
    // test with code and message.
    zw::set_failure_handler([](int code, const std::string& message) {
      throw std::runtime_error("script failure " + std::to_string(code) + ": " + message);
    });
  }
};

}  // namespace

TEST_F(Progress, CountersRunWithoutTheWindow) {
  Progress_Bar_Record records[3];
  // Junk in every byte makes sure that the values checked next were set by Init and were not zero
  // by chance.
  std::memset(records, 'x', sizeof records);
  // Two bars need three records: record 0 stands before them, with number -1 and the count in
  // kind, and bar 0 belongs to records[1].
  Init_Progress_Bars(records, 2);
  EXPECT_STREQ(records[0].text, "");
  EXPECT_EQ(records[0].number, -1);
  EXPECT_EQ(records[0].kind, 2);
  EXPECT_EQ(records[2].number, 0);
  EXPECT_EQ(Progress_Window_Open(), 0);
  // The pointer is fetched once and read after each call, so it has to show the live state.
  const Progress_Window_State* s = Get_Progress_Window_State();

  Progress_Set_Max(0, 12);
  EXPECT_EQ(s->maximum[0], 12);
  EXPECT_EQ(s->value[0], 0);
  Progress_Step(0);
  // Set_Value replaces the count instead of adding to it: step gives 1, this gives 7, the next
  // step 8.
  Progress_Set_Value(0, 7);
  Progress_Step(0);
  EXPECT_EQ(s->value[0], 8);
  Progress_Set_Max(1, 0);
  Progress_Step(1);
  Progress_Set_Value(1, 5);
  EXPECT_EQ(s->value[1], 0);  // a bar without maximum does not count
  Progress_Disable_Bar(1);
  // A disabled bar has maximum -1, which differs from the 0 of a bar without a maximum; neither
  // counts steps, but texts are still taken.
  EXPECT_EQ(s->maximum[1], -1);
  Progress_Step_Text(1, "Text");
  EXPECT_EQ(s->value[1], 0);
  EXPECT_STREQ(s->text[1], "Text");
  std::string long_text(150, 'y');
  Progress_Set_Text(0, long_text.c_str());
  EXPECT_EQ(std::strlen(s->text[0]), 99u);
  Progress_Set_Text(0, nullptr);
  // A null text leaves the previous one in place, already cut to 99 characters.
  EXPECT_EQ(std::strlen(s->text[0]), 99u);
  // Bars outside 0 ... 4 are ignored.
  for (int bar : {-1, 5, 100}) {
    Progress_Set_Max(bar, 3);
    Progress_Step(bar);
    Progress_Set_Text(bar, "z");
    Progress_Disable_Bar(bar);
  }
  // Bar 4 is the last valid one, so a write through index 5 or a wrong limit would be likely to
  // show next to it.
  EXPECT_EQ(s->maximum[4], 0);
}

TEST_F(Progress, WindowShowsTheBarsAndClosesAgain) {
  std::vector<unsigned> before = zw::frame_pixels();
  Progress_Bar_Record records[3];
  Init_Progress_Bars(records, 2);
  std::snprintf(records[0].text, sizeof records[0].text, "Grundbruch");
  std::snprintf(records[1].text, sizeof records[1].text, "Lastfälle");
  records[1].number = 12;
  records[1].kind = 1;
  std::snprintf(records[2].text, sizeof records[2].text, "Gleitflächen");
  // While the window is disabled, opening it has no effect and needs no matching close.
  Disable_Progress_Window();
  Open_Progress_Window(records);
  EXPECT_EQ(Progress_Window_Open(), 0);
  Enable_Progress_Window();
  Open_Progress_Window(records);
  ASSERT_EQ(Progress_Window_Open(), 1);
  const Progress_Window_State* s = Get_Progress_Window_State();
  EXPECT_EQ(s->maximum[0], 12);  // from the bar record
  // Taken from records[2], whose number is still the 0 set by Init.
  EXPECT_EQ(s->maximum[1], 0);
  EXPECT_EQ(s->width, 200);     // the default width gives the smallest window
  EXPECT_EQ(s->height, 48 * 2 + 31);
  // 6 of 12 fills half the track, 136 / 2 = 68 pixels in a row.
  Progress_Set_Value(0, 6);
  EXPECT_NE(zw::frame_pixels(), before);
  // Bar 0: half of the 136 pixels of the track are filled in the progress
  // colour; somewhere on the screen the rows of the fill must show it.
  int filled = 0, track = 0;
  for (unsigned p : zw::frame_pixels()) {
    // Each comparison adds 0 or 1. The limit of 68 below asks for at least one full row of fill,
    // wherever the window was placed.
    filled += p == Rgb(0, 88, 176);
    track += p == Rgb(255, 255, 225);
  }
  EXPECT_GE(filled, 68);
  EXPECT_GT(track, 0);
  Close_Progress_Window();
  EXPECT_EQ(Progress_Window_Open(), 0);
  EXPECT_EQ(zw::frame_pixels(), before);
  Close_Progress_Window();  // closing twice does no harm
}

TEST_F(Progress, SmallBarsSlotsLengthsAndScreen) {
  std::vector<unsigned> before = zw::frame_pixels();
  int slots[6];
  for (int i = 0; i < 6; ++i) {
    slots[i] = Progress_Bar_Open(20, 20 + 15 * i, 100, 0);
    EXPECT_EQ(slots[i], i);
  }
  // All six slots are taken, so a seventh bar is refused with -1; Update ignores that value, and a
  // caller may pass it on unchecked.
  EXPECT_EQ(Progress_Bar_Open(20, 200, 100, 0), -1);
  Progress_Bar_Update(-1, 0.5);  // ignored
  Progress_Bar_Update(6, 0.5);
  const Small_Progress_Bar* b = Get_Small_Progress_Bar(0);
  // Fractions are limited to 0 ... 1 before they become pixels: 1.5 gives 100 and -0.2 gives 0.
  // The product is cut, so 0.505 of 100 gives 50.
  Progress_Bar_Update(0, 1.5);
  EXPECT_EQ(b->length, 100);
  Progress_Bar_Update(0, -0.2);
  EXPECT_EQ(b->length, 0);
  Progress_Bar_Update(0, 0.505);
  EXPECT_EQ(b->length, 50);
  EXPECT_EQ(Pixel(20 + 10, 20 + 3), Rgb(166, 202, 240));  // shade 4 in the middle row
  EXPECT_EQ(Pixel(20 + 10, 20 + 7), Rgb(32, 64, 128));    // shade 5 below
  EXPECT_EQ(Pixel(20 + 50, 20 + 3), Rgb(0, 0, 0));        // the end mark
  EXPECT_EQ(Pixel(20 + 80, 20 + 3), Rgb(235, 245, 225));  // the track
  Progress_Bar_Update(0, 0.25);
  // This pixel was filled at length 50 and lies beyond 25, so a shrinking bar has to repaint its
  // track.
  EXPECT_EQ(Pixel(20 + 40, 20 + 3), Rgb(235, 245, 225));
  Set_Progress_Bar_Delay(0, 0.02);
  EXPECT_DOUBLE_EQ(b->delay, 0.02);
  Set_Progress_Bar_Delay(6, 1.0);
  for (int slot : slots) Progress_Bar_Close(slot);
  EXPECT_EQ(b->in_use, 0);
  // Closing a slot that is already free is allowed.
  Progress_Bar_Close(0);
  // A framed bar puts back the screen it covered.
  std::vector<unsigned> cleared = zw::frame_pixels();
  int framed = Progress_Bar_Open(300, 300, 120, 1);
  // The freed slot 0 is handed out again.
  EXPECT_EQ(framed, 0);
  Progress_Bar_Update(framed, 0.7);
  Progress_Bar_Close(framed);
  EXPECT_EQ(zw::frame_pixels(), cleared);
  (void)before;
}

TEST_F(Progress, WaitBoxAnimatesWhileTheProgramWaitsAndRestoresTheScreen) {
  // Only trace lines from here on count in the search for missing pictures.
  zw::clear_trace();
  std::vector<unsigned> before = zw::frame_pixels();
  Show_Wait_Box("Rechne");
  EXPECT_EQ(Wait_Box_Open(), 1);
  EXPECT_EQ(Wait_Animation_Running(), 1);
  EXPECT_NE(zw::message_text().find("Bitte etwas Geduld"), std::string::npos);
  // Waits at most 200 times 0.01 s, about 2 s, and leaves as soon as three frames have been shown,
  // so a slow machine does not fail the test early.
  for (int i = 0; i < 200 && Wait_Animation_Frames() < 3; ++i) Wait_Seconds(0.01);
  EXPECT_GE(Wait_Animation_Frames(), 3);
  for (const std::string& line : zw::trace_lines()) EXPECT_EQ(line.find("picture-missing"), std::string::npos) << line;
  Update_Wait_Box("Schritt %d von %d", 2, 5);
  Close_Wait_Box();
  EXPECT_EQ(Wait_Box_Open(), 0);
  EXPECT_EQ(Wait_Animation_Running(), 0);
  EXPECT_EQ(zw::frame_pixels(), before);
  // Closing the box has already stopped the animation; Stop returns 1 only if one was running, as
  // further down.
  EXPECT_EQ(Stop_Wait_Animation(), 0);
  Update_Wait_Box("nichts");  // the box is closed
  EXPECT_EQ(Wait_Box_Open(), 0);
  Disable_Messages();
  // With messages disabled the box does not open at all.
  Show_Wait_Box_Format("%s", "gesperrt");
  EXPECT_EQ(Wait_Box_Open(), 0);
  Enable_Messages();
  // The animation alone, at its default place.
  Start_Wait_Animation(-1, 10);
  EXPECT_EQ(Wait_Animation_Running(), 1);
  EXPECT_EQ(Stop_Wait_Animation(), 1);
  EXPECT_EQ(zw::frame_pixels(), before);
}

TEST_F(Progress, TimerAndHourglass) {
  Start_Timer(0);
  EXPECT_EQ(Timer_Expired(), 1);
  Start_Timer(100);
  EXPECT_EQ(Timer_Expired(), 0);
  zw::clear_trace();
  // The exact colour is expected back from the screen below, not merely a near one.
  const int bg = Nearest_RGB_Color(10, 20, 30);
  Start_Hourglass(500, 100, bg);
  // The first frame is due at once. The second call must come within 0.05 s to find nothing to do.
  EXPECT_EQ(Hourglass_Tick(), 1);
  EXPECT_EQ(Hourglass_Tick(), 0);  // the next frame is due 0.05 s later
  EXPECT_EQ(Hourglass_Frame(), 1);
  EXPECT_EQ(Pixel(500, 130), Rgb(10, 20, 30));  // background where the picture is transparent
  int drawn = 0;
  // Covers 32 by 62 pixels; over 100 of them must differ from the background, which proves that a
  // picture was drawn.
  for (int y = 100; y <= 161; ++y)
    for (int x = 500; x <= 531; ++x) drawn += Pixel(x, y) != Rgb(10, 20, 30);
  EXPECT_GT(drawn, 100);
  for (const std::string& line : zw::trace_lines()) EXPECT_EQ(line.find("picture-missing"), std::string::npos) << line;
}

TEST_F(Progress, PointNearSegmentAndSettings) {
  // The cases below are worked out for this default of 3 pixels.
  EXPECT_EQ(Get_Pick_Tolerance(), 3);
  struct {
    // The last column is the expected result. Distance is measured across the segment: for (20,
    // 22) beside the diagonal it is 2 / 1.414, about 1.4. Along it, the ends are widened by the
    // tolerance, so x = 52 passes and x = 54 does not.
    int x0, y0, x1, y1, px, py, near;
  } cases[] = {
      {10, 10, 50, 10, 30, 12, 1},  // 2 pixels beside the middle
      {10, 10, 50, 10, 30, 14, 0},  // 4 pixels beside it
      {10, 10, 50, 10, 54, 10, 0},  // beyond the end
      {10, 10, 50, 10, 52, 11, 1},  // within the widened range
      {10, 10, 10, 10, 10, 10, 0},  // a segment of length 0
      {0, 0, 40, 40, 20, 22, 1},    // diagonal, 1.4 pixels off
      {0, 0, 40, 40, 20, 26, 0},    // 4.2 pixels off
      {10, 50, 10, 10, 12, 30, 1},  // vertical, drawn upwards
  };
  for (const auto& c : cases)
    EXPECT_EQ(Point_Near_Segment(c.x0, c.y0, c.x1, c.y1, c.px, c.py), c.near) << c.px << "," << c.py;
  Set_Pick_Tolerance(5);
  // The same point, 4 pixels off, was rejected with tolerance 3.
  EXPECT_EQ(Point_Near_Segment(10, 10, 50, 10, 30, 14), 1);
  // The setting is kept between tests, so the default is put back.
  Set_Pick_Tolerance(3);
  // Zero counts as positive; a caller cannot use the result to detect it.
  EXPECT_EQ(Sign_Of(0.0), 1);
  EXPECT_EQ(Sign_Of(-1e-9), -1);
  Set_Zoom_Animation(4, 0);
  EXPECT_EQ(Get_Screen_Helper_Settings()->zoom_steps, 4);
  // A negative step count brings back both defaults, 10 steps and pause 15; the 0 passed as pause
  // is not used.
  Set_Zoom_Animation(-1, 0);
  EXPECT_EQ(Get_Screen_Helper_Settings()->zoom_steps, 10);
  EXPECT_EQ(Get_Screen_Helper_Settings()->zoom_pause, 15);
  EXPECT_EQ(Text_Pixel_Width(nullptr), 0);
  EXPECT_GT(Text_Pixel_Width("Wand"), 0);
  EXPECT_EQ(Text_Pixel_Width_Font(nullptr, 4096), 0);
  EXPECT_GT(Text_Pixel_Width_Font("Wand", 4096), 0);
}

TEST_F(Progress, ScreenDrawingHelpersLeaveTheScreenAsTheyFoundIt) {
  pxFgc(Nearest_RGB_Color(200, 0, 0));
  pxRect(100, 100, 140, 140);
  std::vector<unsigned> before = zw::frame_pixels();
  // The cleared area reaches 10 pixels beyond the rectangle on each side.
  Save_And_Clear_Rect(90, 90, 150, 150);
  EXPECT_EQ(Get_Screen_Helper_Settings()->saved, 1);
  EXPECT_NE(Pixel(120, 120), Rgb(200, 0, 0));
  Restore_Saved_Rect();
  EXPECT_EQ(zw::frame_pixels(), before);
  // Three steps without a pause keep the animation short.
  Set_Zoom_Animation(3, 0);
  Animate_Zoom_Frame(10, 10, 50, 50, 200, 200, 400, 300);
  EXPECT_EQ(zw::frame_pixels(), before);
  Set_Zoom_Animation(-1, 0);
  // A drag from (110, 120): the button is pressed there, moved and released.
  zw::push_event({zw::EventType::MouseDown, 110, 120});
  // The events are queued before the call because Drag_Rectangle takes them while it runs. The
  // corner returned is that of the release, not of the first move.
  zw::push_event({zw::EventType::MouseMove, 150, 160});
  zw::push_event({zw::EventType::MouseMove, 180, 170});
  zw::push_event({zw::EventType::MouseUp, 180, 170});
  int ex = 0, ey = 0;
  Drag_Rectangle(110, 120, &ex, &ey);
  EXPECT_EQ(ex, 180);
  EXPECT_EQ(ey, 170);
  EXPECT_EQ(zw::frame_pixels(), before);
}

TEST_F(Progress, MemoryShortageEndsAsAFailure) {
  // EXPECT_EXIT runs the block in a child process, so the exit with code 2 does not end the test
  // program. The script supplies the answer to the message.
  EXPECT_EXIT(
      {
        EXPECT_TRUE(zw::load_script_text("answer ok \"Die Sitzung muß leider abgebrochen werden.\"\n"));
        Exit_Memory_Shortage();
      },
      testing::ExitedWithCode(2), "");
}

TEST_F(Progress, ProgramEndsCleanlyWhileTheAnimationRuns) {
  // std::exit runs the exit handlers and static destructors while the animation is still active; a
  // crash there would change the exit code.
  EXPECT_EXIT(
      {
        Start_Wait_Animation(10, 10);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}
