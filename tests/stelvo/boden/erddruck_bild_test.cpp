// Drawing one earth-pressure distribution into a graphic block: fills per
// sign with their patterns and colours, a sign change inside a section, the
// second e_v set, the minimum-pressure mark at the centroid, lightning bolts
// for missing values, e_v arrows, value, jump, block and kink labels with the
// count rule, and circled signs. The block is opened at 1 cm per unit in both
// directions, so drawing units and list centimetres agree.
#include "stelvo/boden/erddruck_bild.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "stelvo/lists/ioliplot.h"
#include "support/golden.h"
#include "tests/stelvo/boden/verteilung.h"

namespace {

using bodentest::Verteilung;
using bodentest::Zeilen;
using zktest::capture;

class Bild : public ::testing::Test {
 protected:
  void SetUp() override {
    Oli_Graf_Reset_State();
    Reset_Erddruck_Diagramm_Zustand();
    Init_Erddruck_Ergebnis(&rec, 0, 0);
    Init_Erddruck_Diagramm(&einst);
    einst.z_bild_oben = 0;
    einst.z_bild_unten = 20;
  }
  void TearDown() override {
    Free_Erddruck_Ergebnis(&rec);
    Oli_Graf_Reset_State();
  }
  // Draws the distribution on side 1 of the axis at 0 (extent 40, label room
  // 1, text size 0.2) in a block of 1 cm per unit.
  std::string Zeichne(const Verteilung &v, int ordinate, int seite = 1, int mit_e_v = 0, int vorzeichen = 0,
                      int aussen = -1, int innen = -1) {
    return capture([&](FILE *f) {
      Oli_Graf_Open_Block(f, -60, 20, 60, 0, 1, 1, 0, nullptr);
      Draw_Erddruck_Bild(&rec, v.n(), v.a.data(), 1.0, 1, aussen, innen, vorzeichen, rec.leerwert, ordinate, mit_e_v,
                         seite, 0, 40, 1, 0.2, 1, 1, &einst);
    });
  }
  Erddruck_Ergebnis rec{};
  Erddruck_Diagramm einst{};
};

TEST_F(Bild, BoltIsTheSevenPointOutlineTurnedToTheSideAndScaled) {
  // +90 degrees turns (x, y) into (y, -x); -90 degrees into (-y, x); then
  // 0.02 per unit and the shift to (1, 2).
  const std::string rechts = capture([](FILE *f) {
    Oli_Graf_Open_Block(f, 0, 10, 10, 0, 1, 1, 0, nullptr);
    Draw_Blitz_Symbol(1, 1, 2, 1, 1);
  });
  const std::string links = capture([](FILE *f) {
    Oli_Graf_Open_Block(f, 0, 10, 10, 0, 1, 1, 0, nullptr);
    Draw_Blitz_Symbol(0, 1, 2, 1, 1);
  });
  EXPECT_EQ(Zeilen(rechts, " 18 ")[0],
            " 18 7 1.000000 2.000000 1.230000 1.800000 1.230000 1.900000 1.400000 1.780000 1.400000 1.900000 "
            "1.180000 2.000000 1.180000 1.920000 ");
  EXPECT_EQ(Zeilen(links, " 18 ")[0],
            " 18 7 1.000000 2.000000 0.770000 2.200000 0.770000 2.100000 0.600000 2.220000 0.600000 2.100000 "
            "0.820000 2.000000 0.820000 2.080000 ");
  // A group with the empty fill, the area and its closed outline of 7 lines.
  EXPECT_NE(rechts.find(" 30\n 20  0\n 18 7"), std::string::npos);
  EXPECT_EQ(Zeilen(rechts, " 1  ").size(), 7u);
  EXPECT_EQ(Zeilen(rechts, " 31").size(), 1u);
}

TEST_F(Bild, SignChangeInsideASectionFillsTwoTrianglesMeetingAtTheAxis) {
  Verteilung v;
  v.Neu(0, 3, -10, 20);  // crosses zero at z = 1
  const std::string out = Zeichne(v, 0);
  const std::vector<std::string> flaechen = Zeilen(out, " 18 ");
  ASSERT_EQ(flaechen.size(), 4u);
  const std::string negativ = " 18 3 0.000000 0.000000 -10.000000 0.000000 0.000000 1.000000 ";
  const std::string positiv = " 18 3 0.000000 1.000000 20.000000 3.000000 0.000000 3.000000 ";
  EXPECT_EQ(flaechen[0], negativ);
  EXPECT_EQ(flaechen[1], negativ);
  EXPECT_EQ(flaechen[2], positiv);
  EXPECT_EQ(flaechen[3], positiv);
  // Each area is followed by its part of the ordinate line.
  EXPECT_NE(out.find(positiv + "\n 1  0.000000 1.000000 20.000000 3.000000"), std::string::npos);
}

TEST_F(Bild, FillPatternsByKindAndOverride) {
  // Outer, inner pattern of the negative then the positive part of one
  // section from -5 to 5.
  struct Fall {
    int ordinate, aussen, innen;
    const char *folge;
  } faelle[] = {
      {0, -1, -1, "19 11 19 11"}, {1, -1, -1, "32 11 32 11"}, {2, -1, -1, "12 11 12 11"},
      {3, -1, -1, "32 29 32 29"}, {5, -1, -1, "32 29 32 29"}, {8, -1, -1, "19 11 19 11"},
      {0, 5, 7, "5 7 5 7"},
  };
  for (const Fall &f : faelle) {
    Verteilung v;
    v.Neu(0, 2, -5, 5);
    v.a[0].e_v_oben = -5, v.a[0].e_v_unten = 5;
    std::string folge;
    for (const std::string &z : Zeilen(Zeichne(v, f.ordinate, 1, 0, 0, f.aussen, f.innen), " 20  "))
      folge += (folge.empty() ? "" : " ") + z.substr(5);
    EXPECT_EQ(folge, f.folge) << "ordinate " << f.ordinate;
  }
}

TEST_F(Bild, ColoursBySignKindAndOverrideInColourOutput) {
  Oli_Graf_Set_Extended(1);
  struct Fall {
    int ordinate, vorzeichen, ueberschrieben;
    const char *fuellungen;
  } faelle[] = {
      // negative outer, negative inner, positive outer, positive inner
      {1, 0, 0, "50 166 117 68|50 166 117 68|50 200 80 40|50 200 80 40"},
      {0, 0, 0, "50 0 0 0|50 0 0 0|50 0 0 0|50 0 0 0"},
      {0, 1, 0, "50 255 0 0|50 255 100 100|50 0 0 255|50 100 100 255"},
      {0, 1, 1, "50 255 0 0|50 255 100 100|50 10 20 30|50 100 100 255"},
  };
  for (const Fall &f : faelle) {
    rec.farbe_pos_aussen = f.ueberschrieben ? Nearest_RGB_Color(10, 20, 30) : -1;
    Verteilung v;
    v.Neu(0, 2, -5, 5);
    const std::string out = Zeichne(v, f.ordinate, 1, 0, f.vorzeichen);
    std::string fuellungen;
    for (const std::string &z : Zeilen(out, "50 ")) fuellungen += (fuellungen.empty() ? "" : "|") + z;
    EXPECT_EQ(fuellungen, f.fuellungen) << f.ordinate << " " << f.vorzeichen;
    // Outlines in the outer colour of their sign, then back to black.
    const std::vector<std::string> linien = Zeilen(out, "51 ");
    ASSERT_GE(linien.size(), 3u);
    EXPECT_EQ(linien.back(), "51 0 0 0");
  }
}

TEST_F(Bild, SecondSetGivesBothPatternsUpToTheSmallerAndTheOuterBeyond) {
  Verteilung v;
  v.Neu(0, 2, 10, 10);
  v.a[0].e_v_oben = v.a[0].e_v_unten = 25;
  const std::string out = Zeichne(v, 0, 1, 1);
  const std::vector<std::string> flaechen = Zeilen(out, " 18 ");
  ASSERT_EQ(flaechen.size(), 2u);
  EXPECT_EQ(flaechen[0], " 18 4 0.000000 0.000000 25.000000 0.000000 25.000000 2.000000 0.000000 2.000000 ");
  EXPECT_EQ(flaechen[1], " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 2.000000 0.000000 2.000000 ");
  EXPECT_NE(out.find(" 20  19\n 18 4 0.000000 0.000000 25"), std::string::npos);
  EXPECT_NE(out.find(" 20  11\n 18 4 0.000000 0.000000 10"), std::string::npos);
}

TEST_F(Bild, MinimumPressureMarkStandsAtTheCentroidOfTheLastArea) {
  Verteilung v;
  v.Neu(0, 3, 0, 30).mindesterddruck = 1;
  EXPECT_EQ(Erddruck_Mindestmarke(), 0);
  const std::string out = Zeichne(v, 0);
  // Triangle (0, 0), (30, 3), (0, 3): centroid (10, 2).
  EXPECT_NE(out.find(" 7 3\n 14 0.000000 0\n 10 10.000000 2.000000 10.000000 2.000000 210 \xAEM\xAF"),
            std::string::npos);
  EXPECT_EQ(Erddruck_Mindestmarke(), 1);
}

TEST_F(Bild, MissingValuesShowBoltsThreePerCentimetreAndOneAtTheBottom) {
  struct Fall {
    double hoehe;
    size_t blitze;
  } faelle[] = {{1.0, 4}, {0.1, 2}, {2.0, 7}};
  for (const Fall &f : faelle) {
    Verteilung v;
    v.Neu(0, f.hoehe, 0, -1e100);
    const std::string out = Zeichne(v, 0);
    EXPECT_EQ(Zeilen(out, " 18 7").size(), f.blitze) << f.hoehe;
    EXPECT_EQ(Zeilen(out, " 18 ").size(), f.blitze) << "no area besides the bolts";
    EXPECT_EQ(Zeilen(out, " 10 ").size(), 0u);
  }
}

TEST_F(Bild, VerticalPressureArrowBesideTheAxis) {
  Verteilung v;
  v.Neu(0, 1, 0, 0);
  v.a[0].e_v_oben = 5, v.a[0].e_v_unten = 8;
  const std::string out = Zeichne(v, 2);
  // Side 1: 0.1 cm left of the axis, from 0.05 to 0.95, head at the bottom.
  EXPECT_NE(out.find(" 1  -0.100000 0.050000 -0.100000 0.950000\n"
                     " 1  -0.100000 0.950000 -0.150000 0.800000\n"
                     " 1  -0.100000 0.950000 -0.050000 0.800000\n"),
            std::string::npos);
  v.a[0].e_v_oben = -5, v.a[0].e_v_unten = -8;
  const std::string nach_oben = Zeichne(v, 2);
  EXPECT_NE(nach_oben.find(" 1  -0.100000 0.050000 -0.150000 0.200000\n"), std::string::npos);
}

// Labels (records 10) and their texts.
std::vector<std::string> Beschriftungen(const std::string &out) {
  std::vector<std::string> t;
  for (const std::string &z : Zeilen(out, " 10 ")) t.push_back(z.substr(z.find('\xAE') + 1, z.size() - z.find('\xAE') - 2));
  return t;
}

TEST_F(Bild, KinksAreLabelledAtMostAThirdAndNeverMoreThanThree) {
  // Sections of 1 m whose slope falls by 1 per section: every inner boundary
  // is a kink. Labels: the top value, the bottom value and the kinks.
  struct Fall {
    int abschnitte;
    size_t knicke;
  } faelle[] = {{8, 2}, {13, 3}, {3, 1}, {2, 0}};
  for (const Fall &f : faelle) {
    Verteilung v;
    double e = 0;
    for (int i = 0; i < f.abschnitte; ++i) {
      const double steigung = f.abschnitte + 2 - i;
      v.Neu(i, i + 1, e, e + steigung);
      e += steigung;
    }
    const std::vector<std::string> t = Beschriftungen(Zeichne(v, 0));
    EXPECT_EQ(t.size(), 2 + f.knicke) << f.abschnitte << " sections";
  }
}

TEST_F(Bild, SmallBendsAreNoKinks) {
  Verteilung v;
  v.Neu(0, 1, 0, 10);
  v.Neu(1, 2, 10, 19.8);
  v.Neu(2, 3, 19.8, 29.4);
  v.Neu(3, 4, 29.4, 38.9);
  EXPECT_EQ(Beschriftungen(Zeichne(v, 0)).size(), 2u);
}

TEST_F(Bild, JumpLabelsBothValuesAtTheBoundary) {
  Verteilung v;
  v.Neu(0, 2, 0, 20);
  v.Neu(2, 4, 30, 40);
  const std::string out = Zeichne(v, 0);
  EXPECT_EQ(Beschriftungen(out), (std::vector<std::string>{"0.0", "20.0", "30.0", "40.0"}));
  // On side 1: above the boundary 228, below 204, at the label column 41.
  EXPECT_NE(out.find(" 10 41.000000 2.000000 41.000000 2.000000 228 \xAE" "20.0"), std::string::npos);
  EXPECT_NE(out.find(" 10 41.000000 2.000000 41.000000 2.000000 204 \xAE" "30.0"), std::string::npos);
  // A small step (at most 5 % of the extent) is no jump.
  Verteilung klein;
  klein.Neu(0, 2, 0, 20);
  klein.Neu(2, 4, 21, 40);
  EXPECT_EQ(Beschriftungen(Zeichne(klein, 0)).size(), 2u);
}

TEST_F(Bild, ZeroHeightJumpLabelsAroundItsDepthAndCaptionsBelowSwapTheEndLabels) {
  Verteilung v;
  v.Neu(0, 2, 0, 20);
  v.Neu(2, 2, 20, 30);
  v.Neu(2, 4, 30, 40);
  std::string out = Zeichne(v, 0);
  EXPECT_EQ(Beschriftungen(out), (std::vector<std::string>{"0.0", "20.0", "30.0", "40.0"}));
  // Offset t/2 + h_t = 1/30 + 0.2 on either side of the depth 2.
  EXPECT_NE(out.find(" 10 41.000000 1.766667 41.000000 1.766667 204 \xAE" "20.0"), std::string::npos);
  EXPECT_NE(out.find(" 10 41.000000 2.233333 41.000000 2.233333 228 \xAE" "30.0"), std::string::npos);
  EXPECT_NE(out.find(" 10 41.000000 0.000000 41.000000 0.000000 204 \xAE" "0.0"), std::string::npos);
  EXPECT_NE(out.find(" 10 41.000000 4.000000 41.000000 4.000000 228 \xAE" "40.0"), std::string::npos);
  einst.richtung = 1;
  out = Zeichne(v, 0);
  EXPECT_NE(out.find(" 10 41.000000 0.000000 41.000000 0.000000 228 \xAE" "0.0"), std::string::npos);
  EXPECT_NE(out.find(" 10 41.000000 4.000000 41.000000 4.000000 204 \xAE" "40.0"), std::string::npos);
}

TEST_F(Bild, OtherKindsLabelTopAndBottomOfEveryTallSection) {
  Verteilung v;
  v.Neu(0, 2, 5, 15);
  v.Neu(2, 2.3, 15, 16);  // shorter than 2 t + h_t = 0.333: no labels
  const std::string out = Zeichne(v, 1, 0);
  EXPECT_EQ(Beschriftungen(out), (std::vector<std::string>{"5.0", "15.0"}));
  // Side 0: label column at -41, horizontal code 3, top label below (201)
  // at top + t, bottom label above (225) at bottom - t.
  EXPECT_NE(out.find(" 10 -41.000000 0.066667 -41.000000 0.066667 201 \xAE" "5.0"), std::string::npos);
  EXPECT_NE(out.find(" 10 -41.000000 1.933333 -41.000000 1.933333 225 \xAE" "15.0"), std::string::npos);
}

TEST_F(Bild, BlocksLabelTheirExtremesAndCarryCircledSigns) {
  // 0 -> 10 -> -10 -> 0: a positive block to z = 1.5 with its maximum 10 at
  // z = 1, a negative one with its minimum -10 at z = 2.
  Verteilung v;
  v.Neu(0, 1, 0, 10);
  v.Neu(1, 2, 10, -10);
  v.Neu(2, 3, -10, 0);
  Oli_Graf_Set_Extended(1);
  const std::string out = Zeichne(v, 0, 1, 0, 1);
  EXPECT_EQ(Beschriftungen(out), (std::vector<std::string>{"0.0", "0.0", "10.0", "+", "-10.0", "-"}));
  EXPECT_NE(out.find(" 10 41.000000 1.000000 41.000000 1.000000 228 \xAE" "10.0"), std::string::npos);
  EXPECT_NE(out.find(" 10 41.000000 2.000000 41.000000 2.000000 204 \xAE" "-10.0"), std::string::npos);
  // The signs stand halfway to the value at the block's middle depth (7.5 at
  // z = 0.75, -7.5 at z = 2.25), inside circles of the text size.
  EXPECT_NE(out.find(" 10 3.750000 0.750000 3.750000 0.750000 210 \xAE+"), std::string::npos);
  EXPECT_NE(out.find(" 10 -3.750000 2.250000 -3.750000 2.250000 210 \xAE-"), std::string::npos);
  EXPECT_NE(out.find("61\n59\n 30\n 52\n 20  0\n 18 32 3.950000 0.750000"), std::string::npos);
  EXPECT_EQ(Zeilen(out, "60").size(), 2u);
  // With vorzeichen 2 the signs are not wrapped in alternative sections.
  EXPECT_EQ(Zeilen(Zeichne(v, 0, 1, 0, 2), "61").size(), 0u);
}

TEST_F(Bild, SectionsAreCutToThePictureDepthRange) {
  Verteilung v;
  v.Neu(0, 4, 0, 40);
  v.Neu(5, 6, 40, 50);  // below the picture
  einst.z_bild_oben = 1;
  einst.z_bild_unten = 2;
  const std::string out = Zeichne(v, 0);
  // Values interpolated at the cut: 10 at 1 m, 20 at 2 m.
  EXPECT_EQ(Zeilen(out, " 18 ")[0], " 18 4 0.000000 1.000000 10.000000 1.000000 20.000000 2.000000 0.000000 2.000000 ");
  EXPECT_EQ(Zeilen(out, " 18 ").size(), 2u);
  EXPECT_EQ(Beschriftungen(out), (std::vector<std::string>{"10.0", "20.0"}));
}

TEST_F(Bild, NothingIsDrawnWithAFactorThatIsNotPositive) {
  Verteilung v;
  v.Neu(0, 1, 0, 10);
  const std::string out = capture([&](FILE *f) {
    Oli_Graf_Open_Block(f, -60, 20, 60, 0, 1, 1, 0, nullptr);
    Draw_Erddruck_Bild(&rec, v.n(), v.a.data(), 0.0004, 1, -1, -1, 0, rec.leerwert, 0, 0, 1, 0, 40, 1, 0.2, 1, 1,
                       &einst);
  });
  EXPECT_EQ(Zeilen(out, " 18 ").size(), 0u);
  EXPECT_EQ(Zeilen(out, " 1 ").size(), 0u);
}

}  // namespace
