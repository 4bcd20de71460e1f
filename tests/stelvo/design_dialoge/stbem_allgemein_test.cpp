// The general tab of the design-option sheet: rows and pictures per program
// and section kind, the design switch, the couplings of the corner
// reinforcements, the haunch and the clamp of the base stirrups.
#include "stelvo/design_dialoge/stbem_allgemein.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/window/sheet.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design_dialoge/stbem_blatt.h"
#include "stelvo/dialogs/view_area.h"
#include "support/core_screens.h"
#include "support/headless_screen.h"
#include "tests/stelvo/design/programm.h"
#include "tests/stelvo/design_dialoge/seitenbereich.h"

namespace {

// Fixture for the general page. Fill_Stbem_General_Page reads and changes the global working copy,
// so a test sets values there, fills the area and then checks both the elements and the copy.
class StbemAllgemein : public Seitenbereich {
 protected:
  void SetUp() override {
    Seitenbereich::SetUp();
    Set_Stbem_Stirrup_Input(0);
    // Clears what an earlier test left in the global. The design switch must then go on again,
    // because with 0 a program such as 200 draws nothing but the switch.
    std::memset(&Stbem_Working_Copy, 0, sizeof Stbem_Working_Copy);
    Stbem_Working_Copy.w.design = 1;
  }
  // Compares whole texts, not parts. Pictures are skipped because their text holds the bitmap
  // path.
  bool hat_text(const char* t) const {
    for (const View_Area_Element* e : elemente())
      if (e->kind != VIEW_ELEM_PICTURE && e->text && std::strcmp(e->text, t) == 0) return true;
    return false;
  }
  // Gives the first picture's path, or an empty string for a page without one, as program 200 with
  // kind 7 expects.
  std::string bild() const {
    const auto b = elemente(VIEW_ELEM_PICTURE);
    return b.empty() ? "" : b.front()->text;
  }
};

}  // namespace

TEST_F(StbemAllgemein, RowsAndPicturePerProgramAndKind) {
  struct Fall {
    const char* programm;
    int sk;
    const char* bild;
    const char* zeile;  // a row label the case shows
    int felder;         // number fields
  };
  // Program and kind together choose the page: kind 1 has 5 number fields in program 200, 9 in 242
  // and 10 in 105.
  const Fall faelle[] = {
      {"200", 1, "tools\\stbemop_PBu1x.bmp", "oben", 5},
      {"242", 1, "tools\\stbemop_PBu2x.bmp", "links        rechts", 9},
      {"105", 1, "tools\\stbemop_PBuFW.bmp", "mitwirkende Plattenbreite", 10},
      {"200", 2, "tools\\stbemop_PBo1x.bmp", "unten", 5},
      {"105", 2, "tools\\stbemop_PBoFW.bmp", "(hier: nur für Bemessung)", 10},
      {"200", 3, "tools\\stbemop_R1x.bmp", "Achsabstände in cm", 5},
      {"105", 3, "tools\\stbemop_R2x.bmp", "links        rechts", 9},
      {"200", 4, "tools\\stbemop_Kv.bmp", "Achsabstand in cm", 3},
      {"200", 5, "tools\\stbemop_Kr.bmp", "außen", 5},
      {"200", 6, "tools\\stbemop_DT1x.bmp", "Grundbewehrung in cm²", 5},
      {"242", 6, "tools\\stbemop_DT2x.bmp", "Grundbewehrung in cm²", 9},
      {"200", 7, "", "Bewehrungsanordnung", 5},
      {"56", 3, "tools\\stbemop_Wand.bmp", "Querbewehrung (horizontal)", 5},
      {"58", 3, "tools\\stbemop_Treppe.bmp", "Grundbewehrung in cm²/m", 4},
      {"80", 3, "tools\\stbemop_Stelv.bmp", "Die Position soll bemessen werden", 5},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " kind " + std::to_string(f.sk));
    Programm p(f.programm);
    // Set again for each case because a fill may change the copy: it can switch design on and
    // overwrite corner values.
    Stbem_Working_Copy.w.design = 1;
    Stbem_Working_Copy.w.arrangement = 3;
    // The same area is filled in each pass, so the exact field counts hold only if a fill drops
    // the elements of the case before.
    Fill_Stbem_General_Page(area, f.sk);
    EXPECT_EQ(bild(), f.bild);
    EXPECT_TRUE(hat_text(f.zeile));
    EXPECT_EQ(elemente(VIEW_ELEM_FLOAT).size(), static_cast<size_t>(f.felder));
  }
}

// Programs 56, 58 and 80 design always; the others show only the switch
// while it is off.
TEST_F(StbemAllgemein, DesignSwitch) {
  for (const char* prog : {"56", "58", "80", "200"}) {
    SCOPED_TRACE(prog);
    Programm p(prog);
    Stbem_Working_Copy.w.design = 0;
    Fill_Stbem_General_Page(area, 3);
    // For 56, 58 and 80 the fill itself turns the stored 0 into 1; for 200 the 0 stays.
    const bool immer = std::strcmp(prog, "200") != 0;
    EXPECT_EQ(Stbem_Working_Copy.w.design, immer ? 1 : 0);
    if (!immer) {
      ASSERT_EQ(elemente().size(), 2u);  // the bar and the check box
      EXPECT_EQ(elemente()[1]->kind, VIEW_ELEM_CHECKBOX);
    }
  }
}

TEST_F(StbemAllgemein, CornerReinforcementFollowsTheArrangement) {
  Programm p("105");
  STBEM_DATA& w = Stbem_Working_Copy.w;
  struct Fall {
    int anordnung;
    double ol, or_, ul, ur;
  };
  // Expected corners from the start values 1, 2, 3, 4. Arrangement 0 copies base_reinf_ol to the
  // other three, 1 copies top to bottom pairwise (1, 1, 3, 3), 2 copies the first pair member
  // downwards (1, 2, 1, 2) and 3 keeps all four.
  const Fall faelle[] = {{0, 1, 1, 1, 1}, {1, 1, 1, 3, 3}, {2, 1, 2, 1, 2}, {3, 1, 2, 3, 4}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.anordnung);
    w.arrangement = f.anordnung;
    w.base_reinf_ol = 1, w.base_reinf_or = 2, w.base_reinf_ul = 3, w.base_reinf_ur = 4;
    Fill_Stbem_General_Page(area, 3);
    EXPECT_EQ(w.base_reinf_or, f.or_);
    EXPECT_EQ(w.base_reinf_ul, f.ul);
    EXPECT_EQ(w.base_reinf_ur, f.ur);
    // Only the fields the arrangement leaves free are editable.
    int editierbar = 0;
    // Picks the corner fields by address, which relies on the four lying next to each other in the
    // record, from base_reinf_or to base_reinf_ul.
    for (const View_Area_Element* e : elemente(VIEW_ELEM_FLOAT))
      if (e->number >= &w.base_reinf_or && e->number <= &w.base_reinf_ul) editierbar += *e->enable != 0;
    EXPECT_EQ(editierbar, f.anordnung == 0 ? 1 : f.anordnung == 3 ? 4 : 2);
  }
}

TEST_F(StbemAllgemein, HaunchOfProgram105) {
  Programm p("105");
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  a.w.beff = 80, a.beff_ende = 100, a.gevoutet = 1;
  Fill_Stbem_General_Page(area, 1);
  EXPECT_TRUE(hat_text("eff, Stabende"));
  EXPECT_EQ(a.beff_ende, 100.0);
  // Without the haunch the fill drops the row for the member end and sets the end width back to
  // beff, so 100 becomes 80.
  a.gevoutet = 0;
  Fill_Stbem_General_Page(area, 1);
  EXPECT_FALSE(hat_text("eff, Stabende"));
  EXPECT_EQ(a.beff_ende, 80.0);
}

TEST_F(StbemAllgemein, BaseStirrupsClampedAtZero) {
  Programm p("104");
  Set_Stbem_Stirrup_Input(1);
  Fill_Stbem_General_Page(area, 3);
  // The field is found by the value it is bound to, so the test does not depend on its label or
  // position.
  const View_Area_Element* feld = nullptr;
  for (const View_Area_Element* e : elemente(VIEW_ELEM_FLOAT))
    if (e->number == &Stbem_Working_Copy.w.base_stirrups) feld = e;
  ASSERT_NE(feld, nullptr);
  ASSERT_NE(feld->change_fct, nullptr);
  double v = -2.5;
  // Calls the callback directly on a local value; it must correct the number in place through the
  // pointer.
  feld->change_fct(0, &v);
  EXPECT_EQ(v, 0.0);
}

TEST_F(StbemAllgemein, ProgramsWithoutThePageLeaveTheArea) {
  // Added once before the loop, so the text has to survive three fills: for these programs the
  // page function must neither clear the area nor add to it.
  Add_Text_to_View_Area(area, 5, 5, "vorher", 4096, 0, 0);
  for (const char* prog : {"33", "35", "84"}) {
    Programm p(prog);
    Fill_Stbem_General_Page(area, 3);
    ASSERT_EQ(elemente().size(), 1u) << prog;
    EXPECT_STREQ(elemente()[0]->text, "vorher");
  }
}

TEST(StbemKlemmen, ClampCallbacks) {
  struct Fall {
    void (*klemme)(int, double*);
    double ein, aus;
  };
  // Covers values outside and inside the ranges. A value inside comes back unchanged, one outside
  // becomes the nearer limit, such as 0.05 to 0.1 and 2 to 1.
  const Fall faelle[] = {{Clamp_Non_Negative, -1, 0},  {Clamp_Non_Negative, 2, 2},   {Clamp_To_Unit, -0.5, 0},
                         {Clamp_To_Unit, 1.5, 1},      {Clamp_To_Unit, 0.3, 0.3},   {Clamp_Tenth_To_One, 0.05, 0.1},
                         {Clamp_Tenth_To_One, 2, 1},   {Clamp_Tenth_To_One_Alias, 0.0, 0.1},
                         {Clamp_Non_Positive, 3, 0},   {Clamp_Non_Positive, -3, -3}};
  for (const Fall& f : faelle) {
    double v = f.ein;
    f.klemme(0, &v);
    EXPECT_EQ(v, f.aus) << f.ein;
  }
}
