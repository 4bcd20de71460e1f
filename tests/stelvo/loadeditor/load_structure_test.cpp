// The load-structure model: creators and their defaults, allocation
// failures, release, setters and the derived duration classes.
#include "stelvo/loadstruktur/load_structure.h"

#include <gtest/gtest.h>

#include <string>

#include "load_test_support.h"
#include "platform/window/message.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "support/headless_screen.h"

using namespace loadtest;

namespace {

using LoadStructure = LoadTest;

// Stands in for the allocator and fails on every request, whatever the two arguments are.
void* No_Memory(int, int) { return nullptr; }

// Gives each key a different result, so a count written to the wrong load case would show.
int Twice_The_Key(int key) { return 2 * key; }

}  // namespace

TEST_F(LoadStructure, CreatorsAppendWithTheirDefaults) {
  EinwirkungNode* a = Create_EinwirkungNode();
  EinwirkungNode* b = Create_EinwirkungNode();
  EinwirkungNode* c = Create_EinwirkungNode();
  // Fetched once and read again at the end: the pointer refers to the live structure, so objects
  // created later show up through it.
  const Load_Structure* s = Get_Load_Structure();
  ASSERT_EQ(s->einwirkungen.count, 3);
  EXPECT_EQ(s->einwirkungen.head, a);
  EXPECT_EQ(s->einwirkungen.tail, c);
  // Both directions are checked, since appending has to set the old tail's next pointer as well as
  // the new node's prev pointer.
  EXPECT_EQ(a->prev, nullptr);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(b->prev, a);
  EXPECT_EQ(b->next, c);
  EXPECT_EQ(c->prev, b);
  EXPECT_EQ(c->next, nullptr);
  // The first action is permanent ("ständig"), every later one "mittel".
  EXPECT_EQ(a->kled, 0);
  EXPECT_EQ(b->kled, 2);
  EXPECT_EQ(c->kled, 2);
  for (const EinwirkungNode* e : {a, b, c}) {
    EXPECT_EQ(e->vibration, 1);
    EXPECT_EQ(e->kled_auto, 1);
    EXPECT_EQ(e->number, 0);
    EXPECT_EQ(e->comment, nullptr);
  }

  LastfallordnerNode* o = Create_LastfallordnerNode();
  EXPECT_EQ(o->type, 0);
  EXPECT_EQ(o->subtype, 0);
  EXPECT_EQ(o->parent, nullptr);
  LastfallNode* l1 = Create_LastfallNode();
  LastfallNode* l2 = Create_LastfallNode();
  EXPECT_EQ(l1->next, l2);
  EXPECT_EQ(l2->prev, l1);
  EXPECT_EQ(l2->lastbilder, 0);
  EXPECT_EQ(l2->in_use, 0);
  EXPECT_EQ(l2->ordner, nullptr);
  EXPECT_EQ(l2->extension, nullptr);
  ImperfektionNode* m = Create_ImperfektionNode();
  EXPECT_EQ(m->number, 0);
  EXPECT_EQ(m->factors, nullptr);
  EXPECT_EQ(s->ordner.count, 1);
  EXPECT_EQ(s->lastfaelle.count, 2);
  EXPECT_EQ(s->lastfaelle.tail, l2);
  EXPECT_EQ(s->imperfektionen.count, 1);
}

// Out of memory, each creator shows the box naming its kind and leaves its
// list as it was.
TEST_F(LoadStructure, AllocationFailureShowsMessageAndKeepsList) {
  // The creators return different node types, so each row wraps its creator and its count in
  // lambdas without captures, which convert to plain function pointers and let one loop serve all
  // four lists.
  struct Row {
    const char* line;
    void* (*create)();
    int (*count)();
  } rows[] = {
      {"Einwirkung kann nicht erzeugt werden", [] { return static_cast<void*>(Create_EinwirkungNode()); },
       [] { return Get_Load_Structure()->einwirkungen.count; }},
      {"Ordner kann nicht erzeugt werden", [] { return static_cast<void*>(Create_LastfallordnerNode()); },
       [] { return Get_Load_Structure()->ordner.count; }},
      {"Lastfall kann nicht erzeugt werden", [] { return static_cast<void*>(Create_LastfallNode()); },
       [] { return Get_Load_Structure()->lastfaelle.count; }},
      {"Imperfektion kann nicht erzeugt werden", [] { return static_cast<void*>(Create_ImperfektionNode()); },
       [] { return Get_Load_Structure()->imperfektionen.count; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    // Made while memory is still available, so the list holds one node when the next creation
    // fails. A count of 1 afterwards shows that the failure neither added nor lost anything.
    void* existing = r.create();
    ASSERT_NE(existing, nullptr);
    Set_Load_Structure_Allocator(No_Memory);
    zktest::load_script(std::string("answer ok \"") + r.line + "\"\n");
    EXPECT_EQ(r.create(), nullptr);
    // The script holds a single answer, so an empty script means that the box came up and took it.
    EXPECT_TRUE(zw::peek_step() == nullptr) << "the box was not shown";
    EXPECT_EQ(zw::message_title(), "Speicherallokierungsfehler");
    EXPECT_EQ(zw::message_text(), std::string("Sorry\n") + r.line);
    EXPECT_EQ(r.count(), 1);
    // A null pointer brings back the normal allocator; without this the first creation of the next
    // row would fail.
    Set_Load_Structure_Allocator(nullptr);
  }
  const Load_Structure* s = Get_Load_Structure();
  // With one node left, head and tail must be the same and nothing may follow, so the failed
  // creation left no half-linked node behind.
  EXPECT_EQ(s->einwirkungen.tail, s->einwirkungen.head);
  EXPECT_EQ(s->einwirkungen.head->next, nullptr);
  EXPECT_EQ(s->lastfaelle.tail->next, nullptr);
}

// Each of the four lists gets a node with a comment, and the imperfection a factor table too, so
// the release meets attachments of each kind.
TEST_F(LoadStructure, FreeEmptiesListsButKeepsGroupNamesAndSettings) {
  Load_Structure* s = Get_Load_Structure();
  EinwirkungNode* e = Action(7, 1, 1, 1, "G");
  e->comment = Heap_Text("Anmerkung");
  LastfallordnerNode* o = Folder(1, 0, nullptr, e, "Ordner");
  o->comment = Heap_Text("im Ordner");
  Case(9, 1, 1, 1, e, o, "LF")->comment = Heap_Text("Lastfall");
  ImperfektionNode* m = Create_ImperfektionNode();
  m->factors = Alloc_Imperfektion_Faktoren(2);
  m->factor_count = 2;
  m->comment = Heap_Text("Imperfektion");
  // Keys and current pointers are set by hand to values other than zero and null, otherwise the
  // checks after the release would prove nothing.
  s->einwirkungen.last_key = 7;
  s->lastfaelle.last_key = 9;
  s->imperfektionen.last_key = 1;
  s->einwirkungen.current = e;
  s->lastfaelle.current = s->lastfaelle.head;
  Set_Alternativgruppe_Name(4, "Wind");
  Set_Einwirkung_Norm(5, 1);
  Set_Editor_Help_Key("XHILFE");
  Set_Comment_Switches(1, 0, 1, 0);

  Free_Load_Structure();

  // The lists have different node types, so the loop runs over pointers to their counts.
  for (const auto* list : {&s->einwirkungen.count, &s->ordner.count, &s->lastfaelle.count, &s->imperfektionen.count})
    EXPECT_EQ(*list, 0);
  EXPECT_EQ(s->einwirkungen.last_key + s->lastfaelle.last_key + s->imperfektionen.last_key, 0);
  EXPECT_EQ(s->einwirkungen.head, nullptr);
  EXPECT_EQ(s->einwirkungen.tail, nullptr);
  EXPECT_EQ(s->einwirkungen.current, nullptr);
  EXPECT_EQ(s->ordner.head, nullptr);
  EXPECT_EQ(s->lastfaelle.current, nullptr);
  EXPECT_EQ(s->imperfektionen.tail, nullptr);
  EXPECT_STREQ(Get_Alternativgruppe_Name(4), "Wind");
  EXPECT_EQ(s->norm, 5);
  EXPECT_EQ(s->imperfektion_types, 1);
  EXPECT_STREQ(s->help_key, "XHILFE");
  // Index 2 is the third argument of the call above, one of the two switches that were set to 1.
  EXPECT_EQ(s->comment_switches[2], 1);
  // A new action after the release starts the list again.
  EinwirkungNode* again = Create_EinwirkungNode();
  EXPECT_EQ(s->einwirkungen.head, again);
  // Class 0 belongs to the first action of an empty list, so getting it again shows that the
  // default follows the list's state and not a one-time flag.
  EXPECT_EQ(again->kled, 0);
}

TEST_F(LoadStructure, SettersCutTheirTexts) {
  const Load_Structure* s = Get_Load_Structure();
  // A group name is stored behind a prefix of three characters, its letter, a colon and a blank;
  // the getter returns the part after it.
  EXPECT_STREQ(s->alternativgruppen[0], "A: ");
  EXPECT_STREQ(s->alternativgruppen[9], "J: ");
  EXPECT_STREQ(s->help_key, "XEINW_GLOBAL");
  EXPECT_EQ(s->lastfall_limit, -1);

  const std::string name45(45, 'x');
  EXPECT_EQ(Set_Alternativgruppe_Name(9, name45.c_str()), 1);
  // Of 45 characters 41 are kept, which makes 44 with the prefix.
  EXPECT_EQ(std::string(Get_Alternativgruppe_Name(9)), std::string(41, 'x'));
  EXPECT_EQ(std::string(s->alternativgruppen[9]), "J: " + std::string(41, 'x'));
  // Valid indices are 0 to 9. Outside them the setter returns 0 and the getter an empty text, not
  // a null pointer.
  for (int index : {10, -1}) {
    EXPECT_EQ(Set_Alternativgruppe_Name(index, "Neu"), 0);
    EXPECT_STREQ(Get_Alternativgruppe_Name(index), "");
  }
  // Group 9 was filled to its limit and two indices were refused; the other nine names must still
  // be empty.
  for (int g = 0; g < 9; ++g) EXPECT_STREQ(Get_Alternativgruppe_Name(g), "");

  const std::string key60(60, 'k');
  Set_Editor_Help_Key(key60.c_str());
  EXPECT_EQ(std::string(s->help_key), std::string(49, 'k'));
  // A null key is ignored and the cut key of 49 characters stays.
  Set_Editor_Help_Key(nullptr);
  EXPECT_EQ(std::string(s->help_key), std::string(49, 'k'));
  Set_Editor_Help_Key("XEINW_GLOBAL");

  const std::string program(50, 'p');
  Set_Lastfall_Limit(120, program.c_str());
  EXPECT_EQ(s->lastfall_limit, 120);
  EXPECT_EQ(std::string(s->program_name), std::string(43, 'p'));
  // Puts the limit back to the -1 found at the start, which stands for no limit set.
  Set_Lastfall_Limit(-1, "");

  EinwirkungNode* a = Create_EinwirkungNode();
  Create_EinwirkungNode();
  EinwirkungNode* c = Create_EinwirkungNode();
  EXPECT_EQ(Get_Einwirkung_By_Index(0), a);
  EXPECT_EQ(Get_Einwirkung_By_Index(2), c);
  EXPECT_EQ(Get_Einwirkung_By_Index(3), nullptr);
  EXPECT_EQ(Get_Einwirkung_By_Index(5), nullptr);
  EXPECT_EQ(Get_Einwirkung_By_Index(-1), nullptr);
  EXPECT_EQ(Einwirkung_Position(c), 2);
  // A node that was never linked into the list has no position, and neither has a null pointer;
  // both give -1.
  EinwirkungNode stranger = {};
  EXPECT_EQ(Einwirkung_Position(&stranger), -1);
  EXPECT_EQ(Einwirkung_Position(nullptr), -1);
}

// The derivation table of the duration classes, with the snow flag both ways.
TEST_F(LoadStructure, AutomaticDurationClass) {
  // Each pair is tried with the snow flag off and on. Only 2/7 reacts to it, with class 3 when off
  // and 2 when on. The types 0 and 9 show the fallback to class 2.
  struct Row {
    int type, subtype, without_snow, with_snow;
  } rows[] = {
      {1, 4, 0, 0}, {3, 1, 0, 0},  {5, 11, 0, 0}, {2, 3, 1, 1},  {2, 6, 3, 3}, {2, 8, 3, 3},
      {2, 7, 3, 2}, {2, 10, 0, 0}, {2, 1, 2, 2},  {2, 11, 2, 2}, {4, 10, 0, 0}, {4, 7, 2, 2},
      {6, 1, 4, 4}, {7, 9, 4, 4},  {0, 7, 2, 2},  {9, 3, 2, 2},
  };
  // A reference into the shared module settings, so the loop changes the value the derivation
  // reads. The old value is put back at the end; the checks in the loop are EXPECTs, which do not
  // leave the test early.
  int& snow = Nachweis_Module_Params()->snow;
  const int saved = snow;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.type << "/" << r.subtype);
    snow = 0;
    EXPECT_EQ(Get_Auto_KLED(r.type, r.subtype), r.without_snow);
    snow = 1;
    EXPECT_EQ(Get_Auto_KLED(r.type, r.subtype), r.with_snow);
  }
  snow = saved;
}

TEST_F(LoadStructure, ApplyAutomaticClassesOnlyWhereSwitchedOn) {
  Apply_KLED_Auto();  // empty list: nothing to do
  int& snow = Nachweis_Module_Params()->snow;
  const int saved = snow;
  snow = 1;
  // Type 6 would derive class 4, so keeping the hand-set 1 proves that kled_auto at 0 shields the
  // action.
  EinwirkungNode* fixed = Action(1, 1, 6, 1, "Anprall");
  fixed->kled_auto = 0;
  fixed->kled = 1;
  EinwirkungNode* snow_load = Action(2, 2, 2, 7, "Schnee");
  // Set to 0 first, because a later action already starts with class 2, the very value expected
  // for 2/7 with the snow flag on.
  snow_load->kled = 0;
  EinwirkungNode* quake = Action(3, 3, 7, 1, "Erdbeben");
  Apply_KLED_Auto();
  EXPECT_EQ(fixed->kled, 1);
  EXPECT_EQ(snow_load->kled, 2);
  EXPECT_EQ(quake->kled, 4);
  snow = saved;
}

TEST_F(LoadStructure, MarkCallbackFillsLoadPictureCounts) {
  LastfallNode* a = Case(3, 1, 1, 1, nullptr, nullptr, "a");
  LastfallNode* b = Case(8, 2, 1, 1, nullptr, nullptr, "b");
  // A value that neither a reset to 0 nor the callback's 6 could produce, so it shows that without
  // a callback the call returns 0 and leaves the counts alone.
  a->lastbilder = 5;
  EXPECT_EQ(Apply_Lastfall_Mark_Callback(), 0);
  EXPECT_EQ(a->lastbilder, 5);
  Set_Lastfall_Mark_Callback(Twice_The_Key);
  EXPECT_EQ(Apply_Lastfall_Mark_Callback(), 1);
  // The callback receives the load case's key, not its place in the list: key 3 gives 6 and key 8
  // gives 16, and the old 5 is overwritten.
  EXPECT_EQ(a->lastbilder, 6);
  EXPECT_EQ(b->lastbilder, 16);
}
