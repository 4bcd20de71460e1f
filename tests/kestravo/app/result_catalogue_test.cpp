// The result-component catalogue: list and row counts, copies of lists,
// sample rows against the catalogue's tables (expected texts written down
// from them by hand), the role lookups and the branch groups.
#include "kestravo/app/result_catalogue.h"

#include <gtest/gtest.h>

#include <tuple>

#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "kestravo/app/catalogue_roles.h"
#include "kestravo/app/frame_type_tests.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/app/result_catalogue_data.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/selection_list.h"
#include "tests/kestravo/ui/placed_samples.h"
#include "kestravo/feview/world.h"
#include "platform/fonts/font.h"
#include "support/golden.h"

namespace kestravo {
namespace {

const ResultCatalogue& catalogue() {
  static const ResultCatalogue c;
  return c;
}

std::string text(const char* s) { return s ? s : "(null)"; }

// The deformed shape's caption keeps the engine's signs: a wall head moved
// 4.884 mm along the engine's +y (the picture's x; another node 0.075 mm
// against it), z down from -0.1 to 0.5 mm, reads -0.075/4.884 and
// -0.1/0.5, and the caption says once where z points.
TEST(ResultCatalogue, DeformedShapeCaptionKeepsTheEnginesSigns) {
  const ResultCatalogue& c = catalogue();
  ui::ViewSelectionList* list = c.list("D1");
  ASSERT_NE(list, nullptr);
  const int32_t current = list->current;
  list->current = 1;
  geometry::GeoGroup group;
  ui_test::PlacedSample head({0, 0, -2}, {}, {4.884f, 0, -0.1f}), foot({1, 0, 0}, {}, {-0.075f, 0, 0.5f});
  group.add(&head);
  group.add(&foot);
  ui::DeformationProps props("", 0x8B, 2);
  props.update(&group, list);
  const geometry::Vector3D low = props.minDisplacement(), high = props.maxDisplacement();
  EXPECT_FLOAT_EQ(low.x, -0.075f);
  EXPECT_FLOAT_EQ(high.x, 4.884f);
  EXPECT_FLOAT_EQ(low.z, -0.1f);
  EXPECT_FLOAT_EQ(high.z, 0.5f);
  EXPECT_STREQ(props.xName, "u y");
  EXPECT_STREQ(props.zName, "u z (nach unten)");
  group.removeAll();
  list->current = current;
}

TEST(ResultCatalogue, CountsListsAndRowsInCreationOrder) {
  const ResultCatalogue& c = catalogue();
  EXPECT_EQ(c.listCount(), 209);
  EXPECT_EQ(c.rowCount(), 922);  // the crack check's spacings and both verdicts among them
  struct Case {
    int32_t index;
    const char* id;
  } cases[] = {{0, "X1"}, {1, "K1"}, {2, "D1"}, {4, "L1"}, {8, "Z1"}, {10, "K3"},
               {203, "S105"}, {206, "N3"}, {207, "P1"}, {208, "N4"}};
  for (const Case& k : cases) {
    EXPECT_STREQ(c.listId(k.index), k.id);
    EXPECT_EQ(c.indexOf(c.list(k.id)), k.index) << k.id;
  }
  EXPECT_EQ(c.listAt(209), nullptr);
  EXPECT_EQ(c.list("K48"), nullptr);
  EXPECT_EQ(c.indexOf(nullptr), -1);
}

TEST(ResultCatalogue, ListCountsTitlesAndNoneRows) {
  const ResultCatalogue& c = catalogue();
  struct Case {
    const char* id;
    int32_t rows;
    const char* title;
  } cases[] = {
      {"X1", 1, nullptr},           {"K1", 3, "Konturen"},       {"D2", 2, "Deformationen"},
      {"K3", 6, "Konturen"},        {"K4", 9, "Konturen"},       {"K5", 16, "Konturen"},
      {"K25", 9, "Konturen"},       {"K26", 15, "Konturen"},     {"K37", 35, "Konturen"},
      {"K42", 23, "Konturen"},      {"K45", 23, "Konturen"},     {"K47", 8, "Konturen"},
      {"G24", 6, "Grenzlinien"},    {"G36", 18, "Grenzlinien"},  {"Z2", 2, "Zahlenwerte"},
      {"L1", 6, "Lagerlinien"},     {"S13", 13, "Stabpositionen"}, {"S63", 12, "Stabpositionen"},
      {"S91", 7, "Stabpositionen"}, {"S94", 7, "Stabpositionen"},  {"S101", 11, "Stabpositionen"},
      {"N1", 6, "Lagerknoten"},     {"P1", 2, "Knoten"},
  };
  for (const Case& k : cases) {
    const ViewSelectionList* l = c.list(k.id);
    ASSERT_NE(l, nullptr) << k.id;
    EXPECT_EQ(l->count, k.rows) << k.id;
    EXPECT_EQ(text(l->name), text(k.title)) << k.id;
  }
  // Contour, deformation, limit-line and number lists (and X1) start with
  // the none row; the table and line-graphics lists have none.
  for (int32_t i = 0; i < c.listCount(); ++i) {
    const ViewSelectionList* l = c.listAt(i);
    bool noneFirst = std::strchr("XKDGZ", c.listId(i)[0]) != nullptr;
    EXPECT_EQ(l->row(0) == &ui::noneSelectionRow, noneFirst) << c.listId(i);
    EXPECT_EQ(l->lines, 20);
    EXPECT_EQ(l->helpKey, nullptr);
    EXPECT_EQ(l->x, 100);
    EXPECT_EQ(l->y, 50);
  }
  EXPECT_STREQ(c.list("K1")->row(0)->longName, "<keine Darstellung>");
}

TEST(ResultCatalogue, CopiesShareTheBaseRowsAndExtendOnlyThemselves) {
  const ResultCatalogue& c = catalogue();
  const ViewSelectionList& k3 = *c.list("K3");
  const ViewSelectionList& k4 = *c.list("K4");
  const ViewSelectionList& k5 = *c.list("K5");
  // K4 is K3 and three rows; K5 (made later from K4) does not grow K4.
  ASSERT_EQ(k3.count, 6);
  ASSERT_EQ(k4.count, 9);
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(k5.row(i), k4.row(i)) << i;
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(k4.row(i), k3.row(i)) << i;
  EXPECT_EQ(k4.row(6)->code, 200);
  EXPECT_EQ(k5.row(9)->code, 308);
  // Plain copies hold exactly their base's rows.
  for (auto [copy, base] : {std::pair{"K45", "K42"}, {"S94", "S91"}, {"S101", "S98"}, {"G44", "G41"}}) {
    const ViewSelectionList& a = *c.list(copy);
    const ViewSelectionList& b = *c.list(base);
    ASSERT_EQ(a.count, b.count) << copy;
    for (int32_t i = 0; i < a.count; ++i) EXPECT_EQ(a.row(i), b.row(i)) << copy << " row " << i;
  }
  // Where each list's own rows begin: after the none row, at 0 for an empty
  // start, after a copied base's rows; a plain copy has none of its own.
  struct Own {
    const char* id;
    int32_t first;
  } own[] = {{"K1", 1}, {"L1", 0}, {"K4", 6}, {"G4", 8}, {"S15", 3}, {"S37", c.list("S34")->count}};
  for (const Own& k : own) EXPECT_EQ(c.firstOwnRow(c.indexOf(c.list(k.id))), k.first) << k.id;
  EXPECT_EQ(c.firstOwnRow(209), -1);
  EXPECT_EQ(c.firstOwnRow(-1), -1);
  // A code given twice in one list makes two rows.
  const ViewSelectionList& k37 = *c.list("K37");
  EXPECT_EQ(k37.row(27)->code, 402);
  EXPECT_EQ(k37.row(31)->code, 402);
  EXPECT_NE(k37.row(27), k37.row(31));
}

struct SampleRow {
  const char* list;
  int32_t index;
  int32_t code;
  const char* shortName;
  const char* longName;
  CatalogueLink link;
  int32_t linkId;
};

TEST(ResultCatalogue, SampleRowsMatchTheTables) {
  using L = CatalogueLink;
  const SampleRow cases[] = {
      {"K1", 1, 237, "h", "Höhe", L::None, 0},
      {"K1", 2, 238, "b", "Breite", L::None, 0},
      {"D1", 1, 65736, "ux,uz", "Deformationen", L::Deformation, 0},
      {"K2", 3, 202, "\xDA" /* rotation sign */, "Verdrehung", L::None, 0},
      {"L1", 0, -1, "Standard", "alle Liniengrafiken", L::LineGraphicsSet, 1},
      {"L1", 5, -1, nullptr, "Bodenpressung", L::LineGraphicsSet, 6},
      {"G1", 1, 200, "u", "Längsverschiebung", L::Curve, 1},
      {"G1", 6, 239, "\xCC" /* sigma */ "b", "Bodenpressung", L::Curve, 6},
      {"S1", 0, 32976, nullptr, "extr. Verformungen", L::Table, 1},
      {"S2", 0, 32968, nullptr, "Verformungen", L::Table, 4},
      {"S2", 5, 32973, nullptr, "Bodenpressung", L::Table, 9},
      {"Z1", 1, 0, "APx,APz,AM", "Knotenlagerreaktionen", L::NumbersA, 0},
      {"Z2", 1, 3, "ext APx,APz,AM", "extr. Knotenlagerreaktionen", L::NumbersB, 0},
      {"K3", 5, 207, "\xBE" /* beam-parameter sign */, "Stabkennzahl", L::None, 0},
      {"K5", 14, 311, "\xA3" /* increment sign */ "Aso", "Zusatzbewehrung (oben)", L::None, 0},
      // One code under two names in two lists.
      {"K6", 16, 315, "Asbo", "erf. Bewehrung (oben)", L::None, 0},
      {"K13", 16, 315, "\xCC" /* sigma */ "so", "Stahlspannung (oben)", L::None, 0},
      {"S13", 0, -1, "Standard", "alle Liniengrafiken", L::LineGraphicsSet, 38},
      {"S13", 12, -1, nullptr, "max. Ausnutzung", L::LineGraphicsSet, 44},
      {"K37", 15, 372, "min \xCC" /* sigma */ "o", "min. Randspannung (oben)", L::None, 0},
      {"K37", 27, 402, "min \xCC" /* sigma */ "o", "min. Normalspannung (oben)", L::None, 0},
      {"K37", 34, 405, "max \xCC" /* sigma */ "u", "max. Normalspannung (unten)", L::None, 0},
      {"G36", 8, 375, "ext \xCC" /* sigma */ "o", "Randspannung (oben)", L::Curve, 110},
      {"G36", 17, 378, "U", "Ausnutzung", L::Curve, 118},
      {"S63", 11, -1, nullptr, "max. Ausnutzung", L::LineGraphicsSet, 104},
      {"K47", 1, 340, "As0o", "Grundbewehrung (oben)", L::None, 0},
      {"K47", 7, 352, "U", "Ausnutzung", L::None, 0},
      {"G46", 5, 352, "U", "Ausnutzung", L::Curve, 153},
      {"S104", 0, 33071, nullptr, "max. Ausnutzung", L::Table, 130},
      {"P1", 1, 33369, nullptr, "Verschiebungen", L::Table, 158},
      {"N4", 0, 33370, nullptr, "Verformungen", L::Table, 159},
      {"N4", 1, 33371, nullptr, "Verschiebungen", L::Table, 160},
  };
  const ResultCatalogue& c = catalogue();
  for (const SampleRow& k : cases) {
    std::string where = std::string(k.list) + " row " + std::to_string(k.index);
    const ViewSelectionList* l = c.list(k.list);
    ASSERT_NE(l, nullptr) << where;
    const CatalogueRow* r = ResultCatalogue::catalogueRow(*l, k.index);
    ASSERT_NE(r, nullptr) << where;
    EXPECT_EQ(r->code, k.code) << where;
    EXPECT_EQ(text(r->shortName), text(k.shortName)) << where;
    EXPECT_EQ(text(r->longName), text(k.longName)) << where;
    EXPECT_EQ(r->linkKind, k.link) << where;
    EXPECT_EQ(r->linkId, k.linkId) << where;
    EXPECT_EQ(r->state, 1) << where;
    EXPECT_EQ(r->hook, nullptr) << where;
    EXPECT_EQ(r->link != nullptr, k.link != L::None) << where;
  }
  EXPECT_EQ(ResultCatalogue::catalogueRow(*c.list("K1"), 0), nullptr);  // the none row
}

// A name as a quoted text with bytes outside printable ASCII as \xNN, or "-".
std::string quoted(const char* s) {
  if (!s) return "-";
  std::string out = "\"";
  char hex[8];
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p; ++p) {
    if (*p < 0x20 || *p > 0x7E) {
      std::snprintf(hex, sizeof hex, "\\x%02X", *p);
      out += hex;
    } else {
      out += char(*p);
    }
  }
  return out + "\"";
}

std::string number(const char* letter, int32_t n) { return letter + std::to_string(n); }

std::string curveName(const ResultCatalogue& c, const ui::CurveRecord* curve) {
  if (!curve) return "-";
  for (int32_t n = 1; n <= c.curveCount(); ++n)
    if (c.curve(n) == curve) return number("C", n);
  return "?";
}

std::string slotName(const ResultCatalogue& c, const void* slot) {
  const ui::PropertySlots& s = c.propertySlots();
  if (slot == &s.deformation) return "deformation";
  if (slot == &s.lineGraphics) return "lineGraphics";
  if (slot == &s.limitLines) return "limitLines";
  if (slot == &s.partTables) return "partTables";
  if (slot == &s.lineTables) return "lineTables";
  if (slot == &s.numbers) return "numbers";
  return "?";
}

std::string filterName(ui::ObjectFilter f) {
  if (!f) return "-";
  if (f == isBeamObject) return "beams";
  if (f == isSupportNodeObject) return "support-nodes";
  if (f == isNodeObject) return "nodes";
  return "?";
}

std::string real(float f) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", double(f));
  return buffer;
}

std::string hex(uint32_t v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%x", v);
  return buffer;
}

// The record a row's link word holds, named as the catalogue's tables name
// it, found by its address among the catalogue's records.
std::string linkText(const ResultCatalogue& c, const CatalogueRow* r) {
  const void* link = r->link;
  if (!link) return "-";
  if (link == &c.deformationRecord()) return "deformation";
  if (link == &c.numbersRecord(false)) return "numbers A";
  if (link == &c.numbersRecord(true)) return "numbers B";
  for (int32_t n = 1; n <= c.curveCount(); ++n)
    if (link == c.limitLine(n)) return number("C", n);
  for (int32_t n = 1; n <= c.lineGraphicsSetCount(); ++n)
    if (link == c.lineGraphicsSet(n)) return number("V", n);
  for (int32_t n = 1; n <= c.tableRecordCount(); ++n)
    if (link == c.tableRecord(n)) return number("T", n);
  return "?";
}

// Every list in creation order: identifier, title and row count, then each
// row's names, code and the record its link word holds. Then the records:
// the deformation and numbers records, the line-graphics sets, the curves,
// the limit-line records and the table records.
std::string dump(const ResultCatalogue& c) {
  std::string out;
  for (int32_t i = 0; i < c.listCount(); ++i) {
    const ViewSelectionList& l = *c.listAt(i);
    out += std::string(c.listId(i)) + " " + quoted(l.name) + " " + std::to_string(l.count) + "\n";
    for (int32_t j = 0; j < l.count; ++j) {
      const CatalogueRow* r = ResultCatalogue::catalogueRow(l, j);
      if (!r) {
        out += "  none\n";
        continue;
      }
      out += "  " + quoted(r->shortName) + " " + quoted(r->longName) + " " + std::to_string(r->code) + " " +
             linkText(c, r) + "\n";
    }
  }
  out += "records\n";
  const ui::DeformationLink& d = c.deformationRecord();
  out += "deformation " + slotName(c, d.owner) + " " + std::to_string(d.code) + " " + real(d.scale) + " " +
         slotName(c, d.lineGraphicsOwner) + " " + std::to_string(d.last) + "\n";
  for (bool extremes : {false, true}) {
    const ui::NumbersLink& n = c.numbersRecord(extremes);
    out += std::string(extremes ? "numbers B " : "numbers A ") + slotName(c, n.owner) + " " + std::to_string(n.code) +
           " " + real(n.scale) + " " + hex(n.flags) + " " + slotName(c, n.lineGraphicsOwner) + "\n";
  }
  for (int32_t i = 1; i <= c.lineGraphicsSetCount(); ++i) {
    const ui::LineGraphicsLink& v = *c.lineGraphicsSet(i);
    out += number("V", i) + " " + slotName(c, v.owner) + " " + std::to_string(v.id) + " " + quoted(v.formatName) + " " +
           std::to_string(v.plotWord);
    for (const ui::CurveRecord* curve : v.curves) out += " " + curveName(c, curve);
    out += "\n";
  }
  for (int32_t i = 1; i <= c.curveCount(); ++i) {
    const ui::CurveRecord& k = *c.curve(i);
    std::string parts;
    for (const ui::CurveRecord* part : k.parts) parts += (parts.empty() ? "" : ",") + curveName(c, part);
    out += number("C", i) + " " + std::to_string(k.code) + " " + quoted(k.formatName) + " " + hex(k.flags) + " " +
           real(k.lowerBound) + " " + real(k.upperBound) + " " + (parts.empty() ? "-" : parts) + " " +
           std::to_string(k.partCount) + " " + std::to_string(k.referenceCode) + "\n";
  }
  for (int32_t i = 1; i <= c.curveCount(); ++i)
    if (const ui::LimitLineLink* g = c.limitLine(i))
      out += "limit line " + slotName(c, g->owner) + " " + curveName(c, g->curve) + " " + std::to_string(g->direction) +
             "\n";
  for (int32_t i = 1; i <= c.tableRecordCount(); ++i) {
    const ui::TableLink& t = *c.tableRecord(i);
    out += number("T", i) + " " + slotName(c, t.owner) + " " + std::to_string(t.code) + " " + quoted(t.formatName) +
           " " + std::to_string(t.flags) + " " + filterName(t.filter) + "\n";
  }
  return out;
}

// Regenerate with ZK_GOLDEN_DUMP=dir and the test binary, then read the
// difference against the catalogue's tables.
TEST(ResultCatalogue, GoldenDumpOfEveryList) {
  EXPECT_GOLDEN_IN("catalogue", "result_catalogue.txt", dump(catalogue()));
}

// Expected values below are read from the catalogue's tables of sets, curves
// and table records by hand.
TEST(CatalogueLinks, SpotChecksAgainstTheTables) {
  const ResultCatalogue& c = catalogue();
  const ui::PropertySlots& slots = c.propertySlots();
  EXPECT_EQ(c.lineGraphicsSetCount(), 133);
  EXPECT_EQ(c.curveCount(), 261);
  EXPECT_EQ(c.tableRecordCount(), 162);
  EXPECT_EQ(c.curve(0), nullptr);
  EXPECT_EQ(c.curve(262), nullptr);
  EXPECT_EQ(c.lineGraphicsSet(134), nullptr);
  EXPECT_EQ(c.tableRecord(163), nullptr);

  // A line-graphics set: V3 "Schnittgrößen" plots C3, C4, C5.
  const ui::LineGraphicsLink* v3 = c.lineGraphicsSet(3);
  ASSERT_NE(v3, nullptr);
  EXPECT_EQ(v3->owner, &slots.lineGraphics);
  EXPECT_EQ(v3->id, -1);
  EXPECT_STREQ(v3->formatName, "XY_BEAM_SCHNI");
  ASSERT_EQ(v3->curves.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(v3->curves[size_t(i)], c.curve(3 + i));
  EXPECT_EQ(v3->plotWord, 0);
  const ui::CurveRecord* c3 = c.curve(3);
  EXPECT_EQ(c3->code, 203);
  EXPECT_STREQ(c3->formatName, "XY_BEAM_FRM_QX");
  EXPECT_EQ(c3->flags, 0x135001fu);
  EXPECT_EQ(c3->partCount, 1);
  EXPECT_EQ(c3->referenceCode, 203);
  EXPECT_TRUE(c3->parts.empty());

  // A composite curve: C14 draws C154 (As top) and C155 (As bottom) with the
  // scale of code 308.
  const ui::CurveRecord* c14 = c.curve(14);
  EXPECT_EQ(c14->code, -1);
  EXPECT_STREQ(c14->formatName, "XY_BEAM_FRM_AS");
  EXPECT_EQ(c14->flags, 0x4136001fu);
  EXPECT_EQ(c14->partCount, 2);
  EXPECT_EQ(c14->referenceCode, 308);
  ASSERT_EQ(c14->parts.size(), 2u);
  EXPECT_EQ(c14->parts[0], c.curve(154));
  EXPECT_EQ(c14->parts[1], c.curve(155));
  EXPECT_EQ(c14->parts[0]->code, 308);
  EXPECT_STREQ(c14->parts[0]->formatName, "XY_BEAM_FRM_ASO");
  EXPECT_EQ(c14->parts[0]->flags, 0x34081fu);
  EXPECT_EQ(c14->parts[1]->code, 309);
  EXPECT_STREQ(c14->parts[1]->formatName, "XY_BEAM_FRM_ASU");
  EXPECT_EQ(c14->parts[1]->flags, 0x34101fu);
  EXPECT_EQ(c14->parts[1]->partCount, 0);
  EXPECT_EQ(c14->parts[1]->referenceCode, 0);
  // The reinforcement ratio of the family (C15) names its faces' steel,
  // whose larger one decides where its band stands; the face curves none.
  EXPECT_EQ(c.curve(15)->code, 310);
  EXPECT_EQ(c.curve(15)->faceCodes[0], 308);
  EXPECT_EQ(c.curve(15)->faceCodes[1], 309);
  EXPECT_EQ(c14->parts[0]->faceCodes[0], -1);
  // The maximum parts of C142, C144 and C146 carry the minimum's flags, as
  // the table gives them.
  for (int32_t n : {253, 255, 257}) EXPECT_EQ(c.curve(n)->flags, 0x34021fu) << n;
  EXPECT_EQ(c.curve(251)->flags, 0x34041fu);

  // Two table records of one format: T1 and T13 are both "BO_DEFORM".
  for (auto [n, code] : {std::pair{1, 32976}, {13, 33009}}) {
    const ui::TableLink* t = c.tableRecord(n);
    EXPECT_EQ(t->owner, &slots.partTables) << n;
    EXPECT_EQ(t->code, code) << n;
    EXPECT_STREQ(t->formatName, "BO_DEFORM") << n;
    EXPECT_EQ(t->flags, ui::TABLE_PAIRS | ui::TABLE_OWN_FILTER) << n;
    EXPECT_EQ(t->filter, &isBeamObject) << n;
  }
  const ui::TableLink* t80 = c.tableRecord(80);
  EXPECT_EQ(t80->owner, &slots.lineTables);
  EXPECT_STREQ(t80->formatName, "B_XSCHNI");
  EXPECT_EQ(t80->flags, ui::TABLE_PAIRS);
  EXPECT_EQ(t80->filter, nullptr);
  EXPECT_EQ(c.tableRecord(141)->filter, &isSupportNodeObject);
  EXPECT_STREQ(c.tableRecord(141)->formatName, "C_LRESULT");
  EXPECT_EQ(c.tableRecord(160)->filter, &isNodeObject);
  EXPECT_STREQ(c.tableRecord(160)->formatName, "P_XUI");
  // The crack widths of a crack check's values and of its extremes: line
  // tables of one format under the codes of their component groups, each
  // the last row of its kind's beam-table list.
  for (auto [n, code, list] : {std::tuple{161, 32996, "S27"}, {162, 33037, "S77"}}) {
    const ui::TableLink* t = c.tableRecord(n);
    EXPECT_EQ(t->owner, &slots.lineTables) << n;
    EXPECT_EQ(t->code, code) << n;
    EXPECT_STREQ(t->formatName, "B_Riss1WK") << n;
    EXPECT_EQ(t->filter, nullptr) << n;
    const ViewSelectionList* rows = c.list(list);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->row(rows->count - 1)->code, code) << list;
  }

  const ui::DeformationLink& d = c.deformationRecord();
  EXPECT_EQ(d.owner, &slots.deformation);
  EXPECT_EQ(d.code, 65736);
  EXPECT_EQ(d.scale, 0.001f);
  const ui::NumbersLink& b = c.numbersRecord(true);
  EXPECT_EQ(b.owner, &slots.numbers);
  EXPECT_EQ(b.code, 3);
  EXPECT_EQ(b.scale, 1.0f);
  EXPECT_EQ(b.flags, 0x2000u);
  EXPECT_EQ(c.numbersRecord(false).flags, 0u);
}

// What a property object gets from a row: the record of the kind it asks
// for, through the row alone.
TEST(CatalogueLinks, RowsReachTheirRecords) {
  const ResultCatalogue& c = catalogue();
  auto row = [&c](const char* list, int32_t index) { return c.list(list)->row(index); };
  EXPECT_EQ(ui::linkRecord<ui::TableLink>(row("S1", 0)), c.tableRecord(1));
  EXPECT_EQ(ui::linkRecord<ui::LineGraphicsLink>(row("S1", 0)), nullptr);
  EXPECT_EQ(ui::linkRecord<ui::DeformationLink>(row("D2", 1)), &c.deformationRecord());
  EXPECT_EQ(ui::linkRecord<ui::NumbersLink>(row("Z2", 1)), &c.numbersRecord(true));
  const ui::LimitLineLink* g = ui::linkRecord<ui::LimitLineLink>(row("G1", 1));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->owner, &c.propertySlots().limitLines);
  EXPECT_EQ(g->curve, c.curve(1));
  EXPECT_EQ(g->direction, 1);
  // Bending moments, single and as an envelope, stand on the other side of
  // the member (bit 16): the stretched face; forces and pressures do not.
  const struct {
    const char* list;
    int32_t row, direction;
  } sides[] = {{"G1", 5, 0x10001}, {"G2", 3, 0x10001}, {"G24", 3, 0x10001}, {"G1", 3, 1},
               {"G1", 4, 1},       {"G24", 1, 1},      {"G24", 4, 1}};
  for (const auto& s : sides) {
    const ui::LimitLineLink* l = ui::linkRecord<ui::LimitLineLink>(row(s.list, s.row));
    ASSERT_NE(l, nullptr) << s.list << " " << s.row;
    EXPECT_EQ(l->direction, s.direction) << s.list << " " << s.row;
  }
  // Rows without a record, the none row and no row at all.
  EXPECT_EQ(ui::linkRecord<ui::TableLink>(row("K1", 1)), nullptr);
  EXPECT_EQ(ui::linkRecord<ui::LimitLineLink>(row("G1", 0)), nullptr);
  EXPECT_EQ(ui::linkRecord<ui::TableLink>(nullptr), nullptr);

  // Rows of different lists share a set (V8 in S3 and S4), and a curve named
  // twice in one list (C50 in G15) gives both rows one record.
  EXPECT_NE(row("S3", 1), row("S4", 1));
  EXPECT_EQ(row("S3", 1)->link, c.lineGraphicsSet(8));
  EXPECT_EQ(row("S4", 1)->link, c.lineGraphicsSet(8));
  const ViewSelectionList& g15 = *c.list("G15");
  EXPECT_EQ(g15.row(8)->code, 393);
  EXPECT_EQ(g15.row(13)->code, 393);
  EXPECT_NE(g15.row(8), g15.row(13));
  EXPECT_EQ(g15.row(8)->link, c.limitLine(50));
  EXPECT_EQ(g15.row(13)->link, c.limitLine(50));
  // Curves that only sets plot have no limit-line record.
  EXPECT_EQ(c.limitLine(7), nullptr);
  EXPECT_NE(c.limitLine(6), nullptr);
}

// The facts the tables state about all curves.
TEST(CatalogueLinks, FactsOfEveryCurve) {
  const ResultCatalogue& c = catalogue();
  std::set<int32_t> codes, parts, plotted;
  for (int32_t n = 1; n <= c.curveCount(); ++n) codes.insert(c.curve(n)->code);
  for (int32_t n = 1; n <= c.lineGraphicsSetCount(); ++n)
    for (const ui::CurveRecord* k : c.lineGraphicsSet(n)->curves) plotted.insert(int32_t(k - c.curve(1)) + 1);
  for (int32_t n = 1; n <= c.curveCount(); ++n) {
    const ui::CurveRecord& k = *c.curve(n);
    EXPECT_EQ(k.lowerBound, -0.01f) << n;
    EXPECT_EQ(k.upperBound, 0.01f) << n;
    if (k.flags & ui::CURVE_HAS_PARTS) {
      EXPECT_EQ(k.code, -1) << n;
      EXPECT_EQ(k.partCount, 2) << n;
      ASSERT_EQ(k.parts.size(), 2u) << n;
      EXPECT_NE(k.parts[0], nullptr) << n;
      for (const ui::CurveRecord* part : k.parts)
        if (part) parts.insert(int32_t(part - c.curve(1)) + 1);
    } else {
      EXPECT_NE(k.code, -1) << n;
      EXPECT_TRUE(k.parts.empty()) << n;
      bool common = (k.flags & ui::CURVE_COMMON_SPAN) != 0;
      EXPECT_EQ(k.partCount, common ? 1 : 0) << n;
      if (common)
        EXPECT_TRUE(codes.count(k.referenceCode)) << n;
      else
        EXPECT_EQ(k.referenceCode, 0) << n;
    }
    if (n >= 154) {
      EXPECT_TRUE(parts.count(n)) << n << " is no part";
      EXPECT_FALSE(plotted.count(n)) << n;
      EXPECT_EQ(c.limitLine(n), nullptr) << n;
    } else {
      EXPECT_TRUE(plotted.count(n) || c.limitLine(n)) << n << " is neither plotted nor a limit line";
    }
  }
  EXPECT_EQ(parts.size(), 108u + 4u);  // C154 .. C261 and the parts C48, C49, C119, C120
}

// A limit-line row shows its curve's quantity: the row's code is the
// curve's code, its reference code or the code of one of its parts. G2's
// soil pressure row (240) names C6 (239), as the list table gives it.
TEST(CatalogueLinks, LimitLineRowsMatchTheirCurves) {
  const ResultCatalogue& c = catalogue();
  int32_t rows = 0;
  for (int32_t i = 0; i < c.listCount(); ++i) {
    const ViewSelectionList& l = *c.listAt(i);
    for (int32_t j = 0; j < l.count; ++j) {
      const ui::LimitLineLink* g = ui::linkRecord<ui::LimitLineLink>(l.row(j));
      if (!g) continue;
      ++rows;
      int32_t code = l.row(j)->code;
      const ui::CurveRecord& k = *g->curve;
      bool matches = code == k.code || code == k.referenceCode;
      for (const ui::CurveRecord* part : k.parts) matches = matches || (part && part->code == code);
      if (code == 240 && g->curve == c.curve(6)) continue;
      EXPECT_TRUE(matches) << c.listId(i) << " row " << j;
    }
  }
  EXPECT_GT(rows, 200);
}

TEST(CatalogueLinks, TableKindsFlagsAndFilters) {
  const ResultCatalogue& c = catalogue();
  const ui::PropertySlots& slots = c.propertySlots();
  int32_t partTables = 0, lineTables = 0;
  for (int32_t n = 1; n <= c.tableRecordCount(); ++n) {
    const ui::TableLink& t = *c.tableRecord(n);
    std::string_view format = t.formatName;
    EXPECT_TRUE(t.flags == 0 || t.flags == 32 || t.flags == 128 || t.flags == 160) << n;
    EXPECT_GE(t.code, 0x8000) << n;
    if (t.owner == &slots.partTables) {
      ++partTables;
      EXPECT_TRUE(t.flags & ui::TABLE_OWN_FILTER) << n;
      ui::ObjectFilter expected = format.starts_with("BO_") ? &isBeamObject
                                  : format.starts_with("C_") ? &isSupportNodeObject
                                  : format.starts_with("P_") ? &isNodeObject
                                                             : nullptr;
      EXPECT_NE(expected, nullptr) << n;
      EXPECT_EQ(t.filter, expected) << n;
    } else {
      EXPECT_EQ(t.owner, &slots.lineTables) << n;
      ++lineTables;
      EXPECT_FALSE(t.flags & ui::TABLE_OWN_FILTER) << n;
      EXPECT_EQ(t.filter, nullptr) << n;
      EXPECT_TRUE(format.starts_with("B_")) << n;
    }
  }
  EXPECT_EQ(partTables, 66);
  EXPECT_EQ(lineTables, 96);
}

TEST(FrameTypeTests, BeamsSupportNodesAndNodes) {
  const float angles[3] = {0, 0, 0};
  feview::ROFA2DBeam beam(1, "1");
  feview::ROFA2DNode node(1, geometry::Vector3D(), angles);
  feview::ROFA2DConstraintNode support(2, geometry::Vector3D(), angles);
  feview::FEViewWorld world(0, "Knoten");
  struct Case {
    const geometry::Geometric* object;
    bool beam, supportNode, node;
  } cases[] = {{&beam, true, false, false},
               {&node, false, false, true},
               {&support, false, true, true},
               {&world, false, false, false},
               {nullptr, false, false, false}};
  for (const Case& k : cases) {
    EXPECT_EQ(isBeamObject(k.object), k.beam);
    EXPECT_EQ(isSupportNodeObject(k.object), k.supportNode);
    EXPECT_EQ(isNodeObject(k.object), k.node);
  }
}

// Every table-format name the link records use, for the table definitions:
// "set" and "curve" names of the line graphics, "table <kind> <flags>" base
// names of the tables (kind 65 or 9 by their owner). Regenerate with
// ZK_GOLDEN_DUMP=dir and the test binary.
TEST(CatalogueLinks, GoldenListOfTableFormatNames) {
  const ResultCatalogue& c = catalogue();
  std::set<std::string> names;
  for (int32_t n = 1; n <= c.lineGraphicsSetCount(); ++n)
    names.insert(std::string("set ") + c.lineGraphicsSet(n)->formatName);
  for (int32_t n = 1; n <= c.curveCount(); ++n) names.insert(std::string("curve ") + c.curve(n)->formatName);
  for (int32_t n = 1; n <= c.tableRecordCount(); ++n) {
    const ui::TableLink& t = *c.tableRecord(n);
    int32_t kind = t.owner == &c.propertySlots().partTables ? 65 : 9;
    names.insert("table " + std::to_string(kind) + " " + std::to_string(t.flags) + " " + t.formatName);
  }
  std::string out;
  for (const std::string& name : names) out += name + "\n";
  EXPECT_GOLDEN_IN("catalogue", "table_format_names.txt", out);
}

TEST(ComponentNames, VariantsByCode) {
  const ComponentName* n = componentName(315, 5);
  ASSERT_NE(n, nullptr);
  EXPECT_STREQ(n->shortName, "Ieff/Ib");
  EXPECT_STREQ(n->longName, "effektive Steifigkeit (Zustand 2)");
  n = componentName(412, 2);
  ASSERT_NE(n, nullptr);
  EXPECT_STREQ(n->shortName, "w0");
  EXPECT_EQ(componentName(315, 9), nullptr);
  EXPECT_EQ(componentName(206, 1), nullptr);
  struct Case {
    int32_t code, variants;
  } cases[] = {{0, 1}, {237, 1}, {308, 6}, {315, 8}, {331, 9}, {395, 9}, {65736, 1}, {206, 0}, {-1, 0}};
  for (const Case& k : cases) EXPECT_EQ(componentVariantCount(k.code), k.variants) << k.code;
}

// What the fonts draw for a name: σ and τ of the stress and shear names
// must come out as Greek letters on the screen and in print, and no byte of
// any name may turn into a letter no German name holds (such as the "Õ"
// that code page 850 shows for code page 437's σ byte).
std::u32string drawn(const char* s) {
  std::u32string out;
  for (; s && *s; ++s) out += zw::glyph_code_point(static_cast<unsigned char>(*s));
  return out;
}

TEST(ComponentNames, GreekLettersAsTheFontsDrawThem) {
  EXPECT_EQ(drawn(componentName(239, 1)->shortName), U"\u03C3b");
  EXPECT_EQ(drawn(componentName(242, 2)->shortName), U"ext \u03C3b");
  EXPECT_EQ(drawn(componentName(321, 4)->shortName), U"\u03C4/\u03C40");
  EXPECT_EQ(drawn(componentName(315, 3)->shortName), U"\u0394\u03C3so");
  const std::u32string allowed = U"äöüÄÖÜßµ\u0394\u03B5\u03C3\u03C4\u03C6";
  for (const ComponentName& n : catalogue_data::componentNames())
    for (const char* name : {n.shortName, n.longName})
      for (char32_t c : drawn(name))
        EXPECT_TRUE(c < 0x80 || allowed.find(c) != std::u32string::npos)
            << n.code << "." << n.variant << " draws U+" << std::hex << uint32_t(c);
}

TEST(CatalogueRoles, ListsByCategoryDisplayAndKey) {
  using R = CatalogueRole;
  struct Case {
    int32_t category;
    CatalogueRole role;
    int32_t subKind, checkKind;
    const char* list;
  } cases[] = {
      {1, R::Contours, 0, 0, "K1"},
      {2, R::Contours, 0, 0, "K2"},
      {3, R::LimitLines, 0, 0, "G1"},
      {2, R::SupportBranchTables, 0, 0, "N1"},
      {3, R::SupportBranchTables, 0, 0, "N2"},
      {3, R::LineGraphics, 0, 0, "L1"},
      {5, R::BeamTables, 0, 0, "S105"},
      {5, R::Deformation, 0, 0, nullptr},
      {1, R::Deformation, 0, 0, nullptr},
      {15, R::Numbers, 1, 1, "Z2"},
      {7, R::Deformation, 1, 1, nullptr},
      {15, R::Contours, 1, 2, "K30"},
      {21, R::Contours, 1, 4, "K26"},  // no list of its own: the general one
      {7, R::Contours, 3, 125, "K42"},  // 125 shares the list of 121
      {7, R::Contours, 3, 126, "K38"},
      {7, R::LineGraphics, 3, 125, "S84"},
      {7, R::LineGraphics, 3, 7, "S82"},
      {7, R::LimitLines, 5, 34, "G34"},
      {7, R::BeamBranchTables, 9, 0, "S65"},
      {7, R::BeamTables, 5, 39, "S76"},
      {11, R::Numbers, 2, 0, "Z1"},
      {11, R::Contours, 4, 0, "K4"},
      {11, R::LimitLines, 2, 99, "G14"},
      {11, R::LineGraphics, 1, 10, "S4"},
      {11, R::BeamTables, 5, 39, "S26"},
      {11, R::BeamBranchTables, 3, 222, "S45"},
      {11, R::NodeBranchTables, 0, 0, "P1"},
      {4, R::Contours, 0, 0, nullptr},
      {40, R::Contours, 0, 0, nullptr},
  };
  for (const Case& k : cases)
    EXPECT_EQ(text(catalogueListFor(k.category, k.role, k.subKind, k.checkKind)), text(k.list))
        << "category " << k.category << " role " << int(k.role) << " key " << k.subKind << "," << k.checkKind;
}

TEST(CatalogueRoles, EveryNamedListExists) {
  std::vector<const char*> ids = catalogueRoleListIds();
  EXPECT_GE(ids.size(), 100u);
  for (const char* id : ids) EXPECT_NE(catalogue().list(id), nullptr) << id;
}

TEST(ResultCatalogue, FiveEmptyBranchGroups) {
  const ResultCatalogue& c = catalogue();
  struct Case {
    BranchGroup which;
    const char* name;
  } cases[] = {{BranchGroup::Beams, "Stäbe"},
               {BranchGroup::SupportNodes, "Lagerknoten"},
               {BranchGroup::Nodes, "Knoten"},
               {BranchGroup::Cuts, "Schnitte"},
               {BranchGroup::ObjectBeams, "Stäbe"}};
  for (const Case& k : cases) {
    feview::FEViewWorld* g = c.branchGroup(k.which);
    ASSERT_NE(g, nullptr) << k.name;
    EXPECT_STREQ(g->partName(), k.name);
    EXPECT_EQ(g->number(), 0);
    EXPECT_EQ(g->count(), 0);
  }
  EXPECT_NE(c.branchGroup(BranchGroup::Beams), c.branchGroup(BranchGroup::ObjectBeams));
}

}  // namespace
}  // namespace kestravo
