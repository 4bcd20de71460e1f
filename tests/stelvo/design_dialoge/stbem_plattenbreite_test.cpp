// The effective-width warnings: which warning each section raises, the y
// position, fonts, the widths of the programs 105 and 115 and a null record.
#include "stelvo/design_dialoge/stbem_plattenbreite.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/stelvo/design/datensatz.h"
#include "tests/stelvo/design/programm.h"
#include "tests/stelvo/design_dialoge/seitenbereich.h"

namespace {

class StbemPlattenbreite : public Seitenbereich {
 protected:
  // Copies the texts in the order `elemente` returns them, so comparing the result with a list
  // checks the order of the warnings as well as their wording.
  std::vector<std::string> texte() const {
    std::vector<std::string> r;
    for (const View_Area_Element* e : elemente(VIEW_ELEM_TEXT)) r.push_back(e->text);
    return r;
  }
};

// Both strings contain the 7 that the tests pass as first argument to `Check_Stbem_Beff`; change
// the two together. The wording is the same whichever end of the member is at fault.
constexpr const char* SCHMAL = "Linie 7: (Stab) effektive Plattenbreite < Stegbreite";
constexpr const char* BREIT = "Linie 7: (Stab) eff. Plattenbreite > Stegbreite+3*Plattendicke";

}  // namespace

TEST_F(StbemPlattenbreite, WarningsPerSection) {
  // Plate thickness 20, web width 30: the widths between 0.01 and 29.999
  // are too narrow, those above 3 x 20 + 30 + 0.001 = 90.001 too wide.
  const struct {
    const char* fall;
    Stbem_Querschnitt q;
    // Only `schmal` decides the expected return value: a section that is merely too wide still
    // writes its text and moves y, but returns 0.
    bool schmal, breit;
  } faelle[] = {
      {"inside", {{20, 60, 30}, {20, 90, 30}}, false, false},
      {"zero widths", {{20, 0, 30}, {20, 0, 30}}, false, false},
      {"start narrow", {{20, 25, 30}, {20, 60, 30}}, true, false},
      {"end narrow", {{20, 60, 30}, {20, 29.99, 30}}, true, false},
      {"width at the web", {{20, 29.9995, 30}, {20, 30, 30}}, false, false},
      {"end wide", {{20, 60, 30}, {20, 90.01, 30}}, false, true},
      {"both", {{20, 25, 30}, {10, 70, 30}}, true, true},
  };
  // The limits follow each end's own thickness: in "both" the end is 10 thick, so 70 exceeds 3 x
  // 10 + 30 + 0.001 = 60.001, though it would pass at thickness 20.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // The area is shared by all cases; without clearing it, `texte()` would also return the
    // warnings of earlier cases.
    Clear_Scrollable_View_Area(area);
    Datensatz d;
    int y = 40;
    EXPECT_EQ(Check_Stbem_Beff(7, d.r, f.q, area, &y), f.schmal ? 1 : 0);
    std::vector<std::string> erwartet;
    if (f.schmal) erwartet.push_back(SCHMAL);
    if (f.breit) erwartet.push_back(BREIT);
    EXPECT_EQ(texte(), erwartet);
    // Each warning moves y down by 15, so "both" writes at 40 and 55 and leaves y at 70.
    EXPECT_EQ(y, 40 + 15 * static_cast<int>(erwartet.size()));
    const auto t = elemente(VIEW_ELEM_TEXT);
    for (std::size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i]->x0, 10);
      EXPECT_EQ(t[i]->y0, 40 + 15 * static_cast<int>(i));
    }
  }
}

TEST_F(StbemPlattenbreite, FontsOfTheTwoWarnings) {
  Datensatz d;
  int y = 0;
  Check_Stbem_Beff(7, d.r, {{20, 25, 30}, {20, 100, 30}}, area, &y);
  const auto t = elemente(VIEW_ELEM_TEXT);
  // Must stop the test here on failure, since `t[0]` and `t[1]` are read next.
  ASSERT_EQ(t.size(), 2u);
  // The normal sheet font in bold, then the small font plain.
  EXPECT_EQ(t[0]->font, 0x1000);
  // For these texts x1 carries the bold flag, not a coordinate.
  EXPECT_EQ(t[0]->x1, 1);
  EXPECT_EQ(t[1]->font, 4098);
  EXPECT_EQ(t[1]->x1, 0);
}

TEST_F(StbemPlattenbreite, BridgeProgramsTakeTheRecordsWidths) {
  // Both widths of 60 lie inside the limits, so a warning can only come from the record's values.
  const Stbem_Querschnitt q{{20, 60, 30}, {20, 60, 30}};
  for (const char* nummer : {"105", "115"}) {
    SCOPED_TRACE(nummer);
    Programm p(nummer);
    Datensatz d;
    d->beff = 25.0, d->beff_delta = 80.0;  // start 25 (narrow), end 105 (wide)
    Clear_Scrollable_View_Area(area);
    int y = 0;
    EXPECT_EQ(Check_Stbem_Beff(7, d.r, q, area, &y), 1);
    EXPECT_EQ(y, 30);
  }
  // Counter-check: with the same record, program 104 keeps the 60 from the section and stays
  // silent.
  Programm p("104");
  Datensatz d;
  d->beff = 25.0, d->beff_delta = 80.0;
  Clear_Scrollable_View_Area(area);
  int y = 0;
  EXPECT_EQ(Check_Stbem_Beff(7, d.r, q, area, &y), 0);
  EXPECT_EQ(y, 0);
}

TEST_F(StbemPlattenbreite, NullRecordWritesNothing) {
  int y = 5;
  // With a record these widths would raise both warnings (25 < 29.999, 200 > 90.001), so the
  // silence is due to the null pointer alone.
  EXPECT_EQ(Check_Stbem_Beff(7, nullptr, {{20, 25, 30}, {20, 200, 30}}, area, &y), 0);
  EXPECT_EQ(y, 5);
  EXPECT_TRUE(elemente().empty());
}
