/*
 * Keeps the chain of class descriptors and gives objects their default identity, hash and order,
 * all taken from the address.
 */
#include "kestravo/toolkit/thing.h"

#include "kestravo/toolkit/obj_id.h"

#include <functional>

namespace toolkit {

// Constant initialisation sets the head before dynamic initialisers run, so modules may register
// in whatever order they start.
constinit ClassDesc* classDescList = nullptr;
constinit ClassDesc Thing::desc{nullptr, nullptr, nullptr, 0};
static const ClassRegistration thingRegistration(Thing::desc, nullptr, "Thing", 1);

ClassRegistration::ClassRegistration(ClassDesc& desc, const Thing* prototype, const char* name,
                                     int32_t number) {
  // Register a descriptor once: repeating it at the head would link it to itself.
  desc = ClassDesc{classDescList, prototype, name, number};
  classDescList = &desc;
}

Thing::~Thing() {
  if (currentObjIDReader) currentObjIDReader->release(this);
}

uint32_t Thing::hash() const {
  const auto address = reinterpret_cast<uintptr_t>(this);
  // Address 0x712345678 gives 0x12345678 ^ 0x7 = 0x1234567F.
  return uint32_t(address) ^ uint32_t(uint64_t(address) >> 32);
}

int Thing::compare(const Thing& other) const {
  if (this == &other) return 0;
  return std::less<const Thing*>()(this, &other) ? -1 : 1;
}

Thing* checkedCast(Thing& object, const ClassDesc& desc) {
  if (Thing* cast = object.castTo(desc)) return cast;
  raiseError(TOOLERR_KINDOF, 2, object.classDesc().name, desc.name);
  return nullptr;
}

}  // namespace toolkit
