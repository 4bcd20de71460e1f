// Flattening of the load structure into the check module's tables and the
// normalisation of the factor columns.
#include "stelvo/loadstruktur/flatten.h"

#include <gtest/gtest.h>

#include <string>

#include "load_test_support.h"
#include "stelvo/nachweise/flat_tables.h"
#include "support/headless_screen.h"

using namespace loadtest;

namespace {

class Flatten : public LoadTest {
 protected:
  void TearDown() override {
    Clear_Flat_Tables();
    LoadTest::TearDown();
  }
  EinwirkungNode stranger = {};  // an action that is not in the list
};

int No_Pictures(int) { return 0; }
int Pictures_Of_Key_2(int key) { return key == 2 ? 3 : 0; }

// Actions of types 5, 6 and 7; folders of type 1, 999 (kind 4), 2 (kind 9)
// nested in that order and one of an action outside the list; load cases in
// the second folder, in alternative group 3, additive, split, without action
// and of the outside action.
void Build_Structure(EinwirkungNode* stranger) {
  EinwirkungNode* a0 = Action(1, 10, 5, 2, "  Vorspannung");
  a0->kled_auto = 0;
  a0->kled = 0;
  EinwirkungNode* a1 = Action(2, 11, 6, 1, "Anprall");
  a1->vibration = 0;
  a1->kled = 4;
  EinwirkungNode* a2 = Action(3, 12, 7, 1, "Erdbeben");
  LastfallordnerNode* f1 = Folder(1, 0, nullptr, a0, "Stellungen");
  LastfallordnerNode* f2 = Folder(999, 4, f1, a1, "Abschnitte");
  Folder(2, 9, f2, a2, "Temperatur");
  Folder(0, 0, nullptr, stranger, "fremd");
  Case(1, 1, 1, 1, a1, f2, "im Ordner");
  Case(2, 2, 2, 3, a0, nullptr, "Gruppe C");
  Case(3, 3, 1, 1, a2, nullptr, "additiv");
  Case(4, 4, 999, 1, a2, nullptr, "aufteilen");
  Case(5, 5, 1, 1, nullptr, nullptr, "ohne Einwirkung");
  Case(6, 6, 1, 1, stranger, nullptr, "fremde Einwirkung");
  for (int n : {1, 2}) {
    ImperfektionNode* m = Create_ImperfektionNode();
    m->number = n;
    std::memcpy(m->name, Pad_Copy(n == 1 ? "Kriechen" : "Schief", 24), 25);
  }
}

}  // namespace

TEST_F(Flatten, HandsEveryNodeOverWithItsArguments) {
  Build_Structure(&stranger);
  EXPECT_EQ(Build_Flat_Load_Tables(0), 12);
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();

  struct ActionRow {
    const char* label;
    int kind, category, vibration, kled, kled_auto;
  } actions[] = {{"10: Vorspannung", 5, 1, 1, 0, 0}, {"11: Anprall", 99, 0, 0, 4, 1}, {"12: Erdbeben", 100, 0, 1, 2, 1}};
  ASSERT_EQ(t->n_actions, 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(t->actions[i].label, actions[i].label);
    EXPECT_EQ(t->actions[i].kind, actions[i].kind);
    EXPECT_EQ(t->actions[i].category, actions[i].category);
    EXPECT_EQ(t->actions[i].code_a, actions[i].vibration);
    EXPECT_EQ(t->actions[i].duration, actions[i].kled);
    EXPECT_EQ(t->actions[i].code_b, actions[i].kled_auto);
  }

  // The folder of the outside action is not entered. Group codes from 11
  // go to type 1 and to 110; after finishing each folder holds its parent's.
  struct FolderRow {
    const char* label;
    int type_code, own_index, action, parent;
    int parent_code;
  } folders[] = {{"Stellungen", 1, 0, 0, -1, 0}, {"Abschnitte", 105, 1, 1, 0, 11}, {"Temperatur", 110, 2, 2, 1, 0}};
  ASSERT_EQ(t->n_folders, 3);
  EXPECT_EQ(t->cap_folders, 4);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const FlatLastfallordner& o = t->folders[i];
    EXPECT_STREQ(o.label, folders[i].label);
    EXPECT_EQ(o.type_code, folders[i].type_code);
    EXPECT_EQ(o.own_index, folders[i].own_index);
    EXPECT_EQ(o.action, &t->actions[folders[i].action]);
    EXPECT_EQ(o.parent, folders[i].parent < 0 ? nullptr : &t->folders[folders[i].parent]);
    EXPECT_EQ(o.group_code, folders[i].parent_code);
  }

  // Load cases without an action, or of an action outside the list, stay
  // out; the table was sized for all six.
  EXPECT_EQ(t->cap_cases, 6);
  ASSERT_EQ(t->n_cases, 4);
  EXPECT_STREQ(t->cases[0].label, "1: im Ordner");
  EXPECT_EQ(t->cases[0].folder, &t->folders[1]);  // placement -2: the second folder
  EXPECT_EQ(t->cases[0].action, &t->actions[1]);
  EXPECT_EQ(t->cases[1].folder, nullptr);
  EXPECT_EQ(t->cases[1].group_code, 3);
  EXPECT_EQ(t->cases[1].action, &t->actions[0]);
  EXPECT_EQ(t->cases[2].group_code, 0);
  EXPECT_EQ(t->cases[3].group_code, 0);
  EXPECT_STREQ(t->cases[3].label, "4: aufteilen");

  ASSERT_EQ(t->n_imperfections, 2);
  EXPECT_STREQ(t->imperfections[0].label, "-1: Kriechen");
  EXPECT_STREQ(t->imperfections[1].label, "-2: Schief");
}

TEST_F(Flatten, MarkedModeHandsOverOnlyLoadCasesWithPictures) {
  Build_Structure(&stranger);
  Set_Lastfall_Mark_Callback(No_Pictures);
  Build_Flat_Load_Tables(1);
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  EXPECT_EQ(t->n_cases, 0);
  EXPECT_EQ(t->cap_cases, 6);
  EXPECT_EQ(t->n_actions, 3);
  // Unmarked mode still hands over every load case with an action.
  Build_Flat_Load_Tables(0);
  EXPECT_EQ(t->n_cases, 4);

  Set_Lastfall_Mark_Callback(Pictures_Of_Key_2);
  Build_Flat_Load_Tables(1);
  ASSERT_EQ(t->n_cases, 1);
  EXPECT_STREQ(t->cases[0].label, "2: Gruppe C");
  EXPECT_EQ(Nth(Get_Load_Structure()->lastfaelle.head, 1)->lastbilder, 3);
}

// The editor's two modes on selected rows; unselected rows keep their values.
TEST_F(Flatten, FactorColumnsNormalised) {
  struct Row {
    int product_mode, selected;
    Flat_Lastfall_Faktoren in, out;
  } rows[] = {
      {1, 1, {0.0, 0.0, 0.8}, {0.8, 1.0, 0.8}},   {1, 1, {0.0, 0.0, 1.35}, {1.0, 1.35, 1.35}},
      {1, 1, {5.0, 5.0, 0.0}, {1.0, 1.0, 1.0}},   {1, 1, {0.0, 0.0, -0.5}, {-0.5, 1.0, -0.5}},
      {1, 1, {2.0, 3.0, 1.0}, {1.0, 1.0, 1.0}},   {1, 0, {0.0, 0.0, 0.8}, {0.0, 0.0, 0.8}},
      {0, 1, {0.0, 1.5, 9.0}, {1.0, 1.5, 1.5}},   {0, 1, {0.9, 0.0, 0.0}, {0.9, 1.0, 0.9}},
      {0, 1, {1.2, 1.5, 0.0}, {1.2, 1.5, 1.8}},   {0, 0, {0.0, 1.5, 9.0}, {0.0, 1.5, 9.0}},
  };
  EinwirkungNode* a = Action(1, 1, 1, 1, "G");
  for (int i = 0; i < 2; ++i) Case(i + 1, i + 1, 1, 1, a, nullptr, "LF");
  Build_Flat_Load_Tables(0);
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  ASSERT_EQ(t->n_cases, 2);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.product_mode << " " << r.in.f1 << " " << r.in.f2 << " " << r.in.f);
    t->faktor_produkt_modus = r.product_mode;
    t->cases[0].selected = r.selected;
    t->cases[0].faktoren = r.in;
    t->cases[1].selected = 0;
    t->cases[1].faktoren = {7.0, 7.0, 7.0};
    EXPECT_EQ(Normalize_Lastfall_Factor_Columns(17), 17);
    EXPECT_DOUBLE_EQ(t->cases[0].faktoren.f1, r.out.f1);
    EXPECT_DOUBLE_EQ(t->cases[0].faktoren.f2, r.out.f2);
    EXPECT_DOUBLE_EQ(t->cases[0].faktoren.f, r.out.f);
    EXPECT_DOUBLE_EQ(t->cases[1].faktoren.f, 7.0);
  }
  Init_Flat_Lastfaelle(0);
  EXPECT_EQ(Normalize_Lastfall_Factor_Columns(-3), -3);
}
