// The information tables of the plane frame's objects through the formats
// of a definition file: nodes, support nodes with every kind of support,
// beams with equal and unequal sections, beam groups with other members,
// the system world with and without records, in the sets that show results
// and those that do not.
#include "kestravo/ui/frame_info.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "kestravo/feview/frame_world.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/table_format.h"
#include "tests/kestravo/ui/table_library.h"
#include "platform/numfmt/numfmt.h"
#include "support/golden.h"

namespace ui {
namespace {

using feview::ROFA2DBeam;
using feview::ROFA2DBeamVertex;
using feview::ROFA2DConstraintNode;
using feview::ROFA2DNode;
using feview::ROFA2DView;
using geometry::Vector3D;

// The table the object writes in mode 1 into a fresh file, and its answer.
std::string table(geometry::Geometric& object, bool* answer = nullptr) {
  return zktest::capture([&](FILE* file) {
    geometry::InfoTableTarget target{file, 0};
    const bool written = object.showInfo(1, &target);
    if (answer) *answer = written;
  });
}

// The system world with a node table of two rows (row r column c holding
// r + c / 10 + 0.05) and a current result set of the code, both installed
// while alive; the set is number 3 «Kombination 3» of a type «Lastfall».
class Scene {
 public:
  explicit Scene(int32_t code)
      : world_(1, "System"),
        type_(nullptr, code, "Lastfall", nullptr, nullptr, false),
        previousWorld_(kestravo::viewerState().systemWorld),
        previousSet_(kestravo::viewerState().currentResultSet) {
    std::ostringstream values;
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 6; ++c) values << r + c / 10.0 + 0.05 << ' ';
    std::istringstream in(values.str());
    world_.nodeRowCount = 2;
    world_.readTable(0, in, 2, 6, 0, 0, 0);
    std::istringstream record("3 \xAEKombination 3\xAF\n");
    layer_ = new feview::FEViewLayer(record);
    type_.add(layer_);
    layer_->setParent(&type_);
    kestravo::viewerState().systemWorld = &world_;
    kestravo::viewerState().currentResultSet = layer_;
    installFrameInfoTables();
  }
  ~Scene() {
    kestravo::viewerState().systemWorld = previousWorld_;
    kestravo::viewerState().currentResultSet = previousSet_;
    feview::frameInfoTable = nullptr;
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ROFA2DView& world() { return world_; }

 private:
  ROFA2DView world_;
  feview::FEViewLayerType type_;
  feview::FEViewLayer* layer_;
  feview::FEViewWorld* previousWorld_;
  feview::FEViewLayer* previousSet_;
};

class FrameInfoTables : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(loadOnlyTableFormats(ZK_FIXTURES "/kestravo/ui/frame/RFTABLES.DEF")); }
};

TEST_F(FrameInfoTables, NodesWithAndWithoutResults) {
  ROFA2DNode node(12, Vector3D(1.5f, 0, -2), nullptr);
  node.valueRow = 1;
  ROFA2DConstraintNode support(4, Vector3D(0, 0, 0.5f), nullptr);
  support.valueRow = 0;
  // x held, z free, the rotation on a spring of 1500.
  const float values[6] = {-1, 0, 0, 0, 1500, 0};
  std::copy(values, values + 6, support.supportValues);
  std::string out;
  {
    Scene loadCase(2);
    out += table(node) + table(support);
  }
  {
    // A check-value set shows them too, the extremes do not.
    Scene checks(70011);
    out += table(node);
  }
  {
    Scene extremes(7);
    out += table(node) + table(support);
  }
  EXPECT_GOLDEN_IN("kestravo/ui/frame", "nodes.txt", out);
  // The load case's lines as the formats give them: format lines 1 and 2,
  // the stiffness through line 4, dashes where held (line 8) and free
  // (line 9).
  EXPECT_EQ(zktest::first_out_of_order(out, {"\n Lagerknoten 4\n", "\n x =    0.000  z =    0.500\n",
                                             "\n Lager x: fest  z: frei  phi: ", " kNm\n", "\n ux = ----  uz = ",
                                             "\n Rx = ", "  Rz = ----  M = "}),
            "");
}

TEST_F(FrameInfoTables, EverySupportWritesItsOwnStiffnessTexts) {
  Scene loadCase(2);
  // Seven support nodes in a row, each with its own springs in x and z.
  std::string out;
  for (int i = 1; i <= 7; ++i) {
    ROFA2DConstraintNode support(i, Vector3D(float(i), 0, 0), nullptr);
    support.supportValues[0] = 100.0f * i;
    support.supportValues[2] = 1000.0f * i;
    support.supportValues[4] = -1;
    out += table(support);
  }
  EXPECT_GOLDEN_IN("kestravo/ui/frame", "seven_supports.txt", out);
  auto number = [](double v) {
    const char* text = formatNumber(v, 0, 6, 3, 3, nullptr);
    return std::string(text ? text : "??????");
  };
  for (int i = 1; i <= 7; ++i) {
    const std::string x = number(100.0 * i), z = number(1000.0 * i);
    EXPECT_NE(out.find(" Lager x: " + x + " kN/m  z: " + z + " kN/m  phi: fest\n"), std::string::npos) << i;
  }
}

TEST_F(FrameInfoTables, StiffnessFormatsTakeOneTextAndTwentyBytes) {
  Scene loadCase(2);
  TableFormat* format = TableFormat::find("ROFA2DConstraintNodeInfo");
  ASSERT_NE(format, nullptr);
  ROFA2DConstraintNode support(1, Vector3D(), nullptr);
  support.supportValues[0] = 100;
  support.supportValues[2] = 200;
  support.supportValues[4] = 300;
  // Line 3 with two conversions, line 4 far longer than a buffer.
  format->rowFormats[3].parse("%s %s");
  format->rowFormats[4].parse("%s Federsteifigkeit in kNm/rad");
  const std::string out = table(support);
  format->rowFormats[3].parse("%s kN/m");
  format->rowFormats[4].parse("%s kNm");
  const char* stiffness = formatNumber(300, 0, 6, 3, 3, nullptr);
  ASSERT_NE(stiffness, nullptr);
  // The rotation's text cut to the buffer: 19 characters.
  const std::string rotation = (std::string(stiffness) + " Federsteifigkeit in kNm/rad").substr(0, 19);
  EXPECT_NE(out.find(" Lager x: ??????  z: ??????  phi: " + rotation + "\n"), std::string::npos) << out;
}

// A beam from node 1 at (0, 0) to node 2 at (4, 0) whose inner vertices
// have the sections given (m).
struct BeamScene {
  ROFA2DNode start{1, Vector3D(0, 0, 0), nullptr};
  ROFA2DNode end{2, Vector3D(4, 0, 0), nullptr};
  ROFA2DBeamVertex first, last;
  ROFA2DBeam beam{5, "Riegel"};
  BeamScene(float h1, float w1, float h2, float w2) {
    first.height = h1;
    first.width = w1;
    last.height = h2;
    last.width = w2;
    beam.startNodeNumber = 1;
    beam.endNodeNumber = 2;
    beam.startNode = &start;
    beam.endNode = &end;
    beam.firstInnerVertex = &first;
    beam.lastInnerVertex = &last;
    beam.sectionValues[0] = 4;
  }
};

TEST_F(FrameInfoTables, BeamsWithEqualAndUnequalSections) {
  Scene loadCase(2);
  BeamScene equal(0.3f, 0.5f, 0.3f, 0.5f);
  BeamScene unequal(0.3f, 0.5f, 0.6f, 0.5f);
  // A bedded beam with marks, its end node unknown.
  unequal.beam.sectionValues[1] = 20000;
  unequal.beam.sectionValues[3] = 0.5f;
  unequal.beam.endNode = nullptr;
  const std::string out = table(equal.beam) + table(unequal.beam);
  EXPECT_GOLDEN_IN("kestravo/ui/frame", "beams.txt", out);
  EXPECT_EQ(zktest::first_out_of_order(out, {"\n Stab 5 Riegel\n", "\n Knoten 1 - 2  L = 4.000 m\n",
                                             "\n Anfang    1  x =    0.000  z =    0.000\n",
                                             "\n Ende      2  x =    4.000  z =    0.000\n",
                                             "\n Querschnitt 30.0 x 50.0 cm\n",
                                             "\n Bettungsmodul 20000.0\n", "\n Marken 0.500 0.000\n",
                                             "\n Querschnitt 30.0 x 50.0 cm bis 60.0 x 50.0 cm\n"}),
            "");
  EXPECT_EQ(out.find("\n Ende      2"), out.rfind("\n Ende      2"));
}

TEST_F(FrameInfoTables, GroupsListTheirBeamsAndPassOverOtherMembers) {
  Scene loadCase(2);
  feview::ROFA2DBeamGroup group(10, "Stiel");
  feview::ROFA2DBeamFreeGroup freeGroup(20, "Frei");
  for (int32_t n : {7, 8}) {
    auto* beam = new ROFA2DBeam(n, nullptr);
    beam->startNodeNumber = n;
    beam->endNodeNumber = n + 1;
    beam->sectionValues[0] = 0.5f * n;
    group.add(beam);
    beam->setParent(&group);
    // The node stands second.
    if (n == 7) group.add(new ROFA2DNode(3, Vector3D(), nullptr));
  }
  group.updateSummary();
  freeGroup.add(new ROFA2DNode(9, Vector3D(), nullptr));
  freeGroup.add(new ROFA2DBeam(11, nullptr));
  freeGroup.memberCount = freeGroup.count();
  bool answer = false;
  std::string out = table(group, &answer);
  EXPECT_TRUE(answer);
  out += table(freeGroup);
  EXPECT_GOLDEN_IN("kestravo/ui/frame", "groups.txt", out);
  EXPECT_EQ(zktest::first_out_of_order(out, {"\n Stabzug 10 Stiel\n", "\n 2 Elemente\n",
                                             "\n Stab    7  von    7  bis    8  L = 3.500 m\n",
                                             "\n Stab    8  von    8  bis    9  L = 4.000 m\n",
                                             "\n Stabgruppe 20 Frei\n", "\n 2 Elemente\n",
                                             "\n Stab   11  von    0  bis    0  L = 0.000 m\n"}),
            "");
}

TEST_F(FrameInfoTables, TheWorldsRecordsInTheSetsThatShowThem) {
  std::string out;
  bool answer = false;
  {
    Scene checks(70011);
    ROFA2DView& world = checks.world();
    ASSERT_TRUE(world.ensureBeamCapacity(1));
    world.beamRecords.items[0] = {5, 1.5f, 2, 3};
    world.beamRecords.count = 1;
    ASSERT_TRUE(world.ensureStationCapacity(2));
    world.stationRecords.items[0] = {5, 0.5f, 7, 8};
    world.stationRecords.items[1] = {6, 1, 9, 10};
    world.stationRecords.count = 2;
    out = table(world, &answer);
    EXPECT_TRUE(answer);
    // Without records nothing is written.
    world.clearResults();
    EXPECT_EQ(table(world, &answer), "");
    EXPECT_TRUE(answer);
  }
  EXPECT_GOLDEN_IN("kestravo/ui/frame", "world.txt", out);
  EXPECT_EQ(zktest::first_out_of_order(out, {"\n Lastfall 3 (Kombination 3)\n", "\n Stabwerte\n",
                                             "\n    5      2.000      3.000      6.000      1.500\n",
                                             "\n Stationen\n", "\n    5      0.500      7.000      8.000\n",
                                             "\n    6      1.000      9.000     10.000\n"}),
            "");
  // The extremes: only the head cell of the set is set.
  Scene extremes(7);
  ROFA2DView& world = extremes.world();
  ASSERT_TRUE(world.ensureBeamCapacity(1));
  world.beamRecords.items[0] = {5, 1.5f, 2, 3};
  world.beamRecords.count = 1;
  EXPECT_EQ(table(world, &answer), "");
  EXPECT_TRUE(answer);
  TableFormat* format = TableFormat::find("ROFA2DViewInfo");
  ASSERT_NE(format, nullptr);
  EXPECT_STREQ(format->sectionLine(2, 0), " Lastfall 3 (Kombination 3)");
}

// The program's own definitions: the heading of an information table (the
// info window's title) names the object once, as its name reads.
TEST(FrameInfoProgramTables, HeadingsNameTheObjectOnce) {
  ASSERT_TRUE(loadOnlyTableFormats(ZK_SOURCE_DIR "/data/program/RFTABLES.DEF"));
  Scene loadCase(2);
  ROFA2DNode node(12, Vector3D(), nullptr);
  ROFA2DConstraintNode support(4, Vector3D(), nullptr);
  BeamScene beam(0.3f, 0.5f, 0.3f, 0.5f);
  feview::ROFA2DBeamGroup group(10, "Stiel");
  feview::ROFA2DBeamFreeGroup freeGroup(20, "Frei");
  const struct {
    geometry::Geometric* object;
    const char* heading;
  } cases[] = {{&node, " Knoten 12"},
               {&support, " Lagerknoten 4"},
               {&beam.beam, " Stab 5 Riegel"},
               {&group, " Stabzug 10 Stiel"},
               {&freeGroup, " Stabgruppe 20 Frei"}};
  for (const auto& c : cases) {
    const std::string out = table(*c.object);
    const size_t at = out.find(c.heading);
    ASSERT_NE(at, std::string::npos) << c.heading << "\n" << out;
    EXPECT_EQ(out[at - 1], '\n') << out;
    EXPECT_TRUE(out[at + std::strlen(c.heading)] == '\n' || out[at + std::strlen(c.heading)] == ' ') << out;
  }
}

TEST_F(FrameInfoTables, OtherModesAndMissingTargets) {
  Scene loadCase(2);
  ROFA2DNode node(12, Vector3D(), nullptr);
  EXPECT_FALSE(node.showInfo(1, nullptr));
  geometry::InfoTableTarget noFile{nullptr, 0};
  EXPECT_FALSE(node.showInfo(1, &noFile));
  EXPECT_FALSE(loadCase.world().showInfo(1, nullptr));
  EXPECT_EQ(currentResultCategory(), 2);
  kestravo::viewerState().currentResultSet = nullptr;
  EXPECT_EQ(currentResultCategory(), -1);
}

}  // namespace
}  // namespace ui
