// New objects of the editor: their defaults, where they are placed by what
// is current, and the choices remembered for the next ones.
#include "stelvo/loadeditor/new_objects.h"

#include <gtest/gtest.h>

#include "editor_test_support.h"

using namespace loadtest;

namespace {

// Adds nothing to EditorTest; the derived type gives these tests a suite name of their own.
class NewObjects : public EditorTest {};

// What is current before a new object, and where the object should go.
struct Placement {
  const char* what;
  // At most one of these three is set in a row; null means that no object of that kind is current.
  EinwirkungNode* action;
  LastfallordnerNode* folder;
  LastfallNode* lastfall;
  // Expected results: the action and the enclosing folder of the new object, null where it should
  // have none.
  EinwirkungNode* owner;
  LastfallordnerNode* in;
};

// Writes all three pointers, nulls included, so nothing that an earlier row or a creation left
// current can decide the next placement.
void Make_Current(const Placement& p) {
  Load_Structure* s = Get_Load_Structure();
  s->einwirkungen.current = p.action, s->ordner.current = p.folder, s->lastfaelle.current = p.lastfall;
}

TEST_F(NewObjects, ActionsTakeNextNumberAndKeyTypeByCountAndRememberedCategory) {
  Action(7, 4, 1, 1, "G");
  // Set apart from the action's own key 7 to tell the two sources apart: the new key is 9 + 1 =
  // 10, not 8, while the number follows the highest one in use, 4 + 1 = 5.
  Get_Load_Structure()->einwirkungen.last_key = 9;
  // The only action is permanent: a second empty model shows it below.
  EinwirkungNode* e = Editor_New_Einwirkung();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->number, 5);
  EXPECT_EQ(e->key, 10);
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.last_key, 10);
  EXPECT_EQ(std::string(e->name), "neue Einwirkung         ");  // 15 + 9 blanks
  // The type depends on how many actions exist: with one present it is 2, in the empty model below
  // it is 1.
  EXPECT_EQ(e->type, 2);
  EXPECT_EQ(e->subtype, 11);
  EXPECT_EQ(e->tree_flags, TREE_ITEM_OPEN);
  EXPECT_EQ(e->kled, KLED_MITTEL);

  Reset_Load_Structure();
  Get_Einwirk_Editor_Memory()->subtype = 8;
  e = Editor_New_Einwirkung();
  EXPECT_EQ(e->number, 1);
  EXPECT_EQ(e->key, 1);
  EXPECT_EQ(e->type, 1);
  EXPECT_EQ(e->subtype, 8);
  EXPECT_EQ(e->kled, KLED_STAENDIG);
}

// Placement of a folder by the current object, and its type.
TEST_F(NewObjects, FolderGoesBelowTheCurrentObject) {
  EinwirkungNode* a1 = Action(1, 1, 1, 1, "G");
  // The folder hangs on the second action, so inheriting a2 from it can't be confused with the
  // fallback to the first action, a1.
  EinwirkungNode* a2 = Action(2, 2, 2, 1, "Q");
  LastfallordnerNode* f = Folder(0, 0, nullptr, a2, "F");
  LastfallNode* in_f = Case(1, 1, 1, 1, a2, f, "L1");
  LastfallNode* loose = Case(2, 2, 1, 1, nullptr, nullptr, "L2");
  const Placement rows[] = {
      {"action current", a2, nullptr, nullptr, a2, nullptr},
      {"folder current", nullptr, f, nullptr, a2, f},
      {"case in folder current", nullptr, nullptr, in_f, a2, f},
      {"case without action", nullptr, nullptr, loose, a1, nullptr},
      {"nothing current", nullptr, nullptr, nullptr, a1, nullptr},
  };
  for (const Placement& r : rows) {
    Make_Current(r);
    LastfallordnerNode* o = Editor_New_Lastfallordner();
    ASSERT_NE(o, nullptr) << r.what;
    EXPECT_EQ(o->einwirkung, r.owner) << r.what;
    EXPECT_EQ(o->parent, r.in) << r.what;
    EXPECT_EQ(std::string(o->name), "Ordner für Lastfälle           ") << r.what;
    EXPECT_EQ(o->tree_flags, TREE_ITEM_OPEN) << r.what;
    EXPECT_EQ(o->type, ORDNER_ADDITIV) << r.what;
  }
  // The folder made by hand plus one for each of the five rows.
  EXPECT_EQ(Get_Load_Structure()->ordner.count, 6);
}

TEST_F(NewObjects, FolderTypeIsTheRememberedOfferedOneAndTypedUnderBridges) {
  Action(1, 1, 1, 1, "G");
  // 999 comes first and 0 is missing, so falling back to the first entry of this list gives 999,
  // whereas the default list gives 0.
  int types[] = {999, 1};
  Einwirk_Args args = *Default_Einwirk_Args();
  struct Row {
    int flags;
    int remembered;
    int norm;
    int expected;
  } rows[] = {
      {0, 1, 0, 1},                     // remembered and offered by default
      {0, 999, 0, 0},                   // not offered: the first default type
      {EARGS_ORDNER_TYPES, 1, 0, 1},    // offered by the record
      {EARGS_ORDNER_TYPES, 0, 0, 999},  // not in the record's list: its first
      {EARGS_ORDNER_TYPES, 1, 5, 2},    // bridges: always typed
  };
  for (const Row& r : rows) {
    // The list is filled in for every row but counts only with EARGS_ORDNER_TYPES: in the second
    // row 999 is in it, yet the flag is off and the result is 0.
    args.flags = r.flags;
    args.ordner_type_count = 2;
    args.ordner_types = types;
    Set_Editor_Args(&args);
    Get_Einwirk_Editor_Memory()->ordner_type = r.remembered;
    Get_Load_Structure()->norm = r.norm;
    LastfallordnerNode* o = Editor_New_Lastfallordner();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->type, r.expected) << r.flags << " " << r.remembered << " " << r.norm;
  }
}

TEST_F(NewObjects, FolderWithoutAnyActionIsRefusedWithAMessage) {
  // Queued before the call, because the message needs its answer while the function is still
  // running.
  zktest::load_script("answer ok \"Erzeugen Sie bitte zunächst eine Einwirkung\"\n");
  EXPECT_EQ(Editor_New_Lastfallordner(), nullptr);
  EXPECT_EQ(Get_Load_Structure()->ordner.count, 0);
  // No step left over means the answer was used, so the message really appeared.
  EXPECT_EQ(zw::peek_step(), nullptr);
}

TEST_F(NewObjects, LoadCaseGoesWithTheCurrentObject) {
  EinwirkungNode* a1 = Action(1, 1, 1, 1, "G");
  EinwirkungNode* a2 = Action(2, 2, 2, 1, "Q");
  LastfallordnerNode* f = Folder(0, 0, nullptr, a2, "F");
  LastfallNode* in_f = Case(5, 3, 1, 1, a2, f, "L3");
  Get_Load_Structure()->lastfaelle.last_key = 5;
  const Placement rows[] = {
      {"action current", a1, nullptr, nullptr, a1, nullptr},
      {"case in folder current", nullptr, nullptr, in_f, a2, f},
      {"folder current", nullptr, f, nullptr, a2, f},
      {"nothing current", nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  // Numbers and keys run on through the whole model: the first new case gets number 4 and key 6
  // although its action a1 has no cases yet. With nothing current a case stays without an action,
  // unlike a folder, which falls back to the first one.
  int number = 4, key = 6;
  for (const Placement& r : rows) {
    Make_Current(r);
    LastfallNode* l = Editor_New_Lastfall();
    ASSERT_NE(l, nullptr) << r.what;
    EXPECT_EQ(l->einwirkung, r.owner) << r.what;
    EXPECT_EQ(l->ordner, r.in) << r.what;
    EXPECT_EQ(l->number, number++) << r.what;
    EXPECT_EQ(l->key, key++) << r.what;
    EXPECT_EQ(std::string(l->name), "neuer Lastfall          ") << r.what;
    EXPECT_EQ(l->mode, LASTFALL_ADDITIV) << r.what;
    EXPECT_EQ(l->group, 1) << r.what;
  }
}

TEST_F(NewObjects, LoadCaseModeAndGroupAreRememberedWhereOffered) {
  Einwirk_Editor_Memory* m = Get_Einwirk_Editor_Memory();
  m->mode = LASTFALL_ALTERNATIV;
  m->group = 4;
  LastfallNode* l = Editor_New_Lastfall();
  EXPECT_EQ(l->mode, LASTFALL_ALTERNATIV);
  EXPECT_EQ(l->group, 4);
  // An offered list of only 1: mode 1 although 2 was used last, group 1.
  int only_additive[] = {1};
  Einwirk_Args args = *Default_Einwirk_Args();
  args.flags = EARGS_MODES;
  args.mode_count = 1;
  args.modes = only_additive;
  Set_Editor_Args(&args);
  l = Editor_New_Lastfall();
  EXPECT_EQ(l->mode, LASTFALL_ADDITIV);
  EXPECT_EQ(l->group, 1);
  // The fallback reaches the memory too: the alternative mode chosen earlier is no longer
  // remembered.
  EXPECT_EQ(m->mode, LASTFALL_ADDITIV);
  // An empty offered list gives additive cases.
  args.mode_count = 0;
  args.modes = nullptr;
  // A remembered mode other than additive, so that the additive result below can't come from the
  // memory.
  m->mode = LASTFALL_AUFTEILEN;
  EXPECT_EQ(Editor_New_Lastfall()->mode, LASTFALL_ADDITIV);
}

TEST_F(NewObjects, ImperfectionDefaults) {
  // With no imperfections yet, numbers start at 1 while keys go on from the counter: the two new
  // ones get keys 4 and 5.
  Get_Load_Structure()->imperfektionen.last_key = 3;
  ImperfektionNode* first = Editor_New_Imperfektion();
  ImperfektionNode* m = Editor_New_Imperfektion();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(first->number, 1);
  EXPECT_EQ(m->number, 2);
  EXPECT_EQ(m->key, 5);
  EXPECT_EQ(std::string(m->name), "neue Imperfektion       ");
  EXPECT_EQ(m->type, 1);
  // No load-case factors at first: a count of zero goes with a null array.
  EXPECT_EQ(m->factor_count, 0);
  EXPECT_EQ(m->factors, nullptr);
  EXPECT_EQ(m->option, 1);
  EXPECT_EQ(m->eigenform, 1);
  EXPECT_EQ(m->ausmitte, 0.0);
  EXPECT_EQ(m->kriechzahl, 2.5);
}

}  // namespace
