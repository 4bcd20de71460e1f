// Interval lists: construction, widening by values and bounds, hulls and
// intersections of unequal lengths, the copy operations with start and zero
// fill, assignment, release and comparison. Expected values by hand.
#include <gtest/gtest.h>

#include <vector>

#include "kestravo/geometry/interval_list.h"

using namespace geometry;

namespace {

// Expected state of one interval; the bounds are compared even when it is empty, since operations
// define what stays in them.
struct Range {
  float min, max;
  bool empty;
};

void expectItems(const IntervalList& list, const std::vector<Range>& want) {
  // The assertion ends this helper when the counts differ, so the loop never indexes past the
  // list; the calling test goes on.
  ASSERT_EQ(list.count, int32_t(want.size()));
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(list.items[i].min, want[i].min) << i;
    EXPECT_EQ(list.items[i].max, want[i].max) << i;
    EXPECT_EQ(list.items[i].empty, want[i].empty) << i;
  }
}

// The state of a list without storage of its own: items still points somewhere, while capacity 0
// and fixedStorage 1 set it apart from a list that has allocated.
void expectReleased(const IntervalList& list) {
  EXPECT_NE(list.items, nullptr);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.capacity, 0);
  EXPECT_EQ(list.allEmpty, 1);
  EXPECT_EQ(list.fixedStorage, 1);
}

TEST(IntervalList, Construction) {
  expectReleased(IntervalList{});
  expectReleased(IntervalList(0, 0));
  // Negative counts and capacities act like 0.
  expectReleased(IntervalList(-3, -1));

  // A capacity below the count is raised to it, here from 0 to 3.
  IntervalList list(3, 0);
  EXPECT_EQ(list.capacity, 3);
  EXPECT_EQ(list.allEmpty, 1);
  EXPECT_EQ(list.fixedStorage, 0);
  expectItems(list, {{0, 0, true}, {0, 0, true}, {0, 0, true}});
  const float values[] = {1, 2, 3};
  list.addValues(values);
  expectItems(list, {{1, 1, false}, {2, 2, false}, {3, 3, false}});
  EXPECT_EQ(list.allEmpty, 0);
  const float more[] = {0, 5, 3};
  // Each value stretches its own interval: 0 turns 1..1 into 0..1, 5 turns 2..2 into 2..5, and 3
  // already lies in 3..3.
  list.addValues(more);
  expectItems(list, {{0, 1, false}, {2, 5, false}, {3, 3, false}});

  IntervalList roomy(2, 5);
  EXPECT_EQ(roomy.capacity, 5);
  EXPECT_EQ(roomy.items[4].empty, 1);  // the unused room holds empty intervals
  // Null values add nothing, so the intervals stay empty.
  roomy.addValues(nullptr);
  EXPECT_EQ(roomy.allEmpty, 1);

  IntervalList fromValues(2, values, 4);
  EXPECT_EQ(fromValues.capacity, 4);
  expectItems(fromValues, {{1, 1, false}, {2, 2, false}});
  EXPECT_EQ(fromValues.allEmpty, 0);
  const float mins[] = {4, -1}, maxs[] = {2, 1};
  IntervalList fromBounds(2, mins, maxs, 0);
  expectItems(fromBounds, {{2, 4, false}, {-1, 1, false}});  // ordered
  EXPECT_EQ(fromBounds.allEmpty, 0);
}

// A list built again in place: its old items go, the new ones are its own.
TEST(IntervalList, BuiltAgainFromValuesAndBounds) {
  const float values[] = {7, 8, 9};
  const float mins[] = {4, -1}, maxs[] = {2, 1};
  IntervalList list(5, 5);
  // The capacity drops from 5 to 3, which shows that the old room is not kept for reuse.
  list.initFromValues(3, values, 0);
  EXPECT_EQ(list.capacity, 3);
  EXPECT_EQ(list.fixedStorage, 0);
  expectItems(list, {{7, 7, false}, {8, 8, false}, {9, 9, false}});
  EXPECT_EQ(list.allEmpty, 0);
  list.initFromBounds(2, mins, maxs, 4);
  EXPECT_EQ(list.capacity, 4);
  expectItems(list, {{2, 4, false}, {-1, 1, false}});
  EXPECT_EQ(list.items[3].empty, 1);
  list.initFromBounds(2, mins, nullptr, 0);  // no bounds: empty intervals
  expectItems(list, {{0, 0, true}, {0, 0, true}});
  EXPECT_EQ(list.allEmpty, 1);
  // Building with no intervals returns the list to the released state, from which it can be built
  // again.
  list.init(0, 0);
  expectReleased(list);
  list.initFromValues(2, nullptr, 0);
  expectItems(list, {{0, 0, true}, {0, 0, true}});
}

TEST(IntervalList, AddBoundsAndSetCount) {
  IntervalList list(3, 4);
  const float mins[] = {1, 2, 3}, maxs[] = {-1, 5, 3};
  // Only the first two intervals are touched; the pair 1 and -1 is put in order as -1..1, and the
  // third stays empty.
  list.addBounds(2, mins, maxs);
  expectItems(list, {{-1, 1, false}, {2, 5, false}, {0, 0, true}});
  EXPECT_EQ(list.allEmpty, 0);
  // Without maxima the minima count as single values: 1 and 2 already lie in their intervals, and
  // 3 fills the empty third as 3..3.
  list.addBounds(mins, nullptr);
  expectItems(list, {{-1, 1, false}, {2, 5, false}, {3, 3, false}});
  IntervalList untouched(2, 2);
  // A count of 0 or null minima leaves the list as it is, unlike null maxima.
  untouched.addBounds(0, mins, maxs);
  untouched.addBounds(nullptr, maxs);
  EXPECT_EQ(untouched.allEmpty, 1);

  // The count can grow only up to the capacity of 4; a refused request changes nothing.
  EXPECT_FALSE(list.setCount(5));
  EXPECT_EQ(list.count, 3);
  EXPECT_TRUE(list.setCount(4));
  expectItems(list, {{-1, 1, false}, {2, 5, false}, {3, 3, false}, {0, 0, true}});
  // Shrinking empties the intervals it drops, so growing again later would not bring old bounds
  // back.
  EXPECT_TRUE(list.setCount(1));
  EXPECT_EQ(list.items[2].empty, 1);
  // A negative count is taken as 0 and still succeeds.
  EXPECT_TRUE(list.setCount(-2));
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.allEmpty, 1);
}

TEST(IntervalList, HullsAndIntersectionsOfUnequalLengths) {
  const float a[] = {1, 2, 3};
  IntervalList three(3, a, 0);
  const float b[] = {5, -1};
  const IntervalList two(2, b, 0);
  // Only the positions both lists have are joined: 1 with 5 gives 1..5, 2 with -1 gives -1..2, and
  // the third interval stays.
  three.hullWith(two);
  expectItems(three, {{1, 5, false}, {-1, 2, false}, {3, 3, false}});
  IntervalList shorter(2, b, 0);
  // The longer list's third interval is ignored; a hull does not lengthen the list.
  shorter.hullWith(IntervalList(3, a, 0));
  expectItems(shorter, {{1, 5, false}, {-1, 2, false}});
  IntervalList blank(3, 0);
  blank.hullWith(IntervalList(3, 0));  // an all-empty other changes nothing
  EXPECT_EQ(blank.allEmpty, 1);
  // An empty interval takes over the other one's bounds, giving 5..5 and not 0..5 from its zeros.
  blank.hullWith(two);
  expectItems(blank, {{5, 5, false}, {-1, -1, false}, {0, 0, true}});
  EXPECT_EQ(blank.allEmpty, 0);

  IntervalList bounded(2, 0);
  const float lows[] = {3, 0}, highs[] = {1, 2};
  bounded.hullWithBounds(lows, highs);
  expectItems(bounded, {{1, 3, false}, {0, 2, false}});
  bounded.hullWithBounds(1, highs, nullptr);
  expectItems(bounded, {{1, 3, false}, {0, 2, false}});
  const Interval others[] = {{-4, -3}, {7, 8, true}, {9, 9}};
  // The first hull closes the gap between -4..-3 and 1..3, the second interval is skipped for its
  // empty flag despite 7..8, and the third has no partner.
  bounded.hullWithIntervals(3, others);
  expectItems(bounded, {{-4, 3, false}, {0, 2, false}});

  bounded.hullAt(1, Interval{5, 6});
  bounded.hullAt(2, Interval{50, 60});  // outside the list
  bounded.hullAt(-1, Interval{50, 60});
  expectItems(bounded, {{-4, 3, false}, {0, 6, false}});
  IntervalList one(1, 0);
  // An interval flagged empty adds nothing whatever its bounds, so allEmpty clears only with the
  // next call.
  one.hullAt(0, Interval{1, 2, true});
  EXPECT_EQ(one.allEmpty, 1);
  one.hullAt(0, Interval{1, 2});
  EXPECT_EQ(one.allEmpty, 0);

  const Interval cut[] = {{0, 1}, {3, 4}};
  bounded.intersectWithIntervals(2, cut);
  expectItems(bounded, {{0, 1, false}, {3, 4, false}});
  // The larger minimum 10 and the smaller maximum 4 cross, so the interval is flagged empty but
  // keeps these numbers. Interval 0 still has content, which holds allEmpty at 0.
  bounded.intersectAt(1, Interval{10, 20});
  expectItems(bounded, {{0, 1, false}, {10, 4, true}});
  EXPECT_EQ(bounded.allEmpty, 0);
  bounded.intersectWith(IntervalList(1, 0));  // interval 0 meets an empty one
  expectItems(bounded, {{0, 0, true}, {10, 4, true}});
  EXPECT_EQ(bounded.allEmpty, 1);
}

TEST(IntervalList, CopiesWithStartAndZeroFill) {
  const float mins[] = {1, 2, 3}, maxs[] = {4, 5, 6};
  const IntervalList list(3, mins, maxs, 0);
  float dst[5] = {9, 9, 9, 9, 9};
  // Starting at interval 1 leaves two minima to copy, and the other three places are filled with
  // 0.
  list.copyMinima(dst, 5, 1);
  EXPECT_EQ(std::vector<float>(dst, dst + 5), (std::vector<float>{2, 3, 0, 0, 0}));
  list.copyMaxima(dst, 2, 0);
  EXPECT_EQ(std::vector<float>(dst, dst + 5), (std::vector<float>{4, 5, 0, 0, 0}));
  float lo[4] = {9, 9, 9, 9}, hi[4] = {9, 9, 9, 9};
  // Interval 2 gives 3 and 6, two zeros follow, and the fourth place keeps its 9 because only
  // three were asked for.
  list.copyBounds(lo, hi, 3, 2);
  EXPECT_EQ(std::vector<float>(lo, lo + 4), (std::vector<float>{3, 0, 0, 9}));
  EXPECT_EQ(std::vector<float>(hi, hi + 4), (std::vector<float>{6, 0, 0, 9}));
  // Place 0 stands for interval -1 and gets 0; place 1 gets the first minimum, 1.
  list.copyMinima(lo, 2, -1);  // nothing is read before the first interval
  EXPECT_EQ(std::vector<float>(lo, lo + 2), (std::vector<float>{0, 1}));
  // A null destination is skipped while the other is still filled.
  list.copyBounds(nullptr, hi, 1, 0);
  EXPECT_EQ(hi[0], 4);
  list.copyMinima(nullptr, 3, 0);
  list.copyMinima(dst, 0, 0);
  EXPECT_EQ(dst[0], 4);
}

TEST(IntervalList, AssignReleaseAndEquals) {
  const float v[] = {1, 2};
  IntervalList source(2, v, 4);
  IntervalList target(5, 0);
  // The target takes the source's capacity of 4 in place of its own 5.
  target.assign(source);
  EXPECT_EQ(target.capacity, 4);
  EXPECT_EQ(target.fixedStorage, 0);
  EXPECT_NE(target.items, source.items);
  expectItems(target, {{1, 1, false}, {2, 2, false}});
  source.items[0].addValue(7);  // the copy has items of its own
  EXPECT_EQ(target.items[0].max, 1);
  // Assigning a list to itself must not lose the items it is about to copy.
  target.assign(target);
  expectItems(target, {{1, 1, false}, {2, 2, false}});
  IntervalList copy(target);
  EXPECT_TRUE(copy.equals(target));
  copy = IntervalList{};
  expectReleased(copy);

  target.release();
  expectReleased(target);
  // A second release must find nothing left to free and leave the same state.
  target.release();
  expectReleased(target);

  const float w[] = {1, 3};
  struct Case {
    IntervalList a, b;
    bool equal;
  };
  IntervalList empties(2, 0), otherEmpties(2, 0);
  otherEmpties.items[0] = {5, 6, true};
  // Writing to items directly bypasses the methods that keep allEmpty, so it is worked out again
  // here.
  otherEmpties.updateAllEmpty();
  const Case cases[] = {
      {IntervalList(2, v, 0), IntervalList(2, v, 3), true},
      {IntervalList(2, v, 0), IntervalList(2, w, 0), false},
      {IntervalList(2, v, 0), IntervalList(1, v, 0), false},
      {IntervalList(2, v, 0), IntervalList(2, 0), false},
      {empties, otherEmpties, true},
      {IntervalList{}, IntervalList(0, 3), true},
  };
  // Equality must hold in both directions. It ignores capacity, as 0 against 3 shows, and the
  // numbers left in empty intervals, as 5 and 6 show.
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.equals(c.b), c.equal);
    EXPECT_EQ(c.b.equals(c.a), c.equal);
  }
  IntervalList flagged(2, v, 0);
  flagged.items[1].empty = 1;  // same numbers, another flag
  EXPECT_FALSE(flagged.equals(IntervalList(2, v, 0)));
}

}  // namespace
