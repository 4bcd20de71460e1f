// Validation of the member design options (see stbem_validierung.h).
#include "stelvo/design/stbem_validierung.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/desktop/qmu.h"
#include "stelvo/design/materialklassen.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/material/material_set.h"
#include "stelvo/wall/host_betonklasse.h"

namespace {

// The host's class question (null: the host's own) and the class it named
// at the last validation (-1 none).
struct {
  Stbem_Host_Class_Hook frage = nullptr;
  int klasse = -1;
} host;

// The running program as the rules see it: the DIN-Fb programs 114 and 115
// follow 104 and 105, program 35 follows 33.
struct Programm {
  int nummer;
  int kind;
  bool din_fb;
};

Programm Aktuelles_Programm() {
  const int p = CurOb_Application_Number();
  Programm r{p, Stbem_Code_Kind(p), p == 114 || p == 115};
  if (p == 114) r.nummer = 104;
  if (p == 115) r.nummer = 105;
  if (p == 35) r.nummer = 33;
  return r;
}

void Mindestens(double& wert, double grenze, double ersatz) {
  if (wert < grenze) wert = ersatz;
}

// A shear steel beyond the steel list of the kind falls back to the third
// entry.
void Buegelstahl_Pruefen(STBEM_DATA* r, int kind) {
  int count = 0;
  Build_Shear_Steel_List(kind, &count, 0);
  for (std::int32_t* s : {&r->d1_shear_steel, &r->ec2_shear_steel})
    if (*s > count - 1) *s = 2;
}

void Familie_DIN1045(STBEM_DATA* r, const Programm& p) {
  r->d1_creep_shrink = r->ec2_creep_shrink = 0;
  r->d1_joint = r->ec2_joint = 0;
  // These inputs stay off until a setter switches them on again.
  Set_Stbem_Exposure_Classes(0);
  Set_Stbem_Creep_Shrinkage(0);
  Buegelstahl_Pruefen(r, p.kind);
  r->d1_crack_from_load = r->ec2_crack_from_load = r->d88_req_reinf_rules = 1;
  r->d1_reduced_options = r->ec2_reduced_options = 0;
}

void Familie_Neu(STBEM_DATA* r, const Programm& p, std::int32_t sk) {
  const int n = p.nummer;
  if (Stbem_Settings().creep_shrinkage == 0) r->d1_creep_shrink = r->ec2_creep_shrink = 0;
  const bool fuge = n == 32 || ((n == 104 || n == 220) && (sk < 0 || sk == 1 || sk == 2)) || (n == 220 && sk == 3);
  if (!fuge) r->d1_joint = r->ec2_joint = 0;
  if (!(n == 32 || (n == 220 && (sk == 3 || sk < 0)))) Buegelstahl_Pruefen(r, p.kind);
  Mindestens(r->d1_cv_d, 0.001, 3.0);
  Mindestens(r->ec2_cv_d, 0.001, 3.0);
  if (p.din_fb) r->d1_crack_from_load = r->ec2_crack_from_load = r->d88_req_reinf_rules = 1;
}

void Gemeinsame_Regeln(STBEM_DATA* r, const Programm& p, bool din1045) {
  const int n = p.nummer;
  Mindestens(r->d1_alpha, 0.001, 0.85);
  Mindestens(r->d1_n, 1.0, 1.0);
  Mindestens(r->ec2_n, 1.0, 1.0);
  if (n != 80 && n != 220) r->d1_reinf_angle = r->ec2_reinf_angle = 90.0;
  if (n == 104 || n == 58 || n == 33 || n == 56 || n == 94) {
    const std::int32_t art = n == 104 || n == 58 ? 2 : 3;
    for (std::int32_t* m : {&r->d1_min_reinf, &r->ec2_min_reinf})
      if (*m > 0) *m = art;
  } else if (n == 84) {
    r->d1_min_reinf = r->ec2_min_reinf = 0;
    for (std::int32_t* k : {&r->d88_restraint_kind, &r->d1_restraint_kind, &r->ec2_restraint_kind})
      if (*k <= 2) *k = 1;
  }
  if (n == 58) {
    r->arrangement = 1;
    r->max_reinf_ratio = 100.0;
    r->d1_fire = r->ec2_fire = 0;
  } else if (n == 32 || n == 33) {
    r->max_reinf_ratio = 100.0;
    for (std::int32_t* m : {&r->d1_fire_method, &r->ec2_fire_method})
      if (*m < 0) *m = 0;
  } else {
    r->d1_fire = r->ec2_fire = 0;  // fire design is for the programs 32 and 33 only
  }
  if (n != 32 && n != 33) r->d1_keep_min_tensile = r->ec2_keep_min_tensile = 0;
  if (n == 56 || n == 94) r->d1_no_min_shear_reinf = r->ec2_no_min_shear_reinf = 1;
  r->d1_reduced_options = r->ec2_reduced_options = 0;
  if (n != 33) r->d1_fire_density = r->ec2_fire_density = 2300.0;
  if (din1045 || n == 56 || n == 94) r->d1_short_term = r->ec2_short_term = 0;
  if (n != 94) r->d1_buckling = r->ec2_buckling = 0;
  r->d1_exposure_flag = r->ec2_exposure_flag = 0;
  if (n != 56) {
    r->d1_crack_width_outer = r->d1_crack_width;
    r->ec2_crack_width_outer = r->ec2_crack_width;
  }
  if (n != 33) r->d1_fire_option = r->ec2_fire_option = 0;
  if (n == 32) r->d1_fire_accuracy = r->ec2_fire_accuracy = 1;
  if (n == 94) r->d1_slow_hardening = r->ec2_slow_hardening = r->d1_shear = r->ec2_shear = 0;
  if (r->d1_crack_from_load && r->d1_restraint_kind <= 2) r->d1_kzt0 = std::max(r->d1_kzt0, r->d1_kzt);
  if (r->ec2_crack_from_load && r->ec2_restraint_kind <= 2) r->ec2_kzt0 = std::max(r->ec2_kzt0, r->ec2_kzt);
}

// The fields of one code half that the host class and the material
// derivation read and write.
struct Haelfte {
  std::int32_t &concrete, &long_steel, &creep_shrink, &from_material, &stress_limit_kind;
  double &density, &alpha, &creep_coeff, &shrinkage;
  double &fck, &eps_c2, &eps_c2u, &n, &ecm, &fctm;
  double* stahl[2][4];  // fyk, ftk, eps_su, Es of both steel sets
  double &sigma_c_limit, &fak_sigma_c, &sigma_s_limit, &fak_sigma_s;
};

#define STBEM_HAELFTE(p)                                                                                          \
  Haelfte {                                                                                                       \
    r->p##concrete, r->p##long_steel, r->p##creep_shrink, r->p##concrete_from_material, r->p##stress_limit_kind, \
        r->p##density, r->p##alpha, r->p##creep_coeff, r->p##shrinkage, r->p##fck, r->p##eps_c2, r->p##eps_c2u,  \
        r->p##n, r->p##ecm, r->p##fctm,                                                                           \
        {{&r->p##fyk, &r->p##ftk, &r->p##eps_su, &r->p##es}, {&r->p##fyk_2, &r->p##ftk_2, &r->p##eps_su_2,       \
                                                              &r->p##es_2}},                                      \
        r->p##sigma_c_limit, r->p##fak_sigma_c, r->p##sigma_s_limit, r->p##fak_sigma_s                           \
  }

// The design code whose class properties match the concrete list of a kind
// (the lists of the kinds 1 and 2 hold the same concretes).
int Code_Der_Liste(int kind) {
  if (kind == 4) return 2;
  if (kind == 2) return 1;
  return kind;
}

// The host's class taken over by a half that asks for it: moved off a
// separator, the density of a lightweight class from the host (the stress
// limits follow the class at the end of the validation).
void Host_Klasse_Uebernehmen(Haelfte h, int klasse, double dichte, int kind) {
  if (!h.from_material) return;
  const int index = Snap_Concrete_Index(klasse, kind);
  int zustand = -1;
  double ecm = 0.0, nu = 0.0, faktor = 0.0;
  Concrete_Class_Properties(Code_Der_Liste(kind), index, dichte, &zustand, &ecm, &nu, &faktor);
  h.concrete = index;
  if (zustand == 1) h.density = std::clamp(dichte, 800.0, 2000.0);
}

void Host_Klasse(STBEM_DATA* r, const Programm& p) {
  double dichte = 0.0;
  int klasse = Ask_Stbem_Host_Class(r, &dichte);
  host.klasse = klasse;
  if (klasse < 0) return;
  if (p.din_fb) {
    // Lowered to the last entry of the list (its free entry), not past it.
    int count = 0;
    Build_Concrete_List(p.kind, &count);
    klasse = std::min(klasse, count - 1);
    r->d1_concrete = std::min(r->d1_concrete, count - 1);
    host.klasse = klasse;
  }
  Host_Klasse_Uebernehmen(STBEM_HAELFTE(d1_), klasse, dichte, p.kind);
  Host_Klasse_Uebernehmen(STBEM_HAELFTE(ec2_), klasse, dichte, p.kind);
}

// The material values of a half as the library derives them for its
// classes; free classes keep what the user entered.
void Ableiten(Haelfte h, int kind, bool din_fb, int eurocode) {
  Material_Set set;
  Material_Set_Init(&set);
  if (Material_Set_Alloc(&set, 1, 2) != 0) {
    Material_Set_Free(&set);
    return;
  }
  Material_Set_Reset(&set);
  set.code = 1;
  set.restrict_flag = din_fb ? 1 : 0;
  set.ec2 = eurocode;
  set.gamma_c = set.gamma_s = 1.0;
  Material_Concrete_Record& c = set.concretes[0];
  const int beton = Concrete_Class_To_Material(h.concrete, kind, &c.lightweight);
  c.cls = beton;
  c.density = h.density;
  c.alpha = h.alpha;
  c.caller_b[3] = h.creep_shrink ? h.creep_coeff : 0.0;
  c.caller_b[4] = h.creep_shrink ? h.shrinkage : 0.0;
  const int stahl = Steel_Class_To_Material(h.long_steel, kind);
  set.steels[0].cls = set.steels[1].cls = stahl;
  Material_Set_Derive(&set, 0);
  if (beton < 30) {
    h.fck = c.fck, h.eps_c2 = c.eps_a, h.eps_c2u = c.eps_b;
    h.n = c.n, h.ecm = c.E, h.fctm = c.fctm;
  }
  if (stahl < 13) {
    const Material_Steel_Record& s = set.steels[0];
    for (double* const* satz : h.stahl) {
      *satz[0] = s.fyk;
      *satz[1] = s.ftk;
      *satz[2] = s.eps_uk;
      *satz[3] = s.Es;
    }
  }
  Material_Set_Free(&set);
}

// The permissible stresses and their factors of a half brought into line
// with its concrete and steel, so that a limit given as a factor of f_ck
// (f_yk) is that factor times the strength, whatever the record held.
void Spannungen_Abgleichen(Haelfte h, int kind) {
  Stbem_Stress_Limit_Rule(h.stress_limit_kind, Concrete_Fck_Of_Index(h.concrete, h.fck, kind), &h.sigma_c_limit,
                          &h.fak_sigma_c);
  Stbem_Stress_Limit_Rule(h.stress_limit_kind, Steel_Fyk_Of_Index(h.long_steel, *h.stahl[0][0], kind),
                          &h.sigma_s_limit, &h.fak_sigma_s);
}

}  // namespace

int Stbem_Code_Kind(int program) {
  if (program == 32 || program == 56) return 2;
  if (program == 94) return 7;
  if (program == 114 || program == 115) return 4;
  return 1;
}

void Stbem_Stress_Limit_Rule(int limit_kind, double strength, double* limit, double* factor) {
  if (strength == 0.0) return;
  if (limit_kind == 1) {
    const double v = *factor * strength;
    if (std::isfinite(v)) *limit = v;
  } else {
    const double v = *limit / strength;
    if (std::isfinite(v)) *factor = v;
  }
}

void Set_Stbem_Host_Class_Hook(Stbem_Host_Class_Hook hook) { host.frage = hook; }

int Stbem_Host_Class() { return host.klasse; }

int Ask_Stbem_Host_Class(const STBEM_DATA* record, double* density) {
  return host.frage ? host.frage(record, density) : Get_Host_Betonklasse(record, density);
}

std::int32_t Validate_Stbem_Data(STBEM_DATA* r, std::int32_t section_kind) {
  if (!r) return 0;
  const Programm p = Aktuelles_Programm();
  const bool din1045 = Stbem_Settings().code_family <= 1;
  if (din1045)
    Familie_DIN1045(r, p);
  else
    Familie_Neu(r, p, section_kind);
  Gemeinsame_Regeln(r, p, din1045);
  Host_Klasse(r, p);
  Ableiten(STBEM_HAELFTE(d1_), p.kind, p.din_fb, 0);
  r->ec2_alpha = 0.0;
  Ableiten(STBEM_HAELFTE(ec2_), p.kind, p.din_fb, 1);
  Spannungen_Abgleichen(STBEM_HAELFTE(d1_), p.kind);
  Spannungen_Abgleichen(STBEM_HAELFTE(ec2_), p.kind);
  return 0;
}
