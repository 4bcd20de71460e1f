// The framebuffer, the viewport, buffering and saved rectangles.
#include "platform/window/screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/desktop/qmu.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/internal.h"

// Copies of the framebuffer's size, kept in step by resize_screen.
int NPIXEL_X = 0;
int NPIXEL_Y = 0;

namespace zw {
namespace {
struct Placement {
  bool set = false;
  int x = 0, y = 0, w = 0, h = 0, state = 0;
};
// The corners stay exactly as the caller gave them, possibly swapped, because the restore compares
// them; the pixels are stored row by row from the sorted rectangle.
struct SavedRect {
  int x0, y0, x1, y1;
  std::vector<unsigned> px;
};
// The screen and its flags, the window's placement, the saved rectangles,
// whether the frame changed since it was last shown and when that was.
struct Screen_State {
  Screen screen;
  int flags = 0;
  Placement place;
  std::vector<SavedRect> saved;
  bool dirty = false;
  long long last_show = 0;
};
Screen_State Z;

// Puts a rectangle onto the screen; false when nothing of it is left.
bool fit(int& x0, int& y0, int& x1, int& y1) {
  // Sorting comes before clipping. On a screen 860 wide, 900 to 850 becomes 850 to 859, while 900
  // to 950 becomes 900 to 859, and the crossed ends make the result false.
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, Z.screen.width - 1);
  y1 = std::min(y1, Z.screen.height - 1);
  return x0 <= x1 && y0 <= y1;
}
}  // namespace

Screen& screen() { return Z.screen; }

const std::vector<unsigned>& frame_pixels() {
  ensure_screen();
  return Z.screen.px;
}

void ensure_screen() {
  // A width of 0 means no screen has been made yet. Later calls return here at once, so the public
  // functions can call this first every time.
  if (Z.screen.width > 0) return;
  int w = 0, h = 0;
  QMUGetScreenSize(&w, &h);
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
    w = 1024;
    h = 768;
  }
  resize_screen(w, h);
  reset_palette();
}

void resize_screen(int width, int height) {
  width = std::clamp(width, 1, 8192);
  height = std::clamp(height, 1, 8192);
  std::vector<unsigned> px(static_cast<size_t>(width) * height, 0);
  // The part common to the old and new sizes keeps its pixels and the rest stays 0. The copy goes
  // by coordinates because the row length changes with the width. On the first call the old size
  // is 0 and nothing is copied.
  for (int y = 0; y < std::min(height, Z.screen.height); ++y)
    for (int x = 0; x < std::min(width, Z.screen.width); ++x)
      px[static_cast<size_t>(y) * width + x] = Z.screen.px[static_cast<size_t>(y) * Z.screen.width + x];
  Z.screen.px.swap(px);
  Z.screen.width = width;
  Z.screen.height = height;
  // A resize drops the viewport the program had set and opens it to the whole new screen.
  Z.screen.vx0 = Z.screen.vy0 = 0;
  Z.screen.vx1 = width - 1;
  Z.screen.vy1 = height - 1;
  NPIXEL_X = width;
  NPIXEL_Y = height;
}

// Unbuffered drawing shows at once, but at most about 60 times a second: a
// picture of many lines would otherwise send the whole frame for each line.
// Whatever is left unshown (buffered drawing too) is shown when the program
// next waits for the user (show_pending), so the user always sees the
// finished screen.
void drawn() {
  if (!front_end()) return;
  // The mark is set before the early returns, so buffered or too frequent drawing is remembered
  // until show_pending or pxFlsh sends it.
  Z.dirty = true;
  if (Z.screen.buffered) return;
  long long now = now_ms();
  if (now - Z.last_show >= 16) show_pending();
}

void show_pending() {
  if (!Z.dirty || !front_end()) return;
  Z.dirty = false;
  Z.last_show = now_ms();
  front_end()->show(Z.screen);
}

void shown() { Z.dirty = false; }

// Pixels off the screen are read as 0 rather than left out, so the result has one entry for every
// position of the rectangle, which is the count put insists on.
std::vector<unsigned> grab(int x0, int y0, int x1, int y1) {
  Screen& sc = Z.screen;
  std::vector<unsigned> out;
  if (x1 < x0 || y1 < y0) return out;
  out.reserve(static_cast<size_t>(x1 - x0 + 1) * (y1 - y0 + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      out.push_back(x >= 0 && y >= 0 && x < sc.width && y < sc.height ? sc.px[static_cast<size_t>(y) * sc.width + x]
                                                                        : 0u);
  return out;
}

// The counterpart of grab. It writes past the viewport's limits and clips at the screen alone; k
// also advances over positions off the screen, so the remaining pixels keep their places.
void put(int x0, int y0, int x1, int y1, const std::vector<unsigned>& px) {
  Screen& sc = Z.screen;
  if (x1 < x0 || y1 < y0 || px.size() != static_cast<size_t>(x1 - x0 + 1) * (y1 - y0 + 1)) return;
  size_t k = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x, ++k)
      if (x >= 0 && y >= 0 && x < sc.width && y < sc.height) sc.px[static_cast<size_t>(y) * sc.width + x] = px[k];
  drawn();
}

void draw_shadow(int x0, int y0, int x1, int y1, int dx, int dy, int colour, int density) {
  if ((dx == 0 && dy == 0) || density <= 0) return;
  // 4x4 ordered-dither thresholds: a pixel is set when its threshold lies
  // below the density, so the dots spread evenly at every density.
  static const int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  Screen& sc = Z.screen;
  unsigned rgb = colour_rgb(colour);
  for (int y = y0 + dy; y <= y1 + dy; ++y)
    for (int x = x0 + dx; x <= x1 + dx; ++x) {
      if (x < 0 || y < 0 || x >= sc.width || y >= sc.height) continue;
      // The area of the rectangle itself is left alone, so the shadow may be drawn before or after
      // the sheet that casts it.
      if (x >= x0 && x <= x1 && y >= y0 && y <= y1) continue;
      // With density 50 a threshold of 7 gives 700 < 800 and is set, while 8 gives 800 and is
      // skipped, so 8 of 16 dots are drawn. Density 100 sets all 16. The pattern follows screen
      // coordinates, so shadows that meet share one grid.
      if (kOrder[y & 3][x & 3] * 100 >= density * 16) continue;
      sc.px[static_cast<size_t>(y) * sc.width + x] = rgb;
    }
  drawn();
}

// Grows a rectangle to take in its shadow on whichever side it falls: x from 10 to 20 with dx = -4
// becomes 6 to 20, and with dx = 4 it becomes 10 to 24.
void add_shadow(int& x0, int& y0, int& x1, int& y1, int dx, int dy) {
  x0 = std::min(x0, x0 + dx);
  x1 = std::max(x1, x1 + dx);
  y0 = std::min(y0, y0 + dy);
  y1 = std::max(y1, y1 + dy);
}

bool in_view(int x, int y) {
  return x >= Z.screen.vx0 && x <= Z.screen.vx1 && y >= Z.screen.vy0 && y <= Z.screen.vy1;
}

void plot(int x, int y, unsigned rgb) {
  // The viewport test is the only bound on the index below; it suffices because pxView and
  // resize_screen keep the viewport inside the framebuffer.
  if (!in_view(x, y)) return;
  unsigned& p = Z.screen.px[static_cast<size_t>(y) * Z.screen.width + x];
  // Raster operation 3 is exclusive-or, so plotting the same colour twice brings the old pixel
  // back; the mask keeps the unused top byte 0. The frame is not marked as changed here, which
  // takes a call of drawn.
  p = raster_op() == 3 ? (p ^ rgb) & 0xFFFFFF : rgb;
}

}  // namespace zw

using zw::Z;

int Init_Grafik_Mode() {
  zw::ensure_screen();
  int w = 0, h = 0;
  QMUGetScreenSize(&w, &h);
  // A size given through QMUSetCreateWindowPos wins over the desktop's. When it is not positive or
  // exceeds 8192, only the position from that call is used.
  if (zw::Z.place.set && zw::Z.place.w > 0 && zw::Z.place.h > 0 && zw::Z.place.w <= 8192 && zw::Z.place.h <= 8192) {
    w = zw::Z.place.w;
    h = zw::Z.place.h;
  }
  if (w > 0 && h > 0 && (w != Z.screen.width || h != Z.screen.height)) zw::resize_screen(w, h);
  // Setting the mode clears the screen: nothing of an earlier session shows.
  std::fill(Z.screen.px.begin(), Z.screen.px.end(), 0u);
  zw::reset_palette();
  zw::reset_mouse_area();
  zw::reset_status_line();
  zw::reset_sheet_base();
  zw::reset_move_win_base();
  zw::reset_calc_base();
  if (!zw::open_front_end(Z.screen.width, Z.screen.height)) return 1;
  // The window can be moved only once open_front_end has made it, so the wanted position is
  // applied afterwards.
  if (zw::Z.place.set && zw::front_end()) zw::front_end()->move_window(zw::Z.place.x, zw::Z.place.y);
  Z.screen.open = true;
  Z.screen.buffered = true;
  zw::trace("screen", std::to_string(Z.screen.width) + "x" + std::to_string(Z.screen.height) +
                          (zw::headless() ? " headless" : " x11"));
  return 0;
}

void Exit_Grafik_Mode() {
  zw::close_front_end();
  Z.screen.open = false;
}

void pxView(int x0, int y0, int x1, int y1) {
  zw::ensure_screen();
  if (!zw::fit(x0, y0, x1, y1)) {
    // Nothing of it on the screen: an empty viewport clips everything.
    Z.screen.vx0 = Z.screen.vy0 = 0;
    // With the right edge at -1, in_view fails for every point.
    Z.screen.vx1 = Z.screen.vy1 = -1;
    return;
  }
  Z.screen.vx0 = x0;
  Z.screen.vy0 = y0;
  Z.screen.vx1 = x1;
  Z.screen.vy1 = y1;
}

void pxQVwp(int* x0, int* y0, int* x1, int* y1) {
  zw::ensure_screen();
  if (x0) *x0 = Z.screen.vx0;
  if (y0) *y0 = Z.screen.vy0;
  if (x1) *x1 = Z.screen.vx1;
  if (y1) *y1 = Z.screen.vy1;
}

// Usual pairing: old = pxBuff(-1), draw, pxBuff(old). Switching off, by -1 or 0, also sends the
// frame at once, so drawing buffered until then becomes visible.
int pxBuff(int state) {
  zw::ensure_screen();
  int previous = Z.screen.buffered ? 1 : 0;
  if (state == -1 || state == 0) {
    Z.screen.buffered = false;
    if (zw::front_end()) zw::front_end()->show(Z.screen);
  } else {
    Z.screen.buffered = true;
  }
  return previous;
}

void pxFlsh() {
  zw::ensure_screen();
  // Tickers run before the frame is sent, so whatever they draw is part of it.
  zw::run_tickers();
  if (zw::front_end()) {
    zw::front_end()->show(Z.screen);
    zw::shown();
  }
}

int pxGetFlags() { return Z.flags; }
void pxSetFlags(int flags) { Z.flags = flags; }

// Layout of a caller-owned save: four ints (the rectangle) then the pixels.
long pxQSvR(int x0, int y0, int x1, int y1) {
  // The corners are sorted as in pxSvRc, so both arrive at the same size. A 10 x 10 rectangle
  // takes 16 + 400 = 416 bytes with four-byte ints.
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  return static_cast<long>(4 * sizeof(int)) +
         static_cast<long>(x1 - x0 + 1) * static_cast<long>(y1 - y0 + 1) * static_cast<long>(sizeof(unsigned));
}

void pxSvRc(int x0, int y0, int x1, int y1, void* buffer) {
  zw::ensure_screen();
  if (!buffer) return;
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  int head[4] = {x0, y0, x1, y1};
  std::vector<unsigned> px = zw::grab(x0, y0, x1, y1);
  auto* out = static_cast<unsigned char*>(buffer);
  std::memcpy(out, head, sizeof head);
  // The buffer must hold at least the bytes pxQSvR gives for this rectangle; its length is not
  // known here.
  std::memcpy(out + sizeof head, px.data(), px.size() * sizeof(unsigned));
}

void pxStRc(const void* buffer) {
  zw::ensure_screen();
  if (!buffer) return;
  int head[4];
  const auto* in = static_cast<const unsigned char*>(buffer);
  std::memcpy(head, in, sizeof head);
  // pxSvRc stores sorted corners, so crossed ones cannot come from it and nothing is drawn.
  if (head[2] < head[0] || head[3] < head[1]) return;
  std::vector<unsigned> px(static_cast<size_t>(head[2] - head[0] + 1) * (head[3] - head[1] + 1));
  std::memcpy(px.data(), in + sizeof head, px.size() * sizeof(unsigned));
  zw::put(head[0], head[1], head[2], head[3], px);
}

int Save_Screen_Rectangle(int x0, int y0, int x1, int y1) {
  zw::ensure_screen();
  // The rectangle as the caller gave it is the key of the restore.
  Z.saved.push_back({x0, y0, x1, y1, zw::grab(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1))});
  return 0;
}

int Restore_Screen_Rectangle(int x0, int y0, int x1, int y1) {
  zw::ensure_screen();
  // Searched from the newest save backwards, so of two saves of one rectangle the later is put
  // back first.
  for (size_t i = Z.saved.size(); i-- > 0;) {
    zw::SavedRect& s = Z.saved[i];
    if (s.x0 != x0 || s.y0 != y0 || s.x1 != x1 || s.y1 != y1) continue;
    zw::put(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), s.px);
    // s refers into this list, so the pixels are put back before it is cut. With saves A, B, C,
    // restoring B drops B and C and leaves A.
    Z.saved.resize(i);
    return 0;
  }
  return -1;
}

void QMUSetCreateWindowPos(int x, int y, int width, int height, int state) {
  // Merely remembered: an open window does not move, and the values take effect at the next
  // Init_Grafik_Mode.
  zw::Z.place = {true, x, y, width, height, state};
}

int QMUGetCreateWindowPos(int* x, int* y, int* width, int* height, int* state) {
  if (Z.screen.width <= 0) return -1;
  int px = zw::Z.place.x, py = zw::Z.place.y;
  // Without a front end the position last asked for is reported instead of a real one.
  if (zw::front_end()) zw::front_end()->window_position(px, py);
  if (x) *x = px;
  if (y) *y = py;
  if (width) *width = Z.screen.width;
  if (height) *height = Z.screen.height;
  if (state) *state = zw::Z.place.state;
  return 0;
}

unsigned long Available_Extended_Memory() {
  // "MemAvailable:   123456 kB" in /proc/meminfo.
  FILE* f = std::fopen("/proc/meminfo", "r");
  if (!f) return 0;
  char line[256];
  unsigned long kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "MemAvailable: %lu kB", &kb) == 1) break;
  std::fclose(f);
  // The file counts in units of 1024 bytes. If it has no such line, kb is still 0 and so is the
  // result.
  return kb * 1024ul;
}
