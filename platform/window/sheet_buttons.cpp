// Property sheets: push buttons, help buttons, yes/no toggles and radio
// buttons, with the library's button pictures.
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

namespace {

// ---- Built-in button pictures (36 x 22, one bit a pixel) -----------------------------

constexpr int kPicW = 36, kPicH = 22, kPicBpr = 5;
// A row takes 5 bytes for its 36 pixels, the leftmost pixel in the high bit of its byte, so the
// last four bits of a row stay clear. This is the layout draw_raster hands on to pxMask.
struct PicBits {
  unsigned char bits[kPicH * kPicBpr] = {};
  void set(int x, int y) {
    // The strokes are drawn thick without a look at the edges. Without this test a pixel right of
    // the picture could land in the next row, and one below it past the array.
    if (x < 0 || y < 0 || x >= kPicW || y >= kPicH) return;
    // For x = 11, y = 13 this is byte 13 * 5 + 1 = 66 and mask 0x80 >> 3 = 0x10.
    bits[y * kPicBpr + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
  }
  void line(int x1, int y1, int x2, int y2, int thick) {
    // Stepping along the longer of the two distances leaves no gaps. From (11, 11) to (15, 16) n
    // is 5, and step 3 gives x = 11 + 4 * 3 / 5 = 13, y = 14. A line of one point has n = 0, hence
    // the tests before the divisions.
    int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= n; ++i) {
      int x = x1 + (n ? (x2 - x1) * i / n : 0), y = y1 + (n ? (y2 - y1) * i / n : 0);
      // Thickness grows to the right and down from the computed point, so a stroke of 2 ending at
      // (24, 5) also covers column 25 and row 6.
      for (int a = 0; a < thick; ++a)
        for (int b = 0; b < thick; ++b) set(x + a, y + b);
    }
  }
  void box(int x0, int y0, int x1, int y1) {
    line(x0, y0, x1, y0, 1);
    line(x0, y1, x1, y1, 1);
    line(x0, y0, x0, y1, 1);
    line(x1, y0, x1, y1, 1);
  }
};

// Kinds 5 and 6 repeat the shapes of 0 and 1 but get array entries of their own, so that yes and
// no can be told from OK and cancel by address.
PicBits make_pic(int kind) {
  PicBits p;
  switch (kind) {
    case 0:  // OK: a tick
    case 5:
      p.line(11, 11, 15, 16, 2);
      p.line(15, 16, 24, 5, 2);
      break;
    case 1:  // cancel: a cross
    case 6:
      p.line(12, 5, 23, 16, 2);
      p.line(23, 5, 12, 16, 2);
      break;
    case 2:  // more: three dots
      for (int k = 0; k < 3; ++k) p.line(11 + 6 * k, 13, 12 + 6 * k, 14, 2);
      break;
    case 3:  // data sets: two pages
      p.box(10, 4, 20, 15);
      p.box(14, 7, 24, 18);
      break;
    case 4:  // selective OK: tick with a frame
      p.line(12, 11, 15, 15, 2);
      p.line(15, 15, 22, 6, 2);
      p.box(8, 3, 27, 18);
      break;
  }
  return p;
}

PicBits g_pics[7] = {make_pic(0), make_pic(1), make_pic(2), make_pic(3), make_pic(4), make_pic(5), make_pic(6)};
// These point into g_pics, which therefore has to stay in place as long as a button may be drawn.
// The colour -1 means none of its own: raster_colour picks green or red by address, and black for
// the rest.
const PS_RASTER g_rasters[7] = {
    {kPicW, kPicH, kPicBpr, g_pics[0].bits, -1}, {kPicW, kPicH, kPicBpr, g_pics[1].bits, -1},
    {kPicW, kPicH, kPicBpr, g_pics[2].bits, -1}, {kPicW, kPicH, kPicBpr, g_pics[3].bits, -1},
    {kPicW, kPicH, kPicBpr, g_pics[4].bits, -1}, {kPicW, kPicH, kPicBpr, g_pics[5].bits, -1},
    {kPicW, kPicH, kPicBpr, g_pics[6].bits, -1}};
}  // namespace

// It is the address that counts, not the bits: raster_colour and Add_Single_Button_to_PS compare
// pointers, so a copy of a picture would lose its green or red and its part in Enter and Esc.
const PS_RASTER* SYMBOLIC_OK_RASTER = &g_rasters[0];
const PS_RASTER* SYMBOLIC_BREAK_RASTER = &g_rasters[1];
const PS_RASTER* SYMBOLIC_MORE_RASTER = &g_rasters[2];
const PS_RASTER* SYMBOLIC_COPY_RASTER = &g_rasters[3];
const PS_RASTER* SYMBOLIC_PARTOK_RASTER = &g_rasters[4];
const PS_RASTER* SYMBOLIC_YES_RASTER = &g_rasters[5];
const PS_RASTER* SYMBOLIC_NO_RASTER = &g_rasters[6];
int RADIO_BUTTON_LAYOUT = 1;

namespace zw {
namespace {

void draw_raster(const PS_RASTER* r, int x, int y, int colour) {
  if (!r || !r->bits || r->width <= 0 || r->height <= 0 || r->bytes_per_row <= 0) return;
  pxMask(x, y, x + r->width - 1, y + r->height - 1, r->bits, r->bytes_per_row, colour);
}

// The library's pictures: OK and yes green, cancel and no red.
int raster_colour(const PS_RASTER* r) {
  if (r == &g_rasters[0] || r == &g_rasters[4] || r == &g_rasters[5]) return Nearest_RGB_Color(0, 128, 0);
  if (r == &g_rasters[1] || r == &g_rasters[6]) return Nearest_RGB_Color(192, 0, 0);
  return r->colour >= 0 ? r->colour : BLACK_CI;
}

// An inactive button with a snapped face shows its picture halfway faded
// into the sheet's face colour, so that it reads as not available.
std::vector<unsigned> faded(const std::vector<unsigned>& px, unsigned toward) {
  std::vector<unsigned> out(px.size());
  for (size_t k = 0; k < px.size(); ++k) {
    unsigned mixed = 0;
    // The mean is taken for one 8-bit channel at a time, so no carry runs into the next: 0x00
    // toward 0xC0 gives 0x60. Bits above the third channel come out zero.
    for (int shift = 0; shift <= 16; shift += 8)
      mixed |= ((((px[k] >> shift) & 0xFF) + ((toward >> shift) & 0xFF)) / 2) << shift;
    out[k] = mixed;
  }
  return out;
}
}  // namespace

// The busy face comes first, then a snapped face, then the drawn one. A snapped face replaces
// fill, picture and caption, but the edges at the end are still drawn over it.
void draw_button(Control& c, bool grey) {
  if (c.busy) {
    draw_busy_face(c);
    return;
  }
  if (!c.snap.empty()) {
    put(c.x0, c.y0, c.x1, c.y1, grey ? faded(c.snap, colour_rgb(pal().face)) : c.snap);
  } else {
    pxFgc(c.text_bg >= 0 ? c.text_bg : pal().button);
    pxRect(c.x0, c.y0, c.x1, c.y1);
    if (c.pic) {
      // Both edge pixels belong to the button, hence the + 1: a picture 36 wide in a button 40
      // wide starts 2 pixels in.
      int px = c.x0 + (c.x1 - c.x0 + 1 - c.pic->width) / 2, py = c.y0 + (c.y1 - c.y0 + 1 - c.pic->height) / 2;
      draw_raster(c.pic, px, py, grey ? pal().disabled : raster_colour(c.pic));
    } else if (!c.text.empty() || c.kind == CtlKind::Help) {
      // A help button's text is the key that activate_button gives to Helpview, so the face shows
      // a question mark instead.
      std::string t = c.kind == CtlKind::Help ? std::string("?") : c.text;
      // Trailing blanks are cut before measuring, since they would push a centred or right-aligned
      // caption to the left.
      size_t e = t.find_last_not_of(' ');
      t = e == std::string::npos ? "" : t.substr(0, e + 1);
      int font = c.kind == CtlKind::Help ? 0x1000 : c.text_font;
      FontScope f(font);
      int tw = pxTextWidth(t.c_str(), static_cast<int>(t.size()));
      int col = grey ? pal().disabled : (c.text_colour >= 0 ? c.text_colour : pal().text);
      int off = c.pressed ? 1 : 0;
      int align = c.kind == CtlKind::Help ? 1 : c.text_align;
      // With edges at 100 and 139 and a caption 20 wide, centred starts at 110, right-aligned at
      // 114 and left-aligned at 106.
      int bx = align == 1 ? c.x0 + (c.x1 - c.x0 + 1 - tw) / 2 : align == 2 ? c.x1 - 5 - tw : c.x0 + 6;
      ViewScope keep;
      clip_view(c.x0 + 1, c.y0 + 1, c.x1 - 1, c.y1 - 1);
      text_at(bx + off, base_line(c.y0, c.y1 - c.y0 + 1) + off, t, col, font);
    }
  }
  // A flat button shows edges just while it is pressed. The second line inside the bottom and
  // right edges belongs to the raised state alone.
  if (!c.flat || c.pressed) {
    bevel(c.x0, c.y0, c.x1, c.y1, !c.pressed);
    if (!c.pressed) {
      pxFgc(pal().frame);
      pxLine(c.x0 + 1, c.y1 - 1, c.x1 - 1, c.y1 - 1);
      pxLine(c.x1 - 1, c.y0 + 1, c.x1 - 1, c.y1 - 1);
    }
  }
}

void draw_logical(Control& c, bool grey) {
  bool on = c.ivar && *c.ivar;
  if (c.pic || c.pic2) {
    pxFgc(pal().button);
    pxRect(c.x0, c.y0, c.x1, c.y1);
    // With one picture given, the other state has none and shows as an empty button face. The
    // offset of 1 below matches the 2 pixels that Add_Logical_Button_to_PS adds to the picture's
    // size.
    const PS_RASTER* r = on ? c.pic : c.pic2;
    if (r) draw_raster(r, c.x0 + 1, c.y0 + 1, grey ? pal().disabled : raster_colour(r));
    bevel(c.x0, c.y0, c.x1, c.y1, !c.pressed);
  } else {
    pxFgc(grey ? pal().face : pal().edit_bg);
    pxRect(c.x0, c.y0, c.x1, c.y1);
    bevel(c.x0, c.y0, c.x1, c.y1, false);
    if (on) {
      pxFgc(grey ? pal().disabled : BLACK_CI);
      pxTkLn(c.x0 + 3, c.y0 + 7, c.x0 + 6, c.y1 - 3, 2);
      pxTkLn(c.x0 + 6, c.y1 - 3, c.x1 - 3, c.y0 + 3, 2);
    }
  }
}

void draw_radio(Control& c, bool grey) {
  // The 14-pixel box has x1 - x0 = 13, which gives a radius of 6, so the circle spans 13 pixels
  // and stays inside the box.
  int cx = (c.x0 + c.x1) / 2, cy = (c.y0 + c.y1) / 2, r = (c.x1 - c.x0) / 2;
  pxFgc(pal().face);
  pxRect(c.x0, c.y0, c.x1, c.y1);
  if (c.layout == 0) {  // square mark: a sunken box filled when chosen
    pxFgc(grey ? pal().face : pal().edit_bg);
    pxRect(c.x0, c.y0, c.x1, c.y1);
    bevel(c.x0, c.y0, c.x1, c.y1, false);
    if (c.ivar && *c.ivar == c.value) {
      pxFgc(grey ? pal().disabled : BLACK_CI);
      pxRect(c.x0 + 4, c.y0 + 4, c.x1 - 4, c.y1 - 4);
    }
    return;
  }
  pxFgc(grey ? pal().face : pal().edit_bg);
  int xs[16], ys[16];
  for (int k = 0; k < 16; ++k) {
    // Sixteen corners at steps of 22.5 degrees stand for the circle. The outline is drawn after
    // the fill so that it stays visible, and the % 16 joins the last corner to the first.
    xs[k] = cx + static_cast<int>(std::lround(r * std::cos(k * M_PI / 8)));
    ys[k] = cy + static_cast<int>(std::lround(r * std::sin(k * M_PI / 8)));
  }
  pxFill(16, xs, ys);
  pxFgc(pal().dark);
  for (int k = 0; k < 16; ++k) pxLine(xs[k], ys[k], xs[(k + 1) % 16], ys[(k + 1) % 16]);
  if (c.ivar && *c.ivar == c.value) {
    pxFgc(grey ? pal().disabled : BLACK_CI);
    // The 5 x 5 square with a 3-pixel line on every side makes a rounded dot 7 pixels across.
    pxRect(cx - 2, cy - 2, cx + 2, cy + 2);
    pxLine(cx - 3, cy - 1, cx - 3, cy + 1);
    pxLine(cx + 3, cy - 1, cx + 3, cy + 1);
    pxLine(cx - 1, cy - 3, cx + 1, cy - 3);
    pxLine(cx - 1, cy + 3, cx + 1, cy + 3);
  }
}

void press_button(Sheet& s, Control& c, bool report_now) {
  c.pressed = true;
  s.pressed = &c;
  // The fire function runs at the press, before the pressed face is drawn, and so even when the
  // mouse is later released outside the button. It has to leave the control in place, which is
  // drawn right after.
  if (c.fire) c.fire();
  draw_control(s, c);
  pxFlsh();
  if (report_now) {
    c.pressed = false;
    s.pressed = nullptr;
    draw_control(s, c);
    // the release does what a click does
  }
}

// The effect of a button-like control (click or scripted press).
void activate_button(Sheet& s, Control& c) {
  switch (c.kind) {
    case CtlKind::Logical:
      // Any nonzero state counts as on and turns to 0.
      if (c.ivar) *c.ivar = *c.ivar ? 0 : 1;
      break;
    case CtlKind::Radio:
      // The group is the set of radio buttons sharing this int. All of them are redrawn, since the
      // one chosen before has to lose its mark.
      if (c.ivar) *c.ivar = c.value;
      for (auto& o : s.controls)
        if (o->kind == CtlKind::Radio && o->ivar == c.ivar) draw_control(s, *o);
      break;
    case CtlKind::Help:
      Helpview(c.text.c_str());
      // A help button without an id has nothing to report to the program, so it leaves before
      // report.
      if (!c.id) {
        draw_control(s, c);
        pxFlsh();
        return;
      }
      break;
    default:
      break;
  }
  draw_control(s, c);
  pxFlsh();
  report(s, c);
}

void release_control(Sheet& s, int x, int y) {
  Control* c = s.pressed;
  s.pressed = nullptr;
  if (!c) return;
  c->pressed = false;
  draw_control(s, *c);
  pxFlsh();
  // The button acts on release, and just when the mouse is still over it; moving off before
  // letting go cancels the press. The activity is tested again because it may have changed since
  // the press.
  if (inside(x, y, c->x0, c->y0, c->x1, c->y1) && c->activity == 1) activate_button(s, *c);
}
}  // namespace zw

using namespace zw;

// ---- Controls -------------------------------------------------------------------

int Add_Single_Button_to_PS(int x, int y, int activity, int id, const char* text, const PS_RASTER* picture,
                            int /*flags*/) {
  // A picture sets the size even when a text is given too. A caption gets 12 pixels beyond its
  // width in font 0x1000, and a later Set_TextStyle_of_Button_PS with a wider font does not
  // enlarge the button.
  int w = 40, h = 22;
  if (picture) {
    w = picture->width;
    h = picture->height;
  } else if (text) {
    FontScope f(0x1000);
    w = pxTextWidth(text, -1) + 12;
  }
  Control* c = add_control(CtlKind::Button, x, y, x + std::max(w, 8) - 1, y + std::max(h, 8) - 1, activity, id);
  if (!c) return 0;
  c->text = text ? text : "";
  // The pointer is kept, not the picture, so a program's own PS_RASTER has to outlive the button.
  c->pic = picture;
  // Esc cancels and Enter confirms a sheet through its cancel and OK faces.
  if (Sheet* s = current_sheet(); s && id != 0) {
    // The first button with the picture wins, and id 0 does not count, as 0 means no code. The key
    // handling falls back on these codes when the sheet has neither a break or OK code nor a key
    // code.
    if (picture == SYMBOLIC_BREAK_RASTER && !s->face_break_code) s->face_break_code = id;
    if (picture == SYMBOLIC_OK_RASTER && !s->face_ok_code) s->face_ok_code = id;
  }
  return c->handle;
}

void Add_FireFunction_to_Single_Button_PS(int button, PS_VOID_FCT fct) {
  if (Control* c = find_control(button)) c->fire = fct;
}

int Add_Help_to_PS(int x, int y, int activity, int id, int /*flags*/, const char* help_key) {
  Control* c = add_control(CtlKind::Help, x, y, x + 35, y + 21, activity, id);
  if (!c) return 0;
  c->text = help_key ? help_key : "";
  return c->handle;
}

int Add_Logical_Button_to_PS(int x, int y, int activity, int id, int* state, int, int, const PS_RASTER* picture_yes,
                             const PS_RASTER* picture_no) {
  int w = 14, h = 14;
  if (picture_yes || picture_no) {
    // The yes picture sets the size when both are given: 36 x 22 makes a control of 38 x 24.
    const PS_RASTER* r = picture_yes ? picture_yes : picture_no;
    w = r->width + 2;
    h = r->height + 2;
  }
  Control* c = add_control(CtlKind::Logical, x, y, x + w - 1, y + h - 1, activity, id);
  if (!c) return 0;
  // The control reads and writes the caller's int through this pointer at every draw and click, so
  // the variable must live as long as the control.
  c->ivar = state;
  c->pic = picture_yes;
  c->pic2 = picture_no;
  return c->handle;
}

int Add_Alternativ_Button_to_PS(int x, int y, int activity, int id, int layout, int* group, int value) {
  Control* c = add_control(CtlKind::Radio, x, y, x + 13, y + 13, activity, id);
  if (!c) return 0;
  // Buttons become one group by being given the same pointer. The one whose value equals the int
  // shows the mark, and with no match none does.
  c->ivar = group;
  c->value = value;
  c->layout = layout == 0 ? 0 : 1;
  return c->handle;
}

void Set_TextStyle_of_Button_PS(int control, int font, int align, int colour, int background) {
  Control* c = find_control(control);
  if (!c) return;
  // Font 0 means the default 0x1000, and an alignment outside 0 to 2 becomes left. Negative
  // colours are stored as they are and make draw_button use the sheet's own.
  c->text_font = font ? font : 0x1000;
  c->text_align = align >= 0 && align <= 2 ? align : 0;
  c->text_colour = colour;
  c->text_bg = background;
  redraw(c);
}

void Change_Action_State_PS(int control, int state) {
  if (Control* c = find_control(control)) c->action_state = state;
}

void Reset_Button_Frame(int control) {
  Control* c = find_control(control);
  if (!c) return;
  c->flat = true;
  redraw(c);
}

void Snap_Colored_Layout_of_Single_Button(int control) {
  Control* c = find_control(control);
  if (!c) return;
  // This takes what stands on the screen now, so the program has to paint its face over the button
  // before the call. Later redraws put these pixels back.
  c->snap = grab(c->x0, c->y0, c->x1, c->y1);
  redraw(c);
}

void Reset_Button_State(int control) {
  Control* c = find_control(control);
  if (!c) return;
  c->pressed = false;
  Sheet* s = sheet_of(c);
  // Without this, the coming mouse release would still find the button in release_control and
  // activate it.
  if (s && s->pressed == c) s->pressed = nullptr;
  redraw(c);
}

void Move_Mouse_Cursor_to_Button_of_PS(int control, int dx, int dy) {
  Control* c = find_control(control);
  if (c) msStCu((c->x0 + c->x1) / 2 + dx, (c->y0 + c->y1) / 2 + dy);
}

int Get_UserSelected_SpecialCharacter() {
  // The library's symbol bytes: Greek letters, signs and superscripts.
  static const unsigned char kChars[] = {0xBA, 0xBB, 0xBD, 0xBE, 0xC0, 0xB2, 0xC5, 0xC6, 0xCB, 0xCC, 0xD6, 0xDA,
                                         0xB0, 0xA3, 0x8C, 0x89, 0xEC, 0xF2, 0xF3, 0xFA, 0xFD, 0xF8, 0xB8, 0xBC};
  // The screen has to exist before its size is read below to centre the sheet.
  ensure_screen();
  constexpr int n = sizeof kChars, cols = 8;
  // 24 characters in 8 columns make 3 rows, so the sheet is 260 x 154. The division rounds up, so
  // a partly filled row gets its room too.
  int w = cols * 30 + 20, h = ((n + cols - 1) / cols) * 28 + 70;
  int x0 = std::max(0, (NPIXEL_X - w) / 2), y0 = std::max(0, (NPIXEL_Y - h) / 2);
  Define_Prop_Sheet(x0, y0, x0 + w - 1, y0 + h - 1, 1, 0, "Sonderzeichen", n + 2, 0);
  for (int k = 0; k < n; ++k) {
    char t[2] = {static_cast<char>(kChars[k]), 0};
    // Adding 1000 to the byte keeps the characters' ids, at most 1255, apart from the cancel
    // button's id 1.
    Add_Single_Button_to_PS(x0 + 10 + (k % cols) * 30, y0 + 32 + (k / cols) * 28, 1, 1000 + kChars[k], t, nullptr, 0);
  }
  Add_Single_Button_to_PS(x0 + 10, y0 + h - 30, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Windows_Break_Button(1);
  Activate_Prop_Sheet();
  int id = Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
  // Id 1186 gives back the byte 186, while cancel's id 1 and anything else outside the range give
  // -1.
  return id >= 1000 && id < 1256 ? id - 1000 : -1;
}
