// Factor hooks of the geotechnical checks.
#include "stelvo/boden/beiwerte_nachweis.h"

#include <string>

#include "stelvo/nad/nad.h"
#include "stelvo/zelkextr/action_factors.h"
#include "stelvo/zelkextr/design_situations.h"

namespace {

// Answers which combination and partial factors apply to one action in one geotechnical check. The
// hooks sort the request by situation, check code and kind of action, read the partial factors
// from the set they are given or use fixed ones, and pass every result through antwort. A return
// of 1 with zero factors means that the action is known but does not count, while 0 means that the
// request is not answered. The two NA hooks share beiwerte_na and differ in the offset of the
// check codes and in the treatment of rare actions in group B.
enum class Klasse { Staendig, Veraenderlich, Aussergewoehnlich, Erdbeben };

// Kinds above 100 are handled before this is asked.
Klasse klasse(int action_kind) {
  if (action_kind == 1) return Klasse::Staendig;
  if (action_kind == 6 || action_kind == 99 || action_kind == 100) return Klasse::Aussergewoehnlich;
  if (action_kind == 7) return Klasse::Erdbeben;
  // Any other number, 0 included, counts as variable.
  return Klasse::Veraenderlich;
}

struct Beiwerte {
  double psi1 = 0, psi2 = 0, sup = 0, inf = 0;
};

int antwort(int result, const Beiwerte& b, double* psi1, double* psi2, double* gamma_sup, double* gamma_inf) {
  const Beiwerte none;
  // A refused request gives zeros even if b is already partly filled. Each output pointer may be
  // null, so a caller can ask for single factors.
  const Beiwerte& out = result ? b : none;
  if (psi1) *psi1 = out.psi1;
  if (psi2) *psi2 = out.psi2;
  if (gamma_sup) *gamma_sup = out.sup;
  if (gamma_inf) *gamma_inf = out.inf;
  return result;
}

enum class Gruppe { Keine, A, B, C, D, E };

Gruppe gruppe(int check, int offset) {
  // Code 211 is tested before the offset is taken off, so it is valid in both numberings. With
  // offset 1000, 1451 becomes 451 and falls into group A, while a plain 451 finds no group.
  if (check == 211) return Gruppe::A;
  switch (check - offset) {
    case 451: case 452: case 455: case 456: case 458: case 459: case 460: case 473: return Gruppe::A;
    case 450: return Gruppe::B;
    case 454: case 457: return Gruppe::C;
    case 470: case 472: case 474: case 475: return Gruppe::D;
    case 471: return Gruppe::E;
    default: return Gruppe::Keine;
  }
}

// The combination factors of the request with the German annex active; the
// annex active before is activated again afterwards.
void psi_deutschland(const FactorRequest& request, Beiwerte& b) {
  FactorRequest copy = request;
  // Situations 8 and 16 become 2 and 4; 1 and 2 both become 1. The change is made in a copy
  // because the caller's request is const and still needed with its own situation.
  copy.situation = request.situation == 8 ? 2 : (request.situation == 16 ? 4 : 1);
  // The name is copied into a string of its own before the switch, so the way back does not depend
  // on the returned text staying unchanged.
  const std::string active = Get_Active_NAD_Name();
  Activate_NAD("Deutschland");
  Get_Action_Factors(&copy, &b.psi1, &b.psi2, nullptr, nullptr);
  Activate_NAD(active.c_str());
}

int beiwerte_na(const FactorRequest* request, const Teilsicherheitsbeiwerte_Satz* set, int variante,
                double* psi1, double* psi2, double* gamma_sup, double* gamma_inf) {
  Beiwerte b;
  if (!request || !set) return antwort(0, b, psi1, psi2, gamma_sup, gamma_inf);
  int s;
  switch (request->situation) {
    case 1: s = BS_P; break;
    case 2: s = BS_T; break;
    case 8: s = BS_A; break;
    case 16: s = BS_E; break;
    default: return antwort(0, b, psi1, psi2, gamma_sup, gamma_inf);
  }
  // Kinds above 100 are answered with all factors 0, before the check code is looked at.
  if (request->action_kind > 100) return antwort(1, b, psi1, psi2, gamma_sup, gamma_inf);
  const Gruppe g = gruppe(request->check_code, variante ? 1000 : 0);
  if (g == Gruppe::Keine) return antwort(0, b, psi1, psi2, gamma_sup, gamma_inf);

  // Only groups A and B use the combination factors of the annex; in the other groups the action
  // enters with its full value.
  if (g == Gruppe::A || g == Gruppe::B)
    psi_deutschland(*request, b);
  else
    b.psi1 = b.psi2 = 1.0;

  // The table is stored row by row with TSB_SITUATIONEN entries each, so s picks the column within
  // row r.
  auto row = [&](int r) { return set->Gamma_Einwirkung[TSB_SITUATIONEN * r + s]; };
  auto gamma = [&b](double sup, double inf) {
    b.sup = sup;
    b.inf = inf;
  };
  // Accidental actions count only in BS-A, earthquakes only in BS-E.
  auto in_situation = [&](int wanted) { gamma(s == wanted ? 1 : 0, s == wanted ? 1 : 0); };
  // Combinations without a line below keep the zero factors and are still answered with 1: in
  // group E only permanent actions count, in group D permanent and variable ones.
  switch (klasse(request->action_kind)) {
    case Klasse::Staendig:
      if (g == Gruppe::A) gamma(row(3), row(4));
      if (g == Gruppe::B) gamma(row(0), row(1));
      if (g == Gruppe::C) gamma(row(7), row(7));
      if (g == Gruppe::D || g == Gruppe::E) gamma(set->Gamma_G_SLS, set->Gamma_G_SLS);
      break;
    case Klasse::Veraenderlich:
      if (g == Gruppe::A) gamma(row(6), 0);
      if (g == Gruppe::B) gamma(row(2), 0);
      if (g == Gruppe::C) gamma(row(8), 0);
      if (g == Gruppe::D) gamma(set->Gamma_Q_SLS, 0);
      break;
    case Klasse::Aussergewoehnlich:
      // In group B the variant treats accidental actions as groups A and C do, with 1 in BS-A and
      // 0 elsewhere. The basic numbering gives 1 unfavourable and 0 favourable in every situation.
      if (g == Gruppe::A || g == Gruppe::C || (g == Gruppe::B && variante)) in_situation(BS_A);
      else if (g == Gruppe::B) gamma(1, 0);
      break;
    case Klasse::Erdbeben:
      if (g == Gruppe::A || g == Gruppe::C || (g == Gruppe::B && variante)) in_situation(BS_E);
      else if (g == Gruppe::B) gamma(1, 0);
      break;
  }
  return antwort(1, b, psi1, psi2, gamma_sup, gamma_inf);
}

}  // namespace

int Get_Beiwerte_Nachweis_NA(const FactorRequest* request, const Teilsicherheitsbeiwerte_Satz* set,
                             double* psi1, double* psi2, double* gamma_sup, double* gamma_inf) {
  return beiwerte_na(request, set, 0, psi1, psi2, gamma_sup, gamma_inf);
}

int Get_Beiwerte_Nachweis_NA_Variante(const FactorRequest* request, const Teilsicherheitsbeiwerte_Satz* set,
                                      double* psi1, double* psi2, double* gamma_sup, double* gamma_inf) {
  return beiwerte_na(request, set, 1, psi1, psi2, gamma_sup, gamma_inf);
}

int Get_Beiwerte_Nachweis_Global(const FactorRequest* request, double* psi1, double* psi2, double* gamma_sup,
                                 double* gamma_inf) {
  Beiwerte b;
  if (!request) return antwort(0, b, psi1, psi2, gamma_sup, gamma_inf);
  const int f = request->action_kind;
  // Here everything above 98 is handled like a permanent action. The test comes before the one for
  // check 403, so these kinds still count there.
  if (f == 1 || f == 6 || f == 7 || f > 98) {
    b = {1, 1, 1, 1};
    return antwort(1, b, psi1, psi2, gamma_sup, gamma_inf);
  }
  // Under permanent loads alone other actions do not count.
  if (request->check_code == 403) return antwort(0, b, psi1, psi2, gamma_sup, gamma_inf);
  // The 0 for gamma_inf keeps a variable action out where it acts favourably.
  b = {1, 1, 1, 0};
  return antwort(1, b, psi1, psi2, gamma_sup, gamma_inf);
}

int Get_Beiwerte_Nachweis_2005(const FactorRequest* request, const Teilsicherheitsbeiwerte_2005_Satz* set,
                               double* psi1, double* psi2, double* gamma_sup, double* gamma_inf) {
  Beiwerte b;
  if (!request || !set) return antwort(0, b, psi1, psi2, gamma_sup, gamma_inf);
  const int sit = request->situation;
  int l;
  // The situation selects one of three load case columns; 4, 8 and 16 share the last one.
  if (sit == 1) l = 0;
  else if (sit == 2) l = 1;
  else if (sit == 4 || sit == 8 || sit == 16) l = 2;
  else return antwort(0, b, psi1, psi2, gamma_sup, gamma_inf);
  // Unlike in beiwerte_na, the combination factors are 1 here; the partial factors stay 0.
  if (request->action_kind > 100) {
    b.psi1 = b.psi2 = 1;
    return antwort(1, b, psi1, psi2, gamma_sup, gamma_inf);
  }
  const int check = request->check_code;
  if (check < 430 || check > 437) return antwort(0, b, psi1, psi2, gamma_sup, gamma_inf);

  auto row = [&](int r) { return set->Gamma_Einwirkung[TSB2005_LASTFAELLE * r + l]; };
  const Klasse k = klasse(request->action_kind);
  // Accidental actions in situation 8 and earthquakes in 16 take the
  // permanent factor; in other situations they do not count.
  const bool selten = k == Klasse::Aussergewoehnlich || k == Klasse::Erdbeben;
  const bool selten_gilt = (k == Klasse::Aussergewoehnlich && sit == 8) || (k == Klasse::Erdbeben && sit == 16);
  double g_sup, g_inf, q_sup;
  // Checks 430 and 437 read rows 0 to 2, 434 and 435 rows 5, 7 and 8. The remaining codes 431,
  // 432, 433 and 436 use one permanent factor for both directions, whatever the load case.
  if (check == 430 || check == 437) {
    g_sup = row(1), g_inf = row(0), q_sup = row(2);
  } else if (check == 434 || check == 435) {
    g_sup = row(5), g_inf = row(7), q_sup = row(8);
  } else {
    g_sup = g_inf = set->Gamma_G_GZ2;
    q_sup = set->Gamma_Q_GZ2;
    // Gaping joint under permanent loads: only permanent actions count.
    if (check == 433 && k != Klasse::Staendig) return antwort(0, b, psi1, psi2, gamma_sup, gamma_inf);
  }
  b.psi1 = b.psi2 = 1;
  // A rare action outside its own situation matches no branch and keeps 0. Kind 7 in check 430
  // gets row(1) for both factors in situation 16, but 0 in situation 8.
  if (k == Klasse::Staendig) b.sup = g_sup, b.inf = g_inf;
  else if (k == Klasse::Veraenderlich) b.sup = q_sup, b.inf = 0;
  else if (selten && selten_gilt) b.sup = b.inf = g_sup;
  return antwort(1, b, psi1, psi2, gamma_sup, gamma_inf);
}
