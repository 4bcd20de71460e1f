// What the print selection needs of the program's shell, which sits above
// it: the session text that holds the display (result set, command group,
// screen mode, the catalogue lists' rows, projection, the table and
// line-graphics screens' state) and the screen mode the display is in.
// Regenerating the print file brings back each element's display through
// these hooks and writes it; the shell installs them at start-up (the
// visualiser in its start-up, the print-list generator its own). Without a
// hook the operation that needs it is left out: no session is written or
// read, and the mode reads as the graphic view.
#pragma once

#include <cstdio>

namespace feview {
class FEViewLayer;
class FEViewLayerList;
}  // namespace feview

namespace kestravo {

struct PrintShellHooks {
  // Writes the session text of the display with the given result set; false
  // when a write failed.
  bool (*writeSession)(FILE* stream, feview::FEViewLayer* current) = nullptr;
  // Reads a session text and applies it, resolving the result set in the
  // list; false for a read error.
  bool (*readSession)(FILE* stream, feview::FEViewLayerList* list) = nullptr;
  // The screen mode in force (ViewerModeValue): after a session was read,
  // the mode it was saved in.
  int (*screenMode)() = nullptr;
  // Sets the screen mode (the print-list manager leaves the mode as it
  // found it).
  void (*setScreenMode)(int mode) = nullptr;
};

// Installs the hooks for the current run (null: none); gives the ones it
// replaces.
PrintShellHooks setPrintShellHooks(const PrintShellHooks* hooks);
const PrintShellHooks& printShellHooks();

}  // namespace kestravo
