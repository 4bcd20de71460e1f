// List tables and XY plots: reading blocks, writing them back, searching.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/widgets/oli_table.h"
#include "platform/widgets/xyplot.h"

namespace {

std::string fixture(const char* name) { return std::string(ZK_FIXTURES) + "/widgets/" + name; }

// Binary mode keeps CR LF pairs as they are, which the byte comparisons rely on. A file that
// cannot be opened gives an empty string, which the readers then refuse.
std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The length is passed to fwrite, so the bytes arrive unchanged whatever they contain. The caller
// has to close the stream.
FILE* stream_of(const std::string& bytes) {
  FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

// Reads from the current position, not from the start, so it shows what a reader has left over.
// The character stays an int until it is compared, because a byte 0xFF must not be taken for EOF.
std::string rest_of(FILE* f) {
  std::string s;
  int ch;
  while ((ch = std::fgetc(f)) != EOF) s += static_cast<char>(ch);
  return s;
}

// Works for tables and plots alike, since both print functions take the stream first and return 1
// on success. A failed print is only an EXPECT, so the temporary file is still closed.
template <class T, class Print>
std::string printed(const T* t, Print print) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(print(f, t), 1);
  // A stream that was just written must be repositioned before it may be read.
  std::rewind(f);
  std::string s = rest_of(f);
  std::fclose(f);
  return s;
}

TEST(ListTable, VisualiserBlockReadAndPrintedBackByteIdentical) {
  std::string bytes = file_bytes(fixture("table_visualiser.oli"));
  FILE* f = stream_of(bytes);
  OLITable* t = readOLITableFromFILE(f);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(rest_of(f), "\n#NEWPAGE\n");  // the stream stands after the block
  std::fclose(f);

  EXPECT_EQ(t->title_counts[0], 1);
  EXPECT_EQ(t->title_counts[1], 1);
  EXPECT_EQ(t->headers.size(), 2u);
  EXPECT_EQ(t->units.size(), 1u);
  // The size is asserted, not just expected, because tabs[2] is read next and would be out of
  // range in a shorter vector.
  ASSERT_EQ(t->tabs.size(), 3u);
  EXPECT_DOUBLE_EQ(t->tabs[2], 20);
  EXPECT_EQ(t->body.size(), 4u);
  EXPECT_TRUE(t->has_end);

  std::string block = bytes.substr(0, bytes.size() - std::string("\n#NEWPAGE\n").size());
  EXPECT_EQ(printed(t, printOLITable), block);

  auto shown = OLITableShownLines(t);
  // Two titles, two header lines, one unit line and four body rows make 9. The body therefore
  // starts at index 5, and shown[6] is body row 1, the row the first search below finds.
  ASSERT_EQ(shown.size(), 9u);
  EXPECT_EQ(shown[0], "Knotenverschiebungen");
  EXPECT_EQ(shown[6], "   2     2.50     -3.75");  // escapes removed

  EXPECT_EQ(OLITableFindRow(t, "-3.75", 0, false), 1);
  // The start row itself is searched too, as the MIN case shows by finding row 3 from row 3. Going
  // on after a hit in row 1 therefore means starting at row 2.
  EXPECT_EQ(OLITableFindRow(t, "-3.75", 2, false), 3);
  EXPECT_EQ(OLITableFindRow(t, "MIN", 3, true), 3);
  EXPECT_EQ(OLITableFindRow(t, "-3.75", 0, true), -1);
  EXPECT_EQ(OLITableFindRow(t, "fehlt", 0, false), -1);
  deleteOLITable(t);
}

TEST(ListTable, CountedBodyWithoutEndLineAndCrLf) {
  std::string bytes = file_bytes(fixture("table_counted.oli"));
  FILE* f = stream_of(bytes);
  OLITable* t = readOLITableFromFILE(f);
  std::fclose(f);
  ASSERT_NE(t, nullptr);
  // The body's length comes from its count here, so no end line is needed. The table has to
  // remember that, or the printer would add one and the bytes would differ.
  EXPECT_FALSE(t->has_end);
  EXPECT_EQ(t->body.size(), 2u);
  EXPECT_EQ(printed(t, printOLITable), bytes);
  deleteOLITable(t);
}

TEST(ListTable, WriterFormsAreRead) {
  // Each case gives a block and the numbers of titles and body rows expected from it. Body counts
  // of -1 let the body run up to #END_OF_TEXT, while the title-only block has counts of 0 and ends
  // without that line.
  struct Case {
    const char* block;
    size_t titles, body;
  } cases[] = {
      // error list as the error viewer writes it, directive lines before it
      {"#ZFLAGS 0x380\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Fehler 1\n Fehler 2\n#END_OF_TEXT\n", 0, 2},
      // title-only block of the literature list
      {"#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n 0 0 0 0\n", 1, 0},
      // table writer's long column line
      {"\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1 0 0 0 0 0 0 0 2\n 8.5\n Kopf\n Zeile\n#END_OF_TEXT\n", 0, 1},
      // the last line without a line end
      {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n a\n#END_OF_TEXT", 0, 1},
  };
  for (auto& c : cases) {
    FILE* f = stream_of(c.block);
    OLITable* t = readOLITableFromFILE(f);
    std::fclose(f);
    ASSERT_NE(t, nullptr) << c.block;
    EXPECT_EQ(t->titles.size(), c.titles) << c.block;
    EXPECT_EQ(t->body.size(), c.body) << c.block;
    std::string expected = c.block;
    // Directive lines before the block are skipped and not stored, so the first line is cut from
    // the expected text. The blank line in front and the missing last line end of the other cases
    // do have to come back when printed.
    if (expected.rfind("#ZFLAGS", 0) == 0) expected = expected.substr(expected.find('\n') + 1);
    EXPECT_EQ(printed(t, printOLITable), expected);
    deleteOLITable(t);
  }
}

// A block with any defect must give null, never a partly filled table.
TEST(ListTable, BrokenBlocksAreRefused) {
  const char* blocks[] = {
      "",
      "#SHOWPARA\n0x0\n",
      "#SHOWTABLE\n0 0\n0 0 -1 -1\n#END_OF_TEXT\n",               // short title counts
      "#SHOWTABLE\n0 2 0\n one title\n",                           // titles missing
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n a\n b\n",                    // no end line
      "#SHOWTABLE\n0 0 0\n0 0 x -1\n#END_OF_TEXT\n",               // malformed number
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1 2\n 1.0\n#END_OF_TEXT\n",      // fewer positions than T
      "#SHOWTABLE\n0 0 0\n3 0 -1 -1\n h1\n#END_OF_TEXT\n",         // header runs into the end
      "#SHOWTABLE\n999999999 0 0\n",                               // count beyond the bound
      "#SHOWTABLE\n0 0 0\n0 0 5 5\n a\n",                          // counted body too short
  };
  for (const char* b : blocks) {
    FILE* f = stream_of(b);
    EXPECT_EQ(readOLITableFromFILE(f), nullptr) << b;
    // The reader leaves the stream open even when it refuses the block, so closing it stays with
    // the caller.
    std::fclose(f);
  }
  EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
  EXPECT_EQ(printOLITable(nullptr, nullptr), 0);
}

TEST(ListTable, AssignKeepsTheViewsPlacementAndTakesTheScrollPosition) {
  OLITable* view = newEmptyOLITable();
  view->x0 = 10;
  view->x1 = 300;
  view->options = 0xE00;
  // An empty table still prints as a complete block that can be read again: no titles, an open
  // body and the end line.
  EXPECT_EQ(printed(view, printOLITable), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n");
  FILE* f = stream_of(file_bytes(fixture("table_visualiser.oli")));
  OLITable* t = readOLITableFromFILE(f);
  std::fclose(f);
  ASSERT_NE(t, nullptr);
  // Set by hand on the source so that the value 2 found in the view afterwards can only come from
  // the assigned table.
  t->scroll[0] = 2;
  // The contents and scroll position come from t, while x0, x1 and options stay the view's own.
  // The view takes t over, so t is not deleted here.
  EXPECT_EQ(assignOLITable(view, t), 1);
  EXPECT_EQ(view->x1, 300);
  EXPECT_EQ(view->options, 0xE00);
  EXPECT_EQ(view->scroll[0], 2);
  EXPECT_EQ(view->body.size(), 4u);
  // Assigning null empties the view and returns 0, but its placement survives, so the same view
  // can be filled again later.
  EXPECT_EQ(assignOLITable(view, nullptr), 0);
  EXPECT_FALSE(view->real);
  EXPECT_EQ(view->x1, 300);
  EXPECT_EQ(assignOLITable(view, newEmptyOLITable()), 0);
  deleteOLITable(view);
}

TEST(ListTable, ColoursAreReadAndSet) {
  int c[OLI_TABLE_COLOURS];
  ASSERT_EQ(getOLITableColours(c), 1);
  int saved[OLI_TABLE_COLOURS];
  // The colours are shared by the whole program, so the old set is kept and put back at the end;
  // otherwise later tests would run with 17 and 23.
  std::copy(c, c + OLI_TABLE_COLOURS, saved);
  c[0] = c[1] = 17;
  c[4] = 23;
  ASSERT_EQ(setOLITableColours(c), 1);
  // The table has to be created after the colours are set, because it takes them over when it is
  // made.
  OLITable* t = newEmptyOLITable();
  EXPECT_EQ(t->colours[0], 17);
  EXPECT_EQ(t->colours[4], 23);
  deleteOLITable(t);
  int back[OLI_TABLE_COLOURS];
  getOLITableColours(back);
  EXPECT_EQ(back[1], 17);
  EXPECT_EQ(getOLITableColours(nullptr), 0);
  setOLITableColours(saved);
}

TEST(XYPlot, BlockReadBackAndPrintedByteIdentical) {
  std::string bytes = file_bytes(fixture("xyplot.oli"));
  FILE* f = stream_of(bytes);
  XYPlot* p = readXYPlotFromFILE(f);
  std::fclose(f);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->heading.counts[1], 2);
  EXPECT_EQ(p->heading.lines[0], " Stab 3: Riegel");
  // Asserted before segments[1] is read; the same holds for the diagram and curve counts below.
  ASSERT_EQ(p->segments.size(), 3u);
  EXPECT_DOUBLE_EQ(p->xmax, 6);
  EXPECT_DOUBLE_EQ(p->segments[1].start, 2);
  EXPECT_DOUBLE_EQ(p->segments[1].end, 4);
  EXPECT_EQ(p->plot_word, 1u);
  ASSERT_EQ(p->diagrams.size(), 2u);
  // A reference into the plot, valid only until deleteXYPlot.
  const XYPlotDiagram& d0 = p->diagrams[0];
  EXPECT_EQ(d0.style, 0x38u);
  EXPECT_DOUBLE_EQ(d0.min, -5);
  EXPECT_DOUBLE_EQ(d0.max, 0);
  ASSERT_EQ(d0.curves.size(), 1u);
  EXPECT_EQ(d0.curves[0].options, 0x135001Fu);
  EXPECT_EQ(d0.curves[0].heading.lines[0], " Biegemoment M");
  EXPECT_DOUBLE_EQ(d0.curves[0].v1[1], -5);
  const XYPlotDiagram& d1 = p->diagrams[1];
  EXPECT_EQ(d1.style, 0x6039u);
  ASSERT_EQ(d1.curves.size(), 2u);
  EXPECT_DOUBLE_EQ(d1.curves[0].v0[1], 2);
  EXPECT_DOUBLE_EQ(d1.curves[1].v1[2], 0.5);
  EXPECT_EQ(printed(p, printXYPlot), bytes);
  deleteXYPlot(p);
}

TEST(XYPlot, EmptyAndBrokenFiles) {
  // The writer wrote nothing: no plot, the screen shows an empty one.
  FILE* f = std::tmpfile();
  // An empty stream gives null, whereas the block below, complete but with all counts 0, gives a
  // real plot without diagrams.
  EXPECT_EQ(readXYPlotFromFILE(f), nullptr);
  std::fclose(f);
  // A block without components.
  f = stream_of("#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n0 0 0\n0 0\n");
  XYPlot* p = readXYPlotFromFILE(f);
  std::fclose(f);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->diagrams.empty());
  XYPlot* view = newEmptyXYPlot();
  // The view takes p over, so only the view is deleted. Printing through the view shows that the
  // contents arrived.
  EXPECT_EQ(assignXYPlot(view, p), 1);
  EXPECT_EQ(printed(view, printXYPlot), "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n0 0 0\n0 0\n");
  deleteXYPlot(view);
  // Each block breaks off or goes wrong at a different stage of reading. The last one fails on its
  // keyword: a list table must not pass as a plot.
  const char* broken[] = {
      "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n2 0 4\n0 0 0 2\n",                        // segment missing
      "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n1 0 2\n0 0 0 2\n0x1 1\n0 0 0\n0x38 1\n-1 1\n0 0 0\n0x1\n",  // values missing
      "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00\n",                                              // short line
      "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n-1 0 0\n0 0\n",                            // negative count
      "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n0 0 0\n0x1 5000\n",                        // too many diagrams
      "#SHOWTABLE\n0 0 0\n",
  };
  for (const char* b : broken) {
    f = stream_of(b);
    EXPECT_EQ(readXYPlotFromFILE(f), nullptr) << b;
    std::fclose(f);
  }
}

}  // namespace

// The wanted steps follow from range * gap / pixels, raised to the next 1, 2 or 5 times a power of
// ten. For 0 to 10 on 100 pixels with gap 40 that is 4, so 5; for 0.31 to 0.7 it is 0.039, so
// 0.05. Labels are the multiples of the step inside the range, which is why 0.31 itself gets none.
TEST(XYPlot, AxesAreLabelledAtRoundSteps) {
  const struct Case {
    double lo, hi;
    int pixels, gap;
    std::vector<double> want;  // worked out by hand
  } cases[] = {
      {0, 6, 300, 50, {0, 1, 2, 3, 4, 5, 6}},                             // six intervals of 1
      {-5, 0, 200, 20, {-5, -4.5, -4, -3.5, -3, -2.5, -2, -1.5, -1, -0.5, 0}},  // ten of 0.5
      {0, -5, 40, 20, {-5, 0}},                                           // two labels fit: step 5, any order
      {0, 7, 100, 25, {0, 2, 4, 6}},                                      // 1.75 rounds to 2; 7 is no multiple
      {0.31, 0.7, 300, 30, {0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7}},  // inner multiples of 0.05
      {0, 10, 100, 40, {0, 5, 10}},                                       // room for two intervals: step 5
      {3, 3, 100, 20, {3}},          // no range: the value itself
  };
  for (const Case& c : cases) {
    std::vector<double> got = grft::axis_steps(c.lo, c.hi, c.pixels, c.gap);
    // Stops here on a wrong count, since the loop indexes both vectors by the size of got.
    ASSERT_EQ(got.size(), c.want.size()) << c.lo << " " << c.hi;
    // Multiples of steps such as 0.05 are not exact in binary, hence the tolerance.
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-9) << c.lo << " " << c.hi << " #" << i;
  }
}
