// Result-matrix kernels against hand-computed maxima, minima and sums of
// small matrices; provenance cells checked by evaluating their chains.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "extrinfo_model.h"
#include "stelvo/zelkextr/result_kernels.h"

namespace {

using Vec = std::vector<double>;

// Rows of values with a spare first column (the kernels read from column 1).
struct Rows {
  std::vector<double> buf;
  Result_Matrix m;
  explicit Rows(const std::vector<Vec>& rows) {
    const int n = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (const Vec& r : rows) {
      buf.push_back(99.0);
      buf.insert(buf.end(), r.begin(), r.end());
    }
    m = Result_Matrix{buf.data(), static_cast<int>(rows.size()), n + 1, n + 1};
  }
};

// Extreme states of n components; every row has two spare doubles in front
// and the maximum block first, to catch mixed-up offsets.
struct States {
  int n;
  std::vector<double> buf;
  Extreme_Matrix m;
  States(int rows, int n_, double fill = 0.0) : n(n_), buf(rows * (2 * n_ * n_ + 2), fill) {
    m = Extreme_Matrix{buf.data(), rows, n, 2 * n * n + 2, 2 + n * n, 2};
  }
  double* At(int r, int sense, int j) {
    return (sense ? Extreme_Matrix_Max_Row(&m, r) : Extreme_Matrix_Min_Row(&m, r)) + j * n;
  }
  Vec Min(int r, int j) { return Vec(At(r, 0, j), At(r, 0, j) + n); }
  Vec Max(int r, int j) { return Vec(At(r, 1, j), At(r, 1, j) + n); }
  void Set(int r, int sense, int j, const Vec& v) { std::copy(v.begin(), v.end(), At(r, sense, j)); }
};

void ExpectVec(const Vec& actual, const Vec& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << "element " << i;
}

TEST(ResultKernels, RowAddressing) {
  double data[12] = {};
  const Result_Matrix m{data, 3, 2, 4};
  EXPECT_EQ(Result_Matrix_Row(&m, 0), data);
  EXPECT_EQ(Result_Matrix_Row(&m, 2), data + 8);
  EXPECT_EQ(Result_Matrix_Row(&m, 3), nullptr);
  EXPECT_EQ(Result_Matrix_Row(&m, -1), nullptr);
  const Result_Matrix none{nullptr, 3, 2, 4};
  EXPECT_EQ(Result_Matrix_Row(&none, 0), nullptr);
  const Extreme_Matrix e{data, 2, 1, 6, 1, 4};
  EXPECT_EQ(Extreme_Matrix_Min_Row(&e, 1), data + 7);
  EXPECT_EQ(Extreme_Matrix_Max_Row(&e, 1), data + 10);
  EXPECT_EQ(Extreme_Matrix_Max_Row(&e, 2), nullptr);
  EXPECT_EQ(Extreme_Matrix_Min_Row(nullptr, 0), nullptr);
}

TEST(ResultKernels, ScaledRows) {
  Rows s({{1, 2}, {4, 5}});
  double out[6] = {7, 7, 7, 7, 7, 7};
  Result_Matrix t{out, 3, 2, 2};
  Copy_Rows_Scaled(&s.m, 1, 2, &t, 1, 0, 2.0);
  ExpectVec(Vec(out, out + 6), {7, 7, 2, 4, 8, 10});
  Add_Rows_Scaled(&s.m, 1, 2, &t, 1, 0, 0.5);
  ExpectVec(Vec(out, out + 6), {7, 7, 2.5, 5, 10, 12.5});
  Copy_Rows_Scaled(&s.m, 1, 1, &t, 0, 1, 1.0);  // one column into the second
  ExpectVec(Vec(out, out + 6), {7, 1, 2.5, 4, 10, 12.5});
}

// Rule (1): the row {-2, 3} under different factor pairs.
TEST(ResultKernels, InitFromRows) {
  struct Case {
    double c, d;
    Vec min0, max0, min1, max1;
  };
  const Case cases[] = {
      {1.0, 1.0, {-2, 3}, {-2, 3}, {-2, 3}, {-2, 3}},
      // -2: 1.0 x -2 > 1.35 x -2, so the minimum takes c; 3: the maximum takes c.
      {1.35, 1.0, {-2.7, 4.05}, {-2, 3}, {-2, 3}, {-2.7, 4.05}},
      {1.35, 0.0, {-2.7, 4.05}, {0, 0}, {0, 0}, {-2.7, 4.05}},
      {-1.0, 1.0, {-2, 3}, {2, -3}, {2, -3}, {-2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    Rows s({{-2, 3}});
    States t(2, 2, 8.0);
    Init_Extremes_From_Rows(&s.m, 1, 2, &t.m, 1, 0, c.c, c.d);
    ExpectVec(t.Min(1, 0), c.min0);
    ExpectVec(t.Max(1, 0), c.max0);
    ExpectVec(t.Min(1, 1), c.min1);
    ExpectVec(t.Max(1, 1), c.max1);
    ExpectVec(t.Max(0, 0), {8, 8});  // row 0 untouched
  }
}

// Rule (2), plain: strict comparisons keep the first of equal extremes.
TEST(ResultKernels, MergeRowsPlainKeepsFirstOfEquals) {
  States t(1, 2);
  Rows first({{1, 5}});
  Init_Extremes_From_Rows(&first.m, 1, 2, &t.m, 0, 0, 1.0, 1.0);
  Rows second({{3, 5}});
  Merge_Rows_Into_Extremes(&second.m, 1, 2, &t.m, 0, 0, 1.0, 1.0);
  Rows third({{0, 5}});
  Merge_Rows_Into_Extremes(&third.m, 1, 2, &t.m, 0, 0, 1.0, 1.0);
  ExpectVec(t.Max(0, 0), {3, 5});
  ExpectVec(t.Min(0, 0), {0, 5});
  ExpectVec(t.Max(0, 1), {1, 5});  // 5 then 5 and 5: the first state stays
  ExpectVec(t.Min(0, 1), {1, 5});
}

// Rule (2), factored: the row {-1, 2} with c = 1.5, d = 0.5 into states {1, 1}.
TEST(ResultKernels, MergeRowsFactored) {
  States t(1, 2);
  Rows ones({{1, 1}});
  Init_Extremes_From_Rows(&ones.m, 1, 2, &t.m, 0, 0, 1.0, 1.0);
  Rows s({{-1, 2}});
  Merge_Rows_Into_Extremes(&s.m, 1, 2, &t.m, 0, 0, 1.5, 0.5);
  ExpectVec(t.Max(0, 0), {1, 1});       // -0.5 is not above 1
  ExpectVec(t.Min(0, 0), {-1.5, 3});    // -1.5 below 1
  ExpectVec(t.Max(0, 1), {-1.5, 3});    // 3 above 1
  ExpectVec(t.Min(0, 1), {1, 1});       // 1 is not below 1
}

// Rule (3): superposing one more row onto states {1, 1}.
TEST(ResultKernels, AddRows) {
  struct Case {
    Vec row;
    double c, d;
    Vec min0, max0, min1, max1;
  };
  const Case cases[] = {
      // d = 0: a single factor; the row goes to the minimum where c x v < 0.
      {{-1, 2}, 1.5, 0.0, {-0.5, 4}, {1, 1}, {1, 1}, {-0.5, 4}},
      {{-2, 4}, 1.35, 1.0, {-1.7, 6.4}, {-1, 5}, {-1, 5}, {-1.7, 6.4}},
      {{-2, 4}, 1.0, 1.0, {-1, 5}, {-1, 5}, {-1, 5}, {-1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    States t(1, 2);
    Rows ones({{1, 1}});
    Init_Extremes_From_Rows(&ones.m, 1, 2, &t.m, 0, 0, 1.0, 1.0);
    Rows s({c.row});
    Add_Rows_To_Extremes(&s.m, 1, 2, &t.m, 0, 0, c.c, c.d);
    ExpectVec(t.Min(0, 0), c.min0);
    ExpectVec(t.Max(0, 0), c.max0);
    ExpectVec(t.Min(0, 1), c.min1);
    ExpectVec(t.Max(0, 1), c.max1);
  }
}

// The source state used by the extremes-to-extremes rules.
States SourceState() {
  States s(1, 2);
  s.Set(0, 0, 0, {-3, 1});
  s.Set(0, 1, 0, {2, 0});
  s.Set(0, 0, 1, {0, -1});
  s.Set(0, 1, 1, {5, 4});
  return s;
}

// Rules (4), (5), (6).
TEST(ResultKernels, ExtremesIntoExtremes) {
  States s = SourceState();
  struct Case {
    int rule;  // 4 init, 5 add, 6 merge
    double c, d;
    Vec min0, max0, min1, max1;
  };
  // Target before: init and add start from all vectors {10, 10}; merge from
  // Min0 {-1, 0}, Max0 {1, 0}, Min1 {0, -2}, Max1 {0, 6}.
  const Case cases[] = {
      {4, 1.0, 1.0, {-3, 1}, {2, 0}, {0, -1}, {5, 4}},
      // c = -1: the source minimum times -1 gives the larger value for component 0.
      {4, -1.0, 1.0, {-3, 1}, {3, -1}, {-5, -4}, {5, 4}},
      {5, -1.0, 1.0, {7, 11}, {13, 9}, {5, 6}, {15, 14}},
      {5, 1.0, 1.0, {7, 11}, {12, 10}, {10, 9}, {15, 14}},
      {6, 1.0, 1.0, {-3, 1}, {2, 0}, {0, -2}, {0, 6}},
      {6, -1.0, 1.0, {-3, 1}, {3, -1}, {-5, -4}, {0, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << c.rule << " c " << c.c);
    States t(2, 2, 10.0);
    if (c.rule == 6) {
      t.Set(1, 0, 0, {-1, 0});
      t.Set(1, 1, 0, {1, 0});
      t.Set(1, 0, 1, {0, -2});
      t.Set(1, 1, 1, {0, 6});
    }
    if (c.rule == 4) Init_Extremes_From_Extremes(&s.m, 0, 2, &t.m, 1, 0, c.c, c.d);
    if (c.rule == 5) Add_Extremes_To_Extremes(&s.m, 0, 2, &t.m, 1, 0, c.c, c.d);
    if (c.rule == 6) Merge_Extremes_Into_Extremes(&s.m, 0, 2, &t.m, 1, 0, c.c, c.d);
    ExpectVec(t.Min(1, 0), c.min0);
    ExpectVec(t.Max(1, 0), c.max0);
    ExpectVec(t.Min(1, 1), c.min1);
    ExpectVec(t.Max(1, 1), c.max1);
    ExpectVec(t.Min(0, 0), {10, 10});
  }
}

// Ties in (4): factor c for the maximum, factor d for the minimum.
TEST(ResultKernels, ExtremesTiesPreferCForMaximumAndDForMinimum) {
  States s(1, 2);
  s.Set(0, 0, 0, {0, 2});
  s.Set(0, 1, 0, {0, 1});
  s.Set(0, 0, 1, {1, 1});
  s.Set(0, 1, 1, {1, 1});
  States t(1, 2);
  Init_Extremes_From_Extremes(&s.m, 0, 2, &t.m, 0, 0, 1.5, 0.5);
  ExpectVec(t.Max(0, 0), {0, 1.5});  // all four candidates give 0
  ExpectVec(t.Min(0, 0), {0, 1});
}

// A sub-block: component 1 of a three-component source into component 0
// of a two-component target, one component handled.
TEST(ResultKernels, FirstComponentsSelectSubBlocks) {
  States s(1, 3);
  s.Set(0, 1, 1, {9, 4, 8});
  s.Set(0, 0, 1, {9, -4, 8});
  States t(1, 2, 7.0);
  Init_Extremes_From_Extremes(&s.m, 1, 1, &t.m, 0, 1, 1.0, 1.0);
  ExpectVec(t.Max(0, 1), {7, 4});
  ExpectVec(t.Min(0, 1), {7, -4});
  ExpectVec(t.Max(0, 0), {7, 7});
  Rows r({{1, 2, 3}});
  Init_Extremes_From_Rows(&r.m, 2, 1, &t.m, 0, 0, 1.0, 1.0);  // value 2 into component 0
  ExpectVec(t.Max(0, 0), {2, 7});
}

TEST(ResultKernels, EmptySourcesChangeNothing) {
  Rows none({});
  Rows one({{1, 2}});
  States t(1, 2, 3.0);
  const std::vector<double> before = t.buf;
  Init_Extremes_From_Rows(&none.m, 1, 2, &t.m, 0, 0, 1.0, 1.0);
  Merge_Rows_Into_Extremes(&one.m, 1, 0, &t.m, 0, 0, 1.35, 1.0);
  Add_Rows_To_Extremes(&one.m, 1, 0, &t.m, 0, 0, 1.0, 0.0);
  int flags[1] = {0};
  const int on[1] = {1};
  Merge_Rows_Into_Extremes_Flagged(&one.m, 1, 0, &t.m, 0, 0, on, flags);
  States s(0, 2);
  Merge_Extremes_Into_Extremes(&s.m, 0, 2, &t.m, 0, 0, 1.0, 1.0);
  EXPECT_EQ(t.buf, before);
  EXPECT_EQ(flags[0], 0);
}

// Rule (7).
TEST(ResultKernels, FlaggedRows) {
  Rows s({{1, 1}, {2, 2}, {-5, 9}});
  const int sflags[3] = {1, 0, 2};
  auto Prepare = [](States& t) {
    for (int j = 0; j < 2; ++j) {
      t.Set(0, 0, j, {-100, -100});
      t.Set(0, 1, j, {100, 100});
      t.Set(1, 0, j, {-100, -100});
      t.Set(1, 1, j, {100, 100});
    }
  };
  {
    States t(3, 2);  // row 2 holds the zero state
    Prepare(t);
    int tflags[3] = {0, 5, 3};
    Merge_Rows_Into_Extremes_Flagged(&s.m, 1, 2, &t.m, 0, 0, sflags, tflags);
    ExpectVec(t.Max(0, 0), {1, 1});  // target flag 0: copied, whatever was there
    ExpectVec(t.Min(0, 0), {1, 1});
    ExpectVec(t.Max(1, 0), {100, 100});  // source flag 0: untouched
    ExpectVec(t.Min(2, 0), {-5, 9});     // merged: -5 below 0
    ExpectVec(t.Max(2, 0), {0, 0});
    ExpectVec(t.Max(2, 1), {-5, 9});     // 9 above 0
    ExpectVec(t.Min(2, 1), {0, 0});
    EXPECT_EQ(tflags[0], 1);
    EXPECT_EQ(tflags[1], 5);
    EXPECT_EQ(tflags[2], 3);
  }
  {
    States t(3, 2);
    Prepare(t);
    Merge_Rows_Into_Extremes_Flagged(&s.m, 1, 2, &t.m, 0, 0, sflags, nullptr);  // no target flags: merge
    ExpectVec(t.Max(0, 0), {100, 100});
    ExpectVec(t.Min(2, 0), {-5, 9});
  }
  {
    States t(3, 2);
    Prepare(t);
    int tflags[3] = {4, 5, 4};
    Init_Extremes_From_Rows_Flagged(&s.m, 1, 2, &t.m, 0, 0, sflags, tflags);
    ExpectVec(t.Max(0, 0), {1, 1});
    ExpectVec(t.Min(0, 1), {1, 1});
    ExpectVec(t.Min(1, 1), {-100, -100});
    ExpectVec(t.Max(2, 1), {-5, 9});
    EXPECT_EQ(tflags[0], 1);  // the source flag, not ORed
    EXPECT_EQ(tflags[1], 5);
    EXPECT_EQ(tflags[2], 2);
  }
}

TEST(ResultKernels, FlaggedExtremes) {
  States s = SourceState();
  const int on[1] = {4};
  {
    States t(1, 2);
    t.Set(0, 1, 0, {50, 50});
    int tflags[1] = {0};
    Merge_Extremes_Into_Extremes_Flagged(&s.m, 0, 2, &t.m, 0, 0, on, tflags);
    ExpectVec(t.Max(0, 0), {2, 0});  // copied although 2 < 50
    ExpectVec(t.Min(0, 1), {0, -1});
    EXPECT_EQ(tflags[0], 4);
    t.Set(0, 1, 0, {50, 50});
    Merge_Extremes_Into_Extremes_Flagged(&s.m, 0, 2, &t.m, 0, 0, on, tflags);
    ExpectVec(t.Max(0, 0), {50, 50});  // now merged
  }
  {
    States t(1, 2, 6.0);
    int tflags[1] = {1};
    const int off[1] = {0};
    Init_Extremes_From_Extremes_Flagged(&s.m, 0, 2, &t.m, 0, 0, off, tflags);
    ExpectVec(t.Max(0, 1), {6, 6});
    Init_Extremes_From_Extremes_Flagged(&s.m, 0, 2, &t.m, 0, 0, on, tflags);
    ExpectVec(t.Max(0, 1), {5, 4});
    ExpectVec(t.Min(0, 0), {-3, 1});
    EXPECT_EQ(tflags[0], 4);
  }
}

}  // namespace
