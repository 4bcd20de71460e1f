// Lookup of combination and partial factors: the default request, the
// situations and kinds that answer nothing, every row of the table choice,
// the annex switch of the leading factor, the check module's own action
// types with the check's data words, the host hook wrapper and the keyed
// tables.
#include "stelvo/zelkextr/action_factors.h"

#include <gtest/gtest.h>

namespace {

// The return code and four outputs of one lookup, in the order of the output pointers. a and b are
// the two combination factors, s and i the two partial factors, so {1, 1.0, 0.6, 1.5, 0} reads as
// found, 1.0 and 0.6, then 1.5 and 0.
struct Ergebnis {
  int result;
  double a, b, s, i;
};

Ergebnis Frage(const FactorRequest* q) {
  // Starts at zero, so an output that the lookup leaves unwritten compares as 0.
  Ergebnis e{};
  e.result = Get_Action_Factors(q, &e.a, &e.b, &e.s, &e.i);
  return e;
}

// Lets a request built by anfrage be passed as a temporary; it lives until the call is over and
// the returned values keep no pointer to it.
Ergebnis Frage(const FactorRequest& q) { return Frage(&q); }

// Uses EXPECT rather than ASSERT, so one wrong factor does not hide the others or end the loop
// over the rows; was names the failing row.
void vergleiche(const Ergebnis& e, const Ergebnis& expected, const char* was) {
  EXPECT_EQ(e.result, expected.result) << was;
  EXPECT_DOUBLE_EQ(e.a, expected.a) << was;
  EXPECT_DOUBLE_EQ(e.b, expected.b) << was;
  EXPECT_DOUBLE_EQ(e.s, expected.s) << was;
  EXPECT_DOUBLE_EQ(e.i, expected.i) << was;
}

TEST(ActionFactors, TableOfRequests) {
  struct Fall {
    const char* was;
    FactorRequest q;
    Ergebnis expected;
  };
  // Requests are filled by position: check code, limit state, code family, variant, situation,
  // kind, sub-code, action type, flags, check data. The first row is thus limit state 1, family 2,
  // situation 1, kind 2, sub-code 8. A reordering of the fields of FactorRequest would silently
  // change the meaning of these rows.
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
  for (const Fall& f : faelle) vergleiche(Frage(&f.q), f.expected, f.was);
}

// A null request stands for a default one. Its answer equals that of DIN 1045, limit state 1,
// variant 1, situation 1, kind 2, sub-code 1, which the last test asks for explicitly.
TEST(ActionFactors, DefaultRequestAndNullOutputs) {
  const Ergebnis e = Frage(nullptr);
  EXPECT_EQ(e.result, 1);
  EXPECT_DOUBLE_EQ(e.a, 1.0);
  EXPECT_DOUBLE_EQ(e.b, 0.7);
  EXPECT_DOUBLE_EQ(e.s, 1.5);
  EXPECT_DOUBLE_EQ(e.i, 0.0);
  // The outputs are optional: with all four null the lookup still reports that it found factors.
  EXPECT_EQ(Get_Action_Factors(nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}

// Returns no result code, so the lookup has to judge the answer by the factors. Check 5 makes both
// combination factors 0 and a type other than 101 makes both partial factors 0, which lets the
// test provoke each refusal separately.
void Bruecke(int check, int type, const int*, double* a, double* b, double* s, double* i) {
  *a = check == 5 ? 0.0 : 0.8;
  *b = 0.0;
  *s = type == 101 ? 1.45 : 0.0;
  *i = 0.0;
}

TEST(ActionFactors, CheckModuleTypesAreAskedWhenAFunctionIsInstalled) {
  FactorRequest q{1, 1, 16, 1, 1, 2, 1, 101, 0, nullptr};
  EXPECT_EQ(Frage(&q).result, 0);  // nothing installed
  // The function is installed for the whole process, not for one request, so the test has to
  // remove it at the end.
  Set_Check_Factors_Function(Bruecke);
  Ergebnis e = Frage(&q);
  EXPECT_EQ(e.result, 1);
  EXPECT_DOUBLE_EQ(e.s, 1.45);
  q.action_type_code = 102;  // both partial factors 0
  e = Frage(&q);
  EXPECT_EQ(e.result, 0);
  // Bruecke wrote 0.8 here, so the 0 shows that a refused answer also has its factors cleared, not
  // just its result.
  EXPECT_EQ(e.a, 0.0);
  q.check_code = 5;  // both combination factors 0
  q.action_type_code = 101;
  EXPECT_EQ(Frage(&q).result, 0);
  q.action_type_code = 50;  // not a check-module type
  EXPECT_EQ(Frage(&q).result, 0);
  Set_Check_Factors_Function(nullptr);
}

// c, h, b, v, g, f, i, flags
FactorRequest anfrage(int c, int h, int b, int v, int g, int f, int i, int flags = 0) {
  // Fixes the action type at -1 and the check data at null, as in the rows of the first test, so
  // that only the table choice varies.
  return FactorRequest{c, h, b, v, g, f, i, -1, flags, nullptr};
}

TEST(ActionFactorRows, EveryRowOfTheTableChoice) {
  // Expected values read from the default tables by hand: kind 2 takes the
  // second value of the partial tables, kinds 1 and 3 their first and third
  // with both combination factors 1.
  struct Fall {
    const char* was;
    FactorRequest q;
    Ergebnis expected;
  };
  // Neighbouring rows differ in few fields to pin down one choice each. In DIN 1045 SLS, variants
  // 1, 2 and 4 give 1.0/0.7, 0.5/0.3 and 0.3/0.3 for kind 2. Variant 3 has zero combination
  // factors, so kind 2 answers 0, while kind 1 takes 1 for both and still succeeds. Flag 0x10000
  // matters for check 43: sub-code 2 gives 0.7/0.6 with it and 1/1 without.
  const Fall faelle[] = {
      {"DIN 1045 ULS, check 33: mued tables", anfrage(33, 1, 1, 1, 1, 2, 9), {1, 0.5, 0.5, 1.0, 0}},
      {"DIN 1045 ULS, check 33, situation 16", anfrage(33, 1, 1, 1, 16, 4, 9), {1, 0.5, 0.5, 1.0, 1.0}},
      {"DIN 1045 ULS, check 71 with snow", anfrage(71, 1, 1, 1, 1, 2, 7, 1), {1, 0.5, 0.2, 1.0, 0}},
      {"DIN 1045 ULS, check 124 without snow", anfrage(124, 1, 1, 1, 16, 2, 7), {1, 0.2, 0, 1.0, 0}},
      {"DIN 1045 ULS, check 72: special partial tables", anfrage(72, 1, 1, 1, 1, 3, 1), {1, 1, 1, 1.0, 1.0}},
      {"DIN 1045 ULS, variant 1: norm", anfrage(0, 1, 1, 1, 1, 1, 1), {1, 1, 1, 1.35, 1.0}},
      {"DIN 1045 ULS, variant 2: nor1", anfrage(0, 1, 1, 2, 1, 1, 1), {1, 1, 1, 1.1, 0.9}},
      {"DIN 1045 ULS, variant 4: nor2", anfrage(0, 1, 1, 4, 16, 1, 1), {1, 1, 1, 1.05, 0.95}},
      {"DIN 1045 ULS persistent, psi X and psi 0", anfrage(0, 1, 1, 1, 1, 2, 8), {1, 1.0, 0.6, 1.5, 0}},
      {"DIN 1045 ULS persistent, snow psi 0", anfrage(0, 1, 1, 1, 1, 2, 7, 1), {1, 1.0, 0.7, 1.5, 0}},
      {"DIN 1045 situation 2: psi 1 and psi 2", anfrage(0, 1, 1, 1, 2, 2, 2), {1, 0.7, 0.6, 1.0, 0}},
      {"DIN 1045 situation 2, variant 2: first special table", anfrage(0, 1, 1, 2, 2, 3, 1), {1, 1, 1, 1.0, 1.0}},
      {"DIN 1045 situation 2, variant 4: second special table", anfrage(0, 1, 1, 4, 2, 3, 1), {1, 1, 1, 1.0, 0}},
      {"DIN 1045 situation 2, variant 1: special-situation table", anfrage(0, 1, 1, 1, 2, 3, 1), {1, 1, 1, 1.0, 1.0}},
      {"DIN 1045 situation 4: psi 2 twice", anfrage(0, 1, 1, 1, 4, 2, 3), {1, 0.8, 0.8, 1.0, 0}},
      {"DIN 1045 situation 4 with snow", anfrage(0, 1, 1, 4, 4, 2, 7, 1), {1, 0.2, 0.2, 1.0, 0}},
      {"DIN 1045 situation 8: zero tables", anfrage(0, 1, 1, 1, 8, 1, 1), {0, 0, 0, 0, 0}},
      {"DIN 1045 situation 32: no row", anfrage(0, 1, 1, 1, 32, 1, 1), {0, 0, 0, 0, 0}},
      {"DIN 1045 SLS rare", anfrage(0, 2, 1, 1, 1, 2, 1), {1, 1.0, 0.7, 1.0, 0}},
      {"DIN 1045 SLS frequent", anfrage(0, 2, 1, 2, 1, 2, 1), {1, 0.5, 0.3, 1.0, 0}},
      {"DIN 1045 SLS quasi-permanent", anfrage(0, 2, 1, 4, 1, 2, 1), {1, 0.3, 0.3, 1.0, 0}},
      {"DIN 1045 SLS other variant: zero psi", anfrage(0, 2, 1, 3, 1, 2, 1), {0, 0, 0, 0, 0}},
      {"DIN 1045 SLS other variant, permanent", anfrage(0, 2, 1, 3, 1, 1, 1), {1, 1, 1, 1.0, 1.0}},
      {"DIN 1045 SLS situation 2: no row", anfrage(0, 2, 1, 1, 2, 1, 1), {0, 0, 0, 0, 0}},
      {"Eurocode persistent, check 81: special", anfrage(81, 1, 2, 1, 1, 2, 1), {1, 0.5, 0.3, 1.0, 0}},
      {"Eurocode persistent, check 224: special", anfrage(224, 1, 2, 1, 1, 3, 1), {1, 1, 1, 1.0, 1.0}},
      {"Eurocode check 43 with EC factors", anfrage(43, 1, 2, 1, 1, 2, 2, 0x10000), {1, 0.7, 0.6, 1.0, 0}},
      {"Eurocode check 43 without", anfrage(43, 1, 2, 1, 1, 2, 2), {1, 1, 1, 1.0, 0}},
      {"Eurocode check 43: serviceability gammas", anfrage(43, 1, 2, 1, 1, 3, 2), {1, 1, 1, 1.0, 1.0}},
      {"Eurocode persistent: norm", anfrage(0, 1, 2, 1, 1, 2, 8), {1, 1, 0.6, 1.5, 0}},
      {"Eurocode situation 16: special", anfrage(0, 1, 2, 1, 16, 2, 9), {1, 0.5, 0, 1.0, 0}},
      {"Eurocode situation 4", anfrage(0, 1, 2, 1, 4, 2, 7), {1, 0.5, 0.5, 1.0, 0}},
      {"Eurocode situation 4, kind 3", anfrage(0, 1, 2, 1, 4, 3, 1), {1, 1, 1, 1.0, 1.0}},
      {"Eurocode situation 8: zero", anfrage(0, 1, 2, 1, 8, 1, 1), {0, 0, 0, 0, 0}},
      {"Eurocode SLS rare", anfrage(0, 2, 2, 1, 1, 2, 1), {1, 1, 0.7, 1.0, 0}},
      {"Eurocode SLS rare, permanent", anfrage(0, 2, 2, 1, 1, 1, 1), {1, 1, 1, 1.0, 1.0}},
      {"Eurocode SLS frequent", anfrage(0, 2, 2, 2, 1, 2, 8), {1, 0.2, 0, 1.0, 0}},
      {"Eurocode SLS quasi-permanent", anfrage(0, 2, 2, 4, 1, 2, 11), {1, 0.5, 0.5, 1.0, 0}},
      {"Eurocode SLS other variant", anfrage(0, 2, 2, 8, 1, 2, 11), {0, 0, 0, 0, 0}},
      {"Eurocode SLS situation 2: no row", anfrage(0, 2, 2, 1, 2, 1, 1), {0, 0, 0, 0, 0}},
      {"DIN 18800 persistent ULS", anfrage(0, 1, 4, 1, 1, 2, 1), {1, 1, 0.9, 1.5, 0}},
      {"DIN 18800 persistent SLS", anfrage(0, 2, 4, 1, 1, 2, 1), {1, 1, 0.9, 1.5, 0}},
      {"DIN 18800 situation 2 ULS", anfrage(0, 1, 4, 1, 2, 2, 1), {1, 0.9, 0.9, 1.0, 0}},
      {"DIN 18800 situation 2 SLS: no row", anfrage(0, 2, 4, 1, 2, 2, 1), {0, 0, 0, 0, 0}},
      {"DIN 18800 situation 4: zero", anfrage(0, 1, 4, 1, 4, 1, 1), {0, 0, 0, 0, 0}},
      {"DIN 18800 situation 8: zero", anfrage(0, 2, 4, 1, 8, 1, 1), {0, 0, 0, 0, 0}},
      {"older codes, check 1", anfrage(1, 1, 8, 1, 1, 4, 1), {1, 1, 1, 0.5714, 0}},
      {"older codes, check 2", anfrage(2, 2, 8, 1, 4, 2, 1), {1, 1, 1, 0.8, 0}},
      {"older codes, other check", anfrage(3, 1, 8, 1, 8, 2, 1), {1, 1, 1, 1.0, 0}},
      {"older codes, permanent", anfrage(3, 1, 8, 1, 8, 1, 1), {1, 1, 1, 1.0, 1.0}},
      {"limit state 3: no row", anfrage(0, 3, 1, 1, 1, 1, 1), {0, 0, 0, 0, 0}},
      {"kind 0: nothing", anfrage(0, 1, 1, 1, 1, 0, 1), {0, 0, 0, 0, 0}},
  };
  for (const Fall& f : faelle) vergleiche(Frage(&f.q), f.expected, f.was);
}

// What fake_ec1 will report. These are globals because the installed function gets only the two
// output pointers and no context of its own.
int lead_switch = 0, wind_switch = 0, block_present = 0;
int fake_ec1(int* lead, int* wind) {
  *lead = lead_switch;
  *wind = wind_switch;
  // A 0 here makes the lookup disregard both switches: the row "no block" sets them to 2 and the
  // leading factor stays 1.0.
  return block_present;
}

TEST(ActionFactorRows, AnnexSwitchesTheLeadingFactorOfChecks81_82_224) {
  Set_Annex_Lead_Psi_Function(fake_ec1);
  struct Fall {
    const char* was;
    int present, lead, wind;
    FactorRequest q;
    Ergebnis expected;
  };
  const Fall faelle[] = {
      {"no block", 0, 2, 2, anfrage(82, 1, 4, 1, 1, 2, 8), {1, 1.0, 0.9, 1.5, 0}},
      {"switches 1", 1, 1, 1, anfrage(82, 1, 4, 1, 1, 2, 8), {1, 1.0, 0.9, 1.5, 0}},
      {"wind switch, wind", 1, 1, 2, anfrage(82, 1, 4, 1, 1, 2, 8), {1, 0.9, 0.9, 1.5, 0}},
      {"wind switch, other sub-code", 1, 1, 2, anfrage(82, 1, 4, 1, 1, 2, 1), {1, 1.0, 0.9, 1.5, 0}},
      {"lead switch, wind stays", 1, 2, 1, anfrage(82, 1, 4, 1, 1, 2, 8), {1, 1.0, 0.9, 1.5, 0}},
      {"lead switch, other sub-code", 1, 2, 1, anfrage(224, 1, 4, 1, 1, 4, 1), {1, 0.9, 0.9, 1.5, 0}},
      {"lead switch, Eurocode special", 1, 2, 0, anfrage(81, 1, 2, 1, 1, 2, 1), {1, 0.3, 0.3, 1.0, 0}},
      {"lead switch, leading factor 0", 1, 2, 2, anfrage(81, 1, 2, 1, 2, 2, 8), {0, 0, 0, 0, 0}},
      {"other check code", 1, 2, 2, anfrage(80, 1, 4, 1, 1, 2, 1), {1, 1.0, 0.9, 1.5, 0}},
  };
  for (const Fall& f : faelle) {
    // The three globals must be set before Frage runs, since fake_ec1 reads them during the
    // lookup.
    block_present = f.present;
    lead_switch = f.lead;
    wind_switch = f.wind;
    vergleiche(Frage(&f.q), f.expected, f.was);
  }
  // Without this the switches of the last row would still act on later lookups for these checks.
  Set_Annex_Lead_Psi_Function(nullptr);
}

// Records what the check module is asked.
struct Aufruf {
  int calls, check, type;
  // Kept only to compare the address; the words themselves are not read.
  const int* data;
} aufruf;
void aufzeichnen(int check, int type, const int* data, double* a, double* b, double* s, double* i) {
  // The right side is built from the old count before the assignment, so calls keeps adding up
  // while the other members show the latest call.
  aufruf = {aufruf.calls + 1, check, type, data};
  *a = 0.8;
  *b = 0.5;
  *s = 1.35;
  *i = 0.0;
}

TEST(ActionFactorRows, CheckModuleGetsTheDataWordsOfTheCheck) {
  Set_Check_Factors_Function(aufzeichnen);
  const int words[20] = {7};
  // Family 48 is asked here and family 16 further down; both reach the check module for action
  // type 104.
  FactorRequest q{542, 1, 48, 1, 1, 2, 1, 104, 0, words};
  vergleiche(Frage(&q), {1, 0.8, 0.5, 1.35, 0}, "code family 48");
  // The count starts from static zero and is not reset here, so it holds only if aufzeichnen has
  // not been called before in the process.
  EXPECT_EQ(aufruf.calls, 1);
  EXPECT_EQ(aufruf.check, 542);
  EXPECT_EQ(aufruf.type, 104);
  EXPECT_EQ(aufruf.data, words);
  q.check_data = nullptr;
  q.code_family = 16;
  Frage(&q);
  // Null check data is handed on as null and not replaced by some default block.
  EXPECT_EQ(aufruf.data, nullptr);
  q.action_type_code = 100;  // not a type of the check module
  vergleiche(Frage(&q), {0, 0, 0, 0, 0}, "action type 100");
  // Still 2, from the requests with and without data words: type 100 is turned away before the
  // module is asked, rather than after its answer.
  EXPECT_EQ(aufruf.calls, 2);
  Set_Check_Factors_Function(nullptr);
}

Ergebnis host_answer;
// Ignores the request and writes through its four pointers unchecked, so a caller must give it
// real storage.
int host(const FactorRequest*, double* a, double* b, double* s, double* i) {
  *a = host_answer.a;
  *b = host_answer.b;
  *s = host_answer.s;
  *i = host_answer.i;
  return host_answer.result;
}

// The counterpart of Frage that goes through the hook wrapper instead of calling the lookup
// directly.
Ergebnis ueber_haken(const FactorRequest* q) {
  Ergebnis e{};
  e.result = Get_Action_Factors_Hook(q, &e.a, &e.b, &e.s, &e.i);
  return e;
}

// The wrapper turns a non-zero answer into all zeros when both combination factors or both partial
// factors are 0. One non-zero value in each pair is enough, as in 0/0.5 with 0/1.0. An answer of 0
// keeps whatever factors the host wrote.
TEST(ActionFactorRows, HookWrapperClearsFactorsThatCannotAct) {
  vergleiche(ueber_haken(nullptr), {1, 1.0, 0.7, 1.5, 0}, "no host hook: the lookup");
  // Installing returns the previous hook, null at this point; the last line of the test gets host
  // back in the same way.
  EXPECT_EQ(Set_Action_Factors_Host_Hook(host), nullptr);
  struct Fall {
    const char* was;
    Ergebnis host, expected;
  };
  const Fall faelle[] = {
      {"plain answer", {1, 0.7, 0.5, 1.35, 1.0}, {1, 0.7, 0.5, 1.35, 1.0}},
      {"no combination factor", {1, 0, 0, 1.35, 1.0}, {0, 0, 0, 0, 0}},
      {"no partial factor", {1, 0.7, 0.5, 0, 0}, {0, 0, 0, 0, 0}},
      {"one of each suffices", {1, 0, 0.5, 0, 1.0}, {1, 0, 0.5, 0, 1.0}},
      {"a zero answer is passed on", {0, 0.7, 0.5, 1.35, 1.0}, {0, 0.7, 0.5, 1.35, 1.0}},
  };
  for (const Fall& f : faelle) {
    host_answer = f.host;
    vergleiche(ueber_haken(nullptr), f.expected, f.was);
  }
  // The 0 is the result of the last row, still held in host_answer; the plain lookup would have
  // answered 1. Since host writes unchecked, the wrapper must not pass these null pointers on to
  // it.
  EXPECT_EQ(Get_Action_Factors_Hook(nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Set_Action_Factors_Host_Hook(nullptr), host);
}

TEST(ActionFactorRows, KeyedTablesAreReadAtTheMomentOfTheLookup) {
  int n = 0;
  double* psi0 = Find_Factor_Table("DIN1045_psi_0", &n);
  // Both ASSERTs come before the first write, so leaving the test early cannot leave changed
  // tables behind.
  ASSERT_NE(psi0, nullptr);
  // One entry per sub-code from 1 to 11, with sub-code n at index n - 1; this fits the row for
  // sub-code 12, which finds nothing.
  EXPECT_EQ(n, 11);
  ASSERT_NE(Find_Factor_Table("DIN18800_gamma_sup1_spec", &n), nullptr);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(Find_Factor_Table("Eurocode_gebrauch_sup", &n), nullptr);  // written by the annex only
  // The key must match exactly; a single trailing character is enough to miss.
  EXPECT_EQ(Find_Factor_Table("DIN1045_psi_0:", &n), nullptr);
  EXPECT_EQ(Find_Factor_Table(nullptr, &n), nullptr);
  // The pointer leads into the live table, so this changes the second combination factor for
  // sub-code 1 from 0.7 to 0.65 at the next lookup.
  psi0[0] = 0.65;
  // Index 1 belongs to kind 2, so the rare Eurocode serviceability request gets a partial factor
  // of 1.2 instead of 1.0.
  Get_Factor_Tables()->Eurocode_gebrauch_sup[1] = 1.2;
  vergleiche(Frage(anfrage(0, 1, 1, 1, 1, 2, 1)), {1, 1.0, 0.65, 1.5, 0}, "changed psi 0");
  vergleiche(Frage(anfrage(0, 2, 2, 1, 1, 2, 1)), {1, 1.0, 0.7, 1.2, 0}, "changed annex table");
  // The tables are shared by the whole process, and the other tests expect default values, so the
  // changes have to be undone here.
  Reset_Factor_Tables();
  vergleiche(Frage(anfrage(0, 1, 1, 1, 1, 2, 1)), {1, 1.0, 0.7, 1.5, 0}, "defaults again");
}

}  // namespace
