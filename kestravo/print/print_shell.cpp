#include "kestravo/print/print_shell.h"

namespace kestravo {

namespace {
PrintShellHooks installed;
}

PrintShellHooks setPrintShellHooks(const PrintShellHooks* hooks) {
  const PrintShellHooks previous = installed;
  installed = hooks ? *hooks : PrintShellHooks{};
  return previous;
}

const PrintShellHooks& printShellHooks() { return installed; }

}  // namespace kestravo
