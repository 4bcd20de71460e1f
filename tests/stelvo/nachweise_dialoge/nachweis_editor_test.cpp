// The check editor's main dialog driven by script: the bar's activity from
// the caller's flags, selection from the record and its write-back, the
// empty page with the settings first, the keys, the extra buttons and the
// count warning at the end.
#include "stelvo/nachweise_dialoge/nachweis_editor.h"

#include <array>

#include "editor_fixture.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise_dialoge/lkom_adoption.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/lkom_params.h"

namespace {

using zktest::EditorTest;

int Activity(int code) { return ActivState_of_Button_PS(code); }

TEST_F(EditorTest, FlagsMakeTheCreatingButtonsInactiveAndEndWritesTheNumbersBack) {
  NachweisNode* c = Add_Check(4, "Biegung", 10);
  Add_Rule(c, 1, 1);
  Add_Lkom(c, 1, {{{1, 1, 1.35}}, {{2, 1, 1.5}}});
  Add_Lkom(c, 2, {{{1, 1, 1.35}}});
  Nachweis_Editor_Args a = Args(2 | 4 | 8 | 32, 4, -1, 2);
  int seen[8] = {};
  const LastkollektivNode* current = nullptr;
  zktest::editor_probe() = [&] {
    const int codes[8] = {1, 2, 3, 5, 4, 7, 8, 11};
    for (int k = 0; k < 8; ++k) seen[k] = Activity(codes[k]);
    current = Nachweis_Current_Records()->lkom;
  };
  EXPECT_EQ(Run(&a, Shot("editor_combination.png") + "button 47\nkey Up\nbutton 11\n"), 1);
  const int expected[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(seen[k], expected[k]) << k;
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->number, 2);
  // Up went to combination 1; on its page the check and rule numbers are -1.
  EXPECT_EQ(a.word[1], -1);
  EXPECT_EQ(a.word[2], -1);
  EXPECT_EQ(a.word[3], 1);
  EXPECT_EQ(a.word[4], -1);
  EXPECT_EQ(Nachweis_Editor_Is_Open(), 0);
}

TEST_F(EditorTest, CancelAndCloseLeaveTheRecordUnchanged) {
  NachweisNode* c = Add_Check(4, "Biegung", 10);
  Add_Rule(c, 1, 1);
  for (const char* end : {"button 8\n", "close\n"}) {
    Nachweis_Editor_Args a = Args(0, 4, 1, -1);
    const Nachweis_Editor_Args before = a;
    EXPECT_EQ(Run(&a, std::string("key Up\n") + end), 0) << end;
    for (int k = 0; k < NACHWEIS_EDITOR_ARGS; ++k) EXPECT_EQ(a.word[k], before.word[k]) << end << k;
  }
}

TEST_F(EditorTest, NoActionOrNoLoadCaseEndsWithTheMessage) {
  Add_Check(1, "Biegung", 10);
  Load_Structure(false);
  EXPECT_EQ(Run(nullptr, Shot("editor_no_cases.png") + "answer ok \"Lastfälle\"\n"), 0);
  Init_Flat_Einwirkungen(0);
  Finish_Flat_Load_Tables();
  EXPECT_EQ(Run(nullptr, "answer ok \"Einwirkungen\"\n"), 0);
  EXPECT_EQ(Nachweis_Editor_Is_Open(), 0);
}

TEST_F(EditorTest, ModuleWithoutChecksShowsTheEmptyPageAndTheSettingsFirst) {
  int lock = 0, delete_button = 1;
  zktest::editor_probe() = [&] {
    lock = Nachweis_Editor_State()->delete_lock;
    delete_button = Activity(6);
  };
  EXPECT_EQ(Run(nullptr, "sheet \"Allgemeine Nachweiseinstellungen\"\nbutton 2\nsheet \"Verwaltung\"\n" +
                             Shot("editor_empty.png") + "button 47\nbutton 8\n"),
            0);
  EXPECT_EQ(lock, 1);
  EXPECT_EQ(delete_button, 0);
}

TEST_F(EditorTest, FullScreenLaysTheContentsOutHigher) {
  Add_Check(1, "Biegung", 10);
  Nachweis_Editor_Args a = Args(4096, 1, -1, -1);
  int oy = 0;
  zktest::editor_probe() = [&] { oy = Nachweis_Editor_State()->oy; };
  const std::vector<unsigned> before = zw::frame_pixels();
  EXPECT_EQ(Run(&a, Shot("editor_full_screen.png") + "button 47\nbutton 11\n"), 1);
  EXPECT_EQ(oy, (NPIXEL_Y - 439) / 2 - 30);
  EXPECT_EQ(a.word[1], 1);
  // The screen cleared for the editor is back as it was.
  EXPECT_TRUE(zw::frame_pixels() == before);
}

TEST_F(EditorTest, DelHonoursTheLockAndCursorKeysStepThroughTheTree) {
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  Add_Rule(c, 1, 1);
  Add_Check(2, "Durchbiegung", 20);
  // Flag 2 locks deleting on the check page: Del asks nothing there.
  Nachweis_Editor_Args a = Args(2, 1, -1, -1);
  EXPECT_EQ(Run(&a, "key Delete\nkey Down\nkey Delete\nanswer yes \"aktuelle Extremalbildungsvorschrift löschen?\"\n"
                    "button 11\n"),
            1);
  EXPECT_EQ(Count_Nachweise_Module(), 2);
  EXPECT_EQ(c->n_extr, 0);
  EXPECT_EQ(c->extr_head, nullptr);
  // The only rule gone, its check's page opened.
  EXPECT_EQ(a.word[1], 1);
  EXPECT_EQ(a.word[2], -1);
}

TEST_F(EditorTest, ExtraButtonRunsItsCallbackAndThenTheAnnexFactors) {
  Add_Check(1, "Biegung", 10);
  double& permanent = Get_Factor_Tables()->Eurocode_gamma_sup1_norm[0];
  const double annex = permanent;  // the editor applied the annex's factors at opening
  int calls = 0;
  zktest::editor_probe() = [&] {
    ++calls;
    permanent = 99;
  };
  EXPECT_EQ(Run(nullptr, "button 47\nbutton 8\n"), 0);
  EXPECT_EQ(calls, 1);
  EXPECT_DOUBLE_EQ(permanent, annex);
  EXPECT_DOUBLE_EQ(annex, 1.35);  // the German annex's gamma G,sup
}

TEST_F(EditorTest, TooManyCombinationsAreWarnedAtTheEnd) {
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  Add_Lkom(c, 1, {{{1, 1, 1.35}}});
  Add_Lkom(c, 2, {{{2, 1, 1.5}}});
  Set_Lkom_Warning_Limit(1, "STELVO");
  EXPECT_EQ(Run(nullptr, "button 11\nanswer ok \"Das Programm STELVO\"\n"), 1);
  Set_Lkom_Warning_Limit(-1, "");
}

// "Gen" opens the generation dialog: cancel leaves the check as it was;
// storing the rule opens the rule's page, whose edit button opens the
// dialog again on that rule. When the caller forbids storing rules the
// combinations are created at once and the check's page opens; the
// permission is back once the editor has closed.
TEST_F(EditorTest, GenButtonRunsTheGenerationDialog) {
  const Lkom_Generator_Parameters params = *Lkom_Generator_Params();
  Set_Lkom_Limits(5000, 5000, 1000, 100);
  NachweisNode* c = Add_Check(1, "Stabilität", 30);
  const Nachweis_Current* cur = Nachweis_Current_Records();
  const Generierungsvorschrift* page_rule = nullptr;
  int edit_activity = 0, delete_activity = 0;
  zktest::editor_probe() = [&] {
    page_rule = cur->gen;
    edit_activity = Activity(NE_GEN_EDIT);
    delete_activity = Activity(6);
  };
  const std::string generate = "button 5\nsheet \"Generierung von Lastkollektiven\"\n";
  const std::string adopt = "button 2\nsheet \"Übernahmemodus\"\nbutton 10\n";
  Nachweis_Editor_Args a = Args(0, 1, -1, -1);
  EXPECT_EQ(Run(&a, generate + "button 3\n" + generate + adopt + "button 47\nbutton " +
                        std::to_string(NE_GEN_EDIT) + "\nsheet \"Generierung von Lastkollektiven\"\nbutton 3\nbutton 11\n"),
            1);
  EXPECT_EQ(c->n_lkom, 0);
  ASSERT_EQ(c->n_gen, 1);
  EXPECT_STREQ(Trim_Copy(c->gen_head->name), "Generierungsvorschrift 1");
  EXPECT_EQ(page_rule, c->gen_head);
  EXPECT_EQ(edit_activity, 1);
  EXPECT_EQ(delete_activity, 1);

  Free_All_Nachweise();
  c = Add_Check(1, "Stabilität", 30);
  const NachweisNode* page_check = nullptr;
  zktest::editor_probe() = [&] {
    page_check = cur->check;
    EXPECT_FALSE(Lkom_Adoption_Offer_For(1, false).store_offered);
  };
  a = Args(2048, 1, -1, -1);
  EXPECT_EQ(Run(&a, generate + adopt + "button 47\nbutton 11\n"), 1);
  EXPECT_EQ(c->n_gen, 0);
  EXPECT_GT(c->n_lkom, 0);
  EXPECT_EQ(page_check, c);
  EXPECT_TRUE(Lkom_Adoption_Offer_For(1, false).store_offered);
  *Lkom_Generator_Params() = params;
}

}  // namespace
