// A request to end (SIGTERM, a hang-up) that came while no event loop ran to
// serve it, as during a program's own end: served when the program ends,
// through what it keeps unasked and its abort action, with the fault exit
// code; a signal the dialog would ask about, or none, leaves the end as it is.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/window/signal_dialog.h"

namespace {

void Keep() { std::fputs("kept\n", stderr); }
void Abort() { std::fputs("aborted\n", stderr); }

// Installs the handling as a program does, raises the signal (0: none) and
// ends as the program's own end does, with 1.
[[noreturn]] void End_After(int signal) {
  Install_Signal_Dialog(Abort, 2);
  const int ending[] = {SIGTERM, SIGHUP};
  Set_Signals_Ending_Without_Dialog(ending, 2);
  Set_Signal_End_Unasked(Keep);
  if (signal != 0) std::raise(signal);
  Serve_Pending_Ending_Signal();
  std::exit(1);
}

TEST(SignalDialogDeathTest, ARequestToEndDuringTheProgramsEndIsServedThen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(End_After(SIGTERM), ::testing::ExitedWithCode(2), "kept\naborted\n");
  EXPECT_EXIT(End_After(SIGHUP), ::testing::ExitedWithCode(2), "kept\naborted\n");
  EXPECT_EXIT(End_After(SIGINT), ::testing::ExitedWithCode(1), "^$");
  EXPECT_EXIT(End_After(0), ::testing::ExitedWithCode(1), "^$");
}

}  // namespace
