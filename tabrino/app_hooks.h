// The print-list generator's share of the plane frame's application layer:
// its hook installer (the system world's activation calls it, as the
// visualiser's calls installAppHooks), the object trees rebuilt for every
// group, the predicates and the element matcher of the print-item
// descriptions, the row filter of the line tables, the category query of the
// print-list driver and the record through which the description of a
// per-beam output reaches that row filter.
#pragma once

#include <cstdint>

#include "tabrino/print_item_description.h"
#include "tabrino/selection_records.h"

namespace geometry {
class Geometric;
class GeoGroup;
}  // namespace geometry

namespace tabrino {

// The output whose per-beam line table is being described: written by the
// description hook for code 2, cleared (all null) for the other per-beam
// codes; null at the start of the run.
struct PrintItemContext {
  geometry::GeoGroup* systemWorld = nullptr;
  const ItemOutput* itemOutput = nullptr;
  const PrintItemDescription* description = nullptr;
};
// The session's.
PrintItemContext& printItemContext();

// Sets the hooks the print-list generator uses and leaves every other field
// of the record as it is: the result-set switch, the table-property holders,
// the visualiser's selection-list, value-label plot and part-path hooks, the
// object trees, the print-item descriptions and the category query. No
// menu, context menu, pick, redraw or screen-drawing hook; the desktop-menu
// flag stays.
void installAppHooksPL();

// The object-tree hook: frees the trees of the previous call (with their
// selections) and, for a group, builds both anew; the tree pictures are
// prepared once per run.
void buildObjectTreesPL(geometry::GeoGroup* group);

// The category of a result-set code: the code modulo 100 (the remainder
// keeps the code's sign).
int32_t queryComponentHook(int32_t resultSetCode);

// A beam chain, or a beam whose owner exists and is no beam chain: the
// chain is listed, its beams are not, so no beam is listed twice.
bool acceptsBeamObject(geometry::Geometric* object, void* argument);
// Whether the object is a container of other objects.
bool hasChildObjects(geometry::Geometric* object, void* argument);
// Outputs written once for the system take the visualiser's predicate
// kestravo::isFrameView.
// The element matcher: the element's id must be the object's number; an
// element value above 1000 then asks for a beam chain, any other value for
// a beam. False without a choice, element or object.
bool matchesObjectNumber(const geometry::Geometric* object, const ElementChoice* choice, void* argument);

// What the line-table writer does with an object.
enum : int32_t { ROW_TAKE = 0, ROW_LEAVE_OUT = 1, ROW_LOOK_INTO_MEMBERS = 2 };
// The row filter of the line tables; context is the address of a
// PrintItemContext (0 for none). With a complete context a beam chain, or a
// beam with an owner that is no beam chain, is taken when the described
// output selects it and left out otherwise; every other object (and every
// object without a complete context) is looked into when it is a group and
// left out otherwise.
int32_t selectionFilterHook(geometry::Geometric* object, intptr_t context);

}  // namespace tabrino
