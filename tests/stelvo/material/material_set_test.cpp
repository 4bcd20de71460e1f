/*
 * Checks the life of a material set: raw input is normalised to permitted classes and factors,
 * design values are derived from it, and the result is adapted for structural analysis, restored,
 * copied or printed. Strengths are in MN/m² and strains in per mille. Tests fill in the header and
 * the class numbers first and then derive, because the names, strengths and strains come from that
 * step. The annex block in use is shared by the whole process, while each set also holds a code
 * block of its own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stelvo/material/material_set.h"
#include "stelvo/material/stbmat.h"
#include "stelvo/nad/nad.h"

namespace {

// Owns one set for the length of a scope: initialised before its arrays are allocated, and freed
// even when a check fails.
struct Set {
  Set(int concretes = 1, int steels = 2) {
    Material_Set_Init(&s);
    EXPECT_EQ(Material_Set_Alloc(&s, concretes, steels), 0);
  }
  ~Set() { Material_Set_Free(&s); }
  Material_Set s;
};

}  // namespace

TEST(MaterialSet, NormaliseHeaderAndClasses) {
  Set a;
  a.s.code = 5;
  a.s.concretes[0].cls = 31;
  Material_Set_Normalise(&a.s);
  EXPECT_EQ(a.s.code, 1);
  EXPECT_EQ(a.s.concretes[0].cls, 7);
  EXPECT_EQ(a.s.gamma_c, 1.0);  // no factor given, no annex block in use

  // An unknown negative code falls back to the old code, which has no Eurocode flag and no partial
  // factor on concrete: the flag is cleared and the given 1.5 becomes 1.0.
  Set b;
  b.s.code = -1;
  b.s.ec2 = 1;
  b.s.gamma_c = 1.5;
  b.s.concretes[0].cls = 9;
  b.s.steels[0].cls = 7;
  Material_Set_Normalise(&b.s);
  EXPECT_EQ(b.s.code, 0);
  EXPECT_EQ(b.s.ec2, 0);
  EXPECT_EQ(b.s.gamma_c, 1.0);
  EXPECT_EQ(b.s.concretes[0].cls, 1);
  EXPECT_EQ(b.s.steels[0].cls, 2);

  struct Austrian {
    int in, out;
  } cases[] = {{31, 22}, {14, 29}, {19, 29}, {13, 13}, {25, 25}};
  // Austrian sets have their own class numbers: 31 maps to 22 here but to 7 in the set above,
  // while 13 and 25 pass through unchanged.
  for (const auto& c : cases) {
    Set x;
    x.s.code = 1;
    x.s.austrian = 1;
    x.s.concretes[0].cls = c.in;
    x.s.steels[0].cls = 6;
    Material_Set_Normalise(&x.s);
    EXPECT_EQ(x.s.concretes[0].cls, c.out) << c.in;
    EXPECT_EQ(x.s.steels[0].cls, 11);
  }
}

TEST(MaterialSet, NormaliseDensitiesAndGlassFibre) {
  struct Case {
    int lightweight;
    double density;
    int restrict_flag;
    int out_lightweight;
    double out_density;
  } cases[] = {
      {1, 700, 0, 1, 800},  {0, 1900, 0, 1, 1900}, {1, 2100, 0, 1, 2000},
      {0, 2100, 0, 0, 2200}, {1, 1500, 1, 0, 2200}, {0, 2500, 0, 0, 2200},
  };
  // The density can overrule the flag. 1900 without the flag becomes lightweight, but 2100 without
  // it becomes normal weight at 2200. With the flag, the density is held between 800 and 2000, so
  // 700 is raised and 2100 lowered. The restrict flag forces normal weight whatever the density.
  for (const auto& c : cases) {
    Set x;
    x.s.code = 1;
    x.s.restrict_flag = c.restrict_flag;
    x.s.concretes[0].cls = 8;
    x.s.concretes[0].lightweight = c.lightweight;
    x.s.concretes[0].density = c.density;
    Material_Set_Normalise(&x.s);
    EXPECT_EQ(x.s.concretes[0].lightweight, c.out_lightweight) << c.density;
    EXPECT_EQ(x.s.concretes[0].density, c.out_density) << c.density;
    EXPECT_EQ(x.s.concretes[0].alpha, 0.85);
  }
  // The variant is a process-wide setting and is chosen before the set is built and normalised.
  Set_NAD_EC2_Variant(1);
  Set g;
  g.s.code = 1;
  g.s.steel_option = 1;
  g.s.steels[1].cls = 5;
  Material_Set_Normalise(&g.s);
  EXPECT_EQ(g.s.steel_option, 2);
  EXPECT_EQ(g.s.gamma_s, 2.0);
}

TEST(MaterialSet, DeriveEurocodeConcreteAndSteelStrainLimit) {
  Set x(1, 2);
  x.s.code = 1;
  x.s.ec2 = 1;
  x.s.gamma_c = 1.5;
  x.s.gamma_s = 1.15;
  x.s.xi = 0.45;
  x.s.concretes[0].cls = 8;
  x.s.concretes[0].density = 2200;
  x.s.steels[0].cls = 4;
  x.s.steels[1].cls = 13;  // free steel with a small strain at maximum load
  x.s.steels[1].fy = 500;
  x.s.steels[1].eps_uk = 2.5;
  // The return value 1 reports that a steel cannot reach the strain that xi asks for, here the
  // free steel with its 2.5.
  EXPECT_EQ(Material_Set_Derive(&x.s, 0), 1);
  const Material_Concrete_Record& c = x.s.concretes[0];
  EXPECT_STREQ(c.name, " C25/30");
  EXPECT_EQ(c.fck, 25);
  EXPECT_EQ(c.alpha, 0.85);  // alpha_cc of the set's own (national) block
  // 0.85 · 25 / 1.5 = 14.167.
  EXPECT_NEAR(c.fcd, 14.166666666666666, 1e-12);
  EXPECT_EQ(c.eps_a, -2.0);
  EXPECT_EQ(c.eps_b, -3.5);
  // This is the Eurocode modulus, 22000 · (33 / 10)^0.3, not the DIN 1045-1 one of about 26663.
  EXPECT_NEAR(c.E, 31475.806210019346, 1e-9);
  EXPECT_NEAR(c.fctm, 2.564963920015045, 1e-12);
  EXPECT_NEAR(c.fctk, 0.7 * 2.564963920015045, 1e-12);
  EXPECT_EQ(c.fcm, 33);
  const Material_Steel_Record& b500 = x.s.steels[0];
  EXPECT_STREQ(b500.name, " B500B    ");
  EXPECT_NEAR(b500.fyd, 500 / 1.15, 1e-12);
  EXPECT_EQ(b500.ftk, 525);
  // The steel strain follows from xi and the concrete's ultimate strain: 3.5 · (1 - 0.45) / 0.45 =
  // 4.278. The second steel is capped at its own 2.5.
  EXPECT_NEAR(b500.eps_s, 4.277777777777778, 1e-12);
  EXPECT_EQ(x.s.steels[1].eps_s, 2.5);
  EXPECT_STREQ(x.s.steels[1].name, " frei");
  EXPECT_EQ(x.s.xi, 0.45);

  // 25 is well above the 4.278 needed, so nothing is capped and the result is 0.
  x.s.steels[1].eps_uk = 25;
  EXPECT_EQ(Material_Set_Derive(&x.s, 0), 0);
}

TEST(MaterialSet, OldCodeAndNonlinearAdaptation) {
  Set x(1, 1);
  x.s.code = 0;
  x.s.concretes[0].cls = 1;
  x.s.steels[0].cls = 2;
  Material_Set_Derive(&x.s, 0);
  EXPECT_STREQ(x.s.concretes[0].name, " B25");
  EXPECT_EQ(x.s.concretes[0].fcd, 17.5);
  EXPECT_EQ(x.s.concretes[0].fcm, 30);
  // The old code uses a fixed steel strain of 3.0 and leaves xi at 0.
  EXPECT_EQ(x.s.steels[0].eps_s, 3.0);
  EXPECT_EQ(x.s.xi, 0);

  Set n(1, 1);
  n.s.code = 1;
  n.s.gamma_c = 1.5;
  n.s.gamma_s = 1.15;
  n.s.nonlinear = 1;
  n.s.concretes[0].cls = 8;
  n.s.concretes[0].density = 2200;
  n.s.steels[0].cls = 3;
  Material_Set_Derive(&n.s, 0);
  // Nonlinear analysis works with one common factor of 1.3 for both materials. The characteristic
  // strengths are rescaled to make up for it: 500 · 1.3 / 1.15 = 565.2, and 565.2 / 1.3 is again
  // 500 / 1.15, so the design strength does not move.
  EXPECT_EQ(n.s.gamma_c, 1.3);
  EXPECT_EQ(n.s.gamma_s, 1.3);
  EXPECT_NEAR(n.s.concretes[0].fck, 25 * 1.3 / 1.5, 1e-12);
  EXPECT_NEAR(n.s.steels[0].fy, 500 * 1.3 / 1.15, 1e-9);
  EXPECT_NEAR(n.s.steels[0].fyd, 500 / 1.15, 1e-9);
}

TEST(MaterialSet, StructuralValuesAndRestore) {
  Set x(1, 1);
  x.s.code = 1;
  x.s.gamma_c = 1.5;
  x.s.gamma_s = 1.15;
  x.s.diagram = 2;
  x.s.concretes[0].cls = 8;
  x.s.concretes[0].density = 2200;
  x.s.concretes[0].caller_b[3] = 1.0;  // creep coefficient
  x.s.steels[0].cls = 4;
  Material_Set_Derive(&x.s, 0);
  // Taken by value before the adaptation, which overwrites the record in place.
  Material_Concrete_Record before = x.s.concretes[0];

  EXPECT_EQ(Material_Set_Structural_Values(&x.s, 1.5, 1.15, 0), 1);
  const Material_Concrete_Record& c = x.s.concretes[0];
  EXPECT_EQ(c.cls, 30);
  EXPECT_NEAR(c.fcd, 0.85 * 25 / 1.5, 1e-12);
  EXPECT_EQ(c.n, 1.0);
  // The modulus is first divided by gamma_c. The creep coefficient of 1.0 then halves it and
  // doubles the strain at peak stress, so the curve is stretched along the strain axis and fcd is
  // untouched.
  double e = before.E / 1.5;
  EXPECT_NEAR(c.E, e / 2, 1e-9);                               // divided by 1 + phi
  EXPECT_NEAR(c.eps_a, -c.fcd / e * 1000 * 2, 1e-12);          // times 1 + phi
  EXPECT_NEAR(x.s.steels[0].ftk, 540, 1e-9);
  EXPECT_EQ(x.s.steels[0].eps_uk, 50);

  EXPECT_EQ(Material_Set_Restore(&x.s), 1);
  EXPECT_EQ(x.s.concretes[0].cls, 8);
  EXPECT_DOUBLE_EQ(x.s.concretes[0].fcd, before.fcd);
  EXPECT_DOUBLE_EQ(x.s.concretes[0].E, before.E);
  EXPECT_EQ(x.s.gamma_c, 1.5);
  // The saved values are used up by the first restore; a second one finds nothing to bring back
  // and returns 0.
  EXPECT_EQ(Material_Set_Restore(&x.s), 0);
}

TEST(MaterialSet, CopyPutAndExponentText) {
  Set a(2, 1), b(0, 0);
  a.s.code = 1;
  a.s.xi = 0.3;
  a.s.concretes[1].cls = 12;
  a.s.code_block->alpha_cc = 0.77;
  // The target starts without any records, so the copy has to allocate. The arrays must be
  // separate, since both sets free their own at the end of the test.
  Material_Set_Copy(&a.s, &b.s);
  EXPECT_EQ(b.s.concrete_count, 2);
  EXPECT_NE(b.s.concretes, a.s.concretes);
  EXPECT_EQ(b.s.concretes[1].cls, 12);
  EXPECT_EQ(b.s.xi, 0.3);
  EXPECT_EQ(b.s.code_block->alpha_cc, 0.77);

  // The second argument picks the kind, 0 for concrete and 1 for steel, the third the record.
  // Alpha is not passed but worked out from the two strengths: 25.5 / 30 = 0.85.
  Material_Set_Put(&b.s, 0, 0, 30, 25.5, -2, -3.5, 2, 33000, 2.9);
  EXPECT_EQ(b.s.concretes[0].alpha, 0.85);
  EXPECT_EQ(b.s.concretes[0].E, 33000);
  Material_Set_Put(&b.s, 1, 0, 500, 540, 50, 200000, 0, 0, 0);
  EXPECT_EQ(b.s.steels[0].fy, 500);
  EXPECT_EQ(b.s.steels[0].eps_uk, 50);
  Material_Set_Put(&b.s, 1, 5, 1, 1, 1, 1, 0, 0, 0);  // no such steel record: nothing happens

  // Each text is six characters wide to keep the table columns aligned; 100 stands for the
  // rectangular stress block.
  EXPECT_STREQ(Format_Exponent(-1), "  --- ");
  EXPECT_STREQ(Format_Exponent(2), "  2.00");
  EXPECT_STREQ(Format_Exponent(100), " Block");
}

namespace {

std::string Print(const Material_Set& s, int second, int nonlinear, int legend) {
  FILE* f = std::tmpfile();
  Material_Set_Print(f, &s, 0, second, nonlinear, legend, 0, 0);
  // The temporary file starts empty, so the position after printing is the length of the output.
  // It has to be read before the rewind.
  std::string out(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  EXPECT_EQ(std::fread(out.data(), 1, out.size(), f), out.size());
  std::fclose(f);
  return out;
}

}  // namespace

TEST(MaterialSet, PrintedTables) {
  Set x(1, 2);
  x.s.code = 1;
  x.s.ec2 = 1;
  x.s.gamma_c = 1.5;
  x.s.gamma_s = 1.15;
  x.s.concretes[0].cls = 8;
  x.s.concretes[0].density = 2200;
  x.s.steels[0].cls = 4;
  x.s.steels[1].cls = 6;
  Material_Set_Derive(&x.s, 0);
  std::string out = Print(x.s, 1, 0, 0);
  EXPECT_NE(out.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n"), std::string::npos);
  EXPECT_NE(out.find(" C25/30   25.0 0.850 -2.00 -3.50  2.00  31475.8 2.565\n#END_OF_TEXT\n"), std::string::npos) << out;
  EXPECT_NE(out.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n"), std::string::npos);
  EXPECT_NE(out.find(" B500B        500.0  525.0 25.00 200000.0\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" Gitterträger 420.0  420.0 25.00 200000.0\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" Gitterträger: Bewehrung mit fyk = 420 N/mm²\n#END_OF_TEXT\n"), std::string::npos);
  // No other directive may follow the one that restores the margins, so the last # in the text
  // must be its own.
  EXPECT_EQ(out.rfind("#ZPOPMARGINS"), out.rfind('#'));  // margins restored at the end
  EXPECT_EQ(out.find("#ZPUSHMARGINS\n"), 0u);

  x.s.concretes[0].lightweight = 1;
  x.s.concretes[0].density = 1800;
  // The printer shows the stored name and values, so the set has to be derived again after the
  // switch to lightweight.
  Material_Set_Derive(&x.s, 0);
  out = Print(x.s, 0, 0, 1);
  EXPECT_NE(out.find(" LC25/28 "), std::string::npos) << out;
  EXPECT_NE(out.find(" 1800"), std::string::npos);
  EXPECT_NE(out.find("#SHOWTABLE\n0 0 4\n"), std::string::npos);
  EXPECT_EQ(out.find("Gitterträger"), std::string::npos);  // no second row asked for

  Set old(1, 1);
  old.s.code = 0;
  old.s.concretes[0].cls = 1;
  old.s.steels[0].cls = 2;
  Material_Set_Derive(&old.s, 0);
  out = Print(old.s, 0, 0, 0);
  EXPECT_NE(out.find("5.5\n"), std::string::npos);
  EXPECT_NE(out.find("  B25   25.0   17.5 -2.00    2.00  30000.0\n"), std::string::npos) << out;
}

TEST(MaterialSet, DeriveChoosesTheCodeBlock) {
  Set x(1, 1);
  x.s.concretes[0].cls = 1;
  x.s.steels[0].cls = 2;
  // A Eurocode set of the newer codes: the active annex on request, else its own block.
  x.s.code = 1;
  x.s.ec2 = 1;
  // 0.5 is a marker: if it survives the call, the block was kept, otherwise it was reloaded.
  x.s.code_block->alpha_cc = 0.5;
  Material_Set_Derive(&x.s, 0);
  EXPECT_EQ(x.s.code_block->alpha_cc, 0.5);
  Material_Set_Derive(&x.s, 1);
  // Compared with the live annex instead of a fixed number, because other tests can switch the
  // active variant.
  EXPECT_EQ(x.s.code_block->alpha_cc, Get_NAD_EC2()->alpha_cc);
  // Old code with a stray Eurocode flag and the refresh flag: the DIN 1045-1 set.
  x.s.code = 0;
  x.s.ec2 = 1;
  x.s.code_block->alpha_cc = 0.5;
  Material_Set_Derive(&x.s, 1);
  EXPECT_EQ(x.s.code_block->alpha_cc, 0.85);
  EXPECT_EQ(x.s.ec2, 0);
  // Without a Eurocode flag the block is always the DIN 1045-1 set.
  x.s.code = 1;
  // The Eurocode flag is still 0 here, cleared by the call for the old code above; only the code
  // number was set back to 1.
  x.s.code_block->alpha_cc = 0.5;
  Material_Set_Derive(&x.s, 0);
  EXPECT_EQ(x.s.code_block->alpha_cc, 0.85);
}
