// The visualiser's own error messages (facility 6) and the two handlers the
// programs install for the class library's error facility: the message box
// of the visualiser and the "#TX" record of the print-list generator's log.
//
// Severity of an event: the event's mode, the entry's severity for mode 2, 3
// for a code without an entry; a severity of 0 or below counts as 3, so that
// no message ends a program with the exit code of success. Both handlers end
// the program with the severity as exit code unless it is 1 (a warning).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kestravo/feview/viewer_errors.h"
#include "kestravo/toolkit/error.h"

namespace kestravo {

// writePrintMessage writes into the session's messageFile, and both handlers
// keep the highest severity taken in its worstReportedLevel; outside a
// session they write nothing and keep nothing.

// Use count of facility 6: the first user registers it, the last one takes it
// away. Both return the new count.
int registerViewerErrors();
int unregisterViewerErrors();

// The visualiser's handler: a message box "WARNUNG !!!" (severity 1) or
// "FEHLER !!!" with the text in lines of at most 60 characters.
void showViewerMessage(const toolkit::ErrorEvent& event);
// The same box "WARNUNG !!!" with a text of the program's own; the program
// goes on.
void showViewerWarning(const char* text);
// The print-list generator's handler: a "#TX" record into messageFile.
void writePrintMessage(const toolkit::ErrorEvent& event);
// A "#TX" record of the same layout with a text of the program's own (a
// failure that no error event names); nothing without messageFile. The
// worst reported level stays as it is.
void writePrintRecord(const char* text);
// The same record for what the run worked around: it raises the worst
// reported level to 1 (a warning), as a reported warning does.
void writePrintWarning(const char* text);
// The memory releaser of the visualiser: reports the shortage (which ends the
// program) and releases nothing.
bool noMemoryReleaser();

// The message box of a command whose work is not available yet: the
// command's name and "Dieser Befehl ist noch nicht verfügbar.".
void showCommandNotAvailable(const char* command);

// The message text broken into lines of at most `width` characters, each
// ending before the last white space among its first width characters
// (which is dropped) or, without one, after width characters.
std::vector<std::string> wrapMessageText(const std::string& text, size_t width);

namespace detail {
// Every module that includes this header takes part in the use count, so that
// static initialisers and exit handlers find facility 6 registered.
struct ViewerErrUser {
  ViewerErrUser() { registerViewerErrors(); }
  ~ViewerErrUser() { unregisterViewerErrors(); }
  ViewerErrUser(const ViewerErrUser&) = delete;
  ViewerErrUser& operator=(const ViewerErrUser&) = delete;
};
}  // namespace detail

}  // namespace kestravo

namespace {
[[maybe_unused]] const kestravo::detail::ViewerErrUser viewerErrUserOfThisModule;
}
