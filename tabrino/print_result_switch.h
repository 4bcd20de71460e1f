// The print-list generator's result-set switch: the selection callback of
// the result-layer list while the driver walks the result sets. It reads the
// new set's results (falling back to the previous set when they cannot be
// read), chooses the catalogue lists and creates the property objects
// exactly as the visualiser's switch does, and binds them to the set. It
// leaves out what only a screen needs: the object trees, the menu and the
// redraw request. The line tables get the row filter that restricts them to
// the beams the described output selects.
#pragma once

namespace feview {
class FEViewLayer;
}

namespace tabrino {

// Returns the set that is current afterwards: next, previous when next
// cannot be read, or null when neither can. The table definitions are read
// first (once per run).
feview::FEViewLayer* selectResultSetHookPL(feview::FEViewLayer* previous, feview::FEViewLayer* next);

// Whether the line tables take the row filter of the print items (on at
// the start), now and at every later switch. Off, they write every row as
// the visualiser does: the print-file pass prints the tables of the print
// selection so, whatever output the driver described last.
void setPrintItemRowFilter(bool on);

}  // namespace tabrino
