// Partial factors of the check types with and without the override file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/paths.h"
#include "stelvo/core/prefix.h"
#include "stelvo/material/bop.h"

namespace {

class BopTest : public ::testing::Test {
 protected:
  std::string dir;
  void SetUp() override {
    char tmpl[] = "/tmp/core2-bop-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    Set_Project_Prefix((dir + "/WAND1").c_str());
    Bop_Reset_Factors();
  }
  void TearDown() override {
    rt::remove_tree(dir);
    Set_Project_Prefix(nullptr);
    Bop_Reset_Factors();
  }
  void install(const char* fixture) {
    ASSERT_TRUE(rt::copy_file((std::string(ZK_FIXTURES) + "/core2/" + fixture).c_str(),
                              (dir + "/WAND1_BOP.EIN").c_str()));
  }
  std::vector<double> factors(int type) {
    std::vector<double> f(BOP_FACTORS, -9.0);
    Bop_Partial_Factors(type, f.data());
    return f;
  }
};

using V = std::vector<double>;

TEST_F(BopTest, WithoutTheFileTheBuiltInValuesHold) {
  EXPECT_EQ(factors(31), (V{1.0, 1.0, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}));
  EXPECT_EQ(factors(9), (V{0.0, 1.75, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(factors(1), (V{0.0, 1.75, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(factors(30), V(10, 1.0));
  EXPECT_EQ(Get_Bop_State()->file_looked_for, 1);
  // A file that appears later in the run is not looked for again.
  install("bop_v2.EIN");
  EXPECT_EQ(factors(40), (V{1.0, 1.0, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}));
  Bop_Partial_Factors(40, nullptr);  // no record: nothing to fill
}

TEST_F(BopTest, TheFileOverridesTheReinforcedConcreteTypesOnly) {
  struct Case {
    const char* file;
    V expected;
  };
  const Case cases[] = {
      // version 1: the fourth pair in the file is not read
      {"bop_v1.EIN", {1.0, 1.0, 1.35, 1.15, 1.2, 1.0, 1.35, 1.15, 1.5, 1.15}},
      // free white space between the numbers; version 2 reads pair 4
      {"bop_v2.EIN", {1.0, 1.0, 1.4, 1.2, 1.25, 1.05, 1.45, 1.1, 1.6, 1.3}},
      // non-positive factor refused; reading stops at the first bad number
      {"bop_damaged.EIN", {1.0, 1.0, 1.4, 1.2, 1.3, 1.1, 1.45, 1.15, 1.5, 1.15}},
      // no "V" line: nothing read
      {"bop_noversion.EIN", {1.0, 1.0, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
  };
  for (const Case& k : cases) {
    Bop_Reset_Factors();
    install(k.file);
    EXPECT_EQ(factors(35), k.expected) << k.file;
    EXPECT_EQ(factors(9), (V{0.0, 1.75, 1, 1, 1, 1, 1, 1, 1, 1})) << k.file;
  }
  // Changing the file in the run changes nothing.
  Bop_Reset_Factors();
  install("bop_v2.EIN");
  EXPECT_EQ(factors(35)[2], 1.4);
  install("bop_v1.EIN");
  EXPECT_EQ(factors(35)[2], 1.4);
}

TEST(BopFrom, PairsFromTheHostsFactorRecord) {
  double record[10] = {7, 7, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8};
  const void* host[9] = {};
  double out[10];
  Bop_Partial_Factors_From(host, 33, out);  // pointer missing: built-in values
  EXPECT_EQ(out[2], 1.5);
  EXPECT_EQ(out[5], 1.0);
  host[8] = record;
  Bop_Partial_Factors_From(host, 33, out);
  EXPECT_EQ(V(out, out + 10), (V{1.0, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8}));
  Bop_Partial_Factors_From(host, 1, out);
  EXPECT_EQ(out[1], 1.75);
  Bop_Partial_Factors_From(nullptr, 31, out);
  EXPECT_EQ(out[3], 1.15);
}

}  // namespace
