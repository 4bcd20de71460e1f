// The register pages of the DIN 1054:2010 and 2021 partial safety factors:
// layout per mask, field colours, the restore link and its click.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "stelvo/boden_dialoge/beiwert_feld.h"
#include "stelvo/boden/globale_sicherheiten.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/boden_dialoge/globale_sicherheiten_blatt.h"
#include "stelvo/boden_dialoge/tsb_blatt.h"
#include "stelvo/core/messages.h"
#include "tests/stelvo/boden_dialoge/blatt_fixture.h"

namespace {

class TsbBlatt : public SatzBlattTest<Teilsicherheitsbeiwerte_Satz> {
 protected:
  void SetUp() override {
    OpenArea("TSB");
    Init_Teilsicherheitsbeiwerte(&set_, 1, 1, TSB_MASKE_PROJEKT);
  }
  void Shot(const char* name) { BlattTest::Shot("tsb_blatt", name); }
};

const char* const kLink = ">> Standardwerte wieder herstellen <<";

// Heights and block positions per mask and pull-out switches, worked out by
// hand from the fixed row spacing (rows 21 px apart, headings 28 px below
// the last row, groups 24 px).
TEST_F(TsbBlatt, HeightsAndBlockPositionsPerMask) {
  struct Case {
    bool resistances;
    int mask;
    bool pull_out;  // all six pull-out switches on, else all off
    int height;
    const char* text;  // an item and its y below the origin (-1: absent)
    int text_dy;
  };
  const char* geo2 = "GEO-2: Grenzzustand des Versagens von Bauwerken, Bauteilen und Baugrund";
  const char* geo3r = "GEO-3: Grenzzustand des Verlustes der Gesamtstandsicherheit";
  const Case cases[] = {
      {false, TSB_MASKE_PROJEKT, true, 427, "EQU: Grenzzustand des Verlustes der Lagesicherheit", 102},
      {false, TSB_MASKE_PROJEKT, true, 427, "SLS: Grenzzustand der Gebrauchstauglichkeit", 385},
      {false, TSB_MASKE_PROJEKT & ~TSB_EQU, true, 336, geo2, 102},
      {false, TSB_GEO_3, true, 144, "Ständige Einwirkungen", 123},
      {false, 0, true, 74, geo2, -1},
      {true, TSB_MASKE_PROJEKT, true, 525, geo3r, 359},
      {true, TSB_MASKE_PROJEKT, true, 525, "Herauszieh-Widerstände", 268},
      {true, TSB_MASKE_PROJEKT, true, 525, "Druckpfähle", -1},
      {true, TSB_MASKE_PROJEKT, false, 357, geo3r, 275},
      {true, TSB_MASKE_PROJEKT, false, 357, "Herauszieh-Widerstände", -1},
      {true, TSB_MASKE_PROJEKT & ~TSB_OHNE_PFAEHLE, true, 657, geo3r, 491},
      {true, TSB_MASKE_PROJEKT & ~TSB_OHNE_PFAEHLE, true, 657, "Zugpfähle (nur in Ausnahmefällen)", 379},
      {true, TSB_GEO_3, true, 268, geo3r, 102},
      {true, 0, true, 74, geo3r, -1},
  };
  for (const Case& c : cases) {
    set_.Anzeige_Maske = c.mask;
    for (int i = 0; i < TSB_ZEILEN_SCHALTER; ++i) set_.Zeile_Aktiv[i] = c.pull_out || i < 21;
    EXPECT_EQ(Build(c.resistances ? Sheet_Teilsicherheitsbeiwerte_Widerstand : Sheet_Teilsicherheitsbeiwerte_Einwirkung),
              c.height)
        << c.mask << " " << c.resistances;
    EXPECT_EQ(TextY(c.text), c.text_dy < 0 ? -1 : Y + c.text_dy) << c.text << " mask " << c.mask;
  }
}

TEST_F(TsbBlatt, FixedItemsAndFieldsOfBothEditions) {
  const struct {
    Page_Fct page;
    Kopf_Erwartung head;
  } cases[] = {
      {Sheet_Teilsicherheitsbeiwerte_Einwirkung,
       {"Teilsicherheitsbeiwerte für Einwirkungen und Beanspruchungen", 87, "(entspr. DIN 1054:2010 Tab.A 2.1)", 200}},
      {Sheet_Teilsicherheitsbeiwerte_Einwirkung_2021,
       {"Teilsicherheitsbeiwerte für Einwirkungen und Beanspruchungen", 87, "(entspr. DIN 1054:2021 Tab.A 2.1)", 200}},
      {Sheet_Teilsicherheitsbeiwerte_Widerstand,
       {"Teilsicherheitsbeiwerte für Widerstände", 157, "(entspr. DIN 1054:2010 Tab.A 2.2 und A.2.3)", 173}},
      {Sheet_Teilsicherheitsbeiwerte_Widerstand_2021,
       {"Teilsicherheitsbeiwerte für Widerstände", 157, "(entspr. DIN 1054:2021 Tab.A 2.2 und A.2.3)", 173}},
  };
  for (const auto& c : cases) {
    Build(c.page);
    ExpectHead(c.head, 160);
    EXPECT_EQ(TextY("Formelzeichen"), Y + 66);
    EXPECT_EQ(TextY("Lastfall"), Y + 60);
    const View_Area_Element* bse = Text("BS-E");
    ASSERT_NE(bse, nullptr);
    EXPECT_EQ(bse->x0, X + 510 + BEIWERT_SPALTEN_VERSATZ);
    EXPECT_EQ(bse->y0, Y + 73);
  }
  // Fields of row 0 on both pages: BS-P at x + 350 .. BS-E at x + 500, the
  // value drawn 7 px inside the field, two decimals.
  Build(Sheet_Teilsicherheitsbeiwerte_Einwirkung);
  for (int s = 0; s < TSB_SITUATIONEN; ++s) {
    const View_Area_Element* f = Field(&set_.Gamma_Einwirkung[s]);
    ASSERT_NE(f, nullptr) << s;
    EXPECT_EQ(f->x0, X + 350 + BEIWERT_SPALTEN_VERSATZ + 50 * s + 7);
    EXPECT_EQ(f->y0, Y + 123);
    EXPECT_STREQ(f->text, "%4.2f");
  }
  EXPECT_EQ(Field(&set_.Gamma_Q_SLS)->y0, Y + 427);
  Build(Sheet_Teilsicherheitsbeiwerte_Widerstand);
  EXPECT_EQ(Field(&set_.Gamma_Widerstand[4 * 5 + 3])->y0, Y + 247);  // sliding, BS-E
  EXPECT_EQ(Field(&set_.Gamma_Widerstand[4 * 15])->y0, Y + 525);     // last GEO-3 pull-out row
  EXPECT_EQ(Field(&set_.Gamma_Widerstand[4 * 6]), nullptr);          // piles are off in the project
}

// Published values (DIN 1054:2010 Tab. A 2.1 and A 2.3): gamma_G of GEO-2 in
// BS-P 1.35, gamma_R,h in BS-P 1.10. A field is red when not exactly its
// default; the link follows the two-decimal default test.
TEST_F(TsbBlatt, RedFieldsAndTheRestoreLinkFollowTheirOwnTests) {
  const int red = Nearest_RGB_Color(255, 0, 0), grey = Nearest_RGB_Color(198, 195, 198),
            blue = Nearest_RGB_Color(0, 0, 160);
  double* g_geo2 = &set_.Gamma_Einwirkung[4 * 3];
  double* r_slide = &set_.Gamma_Widerstand[4 * 5];
  ASSERT_EQ(*g_geo2, 1.35);
  ASSERT_EQ(*r_slide, 1.10);

  *g_geo2 = 1.351;
  Build(Sheet_Teilsicherheitsbeiwerte_Einwirkung);
  EXPECT_EQ(Field(g_geo2)->colour, red);
  EXPECT_EQ(Field(g_geo2 + 1)->colour, BLACK_CI);
  EXPECT_EQ(Text(kLink)->colour, grey);
  EXPECT_EQ(HotAreas(), 0);

  *g_geo2 = 1.36;
  Build(Sheet_Teilsicherheitsbeiwerte_Einwirkung);
  EXPECT_EQ(Text(kLink)->colour, blue);
  EXPECT_EQ(HotAreas(), 1);

  // A changed value in a hidden pull-out row keeps the resistances link active.
  set_.Zeile_Aktiv[21] = 0;
  set_.Gamma_Widerstand[4 * 10] = 9.0;
  Build(Sheet_Teilsicherheitsbeiwerte_Widerstand);
  EXPECT_EQ(Field(&set_.Gamma_Widerstand[4 * 10]), nullptr);
  EXPECT_EQ(Text(kLink)->colour, blue);
  EXPECT_EQ(Field(r_slide)->colour, BLACK_CI);
}

// A click on the active link restores that page's factors at the next build,
// sets every row switch and keeps the mask and the other page's factors.
TEST_F(TsbBlatt, RestoreClickResetsItsOwnPageOnly) {
  for (int edition_2021 = 0; edition_2021 < 2; ++edition_2021) {
    const Page_Fct actions =
        edition_2021 ? Sheet_Teilsicherheitsbeiwerte_Einwirkung_2021 : Sheet_Teilsicherheitsbeiwerte_Einwirkung;
    const Page_Fct resistances =
        edition_2021 ? Sheet_Teilsicherheitsbeiwerte_Widerstand_2021 : Sheet_Teilsicherheitsbeiwerte_Widerstand;
    if (edition_2021)
      Init_Teilsicherheitsbeiwerte_2021(&set_, 1, 1, TSB_MASKE_PROJEKT);
    else
      Init_Teilsicherheitsbeiwerte(&set_, 1, 1, TSB_MASKE_PROJEKT);
    const double g = set_.Gamma_Einwirkung[12], r = set_.Gamma_Widerstand[20];
    set_.Gamma_Einwirkung[12] = 2.5;
    set_.Gamma_G_SLS = 1.2;
    set_.Gamma_Widerstand[20] = 3.5;
    set_.Zeile_Aktiv[22] = 0;

    Build(actions);
    // The view area starts at screen (10, 10); the link's base line is y + 28.
    Click(click(10 + X + 170, 10 + Y + 25));
    EXPECT_EQ(set_.Gamma_Einwirkung[12], 2.5);  // nothing before the next build
    Build(resistances);                          // another page's build ignores the request
    EXPECT_EQ(set_.Gamma_Widerstand[20], 3.5);
    Build(actions);
    EXPECT_EQ(set_.Gamma_Einwirkung[12], g) << edition_2021;
    EXPECT_EQ(set_.Gamma_G_SLS, 1.0);
    EXPECT_EQ(set_.Gamma_Widerstand[20], 3.5);
    EXPECT_EQ(set_.Zeile_Aktiv[22], 1);
    EXPECT_EQ(set_.Anzeige_Maske, TSB_MASKE_PROJEKT);
    EXPECT_EQ(HotAreas(), 0);
    Build(actions);  // the request was used up
    set_.Gamma_Einwirkung[12] = 2.5;
    Build(actions);
    EXPECT_EQ(set_.Gamma_Einwirkung[12], 2.5);

    Build(resistances);
    Click(click(10 + X + 170, 10 + Y + 25));
    Build(resistances);
    EXPECT_EQ(set_.Gamma_Widerstand[20], r);
    EXPECT_EQ(set_.Gamma_Einwirkung[12], 2.5);
  }
}

// Every factor stays within the project reader's range of a safety factor
// (0.01 ... 10): a value beyond it is refused with the bounded-value note and
// the field keeps the value it had, on the resistances' page and on the
// actions' page alike (a read file brings 0 or -5 back as 0.01).
TEST_F(TsbBlatt, FactorsStayWithinTheReadersRange) {
  const std::string below = "HINWEIS: Der Sicherheitsbeiwert darf den Wert 0.01 nicht unterschreiten.";
  const std::string above = "HINWEIS: Der Sicherheitsbeiwert darf den Wert 10.00 nicht überschreiten.";
  struct Case {
    double typed, kept;
    const std::string* note;  // null: none
  };
  const Case cases[] = {{1.3, 1.3, nullptr},  {0.0, 1.3, &below},   {-1.0, 1.3, &below},
                        {0.004, 1.3, &below}, {0.006, 0.006, nullptr}, {2.0, 2.0, nullptr},
                        {10.004, 10.004, nullptr}, {10.01, 10.004, &above}, {200.0, 10.004, &above}};
  struct Page {
    Page_Fct build;
    double* value;
  } pages[] = {{Sheet_Teilsicherheitsbeiwerte_Widerstand, &set_.Gamma_Widerstand[4 * 5]},
               {Sheet_Teilsicherheitsbeiwerte_Einwirkung, &set_.Gamma_Einwirkung[4 * 3]},  // gamma_G, BS-P
               {Sheet_Teilsicherheitsbeiwerte_Einwirkung, &set_.Gamma_G_SLS}};
  for (const Page& page : pages) {
    *page.value = 1.3;
    Build(page.build);
    for (const Case& c : cases) {
      Send_Message_Mode(MESSAGE_MODE_STATUS, "vorher");
      *page.value = c.typed;
      Build(page.build);
      EXPECT_EQ(*page.value, c.kept) << c.typed;
      EXPECT_EQ(zw::status_line(), c.note ? *c.note : "vorher") << c.typed;
    }
  }
  // The typed gamma_G of -5 the project never keeps.
  set_.Gamma_Einwirkung[4 * 3] = 1.35;
  Build(Sheet_Teilsicherheitsbeiwerte_Einwirkung);
  set_.Gamma_Einwirkung[4 * 3] = -5.0;
  Build(Sheet_Teilsicherheitsbeiwerte_Einwirkung);
  EXPECT_EQ(set_.Gamma_Einwirkung[4 * 3], 1.35);
  // A set handed in with a value beyond the range gets the default back.
  Teilsicherheitsbeiwerte_Satz other = set_;
  other.Gamma_Widerstand[4 * 5 + 1] = 0.0;
  Fresh();
  Sheet_Teilsicherheitsbeiwerte_Widerstand(area_, X, Y, &other);
  EXPECT_EQ(other.Gamma_Widerstand[4 * 5 + 1], 1.10);
}

TEST_F(TsbBlatt, Pictures) {
  set_.Gamma_Einwirkung[4 * 3] = 1.40;
  Pictures("tsb_blatt", {{Sheet_Teilsicherheitsbeiwerte_Einwirkung, "einwirkung_2010.png"},
                         {Sheet_Teilsicherheitsbeiwerte_Widerstand, "widerstand_2010.png"}});
}

// The required global safeties of DIN 1054:1976-11 for LF 1 / LF 2 / LF 3
// (bearing capacity with load reference 2.0 / 1.5 / 1.3, sliding 1.5 / 1.35
// / 1.2, uplift 1.1 / 1.1 / 1.05, compression piles 2.0 / 1.75 / 1.5),
// written out here independently of the program's table.
TEST_F(TsbBlatt, GlobalSafetyPage) {
  struct Case {
    int row, dy;
    double lf1, lf2, lf3;
    const char* index;  // eta index, null: no symbol
  };
  const Case cases[] = {{0, 85, 2.00, 1.50, 1.30, "p"}, {3, 155, 1.50, 1.35, 1.20, "g"},
                        {4, 183, 1.10, 1.10, 1.05, "a"}, {5, 232, 2.00, 1.75, 1.50, nullptr},
                        {8, 295, 2.00, 2.00, 1.75, nullptr}};
  Globale_Sicherheiten_Satz g;
  Init_Globale_Sicherheiten(&g);
  g.Eta[0] = 2.004;  // row 0, LF 1 and LF 2 count as defaults, yet are drawn red
  g.Eta[1] = 1.504;
  Fresh();
  EXPECT_EQ(Sheet_Globale_Sicherheiten(area_, X, Y, &g), 323);
  EXPECT_EQ(Is_Default_Globale_Sicherheiten(&g), 1);
  EXPECT_EQ(Text("Globale Sicherheiten")->x0, X);
  EXPECT_EQ(TextY("Grundbruch"), Y + 64);
  EXPECT_EQ(TextY("Pfähle"), Y + 211);
  EXPECT_EQ(Text(">> Standardwerte wieder herstellen <<"), nullptr);
  EXPECT_EQ(Text("LF 3")->x0, X + 460 + BEIWERT_SPALTEN_VERSATZ);
  const int red = Nearest_RGB_Color(255, 0, 0);
  for (const Case& c : cases) {
    const double expected[3] = {c.lf1, c.lf2, c.lf3};
    for (int l = 0; l < 3; ++l) {
      const View_Area_Element* f = Field(&g.Eta[3 * c.row + l]);
      ASSERT_NE(f, nullptr) << c.row;
      EXPECT_EQ(f->x0, X + 350 + BEIWERT_SPALTEN_VERSATZ + 50 * l + 7);
      EXPECT_EQ(f->y0, Y + c.dy);
      if (c.row != 0 || l == 2) {
        EXPECT_EQ(g.Eta[3 * c.row + l], expected[l]) << c.row << " " << l;
      }
      EXPECT_EQ(f->colour, c.row == 0 && l < 2 ? red : BLACK_CI) << c.row << " " << l;
    }
    int symbols = 0;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      symbols += e->kind == VIEW_ELEM_TEXT && e->y0 == Y + c.dy && e->x0 == X + 280 + BEIWERT_SPALTEN_VERSATZ &&
                 std::strcmp(e->text, "\301") == 0;
    EXPECT_EQ(symbols, c.index ? 1 : 0) << c.row;
  }
  // A safety divides a resistance: 0 is refused and the field keeps 1.35.
  Send_Message_Mode(MESSAGE_MODE_STATUS, "vorher");
  g.Eta[3 * 3 + 1] = 0.0;
  Fresh();
  EXPECT_EQ(Sheet_Globale_Sicherheiten(area_, X, Y, &g), 323);
  EXPECT_EQ(g.Eta[3 * 3 + 1], 1.35);
  EXPECT_EQ(zw::status_line(), "HINWEIS: Der Sicherheitsbeiwert darf den Wert 0.01 nicht unterschreiten.");
  Activate_Prop_Sheet();
  Fresh();
  Sheet_Globale_Sicherheiten(area_, X, Y, &g);
  Shot("globale_sicherheiten_1976.png");
}

}  // namespace
