// The register pages of the DIN 1054:2005 partial safety factors: layout per
// mask, field colours, the restore link and its click.
#include <gtest/gtest.h>

#include <string>

#include "platform/palette/colour.h"
#include "platform/window/message.h"
#include "stelvo/boden_dialoge/beiwert_feld.h"
#include "stelvo/boden/tsb2005.h"
#include "stelvo/boden_dialoge/tsb2005_blatt.h"
#include "stelvo/core/messages.h"
#include "tests/stelvo/boden_dialoge/blatt_fixture.h"

namespace {

typedef int (*Page_Fct)(int, int, int, Teilsicherheitsbeiwerte_2005_Satz*);
const Page_Fct kActions = Sheet_Teilsicherheitsbeiwerte_Einwirkung_2005;
const Page_Fct kResistances = Sheet_Teilsicherheitsbeiwerte_Widerstand_2005;
constexpr int kAllBlocks = TSB_GZ_1A | TSB_GZ_1B | TSB_GZ_1C | TSB_GZ_2;

class Tsb2005Blatt : public SatzBlattTest<Teilsicherheitsbeiwerte_2005_Satz> {
 protected:
  void SetUp() override {
    OpenArea("TSB 2005");
    Init_Teilsicherheitsbeiwerte_2005(&set_, 1, 1, kAllBlocks);
  }
};

// Heights and positions per mask, by hand: headings 28 below the running
// position, rows 21 apart from 49 below it; GZ 1A ends at 207, GZ 1B adds
// 112, GZ 1C 70, GZ 2 70; the resistances page's GZ 1C block 173.
TEST_F(Tsb2005Blatt, HeightsAndBlockPositionsPerMask) {
  const char* gz1b = "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen";
  const char* gz1c = "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit";
  struct Case {
    Page_Fct page;
    int mask, height;
    const char* text;  // an item and its y below the origin (-1: absent)
    int text_dy;
  };
  const Case cases[] = {
      {kActions, 0, 74, gz1b, -1},
      {kActions, TSB_GZ_1A, 207, "Strömungskraft bei ungünstigem Untergrund", 207},
      {kActions, kAllBlocks, 459, "GZ 2: Grenzzustand der Gebrauchstauglichkeit", 417},
      {kActions, TSB_GZ_1B, 186, gz1b, 102},
      {kActions, TSB_GZ_1C | TSB_GZ_2, 214, "Ständige Einwirkungen", 123},
      {kResistances, 0, 74, "Bodenwiderstände", -1},
      {kResistances, TSB_GZ_1B | TSB_GZ_1C | TSB_2005_OHNE_PFAEHLE | TSB_OHNE_ANKER, 338, gz1c, 193},
      {kResistances, TSB_GZ_1B | TSB_GZ_1C | TSB_2005_OHNE_PFAEHLE | TSB_OHNE_ANKER, 338, "Pfahlwiderstände", -1},
      {kResistances, kAllBlocks, 507, gz1c, 362},
      {kResistances, kAllBlocks, 507, "aufgrund von Erfahrungswerten", 268},
      {kResistances, kAllBlocks, 507, "Flexible Bewehrungselemente", 507},
      {kResistances, TSB_GZ_1B | TSB_2005_OHNE_PFAEHLE, 231, "Verpressankerwiderstände", 189},
      {kResistances, TSB_GZ_1B | TSB_OHNE_ANKER, 268, "Verpressankerwiderstände", -1},
      {kResistances, TSB_GZ_1C, 247, "Scherfestigkeit", 123},
  };
  for (const Case& c : cases) {
    set_.Anzeige_Maske = c.mask;
    EXPECT_EQ(Build(c.page), c.height) << c.mask;
    EXPECT_EQ(TextY(c.text), c.text_dy < 0 ? -1 : Y + c.text_dy) << c.text << " mask " << c.mask;
  }
  // The GZ 2 lines: the field behind "=" on the line 49 below the last block.
  set_.Anzeige_Maske = TSB_GZ_2;
  Build(kActions);
  EXPECT_EQ(Field(&set_.Gamma_G_GZ2)->y0, Y + 123);
  EXPECT_EQ(Field(&set_.Gamma_Q_GZ2)->y0, Y + 144);
  EXPECT_GT(Field(&set_.Gamma_G_GZ2)->x0, Text("=")->x0);
}

TEST_F(Tsb2005Blatt, FixedItemsOfBothPages) {
  const struct {
    Page_Fct page;
    Kopf_Erwartung head;
    const char* column;
  } cases[] = {
      {kActions,
       {"Teilsicherheitsbeiwerte für Einwirkungen und Beanspruchungen", 57,
        "(entspr. DIN 1054 (1.05) Tab.2, inkl.Ber.1-4)", 145},
       "Einwirkung"},
      {kResistances, {"Teilsicherheitsbeiwerte für Widerstände", 127, "(entspr. DIN 1054 (1.05) Tab.3)", 180},
       "Widerstand"},
  };
  for (const auto& c : cases) {
    Build(c.page);
    ExpectHead(c.head, 130);
    EXPECT_EQ(TextY(c.column), Y + 66);
    EXPECT_EQ(Text("LF 3")->x0, X + 460 + BEIWERT_SPALTEN_VERSATZ);
    EXPECT_EQ(Text("BS-E"), nullptr);
  }
  // Fields of the sliding row (resistance row 1) at x + 350, 400, 450.
  for (int l = 0; l < 3; ++l) {
    const View_Area_Element* f = Field(&set_.Gamma_Widerstand[3 * 1 + l]);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x0, X + 350 + BEIWERT_SPALTEN_VERSATZ + 50 * l + 7);
    EXPECT_EQ(f->y0, Y + 165);
  }
}

// Published values of DIN 1054:2005 Tab. 2 and 3: gamma_G (GZ 1B) 1.35 /
// 1.20 / 1.10, gamma_Q 1.50 / 1.30 / 1.10, gamma_Gl 1.10 in every load case,
// gamma_Ep = gamma_Gr 1.40 / 1.30 / 1.20.
TEST_F(Tsb2005Blatt, RedFieldsRestoreLinkAndItsClick) {
  const int red = Nearest_RGB_Color(255, 0, 0), grey = Nearest_RGB_Color(198, 195, 198),
            blue = Nearest_RGB_Color(0, 0, 160);
  const char* link = ">> Standardwerte wieder herstellen <<";
  double* g = &set_.Gamma_Einwirkung[3 * 5];
  double* q = &set_.Gamma_Einwirkung[3 * 8];
  double* ep = &set_.Gamma_Widerstand[0];
  double* gl = &set_.Gamma_Widerstand[3 * 1];

  g[0] = 1.354;  // within rounding of its default: red, link grey
  Build(kActions);
  EXPECT_EQ(Field(g)->colour, red);
  EXPECT_EQ(Field(g + 1)->colour, BLACK_CI);
  EXPECT_EQ(Text(link)->colour, grey);
  EXPECT_EQ(HotAreas(), 0);

  // Off its default in a block that is not shown: the link is active all the
  // same, since the tests look at every factor.
  set_.Anzeige_Maske = TSB_GZ_1A;
  g[0] = 1.35;
  q[2] = 2.0;
  ep[1] = 1.9;
  gl[2] = 1.5;
  set_.Gamma_Q_GZ2 = 1.4;
  Build(kActions);
  EXPECT_EQ(Field(q + 2), nullptr);
  EXPECT_EQ(Text(link)->colour, blue);
  ASSERT_EQ(HotAreas(), 1);

  // The view area starts at screen (10, 10); the link's base line is y + 28.
  Click(click(10 + X + 140, 10 + Y + 25));
  Build(kResistances);  // the other page ignores the request
  EXPECT_EQ(q[2], 2.0);
  Build(kActions);
  const double expected_g[3] = {1.35, 1.20, 1.10}, expected_q[3] = {1.50, 1.30, 1.10};
  for (int l = 0; l < 3; ++l) {
    EXPECT_EQ(g[l], expected_g[l]);
    EXPECT_EQ(q[l], expected_q[l]);
  }
  EXPECT_EQ(set_.Gamma_Q_GZ2, 1.0);
  EXPECT_EQ(set_.Anzeige_Maske, TSB_GZ_1A);
  EXPECT_EQ(ep[1], 1.9);  // the resistances stay
  EXPECT_EQ(Text(link)->colour, grey);

  set_.Anzeige_Maske = kAllBlocks;
  q[2] = 2.0;
  Build(kResistances);
  Click(click(10 + X + 140, 10 + Y + 25));
  Build(kResistances);
  const double expected_ep[3] = {1.40, 1.30, 1.20};
  for (int l = 0; l < 3; ++l) {
    EXPECT_EQ(ep[l], expected_ep[l]);
    EXPECT_EQ(gl[l], 1.10);
  }
  EXPECT_EQ(q[2], 2.0);  // the actions stay
}

// Every factor stays within the project reader's range of a safety factor:
// 0 is refused with the bounded-value note and the field keeps its value,
// for a resistance and an action alike.
TEST_F(Tsb2005Blatt, FactorsStayWithinTheReadersRange) {
  Build(kResistances);
  Send_Message_Mode(MESSAGE_MODE_STATUS, "vorher");
  set_.Gamma_Widerstand[3 * 11] = 0.0;
  Build(kResistances);
  EXPECT_EQ(set_.Gamma_Widerstand[3 * 11], 1.40);
  EXPECT_EQ(zw::status_line(), "HINWEIS: Der Sicherheitsbeiwert darf den Wert 0.01 nicht unterschreiten.");
  Build(kActions);
  const double action = set_.Gamma_Einwirkung[3 * 7];
  set_.Gamma_Einwirkung[3 * 7] = 0.0;
  Build(kActions);
  EXPECT_EQ(set_.Gamma_Einwirkung[3 * 7], action);
}

TEST_F(Tsb2005Blatt, Pictures) {
  set_.Gamma_Einwirkung[3 * 5] = 1.40;
  set_.Gamma_Widerstand[3 * 9 + 2] = 1.25;
  Pictures("tsb2005_blatt", {{kActions, "einwirkung_2005.png"}, {kResistances, "widerstand_2005.png"}});
}

}  // namespace
