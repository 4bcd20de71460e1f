// Error facility: the default handler's text and exit code per case, the
// swallowed raise inside a handler, facility lookup and the use count.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kestravo/toolkit/error.h"

using namespace toolkit;
using testing::Eq;
using testing::ExitedWithCode;

namespace {

struct Case {
  const char* name;
  // The leading hex digit is the facility number and the rest the index into its table: 0x2008 is
  // entry 8 of facility 2.
  unsigned code;
  // 1 reports and goes on, 2 acts on the severity of the table entry, 0 ends with that severity
  // but not with code 0, and another number is itself the exit code.
  int mode;
  int exitCode;        // -1: the program continues
  const char* stderrText;
};

// Raises a code with one text argument, as every TOOLERR entry that takes
// arguments here has a single %s.
void raiseWithText(unsigned code, int mode) { raiseError(code, mode, "p->next"); }

TEST(ErrorFacilityDeath, DefaultHandlerTextAndExitCodePerCase) {
  const Case cases[] = {
      {"code 0 is silent", 0x0000, 2, -1, ""},
      {"mode 1 reports and continues", 0x2008, 1, -1, "TOOLERR: [NULL] Unzulaessiger Null-Pointer: p->next\n"},
      {"mode 2 takes severity 3", 0x2008, 2, 3, "TOOLERR: [NULL] Unzulaessiger Null-Pointer: p->next\n"},
      {"mode 0 never ends with 0", 0x2008, 0, 3, "TOOLERR: [NULL] Unzulaessiger Null-Pointer: p->next\n"},
      {"other modes are the exit code", 0x2009, 7, 7, "TOOLERR: [NOTIMPL] Nicht implementiert: p->next\n"},
      {"index beyond the table, after the prefix", 0x200A, 2, 3, "TOOLERR: Fehler 8202.\n"},
      {"unknown facility, no prefix", 0x7001, 2, 3, "Fehler 28673.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.exitCode < 0) {
      // The statement runs in a child process. Its exit code 42 is used by no other case, so
      // seeing it proves that raiseError returned. Eq compares the whole of stderr and not just a
      // part.
      EXPECT_EXIT(
          {
            raiseWithText(c.code, c.mode);
            std::exit(42);
          },
          ExitedWithCode(42), Eq(std::string(c.stderrText)));
    } else {
      EXPECT_EXIT(raiseWithText(c.code, c.mode), ExitedWithCode(c.exitCode), Eq(std::string(c.stderrText)));
    }
  }
}

TEST(ErrorFacilityDeath, HelpersRaiseWithSeverityThree) {
  EXPECT_EXIT(raiseNoMemory(), ExitedWithCode(3), Eq(std::string("TOOLERR: [NOMEM] Nicht genuegend Speicher.\n")));
  EXPECT_EXIT(raiseNullPointer("x"), ExitedWithCode(3),
              Eq(std::string("TOOLERR: [NULL] Unzulaessiger Null-Pointer: x\n")));
  // The arguments after the mode are consumed by the format in order: number, file, line, text.
  // Their types must match its conversions, as they travel through a variable argument list.
  EXPECT_EXIT(raiseError(TOOLERR_GENERIC, 2, 17, "a.cpp", 120, "kaputt"), ExitedWithCode(3),
              Eq(std::string("TOOLERR: [GENERIC] Fehler Nr. 17 in Datei a.cpp, Zeile 120; kaputt\n")));
}

// Each entry is a severity and a format; the position in the array is the index used in the code.
// Under mode 2, severity 1 reports and continues, while 5 ends the program with exit code 5.
const ErrorMessage ownMessages[] = {{1, "[WARN] %d Warnungen"}, {5, "[HART] Abbruch"}};
ErrorFacility ownFacility{5, "OWN: ", ownMessages, 2, nullptr};
// Shares the number 5 and the table with ownFacility but announces one entry only, so index 1 is
// out of its range although the array has it.
ErrorFacility bareFacility{5, nullptr, ownMessages, 1, nullptr};

TEST(ErrorFacilityDeath, SeverityFromTheTableAndUnregisteredFacility) {
  registerErrorFacility(ownFacility);
  EXPECT_EXIT(
      {
        raiseError(0x5000, 2, 4);
        std::exit(42);
      },
      ExitedWithCode(42), Eq(std::string("OWN: [WARN] 4 Warnungen\n")));
  EXPECT_EXIT(raiseError(0x5001, 2), ExitedWithCode(5), Eq(std::string("OWN: [HART] Abbruch\n")));
  // Taken off again in this process, as a later test expects facility 5 to be unknown.
  EXPECT_EQ(unregisterErrorFacility(5), &ownFacility);
  // Facility 2 is removed in the child process only, so this process keeps it. Without it the code
  // is printed in decimal, 0x2003 = 8195, and the severity falls back to 3.
  EXPECT_EXIT(
      {
        unregisterErrorFacility(2);
        raiseNoMemory();
      },
      ExitedWithCode(3), Eq(std::string("Fehler 8195.\n")));
}

// Recording handler: keeps the formatted message and raises again, which
// must be swallowed.
std::vector<std::string> recorded;
void recordingHandler(const ErrorEvent& event) {
  const ErrorFacility* facility;
  const ErrorMessage* entry;
  findErrorMessage(event.code, facility, entry);
  char text[200] = "?";
  if (entry) {
    va_list args;
    // Formatting consumes an argument list, so it works on a copy and leaves the event's own list
    // unread.
    va_copy(args, *event.args);
    std::vsnprintf(text, sizeof text, entry->format, args);
    va_end(args);
  }
  recorded.push_back(std::to_string(event.mode) + " " + text);
  // The handler is still running, so this raise must return its code without calling the handler
  // again; otherwise the two would call each other without end.
  EXPECT_EQ(raiseError(TOOLERR_NULL, 2, "again"), unsigned(TOOLERR_NULL));
}

TEST(ErrorFacility, ReplacementHandlerFormatsAndSwallowsNestedRaise) {
  recorded.clear();
  ErrorHandler previous = setErrorHandler(recordingHandler);
  EXPECT_EQ(previous, &defaultErrorHandler);
  raiseError(TOOLERR_KINDOF, 2, "HashBase", "PArrBase");
  EXPECT_EQ(setErrorHandler(previous), &recordingHandler);
  // Exactly one entry: the nested raise left no trace. That the test goes on in spite of mode 2
  // shows that ending the program is the work of the default handler and not of raiseError.
  EXPECT_EQ(recorded, std::vector<std::string>{"2 [KINDOF] HashBase ist keine Subklasse von PArrBase."});
}

TEST(ErrorFacility, FindMessageAndNewestRegistrationHidesOlder) {
  const ErrorFacility* f;
  const ErrorMessage* e;
  findErrorMessage(0x2003, f, e);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->number, 2);
  EXPECT_STREQ(e->format, "[NOMEM] Nicht genuegend Speicher.");
  // The two results answer separately: the facility is found, but index 10 lies beyond its table,
  // so only the entry is null.
  findErrorMessage(0x200A, f, e);
  EXPECT_NE(f, nullptr);
  EXPECT_EQ(e, nullptr);
  findErrorMessage(0x5000, f, e);
  EXPECT_EQ(f, nullptr);
  EXPECT_EQ(e, nullptr);

  registerErrorFacility(ownFacility);
  registerErrorFacility(bareFacility);
  // The search stops at the first facility with the number. It does not go on to the older one,
  // though that has an entry 1.
  findErrorMessage(0x5001, f, e);
  EXPECT_EQ(f, &bareFacility);  // newest first; index 1 is beyond its one entry
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(unregisterErrorFacility(5), &bareFacility);
  findErrorMessage(0x5001, f, e);
  EXPECT_EQ(f, &ownFacility);
  EXPECT_EQ(e, &ownMessages[1]);
  EXPECT_EQ(unregisterErrorFacility(5), &ownFacility);
  EXPECT_EQ(unregisterErrorFacility(5), nullptr);
}

TEST(ErrorFacility, UseCountRegistersWhileAnyModuleAttaches) {
  const ErrorFacility* f;
  const ErrorMessage* e;
  const int users = toolErrAttach();  // this test module attached already
  ASSERT_GE(users, 2);
  // Counts down to a single user. The library's facility has to stay findable at each step, since
  // somebody is still attached.
  for (int n = users - 1; n > 0; --n) {
    EXPECT_EQ(toolErrDetach(), n);
    findErrorMessage(0x2000, f, e);
    EXPECT_NE(f, nullptr);
  }
  // A program's own facility 2, registered later, outlives the library's.
  ErrorFacility programTwo{2, "P: ", ownMessages, 1, nullptr};
  registerErrorFacility(programTwo);
  // The last detach must remove the library's own facility and not simply the newest one numbered
  // 2, which is programTwo.
  EXPECT_EQ(toolErrDetach(), 0);
  findErrorMessage(0x2000, f, e);
  EXPECT_EQ(f, &programTwo);
  // programTwo lives on this function's stack, so it has to leave the registry before the function
  // returns.
  EXPECT_EQ(unregisterErrorFacility(2), &programTwo);
  findErrorMessage(0x2000, f, e);
  EXPECT_EQ(f, nullptr);
  EXPECT_EQ(toolErrAttach(), 1);
  findErrorMessage(0x2000, f, e);
  EXPECT_NE(f, nullptr);
  // Brings the count back to users - 1, its value before this test attached, so that the other
  // modules' detaches still balance.
  for (int n = 2; n < users; ++n) EXPECT_EQ(toolErrAttach(), n);
}

}  // namespace
