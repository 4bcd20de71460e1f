// The box that stands while the engine runs: shown for the run's wait and
// gone after it; Esc during the run (dropped like all input to the waiting
// window) asks through the signal dialog, which goes on or ends the run.
#include "stelvo/frame_dialoge/rechenlauf_box.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/window/headless.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/signal_dialog.h"
#include "platform/window/zelkwin.h"
#include "support/headless_screen.h"

namespace {

int g_aborts = 0;

class EngineBox : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Install_Signal_Dialog([] { ++g_aborts; }, 2);
    g_aborts = 0;
  }
  void TearDown() override {
    zw::remove_ticker(watcher_);
    Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
    zktest::close_headless_screen();
  }
  // Runs a program of `seconds` under the box; a ticker notes the sheets
  // shown meanwhile and presses Esc once the box has stood a while.
  int run(const char* seconds) {
    titles_.clear();
    ticks_ = 0;
    watcher_ = zw::add_ticker(40, [this] {
      if (const zw::Sheet* s = zw::current_sheet()) titles_.insert(s->title);
      if (++ticks_ == 3) zw::push_key(27);
    });
    const char* argv[] = {"sleep", seconds, nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    const int status = Run_Under_Engine_Box([&] { return QMUSpawnv(0, "/bin/sleep", argv); });
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    zw::remove_ticker(watcher_);
    watcher_ = 0;
    return status;
  }
  int watcher_ = 0, ticks_ = 0;
  std::set<std::string> titles_;
  double seconds_ = 0;
};

// "Signal ignorieren": the run goes on to its end, the box goes with it.
TEST_F(EngineBox, EscAsksAndTheRunGoesOnWhenTheSignalIsIgnored) {
  zktest::load_script("button 1\n");
  EXPECT_EQ(run("0.6"), 0);
  // The box stood; a tick may also have caught the signal dialog while it
  // was up, which a loaded machine makes likely; nothing else showed.
  EXPECT_EQ(titles_.count("RAHMENBERECHNUNG"), 1u);
  titles_.erase("SIGNAL EMPFANGEN");
  EXPECT_EQ(titles_, (std::set<std::string>{"RAHMENBERECHNUNG"}));
  EXPECT_EQ(zw::peek_step(), nullptr) << "the signal dialog took its answer";
  EXPECT_EQ(g_aborts, 0);
  EXPECT_EQ(zw::current_sheet(), nullptr) << "the box is gone";
  EXPECT_EQ(hitkey(), -1) << "the Esc is not replayed";
}

// The abort button stops the engine at once and runs the abort action.
TEST_F(EngineBox, EscAndTheAbortButtonEndTheRun) {
  zktest::load_script("button 2\n");
  EXPECT_EQ(run("20"), QMU_PROGRAM_STOPPED);
  EXPECT_LT(seconds_, 10.0);
  EXPECT_EQ(g_aborts, 1);
  EXPECT_EQ(zw::current_sheet(), nullptr);
}

}  // namespace
