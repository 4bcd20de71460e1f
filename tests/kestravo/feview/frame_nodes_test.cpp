// The points of the plane frame: node orientations, node and support-node
// values over the system world's node table, deformation vectors, the beam
// vertices' result codes under their masks, their result lines and cache,
// and the records of all three classes.
#include "kestravo/feview/frame_nodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/world.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/binfield.h"

namespace feview {
namespace {

using geometry::Vector3D;

void expectVector(const Vector3D& v, float x, float y, float z, const char* what) {
  EXPECT_NEAR(v.x, x, 2e-5) << what;
  EXPECT_NEAR(v.y, y, 2e-5) << what;
  EXPECT_NEAR(v.z, z, 2e-5) << what;
}

TEST(ROFA2DNode, OrientationFromTheAxisAngles) {
  const float zero[3] = {0, 0, 0}, aboutZ[3] = {90, 0, 0}, aboutX[3] = {0, 0, 30};
  Vector3D v = Vector3D::unitX;
  ROFA2DNode(1, Vector3D(), zero).orientation.rotate(v);
  expectVector(v, 1, 0, 0, "zero angles");
  // About Z by -90 degrees: X turns to -Y.
  v = Vector3D::unitX;
  ROFA2DNode(1, Vector3D(), aboutZ).orientation.rotate(v);
  expectVector(v, 0, -1, 0, "a1 = 90");
  // About X by -30 degrees: Y turns to (0, cos 30, -sin 30).
  v = Vector3D::unitY;
  ROFA2DNode(1, Vector3D(), aboutX).orientation.rotate(v);
  expectVector(v, 0, 0.8660254f, -0.5f, "a3 = 30");
}

// A system world whose node table holds 5 rows of 6 columns, row r column
// c holding 10 r + c, installed while alive.
class SystemWorld {
 public:
  SystemWorld() : world_(1, "system"), previous_(kestravo::viewerState().systemWorld) {
    std::ostringstream values;
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 6; ++c) values << 10 * r + c << ' ';
    std::istringstream in(values.str());
    world_.readTable(0, in, 5, 6, 0, 0, 0);
    kestravo::viewerState().systemWorld = &world_;
  }
  ~SystemWorld() { kestravo::viewerState().systemWorld = previous_; }
  SystemWorld(const SystemWorld&) = delete;
  SystemWorld& operator=(const SystemWorld&) = delete;

 private:
  FEViewWorld world_;
  FEViewWorld* previous_;
};

TEST(ROFA2DNode, ValuesOverTheNodeTable) {
  SystemWorld world;
  ROFA2DNode node(1, Vector3D(1, 2, 3), nullptr);
  // Fixed in y and z, sprung about the axis (support values: negative
  // fixed, positive a spring, 0 free).
  ROFA2DConstraintNode support(2, Vector3D(4, 5, 6), nullptr);
  support.supportValues[0] = support.supportValues[2] = -1, support.supportValues[4] = 1500;
  // Held in y only: its reactions in z and about the axis (columns 4 and 5)
  // are no values, its displacements are.
  ROFA2DConstraintNode sliding(3, Vector3D(7, 8, 9), nullptr);
  sliding.supportValues[0] = -1;
  node.valueRow = support.valueRow = sliding.valueRow = 4;
  struct Case {
    const ROFA2DNode* point;
    int32_t code, status;
    float value;
  };
  const Case cases[] = {
      {&support, 103, 1, 43}, {&support, 109, 8, 0},  // column 9 lies beyond the table
      {&support, 603, 1, 43}, {&support, 120, 1, 4},   {&support, 122, 1, 6}, {&support, 622, 1, 6},
      {&support, 104, 1, 44}, {&support, 105, 1, 45},
      {&sliding, 103, 1, 43}, {&sliding, 104, 8, 0},   {&sliding, 105, 8, 0}, {&sliding, 604, 8, 0},
      {&sliding, 605, 8, 0},  {&sliding, 101, 1, 41},
      {&support, 112, 8, 0},  {&node, 100, 8, 0},      // a plain node has no support values
      {&node, 605, 1, 45},    {&node, 120, 8, 0},      {&node, 620, 1, 1},    {&node, 621, 1, 2},
      {&node, 612, 8, 0},     {&node, 5, 8, 0},
  };
  for (const Case& c : cases) {
    int32_t status = 0;
    EXPECT_EQ(c.point->valueAt(&status, c.code, 0), c.value) << c.code;
    EXPECT_EQ(status, c.status) << c.code;
  }
}

TEST(ROFA2DNode, NoSystemWorldGivesNoTableValues) {
  ROFA2DConstraintNode support(2, Vector3D(4, 5, 6), nullptr);
  support.valueRow = 0;
  kestravo::viewerState().systemWorld = nullptr;
  for (int32_t code : {100, 600}) {
    int32_t status = 0;
    EXPECT_EQ(support.valueAt(&status, code, 0), 0) << code;
    EXPECT_EQ(status, 8) << code;
  }
}

TEST(ROFA2DNode, DeformationVectorsTurnedByTheirAxes) {
  SystemWorld world;
  // Row 0: translation x 0, translation z 1.
  const float aboutZ[3] = {90, 0, 0};
  ROFA2DNode node(1, Vector3D(), aboutZ);
  ROFA2DConstraintNode support(2, Vector3D(), aboutZ);
  node.valueRow = support.valueRow = 0;
  int32_t status = 0;
  // (0, 0, 1) about Z stays (0, 0, 1); row 2: (20, 0, 21) turns to (0, -20, 21).
  expectVector(node.vectorValueAt(&status, deformationVectorCode, 0), 0, 0, 1, "node");
  EXPECT_EQ(status, 1);
  node.valueRow = support.valueRow = 2;
  expectVector(node.vectorValueAt(&status, deformationVectorCode, 0), 0, -20, 21, "node row 2");
  expectVector(support.vectorValueAt(&status, deformationVectorCode, 0), 0, -20, 21, "support");
  expectVector(node.vectorValueAt(&status, 65735, 0), 0, 0, 0, "other code");
  EXPECT_EQ(status, 8);

  // A vertex turns with its section: about Y by -90 degrees, (1, 0, 2)
  // becomes (-2, 0, 1); without a section it stays.
  ROFA2DBeamVertex vertex;
  vertex.results[0] = 1;
  vertex.results[1] = 2;
  expectVector(vertex.vectorValueAt(&status, deformationVectorCode, 0), 1, 0, 2, "free vertex");
  ROFA2DBeamEdge edge;
  edge.orientation = geometry::Quaternion::fromAxisAngle(Vector3D::unitY, -1.5707964f);
  vertex.setParent(&edge);
  expectVector(vertex.vectorValueAt(&status, deformationVectorCode, 0), -2, 0, 1, "vertex on a section");
  EXPECT_EQ(status, 1);
}

// A vertex whose results[i] is 100 + i.
ROFA2DBeamVertex numberedVertex(int32_t family, int32_t kind, uint32_t mask) {
  ROFA2DBeamVertex vertex;
  for (int i = 0; i < vertexResultCount; ++i) vertex.results[i] = float(100 + i);
  vertex.resultFamily = family;
  vertex.checkKind = kind;
  vertex.availableMask = mask;
  return vertex;
}

TEST(ROFA2DBeamVertex, CheckCodesUnderTheirMasks) {
  struct Case {
    int32_t family, kind;
    uint32_t mask;
    int32_t code;
    float value;  // 0: status 8
  };
  const Case cases[] = {
      {2, 9, 0x40, 317, 117},   // table A word 9 of kind 9 is 0x40
      // Crack width (kind 32): its values under bit 4, its verdict (323,
      // 339) under 0x400; the crack widths of each face at 319, 320 (check values)
      // and 335, 336 (extremes) under 0x200; the permissible diameter and
      // spacing of face o (317, 321 and 333, 337) under 0x80, of face u
      // (318, 322 and 334, 338) under 0x100.
      {2, 32, 0x4, 315, 115},
      {2, 32, 0x4, 323, 0},
      {2, 32, 0x400, 323, 123},
      {2, 32, 0x400, 339, 131},
      {2, 32, 0x4, 319, 0},
      {2, 32, 0x200, 319, 119},
      {2, 32, 0x200, 320, 120},
      {2, 32, 0x4, 321, 0},
      {2, 32, 0x4, 317, 0},
      {2, 32, 0x80, 317, 117},
      {2, 32, 0x80, 321, 121},
      {2, 32, 0x80, 318, 0},
      {2, 32, 0x100, 318, 118},
      {2, 32, 0x100, 322, 122},
      {2, 32, 0x200, 335, 127},
      {2, 32, 0x200, 336, 128},
      {2, 32, 0x4, 335, 0},
      {2, 32, 0x4, 333, 0},
      {2, 32, 0x80, 333, 125},
      {2, 32, 0x80, 337, 129},
      {2, 32, 0x100, 334, 126},
      {2, 32, 0x100, 338, 130},
      {2, 32, 0x80, 334, 0},
      // Stresses (kind 34): the verdict last, under 0x400.
      {2, 34, 0x20, 323, 0},
      {2, 34, 0x400, 323, 123},
      {2, 34, 0x400, 339, 131},
      {2, 34, 0x400, 318, 0},
      {2, 34, 0x20, 317, 117},
      // Fatigue (kind 33): its values under bit 8, its verdict (339 in the
      // extremes) under 0x400 alone, so that a station whose check is not
      // wholly carried out shows no verdict.
      {2, 33, 0x8, 333, 125},
      {2, 33, 0x8, 339, 0},
      {2, 33, 0x400, 339, 131},
      {2, 33, 0x400, 333, 0},
      // Its U_v (353) under 0x800 alone, for the fatigue only.
      {2, 33, 0x800, 353, 132},
      {2, 33, 0x408, 353, 0},
      {2, 34, 0x800, 353, 0},
      {3, 33, 0x800, 353, 0},
      {2, 9, 0x40, 308, 0},     // word 0 is 1
      {2, 9, 0x1, 308, 108},
      {2, 9, 0x2, 338, 130},    // table B word 14 of kind 9 is 2: results[30]
      {2, 9, 0x2, 339, 0},      // word 15 is 0 for kind 9, 2 for kind 31
      {2, 31, 0x2, 339, 131},
      {2, 7, 0x10, 315, 115},   // A of kind 7: word 7 is 0x10, word 8 is 0
      {2, 7, 0x10, 316, 0},
      {2, 7, 0x10, 314, 114},
      {2, 7, 0x10, 332, 124},   // B of kind 7 has word 8 = 0x10
      {2, 50, 0xFFFFFFFF, 308, 0},  // no table for kind 50
      {2, 9, 0x3D, 340, 100},   // M0 for family 2
      {1, 9, 0x3D, 340, 0},
      {1, 0, 0x100000, 352, 106},
      {3, 0, 0x2, 351, 105},
      {2, 0, 0x3D, 346, 0},     // family 2's summary without its mark (an older file)
      {2, 0, 0x100, 346, 106},  // its mark of a failing check, the seventh float, under 0x100
      {2, 0, 0x100, 347, 0},    // codes 347 to 352: family 1 or 3 only
      {1, 0, 0x4000, 371, 118}, // S1 word 10
      {1, 0, 0x4000, 374, 118}, // S2 word 2
      {1, 0, 0x1000, 384, 128},
      {3, 0, 0x100, 361, 0},    // S1: family 1 only
      {3, 50, 0x100000, 402, 116},
      {3, 50, 0xFFFFFFFF, 412, 0},  // no specific table: words 10 and 11 are 0
      {3, 50, 0xFFFFFFFF, 413, 0},
      {3, 50, 0x200000, 395, 110},
      {3, 222, 0x400, 394, 109},
      {3, 123, 0x100000, 399, 0},   // T1 of kind 123: word 6 is 0
      {3, 123, 0x100000, 408, 122}, // T2 of kind 123: word 6 is P, word 7 is 0
      {3, 123, 0x100000, 409, 0},
      {3, 123, 0x100000, 407, 121},
      {1, 9, 0xFFFFFFFF, 317, 0},   // family 2 codes
      {2, 9, 0xFFFFFFFF, 300, 0},
      {2, 9, 0xFFFFFFFF, 355, 0},
      {2, 9, 0xFFFFFFFF, 390, 0},
      {0, 0, 0xFFFFFFFF, 215, 115},  // result codes need no mask
      {0, 0, 0, 200, 100},
  };
  for (const Case& c : cases) {
    const ROFA2DBeamVertex vertex = numberedVertex(c.family, c.kind, c.mask);
    int32_t status = 0;
    EXPECT_EQ(vertex.valueAt(&status, c.code, 0), c.value) << c.family << ' ' << c.kind << ' ' << c.code;
    EXPECT_EQ(status, c.value != 0 ? 1 : 8) << c.family << ' ' << c.kind << ' ' << c.code;
  }
}

TEST(ROFA2DBeamVertex, PositionCodesAndSoilPressureOnBeddedBeams) {
  ROFA2DBeamVertex vertex = numberedVertex(0, 0, 0);
  vertex.at = Vector3D(1, 2, 3);
  vertex.t = 4;
  vertex.index = 7;
  vertex.height = 0.3f;
  vertex.width = 0.4f;
  const std::pair<int32_t, float> plain[] = {{2, 7.5f},   {232, 1},    {233, 2},     {234, 3},
                                             {235, 4},    {236, 0.5f}, {237, 0.3f},  {238, 0.4f}};
  for (auto [code, value] : plain) {
    int32_t status = 0;
    EXPECT_FLOAT_EQ(vertex.valueAt(&status, code, 0), value) << code;
    EXPECT_EQ(status, 1) << code;
  }
  // The soil pressure only on a section of a bedded beam.
  ROFA2DBeam beam;
  ROFA2DBeamEdge edge;
  edge.setParent(&beam);
  vertex.setParent(&edge);
  int32_t status = 0;
  EXPECT_EQ(vertex.valueAt(&status, 239, 0), 0);
  EXPECT_EQ(status, 8);
  beam.sectionValues[1] = 1;
  const std::pair<int32_t, float> soil[] = {{239, 106}, {240, 106}, {241, 106}, {242, 114}};
  for (auto [code, value] : soil) {
    EXPECT_EQ(vertex.valueAt(&status, code, 0), value) << code;
    EXPECT_EQ(status, 1) << code;
  }
}

TEST(ROFA2DBeamVertex, FloatsPerResultLine) {
  struct Case {
    int32_t category, subKind, kind, n;
  };
  const Case cases[] = {
      {2, 0, 0, 7},     {5, 3, 9, 7},     {7, 1, 1, 31},    {15, 5, 9, 31},   {21, 1, 2, 25},
      {7, 1, 38, 25},   {7, 1, 3, 16},    {15, 1, 3, 25},   {7, 1, 31, 32},   {21, 1, 39, 32},
      {7, 1, 32, 32},   {7, 1, 33, 16},   {15, 1, 33, 32},  {7, 1, 34, 32},   {7, 1, 50, 16},
      {7, 2, 0, 29},    {15, 3, 121, 24}, {21, 3, 125, 24}, {7, 3, 123, 22},  {7, 3, 222, 28},
      {7, 3, 50, 25},   {7, 4, 1, 16},    {11, 1, 1, 23},   {11, 5, 2, 17},   {11, 1, 5, 8},
      {11, 1, 7, 16},   {11, 1, 9, 23},   {11, 1, 20, 8},   {11, 1, 31, 24},  {11, 1, 32, 24},
      {11, 1, 33, 8},   {11, 1, 34, 24},  {11, 1, 36, 8},   {11, 1, 37, 16},  {11, 1, 39, 24},
      {11, 1, 99, 8},   {11, 2, 0, 19},   {11, 3, 121, 16}, {11, 3, 124, 16}, {11, 3, 122, 14},
      {11, 3, 123, 13}, {11, 3, 222, 17}, {11, 3, 50, 15},  {11, 0, 0, 8},    {1, 0, 0, 0},
      {6, 1, 1, 0},     {12, 1, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(vertexResultFloats(c.category, c.subKind, c.kind), c.n)
        << c.category << ' ' << c.subKind << ' ' << c.kind;
}

TEST(ROFA2DBeamVertex, SplitsResultSetCodes) {
  int32_t kind = 0, subKind = 0, category = 0;
  EXPECT_EQ(splitResultSetCode(410307, &kind, &subKind, &category), 31);
  EXPECT_EQ(subKind, 3);
  EXPECT_EQ(category, 7);
  const std::pair<int32_t, int32_t> folds[] = {{42, 32}, {63, 33}, {64, 34}, {47, 37}, {48, 38},
                                               {59, 39}, {53, 53}, {9, 9},   {222, 222}};
  for (auto [stored, folded] : folds)
    EXPECT_EQ(splitResultSetCode(stored * 10000 + 105, nullptr, nullptr, nullptr), folded);
}

TEST(ROFA2DBeamVertex, ReadsOneResultLine) {
  ROFA2DBeamVertex vertex = numberedVertex(0, 0, 0);
  vertex.FEViewObjectDesc::number = 3;
  // Category 5, sub-kind 1, check kind 1: seven floats.
  const geometry::ResultReadContext set{nullptr, 10105};
  std::istringstream in("3 12 1 2 3 4 5 6 7\n");
  vertex.readResultsText(in, &set);
  EXPECT_TRUE(in.good());
  EXPECT_EQ(vertex.availableMask, 12u);
  EXPECT_EQ(vertex.checkKind, 1);
  EXPECT_EQ(vertex.results[0], 1);
  EXPECT_EQ(vertex.results[6], 7);
  // Nothing of the previous set stays beyond the values read.
  for (int i = 7; i < vertexResultCount; ++i) EXPECT_EQ(vertex.results[i], 0) << i;

  // A sub-kind stands in for check kind 0.
  const geometry::ResultReadContext subKindSet{nullptr, 205};
  std::istringstream second("3 1 7 6 5 4 3 2 1\n");
  vertex.readResultsText(second, &subKindSet);
  EXPECT_EQ(vertex.checkKind, 2);
  EXPECT_EQ(vertex.results[0], 7);
}

// A fatigue check's extremes (check 43, category 15): 32 floats, then U_v
// where the engine computed it. A set written before U_v existed ends its
// lines after the 32: its vertices show no U_v, and the next line is read
// where it begins.
TEST(ROFA2DBeamVertex, AFatigueLineMayEndWithItsShearUtilisation) {
  const geometry::ResultReadContext set{nullptr, 430515};
  std::string values;
  for (int i = 0; i < 31; ++i) values += " " + std::to_string(i);
  struct Case {
    std::string line;
    uint32_t mask;
    float uv;  // 0: no value
  };
  const Case cases[] = {
      {"3 3080" + values + " 3 1.25\n", 3080u, 1.25f},  // 8 | 0x400 | 0x800
      {"3 3080" + values + " 3   \n", 1032u, 0},      // an older line: the bit means nothing without a value
      {"3 1032" + values + " 3 0\n", 1032u, 0},        // U_v not computed: its bit clear
  };
  for (const Case& c : cases) {
    ROFA2DBeamVertex vertex = numberedVertex(2, 0, 0);
    vertex.FEViewObjectDesc::number = 3;
    std::istringstream in(c.line + "4 8" + values + " 0\n");
    vertex.readResultsText(in, &set);
    ASSERT_TRUE(in.good()) << c.line;
    EXPECT_EQ(vertex.checkKind, 33);
    EXPECT_EQ(vertex.availableMask, c.mask) << c.line;
    int32_t status = 0;
    EXPECT_EQ(vertex.valueAt(&status, 339, 0), 3) << c.line;
    EXPECT_EQ(vertex.valueAt(&status, shearFatigueCode, 0), c.uv) << c.line;
    EXPECT_EQ(status, c.uv != 0 ? 1 : 8) << c.line;
    // The next line begins where this one ended.
    ROFA2DBeamVertex next = numberedVertex(2, 0, 0);
    next.FEViewObjectDesc::number = 4;
    next.readResultsText(in, &set);
    EXPECT_FALSE(in.fail()) << c.line;
    EXPECT_EQ(next.availableMask, 8u) << c.line;
    EXPECT_EQ(next.results[30], 30) << c.line;
  }
}

TEST(ROFA2DBeamVertex, AFailedLineKeepsTheLastResults) {
  const geometry::ResultReadContext set{nullptr, 10105};
  for (const char* line : {"4 12 1 2 3 4 5 6 7\n", "3 12 1 2 3\n", "3 x\n"}) {
    ROFA2DBeamVertex vertex = numberedVertex(0, 0, 5);
    vertex.FEViewObjectDesc::number = 3;
    std::istringstream in(line);
    testing::internal::CaptureStdout();
    vertex.readResultsText(in, &set);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Lesefehler: ROFA2DBeamVertex 3\n") << line;
    EXPECT_TRUE(in.fail()) << line;
    EXPECT_EQ(vertex.checkKind, 0) << line;
    EXPECT_EQ(vertex.availableMask, 5u) << line;
    EXPECT_EQ(vertex.results[0], 100) << line;
    EXPECT_EQ(vertex.results[2], 102) << line;
  }
  // Category 1 has no vertex results; no context reads nothing either.
  ROFA2DBeamVertex vertex = numberedVertex(0, 9, 5);
  std::istringstream in("x");
  const geometry::ResultReadContext none{nullptr, 10101};
  vertex.readResultsText(in, &none);
  EXPECT_TRUE(in.good());
  EXPECT_EQ(vertex.checkKind, 0);
  vertex.readResultsText(in, nullptr);
  EXPECT_TRUE(in.good());
}

TEST(ROFA2DBeamVertex, CacheRoundTrip) {
  const ROFA2DBeamVertex vertex = numberedVertex(2, 31, 0x41);
  std::stringbuf cache;
  vertex.writeResultsBinary(cache);
  EXPECT_EQ(cache.str().size(), 4u + 4u + 33u * 4u);
  ROFA2DBeamVertex copy;
  toolkit::binStreamOk = true;
  copy.readResultsBinary(cache, nullptr);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(copy.availableMask, 0x41u);
  EXPECT_EQ(copy.checkKind, 31);
  for (int i = 0; i < vertexResultCount; ++i) EXPECT_EQ(copy.results[i], float(100 + i)) << i;
}

TEST(FrameNodeRecords, TextAndBinaryRoundTrips) {
  ROFA2DConstraintNode support(7, Vector3D(1, 0, 2), nullptr);
  support.valueRow = 3;
  support.nodeCode = 4000000000u;
  support.axisAngles[0] = 90;
  support.updateOrientation();
  support.supportCode = 5;
  const float values[6] = {-1, 0, 0, 0, 2500, 0};
  for (int i = 0; i < 6; ++i) support.supportValues[i] = values[i];
  auto check = [&](const ROFA2DConstraintNode& read, const char* form) {
    EXPECT_EQ(read.FEViewObjectDesc::number, 7) << form;
    EXPECT_EQ(read.valueRow, 3) << form;
    EXPECT_EQ(read.at.z, 2) << form;
    EXPECT_EQ(read.nodeCode, 4000000000u) << form;
    EXPECT_EQ(read.axisAngles[0], 90) << form;
    Vector3D v = Vector3D::unitX;
    read.orientation.rotate(v);
    expectVector(v, 0, -1, 0, form);
    EXPECT_EQ(read.supportCode, 5u) << form;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(read.supportValues[i], values[i]) << form;
  };
  std::stringstream text;
  support.storeRecordText(text);
  check(ROFA2DConstraintNode(text), "text");
  EXPECT_FALSE(text.fail());
  std::stringbuf binary;
  support.storeRecordBinary(binary);
  toolkit::binStreamOk = true;
  check(ROFA2DConstraintNode(binary), "binary");
  EXPECT_TRUE(toolkit::binStreamOk);

  ROFA2DBeamVertex vertex = numberedVertex(2, 9, 3);
  vertex.FEViewObjectDesc::number = 9;
  vertex.t = 1.5f;
  vertex.index = 2;
  vertex.height = 0.6f;
  vertex.width = 0.25f;
  std::stringstream vertexText;
  vertex.storeRecordText(vertexText);
  std::stringbuf vertexBinary;
  vertex.storeRecordBinary(vertexBinary);
  const ROFA2DBeamVertex fromText(vertexText);
  const ROFA2DBeamVertex fromBinary(vertexBinary);
  for (const ROFA2DBeamVertex* read : {&fromText, &fromBinary}) {
    EXPECT_EQ(read->FEViewObjectDesc::number, 9);
    EXPECT_EQ(read->t, 1.5f);
    EXPECT_EQ(read->index, 2);
    EXPECT_EQ(read->height, 0.6f);
    EXPECT_EQ(read->width, 0.25f);
    // Family, mask, check kind and results are not part of the record.
    EXPECT_EQ(read->resultFamily, 0);
    EXPECT_EQ(read->availableMask, 0u);
    EXPECT_EQ(read->checkKind, 0);
    EXPECT_EQ(read->results[1], 0);
  }
}

TEST(FrameNodeRecords, DisplayNames) {
  char buffer[32];
  EXPECT_STREQ(ROFA2DNode(12, Vector3D(), nullptr).displayName(buffer, sizeof buffer), "Knoten 12");
  EXPECT_STREQ(ROFA2DConstraintNode(3, Vector3D(), nullptr).displayName(buffer, sizeof buffer), "Lagerknoten 3");
}

}  // namespace
}  // namespace feview
