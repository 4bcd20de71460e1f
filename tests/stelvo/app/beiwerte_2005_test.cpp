// The DIN 1054:2005 factor tables: deviation counts and the two sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/app/beiwerte_2005.h"
#include "stelvo/dialogs/view_area.h"
#include "support/core_screens.h"
#include "support/headless_screen.h"

namespace {

// The standard values as DIN 1054:2005 tabulates them (actions, then
// resistances), written out here independently of the program's tables.
const double kStandard[BEIWERTE_2005] = {
    0.95, 0.95, 0.95, 1.05, 1.05, 1.00, 1.35, 1.30, 1.20, 1.80, 1.60, 1.35, 1.50, 1.30, 1.20,
    1.35, 1.20, 1.10, 1.20, 1.10, 1.00, 1.00, 1.00, 1.00, 1.50, 1.30, 1.10, 1.00, 1.00, 1.00,
    1.30, 1.20, 1.00, 1.00, 0.00, 0.00, 1.00, 0.00, 0.00,
    1.40, 1.30, 1.20, 1.10, 1.10, 1.10, 1.20, 1.20, 1.20, 1.30, 1.30, 1.30, 1.40, 1.40, 1.40,
    1.15, 1.15, 1.15, 1.10, 1.10, 1.10, 1.25, 1.15, 1.10, 1.25, 1.15, 1.10, 1.40, 1.30, 1.20,
    1.10, 1.10, 1.10, 1.40, 1.30, 1.20};

struct Factors {
  double v[BEIWERTE_2005];
  Factors() {
    for (int i = 0; i < BEIWERTE_2005; ++i) v[i] = kStandard[i];
  }
};

TEST(Beiwerte2005, DeviationsAtTheToleranceEdge) {
  struct Case {
    int index;     // into the 75
    double value;
    int actions, resistances;  // deviation counts
  };
  const Case cases[] = {
      {-1, 0, 0, 0},
      {30 + 2, 1.1, 1, 0},    // a GZ 1C value of row 10
      {3 + 0, 1.05001, 1, 0},   // row 1 just outside the band
      {3 + 0, 1.050009, 0, 0},  // just inside
      {3 + 0, 1.04999, 1, 0},
      {34, 7.0, 0, 0},   // hidden values of rows 11 and 12 never count
      {38, 7.0, 0, 0},
      {36, 1.2, 1, 0},   // the shown value of row 12
      {39 + 35, 1.0, 0, 1},  // last resistance
      {39 + 0, 1.400009, 0, 0},
  };
  for (const Case& c : cases) {
    Factors f;
    if (c.index >= 0) f.v[c.index] = c.value;
    EXPECT_EQ(Check_Einwirkungsbeiwerte_2005(f.v, 0, -1), c.actions) << c.index << " " << c.value;
    EXPECT_EQ(Check_Widerstandsbeiwerte_2005(f.v, 0, -1), c.resistances) << c.index << " " << c.value;
    if (c.index >= 0 && c.index < 33) {
      EXPECT_EQ(Check_Einwirkungsbeiwerte_2005(f.v, c.index / 3, c.index % 3), c.actions == 0) << c.index;
    }
    if (c.index >= 39) {
      EXPECT_EQ(Check_Widerstandsbeiwerte_2005(f.v, (c.index - 39) / 3, (c.index - 39) % 3), c.resistances == 0);
    }
  }
  // Rows 11 and 12 compare their first value whatever the column.
  Factors f;
  f.v[33] = 1.3;
  for (int c = 0; c < 3; ++c) EXPECT_EQ(Check_Einwirkungsbeiwerte_2005(f.v, 11, c), 0) << c;
  EXPECT_EQ(Check_Einwirkungsbeiwerte_2005(f.v, 12, 2), 1);
}

class Beiwerte2005Sheets : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Init_Prop_Sheets();
  }
  void TearDown() override {
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
    zktest::close_headless_screen();
  }
  static std::string shot(const char* name) { return zktest::screenshot_path("beiwerte_2005", name); }
};

// The action sheet lies at (95, 47), its view area at (104, 80); the LF 1
// field of row 1 ("Ungünstige ständige Einwirkungen") on screen (570, 185).
// OK keeps an edit in the copy, cancel and Esc put back what the sheet found.
TEST_F(Beiwerte2005Sheets, EditsStayInTheCopyAndStandardValuesKeepHiddenOnes) {
  Factors f;
  f.v[34] = 7.0;  // a hidden value of row 11
  f.v[39 + 3] = 2.0;  // resistance row 1, LF 1
  const double standard = f.v[3];
  zktest::load_script("click 570 185\nedit 1.3\nscreenshot " + shot("einwirkungen.png") + "\nbutton 9\n");
  Edit_Einwirkungsbeiwerte_2005(f.v);
  EXPECT_EQ(f.v[3], standard);
  zktest::load_script("click 570 185\nedit 1.3\nkey Esc\n");
  Edit_Einwirkungsbeiwerte_2005(f.v);
  EXPECT_EQ(f.v[3], standard);
  zktest::load_script("click 570 185\nedit 1.3\nbutton 8\n");
  Edit_Einwirkungsbeiwerte_2005(f.v);
  EXPECT_EQ(f.v[3], 1.3);
  EXPECT_EQ(Check_Einwirkungsbeiwerte_2005(f.v, 0, -1), 1);

  zktest::load_script("button 71\nbutton 8\n");
  Edit_Einwirkungsbeiwerte_2005(f.v);
  EXPECT_EQ(f.v[3], 1.05);
  EXPECT_EQ(f.v[34], 7.0);
  EXPECT_EQ(f.v[39 + 3], 2.0);  // the other sheet's values stay

  zktest::load_script("screenshot " + shot("widerstaende.png") + "\nbutton 71\nbutton 9\n");
  Edit_Widerstandsbeiwerte_2005(f.v);
  EXPECT_EQ(f.v[39 + 3], 2.0);  // cancelled
  zktest::load_script("button 71\nbutton 8\n");
  Edit_Widerstandsbeiwerte_2005(f.v);
  EXPECT_EQ(f.v[39 + 3], 1.1);
  EXPECT_EQ(Check_Widerstandsbeiwerte_2005(f.v, 0, -1), 0);
}

// A row as a sheet draws it: the label, then each symbol with its index
// (the indices joined by "|"), and how far an index stands from the right
// end of its symbol at the most.
struct Drawn_Row {
  std::string label, index;
  int label_right, symbol_x, index_gap;
};

std::vector<Drawn_Row> Drawn_Rows(void (*draw)(int, double*)) {
  Define_Prop_Sheet(0, 0, 700, 650, 0, 0, "Beiwerte", 10, 0);
  const int area = Define_Scrollable_View_Area(10, 40, 680, 620, 0, 1);
  Factors f;
  draw(area, f.v);
  std::vector<const View_Area_Element*> texts;
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_TEXT) texts.push_back(e);
  // A row's label in the small font is followed by its symbols on its line
  // and their indices in the small font 4 pixels lower.
  std::vector<Drawn_Row> rows;
  for (size_t i = 0; i + 2 < texts.size(); ++i) {
    const View_Area_Element* label = texts[i];
    if (label->font != 4098 || texts[i + 1]->font != 4096 || texts[i + 1]->y0 != label->y0) continue;
    Drawn_Row r{label->text, "", label->x0 + View_Text_Width(label->text, 4098), texts[i + 1]->x0, 0};
    int symbol_right = 0;
    for (size_t k = i + 1; k < texts.size(); ++k) {
      const View_Area_Element* t = texts[k];
      if (t->font == 4096 && t->y0 == label->y0) {
        if (std::string(t->text) != ",") symbol_right = t->x0 + View_Text_Width(t->text, 4096);
      } else if (t->font == 4098 && t->y0 == label->y0 + 4) {
        r.index += (r.index.empty() ? "" : "|") + std::string(t->text);
        r.index_gap = std::max(r.index_gap, t->x0 - symbol_right);
      } else {
        break;
      }
    }
    rows.push_back(r);
  }
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  return rows;
}

// Every row reads as DIN 1054:2005 names it, with its symbol's index (pile
// tension gamma_Pt, not gamma_Pc), and its label ends before the symbol.
TEST_F(Beiwerte2005Sheets, RowsCarryTheCodesTextsAndIndices) {
  const std::vector<std::pair<std::string, std::string>> actions = {
      {"Günstige ständige Einwirkungen", "G,stb"},
      {"Ungünstige ständige Einwirkungen", "G,dst"},
      {"Ungünstige veränderliche Einwirkungen", "Q,dst"},
      {"Strömungskraft bei günstigem Untergrund", "H"},
      {"Strömungskraft bei ungünstigem Untergrund", "H"},
      {"Beanspruchungen aus ständigen Einwirkungen allgemein", "G"},
      {"Beanspruchungen aus ständigen Einwirkungen aus Erdruhedruck", "E0g"},
      {"Beanspruchungen aus günstigen ständigen Einwirkungen", "G,inf"},
      {"Beanspruchungen aus ungünstigen veränderlichen Einwirkungen", "Q"},
      {"Ständige Einwirkungen", "G"},
      {"Ungünstige veränderliche Einwirkungen", "Q"},
  };
  const std::vector<std::pair<std::string, std::string>> resistances = {
      {"Erdwiderstand und Grundbruchwiderstand", "Ep|Gr"},
      {"Gleitwiderstand", "Gl"},
      {"Pfahldruckwiderstand bei Probebelastung", "Pc"},
      {"Pfahlzugwiderstand bei Probebelastung", "Pt"},
      {"Pfahlwiderstand auf Druck und Zug aufgr. v. Erfahrungswerten", "P"},
      {"Widerstand des Stahlzuggliedes", "M"},
      {"Herausziehen des Verpresskörpers", "A"},
      {"Reibungsbeiwert tan \xDA' des dränierten Bodens", "\xDA'|\xDAu"},
      {"Kohäsion c' des dränierten Bodens", "c|cu"},
      {"Boden- bzw. Felsnägel, Ankerzugpfähle", "N|Z"},
      {"Verpresskörper von Verpressankern", "A"},
      {"Flexible Bewehrungselemente", "B"},
  };
  const struct {
    void (*draw)(int, double*);
    const std::vector<std::pair<std::string, std::string>>& rows;
  } sheets[] = {{Draw_Einwirkungsbeiwerte_2005, actions}, {Draw_Widerstandsbeiwerte_2005, resistances}};
  for (const auto& sheet : sheets) {
    const std::vector<Drawn_Row> drawn = Drawn_Rows(sheet.draw);
    ASSERT_EQ(drawn.size(), sheet.rows.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].label, sheet.rows[i].first) << i;
      EXPECT_EQ(drawn[i].index, sheet.rows[i].second) << drawn[i].label;
      EXPECT_LT(drawn[i].label_right, drawn[i].symbol_x - 4) << drawn[i].label;
      // Each index stands at its own symbol ("gamma Gr", not "gamma   Gr").
      EXPECT_LE(drawn[i].index_gap, 2) << drawn[i].label;
    }
  }
}

}  // namespace
