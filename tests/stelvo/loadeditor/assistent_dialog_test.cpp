// The build assistant's dialog driven by script: the scheme choice and its
// description, the building scheme's input page, going back and forth,
// moving, cancelling and generating; and the page's own rebuild rule.
#include "stelvo/loadeditor/assistent_dialog.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "load_test_support.h"
#include "model_dump.h"
#include "platform/window/png.h"
#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/assistent_slots.h"
#include "stelvo/loadstruktur/assistent_registry.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/schema_hochbau.h"

using namespace loadtest;

namespace {

std::string Shot(const char* name) { return zktest::screenshot_path("loadeditor", name); }

// A stand-in scheme for slot 1: counts its page calls and generations.
int test_page_builds = 0, test_page_updates = 0, test_generations = 0;
void Test_Page(int area, int first) {
  if (!first) {
    ++test_page_updates;
    return;
  }
  ++test_page_builds;
  Add_Text_to_View_Area(area, 4, 14, "Testschema", SHEET_FONT_NORMAL, BLACK_CI, 0);
}
void Test_Generator() { ++test_generations; }

class AssistentDialog : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    *Get_Hochbau_Eingaben() = Default_Hochbau_Eingaben();
    Fill_Assistent_Slots();
    saved_ = *Get_Assistent_Schema(1);
    Get_Assistent_Schema(1)->page = Test_Page;
    Get_Assistent_Schema(1)->generator = Test_Generator;
    test_page_builds = test_page_updates = test_generations = 0;
    Enable({});
    *Assistent_Auswahl() = 0;
    Set_Editor_Args(nullptr);
  }
  void TearDown() override {
    Enable({});
    *Get_Assistent_Schema(1) = saved_;
    *Get_Hochbau_Eingaben() = Default_Hochbau_Eingaben();
    LoadTest::TearDown();
  }
  static void Enable(std::initializer_list<int> slots) {
    int flags[ASSISTENT_SLOTS] = {};
    for (int k : slots) flags[k] = 1;
    Set_Assistent_Schemata(flags, -1, ASSISTENT_SLOTS);
  }
  Assistent_Schema saved_{};
};

// The centre at which the dialog opens next.
void Centre(int* x, int* y) {
  Assistent_Position(x, y);
  if (*x < 0) *x = NPIXEL_X / 2, *y = NPIXEL_Y / 2;
}

// Where a number field of the building page takes a click in the dialog: the
// page is built into an area of the same place and the field looked up.
std::string Click_On(const double* number) {
  int cx = 0, cy = 0;
  Centre(&cx, &cy);
  const int area = Define_Scrollable_View_Area(cx - 166 + 24, cy - 210 + 53, cx - 166 + 320, cy - 210 + 363, 0, 1);
  Page_Schema_Hochbau(area, 1);
  int ox = 0, oy = 0;
  View_Area_Screen_Origin(area, &ox, &oy);
  std::string click;
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_FLOAT && e->number == number)
      click = "click " + std::to_string(ox + e->x0 + 6) + " " + std::to_string(oy + e->y0 - 4) + "\n";
  Release_Scrollable_View_Area(area);
  EXPECT_FALSE(click.empty());
  return click;
}

// Dark pixels in the description box below the scheme list.
int Description_Ink(const std::string& png) {
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  EXPECT_TRUE(zw::read_png(png, w, h, rgb));
  int cx = 0, cy = 0;
  Centre(&cx, &cy);
  const int x0 = cx - 166 + 20, y0 = cy - 210 + 272;
  int ink = 0;
  for (int y = y0; y < y0 + 90 && y < h; ++y)
    for (int x = x0; x < x0 + 290 && x < w; ++x) ink += rgb[static_cast<size_t>(y * w + x)] == 0;
  return ink;
}

}  // namespace

TEST_F(AssistentDialog, NothingAvailableShowsNothing) {
  for (std::initializer_list<int> slots : {std::initializer_list<int>{}, {8, 9}}) {
    Enable(slots);
    zktest::load_script("");
    Run_Laststruktur_Assistent();  // a wait would end the run: the script is empty
    EXPECT_EQ(Get_Load_Structure()->einwirkungen.count, 0);
  }
}

// Slot 0 alone: one line with its description; the stand-in scheme's line
// has none. "weiter" and "zurück" keep the line.
TEST_F(AssistentDialog, SchemeListAndDescriptions) {
  Enable({0});
  const std::string page1 = Shot("assistent_seite1.png");
  zktest::load_script("sheet \"Assistent zur Laststrukturierung\"\nscreenshot " + page1 + "\nbutton 1\n");
  Run_Laststruktur_Assistent();
  EXPECT_GT(Description_Ink(page1), 300);

  Enable({0, 1});
  const std::string empty_box = Shot("assistent_ohne_beschreibung.png");
  zktest::load_script("set 5 1\nscreenshot " + empty_box + "\nbutton 2\nbutton 3\nbutton 2\nbutton 3\nbutton 1\n");
  Run_Laststruktur_Assistent();
  EXPECT_EQ(Description_Ink(empty_box), 0);
  EXPECT_EQ(*Assistent_Auswahl(), 1);
  EXPECT_EQ(test_page_builds, 2);
  EXPECT_EQ(test_generations, 0);
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.count, 0);
}

// Without a selected line "weiter" stays on page 1 until a line is picked.
TEST_F(AssistentDialog, WeiterNeedsALine) {
  int flags[ASSISTENT_SLOTS] = {0, 1};
  Set_Assistent_Schemata(flags, 0, ASSISTENT_SLOTS);  // slot 0 disabled: no line
  ASSERT_EQ(*Assistent_Auswahl(), -1);
  zktest::load_script("button 2\nbutton 2\nsheet \"Assistent\"\nset 5 0\nbutton 2\nbutton 2\n");
  Run_Laststruktur_Assistent();
  EXPECT_EQ(test_page_builds, 1);
  EXPECT_EQ(test_generations, 1);
}

// Inputs typed on page 2 stay for the next visit; cancelling on either page
// leaves the model empty; "fertig" generates and builds the tree.
TEST_F(AssistentDialog, BuildingSchemeInputsCancelAndFinish) {
  Enable({0});
  Hochbau_Eingaben& h = *Get_Hochbau_Eingaben();
  const std::string eigengewicht = Click_On(&h.eigengewicht);
  const std::string page2 = Shot("assistent_hochbau.png");
  zktest::load_script("button 2\n" + eigengewicht + "edit 2\nbutton 3\nbutton 2\nscreenshot " + page2 +
                      "\nbutton 1\n");
  Run_Laststruktur_Assistent();
  EXPECT_EQ(h.eigengewicht, 2);
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.count, 0);
  EXPECT_EQ(Get_Load_Structure()->lastfaelle.count, 0);

  zktest::load_script("button 1\n");
  Run_Laststruktur_Assistent();
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.count, 0);

  Get_Load_Structure()->norm = 3;
  zktest::load_script("button 2\n" + Click_On(&h.nutzlasten[0]) + "edit 1\nbutton 2\n");
  Run_Laststruktur_Assistent();
  // The tree's items aside, the model is the scheme's.
  const std::string model = std::regex_replace(Model_Dump(), std::regex(" i[0-9]+ \\["), " i0 [");
  EXPECT_EQ(model, Ex_E(1, 1, 1, "ständige Lasten") + Ex_E(2, 2, 1, "Nutzlasten (1)") +
                              Ex_L(1, 1, 1, 0, 1, "Eigengewicht (1)") + Ex_L(2, 1, 1, 0, 1, "Eigengewicht (2)") +
                              Ex_L(3, 1, 1, 0, 2, "Nutzlasten (1/1)") + Ex_Groups({}) + "norm 0\n");
  ASSERT_NE(Get_Load_Tree(), nullptr);
  for (const EinwirkungNode* e = Get_Load_Structure()->einwirkungen.head; e; e = e->next) EXPECT_NE(e->tree_item, 0);
  for (const LastfallNode* l = Get_Load_Structure()->lastfaelle.head; l; l = l->next) EXPECT_NE(l->tree_item, 0);
}

// A sheet dragged on page 1 opens page 2 and the next run where it was left.
TEST_F(AssistentDialog, MovedSheetKeepsItsPlace) {
  Enable({1});
  int x = 0, y = 0;
  Centre(&x, &y);
  const int title_y = y - 210 + 8;
  // Towards the screen centre, so that the sheet stays on the screen.
  const int dx = x > NPIXEL_X / 2 ? -80 : 80, dy = y > NPIXEL_Y / 2 ? -40 : 40;
  zktest::load_script("press " + std::to_string(x) + " " + std::to_string(title_y) + "\nmove " +
                      std::to_string(x + dx / 2) + " " + std::to_string(title_y + dy / 2) + "\nrelease " +
                      std::to_string(x + dx) + " " + std::to_string(title_y + dy) + "\nbutton 2\nscreenshot " +
                      Shot("assistent_verschoben.png") + "\nbutton 1\n");
  Run_Laststruktur_Assistent();
  int moved_x = 0, moved_y = 0;
  Assistent_Position(&moved_x, &moved_y);
  EXPECT_EQ(moved_x, x + dx);
  EXPECT_EQ(moved_y, y + dy);
  EXPECT_EQ(test_page_builds, 1);
}

namespace {

// Texts of a view area, in order.
std::vector<std::string> Area_Texts(int area) {
  std::vector<std::string> texts;
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next)
    if (e->text && (e->kind == VIEW_ELEM_TEXT || e->kind == VIEW_ELEM_CHECKBOX)) texts.push_back(e->text);
  return texts;
}

int Count_Of(const std::vector<std::string>& texts, const std::string& text) {
  int n = 0;
  for (const std::string& t : texts) n += t == text;
  return n;
}

}  // namespace

// The page is built again only when a lane count changes; lane counts above
// 9 become 9; the imperfection row only where imperfections are offered.
TEST_F(AssistentDialog, BuildingPageRebuildRule) {
  Hochbau_Eingaben& h = *Get_Hochbau_Eingaben();
  const int area = Define_Scrollable_View_Area(100, 100, 396, 410, 0, 1);
  Page_Schema_Hochbau(area, 1);
  EXPECT_EQ(Count_Of(Area_Texts(area), "alternativ"), 3);
  EXPECT_EQ(Count_Of(Area_Texts(area), "Imperfektionen"), 1);

  // A changed count keeps the page (the marker stays).
  Add_Text_to_View_Area(area, 4, 600, "Marke", SHEET_FONT_NORMAL, BLACK_CI, 0);
  h.eigengewicht = 4;
  Page_Schema_Hochbau(area, 0);
  EXPECT_EQ(Count_Of(Area_Texts(area), "Marke"), 1);

  struct Row {
    double spuren_30, spuren_160;
    int lane_rows;  // "- Spur" rows with their "alternativ" box
    double shown_30;
  } rows[] = {{2, 0, 2, 2}, {2, 1, 3, 2}, {12, 1, 10, 9}, {0, 0, 0, 0}, {0.5, 0, 1, 0.5}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.spuren_30);
    Add_Text_to_View_Area(area, 4, 600, "Marke", SHEET_FONT_NORMAL, BLACK_CI, 0);
    h.spuren_30kN = r.spuren_30;
    h.spuren_160kN = r.spuren_160;
    Page_Schema_Hochbau(area, 0);
    const std::vector<std::string> texts = Area_Texts(area);
    EXPECT_EQ(Count_Of(texts, "Marke"), 0) << "not rebuilt";
    EXPECT_EQ(Count_Of(texts, "alternativ"), 3 + r.lane_rows);
    EXPECT_EQ(h.spuren_30kN, r.shown_30);
  }
  EXPECT_EQ(Count_Of(Area_Texts(area), "- Spur 1"), 1);

  // Imperfections: not offered by the standard, or locked by the editor.
  Einwirk_Args args = *Default_Einwirk_Args();
  args.flags = EARGS_LOCK_IMPERFEKTIONEN;
  for (int types : {0, 3}) {
    Set_Einwirkung_Norm(0, types);
    Set_Editor_Args(types ? &args : nullptr);
    Clear_Scrollable_View_Area(area);
    Page_Schema_Hochbau(area, 1);
    EXPECT_EQ(Count_Of(Area_Texts(area), "Imperfektionen"), 0) << types;
  }
  Set_Editor_Args(nullptr);
  Release_Scrollable_View_Area(area);
}

// Page 2 with lanes and the lower rows scrolled into view.
TEST_F(AssistentDialog, BuildingPagePicture) {
  Enable({0});
  Hochbau_Eingaben& h = *Get_Hochbau_Eingaben();
  h.spuren_30kN = 2;
  h.fahrzeuge_30kN[0] = 3;
  h.alternativ_30kN[1] = 0;
  h.spuren_160kN = 1;
  const std::string top = Shot("assistent_hochbau_spuren.png"), bottom = Shot("assistent_hochbau_unten.png");
  zktest::load_script("button 2\nscreenshot " + top + "\nscroll 0 0 400\nscreenshot " + bottom + "\nbutton 1\n");
  Run_Laststruktur_Assistent();
  EXPECT_GT(zktest::dark_pixels(top), 0u);
}
