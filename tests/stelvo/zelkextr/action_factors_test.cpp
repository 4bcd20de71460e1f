// Lookup of combination and partial factors: the default request, the
// situations and kinds that answer nothing, the table choice per code family,
// and the check module's own action types.
#include "stelvo/zelkextr/action_factors.h"

#include <gtest/gtest.h>

namespace {

struct Ergebnis {
  int result;
  double a, b, s, i;
};

Ergebnis Frage(const FactorRequest* q) {
  Ergebnis e{};
  e.result = Get_Action_Factors(q, &e.a, &e.b, &e.s, &e.i);
  return e;
}

TEST(ActionFactors, TableOfRequests) {
  struct Fall {
    const char* was;
    FactorRequest q;
    Ergebnis expected;
  };
  const Fall faelle[] = {
      {"Eurocode ULS persistent, wind (sub-code 8)", {0, 1, 2, 1, 1, 2, 8, -1, 0, nullptr}, {1, 1.0, 0.6, 1.5, 0}},
      {"Eurocode ULS persistent, permanent", {0, 1, 2, 1, 1, 1, 1, -1, 0, nullptr}, {1, 1.0, 1.0, 1.35, 1.0}},
      {"Eurocode transient uses psi1/psi2", {0, 1, 2, 1, 2, 2, 1, -1, 0, nullptr}, {1, 0.5, 0.3, 1.0, 0}},
      {"Eurocode situation 4", {0, 1, 2, 1, 4, 2, 7, -1, 0, nullptr}, {1, 0.5, 0.5, 1.0, 0}},
      {"kind 120 counts as 6 in situation 2", {0, 1, 2, 1, 2, 120, 1, -1, 0, nullptr}, {1, 1, 1, 1, 1}},
      {"kind 120 in situation 1: normal tables give 0", {0, 1, 2, 1, 1, 120, 1, -1, 0, nullptr}, {0, 0, 0, 0, 0}},
      {"earthquake in situation 2", {0, 1, 2, 1, 2, 7, 1, -1, 0, nullptr}, {0, 0, 0, 0, 0}},
      {"accidental in situation 4", {0, 1, 2, 1, 4, 6, 1, -1, 0, nullptr}, {0, 0, 0, 0, 0}},
      {"sub-code 12", {0, 1, 2, 1, 1, 2, 12, -1, 0, nullptr}, {0, 0, 0, 0, 0}},
      {"Eurocode accidental situation: zero tables", {0, 1, 2, 1, 8, 1, 1, -1, 0, nullptr}, {0, 0, 0, 0, 0}},
      {"DIN 1045 snow sub-code 7", {0, 1, 1, 1, 1, 2, 7, -1, 1, nullptr}, {1, 1.0, 0.7, 1.5, 0}},
      {"DIN 18800 does not depend on the limit state", {0, 2, 4, 1, 1, 2, 3, -1, 0, nullptr}, {1, 1.0, 0.9, 1.5, 0}},
      {"older codes NCHW001", {1, 1, 8, 1, 1, 4, 1, -1, 0, nullptr}, {1, 1.0, 1.0, 0.5714, 0}},
      {"Eurocode quasi-permanent SLS", {0, 2, 2, 4, 1, 2, 1, -1, 0, nullptr}, {1, 0.3, 0.3, 1.0, 0}},
      {"unknown code family", {0, 1, 3, 1, 1, 2, 1, -1, 0, nullptr}, {0, 0, 0, 0, 0}},
  };
  for (const Fall& f : faelle) {
    const Ergebnis e = Frage(&f.q);
    EXPECT_EQ(e.result, f.expected.result) << f.was;
    EXPECT_DOUBLE_EQ(e.a, f.expected.a) << f.was;
    EXPECT_DOUBLE_EQ(e.b, f.expected.b) << f.was;
    EXPECT_DOUBLE_EQ(e.s, f.expected.s) << f.was;
    EXPECT_DOUBLE_EQ(e.i, f.expected.i) << f.was;
  }
}

TEST(ActionFactors, DefaultRequestAndNullOutputs) {
  const Ergebnis e = Frage(nullptr);
  EXPECT_EQ(e.result, 1);
  EXPECT_DOUBLE_EQ(e.a, 1.0);
  EXPECT_DOUBLE_EQ(e.b, 0.7);
  EXPECT_DOUBLE_EQ(e.s, 1.5);
  EXPECT_DOUBLE_EQ(e.i, 0.0);
  EXPECT_EQ(Get_Action_Factors(nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}

void Bruecke(int check, int type, const int*, double* a, double* b, double* s, double* i) {
  *a = check == 5 ? 0.0 : 0.8;
  *b = 0.0;
  *s = type == 101 ? 1.45 : 0.0;
  *i = 0.0;
}

TEST(ActionFactors, CheckModuleTypesAreAskedWhenAFunctionIsInstalled) {
  FactorRequest q{1, 1, 16, 1, 1, 2, 1, 101, 0, nullptr};
  EXPECT_EQ(Frage(&q).result, 0);  // nothing installed
  Set_Check_Factors_Function(Bruecke);
  Ergebnis e = Frage(&q);
  EXPECT_EQ(e.result, 1);
  EXPECT_DOUBLE_EQ(e.s, 1.45);
  q.action_type_code = 102;  // both partial factors 0
  e = Frage(&q);
  EXPECT_EQ(e.result, 0);
  EXPECT_EQ(e.a, 0.0);
  q.check_code = 5;  // both combination factors 0
  q.action_type_code = 101;
  EXPECT_EQ(Frage(&q).result, 0);
  q.action_type_code = 50;  // not a check-module type
  EXPECT_EQ(Frage(&q).result, 0);
  Set_Check_Factors_Function(nullptr);
}

}  // namespace
