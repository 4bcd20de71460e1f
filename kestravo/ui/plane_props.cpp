/*
 * Narrows a selection's tree to the objects in the plane that the current list row names, and
 * keeps the plane's geometry. An update binds its arguments and then runs up to three steps:
 * selectPlaneObjects marks the tree through the filter and collects the extent, takePlaneFromRow
 * copies the plane from the row's record, and computeTolerance supplies a thickness where the
 * record gives none. The order matters, because the origin may come from the extent just
 * collected. The detach methods set stale flags, by which a later refresh knows the steps to
 * repeat.
 */
#include "kestravo/ui/plane_props.h"

#include <cmath>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/points.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/display_scale.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/selection_list.h"
#include "platform/widgets/treeview.h"

namespace ui {

int32_t PlaneProps::changeSerial = 0;

namespace {

constexpr const char* updateText = "PlaneProps::update(...)";
constexpr float leastThickness = 1e-6f;

const PlaneDescriptor* currentPlane(const ViewSelectionList* list) {
  return list ? linkRecord<PlaneDescriptor>(list->currentRow()) : nullptr;
}

// The group whose size measures the plane: the selected objects, else the
// selection's root; null without either.
geometry::GeoGroup* measuredGroup(const ObjectSelection* selection) {
  if (!selection) return nullptr;
  return selection->selectedObjects ? selection->selectedObjects : selection->root;
}

// A group with a diagonal of 50 gives 0.05; without a group the result is 0.1.
float automaticThickness(const ObjectSelection* selection) {
  const geometry::GeoGroup* group = measuredGroup(selection);
  return group ? 0.001f * groupDiagonal(group) : 0.1f;
}

// The point in plane-local coordinates.
geometry::Vector3D planeLocal(const PlaneProps& props, const geometry::Vector3D& p) {
  // The shift comes before the rotation, because the orientation turns about the plane's origin.
  // Afterwards local.z is the signed distance from the plane.
  geometry::Vector3D local = p - props.origin;
  props.orientation.rotate(local);
  return local;
}

// Carries the object and the chosen filter through the tree walk's single data pointer.
struct PlaneWalk {
  PlaneProps* props;
  PlaneFilter filter;
};

TreeItem* parentItem(TreeView* view, const TreeItem* item) {
  const int parent = getTreeViewParent(view, item->handle);
  return parent ? getTreeViewItem(view, parent) : nullptr;
}

// True when the item or one of its ancestors carries the object.
bool underObject(TreeView* view, const TreeItem* item, const geometry::Geometric* object) {
  for (; item; item = parentItem(view, item))
    if (item->data == object) return true;
  return false;
}

// First pass of the cut: each item starts as excluded, and only a leaf whose object passes is let
// in again. A leaf outside the value source does not reach the filter and so cannot widen the
// extent.
bool markPlaneItem(TreeItem* item, void* data, int) {
  auto* walk = static_cast<PlaneWalk*>(data);
  PlaneProps& props = *walk->props;
  item->flags |= TREE_ITEM_EXCLUDED;
  if ((item->flags & TREE_ITEM_LEAF) && item->data) {
    auto* object = static_cast<geometry::Geometric*>(item->data);
    const bool outsideSource =
        props.valueSource && !underObject(props.selection->tree->view, item, props.valueSource);
    if (!outsideSource && walk->filter(object, &props)) item->flags &= ~TREE_ITEM_EXCLUDED;
  }
  return true;
}

// Second pass: lets in the ancestors of each included item. The climb may stop at the first parent
// already included, since the climb that included it went on through its own ancestors.
bool includeItemParents(TreeItem* item, void* data, int) {
  if (item->flags & TREE_ITEM_EXCLUDED) return true;
  TreeView* view = static_cast<TreeView*>(data);
  for (TreeItem* parent = parentItem(view, item); parent && (parent->flags & TREE_ITEM_EXCLUDED);
       parent = parentItem(view, parent))
    parent->flags &= ~TREE_ITEM_EXCLUDED;
  return true;
}

}  // namespace

// Reads origin, orientation and tolerance from props, so these must be set before the walk starts.
bool planeCutFilter(geometry::Geometric* object, PlaneProps* props) {
  if (!object || !props) return true;
  if (object->isKindOf(geometry::Point::desc)) {
    const geometry::Vector3D local = planeLocal(*props, static_cast<geometry::Point*>(object)->position());
    if (std::fabs(local.z) > props->tolerance) return false;
    props->extent.addPoint(local);
    return true;
  }
  if (object->isKindOf(geometry::LineSegment::desc)) {
    const auto* segment = static_cast<geometry::LineSegment*>(object);
    const geometry::Vector3D a = planeLocal(*props, segment->start->position());
    const geometry::Vector3D b = planeLocal(*props, segment->end->position());
    // Both ends must lie within the tolerance: with 0.05, ends at z 0.04 and -0.06 drop the
    // segment, and the extent stays as it was.
    if (std::fabs(a.z) > props->tolerance || std::fabs(b.z) > props->tolerance) return false;
    props->extent.addPoint(a);
    props->extent.addPoint(b);
    return true;
  }
  return true;
}

PlaneProps::PlaneProps(const char* pname, int32_t pflags) : NamedProps(pname) {
  flags = pflags & ~PLANE_VALUE_SOURCE;
  stamp();
}

// ---- Binding --------------------------------------------------------------------------

void PlaneProps::update(ViewSelectionList* plist) {
  if (!plist) toolkit::raiseNullPointer(updateText);
  list = plist;
  takePlaneFromRow();
  computeTolerance();
  stamp();
}

void PlaneProps::update(ObjectSelection* pselection) {
  if (!pselection) toolkit::raiseNullPointer(updateText);
  // The comparison must come before the assignment. Binding the same selection again skips the
  // tree walk and only renews the plane and the tolerance.
  const bool changed = pselection != selection;
  selection = pselection;
  if (changed) selectPlaneObjects();
  takePlaneFromRow();
  computeTolerance();
  stamp();
}

void PlaneProps::update(ObjectSelection* pselection, ViewSelectionList* plist) {
  if (!pselection || !plist) toolkit::raiseNullPointer(updateText);
  const bool changed = pselection != selection || plist != list;
  selection = pselection;
  list = plist;
  if (changed) selectPlaneObjects();
  takePlaneFromRow();
  computeTolerance();
  stamp();
}

void PlaneProps::refresh(uint32_t force) {
  if (!selection || !list) return;
  // The request and the object's own stale flags count together: a forced 0x10 on an object
  // already marked 0x20 selects the objects and then takes the row.
  const uint32_t asked = force | uint32_t(flags);
  if (asked & PLANE_CUT_STALE) {
    selectPlaneObjects();
    if (force & (PLANE_STALE | PLANE_CUT_STALE)) takePlaneFromRow();
  } else if (asked & PLANE_STALE) {
    takePlaneFromRow();
  }
  computeTolerance();
  stamp();
}

void PlaneProps::detachSelection() {
  selection = nullptr;
  // The mark outlasts the detached state: refresh does nothing while unbound and selects the
  // objects once both are bound again.
  flags |= PLANE_CUT_STALE;
  stamp();
}

void PlaneProps::detachList() {
  list = nullptr;
  flags |= PLANE_STALE;
  stamp();
}

// ---- The plane ------------------------------------------------------------------------

void PlaneProps::selectPlaneObjects() {
  // Emptied first, because the filter only adds points to the box.
  extent = geometry::Box3D{};
  const PlaneDescriptor* plane = currentPlane(list);
  if (!selection || (!selection->root && !selection->selectedObjects) || !plane) {
    // With nothing to cut the work counts as done, so the flags do not ask for it again.
    flags &= ~(PLANE_STALE | PLANE_CUT_STALE);
    return;
  }
  const bool withSource = (plane->flags & PLANE_RECORD_VALUE_SOURCE) && plane->valueSource;
  valueSource = withSource ? plane->valueSource : nullptr;
  flags = withSource ? flags | PLANE_VALUE_SOURCE : flags & ~PLANE_VALUE_SOURCE;

  ViewTree* tree = selection->tree;
  if (plane->flags & PLANE_RECORD_WHOLE_SYSTEM) {
    if (tree && tree->view) clearTreeViewItemState(tree->view, -1, 0, TREE_ITEM_EXCLUDED);
  } else if (tree && tree->view) {
    if (plane->orientation) orientation = *plane->orientation;
    if (plane->origin) origin = *plane->origin;
    float t = 0;
    if (plane->thickness >= leastThickness) {
      t = plane->thickness;
      flags |= PLANE_GIVEN_THICKNESS;
    } else {
      t = automaticThickness(selection);
      // Also catches a diagonal of 0, as a single point would have; a tolerance of 0 would admit
      // only exact hits.
      if (!(t > 0)) t = 0.1f;
    }
    // Must be set before the walk, since planeCutFilter compares against the tolerance.
    thickness = tolerance = t;
    PlaneWalk walk{this, plane->filter ? plane->filter : planeCutFilter};
    // Two separate walks: the first excludes parents as it meets them, so they can be let in only
    // after it has ended.
    ViewTree::forEach(tree, 0, nullptr, markPlaneItem, &walk);
    ViewTree::forEach(tree, 0, nullptr, includeItemParents, tree->view);
  }
  // Comes after the marks are final.
  ObjectSelection::rebuild(selection);
  flags &= ~(PLANE_STALE | PLANE_CUT_STALE);
}

void PlaneProps::takePlaneFromRow() {
  // Cleared first, so that it stays null when the row names no plane.
  descriptor = nullptr;
  const PlaneDescriptor* plane = currentPlane(list);
  if (!plane) {
    flags &= ~PLANE_STALE;
    return;
  }
  if (plane->flags & PLANE_RECORD_WHOLE_SYSTEM) {
    orientation = geometry::Quaternion::identity;
    origin = geometry::Vector3D::zero;
    tolerance = thickness = 0;
    flags = (flags & ~PLANE_GIVEN_THICKNESS) | PLANE_WHOLE_SYSTEM;
  } else {
    flags &= ~PLANE_WHOLE_SYSTEM;
    orientation = plane->orientation ? *plane->orientation : geometry::Quaternion::identity;
    if (plane->flags & PLANE_RECORD_ORIGIN_ZERO) {
      origin = geometry::Vector3D::zero;
    } else if (plane->flags & PLANE_RECORD_ORIGIN_GIVEN) {
      origin = plane->origin ? *plane->origin : geometry::Vector3D::zero;
    } else {
      // The corner of the objects' extent, back in global coordinates.
      geometry::Vector3D corner(extent.x0, extent.y0, 0);
      // The extent is plane-local, so the inverse of the orientation turns its corner back.
      orientation.inverse().rotate(corner);
      origin = corner;
    }
    if (plane->thickness >= leastThickness) {
      tolerance = thickness = plane->thickness;
      flags |= PLANE_GIVEN_THICKNESS;
    } else {
      // Clearing the flag hands the thickness over to computeTolerance, which the callers run
      // next.
      tolerance = thickness = 0;
      flags &= ~PLANE_GIVEN_THICKNESS;
    }
  }
  descriptor = plane;
  flags &= ~PLANE_STALE;
}

void PlaneProps::computeTolerance() {
  if (flags & PLANE_GIVEN_THICKNESS) return;
  const float t = automaticThickness(selection);
  if (t != thickness) {
    thickness = tolerance = t;
    stamp();
  }
}

}  // namespace ui
