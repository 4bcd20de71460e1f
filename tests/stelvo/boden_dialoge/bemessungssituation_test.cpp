// The design-situation sheet: heading, automatic mode, presets, the check
// boxes per row for accidental and earthquake loads, the hint, and the
// record stored back, driven by clicks from the headless script.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "stelvo/boden_dialoge/bemessungssituation.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/record_table.h"
#include "tests/stelvo/boden_dialoge/blatt_fixture.h"

namespace {

typedef Bemessungssituation_Zeile Row;

constexpr int A = 20, B = 150, RIGHT = 820, TOP = 160;

class Bemessungssituation : public BlattTest {
 protected:
  void SetUp() override {
    OpenArea("Bemessungssituation");
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    Free_Record_Table(table_);
    Free_And_Null(&record_.rows);
    BlattTest::TearDown();
  }
  // A record of the rows given, loaded into a fresh table.
  void Load(int edition_class, int automatic, int standard, int bits, const std::vector<Row>& rows) {
    record_.edition_class = edition_class;
    record_.automatic = automatic;
    record_.standard_situation = standard;
    record_.situation_bits = bits;
    record_.template_row = Row{"neu", {1, 0, 0, 0}, 0, 0, 1};
    record_.row_count = static_cast<int>(rows.size());
    record_.rows = static_cast<Row*>(Alloc_Block(record_.rows, record_.row_count * sizeof(Row), 0));
    for (size_t i = 0; i < rows.size(); ++i) record_.rows[i] = rows[i];
    if (table_ >= 0) Free_Record_Table(table_);
    table_ = Define_Record_Table(area_, TOP, A, RIGHT, 30, sizeof(Row), Draw_Bemessungssituation_Zeile);
    heading_end_ = Init_Bemessungssituation_Kopf(edition_class, A, B, RIGHT);
    Load_Bemessungssituation(table_, &record_);
  }
  void Build() {
    Fresh();
    Sheet_Bemessungssituation(area_);
    Draw_Record_Table(table_);
    Update_Scrollable_View_Area(area_);
  }
  std::vector<Row*> Rows() {
    std::vector<Row*> rows;
    for (void* r = First_Record_Table_Row(table_); r; r = Next_Record_Table_Row(table_))
      rows.push_back(static_cast<Row*>(r));
    return rows;
  }
  const View_Area_Element* Find(const std::function<bool(const View_Area_Element&)>& match) const {
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (match(*e)) return e;
    return nullptr;
  }
  const View_Area_Element* Box(const int* value) const {
    return Find([&](const View_Area_Element& e) { return e.kind == VIEW_ELEM_CHECKBOX && e.value == value; });
  }
  const View_Area_Element* Labelled(int kind, const char* text) const {
    return Find([&](const View_Area_Element& e) { return e.kind == kind && e.text && !std::strcmp(e.text, text); });
  }
  // A click on a check box or radio button: left of its text, on its line.
  void Press(const View_Area_Element* e) {
    ASSERT_NE(e, nullptr);
    Click(click(10 + e->x0 - 10, 10 + e->y0 - 4));
  }
  int Texts(const char* text) const {
    int n = 0;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      n += e->kind == VIEW_ELEM_TEXT && e->text && !std::strcmp(e->text, text);
    return n;
  }
  Bemessungssituation_Satz record_ = {};
  int table_ = -1;
  int heading_end_ = 0;
};

const Row kOrdinary = {"Eigengewicht", {1, 0, 0, 0}, 0, 0, 1};
const Row kBlank = {"Verkehr", {0, 0, 0, 0}, 0, 0, 1};
const Row kAccidental = {"Anprall", {0, 0, 1, 0}, 1, 0, 1};
const Row kEarthquake = {"Erdbeben", {0, 0, 0, 1}, 0, 1, 1};

// The heading ends at 10 + 8 + (211 + 20) + 3 (50 + 10), plus (95 + 10) for
// BS-E.
TEST_F(Bemessungssituation, HeadingColumnsPerEditionClass) {
  Load(0, 0, 0, 0, {kOrdinary});
  EXPECT_EQ(heading_end_, 429);
  Build();
  EXPECT_NE(Labelled(VIEW_ELEM_TEXT, "LF 3"), nullptr);
  EXPECT_EQ(Labelled(VIEW_ELEM_TEXT, "BS-E"), nullptr);
  Load(2, 0, 0, 0, {kOrdinary});
  EXPECT_EQ(heading_end_, 534);
  Build();
  EXPECT_NE(Labelled(VIEW_ELEM_TEXT, "BS-E"), nullptr);
}

// Automatic: the ordinary rows follow the standard situation chosen by the
// radio buttons, highlighted; accidental and earthquake rows keep their
// ticks, and the ordinary rows take part in BS-A and BS-E.
TEST_F(Bemessungssituation, AutomaticModeWithEachStandardSituation) {
  Load(2, 0, 0, 0x02, {kOrdinary, kBlank, kAccidental, kEarthquake});
  Build();
  Press(Labelled(VIEW_ELEM_CHECKBOX, "Automatisch"));
  Build();
  ASSERT_NE(Labelled(VIEW_ELEM_TEXT, "Standardbemessungssituation"), nullptr);
  EXPECT_EQ(Labelled(VIEW_ELEM_TEXT, "Voreinstellung für neue Lastfälle:"), nullptr);
  struct Expect {
    int tick[4];
  };
  const Expect ordinary_p = {{1, 0, 1, 1}}, ordinary_t = {{0, 1, 1, 1}};
  for (int standard = 0; standard < 2; ++standard) {
    if (standard == 1) {
      Press(Labelled(VIEW_ELEM_RADIO, "BS-T"));
      Build();
    }
    const std::vector<Row*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    for (int i = 0; i < 2; ++i) {
      for (int t = 0; t < 4; ++t)
        EXPECT_EQ(rows[i]->tick[t], (standard ? ordinary_t : ordinary_p).tick[t]) << i << " " << t;
      EXPECT_EQ(rows[i]->state, -1);
      EXPECT_EQ(*Box(&rows[i]->tick[0])->enable, 0);  // shown, not editable
    }
    EXPECT_EQ(std::memcmp(rows[2]->tick, kAccidental.tick, sizeof kAccidental.tick), 0);
    EXPECT_EQ(std::memcmp(rows[3]->tick, kEarthquake.tick, sizeof kEarthquake.tick), 0);
    EXPECT_NE(Box(&rows[3]->tick[3]), nullptr);  // fourth column for BS-E
  }
  Store_Bemessungssituation(table_, &record_);
  EXPECT_EQ(record_.automatic, 1);
  EXPECT_EQ(record_.standard_situation, 1);
  EXPECT_EQ(record_.rows[0].tick[1], 1);
  EXPECT_EQ(record_.rows[0].tick[0], 0);
}

// Manual mode: presets, a row without ticks takes the standard situation
// clicked last, and unticking BS-T clears only bit 0x04 of the record.
TEST_F(Bemessungssituation, PresetsAndRowsStoredBack) {
  Load(2, 0, 0, 0x01 | 0x02 | 0x04 | 0x100, {kOrdinary, kAccidental, kEarthquake, kBlank});
  Build();
  // Accidental rows present: BS-A at 91, earthquake: BS-E at 107.
  const View_Area_Element* bs_a = Labelled(VIEW_ELEM_CHECKBOX, "BS-A");
  const View_Area_Element* bs_e = Labelled(VIEW_ELEM_CHECKBOX, "BS-E");
  ASSERT_NE(bs_a, nullptr);
  ASSERT_NE(bs_e, nullptr);
  EXPECT_EQ(bs_a->y0, Labelled(VIEW_ELEM_CHECKBOX, "BS-P")->y0 + 32);
  EXPECT_EQ(bs_e->y0, bs_a->y0 + 16);
  EXPECT_EQ(Texts("(Erdbeben)"), 1);
  std::vector<Row*> rows = Rows();
  EXPECT_EQ(rows[3]->tick[0], 1);  // nothing clicked yet: the permanent situation
  EXPECT_EQ(rows[3]->state, 1);
  EXPECT_NE(*Box(&rows[3]->tick[0])->enable, 0);

  rows[3]->tick[0] = 0;
  Press(Box(&rows[0]->tick[1]));  // the user ticks BS-T in the first row
  EXPECT_EQ(rows[0]->tick[1], 1);
  Build();
  EXPECT_EQ(rows[3]->tick[1], 1);
  EXPECT_EQ(rows[3]->tick[0], 0);

  Press(Labelled(VIEW_ELEM_CHECKBOX, "BS-T"));
  Press(Labelled(VIEW_ELEM_CHECKBOX, "BS-E"));
  std::strcpy(rows[0]->name, "Eigenlast Wand");
  Store_Bemessungssituation(table_, &record_);
  EXPECT_EQ(record_.situation_bits, 0x01 | 0x02 | 0x10 | 0x100);
  ASSERT_EQ(record_.row_count, 4);
  EXPECT_STREQ(record_.rows[0].name, "Eigenlast Wand");
  EXPECT_EQ(record_.rows[1].accidental, 1);
  EXPECT_EQ(record_.rows[2].earthquake, 1);
  EXPECT_EQ(record_.rows[3].tick[1], 1);
  Build();
  Shot("bemessungssituation", "bs_spalten.png");
}

// Without accidental and earthquake rows: no third and fourth check boxes,
// and the hint on the first ordinary row only. The older editions' texts.
TEST_F(Bemessungssituation, HintWithoutAccidentalOrEarthquakeRows) {
  for (int edition_class : {0, 2}) {
    Load(edition_class, 0, 0, 0x1E, {kOrdinary, kBlank, kOrdinary});
    Build();
    const char* first = edition_class < 2 ? "LF 3 nur nach Einrichtung von Sonder-"
                                          : "BS-A/E nur nach Einrichtung von Sonder-";
    EXPECT_EQ(Texts(first), 1) << edition_class;
    EXPECT_EQ(Texts("oder Erdbebenlasten aktivierbar"), 1);
    const std::vector<Row*> rows = Rows();
    for (Row* r : rows) {
      EXPECT_EQ(Box(&r->tick[2]), nullptr);
      EXPECT_EQ(Box(&r->tick[3]), nullptr);
    }
    // The hint stands on the first row, at the fourth column.
    const View_Area_Element* hint = Labelled(VIEW_ELEM_TEXT, first);
    EXPECT_GT(hint->x0, Box(&rows[0]->tick[1])->x0);
    EXPECT_LT(hint->y0, Box(&rows[1]->tick[0])->y0);
    EXPECT_EQ(Labelled(VIEW_ELEM_CHECKBOX, edition_class < 2 ? "LF 3" : "BS-A"), nullptr);
    EXPECT_NE(Labelled(VIEW_ELEM_CHECKBOX, edition_class < 2 ? "LF 2" : "BS-T"), nullptr);
    if (edition_class < 2) Shot("bemessungssituation", "lf_spalten.png");
  }
}

// A name handed in without a terminator within its 24 characters is cut to
// them, in the table and in the record stored back.
TEST_F(Bemessungssituation, NamesKeepTheirBound) {
  Row long_name = kOrdinary;
  std::memset(long_name.name, 'A', sizeof long_name.name);
  Load(2, 0, 0, 0, {long_name});
  Build();
  EXPECT_EQ(std::strlen(Rows()[0]->name), 24u);
  std::memset(Rows()[0]->name, 'B', sizeof long_name.name);
  Store_Bemessungssituation(table_, &record_);
  EXPECT_EQ(std::strlen(record_.rows[0].name), 24u);
  EXPECT_EQ(record_.rows[0].name[0], 'B');
}

}  // namespace
