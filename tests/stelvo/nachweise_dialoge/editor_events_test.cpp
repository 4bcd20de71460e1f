// Editing events of the check editor's pages, new objects and deletion,
// driven by script through the main dialog.
#include <array>
#include <cstring>
#include <string>

#include "editor_fixture.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise_dialoge/new_check_dialog.h"

namespace {

using zktest::EditorTest;

TEST_F(EditorTest, NumbersTakeTheFieldTruncatedAndChecksAtLeastOne) {
  const struct {
    int code;
    const char* value;
    int expected;
  } cases[] = {{13, "0", 1}, {13, "-3", 1}, {13, "6.9", 6}, {25, "-2", -2}, {31, "2.7", 2}, {43, "0", 0}};
  for (const auto& k : cases) {
    Free_All_Nachweise();
    NachweisNode* c = Add_Check(5, "Biegung", 10);
    Extremierungsvorschrift* r = Add_Rule(c, 3, 1);
    LastkollektivNode* l = Add_Lkom(c, 4, {{{1, 1, 1.35}}});
    Generierungsvorschrift* g = Add_Gen(c, 7, 3);
    Nachweis_Editor_Args a = Args(0, 5, k.code == 25 ? 3 : -1, k.code == 31 ? 4 : -1, k.code == 43 ? 7 : -1);
    EXPECT_EQ(Run(&a, "set " + std::to_string(k.code) + " " + k.value + "\nbutton 8\n"), 0);
    const int got = k.code == 13 ? c->number : k.code == 25 ? r->number : k.code == 31 ? l->number : g->number;
    EXPECT_EQ(got, k.expected) << k.code << " " << k.value;
  }
}

TEST_F(EditorTest, NamesWithApostrophesAreStoredWithBackquotes) {
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  LastkollektivNode* l = Add_Lkom(c, 1, {{{1, 1, 1.35}}});
  Nachweis_Editor_Args a = Args(0, 1, -1, -1);
  EXPECT_EQ(Run(&a, "set 15 \"Kante 'A'\"\nbutton 8\n"), 0);
  a = Args(0, 1, -1, 1);
  EXPECT_EQ(Run(&a, "set 32 \"LK 'Wind'\"\nbutton 8\n"), 0);
  EXPECT_STREQ(Trim_Copy(c->name), "Kante `A`");
  EXPECT_EQ(std::strlen(c->name), 50u);
  EXPECT_STREQ(Trim_Copy(l->name), "LK `Wind`");
  EXPECT_EQ(std::strlen(l->name), 30u);
}

TEST_F(EditorTest, DuplicatingTheOnlyCombination) {
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  LastkollektivNode* l = Add_Lkom(c, 4, {{{1, 1, 1.35}}, {{2, 0.7, 1.5}}});
  l->rule = 2, l->spare3 = 1;
  Nachweis_Editor_Args a = Args(0, 1, -1, 4);
  EXPECT_EQ(Run(&a, "button 35\nbutton 11\n"), 1);
  ASSERT_EQ(c->n_lkom, 2);
  const LastkollektivNode* d = c->lkom_tail;
  EXPECT_EQ(d->number, 5);
  char name[31];
  std::snprintf(name, sizeof name, "%-30s", "Lastkollektiv 5");
  EXPECT_STREQ(d->name, name);
  EXPECT_EQ(d->rule, 2);
  EXPECT_EQ(d->spare3, 1);
  ASSERT_EQ(d->line_count, 2);
  EXPECT_EQ(d->lines[1].lastfall, 2);
  EXPECT_DOUBLE_EQ(d->lines[1].factor, 0.7 * 1.5);
  EXPECT_NE(d->lines, l->lines);
  EXPECT_EQ(a.word[3], 5);  // the copy's page is open
}

TEST_F(EditorTest, ResetToStandardAskedAndAnsweredBothWays) {
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  Extremierungsvorschrift* r = Add_Rule(c, 1, 2);
  r->lines = static_cast<Extremierungsfaktor*>(QMUCalloc(QMU_TAG, 1, sizeof(Extremierungsfaktor)));
  r->lines[0] = {1, 1, 1, 9, 9};  // far from any standard
  r->line_count = 1;
  Nachweis_Editor_Args a = Args(0, 1, 1, -1);
  EXPECT_EQ(Run(&a, "button 27\nanswer no \"zurückgesetzt werden?\"\nbutton 8\n"), 0);
  EXPECT_EQ(r->kind, 2);
  ASSERT_EQ(r->line_count, 1);
  EXPECT_DOUBLE_EQ(r->lines[0].t_sup, 9);

  EXPECT_EQ(Run(&a, "button 27\nanswer yes\nbutton 8\n"), 0);
  EXPECT_EQ(r->kind, 1);
  const NachweisTyp* t = c->type;
  EXPECT_EQ(r->rule, t->default_rule);
  EXPECT_EQ(r->default_rule, t->default_rule);
  EXPECT_EQ(r->limit_state[0], t->default_limit_state);
  EXPECT_EQ(r->service[1], t->default_service);
  int count = 0, rule = 0, basis = 0, limit = 0, service = 0;
  Extremierungsfaktor* standard = Build_Standard_Factor_Lines(c, &count, &rule, &basis, &limit, &service);
  EXPECT_EQ(Compare_Factor_Lines(standard, count, r->lines, r->line_count), 0);
  EXPECT_EQ(r->basis, basis);

  // A rule already equal to the standard changes only its kind: no question.
  r->kind = 2;
  EXPECT_EQ(Run(&a, "button 27\nbutton 8\n"), 0);
  EXPECT_EQ(r->kind, 1);
  EXPECT_EQ(Compare_Factor_Lines(standard, count, r->lines, r->line_count), 0);
  QMUFree(QMU_TAG, standard);
}

TEST_F(EditorTest, NewCheckProposalsNumberBelowOneAndBlankName) {
  EXPECT_EQ(Proposed_Nachweis_Number(), 1);
  Add_Check(3, "A", 10);
  Add_Check(7, "B", 10);
  EXPECT_EQ(Proposed_Nachweis_Number(), 8);
  // Type 10 (the first) with number 0 and the blank name: number 1, the
  // type's name, a standard envelope rule; type 30 (third) has neither
  // envelope bit nor a generation hook: no content.
  EXPECT_EQ(Run(nullptr, "button 1\nsheet \"einen neuen Nachweis\"\nset 3 0\n" + Shot("editor_new_check.png") +
                             "button 11\nanswer ok \"größer als 0 sein!\"\n"
                             "button 1\nset 1 2\nset 4 \"Knicken\"\nbutton 11\nbutton 8\n"),
            0);
  ASSERT_EQ(Count_Nachweise_Module(), 4);
  const NachweisNode* first = First_Nachweis();
  EXPECT_EQ(first->number, 1);
  EXPECT_STREQ(Trim_Copy(first->name), Trim_Copy(Find_Nachweis_Typ(10)->name));
  EXPECT_EQ(first->flags, NACHWEIS_AKTIV);
  EXPECT_EQ(first->data[0], 1);  // the type's default
  EXPECT_EQ(first->n_extr, 1);
  EXPECT_STREQ(Trim_Copy(first->extr_head->name), "Standardkombination");
  const NachweisNode* last = Last_Nachweis();
  EXPECT_EQ(last->number, 8);
  EXPECT_EQ(last->type, Find_Nachweis_Typ(30));
  EXPECT_STREQ(Trim_Copy(last->name), "Knicken");
  EXPECT_EQ(last->n_extr + last->n_lkom + last->n_gen, 0);
}

// With a structure in the definitions the type comes from the chooser's
// tree. Its sheet (589 x 385) stands at the screen's centre, from (136,
// 125); its view area begins at (144, 157) and shows a row every 14 pixels
// from the base line 43, each row clickable from 10 above its base line.
// A folder's click opens or folds it and selects it, a type's click selects
// the type; with a folder selected OK is inactive, so a click on it leaves
// the chooser waiting. OK with a type creates the check of that type.
TEST_F(EditorTest, ChooserOkWithAFolderSelected) {
  const std::string structure =
      "#COLORS\n0 255 255 255\n1 0 0 0\n2 0 0 160\n3 220 230 255\n-1 0 0 0\n"
      "#STRUCTURE\n* «Biegung und Stabilität» ( 1 1 2 0 2 )\n{ + 10 () + 30 () }\n"
      "* «Gebrauchstauglichkeit» ()\n{ + 20 () }\n#\n";
  std::ofstream(dir_ + "/struktur.def", std::ios::binary) << zktest::fixture("nachweise", "editor.def") << structure;
  Set_Nachweis_Def_File("struktur.def");
  Free_Nachweis_Types();
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  std::remove((dir_ + "/struktur.def").c_str());
  ASSERT_EQ(Nachweis_Structure_Read(), 1);
  const Nachweis_Structure_Node* folder = Nachweis_Structure_Root()->child;
  ASSERT_EQ(folder->type_number, 0);
  ASSERT_EQ(folder->expanded, 0);
  Add_Check(1, "Vorhanden", 20);  // with a check the settings do not open first

  auto row = [](int k) { return "click 244 " + std::to_string(157 + 40 + 14 * k) + "\n"; };
  const std::string ok = "click 672 483\n", chooser = "sheet \"einen neuen Nachweis\"\n";
  // Open the folder, choose type 30 (its second child), fold the folder
  // again: the folder is selected. OK does nothing; then the folder opens
  // again and its first child, type 10, is taken with OK.
  EXPECT_EQ(Run(nullptr, "button 1\n" + chooser + row(0) + row(2) + row(0) + Shot("editor_chooser_folder.png") + ok +
                             chooser + row(0) + row(1) + Shot("editor_chooser_type.png") + ok + "button 8\n"),
            0);
  EXPECT_EQ(folder->expanded, 1);
  ASSERT_EQ(Count_Nachweise_Module(), 2);
  const NachweisNode* made = Last_Nachweis();
  EXPECT_EQ(made->type, Find_Nachweis_Typ(10));
  EXPECT_EQ(made->number, 2);
  EXPECT_STREQ(Trim_Copy(made->name), "Biegung mit Längskraft");
  EXPECT_EQ(made->n_extr, 1);
}

// With the module's generation hook a new check whose type takes no
// envelope rule starts with the standard generation rule, generated once
// (its count is no longer the 0 it is made with); a type with envelope
// rules still gets its standard envelope rule only.
TEST_F(EditorTest, NewCheckGetsTheStandardGenerationRule) {
  Set_Nachweis_Hook_B(1);
  Add_Check(1, "Durchbiegung", 20);  // with checks the settings do not open first
  EXPECT_EQ(Run(nullptr, "button 1\nsheet \"einen neuen Nachweis\"\nset 1 2\nbutton 11\n"
                         "button 1\nset 1 0\nbutton 11\nbutton 8\n"),
            0);
  ASSERT_EQ(Count_Nachweise_Module(), 3);
  const NachweisNode* stability = First_Nachweis()->next;  // numbered 2, then 3
  ASSERT_NE(stability, nullptr);
  ASSERT_EQ(stability->type, Find_Nachweis_Typ(30));
  EXPECT_EQ(stability->n_extr, 0);
  ASSERT_EQ(stability->n_gen, 1);
  const Generierungsvorschrift* g = stability->gen_head;
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g, stability->gen_tail);
  EXPECT_EQ(g->owner, stability);
  EXPECT_EQ(g->number, 1);
  EXPECT_STREQ(Trim_Copy(g->name), "Standardgenerierungsvorschrift");
  EXPECT_GT(g->generated, 0);
  // One row per action (3) and load case (4) of the structure.
  EXPECT_EQ(g->line_count, 3 + 4);
  const NachweisNode* bending = Last_Nachweis();
  EXPECT_EQ(bending->type, Find_Nachweis_Typ(10));
  EXPECT_EQ(bending->n_extr, 1);
  EXPECT_EQ(bending->n_gen, 0);
}

TEST_F(EditorTest, NewCombinationPreselectsACheckThatTakesOne) {
  Add_Check(1, "Durchbiegung", 20);  // no combinations in this mode
  NachweisNode* second = Add_Check(2, "Stabilität", 30);
  Add_Lkom(second, 6, {{{1, 1, 1.35}}});
  Nachweis_Editor_Args a = Args(0, 1, -1, -1);
  // The reference is check 1 (no combination yet): number 1, and the
  // sheet of the combination tables is cancelled.
  EXPECT_EQ(Run(&a, "button 3\nsheet \"ein neues Lastkollektiv\"\n" + Shot("editor_new_combination.png") +
                        "set 3 0\nanswer ok \"kein Lastkollektiv zugeordnet werden!\"\nbutton 1\n"
                        "sheet \"Lastkollektiv-Tabellen\"\nbutton 30\nbutton 11\n"),
            1);
  ASSERT_EQ(second->n_lkom, 2);
  const LastkollektivNode* l = second->lkom_head;
  EXPECT_EQ(l->number, 1);
  char name[31];
  std::snprintf(name, sizeof name, "%-30s", "Lastkollektiv 1");
  EXPECT_STREQ(l->name, name);
  EXPECT_EQ(l->rule, 4);
  EXPECT_EQ(l->spare1, 0);  // two variable actions
  EXPECT_EQ(l->spare3, Nachweis_Module_Params()->din1055_set - 1);
  EXPECT_EQ(a.word[3], 1);
}

TEST_F(EditorTest, NewEnvelopeRuleNumberedAfterTheReferenceChecksRules) {
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  Add_Rule(c, 2, 1);
  Nachweis_Editor_Args a = Args(0, 1, -1, -1);
  EXPECT_EQ(Run(&a, "button 2\nsheet \"eine neue Extremierung\"\nbutton 1\nbutton 11\n"), 1);
  ASSERT_EQ(c->n_extr, 2);
  const Extremierungsvorschrift* r = c->extr_tail;
  EXPECT_EQ(r->number, 3);
  char name[31];
  std::snprintf(name, sizeof name, "%-30s", "Extremierung 3");
  EXPECT_STREQ(r->name, name);
  EXPECT_EQ(r->kind, 1);  // no automatic rules
  EXPECT_EQ(r->spare2, Nachweis_Module_Params()->din1055_set - 1);
  EXPECT_EQ(a.word[2], 3);
}

TEST_F(EditorTest, DeletingTheLastCombinationTheOnlyRuleAndTheOnlyCheck) {
  NachweisNode* c = Add_Check(1, "Biegung", 10);
  Add_Rule(c, 1, 1);
  for (int n = 1; n <= 3; ++n) Add_Lkom(c, n, {{{1, 1, 1.35}}});
  Nachweis_Editor_Args a = Args(0, 1, -1, 3);
  EXPECT_EQ(Run(&a, "button 6\nanswer yes \"aktuelles Lastkollektiv löschen?\"\nbutton 11\n"), 1);
  EXPECT_EQ(c->n_lkom, 2);
  EXPECT_EQ(a.word[3], 2);  // the second is current, its page open

  a = Args(0, 1, 1, -1);
  EXPECT_EQ(Run(&a, "button 6\nanswer yes\nbutton 11\n"), 1);
  EXPECT_EQ(c->n_extr, 0);
  EXPECT_EQ(a.word[1], 1);  // the check's page
  EXPECT_EQ(a.word[2], -1);

  a = Args(0, 1, -1, -1);
  int lock = 0;
  zktest::editor_probe() = [&] { lock = Nachweis_Editor_State()->delete_lock; };
  EXPECT_EQ(Run(&a, "button 6\nanswer no\nbutton 6\nanswer yes \"aktuellen Nachweis löschen?\"\n" +
                        Shot("editor_deleted_all.png") + "button 47\nbutton 11\n"),
            1);
  EXPECT_EQ(First_Nachweis(), nullptr);
  EXPECT_EQ(lock, 1);  // the empty page
  EXPECT_EQ(a.word[1], -1);
}

}  // namespace
