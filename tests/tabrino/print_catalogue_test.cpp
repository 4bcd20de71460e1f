// The print-list generator's catalogue: walked side by side with the
// visualiser's, the empty row, and rows named by list and row number
// (expected names and codes from the print-item tables, by hand).
#include "tabrino/print_catalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "kestravo/feview/world.h"
#include "kestravo/ui/link_records.h"

namespace tabrino {
namespace {

using kestravo::ResultCatalogue;

std::string text(const char* s) { return s ? s : "(null)"; }

// Where in its catalogue's property slots a record's owner slot lies.
std::ptrdiff_t slotOffset(const ResultCatalogue& c, const void* slot) {
  return static_cast<const char*>(slot) - reinterpret_cast<const char*>(&c.propertySlots());
}

// What a row's record says, with its owner slot as a place in the
// catalogue's own slots, so records of two catalogues compare.
std::string recordText(const ResultCatalogue& c, const ui::ViewSelectionListRow* row) {
  if (auto* t = ui::linkRecord<ui::TableLink>(row))
    return "table " + std::to_string(slotOffset(c, t->owner)) + " " + std::to_string(t->code) + " " + t->formatName +
           " " + std::to_string(t->flags) + (t->filter ? " filter" : "");
  if (auto* v = ui::linkRecord<ui::LineGraphicsLink>(row)) {
    std::string out = "set " + std::to_string(slotOffset(c, v->owner)) + " " + v->formatName;
    for (const ui::CurveRecord* k : v->curves) out += " " + std::to_string(k->code) + ":" + k->formatName;
    return out;
  }
  if (auto* g = ui::linkRecord<ui::LimitLineLink>(row))
    return "limit line " + std::to_string(slotOffset(c, g->owner)) + " " + std::to_string(g->curve->code) + " " +
           g->curve->formatName;
  if (auto* d = ui::linkRecord<ui::DeformationLink>(row))
    return "deformation " + std::to_string(slotOffset(c, d->owner)) + " " + std::to_string(d->code);
  if (auto* n = ui::linkRecord<ui::NumbersLink>(row))
    return "numbers " + std::to_string(slotOffset(c, n->owner)) + " " + std::to_string(n->code) + " " +
           std::to_string(n->flags);
  return row->link ? "?" : "-";
}

TEST(PrintCatalogue, WalksSideBySideWithTheVisualisersCatalogue) {
  PrintCatalogue print;
  const ResultCatalogue& a = print.catalogue();
  const ResultCatalogue viewer;
  ASSERT_EQ(a.listCount(), 209);
  ASSERT_EQ(viewer.listCount(), 209);
  EXPECT_EQ(a.rowCount(), 922);
  EXPECT_EQ(viewer.rowCount(), 922);
  int32_t records = 0;
  for (int32_t i = 0; i < a.listCount(); ++i) {
    const ui::ViewSelectionList& l = *a.listAt(i);
    const ui::ViewSelectionList& m = *viewer.listAt(i);
    std::string where = a.listId(i);
    EXPECT_STREQ(a.listId(i), viewer.listId(i));
    EXPECT_EQ(text(l.name), text(m.name)) << where;
    EXPECT_EQ(l.helpKey, m.helpKey) << where;
    EXPECT_EQ(l.lines, m.lines) << where;
    EXPECT_EQ(l.x, m.x) << where;
    EXPECT_EQ(l.y, m.y) << where;
    EXPECT_EQ(l.shortWidth, m.shortWidth) << where;
    EXPECT_EQ(l.longWidth, m.longWidth) << where;
    EXPECT_EQ(a.firstOwnRow(i), viewer.firstOwnRow(i)) << where;
    ASSERT_EQ(l.count, m.count) << where;
    for (int32_t j = 0; j < l.count; ++j) {
      const ui::ViewSelectionListRow* r = l.row(j);
      const ui::ViewSelectionListRow* s = m.row(j);
      std::string at = where + " row " + std::to_string(j);
      // The none row is the one static row both share; every other row is
      // the catalogue's own.
      EXPECT_EQ(r == &ui::noneSelectionRow, s == &ui::noneSelectionRow) << at;
      if (r != &ui::noneSelectionRow) {
        EXPECT_NE(r, s) << at;
      }
      EXPECT_EQ(text(r->shortName), text(s->shortName)) << at;
      EXPECT_EQ(text(r->longName), text(s->longName)) << at;
      EXPECT_EQ(r->state, s->state) << at;
      EXPECT_EQ(r->code, s->code) << at;
      EXPECT_EQ(r->hook, s->hook) << at;
      EXPECT_EQ(recordText(a, r), recordText(viewer, s)) << at;
      if (r->link) ++records;
    }
  }
  EXPECT_GT(records, 500);
  for (auto g : {kestravo::BranchGroup::Beams, kestravo::BranchGroup::SupportNodes, kestravo::BranchGroup::Nodes,
                 kestravo::BranchGroup::Cuts, kestravo::BranchGroup::ObjectBeams}) {
    EXPECT_STREQ(a.branchGroup(g)->partName(), viewer.branchGroup(g)->partName());
    EXPECT_NE(a.branchGroup(g), viewer.branchGroup(g));
  }
}

TEST(PrintCatalogue, EmptyRowBelongsToNoList) {
  PrintCatalogue print;
  const ui::ViewSelectionListRow* empty = print.emptyRow();
  EXPECT_EQ(empty->shortName, nullptr);
  EXPECT_EQ(empty->longName, nullptr);
  EXPECT_EQ(empty->code, 0);
  EXPECT_EQ(empty->state, 0);
  EXPECT_EQ(empty->hook, nullptr);
  EXPECT_EQ(empty->link, nullptr);
  EXPECT_NE(empty, &ui::noneSelectionRow);
  for (int32_t n = 1; n <= 209; ++n)
    for (int32_t j = 0; j < print.list(n)->count; ++j) EXPECT_NE(print.list(n)->row(j), empty) << n << "/" << j;
}

TEST(PrintCatalogue, RowsByListAndRowNumber) {
  PrintCatalogue print;
  struct Case {
    int32_t list, row;
    const char* longName;
    int32_t code;
  } cases[] = {
      {3, 1, "Deformationen", 65736},  // after the none row
      {5, 1, "alle Liniengrafiken", -1},
      {5, 6, "Bodenpressung", -1},
      {6, 6, "Bodenpressung", 239},
      {8, 6, "Bodenpressung", 32973},
      {10, 1, "Deformationen", 65736},
      {35, 4, "Bodenpressung", 240},
      {37, 1, "Bewehrung", 308},  // after the rows of its base list
      {38, 3, "Schubbewehrung", 319},
      {40, 1, "Mindestbewehrung aus Rissnachweis", 315},
      {100, 4, "max. Ausnutzung", 33085},
      {118, 7, "Stabkennzahl", -1},
      {128, 12, "max. Ausnutzung", -1},
      {163, 6, "Nachweisergebnisse", -1},
      {201, 7, "Grundbewehrung", -1},
      {204, 6, "Grundbewehrung", 33061},
      {205, 5, "Lagerkräfte", 32871},
      {206, 4, "Lagerreaktionen", 32870},
  };
  for (const Case& k : cases) {
    const ui::ViewSelectionListRow* r = print.row(k.list, k.row);
    std::string at = "L" + std::to_string(k.list) + "/" + std::to_string(k.row);
    ASSERT_NE(r, nullptr) << at;
    EXPECT_EQ(text(r->longName), k.longName) << at;
    EXPECT_EQ(r->code, k.code) << at;
  }
  EXPECT_EQ(print.list(1), print.catalogue().list("X1"));
  EXPECT_EQ(print.list(209), print.catalogue().list("N4"));
  // Outside the numbering: no list 0 or 210, no row 0, no row past the
  // list's own rows (G4 adds four), a plain copy has no rows of its own.
  struct Outside {
    int32_t list, row;
  } outside[] = {{0, 1}, {210, 1}, {-1, 1}, {5, 0}, {5, 7}, {37, 5}, {5, INT_MAX}, {5, INT_MIN}, {INT_MIN, 1}, {1, 1}};
  for (const Outside& k : outside) EXPECT_EQ(print.row(k.list, k.row), nullptr) << k.list << "/" << k.row;
  int32_t s37 = print.catalogue().indexOf(print.catalogue().list("S37")) + 1;
  EXPECT_EQ(print.row(s37, 1), nullptr);
  EXPECT_EQ(print.list(0), nullptr);
  EXPECT_EQ(print.list(210), nullptr);
}

}  // namespace
}  // namespace tabrino
