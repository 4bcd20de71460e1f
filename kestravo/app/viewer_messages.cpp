/*
 * Turns error events into a message box or into records of the session's message file. Both ways
 * run alike: judge looks up the text and settles the severity, the message is put out, the
 * session's worst severity is raised and the program ends unless it was a warning. Outside a
 * session there is no file and no stored severity, but the program still ends. Plain warnings
 * given as text skip the lookup and return to the caller.
 */
#include "kestravo/app/viewer_messages.h"

#include <cctype>
#include <cstdarg>
#include <cstdlib>

#include "kestravo/app/viewer_session.h"
#include "platform/window/zelkwin.h"

namespace kestravo {

namespace {

constexpr toolkit::ErrorMessage viewerMessages[] = {
    {3, "Fehler bei der Dateieroeffnung (%s)."},
    {3, "Unzulaessige Version der Eingabedateien (%s %.2f)."},
    {3, "Fehler beim Lesen der Eingabedatei (%s)."},
    {3, "Fehler beim Lesen/Schreiben der temporaren Datei."},
    {3, "Es sind keine Ergebnisse vorhanden."},
};

// The 6 identifies this facility and must match the number that unregisterViewerErrors passes.
constinit toolkit::ErrorFacility viewerFacility{
    6, "QTVERR: ", viewerMessages, int32_t(sizeof viewerMessages / sizeof viewerMessages[0]), nullptr};
constinit int16_t viewerUsers = 0;

// The head of a "#TX" record of the print-list generator's log.
constexpr const char* printRecordHead = "\n#TX\n SOTRAVIN:\n ";
constexpr size_t messageTextMax = 200;  // bytes of a box text with its terminator
constexpr size_t boxLineWidth = 60;

struct Judged {
  const toolkit::ErrorMessage* entry;
  int severity;
};

Judged judge(const toolkit::ErrorEvent& event) {
  const toolkit::ErrorFacility* facility;
  const toolkit::ErrorMessage* entry;
  toolkit::findErrorMessage(event.code, facility, entry);
  // Mode 2 takes the severity from the table, and another mode is itself the severity: mode 1
  // makes a table entry of severity 3 a mere warning. Unknown codes, and results of 0 or less,
  // count as 3.
  int severity = !entry ? 3 : event.mode == 2 ? entry->severity : event.mode;
  if (severity <= 0) severity = 3;
  return {entry, severity};
}

// The session's message file; null outside a session.
FILE* messageFile() { return hasViewerSession() ? viewerSession().messageFile : nullptr; }

void takeSeverity(int severity) {
  if (!hasViewerSession()) return;
  int& worst = viewerSession().worstReportedLevel;
  // The stored level only rises, so a later warning cannot hide an earlier error.
  if (severity > worst) worst = severity;
}

// Ends the program unless the severity is that of a warning.
void endUnlessWarning(int severity) {
  if (severity == 1) return;
  if (FILE* file = messageFile()) std::fflush(file);
  // The severity becomes the exit code, so callers must not expect to return from anything but
  // severity 1.
  std::exit(severity);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string formatted(const toolkit::ErrorMessage& entry, const toolkit::ErrorEvent& event) {
  char text[messageTextMax];
  va_list args;
  // Works on a copy because formatting uses up the argument list, and the event's own list must
  // stay readable. Text beyond 199 characters is cut.
  va_copy(args, *event.args);
  std::vsnprintf(text, sizeof text, entry.format, args);
  va_end(args);
  return text;
}

void writeFormatted(FILE* file, const toolkit::ErrorMessage& entry, const toolkit::ErrorEvent& event) {
  va_list args;
  va_copy(args, *event.args);
  std::vfprintf(file, entry.format, args);
  va_end(args);
}
#pragma GCC diagnostic pop

}  // namespace

int registerViewerErrors() {
  // Only the first user registers the facility; later calls just raise the count.
  if (viewerUsers++ == 0) toolkit::registerErrorFacility(viewerFacility);
  return viewerUsers;
}

int unregisterViewerErrors() {
  // The last user removes the facility, and a surplus call leaves the count at 0.
  if (viewerUsers > 0 && --viewerUsers == 0) toolkit::unregisterErrorFacility(6);
  return viewerUsers;
}

std::vector<std::string> wrapMessageText(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  std::string rest = text;
  // A width of 0 or 1 gives no wrapping at all. With width 10, "alpha beta gamma" is searched
  // backwards from index 9, breaks at the space at 5 and gives "alpha" and "beta gamma".
  while (width > 1 && rest.size() > width) {
    size_t cut = width - 1;
    while (cut >= 1 && !std::isspace((unsigned char)rest[cut])) --cut;
    if (cut >= 1) {
      lines.push_back(rest.substr(0, cut));
      rest.erase(0, cut + 1);
    } else {
      // No space was found from index 1 on, so the word is cut hard at the full width and no
      // character is dropped. A space at index 0 does not count, as it would yield an empty line.
      lines.push_back(rest.substr(0, width));
      rest.erase(0, width);
    }
  }
  // Runs for empty text too, so the result has at least one line.
  lines.push_back(rest);
  return lines;
}

void showCommandNotAvailable(const char* command) {
  Init_Message();
  Fill_Message(command ? command : "");
  Fill_Message("Dieser Befehl ist noch nicht verfügbar.");
  Draw_Message();
}

// The box of a message: its heading, an empty line and the text in lines.
void showMessageBox(const char* heading, const std::string& text) {
  for (int i = 0; i < 3; ++i) msShCu();
  Init_Message();
  Fill_Message(heading);
  Fill_Message("");
  for (const std::string& line : wrapMessageText(text, boxLineWidth)) Fill_Message(line.c_str());
  Draw_Message();
  for (int i = 0; i < 3; ++i) msHdCu();
}

void showViewerMessage(const toolkit::ErrorEvent& event) {
  // A code whose low 16 bits are zero carries no message: nothing is shown and the program goes
  // on.
  if ((event.code & 0xFFFF) == 0) return;
  const Judged judged = judge(event);
  const std::string text =
      judged.entry ? formatted(*judged.entry, event) : "Fehler " + std::to_string(unsigned(event.code)) + ".";
  // Recorded before the box and the possible exit, so the session already holds the level at that
  // point.
  takeSeverity(judged.severity);
  showMessageBox(judged.severity == 1 ? "WARNUNG !!!" : "FEHLER !!!", text);
  endUnlessWarning(judged.severity);
}

void showViewerWarning(const char* text) { showMessageBox("WARNUNG !!!", text ? text : ""); }

void writePrintMessage(const toolkit::ErrorEvent& event) {
  if ((event.code & 0xFFFF) == 0) return;
  const Judged judged = judge(event);
  FILE* file = messageFile();
  if (file && judged.entry) {
    std::fputs(printRecordHead, file);
    writeFormatted(file, *judged.entry, event);
    std::fputc('\n', file);
  } else if (file) {
    // A code without a table entry is written as its bare number, since there is no format for its
    // arguments.
    std::fprintf(file, "\n#TX\n SOTRAVIN-Fehler %u.\n", unsigned(event.code));
  }
  takeSeverity(judged.severity);
  endUnlessWarning(judged.severity);
}

void writePrintRecord(const char* text) {
  FILE* file = messageFile();
  if (!file || !text) return;
  std::fputs(printRecordHead, file);
  std::fputs(text, file);
  std::fputc('\n', file);
  std::fflush(file);
}

void writePrintWarning(const char* text) {
  if (!text) return;
  writePrintRecord(text);
  takeSeverity(1);
}

bool noMemoryReleaser() {
  toolkit::raiseNoMemory();
  return false;
}

}  // namespace kestravo
