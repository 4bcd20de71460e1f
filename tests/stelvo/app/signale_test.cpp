// Signal handling: the names of the kinds, and a floating-point fault that
// ends the program at once with its kind and code 2.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "stelvo/app/signale.h"

namespace {

TEST(Signale, KindsAndSubCodesAreNamed) {
  struct Case {
    int signal, sub;
    const char* text;
  } cases[] = {{SIGINT, 0, "TYP: CONTROL C"},          {SIGQUIT, 0, "TYP: CONTROL BREAK"},
               {SIGABRT, 0, "TYP: ABNORMAL TERM."},    {SIGFPE, 131, "TYP: ZERODIVIDE"},
               {SIGFPE, 129, "TYP: INVALID FLOAT-OP"}, {SIGFPE, 140, "TYP: EXPLICITGEN FLOAT-OP"},
               {SIGFPE, 137, "TYP:"},                  {SIGTERM, 0, "TYP:"}};
  for (const Case& c : cases) EXPECT_STREQ(Signal_Type_Text(c.signal, c.sub), c.text) << c.signal << " " << c.sub;
  EXPECT_EQ(Fpe_Code_Of(FPE_INTDIV), 131);
  EXPECT_EQ(Fpe_Code_Of(FPE_FLTDIV), 131);
  EXPECT_EQ(Fpe_Code_Of(FPE_FLTOVF), 132);
  EXPECT_EQ(Fpe_Code_Of(FPE_FLTINV), 129);
  EXPECT_EQ(Fpe_Code_Of(FPE_INTOVF), 0);
}

// Runs `fault` in a child with the handling installed; its exit code and
// what it wrote to standard error.
std::pair<int, std::string> faulting_child(void (*fault)()) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 2);
    Install_Signal_Handling(nullptr, nullptr);
    fault();
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), text};
}

volatile int g_zero = 0;

// A real integer division, left out of the undefined-behaviour checks so that
// the processor's fault reaches the handler in the sanitizer build too.
__attribute__((no_sanitize_undefined, noinline)) int integer_quotient(int a, int b) { return a / b; }

TEST(Signale, IntegerDivisionByZeroAndAbortEndWithTheirKindAndCode2) {
  auto divide = faulting_child([] {
    volatile int x = integer_quotient(7, g_zero);
    (void)x;
  });
  EXPECT_EQ(divide.first, 2);
  EXPECT_NE(divide.second.find("TYP: ZERODIVIDE\n"), std::string::npos) << divide.second;
  auto aborted = faulting_child([] { ::abort(); });
  EXPECT_EQ(aborted.first, 2);
  EXPECT_NE(aborted.second.find("TYP: ABNORMAL TERM.\n"), std::string::npos) << aborted.second;
}

}  // namespace
