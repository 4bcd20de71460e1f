// Layer types and the layer list: the files a type finds, catalogue files,
// the selection of the current layer, the names of the tree, the files the
// frame-analysis engine writes for the example wall, and hostile files.
#include "kestravo/feview/layer_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "feview_test_util.h"
#include "kestravo/feview/catalogue_check.h"
#include "kestravo/state/viewer_state.h"
#include "support/golden.h"

namespace feview {
namespace {

using feview_test::addApplicationCategories;
using feview_test::q;
using feview_test::quoted;
using feview_test::RecordedErrors;
using feview_test::runEngine;
using feview_test::TempDir;

std::string resultFile(int32_t number, const char* name) {
  return "KESTRAVO 200\n" + std::to_string(number) + " " + q(name) + "\n1 0\n";
}

std::string baseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// ---- layer types ----

TEST(FEViewLayerType, LayersAreSortedByNumberWhateverTheDirectoryOrder) {
  TempDir dir;
  dir.write("L1.QTV", resultFile(3, "drei"));
  dir.write("L2.QTV", resultFile(1, "eins"));
  dir.write("L3.QTV", resultFile(2, "zwei"));
  dir.write("K1.QTV", resultFile(9, "andere"));
  struct Case {
    const char* what;
    std::string prefix;
    const char* pattern;
  };
  const Case cases[] = {
      {"slash and the pattern as written", dir.path() + "/", "L*.QTV"},
      {"backslash and another case", dir.path() + "\\", "l*.qtv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FEViewLayerList list(1, nullptr, "KESTRAVO", c.prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
    FEViewLayerType* type = list.addLayerType(7, "Lastfall", c.pattern, false);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->parent(), &list);
    EXPECT_EQ(std::string(type->pattern()), c.prefix + c.pattern);
    std::vector<std::pair<int32_t, std::string>> layers;
    for (int32_t i = 0; i < type->count(); ++i)
      layers.emplace_back(type->layerAt(i)->number(), baseName(type->layerAt(i)->path()));
    EXPECT_EQ(layers, (std::vector<std::pair<int32_t, std::string>>{{1, "L2.QTV"}, {2, "L3.QTV"}, {3, "L1.QTV"}}));
  }
}

TEST(FEViewLayerType, PatternsThatFindNothing) {
  TempDir dir;
  const std::string prefix = dir.path() + "/";
  FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
  const std::string longPattern(300, 'x');
  RecordedErrors errors;
  for (const char* pattern : {"L*.QTV", longPattern.c_str()}) {
    FEViewLayerType* type = list.addLayerType(7, "Lastfall", pattern, false);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->count(), 0);
    EXPECT_EQ(type->countValidLayers(), 0);
    EXPECT_EQ(type->firstValidLayer(), nullptr);
  }
  EXPECT_EQ(list.addLayerType(7, "Lastfall", nullptr, false), nullptr);
  FEViewLayerList noPrefix(1, nullptr, "KESTRAVO", nullptr, "KESTRAVO", 200, 200, nullptr, nullptr);
  EXPECT_EQ(noPrefix.addLayerType(7, "Lastfall", "L*.QTV", false), nullptr);
  EXPECT_FALSE(noPrefix.addLayersByPattern("A*.QTV").searched);
  EXPECT_FALSE(list.addLayersByPattern(nullptr).searched);
  const CatalogueCount none = list.addLayersByPattern("A*.QTV");  // no catalogue there
  EXPECT_TRUE(none.searched);
  EXPECT_EQ(none.read + none.refused, 0);
  EXPECT_EQ(list.count(), 2);
  // Only the pattern too long to search is reported: it names no file that
  // could be there, and is not passed over in silence.
  ASSERT_EQ(RecordedErrors::events().size(), 1u);
  EXPECT_EQ(RecordedErrors::events()[0].code, kestravo::VIEWER_ERR_OPEN);
  EXPECT_EQ(RecordedErrors::events()[0].text, "..." + std::string(37, 'x'));  // its end, marked as cut
}

// ---- catalogue files ----

// The tree below part, one line per object, indented by depth.
void dumpTree(const geometry::Geometric* part, int depth, std::ostringstream& out) {
  out << std::string(size_t(depth) * 2, ' ') << part->classDesc().name << ' ' << part->number() << " title="
      << (part->title() ? part->title() : "-");
  if (part->isKindOf(FEViewLayerList::desc)) {
    const auto* list = static_cast<const FEViewLayerList*>(part);
    out << " list=" << (list->name() ? list->name() : "-") << " prefix=" << baseName(list->dirPrefix());
  } else if (part->isKindOf(FEViewLayer::desc)) {
    const auto* layer = static_cast<const FEViewLayer*>(part);
    out << " file=" << baseName(layer->path()) << " version=" << layer->version()
        << " data=" << std::streamoff(layer->dataPosition());
  }
  out << '\n';
  if (const geometry::GeoGroup* group = const_cast<geometry::Geometric*>(part)->asGroup())
    for (int32_t i = 0; i < group->count(); ++i) dumpTree(group->at(i), depth + 1, out);
}

// A catalogue with a type of one set (number 5) and a nested list whose
// type has a file of two sections (sets 1 and 2).
void writeNestedCatalogue(TempDir& dir) {
  dir.write("A1.QTV", "KESTRAVO 200\n1 7 " + q("N1") + "\n0 " + q("F1.QTV") + "\n-1\n0 8 " + q("N2") + " " +
                          q("N3") + "\n1 9 " + q("N4") + "\n2 " + q("F2.QTV") + "\n-1\n-1\n-1\n");
  dir.write("F1.QTV", resultFile(5, "Eins"));
  dir.write("F2.QTV", resultFile(1, "S1") + resultFile(2, "S2"));
}

TEST(FEViewLayerList, CatalogueBuildsItsTree) {
  TempDir dir;
  writeNestedCatalogue(dir);
  const std::string prefix = dir.path() + "/";
  FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
  const CatalogueCount found = list.addLayersByPattern("A*.QTV");
  EXPECT_EQ(found.read, 1);
  EXPECT_EQ(found.refused, 0);
  std::ostringstream dump;
  dumpTree(&list, 0, dump);
  EXPECT_GOLDEN_IN("feview", "catalogue_tree.txt", dump.str());
  EXPECT_EQ(list.countValidLayers(), 3);
}

// The set check sees the sets a catalogue gave, nested lists' included,
// in the catalogue's order; the first set it refuses refuses the catalogue:
// one report names the catalogue, the later sets are not checked, and the
// sets made stay.
TEST(FEViewLayerList, ASetCheckRefusesTheCatalogueOfTheFirstSetItRefuses) {
  TempDir dir;
  writeNestedCatalogue(dir);
  const std::string prefix = dir.path() + "/";
  static std::vector<int32_t> seen;
  static int32_t refused = 0;
  const struct {
    int32_t refused;  // the number of the set the check refuses
    std::vector<int32_t> seen;
  } cases[] = {{0, {5, 1, 2}}, {5, {5}}, {1, {5, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    seen.clear();
    refused = c.refused;
    FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
    setCatalogueSetCheck([](FEViewLayer* set) {
      seen.push_back(set->number());
      return set->number() != refused;
    });
    RecordedErrors errors;
    const CatalogueCount found = list.addLayersByPattern("A*.QTV");
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(found.read, c.refused ? 0 : 1);
    EXPECT_EQ(found.refused, c.refused ? 1 : 0);
    EXPECT_EQ(list.countValidLayers(), 3);
    ASSERT_EQ(RecordedErrors::events().size(), c.refused ? 1u : 0u);
    if (!c.refused) continue;
    EXPECT_EQ(RecordedErrors::events()[0].code, kestravo::VIEWER_ERR_READ);
    EXPECT_EQ(baseName(RecordedErrors::events()[0].text.c_str()), "A1.QTV");
  }
}

// ---- selection ----

struct Call {
  FEViewLayer* old;
  FEViewLayer* selected;
  bool operator==(const Call&) const = default;
};
std::vector<Call> calls;
FEViewLayer* answerForNull = nullptr;

FEViewLayer* recordSelection(FEViewLayer* old, FEViewLayer* selected) {
  calls.push_back({old, selected});
  return selected ? selected : answerForNull;
}

class Selection : public testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    answerForNull = nullptr;
    dir_.write("L1.QTV", "KESTRAVO 200\n-1 " + q("ohne Nummer") + "\n1 0\n");
    dir_.write("K1.QTV", resultFile(4, "vier"));
    dir_.write("K2.QTV", resultFile(6, "sechs"));
    dir_.write("X1.QTV", resultFile(2, "zwei"));
    dir_.write("A1.QTV", "KESTRAVO 200\n0 3 " + q("N") + " " + q("Katalog") + "\n1 9 " + q("Extremwerte") +
                             " 0 " + q("X1.QTV") + " -1 -1 -1\n");
    const std::string prefix = dir_.path() + "/";
    list_ = new FEViewLayerList(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr,
                                &recordSelection);
    EXPECT_EQ(calls, (std::vector<Call>{{nullptr, nullptr}}));
    invalid_ = list_->addLayerType(7, "Lastfall", "L*.QTV", false);
    combinations_ = list_->addLayerType(8, "Kombination", "K*.QTV", false);
    list_->addLayerType(10, "Leer", "E*.QTV", false);
    ASSERT_EQ(list_->addLayersByPattern("A*.QTV").refused, 0);
    nested_ = static_cast<FEViewLayerList*>(list_->at(3));
    extremes_ = static_cast<FEViewLayerType*>(nested_->at(0));
    k1_ = combinations_->layerAt(0);
    k2_ = combinations_->layerAt(1);
    x2_ = extremes_->layerAt(0);
    // The nested list's constructor calls the callback too.
    EXPECT_EQ(calls, (std::vector<Call>{{nullptr, nullptr}, {nullptr, nullptr}}));
    calls.clear();
  }
  void TearDown() override { delete list_; }

  TempDir dir_;
  FEViewLayerList* list_ = nullptr;
  FEViewLayerList* nested_ = nullptr;
  FEViewLayerType *invalid_ = nullptr, *combinations_ = nullptr, *extremes_ = nullptr;
  FEViewLayer *k1_ = nullptr, *k2_ = nullptr, *x2_ = nullptr;
};

TEST_F(Selection, ValidLayersHaveANumberOfZeroOrMore) {
  ASSERT_EQ(invalid_->count(), 1);
  EXPECT_TRUE(invalid_->layerAt(0)->isUsable());
  EXPECT_EQ(invalid_->countValidLayers(), 0);
  EXPECT_EQ(list_->countValidLayers(), 3);
  EXPECT_EQ(nested_->countValidLayers(), 1);
  EXPECT_EQ(list_->firstValidLayer(), k1_);
  EXPECT_EQ(nested_->firstValidLayer(), x2_);
  EXPECT_EQ(nested_->dirPrefix(), std::string(list_->dirPrefix()));
  EXPECT_EQ(nested_->callback(), &recordSelection);
}

TEST_F(Selection, SelectKeepsIndexesAndCurrentLayersAndCallsTheCallback) {
  EXPECT_EQ(list_->select(k2_), nullptr);
  EXPECT_EQ(calls, (std::vector<Call>{{nullptr, k2_}}));
  EXPECT_EQ(list_->current(), k2_);
  EXPECT_EQ(combinations_->selectedIndex(), 1);

  // The previous layer's index is kept and the lists above its type follow.
  EXPECT_EQ(list_->select(x2_), k2_);
  EXPECT_EQ(list_->current(), x2_);
  EXPECT_EQ(nested_->current(), nullptr);
  EXPECT_EQ(list_->select(k1_), x2_);
  EXPECT_EQ(extremes_->selectedIndex(), 0);
  EXPECT_EQ(nested_->current(), k1_);
  EXPECT_EQ(list_->current(), k1_);

  // The current layer again: nothing happens.
  calls.clear();
  EXPECT_EQ(list_->select(k1_), k1_);
  EXPECT_TRUE(calls.empty());

  // Deselection: the callback decides what stays current.
  EXPECT_EQ(list_->select(nullptr), k1_);
  EXPECT_EQ(calls, (std::vector<Call>{{k1_, nullptr}}));
  EXPECT_EQ(combinations_->selectedIndex(), 0);
  EXPECT_EQ(list_->current(), nullptr);
  list_->select(k2_);
  answerForNull = k2_;
  list_->select(nullptr);
  EXPECT_EQ(list_->current(), k2_);
}

TEST_F(Selection, DestructionShowsTheCurrentLayerToTheCallbackFirst) {
  list_->select(x2_);
  list_->select(k1_);
  calls.clear();
  delete list_;
  list_ = nullptr;
  // The list with its current layer, then its nested list with none: the
  // nested list's layer k1 lies in the type before it, freed by then.
  EXPECT_EQ(calls, (std::vector<Call>{{k1_, nullptr}, {nullptr, nullptr}}));
}

TEST(FEViewLayerList, PathNamesOfNestedLists) {
  FEViewLayerList top(1, nullptr, "KESTRAVO", "", "KESTRAVO", 200, 200, nullptr, nullptr);
  FEViewLayerList* n1 = FEViewLayerList::createNested(&top, 2, "N1", "Erste", nullptr, nullptr);
  FEViewLayerList* unnamed = FEViewLayerList::createNested(n1, 3, nullptr, "Ohne", nullptr, nullptr);
  FEViewLayerList* n2 = FEViewLayerList::createNested(unnamed, 4, "N2", "Zweite", nullptr, nullptr);
  auto* type = new FEViewLayerType(n2, 7, "Lastfall", nullptr, nullptr, false);
  n2->add(type);
  char buffer[32];
  struct Case {
    const geometry::Geometric* from;
    int32_t size;
    std::string text;
  };
  const Case cases[] = {
      {&top, 32, ""}, {n1, 32, "N1"}, {unnamed, 32, "N1"}, {type, 32, "N1: N2"}, {type, 5, "N1: "}, {type, 1, ""},
  };
  for (const Case& c : cases) {
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(FEViewLayerList::composePathName(c.from, buffer, c.size), int32_t(c.text.size()));
    EXPECT_EQ(std::string(buffer), c.text);
  }
  EXPECT_EQ(FEViewLayerList::composePathName(nullptr, buffer, 32), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(FEViewLayerList::createNested(nullptr, 5, "X", "Y", nullptr, nullptr), nullptr);
  EXPECT_STREQ(n2->title(), "Zweite");
  EXPECT_STREQ(n2->name(), "N2");
  EXPECT_STREQ(n2->displayName(buffer, 2), "N");
}

TEST(FEViewLayerList, TextRecord) {
  TempDir dir;
  dir.write("L1.QTV", resultFile(3, "drei"));
  const std::string prefix = dir.path() + "/";
  FEViewLayerList list(4, "Liste", "Titel", prefix.c_str(), "KESTRAVO", 200, 100, nullptr, nullptr);
  list.addLayerType(7, "Lastfall", "L*.QTV", false);
  std::ostringstream out;
  list.storeText(out);
  // No layer types are written.
  EXPECT_EQ(out.str(), q("4") + "\n" + q("Titel") + "\n" + q(prefix) + q("KESTRAVO") + "200 100 0\n");

  std::istringstream in(out.str().substr(0, out.str().size() - 2) + "1\n7 " + q("Lastfall") + " " + q("L*.QTV"));
  FEViewLayerList read(in);
  EXPECT_EQ(read.number(), 4);
  EXPECT_STREQ(read.title(), "Titel");
  EXPECT_EQ(read.name(), nullptr);
  EXPECT_EQ(read.dirPrefix(), prefix);
  EXPECT_STREQ(read.headerWord(), "KESTRAVO");
  EXPECT_EQ(read.maxVersion(), 200u);
  EXPECT_EQ(read.minVersion(), 100u);
  ASSERT_EQ(read.count(), 1);
  auto* type = static_cast<FEViewLayerType*>(read.at(0));
  EXPECT_EQ(type->number(), 7);
  ASSERT_EQ(type->count(), 1);
  EXPECT_EQ(type->layerAt(0)->number(), 3);
}

// ---- the example wall's files ----

struct CatalogueType {
  int32_t code;
  std::string title, file;
  int32_t sections;  // lines of the file that begin with the header word
};

TEST(FEViewLayerList, ExampleWallResultSetsAreOfferedInTheCatalogueList) {
  TempDir dir;
  const std::string base = dir.path() + "/WAND1";
  std::ofstream(base + ".EIN", std::ios::binary) << zktest::fixture("frame", "beispiel.EIN");
  ASSERT_EQ(runEngine(base), 0);

  // The catalogue as the engine wrote it: one nested list of layer types,
  // each with one sectioned file.
  std::ifstream catalogue(base + "A1.QTV", std::ios::binary);
  std::string word, listName, listTitle;
  int version = 0, kind = -1, number = -1;
  catalogue >> word >> version >> kind >> number;
  listName = quoted(catalogue);
  listTitle = quoted(catalogue);
  ASSERT_EQ(kind, 0);
  std::vector<CatalogueType> expected;
  int32_t totalSets = 0;
  for (int32_t code = 0, sections = 0; catalogue >> kind && kind > 0;) {
    CatalogueType t;
    catalogue >> t.code;
    t.title = quoted(catalogue);
    catalogue >> sections;
    t.file = quoted(catalogue);
    catalogue >> code;  // the end of its file entries
    std::ifstream file(base + t.file, std::ios::binary);
    t.sections = 0;
    for (std::string line; std::getline(file, line);) t.sections += line.rfind("KESTRAVO", 0) == 0;
    totalSets += t.sections;
    expected.push_back(t);
  }
  ASSERT_GE(expected.size(), 2u);

  // The list as the shell builds it from the application's categories.
  std::filebuf scratch;
  ASSERT_TRUE(scratch.open(dir.path() + "/TLQT.TMP", std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
  RecordedErrors errors;
  FEViewLayerList list(1, nullptr, "KESTRAVO", base.c_str(), "KESTRAVO", 200, 200, &scratch, nullptr);
  addApplicationCategories(list);
  EXPECT_TRUE(RecordedErrors::events().empty());

  ASSERT_EQ(list.count(), 2);
  auto* system = static_cast<FEViewLayerType*>(list.at(0));
  EXPECT_EQ(system->number(), 1);
  EXPECT_STREQ(system->title(), "System");
  ASSERT_EQ(system->count(), 1);
  EXPECT_EQ(baseName(system->layerAt(0)->path()), "WAND1SYST.QTV");

  ASSERT_TRUE(list.at(1)->isKindOf(FEViewLayerList::desc));
  auto* results = static_cast<FEViewLayerList*>(list.at(1));
  EXPECT_EQ(results->name(), listName);
  EXPECT_EQ(results->title(), listTitle);
  ASSERT_EQ(results->count(), int32_t(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].file);
    auto* type = static_cast<FEViewLayerType*>(results->at(int32_t(i)));
    EXPECT_EQ(type->number(), expected[i].code);
    EXPECT_EQ(type->title(), expected[i].title);
    ASSERT_EQ(type->count(), expected[i].sections);
    for (int32_t k = 0; k < type->count(); ++k) {
      FEViewLayer* layer = type->layerAt(k);
      EXPECT_TRUE(layer->isValid());
      EXPECT_EQ(baseName(layer->path()), "WAND1" + expected[i].file);
      EXPECT_EQ(layer->scratch(), &scratch);
      std::ifstream data;
      EXPECT_TRUE(layer->openResultStream(data, 0));
    }
  }
  EXPECT_EQ(list.countValidLayers(), 1 + totalSets);
  EXPECT_EQ(list.firstValidLayer(), system->layerAt(0));
}

// ---- hostile files ----

// Every layer below part.
void collectLayers(geometry::Geometric* part, std::vector<FEViewLayer*>& layers) {
  if (part->isKindOf(FEViewLayer::desc)) layers.push_back(static_cast<FEViewLayer*>(part));
  else if (geometry::GeoGroup* group = part->asGroup())
    for (int32_t i = 0; i < group->count(); ++i) collectLayers(group->at(i), layers);
}

// Refused files are counted for the run that met them: a run made
// meanwhile starts at none and counts its own (a catalogue cut short in its
// entry is one refused file); the first run's count is back unchanged once
// that run has ended, and a later run starts at none again.
TEST(FEViewLayerList, RefusedFilesAreCountedPerRun) {
  TempDir root;
  std::filesystem::create_directory(root.path() + "/data");
  root.write("data/in.QTV", resultFile(2, "drinnen"));
  root.write("data/A1.QTV", "KESTRAVO 200\n1 7 " + q("U") + " 0 " + q("in.QTV"));
  const std::string prefix = root.path() + "/data/";
  RecordedErrors errors;
  auto readCatalogue = [&] {
    FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
    EXPECT_EQ(list.addLayersByPattern("A*.QTV").refused, 1);
  };
  readCatalogue();
  readCatalogue();
  EXPECT_EQ(refusedResultFiles(), 2);
  {
    kestravo::ViewerStateScope other;
    EXPECT_EQ(refusedResultFiles(), 0);
    readCatalogue();
    EXPECT_EQ(refusedResultFiles(), 1);
  }
  EXPECT_EQ(refusedResultFiles(), 2);
  kestravo::ViewerStateScope later;
  EXPECT_EQ(refusedResultFiles(), 0);
}

// Every hostile catalogue is refused with one report naming it or the entry
// that broke a rule; what it made before stays, no layer lies outside the
// data directory, and each refused file is counted.
TEST(FEViewLayerList, HostileCataloguesAreRefusedAndNamed) {
  TempDir root;
  std::filesystem::create_directory(root.path() + "/data");
  const std::string outside = root.write("outside.QTV", resultFile(1, "draussen"));
  root.write("data/in.QTV", resultFile(2, "drinnen"));
  const std::string longFile = root.write("data/long.QTV", std::string(500, 'K') + " 200\n3 " + q("lang") + "\n1 0\n");
  const std::string longName(300, 'x');
  auto oneEntry = [](const std::string& name) { return "KESTRAVO 200\n1 5 " + q("T") + "\n0 " + q(name) + "\n-1\n-1\n"; };
  root.write("data/A1.QTV", oneEntry("../outside.QTV"));
  root.write("data/A2.QTV", oneEntry(outside));
  root.write("data/A3.QTV", oneEntry("C:../outside.QTV"));
  root.write("data/A4.QTV", oneEntry("sub\\..\\..\\outside.QTV"));
  root.write("data/A5.QTV", oneEntry(longName + ".QTV"));
  root.write("data/A6.QTV", "KESTRAVO 200\n1 6 " + q("T") + "\n0 " + q("long.QTV") + "\n0 " + q("in.QTV") + "\n-1\n-1\n");
  std::string deep = "KESTRAVO 200\n";
  for (int i = 0; i < 10000; ++i) deep += "0 1 " + q("L") + " " + q("L") + "\n";
  deep += "1 6 " + q("Tief") + " 0 " + q("in.QTV") + " -1\n";
  for (int i = 0; i < 10001; ++i) deep += "-1\n";
  const std::string deepFile = root.write("data/A7.QTV", deep);
  const std::string cutShort = root.write("data/A8.QTV", "KESTRAVO 200\n1 7 " + q("U") + " 0 " + q("in.QTV"));
  root.write("data/A9.QTV", std::string(500, 'W') + " 200\n1 8 " + q("V") + " 0 " + q("in.QTV") + " -1 -1\n");

  RecordedErrors errors;
  const int32_t refusedBefore = refusedResultFiles();
  const std::string prefix = root.path() + "/data/";
  FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
  const CatalogueCount found = list.addLayersByPattern("A*.QTV");
  // A6 (whose bad result file is the layer's own report) and A9 (whose
  // header is read over) are read to their end; the other seven refused.
  EXPECT_EQ(found.read, 2);
  EXPECT_EQ(found.refused, 7);
  EXPECT_EQ(refusedResultFiles() - refusedBefore, 8);

  std::vector<FEViewLayer*> layers;
  collectLayers(&list, layers);
  std::vector<std::pair<int32_t, std::string>> sets;
  for (FEViewLayer* layer : layers) sets.emplace_back(layer->number(), layer->path());
  const std::string in = root.path() + "/data/in.QTV";
  EXPECT_EQ(sets, (std::vector<std::pair<int32_t, std::string>>(3, {2, in})));

  // One report per refused file, each naming it with the file system's
  // separators; a name longer than 40 characters by "..." and its last 37.
  const auto tail = [](const std::string& path) {
    return path.size() > 40 ? "..." + path.substr(path.size() - 37) : path;
  };
  std::vector<std::pair<unsigned, std::string>> reports;
  for (const auto& e : RecordedErrors::events()) reports.emplace_back(e.code, e.text);
  std::sort(reports.begin(), reports.end());
  std::vector<std::pair<unsigned, std::string>> expected = {
      {kestravo::VIEWER_ERR_OPEN, "../outside.QTV"},
      {kestravo::VIEWER_ERR_OPEN, tail(outside)},
      {kestravo::VIEWER_ERR_OPEN, "C:../outside.QTV"},
      {kestravo::VIEWER_ERR_OPEN, "sub/../../outside.QTV"},
      {kestravo::VIEWER_ERR_OPEN, "..." + std::string(37, 'x')},  // the name as far as it was read
      {kestravo::VIEWER_ERR_VERSION, tail(longFile)},
      {kestravo::VIEWER_ERR_READ, tail(deepFile)},
      {kestravo::VIEWER_ERR_READ, tail(cutShort)},
  };
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(reports, expected);

  // Lists nest 16 deep; the entry below them is never read.
  int32_t depth = 0;
  for (int32_t i = 0; i < list.count() && depth == 0; ++i)
    for (geometry::Geometric* g = list.at(i); g && g->isKindOf(FEViewLayerList::desc);
         g = static_cast<FEViewLayerList*>(g)->count() ? static_cast<FEViewLayerList*>(g)->at(0) : nullptr)
      ++depth;
  EXPECT_EQ(depth, catalogueDepthMax);
}

}  // namespace
}  // namespace feview
