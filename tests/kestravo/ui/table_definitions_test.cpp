// The program's table definitions (data/program/RFTABLES.DEF): they load
// without a message, hold a format for every name the programs look up
// (among them every name the catalogue's link records use), and every cell
// and row format takes exactly the arguments its writer passes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/ui/table_format.h"
#include "tests/kestravo/ui/table_library.h"
#include "platform/widgets/oli_table.h"

namespace ui {
namespace {

class TableDefinitions : public ::testing::Test {
 protected:
  // Every test's run reads the file.
  void SetUp() override {
    ::testing::internal::CaptureStdout();
    loaded = loadOnlyTableFormats(ZK_SOURCE_DIR "/data/program/RFTABLES.DEF");
    messages = ::testing::internal::GetCapturedStdout();
  }
  bool loaded = false;
  std::string messages;
};

std::string repeat(char kind, int n) { return std::string(size_t(n), kind); }

// The heading cell takes the arguments.
bool cellTakes(TableFormat* f, uint32_t section, int32_t n, const char* kinds) {
  return section < 3 && n >= 0 && n < int32_t(f->headCells[section].size()) &&
         f->headCells[section][size_t(n)].checkedFormat(kinds) != nullptr;
}
bool rowTakes(TableFormat* f, int32_t n, const std::string& kinds) {
  return n >= 0 && n < int32_t(f->rowFormats.size()) && f->rowFormats[size_t(n)].checkedText(kinds.c_str());
}
// Both extreme lines (the first two of closing section 1) take n numbers; a
// line after them (the legend of a verdict column) is a text that takes none.
bool extremesTake(TableFormat* f, int n) {
  const std::string kinds = repeat('f', n);
  std::vector<TableFormatCell>& c = f->closingCells[1];
  if (c.size() < 2 || !c[0].checkedFormat(kinds.c_str()) || !c[1].checkedFormat(kinds.c_str())) return false;
  for (size_t k = 2; k < c.size(); ++k)
    if (c[k].checkedFormat(kinds.c_str()) || !c[k].active()) return false;
  return true;
}
// The number of number columns of row format 0 after `ints` integer columns.
int numberColumns(TableFormat* f, const std::string& ints) {
  for (int n = 1; n <= 64; ++n)
    if (rowTakes(f, 0, ints + repeat('f', n))) return n;
  return 0;
}

TEST_F(TableDefinitions, LoadWithoutAMessage) {
  EXPECT_TRUE(loaded);
  EXPECT_EQ(messages, "");
}

// Every name of the catalogue's list: parts tables (kind 65) at the four
// locations, line tables (kind 9) along the lines, the sets and curves.
TEST_F(TableDefinitions, EveryNameOfTheCatalogueAndItsWriter) {
  std::ifstream in(ZK_FIXTURES "/catalogue/table_format_names.txt");
  ASSERT_TRUE(in);
  int tables = 0, sets = 0, curves = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string what, name;
    words >> what;
    if (what == "table") {
      int kind = 0, flags = 0;
      words >> kind >> flags >> name;
      ++tables;
      if (kind == 9) {
        TableFormat* f = TableFormat::find((name + "0").c_str());
        ASSERT_NE(f, nullptr) << name;
        // Position then the components; a numbered point, any other point.
        const int m = numberColumns(f, "i");
        EXPECT_GE(m, 2) << name;
        EXPECT_TRUE(rowTakes(f, 1, repeat('f', m))) << name;
        // The extreme lines take the components alone (option 0x1): the
        // extremes occur at different positions. The design summary's
        // closing set of marks has none.
        EXPECT_TRUE(extremesTake(f, m - 1 - (name == "B_ASALLNW" ? 1 : 0))) << name;
        EXPECT_TRUE(f->optionFlags & 0x1) << name;
        // An envelope's maxima stand in a row of their own, without place.
        if (flags & 0x20) {
          EXPECT_TRUE(rowTakes(f, 2, repeat('f', m - 1))) << name;
        }
        EXPECT_TRUE(cellTakes(f, 1, 0, "ss") && cellTakes(f, 2, 0, "ss") && cellTakes(f, 2, 1, "ff")) << name;
        continue;
      }
      ASSERT_EQ(kind, 65) << line;
      TableFormat* nodes = TableFormat::findNumbered(name.c_str(), 0);
      TableFormat* grid = TableFormat::findNumbered(name.c_str(), 1);
      TableFormat* cells = TableFormat::findNumbered(name.c_str(), 2);
      TableFormat* parts = TableFormat::findNumbered(name.c_str(), 3);
      ASSERT_TRUE(nodes && grid && cells && parts) << name;
      // Node number, x, y and the components.
      const int n = numberColumns(nodes, "i") - 2;
      EXPECT_GE(n, 1) << name;
      // The extreme lines take the components alone, x and y left blank.
      EXPECT_TRUE(extremesTake(nodes, n)) << name;
      EXPECT_TRUE(cellTakes(nodes, 2, 1, "ff")) << name;
      // Column and row number, x, y and the components.
      EXPECT_EQ(numberColumns(grid, "ii"), n + 2) << name;
      EXPECT_TRUE(extremesTake(grid, n)) << name;
      EXPECT_TRUE(cellTakes(grid, 2, 1, "ffff")) << name;
      // x0, y0, the minima, x1, y1, the maxima.
      EXPECT_EQ(numberColumns(cells, "ii"), 2 * (n + 2)) << name;
      EXPECT_TRUE(extremesTake(cells, n)) << name;
      EXPECT_TRUE(cellTakes(cells, 2, 1, "ffff")) << name;
      // The part's number and the components.
      EXPECT_EQ(numberColumns(parts, "i"), n) << name;
      EXPECT_TRUE(extremesTake(parts, n)) << name;
      for (TableFormat* f : {nodes, grid, cells, parts})
        EXPECT_TRUE(cellTakes(f, 1, 0, "ss") && cellTakes(f, 2, 0, "ss")) << name;
      if (flags & 0x20) {
        // An envelope: the minima with the number and without it, the maxima
        // in a row of their own.
        EXPECT_TRUE(rowTakes(nodes, 1, repeat('f', n + 2)) && rowTakes(nodes, 2, repeat('f', n))) << name;
        EXPECT_TRUE(rowTakes(grid, 2, repeat('f', n)) && rowTakes(parts, 1, repeat('f', n)) &&
                    rowTakes(parts, 2, repeat('f', n)))
            << name;
      }
    } else if (what == "set") {
      words >> name;
      ++sets;
      TableFormat* f = TableFormat::find(name.c_str());
      ASSERT_NE(f, nullptr) << name;
      // The line's name, title and length; the result set's name and title.
      EXPECT_TRUE(cellTakes(f, 1, 0, "ssf") && cellTakes(f, 2, 0, "ss")) << name;
      // The result set reads as in the tables' heads: its name, a colon,
      // its title.
      f->formatCell(2, 0, "RUN_ROFA: Lastbilder 1", "Kombination 1");
      EXPECT_STREQ(f->sectionLine(2, 0), " RUN_ROFA: Lastbilder 1: Kombination 1") << name;
    } else if (what == "curve") {
      words >> name;
      ++curves;
      TableFormat* f = TableFormat::find(name.c_str());
      ASSERT_NE(f, nullptr) << name;
      // Minimum, maximum, mean and integral.
      for (int32_t k = 0; k < 4; ++k) EXPECT_TRUE(cellTakes(f, 2, k, "f")) << name << " " << k;
    }
  }
  EXPECT_EQ(tables, 94);
  EXPECT_EQ(sets, 32);
  EXPECT_EQ(curves, 102);
}

TEST_F(TableDefinitions, InformationTablesCutDescriptionAndPictureCaptions) {
  TableFormat* cut = TableFormat::find("XY_CUT_DESC");
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(rowTakes(cut, 0, "fffff") && rowTakes(cut, 2, "ssfffff") && rowTakes(cut, 3, "ssssfffff"));

  for (const char* name : {"FEViewNode3DInfo", "FEViewNode2DInfo"}) {
    TableFormat* f = TableFormat::find(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_TRUE(cellTakes(f, 0, 0, "s") && rowTakes(f, 1, "") && rowTakes(f, 2, "is")) << name;
  }
  EXPECT_TRUE(rowTakes(TableFormat::find("FEViewNode3DInfo"), 0, "fff"));
  EXPECT_TRUE(rowTakes(TableFormat::find("FEViewNode2DInfo"), 0, "ff"));

  TableFormat* node = TableFormat::find("ROFA2DNodeInfo");
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(cellTakes(node, 0, 0, "s") && rowTakes(node, 0, "ff") && rowTakes(node, 3, "sss"));
  TableFormat* support = TableFormat::find("ROFA2DConstraintNodeInfo");
  ASSERT_NE(support, nullptr);
  EXPECT_TRUE(cellTakes(support, 0, 0, "s") && rowTakes(support, 5, "ff") && rowTakes(support, 0, "sss"));
  // Texts of fixed and free directions; spring formats of one text each.
  EXPECT_TRUE(rowTakes(support, 1, "") && rowTakes(support, 2, "") && rowTakes(support, 3, "s") &&
              rowTakes(support, 4, "s"));
  EXPECT_TRUE(rowTakes(support, 8, "sss") && rowTakes(support, 9, "sss"));
  TableFormat* beam = TableFormat::find("ROFA2DBeamInfo");
  ASSERT_NE(beam, nullptr);
  EXPECT_TRUE(cellTakes(beam, 0, 0, "ss") && cellTakes(beam, 1, 0, "iif"));
  EXPECT_TRUE(rowTakes(beam, 0, "iff") && rowTakes(beam, 1, "iff") && rowTakes(beam, 5, "ff") &&
              rowTakes(beam, 6, "ffff") && rowTakes(beam, 7, "f") && rowTakes(beam, 8, "ff"));
  TableFormat* group = TableFormat::find("ROFA2DBeamGroupInfo");
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(cellTakes(group, 0, 0, "ss") && cellTakes(group, 1, 0, "i") && rowTakes(group, 0, "iiif"));
  TableFormat* view = TableFormat::find("ROFA2DViewInfo");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(cellTakes(view, 2, 0, "ss") && rowTakes(view, 1, "") && rowTakes(view, 2, "iffff") &&
              rowTakes(view, 3, "") && rowTakes(view, 4, "ifff"));

  // The value-range captions of the print-list generator's pictures: low and
  // high, or the highest value alone for the marked curves of one range.
  for (const char* name : {"V_AS", "V_AS0", "V_BAS", "V_DAS", "V_EPS", "V_HW", "V_HW0", "V_HWA", "V_HWAREQ",
                           "V_HWB", "V_HWBREQ", "V_HWREQ", "V_M", "V_N", "V_NAS0", "V_Q", "V_RissMinAS", "V_SB",
                           "V_SO", "V_SU", "V_XHSIG"}) {
    TableFormat* f = TableFormat::find(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_TRUE(cellTakes(f, 2, 0, "ff")) << name;
  }
  for (const char* name :
       {"V_ASQ", "V_BT00", "V_BT_00", "V_HKMOD", "V_HTAUQ", "V_MUE", "V_SV", "V_TAU", "V_U", "V_USP"}) {
    TableFormat* f = TableFormat::find(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_TRUE(cellTakes(f, 2, 0, "f")) << name;
  }
}

// A table written through a format reads back as a list table: its head,
// two rows and the extreme lines.
TEST_F(TableDefinitions, AWrittenTableReadsBack) {
  TableFormat* f = TableFormat::find("C_REACT0");
  ASSERT_NE(f, nullptr);
  const int n = numberColumns(f, "i");
  ASSERT_GE(n, 3);
  FILE* file = std::tmpfile();
  f->formatCell(1, 0, "Lager 3", "links");
  ASSERT_TRUE(f->writeHeader(file, nullptr));
  std::vector<TableFormatArg> args{tableFormatArg(3)};
  for (int k = 0; k < n; ++k) args.push_back(tableFormatArg(1.5 * k));
  ASSERT_TRUE(f->printRow(0, file, args.data(), int(args.size())));
  ASSERT_TRUE(f->printRow(0, file, args.data(), int(args.size())));
  ASSERT_TRUE(f->writeEnd(file));
  std::rewind(file);
  OLITable* table = readOLITableFromFILE(file);
  std::fclose(file);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->body.size(), 4u) << "two rows and the two extreme lines";
  // The number column is as wide as the word " Minimum" of the extreme lines.
  EXPECT_EQ(table->body[0].substr(0, 8), "       3");
  EXPECT_EQ(table->body[2].substr(0, 8), " Minimum");
  deleteOLITable(table);
}

}  // namespace
}  // namespace ui
