// The plane frame's world: the system file read inside an object-id
// context, its own records, result sets read from text and from the cache
// for every kind of set, the beam records sorted and linked, component
// lists, value codes, activation, clones, the example wall end to end and
// hostile files.
#include "kestravo/feview/frame_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "feview_test_util.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/obj_id.h"
#include "support/golden.h"

namespace feview {
namespace {

using feview_test::IdContext;
using feview_test::q;
using feview_test::TempDir;

// The world installed as the system world while alive.
class SystemScope {
 public:
  explicit SystemScope(FEViewWorld* world) : previous_(kestravo::viewerState().systemWorld) {
    kestravo::viewerState().systemWorld = world;
  }
  ~SystemScope() { kestravo::viewerState().systemWorld = previous_; }
  SystemScope(const SystemScope&) = delete;
  SystemScope& operator=(const SystemScope&) = delete;

 private:
  FEViewWorld* previous_;
};

// The object of a system file as the shell reads it: through the layer's
// stream after the header, inside an object-id context. Null when the read
// fails or gives no frame world.
std::unique_ptr<ROFA2DView> readSystem(const std::string& path) {
  FEViewLayer layer(path.c_str(), nullptr, 0, nullptr);
  std::ifstream in;
  if (!layer.openResultStream(in, 1)) return nullptr;
  geometry::Geometric* object = nullptr;
  {
    IdContext context;
    object = geometry::readQuotedClassObject(in);
  }
  if (!object) return nullptr;
  if (in.fail() || !object->isKindOf(ROFA2DView::desc)) {
    delete object;
    return nullptr;
  }
  return std::unique_ptr<ROFA2DView>(static_cast<ROFA2DView*>(object));
}

// Runs fn and returns what it printed on the standard output.
template <class F>
std::string printed(F fn) {
  testing::internal::CaptureStdout();
  fn();
  return testing::internal::GetCapturedStdout();
}

std::vector<ROFA2DBeam*> beamsOf(ROFA2DView& world) {
  std::vector<ROFA2DBeam*> beams;
  world.visitMembers(
      [](geometry::Geometric* m, void* data) {
        if (m->isKindOf(ROFA2DBeam::desc))
          static_cast<std::vector<ROFA2DBeam*>*>(data)->push_back(static_cast<ROFA2DBeam*>(m));
        return true;
      },
      &beams, true, true);
  return beams;
}

ROFA2DBeam* beamNumbered(ROFA2DView& world, int32_t number) {
  for (ROFA2DBeam* b : beamsOf(world))
    if (b->number() == number) return b;
  return nullptr;
}

// ---- the system file ----

TEST(ROFA2DView, EngineSystemFileReadsIntoAWorld) {
  TempDir dir;
  const std::string path = dir.write("SYST.QTV", zktest::fixture("frame", "two_bars_SYST.QTV"));
  std::unique_ptr<ROFA2DView> world = readSystem(path);
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->number(), 1);
  EXPECT_STREQ(world->partName(), "System");
  EXPECT_EQ(world->nodeRowCount, 3);
  char name[40];
  EXPECT_STREQ(world->displayName(name, sizeof name), "2D-Stabwerk 1");
  // Two nodes and a support node, then the two bars.
  ASSERT_EQ(world->count(), 5);
  const toolkit::ClassDesc* classes[] = {&ROFA2DNode::desc, &ROFA2DNode::desc, &ROFA2DConstraintNode::desc,
                                         &ROFA2DBeam::desc, &ROFA2DBeam::desc};
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(&world->at(i)->classDesc(), classes[i]) << i;
    EXPECT_EQ(world->at(i)->parent(), world.get()) << i;
  }
  auto* support = static_cast<ROFA2DConstraintNode*>(world->at(2));
  EXPECT_EQ(support->number(), 3);
  EXPECT_EQ(support->supportValues[0], 5000);
  auto* first = static_cast<ROFA2DBeam*>(world->at(3));
  auto* second = static_cast<ROFA2DBeam*>(world->at(4));
  EXPECT_EQ(first->startNode, world->at(0));
  EXPECT_EQ(first->endNode, world->at(1));
  EXPECT_EQ(second->startNode, world->at(1));
  EXPECT_EQ(second->endNode, world->at(2));
  EXPECT_EQ(first->count(), 20);
  EXPECT_EQ(first->at(0)->parent(), first);
}

// A hand-made system: node 1, support node 2 (fixed x, free z, a spring
// for the rotation), beam group 10 with beam 5 from 1 to 2, free group 20
// with beam 6 from 2 to `end` (node 3 unless given) and with node 3, which
// stands after every beam.
std::string vertexText(int number, float x, float t, int index) {
  std::ostringstream out;
  out << q(std::to_string(number)) << "\n-1\n" << x << " 0 0\n" << t << '\n' << index << "\n0.3 0.5\n";
  return out.str();
}

std::string beamText(int number, int from, int to, float length, int firstVertex) {
  std::ostringstream out;
  out << q("ROFA2DBeam") << ' ' << q(std::to_string(number)) << '\n'
      << q("") << '\n'
      << from << ' ' << to << "\n0 3 2 0\n"
      << length << " 0 0 0 0 0 0\n1\n1\n"
      << vertexText(firstVertex, 0, 0, 0) << vertexText(firstVertex + 1, length, length, 0);
  return out.str();
}

std::string handMadeSystem(int end = 3) {
  std::ostringstream out;
  out << "KESTRAVO 200\n"
      << q("ROFA2DView") << ' ' << q("7") << '\n'
      << q("Rahmen") << '\n'
      << "4\n"
      << q("ROFA2DNode") << ' ' << q("1") << "\n0\n0 0 0\n0\n0\n0 0 0\n"
      << q("ROFA2DConstraintNode") << ' ' << q("2") << "\n1\n4 0 0\n0\n0\n0 0 0\n5\n-1 0 0 0 1500 0\n"
      << q("ROFA2DBeamGroup") << ' ' << q("10") << '\n'
      << q("Riegel") << "\n1\n"
      << beamText(5, 1, 2, 4, 1) << q("ROFA2DBeamFreeGroup") << ' ' << q("20") << '\n'
      << q("Frei") << "\n2\n"
      << beamText(6, 2, end, 4, 3) << q("ROFA2DNode") << ' ' << q("3") << "\n2\n8 0 0\n0\n0\n0 0 0\n"
      << "3\n";
  return out.str();
}

TEST(ROFA2DView, HandMadeSystemWithGroupsAndTheWorldsOwnRecords) {
  TempDir dir;
  std::unique_ptr<ROFA2DView> world = readSystem(dir.write("SYST.QTV", handMadeSystem()));
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->number(), 7);
  EXPECT_EQ(world->nodeRowCount, 3);
  ASSERT_EQ(world->count(), 4);
  auto* group = dynamic_cast<ROFA2DBeamGroup*>(world->at(2));
  auto* freeGroup = dynamic_cast<ROFA2DBeamFreeGroup*>(world->at(3));
  ASSERT_NE(group, nullptr);
  ASSERT_NE(freeGroup, nullptr);
  EXPECT_EQ(group->parent(), world.get());
  EXPECT_EQ(group->beamCount, 1);
  EXPECT_EQ(freeGroup->memberCount, 2);
  ROFA2DBeam* b5 = beamNumbered(*world, 5);
  ROFA2DBeam* b6 = beamNumbered(*world, 6);
  ASSERT_NE(b5, nullptr);
  ASSERT_NE(b6, nullptr);
  EXPECT_EQ(b5->parent(), group);
  EXPECT_EQ(b6->parent(), freeGroup);
  EXPECT_EQ(freeGroup->at(1)->parent(), freeGroup);
  EXPECT_EQ(b5->startNode, world->at(0));
  EXPECT_EQ(b5->endNode, world->at(1));
  // Node 3 stands after the beam: the beam names it, the link is not made.
  EXPECT_EQ(b6->startNode, world->at(1));
  EXPECT_EQ(b6->endNode, nullptr);
  EXPECT_EQ(b6->endNodeNumber, 3);
  // A beam's end node the system lacks (9), and numbers repeated or below 1,
  // are a damaged system file: refused whole.
  const auto changed = [](std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
  };
  const std::string system = handMadeSystem();
  const struct {
    const char* what;
    std::string text;
  } refused[] = {
      {"no node 9", handMadeSystem(9)},
      {"node 1 twice", changed(system, q("ROFA2DConstraintNode") + " " + q("2"), q("ROFA2DConstraintNode") + " " + q("1"))},
      {"node 0", changed(system, q("ROFA2DNode") + " " + q("1"), q("ROFA2DNode") + " " + q("0"))},
      {"beam 5 twice", changed(system, q("ROFA2DBeam") + " " + q("6"), q("ROFA2DBeam") + " " + q("5"))},
      {"station 1 twice", changed(system, q("2") + "\n-1\n4 0 0", q("1") + "\n-1\n4 0 0")},
      {"the system 0", changed(system, q("ROFA2DView") + " " + q("7"), q("ROFA2DView") + " " + q("0"))},
      {"a name not closed", changed(system, q("Riegel"), "\xAERiegel")},
  };
  for (const auto& r : refused) {
    ASSERT_FALSE(r.text.empty()) << r.what;
    EXPECT_EQ(readSystem(dir.write("SYST2.QTV", r.text)), nullptr) << r.what;
  }

  // The text record reads back with its members wherever theirs do (a
  // beam's record has no sections): nodes, a support node, a free group.
  ROFA2DView small(7, "Rahmen");
  small.nodeRowCount = 3;
  for (geometry::Geometric* m :
       {static_cast<geometry::Geometric*>(new ROFA2DNode(1, geometry::Vector3D(1, 0, 2), nullptr)),
        static_cast<geometry::Geometric*>(new ROFA2DConstraintNode(2, geometry::Vector3D(), nullptr)),
        static_cast<geometry::Geometric*>(new ROFA2DBeamFreeGroup(20, "Frei"))}) {
    small.add(m);
    m->setParent(&small);
  }
  static_cast<ROFA2DBeamFreeGroup*>(small.at(2))->add(new ROFA2DNode(3, geometry::Vector3D(), nullptr));
  std::stringstream text;
  small.storeText(text);
  std::unique_ptr<ROFA2DView> again;
  {
    IdContext context;
    again.reset(static_cast<ROFA2DView*>(ROFA2DView::desc.prototype->textReader()(text)));
  }
  ASSERT_FALSE(text.fail());
  EXPECT_EQ(again->number(), 7);
  EXPECT_STREQ(again->partName(), "Rahmen");
  EXPECT_EQ(again->nodeRowCount, 3);
  ASSERT_EQ(again->count(), 3);
  EXPECT_EQ(&again->at(1)->classDesc(), &ROFA2DConstraintNode::desc);
  EXPECT_EQ(static_cast<ROFA2DNode*>(again->at(0))->at.z, 2.0f);
  auto* readGroup = dynamic_cast<ROFA2DBeamFreeGroup*>(again->at(2));
  ASSERT_NE(readGroup, nullptr);
  EXPECT_EQ(readGroup->parent(), again.get());
  EXPECT_EQ(readGroup->memberCount, 1);

  // The binary record: description and row count, no members.
  std::stringbuf binary;
  world->storeBinary(binary);
  toolkit::binStreamOk = true;
  std::unique_ptr<toolkit::Thing> read(ROFA2DView::desc.prototype->binaryReader()(binary));
  ASSERT_TRUE(toolkit::binStreamOk);
  auto* fromBinary = static_cast<ROFA2DView*>(read.get());
  EXPECT_EQ(fromBinary->number(), 7);
  EXPECT_STREQ(fromBinary->partName(), "Rahmen");
  EXPECT_EQ(fromBinary->nodeRowCount, 3);
  EXPECT_EQ(fromBinary->count(), 0);
}

// ---- result sets ----

// What a result set left in the world: the node table, every vertex's
// results and every beam's record links (as indices into the arrays).
struct Snapshot {
  std::vector<float> table;
  int32_t rows = 0, cols = 0;
  std::vector<float> vertices;
  std::vector<int64_t> links;
  std::vector<float> records;

  bool operator==(const Snapshot&) const = default;
};

void addVertex(Snapshot& s, const ROFA2DBeamVertex* v) {
  s.vertices.push_back(float(v->availableMask));
  s.vertices.push_back(float(v->checkKind));
  s.vertices.insert(s.vertices.end(), v->results, v->results + vertexResultCount);
}

Snapshot snapshot(ROFA2DView& world) {
  Snapshot s;
  s.rows = world.tableRowCount(0);
  for (int32_t r = 0; r < s.rows; ++r) {
    int32_t width = 0;
    const float* row = world.tableRow(0, r, &width);
    s.cols = width;
    s.table.insert(s.table.end(), row, row + width);
  }
  for (ROFA2DBeam* beam : beamsOf(world)) {
    for (int32_t i = 0; i < beam->count(); ++i) {
      auto* edge = static_cast<ROFA2DBeamEdge*>(beam->at(i));
      addVertex(s, static_cast<const ROFA2DBeamVertex*>(edge->start));
      addVertex(s, static_cast<const ROFA2DBeamVertex*>(edge->end));
    }
    s.links.push_back(beam->beamRecord ? beam->beamRecord - world.beamRecords.items : -1);
    s.links.push_back(beam->stations ? beam->stations - world.stationRecords.items : -1);
    s.links.push_back(beam->stationCount);
  }
  for (const BeamRecordArray* a : {&world.stationRecords, &world.beamRecords})
    for (int32_t i = 0; i < a->count; ++i) {
      const BeamResultRecord& r = a->items[i];
      s.records.insert(s.records.end(), {float(r.beamNumber), r.value1, r.value2, r.value3});
    }
  return s;
}

// A layer list over the directory whose layer types are given by code and
// file name, the cache in TLQT.TMP.
class ResultFiles {
 public:
  explicit ResultFiles(const TempDir& dir) : prefix_(dir.path() + "/") {
    scratch_.open(prefix_ + "TLQT.TMP", std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
    list_ = std::make_unique<FEViewLayerList>(1, nullptr, "KESTRAVO", prefix_.c_str(), "KESTRAVO", 200, 200,
                                              &scratch_, nullptr);
  }
  FEViewLayerType* add(int32_t code, const std::string& file) {
    return list_->addLayerType(code, "Satz", file.c_str(), true);
  }

 private:
  std::string prefix_;
  std::filebuf scratch_;
  std::unique_ptr<FEViewLayerList> list_;
};

// Reads every layer of the type from its file, caches it, reads another set
// in between and then the cached copy: both leave the same world.
void expectCacheGivesTheTextRead(ROFA2DView& world, FEViewLayerType* type, FEViewLayer* other) {
  ASSERT_NE(type, nullptr);
  ASSERT_GE(type->count(), 1);
  for (int32_t i = 0; i < type->count(); ++i) {
    FEViewLayer* layer = type->layerAt(i);
    SCOPED_TRACE(layer->path());
    std::string out = printed([&] { EXPECT_TRUE(layer->readResultsFromFile(&world)); });
    EXPECT_EQ(out, "");
    const Snapshot fromText = snapshot(world);
    EXPECT_TRUE(layer->cacheResults(&world));
    if (other) {
      ASSERT_TRUE(other->readResultsFromFile(&world));
    }
    EXPECT_TRUE(layer->readCachedResults(&world));
    EXPECT_TRUE(fromText == snapshot(world));
  }
}

TEST(ROFA2DView, EngineResultSetsReadFromTextAndFromTheCacheAlike) {
  TempDir dir;
  std::unique_ptr<ROFA2DView> world = readSystem(dir.write("SYST.QTV", zktest::fixture("frame", "two_bars_SYST.QTV")));
  ASSERT_NE(world, nullptr);
  SystemScope system(world.get());
  const std::pair<int32_t, const char*> sets[] = {{2, "two_bars_L2.QTV"},
                                                  {5, "two_bars_checks_BEMS.QTV"},
                                                  {410507, "two_bars_checks_XD410507.QTV"},
                                                  {410511, "two_bars_checks_D410511.QTV"},
                                                  {420507, "two_bars_checks_XD420507.QTV"}};
  ResultFiles files(dir);
  std::vector<FEViewLayerType*> types;
  for (auto [code, file] : sets) {
    dir.write(file, zktest::fixture("frame", file));
    types.push_back(files.add(code, file));
  }
  for (size_t k = 0; k < types.size(); ++k) {
    SCOPED_TRACE(sets[k].second);
    expectCacheGivesTheTextRead(*world, types[k], types[(k + 1) % types.size()]->layerAt(0));
  }

  // The load picture: node 1's row and the first vertex as the file has them.
  ASSERT_TRUE(types[0]->layerAt(0)->readResultsFromFile(world.get()));
  EXPECT_STREQ(world->resultSetName, "Kombination 1");
  EXPECT_EQ(world->tableRowCount(0), 3);
  int32_t status = 0;
  auto* node3 = static_cast<ROFA2DNode*>(world->at(2));
  EXPECT_FLOAT_EQ(node3->valueAt(&status, 100, 0), -2.0f);
  EXPECT_FLOAT_EQ(node3->valueAt(&status, 103, 0), 10.0f);
  const auto* vertex =
      static_cast<const ROFA2DBeamVertex*>(static_cast<ROFA2DBeamEdge*>(beamsOf(*world)[0]->at(0))->start);
  EXPECT_FLOAT_EQ(vertex->valueAt(&status, 201, 0), 3.64642549f);
  EXPECT_EQ(status, 1);
  // The extremes: twelve node columns, the maxima after the minima.
  ASSERT_TRUE(types[2]->layerAt(0)->readResultsFromFile(world.get()));
  EXPECT_EQ(world->tableRowCount(0), 3);
  int32_t width = 0;
  world->tableRow(0, 0, &width);
  EXPECT_EQ(width, 12);
  // The summary: no node table.
  ASSERT_TRUE(types[1]->layerAt(0)->readResultsFromFile(world.get()));
  world->tableRow(0, 0, &width);
  EXPECT_EQ(width, 0);
}

// ---- hand-made result sets ----

// One set of the hand-made system (vertices 1 to 4, three node rows): the
// header, the name, a line of `floats` numbers for each vertex (vertex v
// holding v + i / 10), the node table (row r column c holding 10 r + c) and
// the records text as given.
std::string resultSet(int32_t floats, int32_t columns, const std::string& records) {
  std::ostringstream out;
  out << "KESTRAVO 200\n1 " << q("Satz") << '\n' << q("Ergebnis") << '\n';
  if (floats > 0)
    for (int v = 1; v <= 4; ++v) {
      out << v << " 3";
      for (int i = 0; i < floats; ++i) out << ' ' << v + i / 10.0;
      out << '\n';
    }
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < columns; ++c) out << 10 * r + c << ' ';
    out << '\n';
  }
  return out.str() + records;
}

// Two station records of beam 5 and one of beam 6, two beam records of 6.
const char* someRecords = "3\n5 2.5 1 2\n6 1 3 4\n5 0.5 5 6\n2\n6 1 2 3\n6 7 8 9\n";

struct CategoryCase {
  int32_t code;
  int32_t floats;   // per vertex line
  int32_t columns;  // of the node table
  bool records;
};

TEST(ROFA2DView, NodeColumnsAndRecordArraysOfEveryCategory) {
  const CategoryCase cases[] = {
      {2, 7, 6, false},         {3, 7, 6, false},         {4, 7, 6, false},        {5, 7, 0, false},
      {1, 0, 0, false},         {22, 0, 0, false},        {7, 16, 12, false},      {15, 16, 12, false},
      {21, 16, 12, false},      {100011, 8, 6, false},    {11, 8, 6, false},       {70011, 8, 6, true},
      {80011, 8, 6, true},      {90011, 8, 6, true},      {120011, 8, 6, true},    {130011, 8, 6, true},
      {240011, 8, 6, true},     {250011, 8, 6, true},     {370011, 8, 6, true},    {380011, 8, 6, true},
      {390011, 8, 6, true},     {1250011, 8, 6, true},    {9980011, 8, 6, true},   {470011, 8, 6, true},
      {590011, 8, 6, true},     {530011, 8, 6, false},
  };
  TempDir dir;
  std::unique_ptr<ROFA2DView> world = readSystem(dir.write("SYST.QTV", handMadeSystem()));
  ASSERT_NE(world, nullptr);
  SystemScope system(world.get());
  ResultFiles files(dir);
  // A set between the text read and the cache read: the load picture.
  dir.write("L2.QTV", resultSet(7, 6, ""));
  FEViewLayer* picture = files.add(2, "L2.QTV")->layerAt(0);
  ASSERT_NE(picture, nullptr);
  for (const CategoryCase& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string file = "R" + std::to_string(c.code) + ".QTV";
    // Sets without records end with the file: a reader that looked for
    // records there would fail.
    dir.write(file, resultSet(c.floats, c.columns, c.records ? someRecords : ""));
    FEViewLayerType* type = files.add(c.code, file);
    expectCacheGivesTheTextRead(*world, type, picture);
    ASSERT_TRUE(type->layerAt(0)->readResultsFromFile(world.get()));
    int32_t width = -1;
    world->tableRow(0, 2, &width);
    EXPECT_EQ(width, c.columns);
    int32_t status = 0;
    if (c.columns > 0) {
      EXPECT_EQ(world->tableValue(0, 2, c.columns - 1, &status), 20 + c.columns - 1);
    }
    EXPECT_EQ(world->stationRecords.count, c.records ? 3 : 0);
    EXPECT_EQ(world->beamRecords.count, c.records ? 2 : 0);
    ROFA2DBeam* b5 = beamNumbered(*world, 5);
    ROFA2DBeam* b6 = beamNumbered(*world, 6);
    if (c.records) {
      ASSERT_NE(b5->stations, nullptr);
      EXPECT_EQ(b5->stationCount, 2);
      EXPECT_EQ(b5->stations[0].value1, 0.5f);
      EXPECT_EQ(b5->stations[1].value1, 2.5f);
      EXPECT_EQ(b5->beamRecord, nullptr);
      ASSERT_NE(b6->beamRecord, nullptr);
      EXPECT_EQ(b6->beamRecord->value1, 7.0f);
      EXPECT_EQ(b6->stationCount, 1);
    } else {
      EXPECT_EQ(b5->stations, nullptr);
      EXPECT_EQ(b6->beamRecord, nullptr);
    }
    // The vertex lines: the last vertex's last float.
    if (c.floats > 0) {
      auto* edge = static_cast<ROFA2DBeamEdge*>(b6->at(0));
      const auto* last = static_cast<const ROFA2DBeamVertex*>(edge->end);
      EXPECT_FLOAT_EQ(last->results[c.floats - 1], 4 + (c.floats - 1) / 10.0f);
    }
  }
}

// The world after reading one category-11 set of check kind 7 with the
// records text.
class RecordSets : public testing::Test {
 protected:
  void SetUp() override {
    world_ = readSystem(dir_.write("SYST.QTV", handMadeSystem()));
    ASSERT_NE(world_, nullptr);
    system_ = std::make_unique<SystemScope>(world_.get());
    files_ = std::make_unique<ResultFiles>(dir_);
  }
  FEViewLayer* read(const std::string& records, int32_t code = 70011) {
    const std::string file = "D" + std::to_string(++sets_) + ".QTV";
    dir_.write(file, resultSet(8, 6, records));
    FEViewLayer* layer = files_->add(code, file)->layerAt(0);
    EXPECT_NE(layer, nullptr);
    if (layer) {
      EXPECT_TRUE(layer->readResultsFromFile(world_.get()));
    }
    return layer;
  }
  // Values1 of the beam's stations, in link order.
  std::vector<float> stations(int32_t beam) {
    std::vector<float> v;
    ROFA2DBeam* b = beamNumbered(*world_, beam);
    for (int32_t i = 0; b && i < b->stationCount; ++i) v.push_back(b->stations[i].value1);
    return v;
  }

  TempDir dir_;
  std::unique_ptr<ROFA2DView> world_;
  std::unique_ptr<SystemScope> system_;
  std::unique_ptr<ResultFiles> files_;
  int sets_ = 0;
};

TEST_F(RecordSets, StationsInPositionOrderAndTheLargestBeamRecord) {
  read("3\n5 2.0 1 1\n5 0.5 2 2\n5 1.0 3 3\n0\n");
  EXPECT_EQ(stations(5), (std::vector<float>{0.5f, 1.0f, 2.0f}));
  EXPECT_EQ(beamNumbered(*world_, 5)->beamRecord, nullptr);
  // Beam 6 has no record: no links.
  EXPECT_EQ(beamNumbered(*world_, 6)->stations, nullptr);
  EXPECT_EQ(beamNumbered(*world_, 6)->stationCount, 0);

  FEViewLayer* layer = read("0\n2\n5 1.0 1 1\n5 4.0 2 2\n");
  ROFA2DBeam* b5 = beamNumbered(*world_, 5);
  ASSERT_NE(b5->beamRecord, nullptr);
  EXPECT_EQ(b5->beamRecord->value1, 4.0f);
  EXPECT_EQ(b5->stations, nullptr);
  EXPECT_EQ(b5->stationCount, 0);
  // From the cache alike.
  ASSERT_TRUE(layer->cacheResults(world_.get()));
  read("0\n0\n");
  EXPECT_EQ(b5->beamRecord, nullptr);
  ASSERT_TRUE(layer->readCachedResults(world_.get()));
  ASSERT_NE(b5->beamRecord, nullptr);
  EXPECT_EQ(b5->beamRecord->value1, 4.0f);
  EXPECT_EQ(b5->stations, nullptr);
}

TEST_F(RecordSets, FewerRecordsReuseTheArraysAndOtherKindsReadNone) {
  read("3\n5 2.0 1 1\n5 0.5 2 2\n6 1.0 3 3\n2\n5 1 1 1\n6 1 1 1\n");
  const BeamResultRecord* stationItems = world_->stationRecords.items;
  const BeamResultRecord* beamItems = world_->beamRecords.items;
  read("1\n6 3 3 3\n1\n5 2 2 2\n");
  EXPECT_EQ(world_->stationRecords.items, stationItems);
  EXPECT_EQ(world_->stationRecords.capacity, 3);
  EXPECT_EQ(world_->stationRecords.count, 1);
  EXPECT_EQ(world_->beamRecords.items, beamItems);
  EXPECT_EQ(world_->beamRecords.count, 1);
  EXPECT_EQ(stations(6), std::vector<float>{3.0f});
  EXPECT_EQ(stations(5), std::vector<float>{});

  // Check kind 10 carries no records: the set ends with its node table
  // (text after it would be damage), and the arrays are emptied.
  read("", 100011);
  EXPECT_EQ(world_->stationRecords.count, 0);
  EXPECT_EQ(world_->beamRecords.count, 0);
  EXPECT_EQ(beamNumbered(*world_, 6)->stations, nullptr);
}

TEST(BeamRecords, SortOrdersAndNotANumber) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  BeamResultRecord beams[] = {{5, nan, 0, 0}, {5, 1, 0, 0}, {3, 2, 0, 0}, {5, 3, 0, 0}, {3, 7, 0, 0}};
  sortBeamRecords(beams, 5);
  const std::pair<int32_t, float> beamOrder[] = {{3, 7}, {3, 2}, {5, 3}, {5, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(beams[i].beamNumber, beamOrder[i].first) << i;
    EXPECT_EQ(beams[i].value1, beamOrder[i].second) << i;
  }
  EXPECT_TRUE(std::isnan(beams[4].value1));
  BeamResultRecord stations[] = {{5, nan, 0, 0}, {5, 1, 0, 0}, {3, 2, 0, 0}, {5, -3, 0, 0}};
  sortStationRecords(stations, 4);
  EXPECT_EQ(stations[0].beamNumber, 3);
  EXPECT_EQ(stations[1].value1, -3.0f);
  EXPECT_EQ(stations[2].value1, 1.0f);
  EXPECT_TRUE(std::isnan(stations[3].value1));

  BeamRecordArray array;
  ASSERT_TRUE(array.ensureCapacity(4));
  std::copy(stations, stations + 4, array.items);
  array.count = 4;
  int32_t run = 0;
  EXPECT_EQ(array.find(5, &run), array.items + 1);
  EXPECT_EQ(run, 3);
  EXPECT_EQ(array.find(4, &run), nullptr);
  EXPECT_EQ(run, 0);
  // Counts outside the bounds change nothing.
  EXPECT_FALSE(array.ensureCapacity(-1));
  EXPECT_FALSE(array.ensureCapacity(resultRecordMax + 1));
  EXPECT_EQ(array.capacity, 4);
  EXPECT_EQ(array.count, 4);
}

TEST(ROFA2DView, SplitsResultSetCodes) {
  int32_t kind = 0, subKind = 0, category = 0;
  EXPECT_EQ(splitResultSetCode(53 * 10000 + 12 * 100 + 5, &kind, &subKind, &category), 53);
  EXPECT_EQ(kind, 53);
  EXPECT_EQ(subKind, 12);
  EXPECT_EQ(category, 5);
  EXPECT_EQ(splitResultSetCode(41 * 10000 + 12 * 100 + 5, &kind, &subKind, &category), 31);
  EXPECT_EQ(subKind, 12);
  EXPECT_EQ(category, 5);
}

// ---- component lists, values, activation, clones ----

// The family's descriptors follow each other in the class list, the one
// registered last first: the world, the groups, the beam and its parts, the
// nodes. Each names its class and number and has a prototype of its class.
TEST(ROFA2DView, FamilyDescriptorsHeadTheClassListInOrder) {
  const toolkit::ClassDesc* chain[] = {&ROFA2DView::desc,       &ROFA2DBeamFreeGroup::desc,  &ROFA2DBeamGroup::desc,
                                       &ROFA2DBeam::desc,       &ROFA2DBeamEdge::desc,       &ROFA2DBeamVertex::desc,
                                       &ROFA2DConstraintNode::desc, &ROFA2DNode::desc};
  const char* names[] = {"ROFA2DView", "ROFA2DBeamFreeGroup", "ROFA2DBeamGroup", "ROFA2DBeam",
                         "ROFA2DBeamEdge", "ROFA2DBeamVertex", "ROFA2DConstraintNode", "ROFA2DNode"};
  const int32_t numbers[] = {611, 618, 617, 612, 613, 614, 616, 615};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_STREQ(chain[i]->name, names[i]);
    EXPECT_EQ(chain[i]->number, numbers[i]);
    ASSERT_NE(chain[i]->prototype, nullptr);
    EXPECT_EQ(&chain[i]->prototype->classDesc(), chain[i]);
    if (i < 7) {
      EXPECT_EQ(chain[i]->next, chain[i + 1]) << (chain[i]->next ? chain[i]->next->name : "null");
    }
  }
  // The world's descriptor is in the list that the readers search.
  bool listed = false;
  for (const toolkit::ClassDesc* d = toolkit::classDescList; d; d = d->next) listed |= d == &ROFA2DView::desc;
  EXPECT_TRUE(listed);
}


TEST(ROFA2DView, ComponentListsOfEveryGroup) {
  // Every code with a list, the minimum and maximum codes named.
  std::string dump;
  for (uint32_t code = 0; code < 0x10000; ++code) {
    const geometry::ComponentIdList* list = frameComponentList(code);
    if (!list) continue;
    char head[16];
    std::snprintf(head, sizeof head, "0x%04X:", code);
    dump += head;
    for (int32_t i = 0; i < list->count; ++i) {
      const int32_t c = list->codes[i];
      dump += i ? ", " : " ";
      if (c >= componentMaximum) dump += "max " + std::to_string(c - componentMaximum);
      else if (c >= componentMinimum) dump += "min " + std::to_string(c - componentMinimum);
      else dump += std::to_string(c);
    }
    dump += '\n';
  }
  EXPECT_GOLDEN_IN("kestravo/feview", "component_lists.txt", dump);

  ROFA2DView world;
  EXPECT_EQ(world.componentList(0), world.componentList(0x8066));
  EXPECT_EQ(world.componentList(6), nullptr);
  EXPECT_EQ(world.componentList(0x8070), nullptr);
  EXPECT_EQ(world.componentList(0x80000000u), nullptr);
  // The shell's selection worlds answer the system world's lists.
  ROFA2DGroup group(3, "Auswahl");
  {
    SystemScope none(nullptr);
    EXPECT_EQ(group.componentList(0x8064), nullptr);
  }
  SystemScope system(&world);
  EXPECT_EQ(group.componentList(0x8064), frameComponentList(0x8064));
  ASSERT_NE(group.componentList(0x8064), nullptr);
  EXPECT_EQ(group.componentList(0x8064)->count, 3);
}

TEST(ROFA2DView, SystemValueCodes) {
  ROFA2DView world(1, "System");
  int32_t status = 0;
  // No result file gives the values: no value.
  for (int32_t code : {700, 704, 708, 710, 711, 712}) {
    EXPECT_EQ(world.value(&status, code, 0), 0.0f) << code;
    EXPECT_EQ(status, geometry::geoNoValue) << code;
  }
  EXPECT_EQ(world.value(&status, 709, 0), 0.0f);
  EXPECT_EQ(status, geometry::geoUndefined);
  const float values[systemValueCount] = {0.5f, 1.5f, 2.0f, 3, 4, 5, 6, 7, 8};
  world.setSystemValues(values);
  const std::pair<int32_t, float> expected[] = {{700, 0.5f}, {708, 8}, {710, 3.5f}, {711, 9}, {712, 15}};
  for (auto [code, v] : expected) {
    EXPECT_EQ(world.value(&status, code, 0), v) << code;
    EXPECT_EQ(status, geometry::geoOk) << code;
  }
  EXPECT_EQ(world.value(&status, 709, 0), 0.0f);
  EXPECT_EQ(status, geometry::geoUndefined);
  EXPECT_EQ(world.value(&status, 1, 0), 0.0f);
  EXPECT_EQ(status, geometry::geoUndefined);

  // The cache carries them.
  std::stringbuf cache;
  toolkit::binStreamOk = true;
  world.writeResultsBinary(cache);
  world.clearResults();
  EXPECT_FALSE(world.hasSystemValues());
  const geometry::ResultReadContext context{nullptr, 5};
  world.readResultsBinary(cache, &context);
  ASSERT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(world.value(&status, 710, 0), 3.5f);
  EXPECT_EQ(status, geometry::geoOk);
  // A text result set carries none: its values are zeros, known from then on.
  std::istringstream text(q("Satz") + "\n");
  world.readResultsText(text, &context);
  for (int32_t code : {700, 708, 710, 712}) {
    EXPECT_EQ(world.value(&status, code, 0), 0.0f) << code;
    EXPECT_EQ(status, geometry::geoOk) << code;
  }
}

int installed = 0;
void recordInstall() { ++installed; }

TEST(ROFA2DView, ActivateInstallsTheApplicationLayerOnce) {
  ROFA2DView world;
  appHooksInstaller = nullptr;
  world.activate();
  installed = 0;
  appHooksInstaller = &recordInstall;
  world.activate();
  appHooksInstaller = nullptr;
  EXPECT_EQ(installed, 1);
}

TEST(ROFA2DView, CloneOwnsItsArraysAndTable) {
  ROFA2DView world(4, "Welt");
  world.nodeRowCount = 2;
  std::istringstream table("1 2 3 4 5 6 7 8 9 10 11 12\n");
  world.readTable(0, table, 2, 6, 0, 0, 0);
  ASSERT_TRUE(world.ensureStationCapacity(2));
  world.stationRecords.items[0] = {5, 1, 2, 3};
  world.stationRecords.items[1] = {6, 4, 5, 6};
  world.stationRecords.count = 2;
  std::strcpy(world.resultSetName, "Satz 1");
  std::unique_ptr<toolkit::Thing> copy(world.clone());
  auto* clone = static_cast<ROFA2DView*>(copy.get());
  EXPECT_EQ(clone->nodeRowCount, 2);
  EXPECT_STREQ(clone->resultSetName, "Satz 1");
  ASSERT_EQ(clone->stationRecords.count, 2);
  EXPECT_NE(clone->stationRecords.items, world.stationRecords.items);
  EXPECT_EQ(clone->stationRecords.items[1].value3, 6.0f);
  int32_t status = 0;
  EXPECT_EQ(clone->tableValue(0, 1, 5, &status), 12.0f);
  int32_t width = 0;
  EXPECT_NE(clone->tableRow(0, 0, &width), world.tableRow(0, 0, &width));
  // The original's storage goes with it, the clone's stays.
  world.resetResults();
  EXPECT_EQ(world.stationRecords.items, nullptr);
  EXPECT_EQ(clone->stationRecords.items[0].beamNumber, 5);
}

// ---- the example wall end to end ----

ROFA2DView* shownWorld = nullptr;

// The shell's selection: the old set cached, the new one loaded.
FEViewLayer* selectResultSet(FEViewLayer* old, FEViewLayer* selected) {
  if (old) old->cacheResults(shownWorld);
  if (selected && !selected->loadResults(shownWorld)) return old;
  return selected;
}

void collectLayers(geometry::Geometric* part, std::vector<FEViewLayer*>& layers) {
  if (part->isKindOf(FEViewLayer::desc)) layers.push_back(static_cast<FEViewLayer*>(part));
  else if (geometry::GeoGroup* group = part->asGroup())
    for (int32_t i = 0; i < group->count(); ++i) collectLayers(group->at(i), layers);
}

// The numbers of the first section of a load-picture file: the vertex lines
// (number, mask, 7 floats) and the node rows (6 floats), told apart by
// their length.
struct PictureNumbers {
  std::vector<std::vector<double>> vertices, nodes;
};
PictureNumbers firstPicture(const std::string& path) {
  PictureNumbers p;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  for (int i = 0; i < 3; ++i) std::getline(in, line);
  while (std::getline(in, line) && line.rfind("KESTRAVO", 0) != 0) {
    std::istringstream fields(line);
    std::vector<double> v;
    for (double x; fields >> x;) v.push_back(x);
    (v.size() == 9 ? p.vertices : p.nodes).push_back(v);
  }
  return p;
}

TEST(ROFA2DView, ExampleWallGivesEveryResultSet) {
  TempDir dir;
  const std::string base = dir.path() + "/WAND1";
  std::ofstream(base + ".EIN", std::ios::binary) << zktest::fixture("frame", "beispiel.EIN");
  ASSERT_EQ(feview_test::runEngine(base), 0);
  std::unique_ptr<ROFA2DView> world = readSystem(base + "SYST.QTV");
  ASSERT_NE(world, nullptr);
  SystemScope system(world.get());
  shownWorld = world.get();

  std::filebuf scratch;
  ASSERT_TRUE(
      scratch.open(dir.path() + "/TLQT.TMP", std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
  feview_test::RecordedErrors errors;
  FEViewLayerList list(1, nullptr, "KESTRAVO", base.c_str(), "KESTRAVO", 200, 200, &scratch, &selectResultSet);
  feview_test::addApplicationCategories(list);
  ASSERT_EQ(list.count(), 2);
  std::vector<FEViewLayer*> sets;
  collectLayers(list.at(1), sets);
  ASSERT_GE(sets.size(), 4u);
  // Every set from its file, then every set again from the cache.
  const std::string out = printed([&] {
    for (int pass = 0; pass < 2; ++pass)
      for (FEViewLayer* layer : sets) {
        list.select(layer);
        EXPECT_EQ(list.current(), layer) << layer->path();
      }
  });
  EXPECT_EQ(out.find("Lesefehler"), std::string::npos) << out;
  EXPECT_TRUE(feview_test::RecordedErrors::events().empty());
  for (FEViewLayer* layer : sets) EXPECT_TRUE(layer->isCached()) << layer->path();

  // The first load picture against the engine's numbers.
  FEViewLayer* picture = nullptr;
  for (FEViewLayer* layer : sets)
    if (!picture && std::string(layer->path()).find("L2.QTV") != std::string::npos) picture = layer;
  ASSERT_NE(picture, nullptr);
  list.select(picture);
  const PictureNumbers numbers = firstPicture(picture->path());
  ASSERT_EQ(numbers.nodes.size(), size_t(world->nodeRowCount));
  std::vector<const ROFA2DBeamVertex*> vertices;
  for (ROFA2DBeam* beam : beamsOf(*world))
    for (int32_t i = 0; i < beam->count(); ++i) {
      auto* edge = static_cast<ROFA2DBeamEdge*>(beam->at(i));
      vertices.push_back(static_cast<const ROFA2DBeamVertex*>(edge->start));
      vertices.push_back(static_cast<const ROFA2DBeamVertex*>(edge->end));
    }
  ASSERT_EQ(vertices.size(), numbers.vertices.size());
  int32_t status = 0;
  // A node displacement (z, the second column) of the node in row 1.
  for (int32_t i = 0; i < world->count(); ++i) {
    auto* node = dynamic_cast<ROFA2DNode*>(world->at(i));
    if (!node || node->valueRow != 1) continue;
    const int32_t code = node->isKindOf(ROFA2DConstraintNode::desc) ? 101 : 601;
    EXPECT_FLOAT_EQ(node->valueAt(&status, code, 0), float(numbers.nodes[1][1]));
    EXPECT_EQ(status, 1);
  }
  // The largest moment and the largest soil pressure of the picture.
  size_t moment = 0, soil = 0;
  for (size_t k = 0; k < numbers.vertices.size(); ++k) {
    if (std::fabs(numbers.vertices[k][7]) > std::fabs(numbers.vertices[moment][7])) moment = k;
    if (numbers.vertices[k][8] > numbers.vertices[soil][8]) soil = k;
  }
  ASSERT_NE(numbers.vertices[moment][7], 0.0);
  ASSERT_GT(numbers.vertices[soil][8], 0.0);
  EXPECT_EQ(vertices[moment]->number(), int32_t(numbers.vertices[moment][0]));
  EXPECT_FLOAT_EQ(vertices[moment]->valueAt(&status, 205, 0), float(numbers.vertices[moment][7]));
  EXPECT_FLOAT_EQ(vertices[soil]->valueAt(&status, 239, 0), float(numbers.vertices[soil][8]));
  EXPECT_EQ(status, 1);
  shownWorld = nullptr;
}

// ---- hostile files ----

// A system whose world holds the members text and then the row count.
std::string systemWith(const std::string& members, const std::string& rows = "0") {
  return "KESTRAVO 200\n" + q("ROFA2DView") + " 1\n" + q("W") + "\n" + members + "\n" + rows + "\n";
}

// Two nodes and a beam between them whose end vertex stands at the station
// and whose nodes lie at the coordinates.
std::string twoNodesAndABeam(const std::string& first, const std::string& second, float station) {
  std::string beam = beamText(5, 1, 2, 4, 1);
  const std::string end = vertexText(2, 4, 4, 0);
  beam.replace(beam.rfind(end), end.size(), vertexText(2, 4, station, 0));
  return "3\n" + q("ROFA2DNode") + " " + q("1") + "\n0\n" + first + "\n0\n0\n0 0 0\n" + q("ROFA2DNode") + " " +
         q("2") + "\n0\n" + second + "\n0\n0\n0 0 0\n" + beam;
}

TEST(ROFA2DView, HostileSystemFilesAreReadErrors) {
  std::string nested = "1\n";
  for (int i = 0; i < 200; ++i) nested += q("ROFA2DBeamFreeGroup") + " 1\n" + q("") + "\n1\n";
  nested += q("ROFA2DNode") + " 1\n0\n0 0 0\n0\n0\n0 0 0\n";
  const std::pair<const char*, std::string> cases[] = {
      {"negative member count", systemWith("-1")},
      {"huge member count", systemWith("2000000000\n" + q("ROFA2DNode") + " 1\n0\n0 0 0\n0\n0\n0 0 0\n")},
      {"negative row count", systemWith("0", "-1")},
      {"huge row count", systemWith("0", std::to_string(resultRecordMax + 1))},
      {"no row count", systemWith("0", "")},
      {"deep member nesting", systemWith(nested)},
      {"truncated beam", systemWith("1\n" + beamText(5, 1, 2, 4, 1).substr(0, 60))},
      // Places no wall has: the pictures would draw across the whole range.
      {"a node at x 4294967295", systemWith(twoNodesAndABeam("4294967295 0 0", "4 0 0", 4))},
      {"a node at z -2147483648", systemWith(twoNodesAndABeam("0 0 0", "4 0 -2147483648", 4))},
      {"a station of 2147483647", systemWith(twoNodesAndABeam("0 0 0", "4 0 0", 2147483647.0f))},
      {"a station of 100001", systemWith(twoNodesAndABeam("0 0 0", "4 0 0", 100001))},
  };
  TempDir dir;
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    std::unique_ptr<ROFA2DView> world;
    printed([&] { world = readSystem(dir.write("SYST.QTV", text)); });
    EXPECT_EQ(world, nullptr);
  }
  // The bounds themselves are taken: a hundred kilometres is a place.
  std::unique_ptr<ROFA2DView> world =
      readSystem(dir.write("SYST.QTV", systemWith("0", std::to_string(resultRecordMax))));
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->nodeRowCount, resultRecordMax);
  world = readSystem(dir.write("SYST.QTV", systemWith(twoNodesAndABeam("-100000 0 0", "4 0 100000", 100000))));
  EXPECT_NE(world, nullptr);
}

TEST_F(RecordSets, HostileResultFilesAreReadErrors) {
  const std::string good = resultSet(8, 6, "");
  const std::string vertices = good.substr(0, good.find("\n0 1 2"));
  const std::pair<const char*, std::string> cases[] = {
      {"negative station count", good + "-1\n0\n"},
      {"huge station count", good + std::to_string(resultRecordMax + 1) + "\n0\n"},
      {"negative beam count", good + "0\n-5\n"},
      {"huge beam count", good + "0\n2147483647\n"},
      {"fewer records than counted", good + "3\n5 1 1 1\n"},
      {"truncated record", good + "1\n5 1\n"},
      {"truncated vertex line", vertices.substr(0, vertices.size() - 8) + "\n"},
      {"vertex line with too many numbers",
       good.substr(0, good.find("\n2 3 ")) + " 9.5\n" + good.substr(good.find("\n2 3 ") + 1) + "0\n0\n"},
      {"no result-set name", "KESTRAVO 200\n1 " + q("Satz") + "\n5 0 1 2\n"},
  };
  read("3\n5 1 1 1\n5 2 2 2\n6 1 1 1\n1\n6 1 1 1\n");
  const BeamResultRecord* items = world_->stationRecords.items;
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    const std::string file = "H" + std::to_string(++sets_) + ".QTV";
    dir_.write(file, text);
    FEViewLayer* layer = files_->add(70011, file)->layerAt(0);
    ASSERT_NE(layer, nullptr);
    feview_test::RecordedErrors errors;
    bool ok = true;
    const std::string out = printed([&] { ok = layer->readResultsFromFile(world_.get()); });
    EXPECT_FALSE(ok);
    EXPECT_NE(out.find("Lesefehler"), std::string::npos) << out;
    EXPECT_EQ(world_->stationRecords.items, items);
    EXPECT_EQ(world_->stationRecords.count, 0);
    EXPECT_EQ(world_->beamRecords.count, 0);
  }
}

TEST_F(RecordSets, HostileCacheRecordsClearTheFlag) {
  read("1\n5 1 1 1\n1\n6 1 1 1\n");
  std::stringbuf cache;
  toolkit::binStreamOk = true;
  world_->writeResultsBinary(cache);
  const std::string record = cache.str();
  // The last 40 bytes: station count, its record, beam count, its record.
  const size_t stationCount = record.size() - 40, beamCount = record.size() - 20;
  const geometry::ResultReadContext context{nullptr, 70011};
  auto patched = [&](size_t at, int32_t value) {
    std::string r = record;
    for (int i = 0; i < 4; ++i) r[at + i] = char((uint32_t(value) >> (8 * i)) & 0xFF);
    return r;
  };
  const std::pair<const char*, std::string> cases[] = {
      {"negative station count", patched(stationCount, -1)},
      {"huge station count", patched(stationCount, resultRecordMax + 1)},
      {"huge beam count", patched(beamCount, 0x7FFFFFFF)},
      {"more beam records than stored", patched(beamCount, 2)},
      {"truncated", record.substr(0, record.size() - 6)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    std::stringbuf in(bytes);
    toolkit::binStreamOk = true;
    world_->readResultsBinary(in, &context);
    EXPECT_FALSE(toolkit::binStreamOk);
    EXPECT_EQ(world_->stationRecords.count, 0);
    EXPECT_EQ(world_->beamRecords.count, 0);
  }
  std::stringbuf in(record);
  toolkit::binStreamOk = true;
  world_->readResultsBinary(in, &context);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(world_->beamRecords.count, 1);
  // Without a context the node table's width is unknown.
  std::stringbuf again(record);
  world_->readResultsBinary(again, nullptr);
  EXPECT_FALSE(toolkit::binStreamOk);
  toolkit::binStreamOk = true;
}

}  // namespace
}  // namespace feview
