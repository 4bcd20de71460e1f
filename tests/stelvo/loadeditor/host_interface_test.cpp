// What a host asks of the load structure.
#include "stelvo/loadeditor/host_interface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_test_support.h"
#include "platform/palette/colour.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_internal.h"
#include "stelvo/loadeditor/load_tree.h"

using namespace loadtest;

namespace {

class HostInterface : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
  }
};

ImperfektionNode* Imperf(int key, int number, int type, const char* name) {
  ImperfektionNode* m = Create_ImperfektionNode();
  m->key = key;
  m->number = number;
  m->type = type;
  std::memcpy(m->name, Pad_Copy(name, EINWIRKUNG_NAME_LENGTH), EINWIRKUNG_NAME_LENGTH + 1);
  return m;
}

struct Model {
  EinwirkungNode *g, *q;
  LastfallordnerNode *alt, *typ, *add, *bahn;
  LastfallNode *l1, *l2, *l3, *l4, *l5, *l6;
  ImperfektionNode *m1, *m2;
};

// Keys and numbers differ on purpose, so that a lookup by the wrong one fails.
Model Build() {
  Model m;
  m.g = Action(20, 1, 1, 1, "Eigengewicht");
  m.q = Action(21, 2, 2, 7, "Schnee");
  m.alt = Folder(ORDNER_ALTERNATIV, 0, nullptr, m.q, "Alternativ");
  m.typ = Folder(ORDNER_TYPISIERT, 4, nullptr, m.q, "Typisiert");
  m.add = Folder(ORDNER_ADDITIV, 0, m.alt, m.q, "Additiv");
  m.bahn = Folder(ORDNER_TYPISIERT, 21, nullptr, m.q, "Lastbilder");  // type code 122
  Number_Ordner();
  m.l1 = Case(5, 11, LASTFALL_ADDITIV, 1, m.g, nullptr, "G");
  m.l2 = Case(6, 12, LASTFALL_ALTERNATIV, 3, m.q, nullptr, "S alternativ");
  m.l3 = Case(7, 13, 1, 1, m.q, m.alt, "S in alt");
  m.l4 = Case(8, 14, 1, 1, m.q, m.typ, "S in typ");
  m.l5 = Case(9, 12, 1, 1, nullptr, nullptr, "ohne");  // number 12 a second time
  m.l6 = Case(10, 16, 1, 1, m.q, m.bahn, "Bahn");
  m.m1 = Imperf(3, 1, 1, "Schief");
  m.m2 = Imperf(4, 2, 2, "Eigenform");
  Get_Load_Structure()->lastfaelle.last_key = 10;
  return m;
}

}  // namespace

TEST_F(HostInterface, LookupsOverBothKindsAndAnUnknownKind) {
  struct Row {
    const char* what;
    int kind, argument, empty, filled;
  };
  // Expected values read off the model above: load cases keys 5..10 with
  // numbers 11, 12, 13, 14, 12, 16; imperfections keys 3, 4 with numbers 1, 2.
  const Row rows[] = {
      {"index of key 7", 1, 7, -1, 2},          {"index of key 4 (imperf)", 2, 4, -1, 1},
      {"index of missing key", 1, 99, -1, -1},  {"index, unknown kind", 3, 7, -1, -1},
      {"key at 0", 1, 0, -1, 5},                {"key at 5", 1, 5, -1, 10},
      {"key at 6 (beyond)", 1, 6, -1, -1},      {"key at -1", 1, -1, -1, -1},
      {"key at 1 (imperf)", 2, 1, -1, 4},       {"key at, unknown kind", 0, 0, -1, -1},
      {"key of number 12", 1, 12, 0, 6},        {"key of number 2 (imperf)", 2, 2, 0, 4},
      {"key of missing number", 1, 15, 0, 0},   {"key of number, unknown kind", 7, 12, 0, 0},
      {"number of key 9", 1, 9, 0, 12},         {"number of key 3 (imperf)", 2, 3, 0, 1},
      {"number of missing key", 2, 5, 0, 0},    {"number of key, unknown kind", -1, 9, 0, 0},
  };
  auto ask = [](const Row& r) {
    const std::string w = r.what;
    if (w.rfind("index", 0) == 0) return Lastfall_Index_Of_Key(r.kind, r.argument);
    if (w.rfind("key at", 0) == 0) return Lastfall_Key_At(r.kind, r.argument);
    if (w.rfind("key of", 0) == 0) return Lastfall_Key_Of_Number(r.kind, r.argument);
    return Lastfall_Number_Of_Key(r.kind, r.argument);
  };
  for (const Row& r : rows) EXPECT_EQ(ask(r), r.empty) << "empty: " << r.what;
  Model m = Build();
  for (const Row& r : rows) EXPECT_EQ(ask(r), r.filled) << "filled: " << r.what;

  EXPECT_EQ(Lastfall_Node_Of_Key(1, 8), m.l4);
  EXPECT_EQ(Lastfall_Node_Of_Key(2, 4), m.m2);
  EXPECT_EQ(Lastfall_Node_Of_Key(2, 8), nullptr);
  EXPECT_EQ(Lastfall_Node_Of_Key(3, 8), nullptr);
  int ext = 0;
  m.l3->extension = &ext;
  m.m1->extension = &ext;
  EXPECT_EQ(Lastfall_Extension_Of_Key(7), &ext);
  EXPECT_EQ(Imperfektion_Extension_Of_Key(3), &ext);
  EXPECT_EQ(Lastfall_Extension_Of_Key(3), nullptr);
  m.l3->extension = m.m1->extension = nullptr;

  int a, l, i;
  Get_Load_Structure_Counts(&a, &l, &i);
  EXPECT_EQ(std::vector<int>({a, l, i}), std::vector<int>({2, 6, 2}));
  EXPECT_EQ(std::vector<int>({Count_Of_Kind(1), Count_Of_Kind(2), Count_Of_Kind(0)}), std::vector<int>({6, 2, 0}));
  EXPECT_EQ(Get_Ordner_Index(m.add), 3);
  EXPECT_EQ(Get_Ordner_Index(nullptr), 0);
  EXPECT_EQ(Get_Ordner_By_Index(2), m.typ);
  EXPECT_EQ(Get_Ordner_By_Index(0), nullptr);
  EXPECT_EQ(Get_Ordner_By_Index(5), nullptr);
  m.g->comment = Heap_Text("Kommentar G");
  EXPECT_STREQ(Get_Einwirkung_Comment(20), "Kommentar G");
  EXPECT_EQ(Get_Einwirkung_Comment(21), nullptr);
  EXPECT_EQ(Get_Lastfall_Comment(99), nullptr);
  EXPECT_EQ(Get_Imperfektion_Comment(3), nullptr);
  EXPECT_EQ(Get_Lastfall_Einwirkung_Key(8), 21);
  EXPECT_EQ(Get_Lastfall_Einwirkung_Key(9), 0);   // no action
  EXPECT_EQ(Get_Lastfall_Einwirkung_Key(99), 0);  // unknown
  int number = -5, type = -5, subtype = -5;
  EXPECT_EQ(Get_Einwirkung_Data(21, &number, &type, &subtype), 1);
  EXPECT_EQ(std::vector<int>({number, type, subtype}), std::vector<int>({2, 2, 7}));
  EXPECT_EQ(Get_Einwirkung_Data(5, &number, &type, &subtype), 0);
}

TEST_F(HostInterface, InfoAndLabelsByPlacement) {
  Build();
  struct Row {
    int key;
    int number;
    const char* name;
    int placement, value, action_number;
    const char* action_name;
    const char* type_text;
  };
  // Snow (type 2, subtype 7) under display standard 0.
  const char* snow = "veränderliche Schneelasten";
  const Row rows[] = {
      {5, 11, "G                       ", 1, 1, 1, "Eigengewicht            ", "ständige Lasten"},
      {6, 12, "S alternativ            ", 2, 3, 2, "Schnee                  ", snow},
      {7, 13, "S in alt                ", 2, 99, 2, "Schnee                  ", snow},  // folder type 1
      {8, 14, "S in typ                ", 3, 99, 2, "Schnee                  ", snow},  // folder type 2
      {9, 12, "ohne                    ", 1, 1, 0, "keine Zuordnung", "wird bei den Nachweisen nicht berücksichtigt"},
      {99, 0, "", 0, 0, 0, "", ""},
  };
  for (const Row& r : rows) {
    int number = -1, placement = -1, value = -1, action_number = -1;
    char name[HOST_TEXT_SIZE] = "x", action_name[HOST_TEXT_SIZE] = "x", type_text[HOST_TEXT_SIZE] = "x";
    Lastfall_Info(r.key, &number, name, &placement, &value, &action_number, action_name, type_text);
    EXPECT_EQ(std::vector<int>({number, placement, value, action_number}),
              std::vector<int>({r.number, r.placement, r.value, r.action_number}))
        << r.key;
    EXPECT_STREQ(name, r.name) << r.key;
    EXPECT_STREQ(action_name, r.action_name) << r.key;
    EXPECT_STREQ(type_text, r.type_text) << r.key;
  }

  struct Label_Row {
    int key;
    const char* label;
    int number, placement, value;
  };
  const Label_Row labels[] = {
      {5, "11: G", 11, 1, 1},          {6, "12: S alternativ", 12, 2, 3},  // mode 2, group 3
      {7, "13: S in alt", 13, 1, 0},   // folder of type 1
      {8, "14: S in typ", 14, 2, 4},   // typed folder of kind 4
      {9, "12: ohne", 12, 1, 1},
  };
  for (const Label_Row& r : labels) {
    const char* label = nullptr;
    int number = -1, placement = -1, value = -1;
    EXPECT_EQ(Lastfall_Label_Of_Key(r.key, &label, &number, &placement, &value), 1);
    EXPECT_STREQ(label, r.label);
    EXPECT_EQ(std::vector<int>({number, placement, value}), std::vector<int>({r.number, r.placement, r.value}))
        << r.key;
  }
  const char* label = "kept";
  int number = -7, placement = -7, value = -7;
  EXPECT_EQ(Lastfall_Label_Of_Key(42, &label, &number, &placement, &value), 0);
  EXPECT_STREQ(label, "kept");
  EXPECT_EQ(std::vector<int>({number, placement, value}), std::vector<int>({-7, -7, -7}));

  int type = -1;
  EXPECT_EQ(Imperfektion_Label_Of_Key(4, &label, &number, &type), 2);
  EXPECT_STREQ(label, "2: Eigenform");
  EXPECT_EQ(number, 2);
  EXPECT_EQ(Imperfektion_Label_Of_Key(42, &label, &number, &type), 0);
  EXPECT_STREQ(label, " ??? ");
  EXPECT_EQ(number + type, 0);
}

TEST_F(HostInterface, FolderCountsAndModeTexts) {
  Model m = Build();
  // Type codes: alt 1, typ 105, add 0, bahn 122.
  EXPECT_EQ(Count_Lastfallordner_Of_Type(1), 1);
  EXPECT_EQ(Count_Lastfallordner_Of_Type(105), 1);
  EXPECT_EQ(Count_Lastfallordner_Of_Type(122), 1);
  EXPECT_EQ(Count_Lastfallordner_Of_Type(2), 0);
  Case(11, 17, 1, 1, m.q, m.bahn, "Bahn 2");
  EXPECT_EQ(Count_Ordner_Lastfaelle_Of_Type(122), 2);
  EXPECT_EQ(Count_Ordner_Lastfaelle_Of_Type(1), 1);
  EXPECT_EQ(Count_Ordner_Lastfaelle_Of_Type(0), 0);  // the additive folder is empty; loose cases do not count
  m.add->type = ORDNER_AUFTEILEN;                     // type 999 counts by its kind: 0 + 101
  EXPECT_EQ(Count_Lastfallordner_Of_Type(101), 1);

  struct Row {
    int type, subtype;
    const char* text;
  };
  const Row rows[] = {
      {0, 0, "allgemein additiv"},
      {1, 0, "allgemein alternativ"},
      {2, 0, "Brückenbau: Eigengewicht G1"},
      {2, 27, "Brückenbau:  ??? "},
      {999, 0, "additiv (abschnittsweise aufzuteilen)"},
      {3, 0, "?????"},
  };
  for (const Row& r : rows) {
    m.typ->type = r.type;
    m.typ->subtype = r.subtype;
    EXPECT_STREQ(Ordner_Mode_Text(m.typ), r.text) << r.type;
  }
  EXPECT_STREQ(Ordner_Mode_Text(nullptr), "additiv");

  char text[] = "Max's 'Last' ``";
  Quote_To_Backquote(text);
  EXPECT_STREQ(text, "Max`s `Last` ``");
  Quote_To_Backquote(nullptr);
}

namespace {
void* Out_Of_Memory(int, int) { return nullptr; }
}  // namespace

TEST_F(HostInterface, HostLoadCasesAreCreatedReleasedAndMarked) {
  EinwirkungNode* g = Action(1, 1, 1, 1, "G");
  EinwirkungNode* q = Action(2, 2, 2, 1, "Q");
  const int k1 = Create_Host_Lastfall(1, "Wind", 3);
  const int k2 = Create_Host_Lastfall(5, "Ein Name, der zu lang ist f\x81r 24", 0);
  EXPECT_EQ(k1, 1);
  EXPECT_EQ(k2, 2);
  LastfallNode* l1 = static_cast<LastfallNode*>(Lastfall_Node_Of_Key(1, k1));
  LastfallNode* l2 = static_cast<LastfallNode*>(Lastfall_Node_Of_Key(1, k2));
  ASSERT_TRUE(l1 && l2);
  EXPECT_EQ(std::string(l1->name), "Wind                    ");
  EXPECT_EQ(std::string(l2->name), "Ein Name, der zu lang is");
  EXPECT_EQ(std::vector<int>({l1->number, l2->number}), std::vector<int>({1, 2}));
  EXPECT_EQ(l1->einwirkung, q);
  EXPECT_EQ(l2->einwirkung, nullptr);  // position beyond the list
  EXPECT_EQ(std::vector<int>({l1->mode, l1->group, l1->lastbilder, l1->in_use}), std::vector<int>({1, 1, 3, 1}));
  EXPECT_EQ(l1->ordner, nullptr);
  (void)g;

  // The number follows the largest one present.
  l1->number = 40;
  const int k3 = Create_Host_Lastfall(0, "G2", 0);
  EXPECT_EQ(Lastfall_Number_Of_Key(1, k3), 41);

  Release_Host_Lastfall(k1, 1);  // kept, no longer in use
  EXPECT_EQ(Lastfall_Node_Of_Key(1, k1), l1);
  EXPECT_EQ(l1->in_use, 0);
  Mark_Host_Lastfall(k1);
  EXPECT_EQ(l1->in_use, 1);
  Get_Load_Structure()->lastfaelle.current = l2;
  l2->comment = Heap_Text("weg");
  Release_Host_Lastfall(k2, 0);
  const Load_Structure* s = Get_Load_Structure();
  EXPECT_EQ(s->lastfaelle.count, 2);
  EXPECT_EQ(s->lastfaelle.current, nullptr);
  EXPECT_EQ(s->lastfaelle.head, l1);
  EXPECT_EQ(s->lastfaelle.tail->key, k3);
  EXPECT_EQ(s->lastfaelle.tail->prev, l1);
  Release_Host_Lastfall(99, 0);  // unknown: ignored
  EXPECT_EQ(s->lastfaelle.count, 2);

  // Out of memory: the message, 0, the list unchanged, the counter advanced.
  Set_Load_Structure_Allocator(Out_Of_Memory);
  zktest::load_script("answer ok \"Lastfall kann nicht erzeugt werden\"\n");
  EXPECT_EQ(Create_Host_Lastfall(0, "X", 0), 0);
  Set_Load_Structure_Allocator(nullptr);
  EXPECT_EQ(s->lastfaelle.count, 2);
  EXPECT_EQ(Create_Host_Lastfall(0, "Y", 0), 5);
}

TEST_F(HostInterface, PickListsInASheetAndThePictures) {
  Build();
  Define_Prop_Sheet(100, 100, 400, 300, 0, 0, "Lastf\x84lle", 5, 0);
  int pick = -1;
  const int list = Add_Stringlist_to_PS(110, 130, 1, 17, 30, 6, 20, &pick);
  Fill_Stringlist_of_PS(list, BLACK_CI, "alt");  // emptied first
  auto entries = [&] {
    std::vector<std::string> out;
    for (const auto& it : zw::find_control(list)->items) out.push_back(it.text + "/" + std::to_string(it.colour));
    return out;
  };
  const std::string black = "/" + std::to_string(BLACK_CI), red = "/" + std::to_string(RED_CI);
  EXPECT_EQ(Fill_Lastfall_Number_List(2, list, -1, 1), 2);
  EXPECT_EQ(entries(), std::vector<std::string>({"  1" + black, "  2" + black, "neu" + red}));
  EXPECT_EQ(zw::find_control(list)->activity, -1);
  EXPECT_STREQ(Get_Load_Structure()->imperfektionen.head->short_label, "  1");
  EXPECT_EQ(Fill_Lastfall_Label_List(1, list, 1), 6);
  EXPECT_EQ(entries(), std::vector<std::string>({"11: G" + black, "12: S alternativ" + black, "13: S in alt" + black,
                                                 "14: S in typ" + black, "12: ohne" + black, "16: Bahn" + black}));
  EXPECT_EQ(zw::find_control(list)->activity, 1);
  // An unknown kind touches nothing.
  EXPECT_EQ(Fill_Lastfall_Number_List(3, list, 0, 1), 0);
  EXPECT_EQ(Fill_Lastfall_Label_List(0, list, 0), 0);
  EXPECT_EQ(entries().size(), 6u);
  EXPECT_EQ(zw::find_control(list)->activity, 1);
  Activate_Prop_Sheet();
  EXPECT_TRUE(zw::save_screenshot(zktest::screenshot_path("loadeditor-screens", "host_pick_list.png")));
  Undefine_Prop_Sheet();

  // The reference picture: seven painted colours; the picture of a load case
  // in use is the tree's picture 9. (Its table may come from an earlier
  // screen of this test run: filled anew for this one.)
  Forget_Tree_Palettes();
  const TreeViewPicture* p = Get_Folder_Reference_Picture();
  const int rgb[7][3] = {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64},
                         {176, 176, 176}};
  ASSERT_EQ(p->layer_count, 7);
  for (int k = 0; k < 7; ++k) {
    int r, g, b;
    pxQCR(p->layer_colours[k], &r, &g, &b);
    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>(rgb[k], rgb[k] + 3)) << k;
  }
  EXPECT_EQ(Get_Folder_Reference_Picture(), p);
  EXPECT_EQ(Get_Lastfall_In_Use_Picture(), Get_Tree_Picture(TREE_PIC_LASTFALL_IN_USE));
  EXPECT_EQ(Get_Lastfall_In_Use_Picture()->layer_count, 10);
}
