/*
 * Keeps a linked list of registered message tables and sends raised errors through one installed
 * handler. raiseError wraps code, mode and arguments in an event; the default handler looks the
 * code up in the list, prints the message to stderr and then returns or ends the program,
 * depending on the mode. List head, handler, re-entry flag and use count are plain globals without
 * locking. The first attach links the library's own table and the last detach unlinks it.
 */
#include "kestravo/toolkit/error.h"

#include <cstdio>
#include <cstdlib>

#include "platform/runtime/codepage.h"

namespace toolkit {
namespace {

// The low twelve bits of a code index this table, so its order must follow the TOOLERR_ values:
// 0x2003 reads entry 3, [NOMEM]. Raises must pass arguments that match the format's conversions.
constexpr ErrorMessage toolMessages[] = {
    {3, "[GENERIC] Fehler Nr. %d in Datei %s, Zeile %d; %s"},
    {3, "[GENFCT] Fehler in Funktion %s; %s"},
    {3, "[GENCLASS] Fehler in Klasse %s; %s"},
    {3, "[NOMEM] Nicht genuegend Speicher."},
    {3, "[KINDOF] %s ist keine Subklasse von %s."},
    {3, "[READ] Fehler beim Lesen von Datei %s."},
    {3, "[WRITE] Fehler beim Schreiben auf Datei %s."},
    {3, "[IOORG] Fehler in der Organisation der Datei %s."},
    {3, "[NULL] Unzulaessiger Null-Pointer: %s"},
    {3, "[NOTIMPL] Nicht implementiert: %s"},
};

// Constant-initialised, so that attaches from any static initialiser find
// them ready.
constinit ErrorFacility toolFacility{2, "TOOLERR: ", toolMessages,
                                     int32_t(sizeof toolMessages / sizeof toolMessages[0]), nullptr};
constinit ErrorFacility* facilities = nullptr;
constinit ErrorHandler installed = defaultErrorHandler;
constinit bool raising = false;
constinit int16_t toolUsers = 0;

// An error exit never reports success: mode 0 would end with exit code 0.
[[noreturn]] void endProgram(int code) { std::exit(code == 0 ? 3 : code); }

// Unlinks the first registered record that `match` accepts.
template <class Match>
ErrorFacility* unlinkFacility(Match match) {
  // Walking the links instead of the records lets the same assignment unlink the head or a record
  // further down.
  for (ErrorFacility** link = &facilities; *link; link = &(*link)->next) {
    if (match(**link)) {
      ErrorFacility* found = *link;
      *link = found->next;
      found->next = nullptr;
      return found;
    }
  }
  return nullptr;
}

}  // namespace

unsigned raiseError(unsigned code, int mode, ...) {
  if (raising) return code;
  // A handler that ends the program leaves this set, so a raise from an exit handler returns at
  // once.
  raising = true;
  va_list args;
  va_start(args, mode);
  ErrorEvent event{uint16_t(code), mode, &args};
  installed(event);
  va_end(args);
  raising = false;
  return code;
}

ErrorHandler setErrorHandler(ErrorHandler handler) {
  ErrorHandler previous = installed;
  installed = handler;
  return previous;
}

// The record is linked, not copied: it must outlive its registration and must not be linked
// already. Of two with the same number, the newer is found first.
void registerErrorFacility(ErrorFacility& facility) {
  facility.next = facilities;
  facilities = &facility;
}

ErrorFacility* unregisterErrorFacility(int number) {
  return unlinkFacility([number](const ErrorFacility& f) { return f.number == number; });
}

void findErrorMessage(unsigned code, const ErrorFacility*& facility, const ErrorMessage*& entry) {
  facility = nullptr;
  entry = nullptr;
  // 0x2005 gives facility 2 and index 5. An index past the table leaves entry null but facility
  // set, so the prefix is still printed.
  const int number = int((code >> 12) & 0xF);
  const int index = int(code & 0xFFF);
  for (const ErrorFacility* f = facilities; f; f = f->next) {
    if (f->number == number) {
      facility = f;
      if (index < f->count) entry = &f->messages[index];
      return;
    }
  }
}

void defaultErrorHandler(const ErrorEvent& event) {
  if (event.code == 0) return;
  const ErrorFacility* facility;
  const ErrorMessage* entry;
  findErrorMessage(event.code, facility, entry);
  if (facility && facility->prefix) std::fputs(facility->prefix, stderr);
  if (!entry) {
    std::fprintf(stderr, "Fehler %u.\n", unsigned(event.code));
    endProgram(3);
  }
  va_list args;
  va_copy(args, *event.args);
  std::vfprintf(stderr, entry->format, args);
  va_end(args);
  std::fputc('\n', stderr);
  const int mode = event.mode == 2 ? entry->severity : event.mode;
  if (mode == 1) {
    std::fflush(stderr);
    return;
  }
  endProgram(mode);
}

std::string shownName(const char* name) { return rt::shown_name(rt::CodePage::Cp437, name ? name : ""); }

void raiseNullPointer(const char* text) { raiseError(TOOLERR_NULL, 2, text); }
void raiseNoMemory() { raiseError(TOOLERR_NOMEM, 2); }
void raiseNotImplemented(const char* text) { raiseError(TOOLERR_NOTIMPL, 2, text); }

int toolErrAttach() {
  if (toolUsers++ == 0) registerErrorFacility(toolFacility);
  return toolUsers;
}

int toolErrDetach() {
  if (toolUsers > 0 && --toolUsers == 0) {
    // Unlink the library's own record, not a newer facility 2 of a program.
    unlinkFacility([](const ErrorFacility& f) { return &f == &toolFacility; });
  }
  return toolUsers;
}

}  // namespace toolkit
