// The result table writer on small fixtures: node tables with their print
// limits and clip, the fillers and marks of the row printer, the extreme
// lines, grid, min/max-grid and part tables, paired components, a status 2
// that stops the visit, and the entry through the table properties into
// "TAB.TMP" and back as a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/core/strings.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/result_table.h"
#include "kestravo/ui/selection_list.h"
#include "platform/widgets/oli_table.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "table_fixture.h"

namespace ui {
namespace {

using ui_test::TableNode;

constexpr const char* goldenDir = "kestravo/ui/tables";

class ResultTable : public ::testing::Test {
 protected:
  void SetUp() override { ui_test::loadTestFormats(); }
  // The group of the node cases: four nodes inside the clip (0..3 x 0..3),
  // the last on its border with no value B, and one outside it.
  void buildNodes() {
    nodes.push_back(std::make_unique<TableNode>(1, 0.f, 0.f, std::vector<float>{1.5f, -2.0f}));
    nodes.push_back(std::make_unique<TableNode>(2, 1.f, 0.f, std::vector<float>{0.2f, 8.0f}));
    nodes.push_back(std::make_unique<TableNode>(3, 2.f, 1.f, std::vector<float>{-3.0f, 0.5f}));
    nodes.push_back(std::make_unique<TableNode>(4, 5.f, 5.f, std::vector<float>{100.f, 100.f}));
    nodes.push_back(std::make_unique<TableNode>(5, 3.f, 3.f, std::vector<float>{0.0f, 7.0f},
                                                std::vector<int32_t>{geometry::geoOk, geometry::geoNoValue}));
    for (auto& n : nodes) group.add(n.get());
  }
  std::string nodeTable(float percent, float absolute) {
    std::vector<int32_t> codes{100, 101};
    return zktest::capture([&](FILE* f) {
      EXPECT_TRUE(writeNodeTable(f, ui_test::testFormat("TW_NODE0"), ui_test::componentsOf(codes), 2, &group, clip,
                                 ui_test::nodeItself, percent, absolute));
    });
  }
  std::vector<std::unique_ptr<TableNode>> nodes;
  geometry::GeoGroup group;
  geometry::Box2D clip{0, 0, 3, 3};
};

// Without limits every node inside the clip (border included) is a row; the
// node outside neither prints nor widens the extremes; the missing value B of
// node 5 is a filler of "-".
TEST_F(ResultTable, NodeTableWithoutLimits) {
  buildNodes();
  const std::string out = nodeTable(0, 0);
  EXPECT_GOLDEN_IN(goldenDir, "node_table.oli", out);
  EXPECT_EQ(out.find("  100.00"), std::string::npos);
}

// The print limits: the rows printed, and the description cell.
TEST_F(ResultTable, NodeTablePrintLimits) {
  buildNodes();
  struct Case {
    float percent, absolute;
    std::vector<int> rows;
    const char* description;
  };
  // Largest |A| inside the clip 3, |B| 8: 10 % gives 0.3 and 0.8; an
  // absolute limit raises both; a value equal to its limit (|B| = 2 of node
  // 1) reaches it.
  const Case cases[] = {
      {0, 0, {1, 2, 3, 5}, nullptr},
      {10, 0, {1, 2, 3}, " Grenzen 10.00 %, 0.000"},
      {10, 2.5f, {2, 3}, " Grenzen 10.00 %, 2.500"},
      {0, 2, {1, 2, 3}, " Grenzen 0.00 %, 2.000"},
  };
  for (const Case& c : cases) {
    const std::string out = nodeTable(c.percent, c.absolute);
    std::vector<int> rows;
    for (int n = 1; n <= 5; ++n)
      if (out.find("\n    " + std::to_string(n) + " ") != std::string::npos) rows.push_back(n);
    EXPECT_EQ(rows, c.rows) << c.percent << " " << c.absolute;
    if (c.description) EXPECT_NE(out.find(std::string(c.description) + "\n"), std::string::npos) << out;
    else EXPECT_EQ(out.find("Grenzen"), std::string::npos);
  }
}

// A component whose largest value is 0 gets the limit 0.001 under a
// percentage: a node with B = 0 and A below its limit is left out.
TEST_F(ResultTable, NodeTableLimitOfAComponentWithoutValues) {
  TableNode a(1, 0, 0, {1.0f, 0.0f}), b(2, 1, 0, {0.05f, 0.0f}), c(3, 2, 0, {0.0f, 0.0f});
  for (TableNode* n : {&a, &b, &c}) group.add(n);
  const std::string out = nodeTable(10, 0);
  EXPECT_NE(out.find("\n    1 "), std::string::npos);
  EXPECT_EQ(out.find("\n    2 "), std::string::npos);
  EXPECT_EQ(out.find("\n    3 "), std::string::npos);
  EXPECT_FLOAT_EQ(printLimit(0, 10, 0), 0.001f);
  EXPECT_FLOAT_EQ(printLimit(0, 0, 0), 0.0f);
}

// The filler of a missing value is as wide as the conversion: blanks, then
// the filler of its status; a marked value stands between the escapes.
TEST_F(ResultTable, RowFillersAndMarks) {
  TableFormat* f = ui_test::testFormat("TW_FILL0");
  const int32_t number = 7;
  const float values[6] = {1, 2, 3, 4, 5, 2.5f};
  const uint32_t statuses[6] = {geometry::geoNoValue, geometry::geoUndefined, ROW_VALUE_BLANK,
                                geometry::geoError, geometry::geoUndefined, ROW_VALUE_VALID | ROW_VALUE_MARKED};
  const std::string out =
      zktest::capture([&](FILE* s) { EXPECT_TRUE(printRow(s, f, 0, &number, 1, values, 6, statuses)); });
  // %8.2f: 3 blanks and 5 fillers; %f: four; %3.1f: 1 blank and 2; %1.0f:
  // 1 and no blank; %10.2f: 4 blanks and 6.
  EXPECT_EQ(zktest::visible(out), zktest::visible("    7|   -----|\xA7\xA7\xA7\xA7|   |?|    \xA7\xA7\xA7\xA7\xA7\xA7|"
                                                  "\xCE(\xCEu  2.5\xCE)\n"));
  // Without statuses every value is a number; a row format that does not take
  // the columns prints nothing.
  const std::string plain =
      zktest::capture([&](FILE* s) { EXPECT_TRUE(printRow(s, f, 0, &number, 1, values, 6, nullptr)); });
  EXPECT_EQ(plain, "    7|    1.00|2.000000|3.0|4|      5.00|  2.5\n");
  EXPECT_EQ(zktest::capture([&](FILE* s) { EXPECT_FALSE(printRow(s, f, 0, &number, 1, values, 5, nullptr)); }), "");
  EXPECT_EQ(missingValueFiller(9, geometry::geoNoValue), "   ------");
  EXPECT_EQ(missingValueFiller(12, geometry::geoNoValue), "      ------");
}

// A column of which no node has a value (its rows print the filler) has no
// extremes: its place in the extreme lines stays blank, never 0.000; the
// other columns keep theirs.
TEST_F(ResultTable, AColumnWithoutValuesHasNoExtremes) {
  TableNode a(1, 0, 0, {1.5f, 0.0f}, {geometry::geoOk, geometry::geoNoValue});
  TableNode b(2, 1, 1, {-2.0f, 0.0f}, {geometry::geoOk, geometry::geoNoValue});
  group.add(&a);
  group.add(&b);
  std::vector<int32_t> codes{100, 101};
  const std::string out = zktest::capture([&](FILE* f) {
    EXPECT_TRUE(writeNodeTable(f, ui_test::testFormat("TW_NODE0"), ui_test::componentsOf(codes), 2, &group, clip,
                               ui_test::nodeItself, 0, 0));
  });
  const size_t min = out.find(" Min"), max = out.find(" Max");
  ASSERT_NE(min, std::string::npos) << out;
  ASSERT_NE(max, std::string::npos) << out;
  // Position columns blank (the extremes occur at different places), the
  // first value's -2.00 and 1.50, blanks for the column without values.
  EXPECT_EQ(out.substr(min), " Min                      -2.00         \n"
                             " Max                       1.50         \n#END_OF_TEXT\n");
}

// 23 components give 25 columns of extremes: the extreme lines stay out.
TEST_F(ResultTable, TooManyColumnsForTheExtremeLines) {
  std::vector<float> values;
  std::vector<int32_t> codes;
  for (int k = 0; k < 23; ++k) {
    values.push_back(float(k));
    codes.push_back(100 + k);
  }
  TableNode n(1, 1, 1, values);
  group.add(&n);
  const std::string out = zktest::capture([&](FILE* f) {
    EXPECT_TRUE(writeNodeTable(f, ui_test::testFormat("TW_WIDE0"), ui_test::componentsOf(codes), 23, &group, clip,
                               ui_test::nodeItself, 0, 0));
  });
  EXPECT_NE(out.find("\n  1   1.0   1.0   0.0   1.0"), std::string::npos) << out;
  EXPECT_EQ(out.find(" Min"), std::string::npos);
  EXPECT_FALSE(formatExtremeLines(ui_test::testFormat("TW_WIDE0"), 25, nullptr, nullptr));
}

// The design summary's table closes its rows with the set of marks of each
// station ("178": marks 1, 7 and 8); its extreme lines take the steel
// columns alone, so no smallest or largest set is printed.
TEST_F(ResultTable, ExtremeLinesLeaveTheClosingMarksOut) {
  ui::TableFormat* f = ui_test::testFormat("B_ASALLNW0");
  ASSERT_NE(f, nullptr);
  const float lo[] = {1, 2, 0.1f, 0, 0}, hi[] = {7.161f, 6.5f, 0.104f, 3.25f, 178};
  ASSERT_TRUE(formatExtremeLines(f, 5, lo, hi));
  const std::string room(8 + 11, ' ');
  EXPECT_EQ(std::string(f->closingCells[1][0].currentText()),
            " Minimum" + room.substr(8) + "      1.000      2.000      0.100      0.000");
  EXPECT_EQ(std::string(f->closingCells[1][1].currentText()),
            " Maximum" + room.substr(8) + "      7.161      6.500      0.104      3.250");
  // A station's marks print as the whole number of their digits.
  const TableFormatArg row[] = {{'i', 2}, {'f', 0, 0.3}, {'f', 0, 0}, {'f', 0, 7.161}, {'f', 0, 0.102},
                                {'f', 0, 0}, {'f', 0, 178}};
  const char* rowFormat = f->rowFormats[0].checkedText("iffffff");
  ASSERT_NE(rowFormat, nullptr);
  EXPECT_EQ(printTableFormat(rowFormat, row, 7),
            "       2      0.300      0.000      7.161      0.102      0.000        178");
}

// Paired components (an envelope: the minima, then the maxima) print each
// node's minima and maxima in rows of their own; the extreme lines are the
// smallest and the largest value printed in each column, and leave x and y
// blank: -1.00 occurs at node 2, 0.50 at node 2, 3.00 and 9.00 at nodes 1
// and 2, no single place.
TEST_F(ResultTable, PairedComponents) {
  TableNode a(1, 0, 0, {1, 2, 3, 4}), b(2, 1, 1, {-1, 0.5f, 0.5f, 9});
  group.add(&a);
  group.add(&b);
  std::vector<int32_t> codes{100, 101, 102, 103};
  const std::string out = zktest::capture([&](FILE* f) {
    EXPECT_TRUE(writeNodeTable(f, ui_test::testFormat("TW_ENV0"), ui_test::componentsOf(codes), 2, &group, clip,
                               ui_test::nodeItself, 0, 0));
  });
  EXPECT_GOLDEN_IN(goldenDir, "paired.oli", out);
  EXPECT_NE(out.find("\n    1    0.000    0.000 min     1.00     2.00\n"
                     "                        max     3.00     4.00\n"
                     "    2    1.000    1.000 min    -1.00     0.50\n"
                     "                        max     0.50     9.00\n"
                     " Min" + std::string(23, ' ') + "   -1.00     0.50\n"
                     " Max" + std::string(23, ' ') + "    3.00     9.00\n"),
            std::string::npos)
      << out;
}

// The program's envelope of section forces per beam: heads of the
// quantities, each beam's minima and maxima in rows of their own, the
// extreme lines over both. Values by hand: N -3, 0.5, 0, 0.192; V 10,
// 22.637, -44.229, 30.52; M -13.48, 2, -18.2, -1.
TEST_F(ResultTable, EnvelopeHeadsAndExtremeRowsFromTheColumnsShown) {
  TableNode p1(1, 0, 0, {-3, 10, -13.48f, 0.5f, 22.637f, 2}), p2(2, 0, 0, {0, -44.229f, -18.2f, 0.192f, 30.52f, -1});
  for (TableNode* n : {&p1, &p2}) group.add(n);
  std::vector<int32_t> codes{100, 101, 102, 103, 104, 105};
  const std::string out = zktest::capture([&](FILE* f) {
    EXPECT_TRUE(writePartTable(f, ui_test::testFormat("BO_SCHNITT3"), ui_test::componentsOf(codes), 3, &group,
                               PartFilter{}, 0));
  });
  EXPECT_NE(out.find("\n      Nr              N          Q          M\n"
                     "                 [kN/m]     [kN/m]    [kNm/m]\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("min N"), std::string::npos) << "the rows, not the heads, say min and max";
  EXPECT_NE(out.find("\n       1 min     -3.000     10.000    -13.480\n"
                     "         max      0.500     22.637      2.000\n"
                     "       2 min      0.000    -44.229    -18.200\n"
                     "         max      0.192     30.520     -1.000\n"
                     " Minimum         -3.000    -44.229    -18.200\n"
                     " Maximum          0.500     30.520      2.000\n"),
            std::string::npos)
      << out;
  // The min/max grid names its halves: minima, then maxima.
  TableFormat* grid = ui_test::testFormat("BO_SCHNITT2");
  ASSERT_EQ(grid->columnCells[0].size(), 2u);
  const std::string groups = grid->columnCells[0][0].text, heads = grid->columnCells[0][1].text;
  EXPECT_LT(groups.find("Minima"), groups.find("Maxima"));
  EXPECT_EQ(heads.find("min"), std::string::npos);
}

// A result set named by its list, kind and number, titled: a title whose
// first part the name holds already (the check of the set) keeps what
// follows it; a line longer than 80 characters goes on in further lines
// broken at blanks.
TEST_F(ResultTable, ResultSetLineShortenedAndWrapped) {
  feview::FEViewLayerList list(1, "Extremwerte", "Extremwerte", "", "KESTRAVO", 200, 200, nullptr, nullptr);
  struct Case {
    const char* kind;
    const char* title;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"DIN EN 1992-1-1 Bemessung", "DIN EN 1992-1-1 Bemessung: standard",
       {" Extremwerte: DIN EN 1992-1-1 Bemessung 1: standard"}},
      {"Extremwerte: DIN EN 1992-1-1 Rissnachweis", "DIN EN 1992-1-1 Rissnachweis: standard",
       {" Extremwerte: Extremwerte: DIN EN 1992-1-1 Rissnachweis 2: standard"}},
      {"Lastbilder", "Eigengewicht: standard", {" Extremwerte: Lastbilder 3: Eigengewicht: standard"}},
      {"DIN EN 1992-1-1 Ermüdungsnachweis", "Betonstahl und Beton, häufige Kombination nach Tabelle 6.1: standard",
       {" Extremwerte: DIN EN 1992-1-1 Ermüdungsnachweis 4: Betonstahl und Beton, häufige",
        " Kombination nach Tabelle 6.1: standard"}},
  };
  int32_t number = 1;
  for (const Case& c : cases) {
    // A type whose pattern finds no file: a kind without sets of its own.
    feview::FEViewLayerType* type = list.addLayerType(number, c.kind, "KEINE_ERGEBNISSE*.QTV", false);
    ASSERT_NE(type, nullptr);
    feview::FEViewLayer set;
    set.FEViewPartDesc::number = number++;
    set.FEViewPartDesc::name = kestravo::copyString(c.title);
    set.setParent(type);
    kestravo::viewerState().currentResultSet = &set;
    TableFormat* f = ui_test::testFormat("B_XSCHNI0");
    fillLayerNameCell(f);
    kestravo::viewerState().currentResultSet = nullptr;
    set.setParent(nullptr);
    std::vector<std::string> lines;
    const std::string text = f->headCells[2][0].text;
    for (size_t at = 0, end = 0; at <= text.size(); at = end + 1) {
      end = std::min(text.find('\n', at), text.size());
      lines.push_back(text.substr(at, end - at));
    }
    EXPECT_EQ(lines, c.lines) << c.title;
    EXPECT_EQ(f->lineCount(2), int32_t(c.lines.size())) << c.title;
  }
  // A word longer than the line is cut; the next line still begins with a
  // blank.
  EXPECT_EQ(wrapCellText(" abcdefgh ij", 5), " abcd\n efgh\n ij");
}

// A status 2 stops the visit; the end of the block is still written.
TEST_F(ResultTable, StatusTwoStopsTheVisit) {
  TableNode a(1, 0, 0, {1, 2}), b(2, 1, 0, {0, 0}, {geometry::geoError, geometry::geoOk}), c(3, 2, 0, {3, 4});
  for (TableNode* n : {&a, &b, &c}) group.add(n);
  std::vector<int32_t> codes{100, 101};
  bool written = true;
  const std::string out = zktest::capture([&](FILE* f) {
    written = writeNodeTable(f, ui_test::testFormat("TW_NODE0"), ui_test::componentsOf(codes), 2, &group, clip,
                             ui_test::nodeItself, 0, 0);
  });
  EXPECT_FALSE(written);
  EXPECT_GOLDEN_IN(goldenDir, "stopped.oli", out);
}

TEST_F(ResultTable, GridAndMinMaxGridTables) {
  ui_test::Plate plate(geometry::Box3D{{0, 0, 0}, {2, 1, 0}, false});
  group.add(&plate);
  std::vector<int32_t> codes{100};
  const geometry::Box2D area{0, 0, 2, 1};
  const std::string grid = zktest::capture([&](FILE* f) {
    EXPECT_TRUE(writeGridTable(f, ui_test::testFormat("TW_GRID1"), ui_test::componentsOf(codes), 1, &group, area,
                               {1, 1}, {0, 0}, ui_test::plateGridValues));
  });
  EXPECT_GOLDEN_IN(goldenDir, "grid.oli", grid);
  const std::string cells = zktest::capture([&](FILE* f) {
    EXPECT_TRUE(writeMinMaxGridTable(f, ui_test::testFormat("TW_GRID2"), ui_test::componentsOf(codes), 1, &group,
                                     area, {1, 1}, {0, 0}, ui_test::plateMinMaxValues));
  });
  EXPECT_GOLDEN_IN(goldenDir, "minmax_grid.oli", cells);
}

TEST_F(ResultTable, PartTables) {
  TableNode p1(11, 0, 0, {1, 2}), p2(12, 0, 0, {0, 0}, {geometry::geoNoValue, geometry::geoNoValue}),
      p3(13, 0, 0, {-4, 0.5f}), p4(14, 0, 0, {50, 50});
  for (TableNode* n : {&p1, &p2, &p3, &p4}) group.add(n);
  std::vector<int32_t> codes{100, 101};
  PartFilter filter;
  filter.object = [](const geometry::Geometric* m) { return m->number() != 14; };
  const std::string out = zktest::capture([&](FILE* f) {
    EXPECT_TRUE(writePartTable(f, ui_test::testFormat("TW_PART3"), ui_test::componentsOf(codes), 2, &group, filter, 0));
  });
  EXPECT_GOLDEN_IN(goldenDir, "parts.oli", out);
  // Without number column (option 0x100) the same rows without numbers.
  const std::string unnumbered = zktest::capture([&](FILE* f) {
    EXPECT_TRUE(writePartTable(f, ui_test::testFormat("TW_PARTNN3"), ui_test::componentsOf(codes), 2, &group,
                               filter, PART_TABLE_NO_NUMBER));
  });
  EXPECT_NE(unnumbered.find("\n     1.00     2.00\n    -4.00     0.50\n"), std::string::npos) << unnumbered;
}

// The entry through the table properties: the row's table record, the
// component list of the system world, the format numbered by location; the
// table read back from "TAB.TMP", which is removed.
class ResultTableEntry : public ResultTable {
 protected:
  void SetUp() override {
    ResultTable::SetUp();
    dir = std::filesystem::path(ZK_BINARY_DIR) / "result_table_entry";
    std::filesystem::create_directories(dir);
    kestravo::setDataPath((dir.string() + "/").c_str());
    world.codes = {100, 101};
    kestravo::viewerState().systemWorld = &world;
    link.owner = &owner;
    link.code = 7;
    link.formatName = "TW_NODE";
    row = ViewSelectionListRow("Werte", "Werte an Knoten", 7, 1, nullptr, &link);
    owner = &props;
    props.update(&group, &group);
    props.clip = clip;
    props.setValueCallbacks(ui_test::nodeItself, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
  }
  void TearDown() override {
    kestravo::viewerState().systemWorld = nullptr;
    kestravo::setDataPath("");
  }
  std::filesystem::path dir;
  ui_test::ListWorld world;
  TableLink link;
  ViewSelectionListRow row;
  TableProps props{"Knoten", 1, TABLE_AT_NODES, TABLE_WHOLE_SYSTEM};
  TableProps* owner = nullptr;
};

TEST_F(ResultTableEntry, WrittenThroughTheScratchFileAndReadBack) {
  buildNodes();
  props.clip = clip;
  const std::string direct = zktest::capture([&](FILE* f) { EXPECT_TRUE(writeResultTable(&props, f, &row)); });
  EXPECT_EQ(direct, nodeTable(0, 0));
  EXPECT_EQ(countValuedComponents(&props, &row, &group), 2);
  EXPECT_EQ(tableRowHasValues(&row, &group), 1);

  OLITable* table = makeResultOLITable(&props, &row, 0);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->real);
  EXPECT_EQ(table->body.size(), 6u);  // four rows and the two extreme lines
  EXPECT_EQ(zktest::capture([&](FILE* f) { printOLITable(f, table); }), direct);
  deleteOLITable(table);
  EXPECT_FALSE(std::filesystem::exists(kestravo::scratchFilePath("TAB.TMP")));

  // The name switches of the properties reach the format: with 0x10000 the
  // result-set cell stays out (it is empty here anyway), with 0x20000 the
  // object cell.
  props.printSelection = TABLE_NO_OBJECT_NAME;
  zktest::capture([&](FILE* f) { EXPECT_TRUE(writeResultTable(&props, f, &row)); });
  EXPECT_TRUE(ui_test::testFormat("TW_NODE0")->optionFlags & FORMAT_NO_OBJECT_NAME);
  props.printSelection = 0;
  zktest::capture([&](FILE* f) { EXPECT_TRUE(writeResultTable(&props, f, &row)); });
  EXPECT_FALSE(ui_test::testFormat("TW_NODE0")->optionFlags & FORMAT_NO_OBJECT_NAME);
}

// The table in a window of its own, through the same scratch file.
TEST_F(ResultTableEntry, TableWindowThroughTheScratchFile) {
  buildNodes();
  zktest::open_headless_screen("800x600");
  zktest::load_script("key Esc\n");
  EXPECT_TRUE(showResultTableSheet(&props, &row, "Knoten"));
  EXPECT_FALSE(std::filesystem::exists(kestravo::scratchFilePath("TAB.TMP")));
  // A row without values shows nothing.
  world.codes = {150};
  EXPECT_FALSE(showResultTableSheet(&props, &row, "Knoten"));
  zktest::close_headless_screen();
}

TEST_F(ResultTableEntry, MissingPiecesWriteNothing) {
  buildNodes();
  // No file, no group, no table record, no component list, no format: false.
  EXPECT_FALSE(writeResultTable(&props, nullptr, &row));
  ViewSelectionListRow bare("x", "x", 7, 1, nullptr, nullptr);
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_FALSE(writeResultTable(&props, f, &bare)); }), "");
  link.formatName = "TW_NONE";
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_FALSE(writeResultTable(&props, f, &row)); }), "");
  link.formatName = "TW_NODE";
  world.codes.clear();
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_FALSE(writeResultTable(&props, f, &row)); }), "");
  EXPECT_EQ(tableRowHasValues(&row, &group), -1);
  // A group without values: success without a table, and no table object.
  world.codes = {150};
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_TRUE(writeResultTable(&props, f, &row)); }), "");
  EXPECT_EQ(makeResultOLITable(&props, &row, 0), nullptr);
  EXPECT_EQ(tableRowHasValues(&row, &group), -1);
  // Another location without its callback.
  world.codes = {100, 101};
  props.location = TABLE_AT_GRID;
  props.gridValues = nullptr;
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_FALSE(writeResultTable(&props, f, &row)); }), "");
}

}  // namespace
}  // namespace ui
