/*
 * Checks the concrete and steel grade records of the Eurocode and DIN 1045-1: filling them by
 * class index, the formulas behind them, the mapping of old grades, their text form in data files
 * and the cached material factors. Strengths and moduli are in kN/m², strains are plain ratios.
 * Some tests reuse one record over several calls, so the order of the calls decides what a refused
 * call leaves behind. The record readers and writers take no stream: they work on the one handed
 * to the version call, which therefore has to come first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "stelvo/core/datafile.h"
#include "stelvo/material/grades_ec.h"
#include "stelvo/nad/nad.h"

TEST(GradesEC, InitConcreteNormalAndLightweight) {
  Concrete_Grade_EC c{};
  Init_Concrete_EC(&c, 3, 0, 1500);
  EXPECT_STREQ(c.name, "C25/30");
  EXPECT_EQ(c.fck, 25000);
  EXPECT_EQ(c.alpha, 0.85);
  EXPECT_EQ(c.eps_c1, -0.0022);
  EXPECT_EQ(c.eps_c1u, -0.0035);
  EXPECT_EQ(c.eps_c2, -0.002);
  EXPECT_EQ(c.eps_c2u, -0.0035);
  EXPECT_EQ(c.n, 2.0);
  EXPECT_EQ(c.density, 2200);  // normal weight ignores the argument
  EXPECT_EQ(c.auto_E, 1);
  // With fcm = fck + 8 = 33 MN/m², Ecm is 9500 · 33^(1/3) · (0.8 + 33 / 440), about 30471.6 ·
  // 0.875 = 26662.6 MN/m².
  EXPECT_NEAR(c.Ecm, 26662629.118090305, 1e-6);

  // The record is reused, so the checks below also show that the values of the normal-weight class
  // are replaced.
  Init_Concrete_EC(&c, 2, 1, 1800);
  EXPECT_STREQ(c.name, "LC20/22");
  EXPECT_EQ(c.alpha, 0.8);
  EXPECT_NEAR(c.eps_c1, -0.0011647418000989762, 1e-15);
  // For lightweight concrete the strain at peak stress is also the ultimate strain: the curve has
  // no falling branch.
  EXPECT_EQ(c.eps_c1u, c.eps_c1);
  // The normal-weight modulus for fck 20 (about 24913.8 MN/m²) is scaled by (1800 / 2200)² =
  // 0.6694, which gives 16677.9 MN/m².
  EXPECT_NEAR(c.Ecm, 16677854.644368188, 1e-6);

  Init_Concrete_EC(&c, 12, 1, 1800);
  EXPECT_STREQ(c.name, "");  // no lightweight class of that strength
  EXPECT_EQ(c.fck, 80000);

  Init_Concrete_EC(&c, 15, 0, 0);  // above the table: only the kind changes
  // This 80000 is left over from the call for class 12 above; the check depends on that call
  // coming directly before.
  EXPECT_EQ(c.fck, 80000);
  EXPECT_EQ(c.lightweight, 0);
  EXPECT_EQ(c.density, 2200);
}

TEST(GradesEC, EveryClassAgainstTheStandardsTables) {
  // fck, fctm and the moduli in MN/m² as printed in DIN 1045-1 Table 9
  // (E_c0m the tangent modulus, E_cm the mean modulus, both rounded to 100);
  // fctm is the same in EN 1992-1-1 Table 3.1, which ends at C90/105. The
  // record's Ecm follows the DIN formula, so it is checked against DIN only.
  struct Row {
    const char* name;
    double fck, fctm, E_c0m, E_cm;
  } rows[kConcreteClassesEC] = {
      {"C12/15", 12, 1.6, 25800, 21800},   {"C16/20", 16, 1.9, 27400, 23400},
      {"C20/25", 20, 2.2, 28800, 24900},   {"C25/30", 25, 2.6, 30500, 26700},
      {"C30/37", 30, 2.9, 31900, 28300},   {"C35/45", 35, 3.2, 33300, 29900},
      {"C40/50", 40, 3.5, 34500, 31400},   {"C45/55", 45, 3.8, 35700, 32800},
      {"C50/60", 50, 4.1, 36800, 34300},   {"C55/67", 55, 4.2, 37800, 35700},
      {"C60/75", 60, 4.4, 38800, 37000},   {"C70/85", 70, 4.6, 40600, 39700},
      {"C80/95", 80, 4.8, 42300, 42300},   {"C90/105", 90, 5.0, 43800, 43800},
      {"C100/115", 100, 5.2, 45200, 45200},
  };
  for (int i = 0; i < kConcreteClassesEC; ++i) {
    const Row& r = rows[i];
    Concrete_Grade_EC c{};
    Init_Concrete_EC(&c, i, 0, 2200);
    EXPECT_STREQ(c.name, r.name);
    EXPECT_EQ(c.fck, 1000 * r.fck) << r.name;
    EXPECT_EQ(Concrete_Class_EC_Fck(i), 1000 * r.fck) << r.name;
    EXPECT_NEAR(Concrete_Fctm_1045_1(c.fck, 2200), 1000 * r.fctm, 1e-6) << r.name;
    // A table value rounded to 100 MN/m² can be off by 50 MN/m², hence the tolerance of 50000
    // kN/m². The tensile strength above needs no such margin because the function itself rounds to
    // 0.1 MN/m².
    EXPECT_NEAR(Concrete_Eci_1045_1(c.fck), 1000 * r.E_c0m, 50000) << r.name;
    EXPECT_NEAR(Concrete_Ecm_1045_1(c.fck), 1000 * r.E_cm, 50000) << r.name;
    EXPECT_EQ(c.Ecm, Concrete_Ecm_1045_1(c.fck)) << r.name;
  }
}

TEST(GradesEC, ModulusFactorAndStrainInterpolation) {
  // alpha_i is 1 at fck 80000 (fcm / 440 = 0.2) and 100000, 0.8 + 58/440 at 50000.
  EXPECT_DOUBLE_EQ(Concrete_Ecm_1045_1(80000), Concrete_Eci_1045_1(80000));
  EXPECT_DOUBLE_EQ(Concrete_Ecm_1045_1(100000), Concrete_Eci_1045_1(100000));
  EXPECT_DOUBLE_EQ(Concrete_Ecm_1045_1(50000), Concrete_Eci_1045_1(50000) * (0.8 + 58.0 / 440));
  struct Case {
    double fck, eps_c1, eps_c1u;
  } cases[] = {
      {52500, -0.002625, -0.00345}, {16000, -0.0019, -0.0035}, {11718.75, -0.0018, -0.0035},
      {12000, -0.0018, -0.0035},    {100000, -0.003, -0.003},  {150000, -0.003, -0.003},
  };
  for (const auto& c : cases) {
    double a, b;
    // 52500 lies halfway between C50/60 and C55/67 and gets the mean of their strains. Outside the
    // table the end rows hold: 11718.75 gives the strains of 12000, and 150000 those of 100000.
    Interpolate_Concrete_Strains(&a, &b, c.fck);
    EXPECT_NEAR(a, c.eps_c1, 1e-15) << c.fck;
    EXPECT_NEAR(b, c.eps_c1u, 1e-15) << c.fck;
  }
}

TEST(GradesEC, StrengthsAndFactors) {
  // 0.3 · 25^(2/3) is 2.565 MN/m² and comes back rounded as 2600 kN/m². The 5 % fractile below is
  // 0.7 times the rounded value, 1820, not 0.7 · 2565.
  EXPECT_NEAR(Concrete_Fctm_1045_1(25000, 2200), 2600, 1e-9);
  EXPECT_NEAR(Concrete_Fctm_1045_1(60000, 2200), 4400, 1e-9);
  EXPECT_NEAR(Concrete_Fctk005_1045_1(25000, 2200), 1820, 1e-9);
  EXPECT_NEAR(Lightweight_Eta1(2200), 1.0, 1e-15);
  // Above C50/60 the factor grows with the strength: 1.5 / (1.1 - 60 / 500) = 1.5 / 0.98. At 40000
  // it stays at 1.5.
  EXPECT_NEAR(Concrete_Gamma_C(60000, 0), 1.530612244897959, 1e-15);
  EXPECT_EQ(Concrete_Gamma_C(40000, 0), 1.5);
  EXPECT_EQ(Concrete_Gamma_C(40000, 1), 1.3);
  EXPECT_EQ(Concrete_Gamma_C(40000, 4), 1.0);
  EXPECT_EQ(Steel_Gamma_S(1), 1.0);
  EXPECT_EQ(Steel_Gamma_S(0), 1.15);
  EXPECT_EQ(Concrete_Beta_Cc(1, 1), 1.0);
  // At 7 days the root of 28 / 7 is 2, which leaves exp(-s); the second argument selects s, 0.38
  // for 1 and 0.21 for 9.
  EXPECT_NEAR(Concrete_Beta_Cc(7, 1), std::exp(0.38 * (1 - 2.0)), 1e-15);
  EXPECT_NEAR(Concrete_Beta_Cc(7, 9), std::exp(0.21 * (1 - 2.0)), 1e-15);
  // A third argument near zero is a case of its own and gives exactly 0.
  EXPECT_EQ(Peak_Strain_Ratio(1, 2, 0.000001), 0.0);
  EXPECT_DOUBLE_EQ(Peak_Strain_Ratio(1, 2, 4), -0.5);
}

TEST(GradesEC, OldGradesAndSteel) {
  Concrete_Grade_EC c{};
  Map_Old_Concrete_EC(&c, 0);
  EXPECT_STREQ(c.name, "B15 (nicht mehr genormt!)");
  // An old grade takes its nominal strength divided by 1.28: 15000 / 1.28 = 11718.75 here and
  // 55000 / 1.28 = 42968.75 for index 4. The strains are those of the lowest class, since the
  // value lies below 12000.
  EXPECT_EQ(c.fck, 11718.75);
  EXPECT_EQ(c.eps_c1, -0.0018);
  EXPECT_EQ(c.eps_c1u, -0.0035);
  // The modulus is the old code's own figure, not the result of the Ecm formula, which would give
  // roughly 21700000 for this strength.
  EXPECT_EQ(c.Ecm, 26000000);
  Map_Old_Concrete_EC(&c, 4);
  EXPECT_EQ(c.fck, 42968.75);
  EXPECT_EQ(c.Ecm, 39000000);

  Steel_Grade_EC s{};
  Init_Steel_B500(&s, 1);
  EXPECT_STREQ(s.name, "B500B");
  EXPECT_EQ(s.ftk, 525000);
  EXPECT_EQ(s.Es, 200000000);
  Init_Steel_B500(&s, 2);  // refused: unchanged
  EXPECT_STREQ(s.name, "B500B");
  Init_Steel_EC(&s, 0);
  EXPECT_STREQ(s.name, "BSt 500 (A)");
  Map_Old_Steel_EC(&s, 0);
  EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
  EXPECT_EQ(s.fyk, 220000);
  EXPECT_EQ(s.ftk, 340000);
  EXPECT_EQ(s.eps_uk, 0.005);
  EXPECT_EQ(s.Es, 210000000);
}

namespace {

// Reads records from a text through the data-file reader (file version 1).
struct Reader {
  // The version line has to be consumed here: it selects the file version and makes f the stream
  // for the record reads that follow.
  explicit Reader(const std::string& text) {
    f = std::tmpfile();
    std::fputs((" 1.000000  # Datenversionsnummer\n" + text).c_str(), f);
    std::rewind(f);
    EXPECT_EQ(Read_Data_Version(f, 1.0), 0);
  }
  // Each case below keeps its reader in a block of its own, so one file is closed before the next
  // is opened.
  ~Reader() { std::fclose(f); }
  FILE* f;
};

}  // namespace

TEST(GradesECFile, RecordsRoundTrip) {
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Data_Version(f, 1.0), 0);
  Concrete_Grade_EC c{};
  Init_Concrete_EC(&c, 2, 1, 1800);
  std::strcpy(c.name, "Mein Beton");
  // With auto_E off the modulus belongs to the user. 12345000 differs from the derived 16677854.6,
  // so a reader that recomputed it would fail the check below.
  c.auto_E = 0;
  c.Ecm = 12345000;  // doubles are stored with seven significant digits
  Steel_Grade_EC s{};
  Init_Steel_B500(&s, 0);
  ASSERT_EQ(Write_Concrete_EC(&c), 0);
  ASSERT_EQ(Write_Steel_EC(&s), 0);
  std::rewind(f);
  ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
  Concrete_Grade_EC c2{};
  Steel_Grade_EC s2{};
  // Records carry no key to search by, so they are read in the order they were written, concrete
  // before steel.
  ASSERT_EQ(Read_Concrete_EC(&c2), 0);
  ASSERT_EQ(Read_Steel_EC(&s2), 0);
  EXPECT_STREQ(c2.name, "Mein Beton");
  EXPECT_DOUBLE_EQ(c2.fck, c.fck);
  EXPECT_DOUBLE_EQ(c2.density, 1800);
  EXPECT_EQ(c2.lightweight, 1);
  EXPECT_EQ(c2.auto_E, 0);
  EXPECT_DOUBLE_EQ(c2.Ecm, 12345000);
  EXPECT_STREQ(s2.name, "B500A");
  EXPECT_DOUBLE_EQ(s2.ftk, 525000);
  EXPECT_EQ(Get_Data_File_State()->depth, 0);  // every record level closed
  std::fclose(f);
}

TEST(GradesECFile, OlderRecordsGetTheirDefaults) {
  {
    // No version line: version 0, normal weight takes 2200, Ecm from fck, auto_E 1.
    Reader r(" C25/30  2.5e4 0.85 -0.002 -0.0035 2.0 0 1500 0\n");
    Concrete_Grade_EC c{};
    ASSERT_EQ(Read_Concrete_EC(&c), 0);
    EXPECT_STREQ(c.name, "C25/30");
    EXPECT_EQ(c.density, 2200);
    EXPECT_EQ(c.auto_E, 1);
    EXPECT_NEAR(c.Ecm, 26662629.118090305, 1e-6);
    EXPECT_EQ(Get_Data_File_State()->depth, 0);
  }
  {
    // Version 1.1: Ecm stored, auto_E not yet.
    Reader r(" 1.100000 # Strukturversionsnummer\n LC20/22 2e4 0.8 -0.002 -0.0035 2 1 1800 0 22222222\n");
    Concrete_Grade_EC c{};
    // The preset 7 shows that the reader sets the default itself and does not just leave the field
    // alone.
    c.auto_E = 7;
    ASSERT_EQ(Read_Concrete_EC(&c), 0);
    EXPECT_EQ(c.auto_E, 1);
    // C20/25 strength with density 1800 would derive to about 16677855, so 22222222 can only come
    // from the file.
    EXPECT_EQ(c.Ecm, 22222222);
    EXPECT_EQ(c.density, 1800);
  }
  {
    Reader r(" 1.100000 # Strukturversionsnummer\n C20/25 2e4 0.85\n");  // cut short
    Concrete_Grade_EC c{};
    // A record that ends before its last field is reported by the return value; the contents of c
    // are not checked then.
    EXPECT_EQ(Read_Concrete_EC(&c), 1);
  }
}

TEST(GradesEC, MaterialFactorCacheFollowsTheActiveAnnex) {
  // The pointer leads to the active annex block itself, so the writes below take effect at once
  // and must come before the factors are fetched.
  NAD_EC2* b = Get_NAD_EC2();
  b->gamma_c[1] = 1.7;  // fatigue
  b->gamma_s[3] = 1.01; // accidental
  b->alpha_cc = 0.85;
  const double* f = Get_Material_Factors();
  EXPECT_EQ(f[0], 1.5);
  EXPECT_EQ(f[3], 1.7);
  // Slots 1 and 4 share one concrete value, and slots 6 and 9 both follow gamma_s[3].
  EXPECT_EQ(f[1], 1.2);
  EXPECT_EQ(f[4], 1.2);
  EXPECT_EQ(f[6], 1.01);
  EXPECT_EQ(f[9], 1.01);
  EXPECT_EQ(Get_Steel_Factor(0), 1.15);
  EXPECT_EQ(f[12], 0.85);
  EXPECT_DOUBLE_EQ(Design_Strength(30, 0), 30 * 0.85 / 1.5);
  b->alpha_cc = 1.0;
  // Reading a single slot returns what the last fill stored, even after the annex has changed.
  // Design_Strength already sees the new value: 30 · 1.0 / 1.5 = 20.
  EXPECT_EQ(Get_Material_Factor(12), 0.85);  // not refilled
  EXPECT_DOUBLE_EQ(Design_Strength(30, 0), 20);
  EXPECT_EQ(Get_Material_Factor(14), 0.0);
}
