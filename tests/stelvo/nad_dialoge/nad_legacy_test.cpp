// The legacy annex list from the collective file and the project block
// "ACTIV_NAD_EC2".
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/core/errorbox.h"
#include "stelvo/nad/nad_legacy.h"
#include "support/annex_fixture.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

// The parts of an entry in their old forms: the EC2 lines, the EC3 parts, the
// EC5 part (each block flagged German or not) and load factors whose first
// value is `gamma`.
std::string Entry_Blocks(double gamma, double ec3_gamma_m0 = 1.0, int ec3_version = 4, int german = 1) {
  std::string text = zktest::capture([&](FILE* f) {
    NAD_EC2 b{};
    Init_NAD_EC2(1, &b);
    b.na_de = german;
    EXPECT_GE(Write_NAD_EC2(f, &b), 0);
  });
  text += " EC3 Parameter\n " + std::to_string(german) + "\n EC3-1 Parameter\n" + zktest::capture([&](FILE* f) {
    NAD_EC3_1 s;
    Init_NAD_EC3_1_Germany(&s);
    s.gamma_m0 = ec3_gamma_m0;
    EXPECT_GE(Write_NAD_EC3_1(f, &s), 0);
  });
  if (ec3_version != 4) text.replace(text.find(" 4 ", text.find("EC3-1")), 3, " " + std::to_string(ec3_version) + " ");
  text += " EC3-8 Parameter\n" + zktest::capture([](FILE* f) {
    NAD_EC3_8 s;
    EXPECT_GE(Write_NAD_EC3_8(f, Init_NAD_EC3_8(&s)), 0);
  });
  text += " EC5 Parameter\n" + zktest::capture([&](FILE* f) {
    NAD_EC5 b;
    Init_NAD_EC5(&b);
    b.flag = german;
    EXPECT_GE(Write_NAD_EC5(f, &b), 0);
  });
  char row[40];
  std::snprintf(row, sizeof row, " %.2f 1.00\n", gamma);
  text += "Lastfaktoren 1\n" + std::string(row);
  for (int i = 1; i < 28; ++i) text += " 1.00 0.00\n";
  for (int i = 0; i < 12; ++i) text += " 0.70 0.50 0.30\n";
  return text;
}

class Legacy : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/nad_legacy_XXXXXX";
    dram_ = ::mkdtemp(pattern);
    ::setenv("DRAM", dram_.c_str(), 1);
  }
  void TearDown() override {
    Free_Legacy_NAD_List();
    rt::remove_tree(dram_);
    zktest::use_annex_fixture();
  }
  // Four entries; the one numbered 7 has no load factors, the last one
  // (`broken`) no parts at all.
  void Collective_File(bool broken = false) {
    const std::string without_factors = Entry_Blocks(1.50, 1.0, 4, 0);
    std::string text = "#NAD 4 \xAE\x99sterreich\xAF\n" + Entry_Blocks(1.35, 1.0, 4, 0) +
                       "#NAD 18 \xAE" "Deutschland\xAF\n" + Entry_Blocks(1.40) +
                       "#NAD 7\n\xAE" "Ein Name mit mehr als fuenfundzwanzig Zeichen\xAF\n" +
                       without_factors.substr(0, without_factors.find("Lastfaktoren")) +
                       "#NAD 8 \xAE" "Letzter\xAF\n" + Entry_Blocks(1.30, 1.0, 4, 0);
    if (broken) text += "#NAD 9 \xAE" "Abgebrochen\xAF\n 1 1\n";
    FILE* f = std::fopen((dram_ + "/NADs-EC2.DEF").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  // True when the block was read.
  bool Project_Block(const std::string& blocks) {
    FILE* f = zktest::stream_with("12\nWAND\n\nACTIV_NAD_EC2\n" + blocks + "\nACTIV_NADNAME\n");
    const rt::Status result = Read_Legacy_NAD_Project_Block(f);
    std::fclose(f);
    return result.ok();
  }
  std::string dram_;
};

}  // namespace

TEST_F(Legacy, WithoutACollectiveFileOnlyTheRecommendations) {
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "*** unbekannt ***");
  EXPECT_EQ(Read_Legacy_NAD_List(), nullptr);
  EXPECT_EQ(Legacy_NAD_Count(), 1);
  EXPECT_EQ(Legacy_NAD_Current()->origin, 0);
  EXPECT_EQ(Legacy_NAD_Current()->number, 19);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
  // A project file without the block.
  FILE* f = zktest::stream_with("12\nWAND\n\nACTIV_NADNAME\n");
  EXPECT_TRUE(Read_Legacy_NAD_Project_Block(f).ok());
  std::fclose(f);
}

TEST_F(Legacy, TheCollectiveFilesEntries) {
  Collective_File();
  Legacy_NAD_Entry* germany = Read_Legacy_NAD_List();
  ASSERT_NE(germany, nullptr);
  EXPECT_EQ(Legacy_NAD_Current(), germany);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "Deutschland");
  ASSERT_EQ(Legacy_NAD_Count(), 5);  // an entry without load factors hides none
  const Legacy_NAD_Entry* e = Legacy_NAD_Head()->next;
  EXPECT_EQ(e->number, 4);
  EXPECT_EQ(e->origin, 1);
  EXPECT_STREQ(e->name, "\x99sterreich");
  EXPECT_EQ(germany->ec2.na_de, 1);
  EXPECT_EQ(germany->ec3.flag, 1);
  EXPECT_DOUBLE_EQ(germany->ec3.ec3_1.gamma_m1, 1.10);
  EXPECT_EQ(germany->ec5.flag, 1);
  EXPECT_DOUBLE_EQ(germany->factors.gamma[0][0][0], 1.40);
  EXPECT_DOUBLE_EQ(germany->factors.gamma[3][6][1], 0.00);
  EXPECT_DOUBLE_EQ(germany->factors.psi[11][2], 0.30);
  e = germany->next;
  EXPECT_STREQ(e->name, "Ein Name mit mehr als fue");  // 25 characters
  EXPECT_DOUBLE_EQ(e->factors.psi[11][2], 0.50);      // the defaults
  EXPECT_STREQ(e->next->name, "Letzter");
}

TEST_F(Legacy, TheProjectBlockMergesWithAnEqualEntry) {
  Collective_File();
  struct Case {
    const char* what;
    std::string blocks;
    const char* current;
    int count;
  };
  // Every flagged-German block is the German annex; blocks too old to
  // compare count as equal.
  const Case cases[] = {
      {"equal to Deutschland", Entry_Blocks(1.40), "Deutschland", 5},
      {"flagged German, one factor differs", Entry_Blocks(1.45), "Deutschland", 5},
      {"EC3 of an old version with another factor", Entry_Blocks(1.35, 1.05, 1, 0), "\x99sterreich", 5},
      {"not German, one factor differs", Entry_Blocks(1.45, 1.0, 4, 0), "lokale Definitionen", 6},
  };
  for (const Case& c : cases) {
    Read_Legacy_NAD_List();
    ASSERT_TRUE(Project_Block(c.blocks)) << c.what;
    EXPECT_STREQ(Get_Legacy_NAD_Name(), c.current) << c.what;
    EXPECT_EQ(Legacy_NAD_Count(), c.count) << c.what;
    EXPECT_EQ(Legacy_NAD_Current()->origin, c.count == 6 ? 2 : 1) << c.what;
  }
  // The new entry stands last, with number 17 and its own factors.
  EXPECT_EQ(Legacy_NAD_Current()->next, nullptr);
  EXPECT_EQ(Legacy_NAD_Current()->number, 17);
  EXPECT_DOUBLE_EQ(Legacy_NAD_Current()->factors.gamma[0][0][0], 1.45);
}

// Parts that cannot be read never become an annex: an entry of the collective
// file is left out, a project block leaves the list and its current entry as
// they were; both show the read-error box and the block answers its code.
TEST_F(Legacy, UnreadablePartsReachTheUserAndLeaveNoEntry) {
  zktest::open_headless_screen();
  Collective_File(true);
  zktest::load_script("answer ok \"Lesefehler !!!\"\n");
  Legacy_NAD_Entry* germany = Read_Legacy_NAD_List();
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "no box for the broken entry";
  ASSERT_NE(germany, nullptr);
  EXPECT_EQ(Legacy_NAD_Count(), 5);
  EXPECT_STREQ(Legacy_NAD_Head()->next->next->next->next->name, "Letzter");

  // The project block breaks off inside its EC5 part.
  std::string blocks = Entry_Blocks(1.45, 1.0, 4, 0);
  blocks.resize(blocks.find(" EC5 Parameter") + 20);
  zktest::load_script("answer ok \"Lesefehler !!!\"\n");
  EXPECT_FALSE(Project_Block(blocks));
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "no box for the broken block";
  EXPECT_EQ(Legacy_NAD_Count(), 5);
  EXPECT_EQ(Legacy_NAD_Current(), germany);
  zktest::close_headless_screen();
}

TEST(LegacyFactors, VersionZeroHoldsThePersistentTableOnly) {
  Legacy_Load_Factors f{};
  std::string text = " 0\n";
  for (int i = 0; i < 7; ++i) text += " 1.10 0.90\n";
  for (int i = 0; i < 12; ++i) text += " 0.40 0.30 0.20\n";
  FILE* s = zktest::stream_with(text);
  EXPECT_TRUE(Read_Legacy_Lastfaktoren(s, &f).ok());
  std::fclose(s);
  EXPECT_DOUBLE_EQ(f.gamma[0][6][1], 0.90);
  EXPECT_DOUBLE_EQ(f.gamma[1][0][0], 0.0);  // not in version 0
  EXPECT_DOUBLE_EQ(f.psi[11][2], 0.20);
  s = zktest::stream_with(" 1\n 1.10 0.90\n");
  EXPECT_FALSE(Read_Legacy_Lastfaktoren(s, &f).ok());
  std::fclose(s);
}

TEST_F(Legacy, AProjectBlockWithoutAStreamIsAFailureAndAddsNoEntry) {
  (void)Read_Legacy_NAD_List();
  const int before = Legacy_NAD_Count();
  const rt::Status read = Read_Legacy_ACTIV_NAD_EC2(nullptr);
  EXPECT_FALSE(read.ok());
  EXPECT_NE(read.message(), "");
  EXPECT_EQ(Legacy_NAD_Count(), before);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
}
