#include "tabrino/app_hooks.h"

#include "kestravo/feview/frame_beams.h"
#include "kestravo/geometry/geometric.h"

namespace tabrino {

PrintItemContext printItemContext;

namespace {

bool isBeamChain(const geometry::Geometric* object) {
  return object && object->isKindOf(feview::ROFA2DBeamGroup::desc);
}

bool isBeam(const geometry::Geometric* object) { return object && object->isKindOf(feview::ROFA2DBeam::desc); }

// A beam chain, or a beam listed on its own: its owner exists and is no
// chain (a chain's beams are listed with the chain).
bool isListedBeamObject(const geometry::Geometric* object) {
  if (isBeamChain(object)) return true;
  if (!isBeam(object)) return false;
  const geometry::Geometric* owner = object->owner();
  return owner && !isBeamChain(owner);
}

}  // namespace

int32_t queryComponentHook(int32_t resultSetCode) { return resultSetCode % 100; }

bool acceptsBeamObject(geometry::Geometric* object, void*) { return isListedBeamObject(object); }

bool hasChildObjects(geometry::Geometric* object, void*) { return object && object->asContainer(); }

bool matchesObjectNumber(const geometry::Geometric* object, const ElementChoice* choice, void*) {
  if (!object || !choice || !choice->element) return false;
  const SelectionElement& element = *choice->element;
  if (element.id != object->number()) return false;
  return element.value > 1000 ? isBeamChain(object) : isBeam(object);
}

int32_t selectionFilterHook(geometry::Geometric* object, intptr_t context) {
  if (!object) return ROW_LEAVE_OUT;
  const auto* c = reinterpret_cast<const PrintItemContext*>(context);
  if (c && c->itemOutput && c->description && isListedBeamObject(object)) {
    const SelectionFilter filter = c->description->filter();
    return isObjectSelected(object, c->itemOutput, &filter) ? ROW_TAKE : ROW_LEAVE_OUT;
  }
  return object->asGroup() ? ROW_LOOK_INTO_MEMBERS : ROW_LEAVE_OUT;
}

}  // namespace tabrino
