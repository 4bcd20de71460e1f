// Quick_OLI_View and Quick_OLI_Print: the list viewer's sheet and the print.
#include "platform/widgets/oli_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/fonts/code_page.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/widgets/oli_pdf.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/keyboard.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/status_strip.h"

namespace oliview {
namespace {

// Shows a list file in a modal viewer sheet or prints it as PDF. Both entry points read the file
// into a Document and lay it out into pages; the viewer then draws those pages on the screen, and
// print_document hands the same document and layout to the PDF writer. The viewer's print button
// uses that same function, so both ways give the same file name and messages. The viewer runs its
// own event loop and returns when it is closed, having put back the screen and viewport. The
// string below holds the path of the last successful print.
std::string g_last_print;

// Both corners belong to the box, so its width is x1 - x0 + 1, and neighbouring boxes must start
// one pixel further on.
struct Box {
  int x0, y0, x1, y1;
  bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

constexpr int kTitleH = 22;
constexpr int kBottomH = 32;
constexpr int kBarW = 16;
constexpr int kGap = 12;

void fill(int colour, const Box& b) {
  pxFgc(colour);
  pxRect(b.x0, b.y0, b.x1, b.y1);
}

// The light colour goes on the top and left edges for a raised box and on the bottom and right for
// a sunken one. The second pair of lines also decides the colour of the shared corners.
void bevel(const Box& b, bool raised) {
  pxFgc(raised ? -2 : -3);
  pxLine(b.x0, b.y0, b.x1, b.y0);
  pxLine(b.x0, b.y0, b.x0, b.y1);
  pxFgc(raised ? -3 : -2);
  pxLine(b.x1, b.y0, b.x1, b.y1);
  pxLine(b.x0, b.y1, b.x1, b.y1);
}

// The caller's font is put back, but the drawing colour stays changed; callers set their own
// colour before they draw on.
void label(int x, int y, const std::string& text, int font, int colour) {
  int keep = Current_RFont();
  Set_RFont(font);
  pxFgc(colour);
  pxSTxB(0);
  pxText(x, y, text.c_str(), static_cast<int>(text.size()));
  Set_RFont(keep);
}

void button(const Box& b, const std::string& text) {
  fill(-4, b);
  bevel(b, true);
  int keep = Current_RFont();
  Set_RFont(0x1000);
  pxFgc(-9);
  pxSTxB(0);
  pxBTxt(b.x0, b.y0, b.x1, b.y1, text.c_str(), static_cast<int>(text.size()), 192 + 2 + 16);
  Set_RFont(keep);
}

// Prints the list as PDF beside the project: "<prefix>_<list name>.pdf" (a
// list whose name starts with the project's already has it: "<list
// name>.pdf" beside the project), in the folder when the prefix names one,
// beside the list without a prefix.
int print_document(const Document& doc, const Layout& lay, const std::string& file, const std::string& prefix) {
  // With the prefix "proj/haus", the list "haus_1" becomes "proj/haus_1.pdf" and the list "decke"
  // becomes "proj/haus_decke.pdf". The underscore is part of the comparison, so "haus2" does not
  // count as already named and becomes "proj/haus_haus2.pdf". A prefix that is an existing folder
  // is recognised first.
  const std::string stem = rt::stem_of(file);
  std::string out;
  if (prefix.empty())
    out = rt::join(rt::dir_of(file), stem + ".pdf");
  else if (rt::dir_exists(prefix.c_str()))
    out = rt::join(prefix, stem + ".pdf");
  else if (stem.rfind(rt::base_of(prefix) + "_", 0) == 0)
    out = rt::join(rt::dir_of(prefix), stem + ".pdf");  // a list of the project names it once
  else
    out = prefix + "_" + stem + ".pdf";
  std::string why;
  PrintList list{stem, &doc, &lay};
  if (!print_pdf({list}, nullptr, out, &why)) {
    zw::trace("oli-print", file + " -> (nicht gedruckt: " + why + ")");
    PrintMessage(("Drucken nicht möglich: " + why).c_str());
    return -1;
  }
  // Set only after success, so a failed print leaves the path of the previous one.
  g_last_print = out;
  zw::trace("oli-print", file + " -> " + out);
  PrintMessage(("Gedruckt: " + zw::shown_name(out)).c_str());
  return 0;
}

// The viewer sheet: the pages one below the other, scrolled in the content area.
class Viewer {
 public:
  // Keeps references to the document and the layout, so both must outlive the viewer. The boxes
  // are derived from one another: content from sheet, bar from content, and the scale last from
  // the content width.
  Viewer(const Document& doc, const Layout& lay, const std::string& file, const std::string& prefix)
      : doc_(doc), lay_(lay), file_(file), prefix_(prefix) {
    // Above the status strip, where "Gedruckt: ..." appears.
    sheet_ = Box{4, 4, NPIXEL_X - 5, NPIXEL_Y - 5 - STATUS_LINE_ROWS};
    content_ = Box{sheet_.x0 + 4, sheet_.y0 + kTitleH + 4, sheet_.x1 - 4 - kBarW, sheet_.y1 - kBottomH};
    bar_ = Box{content_.x1 + 1, content_.y0, content_.x1 + kBarW, content_.y1};
    close_ = Box{sheet_.x1 - kTitleH + 3, sheet_.y0 + 4, sheet_.x1 - 5, sheet_.y0 + kTitleH - 2};
    int by0 = sheet_.y1 - kBottomH + 6, by1 = sheet_.y1 - 6;
    print_ = Box{sheet_.x1 - 200, by0, sheet_.x1 - 110, by1};
    end_ = Box{sheet_.x1 - 100, by0, sheet_.x1 - 10, by1};
    // The scale fits a page's width into the content area with a gap on each side. On a screen
    // 1024 pixels wide the content is 992 wide, which leaves 968 for the page. The floor of 4
    // pixels per centimetre keeps the size usable on tiny screens.
    ppcm_ = std::max(4.0, (content_.x1 - content_.x0 + 1 - 2 * kGap) / kPageWidthCm);
    page_h_ = static_cast<int>(std::lround(kPageHeightCm * ppcm_));
    step_ = std::max(8, static_cast<int>(std::lround(0.45 * ppcm_)));
  }

  // Draws once, then handles one event per turn and redraws only if the scroll position changed.
  // Every way out of the loop is a break, so the clean-up below it always runs.
  int run() {
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // One pixel larger than the sheet on each side, because draw() puts the outer frame there.
    int saved = Save_Screen_Rectangle(sheet_.x0 - 1, sheet_.y0 - 1, sheet_.x1 + 1, sheet_.y1 + 1);
    draw();
    for (;;) {
      QMU_MESSAGE m;
      InitQMUMessage(&m);
      int ev = GetQMUMessage(QMU_EV_LEFT_DOWN | QMU_EV_DOUBLE | QMU_EV_WHEEL | QMU_EV_KEY, &m);
      // Tested before the event is looked at, so a set mask closes the viewer without handling the
      // key or click.
      if (getkeymask()) break;
      bool redraw = false, done = false;
      if (ev & QMU_EV_KEY) {
        int k = getkey();
        // Tab and Shift+Tab move the keyboard's place between the two
        // buttons; Enter and the space bar press the one it stands on.
        if (k == 9 || k == QMU_KEY_SHIFT_TAB) {
          // Without a focus, Tab starts at the print button and Shift+Tab at the close button.
          // From then on both keys do the same, as 1 - focus_ swaps 0 and 1.
          focus_ = focus_ < 0 ? (k == 9 ? kPrint : kEnd) : 1 - focus_;
          draw_buttons();
          continue;
        }
        // The space bar has two meanings: with a button in focus it presses it, otherwise it falls
        // through to the switch and pages down. Enter without a focus does nothing.
        if ((k == 13 || k == ' ') && focus_ >= 0) {
          if (focus_ == kEnd) break;
          print_document(doc_, lay_, file_, prefix_);
          continue;
        }
        switch (k) {
          case 27: done = true; break;
          case 328: redraw = scroll_to(scroll_ - step_); break;                 // Up
          case 336: redraw = scroll_to(scroll_ + step_); break;                 // Down
          case 329: redraw = page_up(); break;                                  // PgUp
          case 337: case ' ': redraw = page_down(); break;                      // PgDn
          case 327: case 375: redraw = scroll_to(0); break;                     // Home
          case 335: case 373: redraw = scroll_to(max_scroll()); break;          // End
          default: break;
        }
      } else if (ev & QMU_EV_WHEEL) {
        // A positive wheel value moves towards the start of the list: with a step of 16, a value
        // of 1 scrolls back by 48 pixels.
        redraw = scroll_to(scroll_ - 3 * step_ * m.scroll);
      } else if (ev & (QMU_EV_LEFT_DOWN | QMU_EV_DOUBLE)) {
        // Double clicks are handled like single ones, so that rapid clicks on the bar or a button
        // each count.
        if (close_.contains(m.x, m.y) || end_.contains(m.x, m.y)) {
          done = true;
        } else if (print_.contains(m.x, m.y)) {
          print_document(doc_, lay_, file_, prefix_);
        } else if (bar_.contains(m.x, m.y)) {
          redraw = bar_click(m.y);
        }
      }
      if (done) break;
      if (redraw) draw();
    }
    // The background is restored only if saving it succeeded, and while the viewport still covers
    // the whole screen; the caller's viewport comes back after that.
    if (saved == 0) Restore_Screen_Rectangle(sheet_.x0 - 1, sheet_.y0 - 1, sheet_.x1 + 1, sheet_.y1 + 1);
    pxView(vx0, vy0, vx1, vy1);
    pxFlsh();
    return 0;
  }

 private:
  int pitch() const { return page_h_ + kGap; }
  // There is a gap above every page and one below the last. Three pages of 1000 pixels give 3 *
  // 1012 + 12 = 3048; with 600 visible the largest scroll position is 2448.
  int total() const { return static_cast<int>(lay_.pages.size()) * pitch() + kGap; }
  int view_h() const { return content_.y1 - content_.y0 + 1; }
  int max_scroll() const { return std::max(0, total() - view_h()); }
  int page_top(int p) const { return p * pitch(); }
  // The page that lies a third of the way down the view counts as current, so the number changes
  // before the next page reaches the top.
  int current_page() const {
    return std::clamp((scroll_ + view_h() / 3) / pitch(), 0, static_cast<int>(lay_.pages.size()) - 1);
  }

  // Each change of position goes through here, which keeps scroll_ between 0 and max_scroll(). The
  // result tells run() whether a redraw is needed; at either end it is false and nothing flickers.
  bool scroll_to(int s) {
    s = std::clamp(s, 0, max_scroll());
    if (s == scroll_) return false;
    scroll_ = s;
    return true;
  }
  // One screen on or back, so that no part of a page is passed over.
  bool page_down() { return scroll_to(scroll_ + view_h()); }
  bool page_up() { return scroll_to(scroll_ - view_h()); }
  // The thumb's share of the track is the visible share of the whole. With a bar 600 high and a
  // total of 3048, the track is 568 and the thumb 111 long. At the largest scroll position it
  // starts 457 into the track and ends directly above the lower arrow. The products are formed in
  // long long because many pages would overflow an int.
  Box thumb() const {
    int track = bar_.y1 - bar_.y0 + 1 - 2 * kBarW;
    int len = std::max(12, static_cast<int>(static_cast<long long>(track) * view_h() / std::max(1, total())));
    len = std::min(len, track);
    int pos = max_scroll() > 0 ? static_cast<int>(static_cast<long long>(track - len) * scroll_ / max_scroll()) : 0;
    return Box{bar_.x0, bar_.y0 + kBarW + pos, bar_.x1, bar_.y0 + kBarW + pos + len - 1};
  }
  // The arrows move by a step, the track beside the thumb by a screen. A click on the thumb itself
  // changes nothing.
  bool bar_click(int y) {
    if (y < bar_.y0 + kBarW) return scroll_to(scroll_ - step_);
    if (y > bar_.y1 - kBarW) return scroll_to(scroll_ + step_);
    Box t = thumb();
    if (y < t.y0) return page_up();
    if (y > t.y1) return page_down();
    return false;
  }

  // Paints everything from back to front, so later parts may cover earlier ones. The viewport is
  // narrowed for the pages and must be widened again before the scroll bar and the bottom row,
  // which lie outside the content area.
  void draw() {
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    fill(-1, sheet_);
    bevel(sheet_, true);
    pxFgc(-15);
    pxFrame(sheet_.x0 - 1, sheet_.y0 - 1, sheet_.x1 + 1, sheet_.y1 + 1);
    Box title{sheet_.x0 + 2, sheet_.y0 + 2, sheet_.x1 - 2, sheet_.y0 + kTitleH};
    fill(zw::title_bar_colour(), title);
    label(title.x0 + 6, title.y0 + 15, "Liste: " + zw::shown_name(file_), 0x1000 | 0x10000, WHITE_CI);
    fill(-4, close_);
    bevel(close_, true);
    pxFgc(-9);
    pxLine(close_.x0 + 3, close_.y0 + 3, close_.x1 - 3, close_.y1 - 3);
    pxLine(close_.x0 + 3, close_.y1 - 3, close_.x1 - 3, close_.y0 + 3);

    // pages
    fill(Nearest_RGB_Color(128, 128, 128), content_);
    pxView(content_.x0, content_.y0, content_.x1, content_.y1);
    int page_w = static_cast<int>(std::lround(kPageWidthCm * ppcm_));
    int px = content_.x0 + (content_.x1 - content_.x0 + 1 - page_w) / 2;
    for (size_t p = 0; p < lay_.pages.size(); ++p) {
      int py = content_.y0 + kGap + page_top(static_cast<int>(p)) - scroll_;
      // Pages wholly above or below the content area are skipped, so the cost of a redraw depends
      // on what is visible and not on the length of the list.
      if (py > content_.y1 || py + page_h_ < content_.y0) continue;
      fill(Nearest_RGB_Color(60, 60, 60), Box{px + 3, py + 3, px + page_w + 2, py + page_h_ + 2});
      fill(WHITE_CI, Box{px, py, px + page_w - 1, py + page_h_ - 1});
      pxFgc(BLACK_CI);
      pxFrame(px, py, px + page_w - 1, py + page_h_ - 1);
      // lines wider than the page are cut at its edge
      pxView(std::max(px, content_.x0), std::max(py, content_.y0), std::min(px + page_w - 2, content_.x1),
             std::min(py + page_h_ - 2, content_.y1));
      draw_page(doc_, lay_.pages[p], px, py, ppcm_);
      // Back to the whole content area; otherwise the next page's shadow, paper and frame would be
      // cut off at this page's edges.
      pxView(content_.x0, content_.y0, content_.x1, content_.y1);
      pxSLn(0);
      pxSFA(0);
    }
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);

    // scroll bar
    fill(Nearest_RGB_Color(210, 210, 210), bar_);
    Box up{bar_.x0, bar_.y0, bar_.x1, bar_.y0 + kBarW - 1}, down{bar_.x0, bar_.y1 - kBarW + 1, bar_.x1, bar_.y1};
    // thumb() is worked out afresh from scroll_ on each redraw, so no thumb position has to be
    // kept in step.
    for (const Box& b : {up, down, thumb()}) {
      fill(-4, b);
      bevel(b, true);
    }
    pxFgc(-9);
    int cx = (bar_.x0 + bar_.x1) / 2;
    pxTri(cx, up.y0 + 4, cx - 4, up.y1 - 4, cx + 4, up.y1 - 4);
    pxTri(cx, down.y1 - 4, cx - 4, down.y0 + 4, cx + 4, down.y0 + 4);

    // bottom row
    char buf[64];
    std::snprintf(buf, sizeof buf, "Seite %d von %zu", current_page() + 1, lay_.pages.size());
    label(sheet_.x0 + 10, sheet_.y1 - 11, buf, 0x1000, -9);
    draw_buttons();
  }

  // The buttons, the one the keyboard stands on in a dotted frame two
  // pixels around it, as the sheets show it.
  void draw_buttons() {
    // Sets the full viewport itself, since run() also calls it alone when only the focus has
    // moved.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const Box buttons[2] = {print_, end_};
    for (int k = 0; k < 2; ++k) {
      const Box& b = buttons[k];
      // Clears two pixels around the button as well, which wipes the dotted frame from the button
      // that has just lost the focus.
      fill(-1, Box{b.x0 - 2, b.y0 - 2, b.x1 + 2, b.y1 + 2});
      button(b, k == kPrint ? "Drucken" : "Schließen");
      if (k != focus_) continue;
      pxFgc(-9);
      for (int x = b.x0 - 2; x <= b.x1 + 2; x += 2) pxDot(x, b.y0 - 2), pxDot(x, b.y1 + 2);
      for (int y = b.y0 - 2; y <= b.y1 + 2; y += 2) pxDot(b.x0 - 2, y), pxDot(b.x1 + 2, y);
    }
    // This flush also finishes draw(), which calls this method last.
    pxFlsh();
  }

  const Document& doc_;
  const Layout& lay_;
  std::string file_, prefix_;
  Box sheet_{}, content_{}, bar_{}, close_{}, print_{}, end_{};
  static constexpr int kPrint = 0, kEnd = 1;
  int focus_ = -1;  // the button the keyboard stands on, -1 none
  double ppcm_ = 38;
  int page_h_ = 0, step_ = 16, scroll_ = 0;
};

}  // namespace

// Empty until a print has succeeded. The reference is to the shared string, so a later print
// changes what the caller sees; copy it to keep a path.
const std::string& last_print_file() { return g_last_print; }

}  // namespace oliview

int Quick_OLI_View(const char* prefix, const char* file) {
  std::string name = file ? file : "";
  // The whole list is read before anything is shown: callers remove the file
  // right after the call.
  oliview::Document doc = oliview::read_list(name, prefix ? prefix : "");
  oliview::Layout lay = oliview::layout(doc);
  zw::trace("oli-view", name + " (" + std::to_string(lay.pages.size()) + " Seiten)");
  // On a very small screen no sheet is opened, but the list is still read and the result reported.
  if (NPIXEL_X > 200 && NPIXEL_Y > 200) {
    oliview::Viewer v(doc, lay, name, prefix ? prefix : "");
    v.run();
  }
  zw::trace("oli-view-close", name);
  // An unreadable list goes through layout and viewer like any other; the failure shows only in
  // the result, after the sheet is closed.
  return doc.readable ? 0 : -1;
}

// Unlike the viewer, this stops before the layout when the list cannot be read, so no PDF is
// written for it. The result is also -1 when writing the PDF fails. A null file is treated as an
// empty name, a null prefix as none.
int Quick_OLI_Print(const char* prefix, const char* file) {
  std::string name = file ? file : "";
  oliview::Document doc = oliview::read_list(name, prefix ? prefix : "");
  if (!doc.readable) {
    zw::trace("oli-print", name + " -> (nicht lesbar)");
    return -1;
  }
  oliview::Layout lay = oliview::layout(doc);
  return oliview::print_document(doc, lay, name, prefix ? prefix : "");
}
