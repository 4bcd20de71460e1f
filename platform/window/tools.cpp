// Rubber band and rectangle, cross cursor, clipboard and the calculator.
#include "platform/window/tools.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/internal.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/sheet_parts.h"

namespace zw {
namespace {

// The tools' state: the rubber band's colour; the cross hair's colour, its
// rectangle, whether it is on and where, the row and column under it (kept
// and put back when it goes, so that a cursor in any colour stays visible on
// any background); the clipboard; the calculator's place, its own look
// (unset: that of the other sheets) and its own screen base (none: the
// sheets' base).
struct Tools_State {
  int band_colour = 3;
  int cross_colour = 0;
  // A right edge left of the left one means no rectangle, and the cross is then not drawn.
  int cross[4] = {0, 0, -1, -1};
  bool cross_on = false;
  // Where the cross was last shown, which is where it must be taken away, wherever the pointer is
  // by then.
  int cross_x = -1, cross_y = -1;
  std::vector<unsigned> cross_row, cross_col;
  // Differs from cross_on while the pointer is outside the rectangle: the cursor is on, but
  // nothing was drawn and nothing may be put back.
  bool cross_drawn = false;
  std::string clipboard;
  // A negative coordinate centres the calculator in that direction.
  int calc_x = -1, calc_y = -1;
  std::optional<SheetColours> calc_colours;
  std::optional<SheetShadow> calc_shadow;
  int calc_base[4] = {0, 0, -1, -1};
};
Tools_State T;


// Switches drawing to exclusive-or for its lifetime and then restores the former mode, so that
// drawing the same shape a second time removes it.
struct Xor {
  int op;
  Xor() : op(pxQBop()) { pxSBop(3); }
  ~Xor() { pxSBop(op); }
};


void cross_show(int x, int y) {
  if (T.cross[2] < T.cross[0] || x < T.cross[0] || x > T.cross[2] || y < T.cross[1] || y > T.cross[3]) return;
  // Both strips are grabbed before either line is drawn; otherwise the column would keep a pixel
  // of the row's line and bring it back later.
  T.cross_row = grab(T.cross[0], y, T.cross[2], y);
  T.cross_col = grab(x, T.cross[1], x, T.cross[3]);
  pxFgc(T.cross_colour);
  pxLine(T.cross[0], y, T.cross[2], y);
  pxLine(x, T.cross[1], x, T.cross[3]);
  T.cross_drawn = true;
}

// Needs the x and y given to cross_show and an unchanged rectangle, since the kept strips carry no
// position of their own.
void cross_hide(int x, int y) {
  if (!T.cross_drawn) return;
  put(x, T.cross[1], x, T.cross[3], T.cross_col);
  put(T.cross[0], y, T.cross[2], y, T.cross_row);
  T.cross_drawn = false;
}

// Drags from (x0, y0) until the release; shape 0 rectangle, 1 line.
int rubber(int x0, int y0, int* x1, int* y1, int shape, const char* call) {
  ensure_screen();
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // The band may leave the caller's view, so the whole screen is opened for the drag and the view
  // restored at the end.
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  int cx = x0, cy = y0;
  auto draw = [&] {
    Xor xr;
    pxFgc(T.band_colour);
    // The frame gets sorted corners, as the drag may go left or up; the end point handed back to
    // the caller is not sorted.
    if (shape == 0)
      pxFrame(std::min(x0, cx), std::min(y0, cy), std::max(x0, cx), std::max(y0, cy));
    else
      pxLine(x0, y0, cx, cy);
    pxFlsh();
  };
  // From here on exactly one band is on the screen: each change draws the old one again to remove
  // it, moves the end and draws the new one.
  draw();
  bool done = false;
  while (!done) {
    Event e;
    WaitResult r = wait_event(e, call, {}, -1);
    if (r != WaitResult::Event) continue;
    switch (e.type) {
      case EventType::MouseMove:
      case EventType::MouseUp:
      case EventType::MouseDown:
        // The event is applied first, because the new end is then read from M_XPOS and M_YPOS.
        apply_event(e);
        draw();
        cx = M_XPOS;
        cy = M_YPOS;
        draw();
        if (e.type == EventType::MouseUp && e.button == 1) done = true;
        break;
      case EventType::Key:
        // Escape moves the end back to the start, so the caller gets the start point and the
        // result 0. Return (13) keeps the end reached so far.
        if (e.value == 27) {
          draw();
          cx = x0;
          cy = y0;
          draw();
          done = true;
        } else if (e.value == 13) {
          done = true;
        }
        break;
      case EventType::Close:
        // A close request is passed on but does not end the drag.
        apply_event(e);
        break;
      default:
        break;
    }
  }
  draw();  // removes it
  pxView(vx0, vy0, vx1, vy1);
  if (x1) *x1 = cx;
  if (y1) *y1 = cy;
  trace("rubber", std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(cx) + " " + std::to_string(cy));
  // Zero also for a press and release on the same spot.
  return cx != x0 || cy != y0 ? 1 : 0;
}

// ---- Calculator ---------------------------------------------------------------------

struct Parser {
  // Only a reference: the text must outlive the parser.
  const std::string& t;
  size_t i = 0;
  // Once false it stays false; parsing runs on and the value is dropped by calc_eval.
  bool ok = true;
  int depth = 0;
  explicit Parser(const std::string& s) : t(s) {}
  void blanks() {
    while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
  }
  // A number, a parenthesis or a signed primary. The sign is taken here, below power(), so it
  // binds tighter than '^': "-2^2" gives 4, and "2^-1" gives 0.5.
  double primary() {
    blanks();
    // Limits the recursion through nested signs and parentheses; deeper input fails the parse.
    if (++depth > 100) {
      ok = false;
      return 0;
    }
    double v = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
      bool neg = t[i] == '-';
      ++i;
      v = primary();
      --depth;
      return neg ? -v : v;
    }
    if (i < t.size() && t[i] == '(') {
      ++i;
      v = sum();
      blanks();
      if (i < t.size() && t[i] == ')')
        ++i;
      else
        ok = false;
    } else {
      std::string num;
      while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.' || t[i] == ','))
      {
        // A decimal comma is taken as a point: "1,5" is read as 1.5.
        num.push_back(t[i] == ',' ? '.' : t[i]);
        ++i;
      }
      if (i < t.size() && (t[i] == 'e' || t[i] == 'E') && !num.empty()) {
        num.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) num.push_back(t[i++]);
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) num.push_back(t[i++]);
      }
      char* end = nullptr;
      v = num.empty() ? 0 : std::strtod(num.c_str(), &end);
      // strtod must use up everything collected: "1.2.3" stops at the second point and "2e" at the
      // e, and both fail.
      if (num.empty() || *end) ok = false;
    }
    --depth;
    return v;
  }
  double power() {
    double b = primary();
    blanks();
    if (i < t.size() && t[i] == '^') {
      ++i;
      // Calling itself for the exponent groups from the right: "2^3^2" is 2^9 = 512.
      double e = power();
      return std::pow(b, e);
    }
    return b;
  }
  double product() {
    double v = power();
    for (;;) {
      blanks();
      if (i < t.size() && (t[i] == '*' || t[i] == '/')) {
        char op = t[i++];
        double w = power();
        // Groups from the left, "8/4/2" giving 1. Dividing by zero is not caught here; the
        // infinity of "1/0" is turned down in calc_eval.
        v = op == '*' ? v * w : v / w;
      } else {
        return v;
      }
    }
  }
  // The lowest level, which primary() enters again for each parenthesis; "10-4-3" gives 3.
  double sum() {
    double v = product();
    for (;;) {
      blanks();
      if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        char op = t[i++];
        double w = product();
        v = op == '+' ? v + w : v - w;
      } else {
        return v;
      }
    }
  }
};


// Puts the calculator's look in place of the sheets' while it runs.
struct CalculatorLook {
  // The sheets' look is saved by these initialisers before the constructor body replaces it; the
  // destructor puts it back however Run_Calculator returns.
  SheetColours colours = pal();
  SheetShadow shadow = sheet_shadow();
  CalculatorLook() {
    if (T.calc_colours) pal() = *T.calc_colours;
    if (T.calc_shadow) sheet_shadow() = *T.calc_shadow;
  }
  ~CalculatorLook() {
    pal() = colours;
    sheet_shadow() = shadow;
  }
};

}  // namespace

bool calc_eval(const std::string& text, double* out) {
  Parser p(text);
  double v = p.sum();
  p.blanks();
  // The whole text must be used up: "2 3" parses as 2 and fails on the remainder. An empty text
  // fails too, and *out is written only on success.
  if (!p.ok || p.i != text.size() || !std::isfinite(v)) return false;
  if (out) *out = v;
  return true;
}

}  // namespace zw

using namespace zw;

int Rubber_Rectangle(int x0, int y0, int* x1, int* y1) { return rubber(x0, y0, x1, y1, 0, "Rubber_Rectangle"); }
int Rubber_Band(int x0, int y0, int* x1, int* y1) { return rubber(x0, y0, x1, y1, 1, "Rubber_Band"); }
void Set_Rubber_Band_Color(int colour) { T.band_colour = colour; }

void SetCrossCursorColor(int colour) { T.cross_colour = colour; }
void SetCrossCursorRectangle(int x0, int y0, int x1, int y1) {
  bool on = T.cross_on;
  // The cross goes before the rectangle changes, as cross_hide puts the strips back by the old
  // edges. It returns afterwards at the pointer's current place.
  if (on) SetCrossCursorActivity(0);
  T.cross[0] = std::min(x0, x1);
  T.cross[1] = std::min(y0, y1);
  T.cross[2] = std::max(x0, x1);
  T.cross[3] = std::max(y0, y1);
  if (on) SetCrossCursorActivity(1);
}
void SetCrossCursorActivity(int on) {
  ensure_screen();
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  // Switching on twice or off twice does nothing, so the kept strips are never overwritten by a
  // grab that contains the cross.
  if (on && !T.cross_on) {
    T.cross_x = M_XPOS;
    T.cross_y = M_YPOS;
    cross_show(T.cross_x, T.cross_y);
    T.cross_on = true;
  } else if (!on && T.cross_on) {
    cross_hide(T.cross_x, T.cross_y);
    T.cross_on = false;
  }
  pxView(vx0, vy0, vx1, vy1);
  pxFlsh();
}
void UpdateCrossCursor() {
  // Without movement nothing is redrawn, which avoids flicker.
  if (!T.cross_on || (M_XPOS == T.cross_x && M_YPOS == T.cross_y)) return;
  SetCrossCursorActivity(0);
  SetCrossCursorActivity(1);
}

void QMUSetClipboardText(const char* text) {
  T.clipboard = text ? text : "";
  trace("clipboard", T.clipboard);
}

int QMUGetClipboardText(char* buffer, int capacity) {
  if (!buffer || capacity <= 0) return 0;
  // Cuts the text to leave room for the final zero, which the result does not count: "Hallo" with
  // capacity 4 gives "Hal" and 3.
  size_t n = std::min(T.clipboard.size(), static_cast<size_t>(capacity - 1));
  std::memcpy(buffer, T.clipboard.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

void Set_Calculator_Colours(int face, int frame, int light, int dark, int display, int key, int title_bar, int text) {
  // Starts from the sheets' colours at the time of this call, so entries not named here keep them
  // even if the sheets change later.
  SheetColours c = pal();
  c.face = face;
  c.frame = frame;
  c.light = light;
  c.dark = dark;
  c.edit_bg = display;
  c.button = key;
  c.title_bar = title_bar;
  c.text = text;
  c.edit_text = text;
  T.calc_colours = c;
}
void zw::reset_calculator_look() {
  T.calc_colours.reset();
  T.calc_shadow.reset();
}
void Set_Calculator_Shadow(int dx, int dy, int colour, int density) {
  T.calc_shadow = SheetShadow{dx, dy, colour, std::clamp(density, 0, 100)};
}
void Set_Calculator_Position(int x, int y) {
  T.calc_x = x;
  T.calc_y = y;
}
namespace zw {
void reset_calc_base() {
  T.calc_base[0] = 0, T.calc_base[1] = 0, T.calc_base[2] = -1, T.calc_base[3] = -1;
}
}  // namespace zw

void Set_Calc_Sheet_Screen_Base(int x0, int y0, int x1, int y1) {
  // Sorted corners never look like the "none" setting, whose right edge lies left of its left one.
  T.calc_base[0] = std::min(x0, x1);
  T.calc_base[1] = std::min(y0, y1);
  T.calc_base[2] = std::max(x0, x1);
  T.calc_base[3] = std::max(y0, y1);
}

int Run_Calculator(double* value) {
  ensure_screen();
  int w = 260, h = 200;
  int x0 = T.calc_x >= 0 ? T.calc_x : (NPIXEL_X - w) / 2, y0 = T.calc_y >= 0 ? T.calc_y : (NPIXEL_Y - h) / 2;
  int x1 = x0 + w - 1, y1 = y0 + h - 1;
  if (T.calc_base[2] >= T.calc_base[0])
    fit_frame(&x0, &y0, &x1, &y1, T.calc_base[0], T.calc_base[1], T.calc_base[2], T.calc_base[3]);
  else
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  char expr[61] = "";
  if (value) std::snprintf(expr, sizeof expr, "%.10g", *value);
  // Stands before the sheet is defined and lasts until after it is removed, so the whole sheet is
  // drawn in the calculator's look.
  CalculatorLook look;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Rechner", 24, 0);
  Add_Text_to_PS(x0 + 10, y0 + 32, 1, 1, 24, expr);
  Set_Text_Button_to_ScrollMode(1, sizeof expr);
  static const char* keys[] = {"7", "8", "9", "/", "4", "5", "6", "*", "1", "2", "3", "-", "0", ",", "^", "+"};
  // Key k gets the id 100 + k, four to a row: "5" is k = 5, so id 105 in the second column of the
  // second row.
  for (int k = 0; k < 16; ++k)
    Add_Single_Button_to_PS(x0 + 10 + (k % 4) * 40, y0 + 60 + (k / 4) * 26, 1, 100 + k, keys[k], nullptr, 0);
  Add_Single_Button_to_PS(x0 + 180, y0 + 60, 1, 3, " = ", nullptr, 0);
  Add_Single_Button_to_PS(x0 + 180, y0 + 86, 1, 4, " C ", nullptr, 0);
  Add_Single_Button_to_PS(x0 + 10, y1 - 30, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x1 - 46, y1 - 30, 1, 5, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  int result = 0;
  for (;;) {
    int id = Edit_Prop_Sheet();
    // Leaving this way returns 0 and does not touch *value.
    if (id == 2) break;
    if (id >= 100 && id < 116) {
      size_t n = std::strlen(expr);
      // One place stays free for the final zero, so at most 60 characters fit; further keys are
      // ignored.
      if (n + 1 < sizeof expr) {
        expr[n] = keys[id - 100][0];
        expr[n + 1] = '\0';
      }
    } else if (id == 4) {
      expr[0] = '\0';
    } else if (id == 3 || id == 5 || id == 1) {
      double v;
      if (calc_eval(expr, &v)) {
        std::snprintf(expr, sizeof expr, "%.10g", v);
        if (id == 5) {
          // The caller gets the full value, not the one rounded to ten digits for display.
          if (value) *value = v;
          result = 1;
          break;
        }
      } else if (id == 5) {
        PrintMessage("Der Ausdruck ist keine Zahl.");
      }
    }
    Change_Activity_PS(1, 1);  // shows the new text
  }
  Undefine_Prop_Sheet();
  return result;
}
