/*
 * Exercises a group of geometric objects that answers as if it were one object: cached dimensions
 * and box, values combined from the members, walks, searches, deletion, sorting and records. The
 * members are mostly shapes with preset answers that live on the stack, so a group must not be
 * taken as their owner. Tests that delete or read members use heap objects and free them by hand.
 * Binary reads and writes report failure through one global flag, which has to be set to true
 * before use and again after a failure that was provoked.
 */
#include "kestravo/geometry/geo_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/toolkit/obj_id.h"
#include "test_shapes.h"

namespace geometry_test {
namespace {

using namespace geometry;

// A point of the plane, a triangle in space, and similar leaves.
Shape point2D(float x, float y, int32_t number = -1) { return Shape(2, 0, box(x, y, 0, x, y, 0), number); }
// The first two arguments are the dimension and the topological dimension. The point and the
// triangle differ in both, so the tests can see which member set a cached number.
Shape triangle3D(int32_t number = -1) { return Shape(3, 2, box(0, 0, 0, 1, 1, 1), number); }

// An empty group has no value rather than a zero: the queries give status 8 and an empty range.
// Verifying succeeds, because no member can fail.
TEST(GeoGroup, EmptyGroupAnswers) {
  GeoGroup g;
  EXPECT_EQ(g.dimension(), 0);
  EXPECT_EQ(g.topologicalDimension(), 0);
  EXPECT_TRUE(g.boundingBox().empty);
  int32_t status = 0;
  EXPECT_TRUE(g.valueRange(&status, 1, 0).empty);
  EXPECT_EQ(status, 8);
  const IntegralResult r = g.integral(1, 0);
  EXPECT_EQ(r.status, 8);
  EXPECT_EQ(r.integral, 0.0f);
  EXPECT_TRUE(g.verify(0));
  // asGroup returning the object itself is how walks and predicates below tell groups from leaves.
  EXPECT_EQ(g.asGroup(), &g);
  EXPECT_EQ(g.asContainer(), &g);
  EXPECT_EQ(g.valueStatus(1, 0), 8);
  EXPECT_EQ(toolkit::classDescByName("GeoGroup"), &GeoGroup::desc);
  EXPECT_EQ(GeoGroup::desc.number, 200);
}

// The dimensions and the box are cached. Adding to fresh caches only widens them, which is cheap.
// Removing or replacing a member can shrink them, which widening can't undo, so the caches are
// marked stale and rebuilt at the next query.
TEST(GeoGroup, AddWidensTheCachesAndRemovalMakesThemStale) {
  GeoGroup g;
  Shape p = point2D(3, 4), t = triangle3D();
  ASSERT_TRUE(g.add(&p));
  // This query makes the caches fresh. Without it the add below would have nothing valid to widen.
  EXPECT_EQ(g.dimension(), 2);  // refreshes once
  ASSERT_TRUE(g.add(&t));
  EXPECT_FALSE(g.isStale());
  EXPECT_EQ(g.dimension(), 3);
  EXPECT_EQ(g.topologicalDimension(), 2);
  // The point (3, 4, 0) sets the high x and y, since the triangle's box reaches only to 1.
  EXPECT_EQ(g.boundingBox().x1, 3.0f);
  EXPECT_EQ(g.boundingBox().y1, 4.0f);
  // Without a refresh the widened caches stand even when a member changes.
  t.dim = 1;
  // A member's later change is not noticed. Whoever alters a member must see to it that the
  // group's caches are rebuilt.
  EXPECT_EQ(g.dimension(), 3);
  EXPECT_EQ(g.remove(&t), &t);
  EXPECT_TRUE(g.isStale());
  EXPECT_EQ(g.dimension(), 2);
  EXPECT_EQ(g.topologicalDimension(), 0);
  EXPECT_EQ(g.boundingBox().x0, 3.0f);
  EXPECT_FALSE(g.isStale());
  EXPECT_EQ(g.remove(&t), nullptr);  // nothing removed: stays fresh
  EXPECT_FALSE(g.isStale());
  EXPECT_FALSE(g.add(nullptr));  // the list refuses it; caches untouched
  EXPECT_EQ(g.count(), 1);
  EXPECT_FALSE(g.isStale());
  // Replacing returns the former member to the caller and does not delete it. Here p lives on the
  // stack.
  EXPECT_EQ(g.replaceAt(0, &t), &p);
  EXPECT_TRUE(g.isStale());
  EXPECT_EQ(g.topologicalDimension(), 2);
  g.removeAll();
  EXPECT_EQ(g.dimension(), 0);
}

// The group's status is 1 as soon as one member has a value, and 8 only if none has. Ranges are
// joined by hull, integrals and measures by sum.
TEST(GeoGroup, StatusesFold) {
  GeoGroup g;
  Shape none = point2D(0, 0), some = point2D(1, 1);
  some.low = 2;
  some.high = 6;
  none.integ = {8, 0, 0};
  some.integ = {1, 12, 3};
  g.add(&none);
  g.add(&some);
  int32_t status = 0;
  // Component 99 has no value on either; component 1 has one on both.
  EXPECT_TRUE(g.valueRange(&status, Shape::noValue, 0).empty);
  EXPECT_EQ(status, 8);
  // The hull of [0, 0] and [2, 6]. A member that reports a zero value therefore widens the range,
  // unlike one without a value.
  const Interval r = g.valueRange(&status, 1, 0);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(r.min, 0.0f);
  EXPECT_EQ(r.max, 6.0f);
  // The member with status 8 is left out of the sums, which leaves 12 over a measure of 3.
  const IntegralResult i = g.integral(1, 0);
  EXPECT_EQ(i.status, 1);  // one member with a value is enough
  EXPECT_EQ(i.integral, 12.0f);
  EXPECT_EQ(i.measure, 3.0f);

  int32_t codes[2] = {1, 2};
  ComponentIdList list{codes, 2};
  const IntervalList ranges = g.valueRanges(&status, &list, 0);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(ranges.count, 2);
  EXPECT_EQ(ranges.items[1].max, 6.0f);
  EXPECT_EQ(g.valueStatus(1, 0), 1);

  std::ostringstream results;
  g.writeResultsText(results);
  // Writing the results passes the call on once to each of the two members.
  EXPECT_EQ(none.resultsWritten + some.resultsWritten, 2);
  // A single failing member makes the whole group fail.
  some.verifies = false;
  EXPECT_FALSE(g.verify(0));
}

// Steers walkStep and records its visits. The walk hands it through as an untyped pointer, so it
// must outlive the call.
struct Walk {
  std::vector<const Geometric*> seen;
  const Geometric* skipAfter = nullptr;  // returns 1 for this leaf
  const Geometric* abortAt = nullptr;
  // When false, walkStep answers 0 for a group, and the walk goes on without visiting the group's
  // members.
  bool enterGroups = true;
};

// The node is recorded before the decision, so seen includes the one at which the walk stops. The
// abort test comes before the group test so that a group could also end the walk.
int32_t walkStep(Geometric* m, void* data) {
  auto& w = *static_cast<Walk*>(data);
  w.seen.push_back(m);
  if (m == w.abortAt) return GeoGroup::traverseAbort;
  if (m->asGroup()) return w.enterGroups ? GeoGroup::traverseEnter : 0;
  return m == w.skipAfter ? GeoGroup::traverseSkipRest : 0;
}

TEST(GeoGroup, TraverseSkipsAndAborts) {
  // root: a, sub(b, c, d), e
  Shape a, b, c, d, e;
  GeoGroup root, sub;
  sub.add(&b);
  sub.add(&c);
  sub.add(&d);
  root.add(&a);
  root.add(&sub);
  root.add(&e);

  Walk skip;
  skip.skipAfter = &b;  // c and d are not visited, e is
  EXPECT_TRUE(root.traverse(walkStep, &skip));
  // Skipping the rest ends only the innermost group. c and d are left out, but the walk returns to
  // the root and still reaches e.
  EXPECT_EQ(skip.seen, (std::vector<const Geometric*>{&root, &a, &sub, &b, &e}));

  Walk abort;
  abort.abortAt = &c;
  // An abort inside the sub group ends the outer walk too, so e is not visited and the result is
  // false.
  EXPECT_FALSE(root.traverse(walkStep, &abort));
  EXPECT_EQ(abort.seen, (std::vector<const Geometric*>{&root, &a, &sub, &b, &c}));

  Walk closed;
  closed.enterGroups = false;  // the root itself is not entered
  EXPECT_TRUE(root.traverse(walkStep, &closed));
  // The root is passed to the step function before its members, so refusing to enter it ends the
  // walk after one visit, still with success.
  EXPECT_EQ(closed.seen, (std::vector<const Geometric*>{&root}));
  EXPECT_FALSE(root.traverse(nullptr, nullptr));

  std::vector<const Geometric*> visited;
  // A lambda without captures converts to the plain function pointer that is expected. The vector
  // has to travel through the data pointer.
  auto collect = [](Geometric* m, void* v) {
    static_cast<std::vector<const Geometric*>*>(v)->push_back(m);
    return true;
  };
  // With both flags set the visit covers the root, the sub group and the nested leaves, a group
  // before its members. With both off only the direct leaves remain, without sub and what it
  // holds.
  EXPECT_TRUE(root.visitMembers(collect, &visited, true, true));
  EXPECT_EQ(visited, (std::vector<const Geometric*>{&root, &a, &sub, &b, &c, &d, &e}));
  visited.clear();
  EXPECT_TRUE(root.visitMembers(collect, &visited, false, false));
  EXPECT_EQ(visited, (std::vector<const Geometric*>{&a, &e}));
  visited.clear();
  // forEach stops at the first false. The callback refuses sub after recording it, so e is not
  // reached. The root and nested members are not visited.
  EXPECT_FALSE(root.forEach([](Geometric* m, void* v) {
    static_cast<std::vector<const Geometric*>*>(v)->push_back(m);
    return !m->asGroup();
  }, &visited));
  EXPECT_EQ(visited, (std::vector<const Geometric*>{&a, &sub}));
}

// The remainder of a negative odd number is -1 in C++, so the test is against 0, not for 1. The
// groups' number -1 counts as odd only because of that.
bool numberIsOdd(Geometric* m, void*) { return m->number() % 2 != 0; }

// numberIsOdd, recording the members it was asked about.
bool recordOdd(Geometric* m, void* asked) {
  // Recording comes first, so the list holds members that are kept as well as those removed.
  static_cast<std::vector<const Geometric*>*>(asked)->push_back(m);
  return numberIsOdd(m, nullptr);
}

TEST(GeoGroup, RemoveIfDeepDeletesInsideSubGroupsFirst) {
  // root: 1, group(3, 4, inner(5)), 6, all on the heap. Groups have the
  // number -1: odd, so they go too, after their insides were cleared.
  auto* root = new GeoGroup;
  auto* group = new GeoGroup;
  auto* inner = new GeoGroup;
  // Indexed by number, so s[4] is the shape numbered 4. Entries 0 and 2 stay null.
  Shape* s[7] = {};
  for (int n : {1, 3, 4, 5, 6}) s[n] = new Shape(3, 0, Box3D{}, n);
  inner->add(s[5]);
  group->add(s[3]);
  group->add(s[4]);
  group->add(inner);
  root->add(s[1]);
  root->add(group);
  root->add(s[6]);
  std::vector<const Geometric*> asked;
  root->removeIf(recordOdd, &asked, true, true);
  // The members of a group are asked before the group itself, so a group is not deleted until its
  // inside has been dealt with. Only addresses are compared, as most of these objects no longer
  // exist.
  EXPECT_EQ(asked, (std::vector<const Geometric*>{s[1], s[3], s[4], s[5], inner, group, s[6]}));
  ASSERT_EQ(root->count(), 1);
  EXPECT_EQ(root->at(0), s[6]);
  EXPECT_TRUE(root->isStale());
  // Number 4 is even and was kept, but the group that held it was deleted. Deleting a group leaves
  // its members alive, so this shape has to be freed here.
  delete s[4];  // its deleted group did not own it
  // Frees s[6], the one remaining member, and empties the list. The root itself is not freed by
  // it.
  root->deleteMembers();
  EXPECT_EQ(root->count(), 0);
  delete root;

  GeoGroup keep;
  Shape one(3, 0, Box3D{}, 1), two(3, 0, Box3D{}, 2);
  keep.add(&one);
  keep.add(&two);
  // Without a predicate nothing is removed, even with both flags set. The two shapes live on the
  // stack, so a deletion here would be fatal.
  keep.removeIf(nullptr, nullptr, true, true);
  EXPECT_EQ(keep.count(), 2);
  // With the flags off the member is only taken out of the list and not deleted, as a stack object
  // requires.
  keep.removeIf(numberIsOdd, nullptr, false, false);
  EXPECT_EQ(keep.count(), 1);
  EXPECT_EQ(keep.at(0), &two);
}

bool isLeafSeven(Geometric* m, void*) { return m->number() == 7 && !m->asGroup(); }
// Gives a box that depends on the number alone, so the result shows whether this function was used
// in place of the member's own box.
Box3D unitBoxAt(Geometric* m, void*) {
  const float x = float(m->number());
  return box(x, 0, 0, x + 1, 1, 1);
}

// The number 7 occurs three times, as a nested shape, a nested object of a derived class and a
// direct member. Each search can thus return a different one.
TEST(GeoGroup, FindsAndBoxesSelectedMembers) {
  Shape a = point2D(1, 1, 3), b = point2D(5, 5, 7), c = point2D(-2, 9, 7);
  OtherShape other(2, 0, box(8, 8, 0, 8, 8, 0), 7);
  GeoGroup root, sub;
  sub.add(&b);
  sub.add(&other);
  root.add(&a);
  root.add(&sub);
  root.add(&c);
  EXPECT_EQ(root.findFirst(isLeafSeven, nullptr, false), &c);
  // The deep search goes into sub when it reaches it, so b is found before c, which comes later in
  // the root.
  EXPECT_EQ(root.findFirst(isLeafSeven, nullptr, true), &b);
  EXPECT_EQ(root.findFirst(nullptr, nullptr, true), nullptr);
  EXPECT_EQ(root.findByNumber(7, &OtherShape::desc, true), &other);
  // The only object of that class is nested, and a shallow search does not look there.
  EXPECT_EQ(root.findByNumber(7, &OtherShape::desc, false), nullptr);
  EXPECT_EQ(root.findByNumber(7, nullptr, true), &b);
  EXPECT_EQ(root.findByNumber(4, nullptr, true), nullptr);
  // The class is passed as the data argument, so this function fits wherever a member predicate is
  // expected. A derived class counts as its base but not the reverse, and null for either argument
  // gives false.
  EXPECT_TRUE(isKindOfPredicate(&other, &Shape::desc));
  EXPECT_FALSE(isKindOfPredicate(&a, &OtherShape::desc));
  EXPECT_FALSE(isKindOfPredicate(nullptr, &Shape::desc));
  EXPECT_FALSE(isKindOfPredicate(&a, nullptr));

  // Joins b at (5, 5), other at (8, 8) and c at (-2, 9).
  Box3D selected = root.boxOfSelected(isLeafSeven, nullptr, nullptr, true);
  EXPECT_EQ(selected.x0, -2.0f);
  EXPECT_EQ(selected.x1, 8.0f);
  EXPECT_EQ(selected.y1, 9.0f);
  selected = root.boxOfSelected(isLeafSeven, nullptr, nullptr, false);
  EXPECT_EQ(selected.x0, -2.0f);
  EXPECT_EQ(selected.x1, -2.0f);
  selected = root.boxOfSelected(isLeafSeven, unitBoxAt, nullptr, false);
  // Only c is selected, and its box now comes from unitBoxAt: number 7 gives x 7..8, where its own
  // box would end at -2.
  EXPECT_EQ(selected.x1, 8.0f);
  EXPECT_EQ(selected.z1, 1.0f);
  // Without a predicate every direct member counts. The 8 comes from the box of sub as a whole,
  // not from looking inside it.
  selected = root.boxOfSelected(nullptr, nullptr, nullptr, false);
  EXPECT_EQ(selected.x1, 8.0f);
  EXPECT_TRUE(root.boxOfSelected([](Geometric*, void*) { return false; }, nullptr, nullptr, true).empty);
}

TEST(GeoGroup, ValueDistributionWeighsMeanValuesByMeasure) {
  // Mean values 1, 3 and 9 over measures 2, 1 and 1, one nested; one member
  // without a value.
  Shape a, b, c, d;
  // The fields are status, integral and measure, so a's mean value is 2 / 2 = 1.
  a.integ = {1, 2, 2};
  b.integ = {1, 3, 1};
  c.integ = {1, 9, 1};
  // The large numbers would upset every sum below if a member without a value were counted.
  d.integ = {8, 100, 100};
  GeoGroup root, sub;
  sub.add(&b);
  sub.add(&c);
  root.add(&a);
  root.add(&sub);
  root.add(&d);
  float bins[10];
  // Five bins of width 2 between 0 and 10: 1 -> bin 0, 3 -> bin 1, 9 -> bin 4.
  IntegralResult r = root.valueDistribution(1, 0, 0, 10, bins, 5);
  EXPECT_EQ(r.status, 1);
  // The sums are 2 + 3 + 9 = 14 and 2 + 1 + 1 = 4, with nested leaves included.
  EXPECT_EQ(r.integral, 14.0f);
  EXPECT_EQ(r.measure, 4.0f);
  // Each bin holds its share of the total measure, so 2, 1 and 1 out of 4 give fractions that add
  // up to 1.
  const float want[5] = {0.5f, 0.25f, 0, 0, 0.25f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(bins[i], want[i]) << i;

  // Equal limits with ten bins take the factor 10: the mean 0.15 falls into
  // bin 1 (a factor of 1 would give bin 0), the mean 3 is clamped to bin 9.
  a.integ = {1, 0.3f, 2};
  // Takes c out again. What counts is a with measure 2 and b with measure 1, hence the thirds
  // below.
  sub.removeLast();
  r = root.valueDistribution(1, 0, 0, 0, bins, 10);
  EXPECT_FLOAT_EQ(bins[1], 2.0f / 3);
  // 3 times 10 is 30, far beyond the last bin. Clamping counts it in bin 9 and keeps the write
  // within the array.
  EXPECT_FLOAT_EQ(bins[9], 1.0f / 3);
  EXPECT_EQ(bins[0], 0.0f);

  // No measure: every bin 0.
  GeoGroup empty;
  // A leftover number shows that the bins are cleared even when there is nothing to share out and
  // a total measure of 0 can't be divided by.
  bins[0] = 7;
  r = empty.valueDistribution(1, 0, 0, 1, bins, 3);
  EXPECT_EQ(r.status, 8);
  EXPECT_EQ(bins[0], 0.0f);
}

TEST(GeoGroup, SortsAndSearchesByNumber) {
  Shape s4(3, 0, Box3D{}, 4), s1(3, 0, Box3D{}, 1), s9(3, 0, Box3D{}, 9), s2(3, 0, Box3D{}, 2);
  GeoGroup g;
  for (Shape* s : {&s4, &s1, &s9, &s2}) g.add(s);
  g.sort(compareByNumber);
  EXPECT_EQ(g.at(0), &s1);
  EXPECT_EQ(g.at(1), &s2);
  EXPECT_EQ(g.at(3), &s9);
  int32_t index = -1;
  Shape key(3, 0, Box3D{}, 4);
  // The key need not be a member, only comparable with the members. The list must already be
  // sorted by the same comparator. In 1, 2, 4, 9 the number 4 has index 2.
  EXPECT_EQ(g.binarySearch(&key, compareByNumber, &index), &s4);
  EXPECT_EQ(index, 2);
  key.num = 5;
  // The index pointer may be null if only the member is wanted.
  EXPECT_EQ(g.binarySearch(&key, compareByNumber, nullptr), nullptr);
  EXPECT_EQ(g.binarySearch(&key, nullptr, nullptr), nullptr);
}

// A sort whose comparator starts a second sort: the inner one does nothing.
GeoGroup* nestedGroup = nullptr;
// The comparator gets no data argument, so the second group is reached through a global.
// Subtracting a from b makes the outer order descending, which differs from the order of
// insertion.
int32_t sortAgain(const Geometric* a, const Geometric* b) {
  nestedGroup->sort(compareByNumber);
  return b->number() - a->number();
}

TEST(GeoGroup, NestedSortIsRefused) {
  Shape s1(3, 0, Box3D{}, 1), s2(3, 0, Box3D{}, 2), s3(3, 0, Box3D{}, 3);
  GeoGroup g, inner;
  g.add(&s1);
  g.add(&s2);
  inner.add(&s3);
  inner.add(&s1);
  // Must be set before the outer sort starts, because the comparator follows the pointer at once.
  nestedGroup = &inner;
  // The inner sort is on a different group and is refused all the same: one sort at a time holds
  // for all groups, not for each. The inner list keeps s3 in front until it is sorted again below.
  g.sort(sortAgain);
  EXPECT_EQ(g.at(0), &s2);     // the outer sort ran (descending)
  EXPECT_EQ(inner.at(0), &s3);  // the inner one did nothing
  inner.sort(compareByNumber);
  EXPECT_EQ(inner.at(0), &s1);  // and works again afterwards
}

// A reference is written as class and number and resolved by searching the group that reads it,
// nested groups included. It names a member and does not contain it.
TEST(GeoGroup, MemberReferencesByClassAndNumber) {
  Shape a(3, 0, Box3D{}, 17), deep(3, 0, Box3D{}, 21);
  OtherShape other(3, 0, Box3D{}, 17);
  GeoGroup root, sub, subsub;
  subsub.add(&deep);
  sub.add(&subsub);
  sub.add(&other);
  root.add(&sub);
  root.add(&a);

  std::ostringstream out;
  writeNumberRefText(out, other);
  writeNumberRefText(out, deep);
  writeNumberRefText(out, a);
  EXPECT_EQ(out.str(), "OtherShape 17\nShape 21\nShape 17\n");
  std::istringstream in(out.str() + "Shape 99\nNoSuchClass 1\n");
  EXPECT_EQ(root.readMemberRefText(in), &other);  // exact class, not the Shape 17 after it
  EXPECT_EQ(root.readMemberRefText(in), &deep);
  // The nested object numbered 17 comes earlier in the search and is a kind of Shape too, but its
  // class is not Shape itself, so the search goes on to a.
  EXPECT_EQ(root.readMemberRefText(in), &a);
  // A well-formed reference without a matching member gives null and leaves the stream usable. An
  // unknown class also gives null but sets the stream bad, so callers must check the stream to
  // tell the two apart.
  EXPECT_EQ(root.readMemberRefText(in), nullptr);  // a miss
  EXPECT_TRUE(in.good());
  EXPECT_EQ(root.readMemberRefText(in), nullptr);  // an unknown class
  EXPECT_TRUE(in.bad());

  toolkit::binStreamOk = true;
  std::stringbuf bin;
  writeNumberRefBinary(bin, deep);
  writeNumberRefBinary(bin, other);
  // The length is given explicitly because the literal contains zero bytes, at which the string
  // would otherwise end.
  EXPECT_EQ(bin.str().substr(0, 8), std::string("\x8D\x23\0\0\x15\0\0\0", 8));
  Shape missing(3, 0, Box3D{}, 5);
  writeNumberRefBinary(bin, missing);
  // Builds a reference by hand, a class number no class has and then a member number. The writer
  // could not produce it, since it takes both from a real object.
  toolkit::binWriteULong(bin, 77777);
  toolkit::binWriteLong(bin, 1);
  EXPECT_EQ(root.readMemberRefBinary(bin), &deep);
  EXPECT_EQ(root.readMemberRefBinary(bin), &other);
  EXPECT_EQ(root.readMemberRefBinary(bin), nullptr);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(root.readMemberRefBinary(bin), nullptr);
  EXPECT_FALSE(toolkit::binStreamOk);
  // The flag is global and stays false after the provoked failure, so it is set back for whatever
  // runs next.
  toolkit::binStreamOk = true;

  // A class without a name cannot be referred to.
  Plain nameless;
  const char* name = Plain::desc.name;
  // The class description is shared by the whole program. The name is taken away for one call and
  // put back before anything else can use it.
  Plain::desc.name = nullptr;
  std::ostringstream bad;
  writeNumberRefText(bad, nameless);
  Plain::desc.name = name;
  EXPECT_TRUE(bad.bad());
}

// Owns what a read gave: the group and its distinct members.
struct ReadBack {
  std::unique_ptr<GeoGroup> group;
  // Runs before the group itself is destroyed, so the list can still be read. A failed read leaves
  // no group and nothing to free.
  ~ReadBack() {
    if (!group) return;
    // A member listed twice must be deleted once, so the pointers are reduced to distinct ones
    // first.
    std::vector<Geometric*> distinct;
    for (int32_t i = 0; i < group->count(); ++i)
      if (std::find(distinct.begin(), distinct.end(), group->at(i)) == distinct.end()) distinct.push_back(group->at(i));
    for (Geometric* m : distinct) delete m;
  }
};

TEST(GeoGroup, MemberListRoundTrips) {
  Shape a(2, 0, box(1, 2, 0, 1, 2, 0), 3), b(3, 2, box(0, 0, 0, 4, 4, 4), 8);
  GeoGroup g;
  g.add(&a);
  g.add(&b);
  // The same object at two places is what the reads below differ in: two copies without object
  // ids, one shared object with them.
  g.add(&a);  // shared twice

  std::ostringstream out;
  toolkit::writeObject(out, &g);
  EXPECT_EQ(out.str().substr(0, 20), "GeoGroup\n3 17\nShape\n");  // count, capacity
  {
    std::istringstream in(out.str());
    ReadBack back;
    back.group.reset(readTypedText<GeoGroup>(in));
    ASSERT_NE(back.group, nullptr);
    ASSERT_EQ(back.group->count(), 3);
    // A read group starts with stale caches, and the dimension and box checked below are computed
    // from the members that were read.
    EXPECT_TRUE(back.group->isStale());
    EXPECT_NE(back.group->at(0), back.group->at(2));  // copied without an id context
    EXPECT_EQ(back.group->at(1)->number(), 8);
    EXPECT_EQ(back.group->dimension(), 3);
    EXPECT_EQ(back.group->boundingBox().x1, 4.0f);
  }
  toolkit::binStreamOk = true;
  std::stringbuf bin;
  toolkit::writeObjectBinary(bin, &g);
  {
    ReadBack back;
    back.group.reset(readTypedBinary<GeoGroup>(bin));
    ASSERT_TRUE(toolkit::binStreamOk);
    ASSERT_NE(back.group, nullptr);
    ASSERT_EQ(back.group->count(), 3);
    EXPECT_EQ(back.group->at(2)->number(), 3);
  }

  // Through an object-id writer and reader the shared member stays shared.
  for (bool binary : {false, true}) {
    // Set for the text pass as well, which keeps the check after the read valid for both.
    toolkit::binStreamOk = true;
    ReadBack back;
    back.group.reset(readWithIds<GeoGroup>(writtenWithIds(&g, binary), binary));
    ASSERT_TRUE(toolkit::binStreamOk);
    ASSERT_NE(back.group, nullptr);
    ASSERT_EQ(back.group->count(), 3);
    // Both places lead to one object again, while the other member remains distinct, so the ids
    // are neither lost nor mixed up.
    EXPECT_EQ(back.group->at(0), back.group->at(2));
    EXPECT_NE(back.group->at(0), back.group->at(1));
  }

  // clone shares the members; readText re-reads in place.
  std::unique_ptr<GeoGroup> copy(static_cast<GeoGroup*>(g.clone()));
  ASSERT_EQ(copy->count(), 3);
  // The clone holds the same pointers as g. Deleting its members now would destroy objects it does
  // not own.
  EXPECT_EQ(copy->at(0), &a);
  GeoGroup* place = copy.get();
  std::istringstream one("1 1\nShape\n3 1 4\n0 0 0\n1 1 1\n0\n0 0\n4 0 0\n");
  // Reading in place drops the old list without deleting a and b, which are stack objects still
  // held by g. After it, the one member is new and on the heap, which is why deleteMembers is
  // right at the end.
  place->readText(one);
  EXPECT_EQ(copy.get(), place);
  ASSERT_EQ(place->count(), 1);
  EXPECT_EQ(place->at(0)->number(), 4);
  place->deleteMembers();
}

TEST(GeoGroup, AMemberThatIsNoGeometricFailsTheRead) {
  RecordedErrors errors;
  // The second member is a known class but not a geometric one. The record is refused as a whole,
  // with no group returned, a bad stream and one error reported.
  std::istringstream in("GeoGroup\n2 2\nShape\n3 1 4\n0 0 0\n1 1 1\n0\n0 0\n4 0 0\nPArrBase\n0 0\n");
  EXPECT_EQ(toolkit::readObject(in), nullptr);
  EXPECT_TRUE(in.bad());
  EXPECT_EQ(errors.codes(), std::vector<unsigned>{toolkit::TOOLERR_KINDOF});

  // Read in place, the group is left empty and stale.
  GeoGroup g;
  Shape s;
  g.add(&s);
  // The second member's class does not exist. The shape read before it is not kept either, so a
  // failed read can't leave a group that is only half filled.
  std::istringstream missing("2 2\nShape\n3 1 4\n0 0 0\n1 1 1\n0\n0 0\n4 0 0\nNoSuchClass\n");
  g.readText(missing);
  EXPECT_TRUE(missing.bad());
  EXPECT_EQ(g.count(), 0);
  EXPECT_TRUE(g.isStale());
  EXPECT_EQ(g.dimension(), 0);

  toolkit::binStreamOk = true;
  std::stringbuf bin;
  // The count and the capacity, written by hand ahead of the member. The constructor that takes a
  // buffer expects them first, without a class header.
  toolkit::binWriteLong(bin, 1);
  toolkit::binWriteLong(bin, 1);
  toolkit::writeObjectBinary(bin, &g);  // a group as member is fine
  toolkit::binWriteLong(bin, 5);          // but a count above the capacity is not
  toolkit::binWriteLong(bin, 1);
  // Reads exactly the first record, so the next read starts at the counts 5 and 1 of the second.
  std::unique_ptr<GeoGroup> nested(new GeoGroup(bin));
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(nested->count(), 1);
  nested->deleteMembers();
  // A count of 5 in a capacity of 1 is refused before any member is read: the flag goes false and
  // the group is empty but usable.
  GeoGroup refused(bin);
  EXPECT_FALSE(toolkit::binStreamOk);
  EXPECT_EQ(refused.count(), 0);
  toolkit::binStreamOk = true;
}

}  // namespace
}  // namespace geometry_test
