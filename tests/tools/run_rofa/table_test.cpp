// The engine's list tables: every column keeps its place whatever its
// figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/run_rofa/rofa_table.h"

namespace {

std::string Written(rofa::Table& t) {
  FILE* f = std::tmpfile();
  if (!f) return "";
  t.write(f);
  std::fflush(f);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

// The fatigue table of a crushing wall: a shear utilisation of 65527.20
// beside ones below 1 in a column 7 wide. The column widens to hold its
// widest figure, so the verdict beside it starts where it starts in every
// other row instead of being pushed right by the figure.
TEST(EngineTable, AFigureWiderThanItsColumnWidensTheColumn) {
  rofa::Table t;
  t.number("x", "m", 7, 3);
  t.number("Uv", "-", 7, 2);
  t.text("Nachweis", 16);
  t.row({0.561, 65527.2}, {"nicht erfuellt"});
  t.row({0.600, 0.5}, {"erfuellt"});
  const std::string text = Written(t);
  const size_t wide = text.find("65527.20"), plain = text.find("0.50");
  ASSERT_NE(wide, std::string::npos) << text;
  ASSERT_NE(plain, std::string::npos) << text;
  const size_t line_wide = text.rfind('\n', wide) + 1, line_plain = text.rfind('\n', plain) + 1;
  // The figures end in one column, and so do the verdicts begin.
  EXPECT_EQ(wide + 8 - line_wide, plain + 4 - line_plain) << text;
  EXPECT_EQ(text.find("nicht erfuellt") - line_wide, text.find(" erfuellt", plain) + 1 - line_plain) << text;
}

}  // namespace
