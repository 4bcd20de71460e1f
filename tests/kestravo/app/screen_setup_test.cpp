/*
 * Runs the screen setup, the layout and the print list generator's variant on a headless screen
 * and compares what they leave behind. Many checks go through a trace: opening the screen clears
 * it, the code under test adds to it, and the lines that begin with "setup " are then compared in
 * order. Others read back colours, index variables, palettes and the layout, or count pixels in a
 * screenshot. The desktop variables, the number of colours, the ruler view and the screen are
 * shared by the whole process, so the fixture puts them back after each test. Each test opens its
 * screen before calling setup or layout, because the expected numbers depend on its size.
 */
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/headless_screen.h"

namespace kestravo {
namespace {

// The layout as the program starts (constant-initialised, so taken before any
// test runs).
const ScreenLayout startLayout = screenLayout;

// Variables that the fixture clears before and after each test. One that a test sets belongs in
// this list, or it would reach the tests that follow; a value from the developer's own desktop
// would change the expected settings in the same way.
const char* const desktopVariables[] = {"MENUE.CI",   "BUTTON.CI",  "SHADOW.CI",  "SUNNY.CI",
                                        "MENUE.SPACE", "MENUE.FONT", "MENUE.CLKT", "MOUSE.DCDT",
                                        "MOUSE.CKEY", "SCREENSAVE.FUNC", "SCREENSAVE.DELAY", "DATA",
                                        "QMU_CUROB_PRIVAT_DATAPATH", "QMU_CUROB_APPLICATION_NUMBER"};

class ScreenSetup : public ::testing::Test {
 protected:
  void SetUp() override { clearDesktop(); }
  // Undoes what single tests change: the palette test lowers N_COLORS, and the ruler test installs
  // the address of a local object, which must not stay in use after that test has ended.
  void TearDown() override {
    clearDesktop();
    N_COLORS = 256;
    setRulerView(nullptr);
    zktest::close_headless_screen();
  }
  static void clearDesktop() {
    for (const char* v : desktopVariables) ::unsetenv(v);
  }
  // The trace is cleared after the screen is open, so the lines of the opening itself do not count
  // as settings.
  static void open(const char* size = "860x635") {
    zktest::open_headless_screen(size);
    zw::clear_trace();
  }
  // The settings handed to the library, in order.
  static std::vector<std::string> settings() {
    // The prefix "setup " has six characters, so "setup pxCls" gives "pxCls". Lines of another
    // kind are skipped. Reading does not empty the trace: a second setup on the same screen adds
    // to the lines of the first.
    std::vector<std::string> out;
    for (const std::string& line : zw::trace_lines())
      if (line.rfind("setup ", 0) == 0) out.push_back(line.substr(6));
    return out;
  }
  // Reads the colour back from the screen, so it shows the last value set for an index, whatever
  // the trace holds.
  static std::vector<int> rgb(int index) {
    int r, g, b;
    pxQCR(index, &r, &g, &b);
    return {r, g, b};
  }
};

TEST_F(ScreenSetup, SettingsReachTheLibraryInTheirOrder) {
  open();
  setupScreen();
  // The whole list is compared, so a missing, additional or swapped setting fails. Each pxSCR line
  // holds an index and its red, green and blue. The greys 9 to 6 go down in quarters with the
  // fraction cut: 170 gives 127, 85 and 42. The mouse starts in the middle of 860 x 635, at 430
  // and 317.
  const std::vector<std::string> want = {
      "pxSCR 3 148 116 79", "pxRect 0 0 859 634", "pxSCR 1 255 255 255", "pxSCR 0 0 0 0",
      "pxSCR 2 177 139 95", "pxSCR 4 97 76 52", "pxSCR 5 229 175 113",
      "pxSCR 9 200 200 170", "pxSCR 8 150 150 127", "pxSCR 7 100 100 85", "pxSCR 6 50 50 42",
      "pxSCR 10 239 0 0", "pxSCR 11 239 150 0", "pxSCR 12 239 239 0", "pxSCR 13 127 239 0",
      "pxSCR 14 0 191 191", "pxSCR 15 0 64 223",
      "pxSCR 16 176 186 214",  // the hatch colour of the limit-line diagrams
      "pxSCR 99 239 75 0", "pxSCR 98 239 195 0", "pxSCR 97 183 239 0", "pxSCR 96 63 215 95",
      "pxSCR 95 0 127 207",
      "Init_Mouse_Position 430 317", "Init_Mouse_Move_Restriction 0 0 859 634", "Init_RFont", "Init_Prop_Sheets",
      "Set_Menue_Colours 3 4 5 6 1 2", "Set_Menue_Shadow 7 7 6 28", "Set_Menue_Spaces 7 5 9 9",
      "Set_Menue_Font 0", "Set_Menue_Click_Time 0.3",
      "Set_Prop_Sheet_Colours 3 5 6 2 0 4 1 9 0 5 4 1 0 1", "Set_Prop_Sheet_Shadow 7 7 6 28",
      "Set_Busy_Button_Colours 3 5 6 2 4 6 12", "Config_Mouse_Event 0.3 0",
      "Set_Rubber_Band_Color 3", "Init_Move_Wins", "Set_Move_Win_Colours 3 5 6",
      "Set_Lineal_Color 1 0 1", "Set_Lineal_Type 10", "Set_Lineal_Transform",
      "Define_Screen_Care_Function 1 120", "Activate_Screen_Care_Function 1",
      "Set_Calculator_Colours 3 6 5 6 1 2 4 6", "Set_Calculator_Shadow 7 7 4 28",
      // layoutScreen
      "Set_Prop_Sheet_Screen_Base 6 6 843 618", "Init_Mouse_Move_Restriction 0 0 859 634",
      "Set_Move_Win_Screen_Base 3 50 821 578", "Set_Calculator_Position 26 26",
      "Set_Calc_Sheet_Screen_Base 6 6 843 618", "Set_Lineal_Viewport 16 35 48 839 596",
  };
  EXPECT_EQ(settings(), want);
  EXPECT_EQ(hatchColour, 16);
  EXPECT_EQ(rgb(3), (std::vector<int>{148, 116, 79}));
  EXPECT_EQ(BUTTON_CI, 2);
  EXPECT_EQ(MENUE_LIN_CI, 6);
  EXPECT_EQ(EDIT_BG_CI, 9);
  // The marker colour goes where the screen primitives read it.
  const int markerColour = viewerState().markerColour;
  EXPECT_EQ(markerColour, GetQMUColor(-21));
  EXPECT_EQ(INFO_FG_CI, GetQMUColor(-5));
  EXPECT_EQ(INFO_BG_CI, GetQMUColor(-4));
  EXPECT_EQ(rulerAccentColour, 1);
  const int16_t system[20] = {8, 0, 0, 12, 0, 2, 4, 13, 0, 12, 10, 14, 0, 1, 0, 5, 0, 12, 10, 15};
  EXPECT_EQ(std::vector<int16_t>(systemColourTable, systemColourTable + 20),
            std::vector<int16_t>(system, system + 20));
  // The fourth entry is not a fixed number but the marker colour read above, so the two must
  // agree.
  EXPECT_EQ(std::vector<int16_t>(diagramColourTable, diagramColourTable + 5),
            (std::vector<int16_t>{10, 15, 12, int16_t(markerColour), 0}));
  // The greys run from black at index 0 through 6 to the lightest at 9.
  EXPECT_EQ(greyPalette.count, 5);
  EXPECT_EQ(std::vector<int16_t>(greyPalette.indices, greyPalette.indices + 5),
            (std::vector<int16_t>{0, 6, 7, 8, 9}));
  EXPECT_EQ(greyPalette.flags, 3);
}

TEST_F(ScreenSetup, DesktopVariablesCountOnlyWhenWellFormed) {
  const struct {
    const char* value;
    std::vector<int> want;
  } colours[] = {
      {"10 20 30", {10, 20, 30}},
      {"10 20", {148, 116, 79}},      // two numbers keep the default
      {"10 20 30 40", {148, 116, 79}},
      {"10 20 300", {148, 116, 79}},  // no such colour value
      {"rot", {148, 116, 79}},
      {"", {148, 116, 79}},
  };
  // Each value gets a screen of its own, so colour 3 cannot be left over from the case before. A
  // value counts only as a whole: "10 20 300" does not take its first two numbers.
  for (const auto& c : colours) {
    ::setenv("MENUE.CI", c.value, 1);
    open();
    setupScreen();
    EXPECT_EQ(rgb(3), c.want) << c.value;
    zktest::close_headless_screen();
  }
  ::setenv("MENUE.SPACE", "12", 1);
  ::setenv("MENUE.CLKT", "5", 1);
  ::setenv("MOUSE.DCDT", "4 5", 1);  // two numbers: the default
  ::setenv("SCREENSAVE.FUNC", "0", 1);
  ::setenv("SCREENSAVE.DELAY", "30", 1);
  open();
  setupScreen();
  const auto s = settings();
  // Looks for a line anywhere in the settings; their order is checked in the first test.
  auto has = [&s](const std::string& line) { return std::find(s.begin(), s.end(), line) != s.end(); };
  // The variable replaces only the last of the four spaces, which is 9 by default.
  EXPECT_TRUE(has("Set_Menue_Spaces 7 5 9 12"));
  // The variable counts in tenths of a second: 5 becomes 0.5.
  EXPECT_TRUE(has("Set_Menue_Click_Time 0.5"));
  EXPECT_TRUE(has("Config_Mouse_Event 0.3 0"));
  // Screen care off still activates the screen care, with no function.
  EXPECT_TRUE(has("Define_Screen_Care_Function 0 0"));
  EXPECT_TRUE(has("Activate_Screen_Care_Function 1"));
}

// The five intermediate colours use the indices 95 to 99, which exist only from 100 colours on.
// With 99 colours the palette has to do with the six base colours.
TEST_F(ScreenSetup, ContourPaletteOnBothSidesOfNinetyNineColours) {
  open();
  N_COLORS = 99;
  setupScreen();
  EXPECT_EQ(colourPalette.count, 6);
  EXPECT_EQ(std::vector<int16_t>(colourPalette.indices, colourPalette.indices + 6),
            (std::vector<int16_t>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(colourPalette.flags, 1);
  // This has to come before the second setup, whose lines join the same trace and do set index 99.
  for (const std::string& line : settings()) EXPECT_NE(line.rfind("pxSCR 99 ", 0), 0u) << line;
  N_COLORS = 100;
  setupScreen();
  EXPECT_EQ(colourPalette.count, 11);
  // Each intermediate colour stands between its two neighbours, so the palette goes 10, 99, 11, 98
  // and on to 15.
  EXPECT_EQ(std::vector<int16_t>(colourPalette.indices, colourPalette.indices + 11),
            (std::vector<int16_t>{10, 99, 11, 98, 12, 97, 13, 96, 14, 95, 15}));
  EXPECT_EQ(colourPalette.flags, 0);
  // Index 96 lies halfway between 13 (127 239 0) and 14 (0 191 191): 63.5, 215 and 95.5, with the
  // fractions cut.
  EXPECT_EQ(rgb(96), (std::vector<int>{63, 215, 95}));
}

TEST_F(ScreenSetup, LayoutAtTheScreenSizes) {
  // Before the first layout: the layout of a 640 x 480 screen.
  const PixelRect start{0, 0, 639, 479};
  EXPECT_EQ(startLayout.screenRect, start);
  EXPECT_EQ(startLayout.workRect, start);
  EXPECT_EQ(startLayout.sheetBase, start);
  EXPECT_EQ(startLayout.floatingBase, start);
  EXPECT_EQ(startLayout.pictureRect, start);
  EXPECT_EQ(startLayout.layerNameRect, (PixelRect{419, 3, 619, 46}));
  EXPECT_EQ(startLayout.statusRect, (PixelRect{3, 472, 636, 476}));
  EXPECT_EQ(startLayout.layerChars, 22);
  EXPECT_EQ(startLayout.spinnerPos, PixelPoint{});
  EXPECT_EQ(startLayout.modeSelectorPos, PixelPoint{});
  EXPECT_EQ(startLayout.rotationControlPos, PixelPoint{});
  EXPECT_EQ(startLayout.moveWinTitleHeight, 0);

  // Computed by hand from the formulas: s screen, w work, p picture; the
  // layer field has (s.x1 - 553) / 8 characters, at most 30.
  const struct {
    // At 640 pixels s.x1 is 639 and the layer field gets (639 - 553) / 8 = 10 characters. The
    // field ends at 639 - 19 = 620 and is 8 * 10 + 11 = 91 pixels long, so it starts at 529. At
    // 860 pixels the division gives 38, which the limit cuts to 30.
    const char* size;
    PixelRect work, picture, sheet, floating, layerName, status;
    int layerChars;
    PixelPoint spinner, modeSelector;
  } cases[] = {
      {"640x480", {2, 46, 637, 459}, {35, 48, 619, 441}, {6, 6, 623, 463}, {3, 50, 601, 423},
       {529, 3, 620, 45}, {2, 464, 621, 477}, 10, {624, 464}, {448, 5}},
      {"686x420", {2, 46, 683, 399}, {35, 48, 665, 381}, {6, 6, 669, 403}, {3, 50, 647, 363},
       {527, 3, 666, 45}, {2, 404, 667, 417}, 16, {670, 404}, {446, 5}},
      // KESTRAVO started from STELVO
      {"860x635", {2, 46, 857, 614}, {35, 48, 839, 596}, {6, 6, 843, 618}, {3, 50, 821, 578},
       {589, 3, 840, 45}, {2, 619, 841, 632}, 30, {844, 619}, {508, 5}},
      // KESTRAVO started from the desktop launcher: 30 characters, not 58
      {"1024x768", {2, 46, 1021, 747}, {35, 48, 1003, 729}, {6, 6, 1007, 751}, {3, 50, 985, 711},
       {753, 3, 1004, 45}, {2, 752, 1005, 765}, 30, {1008, 752}, {672, 5}},
  };
  for (const auto& c : cases) {
    open(c.size);
    layoutScreen();
    const ScreenLayout& l = screenLayout;
    // The rectangles include their last pixel, hence the size minus one.
    EXPECT_EQ(l.screenRect, (PixelRect{0, 0, int16_t(NPIXEL_X - 1), int16_t(NPIXEL_Y - 1)})) << c.size;
    EXPECT_EQ(l.workRect, c.work) << c.size;
    EXPECT_EQ(l.pictureRect, c.picture) << c.size;
    EXPECT_EQ(l.sheetBase, c.sheet) << c.size;
    EXPECT_EQ(l.floatingBase, c.floating) << c.size;
    EXPECT_EQ(l.layerChars, c.layerChars) << c.size;
    EXPECT_EQ(l.layerNameRect, c.layerName) << c.size;
    EXPECT_EQ(l.statusRect, c.status) << c.size;
    EXPECT_EQ(l.spinnerPos, c.spinner) << c.size;
    EXPECT_EQ(l.modeSelectorPos, c.modeSelector) << c.size;
    EXPECT_EQ(l.rotationControlPos, (PixelPoint{2, 48})) << c.size;  // (35 + 0 - 31) / 2
    EXPECT_EQ(l.moveWinTitleHeight, 15) << c.size;  // the library's style is 1
    // Closed inside the loop because the next case opens a screen of another size.
    zktest::close_headless_screen();
  }
}

TEST_F(ScreenSetup, SizeRegimesAndToolButtons) {
  open("1024x768");
  layoutScreen();
  applyWindowMinMaxSize();
  lockWindowSize();
  // The lock comes last and gives the present size as both minimum and maximum. The line before
  // it, from applyWindowMinMaxSize, must still hold the ordinary minimum of 686 x 420.
  EXPECT_EQ(settings().back(), "QMUSetMinMaxSize 1024 768 1024 768");
  EXPECT_EQ(settings().end()[-2], "QMUSetMinMaxSize 686 420 -1 -1");
  EXPECT_EQ(toolButtonPosition(0), (PixelPoint{1, 3}));
  // The two positions fit a step of 51 pixels: 1 + 3 * 51 = 154.
  EXPECT_EQ(toolButtonPosition(3), (PixelPoint{154, 3}));
  EXPECT_EQ(modeSelectorWidth(), 81);
}

TEST_F(ScreenSetup, ModeSelectorShowsThreeColouredSymbolsAndSetsTheMode) {
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", "20", 1);
  open();
  setupScreen();
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, 45, 0, 0, "", 10, 0);
  // 300 is the code by which the sheet reports this selector when it is clicked; Edit_Prop_Sheet
  // returns it below.
  const int list = addModeSelector(300);
  Activate_Prop_Sheet();
  // Starts on another mode than the one clicked, so that the 2 below can only come from the click.
  viewerSession().viewerMode = 0;
  // Cells of 54 x 34 pixels from 2 pixels inside the list: the tables symbol.
  const PixelPoint at = screenLayout.modeSelectorPos;
  const std::string png = zktest::screenshot_path("kestravo_app", "mode_selector.png");
  // The picture is taken before the click, so it shows the selector as first drawn. The click goes
  // to the middle of the third cell: 2 + 2 * 54 + 27 = 137 pixels right of the selector's corner
  // and 2 + 17 = 19 below it.
  zktest::load_script("screenshot \"" + png + "\"\nclick " + std::to_string(at.x + 2 + 2 * 54 + 27) + " " +
                      std::to_string(at.y + 2 + 17) + "\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 300);
  EXPECT_EQ(viewerSession().viewerMode, 2);
  EXPECT_GT(list, 0);
  Undefine_Prop_Sheet();
  ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
  // Each cell shows its coloured masks over the black picture.
  int w = 0, h = 0;
  std::vector<unsigned> pixels;
  ASSERT_TRUE(zw::read_png(png, w, h, pixels));
  // Counts the pixels of exactly this colour in one cell of 54 x 34 pixels. The picture is stored
  // row by row, so a pixel lies at y * w + x.
  auto count = [&](int cell, unsigned rgb) {
    size_t n = 0;
    for (int y = at.y + 2; y < at.y + 36; ++y)
      for (int x = at.x + 2 + cell * 54; x < at.x + 2 + (cell + 1) * 54; ++x) n += pixels[size_t(y * w + x)] == rgb;
    return n;
  };
  // The colours are those of the setup in hexadecimal: C8C8AA is 200 200 170, index 9, and 646455
  // is 100 100 85, index 7. The limits are lower bounds, so small changes to a symbol do not fail
  // the test.
  EXPECT_GT(count(0, 0xC8C8AAu), 20u);  // the soil in the light colour
  EXPECT_GT(count(0, 0x646455u), 10u);  // the ground in middle grey
  EXPECT_GT(count(1, 0xEF0000u), 10u);  // the red curve
  EXPECT_GT(count(1, 0x0040DFu), 10u);  // the blue curve
  EXPECT_GT(count(2, 0xEF0000u), 100u);  // the red heading
  EXPECT_GT(count(2, 0x000000u), 50u);  // the black frame
}

// A view with different scales for x and y and a reversed y axis, so swapped axes or a lost sign
// show up. The factors are powers of two and the two directions undo each other exactly.
struct TestView {
  static inline int fits = 0;
  static void pixelToModel(int px, int py, float* x, float* y) { *x = px * 0.5f, *y = -py * 0.25f; }
  static void modelToPixel(float x, float y, int* px, int* py) { *px = int(x * 2), *py = int(-y * 4); }
  static void fit() { ++fits; }
};

TEST_F(ScreenSetup, RulerTransformsWithAndWithoutAView) {
  open();
  layoutScreen();  // picture (35, 48, 839, 596)
  // Without a view the ruler works in pixels of the picture: x counts from its left edge, 35 + 10
  // = 45, and y upwards from its lower edge, 596 - 100 = 496.
  EXPECT_FLOAT_EQ(rulerPixelToModelX(10), 45.0f);
  EXPECT_FLOAT_EQ(rulerPixelToModelY(100), 496.0f);
  EXPECT_EQ(rulerModelToPixelX(45.0f), 10);
  EXPECT_EQ(rulerModelToPixelY(496.0f), 100);

  // The ruler is given the address of this local object, so it may be used only until the test
  // ends; TearDown takes it away.
  const RulerView view{TestView::pixelToModel, TestView::modelToPixel, TestView::fit};
  setRulerView(&view);
  EXPECT_FLOAT_EQ(rulerPixelToModelX(10), 5.0f);
  EXPECT_FLOAT_EQ(rulerPixelToModelY(100), -25.0f);
  EXPECT_EQ(rulerModelToPixelX(5.0f), 10);
  EXPECT_EQ(rulerModelToPixelY(-25.0f), 100);
  // Every relayout fits the view to the ruler's viewport.
  TestView::fits = 0;
  layoutScreen();
  layoutScreenPL();
  // One fit for each of the two layout calls. The counter is static and was therefore set to zero
  // first.
  EXPECT_EQ(TestView::fits, 2);
}

TEST_F(ScreenSetup, PrintListGeneratorVariant) {
  ::setenv("DATA", "/tmp", 1);
  open();
  // Set by hand because layoutScreen would give 30 characters at this size. The variant's layout
  // has to leave the 22 alone.
  screenLayout.layerChars = 22;
  setupScreenPL();
  // Against the ordinary setup, the button colour and cyan have changed places: 14 holds the
  // button colour and 2 holds cyan. The four colours that follow when DATA is set overwrite
  // indices filled earlier in the same list.
  const std::vector<std::string> want = {
      "pxSCR 3 148 116 79", "pxSCR 6 50 50 42", "pxCls", "pxSCR 0 0 0 0", "pxSCR 1 255 255 255",
      "pxSCR 14 177 139 95",  // the button colour takes cyan's index
      "pxSCR 4 97 76 52", "pxSCR 5 229 175 113",
      "pxSCR 9 200 200 170", "pxSCR 8 150 150 127", "pxSCR 7 100 100 85",
      "pxSCR 10 239 0 0", "pxSCR 11 239 150 0", "pxSCR 12 239 239 0", "pxSCR 13 127 239 0",
      "pxSCR 2 0 191 191", "pxSCR 15 0 64 223",
      "pxSCR 99 239 75 0", "pxSCR 98 239 195 0", "pxSCR 97 183 239 0", "pxSCR 96 63 215 95",
      "pxSCR 95 0 127 207",
      "Init_Mouse_Position 430 317", "Init_Mouse_Move_Restriction 0 0 859 634", "Init_RFont", "Init_Prop_Sheets",
      "Set_Menue_Colours 3 4 5 6 1 14", "Set_Menue_Shadow 7 7 6 28", "Set_Menue_Spaces 7 5 9 9",
      "Set_Menue_Font 0", "Set_Menue_Click_Time 0.3",
      "Set_Prop_Sheet_Colours 3 5 6 14 0 4 1 9 0 5 4 1 0 1", "Set_Prop_Sheet_Shadow 7 7 6 28",
      "Set_Busy_Button_Colours 3 5 6 14 4 6 12", "Config_Mouse_Event 0.3 0",
      // with DATA set
      "pxSCR 2 97 129 153", "pxSCR 8 133 161 186", "pxSCR 10 255 0 0", "pxSCR 12 255 255 0",
      // layoutScreenPL
      "Set_Prop_Sheet_Screen_Base 6 6 843 618", "Set_Lineal_Viewport 16 35 48 839 596",
  };
  EXPECT_EQ(settings(), want);
  EXPECT_EQ(BUTTON_CI, 14);
  EXPECT_EQ(cyanColour, 2);
  EXPECT_EQ(INFO_BG_CI, 14);
  EXPECT_EQ(INFO_FG_CI, 0);
  EXPECT_EQ(screenLayout.layerChars, 22);
  // The later colour wins: index 2 was first set to 0 191 191.
  EXPECT_EQ(rgb(2), (std::vector<int>{97, 129, 153}));
}

}  // namespace
}  // namespace kestravo
