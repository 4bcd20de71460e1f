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

  // The German EC2 set of the shipped file stays as it is (its lines have
  // their own tests); every other block is regenerated.
  Header(&r, kNadNumberGermany, "Deutschland", 1);
  FILE* shipped = std::fopen(ZK_SOURCE_DIR "/data/program/NAD/Deutschland.NAD", "r");
  ASSERT_NE(shipped, nullptr);
  static NAD as_shipped;
  Reinit_NAD(&as_shipped);
  EXPECT_EQ(Read_NAD_File(shipped, &as_shipped), 1);
  std::fclose(shipped);
  r.ec2 = as_shipped.ec2;
  Init_NAD_EC3_Germany(&r.ec3);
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

  // The recommended file: every block's flag is 0.
  Reinit_NAD(&r);
  ASSERT_EQ(Load_NAD_File(0, "Standard", &r), 1);
  EXPECT_STREQ(r.name, "EC-Standardparameter");
  EXPECT_EQ(r.ec3.flag + r.ec6.flag + r.ec9.flag + r.ec2.na_de, 0);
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
  EXPECT_EQ(r.ec3.flag, 1);
  EXPECT_EQ(r.ec6.flag, 1);
  EXPECT_EQ(r.ec9.flag, 1);
  EXPECT_DOUBLE_EQ(r.ec3.ec3_1.gamma_m1, 1.00);  // recommended, not German
  EXPECT_EQ(r.ec3.ec3_1.version, 4);
  EXPECT_DOUBLE_EQ(r.ec6.gamma_m_accidental, 1.5);
  EXPECT_DOUBLE_EQ(r.ec9.c, 1.20);
}
