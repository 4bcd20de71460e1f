// Slide controls: a horizontal track with a thumb, bound to an int between a
// least and a greatest value. A click on the track moves the thumb there and
// writes the value it stands for; the script's "set" writes a value directly.
#include <algorithm>

#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_parts.h"

namespace zw {
namespace {

constexpr int kSlideH = 18;     // height of the control
constexpr int kThumbW = 9;      // width of the thumb
constexpr int kTrackPad = kThumbW / 2 + 2;  // the thumb's centre stays this far inside

// The range is kept as smin (least) and smax (greatest), smin <= smax.
int clamped(const Control& c, int v) { return std::clamp(v, static_cast<int>(c.smin), static_cast<int>(c.smax)); }

int thumb_centre(const Control& c) {
  const int span = c.x1 - c.x0 - 2 * kTrackPad;
  const int range = static_cast<int>(c.smax - c.smin);
  const int v = c.ivar ? clamped(c, *c.ivar) : static_cast<int>(c.smin);
  return c.x0 + kTrackPad + (range > 0 ? static_cast<int>((long long)(v - c.smin) * span / range) : 0);
}

}  // namespace

void draw_slide(Control& c, bool grey) {
  sheet_face(c.x0, c.y0, c.x1, c.y1);
  const int my = (c.y0 + c.y1) / 2;
  bevel(c.x0 + kTrackPad - 2, my - 2, c.x1 - kTrackPad + 2, my + 2, false);
  const int tx = thumb_centre(c);
  pxFgc(grey ? pal().face : pal().button);
  pxRect(tx - kThumbW / 2, c.y0 + 1, tx + kThumbW / 2, c.y1 - 1);
  bevel(tx - kThumbW / 2, c.y0 + 1, tx + kThumbW / 2, c.y1 - 1, true);
}

void press_slide(Sheet& s, Control& c, int x) {
  const int span = c.x1 - c.x0 - 2 * kTrackPad;
  const int range = static_cast<int>(c.smax - c.smin);
  const int offset = std::clamp(x - c.x0 - kTrackPad, 0, std::max(span, 0));
  const int v = static_cast<int>(c.smin) + (span > 0 ? static_cast<int>(((long long)offset * range + span / 2) / span) : 0);
  if (c.ivar) *c.ivar = clamped(c, v);
  draw_control(s, c);
  pxFlsh();
  report(s, c);
}

bool slide_key(Sheet& s, Control& c, int key) {
  const int least = static_cast<int>(c.smin), greatest = static_cast<int>(c.smax);
  const int from = c.ivar ? clamped(c, *c.ivar) : least;
  int to = from;
  if (!range_key(key, from, least, greatest, 1, std::max(1, (greatest - least) / 10), &to)) return false;
  if (to == from) return true;
  if (c.ivar) *c.ivar = to;
  draw_control(s, c);
  pxFlsh();
  report(s, c);
  return true;
}

bool set_slide(Sheet& s, Control& c, int v) {
  if (v < c.smin || v > c.smax) return false;
  if (c.ivar) *c.ivar = v;
  report(s, c);
  return true;
}

}  // namespace zw

using namespace zw;

int Add_Slide_Control_to_PS(int x, int y, int activity, int id, int length, int least, int greatest, int* value) {
  Control* c = add_control(CtlKind::Slide, x, y, x + std::max(length, 2 * kTrackPad + 1) - 1, y + kSlideH - 1,
                           activity, id);
  if (!c) return 0;
  c->smin = std::min(least, greatest);
  c->smax = std::max(least, greatest);
  c->ivar = value;
  return c->handle;
}
