// What the visualiser's blocks look like on a list page: line graphics with
// their axes, units and names, kept together on a page; supports and
// springs as the screen draws them; the ruler a picture asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/widgets/oli_canvas.h"
#include "platform/widgets/oli_view.h"
#include "platform/widgets/oli_xyplot.h"
#include "support/headless_screen.h"

namespace {

using namespace oliview;

// A canvas that keeps what is drawn on it (canvas units, y down).
class Recording : public Canvas {
 public:
  struct Line {
    double x0, y0, x1, y1;
    int style;
    std::array<double, 4> cut;  // the cut in force when it was drawn
  };
  struct Text {
    double x, y;
    std::string text;
    bool turned;
    double height = 0;  // of a turned text
  };
  std::vector<Line> lines;
  std::vector<std::pair<double, double>> circles;
  std::vector<Text> texts;

  void bounds(double* x0, double* y0, double* x1, double* y1) const override {
    *x0 = *y0 = -1e6;
    *x1 = *y1 = 1e6;
  }
  // Each cut lies within the one before it, as on the screen.
  void clip(double x0, double y0, double x1, double y1) override {
    const std::array<double, 4> c = cut();
    cuts_.push_back({std::max(c[0], x0), std::max(c[1], y0), std::min(c[2], x1), std::min(c[3], y1)});
  }
  void unclip() override {
    if (!cuts_.empty()) cuts_.pop_back();
  }
  void colour(int) override {}
  void line(double x0, double y0, double x1, double y1, int, int style) override {
    lines.push_back({x0, y0, x1, y1, style, cut()});
  }
  void frame(double, double, double, double) override {}
  void circle(double x, double y, double) override { circles.emplace_back(x, y); }
  void polygon(const std::vector<std::pair<double, double>>&, const CanvasFill&) override {}
  void rect(double, double, double, double, const CanvasFill&) override {}
  void font(int) override {}
  double text_width(const char*, int) override { return 10; }
  void text(double x, double y, const char* t, int length) override {
    texts.push_back({x, y, length < 0 ? std::string(t) : std::string(t, strnlen(t, size_t(length))), false});
  }
  void box_text(double x0, double y0, double, double, const char* t, int) override {
    texts.push_back({x0, y0, t, false});
  }
  void turned_text(double x, double y, const char* t, double height, double) override {
    texts.push_back({x, y, t, true, height});
  }
  void turned_box_text(double x0, double y0, double, double, const char* t, double, double, int) override {
    texts.push_back({x0, y0, t, true});
  }

 private:
  std::array<double, 4> cut() const { return cuts_.empty() ? std::array<double, 4>{-1e6, -1e6, 1e6, 1e6} : cuts_.back(); }
  std::vector<std::array<double, 4>> cuts_;
};

// A "#SHOWXYPLOT" block along 0 ... 3 m in three segments, one diagram a
// curve: its name line, its range and its values at the segments' ends.
struct Curve {
  const char* name;
  double min, max;
  double v[3][2];
};
std::string plot_block(const std::vector<Curve>& curves) {
  std::string t = "#SHOWXYPLOT\n 1 1 0\n Liniengrafik Schnittgr\x94\xE1" "en\n Stabzug 1 Wand  L = 3.00 m\n"
                  "0 0.00 0.00 0.00\n3 0 3\n1 0 0 1\n0 1 0 2\n0 2 3 3\n";
  t += "0x0 " + std::to_string(curves.size()) + "\n";
  for (const Curve& c : curves) {
    char range[64];
    std::snprintf(range, sizeof range, "%g %g\n", c.min, c.max);
    t += std::string("0 0 0\n0x39 1\n") + range + " 1 0 2\n " + c.name + "\n min = " + std::to_string(c.min) +
         "\n max = " + std::to_string(c.max) + "\n0x135001f\n";
    for (const auto& s : c.v) t += std::to_string(s[0]) + " " + std::to_string(s[1]) + "\n";
  }
  return t;
}

// The graphic's texts (records 9) with their heights above its lower edge.
std::vector<std::pair<std::string, double>> texts_of(const Graphic& g) {
  std::vector<std::pair<std::string, double>> out;
  for (const auto& r : g.records)
    if (r.code == 9) out.emplace_back(r.text, r.v[1]);
  return out;
}

const Curve normal{"N [kN/m]", -12.5, 0.01, {{-12.5, -11}, {-11, -9.5}, {-9.5, -8}}};
const Curve shear{"V [kN/m]", -0.01, 0.01, {{0, 0}, {0, 0}, {0, 0}}};
const Curve moment{"M [kNm/m]", -20.242, 0.01, {{-20.242, -10.588}, {-10.588, -3}, {-3, 0}}};

TEST(OliLineGraphics, TheDiagramsOfABlockAreOneGraphicWithAxesUnitsAndNamesAboveTheirFrames) {
  Document doc = read_list_text(plot_block({normal, shear, moment}), "");
  ASSERT_EQ(doc.blocks.size(), 1u);
  const Graphic& g = doc.blocks[0].graphic;
  EXPECT_EQ(g.captions_top,
            (std::vector<std::string>{"Liniengrafik Schnittgr\x94\xE1" "en", "Stabzug 1 Wand  L = 3.00 m"}));
  // Three diagrams one below the other: name row, frame, axis rows.
  const double diagram = kXYNameRowCm + 0.1 + kXYFrameCm + kXYBelowFrameCm;
  EXPECT_NEAR(g.height_cm, 3 * diagram, 1e-9);
  EXPECT_NEAR(g.y1 - g.y0, g.height_cm, 1e-9);

  std::multiset<std::string> shown;
  for (const auto& [t, y] : texts_of(g)) shown.insert(t);
  // The names with their extremes, each once.
  EXPECT_EQ(shown.count("N [kN/m]   min = -12.500000   max = 0.010000"), 1u);
  EXPECT_EQ(shown.count("M [kNm/m]   min = -20.242000   max = 0.010000"), 1u);
  // The units stand once, in the names above the frames, never again at
  // the value axes beside them; the position axes "x [m]" and the steps 0,
  // 0.5, ... 3 of a 3 m line.
  EXPECT_EQ(shown.count("[kN/m]"), 0u);
  EXPECT_EQ(shown.count("[kNm/m]"), 0u);
  EXPECT_EQ(shown.count("x [m]"), 3u);
  for (const char* x : {"0.5", "1", "1.5", "2", "2.5", "3"}) EXPECT_EQ(shown.count(x), 3u) << x;
  // Round value steps, never the writer's fixed range: -20 ... 0 in steps
  // of 5 for the moment, -12 ... 0 for the normal force; the shear, zero
  // everywhere, has its zero line labelled "0" and nothing else.
  for (const char* v : {"-20", "-15", "-10", "-5"}) EXPECT_GE(shown.count(v), 1u) << v;
  EXPECT_EQ(shown.count("0.01"), 0u);
  EXPECT_EQ(shown.count("-0.01"), 0u);
  EXPECT_EQ(shown.count("0.005"), 0u);
  EXPECT_EQ(shown.count("0"), 3u + 3u);  // the x axes' first step and each zero line

  // No dashed zero line runs through a row of names: the names stand above
  // the frames, the zero lines inside them.
  std::vector<double> name_rows, zero_lines;
  for (const auto& [t, y] : texts_of(g))
    if (t.find(" min = ") != std::string::npos) name_rows.push_back(y);
  bool dashed = false;
  for (const auto& r : g.records) {
    if (r.code == 38) dashed = r.v[0] > 0;
    if (r.code == 1 && dashed) zero_lines.push_back(r.v[1]);
  }
  ASSERT_EQ(name_rows.size(), 3u);
  ASSERT_EQ(zero_lines.size(), 3u);
  for (double z : zero_lines)
    for (double n : name_rows) EXPECT_GT(std::fabs(z - n), 0.3) << "zero line at " << z << ", names at " << n;
  // Each zero line lies below its diagram's names and above the next ones.
  std::sort(name_rows.rbegin(), name_rows.rend());
  std::sort(zero_lines.rbegin(), zero_lines.rend());
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_LT(zero_lines[k], name_rows[k]);
    if (k + 1 < 3) {
      EXPECT_GT(zero_lines[k], name_rows[k + 1]);
    }
  }
}

// The curves' lines (records 1 between the pens 2 and 1 of the curves),
// upright ones (x0 = x1) apart.
std::pair<int, int> curve_lines(const Graphic& g) {
  int lines = 0, upright = 0;
  bool curves = false;
  for (const auto& r : g.records) {
    if (r.code == 4) curves = r.v[0] == 2;
    if (curves && r.code == 1) {
      ++lines;
      upright += std::fabs(r.v[0] - r.v[2]) < 1e-9;
    }
  }
  return {lines, upright};
}

// A line graph is not closed to its zero line: the moment, continuous over
// its three segments, is three lines and no upright one; a curve that
// jumps from -11 to -9 where its first two segments meet gets one upright
// line there, and nothing at the line's ends.
TEST(OliLineGraphics, OnlyARealJumpIsDrawnUpright) {
  const Curve jump{"N [kN/m]", -12.5, 0.01, {{-12.5, -11}, {-9, -8.5}, {-8.5, -8}}};
  struct Case {
    Curve curve;
    int lines, upright;
  } cases[] = {{moment, 3, 0}, {normal, 3, 0}, {jump, 4, 1}};
  for (const Case& c : cases) {
    Document doc = read_list_text(plot_block({c.curve}), "");
    ASSERT_EQ(doc.blocks.size(), 1u);
    EXPECT_EQ(curve_lines(doc.blocks[0].graphic), std::make_pair(c.lines, c.upright)) << c.curve.name;
  }
}

// Five diagrams do not fit on one page: they become three and two, each
// part with the block's heading, so that no diagram stands alone.
TEST(OliLineGraphics, DiagramsThatDoNotFitOnAPageAreSplitEvenly) {
  Document doc = read_list_text(plot_block({normal, shear, moment, normal, shear}), "");
  ASSERT_EQ(doc.blocks.size(), 2u);
  const double diagram = kXYNameRowCm + 0.1 + kXYFrameCm + kXYBelowFrameCm;
  EXPECT_NEAR(doc.blocks[0].graphic.height_cm, 3 * diagram, 1e-9);
  EXPECT_NEAR(doc.blocks[1].graphic.height_cm, 2 * diagram, 1e-9);
  EXPECT_EQ(doc.blocks[1].graphic.captions_top, doc.blocks[0].graphic.captions_top);
}

// Behind text that leaves less room than the three diagrams need, the
// whole graphic moves to the next page: the moment does not go there alone.
TEST(OliLineGraphics, TheDiagramsMoveToTheNextPageTogether) {
  std::string text = "#SHOWTEXT\n";
  for (int i = 0; i < 40; ++i) text += " Zeile " + std::to_string(i) + "\n";
  text += "#END_OF_TEXT\n";
  Document doc = read_list_text(text + plot_block({normal, shear, moment}), "");
  Layout lay = layout(doc);
  ASSERT_EQ(lay.pages.size(), 2u);
  size_t graphics[2] = {0, 0};
  for (size_t p = 0; p < 2; ++p)
    for (const auto& it : lay.pages[p].items) graphics[p] += it.kind == ItemKind::Graphic;
  EXPECT_EQ(graphics[0], 0u);
  EXPECT_EQ(graphics[1], 1u);
}

// Behind a short table in the page's first third (18 lines of 0.42 cm,
// 7.56 cm) the three diagrams (3 x 5.72 cm) with their two heading lines
// (2 x 0.6 cm) and the gap below (0.2 cm) need 18.56 cm, 0.42 cm more than
// the 18.14 cm left: the line graphic, which has no scale to keep, is drawn
// a little smaller on the table's page (16.74 cm high, 16 x 16.74 / 17.16
// wide) rather than leave the table alone on a page a third full.
TEST(OliLineGraphics, ALineGraphicSharesThePageOfTheShortTableAboveIt) {
  std::string text = "#SHOWTEXT\n";
  for (int i = 0; i < 18; ++i) text += " Zeile " + std::to_string(i) + "\n";
  text += "#END_OF_TEXT\n";
  Document doc = read_list_text(text + plot_block({normal, shear, moment}), "");
  Layout lay = layout(doc);
  ASSERT_EQ(lay.pages.size(), 1u);
  const Item* graphic = nullptr;
  for (const auto& it : lay.pages[0].items)
    if (it.kind == ItemKind::Graphic) graphic = &it;
  ASSERT_NE(graphic, nullptr);
  EXPECT_NEAR(graphic->y_cm, 8.76, 1e-6);
  EXPECT_NEAR(graphic->h_cm, 16.74, 1e-6);
  EXPECT_NEAR(graphic->w_cm, 16.0 * 16.74 / 17.16, 1e-6);
}

// A table wider than the room is set closer; its glyphs shrink with the
// pitch so that neighbours stay apart. 154 columns (13 of 11, as the
// fatigue table of the visualiser, and one more) in the 17 cm text width: a
// pitch of 17 / 154 = 0.110 cm (4.35 units of 1/100 inch) instead of 0.2 cm.
// The fixed font has an em of 12 units to a cell of 8 (0.2 cm), so the
// glyphs take an em of 12 x 4.35 / 8 = 6.5 units, whose digits and brackets
// (at most 0.65 em wide) fit the pitch. A table that fits keeps the fixed
// font's own glyphs at its 0.2 cm pitch.
TEST(OliTables, AWideTableDrawsGlyphsThatFitItsCloserPitch) {
  const double ppcm = 100.0 / 2.54;  // the printout's units
  std::string wide;
  for (int c = 0; c < 13; ++c) wide += "    [N/mm\xFD]";
  wide += "      0.008";
  const std::string narrow = "    [N/mm\xFD]      0.008";
  for (const std::string& row : {wide, narrow}) {
    SCOPED_TRACE(row.size());
    const Document doc =
        read_list_text("#SHOWTABLE\n 0 1 0\n Tabelle\n1 1 -1 -1 2\n 5.0\n Nr\n -\n " + row + "\n#END_OF_TEXT\n", "");
    const Layout lay = layout(doc);
    ASSERT_FALSE(lay.pages.empty());
    const Item& last = lay.pages[0].items.back();
    Recording r;
    draw_page(r, doc, lay.pages[0], 0, 0, ppcm);
    const double pitch = last.pitch_cm * ppcm;
    size_t glyphs = 0, turned = 0;
    for (const auto& t : r.texts) {
      if (t.text.size() != 1) continue;  // the fixed-pitch lines' glyphs, one by one
      ++glyphs;
      if (!t.turned) continue;
      ++turned;
      const double em = t.height / 0.73;
      EXPECT_LE(0.65 * em, pitch) << t.text;
    }
    EXPECT_GT(glyphs, 10u);
    EXPECT_EQ(turned, row == wide ? glyphs : 0u);
  }
}

// A picture of the visualiser at 20 pixels to the centimetre, its window
// 0 ... 10 wide with y growing downwards (as the visualiser writes it).
class OliPicture : public ::testing::Test {
 protected:
  void SetUp() override { zktest::open_headless_screen(); }
  void TearDown() override { zktest::close_headless_screen(); }
  static Recording draw(const std::string& flags, const std::string& records) {
    Document doc = read_list_text("\n#SETFLAGS\n" + flags + "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 5 0\n" + records +
                                      "-1\n\n#SETFLAGS\n4097\n\n",
                                  "");
    Layout lay = layout(doc);
    Recording canvas;
    if (!lay.pages.empty()) draw_page(canvas, doc, lay.pages[0], 0, 0, 20.0);
    return canvas;
  }
};

// A fixed support is a triangle below its node on a ground line, a spring a
// zig-zag down to a hatched ground line; turned by a quarter they stand
// beside the node. Only nodes and hinges stay circles.
TEST_F(OliPicture, SupportsAndSpringsAreDrawnAsOnTheScreen) {
  struct Case {
    const char* record;
    size_t lines;     // strokes of the symbol
    int below;        // +1: the symbol hangs below the node, -1 left of it
  } cases[] = {
      {"35 5 2 1 0 P-Fest", 4, +1},
      {"35 5 2 1 0 P-Feder", 8 + 1 + 6, +1},
      {"35 5 2 1 90 P-Fest", 4, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    Recording r = draw("6153", std::string(c.record) + "\n");
    EXPECT_TRUE(r.circles.empty());
    ASSERT_EQ(r.lines.size(), c.lines);
    // The node: 5, 2 of the window, at 40 + 100 and 40 + 40 pixels.
    const double nx = 140, ny = 80;
    double far = 0;
    for (const auto& l : r.lines)
      for (double v : {c.below > 0 ? l.y0 - ny : nx - l.x0, c.below > 0 ? l.y1 - ny : nx - l.x1}) far = std::max(far, v);
    EXPECT_GT(far, 5);  // reaches away from the node on the side of its support
    for (const auto& l : r.lines) {
      EXPECT_GE(c.below > 0 ? l.y0 : nx - l.x0 + ny, ny - 1e-6);
      EXPECT_GE(c.below > 0 ? l.y1 : nx - l.x1 + ny, ny - 1e-6);
    }
  }
  Recording node = draw("6153", "35 5 2 1 0 N0\n35 5 2 1 0 HINGE\n");
  EXPECT_EQ(node.circles.size(), 2u);
  EXPECT_TRUE(node.lines.empty());
}

// "Lineal: an" is the flag 0x40 of the "#SETFLAGS" word before the block:
// the picture gets the window's coordinates along its upper and left edge.
// The same word before another block, or without the flag, gives none.
TEST_F(OliPicture, TheRulerFlagBeforeAPictureDrawsItsCoordinates) {
  auto ruler_of = [](const std::string& text) {
    Document doc = read_list_text(text, "");
    for (const auto& b : doc.blocks)
      if (b.kind == BlockKind::Graphic) return b.graphic.ruler;
    ADD_FAILURE() << "no graphic";
    return false;
  };
  const std::string picture = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 5 0\n-1\n";
  EXPECT_TRUE(ruler_of("#SETFLAGS\n6217\n\n" + picture));
  EXPECT_TRUE(ruler_of("#SETFLAGS\n4167\n\n" + picture));
  EXPECT_FALSE(ruler_of("#SETFLAGS\n6153\n\n" + picture));
  EXPECT_FALSE(ruler_of("#SETFLAGS\n80\n\n#SHOWTEXT\n x\n#END_OF_TEXT\n" + picture));
  EXPECT_FALSE(ruler_of(picture));

  Recording with = draw("6217", "1 0 0 10 5\n");
  Recording without = draw("6153", "1 0 0 10 5\n");
  EXPECT_TRUE(without.texts.empty());
  // Round steps at least 1.2 cm apart (the picture, 9 x 4.5 cm after the
  // band, draws a unit in 0.9 cm): upright labels 0, 2, ... 10 along the
  // upper edge, turned labels down the left edge; heights count upwards as
  // on the screen's ruler, so the window's y 2 and 4 (down the page) read
  // -2 and -4; the unit "m" of both stands in the corner between them.
  std::multiset<std::string> upright, turned;
  for (const auto& t : with.texts) (t.turned ? turned : upright).insert(t.text);
  EXPECT_EQ(upright, (std::multiset<std::string>{"0", "2", "4", "6", "8", "10", "m"}));
  EXPECT_EQ(turned, (std::multiset<std::string>{"0", "-2", "-4"}));
  // The picture moved in by the band and made smaller, its shape kept: its
  // diagonal starts below and right of the band.
  ASSERT_FALSE(with.lines.empty());
  const auto& diagonal = with.lines.front();
  EXPECT_GE(diagonal.x0, 40 + 10 - 1e-6);
  EXPECT_GE(diagonal.y0, 40 + 10 - 1e-6);
}

// A picture that draws past its window (here to x 14 and y 8 of a window
// 10 x 5) is cut where its rulers end: the upper ruler's line runs along the
// picture's width, the left one down its height, and nothing shows beyond.
TEST_F(OliPicture, WhatAPictureDrawsPastItsWindowIsCutWhereItsRulersEnd) {
  Recording with = draw("6217", "1 0 0 14 8\n");
  ASSERT_FALSE(with.lines.empty());
  const auto& beyond = with.lines.front();
  ASSERT_GT(beyond.x1, beyond.cut[2]) << "the record reaches past the cut";
  double rulerRight = 0, rulerBottom = 0;
  for (const auto& l : with.lines) {
    if (&l == &beyond) continue;
    if (l.y0 == l.y1 && l.x1 - l.x0 > 100) rulerRight = std::max(rulerRight, l.x1);
    if (l.x0 == l.x1 && l.y1 - l.y0 > 50) rulerBottom = std::max(rulerBottom, l.y1);
  }
  ASSERT_GT(rulerRight, 0);
  ASSERT_GT(rulerBottom, 0);
  EXPECT_LE(beyond.cut[2], rulerRight + 1e-6);
  EXPECT_LE(beyond.cut[3], rulerBottom + 1e-6);
  EXPECT_GE(beyond.cut[2], rulerRight - 1);
}

}  // namespace
