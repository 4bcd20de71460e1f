// Captions, paper geometry and the head and end of a picture's graphic
// section. The picture of the test view (picture_fixture.h) is two points at
// (0, 0) and (100, 50) unless a test says otherwise, printed with the clip
// choice "System". Expected geometry is worked out from the formulas of the
// picture settings step by step in double precision.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kestravo/feview/layer.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/core/strings.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/plane_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "picture_fixture.h"
#include "support/golden.h"

namespace {

using view::PrinterProps;

// The paper-geometry helpers of the picture settings, written out again.
void fit(double w, double h, double& pw, double& ph) {
  double rx = 1, ry = 1;
  if (h < w)
    ry = std::max(h / w, 0.1);
  else
    rx = std::max(w / h, 0.1);
  if (pw * ry > ph * rx)
    pw = ph * rx / ry;
  else if (pw * ry < ph * rx)
    ph = pw * ry / rx;
}
// The unit per dot; r receives the dot count / 8.
double unitOf(double w, double h, double pw, double ph, int* r) {
  *r = int(pw * ph * 1743.7534875069748);
  const double d = *r < 1000 ? 8000 : 8.0 * *r;
  return std::sqrt(w * h / d);
}

// A list of one row for a property object.
struct OneRow {
  OneRow(const char* shortName, const char* longName, int32_t code, const char* following = nullptr)
      : row(shortName, longName, code, 1, nullptr, nullptr) {
    row.followingTexts = following;
  }
  ui::ViewSelectionListRow row;
  ui::ViewSelectionListRow* rows[1] = {&row};
  ui::ViewSelectionList list{"Liste", nullptr, 5, 0, 0, rows, 1};
};

// The unit of the first estimate and the second pass of the picture
// (0, 0)-(100, 50): 104 x 54 (2 x 2 % of 100 added) on 18 x 25 cm.
double secondPassUnit() {
  double pw = 18, ph = 25;
  fit(104, 54, pw, ph);
  int r;
  return unitOf(104, 54, pw, ph, &r);
}

class CaptionTest : public viewtest::PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    const geometry::Vector2D c = corner();
    picture(c.x, c.y);
    printer.layout = view::printerClipSystem;
  }
  virtual geometry::Vector2D corner() const { return {100, 50}; }
  void TearDown() override {
    kestravo::ViewerState& s = kestravo::viewerState();
    s.contourProps = nullptr;
    s.vectorProps = s.numberProps = nullptr;
    s.deformationProps = nullptr;
    s.limitLineProps = nullptr;
    s.planeProps = nullptr;
    s.currentResultSet = nullptr;
    PictureTest::TearDown();
  }
  // The picture's two corner points.
  void picture(float x, float y) {
    point(vertex(0, 0), nullptr);
    point(vertex(x, y), nullptr);
  }
  std::string section() {
    return records([&](FILE* f) {
      EXPECT_TRUE(printer.writeGraphicHead(f, &view));
      EXPECT_TRUE(printer.writeGraphicEnd(f, &view));
    });
  }
  std::string heading() { return printer.heading.sectionLine(0, 0); }
  std::string legend(int32_t n) { return printer.footer.sectionLine(2, n); }

  // Contours of "Mx" (limits -1, 0, 1 in the fixture's palette) and vectors
  // "V" at the nodes with two parts.
  void contoursAndVectors() {
    contours.list = &contourRow.list;
    contours.unitText = "kNm";
    contours.minValue = -2.5f;
    contours.maxValue = 4;
    contours.limitCount = 3;
    contours.limits[0] = -1;
    contours.limits[1] = 0;
    contours.limits[2] = 1;
    view.flags |= view::viewContours;
    kestravo::viewerState().contourProps = &contours;
    vectors.list = &vectorRow.list;
    vectors.partCount = 2;
    vectors.partNames[0] = "Vx";
    vectors.partNames[1] = "Vz";
    vectors.partUnits[0] = vectors.partUnits[1] = "kN";
    vectors.partRanges[0] = {-1, 2};
    vectors.partRanges[1] = {0, 5};
    vectors.partThresholds[0] = vectors.partThresholds[1] = 0.5f;
    kestravo::viewerState().vectorProps = &vectors;
  }

  ui::ContourProps contours{&palette};
  ui::VertexGridProps vectors{"Vektoren", 0, ui::VGRID_AT_NODES, 2};
  OneRow contourRow{"Mx", "Biegemoment", 101};
  OneRow vectorRow{"V", "Querkraft", 102};
};

// Nothing but the system, clip "System": heading " System", no legend, the
// window (0, 0)-(100, 50) widened by 2 % of 100 on every side, then by the
// automatic margin 100 u on all four sides (every side reaches the
// extents).
TEST_F(CaptionTest, SystemAloneGetsTheAutomaticMarginsOnAllSides) {
  const std::string s = section();
  EXPECT_EQ(heading(), " System");
  EXPECT_EQ(printer.footer.lineCount(2), 0);
  EXPECT_EQ(printer.heading.lineCount(2), 0);
  EXPECT_FLOAT_EQ(printer.clipWindow.x1, 100);
  EXPECT_FLOAT_EQ(printer.clipWindow.y1, 50);
  EXPECT_EQ(printer.clipCutsPicture, 0);
  const double m = 100 * secondPassUnit();
  const double w = 104 + 2 * m, h = 54 + 2 * m;
  double pw = 18, ph = 25;
  int r;
  fit(w, h, pw, ph);
  const double finalUnit = unitOf(w, h, pw, ph, &r);
  EXPECT_NEAR(printer.pictureWindow.x0, -2 - m, 1e-4);
  EXPECT_NEAR(printer.pictureWindow.y0, -2 - m, 1e-4);
  EXPECT_NEAR(printer.pictureWindow.x1, 102 + m, 1e-4);
  EXPECT_NEAR(printer.pictureWindow.y1, 52 + m, 1e-4);
  EXPECT_NEAR(printer.pictureSize[0], 18, 1e-5);
  EXPECT_NEAR(printer.pictureSize[1], ph, 1e-4);
  EXPECT_NEAR(printer.resolution, r, 2);
  EXPECT_NEAR(printer.plotUnit, finalUnit, 1e-7);
  EXPECT_NEAR(printer.cmUnit, finalUnit * 118.11023622047243, 1e-5);
  EXPECT_EQ(printer.headFlags, 4103);
  EXPECT_EQ(printer.endFlags, 4097);
  // The plot section of the records that follow.
  EXPECT_FLOAT_EQ(view::plotSection().markScale, printer.plotUnit);
  EXPECT_FLOAT_EQ(view::plotSection().symbolScale, printer.plotUnit);
  EXPECT_FLOAT_EQ(view::plotSection().window.x0, printer.pictureWindow.x0);
  EXPECT_FALSE(view::plotSection().windowTest);
  EXPECT_EQ(zktest::first_out_of_order(s, {"\n#SETFLAGS\n4103\n\n#SHOWGRAFIC\n 1 0 0\n System\n 0 0 0\n",
                                           "8 1\n15 0.9\n", "-1\n\n#SETFLAGS\n4097\n\n"}),
            "");
}

// Contours and vectors: the heading joins them with " / " (two blanks
// before the slash), the legend lists contours before vectors, the head
// flags are 6153 (6217 with the ruler), and the margin is 150 u.
TEST_F(CaptionTest, ContoursAndVectorsInHeadingAndLegend) {
  contoursAndVectors();
  section();
  EXPECT_EQ(heading(), " Konturen Mx  / Vektoren V");
  ASSERT_EQ(printer.footer.lineCount(2), 4);
  EXPECT_EQ(legend(0), " \xCE_Konturen Mx\xCEr, Biegemoment");
  EXPECT_EQ(legend(1).rfind("     Min/Max:   Mx: ", 0), 0u) << legend(1);
  EXPECT_EQ(legend(2).rfind(" \xCE_Vektoren V\xCEr, Querkraft in den Elementknoten, Skalierungsfaktor ", 0), 0u)
      << legend(2);
  EXPECT_EQ(legend(3).rfind("     Min/Max/Grenzwert:   Vx: ", 0), 0u) << legend(3);
  EXPECT_NE(legend(3).find(",  Vz: "), std::string::npos) << legend(3);
  EXPECT_EQ(printer.headFlags, 6153);
  EXPECT_NEAR(printer.pictureWindow.x0, -2 - 150 * secondPassUnit(), 1e-4);
  view.flags |= view::viewRuler;
  section();
  EXPECT_EQ(printer.headFlags, 6217);
  printer.flags |= view::printerRulerOff;
  section();
  EXPECT_EQ(printer.headFlags, 6153);
}

// A fixed scale 1:50: the picture is k = 100 / 50 = 2 cm a unit, the head
// holds -3, the window line and 1/50; the scale line leads the legend.
TEST_F(CaptionTest, FixedScale) {
  printer.flags |= view::printerFixedScale;
  const std::string s = section();
  EXPECT_NEAR(printer.pictureSize[0], 2 * (printer.pictureWindow.x1 - printer.pictureWindow.x0), 1e-3);
  EXPECT_NEAR(printer.pictureSize[1], 2 * (printer.pictureWindow.y1 - printer.pictureWindow.y0), 1e-3);
  EXPECT_EQ(legend(0).rfind(" \xCE_Ma\xE1stab\xCEr  1:", 0), 0u) << legend(0);
  // The test view mirrors y: its window line runs x0, x1, y0, y1.
  char window[100];
  const geometry::Box2D& w = printer.pictureWindow;
  std::snprintf(window, sizeof window, "-3\n%.6g %.6g %.6g %.6g\n0.02\n8 1\n", w.x0, w.x1, w.y0, w.y1);
  EXPECT_NE(s.find(window), std::string::npos) << s;
}

// A window 100 times wider than high (margins given as 0, so nothing
// widens it) is fitted as if 10 times wider: 18 x 1.8 cm.
class WideCaptionTest : public CaptionTest {
 protected:
  geometry::Vector2D corner() const override { return {1000, 10}; }
};

TEST_F(WideCaptionTest, ExtremeAspectRatioIsFittedAsOneToTen) {
  printer.flags |= view::printerMarginsGiven;
  for (float& m : printer.margins) m = 0;
  section();
  EXPECT_FLOAT_EQ(printer.pictureWindow.x1, 1000);
  EXPECT_FLOAT_EQ(printer.pictureWindow.y1, 10);
  EXPECT_NEAR(printer.pictureSize[0], 18, 1e-5);
  EXPECT_NEAR(printer.pictureSize[1], 1.8, 1e-5);
  // The section with the given margins 1 cm left and 0.5 cm bottom (the
  // test view mirrors y: the bottom margin goes to y0), pinned by a golden
  // file.
  printer.margins[0] = 1;
  printer.margins[3] = 0.5f;
  const std::string wide = "== 100:1, margins given: left 1 cm, bottom 0.5 cm\n" + section();
  // The margins take the centimetre unit of the second pass: 1000 x 10 on
  // 18 x 1.8 cm.
  double pw = 18, ph = 25;
  fit(1000, 10, pw, ph);
  int r;
  const double cm = unitOf(1000, 10, pw, ph, &r) * 118.11023622047243;
  EXPECT_NEAR(printer.pictureWindow.x0, -cm, 1e-3);
  EXPECT_NEAR(printer.pictureWindow.y0, -0.5 * cm, 1e-3);
  EXPECT_FLOAT_EQ(printer.pictureWindow.x1, 1000);
  EXPECT_FLOAT_EQ(printer.pictureWindow.y1, 10);
  EXPECT_GOLDEN_IN("kestravo/view", "graphic_section_wide.txt", wide);
}

// A given paper of 1 x 1 cm holds the 2:1 picture (margins given as 0) as
// 1 x 0.5 cm: 871 dots / 8, below 1000, so the resolution is 1000 and the
// unit is the square root of 100 x 50 / 8000.
TEST_F(CaptionTest, SmallPictureUsesTheLeastResolution) {
  printer.flags |= view::printerSizeGiven | view::printerMarginsGiven;
  printer.paperSize[0] = printer.paperSize[1] = 1;
  for (float& m : printer.margins) m = 0;
  section();
  EXPECT_EQ(printer.resolution, 1000);
  EXPECT_NEAR(printer.plotUnit, std::sqrt(100.0 * 50 / 8000), 1e-6);
  EXPECT_NEAR(printer.pictureSize[0], 1, 1e-6);
  EXPECT_NEAR(printer.pictureSize[1], 0.5, 1e-6);
}

// The grey levels of a shaded picture with weight1 0.6: g = 0.4 in steps of
// g / 9 from 0 up, then the system palette reversed as greys.
TEST_F(CaptionTest, GreyLevelsOfAShadedPicture) {
  view.flags |= view::viewLightShading;
  light.weight1 = 0.6f;
  const std::string s = section();
  const size_t at = s.find("47 10\n");
  ASSERT_NE(at, std::string::npos) << s;
  std::string lines = s.substr(at + 6);
  float levels[10];
  for (float& v : levels) {
    v = std::stof(lines);
    lines = lines.substr(lines.find('\n') + 1);
  }
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(levels[k], 0.4 * k / 9, 1e-6) << k;
  EXPECT_EQ(lines.rfind("57 3 2\n", 0), 0u) << lines;
}

// The colour table: the palette's colours as the window library reports
// them, forward or reversed, in mode 2 as greys (r + g + b) x 0.334.
TEST_F(CaptionTest, ColourTable) {
  pxSCR(40, 255, 0, 0);
  pxSCR(41, 0, 128, 255);
  pxSCR(42, 10, 20, 30);
  const int16_t indices[3] = {40, 41, 42};
  const ui::PaletteProps three{3, indices, 0};
  EXPECT_EQ(records([&](FILE* f) { view::writeColourTable(f, &three, false, 1); }),
            "57 3 3\n255 0 0\n0 128 255\n10 20 30\n");
  EXPECT_EQ(records([&](FILE* f) { view::writeColourTable(f, &three, true, 2); }),
            "57 3 3\n20 20 20\n127 127 127\n85 85 85\n");
  EXPECT_EQ(records([&](FILE* f) { view::writeColourTable(f, nullptr, false, 2); }), "57 2\n");
}

// Lines share one buffer of 1000 bytes: a legend line that does not fit is
// left out with the lines after it; the lines before it stay.
TEST_F(CaptionTest, LinesBeyondTheCaptionBufferAreLeftOut) {
  contoursAndVectors();
  const std::string longName(980, 'x');
  vectorRow.row.longName = longName.c_str();
  section();
  EXPECT_EQ(printer.footer.lineCount(2), 2);
  EXPECT_EQ(legend(0), " \xCE_Konturen Mx\xCEr, Biegemoment");
  contourRow.row.longName = longName.c_str();
  vectorRow.row.longName = "Querkraft";
  section();
  EXPECT_EQ(printer.footer.lineCount(2), 0);
  EXPECT_EQ(heading(), " Konturen Mx  / Vektoren V");
}

// The clip choices. "Bildschirm": the scene shows the window (10, 10) -
// (60, 40) on its 321 x 241 pixels with one scale, so (10, 6.25) - (60,
// 43.75) in all; the picture (0, 0) - (100, 50) is cut, and the records of
// the section are tested against the plot window. "Eingabe": the entered
// window, cropped to the picture unless bit 3 says otherwise; an empty
// entered window takes the picture.
TEST_F(CaptionTest, ClipChoices) {
  printer.layout = view::printerLayoutBase;
  view.scene->setWindow({10, 10}, {60, 40});
  section();
  EXPECT_NEAR(printer.clipWindow.x0, 10, 0.2);
  EXPECT_NEAR(printer.clipWindow.x1, 60, 0.2);
  EXPECT_NEAR(printer.clipWindow.y0, 6.25, 0.2);
  EXPECT_NEAR(printer.clipWindow.y1, 43.75, 0.2);
  EXPECT_EQ(printer.clipCutsPicture, 1);
  EXPECT_TRUE(view::plotSection().windowTest);
  EXPECT_FLOAT_EQ(printer.enteredWindow.x1, 100);
  EXPECT_FLOAT_EQ(printer.enteredWindow.y1, 50);
  EXPECT_FALSE(printer.enteredWindow.empty);

  printer.layout = view::printerClipEntered;
  printer.enteredWindow = {20, 10, 200, 40};
  section();
  EXPECT_FLOAT_EQ(printer.clipWindow.x0, 20);
  EXPECT_FLOAT_EQ(printer.clipWindow.x1, 100);
  EXPECT_FLOAT_EQ(printer.clipWindow.y1, 40);
  EXPECT_EQ(printer.clipCutsPicture, 1);
  printer.flags |= view::printerNoCrop;
  section();
  EXPECT_FLOAT_EQ(printer.clipWindow.x1, 200);
  printer.enteredWindow = {0, 0, 100, 50};
  section();
  EXPECT_EQ(printer.clipCutsPicture, 0);
  EXPECT_FALSE(view::plotSection().windowTest);
}

// The program-wide size factors scale the section's label unit (first) and
// symbol scale (second); a caption format is written as the heading, also
// where the flags ask for an own heading that is missing.
TEST_F(CaptionTest, SizeFactorsAndValueRangeCaption) {
  section();
  const float mark = view::plotSection().markScale, symbol = view::plotSection().symbolScale;
  ASSERT_GT(mark, 0);
  kestravo::viewerState().printerSizeFactors[0] = 0.25f;
  kestravo::viewerState().printerSizeFactors[1] = 0.5f;
  section();
  EXPECT_FLOAT_EQ(view::plotSection().markScale, 0.25f * mark);
  EXPECT_FLOAT_EQ(view::plotSection().symbolScale, 0.5f * symbol);
  kestravo::viewerState().printerSizeFactors[0] = kestravo::viewerState().printerSizeFactors[1] = 1;

  ui::TableFormat range;
  range.resizeSection(0, 1);
  range.setCell(0, 0, " Normalkraft");
  range.resizeSection(2, 1);
  range.setCell(2, 0, " Wertebereich: -1.5 / 2.5");
  printer.flags |= view::printerOwnHeading;
  printer.captionFormat = &range;
  std::string s = section();
  EXPECT_NE(s.find("#SHOWGRAFIC\n 1 0 1\n Normalkraft\n Wertebereich: -1.5 / 2.5\n 0 0 0\n"), std::string::npos) << s;
  EXPECT_EQ(heading(), " System");  // the composed heading stays as it was
  printer.captionFormat = nullptr;
  s = section();
  EXPECT_NE(s.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n"), std::string::npos) << s;  // no own heading
  printer.flags &= ~view::printerOwnHeading;
  s = section();
  EXPECT_NE(s.find("#SHOWGRAFIC\n 1 0 0\n System\n"), std::string::npos) << s;
}

TEST_F(CaptionTest, NoSectionWithoutFileOrViewAndAFailingStreamIsReported) {
  EXPECT_FALSE(printer.writeGraphicHead(nullptr, &view));
  EXPECT_FALSE(printer.writeGraphicEnd(nullptr, &view));
  EXPECT_EQ(records([&](FILE* f) {
              EXPECT_FALSE(printer.writeGraphicHead(f, nullptr));
              EXPECT_FALSE(printer.writeGraphicEnd(f, nullptr));
            }),
            "");
  FILE* readOnly = std::fopen("/dev/null", "r");
  ASSERT_NE(readOnly, nullptr);
  EXPECT_FALSE(printer.writeGraphicHead(readOnly, &view));
  std::fclose(readOnly);
}

// The heads and ends of the cases, one after the other (golden file): the
// system alone; contours with vectors; a fixed scale; a rotation; an own
// heading switched on but empty; a shaded picture; a small picture; every
// legend at once with a plane, a result set and the deformed system.
TEST_F(CaptionTest, HeadsAndEndsOfTheCases) {
  std::string all;
  const auto add = [&](const char* name) { all += std::string("== ") + name + "\n" + section(); };
  add("system");
  contoursAndVectors();
  add("contours and vectors");
  view.flags &= ~view::viewContours;
  kestravo::viewerState().vectorProps = nullptr;
  printer.flags |= view::printerFixedScale;
  add("fixed scale 1:50");
  printer.flags &= ~view::printerFixedScale;
  printer.layout |= 1;
  add("rotation 90");
  printer.layout &= ~0xFFu;
  printer.flags |= view::printerOwnHeading;
  add("own heading, none typed");
  printer.flags &= ~view::printerOwnHeading;
  view.flags |= view::viewLightShading;
  light.weight1 = 0.6f;
  add("shaded");
  view.flags &= ~view::viewLightShading;
  printer.flags |= view::printerSizeGiven | view::printerMarginsGiven;
  printer.paperSize[0] = printer.paperSize[1] = 1;
  for (float& m : printer.margins) m = 0;
  add("small picture");
  printer.flags &= ~(view::printerSizeGiven | view::printerMarginsGiven);

  // Everything at once.
  OneRow planeRow{"XZ", "Ebene y = 0", 5};
  ui::PlaneProps plane("Ebene", 0);
  plane.list = &planeRow.list;
  system.projectionFlags = view::projectionFixedFrame;
  kestravo::viewerState().planeProps = &plane;
  feview::FEViewLayer set;
  set.FEViewPartDesc::number = 2;
  set.FEViewPartDesc::name = kestravo::copyString("Eigengewicht");
  kestravo::viewerState().currentResultSet = &set;
  ui::DeformationProps deformation("Verformungen", 0, 2);
  deformation.xName = "ux";
  deformation.zName = "uz";
  deformation.unitText = "mm";
  deformation.minX = -1.5f;
  deformation.maxX = 2;
  deformation.minZ = -12;
  deformation.maxZ = 0;
  deformation.scale = 250;
  deformation.rotationName = "\xDA";  // phi
  deformation.rotationUnit = "mrad";
  deformation.minRotation = -0.25f;
  deformation.maxRotation = 1.5f;
  kestravo::viewerState().deformationProps = &deformation;
  view.flags |= view::viewDeformed | view::viewLimitLines;
  contoursAndVectors();
  vectors.placement = ui::VGRID_AT_RASTER_POINTS;
  vectors.rasterSpacing[0] = 1.5f;
  vectors.rasterSpacing[1] = 2;
  ui::VertexGridProps numbers{"Zahlenwerte", ui::VGRID_NUMBERS | ui::VGRID_PAIRS, ui::VGRID_MIN_MAX_RASTER, 2};
  OneRow numberRow{"N", "Normalkraft", 103};
  numbers.list = &numberRow.list;
  numbers.partCount = 2;
  numbers.partNames[0] = "min N";
  numbers.partUnits[0] = "kN";
  numbers.partRanges[0] = {-30, 12};
  kestravo::viewerState().numberProps = &numbers;
  ui::FrameProps limits("Grenzlinien", ui::FRAME_MARKED, 1);
  OneRow limitRow{"My", "Moment", 104};
  limits.list = &limitRow.list;
  limits.partCount = 2;
  limits.partNames[0] = "max My";
  limits.partNames[1] = "";
  limits.partRanges[0] = {-4, 7.5f};
  limits.unitText = "kNm";
  limits.scale = 0.125f;
  kestravo::viewerState().limitLineProps = &limits;
  add("everything");
  EXPECT_GOLDEN_IN("kestravo/view", "graphic_sections.txt", all);
}

}  // namespace
