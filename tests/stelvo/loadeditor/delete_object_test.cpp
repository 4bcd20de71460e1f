// Deleting the editor's current object: what goes with it, which neighbour
// becomes current with its page, and the questions before.
#include "stelvo/loadeditor/delete_object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor_test_support.h"
#include "platform/window/sheet_internal.h"

using namespace loadtest;

namespace {

class DeleteObject : public EditorTest {
 protected:
  // Action G with folder F1 (subfolder F2) and the cases 1 in F1, 2 in F2,
  // 3 in F1, 4 and 5 directly below G; action Q with folder F3 and case 6
  // in it; imperfections I1, I2.
  void SetUp() override {
    EditorTest::SetUp();
    g = Action(1, 1, 1, 1, "G");
    q = Action(2, 2, 2, 1, "Q");
    f1 = Folder(0, 0, nullptr, g, "F1");
    f2 = Folder(1, 0, f1, g, "F2");
    f3 = Folder(0, 0, nullptr, q, "F3");
    for (int k = 1; k <= 6; ++k) {
      LastfallordnerNode* in[] = {f1, f2, f1, nullptr, nullptr, f3};
      cases.push_back(Case(k, k, 1, 1, k == 6 ? q : g, in[k - 1], ("L" + std::to_string(k)).c_str()));
    }
    i1 = Imperfektion(1, "I1");
    i2 = Imperfektion(2, "I2");
    Build_Load_Tree(1);
  }
  static ImperfektionNode* Imperfektion(int key, const char* name) {
    ImperfektionNode* m = Create_ImperfektionNode();
    m->key = m->number = key;
    m->type = 1;
    std::memcpy(m->name, Pad_Copy(name, EINWIRKUNG_NAME_LENGTH), EINWIRKUNG_NAME_LENGTH + 1);
    return m;
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    const Load_Structure* s = Get_Load_Structure();
    for (const EinwirkungNode* e = s->einwirkungen.head; e; e = e->next) names.push_back(Trimmed(e->name));
    for (const LastfallordnerNode* o = s->ordner.head; o; o = o->next) names.push_back(Trimmed(o->name));
    for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next) names.push_back(Trimmed(l->name));
    for (const ImperfektionNode* m = s->imperfektionen.head; m; m = m->next) names.push_back(Trimmed(m->name));
    return names;
  }
  // Runs the deletion with a script that must be used up.
  static void Delete(const std::string& script) {
    zktest::load_script(script);
    Delete_Current_Object();
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
  }


 public:
  EinwirkungNode *g, *q;
  LastfallordnerNode *f1, *f2, *f3;
  std::vector<LastfallNode*> cases;
  ImperfektionNode *i1, *i2;
};

TEST_F(DeleteObject, ActionLeavesItsLoadCasesWithoutActionAndTakesItsFolders) {
  Load_Structure* s = Get_Load_Structure();
  s->einwirkungen.current = g;
  Delete("answer yes \"aktuelle Einwirkung löschen?\"\n");
  EXPECT_EQ(s->einwirkungen.count, 1);
  EXPECT_EQ(s->ordner.count, 1);
  EXPECT_EQ(s->ordner.head, f3);
  ASSERT_EQ(s->lastfaelle.count, 6);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(cases[k]->einwirkung, nullptr) << k;
    EXPECT_EQ(cases[k]->ordner, nullptr) << k;
  }
  EXPECT_EQ(cases[5]->einwirkung, q);
  EXPECT_EQ(cases[5]->ordner, f3);
  // The following action is current, with its page and its item selected.
  EXPECT_EQ(s->einwirkungen.current, q);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"leave", "einwirkung Q"}));
  EXPECT_EQ(getTreeViewSelection(Get_Load_Tree()), q->tree_item);
  // The five cases now form the group without action.
  EXPECT_EQ(cases[0]->tree_item != 0, true);
  EXPECT_EQ(getTreeViewItem(Get_Load_Tree(), cases[0]->tree_item)->value1, TREE_PIC_OHNE_EINWIRKUNG);

  // The last action: nothing follows, the one before is gone, the empty page.
  Delete("answer yes \"aktuelle Einwirkung löschen?\"\n");
  EXPECT_EQ(s->einwirkungen.count, 0);
  EXPECT_EQ(s->ordner.count, 0);
  EXPECT_EQ(s->einwirkungen.current, nullptr);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"leave", "empty"}));
}

TEST_F(DeleteObject, FolderGoesWithItsSubfoldersAndTheirLoadCases) {
  Load_Structure* s = Get_Load_Structure();
  s->ordner.current = f1;
  Delete("answer yes \"aller hierzu gehörenden Unterordner\"\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"G", "Q", "F3", "L4", "L5", "L6", "I1", "I2"}));
  EXPECT_EQ(s->ordner.count, 1);
  EXPECT_EQ(s->lastfaelle.count, 3);
  // The following folder (of another action) is current.
  EXPECT_EQ(s->ordner.current, f3);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"leave", "ordner F3"}));
  // The only folder left: its action's page follows.
  Delete("answer yes \"und Lastfälle löschen?\"\n");
  EXPECT_EQ(s->ordner.count, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"G", "Q", "L4", "L5", "I1", "I2"}));  // L6 went with F3
  EXPECT_EQ(s->einwirkungen.current, q);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"leave", "einwirkung Q"}));
}

TEST_F(DeleteObject, LoadCaseAndImperfectionNeighbours) {
  Load_Structure* s = Get_Load_Structure();
  const std::string ask = "answer yes \"Wenn diesem Lastfall bereits\"\n";
  // The last load case: the one before becomes current.
  s->lastfaelle.current = cases[5];
  Delete(ask);
  EXPECT_EQ(s->lastfaelle.count, 5);
  EXPECT_EQ(s->lastfaelle.current, cases[4]);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"leave", "lastfall L5"}));
  // A load case in the middle: the following one.
  s->lastfaelle.current = cases[1];
  Delete(ask);
  EXPECT_EQ(s->lastfaelle.current, cases[2]);
  // The only load case left: its action.
  Reset_Load_Structure();
  EinwirkungNode* a = Action(1, 1, 1, 1, "A");
  s->lastfaelle.current = Case(1, 1, 1, 1, a, nullptr, "only");
  Delete(ask);
  EXPECT_EQ(s->lastfaelle.count, 0);
  EXPECT_EQ(s->einwirkungen.current, a);
  Calls();
  // Imperfections: the following one, then (the last) the empty page.
  ImperfektionNode* m1 = Imperfektion(1, "M1");
  ImperfektionNode* m2 = Imperfektion(2, "M2");
  Clear_Current_Objects();
  s->imperfektionen.current = m1;
  Delete("answer yes \"aktuelle Imperfektion löschen?\"\n");
  EXPECT_EQ(s->imperfektionen.current, m2);
  Delete("answer yes \"aktuelle Imperfektion löschen?\"\n");
  EXPECT_EQ(s->imperfektionen.count, 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"leave", "imperfektion M2", "leave", "empty"}));
}

TEST_F(DeleteObject, LoadCasesWithoutActionGoWithoutAQuestion) {
  cases[1]->einwirkung = nullptr, cases[1]->ordner = nullptr;
  cases[3]->einwirkung = nullptr;
  Build_Load_Tree(0);
  // Choosing the group's item shows its page and arms the deletion.
  TreeView* tree = Get_Load_Tree();
  const int group = getTreeViewParent(tree, cases[1]->tree_item);
  Show_Tree_Item_Object(getTreeViewItem(tree, group));
  ASSERT_EQ(Ohne_Nachweis_Page_Shown(), 1);
  Calls();
  Delete("");
  EXPECT_EQ(Names(), (std::vector<std::string>{"G", "Q", "F1", "F2", "F3", "L1", "L3", "L5", "L6", "I1", "I2"}));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"empty"}));
  EXPECT_EQ(Ohne_Nachweis_Page_Shown(), 0);
  // With nothing current and no group page nothing happens.
  Delete("");
  EXPECT_EQ(Get_Load_Structure()->lastfaelle.count, 4);
}

// Every question declined: the model as before.
TEST_F(DeleteObject, DecliningAnyQuestionKeepsTheModel) {
  Load_Structure* s = Get_Load_Structure();
  const std::vector<std::string> before = Names();
  auto pictures = [](int key) { return key == 2 ? 3 : 0; };
  struct Row {
    const char* script;
    int (*callback)(int);
    void (*make_current)(DeleteObject*);
  } rows[] = {
      {"answer no \"aktuelle Einwirkung löschen?\"\n", nullptr, [](DeleteObject* t) { Get_Load_Structure()->einwirkungen.current = t->g; }},
      {"answer no \"und Lastfälle löschen?\"\n", nullptr, [](DeleteObject* t) { Get_Load_Structure()->ordner.current = t->f1; }},
      {"answer no \"mitgelöscht!\"\n", nullptr, [](DeleteObject* t) { Get_Load_Structure()->lastfaelle.current = t->cases[0]; }},
      {"answer no \"aktuellen Lastfall löschen?\"\n", pictures, [](DeleteObject* t) { Get_Load_Structure()->lastfaelle.current = t->cases[0]; }},
      {"sheet \"Warnung\"\nbutton 2\n", pictures, [](DeleteObject* t) { Get_Load_Structure()->lastfaelle.current = t->cases[1]; }},
      {"sheet \"Warnung\"\nclose\n", pictures, [](DeleteObject* t) { Get_Load_Structure()->lastfaelle.current = t->cases[1]; }},
      {"answer no \"aktuelle Imperfektion löschen?\"\n", nullptr, [](DeleteObject* t) { Get_Load_Structure()->imperfektionen.current = t->i2; }},
  };
  for (const Row& r : rows) {
    Set_Lastfall_Mark_Callback(r.callback);
    Apply_Lastfall_Mark_Callback();
    Clear_Current_Objects();
    r.make_current(this);
    Delete(r.script);
    EXPECT_EQ(Names(), before) << r.script;
    EXPECT_EQ(Calls(), std::vector<std::string>{}) << r.script;
  }
  EXPECT_EQ(s->lastfaelle.count, 6);
}

// The deletion sheet names the load pictures; delete takes the case.
TEST_F(DeleteObject, SheetNamesOneOrSeveralLoadPictures) {
  Load_Structure* s = Get_Load_Structure();
  Set_Lastfall_Mark_Callback([](int key) { return key == 1 ? 1 : 3; });
  Apply_Lastfall_Mark_Callback();
  struct Row {
    LastfallNode* lastfall;
    const char* count_line;
    const char* png;
  } rows[] = {{cases[0], "ist noch ein Lastbild", "del_lpic_one.png"},
              {cases[1], "sind 3 Lastbilder", "del_lpic_three.png"}};
  for (const Row& r : rows) {
    std::vector<std::string> texts;
    Probe() = [&] {
      for (const auto& t : zw::current_sheet()->texts) texts.push_back(t.text);
    };
    s->lastfaelle.current = r.lastfall;
    Delete("sheet \"Warnung\"\nprobe\n" + Shot(r.png) + "button 1\n");
    // The three stressed lines twice, one pixel apart, then the note.
    const std::vector<std::string> expected = {"Dem Lastfall", r.count_line, "zugeordnet!", "Dem Lastfall",
                                               r.count_line, "zugeordnet!", "Beim Löschen eines Lastfalles",
                                               "werden die Lastbilder auto-", "matisch mit gelöscht!"};
    EXPECT_EQ(texts, expected);
  }
  EXPECT_EQ(s->lastfaelle.count, 4);
  EXPECT_EQ(Names()[5], "L3");
}

}  // namespace
