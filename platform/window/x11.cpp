// The X11 front end: a window of the program's screen size that shows the
// framebuffer and feeds mouse, keys, close and resize into the event queue.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/qmu.h"
#include "platform/fonts/code_page.h"
#include "platform/fonts/font.h"
#include "platform/runtime/codepage.h"
#include "platform/window/keyboard.h"
#include "platform/window/internal.h"

namespace zw {

// Shows the program's framebuffer in an X11 window and turns X events into the program's own
// events. A frame goes out through show, which compares it with the copy sent last, converts just
// the changed box to the display's pixel format and records that box in last_flush. Events come in
// through pump, which hands them to translate, and from there to push_event or push_key. An
// exposure drops the copy of the last frame, so the whole picture is sent again. open must succeed
// before the other calls have an effect; the box returned here starts empty, with its right and
// lower edges at -1.
std::array<int, 4>& last_flush() {
  static std::array<int, 4> box{0, 0, -1, -1};
  return box;
}

namespace {

// display_ doubles as the open flag: while it is null, the public methods that talk to the server
// return at once. The object owns the connection, window, graphics context and cursor, and close
// gives them back.
class X11FrontEnd : public FrontEnd {
 public:
  ~X11FrontEnd() override { close(); }
  const char* name() const override { return "x11"; }

  bool open(int width, int height) override {
    display_ = XOpenDisplay(nullptr);
    if (!display_) return false;
    int screen = DefaultScreen(display_);
    visual_ = DefaultVisual(display_, screen);
    depth_ = DefaultDepth(display_, screen);
    // pixel_of builds pixel values straight from the visual's colour masks, which only holds for
    // true colour. On refusal display_ goes back to null, so a later close does nothing.
    if ((depth_ != 16 && depth_ != 24 && depth_ != 32) || visual_->c_class != TrueColor) {
      std::fprintf(stderr,
                   "zelkwin: the X11 display has depth %d%s; the window needs a true-colour display of depth 16, "
                   "24 or 32. Run without a window with ZK_WINDOW=headless.\n",
                   depth_, visual_->c_class != TrueColor ? " without true colour" : "");
      XCloseDisplay(display_);
      display_ = nullptr;
      return false;
    }
    channel(visual_->red_mask, red_);
    channel(visual_->green_mask, green_);
    channel(visual_->blue_mask, blue_);
    // An empty copy never matches the frame's size, so the first show sends the whole picture.
    sent_.clear();
    width_ = width;
    height_ = height;
    window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), 0, BlackPixel(display_, screen),
                                  BlackPixel(display_, screen));
    XSelectInput(display_, window_,
                 ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                     StructureNotifyMask);
    // With this protocol registered the window manager sends a ClientMessage when the user closes
    // the window, which translate turns into a Close event. Without it the connection would simply
    // be cut.
    wm_delete_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display_, window_, &wm_delete_, 1);
    gc_ = XCreateGC(display_, window_, 0, nullptr);
    update_title();
    XMapWindow(display_, window_);
    XFlush(display_);
    // Drawing before the window is on the screen is lost: wait (at most two
    // seconds) for its first exposure; other events go to the queue.
    for (int waited = 0; waited < 2000;) {
      if (XPending(display_) == 0) {
        pollfd p{ConnectionNumber(display_), POLLIN, 0};
        poll(&p, 1, 20);
        waited += 20;
        continue;
      }
      // The first Expose is not passed to translate; it only ends the wait, and the picture
      // follows with the next show.
      XEvent e;
      XNextEvent(display_, &e);
      if (e.type == Expose) break;
      translate(e);
    }
    return true;
  }

  // The resources go before the connection they belong to. Setting display_ to null makes a second
  // call harmless, such as the destructor's after an explicit close.
  void close() override {
    if (!display_) return;
    if (cursor_) XFreeCursor(display_, cursor_);
    XFreeGC(display_, gc_);
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
    display_ = nullptr;
    cursor_ = 0;
  }

  // Sends the part of the frame that changed since the last one sent (all of
  // it after an exposure or a new size), in the display's pixel format.
  void show(const Screen& s) override {
    if (!display_) return;
    update_title();
    int x0 = 0, y0 = 0, x1 = s.width - 1, y1 = s.height - 1;
    // The size and width tests come first because changed_box reads sent_ with the new frame's
    // dimensions. When they match and no pixel differs, nothing is sent and last_flush keeps its
    // old box.
    if (sent_.size() == s.px.size() && sent_w_ == s.width && !changed_box(s, x0, y0, x1, y1)) return;
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    last_flush() = {x0, y0, x1, y1};
    XImage* image = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0, nullptr,
                                 static_cast<unsigned>(w), static_cast<unsigned>(h), 32, 0);
    if (!image) return;
    // XDestroyImage releases this block with free, so it has to come from malloc. bytes_per_line
    // was worked out by XCreateImage, as 0 was passed for it, and includes the padding of each row
    // to 32 bits.
    image->data = static_cast<char*>(std::malloc(static_cast<size_t>(image->bytes_per_line) * h));
    if (!image->data) {
      XDestroyImage(image);
      return;
    }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) XPutPixel(image, x, y, pixel_of(s.px[static_cast<size_t>(y0 + y) * s.width + x0 + x]));
    XPutImage(display_, window_, gc_, image, 0, 0, x0, y0, static_cast<unsigned>(w), static_cast<unsigned>(h));
    XDestroyImage(image);  // frees the pixels too
    // The copy is updated only after the image was sent; the early returns above leave it alone,
    // so the same change is found again at the next call.
    sent_ = s.px;
    sent_w_ = s.width;
    // Wait until the server has drawn it: what pxFlsh returns from is on the screen.
    XSync(display_, False);
  }


  void pump(int timeout_ms) override {
    if (!display_) return;
    // XPending is asked before poll because events Xlib has already read from the socket would not
    // wake poll. It also flushes waiting requests.
    if (XPending(display_) == 0 && timeout_ms > 0) {
      pollfd p{ConnectionNumber(display_), POLLIN, 0};
      poll(&p, 1, timeout_ms);
    }
    while (display_ && XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
      translate(e);
    }
  }

  void set_cursor(int shape) override {
    if (!display_) return;
    unsigned glyph = shape == 6 ? XC_watch : shape == 2 ? XC_crosshair : shape == 18 ? XC_hand2 : XC_left_ptr;
    // The server keeps a freed cursor alive while a window still uses it, so the old one can go
    // before the new one is defined.
    if (cursor_) XFreeCursor(display_, cursor_);
    cursor_ = XCreateFontCursor(display_, glyph);
    XDefineCursor(display_, window_, cursor_);
    XFlush(display_);
  }

  void set_size_limits(int min_w, int min_h, int max_w, int max_h) override {
    if (!display_) return;
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    // A limit of 0 or less means none. When just one side of a pair is given, the other gets a
    // wide bound: min_w = 640 with min_h = 0 gives 640 x 1, and an open maximum becomes 8192.
    if (min_w > 0 || min_h > 0) {
      hints->flags |= PMinSize;
      hints->min_width = std::max(1, min_w);
      hints->min_height = std::max(1, min_h);
    }
    if (max_w > 0 || max_h > 0) {
      hints->flags |= PMaxSize;
      hints->max_width = max_w > 0 ? max_w : 8192;
      hints->max_height = max_h > 0 ? max_h : 8192;
    }
    XSetWMNormalHints(display_, window_, hints);
    XFree(hints);
    XFlush(display_);
  }

  void move_window(int x, int y) override {
    if (!display_) return;
    XMoveWindow(display_, window_, x, y);
    XFlush(display_);
  }

  void window_position(int& x, int& y) override {
    if (!display_) return;
    Window child;
    int rx = 0, ry = 0;
    // Translates the window's own corner (0, 0) into root coordinates. If that fails, x and y keep
    // the caller's values.
    if (XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &rx, &ry, &child)) {
      x = rx;
      y = ry;
    }
  }

  void warp_mouse(int x, int y) override {
    if (!display_) return;
    XWarpPointer(display_, None, window_, 0, 0, 0, 0, x, y);
    XFlush(display_);
  }

 private:
  void update_title() {
    const char* t = QMUGetFrameTitle();
    std::string title = t ? to_utf8_text(t) : std::string();
    // show calls this for each frame, so an unchanged title must cost no request to the server.
    if (title == title_) return;
    title_ = title;
    Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    XChangeProperty(display_, window_, name, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.c_str()), static_cast<int>(title.size()));
    // WM_NAME is a STRING, which is Latin-1: window managers without
    // _NET_WM_NAME show that one.
    std::string latin1;
    // next_utf8 moves pos on, so the loop has no step of its own. A character above 0xFF has no
    // Latin-1 byte and becomes a question mark, while ü (0xFC) stays.
    for (size_t pos = 0; pos < title.size();) {
      const char32_t c = rt::next_utf8(title, pos);
      latin1 += c < 0x100 ? static_cast<char>(c) : '?';
    }
    XChangeProperty(display_, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(latin1.c_str()), static_cast<int>(latin1.size()));
  }

  void translate(XEvent& e) {
    switch (e.type) {
      case Expose:
        // count tells how many exposures of the same series still follow; acting on the last one
        // sends the frame once for the series.
        if (e.xexpose.count == 0) {
          sent_.clear();  // the window lost its contents: send all of it
          show(screen());
        }
        break;
      case ButtonPress:
      case ButtonRelease: {
        int b = e.xbutton.button;
        if (b == Button4 || b == Button5) {
          // X reports a wheel step as a press and a release of button 4 or 5. Only the press
          // counts, or each step would scroll twice.
          if (e.type == ButtonPress) push_event({EventType::Wheel, e.xbutton.x, e.xbutton.y, 0, b == Button4 ? 1 : -1, 0});
          break;
        }
        int button = b == Button3 ? 2 : 1;
        if (e.type == ButtonRelease) {
          push_event({EventType::MouseUp, e.xbutton.x, e.xbutton.y, button, 0, 0});
          break;
        }
        long long t = static_cast<long long>(e.xbutton.time);
        // A double click replaces the MouseDown of the second press. Clearing last_press_
        // afterwards keeps a third press from pairing with the second: with a limit of 500 ms,
        // presses at 10000, 10300 and 10500 give down, double, down.
        bool dbl = button == 1 && t - last_press_ < double_click_ms() && std::abs(e.xbutton.x - last_x_) < 4 &&
                   std::abs(e.xbutton.y - last_y_) < 4;
        last_press_ = dbl ? 0 : t;
        last_x_ = e.xbutton.x;
        last_y_ = e.xbutton.y;
        push_event({dbl ? EventType::DoubleClick : EventType::MouseDown, e.xbutton.x, e.xbutton.y, button, 0, 0});
        break;
      }
      case MotionNotify:
        push_event({EventType::MouseMove, e.xmotion.x, e.xmotion.y, 1, 0, 0});
        break;
      case KeyPress: {
        int key = key_code(e.xkey);
        if (key > 0) push_key(key);
        break;
      }
      case ConfigureNotify:
        // ConfigureNotify also comes when the window is only moved, so an event is pushed just for
        // a real change of size.
        if (e.xconfigure.width != width_ || e.xconfigure.height != height_) {
          width_ = e.xconfigure.width;
          height_ = e.xconfigure.height;
          push_event({EventType::Resize, 0, 0, 0, width_, height_});
        }
        break;
      case ClientMessage:
        if (static_cast<Atom>(e.xclient.data.l[0]) == wm_delete_) push_event({EventType::Close, 0, 0, 0, 0, 0});
        break;
      default: break;
    }
  }

  // Returns the program's key code, or 0 for a key without one, which translate drops. Named keys
  // are matched before the text, so keypad and main keys share their codes.
  static int key_code(XKeyEvent& k) {
    char text[16] = {};
    KeySym sym = 0;
    int n = XLookupString(&k, text, sizeof text - 1, &sym, nullptr);
    bool ctrl = (k.state & ControlMask) != 0;
    switch (sym) {
      case XK_Return: case XK_KP_Enter: return 13;
      case XK_Escape: return 27;
      case XK_BackSpace: return 8;
      case XK_Tab: return (k.state & ShiftMask) ? QMU_KEY_SHIFT_TAB : 9;
      case XK_ISO_Left_Tab: return QMU_KEY_SHIFT_TAB;  // Shift+Tab as most keyboard maps send it
      case XK_Home: case XK_KP_Home: return ctrl ? 375 : 327;
      case XK_End: case XK_KP_End: return ctrl ? 373 : 335;
      case XK_Up: case XK_KP_Up: return 328;
      case XK_Down: case XK_KP_Down: return 336;
      case XK_Left: case XK_KP_Left: return ctrl ? 371 : 331;
      case XK_Right: case XK_KP_Right: return ctrl ? 372 : 333;
      case XK_Prior: case XK_KP_Prior: return 329;
      case XK_Next: case XK_KP_Next: return 337;
      case XK_Insert: case XK_KP_Insert: return 338;
      case XK_Delete: case XK_KP_Delete: return 339;
      default: break;
    }
    // Has to stand before the range of function keys, or Shift+F10 would come out as plain F10,
    // 324.
    if (sym == XK_Menu || (sym == XK_F10 && (k.state & ShiftMask))) return QMU_KEY_SHIFT_F10;
    if (sym >= XK_F1 && sym <= XK_F10) return 315 + static_cast<int>(sym - XK_F1);
    if (n == 1) {
      unsigned char c = static_cast<unsigned char>(text[0]);
      if (c < 0x80) return c;
      // Latin-1 from the keyboard into the code page.
      rt::CodePage cp = runtime_code_page();
      // The fallback 0 means that a character missing in the code page is dropped like an unknown
      // key.
      return rt::from_unicode(cp, c, 0);
    }
    return 0;
  }

  Display* display_ = nullptr;
  Visual* visual_ = nullptr;
  int depth_ = 0;
  Window window_ = 0;
  GC gc_ = nullptr;
  Atom wm_delete_ = 0;
  Cursor cursor_ = 0;
  // The size last known to the program. open sets it, so a first ConfigureNotify with the
  // requested size causes no Resize.
  int width_ = 0, height_ = 0;
  long long last_press_ = 0;
  int last_x_ = 0, last_y_ = 0;
  // Starts with a value that differs from an empty title, so the first update_title sets the
  // properties even then.
  std::string title_ = "\x01";
  // A colour channel of the visual: where its bits are and how many.
  struct Channel {
    int shift = 0, bits = 0;
  };
  // Counts the zero bits below the mask and then its ones: 0xF800 gives shift 11 and 5 bits. An
  // empty mask returns early, as the first loop would never end on it.
  static void channel(unsigned long mask, Channel& c) {
    c = Channel{};
    if (!mask) return;
    while (!(mask & 1)) {
      mask >>= 1;
      ++c.shift;
    }
    while (mask & 1) {
      mask >>= 1;
      ++c.bits;
    }
  }
  // Scales 0..255 to the channel's range with rounding: with 5 bits, 128 becomes (128 * 31 + 127)
  // / 255 = 16 and 255 becomes 31.
  static unsigned long part(unsigned v, const Channel& c) {
    unsigned long max = (1ul << c.bits) - 1;
    return ((v * max + 127) / 255) << c.shift;
  }
  unsigned long pixel_of(unsigned rgb) const {
    return part((rgb >> 16) & 0xFF, red_) | part((rgb >> 8) & 0xFF, green_) | part(rgb & 0xFF, blue_);
  }
  // The bounding box of the pixels that differ from the frame sent last;
  // false when none does.
  bool changed_box(const Screen& s, int& x0, int& y0, int& x1, int& y1) const {
    // The box starts inside out, so min and max take the first difference as it is, and x1 stays
    // -1 when there is none.
    x0 = s.width;
    y0 = s.height;
    x1 = y1 = -1;
    for (int y = 0; y < s.height; ++y) {
      const unsigned* a = &s.px[static_cast<size_t>(y) * s.width];
      const unsigned* b = &sent_[static_cast<size_t>(y) * s.width];
      // Equal rows are skipped whole; only a differing row is searched pixel by pixel for its
      // ends.
      if (std::memcmp(a, b, sizeof(unsigned) * s.width) == 0) continue;
      y0 = std::min(y0, y);
      y1 = y;
      for (int x = 0; x < s.width; ++x)
        if (a[x] != b[x]) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
        }
    }
    return x1 >= x0;
  }

  Channel red_, green_, blue_;
  std::vector<unsigned> sent_;  // the frame as the window shows it
  // Kept beside the pixel count because 640 x 480 and 480 x 640 have equally many pixels but
  // different rows.
  int sent_w_ = 0;
};

}  // namespace

std::unique_ptr<FrontEnd> make_x11_front_end() { return std::make_unique<X11FrontEnd>(); }

}  // namespace zw
