/*
 * Checks the grade tables of the old DIN 1045 (7.88): rows fetched by index, with indices outside
 * the table clamped, and the fallback for freely defined grades, which this code does not allow.
 * Strengths and moduli are in kN/m².
 */
#include <gtest/gtest.h>

#include <cstring>

#include "stelvo/material/grades88.h"

TEST(Grades88, ConcreteRowsAndClampedIndices) {
  struct Case {
    int index, returned;
    const char* name;
    double beta_R, tau02, E_b;
  } cases[] = {
      {0, 5, "B15", 10500, 1200, 26000000}, {1, 6, "B25", 17500, 1800, 30000000},
      {4, 9, "B55", 30000, 3000, 39000000}, {7, 9, "B55", 30000, 3000, 39000000},
      {-3, 5, "B15", 10500, 1200, 26000000},  // an index from a damaged file clamps at 0
  };
  for (const auto& c : cases) {
    Concrete_Grade_88 r{};
    // The return value is the clamped row plus 5: index 7 becomes row 4 and returns 9, index -3
    // becomes row 0 and returns 5.
    EXPECT_EQ(Init_Concrete_88(&r, c.index), c.returned) << c.index;
    EXPECT_STREQ(r.name, c.name);
    EXPECT_EQ(r.beta_R, c.beta_R);
    EXPECT_EQ(r.tau02, c.tau02);
    EXPECT_EQ(r.E_b, c.E_b);
    EXPECT_EQ(r.tau1_moderate * 2, r.tau1_good);
  }
}

TEST(Grades88, SteelRowsAndFreeDefinitionFallBack) {
  Steel_Grade_88 s{};
  Init_Steel_88(&s, 5);
  EXPECT_STREQ(s.name, "BSt 500 S");
  Init_Steel_88(&s, -1);
  EXPECT_STREQ(s.name, "BSt 220/340");
  EXPECT_EQ(s.grade_factor, 1.01);
  EXPECT_EQ(Steel_88_Tensile_Value(0), 340000);

  // The warnings go to standard output, so capturing has to start before both calls. Their order
  // fixes the expected text, as neither message ends in a newline.
  testing::internal::CaptureStdout();
  Concrete_Grade_88 c{};
  std::strcpy(c.name, "Frei");
  c.beta_R = -1;
  EXPECT_EQ(Free_Concrete_88_Warning(&c), 1);
  EXPECT_EQ(Free_Steel_88_Warning(&s), 1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out,
            "Freie Betondef. für DIN 1045 (7.88) nicht möglich!\nInitialisierung mit B25."
            "Freie Stahldef. für DIN 1045 (7.88) nicht möglich!\nInitialisierung mit BSt 500 S.");
  // The warning also overwrites the record, so the name and the strength of -1 set above are gone.
  EXPECT_STREQ(c.name, "B25");
  EXPECT_EQ(c.beta_R, 17500);
  EXPECT_EQ(c.E_b, 30000000);
  EXPECT_STREQ(s.name, "BSt 500 S");
  EXPECT_EQ(s.beta_S, 500000);
  EXPECT_EQ(Concrete_88_Ok() + Steel_88_Ok(), 2);
}
