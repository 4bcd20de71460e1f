// The soil profile record: defaults and presets, the file block with older
// and damaged layer lines, the parameter-table texts, classification, layer
// search, levels and the mean unit weight across the water table.
#include "stelvo/boden/boden_profil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"

namespace {

// A profile of the given layer thicknesses with default layers.
struct Profil {
  BODEN_PROFIL p{};
  explicit Profil(std::initializer_list<double> dicken, double z0 = 0.0) {
    Init_Boden_Profil(&p);
    Free_Boden_Profil(&p);
    p.z0 = z0;
    p.n = static_cast<int>(dicken.size());
    Create_Boden_Profil_Schichten(p.n, &p.schichten);
    int i = 0;
    for (double d : dicken) p.schichten[i++].d = d;
  }
  ~Profil() { Free_Boden_Profil(&p); }
};

TEST(BodenProfil, DefaultsAndPresets) {
  BODEN_PROFIL p{};
  EXPECT_EQ(0, Init_Boden_Profil(&p));
  ASSERT_EQ(1, p.n);
  EXPECT_STREQ("Sand-Tongemisch", p.schichten[0].name);
  EXPECT_STREQ("ST*", p.schichten[0].kurzname);
  EXPECT_EQ(-1, p.schichten[0].nummer);
  EXPECT_EQ(99.0, p.schichten[0].d);
  EXPECT_EQ(10000.0, p.schichten[0].k_s_u);
  EXPECT_DOUBLE_EQ(2.0 / 3.0, p.schichten[0].f_p);
  EXPECT_EQ(19.0, p.setting_3);
  EXPECT_EQ(1, p.setting_7);
  for (int f : p.spalten) EXPECT_EQ(0, f);
  // The table was filled as for every column in use.
  EXPECT_STREQ("Steifemodul (oben)", Get_Boden_Parameter_Spalte(BP_ES_OBEN)->text);

  Boden_Profil_Schicht s = p.schichten[0];
  s.z_o = 4.0;
  s.q_c = 1.0;
  Set_Schicht_Beispiel_1(&s);
  EXPECT_EQ(BODEN_BINDIG, s.typ);
  EXPECT_STREQ("Ton", s.name);
  EXPECT_EQ(100.0, s.c_u);
  EXPECT_EQ(1000.0, s.e_m_u);
  EXPECT_EQ(1.0, s.q_c);  // left unchanged
  Set_Schicht_Beispiel_4(&s);
  EXPECT_STREQ("S3", s.kurzname);
  EXPECT_EQ(17500.0, s.q_c);
  EXPECT_EQ(100.0, s.c_u);  // left unchanged
  EXPECT_EQ(10000.0, s.e_s_o);
  Init_Schicht_Vorgabe(&s);
  EXPECT_STREQ("Sand-Tongemisch", s.name);
  EXPECT_EQ(4.0, s.z_o);  // levels stay
  Free_Boden_Profil(&p);
  EXPECT_EQ(nullptr, p.schichten);

  Boden_Profil_Schicht *neu = nullptr;
  Create_Boden_Profil_Schichten(3, &neu);
  EXPECT_STREQ("Schicht 3", neu[2].name);
  Free_And_Null(&neu);
  Create_Boden_Profil_Schichten(0, &neu);
  EXPECT_EQ(nullptr, neu);
}

std::string Inhalt(FILE *f) {
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

FILE *Datei(const std::string &text) {
  FILE *f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  return f;
}

// Two profiles with their own settings and layers, written and read back.
TEST(BodenProfil, BlockRoundTrip) {
  Profil a({3.0, 4.0}, 2.0), b({5.0});
  a.p.schichten[1].q_bk[2] = 350.0;
  a.p.schichten[1].e_s_u = 22000.0;
  std::strcpy(a.p.schichten[0].name, "Oberer Ton");
  a.p.setting_1 = 7;
  a.p.setting_6 = 42.5;
  b.p.setting_4 = 3;
  b.p.setting_7 = 0;
  BODEN_PROFIL beide[2] = {a.p, b.p};
  FILE *f = std::tmpfile();
  ASSERT_EQ(0, Write_Data_Version(f, 1.0));
  ASSERT_EQ(0, Write_Boden_Profile(2, beide));
  const std::string text = Inhalt(f);
  EXPECT_NE(std::string::npos, text.find("# BODEN_PROFIL\n 1.120000 # Strukturversionsnummer\n"));
  std::rewind(f);
  Profil x({1.0}), y({1.0});
  BODEN_PROFIL gelesen[2] = {x.p, y.p};
  ASSERT_EQ(0, Read_Data_Version(f, 1.0));
  ASSERT_EQ(0, Read_Boden_Profile(2, gelesen));
  std::fclose(f);
  x.p = gelesen[0];
  y.p = gelesen[1];
  EXPECT_EQ(2.0, x.p.z0);
  ASSERT_EQ(2, x.p.n);
  EXPECT_STREQ("Oberer Ton", x.p.schichten[0].name);
  EXPECT_EQ(2, x.p.schichten[1].nummer);
  EXPECT_EQ(350.0, x.p.schichten[1].q_bk[2]);
  EXPECT_EQ(22000.0, x.p.schichten[1].e_s_u);
  EXPECT_EQ(7, x.p.setting_1);
  EXPECT_EQ(42.5, x.p.setting_6);
  ASSERT_EQ(1, y.p.n);
  EXPECT_EQ(5.0, y.p.schichten[0].d);
  EXPECT_EQ(3, y.p.setting_4);
  EXPECT_EQ(0, y.p.setting_7);
}

// A layer line of version 1.12: no pile values, no lower moduli, no given
// switches of delta and K_a; the defaults and the upper moduli fill them.
// Fields: type, name, short name, d, gamma, gamma', phi, c, c_u, q_c, q_u,
// delta_a, f_a, f_p, K_pgh given, K_pch given, K_pgh, K_pch, E_s,o, kappa,
// E_m,o, k_s,o, k_s,u; then the settings.
TEST(BodenProfil, OlderLayerLineAndDamagedBlocks) {
  const std::string kopf = " 1.000000  # Datenversionsnummer\n 1.120000 # Strukturversionsnummer\n";
  const std::string zeile =
      " 1 Lehm LS 2.5 19 10 27.5 5 40 8000 30 18 0.6 0.5 1 0 2.5 1.2 12000 0.8 15000 9000 8000 \n";
  const std::string rest = " 1 0.5 18 2 50 60 1\n";
  FILE *f = Datei(kopf + " 0.0 1 \n 1.120000 # Strukturversionsnummer\n" + zeile + rest);
  Profil p({1.0});
  ASSERT_EQ(0, Read_Data_Version(f, 1.0));
  ASSERT_EQ(0, Read_Boden_Profile(1, &p.p));
  std::fclose(f);
  const Boden_Profil_Schicht &s = p.p.schichten[0];
  EXPECT_STREQ("Lehm", s.name);
  EXPECT_EQ(0.0, s.q_bk[0]);
  EXPECT_EQ(0.0, s.q_sk);
  EXPECT_EQ(0, s.delta_a_gegeben);
  EXPECT_EQ(-1.0, s.delta_p);
  EXPECT_EQ(0.5, s.k_agh);
  EXPECT_EQ(1, s.k_pgh_gegeben);
  EXPECT_EQ(0, s.modul_modus);
  EXPECT_EQ(12000.0, s.e_s_u);  // the upper value
  EXPECT_EQ(15000.0, s.e_m_u);
  EXPECT_EQ(9000.0, s.k_s_o);
  EXPECT_EQ(2, p.p.setting_4);

  // An over-long name is cut to its field; a huge or negative count and a
  // newer block are refused.
  f = Datei(kopf + " 0.0 1 \n 1.120000 # Strukturversionsnummer\n" +
            " 1 Ueberlangerschichtname123 KurznameZuLang 2.5 19 10 27.5 5 40 8000 30 18 0.6 0.5 1 0 2.5 1.2 "
            "12000 0.8 15000 9000 8000 \n" +
            rest);
  ASSERT_EQ(0, Read_Data_Version(f, 1.0));
  ASSERT_EQ(0, Read_Boden_Profile(1, &p.p));
  std::fclose(f);
  EXPECT_STREQ("Ueberlangerschichtn", p.p.schichten[0].name);
  EXPECT_STREQ("KurznameZuL", p.p.schichten[0].kurzname);
  for (const char *block : {" 0.0 2000000000 \n", " 0.0 -3 \n"}) {
    f = Datei(kopf + block);
    ASSERT_EQ(0, Read_Data_Version(f, 1.0));
    EXPECT_EQ(1, Read_Boden_Profile(1, &p.p)) << block;
    std::fclose(f);
  }
  f = Datei(" 1.000000  # Datenversionsnummer\n 1.500000 # Strukturversionsnummer\n 0.0 1 \n");
  ASSERT_EQ(0, Read_Data_Version(f, 1.0));
  EXPECT_EQ(1, Read_Boden_Profile(1, &p.p));
  std::fclose(f);
}

TEST(BodenProfil, ParameterTableTextsByColumnFlags) {
  int sp[BODEN_PARAMETER_ANZAHL] = {};
  sp[BP_ES_OBEN] = sp[BP_ES_UNTEN] = 1;
  Init_Boden_Parameter_Tabelle(sp);
  EXPECT_STREQ("Steifemodul (oben)", Get_Boden_Parameter_Spalte(BP_ES_OBEN)->text);
  EXPECT_STREQ("so", Get_Boden_Parameter_Spalte(BP_ES_OBEN)->index);
  EXPECT_STREQ("Steifemodul (unten)", Get_Boden_Parameter_Spalte(BP_ES_UNTEN)->text);
  EXPECT_STREQ("su", Get_Boden_Parameter_Spalte(BP_ES_UNTEN)->index);
  EXPECT_STREQ("", Get_Boden_Parameter_Spalte(BP_Z_OBEN)->index);
  EXPECT_STREQ("Wandreibungswinkel", Get_Boden_Parameter_Spalte(BP_DELTA_A)->text);
  sp[BP_ES_UNTEN] = 0;
  sp[BP_Z_UNTEN] = sp[BP_DELTA_P] = 1;
  Init_Boden_Parameter_Tabelle(sp);
  EXPECT_STREQ("Steifemodul", Get_Boden_Parameter_Spalte(BP_ES_OBEN)->text);
  EXPECT_STREQ("s", Get_Boden_Parameter_Spalte(BP_ES_OBEN)->index);
  EXPECT_STREQ("o", Get_Boden_Parameter_Spalte(BP_Z_OBEN)->index);
  EXPECT_STREQ("Wandreibungswinkel (Aktivseite)", Get_Boden_Parameter_Spalte(BP_DELTA_A)->text);
  EXPECT_STREQ("MN/m\372", Get_Boden_Parameter_Spalte(BP_KS_OBEN)->einheit);
  // Replacing texts cuts them to their fields.
  Set_Boden_Parameter_Index(BP_QC, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_STREQ("abcdefghijklmn", Get_Boden_Parameter_Spalte(BP_QC)->index);
  Set_Boden_Parameter_Symbol(99, "x");  // no such column: nothing happens
  EXPECT_EQ(nullptr, Get_Boden_Parameter_Spalte(99));
}

TEST(BodenProfil, ClassificationSearchAndLevels) {
  Profil p({3.0, 4.0}, 2.0);
  struct Art {
    int a, b, art;
  } arten[] = {{1, 1, 1}, {0, 2, 3}, {0, 5, -1}, {2, 2, 2}};
  for (const Art &a : arten) {
    p.p.schichten[0].typ = a.a;
    p.p.schichten[1].typ = a.b;
    EXPECT_EQ(a.art, Get_Boden_Profil_Art(&p.p)) << a.a << " " << a.b;
  }
  Profil leer({});
  EXPECT_EQ(-1, Get_Boden_Profil_Art(&leer.p));
  EXPECT_EQ(nullptr, Find_Boden_Profil_Schicht(&leer.p, 1.0, 0.0));

  Boden_Profil_Schicht *s = p.p.schichten;
  EXPECT_EQ(5.0, Get_Schicht_Oberkante(&p.p, &s[1]));
  EXPECT_EQ(9.0, Get_Schicht_Unterkante(&p.p, &s[1]));
  Boden_Profil_Schicht fremd = s[1];
  EXPECT_EQ(-100.0, Get_Schicht_Oberkante(&p.p, &fremd));
  EXPECT_EQ(-96.0, Get_Schicht_Unterkante(&p.p, &fremd));
  const double faelle[][2] = {{5.0, 0}, {5.0004, 0}, {5.001, 1}, {1.0, 0}, {20.0, 1}};
  for (const auto &f : faelle)
    EXPECT_EQ(&s[static_cast<int>(f[1])], Find_Boden_Profil_Schicht(&p.p, f[0] - 1.0, 1.0)) << f[0];
}

// Layers 2 m (gamma 18, gamma' 10) and 3 m (20, 11).
//   water at 3: (2, 18), (1, 20), (2, 11); mean over [1, 4] = (18 + 20 + 11) / 3
//   water at 2, on the boundary: (2, 18), (3, 11); over [0, 5] = (36 + 33) / 5
//   water below the profile: all gamma; over [0, 5] = (36 + 60) / 5
//   a depth alone (z_bottom <= z_top): the unit weight there.
TEST(BodenProfil, MeanUnitWeightAcrossTheWaterTable) {
  Profil p({2.0, 3.0});
  p.p.schichten[0].gamma = 18.0;
  p.p.schichten[0].gamma_a = 10.0;
  p.p.schichten[1].gamma = 20.0;
  p.p.schichten[1].gamma_a = 11.0;
  const double faelle[][4] = {
      {1.0, 4.0, 3.0, 49.0 / 3.0}, {0.0, 5.0, 2.0, 13.8}, {0.0, 5.0, 50.0, 19.2}, {4.0, 3.0, 3.0, 11.0},
      {0.0, 2.0, -1.0, 10.0}};
  for (const auto &f : faelle) EXPECT_NEAR(f[3], Calc_Mittlere_Wichte(&p.p, f[0], f[1], f[2]), 1e-9) << f[2];
}

}  // namespace
