// The event queue: masks and timer of GetQMUMessage, keys, the mouse, hooks
// and the close box.
#include <chrono>
#include <csignal>

#include "platform/desktop/qmu.h"
#include "platform/window/keyboard.h"
#include "window_fixture.h"

namespace {
long long now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

using EventsTest = WindowTest;

TEST_F(EventsTest, MaskSelectsEventsAndTheTimerTicksAfterTheWaitTime) {
  ASSERT_TRUE(zw::load_script_text("move 5 6\nwheel -2\nclick 40 50\nkey 65\n"));
  QMU_MESSAGE m;
  InitQMUMessage(&m);
  // Left press only: the move and the wheel are dropped on the way.
  EXPECT_EQ(GetQMUMessage(QMU_EV_LEFT_DOWN, &m), QMU_EV_LEFT_DOWN);
  EXPECT_EQ(M_XPOS, 40);
  EXPECT_EQ(M_YPOS, 50);
  EXPECT_EQ(M_LEFT, 1);
  EXPECT_EQ(GetQMUMessage(QMU_EV_LEFT_UP | QMU_EV_KEY, &m), QMU_EV_LEFT_UP);
  EXPECT_EQ(M_LEFT, 0);
  EXPECT_EQ(GetQMUMessage(QMU_EV_KEY, &m), QMU_EV_KEY);
  EXPECT_EQ(hitkey(), 65) << "the key stays for hitkey/getkey";
  EXPECT_EQ(getkey(), 65);
  EXPECT_EQ(hitkey(), -1);
  // Nothing left: with the timer bit and a wait time the call returns the tick.
  m.wait = 30;
  long long t0 = now_ms();
  EXPECT_EQ(GetQMUMessage(0x4000002A, &m), QMU_EV_TIMER);
  EXPECT_GE(now_ms() - t0, 30);
  EXPECT_EQ(m.event, QMU_EV_TIMER);
  // A scripted tick arrives at once; a wheel step reports its direction.
  zw::add_script_text("tick\nwheel -3\n");
  m.wait = 100000;
  EXPECT_EQ(GetQMUMessage(0x40004000, &m), QMU_EV_TIMER);
  EXPECT_EQ(GetQMUMessage(0x40004000, &m), QMU_EV_WHEEL);
  EXPECT_EQ(M_SCROLL, -3);
}

TEST_F(EventsTest, DoubleClickAndRightButton) {
  ASSERT_TRUE(zw::load_script_text("dclick 7 8\nrclick 9 9\n"));
  QMU_MESSAGE m;
  InitQMUMessage(&m);
  EXPECT_EQ(GetQMUMessage(0x2 | DOUBLE_CLICK, &m), 0x2) << "first press";
  EXPECT_EQ(GetQMUMessage(0x2 | DOUBLE_CLICK, &m), 0x2 | DOUBLE_CLICK) << "second press is the double click";
  EXPECT_EQ(GetQMUMessage(0x8, &m), 0x8);
  EXPECT_EQ(M_RIGHT, 1);
}

TEST_F(EventsTest, GetMouseEventFollowsADragAndNeverHangs) {
  ASSERT_TRUE(zw::load_script_text("press 10 10\nmove 20 15\nmove 30 20\nrelease 30 20\nanswer ok\n"));
  QMU_MESSAGE m;
  InitQMUMessage(&m);
  ASSERT_EQ(GetQMUMessage(0x2, &m), 0x2);
  std::vector<int> xs;
  int guard = 0;
  while (M_LEFT && ++guard < 100) {
    Get_Mouse_Event();
    xs.push_back(M_XPOS);
  }
  EXPECT_EQ(xs, (std::vector<int>{20, 30, 30}));
  // A press whose release is not scripted is let go at the next poll.
  zw::push_event({zw::EventType::MouseDown, 5, 5, 1, 0, 0});
  Get_Mouse_Event();
  EXPECT_EQ(M_LEFT, 1);
  Get_Mouse_Event();
  EXPECT_EQ(M_LEFT, 0);
}

TEST_F(EventsTest, MouseRestrictionStacks) {
  Init_Mouse_Move_Restriction(0, 0, 199, 119);
  Pop_Mouse_Move_Restriction(10, 10, 20, 20);
  zw::push_click(100, 5);
  Get_Mouse_Event();
  EXPECT_EQ(M_XPOS, 20);
  EXPECT_EQ(M_YPOS, 10);
  Push_Mouse_Move_Restriction();
  msStCu(100, 5);
  EXPECT_EQ(M_XPOS, 100);
}

// The mouse area (and its stack) of one screen mode must not reach into the
// next: a screen reopened larger takes clicks anywhere on its own size.
TEST_F(EventsTest, ANewScreenModeLetsTheMouseOverTheWholeNewScreen) {
  Init_Mouse_Move_Restriction(0, 0, 199, 119);  // the whole 200 x 120 screen
  Pop_Mouse_Move_Restriction(10, 10, 20, 20);
  zktest::close_headless_screen();
  zktest::open_headless_screen("400x300");
  ASSERT_EQ(NPIXEL_X, 400);
  zw::push_click(399, 299);
  Get_Mouse_Event();
  EXPECT_EQ(M_XPOS, 399) << "not the old area's right edge 199 (nor 20)";
  EXPECT_EQ(M_YPOS, 299);
  // No area of the old mode is left on the stack to come back.
  Push_Mouse_Move_Restriction();
  msStCu(300, 250);
  EXPECT_EQ(M_XPOS, 300);
  EXPECT_EQ(M_YPOS, 250);
}

namespace {
int g_always_calls = 0;
volatile int g_signal = 0;
int g_signal_calls = 0;
int g_close_answer = 0;
int g_close_calls = 0;
int close_fct() {
  ++g_close_calls;
  return g_close_answer;
}
int g_size_w = 0, g_size_h = 0;
int size_fct(int w, int h) {
  g_size_w = w;
  g_size_h = h;
  return 0;
}
}  // namespace

TEST_F(EventsTest, HooksRunWhileWaiting) {
  Define_Call_Allways_Function([] { ++g_always_calls; });
  Activate_Call_Allways_Function(1);
  Put_Signal_Response_to_Event_Loop(&g_signal, [] { ++g_signal_calls; });
  g_signal = 1;
  ASSERT_TRUE(zw::load_script_text("key 13\n"));
  EXPECT_EQ(getkey(), 13);
  EXPECT_GT(g_always_calls, 0);
  EXPECT_EQ(g_signal_calls, 1);
  EXPECT_EQ(g_signal, 0) << "the flag is cleared after the dialog";
  Activate_Call_Allways_Function(0);
  Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
}

// A calculation that only polls for keys answers a signal at its next poll,
// without running the other hooks.
TEST_F(EventsTest, PollingForKeysAnswersASignalAtOnce) {
  Define_Call_Allways_Function([] { ++g_always_calls; });
  Activate_Call_Allways_Function(1);
  Put_Signal_Response_to_Event_Loop(&g_signal, [] { ++g_signal_calls; });
  const int always = g_always_calls, answered = g_signal_calls;
  EXPECT_EQ(hitkey(), -1);
  EXPECT_EQ(g_signal_calls, answered) << "no signal, no answer";
  g_signal = 1;
  EXPECT_EQ(hitkey(), -1);
  EXPECT_EQ(g_signal_calls, answered + 1);
  EXPECT_EQ(g_signal, 0);
  EXPECT_EQ(hitkey(), -1);
  EXPECT_EQ(g_signal_calls, answered + 1) << "answered once";
  EXPECT_EQ(g_always_calls, always);
  Activate_Call_Allways_Function(0);
  Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
}

TEST_F(EventsTest, CloseBoxAsksTheCallbackAndResizeCallsTheSizeFunction) {
  QMUSetCloseFct(close_fct);
  bool closed = false;
  zw::set_close_action([&] { closed = true; });
  ASSERT_TRUE(zw::load_script_text("close\nkey 1\nclose\nkey 2\nresize 300 150\nkey 3\n"));
  g_close_answer = 0;
  EXPECT_EQ(getkey(), 1);
  EXPECT_FALSE(closed);
  EXPECT_EQ(getkeymask(), 0);
  g_close_answer = 0x8000;
  EXPECT_EQ(getkey(), 2);
  EXPECT_TRUE(closed);
  EXPECT_EQ(getkeymask(), 1);
  EXPECT_EQ(g_close_calls, 2);
  QMUSetSizeFct(size_fct);
  QMUSetMinMaxSize(250, -1, -1, -1);
  EXPECT_EQ(getkey(), 3);
  EXPECT_EQ(NPIXEL_X, 300);
  EXPECT_EQ(NPIXEL_Y, 150);
  EXPECT_EQ(g_size_w, 300);
  QMUSetSizeFct(nullptr);
  QMUSetCloseFct(nullptr);
  zw::set_close_action(nullptr);
}

// Work that never waits serves the window in passing: the steps that need no
// wait run, the events they make are taken, the signal's dialog runs; a
// running "wait" step and a step that a wait must take stop it.
TEST_F(EventsTest, ServeWindowTakesWhatNeedsNoWaitAndReturnsAtOnce) {
  QMUSetCloseFct(close_fct);
  QMUSetSizeFct(size_fct);
  g_close_answer = 0;
  g_close_calls = 0;
  g_signal_calls = 0;
  Put_Signal_Response_to_Event_Loop(&g_signal, [] { ++g_signal_calls; });
  void (*previous)(int) = std::signal(SIGINT, [](int) { g_signal = 1; });
  ASSERT_TRUE(zw::load_script_text("key 7\nsignal INT\nclose\nwait 150\nresize 300 150\nanswer ok\n"));
  const long long t0 = now_ms();
  Serve_Window();
  EXPECT_LT(now_ms() - t0, 100) << "no waiting";
  EXPECT_EQ(hitkey(), 7) << "the key stays pending";
  EXPECT_EQ(g_signal_calls, 1);
  EXPECT_EQ(g_signal, 0);
  EXPECT_EQ(g_close_calls, 1);
  ASSERT_NE(zw::peek_step(), nullptr);
  EXPECT_EQ(zw::peek_step()->verb, "resize") << "the wait step lets its time pass first";
  Serve_Window();
  EXPECT_EQ(NPIXEL_X, 200);
  while (now_ms() - t0 < 200) Serve_Window();
  EXPECT_EQ(NPIXEL_X, 300);
  EXPECT_EQ(g_size_w, 300);
  ASSERT_NE(zw::peek_step(), nullptr);
  EXPECT_EQ(zw::peek_step()->verb, "answer") << "a step a wait must take stays";
  std::signal(SIGINT, previous);
  Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
  QMUSetSizeFct(nullptr);
  QMUSetCloseFct(nullptr);
  zw::clear_script();
  while (hitkey() >= 0) getkey();
}

TEST_F(EventsTest, SheetVerbsCanBeAddedByTheirConsumers) {
  std::vector<std::string> seen;
  zw::register_verb("button", [&](const zw::ScriptStep& s, const std::string& waiter) {
    seen.push_back(s.args.at(0) + "@" + waiter);
    zw::push_key(100 + std::stoi(s.args.at(0)));
    return true;
  });
  ASSERT_TRUE(zw::load_script_text("button 7\n"));
  EXPECT_EQ(getkey(), 107);
  EXPECT_EQ(seen, (std::vector<std::string>{"7@getkey"}));
}

TEST_F(EventsTest, HeadlessSleepsAreTracedAndPassAtOnceUnlessAStartedProgramRuns) {
  zw::clear_trace();
  long long t0 = now_ms();
  QMUSleep(5000);
  EXPECT_LT(now_ms() - t0, 1000) << "a headless pause spends no wall time";
  auto lines = zw::trace_lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "sleep 5000");
  // While a started program runs, the caller polls it: the sleep is real.
  const char* argv[] = {"sleep", "0.2", nullptr};
  int handle = QMUSpawnv(2, "/bin/sleep", argv);
  ASSERT_GT(handle, 0);
  t0 = now_ms();
  QMUSleep(40);
  EXPECT_GE(now_ms() - t0, 40);
  int status = -2;
  EXPECT_EQ(CheckQMUProcess(handle, &status), 0) << "looking did not collect the running program";
  while (!CheckQMUProcess(handle, &status)) QMUSleep(20);
  EXPECT_EQ(status, 0) << "its end is still reported to the caller";
}

// Clicks and keys that reach the window while it waits for a program it
// started are dropped, not replayed once the program has ended; what is not
// input (a tick) stays. With the escape switch on, an Esc among them raises
// the interrupt signal, whose response runs during the wait; without it the
// Esc is dropped like any key.
TEST_F(EventsTest, AWaitForAStartedProgramDropsTheInputThatCameMeanwhile) {
  g_signal_calls = 0;
  Put_Signal_Response_to_Event_Loop(&g_signal, [] { ++g_signal_calls; });
  void (*previous)(int) = std::signal(SIGINT, [](int) { g_signal = 1; });
  const char* argv[] = {"sleep", "0.2", nullptr};
  struct Case {
    bool escape_signals;
    int key;
    int signal_calls;
  } cases[] = {{false, 'x', 0}, {false, 27, 0}, {true, 'x', 0}, {true, 27, 1}};
  for (const Case& c : cases) {
    zw::clear_events();
    g_signal_calls = 0;
    Set_Escape_Signals_While_Waiting(c.escape_signals);
    zw::push_click(12, 34);
    zw::push_key(c.key);
    zw::push_event({zw::EventType::Timer, 0, 0, 0, 0, 0});
    EXPECT_EQ(QMUSpawnv(0, "/bin/sleep", argv), 0);
    EXPECT_EQ(zw::pending_events(), 1u) << "only the tick is left, key " << c.key;
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(g_signal_calls, c.signal_calls) << "key " << c.key << " switch " << c.escape_signals;
  }
  Set_Escape_Signals_While_Waiting(0);
  zw::clear_events();
  std::signal(SIGINT, previous);
  Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
}
