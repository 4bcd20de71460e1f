// The six bridge schemes' generators, each result compared as a whole model
// written by hand from the full road-bridge table and the table of
// differences.
#include "stelvo/loadeditor/schema_bruecken.h"

#include <gtest/gtest.h>

#include "load_test_support.h"
#include "platform/window/headless.h"
#include "schema_expect.h"

using namespace loadtest;

namespace {

// Fills the input record of a bridge scheme, runs its generator and compares the text dump of the
// resulting model with one written by hand. The generators take no arguments: they read the record
// that Get_Bruecken_Eingaben hands out and write to the shared load structure, so inputs must be
// set before the call and Model_Dump read after it. Both outlive a run, so the fixture restores
// the inputs around a test and WholeModels resets both between cases. The dump groups actions,
// folders and load cases by kind; load cases name their folder and action by position, 0 meaning
// no folder.
class BridgeSchemes : public loadtest::LoadTest {
 protected:
  // The base class prepares first, then the records get their start values, because a test may
  // have left its own numbers in them.
  void SetUp() override {
    LoadTest::SetUp();
    Reset_Bruecken_Eingaben();
  }
  // Undone in the reverse order of SetUp, so the changed inputs do not reach the next test.
  void TearDown() override {
    Reset_Bruecken_Eingaben();
    LoadTest::TearDown();
  }
};

// `count` position load cases "format" (lane, k) with keys from `key` on.
std::string Positions(int key, const char* format, int lane, int count, int folder, int action) {
  // With key 22 and count 20 the lines carry keys 22 to 41, so the next block in the model has to
  // begin at 42.
  std::string lines;
  for (int k = 1; k <= count; ++k) {
    // The longest name used here, "HS2 (Tandem 20)", has 15 characters; snprintf would cut a name
    // at 31.
    char name[32];
    std::snprintf(name, sizeof name, format, lane, k);
    // The two ones mean a load case that is not alternative, in group 1, as for the other traffic
    // loads.
    lines += Ex_L(key + k - 1, 1, 1, folder, action, name);
  }
  return lines;
}

// Every flag and count of a record cleared.
void Clear(Bruecken_Eingaben* e) { *e = Bruecken_Eingaben{}; }

// The start values are the same for the six schemes except for the footway box. Several fields are
// added up in one check, so a failure names the sum and not the field.
TEST_F(BridgeSchemes, StartValues) {
  for (int s = 0; s < BRUECKEN_SCHEMATA; ++s) {
    const Bruecken_Eingaben* e = Get_Bruecken_Eingaben(s);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->haupttraeger, 1);
    EXPECT_EQ(e->lagerachsen, 3);
    EXPECT_EQ(e->felder, 2);
    EXPECT_EQ(e->spuren, 2);
    // Six position counts per lane add up to 120, which is 20 each when they are equal; the next
    // test sees the 20 for the tandem and LM3 positions.
    for (int i = 0; i < BRUECKEN_SPUREN; ++i)
      EXPECT_EQ(e->tandem[i] + e->lm3[i] + e->slw[i] + e->uic71[i] + e->sw0[i] + e->sw2[i], 120);
    // Five boxes start ticked, each counting 1. They decide which folders the generator makes in
    // the test with start values: G1, G2, bonded prestress, probable settlement and the two
    // temperature folders.
    EXPECT_EQ(e->g1 + e->g2 + e->vorsp_nachtr + e->senkung_wahrsch + e->temperatur, 5);
    // The boxes that start clear; a single ticked one would make the sum positive.
    EXPECT_EQ(e->g3 + e->erddruck + e->vorsp_sofort + e->vorsp_ohne + e->vorsp_extern + e->senkung_moegl +
                  e->lagerwechsel + e->wind,
              0);
    // The footway box is set only where the page offers it.
    const bool footway = s != STRASSENBRUECKE_DIN1072 && s != EISENBAHNBRUECKE_DIN1072;
    // The scheme index is printed on failure, since the loop does not show it otherwise.
    EXPECT_EQ(e->gehweg, footway ? 1 : 0) << s;
    // This is the number of load cases per ticked kind of prestress, not a box; the start value 1
    // gives the single "Vorsp.m.ntr.Verbund 1" below.
    EXPECT_EQ(e->vorspannung, 1);
    EXPECT_EQ(e->erdbeben + e->sonderlasten, 0);
  }
  // An index just below or just above the valid range 0 to BRUECKEN_SCHEMATA - 1 yields null
  // instead of a neighbouring record.
  EXPECT_EQ(Get_Bruecken_Eingaben(-1), nullptr);
  EXPECT_EQ(Get_Bruecken_Eingaben(BRUECKEN_SCHEMATA), nullptr);
}

// Five actions, 17 folders and 103 load cases, 92 of them traffic loads.
TEST_F(BridgeSchemes, RoadBridgeEc1WithItsStartValues) {
  // Nothing is filled in here: SetUp has just restored the start values, and they are the input
  // under test.
  Generate_Schema_Strassenbruecke_EC1();
  // The third number of a folder line is the position of its parent folder. "alternative Spuren"
  // is the ninth folder, so both main lanes carry 9; "Hauptspur 1" is the tenth and "Hauptspur 2"
  // the fourteenth, which their own subfolders carry.
  const std::string expected = Join({
      Ex_E(1, 1, 1, "ständige Lasten"),
      Ex_E(2, 5, 10, "Vorspannung"),
      Ex_E(3, 2, 10, "Stützensenkung"),
      Ex_E(4, 2, 9, "Temperaturlasten"),
      Ex_E(5, 2, 5, "Verkehrslasten"),
      Ex_O(2, 0, 0, 1, "G1"),
      Ex_O(2, 1, 0, 1, "G2"),
      Ex_O(2, 5, 0, 2, "mit nachträglichem Verbund"),
      Ex_O(2, 6, 0, 3, "wahrsch. Stützensenkung"),
      Ex_O(2, 9, 0, 4, "gleichmäßige Temperatur"),
      Ex_O(2, 10, 0, 4, "ungleichmäßige Temperatur"),
      Ex_O(2, 12, 0, 5, "Restflächenlasten (2.5 kN/m2)"),
      Ex_O(2, 13, 0, 5, "Gehwegflächenlasten (5.0 kN/m2)"),
      Ex_O(2, 14, 0, 5, "alternative Spuren"),
      Ex_O(2, 15, 9, 5, "Hauptspur 1"),
      Ex_O(2, 16, 10, 5, "Flächenüberlasten HS1"),
      Ex_O(2, 17, 10, 5, "Tandem-Laststellungen HS1"),
      Ex_O(2, 20, 10, 5, "LM3-Laststellungen HS1"),
      Ex_O(2, 15, 9, 5, "Hauptspur 2"),
      Ex_O(2, 16, 14, 5, "Flächenüberlasten HS2"),
      Ex_O(2, 17, 14, 5, "Tandem-Laststellungen HS2"),
      Ex_O(2, 20, 14, 5, "LM3-Laststellungen HS2"),
      Ex_L(1, 1, 1, 1, 1, "Eg Hauptträger"),
      Ex_L(2, 1, 1, 2, 1, "Eg Kappen"),
      Ex_L(3, 1, 1, 2, 1, "Eg Belag"),
      Ex_L(4, 1, 1, 3, 2, "Vorsp.m.ntr.Verbund 1"),
      Ex_L(5, 1, 1, 4, 3, "wahrsch. ús (Achse 1)"),
      Ex_L(6, 1, 1, 4, 3, "wahrsch. ús (Achse 2)"),
      Ex_L(7, 1, 1, 4, 3, "wahrsch. ús (Achse 3)"),
      Ex_L(8, 2, 1, 5, 4, "Temperatur T+"),
      Ex_L(9, 2, 1, 5, 4, "Temperatur T-"),
      Ex_L(10, 2, 1, 6, 4, "Temperatur úT+"),
      Ex_L(11, 2, 1, 6, 4, "Temperatur úT-"),
      Ex_L(12, 1, 1, 7, 5, "p=2.5 HT1, Feld1, links"),
      Ex_L(13, 1, 1, 7, 5, "p=2.5 HT1, Feld1, rechts"),
      Ex_L(14, 1, 1, 7, 5, "p=2.5 HT1, Feld2, links"),
      Ex_L(15, 1, 1, 7, 5, "p=2.5 HT1, Feld2, rechts"),
      Ex_L(16, 1, 1, 8, 5, "Gehweg (Feld 1, links)"),
      Ex_L(17, 1, 1, 8, 5, "Gehweg (Feld 1, rechts)"),
      Ex_L(18, 1, 1, 8, 5, "Gehweg (Feld 2, links)"),
      Ex_L(19, 1, 1, 8, 5, "Gehweg (Feld 2, rechts)"),
      Ex_L(20, 1, 1, 11, 5, "Überlast HS1 (Feld 1)"),
      Ex_L(21, 1, 1, 11, 5, "Überlast HS1 (Feld 2)"),
      Positions(22, "HS%d (Tandem %d)", 1, 20, 12, 5),
      Positions(42, "HS%d (LM3 %d)", 1, 20, 13, 5),
      Ex_L(62, 1, 1, 15, 5, "Überlast HS2 (Feld 1)"),
      Ex_L(63, 1, 1, 15, 5, "Überlast HS2 (Feld 2)"),
      Positions(64, "HS%d (Tandem %d)", 2, 20, 16, 5),
      Positions(84, "HS%d (LM3 %d)", 2, 20, 17, 5),
      Ex_Groups({}),
      "norm 5\n",
  });
  EXPECT_EQ(Model_Dump(), expected);
  // The lists keep their own counts, checked here apart from the dump. For the load cases, 11 come
  // before the traffic loads, 8 are residual and footway loads, and each of the two lanes adds 2 +
  // 20 + 20, so 11 + 8 + 84 = 103.
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.count, 5);
  EXPECT_EQ(Get_Load_Structure()->ordner.count, 17);
  EXPECT_EQ(Get_Load_Structure()->lastfaelle.count, 103);
}

// One case for each scheme, with small inputs chosen so that a box, count or empty folder shows up
// in the model by itself.
TEST_F(BridgeSchemes, WholeModels) {
  struct Case {
    const char* what;
    void (*generate)();
    int schema;
    // A plain function pointer, so Clear fits directly and the lambdas below must not capture
    // anything.
    void (*fill)(Bruecken_Eingaben*);
    std::string model;
  };
  const Case cases[] = {
      {"road, EC1: all clear still makes the traffic action", Generate_Schema_Strassenbruecke_EC1,
       STRASSENBRUECKE_EC1, Clear,
       Join({Ex_E(1, 2, 5, "Verkehrslasten"), Ex_O(2, 12, 0, 1, "Restflächenlasten (2.5 kN/m2)"),
        Ex_O(2, 14, 0, 1, "alternative Spuren"), Ex_Groups({}), "norm 5\n"})},
      {"road, DIN 1072: loads per girder, SLW positions, boxes not offered ignored",
       Generate_Schema_Strassenbruecke_DIN1072, STRASSENBRUECKE_DIN1072,
       [](Bruecken_Eingaben* e) {
         // Clearing first removes the start values, so that only the fields named below can put
         // anything into the model.
         Clear(e);
         // Two girders and one span give 2 x 1 x 2 sides = 4 residual loads (keys 5 to 8), one
         // surplus load for the single span and two SLW positions (keys 10 and 11).
         e->haupttraeger = 2, e->felder = 1, e->spuren = 1, e->slw[0] = 2;
         e->g1 = 1;
         e->erddruck = e->vorsp_ohne = e->vorsp_extern = e->gehweg = 1;  // not offered
         e->vorspannung = 1;
         // The bearing axes were cleared to 0, so the action and its folder appear but no load
         // case refers to folder 2.
         e->senkung_wahrsch = 1;  // no bearing axes: an empty folder
         // Wind is one box that yields two load cases, from the left and from the right, both
         // alternative (mode 2) in group 1.
         e->wind = 1;
         e->erdbeben = 2;  // not offered
         e->sonderlasten = 1;
       },
       Join({Ex_E(1, 1, 1, "ständige Lasten"), Ex_E(2, 2, 10, "Stützensenkung"), Ex_E(3, 2, 8, "Windlasten"),
        Ex_E(4, 2, 5, "Verkehrslasten"), Ex_E(5, 6, 11, "außergewöhnliche Lasten"),  //
        Ex_O(2, 0, 0, 1, "G1"), Ex_O(2, 6, 0, 2, "wahrsch. Stützensenkung"), Ex_O(2, 11, 0, 3, "alternative Windlasten"),
        Ex_O(2, 12, 0, 4, "Restflächenlasten (3.0 kN/m2)"), Ex_O(2, 14, 0, 4, "alternative Spuren"),
        Ex_O(2, 15, 5, 4, "Hauptspur 1"), Ex_O(2, 16, 6, 4, "Flächenüberlasten HS1"),
        Ex_O(2, 17, 6, 4, "SLW-Laststellungen HS1"), Ex_O(2, 19, 0, 5, "Sonderlasten"),  //
        Ex_L(1, 1, 1, 1, 1, "Eg (HT 1)"), Ex_L(2, 1, 1, 1, 1, "Eg (HT 2)"), Ex_L(3, 2, 1, 3, 3, "Wind von links"),
        Ex_L(4, 2, 1, 3, 3, "Wind von rechts"), Ex_L(5, 1, 1, 4, 4, "p=3.0 HT1, Feld1, links"),
        Ex_L(6, 1, 1, 4, 4, "p=3.0 HT1, Feld1, rechts"), Ex_L(7, 1, 1, 4, 4, "p=3.0 HT2, Feld1, links"),
        Ex_L(8, 1, 1, 4, 4, "p=3.0 HT2, Feld1, rechts"), Ex_L(9, 1, 1, 7, 4, "Überlast HS1 (Feld 1)"),
        Ex_L(10, 1, 1, 8, 4, "HS1 (SLW 1)"), Ex_L(11, 1, 1, 8, 4, "HS1 (SLW 2)"),
        Ex_L(12, 1, 1, 9, 5, "Sonderlast (1)"), Ex_Groups({}), "norm 5\n"})},
      {"railway, EC1: tracks without container, every box offered", Generate_Schema_Eisenbahnbruecke_EC1,
       EISENBAHNBRUECKE_EC1,
       [](Bruecken_Eingaben* e) {
         Clear(e);
         e->haupttraeger = e->felder = e->lagerachsen = e->spuren = 1;
         // The SW/0 count stays 0, yet its folder is expected: a track gets its three folders
         // regardless, and folder 9 simply holds no load case.
         e->uic71[0] = 1, e->sw2[0] = 2;
         e->g1 = e->g3 = e->erddruck = 1;
         // Prestress count 2 makes "Vorspannung extern 1" and "Vorspannung extern 2" in the one
         // folder "Extern".
         e->vorsp_extern = 1, e->vorspannung = 2;
         e->gehweg = 1;
         e->erdbeben = 1;
       },
       Join({Ex_E(1, 1, 1, "ständige Lasten"), Ex_E(2, 5, 10, "Vorspannung"), Ex_E(3, 2, 5, "Verkehrslasten"),
        Ex_E(4, 6, 11, "außergewöhnliche Lasten"),  //
        Ex_O(2, 0, 0, 1, "G1"), Ex_O(2, 2, 0, 1, "G3"), Ex_O(2, 3, 0, 1, "horizontaler Erddruck"), Ex_O(2, 26, 0, 2, "Extern"),
        Ex_O(2, 12, 0, 3, "Restflächenlasten (3.0 kN/m2)"), Ex_O(2, 13, 0, 3, "Gehwegflächenlasten (5.0 kN/m2)"),
        Ex_O(2, 21, 0, 3, "Gleis 1"), Ex_O(2, 22, 7, 3, "UIC71-Laststellungen Gleis 1"),
        Ex_O(2, 23, 7, 3, "SW/0-Laststellungen Gleis 1"), Ex_O(2, 24, 7, 3, "SW/2-Laststellungen Gleis 1"),
        Ex_O(2, 18, 0, 4, "Lasten aus Erdbeben"),  //
        Ex_L(1, 1, 1, 1, 1, "Eg Hauptträger"), Ex_L(2, 1, 1, 2, 1, "Eg Lärmschutzwand"),
        Ex_L(3, 1, 1, 3, 1, "aus EG Boden + Auflast"), Ex_L(4, 1, 1, 4, 2, "Vorspannung extern 1"),
        Ex_L(5, 1, 1, 4, 2, "Vorspannung extern 2"), Ex_L(6, 1, 1, 5, 3, "p=2.5 HT1, Feld1, links"),
        Ex_L(7, 1, 1, 5, 3, "p=2.5 HT1, Feld1, rechts"), Ex_L(8, 1, 1, 6, 3, "Gehweg (Feld 1, links)"),
        Ex_L(9, 1, 1, 6, 3, "Gehweg (Feld 1, rechts)"), Ex_L(10, 1, 1, 8, 3, "Gleis 1: UIC71 (1)"),
        Ex_L(11, 1, 1, 10, 3, "Gleis 1: SW/2 (1)"), Ex_L(12, 1, 1, 10, 3, "Gleis 1: SW/2 (2)"),
        Ex_L(13, 1, 1, 11, 4, "Erdbeben (1)"), Ex_Groups({}), "norm 5\n"})},
      {"railway, DIN 1072: one dead load, residual loads per span, no earthquake",
       Generate_Schema_Eisenbahnbruecke_DIN1072, EISENBAHNBRUECKE_DIN1072,
       [](Bruecken_Eingaben* e) {
         Clear(e);
         // The three girders leave no trace in the model: there is a single "Eg (HT)", and the
         // residual loads are 2 spans x 2 sides = 4, keys 2 to 5.
         e->haupttraeger = 3, e->felder = 2, e->spuren = 1;
         e->uic71[0] = e->sw0[0] = 1;
         e->g1 = 1;
         e->gehweg = 1;    // not offered
         e->erdbeben = 1;  // not offered
       },
       Join({Ex_E(1, 1, 1, "ständige Lasten"), Ex_E(2, 2, 5, "Verkehrslasten"),  //
        Ex_O(2, 0, 0, 1, "G1"), Ex_O(2, 12, 0, 2, "Restflächenlasten (3.0 kN/m2)"), Ex_O(2, 21, 0, 2, "Gleis 1"),
        Ex_O(2, 22, 3, 2, "UIC71-Laststellungen Gleis 1"), Ex_O(2, 23, 3, 2, "SW/0-Laststellungen Gleis 1"),
        Ex_O(2, 24, 3, 2, "SW/2-Laststellungen Gleis 1"),  //
        Ex_L(1, 1, 1, 1, 1, "Eg (HT)"), Ex_L(2, 1, 1, 2, 2, "p=3.0 (Feld 1, links)"),
        Ex_L(3, 1, 1, 2, 2, "p=3.0 (Feld 1, rechts)"), Ex_L(4, 1, 1, 2, 2, "p=3.0 (Feld 2, links)"),
        Ex_L(5, 1, 1, 2, 2, "p=3.0 (Feld 2, rechts)"), Ex_L(6, 1, 1, 4, 2, "Gleis 1: UIC71 (1)"),
        Ex_L(7, 1, 1, 5, 2, "Gleis 1: SW/0 (1)"), Ex_Groups({}), "norm 5\n"})},
      {"footbridge, DIN 1072: footway loads per girder and span, no lanes", Generate_Schema_Gehwegbruecke_DIN1072,
       GEHWEGBRUECKE_DIN1072,
       [](Bruecken_Eingaben* e) {
         Clear(e);
         e->haupttraeger = 2, e->felder = 1, e->lagerachsen = 2;
         // Lane and position counts are set on purpose; the expected model has no lane or track
         // folder, so they must be ignored.
         e->spuren = 5, e->uic71[0] = e->tandem[0] = 3;  // no lanes on a footbridge
         e->g1 = 1;
         e->erddruck = 1;  // not offered
         // A count of 1.5 is rounded up, hence two prestress load cases.
         e->vorsp_sofort = 1, e->vorspannung = 1.5;
         // Each of the two boxes makes its own folder with one load case per bearing axis, here 2
         // + 2 (keys 5 to 8).
         e->senkung_moegl = e->lagerwechsel = 1;
         e->gehweg = 1;
         e->erdbeben = 3;  // not offered
       },
       Join({Ex_E(1, 1, 1, "ständige Lasten"), Ex_E(2, 5, 10, "Vorspannung"), Ex_E(3, 2, 10, "Stützensenkung"),
        Ex_E(4, 2, 5, "Verkehrslasten"),  //
        Ex_O(2, 0, 0, 1, "G1"), Ex_O(2, 4, 0, 2, "mit sofortigem Verbund"), Ex_O(2, 7, 0, 3, "mögliche Stützensenkung"),
        Ex_O(2, 8, 0, 3, "Lagerwechsel"), Ex_O(2, 13, 0, 4, "Gehwegflächenlasten (5.0 kN/m2)"),  //
        Ex_L(1, 1, 1, 1, 1, "Eg (HT 1)"), Ex_L(2, 1, 1, 1, 1, "Eg (HT 2)"),
        Ex_L(3, 1, 1, 2, 2, "Vorsp.m.sof.Verbund 1"), Ex_L(4, 1, 1, 2, 2, "Vorsp.m.sof.Verbund 2"),
        Ex_L(5, 1, 1, 3, 3, "mögliche ús (Achse 1)"), Ex_L(6, 1, 1, 3, 3, "mögliche ús (Achse 2)"),
        Ex_L(7, 1, 1, 4, 3, "Lagerwechsel (Achse 1)"), Ex_L(8, 1, 1, 4, 3, "Lagerwechsel (Achse 2)"),
        Ex_L(9, 1, 1, 5, 4, "Gehweg HT1 Feld1 links"), Ex_L(10, 1, 1, 5, 4, "Gehweg HT1 Feld1 rechts"),
        Ex_L(11, 1, 1, 5, 4, "Gehweg HT2 Feld1 links"), Ex_L(12, 1, 1, 5, 4, "Gehweg HT2 Feld1 rechts"),
        Ex_Groups({}), "norm 5\n"})},
      {"footbridge, EC1: traffic action without folders, earthquake offered", Generate_Schema_Gehwegbruecke_EC1,
       GEHWEGBRUECKE_EC1,
       [](Bruecken_Eingaben* e) {
         Clear(e);
         // The footway box stays clear, so the action "Verkehrslasten" is made with nothing in it
         // and still takes number 3; the accidental loads are action 4.
         e->haupttraeger = e->felder = 1;
         e->g1 = 1;
         e->vorsp_ohne = 1, e->vorspannung = 1;  // counted although the page hides the count
         e->erdbeben = e->sonderlasten = 1;
       },
       Join({Ex_E(1, 1, 1, "ständige Lasten"), Ex_E(2, 5, 10, "Vorspannung"), Ex_E(3, 2, 5, "Verkehrslasten"),
        Ex_E(4, 6, 11, "außergewöhnliche Lasten"),  //
        Ex_O(2, 0, 0, 1, "G1"), Ex_O(2, 25, 0, 2, "ohne Verbund"), Ex_O(2, 18, 0, 4, "Lasten aus Erdbeben"),
        Ex_O(2, 19, 0, 4, "Sonderlasten"),  //
        Ex_L(1, 1, 1, 1, 1, "Eg Hauptträger"), Ex_L(2, 1, 1, 2, 2, "Vorsp. ohne Verbund 1"),
        Ex_L(3, 1, 1, 3, 4, "Erdbeben (1)"), Ex_L(4, 1, 1, 4, 4, "Sonderlast (1)"), Ex_Groups({}), "norm 5\n"})},
  };
  // A failure in one case does not end the loop; the trace adds the case's text to the message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The model has to be empty before each run, because new keys continue above those already in
    // use.
    loadtest::Reset_Load_Structure();
    Reset_Bruecken_Eingaben();
    // The record is changed in place, and the generator called next reads that same record.
    c.fill(Get_Bruecken_Eingaben(c.schema));
    c.generate();
    EXPECT_EQ(Model_Dump(), c.model);
  }
}

// Twelve lanes count as nine: the generator reads no tenth table entry.
TEST_F(BridgeSchemes, TwelveLanesCountAsNine) {
  // The pointer leads to the live record, so setting the lane count here is all the generator
  // needs.
  Bruecken_Eingaben* e = Get_Bruecken_Eingaben(STRASSENBRUECKE_EC1);
  // With spans and positions at 0 no load case arises, and the model consists of folders alone: 2
  // + 9 x 4 = 38.
  Clear(e);
  e->spuren = 12;
  Generate_Schema_Strassenbruecke_EC1();
  std::string expected = Join({Ex_E(1, 2, 5, "Verkehrslasten"), Ex_O(2, 12, 0, 1, "Restflächenlasten (2.5 kN/m2)"),
                               Ex_O(2, 14, 0, 1, "alternative Spuren")});
  // The loop ends at 9 although 12 lanes were asked for; a tenth lane would add four folder lines
  // and fail the comparison.
  for (int s = 1; s <= 9; ++s) {
    // Each lane takes four places, itself and three subfolders: lane 1 stands at 3, lane 2 at 7,
    // lane 9 at 35.
    const int lane = 4 * s - 1;  // position of "Hauptspur s" in the folder list, after the first two
    const std::string n = std::to_string(s);
    // The parent 2 is "alternative Spuren", the second folder made.
    expected += Ex_O(2, 15, 2, 1, "Hauptspur " + n);
    expected += Ex_O(2, 16, lane, 1, "Flächenüberlasten HS" + n);
    expected += Ex_O(2, 17, lane, 1, "Tandem-Laststellungen HS" + n);
    expected += Ex_O(2, 20, lane, 1, "LM3-Laststellungen HS" + n);
  }
  expected += Ex_Groups({}) + "norm 5\n";
  EXPECT_EQ(Model_Dump(), expected);
}

// Memory runs out at the folder "G2": the first action with its folder "G1"
// and its load case stay, and nothing after them is made.
TEST_F(BridgeSchemes, StopsAtTheFirstNodeThatCannotBeMade) {
  // Nodes are made depth first, so the load case of "G1" comes before the folder "G2", and it is
  // the fourth request that fails.
  allocations_left = 3;  // the action, the folder "G1", its load case
  Set_Load_Structure_Allocator(Limited_Memory);
  // The script answers the message box that the failed folder raises, since no user is there to
  // press ok.
  zktest::load_script("answer ok \"Ordner kann nicht erzeugt werden\"\n");
  Generate_Schema_Strassenbruecke_EC1();
  // The limited allocator is taken off before the checks so that it does not stay in force for
  // later tests.
  Set_Load_Structure_Allocator(nullptr);
  // A step still waiting in the script would mean that no message box had used up the answer.
  EXPECT_EQ(zw::peek_step(), nullptr) << "the message was not shown";
  EXPECT_EQ(Model_Dump(), Join({Ex_E(1, 1, 1, "ständige Lasten"), Ex_O(2, 0, 0, 1, "G1"),
                                Ex_L(1, 1, 1, 1, 1, "Eg Hauptträger"), Ex_Groups({}), "norm 5\n"}));
}

}  // namespace
