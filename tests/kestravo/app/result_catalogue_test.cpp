// The result-component catalogue: list and row counts, copies of lists,
// sample rows against the catalogue's tables (expected texts written down
// from them by hand), the role lookups and the branch groups.
#include "kestravo/app/result_catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kestravo/app/catalogue_roles.h"
#include "kestravo/feview/world.h"
#include "support/golden.h"

namespace kestravo {
namespace {

const ResultCatalogue& catalogue() {
  static const ResultCatalogue c;
  return c;
}

std::string text(const char* s) { return s ? s : "(null)"; }

TEST(ResultCatalogue, CountsListsAndRowsInCreationOrder) {
  const ResultCatalogue& c = catalogue();
  EXPECT_EQ(c.listCount(), 209);
  EXPECT_EQ(c.rowCount(), 908);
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
      {"G1", 6, 239, "σb", "Bodenpressung", L::Curve, 6},
      {"S1", 0, 32976, nullptr, "extr. Verformungen", L::Table, 1},
      {"S2", 0, 32968, nullptr, "Verformungen", L::Table, 4},
      {"S2", 5, 32973, nullptr, "Bodenpressung", L::Table, 9},
      {"Z1", 1, 0, "APx,APz,AM", "Knotenlagerreaktionen", L::NumbersA, 0},
      {"Z2", 1, 3, "ext APx,APz,AM", "extr. Knotenlagerreaktionen", L::NumbersB, 0},
      {"K3", 5, 207, "\xBE" /* beam-parameter sign */, "Stabkennzahl", L::None, 0},
      {"K5", 14, 311, "\xA3" /* increment sign */ "Aso", "Zusatzbewehrung (oben)", L::None, 0},
      // One code under two names in two lists.
      {"K6", 16, 315, "Asbo", "erf. Bewehrung (oben)", L::None, 0},
      {"K13", 16, 315, "σso", "Stahlspannung (oben)", L::None, 0},
      {"S13", 0, -1, "Standard", "alle Liniengrafiken", L::LineGraphicsSet, 38},
      {"S13", 12, -1, nullptr, "max. Ausnutzung", L::LineGraphicsSet, 44},
      {"K37", 15, 372, "min σo", "min. Randspannung (oben)", L::None, 0},
      {"K37", 27, 402, "min σo", "min. Normalspannung (oben)", L::None, 0},
      {"K37", 34, 405, "max σu", "max. Normalspannung (unten)", L::None, 0},
      {"G36", 8, 375, "ext σo", "Randspannung (oben)", L::Curve, 110},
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
    EXPECT_EQ(r->link, nullptr) << where;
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

std::string linkText(const CatalogueRow* r) {
  switch (r->linkKind) {
    case CatalogueLink::None: return "-";
    case CatalogueLink::Deformation: return "deformation";
    case CatalogueLink::NumbersA: return "numbers A";
    case CatalogueLink::NumbersB: return "numbers B";
    case CatalogueLink::Curve: return "C" + std::to_string(r->linkId);
    case CatalogueLink::LineGraphicsSet: return "V" + std::to_string(r->linkId);
    case CatalogueLink::Table: return "T" + std::to_string(r->linkId);
  }
  return "?";
}

// Every list in creation order: identifier, title and row count, then each
// row's names, code and link.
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
             linkText(r) + "\n";
    }
  }
  return out;
}

// Regenerate with ZK_GOLDEN_DUMP=dir and the test binary, then read the
// difference against the catalogue's tables.
TEST(ResultCatalogue, GoldenDumpOfEveryList) {
  EXPECT_GOLDEN_IN("catalogue", "result_catalogue.txt", dump(catalogue()));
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
      {7, R::Contours, 3, 125, "K38"},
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
