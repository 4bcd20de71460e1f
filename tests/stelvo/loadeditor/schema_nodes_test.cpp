// Node conventions of the load-scheme generators: counts, keys that stay
// unique, group numbering and a run that stops at a failed creator.
#include "stelvo/loadeditor/schema_nodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "load_test_support.h"
#include "model_dump.h"
#include "platform/window/message.h"
#include "support/headless_screen.h"

using namespace loadtest;

namespace {

using SchemaNodes = LoadTest;

}  // namespace

TEST(SchemaCounts, ItemsAndLanes) {
  struct Row {
    double count;
    int items, lanes;
  } rows[] = {{-1.0, 0, 0}, {0.0, 0, 0}, {0.5, 1, 1}, {1.0, 1, 1}, {2.5, 3, 3},
              {3.0, 3, 3},  {8.2, 9, 9}, {9.0, 9, 9}, {12.0, 12, 9}, {NAN, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.count);
    EXPECT_EQ(Schema_Item_Count(r.count), r.items);
    EXPECT_EQ(Schema_Lane_Count(r.count), r.lanes);
  }
}

// Keys continue above every key in use (a load case without action holds
// key 7, the imperfections' last key is 5); numbers equal keys, imperfections
// count from 1 within the run; names are cut or padded.
TEST_F(SchemaNodes, KeysContinueAboveKeysInUseAndNamesArePadded) {
  Load_Structure* s = Get_Load_Structure();
  Case(7, 7, 1, 1, nullptr, nullptr, "frei");
  Case(2, 2, 1, 1, nullptr, nullptr, "frei 2");
  s->lastfaelle.last_key = 0;
  s->imperfektionen.last_key = 5;

  Begin_Schema_Run();
  EinwirkungNode* e = Make_Schema_Einwirkung("Eine sehr lange Einwirkung mit Namen", 2, 4);
  LastfallordnerNode* o = Make_Schema_Ordner("Spur 1", ORDNER_ALTERNATIV, 0, nullptr, e);
  LastfallordnerNode* p = Make_Schema_Ordner("innen", ORDNER_ADDITIV, 3, o, e);
  Make_Schema_Lastfall(Schema_Text("Fahrzeug (%d/%d)", 1, 2).c_str(), e, p);
  Make_Schema_Lastfall("alt", e, nullptr, LASTFALL_ALTERNATIV, 3);
  Make_Schema_Imperfektion();
  Make_Schema_Imperfektion();
  End_Schema_Run(5);

  const std::string expected = Ex_E(1, 2, 4, "Eine sehr lange Einwirkun") +  // cut at 24
                               Ex_O(1, 0, 0, 1, "Spur 1") + Ex_O(0, 3, 1, 1, "innen") +
                               "L 7/7 m1 g1 o0 e0 i0 " + Padded("frei", 24) + "\n" +
                               "L 2/2 m1 g1 o0 e0 i0 " + Padded("frei 2", 24) + "\n" +
                               Ex_L(8, 1, 1, 2, 1, "Fahrzeug (1/2)") + Ex_L(9, 2, 3, 0, 1, "alt") + Ex_I(6, 1) +
                               Ex_I(7, 2) + Ex_Groups({}) + "norm 5\n";
  EXPECT_EQ(Model_Dump(), expected);
  EXPECT_EQ(s->ordner.head->index, 1);
  EXPECT_EQ(s->ordner.tail->index, 2);

  // A second run in the emptied model starts again at 1; imperfection keys
  // go on from the list's last key.
  Free_Load_Structure();
  s->imperfektionen.last_key = 7;
  Begin_Schema_Run();
  EinwirkungNode* f = Make_Schema_Einwirkung("G", 1, 1);
  Make_Schema_Lastfall("g", f, nullptr);
  Make_Schema_Imperfektion();
  End_Schema_Run(0);
  EXPECT_EQ(Model_Dump(), Ex_E(1, 1, 1, "G") + Ex_L(1, 1, 1, 0, 1, "g") + Ex_I(8, 1) + Ex_Groups({}) + "norm 0\n");
}

TEST_F(SchemaNodes, GroupsCountToTenAndLaterOnesShareTheTenth) {
  Begin_Schema_Run();
  int groups[12];
  for (int i = 0; i < 12; ++i) groups[i] = Next_Schema_Group(Schema_Text("Gruppe %d", i + 1).c_str());
  const int expected[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(groups[i], expected[i]) << i;
  // The entry of group 10 holds the name given last.
  EXPECT_EQ(Model_Dump(), Ex_Groups({"Gruppe 1", "Gruppe 2", "Gruppe 3", "Gruppe 4", "Gruppe 5", "Gruppe 6",
                                     "Gruppe 7", "Gruppe 8", "Gruppe 9", "Gruppe 12"}) +
                              "norm 0\n");
  // A new run numbers from 1 again.
  Begin_Schema_Run();
  EXPECT_EQ(Next_Schema_Group("neu"), 1);
  EXPECT_EQ(std::string(Get_Load_Structure()->alternativgruppen[0]), "A: " + Padded("neu", 41).substr(1, 41));
}

// The creator of the third node fails: its message is shown once, nothing is
// made afterwards even when memory is back, and the nodes made stay linked.
TEST_F(SchemaNodes, RunStopsAtTheFirstFailedCreator) {
  allocations_left = 2;
  Set_Load_Structure_Allocator(Limited_Memory);
  zktest::load_script("answer ok \"Ordner kann nicht erzeugt werden\"\n");
  Begin_Schema_Run();
  EinwirkungNode* e = Make_Schema_Einwirkung("A", 2, 4);
  ASSERT_NE(Make_Schema_Lastfall("a", e, nullptr), nullptr);
  EXPECT_EQ(Make_Schema_Ordner("Spur 1", 1, 0, nullptr, e), nullptr);
  allocations_left = 100;
  EXPECT_EQ(Make_Schema_Lastfall("b", e, nullptr), nullptr);
  EXPECT_EQ(Make_Schema_Einwirkung("B", 1, 1), nullptr);
  EXPECT_EQ(Make_Schema_Imperfektion(), nullptr);
  EXPECT_EQ(Next_Schema_Group("X"), 0);
  End_Schema_Run(0);
  EXPECT_TRUE(zw::peek_step() == nullptr) << "the message was not shown";
  EXPECT_EQ(Model_Dump(), Ex_E(1, 2, 4, "A") + Ex_L(1, 1, 1, 0, 1, "a") + Ex_Groups({}) + "norm 0\n");
  Set_Load_Structure_Allocator(nullptr);
}
