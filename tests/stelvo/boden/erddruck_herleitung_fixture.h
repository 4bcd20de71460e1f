// Test fixture of the earth-pressure report: citations of the sections, a
// soil-weight distribution over three sections, and the report's settings.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "stelvo/boden/erddruck_herleitung.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "support/golden.h"
#include "tests/stelvo/boden/verteilung.h"

namespace bodentest {

inline const char *const kGleichung = "Gl. (A.1)";
inline const char *const kQuelle = "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017";

inline void Zitat(Erddruck_Abschnitt &s, int slot, const char *gleichung, const char *quelle) {
  s.quellen[slot] = Dup_String(gleichung);
  s.quellen[slot + 5] = Dup_String(quelle);
}

// Active soil-weight distribution of gamma 18, K 0.333, delta 20: two
// sections of 2 m that continue each other, then a sand with cohesion whose
// top jumps.
// A section of soil weight: stresses (as computed), coefficients, delta 20.
inline Erddruck_Abschnitt &Schicht(Verteilung &v, double zo, double zu, double eho, double ehu, double sigma_o,
                            double sigma_u, double k, double k_0, const char *gleichung) {
  Erddruck_Abschnitt &s = v.Neu(zo, zu, eho, ehu);
  s.sigma_oben = s.sigma_b_oben = sigma_o;
  s.sigma_unten = s.sigma_b_unten = sigma_u;
  s.k_cal = s.k_grenz = k;
  s.k_0 = k_0;
  s.delta = 20;
  Zitat(s, 0, gleichung, kQuelle);
  return s;
}

inline void Bodengewicht(Verteilung &v) {
  Schicht(v, 0, 2, 0, 12, 0, 36, 0.333, 0.5, kGleichung).e_v_unten = 4.37;
  Erddruck_Abschnitt *s = &Schicht(v, 2, 4, 12, 24, 36, 72, 0.333, 0.5, "Gl. (A.2)");
  s->e_v_oben = 4.37;
  s->e_v_unten = 8.74;
  s = &Schicht(v, 4, 5, 20, 25, 72, 90, 0.271, 0.426, kGleichung);
  s->c_cal = 5;
  s->k_c = 1.04;
  Zitat(*s, 4, "Gl. (C.1)", "EAB: Empfehlungen des Arbeitskreises Baugruben, 2012");
}

class Herleitung : public ::testing::Test {
 protected:
  void SetUp() override {
    Oli_Reset_Writer_State();
    Oli_Legend_Reset_State();
    Init_Erddruck_Vorgaben(&vorgaben, nullptr);
    Create_Erddruck_Profil(&profil, 0, 0, 0, nullptr);
  }
  void TearDown() override {
    Free_Erddruck_Profil(&profil);
    Oli_Reset_Writer_State();
    Oli_Legend_Reset_State();
  }
  std::string Bericht(int art, const Verteilung &v, int typ, unsigned s1 = 0, unsigned s2 = 0, double z_bezug = 0,
                      int n_extra = 0, const Oli_Column *extra = nullptr) {
    return zktest::capture([&](FILE *f) {
      Print_Erddruck_Herleitung(f, art, &profil, &vorgaben, v.n(), v.a.data(), z_bezug, n_extra, extra, typ, s1, s2);
    });
  }
  Erddruck_Vorgaben vorgaben{};
  Erddruck_Profil profil{};
};

}  // namespace bodentest
