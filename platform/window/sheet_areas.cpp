// Property sheets: escape areas, scrollable areas and their sliders.
#include "platform/window/sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/window/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/font.h"
#include "platform/window/help.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_parts.h"

namespace zw {

void slider_click(Control& sl, int x, int y) {
  Control* a = find_control(sl.area);
  if (!a) return;
  int vw = a->x1 - a->x0 + 1, vh = a->y1 - a->y0 + 1;
  if (sl.vertical) {
    int len = sl.y1 - sl.y0 + 1 - 2 * 17;
    int range = std::max(0, a->content_h - vh);
    if (y < sl.y0 + 17)
      scroll_area_to(*a, a->sx, a->sy - a->step_y);
    else if (y > sl.y1 - 17)
      scroll_area_to(*a, a->sx, a->sy + a->step_y);
    else if (len > 0)
      scroll_area_to(*a, a->sx, range * (y - sl.y0 - 17) / len);
  } else {
    int len = sl.x1 - sl.x0 + 1 - 2 * 17;
    int range = std::max(0, a->content_w - vw);
    if (x < sl.x0 + 17)
      scroll_area_to(*a, a->sx - a->step_x, a->sy);
    else if (x > sl.x1 - 17)
      scroll_area_to(*a, a->sx + a->step_x, a->sy);
    else if (len > 0)
      scroll_area_to(*a, range * (x - sl.x0 - 17) / len, a->sy);
  }
}

void scroll_area_to(Control& a, int x, int y) {
  int vw = a.x1 - a.x0 + 1, vh = a.y1 - a.y0 + 1;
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
  pxFgc(kFace);
  pxRect(c.x0, c.y0, c.x1, c.y1);
  pxFgc(kDark);
  pxFrame(c.x0, c.y0, c.x1, c.y1);
  if (!a) return;
  if (c.vertical) {
    bevel(c.x0, c.y0, c.x1, c.y0 + 16, true);
    bevel(c.x0, c.y1 - 16, c.x1, c.y1, true);
    int len = c.y1 - c.y0 + 1 - 34, vh = a->y1 - a->y0 + 1;
    int range = std::max(0, a->content_h - vh);
    int th = range > 0 ? std::max(10, len * vh / std::max(1, a->content_h)) : len;
    int ty = c.y0 + 17 + (range > 0 ? (len - th) * a->sy / range : 0);
    pxFgc(kButton);
    pxRect(c.x0 + 1, ty, c.x1 - 1, ty + th - 1);
    bevel(c.x0 + 1, ty, c.x1 - 1, ty + th - 1, true);
  } else {
    bevel(c.x0, c.y0, c.x0 + 16, c.y1, true);
    bevel(c.x1 - 16, c.y0, c.x1, c.y1, true);
    int len = c.x1 - c.x0 + 1 - 34, vw = a->x1 - a->x0 + 1;
    int range = std::max(0, a->content_w - vw);
    int tw = range > 0 ? std::max(10, len * vw / std::max(1, a->content_w)) : len;
    int tx = c.x0 + 17 + (range > 0 ? (len - tw) * a->sx / range : 0);
    pxFgc(kButton);
    pxRect(tx, c.y0 + 1, tx + tw - 1, c.y1 - 1);
    bevel(tx, c.y0 + 1, tx + tw - 1, c.y1 - 1, true);
  }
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
int add_slider(int area, bool vertical) {
  Control* a = find_control(area);
  if (!a || a->kind != CtlKind::Scroll) return 0;
  int& slot = vertical ? a->vslider : a->hslider;
  if (slot) return slot;
  Control* sl = nullptr;
  if (vertical) {
    a->x1 -= 17;
    sl = add_control(CtlKind::Slider, a->x1 + 1, a->y0, a->x1 + 17, a->y1, a->activity, 0);
  } else {
    a->y1 -= 17;
    sl = add_control(CtlKind::Slider, a->x0, a->y1 + 1, a->x1, a->y1 + 17, a->activity, 0);
    if (Control* v = find_control(a->vslider)) v->y1 = a->y1;
  }
  if (!sl) return 0;
  sl->area = a->handle;
  sl->vertical = vertical;
  slot = sl->handle;
  return sl->handle;
}
}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return add_slider(area, true); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return add_slider(area, false); }
void Set_VSlider_Speed(int slider, double speed, double) {
  if (Control* c = find_control(slider)) c->speed = speed;
}
void Set_HSlider_Speed(int slider, double speed, double) {
  if (Control* c = find_control(slider)) c->speed = speed;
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

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int, int, int, int) {
  Control* a = find_control(area);
  if (!a || a->kind != CtlKind::Scroll) return;
  a->x0 = std::min(x0, x1);
  a->y0 = std::min(y0, y1);
  a->x1 = std::max(x0, x1);
  a->y1 = std::max(y0, y1);
  if (Control* v = find_control(a->vslider)) {
    a->x1 -= 17;
    v->x0 = a->x1 + 1;
    v->x1 = a->x1 + 17;
    v->y0 = a->y0;
    v->y1 = a->y1;
  }
  if (Control* h = find_control(a->hslider)) {
    a->y1 -= 17;
    h->x0 = a->x0;
    h->x1 = a->x1;
    h->y0 = a->y1 + 1;
    h->y1 = a->y1 + 17;
    if (Control* v = find_control(a->vslider)) v->y1 = a->y1;
  }
  scroll_area_to(*a, a->sx, a->sy);
}

void Refresh_Scrollable_Area_PS(int area) {
  Control* a = find_control(area);
  if (a && a->kind == CtlKind::Scroll) scroll_area_to(*a, a->sx, a->sy);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
  if (Control* a = find_control(area)) a->frame = flag != 0;
}

