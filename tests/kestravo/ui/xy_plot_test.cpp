// The line-graphics file: exact "#SHOWXYPLOT" blocks of a small line of two
// edges for the option cases of the curves (style word, negated values, a
// range from zero, a scale group, parts), the heading and curve cells of
// their table formats, a line without values, the counting helpers, and the
// description cell of cuts.
#include "kestravo/ui/xy_plot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "kestravo/feview/edge.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/position.h"
#include "kestravo/geometry/points.h"
#include "kestravo/ui/cut_description.h"
#include "kestravo/ui/table_format.h"
#include "tests/kestravo/ui/table_library.h"
#include "kestravo/ui/tree_views.h"

namespace ui {
namespace {

// A point with a value per component code (others: no value).
class Valued : public geometry::Point3D {
 public:
  Valued(float x, std::map<int32_t, float> v) : Point3D(geometry::Vector3D(x, 0, 0)), values(std::move(v)) {}
  float valueAt(int32_t* status, int32_t component, int32_t) const override {
    const auto it = values.find(component);
    *status = it == values.end() ? geometry::geoNoValue : geometry::geoOk;
    return it == values.end() ? 0.0f : it->second;
  }
  std::map<int32_t, float> values;
};

// Points at x = 0, 2, 5; edges over 0 .. 2 and 2 .. 5 along the line.
// Code 2 gives the marks (1.7 -> 1, -2.9 -> -2, 3), code 10 -3, 5, 1;
// code 12 2, 6, 4; code 20 -1, 1, 0; code 21 10, 14, 12; code 11 nothing.
struct Line {
  Valued p0{0, {{2, 1.7f}, {10, -3}, {12, 2}, {20, -1}, {21, 10}}};
  Valued p1{2, {{2, -2.9f}, {10, 5}, {12, 6}, {20, 1}, {21, 14}}};
  Valued p2{5, {{2, 3}, {10, 1}, {12, 4}, {20, 0}, {21, 12}}};
  feview::FEViewLine line{4, "Wand"};
  Line() {
    line.add(new feview::FEViewLineEdge(1, &p0, &p1, 0, 2));
    line.add(new feview::FEViewLineEdge(2, &p1, &p2, 2, 5));
  }
};

// The block written for the set, and whether the writer succeeded.
std::string block(geometry::Geometric* line, const LineGraphicsLink& set, bool* ok = nullptr) {
  ViewSelectionListRow row("XY", "Linie", 1, 1, nullptr, const_cast<LineGraphicsLink*>(&set));
  FILE* f = std::tmpfile();
  const bool written = writeXYPlotFile(f, line, &row);
  if (ok) *ok = written;
  std::rewind(f);
  std::string s;
  for (int ch; (ch = std::getc(f)) != EOF;) s += char(ch);
  std::fclose(f);
  return s;
}

LineGraphicsLink makeSet(std::span<const CurveRecord* const> curves, int32_t plotWord, const char* format = nullptr) {
  LineGraphicsLink set;
  set.curves = curves;
  set.plotWord = plotWord;
  set.formatName = format;
  return set;
}

CurveRecord curve(int32_t code, uint32_t flags, int32_t key = 0, const char* format = nullptr) {
  CurveRecord c;
  c.code = code;
  c.flags = flags;
  c.referenceCode = key;
  c.formatName = format;
  return c;
}

const std::string segmentLines = "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n2 0 5\n1 0 -2 2\n-2 2 3 5\n";

TEST(XYPlotFile, OnlyTheCurveWithValuesIsWritten) {
  Line l;
  const CurveRecord c10 = curve(10, 0), c11 = curve(11, 0);
  const CurveRecord* curves[] = {&c10, &c11};
  const LineGraphicsLink set = makeSet(curves, 0x10, "XY_NOT_THERE");
  bool ok = false;
  EXPECT_EQ(block(&l.line, set, &ok),
            segmentLines + "0x10 1\n0 0 0\n0x38 1\n-3 5\n0 0 0\n0x0\n-3 5\n5 1\n");
  EXPECT_TRUE(ok);
  ViewSelectionListRow row("XY", "Linie", 1, 1, nullptr, const_cast<LineGraphicsLink*>(&set));
  EXPECT_EQ(rowComponentsWithValues(&l.line, &row), 1);
  EXPECT_EQ(rowComponentsWithValues(nullptr, &row), 0);
  EXPECT_EQ(rowComponentsWithValues(&l.line, nullptr), 0);
}

TEST(XYPlotFile, OptionCasesOfTheCurves) {
  Line l;
  const CurveRecord styled = curve(10, 0x20 | 0x40 | 0x10000), negated = curve(10, 0x1000),
                    fromZero = curve(12, 0x40000), first = curve(20, 0x1000000, 7), second = curve(21, 0x1000000, 7);
  const CurveRecord* curves[] = {&styled, &negated, &fromZero, &first, &second};
  EXPECT_EQ(block(&l.line, makeSet(curves, 0x3)),
            segmentLines + "0x3 5\n"
                           // style word 0x38 + 1 + 0x2000 + 0x4000
                           "0 0 0\n0x6039 1\n-3 5\n0 0 0\n0x10060\n-3 5\n5 1\n"
                           // largest absolute value 5: -5 .. 0, the values negated
                           "0 0 0\n0x38 1\n-5 0\n0 0 0\n0x1000\n3 -5\n-5 -1\n"
                           // 2 .. 6 reaches down to 0
                           "0 0 0\n0x38 1\n0 6\n0 0 0\n0x40000\n2 6\n6 4\n"
                           // the scale group's span 4: -1 .. 1 widens to -2 .. 2, 10 .. 14 stays
                           "0 0 0\n0x38 1\n-2 2\n0 0 0\n0x1000000\n-1 1\n1 0\n"
                           "0 0 0\n0x38 1\n10 14\n0 0 0\n0x1000000\n10 14\n14 12\n");
}

TEST(XYPlotFile, CommonRangeAndFixedBoundsAndParts) {
  Line l;
  // A common range: the leader takes the union -3 .. 6 and both use it.
  const CurveRecord a = curve(10, 0x800000, 3), b = curve(12, 0x800000, 3);
  // Fixed bounds -10 and 10 and a symmetric range around 0 for code 12.
  CurveRecord fixed = curve(12, 0x100000 | 0x200000 | 0x80000);
  fixed.lowerBound = -1;
  fixed.upperBound = 8;
  const CurveRecord* curves[] = {&a, &b, &fixed};
  EXPECT_EQ(block(&l.line, makeSet(curves, 0)),
            segmentLines + "0x0 3\n"
                           "0 0 0\n0x38 1\n-3 6\n0 0 0\n0x800000\n-3 5\n5 1\n"
                           "0 0 0\n0x38 1\n-3 6\n0 0 0\n0x800000\n2 6\n6 4\n"
                           "0 0 0\n0x38 1\n-8 8\n0 0 0\n0x380000\n2 6\n6 4\n");

  // A curve with parts whose second part is missing: one curve follows.
  const CurveRecord part = curve(10, 0);
  const CurveRecord* parts[] = {&part, nullptr};
  CurveRecord composite = curve(-1, 0x40000000);
  composite.parts = parts;
  composite.partCount = 2;
  const CurveRecord* one[] = {&composite};
  EXPECT_EQ(block(&l.line, makeSet(one, 0)), segmentLines + "0x0 1\n0 0 0\n0x38 1\n-3 5\n0 0 0\n0x0\n-3 5\n5 1\n");
  EXPECT_TRUE(groupContainsAny(&l.line, &composite));
  const CurveRecord none = curve(11, 0);
  const CurveRecord* noneParts[] = {&none};
  composite.parts = noneParts;
  EXPECT_FALSE(groupContainsAny(&l.line, &composite));
  EXPECT_FALSE(groupContainsAny(nullptr, &part));
}

TEST(XYPlotFile, NothingIsWrittenWithoutValuesOrForAnObjectThatIsNoGroup) {
  Line l;
  const CurveRecord c11 = curve(11, 0);
  const CurveRecord* curves[] = {&c11};
  bool ok = false;
  EXPECT_EQ(block(&l.line, makeSet(curves, 0), &ok), "");
  EXPECT_TRUE(ok);
  EXPECT_EQ(block(&l.p0, makeSet(curves, 0), &ok), "");
  EXPECT_TRUE(ok);
  ViewSelectionListRow row;
  EXPECT_FALSE(writeXYPlotFile(nullptr, &l.line, &row));
  FILE* f = std::tmpfile();
  EXPECT_FALSE(writeXYPlotFile(f, nullptr, &row));
  std::fclose(f);
}

TEST(XYPlotFile, HeadingAndCurveCellsOfTheirFormats) {
  const std::string path = ::testing::TempDir() + "xyplot_" + std::to_string(::getpid()) + ".DEF";
  std::ofstream(path) << "#XYT_SET\n0 2 1\n Linie\x03\x03 %s %s %.2f\n fix\n Satz\x03\x03 %s %s\n0 0\n0 0\n0\n"
                         "0 0 1 0 0 0 0 0\n"
                         "#XYT_CURVE\n0 0 2\n Minimum\x03\x03 Minimum %8.2f\n Maximum\x03\x03 Maximum %8.2f\n"
                         "0 0\n0 0\n0\n0 0 1 0 0 0 0 0\n";
  ASSERT_TRUE(loadOnlyTableFormats(path.c_str()));
  std::remove(path.c_str());
  Line l;
  const CurveRecord c = curve(10, 0x3, 0, "XYT_CURVE");
  const CurveRecord* curves[] = {&c};
  int32_t status = 0;
  char object[80];
  // The line's number, title and length; no result set: its cell is cleared.
  std::snprintf(object, sizeof object, " 4 Wand %.2f\n", double(l.line.value(&status, 1, 0)));
  EXPECT_EQ(block(&l.line, makeSet(curves, 0, "XYT_SET")),
            "#SHOWXYPLOT\n 0 2 0\n" + std::string(object) + " fix\n0 0.00 0.00 0.00\n2 0 5\n1 0 -2 2\n-2 2 3 5\n"
            "0x0 1\n0 0 0\n0x38 1\n-3 5\n 0 0 2\n Minimum    -3.00\n Maximum     5.00\n0x3\n-3 5\n5 1\n");
}

// A beam chain of a concrete bar over 0 .. 2 m (M from 0 to 10 kNm/m) and a
// rigid link over 2 .. 3 m (M -30): the graphic's extremes, mean and
// integral are those of the bar alone. By hand: the integral of the
// linear M over the bar (0 + 10) / 2 * 2 = 10 kNm, its mean 10 / 2 = 5
// kNm/m; with the link they would be 10 - 30 = -20 and -20 / 3 = -6.667.
// A chain of the link alone keeps it: -30 over 1 m.
TEST(XYPlotFile, MeanAndIntegralLeaveOutTheRigidLinks) {
  const std::string path = ::testing::TempDir() + "xyplot_mean_" + std::to_string(::getpid()) + ".DEF";
  std::ofstream(path) << "#XYT_MEAN\n0 0 4\n Minimum\x03\x03 Minimum %8.3f\n Maximum\x03\x03 Maximum %8.3f\n"
                         " Mittel\x03\x03 Mittel %8.3f\n Integral\x03\x03 Integral %8.3f\n"
                         "0 0\n0 0\n0\n0 0 1 0 0 0 0 0\n";
  ASSERT_TRUE(loadOnlyTableFormats(path.c_str()));
  std::remove(path.c_str());
  auto beam = [](uint32_t code, float x0, float x1, float m0, float m1) {
    auto* a = new feview::ROFA2DBeamVertex;
    auto* b = new feview::ROFA2DBeamVertex;
    a->at = geometry::Vector3D(x0, 0, 0), a->t = x0, a->results[5] = m0;
    b->at = geometry::Vector3D(x1, 0, 0), b->t = x1, b->results[5] = m1;
    auto* bar = new feview::ROFA2DBeam;
    bar->beamCode = code;
    bar->add(new feview::ROFA2DBeamEdge(1, a, b, geometry::Quaternion::identity));
    return bar;
  };
  const CurveRecord c = curve(205, CURVE_FILL_MIN | CURVE_FILL_MAX | CURVE_FILL_MEAN | CURVE_FILL_INTEGRAL, 0, "XYT_MEAN");
  const CurveRecord* curves[] = {&c};
  feview::ROFA2DBeamGroup chain(1, "Wand");
  chain.add(beam(1, 0, 2, 0, 10));
  chain.add(beam(feview::rigidLinkBeamCode, 2, 3, -30, -30));
  const std::string shown = block(&chain, makeSet(curves, 0));
  EXPECT_NE(shown.find(" Minimum    0.000\n Maximum   10.000\n Mittel    5.000\n Integral   10.000\n"), std::string::npos)
      << shown;
  feview::ROFA2DBeamGroup links(2, "Sporn");
  links.add(beam(feview::rigidLinkBeamCode, 2, 3, -30, -30));
  const std::string linkOnly = block(&links, makeSet(curves, 0));
  EXPECT_NE(linkOnly.find(" Mittel  -30.000\n Integral  -30.000\n"), std::string::npos) << linkOnly;
}

TEST(XYPlotProps, UpdatesBindAndDropTheTree) {
  XYPlotProps props("", 1, 0);
  EXPECT_EQ(props.flags, 1);
  EXPECT_FALSE(props.editSheet());
  EXPECT_EQ(props.componentTree(), nullptr);
  ViewSelectionListRow r("u", "Verschiebung", 3, 1, nullptr, nullptr);
  ViewSelectionList list("Liniengrafik", nullptr, 10, 0, 0), other("Andere", nullptr, 10, 0, 0);
  list.appendRow(&r);
  geometry::GeoGroup group;
  props.update(&group, &list);
  EXPECT_EQ(props.flags, 0);
  ViewTree* tree = props.componentTree();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(props.componentTree(), tree);
  props.update(&other);
  EXPECT_EQ(props.components, &other);
  XYPlotProps copy(props);
  EXPECT_EQ(copy.group, &group);
  props.flags = 1;
  props.refresh(0);
  EXPECT_EQ(props.flags, 0);

  EXPECT_EQ(printsToSelection(), 0);
  setPrintToSelection(1);
  EXPECT_EQ(printsToSelection(), 1);
  setPrintToSelection(0);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// The cut description cell over a cut from (0, 0) to (3, 4), length 5.
TEST(CutDescription, TextsByNumberAndReference) {
  const std::string path = ::testing::TempDir() + "cutdesc_" + std::to_string(::getpid()) + ".DEF";
  std::ofstream(path) << "#XY_CUT_DESC\n0 0 0\n0 0\n0 0\n0\n-1 0 1 0 0 0 0 4\n"
                         " frei %.2f %.2f %.2f %.2f %.2f\n unbenutzt\n auf %s %s L=%.1f %.1f %.1f %.1f %.1f\n"
                         " %s %s auf %s %s %.0f %.0f %.0f %.0f %.0f\n"
                         "#CUTT\n0 1 0\n \x03\x03 %s %s (%.1f,%.1f)-(%.1f,%.1f) %.1f\n0 0\n0 0\n0\n-1 0 1 0 0 0 0 0\n";
  ASSERT_TRUE(loadOnlyTableFormats(path.c_str()));
  std::remove(path.c_str());
  TableFormat* f = TableFormat::find("CUTT");
  ASSERT_NE(f, nullptr);
  feview::FEViewPart part(7, "Stiel");
  const geometry::Vector3D a(0, 0, 0), b(3, 4, 0);
  struct Case {
    int32_t number;
    geometry::Geometric* reference;
    const char* text;
  } cases[] = {
      {0, nullptr, " frei 0.00 0.00 3.00 4.00 5.00"},
      {0, &part, " auf 7 Stiel L=0.0 0.0 3.0 4.0 5.0"},
      {2, &part, " Schnitt 2 Mitte auf 7 Stiel 0 0 3 4 5"},
      {2, nullptr, " Schnitt 2 Mitte (0.0,0.0)-(3.0,4.0) 5.0"},
  };
  for (const Case& c : cases) {
    feview::FEViewLineCut cut(c.number, "Mitte", a, b, c.reference);
    EXPECT_TRUE(fillCutDescriptionCell(f, 1, 0, &cut));
    EXPECT_STREQ(f->sectionLine(1, 0), c.text) << c.number;
  }
  // No cut, or the format asks for no object texts: the cell is cleared.
  feview::FEViewLine line(3, "Linie");
  EXPECT_FALSE(fillCutDescriptionCell(f, 1, 0, &line));
  EXPECT_EQ(f->lineCount(1), 0);
  feview::FEViewLineCut cut(0, "", a, b, nullptr);
  f->optionFlags = 0x2000;
  EXPECT_FALSE(fillCutDescriptionCell(f, 1, 0, &cut));
  EXPECT_EQ(f->lineCount(1), 0);
  f->optionFlags = 0;
}

}  // namespace
}  // namespace ui
