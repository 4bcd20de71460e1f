// The value buffer and the value records of the plot jobs, on hand-made
// vertices and elements whose expected records are worked out by hand.
#include "tabrino/plot_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kestravo/feview/elements.h"
#include "kestravo/feview/vertices.h"
#include "support/golden.h"

namespace {

using namespace tabrino;

// An area vertex of a plane element with the values it is given; a
// component without a value answers as not valid.
class ValuedVertex : public feview::FEViewAreaVertex2D {
 public:
  std::map<int32_t, float> values;
  ValuedVertex(float px, float py, int32_t row, std::map<int32_t, float> v = {}) : values(std::move(v)) {
    x = px;
    y = py;
    valueRow = row;
  }
  float valueAt(int32_t* status, int32_t component, int32_t) const override {
    const auto it = values.find(component);
    *status = it == values.end() ? geometry::geoUndefined : geometry::geoOk;
    return it == values.end() ? 0.0f : it->second;
  }
};

// Two full passes are needed: the first gathers ranges and visits of every node in the shared
// buffer, the second writes from them. In a single pass a shared node could be written before its
// later occurrences were counted. The caller reserves the buffer beforehand and leaves the stream
// null, since it is set here.
std::string collectAndWrite(std::vector<geometry::Geometric*> members, RasterWalk walk, bool (*writer)(geometry::Geometric*, void*)) {
  return zktest::capture([&](FILE* f) {
    walk.job = f;
    for (auto* m : members) EXPECT_TRUE(writeGridValuesHook(m, &walk));
    for (auto* m : members) writer(m, &walk);
  });
}

TEST(PlotValueBuffer, ReservationsKeepOnlyABufferLargeEnoughBothWays) {
  // The buffer is shared by the process; a larger one left by another test would be kept and spoil
  // the first row.
  releaseValueBuffer();
  PlotValueBuffer& b = plotValueBuffer();
  struct Case {
    int32_t n, c;
    int32_t nodes, columns;  // afterwards
  } cases[] = {
      {100, 6, 100, 6},  // made
      {50, 2, 100, 6},   // smaller: kept with the larger counts
      {500, 1, 500, 1},  // more nodes, fewer columns: made anew (100 x 6 would hold 600 values)
      {500, 2, 500, 2},  // more columns: made anew
      {0, 0, 500, 2},
  };
  for (const Case& c : cases) {
    // Filled with non-zero marks so that the zero counts below show a real clearing, also where
    // the buffer is kept.
    b.collected.assign(b.collected.size(), 1);
    b.visits.assign(b.visits.size(), 3);
    b.box = geometry::Box2D(1, 2, 3, 4);
    ASSERT_TRUE(reserveValueBuffer(c.n, c.c)) << c.n;
    EXPECT_EQ(b.nodeCount, c.nodes) << c.n;
    EXPECT_EQ(b.columns, c.columns) << c.n;
    EXPECT_EQ(b.minimum.size(), size_t(c.nodes) * c.columns);
    // The number of zeros equals the node count only if the array has one entry per node and all
    // of them were cleared.
    EXPECT_EQ(std::count(b.collected.begin(), b.collected.end(), 0), c.nodes);
    EXPECT_EQ(std::count(b.visits.begin(), b.visits.end(), 0), c.nodes);
    EXPECT_TRUE(b.box.empty) << "the box of the last job is dropped";
  }
  // A negative count fails and also gives up the existing buffer: both counts drop to 0.
  EXPECT_FALSE(reserveValueBuffer(-1, 2));
  EXPECT_EQ(b.nodeCount, 0);
  EXPECT_EQ(b.columns, 0);
}

// Each bound is merged on its own: the minima of 1 and 0 and of -2 and -1 give 0 and -2, the
// maxima of 4 and 9 and of 0 and -5 give 9 and 0. The count is 2, so the third column keeps 5 and
// 6 despite -9 and 7.
TEST(PlotValueBuffer, MergedRanges) {
  float lo[3] = {1, -2, 5}, hi[3] = {4, 0, 6};
  const float lo2[3] = {0, -1, -9}, hi2[3] = {9, -5, 7};
  EXPECT_EQ(mergeValueRanges(lo, hi, lo2, hi2, 2), 2);
  EXPECT_EQ(std::vector<float>(lo, lo + 3), (std::vector<float>{0, -2, 5}));
  EXPECT_EQ(std::vector<float>(hi, hi + 3), (std::vector<float>{9, 0, 6}));
}

TEST(PlotValueRecords, BandLabelsOnceAtTheLastOccurrenceByNumberMode) {
  int32_t codes[5] = {11, 12, 13, 14, 15};
  struct Case {
    const char* what;
    int32_t count, options;
    // One map stands for one vertex at the node, and an empty map for a vertex without any valid
    // value. In the first case component 11 has 1, 3 and 2, which gives 3, and component 12 has
    // -1, -4 and 7, which gives 7.
    std::vector<std::map<int32_t, float>> occurrences;  // of node 0
    const char* records;
  } cases[] = {
      // Four elements share the node: one record, with the range over all four.
      {"shared by four, mode 1: maxima", 2, 1,
       {{{11, 1}, {12, -1}}, {{11, 3}, {12, -4}}, {{11, 2}}, {{12, 7}}},
       "3 1 2\n3.000000\n7.000000\n"},
      {"never valid: nothing", 2, 1, {{}, {}}, ""},
      // 2i below 5 for i = 0, 1, 2: minima; maxima for 3 and 4.
      {"mode 2 with five components", 5, 2,
       {{{11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}}, {{11, -1}, {12, -2}, {13, -3}, {14, -4}, {15, -5}}},
       "3 1 2\n-1.000000\n-2.000000\n-3.000000\n4.000000\n5.000000\n"},
      {"default mode: the larger absolute value, maximum on a tie", 2, 0,
       {{{11, -7}, {12, -5}}, {{11, 5}, {12, 5}}}, "3 1 2\n-7.000000\n5.000000\n"},
      // The last component is the label (the value of the occurrence that
      // writes), the others follow.
      {"first value as label", 3, 1 | NUMBER_FIRST_AS_LABEL, {{{11, 1}, {12, 2}, {13, 8.3f}}},
       "3 1 2 8.30\n1.000000\n2.000000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::unique_ptr<ValuedVertex>> vertices;
    std::vector<geometry::Geometric*> members;
    for (const auto& values : c.occurrences) {
      vertices.push_back(std::make_unique<ValuedVertex>(1, 2, 0, values));
      members.push_back(vertices.back().get());
    }
    // Reserved anew for each case, which clears the ranges and visits of the case before.
    ASSERT_TRUE(reserveValueBuffer(1, c.count));
    const geometry::ComponentIdList components{codes, c.count};
    // The components use only the first count entries of codes, matching the columns just
    // reserved.
    EXPECT_EQ(collectAndWrite(members, RasterWalk{nullptr, &components, c.options, nodeIndexOfAreaVertexHook, nullptr},
                              writeBandLabelsHook),
              c.records);
  }
}

TEST(PlotValueRecords, LargerRequestAfterASmallerBufferWithMoreColumnsWritesEveryNode) {
  releaseValueBuffer();
  ASSERT_TRUE(reserveValueBuffer(100, 6));
  // Fewer columns but more nodes: the 600 values of the first buffer would hold these 500, but its
  // arrays per node have only 100 entries.
  ASSERT_TRUE(reserveValueBuffer(500, 1));
  int32_t code = 11;
  const geometry::ComponentIdList one{&code, 1};
  std::vector<std::unique_ptr<ValuedVertex>> vertices;
  std::vector<geometry::Geometric*> members;
  for (int32_t k = 0; k < 500; ++k) {
    vertices.push_back(std::make_unique<ValuedVertex>(float(k), 0, k, std::map<int32_t, float>{{11, float(k)}}));
    members.push_back(vertices.back().get());
  }
  const std::string out =
      collectAndWrite(members, RasterWalk{nullptr, &one, 1, nodeIndexOfAreaVertexHook, nullptr}, writeBandLabelsHook);
  // Each node gives two lines, its place and its value, so 500 nodes make 1000 and none is missing
  // or doubled.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1000);
  EXPECT_NE(out.find("3 499 0\n499.000000\n"), std::string::npos);
  // The box grows with the places met on the walk; the last vertex has x = 499.
  EXPECT_EQ(plotValueBuffer().box.x1, 499.0f);
}

// Components 1 and 2 are angles in degrees and come out in radians: 90 as 1.5708, 180 as 3.14159.
// Components 3 and 4 pass unchanged, and 5 and 6 do not appear as numbers of their own. With equal
// values the last column is 2 for kind 9 and 0 for kind 10.
TEST(PlotValueRecords, VectorLinesInRadiansWithFlagsForSmallJobKinds) {
  int32_t codes[6] = {1, 2, 3, 4, 5, 6};
  const geometry::ComponentIdList six{codes, 6};
  ValuedVertex v(3, 4, 0, {{1, 90}, {2, 180}, {3, 2.5f}, {4, -1}, {5, 0}, {6, 0.5f}});
  for (const auto& [kind, flags] : std::vector<std::pair<int32_t, const char*>>{{9, "2"}, {10, "0"}}) {
    // Needed for each kind, because the vertex was already counted and written in the run before.
    ASSERT_TRUE(reserveValueBuffer(1, 6));
    EXPECT_EQ(collectAndWrite({&v}, RasterWalk{nullptr, &six, kind, nodeIndexOfAreaVertexHook, nullptr},
                              writeVectorLinesHook),
              std::string("3 3 4 1.5708 3.14159 2.5 -1 ") + flags + "\n");
  }
}

TEST(PlotValueRecords, OutlineEdgesByEdgeWordAndValueTriangles) {
  ValuedVertex a(0, 0, 0, {{7, 1}}), b(10, 0, 1, {{7, 2}}), c(10, 10, 2, {{7, 3}}), d(0, 10, 3, {{7, 4}});
  feview::FEViewTri2D tri;
  tri.corners.corners[0] = &a;
  tri.corners.corners[1] = &b;
  tri.corners.corners[2] = &c;
  auto outline = [](geometry::Geometric* m) {
    return zktest::capture([&](FILE* f) {
      AreaWalk w{f, nullptr, nullptr};
      EXPECT_TRUE(writeAreaValuesHook(m, &w));
    });
  };
  // The digit 3 sets the bits of edges 1-2 and 2-3, so two lines are written and the edge back to
  // corner 1 is left out.
  tri.attribute = 0x330;
  EXPECT_EQ(outline(&tri), "2 0 0 10 0 0\n2 10 0 10 10 0\n");
  tri.attribute = 0x00f;  // nothing in 0xff0
  EXPECT_EQ(outline(&tri), "");
  // The digit 4 is the third edge, which runs from the last corner back to the first.
  tri.attribute = 0x440;
  EXPECT_EQ(outline(&tri), "2 10 10 0 0 0\n");

  auto triangles = [](geometry::Geometric* m) {
    return zktest::capture([&](FILE* f) {
      NodeWalk w{f, 7, nullptr};
      EXPECT_TRUE(writeNodeValuesHook(m, &w));
    });
  };
  // One record holds x, y and the value of component 7 for each of the three corners.
  EXPECT_EQ(triangles(&tri), "3 0 0 1 10 0 2 10 10 3\n");
  // One corner without a value drops the whole triangle, but the hook still returns true.
  c.values.clear();  // a corner without a valid value: left out
  EXPECT_EQ(triangles(&tri), "");
  // A member that is not an area is passed over in the same way, so a group may mix elements and
  // vertices.
  EXPECT_EQ(triangles(&a), "");  // no area
}

}  // namespace
