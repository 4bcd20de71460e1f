// The annex parameter pages, built headless into a view area: which rows
// each program sees, which fields are editable, and values typed by script
// landing in the block. Each test leaves a picture of its page.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "stelvo/dialogs/area_sheet.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad_dialoge/nad_ec0_page.h"
#include "stelvo/nad_dialoge/nad_ec2_page.h"
#include "stelvo/nad_dialoge/nad_ec3_page.h"
#include "stelvo/nad_dialoge/nad_ec5_page.h"
#include "stelvo/nad_dialoge/nad_ec6_ec9_page.h"
#include "stelvo/nad_dialoge/nad_page_rows.h"
#include "support/annex_fixture.h"
#include "support/program_catalogue.h"

namespace {

// Corner of the view area on the sheet, added to element coordinates to get mouse positions.
constexpr int kAreaX = 10, kAreaY = 40;

// Each test picks the running program, builds a page into area_ and looks up its elements by the
// address of the block member they are bound to. Clicks and typed values then change the block
// directly. A new build replaces the old elements, so element pointers must be looked up again
// afterwards, while the addresses of the block members and of the section switches stay good.
class Pages : public AreaSheetTest {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    programs_.put(45, "#NADS 623\n");
    for (int n : {74, 94, 100, 150, 151, 220}) programs_.put(n, "#NADS 623\n");
    // Two made-up programs with words of their own. With 900 the tests expect the load factors
    // without the bridge part and the aluminium page without gamma_m2; with 901 the aluminium page
    // loses its partial factors and connections.
    programs_.put_words(900, "10 1 1 1 0 1 1 0 0 101");
    programs_.put_words(901, "1 1 1 1 0 1 1 0 0 001");
    // 77 has no catalogue entry, so a test that sets no other program sees every section.
    zktest::ProgramCatalogue::running(77);
    Open("Parameter", 560, 625, kAreaX, kAreaY, 550, 615, 0, 1);
  }
  // Texts of the texts, check boxes and radio buttons.
  std::set<std::string> Texts() const {
    // A set drops repeated labels: Has tells that a text occurs, not how often.
    std::set<std::string> texts;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->text) texts.insert(e->text);
    return texts;
  }
  bool Has(const std::string& text) const { return Texts().count(text) != 0; }
  // Compares addresses, not numbers, so two fields holding the same value stay distinct. If a
  // value has two fields on the page, the first is returned; null means the page has no field for
  // it.
  const View_Area_Element* Field_Of(const double* value) const {
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == VIEW_ELEM_FLOAT && e->number == value) return e;
    return nullptr;
  }
  // The radio buttons of a group share one int, so param1, the value a button stands for, picks
  // the button. For other kinds radio_value is ignored.
  const View_Area_Element* Toggle_Of(const int* value, int kind, int radio_value = 0) const {
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == kind && e->value == value && (kind != VIEW_ELEM_RADIO || e->param1 == radio_value)) return e;
    return nullptr;
  }
  // No enable pointer means enabled. A missing element counts as disabled, so
  // EXPECT_FALSE(Enabled(...)) also passes when the element is not on the page; check for null
  // first where that matters.
  static bool Enabled(const View_Area_Element* e) { return e && (!e->enable || *e->enable); }
  // Fields of the page: all, and how many of them are enabled.
  std::pair<int, int> Fields() const {
    int all = 0, on = 0;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == VIEW_ELEM_FLOAT) ++all, on += Enabled(e);
    return {all, on};
  }
  // A click on an element (the area is not scrolled).
  int Click_On(const View_Area_Element* e, const std::string& then = "") {
    // ASSERT_NE cannot be used in a function that returns a value; the 0 returned instead also
    // fails the callers, which expect 1.
    EXPECT_NE(e, nullptr);
    if (!e) return 0;
    const bool field = e->kind == VIEW_ELEM_FLOAT;
    // Fields are hit 10 right of their anchor, boxes and radio buttons 14 left of it, because
    // their mark stands before the text. A check box at (26, 20) is clicked at 10 + 26 - 14 = 22
    // and 40 + 20 - 4 = 56.
    const int x = kAreaX + e->x0 + (field ? 10 : -14), y = kAreaY + e->y0 - (field ? 5 : 4);
    // The further steps follow the click in the same script, so that "edit 1,37" is typed into the
    // field the click has opened.
    return Click(click(x, y) + then);
  }
  void Picture(const char* name) {
    // Redrawn first, so that the picture shows the values and switches as they are now.
    Redraw_View_Area(area_);
    ASSERT_TRUE(zw::save_screenshot(zktest::screenshot_path("nad_pages", name)));
  }
  zktest::ProgramCatalogue programs_;
};

}  // namespace

// Program 100 gets four fields, program 45 just the persistent and the service factor.
TEST_F(Pages, MasonryRowsByProgramAndEditing) {
  NAD_EC6 b{};
  Init_NAD_EC6_Germany(&b);
  zktest::ProgramCatalogue::running(100);
  ASSERT_EQ(Build_NAD_EC6_Page(area_, &b, 1), 1);
  EXPECT_TRUE(Has("außergewöhnlich") && Has("Erdbeben"));
  EXPECT_EQ(Fields(), std::make_pair(4, 4));
  // Typed with a decimal comma; the number arrives in the block without a further build.
  EXPECT_EQ(Click_On(Field_Of(&b.gamma_m_accidental), "edit 1,37\n"), 1);
  EXPECT_DOUBLE_EQ(b.gamma_m_accidental, 1.37);
  Picture("ec6_editable.png");
  zktest::ProgramCatalogue::running(45);
  // The count falls from four to two instead of growing to six, because a build clears what the
  // page held before.
  Build_NAD_EC6_Page(area_, &b, 0);
  EXPECT_FALSE(Has("außergewöhnlich") || Has("Erdbeben"));
  EXPECT_EQ(Fields(), std::make_pair(2, 0));
  EXPECT_NE(Field_Of(&b.gamma_m_persistent), nullptr);
  EXPECT_NE(Field_Of(&b.gamma_m_service), nullptr);
  Picture("ec6_read_only.png");
  // Without a block nothing can be bound, and the builder answers 0.
  EXPECT_EQ(Build_NAD_EC6_Page(area_, nullptr, 0), 0);
}

TEST_F(Pages, AluminiumSwitchCases) {
  NAD_EC9 b{};
  Init_NAD_EC9(&b);
  struct Case {
    int application;
    bool m2, connections, factors;
  };
  // 900 lacks gamma_m2 alone; 901 lacks all four gamma fields; 77 is not in the catalogue and
  // shows everything. The field of b.c stays editable in all three cases.
  for (const Case& c : {Case{900, false, true, true}, Case{901, false, false, false}, Case{77, true, true, true}}) {
    zktest::ProgramCatalogue::running(c.application);
    Build_NAD_EC9_Page(area_, &b, 1);
    EXPECT_EQ(Field_Of(&b.gamma_m0) != nullptr, c.factors) << c.application;
    EXPECT_EQ(Field_Of(&b.gamma_m1) != nullptr, c.factors) << c.application;
    EXPECT_EQ(Field_Of(&b.gamma_m2) != nullptr, c.m2) << c.application;
    EXPECT_EQ(Field_Of(&b.gamma_ma) != nullptr, c.connections) << c.application;
    EXPECT_TRUE(Enabled(Field_Of(&b.c))) << c.application;
    EXPECT_EQ(Has("Bemessung von Anschlüssen"), c.connections);
    if (c.application == 900) Picture("ec9_mask_101.png");
  }
  // Program 77 is still running from the last case, so this page holds all the fields and each of
  // them has to be disabled.
  Build_NAD_EC9_Page(area_, &b, 0);
  EXPECT_EQ(Fields().second, 0);
}

TEST_F(Pages, SteelSectionsByProgram) {
  NAD_EC3 b{};
  Init_NAD_EC3_Germany(&b);
  // 151 shows the rows for both design situations but none of the further EC3 sections.
  zktest::ProgramCatalogue::running(151);
  Build_NAD_EC3_Page(area_, &b, 1);
  const std::set<std::string> texts = Texts();
  // Labels are compared whole, element by element: "ständige und vorüber-" is the first line of a
  // label broken in two.
  for (const char* shown : {"ständige und vorüber-", "außergewöhnliche", "Biegedrillknicken", "Faktor f vorgeben"})
    EXPECT_TRUE(texts.count(shown)) << shown;
  for (const char* hidden : {"EN 1993-1-8 (Eurocode 3, Anschlüsse)", "EN 1993-1-2 (Eurocode 3, Brandfall)",
                             "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", "EN 1993-1-9 (Eurocode 3, Ermüdung)",
                             "EN 1993-6 (Eurocode 3, Kranbahnen)", "Beanspruchbarkeit von Schraube,"})
    EXPECT_FALSE(texts.count(hidden)) << hidden;
  EXPECT_NE(Field_Of(&b.ec3_1.gamma_m2_acc), nullptr);
  Picture("ec3_151.png");
  // 150: one situation and the connections, no accidental rows.
  zktest::ProgramCatalogue::running(150);
  Build_NAD_EC3_Page(area_, &b, 1);
  EXPECT_TRUE(Has("EN 1993-1-8 (Eurocode 3, Anschlüsse)"));
  EXPECT_TRUE(Has("Schweißnaht, Blech auf Lochleibung"));
  EXPECT_FALSE(Has("außergewöhnliche") || Has("ständige und vorüber-"));
  EXPECT_NE(Field_Of(&b.ec3_8.gamma_m3_ser), nullptr);
  EXPECT_EQ(Field_Of(&b.ec3_1.gamma_m0_acc), nullptr);
  Picture("ec3_150.png");
}

// f_given goes before the kc choice. The field f needs f_given, the two radio buttons need it off,
// and the kc field also needs kc_from_table off. A read-only page disables all four whatever the
// switches say.
TEST_F(Pages, SteelFactorFAndKcEnabledByTheirSwitches) {
  NAD_EC3 b{};
  Init_NAD_EC3(&b);
  zktest::ProgramCatalogue::running(151);
  struct Case {
    int editable, f_given, kc_from_table;
    bool f, choice, kc;
  };
  const Case cases[] = {
      {1, 1, 1, true, false, false},   // f given: both kc controls disabled
      {1, 0, 1, false, true, false},   // kc from the table: f and kc disabled
      {1, 0, 0, false, true, true},    // kc given
      {0, 0, 0, false, false, false},  // read-only
  };
  for (const Case& c : cases) {
    b.ec3_1.f_given = c.f_given;
    b.ec3_1.kc_from_table = c.kc_from_table;
    Build_NAD_EC3_Page(area_, &b, c.editable);
    EXPECT_EQ(Enabled(Field_Of(&b.ec3_1.f)), c.f) << c.f_given << c.kc_from_table;
    EXPECT_EQ(Enabled(Toggle_Of(&b.ec3_1.kc_from_table, VIEW_ELEM_RADIO, 1)), c.choice);
    EXPECT_EQ(Enabled(Toggle_Of(&b.ec3_1.kc_from_table, VIEW_ELEM_RADIO, 0)), c.choice);
    EXPECT_EQ(Enabled(Field_Of(&b.ec3_1.kc)), c.kc);
  }
  // Ticking "Faktor f vorgeben" opens f and closes the kc choice at once.
  b.ec3_1.f_given = 0;
  // With both switches off the kc field starts enabled, so finding it disabled below is the effect
  // of the click.
  b.ec3_1.kc_from_table = 0;
  Build_NAD_EC3_Page(area_, &b, 1);
  Picture("ec3_kc_given.png");
  EXPECT_EQ(Click_On(Toggle_Of(&b.ec3_1.f_given, VIEW_ELEM_CHECKBOX)), 1);
  EXPECT_EQ(b.ec3_1.f_given, 1);
  // No build stands between the click and these checks: the enable flags have to follow within the
  // handling of the click itself.
  EXPECT_TRUE(Enabled(Field_Of(&b.ec3_1.f)));
  EXPECT_FALSE(Enabled(Field_Of(&b.ec3_1.kc)));
  EXPECT_FALSE(Enabled(Toggle_Of(&b.ec3_1.kc_from_table, VIEW_ELEM_RADIO, 1)));
  EXPECT_EQ(Click_On(Field_Of(&b.ec3_1.gamma_m1), "edit 1,05\n"), 1);
  EXPECT_DOUBLE_EQ(b.ec3_1.gamma_m1, 1.05);
}

// The section switches belong to the page code, not to the block, and are shared by read-only and
// editable builds.
TEST_F(Pages, SteelReadOnlySectionsStillOpenAndClose) {
  NAD_EC3 b{};
  Init_NAD_EC3(&b);
  Build_NAD_EC3_Page(area_, &b, 0);  // not in the catalogue: every section
  EXPECT_EQ(Fields().second, 0);
  const std::set<std::string> texts = Texts();
  EXPECT_TRUE(texts.count("EN 1993-6 (Eurocode 3, Kranbahnen)"));
  // 1-2, 1-5, 1-9 and 6 start closed.
  EXPECT_EQ(Field_Of(&b.ec3_1.gamma_m_fi), nullptr);
  EXPECT_NE(Field_Of(&b.ec3_8.gamma_m3), nullptr);
  Picture("ec3_read_only.png");
  const View_Area_Element* box = nullptr;
  // The test does not know the address of the switch, so it finds the box by its full title and
  // takes the address from there.
  for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_CHECKBOX && e->text && std::string(e->text) == "EN 1993-1-1 (Eurocode 3, Grundnorm)") box = e;
  ASSERT_NE(box, nullptr);
  // Taken before the next build, which replaces the element that box points to; the switch itself
  // stays.
  int* const open = box->value;
  EXPECT_EQ(Click_On(box), 1);
  // The click flips the switch; the rows disappear with the next build.
  Build_NAD_EC3_Page(area_, &b, 0);
  EXPECT_EQ(Field_Of(&b.ec3_1.gamma_m0), nullptr);  // closed, and stays so
  Build_NAD_EC3_Page(area_, &b, 1);
  EXPECT_EQ(Field_Of(&b.ec3_1.gamma_m0), nullptr);
  // Opened again, since the switch keeps its state beyond this test and other tests look for rows
  // of this section.
  EXPECT_EQ(Click_On(Toggle_Of(open, VIEW_ELEM_CHECKBOX)), 1);
  Build_NAD_EC3_Page(area_, &b, 0);
  EXPECT_NE(Field_Of(&b.ec3_1.gamma_m0), nullptr);
}

TEST_F(Pages, LoadFactorsReadOnlyKeepsFieldsDisabledWhileSectionsOpenAndClose) {
  NAD_EC0 b{};
  Init_NAD_EC0(&b);
  ASSERT_EQ(Build_NAD_EC0_Page(area_, &b, 0), 1);
  const std::pair<int, int> fields = Fields();
  // Building: 5 + 6 + 6 + 5 rows of two, 12 rows of four; bridges: 12 + 13
  // + 13 + 12 rows of two, 14 + 7 rows of three, 31 railway rows of three
  // less the three a places, and the three factors a.
  EXPECT_EQ(fields.first, 2 * 22 + 4 * 12 + 2 * 50 + 3 * 21 + 3 * 31 - 3 + 3);
  EXPECT_EQ(fields.second, 0);
  // Accidental row 6 and earthquake row 5 have no field; the bridge rows 11
  // nowhere, 13 and 14 on their own tables only.
  EXPECT_EQ(Field_Of(&b.building_gamma[1][6][0]), nullptr);
  EXPECT_EQ(Field_Of(&b.building_gamma[2][5][0]), nullptr);
  EXPECT_NE(Field_Of(&b.building_gamma[2][6][1]), nullptr);
  EXPECT_EQ(Field_Of(&b.bridge_gamma[0][11][0]), nullptr);
  EXPECT_NE(Field_Of(&b.bridge_gamma[1][13][0]), nullptr);
  EXPECT_EQ(Field_Of(&b.bridge_gamma[2][13][0]), nullptr);
  EXPECT_NE(Field_Of(&b.bridge_gamma[2][14][1]), nullptr);
  EXPECT_EQ(Field_Of(&b.railway_bridge_psi[8][1]), nullptr);
  // Rows are 22 apart, which puts this field at 745 and the one below at 1201.
  EXPECT_EQ(Field_Of(&b.building_gamma[2][6][0])->y0, 613 + 22 * 6);
  EXPECT_EQ(Field_Of(&b.building_psi[3][0])->y0, 1113 + 22 * 4);
  Picture("ec0_read_only.png");
  // The building box closes its section also on a read-only page; the
  // bridge heading then moves up to y 59.
  const View_Area_Element* building = nullptr;
  // The building heading is the first check box in the list, so the search stops there.
  for (const View_Area_Element* e = Get_View_Area(area_)->first; e && !building; e = e->next)
    if (e->kind == VIEW_ELEM_CHECKBOX) building = e;
  ASSERT_NE(building, nullptr);
  int* const open = building->value;
  EXPECT_EQ(Click_On(building), 1);
  // The section starts open, so one click leaves the switch at 0.
  EXPECT_EQ(*open, 0);
  Build_NAD_EC0_Page(area_, &b, 0);
  EXPECT_EQ(Field_Of(&b.building_gamma[0][0][0]), nullptr);
  int bridge_box_y = 0;
  // Two section boxes are left on the page; the one not bound to the building switch is the bridge
  // box.
  for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_CHECKBOX && e->value != open) bridge_box_y = e->y0;
  // The box is anchored one above the y of its heading, hence 58.
  EXPECT_EQ(bridge_box_y, 59 - 1);
  Picture("ec0_building_closed.png");
  // Puts the switch back to open; the editable test edits a building factor and would find no
  // field in a closed section.
  EXPECT_EQ(Click_On(Toggle_Of(open, VIEW_ELEM_CHECKBOX)), 1);
  EXPECT_EQ(*open, 1);
}

TEST_F(Pages, LoadFactorsEditableAndThePartsOfAProgram) {
  NAD_EC0 b{};
  Init_NAD_EC0(&b);
  Build_NAD_EC0_Page(area_, &b, 1);
  // Equal counts mean that no field of the editable page is disabled.
  EXPECT_EQ(Fields().first, Fields().second);
  EXPECT_EQ(Click_On(Field_Of(&b.building_gamma[0][1][0]), "edit 1,6\n"), 1);
  EXPECT_DOUBLE_EQ(b.building_gamma[0][1][0], 1.6);
  Picture("ec0_editable.png");
  // "10": the building part only.
  zktest::ProgramCatalogue::running(900);
  Build_NAD_EC0_Page(area_, &b, 1);
  EXPECT_NE(Field_Of(&b.building_psi[0][0]), nullptr);
  EXPECT_EQ(Field_Of(&b.bridge_gamma[0][0][0]), nullptr);
  EXPECT_FALSE(Has("Faktoren für den Brückenbau"));
}

TEST_F(Pages, TimberSectionsByProgram) {
  NAD_EC5 b{};
  Init_NAD_EC5(&b);
  // The titles of the six sections with pictures, checked as a group: none may appear for program
  // 74, all have to for 220.
  const char* const pictures[] = {"Materialsicherheitsbeiwerte", "Modifikationsbeiwerte", "Verformungsbeiwerte",
                                  "Verformungsgrenzwerte", "Tragfähigkeit: Rissfaktor",
                                  "Gebrauchstauglichkeit: 3. Teilnachweis"};
  // 74: the clause table only.
  zktest::ProgramCatalogue::running(74);
  Build_NAD_EC5_Page(area_, &b, 1);
  EXPECT_TRUE(Has("EN 1995-1-1 (Eurocode 5, Grundnorm)"));
  EXPECT_FALSE(Has("Parameter für alle zelk-Stabwerksprogramme"));
  for (const char* title : pictures) EXPECT_FALSE(Has(title)) << title;
  EXPECT_EQ(Field_Of(&b.kmod[0][0]), nullptr);
  // gamma_m_clt belongs to the clause table: present here, gone for 220, which has no such table.
  EXPECT_NE(Field_Of(&b.gamma_m_clt), nullptr);
  // 220: every picture section, neither the clause table nor the torsion.
  zktest::ProgramCatalogue::running(220);
  Build_NAD_EC5_Page(area_, &b, 1);
  for (const char* title : pictures) EXPECT_TRUE(Has(title)) << title;
  EXPECT_TRUE(Has("Parameter für alle zelk-Stabwerksprogramme"));
  EXPECT_FALSE(Has("EN 1995-1-1 (Eurocode 5, Grundnorm)"));
  EXPECT_FALSE(Has("Tragfähigkeit: Nachweis der Torsionsspannungen"));
  // Stands for the torsion section, which 220 leaves out.
  EXPECT_EQ(Field_Of(&b.kshape_max), nullptr);
  EXPECT_EQ(Field_Of(&b.gamma_m_clt), nullptr);
  EXPECT_NE(Field_Of(&b.kmod[4][2]), nullptr);
  EXPECT_NE(Field_Of(&b.ltb_factor_glulam), nullptr);
  Picture("ec5_220.png");
  // The page is longer than the area, so a second picture shows its lower part. The update after
  // the new ratio makes the scrolling take effect before the picture.
  Set_View_Area_Scroll_Ratio(area_, 0, 0.6);
  Update_Scrollable_View_Area(area_);
  Picture("ec5_220_lower.png");
  Set_View_Area_Scroll_Ratio(area_, 0, 0);
  // The six sections hold eight pictures, so they are counted by their draw function and not by
  // title.
  int pictures_drawn = 0;
  for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
    pictures_drawn += e->kind == VIEW_ELEM_CUSTOM && e->draw_fct == Draw_EC5_Picture;
  EXPECT_EQ(pictures_drawn, 8);  // cut-outs 1 to 8; 9 belongs to the torsion
}

TEST_F(Pages, TimberGermanKcrRuleAndGermanRows) {
  NAD_EC5 b{};
  Init_NAD_EC5(&b);
  b.flag = 1;
  // In mode 1 the two kcr values are entered by hand, so their fields are enabled.
  b.kcr_mode = 1;
  Build_NAD_EC5_Page(area_, &b, 1);
  EXPECT_TRUE(Has("Stahl in Verbindungen") && Has("NA.8.6 (NA.7) anwenden"));
  EXPECT_TRUE(Enabled(Field_Of(&b.kcr_solid)));
  EXPECT_TRUE(Enabled(Field_Of(&b.kcr_other)));
  // The German rule's box: kcr mode 2 at once, the values disabled at the
  // next build.
  const View_Area_Element* rule = nullptr;
  // The three leading blanks are part of the label and have to match.
  for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_CHECKBOX && e->text && std::string(e->text) == "   cr nach NA-DE anwenden") rule = e;
  ASSERT_NE(rule, nullptr);
  // The box lies far down the page and must be in view to be clicked.
  Set_View_Area_Scroll_Ratio(area_, 0, 1);
  Update_Scrollable_View_Area(area_);
  int sx = 0, sy = 0;
  // Click_On assumes an area that is not scrolled, so the offsets are subtracted here. A box at y0
  // 1500 in an area scrolled by 1000 would be clicked at 40 + 1500 - 4 - 1000 = 536.
  Inquire_View_Area_Scroll(area_, &sx, &sy);
  EXPECT_EQ(Click(click(kAreaX + rule->x0 - 14 - sx, kAreaY + rule->y0 - 4 - sy)), 1);
  EXPECT_EQ(b.kcr_mode, 2);
  EXPECT_TRUE(Enabled(Field_Of(&b.kcr_solid)));
  Picture("ec5_german_rows.png");
  Build_NAD_EC5_Page(area_, &b, 1);
  // Back to the top, as Click_On needs it for the kmod field below.
  Set_View_Area_Scroll_Ratio(area_, 0, 0);
  Update_Scrollable_View_Area(area_);
  EXPECT_FALSE(Enabled(Field_Of(&b.kcr_solid)));
  EXPECT_FALSE(Enabled(Field_Of(&b.kcr_other)));
  EXPECT_EQ(Click_On(Field_Of(&b.kmod[0][0]), "edit 0,65\n"), 1);
  EXPECT_DOUBLE_EQ(b.kmod[0][0], 0.65);
  Picture("ec5_editable.png");
  // Not German: no German rows; the kcr values stand in the clause table too.
  b.flag = 0;
  Build_NAD_EC5_Page(area_, &b, 0);
  EXPECT_FALSE(Has("Stahl in Verbindungen") || Has("   cr nach NA-DE anwenden"));
  int kcr_fields = 0;
  // Field_Of would stop at the first field, so the fields bound to kcr_solid are counted here.
  for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
    kcr_fields += e->kind == VIEW_ELEM_FLOAT && e->number == &b.kcr_solid;
  EXPECT_EQ(kcr_fields, 2);
  EXPECT_EQ(Fields().second, 0);
}

namespace {

// The section box with the title.
const View_Area_Element* Box_Of(int area, const std::string& title) {
  // Null means that the section is not on the page at all; a closed section still has its box.
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_CHECKBOX && e->text && title == e->text) return e;
  return nullptr;
}

}  // namespace

TEST_F(Pages, ConcreteNotesOnlyReadOnlyAndTheTorsionPairFollowsShear) {
  NAD_EC2 b{};
  Init_NAD_EC2(kStandardEC2, &b);
  // Mode 2 puts the shear value on the second row of its pair; the end of the test compares this
  // with mode 1.
  b.mode_nu = 2;
  Build_NAD_EC2_Page(area_, &b, 0);
  for (const char* note : {"für die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)", "(vgl. Tabelle 7.4N)"})
    EXPECT_TRUE(Has(note)) << note;
  EXPECT_EQ(Fields().second, 0);
  Picture("ec2_read_only.png");
  Build_NAD_EC2_Page(area_, &b, 1);
  for (const char* note : {"für die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)", "(vgl. Tabelle 7.4N)"})
    EXPECT_FALSE(Has(note)) << note;
  // The torsion pair shows mode_nu with radios that never take a click; its
  // value can be edited. The shear pair's radios can.
  int torsion_radios = 0, shear_radios = 0;
  for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next) {
    // Both pairs are bound to mode_nu, so address and radio value cannot tell them apart; on this
    // editable page the enable flag does. Each pair has one button for each mode.
    if (e->kind != VIEW_ELEM_RADIO || e->value != &b.mode_nu) continue;
    (Enabled(e) ? shear_radios : torsion_radios)++;
  }
  EXPECT_EQ(shear_radios, 2);
  EXPECT_EQ(torsion_radios, 2);
  EXPECT_TRUE(Enabled(Field_Of(&b.nu_torsion)));
  EXPECT_EQ(Click_On(Field_Of(&b.gamma_c[0]), "edit 1,45\n"), 1);
  EXPECT_DOUBLE_EQ(b.gamma_c[0], 1.45);
  Picture("ec2_editable.png");
  const View_Area_Element* shear = Field_Of(&b.nu_shear);
  // Shows 150 above and below the shear field, so that the neighbouring rows get into the picture.
  Scroll_View_Area_To_Show(area_, 0, shear->y0 - 150, 400, shear->y0 + 150);
  Picture("ec2_shear_pairs.png");
  Set_View_Area_Scroll_Ratio(area_, 0, 0);
  Update_Scrollable_View_Area(area_);
  // Mode 1: the value on the first row, and the note that the formula is
  // ignored.
  b.mode_nu = 1;
  // Read before the build, while the element still belongs to the page.
  const int y2 = Field_Of(&b.nu_shear)->y0;
  Build_NAD_EC2_Page(area_, &b, 1);
  // The row of mode 1 stands directly above that of mode 2, so the field moves up by one row
  // height.
  EXPECT_EQ(Field_Of(&b.nu_shear)->y0, y2 - kNadRowHeight);
  EXPECT_TRUE(Has("(Funktion wird ignoriert)"));
}

TEST_F(Pages, ConcreteGermanRulesAndTheFireSection) {
  NAD_EC2 b{};
  Init_NAD_EC2(1, &b);
  b.na_de = 1;
  // Set away from 1.0 on purpose: under the German rules the build itself writes 1.0 into the
  // block, before any click. A caller's values are changed just by showing the page.
  b.k_hsc_fire = 1.1;
  b.k_m_hsc_fire = 0.9;
  Build_NAD_EC2_Page(area_, &b, 1);
  EXPECT_DOUBLE_EQ(b.k_hsc_fire, 1.0);
  EXPECT_DOUBLE_EQ(b.k_m_hsc_fire, 1.0);
  // The slenderness limit reads "s. NA-DE", without radios and field.
  EXPECT_TRUE(Has("s. NA-DE"));
  EXPECT_EQ(Field_Of(&b.lambda_lim), nullptr);
  EXPECT_EQ(Toggle_Of(&b.mode_lambda_lim, VIEW_ELEM_RADIO, 1), nullptr);
  // The fire section starts closed; its box opens it at the next build.
  EXPECT_EQ(Field_Of(&b.k_hsc_fire), nullptr);
  const View_Area_Element* fire = Box_Of(area_, "EN 1992-1-2 (Eurocode 2, Brandfall)");
  ASSERT_NE(fire, nullptr);
  // Kept across the builds below to check the switch and to close the section again at the end.
  int* const open = fire->value;
  EXPECT_EQ(*open, 0);
  // Scroll the box into view and tick it.
  Scroll_View_Area_To_Show(area_, 0, fire->y0 - 20, 400, fire->y0 + 20);
  // As the area is scrolled, the position is worked out here instead of by Click_On.
  int sx = 0, sy = 0;
  Inquire_View_Area_Scroll(area_, &sx, &sy);
  EXPECT_EQ(Click(click(kAreaX + fire->x0 - 14 - sx, kAreaY + fire->y0 - 4 - sy)), 1);
  EXPECT_EQ(*open, 1);
  Build_NAD_EC2_Page(area_, &b, 1);
  // Has to be an ASSERT: for a missing field Enabled answers false, and the two checks below would
  // pass without testing anything.
  ASSERT_NE(Field_Of(&b.k_hsc_fire), nullptr);
  EXPECT_FALSE(Enabled(Field_Of(&b.k_hsc_fire)));
  EXPECT_FALSE(Enabled(Field_Of(&b.k_m_hsc_fire)));
  // The choice of the class stays open to the user although the two factors are fixed.
  EXPECT_TRUE(Enabled(Toggle_Of(&b.hsc_class_fire, VIEW_ELEM_RADIO, 2)));
  Set_View_Area_Scroll_Ratio(area_, 0, 1);
  Update_Scrollable_View_Area(area_);
  Picture("ec2_german_fire.png");
  // The beam minimum reinforcement: mode 2 reads "s. NA-DE" without a field,
  // mode 1 keeps its field.
  EXPECT_EQ(Field_Of(&b.as_min_beam), nullptr);
  b.mode_as_min_beam = 1;
  // The mode is read while the page is built, so a change made in the block needs a new build to
  // show.
  Build_NAD_EC2_Page(area_, &b, 1);
  EXPECT_TRUE(Enabled(Field_Of(&b.as_min_beam)));
  // Without the German rules the fire factors are editable.
  b.na_de = 0;
  Build_NAD_EC2_Page(area_, &b, 1);
  // The fire section is still open from the click above; otherwise there would be no field to
  // find.
  EXPECT_TRUE(Enabled(Field_Of(&b.k_hsc_fire)));
  EXPECT_NE(Field_Of(&b.lambda_lim), nullptr);
  *open = 0;
}

TEST_F(Pages, ConcreteWithoutShearHidesEveryShearRow) {
  NAD_EC2 b{};
  Init_NAD_EC2(kStandardEC2, &b);
  zktest::ProgramCatalogue::running(94);  // no shear, torsion or joints
  Build_NAD_EC2_Page(area_, &b, 1);
  // Each address stands for a row that must be missing altogether, not merely disabled; joint_c[0]
  // stands for the joint values.
  for (const double* v : {&b.C_Rd_c, &b.v_min, &b.nu_shear, &b.nu_torsion, &b.C_lRd_c, &b.nu_l_shear, &b.nu_l_torsion,
                          &b.k_p, &b.cot_theta_min, &b.nu_1, &b.nu_1l, &b.cot_theta_f_tension, &b.joint_c[0]})
    EXPECT_EQ(Field_Of(v), nullptr);
  // What 94 shows: partial factors, strengths, slenderness, crack width,
  // column and wall reinforcement.
  for (const double* v : {&b.gamma_c[3], &b.alpha_cc, &b.alpha_lct, &b.lambda_lim, &b.k4_crack, &b.as_min_column,
                          &b.as_vmin_wall})
    EXPECT_NE(Field_Of(v), nullptr);
  // A null box means that the bridge section is left out for this program, not just closed.
  EXPECT_EQ(Box_Of(area_, "EN 1992-2 (Eurocode 2, Betonbrücken)"), nullptr);
  Picture("ec2_94.png");
}
