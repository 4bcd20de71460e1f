// The snow and wind tables: definitions, annex entries, the header flag,
// comparison, copy and the entry file of the user's annexes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_catalogue.h"
#include "stelvo/nad/nad_ec1.h"
#include "support/annex_fixture.h"
#include "support/golden.h"

namespace {

void Put_File(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr) << path;
  std::fputs(text.c_str(), f);
  std::fclose(f);
}

// Table 1: 2 x 2; table 8 and table 9: 1 x 1.
const char kDefinitions[] =
    "#TAB1\nErste\nZweite\n1 1 5 5\n2 3 9 9\n2 2 mue\n"
    "#TAB8\nAcht\nNational\n0 0 0 0\n0 0 0 0\n1 1 a8\n"
    "#TAB9\nNeun\nEmpfehlung\n0 0 0 0\n0 0 0 0\n1 1 a9\n";

std::string Entry(const std::string& name, const std::string& items) { return "#NAD\n" + name + "\n2\n\n" + items; }

// DATA and DRAM directories of their own, with the definitions above.
class Ec1 : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/nad_ec1_XXXXXX";
    dir_ = ::mkdtemp(pattern);
    ASSERT_EQ(std::system(("mkdir -p '" + dir_ + "/data/NAD' '" + dir_ + "/dram'").c_str()), 0);
    ::setenv("DATA", (dir_ + "/data").c_str(), 1);
    ::setenv("DRAM", (dir_ + "/dram").c_str(), 1);
    Definitions(kDefinitions);
    ASSERT_EQ(Read_EC1_Table_Definitions(&a_), 3);
    ASSERT_EQ(Read_EC1_Table_Definitions(&b_), 3);
  }
  void TearDown() override {
    Free_NAD_EC1_Tables(&a_);
    Free_NAD_EC1_Tables(&b_);
    rt::remove_tree(dir_);
    zktest::use_annex_fixture();
  }
  void Definitions(const std::string& text) { Put_File(dir_ + "/data/NAD/WUSL-Tabs.def", text); }
  void Values(const std::string& text) { Put_File(dir_ + "/data/NAD/WUSL-Tabs.val", text); }
  std::string dram_file() const { return zktest::read_file(dir_ + "/dram/WUSL-NADs.def"); }
  NAD_EC1 a_{};
  NAD_EC1 b_{};
  std::string dir_;
};

}  // namespace

TEST_F(Ec1, Definitions) {
  const NAD_EC1_Table* t = a_.tables[0];
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->title1, "Erste");
  EXPECT_STREQ(t->title2, "Zweite");
  EXPECT_STREQ(t->label, "mue");
  EXPECT_EQ(t->columns * t->rows, 4);
  EXPECT_EQ(t->supplied, 0);
  EXPECT_EQ(t->annex_title, nullptr);
  const int layout_a[4] = {1, 1, 5, 5}, layout_b[4] = {1, 2, 9, 9};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t->layout_a[i], layout_a[i]);
    EXPECT_EQ(t->layout_b[i], layout_b[i]);
  }

  struct Case {
    const char* what;
    const char* file;
    int count;
    int slots[kEc1Tables];  // 1 where a table is expected
  };
  const Case cases[] = {
      {"numbers outside 1..10 skipped", "#TAB11\nx\ny\n1 1 1 1\n1 1 1 1\n1 1 z\n#TAB0\n#TAB3\nDrei\nb\n0 0 0 0\n0 0 0 0\n1 2 c\n",
       1, {0, 0, 1}},
      {"damaged numbers end the reading", "#TAB2\nZwei\nb\n1 x 1 1\n#TAB4\nVier\nb\n0 0 0 0\n0 0 0 0\n1 1 c\n", 0,
       {0, 1}},
      {"sizes beyond the bounds end it", "#TAB5\nF\nb\n0 0 0 0\n0 0 0 0\n100000 100000 c\n#TAB6\nS\nb\n0 0 0 0\n0 0 0 0\n1 1 c\n",
       0, {0, 0, 0, 0, 1}},
      {"no sizes", "#TAB7\nF\nb\n0 0 0 0\n0 0 0 0\n0 3 c\n", 0, {0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    Definitions(c.file);
    NAD_EC1 block{};
    block.settings[3] = 7;
    EXPECT_EQ(Read_EC1_Table_Definitions(&block), c.count) << c.what;
    EXPECT_EQ(block.settings[3], 0) << c.what;
    for (int n = 0; n < kEc1Tables; ++n) EXPECT_EQ(block.tables[n] != nullptr, c.slots[n] == 1) << c.what << n + 1;
    Free_NAD_EC1_Tables(&block);
    for (NAD_EC1_Table* slot : block.tables) EXPECT_EQ(slot, nullptr);
  }
  // Without the file the block is untouched.
  std::remove((dir_ + "/data/NAD/WUSL-Tabs.def").c_str());
  NAD_EC1 block{};
  block.settings[0] = 5;
  EXPECT_EQ(Read_EC1_Table_Definitions(&block), 0);
  EXPECT_EQ(block.settings[0], 5);
}

TEST_F(Ec1, AnnexEntries) {
  Values(Entry("Deutschland", "~DATA\n1 1 2\n\n~TAB1\nDE-Titel\n 1.5 2.5\n 3.5 4.5\n\n~TAB9\nT9\n 9\n"
                              "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n~TAB5\nohne Tabelle\n 1 2\n") +
         Entry("Deutschland (alt)", "~DATA\n1 0 0\n~TAB1\nalt\n 0 0 0 0\n") +
         Entry("Anderes", "~TAB8\nT8\n 8.5\n"));
  ASSERT_EQ(Load_NAD_EC1(0, "Deutschland", &a_), 1);
  EXPECT_EQ(a_.mode, 2);
  EXPECT_EQ(a_.lead_psi_switch, 1);
  EXPECT_EQ(a_.lead_psi_switch_wind, 2);
  const NAD_EC1_Table* t1 = a_.tables[0];
  EXPECT_STREQ(t1->annex_title, "DE-Titel");
  EXPECT_EQ(t1->supplied, 1);
  EXPECT_DOUBLE_EQ(t1->values[0], 1.5);
  EXPECT_DOUBLE_EQ(t1->values[3], 4.5);  // row 1, column 1
  for (int i = 0; i < kEc1Settings; ++i) EXPECT_EQ(a_.settings[i], i + 1);  // two of twelve dropped
  EXPECT_EQ(a_.tables[7]->supplied, 0);  // the entry of another annex
  EXPECT_EQ(a_.tables[8]->supplied, 1);

  // The header flag withdraws one table.
  Set_NAD_EC1_Flag(&a_, 1);
  EXPECT_EQ(a_.mode, 2);
  EXPECT_EQ(a_.tables[8]->supplied, 0);
  EXPECT_EQ(a_.tables[8]->annex_title, nullptr);
  EXPECT_EQ(a_.tables[0]->supplied, 1);
  ASSERT_EQ(Load_NAD_EC1(0, "Anderes", &b_), 1);
  Set_NAD_EC1_Flag(&b_, 0);
  EXPECT_EQ(b_.mode, 1);
  EXPECT_EQ(b_.tables[7]->supplied, 0);

  // A name that is not there, and a missing file, leave the block as it was.
  EXPECT_EQ(Load_NAD_EC1(0, "Deutsch", &a_), 1);
  EXPECT_DOUBLE_EQ(a_.tables[0]->values[0], 1.5);
  EXPECT_EQ(Load_NAD_EC1(1, "Deutschland", &a_), 0);
  ::unsetenv("DATA");
  EXPECT_EQ(Load_NAD_EC1(0, "Deutschland", &a_), 0);
}

TEST_F(Ec1, ALaterEntryOfTheSameNameWins) {
  Values(Entry("X", "~TAB1\nerst\n 1 1 1 1\n") + Entry("X", "~TAB1\ndann\n 2 2 2 2\n") +
         Entry("Y", "~TAB1\nY\n 3 3 3 3\n"));
  ASSERT_EQ(Load_NAD_EC1(0, "X", &a_), 1);
  EXPECT_STREQ(a_.tables[0]->annex_title, "dann");
  EXPECT_DOUBLE_EQ(a_.tables[0]->values[2], 2.0);
}

TEST_F(Ec1, AnEntryNamesItsAnnexExactlyOrAsABracketedVariant) {
  Values(Entry("Deutschland (alt)", "~DATA\n1 3 0\n") + Entry("Deutschland Nord", "~DATA\n1 4 0\n") +
         Entry("Nordland", "~DATA\n1 5 0\n") + Entry("Nordland (alt)", "~DATA\n1 6 0\n") +
         Entry("Ostland  ", "~DATA\n1 7 0\n"));
  const struct {
    const char* name;
    int lead;  // the entry read, by its switch; 0: none
  } cases[] = {
      {"Deutschland", 3},       // its variant only: "Deutschland Nord" is another annex
      {"Deutschland Nord", 4},  // exactly
      {"Nordland", 5},          // its own entry before the later variant
      {"Nordland (alt)", 6},
      {"Ostland", 7},  // trailing blanks of the name line
      {"Deutsch", 0},
  };
  for (const auto& c : cases) {
    a_.lead_psi_switch = 0;
    ASSERT_EQ(Load_NAD_EC1(0, c.name, &a_), 1) << c.name;
    EXPECT_EQ(a_.lead_psi_switch, c.lead) << c.name;
  }
}

TEST_F(Ec1, CompareAndCopy) {
  Values(Entry("A", "~DATA\n1 2 2\n~TAB1\nA\n 1 2 3 4\n~TAB8\nT8\n 8\n"));
  EXPECT_EQ(Load_NAD_EC1(0, "A", &a_), 1);
  EXPECT_EQ(Load_NAD_EC1(0, "A", &b_), 1);
  struct Case {
    const char* what;
    void (*change)(NAD_EC1&);
    int differ;
  };
  const Case cases[] = {
      {"mode", [](NAD_EC1& b) { b.mode = 1; }, 0},
      {"title", [](NAD_EC1& b) { b.tables[0]->layout_a[0] = 99; }, 0},
      {"value within 0.0001", [](NAD_EC1& b) { b.tables[0]->values[3] += 0.00005; }, 0},
      {"value", [](NAD_EC1& b) { b.tables[0]->values[3] = 4.1; }, 1},
      {"supplied", [](NAD_EC1& b) { b.tables[7]->supplied = 0; }, 1},
      {"setting", [](NAD_EC1& b) { b.settings[9] = 1; }, 1},
      {"wind switch", [](NAD_EC1& b) { b.lead_psi_switch_wind = 1; }, 1},
  };
  for (const Case& c : cases) {
    NAD_EC1 changed = b_;  // shares the tables: restored below
    const double value = b_.tables[0]->values[3];
    const int layout = b_.tables[0]->layout_a[0];
    c.change(changed);
    EXPECT_EQ(Compare_NAD_EC1(&a_, &changed), c.differ) << c.what;
    b_.tables[0]->values[3] = value;
    b_.tables[0]->layout_a[0] = layout;
    b_.tables[7]->supplied = 1;
  }

  // A copy from a block whose table 8 is not supplied clears it in the
  // target and leaves its values; supplied tables take the user's title.
  b_.tables[7]->supplied = 0;
  b_.tables[0]->values[0] = 9;
  b_.settings[2] = 4;
  b_.mode = 1;
  Copy_NAD_EC1(&a_, &b_);
  EXPECT_EQ(a_.tables[7]->supplied, 0);
  EXPECT_DOUBLE_EQ(a_.tables[7]->values[0], 8);
  EXPECT_DOUBLE_EQ(a_.tables[0]->values[0], 9);
  EXPECT_STREQ(a_.tables[0]->annex_title, "benutzerdefiniert, editierbar");
  EXPECT_EQ(a_.settings[2], 4);
  EXPECT_EQ(a_.mode, 2);
  Copy_NAD_EC1(nullptr, &b_);
  EXPECT_EQ(Check_NAD_EC1(), 0);
}

TEST_F(Ec1, AnEntrySavedAppendedAndReadBack) {
  Values(Entry("A", "~DATA\n1 2 1\n~TAB1\nA\n 1 2 3 4\n~TAB99\n 3 0 5 6 7\n"));
  EXPECT_EQ(Load_NAD_EC1(0, "A", &a_), 1);
  ASSERT_EQ(Save_EC1_Annex_Entry(0, "Meins", &a_), 1);
  const std::string first = dram_file();
  // The writer's layout, worked from the item table.
  EXPECT_EQ(zktest::visible(first),
            zktest::visible("#NAD\nMeins\n2\n\n~DATA\n1 2 1\n\n~TAB1\nA\n  1.000  2.000\n  3.000  4.000\n\n"
                            "~TAB99\n 10 0 5 6 7 0 0 0 0 0 0 0\n\n"));
  a_.tables[0]->values[1] = 2.25;
  ASSERT_EQ(Save_EC1_Annex_Entry(1, "Meins", &a_), 1);
  EXPECT_EQ(dram_file().substr(0, first.size()), first);
  ASSERT_EQ(Read_EC1_Table_Definitions(&b_), 3);
  ASSERT_EQ(Load_NAD_EC1(1, "Meins", &b_), 1);
  EXPECT_EQ(Compare_NAD_EC1(&a_, &b_), 0);
  EXPECT_DOUBLE_EQ(b_.tables[0]->values[1], 2.25);  // the appended entry
  EXPECT_EQ(b_.settings[2], 7);
  // Replacing keeps one entry; a save that cannot be written keeps the file.
  ASSERT_EQ(Save_EC1_Annex_Entry(0, "Meins", &a_), 1);
  const std::string replaced = dram_file();
  EXPECT_EQ(replaced.find("#NAD", 1), std::string::npos);
  ::setenv("DRAM", (dir_ + "/missing").c_str(), 1);
  EXPECT_EQ(Save_EC1_Annex_Entry(1, "Meins", &a_), 0);
  ::unsetenv("DRAM");
  EXPECT_EQ(Save_EC1_Annex_Entry(1, "Meins", &a_), 0);
  EXPECT_EQ(dram_file(), replaced);
}

// The shipped table files: every entry is the entry writer's output, and the
// values are those of the codes they cite.
TEST(Ec1Shipped, EntriesRegenerateAndCarryTheCodesValues) {
  zktest::use_annex_fixture();
  const std::string val = ZK_SOURCE_DIR "/data/program/NAD/WUSL-Tabs.val";
  std::string regenerated;
  for (const char* name : {"EC-Standardparameter", "Deutschland", "DIN 1055-(4+5)"}) {
    NAD_EC1 b{};
    ASSERT_EQ(Read_EC1_Table_Definitions(&b), 5);
    ASSERT_EQ(Read_EC1_Annex_Entry(val.c_str(), name, &b), 1);
    EXPECT_EQ(b.lead_psi_switch, 2) << name;
    EXPECT_EQ(b.lead_psi_switch_wind, 2) << name;
    regenerated += zktest::capture([&](FILE* f) { EXPECT_GE(Write_EC1_Annex_Entry(f, name, &b), 0); });
    // Snow shape coefficients: mu1 0.8 up to 30 degrees, 0.8 (60 - a)/30
    // beyond; mu2 0.8 + 0.8 a/30 up to 30, then 1.6.
    const NAD_EC1_Table* mu = b.tables[0];
    ASSERT_EQ(mu->supplied, 1) << name;
    for (int r = 0; r < mu->rows; ++r) {
      const double a = mu->values[r * 3];
      EXPECT_NEAR(mu->values[r * 3 + 1], a <= 30 ? 0.8 : 0.8 * (60 - a) / 30, 1e-9) << name << a;
      EXPECT_NEAR(mu->values[r * 3 + 2], a <= 30 ? 0.8 + 0.8 * a / 30 : 1.6, 1e-9) << name << a;
    }
    // Wind zones 1 to 4: vb0 22.5 + 2.5 (zone - 1), qb0 = 1.25/2 vb0^2 [kN/m2].
    const NAD_EC1_Table* wind = b.tables[2];
    EXPECT_EQ(wind->supplied, std::string(name) != "EC-Standardparameter") << name;
    for (int r = 0; wind->supplied && r < 4; ++r) {
      const double v = 22.5 + 2.5 * r;
      EXPECT_DOUBLE_EQ(wind->values[r * 2], v);
      EXPECT_NEAR(wind->values[r * 2 + 1], 0.625 * v * v / 1000, 0.005);
    }
    Free_NAD_EC1_Tables(&b);
  }
  EXPECT_EQ(zktest::visible(zktest::read_file(val)), zktest::visible(regenerated));
}

// Loading an annex fills the active record's tables; the DIN entry is loaded
// over them on request.
TEST(Ec1Shipped, ActiveRecordAndTheDinEntry) {
  zktest::use_annex_fixture();
  NAD* active = Active_NAD_Record();
  EXPECT_GT(Read_EC1_Table_Definitions(&active->ec1), 0);
  ASSERT_EQ(Activate_NAD("EC-Standardparameter"), 0);
  NAD_EC1* ec1 = Get_NAD_EC1();
  EXPECT_EQ(ec1->mode, 1);
  EXPECT_EQ(ec1->tables[8]->supplied, 1);
  EXPECT_DOUBLE_EQ(ec1->tables[8]->values[0], 2.0);
  EXPECT_EQ(ec1->tables[7]->supplied, 0);
  EXPECT_DOUBLE_EQ(ec1->tables[1]->values[0], 0.8);

  Activate_NAD("Deutschland");
  EXPECT_EQ(ec1->mode, 2);
  EXPECT_EQ(ec1->tables[8]->supplied, 0);  // withdrawn by the header flag
  EXPECT_DOUBLE_EQ(ec1->tables[7]->values[0], 2.3);
  EXPECT_DOUBLE_EQ(ec1->tables[1]->values[0], 1.0);
  EXPECT_STREQ(ec1->tables[2]->annex_title, "DIN EN 1991-1-4/NA, Tabelle NA.A.1");

  EXPECT_EQ(Load_DIN1055_EC1_Tables(), 1);
  EXPECT_STREQ(ec1->tables[2]->annex_title, "DIN 1055-4, Tabelle 2");
  EXPECT_STREQ(ec1->tables[1]->annex_title, "DIN EN 1991-1-3/NA, NDP zu 5.2(7)");  // not in the DIN entry
}
