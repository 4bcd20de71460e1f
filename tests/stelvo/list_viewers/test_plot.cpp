// Behaviour of the list graphics: block state and orientation, the scale
// chooser, text angles, colour helpers, null streams, point arrays left as
// they were, arc pieces, placements, label sizes, dimension label forms,
// arrow lengths, line-load arrow counts and the plot selectors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/window/message.h"
#include "stelvo/core/messages.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/plotfile.h"
#include "support/golden.h"

namespace {

using zktest::capture;

// Drives the list graphics and the plot output through their calls and checks the text records
// they write. Many tests hand a lambda to capture, which supplies a stream and gives back the
// written text; lines_of, count_prefix and numbers then take that text apart. Others open with a
// null stream and look at the kept state, the bounding box or the returned values. The drawing
// calls take no handle: the last open call sets stream, scale, turn and directions for what
// follows, so it has to come first. The fixture clears this shared state around each test.
constexpr double kPi = 3.14159265358979323846;

// Cuts the text at newlines and drops them. A final newline adds no empty entry, so "a\nb\n" gives
// two lines and back() is the last record written. Empty text gives an empty vector, on which
// back() must not be called.
std::vector<std::string> lines_of(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find('\n', start);
    if (end == std::string::npos) end = s.size();
    out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Counts lines that begin with the prefix. Record codes start with a blank, and the callers choose
// the prefix with care: " 1 " with its closing blank counts line records but not " 18" or " 13".
int count_prefix(const std::string& s, const std::string& prefix) {
  int n = 0;
  for (const auto& l : lines_of(s))
    if (l.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

// Numbers of a record line after its code.
std::vector<double> numbers(const std::string& line) {
  // Works on one line, and the code itself is not in the result: " 18 3 ..." gives 3 at index 0
  // and the first corner at indexes 1 and 2.
  std::vector<double> out;
  const char* p = line.c_str();
  char* end;
  std::strtod(p, &end);  // the code
  p = end;
  for (;;) {
    double v = std::strtod(p, &end);
    // strtod leaves end at its start when it finds no number, so the loop ends at the end of the
    // line or at the first text, such as the opening mark of a label.
    if (end == p) break;
    out.push_back(v);
    p = end;
  }
  return out;
}

// Both modules keep their state between calls, including the current stream. Resetting before and
// after gives each test the defaults and leaves no stream pointer or fill mode behind for the next
// one.
class Plot : public ::testing::Test {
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

// A rising x gives code 1 and a falling one 3; for y the codes are 0 and 2. The orientation is the
// product of the two signs, so a window reversed both ways is back at 1.
TEST_F(Plot, WindowDirectionsGiveCodesAndOrientation) {
  struct Case {
    double x0, y0, x1, y1;
    int x_code, y_code;
    double orientation;
  } cases[] = {
      {0, 0, 1, 1, 1, 0, 1}, {1, 0, 0, 1, 3, 0, -1}, {0, 1, 1, 0, 1, 2, -1},
      {1, 1, 0, 0, 3, 2, 1}, {0, 0, 0, 0, 3, 2, 1},  // equal values count as reversed
  };
  for (const auto& c : cases) {
    Oli_Graf_Open(nullptr, c.x0, c.y0, c.x1, c.y1, 1, 0, nullptr);
    const Oli_Graf_State_Record* st = Oli_Graf_State();
    EXPECT_EQ(st->x_code, c.x_code);
    EXPECT_EQ(st->y_code, c.y_code);
    EXPECT_EQ(st->y_reversed, c.y_code == 2 ? 1 : 0);
    EXPECT_EQ(st->orientation, c.orientation);
    EXPECT_DOUBLE_EQ(st->y_sum, c.y0 + c.y1);
  }
}

TEST_F(Plot, TinyRotationLeavesWindowAndTurnedWindowKeepsDirections) {
  // A turn of 0.0004 is too small to count, so the window record repeats the input. Its order is
  // x0, x1, y0, y1, unlike the argument order x0, y0, x1, y1.
  std::string out = capture([](FILE* s) { Oli_Graf_Open(s, 0, 0, 4, 2, 1, 0.0004, nullptr); });
  EXPECT_NE(out.find("0.000000 4.000000 0.000000 2.000000\n"), std::string::npos);
  // x reversed window turned by 90 degrees: x0 becomes the largest turned x
  out = capture([](FILE* s) { Oli_Graf_Open(s, 4, 0, 0, 2, 1, kPi / 2, nullptr); });
  EXPECT_NE(out.find("2.000000 0.000000 -4.000000 0.000000\n"), std::string::npos) << out;
}

TEST_F(Plot, NullStreamKeepsStateAndWritesNothing) {
  // The y range falls from 10 to 0, which gives y_code 2 below. The scales 2 and 4 differ so that
  // x_scale and larger_scale can be told apart.
  Oli_Graf_Open_Block(nullptr, 0, 10, 10, 0, 2, 4, 0.0, nullptr);
  Oli_Graf_Reset_BBox();
  Oli_Graf_Set_Extended(1);
  Oli_Graf_Line(1, 2, 3, 4);
  const double x[3] = {0, 5, 0}, y[3] = {0, 0, -1};
  Oli_Graf_Polygon(3, x, y);
  Oli_Graf_Filled_Circle(0, 0, 1);
  Oli_Graf_Box_Printf(0, 0, 4, 4, "%s", "t");
  Oli_Graf_Dimension_Value(0, 0, 0, 1, 0, 0.1, 1);
  Oli_Graf_Level_Value_Mark(0, 0, 1, "a", "b", 64, 1);
  Oli_Graf_Line_Load(0, 0, 1, 0, 0.5, 0.2, "q");
  Oli_Graf_Load_Arrow(0, 0, 1, 1, 0.2, 0.1, 1, 0.2, "F");
  Oli_Graf_Set_Fill_RGB(1, 2, 3);
  const Oli_Graf_State_Record* st = Oli_Graf_State();
  EXPECT_EQ(st->stream, nullptr);
  EXPECT_EQ(st->x_scale, 2);
  EXPECT_EQ(st->larger_scale, 4);
  EXPECT_EQ(st->y_code, 2);
  EXPECT_EQ(st->fill_colour.blue, 3);
  // The box comes back as smallest x, smallest y, largest x, largest y. The largest x of 5 stems
  // from the polygon's second point and the largest y of 4 is already reached by the line's end at
  // (3, 4).
  double a, b, c, d;
  Oli_Graf_Get_BBox(&a, &b, &c, &d);
  EXPECT_DOUBLE_EQ(a, -1);  // the circle's square of half side = diameter
  EXPECT_DOUBLE_EQ(b, -1);
  EXPECT_DOUBLE_EQ(c, 5);
  EXPECT_DOUBLE_EQ(d, 4);
  // Each of the four outputs may be null, as the other tests rely on when they ask for one value.
  Oli_Graf_Get_BBox(nullptr, nullptr, nullptr, nullptr);
}

TEST_F(Plot, ClosedStreamIsForgotten) {
  FILE* list = std::tmpfile();
  FILE* other = std::tmpfile();
  ASSERT_NE(list, nullptr);
  Oli_Graf_Open(list, 0, 0, 10, 10, 2, 0, nullptr);
  // Redirecting and restoring makes the list stream both the current one and the one in the save
  // slot, so closing it has to clear two references.
  Oli_Graf_Redirect(other);
  Oli_Graf_Restore_Stream();
  Plot_File_Open(list, 0, 0, 1, 1, 1, 0, "t");
  // Must come before fclose: afterwards the FILE pointer is no longer valid, and a state still
  // holding it would write through it at the next drawing call. The plot output opened on the same
  // stream is dropped by this one call too.
  Oli_Graf_Stream_Closed(list);
  std::fclose(list);
  EXPECT_EQ(Oli_Graf_State()->stream, nullptr);
  EXPECT_FALSE(Plot_File_Is_Open());
  Oli_Graf_Reset_BBox();
  Oli_Graf_Line(0, 0, 1, 1);  // writes nothing, keeps the state
  Oli_Graf_Level_Mark(0, 0, "x", 1, 1);
  EXPECT_EQ(Oli_Graf_State()->x_scale, 2);
  // The line to (1, 1) still reached the bounding box although there was no stream to write to.
  double mx;
  Oli_Graf_Get_BBox(nullptr, nullptr, &mx, nullptr);
  EXPECT_EQ(mx, 1);
  Oli_Graf_Redirect(other);  // the saved stream was the closed one
  // Here the stream is closed while it is the redirected one. Restoring afterwards must not bring
  // back either closed stream, so the result stays null.
  Oli_Graf_Stream_Closed(other);
  Oli_Graf_Restore_Stream();
  EXPECT_EQ(Oli_Graf_State()->stream, nullptr);
  Oli_Graf_Stream_Closed(nullptr);
  std::fclose(other);
}

TEST_F(Plot, BoundingBoxIgnoresTextsAndUsesWorldPoints) {
  // Scale 3 and a quarter turn are set so that a box kept in list coordinates would show: the
  // corners (1, 2) and (3, 4) must come back unscaled and unturned.
  Oli_Graf_Open(nullptr, 0, 0, 10, 10, 3, kPi / 2, nullptr);
  Oli_Graf_Reset_BBox();
  Oli_Graf_Plain_Text(50, 50, "x");
  Oli_Graf_Box_Text(-50, -50, "x");
  double a, b, c, d;
  Oli_Graf_Get_BBox(&a, &b, &c, &d);
  // An empty box holds 1e100 as its smallest and -1e100 as its largest values, so the first point
  // added replaces both. Finding them here shows that the two texts added nothing.
  EXPECT_EQ(a, 1e100);
  EXPECT_EQ(d, -1e100);
  Oli_Graf_Filled_Box(1, 2, 3, 4);
  Oli_Graf_Get_BBox(&a, &b, &c, &d);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, 4);
}

TEST_F(Plot, LineInQuarterTurnMapsPoint) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, kPi / 2, nullptr);
    // A line of zero length puts the same turned point at both ends of the record, so the first
    // two numbers are enough to check.
    Oli_Graf_Line(1, 0, 1, 0);
  });
  const auto l = lines_of(out).back();
  auto v = numbers(l);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(v[0], 0, 1e-6);
  EXPECT_NEAR(v[1], -1, 1e-6);
  double lx, ly;
  // The direct conversion does not pass through the six decimals of a record, so the tolerance can
  // be 1e-12 here and not 1e-6.
  Oli_Graf_World_To_List(1, 0, &lx, &ly);
  EXPECT_NEAR(lx, 0, 1e-12);
  EXPECT_NEAR(ly, -1, 1e-12);
  Oli_Graf_World_To_List(1, 0, nullptr, nullptr);
}

// The result is an index into the standard scales, not the scale itself: index 3 stands for 1:50.
// A scale must be strictly smaller than q, so q = 0.04 passes over 1:25, which is equal, and takes
// 1:50.
TEST_F(Plot, ChooseScale) {
  // q = min(h / (100 H), w / (100 W))
  EXPECT_EQ(Oli_Graf_Choose_Scale(100, 100, 1, 1), 0);   // q = 1 > 1/5
  EXPECT_EQ(Oli_Graf_Choose_Scale(4, 100, 1, 1), 3);     // q = 0.04: 1/25 not below, 1/50 is
  EXPECT_EQ(Oli_Graf_Standard_Scale(3), 50);
  EXPECT_EQ(Oli_Graf_Choose_Scale(100, 0.2, 1, 1), 15);  // q = 0.002: 1/500 not below, 1/750 is
  EXPECT_EQ(Oli_Graf_Choose_Scale(100, 0.07, 1, 1), 17);  // q = 0.0007 > 1/1500
  // Index 18 lies behind the last scale and gives 0 instead of a scale number.
  EXPECT_EQ(Oli_Graf_Standard_Scale(18), 0);
  // The mode is set to drop just before the failing call. That it reads MESSAGE_MODE_STATUS
  // afterwards shows that the chooser switches the mode itself, which is why the text can be read
  // from the status line.
  Set_Message_Mode(MESSAGE_MODE_DROP);
  EXPECT_EQ(Oli_Graf_Choose_Scale(1, 1, 15, 1), -1);  // q = 1/1500 exactly
  EXPECT_EQ(Get_Message_State()->mode, MESSAGE_MODE_STATUS);
  EXPECT_NE(zw::status_line().find("Benötigter Maßstab für Darstellung in der Druckliste zu klein!"),
            std::string::npos)
      << zw::status_line();
  EXPECT_NE(zw::status_line().find("-> Geometriedaten überprüfen und korrigieren."),
            std::string::npos);
}

TEST_F(Plot, TextAngleIsReducedAndSignedByOrientation) {
  Oli_Graf_Open(nullptr, 0, 0, 1, 1, 1, 0, nullptr);
  Oli_Graf_Set_Text_Angle(7);
  EXPECT_DOUBLE_EQ(Oli_Graf_Text_Angle(), 7 - 2 * kPi);
  Oli_Graf_Set_Text_Angle(13);
  EXPECT_NEAR(Oli_Graf_Text_Angle(), 13 - 4 * kPi, 1e-12);
  Oli_Graf_Set_Text_Angle(-1);
  EXPECT_DOUBLE_EQ(Oli_Graf_Text_Angle(), -1);
  Oli_Graf_Open(nullptr, 1, 0, 0, 1, 1, 0, nullptr);  // orientation -1
  Oli_Graf_Set_Text_Angle(1);
  EXPECT_DOUBLE_EQ(Oli_Graf_Text_Angle(), -1);
}

// Trace of the one slot: the first begin saves 0.1, the second overwrites it with 0.2, and both
// ends restore 0.2. The angle 0.1 is lost, so nested groups do not return to the outer setting.
// The block's rotation of 0.5 is not touched by this.
TEST_F(Plot, GroupsHaveOneSaveSlot) {
  Oli_Graf_Open(nullptr, 0, 0, 1, 1, 1, 0.5, nullptr);
  Oli_Graf_Set_Text_Angle(0.1);
  Oli_Graf_Group_Begin();
  Oli_Graf_Set_Text_Angle(0.2);
  Oli_Graf_Group_Begin();
  Oli_Graf_Set_Text_Angle(0.3);
  Oli_Graf_Group_End();
  EXPECT_DOUBLE_EQ(Oli_Graf_Text_Angle(), 0.2);
  Oli_Graf_Group_End();
  EXPECT_DOUBLE_EQ(Oli_Graf_Text_Angle(), 0.2);  // the inner begin replaced the save
  EXPECT_DOUBLE_EQ(Oli_Graf_State()->rotation, 0.5);
}

TEST_F(Plot, ColourHelpers) {
  // Each part is first limited to 0 to 255, so 300 becomes 255 and -5 becomes 0. Red sits in the
  // lowest byte and blue in the third, hence 128 * 65536.
  EXPECT_EQ(Oli_Graf_Pack_RGB(300, -5, 128), 255 + 128 * 65536);
  int r, g, b;
  Oli_Graf_Unpack_RGB(0x123456, &r, &g, &b);
  EXPECT_EQ(r, 0x56);
  EXPECT_EQ(g, 0x34);
  EXPECT_EQ(b, 0x12);
  Oli_Graf_Unpack_RGB(0x123456, nullptr, nullptr, nullptr);
  // The expected values fit a lightness (largest plus smallest part, halved) multiplied by 1 + p /
  // 100 with hue and saturation kept: 200 and 50 give 125, times 1.2 is 150, and the parts become
  // 213, 129 and 87. Black has lightness 0 and stays black. The rows with p = 0 must come back
  // unchanged; they vary which part is largest and include a grey without hue.
  struct Case {
    int r, g, b;
    double p;
    int er, eg, eb;
  } cases[] = {
      {200, 100, 50, 20, 213, 129, 87}, {255, 0, 0, 20, 255, 51, 51},
      {0, 0, 0, 20, 0, 0, 0},           {17, 200, 90, 0, 17, 200, 90},
      {90, 17, 200, 0, 90, 17, 200},    {128, 128, 128, 0, 128, 128, 128},
      {10, 20, 250, 0, 10, 20, 250},    {250, 240, 5, 0, 250, 240, 5},
  };
  for (const auto& c : cases) {
    r = c.r;
    g = c.g;
    b = c.b;
    Oli_Graf_Shade_RGB(&r, &g, &b, c.p);
    EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(g, c.eg);
    EXPECT_EQ(b, c.eb);
  }
  // The index versions take a packed colour. Their exact result is left open here; a value below 0
  // would be no usable index.
  EXPECT_GE(Oli_Graf_Shade_Index_Lighter(Oli_Graf_Pack_RGB(200, 100, 50), 20), 0);
  EXPECT_GE(Oli_Graf_Shade_Index_Darker(Oli_Graf_Pack_RGB(200, 100, 50), 20), 0);
}

// Red and green of 250 leave little room upwards, so a lightness step of 50 would pass 255 without
// a limit. This record's code starts in the first column, so its prefix is "50 " without a leading
// blank, and rfind with position 0 serves as a test for a line start.
TEST_F(Plot, LighterShadeIsClampedInTheRecord) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    Oli_Graf_Set_Extended(1);
    Oli_Graf_Set_Fill_RGB(250, 250, 200);
    Oli_Graf_Set_Fill_Lightness(50);
  });
  for (const auto& l : lines_of(out))
    if (l.rfind("50 ", 0) == 0) {
      for (double v : numbers(l)) EXPECT_LE(v, 255);
    }
}

TEST_F(Plot, Comparators) {
  double v[5] = {3, 1, 2, 5, 4};
  std::qsort(v, 5, sizeof(double), Compare_Double_Desc);
  EXPECT_EQ(v[0], 5);
  EXPECT_EQ(v[4], 1);
  std::qsort(v, 5, sizeof(double), Compare_Double_Asc);
  EXPECT_EQ(v[0], 1);
  // The rows are sorted as units of two doubles, which is why the element size is sizeof p[0].
  // Falling by the second value the order is {1, 3}, {0, 2}, {2, 1}; rising, the row {2, 1} comes
  // first.
  double p[3][2] = {{0, 2}, {1, 3}, {2, 1}};
  std::qsort(p, 3, sizeof p[0], Compare_Second_Double_Desc);
  EXPECT_EQ(p[0][1], 3);
  std::qsort(p, 3, sizeof p[0], Compare_Second_Double_Asc);
  EXPECT_EQ(p[0][0], 2);
}

TEST_F(Plot, RedirectAndRestore) {
  FILE* other = std::tmpfile();
  std::string out = capture([&](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    Oli_Graf_Redirect(other);
    Oli_Graf_Fill_Empty();
    Oli_Graf_Restore_Stream();
    Oli_Graf_Fill_Pattern(3);
  });
  // The empty fill must be missing here because it went to the other stream, and the pattern set
  // after the restore must be back in the first one. The position behind 0 shows that the other
  // file did receive something.
  EXPECT_EQ(count_prefix(out, " 20  0"), 0);
  EXPECT_EQ(count_prefix(out, " 20  3"), 1);
  EXPECT_GT(std::ftell(other), 0);
  std::fclose(other);
}

TEST_F(Plot, PolygonLeavesCallerArrays) {
  double x[4] = {0.1, 1.3, 2.7, 0.4}, y[4] = {0.2, 0.9, 3.3, 2.2};
  // Copies for an exact comparison. With a turn of 0.7, a routine that turned the points in place
  // and turned them back would leave rounding differences, which EXPECT_EQ on doubles would show.
  const std::vector<double> x0(x, x + 4), y0(y, y + 4);
  capture([&](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0.7, nullptr);
    Oli_Graf_Polygon(4, x, y);
    Oli_Graf_Fill_Polygon(4, x, y);
    Oli_Graf_Band(0, 0, 2, 2, 0.5, 1);
  });
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(x[i], x0[i]);
    EXPECT_EQ(y[i], y0[i]);
  }
}

TEST_F(Plot, FillSwitchOffDropsFilledPolygonsButKeepsBoxes) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    // With mode 0 no filled polygon record may appear, whether asked for by Fill_Polygon or by a
    // band. The four line records are the sides of one band outline, and the filled box is written
    // all the same.
    Oli_Graf_Set_Fill_Mode(0);
    const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    Oli_Graf_Fill_Polygon(3, x, y);
    Oli_Graf_Band(0, 0, 1, 0, 0.2, 0);
    Oli_Graf_Band(0, 0, 1, 0, 0.2, 1);
    Oli_Graf_Filled_Box(0, 0, 1, 1);
  });
  EXPECT_EQ(count_prefix(out, " 18"), 0);
  EXPECT_EQ(count_prefix(out, " 1 "), 4);
  EXPECT_EQ(count_prefix(out, " 24"), 1);
}

TEST_F(Plot, BandCornersAroundTheSegment) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    Oli_Graf_Band(0, 0, 2, 0, 0.4, 0);
  });
  auto v = numbers(lines_of(out).back());
  ASSERT_EQ(v.size(), 9u);
  // The first number is the corner count, so the corners start at index 1. Half the width of 0.4
  // lies on each side of the axis: the lower side runs from start to end, then the upper side runs
  // back.
  const double expect[8] = {0, -0.2, 2, -0.2, 2, 0.2, 0, 0.2};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[1 + i], expect[i], 1e-9);
}

TEST_F(Plot, ArcPieceCounts) {
  // Sweeps of exactly 90 and 180 degrees are cut into steps of 5.625 degrees, giving 16 and 32
  // pieces. Others break at multiples of 11.25 degrees: from 10 to 210 these are 11.25 to 202.5,
  // 18 inner points and so 19 pieces. A full circle has 32.
  struct Case {
    double start, sweep;
    int pieces;
  } cases[] = {{0, 90, 16}, {-90, 180, 32}, {0, 360, 32}, {45, 90, 16}, {10, 200, 19}};
  for (const auto& c : cases) {
    std::string out = capture([&](FILE* s) {
      Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
      Oli_Graf_Arc(0, 0, 2, c.start, c.sweep);
    });
    EXPECT_EQ(count_prefix(out, " 1 "), c.pieces) << c.start << " " << c.sweep;
    // ends at the arc point of start + sweep
    auto v = numbers(lines_of(out).back());
    const double e = (c.start + c.sweep) * kPi / 180;
    // The size argument 2 is a diameter, so the end point lies on a circle of radius 1. Numbers 2
    // and 3 of a line record are its second point.
    EXPECT_NEAR(v[2], std::cos(e), 1e-6);
    EXPECT_NEAR(v[3], std::sin(e), 1e-6);
  }
}

TEST_F(Plot, RoundArcAndRoundCircleUseTheXScale) {
  std::string out = capture([](FILE* s) {
    // x scale 2 and y scale 1. A round shape takes its radius times the x scale in both
    // directions, while its centre follows each axis's own scale; otherwise it would come out as
    // an ellipse.
    Oli_Graf_Open_Block(s, 0, 0, 1, 1, 2, 1, 0, nullptr);
    Oli_Graf_Round_Arc(0, 1, 2, 0, 90);
    Oli_Graf_Round_Filled_Circle(0, 1, 2);
  });
  auto l = lines_of(out);
  // The filled circle is one record at the end, so the last arc piece is the line before it.
  auto last_arc = numbers(l[l.size() - 2]);
  EXPECT_NEAR(last_arc[2], 0, 1e-6);
  EXPECT_NEAR(last_arc[3], 1 + 2, 1e-6);  // y = 1 * 1 + r * 2
  auto circle = numbers(l.back());
  EXPECT_EQ(circle[0], 32);
  // Corner 8 of 32 lies at 8 * 11.25 = 90 degrees. Two numbers per corner after the count, plus
  // one for y, make index 18.
  EXPECT_NEAR(circle[1 + 2 * 8 + 1], 3, 1e-6);  // corner at 90 degrees
}

TEST_F(Plot, RingSectorOblongAndHoles) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    Oli_Graf_Filled_Ring(0, 0, 2, 1);
    Oli_Graf_Filled_Sector(0, 0, 2, 0, 90);
    Oli_Graf_Filled_Oblong(0, 0, 4, 2);
    Oli_Graf_Box_With_Hole(0, 0, 4, 4, 1, 1, 2, 2);
    Oli_Graf_Box_With_Hole(0, 0, 4, 4, 0, 1, 2, 2);  // touches the edge: no hole
    const double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 4, 4};
    // One hole polygon of three points; its coordinates are in hx and hy. Round holes are given by
    // centre and area instead.
    const int counts[1] = {3};
    const double hx[3] = {1, 2, 1}, hy[3] = {1, 1, 2};
    const double cx[1] = {3}, cy[1] = {3}, area[1] = {kPi * 0.25};
    Oli_Graf_Polygon_With_Holes(4, x, y, 1, counts, hx, hy, 1, cx, cy, area);
  });
  auto l = lines_of(out);
  // Keeps the filled polygons, filled boxes and fill patterns and leaves out other records, so
  // that the fixed indexes below do not depend on lines written in between.
  std::vector<std::string> recs;
  for (auto& s : l)
    if (s.rfind(" 18", 0) == 0 || s.rfind(" 24", 0) == 0 || s.rfind(" 20", 0) == 0) recs.push_back(s);
  ASSERT_EQ(recs.size(), 12u);
  EXPECT_EQ(numbers(recs[0])[0], 66);
  EXPECT_EQ(numbers(recs[1])[0], 3 + 7);  // centre, start, 7 steps of pi/16 inside, end
  EXPECT_EQ(numbers(recs[2])[0], 34);
  EXPECT_EQ(recs[3].rfind(" 24", 0), 0u);
  // The hole is drawn over the full box: the pattern is set to empty, then the hole's own box
  // follows. The order matters, since the larger box would cover the hole if it came later.
  EXPECT_EQ(recs[4], " 20  0");
  EXPECT_EQ(recs[5].rfind(" 24", 0), 0u);
  EXPECT_EQ(recs[6].rfind(" 24", 0), 0u);
  EXPECT_EQ(recs[7], " 20  0");
  EXPECT_EQ(numbers(recs[8])[0], 4);
  EXPECT_EQ(recs[9], " 20  0");
  EXPECT_EQ(numbers(recs[10])[0], 3);
  auto circle = numbers(recs[11]);
  EXPECT_EQ(circle[0], 32);
  EXPECT_NEAR(circle[1], 3.5, 1e-9);  // radius sqrt(area / pi) = 0.5
}

TEST_F(Plot, CentredShapesAndOblongOutline) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    Oli_Graf_Centred_Rectangle(1, 1, 2, 4);
    Oli_Graf_Centred_Box(1, 1, 2, 4);
    Oli_Graf_Oblong(0, 0, 4, 2);
  });
  auto l = lines_of(out);
  // Five opening lines come before the first record, hence index 5. Centre (1, 1) with width 2 and
  // height 4 gives x from 0 to 2 and y from -1 to 3.
  EXPECT_EQ(l[5], " 1  0.000000 -1.000000 0.000000 3.000000");  // from the lower left corner
  EXPECT_EQ(l[8], " 1  2.000000 -1.000000 0.000000 -1.000000");
  // A filled box is written as its upper left and then its lower right corner, here (0, 3) and (2,
  // -1).
  EXPECT_EQ(l[9], " 24  0.000000 3.000000 2.000000 -1.000000");
  EXPECT_EQ(count_prefix(out, " 1 "), 4 + 34);  // two half circles of 17 points, closed
  double a, b, c, d;
  Oli_Graf_Get_BBox(&a, &b, &c, &d);
  EXPECT_NEAR(a, -2, 1e-9);
  EXPECT_NEAR(c, 2, 1e-9);
}

TEST_F(Plot, PlotAreasWithHoles) {
  FILE* plot = std::tmpfile();
  ASSERT_NE(plot, nullptr);
  std::string oli = capture([&](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 10, 10, 1, 0, nullptr);
    // With both outputs open, one drawing call writes to the list and to the plot file. The list
    // text is not looked at here; the checks read the plot file.
    Plot_File_Open_Grey(plot, 0, 0, 10, 10, 1, 0, "%s", "grau");
    EXPECT_EQ(Plot_File_Get_State()->colours, 5);
    Oli_Graf_Filled_Ring(5, 5, 2, 1);
    Oli_Graf_Box_With_Hole(0, 0, 4, 4, 1, 1, 2, 2);
    const double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 4, 4};
    const int counts[1] = {3};
    const double hx[3] = {1, 2, 1}, hy[3] = {1, 1, 2};
    const double cx[1] = {3}, cy[1] = {3}, area[1] = {kPi * 0.25};
    Oli_Graf_Polygon_With_Holes(4, x, y, 1, counts, hx, hy, 1, cx, cy, area);
    Oli_Graf_Filled_Sector(0, 0, 2, 0, 90);
  });
  std::fflush(plot);
  // Changing from writing to reading on one FILE needs a flush or a positioning call in between.
  // The read is finished before Plot_File_Close, so body holds what was written up to that point.
  std::rewind(plot);
  std::string body;
  char buffer[8192];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, plot)) > 0) body.append(buffer, n);
  Plot_File_Close();
  // Drops the header so that the line indexes count from "*ENTITIES" and do not depend on the
  // header's length.
  body = body.substr(body.find("*ENTITIES"));
  const auto l = lines_of(body);
  ASSERT_GE(l.size(), 30u);
  EXPECT_EQ(l[3], "-opengroup");
  // The number after "-area /" is the count of holes: 1 for the ring and the box, 2 for the
  // polygon and 0 for the sector.
  EXPECT_EQ(l[4], "-area / 1 0");
  // A circle is given by its point at 90 degrees and its radius: centre (5, 5) and diameter 2 give
  // (5, 6) and 1. The numbers after @ and # run on from one shape to the next.
  EXPECT_EQ(l[5], " 2 0 ( @1 ( @1 5.000000 6.000000 ) #2 0 0 0 1.000000 )");
  EXPECT_EQ(l[7], " 2 0 ( @3 ( @3 5.000000 5.500000 ) #4 0 0 0 0.500000 )");
  EXPECT_EQ(l[9], "-closegroup");
  EXPECT_EQ(l[10], "-area / 1 0");  // box with its hole
  EXPECT_EQ(l[11].substr(0, 4), " 4 0");
  EXPECT_EQ(l[15].substr(0, 4), " 4 0");
  EXPECT_EQ(l[19], "-area / 2 0");  // polygon with a polygon hole and a circular hole
  EXPECT_EQ(l[20].substr(0, 4), " 4 0");
  EXPECT_EQ(l[24].substr(0, 4), " 3 0");
  EXPECT_EQ(l[27], " 2 0 ( @20 ( @20 3.000000 3.500000 ) #21 0 0 0 0.500000 )");
  EXPECT_EQ(l[29], "-opengroup");  // the sector
  EXPECT_EQ(l[30], "-area / 0 0");
}

TEST_F(Plot, PlacementCodesAndAnchors) {
  // The code is 200 plus a part for h (3 gives 1, 4 gives 2, 1 gives 4) plus a part for v (0 gives
  // 0, 4 gives 8, 2 gives 24), so v = 4 and h = 1 make 212. The last two rows show that other
  // values fall back differently: v = 1 counts as 2 in the code but as 4 in the anchor, and h = 7
  // counts as 3 in the code but as 4 in the anchor.
  struct Case {
    int v, h, code, anchor;
  } cases[] = {{0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, {4, 3, 209, 4}, {4, 4, 210, 5},
               {4, 1, 212, 6}, {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9}, {1, 4, 226, 5},
               {4, 7, 209, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(Oli_Graf_Placement_Code(c.v, c.h), c.code) << c.v << " " << c.h;
    EXPECT_EQ(Oli_Graf_Placement_Anchor(c.v, c.h), c.anchor) << c.v << " " << c.h;
  }
}

TEST_F(Plot, FormattedTextsAreCutAt255) {
  std::string longtext(400, 'x');
  std::string out = capture([&](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    Oli_Graf_Box_Printf(0, 0, 4, 4, "%s", longtext.c_str());
  });
  // The closing mark must follow straight after the 255th character, so the cut applies to the
  // text and not to the finished record.
  EXPECT_NE(out.find("\xAE" + std::string(255, 'x') + "\xAF"), std::string::npos);
}

TEST_F(Plot, LabelBoxAndCircleSizes) {
  // Gives the corners of the label's filled box as left, top, right, bottom, so width is b[2] -
  // b[0] and height is b[1] - b[3]. The result is empty if no box was written.
  auto box_of = [](const char* text, double h) {
    std::string out = capture([&](FILE* s) {
      Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
      Oli_Graf_Boxed_Label(0, 0, h, text);
    });
    for (const auto& l : lines_of(out))
      if (l.rfind(" 24", 0) == 0) return numbers(l);
    return std::vector<double>{};
  };
  auto b = box_of("1", 0.25);
  EXPECT_NEAR(b[2] - b[0], 0.4, 1e-9);
  EXPECT_NEAR(b[1] - b[3], 0.4, 1e-9);
  b = box_of("123", 0.25);
  EXPECT_NEAR(b[2] - b[0], 0.96, 1e-9);
  // Gives the circle's diameter: the centre is at 0, so the first corner's x is the radius. -1
  // stands for no circle found and cannot match a real size.
  auto circle_of = [](const char* text) {
    std::string out = capture([&](FILE* s) {
      Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
      Oli_Graf_Circled_Text(0, 0, 0.2, 2, text);
    });
    for (const auto& l : lines_of(out))
      if (l.rfind(" 18", 0) == 0) return numbers(l)[1] * 2;
    return -1.0;
  };
  EXPECT_NEAR(circle_of("12"), 2 * 1.52 * 0.2 / 2, 1e-6);
  // A single character is sized as if it were one and a half, giving 0.228 against 0.304 for two;
  // an empty text gives a circle of size 0.
  EXPECT_NEAR(circle_of("1"), 1.5 * 1.52 * 0.2 / 2, 1e-6);
  EXPECT_NEAR(circle_of(""), 0, 1e-9);
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    Oli_Graf_Circled_Number(0, 0, 0.2, 1, 7);
    Oli_Graf_Label_Frame(0, 0, 0.2, 1, "ab");
    Oli_Graf_Boxed_Number(0, 0, 0.2, 42);
  });
  // Joined with newlines, the search also fixes the order of the records: pattern, colour and line
  // settings have to stand directly before the 32 corners.
  EXPECT_NE(out.find(" 38 0   0\n 20  0\n 4 2\n 18 32"), std::string::npos);
  // The literal is split because a hex escape takes in each hex digit that follows; "\xAE7" would
  // be read as one escape and not as the mark and a 7.
  EXPECT_NE(out.find("\xAE" "7\xAF"), std::string::npos);
  EXPECT_NE(out.find(" 4 2\n 30\n"), std::string::npos);
  EXPECT_NE(out.find(" 13 0.200000\n 30\n"), std::string::npos);
  EXPECT_NE(out.find("\xAE" "42\xAF"), std::string::npos);
}

TEST_F(Plot, FillLegendLayout) {
  std::string out = capture([](FILE* s) { Oli_Graf_Fill_Legend(s); });
  EXPECT_NE(out.find("Schichtdarstellung"), std::string::npos);
  EXPECT_NE(out.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"),
            std::string::npos);
  // Cells are 2.5 wide and 2 high, six to a row, with y growing downwards. Pattern 6 therefore
  // starts the second row at (0, 2), and 64 = 10 * 6 + 4 lands at (10, 20), with its number in the
  // middle at (11.25, 21).
  EXPECT_NE(out.find(" 20  6\n 24  0.000000 2.000000 2.500000 4.000000\n"), std::string::npos);
  EXPECT_NE(out.find(" 20  64\n 24  10.000000 20.000000 12.500000 22.000000\n"), std::string::npos);
  EXPECT_NE(out.find("11.250000 21.000000 11.250000 21.000000 210 \xAE" "64\xAF\n -1\n"),
            std::string::npos);
  // Patterns 0 to 64 are 65 cells, and 130 is two box records for each.
  EXPECT_EQ(count_prefix(out, " 24"), 130);
}

TEST_F(Plot, DimensionLabelForms) {
  // Lengths are rounded to half centimetres, the half going into the superscript: 24.2 gives 24,
  // 24.3 gives 24.5 and 24.8 gives 25. The change to metres is decided after rounding, so 99.8
  // becomes 100 and prints as "1.00".
  struct Cm {
    double length;
    const char* text;
    const char* sup;
  } cm[] = {{24.2, "24", ""},    {24.3, "24", "5"},    {24.7, "24", "5"}, {24.8, "25", ""},
            {124.5, "1.24", "5"}, {99.8, "1.00", ""}, {5.0, "5", ""}};
  char text[20], sup[5];
  for (const auto& c : cm) {
    Oli_Graf_Dimension_Cm_Text(c.length, 1, text, sup, nullptr);
    EXPECT_STREQ(text, c.text) << c.length;
    EXPECT_STREQ(sup, c.sup) << c.length;
  }
  Oli_Graf_Dimension_Cm_Text(24.3, -1, text, sup, nullptr);  // tenths superscript
  EXPECT_STREQ(text, "24");
  EXPECT_STREQ(sup, "3");
  // Metres follow the same half centimetre rounding: 0.245 is 24.5 cm and prints without a metre
  // part, while 1.248 is 124.8 cm and becomes "1.25".
  struct M {
    double length;
    const char* text;
    const char* sup;
  } m[] = {{0.245, "24", "5"}, {0.248, "25", ""}, {1.248, "1.25", ""}, {1.245, "1.24", "5"},
           {2.0, "2.00", ""}};
  for (const auto& c : m) {
    Oli_Graf_Dimension_M_Text(c.length, text, sup);
    EXPECT_STREQ(text, c.text) << c.length;
    EXPECT_STREQ(sup, c.sup) << c.length;
  }
  Oli_Graf_Dimension_Mm_Text(245.3, text, sup, nullptr);
  EXPECT_STREQ(text, "245");
  EXPECT_STREQ(sup, "3");
  Oli_Graf_Dimension_Mm_Text(245.0, text, sup, nullptr);
  // Without tenths the millimetre form leaves one blank in the superscript, unlike the centimetre
  // form, which leaves it empty.
  EXPECT_STREQ(sup, " ");
}

TEST_F(Plot, DimensionStaggerAndModes) {
  Oli_Graf_Open(nullptr, 0, 0, 1, 1, 1, 0, nullptr);
  // a label longer than the dimension alternates 2.0, 3.2, 2.0
  EXPECT_EQ(Oli_Graf_Dimension(0, 0, 0.5, 0, 0.1, "1234", "", 1.0, 0), 2.0);
  // The toggle lives on between calls, so these calls depend on their order. The fitting label
  // further down sets it back; without that the next long label would return 3.2 instead of 2.0.
  EXPECT_EQ(Oli_Graf_Dimension(0, 0, 0.5, 0, 0.1, "1234", "", 1.0, 0), 3.2);
  EXPECT_EQ(Oli_Graf_Dimension(0, 0, 0.5, 0, 0.1, "1234", "", 1.0, 0), 2.0);
  EXPECT_EQ(Oli_Graf_Dimension(0, 0, 0.5, 0, 0.1, "1", "", 0.1, 0), 0.0);  // resets the toggle
  EXPECT_EQ(Oli_Graf_Dimension(0, 0, 0.5, 0, 0.1, "1234", "", 1.0, 0), 2.0);
  EXPECT_EQ(Oli_Graf_Dimension(0, 0, 0.001, 0, 0.1, "1", "", 0, 0), 0.0);
  // guarded unit and short metres write nothing
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    // A unit of 0.000001 or 0 is refused before anything is drawn, and a metre dimension of 0.004
    // is too short to show. All three return 0.0 as a fitting label does, so the missing records
    // are the real check.
    EXPECT_EQ(Oli_Graf_Dimension_Guarded(0, 0, 1, 0, 0.1, 0.000001, 0), 0.0);
    EXPECT_EQ(Oli_Graf_Dimension_Value(0, 0, 0, 1, 0, 0.1, 0), 0.0);
    EXPECT_EQ(Oli_Graf_Dimension_Metres(0, 0, 0.004, 0, 0.1), 0.0);
  });
  EXPECT_EQ(count_prefix(out, " 30"), 0);
  // mode -2 with a label longer than the value: before the first point
  out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 100, 100, 1, 0, nullptr);
    Oli_Graf_Dimension_Value(-2, 0, 0, 0.3, 0, 0.1, 1);  // "0" with "5": T 0.2 > V 0
    Oli_Graf_Dimension_Value(2, 0, 0, 0.3, 0, 0.1, 1);
    Oli_Graf_Dimension_Value(2, 0, 0, 1, 0, 0.1, 1);  // "1": fits, centred
  });
  // Collects the x of each label position. For the dimension from 0 to 0.3 with text height 0.1
  // the label stands one height outside, at -0.1 or 0.4; the one from 0 to 1 fits and is centred
  // at 0.5.
  std::vector<double> xs;
  for (const auto& l : lines_of(out))
    if (l.rfind(" 10 ", 0) == 0) xs.push_back(numbers(l)[0]);
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_NEAR(xs[0], -0.1, 1e-9);  // x1 - n h
  EXPECT_NEAR(xs[1], 0.4, 1e-9);   // x2 + n h
  EXPECT_NEAR(xs[2], 0.5, 1e-9);
}

TEST_F(Plot, DimensionInYReversedBlockTurnsText) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 1, 1, 0, 1, 0, nullptr);
    Oli_Graf_Dimension_Value(0, 0, 0, 1, 0, 0.1, 1);
  });
  EXPECT_NE(out.find(" 14 -180.000000 0\n"), std::string::npos) << out;
  // The slanted tick at the first point reaches 0.6 of the text height to each side, 0.06 at
  // height 0.1.
  EXPECT_NE(out.find(" 1  -0.060000 0.060000 0.060000 -0.060000\n"), std::string::npos);
}

TEST_F(Plot, DimensionPointsChain) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 10, 10, 1, 0, nullptr);
    // The points are out of order on purpose. Along the x direction they are sorted to 0, 1.25 and
    // 2, and the differing y values do not enter. Three points give two dimensions, 1.25 and 0.75,
    // the second printed as "75" in centimetres.
    const double x[3] = {2.0, 0.0, 1.25}, y[3] = {5, 3, 7};
    Oli_Graf_Dimension_Points(3, x, y, 0, 0, 3, 0, 0.1);
  });
  std::vector<std::string> labels;
  for (const auto& l : lines_of(out))
    if (l.rfind(" 10 ", 0) == 0) labels.push_back(l.substr(l.find('\xAE')));
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0], "\xAE" "1.25\xAF");
  EXPECT_EQ(labels[1], "\xAE" "75\xAF");
}

TEST_F(Plot, AxisCrossAndArrowMark) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    Oli_Graf_Axis_Cross(0, 0, "z", "y", 0.5, -kPi / 2);
  });
  // The text height does not shrink in proportion to the cross: size 0.5 gives 0.1875 and size 1
  // gives 0.25.
  EXPECT_NE(out.find(" 13 0.187500\n"), std::string::npos);
  EXPECT_EQ(count_prefix(out, " 18 3"), 2);
  EXPECT_EQ(count_prefix(out, " 9 "), 2);
  out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    Oli_Graf_Set_Fill_Mode(0);
    Oli_Graf_Axis_Cross(0, 0, "z", "y", 1, 0);
  });
  EXPECT_NE(out.find(" 13 0.250000\n"), std::string::npos);
  // With filling off both arrow heads are left out and the two axis lines remain.
  EXPECT_EQ(count_prefix(out, " 18"), 0);
  EXPECT_EQ(count_prefix(out, " 1 "), 2);
  EXPECT_NE(out.find(" 20  0\n"), std::string::npos);

  // With x scale 2 and y scale 1, a size of 1 on the list is 0.5 in x and 1 in y. The y scale is
  // used at pi / 2 and 3 pi / 2; other angles take the x scale, and the same direction written as
  // -pi / 2 is among them.
  struct Case {
    double angle, length;
  } cases[] = {{0, 0.5}, {kPi, 0.5}, {kPi / 2, 1}, {3 * kPi / 2, 1}, {-kPi / 2, 0.5}, {1, 0.5}};
  for (const auto& c : cases) {
    out = capture([&](FILE* s) {
      Oli_Graf_Open_Block(s, 0, 0, 1, 1, 2, 1, 0, nullptr);
      Oli_Graf_Arrow_Mark(0, 0, 1, c.angle, "z");
    });
    // the tip of the head triangle is the arrow's end
    for (const auto& l : lines_of(out))
      if (l.rfind(" 18 3", 0) == 0) {
        auto v = numbers(l);
        // Brings the tip back to world lengths: x is divided by its scale of 2, while y has scale
        // 1 and stays.
        const double lx = v[1] / 2, ly = v[2];
        EXPECT_NEAR(std::hypot(lx, ly), c.length, 1e-9) << c.angle;
      }
  }
}

TEST_F(Plot, LoadArrowLabelCodesAndLineLoadCounts) {
  // The label's placement follows the arrow's direction. -pi / 2 and 3 pi / 2 have to give the
  // same code, and an angle just past 7 pi / 4 already counts as 0.
  struct Case {
    double angle;
    int code;
  } cases[] = {{0, 212}, {kPi / 2, 226}, {kPi, 209}, {3 * kPi / 2, 202}, {-kPi / 2, 202},
               {7 * kPi / 4 + 0.01, 212}};
  for (const auto& c : cases) {
    std::string out = capture([&](FILE* s) {
      Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
      Oli_Graf_Load_Arrow(0, 0, c.angle, 1, 0.2, 0.1, 0, 0.2, "F");
    });
    EXPECT_NE(out.find(" " + std::to_string(c.code) + " \xAE" "F"), std::string::npos) << c.angle;
    // The unfilled arrow is a shaft and two head strokes.
    EXPECT_EQ(count_prefix(out, " 1 "), 3);
  }
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    Oli_Graf_Load_Arrow(0, 0, 0, 1, 0.2, 0.1, 1, 0.2, "F");
  });
  EXPECT_EQ(count_prefix(out, " 1 "), 4);  // shaft and the closed head outline
  // A list length of 2 at a spacing of 0.2 gives 10 gaps and 11 arrows, whether it comes from the
  // load's length or from the scale. The short load of 0.3 still gets 3, and a load of almost no
  // length gets none.
  struct Load {
    double x1, x2, scale;
    int arrows;
  } loads[] = {{0, 0.3, 1, 3}, {0, 2, 1, 11}, {1, 0, 1, 3}, {0, 1, 2, 11}, {0, 0.000001, 1, 0}};
  for (const auto& c : loads) {
    out = capture([&](FILE* s) {
      Oli_Graf_Open(s, 0, 0, 1, 1, c.scale, 0, nullptr);
      Oli_Graf_Line_Load(c.x1, 0, c.x2, 0, 0.5, 0.2, "");
    });
    EXPECT_EQ(count_prefix(out, " 18 3"), c.arrows) << c.x1 << " " << c.x2;
    if (c.arrows) {
      // The label record is written even when its text is empty.
      EXPECT_NE(out.find("210 \xAE\xAF"), std::string::npos);
    }
  }
}

TEST_F(Plot, FixedArrowsNegateInYReversedBlock) {
  // Gives the far end of the first line record, which runs x1, y1, x2, y2: index 3, the y, for the
  // vertical arrow, but index 2, the x, for the horizontal one, in spite of the name. Without a
  // line it gives 0, which matches neither 1 nor -1.
  auto tail_y = [](double y0, double y1, bool vertical) {
    std::string out = capture([&](FILE* s) {
      Oli_Graf_Open(s, 0, y0, 1, y1, 1, 0, nullptr);
      if (vertical) Oli_Graf_Vertical_Arrow(0, 0, 1, "V");
      else Oli_Graf_Horizontal_Arrow(0, 0, 1, "H");
    });
    for (const auto& l : lines_of(out))
      if (l.rfind(" 1 ", 0) == 0) return vertical ? numbers(l)[3] : numbers(l)[2];
    return 0.0;
  };
  EXPECT_NEAR(tail_y(0, 1, true), 1, 1e-9);
  EXPECT_NEAR(tail_y(1, 0, true), -1, 1e-9);
  EXPECT_NEAR(tail_y(0, 1, false), 1, 1e-9);
  EXPECT_NEAR(tail_y(1, 0, false), -1, 1e-9);
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open(s, 0, 0, 1, 1, 1, 0, nullptr);
    Oli_Graf_Horizontal_Arrow(0, 0, 1, "H");
    Oli_Graf_Moment_Arrow(0, 0, 1, 0, kPi / 2, 0.2, 0.1, 2, 0.2, "M");
    Oli_Graf_Arrow_Between(0, 0, 1, 0, 0.2, 0.1, 0);
  });
  EXPECT_NE(out.find(" 226 \xAE" "H"), std::string::npos);
  EXPECT_NE(out.find(" 4 2\n 38 0   0\n 20  55\n"), std::string::npos);
  EXPECT_NE(out.find("\xAE" "M\xAF"), std::string::npos);
}

TEST_F(Plot, PlotSelectorsClampAndGroupsRestore) {
  // The selectors work without an open plot file and keep the limited value. Pens run from 0 to 41
  // and fillings from -1 to 17, where -1 is a valid value and not an error.
  Plot_File_Set_Pen(99);
  EXPECT_EQ(Plot_File_Get_State()->pen, 41);
  Plot_File_Set_Pen(-3);
  EXPECT_EQ(Plot_File_Get_State()->pen, 0);
  Plot_File_Set_Line_Type(4);
  EXPECT_EQ(Plot_File_Get_State()->line_type, 3);
  Plot_File_Set_Filling(99);
  EXPECT_EQ(Plot_File_Get_State()->filling, 17);
  Plot_File_Set_Filling(-2);
  EXPECT_EQ(Plot_File_Get_State()->filling, -1);
  Plot_File_Set_Font(12);
  EXPECT_EQ(Plot_File_Get_State()->font, 11);
  Plot_File_Set_Layer(2);  // nothing without a stream
  Plot_File_Line(0, 0, 1, 1);
  // Entity numbers start at 1, and the line above has not used one up because there is no stream.
  EXPECT_EQ(Plot_File_Get_State()->next_entity, 1);
  EXPECT_EQ(Plot_File_Close(), 0);
  Plot_File_Open(nullptr, 0, 0, 1, 1, 1, 0, "%s", "x");
  EXPECT_FALSE(Plot_File_Is_Open());
}

TEST_F(Plot, PlotOpenTurnsTheWindowAndCustomHeader) {
  // The writer is passed as a lambda without captures. A static variable can be used inside it
  // without being captured, which is how the text gets back to the test.
  static std::string seen;
  auto writer = [](FILE*, const char* title, double xo, double yo, double w, double h) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%s %.3f %.3f %.3f %.3f", title, xo, yo, w, h);
    seen = buffer;
  };
  std::string out = capture([&](FILE* s) {
    Plot_File_Open_With(s, 0, 0, 4, 2, 2, kPi / 2, "T", writer);
    Plot_File_Set_Layer(7);
  });
  // The quarter turn makes the 4 by 2 window 2 wide and 4 high, with y from -4 to 0. Scale 2 gives
  // 4 by 8, while the origin shift of 4 is the unscaled distance from the lowest y to 0.
  EXPECT_EQ(seen, "T -0.000 4.000 4.000 8.000");
  // Layer 7 is written as 4. Opening has already chosen layer 0, so two layer lines appear.
  EXPECT_EQ(out, "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n-setlayer 4\n");
  Plot_File_Reset_State();
}

}  // namespace
