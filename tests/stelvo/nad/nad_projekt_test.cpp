// The project-file block "ACTIV_NADNAME".
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stelvo/nad/nad.h"
#include "support/annex_fixture.h"
#include "support/golden.h"

TEST(NadProjectBlock, WritesTheActiveNameAndReadsItBack) {
  zktest::use_annex_fixture();
  Activate_NAD("Frankreich");
  const std::string text = zktest::capture([](FILE* f) { EXPECT_GT(Write_Activ_NADNAME(f), 0); });
  // The name stands between the bytes 0xAE and 0xAF. The literal is split because F would extend
  // the hex escape.
  EXPECT_EQ(text, "\n\nACTIV_NADNAME\n\xAE" "Frankreich\xAF\n");

  // Another annex is made active first, so "Frankreich" below can only come from the file.
  Activate_NAD("Deutschland");
  // The block is found wherever it stands in the file.
  FILE* f = zktest::stream_with("12\n1 2 3\n" + text + "\nZUSATZWERTE 1\n");
  Read_Activ_NADNAME(f);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Frankreich");
  std::fclose(f);
}

TEST(NadProjectBlock, WithoutABlockOrANameGermanyIsActive) {
  zktest::use_annex_fixture();
  // No block at all, a block without a name line, and a block with an empty name.
  const char* files[] = {"12\n1 2 3\n", "ACTIV_NADNAME\n\n", "ACTIV_NADNAME\n\xAE\xAF\n"};
  for (const char* text : files) {
    // Moves away from Germany so that the fallback is visible.
    Activate_NAD("Frankreich");
    FILE* f = zktest::stream_with(text);
    Read_Activ_NADNAME(f);
    EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland") << text;
    std::fclose(f);
  }
  EXPECT_LT(Write_Activ_NADNAME(nullptr), 0);
}
