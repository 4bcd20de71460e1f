// Factor tables of the load and check model with their defaults, and the
// lookup that picks the tables for a request.
#include "stelvo/zelkextr/action_factors.h"

#include <cstring>

namespace {

// Looks up, for one action in one design check, a leading and an accompanying combination factor
// and an upper and a lower partial factor. Get_Action_Factors_Hook passes a request to
// Get_Action_Factors unless a host function takes it over; choose then picks four tables by code
// family, limit state, situation, variant and check code, and the action's kind and subcode index
// them. The constant defaults seed one editable copy that the lookups share, so a change made
// through Get_Factor_Tables or Find_Factor_Table shows in later answers until Reset_Factor_Tables.
// The hooks are shared in the same way and stay until replaced.
constexpr FactorTables kDefaultTables = {
    .gamma_sup_gebrauch_allways = {1.0, 1.0, 1.0, 1.0, 1.0, 0},
    .gamma_inf_gebrauch_allways = {1.0, 0, 0, 0, 1.0, 0},
    .gamma_altenorm_allways_inf = {1.0, 0, 0, 0, 0, 0},
    .gamma_altenorm_allways_sup = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    .gamma_altenorm_NCHW001_sup = {1.0, 1.0, 1.0, 0.5714, 1.0, 1.0},  // 4/7 to four decimals
    .gamma_altenorm_NCHW002_sup = {1.0, 0.8, 0.8, 1.0, 1.0, 0.8},
    .DIN1045_gamma_inf1_linear_norm = {1.0, 0, 0, 0, 1.0, 0},
    .DIN1045_gamma_sup1_linear_norm = {1.35, 1.5, 1.35, 1.0, 1.0, 0},
    .DIN1045_gamma_sup1_nonlin_norm = {1.35, 1.5, 1.35, 1.5, 1.0, 0},
    .DIN1045_gamma_inf1_linear_spec = {1.0, 0, 1.0, 0, 1.0, 1.0},
    .DIN1045_gamma_sup1_linear_spec = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    .DIN1045_gamma_inf1_linear_nor1 = {0.9, 0, 0, 0, 1.0, 0},
    .DIN1045_gamma_sup1_linear_nor1 = {1.1, 1.5, 1.35, 1.0, 1.0, 0},
    .DIN1045_gamma_sup1_nonlin_nor1 = {1.1, 1.5, 1.35, 1.5, 1.0, 0},
    .DIN1045_gamma_inf1_linear_spe1 = {1.0, 0, 1.0, 0, 1.0, 1.0},
    .DIN1045_gamma_sup1_linear_spe1 = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    .DIN1045_gamma_inf1_linear_nor2 = {0.95, 0, 0, 0, 1.0, 0},
    .DIN1045_gamma_sup1_linear_nor2 = {1.05, 1.5, 1.35, 1.0, 1.0, 0},
    .DIN1045_gamma_sup1_nonlin_nor2 = {1.05, 1.5, 1.35, 1.5, 1.0, 0},
    .DIN1045_gamma_inf1_linear_spe2 = {1.0, 0, 0, 0, 1.0, 1.0},
    .DIN1045_gamma_sup1_linear_spe2 = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    .DIN1045_gamma_sup1_linear_mued = {1.0, 1.0, 0, 1.0, 1.0, 0},
    .DIN1045_gamma_inf1_linear_mued = {1.0, 0, 0, 1.0, 1.0, 0},
    .Eurocode_gamma_inf1_norm = {1.0, 0, 0, 0, 1.0, 0},
    .Eurocode_gamma_sup1_norm = {1.35, 1.5, 1.35, 1.0, 1.0, 0},
    .Eurocode_gamma_inf1_spec = {1.0, 0, 1.0, 0, 1.0, 1.0},
    .Eurocode_gamma_sup1_spec = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    .Eurocode_gebrauch_sup = {1.0, 1.0, 1.0, 1.0, 1.0, 0},
    .Eurocode_gebrauch_inf = {1.0, 0, 1.0, 0, 1.0, 0},
    .Eurocode_situation4_sup = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    .Eurocode_situation4_inf = {1.0, 0, 1.0, 0, 1.0, 1.0},
    .DIN18800_gamma_inf1_norm = {1.0, 0, 0, 0, 1.0, 0},
    .DIN18800_gamma_sup1_norm = {1.35, 1.5, 1.5, 1.5, 1.2, 0},
    .DIN18800_gamma_inf1_spec = {1.0, 0, 0, 0, 1.0, 0},
    .DIN18800_gamma_sup1_spec = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    .gamma_zero = {},
    .DIN1045_psi_X = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    .DIN1045_psi_0 = {0.7, 0.7, 1.0, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1.0, 0.8},
    .DIN1045_psi_1 = {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1.0, 0.7},
    .DIN1045_psi_2 = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1.0, 0.5},
    .DIN1045_psi_0snow = {0.7, 0.7, 1.0, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1.0, 0.8},
    .DIN1045_psi_1snow = {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1.0, 0.7},
    .DIN1045_psi_2snow = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1.0, 0.5},
    .DIN1045_psi_mued = {1.0, 1.0, 1.0, 1.0, 1.0, 0, 0, 0, 0.5, 1.0, 0},
    .Eurocode_psi_X = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    .Eurocode_psi_0 = {0.7, 0.7, 1.0, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1.0, 0.8},
    .Eurocode_psi_1 = {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1.0, 0.7},
    .Eurocode_psi_2 = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1.0, 0.5},
    .Eurocode_situation4 = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1.0, 0.5},
    .DIN18800_psi_N = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    .DIN18800_psi_H = {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9},
    .psi_zero = {},
};

FactorTables& tables() {
  // Filled from the defaults on first use and never moved, so pointers into it stay valid after a
  // reset, which assigns in place.
  static FactorTables t = kDefaultTables;
  return t;
}

// The keys of "nachweis.val".
#define GAMMA(key) {#key, &FactorTables::key}
// The macro spells each key from the member's own name, so renaming a member also renames its key.
// The gebrauch and situation4 tables of the Eurocode and the two zero tables have no key and are
// reached through Get_Factor_Tables.
const struct {
  const char* key;
  Gamma_Table FactorTables::*table;
} kGammaKeys[] = {
    GAMMA(gamma_sup_gebrauch_allways),     GAMMA(gamma_inf_gebrauch_allways),     GAMMA(gamma_altenorm_allways_inf),
    GAMMA(gamma_altenorm_allways_sup),     GAMMA(gamma_altenorm_NCHW001_sup),     GAMMA(gamma_altenorm_NCHW002_sup),
    GAMMA(DIN1045_gamma_inf1_linear_norm), GAMMA(DIN1045_gamma_sup1_linear_norm), GAMMA(DIN1045_gamma_sup1_nonlin_norm),
    GAMMA(DIN1045_gamma_inf1_linear_spec), GAMMA(DIN1045_gamma_sup1_linear_spec), GAMMA(DIN1045_gamma_inf1_linear_nor1),
    GAMMA(DIN1045_gamma_sup1_linear_nor1), GAMMA(DIN1045_gamma_sup1_nonlin_nor1), GAMMA(DIN1045_gamma_inf1_linear_spe1),
    GAMMA(DIN1045_gamma_sup1_linear_spe1), GAMMA(DIN1045_gamma_inf1_linear_nor2), GAMMA(DIN1045_gamma_sup1_linear_nor2),
    GAMMA(DIN1045_gamma_sup1_nonlin_nor2), GAMMA(DIN1045_gamma_inf1_linear_spe2), GAMMA(DIN1045_gamma_sup1_linear_spe2),
    GAMMA(DIN1045_gamma_sup1_linear_mued), GAMMA(DIN1045_gamma_inf1_linear_mued), GAMMA(Eurocode_gamma_inf1_norm),
    GAMMA(Eurocode_gamma_sup1_norm),       GAMMA(Eurocode_gamma_inf1_spec),       GAMMA(Eurocode_gamma_sup1_spec),
    GAMMA(DIN18800_gamma_inf1_norm),       GAMMA(DIN18800_gamma_sup1_norm),       GAMMA(DIN18800_gamma_inf1_spec),
    GAMMA(DIN18800_gamma_sup1_spec),
};
#undef GAMMA
#define PSI(key) {#key, &FactorTables::key}
const struct {
  const char* key;
  Psi_Table FactorTables::*table;
} kPsiKeys[] = {
    PSI(DIN1045_psi_X),     PSI(DIN1045_psi_0),     PSI(DIN1045_psi_1),     PSI(DIN1045_psi_2),
    PSI(DIN1045_psi_0snow), PSI(DIN1045_psi_1snow), PSI(DIN1045_psi_2snow), PSI(DIN1045_psi_mued),
    PSI(Eurocode_psi_X),    PSI(Eurocode_psi_0),    PSI(Eurocode_psi_1),    PSI(Eurocode_psi_2),
    PSI(DIN18800_psi_N),    PSI(DIN18800_psi_H),
};
#undef PSI

constexpr FactorRequest kDefaultRequest = {0, 1, 1, 2, 1, 2, 1, -1, 0, nullptr};

// What the host installs: the check module's factors, the annex's switches of
// the leading psi, and a replacement of the whole factor lookup.
struct Factor_Hooks {
  Check_Factors_Function check_factors;
  Annex_Lead_Psi_Function annex_switches;
  // Consulted by Get_Action_Factors_Hook alone, so a host function may fall back on
  // Get_Action_Factors without calling itself.
  Action_Factors_Function host_hook;
};
Factor_Hooks hooks = {};

struct Choice {
  // a and b point to tables of 11 entries read at subcode - 1, s and i to tables of 6 read at kind
  // - 1. They point into the live copy, not to a snapshot.
  const double* a = nullptr;  // leading combination factor
  const double* b = nullptr;  // accompanying combination factor
  const double* s = nullptr;  // upper partial factor
  const double* i = nullptr;  // lower partial factor
};

// The four tables of a request; false when no case applies.
bool choose(const FactorRequest& q, Choice& c) {
  FactorTables& t = tables();
  const bool snow = q.flags & 1;
  const int cc = q.check_code, g = q.situation, v = q.variant;
  auto set = [&c](const double* a, const double* b, const double* s, const double* i) {
    c = {a, b, s, i};
    return true;
  };
  // Counts as a case found, yet the lookup still ends in 0, because all-zero factors fail its
  // later tests.
  auto zero = [&]() { return set(t.psi_zero, t.psi_zero, t.gamma_zero, t.gamma_zero); };
  // By default the snow tables differ only at subcode 7, for example 0.7 instead of 0.5 in psi_0.
  // Code family 2 has no such pair and ignores the bit.
  const double* psi0 = snow ? t.DIN1045_psi_0snow : t.DIN1045_psi_0;
  const double* psi1 = snow ? t.DIN1045_psi_1snow : t.DIN1045_psi_1;
  const double* psi2 = snow ? t.DIN1045_psi_2snow : t.DIN1045_psi_2;
  auto din1045_spec = [&](const double* a, const double* b) {
    if (v == 2) return set(a, b, t.DIN1045_gamma_sup1_linear_spe1, t.DIN1045_gamma_inf1_linear_spe1);
    if (v == 4) return set(a, b, t.DIN1045_gamma_sup1_linear_spe2, t.DIN1045_gamma_inf1_linear_spe2);
    return set(a, b, t.DIN1045_gamma_sup1_linear_spec, t.DIN1045_gamma_inf1_linear_spec);
  };
  auto serviceability = [&](const double* x, const double* p0, const double* p1, const double* p2,
                            const double* s, const double* i) {
    if (v == 1) return set(x, p0, s, i);
    if (v == 2) return set(p1, p2, s, i);
    if (v == 4) return set(p2, p2, s, i);
    // Any other variant clears the combination factors but keeps the partial ones: kinds 2 and 4
    // then answer 0, while kinds 1, 3 and 5, which take 1.0 without these tables, still count.
    return set(t.psi_zero, t.psi_zero, s, i);
  };

  switch (q.code_family) {
    case 1:
      if (q.limit_state == 1) {
        if (g == 1 || g == 16) {
          if (cc == 33)
            return set(t.DIN1045_psi_mued, t.DIN1045_psi_mued, t.DIN1045_gamma_sup1_linear_mued,
                       t.DIN1045_gamma_inf1_linear_mued);
          if (cc == 71 || cc == 72 || cc == 124)
            return set(psi1, psi2, t.DIN1045_gamma_sup1_linear_spec, t.DIN1045_gamma_inf1_linear_spec);
          // By default the variants differ only in kind 1: upper and lower factor are 1.1 and 0.9
          // for variant 2, 1.05 and 0.95 for variant 4, otherwise 1.35 and 1.0. The check codes
          // above come first because their tables hold for any variant.
          if (v == 2) return set(t.DIN1045_psi_X, psi0, t.DIN1045_gamma_sup1_linear_nor1, t.DIN1045_gamma_inf1_linear_nor1);
          if (v == 4) return set(t.DIN1045_psi_X, psi0, t.DIN1045_gamma_sup1_linear_nor2, t.DIN1045_gamma_inf1_linear_nor2);
          return set(t.DIN1045_psi_X, psi0, t.DIN1045_gamma_sup1_linear_norm, t.DIN1045_gamma_inf1_linear_norm);
        }
        if (g == 2) return din1045_spec(psi1, psi2);
        if (g == 4) return din1045_spec(psi2, psi2);
        if (g == 8) return zero();
        return false;
      }
      if (q.limit_state == 2 && g == 1)
        return serviceability(t.DIN1045_psi_X, psi0, psi1, psi2, t.gamma_sup_gebrauch_allways,
                              t.gamma_inf_gebrauch_allways);
      return false;
    case 2:
      if (q.limit_state == 1) {
        // Must precede the general case below, which would otherwise take situation 1 with these
        // check codes. Situation 16 belongs here, while family 1 treats it like situation 1.
        const bool special = g == 2 || g == 16 || (g == 1 && (cc == 81 || cc == 82 || cc == 224));
        if (special)
          return set(t.Eurocode_psi_1, t.Eurocode_psi_2, t.Eurocode_gamma_sup1_spec, t.Eurocode_gamma_inf1_spec);
        if (g == 1 && cc == 43) {
          // Flag bit 0x10000 switches check code 43 from full combination factors to psi_1 and
          // psi_2; the partial factors stay the same.
          const bool ec = q.flags & 0x10000;
          return set(ec ? t.Eurocode_psi_1 : t.Eurocode_psi_X, ec ? t.Eurocode_psi_2 : t.Eurocode_psi_X,
                     t.Eurocode_gebrauch_sup, t.Eurocode_gebrauch_inf);
        }
        if (g == 1) return set(t.Eurocode_psi_X, t.Eurocode_psi_0, t.Eurocode_gamma_sup1_norm, t.Eurocode_gamma_inf1_norm);
        if (g == 4)
          return set(t.Eurocode_situation4, t.Eurocode_situation4, t.Eurocode_situation4_sup,
                     t.Eurocode_situation4_inf);
        if (g == 8) return zero();
        return false;
      }
      if (q.limit_state == 2 && g == 1)
        return serviceability(t.Eurocode_psi_X, t.Eurocode_psi_0, t.Eurocode_psi_1, t.Eurocode_psi_2,
                              t.Eurocode_gebrauch_sup, t.Eurocode_gebrauch_inf);
      return false;
    case 4:
      // Situation 1 applies here in any limit state, situation 2 only in limit state 1. By default
      // the leading factor is 1.0 in the first and 0.9 in the second, the accompanying one 0.9 in
      // both.
      if (g == 1) return set(t.DIN18800_psi_N, t.DIN18800_psi_H, t.DIN18800_gamma_sup1_norm, t.DIN18800_gamma_inf1_norm);
      if (g == 2 && q.limit_state == 1)
        return set(t.DIN18800_psi_H, t.DIN18800_psi_H, t.DIN18800_gamma_sup1_spec, t.DIN18800_gamma_inf1_spec);
      if (g == 4 || g == 8) return zero();
      return false;
    case 8:
      // Within family 8 the check code alone decides, and the combination factors are full. Any
      // reduction sits in the upper partial factors: by default code 1 lowers kind 4 to 0.5714,
      // code 2 lowers kinds 2, 3 and 6 to 0.8.
      if (cc == 1) return set(t.DIN1045_psi_X, t.DIN1045_psi_X, t.gamma_altenorm_NCHW001_sup, t.gamma_altenorm_allways_inf);
      if (cc == 2) return set(t.DIN1045_psi_X, t.DIN1045_psi_X, t.gamma_altenorm_NCHW002_sup, t.gamma_altenorm_allways_inf);
      return set(t.DIN1045_psi_X, t.DIN1045_psi_X, t.gamma_altenorm_allways_sup, t.gamma_altenorm_allways_inf);
    default:
      return false;
  }
}

// The leading factor under the annex's EN 1991 switches (check codes 81, 82
// and 224): a switch of 2 gives the leading action the accompanying factor.
double annex_leading_factor(const FactorRequest& q, const Choice& c, double leading) {
  if (!hooks.annex_switches || (q.check_code != 81 && q.check_code != 82 && q.check_code != 224)) return leading;
  int lead = 0, wind = 0;
  if (!Annex_Lead_Psi_Switches(&lead, &wind)) return leading;
  const int sub = q.action_subcode;
  // With check code 81 in family 2, limit state 1, a lead switch of 2 takes subcode 1 from 0.5
  // down to 0.3. Subcode 8 obeys the wind switch alone; its default accompanying factor there is
  // 0, so the action then no longer counts.
  if (wind == 2 && sub == 8) return c.b[7];
  if (lead == 2 && sub != 8) return c.b[sub - 1];
  return leading;
}

}  // namespace

FactorTables* Get_Factor_Tables() { return &tables(); }

void Reset_Factor_Tables() { tables() = kDefaultTables; }

// The match is exact, case included. An unknown key gives null and leaves count as it was; a table
// found is the live one, with 6 partial or 11 combination factors.
double* Find_Factor_Table(const char* key, int* count) {
  if (!key) return nullptr;
  for (const auto& k : kGammaKeys)
    if (!std::strcmp(k.key, key)) {
      if (count) *count = 6;
      return tables().*k.table;
    }
  for (const auto& k : kPsiKeys)
    if (!std::strcmp(k.key, key)) {
      if (count) *count = 11;
      return tables().*k.table;
    }
  return nullptr;
}

void Set_Check_Factors_Function(Check_Factors_Function function) { hooks.check_factors = function; }

void Set_Annex_Lead_Psi_Function(Annex_Lead_Psi_Function function) { hooks.annex_switches = function; }

int Annex_Lead_Psi_Switches(int* lead_psi_switch, int* lead_psi_switch_wind) {
  return hooks.annex_switches ? hooks.annex_switches(lead_psi_switch, lead_psi_switch_wind) : 0;
}

// Null restores the built-in lookup; the returned previous function lets a caller put it back
// later.
Action_Factors_Function Set_Action_Factors_Host_Hook(Action_Factors_Function function) {
  const Action_Factors_Function previous = hooks.host_hook;
  hooks.host_hook = function;
  return previous;
}

const FactorRequest& Default_Factor_Request() { return kDefaultRequest; }

int Get_Action_Factors(const FactorRequest* request, double* psi_leit, double* psi_begleit, double* gamma_sup,
                       double* gamma_inf) {
  const FactorRequest& q = request ? *request : kDefaultRequest;
  double a = 0, b = 0, s = 0, i = 0;
  // All returns go through here, so that a result of 0 leaves zeros in each output the caller gave
  // and no half-filled set.
  auto answer = [&](int result) {
    if (!result) a = b = s = i = 0;
    if (psi_leit) *psi_leit = a;
    if (psi_begleit) *psi_begleit = b;
    if (gamma_sup) *gamma_sup = s;
    if (gamma_inf) *gamma_inf = i;
    return result;
  };
  // Both partial factors 0: the action does not count.
  auto partial_test = [&]() { return answer(s == 0 && i == 0 ? 0 : 1); };

  if (q.code_family == 16 || q.code_family == 48) {
    if (q.action_type_code <= 100 || !hooks.check_factors) return answer(0);
    hooks.check_factors(q.check_code, q.action_type_code, q.check_data, &a, &b, &s, &i);
    if (a == 0 && b == 0) return answer(0);
    return partial_test();
  }

  int f = q.action_kind;
  // Needs the kind as given: the next step folds 7 into 6, after which the two could no longer be
  // told apart.
  if ((q.situation == 2 && f == 7) || (f == 6 && q.situation == 4)) return answer(0);
  if (f > 98 || f == 7) f = 6;
  Choice c;
  // Kinds 8 to 98 stop here, as do zero and negative ones, which keeps kind - 1 inside the
  // six-entry tables.
  if (f < 1 || f > 6 || !choose(q, c)) return answer(0);

  if (f == 1 || f == 3 || f == 5 || f == 6) {
    // These kinds take no combination factor from the tables. Kind 1 in family 1, limit state 1,
    // situation 1, variant 1 without a special check code answers 1.0, 1.0, 1.35 and 1.0.
    a = b = 1.0;
    s = c.s[f - 1];
    i = c.i[f - 1];
    return partial_test();
  }
  const int sub = q.action_subcode;
  if (sub < 1 || sub > 11) return answer(0);
  // Kind 2 with subcode 1 in that same case gives 1.0, 0.7, 1.5 and 0.
  a = annex_leading_factor(q, c, c.a[sub - 1]);
  b = c.b[sub - 1];
  s = c.s[f - 1];
  i = c.i[f - 1];
  // In family 1 subcode 6 shows the effect: in situation 1 it leads with 1.0 and counts, in
  // situation 2 its default psi_1 and psi_2 are both 0 and it does not.
  if (a == 0 && b == 0) return answer(0);
  return partial_test();
}

int Get_Action_Factors_Hook(const FactorRequest* request, double* psi_leit, double* psi_begleit,
                            double* gamma_sup, double* gamma_inf) {
  double a = 0, b = 0, s = 0, i = 0;
  int result = hooks.host_hook ? hooks.host_hook(request, &a, &b, &s, &i) : Get_Action_Factors(request, &a, &b, &s, &i);
  if (result) {
    // Holds a host function to the rule the built-in lookup keeps: with both combination or both
    // partial factors 0 the action does not count, and all four become 0.
    if (a == 0 && b == 0) {
      s = i = 0;
      result = 0;
    } else if (s == 0 && i == 0) {
      a = b = 0;
      result = 0;
    }
  }
  if (psi_leit) *psi_leit = a;
  if (psi_begleit) *psi_begleit = b;
  if (gamma_sup) *gamma_sup = s;
  if (gamma_inf) *gamma_inf = i;
  return result;
}
