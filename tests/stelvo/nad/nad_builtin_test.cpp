// The built-in annex files are the program's own writers' output for the
// recommended and the German sets; they are regenerated here byte for byte
// (ZK_GOLDEN_DUMP=dir writes the regenerated files for an update).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_file.h"
#include "support/annex_fixture.h"
#include "support/golden.h"

namespace {

void Header(NAD* r, int number, const char* name, int flag) {
  Reinit_NAD(r);
  r->number = number;
  std::snprintf(r->name, sizeof r->name, "%s", name);
  r->header_flag = flag;
}

// The national EC2 set of the 2008/2009 tables under the German annex, with
// the bridge values that blocks of a German annex from before the bridge
// lines are given.
void German_EC2(NAD_EC2* b) {
  const int variant = Get_NAD_EC2_Variant();
  Set_NAD_EC2_Variant(0);
  Init_NAD_EC2(1, b);
  Set_NAD_EC2_Variant(variant);
  b->na_de = 1;
  Apply_NAD_EC2_Layout_Rules(b, 14);
}

void Expect_Shipped(const char* file, NAD* r) {
  const std::string text = zktest::capture([&](FILE* f) { EXPECT_GE(Write_NAD_File(f, r), 0); });
  zktest::dump_actual(file, text);
  const std::string shipped = zktest::read_file(std::string(ZK_SOURCE_DIR "/data/program/NAD/") + file);
  EXPECT_EQ(zktest::visible(shipped), zktest::visible(text)) << file;
}

}  // namespace

TEST(NadBuiltinFiles, RegenerateByteForByte) {
  static NAD r;
  Header(&r, kNadNumberStandard, "EC-Standardparameter", 0);
  Expect_Shipped("Standard.NAD", &r);

  Header(&r, kNadNumberGermany, "Deutschland", 1);
  German_EC2(&r.ec2);
  Init_NAD_EC3_Germany(&r.ec3);
  r.ec5.flag = 1;
  r.ec5.na_20 = r.ec5.na_21 = r.ec5.na_8_1_6 = r.ec5.na_7 = 1;
  r.ec5.kshape_coefficient = 0.05;
  r.ec5.kshape_max = 1.3;
  Init_NAD_EC6_Germany(&r.ec6);
  Init_NAD_EC9_Germany(&r.ec9);
  Expect_Shipped("Deutschland.NAD", &r);
}

TEST(NadBuiltinFiles, LoadingGermanyGivesTheGermanSets) {
  zktest::use_annex_fixture();
  static NAD r;
  Reinit_NAD(&r);
  ASSERT_EQ(Load_NAD_File(0, "Deutschland", &r), 1);
  NAD_EC3 ec3{};
  Init_NAD_EC3_Germany(&ec3);
  EXPECT_EQ(Compare_NAD_EC3(&r.ec3, &ec3), 0);
  EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_m1, 1.10);
  NAD_EC6 ec6{};
  EXPECT_EQ(Equal_NAD_EC6(&r.ec6, Init_NAD_EC6_Germany(&ec6)), 1);
  NAD_EC9 ec9{};
  EXPECT_EQ(Equal_NAD_EC9(&r.ec9, Init_NAD_EC9_Germany(&ec9)), 1);
  EXPECT_EQ(r.ec2.na_de, 1);
  EXPECT_DOUBLE_EQ(r.ec2.r_sup_post, 1.10);
  EXPECT_DOUBLE_EQ(r.ec2.alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(r.ec2.C_Rd_c_bridge, 0.15);
  EXPECT_EQ(r.ec5.flag, 1);
  EXPECT_EQ(r.ec5.na_21 + r.ec5.na_20 + r.ec5.na_8_1_6 + r.ec5.na_7, 4);
  EXPECT_DOUBLE_EQ(r.ec5.kshape_max, 1.3);
  EXPECT_DOUBLE_EQ(r.ec5.kmod[4][2], 0.90);

  // The recommended file: every block's flag is 0.
  Reinit_NAD(&r);
  ASSERT_EQ(Load_NAD_File(0, "Standard", &r), 1);
  EXPECT_STREQ(r.name, "EC-Standardparameter");
  EXPECT_EQ(r.ec3.flag + r.ec5.flag + r.ec6.flag + r.ec9.flag + r.ec2.na_de, 0);
  EXPECT_EQ(r.ec5.na_7, 0);
  EXPECT_DOUBLE_EQ(r.ec5.kshape_max, 2.0);
  EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_m1, 1.00);
  EXPECT_DOUBLE_EQ(r.ec6.gamma_m_seismic, 1.5);
}

TEST(NadBuiltinFiles, AMissingBlockKeepsItsDefaultsWithTheHeaderFlag) {
  const std::string data = zktest::out_dir() + "/nad_missing_block";
  ASSERT_EQ(std::system(("mkdir -p '" + data + "/NAD'").c_str()), 0);
  FILE* f = std::fopen((data + "/NAD/Leer.NAD").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("NAD/Version 1\n\n 7 \xAELeer\xAF 1\n", f);
  std::fclose(f);
  zktest::use_annex_fixture();
  ::setenv("DATA", data.c_str(), 1);
  static NAD r;
  Reinit_NAD(&r);
  ASSERT_EQ(Load_NAD_File(0, "Leer", &r), 1);
  zktest::use_annex_fixture();
  EXPECT_EQ(r.ec1.mode, 2);
  EXPECT_EQ(r.ec3.flag, 1);
  EXPECT_EQ(r.ec5.flag, 1);
  EXPECT_EQ(r.ec5.na_7, 0);  // the defaults, only the flag from the header
  EXPECT_EQ(r.ec6.flag, 1);
  EXPECT_EQ(r.ec9.flag, 1);
  EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_m1, 1.00);  // recommended, not German
  EXPECT_EQ(r.ec3.ec3_1.version, 4);
  EXPECT_DOUBLE_EQ(r.ec6.gamma_m_accidental, 1.5);
  EXPECT_DOUBLE_EQ(r.ec9.c, 1.20);
}
