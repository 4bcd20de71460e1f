// Sorting by number, numbering in tree order with its dialog, and folder
// subtrees.
#include "stelvo/loadeditor/load_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_test_support.h"
#include "platform/window/headless.h"
#include "platform/window/sheet_internal.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/ordner_subtree.h"

using namespace loadtest;

namespace {

class LoadOrder : public LoadTest {
 protected:
  void TearDown() override {
    Delete_Load_Tree();
    LoadTest::TearDown();
  }
};

// The names in list order, after checking both directions of the links.
template <class T>
std::string Names(const Node_List<T>& list) {
  std::string forward, backward;
  int n = 0;
  EXPECT_TRUE(!list.head || !list.head->prev);
  EXPECT_TRUE(!list.tail || !list.tail->next);
  for (T* p = list.head; p; p = p->next, ++n) forward += Trim_Copy(p->name);
  for (T* p = list.tail; p; p = p->prev) backward.insert(0, Trim_Copy(p->name));
  EXPECT_EQ(forward, backward);
  EXPECT_EQ(n, list.count);
  return forward;
}

ImperfektionNode* Imperf(int key, int number, const char* name) {
  ImperfektionNode* m = Create_ImperfektionNode();
  m->key = key;
  m->number = number;
  std::memcpy(m->name, Pad_Copy(name, EINWIRKUNG_NAME_LENGTH), EINWIRKUNG_NAME_LENGTH + 1);
  return m;
}

}  // namespace

TEST_F(LoadOrder, SortingByNumberSwapsAndStartsAgain) {
  struct Row {
    std::vector<int> numbers;  // of the nodes A, B, C, ... in list order
    const char* sorted;
  };
  const Row rows[] = {
      {{}, ""},
      {{7}, "A"},
      {{1, 2, 2, 5}, "ABCD"},           // already in order: unchanged
      {{3, 3, 1}, "CBA"},               // equal numbers change their order
      {{2, 1, 2, 1}, "BDCA"},
      {{5, 4, 3, 2, 1}, "EDCBA"},       // head and tail swapped first
      {{2, 1}, "BA"},                   // neighbours
      {{4, 9, 1, 7, 3}, "CEADB"},
  };
  for (const Row& r : rows) {
    Reset_Load_Structure();
    for (size_t i = 0; i < r.numbers.size(); ++i) {
      const std::string name(1, static_cast<char>('A' + i));
      Action(static_cast<int>(i), r.numbers[i], 1, 1, name.c_str());
      Case(static_cast<int>(i), r.numbers[i], 1, 1, nullptr, nullptr, name.c_str());
      Imperf(static_cast<int>(i), r.numbers[i], name.c_str());
    }
    Sort_Einwirkungen();
    Sort_Lastfaelle();
    Sort_Imperfektionen();
    const Load_Structure* s = Get_Load_Structure();
    EXPECT_EQ(Names(s->einwirkungen), r.sorted);
    EXPECT_EQ(Names(s->lastfaelle), r.sorted);
    EXPECT_EQ(Names(s->imperfektionen), r.sorted);
  }
}

namespace {

struct Model {
  EinwirkungNode *e1, *e2;
  LastfallordnerNode *f1a, *f1, *f2;
  LastfallNode* l[7];
  ImperfektionNode *m1, *m2;
};

// The subfolder F1a comes before its parent F1 in the folder list.
Model Build(bool imperfections = true) {
  Model m{};
  m.e1 = Action(1, 5, 1, 1, "E1");
  m.e2 = Action(2, 9, 2, 1, "E2");
  m.f1a = Folder(ORDNER_ADDITIV, 0, nullptr, m.e2, "F1a");
  m.f1 = Folder(ORDNER_ALTERNATIV, 0, nullptr, m.e2, "F1");
  m.f1a->parent = m.f1;
  m.f2 = Folder(ORDNER_ADDITIV, 0, nullptr, m.e1, "F2");
  m.l[0] = Case(1, 1, 1, 1, m.e2, nullptr, "k1");
  m.l[1] = Case(2, 2, 1, 1, m.e1, nullptr, "k2");
  m.l[2] = Case(3, 3, 1, 1, m.e2, m.f1, "k3");
  m.l[3] = Case(4, 4, 1, 1, nullptr, nullptr, "k4");
  m.l[4] = Case(5, 5, 1, 1, m.e1, m.f2, "k5");
  m.l[5] = Case(6, 6, 1, 1, m.e2, m.f1a, "k6");
  m.l[6] = Case(7, 7, 1, 1, nullptr, nullptr, "k7");
  if (imperfections) {
    m.m1 = Imperf(1, 4, "m1");
    m.m2 = Imperf(2, 2, "m2");
  }
  return m;
}

std::vector<int> Numbers(const Model& m) {
  std::vector<int> out;
  for (LastfallNode* l : m.l) out.push_back(l->number);
  return out;
}

std::vector<std::string> g_boxes;

}  // namespace

// Tree order: E1's folder F2 (k5), E1's loose k2; E2's folder F1 with its
// child F1a first (k6), then F1's own k3; E2's loose k1; then k4 and k7
// without action.
TEST_F(LoadOrder, RenumberingDialogNumbersLoadCasesInTreeOrder) {
  Model m = Build();
  Build_Load_Tree(1);
  zw::register_verb("boxes", [](const zw::ScriptStep&, const std::string&) {
    std::string line;
    for (int id = 10; id <= 12; ++id) {
      const zw::Control* c = zw::find_control(id);
      line += c ? std::to_string(c->activity) + "/" + std::to_string(*c->ivar) + " " : "? ";
    }
    g_boxes.push_back(line);
    return true;
  });

  // Cancel changes nothing.
  g_boxes.clear();
  zktest::load_script("boxes\nbutton 2\n");
  EXPECT_EQ(Renumber_Objects(), 0);
  EXPECT_EQ(Numbers(m), std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(g_boxes, std::vector<std::string>({"1/1 1/1 1/1 "}));

  // Only the load-case box set.
  const std::string png = zktest::screenshot_path("loadeditor-screens", "renumber.png");
  zktest::load_script("button 10\nbutton 12\nboxes\nscreenshot \"" + png + "\"\nbutton 1\n");
  EXPECT_EQ(Renumber_Objects(), 1);
  EXPECT_EQ(g_boxes.back(), "1/0 1/1 1/0 ");
  EXPECT_EQ(Numbers(m), std::vector<int>({5, 2, 4, 6, 1, 3, 7}));
  EXPECT_EQ(std::vector<int>({m.e1->number, m.e2->number, m.m1->number, m.m2->number}),
            std::vector<int>({5, 9, 4, 2}));
  EXPECT_EQ(Names(Get_Load_Structure()->lastfaelle), "k5k2k6k3k1k4k7");
  // The tree was built again with the new numbers.
  EXPECT_STREQ(getTreeViewItem(Get_Load_Tree(), m.l[4]->tree_item)->text, "1: k5");
  EXPECT_STREQ(getTreeViewItem(Get_Load_Tree(), m.l[6]->tree_item)->text, "7: k7");

  // All three kinds; an empty list's box is cleared and greyed.
  Free_Load_Structure();
  m = Build(false);
  m.e1->number = 7;
  zktest::load_script("boxes\nbutton 1\n");
  EXPECT_EQ(Renumber_Objects(), 1);
  EXPECT_EQ(g_boxes.back(), "1/1 1/1 -1/0 ");
  EXPECT_EQ(std::vector<int>({m.e1->number, m.e2->number}), std::vector<int>({1, 2}));
  EXPECT_EQ(Numbers(m), std::vector<int>({5, 2, 4, 6, 1, 3, 7}));
}

// Two levels of child folders below F; the grandchild G2 follows its parent
// C1 in the list, the grandchild G1 comes before it; a sibling S keeps its
// load cases.
TEST_F(LoadOrder, FolderSubtreesTakeTheActionAndAreDeleted) {
  EinwirkungNode* e1 = Action(1, 1, 1, 1, "E1");
  EinwirkungNode* e2 = Action(2, 2, 2, 1, "E2");
  LastfallordnerNode* f = Folder(ORDNER_ADDITIV, 0, nullptr, e1, "F");
  LastfallordnerNode* g1 = Folder(ORDNER_ADDITIV, 0, nullptr, e1, "G1");
  LastfallordnerNode* c1 = Folder(ORDNER_ALTERNATIV, 0, f, e1, "C1");
  LastfallordnerNode* g2 = Folder(ORDNER_ADDITIV, 0, c1, e1, "G2");
  LastfallordnerNode* sib = Folder(ORDNER_ADDITIV, 0, nullptr, e1, "S");
  LastfallordnerNode* c2 = Folder(ORDNER_ADDITIV, 0, f, e1, "C2");
  g1->parent = c1;
  Case(1, 1, 1, 1, e1, f, "inF");
  Case(2, 2, 1, 1, e1, g1, "inG1");
  Case(3, 3, 1, 1, e1, sib, "inS");
  Case(4, 4, 1, 1, e1, g2, "inG2");
  Case(5, 5, 1, 1, e1, c2, "inC2");
  Case(6, 6, 1, 1, e1, nullptr, "lose");
  LastfallNode* in_c1 = Case(7, 7, 1, 1, e1, c1, "inC1");
  in_c1->comment = Heap_Text("geht mit");
  const Load_Structure* s = Get_Load_Structure();

  // Subtree order: C1's subtree (G1, G2, then C1's own), C2, then F's own.
  int counter = 10;
  Renumber_Ordner_Lastfaelle(f, &counter);
  EXPECT_EQ(counter, 15);
  std::string order;
  for (int n = 10; n < 15; ++n)
    for (LastfallNode* l = s->lastfaelle.head; l; l = l->next)
      if (l->number == n) order += std::string(Trim_Copy(l->name)) + " ";
  EXPECT_EQ(order, "inG1 inG2 inC1 inC2 inF ");

  f->einwirkung = e2;
  Propagate_Ordner_Einwirkung(f);
  for (LastfallordnerNode* o : {c1, c2, g1, g2}) EXPECT_EQ(o->einwirkung, e2) << o->name;
  EXPECT_EQ(sib->einwirkung, e1);
  for (LastfallNode* l = s->lastfaelle.head; l; l = l->next) {
    const std::string name = Trim_Copy(l->name);
    EXPECT_EQ(l->einwirkung, name == "inS" || name == "lose" ? e1 : e2) << name;
  }

  Delete_Ordner_Subtree(f);
  EXPECT_EQ(Names(s->ordner), "FS");
  EXPECT_EQ(Names(s->lastfaelle), "inSlose");
  EXPECT_EQ(s->lastfaelle.count, 2);
  EXPECT_EQ(s->ordner.count, 2);
  // A folder whose subtree is gone: nothing more happens.
  Delete_Ordner_Subtree(f);
  EXPECT_EQ(Names(s->ordner), "FS");
}
