/*
 * Manages references to targets that are loaded on demand, using two counts: references tell how
 * long the RefDesc is wanted, pins tell how long its target is in use. _rptr loads and pins, unpin
 * gives the pin back, and the last dropReference ends the object unless onReleased still returns a
 * target or a pin is open. RefHandle and RefPin tie these counts to C++ scopes. The functions at
 * the end adapt RefDesc to the collections through refDescTraits.
 */
#include "kestravo/toolkit/ref_desc.h"

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/obj_id.h"
#include "kestravo/toolkit/object_stream.h"

namespace toolkit {

TOOLKIT_REGISTER_CLASS(RefDesc, nullptr, 2);

// ---- RefDesc ----

void RefDesc::initWithTarget(Thing* target) {
  target_ = target;
  flags_ = modifiedFlag | builtFromTargetFlag;
  refCount_ = pinCount_ = 0;
  // The fields are set before this check, so if raiseError returns, the object simply has no
  // target and a later _rptr turns to load().
  if (!target) raiseError(TOOLERR_NULL, 2, "RefDesc::_rptr");
}

Thing* RefDesc::newReference() {
  ++refCount_;
  return this;
}

Thing* RefDesc::copyReference() {
  ++refCount_;
  return this;
}

void RefDesc::dropReference() {
  // From a count of 2 the first drop returns here and the second goes on. A drop at 0 goes on too,
  // which ends a reference that was never counted.
  if (refCount_ != 0 && --refCount_ != 0) return;
  target_ = onReleased();
  // A target returned by onReleased keeps this object in existence with a count of zero.
  if (target_) return;
  if (pinCount_ > 0) {
    releasedWhilePinned_ = true;  // ends with the last pin
    return;
  }
  finishRelease();
}

void RefDesc::finishRelease() {
  if (flags_ & deleteTargetFlag) {
    deleteTarget();
    target_ = nullptr;
  }
  destroy();
}

Thing* RefDesc::_rptr() {
  if (!target_) target_ = load();
  if (!target_) raiseError(TOOLERR_NULL, 2, "RefDesc::_rptr");
  ++pinCount_;
  return target_;
}

void RefDesc::unpin() {
  if (pinCount_ != 0 && --pinCount_ != 0) return;
  // The postponed end comes before a flush or onUnpinned. finishRelease calls destroy(), so no
  // member may be touched after it.
  if (releasedWhilePinned_) {
    releasedWhilePinned_ = false;
    finishRelease();
    return;
  }
  // A flush requested during the pins takes the place of onUnpinned this time.
  if (flags_ & flushPendingFlag) {
    flags_ &= ~flushPendingFlag;
    if (target_) target_ = onFlush();
    return;
  }
  target_ = onUnpinned();
  if (!target_ && refCount_ == 0) destroy();
}

Thing* RefDesc::asCollection() {
  Thing* target = _rptr();
  if (!target) {
    raiseError(TOOLERR_NULL, 2, "RefDesc::attach()");
    unpin();
    return nullptr;
  }
  Thing* view = target->asCollection();
  if (!view) unpin();
  return view;
}

void RefDesc::releaseCollection(Thing* view) {
  if (view) unpin();
}

void RefDesc::flush() {
  if (pinCount_ > 0) {
    flags_ |= flushPendingFlag;
    return;
  }
  flags_ &= ~flushPendingFlag;
  if (target_) target_ = onFlush();
}

bool RefDesc::discardTarget() {
  // While references are counted, the deletion is only noted, and true means accepted rather than
  // done.
  if (refCount_ != 0) {
    flags_ |= deleteTargetFlag;
    return true;
  }
  return deleteTarget();
}

bool RefDesc::commit() {
  if (!(flags_ & modifiedFlag)) return true;
  flags_ &= ~modifiedFlag;
  return save();
}

// Ends the reference whatever its two counts are; a target marked for deletion is deleted instead
// of flushed.
void RefDesc::dispose() {
  if (flags_ & deleteTargetFlag) {
    deleteTarget();
    target_ = nullptr;
  } else if (target_) {
    target_ = onFlush();
  }
  destroy();
}

// ---- RefHandle ----

RefHandle::RefHandle(RefDesc* reference) : reference_(reference) {
  if (reference_) reference_->newReference();
}

RefHandle& RefHandle::operator=(const RefHandle& other) {
  if (reference_ == other.reference_) return *this;
  RefDesc* incoming = other.reference_;
  // Counted before the old reference is released, because that release may drop what kept the
  // incoming one alive.
  if (incoming) incoming->newReference();
  release();
  reference_ = incoming;
  return *this;
}

RefHandle::~RefHandle() { release(); }

void RefHandle::release() {
  RefDesc* old = reference_;
  reference_ = nullptr;
  if (old) old->dropReference();
}

template <class F>
bool RefHandle::rebindWith(F derive) {
  if (!reference_) return false;
  RefHandle fresh(derive(reference_));
  if (!fresh) return false;
  // This handle still holds a count, so the deletion is only flagged here; the assignment below
  // then gives that count up.
  reference_->discardTarget();
  *this = fresh;
  return true;
}

bool RefHandle::rebind(Thing* object) {
  return rebindWith([object](RefDesc* r) { return r->derive(object); });
}

bool RefHandle::rebind2(void* argument) {
  return rebindWith([argument](RefDesc* r) { return r->derive2(argument); });
}

// ---- RefPin ----

RefPin::RefPin(RefDesc* reference) : handle_(reference) {
  if (!reference) return;
  Thing* target = reference->_rptr();
  target_ = target ? checkedCast(*target, Thing::desc) : nullptr;
}

RefPin::~RefPin() {
  // Runs before handle_ is destroyed, so the pin goes back while the reference is still counted.
  // It is due even with a null target_, since _rptr counts the pin anyway.
  if (handle_) handle_.get()->unpin();
}

// ---- element traits ----

RefDesc* readRefDescBinary(std::streambuf& in) {
  int32_t number = 0;
  binReadLong(in, number);
  if (!binStreamOk || number == 0) return nullptr;
  const ClassDesc* desc = classDescByNumber(number);
  const Thing* prototype = desc ? desc->prototype : nullptr;
  // The prototype serves as the factory for its class. RefDesc itself is registered with a null
  // prototype, so it gives no kind.
  const auto* kind = prototype && prototype->isKindOf(RefDesc::desc) ? static_cast<const RefDesc*>(prototype) : nullptr;
  if (!kind) {
    binStreamOk = false;
    return nullptr;
  }
  RefDesc* reference = kind->readFromBinary(in);
  if (reference) reference->newReference();
  return reference;
}

namespace {

RefDesc* refOf(Word element) { return static_cast<RefDesc*>(element); }
const Thing* keyThing(Key key) { return static_cast<const Thing*>(key); }

uint32_t refHash(Key key) { return key ? keyThing(key)->hash() : 0; }
Key refKey(Word element) { return refOf(element)->lookupKey(); }
void refReleaseKey(Word element, Key key) { refOf(element)->releaseKey(keyThing(key)); }
Word refCount(Word element) { return element ? refOf(element)->newReference() : nullptr; }
void refRelease(Word element) { refOf(element)->dropReference(); }
// With a null key the element compares greater, so null sorts first.
int refCompare(Word element, Key key) { return key ? refOf(element)->compare(*keyThing(key)) : 1; }
bool refIsEqual(Word element, Key key) { return key && refOf(element)->isEqual(*keyThing(key)); }
CltnBase* refAsCollection(Word element) {
  Thing* view = refOf(element)->asCollection();
  return view ? static_cast<CltnBase*>(view->castTo(CltnBase::desc)) : nullptr;
}
void refReleaseCollection(Word element, CltnBase* view) { refOf(element)->releaseCollection(view); }
Word refReadText(std::istream& in) {
  RefHandle handle = readRefHandle(in);
  RefDesc* reference = handle.get();
  if (reference) reference->newReference();  // the element keeps the reader's count
  return reference;
}
Word refReadBinary(std::streambuf& in) { return readRefDescBinary(in); }
// The temporary handle takes the element's count from 1 to 2 and back, so writing does not release
// it.
void refWriteText(Word element, std::ostream& out) { writeRefHandle(out, RefHandle(refOf(element))); }
void refWriteBinary(Word element, std::streambuf& out) { writeObjectBinary(out, refOf(element)); }

}  // namespace

// refCount fills two slots: a copied element is the same RefDesc with one more count, not a
// duplicate.
constinit const ElementTraits refDescTraits{
    refHash,    refKey,     refReleaseKey, refCount,        refCount,
    refRelease, refCompare, refIsEqual,    refAsCollection, refReleaseCollection,
    refReadText, refReadBinary, refWriteText, refWriteBinary};

}  // namespace toolkit
