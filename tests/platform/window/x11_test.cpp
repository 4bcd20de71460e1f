// Smoke test of the X11 front end under Xvfb: window, drawing, screenshot and
// the close box through the close callback.
// gtest first: the X11 headers define macros (None, Bool) that it uses as names.
#include "platform/desktop/qmu.h"
#include "platform/window/internal.h"
#include "window_fixture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <thread>

namespace {

int g_close_calls = 0;
int close_yes() {
  ++g_close_calls;
  return 0x8000;
}

// Finds the top-level window of the given size.
Window find_window(Display* d, int w, int h) {
  Window root_return, parent, *children = nullptr;
  unsigned n = 0;
  Window found = 0;
  if (XQueryTree(d, DefaultRootWindow(d), &root_return, &parent, &children, &n)) {
    for (unsigned i = 0; i < n; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(d, children[i], &a) && a.width == w && a.height == h && a.map_state == IsViewable)
        found = children[i];
    }
    if (children) XFree(children);
  }
  return found;
}

// The window's property `name` as its type's name and its bytes.
std::pair<std::string, std::string> property(Display* d, Window w, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1024, False, AnyPropertyType, &type, &format, &count,
                         &after, &data) != Success || !data)
    return {};
  std::pair<std::string, std::string> p{"", std::string(reinterpret_cast<char*>(data), count)};
  XFree(data);
  if (char* n = type ? XGetAtomName(d, type) : nullptr) {
    p.first = n;
    XFree(n);
  }
  return p;
}

constexpr const char* kXvfb = "/usr/bin/Xvfb";

// An Xvfb server of the given depth, stopped at the end of the scope. Xvfb
// picks a free display itself and writes its number to a pipe, so that a
// display left over by another run, or a server another test started at the
// same time, cannot get in the way. display is empty when it did not start or
// takes no client.
struct Server {
  pid_t pid = -1;
  std::string display;
  Display* probe = nullptr;
  Server(int depth, const char* size) {
    int fds[2];
    if (access(kXvfb, X_OK) != 0 || pipe(fds) != 0) return;
    std::string screen = std::string(size) + "x" + std::to_string(depth);
    pid = fork();
    if (pid == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      execl(kXvfb, kXvfb, "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
      close(fds[0]);
      return;
    }
    std::string number;
    pollfd wait_for{fds[0], POLLIN, 0};
    char c;
    while (poll(&wait_for, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return;
    std::string name = ":" + number;
    // The connection stays open: Xvfb resets when its last client leaves,
    // and a client connecting during the reset would be refused.
    for (int i = 0; i < 100; ++i) {
      if ((probe = XOpenDisplay(name.c_str()))) {
        display = name;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~Server() {
    if (probe) XCloseDisplay(probe);
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

}  // namespace

TEST(X11Smoke, WindowShowsTheFrameAndClosesThroughTheCallback) {
  if (access(kXvfb, X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed; the X11 smoke test is skipped";
  Server server(24, "800x600");
  // Installed but not starting is a fault of the machine the test must show.
  ASSERT_FALSE(server.display.empty()) << "Xvfb is installed but did not start or takes no client";
  const std::string display = server.display;
  Display* probe = server.probe;

  const char* old_display = std::getenv("DISPLAY");
  std::string keep_display = old_display ? old_display : "";
  const char* old_screen = std::getenv("QMU_SCREEN");
  std::string keep_screen = old_screen ? old_screen : "";
  setenv("DISPLAY", display.c_str(), 1);
  setenv("QMU_SCREEN", "320x200", 1);
  zw::set_front_end("");  // chosen by the environment: a display is there
  zw::clear_script();
  zw::clear_events();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  EXPECT_FALSE(zw::headless());
  EXPECT_EQ(NPIXEL_X, 320);
  QMUSetFrameTitle("Smoke ÄÖÜ");
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxBgc(15);
  pxCls();
  pxFgc(12);
  pxRect(10, 10, 99, 59);
  Set_RFont(0x1000);
  pxFgc(0);
  pxText(10, 90, "X11 läuft", -1);
  pxFlsh();

  // The window shows the framebuffer.
  Window w = 0;
  for (int i = 0; i < 100 && !w; ++i) {
    w = find_window(probe, 320, 200);
    if (!w) {
      QMU_MESSAGE m;
      InitQMUMessage(&m);
      m.wait = 20;
      GetQMUMessage(QMU_EV_TIMER, &m);
      pxFlsh();
    }
  }
  ASSERT_NE(w, 0u) << "no window of the screen size";
  XSync(probe, False);
  // The title as the conventions want it: UTF-8 in _NET_WM_NAME, Latin-1
  // in WM_NAME (a STRING).
  using Named = std::pair<std::string, std::string>;
  EXPECT_EQ(property(probe, w, "_NET_WM_NAME"), Named("UTF8_STRING", "Smoke \xC3\x84\xC3\x96\xC3\x9C"));
  EXPECT_EQ(property(probe, w, "WM_NAME"), Named("STRING", "Smoke \xC4\xD6\xDC"));
  XImage* img = XGetImage(probe, w, 0, 0, 320, 200, AllPlanes, ZPixmap);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(XGetPixel(img, 50, 30) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(XGetPixel(img, 150, 150) & 0xFFFFFF, 0xFFFFFFu);
  XDestroyImage(img);
  std::string shot = std::string(ZK_BINARY_DIR) + "/win1_x11.png";
  EXPECT_TRUE(zw::save_screenshot(shot));

  // The close box: the window manager's delete message.
  QMUSetCloseFct(close_yes);
  bool closed = false;
  zw::set_close_action([&] {
    closed = true;
    Exit_Grafik_Mode();
  });
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(probe, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(probe, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(probe, w, False, NoEventMask, &e);
  XFlush(probe);
  for (int i = 0; i < 100 && !closed; ++i) {
    QMU_MESSAGE m;
    InitQMUMessage(&m);
    m.wait = 20;
    GetQMUMessage(QMU_EV_TIMER, &m);
  }
  EXPECT_TRUE(closed);
  EXPECT_EQ(g_close_calls, 1);
  EXPECT_EQ(getkeymask(), 1);
  QMUSetCloseFct(nullptr);
  zw::set_close_action(nullptr);
  if (old_display) setenv("DISPLAY", keep_display.c_str(), 1); else unsetenv("DISPLAY");
  if (old_screen) setenv("QMU_SCREEN", keep_screen.c_str(), 1); else unsetenv("QMU_SCREEN");
  zw::set_front_end("headless");
}


TEST(X11Depth, SixteenBitDisplaysShowTheFrameAndFlushesSendOnlyWhatChanged) {
  Server server(16, "640x480");
  if (server.display.empty()) GTEST_SKIP() << "no Xvfb of depth 16";
  setenv("DISPLAY", server.display.c_str(), 1);
  setenv("QMU_SCREEN", "200x100", 1);
  zw::set_front_end("x11");
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxBgc(15);
  pxCls();
  pxFlsh();
  pxFgc(12);
  pxRect(20, 30, 39, 44);
  pxFlsh();
  EXPECT_EQ(zw::last_flush(), (std::array<int, 4>{20, 30, 39, 44}));
  Display* d = XOpenDisplay(server.display.c_str());
  ASSERT_NE(d, nullptr);
  Window w = find_window(d, 200, 100);
  ASSERT_NE(w, 0u);
  // The server may map the window after the first pictures were sent (they
  // are then lost without backing store): draw again until it shows them.
  XImage* img = nullptr;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (img) XDestroyImage(img);
    img = XGetImage(d, w, 0, 0, 200, 100, AllPlanes, ZPixmap);
    ASSERT_NE(img, nullptr);
    if (XGetPixel(img, 25, 35) == 0xF800ul && XGetPixel(img, 100, 80) == 0xFFFFul) break;
    pxCls();
    pxRect(20, 30, 39, 44);
    pxFlsh();
    usleep(20000);
  }
  EXPECT_EQ(img->depth, 16);
  EXPECT_EQ(XGetPixel(img, 25, 35), 0xF800ul);   // red in 5-6-5
  EXPECT_EQ(XGetPixel(img, 100, 80), 0xFFFFul);  // white
  XDestroyImage(img);
  XCloseDisplay(d);
  Exit_Grafik_Mode();
  unsetenv("DISPLAY");
  unsetenv("QMU_SCREEN");
  zw::set_front_end("headless");
}

TEST(X11Depth, AnUnusableDisplayEndsStartUpWithAMessage) {
  Server server(8, "640x480");
  if (server.display.empty()) GTEST_SKIP() << "no Xvfb of depth 8";
  EXPECT_EXIT(
      {
        setenv("DISPLAY", server.display.c_str(), 1);
        zw::set_front_end("x11");
        std::exit(Init_Grafik_Mode() == 0 ? 0 : 3);
      },
      ::testing::ExitedWithCode(3), "depth 8.*ZK_WINDOW=headless");
}

// Waiting for a started program is not idle time: after a wait longer than
// the screen care's delay the care does not start at the next look for
// events; it starts once the window has really been left alone that long.
TEST(X11Care, AWaitForAStartedProgramIsNotIdleTime) {
  Server server(24, "640x480");
  if (server.display.empty()) GTEST_SKIP() << "no Xvfb";
  setenv("DISPLAY", server.display.c_str(), 1);
  setenv("QMU_SCREEN", "200x100", 1);
  zw::set_front_end("x11");
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  static int cares = 0;
  cares = 0;
  Define_Screen_Care_Function([] { ++cares; }, 1);
  Activate_Screen_Care_Function(1);
  auto look = [](int ms) {
    QMU_MESSAGE m;
    InitQMUMessage(&m);
    m.wait = ms;
    GetQMUMessage(QMU_EV_TIMER, &m);
  };
  look(20);
  cares = 0;  // the windows of the tests before may have left the care due
  look(20);
  ASSERT_EQ(cares, 0);
  const char* argv[] = {"sleep", "1.4", nullptr};
  EXPECT_EQ(QMUSpawnv(0, "/bin/sleep", argv), 0);
  look(20);
  EXPECT_EQ(cares, 0) << "the wait for the program counted as idle time";
  for (int i = 0; i < 100 && !cares; ++i) look(20);
  EXPECT_EQ(cares, 1) << "a second left alone starts the care";
  Activate_Screen_Care_Function(0);
  Define_Screen_Care_Function(nullptr, 0);
  Exit_Grafik_Mode();
  unsetenv("DISPLAY");
  unsetenv("QMU_SCREEN");
  zw::set_front_end("headless");
}
