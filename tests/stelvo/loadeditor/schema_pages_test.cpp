// The input pages of the steel and bridge schemes, driven by headless script
// in a view area placed as on the assistant's second page: which lines each
// page shows, which typed values rebuild it, and pictures of every page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_test_support.h"
#include "stelvo/dialogs/area_sheet.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadeditor/schema_bruecken.h"
#include "stelvo/loadeditor/schema_hochbau.h"
#include "stelvo/loadeditor/schema_stahlbau.h"

namespace {

constexpr int MARKER = 4711;  // added after a build; gone when the page was built again

class SchemePage : public AreaSheetTest {
 protected:
  void SetUp() override {
    Open("Assistent zur Laststrukturierung", 331, 420, 24, 53, 320, 363, 0, 1);
    Activate_Prop_Sheet();
    loadtest::Reset_Load_Structure();
    Reset_Stahlbau_Eingaben();
    Reset_Bruecken_Eingaben();
    *Get_Hochbau_Eingaben() = Default_Hochbau_Eingaben();
  }
  void TearDown() override {
    Set_Editor_Args(nullptr);
    Reset_Stahlbau_Eingaben();
    Reset_Bruecken_Eingaben();
    *Get_Hochbau_Eingaben() = Default_Hochbau_Eingaben();
    loadtest::Reset_Load_Structure();
    AreaSheetTest::TearDown();
  }
  // The first build of a page, then the marker.
  void Build(void (*page)(int, int)) {
    Clear_Scrollable_View_Area(area_);
    page(area_, 1);
    Update_Scrollable_View_Area(area_);
    Add_Marker_to_View_Area(area_, MARKER);
  }
  const View_Area_Element* Find(int kind, const void* bound) const {
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == kind &&
          (kind == VIEW_ELEM_FLOAT ? static_cast<const void*>(e->number) : static_cast<const void*>(e->value)) == bound)
        return e;
    return nullptr;
  }
  // Types `value` into the number field bound to `number`, then lets the page
  // see the event. Answers whether the page was built again.
  bool Type(void (*page)(int, int), double* number, const std::string& value) {
    const View_Area_Element* e = Find(VIEW_ELEM_FLOAT, number);
    EXPECT_NE(e, nullptr);
    if (!e) return false;
    int ox = 0, oy = 0;
    View_Area_Screen_Origin(area_, &ox, &oy);
    const std::string at = std::to_string(ox + e->x0 + 3) + " " + std::to_string(oy + e->y0 - 4) + "\n";
    EXPECT_EQ(Click("press " + at + "release " + at + "edit " + value + "\n"), 1) << value;
    return Event(page);
  }
  // Clicks the check box bound to `flag`.
  bool Toggle(void (*page)(int, int), int* flag) {
    const View_Area_Element* e = Find(VIEW_ELEM_CHECKBOX, flag);
    EXPECT_NE(e, nullptr);
    if (!e) return false;
    int ox = 0, oy = 0;
    View_Area_Screen_Origin(area_, &ox, &oy);
    EXPECT_EQ(Click(click(ox + e->x0 - 12, oy + e->y0 - 4)), 1);
    return Event(page);
  }
  bool Event(void (*page)(int, int)) {
    page(area_, 0);
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == VIEW_ELEM_MARKER) return false;
    Add_Marker_to_View_Area(area_, MARKER);
    return true;
  }
  void Scroll(int dy) {
    int dx = 0;
    Scroll_View_Area_By(area_, &dx, &dy);
    Update_Scrollable_View_Area(area_);
  }
  int Count(int kind) const {
    int n = 0;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next) n += e->kind == kind;
    return n;
  }
  bool Shows(const std::string& text) const {
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if ((e->kind == VIEW_ELEM_TEXT || e->kind == VIEW_ELEM_CHECKBOX) && e->text && text == e->text) return true;
    return false;
  }
  void Shot(const std::string& name) {
    Redraw_View_Area(area_);
    const std::string png = zktest::screenshot_path("schema_pages", name);
    ASSERT_TRUE(zw::save_screenshot(png));
    EXPECT_GT(zktest::dark_pixels(png), 500u);
  }
};

TEST_F(SchemePage, SteelRunwayCountRebuildsOtherCountsDoNot) {
  Set_Einwirkung_Norm(0, 0);  // no imperfections offered
  Stahlbau_Eingaben* e = Get_Stahlbau_Eingaben();
  Build(Page_Schema_Stahlbau);
  EXPECT_EQ(Count(VIEW_ELEM_FLOAT), 9);
  EXPECT_EQ(Count(VIEW_ELEM_CHECKBOX), 3);
  EXPECT_TRUE(Shows("Anzahl unabhängiger Kranbahnen"));
  EXPECT_FALSE(Shows("Imperfektionen"));

  EXPECT_FALSE(Type(Page_Schema_Stahlbau, &e->eigengewicht, "3"));
  EXPECT_EQ(e->eigengewicht, 3);
  EXPECT_TRUE(Type(Page_Schema_Stahlbau, &e->kranbahnen, "2"));
  EXPECT_EQ(Count(VIEW_ELEM_FLOAT), 11);
  EXPECT_TRUE(Shows("alternative Stellungen Kranbahn 2"));
  EXPECT_FALSE(Shows("alternative Stellungen Kranbahn 3"));
  Shot("stahlbau.png");
  EXPECT_FALSE(Type(Page_Schema_Stahlbau, &e->stellungen[1], "4"));
  EXPECT_EQ(e->stellungen[1], 4);
  EXPECT_FALSE(Toggle(Page_Schema_Stahlbau, &e->alternativ_wind));
  EXPECT_EQ(e->alternativ_wind, 0);

  EXPECT_TRUE(Type(Page_Schema_Stahlbau, &e->kranbahnen, "12"));
  EXPECT_EQ(e->kranbahnen, 9);
  EXPECT_EQ(Count(VIEW_ELEM_FLOAT), 18);
  EXPECT_TRUE(Shows("alternative Stellungen Kranbahn 9"));
  EXPECT_FALSE(Type(Page_Schema_Stahlbau, &e->kranbahnen, "9"));
  EXPECT_TRUE(Type(Page_Schema_Stahlbau, &e->kranbahnen, "0"));
  EXPECT_EQ(Count(VIEW_ELEM_FLOAT), 9);
}

// 2.5 lanes or runways make three of them in the generated model, so typing
// 2.5 after 2 must bring the third row onto the page.
TEST_F(SchemePage, FractionalLaneCountShowsTheRowsRoundedUp) {
  const struct {
    void (*page)(int, int);
    double* count;
    const char* third_row;
  } cases[] = {
      {Page_Schema_Hochbau, &Get_Hochbau_Eingaben()->spuren_30kN, "- Spur 3"},
      {Page_Schema_Stahlbau, &Get_Stahlbau_Eingaben()->kranbahnen, "alternative Stellungen Kranbahn 3"},
      {Page_Schema_Strassenbruecke_EC1, &Get_Bruecken_Eingaben(STRASSENBRUECKE_EC1)->spuren,
       "Anzahl Tandem-Stellungen in Spur 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.third_row);
    Build(c.page);
    Type(c.page, c.count, "2");
    EXPECT_FALSE(Shows(c.third_row));
    EXPECT_TRUE(Type(c.page, c.count, "2.5"));
    EXPECT_EQ(*c.count, 2.5);
    EXPECT_TRUE(Shows(c.third_row));
  }
}

TEST_F(SchemePage, SteelImperfectionRowOnlyWhenOffered) {
  Einwirk_Args locked = *Default_Einwirk_Args();
  locked.flags = EARGS_LOCK_IMPERFEKTIONEN;
  const struct {
    int types;
    const Einwirk_Args* args;
    bool shown;
  } cases[] = {{0, nullptr, false}, {1, nullptr, true}, {3, nullptr, true}, {3, &locked, false}};
  for (const auto& c : cases) {
    Set_Einwirkung_Norm(0, c.types);
    Set_Editor_Args(c.args);
    Build(Page_Schema_Stahlbau);
    EXPECT_EQ(Shows("Imperfektionen"), c.shown) << c.types;
    EXPECT_EQ(Find(VIEW_ELEM_FLOAT, &Get_Stahlbau_Eingaben()->imperfektionen) != nullptr, c.shown) << c.types;
    EXPECT_EQ(Count(VIEW_ELEM_LINE), c.shown ? 1 : 0);
  }
  Set_Einwirkung_Norm(0, 3);
  Set_Editor_Args(nullptr);
  Build(Page_Schema_Stahlbau);
  Shot("stahlbau_imperfektionen.png");
}

TEST_F(SchemePage, RoadBridgeLaneCountAndPrestressRebuild) {
  Bruecken_Eingaben* e = Get_Bruecken_Eingaben(STRASSENBRUECKE_EC1);
  Build(Page_Schema_Strassenbruecke_EC1);
  // girders, axes, spans, lanes, two Tandem and two LM3 lines, prestress,
  // earthquake and accidental counts
  EXPECT_EQ(Count(VIEW_ELEM_FLOAT), 11);
  EXPECT_EQ(Count(VIEW_ELEM_CHECKBOX), 14);
  EXPECT_TRUE(Shows("Anzahl Tandem-Stellungen in Spur 2"));
  EXPECT_TRUE(Shows("Anzahl LM3-Stellungen in Spur 1"));
  Shot("strassenbruecke_ec1.png");

  EXPECT_FALSE(Type(Page_Schema_Strassenbruecke_EC1, &e->haupttraeger, "2"));
  EXPECT_EQ(e->haupttraeger, 2);
  EXPECT_TRUE(Type(Page_Schema_Strassenbruecke_EC1, &e->spuren, "12"));
  EXPECT_EQ(e->spuren, 9);
  EXPECT_EQ(Count(VIEW_ELEM_FLOAT), 4 + 18 + 3);
  EXPECT_TRUE(Shows("Anzahl LM3-Stellungen in Spur 9"));
  Scroll(10000);
  Shot("strassenbruecke_ec1_unten.png");
  Scroll(-10000);
  EXPECT_TRUE(Type(Page_Schema_Strassenbruecke_EC1, &e->spuren, "0"));
  EXPECT_EQ(Count(VIEW_ELEM_FLOAT), 4 + 3);

  // Prestress with subsequent bond off, immediate bond off: the count goes,
  // its value stays; immediate bond on brings it back.
  EXPECT_TRUE(Shows("Anzahl Vorspannungslastfälle"));
  EXPECT_FALSE(Toggle(Page_Schema_Strassenbruecke_EC1, &e->vorsp_ohne));
  EXPECT_TRUE(Toggle(Page_Schema_Strassenbruecke_EC1, &e->vorsp_nachtr));
  EXPECT_EQ(e->vorsp_nachtr, 0);
  EXPECT_FALSE(Shows("Anzahl Vorspannungslastfälle"));
  EXPECT_EQ(e->vorspannung, 1);
  EXPECT_TRUE(Toggle(Page_Schema_Strassenbruecke_EC1, &e->vorsp_sofort));
  EXPECT_TRUE(Shows("Anzahl Vorspannungslastfälle"));
  EXPECT_FALSE(Toggle(Page_Schema_Strassenbruecke_EC1, &e->vorsp_nachtr));  // still shown
}

// Each page offers its inputs: the labels of the lane count and the lane
// tables, the check boxes and the earthquake count.
TEST_F(SchemePage, EveryBridgePage) {
  const struct {
    void (*page)(int, int);
    int schema;
    const char* png;
    const char* lanes;        // label of the lane count, null for none
    const char* first_table;  // first line of the lane tables
    int floats, boxes;
    bool earthquake;
  } cases[] = {
      {Page_Schema_Strassenbruecke_EC1, STRASSENBRUECKE_EC1, "strassenbruecke_ec1_start.png", "Anzahl Spuren",
       "Anzahl Tandem-Stellungen in Spur 1", 11, 14, true},
      {Page_Schema_Strassenbruecke_DIN1072, STRASSENBRUECKE_DIN1072, "strassenbruecke_din1072.png", "Anzahl Spuren",
       "Anzahl SLW-Stellungen in Spur 1", 8, 10, false},
      {Page_Schema_Eisenbahnbruecke_EC1, EISENBAHNBRUECKE_EC1, "eisenbahnbruecke_ec1.png", "Anzahl Gleise",
       "Anzahl UIC71-Stellungen in Spur 1", 13, 14, true},
      {Page_Schema_Eisenbahnbruecke_DIN1072, EISENBAHNBRUECKE_DIN1072, "eisenbahnbruecke_din1072.png", "Anzahl Gleise",
       "Anzahl SW/2-Stellungen in Spur 2", 12, 10, false},
      {Page_Schema_Gehwegbruecke_DIN1072, GEHWEGBRUECKE_DIN1072, "gehwegbruecke_din1072.png", nullptr, nullptr, 5, 11,
       false},
      {Page_Schema_Gehwegbruecke_EC1, GEHWEGBRUECKE_EC1, "gehwegbruecke_ec1.png", nullptr, nullptr, 6, 14, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.png);
    Build(c.page);
    Bruecken_Eingaben* e = Get_Bruecken_Eingaben(c.schema);
    EXPECT_TRUE(Shows("Basiskennwerte der Brücke"));
    EXPECT_TRUE(Shows("Folgende Lastarten werden berücksichtigt"));
    EXPECT_EQ(Count(VIEW_ELEM_FLOAT), c.floats);
    EXPECT_EQ(Count(VIEW_ELEM_CHECKBOX), c.boxes);
    EXPECT_EQ(Find(VIEW_ELEM_FLOAT, &e->spuren) != nullptr, c.lanes != nullptr);
    EXPECT_TRUE(!c.lanes || Shows(c.lanes));
    EXPECT_TRUE(!c.first_table || Shows(c.first_table));
    EXPECT_EQ(Shows("Anzahl Erdbebenlastfälle"), c.earthquake);
    EXPECT_EQ(Find(VIEW_ELEM_CHECKBOX, &e->erddruck) != nullptr, c.boxes == 14);
    EXPECT_EQ(Find(VIEW_ELEM_CHECKBOX, &e->gehweg) != nullptr, c.boxes != 10);
    Shot(c.png);
    // A footbridge page knows no lane count: only the prestress count
    // rebuilds it.
    if (!c.lanes) {
      EXPECT_FALSE(Type(c.page, &e->felder, "4"));
      EXPECT_TRUE(Toggle(c.page, &e->vorsp_nachtr));
      EXPECT_FALSE(Shows("Anzahl Vorspannungslastfälle"));
    }
  }
}

}  // namespace
