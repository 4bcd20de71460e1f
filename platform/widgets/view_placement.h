// Views of the widget library (tables, plots) hold a model and the place the
// caller gave them; assigning a new model keeps the place.
#pragma once

namespace grft {

// Puts the placement, options, ids, activity and click areas of `keep` back
// into `view` after a new model was moved into it.
template <class View>
void Keep_View_Placement(View& view, const View& keep) {
  view.dx = keep.dx;
  view.dy = keep.dy;
  view.options = keep.options;
  view.x0 = keep.x0;
  view.y0 = keep.y0;
  view.x1 = keep.x1;
  view.y1 = keep.y1;
  view.first_id = keep.first_id;
  view.active = keep.active;
  view.areas = keep.areas;
}

}  // namespace grft
