// The programs' signal handling in a child process each: the dialog after
// SIGINT answered with "ignore" (the run goes on) and with the abort button
// (the exit function, then exit code 3); the signals that end a program at
// once without the dialog; and an abort that ends at once with its kind and
// exit code 3 without the exit function.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "kestravo/core/signals.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

struct ChildEnd {
  int code;
  std::string stderrText;
};

// Runs body in a child whose standard error is collected; the child ends
// with 0 when body returns.
ChildEnd runChild(void (*body)()) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 2);
    ::close(fds[0]);
    body();
    std::fflush(nullptr);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), text};
}

void writeExitMark() { ::write(2, "exit function\n", 14); }

// A headless screen, the handling installed, SIGINT raised, and a key wait
// in which the event loop shows the dialog; script steps from the
// environment variable SIGNAL_TEST_SCRIPT.
void interruptedChild() {
  ::setenv("QMU_SCREEN", "640x480", 1);
  zw::set_front_end("headless");
  if (Init_Grafik_Mode() != 0) ::_exit(90);
  Init_RFont();
  if (!zw::load_script_text(std::getenv("SIGNAL_TEST_SCRIPT"))) ::_exit(91);
  installSignalHandlers(writeExitMark, SignalAnswer::operated);
  std::raise(SIGINT);
  getkey();
  ::write(2, "went on\n", 8);
}

TEST(SignalHandlers, TheDialogLetsTheRunGoOnOrEndsItThroughTheExitFunctionWithCode3) {
  const std::string png = zktest::screenshot_path("kestravo_print", "signal_dialog.png");
  ::setenv("SIGNAL_TEST_SCRIPT", ("screenshot \"" + png + "\"\nbutton 1\nkey Enter\n").c_str(), 1);
  const ChildEnd ignored = runChild(interruptedChild);
  EXPECT_EQ(ignored.code, 0) << ignored.stderrText;
  EXPECT_EQ(ignored.stderrText, "went on\n");
  EXPECT_GT(zktest::dark_pixels(png), 500u) << "the dialog is on the screen";

  ::setenv("SIGNAL_TEST_SCRIPT", "button 2\nkey Enter\n", 1);
  const ChildEnd aborted = runChild(interruptedChild);
  EXPECT_EQ(aborted.code, signalExitCode);
  EXPECT_EQ(aborted.stderrText, "exit function\n");
  ::unsetenv("SIGNAL_TEST_SCRIPT");
}

// The signal and the kind of program of a child below.
int endingSignal = 0;
SignalAnswer endingAnswer = SignalAnswer::operated;

// As interruptedChild, without a script: a dialog would end the child with
// the headless library's code for a wait nobody answers.
void endedChild() {
  ::setenv("QMU_SCREEN", "640x480", 1);
  zw::set_front_end("headless");
  if (Init_Grafik_Mode() != 0) ::_exit(90);
  Init_RFont();
  installSignalHandlers(writeExitMark, endingAnswer);
  std::raise(endingSignal);
  getkey();
  ::write(2, "went on\n", 8);
}

// SIGTERM and SIGHUP ask nobody; in a program nobody operates neither does
// SIGINT or the quit signal: the exit function runs and the code is 3. A
// hang-up the program was started to ignore (nohup) stays ignored.
TEST(SignalHandlers, SignalsThatEndAtOnceRunTheExitFunction) {
  const struct {
    int signal;
    SignalAnswer answer;
  } cases[] = {
      {SIGTERM, SignalAnswer::operated},
      {SIGTERM, SignalAnswer::unattended},
      {SIGHUP, SignalAnswer::operated},
      {SIGHUP, SignalAnswer::unattended},
      {SIGINT, SignalAnswer::unattended},
      {SIGQUIT, SignalAnswer::unattended},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signal);
    endingSignal = c.signal;
    endingAnswer = c.answer;
    const ChildEnd end = runChild(endedChild);
    EXPECT_EQ(end.code, signalExitCode);
    EXPECT_EQ(end.stderrText, "exit function\n");
  }
  const ChildEnd nohup = runChild([] {
    ::signal(SIGHUP, SIG_IGN);
    ::setenv("QMU_SCREEN", "640x480", 1);
    zw::set_front_end("headless");
    if (Init_Grafik_Mode() != 0) ::_exit(90);
    installSignalHandlers(writeExitMark, SignalAnswer::unattended);
    std::raise(SIGHUP);
    (void)hitkey();
    ::write(2, "went on\n", 8);
  });
  EXPECT_EQ(nohup.code, 0);
  EXPECT_EQ(nohup.stderrText, "went on\n");
}

TEST(SignalHandlers, AnAbortEndsAtOnceWithItsKindAndCode3) {
  const ChildEnd end = runChild([] {
    installSignalHandlers(writeExitMark, SignalAnswer::operated);
    std::abort();
  });
  EXPECT_EQ(end.code, signalExitCode);
  EXPECT_EQ(end.stderrText, "TYP: ABNORMAL TERM.\n");
}

}  // namespace
}  // namespace kestravo
