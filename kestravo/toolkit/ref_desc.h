// Lazily loaded references: a RefDesc refers to a target object that need
// not be in memory. Holders count references (RefHandle), users pin the
// target while they work with it (RefPin). A concrete kind of reference
// decides how targets are loaded, flushed, saved and deleted.
#pragma once

#include <cstdint>

#include "kestravo/toolkit/collection.h"

namespace toolkit {

class RefDesc : public Thing {
  TOOLKIT_CLASS(RefDesc, Thing)
 public:
  enum : int32_t {
    modifiedFlag = 0x02,
    deleteTargetFlag = 0x08,      // the last release deletes the target
    builtFromTargetFlag = 0x10,   // set with modifiedFlag by initWithTarget
    flushPendingFlag = 0x20,      // a flush waits for the last pin
  };

  RefDesc() = default;

  // Target set, flags 0x12, counts 0; a null target raises TOOLERR_NULL.
  void initWithTarget(Thing* target);

  Thing* newReference() override;
  Thing* copyReference() override;
  // Releases one reference. The last release of a pinned reference waits
  // for its last pin, so that the pin's holder can still give it up.
  void dropReference() override;
  // The target pinned as a collection view; a null view gives the pin back.
  Thing* asCollection() override;
  void releaseCollection(Thing* view) override;

  // The target, loaded when missing, with one more pin (TOOLERR_NULL when
  // it cannot be loaded; the pin is counted all the same).
  Thing* _rptr();
  void unpin();
  void flush();
  bool discardTarget();
  bool commit();
  void dispose();

  Thing* target() const { return target_; }
  int32_t flags() const { return flags_; }
  int16_t refCount() const { return refCount_; }
  int16_t pinCount() const { return pinCount_; }

  // What a concrete kind provides.
  [[nodiscard]] virtual Thing* load() = 0;
  virtual Thing* onUnpinned() = 0;
  virtual Thing* onFlush() = 0;
  virtual Thing* onReleased() = 0;
  virtual void spare1() = 0;
  virtual bool deleteTarget() = 0;
  [[nodiscard]] virtual bool save() = 0;
  virtual void spare2() = 0;
  virtual void destroy() = 0;
  virtual RefDesc* derive(Thing* object) = 0;
  virtual RefDesc* derive2(void* argument) = 0;
  [[nodiscard]] virtual RefDesc* readFromBinary(std::streambuf& in) const = 0;
  [[nodiscard]] virtual RefDesc* readFromText(std::istream& in) const = 0;

 protected:
  void setFlags(int32_t flags) { flags_ = flags; }

 private:
  // Steps 3 and 4 of the release: delete a discarded target, then end.
  void finishRelease();

  Thing* target_ = nullptr;
  int32_t flags_ = 0;
  int16_t refCount_ = 0;
  int16_t pinCount_ = 0;
  bool releasedWhilePinned_ = false;
};

// One counted reference (null allowed).
class RefHandle {
 public:
  RefHandle() = default;
  explicit RefHandle(RefDesc* reference);
  RefHandle(const RefHandle& other) : RefHandle(other.reference_) {}
  RefHandle& operator=(const RefHandle& other);
  ~RefHandle();

  RefDesc* get() const { return reference_; }
  explicit operator bool() const { return reference_ != nullptr; }
  // Takes a new reference of the same kind to the object (RefDesc::derive)
  // and discards the current target; false for a null handle or when no
  // reference could be made.
  bool rebind(Thing* object);
  bool rebind2(void* argument);

 private:
  template <class F>
  bool rebindWith(F derive);
  void release();

  RefDesc* reference_ = nullptr;
};

// A reference and one pin of its target for the length of a scope.
class RefPin {
 public:
  explicit RefPin(RefDesc* reference);
  explicit RefPin(const RefHandle& handle) : RefPin(handle.get()) {}
  RefPin(const RefPin&) = delete;
  RefPin& operator=(const RefPin&) = delete;
  ~RefPin();

  Thing* target() const { return target_; }

 private:
  RefHandle handle_;
  Thing* target_ = nullptr;
};

// The handle's target pinned and cast to T (null for a null handle or a
// missing target); the caller unpins. pinnedAs gives the target cast
// without pinning, only while the reference is already pinned.
template <class T>
T* pinAs(const RefHandle& handle) {
  if (!handle) return nullptr;
  Thing* target = handle.get()->_rptr();
  return target ? checkedCast<T>(*target) : nullptr;
}

template <class T>
T* pinnedAs(const RefHandle& handle) {
  if (!handle || handle.get()->pinCount() == 0 || !handle.get()->target()) return nullptr;
  return checkedCast<T>(*handle.get()->target());
}

// Elements are RefDesc pointers, each holding one reference.
extern const ElementTraits refDescTraits;

// A reference read from a binary stream by its class number: null for 0;
// an unknown class, one without prototype or no RefDesc clears binStreamOk.
// The result carries one counted reference for its holder.
[[nodiscard]] RefDesc* readRefDescBinary(std::streambuf& in);

}  // namespace toolkit
