/*
 * Tells whether an object has values for the curve named by the current row of the limit-line
 * list, reading view and list from the viewer state.
 */
#include "kestravo/view/limit_line_selection.h"

#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/view_props.h"

namespace view {

bool isInLimitLineSelection(geometry::Geometric* object) {
  const ViewProps* view = kestravo::viewerState().currentView;
  const ui::FrameProps* frame = kestravo::viewerState().limitLineProps;
  if (!object || !view || !(view->flags & viewLimitLines) || !frame) return false;
  const auto* link = ui::linkRecord<ui::LimitLineLink>(ui::currentComponentRow(frame->list));
  // A missing link or curve ends the test first, so groupContainsAny runs only with a curve.
  return link && link->curve && ui::groupContainsAny(object->asGroup(), link->curve);
}

}  // namespace view
