// Message boxes (OK, yes/no, shown without waiting) and the status line.
#include "platform/window/message.h"

#include <algorithm>
#include <cstdio>

#include "platform/window/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/font.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"

namespace zw {
namespace {

struct Box {
  std::string title;
  std::vector<std::string> lines;
  int symbol = 0;
};
Box g_box;
std::string g_status;

struct Button {
  int x0, y0, x1, y1;
  int result;
  std::string text;
};

struct Shown {
  bool on = false;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
Shown g_shown;  // the box of Show_Message

constexpr int kLineGap = 3;
constexpr int kMargin = 14;

// Draws the box centred on the screen with the buttons; returns its frame.
void draw_box(std::vector<Button>& buttons, int default_result, int& x0, int& y0, int& x1, int& y1) {
  ensure_screen();
  Pop_RFont(0x1000);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  int keep_fg;
  pxQFgc(&keep_fg);
  int keep_op = pxQBop();
  pxSBop(0);
  int lh = RFONT_HEIGHT + kLineGap;
  int text_w = 0;
  for (auto& l : g_box.lines) text_w = std::max(text_w, pxTextWidth(l.c_str(), -1));
  int title_h = g_box.title.empty() ? 0 : RFONT_HEIGHT + 8;
  if (!g_box.title.empty()) text_w = std::max(text_w, pxTextWidth(g_box.title.c_str(), -1));
  int sym = g_box.symbol > 0 ? 40 : 0;
  int button_w = 80, button_h = RFONT_HEIGHT + 10;
  int buttons_w = static_cast<int>(buttons.size()) * (button_w + 10);
  int w = std::max(text_w + sym + 2 * kMargin, buttons_w + 2 * kMargin);
  w = std::max(w, 200);
  int text_h = std::max(static_cast<int>(g_box.lines.size()) * lh, sym);
  int h = title_h + kMargin + text_h + kMargin + (buttons.empty() ? 0 : button_h + kMargin);
  w = std::min(w, NPIXEL_X - 4);
  h = std::min(h, NPIXEL_Y - 4);
  x0 = (NPIXEL_X - w) / 2;
  y0 = (NPIXEL_Y - h) / 2;
  x1 = x0 + w - 1;
  y1 = y0 + h - 1;
  pxFgc(GetQMUColor(-1));
  pxRect(x0, y0, x1, y1);
  pxFgc(GetQMUColor(-2));
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y0, x0, y1);
  pxFgc(GetQMUColor(-15));
  pxLine(x1, y0, x1, y1);
  pxLine(x0, y1, x1, y1);
  int top = y0;
  if (title_h) {
    pxFgc(GetQMUColor(-10));
    pxRect(x0 + 2, y0 + 2, x1 - 2, y0 + title_h - 1);
    pxFgc(GetQMUColor(-11));
    pxBTxt(x0 + 8, y0 + 2, x1 - 8, y0 + title_h - 1, g_box.title.c_str(), -1, 192 + 1 + 16);
    top += title_h;
  }
  if (sym) draw_symbol(g_box.symbol, x0 + kMargin, top + kMargin, 32);
  pxFgc(GetQMUColor(-9));
  int ty = top + kMargin;
  for (auto& l : g_box.lines) {
    pxBTxt(x0 + kMargin + sym, ty, x1 - kMargin, ty + lh - 1, l.c_str(), -1, 192 + 1 + 16);
    ty += lh;
  }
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
    if (buttons.size() > 1 && b.result == default_result) pxFrame(b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1);
    bx += button_w + 10;
  }
  pxFgc(keep_fg);
  pxSBop(keep_op);
  pxView(vx0, vy0, vx1, vy1);
  Push_RFont();
}

std::string box_trace_text() {
  std::string t = g_box.title.empty() ? "" : "[" + g_box.title + "] ";
  for (size_t i = 0; i < g_box.lines.size(); ++i) t += (i ? "\n" : "") + g_box.lines[i];
  return t;
}

// Shows the box with buttons and waits for one; call names the waiting call.
int run_box(const char* call, std::vector<Button> buttons, int enter_result, int esc_result) {
  int x0, y0, x1, y1;
  ensure_screen();
  // The box goes where draw_box puts it; save a generous area first.
  Save_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  draw_box(buttons, enter_result, x0, y0, x1, y1);
  pxFlsh();
  trace("message", std::string(call) + ": " + box_trace_text());
  bool question = buttons.size() == 2;
  int result = -1;
  while (result < 0) {
    Event e;
    WaitResult r = wait_event(e, call, {"answer"}, -1);
    if (r == WaitResult::Step) {
      ScriptStep step = *peek_step();
      pop_step();
      const std::string& a = step.args[0];
      std::string where = "script line " + std::to_string(step.line) + ": ";
      if (question && a == "ok") {
        result = enter_result;
      } else if (!question && a != "ok") {
        script_failure(kExitScriptFailed, where + "answer " + a + " given, but " + call + " shows no question: " +
                                              box_trace_text());
      } else {
        result = a == "no" ? 0 : 1;
      }
      if (step.args.size() == 2 && message_text().find(step.args[1]) == std::string::npos)
        script_failure(kExitScriptFailed, where + "expected \"" + step.args[1] + "\" in the message, found: " +
                                              box_trace_text());
      break;
    }
    if (r != WaitResult::Event) continue;
    apply_event(e);
    if (e.type == EventType::MouseUp && e.button == 1) {
      for (auto& b : buttons)
        if (M_XPOS >= b.x0 && M_XPOS <= b.x1 && M_YPOS >= b.y0 && M_YPOS <= b.y1) result = b.result;
    } else if (e.type == EventType::Key) {
      int k = getkey();
      if (k == 13) result = enter_result;
      if (k == 27) result = esc_result;
      if (question && (k == 'j' || k == 'J' || k == 'y' || k == 'Y')) result = 1;
      if (question && (k == 'n' || k == 'N')) result = 0;
    }
  }
  Restore_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFlsh();
  trace("answer", question ? (result ? "yes" : "no") : "ok");
  return result;
}

}  // namespace

std::string message_text() {
  std::string t;
  for (size_t i = 0; i < g_box.lines.size(); ++i) t += (i ? "\n" : "") + g_box.lines[i];
  return t;
}
std::string message_title() { return g_box.title; }
std::string status_line() { return g_status; }

}  // namespace zw

void Init_Message() { zw::g_box = zw::Box{}; }

void Set_Message_Title(const char* title) { zw::g_box.title = title ? title : ""; }

void Fill_Message(const char* line) {
  std::string text = line ? line : "";
  size_t start = 0;
  for (;;) {
    size_t nl = text.find('\n', start);
    std::string part = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!part.empty() && part.back() == '\r') part.pop_back();
    if (zw::g_box.lines.size() < 200) zw::g_box.lines.push_back(part);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

void Set_Message_Symbol(int symbol, int, int, int) { zw::g_box.symbol = symbol >= 0 && symbol <= 5 ? symbol : 0; }

void Draw_Message() { zw::run_box("Draw_Message", {{0, 0, 0, 0, 1, "OK"}}, 1, 1); }

int Answer_is_Yes(int default_yes) {
  return zw::run_box("Answer_is_Yes", {{0, 0, 0, 0, 1, "Ja"}, {0, 0, 0, 0, 0, "Nein"}}, default_yes ? 1 : 0, 0);
}

void Show_Message() {
  zw::ensure_screen();
  if (zw::g_shown.on) Quit_Message();
  Save_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  std::vector<zw::Button> none;
  zw::draw_box(none, -1, zw::g_shown.x0, zw::g_shown.y0, zw::g_shown.x1, zw::g_shown.y1);
  zw::g_shown.on = true;
  zw::trace("message", "Show_Message: " + zw::box_trace_text());
}

void Quit_Message() {
  if (!zw::g_shown.on) return;
  zw::g_shown.on = false;
  Restore_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  zw::trace("message", "Quit_Message");
}

void PrintMessage(const char* text) {
  zw::g_status = text ? text : "";
  zw::trace("status", zw::g_status);
  if (!zw::headless()) std::fprintf(stderr, "%s\n", zw::to_utf8_text(zw::g_status).c_str());
}
