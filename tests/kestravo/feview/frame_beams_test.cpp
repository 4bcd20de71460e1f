// Beams read from the system file's form inside an object-id context: end
// nodes, the family remap, end zones and inner vertices, orientations, the
// label point, values, failures; beam groups and free groups; records.
#include "kestravo/feview/frame_beams.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "feview_test_util.h"
#include "kestravo/feview/layer.h"
#include "kestravo/geometry/points.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/obj_id.h"

namespace feview {
namespace {

using feview_test::IdContext;
using geometry::Vector3D;

// A vertex record: number, value row, x y z, t, index, height, width.
std::string vertexRecord(int number, float x, float z, float t) {
  std::ostringstream out;
  out << number << ' ' << number - 1 << ' ' << x << " 0 " << z << ' ' << t << ' ' << number << " 0.5 0.3\n";
  return out.str();
}

// Beam 12 «S12» from node 1 to node 2 with the file family, the section
// values and the sections given as their vertex records.
std::string beamRecord(int family, const std::string& values, int count, const std::string& sections) {
  std::ostringstream out;
  out << "12 \xAESTAB\xAF\n1 2 6 " << family << " 77 5\n" << values << '\n' << count << '\n' << sections;
  return out.str();
}

// Sections over 0..10 in steps of 0.5 along x.
std::string tenMetres() {
  std::string sections;
  for (int i = 0; i < 20; ++i)
    sections += std::to_string(i + 1) + '\n' + vertexRecord(2 * i + 1, 0.5f * i, 0, 0.5f * i) +
                vertexRecord(2 * i + 2, 0.5f * (i + 1), 0, 0.5f * (i + 1));
  return sections;
}

TEST(ROFA2DBeam, ReadsItsSectionsNodesAndZones) {
  IdContext context;
  // Node 1 comes before the beam: number, row, x y z, no attached vertices,
  // code, angles. Node 2 follows the beam.
  std::istringstream nodeText("1 0 0 0 0 0 3 0 0 0\n");
  ROFA2DNode node(nodeText);
  ASSERT_TRUE(nodeText.good());

  std::istringstream in(beamRecord(3, "10 1 2 1 0 2 0", 20, tenMetres()));
  ROFA2DBeam beam(in);
  ASSERT_TRUE(in.good());
  EXPECT_EQ(beam.count(), 20);
  EXPECT_EQ(beam.startNodeNumber, 1);
  EXPECT_EQ(beam.endNodeNumber, 2);
  EXPECT_EQ(beam.startNode, &node);
  EXPECT_EQ(beam.endNode, nullptr);
  EXPECT_EQ(beam.markFlags, 6u);
  EXPECT_EQ(beam.beamCode, 77u);
  EXPECT_EQ(beam.flags, 5u);
  EXPECT_EQ(beam.activeFlags, 5u);
  // File family 3: beam family 1, vertex family 2.
  EXPECT_EQ(beam.familyIndex, 1);
  ASSERT_NE(beam.firstVertex, nullptr);
  EXPECT_EQ(beam.firstVertex->resultFamily, 2);
  EXPECT_EQ(beam.lastVertex->resultFamily, 2);
  EXPECT_EQ(beam.firstVertex->t, 0);
  EXPECT_EQ(beam.lastVertex->t, 10);
  // Zones: from 1 - 1e-4 and to 10 - 2 + 1e-4.
  ASSERT_NE(beam.firstInnerVertex, nullptr);
  EXPECT_EQ(beam.firstInnerVertex->t, 1);
  ASSERT_NE(beam.lastInnerVertex, nullptr);
  EXPECT_EQ(beam.lastInnerVertex->t, 8);
  // The sections: numbers, parents, parameters.
  auto* third = dynamic_cast<ROFA2DBeamEdge*>(beam.at(2));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->number(), 3);
  EXPECT_EQ(third->parent(), &beam);
  EXPECT_EQ(third->start->parent(), third);
  EXPECT_EQ(third->startParameter(), 1);
  EXPECT_EQ(third->endParameter(), 1.5f);
  // The label point at x = 5: the end of the tenth section (4.5 .. 5).
  auto* label = dynamic_cast<geometry::PointOnCurve*>(beam.labelPoint());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->curve, beam.at(9));
  EXPECT_FLOAT_EQ(label->t, 1);

  // Values: the length under codes 1 and 250, the others by code.
  const std::pair<int32_t, float> values[] = {{1, 10}, {250, 10}, {251, 1}, {252, 2}, {253, 1}, {255, 2}, {256, 0}};
  for (auto [code, value] : values) {
    int32_t status = 0;
    EXPECT_EQ(beam.value(&status, code, 0), value) << code;
    EXPECT_EQ(status, 1) << code;
    EXPECT_EQ(third->value(&status, code, 0), code == 1 ? 0.5f : value) << code;
    EXPECT_EQ(status, 1) << code;
  }
  // A bedded beam's vertices answer the soil pressure.
  int32_t status = 0;
  beam.firstVertex->valueAt(&status, 239, 0);
  EXPECT_EQ(status, 1);
}

TEST(ROFA2DNode, RegistersOnlyAWholeTextRecord) {
  IdContext context;
  std::istringstream good("5 0 0 0 0 0 3 0 0 0\n"), bad("6 0 0 0 0 0 3 0 x\n");
  ROFA2DNode node(good);
  ROFA2DNode broken(bad);
  EXPECT_EQ(context.lookup(5), &node);
  EXPECT_EQ(context.lookup(6), nullptr);
  // A support node registers once its support values are read.
  std::istringstream support("7 0 0 0 0 0 3 0 0 0 9 -1 0 0 0 0 0\n"), shortSupport("8 0 0 0 0 0 3 0 0 0 9 -1 0\n");
  ROFA2DConstraintNode supportNode(support);
  ROFA2DConstraintNode shortNode(shortSupport);
  EXPECT_EQ(context.lookup(7), &supportNode);
  EXPECT_EQ(context.lookup(8), nullptr);
  // The binary reader does not register.
  std::stringbuf binary;
  node.storeRecordBinary(binary);
  toolkit::binStreamOk = true;
  IdContext inner;
  ROFA2DNode fromBinary(binary);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(inner.lookup(5), nullptr);
}

// A point that counts its deletions, to see who owns it.
struct CountedPoint : geometry::Point3D {
  explicit CountedPoint(int* deleted) : deleted(deleted) {}
  ~CountedPoint() override { ++*deleted; }
  int* deleted;
};

TEST(ROFA2DBeam, OwnedObjectsGoWithTheBeamAndNotToItsClone) {
  int deleted = 0;
  {
    ROFA2DBeam beam(7, "Stab 7");
    beam.ownedObjects[0] = std::make_unique<CountedPoint>(&deleted);
    beam.ownedObjects[1] = std::make_unique<CountedPoint>(&deleted);
    ROFA2DBeam clone(beam);
    EXPECT_EQ(clone.ownedObjects[0], nullptr);
    EXPECT_EQ(clone.ownedObjects[1], nullptr);
    std::istringstream in(beamRecord(3, "10 1 2 1 0 2 0", 20, tenMetres()));
    ROFA2DBeam read(in);
    EXPECT_EQ(read.ownedObjects[0], nullptr);
    EXPECT_EQ(deleted, 0);
  }
  EXPECT_EQ(deleted, 2);
}

TEST(ROFA2DBeam, FamilyRemapOfEveryFileValue) {
  const int32_t cases[][3] = {{2, 0, 1}, {3, 1, 2}, {1, 2, 3}, {0, -1, 0}, {4, -1, 0}};
  for (auto [file, beamFamily, vertexFamily] : cases) {
    std::istringstream in(beamRecord(file, "0.5 0 0 0 0 0 0", 1, "1\n" + vertexRecord(1, 0, 0, 0) + vertexRecord(2, 0.5f, 0, 0.5f)));
    ROFA2DBeam beam(in);
    ASSERT_TRUE(in.good()) << file;
    EXPECT_EQ(beam.familyIndex, beamFamily) << file;
    EXPECT_EQ(beam.firstVertex->resultFamily, vertexFamily) << file;
    EXPECT_EQ(beam.lastVertex->resultFamily, vertexFamily) << file;
  }
}

TEST(ROFA2DBeam, OrientationOfHorizontalAndVerticalBeams) {
  struct Case {
    float x, z;
    Vector3D direction;  // where the X axis turns
  };
  const Case cases[] = {{5, 0, Vector3D(1, 0, 0)}, {0, 5, Vector3D(0, 0, 1)}, {-3, 0, Vector3D(-1, 0, 0)}};
  for (const Case& c : cases) {
    std::istringstream in(
        beamRecord(2, "5 0 0 0 0 0 0", 1, "1\n" + vertexRecord(1, 0, 0, 0) + vertexRecord(2, c.x, c.z, 5)));
    ROFA2DBeam beam(in);
    ASSERT_TRUE(in.good());
    auto* section = static_cast<ROFA2DBeamEdge*>(beam.at(0));
    for (const geometry::Quaternion* q : {&beam.orientation, &section->orientation}) {
      Vector3D v = Vector3D::unitX;
      q->rotate(v);
      EXPECT_NEAR(v.x, c.direction.x, 1e-6) << c.x << ' ' << c.z;
      EXPECT_NEAR(v.y, 0, 1e-6) << c.x << ' ' << c.z;
      EXPECT_NEAR(v.z, c.direction.z, 1e-6) << c.x << ' ' << c.z;
    }
  }
}

TEST(ROFA2DBeam, FailedSectionsReport) {
  const std::string good = "1\n" + vertexRecord(1, 0, 0, 0) + vertexRecord(2, 1, 0, 1);
  const std::string cases[] = {
      beamRecord(2, "1 0 0 0 0 0 0", 0, ""),                                     // no sections
      beamRecord(2, "1 0 0 0 0 0 0", -2, ""),
      beamRecord(2, "1 0 0 0 0 0 0", (1 << 20) + 1, good),                        // beyond the bound
      beamRecord(2, "1 0 0 0 0 0 0", 1, "1\n1 0 0 0 0 x\n"),                      // a bad vertex
      beamRecord(2, "1 0 0 0 0 0 0", 2, good + "0\n"),                            // section number 0
      beamRecord(2, "1 0 0 0 0 0 0", 2, good + "2\n" + vertexRecord(3, 1, 0, 1)),  // second vertex missing
  };
  int index = 0;
  for (const std::string& text : cases) {
    std::istringstream in(text);
    testing::internal::CaptureStdout();
    ROFA2DBeam beam(in);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Lesefehler: ROFA2DBeam 12\n") << index;
    EXPECT_TRUE(in.fail()) << index;
    // The sections read before the failure stay.
    EXPECT_EQ(beam.count(), index >= 4 ? 1 : 0) << index;
    ++index;
  }
}

TEST(ROFA2DBeam, ResultsAreTheVertexLinesSectionBySection) {
  const std::string sections = "1\n" + vertexRecord(1, 0, 0, 0) + vertexRecord(2, 1, 0, 1) + "2\n" +
                               vertexRecord(3, 1, 0, 1) + vertexRecord(4, 2, 0, 2);
  std::istringstream in(beamRecord(2, "2 0 0 0 0 0 0", 2, sections));
  ROFA2DBeam beam(in);
  ASSERT_TRUE(in.good());
  BeamResultRecord record{12, 1, 2, 3};
  beam.beamRecord = beam.stations = &record;
  beam.stationCount = 1;
  // Category 2: seven floats per vertex, in the order A, B of each section.
  const geometry::ResultReadContext set{nullptr, 2};
  std::istringstream results("1 0 10 0 0 0 0 0 0\n2 0 20 0 0 0 0 0 0\n3 0 30 0 0 0 0 0 0\n4 0 40 0 0 0 0 0 0\n");
  beam.readResultsText(results, &set);
  EXPECT_FALSE(results.fail());
  EXPECT_EQ(beam.beamRecord, nullptr);
  EXPECT_EQ(beam.stations, nullptr);
  EXPECT_EQ(beam.stationCount, 0);
  EXPECT_EQ(beam.firstVertex->results[0], 10);
  int32_t status = 0;
  EXPECT_EQ(static_cast<ROFA2DBeamEdge*>(beam.at(1))->start->valueAt(&status, 200, 0), 30);
  EXPECT_EQ(beam.lastVertex->results[0], 40);

  // The cache goes the same way.
  std::stringbuf cache;
  beam.writeResultsBinary(cache);
  beam.lastVertex->results[0] = 0;
  toolkit::binStreamOk = true;
  beam.readResultsBinary(cache, &set);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(beam.lastVertex->results[0], 40);
}

// A beam of the given family and flags, without sections.
ROFA2DBeam* makeBeam(int32_t family, uint32_t flags) {
  auto* beam = new ROFA2DBeam;
  beam->familyIndex = family;
  beam->flags = flags;
  return beam;
}

TEST(ROFA2DBeamGroup, SummaryOfTheBeamsAtAnyDepth) {
  struct Case {
    std::vector<int32_t> families;
    int32_t family;
  };
  const Case cases[] = {{{}, 4}, {{0, 0}, 0}, {{0, 0, 1}, 3}, {{-1, 2}, 2}, {{2, -1}, 3}, {{1}, 1}};
  for (const Case& c : cases) {
    ROFA2DBeamGroup group(1, "chain");
    // The beams after the first sit in a nested position.
    auto* nested = new FEViewLine(2, "inner");
    uint32_t bit = 1;
    for (size_t i = 0; i < c.families.size(); ++i, bit <<= 1)
      (i == 0 ? static_cast<FEViewPart&>(group) : *nested).add(makeBeam(c.families[i], bit));
    group.add(nested);
    group.updateSummary();
    EXPECT_EQ(group.beamCount, int32_t(c.families.size()));
    EXPECT_EQ(group.familyIndex, c.family) << c.families.size();
    EXPECT_EQ(group.flags, bit - 1);
    EXPECT_EQ(group.activeFlags, bit - 1);
  }
  EXPECT_EQ(ROFA2DBeamGroup().familyIndex, 4);
}

TEST(ROFA2DBeamGroup, ReadComputesTheSummaryAndFreeGroupsCountTheirMembers) {
  const std::string beam = "\xAEROFA2DBeam\xAF\n" + beamRecord(1, "1 0 0 0 0 0 0", 1, "1\n" + vertexRecord(1, 0, 0, 0) + vertexRecord(2, 1, 0, 1));
  std::istringstream chainText("4 \xAEZ\xAF\n2\n" + beam + beam);
  ROFA2DBeamGroup chain(chainText);
  ASSERT_TRUE(chainText.good());
  EXPECT_EQ(chain.beamCount, 2);
  EXPECT_EQ(chain.familyIndex, 2);
  EXPECT_EQ(chain.flags, 5u);

  std::istringstream freeText(
      "5 \xAEG\xAF\n2\n\xAEROFA2DBeamFreeGroup\xAF\n6 \xAE\xAF\n0\n\xAEROFA2DBeamFreeGroup\xAF\n7 \xAE\xAF\n1\n"
      "\xAEROFA2DBeamFreeGroup\xAF\n8 \xAE\xAF\n0\n");
  ROFA2DBeamFreeGroup group(freeText);
  ASSERT_TRUE(freeText.good());
  EXPECT_EQ(group.memberCount, 2);
  EXPECT_EQ(static_cast<ROFA2DBeamFreeGroup*>(group.at(1))->memberCount, 1);

  // The text record reads back as the same groups.
  std::stringstream stored;
  group.storeRecordText(stored);
  ROFA2DBeamFreeGroup copy(stored);
  EXPECT_FALSE(stored.fail());
  EXPECT_EQ(copy.memberCount, 2);
  EXPECT_EQ(copy.number(), 5);
  ASSERT_EQ(copy.count(), 2);
  EXPECT_EQ(static_cast<ROFA2DBeamFreeGroup*>(copy.at(1))->memberCount, 1);
  EXPECT_EQ(copy.at(1)->parent(), &copy);
}

TEST(FrameBeamRecords, BinaryRoundTrips) {
  ROFA2DBeam beam(12, "S");
  beam.startNodeNumber = 3;
  beam.endNodeNumber = 4;
  beam.markFlags = 6;
  beam.familyIndex = -1;
  beam.beamCode = 77;
  beam.flags = 9;
  for (int i = 0; i < beamSectionValueCount; ++i) beam.sectionValues[i] = float(i + 1);
  std::stringbuf binary;
  toolkit::binStreamOk = true;
  beam.storeRecordBinary(binary);
  ROFA2DBeam copy(binary);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(copy.number(), 12);
  EXPECT_EQ(copy.startNodeNumber, 3);
  EXPECT_EQ(copy.endNodeNumber, 4);
  EXPECT_EQ(copy.markFlags, 6u);
  EXPECT_EQ(copy.familyIndex, -1);  // stored as it is
  EXPECT_EQ(copy.beamCode, 77u);
  EXPECT_EQ(copy.flags, 9u);
  EXPECT_EQ(copy.activeFlags, 9u);
  for (int i = 0; i < beamSectionValueCount; ++i) EXPECT_EQ(copy.sectionValues[i], float(i + 1));
  // No sections: the label point is the centre of an empty box.
  EXPECT_NE(dynamic_cast<geometry::Point3D*>(copy.labelPoint()), nullptr);

  ROFA2DBeamEdge edge;
  edge.orientation = geometry::Quaternion(0.5f, 0.5f, 0.5f, 0.5f);
  std::stringbuf edgeBinary;
  edge.storeRecordBinary(edgeBinary);
  std::stringstream edgeText;
  edge.storeRecordText(edgeText);
  ROFA2DBeamEdge fromBinary(edgeBinary), fromText(edgeText);
  EXPECT_FALSE(edgeText.fail());
  for (ROFA2DBeamEdge* read : {&fromBinary, &fromText}) {
    EXPECT_EQ(read->orientation.w, 0.5f);
    EXPECT_EQ(read->orientation.z, 0.5f);
    // A read edge does not own the ends it read.
    for (const geometry::Point* end : {read->start, read->end})
      if (end != &geometry::defaultPoint) delete end;
  }

  // A chain's summary is computed again, never stored; its text record
  // reads back with its members, its binary record without.
  ROFA2DBeamGroup chain(6, "Z");
  chain.add(new ROFA2DBeamFreeGroup(7, "F"));
  chain.beamCount = 9;
  chain.familyIndex = 1;
  std::stringstream chainText;
  chain.storeRecordText(chainText);
  ROFA2DBeamGroup chainCopy(chainText);
  EXPECT_FALSE(chainText.fail());
  EXPECT_EQ(chainCopy.number(), 6);
  ASSERT_EQ(chainCopy.count(), 1);
  EXPECT_EQ(chainCopy.at(0)->number(), 7);
  EXPECT_EQ(chainCopy.beamCount, 0);
  EXPECT_EQ(chainCopy.familyIndex, 4);
  std::stringbuf chainBinary;
  chain.storeRecordBinary(chainBinary);
  ROFA2DBeamGroup chainFromBinary(chainBinary);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(chainFromBinary.number(), 6);
  EXPECT_EQ(chainFromBinary.count(), 0);
  EXPECT_EQ(chainFromBinary.familyIndex, 4);

  ROFA2DBeamFreeGroup group(5, "G");
  group.memberCount = 3;
  std::stringbuf groupBinary;
  group.storeRecordBinary(groupBinary);
  EXPECT_EQ(ROFA2DBeamFreeGroup(groupBinary).memberCount, 3);
  EXPECT_TRUE(toolkit::binStreamOk);
}

TEST(FrameBeamRecords, DisplayNames) {
  char buffer[32];
  EXPECT_STREQ(ROFA2DBeam(12, "S").displayName(buffer, sizeof buffer), "Stab 12");
  EXPECT_STREQ(ROFA2DBeamGroup(3, "S").displayName(buffer, sizeof buffer), "Stabzug 3");
  EXPECT_STREQ(ROFA2DBeamFreeGroup(4, "S").displayName(buffer, sizeof buffer), "Stabgruppe 4");
}

}  // namespace
}  // namespace feview
