// Busy buttons: push buttons that show, from their report until their sheet
// waits for the user again, that the program is working on the press.
#include <algorithm>
#include <string>

#include "platform/palette/colour.h"
#include "platform/window/internal.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_parts.h"

namespace zw {
namespace {

// The busy look (Set_Busy_Button_Colours); until set, the sheets' colours
// and an amber mark.
struct BusyColours {
  bool set = false;
  int face = 0, light = 0, line = 0, button = 0, shadow = 0, text = 0, mark = 0;
} g_busy;

BusyColours busy_colours() {
  if (g_busy.set) return g_busy;
  const SheetColours& p = pal();
  return {true, p.face, p.light, p.frame, p.button, p.dark, p.text, Nearest_RGB_Color(240, 170, 0)};
}

constexpr int kMarkH = 4;       // the running mark along the bottom
constexpr int kStripe = 4;      // its stripes' width
}  // namespace

void draw_busy_face(Control& c) {
  const BusyColours k = busy_colours();
  // Sunken: dark edges top and left, light ones bottom and right, in a frame.
  framed_box(c.x0, c.y0, c.x1, c.y1, k.face, k.line, k.shadow, k.light);
  // Stripes of the mark and the button colour.
  const int my0 = c.y1 - 1 - kMarkH, my1 = c.y1 - 2;
  for (int x = c.x0 + 2; x <= c.x1 - 2; x += kStripe) {
    pxFgc((x - c.x0 - 2) / kStripe % 2 == 0 ? k.mark : k.button);
    pxRect(x, my0, std::min(x + kStripe - 1, c.x1 - 2), my1);
  }
  std::string t = c.text;
  const size_t e = t.find_last_not_of(' ');
  t = e == std::string::npos ? "" : t.substr(0, e + 1);
  FontScope f(c.text_font);
  const int tw = pxTextWidth(t.c_str(), static_cast<int>(t.size()));
  ViewScope keep;
  clip_view(c.x0 + 2, c.y0 + 2, c.x1 - 2, my0 - 1);
  text_at(c.x0 + (c.x1 - c.x0 + 1 - tw) / 2 + 1, base_line(c.y0, my0 - c.y0) + 1, t, k.text, c.text_font);
}

void start_busy(Sheet& s, int id) {
  for (auto& c : s.controls)
    if (c->busy_button && (c->id ? c->id : c->handle) == id && c->activity > 0) {
      c->busy = true;
      redraw(c.get());
    }
}

void end_busy(Sheet& s) {
  for (auto& c : s.controls)
    if (c->busy) {
      c->busy = false;
      redraw(c.get());
    }
}

}  // namespace zw

using namespace zw;

int Add_Busy_Button_to_PS(int x, int y, int activity, int id, const char* text) {
  const int handle = Add_Single_Button_to_PS(x, y, activity, id, text ? text : "", nullptr, 0);
  Control* c = find_control(handle);
  if (!c) return 0;
  // Room for the mark under the caption.
  c->y1 += kMarkH;
  c->busy_button = true;
  return handle;
}

void Set_Busy_Button_Colours(int face, int light, int line, int button, int shadow, int text, int mark) {
  g_busy = {true, face, light, line, button, shadow, text, mark};
}

namespace zw {
void reset_busy_colours() { g_busy = {}; }
}  // namespace zw
