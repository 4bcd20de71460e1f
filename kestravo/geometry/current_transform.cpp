/*
 * Keeps one current transformation and the ones it replaced in a function-local static, built at
 * the first call. Transform3D::identity is recognised by address, not by value: that test lets
 * points and boxes skip the arithmetic and tells the shared object from the heap copies that must
 * be deleted. A push is undone by one pop.
 */
#include "kestravo/geometry/current_transform.h"

#include <new>
#include <vector>

namespace geometry {

namespace {

struct TransformStack {
  const Transform3D* current = &Transform3D::identity;
  std::vector<const Transform3D*> pushed;

  ~TransformStack() {
    while (!pushed.empty()) pop();
    release(current);
  }
  static void release(const Transform3D* t) {
    if (t != &Transform3D::identity) delete t;
  }
  // Current is deleted before the pointer is overwritten; the stack owns its copies, so each is
  // freed once.
  void pop() {
    release(current);
    if (pushed.empty()) {
      current = &Transform3D::identity;
      return;
    }
    current = pushed.back();
    pushed.pop_back();
  }
};

TransformStack& stack() {
  static TransformStack s;
  return s;
}

const Transform3D* newTransform(const Transform3D& value) {
  const Transform3D* t = new (std::nothrow) Transform3D(value);
  return t ? t : &Transform3D::identity;
}

}  // namespace

const Transform3D& currentTransform() { return *stack().current; }

bool currentTransformIsIdentity() { return stack().current == &Transform3D::identity; }

void applyCurrentTransform(Vector3D& p) {
  if (!currentTransformIsIdentity()) p = currentTransform().applyTo(p);
}

void applyCurrentTransformToBox(Box3D& box) {
  if (!currentTransformIsIdentity()) box.transform(currentTransform());
}

void pushTransform(const Transform3D* t, int32_t mode) {
  TransformStack& s = stack();
  if (!t) t = &Transform3D::identity;
  const Transform3D* previous = s.current;
  s.pushed.push_back(previous);
  // With A current and B pushed, mode 4 takes p to A(B(p)), the last branch to B(A(p)).
  if (previous == &Transform3D::identity || mode == 1)
    s.current = t == &Transform3D::identity ? t : newTransform(*t);
  else if (mode == 4)
    s.current = newTransform(Transform3D::compose(*t, *previous));
  else
    s.current = newTransform(Transform3D::compose(*previous, *t));
}

void popTransform() { stack().pop(); }

void clearTransforms() {
  // Both tests are needed: pushing the identity object on an empty stack leaves it current with
  // one entry still pushed.
  TransformStack& s = stack();
  while (s.current != &Transform3D::identity || !s.pushed.empty()) s.pop();
}

int32_t pushedTransformCount() { return int32_t(stack().pushed.size()); }

}  // namespace geometry
