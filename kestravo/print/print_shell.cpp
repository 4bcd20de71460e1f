#include "kestravo/print/print_shell.h"

#include "kestravo/state/viewer_state.h"

namespace kestravo {

namespace {

// The hooks the run's shell installed at its start-up.
struct PrintShellRun : RunPart {
  PrintShellHooks installed;
};

}  // namespace

PrintShellHooks setPrintShellHooks(const PrintShellHooks* hooks) {
  PrintShellHooks& installed = runPart<PrintShellRun>().installed;
  const PrintShellHooks previous = installed;
  installed = hooks ? *hooks : PrintShellHooks{};
  return previous;
}

const PrintShellHooks& printShellHooks() { return runPart<PrintShellRun>().installed; }

}  // namespace kestravo
