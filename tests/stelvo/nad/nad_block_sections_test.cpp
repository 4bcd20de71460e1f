// Which sections of the steel, timber, masonry and aluminium parameters each
// program sees: by its section masks, by its number, or all of them.
#include "stelvo/nad/nad_block_sections.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/program_catalogue.h"

namespace {

class BlockSections : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n : {34, 45, 73, 74, 94, 100, 150, 151, 152, 154, 220, 242}) programs_.put(n, "#NADS 623\n");
    // Masks: EC3 "1000000001", EC5 "000000001", EC6 "1", EC9 "101".
    programs_.put_words(900, "1 1 1 1000000001 0 000000001 1 0 0 101");
    // EC3 and EC9 strings shorter than their switches; EC5 without a string.
    programs_.put_words(901, "1 1 1 11 0 0 0 0 0 001");
  }
  zktest::ProgramCatalogue programs_;
};

template <typename Shown>
std::set<int> On(int count, Shown shown) {
  std::set<int> on;
  for (int k = 0; k < count; ++k)
    if (shown(k)) on.insert(k);
  return on;
}

std::set<int> Upto(int n) {
  std::set<int> all;
  for (int k = 0; k < n; ++k) all.insert(k);
  return all;
}

}  // namespace

TEST_F(BlockSections, SteelSectionsByMasksNumberOrAllRules) {
  const struct {
    int application;
    std::set<int> shown;
  } cases[] = {
      {150, {0, 1, 2, 3}},    {151, {0, 1, 4, 5}}, {152, {0, 1, 2}}, {154, {0, 1, 2, 6}},
      {34, {0, 4}},           {242, {0, 4}},       {45, {}},         {900, {0, 9}},
      {901, {0, 1}},  // beyond the string: hidden
      {77, Upto(kEC3SectionCount)},  // not in the catalogue: everything
  };
  for (const auto& c : cases) {
    zktest::ProgramCatalogue::running(c.application);
    Select_EC3_Sections();
    EXPECT_EQ(On(kEC3SectionCount, EC3_Section_Shown), c.shown) << c.application;
  }
  EXPECT_EQ(EC3_Section_Shown(-1), 0);
  EXPECT_EQ(EC3_Section_Shown(kEC3SectionCount), 0);
}

TEST_F(BlockSections, TimberSectionsByMasksNumberOrAllRules) {
  const struct {
    int application;
    std::set<int> shown;
  } cases[] = {
      {73, {7}},
      {74, {7}},
      {220, {0, 1, 2, 3, 4, 5, 6}},
      {242, {0, 1, 2, 3, 4, 5, 6, 8}},
      {45, Upto(kEC5SectionCount)},
      {900, {8}},
      {901, Upto(kEC5SectionCount)},  // no string for EC5: every section
      {77, Upto(kEC5SectionCount)},
  };
  for (const auto& c : cases) {
    zktest::ProgramCatalogue::running(c.application);
    Select_EC5_Sections();
    EXPECT_EQ(On(kEC5SectionCount, EC5_Section_Shown), c.shown) << c.application;
  }
}

TEST_F(BlockSections, MasonryAndAluminiumSections) {
  const struct {
    int application;
    std::set<int> ec6, ec9;
  } cases[] = {
      {100, {0, 1}, {0, 1, 2}},  {94, {0, 1}, {0, 1, 2}}, {45, {0}, {0, 1, 2}},
      {900, {0}, {0, 2}},        {901, {0, 1}, {2}},      {77, {0, 1}, {0, 1, 2}},
  };
  for (const auto& c : cases) {
    zktest::ProgramCatalogue::running(c.application);
    Select_EC6_Sections();
    Select_EC9_Sections();
    EXPECT_EQ(On(kEC6SectionCount, EC6_Section_Shown), c.ec6) << c.application;
    EXPECT_EQ(On(kEC9SectionCount, EC9_Section_Shown), c.ec9) << c.application;
  }
}
