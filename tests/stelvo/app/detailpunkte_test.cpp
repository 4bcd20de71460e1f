// Detail verification points: scope packing, the project-file block in its
// versions and with hostile counts, and the engine blocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "stelvo/frame/detailpunkte.h"
#include "stelvo/frame/frame_model.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

// Runs the writer into a captured stream and returns its text. The writer's result is checked in
// the lambda, so each test that takes a block also checks that writing it gave 0.
std::string written_block() {
  return zktest::capture([](FILE* f) { EXPECT_EQ(Write_SPECIAL_POINTS(f), 0); });
}

// Feeds the text to the reader as a stream and passes on its result: 0 on success, 101 for a read
// error.
int read_block(const std::string& text) {
  FILE* f = zktest::stream_with(text);
  int r = Read_SPECIAL_POINTS(f);
  std::fclose(f);
  return r;
}

// One row for each kind, 1 to 4, each 38 characters with its line end, which lets a test take the
// first three as 3 * 38. Rows 3 and 4 differ from the first two in entry 11.
const char* const STANDARD_SCOPES =
    "  1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1\n"
    "  1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1\n"
    "  1 1 1 1 1 1 0 1 1 1 1 0 1 1 1 0 0 1\n"
    "  1 1 1 1 1 1 0 1 1 1 1 0 1 1 1 0 0 1\n";

// Builds a point of kind of check 2; a test that needs another sets Art afterwards. Mode and scope
// are set independently, so they may disagree.
Detailnachweispunkt member(int bauteil, double abstand, int mode, const Punkt_Umfang& scope) {
  Detailnachweispunkt p = {};
  p.Bauteil = bauteil;
  p.Art = 2;
  p.Abstand = abstand;
  p.Umfang_Modus = mode;
  p.Umfang = scope;
  return p;
}

class SpecialPoints : public ::testing::Test {
 protected:
  // The point lists and standard scopes are global state that tests change, so both are reset
  // before each test. List 1 holds area points, 2 members, 3 lines and 4 nodes.
  void SetUp() override {
    for (int k = 1; k <= 4; ++k) Free_Detailnachweispunkte(k);
    Reset_Standard_Punkt_Umfang();
  }
};

}  // namespace

TEST(PunktUmfang, PackingFollowsTheBitLayoutAndRoundTripsEveryEntry) {
  // Standard scope of members: entries 0-5, 7, 8, 10, 11, 12, 14 and 17 on,
  // form 1 and length 1 (no bit): 0x3F | 0x180 | 0x1E00 | 0x40000.
  EXPECT_EQ(Pack_Punkt_Umfang(Standard_Punkt_Umfang(2)), 0x41FBFu);
  // Maximal: bits 0-12 but 13, and 16-18.
  EXPECT_EQ(Pack_Punkt_Umfang(Maximal_Punkt_Umfang()), 0x71FFFu);

  // Form and length are packed as value minus one: form 2 gives 1 at bit 13, length 3 gives 2 at
  // bits 14 and 15. The value 1 therefore leaves no bit.
  Punkt_Umfang u = {}, back = {};
  u.Eintrag[9] = 2;
  u.Eintrag[13] = 3;
  EXPECT_EQ(Pack_Punkt_Umfang(&u), (1u << 13) | (2u << 14));
  // Each switch entry alone, with form and length at every value.
  for (int e = 0; e < PUNKT_UMFANG_EINTRAEGE; ++e) {
    // Entries 9 and 13 are form and length, not switches; the inner loops run through their
    // values.
    if (e == 9 || e == 13) continue;
    for (int form = 1; form <= 2; ++form)
      for (int length = 1; length <= 3; ++length) {
        std::memset(&u, 0, sizeof u);
        u.Eintrag[e] = 1;
        u.Eintrag[9] = form;
        u.Eintrag[13] = length;
        Unpack_Punkt_Umfang(Pack_Punkt_Umfang(&u), &back);
        EXPECT_EQ(std::memcmp(&u, &back, sizeof u), 0) << e << " " << form << " " << length;
      }
  }
  // Only the low 24 bits count.
  Unpack_Punkt_Umfang(0xFF000000u | 0x41FBFu, &back);
  EXPECT_EQ(std::memcmp(&back, Standard_Punkt_Umfang(2), sizeof back), 0);
}

TEST_F(SpecialPoints, WithoutPointsTheBlockHoldsZeroCountsAndTheStandardScopes) {
  EXPECT_EQ(written_block(), std::string("\nSPECIAL-POINTS 1\n0\n0\n0\n0\n") + STANDARD_SCOPES);
  // The lines in front of the keyword must be skipped by the reader.
  EXPECT_EQ(read_block("12\nx\n" + written_block()), 0);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Anzahl_Detailnachweispunkte(k), 0);
}

TEST_F(SpecialPoints, PointsOfAllKindsSurviveWriteAndRead) {
  // Packs to 75fbf: the maximal 71fff without bit 6 is 71fbf, and length 2 adds 1 << 14 = 4000
  // (hex).
  Punkt_Umfang own = *Maximal_Punkt_Umfang();
  own.Eintrag[6] = 0;
  own.Eintrag[13] = 2;
  Detailnachweispunkt w = member(0, 0.5, UMFANG_INDIVIDUELL, own);
  Detailnachweispunkt f = member(1, 1.25, UMFANG_STANDARD, *Standard_Punkt_Umfang(2));
  ASSERT_EQ(Add_Detailnachweispunkt(2, &w), 0);
  ASSERT_EQ(Add_Detailnachweispunkt(2, &f), 0);
  // The mode says maximal while the scope is the standard one; the block must carry both
  // unchanged, as "0 41bbf".
  Detailnachweispunkt line = member(3, 2.0, UMFANG_MAXIMAL, *Standard_Punkt_Umfang(3));
  line.Art = 1;
  ASSERT_EQ(Add_Detailnachweispunkt(3, &line), 0);
  // The initializer has the mode before the coordinates, whereas the written line has it after
  // them.
  Detailnachweispunkt_Flaeche a = {7, UMFANG_INDIVIDUELL, 1.5, -2.25, own};
  ASSERT_EQ(Add_Flaechenpunkt(&a), 0);
  Detailnachweispunkt_Knoten k = {12, UMFANG_STANDARD, *Standard_Punkt_Umfang(4)};
  ASSERT_EQ(Add_Knotenpunkt(&k), 0);
  // Node points enter only through their own function; the general one refuses kind 4 with 1.
  EXPECT_EQ(Add_Detailnachweispunkt(4, &w), 1);
  // Changed after the node was added: the node keeps its copy 41bbf, with bit 0 set, and only the
  // fourth scope row starts with 0.
  Standard_Punkt_Umfang(4)->Eintrag[0] = 0;

  const std::string first = written_block();
  EXPECT_EQ(first,
            "\nSPECIAL-POINTS 1\n1\n  7 1.500000 -2.250000 2 75fbf\n2\n"
            "  0 2 0.500000 2 75fbf\n  1 2 1.250000 1 41fbf\n1\n  3 1 2.000000 0 41bbf\n1\n  12 1 41bbf\n" +
                std::string(STANDARD_SCOPES, 3 * 38) + "  0 1 1 1 1 1 0 1 1 1 1 0 1 1 1 0 0 1\n");

  // The lists are still full here, so the unchanged counts below show that reading replaces the
  // points instead of appending them.
  ASSERT_EQ(read_block(first), 0);
  ASSERT_EQ(Anzahl_Detailnachweispunkte(1), 1);
  ASSERT_EQ(Anzahl_Detailnachweispunkte(2), 2);
  ASSERT_EQ(Anzahl_Detailnachweispunkte(3), 1);
  ASSERT_EQ(Anzahl_Detailnachweispunkte(4), 1);
  EXPECT_EQ(std::memcmp(&Stabpunkte()[0].Umfang, &own, sizeof own), 0);
  // Exact comparison holds because 1.25 has an exact binary form and fits in the six decimals
  // written.
  EXPECT_EQ(Stabpunkte()[1].Abstand, 1.25);
  EXPECT_EQ(Linienpunkte()[0].Art, 1);
  EXPECT_EQ(Flaechenpunkte()[0].y, -2.25);
  EXPECT_EQ(Knotenpunkte()[0].Nummer, 12);
  EXPECT_EQ(Standard_Punkt_Umfang(4)->Eintrag[0], 0);
  EXPECT_EQ(written_block(), first);
}

TEST_F(SpecialPoints, OldMissingAndOutOfRangeBlocksReadAsStated) {
  // Version 0: no modes, no scopes; the points take their kind's standard scope.
  ASSERT_EQ(read_block("SPECIAL-POINTS 0\n1\n 4 1.0 2.0\n1\n 1 0 3.5\n0\n1\n 9\n"), 0);
  EXPECT_EQ(Anzahl_Detailnachweispunkte(1), 1);
  ASSERT_EQ(Anzahl_Detailnachweispunkte(2), 1);
  EXPECT_EQ(Stabpunkte()[0].Abstand, 3.5);
  EXPECT_EQ(Stabpunkte()[0].Art, 0);
  EXPECT_EQ(Stabpunkte()[0].Umfang_Modus, UMFANG_STANDARD);
  EXPECT_EQ(std::memcmp(&Stabpunkte()[0].Umfang, Standard_Punkt_Umfang(2), sizeof(Punkt_Umfang)), 0);
  EXPECT_EQ(std::memcmp(&Knotenpunkte()[0].Umfang, Standard_Punkt_Umfang(4), sizeof(Punkt_Umfang)), 0);

  // A kind 7 becomes 2, a mode outside 0..2 becomes 0.
  ASSERT_EQ(read_block("SPECIAL-POINTS 1\n0\n2\n 0 7 0.5 2 1\n 1 -1 0.7 5 1\n0\n0\n" + std::string(STANDARD_SCOPES)), 0);
  EXPECT_EQ(Stabpunkte()[0].Art, 2);
  EXPECT_EQ(Stabpunkte()[0].Umfang_Modus, 2);
  // The -1 falls back to 2 just as the 7 does, while the 0 in the version 0 block above was kept.
  EXPECT_EQ(Stabpunkte()[1].Art, 2);
  EXPECT_EQ(Stabpunkte()[1].Umfang_Modus, 0);

  // No keyword (a file before version 3): empty lists, default scopes.
  Standard_Punkt_Umfang(2)->Eintrag[1] = 0;
  ASSERT_EQ(read_block(" 2\n0 0 0\n"), 0);
  EXPECT_EQ(Anzahl_Detailnachweispunkte(2), 0);
  EXPECT_EQ(Standard_Punkt_Umfang(2)->Eintrag[1], 1);
}

TEST_F(SpecialPoints, HostileCountsAndShortBlocksAreReadErrors) {
  // A read error opens a message box, which needs a screen and a scripted answer.
  zktest::open_headless_screen();
  const std::string scopes(STANDARD_SCOPES);
  const std::string cases[] = {
      "SPECIAL-POINTS 1\n-1\n",
      "SPECIAL-POINTS 1\n0\n10001\n",
      "SPECIAL-POINTS 1\n0\n0\n0\n2147483647\n",
      "SPECIAL-POINTS 1\n0\n99999999999999999999\n",
      "SPECIAL-POINTS 1\n0\n2\n 0 2 0.5 2 41fbf\n 1 2\n",  // cut inside the second point
      "SPECIAL-POINTS 1\n0\n0\n0\n0\n  1 1 1\n",           // cut inside the scopes
  };
  for (const std::string& text : cases) {
    // Each failing read uses up one answer, so the script is loaded anew for every case.
    zktest::load_script("answer ok \"Lesefehler !!!\"\n");
    EXPECT_EQ(read_block(text), 101) << text;
  }
  // The points read before the failure are kept, counts and lists agree.
  EXPECT_EQ(Anzahl_Detailnachweispunkte(2), 0);
  zktest::load_script("answer ok \"Lesefehler !!!\"\n");
  // Read again because the last case of the loop left an empty list. Two points are announced, but
  // the second lacks its distance, so one is counted.
  EXPECT_EQ(read_block(cases[4]), 101);
  ASSERT_EQ(Anzahl_Detailnachweispunkte(2), 1);
  EXPECT_EQ(Stabpunkte()[0].Abstand, 0.5);
  EXPECT_EQ(Standard_Punkt_Umfang(1)->Eintrag[0], 1);
  zktest::close_headless_screen();
}

TEST_F(SpecialPoints, EngineBlocksMapWallAndSlabPointsToTheirBars) {
  static Frame_Model frame;
  // The static model outlives the test body; without clearing, a repeated run would append its
  // beams after the old ones.
  frame = {};
  Frame_Model* m = &frame;
  // Wall: bar 1 (0.30 m) and bar 2 (3.80 m); base slab: bars 3, 4 (0.95, 0.35 m).
  const struct { int id; double length; } beams[] = {{1, 0.30}, {2, 3.80}, {3, 0.95}, {4, 0.35}};
  for (const auto& b : beams) {
    m->beams[m->beam_count].id = b.id;
    m->beams[m->beam_count++].length = b.length;
  }
  // A group's position is the Bauteil number of its points, 0 for the wall and 1 for the slab; its
  // length is the sum of its bars, 0.30 + 3.80 = 4.10.
  m->groups[0] = {"Wand", 2, {1, 2}, 4.10};
  m->groups[1] = {"Fundament", 2, {3, 4}, 1.30};
  m->group_count = 2;

  Punkt_Umfang own = {};
  own.Eintrag[3] = 1;
  own.Eintrag[9] = 2;
  own.Eintrag[13] = 3;
  // Distances run along the whole group: 0.50 - 0.30 = 0.20 on bar 2, 1.20 - 0.30 = 0.90 on bar 2,
  // 1.10 - 0.95 = 0.15 on bar 4. All three store the same scope, but only the individual one
  // prints it; the other modes print the maximal and the standard row.
  Detailnachweispunkt pts[] = {member(0, 0.50, UMFANG_MAXIMAL, own), member(0, 1.20, UMFANG_INDIVIDUELL, own),
                               member(1, 1.10, UMFANG_STANDARD, own)};
  for (const auto& p : pts) ASSERT_EQ(Add_Detailnachweispunkt(2, &p), 0);
  Detailnachweispunkt_Knoten k = {3, 0, own};
  ASSERT_EQ(Add_Knotenpunkt(&k), 0);

  EXPECT_EQ(zktest::capture([](FILE* f) { EXPECT_EQ(Write_Nachweispunkte_EIN(f, frame), 0); }),
            "\nNACHWEISPUNKTE\n0\n3\n  2 0.200000\n  2 0.900000\n  4 0.150000\n0\n0\n"
            "\n1DETAILPOINTS\n0\n0\n"
            "\n2DETAILPOINTS\n0\n3\n"
            "  2 0.200000 18   1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 \n"
            "  2 0.900000 18   0 0 0 1 0 0 0 0 0 2 0 0 0 3 0 0 0 0 \n"
            "  4 0.150000 18   1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1 \n"
            "\n3DETAILPOINTS\n0\n0\n"
            "\n4DETAILPOINTS\n0\n0\n");
  // Writing the engine blocks empties the node list, while the member points stay.
  EXPECT_EQ(Anzahl_Detailnachweispunkte(4), 0);
  EXPECT_EQ(Anzahl_Detailnachweispunkte(2), 3);

  // A stream opened only for reading makes every write fail, which both writers must report as 1.
  FILE* ro = std::fopen("/dev/null", "r");
  EXPECT_EQ(Write_Nachweispunkte_EIN(ro, frame), 1);
  EXPECT_EQ(Write_SPECIAL_POINTS(ro), 1);
  std::fclose(ro);
}
