// Error facility of the class library: an error is a 16-bit code whose upper
// four bits select a registered message table (facility) and whose lower
// twelve bits select the entry. Every raise goes through one installable
// handler, which prints the message and either continues or ends the program.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

namespace toolkit {

struct ErrorMessage {
  int32_t severity;    // exit code for mode 2; 1 = report and continue
  const char* format;  // printf-style, without a trailing newline
};

struct ErrorFacility {
  int16_t number;               // 0-15
  const char* prefix;           // may be null
  const ErrorMessage* messages;
  int32_t count;
  ErrorFacility* next;          // chain of registered facilities, newest first
};

struct ErrorEvent {
  uint16_t code;
  int32_t mode;    // 1 continue, 2 the entry's severity, else the exit code
  va_list* args;   // the raise's arguments; copy with va_copy before use
};

using ErrorHandler = void (*)(const ErrorEvent&);

// The library's own facility, number 2.
enum : uint16_t {
  TOOLERR_GENERIC = 0x2000,
  TOOLERR_GENFCT = 0x2001,
  TOOLERR_GENCLASS = 0x2002,
  TOOLERR_NOMEM = 0x2003,
  TOOLERR_KINDOF = 0x2004,
  TOOLERR_READ = 0x2005,
  TOOLERR_WRITE = 0x2006,
  TOOLERR_IOORG = 0x2007,
  TOOLERR_NULL = 0x2008,
  TOOLERR_NOTIMPL = 0x2009,
};

// Hands the error to the installed handler. While another raise is in
// progress it returns the code at once and reports nothing.
unsigned raiseError(unsigned code, int mode, ...);
// A name of the file system (UTF-8) as an error's text argument: in the
// programs' code page (CP437), a character it lacks shown as "?".
std::string shownName(const char* name);

ErrorHandler setErrorHandler(ErrorHandler handler);  // returns the previous one
void registerErrorFacility(ErrorFacility& facility);
ErrorFacility* unregisterErrorFacility(int number);  // null when none is linked
void findErrorMessage(unsigned code, const ErrorFacility*& facility, const ErrorMessage*& entry);
void defaultErrorHandler(const ErrorEvent& event);

void raiseNullPointer(const char* text);
void raiseNoMemory();
void raiseNotImplemented(const char* text);

// Use count of facility 2: registered while any module uses it. Both return
// the new count.
int toolErrAttach();
int toolErrDetach();

namespace detail {
// Every module that includes this header takes part in the use count, so
// that static initialisers and exit handlers find the facility registered.
struct ToolErrUser {
  ToolErrUser() { toolErrAttach(); }
  ~ToolErrUser() { toolErrDetach(); }
  ToolErrUser(const ToolErrUser&) = delete;
  ToolErrUser& operator=(const ToolErrUser&) = delete;
};
}  // namespace detail

}  // namespace toolkit

namespace {
[[maybe_unused]] const toolkit::detail::ToolErrUser toolErrUserOfThisModule;
}
