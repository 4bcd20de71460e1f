// The steel and crane-runway scheme's generator, each result compared as a
// whole model written by hand from the scheme's table.
#include "stelvo/loadeditor/schema_stahlbau.h"

#include <gtest/gtest.h>

#include "load_test_support.h"
#include "platform/window/headless.h"
#include "schema_expect.h"

using namespace loadtest;

namespace {

// Get_Stahlbau_Eingaben hands out one shared record, so the fixture puts it back to its start
// values before and after each test. Otherwise the counts set by one test would enter the next
// test's model.
class SteelScheme : public loadtest::LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    Reset_Stahlbau_Eingaben();
  }
  void TearDown() override {
    Reset_Stahlbau_Eingaben();
    LoadTest::TearDown();
  }
  // Counts of the record with every runway position count 0.
  static Stahlbau_Eingaben* Zeroed() {
    // The start values give each runway ten positions, so setting just kranbahnen would make ten
    // load cases per runway. With the positions at 0 a test names the runways it wants filled. The
    // pointer leads to the shared record itself, so what the caller writes there is what the
    // generator reads.
    Stahlbau_Eingaben* e = Get_Stahlbau_Eingaben();
    for (double& s : e->stellungen) s = 0;
    return e;
  }
};

TEST_F(SteelScheme, StartValuesHoldNoCountsButTenPositionsPerRunway) {
  const Stahlbau_Eingaben* e = Get_Stahlbau_Eingaben();
  for (double s : e->stellungen) EXPECT_EQ(s, 10);
  EXPECT_EQ(e->kranbahnen, 0);
  EXPECT_EQ(e->alternativ_dach + e->alternativ_schnee + e->alternativ_wind, 3);
  Generate_Schema_Stahlbau();
  // Ten positions per runway make nothing while kranbahnen is 0: the dump holds no action, folder
  // or load case.
  EXPECT_EQ(Model_Dump(), Ex_Groups({}) + "norm 2\n");
}

TEST_F(SteelScheme, WholeModels) {
  struct Case {
    const char* what;
    void (*fill)(Stahlbau_Eingaben*);
    std::string model;
  };
  // In the expected lines the fourth number of Ex_L is the place of its folder among the Ex_O
  // lines, 0 for none, and the fifth is its action. The last number of Ex_O is the folder's
  // action.
  const Case cases[] = {
      {"a runway without positions keeps the numbers of the others",
       [](Stahlbau_Eingaben* e) {
         // Positions 2, 0 and 1 make three load cases. Runway 2 gets neither action nor folder, so
         // runway 3 becomes action 2 with folder 2, while its texts keep the runway's own number,
         // as in "Kranbahn (3/1)".
         e->kranbahnen = 3;
         e->stellungen[0] = 2;
         e->stellungen[2] = 1;
       },
       Join({Ex_E(1, 2, 11, "Kranbahn 1"), Ex_E(2, 2, 11, "Kranbahn 3"),  //
        Ex_O(1, 0, 0, 1, "alt. Stellungen Kranbahn 1"), Ex_O(1, 0, 0, 2, "alt. Stellungen Kranbahn 3"),
        Ex_L(1, 1, 1, 1, 1, "Kranbahn (1/1)"), Ex_L(2, 1, 1, 1, 1, "Kranbahn (1/2)"),
        Ex_L(3, 1, 1, 2, 2, "Kranbahn (3/1)"), Ex_Groups({}), "norm 2\n"})},
      {"only snow alternative: the accidental loads take group B",
       [](Stahlbau_Eingaben* e) {
         e->dachlasten = e->schneelasten = e->windlasten = 1;
         // Snow keeps its flag of 1 from the start values. Group numbers go out in order to the
         // rows that need one: snow takes 1 and the accidental loads take 2.
         e->alternativ_dach = e->alternativ_wind = 0;
         e->sonderlasten = 1;
       },
       Join({Ex_E(1, 2, 6, "Dachlasten"), Ex_E(2, 2, 7, "Schneelasten"), Ex_E(3, 2, 8, "Windlasten"),
        Ex_E(4, 6, 11, "Sonderlasten"),  //
        Ex_L(1, 1, 1, 0, 1, "Dachlast (1)"), Ex_L(2, 2, 1, 0, 2, "Schneelast (1)"), Ex_L(3, 1, 1, 0, 3, "Windlast (1)"),
        Ex_L(4, 2, 2, 0, 4, "Sonderlast (1)"),  //
        Ex_Groups({"unterschiedliche Schneefelder", "unterschiedliche Sonderlasten"}), "norm 2\n"})},
      {"every row, fractional counts, two runways with ten positions",
       [](Stahlbau_Eingaben* e) {
         // Counts are rounded up: 1.5 gives two load cases and 0.2 gives one. With the rows below
         // that makes 2 + 1 + 20 + 1 + 0 + 2 + 1 + 1 = 28 load cases under eight actions.
         e->eigengewicht = 1.5;
         e->verkehrslasten = 0.2;
         e->kranbahnen = 2;
         e->stellungen[0] = e->stellungen[1] = 10;
         e->dachlasten = 1;
         // A row without loads uses up no group although its flag is on, so wind follows roof
         // directly as group 2.
         e->schneelasten = 0;
         e->windlasten = 2;
         e->temperaturlasten = 1;
         e->baugrundsetzungen = 1;
         e->imperfektionen = 2;
       },
       Join({Ex_E(1, 1, 1, "ständige Lasten"), Ex_E(2, 2, 3, "allg. Verkehrslasten"), Ex_E(3, 2, 11, "Kranbahn 1"),
               Ex_E(4, 2, 11, "Kranbahn 2"), Ex_E(5, 2, 6, "Dachlasten"), Ex_E(6, 2, 8, "Windlasten"),
               Ex_E(7, 2, 9, "Temperatur"), Ex_E(8, 2, 10, "Baugrundsetzungen"),
               Ex_O(1, 0, 0, 3, "alt. Stellungen Kranbahn 1"), Ex_O(1, 0, 0, 4, "alt. Stellungen Kranbahn 2"),
               Ex_L(1, 1, 1, 0, 1, "Eigengewicht (1)"), Ex_L(2, 1, 1, 0, 1, "Eigengewicht (2)"),
               Ex_L(3, 1, 1, 0, 2, "Verkehr (1)"),
               Ex_L(4, 1, 1, 1, 3, "Kranbahn (1/1)"), Ex_L(5, 1, 1, 1, 3, "Kranbahn (1/2)"),
               Ex_L(6, 1, 1, 1, 3, "Kranbahn (1/3)"), Ex_L(7, 1, 1, 1, 3, "Kranbahn (1/4)"),
               Ex_L(8, 1, 1, 1, 3, "Kranbahn (1/5)"), Ex_L(9, 1, 1, 1, 3, "Kranbahn (1/6)"),
               Ex_L(10, 1, 1, 1, 3, "Kranbahn (1/7)"), Ex_L(11, 1, 1, 1, 3, "Kranbahn (1/8)"),
               Ex_L(12, 1, 1, 1, 3, "Kranbahn (1/9)"), Ex_L(13, 1, 1, 1, 3, "Kranbahn (1/10)"),
               Ex_L(14, 1, 1, 2, 4, "Kranbahn (2/1)"), Ex_L(15, 1, 1, 2, 4, "Kranbahn (2/2)"),
               Ex_L(16, 1, 1, 2, 4, "Kranbahn (2/3)"), Ex_L(17, 1, 1, 2, 4, "Kranbahn (2/4)"),
               Ex_L(18, 1, 1, 2, 4, "Kranbahn (2/5)"), Ex_L(19, 1, 1, 2, 4, "Kranbahn (2/6)"),
               Ex_L(20, 1, 1, 2, 4, "Kranbahn (2/7)"), Ex_L(21, 1, 1, 2, 4, "Kranbahn (2/8)"),
               Ex_L(22, 1, 1, 2, 4, "Kranbahn (2/9)"), Ex_L(23, 1, 1, 2, 4, "Kranbahn (2/10)"),
               Ex_L(24, 2, 1, 0, 5, "Dachlast (1)"), Ex_L(25, 2, 2, 0, 6, "Windlast (1)"),
               Ex_L(26, 2, 2, 0, 6, "Windlast (2)"), Ex_L(27, 1, 1, 0, 7, "Temperatur (1)"),
               Ex_L(28, 1, 1, 0, 8, "Baugrundsetzung (1)"), Ex_I(1, 1), Ex_I(2, 2),
               Ex_Groups({"unterschiedliche Dachlast-Stellungen", "unterschiedliche Windrichtungen"}), "norm 2\n"})},
      {"twelve runways count as nine",
       [](Stahlbau_Eingaben* e) {
         // The count is capped at nine, so runways 10 to 12 leave no trace in the model.
         e->kranbahnen = 12;
         for (double& s : e->stellungen) s = 1;
       },
       Join({Ex_E(1, 2, 11, "Kranbahn 1"), Ex_E(2, 2, 11, "Kranbahn 2"), Ex_E(3, 2, 11, "Kranbahn 3"),
        Ex_E(4, 2, 11, "Kranbahn 4"), Ex_E(5, 2, 11, "Kranbahn 5"), Ex_E(6, 2, 11, "Kranbahn 6"),
        Ex_E(7, 2, 11, "Kranbahn 7"), Ex_E(8, 2, 11, "Kranbahn 8"), Ex_E(9, 2, 11, "Kranbahn 9"),
        Ex_O(1, 0, 0, 1, "alt. Stellungen Kranbahn 1"), Ex_O(1, 0, 0, 2, "alt. Stellungen Kranbahn 2"),
        Ex_O(1, 0, 0, 3, "alt. Stellungen Kranbahn 3"), Ex_O(1, 0, 0, 4, "alt. Stellungen Kranbahn 4"),
        Ex_O(1, 0, 0, 5, "alt. Stellungen Kranbahn 5"), Ex_O(1, 0, 0, 6, "alt. Stellungen Kranbahn 6"),
        Ex_O(1, 0, 0, 7, "alt. Stellungen Kranbahn 7"), Ex_O(1, 0, 0, 8, "alt. Stellungen Kranbahn 8"),
        Ex_O(1, 0, 0, 9, "alt. Stellungen Kranbahn 9"), Ex_L(1, 1, 1, 1, 1, "Kranbahn (1/1)"),
        Ex_L(2, 1, 1, 2, 2, "Kranbahn (2/1)"), Ex_L(3, 1, 1, 3, 3, "Kranbahn (3/1)"),
        Ex_L(4, 1, 1, 4, 4, "Kranbahn (4/1)"), Ex_L(5, 1, 1, 5, 5, "Kranbahn (5/1)"),
        Ex_L(6, 1, 1, 6, 6, "Kranbahn (6/1)"), Ex_L(7, 1, 1, 7, 7, "Kranbahn (7/1)"),
        Ex_L(8, 1, 1, 8, 8, "Kranbahn (8/1)"), Ex_L(9, 1, 1, 9, 9, "Kranbahn (9/1)"), Ex_Groups({}), "norm 2\n"})},
      {"negative and zero counts make nothing",
       [](Stahlbau_Eingaben* e) {
         // A negative count acts like 0.
         e->eigengewicht = -1;
         e->kranbahnen = 2;  // both runways without positions
         e->sonderlasten = 0;
       },
       Ex_Groups({}) + "norm 2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs once for the whole table, so model and inputs are cleared again for each row.
    // Without that the flags switched off in the second row would still be off in the third, and
    // its roof and wind loads would lose their groups.
    loadtest::Reset_Load_Structure();
    Reset_Stahlbau_Eingaben();
    c.fill(Zeroed());
    Generate_Schema_Stahlbau();
    EXPECT_EQ(Model_Dump(), c.model);
  }
}

// Memory runs out at the first load case: the action and its folder stay,
// no later runway is made, the model is consistent.
TEST_F(SteelScheme, StopsAtTheFirstNodeThatCannotBeMade) {
  Stahlbau_Eingaben* e = Zeroed();
  // With enough memory this input gives the first model of WholeModels: two actions, two folders
  // and three load cases.
  e->kranbahnen = 3;
  e->stellungen[0] = 2;
  e->stellungen[2] = 1;
  allocations_left = 2;  // the action and its folder
  Set_Load_Structure_Allocator(Limited_Memory);
  // The script has to be loaded before the generator runs, because the message is answered from it
  // while Generate_Schema_Stahlbau is still at work. An empty script afterwards shows that the
  // message came up.
  zktest::load_script("answer ok \"Lastfall kann nicht erzeugt werden\"\n");
  Generate_Schema_Stahlbau();
  Set_Load_Structure_Allocator(nullptr);
  EXPECT_EQ(zw::peek_step(), nullptr) << "the message was not shown";
  EXPECT_EQ(Model_Dump(), Join({Ex_E(1, 2, 11, "Kranbahn 1"), Ex_O(1, 0, 0, 1, "alt. Stellungen Kranbahn 1"),
                                Ex_Groups({}), "norm 2\n"}));
}

}  // namespace
