// The consistency checks of the checks: the finding lines with their
// styles and places for a module with one of each finding, the status lines
// of a module without checks, and the dialog.
#include "stelvo/nachweise_dialoge/state_checks.h"

#include <array>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/view_area.h"

namespace {

using zktest::EditorTest;

// One text of the view area, reduced to what the tests compare: wording, style, colour and
// vertical place.
struct Line {
  std::string text;
  // Lines() sets 0x10000 here when the element's x1 is 1, so bold text in font 4096 reads 0x11000.
  int font;  // with the bold bit
  int colour;
  int y;
};

// The texts of the area in order.
std::vector<Line> Lines(int area) {
  std::vector<Line> out;
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next)
    if (e->kind == VIEW_ELEM_TEXT) out.push_back({e->text, e->font | (e->x1 == 1 ? 0x10000 : 0), e->colour, e->y0});
  return out;
}

// Gives the checks a view area of their own on a test sheet, so their lines can be read back
// without the dialog.
class StateChecks : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Set_Nachweis_Envelope_Switch(0);  // the load and check model calls for no non-linear calculation
    Define_Prop_Sheet(10, 10, 700, 600, 0, 0, "Test", 4, 0);
    area_ = Define_Scrollable_View_Area(20, 40, 680, 580, 0, 1);
  }
  // Undoes SetUp in reverse: the area goes before the sheet that holds it, and the switch returns
  // to 1 so that later tests do not inherit the 0.
  void TearDown() override {
    Release_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    Set_Nachweis_Envelope_Switch(1);
    EditorTest::TearDown();
  }
  int area_ = -1;
};

TEST_F(StateChecks, FindingLinesWithTheirStyles) {
  // With flags 0 this check yields just the line about being deactivated; its missing load
  // collectives are not reported.
  Add_Check(1, "aus", 10)->flags = 0;

  NachweisNode* c2 = Add_Check(2, "Biegung", 10);
  c2->selection[0] = 2;  // "Stützen" chosen, none listed
  c2->selection[1] = 2;  // "Balken": object 77, which does not exist
  // An explicit list starts with its count, followed by the numbers: {1, 77} is one object, number
  // 77.
  c2->explicit_list[1] = static_cast<int*>(QMUCalloc(QMU_TAG, 2, sizeof(int)));
  c2->explicit_list[1][0] = 1, c2->explicit_list[1][1] = 77;
  Extremierungsvorschrift* r = Add_Rule(c2, 1, 2);
  r->lines = static_cast<Extremierungsfaktor*>(QMUCalloc(QMU_TAG, 1, sizeof(Extremierungsfaktor)));
  // This single row causes both envelope findings: load case 9 does not exist, and the table
  // differs from the standard one.
  r->lines[0] = {9, 1, 1, 1.35, 1};
  r->line_count = 1;

  NachweisNode* c3 = Add_Check(3, "Stabilität", 30);
  // Mode 1 on all three lists leads to the finding about 0 objects, unlike the empty explicit
  // choice of check 2, which names the missing kind.
  c3->selection[0] = c3->selection[1] = c3->selection[2] = 1;
  // The five rows give five findings: 0 is a null entry, -1 names a missing imperfection, load
  // case 3 appears twice, 3 and 4 belong to the same alternative group, and the permanent load
  // case 1 is absent.
  Add_Lkom(c3, 1, {{{3, 1, 1.5}}, {{3, 1, 1.5}}, {{4, 1, 1.5}}, {{0, 1, 1}}, {{-1, 1, 1}}});
  // The second collective has no rows and adds the sixth finding, the empty table.
  Add_Lkom(c3, 2, {})->line_count = 0;

  const int bold = 0x11000, normal = 4096, light = 4098;
  const int black = BLACK_CI, hint = Nearest_Color_Index(30, 160, 180);
  // Each check starts at y and leaves it for the next one: 15 per line and 5 after the block. The
  // first writes five lines, 10 + 5 * 15 + 5 = 90, but returns 4, so the result is not simply the
  // number of lines. The second gives 90 + 2 * 15 + 5 = 125.
  int y = 10;
  EXPECT_EQ(Check_Nachweise_State(area_, &y), 4);
  EXPECT_EQ(y, 90);
  EXPECT_EQ(Check_Extremierungen_State(area_, &y), 2);
  EXPECT_EQ(y, 125);
  EXPECT_EQ(Check_Lastkollektive_State(area_, &y), 6);
  EXPECT_EQ(y, 220);
  EXPECT_EQ(Check_Nachweis_Objects_State(area_, &y), 1);
  EXPECT_EQ(y, 240);
  const std::vector<Line> expected = {
      {"Der Nachweis 1 ist deaktiviert.", normal, black, 10},
      {"Dem Nachweis 2 sind keine Lastkollektive zugeordnet.", bold, black, 25},
      {"Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an", light, hint, 40},
      {"Dem Nachweis 2 sind keine Stützen zugeordnet.", bold, black, 55},
      {"Der Nachweis 3 wird mit 0 Objekten geführt.", bold, black, 70},
      {"Nachweis 2 - Extremierung 1: Der Lastfall 9 existiert nicht.", bold, black, 90},
      {"Nachweis 2 - Extremierung 1: Der Tabelleninhalt entspricht nicht dem Standard.", normal, black, 105},
      {"Nachweis 3 - Lastkollektiv 1: Nulleintrag in Nummernspalte.", bold, black, 125},
      {"Nachweis 3 - Lastkollektiv 1: Die Imperfektion -1 existiert nicht.", bold, black, 140},
      {"Nachweis 3 - Lastkollektiv 1:  LF:1 (ständige Last) ist nicht aufgeführt.", normal, black, 155},
      {"Nachweis 3 - Lastkollektiv 1:  LF:3 ist mehrfach aufgeführt.", normal, black, 170},
      {"Nachweis 3 - Lastkollektiv 1:  Es sind mehrere Lastfälle der alt. Gruppe A aufgeführt.", normal, black, 185},
      {"Nachweis 3 - Lastkollektiv 2: Die Tabelle ist leer.", normal, black, 200},
      {"Nachweis 2: Objektnr. 77 (Typ:Balken) existiert nicht.", bold, black, 220},
  };
  const std::vector<Line> got = Lines(area_);
  // The loop indexes both lists by the size of got, so unequal sizes must stop the test here.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].text, expected[i].text) << i;
    EXPECT_EQ(got[i].font, expected[i].font) << i;
    EXPECT_EQ(got[i].colour, expected[i].colour) << i;
    EXPECT_EQ(got[i].y, expected[i].y) << i;
  }
}

TEST_F(StateChecks, ModuleWithoutChecksGivesTheFourStatusLines) {
  // Any start will do, since the places are relative to it: four status lines at 20 each lead from
  // 105 to 185.
  int y = 105;
  EXPECT_EQ(Run_Nachweis_State_Checks(area_, &y), 0);
  const int status = Nearest_Color_Index(0, 120, 0);
  const char* const names[4] = {"Nachweise \x06", "Extremierungen \x06", "Lastkollektive \x06", "Nachweisobjekte \x06"};
  const std::vector<Line> got = Lines(area_);
  ASSERT_EQ(got.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(got[i].text, names[i]);
    EXPECT_EQ(got[i].colour, status);
    EXPECT_EQ(got[i].y, 105 + 20 * i);
  }
  EXPECT_EQ(y, 185);
}

// Uses the plain editor fixture, so the test sheet and area of StateChecks are not open beside the
// dialog.
TEST_F(EditorTest, StateDialogOfAModuleWithoutChecks) {
  const std::string shot = zktest::screenshot_path("nachweise", "editor_state_dialog.png");
  zktest::load_script("sheet \"Überprüfung des aktuellen Zustandes\"\nscreenshot \"" + shot + "\"\nclose\n");
  Show_Nachweis_State_Dialog();
  EXPECT_EQ(zw::peek_step(), nullptr);
  // Only asks that enough was drawn, without comparing the picture itself.
  EXPECT_GT(zktest::dark_pixels(shot), 500u);
}

}  // namespace
