// Factor hooks of the geotechnical checks, table-driven over groups, action
// classes and design situations, with the annex switch for the combination
// factors.
#include "stelvo/boden/beiwerte_nachweis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stelvo/boden/tsb.h"
#include "stelvo/boden/tsb2005.h"
#include "stelvo/nad/nad.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/annex_fixture.h"

namespace {

// One hook call's return value and four outputs. Expected rows use the same struct, so their
// braces must follow this order: result, psi1, psi2, sup, inf.
struct F {
  int result;
  double psi1, psi2, sup, inf;
};

// A Eurocode ULS request of a variable action (sub-code 1, psi0 0.7).
FactorRequest Anfrage(int check, int situation, int kind) {
  // The braces are positional: check goes first, situation fifth and kind sixth. A change to the
  // field order of FactorRequest must be followed here and in the request written out in the annex
  // test.
  return FactorRequest{check, 1, 2, 1, situation, kind, 1, -1, 0, nullptr};
}

class Haken : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    // Must run before the loops and the two SLS assignments, which replace factors in the set it
    // prepares.
    Init_Teilsicherheitsbeiwerte(&satz, 1, 1, TSB_MASKE_PROJEKT);
    // Distinct values so that each row can be told apart.
    for (int r = 0; r < 9; ++r)
      for (int s = 0; s < 4; ++s) satz.Gamma_Einwirkung[4 * r + s] = 1.0 + r * 0.1 + s * 0.01;
    // 1.07 and 1.08 fall in the gap between row 0 (1.00 to 1.03) and row 1 (from 1.10), so a
    // serviceability factor cannot pass for a table cell.
    satz.Gamma_G_SLS = 1.07;
    satz.Gamma_Q_SLS = 1.08;
  }
  // Calls the plain hook or, with a non-zero variante, the variant. The outputs start at zero, so
  // a refused request expects zeros whether the hook clears them or leaves them untouched.
  F Na(int check, int situation, int kind, int variante = 0) {
    F f{};
    const FactorRequest q = Anfrage(check, situation, kind);
    f.result = (variante ? Get_Beiwerte_Nachweis_NA_Variante : Get_Beiwerte_Nachweis_NA)(
        &q, &satz, &f.psi1, &f.psi2, &f.sup, &f.inf);
    return f;
  }
  // Repeats the formula of SetUp and must change with it. Row 6, column 1 gives 1 + 0.6 + 0.01 =
  // 1.61.
  double Zeile(int r, int s) { return 1.0 + r * 0.1 + s * 0.01; }
  Teilsicherheitsbeiwerte_Satz satz{};
};

// EXPECT rather than ASSERT, so one bad row still reports all five values. The text names the row,
// since a failure would otherwise point only to these shared lines.
void Vergleiche(const F& got, const F& want, const std::string& was) {
  EXPECT_EQ(got.result, want.result) << was;
  EXPECT_DOUBLE_EQ(got.psi1, want.psi1) << was;
  EXPECT_DOUBLE_EQ(got.psi2, want.psi2) << was;
  EXPECT_DOUBLE_EQ(got.sup, want.sup) << was;
  EXPECT_DOUBLE_EQ(got.inf, want.inf) << was;
}

TEST_F(Haken, NaOverGroupsClassesAndSituations) {
  // psi of a permanent action (1, 1) and of the variable one in BS-P (psi0
  // under the Eurocode normal tables: 1.0, 0.7; BS-A asks situation 2: 0.5, 0.3).
  struct Fall {
    const char* was;
    // Situations 1, 2, 8 and 16 select columns 0 to 3 of the set; 4 is refused with result 0.
    int check, situation, kind;
    F want;
  };
  // Permanent actions of group A take sup from row 3 and inf from row 4, so 451 in situation 1
  // expects 1.30 and 1.40. Result 1 with zeros means the request was accepted but gives no
  // contribution, unlike result 0.
  const Fall faelle[] = {
      {"A permanent BS-P", 451, 1, 1, {1, 1, 1, Zeile(3, 0), Zeile(4, 0)}},
      {"A variable BS-P", 452, 1, 2, {1, 1.0, 0.7, Zeile(6, 0), 0}},
      {"A variable BS-T (asks situation 1)", 460, 2, 4, {1, 1.0, 0.7, Zeile(6, 1), 0}},
      {"A variable BS-A (asks situation 2)", 473, 8, 2, {1, 0.5, 0.3, Zeile(6, 2), 0}},
      {"A accidental BS-A", 211, 8, 6, {1, 1, 1, 1, 1}},
      {"A accidental BS-P (no psi in situation 1)", 451, 1, 99, {1, 0, 0, 0, 0}},
      {"A earthquake BS-E", 458, 16, 7, {1, 1, 1, 1, 1}},
      {"A earthquake BS-A", 458, 8, 7, {1, 0, 0, 0, 0}},  // situation 2 gives no earthquake psi
      {"B permanent BS-T", 450, 2, 1, {1, 1, 1, Zeile(0, 1), Zeile(1, 1)}},
      {"B variable BS-P", 450, 1, 3, {1, 1, 1, Zeile(2, 0), 0}},
      {"B accidental BS-P", 450, 1, 100, {1, 0, 0, 1, 0}},
      {"B earthquake BS-E", 450, 16, 7, {1, 1, 1, 1, 0}},
      {"C permanent BS-E", 454, 16, 1, {1, 1, 1, Zeile(7, 3), Zeile(7, 3)}},
      {"C variable BS-A", 457, 8, 2, {1, 1, 1, Zeile(8, 2), 0}},
      {"C accidental BS-T", 457, 2, 6, {1, 1, 1, 0, 0}},
      {"D permanent", 472, 1, 1, {1, 1, 1, 1.07, 1.07}},
      {"D variable", 470, 2, 2, {1, 1, 1, 1.08, 0}},
      {"D accidental", 474, 8, 6, {1, 1, 1, 0, 0}},
      {"E permanent", 471, 1, 1, {1, 1, 1, 1.07, 1.07}},
      {"E variable adds nothing", 471, 1, 2, {1, 1, 1, 0, 0}},
      {"kind above 100", 451, 1, 101, {1, 0, 0, 0, 0}},
      {"situation 4", 451, 4, 1, {0, 0, 0, 0, 0}},
      {"unknown check type", 453, 1, 1, {0, 0, 0, 0, 0}},
      {"raised code only in the variant", 1451, 1, 1, {0, 0, 0, 0, 0}},
  };
  for (const Fall& f : faelle) Vergleiche(Na(f.check, f.situation, f.kind), f.want, f.was);
}

TEST_F(Haken, VariantUsesRaisedCodesAndTreatsRareActionsOfOverturningLikeGroupA) {
  Vergleiche(Na(1451, 1, 1, 1), {1, 1, 1, Zeile(3, 0), Zeile(4, 0)}, "1451 permanent");
  Vergleiche(Na(211, 1, 1, 1), {1, 1, 1, Zeile(3, 0), Zeile(4, 0)}, "211 stays");
  Vergleiche(Na(451, 1, 1, 1), {0, 0, 0, 0, 0}, "451 unknown in the variant");
  // Here the variant differs from the plain hook: 1450 follows group A for accidental and
  // earthquake actions, so inf is 1 in BS-E where plain 450 gives 0.
  Vergleiche(Na(1450, 8, 6, 1), {1, 1, 1, 1, 1}, "1450 accidental BS-A");
  Vergleiche(Na(1450, 1, 6, 1), {1, 0, 0, 0, 0}, "1450 accidental BS-P");
  Vergleiche(Na(1450, 16, 7, 1), {1, 1, 1, 1, 1}, "1450 earthquake BS-E");
  // The factor still comes from row 2 of group B, but psi is now 1.0 and 0.7 instead of the plain
  // hook's 1 and 1.
  Vergleiche(Na(1450, 1, 2, 1), {1, 1.0, 0.7, Zeile(2, 0), 0}, "1450 variable");
}

// Answers psi by the annex active at the time of the query.
void NachAnnex(int, int, const int*, double* a, double* b, double* s, double* i) {
  // strcmp returns 0 for equal names, hence the negation.
  const bool de = !std::strcmp(Get_Active_NAD_Name(), "Deutschland");
  *a = de ? 0.6 : 0.9;
  *b = de ? 0.4 : 0.8;
  *s = 1.5;
  *i = 0;
}

TEST_F(Haken, PsiComeFromTheGermanAnnexAndTheOtherAnnexIsActiveAgain) {
  // The lookup is global state, so it is taken out again at the end of the test.
  Set_Check_Factors_Function(NachAnnex);
  Activate_NAD("Österreich");
  FactorRequest q{451, 1, 16, 1, 1, 2, 1, 101, 0, nullptr};
  F f{};
  // Österreich is active at the call, so 0.6 and 0.4 instead of 0.9 and 0.8 prove that the hook
  // switched the annex before asking for psi.
  EXPECT_EQ(Get_Beiwerte_Nachweis_NA(&q, &satz, &f.psi1, &f.psi2, &f.sup, &f.inf), 1);
  EXPECT_DOUBLE_EQ(f.psi1, 0.6);
  EXPECT_DOUBLE_EQ(f.psi2, 0.4);
  EXPECT_DOUBLE_EQ(f.sup, Zeile(6, 0));  // the set's factor, not the lookup's 1.5
  EXPECT_STREQ(Get_Active_NAD_Name(), "Österreich");
  // Groups C to E do not switch the annex.
  Set_NAD_Trace(1);
  testing::internal::CaptureStdout();
  // Group C goes first and must print nothing. Had it switched too, the trace below would hold the
  // pair of annex loads twice.
  q.check_code = 454;
  Get_Beiwerte_Nachweis_NA(&q, &satz, &f.psi1, &f.psi2, &f.sup, &f.inf);
  // Group B does switch, which accounts for one load of Deutschland and one return to Österreich.
  q.check_code = 450;
  Get_Beiwerte_Nachweis_NA(&q, &satz, &f.psi1, &f.psi2, &f.sup, &f.inf);
  const std::string trace = testing::internal::GetCapturedStdout();
  Set_NAD_Trace(0);
  EXPECT_EQ(trace,
            "\nSET: Preparing Deutschland ...\n EC1: searching EC-Standardparameter\n EC1: reading ... 1.2.9.99\n"
            " EC0: version= 1  (ok)\n EC2: version=18  (ok)\n EC3_1: version= 4  (ok)\n EC3_8: version= 4  (ok)\n"
            " EC5: version=17  (ok)\n EC1: searching Deutschland\n EC1: reading ... 1.2.3.8.99\n"
            "\nSET: Preparing Österreich ...\n EC1: searching EC-Standardparameter\n EC1: reading ... 1.2.9.99\n");
  Set_Check_Factors_Function(nullptr);
  Activate_NAD(nullptr);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  // Deutschland is already active here, so the check shows only that this name does not lead away
  // from it.
  Activate_NAD("lokale Definitionen");
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
}

TEST(HakenGlobal, KindsAndTheEccentricityCheck) {
  struct Fall {
    int check, kind;
    F want;
  };
  // Variable actions depend on the check: 403 refuses kind 2, while 404 accepts it with inf 0.
  const Fall faelle[] = {
      {403, 1, {1, 1, 1, 1, 1}}, {404, 6, {1, 1, 1, 1, 1}}, {404, 7, {1, 1, 1, 1, 1}},
      {405, 99, {1, 1, 1, 1, 1}}, {403, 2, {0, 0, 0, 0, 0}}, {404, 2, {1, 1, 1, 1, 0}},
      {429, 5, {1, 1, 1, 1, 0}},
  };
  for (const Fall& c : faelle) {
    F f{};
    const FactorRequest q = Anfrage(c.check, 77, c.kind);  // the situation is not read
    f.result = Get_Beiwerte_Nachweis_Global(&q, &f.psi1, &f.psi2, &f.sup, &f.inf);
    Vergleiche(f, c.want, std::to_string(c.check) + "/" + std::to_string(c.kind));
  }
}

TEST(Haken2005, LoadCasesGroupsAndClasses) {
  Teilsicherheitsbeiwerte_2005_Satz s{};
  Init_Teilsicherheitsbeiwerte_2005(&s, 1, 1, 0);
  // Values other than 1 keep the GZ2 factors apart from the psi values, which are 1 in each
  // accepted row.
  s.Gamma_G_GZ2 = 1.03;
  s.Gamma_Q_GZ2 = 1.04;
  struct Fall {
    int check, situation, kind;
    F want;
  };
  // Situations 1 and 2 read LF 1 and LF 2, while 4 reads LF 3. Accidental actions get LF 3 factors
  // in 8 and earthquake in 16; elsewhere the ultimate checks accept them with zero factors.
  const Fall faelle[] = {
      {430, 1, 1, {1, 1, 1, 1.05, 0.95}},    // G,dst / G,stb LF 1
      {437, 4, 2, {1, 1, 1, 1.00, 0}},       // Q,dst LF 3
      {430, 8, 6, {1, 1, 1, 1.00, 1.00}},    // accidental in situation 8: G,dst LF 3
      {430, 1, 6, {1, 1, 1, 0, 0}},
      {434, 2, 1, {1, 1, 1, 1.20, 1.00}},    // G / G,inf LF 2
      {435, 1, 3, {1, 1, 1, 1.50, 0}},       // Q LF 1
      {435, 16, 7, {1, 1, 1, 1.10, 1.10}},   // earthquake in 16: G LF 3
      {435, 8, 7, {1, 1, 1, 0, 0}},          // earthquake in 8
      {433, 1, 1, {1, 1, 1, 1.03, 1.03}},
      {433, 1, 2, {0, 0, 0, 0, 0}},
      {432, 2, 2, {1, 1, 1, 1.04, 0}},
      {436, 8, 99, {1, 1, 1, 1.03, 1.03}},
      {431, 1, 101, {1, 1, 1, 0, 0}},
      {438, 1, 1, {0, 0, 0, 0, 0}},
      {430, 3, 1, {0, 0, 0, 0, 0}},
  };
  for (const Fall& c : faelle) {
    // Declared inside the loop, so no output of the previous row can carry over into a refused
    // one.
    F f{};
    const FactorRequest q = Anfrage(c.check, c.situation, c.kind);
    f.result = Get_Beiwerte_Nachweis_2005(&q, &s, &f.psi1, &f.psi2, &f.sup, &f.inf);
    Vergleiche(f, c.want, std::to_string(c.check) + "/" + std::to_string(c.situation) + "/" + std::to_string(c.kind));
  }
}

}  // namespace
