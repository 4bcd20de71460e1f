// Factor tables of the load and check model with their defaults, and the
// lookup that picks the tables for a request.
#include "stelvo/zelkextr/action_factors.h"

namespace {

typedef double Gamma[6];  // by action kind 1 ... 6
typedef double Psi[11];   // by action sub-code 1 ... 11

struct Factor_Tables {
  Gamma gamma_sup_gebrauch_allways = {1.0, 1.0, 1.0, 1.0, 1.0, 0};
  Gamma gamma_inf_gebrauch_allways = {1.0, 0, 0, 0, 1.0, 0};
  Gamma gamma_altenorm_allways_inf = {1.0, 0, 0, 0, 0, 0};
  Gamma gamma_altenorm_allways_sup = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  Gamma gamma_altenorm_NCHW001_sup = {1.0, 1.0, 1.0, 0.5714, 1.0, 1.0};
  Gamma gamma_altenorm_NCHW002_sup = {1.0, 0.8, 0.8, 1.0, 1.0, 0.8};
  Gamma DIN1045_gamma_inf1_linear_norm = {1.0, 0, 0, 0, 1.0, 0};
  Gamma DIN1045_gamma_sup1_linear_norm = {1.35, 1.5, 1.35, 1.0, 1.0, 0};
  Gamma DIN1045_gamma_sup1_nonlin_norm = {1.35, 1.5, 1.35, 1.5, 1.0, 0};
  Gamma DIN1045_gamma_inf1_linear_spec = {1.0, 0, 1.0, 0, 1.0, 1.0};
  Gamma DIN1045_gamma_sup1_linear_spec = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  Gamma DIN1045_gamma_inf1_linear_nor1 = {0.9, 0, 0, 0, 1.0, 0};
  Gamma DIN1045_gamma_sup1_linear_nor1 = {1.1, 1.5, 1.35, 1.0, 1.0, 0};
  Gamma DIN1045_gamma_sup1_nonlin_nor1 = {1.1, 1.5, 1.35, 1.5, 1.0, 0};
  Gamma DIN1045_gamma_inf1_linear_spe1 = {1.0, 0, 1.0, 0, 1.0, 1.0};
  Gamma DIN1045_gamma_sup1_linear_spe1 = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  Gamma DIN1045_gamma_inf1_linear_nor2 = {0.95, 0, 0, 0, 1.0, 0};
  Gamma DIN1045_gamma_sup1_linear_nor2 = {1.05, 1.5, 1.35, 1.0, 1.0, 0};
  Gamma DIN1045_gamma_sup1_nonlin_nor2 = {1.05, 1.5, 1.35, 1.5, 1.0, 0};
  Gamma DIN1045_gamma_inf1_linear_spe2 = {1.0, 0, 0, 0, 1.0, 1.0};
  Gamma DIN1045_gamma_sup1_linear_spe2 = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  Gamma DIN1045_gamma_sup1_linear_mued = {1.0, 1.0, 0, 1.0, 1.0, 0};
  Gamma DIN1045_gamma_inf1_linear_mued = {1.0, 0, 0, 1.0, 1.0, 0};
  Gamma Eurocode_gamma_inf1_norm = {1.0, 0, 0, 0, 1.0, 0};
  Gamma Eurocode_gamma_sup1_norm = {1.35, 1.5, 1.35, 1.0, 1.0, 0};
  Gamma Eurocode_gamma_inf1_spec = {1.0, 0, 1.0, 0, 1.0, 1.0};
  Gamma Eurocode_gamma_sup1_spec = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  Gamma Eurocode_gebrauch_sup = {1.0, 1.0, 1.0, 1.0, 1.0, 0};
  Gamma Eurocode_gebrauch_inf = {1.0, 0, 1.0, 0, 1.0, 0};
  Gamma Eurocode_situation4_sup = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  Gamma Eurocode_situation4_inf = {1.0, 0, 1.0, 0, 1.0, 1.0};
  Gamma DIN18800_gamma_inf1_norm = {1.0, 0, 0, 0, 1.0, 0};
  Gamma DIN18800_gamma_sup1_norm = {1.35, 1.5, 1.5, 1.5, 1.2, 0};
  Gamma DIN18800_gamma_inf1_spec = {1.0, 0, 0, 0, 1.0, 0};
  Gamma DIN18800_gamma_sup1_spec = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  Gamma gamma_zero = {};

  Psi DIN1045_psi_X = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  Psi DIN1045_psi_0 = {0.7, 0.7, 1.0, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1.0, 0.8};
  Psi DIN1045_psi_1 = {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1.0, 0.7};
  Psi DIN1045_psi_2 = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1.0, 0.5};
  Psi DIN1045_psi_0snow = {0.7, 0.7, 1.0, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1.0, 0.8};
  Psi DIN1045_psi_1snow = {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1.0, 0.7};
  Psi DIN1045_psi_2snow = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1.0, 0.5};
  Psi DIN1045_psi_mued = {1.0, 1.0, 1.0, 1.0, 1.0, 0, 0, 0, 0.5, 1.0, 0};
  Psi Eurocode_psi_X = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  Psi Eurocode_psi_0 = {0.7, 0.7, 1.0, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1.0, 0.8};
  Psi Eurocode_psi_1 = {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1.0, 0.7};
  Psi Eurocode_psi_2 = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1.0, 0.5};
  Psi Eurocode_situation4 = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1.0, 0.5};
  Psi DIN18800_psi_N = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  Psi DIN18800_psi_H = {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9};
  Psi psi_zero = {};
};

Factor_Tables& tables() {
  static Factor_Tables t;
  return t;
}

constexpr FactorRequest kDefaultRequest = {0, 1, 1, 2, 1, 2, 1, -1, 0, nullptr};

Check_Factors_Function check_factors = nullptr;

struct Choice {
  const double* a = nullptr;  // leading combination factor
  const double* b = nullptr;  // accompanying combination factor
  const double* s = nullptr;  // upper partial factor
  const double* i = nullptr;  // lower partial factor
};

// The four tables of a request; false when no case applies.
bool choose(const FactorRequest& q, Choice& c) {
  Factor_Tables& t = tables();
  const bool snow = q.flags & 1;
  const int cc = q.check_code, g = q.situation, v = q.variant;
  auto set = [&c](const double* a, const double* b, const double* s, const double* i) {
    c = {a, b, s, i};
    return true;
  };
  auto zero = [&]() { return set(t.psi_zero, t.psi_zero, t.gamma_zero, t.gamma_zero); };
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
        const bool special = g == 2 || g == 16 || (g == 1 && (cc == 81 || cc == 82 || cc == 224));
        if (special)
          return set(t.Eurocode_psi_1, t.Eurocode_psi_2, t.Eurocode_gamma_sup1_spec, t.Eurocode_gamma_inf1_spec);
        if (g == 1 && cc == 43) {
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
      if (g == 1) return set(t.DIN18800_psi_N, t.DIN18800_psi_H, t.DIN18800_gamma_sup1_norm, t.DIN18800_gamma_inf1_norm);
      if (g == 2 && q.limit_state == 1)
        return set(t.DIN18800_psi_H, t.DIN18800_psi_H, t.DIN18800_gamma_sup1_spec, t.DIN18800_gamma_inf1_spec);
      if (g == 4 || g == 8) return zero();
      return false;
    case 8:
      if (cc == 1) return set(t.DIN1045_psi_X, t.DIN1045_psi_X, t.gamma_altenorm_NCHW001_sup, t.gamma_altenorm_allways_inf);
      if (cc == 2) return set(t.DIN1045_psi_X, t.DIN1045_psi_X, t.gamma_altenorm_NCHW002_sup, t.gamma_altenorm_allways_inf);
      return set(t.DIN1045_psi_X, t.DIN1045_psi_X, t.gamma_altenorm_allways_sup, t.gamma_altenorm_allways_inf);
    default:
      return false;
  }
}

}  // namespace

void Set_Check_Factors_Function(Check_Factors_Function function) { check_factors = function; }

int Get_Action_Factors(const FactorRequest* request, double* psi_leit, double* psi_begleit, double* gamma_sup,
                       double* gamma_inf) {
  const FactorRequest& q = request ? *request : kDefaultRequest;
  double a = 0, b = 0, s = 0, i = 0;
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
    if (q.action_type_code <= 100 || !check_factors) return answer(0);
    check_factors(q.check_code, q.action_type_code, q.name ? q.name : "", &a, &b, &s, &i);
    if (a == 0 && b == 0) return answer(0);
    return partial_test();
  }

  int f = q.action_kind;
  if ((q.situation == 2 && f == 7) || (f == 6 && q.situation == 4)) return answer(0);
  if (f > 98 || f == 7) f = 6;
  Choice c;
  if (f < 1 || f > 6 || !choose(q, c)) return answer(0);

  if (f == 1 || f == 3 || f == 5 || f == 6) {
    a = b = 1.0;
    s = c.s[f - 1];
    i = c.i[f - 1];
    return partial_test();
  }
  const int sub = q.action_subcode;
  if (sub < 1 || sub > 11) return answer(0);
  a = c.a[sub - 1];
  b = c.b[sub - 1];
  s = c.s[f - 1];
  i = c.i[f - 1];
  if (a == 0 && b == 0) return answer(0);
  return partial_test();
}
