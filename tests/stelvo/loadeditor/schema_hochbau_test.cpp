// The building scheme's generator, compared as whole models: rows, lanes with
// their folders, alternative groups, counts and a stop at a failed creator.
#include "stelvo/loadeditor/schema_hochbau.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "load_test_support.h"
#include "model_dump.h"
#include "platform/window/zelkwin.h"

using namespace loadtest;

namespace {

// Runs the building scheme's generator on chosen inputs and compares the dump of the whole model
// with a handwritten text. Inputs and model are both shared objects reached through getters, so
// each run follows the same order: empty the model, put the inputs back to their defaults, change
// a few fields, generate, dump. The fixture restores the inputs around every test. The last two
// tests leave that pattern to show what carries over from one run to the next and what remains
// when memory runs out partway.
class SchemaHochbau : public LoadTest {
 protected:
  // The defaults are copied over the shared record after the base class has prepared its part.
  void SetUp() override {
    LoadTest::SetUp();
    *Get_Hochbau_Eingaben() = Default_Hochbau_Eingaben();
  }
  // The inputs are restored before the base class cleans up, the reverse of SetUp.
  void TearDown() override {
    *Get_Hochbau_Eingaben() = Default_Hochbau_Eingaben();
    LoadTest::TearDown();
  }
};

// One row of the table: a text for the failure trace, the changes to the default inputs and the
// full dump expected.
struct Case_Row {
  const char* what;
  std::function<void(Hochbau_Eingaben&)> inputs;
  std::string expected;
};

// Names of the alternative groups. Their order in Ex_Groups is their numbering, so the first one
// listed is group 1.
const std::string G = "Dachlast-Stellungen", S = "unterschiedliche Schneefelder",
                  W = "unterschiedliche Windrichtungen", SO = "unterschiedliche Sonderlasten",
                  EB = "unterschiedliche Erdbebenlasten";

}  // namespace

// The defaults ask for nothing, as the last row shows, so a row's model comes only from the fields
// it sets.
TEST_F(SchemaHochbau, GeneratedModels) {
  const Case_Row rows[] = {
      {"permanent loads only", [](Hochbau_Eingaben& h) { h.eigengewicht = 2; },
       Ex_E(1, 1, 1, "ständige Lasten") + Ex_L(1, 1, 1, 0, 1, "Eigengewicht (1)") +
           Ex_L(2, 1, 1, 0, 1, "Eigengewicht (2)") + Ex_Groups({}) + "norm 0\n"},
      {"one lane with two vehicles",
       [](Hochbau_Eingaben& h) {
         h.eigengewicht = 1;
         // The folder is alternative without a switch being set, so that is the default for a
         // lane; vehicle names read lane/vehicle, here (1/1) and (1/2).
         h.spuren_30kN = 1;
         h.fahrzeuge_30kN[0] = 2;
       },
       Ex_E(1, 1, 1, "ständige Lasten") + Ex_E(2, 2, 4, "Verkehr 30 kN Fahrzeuge") +
           Ex_O(ORDNER_ALTERNATIV, 0, 0, 2, "Spur 1") + Ex_L(1, 1, 1, 0, 1, "Eigengewicht (1)") +
           Ex_L(2, 1, 1, 1, 2, "30 kN Fahrzeug (1/1)") + Ex_L(3, 1, 1, 1, 2, "30 kN Fahrzeug (1/2)") +
           Ex_Groups({}) + "norm 0\n"},
      {"all five alternative rows",
       [](Hochbau_Eingaben& h) { h.dachlasten = h.schneelasten = h.windlasten = h.sonderlasten = h.erdbeben = 1; },
       Ex_E(1, 2, 6, "Dachlasten") + Ex_E(2, 2, 7, "Schneelasten") + Ex_E(3, 2, 8, "Windlasten") +
           Ex_E(4, 6, 1, "Sonderlasten") + Ex_E(5, 7, 1, "Erdbeben") + Ex_L(1, 2, 1, 0, 1, "Dachlast (1)") +
           Ex_L(2, 2, 2, 0, 2, "Schneelast (1)") + Ex_L(3, 2, 3, 0, 3, "Windlast (1)") +
           Ex_L(4, 2, 4, 0, 4, "Sonderlast (1)") + Ex_L(5, 2, 5, 0, 5, "Erdbebenlast (1)") +
           Ex_Groups({G, S, W, SO, EB}) + "norm 0\n"},
      {"snow not alternative: the later groups move up",
       [](Hochbau_Eingaben& h) {
         h.dachlasten = h.windlasten = h.sonderlasten = h.erdbeben = 1;
         h.schneelasten = 2;
         // A row that is not alternative draws no group: snow falls back to mode 1, group 1, and
         // wind gets group 2 instead of the 3 it has in the row above.
         h.alternativ_schnee = 0;
       },
       Ex_E(1, 2, 6, "Dachlasten") + Ex_E(2, 2, 7, "Schneelasten") + Ex_E(3, 2, 8, "Windlasten") +
           Ex_E(4, 6, 1, "Sonderlasten") + Ex_E(5, 7, 1, "Erdbeben") + Ex_L(1, 2, 1, 0, 1, "Dachlast (1)") +
           Ex_L(2, 1, 1, 0, 2, "Schneelast (1)") + Ex_L(3, 1, 1, 0, 2, "Schneelast (2)") +
           Ex_L(4, 2, 2, 0, 3, "Windlast (1)") + Ex_L(5, 2, 3, 0, 4, "Sonderlast (1)") +
           Ex_L(6, 2, 4, 0, 5, "Erdbebenlast (1)") + Ex_Groups({G, W, SO, EB}) + "norm 0\n"},
      {"roof and wind not alternative, accidental and earthquake always",
       [](Hochbau_Eingaben& h) {
         h.dachlasten = h.windlasten = h.erdbeben = 1;
         // Roof and wind draw no group, which leaves number 1 to the earthquake loads.
         h.alternativ_dach = h.alternativ_wind = 0;
       },
       Ex_E(1, 2, 6, "Dachlasten") + Ex_E(2, 2, 8, "Windlasten") + Ex_E(3, 7, 1, "Erdbeben") +
           Ex_L(1, 1, 1, 0, 1, "Dachlast (1)") + Ex_L(2, 1, 1, 0, 2, "Windlast (1)") +
           Ex_L(3, 2, 1, 0, 3, "Erdbebenlast (1)") + Ex_Groups({EB}) + "norm 0\n"},
      {"fractional and zero counts; an empty lane folder",
       [](Hochbau_Eingaben& h) {
         // Counts are rounded up: 1.5 gives two load cases and 0.5 gives one, while 0 and -1 give
         // neither load case nor action. That makes "Nutzlasten (2)" action 2, directly after the
         // dead loads.
         h.eigengewicht = 1.5;
         h.nutzlasten[0] = 0;
         h.nutzlasten[1] = 0.5;
         h.nutzlasten[2] = -1;
         h.spuren_160kN = 2;
         // Lane 1 has no vehicles but still gets its folder, so lane 2 is folder 2 and its vehicle
         // is named (2/1).
         h.fahrzeuge_160kN[0] = 0;
         h.fahrzeuge_160kN[1] = 1;
         // Switching off the alternative for index 1 makes the folder of lane 2 additive.
         h.alternativ_160kN[1] = 0;
       },
       Ex_E(1, 1, 1, "ständige Lasten") + Ex_E(2, 2, 2, "Nutzlasten (2)") +
           Ex_E(3, 2, 5, "Verkehr 160 kN Fahrzeuge") + Ex_O(ORDNER_ALTERNATIV, 0, 0, 3, "Spur 1") +
           Ex_O(ORDNER_ADDITIV, 0, 0, 3, "Spur 2") + Ex_L(1, 1, 1, 0, 1, "Eigengewicht (1)") +
           Ex_L(2, 1, 1, 0, 1, "Eigengewicht (2)") + Ex_L(3, 1, 1, 0, 2, "Nutzlasten (2/1)") +
           Ex_L(4, 1, 1, 2, 3, "160 kN Fahrzeug (2/1)") + Ex_Groups({}) + "norm 0\n"},
      {"the remaining rows and the imperfections",
       [](Hochbau_Eingaben& h) {
         h.nutzlasten[2] = 1;
         h.temperaturlasten = h.baugrundsetzungen = h.sonstige_lasten = h.fluessigkeit = 1;
         h.zwang_temperatur = h.zwang_setzungen = h.zwang_sonstige = h.vorspannung = 1;
         // Imperfections form a list of their own and belong to no action, so they add no tenth
         // action line.
         h.imperfektionen = 2;
       },
       Ex_E(1, 2, 3, "Nutzlasten (3)") + Ex_E(2, 2, 9, "Temperaturlasten") + Ex_E(3, 2, 10, "Baugrundsetzungen") +
           Ex_E(4, 2, 11, "Sonst. veränderl. Lasten") + Ex_E(5, 3, 1, "Flüssigkeit, Maschinen") +
           Ex_E(6, 4, 9, "Temperatur (Zwang)") + Ex_E(7, 4, 10, "Setzungen (Zwang)") +
           Ex_E(8, 4, 11, "Sonstige Zwangslasten") + Ex_E(9, 5, 1, "Vorspannung") +
           Ex_L(1, 1, 1, 0, 1, "Nutzlasten (3/1)") + Ex_L(2, 1, 1, 0, 2, "Temperatur (1)") +
           Ex_L(3, 1, 1, 0, 3, "Setzung (1)") + Ex_L(4, 1, 1, 0, 4, "Sonstige (1)") +
           Ex_L(5, 1, 1, 0, 5, "Flüssigkeit (1)") + Ex_L(6, 1, 1, 0, 6, "Temperatur* (1)") +
           Ex_L(7, 1, 1, 0, 7, "Setzung* (1)") + Ex_L(8, 1, 1, 0, 8, "Sonstige* (1)") +
           Ex_L(9, 1, 1, 0, 9, "Vorspannung (1)") + Ex_I(1, 1) + Ex_I(2, 2) + Ex_Groups({}) + "norm 0\n"},
      {"imperfections also where the page does not offer them",
       [](Hochbau_Eingaben& h) {
         Set_Einwirkung_Norm(3, 0);
         // Rounded up as well: 0.2 makes one imperfection.
         h.imperfektionen = 0.2;
       },
       Ex_I(1, 1) + Ex_Groups({}) + "norm 0\n"},
      {"more than nine lanes make nine",
       [](Hochbau_Eingaben& h) {
         h.spuren_30kN = 12;
         // Index 8 is the ninth lane, the last one made; its vehicle and its additive folder show
         // that this lane's own entries are used.
         h.fahrzeuge_30kN[8] = 1;
         h.alternativ_30kN[8] = 0;
       },
       [] {
         std::string s = Ex_E(1, 2, 4, "Verkehr 30 kN Fahrzeuge");
         // Lanes 1 to 8 keep the defaults, so their folders are alternative and empty.
         for (int lane = 1; lane <= 8; ++lane) s += Ex_O(ORDNER_ALTERNATIV, 0, 0, 1, "Spur " + std::to_string(lane));
         return s + Ex_O(ORDNER_ADDITIV, 0, 0, 1, "Spur 9") + Ex_L(1, 1, 1, 9, 1, "30 kN Fahrzeug (9/1)") +
                Ex_Groups({}) + "norm 0\n";
       }()},
      {"nothing asked for", [](Hochbau_Eingaben&) {}, Ex_Groups({}) + "norm 0\n"},
  };
  for (const Case_Row& r : rows) {
    SCOPED_TRACE(r.what);
    Reset_Load_Structure();
    // A norm other than 0 is set beforehand, so the "norm 0" in the expected dumps cannot be a
    // leftover of the reset.
    Get_Load_Structure()->norm = 4;
    *Get_Hochbau_Eingaben() = Default_Hochbau_Eingaben();
    // The changes come after the defaults are restored, otherwise they would be overwritten.
    r.inputs(*Get_Hochbau_Eingaben());
    Generate_Schema_Hochbau();
    EXPECT_EQ(Model_Dump(), r.expected);
  }
}

// The editor empties the model node by node: keys start at 1 again, the
// imperfections' keys go on.
TEST_F(SchemaHochbau, SecondRunAfterEmptyingTheModel) {
  Hochbau_Eingaben& h = *Get_Hochbau_Eingaben();
  h.eigengewicht = 1;
  // The first run uses imperfection keys 1 and 2.
  h.imperfektionen = 2;
  Generate_Schema_Hochbau();
  Load_Structure* s = Get_Load_Structure();
  while (s->lastfaelle.head) Delete_LastfallNode(s->lastfaelle.head);
  while (s->imperfektionen.head) Delete_ImperfektionNode(s->imperfektionen.head);
  // Freeing the head is enough because the dead loads are the only action made; the load cases
  // that refer to it are already gone.
  std::free(s->einwirkungen.head);
  // Clearing the list also drops the pointers to the freed node.
  s->einwirkungen = {};  // actions have no delete of their own
  // The last key is put back to 1 as the first run left it, yet the new action is expected with
  // key 1 again: numbering follows the nodes present, not this field.
  s->einwirkungen.last_key = 1;
  h.imperfektionen = 1;
  Generate_Schema_Hochbau();
  // "I 3/1" is key 3, continuing after 1 and 2, with number 1 counted afresh within the run.
  EXPECT_EQ(Model_Dump(), Ex_E(1, 1, 1, "ständige Lasten") + Ex_L(1, 1, 1, 0, 1, "Eigengewicht (1)") +
                              "I 3/1 t1 n0 o1 ef1 a0 k2.5 f0 i0 " + Padded("Imperfektion (1)", 24) + "\n" +
                              Ex_Groups({}) + "norm 0\n");
}

// The second lane's folder cannot be made: the message is shown, the run
// stops there and what was made stays linked.
TEST_F(SchemaHochbau, StopsAtAFailedCreator) {
  Hochbau_Eingaben& h = *Get_Hochbau_Eingaben();
  h.eigengewicht = 1;
  h.spuren_30kN = 2;
  h.fahrzeuge_30kN[0] = h.fahrzeuge_30kN[1] = 1;
  // Wind comes after the vehicles in the run, so its absence from the model shows that nothing is
  // made after the failure.
  h.windlasten = 1;
  allocations_left = 5;  // ständige Lasten, its load case, the vehicle action, lane 1, its load case
  Set_Load_Structure_Allocator(Limited_Memory);
  // The answer is consumed only if the message box appears, which the check for an empty script
  // below relies on.
  zktest::load_script("answer ok \"Ordner kann nicht erzeugt werden\"\n");
  Generate_Schema_Hochbau();
  Set_Load_Structure_Allocator(nullptr);
  EXPECT_TRUE(zw::peek_step() == nullptr) << "the message was not shown";
  EXPECT_EQ(Model_Dump(), Ex_E(1, 1, 1, "ständige Lasten") + Ex_E(2, 2, 4, "Verkehr 30 kN Fahrzeuge") +
                              Ex_O(ORDNER_ALTERNATIV, 0, 0, 2, "Spur 1") + Ex_L(1, 1, 1, 0, 1, "Eigengewicht (1)") +
                              Ex_L(2, 1, 1, 1, 2, "30 kN Fahrzeug (1/1)") + Ex_Groups({}) + "norm 0\n");
  const Load_Structure* s = Get_Load_Structure();
  EXPECT_EQ(s->einwirkungen.count, 2);
  EXPECT_EQ(s->ordner.count, 1);
  // The last load case ends the list properly, so the aborted run left no half-linked node behind
  // it.
  EXPECT_EQ(s->lastfaelle.tail->next, nullptr);
}
