// The print-component tables: every line, id and check-kind case of the
// per-beam, system and picture tables, and every picture descriptor,
// resolved in the print catalogue; expected rows named by list and row with
// the long names and codes the tables print.
#include "tabrino/print_components.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/table_format.h"
#include "tabrino/print_catalogue.h"

namespace tabrino {
namespace {

enum class Expect { Nothing, Row, EmptyRow, DeformedSystem, Picture };

struct Expected {
  Expect kind;
  int32_t list = 0, row = 0;  // the descriptor's number for a picture
  const char* longName = nullptr;
  int32_t code = 0;
};
Expected row(int32_t list, int32_t r, const char* name, int32_t code) { return {Expect::Row, list, r, name, code}; }
Expected deformed(int32_t list, int32_t r, const char* name, int32_t code) {
  return {Expect::DeformedSystem, list, r, name, code};
}
Expected emptyRow() { return {Expect::EmptyRow}; }
Expected nothing() { return {Expect::Nothing}; }
Expected picture(int32_t n) { return {Expect::Picture, n}; }

// Table 'A' per beam, 'B' the system, 'C' pictures of the system.
struct ComponentCase {
  char table;
  int32_t category, id, checkKind;
  Expected expected;
};

struct DescriptorRowCase {
  int32_t list, row;
  const char* longName;
  int32_t code;
  const char* formatName;
};
struct DescriptorCase {
  int32_t number;
  std::vector<DescriptorRowCase> rows;
};

#include "print_component_cases.h"

std::string where(const ComponentCase& c) {
  return std::string(1, c.table) + " category " + std::to_string(c.category) + " id " + std::to_string(c.id) +
         " check " + std::to_string(c.checkKind);
}

// The row the catalogue holds at (list, row), with the printed name and code.
void expectCatalogueRow(const ui::ViewSelectionListRow* found, int32_t list, int32_t r, const char* name,
                        int32_t code) {
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, printCatalogue().row(list, r)) << "L" << list << "/" << r;
  ASSERT_NE(found->longName, nullptr);
  EXPECT_STREQ(found->longName, name);
  EXPECT_EQ(found->code, code);
}

void expectCase(const PrintComponents& t, const ComponentCase& c) {
  SCOPED_TRACE(where(c));
  const Expected& e = c.expected;
  if (c.table == 'C') {
    const PictureComponent p = t.picture(c.category, c.id, c.checkKind);
    switch (e.kind) {
      case Expect::Nothing:
        EXPECT_EQ(p.deformedRow, nullptr);
        EXPECT_EQ(p.descriptor, nullptr);
        return;
      case Expect::DeformedSystem:
        EXPECT_EQ(p.descriptor, nullptr);
        expectCatalogueRow(p.deformedRow, e.list, e.row, e.longName, e.code);
        return;
      case Expect::Picture:
        EXPECT_EQ(p.deformedRow, nullptr);
        EXPECT_EQ(p.descriptor, t.descriptor(e.list));
        EXPECT_NE(p.descriptor, nullptr);
        return;
      default:
        FAIL() << "no such picture case";
    }
  }
  const ui::ViewSelectionListRow* found =
      c.table == 'A' ? t.beamRow(c.category, c.id, c.checkKind) : t.systemRow(c.category, c.id, c.checkKind);
  switch (e.kind) {
    case Expect::Nothing:
      EXPECT_EQ(found, nullptr);
      return;
    case Expect::EmptyRow:
      EXPECT_EQ(found, printCatalogue().emptyRow());
      return;
    case Expect::Row:
      expectCatalogueRow(found, e.list, e.row, e.longName, e.code);
      return;
    default:
      FAIL() << "no such row case";
  }
}

TEST(PrintComponents, EveryLineIdAndCheckKindCase) {
  const PrintComponents& t = printComponents();
  for (const ComponentCase& c : tableCases) expectCase(t, c);
}

TEST(PrintComponents, DescriptorsWithTheirRowsAndFormatNames) {
  const PrintComponents& t = printComponents();
  ASSERT_EQ(std::size(descriptorCases), size_t(PrintComponents::descriptorCount));
  for (const DescriptorCase& d : descriptorCases) {
    SCOPED_TRACE("P" + std::to_string(d.number));
    const PictureDescriptor* p = t.descriptor(d.number);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->count, int32_t(d.rows.size()));
    for (size_t i = 0; i < d.rows.size(); ++i) {
      const DescriptorRowCase& r = d.rows[i];
      expectCatalogueRow(p->rows[i], r.list, r.row, r.longName, r.code);
      if (r.formatName)
        EXPECT_STREQ(p->formatNames[i], r.formatName) << i;
      else
        EXPECT_EQ(p->formatNames[i], nullptr) << i;
    }
  }
  EXPECT_EQ(t.descriptor(0), nullptr);
  EXPECT_EQ(t.descriptor(PrintComponents::descriptorCount + 1), nullptr);
}

// The cases the tables are easiest to get wrong, spelled out.
TEST(PrintComponents, RowsThatDependOnCategoryCheckKindOrPrefix) {
  const PrintComponents& t = printComponents();
  const ComponentCase cases[] = {
      // A row in one category, nothing in another.
      {'A', 2, 2211, 0, row(8, 2, "Durchbiegung", 32969)},
      {'A', 5, 2211, 0, nothing()},
      // Check kinds that pick different lists, or none.
      {'A', 11, 11214, 1, row(26, 8, "Nachweisergebnisse", -1)},
      {'A', 11, 11214, 37, row(33, 8, "Nachweisergebnisse", -1)},
      {'A', 11, 11214, 10, row(25, 8, "Bewehrung", -1)},
      {'A', 11, 11214, 3, nothing()},
      {'A', 15, 7214, 3, row(122, 8, "Nachweisergebnisse", -1)},
      {'A', 7, 7214, 3, nothing()},
      {'A', 21, 7214, 3, nothing()},
      {'A', 7, 7265, 33, nothing()},
      {'A', 15, 7265, 33, row(149, 1, "Bewehrung", 33027)},
      {'C', 15, 7965, 3, picture(33)},
      {'C', 21, 7965, 3, nothing()},
      // A prefixed id ignores the check kind; its base id does not.
      {'A', 11, 121011211, 0, row(68, 6, "Nachweisergebnisse", -1)},
      {'A', 11, 121011211, 122, row(68, 6, "Nachweisergebnisse", -1)},
      {'A', 11, 121011211, 31, row(68, 6, "Nachweisergebnisse", -1)},
      {'A', 11, 11211, 124, row(68, 6, "Nachweisergebnisse", -1)},
      {'A', 11, 11211, 0, row(66, 8, "Nachweisergebnisse", -1)},
      {'A', 11, 11211, 122, row(69, 5, "Nachweisergebnisse", -1)},
      // System ids whose row depends on the category.
      {'B', 2, 2400, 0, row(205, 1, "Ergebnisse", 32873)},
      {'B', 3, 2400, 0, row(206, 1, "Ergebnisse", 32873)},
      {'B', 3, 2405, 0, row(206, 6, "Lagermomente", 32872)},
      // A picture id gives nothing as a table.
      {'C', 2, 2912, 0, picture(1)},
      {'B', 2, 2912, 0, nothing()},
      {'A', 2, 2912, 0, nothing()},
      // The empty row.
      {'B', 3, 2000, 5, emptyRow()},
      {'B', 11, 11000, 0, emptyRow()},
      // Ids, categories and check kinds nobody lists.
      {'A', 2, 2206, 0, nothing()},
      {'A', 1, 2211, 0, nothing()},
      {'A', 4, 2211, 0, nothing()},
      {'A', -1, 2211, 0, nothing()},
      {'A', 40, 2211, 0, nothing()},
      {'B', 11, 0, 0, nothing()},
      {'C', 11, 11963, 1, nothing()},
      {'C', 7, 7963, 122, picture(27)},
  };
  for (const ComponentCase& c : cases) expectCase(t, c);
  // The descriptor whose last rows have no format name.
  const PictureDescriptor* p29 = t.descriptor(29);
  ASSERT_NE(p29, nullptr);
  ASSERT_EQ(p29->count, 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(p29->formatNames[i] != nullptr, i < 4) << i;
  EXPECT_EQ(t.descriptor(1)->count, 3);
}

// The value-range caption of each picture takes what the picture writer
// formats into it from the curve of its row: the highest value alone for a
// marked curve of one range, else two values (the lowest and the highest,
// or the highest of each of two ranges). The captions are the installed
// table definitions.
TEST(PrintComponents, EveryValueRangeCaptionTakesTheValuesOfItsCurve) {
  if (!ui::TableFormat::find("V_N")) {
    ASSERT_TRUE(ui::loadTableFormatFile(ZK_SOURCE_DIR "/data/program/RFTABLES.DEF"));
  }
  const PrintComponents& t = printComponents();
  for (int32_t n = 1; n <= PrintComponents::descriptorCount; ++n) {
    const PictureDescriptor* p = t.descriptor(n);
    ASSERT_NE(p, nullptr);
    for (int32_t i = 0; i < p->count; ++i) {
      if (!p->formatNames[i]) continue;
      SCOPED_TRACE("P" + std::to_string(n) + " " + p->formatNames[i]);
      const auto* link = ui::linkRecord<ui::LimitLineLink>(p->rows[i]);
      ASSERT_TRUE(link && link->curve);
      const ui::CurveRecord& curve = *link->curve;
      const bool oneRange = !(curve.flags & ui::CURVE_HAS_PARTS) || curve.partCount <= 1;
      const char* values = (curve.flags & ui::LIMIT_MARKS) && oneRange ? "f" : "ff";
      ui::TableFormat* format = ui::TableFormat::find(p->formatNames[i]);
      ASSERT_NE(format, nullptr);
      ASSERT_FALSE(format->headCells[2].empty());
      EXPECT_NE(format->headCells[2][0].checkedFormat(values), nullptr) << values;
    }
  }
}

}  // namespace
}  // namespace tabrino
