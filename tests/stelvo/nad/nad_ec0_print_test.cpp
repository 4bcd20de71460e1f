// The print of the load factors and the two dispatchers that decide from the
// active checks which annex prints a list gets.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nachweise/nad_block_print.h"
#include "stelvo/nad/nad_ec0_print.h"
#include "support/annex_fixture.h"
#include "support/golden.h"
#include "support/program_catalogue.h"

namespace {

class EC0Print : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    programs_.put(45, "#NADS 623\n");
    programs_.put_words(900, "10 1 1 1 0 1 1 0 0 1");
    programs_.put_words(901, "01 1 1 1 0 1 1 0 0 1");
    zktest::ProgramCatalogue::running(77);
    saved_ = *Get_NAD_EC0();
    Init_NAD_EC0(Get_NAD_EC0());
  }
  void TearDown() override {
    *Get_NAD_EC0() = saved_;
    Free_All_Nachweise();
  }
  zktest::ProgramCatalogue programs_;
  NAD_EC0 saved_{};
};

std::string Print(int expected_result) {
  return zktest::capture([&](FILE* s) { EXPECT_EQ(Print_NAD_EC0_Factors(s), expected_result); });
}

// The table block that begins with the title line.
std::string Table_With(const std::string& text, const std::string& title) {
  const size_t at = text.find(title);
  if (at == std::string::npos) return "";
  return text.substr(at, text.find("#END_OF_TEXT\n", at) - at);
}

}  // namespace

// No application matched: both parts, without the heading of the annexes.
TEST_F(EC0Print, BothPartsForAProgramNotInTheCatalogue) {
  NAD_EC0* b = Get_NAD_EC0();
  b->building_gamma[0][1][0] = 1.45;  // variable actions, persistent: sup
  b->building_psi[11][3] = 0.45;     // other actions: psi2E
  b->railway_alpha[2] = 0.55;
  EXPECT_GOLDEN_IN("nad", "ec0_print_all.lst", Print(1));
  EXPECT_EQ(Print(1).find("Nationale Anh"), std::string::npos);
}

TEST_F(EC0Print, ProgramsChooseTheParts) {
  // In the catalogue without strings: both parts, the bridge part under the
  // heading of the annexes.
  zktest::ProgramCatalogue::running(45);
  std::string text = Print(1);
  EXPECT_EQ(zktest::first_out_of_order(text, {" Lastfaktoren (Hochbau) des nationalen Anhangs\n",
                                              "#ZFLAGS 0x380\n#ZRESERVE 6\n#SHOWTABLE\n1 0 0\n"
                                              " Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n"
                                              "#SHOWTABLE\n1 1 0\n Lastfaktoren (Brückenbau) des nationalen Anhangs\n"}),
            "");
  // "10": the building part only.
  zktest::ProgramCatalogue::running(900);
  text = Print(0);
  EXPECT_NE(text.find("(Hochbau)"), std::string::npos);
  EXPECT_EQ(text.find("(Brückenbau)"), std::string::npos);
  // "01": the bridge part only.
  zktest::ProgramCatalogue::running(901);
  text = Print(1);
  EXPECT_EQ(text.find("(Hochbau)"), std::string::npos);
  EXPECT_NE(text.find("(Brückenbau)"), std::string::npos);
  EXPECT_EQ(Print_NAD_EC0_Factors(nullptr), 0);
}

TEST_F(EC0Print, AccidentalAndEarthquakeTablesLeaveOutTheOtherRow) {
  const std::string building = Table_With(Print(1), "Lastfaktoren (Hochbau)");
  ASSERT_FALSE(building.empty());
  const std::string text = Print(1);
  const std::string accidental = Table_With(text, "  der außergewöhnlichen Bemessungssituation\n");
  const std::string earthquake = Table_With(text, "  der Erdbebenbemessungssituation\n");
  // Each holds its own row and not the other's (the building tables come first).
  // Label field 33, then " %5.2lf" twice.
  EXPECT_NE(accidental.find(" außergewöhnliche Einwirkungen" + std::string(4, ' ') + "  1.00  1.00\n"), std::string::npos)
      << accidental;
  EXPECT_EQ(accidental.find(" Erdbeben "), std::string::npos);
  EXPECT_NE(earthquake.find(" Erdbeben" + std::string(25, ' ') + "  1.00  1.00\n"), std::string::npos) << earthquake;
  EXPECT_EQ(earthquake.find("außergewöhnliche Einwirkungen"), std::string::npos);
  const std::string persistent = Table_With(text, "  der ständigen und vorübergehenden Bemessungssituation\n");
  EXPECT_EQ(persistent.find("Erdbeben "), std::string::npos);
  EXPECT_EQ(persistent.find("außergewöhnliche Einwirkungen"), std::string::npos);
}

namespace {

// Checks of the given types in the check module; `active` says which are on.
// They leave the module with their types.
class Checks {
 public:
  Checks() { Free_All_Nachweise(); }
  ~Checks() { Free_All_Nachweise(); }
  Checks(const Checks&) = delete;
  Checks& operator=(const Checks&) = delete;
  void add(int type, bool active) {
    types_.push_back(NachweisTyp{});
    types_.back().number = type;
    NachweisNode* c = Create_NachweisNode();
    c->type = &types_.back();
    c->flags = active ? NACHWEIS_AKTIV : 0;
  }

 private:
  std::deque<NachweisTyp> types_;
};

}  // namespace

TEST_F(EC0Print, DispatchersFollowTheCountersOfActiveChecks) {
  struct Case {
    std::vector<std::pair<int, bool>> checks;
    bool ec0;
    std::set<std::string> blocks;
    int special = 0;
  };
  const Case cases[] = {
      {{}, false, {}},
      // Other checks, inactive ones and the special group do not count.
      {{{5, true}, {988, true}, {999, true}, {989, false}, {211, false}, {42, false}}, false, {}, 2},
      {{{42, true}}, true, {"EC2"}},
      {{{99, true}, {5, true}}, true, {"EC2"}},
      {{{214, true}}, true, {"EC3"}},
      {{{225, true}}, true, {"EC5"}},
      {{{262, true}}, true, {"EC9"}},
      {{{81, true}, {211, true}, {221, true}, {261, true}, {998, true}}, true, {"EC2", "EC3", "EC5", "EC9"}, 1},
  };
  const std::pair<const char*, const char*> markers[] = {{"EC2", "(EC 2, Hochbau)"},
                                                         {"EC3", "(EC 3, Hochbau)"},
                                                         {"EC5", "(EC5)"},
                                                         {"EC6", "(EC 6)"},
                                                         {"EC9", "(EC 9)"}};
  for (const Case& c : cases) {
    Checks checks;
    for (const auto& [type, active] : c.checks) checks.add(type, active);
    const std::string ec0 = zktest::capture([](FILE* s) { Print_NAD_EC0_If_Used(s); });
    EXPECT_EQ(!ec0.empty(), c.ec0) << c.checks.size();
    if (c.ec0) {
      EXPECT_NE(ec0.find("Lastfaktoren (Hochbau)"), std::string::npos);
    }
    int result = -1;
    const std::string blocks = zktest::capture([&](FILE* s) { result = Print_NAD_Block_Parameters(s); });
    std::set<std::string> printed;
    for (const auto& [name, marker] : markers)
      if (blocks.find(marker) != std::string::npos) printed.insert(name);
    EXPECT_EQ(printed, c.blocks) << c.checks.size();
    EXPECT_EQ(result, c.blocks.count("EC9") ? 1 : 0);
    EXPECT_EQ(blocks.find("Lastfaktoren"), std::string::npos);
    EXPECT_EQ(Count_Active_Special_Checks(), c.special);
    EXPECT_EQ(Count_Active_EC6_Checks(), 0);
  }
}
