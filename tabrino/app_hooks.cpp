/*
 * Connects the print-list run to the visualiser's hook record and decides which objects appear in
 * its beam tables. The installer fills the record with a mix of the visualiser's own hooks and
 * local ones. Listing rests on one rule, shared by the predicate and the row filter: a chain
 * stands for its beams. The row filter also needs the session's print-item context, which has to
 * be filled before a table is written; otherwise it only descends into groups.
 */
#include "tabrino/app_hooks.h"

#include "kestravo/app/app_hooks.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/frame_trees.h"
#include "kestravo/app/frame_values.h"
#include "kestravo/app/object_parts.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/geometry/geometric.h"
#include "kestravo/state/viewer_state.h"
#include "tabrino/list_session.h"
#include "tabrino/print_item_descriptions.h"
#include "tabrino/print_result_switch.h"

namespace tabrino {

PrintItemContext& printItemContext() { return listSession().itemContext; }

namespace {

bool isBeamChain(const geometry::Geometric* object) {
  return object && object->isKindOf(feview::ROFA2DBeamGroup::desc);
}

bool isBeam(const geometry::Geometric* object) { return object && object->isKindOf(feview::ROFA2DBeam::desc); }

// A beam chain, or a beam listed on its own: its owner exists and is no
// chain (a chain's beams are listed with the chain).
bool isListedBeamObject(const geometry::Geometric* object) {
  // A chain needs no owner; a single beam without one is not listed.
  if (isBeamChain(object)) return true;
  if (!isBeam(object)) return false;
  const geometry::Geometric* owner = object->owner();
  return owner && !isBeamChain(owner);
}

}  // namespace

void installAppHooksPL() {
  kestravo::AppHooks& h = kestravo::viewerState();
  h.resultSetHook = selectResultSetHookPL;
  h.selectionListHook = kestravo::selectionListOfGroupHook;
  h.valueLabelPlotHook = kestravo::plotBeamDiagramHook;
  h.sessionReadHook = kestravo::readAppSessionHook;
  h.sessionWriteHook = kestravo::writeAppSessionHook;
  h.findPartHook = kestravo::findPartHook;
  h.partPathHook = kestravo::partPathHook;
  // The local wrapper, not the visualiser's hook, which it calls only when there is something to
  // free or build.
  h.objectTreeHook = buildObjectTreesPL;
  kestravo::installTablePropSlots(h);
  h.describePrintItemHook = describePrintItemHook;
  h.queryComponentHook = queryComponentHook;
}

void buildObjectTreesPL(geometry::GeoGroup* group) {
  // The visualiser's hook frees the trees that exist and builds them for a
  // group; without trees and without a group there is nothing to do.
  if (group || kestravo::objectTreeSelection()) kestravo::objectTreeHook(group);
}

int32_t queryComponentHook(int32_t resultSetCode) {
  int32_t category = 0;
  feview::splitResultSetCode(resultSetCode, nullptr, nullptr, &category);
  return category;
}

bool acceptsBeamObject(geometry::Geometric* object, void*) { return isListedBeamObject(object); }

bool hasChildObjects(geometry::Geometric* object, void*) { return object && object->asContainer(); }

bool matchesObjectNumber(const geometry::Geometric* object, const ElementChoice* choice, void*) {
  if (!object || !choice || !choice->element) return false;
  const SelectionElement& element = *choice->element;
  if (element.id != object->number()) return false;
  // The number alone is ambiguous, as a beam and a chain may share it, so the value settles the
  // kind: 1000 still asks for a beam, 1001 for a chain.
  return element.value > 1000 ? isBeamChain(object) : isBeam(object);
}

int32_t selectionFilterHook(geometry::Geometric* object, intptr_t context) {
  if (!object) return ROW_LEAVE_OUT;
  const auto* c = reinterpret_cast<const PrintItemContext*>(context);
  // If any part of the context is missing, beams and chains fall through to the group rule below
  // and are not tested against a selection.
  if (c && c->itemOutput && c->description && isListedBeamObject(object)) {
    const SelectionFilter filter = c->description->filter();
    return isObjectSelected(object, c->itemOutput, &filter) ? ROW_TAKE : ROW_LEAVE_OUT;
  }
  return object->asGroup() ? ROW_LOOK_INTO_MEMBERS : ROW_LEAVE_OUT;
}

}  // namespace tabrino
