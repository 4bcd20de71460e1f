// The listing of a soil profile: the columns by the profile's flags and its
// soil types, the markers of values not given or not used, and the legend.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "stelvo/boden_dialoge/boden_tabelle.h"
#include "stelvo/lists/oli_legend.h"
#include "support/golden.h"

namespace {

struct Profil {
  BODEN_PROFIL p{};
  explicit Profil(int n) {
    Init_Boden_Profil(&p);
    Free_Boden_Profil(&p);
    p.n = n;
    Create_Boden_Profil_Schichten(n, &p.schichten);
  }
  ~Profil() { Free_Boden_Profil(&p); }
  void Spalten(std::initializer_list<int> an) {
    for (int k : an) p.spalten[k] = 1;
  }
  std::string Liste(const int *auswahl = nullptr) {
    return zktest::capture([&](FILE *s) { EXPECT_EQ(Print_Boden_Profil(s, &p, auswahl), 0); });
  }
};

// Clay, sand with given wall friction and K_agh, rock; every column but the
// pile values.
TEST(BodenProfilListe, ColumnsByUseAndSoilType) {
  Profil pr(3);
  BODEN_PROFIL &p = pr.p;
  p.z0 = 1.5;
  Boden_Profil_Schicht *s = p.schichten;
  std::strcpy(s[0].name, "Geschiebemergel"), std::strcpy(s[0].kurzname, "TM");
  s[0].typ = BODEN_BINDIG, s[0].d = 2.5, s[0].c = 10.0, s[0].c_u = 60.0;
  std::strcpy(s[1].name, "Sand"), std::strcpy(s[1].kurzname, "SE");
  s[1].typ = BODEN_NICHT_BINDIG, s[1].d = 4.0, s[1].q_c = 12500.0, s[1].e_s_o = 45000.0, s[1].e_s_u = 55000.0;
  s[1].delta_a_gegeben = 1, s[1].delta_a = 20.0, s[1].k_agh_gegeben = 1, s[1].k_agh = 0.28;
  std::strcpy(s[2].name, "Kalkstein"), std::strcpy(s[2].kurzname, "Z");
  s[2].typ = BODEN_FELSIG, s[2].d = 10.0, s[2].q_u = 5000.0;
  for (int k = 0; k < BODEN_PARAMETER_ANZAHL; ++k)
    p.spalten[k] = k < BP_QBK1 || k > BP_QSK;
  const std::string liste = pr.Liste();
  EXPECT_GOLDEN_IN("boden", "boden_profil_drei_schichten.oli", liste);
  // The selection leaves out what it does not choose.
  int auswahl[BODEN_PARAMETER_ANZAHL] = {};
  auswahl[BP_NAME] = auswahl[BP_PHI] = auswahl[BP_QBK1] = 1;
  const std::string kurz = pr.Liste(auswahl);
  EXPECT_NE(kurz.find("\316r Schicht"), std::string::npos);
  EXPECT_NE(kurz.find("Reibungswinkel"), std::string::npos);
  EXPECT_EQ(kurz.find("Kurzb."), std::string::npos);
  EXPECT_EQ(kurz.find("q\316\\bk"), std::string::npos);  // chosen, but the profile does not use it
  EXPECT_EQ(Oli_Legend_Count(), 1);
}

TEST(BodenProfilListe, SoilTypeColumnsOnlyForTypesPresent) {
  struct Fall {
    const char *name;
    std::initializer_list<int> typen;
    bool c, q_c, q_u;
  } faelle[] = {
      {"clay only", {BODEN_BINDIG, BODEN_BINDIG}, true, false, false},
      {"sand and rock", {BODEN_NICHT_BINDIG, BODEN_FELSIG}, false, true, true},
  };
  for (const Fall &f : faelle) {
    SCOPED_TRACE(f.name);
    Profil pr(static_cast<int>(f.typen.size()));
    int i = 0;
    for (int t : f.typen) pr.p.schichten[i++].typ = t;
    pr.Spalten({BP_NAME, BP_KOHAESION, BP_CU, BP_QC, BP_QU});
    const std::string l = pr.Liste();
    EXPECT_EQ(l.find("c\316\\k\316r") != std::string::npos, f.c);
    EXPECT_EQ(l.find("c\316\\u,k\316r") != std::string::npos, f.c);
    EXPECT_EQ(l.find("q\316\\c\316r") != std::string::npos, f.q_c);
    EXPECT_EQ(l.find("q\316\\u,k\316r") != std::string::npos, f.q_u);
  }
}

TEST(BodenProfilListe, ThicknessOfASingleLayerOnlyWithAModulusGradient) {
  Profil pr(1);
  pr.Spalten({BP_NAME, BP_DICKE, BP_EM_OBEN, BP_EM_UNTEN});
  pr.p.schichten[0].e_m_o = pr.p.schichten[0].e_m_u = 20000.0;
  EXPECT_EQ(pr.Liste().find("\"d\""), std::string::npos);
  const std::string gleich = pr.Liste();
  pr.p.schichten[0].e_m_u = 30000.0;
  const std::string anders = pr.Liste();
  EXPECT_NE(gleich, anders);
  EXPECT_GT(anders.size(), gleich.size());
  EXPECT_NE(anders.find("99.00"), std::string::npos);  // the thickness
  EXPECT_EQ(gleich.find("99.00"), std::string::npos);
  // Nothing for a profile without layers or without a list.
  Free_Boden_Profil(&pr.p);
  pr.p.n = 0;
  EXPECT_EQ(pr.Liste(), "");
}

}  // namespace
