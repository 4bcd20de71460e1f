// Golden-file tests of the list graphics: the exact records of block heads,
// primitives, turned and scaled blocks, colour records, dimension lines,
// level marks, load arrows and the plot file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "stelvo/core/output.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/plotfile.h"
#include "support/golden.h"

namespace {

using zktest::capture;
using zktest::visible;
// Fixes the set name "lists2" once, so a test gives just the file name and the captured bytes.
#define EXPECT_GOLDEN(name, actual) EXPECT_GOLDEN_IN("lists2", name, actual)

// Text angles, block rotation and arrow directions are passed in radians, whereas Oli_Graf_Arc
// takes degrees.
constexpr double kPi = 3.14159265358979323846;

// The drawing calls take no stream and no block argument: they work on whatever the last open call
// left in module state. Both modules are therefore reset around each test, or the scale, colours
// or an open plot file of one test would show up in the records of the next.
class PlotGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    Oli_Graf_Reset_State();
    Plot_File_Reset_State();
  }
  void TearDown() override {
    Oli_Graf_Reset_State();
    Plot_File_Reset_State();
  }
};

// Writes the -1 record that closes a block's list of primitives. The drawing calls do not write it
// themselves, so a test adds it after its last primitive.
void end_block(FILE* s) { Fprintf_If_Open(s, " -1\n"); }

TEST_F(PlotGolden, BlockHeadsWithCaptions) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Captions c{};
    std::strcpy(c.line[1], "Systemskizze");
    std::strcpy(c.line[5], "M 1:50");
    Oli_Graf_Open(s, 0, 0, 10, 5, 1.5, 0.0, &c);
    end_block(s);
    Oli_Graf_Captions only5{};
    // The literal is split because b is a hex digit: written in one piece, the compiler would read
    // it as part of the \xCE escape.
    std::strcpy(only5.line[4], "\xCE" "bWand");
    Oli_Graf_Open(s, 0, 0, 4, 2, 1, 0.0, &only5);
    end_block(s);
    Oli_Graf_Open_Plain(s, 0, 26, 15, 0, 1, 1);
    end_block(s);
  });
  EXPECT_GOLDEN("heads.oli", out);
}

TEST_F(PlotGolden, LinesPolylinesAndArcs) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 10, 10, 2, 0.0, nullptr);
    Oli_Graf_Line(0, 0, 1, 0.5);
    const double x[3] = {0, 1, 1}, y[3] = {0, 0, 1};
    // The lines starting with # are labels written straight to the stream between the calls, so a
    // difference in the golden file can be traced to its call.
    Fprintf_If_Open(s, "#closed 3\n");
    Oli_Graf_Polyline(3, x, y);
    Fprintf_If_Open(s, "#closed 2\n");
    Oli_Graf_Polyline(2, x, y);
    Fprintf_If_Open(s, "#open 3\n");
    // The sign of the count chooses the form: 3 closes the polyline back to its first point, -3
    // leaves it open.
    Oli_Graf_Polyline(-3, x, y);
    Fprintf_If_Open(s, "#none\n");
    // A single point has no segment, with either sign; the label "#none" marks that no record is
    // expected.
    Oli_Graf_Polyline(1, x, y);
    Oli_Graf_Polyline(-1, x, y);
    Fprintf_If_Open(s, "#arc 0 90\n");
    Oli_Graf_Arc(0, 0, 2, 0, 90);
    Fprintf_If_Open(s, "#arc -90 180 (270 to 450)\n");
    // The last argument is the sweep, not the end angle: the start -90 becomes 270, and 270 + 180
    // gives the 450 in the label.
    Oli_Graf_Arc(1, 1, 1, -90, 180);
    Fprintf_If_Open(s, "#polygon\n");
    Oli_Graf_Polygon(3, x, y);
    Fprintf_If_Open(s, "#circle\n");
    Oli_Graf_Filled_Circle(0, 0, 1);
    end_block(s);
  });
  EXPECT_GOLDEN("lines.oli", out);
}

TEST_F(PlotGolden, FilledBoxCornerOrder) {
  std::string out = capture([](FILE* s) {
    // usual axes: (2, 3), (0, 0) -> 0 3 2 0
    Oli_Graf_Open(s, 0, 0, 10, 10, 1, 0.0, nullptr);
    // The same two corners go into all three blocks, so differences between the records come from
    // axis direction and scale alone.
    Oli_Graf_Filled_Box(2, 3, 0, 0);
    end_block(s);
    // x reversed
    Oli_Graf_Open(s, 10, 0, 0, 10, 1, 0.0, nullptr);
    Oli_Graf_Filled_Box(2, 3, 0, 0);
    end_block(s);
    // y reversed, x scale 2 and y scale 0.5
    Oli_Graf_Open_Block(s, 0, 10, 10, 0, 2, 0.5, 0.0, nullptr);
    Oli_Graf_Filled_Box(2, 3, 0, 0);
    end_block(s);
  });
  EXPECT_GOLDEN("boxes.oli", out);
}

TEST_F(PlotGolden, Texts) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 10, 10, 2, 0.0, nullptr);
    // The angle is state that lasts until it is set again, hence the return to 0 before the
    // remaining texts.
    Oli_Graf_Set_Text_Angle(kPi / 2);
    Oli_Graf_Angled_Text(1, 1, "angled");
    Oli_Graf_Set_Text_Angle(0);
    Oli_Graf_Box_Text(1, 2, "box");
    Oli_Graf_Box_Printf(1, 3, 4, 1, "%.2f kN", 12.5);
    Oli_Graf_Box_Printf(1, 3, 1, 4, "%s", "226");
    Oli_Graf_Plain_Text(2, 1, "plain");
    // All anchor forms share the point (2, 2) and carry different letters, so the records differ
    // in nothing but anchoring and text.
    Oli_Graf_Anchor_Text(2, 2, "a");
    Oli_Graf_Anchor_Text_Left(2, 2, "l");
    Oli_Graf_Anchor_Text_Vertical(2, 2, "v");
    Oli_Graf_Anchor_Text_Below(2, 2, "b");
    Oli_Graf_Anchor_Text_Above(2, 2, "o");
    Oli_Graf_Boxed_Label(3, 3, 0.25, "x");
    end_block(s);
  });
  EXPECT_GOLDEN("texts.oli", out);
}

TEST_F(PlotGolden, ScaledAndRotatedBlock) {
  std::string out = capture([](FILE* s) {
    // Unequal scales together with a quarter turn pin the order of the two steps. The point (1, 0)
    // ends at distance 2 from the origin if it is scaled first, but at 0.5 if it is turned first.
    Oli_Graf_Open_Block(s, 0, 0, 4, 2, 2, 0.5, kPi / 2, nullptr);
    Oli_Graf_Line(1, 0, 0, 1);
    Oli_Graf_Filled_Box(0, 0, 2, 1);
    Oli_Graf_Box_Text(1, 0, "gedreht");
    const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    Oli_Graf_Triangle(x, y);
    end_block(s);
  });
  EXPECT_GOLDEN("rotated.oli", out);
}

TEST_F(PlotGolden, ColourRecordsAndShading) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 10, 10, 1, 0.0, nullptr);
    Fprintf_If_Open(s, "#colour off\n");
    // The group runs once with extended records still off after the reset and again after
    // Oli_Graf_Set_Extended(1), so the golden file shows what the switch changes for the same
    // calls.
    Oli_Graf_Group_Begin();
    Oli_Graf_Set_Fill_Index(3, 7);
    Oli_Graf_Set_Fill_RGB(200, 100, 50);
    Oli_Graf_Marker_61();
    Oli_Graf_Group_End();
    Fprintf_If_Open(s, "#colour on\n");
    Oli_Graf_Set_Extended(1);
    Oli_Graf_Group_Begin();
    Oli_Graf_Set_Fill_Index(3, 7);
    Oli_Graf_Set_Fill_RGB(200, 100, 50);
    Oli_Graf_Set_Fill_Lightness(20);
    Oli_Graf_Set_Line_RGB(255, 0, 0);
    Oli_Graf_Set_Line_Lightness(20);
    Oli_Graf_Set_Line_Lightness(-50);
    Oli_Graf_Marker_61();
    Oli_Graf_Marker_59();
    Oli_Graf_Marker_60();
    Oli_Graf_Group_End();
    Fprintf_If_Open(s, "#fill off\n");
    // Index and pattern are set after the fill mode is switched off, which shows what these calls
    // still write in that state.
    Oli_Graf_Set_Fill_Mode(0);
    Oli_Graf_Set_Fill_Index(4, 9);
    Oli_Graf_Fill_Pattern(9);
    for (int t = 0; t <= 5; ++t) Oli_Graf_Line_Type(t);
    end_block(s);
  });
  EXPECT_GOLDEN("colours.oli", out);
}

TEST_F(PlotGolden, DimensionLines) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 10, 10, 1, 0.0, nullptr);
    Fprintf_If_Open(s, "#cm 24.3 slashes\n");
    Oli_Graf_Dimension_Value(0, 0, 0, 24.3, 0, 0.1, 1);
    Fprintf_If_Open(s, "#dots, flags 8\n");
    // The flag applies to the dimensions that follow it. The slashed dimension above is drawn with
    // the state left by the reset, and the value 3 below replaces the 8.
    Oli_Graf_Set_Dim_Flag(8);
    Oli_Graf_Dimension_Guarded(0, 0, 1, 0, 0.1, 1, 0);
    Fprintf_If_Open(s, "#m 1.245\n");
    Oli_Graf_Set_Dim_Flag(3);
    Oli_Graf_Dimension_Metres(0, 0, 0, 1.245, 0.1);
    Fprintf_If_Open(s, "#mm 245.3\n");
    Oli_Graf_Dimension_Millimetres(0, 0, 245.3, 0, 0.1, 0);
    end_block(s);
  });
  EXPECT_GOLDEN("dimensions.oli", out);
}

TEST_F(PlotGolden, LevelMarks) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 10, 10, 1, 0.0, nullptr);
    Oli_Graf_Level_Mark(0, 0, "+0.00", 0, 1);
    Oli_Graf_Water_Level_Mark(0, 0, "GW", 1);
    Oli_Graf_Open(s, 0, 10, 10, 0, 1, 0.0, nullptr);  // y reversed
    Oli_Graf_Level_Value_Mark(0, 0, 0, "+250", "", 64, 1);
    end_block(s);
  });
  EXPECT_GOLDEN("levels.oli", out);
}

TEST_F(PlotGolden, LoadArrowsAndLineLoad) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 10, 10, 1, 0.0, nullptr);
    Fprintf_If_Open(s, "#load arrow -pi/2\n");
    // The seventh argument is the head type, 2 here and 3 in the next arrow.
    Oli_Graf_Load_Arrow(0, 0, -kPi / 2, 1, 0.2, 0.1, 2, 0.18, "10.0");
    Fprintf_If_Open(s, "#head type 3\n");
    Oli_Graf_Load_Arrow(0, 0, 0, 1, 0.2, 0.1, 3, 0.18, "H");
    Fprintf_If_Open(s, "#line load\n");
    Oli_Graf_Line_Load(0, 0, 0.3, 0, 0.5, 0.2, "5.00 kN/m\xFD");
    end_block(s);
  });
  EXPECT_GOLDEN("loads.oli", out);
}

TEST_F(PlotGolden, PlotFileHeaderAndEntities) {
  // mkstemp writes the generated name over the six X characters, so the path has to be a
  // modifiable array and not a pointer to a literal.
  char path[] = "/tmp/lists2_plotXXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  FILE* plot = fdopen(fd, "w");
  ASSERT_NE(plot, nullptr);
  std::string oli = capture([&](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 4, 2, 1, 0.0, nullptr);
    // The plot file is opened while a list block is open. From here the same drawing calls feed
    // both outputs, which is why two golden files are compared at the end.
    Plot_File_Open(plot, 0, 0, 4, 2, 0.5, 0.0, "Wand %d", 1);
    Oli_Graf_Line(0, 0, 1, 1);
    const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    Oli_Graf_Triangle(x, y);
    Oli_Graf_Filled_Box(0, 0, 2, 1);
    Oli_Graf_Box_Text(1, 1, "Text");
    Oli_Graf_Anchor_Text_Vertical(1, 1, "v");
    Oli_Graf_Group_Begin();
    Plot_File_Set_Pen(99);  // pen 41 inside the group only
    Plot_File_Set_Filling(-1);
    Oli_Graf_Line(0, 0, 0, 1);
    Oli_Graf_Triangle(x, y);  // no area entity while the filling is -1
    // Ending the group brings back the pen and the filling from before it, so the circle below is
    // drawn without pen 41 or filling -1.
    Oli_Graf_Group_End();
    Plot_File_Set_Layer(9);
    Oli_Graf_Filled_Circle(1, 1, 1);
    end_block(s);
    Oli_Graf_Open(s, 0, 2, 4, 0, 1, 0.0, nullptr);  // y reversed: plot y mirrored
    Oli_Graf_Line(0, 0, 1, 0.5);
    Oli_Graf_Plain_Text(1, 0.5, "p");
    end_block(s);
  });
  // The file has to be closed before it is read back, since buffered output might otherwise not
  // have reached the disk.
  EXPECT_EQ(Plot_File_Close(), 0);
  EXPECT_FALSE(Plot_File_Is_Open());
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::remove(path);
  EXPECT_GOLDEN("plot.plt", ss.str());
  EXPECT_GOLDEN("plot_side.oli", oli);
}

// A whole list with a text and the system sketch of an L-shaped wall in
// centimetres at the standard scale chosen for it: outline, dimensions with
// dots, axis cross, level marks, point loads and a line load.
TEST_F(PlotGolden, SystemSketchList) {
  std::string out = capture([](FILE* s) {
    Oli_Text(s, "Systemskizze der Wand");
    Oli_End_Text(s);
    const int index = Oli_Graf_Choose_Scale(15, 10, 2.0, 3.4);
    // A failed ASSERT_EQ returns from the lambda only; the golden comparison after the capture
    // still runs, on a shortened text.
    ASSERT_EQ(index, 3);
    const double scale = 1.0 / Oli_Graf_Standard_Scale(index);  // list cm per cm
    Oli_Graf_Captions c{};
    std::strcpy(c.line[0], "Wand 1");
    std::snprintf(c.line[3], sizeof c.line[3], "M 1:%d", Oli_Graf_Standard_Scale(index));
    // The window leaves room around the wall of 200 x 340 cm for dimensions, marks and loads: 60
    // cm on the left, right and top, and 40 cm below.
    Oli_Graf_Open(s, -60, -40, 260, 400, scale, 0.0, &c);
    Oli_Graf_Set_Dim_Flag(OLI_DIM_DOTS);
    Fprintf_If_Open(s, " 6 %lf\n", 0.035);
    // The corners run counter-clockwise from the lower left: a footing 200 wide and 40 high, with
    // a stem from x = 50 to 80 that rises to y = 340.
    const double wx[8] = {0, 200, 200, 80, 80, 50, 50, 0}, wy[8] = {0, 0, 40, 40, 340, 340, 40, 40};
    Oli_Graf_Fill_Pattern(64);
    Oli_Graf_Polygon(8, wx, wy);
    Oli_Graf_Polyline(8, wx, wy);
    // The four dimensions measure 200 and 30 across and 40 and 300 upwards; the vertical two share
    // the line x = -30 and meet at y = 40.
    Oli_Graf_Dimension_Guarded(0, -20, 200, -20, 0.1, 1, 0);
    Oli_Graf_Dimension_Guarded(50, 360, 80, 360, 0.1, 1, 0);
    Oli_Graf_Dimension_Guarded(-30, 0, -30, 40, 0.1, 1, 0);
    Oli_Graf_Dimension_Guarded(-30, 40, -30, 340, 0.1, 1, 0);
    Oli_Graf_Set_Fill_RGB(0, 100, 20);
    Oli_Graf_Set_Line_RGB(255, 255, 255);
    Oli_Graf_Axis_Cross(-50, 380, "z", "y", 1, -kPi / 2);
    Oli_Graf_Level_Value_Mark(230, 340, 0, "+3.40", "", 64, 1);
    Oli_Graf_Level_Value_Mark(230, 0, 0, "+0.00", "", 64, 1);
    Oli_Graf_Water_Level_Mark(150, 150, "", 1);
    Oli_Graf_Load_Arrow(50, 300, 0, 40, 10, 6, 2, 0.18, "H = 10.0");
    Oli_Graf_Load_Arrow(65, 340, 3 * kPi / 2, 40, 10, 6, 2, 0.18, "V = 25.0");
    // The load covers the top of the footing behind the stem, from x = 80 to 200 at y = 40.
    Oli_Graf_Line_Load(80, 40, 200, 40, 30, 0.2, "5.00 kN/m\xFD");
    Fprintf_If_Open(s, " -1\n");
  });
  EXPECT_GOLDEN("system_sketch.oli", out);
}

TEST_F(PlotGolden, GreyPlotHeader) {
  // The header goes directly to the given stream; no plot file is opened for it.
  std::string out = capture([](FILE* s) { Plot_File_Header_Grey(s, "grau", 0, 0, 10, 5); });
  EXPECT_GOLDEN("plot_grey.plt", out);
}

}  // namespace
