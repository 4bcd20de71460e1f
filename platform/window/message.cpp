// Message boxes (OK, yes/no, shown without waiting) and the status line.
#include "platform/window/message.h"
#include "platform/window/status_strip.h"

#include <algorithm>
#include <cstdio>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"
#include "platform/window/text_wrap.h"

namespace zw {
namespace {

// What the caller has collected so far. Showing a box does not clear it, so message_text still
// answers afterwards; Init_Message starts a fresh one.
struct Box {
  std::string title;
  std::vector<std::string> lines;
  int symbol = 0;
};

// The corners are inclusive and stay zero until draw_box places the button. result must not be
// negative, because run_box takes a negative value as "not answered yet".
struct Button {
  int x0, y0, x1, y1;
  int result;
  std::string text;
};

// The rectangle is kept with its pixels because Quit_Message runs later, when the message lines,
// and so the layout, may have changed.
struct Shown {
  bool on = false;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::vector<unsigned> below;  // the screen under the box
};

// The status strip: the bottom kStripH rows of the screen while a status
// text is shown; what it covered when it appeared comes back with an empty
// text.
struct Strip {
  bool on = false;
  int y0 = 0, x1 = -1, y1 = -1;
  std::vector<unsigned> below;
};

// The messages' state: the box being filled, the status text and its strip,
// the box of Show_Message, the last box's layout and the handler of boxes
// nobody answers.
struct Meldungen {
  Box box;
  std::string status;
  Strip strip;
  Shown shown;
  MessageBoxView view;
  Unattended_Box_Fct unattended = nullptr;
};
Meldungen M;

constexpr int kLineGap = 3;
constexpr int kMargin = 14;
constexpr int kBar = 12;  // scroll bar of a text taller than the screen

// Where everything of a box goes: the box fits the screen, long lines are
// wrapped at blanks, and a text taller than the screen scrolls in the text
// area; the buttons are always below the text area.
struct Layout {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int title_h = 0, sym = 0, lh = 0;
  int tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0;  // text area
  std::vector<std::string> lines;         // wrapped
  // visible counts the wrapped lines that fit, top is the index of the first one in view.
  int visible = 0, top = 0;
  bool scrolls() const { return visible < static_cast<int>(lines.size()); }
};

// Width in the message font (the caller holds it).
int message_width(const char* text, int length, const void*) { return pxTextWidth(text, length); }

// In the message font (the caller holds it).
Layout layout_box(size_t buttons) {
  Layout L;
  L.lh = RFONT_HEIGHT + kLineGap;
  L.title_h = M.box.title.empty() ? 0 : RFONT_HEIGHT + 8;
  L.sym = M.box.symbol > 0 ? 40 : 0;
  int button_h = RFONT_HEIGHT + 10;
  // 90 is one button's step in draw_box, 80 wide plus a gap of 10; the two places have to agree.
  int buttons_w = static_cast<int>(buttons) * 90;
  int max_w = NPIXEL_X - 4;
  // Room for the scroll bar is taken off before wrapping, since whether the text scrolls is known
  // only once the wrapped lines are counted.
  int max_text_w = max_w - 2 * kMargin - L.sym - kBar;
  int text_w = 0;
  for (auto& l : M.box.lines) {
    Wrap_Text(l, max_text_w, message_width, nullptr, L.lines);
  }
  for (auto& l : L.lines) text_w = std::max(text_w, pxTextWidth(l.c_str(), -1));
  if (!M.box.title.empty()) text_w = std::max(text_w, std::min(pxTextWidth(M.box.title.c_str(), -1), max_text_w));
  int below = kMargin + (buttons ? button_h + kMargin : 0);
  int room = NPIXEL_Y - 4 - L.title_h - kMargin - below;  // text pixels the screen leaves
  int want = std::max(static_cast<int>(L.lines.size()) * L.lh, L.sym);
  // At least one line counts as visible, even with no lines or hardly any room. With a line height
  // of 20 and room for 210 pixels, 10 of 25 lines are visible and the box scrolls.
  L.visible = std::max(1, std::min(static_cast<int>(L.lines.size()), room / L.lh));
  // Tall enough for the visible lines and for the symbol where there is room. At line height 20,
  // one line beside a symbol gives 40; 25 lines with 10 visible give 200, not 500.
  int text_h = std::min(want, std::max(L.visible * L.lh, std::min(L.sym, room)));
  int bar = L.scrolls() ? kBar + 4 : 0;
  // The widest of text, button row and 200 decides: a single OK button needs only 118, so 200
  // holds, while two buttons need 208.
  int w = std::max({text_w + L.sym + bar + 2 * kMargin, buttons_w + 2 * kMargin, 200});
  w = std::min(w, max_w);
  int h = std::min(L.title_h + kMargin + text_h + below, NPIXEL_Y - 4);
  L.x0 = (NPIXEL_X - w) / 2;
  L.y0 = (NPIXEL_Y - h) / 2;
  L.x1 = L.x0 + w - 1;
  L.y1 = L.y0 + h - 1;
  L.tx0 = L.x0 + kMargin + L.sym;
  L.ty0 = L.y0 + L.title_h + kMargin;
  L.tx1 = L.x1 - kMargin;
  // The area ends with the last whole line, so beside a symbol it can be shorter than text_h.
  L.ty1 = L.ty0 + L.visible * L.lh - 1;
  return L;
}

// The text area: the visible lines and, when it scrolls, the bar.
void paint_text(const Layout& L) {
  pxFgc(GetQMUColor(-1));
  pxRect(L.tx0, L.ty0, L.tx1, L.ty1);
  int right = L.scrolls() ? L.tx1 - kBar - 4 : L.tx1;
  pxFgc(GetQMUColor(-9));
  int n = static_cast<int>(L.lines.size());
  // The second condition matters for a message without lines: visible is still 1 there, and no
  // line may be read.
  for (int k = 0; k < L.visible && L.top + k < n; ++k) {
    int ty = L.ty0 + k * L.lh;
    pxBTxt(L.tx0, ty, right, ty + L.lh - 1, L.lines[L.top + k].c_str(), -1, 192 + 1 + 16);
  }
  if (!L.scrolls()) return;
  int bx0 = L.tx1 - kBar + 1, len = L.ty1 - L.ty0 + 1;
  pxFgc(GetQMUColor(-3));
  pxFrame(bx0, L.ty0, L.tx1, L.ty1);
  // The thumb's height is the visible share of the bar, at least 8 pixels. With a bar of 200 and
  // 10 of 25 lines it is 80 high; top runs from 0 to 15, and at 15 the thumb starts at 120 and
  // ends flush with the bar.
  int th = std::max(8, len * L.visible / n), range = n - L.visible;
  int ty = L.ty0 + (len - th) * L.top / std::max(1, range);
  pxFgc(GetQMUColor(-4));
  pxRect(bx0 + 1, ty, L.tx1 - 1, ty + th - 1);
}

// Call it after the buttons are placed, since it takes the first one's y0.
void remember(const Layout& L, const std::vector<Button>& buttons) {
  M.view = {L.x0, L.y0, L.x1, L.y1, L.ty1, buttons.empty() ? -1 : buttons[0].y0, L.lines, L.top, L.visible};
}

// Draws the box with its buttons (placed into `buttons`).
void draw_box(const Layout& L, std::vector<Button>& buttons, int default_result) {
  int x0 = L.x0, y0 = L.y0, x1 = L.x1, y1 = L.y1;
  pxFgc(GetQMUColor(-1));
  pxRect(x0, y0, x1, y1);
  pxFgc(GetQMUColor(-2));
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y0, x0, y1);
  pxFgc(GetQMUColor(-15));
  pxLine(x1, y0, x1, y1);
  pxLine(x0, y1, x1, y1);
  if (L.title_h) {
    pxFgc(title_bar_colour());
    pxRect(x0 + 2, y0 + 2, x1 - 2, y0 + L.title_h - 1);
    pxFgc(WHITE_CI);
    pxBTxt(x0 + 8, y0 + 2, x1 - 8, y0 + L.title_h - 1, M.box.title.c_str(), -1, 192 + 1 + 16);
  }
  if (L.sym) draw_symbol(M.box.symbol, x0 + kMargin, L.ty0, 32);
  paint_text(L);
  int button_w = 80, button_h = RFONT_HEIGHT + 10;
  int buttons_w = static_cast<int>(buttons.size()) * (button_w + 10);
  // The row's width includes a gap after the last button, so 10 is added back to centre it. In a
  // 208 wide box two buttons start at 19 and 109, leaving 19 on the right as well.
  int bx = (x0 + x1 + 1 - buttons_w + 10) / 2, by = y1 - kMargin - button_h + 1;
  for (auto& b : buttons) {
    b.x0 = bx;
    b.y0 = by;
    b.x1 = bx + button_w - 1;
    b.y1 = by + button_h - 1;
    pxFgc(GetQMUColor(-4));
    pxRect(b.x0, b.y0, b.x1, b.y1);
    pxFgc(GetQMUColor(-2));
    pxLine(b.x0, b.y0, b.x1, b.y0);
    pxLine(b.x0, b.y0, b.x0, b.y1);
    pxFgc(GetQMUColor(-3));
    pxLine(b.x1, b.y0, b.x1, b.y1);
    pxLine(b.x0, b.y1, b.x1, b.y1);
    pxFgc(GetQMUColor(-9));
    pxBTxt(b.x0, b.y0, b.x1, b.y1, b.text.c_str(), -1, 192 + 2 + 16);
    // The frame marks the button Enter takes; a box with a single button needs no mark.
    if (buttons.size() > 1 && b.result == default_result) pxFrame(b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1);
    bx += button_w + 10;
  }
  remember(L, buttons);
}

// Runs `paint` with the message font, the whole screen as viewport and copy
// mode, and puts the caller's drawing state back.
template <class F>
void in_box_state(F paint) {
  ensure_screen();
  Pop_RFont(0x1000);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  int keep_fg;
  pxQFgc(&keep_fg);
  int keep_op = pxQBop();
  pxSBop(0);
  paint();
  pxFgc(keep_fg);
  pxSBop(keep_op);
  pxView(vx0, vy0, vx1, vy1);
  Push_RFont();
}

constexpr int kStripH = STATUS_LINE_ROWS;

// The title goes in brackets before the lines: title "Save" with lines "A" and "B" gives "[Save]
// A", a newline, then "B".
std::string box_trace_text() {
  std::string t = M.box.title.empty() ? "" : "[" + M.box.title + "] ";
  for (size_t i = 0; i < M.box.lines.size(); ++i) t += (i ? "\n" : "") + M.box.lines[i];
  return t;
}

// Shows the box with buttons and waits for one; call names the waiting call.
int run_box(const char* call, std::vector<Button> buttons, int enter_result, int esc_result) {
  // Decided before anything is drawn or saved, so there is no screen to put back on this path.
  if (M.unattended) {
    trace("message", std::string(call) + " (unattended): " + box_trace_text());
    M.unattended(box_trace_text().c_str());
    return esc_result;
  }
  Layout L;
  std::vector<unsigned> below;
  in_box_state([&] {
    L = layout_box(buttons.size());
    // The pixels must be saved between layout and drawing: the rectangle is not known earlier, and
    // later they would show the box itself.
    below = grab(L.x0, L.y0, L.x1, L.y1);
    draw_box(L, buttons, enter_result);
  });
  pxFlsh();
  auto scroll = [&](int lines) {
    // top stops where the last line is at the bottom: 25 lines with 10 visible allow 0 to 15. If
    // all lines fit, the limit is 0 and nothing moves.
    int top = std::clamp(L.top + lines, 0, std::max(0, static_cast<int>(L.lines.size()) - L.visible));
    if (top == L.top) return;
    L.top = top;
    // Keeps message_box_view in step with the screen, as paint_text does not update the view.
    M.view.top = top;
    in_box_state([&] { paint_text(L); });
    pxFlsh();
  };
  trace("message", std::string(call) + ": " + box_trace_text());
  // The number of buttons, not the call's name, makes a box a question.
  bool question = buttons.size() == 2;
  int result = -1;
  while (result < 0) {
    Event e;
    WaitResult r = wait_event(e, call, {"answer"}, -1);
    if (r == WaitResult::Step) {
      // Copied before pop_step takes it off the script, because its arguments and line are still
      // used below.
      ScriptStep step = *peek_step();
      pop_step();
      const std::string& a = step.args[0];
      std::string where = "script line " + std::to_string(step.line) + ": ";
      // "ok" on a question takes the button Enter would take.
      if (question && a == "ok") {
        result = enter_result;
      } else if (!question && a != "ok") {
        script_failure(kExitScriptFailed, where + "answer " + a + " given, but " + call + " shows no question: " +
                                              box_trace_text());
      } else {
        // The "ok" of a box with one button also ends up here and gives 1, that button's result.
        result = a == "no" ? 0 : 1;
      }
      // An optional second argument must occur somewhere in the message's lines; the title is not
      // searched.
      if (step.args.size() == 2 && message_text().find(step.args[1]) == std::string::npos)
        script_failure(kExitScriptFailed, where + "expected \"" + step.args[1] + "\" in the message, found: " +
                                              box_trace_text());
      break;
    }
    if (r != WaitResult::Event) continue;
    apply_event(e);
    if (e.type == EventType::Wheel) {
      // A positive wheel value moves towards the start: value 1 takes top from 5 to 2.
      scroll(-3 * e.value);
    } else if (e.type == EventType::MouseUp && e.button == 1) {
      for (auto& b : buttons)
        if (M_XPOS >= b.x0 && M_XPOS <= b.x1 && M_YPOS >= b.y0 && M_YPOS <= b.y1) result = b.result;
    } else if (e.type == EventType::Key) {
      int k = getkey();
      if (k == 328 || k == 336) scroll(k == 328 ? -1 : 1);           // Up, Down
      if (k == 329 || k == 337) scroll(k == 329 ? -L.visible : L.visible);  // PgUp, PgDn
      if (k == 13) result = enter_result;
      if (k == 27) result = esc_result;
      // The letters answer questions only; J and N match the labels "Ja" and "Nein", Y is accepted
      // as well.
      if (question && (k == 'j' || k == 'J' || k == 'y' || k == 'Y')) result = 1;
      if (question && (k == 'n' || k == 'N')) result = 0;
    }
  }
  // Scrolling changes L.top but never the frame, so the saved pixels still fit this rectangle.
  put(L.x0, L.y0, L.x1, L.y1, below);
  pxFlsh();
  trace("answer", question ? (result ? "yes" : "no") : "ok");
  return result;
}

}  // namespace

std::string message_text() {
  std::string t;
  for (size_t i = 0; i < M.box.lines.size(); ++i) t += (i ? "\n" : "") + M.box.lines[i];
  return t;
}
std::string message_title() { return M.box.title; }
std::string status_line() { return M.status; }

void show_status_strip() {
  in_box_state([] {
    // The saved pixels belong to the old screen size, so they are dropped and the strip starts
    // anew from the present screen.
    if (M.strip.on && (M.strip.x1 != NPIXEL_X - 1 || M.strip.y1 != NPIXEL_Y - 1)) M.strip.on = false;  // resized
    if (M.status.empty()) {
      if (M.strip.on) put(0, M.strip.y0, M.strip.x1, M.strip.y1, M.strip.below);
      M.strip = {};
      return;
    }
    // The background is saved only when the strip appears. Saving it again for each new text would
    // store the strip's own pixels as what lies below.
    if (!M.strip.on) {
      M.strip.on = true;
      M.strip.x1 = NPIXEL_X - 1;
      M.strip.y1 = NPIXEL_Y - 1;
      M.strip.y0 = std::max(0, M.strip.y1 - kStripH + 1);
      M.strip.below = grab(0, M.strip.y0, M.strip.x1, M.strip.y1);
    }
    pxFgc(-1);
    pxRect(0, M.strip.y0, M.strip.x1, M.strip.y1);
    pxFgc(-3);
    pxLine(0, M.strip.y0, M.strip.x1, M.strip.y0);
    pxView(4, M.strip.y0 + 1, M.strip.x1 - 4, M.strip.y1);
    pxFgc(-9);
    // The text box ends above the screen's last rows so descenders stay whole.
    pxBTxt(4, M.strip.y0 + 1, M.strip.x1 - 4, M.strip.y1 - 3, M.status.c_str(), -1, 192 + 1 + 16);
  });
  pxFlsh();
}
MessageBoxView message_box_view() { return M.view; }

// Replaces the pixels lying under the strip by what the strip covers, so a saved background does
// not contain the strip. A vector that does not match the rectangle's size is left alone.
void without_status_strip(int x0, int y0, int x1, int y1, std::vector<unsigned>& pixels) {
  const Strip& st = M.strip;
  const int ix0 = std::max(x0, 0), iy0 = std::max(y0, st.y0), ix1 = std::min(x1, st.x1), iy1 = std::min(y1, st.y1);
  // Row lengths of the two buffers. With the strip at row 582 of an 800 wide screen, pixel (12,
  // 583) is at 1 * 800 + 12 = 812 in st.below.
  const size_t w = static_cast<size_t>(x1 - x0 + 1), sw = static_cast<size_t>(st.x1 + 1);
  if (!st.on || ix1 < ix0 || iy1 < iy0 || pixels.size() != w * static_cast<size_t>(y1 - y0 + 1)) return;
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x)
      pixels[static_cast<size_t>(y - y0) * w + static_cast<size_t>(x - x0)] =
          st.below[static_cast<size_t>(y - st.y0) * sw + static_cast<size_t>(x)];
}

std::vector<unsigned> grab_below_strip(int x0, int y0, int x1, int y1) {
  std::vector<unsigned> pixels = grab(x0, y0, x1, y1);
  without_status_strip(x0, y0, x1, y1, pixels);
  return pixels;
}

// The pixels go over the strip first; Status_Line_Over then takes them as its new background and
// draws the strip on top again.
void put_below_strip(int x0, int y0, int x1, int y1, const std::vector<unsigned>& pixels) {
  put(x0, y0, x1, y1, pixels);
  Status_Line_Over(x0, y0, x1, y1);
}

// Only forgets the state; nothing is drawn and the covered pixels are not put back.
void reset_status_line() {
  M.status.clear();
  M.strip = {};
}

}  // namespace zw

void Init_Message() { zw::M.box = zw::Box{}; }

void Set_Message_Title(const char* title) { zw::M.box.title = title ? title : ""; }

// Splits at newlines and drops a carriage return before each: "a\r\nb" adds "a" and "b". Null or
// an empty text adds one empty line, and so does a newline at the end.
void Fill_Message(const char* line) {
  std::string text = line ? line : "";
  size_t start = 0;
  for (;;) {
    size_t nl = text.find('\n', start);
    std::string part = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!part.empty() && part.back() == '\r') part.pop_back();
    // Lines beyond 200 are dropped without notice.
    if (zw::M.box.lines.size() < 200) zw::M.box.lines.push_back(part);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

void Set_Message_Symbol(int symbol, int, int, int) { zw::M.box.symbol = symbol >= 0 && symbol <= 5 ? symbol : 0; }

void Set_Unattended_Box_Fct(Unattended_Box_Fct fct) { zw::M.unattended = fct; }
Unattended_Box_Fct Get_Unattended_Box_Fct() { return zw::M.unattended; }

// Enter, Esc and the button all give 1, so there is no result to hand on.
void Draw_Message() { zw::run_box("Draw_Message", {{0, 0, 0, 0, 1, "OK"}}, 1, 1); }

int Answer_is_Yes(int default_yes) {
  return zw::run_box("Answer_is_Yes", {{0, 0, 0, 0, 1, "Ja"}, {0, 0, 0, 0, 0, "Nein"}}, default_yes ? 1 : 0, 0);
}

void Show_Message() {
  zw::ensure_screen();
  // A box still up is taken away first, otherwise its pixels would be saved as the new box's
  // background.
  if (zw::M.shown.on) Quit_Message();
  std::vector<zw::Button> none;
  zw::in_box_state([&] {
    zw::Layout L = zw::layout_box(0);
    zw::M.shown = {true, L.x0, L.y0, L.x1, L.y1, zw::grab(L.x0, L.y0, L.x1, L.y1)};
    zw::draw_box(L, none, -1);
  });
  zw::trace("message", "Show_Message: " + zw::box_trace_text());
}

void Quit_Message() {
  if (!zw::M.shown.on) return;
  // With the flag cleared, a second call does nothing.
  zw::M.shown.on = false;
  // Only the box's own rectangle: what the program drew meanwhile stays.
  zw::put(zw::M.shown.x0, zw::M.shown.y0, zw::M.shown.x1, zw::M.shown.y1, zw::M.shown.below);
  zw::M.shown.below.clear();
  zw::trace("message", "Quit_Message");
}

// To be called after drawing over the strip's rows. The rectangle must hold the new drawing,
// because whatever is on the screen there becomes the strip's background.
void Status_Line_Over(int x0, int y0, int x1, int y1) {
  zw::Strip& st = zw::M.strip;
  if (!st.on) return;
  const int ix0 = std::max(x0, 0), iy0 = std::max(y0, st.y0), ix1 = std::min(x1, st.x1), iy1 = std::min(y1, st.y1);
  if (ix1 < ix0 || iy1 < iy0) return;
  // What was drawn there is what the strip covers from now on.
  const std::vector<unsigned> now = zw::grab(ix0, iy0, ix1, iy1);
  const size_t w = static_cast<size_t>(st.x1 + 1);
  // k walks through the grabbed pixels row by row, in step with the loops over the clipped
  // rectangle.
  size_t k = 0;
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) st.below[static_cast<size_t>(y - st.y0) * w + x] = now[k++];
  zw::show_status_strip();
}

void PrintMessage(const char* text) {
  // Set before show_status_strip, which reads it and removes the strip when it is empty; null
  // counts as empty.
  zw::M.status = text ? text : "";
  zw::trace("status", zw::M.status);
  if (!zw::headless()) std::fprintf(stderr, "%s\n", zw::to_utf8_text(zw::M.status).c_str());
  zw::show_status_strip();
}
