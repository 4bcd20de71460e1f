// Lazily loaded references: the load, unpin, flush and release protocols
// through a recording kind of reference, handles, pins and references as
// collection elements.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/toolkit/obj_id.h"
#include "stream_things.h"
#include "test_ref.h"

using namespace toolkit;
using streamthings::Marker;
using streamthings::TestRef;
using Log = std::vector<std::string>;

namespace {

// Holds the error codes in the order they were raised. It outlives a single test, so SetUp has to
// empty it.
std::vector<uint16_t> raised;
void keepError(const ErrorEvent& event) { raised.push_back(event.code); }

class RefDescTest : public testing::Test {
 protected:
  // The log is static and shared by all TestRef objects, so entries left by an earlier test would
  // break the exact comparisons below. The replaced handler is kept for TearDown to put back.
  void SetUp() override {
    TestRef::log.clear();
    raised.clear();
    previous_ = setErrorHandler(keepError);
  }
  void TearDown() override { setErrorHandler(previous_); }
  ErrorHandler previous_ = nullptr;
  // Lives inside the fixture, not on the heap. Tests may still discard it, because
  // TestRef::deleteTarget only logs the call.
  Marker target{7};
};

TEST_F(RefDescTest, PinningALoadedTargetDoesNotLoad) {
  TestRef r;
  r.initWithTarget(&target);
  EXPECT_EQ(r.flags(), 0x12);
  EXPECT_EQ(r._rptr(), &target);
  EXPECT_EQ(r.pinCount(), 1);
  EXPECT_EQ(TestRef::log, Log{});

  TestRef lazy;
  // With only a source set, the first pin has to call load. The second finds the target in place,
  // hence one "load" entry but a pin count of 2.
  lazy.source = &target;
  EXPECT_EQ(lazy._rptr(), &target);
  EXPECT_EQ(lazy._rptr(), &target);
  EXPECT_EQ(TestRef::log, Log{"load"});
  EXPECT_EQ(lazy.pinCount(), 2);

  TestRef missing;
  EXPECT_EQ(missing._rptr(), nullptr);  // raises, and counts the pin all the same
  EXPECT_EQ(raised, std::vector<uint16_t>{TOOLERR_NULL});
  EXPECT_EQ(missing.pinCount(), 1);
  // Binding to null reports an error at once, without waiting for a pin, which brings the count of
  // raised codes to two.
  TestRef fromNull;
  fromNull.initWithTarget(nullptr);
  EXPECT_EQ(raised.size(), 2u);
}

TEST_F(RefDescTest, AFlushWhilePinnedWaitsForTheLastPin) {
  TestRef r;
  r.initWithTarget(&target);
  // Makes onFlush hand the target back, so the reference still has it after the flush and can be
  // flushed a second time.
  r.keepOnFlush = true;
  r._rptr();
  r._rptr();
  r.flush();
  EXPECT_EQ(r.flags() & RefDesc::flushPendingFlag, RefDesc::flushPendingFlag);
  EXPECT_EQ(TestRef::log, Log{});
  // The count goes from 2 to 1 here and nothing runs. The next unpin reaches 0 and carries out the
  // pending flush, and onUnpinned is not called on that path.
  r.unpin();
  EXPECT_EQ(TestRef::log, Log{});
  r.unpin();
  EXPECT_EQ(TestRef::log, Log{"onFlush"});
  EXPECT_EQ(r.flags() & RefDesc::flushPendingFlag, 0);
  EXPECT_EQ(r.target(), &target);
  r.flush();  // unpinned: at once
  EXPECT_EQ(TestRef::log, (Log{"onFlush", "onFlush"}));
}

TEST_F(RefDescTest, TheLastUnpinGivesUpTheTargetAndEndsAnUnheldReference) {
  TestRef kept(1);
  kept.initWithTarget(&target);
  // Nobody holds this reference, yet it survives its last unpin because onUnpinned returns the
  // target. A reference ends there only when the target is given up and there is no holder.
  kept.keepOnUnpin = true;
  kept._rptr();
  kept.unpin();
  EXPECT_EQ(TestRef::log, Log{"onUnpinned"});
  EXPECT_FALSE(kept.destroyed);

  TestRef held(2);
  held.initWithTarget(&target);
  // The counted reference keeps the object alive, although its target is dropped at the last
  // unpin.
  held.newReference();
  held._rptr();
  held.unpin();
  EXPECT_EQ(held.target(), nullptr);
  EXPECT_FALSE(held.destroyed);

  TestRef loose(3);
  loose.initWithTarget(&target);
  loose._rptr();
  // Removes the onUnpinned entries left by kept and held, so that the comparison covers the third
  // case alone.
  TestRef::log.clear();
  loose.unpin();
  EXPECT_EQ(TestRef::log, (Log{"onUnpinned", "destroy 3"}));
}

TEST_F(RefDescTest, DiscardWithAndWithoutHolders) {
  TestRef held(4);
  held.initWithTarget(&target);
  // Allocated on the heap so that the test can choose the moment at which the last hold ends.
  RefHandle* holder = new RefHandle(&held);
  EXPECT_TRUE(held.discardTarget());
  EXPECT_EQ(held.flags() & RefDesc::deleteTargetFlag, RefDesc::deleteTargetFlag);
  EXPECT_EQ(TestRef::log, Log{});
  delete holder;  // the last holder: the target goes just before the reference
  EXPECT_EQ(TestRef::log, (Log{"onReleased", "deleteTarget", "destroy 4"}));

  TestRef::log.clear();
  TestRef free(5);
  free.initWithTarget(&target);
  // With no holder there is nothing to wait for: the target is deleted during the call, and the
  // reference itself is not destroyed.
  EXPECT_TRUE(free.discardTarget());
  EXPECT_EQ(TestRef::log, Log{"deleteTarget"});
}

TEST_F(RefDescTest, CommitSavesOnlyAModifiedReference) {
  TestRef r;
  EXPECT_TRUE(r.commit());
  EXPECT_EQ(TestRef::log, Log{});
  // Binding a target marks the reference as modified, so the next commit saves. A successful save
  // clears the flag, and the third commit returns true without another "save".
  r.initWithTarget(&target);
  EXPECT_TRUE(r.commit());
  EXPECT_EQ(TestRef::log, Log{"save"});
  EXPECT_EQ(r.flags() & RefDesc::modifiedFlag, 0);
  EXPECT_TRUE(r.commit());
  EXPECT_EQ(TestRef::log, Log{"save"});
}

TEST_F(RefDescTest, CollectionViewsKeepTheirPin) {
  PArrBase list;
  TestRef r;
  r.initWithTarget(&list);
  // Without this, giving back the pin would drop the target and end the reference, since nothing
  // holds it.
  r.keepOnUnpin = true;
  Thing* view = r.asCollection();
  EXPECT_EQ(view, &list);
  EXPECT_EQ(r.pinCount(), 1);
  // Releasing a null view must leave the pin count alone, because asCollection has already given
  // back the pin when it returns null.
  r.releaseCollection(nullptr);
  EXPECT_EQ(r.pinCount(), 1);
  r.releaseCollection(view);
  EXPECT_EQ(r.pinCount(), 0);

  TestRef plain;
  plain.initWithTarget(&target);
  plain.keepOnUnpin = true;
  EXPECT_EQ(plain.asCollection(), nullptr);  // no view: the pin is given back
  EXPECT_EQ(plain.pinCount(), 0);
  TestRef missing;
  EXPECT_EQ(missing.asCollection(), nullptr);
  EXPECT_EQ(raised, (std::vector<uint16_t>{TOOLERR_NULL, TOOLERR_NULL}));
  EXPECT_EQ(missing.pinCount(), 0);
}

TEST_F(RefDescTest, PinsAndHandles) {
  {
    RefHandle none;
    RefPin pin(none);
    EXPECT_EQ(pin.target(), nullptr);
  }
  EXPECT_EQ(TestRef::log, Log{});

  TestRef r(6);
  r.initWithTarget(&target);
  r.keepOnUnpin = true;
  {
    // Each handle counts once, and the pin adds a hold of its own besides pinning: two handles and
    // one pin make a reference count of 3.
    RefHandle a(&r);
    RefHandle b(a);
    EXPECT_EQ(r.refCount(), 2);
    RefPin pin(a);
    EXPECT_EQ(pin.target(), &target);
    EXPECT_EQ(r.pinCount(), 1);
    EXPECT_EQ(r.refCount(), 3);
    EXPECT_EQ(pinnedAs<Marker>(a)->value, 7);
    // Both handles already refer to r, so the assignment must leave the count at 3.
    b = a;
    EXPECT_EQ(r.refCount(), 3);
  }
  // The locals went in reverse order: the pin first, which logs onUnpinned, then b and a, the last
  // of which releases r. As r is not marked as on the heap, destroy only recorded the call and r
  // can still be examined.
  EXPECT_EQ(r.pinCount(), 0);
  EXPECT_EQ(TestRef::log, (Log{"onUnpinned", "onReleased", "destroy 6"}));
  EXPECT_EQ(pinnedAs<Marker>(RefHandle()), nullptr);
}

TEST_F(RefDescTest, RebindDerivesAReferenceAndDiscardsTheOldTarget) {
  TestRef r(10);
  r.initWithTarget(&target);
  Marker other(9);
  RefHandle h(&r);
  // The handle moves to the derived reference, tagged 10 + 1 = 11. It was the only holder of the
  // old one, so dropping it runs the release, the deletion of the discarded target and the
  // destruction in one go.
  EXPECT_TRUE(h.rebind(&other));
  EXPECT_EQ(h.get()->target(), &other);
  EXPECT_EQ(static_cast<TestRef*>(h.get())->tag, 11);
  EXPECT_EQ(TestRef::log, (Log{"derive", "onReleased", "deleteTarget", "destroy 10"}));
  // derive sets this flag, and destroy would then delete other when h goes out of scope. It has to
  // be cleared before the test ends.
  static_cast<TestRef*>(h.get())->ownsTarget = false;  // the marker is on the stack
  EXPECT_FALSE(RefHandle().rebind(&other));
}

TEST_F(RefDescTest, ReleasingTheLastReferenceOfAPinnedOneWaitsForTheLastPin) {
  TestRef r(12);
  r.initWithTarget(&target);
  r.newReference();
  r._rptr();
  // The release hook runs at once, but destruction is put off while the pin count is 1. The final
  // unpin then goes straight to destroy without calling onUnpinned.
  r.dropReference();
  EXPECT_EQ(TestRef::log, Log{"onReleased"});
  EXPECT_FALSE(r.destroyed);
  r.unpin();  // still a valid object: the release ends here
  EXPECT_EQ(TestRef::log, (Log{"onReleased", "destroy 12"}));
}

TEST_F(RefDescTest, ReferencesAsCollectionElements) {
  // Marked as on the heap, so destroy deletes them. Once the block below has ended, a and b must
  // not be used.
  auto* a = new TestRef(20, true);
  auto* b = new TestRef(30, true);
  {
    PArrBase list(&refDescTraits);
    addNewRef(list, a);
    addNewRef(list, b);
    EXPECT_EQ(a->refCount(), 1);
    // Copying the list shares the references instead of cloning them, so each count rises from 1
    // to 2.
    PArrBase copy(list);
    EXPECT_EQ(a->refCount(), 2);

    // Binary reads report failure through this global flag, so it is set to true before each check
    // that relies on it.
    binStreamOk = true;
    std::stringbuf bin;
    list.storeBinary(bin);
    std::unique_ptr<PArrBase> back(PArrBase::constructFromBinary(bin, &refDescTraits));
    ASSERT_TRUE(binStreamOk);
    ASSERT_EQ(back->count(), 2);
    EXPECT_EQ(static_cast<TestRef*>(back->at(1))->tag, 30);
    EXPECT_EQ(static_cast<RefDesc*>(back->at(1))->refCount(), 1);

    std::ostringstream text;
    list.storeText(text);
    EXPECT_EQ(text.str(), "2 17\n");  // no reference writer installed: the references write nothing
    std::istringstream in(text.str());
    std::unique_ptr<PArrBase> none(PArrBase::constructFromText(in, &refDescTraits));
    EXPECT_TRUE(in.bad());  // and read back as null
    TestRef::log.clear();
  }
  // The copies read back go first, then the list's own references (the copy only counted them).
  EXPECT_EQ(TestRef::log, (Log{"onReleased", "destroy 20", "onReleased", "destroy 30", "onReleased", "destroy 20",
                               "onReleased", "destroy 30"}));

  binStreamOk = true;
  // The length is passed explicitly because the string contains zero bytes and would otherwise end
  // after the first character. Octal 17 is 15.
  std::stringbuf notARef(std::string("\17\0\0\0\0\0\0\0", 8));  // class 15 is no reference
  EXPECT_EQ(readRefDescBinary(notARef), nullptr);
  EXPECT_FALSE(binStreamOk);
  binStreamOk = true;
  // Four zero bytes stand for a null reference. The result is null as in the case above, but the
  // stream flag stays true, which is how a caller tells the two apart.
  std::stringbuf zero(std::string(4, '\0'));
  EXPECT_EQ(readRefDescBinary(zero), nullptr);
  EXPECT_TRUE(binStreamOk);
}

}  // namespace
