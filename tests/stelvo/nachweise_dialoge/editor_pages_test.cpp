// The check editor's pages, opened through the main dialog: the check page
// with its object lists and type information, the options sheet, the
// envelope-rule page, the combination page with its table modes and the
// generation page's count texts.
#include <array>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise_dialoge/check_page.h"
#include "stelvo/nachweise_dialoge/editor_pages.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise_dialoge/object_pages.h"

namespace {

using zktest::EditorTest;

// The texts of the check page's view area with their y positions.
std::vector<std::pair<std::string, int>> Info_Texts() {
  std::vector<std::pair<std::string, int>> out;
  const Scrollable_View_Area* a = Get_View_Area(Nachweis_Editor_State()->check_area);
  for (const View_Area_Element* e = a ? a->first : nullptr; e; e = e->next)
    if (e->kind == VIEW_ELEM_TEXT) out.emplace_back(e->text ? e->text : "", e->y0);
  return out;
}
int Y_Of(const std::vector<std::pair<std::string, int>>& texts, const std::string& text) {
  for (const auto& t : texts)
    if (t.first == text) return t.second;
  return -1;
}

TEST_F(EditorTest, CheckPageUsesTheLowestPickListsForTheTypesObjectLists) {
  const struct {
    int type, flags;
    int active[6];  // 19, 20, 21, 22, 23, 24
  } cases[] = {
      {20, 0, {0, 0, 0, 0, 0, 0}},     // no object list
      {10, 0, {0, 1, 1, 0, 1, 0}},     // two lists in modes 2 and 0
      {30, 0, {1, 1, 1, 0, 0, 0}},     // three lists in modes 0, 1, 0
      {30, 128, {0, 0, 0, 0, 0, 0}},   // object selection forbidden
  };
  for (const auto& k : cases) {
    Free_All_Nachweise();
    NachweisNode* c = Add_Check(1, "Nachweis", k.type);
    for (int l = 0; c->type && l < c->type->n_lists; ++l) c->selection[l] = c->type->default_selection[l];
    Nachweis_Editor_Args a = Args(k.flags, 1, -1, -1);
    int seen[6] = {};
    zktest::editor_probe() = [&] {
      for (int code = 19; code <= 24; ++code) seen[code - 19] = ActivState_of_Button_PS(code);
    };
    const std::string shot = "editor_check_" + std::to_string(k.type) + "_" + std::to_string(k.flags) + ".png";
    EXPECT_EQ(Run(&a, Shot(shot.c_str()) + "button 47\nbutton 8\n"), 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(seen[i], k.active[i]) << k.type << " control " << 19 + i;
  }
}

TEST_F(EditorTest, TypeInformationOfAnInactiveServiceabilityCheck) {
  NachweisNode* c = Add_Check(1, "Durchbiegung", 20);
  c->flags = 0;
  Nachweis_Editor_Args a = Args(0, 1, -1, -1);
  std::vector<std::pair<std::string, int>> texts;
  zktest::editor_probe() = [&] { texts = Info_Texts(); };
  EXPECT_EQ(Run(&a, Shot("editor_check_inactive.png") + "button 47\nbutton 8\n"), 0);
  // Everything stands 20 pixels lower behind the red line; the type's
  // serviceability class 0 reads as free choice and becomes 7.
  EXPECT_EQ(Y_Of(texts, "Der Nachweis ist deaktiviert!"), 20);
  EXPECT_EQ(Y_Of(texts, "NACHWEISTYP:"), 40);
  EXPECT_EQ(Y_Of(texts, "Gebrauchstauglichkeitsnachweis"), 81);
  EXPECT_EQ(Y_Of(texts, "für frei wählbare Kombinationen"), 96);
  EXPECT_EQ(Find_Nachweis_Typ(20)->service_class, 7);
  // m = 76: the combinations 34 and 48 below, the rule 62, no options 130.
  EXPECT_EQ(Y_Of(texts, "Extremierungen erforderlich"), 20 + 76 + 34);
  EXPECT_EQ(Y_Of(texts, "Lastkollektive nicht möglich"), 20 + 76 + 48);
  EXPECT_EQ(Y_Of(texts, "Kombinationsregel: charakteristisch"), 20 + 76 + 62);
  EXPECT_EQ(Y_Of(texts, "nicht vorhanden"), 20 + 76 + 130);
}

TEST_F(EditorTest, UntickingACarrierDisablesItsDependantsInTurn) {
  const NachweisTyp* t = Find_Nachweis_Typ(10);
  // Entries: 0 field 1; 1 field 2 depends on 1; 2 field 3 depends on 2;
  // 3 and 4 a choice group without dependence.
  const struct {
    int words[5];
    bool chain;
    int enabled[5];
  } cases[] = {
      {{1, 1, 0, 1, 0}, false, {1, 1, 1, 1, 1}},
      {{0, 1, 0, 1, 0}, false, {1, 0, 1, 1, 1}},  // the page looks at the word only
      {{0, 1, 0, 1, 0}, true, {1, 0, 0, 1, 1}},   // the sheet passes the disabling on
      {{1, 0, 0, 2, 0}, true, {1, 1, 0, 1, 1}},
  };
  for (const auto& k : cases) {
    int words[NACHWEIS_PROPERTIES] = {}, enabled[NACHWEIS_PROPERTIES] = {};
    for (int i = 0; i < 5; ++i) words[i] = k.words[i];
    Nachweis_Property_Enabled(t, words, enabled, k.chain);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(enabled[i], k.enabled[i]) << i << (k.chain ? " chain" : "");
  }
}

TEST_F(EditorTest, OptionsSheetWritesBackOnOkOnly) {
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  c->data[0] = 1, c->data[1] = 1, c->data[3] = 1;
  Nachweis_Editor_Args a = Args(0, 1, -1, -1);
  // Cancel: the unticked box and the other alternative are forgotten.
  EXPECT_EQ(Run(&a, "button 18\nsheet \"Nachweisoptionen\"\nset 1 0\nset 5 1\nbutton 1000\nbutton 8\n"), 0);
  EXPECT_EQ(c->data[0], 1);
  EXPECT_EQ(c->data[3], 1);
  // OK: the box's word and the group's first word take the choice; the
  // group's other word stays 0.
  EXPECT_EQ(Run(&a, "button 18\nset 1 0\nset 5 1\n" + Shot("editor_options.png") + "button 999\nbutton 8\n"), 0);
  EXPECT_EQ(c->data[0], 0);
  EXPECT_EQ(c->data[1], 1);
  EXPECT_EQ(c->data[3], 2);
  EXPECT_EQ(c->data[4], 0);
}

TEST_F(EditorTest, EnvelopePageOfACharacteristicRuleAndOfAnAutomaticRule) {
  NachweisNode* c = Add_Check(1, "Durchbiegung", 20);
  Extremierungsvorschrift* r = Add_Rule(c, 1, 2);
  r->rule = 8;
  r->lines = static_cast<Extremierungsfaktor*>(QMUCalloc(QMU_TAG, 1, sizeof(Extremierungsfaktor)));
  r->lines[0] = {1, 0, 0, 1.0, 1.0};
  r->line_count = 1;
  Nachweis_Editor_Args a = Args(0, 1, 1, -1);
  // The gamma columns take a value; the crossed-out psi column does not.
  EXPECT_EQ(Run(&a, Shot("editor_envelope_characteristic.png") + "cell 30 0 3 1.1\nbutton 8\n"), 0);
  EXPECT_DOUBLE_EQ(r->lines[0].t_sup, 1.1);
  EXPECT_TRUE(Run_Fails(&a, "cell 30 0 1 0.5\n"));

  // An automatic rule while the automatic word is set: standard, its table
  // and its kind buttons out of reach.
  Nachweis_Module_Params()->auto_envelopes = 1;
  r->auto_kind = 1;
  r->rule = 2;
  int kind_buttons = -1, table = -1;
  zktest::editor_probe() = [&] {
    kind_buttons = ActivState_of_Button_PS(27) + ActivState_of_Button_PS(28) + ActivState_of_Button_PS(29);
    table = ActivState_of_Button_PS(30);
  };
  EXPECT_EQ(Run(&a, Shot("editor_envelope_automatic.png") + "button 47\nbutton 8\n"), 0);
  EXPECT_EQ(r->kind, 1);
  EXPECT_EQ(kind_buttons, 0);
  EXPECT_EQ(table, 0);
}

// The shown envelope rule's page is drawn again from the rule: a name changed
// behind the page's back appears in its field; on the check's page there is
// no current rule to show.
TEST_F(EditorTest, TheCurrentEnvelopeRuleIsShownAgain) {
  NachweisNode* c = Add_Check(1, "Durchbiegung", 20);
  Extremierungsvorschrift* r = Add_Rule(c, 1, 2);
  int shown = -1;
  std::string name;
  zktest::editor_probe() = [&] {
    std::snprintf(r->name, sizeof r->name, "%-30s", "Neu");
    shown = Show_Current_Extremierung();
    name = Nachweis_Editor_State()->extr_name;
  };
  Nachweis_Editor_Args a = Args(0, 1, 1, -1);
  EXPECT_EQ(Run(&a, "button 47\nbutton 8\n"), 0);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(name.substr(0, 4), "Neu ");
  a = Args(0, 1, -1, -1);
  EXPECT_EQ(Run(&a, "button 47\nbutton 8\n"), 0);
  EXPECT_EQ(shown, 0);
}

TEST_F(EditorTest, CombinationPageNeighbourButtonsAtBothEnds) {
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  for (int n = 1; n <= 3; ++n) Add_Lkom(c, n, {{{1, 1, 1.35}}});
  const struct {
    int number, next, previous;
  } cases[] = {{1, 1, 0}, {2, 1, 1}, {3, 0, 1}};
  for (const auto& k : cases) {
    Nachweis_Editor_Args a = Args(0, 1, -1, k.number);
    int next = -1, previous = -1;
    zktest::editor_probe() = [&] {
      next = ActivState_of_Button_PS(33);
      previous = ActivState_of_Button_PS(34);
    };
    EXPECT_EQ(Run(&a, "button 47\nbutton 8\n"), 0);
    EXPECT_EQ(next, k.next) << k.number;
    EXPECT_EQ(previous, k.previous) << k.number;
  }
}

TEST_F(EditorTest, CombinationTableStoredInEachMode) {
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  LastkollektivNode* l = Add_Lkom(c, 1, {{{1, 1, 1.35}}, {{2, 0.7, 1.5}}});
  Nachweis_Editor_Args a = Args(0, 1, -1, 1);
  // Mode 1: psi and gamma edited, the factor follows: row 0 gamma 0 gives 0.
  // Mode 2: the factor edited, psi follows; with gamma 0, gamma becomes 1
  // and psi the factor. Mode 3: the factor edited, gamma follows:
  // 1.2 / 0.7. Mode 0: nothing is editable.
  EXPECT_EQ(Run(&a, "button 39\ncell 42 0 2 0\nbutton 40\ncell 42 0 3 0.9\nbutton 41\ncell 42 1 3 1.2\n" +
                        Shot("editor_combination_modes.png") + "button 8\n"),
            0);
  ASSERT_EQ(l->line_count, 2);
  const struct {
    int lastfall;
    double psi, gamma, factor;
  } expected[] = {{1, 0.9, 1, 0.9}, {2, 0.7, 1.2 / 0.7, 1.2}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(l->lines[k].lastfall, expected[k].lastfall);
    EXPECT_NEAR(l->lines[k].psi, expected[k].psi, 1e-12) << k;
    EXPECT_NEAR(l->lines[k].gamma, expected[k].gamma, 1e-12) << k;
    EXPECT_NEAR(l->lines[k].factor, expected[k].factor, 1e-12) << k;
    EXPECT_EQ(l->lines[k].kind, 0);
  }
  EXPECT_TRUE(Run_Fails(&a, "button 37\ncell 42 0 3 5\n"));
  EXPECT_DOUBLE_EQ(l->lines[0].factor, 0.9);
  // An empty table leaves the combination without lines.
  EXPECT_EQ(Run(&a, "button 39\ndelrow 42 1\ndelrow 42 0\nbutton 8\n"), 0);
  EXPECT_EQ(l->line_count, 0);
  EXPECT_EQ(l->lines, nullptr);
}

TEST_F(EditorTest, GenerationPageCountTexts) {
  int limit = 0, generation = 0, third = 0, immediate = 0;
  Get_Lkom_Limits(&limit, &generation, &third, &immediate);
  Set_Lkom_Limits(5000, 5000, 1000, 100);
  const struct {
    int count;
    const char* text;
    int too_many;
  } cases[] = {{12, "12 Lastkollektive", 0},
               {0, "über 0 Lastkollektive", 0},
               {-40, "über 40 Lastkollektive", 0},
               {-5001, "zu viele Lastkollektive", 1}};
  for (const auto& k : cases) {
    char text[64];
    EXPECT_EQ(Generierung_Count_Text(k.count, text, sizeof text), k.too_many);
    EXPECT_STREQ(text, k.text);
  }
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  Add_Gen(c, 1, -5001);
  Nachweis_Editor_Args a = Args(2048, 1, -1, -1, 1);
  int delete_button = -1;
  zktest::editor_probe() = [&] { delete_button = ActivState_of_Button_PS(6); };
  EXPECT_EQ(Run(&a, Shot("editor_generation.png") + "button 47\nbutton 8\n"), 0);
  EXPECT_EQ(delete_button, 0);  // flag 2048 locks deleting a generation rule
  Set_Lkom_Limits(limit, generation, third, immediate);
}

// Closing the pages closes the one shown even when its object is no longer
// current (a rebuilt tree may have lost it): the empty page leaves none of
// the generation page's controls active; opening the check page closes the
// combination page and leaves the check page's controls active.
TEST_F(EditorTest, ClosingThePagesClosesTheOneShown) {
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  Add_Gen(c, 1, 3);
  LastkollektivNode* l = Add_Lkom(c, 2, {{{1, 1, 1.35}}});
  Nachweis_Editor_Args a = Args(0, 1, -1, -1, 1);
  int gen_edit = -1, lkom_name = -1, check_name = -1, shown = -2;
  zktest::editor_probe() = [&] {
    Nachweis_Current_Records()->gen = nullptr;
    Show_Nachweis_Hint();
    gen_edit = ActivState_of_Button_PS(NE_GEN_EDIT);
    Show_Lastkollektiv_Page(l);
    Show_Nachweis_Page(c);
    lkom_name = ActivState_of_Button_PS(NE_LKOM_NAME);
    check_name = ActivState_of_Button_PS(NE_CHECK_NAME);
    shown = Nachweis_Editor_State()->open_page;
  };
  EXPECT_EQ(Run(&a, "button 47\nbutton 8\n"), 0);
  EXPECT_EQ(gen_edit, 0);
  EXPECT_EQ(lkom_name, 0);
  EXPECT_EQ(check_name, 1);
  EXPECT_EQ(shown, NACHWEIS_ITEM_CHECK);
}

}  // namespace
