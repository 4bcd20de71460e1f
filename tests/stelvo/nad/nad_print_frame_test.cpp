// The frame of the annex prints: page set-up with and without margins, the
// standard heading with and without the annex, and a factor row.
#include "stelvo/nad/nad_print_frame.h"

#include <gtest/gtest.h>

#include "stelvo/nad/nad.h"
#include "support/annex_fixture.h"
#include "support/golden.h"

TEST(NadPrintFrame, PageSetupHeadingsAndFactorRow) {
  zktest::use_annex_fixture();
  Activate_NAD("Deutschland");
  EXPECT_EQ(zktest::capture([](FILE* f) { Print_NAD_Page_Setup(f, 0); }), "#ZFLAGS 0x380\n#ZRESERVE 6\n");
  EXPECT_EQ(zktest::capture([](FILE* f) { Print_NAD_Page_Setup(f, 1); }),
            "#ZFLAGS 0x380\n#ZMARGINS 1 0 0\n#ZRESERVE 6\n");
  EXPECT_EQ(zktest::capture([](FILE* f) { Print_NAD_Standard_Heading(f, 12, 1); }),
            "#SHOWTABLE\n0 0 1\n DIN EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n#ZYPOS 1 -0.5\n");
  EXPECT_EQ(zktest::capture([](FILE* f) { Print_NAD_Standard_Heading(f, 22, 0); }),
            "#SHOWTABLE\n0 0 1\n DIN EN 1996-1-1 (EC 6)\n0 0 -1 -1\n#END_OF_TEXT\n#ZYPOS 1 -0.5\n");
  // Symbol in 11 places (7 bytes and 4 blanks), value in 5, meaning in 40.
  const std::string row =
      zktest::capture([](FILE* f) { Print_NAD_Factor_Row(f, "\xC0\xCE\\M0\xCEr", 1.0, "Querschnitte"); });
  EXPECT_EQ(zktest::visible(row), zktest::visible(std::string(14, ' ') + "\xC0\xCE\\M0\xCEr" + std::string(4, ' ') +
                                                  " = 1.00 " + std::string(15, ' ') + "Querschnitte" +
                                                  std::string(28, ' ') + "\n"));
}
