// Module settings of the member design options: initial values, the title
// and page-width rules and the settings that follow the project's code.
#include "stelvo/design/stbem_einstellungen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The start values as a fresh program run has them; mismatches are named on
// stderr.
bool Start_Values() {
  const Stbem_Einstellungen& s = Stbem_Settings();
  bool ok = true;
  auto check = [&ok](const char* name, long actual, long expected) {
    if (actual != expected) std::fprintf(stderr, "%s: %ld, expected %ld\n", name, actual, expected), ok = false;
  };
  check("code family", s.code_family, 0);
  check("creep and shrinkage", s.creep_shrinkage, 1);
  check("exposure classes", s.exposure_classes, 0);
  check("stirrup input", s.stirrup_input, 0);
  check("tab mask", s.tab_mask, 23);
  check("page x", s.page_x, 12);
  check("page y", s.page_y, 20);
  check("page width", s.page_width, 450);
  check("half width", s.half_width, 225);
  check("picture column", s.picture_column, 220);
  check("title", std::strcmp(s.title, "Stabbezogene Bemessungsoptionen"), 0);
  return ok;
}

}  // namespace

TEST(StbemSettings, StartValuesTitleAndPageWidth) {
  // Other tests of this program set and validate; the start values are
  // looked at in a fresh run of it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(Start_Values() ? 0 : 1), ::testing::ExitedWithCode(0), "");

  const Stbem_Einstellungen& s = Stbem_Settings();
  EXPECT_EQ(Set_Stbem_Sheet_Title("Bemessungsoptionen Wand"), 0);
  EXPECT_STREQ(s.title, "Bemessungsoptionen Wand");
  const std::string longest(79, 'x');
  EXPECT_EQ(Set_Stbem_Sheet_Title(longest.c_str()), 0);
  EXPECT_EQ(std::strlen(s.title), 79u);
  EXPECT_EQ(Set_Stbem_Sheet_Title(std::string(80, 'y').c_str()), 80);
  EXPECT_EQ(s.title, longest);  // the previous title stays

  // Not wider than 450: only the halves follow (an open sheet may have
  // widened the page before).
  const int breite = s.page_width;
  ASSERT_GE(breite, 450);
  Set_Stbem_Page_Width(400);
  EXPECT_EQ(s.page_width, breite);
  EXPECT_EQ(s.half_width, 200);
  EXPECT_EQ(s.picture_column, 195);
  Set_Stbem_Page_Width(600);
  EXPECT_EQ(s.page_width, 600);
  EXPECT_EQ(s.half_width, 300);
  EXPECT_EQ(s.picture_column, 295);
  Set_Stbem_Page_Origin(3, 4);
  EXPECT_EQ(s.page_x, 3);
  EXPECT_EQ(s.page_y, 4);
}

TEST(StbemSettings, FamilyAndTabsFollowTheConcreteCode) {
  struct Case {
    int code, family;
    unsigned tabs;
  } cases[] = {{0, 1, 3}, {1, 2, 5}, {2, 2, 17}, {3, 2, 17}, {4, 2, 17}};
  for (const Case& c : cases) {
    Set_Stbem_Tab_Mask(STBEM_TABS_UEBERTRAGEN);
    Set_Stbem_Settings_For_Code(c.code);
    EXPECT_EQ(Stbem_Settings().code_family, c.family) << c.code;
    EXPECT_EQ(Stbem_Settings().tab_mask, c.tabs) << c.code;
  }
  Set_Stbem_Creep_Shrinkage(1);
  Set_Stbem_Exposure_Classes(1);
  Set_Stbem_Program_Start();
  EXPECT_EQ(Stbem_Settings().creep_shrinkage, 0);
  EXPECT_EQ(Stbem_Settings().exposure_classes, 0);
}
