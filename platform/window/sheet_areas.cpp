// Property sheets: escape areas, scrollable areas and their sliders.
#include "platform/window/sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/help.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_parts.h"
#include "platform/window/keyboard.h"

namespace zw {
namespace {
// The visible size an area scrolls by: x1 - x0 and y1 - y0, as the programs
// count it, so that the last scroll position they compute is one the area
// accepts.
int view_width(const Control& a) { return a.x1 - a.x0; }
int view_height(const Control& a) { return a.y1 - a.y0; }
}  // namespace

namespace {
// A slider's track between its arrows, the thumb on it (the part of the
// content the view shows, at least the thumb's least length) and how far
// the content reaches past the view.
struct Track {
  int len, thumb, range;
};
Track track_of(const Control& sl, const Control& a) {
  const int len = (sl.vertical ? sl.y1 - sl.y0 : sl.x1 - sl.x0) + 1 - 2 * sl.thickness;
  const int view = sl.vertical ? view_height(a) : view_width(a);
  const int content = sl.vertical ? a.content_h : a.content_w;
  const int range = std::max(0, content - view);
  const int thumb = range > 0 ? std::min(len, std::max(sl.min_thumb, len * view / std::max(1, content))) : len;
  return {len, thumb, range};
}

// The scroll position whose thumb is centred at `at` pixels along the track:
// a click at the track's end (or anywhere the thumb cannot reach past)
// scrolls the whole way, as the thumb then stands at the end.
int position_at(const Track& t, int at) {
  const int room = t.len - t.thumb;
  if (room <= 0 || t.range == 0) return 0;
  const int left = std::clamp(at - t.thumb / 2, 0, room);
  return static_cast<int>((static_cast<long long>(left) * t.range + room / 2) / room);
}
}  // namespace

namespace {
// The thumb being dragged: its slider's handle and where on the thumb the
// press took it (pixels from the thumb's start).
struct Thumb_Drag {
  int slider = 0;
  int grip = 0;
};
Thumb_Drag g_drag;

// The thumb's start on the track (pixels from the track's start).
int thumb_start(const Control& sl, const Control& a, const Track& t) {
  const int pos = sl.vertical ? a.sy : a.sx;
  return t.range > 0 ? (t.len - t.thumb) * pos / t.range : 0;
}
}  // namespace

bool slider_dragging() { return g_drag.slider != 0; }
void slider_drag_end() { g_drag = Thumb_Drag{}; }
Control* dragged_slider() { return g_drag.slider ? find_control(g_drag.slider) : nullptr; }

void slider_drag_to(int x, int y) {
  Control* sl = find_control(g_drag.slider);
  Control* a = sl ? find_control(sl->area) : nullptr;
  if (!a) {
    slider_drag_end();
    return;
  }
  const Track t = track_of(*sl, *a);
  const int room = t.len - t.thumb;
  if (room <= 0 || t.range == 0) return;
  const int along = (sl->vertical ? y - sl->y0 : x - sl->x0) - sl->thickness - g_drag.grip;
  const int start = std::clamp(along, 0, room);
  const int pos = static_cast<int>((static_cast<long long>(start) * t.range + room / 2) / room);
  if (sl->vertical)
    scroll_area_to(*a, a->sx, pos);
  else
    scroll_area_to(*a, pos, a->sy);
}

bool page_scroll_key(Sheet& s, int key) {
  if (key != 329 && key != 337) return false;
  Control* under = control_at(s, M_XPOS, M_YPOS);
  Control* area = under && under->kind == CtlKind::Scroll && under->vslider ? under : nullptr;
  for (auto it = s.controls.begin(); !area && it != s.controls.end(); ++it) {
    Control& c = **it;
    if (c.kind != CtlKind::Scroll || c.activity == 0 || !c.vslider) continue;
    const Control* sl = find_control(c.vslider);
    if (sl && sl->activity == 1) area = &c;
  }
  if (!area) return false;
  // A page less one step, so that a line of the last page stays in view.
  const int page = std::max(area->step_y, view_height(*area) - area->step_y);
  scroll_area_to(*area, area->sx, area->sy + (key == 337 ? page : -page));
  return true;
}

bool slider_key(Sheet& s, Control& sl, int key) {
  Control* a = find_control(sl.area);
  if (!a) return false;
  const int step = sl.arrow_step > 0 ? sl.arrow_step : sl.vertical ? a->step_y : a->step_x;
  const int view = sl.vertical ? view_height(*a) : view_width(*a), content = sl.vertical ? a->content_h : a->content_w;
  const int from = sl.vertical ? a->sy : a->sx;
  int to = from;
  // A page less one step, as PgUp and PgDn scroll the area.
  if (!range_key(key, from, 0, content - view, step, std::max(step, view - step), &to)) return false;
  if (to == from) return true;
  if (sl.vertical)
    scroll_area_to(*a, a->sx, to);
  else
    scroll_area_to(*a, to, a->sy);
  if (sl.reports) report(s, sl);
  return true;
}

void slider_click(Control& sl, int x, int y) {
  Control* a = find_control(sl.area);
  if (!a) return;
  const int arrow = sl.thickness;
  const Track t = track_of(sl, *a);
  // A press on the thumb takes hold of it where it was pressed.
  const int along = (sl.vertical ? y - sl.y0 : x - sl.x0) - arrow, start = thumb_start(sl, *a, t);
  if (t.range > 0 && along >= start && along < start + t.thumb) {
    g_drag = {sl.handle, along - start};
    trace("slider", "thumb held");
    return;
  }
  if (sl.vertical) {
    int step = sl.arrow_step > 0 ? sl.arrow_step : a->step_y;
    if (y < sl.y0 + arrow)
      scroll_area_to(*a, a->sx, a->sy - step);
    else if (y > sl.y1 - arrow)
      scroll_area_to(*a, a->sx, a->sy + step);
    else if (t.len > 0)
      scroll_area_to(*a, a->sx, position_at(t, y - sl.y0 - arrow));
  } else {
    int step = sl.arrow_step > 0 ? sl.arrow_step : a->step_x;
    if (x < sl.x0 + arrow)
      scroll_area_to(*a, a->sx - step, a->sy);
    else if (x > sl.x1 - arrow)
      scroll_area_to(*a, a->sx + step, a->sy);
    else if (t.len > 0)
      scroll_area_to(*a, position_at(t, x - sl.x0 - arrow), a->sy);
  }
}

// Sliders lie outside their area: the vertical one right of it, the
// horizontal one below it, each at its distance and of its width; they span
// the area's side (the callers keep that room free).
void place_sliders(Control& a) {
  if (Control* v = find_control(a.vslider)) {
    v->x0 = a.x1 + 1 + v->gap;
    v->x1 = v->x0 + v->thickness - 1;
    v->y0 = a.y0;
    v->y1 = a.y1;
  }
  if (Control* h = find_control(a.hslider)) {
    h->x0 = a.x0;
    h->x1 = a.x1;
    h->y0 = a.y1 + 1 + h->gap;
    h->y1 = h->y0 + h->thickness - 1;
  }
}

void scroll_area_to(Control& a, int x, int y) {
  int vw = view_width(a), vh = view_height(a);
  a.sx = std::clamp(x, 0, std::max(0, a.content_w - vw));
  a.sy = std::clamp(y, 0, std::max(0, a.content_h - vh));
  Sheet* s = sheet_of(&a);
  if (s && s->active && a.activity != 0) {
    draw_control(*s, a);
    for (int h : {a.vslider, a.hslider})
      if (Control* sl = find_control(h)) draw_control(*s, *sl);
    pxFlsh();
  }
}

void draw_scroll(Control& c) {
  if (c.frame) bevel(c.x0 - 1, c.y0 - 1, c.x1 + 1, c.y1 + 1, false);
  if (c.draw) {
    clip_view(c.x0, c.y0, c.x1, c.y1);
    c.draw(0, c.sx, c.sy, c.x0, c.y0, c.x1, c.y1, c.user);
    sheet_view();
  }
}

void draw_slider(Control& c) {
  Control* a = find_control(c.area);
  pxFgc(pal().face);
  pxRect(c.x0, c.y0, c.x1, c.y1);
  pxFgc(pal().dark);
  pxFrame(c.x0, c.y0, c.x1, c.y1);
  if (!a) return;
  const int arrow = c.thickness;
  const Track t = track_of(c, *a);
  if (c.vertical) {
    bevel(c.x0, c.y0, c.x1, c.y0 + arrow - 1, true);
    bevel(c.x0, c.y1 - arrow + 1, c.x1, c.y1, true);
    const int th = t.thumb;
    int ty = c.y0 + arrow + thumb_start(c, *a, t);
    pxFgc(pal().button);
    pxRect(c.x0 + 1, ty, c.x1 - 1, ty + th - 1);
    bevel(c.x0 + 1, ty, c.x1 - 1, ty + th - 1, true);
  } else {
    bevel(c.x0, c.y0, c.x0 + arrow - 1, c.y1, true);
    bevel(c.x1 - arrow + 1, c.y0, c.x1, c.y1, true);
    const int tw = t.thumb;
    int tx = c.x0 + arrow + thumb_start(c, *a, t);
    pxFgc(pal().button);
    pxRect(tx, c.y0 + 1, tx + tw - 1, c.y1 - 1);
    bevel(tx, c.y0 + 1, tx + tw - 1, c.y1 - 1, true);
  }
  // The keyboard's place: a dotted frame inside the thumb.
  const Sheet* s = sheet_of(&c);
  if (!s || s->key_focus.control != &c) return;
  const int start = (c.vertical ? c.y0 : c.x0) + arrow + thumb_start(c, *a, t) + 3, stop = start + t.thumb - 7;
  const int x0 = c.vertical ? c.x0 + 4 : start, x1 = c.vertical ? c.x1 - 4 : stop;
  const int y0 = c.vertical ? start : c.y0 + 4, y1 = c.vertical ? stop : c.y1 - 4;
  dotted_frame(x0, y0, x1, y1);
}
}  // namespace zw

using namespace zw;

int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int /*mode*/, int id) {
  Control* c = add_control(CtlKind::Escape, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), 1,
                           id);
  return c ? c->handle : 0;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
  Control* c = find_control(area);
  if (c && c->kind == CtlKind::Escape) c->move_events = on != 0;
}

void Set_Escape_Area_Keys(int area, int on) {
  Control* c = find_control(area);
  if (c && c->kind == CtlKind::Escape) c->key_region = on != 0;
}

// ---- Scrollable areas ----------------------------------------------------------------

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int activity, int id, int step_x, int step_y,
                              PS_SCROLL_FCT draw, void* user, int frame) {
  Control* c = add_control(CtlKind::Scroll, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1),
                           activity, id);
  if (!c) return 0;
  c->step_x = step_x > 0 ? step_x : 10;
  c->step_y = step_y > 0 ? step_y : 10;
  c->draw = draw;
  c->user = user;
  c->frame = frame != 0;
  c->content_w = c->x1 - c->x0 + 1;
  c->content_h = c->y1 - c->y0 + 1;
  return c->handle;
}

namespace {
int add_slider(int area, bool vertical, int step, int min_thumb, int width, int gap) {
  Control* a = find_control(area);
  if (!a || a->kind != CtlKind::Scroll) return 0;
  int& slot = vertical ? a->vslider : a->hslider;
  if (slot) return slot;
  Control* sl = add_control(CtlKind::Slider, a->x0, a->y0, a->x0, a->y0, a->activity, 0);
  if (!sl) return 0;
  sl->area = a->handle;
  sl->vertical = vertical;
  sl->arrow_step = std::max(0, step);
  sl->min_thumb = min_thumb > 0 ? min_thumb : 10;
  sl->thickness = width > 0 ? width : 17;
  sl->gap = std::max(0, gap);
  slot = sl->handle;
  place_sliders(*a);
  return sl->handle;
}

// A size argument of Reshape: > 0 replaces the setting.
void resize_slider(int handle, int step, int min_thumb) {
  Control* sl = find_control(handle);
  if (!sl) return;
  if (step > 0) sl->arrow_step = step;
  if (min_thumb > 0) sl->min_thumb = min_thumb;
}
}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int step, int min_thumb, int width, int gap) {
  return add_slider(area, true, step, min_thumb, width, gap);
}
int Add_HSlider_to_Scrollable_Area(int area, int step, int min_thumb, int width, int gap) {
  return add_slider(area, false, step, min_thumb, width, gap);
}
void Set_VSlider_Speed(int slider, double speed, double) {
  if (Control* c = find_control(slider)) c->speed = speed;
}
void Set_HSlider_Speed(int slider, double speed, double) {
  if (Control* c = find_control(slider)) c->speed = speed;
}
void Set_Slider_Reports_PS(int slider, int on) {
  Control* c = find_control(slider);
  if (c && c->kind == CtlKind::Slider) c->reports = on != 0;
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
  Control* a = find_control(area);
  if (!a || a->kind != CtlKind::Scroll) return;
  a->content_w = std::max(0, width);
  a->content_h = std::max(0, height);
  scroll_area_to(*a, a->sx, a->sy);
}

void Set_Scrollable_Area_PS(int area, int x, int y) {
  Control* a = find_control(area);
  if (a && a->kind == CtlKind::Scroll) scroll_area_to(*a, x, y);
}

void Inquire_Scrollable_Area_PS(int area, int* x, int* y) {
  Control* a = find_control(area);
  bool ok = a && a->kind == CtlKind::Scroll;
  if (x) *x = ok ? a->sx : 0;
  if (y) *y = ok ? a->sy : 0;
}

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int v_step, int v_thumb, int h_step,
                                int h_thumb) {
  Control* a = find_control(area);
  if (!a || a->kind != CtlKind::Scroll) return;
  Sheet* s = sheet_of(a);
  // the old place of the area and its sliders goes back to the sheet face
  bool shown = s && s->active;
  if (shown) {
    ViewScope vs;
    clip_to_sheet(*s);
    for (int h : {a->handle, a->vslider, a->hslider})
      if (Control* c = find_control(h)) sheet_face(c->x0 - 1, c->y0 - 1, c->x1 + 1, c->y1 + 1);
  }
  a->x0 = std::min(x0, x1);
  a->y0 = std::min(y0, y1);
  a->x1 = std::max(x0, x1);
  a->y1 = std::max(y0, y1);
  resize_slider(a->vslider, v_step, v_thumb);
  resize_slider(a->hslider, h_step, h_thumb);
  place_sliders(*a);
  if (shown) draw_sheet(*s);  // what the old place covered comes back
  scroll_area_to(*a, a->sx, a->sy);
}

void Refresh_Scrollable_Area_PS(int area) {
  Control* a = find_control(area);
  if (a && a->kind == CtlKind::Scroll) scroll_area_to(*a, a->sx, a->sy);
}

void Set_Scrollable_Area_Layout(int area, PS_AREA_LAYOUT_FCT describe) {
  Control* a = find_control(area);
  if (a && a->kind == CtlKind::Scroll) a->describe = describe;
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
  if (Control* a = find_control(area)) a->frame = flag != 0;
}

