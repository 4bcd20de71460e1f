// Property sheets: the sheet stack and life cycle, sheet-wide settings, the
// frame, moving, drawing of a sheet and its controls, texts drawn on sheets,
// and the calls common to every control kind.
#include "platform/window/sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/help.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_parts.h"
#include "platform/window/sheet_texts.h"
#include "platform/window/status_strip.h"

namespace zw {
namespace {

// The sheets' state: the stack of open sheets, the next handle, the count
// of sheets defined, the screen base, whether the next sheet goes without a
// frame, whether a press was consumed, and the sheet that control drawing is
// kept in.
struct Sheets_State {
  // The last element is the current sheet. Each Sheet has its own heap block, so a Sheet pointer
  // held by a caller stays good when the vector grows and ends when that sheet is popped.
  std::vector<std::unique_ptr<Sheet>> stack;
  // Runs on over all sheets and is not set back by reset_sheets. find_control takes any key from
  // PS_HANDLE_BASE up as a handle, so program ids must stay below it.
  int next_handle = PS_HANDLE_BASE;
  // Counts definitions, not open sheets: Undefine_Prop_Sheet does not lower it, so a number is not
  // given again until reset_sheets.
  int sheet_count = 0;
  // Corners are inclusive, and x1 < x0 means that no base has been set.
  int base_x0 = 0, base_y0 = 0, base_x1 = -1, base_y1 = -1;
  bool no_frame_next = false;
  bool keep_keys_next = false;  // the next sheet is a floating window's
  bool press_consumed = false;
  int seen_x = -1, seen_y = -1;  // the mouse as Quick_Check_Prop_Sheet saw it last
  // The sheet rectangle that clip_view cuts against, with inclusive corners. clip_to_sheet must
  // have set it for the sheet being drawn.
  int clip_x0 = 0, clip_y0 = 0, clip_x1 = -1, clip_y1 = -1;
};
Sheets_State S;
}  // namespace

void wake() {
  Event e;
  e.type = EventType::Timer;
  push_event(e);
}

// One instance, built on the first call. The reference lets Set_Prop_Sheet_Colours and
// reset_sheets replace all colours at once through an assignment.
SheetColours& pal() {
  static SheetColours colours;
  return colours;
}
SheetShadow& sheet_shadow() {
  static SheetShadow shadow;
  return shadow;
}

// kBuiltIn marks a colour the program has not set. The default is worked out on every call instead
// of being stored in the palette.
static int chosen(int set, int built_in) { return set == kBuiltIn ? built_in : set; }
int select_colour() { return chosen(pal().select_bg, Nearest_RGB_Color(0, 90, 170)); }
int select_text_colour() { return chosen(pal().select_text, WHITE_CI); }
int title_bar() { return chosen(pal().title_bar, title_bar_colour()); }
int title_text() { return chosen(pal().title_text, WHITE_CI); }

// What a sheet covers: itself and, when framed, its shadow. That area is
// saved before the sheet is drawn and put back when it goes or moves.
static void cover(Sheet& s) {
  // The saved rectangle starts as the sheet's own and grows by the shadow. It is kept in the sheet
  // so that uncover puts back exactly this area, even if the shadow settings have changed since.
  s.bx0 = s.x0;
  s.by0 = s.y0;
  s.bx1 = s.x1;
  s.by1 = s.y1;
  const SheetShadow& sh = sheet_shadow();
  if (s.frame && sh.density > 0) add_shadow(s.bx0, s.by0, s.bx1, s.by1, sh.dx, sh.dy);
  s.below = grab_below_strip(s.bx0, s.by0, s.bx1, s.by1);
}

// What a sheet covered is back: a status strip shown meanwhile takes it as
// what lies under it and is drawn over it again.
static void uncover(const Sheet& s) {
  put_below_strip(s.bx0, s.by0, s.bx1, s.by1, s.below);
}

// Goes on after cover has saved the area and before the sheet's own pixels, which then lie on top
// of it.
static void draw_sheet_shadow(const Sheet& s) {
  const SheetShadow& sh = sheet_shadow();
  if (s.frame) draw_shadow(s.x0, s.y0, s.x1, s.y1, sh.dx, sh.dy, sh.colour, sh.density);
}

int char_width() {
  FontScope f(0x1000);
  int w = pxTextWidth("0", 1);
  // A font that measures as nothing would give cells of width zero, so 7 pixels stand in.
  return w > 0 ? w : 7;
}

// Both corners count as inside, so a box from 10 to 19 holds ten pixels.
bool inside(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

void text_at(int x, int y, const std::string& t, int colour, int font) {
  FontScope f(font);
  pxFgc(colour);
  pxText(x, y, t.c_str(), static_cast<int>(t.size()));
}

// Base line that centres one line of the sheet font in a box of height h.
int base_line(int y0, int h) {
  FontScope f(0x1000);
  int e[4] = {0, 0, 0, 0};
  pxQTxX("Hg", 2, e);
  // The extents are relative to the base line: what lies above it is negative, hence the sign
  // change for the ascent.
  int asc = -e[2], desc = e[3];
  if (asc <= 0) asc = RFONT_HEIGHT > 0 ? RFONT_HEIGHT * 3 / 4 : 11;
  if (desc < 0) desc = 0;
  // With y0 = 100, h = 20, an ascent of 11 and a descent of 3, the text takes 14 rows, 3 rows are
  // left above it, and the base line is 100 + 3 + 11 = 114.
  return y0 + (h - (asc + desc)) / 2 + asc;
}

// Queues the id that the edit calls will return. A nonzero override wins, then the control's own
// id; a control without an id is reported by its handle.
void report(Sheet& s, Control& c, int id_override) {
  int id = id_override ? id_override : (c.id ? c.id : c.handle);
  s.pending.push_back(id);
  c.reported_by_key = false;
}

// Adds to the current sheet and returns null when none is open. The sheet owns the control; the
// returned pointer stays good while the sheet's list grows, and ends with the sheet. Nothing is
// drawn here.
Control* add_control(CtlKind kind, int x0, int y0, int x1, int y1, int activity, int id) {
  Sheet* s = current_sheet();
  if (!s) return nullptr;
  auto c = std::make_unique<Control>();
  c->kind = kind;
  c->handle = S.next_handle++;
  c->id = id;
  c->activity = activity;
  c->x0 = x0;
  c->y0 = y0;
  c->x1 = x1;
  c->y1 = y1;
  s->controls.push_back(std::move(c));
  return s->controls.back().get();
}

// The pointer is compared and not followed, so asking about a control that is no longer in any
// open sheet gives null.
Sheet* sheet_of(const Control* c) {
  for (auto it = S.stack.rbegin(); it != S.stack.rend(); ++it)
    for (auto& p : (*it)->controls)
      if (p.get() == c) return it->get();
  return nullptr;
}

void redraw(Control* c) {
  if (!c) return;
  Sheet* s = sheet_of(c);
  // Before Activate_Prop_Sheet a change is just stored; activation then draws the controls in
  // their latest state.
  if (s && s->active) {
    draw_control(*s, *c);
    pxFlsh();
  }
}

bool& press_consumed() { return S.press_consumed; }

// ---- Shared helpers ---------------------------------------------------------------------

std::vector<std::unique_ptr<Sheet>>& sheet_stack() { return S.stack; }
Sheet* current_sheet() { return S.stack.empty() ? nullptr : S.stack.back().get(); }

// Takes either a handle or a program id. Handles are unique, so the search order does not matter
// for them; ids may repeat, and the newest sheet's control hides one with the same id further
// down. Key 0 stands for "no id" and finds nothing.
Control* find_control(int key) {
  if (key >= PS_HANDLE_BASE) {
    for (auto& s : S.stack)
      for (auto& c : s->controls)
        if (c->handle == key) return c.get();
    return nullptr;
  }
  if (key == 0) return nullptr;
  for (auto it = S.stack.rbegin(); it != S.stack.rend(); ++it)
    for (auto& c : (*it)->controls)
      if (c->id == key) return c.get();
  return nullptr;
}

void bevel(int x0, int y0, int x1, int y1, bool raised) {
  // A sunken edge is the same drawing with light and dark exchanged.
  edges(x0, y0, x1, y1, raised ? pal().light : pal().dark, raised ? pal().dark : pal().light);
}

void sheet_face(int x0, int y0, int x1, int y1) {
  pxFgc(pal().face);
  pxRect(x0, y0, x1, y1);
}

// The rectangle stays in the shared state after this call, so the drawing routines can narrow the
// view with clip_view and return to the whole sheet with sheet_view.
void clip_to_sheet(const Sheet& s) {
  S.clip_x0 = s.x0;
  S.clip_y0 = s.y0;
  S.clip_x1 = s.x1;
  S.clip_y1 = s.y1;
  sheet_view();
}

void clip_view(int x0, int y0, int x1, int y1) {
  // Cuts the wanted box down to the part inside the sheet: with a sheet from 100 to 300, a box
  // from 250 to 400 becomes 250 to 300. If nothing is left, lower and upper bounds cross.
  x0 = std::max(x0, S.clip_x0);
  y0 = std::max(y0, S.clip_y0);
  x1 = std::min(x1, S.clip_x1);
  y1 = std::min(y1, S.clip_y1);
  if (x0 > x1 || y0 > y1)
    pxView(-2, -2, -1, -1);  // off the screen: nothing is drawn
  else
    pxView(x0, y0, x1, y1);
}

void sheet_view() { clip_view(S.clip_x0, S.clip_y0, S.clip_x1, S.clip_y1); }

void draw_control(Sheet& s, Control& c) {
  // Taken before clip_to_sheet changes the view, so that the narrowing belongs to this one
  // drawing.
  ViewScope vs;
  clip_to_sheet(s);
  if (c.activity == 0) {
    // hidden: the sheet face takes its place (registers and areas are left)
    if (c.kind != CtlKind::Escape && c.kind != CtlKind::Register && c.kind != CtlKind::Scroll) {
      sheet_face(c.x0, c.y0, c.x1, c.y1);
    }
    return;
  }
  // Activity has three cases: 0 is hidden and was dealt with above, a negative value is drawn
  // grey, a positive one is drawn normally.
  bool grey = c.activity < 0;
  switch (c.kind) {
    case CtlKind::Button:
    case CtlKind::Help:
      draw_button(c, grey);
      break;
    case CtlKind::Logical:
      draw_logical(c, grey);
      break;
    case CtlKind::Radio:
      draw_radio(c, grey);
      break;
    case CtlKind::Float:
    case CtlKind::Text:
      draw_field(s, c, grey);
      break;
    case CtlKind::StringList:
    case CtlKind::SymbolList:
      draw_list(c, grey);
      break;
    case CtlKind::Tabel:
      draw_tabel(s, c, grey);
      break;
    case CtlKind::Register:
      draw_register(s, c, grey);
      break;
    case CtlKind::Escape:
      break;
    case CtlKind::Scroll:
      draw_scroll(c);
      break;
    case CtlKind::Slider:
      draw_slider(c);
      break;
    case CtlKind::Slide:
      draw_slide(c, grey);
      break;
  }
  // connected caption
  if (!c.label.empty() && c.kind != CtlKind::Register) {
    FontScope f(c.label_font ? c.label_font : 0x1000);
    int tw = pxTextWidth(c.label.c_str(), static_cast<int>(c.label.size()));
    // The caption is centred on the control's height; corners are inclusive, hence the + 1.
    int by = base_line(c.y0, c.y1 - c.y0 + 1);
    // Alignment 1 ends the caption 6 pixels left of the control: with x0 = 100 and a width of 40
    // it starts at 54. Other values put it 6 pixels to the right, except 4, which is handled next.
    int lx = c.label_align == 1 ? c.x0 - 6 - tw : c.x1 + 6;
    if (c.label_align == 4) {
      lx = c.x0;
      by = c.y0 - 4;
    }
    pxFgc(grey ? pal().disabled : pal().text);
    pxText(lx, by, c.label.c_str(), static_cast<int>(c.label.size()));
  }
}

void draw_sheet_text(const SheetText& t, bool disabled) {
  // Disabled wins over any colour. Colours 1 and 2 stand for the palette's text colour and are
  // looked up at each drawing, so a changed palette shows at the next one.
  int colour = disabled ? pal().disabled : t.colour == 1 || t.colour == 2 ? pal().text : t.colour;
  if (t.align >= 0)
    Draw_Aligned_Text(t.x, t.y, t.text.c_str(), colour, -1, t.align);
  else
    text_at(t.x, t.y, t.text, colour, t.font);
}

void draw_sheet(Sheet& s) {
  ViewScope vs;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  // Texts come first, so a control that overlaps one lies on top of it.
  for (auto& t : s.texts) draw_sheet_text(t);
  // The sheet's face lies under everything already; a hidden control painting
  // its place again would wipe a visible one drawn before at the same place.
  for (auto& c : s.controls)
    if (c->activity != 0) draw_control(s, *c);
}

namespace {

void draw_frame(Sheet& s) {
  ViewScope vs;
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  sheet_face(s.x0, s.y0, s.x1, s.y1);
  // A sheet without a frame still gets its face, but neither border nor title bar, even if it has
  // a title.
  if (!s.frame) return;
  pxFgc(pal().frame);
  pxFrame(s.x0, s.y0, s.x1, s.y1);
  bevel(s.x0 + 1, s.y0 + 1, s.x1 - 1, s.y1 - 1, true);
  if (!s.title.empty()) {
    // Both rows are inclusive, so the bar is exactly kTitleH rows high, which is the height
    // base_line is given below.
    int ty0 = s.y0 + 3, ty1 = s.y0 + 2 + kTitleH;
    pxFgc(title_bar());
    pxRect(s.x0 + 3, ty0, s.x1 - 3, ty1);
    // Cuts a title that is too long at the ends of the bar instead of letting it run over the
    // border.
    pxView(s.x0 + 3, ty0, s.x1 - 3, ty1);
    text_at(s.x0 + 9, base_line(ty0, kTitleH), s.title, title_text(), 0x11000);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
}
}  // namespace

// Moves a sheet by (dx, dy): its pixels go along, the screen below comes back.
void move_sheet(Sheet& s, int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  // Goes first, so that the pixels grabbed next do not carry the tooltip along.
  hide_tip(s);
  // Must come before uncover, which paints the old background over the sheet.
  std::vector<unsigned> pixels = grab(s.x0, s.y0, s.x1, s.y1);
  // Must come before cover: where the old and new places overlap, cover would otherwise save the
  // sheet's own pixels as background.
  uncover(s);
  s.x0 += dx;
  s.x1 += dx;
  s.y0 += dy;
  s.y1 += dy;
  // Saves the background at the new place, so the coordinates must have been shifted by now.
  cover(s);
  draw_sheet_shadow(s);
  put(s.x0, s.y0, s.x1, s.y1, pixels);
  // The pixels were copied and no control is redrawn, but hit tests and later drawing use these
  // stored screen coordinates, so all of them have to follow.
  for (auto& c : s.controls) {
    c->x0 += dx;
    c->x1 += dx;
    c->y0 += dy;
    c->y1 += dy;
    c->base_y += dy;
    for (auto& m : c->members) {
      m.x0 += dx;
      m.x1 += dx;
    }
    for (auto& col : c->cols) {
      col.x += dx;
      col.y += dy;
    }
  }
  for (auto& t : s.texts) {
    t.x += dx;
    t.y += dy;
  }
  // Sums up all moves since the sheet was defined. Two moves of 10 and -4 leave 6, which also goes
  // to the program's variables if it has named some.
  s.dx += dx;
  s.dy += dy;
  if (s.disp_x) *s.disp_x = s.dx;
  if (s.disp_y) *s.disp_y = s.dy;
  pxFlsh();
}

// Returns true if any coordinate changed, which includes corners that were merely given in the
// wrong order.
bool fit_frame(int* x0, int* y0, int* x1, int* y1, int bx0, int by0, int bx1, int by1) {
  int ox0 = *x0, oy0 = *y0, ox1 = *x1, oy1 = *y1;
  // Fits one axis: the span keeps its width and is shifted into the range, and shrinks only if it
  // is wider than the range. In 0 to 639, a span of -10 to 90 becomes 0 to 100, and 600 to 700
  // becomes 539 to 639.
  auto fit = [](int& a, int& b, int lo, int hi) {
    if (b < a) std::swap(a, b);
    int w = b - a;
    if (w > hi - lo) {
      a = lo;
      b = hi;
      return;
    }
    // The width is known to fit here, so correcting one end cannot push the other out of the
    // range.
    if (a < lo) {
      a = lo;
      b = lo + w;
    }
    if (b > hi) {
      b = hi;
      a = hi - w;
    }
  };
  fit(*x0, *x1, bx0, bx1);
  fit(*y0, *y1, by0, by1);
  return ox0 != *x0 || oy0 != *y0 || ox1 != *x1 || oy1 != *y1;
}

// ---- Public state for the other modules ----------------------------------------------

std::string sheet_title() {
  Sheet* s = current_sheet();
  return s ? s->title : std::string();
}
int sheet_number() {
  Sheet* s = current_sheet();
  return s ? s->number : 0;
}
int sheet_depth() { return static_cast<int>(S.stack.size()); }
// Drops all sheets without putting back the screen below them, unlike Exit_Prop_Sheets. The handle
// counter runs on.
void reset_sheets() {
  pal() = {};
  sheet_shadow() = {};
  reset_busy_colours();
  S.stack.clear();
  S.no_frame_next = false;
  S.sheet_count = 0;
  S.press_consumed = false;
}
}  // namespace zw

using namespace zw;

// ---- Sheets ---------------------------------------------------------------------

void Init_Prop_Sheets() {
  register_verbs();
  // A base that the program has already set is kept; the whole screen is just the default.
  if (S.base_x1 < S.base_x0) {
    S.base_x0 = 0;
    S.base_y0 = 0;
    S.base_x1 = NPIXEL_X - 1;
    S.base_y1 = NPIXEL_Y - 1;
  }
}

void Exit_Prop_Sheets() {
  while (!S.stack.empty()) Undefine_Prop_Sheet();
}

// Opens a sheet on top of the stack, saves what it covers and draws its empty frame. Controls are
// added afterwards and appear with Activate_Prop_Sheet. The return value is the sheet's running
// number, not a handle.
int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int movable, int /*flag*/, const char* title, int capacity,
                      int /*style*/) {
  ensure_screen();
  register_verbs();
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  auto s = std::make_unique<Sheet>();
  s->number = ++S.sheet_count;
  s->x0 = x0;
  s->y0 = y0;
  s->x1 = x1;
  s->y1 = y1;
  s->movable = movable != 0;
  s->title = title ? title : "";
  s->frame = !S.no_frame_next;
  // The wish holds for one sheet, so it is cleared as soon as it has been used.
  S.no_frame_next = false;
  // Capacity is a hint for reserving space, not a limit; values outside 1 to 99999 fall back to
  // 16.
  s->controls.reserve(capacity > 0 && capacity < 100000 ? capacity : 16);
  // Has to happen before anything of this sheet is drawn, or its own pixels would be saved as
  // background.
  cover(*s);
  // a new sheet ends the edit of the one below it
  if (Sheet* below = current_sheet())
    if (below->focus.control) end_focus(*below, false);
  // A key pressed before the sheet opened was meant for what was there then
  // (an Esc on the main screen): it must not end or work this sheet. A
  // floating window that opens or is built anew beside the screen it serves
  // leaves the keys to that screen.
  if (!std::exchange(S.keep_keys_next, false))
    if (const int dropped = drop_earlier_keys()) trace("keys", "dropped " + std::to_string(dropped));
  S.stack.push_back(std::move(s));
  Sheet& sh = *S.stack.back();
  // The shadow goes first and the face is painted over it.
  draw_sheet_shadow(sh);
  draw_frame(sh);
  pxFlsh();
  trace("ps", "define " + (sh.title.empty() ? "#" + std::to_string(sh.number) : sh.title));
  return sh.number;
}

void Inquire_Prop_Sheet_Screen_Base(int* x0, int* y0, int* x1, int* y1) {
  int bx0 = S.base_x0, by0 = S.base_y0, bx1 = S.base_x1, by1 = S.base_y1;
  // Without a base the whole screen is reported, but not stored, so the base stays unset.
  if (bx1 < bx0 || by1 < by0) {
    ensure_screen();
    bx0 = 0;
    by0 = 0;
    bx1 = NPIXEL_X - 1;
    by1 = NPIXEL_Y - 1;
  }
  if (x0) *x0 = bx0;
  if (y0) *y0 = by0;
  if (x1) *x1 = bx1;
  if (y1) *y1 = by1;
}

int Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1) {
  // A missing coordinate leaves the others untouched and counts as "nothing changed".
  if (!x0 || !y0 || !x1 || !y1) return 0;
  int bx0, by0, bx1, by1;
  Inquire_Prop_Sheet_Screen_Base(&bx0, &by0, &bx1, &by1);
  return fit_frame(x0, y0, x1, y1, bx0, by0, bx1, by1) ? 1 : 0;
}

void Activate_Prop_Sheet() {
  Sheet* s = current_sheet();
  if (!s) return;
  register_verbs();
  // From here on redraw and Change_Activity_PS draw their changes at once.
  s->active = true;
  fit_fields(*s);
  draw_sheet(*s);
  pxFlsh();
}

// Waits until something is to be reported and returns its id, one report per call, so the program
// calls it in a loop. It returns 0 if no sheet is open, if the return flag was set, or if the
// sheet is no longer the current one after a wait.
int Edit_Prop_Sheet() {
  Sheet* s = current_sheet();
  if (!s) return 0;
  if (!s->active) Activate_Prop_Sheet();
  check_layout(*s);
  for (;;) {
    // Tested before the reports, which stay queued for the next call. The flag is cleared so that
    // it ends just one call.
    if (s->return_flag) {
      s->return_flag = false;
      return 0;
    }
    if (!s->pending.empty()) return take_pending(*s);
    Event e;
    bool stepped = false;
    bool firing = s->pressed && s->pressed->fire && s->pressed->action_state != 0;
    // The wait is limited only when there is something to run in between: the program's periodic
    // function or the action of a control held down. Otherwise -1 sets no such limit.
    bool got = sheet_wait("Edit_Prop_Sheet", e, stepped, s->sometimes || firing ? 100 : -1);
    // Must come before any further use of s, which may point to a sheet that is gone; here it is
    // merely compared.
    if (s != current_sheet()) return 0;  // a callback removed the sheet
    if (!got) {
      if (s->sometimes) s->sometimes();
      if (firing && s->pressed && s->pressed->fire) s->pressed->fire();  // held
      continue;
    }
    if (stepped) continue;
    // Without a break code the sheet has nothing to report for a closed window, so the event is
    // applied generally and the sheet stays open.
    if (e.type == EventType::Close && !s->break_code) {
      apply_event(e);
      continue;
    }
    sheet_handle_event(*s, e);
  }
}

// Runs the sheet until a row of the list is chosen and returns the list's variable, or -1 when it
// ends without a choice: Esc, a press outside, a closed window, the return flag or one of the
// sheet's end codes.
int Quick_Edit_Prop_Sheet(int list) {
  Sheet* s = current_sheet();
  Control* l = find_control(list);
  if (!s || !l) return -1;
  if (!s->active) Activate_Prop_Sheet();
  check_layout(*s);
  // The same rule as in report, so the two values can be compared.
  int wanted = l->id ? l->id : l->handle;
  for (;;) {
    if (s->return_flag) {
      s->return_flag = false;
      return -1;
    }
    // Reports of other controls are taken out and dropped; the program does not see them.
    while (!s->pending.empty()) {
      int id = take_pending(*s);
      if (id == wanted) return l->ivar ? *l->ivar : 0;
      if (id == s->break_code || id == s->key_code || id == s->outside_code) return -1;
    }
    Event e;
    bool stepped = false;
    bool got = sheet_wait("Quick_Edit_Prop_Sheet", e, stepped, -1);
    if (s != current_sheet()) return -1;
    if (!got || stepped) continue;
    if (e.type == EventType::Key && e.value == 27 && !s->focus.control) {
      drop_key(27);
      return -1;
    }
    // The keyboard works the list as the mouse does: Up and Down move the
    // marked row (kept in view), Enter chooses it.
    if (e.type == EventType::Key && !s->focus.control && l->kind == CtlKind::StringList && l->ivar) {
      const int n = static_cast<int>(l->items.size());
      // Enter with no valid row marked is not a choice and goes on to the normal event handling.
      if (e.value == 13 && *l->ivar >= 0 && *l->ivar < n) return *l->ivar;
      if (e.value == 0x148 || e.value == 0x150) {
        const int step = e.value == 0x150 ? 1 : -1;
        // Allows one place before and one past the rows, so that Down from -1 reaches the first
        // row and Up from n reaches the last.
        int row = std::clamp(*l->ivar, -1, n);
        // Steps over separators: with row 2 a separator, Down from row 1 lands on 3. If no row is
        // left in that direction, the loop runs off the list and the mark stays where it was.
        do row += step;
        while (row >= 0 && row < n && l->items[static_cast<size_t>(row)].separator);
        if (row >= 0 && row < n) {
          *l->ivar = row;
          // Scrolls just as far as needed. With 5 visible lines and top 0, row 7 gives top 3; with
          // top 4, row 2 gives top 2. lines must be at least 1, or the lower bound would lie above
          // the upper one.
          l->top = std::clamp(l->top, std::max(0, row - l->lines + 1), row);
          draw_control(*s, *l);
          pxFlsh();
        }
        continue;
      }
    }
    if (e.type == EventType::Close) return -1;
    if ((e.type == EventType::MouseDown) && !inside(e.x, e.y, s->x0, s->y0, s->x1, s->y1)) return -1;
    sheet_handle_event(*s, e);
  }
}

// For programs that run their own event loop: works off what has happened and returns at once,
// with one report or with -1 if there is none.
int Quick_Check_Prop_Sheet() {
  Sheet* s = current_sheet();
  if (!s) return -1;
  // Older reports go out before new input is looked at, so they keep their order.
  if (!s->pending.empty()) {
    S.press_consumed = true;
    return take_pending(*s);
  }
  // The flag makes a button that is held down over several calls count as one press; it is cleared
  // further down once the button is up.
  if (s->pending.empty() && M_LEFT == 1 && !S.press_consumed) {
    // the press the program's own wait took
    S.press_consumed = true;
    if (Control* c = control_at(*s, M_XPOS, M_YPOS); c && c->activity == 1) {
      sheet_take_press(*s, M_XPOS, M_YPOS);
    } else if (!inside(M_XPOS, M_YPOS, s->x0, s->y0, s->x1, s->y1) && s->outside_code) {
      s->pending.push_back(s->outside_code);
    }
  }
  // The movement and the release that the program's own wait took: the
  // sheet follows them as its own (the tooltip under the mouse, a thumb
  // held on a slider).
  if (M_XPOS != S.seen_x || M_YPOS != S.seen_y) {
    S.seen_x = M_XPOS;
    S.seen_y = M_YPOS;
    sheet_handle_event(*s, Event{EventType::MouseMove, M_XPOS, M_YPOS, 1, 0, 0});
  }
  if (M_LEFT == 0 && slider_dragging()) sheet_handle_event(*s, Event{EventType::MouseUp, M_XPOS, M_YPOS, 1, 0, 0});
  // Events already queued (no waiting). A left press is left to the
  // program's own wait: the program asks its floating windows first, and a
  // press that the window system queued right behind a movement may be
  // meant for one of them.
  while (pending_events() > 0 && s->pending.empty()) {
    if (const Event* next = peek_event();
        next && next->button == 1 && (next->type == EventType::MouseDown || next->type == EventType::DoubleClick))
      break;
    Event e;
    bool stepped = false;
    if (!sheet_wait("Quick_Check_Prop_Sheet", e, stepped, 0)) break;
    if (stepped) continue;
    if (e.type == EventType::MouseDown) S.press_consumed = true;
    sheet_handle_event(*s, e);
  }
  // With the button up, the next press counts as a new one.
  if (M_LEFT == 0) S.press_consumed = false;
  // Taken again because the events handled above may have moved the mouse; the next call would
  // otherwise send the same movement a second time.
  S.seen_x = M_XPOS;
  S.seen_y = M_YPOS;
  if (!s->pending.empty()) return take_pending(*s);
  return -1;
}

void Undefine_Prop_Sheet() {
  if (S.stack.empty()) return;
  Sheet& s = *S.stack.back();
  hide_tip(s);
  ViewScope vs;
  // The area to put back may reach beyond any narrower view that is set, so the whole screen is
  // opened for it.
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  uncover(s);
  trace("ps", "undefine " + (s.title.empty() ? "#" + std::to_string(s.number) : s.title));
  // Destroys the sheet with all its controls, so s and every pointer into it end here; the title
  // had to be traced before.
  S.stack.pop_back();
  pxFlsh();
}

// The addresses are kept, and move_sheet writes through them at each move. The variables must
// therefore live as long as the sheet or until this is called again; null stops the reports for
// that direction.
void Prop_Sheet_Displacement(int* dx, int* dy) {
  Sheet* s = current_sheet();
  if (!s) return;
  s->disp_x = dx;
  s->disp_y = dy;
  if (dx) *dx = s->dx;
  if (dy) *dy = s->dy;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
  Sheet* s = current_sheet();
  if (dx) *dx = s ? s->dx : 0;
  if (dy) *dy = s ? s->dy : 0;
}

// Plain drawing: nothing below is saved and no sheet is opened, so the program has to clear the
// box away itself.
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1) {
  ensure_screen();
  sheet_face(x0, y0, x1, y1);
  pxFgc(pal().frame);
  pxFrame(x0, y0, x1, y1);
  bevel(x0 + 1, y0 + 1, x1 - 1, y1 - 1, true);
  pxFlsh();
}

// Applies to the next sheet defined, which then also has no shadow and no title bar.
void Set_NoFrameFlag_to_Next_PropSheet() { S.no_frame_next = true; }

namespace zw {
// Used up by the next Define_Prop_Sheet, which then does not drop the keys pressed earlier.
void keep_keys_for_next_sheet() { S.keep_keys_next = true; }
}  // namespace zw
void Set_Prop_Sheet_ReturnFlag() {
  // Seen at the next turn of the edit loop, so a callback can end the edit this way:
  // Edit_Prop_Sheet then returns 0 and Quick_Edit_Prop_Sheet -1.
  if (Sheet* s = current_sheet()) s->return_flag = true;
}
namespace zw {
// A right edge left of the left one marks the base as unset, which brings back the whole screen as
// default.
void reset_sheet_base() { S.base_x0 = 0, S.base_y0 = 0, S.base_x1 = -1, S.base_y1 = -1; }
}  // namespace zw

void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1) {
  S.base_x0 = std::min(x0, x1);
  S.base_y0 = std::min(y0, y1);
  S.base_x1 = std::max(x0, x1);
  S.base_y1 = std::max(y0, y1);
}
void Set_Prop_Sheet_Colours(int face, int light, int dark, int button, int text, int frame, int title_text,
                            int edit_bg, int edit_text, int select_bg, int disabled, int select_text, int title_bar,
                            int tip_bg) {
  // The values go in by position, so this list must keep the order in which SheetColours takes
  // them. Sheets already on the screen are not redrawn.
  pal() = {face, light, dark, button, text, frame, title_text, edit_bg, edit_text, select_bg, disabled, select_text,
           title_bar, tip_bg};
}
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int density) {
  // Density 0 turns the shadow off, and cover then saves no extra area for it.
  sheet_shadow() = {dx, dy, colour, std::clamp(density, 0, 100)};
}
void Set_Prop_Sheet_Edit_Float_Auto_Mode() {
  if (Sheet* s = current_sheet()) s->auto_mode = true;
}

void Set_Windows_Break_Button(int code) {
  // While this is 0, Edit_Prop_Sheet keeps the sheet open when the window is closed.
  if (Sheet* s = current_sheet()) s->break_code = code;
}
void Set_Windows_OK_Button(int code) {
  if (Sheet* s = current_sheet()) s->ok_code = code;
}
void Set_ShortKeyOK_Returnvalue(int code) { Set_Windows_OK_Button(code); }
void Set_MoveButton_ReturnCode(int code) {
  if (Sheet* s = current_sheet()) s->move_code = code;
}
void Set_KeyboardBreakEvent_to_PS(int code) {
  if (Sheet* s = current_sheet()) s->key_code = code;
}
void Set_ClickOutsideEvent_to_PS(int code) {
  if (Sheet* s = current_sheet()) s->outside_code = code;
}
void Set_CallSometimesFunc_to_PS(PS_VOID_FCT fct) {
  // A function set here makes Edit_Prop_Sheet wait in short spells and call it whenever one passes
  // without an event; null ends that.
  if (Sheet* s = current_sheet()) s->sometimes = fct;
}

// ---- Texts, lines and areas ------------------------------------------------------

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour) {
  if (!text) return;
  ensure_screen();
  SheetText t;
  t.x = x;
  t.y = y;
  t.text = text;
  t.font = font ? font : 0x1000;
  // Stored as given, not as the colour found for 1 or 2, so that later drawing looks it up in the
  // palette of that time.
  t.colour = colour;
  int c = colour == 1 || colour == 2 ? pal().text : colour;
  text_at(x, y, t.text, c, t.font);
  pxFlsh();
  if (Sheet* s = current_sheet()) s->texts.push_back(std::move(t));
}

void Draw_Aligned_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour, int align) {
  if (!text) return;
  ensure_screen();
  SheetText t;
  t.x = x;
  t.y = y;
  t.text = text;
  t.font = font ? font : 0x1000;
  t.colour = colour;
  t.align = align;
  {
    FontScope f(t.font);
    Draw_Aligned_Text(x, y, text, colour == 1 || colour == 2 ? pal().text : colour, -1, align);
  }
  pxFlsh();
  if (Sheet* s = current_sheet()) s->texts.push_back(std::move(t));
}

void Forget_Funny_Texts_of_PS(int x0, int y0, int x1, int y1) {
  Sheet* s = current_sheet();
  if (!s) return;
  // A text is judged by its anchor point alone, not by how far it reaches. Its pixels stay on the
  // screen until something is drawn over them.
  std::erase_if(s->texts, [&](const SheetText& t) { return t.x >= x0 && t.x <= x1 && t.y >= y0 && t.y <= y1; });
}

void Draw_Funny_Line_to_PS(int style, int x0, int y0, int x1, int y1) {
  ensure_screen();
  // The longer direction decides on which side the second line goes: for (10,50) to (200,50) it
  // lies one pixel lower, at y = 51. The pair looks like a groove with style 1 and like a ridge
  // with style 4.
  bool horizontal = std::abs(y1 - y0) <= std::abs(x1 - x0);
  int ox = horizontal ? 0 : 1, oy = horizontal ? 1 : 0;
  if (style == 1 || style == 4) {
    pxFgc(style == 1 ? pal().dark : pal().light);
    pxLine(x0, y0, x1, y1);
    pxFgc(style == 1 ? pal().light : pal().dark);
    pxLine(x0 + ox, y0 + oy, x1 + ox, y1 + oy);
  } else {
    pxFgc(pal().dark);
    pxLine(x0, y0, x1, y1);
  }
  // The line is not recorded, so draw_sheet does not bring it back if something paints over it.
  pxFlsh();
}

void Draw_Funny_Area_to_PS(int kind, int x0, int y0, int x1, int y1, int fill) {
  ensure_screen();
  if (fill) sheet_face(x0, y0, x1, y1);
  bool raised = kind == 4;
  bevel(x0, y0, x1, y1, raised);
  // Kinds 2 and 3 get a second sunken edge one pixel further in; kind 4 is the raised one.
  if (kind == 2 || kind == 3) bevel(x0 + 1, y0 + 1, x1 - 1, y1 - 1, false);
  pxFlsh();
}

// ---- Calls common to every control kind ------------------------------------------------

void Add_Aligned_Connected_Text_to_Button_of_PS(int control, const char* text, int style, int align) {
  Control* c = find_control(control);
  if (!c || !text) return;
  c->label = text;
  c->label_font = style ? style : 0x1000;
  c->label_align = align;
  redraw(c);
}

void Add_Funny_Text_to_Button_of_PS(int control, const char* text, int style, int align) {
  Add_Aligned_Connected_Text_to_Button_of_PS(control, text, style, align);
}

void Set_Comment_to_Button_PS(int control, const char* text) {
  if (Control* c = find_control(control)) {
    c->comment = text ? text : "";
    return;
  }
  // A register tab by its id (the newest sheet that holds it).
  if (control <= 0 || control >= PS_HANDLE_BASE) return;
  for (auto it = S.stack.rbegin(); it != S.stack.rend(); ++it)
    for (auto& c : (*it)->controls)
      if (c->kind == CtlKind::Register)
        for (Member& m : c->members)
          if (m.id == control) {
            m.comment = text ? text : "";
            return;
          }
}

void Change_Activity_PS(int control, int activity) {
  Control* c = find_control(control);
  if (!c) return;
  Sheet* s = sheet_of(c);
  // Editing ends while the control still has its old activity; a hidden or grey field must not
  // keep the focus.
  if (s && s->focus.control == c && activity != 1) end_focus(*s, false);
  c->activity = activity;
  // The sliders of a scroll area are controls of their own and would otherwise keep their old
  // activity.
  if (c->kind == CtlKind::Scroll)
    for (int h : {c->vslider, c->hslider})
      if (Control* sl = find_control(h)) sl->activity = activity;
  if (s && s->active) {
    if (activity == 0 && c->kind != CtlKind::Escape) {  // an escape area has no look to take away
      ViewScope vs;
      clip_to_sheet(*s);
      // A caption on the right starts outside the control's box, so the strip is made 200 pixels
      // longer to take it in.
      std::vector<std::array<int, 4>> cleared = {{c->x0, c->y0, c->x1 + (c->label.empty() ? 0 : 200), c->y1}};
      // A caption above or left of the control lies outside that strip.
      if (!c->label.empty() && c->kind != CtlKind::Register) {
        int r[4];
        caption_rect(*c, r);
        cleared.push_back({r[0], r[1], r[2], r[3]});
      }
      for (const auto& r : cleared) sheet_face(r[0], r[1], r[2], r[3]);
      // Visible controls sharing the cleared places (another mode's button at
      // the same spot) are drawn again.
      for (auto& o : s->controls) {
        // Registers and escape areas are passed over, as are controls that are hidden themselves.
        if (o.get() == c || o->activity == 0 || o->kind == CtlKind::Register || o->kind == CtlKind::Escape) continue;
        for (const auto& r : cleared)
          if (o->x0 <= r[2] && r[0] <= o->x1 && o->y0 <= r[3] && r[1] <= o->y1) {
            draw_control(*s, *o);
            // One overlap is enough: the control is drawn whole, so a second cleared place needs
            // no further drawing.
            break;
          }
      }
    } else if (activity != 0) {
      draw_control(*s, *c);
    }
    pxFlsh();
  }
}

int Inquire_Prop_Sheet_Face_Colour() { return pal().face; }

int ActivState_of_Button_PS(int control) {
  Control* c = find_control(control);
  // Grey, hidden and unknown controls all give 0; control_activity tells them apart.
  return c && c->activity == 1 ? 1 : 0;
}

namespace zw {
int control_activity(int control) {
  const Control* c = find_control(control);
  // -2 means that there is no such control. Negative values also stand for grey, so callers must
  // test for -2 first.
  return c ? c->activity : -2;
}

// Returns copies, which stay good after the sheet is gone. The alignment is not passed on.
std::vector<SheetTextInfo> sheet_texts() {
  std::vector<SheetTextInfo> out;
  if (const Sheet* s = current_sheet())
    for (const auto& t : s->texts) out.push_back({t.x, t.y, t.text, t.font, t.colour});
  return out;
}
}  // namespace zw

