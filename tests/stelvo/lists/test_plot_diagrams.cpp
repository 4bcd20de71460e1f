// Golden-file and behaviour tests of the structural symbols, line diagrams,
// x-y diagrams, value diagrams, member loads, detail symbols, dimension
// chains and leader labels of the list graphics.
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
#include "stelvo/lists/oliplot_diagrams.h"
#include "stelvo/lists/plotfile.h"
#include "stelvo/qmulib/ptrarr.h"
#include "support/golden.h"

namespace {

using zktest::capture;
using zktest::visible;
// These golden files belong to the group "lists4", apart from those of the list writer.
#define EXPECT_GOLDEN(name, actual) EXPECT_GOLDEN_IN("lists4", name, actual)

// Counts how often the piece occurs, moving on by one character after each hit, so overlapping
// hits count as well: "aa" is found twice in "aaa". Callers include the blanks or the line end
// around a record number, which keeps " 1  " from matching a " 10 " record.
int count_of(const std::string& text, const std::string& piece) {
  int n = 0;
  for (size_t p = text.find(piece); p != std::string::npos; p = text.find(piece, p + 1)) ++n;
  return n;
}

// Most drawing calls take no stream and write to the one that was handed over when the graphic was
// opened. That makes the open graphic and the plot file shared state, and both are reset before
// and after each test so that no call reaches a stream of an earlier one.
class Diagrams : public ::testing::Test {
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

// Writes the closing line of a graphic block by hand. The golden tests that open a block with
// Oli_Graf_Open_Plain finish with it, while tests that only search the output leave it out.
void end_block(FILE* s) { Fprintf_If_Open(s, " -1\n"); }

// ---- support, section and bar symbols ------------------------------------------------

TEST_F(Diagrams, BarLabelTexts) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open_Plain(s, 0, 0, 20, 10, 1, 1);
    Oli_Graf_Bar_Label(0, 0, 10, 0, 0.1, 1, 2, 15, 7.54, 0.035, 3, 0);
    // Lines starting with # are written straight into the output between the drawings. They show
    // in the golden file which call the records after them come from, so moving one changes the
    // expected file.
    Fprintf_If_Open(s, "#number 4\n");
    Oli_Graf_Bar_Label(0, 5, 10, 5, 0.1, 1, 2, 15, 7.54, 0.035, 3, 4);
    end_block(s);
  });
  EXPECT_GOLDEN("bar_label.oli", out);
}

TEST_F(Diagrams, BarLabelShortLineAndBadIndexWriteNothing) {
  // Lengths 4 and 5 lie on either side of the shortest line that gets a label. The other rows go
  // just past the index ranges: grades 3 and -1 and diameter 10 are refused, while grade 2 with
  // diameter 9 is accepted.
  struct Case {
    double x2;
    int grade, diameter;
    bool written;
  } cases[] = {{4, 0, 0, false}, {5, 0, 0, true}, {10, 3, 0, false}, {10, 0, 10, false},
               {10, -1, 0, false}, {10, 2, 9, true}};
  for (const Case& c : cases) {
    std::string out = capture([&](FILE* s) {
      Oli_Graf_Open_Plain(s, 0, 0, 20, 10, 1, 1);
      Oli_Graf_Bar_Label(0, 0, c.x2, 0, 0.1, c.grade, c.diameter, 15, 7.54, 0.035, 3, 0);
    });
    // A label that is drawn opens exactly one group, and the record " 30" stands for it. The block
    // head is written in every case, so comparing with an empty text would not work.
    EXPECT_EQ(count_of(out, " 30\n") == 1, c.written) << c.x2 << " " << c.grade << " " << c.diameter;
  }
  // Grade 2 and diameter 9 are the highest indices the cases above accept, so these two checks
  // read the last entry of each table.
  EXPECT_STREQ(Oli_Graf_Bar_Grade_Name(2), "BSt 500S");
  EXPECT_EQ(Oli_Graf_Bar_Diameter(9), 28);
}

TEST_F(Diagrams, SupportHatchSpanSectionAndArrows) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -1, 9, 4, 1, 1);
    Fprintf_If_Open(s, "#support hinge ground\n");
    Oli_Graf_Support_Triangle(0, 0, 0, 43, 1, 1, 1);
    Fprintf_If_Open(s, "#hatch\n");
    // The depth 0.19 is that of the support's second base line, which the test with reversed axes
    // below finds at +0.19.
    Oli_Graf_Ground_Hatch(0, -0.19, 0, 1);
    Fprintf_If_Open(s, "#span lower only\n");
    Oli_Graf_Arrow_Dimension(0, 1, 4, 1, "", "2.50");
    Fprintf_If_Open(s, "#span both\n");
    Oli_Graf_Arrow_Dimension(0, 2, 4, 2, "l", "4.00");
    Fprintf_If_Open(s, "#section\n");
    Oli_Graf_Section_Mark(5, 0, 5, 3, 0.5, "A", "A");
    Fprintf_If_Open(s, "#arrows\n");
    // The type is passed as the second argument too, so the four arrows differ in more than their
    // shape.
    for (int type = 0; type <= 3; ++type) Oli_Graf_Arrow(8, type, 0, 1, 0.2, 0.1, type);
    end_block(s);
  });
  EXPECT_GOLDEN("symbols.oli", out);
}

TEST_F(Diagrams, SupportTurnsClockwiseAndFollowsReversedAxes) {
  // Turned by 90 degrees the base (0.08, -0.15) of an upright support goes
  // to (-0.15, -0.08): clockwise.
  std::string turned = capture([](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -1, 1, 1, 1, 1);
    Oli_Graf_Support_Triangle(0, 0, 90, 0, 0, 0, 1);
  });
  // A clockwise quarter turn takes (x, y) to (y, -x). Turning the other way would give (0.15,
  // 0.08) instead.
  EXPECT_NE(turned.find(" 1  0.000000 0.000000 -0.150000 -0.080000\n"), std::string::npos)
      << turned;
  // y growing downwards: the base lies at +0.15 in world terms.
  std::string down = capture([](FILE* s) {
    // The y limits are given as 1 to -1, and this order alone turns the axis round.
    Oli_Graf_Open_Plain(s, -1, 1, 1, -1, 1, 1);
    Oli_Graf_Support_Triangle(0, 0, 0, 0, 0, 1, 1);
  });
  EXPECT_NE(down.find(" 1  0.080000 0.150000 -0.080000 0.150000\n"), std::string::npos) << down;
  // The second base line lies 0.04 beyond the first, again on the positive side.
  EXPECT_NE(down.find(" 1  0.080000 0.190000 -0.080000 0.190000\n"), std::string::npos) << down;
}

TEST_F(Diagrams, SectionMarkWithNegativeSideMirrorsStrokesAndLetters) {
  // Draws the same mark with just the side distance changed, so any difference between the two
  // texts comes from its sign. The second letter is null, which leaves one letter to be written.
  auto draw = [](double d) {
    return capture([d](FILE* s) {
      Oli_Graf_Open_Plain(s, -5, -5, 5, 5, 1, 1);
      Oli_Graf_Section_Mark(0, 0, 4, 0, d, "B", nullptr);
    });
  };
  const std::string pos = draw(0.5), neg = draw(-0.5);
  // The stroke from E1 = (0, 2d) to the first point; no second stroke.
  EXPECT_NE(pos.find(" 1  0.000000 1.000000 0.000000 0.000000\n"), std::string::npos) << pos;
  // With d = -0.5 the point E1 lies at 2 * -0.5 = -1, and the first point of the line stays where
  // it was.
  EXPECT_NE(neg.find(" 1  0.000000 -1.000000 0.000000 0.000000\n"), std::string::npos) << neg;
  EXPECT_EQ(count_of(pos, " 1  "), 2);
  EXPECT_EQ(count_of(pos, " 18 3"), 1);
  // The letter 0.25 * 1.5 / 2.7 beyond E1 on the chosen side.
  EXPECT_NE(pos.find(" 10 0.000000 1.138889 0.000000 1.138889 210 \xAE" "B\xAF"), std::string::npos);
  // 0.25 * 1.5 / 2.7 is 0.138889, and it is added away from the line: 1.138889 for the positive
  // side and -1.138889 for this one.
  EXPECT_NE(neg.find(" 10 0.000000 -1.138889 0.000000 -1.138889 210 \xAE" "B\xAF"), std::string::npos);
}

// ---- line diagrams ------------------------------------------------------------------------

TEST_F(Diagrams, LineDiagramWithTurningPoint) {
  Oli_Line_Diagram dg;
  // Allocates both arrays for three stations. The test fills them in place and does not point them
  // at its own arrays, because Oli_Line_Diagram_Free releases them.
  Oli_Line_Diagram_Init(&dg, 3);
  dg.end_x = 4;
  // The value rises to 2 and falls back to 1, so the middle station is the turning point.
  const double pos[3] = {0, 2, 4}, val[3] = {1, 2, 1};
  for (int i = 0; i < 3; ++i) {
    dg.positions[i] = pos[i];
    dg.values[i] = val[i];
  }
  std::string out = capture([&](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -3, 5, 1, 1, 1);
    Oli_Graf_Line_Diagram(&dg);
    end_block(s);
  });
  EXPECT_GOLDEN("line_diagram.oli", out);
  Oli_Line_Diagram_Free(&dg);
  // The pointers are cleared as well as released, so a freed diagram cannot be taken for a filled
  // one.
  EXPECT_EQ(dg.positions, nullptr);
  EXPECT_EQ(dg.values, nullptr);
}

TEST_F(Diagrams, LineDiagramFallingMarksFirstStationAndClampsPositions) {
  Oli_Line_Diagram dg;
  Oli_Line_Diagram_Init(&dg, 3);
  dg.end_x = 4;
  dg.dashed_line = 0;
  // The values fall all the way from 3 to 1, so no station in between is a turning point. The last
  // position, 9, lies beyond the line's end at 4.
  const double pos[3] = {0, 2, 9}, val[3] = {3, 2, 1};
  for (int i = 0; i < 3; ++i) {
    dg.positions[i] = pos[i];
    dg.values[i] = val[i];
  }
  std::string out = capture([&](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -4, 5, 1, 1, 1);
    Oli_Graf_Line_Diagram(&dg);
  });
  // value texts at the ends only, one mark with "+" at the first station
  EXPECT_EQ(count_of(out, " 9 "), 3);
  // Values are drawn downwards here: the ordinate ends at -3 and the default text distance of 0.3
  // puts the number at -3.3. In the same way the value 1 at the other end gets its text at -1.3.
  EXPECT_NE(out.find(" 9 0.000000 -3.300000 0.000000 -3.300000 210 \xAE" "3.00\xAF"), std::string::npos);
  // The plus sign stands half way down the ordinate of 3, at -1.5.
  EXPECT_NE(out.find(" 9 0.000000 -1.500000 0.000000 -1.500000 210 \xAE+\xAF"), std::string::npos);
  EXPECT_NE(out.find(" 9 4.000000 -1.300000 4.000000 -1.300000 210 \xAE" "1.00\xAF"), std::string::npos);
  EXPECT_EQ(out.find("\xAE" "2.00\xAF"), std::string::npos);
  // the position 9 beyond the line's end is drawn at its end (x = 4)
  EXPECT_NE(out.find(" 1  4.000000 0.000000 4.000000 -1.000000\n"), std::string::npos);
  EXPECT_EQ(count_of(out, " 38 2 0.1 0.1 0"), 0);  // no dashed line
  Oli_Line_Diagram_Free(&dg);

  // A base line of 0.5 mm on paper draws nothing.
  Oli_Line_Diagram tiny;
  Oli_Line_Diagram_Init(&tiny, 2);
  tiny.end_x = 0.05;
  std::string none = capture([&](FILE* s) {
    Oli_Graf_Open_Plain(s, 0, 0, 1, 1, 1, 1);
    Oli_Graf_Line_Diagram(&tiny);
  });
  // The block head is still written, so the check looks for line records and not for an empty
  // text.
  EXPECT_EQ(none.find(" 1  "), std::string::npos);
  Oli_Line_Diagram_Free(&tiny);
}

TEST_F(Diagrams, LineDiagramCopyResizesAndFreesArrays) {
  Oli_Line_Diagram a, b;
  Oli_Line_Diagram_Init(&a, 2);
  // Starts with five stations where the source has two, so the copy has to replace arrays of the
  // wrong size.
  Oli_Line_Diagram_Init(&b, 5);
  std::strcpy(a.name, "Erddruck");
  a.values[1] = 7.5;
  a.side = 0;
  a.decimals = 1;
  // The target comes first and the source second.
  Oli_Line_Diagram_Copy(&b, &a);
  EXPECT_STREQ(b.name, "Erddruck");
  EXPECT_EQ(b.count, 2);
  EXPECT_EQ(b.values[1], 7.5);
  // The copy needs arrays of its own. Both diagrams are freed at the end, and a shared array would
  // be released twice.
  EXPECT_NE(b.values, a.values);
  EXPECT_EQ(b.side, 0);
  EXPECT_EQ(b.decimals, 1);
  Oli_Line_Diagram empty;
  // A count of zero allocates nothing and leaves the pointers null, but the other fields still get
  // their defaults. That is why this diagram needs no free at the end.
  Oli_Line_Diagram_Init(&empty, 0);
  EXPECT_EQ(empty.positions, nullptr);
  EXPECT_EQ(empty.fill_pattern, 11);
  EXPECT_EQ(empty.spare, 2);
  EXPECT_EQ(empty.text_distance, 0.3);
  // Copying an empty diagram over a filled one must not leave the old arrays behind: the count and
  // both pointers go back to zero.
  Oli_Line_Diagram_Copy(&b, &empty);
  EXPECT_EQ(b.count, 0);
  EXPECT_EQ(b.positions, nullptr);
  EXPECT_EQ(b.values, nullptr);
  Oli_Line_Diagram_Free(&a);
  Oli_Line_Diagram_Free(&b);
}

// ---- x-y diagrams ---------------------------------------------------------------------------

TEST_F(Diagrams, DiagramFrameWithTicksAndGrid) {
  Oli_Diagram_Frame f;
  Oli_Diagram_Frame_Init(&f);
  f.x_max = 10;
  f.y_max = 10;
  f.x_step = 2;
  std::strcpy(f.x_caption, "x [m]");
  std::strcpy(f.y_caption, "y");
  std::string out = capture([&](FILE* s) {
    EXPECT_EQ(Oli_Graf_Diagram_Frame(s, &f), 0);
    Fprintf_If_Open(s, "#grid, y ticks 5, x to the left\n");
    Oli_Graf_Diagram_End();
    // The frame is used again, so the limits and captions from above still apply. Only the steps,
    // the grid and the x mode differ in the second drawing.
    f.x_step = -1;
    f.y_step = 5;
    f.grid = 1;
    f.x_mode = 3;
    EXPECT_EQ(Oli_Graf_Diagram_Frame(s, &f), 0);
    Oli_Graf_Diagram_End();
  });
  EXPECT_GOLDEN("diagram_frame.oli", out);
}

TEST_F(Diagrams, DiagramTickDecimalsAndEmptyRange) {
  struct Case {
    double step;
    const char* number;
  } cases[] = {{0.05, "0.05"}, {0.5, "0.5"}, {1, "1"}};
  for (const Case& c : cases) {
    Oli_Diagram_Frame f;
    Oli_Diagram_Frame_Init(&f);
    f.x_max = 1.5;
    f.x_step = c.step;
    std::string out = capture([&](FILE* s) { Oli_Graf_Diagram_Frame(s, &f); });
    // The text marks on both sides make the comparison exact. For a step of 0.5 the number has to
    // be 0.5, and 0.50 would not match.
    const std::string text = std::string("\xAE") + c.number + "\xAF";
    EXPECT_NE(out.find(text), std::string::npos) << c.step;
  }
  Oli_Diagram_Frame f;
  Oli_Diagram_Frame_Init(&f);
  // Equal limits leave no range to scale by, so the frame call returns 1 and draws nothing.
  f.x_max = f.x_min = 3;
  std::string out = capture([&](FILE* s) {
    EXPECT_EQ(Oli_Graf_Diagram_Frame(s, &f), 1);
    Oli_Graf_Diagram_End();
    const double x[2] = {1, 2}, y[2] = {1, 2};
    // The curve is plotted after the failed frame and must stay silent too. Whether the diagram is
    // valid is remembered between the calls.
    Oli_Graf_Curve_Plot(s, 2, x, y, 1, 0, 4, 3);
  });
  EXPECT_EQ(out, "");
  EXPECT_EQ(Oli_Graf_Diagram_Valid(), 0);
}

TEST_F(Diagrams, CurvePlotAndBoldText) {
  std::string out = capture([](FILE* s) {
    Oli_Diagram_Frame f;
    Oli_Diagram_Frame_Init(&f);
    // A null stream still sets up the scaling. The curve calls below depend on it, since they
    // write nothing without a valid diagram.
    Oli_Graf_Diagram_Frame(nullptr, &f);  // valid, nothing written
    const double x[2] = {1, 3}, y[2] = {2, -1};
    Oli_Graf_Curve_Plot(s, 2, x, y, 1, 0, 4, 3);
    Fprintf_If_Open(s, "#reversed\n");
    Oli_Graf_Curve_Plot(s, 2, x, y, 0, 1, 4, 3);
    Fprintf_If_Open(s, "#bold\n");
    Oli_Graf_Bold_Text(1, 1, "Fett");
  });
  EXPECT_GOLDEN("curve_plot.oli", out);
}

// ---- boxed value diagrams --------------------------------------------------------------------

TEST_F(Diagrams, ValueDiagramRisingValues) {
  // The values start at 0 and only rise, which puts the zero line at the edge of the box.
  const double pos[3] = {0, 1, 2}, val[3] = {0, 10, 20};
  std::string out = capture([&](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -1, 5, 5, 1, 1);
    EXPECT_EQ(Oli_Graf_Value_Diagram(0, 0, 4, 3, pos, val, 3, "e [kN/m2]", "Erddruck", 0.3), 1);
    end_block(s);
  });
  EXPECT_GOLDEN("value_diagram.oli", out);
}

TEST_F(Diagrams, ValueDiagramEvenBothSigns) {
  const double val[2] = {-5, 5};
  std::string out = capture([&](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -1, 5, 5, 1, 1);
    // The even form takes two numbers in place of the array of positions, and the stations are
    // worked out from them. With -5 and 5 the zero line falls inside the box and not on an edge.
    EXPECT_EQ(Oli_Graf_Value_Diagram_Even(0, 0, 4, 3, 0, 3, val, 2, "q", "", 0.3), 1);
    end_block(s);
  });
  EXPECT_GOLDEN("value_diagram_even.oli", out);
}

TEST_F(Diagrams, ValueDiagramKeepsCallersValuesAndRefusesBadCounts) {
  const double pos[3] = {0, 1, 2};
  double val[3] = {7, 7, 7};
  std::string out = capture([&](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -1, 5, 5, 1, 1);
    EXPECT_EQ(Oli_Graf_Value_Diagram(0, 0, 4, 3, pos, val, 3, "c", "", 0.3), 1);
  });
  // The outline is drawn with 0 at both ends although all three values are 7. That has to happen
  // without touching the caller's array, so its first and last entries are read back.
  EXPECT_EQ(val[0], 7);
  EXPECT_EQ(val[2], 7);
  // outline: zero line, 0 at the bottom, 7 at the middle (right edge), 0 at the top
  EXPECT_NE(out.find(" 18 5 0.260000 0.000000 0.260000 0.000000 4.000000 1.500000 0.260000 "
                     "3.000000 0.260000 3.000000 \n"),
            std::string::npos)
      << out;
  // The arrays really hold 101 entries, so a count of 101 is refused for its size alone and never
  // points past the data.
  double many[101] = {0};
  double many_pos[101];
  for (int i = 0; i < 101; ++i) many_pos[i] = i;
  std::string none = capture([&](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -1, 5, 5, 1, 1);
    EXPECT_EQ(Oli_Graf_Value_Diagram(0, 0, 4, 3, many_pos, many, 1, "c", "", 0.3), 0);
    EXPECT_EQ(Oli_Graf_Value_Diagram(0, 0, 4, 3, many_pos, many, 101, "c", "", 0.3), 0);
    EXPECT_EQ(Oli_Graf_Value_Diagram_Even(0, 0, 4, 3, 0, 1, many, 101, "c", "", 0.3), 0);
    // Here the count of 3 is fine, and it is the small extent of 0.05 that gets the call refused.
    EXPECT_EQ(Oli_Graf_Value_Diagram_Even(0, 0, 4, 3, 0, 0.05, many, 3, "c", "", 0.3), 0);
  });
  // A refusal comes before anything is drawn, so not even a group is opened.
  EXPECT_EQ(count_of(none, " 30\n"), 0);
}

TEST_F(Diagrams, ValueDiagramTickSteps) {
  struct Case {
    // A tick need not fall on the greatest value: 500 gets one at 400 and 0.5 gets one at 0.4,
    // while 20 has a tick of its own. The texts also show the decimals following the size of the
    // values.
    double vmax;
    const char* last_tick;
  } cases[] = {{500, "\xAE" "400\xAF"}, {0.5, "\xAE" "0.4\xAF"}, {20, "\xAE" "20\xAF"}};
  for (const Case& c : cases) {
    const double pos[2] = {0, 1}, val[2] = {0, c.vmax};
    std::string out = capture([&](FILE* s) {
      Oli_Graf_Open_Plain(s, -1, -1, 5, 5, 1, 1);
      Oli_Graf_Value_Diagram(0, 0, 4, 3, pos, val, 2, "c", "", 0.3);
    });
    EXPECT_NE(out.find(c.last_tick), std::string::npos) << c.vmax << "\n" << out;
  }
}

TEST_F(Diagrams, ValueDiagramNegativeValuesStandOnTheRightEdge) {
  const double pos[3] = {0, 1, 2}, val[3] = {-20, -10, 0};
  std::string out = capture([&](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -1, 5, 5, 1, 1);
    Oli_Graf_Value_Diagram(0, 0, 4, 3, pos, val, 3, "c", "", 0.3);
  });
  // zero line at the right edge x2 = 4, ticks -10 and -20 leftwards of it
  EXPECT_NE(out.find(" 6 0.040000\n 1  4.000000 0.000000 4.000000 3.000000\n"), std::string::npos)
      << out;
  // The scale runs from 0 at x = 4 to -20 at x = 0.26, so -10 lies half way at (4 + 0.26) / 2 =
  // 2.13. The numbers stand 0.2 above the top of the box at 3.
  EXPECT_NE(out.find(" 10 2.130000 3.200000 2.130000 3.200000 210 \xAE-10\xAF"), std::string::npos);
  EXPECT_NE(out.find(" 10 0.260000 3.200000 0.260000 3.200000 210 \xAE-20\xAF"), std::string::npos);
  // the caption beside the zero line on the right
  EXPECT_NE(out.find(" 10 4.280000 1.500000 4.280000 1.500000 210 \xAE" "c\xAF"), std::string::npos);
}

// ---- member loads, detail symbols, dimension chains ----------------------------------------------

TEST_F(Diagrams, MemberLoadIntervals) {
  EXPECT_EQ(Oli_Graf_Member_Load_Intervals(1000), 5);
  EXPECT_EQ(Oli_Graf_Member_Load_Intervals(450), 2);
  EXPECT_EQ(Oli_Graf_Member_Load_Intervals(150), 1);
  // Even a length of 0 yields one interval, so dividing a length by the result cannot divide by
  // zero.
  EXPECT_EQ(Oli_Graf_Member_Load_Intervals(0), 1);
  struct Case {
    double length;
    // One more than the number of intervals, because an arrow stands at both ends of the member: 5
    // intervals give 6 arrows.
    int arrows;
  } cases[] = {{1000, 6}, {450, 3}, {150, 2}};
  for (const Case& c : cases) {
    std::string out = capture([&](FILE* s) {
      Oli_Graf_Open_Plain(s, -10, -10, 1100, 100, 0.01, 0.01);
      Oli_Graf_Member_Load_Vertical(0, 0, c.length, 0, 20, 20);
    });
    // the outer group and one group per arrow
    EXPECT_EQ(count_of(out, " 30\n"), c.arrows + 1) << c.length;
    // A division by zero in the spacing or the scaling would be printed as nan or inf and would
    // not stop the drawing, so the text is searched for both.
    EXPECT_EQ(out.find("nan"), std::string::npos);
    EXPECT_EQ(out.find("inf"), std::string::npos);
  }
}

TEST_F(Diagrams, MemberLoadsGolden) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open_Plain(s, -100, -100, 500, 100, 0.01, 0.01);
    Fprintf_If_Open(s, "#vertical\n");
    Oli_Graf_Member_Load_Vertical(0, 0, 400, 0, 20, 40);
    Fprintf_If_Open(s, "#horizontal\n");
    // This member stands upright, across the direction of its load. The other three lie along x.
    Oli_Graf_Member_Load_Horizontal(0, 0, 0, 200, 30, 30);
    Fprintf_If_Open(s, "#axial, stops at zero\n");
    // The load falls from 10 to exactly 0 at the far end, where an arrow would have no length.
    Oli_Graf_Member_Load_Axial(0, 0, 400, 0, 10, 0);
    Fprintf_If_Open(s, "#normal\n");
    Oli_Graf_Member_Load_Normal(0, 0, 200, 0, 10, 10);
    end_block(s);
  });
  EXPECT_GOLDEN("member_loads.oli", out);
}

TEST_F(Diagrams, TrapezoidLoad) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -1, 5, 3, 1, 1);
    Oli_Graf_Trapezoid_Load(0, 0, 4, 0, 1, 2, 0.2, "q");
    Oli_Graf_Trapezoid_Load(1, 0, 1, 1, 1, 2, 0.2, "none");  // no horizontal extent
    end_block(s);
  });
  EXPECT_GOLDEN("trapezoid_load.oli", out);
}

TEST_F(Diagrams, DetailSymbols) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open_Plain(s, -20, -20, 20, 20, 0.5, 0.5);
    for (int kind = 0; kind <= 8; ++kind) {
      // Written for each kind, so the golden file tells a kind that draws little or nothing from
      // one that was left out.
      Fprintf_If_Open(s, "#kind %d\n", kind);
      Oli_Graf_Detail_Symbol(0, kind, 2, 0, 0, 3);
    }
    end_block(s);
  });
  EXPECT_GOLDEN("detail_symbols.oli", out);
}

TEST_F(Diagrams, DimensionChainInMetres) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -2, 5, 2, 2, 2);
    // The braces set the count to 0 and the pointer to null, the empty state from which the add
    // calls let the list grow.
    Ptr_Array points{};
    // The points go in unordered, with x = 2.5, 0 and 0.4. Put in order of x they give the parts
    // 0.4 and 2.1. ASSERT works here because the lambda returns nothing, but on failure it leaves
    // only the lambda and not the test.
    ASSERT_EQ(Oli_Graf_Chain_Add_Point(&points, 2.5, 0.3), 1);
    ASSERT_EQ(Oli_Graf_Chain_Add_Point(&points, 0, 0), 1);
    ASSERT_EQ(Oli_Graf_Chain_Add_Point(&points, 0.4, 0.7), 1);
    EXPECT_EQ(Oli_Graf_Dimension_Chain(&points, "m", 2, -1, 0.1, 0, 0), 0.0);
    // Drawing the chain uses the list up: the points are released and the list is empty again, so
    // the caller has nothing to free and must add points anew for a second chain.
    EXPECT_EQ(points.count, 0);
    EXPECT_EQ(points.items, nullptr);
    end_block(s);
  });
  EXPECT_GOLDEN("dimension_chain.oli", out);
}

TEST_F(Diagrams, DimensionChainsSkipEqualPointsAndCompareUnitsInFull) {
  // Builds a new list for each call, because a chain empties the list it is given. The points come
  // as pairs of x and y, and n has to match the number of pairs.
  auto chain = [](const char* unit, int order, const double (*pts)[2], int n) {
    return capture([&](FILE* s) {
      Oli_Graf_Open_Plain(s, -1, -2, 10, 10, 1, 1);
      Ptr_Array points{};
      for (int i = 0; i < n; ++i) Oli_Graf_Chain_Add_Point(&points, pts[i][0], pts[i][1]);
      Oli_Graf_Dimension_Chain(&points, unit, order, 0, 0.1, 1, 0);
    });
  };
  // The first two points share x = 0 and differ only in y. Measured along x they are one point, so
  // a single part of 5 remains.
  const double xs[3][2] = {{0, 1}, {0, 2}, {5, 3}};
  const std::string two = chain("m", 2, xs, 3);
  EXPECT_EQ(count_of(two, " 30\n"), 1);
  EXPECT_NE(two.find("\xAE" "5.00\xAF"), std::string::npos);
  // "cm" draws values in the unit (5 / 1), "cm " metres, "mm" millimetres
  // with their decimal raised (a blank here)
  const std::string cm = chain("cm", 2, xs, 3), mm = chain("mm", 2, xs, 3);
  EXPECT_NE(cm.find("\xAE" "5\xAF"), std::string::npos) << cm;
  // The record " 3 " raises the decimal, which belongs to millimetres only. It must be missing for
  // cm and present for mm.
  EXPECT_EQ(cm.find(" 3 "), std::string::npos);
  EXPECT_NE(chain("cm ", 2, xs, 3).find("\xAE" "5.00\xAF"), std::string::npos);
  EXPECT_NE(mm.find("\xAE" "5\xAF"), std::string::npos);
  EXPECT_NE(mm.find(" 3 "), std::string::npos);
  // y descending: the levels are set in x
  const std::string ydesc = chain(nullptr, 1, xs, 3);
  EXPECT_EQ(count_of(ydesc, " 30\n"), 2);
  // A single point has no distance to anything, so just the head of the block is left. The whole
  // text is compared to show that nothing follows it.
  EXPECT_EQ(chain("m", 2, xs, 1), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 10.000000 -2.000000 10.000000\n");
}

TEST_F(Diagrams, DimensionChainAlongTurnedLine) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -1, 5, 5, 1, 1);
    Ptr_Array points{};
    // The points are again out of order and lie at different heights. Only their place along the
    // line counts, which gives parts of 1 and 2.
    Oli_Graf_Chain_Add_Point(&points, 3, 0);
    Oli_Graf_Chain_Add_Point(&points, 0, 3);
    Oli_Graf_Chain_Add_Point(&points, 1, 0);
    // projected on the line y = 4 (angle 0 through (0, 4)): x = 0, 1, 3
    Oli_Graf_Dimension_Chain_Along(&points, "m", 0, 4, 0, 0.1, 0, 0);
  });
  EXPECT_EQ(count_of(out, " 30\n"), 2);
  EXPECT_NE(out.find("\xAE" "1.00\xAF"), std::string::npos);
  EXPECT_NE(out.find("\xAE" "2.00\xAF"), std::string::npos);
  // The first part runs from 0 to 1, and its line is drawn 0.1 longer at each end, from -0.1 to
  // 1.1.
  EXPECT_NE(out.find(" 1  -0.100000 4.000000 1.100000 4.000000\n"), std::string::npos) << out;
}

TEST_F(Diagrams, HatchedBoxAndLeaderLabels) {
  std::string out = capture([](FILE* s) {
    Oli_Graf_Open_Plain(s, -1, -1, 5, 5, 1, 1);
    Fprintf_If_Open(s, "#hatched box\n");
    Oli_Graf_Hatched_Box(0, 0, 2, 1, 0.2, 0);
    Fprintf_If_Open(s, "#leader to the near end, trailing blanks dropped\n");
    // The labels take a format with its arguments. The three calls pass a string, a number and a
    // plain text.
    Oli_Graf_Leader_Label(-0.5, 2, 0, 3, 0.2, "%s  ", "Nr. 1");
    Fprintf_If_Open(s, "#leader to the far end\n");
    Oli_Graf_Leader_Label(4, 2, 0, 3, 0.2, "%d", 12);
    Fprintf_If_Open(s, "#marker label\n");
    Oli_Graf_Leader_Marker_Label(-0.5, 2, 0, 4, 0, 0.2, "OK");
    end_block(s);
  });
  EXPECT_GOLDEN("hatch_leader.oli", out);
}

// With a plot stream open the hatched box writes its hatch lines (pen 0,
// line type 0, inside the box) in place of an area, and the detail symbols
// choose the plot filling of each pattern.
TEST_F(Diagrams, PlotEntitiesOfHatchedBoxAndDetailSymbols) {
  // Runs the drawing with both streams open and returns only what it added to the plot file. The
  // list output is captured and dropped. The plot file is a temporary one that is closed here, so
  // each call starts with an empty file.
  auto plot_of = [](const std::function<void()>& draw) {
    std::string plot;
    FILE* p = std::tmpfile();
    EXPECT_NE(p, nullptr);
    capture([&](FILE* s) {
      Oli_Graf_Open(s, 0, 0, 4, 4, 1, 0.0, nullptr);
      Plot_File_Open(p, 0, 0, 4, 4, 1, 0.0, "%s", "t");
      // Marks where the plot header ends, so that entities in the header cannot be counted with
      // those of the drawing.
      const int header_end = static_cast<int>(std::ftell(p));
      draw();
      std::fflush(p);
      // Going back to the mark also makes the switch from writing to reading allowed on this
      // stream.
      std::fseek(p, header_end, SEEK_SET);
      char buffer[4096];
      size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) plot.append(buffer, n);
      // The plot code still holds this stream, so it has to let go of it before fclose below makes
      // the pointer invalid.
      Plot_File_Forget_Stream(p);
    });
    std::fclose(p);
    return plot;
  };
  const std::string hatch = plot_of([] { Oli_Graf_Hatched_Box(0, 0, 2, 1, 0.2, 0); });
  EXPECT_EQ(hatch.find("-area"), std::string::npos) << hatch;
  const int lines = count_of(hatch, "-line ");
  // The loop below checks only the lines it can read and would also pass with none at all, so a
  // minimum number is asked for first.
  EXPECT_GE(lines, 5);
  std::istringstream in(hatch);
  std::string line;
  while (std::getline(in, line)) {
    double x1, y1, x2, y2;
    int e, p, q, pen, type;
    // Seven values mean a line entity with its first point written out and its second given by a
    // number. The coordinates of a point on its own come in a -point line, which the other branch
    // reads. Anything else in the plot matches neither form and is passed over.
    if (std::sscanf(line.c_str(), "-line @%d ( @%d %lf %lf ) #%d %d %d", &e, &p, &x1, &y1, &q,
                    &pen, &type) == 7) {
      EXPECT_EQ(pen, 0);
      EXPECT_EQ(type, 0);
      // The hatch lines are cut at the box from (0, 0) to (2, 1). The 1e-9 only allows for
      // rounding where a line ends on the edge.
      EXPECT_TRUE(x1 >= -1e-9 && x1 <= 2 + 1e-9 && y1 >= -1e-9 && y1 <= 1 + 1e-9) << line;
    } else if (std::sscanf(line.c_str(), "-point @%d %lf %lf", &p, &x2, &y2) == 3) {
      EXPECT_TRUE(x2 >= -1e-9 && x2 <= 2 + 1e-9 && y2 >= -1e-9 && y2 <= 1 + 1e-9) << line;
    }
  }
  const std::string wall = plot_of([] { Oli_Graf_Detail_Symbol(0, 0, 0.5, 0, 0, 1); });
  // fillings 4 (pattern 1), 1 (19), 3 (11), 4 (1)
  EXPECT_EQ(count_of(wall, "-area / 0 4\n"), 2) << wall;
  EXPECT_EQ(count_of(wall, "-area / 0 1\n"), 1);
  EXPECT_EQ(count_of(wall, "-area / 0 3\n"), 1);
}

}  // namespace
