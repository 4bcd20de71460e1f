// Progress window, headless: size and place, bar fill and shades, the Esc
// question, and the status files of warnings and an abort.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/window/headless.h"
#include "stelvo/core/prefix.h"
#include "stelvo/nachweise_dialoge/nachweis_progress.h"
#include "support/headless_screen.h"

namespace {

// Drives the progress window by its range, step and label calls and reads the outcome from its
// reported position, the frame's pixels and the two status files. A bar gets its range before it
// is stepped, and a step is also the moment when waiting keys are read. The tests share one
// headless screen, but each has its own project prefix, from which the names of the status files
// follow. The shades here run from the edge of a bar towards its middle.
const unsigned SCHATTEN[7] = {0x1A1095, 0x3B33A6, 0x5B57B7, 0x7D77C6, 0x9D99D5, 0xBEBBE4, 0xDCDBF4};

// The frame is stored row by row. The mask drops the top byte, so that only the colour is
// compared.
unsigned Pixel(int x, int y) { return zw::frame_pixels()[y * NPIXEL_X + x] & 0xFFFFFF; }

std::string Lies(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  // Keeps a missing file apart from an empty one, which would give an empty string.
  if (!f) return "<none>";
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class NachweisProgress : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zktest::open_headless_screen(); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    // Kept for TearDown, since the prefix is shared by the process.
    prefix_ = Get_Project_Prefix();
    // A directory per test: ctest runs the tests as parallel processes.
    dir_ = zktest::screenshot_path("progress", ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ::mkdir(dir_.c_str(), 0755);
    Set_Project_Prefix((dir_ + "/POS").c_str());
    // The directory outlives a run, so status files of an earlier run could otherwise pass for
    // results of this one.
    std::remove(Erf().c_str());
    std::remove(Rti().c_str());
    Reset_Nachweis_Status();
    zw::clear_events();
  }
  void TearDown() override {
    // Some tests end with the window open; the next one must not start with it.
    Close_Nachweis_Progress();
    Reset_Nachweis_Status();
    zw::clear_script();
    Set_Project_Prefix(prefix_.c_str());
  }
  std::string Erf() { return dir_ + "/POSnw.erf"; }
  std::string Rti() { return dir_ + "/POSnw.rti"; }
  std::string dir_, prefix_;
};

TEST_F(NachweisProgress, SizeAndPlaceAroundTheScreenCentre) {
  const char* eigene[3] = {"A", "B", "C"};
  struct Fall {
    Nachweis_Progress_Param p;
    // The width is the title column plus 316: 115 gives 431 and 150 gives 466, and the extra 40
    // makes 506. The Esc line adds 18 to the height of 134. dy is minus half the height plus the
    // offset, so the last case has -67 - 20 = -87.
    int breite, hoehe, dx, dy;
  } faelle[] = {
      {{0, {}, 0, 0, 0, 0}, 431, 134, 0, -67},
      {{NACHWEIS_PROGRESS_ESC, {}, 0, 0, 0, 0}, 431, 152, 0, -76},
      {{NACHWEIS_PROGRESS_TITEL, {eigene[0], eigene[1], eigene[2]}, 150, 0, 0, 0}, 466, 134, 0, -67},
      // Offsets and extra width only with their flag.
      {{NACHWEIS_PROGRESS_TITEL, {}, 150, 30, -20, 40}, 466, 134, 0, -67},
      {{NACHWEIS_PROGRESS_TITEL | NACHWEIS_PROGRESS_LAGE, {}, 150, 30, -20, 40}, 506, 134, 30, -87},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.breite + f.dx);
    Open_Nachweis_Progress(&f.p);
    const Nachweis_Progress_Lage l = Get_Nachweis_Progress_Lage();
    EXPECT_EQ(l.breite, f.breite);
    EXPECT_EQ(l.hoehe, f.hoehe);
    // Centred on x = 430: a width of 466 starts at 430 - 233 = 197, and the last case at 430 + 30
    // - 253 = 207.
    EXPECT_EQ(l.links, 430 + f.dx - f.breite / 2);
    EXPECT_EQ(l.oben, 317 + f.dy);
    const int t = f.p.flags & NACHWEIS_PROGRESS_TITEL ? 150 : 115;
    EXPECT_EQ(l.balken_x0[1], l.links + t + 17);
    EXPECT_EQ(l.balken_x1[1], l.links + f.breite - 15);
    EXPECT_EQ(l.balken_y0[2], l.oben + 95);
    EXPECT_EQ(l.balken_y1[0], l.oben + 25);
    Close_Nachweis_Progress();
  }
  Open_Nachweis_Progress_Standard();
  EXPECT_EQ(Get_Nachweis_Progress_Lage().breite, 431);
  Close_Nachweis_Progress();
  EXPECT_EQ(Get_Nachweis_Progress_Lage().breite, 0);
}

TEST_F(NachweisProgress, BarsFillToTheirSpanInShades) {
  Nachweis_Progress_Param p{NACHWEIS_PROGRESS_ESC, {"Mittelpunkt", "Lastkombination", "Radius"}, 150, 0, 0, 0};
  p.flags |= NACHWEIS_PROGRESS_TITEL;
  Open_Nachweis_Progress(&p);
  Reset_Nachweis_Progress_Bar(0, 0.0f, 10.0f);
  Reset_Nachweis_Progress_Bar(1, 0.0f, 4.0f);
  Reset_Nachweis_Progress_Bar(2, 3.0f, 3.0f);  // empty range
  Step_Nachweis_Progress(0, 5.0f);
  Step_Nachweis_Progress(1, 4.0f);
  Step_Nachweis_Progress(2, 100.0f);
  Set_Nachweis_Progress_Label(0, "6. von 10 Positionen");
  Set_Nachweis_Progress_Label(1, "4. von 4 Lastkombinationen");
  const Nachweis_Progress_Lage l = Get_Nachweis_Progress_Lage();
  const int span = l.balken_x1[0] - l.balken_x0[0];
  // Step 5 of 0 to 10 fills half the span, rounded up if the span is odd.
  EXPECT_EQ(l.fuellung[0], l.balken_x0[0] + (span + 1) / 2);
  EXPECT_EQ(l.fuellung[1], l.balken_x1[1]);
  // With equal ends there is no share to work out, so even a step to 100 leaves the bar empty.
  EXPECT_EQ(l.fuellung[2], l.balken_x0[2]);
  // Darkest at the edges, lightest in the middle, white beyond the fill.
  const int x = l.balken_x0[0] + 3, y0 = l.balken_y0[0], y1 = l.balken_y1[0];
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Pixel(x, y0 + k), SCHATTEN[k]) << k;
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Pixel(x, y1 - k), SCHATTEN[k]) << k;
  EXPECT_EQ(Pixel(l.fuellung[0] + 2, y0 + 3), 0xFFFFFFu);
  EXPECT_EQ(Pixel(l.balken_x0[2] + 5, l.balken_y0[2] + 3), 0xFFFFFFu);
  ASSERT_TRUE(zw::save_screenshot(zktest::screenshot_path("progress", "bars.png")));
}

TEST_F(NachweisProgress, EscAnsweredNoGoesOn) {
  // The cast allows the address of a temporary to be taken. It lives until the end of this
  // statement, which covers the call.
  Open_Nachweis_Progress(&(const Nachweis_Progress_Param&)Nachweis_Progress_Param{NACHWEIS_PROGRESS_ESC, {}, 0, 0, 0, 0});
  Reset_Nachweis_Progress_Bar(0, 0.0f, 2.0f);
  zktest::load_script("answer no \"abgebrochen\"\n");
  zw::push_key(27);
  Step_Nachweis_Progress(0, 1.0f);
  // The script is used up, so the question was really asked.
  EXPECT_FALSE(zw::script_active() && zw::peek_step());
  EXPECT_EQ(Lies(Erf()), "<none>");
  EXPECT_EQ(Lies(Rti()), "<none>");
  // Without the Esc flag keys are not read at all.
  Close_Nachweis_Progress();
  Open_Nachweis_Progress_Standard();
  zw::push_key(27);
  Step_Nachweis_Progress(0, 1.0f);
  // The key is still waiting in the queue, which shows that the step did not fetch it.
  EXPECT_EQ(zw::pending_events(), 1u);
}

TEST_F(NachweisProgress, EscAnsweredYesWritesTheStatusAndEndsWithTwo) {
  // The child runs this test alone, so the end of the program touches no
  // state that later tests of this process share.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The key x comes before Esc, so the step has to read past other keys to find it. The child
  // process writes the files and ends; the parent then reads them from the directory both use.
  EXPECT_EXIT(
      {
        Open_Nachweis_Progress(
            &(const Nachweis_Progress_Param&)Nachweis_Progress_Param{NACHWEIS_PROGRESS_ESC, {}, 0, 0, 0, 0});
        zktest::load_script("answer yes\n");
        zw::push_key('x');
        zw::push_key(27);
        Step_Nachweis_Progress(0, 1.0f);
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_EQ(Lies(Rti()), "STAT 3\n");
  EXPECT_EQ(Lies(Erf()), "\n#TX\n**** Abbruch der Berechnung durch Anwender ****\n");
}

TEST_F(NachweisProgress, WarningsWriteTheirStatusLineOnce) {
  Set_Nachweis_Status_Name("Wand");
  Write_Nachweis_Status(7, 0, "nichts");
  EXPECT_EQ(Lies(Erf()), "<none>");
  Write_Nachweis_Status(7, 1, "Hinweis %d", 1);
  // 70000 - 65536 = 4464, which is the number in the file.
  Write_Nachweis_Status(70000, 2, "Hinweis %s", "zwei");  // taken as 16 bits
  // Number 0 gives a plain text entry, without a number or the status name.
  Write_Nachweis_Status(0, 1, "frei");
  EXPECT_EQ(Lies(Rti()), "STAT 2\n");
  EXPECT_EQ(Lies(Erf()), "\n#NO -7 Wand Hinweis 1\n\n#NO -4464 Wand Hinweis zwei\n\n#TX\nfrei\n");
  EXPECT_EQ(Set_Nachweis_Status_Name(nullptr), nullptr);
  // A name longer than 49 characters is cut there.
  EXPECT_STREQ(Set_Nachweis_Status_Name(std::string(60, 'n').c_str()), std::string(49, 'n').c_str());
}

}  // namespace
