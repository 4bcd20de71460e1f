// The binary path forms of the session file and the print selection on the
// example wall's result sets and groups: the bytes written, the statuses
// found, not found and read error, and counts beyond the bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "example_wall.h"
#include "kestravo/app/object_parts.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/core/datapath.h"
#include "kestravo/print/print_list.h"
#include "kestravo/ui/part_paths.h"

namespace kestravo {
namespace {

using Items = std::vector<int32_t>;

// An in-memory file of 32-bit items for the path functions. Writing appends to items while reading
// moves its own cursor at, so a stream just written reads back from its start without a rewind.
struct Stream {
  Items items;
  size_t at = 0;
  size_t failAfter = SIZE_MAX;  // writes refused from this item on
};

// Takes the arguments in the order of fwrite and returns the items accepted, 0 for a refusal. The
// limit is compared once per call, before anything is stored, so a call that starts below
// failAfter is taken whole.
size_t writeItems(const void* buffer, size_t size, size_t count, void* data) {
  auto* s = static_cast<Stream*>(data);
  if (size != 4 || s->items.size() >= s->failAfter) return 0;
  for (size_t i = 0; i < count; ++i) {
    int32_t v;
    std::memcpy(&v, static_cast<const char*>(buffer) + 4 * i, 4);
    s->items.push_back(v);
  }
  return count;
}

// Like fread, returns a short count when the items run out. The cursor moves only by what was
// delivered, so the tests can tell from at how far a reader went.
size_t readItems(void* buffer, size_t size, size_t count, void* data) {
  auto* s = static_cast<Stream*>(data);
  size_t n = 0;
  for (; n < count && size == 4 && s->at < s->items.size(); ++n, ++s->at)
    std::memcpy(static_cast<char*>(buffer) + 4 * n, &s->items[s->at], 4);
  return n;
}

class PathForms : public apptest::ExampleWall {};

TEST_F(PathForms, LayerPathOfEveryResultSetReadsBack) {
  int checked = 0;
  for (feview::FEViewLayer* layer : layers) {
    if (!layer->isValid()) continue;
    Stream s;
    ASSERT_TRUE(ui::writeLayerPath(writeItems, &s, layer));
    // Independently: the levels from below the list down to the layer.
    Items want;
    std::vector<geometry::Geometric*> chain;
    // The walk ends at the object without an owner, the list itself, which therefore has no level
    // in the path. Inserting at the front turns the upward walk into top-down order.
    for (geometry::Geometric* g = layer; g->owner(); g = g->owner()) chain.insert(chain.begin(), g);
    // The count of levels comes first, then a number and a class number for each level: two levels
    // make 1 + 2 * 2 = 5 items.
    want.push_back(int32_t(chain.size()));
    for (geometry::Geometric* g : chain) {
      want.push_back(g->number());
      want.push_back(g->classDesc().number);
    }
    EXPECT_EQ(s.items, want);
    ui::LayerPathResult r;
    ASSERT_TRUE(ui::readLayerPath(readItems, &s, list.get(), &r));
    EXPECT_EQ(r.status, PATH_FOUND);
    EXPECT_EQ(r.found, layer);
    ++checked;
  }
  // Keeps the test from passing with no or hardly any valid layers visited.
  EXPECT_GT(checked, 3);
}

TEST_F(PathForms, LayerPathStatuses) {
  feview::FEViewLayer* layer = layerOfCategory(2);
  ASSERT_NE(layer, nullptr);
  Stream good;
  ASSERT_TRUE(ui::writeLayerPath(writeItems, &good, layer));
  // In this layout path[1] and path[2] are the top level's number and class, and the last two
  // items are the layer's own. The cases below change single items by these positions.
  const Items path = good.items;
  const int32_t layerClass = feview::FEViewLayer::desc.number;
  struct Case {
    const char* what;
    Items items;
    int status;
    bool result;
    // The number of the level at which reading ended or resolving failed. The path cut short loses
    // just its last class, so the number before it still counts; a wrong top level leaves -5 here
    // although the levels after it are read too.
    int32_t lastNumber;
  } cases[] = {
      {"found", path, PATH_FOUND, true, layer->number()},
      {"count 0", {0}, PATH_FOUND, true, 0},
      {"no count", {}, PATH_READ_ERROR, false, 0},
      {"count 11", {11}, PATH_READ_ERROR, false, 0},
      {"cut short", Items(path.begin(), path.end() - 1), PATH_READ_ERROR, false, path[path.size() - 2]},
      {"unknown set", [&] { Items i = path; i[i.size() - 2] = 99999; return i; }(), PATH_NOT_FOUND, false, 99999},
      {"a type number no type has", [&] { Items i = path; i[1] = -5; return i; }(), PATH_NOT_FOUND, false, -5},
      {"stops at the type", Items{1, path[1], path[2]}, PATH_NOT_FOUND, false, path[1]},
      {"class of another kind", [&] { Items i = path; i.back() = layerClass + 1000; return i; }(), PATH_NOT_FOUND,
       false, layer->number()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stream s{c.items};
    ui::LayerPathResult r;
    EXPECT_EQ(ui::readLayerPath(readItems, &s, list.get(), &r), c.result);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.lastNumber, c.lastNumber);
    // A path that does not resolve is still read to its end.
    if (c.status == PATH_NOT_FOUND) {
      // The cursor then stands behind the path, so whatever follows in a file can still be read.
      // After a read error no position is promised.
      EXPECT_EQ(s.at, c.items.size());
    }
  }
  // Without list: not found.
  Stream s{path};
  ui::LayerPathResult r;
  EXPECT_FALSE(ui::readLayerPath(readItems, &s, nullptr, &r));
  EXPECT_EQ(r.status, PATH_NOT_FOUND);
  // A failing write function, a null layer.
  Stream refused;
  // The path has at least two levels, hence five items or more, so a limit of 2 refuses the writer
  // partway through.
  refused.failAfter = 2;
  EXPECT_FALSE(ui::writeLayerPath(writeItems, &refused, layer));
  EXPECT_FALSE(ui::writeLayerPath(writeItems, &refused, nullptr));
}

TEST_F(PathForms, LayerPathsDeeperThanTenLevels) {
  // A list with nested parts: ten levels are written, eleven are not.
  feview::FEViewLayerList deep(1, nullptr, "L", "", "KESTRAVO", 200, 200, nullptr, nullptr);
  geometry::GeoGroup* at = &deep;
  // Nine nested parts and the layer below them make ten levels, as the list at the top is not
  // counted.
  for (int i = 0; i < 9; ++i) {
    auto* part = new feview::FEViewPart(i + 1, "P");
    ASSERT_TRUE(at->add(part));
    part->setParent(at);
    at = part;
  }
  auto* tenth = new feview::FEViewLayer();
  ASSERT_TRUE(at->add(tenth));
  tenth->setParent(at);
  Stream ten;
  ASSERT_TRUE(ui::writeLayerPath(writeItems, &ten, tenth));
  EXPECT_EQ(ten.items[0], 10);
  // Read back: every level resolves, but the layer is no result set.
  ui::LayerPathResult r;
  EXPECT_FALSE(ui::readLayerPath(readItems, &ten, &deep, &r));
  EXPECT_EQ(r.status, PATH_NOT_FOUND);
  // The deepest level reached is reported even when the status is not found.
  EXPECT_EQ(r.deepest, tenth);
  auto* eleventh = new feview::FEViewLayer();
  ASSERT_TRUE(tenth->add(eleventh));
  eleventh->setParent(tenth);
  Stream eleven;
  EXPECT_FALSE(ui::writeLayerPath(writeItems, &eleven, eleventh));
  // The depth is checked before the first item goes out, so a refused path leaves no partial bytes
  // behind.
  EXPECT_TRUE(eleven.items.empty());
}

TEST_F(PathForms, PartPathOfGroupsAndTheCatalogueBranches) {
  const std::vector<feview::ROFA2DBeamGroup*> groups = apptest::membersOf<feview::ROFA2DBeamGroup>(world);
  ASSERT_FALSE(groups.empty());
  geometry::GeoGroup* beams = appCatalogue().branchGroup(BranchGroup::Beams);
  geometry::GeoGroup* cuts = appCatalogue().branchGroup(BranchGroup::Cuts);
  ASSERT_NE(beams, nullptr);
  struct Case {
    geometry::GeoGroup* group;
    // The world is the empty path, a lone count of 0. A catalogue branch is a single level, known
    // by its number together with class 620.
    Items want;
  } cases[] = {
      {world, {0}},
      {beams, {1, 1000, 620}},
      {cuts, {1, 1003, 620}},
      {groups[0], [&] {
         Items i;
         std::vector<geometry::Geometric*> chain;
         // Here the walk stops at the world rather than at a missing owner, because part paths
         // count their levels from below the world.
         for (geometry::Geometric* g = groups[0]; g != world; g = g->owner()) chain.insert(chain.begin(), g);
         i.push_back(int32_t(chain.size()));
         for (geometry::Geometric* g : chain) {
           i.push_back(g->number());
           i.push_back(g->classDesc().number);
         }
         return i;
       }()},
  };
  for (const Case& c : cases) {
    Stream s;
    ASSERT_TRUE(ui::writePartPath(writeItems, &s, c.group));
    EXPECT_EQ(s.items, c.want);
    ui::PartPathResult r;
    ASSERT_TRUE(ui::readPartPath(readItems, &s, &r));
    EXPECT_EQ(r.status, PATH_FOUND);
    EXPECT_EQ(r.found, c.group);
  }
  // 1003 with another class number goes to the general finder: not found.
  struct Bad {
    const char* what;
    // A count of 51 is one above the bound of fifty levels. The path of count 2 ends after one of
    // its four items. The last case raises the count by one and appends the pair 1, 1, so the path
    // stays well formed but names a level that does not exist.
    Items items;
    int status;
  } bad[] = {
      {"1003 of class 621", {1, 1003, 621}, PATH_NOT_FOUND},
      {"count 51", {51}, PATH_READ_ERROR},
      {"cut short", {2, 1000}, PATH_READ_ERROR},
      {"below a beam", [&] { Items i = cases[3].want; i[0] += 1; i.push_back(1); i.push_back(1); return i; }(),
       PATH_NOT_FOUND},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    Stream s{b.items};
    ui::PartPathResult r;
    EXPECT_FALSE(ui::readPartPath(readItems, &s, &r));
    EXPECT_EQ(r.status, b.status);
    if (b.status == PATH_NOT_FOUND) {
      EXPECT_EQ(s.at, b.items.size());
    }
  }
  ui::PartPathResult r;
  Stream zero{{0}};
  ASSERT_TRUE(ui::readPartPath(readItems, &zero, &r));
  EXPECT_EQ(r.found, world);
  EXPECT_FALSE(ui::writePartPath(writeItems, &zero, nullptr));
}

TEST(PartPathBounds, AChainWithoutEndWithinFiftyLevelsIsTheSystemGroup) {
  AppHooks saved = viewerState();
  // Assigning through the base reference resets the AppHooks part of the viewer state alone; the
  // world is replaced separately below.
  static_cast<AppHooks&>(viewerState()) = AppHooks{};
  feview::FEViewWorld* savedWorld = viewerState().systemWorld;
  feview::FEViewWorld top(0, "System");
  viewerState().systemWorld = &top;
  geometry::GeoGroup* at = &top;
  std::vector<geometry::GeoGroup*> levels;
  for (int i = 0; i < 51; ++i) {
    auto* part = new feview::FEViewPart(i + 1, "P");
    ASSERT_TRUE(at->add(part));
    part->setParent(at);
    at = part;
    // levels[i] lies i + 1 levels below the top, so levels[49] is the fiftieth and levels[50] the
    // first beyond the bound.
    levels.push_back(part);
  }
  Stream fifty, fiftyOne;
  ASSERT_TRUE(ui::writePartPath(writeItems, &fifty, levels[49]));
  // One count and fifty pairs: 1 + 2 * 50 = 101.
  EXPECT_EQ(fifty.items.size(), 101u);
  ui::PartPathResult r;
  ASSERT_TRUE(ui::readPartPath(readItems, &fifty, &r));
  EXPECT_EQ(r.found, levels[49]);
  // Unlike the layer path, which is refused when too deep, this write succeeds and stores a count
  // of 0, which reads back as the system group.
  ASSERT_TRUE(ui::writePartPath(writeItems, &fiftyOne, levels[50]));
  EXPECT_EQ(fiftyOne.items, Items{0});
  viewerState().systemWorld = savedWorld;
  static_cast<AppHooks&>(viewerState()) = saved;
}

}  // namespace
}  // namespace kestravo

namespace kestravo {
namespace {

// Print-selection elements whose path blocks the user interface's readers
// resolve against the example wall's result sets and groups.
class PrintListPaths : public apptest::ExampleWall {
 protected:
  // The base fixture goes first, since its directory and list are used here. Closing the print
  // list file makes the next open go by the new prefix.
  void SetUp() override {
    apptest::ExampleWall::SetUp();
    Set_Project_Prefix((dir_.path() + "/WAND1").c_str());
    closePrintListFile();
    kestravo::setPrintLayerList(list.get());
  }
  // Undoes SetUp before the base fixture goes, so the print list keeps no pointer to a list that
  // is about to end.
  void TearDown() override {
    closePrintListFile();
    kestravo::setPrintLayerList(nullptr);
    Set_Project_Prefix(nullptr);
    apptest::ExampleWall::TearDown();
  }
  // A framed block at the cursor written by the writer.
  template <class Write>
  uint32_t block(QMU_KEYDATA* c, Write write) {
    const long at = QMUKeyFileSeek(c, 0, 1);
    // The length is unknown until the writer has run, so a frame with length 0 holds the place and
    // is overwritten afterwards.
    const uint8_t leader[8] = {'T', 'L', 'R', 'P', 0, 0, 0, 0};
    EXPECT_EQ(QMUKeyFileWrite(c, leader, 8), 8);
    EXPECT_TRUE(write(c));
    const long end = QMUKeyFileSeek(c, 0, 1);
    // The 8 bytes of the leading frame are not counted. A block starting at 100 whose body ends at
    // 128 has n = 20, stored low byte first as 20, 0, 0, 0.
    const uint32_t n = uint32_t(end - at - 8);
    uint8_t frame[8] = {'T', 'L', 'R', 'P', uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
    QMUKeyFileSeek(c, at, 0);
    QMUKeyFileWrite(c, frame, 8);
    // Back behind the body, where the same frame is repeated as the trailer; the cursor ends after
    // it, ready for the next block.
    QMUKeyFileSeek(c, end, 0);
    QMUKeyFileWrite(c, frame, 8);
    return uint32_t(at);
  }
};

TEST_F(PrintListPaths, ResultCaseAndObjectOfAnElement) {
  feview::FEViewLayer* layer = layerOfCategory(2);
  const std::vector<feview::ROFA2DBeamGroup*> groups = apptest::membersOf<feview::ROFA2DBeamGroup>(world);
  ASSERT_TRUE(layer && !groups.empty());
  PrintListEntry e;
  e.flags = PRINT_NEW;
  e.kind = PRINT_TABLE;
  std::strcpy(e.name, "Tabelle");
  ASSERT_GE(openPrintListFile(false, true), 0);  // a print selection with its default heading
  ASSERT_TRUE(storePrintListEntry(&e, 2));       // after the default heading
  // The stored element gets its path blocks after the extra block.
  const int h = openPrintListFile(true, true);
  QMU_KEYDATA c;
  ASSERT_EQ(QMUKeyFileSearch(h, PRLT_KEY_ELEMENT, "00000002 00000002", &c), 0);
  PrintListElementHeader header;
  ASSERT_TRUE(readElementHeader(&c, &header));
  QMUKeyFileSeek(&c, 0, 2);
  header.layerPathPosition = block(&c, [&](QMU_KEYDATA* k) { return ui::writeLayerPath(keyFileWriteItems, k, layer); });
  header.partPathPosition =
      block(&c, [&](QMU_KEYDATA* k) { return ui::writePartPath(keyFileWriteItems, k, groups[0]); });
  // The header is written again only now, when both block positions are known; they were set in
  // the copy in memory until here.
  ASSERT_TRUE(writeElementHeader(&c, header));
  PrintListEntry back;
  ASSERT_TRUE(firstPrintListEntry(&c, &back));
  // The first entry is the default heading, so the stored element is the second.
  ASSERT_TRUE(nextPrintListEntry(&c, &back));
  EXPECT_STREQ(back.name, "Tabelle");
  EXPECT_EQ(back.resultCase.status, PATH_FOUND);
  EXPECT_EQ(back.resultCase.found, layer);
  EXPECT_EQ(back.object.status, PATH_FOUND);
  EXPECT_EQ(back.object.found, groups[0]);
  // Without the result-layer list the result case does not resolve, and the
  // element still reads.
  kestravo::setPrintLayerList(nullptr);
  // The paths are resolved while an entry is read, so the same bytes must be read again for the
  // missing list to show. The object still resolves because part paths start from the world, not
  // from the list.
  ASSERT_TRUE(firstPrintListEntry(&c, &back));
  ASSERT_TRUE(nextPrintListEntry(&c, &back));
  EXPECT_EQ(back.resultCase.status, PATH_NOT_FOUND);
  EXPECT_EQ(back.object.status, PATH_FOUND);
  releasePrintListEntry(&back);
}

}  // namespace
}  // namespace kestravo
