// The load-case page and the pick lists of the pages, driven by script.
#include <gtest/gtest.h>

#include <string>

#include "page_test_support.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"

using namespace loadtest;

namespace {

class LastfallPage : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    a1 = Action(1, 1, 1, 11, "Eigengewicht");
    a2 = Action(2, 2, 2, 8, "Wind");
    f1 = Folder(0, 0, nullptr, a2, "Windrichtungen");
    f2 = Folder(1, 0, nullptr, a2, "Sog");
    f_other = Folder(0, 0, nullptr, a1, "Ausbau");
  }
  EinwirkungNode *a1, *a2;
  LastfallordnerNode *f1, *f2, *f_other;
};

int Group_Activity(int group) { return zw::control_activity(lpage::Lastfall_Group_Control(group)); }

}  // namespace

// What the page offers for each placement of a load case: the action and
// folder lists, the box "keine", the mode list and the group buttons.
TEST_F(LastfallPage, ControlStatesByPlacement) {
  struct Row {
    const char* what;
    int norm, flags, with_action, in_folder, mode;
    int keine, actions, folders, modes, groups;
    const char* text;  // one text the page must show
  };
  const Row cases[] = {
      {"alternative", 0, 0, 1, 0, 2, 1, 1, 1, 1, 1, "Gruppenzuordnung"},
      {"additive", 0, 0, 1, 0, 1, 1, 1, 1, 1, -1, "Lastfalltyp:"},
      {"in a folder", 0, 0, 1, 1, 2, 1, 1, 1, 0, 0, "Lastfalltyp siehe Ordner"},
      {"no action", 0, 0, 0, 0, 2, 1, -1, -1, -1, -1, "Lastfalltyp:"},
      {"action needed", 0, EARGS_NEED_EINWIRKUNG, 1, 0, 1, -1, 1, 1, 1, -1, "Gruppenzuordnung"},
      {"action needed, none", 0, EARGS_NEED_EINWIRKUNG, 0, 0, 1, 1, -1, -1, -1, -1, "keine"},
      {"folders locked", 0, EARGS_LOCK_ORDNER, 1, 0, 1, 1, 1, -1, 1, -1, "in Lastfallordner"},
      {"bridges", 5, 0, 1, 0, 2, 1, 1, 1, 0, 0, "Ein Lastfall, der keinem brückenbau-"},
      {"bridges, in a folder", 5, 0, 1, 1, 2, 1, 1, 1, 0, 0, "Lastfalltyp siehe Ordner"},
  };
  Einwirk_Args args = *Default_Einwirk_Args();
  Set_Editor_Args(&args);
  int n = 0;
  for (const Row& c : cases) {
    SCOPED_TRACE(c.what);
    args.flags = c.flags;
    Get_Load_Structure()->norm = c.norm;
    LastfallNode* l = Case(10 + n, 10 + n, c.mode, 3, c.with_action ? a2 : nullptr, c.in_folder ? f1 : nullptr, "LF");
    ++n;
    Hooks()->show_lastfall(l);
    EXPECT_EQ(zw::control_activity(29), 1);
    EXPECT_EQ(zw::control_activity(30), 1);
    EXPECT_EQ(zw::control_activity(32), c.keine);
    EXPECT_EQ(zw::control_activity(31), c.actions);
    EXPECT_EQ(zw::control_activity(36), c.folders);
    EXPECT_EQ(zw::control_activity(34), c.modes);
    for (int g = 1; g <= 10; ++g) EXPECT_EQ(Group_Activity(g), c.groups) << g;
    EXPECT_TRUE(Has_Text(c.text)) << c.text;
    EXPECT_EQ(Get_Selected_Lastfall(), l->key);
    EXPECT_EQ(Get_Selected_Einwirkung(), c.with_action ? a2->key : -1);
    std::string name = std::string("lastfall_") + std::to_string(n) + ".png";
    Run("screenshot " + Shot(name) + "\n");
  }
}

TEST_F(LastfallPage, InAFolderTheFolderNamesTheType) {
  LastfallNode* l = Case(1, 1, 1, 1, a2, f1, "Wind links");
  Hooks()->show_lastfall(l);
  EXPECT_NE(Text_At("Lastfalltyp siehe Ordner", 277, 268), nullptr);
  EXPECT_NE(Text_At("Windrichtungen", 307, 290), nullptr);
  EXPECT_FALSE(Has_Text("Gruppenzuordnung"));
  // The group buttons show the slots' texts beside them when they are there.
  Set_Alternativgruppe_Name(2, "Schnee");
  l->ordner = nullptr;
  Hooks()->redisplay_lastfall();
  EXPECT_NE(Text_At("C: Schnee", 294, 308 + 32 + 11), nullptr);
}

TEST_F(LastfallPage, KeineRemovesActionAndFolder) {
  LastfallNode* l = Case(1, 1, 1, 1, a2, f1, "Wind links");
  Hooks()->show_lastfall(l);
  Run("set 32 1\nanswer ok \"kann bei den Nachweisen\"\nscreenshot " + Shot("lastfall_keine.png") + "\n");
  EXPECT_EQ(zw::message_title(), "Warnung");
  EXPECT_EQ(l->einwirkung, nullptr);
  EXPECT_EQ(l->ordner, nullptr);
  EXPECT_EQ(zw::control_activity(31), -1);
  // Cleared again: the action at the list's kept place, not the folder.
  Run("set 32 0\n");
  EXPECT_EQ(l->einwirkung, a2);
  EXPECT_EQ(l->ordner, nullptr);
}

TEST_F(LastfallPage, ActionFolderModeAndGroupEvents) {
  LastfallNode* l = Case(1, 1, 1, 1, a2, f1, "LF");
  Hooks()->show_lastfall(l);
  // The folder list holds the action's folders only: "kein", f1, f2.
  EXPECT_EQ(f1->index, 1);
  EXPECT_EQ(f2->index, 2);
  EXPECT_EQ(f_other->index, 0);
  Run("set 36 2\n");
  EXPECT_EQ(l->ordner, f2);
  Run("set 36 0\n");
  EXPECT_EQ(l->ordner, nullptr);
  // Another action: the folder is left.
  l->ordner = f1;
  Hooks()->show_lastfall(l);
  Run("set 31 0\n");
  EXPECT_EQ(l->einwirkung, a1);
  EXPECT_EQ(l->ordner, nullptr);
  // Mode 2 opens the groups; a group is stored and remembered.
  Run("set 34 1\n" + Click(276, 308 + 16 * 4));
  EXPECT_EQ(l->mode, 2);
  EXPECT_EQ(Get_Einwirk_Editor_Memory()->mode, 2);
  EXPECT_EQ(l->group, 5);
  EXPECT_EQ(Get_Einwirk_Editor_Memory()->group, 5);
  EXPECT_EQ(Group_Activity(5), 1);
}

TEST_F(LastfallPage, AnUnofferedModeShowsTheFirstOffered) {
  int modes[] = {1};
  Einwirk_Args args = *Default_Einwirk_Args();
  args.flags = EARGS_MODES;
  args.mode_count = 1;
  args.modes = modes;
  Set_Editor_Args(&args);
  LastfallNode* l = Case(1, 1, 2, 4, a2, nullptr, "LF");
  Hooks()->show_lastfall(l);
  EXPECT_EQ(l->mode, 2);  // shown as "additiv", not changed
  EXPECT_EQ(Group_Activity(4), -1);
}

TEST_F(LastfallPage, NumbersNamesAndDeleteLock) {
  LastfallNode* l1 = Case(1, 1, 1, 1, a2, nullptr, "Erster");
  LastfallNode* l2 = Case(2, 2, 1, 1, a2, nullptr, "Zweiter");
  Einwirk_Args args = *Default_Einwirk_Args();
  args.flags = EARGS_LOCKED_KEYS;
  args.locked_lastfall = 2;
  Set_Editor_Args(&args);
  Hooks()->show_lastfall(l1);
  EXPECT_EQ(Einwirk_Editor_Button_Activity(EINW_DELETE), 1);
  // The name field takes the mouse (the number field lies left of it).
  Hooks()->focus_name();
  EXPECT_GT(M_XPOS, PX(328));
  EXPECT_GT(M_YPOS, PY(101));
  EXPECT_LT(M_YPOS, PY(125));
  Run("set 29 -1\nset 29 0\n");
  EXPECT_EQ(l1->number, 1);
  Run("set 29 9\nset 30 \"Bob's\"\n");
  EXPECT_EQ(l1->number, 9);
  EXPECT_EQ(Get_Load_Structure()->lastfaelle.head, l2);
  EXPECT_STREQ(l1->name, "Bob`s                   ");
  Hooks()->show_lastfall(l2);
  EXPECT_EQ(Einwirk_Editor_Button_Activity(EINW_DELETE), -1);
  args.flags = EARGS_LOCK_LASTFAELLE;
  Hooks()->show_lastfall(l1);
  EXPECT_EQ(Einwirk_Editor_Button_Activity(EINW_DELETE), -1);
}

// The pick lists take no entries once their 3000-byte buffer holds more than
// 2950 bytes.
TEST_F(LastfallPage, ListsStopAtTheirBufferLimit) {
  Fresh_Model();
  const std::string long24(24, 'X'), long31(31, 'Y');
  EinwirkungNode* first = nullptr;
  for (int n = 1; n <= 120; ++n) {
    EinwirkungNode* e = Action(n, n, 2, 11, long24.c_str());
    if (!first) first = e;
  }
  for (int n = 0; n < 100; ++n) Folder(0, 0, nullptr, first, long31.c_str());
  const int list = Add_Stringlist_to_PS(SX + 20, SY + 40, 1, 0, 20, 1, 1000, nullptr);
  // "1: " + 24 = 27 bytes and a zero: 9 x 28 + 90 x 29 = 2862; "100: ..." and
  // "101: ..." take 30 each (2922), "102: ..." brings 2952: full.
  EXPECT_EQ(lpage::Fill_Action_List(list), 102);
  // 31 bytes and a zero: 93 names end at 2976.
  EXPECT_EQ(lpage::Fill_Folder_List(list, first, nullptr, nullptr), 93);
  EXPECT_EQ(Nth(Get_Load_Structure()->ordner.head, 92)->index, 93);
  EXPECT_EQ(Nth(Get_Load_Structure()->ordner.head, 93)->index, 0);
  EXPECT_EQ(lpage::Folder_At(93), Nth(Get_Load_Structure()->ordner.head, 92));
  EXPECT_EQ(lpage::Folder_At(94), nullptr);
}
