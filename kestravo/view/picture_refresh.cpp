/*
 * Brings the view up to date with the viewer state and hands groups and component lists to the
 * display-property objects. ViewProps::refresh remembers a stamp for most of its sources and acts
 * on those whose change count has moved on. It takes the result set and the object selection
 * first, because they drop the chosen contour and deformation rows that the later blocks may set
 * again. The binders work the other way, from the state to the property objects, and call the
 * legend hooks. Both sides meet when a new selection makes refresh call bindPropsToShownGroup.
 */
#include "kestravo/view/picture_refresh.h"

#include "kestravo/feview/world.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/plane_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/shown_groups.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/line_cuts.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"

namespace view {

PictureHooks pictureHooks;

namespace {

using kestravo::viewerState;
using ui::ViewSelectionList;

constexpr uint32_t orientationIndicatorBit = 0x40000000;

ViewSelectionList* listOf(kestravo::DisplayKind kind) { return viewerState().componentLists[kind]; }

template <class Props>
void callHook(void (*hook)(Props*), Props* props) {
  if (hook) hook(props);
}

// The chosen row as the value source of the view and of its scene; null
// clears both.
void setContourRow(ViewProps& view, const ui::ViewSelectionListRow* row) {
  if (row) {
    // Made for the first chosen row and overwritten in place for later ones. Clearing the row
    // leaves it allocated, so contourSource, not contourValue, tells whether a row is chosen.
    if (!view.contourValue) view.contourValue = new SceneValueSource;
    *view.contourValue = {row->code, 0};
  }
  view.contourSource = row ? view.contourValue : nullptr;
  if (view.scene) view.scene->setContourSource(view.contourSource);
}

// Works as setContourRow, on the deformation fields. Neither function touches flags or redraw; the
// caller must set viewDeformed and viewContours to match.
void setDeformationRow(ViewProps& view, const ui::ViewSelectionListRow* row) {
  if (row) {
    if (!view.deformationValue) view.deformationValue = new SceneValueSource;
    *view.deformationValue = {row->code, 0};
  }
  view.deformationSource = row ? view.deformationValue : nullptr;
  if (view.scene) view.scene->setDeformationSource(view.deformationSource);
}

// update(group, list) with whichever of the two is there.
template <class Props>
void bindBoth(Props* props, geometry::GeoGroup* group, ViewSelectionList* list) {
  // With neither a group nor a list the object keeps what it was bound to.
  if (group && list)
    props->update(group, list);
  else if (group)
    props->update(group);
  else if (list)
    props->update(list);
}

// The number properties a row's link record names through its owner slot,
// when the slot holds one.
ui::VertexGridProps* namedNumberProps(const ui::VertexGridProps& numbers) {
  // A missing link record, a null slot address and an empty slot all end in null.
  const auto* link = ui::linkRecord<ui::NumbersLink>(ui::currentComponentRow(numbers.list));
  return link && link->owner ? *link->owner : nullptr;
}

// Binds every object to its list (with the group where one is given);
// tables and line graphics take the groups of their screens.
void bindToLists(geometry::GeoGroup* shown, geometry::GeoGroup* tables, geometry::GeoGroup* plots,
                 ui::ObjectSelection* selection) {
  // Any of the four arguments may be null; the objects concerned are then bound by their list
  // alone.
  kestravo::ViewerState& s = viewerState();
  if (ui::ContourProps* p = s.contourProps) {
    bindBoth(p, shown, listOf(kestravo::DISPLAY_CONTOURS));
    callHook(pictureHooks.contourLegend, p);
  }
  if (ui::DeformationProps* p = s.deformationProps) {
    bindBoth(p, shown, listOf(kestravo::DISPLAY_DEFORMATION));
    callHook(pictureHooks.deformationLegend, p);
  }
  if (ui::FrameProps* p = s.limitLineProps) {
    bindBoth(p, shown, listOf(kestravo::DISPLAY_LIMIT_LINES));
    callHook(pictureHooks.frameLegend, p);
  }
  if (ui::VertexGridProps* p = s.vectorProps) {
    bindBoth(p, shown, listOf(kestravo::DISPLAY_VECTORS));
    callHook(pictureHooks.vectorLegend, p);
  }
  if (ui::VertexGridProps* p = s.numberProps) {
    bindBoth(p, shown, listOf(kestravo::DISPLAY_NUMBERS));
    callHook(pictureHooks.numberLegend, p);
  }
  if (ui::TableProps* p = s.tableProps) {
    ViewSelectionList* list = listOf(kestravo::DISPLAY_TABLES);
    // Unlike bindBoth, a group without a list binds nothing here. The refresh below runs in each
    // case.
    if (tables && list)
      p->update(tables, list, nullptr);
    else if (list)
      p->update(list);
    p->refresh();
  }
  if (ui::XYPlotProps* p = s.xyPlotProps) {
    bindBoth(p, plots, listOf(kestravo::DISPLAY_LINE_GRAPHICS));
    p->refresh(0);
  }
  if (ui::PlaneProps* p = s.planeProps) {
    ViewSelectionList* list = listOf(kestravo::DISPLAY_PLANES);
    // The planes follow the same rule as the tables: the selection is used just together with a
    // list.
    if (selection && list)
      p->update(selection, list);
    else if (list)
      p->update(list);
    callHook(pictureHooks.refreshViewPanel, p);
  }
}

}  // namespace

// Four nulls send each object to the update that takes its list alone.
void bindPropsToResultSet() { bindToLists(nullptr, nullptr, nullptr, nullptr); }

void bindPropsToGroupAndLists() {
  bindToLists(ui::shownGroup(), ui::tableGroup(), ui::plotGroup(), viewerState().objectSelection);
}

void bindPropsToShownGroup() {
  kestravo::ViewerState& s = viewerState();
  // Without a shown group these five objects keep their old binding and their legends are not
  // called. Lists are not touched here, so a row chosen in them is not changed by this function
  // itself.
  if (geometry::GeoGroup* group = ui::shownGroup()) {
    if (ui::ContourProps* p = s.contourProps) {
      p->update(group);
      callHook(pictureHooks.contourLegend, p);
    }
    if (ui::DeformationProps* p = s.deformationProps) {
      p->update(group);
      callHook(pictureHooks.deformationLegend, p);
    }
    if (ui::VertexGridProps* p = s.vectorProps) {
      p->update(group);
      callHook(pictureHooks.vectorLegend, p);
    }
    if (ui::VertexGridProps* p = s.numberProps) {
      p->update(group);
      callHook(pictureHooks.numberLegend, p);
    }
    if (ui::FrameProps* p = s.limitLineProps) {
      p->update(group);
      callHook(pictureHooks.frameLegend, p);
    }
  }
  // Planes depend on the object selection, not on the group, so they are bound even when no group
  // is shown.
  if (ui::PlaneProps* p = s.planeProps; p && s.objectSelection) {
    p->update(s.objectSelection);
    callHook(pictureHooks.refreshViewPanel, p);
  }
}

void setRowCode(ui::ViewSelectionListRow* row, int32_t code) {
  if (row) row->code = code;
}

// Each block below runs when its source's count differs from the stored stamp, so a call without
// changes does little more than compare. The order of the blocks matters where they write the same
// flag, as viewShadingStale shows.
void ViewProps::refresh() {
  kestravo::ViewerState& s = viewerState();
  bool changed = false;
  bool deformationSwitchedOn = false;

  // A new result set: the components of the old one are no longer shown.
  if (s.currentResultSet != lastResultSet) {
    // Stored first, so one change of result set clears the rows once.
    lastResultSet = s.currentResultSet;
    if (contourSource) {
      setContourRow(*this, nullptr);
      flags &= ~viewContours;
      redraw = 1;
    }
    if (deformationSource) {
      setDeformationRow(*this, nullptr);
      flags &= ~viewDeformed;
      redraw = 1;
      changed = true;
    }
    // Set even when neither contours nor deformation were shown; the contour block below takes it
    // back when a row is chosen there.
    flags |= viewShadingStale;
  }

  // A new object selection: a new scene of the shown group.
  if (ui::ObjectSelection* selection = s.objectSelection; selection && selection->changeCount != selectionStamp) {
    // Stamped before the group is looked up: a selection with neither selected objects nor a root
    // is not tried again until its count changes.
    selectionStamp = selection->changeCount;
    if (geometry::GeoGroup* group = selection->selectedObjects ? selection->selectedObjects : selection->root) {
      viewGroup = group;
      // The scene is replaced before the two rows are cleared, so that the clearing is passed to
      // the scene the view holds from now on.
      if (sceneFactory) setScene(sceneFactory(group, factoryData));
      setContourRow(*this, nullptr);
      setDeformationRow(*this, nullptr);
      flags &= ~(viewDeformed | viewContours);
      redraw = 1;
      if (s.userWorld) s.userWorld->visitMembers(recomputeCutVisitor, this, true, true);
      // Done ahead of the property blocks, so a change count that the binding raises is already
      // seen in this same call.
      bindPropsToShownGroup();
      changed = true;
    }
  }

  if (ui::ContourProps* contours = s.contourProps; contours && contours->changeCount != contourStamp) {
    // The stamp is read after refresh, so a count raised by refresh itself does not start another
    // round at the next call.
    contours->refresh(8);
    contourStamp = contours->changeCount;
    if (contours->list) {
      // Dropped first and set again just for a chosen row, so the flag cannot outlive the row.
      flags &= ~viewContours;
      if (const ui::ViewSelectionListRow* row = ui::currentComponentRow(contours->list)) {
        setContourRow(*this, row);
        // Takes back a stale mark made by the result set block above. The deformation block
        // further down can still set it again.
        flags = (flags & ~viewShadingStale) | viewContours;
        redraw = 1;
      } else if (contourSource) {
        // Reached just when a row was shown before; a list that stays without a row asks for no
        // redraw.
        setContourRow(*this, nullptr);
        flags |= viewShadingStale;
        redraw = 1;
      }
    }
  }

  if (ui::FrameProps* limitLines = s.limitLineProps; limitLines && limitLines->changeCount != frameStamp) {
    limitLines->refresh(16);
    if (ui::currentComponentRow(limitLines->list))
      flags |= viewLimitLines;
    else
      flags &= ~viewLimitLines;
    frameStamp = limitLines->changeCount;
    redraw = 1;
  }

  if (ui::DeformationProps* deformation = s.deformationProps;
      deformation && deformation->changeCount != deformationStamp) {
    deformation->refresh(8);
    deformationStamp = deformation->changeCount;
    if (deformation->list) {
      // Read before the bit is cleared, to tell switching on from a change of row. Going from one
      // row to another gives false and leaves the window alone. After a new result set the bit is
      // already cleared above, so the next row counts as switching on.
      const bool wasDeformed = flags & viewDeformed;
      flags &= ~viewDeformed;
      if (const ui::ViewSelectionListRow* row = ui::currentComponentRow(deformation->list)) {
        deformationSwitchedOn = !wasDeformed;
        setDeformationRow(*this, row);
        // Runs after the contour block on purpose of order: when both changed in one call, the
        // contours clear viewShadingStale and this line sets it, so the shading still counts as
        // stale.
        flags |= viewDeformed | viewShadingStale;
        redraw = 1;
        changed = true;
      } else if (deformationSource) {
        setDeformationRow(*this, nullptr);
        redraw = 1;
        changed = true;
      }
    }
  }

  if (ui::VertexGridProps* vectors = s.vectorProps; vectors && vectors->changeCount != vectorStamp) {
    vectors->refresh(16);
    vectorStamp = vectors->changeCount;
    redraw = 1;
  }

  if (ui::VertexGridProps* numbers = s.numberProps) {
    ui::VertexGridProps* named = namedNumberProps(*numbers);
    if (named && named != numbers) {
      // The chosen row belongs to other number properties: they take over.
      s.numberProps = named;
      // The new properties inherit the list of the old ones, since the chosen row lives in it.
      bindBoth(named, ui::shownGroup(), numbers->list);
      callHook(pictureHooks.numberLegend, named);
      // Taken after the binding and the hook, so that changes they make to the count do not cause
      // a refresh at the next call.
      numberStamp = named->changeCount;
      redraw = 1;
    } else if (numbers->changeCount != numberStamp) {
      numbers->refresh(16);
      numberStamp = numbers->changeCount;
      redraw = 1;
    }
  }

  if (systemProps && systemProps->changeCount != systemStamp) {
    systemStamp = systemProps->changeCount;
    redraw = 1;
  }
  // Gathered from the blocks above, so the transform is updated once however many of them asked
  // for it, and before the window is fitted to the picture.
  if (changed) {
    updateTransform();
    redraw = 1;
  }
  // The deformed system may reach beyond the window that held the
  // undeformed one: the window takes it in once when deformation comes on.
  if (deformationSwitchedOn) fitToPicture();
  // Copied at each call, without a stamp. It does not ask for a redraw itself; a changed count of
  // systemProps does that above.
  if (systemProps) {
    if (systemProps->options & orientationIndicatorBit)
      flags |= viewAxisTriad;
    else
      flags &= ~viewAxisTriad;
  }
}

}  // namespace view
