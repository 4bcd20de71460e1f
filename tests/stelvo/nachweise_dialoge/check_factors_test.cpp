// Factors of the bridge-specific action types: every rule of the dispatch
// per check type, code group and bridge kind, worked by hand from the
// built-in bridge factor block, from the fixed rules and from a fixture
// annex whose bridge factors differ from the defaults; the railway track
// factor, the leave-as-is selections and the model's query.
#include "stelvo/nachweise/check_factors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise_dialoge/nachweis_installation.h"
#include "stelvo/nad/nad.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/core_screens.h"
#include "support/headless_screen.h"

namespace {

// The kinds double as indices into the block's gamma and psi arrays, so their values can't be
// changed freely.
constexpr int ROAD = 0, FOOT = 1, RAIL = 2;

// The four results in the order in which Get_Check_Factors returns them: dominant and subordinate
// psi, then upper and lower gamma.
struct F {
  double dom, sub, sup, inf;
};
// Shorthands for frequent results. V is a variable action that counts in full when unfavourable
// and drops out when favourable; W keeps psi at 1 while both gammas are 0.
constexpr F Z = {0, 0, 0, 0}, U = {1, 1, 1, 1}, V = {1, 1, 1, 0}, W = {1, 1, 0, 0};

// Starts from the default block on each call, so any block set before is replaced along with its
// bridge kind.
void Use_Kind(int kind) {
  Bridge_Factor_Block b = *Default_Bridge_Factor_Block();
  b.bridge_kind = kind;
  Set_Bridge_Factor_Block(&b);
}

// Folders of the given type codes with n load cases each (numbers from 1).
void Folders(const std::vector<std::pair<int, int>>& folders) {
  // One permanent action is enough here, as the tests that use this helper vary the folders and
  // load cases. An empty list gives a structure without either.
  Init_Flat_Einwirkungen(1);
  Add_Flat_Einwirkung(1, "G", 1, 0, 0, 0, 0);
  Init_Flat_Lastfallordner(static_cast<int>(folders.size()));
  // The load cases are summed up while the folders are added, because their table is initialised
  // with the total before the first one goes in.
  int n_cases = 0;
  for (size_t i = 0; i < folders.size(); ++i) {
    Add_Flat_Lastfallordner("O", 0, -1, folders[i].first, static_cast<int>(i));
    n_cases += folders[i].second;
  }
  Init_Flat_Lastfaelle(n_cases);
  // Numbers run on across folders, and each case names its folder as minus the index minus one.
  // For {122, 2}, {101, 1} cases 1 and 2 refer to -1 and case 3 to -2.
  int number = 1;
  for (size_t i = 0; i < folders.size(); ++i)
    for (int k = 0; k < folders[i].second; ++k) Add_Flat_Lastfall(number++, "LF", 0, -static_cast<int>(i) - 1);
  Init_Flat_Imperfektionen(0);
  // Closes the tables, so it has to come after the last add.
  Finish_Flat_Load_Tables();
}

// The fixture annex: every factor a code of its place. Partial factors of
// table t (persistent, accidental, earthquake, serviceability), row r:
// sup 1 + t/10 + r/100, inf 0.5 + t/10 + r/100. Combination factors of row
// r: road (0.1, 0.2, 0.3) + r/100, footbridge (0.4, 0.5, 0.6) + r/100,
// railway (0.6, 0.65, 0.7) + r/100; railway alpha 0.91, 0.92, 0.93. EN 1992
// prestress factors 1.07 / 0.93 (pretensioned), 1.12 / 0.88 (post-tensioned).
void Fixture_Annex() {
  // Writes straight into the live annex data. Callers have to save both annexes first, as SetUp
  // does.
  NAD_EC0* e = Get_NAD_EC0();
  for (int t = 0; t < kEc0GammaTables; ++t)
    for (int r = 0; r < kEc0BridgeRows; ++r) {
      // For the serviceability table (t = 3) and row 12 this gives 1.42 and 0.92, the pair
      // expected for code 110 in the rare combination.
      e->bridge_gamma[t][r][0] = 1 + t / 10.0 + r / 100.0;
      e->bridge_gamma[t][r][1] = 0.5 + t / 10.0 + r / 100.0;
    }
  // Columns 0, 1 and 2 are psi0, psi1 and psi2. Road row 11 gives 0.21, 0.31 and 0.41, so an
  // expected value points to both the row and the column it was read from.
  for (int r = 0; r < kEc0RoadRows; ++r)
    for (int j = 0; j < 3; ++j) e->road_bridge_psi[r][j] = 0.1 * (j + 1) + r / 100.0;
  for (int r = 0; r < kEc0FootRows; ++r)
    for (int j = 0; j < 3; ++j) e->footbridge_psi[r][j] = 0.4 + 0.1 * j + r / 100.0;
  for (int r = 0; r < kEc0RailRows; ++r)
    for (int j = 0; j < 3; ++j) e->railway_bridge_psi[r][j] = 0.6 + 0.05 * j + r / 100.0;
  // Three different values make it visible which alpha was chosen for the number of railway load
  // cases.
  e->railway_alpha[0] = 0.91, e->railway_alpha[1] = 0.92, e->railway_alpha[2] = 0.93;
  NAD_EC2* c = Get_NAD_EC2();
  // These differ from the bridge block's 1.05 / 0.95 and 1.1 / 0.9, so each prestress result shows
  // which of the two sources a rule used.
  c->r_sup_immediate = 1.07, c->r_inf_immediate = 0.93, c->r_sup_post = 1.12, c->r_inf_post = 0.88;
  // Starts outside the German annex; AnnexRules switches this on for its last cases.
  c->na_de = 0;
}

class CheckFactors : public ::testing::Test {
 protected:
  // Each test begins with the fixture annex, an empty load structure and the built-in bridge
  // block.
  void SetUp() override {
    zktest::open_headless_screen();
    // The copies must be taken before Fixture_Annex overwrites the originals, or TearDown would
    // restore the fixture's numbers.
    ec0 = *Get_NAD_EC0();
    ec2 = *Get_NAD_EC2();
    Fixture_Annex();
    // Without folders there is no possible settlement and no railway load case, so the tables in
    // the rule tests show the factors unadjusted.
    Folders({});
    Set_Bridge_Factor_Block(nullptr);
  }
  void TearDown() override {
    *Get_NAD_EC0() = ec0;
    *Get_NAD_EC2() = ec2;
    // Null brings the built-in block back, so a kind or a value set by one test does not reach the
    // next.
    Set_Bridge_Factor_Block(nullptr);
    // Empties the flat tables, since the factor query looks at the load structure and would
    // otherwise see leftover folders.
    Init_Flat_Einwirkungen(0);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(0);
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    zktest::close_headless_screen();
  }
  NAD_EC0 ec0;
  NAD_EC2 ec2;
};

// One query and its expected result. word1 and word4 are the first and fourth data words of the
// check; the other words stay zero.
struct Case {
  int kind, type, code, word1, word4;
  F want;
};

// Runs each case against the default block with just the bridge kind changed. A test with a block
// of its own can't use this helper, because Use_Kind would replace that block.
void Expect_Factors(const std::vector<Case>& cases, const char* what) {
  for (const Case& c : cases) {
    Use_Kind(c.kind);
    int data[20] = {};
    data[0] = c.word1, data[3] = c.word4;
    // No expected result contains -7, so an output that a rule fails to write is noticed.
    F got = {-7, -7, -7, -7};
    // The load structure is whatever the test set up last; kind and data words are set anew for
    // each case.
    Get_Check_Factors(c.type, c.code, data, &got.dom, &got.sub, &got.sup, &got.inf);
    const std::string at = std::string(what) + ": kind " + std::to_string(c.kind) + " type " +
                           std::to_string(c.type) + " code " + std::to_string(c.code) + " word " +
                           std::to_string(c.word1) + "/" + std::to_string(c.word4);
    // A small tolerance is needed because expected values such as .6 * 1.12 may be rounded
    // differently from the product in the code.
    EXPECT_NEAR(got.dom, c.want.dom, 1e-12) << at;
    EXPECT_NEAR(got.sub, c.want.sub, 1e-12) << at;
    EXPECT_NEAR(got.sup, c.want.sup, 1e-12) << at;
    EXPECT_NEAR(got.inf, c.want.inf, 1e-12) << at;
  }
}

}  // namespace

// The rules over the built-in block (road: gamma persistent 1.35, 1.0, 1.5,
// 1.0, 1.0, 1.0, 1.5, 0, 1.35, 0, 1.5, 0; railway 1.35, 1.0, 1.5, 1.0, 1.0,
// 1.5, 1.45, 0, 1.5, 0, 0, 0; accidental 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0).
TEST_F(CheckFactors, BuiltInRules) {
  // Upper gammas are often products. Temperature (110) is 0.6 x 1.35 = 0.81, settlement (108) 0.4
  // x 1.0 on road and 0.4 x 1.5 = 0.6 on railway bridges. Code 114 takes half of 1.5 on road
  // bridges but all of it on footbridges. In the accidental case settlement falls to 0, because
  // the gamma it is multiplied by is 0. The fourth data word matters for 343 and 543, where 1
  // gives 1.4 and 2 gives 1.75, while type 63 ignores it.
  Expect_Factors({
          // Ultimate persistent.
          {ROAD, 331, 101, 0, 0, {1, 1, 1.35, 1.0}},
          {ROAD, 331, 110, 0, 0, {1, .8, .81, 0}},
          {ROAD, 331, 108, 0, 0, {1, 1, .4, 0}},
          {ROAD, 331, 107, 0, 0, {1, 1, .4, 0}},
          {ROAD, 331, 112, 0, 0, {1, .3, 1.5, 0}},
          {ROAD, 331, 114, 0, 0, {1, .4, .75, 0}},
          {ROAD, 331, 118, 0, 0, {1, .75, 1.5, 0}},
          {ROAD, 331, 119, 0, 0, {0, 0, 1.5, 0}},
          {ROAD, 331, 120, 0, 0, {0, 0, 1.5, 1.5}},
          {ROAD, 331, 121, 0, 0, Z},
          {ROAD, 331, 123, 0, 0, Z},
          {ROAD, 331, 99, 0, 0, {0, 0, 1.5, 1.0}},
          {ROAD, 336, 104, 0, 0, {1, 1, 1.5, 1.0}},
          {ROAD, 336, 127, 0, 0, {1, 1, 1.0, 1.0}},
          {FOOT, 331, 114, 0, 0, {1, .4, 1.5, 0}},
          {FOOT, 331, 115, 0, 0, Z},
          {RAIL, 331, 123, 0, 0, {1, .8, 1.45, 0}},
          {RAIL, 331, 114, 0, 0, {1, .8, 1.45, 0}},
          {RAIL, 331, 108, 0, 0, {1, 1, .6, 0}},
          {RAIL, 331, 112, 0, 0, {1, .6, 0, 0}},
          // Ultimate accidental and earthquake.
          {ROAD, 332, 120, 0, 0, {1, 1, 1, 1}},
          {ROAD, 332, 119, 0, 0, {0, 0, 1, 1}},
          {ROAD, 332, 110, 0, 0, {.6, .5, .6, 0}},
          {ROAD, 332, 115, 0, 0, {.4, .2, 1, 0}},
          {ROAD, 337, 114, 0, 0, {.4, .2, .5, 0}},
          {ROAD, 332, 108, 0, 0, {1, 1, 0, 0}},
          {ROAD, 332, 99, 0, 0, {0, 0, 1.5, 1.0}},
          {RAIL, 332, 124, 0, 0, {.8, 0, 1, 0}},
          {ROAD, 333, 120, 0, 0, {0, 0, 1, 1}},
          {ROAD, 333, 119, 0, 0, {1, 1, 1, 1}},
          {ROAD, 338, 110, 0, 0, {.5, .5, .6, 0}},
          {ROAD, 333, 118, 0, 0, {.2, .2, 1, 0}},
          {ROAD, 333, 99, 0, 0, {1, 1, 1.5, 1.0}},
          {FOOT, 333, 114, 0, 0, {.2, .2, 1, 0}},
          // Rare: the block's prestress factors.
          {ROAD, 350, 105, 0, 0, {1, 1, 1.05, .95}},
          {ROAD, 351, 106, 0, 0, {1, 1, 1.1, .9}},
          {ROAD, 350, 110, 0, 0, {1, 0, 1, 0}},
          {ROAD, 350, 112, 0, 0, {1, .3, 1, 0}},
          {ROAD, 350, 114, 0, 0, {1, .4, .5, 0}},
          {ROAD, 350, 109, 0, 0, W},
          {ROAD, 350, 119, 0, 0, W},
          {ROAD, 350, 101, 0, 0, U},
          {ROAD, 350, 127, 0, 0, U},
          {ROAD, 350, 108, 0, 0, Z},
          {ROAD, 350, 121, 0, 0, Z},
          {FOOT, 350, 114, 0, 0, {1, .4, 1, 0}},
          // Infrequent, index 0: the annex's EN 1992 prestress factors.
          {ROAD, 352, 105, 0, 0, {1, 1, 1.07, .93}},
          {ROAD, 352, 106, 0, 0, {1, 1, 1.12, .88}},
          {ROAD, 352, 110, 0, 0, {.8, .6, 1, 0}},
          {ROAD, 352, 115, 0, 0, {.8, .4, 1, 0}},
          {ROAD, 352, 119, 0, 0, W},
          {ROAD, 352, 109, 0, 0, Z},
          // Index 1: no scatter.
          {ROAD, 64, 105, 0, 0, U},
          {ROAD, 541, 106, 0, 0, U},
          {ROAD, 380, 106, 0, 0, U},
          {ROAD, 362, 126, 0, 0, U},
          // Frequent and quasi-permanent, index 0: the block's factors.
          {ROAD, 62, 105, 0, 0, {1, 1, 1.05, .95}},
          {ROAD, 353, 112, 0, 0, {.5, 0, 1, 0}},
          {ROAD, 62, 118, 0, 0, {.75, .2, 1, 0}},
          {ROAD, 355, 110, 0, 0, {.5, .5, 1, 0}},
          {ROAD, 355, 119, 0, 0, Z},
          {ROAD, 355, 106, 0, 0, {1, 1, 1.1, .9}},
          // Restricted by the first data word 2.
          {ROAD, 371, 115, 2, 0, Z},
          {ROAD, 371, 115, 1, 0, {.8, .4, 1, 0}},
          {ROAD, 371, 106, 2, 0, {1, 1, 1.1, .95}},
          {ROAD, 371, 102, 2, 0, Z},
          {ROAD, 371, 102, 1, 0, U},
          {ROAD, 372, 118, 2, 0, Z},
          {ROAD, 372, 118, 0, 0, {.75, .2, 1, 0}},
          {ROAD, 373, 110, 2, 0, {.5, .5, 1, 0}},
          {RAIL, 373, 123, 2, 0, Z},
          {RAIL, 373, 123, 0, 0, {0, 0, 1, 0}},
          // Load model 3.
          {ROAD, 63, 121, 0, 0, V},
          {ROAD, 343, 121, 0, 1, {1, 1, 1.4, 0}},
          {ROAD, 543, 121, 0, 2, {1, 1, 1.75, 0}},
          {ROAD, 343, 121, 0, 3, V},
          {ROAD, 63, 121, 0, 2, V},
          {ROAD, 543, 105, 0, 0, {1, 1, 1.05, 1.05}},
          {ROAD, 63, 106, 0, 0, {1, 1, 1.1, 1.1}},
          {ROAD, 63, 110, 0, 0, {.6, .6, 1, 1}},
          {ROAD, 63, 126, 0, 0, {1, 1, 1.05, .95}},
          {ROAD, 63, 113, 0, 0, Z},
          {RAIL, 63, 123, 0, 0, V},
          {FOOT, 63, 101, 0, 0, Z},
          // Types without a rule.
          {ROAD, 12345, 110, 0, 0, V},
          {RAIL, 5, 101, 0, 0, V},
      },
      "built-in");
}

TEST_F(CheckFactors, FixedAndBlockRules) {
  // Here the settlement and temperature factors stand alone, without a partial factor: 317 gives
  // 0.6 for code 110 where 331 gives 0.81. Several rules answer alike for codes they don't list,
  // and that answer differs by rule: 999 gives zeros for 99, while 342 and 364 give ones. For 342,
  // code 105 has the upper prestress factor in both gamma columns, but 126 has upper and lower.
  Expect_Factors({
          // Constant rules I, L, P, T.
          {ROAD, 1, 105, 0, 0, {1, 1, .9, .9}},
          {ROAD, 2, 108, 0, 0, {1, 1, .4, 0}},
          {ROAD, 3, 113, 0, 0, V},
          {FOOT, 311, 113, 0, 0, Z},
          {FOOT, 311, 114, 0, 0, V},
          {ROAD, 311, 112, 0, 0, V},
          {ROAD, 1, 119, 0, 0, W},
          {ROAD, 1, 110, 0, 0, Z},
          {RAIL, 1, 122, 0, 0, V},
          {ROAD, 1, 122, 0, 0, Z},
          {ROAD, 316, 120, 0, 0, W},
          {ROAD, 316, 107, 0, 0, V},
          {ROAD, 324, 110, 0, 0, W},
          {ROAD, 324, 111, 0, 0, V},
          {ROAD, 324, 108, 0, 0, {1, 1, .4, 0}},
          {ROAD, 324, 109, 0, 0, Z},
          {ROAD, 999, 120, 0, 0, W},
          {ROAD, 999, 110, 0, 0, V},
          {ROAD, 999, 99, 0, 0, Z},
          {RAIL, 999, 115, 0, 0, Z},
          // Rule J with the block's settlement and temperature factors.
          {ROAD, 301, 101, 0, 0, {1, 1, 1.75, 1}},
          {ROAD, 301, 124, 0, 0, Z},
          {RAIL, 317, 124, 0, 0, {1, 1, 1.75, 0}},
          {ROAD, 317, 110, 0, 0, {1, 1, .6, 0}},
          {ROAD, 317, 107, 0, 0, {1, 1, .4, 0}},
          {ROAD, 317, 119, 0, 0, V},
          {FOOT, 317, 120, 0, 0, {1, 1, 1.75, 0}},
          {FOOT, 317, 113, 0, 0, Z},
          // Rules K, M, N, O.
          {ROAD, 312, 101, 0, 0, W},
          {ROAD, 312, 107, 0, 0, V},
          {FOOT, 312, 113, 0, 0, Z},
          {RAIL, 312, 113, 0, 0, W},
          {ROAD, 321, 101, 0, 0, U},
          {ROAD, 321, 117, 0, 0, W},
          {FOOT, 321, 117, 0, 0, Z},
          {ROAD, 321, 119, 0, 0, W},
          {ROAD, 322, 119, 0, 0, {0, 1, 0, 0}},
          {FOOT, 322, 119, 0, 0, {0, 1, 0, 0}},
          {RAIL, 322, 119, 0, 0, {0, 1, 0, 0}},
          {ROAD, 322, 102, 0, 0, U},
          {ROAD, 323, 107, 0, 0, {1, 0, 1, 0}},
          {ROAD, 323, 108, 0, 0, {1, 0, .4, 0}},
          {ROAD, 323, 115, 0, 0, {1, 0, .5, 0}},
          {RAIL, 323, 113, 0, 0, {1, 1, .5, 0}},
          {FOOT, 323, 113, 0, 0, Z},
          {RAIL, 323, 122, 0, 0, {1, 0, .5, 0}},
          {ROAD, 323, 120, 0, 0, V},
          // Block rule 342.
          {ROAD, 342, 115, 0, 0, {.4, .2, 1, 0}},
          {ROAD, 342, 114, 0, 0, {.4, .2, .5, 0}},
          {RAIL, 342, 114, 0, 0, Z},
          {ROAD, 342, 105, 0, 0, {1, 1, 1.05, 1.05}},
          {ROAD, 342, 126, 0, 0, {1, 1, 1.05, .95}},
          {ROAD, 342, 99, 0, 0, U},
          {ROAD, 342, 127, 0, 0, U},
          {ROAD, 342, 110, 0, 0, {.6, .6, 1, 1}},
          {ROAD, 342, 112, 0, 0, {.5, 0, 1, 0}},
          {RAIL, 342, 123, 0, 0, {.8, 0, 1, 0}},
          {FOOT, 342, 101, 0, 0, Z},
          // Block rule 360 (any kind).
          {ROAD, 360, 115, 0, 0, {.8, .4, 0, 0}},
          {FOOT, 360, 115, 0, 0, Z},
          {ROAD, 360, 102, 0, 0, Z},
          {ROAD, 360, 110, 0, 0, {.8, .6, 0, 0}},
          {ROAD, 360, 112, 0, 0, {.6, .5, 1, 0}},
          {ROAD, 360, 107, 0, 0, V},
          {ROAD, 360, 119, 0, 0, W},
          {ROAD, 360, 99, 0, 0, Z},
          // Block rule 364.
          {ROAD, 364, 114, 0, 0, {.2, .2, .5, 0}},
          {FOOT, 364, 114, 0, 0, {.2, .2, 1, 0}},
          {RAIL, 364, 114, 0, 0, {0, 0, 1, 0}},
          {ROAD, 364, 101, 0, 0, Z},
          {ROAD, 364, 106, 0, 0, W},
          {ROAD, 364, 99, 0, 0, U},
          {ROAD, 364, 127, 0, 0, U},
          {ROAD, 364, 110, 0, 0, {.5, .5, 1, 0}},
      },
      "fixed");
}

// The rules over the fixture annex (see Fixture_Annex for its numbers).
TEST_F(CheckFactors, AnnexRules) {
  // Read the expected values back through the fixture's coding. For 531 and code 110, psi0 0.21 is
  // road row 11, and 1.12 and 0.62 are gamma row 12 of the persistent table, still multiplied by
  // the block's temperature factor 0.6. So these rules mix annex and block. Type 550 with code 105
  // multiplies serviceability row 1 by the EN 1992 factors, 1.31 x 1.07, whereas 561 leaves the
  // scatter out and gives 1.31. Round values such as .2, .3 and .5 in the 571 and 572 variants
  // replace the annex psi.
  Expect_Factors({
          // Ultimate: P(r) = (1 + r/100, 0.5 + r/100), A(r) +0.1, E(r) +0.2.
          {ROAD, 531, 101, 0, 0, {1, 1, 1.00, .50}},
          {ROAD, 531, 110, 0, 0, {1, .21, .6 * 1.12, .6 * .62}},
          {ROAD, 531, 108, 0, 0, {1, 1, .4 * 1.04, .4 * .54}},
          {ROAD, 536, 107, 0, 0, {1, 1, .4 * 1.04, .4 * .54}},
          {ROAD, 531, 112, 0, 0, {1, .18, 1.10, .60}},
          {ROAD, 531, 113, 0, 0, {1, .11, 1.06, .56}},
          {ROAD, 531, 114, 0, 0, {1, .12, 1.07, .57}},
          {FOOT, 531, 114, 0, 0, {1, .40, 1.07, .57}},
          {RAIL, 531, 114, 0, 0, {1, .66, 1.10, .60}},
          {ROAD, 531, 119, 0, 0, {0, 0, 1.14, .64}},
          {ROAD, 531, 120, 0, 0, {0, 0, 1.13, .63}},
          {ROAD, 531, 99, 0, 0, {0, 0, 1.5, 1.0}},
          {ROAD, 531, 104, 0, 0, {1, 1, 1.10, .60}},
          {ROAD, 531, 126, 0, 0, {1, 1, 1.01, .51}},
          {RAIL, 531, 123, 0, 0, {1, .60, 1.08, .58}},
          {ROAD, 531, 123, 0, 0, Z},
          {FOOT, 531, 110, 0, 0, {1, .44, .6 * 1.12, .6 * .62}},
          {RAIL, 531, 112, 0, 0, {1, .86, 1.10, .60}},
          {ROAD, 532, 113, 0, 0, {.21, .31, 1.16, .66}},
          {ROAD, 537, 120, 0, 0, {1, 1, 1.23, .73}},
          {ROAD, 532, 119, 0, 0, {1, 1, 1.24, .74}},
          {ROAD, 532, 110, 0, 0, {.31, .41, .6 * 1.22, .6 * .72}},
          {ROAD, 532, 99, 0, 0, {0, 0, 1.5, 1.0}},
          {FOOT, 532, 114, 0, 0, {.50, .60, 1.17, .67}},
          {ROAD, 533, 120, 0, 0, {0, 0, 1.33, .83}},
          {ROAD, 538, 119, 0, 0, {1, 1, 1.34, .84}},
          {ROAD, 533, 118, 0, 0, {.30, .30, 1.26, .76}},
          {RAIL, 533, 125, 0, 0, {.72, .72, 1.28, .78}},
          // Rare: S(r) = (1.3 + r/100, 0.8 + r/100); index 0 with the EN 1992
          // factors, index 1 without.
          {ROAD, 94, 101, 0, 0, {1, 1, 1.30, .80}},
          {ROAD, 550, 105, 0, 0, {1, 1, 1.31 * 1.07, .81 * .93}},
          {ROAD, 94, 106, 0, 0, {1, 1, 1.31 * 1.12, .81 * .88}},
          {ROAD, 94, 107, 0, 0, {1, 1, 1.34, .84}},
          {ROAD, 94, 110, 0, 0, {1, .21, 1.42, .92}},
          {ROAD, 94, 112, 0, 0, {1, .18, 1.40, .90}},
          {ROAD, 94, 127, 0, 0, {1, 1, 1.31, .81}},
          {ROAD, 94, 119, 0, 0, Z},
          {ROAD, 94, 99, 0, 0, U},
          {RAIL, 94, 124, 0, 0, {1, .61, 1.38, .88}},
          {ROAD, 561, 105, 0, 0, {1, 1, 1.31, .81}},
          // Frequent, always with the EN 1992 factors.
          {ROAD, 92, 101, 0, 0, {1, 1, 1.30, .80}},
          {ROAD, 551, 126, 0, 0, {1, 1, 1.07 * 1.31, .93 * .81}},
          {ROAD, 92, 110, 0, 0, {.31, .41, 1.42, .92}},
          {ROAD, 92, 115, 0, 0, {.21, .31, 1.36, .86}},
          {RAIL, 92, 123, 0, 0, {.93, .70, 1.38, .88}},  // no railway load cases: alpha 3
          {ROAD, 92, 99, 0, 0, U},
          // Quasi-permanent, index 1, variant 0.
          {ROAD, 562, 113, 0, 0, {.31, .31, 1.36, .86}},
          {FOOT, 562, 113, 0, 0, {.31, .31, 1.36, .86}},
          {FOOT, 562, 115, 0, 0, Z},
          {ROAD, 562, 117, 0, 0, {.31, .31, 1.36, .86}},
          {ROAD, 562, 118, 0, 0, {.30, .30, 1.36, .86}},
          {ROAD, 562, 105, 0, 0, {1, 1, 1.31, .81}},
          {ROAD, 562, 110, 0, 0, {.41, .41, 1.42, .92}},
          {RAIL, 562, 123, 0, 0, {.70, .70, 1.38, .88}},
          // 571 by the first data word: 1 variant 2, 2 variant 1, 3 rare,
          // 4 variant 2 on railway bridges, else rare.
          {ROAD, 571, 113, 1, 0, {.3, .3, 1.36, .86}},
          {ROAD, 571, 115, 1, 0, {.3, .3, 1.36, .86}},
          {FOOT, 571, 115, 1, 0, {.3, .3, 0, 0}},
          {ROAD, 571, 110, 1, 0, Z},
          {RAIL, 571, 110, 1, 0, {.98, .98, 1.42, .92}},
          {ROAD, 571, 107, 1, 0, Z},
          {RAIL, 571, 107, 1, 0, {1, 1, 1.34, .84}},
          {RAIL, 571, 123, 1, 0, {.2, .2, 1.38, .88}},
          {ROAD, 571, 101, 1, 0, {1, 1, 1.30, .80}},
          {ROAD, 571, 105, 1, 0, {1, 1, 1.31 * 1.07, .81 * .93}},
          {ROAD, 571, 101, 2, 0, Z},
          {ROAD, 571, 104, 2, 0, {1, 1, 1.40, .90}},
          {ROAD, 571, 113, 2, 0, Z},
          {RAIL, 571, 124, 2, 0, Z},
          {ROAD, 571, 105, 3, 0, {1, 1, 1.31 * 1.07, .81 * .93}},
          {ROAD, 571, 113, 4, 0, {1, .11, 1.36, .86}},
          {RAIL, 571, 123, 4, 0, {.2, .2, 1.38, .88}},
          // 572 on road and footbridges: 1 variant 0, 2 and 5 variant 3,
          // 3 variant 1, 4 rare; on railway bridges 1 and 2 frequent, 3
          // frequent restricted, 4 rare, 5 variant 2.
          {ROAD, 572, 113, 1, 0, {.31, .31, 1.36, .86}},
          {ROAD, 572, 113, 2, 0, {.5, .5, 1.36, .86}},
          {ROAD, 572, 114, 5, 0, {.5, .5, 1.37, .87}},
          {FOOT, 572, 114, 5, 0, {.5, .5, 1.37, .87}},
          {ROAD, 572, 110, 5, 0, {.41, .41, 1.42, .92}},
          {ROAD, 572, 113, 3, 0, Z},
          {ROAD, 572, 110, 4, 0, {1, .21, 1.42, .92}},
          {RAIL, 572, 123, 1, 0, {.93, .70, 1.38, .88}},
          {RAIL, 572, 101, 2, 0, {1, 1, 1.30, .80}},
          {RAIL, 572, 101, 3, 0, Z},
          {RAIL, 572, 106, 3, 0, {1, 1, 1.05, .95}},
          {RAIL, 572, 123, 3, 0, Z},
          {RAIL, 572, 104, 3, 0, {1, 1, 1.40, .90}},
          {RAIL, 572, 123, 5, 0, {.2, .2, 1.38, .88}},
          {RAIL, 572, 124, 4, 0, {1, .61, 1.38, .88}},
          // 93: load model 3 with the block's prestress factors.
          {ROAD, 93, 110, 0, 0, {.31, .31, 1, 1}},
          {RAIL, 93, 110, 0, 0, {.93, .93, 1, 1}},
          {FOOT, 93, 101, 0, 0, Z},
          {ROAD, 93, 105, 0, 0, {1, 1, 1.05, 1.05}},
          {ROAD, 93, 106, 0, 0, {1, 1, 1.1, 1.1}},
          {ROAD, 93, 121, 0, 0, V},
          {ROAD, 93, 126, 0, 0, {1, 1, 1.05, .95}},
          {ROAD, 93, 108, 0, 0, Z},
          // 542 outside the German annex: traffic gamma 0.3 (0.15 for
          // pedestrians on road bridges), tandem 0.7.
          {ROAD, 542, 113, 0, 0, {.21, .31, .3, 0}},
          {ROAD, 542, 114, 0, 0, {.22, .32, .15, 0}},
          {FOOT, 542, 114, 0, 0, {.50, .60, .3, 0}},
          {RAIL, 542, 114, 0, 0, {.71, .76, .3, 0}},
          {ROAD, 542, 118, 0, 0, {.20, .30, .7, 0}},
          {ROAD, 542, 105, 0, 0, {1, 1, 1.07, 1.07}},
          {ROAD, 542, 106, 0, 0, {1, 1, 1.12, 1.12}},
          {ROAD, 542, 126, 0, 0, {1, 1, 1.07, .93}},
          {ROAD, 542, 112, 0, 0, {.28, .38, 1, 0}},
          {ROAD, 542, 110, 0, 0, {.31, .31, 1, 1}},
          {ROAD, 542, 99, 0, 0, U},
          {ROAD, 542, 127, 0, 0, U},
          {ROAD, 542, 120, 0, 0, Z},
          {RAIL, 542, 123, 0, 0, {.65, .70, 1, 0}},
          // 564.
          {ROAD, 564, 101, 0, 0, Z},
          {ROAD, 564, 102, 0, 0, {1, 1, 1.30, .80}},
          {ROAD, 564, 105, 0, 0, {1, 1, 1.31, 1.31}},
          {ROAD, 564, 106, 0, 0, W},
          {ROAD, 564, 126, 0, 0, {1, 1, 1.31, .81}},
          {ROAD, 564, 110, 0, 0, {.41, .41, 1.42, .92}},
          {ROAD, 564, 115, 0, 0, {.31, .31, 1.36, .86}},
          {ROAD, 564, 127, 0, 0, U},
          {ROAD, 564, 99, 0, 0, U},
          {ROAD, 564, 120, 0, 0, Z},
      },
      "annex");
  // The German annex takes the traffic loads in full.
  Get_NAD_EC2()->na_de = 1;
  // Just the gammas move: 0.3 and 0.7 become 1, and the pedestrian load on road bridges goes from
  // 0.15 to 0.5, so its halving stays. The psi values are the same as before.
  Expect_Factors({{ROAD, 542, 113, 0, 0, {.21, .31, 1, 0}}, {ROAD, 542, 118, 0, 0, {.20, .30, 1, 0}},
       {ROAD, 542, 114, 0, 0, {.22, .32, .5, 0}}},
      "annex German");
}

// 571 and 572 leave the caller's factors alone for other data words.
TEST_F(CheckFactors, SelectionsThatLeaveTheFactorsAlone) {
  // Both kinds are needed because 571 and 572 choose their variants differently on railway
  // bridges.
  for (int kind : {ROAD, RAIL})
    for (int type : {571, 572}) {
      Use_Kind(kind);
      int data[20] = {};
      // 571 has variants for the words 1 to 4 and 572 for 1 to 5, so 9 and 7 lie outside both
      // ranges.
      data[0] = type == 571 ? 9 : 7;
      // Four different starting values, so that an overwritten or swapped output shows. They must
      // come back exactly, hence the comparison without tolerance.
      F f = {.25, .5, 2, 3};
      Get_Check_Factors(type, 113, data, &f.dom, &f.sub, &f.sup, &f.inf);
      EXPECT_EQ(f.dom, .25);
      EXPECT_EQ(f.sub, .5);
      EXPECT_EQ(f.sup, 2);
      EXPECT_EQ(f.inf, 3);
    }
  // No data words: 20 zero words, so 571 leaves the factors too.
  F f = {.25, .5, 2, 3};
  Get_Check_Factors(571, 113, nullptr, &f.dom, &f.sub, &f.sup, &f.inf);
  EXPECT_EQ(f.sup, 2);
}

// Settlements: 107 takes no part when a possible settlement is modelled.
// Railway: the track factor for the count of alternative railway load-case
// types, in the query's copy only.
TEST_F(CheckFactors, PreparationCountsTheLoadStructure) {
  // A single load case of type 108 is enough to switch 107 off. The three types cover a rule on
  // the block, one on the annex and one with fixed factors, and 108 itself keeps its 0.4.
  Folders({{108, 1}});
  Expect_Factors({{ROAD, 331, 107, 0, 0, Z}, {ROAD, 531, 107, 0, 0, Z}, {ROAD, 317, 107, 0, 0, Z},
       {ROAD, 331, 108, 0, 0, {1, 1, .4, 0}}},
      "possible settlement");

  // Number of railway load cases, the psi1 and the annex alpha expected for it, and the return
  // value. From three cases on everything stays at the third step, which the row with five checks.
  struct {
    int n_rail;
    double psi1, alpha;
    int prepared;
  } rail[] = {{1, .8, .91, 1}, {2, .7, .92, 2}, {3, .6, .93, 3}, {5, .6, .93, 3}};
  for (const auto& r : rail) {
    // The folder of type 101 is there to show that other load cases are not counted.
    Folders({{122, r.n_rail}, {101, 1}});
    Use_Kind(RAIL);
    // Called directly for its return value. The queries below can't profit from it, because
    // Expect_Factors sets a fresh block before each one; they have to do this preparation
    // themselves.
    EXPECT_EQ(Prepare_Bridge_Factors(), r.prepared);
    // The reduced psi1 appears as the dominant factor in the accidental case and as the
    // subordinate one for type 64. Type 92 reads the annex instead, where alpha becomes the
    // dominant factor and psi2 stays at 0.70.
    Expect_Factors({{RAIL, 332, 123, 0, 0, {r.psi1, 0, 1, 0}},   // row 0
         {RAIL, 64, 123, 0, 0, {1.0, r.psi1, 1, 0}},
         {RAIL, 92, 123, 0, 0, {r.alpha, .70, 1.38, .88}}},
        "railway types");
    // The block in force still holds 0.8 after the queries. If the reduction were written back, it
    // would be applied to later queries as well.
    EXPECT_EQ(Get_Bridge_Factor_Block()->psi[RAIL].psi1[0], .8);
    EXPECT_EQ(Get_Bridge_Factor_Block()->psi[RAIL].psi1[6], .8);
  }
  // Without railway load-case types the built-in 0.8 is back.
  Folders({{101, 1}});
  // Zero railway cases count as no reduction for the block. The annex rule behaves differently and
  // takes its third alpha, 0.93, as the 92 case in AnnexRules shows.
  Expect_Factors({{RAIL, 332, 123, 0, 0, {.8, 0, 1, 0}}}, "railway types gone");
  // Road bridges keep their rows whatever the count.
  Folders({{122, 2}});
  // Two railway cases would lower psi1 on a railway bridge, but the road value 0.75 stands.
  Expect_Factors({{ROAD, 332, 118, 0, 0, {.75, .2, 1, 0}}}, "road with railway types");
}

// The model's query: the check's data words, or none; wall check types have
// no rule of their own.
TEST_F(CheckFactors, ThroughTheModelsQuery) {
  // Connects the module to the model's general factor query, so these cases go through
  // Get_Action_Factors and not straight to the bridge rules.
  Install_Nachweis_Module();
  int data[20] = {};
  // Index 3 is the fourth data word. With it type 343 gives 1.75; without data words the same
  // query gives 1.0.
  data[3] = 2;
  // answer is the return value of the query. The last case returns 0 together with four zero
  // factors, the others return 1.
  struct {
    int check_code, code;
    const int* words;
    int answer;
    F want;
  } cases[] = {
      {343, 121, data, 1, {1, 1, 1.75, 0}},
      {343, 121, nullptr, 1, {1, 1, 1.0, 0}},
      {5, 110, nullptr, 1, V},
      {331, 109, nullptr, 0, Z},
  };
  for (const auto& c : cases) {
    // The request carries the check type first, the action code in eighth place and the data words
    // last; the remaining fields are the same for all cases.
    FactorRequest q = {c.check_code, 1, 16, 1, 1, 1, 1, c.code, 0, c.words};
    // Preset to -1, which no case expects, so the zeros of the last case must really have been
    // written.
    F f = {-1, -1, -1, -1};
    EXPECT_EQ(Get_Action_Factors(&q, &f.dom, &f.sub, &f.sup, &f.inf), c.answer) << c.check_code;
    EXPECT_DOUBLE_EQ(f.dom, c.want.dom) << c.check_code;
    EXPECT_DOUBLE_EQ(f.sub, c.want.sub) << c.check_code;
    EXPECT_DOUBLE_EQ(f.sup, c.want.sup) << c.check_code;
    EXPECT_DOUBLE_EQ(f.inf, c.want.inf) << c.check_code;
  }
  // Takes the function out again, so that later tests don't run with it installed.
  Set_Check_Factors_Function(nullptr);
}

// A block set as a whole replaces every value the rules read; null brings
// back the built-in values.
TEST_F(CheckFactors, ReplacedBlock) {
  // A copy of the defaults with single values changed, so each case below can be traced to one or
  // two of them. The bridge kind is left alone, and the road entries are the ones that take
  // effect.
  Bridge_Factor_Block b = *Default_Bridge_Factor_Block();
  // Together with the settlement factor 0.5 this gives 2.0 x 0.5 = 1.0 for 331 and code 108, while
  // 301 uses the 0.5 alone.
  b.gamma[ROAD].persistent[5] = 2.0;  // settlement, entry 6
  b.settlement_factor = 0.5;
  // Gives 0.7 x 1.35 for type 331 and plain 0.7 for 301, which has no partial factor.
  b.temperature_factor = 0.7;
  b.psi_T_uls[ROAD] = 0.9;
  // Row 1 is the one read for code 115, whose subordinate factor becomes 0.55.
  b.psi[ROAD].psi0[1] = 0.55;
  // Type 63 uses the upper value in both gamma columns for code 105, so 1.2 is expected twice.
  b.r_sup_pre = 1.2;
  Set_Bridge_Factor_Block(&b);
  int data[20] = {};
  const struct {
    int type, code;
    F want;
  } cases[] = {
      {331, 108, {1, 1, 1.0, 0}}, {331, 110, {1, .9, .7 * 1.35, 0}}, {331, 115, {1, .55, 1.5, 0}},
      {301, 108, {1, 1, .5, 0}},  {301, 110, {1, 1, .7, 0}},         {63, 105, {1, 1, 1.2, 1.2}},
  };
  // Queries directly and not through Expect_Factors, which would put the default block back. The
  // dominant factor is not compared here.
  for (const auto& c : cases) {
    F f = {};
    Get_Check_Factors(c.type, c.code, data, &f.dom, &f.sub, &f.sup, &f.inf);
    EXPECT_DOUBLE_EQ(f.sub, c.want.sub) << c.type << "/" << c.code;
    EXPECT_DOUBLE_EQ(f.sup, c.want.sup) << c.type << "/" << c.code;
    EXPECT_DOUBLE_EQ(f.inf, c.want.inf) << c.type << "/" << c.code;
  }
  // After the reset the settlement case must return to 0.4 x 1.0 = 0.4, which shows that neither
  // the gamma 2.0 nor the factor 0.5 is left over.
  Set_Bridge_Factor_Block(nullptr);
  F f = {};
  Get_Check_Factors(331, 108, data, &f.dom, &f.sub, &f.sup, &f.inf);
  EXPECT_DOUBLE_EQ(f.sup, .4);
}
